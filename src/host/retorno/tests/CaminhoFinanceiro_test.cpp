// The finance road from end to end, on the sample company as it stands: a payment goes to its bank, the bank's
// answer to that very file comes back in the same layout, and the host shows what is to be written off and books it:
// the titles are settled and the paying account debited.
#include "host/retorno/tests/Banco.h"

#include "testing/GridTexts.h"

namespace {

class CaminhoFinanceiro : public PagamentoHostTest {};

} // namespace

TEST_F(CaminhoFinanceiro, SendsAPaymentReadsTheBanksAnswerAndWritesItOff)
{
    // Payment 32 is paid from the account at Banco do Brasil, whose files the sample company keeps in a folder of the
    // office's machine; here that folder is the test's own.
    const QString remessa = Envia(32, TestPath("Pagamentos/Brasil") + "/");
    EXPECT_EQ(SelectValue("SELECT REMESSA_PAGAMENTO_ELETRONICO FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = 1").AsString(),
              "ex_gera_pagamento_eletronico_brasil");

    LeRetorno("Banco do Brasil", RespondePago(remessa), [&](TF_RetornoPagamentos& form) {
        user.Screenshot(form, "TF_RetornoPagamentos_caminho");

        // Title 90412 by a credit in account, and Itaú's freight boleto CT-3318, whose amount the carrier left open.
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), (QStringList{"OK", "OK"}));
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "DATA_PAGAMENTO"), (QStringList{DateToStr(Today()), DateToStr(Today())}));
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "VALOR_PAGAMENTO"), (QStringList{"26.740,00", "3.275,40"}));
        EXPECT_EQ(form.Label8.Caption(), "Confirmação de Pagamentos");

        user.Expect("Retorno processado: 2 pagamento(s) baixado(s) e 0 rejeitado(s).");
        user.Click(form.b_processa);
    });

    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_PAGAR, RETORNO FROM TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                      "WHERE SEQUENCIAL_PAGAMENTO = 2 ORDER BY 1"),
              (QStringList{"3|O", "4|O"}));
    // Both titles are settled on the day, each by its own debit of the paying account.
    EXPECT_EQ(
        SqlRows("SELECT T.SEQUENCIAL_TITULO_PAGAR, TO_CHAR(T.DATA_BAIXA, 'DD/MM/YYYY'), T.VALOR_PAGO, "
                "M.SEQUENCIAL_CONTA_CORRENTE, M.VALOR FROM TALVO_FIN.TITULO_PAGAR T, TALVO_FIN.PAGAMENTO_TITULO P, "
                "TALVO_FIN.MOVIMENTO_BANCARIO M WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR "
                "AND M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO "
                "AND T.SEQUENCIAL_TITULO_PAGAR IN (3, 4) ORDER BY 1"),
        (QStringList{"3|" + DateToStr(Today()) + "|26740|1|26740", "4|" + DateToStr(Today()) + "|3275,4|1|3275,4"}));
}
