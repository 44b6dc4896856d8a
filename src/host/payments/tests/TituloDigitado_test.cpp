// A payable keyed by hand in the host, given the way to pay it at the supplier's bank, and offered to a new payment of
// the company's account at that bank.
#include "host/payments/U_Enviar_Pagamento_Banco.h"
#include "host/payments/U_NovoPagamento.h"
#include "host/payments/tests/Modalidade.h"
#include "testing/GridTexts.h"

namespace {

class TituloDigitado : public ModalidadeHost<> {
protected:
    /// The company's account at Banco do Brasil, as "Novo pagamento" names it.
    QString ContaBrasil()
    {
        return "Banco do Brasil - Ag. " +
               SelectValue("SELECT CODIGO_AGENCIA FROM TALVO_FIN.AGENCIA WHERE SEQUENCIAL_AGENCIA = 1").AsString() +
               " - C/C 15230-7";
    }

    /// The titles that "Novo pagamento" offers for the account at Banco do Brasil.
    QStringList Oferecidos()
    {
        QStringList titulos;
        Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
            user.ExpectModal<TF_NovoPagamento>([&](TF_NovoPagamento& dialogo) {
                user.Pick(dialogo.C_Conta, ContaBrasil());
                titulos = ColumnTexts(dialogo.Grid, "NUMERO_TITULO");
                user.Click(dialogo.B_Cancela);
            });
            user.Click(form.B_Novo);
            user.Click(form.B_Sair);
        });
        return titulos;
    }
};

} // namespace

// Supplier 301 banks at Banco do Brasil. The title alone is not paid by any bank; once its modality names Banco do
// Brasil, the payment of that bank's account offers it.
TEST_F(TituloDigitado, AKeyedTitleIsOfferedOnceItsModalityNamesTheAccountsBank)
{
    const QString numero = "NF-7731";
    Open<TF_Titulo_Pagar>("Títulos a pagar", [&](TF_Titulo_Pagar& lista) {
        user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
            user.TypeAndLeave(detalhe.DBEdit1, numero);
            user.TypeAndLeave(detalhe.DBEdit2, "301");
            user.TypeAndLeave(detalhe.DBDateEdit2, DateToStr(Today() + 20));
            user.Type(detalhe.DBEdit7, "1.250,00");
            user.TypeAndLeave(detalhe.DBEdit1, numero);
            user.Click(detalhe.B_Grava); // saves and closes
        });
        user.Click(lista.B_Novo);
        user.Click(lista.B_Sair);
    });
    const QString chave =
        SelectValue("SELECT SEQUENCIAL_TITULO_PAGAR FROM TALVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :N",
                    {{"N", numero}})
            .AsString();
    ASSERT_FALSE(chave.isEmpty()) << "the title was saved";
    EXPECT_EQ(Oferecidos(), QStringList{}) << "no modality, no bank pays it";

    const auto pesquisa = [&](TF_Titulo_Pagar& lista) { user.Click(lista.B_Pesquisa); };
    NaModalidade({"NUMERO_TITULO", numero}, pesquisa, [&](Tela& tela) {
        EXPECT_EQ(tela.DBEdit1.Text(), "1250");
        user.TypeAndLeave(tela.DBEdit2, "1");
        user.Click(tela.B_Grava);
    });
    EXPECT_EQ(SqlRows("SELECT CODIGO_BANCO_MODALIDADE || '|' || VALOR FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE "
                      "WHERE SEQUENCIAL_TITULO_PAGAR = " +
                      chave),
              QStringList{"1|1250"});
    EXPECT_EQ(Oferecidos(), QStringList{numero});
}
