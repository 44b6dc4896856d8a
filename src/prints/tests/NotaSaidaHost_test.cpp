// Invoicing a load list and printing its invoices, the way a user does it from the host's menu.
#include "prints/tests/NotasFaturadasHost.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/HostTest.h"

namespace {

class Faturamento : public NotasFaturadasHost<HostTest> {
protected:
    Faturamento()
    {
        PreparaRomaneio(*this);
        Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_NOTA_SAIDA = 'ex_ImpressaoNotaSaidaLowmoor', CONTROLA_FORMULARIO = 0");
    }

    QStringList Rows(const QString& sql) { return SqlRows(sql); }
};

} // namespace

TEST_F(Faturamento, InvoiceAListAndPrintTwoOfItsInvoices)
{
    NotasFaturadas([&](TF_Nota_Faturada& notas) {
        prints.Confirm();
        prints.Confirm();
        user.PickRows(notas.DBGrid1, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});
        user.Click(notas.b_imprime_nota);
    });

    ASSERT_EQ(prints.Outputs.size(), 2u);
    EXPECT_EQ(prints.Outputs[0].Job.Pages.at(0).At(4, 128), "001521");
    EXPECT_EQ(prints.Outputs[1].Job.Pages.at(0).At(4, 128), "001522");
    EXPECT_EQ(Rows("SELECT SEQUENCIAL_PEDIDO, NOTA_SAIDA, SITUACAO FROM TALVO_MAT.NOTA_SAIDA "
                   "WHERE SEQUENCIAL_ROMANEIO IN (1, 2) ORDER BY 1"),
              (QStringList{"7|1521|I", "8|1522|I", "9||F"}));
    EXPECT_EQ(Rows("SELECT T.NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_NOTA_SAIDA IS NOT NULL "
                   "ORDER BY 1"),
              (QStringList{"1521-01", "1521-02", "1522-01", "9-01"}));
}

TEST_F(Faturamento, AnUnknownLayoutIsReportedAndPrintsNothing)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_NOTA_SAIDA = 'ex_impressao_nota_saida_inexistente'");
    NotasFaturadas([&](TF_Nota_Faturada& notas) {
        user.PickRows(notas.DBGrid1, {{"NUMERO_PEDIDO", 7}});
        user.Expect("Não foi possível executar a impressão da(s) nota(s)!");
        user.Click(notas.b_imprime_nota);
    });
    EXPECT_TRUE(prints.Outputs.empty());
}

// The number is the one after the company's sequence, whatever numbers the company's invoices of another species
// carry: the sample's typed NF-e carries 1530.
TEST_F(Faturamento, AnInvoiceTakesTheNumberAfterTheCompanysSequence)
{
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1529 WHERE CODIGO_EMPRESA = 1");
    NotasFaturadas([&](TF_Nota_Faturada& notas) {
        prints.Confirm();
        user.PickRows(notas.DBGrid1, {{"NUMERO_PEDIDO", 7}});
        user.Click(notas.b_imprime_nota);
    });
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_EQ(prints.Outputs[0].Job.Pages.at(0).At(4, 128), "001530");
    EXPECT_EQ(Rows("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7"), (QStringList{"1530"}));
    EXPECT_EQ(Rows("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"),
              (QStringList{"1530"}));
}

// A title keyed by hand for the customer, day and species of an invoice's titles, under the number that the invoice
// is to take, would make them meet on its recording after the paper was printed. The print refuses first, naming
// that title, and prints and writes nothing: the invoice keeps its number for when the title is renumbered.
TEST_F(Faturamento, AnInvoiceWhoseTitlesWouldTakeTheNumberOfAHandKeyedTitleIsRefusedBeforeItPrints)
{
    const auto sequencia = [&] {
        return Rows("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
    };
    NotasFaturadas([&](TF_Nota_Faturada& notas) {
        Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, "
            "SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, ORIGEM) "
            "SELECT 99001, '1521-02', T.CODIGO_EMPRESA, T.SEQUENCIAL_ESPECIE_TITULO, T.CODIGO_CLIENTE, "
            "T.DATA_EMISSAO, T.DATA_VENCIMENTO, 10, 'D' FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N "
            "WHERE N.SEQUENCIAL_PEDIDO = 7 AND T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA "
            "AND T.NUMERO_TITULO LIKE '%-02'");
        const QStringList titulo = Rows("SELECT CODIGO_CLIENTE, TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY') "
                                        "FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 99001")
                                       .value(0)
                                       .split('|');
        ASSERT_EQ(titulo.size(), 2);
        const QStringList antes = sequencia();
        prints.Confirm();
        user.PickRows(notas.DBGrid1, {{"NUMERO_PEDIDO", 7}});
        user.Expect("A nota 1521 não foi impressa: o título a receber 1521-02 do cliente " + titulo[0] +
                    ", emitido em " + titulo[1] +
                    ", já tem o número que um título desta nota tomaria. Altere o número daquele título e imprima a "
                    "nota novamente.");
        user.Click(notas.b_imprime_nota);
        EXPECT_TRUE(prints.Outputs.empty());
        EXPECT_EQ(Rows("SELECT NVL(TO_CHAR(NOTA_SAIDA), '-') || SITUACAO FROM TALVO_MAT.NOTA_SAIDA "
                       "WHERE SEQUENCIAL_PEDIDO = 7"),
                  (QStringList{"-F"}));
        EXPECT_EQ(sequencia(), antes) << "the number is not drawn";

        // Renumbered by the user, the title lets the invoice print under the number it kept.
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'A-1521-02' WHERE SEQUENCIAL_TITULO_RECEBER = 99001");
        prints.Confirm();
        user.Click(notas.b_imprime_nota);
    });
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_EQ(prints.Outputs[0].Job.Pages.at(0).At(4, 128), "001521");
}
