// The shipping criteria of a line and the stock reserved for it.
#include "sales/orders/item/U_DigitacaoPedidoDetalheProdutoReserva.h"
#include "sales/orders/item/tests/ItemPedido.h"
#include "testing/Teclado.h"

using Criterio = TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao;
using Pallets = TF_DigitacaoPedidoDetalheReservaPallet;
using Caixas = TF_DigitacaoPedidoDetalheReservaCaixa;

TEST_F(ItemPedido, TheCriteriaOfAUnitLineMayNotExceedItsQuantity)
{
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);
    // The handler is registered before the click that opens the dialog, because the modal dialog
    // runs inside that click. Everything in the handler therefore happens before the click on
    // B_Adiciona returns.
    user.ExpectModal<Criterio>([&](Criterio& criterio) {
        EXPECT_TRUE(criterio.pnlData.Visible());
        user.Type(criterio.DBEdit4, "6");
        // The refusal is announced before the click that raises it. It leaves the dialog open,
        // which is what lets the same field be corrected to 5 and saved.
        user.Expect("Quantidade do critério(6) deve ser menor ou igual a quantidade do Pedido(5)!!\r\rObs: Aqui é "
                    "considerado a quantidade da composição do produto.");
        user.Click(criterio.B_Grava);
        user.Type(criterio.DBEdit4, "5");
        user.Click(criterio.B_Grava);
    });
    user.Click(item.B_Adiciona);

    // Exactly one record shows that the refused 6 left nothing behind. The assertion also stops
    // the test before fields are read from an empty query.
    ASSERT_EQ(item.Q_CriterioExpedicao.RecordCount(), 1);
    EXPECT_EQ(item.Q_CriterioExpedicao["CRITERIO"].AsString(), "P");
    EXPECT_EQ(item.Q_CriterioExpedicao["USUARIO_CRIACAO"].AsString(), "ADMIN");
    // The first criterion fixes the kind of the others.
    EXPECT_FALSE(item.RBDataProducao.Enabled());
    EXPECT_FALSE(item.DBGrid1["QUANTIDADE"].Visible());
}

// Saving by "Yes" on closing checks the criterion as the button does: a date window needs both dates.
TEST_F(ItemPedido, ACriterionSavedOnClosingStillNeedsItsDates)
{
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);
    user.ExpectModal<Criterio>([&](Criterio& criterio) {
        user.Type(criterio.DBEdit4, "2");
        // Quantity 2 is within the line's 5, so the emptied start date is the only thing left to
        // refuse.
        user.Type(criterio.AdrockDBDateTimeEdit1, "");
        // The two dialogs are listed in the order they appear: the question first, then the
        // refusal that answering "Yes" leads to.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
        user.Expect("Data Inicial Deve Ser Preenchida.");
        user.Close(criterio);
        EXPECT_TRUE(criterio.Visible());
        EXPECT_TRUE(criterio.AdrockDBDateTimeEdit1.Focused());

        user.Type(criterio.AdrockDBDateTimeEdit1, "10/03/2026");
        // The refused save stored nothing, so the second close asks the same question again.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
        user.Close(criterio);
    });
    user.Click(item.B_Adiciona);

    ASSERT_EQ(item.Q_CriterioExpedicao.RecordCount(), 1);
    // The typed date is read day first: 10/03/2026 is 10 March, not 3 October.
    EXPECT_EQ(item.Q_CriterioExpedicao["DATA_INICIAL"].AsDateTime(), EncodeDate(2026, 3, 10));
    EXPECT_EQ(item.Q_CriterioExpedicao["QUANTIDADE"], 2);
}

TEST_F(ItemPedido, ACampaignLineGetsItsCriteriaByItself)
{
    // The campaign is set before the order is opened, so that the form loads the line with it.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET ID_CAMPANHA_FIFO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);
    // A notice of one button, "Sim".
    user.Expect("Para a campanha FIFO o critério de Expedição será incluido automaticamente!", Answer::Yes);
    // No criterion dialog is announced for this click: on a campaign line the notice is expected
    // in its place.
    user.Click(item.B_Adiciona);
}

TEST_F(ItemPedido, PalletsAreReservedUpToWhatTheLineStillLacks)
{
    // Picanha moves by box: each of its two pallets holds four.
    Sql("BEGIN UPDATE TALVO_VEN.PRODUTO SET FORMA_MOVIMENTACAO = 'U' WHERE SEQUENCIAL_PRODUTO = 1; "
        "UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE = 6 WHERE SEQUENCIAL_ITEM_PEDIDO = 1; END;");
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);
    EXPECT_EQ(item.lblFaltamValor.Caption(), "06");

    user.ExpectModal<Pallets>([&](Pallets& dialogo) {
        EXPECT_EQ(dialogo.Q_Selecao.RecordCount(), 2);
        // Marked and unmarked by their letters, the focus staying in the search.
        const auto marcados = [&] {
            // The rows are counted anew on each call, so the same lambda serves after every key.
            return std::ranges::count_if(dialogo.Grid.Rows(),
                                         [](const GridRow& row) { return row["SELECIONADO"].AsInteger() == 1; });
        };
        user.Press(dialogo.Word_Search, Qt::Key_T, Qt::AltModifier);
        EXPECT_EQ(marcados(), 2);
        user.Press(Qt::Key_M, Qt::AltModifier);
        EXPECT_EQ(marcados(), 0);
        // Marks both pallets again after Alt+M cleared them, since saving reserves only what is
        // marked.
        user.Press(Qt::Key_T, Qt::AltModifier);
        EXPECT_TRUE(dialogo.Word_Search.Focused());
        user.Screenshot(dialogo);
        user.Expect("Deseja incluir os Pallet's selecionados na reserva?", Answer::Yes);
        user.Click(dialogo.B_Grava);
    });
    user.Click(item.btnReservaPallet);

    // The line needs 6 and the pallets hold 4 + 4. The first gives all 4, the second only the
    // remaining 2, and nothing is lacking afterwards. Sorting by pallet fixes the order of the two
    // values.
    EXPECT_EQ(SelectColumn("SELECT QUANTIDADE_RESERVADA FROM TALVO_VEN.ITEM_RESERVA_PALLET ORDER BY ID_PALLET"),
              (std::vector<Variant>{4, 2}));
    EXPECT_EQ(item.lblFaltamValor.Caption(), "0");
    EXPECT_EQ(item.lblTotalDoITemValor.Caption(), "06");
    item.PageControl1.SetActivePage(item.TabSheet2);
    user.Screenshot(item, "CriterioExpedicao");

    // Reserved pallets are offered no more, nor their boxes.
    user.ExpectModal<Caixas>([&](Caixas& dialogo) {
        // The second pallet has only 2 of its 4 reserved, yet none of its boxes is offered: a
        // partly reserved pallet is withheld whole.
        EXPECT_TRUE(dialogo.Q_Selecao.IsEmpty());
        user.Click(dialogo.B_Sair);
    });
    user.Click(item.btnReservaCaixa);
}

// The criterion and reservation buttons are reached by Tab and pressed by Space.
TEST_F(ItemPedido, TheCriteriaAndReservationsAreOpenedByTheKeyboard)
{
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);
    // The page must be showing first, as Tab passes over controls on a hidden page.
    user.OpenTab(item.TabSheet2);
    Teclado teclado(user);
    teclado.TabAte(item.B_Adiciona);
    user.ExpectModal<Criterio>([&](Criterio& criterio) { user.Close(criterio); });
    // Space names no control and goes to whichever has the focus, so it also proves that Tab
    // really arrived at the button.
    user.Press(Qt::Key_Space);
    teclado.TabAte(item.btnReservaPallet);
    user.ExpectModal<Pallets>([&](Pallets& dialogo) { user.Close(dialogo); });
    user.Press(Qt::Key_Space);
    teclado.TabAte(item.btnReservaCaixa);
    user.ExpectModal<Caixas>([&](Caixas& dialogo) { user.Close(dialogo); });
    user.Press(Qt::Key_Space);
    // These four are only reached, not pressed. The casts give the braced list the single element
    // type that the loop needs.
    for (TControl* botao :
         {static_cast<TControl*>(&item.B_Altera), static_cast<TControl*>(&item.B_Exclui),
          static_cast<TControl*>(&item.btnExcluiReservaPallet), static_cast<TControl*>(&item.btnExcluiReservaCaixa)})
        teclado.TabAte(*botao);
}

// Only a box marked neither shipped nor cancelled, in a room marked as selling, is offered.
TEST_F(ItemPedido, BoxesWithoutTheirFlagsAreNotOffered)
{
    // NULL is not taken as "no": box 1 without its cancelled flag and box 2 without its shipped
    // flag both drop out, leaving 3 to 8.
    Sql("BEGIN UPDATE TALVO_PCP.LOTE_ENTRADA SET CANCELADO = NULL WHERE ID_LOTE_ENTRADA = 1; "
        "UPDATE TALVO_PCP.LOTE_ENTRADA SET EXPEDIDO = NULL WHERE ID_LOTE_ENTRADA = 2; END;");
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);
    user.ExpectModal<Caixas>([&](Caixas& dialogo) {
        std::vector<int> caixas;
        for (TDataSet& caixa : dialogo.Q_Selecao)
            caixas.push_back(caixa["ID_LOTE_ENTRADA"].AsInteger());
        // The order in which the query returns the boxes is not under test, so the ids are sorted
        // before comparing.
        std::ranges::sort(caixas);
        EXPECT_EQ(caixas, (std::vector<int>{3, 4, 5, 6, 7, 8}));
        user.Screenshot(dialogo);
        // The room changes while the dialog is open, so the search must be run again to see it.
        // All six remaining boxes vanish, because a room with no value in this flag does not count
        // as selling.
        Sql("UPDATE TALVO_MAT.CAMARA SET NAO_DISPONIVEL_VENDA = NULL WHERE ID_CAMARA = 1");
        user.Click(dialogo.B_Pesquisa);
        EXPECT_TRUE(dialogo.Q_Selecao.IsEmpty());
        user.Click(dialogo.B_Sair);
    });
    user.Click(item.btnReservaCaixa);
}
