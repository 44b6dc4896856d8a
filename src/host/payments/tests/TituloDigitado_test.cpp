// A payable keyed by hand in the host, given the way to pay it at the supplier's bank, offered to a new payment of the
// company's account at that bank and, while the company approves its payments, only once the host's approvers have
// approved it; then sent, and settled by the bank's return.
#include "host/aprovacao/U_AprovacaoTitulos.h"
#include "host/payments/U_Enviar_Pagamento_Banco.h"
#include "host/payments/U_NovoPagamento.h"
#include "host/payments/tests/Modalidade.h"
#include "host/retorno/tests/Banco.h"
#include "testing/GridTexts.h"

namespace {

class TituloDigitado : public ModalidadeHost<PagamentoHostTest> {
protected:
    /// The company's account at Banco do Brasil, as "Novo pagamento" names it.
    QString ContaBrasil()
    {
        return "Banco do Brasil - Ag. " +
               SelectValue("SELECT CODIGO_AGENCIA FROM TALVO_FIN.AGENCIA WHERE SEQUENCIAL_AGENCIA = 1").AsString() +
               " - C/C 15230-7";
    }

    /// Keys a title of 1.250,00 for supplier 301 in "Títulos a pagar" and returns its key.
    QString Digita(const QString& numero)
    {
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
        return SelectValue("SELECT SEQUENCIAL_TITULO_PAGAR FROM TALVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :N",
                           {{"N", numero}})
            .AsString();
    }

    /// Gives the title its modality: the whole of it through Banco do Brasil, with the service type that its file
    /// needs when `servico`.
    void PagaPeloBrasil(const QString& numero, bool servico = true)
    {
        const auto pesquisa = [&](TF_Titulo_Pagar& lista) { user.Click(lista.B_Pesquisa); };
        NaModalidade({"NUMERO_TITULO", numero}, pesquisa, [&](Tela& tela) {
            EXPECT_EQ(tela.DBEdit1.Text(), "1250");
            user.TypeAndLeave(tela.DBEdit2, "1");
            if (servico)
                user.Pick(Pagina(tela).ServicoFornecedor, "Pagamento Fornecedor");
            user.Click(tela.B_Grava);
        });
    }

    /// The titles that "Novo pagamento" offers for the account at Banco do Brasil; with `marcado`, that title is paid,
    /// and the new payment's number is returned.
    int NovoPagamento(QStringList& oferecidos, const QString& marcado = {})
    {
        int numero = 0;
        Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
            user.ExpectModal<TF_NovoPagamento>([&](TF_NovoPagamento& dialogo) {
                user.Pick(dialogo.C_Conta, ContaBrasil());
                oferecidos = ColumnTexts(dialogo.Grid, "NUMERO_TITULO");
                if (marcado.isEmpty()) {
                    user.Click(dialogo.B_Cancela);
                    return;
                }
                user.ClickCell(dialogo.Grid, {"NUMERO_TITULO", marcado}, "MARCADO");
                user.Click(dialogo.B_Gera);
            });
            user.Click(form.B_Novo);
            numero = form.Q_Pagamento["NUMERO_PAGAMENTO"].AsInteger();
            user.Click(form.B_Sair);
        });
        return numero;
    }

    QStringList Oferecidos()
    {
        QStringList titulos;
        NovoPagamento(titulos);
        return titulos;
    }

    /// The approvers of the payables decide on the title.
    void Decide(const QString& numero, bool aprova)
    {
        Open<TF_AprovacaoTitulosPagar>("Aprovação de títulos a pagar", [&](TF_AprovacaoTitulosPagar& form) {
            user.Screenshot(form);
            user.PickRow(form.Grid, {"NUMERO_TITULO", numero});
            // The approvers see whom the title pays.
            EXPECT_EQ(CellOf(form.Grid, {"NUMERO_TITULO", numero}, "CONTA").text,
                      SelectValue("SELECT CODIGO_BANCO || '-' || CODIGO_AGENCIA || '-' || CONTA_CORRENTE_FORNECEDOR "
                                  "|| '-' || DIGITO_CONTA_CORRENTE FROM TALVO_MAT.FORNECEDOR "
                                  "WHERE CODIGO_FORNECEDOR = 301")
                          .AsString());
            const QString decisao = aprova ? "aprovar" : "reprovar";
            user.Expect("Deseja " + decisao + " o título " + numero + "?", Answer::Yes);
            user.Expect("Título " + numero + (aprova ? " aprovado." : " reprovado."));
            user.Click(aprova ? form.B_Aprovar : form.B_Reprovar);
            EXPECT_EQ(ColumnTexts(form.Grid, "NUMERO_TITULO").count(numero), 0) << "it waits no more";
            user.Click(form.B_Sair);
        });
    }

    /// The title's situation and the approvers' marks, as the payable title list reads them.
    QString Aprovacao(const QString& chave)
    {
        return SqlRows("SELECT T.SITUACAO_APROVACAO || '|' || T.USUARIO_APROVACAO_PAGTO || '|' || A.TIPO || '|' || "
                       "A.USUARIO || '|' || NVL2(A.ID_TITULO_PAGAR_APROVACAO, 'id', 'sem id') "
                       "FROM TALVO_FIN.TITULO_PAGAR T, TALVO_FIN.TITULO_PAGAR_APROVACAO A "
                       "WHERE A.SEQUENCIAL_TITULO_PAGAR(+) = T.SEQUENCIAL_TITULO_PAGAR "
                       "AND T.SEQUENCIAL_TITULO_PAGAR = " +
                       chave)
            .join(' ');
    }
};

} // namespace

// Supplier 301 banks at Banco do Brasil. The title alone is not paid by any bank; once its modality names Banco do
// Brasil, the payment of that bank's account offers it.
TEST_F(TituloDigitado, AKeyedTitleIsOfferedOnceItsModalityNamesTheAccountsBank)
{
    const QString numero = "NF-7731";
    const QString chave = Digita(numero);
    ASSERT_FALSE(chave.isEmpty()) << "the title was saved";
    EXPECT_EQ(Oferecidos(), QStringList{}) << "no modality, no bank pays it";

    PagaPeloBrasil(numero, false);
    EXPECT_EQ(SqlRows("SELECT CODIGO_BANCO_MODALIDADE || '|' || VALOR FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE "
                      "WHERE SEQUENCIAL_TITULO_PAGAR = " +
                      chave),
              QStringList{"1|1250"});
    EXPECT_EQ(Oferecidos(), QStringList{numero});
}

// While the company approves its payments: keyed, given its modality, approved by the host's approvers, paid in a new
// payment, sent to the bank and settled by the bank's return.
TEST_F(TituloDigitado, AnApprovedTitleIsPaidAndItsReturnSettlesIt)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET APROVACAO_PAGAMENTO = 1");
    const QString numero = "NF-7731";
    const QString chave = Digita(numero);
    PagaPeloBrasil(numero);
    EXPECT_EQ(Oferecidos(), QStringList{}) << "not approved yet";

    Decide(numero, true);
    EXPECT_EQ(Aprovacao(chave), "A|ADMIN|A|ADMIN|id");
    QStringList oferecidos;
    const int pagamento = NovoPagamento(oferecidos, numero);
    EXPECT_EQ(oferecidos, QStringList{numero});
    ASSERT_GT(pagamento, 0);

    const QString remessa = Envia(pagamento, TestPath("remessas") + "/");
    LeRetorno("Banco do Brasil", RespondePago(remessa), [&](TF_RetornoPagamentos& form) {
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "NUMERO_TITULO"), QStringList{chave}) << "the title's key";
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), QStringList{"OK"});
        user.Expect("Retorno processado: 1 pagamento(s) baixado(s) e 0 rejeitado(s).");
        user.Click(form.b_processa);
    });
    EXPECT_EQ(SqlRows("SELECT VALOR_PAGO || '|' || NVL2(DATA_BAIXA, 'baixado', 'aberto') FROM TALVO_FIN.TITULO_PAGAR "
                      "WHERE SEQUENCIAL_TITULO_PAGAR = " +
                      chave),
              QStringList{"1250|baixado"});
}

// A title that its approvers rejected is not paid, is listed so, and keeps the rejection's mark.
TEST_F(TituloDigitado, ARejectedTitleIsNotPaid)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET APROVACAO_PAGAMENTO = 1");
    const QString numero = "NF-7731";
    const QString chave = Digita(numero);
    PagaPeloBrasil(numero);
    // A modality without its own account pays the supplier's, and the approvers are shown that one.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = NULL, CODIGO_AGENCIA_FORNECEDOR = NULL, "
        "CONTA_CORRENTE_FORNECEDOR = NULL, DIGITO_CONTA_FORNECEDOR = NULL WHERE SEQUENCIAL_TITULO_PAGAR = " +
        chave);

    Decide(numero, false);
    EXPECT_EQ(Aprovacao(chave), "R|ADMIN|R|ADMIN|id");
    EXPECT_EQ(Oferecidos(), QStringList{});
    EXPECT_ERROR(
        Sql("INSERT INTO TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR) VALUES (990, 1, " +
            chave + ")"),
        "Atenção! O título " + numero + " não está aprovado e não pode ser pago.");
    Open<TF_Titulo_Pagar>("Títulos a pagar", [&](TF_Titulo_Pagar& lista) {
        user.Click(lista.B_Pesquisa);
        ASSERT_TRUE(lista.Q_TituloPagar.Locate({{"NUMERO_TITULO", numero}}));
        EXPECT_EQ(lista.Q_TituloPagar["SITUACAO"].AsString(), "Não Aprovado");
        user.Click(lista.B_Sair);
    });
}
