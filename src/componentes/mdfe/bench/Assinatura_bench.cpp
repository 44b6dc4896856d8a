/*
 * Compares the component's conversion, signing and schema check of a manifest with libxml's
 * validation and a bare signature of the same content. The installation, the certificate and the
 * baseline's inputs are prepared before the two timed lambdas, so their cost stays out of both
 * sides.
 */
#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/KitMDFe.h"
#include "componentes/mdfe/MDFeTemplates.h"
#include "componentes/mdfe/tests/Manifesto.h"
#include "host/sefaz/MdfeLocal.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/xml/Xml.h"
#include "platform/xml/XmlSignature.h"
#include "testing/Benchmark.h"
#include "testing/LibxmlBaseline.h"
#include "testing/Paths.h"

#include <QTemporaryDir>

namespace {

QString Esquema(const QString& nome)
{
    return SharedPath("fiscal/schemas/mdfe/" + nome);
}

/// The component as the console sets it up, in a folder of its own, checking the schemas before it sends.
struct Instalado {
    Instalado()
    {
        mdfe.AtualizarArquivoServidores = false;
        mdfe.LoadConfig(sefaz.Instalar(pasta.path(), mdfe::teste::Emitente, "PR", "s3nha"));
        mdfe.ValidarEsquemaAntesEnvio = true;
    }

    // Members are destroyed in reverse order, so the folder outlives the authority and the
    // component that were set up in it.
    QTemporaryDir pasta;
    MdfeLocal sefaz{SharedPath("fiscal/schemas/mdfe")};
    mdfe::TKitMDFe mdfe;
};

const Benchmark assinatura{
    "mdfe_sign", 4,
    [] {
        Instalado instalado;
        mdfe::TKitMDFe& mdfe = instalado.mdfe;
        const QString tx2 = mdfe::teste::Tx2({}, 200);
        const QString assinado = mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(tx2));
        const QByteArray documento = assinado.toUtf8();
        const QByteArray rodo = mdfe::NoNamespaceMDFe(ExtrairElemento("rodo", assinado)).toUtf8();
        const SigningCertificate certificado =
            SigningCertificate::Load(ReadFile(instalado.pasta.path() + "/certificado.pfx"), "s3nha");
        // The baseline signs a document that has no signature yet. The 12 is the length of the
        // closing tag: with the opening at 100 and the closing at 500, 412 characters go from
        // position 100.
        const QString semAssinatura = QString(assinado).remove(
            assinado.indexOf("<Signature"), assinado.indexOf("</Signature>") + 12 - assinado.indexOf("<Signature"));
        // This side starts from the TX2 text, so it includes the conversion, which the baseline
        // does not do.
        return Ratio([&] { mdfe.ValidarLoteParaEnvio(mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(tx2))); },
                     [&] {
                         ValidarComLibxml(Esquema("enviMDFe_v3.00.xsd"), documento);
                         ValidarComLibxml(Esquema("mdfeModalRodoviario_v3.00.xsd"), rodo);
                         certificado.Sign(XmlDocument::Parse(semAssinatura), "MDFe" + mdfe::teste::ChaveDoManifesto());
                     },
                     3);
    },
    "fiscal/schemas/mdfe"};

} // namespace
