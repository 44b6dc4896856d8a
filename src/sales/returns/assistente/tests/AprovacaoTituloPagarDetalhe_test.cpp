/*
 * Checks the detail screen of a title: what it shows of the title's order, and that the order and
 * the title opened from it can be looked at but not changed. The fixture adds a discount, an
 * instruction and commission entries to the sample data, and Mostra opens the screen on title 3
 * and order 2. The tests that open a second screen register its steps before the click or key,
 * because that screen is modal and runs inside it.
 */
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "sales/returns/assistente/detalhes/U_AprovacaoTituloPagarDetalhe.h"
#include "sales/returns/assistente/pedido/U_DevolucaoDigitacaoPedido.h"

#include "testing/GridTexts.h"
#include "testing/Screen.h"

namespace {

// Title 3 of customer 104 came from order 2, of which product 2 was returned with a discount.
struct Detalhes : ScreenTest {
    Detalhes()
    {
        // Ties the title to its order, which the screen's data on lines and commission depends on.
        Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
            "VALUES (3, 2)");
        // Only product 2 gets a discount; product 8 of the same order stays without one and serves
        // as the line that must not be listed.
        Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET DESCONTO = 12.5, QUANTIDADE_DEVOLVIDA = 2, TIPO_DEVOLUCAO = 'Q', "
            "CODIGO_MOTIVO_DEVOLUCAO = 2 WHERE SEQUENCIAL_PEDIDO = 2 AND SEQUENCIAL_PRODUTO = 2");
        Sql("INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (ID_INSTRUCAO_TITULO, SEQUENCIAL_TITULO_RECEBER, DATA, "
            "CODIGO_INSTRUCAO_COBRANCA, USUARIO) VALUES (1, 3, SYSDATE, 4, 'FINANCEIRO')");
        Sql("INSERT INTO TALVO_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, NOME, OPERACAO) "
            "SELECT 1, 'Venda', 'C' FROM DUAL UNION ALL SELECT 2, 'Estorno', 'D' FROM DUAL");
        // One credit of 15 on a base of 1000 and one debit of -1.5, so that the order's value and
        // the reversal can be told apart on the screen.
        Sql("INSERT INTO TALVO_FIN.CONTA_CORRENTE_AGENTE (SEQUENCIAL_CONTA_AGENTE, CODIGO_REPRESENTANTE, "
            "SEQUENCIAL_PEDIDO, SEQUENCIAL_ESPECIE_COMISSAO, VALOR_BASE, VALOR, TIPO_LIBERACAO) "
            "SELECT 1, 201, 2, 1, 1000, 15, 'C' FROM DUAL UNION ALL SELECT 2, 201, 2, 2, 100, -1.5, 'D' FROM DUAL");
    }

    // The keys and the history flag are set between Create and Show, so that they are in place
    // when the screen loads its data.
    TF_AprovacaoTituloPagarDetalhe& Mostra(bool historico = false)
    {
        auto& detalhes = F_AprovacaoTituloPagarDetalhe.Create();
        detalhes.titulo_historico = historico;
        detalhes.sequencial_titulo_receber = 3;
        detalhes.sequencial_pedido = 2;
        detalhes.Show();
        return detalhes;
    }
};

} // namespace

TEST_F(Detalhes, ShowsTheInstructionsTheDiscountedLinesAndTheCommissionOfTheTitlesOrder)
{
    auto& detalhes = Mostra();
    user.Screenshot(detalhes);
    EXPECT_EQ(detalhes.T_Pedido.Text(), "2");
    EXPECT_CONTAINS(detalhes.T_Agente.Text(), "00000201 - ");
    EXPECT_EQ(ColumnTexts(detalhes.GridInstrucao, "DESCRICAO"), QStringList{"Concessão de Abatimento"});
    // One row only, although the order has two lines.
    EXPECT_EQ(ColumnTexts(detalhes.GridComissao, "Tipo"), QStringList{"Quebra de Peso"}) << "only discounted lines";
    EXPECT_EQ(ColumnTexts(detalhes.GridComissao, "Desc. Comissão"), QStringList{"-1,50"});
    EXPECT_EQ(detalhes.T_ValorPedido.Text(), "1.000,00");
    // The reversal is the debit entry alone; the credit of 15 is not netted against it.
    EXPECT_EQ(detalhes.T_Extorno.Text(), "-1,50");
    EXPECT_TRUE(detalhes.b_imprime.Enabled());
}

TEST_F(Detalhes, TheOrderIsOnlyLookedAtAndLeavingItDeletesNothing)
{
    // A line without price would make FechaPedido ask and delete the order on leaving. Here the
    // order is only consulted, so no question is expected.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 0 WHERE SEQUENCIAL_PEDIDO = 2 AND SEQUENCIAL_PRODUTO = 8");
    auto& detalhes = Mostra();
    user.ExpectModal<TF_DevolucaoDigitacaoPedido>([&](TF_DevolucaoDigitacaoPedido& tela) {
        EXPECT_EQ(tela.MainTable["SEQUENCIAL_PEDIDO"].Value(), 2);
        EXPECT_TRUE(tela.DBEdit4.ReadOnly());
        EXPECT_FALSE(tela.b_adiciona.Enabled());
        EXPECT_TRUE(tela.B_Sair.Enabled());
        user.Click(tela.B_Sair);
    });
    user.Click(detalhes.b_imprime);
    // Both lines and the order itself are still there after the screen was closed.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2"), 2);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2"), 1);
}

TEST_F(Detalhes, AnOrderWithoutLinesOfACustomerWithItsOwnPriceTableShowsTheTableLocked)
{
    // Gives the customer a price table of its own, whichever has the lowest key, since the test
    // needs only that there is one.
    Sql("UPDATE TALVO_FIN.CLIENTE SET SEQUENCIAL_TABELA_PRECO = (SELECT MIN(SEQUENCIAL_TABELA_PRECO) FROM "
        "TALVO_VEN.TABELA_PRECO) WHERE CODIGO_CLIENTE = 104");
    // Without lines the order would also be a candidate for deletion as empty, which a screen
    // opened for consultation must not do.
    Sql("DELETE FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2");
    auto& detalhes = Mostra();
    user.ExpectModal<TF_DevolucaoDigitacaoPedido>([&](TF_DevolucaoDigitacaoPedido& tela) {
        EXPECT_FALSE(tela.B_TabelaPreco.Enabled());
        EXPECT_EQ(tela.DBEdit5.BackColor(), Color::Locked);
        user.Click(tela.B_Sair);
    });
    user.Click(detalhes.b_imprime);
}

// With the history flag set the order can no longer be opened from here, while the title's detail
// still can, read-only.
TEST_F(Detalhes, FromTheReplacementOrderTheTitleIsShownAgainOnlyToBeLookedAt)
{
    auto& detalhes = Mostra(true);
    EXPECT_FALSE(detalhes.b_imprime.Enabled());
    user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& titulo) {
        EXPECT_EQ(titulo.MainTable["NUMERO_TITULO"].AsString(), "4931-01");
        EXPECT_TRUE(titulo.E_Valor.ReadOnly());
        EXPECT_FALSE(titulo.B_Grava.Enabled());
        EXPECT_FALSE(titulo.b_parcela.Visible());
        EXPECT_TRUE(titulo.R_Origem.ReadOnly());
        EXPECT_TRUE(titulo.B_Sair.Enabled());
        user.Screenshot(titulo);
        user.Click(titulo.B_Sair);
    });
    user.Click(detalhes.b_detalhe);
    // The value in the database is as before, so opening and closing the title wrote nothing.
    EXPECT_EQ(SelectValue("SELECT VALOR FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3"), 7480);
}

TEST_F(Detalhes, FromTheApprovalTheTitleIsShownOnlyToBeLookedAtInItsOwnCompany)
{
    // Moves the title to another company than the one in use, to show that it is still found and
    // opened.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    auto& detalhes = Mostra();
    user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& titulo) {
        EXPECT_EQ(titulo.MainTable["NUMERO_TITULO"].AsString(), "4931-01");
        EXPECT_TRUE(titulo.E_Valor.ReadOnly());
        EXPECT_FALSE(titulo.B_Grava.Enabled());
        user.Click(titulo.B_Sair);
    });
    // Ctrl+T in the instruction grid opens the title as the detail button does.
    user.Press(detalhes.GridInstrucao, Qt::Key_T, Qt::ControlModifier);
}
