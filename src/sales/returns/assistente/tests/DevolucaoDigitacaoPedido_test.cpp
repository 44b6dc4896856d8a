/*
 * Drives the replacement order's screen as a user would and checks both what it shows and what it
 * leaves in the database. The Refaturamento fixture opens a return, feeds it fixed queries and
 * goes to the wizard page whose b_Pedido opens the screen. The screen is modal, so a test first
 * registers the steps to take on it and then clicks b_Pedido; checks after that click see the
 * state once the screen has closed. Expected questions are likewise registered before the action
 * that raises them. RegiaoDoUsuario stands apart: it logs in as another user and opens the screen
 * directly.
 */
#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente.h"
#include "sales/returns/assistente/manual/U_DevolucaoExportacaoProdutosManual.h"
#include "sales/returns/assistente/pedido/U_DevolucaoDigitacaoPedido.h"
#include "sales/returns/assistente/tests/Passos.h"

#include "testing/Columns.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

namespace {

using Tela = TF_DevolucaoDigitacaoPedido;

// A re-billing of products 2 (in boxes) and 8 of order 2, on the truck ABC1D23.
struct Refaturamento : ScreenTest {
    // Opened by the member initialiser, before the constructor's body, which sets its queries.
    TF_DevolucaoMercadoria& devolucao = Open(F_DevolucaoMercadoria);
    TF_DevolucaoMercadoriaAssistente* assistente = nullptr;

    Refaturamento()
    {
        // Makes the return a re-billing, which is why the copied lines carry the returned table
        // price of 30.
        devolucao.AdrockRadioGroup1.SetItemIndex(1);
        // A fixed row replaces the return's own query. Its plate, seal and carrier are the values
        // the first test finds again on the load list.
        devolucao.Q_Devolucao.SetSQL("SELECT 2 SEQUENCIAL_PEDIDO, 77 SEQUENCIAL_NOTA_SAIDA, 0 PEDIDO_AGRUPADO, "
                                     "1 CODIGO_EMPRESA, 104 CODIGO_CLIENTE, 'ABC1D23' PLACA_VEICULO, "
                                     "'L-9' NUMERO_LACRE, 301 SEQUENCIAL_TRANSPORTADORA FROM DUAL");
        devolucao.Q_Devolucao.Open();
        // The order sold the 40 that come back of each product.
        Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE = 40 WHERE SEQUENCIAL_PEDIDO = 2");
        // Each product comes back as 40 in 2 boxes, so a line in unit "U" must get quantity 2. The
        // DECODE has no default and gives null for product 8, which therefore has no billing unit
        // and is copied at price 0.
        devolucao.Q_WorkItemPedido.SetSQL(
            "SELECT I.SEQUENCIAL_PRODUTO, I.TIPO_UNIDADE_MEDIDA, 40 QUANTIDADE, 2 QUANTIDADE_CAIXAS, 0 DESCONTO, "
            "I.VALOR_UNITARIO, 30 VALOR_UNITARIO_TABELA, DECODE(I.SEQUENCIAL_PRODUTO, 2, 'CX') "
            "UNIDADE_MEDIDA_FATURAMENTO, 2 QUANTIDADE_FATURAMENTO, I.VALOR_UNITARIO VALOR_UNITARIO_FATURAMENTO "
            "FROM TALVO_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = 2 ORDER BY I.SEQUENCIAL_PRODUTO");
        devolucao.Q_WorkItemPedido.Open();
        // Opened after both queries of the return, which the wizard and the order's screen read.
        assistente = &Open(F_DevolucaoMercadoriaAssistente);
        AtualizaPedidoDevolvido(user, *assistente, "1");
        user.Click(assistente->SpeedButton2);
    }

    void Cabecalho(Tela& tela) { CabecalhoSubstituto(user, tela); }

    /// Opens a new replacement order with its header typed and the returned products added, runs the steps on it,
    /// and gives its key.
    Variant NovoPedido(const std::function<void(Tela&)>& passos)
    {
        // The key is taken while the screen is open, so it can be returned even when the steps
        // delete the order or give it up.
        Variant pedido;
        user.ExpectModal<Tela>([&](Tela& tela) {
            pedido = tela.MainTable["SEQUENCIAL_PEDIDO"].Value();
            Cabecalho(tela);
            user.Click(tela.b_adiciona);
            // The steps have to end by closing the screen, or the click on b_Pedido below would
            // not return.
            passos(tela);
        });
        user.Click(assistente->b_Pedido);
        return pedido;
    }

    /// Leaves the order without saving what was typed.
    void Abandona(Tela& tela)
    {
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(tela.B_Sair);
    }

    // One text for each line, in product order: product, quantity, stored unit, price and table
    // price. In Oracle a null joins as empty text, so a line without table price ends in a bar.
    QStringList Linhas(const Variant& pedido)
    {
        return SqlRows("SELECT SEQUENCIAL_PRODUTO || '|' || QUANTIDADE || '|' || TIPO_UNIDADE_MEDIDA || '|' || "
                       "VALOR_UNITARIO || '|' || VALOR_UNITARIO_TABELA FROM TALVO_VEN.ITEM_PEDIDO "
                       "WHERE SEQUENCIAL_PEDIDO = :P ORDER BY SEQUENCIAL_PRODUTO",
                       {{"P", pedido}});
    }
};

} // namespace

// Follows a re-billing from the copied lines through a typed price to the saved order, its link to
// the return and its load list.
TEST_F(Refaturamento, ANewOrderOfTheReturnedProductsStandsOnANewLoadList)
{
    EXPECT_EQ(assistente->Pagina(), &assistente->Pagina4);
    Variant pedido;
    user.ExpectModal<Tela>([&](Tela& tela) {
        pedido = tela.MainTable["SEQUENCIAL_PEDIDO"].Value();
        Cabecalho(tela);
        user.Click(tela.b_adiciona);
        user.Screenshot(tela);
        EXPECT_FALSE(tela.b_adiciona.Enabled());
        // Product 2 was billed in boxes and keeps its price; product 8 had no billing unit.
        EXPECT_EQ(Linhas(pedido), (QStringList{"2|2|U|38,5|30", "8|2|U|0|30"}));

        // A title orders the lines by its column, and a second click turns the order round.
        user.ClickTitle(tela.DBGrid1, "CODIGO_PRODUTO");
        // The lines are compared by their shown texts in row order, so the sorting itself is
        // checked.
        EXPECT_EQ(ColumnTexts(tela.DBGrid1, "CODIGO_PRODUTO"), (QStringList{"1002", "4001"}));
        user.ClickTitle(tela.DBGrid1, "CODIGO_PRODUTO");
        EXPECT_EQ(ColumnTexts(tela.DBGrid1, "CODIGO_PRODUTO"), (QStringList{"4001", "1002"}));

        // Product 8 was copied at price 0 and needs a price before the order can be left without
        // the question.
        user.TypeInCell(tela.DBGrid1, {"CODIGO_PRODUTO", "4001"}, "VALOR_UNITARIO", "80");
        user.Click(tela.B_Grava);
    });
    user.Click(assistente->b_Pedido);

    EXPECT_EQ(assistente->pedido, pedido.AsFloat());
    // The table price is still 30 although the line went through the price check, because a
    // re-billing puts the returned one back.
    EXPECT_EQ(Linhas(pedido), (QStringList{"2|2|U|38,5|30", "8|2|U|80|30"}));
    EXPECT_EQ(SqlRows("SELECT ID_DEVOLUCAO_PEDIDO || '|' || SEQUENCIAL_PEDIDO FROM "
                      "TALVO_VEN.DEVOLUCAO_PEDIDO_REFATURADO"),
              QStringList{devolucao.ID_DEVOLUCAO_PEDIDO.AsString() + "|" + pedido.AsString()});
    // Plate, seal and carrier come from the return's fixed row, and the order has joined the list
    // through its SEQUENCIAL_ROMANEIO.
    EXPECT_EQ(SqlRows("SELECT R.PLACA_VEICULO || '|' || R.NUMERO_LACRE || '|' || R.SEQUENCIAL_TRANSPORTADORA || '|' "
                      "|| R.LIBERADO || '|' || R.USUARIO_VISTO || '|' || P.ORDEM_CARREGAMENTO "
                      "FROM TALVO_VEN.ROMANEIO R, TALVO_VEN.PEDIDO P "
                      "WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND P.SEQUENCIAL_PEDIDO = :P",
                      {{"P", pedido}}),
              QStringList{"ABC1D23|L-9|301|1|ADMIN|0"});
    // With the order made, the wizard lets the user go on.
    EXPECT_TRUE(assistente->SpeedButton15.Enabled());
}

// A billing unit of blanks is no billing unit: the product is copied unpriced, as one without.
// Leaving asks about the line without price, also when it is the line being edited, rather than checking its price.
TEST_F(Refaturamento, AReturnedProductWhoseBillingUnitIsBlanksIsCopiedWithoutPrice)
{
    // Each case bills one product in boxes and gives the other a unit of three blanks, so the line
    // without price changes sides.
    const struct {
        int faturado;
        QStringList linhas;
    } casos[] = {
        {2, {"2|2|U|38,5|30", "8|2|U|0|30"}},
        {8, {"2|2|U|0|30", "8|2|U|38,5|30"}},
    };
    for (const auto& caso : casos) {
        devolucao.Q_WorkItemPedido.Close();
        // Both products get the same price of 38.5, so the 0 on one of the lines can come only
        // from its blank unit.
        devolucao.Q_WorkItemPedido.SetSQL(
            "SELECT I.SEQUENCIAL_PRODUTO, I.TIPO_UNIDADE_MEDIDA, 40 QUANTIDADE, 2 QUANTIDADE_CAIXAS, 0 DESCONTO, "
            "38.5 VALOR_UNITARIO, 30 VALOR_UNITARIO_TABELA, DECODE(I.SEQUENCIAL_PRODUTO, " +
            QString::number(caso.faturado) +
            ", 'CX', '   ') UNIDADE_MEDIDA_FATURAMENTO, 2 QUANTIDADE_FATURAMENTO, I.VALOR_UNITARIO "
            "VALOR_UNITARIO_FATURAMENTO FROM TALVO_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = 2 ORDER BY "
            "I.SEQUENCIAL_PRODUTO");
        devolucao.Q_WorkItemPedido.Open();
        user.ExpectModal<Tela>([&](Tela& tela) {
            const Variant pedido = tela.MainTable["SEQUENCIAL_PEDIDO"].Value();
            Cabecalho(tela);
            user.Click(tela.b_adiciona);
            EXPECT_EQ(Linhas(pedido), caso.linhas);
            // Price 0 was not typed, so the line is left unmodified and FechaPedido cancels the
            // edit rather than posting it. The first thing the user meets is this question. Yes
            // deletes the order, and the next round starts without one.
            user.Expect("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
                        "Deseja continuar?",
                        Answer::Yes);
            user.Click(tela.B_Sair);
        });
        user.Click(assistente->b_Pedido);
    }
}

// The page is walked by the keyboard: an order left unsaved can be made again, a saved one cannot be made twice.
TEST_F(Refaturamento, AReturnMakesOneReplacementOrderAndTheKeyboardGoesOn)
{
    EXPECT_TRUE(assistente->b_Pedido.Focused());
    // First round: the header is typed and given up, so no order is made and the button has to
    // stay usable.
    user.ExpectModal<Tela>([&](Tela& tela) {
        Cabecalho(tela);
        Abandona(tela);
    });
    // Space presses the button that has the focus, so this also proves where the focus was.
    user.Press(Qt::Key_Space);
    EXPECT_TRUE(assistente->b_Pedido.Enabled());
    EXPECT_TRUE(assistente->b_Pedido.Focused());

    Variant pedido;
    user.ExpectModal<Tela>([&](Tela& tela) {
        pedido = tela.MainTable["SEQUENCIAL_PEDIDO"].Value();
        Cabecalho(tela);
        user.Click(tela.b_adiciona);
        user.TypeInCell(tela.DBGrid1, {"CODIGO_PRODUTO", "4001"}, "VALOR_UNITARIO", "80");
        user.Click(tela.B_Grava);
    });
    user.Press(Qt::Key_Space);
    // The saved order closes the way to a second one.
    EXPECT_FALSE(assistente->b_Pedido.Enabled());
    EXPECT_TRUE(assistente->SpeedButton15.Focused()) << "the way on is Avançar";

    // Back from the shipped products, the order is still made.
    user.Press(Qt::Key_Space);
    EXPECT_EQ(assistente->Pagina(), &assistente->Pagina8);
    // Goes back a page with the keyboard alone, to see whether entering the page again offers the
    // order a second time.
    Teclado(user).TabAte(assistente->SpeedButton24);
    user.Press(Qt::Key_Space);
    EXPECT_FALSE(assistente->b_Pedido.Enabled());
    EXPECT_TRUE(assistente->SpeedButton15.Focused()) << "the page is entered again at its way on";
    // One link to the return in all, and the wizard still holds the key of the order that was
    // saved.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_PEDIDO_REFATURADO"), 1);
    EXPECT_EQ(assistente->pedido, pedido.AsFloat());
}

// The tick box governs the date: ticking opens the field and moves the focus to it, unticking
// clears the value and locks the field again.
TEST_F(Refaturamento, TheDeliveryDateIsTypedOnlyWhileItsBoxIsTicked)
{
    user.ExpectModal<Tela>([&](Tela& tela) {
        EXPECT_EQ(tela.DBText14.Text(),
                  SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString())
            << "the return's company is named";
        // Locked from the start, as a new order has no delivery date.
        EXPECT_TRUE(tela.AdrockDBDateTimeEdit1.ReadOnly());
        user.Check(tela.CheckBox1);
        EXPECT_TRUE(tela.AdrockDBDateTimeEdit1.Focused());
        user.Type(tela.AdrockDBDateTimeEdit1, "15/01/2027");
        user.Check(tela.CheckBox1, false);
        // The date typed just before is gone from the record, not only from the display.
        EXPECT_TRUE(tela.MainTable["DATA_ENTREGA"].IsNull());
        EXPECT_TRUE(tela.AdrockDBDateTimeEdit1.ReadOnly());
        EXPECT_TRUE(tela.DBEdit1.Focused()) << "a new order goes on with its agent";

        // The date was typed and cleared again: nothing is left to ask about.
        user.Click(tela.B_Sair);
    });
    user.Click(assistente->b_Pedido);
}

TEST_F(Refaturamento, TheAgentTypedAfterTheRegionStaysAndEscInTheCustomerGoesBackToIt)
{
    user.ExpectModal<Tela>([&](Tela& tela) {
        // Region 2 and agent 202 are typed in the order of the screen, to see that the region's
        // handling does not undo the agent typed later.
        user.TypeAndLeave(tela.DBEdit7, "2");
        EXPECT_TRUE(tela.CheckBox1.Focused()) << "the delivery date's box stands between the region and the agent";
        user.Press(Qt::Key_Tab);
        EXPECT_TRUE(tela.DBEdit1.Focused());
        user.TypeAndLeave(tela.DBEdit1, "202");
        EXPECT_EQ(tela.MainTable["CODIGO_ENTIDADE_REPRESENTANTE"].AsInteger(), 202);
        EXPECT_TRUE(tela.DBEdit4.Focused());
        user.Press(tela.DBEdit4, Qt::Key_Escape);
        EXPECT_TRUE(tela.DBEdit1.Focused()) << "Esc in the customer takes the user back to the agent";
        // Esc in the customer field only moves the focus; it does not close the screen.
        EXPECT_TRUE(tela.Visible());
        Abandona(tela);
    });
    user.Click(assistente->b_Pedido);
}

// The sample's companies organise orders by region: the customer look-up offers the customers of the order's agent
// in the order's region, and so none while no agent is typed.
TEST_F(Refaturamento, ByRegionTheCustomerLookupOffersOnlyTheAgentsCustomers)
{
    user.ExpectModal<Tela>([&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit7, "1");
        // The case makes sense only without an agent, so the test stops here if one was filled in.
        ASSERT_TRUE(tela.MainTable["CODIGO_REPRESENTANTE"].IsNull());
        // An empty list is expected and nothing is picked from it.
        ExpectLookupAmong({}, Variant());
        user.Click(tela.b_Cliente);

        // Leaves agent 201 with customer 104 alone, so the look-up must offer exactly that one.
        Sql("DELETE FROM TALVO_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 201 AND CODIGO_CLIENTE <> 104");
        // The look-up left the focus on the customer, which the order took from the returned one.
        user.Expect("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", Answer::Yes);
        user.TypeAndLeave(tela.DBEdit1, "201");
        ExpectLookupAmong({104}, 104);
        // Picking the customer raises the question about an order on the same date again, so it
        // has to be expected once more.
        user.Expect("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", Answer::Yes);
        user.Click(tela.b_Cliente);
        EXPECT_EQ(tela.MainTable["CODIGO_ENTIDADE_CLIENTE"].AsInteger(), 104);
        Abandona(tela);
    });
    user.Click(assistente->b_Pedido);
}

// Agent 201 may use every category, 1 by default; customer 104 is given 3 and 1.
TEST_F(Refaturamento, TheCategoryLookupListsTheAgentsOrTheCustomersOrBothInTheFiltersOrder)
{
    // Categories 1 and 3 are also the agent's, so a list that joins both sources shows them twice.
    Sql("INSERT INTO TALVO_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE) "
        "SELECT 3, 104 FROM DUAL UNION ALL SELECT 1, 104 FROM DUAL");
    // Filter 0 lists the agent's five and filter 1 the customer's two. Filters 2 and 3 list the
    // same seven entries in different orders, with 1 and 3 repeated. The order is part of what is
    // checked.
    const struct {
        int filtro;
        std::vector<Variant> oferecidas;
    } casos[] = {
        {0, {1, 9, 4, 3, 2}},
        {1, {1, 3}},
        {2, {1, 9, 4, 3, 2, 1, 3}},
        {3, {3, 1, 9, 4, 3, 2, 1}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.filtro);
        // Set before the screen is opened, so that each round starts with its own filter.
        Sql("UPDATE TALVO_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = :F WHERE CODIGO_EMPRESA = 1",
            {{"F", caso.filtro}});
        user.ExpectModal<Tela>([&](Tela& tela) {
            user.TypeAndLeave(tela.DBEdit1, "201");
            user.Expect("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", Answer::Yes);
            user.TypeAndLeave(tela.DBEdit4, "104");
            // Category 3 is picked because it is in all four lists.
            ExpectLookupAmong(caso.oferecidas, 3);
            user.Click(tela.B_Categoria);
            EXPECT_EQ(tela.MainTable["DESCRICAO_CATEGORIA"].AsString(), "Troca de Mercadoria");
            // Giving the order up leaves b_Pedido enabled for the next round.
            Abandona(tela);
        });
        user.Click(assistente->b_Pedido);
    }
}

// Category 9 does not say to which companies it is open, 3 names company 1 under a setting that is neither "all"
// nor "listed", and 4 lists company 1: only 4 joins those open to all.
TEST_F(Refaturamento, TheCategoryLookupOffersOnlyCategoriesOpenToAllOrListingTheCompany)
{
    // Null, 2 and 1 are the three settings under test. Categories 3 and 4 both get a row for
    // company 1 below, so only their setting tells them apart.
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = NULL WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 9");
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = 2 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 3");
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 4");
    Sql("INSERT INTO TALVO_VEN.CATEGORIA_PEDIDO_EMPRESA (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_EMPRESA) "
        "SELECT 3, 1 FROM DUAL UNION ALL SELECT 4, 1 FROM DUAL");
    // Filter 0 lists the agent's categories alone: of 1, 9, 4, 3 and 2 the settings above take out
    // 9 and 3, which leaves 1, 4 and 2.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 0 WHERE CODIGO_EMPRESA = 1");
    user.ExpectModal<Tela>([&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit1, "201");
        user.Expect("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", Answer::Yes);
        user.TypeAndLeave(tela.DBEdit4, "104");
        ExpectLookupAmong({1, 4, 2}, 4);
        user.Click(tela.B_Categoria);
        EXPECT_EQ(tela.MainTable["SEQUENCIAL_CATEGORIA_PEDIDO"].AsInteger(), 4);
        Abandona(tela);
    });
    user.Click(assistente->b_Pedido);
}

// A category that does not say to which companies it is open is open to none: the save refuses it as the look-up
// does not offer it.
TEST_F(Refaturamento, TheSaveRefusesACategoryThatDoesNotSayToWhichCompaniesItIsOpen)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 0 WHERE CODIGO_EMPRESA = 1");
    NovoPedido([&](Tela& tela) {
        // The price is typed first, so that the category is the one thing left for the save to
        // refuse.
        user.TypeInCell(tela.DBGrid1, {"CODIGO_PRODUTO", "4001"}, "VALOR_UNITARIO", "80");
        // Changed only after the header was accepted with this category, so the refusal has to
        // come from the check made on saving.
        Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = NULL WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1");
        user.Expect("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!");
        user.Click(tela.B_Grava);
        // A refused save must not mark the order as effective, since FechaPedido makes a load list
        // for those that are.
        EXPECT_FALSE(tela.efetivado);
        // Every line has a price, so leaving asks nothing.
        user.Click(tela.B_Sair);
    });
}

TEST_F(Refaturamento, AbandoningANewOrderLeavesTheReturnedOrderAsItWas)
{
    // The returned order has a line without price: it is not the replacement order's to delete.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 0 WHERE SEQUENCIAL_PEDIDO = 2 AND SEQUENCIAL_PRODUTO = 8");
    // Taken after the price was set to 0, so the comparison at the end is with the order as it
    // stood when the screen opened.
    const QStringList devolvido = Linhas(2);
    user.ExpectModal<Tela>([&](Tela& tela) {
        Cabecalho(tela);
        Abandona(tela);
    });
    user.Click(assistente->b_Pedido);

    // Neither the lines nor the header of order 2 were touched, though its line at price 0 would
    // have qualified it for deletion.
    EXPECT_EQ(Linhas(2), devolvido);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2"), 1);
}

// The button beside the products is reached by Tab: Space leaves the chosen product out of the replacement order.
TEST_F(Refaturamento, AProductIsLeftOutByTheKeyboard)
{
    // Picks the row with the pointer, then reaches the delete button by Tab and presses it with
    // Space.
    user.ExpectModal<Tela>([&](Tela& tela) {
        Cabecalho(tela);
        user.Click(tela.b_adiciona);
        user.PickRow(tela.DBGrid1, {"CODIGO_PRODUTO", "4001"});
        Teclado(user).TabAte(tela.SpeedButton4);
        user.Press(Qt::Key_Space);
        EXPECT_EQ(ColumnTexts(tela.DBGrid1, "CODIGO_PRODUTO"), QStringList{"1002"});
        // The line that stays was copied with its price of 38.5, so the screen closes without a
        // question.
        user.Click(tela.B_Sair);
    });
    user.Click(assistente->b_Pedido);
}

// Covers the keys of the unit column, the total before and after the change of unit, and the code
// that is stored.
TEST_F(Refaturamento, TheUnitTakesItsLettersAloneAndTheTotalFollowsTheQuantityAndPriceLeft)
{
    const Variant pedido = NovoPedido([&](Tela& tela) {
        const RowOf hamburguer{"CODIGO_PRODUTO", "4001"};

        // Two boxes of 3,24 kg at 80,00 the kilo, until the unit becomes the kilo itself.
        user.TypeInCell(tela.DBGrid1, hamburguer, "VALOR_UNITARIO", "80");
        user.ClickCell(tela.DBGrid1, hamburguer, "TIPO_UNIDADE_MEDIDA");
        EXPECT_EQ(CellOf(tela.DBGrid1, hamburguer, "VALOR_TOTAL").text, "518,40");
        // The unit starts as "UN", so the first three entries each change it. In the last one
        // neither x nor 9 stands for a unit, and "KG" stays.
        for (const auto& [letras, unidade] : {std::pair{"p", "KG"}, {"n", "UN"}, {"G", "KG"}, {"x9", "KG"}}) {
            user.Type(letras);
            EXPECT_EQ(CellOf(tela.DBGrid1, hamburguer, "TIPO_UNIDADE_MEDIDA").text, unidade) << letras;
        }
        // Entering the quantity and leaving it again makes the grid recalculate: 2 at 80,00 with
        // factor 1 gives 160,00. The change of unit alone does not.
        user.ClickCell(tela.DBGrid1, hamburguer, "QUANTIDADE");
        user.ClickCell(tela.DBGrid1, hamburguer, "VALOR_TOTAL");
        EXPECT_EQ(CellOf(tela.DBGrid1, hamburguer, "VALOR_TOTAL").text, "160,00");
        user.Click(tela.B_Grava);
    });

    // "KG" on the screen is stored as "P", and product 2, which was not touched, keeps "U".
    EXPECT_EQ(Linhas(pedido), (QStringList{"2|2|U|38,5|30", "8|2|P|80|30"}));
}

// A price of 1 is refused with the limit shown to two decimals, and the line can then be corrected
// to a price that is accepted.
TEST_F(Refaturamento, APriceBelowTheTablesIsRefusedNamingThePriceInCents)
{
    const Variant pedido = NovoPedido([&](Tela& tela) {
        const RowOf hamburguer{"CODIGO_PRODUTO", "4001"};
        user.Expect("Valor unitário não pode ser menor que 74,10 !");
        user.TypeInCell(tela.DBGrid1, hamburguer, "VALOR_UNITARIO", "1");
        // Going to another row makes the grid post the line being edited, which is when the price
        // is checked.
        user.PickRow(tela.DBGrid1, {"CODIGO_PRODUTO", "1002"});
        user.TypeInCell(tela.DBGrid1, hamburguer, "VALOR_UNITARIO", "80");
        user.Click(tela.B_Grava);
    });
    // The refused price of 1 left no trace in the database.
    EXPECT_EQ(Linhas(pedido), (QStringList{"2|2|U|38,5|30", "8|2|U|80|30"}));
}

TEST_F(Refaturamento, TheCustomersCreditCountsWhatTitlesAndChequesOweAndTheOtherPendingOrders)
{
    // Of customer 104 only order 1 (9.266,00) stays to be invoiced; one title owes 750,00 of its 1.000,00, one
    // cheque of 400,00 is still open and one of 300,00 was settled yesterday; in company 2 there is one more order.
    Sql("UPDATE TALVO_FIN.CLIENTE SET LIMITE_CREDITO = 50000, LIMITE_PEDIDO = 12000 WHERE CODIGO_CLIENTE = 104");
    // Takes the customer's other orders out of those still to be invoiced.
    Sql("UPDATE TALVO_VEN.PEDIDO SET SITUACAO = 'F' WHERE CODIGO_CLIENTE = 104 AND SEQUENCIAL_PEDIDO <> 1");
    // Settles the titles the customer already had, so only the one inserted below is owed.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_BAIXA = TRUNC(SYSDATE) WHERE CODIGO_CLIENTE = 104");
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, VALOR, VALOR_RECEBIDO, DATA_VENCIMENTO) VALUES (90, '9090-01', 1, 104, 1000, 250, SYSDATE)");
    Sql("INSERT INTO TALVO_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_CHEQUE, VALOR, "
        "DATA_BAIXA) SELECT 91, 1, 104, 5501, 400, NULL FROM DUAL UNION ALL "
        "SELECT 92, 1, 104, 5502, 300, TRUNC(SYSDATE) - 1 FROM DUAL");
    user.ExpectModal<Tela>([&](Tela& tela) {
        Cabecalho(tela);
        EXPECT_EQ(tela.T_Situacao.Text(), "Normal");
        EXPECT_EQ(tela.T_LimiteCredito.Text(), "50.000,00");
        EXPECT_EQ(tela.T_LimitePedido.Text(), "12.000,00");
        // 1.000 less the 250 received leaves 750, and the open cheque adds 400: 1.150,00 in all.
        // The cheque already settled does not count.
        EXPECT_EQ(tela.T_Debito.Text(), "1.150,00");
        // 50.000 less the debt of 1.150 and the pending order of 9.266 leaves 39.584,00.
        EXPECT_EQ(tela.T_Saldo.Text(), "39.584,00");
        user.Screenshot(tela, "TF_DevolucaoDigitacaoPedido_credito");

        // With order 1 moved to company 2 only the debt is taken off: 50.000 less 1.150 is
        // 48.850,00.
        Sql("UPDATE TALVO_VEN.PEDIDO SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_PEDIDO = 1");
        user.Expect("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", Answer::Yes);
        // The customer is typed again because that is what makes the screen work the credit out
        // anew.
        user.TypeAndLeave(tela.DBEdit4, "104");
        EXPECT_EQ(tela.T_Saldo.Text(), "48.850,00") << "only the orders of the replacement order's company count";
        Abandona(tela);
    });
    user.Click(assistente->b_Pedido);
}

// Takes both answers to the question: No keeps the screen and the lines, Yes deletes the order
// with its lines and its link.
TEST_F(Refaturamento, LeavingAZeroPricedOrderDeletesItWithItsReturnLinkAndMakesNoLoadList)
{
    Variant pedido;
    user.ExpectModal<Tela>([&](Tela& tela) {
        pedido = tela.MainTable["SEQUENCIAL_PEDIDO"].Value();
        Cabecalho(tela);
        user.Click(tela.b_adiciona);

        const QString pergunta = "Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será "
                                 "excluído. Deseja continuar?";
        user.Expect(pergunta, Answer::No);
        user.Click(tela.B_Sair);
        EXPECT_TRUE(tela.Visible());
        // After a No the lines are still in the database as well as on the screen.
        EXPECT_EQ(Linhas(pedido).size(), 2);

        // The second time the question comes through the save button, so saving does not get round
        // it either.
        user.Expect(pergunta, Answer::Yes);
        user.Click(tela.B_Grava);
    });
    user.Click(assistente->b_Pedido);

    // The order, the link to the return and the lines are looked up one by one, as each is in a
    // table of its own.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}}), 0);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_PEDIDO_REFATURADO"), 0);
    EXPECT_EQ(Linhas(pedido).size(), 0);
    // No load list beside the sample's own.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO NOT IN (470, 480, 946)"),
              0);
}

TEST_F(Refaturamento, ARefusedSaveMakesNoLoadList)
{
    const Variant pedido = NovoPedido([&](Tela& tela) {
        user.TypeInCell(tela.DBGrid1, {"CODIGO_PRODUTO", "4001"}, "VALOR_UNITARIO", "80");

        // The customer is blocked only after header and lines were accepted, so the refusal comes
        // from the save itself.
        Sql("INSERT INTO TALVO_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, "
            "TIPO) VALUES (99, 104, SYSDATE, 'B')");
        user.Expect("Não é possível realizar esta operação com um Cliente Bloqueado!");
        user.Click(tela.B_Grava);
        EXPECT_TRUE(tela.Visible());
        // FechaPedido makes a load list only when this flag is set, so leaving afterwards must not
        // create one.
        EXPECT_FALSE(tela.efetivado);

        user.Click(tela.B_Sair);
    });
    // The order was already stored when the products were added, and it stays: it has lines and
    // all of them have a price.
    EXPECT_EQ(Linhas(pedido).size(), 2);
    // No load list beside the sample's own.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO NOT IN (470, 480, 946)"),
              0);
}

TEST_F(Refaturamento, TheUserRightsAreThoseOfTheUserNamedAndNoOther)
{
    // "AD_IN" as a pattern would also match ADMIN, who may see every order.
    Sql("INSERT INTO TALVO_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, VISUALIZAR_PEDIDOS) VALUES (90, 'AD_IN', 0)");
    user.ExpectModal<Tela>([&](Tela& tela) {
        tela.Q_VerificaPermissao.Reopen({{"USUARIO", "AD_IN"}});
        // In a LIKE pattern the underscore matches any one character, and two rows would come
        // back. One row shows that the name is compared as it stands.
        EXPECT_EQ(tela.Q_VerificaPermissao.RecordCount(), 1);
        EXPECT_EQ(tela.Q_VerificaPermissao["VISUALIZAR_PEDIDOS"].Value(), 0);
        user.Click(tela.B_Sair);
    });
    user.Click(assistente->b_Pedido);
}

TEST_F(Refaturamento, TheSalesTeamTypedIsAValueNotPartOfTheAgentCheck)
{
    // With filter 'E' orders are organised by sales team, so the team's panel takes the place of
    // the region's.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E' WHERE CODIGO_EMPRESA = 1");
    user.ExpectModal<Tela>([&](Tela& tela) {
        EXPECT_TRUE(tela.Panel_EquipeVenda.Visible());
        EXPECT_FALSE(tela.Panel_RegiaoVenda.Visible());
        // As a value this text names no team, so agent 201 is refused. Read as part of the
        // condition, its OR would hold for every agent and 201 would pass.
        user.TypeAndLeave(tela.dbEquipeVenda, "1' OR 'X'='X");
        user.Expect("Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !");
        user.TypeAndLeave(tela.DBEdit1, "201");
        EXPECT_TRUE(tela.DBEdit1.Focused());

        // The same agent is accepted once the team is one he belongs to, so the refusal above was
        // due to the team alone.
        tela.MainTable["CODIGO_EQUIPE_VENDA"] = "10";
        user.TypeAndLeave(tela.DBEdit1, "201");
        EXPECT_EQ(tela.MainTable["CODIGO_REPRESENTANTE"].Value(), 201);

        // A team of blanks is no team: the agent is one of any of the user's teams.
        tela.MainTable["CODIGO_EQUIPE_VENDA"] = "   ";
        // The agent is cleared in the record and then in the field, so that typing 201 is a change
        // and the check runs again.
        tela.MainTable["CODIGO_REPRESENTANTE"].Clear();
        user.TypeAndLeave(tela.DBEdit1, "");
        user.TypeAndLeave(tela.DBEdit1, "201");
        EXPECT_EQ(tela.MainTable["CODIGO_REPRESENTANTE"].Value(), 201);
        // Drops the header's changes, so leaving raises no question about unsaved data.
        tela.MainTable->Cancel();
        user.Click(tela.B_Sair);
    });
    user.Click(assistente->b_Pedido);
}

// Goes on from a saved order to the page of shipped products, where the quantities are typed by
// hand for one billing method.
TEST_F(Refaturamento, TheShippedQuantitiesOfTheSavedReplacementOrderAreTypedByHand)
{
    user.ExpectModal<Tela>([&](Tela& tela) {
        Cabecalho(tela);
        user.Click(tela.b_adiciona);
        user.TypeInCell(tela.DBGrid1, {"CODIGO_PRODUTO", "4001"}, "VALOR_UNITARIO", "80");
        user.Click(tela.B_Grava);
    });
    user.Click(assistente->b_Pedido);
    user.Click(assistente->SpeedButton15);

    Sql("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = 'METODO_E'");
    // Back and forward again, so that the page is entered anew after the billing method was
    // changed.
    user.Click(assistente->SpeedButton24);
    user.Click(assistente->SpeedButton15);
    // The rest of the test needs this button, so it stops here if the method does not show it.
    ASSERT_TRUE(assistente->b_ExpManual.Visible());
    user.ExpectModal<TF_DevolucaoExportacaoProdutosManual>([&](TF_DevolucaoExportacaoProdutosManual& manual) {
        // The wizard keeps the key as a floating-point number, hence the conversion before it is
        // compared.
        EXPECT_EQ(manual.EditPedido.AsInteger(), qint64(assistente->pedido));
        EXPECT_EQ(manual.Label4.Caption(),
                  SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 104"));
        user.TypeInCell(manual.DBGrid1, {"CODIGO_PRODUTO", "1002"}, "QUANTIDADE_EXPEDIDO", "2");
        user.TypeInCell(manual.DBGrid1, {"CODIGO_PRODUTO", "1002"}, "QUANTIDADE_PESO", "51,3");
        user.Click(manual.B_Sair);
    });
    // Alt+M opens the screen whose steps were registered above.
    user.Press(Qt::Key_M, Qt::AltModifier);
    // Read from the replacement order's line, not the returned order's: 2 shipped, 51,3 of weight
    // and 2 to invoice.
    EXPECT_EQ(SelectValue("SELECT QUANTIDADE_EXPEDIDO || '|' || QUANTIDADE_PESO || '|' || QUANTIDADE_FATURAR FROM "
                          "TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_PRODUTO = 2",
                          {{"P", assistente->pedido}}),
              "2|51,3|2");
}

TEST_F(Refaturamento, AComposedProductGivesWayToItsComponents)
{
    // Product 8 is made of products 3 and 4. The quantities 10 and 26 are given so that it can be
    // seen that they do not reach the new lines.
    Sql("INSERT INTO TALVO_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, SEQUENCIAL_PRODUTO_COMPONENTE, "
        "QUANTIDADE) SELECT 8, 3, 3, 10 FROM DUAL UNION ALL SELECT 8, 4, 4, 26 FROM DUAL");
    Variant pedido;
    user.ExpectModal<Tela>([&](Tela& tela) {
        pedido = tela.MainTable["SEQUENCIAL_PEDIDO"].Value();
        Cabecalho(tela);
        // There is no line to break down yet; adding the products enables the button.
        EXPECT_FALSE(tela.b_Composicao.Enabled());
        user.Click(tela.b_adiciona);

        user.PickRow(tela.DBGrid1, {"CODIGO_PRODUTO", "1002"});
        // Product 2 has no components: the message comes and its line stays, as the list checked
        // further down shows.
        user.Expect("Este produto não possui composição!");
        user.Click(tela.b_Composicao);

        user.PickRow(tela.DBGrid1, {"CODIGO_PRODUTO", "4001"});
        user.Click(tela.b_Composicao);
        // Breaking product 8 down removed its line, and removing a line enables this button again.
        EXPECT_TRUE(tela.b_adiciona.Enabled());
        // The components take the unit of the returned product, with quantity and price 0 and no
        // table price.
        EXPECT_EQ(Linhas(pedido), (QStringList{"2|2|U|38,5|30", "3|0|U|0|", "4|0|U|0|"}));

        // The components still have no price, so leaving raises the question, and Yes gives the
        // order up.
        user.Expect("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja "
                    "continuar?",
                    Answer::Yes);
        user.Click(tela.B_Sair);
    });
    user.Click(assistente->b_Pedido);
}

TEST_F(Refaturamento, TheAgentsDiscountsAndTheCustomersSectionShapeTheHeader)
{
    // The agent may give the promotional and the special discount but not the financial one, so
    // each field's visibility can be checked against its own right.
    Sql("UPDATE TALVO_FIN.REPRESENTANTE SET DESCONTO_PROMOCIONAL = 1, DESCONTO_ESPECIAL = 1 "
        "WHERE CODIGO_REPRESENTANTE = 201");
    Sql("INSERT INTO TALVO_VEN.SECAO_COMERCIAL (ID_SECAO_COMERCIAL, DESCRICAO) VALUES (7, 'Açougue')");
    Sql("INSERT INTO TALVO_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) "
        "VALUES (7, 104, 1)");
    user.ExpectModal<Tela>([&](Tela& tela) {
        EXPECT_FALSE(tela.TabSheet3.TabVisible()) << "a new order offers no discounts before its agent";
        user.TypeAndLeave(tela.DBEdit1, "201");
        EXPECT_TRUE(tela.TabSheet3.TabVisible());
        EXPECT_TRUE(tela.AdrockDBSpinEdit1.Visible());
        EXPECT_FALSE(tela.AdrockDBSpinEdit3.Visible());
        // The agent's right is not enough here: the customer has to allow this discount too.
        EXPECT_FALSE(tela.AdrockDBSpinEdit2.Visible()) << "customer 104 may not have the special discount";

        user.Expect("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", Answer::Yes);
        user.TypeAndLeave(tela.DBEdit4, "104");
        // The customer has a section, so its panel appears and the price table is no longer chosen
        // by hand.
        EXPECT_TRUE(tela.Panel_Secao.Visible());
        EXPECT_TRUE(tela.DBEdit5.ReadOnly()) << "the section decides the price table";
        EXPECT_FALSE(tela.B_TabelaPreco.Enabled());
        ExpectLookup(7);
        user.Click(tela.b_secao);
        // Picking section 7 brought in price table 1, whose number is 100.
        EXPECT_EQ(tela.MainTable["NUMERO_TABELA"].AsString(), "100");
        EXPECT_EQ(tela.MainTable["DESCRICAO_SECAO_COMERCIAL"].AsString(), "Açougue");

        Abandona(tela);
    });
    user.Click(assistente->b_Pedido);
}

// A price table is proposed and offered only while it is marked not cancelled: one whose mark was never set is neither.
TEST_F(Refaturamento, OnlyATableMarkedNotCancelledIsProposedOrOffered)
{
    // Together with the inner loop this makes four cases: the table's mark is 0 or null, and the
    // customer has the table as its own or has none.
    for (const char* cancelado : {"0", "NULL"}) {
        SCOPED_TRACE(cancelado);
        const bool aberta = QString(cancelado) == "0";
        Sql(QString("UPDATE TALVO_VEN.TABELA_PRECO SET CANCELADO = %1 WHERE SEQUENCIAL_TABELA_PRECO = 1")
                .arg(cancelado));
        for (const char* propria : {"NULL", "1"}) {
            SCOPED_TRACE(propria);
            Sql(QString("UPDATE TALVO_FIN.CLIENTE SET SEQUENCIAL_TABELA_PRECO = %1 WHERE CODIGO_CLIENTE = 104")
                    .arg(propria));
            // Only one case proposes the table: it is marked 0 and it is the customer's own.
            const bool proposta = aberta && QString(propria) == "1";
            user.ExpectModal<Tela>([&](Tela& tela) {
                user.TypeAndLeave(tela.DBEdit1, "201");
                user.Expect("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", Answer::Yes);
                user.TypeAndLeave(tela.DBEdit4, "104");
                EXPECT_EQ(tela.MainTable["NUMERO_TABELA"].AsString(), proposta ? "100" : "");
                // The look-up can be opened exactly when no table was proposed.
                EXPECT_EQ(tela.B_TabelaPreco.Enabled(), !proposta);
                if (!proposta) {
                    // Agent 201 sells by table 100 alone.
                    ExpectLookupAmong(aberta ? std::vector<Variant>{100} : std::vector<Variant>{}, Variant());
                    user.Click(tela.B_TabelaPreco);
                }
                // Leaves no order behind, so the next of the four cases can open the screen again.
                Abandona(tela);
            });
            user.Click(assistente->b_Pedido);
        }
    }
}

TEST_F(Refaturamento, AnIntegralReturnMovesTheShippedBoxesToTheReplacementOrder)
{
    // Makes the return an integral one, for which the wizard offers to move the shipped boxes.
    devolucao.RG_Abrangencia.SetItemIndex(1);
    // Two boxes belong to the line of product 2 and one to that of product 8, both lines of order
    // 2.
    Sql("INSERT INTO TALVO_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_PRODUTO, PESO, SEQUENCIAL_ITEM_PEDIDO) "
        "SELECT 1, 2, 25.1, 3 FROM DUAL UNION ALL SELECT 2, 2, 24.7, 3 FROM DUAL UNION ALL "
        "SELECT 3, 8, 3.2, 4 FROM DUAL");
    user.ExpectModal<Tela>([&](Tela& tela) {
        Cabecalho(tela);
        user.Click(tela.b_adiciona);
        user.PickRow(tela.DBGrid1, {"CODIGO_PRODUTO", "4001"});
        user.Click(tela.SpeedButton4); // product 8 is not re-billed
        user.Click(tela.B_Grava);
    });
    user.Click(assistente->b_Pedido);
    user.Click(assistente->SpeedButton15);

    const QString pergunta = "Deseja exportar todas as caixas do pedido origem (2) para o pedido destino (" +
                             QString::number(qint64(assistente->pedido)) + ") gerado?";
    // The first answer is No, and every box has to stay on the returned order.
    user.Expect(pergunta, Answer::No);
    user.Click(assistente->SpeedButton22);
    // Gives the order each box hangs on, in box order, so the two results below can be compared
    // place by place.
    const QString onde = "SELECT I.SEQUENCIAL_PEDIDO FROM TALVO_VEN.ITEM_PEDIDO_LOTE L, TALVO_VEN.ITEM_PEDIDO I "
                         "WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO ORDER BY L.ID_ITEM_PEDIDO_LOTE";
    EXPECT_EQ(SqlRows(onde), (QStringList{"2", "2", "2"}));

    user.Expect(pergunta, Answer::Yes);
    // The second time the command is given by Alt+E instead of the button.
    user.Press(Qt::Key_E, Qt::AltModifier);
    const QString novo = QString::number(qint64(assistente->pedido));
    // The two boxes of product 2 follow it to the new order. Product 8 was left out of that order,
    // so its box has no line to go to.
    EXPECT_EQ(SqlRows(onde), (QStringList{novo, novo, "2"})) << "a product that the new order lacks stays";
}

// Without the setup of a return, because this test logs in as another user before any screen is
// opened.
struct RegiaoDoUsuario : ScreenTest {};

TEST_F(RegiaoDoUsuario, ARegionOutsideTheUsersIsClearedWithoutAWordForAUserWithoutTheRight)
{
    LoginAs("VENDAS"); // types orders in region 1 only
    auto& devolucao = Open(F_DevolucaoMercadoria);
    devolucao.Q_Devolucao.SetSQL("SELECT 2 SEQUENCIAL_PEDIDO, 1 CODIGO_EMPRESA FROM DUAL");
    devolucao.Q_Devolucao.Open();
    auto& assistente = Open(F_DevolucaoMercadoriaAssistente);
    // The returned order is loaded by hand, as the new order is started from it.
    assistente.Q_Pedido.Reopen({{"SEQUENCIAL_PEDIDO", 2}});
    auto& tela = OpenNew(F_DevolucaoDigitacaoPedido, assistente.Q_Pedido);

    // Region 2 is not one of this user's. No message is registered as expected: the field is just
    // cleared and keeps the focus.
    user.TypeAndLeave(tela.DBEdit7, "2");
    EXPECT_TRUE(tela.MainTable["REGIAO_VENDA"].IsNull());
    EXPECT_TRUE(tela.DBEdit7.Focused());
    // The user's own region is accepted in the same field, and its name is filled in.
    user.TypeAndLeave(tela.DBEdit7, "1");
    EXPECT_EQ(tela.MainTable["REGIAO_VENDA"].Value(),
              SelectValue("SELECT NOME FROM TALVO_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = 1"));
}

// The observation goes to the new load list: it takes no more than the load list's column holds.
TEST_F(Refaturamento, TheObservationTakesNoMoreThanTheLoadListsColumnHolds)
{
    user.ExpectModal<Tela>([&](Tela& tela) {
        Cabecalho(tela);
        // The screen writes this memo into the load list's OBSERVACOES, so its limit of 2000 has
        // to be that column's.
        ExpectEachTakesWhatItsColumnHolds(user, {{tela.Memo1, 2000}});
        Abandona(tela);
    });
    user.Click(assistente->b_Pedido);
}
