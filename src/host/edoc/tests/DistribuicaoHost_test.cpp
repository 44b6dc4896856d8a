// The documents that the authority's distribution service hands the company, as the incoming-invoice list shows them
// in the reference host.
#include "host/edoc/MdeLocal.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "platform/xml/XmlSignature.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "testing/GridTexts.h"
#include "testing/HostTest.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

namespace {

/// A supplier's note that reaches the authority while the host works.
QString NotaDoFornecedor(const QString& chave)
{
    return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe Id=\"NFe" + chave +
           "\" versao=\"4.00\"><ide><serie>2</serie><nNF>5511</nNF><dhEmi>" + FormatDateTime("yyyy-mm-dd", Today()) +
           "T09:30:00-03:00</dhEmi></ide><emit><CNPJ>75335849000115</CNPJ><xNome>Teste Produtos Médicos Ltda - ME"
           "</xNome></emit><total><ICMSTot><vNF>912.40</vNF></ICMSTot></total></infNFe></NFe><protNFe versao=\"4.00\">"
           "<infProt><chNFe>" +
           chave + "</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>";
}

class DistribuicaoHost : public HostTest {};

} // namespace

TEST_F(DistribuicaoHost, TheXmlImportTabListsWhatTheDistributionJobWrote)
{
    REQUIRE_SHARED("fiscal");
    TrustPeers();
    const ServicosEdocExemplo servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa") + '/');
    MdeLocal mde(servicos.configuracoes);
    // As at the host's start.
    mde.Distribui(DatabaseFile());
    // What the company holds of its suppliers and carriers is signed by them: each signature holds, and is of its
    // issuer's firm.
    const QStringList guardados = SqlRows("SELECT ARQUIVO_XML FROM TALVO_FIS.MDE_XMLNFE WHERE ARQUIVO_XML IS NOT NULL");
    EXPECT_GE(guardados.size(), 4);
    for (const QString& guardado : guardados) {
        const XmlDocument documento = XmlDocument::Parse(guardado);
        XmlNode inf = documento.Root().Find("infNFe");
        if (!inf)
            inf = documento.Root().Find("infCte");
        const SignatureCheck assinatura = CheckSignature(inf.Parent().Child("Signature"), inf);
        EXPECT_TRUE(assinatura.Holds()) << assinatura.failure.toStdString();
        EXPECT_EQ(assinatura.signerTaxId.left(8), inf.Child("emit").Child("CNPJ").Text().left(8));
        EXPECT_EQ(documento.Root().Find("digVal").Text(), inf.Parent().Child("Signature").Find("DigestValue").Text());
    }

    Open<TF_Nota_Entrada_Novo>("Notas de entrada", [&](TF_Nota_Entrada_Novo& lista) {
        user.OpenTab(lista.tsImportacaoXML);
        user.TypeAndLeave(lista.cxDataInicial, "01/08/2018");
        user.Click(lista.btnLocaliza);
        const TDBGrid& grade = lista.grd_ImportacaoXml;
        // The packaging supplier's note to the head office comes as its summary, without its XML.
        EXPECT_EQ(ColumnTexts(grade, "NNF").mid(0, 4), (QStringList{"1842", "47686", "47449", "1687"}));
        EXPECT_EQ(ColumnTexts(grade, "NOMEEMITENTE").mid(0, 4),
                  (QStringList{"Embalagens Guapuruvu Ltda", "Alimentos Ltda.", "Alimentos Ltda.",
                               "Teste Produtos Médicos Ltda - ME"}));
        EXPECT_EQ(ColumnTexts(grade, "VALORTOTAL").mid(0, 4),
                  (QStringList{"1.960,00", "3.251,92", "173,01", "5.780,00"}));
        EXPECT_EQ(ColumnTexts(grade, "XML").mid(0, 4), (QStringList{"Não", "Sim", "Sim", "Sim"}));

        // The forced download asks the authority again, which has a new note by then; the one asked for it still
        // lacks.
        const QString nova = "26" + FormatDateTime("yymm", Today()) + "75335849000115550020000055111000055110";
        servicos.sefaz->Distribuidos << NotaDoFornecedor(nova);
        user.ClickCell(lista.grd_ImportacaoXml, {"ID_MDECONSULTARETORNO", 1810}, "NNF");
        user.Expect("Arquivo de importação não disponivel no eDoc no momento.");
        user.Click(lista.btnForcarDownloadXML);
        EXPECT_EQ(ColumnTexts(grade, "CHAVE").first(), nova);
        EXPECT_EQ(ColumnTexts(grade, "VALORTOTAL").first(), "912,40");
        user.Screenshot(lista);

        // The sample that the job stored is imported as any document of the list.
        user.ClickCell(lista.grd_ImportacaoXml, {"NNF", 1687}, "Check");
        user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
            EXPECT_EQ(tela.L_Documento.Caption(), "1687");
            EXPECT_EQ(tela.RxMTitulos.RecordCount(), 2);
            user.Close(tela);
        });
        user.Click(lista.b_importa_nota);
        user.Close(lista);
    });
}
