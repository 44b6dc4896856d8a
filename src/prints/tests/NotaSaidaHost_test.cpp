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
