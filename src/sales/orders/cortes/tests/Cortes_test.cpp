/*
 * Tests cutting, discarding and reclaiming order lines, from the dialogs down to the rows in
 * ITEM_PEDIDO. Most tests prepare rows with Sql, open order 1 on the detail screen, drive a dialog
 * through user and read the result back with Item. Two call RecuperaCortes directly with a list
 * under key 19. Expected modals and messages are registered before the click that raises them,
 * since a modal does not return until it is closed.
 */
#include "sales/orders/cortes/U_DigitacaoPedidoCorteProduto.h"
#include "sales/orders/cortes/U_DigitacaoPedidoCortes.sql.h"
#include "sales/orders/cortes/U_DigitacaoPedidoListaCortesProdutos.h"
#include "sales/orders/testing/PedidoTest.h"

namespace {

using Corte = TF_DigitacaoPedidoCorteProduto;

struct Cortes : PedidoTest {
    // Set in the constructor, so the parameter is in place before the fixture's SetUp runs.
    Cortes() { Parametros("CORTE_AUTOMATICO_PEDIDO = 1"); }

    // Reads the stored row rather than the screen's query, so a check sees what was really
    // written.
    static Variant Item(int item, const QString& coluna)
    {
        return BuscaCampo("TALVO_VEN.ITEM_PEDIDO", coluna, "SEQUENCIAL_ITEM_PEDIDO", item);
    }

    /// Cuts the detail screen's current line, as the user does in the dialog.
    void Corta(const QString& quantidade, const QString& justificativa, const QString& recusa = {})
    {
        user.ExpectModal<Corte>([&](Corte& corte) {
            user.Type(corte.nedtQtdeCortar, quantidade);
            user.Type(corte.mmJustificativa, justificativa);
            // A refused cut leaves the dialog open, so it has to be closed with B_Sair. A cut that
            // succeeds closes it by itself.
            if (!recusa.isEmpty()) {
                user.Expect(recusa);
                user.Click(corte.btnCortarProduto);
                user.Click(corte.B_Sair);
            } else {
                user.Click(corte.btnCortarProduto);
            }
        });
        F_DigitacaoPedidoCorteProduto.Scoped()->ShowModal();
    }

    // Cutting and reclaiming must leave this at 0 whether they succeed or fail.
    static int ModoReplicacao() { return SelectValue("SELECT TALVO.PKG_RPL.REPLICATION_MODE FROM DUAL").AsInteger(); }
};

} // namespace

TEST_F(Cortes, ACutLeavesTheLineAndAddsUpToWhatWasOrdered)
{
    auto& detalhe = AbrePedido(1);
    ASSERT_TRUE(detalhe.Q_Item_Pedido.Locate({{"SEQUENCIAL_ITEM_PEDIDO", 1}}));

    Corta("2", "Falta de estoque");
    EXPECT_EQ(Item(1, "QUANTIDADE"), 3);
    EXPECT_EQ(Item(1, "QUANTIDADE_CORTE"), 2);
    EXPECT_EQ(Item(1, "QUANTIDADE_RESGATADA"), 0);
    EXPECT_EQ(Item(1, "EXPEDIDO"), 0);
    EXPECT_EQ(Item(1, "USUARIO_CORTE"), "ADMIN");
    EXPECT_EQ(Item(1, "JUSTIFICATIVA_CORTE"), "Falta de estoque");
    EXPECT_EQ(ModoReplicacao(), 0);

    // What may still be cut is counted from what was first ordered.
    detalhe.ReabreItens();
    // Reopening loses the row, and the dialog works on the current one. Without the reopening it
    // would still count nothing as cut, and the 4 below would pass as less than 5.
    ASSERT_TRUE(detalhe.Q_Item_Pedido.Locate({{"SEQUENCIAL_ITEM_PEDIDO", 1}}));
    Corta("4", "Mais falta",
          "Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do "
          "pedido!");
    // Exactly what is left, 5 - 2 = 3, may be cut. The line then stands at 0 with all 5 cut, and
    // EXPEDIDO turns to 1.
    Corta("3", "Mais falta");
    EXPECT_EQ(Item(1, "QUANTIDADE"), 0);
    EXPECT_EQ(Item(1, "QUANTIDADE_CORTE"), 5);
    EXPECT_EQ(Item(1, "EXPEDIDO"), 1);
}

TEST_F(Cortes, TheDialogAsksForAQuantityAndAReason)
{
    // Each call leaves just one field unfit, so each message can only come from its own check.
    AbrePedido(1);
    Corta("0", "Sem estoque", "A quantidade à cortar deve ser maior que zero!");
    Corta("1", "", "A Justificativa deve ser preenchida!");
    // Null and not 0: the line has never been cut.
    EXPECT_TRUE(Item(1, "QUANTIDADE_CORTE").IsNull());
}

TEST_F(Cortes, AFailedCutWritesNothingAndEndsReplicationMode)
{
    // The trigger fails only for the reason 'falha', so other updates of the table go through.
    Sql("CREATE OR REPLACE TRIGGER TALVO_VEN.TG_FALHA_CORTE BEFORE UPDATE ON TALVO_VEN.ITEM_PEDIDO FOR EACH ROW "
        "BEGIN IF :NEW.JUSTIFICATIVA_CORTE = 'falha' THEN RAISE_APPLICATION_ERROR(-20001, 'Corte recusado'); END IF; "
        "END;");
    AbrePedido(1);
    // Written out instead of using Corta, because the failure comes from the database as an error
    // and not as one of the dialog's refusals.
    user.ExpectModal<Corte>([&](Corte& corte) {
        user.Type(corte.nedtQtdeCortar, "2");
        user.Type(corte.mmJustificativa, "falha");
        user.ExpectError("Corte recusado");
        user.Click(corte.btnCortarProduto);
        user.Click(corte.B_Sair);
    });
    F_DigitacaoPedidoCorteProduto.Scoped()->ShowModal();

    // Still the 5 first ordered, so the failed cut took nothing off the line.
    EXPECT_EQ(Item(1, "QUANTIDADE"), 5);
    EXPECT_EQ(ModoReplicacao(), 0);
}

TEST_F(Cortes, ALineBeingShippedCannotBeCut)
{
    Sql("INSERT INTO TALVO_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 1)");
    auto& detalhe = AbrePedido(1);
    EXPECT_TRUE(detalhe.PermiteCortarItem(2));
    user.Expect("ATENÇÃO: O produto 1001 - ");
    user.Click(detalhe.btnCortarProdutoPedido);
    EXPECT_TRUE(Item(1, "QUANTIDADE_CORTE").IsNull());
}

TEST_F(Cortes, DiscardedCutsLeaveThePendingList)
{
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE_CORTE = 2, QUANTIDADE = 3, DATA_CORTE = SYSDATE "
        "WHERE SEQUENCIAL_ITEM_PEDIDO IN (1, 3)");
    AbrePedido(1);
    auto lista = F_DigitacaoPedidoListaCortesProdutos.Scoped();
    lista->Show();
    EXPECT_EQ(ValoresDe(lista->Q_Pendentes, "SEQUENCIAL_ITEM_PEDIDO"), (std::vector<Variant>{1, 3}));
    user.Pick(lista->rdgTipoFiltro, "Meu Pedido");
    EXPECT_EQ(ValoresDe(lista->Q_Pendentes, "SEQUENCIAL_ITEM_PEDIDO"), (std::vector<Variant>{1}));
    user.Pick(lista->rdgTipoFiltro, "Todos");

    // Reopening the list for the filter leaves no marks, so there is nothing to discard yet.
    user.Expect("Não há itens selecionados para realizar o descarte!");
    user.Click(lista->btnDescartar);

    // The marks by their letters, from the grid.
    user.Focus(lista->cxGridPendentes);
    const auto marcas = [&] { return ValoresDe(lista->Q_Pendentes, "FLAG"); };
    user.Press(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(marcas(), (std::vector<Variant>{1, 1}));
    user.Press(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(marcas(), (std::vector<Variant>{0, 0}));
    user.Press(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(marcas(), (std::vector<Variant>{1, 1}));
    user.Press(Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(lista->cxGridPendentes.Focused());
    user.ClickCell(lista->cxGridPendentes, {"SEQUENCIAL_ITEM_PEDIDO", 3}, "FLAG");
    user.Screenshot(*lista);
    user.Expect("Os itens selecionados serão descartados", Answer::Yes);
    user.Click(lista->btnDescartar);

    EXPECT_EQ(ValoresDe(lista->Q_Pendentes, "SEQUENCIAL_ITEM_PEDIDO"), (std::vector<Variant>{1}));
    EXPECT_EQ(lista->Q_Descartados.RecordCount(), 1);
    EXPECT_EQ(Item(3, "USUARIO_DESCARTE"), "ADMIN");
}

// Runs the statement without the dialog, so neither stock nor credit is looked at. Only the list
// under 19 and the target order decide what is moved.
TEST_F(Cortes, AReclaimedCutGoesWholeIntoOneLineAndIsNoLongerPending)
{
    // Order 1 has product 1 on line 1; a second line of it must not take the cut again.
    Sql("INSERT INTO TALVO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
        "TIPO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO) VALUES (20, 1, 1, 'U', 1, 62.9)");
    // Line 3 of order 2 was cut by weight: 30 kg at 12 kg a box is 3 boxes.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE_CORTE = 2, QUANTIDADE = 3 WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'P', PESO_MEDIO_ESTOQUE = 12, QUANTIDADE_CORTE = 30 "
        "WHERE SEQUENCIAL_ITEM_PEDIDO = 3");
    // The dialog puts the chosen cuts that have stock under key 19; its credit checks belong to the detail screen.
    DefineClausulaIn(19, {1, 3});
    ExecSQL(U_DigitacaoPedidoCortes_sql::RecuperaCortes, {{"SEQUENCIAL_PEDIDO", 1}});

    EXPECT_EQ(Item(1, "QUANTIDADE"), 5);
    EXPECT_EQ(Item(1, "QUANTIDADE_RESGATADA"), 2);
    EXPECT_EQ(Item(20, "QUANTIDADE"), 1);
    // Product 2 is new to order 1; the cut by weight goes in whole, in its own unit.
    EXPECT_EQ(SelectValue("SELECT QUANTIDADE FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1 AND "
                          "SEQUENCIAL_PRODUTO = 2"),
              30);
    // The reclaimed quantity is recorded on the line that was cut, here in order 2, although the
    // goods went to order 1.
    EXPECT_EQ(Item(3, "QUANTIDADE_RESGATADA"), 30);
    EXPECT_EQ(ModoReplicacao(), 0);
}

TEST_F(Cortes, AFailedReclaimWritesNothingAndEndsReplicationMode)
{
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE_CORTE = 2, QUANTIDADE = 3 WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
    // Fails as soon as a line is given a reclaimed quantity, which the cut prepared above does not
    // do.
    Sql("CREATE OR REPLACE TRIGGER TALVO_VEN.TG_FALHA_RESGATE BEFORE UPDATE ON TALVO_VEN.ITEM_PEDIDO FOR EACH ROW "
        "BEGIN IF :NEW.QUANTIDADE_RESGATADA > 0 THEN RAISE_APPLICATION_ERROR(-20001, 'Resgate recusado'); END IF; "
        "END;");
    DefineClausulaIn(19, {1});
    // Called outside a screen, so the database error arrives as an exception and not as a message
    // to the user.
    EXPECT_THROW(ExecSQL(U_DigitacaoPedidoCortes_sql::RecuperaCortes, {{"SEQUENCIAL_PEDIDO", 1}}), Exception);
    EXPECT_EQ(Item(1, "QUANTIDADE"), 3);
    EXPECT_EQ(ModoReplicacao(), 0);
}

TEST_F(Cortes, AReclaimThatTheCustomersCreditCoversRestoresTheLine)
{
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE_CORTE = 2, QUANTIDADE = 3 WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
    // Gives product 1 stock. Without stock the dialog would leave the cut out of the list under
    // 19, and the line would stay at 3.
    Sql("INSERT INTO TALVO_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (901, 1, 20)");
    AbrePedido(1);
    // The handler ends with the click on btnRecuperar, because a successful reclaim closes the
    // dialog.
    user.ExpectModal<TF_DigitacaoPedidoListaCortesProdutos>([&](TF_DigitacaoPedidoListaCortesProdutos& lista) {
        user.Click(lista.btnSelecionarTodos);
        user.Click(lista.btnRecuperar);
    });
    user.Click(F_DigitacaoPedidoDetalhe->btnListaCortesProdutos);
    EXPECT_EQ(Item(1, "QUANTIDADE"), 5);
    EXPECT_EQ(Item(1, "QUANTIDADE_RESGATADA"), 2);

    // Nothing is left to reclaim.
    user.ExpectModal<TF_DigitacaoPedidoListaCortesProdutos>([&](TF_DigitacaoPedidoListaCortesProdutos& lista) {
        // The reclaimed cut has left the pending query, and an empty list disables the button.
        EXPECT_FALSE(lista.btnRecuperar.Enabled());
        user.Click(lista.B_Sair);
    });
    user.Click(F_DigitacaoPedidoDetalhe->btnListaCortesProdutos);
}

TEST_F(Cortes, AReclaimBeyondTheCustomersCreditIsRefused)
{
    // The average weight gives the cut its value: 2 boxes of 20 kg are 40 kg, which at 62.9 a
    // kilogram come to 2516.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE_CORTE = 2, QUANTIDADE = 3, PESO_MEDIO_ESTOQUE = 20 "
        "WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
    Sql("INSERT INTO TALVO_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (901, 1, 20)");
    // Of 104's 26.000 of credit its title and its open orders take 25.415; the cut is worth 2.516.
    Sql("UPDATE TALVO_FIN.CLIENTE SET LIMITE_CREDITO = 26000 WHERE CODIGO_CLIENTE = 104");
    // Opened after the limit is changed. 25415 and 2516 make 27931, which is 1931 over the limit,
    // though the 25415 alone would fit.
    AbrePedido(1);
    user.ExpectModal<TF_DigitacaoPedidoListaCortesProdutos>([&](TF_DigitacaoPedidoListaCortesProdutos& lista) {
        user.Click(lista.btnSelecionarTodos);
        user.Expect("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
        user.Click(lista.btnRecuperar);
        // The refusal comes before RecuperaCortes, so the cut is still pending and the dialog
        // still open.
        EXPECT_EQ(lista.Q_Pendentes.RecordCount(), 1);
        user.Click(lista.B_Sair);
    });
    user.Click(F_DigitacaoPedidoDetalhe->btnListaCortesProdutos);
    EXPECT_EQ(Item(1, "QUANTIDADE"), 3);
}
