// The conference DACTE of the sample trip's two CT-e.
#include "fiscal/edoc/DacteConferencia.h"
#include "fiscal/edoc/DacteConferencia.sql.h"

#include "frame/Consultas.h"
#include "testing/Pdf.h"
#include "testing/Screen.h"

namespace {

using sql = DacteConferencia_sql;

struct DacteConferencia : ScreenTest {
    TQuery ctes{nullptr, sql::Q_DacteConferencia};
    TQuery documentos{nullptr, sql::Q_DocDacte};
    TQuery servicos{nullptr, sql::Q_ServicoDacte};
    TQuery veiculos{nullptr, sql::Q_DacteTransportador};
    int contador = 0;
};

} // namespace

TEST_F(DacteConferencia, TheTariffAddsTheServicesOverTheQuantityOfEachUnitOfWeight)
{
    // 279,65 + 20,35 kg are 0,3 t and give 4.166,67; 2 t give 625,00; a volume in cubic metres counts for nothing.
    Sql("INSERT INTO TALVO_FIS.CTE_CARGA (ID_CTE_CARGA, ID_CTE, CODIGO_UNIDADE_MEDIDA, TIPO_MEDIDA, QUANTIDADE) "
        "SELECT 2112, 211, '01', 'PESO BRUTO', 20.35 FROM DUAL UNION ALL "
        "SELECT 2113, 211, '02', 'PESO BRUTO', 2 FROM DUAL UNION ALL "
        "SELECT 2114, 211, '00', 'VOLUME', 3 FROM DUAL");
    servicos.Reopen({{"ID_CTE", 211}});
    servicos.Last();
    EXPECT_EQ(servicos["NOME"].AsString(), "TARIFA");
    EXPECT_NEAR(servicos["VALOR"].AsFloat(), 4791.67, 0.005);

    // A unit whose quantities add up to nothing gives nothing.
    Sql("UPDATE TALVO_FIS.CTE_CARGA SET QUANTIDADE = 0 WHERE ID_CTE = 211 AND CODIGO_UNIDADE_MEDIDA = '01'");
    servicos.Reopen({{"ID_CTE", 211}});
    servicos.Last();
    EXPECT_NEAR(servicos["VALOR"].AsFloat(), 625, 0.005);
}

TEST_F(DacteConferencia, EachCteShowsItsDocumentsAndItsServicesWithTheTariff)
{
    // The second CT-e also carries a paper note.
    Sql("INSERT INTO TALVO_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO, SERIE, NUMERO, RETIRADA_CNPJ) "
        "VALUES (2129, 212, 1, '2', 77, '12.345.678/0001-90')");
    // The first of its insurances is the one shown.
    SqlScript(R"(
INSERT INTO TALVO_FIS.SEGURADORA (ID_SEGURADORA, NOME) VALUES (9811, 'Seguradora Estrada Fria');
INSERT INTO TALVO_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, ID_SEGURADORA, NUMERO_APOLICE, NUMERO_AVERBACAO)
SELECT 98111, 211, 9811, 'AP-2211', 'AV-2211' FROM DUAL UNION ALL
SELECT 98112, 211, 9811, 'AP-OUTRA', NULL FROM DUAL;
)");
    DefineClausulaIn(5, {211, 212});
    ctes.Reopen({{"MANUAL", 0}});
    relatorioDacteConferencia({ctes, documentos, servicos, veiculos, {}, contador})->Preview();

    ASSERT_EQ(prints.Outputs.size(), 1u);
    const PrintDocument& dacte = prints.Document();
    ASSERT_EQ(dacte.Pages.size(), 2u);
    PdfReader(dacte).SavePictures("dacte-conferencia");
    const QString texto = prints.Last().Text();
    // The trip's note carries the month of the day the sample was made.
    const QString chave1601 =
        Scalar("SELECT NFE_CHAVE_ACESSO FROM TALVO_FIS.CTE_DOCUMENTO WHERE ID_CTE_DOCUMENTO = 2111").AsString();
    ASSERT_EQ(chave1601.size(), 44);
    EXPECT_TRUE(texto.contains("CHAVE: " + chave1601 + " NF 000001601")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("NF 2/77"));
    EXPECT_TRUE(texto.contains("CNPJ 12.345.678/0001-90"));
    EXPECT_FALSE(texto.contains("NFe 1/1601")) << "a document with a key shows only its key";
    // 1.250,00 of services over 0,27965 tonnes.
    EXPECT_TRUE(texto.contains("4.469,87")) << texto.toStdString();
    // The taker is the recipient; the payment is not told; the truck draws the trailer.
    for (const char* trecho : {"CT-e Normal", "OUTROS", "Casa de Carnes Três Irmãos Ltda", "João Batista Arruda",
                               "Tração", "Cavalo Mecânico", "FRI4A21", "Reboque", "Não Aplicável", "FRG2B34",
                               "Seguradora Estrada Fria", "AP-2211", "AV-2211", "PESO DECLARADO 279,6500"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho;
    EXPECT_FALSE(texto.contains("AP-OUTRA"));
    EXPECT_TRUE(texto.contains("FRETE PESO REFRIGERADO"));
    EXPECT_TRUE(texto.contains("1/1"));
    EXPECT_TRUE(texto.contains("1/2"));
    EXPECT_EQ(contador, 2);

    // The manual CT-e come under their own key.
    DefineClausulaIn(5, {});
    DefineClausulaIn(25, {212});
    ctes.Reopen({{"MANUAL", 1}});
    EXPECT_EQ(ctes.RecordCount(), 1);
}

// A CT-e whose documents run onto a second page heads that page too, and the label counts every page of the preview.
TEST_F(DacteConferencia, EveryPageOpensWithTheIssuerAndItsLabelCountsThePagesOfThePreview)
{
    for (int i = 0; i < 60; ++i)
        Sql("INSERT INTO TALVO_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO, SERIE, NUMERO, RETIRADA_CNPJ) "
            "VALUES (:ID, 211, 1, '3', :N, '12.345.678/0001-90')",
            {{"ID", 9800 + i}, {"N", 500 + i}});
    DefineClausulaIn(5, {211, 212});
    ctes.Reopen({{"MANUAL", 0}});
    relatorioDacteConferencia({ctes, documentos, servicos, veiculos, {}, contador})->Preview();

    const PdfReader pdf(prints.Document());
    pdf.SavePictures("dacte-conferencia-paginas");
    ASSERT_EQ(pdf.PageCount(), 3);
    for (int pagina = 1; pagina <= 3; ++pagina) {
        const QString texto = pdf.Text(pagina);
        EXPECT_TRUE(texto.contains(QString::fromUtf8("DACTE - CONFERÊNCIA"))) << pagina;
        EXPECT_TRUE(QRegularExpression(QString("(^|\\s)1/%1(\\s|$)").arg(pagina)).match(texto).hasMatch())
            << pagina << "\n"
            << texto.toStdString();
    }
    EXPECT_EQ(contador, 3);
    // The documents of the first CT-e print once each, across its two pages.
    const QString texto = pdf.Text();
    for (const char* documento : {"NF 3/500", "NF 3/559"})
        EXPECT_EQ(texto.count(documento), 1) << documento;
    EXPECT_FALSE(pdf.Text(3).contains("NF 3/5"));
}
