/*
 * Times the conversion of TX2 text into CT-e XML. One benchmark sets generating, signing and
 * validating against bare libxml2 validation plus one signature of the same document; the other
 * sets a large text against a small one to show how the time grows. Both prepare the component
 * through Instalado before the timed functions run.
 */
#include "componentes/cte/CTeUtils.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/cte/tests/Amostras.h"
#include "componentes/kit/KitGovUtils.h"
#include "host/sefaz/CteLocal.h"
#include "platform/core/Files.h"
#include "platform/xml/Xml.h"
#include "platform/xml/XmlSignature.h"
#include "testing/Benchmark.h"
#include "testing/LibxmlBaseline.h"
#include "testing/Paths.h"

#include <QTemporaryDir>

namespace {

using cte::teste::Tx2;

QString Esquema(const QString& nome)
{
    return SharedPath("fiscal/schemas/cte/" + nome);
}

/// The component as the console sets it up, in a folder of its own.
struct Instalado {
    Instalado()
    {
        cte.AtualizarArquivoServidores = false;
        cte.LoadConfig(sefaz.Instalar(pasta.path(), "11222333000181", "SP", "s3nha"));
        cte.CNPJ = "11222333000181";
        cte.SetUF("SP");
        cte.ValidarEsquemaAntesEnvio = true;
    }

    // Members are destroyed in reverse order, so the component goes first and the folder with its
    // files last.
    QTemporaryDir pasta;
    CteLocal sefaz{SharedPath("fiscal/schemas/cte")};
    cte::TKitCTe cte;
};

const Benchmark assinatura{
    "cte_sign", 4,
    [] {
        Instalado instalado;
        cte::TKitCTe& cte = instalado.cte;
        const QString tx2 = Tx2(50);
        QString modelo = cte.GerarXMLporTX2(tx2);
        const QString assinado = cte.AssinarCT(modelo);
        const QString chave = cte::ObterIdCTe(assinado);
        const QByteArray documento = assinado.toUtf8();
        const qsizetype inicio = assinado.indexOf("<rodo>");
        // The cut-out fragment loses the namespace inherited from its parents, so it is declared
        // again right after "<rodo", 5 characters in; the 7 is the length of "</rodo>".
        const QByteArray rodo = assinado.mid(inicio, assinado.indexOf("</rodo>") + 7 - inicio)
                                    .insert(5, " xmlns=\"http://www.portalfiscal.inf.br/cte\"")
                                    .toUtf8();
        const SigningCertificate certificado =
            SigningCertificate::Load(ReadFile(instalado.pasta.path() + "/certificado.pfx"), "s3nha");
        // The baseline signs the same content without the signature it already carries; 12 is the
        // length of "</Signature>".
        const QString semAssinatura = QString(assinado).remove(
            assinado.indexOf("<Signature"), assinado.indexOf("</Signature>") + 12 - assinado.indexOf("<Signature"));
        return Ratio(
            [&] {
                QString xml = cte.GerarXMLporTX2(tx2);
                cte.ValidarLoteParaEnvio("1", cte.AssinarCT(xml));
            },
            [&] {
                // The modal part has a schema of its own, hence two validations.
                ValidarComLibxml(Esquema("cte_v4.00.xsd"), documento);
                ValidarComLibxml(Esquema("cteModalRodoviario_v4.00.xsd"), rodo);
                certificado.Sign(XmlDocument::Parse(semAssinatura), "CTe" + chave);
            },
            3);
    },
    "fiscal/schemas/cte"};

const Benchmark escala{"cte_scale", 12,
                       [] {
                           Instalado instalado;
                           // Ten times the documents against a limit of 12 leaves little above
                           // linear growth; quadratic work would come near 100.
                           const QString pequeno = Tx2(200), grande = Tx2(2000);
                           return Ratio([&] { instalado.cte.GerarXMLporTX2(grande); },
                                        [&] { instalado.cte.GerarXMLporTX2(pequeno); }, 3);
                       },
                       "fiscal/schemas/cte"};

} // namespace
