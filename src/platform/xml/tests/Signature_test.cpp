#include "platform/xml/XmlSignature.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <openssl/pkcs12.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

/// A self-signed certificate of that common name and those alternative names ("otherName:OID;TYPE:value", as the
/// OpenSSL configuration writes them), as a PKCS#12 file under the password "s".
QByteArray Certificado(const char* nome, const char* alternativos = nullptr)
{
    static const std::shared_ptr<EVP_PKEY> chave(EVP_RSA_gen(2048), EVP_PKEY_free);
    const std::shared_ptr<X509> certificado(X509_new(), X509_free);
    X509* x509 = certificado.get();
    X509_set_version(x509, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_set_pubkey(x509, chave.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(nome), -1, -1, 0);
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    if (alternativos) {
        X509_EXTENSION* extensao = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, alternativos);
        X509_add_ext(x509, extensao, -1);
        X509_EXTENSION_free(extensao);
    }
    X509_sign(x509, chave.get(), EVP_sha256());
    const std::shared_ptr<PKCS12> arquivo(PKCS12_create("s", nullptr, chave.get(), x509, nullptr, 0, 0, 0, 0, 0),
                                          PKCS12_free);
    unsigned char* bytes = nullptr;
    const int tamanho = i2d_PKCS12(arquivo.get(), &bytes);
    QByteArray conteudo(reinterpret_cast<const char*>(bytes), tamanho);
    OPENSSL_free(bytes);
    return conteudo;
}

/// A document signed by that certificate, and what the check finds of it, for the moment of signing given.
SignatureCheck Assinado(const QByteArray& certificado, std::optional<TDateTime> assinadoUtc = std::nullopt)
{
    const XmlDocument documento = XmlDocument::Parse("<NFe><infNFe Id=\"NFe1\"><vNF>10.00</vNF></infNFe></NFe>");
    SigningCertificate::Load(certificado, "s").Sign(documento, "NFe1");
    return CheckSignature(documento.Root().Child("Signature"), documento.Root().Child("infNFe"), assinadoUtc);
}

} // namespace

// The taxpayer of an ICP-Brasil certificate is read where it writes it: the CNPJ of an e-CNPJ and the CPF of an
// e-CPF in the alternative names of their kinds, else after the colon of the common name.
TEST(Signature, TheSignersTaxIdIsWhereTheCertificateWritesIt)
{
    const struct {
        const char* nome;
        const char* alternativos;
        QString documento;
    } casos[] = {
        {"FRIGORIFICO JATOBA LTDA:48217365000107", nullptr, "48217365000107"},
        {"JOAO DA SILVA:12345678909", nullptr, "12345678909"},
        {"FRIGORIFICO JATOBA LTDA:11222333000181", "otherName:2.16.76.1.3.3;OCTETSTRING:48217365000107",
         "48217365000107"},
        {"JOAO DA SILVA", "otherName:2.16.76.1.3.1;OCTETSTRING:0101198012345678909000000000000000000000000",
         "12345678909"},
        {"FRIGORIFICO JATOBA LTDA", "otherName:2.16.76.1.3.2;UTF8:JOAO DA SILVA,DNS:jatoba.com.br", ""},
        {"FRIGORIFICO JATOBA LTDA:4821736500010", nullptr, ""},
        {"FRIGORIFICO JATOBA LTDA:4821736500010X", nullptr, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const SignatureCheck verificada = Assinado(Certificado(caso.nome, caso.alternativos));
        EXPECT_TRUE(verificada.Holds()) << verificada.failure.toStdString();
        EXPECT_EQ(verificada.signerTaxId, caso.documento);
    }
}

// A certificate vouches for what was signed while it was in force, an hour either side of now here: a moment of signing
// outside that span fails the check, whose reason names the moment and the span, however well the signature holds.
TEST(Signature, TheCertificateMustHaveBeenInForceWhenTheDocumentWasSigned)
{
    const QByteArray certificado = Certificado("EMITENTE:11222333000181");
    ASSERT_TRUE(Assinado(certificado).Holds());
    const bool ok = rc::check([&] {
        const int segundos = *rc::gen::inRange(-4 * 3600, 4 * 3600);
        // The certificate was made a moment ago; its edges are not tried to the second.
        RC_PRE(std::abs(std::abs(segundos) - 3600) > 60);
        const SignatureCheck verificada = Assinado(certificado, NowAt(0) + segundos / 86'400.0);
        RC_ASSERT(verificada.Holds() == (std::abs(segundos) < 3600));
        if (!verificada.Holds())
            RC_ASSERT(verificada.failure.startsWith(
                "o certificado do assinante não estava em vigor quando o documento foi emitido ("));
        RC_ASSERT(verificada.signerTaxId == "11222333000181");
        RC_ASSERT(std::abs((verificada.validToUtc - verificada.validFromUtc) * 24 - 2) < 0.01);
    });
    EXPECT_TRUE(ok);
}
