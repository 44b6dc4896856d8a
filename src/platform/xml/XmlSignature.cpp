/*
 * Signs an element of an XML document with the key of a PKCS#12 certificate, and checks such
 * signatures, using OpenSSL for keys and certificates and xmlsec for the XML part. Signing appends
 * an empty Signature template, lets xmlsec fill in the digest and the value, then adds the
 * certificate. Checking runs the other way: the form of the signature is compared with the same
 * fixed algorithms, the key is read from the embedded certificate, and xmlsec computes last. Both
 * paths need the Id attribute registered before xmlsec runs, and both get their context from
 * NewContext.
 */
#include "platform/xml/XmlSignature.h"

#include "platform/core/Encoding.h"
#include "platform/core/Format.h"
#include "platform/xml/XmlNative.h"

#include <QDateTime>

#include <algorithm>

#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509v3.h>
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
    // Built on the first call. If its constructor raises, the next call tries again.
    static const Library library;
    Context context(xmlSecDSigCtxCreate(nullptr));
    // Only references of the form "#id" are followed, so no file or network address is ever opened
    // for a digest.
    context->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
    context->signKey = xmlSecKeyCreate();
    // A successful adoption takes over one reference to the key. The extra one counted here goes
    // to xmlsec, and the caller keeps its own; on failure it is given back below.
    EVP_PKEY_up_ref(key);
    xmlSecKeyDataPtr value = xmlSecOpenSSLEvpKeyAdopt(key);
    if (!value) {
        EVP_PKEY_free(key);
        throw EXmlError("A chave do certificado não serve para assinar XML.");
    }
    // The context owns signKey and frees it when destroyed. With the key already set, xmlsec does
    // not look for one in KeyInfo.
    xmlSecKeySetValue(context->signKey, value);
    return context;
}

/// Finds the element of an Id, and makes the Id known to the reference that points at it.
XmlNode Identify(const XmlNode& node, const QString& id)
{
    // Searches depth first and stops at the first match in document order; `node` itself is not
    // tested.
    for (const XmlNode& element : node.Children()) {
        if (const XmlNode attribute = element.AttributeNode("Id"); attribute && attribute.Text() == id) {
            auto* native = reinterpret_cast<xmlAttr*>(XmlNative::Node(attribute));
            // libxml2 does not treat a plain "Id" attribute as an identifier by itself, and "#id"
            // would lead nowhere. One that is already registered is skipped, since adding it again
            // would fail as a duplicate.
            if (native->atype != XML_ATTRIBUTE_ID)
                xmlAddID(nullptr, XmlNative::Doc(element), ToXmlChars(id.toUtf8().constData()), native);
            return element;
        }
        if (const XmlNode inner = Identify(element, id))
            return inner;
    }
    return {};
}

// Builds the Signature with the child order that XML-DSig demands. DigestValue and SignatureValue
// stay empty for xmlsec to fill. Insert sets the signature namespace as the default, and the later
// Append calls inherit it.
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
    // Takes the Signature itself out of the digested data. Without it, a signature inside the
    // signed element would change the digest as soon as its value was written.
    algorithm(transforms, "Transform", Dsig + QString("enveloped-signature"));
    algorithm(transforms, "Transform", C14n);
    algorithm(reference, "DigestMethod", Dsig + QString("sha1"));
    reference.Append("DigestValue");
    signature.Append("SignatureValue");
    return signature;
}

TDateTime UtcTime(const ASN1_TIME* time)
{
    tm utc{};
    // A missing or unreadable time gives an empty value, which CheckSignature tests with IsEmpty.
    if (!time || ASN1_TIME_to_tm(time, &utc) != 1)
        return {};
    // The tm structure counts years from 1900 and months from 0: 124 and 0 stand for January 2024.
    return EncodeDate(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday) +
           EncodeTime(utc.tm_hour, utc.tm_min, utc.tm_sec);
}

TDateTime LocalTime(const ASN1_TIME* time)
{
    tm utc{};
    ASN1_TIME_to_tm(time, &utc);
    // timegm reads the fields as UTC whatever the time zone of the machine, and QDateTime then
    // shows them in local time. Three hours behind UTC, 02:00 on 10 March becomes 23:00 on 9
    // March, so the date is taken after the conversion as well.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(timegm(&utc));
    return EncodeDate(local.date().year(), local.date().month(), local.date().day()) +
           EncodeTime(local.time().hour(), local.time().minute(), local.time().second());
}

/// Many certificate authorities still deliver files enciphered with RC2. The provider stays loaded, because the
/// HTTP client opens the same file again.
bool AllowOldCiphers()
{
    // Tried once, and a failure is remembered too. The last argument keeps OpenSSL's default
    // provider available as a fallback; loading "legacy" without it would switch off the ordinary
    // algorithms.
    static const XmlOwned<OSSL_PROVIDER, OSSL_PROVIDER_unload> legacy(OSSL_PROVIDER_try_load(nullptr, "legacy", 1));
    return legacy != nullptr;
}

[[noreturn]] void RefuseCertificate(const QString& reason)
{
    // The OpenSSL error queue belongs to the thread and outlives the call; leftovers could be
    // taken for the cause of a later failure.
    ERR_clear_error();
    throw ECertificateError(reason);
}

} // namespace

ECertificateError::~ECertificateError() = default;

// Owns what PKCS12_parse hands out. Both free functions accept null, so a Load that stops half way
// still releases whatever it had obtained.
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
    // d2i_PKCS12 moves this pointer forward, hence a variable apart from the buffer.
    const auto* bytes = reinterpret_cast<const unsigned char*>(pkcs12.constData());
    const XmlOwned<PKCS12, PKCS12_free> file(d2i_PKCS12(nullptr, &bytes, pkcs12.size()));
    if (!file)
        RefuseCertificate("O arquivo não é um certificado digital (PFX).");

    SigningCertificate loaded;
    State& state = *(loaded.state = std::make_shared<State>());
    // Run a second time after the old ciphers have been loaded, on the same parsed file.
    const auto open = [&] {
        return PKCS12_parse(file.get(), password.toUtf8().constData(), &state.key, &state.certificate, nullptr);
    };
    if (!open()) {
        // A wrong password is told apart before the second attempt, which could not help and would
        // add errors of its own. Peeking leaves the queue as it is.
        if (ERR_GET_REASON(ERR_peek_last_error()) == PKCS12_R_MAC_VERIFY_FAILURE)
            RefuseCertificate("A senha do certificado digital está incorreta.");
        if (!AllowOldCiphers() || !open())
            RefuseCertificate("Não foi possível abrir o certificado digital.");
        ERR_clear_error();
    }
    // PKCS12_parse also succeeds on a file that lacks the key or the certificate.
    if (!state.key || !state.certificate)
        RefuseCertificate("O certificado digital não contém a chave privada.");

    // The first call only measures and the second one writes. The second also moves `out` past the
    // end, so the start is kept in `der`.
    QByteArray der(i2d_X509(state.certificate, nullptr), 0);
    auto* out = reinterpret_cast<unsigned char*>(der.data());
    i2d_X509(state.certificate, &out);
    state.encoded = ToBase64(der);
    return loaded;
}

QString SigningCertificate::Subject() const
{
    const XmlOwned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    // Fields come out in reverse order, with short names: a subject stored as C=BR, O=X, CN=Y
    // reads "CN=Y, O=X, C=BR".
    X509_NAME_print_ex(memory.get(), X509_get_subject_name(state->certificate), 0,
                       XN_FLAG_SEP_CPLUS_SPC | XN_FLAG_DN_REV | ASN1_STRFLGS_UTF8_CONVERT);
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // The text lies inside the BIO and has no closing zero, so it is copied by its size before the
    // BIO is freed.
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
    // X509_cmp_current_time returns 0 for a time it cannot read. Both comparisons exclude 0, so
    // such a certificate does not count as current.
    return X509_cmp_current_time(X509_get0_notBefore(state->certificate)) < 0 &&
           X509_cmp_current_time(X509_get0_notAfter(state->certificate)) > 0;
}

QByteArray SigningCertificate::SignRsaSha1(const QByteArray& message) const
{
    const XmlOwned<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
    QByteArray signature(EVP_PKEY_get_size(state->key), 0);
    // Goes in as the room available and comes back as the length written, to which the result is
    // cut.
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
    // An empty id could match an empty Id attribute; the name check refuses it, along with ids
    // such as "1a" that cannot start an XML name.
    if (!element || xmlValidateNCName(ToXmlChars(id.toUtf8().constData()), 0) != 0)
        throw EXmlError("Não há elemento com o Id \"" + id + "\" para assinar.");

    // A document has a single root, so the signature of the root goes inside it. For another
    // element it is appended to the parent and becomes a sibling.
    const XmlNode signature = AppendTemplate(element == document.Root() ? element : element.Parent(), id);
    if (xmlSecDSigCtxSign(NewContext(state->key).get(), XmlNative::Node(signature)) < 0) {
        // The half-filled template must not stay in the caller's document.
        signature.Remove();
        throw EXmlError("Não foi possível assinar o elemento \"" + id + "\".");
    }
    // SignatureValue covers SignedInfo alone, and the enveloped transform leaves the Signature out
    // of the digest. Removing the line breaks from the Base64 text and adding KeyInfo afterwards
    // therefore break nothing; a later change inside SignedInfo or the signed element would.
    const XmlNode value = signature.Child("SignatureValue");
    value.SetText(value.Text().remove('\n'));
    signature.Append("KeyInfo").Append("X509Data").Append("X509Certificate", state->encoded);
}

namespace {

/// The elements below `node` whose Id is `id`.
void CollectIds(const XmlNode& node, const QString& id, std::vector<XmlNode>& found)
{
    for (const XmlNode& element : node.Children()) {
        if (const XmlNode attribute = element.AttributeNode("Id"); attribute && attribute.Text() == id)
            found.push_back(element);
        // Goes on below a match as well, unlike Identify, so that repeated Ids come to light even
        // when nested.
        CollectIds(element, id, found);
    }
}

/// The child elements of the signature's namespace, whatever else lies between them.
std::vector<XmlNode> SignatureChildren(const XmlNode& parent)
{
    std::vector<XmlNode> children;
    for (const XmlNode& child : parent.Children())
        if (child.NamespaceUri() == Dsig)
            children.push_back(child);
    return children;
}

/// What the profile fixes of SignedInfo, Reference and its transforms; empty when all is as it fixes.
QString OutsideProfile(const XmlNode& info, const XmlNode& reference)
{
    const auto algorithm = [](const XmlNode& node) { return node.Attribute("Algorithm").trimmed(); };
    const std::vector<XmlNode> parts = SignatureChildren(info);
    // The count is tested before the indexing. It also enforces the single reference, as a second
    // one would make four parts.
    if (parts.size() != 3 || !parts[0].IsNamed("CanonicalizationMethod") || !parts[1].IsNamed("SignatureMethod") ||
        !parts[2].IsNamed("Reference"))
        return "a assinatura deve ter um método de canonização, um de assinatura e uma só referência";
    if (algorithm(parts[0]) != C14n)
        return "a canonização (" + algorithm(parts[0]) + ") não é a Canonical XML 1.0";
    if (algorithm(parts[1]) != Dsig + QString("rsa-sha1"))
        return "o método de assinatura (" + algorithm(parts[1]) + ") não é o RSA-SHA1";
    const std::vector<XmlNode> steps = SignatureChildren(reference);
    if (steps.size() != 3 || !steps[0].IsNamed("Transforms") || !steps[1].IsNamed("DigestMethod") ||
        !steps[2].IsNamed("DigestValue"))
        return "a referência deve ter as transformações, o método de resumo e o resumo";
    const std::vector<XmlNode> transforms = SignatureChildren(steps[0]);
    const bool enveloped = !transforms.empty() && transforms[0].IsNamed("Transform") &&
                           algorithm(transforms[0]) == Dsig + QString("enveloped-signature");
    // The second transform may be absent: XML-DSig then applies Canonical XML 1.0 by default
    // before the digest, so the same bytes are digested.
    const bool canonical = transforms.size() == 1 || (transforms.size() == 2 && transforms[1].IsNamed("Transform") &&
                                                      algorithm(transforms[1]) == C14n);
    if (!enveloped || !canonical)
        return "as transformações da referência não são a da assinatura envelopada e a Canonical XML 1.0";
    if (algorithm(steps[1]) != Dsig + QString("sha1"))
        return "o método de resumo (" + algorithm(steps[1]) + ") não é o SHA-1";
    if (steps[2].Text().trimmed().isEmpty())
        return "a assinatura não traz o resumo (DigestValue)";
    return {};
}

QString Utf8Of(const ASN1_STRING* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(ASN1_STRING_get0_data(text)), ASN1_STRING_length(text));
}

/// The CNPJ of an e-CNPJ (other name 2.16.76.1.3.3, the CNPJ itself) or the CPF of an e-CPF (2.16.76.1.3.1: the date
/// of birth, then the CPF), else the digits after the last colon of the common name ("NAME:CNPJ").
QString TaxIdOf(X509* certificate)
{
    // Gives the part only when it is exactly `size` characters long and all digits. `mid` returns
    // less for a short text, which then counts as not found.
    const auto digits = [](const QString& text, qsizetype from, qsizetype size) {
        const QString part = text.mid(from, size);
        return part.size() == size && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); })
                   ? part
                   : QString();
    };
    QString found;
    auto* names = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr));
    for (int i = 0; names && i < sk_GENERAL_NAME_num(names) && found.isEmpty(); ++i) {
        const GENERAL_NAME* name = sk_GENERAL_NAME_value(names, i);
        // These kinds do not hold a string in the value union, so reading them through asn1_string
        // below would follow the wrong pointer.
        if (name->type != GEN_OTHERNAME || !name->d.otherName->value ||
            name->d.otherName->value->type == V_ASN1_BOOLEAN || name->d.otherName->value->type == V_ASN1_NULL ||
            name->d.otherName->value->type == V_ASN1_OBJECT)
            continue;
        char oid[64] = {};
        // The last argument asks for the dotted number even if OpenSSL knows a name for the
        // identifier.
        OBJ_obj2txt(oid, sizeof oid, name->d.otherName->type_id, 1);
        const QString value = Utf8Of(name->d.otherName->value->value.asn1_string);
        if (qstrcmp(oid, "2.16.76.1.3.3") == 0)
            found = digits(value, 0, 14);
        else if (qstrcmp(oid, "2.16.76.1.3.1") == 0)
            found = digits(value, 8, 11);
    }
    GENERAL_NAMES_free(names);
    if (!found.isEmpty())
        return found;

    const X509_NAME* subject = X509_get_subject_name(certificate);
    const int at = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    if (at < 0)
        return {};
    const QString common = Utf8Of(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, at)));
    const QString last = common.mid(common.lastIndexOf(':') + 1).trimmed();
    // Without a colon, lastIndexOf gives -1 and `last` is the whole name, hence the separate test
    // for one. "NAME:11122233344" gives "11122233344"; a tail of another length gives nothing.
    return common.contains(':') && (last.size() == 14 || last.size() == 11) ? digits(last, 0, last.size()) : QString();
}

} // namespace

// Returns at the first failure, with its text in the result. The form, the reference and the Id
// are settled before the certificate is decoded, and the cryptographic work comes last. Without
// `signedAtUtc` the validity period is reported but not tested.
SignatureCheck CheckSignature(const XmlNode& signature, const XmlNode& element, std::optional<TDateTime> signedAtUtc)
{
    const XmlErrorTrap quiet;
    const QString id = element.Attribute("Id");
    const XmlNode info = signature.Child("SignedInfo");
    const XmlNode reference = info.Child("Reference");
    if (!signature.IsNamed("Signature") || signature.NamespaceUri() != Dsig || !info || !reference)
        return {"o elemento não é uma assinatura XML (Signature com SignedInfo e Reference)", {}};
    if (const QString outside = OutsideProfile(info, reference); !outside.isEmpty())
        return {outside, {}};
    if (id.isEmpty() || reference.Attribute("URI") != '#' + id)
        return {"a assinatura se refere a \"" + reference.Attribute("URI") + "\", não ao elemento assinado (Id \"" +
                    id + "\")",
                {}};
    std::vector<XmlNode> bearers;
    CollectIds(element.Document(), id, bearers);
    // The reference names only an Id, so the result speaks of `element` only if no other element
    // bears the same one.
    if (bearers.size() != 1 || !(bearers.front() == element))
        return {"o Id \"" + id + "\" está em mais de um elemento do documento", {}};
    const XmlNode value = signature.Child("SignatureValue");
    if (!value || value.NamespaceUri() != Dsig || value.Text().trimmed().isEmpty())
        return {"a assinatura não traz o valor da assinatura (SignatureValue)", {}};

    const XmlNode encoded = signature.Child("KeyInfo").Child("X509Data").Child("X509Certificate");
    const QByteArray der = QByteArray::fromBase64(encoded.Text().toLatin1());
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    const XmlOwned<X509, X509_free> certificate(der.isEmpty() ? nullptr : d2i_X509(nullptr, &bytes, der.size()));
    // The key is lent by the certificate, which must outlive its use here; NewContext counts a
    // reference of its own.
    EVP_PKEY* key = certificate ? X509_get0_pubkey(certificate.get()) : nullptr;
    if (!key) {
        ERR_clear_error();
        return {encoded ? "o certificado do assinante (X509Certificate) é ilegível"
                        : "a assinatura não traz o certificado do assinante (X509Certificate)",
                {}};
    }

    // Filled in before the remaining tests, so a failure from here on still tells the tax number
    // and the validity period.
    SignatureCheck check{{},
                         TaxIdOf(certificate.get()),
                         UtcTime(X509_get0_notBefore(certificate.get())),
                         UtcTime(X509_get0_notAfter(certificate.get()))};
    // Both ends belong to the period: a document signed at the very second of validToUtc passes. A
    // limit that cannot be read counts as a failure.
    if (signedAtUtc && (check.validFromUtc.IsEmpty() || check.validToUtc.IsEmpty() ||
                        *signedAtUtc < check.validFromUtc || *signedAtUtc > check.validToUtc)) {
        const auto instante = [](TDateTime utc) {
            return utc.IsEmpty() ? QString("(ilegível)") : FormatDateTime("dd/mm/yyyy hh:nn:ss", utc) + " UTC";
        };
        check.failure = "o certificado do assinante não estava em vigor quando o documento foi emitido (" +
                        instante(*signedAtUtc) + "): vale de " + instante(check.validFromUtc) + " a " +
                        instante(check.validToUtc);
        return check;
    }
    // Called only to register the Id, without which xmlsec could not resolve the reference; the
    // element is already known.
    Identify(element.Document(), id);
    const Context context = NewContext(key);
    const int verified = xmlSecDSigCtxVerify(context.get(), XmlNative::Node(signature));
    // A negative result means that the verification could not be carried out. A mismatch is no
    // error for xmlsec and shows only in the status.
    if (verified < 0 || context->status != xmlSecDSigStatusSucceeded) {
        // The status of the single reference separates the two mismatches: altered content fails
        // at the digest, while an altered SignedInfo, value or certificate fails at the signature.
        const auto* referenced =
            static_cast<xmlSecDSigReferenceCtxPtr>(xmlSecPtrListGetSize(&context->signedInfoReferences) > 0
                                                       ? xmlSecPtrListGetItem(&context->signedInfoReferences, 0)
                                                       : nullptr);
        if (verified < 0)
            check.failure = "não foi possível verificar a assinatura";
        else if (!referenced || referenced->status != xmlSecDSigStatusSucceeded)
            check.failure = "o resumo (DigestValue) não confere com o conteúdo assinado";
        else
            check.failure = "o valor da assinatura (SignatureValue) não confere com o certificado do assinante";
    }
    ERR_clear_error();
    return check;
}

bool IsSignatureIntact(const XmlDocument& document)
{
    const XmlErrorTrap quiet;
    const XmlNode signature = document.Find("Signature");
    // Drops the "#" of the reference: "#A1" looks for the Id "A1". If no element has it, the
    // answer is false. No signing time is passed on, so an expired certificate does not matter
    // here.
    const XmlNode element = Identify(document, signature.Find("Reference").Attribute("URI").mid(1));
    return element && CheckSignature(signature, element).Holds();
}
