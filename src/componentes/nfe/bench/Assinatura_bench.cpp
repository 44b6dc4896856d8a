/*
 * Times the signing and validation of a batch of 50 notes against libxml2 and xmlsec called
 * directly on the same notes. The component's side also converts the notes from their text form,
 * while the baseline begins with ready XML. Key and schema are loaded before the timing, so the
 * ratio, limited to 3, compares the work repeated for a batch.
 */
#include "componentes/kit/KitTexto.h"
#include "testing/Benchmark.h"
#include "testing/nfe/NFeTest.h"

#include <libxml/xmlschemas.h>
#include <xmlsec/crypto.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmltree.h>

namespace {

/// The libraries alone, with the key and the schema loaded beforehand.
class Referencia {
public:
    // Loads the key from a PKCS#12 file and parses the schema once for all notes. It starts
    // neither xmlsec nor its cryptographic library, so both must already be initialised.
    Referencia(const QString& certificado, const QString& xsd)
        : chave(xmlSecCryptoAppKeyLoad(qPrintable(certificado), xmlSecKeyDataFormatPkcs12,
                                       qPrintable(SenhaDoCertificado), nullptr, nullptr),
                xmlSecKeyDestroy)
    {
        // Needed just while the schema is parsed, and freed at the end of the constructor.
        const std::shared_ptr<xmlSchemaParserCtxt> leitor(xmlSchemaNewParserCtxt(qPrintable(xsd)),
                                                          xmlSchemaFreeParserCtxt);
        esquema.reset(xmlSchemaParse(leitor.get()), xmlSchemaFree);
    }

    void AssinarEValidar(const QByteArray& nota) const
    {
        const std::shared_ptr<xmlDoc> documento(xmlReadMemory(nota.constData(), nota.size(), nullptr, nullptr, 0),
                                                xmlFreeDoc);
        xmlNode* raiz = xmlDocGetRootElement(documento.get());
        const xmlChar* ids[] = {BAD_CAST "Id", nullptr};
        // Registers the Id attributes as XML identifiers. Without a DTD libxml2 does not know them
        // as such, and the reference "#NFe..." could not be resolved when signing.
        xmlSecAddIDs(documento.get(), raiz, ids);
        // Skips the four characters of the attribute's opening and takes 47: the prefix "NFe" and
        // the 44 digits of the key.
        const QByteArray uri = '#' + nota.mid(nota.indexOf("Id=\"") + 4, 47);

        xmlNode* assinatura = xmlAddChild(raiz, xmlSecTmplSignatureCreate(documento.get(), xmlSecTransformInclC14NId,
                                                                          xmlSecTransformRsaSha1Id, nullptr));
        xmlNode* referencia = xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha1Id, nullptr,
                                                              BAD_CAST uri.constData(), nullptr);
        // The enveloped transform comes first, taking the signature out of the data before it is
        // canonicalised and digested; otherwise the digest would depend on the signature that
        // contains it.
        xmlSecTmplReferenceAddTransform(referencia, xmlSecTransformEnvelopedId);
        xmlSecTmplReferenceAddTransform(referencia, xmlSecTransformInclC14NId);

        const std::shared_ptr<xmlSecDSigCtx> contexto(xmlSecDSigCtxCreate(nullptr), xmlSecDSigCtxDestroy);
        // The context destroys its signKey when it is freed, so it gets a copy and the loaded key
        // stays usable for the next note.
        contexto->signKey = xmlSecKeyDuplicate(chave.get());
        const std::shared_ptr<xmlSchemaValidCtxt> validador(xmlSchemaNewValidCtxt(esquema.get()),
                                                            xmlSchemaFreeValidCtxt);
        const bool assinada = xmlSecDSigCtxSign(contexto.get(), assinatura) == 0;
        // The library would write the whole chain, and the schema admits one certificate.
        xmlNode* x509 = xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr));
        // KeyInfo is added after signing and lies outside the signed data, so its content matters
        // to the schema validation alone.
        xmlNodeSetContent(xmlSecTmplX509DataAddCertificate(x509), BAD_CAST "AAAA");
        // Raises when either step failed, because a baseline that stopped early would look fast
        // and distort the ratio.
        if (!assinada || xmlSchemaValidateDoc(validador.get(), documento.get()) != 0)
            Raise("The baseline did not make a valid note.");
    }

private:
    // Shared pointers, since they take the libraries' own release functions as deleters.
    std::shared_ptr<xmlSecKey> chave;
    std::shared_ptr<xmlSchema> esquema;
};

const Benchmark assinatura{
    "nfe_sign", 3,
    [] {
        const QString esquemas = SharedPath("fiscal/schemas/nfe");
        TKitNFe nfe;
        nfe.LoadConfig(SefazLocal(esquemas).Instalar(TestPath("nfe"), CnpjDoEmitente, "SP", SenhaDoCertificado));
        // Makes the component validate against the schema as the baseline does, so that both sides
        // do comparable work.
        nfe.ValidarEsquemaAntesEnvio = true;
        QString lote;
        for (int numero = 1; numero <= 50; ++numero)
            lote += NotaTx2(numero, 10);
        const auto nosso = [&] { nfe.ValidarLoteParaEnvio("1", nfe.AssinarNota(nfe.ConverterLoteParaXml(lote))); };
        // Run once untimed, so that an error shows at once and whatever the component loads on
        // first use stays out of the measurement.
        nosso();

        const Referencia referencia(nfe.CaminhoCertificado, esquemas + "/nfe_v4.00.xsd");
        QList<QByteArray> notas;
        // Converted and encoded outside the timed function: the baseline's time covers parsing,
        // signing and validating.
        for (const QString& nota : ExtrairElementos("NFe", nfe.ConverterLoteParaXml(lote)))
            notas << nota.toUtf8();
        return Ratio(nosso, [&] {
            for (const QByteArray& nota : notas)
                referencia.AssinarEValidar(nota);
        });
    },
    "fiscal/schemas/nfe"};

} // namespace
