#include "platform/xml/XmlSignature.h"

#include "platform/core/Encoding.h"
#include "platform/xml/XmlNative.h"

#include <QDateTime>

#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/xmldsig.h>

namespace {

constexpr char Dsig[] = "http://www.w3.org/2000/09/xmldsig#";
constexpr char C14n[] = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";

using Context = XmlOwned<xmlSecDSigCtx, xmlSecDSigCtxDestroy>;

/// The library keeps global tables. They are made once and given back when the program ends.
struct Library {
    Library()
    {
        if (xmlSecInit() < 0 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0)
            throw EXmlError("Não foi possível iniciar a biblioteca de assinatura digital.");
        xmlSecErrorsDefaultCallbackEnableOutput(0);
    }
    ~Library()
    {
        xmlSecCryptoShutdown();
        xmlSecShutdown();
    }
};

Context NewContext(EVP_PKEY* key)
{
    static const Library library;
    Context context(xmlSecDSigCtxCreate(nullptr));
    context->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
    context->signKey = xmlSecKeyCreate();
    EVP_PKEY_up_ref(key);
    xmlSecKeyDataPtr value = xmlSecOpenSSLEvpKeyAdopt(key);
    if (!value) {
        EVP_PKEY_free(key);
        throw EXmlError("A chave do certificado não serve para assinar XML.");
    }
    xmlSecKeySetValue(context->signKey, value);
    return context;
}

/// Finds the element of an Id, and makes the Id known to the reference that points at it.
XmlNode Identify(const XmlNode& node, const QString& id)
{
    for (const XmlNode& element : node.Children()) {
        if (const XmlNode attribute = element.AttributeNode("Id"); attribute && attribute.Text() == id) {
            auto* native = reinterpret_cast<xmlAttr*>(XmlNative::Node(attribute));
            if (native->atype != XML_ATTRIBUTE_ID)
                xmlAddID(nullptr, XmlNative::Doc(element), ToXmlChars(id.toUtf8().constData()), native);
            return element;
        }
        if (const XmlNode inner = Identify(element, id))
            return inner;
    }
    return {};
}

XmlNode AppendTemplate(const XmlNode& parent, const QString& id)
{
    const auto algorithm = [](const XmlNode& owner, const char* name, const QString& uri) {
        owner.Append(name).SetAttribute("Algorithm", uri);
    };
    const XmlNode signature = parent.Insert("Signature", Dsig);
    const XmlNode info = signature.Append("SignedInfo");
    algorithm(info, "CanonicalizationMethod", C14n);
    algorithm(info, "SignatureMethod", Dsig + QString("rsa-sha1"));

    const XmlNode reference = info.Append("Reference");
    reference.SetAttribute("URI", '#' + id);
    const XmlNode transforms = reference.Append("Transforms");
    algorithm(transforms, "Transform", Dsig + QString("enveloped-signature"));
    algorithm(transforms, "Transform", C14n);
    algorithm(reference, "DigestMethod", Dsig + QString("sha1"));
    reference.Append("DigestValue");
    signature.Append("SignatureValue");
    return signature;
}

TDateTime LocalTime(const ASN1_TIME* time)
{
    tm utc{};
    ASN1_TIME_to_tm(time, &utc);
    const QDateTime local = QDateTime::fromSecsSinceEpoch(timegm(&utc));
    return EncodeDate(local.date().year(), local.date().month(), local.date().day()) +
           EncodeTime(local.time().hour(), local.time().minute(), local.time().second());
}

/// Many certificate authorities still deliver files enciphered with RC2. The provider stays loaded, because the
/// HTTP client opens the same file again.
bool AllowOldCiphers()
{
    static const XmlOwned<OSSL_PROVIDER, OSSL_PROVIDER_unload> legacy(OSSL_PROVIDER_try_load(nullptr, "legacy", 1));
    return legacy != nullptr;
}

[[noreturn]] void RefuseCertificate(const QString& reason)
{
    ERR_clear_error();
    throw ECertificateError(reason);
}

} // namespace

ECertificateError::~ECertificateError() = default;

struct SigningCertificate::State {
    ~State()
    {
        EVP_PKEY_free(key);
        X509_free(certificate);
    }

    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    QString encoded;
};

SigningCertificate SigningCertificate::Load(const QByteArray& pkcs12, const QString& password)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(pkcs12.constData());
    const XmlOwned<PKCS12, PKCS12_free> file(d2i_PKCS12(nullptr, &bytes, pkcs12.size()));
    if (!file)
        RefuseCertificate("O arquivo não é um certificado digital (PFX).");

    SigningCertificate loaded;
    State& state = *(loaded.state = std::make_shared<State>());
    const auto open = [&] {
        return PKCS12_parse(file.get(), password.toUtf8().constData(), &state.key, &state.certificate, nullptr);
    };
    if (!open()) {
        if (ERR_GET_REASON(ERR_peek_last_error()) == PKCS12_R_MAC_VERIFY_FAILURE)
            RefuseCertificate("A senha do certificado digital está incorreta.");
        if (!AllowOldCiphers() || !open())
            RefuseCertificate("Não foi possível abrir o certificado digital.");
        ERR_clear_error();
    }
    if (!state.key || !state.certificate)
        RefuseCertificate("O certificado digital não contém a chave privada.");

    QByteArray der(i2d_X509(state.certificate, nullptr), 0);
    auto* out = reinterpret_cast<unsigned char*>(der.data());
    i2d_X509(state.certificate, &out);
    state.encoded = ToBase64(der);
    return loaded;
}

QString SigningCertificate::Subject() const
{
    const XmlOwned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    X509_NAME_print_ex(memory.get(), X509_get_subject_name(state->certificate), 0,
                       XN_FLAG_SEP_CPLUS_SPC | XN_FLAG_DN_REV | ASN1_STRFLGS_UTF8_CONVERT);
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    return QString::fromUtf8(text, size);
}

TDateTime SigningCertificate::ValidFrom() const
{
    return LocalTime(X509_get0_notBefore(state->certificate));
}

TDateTime SigningCertificate::ValidTo() const
{
    return LocalTime(X509_get0_notAfter(state->certificate));
}

bool SigningCertificate::IsCurrent() const
{
    return X509_cmp_current_time(X509_get0_notBefore(state->certificate)) < 0 &&
           X509_cmp_current_time(X509_get0_notAfter(state->certificate)) > 0;
}

QByteArray SigningCertificate::SignRsaSha1(const QByteArray& message) const
{
    const XmlOwned<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
    QByteArray signature(EVP_PKEY_get_size(state->key), 0);
    size_t size = signature.size();
    if (EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, state->key) <= 0 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(message.constData()), message.size()) <= 0)
        RefuseCertificate("Não foi possível assinar com o certificado digital.");
    return signature.left(size);
}

void SigningCertificate::Sign(const XmlDocument& document, const QString& id) const
{
    const XmlErrorTrap quiet;
    const XmlNode element = Identify(document, id);
    if (!element || xmlValidateNCName(ToXmlChars(id.toUtf8().constData()), 0) != 0)
        throw EXmlError("Não há elemento com o Id \"" + id + "\" para assinar.");

    const XmlNode signature = AppendTemplate(element == document.Root() ? element : element.Parent(), id);
    if (xmlSecDSigCtxSign(NewContext(state->key).get(), XmlNative::Node(signature)) < 0) {
        signature.Remove();
        throw EXmlError("Não foi possível assinar o elemento \"" + id + "\".");
    }
    const XmlNode value = signature.Child("SignatureValue");
    value.SetText(value.Text().remove('\n'));
    signature.Append("KeyInfo").Append("X509Data").Append("X509Certificate", state->encoded);
}

bool IsSignatureIntact(const XmlDocument& document)
{
    const XmlErrorTrap quiet;
    const XmlNode signature = document.Find("Signature");
    const QByteArray der = QByteArray::fromBase64(signature.Find("X509Certificate").Text().toLatin1());
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    const XmlOwned<X509, X509_free> certificate(d2i_X509(nullptr, &bytes, der.size()));
    EVP_PKEY* key = certificate ? X509_get0_pubkey(certificate.get()) : nullptr;

    bool intact = false;
    if (key && Identify(document, signature.Find("Reference").Attribute("URI").mid(1))) {
        const Context context = NewContext(key);
        intact = xmlSecDSigCtxVerify(context.get(), XmlNative::Node(signature)) == 0 &&
                 context->status == xmlSecDSigStatusSucceeded;
    }
    ERR_clear_error();
    return intact;
}
