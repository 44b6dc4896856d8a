/*
 * Drives the screens that put orders on load lists through a simulated user, and checks the grids
 * and messages as well as the rows left in the database. The Romaneio fixture opens the order list
 * and offers helpers to make list 40, open an add screen and read back orders and lists;
 * RomaneioSefaz starts with list 40 already open on the screen. Messages, dialogs, lookups and
 * logins are announced before the action that raises them, in the order in which they will come. A
 * list made by the screen gets number 1000, the next one 1001.
 */
#include "sales/invoicing/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "sales/invoicing/testing/SefazTest.h"
#include "sales/orders/list/U_DigitacaoPedido.h"
#include "sales/orders/romaneio/U_Adiciona_Pedido_Romaneio.h"
#include "sales/orders/romaneio/U_DigitacaoPedidoSelecionaRomaneio.h"

#include "testing/GridTexts.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

namespace {

using Values = std::vector<Variant>;
using Chooser = TF_DigitacaoPedidoSelecionaRomaneio;

// Orders 1, 2, 4 and 6 of today are closed and may be loaded; the company works without a loading order unless a test
// says otherwise.
struct Romaneio : ScreenTest {
    // The order list is already open when this body runs, because the initializer of lista comes
    // first. What the list read on opening therefore predates these updates and those of the
    // tests, which is why some tests reopen one of its queries after changing a parameter.
    Romaneio()
    {
        Sql("UPDATE TALVO_VEN.PEDIDO SET FECHADO = 1, SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO IN (1, 4)");
        Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 0");
        Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 0");
    }

    TF_DigitacaoPedido& lista = Open(F_DigitacaoPedido);

    /// The load lists made here: the sample's lists 470 and 946 are none of them.
    static qint64 Listas()
    {
        // List 40 is counted too once a test has made it with Lista40, so the expected count is
        // then 1 and not 0.
        return SelectValue("SELECT COUNT(*) FROM TALVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO NOT IN (470, 480, 946)")
            .AsInteger();
    }

    // Opens an add screen afresh. The filter is set between Create and Show, so that it is in
    // place when the screen loads its orders on showing. T follows from the variable passed in,
    // which lets the same helper open the ordinary screen and the loading-order one.
    template <class T>
    T& Tela(FormVar<T>& variavel)
    {
        T& tela = variavel.Create();
        tela.vFiltro_digitacao_pedido = "R";
        tela.Show();
        return tela;
    }
    TF_AdicionaPedidoRomaneio& Tela() { return Tela(F_AdicionaPedidoRomaneio); }

    /// Load list 40 of today, of region 1, owned by the user, with these orders in these positions.
    void Lista40(std::initializer_list<std::pair<int, int>> pedidos)
    {
        // Each pair is an order and its position: {{2, 1}, {6, 2}} puts order 2 first and order 6
        // second, and position 0 means that the order has none. Call this before opening the
        // screen when the test needs b_Romaneio, which is hidden while there is no list to choose.
        Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SEQUENCIAL_REGIAO_VENDA, "
            "USUARIO_VISTO, EXPEDIDO, OBSERVACOES) VALUES (40, 1, SYSDATE, 1, 'ADMIN', 0, 'Doca 3')");
        for (const auto& [pedido, ordem] : pedidos)
            Sql(QString("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 40, ORDEM_CARREGAMENTO = %1 "
                        "WHERE SEQUENCIAL_PEDIDO = %2")
                    .arg(ordem)
                    .arg(pedido));
    }
    // Announces the path to an existing list: No to a new one, then 40 and Enter in the chooser.
    // Nothing happens until a later click on an add button raises the question, so call this
    // before that click, and announce any refusal of the add after it.
    void Escolhe40()
    {
        user.Expect("Deseja gerar um novo romaneio? ", Answer::No);
        user.ExpectModal<Chooser>([&](Chooser& seletor) {
            user.Type(seletor.NumEdit1, "40");
            user.Press(Qt::Key_Return);
        });
    }

    static Variant Pedido(int pedido, const QString& coluna)
    {
        return BuscaCampo("TALVO_VEN.PEDIDO", coluna, "SEQUENCIAL_PEDIDO", pedido);
    }
    static Values Ordens(std::initializer_list<int> pedidos)
    {
        // The result follows the arguments and not the loading order: Ordens({6, 2}) giving 1, 2
        // says that order 6 is loaded first and order 2 second.
        Values ordens;
        for (const int pedido : pedidos)
            ordens.push_back(Pedido(pedido, "ORDEM_CARREGAMENTO"));
        return ordens;
    }
    static Variant Lista(const QString& coluna, int romaneio = 1000)
    {
        // Asked for the key column itself, this gives null when the list does not exist; the tests
        // use that to see that a list was deleted.
        return BuscaCampo("TALVO_VEN.ROMANEIO", coluna, "SEQUENCIAL_ROMANEIO", romaneio);
    }
};

} // namespace

TEST_F(Romaneio, FromTheOrderListOrdersGoOnAListInLoadingOrderAndAreHandedOver)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1");
    // The order list read its parameters on opening, before the update above, so they are read
    // again for the button to open the loading-order screen.
    lista.Q_Parametros.Reopen({{"CODIGO_EMPRESA", 1}});
    user.Click(lista.B_Localiza);

    // The dialog is modal and holds up the click on B_Carregamento further down, so everything
    // done inside it is announced here and runs during that click.
    user.ExpectModal<TF_AdicionaPedidoRomaneioCarregamento>([&](TF_AdicionaPedidoRomaneioCarregamento& tela) {
        // The loading-order screen lists every order of the period that is not cancelled, whatever was handed over.
        EXPECT_EQ(ColumnTexts(tela.DBGrid1, "NUMERO_PEDIDO"), (QStringList{"1", "2", "3", "4", "6"}));
        EXPECT_EQ(tela.Label5.Caption(), "0.000");
        user.Expect("Deseja gerar um novo romaneio? ", Answer::Yes);
        user.PickRows(tela.DBGrid1, {{"SEQUENCIAL_PEDIDO", 2}, {"SEQUENCIAL_PEDIDO", 6}});
        user.Click(tela.b_Adiciona);
        EXPECT_EQ(ColumnTexts(tela.DBGrid1, "NUMERO_PEDIDO"), (QStringList{"1", "3", "4"}));
        EXPECT_EQ(ColumnTexts(tela.DBGrid2, "NUMERO_PEDIDO"), (QStringList{"2", "6"}));
        EXPECT_EQ(tela.GroupBox2.Caption(), " Romaneio Número - 1000");
        EXPECT_EQ(tela.Label4.Caption(), "2");
        // Order 2: 10 boxes of 26 kg and 20 of 3,6 kg; order 6: 12 boxes of 23 kg.
        EXPECT_EQ(tela.Label5.Caption(), "608,000 KG");
        // While orders are on an open list the screen cannot be left by this button; it comes back
        // after the hand-over below.
        EXPECT_FALSE(tela.B_Sair.Enabled());
        user.Screenshot(tela);

        user.PickRow(tela.DBGrid2, {"SEQUENCIAL_PEDIDO", 2});
        // Order 2 is first on the list and cannot go higher. One step down swaps it with order 6.
        EXPECT_FALSE(tela.b_Sobe.Enabled());
        user.Click(tela.b_Desce);
        EXPECT_EQ(ColumnTexts(tela.DBGrid2, "NUMERO_PEDIDO"), (QStringList{"6", "2"}));

        user.Type(tela.Edit1, "Carga da manhã");
        user.Click(tela.b_enviar);
        EXPECT_FALSE(tela.Q_Pedido_Romaneio.Active());
        EXPECT_TRUE(tela.B_Sair.Enabled());
        user.Click(tela.B_Sair);
    });
    user.Click(lista.B_Carregamento);

    EXPECT_EQ(Lista("EXPEDIDO"), 1);
    EXPECT_EQ(Lista("OBSERVACOES"), "Carga da manhã");
    EXPECT_EQ(Lista("USUARIO_VISTO"), "ADMIN");
    // The positions stored are those after the swap, not those given when the orders were added.
    EXPECT_EQ(Ordens({6, 2}), (Values{1, 2}));
    EXPECT_EQ(Pedido(2, "USUARIO_INCLUSAO_ROMANEIO"), "ADMIN");
}

// The buttons between the lists and beside the load list are reached by Tab: the keyboard alone loads every order and
// changes their places.
TEST_F(Romaneio, TheListIsLoadedAndOrderedByTheKeyboardAlone)
{
    user.Click(lista.B_Localiza);
    user.ExpectModal<TF_AdicionaPedidoRomaneioCarregamento>([&](TF_AdicionaPedidoRomaneioCarregamento& tela) {
        Teclado teclado(user);
        user.Expect("Deseja gerar um novo romaneio? ", Answer::Yes);
        teclado.TabAte(tela.b_Adiciona_Todos);
        user.Press(Qt::Key_Space);
        EXPECT_EQ(ColumnTexts(tela.DBGrid2, "NUMERO_PEDIDO"), (QStringList{"1", "2", "3", "4", "6"}));
        teclado.TabAte(tela.DBGrid2);
        // Home puts the cursor on the first row, order 1, so that one step down swaps it with
        // order 2.
        user.Press(Qt::Key_Home);
        teclado.TabAte(tela.b_Desce);
        user.Press(Qt::Key_Space);
        EXPECT_EQ(ColumnTexts(tela.DBGrid2, "NUMERO_PEDIDO"), (QStringList{"2", "1", "3", "4", "6"}));
        teclado.TabAte(tela.b_Remove_Todos, true);
        user.Press(Qt::Key_Space);
        EXPECT_TRUE(ColumnTexts(tela.DBGrid2, "NUMERO_PEDIDO").isEmpty());
        // No question is announced for this close, since the list has just been emptied.
        user.Close(tela);
    });
    user.Click(lista.B_Carregamento);
}

TEST_F(Romaneio, OrdersHandedOverByTheOrderListAreTheOnlyOnesOffered)
{
    // Stands in for the order list handing over its selection: order 6 is stored under key 2, and
    // the condition put in below reads that key.
    Sql("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, 6)");
    auto& tela = F_AdicionaPedidoRomaneio.Create();
    tela.vFiltro_digitacao_pedido = "R";
    // The marker is replaced after Create has made the query and before Show loads it, so the
    // first load is already restricted. With the filter "R" the orders come from Q_PedidosRegiao,
    // hence that query.
    SubstituiTextoSQL(tela.Q_PedidosRegiao, "/*FILTRO_PEDIDOS*/",
                      " AND EXISTS (SELECT 1 FROM TALVO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = "
                      "PEDIDO.SEQUENCIAL_PEDIDO) ");
    // Issued thirty days ago, order 6 must still be offered: a selection handed over is not cut
    // down by the issue date.
    Sql("UPDATE TALVO_VEN.PEDIDO SET DATA_EMISSAO = TRUNC(SYSDATE) - 30 WHERE SEQUENCIAL_PEDIDO = 6");
    tela.Show();
    EXPECT_EQ(ColumnTexts(tela.DBGrid1, "NUMERO_PEDIDO"), (QStringList{"6"}));
    EXPECT_TRUE(tela.chkMeusPedidos.Enabled());
    user.Screenshot(tela);
}

TEST_F(Romaneio, AListMadeHereIsNumberedAfterEachAddAndDeletedWithItsLastOrder)
{
    auto& tela = Tela();
    EXPECT_EQ(ColumnTexts(tela.DBGrid1, "NUMERO_PEDIDO"), (QStringList{"1", "2", "4", "6"}));
    EXPECT_FALSE(tela.b_Romaneio.Visible());

    // No row has been picked yet, so the click ends in this advice and not in the question about a
    // new list.
    user.Expect("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !");
    user.Click(tela.b_Adiciona);

    user.Expect("Deseja gerar um novo romaneio? ", Answer::Yes);
    user.PickRows(tela.DBGrid1, {{"SEQUENCIAL_PEDIDO", 6}, {"SEQUENCIAL_PEDIDO", 2}});
    user.Click(tela.b_Adiciona);
    // Picked as 6 and then 2, the orders are numbered as they stand in the grid: 2 gets position 1
    // and 6 gets position 2.
    EXPECT_EQ(Ordens({2, 6}), (Values{1, 2}));
    EXPECT_EQ(Lista("CODIGO_MODALIDADE_FRETE"), 0);

    // The list is open by now, so the add asks nothing, and order 1 goes after the others although
    // it stands before them among the offered orders.
    user.PickRow(tela.DBGrid1, {"SEQUENCIAL_PEDIDO", 1});
    user.Click(tela.b_Adiciona);
    EXPECT_EQ(Ordens({2, 6, 1}), (Values{1, 2, 3}));
    EXPECT_EQ(tela.Label4.Caption(), "3");

    Sql("UPDATE TALVO_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 6");
    user.PickRow(tela.DBGrid2, {"SEQUENCIAL_PEDIDO", 2});
    user.Click(tela.b_Remove);
    // Taking off order 2 closes the gap: 6 moves from 2 to 1 and order 1 from 3 to 2. The order
    // taken off gets position 0, while its list number becomes null.
    EXPECT_EQ(Ordens({6, 1, 2}), (Values{1, 2, 0}));
    EXPECT_TRUE(Pedido(2, "SEQUENCIAL_ROMANEIO").IsNull());

    // One invoiced order stops the whole removal: order 1, which could have been taken off, stays
    // on the list too.
    user.Expect("Operação não Permitida! O Pedido (6), está Faturado!");
    user.Click(tela.b_Remove_Todos);
    EXPECT_EQ(Pedido(1, "SEQUENCIAL_ROMANEIO"), 1000);

    Sql("UPDATE TALVO_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = 6");
    // The open query still holds the old state of order 6; it is read again so that the screen
    // sees the update.
    tela.Q_Pedido_Romaneio.Close();
    tela.Q_Pedido_Romaneio.Open();
    user.Click(tela.b_Remove_Todos);
    // The list row goes with its last order, and the captions return to those of a screen without
    // a list.
    EXPECT_TRUE(Lista("SEQUENCIAL_ROMANEIO").IsNull());
    EXPECT_EQ(tela.Label4.Caption(), "0");
    EXPECT_EQ(tela.Label5.Caption(), "0.000");
    EXPECT_EQ(tela.GroupBox2.Caption(), "Romaneio");
    EXPECT_TRUE(tela.B_Sair.Enabled());
}

// Orders 2 and 6 already have a list and are not offered, so adding all means orders 1 and 4. They
// get positions 3 and 4, after the two that were there, and the grid shows the same order.
TEST_F(Romaneio, AllOrdersAddedToAChosenListComeAfterItsOwn)
{
    Lista40({{2, 1}, {6, 2}});
    auto& tela = Tela();
    EXPECT_TRUE(tela.b_Romaneio.Visible());
    Escolhe40();
    user.Click(tela.b_Adiciona_Todos);

    EXPECT_EQ(Ordens({2, 6, 1, 4}), (Values{1, 2, 3, 4}));
    EXPECT_EQ(ColumnTexts(tela.DBGrid2, "NUMERO_PEDIDO"), (QStringList{"2", "6", "1", "4"}));
    EXPECT_TRUE(tela.existe_romaneio);
}

TEST_F(Romaneio, TheChosenListIsLookedUpByF3)
{
    Lista40({{2, 1}});
    auto& tela = Tela();
    user.Expect("Deseja gerar um novo romaneio? ", Answer::No);
    user.ExpectModal<Chooser>([&](Chooser& seletor) {
        EXPECT_EQ(seletor.SpeedButton1.ShownHint(), "Pesquisa Romaneios (F3)");
        EXPECT_EQ(seletor.B_Sair.Caption(), "&Ok");
        EXPECT_EQ(seletor.SpeedButton3.Caption(), "&Cancel");
        // Announced inside the dialog, since the search opens from there. F3 is the shortcut of
        // SpeedButton1, and the number found must arrive in the field as plain text that Enter can
        // confirm.
        ExpectLookup(40);
        user.Press(seletor.NumEdit1, Qt::Key_F3);
        EXPECT_EQ(seletor.NumEdit1.Text(), "40");
        user.Press(Qt::Key_Return);
    });
    user.PickRow(tela.DBGrid1, {"SEQUENCIAL_PEDIDO", 4});
    user.Click(tela.b_Adiciona);
    EXPECT_EQ(Pedido(4, "SEQUENCIAL_ROMANEIO"), 40);
}

// A refused order drops out by itself: of the two picked, order 1 is in production and stays off,
// while order 4 joins list 40. Compare the cost object test further down, where one mismatch also
// keeps off the other order picked.
TEST_F(Romaneio, AnOrderRefusedByTheJoinChecksGetsNoPosition)
{
    Sql("UPDATE TALVO_PCP.PARAMETROS SET UTILIZA_PRODUCAO_ENCOMENDA = 1");
    Sql("UPDATE TALVO_VEN.PEDIDO SET SITUACAO_PRODUCAO = 'PR' WHERE SEQUENCIAL_PEDIDO = 1");
    // A production state of blanks is none: the order is of stock.
    Sql("UPDATE TALVO_VEN.PEDIDO SET SITUACAO_PRODUCAO = '  ' WHERE SEQUENCIAL_PEDIDO = 4");
    // The order list was opened before the production parameter was changed, so its company query
    // is read again.
    lista.Q_Empresa.Reopen();
    Lista40({{2, 1}});
    auto& tela = Tela();
    Escolhe40();
    user.Expect("Atenção! Pedido 1 está em produção! É necessário fazer a Liberação para Expedição antes de incluir "
                "no Romaneio.");
    user.PickRows(tela.DBGrid1, {{"SEQUENCIAL_PEDIDO", 1}, {"SEQUENCIAL_PEDIDO", 4}});
    user.Click(tela.b_Adiciona);

    EXPECT_EQ(Ordens({1}), (Values{0}));
    EXPECT_TRUE(Pedido(1, "SEQUENCIAL_ROMANEIO").IsNull());
    EXPECT_EQ(Pedido(4, "SEQUENCIAL_ROMANEIO"), 40);
}

// Order 2 has position 0 and order 6 position 1. The ordinary screen puts the order without a
// position last, giving 6, 2; the loading-order screen sorts it first, giving 2, 6.
TEST_F(Romaneio, AnOrderWithoutPositionComesLastOnAListAndFirstInLoadingOrder)
{
    Lista40({{2, 0}, {6, 1}});
    TF_AdicionaPedidoRomaneio& semOrdem = Tela();
    // Held as the base type, so that both pairs below have one type and a single loop can drive
    // the two screens.
    TF_AdicionaPedidoRomaneio& carregamento = Tela(F_AdicionaPedidoRomaneioCarregamento);
    for (auto [tela, esperado] : {std::pair{&semOrdem, Values{6, 2}}, std::pair{&carregamento, Values{2, 6}}}) {
        ExpectLookup(40);
        user.Click(tela->b_Romaneio);
        EXPECT_EQ(ValoresDe(tela->Q_Pedido_Romaneio, "SEQUENCIAL_PEDIDO"), esperado);
        // POSICAO numbers the rows as shown, 1 and 2 on both screens, whatever ORDEM_CARREGAMENTO
        // holds.
        EXPECT_EQ(ValoresDe(tela->Q_Pedido_Romaneio, "POSICAO"), (Values{1, 2}));
    }
}

TEST_F(Romaneio, AListTakenOverByTheRoutePlannerChangesOnlyWithTheRight)
{
    Lista40({{2, 1}});
    // Order 2 alone makes the whole of list 40 count as integrated. The layout and the withdrawn
    // right set below complete the case, and the refusal must come by both ways to the list:
    // adding an order to it and opening it.
    Sql("INSERT INTO TALVO_VEN.PEDIDO_INTEGRACAO (SEQUENCIAL_PEDIDO, SITUACAO_INTEGRACAO) VALUES (2, 'E')");
    Sql("UPDATE TALVO_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 3");
    Sql("UPDATE TALVO_RH.FUNCIONARIO SET PERMITE_ALTERAR_ROM_INTEGRADO = 0 WHERE USERNAME = 'ADMIN'");
    auto& tela = Tela();
    const QString recusa =
        "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no Pathfind! Verifique!";

    Escolhe40();
    user.Expect(recusa);
    user.PickRow(tela.DBGrid1, {"SEQUENCIAL_PEDIDO", 4});
    user.Click(tela.b_Adiciona);
    EXPECT_TRUE(Pedido(4, "SEQUENCIAL_ROMANEIO").IsNull());

    ExpectLookup(40);
    user.Expect(recusa);
    user.Click(tela.b_Romaneio);
    // The refusal comes before the list is opened, so no order of it is left on the screen.
    EXPECT_FALSE(tela.Q_Pedido_Romaneio.Active());

    Sql("UPDATE TALVO_RH.FUNCIONARIO SET PERMITE_ALTERAR_ROM_INTEGRADO = 1 WHERE USERNAME = 'ADMIN'");
    ExpectLookup(40);
    // Alt+R does the same as a click on b_Romaneio. With the right granted the same list opens,
    // and nothing else has changed.
    user.Press(Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(tela.b_Adiciona.Enabled());
    // Order 2 is alone on the list, so there is no place above it.
    EXPECT_FALSE(tela.b_Sobe.Enabled());
}

TEST_F(Romaneio, ClosingTheChooserWithoutALoadListAddsNothing)
{
    Lista40({{2, 1}});
    auto& tela = Tela();
    user.Expect("Deseja gerar um novo romaneio? ", Answer::No);
    user.ExpectModal<Chooser>([&](Chooser& seletor) {
        // List 41 does not exist, so Ok is refused and the dialog stays open. Closing it then
        // leaves confirmado false, FormClose sets cancela to 1, and the add stops.
        user.Expect("Atenção! Romaneio não encontrado.");
        user.Type(seletor.NumEdit1, "41");
        user.Click(seletor.B_Sair);
        user.Close(seletor);
    });
    user.PickRow(tela.DBGrid1, {"SEQUENCIAL_PEDIDO", 4});
    user.Click(tela.b_Adiciona);

    EXPECT_TRUE(Pedido(4, "SEQUENCIAL_ROMANEIO").IsNull());
    EXPECT_FALSE(tela.Q_Pedido_Romaneio.Active());
    // The one list is 40, made by the test itself; no new one was created in place of the choice
    // given up.
    EXPECT_EQ(Listas(), 1);
}

TEST_F(Romaneio, AMarchantOrderTravelsOnAListOfItsOwn)
{
    // Agent 202 sells on "Repasse" to himself as the customer of orders 6 and 1.
    Sql("INSERT INTO TALVO_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (3, 'Repasse', 'R')");
    Sql("UPDATE TALVO_FIN.REPRESENTANTE SET ID_TIPO_COMISSAO = 3 WHERE CODIGO_REPRESENTANTE = 202");
    Sql("UPDATE TALVO_FIN.CLIENTE SET ID_ENTIDADE = 5202 WHERE CODIGO_CLIENTE = 102");
    // Order 1 gets the customer and the agent that order 6 has, so that two such orders can be
    // picked together.
    Sql("UPDATE TALVO_VEN.PEDIDO SET CODIGO_CLIENTE = 102, CODIGO_REPRESENTANTE = 202, SEQUENCIAL_REGIAO_VENDA = 2 "
        "WHERE SEQUENCIAL_PEDIDO = 1");
    auto& tela = Tela();
    // Counted from 0, row 3 is the fourth of the orders 1, 2, 4 and 6, hence order 6.
    EXPECT_EQ(ColumnTexts(tela.DBGrid1, "DESCRICAO_COMPOSICAO").value(3), "Repasse");

    // Two such orders in one add are refused outright, before the question about a new list, and
    // no list is made.
    user.Expect(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ");
    user.PickRows(tela.DBGrid1, {{"SEQUENCIAL_PEDIDO", 1}, {"SEQUENCIAL_PEDIDO", 6}});
    user.Click(tela.b_Adiciona);
    EXPECT_EQ(Listas(), 0);

    // Mixed with an ordinary order, the one of this kind is left off and named, and the add goes
    // on with the rest. The warning comes before the question, so it is announced first.
    user.Expect(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! Os pedidos: 6, "
                "não serão incluidos no romaneio!");
    user.Expect("Deseja gerar um novo romaneio? ", Answer::Yes);
    user.PickRows(tela.DBGrid1, {{"SEQUENCIAL_PEDIDO", 2}, {"SEQUENCIAL_PEDIDO", 6}});
    user.Click(tela.b_Adiciona);
    EXPECT_EQ(Pedido(2, "SEQUENCIAL_ROMANEIO"), 1000);
    EXPECT_TRUE(Pedido(6, "SEQUENCIAL_ROMANEIO").IsNull());

    // The list still has order 2 on it, so closing asks whether to hand it over. The second screen
    // then starts without a list, and its first add asks about a new one again.
    user.Expect("Deseja enviar o romaneio gerado para expedição ?", Answer::Yes);
    user.Close(tela);
    user.Expect("Deseja gerar um novo romaneio? ", Answer::Yes);
    auto& outra = Tela();
    user.PickRow(outra.DBGrid1, {"SEQUENCIAL_PEDIDO", 6});
    user.Click(outra.b_Adiciona);
    EXPECT_EQ(Pedido(6, "SEQUENCIAL_ROMANEIO"), 1001);
    // It works the other way round too: once order 6 is on list 1001, an ordinary order cannot
    // follow it.
    user.Expect("O Romaneio já possui um representante Marchant. Crie um novo Romaneio!! ");
    user.PickRow(outra.DBGrid1, {"SEQUENCIAL_PEDIDO", 4});
    user.Click(outra.b_Adiciona);
    EXPECT_TRUE(Pedido(4, "SEQUENCIAL_ROMANEIO").IsNull());
}

TEST_F(Romaneio, AnOverdueCustomersOrderJoinsOnlyWithASupervisorsLogin)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 1");
    Sql("UPDATE TALVO_VEN.PEDIDO SET CODIGO_CLIENTE = 105 WHERE SEQUENCIAL_PEDIDO = 6");
    // The question is built from the customer's name as stored and a due date forty days before
    // today, because it must match the message letter for letter.
    const QString pergunta = "O cliente \"105 - " +
                             BuscaCampo("TALVO_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", 105).AsString() +
                             "\" possui título vencido desde " + FormatDateTime("dd/mm/yyyy", Today() - 40) +
                             ". Confirma a inclusão deste pedido no Romaneio?";
    auto& tela = Tela();

    user.Expect("Deseja gerar um novo romaneio? ", Answer::Yes);
    // No keeps off order 6 alone; order 2, picked with it, still goes on the new list.
    user.Expect(pergunta, Answer::No);
    user.PickRows(tela.DBGrid1, {{"SEQUENCIAL_PEDIDO", 2}, {"SEQUENCIAL_PEDIDO", 6}});
    user.Click(tela.b_Adiciona);
    EXPECT_TRUE(Pedido(6, "SEQUENCIAL_ROMANEIO").IsNull());
    EXPECT_EQ(Pedido(2, "SEQUENCIAL_ROMANEIO"), 1000);

    user.Expect(pergunta, Answer::Yes);
    ExpectLogin("GERENTE", "gerente");
    user.PickRow(tela.DBGrid1, {"SEQUENCIAL_PEDIDO", 6});
    user.Click(tela.b_Adiciona);
    EXPECT_EQ(Pedido(6, "SEQUENCIAL_ROMANEIO"), 1000);
    // The order is recorded under the supervisor who logged in to allow it, and not under ADMIN,
    // the user of the screen.
    EXPECT_EQ(Pedido(6, "USUARIO_INCLUSAO_ROMANEIO"), "GERENTE");
}

TEST_F(Romaneio, MixedFreightModalitiesAreNotHandedOver)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET VALIDAR_TIPO_FRETE_ROMANEIO = 1");
    // The order list read its parameters before the check was switched on, so they are read again.
    lista.Q_Parametros.Reopen({{"CODIGO_EMPRESA", 1}});
    Lista40({{2, 1}, {4, 2}});
    auto& tela = Tela();
    ExpectLookup(40);
    user.Click(tela.b_Romaneio);
    EXPECT_EQ(tela.GroupBox2.Caption(), " Romaneio Número - 40");

    // Orders 2 and 4 may stand on one list while it is open; the freight check comes at the
    // hand-over, which then leaves the list open and not dispatched.
    user.Expect("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. "
                "Verifique!");
    user.Click(tela.b_enviar);
    EXPECT_EQ(Lista("EXPEDIDO", 40), 0);
    EXPECT_TRUE(tela.Q_Pedido_Romaneio.Active());
}

TEST_F(Romaneio, AHandOverThatFailsHalfwayChangesNothing)
{
    // With this parameter the hand-over turns the positions round. With three orders, position p
    // becomes 4 - p: 1, 2, 3 turn into 3, 2, 1.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_ORDEM_ENTREGA = 1");
    Lista40({{2, 1}, {6, 2}, {1, 3}});
    auto& tela = Tela();
    ExpectLookup(40);
    user.Click(tela.b_Romaneio);

    // The observation takes what its column holds, and no more.
    user.Type(tela.Edit1, QString(2001, 'x'));
    EXPECT_EQ(tela.Edit1.Text(), QString(2000, 'x'));
    // A longer one set by code is refused by the database, in the words of the column, not as its own text.
    tela.Edit1.SetText(QString(2001, 'x'));
    user.ExpectError("O campo \"OBSERVACOES\" comporta no máximo 2000 caracteres, e o valor informado tem 2001.");
    user.Click(tela.b_enviar);
    EXPECT_EQ(Lista("EXPEDIDO", 40), 0);
    // Positions still at 1, 2, 3 show that the reversal was not kept when the observation failed;
    // a half-done hand-over would leave 3, 2, 1 here.
    EXPECT_EQ(Ordens({2, 6, 1}), (Values{1, 2, 3}));

    // The observation stored with a list chosen here stays when none is typed; the last loaded goes first.
    user.Type(tela.Edit1, "");
    user.Click(tela.b_enviar);
    EXPECT_EQ(Lista("EXPEDIDO", 40), 1);
    EXPECT_EQ(Lista("OBSERVACOES", 40), "Doca 3");
    EXPECT_EQ(Ordens({2, 6, 1}), (Values{3, 2, 1}));
    // List 40 was the one left to choose, and now that it is dispatched the button is hidden
    // again.
    EXPECT_FALSE(tela.b_Romaneio.Visible());
}

TEST_F(Romaneio, ClosingAskWhetherToHandOverAndNoEmptiesTheListUnlessItHasBatches)
{
    // A batch on an item of one of the two orders is enough to disable the removal of all orders
    // from this screen.
    Sql("INSERT INTO TALVO_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 3)");
    Lista40({{2, 1}, {6, 2}});
    auto& tela = Tela();
    ExpectLookup(40);
    user.Click(tela.b_Romaneio);
    EXPECT_FALSE(tela.b_Remove_Todos.Enabled());

    // No means emptying the list, which the batches prevent, so the screen stays open and the
    // orders keep their list.
    user.Expect("Deseja enviar o romaneio gerado para expedição ?", Answer::No);
    user.Close(tela);
    EXPECT_TRUE(tela.Visible());
    EXPECT_EQ(Pedido(2, "SEQUENCIAL_ROMANEIO"), 40);

    Sql("DELETE FROM TALVO_VEN.ITEM_PEDIDO_LOTE");
    // The batches were deleted behind the screen's back, so the list is read again before the
    // second close.
    tela.Q_Pedido_Romaneio.Close();
    tela.Q_Pedido_Romaneio.Open();
    user.Expect("Deseja enviar o romaneio gerado para expedição ?", Answer::No);
    user.Close(tela);
    EXPECT_TRUE(Pedido(2, "SEQUENCIAL_ROMANEIO").IsNull());
    // Emptied this way, the list is deleted even though it was chosen here and not made by this
    // screen.
    EXPECT_TRUE(Lista("SEQUENCIAL_ROMANEIO", 40).IsNull());
}

TEST_F(Romaneio, SwitchingTheDeliveryDateFilterOffListsAllOrdersAgain)
{
    Sql("UPDATE TALVO_VEN.PEDIDO SET DATA_ENTREGA = TRUNC(SYSDATE) WHERE SEQUENCIAL_PEDIDO = 4");
    auto& tela = Tela();
    // Checking the box enables the filter button, and Alt+F then applies the filter. No date is
    // typed: the dates the screen starts with must take in today, the delivery date given to order
    // 4.
    user.Check(tela.CHK_FiltroData);
    EXPECT_TRUE(tela.B_Filtrar.Enabled());
    user.Press(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(ColumnTexts(tela.DBGrid1, "NUMERO_PEDIDO"), (QStringList{"4"}));

    // Clearing the box lists all the orders at once, with no further click on B_Filtrar.
    user.Check(tela.CHK_FiltroData, false);
    EXPECT_FALSE(tela.B_Filtrar.Enabled());
    EXPECT_EQ(ColumnTexts(tela.DBGrid1, "NUMERO_PEDIDO"), (QStringList{"1", "2", "4", "6"}));
}

TEST_F(Romaneio, AUserWhoSeesOnlyHisOwnOrdersSeesNoOtherUnderTheDeliveryDateFilter)
{
    // USER is the database user of the session. Order 4 is put under another user and the rest
    // under this one, and with no WHERE every order is due for delivery today.
    Sql("UPDATE TALVO_RH.FUNCIONARIO SET VISUALIZA_PEDIDOS_USUARIO = 1 WHERE USERNAME = USER");
    Sql("UPDATE TALVO_VEN.PEDIDO SET DATA_ENTREGA = TRUNC(SYSDATE), "
        "USUARIO_DIGITACAO = DECODE(SEQUENCIAL_PEDIDO, 4, 'OUTRO', USER)");
    // The order list looked up the user's rights before the update, so it has to look them up
    // again.
    lista.BuscaPermissaoUsuario();
    auto& tela = Tela();
    EXPECT_TRUE(tela.chkMeusPedidos.Checked());
    EXPECT_EQ(ColumnTexts(tela.DBGrid1, "NUMERO_PEDIDO"), (QStringList{"1", "2", "6"}));

    user.Check(tela.CHK_FiltroData);
    user.Click(tela.B_Filtrar);
    // Order 4 is due today as well, so it would show up here if the date filter dropped the
    // restriction to the user's own orders.
    EXPECT_EQ(ColumnTexts(tela.DBGrid1, "NUMERO_PEDIDO"), (QStringList{"1", "2", "6"}));
}

TEST_F(Romaneio, TitlesSortAndCustomersAreNamedAsChosen)
{
    auto& tela = Tela();
    user.ClickTitle(tela.DBGrid1, "CODIGO_CLIENTE");
    user.ClickTitle(tela.DBGrid1, "NUMERO_PEDIDO");
    // The last title clicked decides the order: the numbers run upwards again after the sort by
    // customer.
    EXPECT_EQ(ColumnTexts(tela.DBGrid1, "NUMERO_PEDIDO"), (QStringList{"1", "2", "4", "6"}));
    user.Pick(tela.rdgNomeSocialRazaoSocial, "Razão Social");
    // The column keeps its place in the grid; the choice changes the field it shows and its title.
    EXPECT_EQ(tela.DBGrid1.Columns()[5]->FieldName(), "RAZAO_SOCIAL_CLIENTE");
    EXPECT_EQ(tela.DBGrid1.Columns()[5]->Caption(), "Razão Social");
}

TEST_F(Romaneio, AnAddOfMoreOrdersThanItMayJoinChangesNothing)
{
    Sql("BEGIN FOR I IN 1..1000 LOOP "
        "INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
        "CODIGO_REPRESENTANTE, SEQUENCIAL_REGIAO_VENDA, ID_ESPECIE_COBRANCA, SITUACAO, FECHADO, DATA_EMISSAO, "
        "ORDEM_CARREGAMENTO) VALUES (100 + I, 100 + I, 1, 104, 201, 1, 1, 'A', 1, TRUNC(SYSDATE), 0); "
        "INSERT INTO TALVO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
        "TIPO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO) VALUES (100 + I, 100 + I, 5, 'P', 100, 20); "
        "END LOOP; END;");
    auto& tela = Tela();
    // The limit is checked before the question about a new list, so no answer is announced and no
    // list is left behind.
    user.Expect("Atenção! Não é possível incluir mais de 1000 pedidos no Romaneio de uma só vez.");
    user.Click(tela.b_Adiciona_Todos);
    EXPECT_EQ(Listas(), 0);
    // An order on no list has null in this column; NOT IN is then not true and the row is not
    // counted. Zero therefore means that no order has landed on any other list.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO NOT IN (470, 480, 946)"), 0);
}

TEST_F(Romaneio, InLoadingOrderRemovingAllLeavesTheOrdersWithBatchesAndACostObjectMustMatch)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1");
    Sql("INSERT INTO TALVO_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 3)");
    Sql("INSERT INTO TALVO_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (2, 9)");
    Lista40({{2, 1}, {6, 2}});
    auto& tela = Tela(F_AdicionaPedidoRomaneioCarregamento);
    ExpectLookup(40);
    user.Click(tela.b_Romaneio);
    // This screen asks nothing and stays open as long as a list is open on it, unlike the ordinary
    // one, which asks about the hand-over.
    user.Close(tela);
    EXPECT_TRUE(tela.Visible());

    // Every order has batches, so there is nothing to take off; the list is closed all the same.
    EXPECT_FALSE(tela.b_Remove_Todos.Enabled());
    // The button is disabled, so a click would do nothing; the handler is called directly.
    tela.b_Remove_TodosClick();
    EXPECT_EQ(Pedido(2, "SEQUENCIAL_ROMANEIO"), 40);
    EXPECT_EQ(Pedido(6, "SEQUENCIAL_ROMANEIO"), 40);
    EXPECT_FALSE(tela.Q_Pedido_Romaneio.Active());

    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET CODIGO_OBJETO_CUSTO = 2 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    // With no WHERE this reaches list 40 too, which now has cost object 1 against 2 for the order
    // category.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET CODIGO_OBJETO_CUSTO = 1");
    // Removing all closed the list on the screen, so the next add asks again which list to use.
    Escolhe40();
    user.Expect("A categoria do pedido (1) não possui o mesmo objeto de custo do romaneio!");
    user.PickRows(tela.DBGrid1, {{"SEQUENCIAL_PEDIDO", 1}, {"SEQUENCIAL_PEDIDO", 4}});
    user.Click(tela.b_Adiciona);
    // Order 4 stays off along with order 1: the mismatch stops the add as a whole.
    EXPECT_TRUE(Pedido(4, "SEQUENCIAL_ROMANEIO").IsNull());
}

namespace {

// List 40 holds orders 2 (customer 104) and 6 (customer 102, whom the register does not know), of a category that
// asks the register, in a company that asks it before a hand-over.
struct RomaneioSefaz : SefazTest {
    // Here the parameters are set before the order list opens, so it reads them on opening and
    // nothing has to be reopened.
    void Prepara() override
    {
        Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 0, CONSULTAR_SEFAZ_ROMANEIO = 1");
        Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 1");
        Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, USUARIO_VISTO, EXPEDIDO) "
            "VALUES (40, 1, SYSDATE, 'ADMIN', 0)");
        Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 40 WHERE SEQUENCIAL_PEDIDO IN (2, 6)");
        Open(F_DigitacaoPedido);
        F_SEFAZ->ArquivoConfiguracao = configuracao;
        tela = &F_AdicionaPedidoRomaneio.Create();
        tela->vFiltro_digitacao_pedido = "R";
        tela->Show();
        ExpectLookup(40);
        user.Click(tela->b_Romaneio);
        // Announced after the list is opened, because the consultation comes with the hand-over
        // and not with the choice of the list. It covers one hand-over; a test that tries a second
        // one announces it again.
        user.ExpectModal<TF_ExpedicaoNovoConsultaClienteSefaz>(
            [&](TF_ExpedicaoNovoConsultaClienteSefaz& consulta) { user.Click(consulta.B_Sair); });
    }

    TF_AdicionaPedidoRomaneio* tela = nullptr;
};

} // namespace

// The message names order 2 of customer 104 and leaves out order 6, whose customer the register
// does not know. A blocked customer ends the hand-over at once: the question about orders that
// could not be consulted does not come.
TEST_F(RomaneioSefaz, ACustomerNotEnabledInTheRegisterStopsTheHandOver)
{
    Inabilita();
    user.Expect("OPERAÇÃO NÃO PERMITIDA! O Romaneio (40) possui Cliente(s) Bloqueado(s). \r"
                "Pedido 2 - Cliente 104 - " +
                BuscaCampo("TALVO_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", 104).AsString() +
                ": NÃO HABILITADO NA SEFAZ\r");
    user.Click(tela->b_enviar);
    EXPECT_EQ(BuscaCampo("TALVO_VEN.ROMANEIO", "EXPEDIDO", "SEQUENCIAL_ROMANEIO", 40), 0);
}

// With no customer blocked, order 6 is what raises the question. No leaves the list as it was; Yes
// still needs a second user to log in before the list is dispatched.
TEST_F(RomaneioSefaz, OrdersThatCouldNotBeConsultedGoOnlyWithASecondLogin)
{
    const QString pergunta =
        "Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Expedição?";
    user.Expect(pergunta, Answer::No);
    user.Click(tela->b_enviar);
    EXPECT_EQ(BuscaCampo("TALVO_VEN.ROMANEIO", "EXPEDIDO", "SEQUENCIAL_ROMANEIO", 40), 0);

    // The first attempt used up the dialog announced by the fixture, and the second one consults
    // the register again.
    user.ExpectModal<TF_ExpedicaoNovoConsultaClienteSefaz>(
        [&](TF_ExpedicaoNovoConsultaClienteSefaz& consulta) { user.Click(consulta.B_Sair); });
    user.Expect(pergunta, Answer::Yes);
    ExpectLogin("GERENTE", "gerente");
    user.Click(tela->b_enviar);
    EXPECT_EQ(BuscaCampo("TALVO_VEN.ROMANEIO", "EXPEDIDO", "SEQUENCIAL_ROMANEIO", 40), 1);
}

namespace {

TEST_F(Romaneio, ATitleClickOrdersTheOfferedOrdersByThatColumn)
{
    auto& tela = Tela();
    user.ClickTitle(tela.DBGrid1, "NUMERO_PEDIDO");
    user.ClickTitle(tela.DBGrid1, "NUMERO_PEDIDO");
    const QStringList numeros = ColumnTexts(tela.DBGrid1, "NUMERO_PEDIDO");
    // The size is checked first, because an empty list would count as sorted.
    EXPECT_EQ(numeros.size(), 4);
    // Compared as numbers: as text, 10 would come before 2.
    EXPECT_TRUE(std::ranges::is_sorted(numeros, {}, [](const QString& n) { return n.toInt(); })) << numeros.join(' ');
    // Two clicks must leave one ORDER BY clause, so a new sort takes the place of the last one and
    // is not added after it.
    EXPECT_EQ(tela.Q_Pedidos.SQL().count("/* Clausula ORDER BY */"), 1);
    EXPECT_TRUE(tela.Q_Pedidos.SQL().endsWith("ORDER BY \"NUMERO_PEDIDO\""));
}

} // namespace

// Enter puts the focused order on the load list, and the cursor stays in its place: the next order is the one at hand.
TEST_F(Romaneio, OrdersGoOnTheListOneAfterTheOtherByEnter)
{
    auto& tela = Tela();
    user.PickRow(tela.DBGrid1, {"SEQUENCIAL_PEDIDO", 2});
    user.Expect("Deseja gerar um novo romaneio? ", Answer::Yes);
    user.Press(Qt::Key_Return);
    EXPECT_EQ(ColumnTexts(tela.DBGrid1, "NUMERO_PEDIDO"), (QStringList{"1", "4", "6"}));
    // Order 2 was in the second row; with it gone the second row is order 4, and the cursor is
    // there.
    EXPECT_EQ(tela.Q_Pedidos["SEQUENCIAL_PEDIDO"].AsInteger(), 4);

    // The list is open after the first Enter, so this one adds order 4 without a question.
    user.Press(Qt::Key_Return);
    user.PickRow(tela.DBGrid1, {"SEQUENCIAL_PEDIDO", 6});
    user.Press(Qt::Key_Return);
    EXPECT_EQ(ColumnTexts(tela.DBGrid2, "NUMERO_PEDIDO"), (QStringList{"2", "4", "6"}));
    EXPECT_EQ(tela.Q_Pedidos["SEQUENCIAL_PEDIDO"].AsInteger(), 1) << "past the last row, the cursor is on the last";
}

// Order 2 holds 10 boxes of a cut sold by the kilo, 25 kg net and 26 kg gross, at 38,50, and 20 boxes of a product
// sold by the box at 78,00: the order list counts the boxes of the cut at their net weight, the load lists at their
// gross weight, and each value says which it counts.
TEST_F(Romaneio, TheOrderListAndTheLoadListsSayWhichWeightOfABoxTheirValuesCount)
{
    user.Click(lista.B_Localiza);
    const GridCell pedido = CellOf(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 2}, "VALOR_TOTAL_GRID");
    // 10 boxes of 25 kg at 38,50 are 9.625,00, and 20 boxes at 78,00 are 1.560,00: together
    // 11.185,00.
    EXPECT_EQ(pedido.text, "11.185,00");
    EXPECT_TRUE(pedido.hint.contains("peso médio em estoque ou líquido")) << pedido.hint;
    EXPECT_TRUE(pedido.hint.contains("o romaneio as conta pelo peso bruto")) << pedido.hint;

    auto& tela = Tela();
    // Used on both grids, since an order must show the same value before and after it goes on the
    // list. By gross weight, 10 boxes of 26 kg at 38,50 are 10.010,00, and with the same 1.560,00
    // that makes 11.570,00.
    const auto confere = [&](const TDBGrid& grade) {
        const GridCell valor = CellOf(grade, {"SEQUENCIAL_PEDIDO", 2}, "VALOR_TOTAL");
        EXPECT_EQ(valor.text, "11.570,00");
        EXPECT_TRUE(valor.hint.contains("pelo peso bruto (com a embalagem)")) << valor.hint;
        EXPECT_TRUE(valor.hint.contains("a lista de pedidos as conta pelo peso líquido")) << valor.hint;
    };
    confere(tela.DBGrid1);
    user.Expect("Deseja gerar um novo romaneio? ", Answer::Yes);
    user.PickRow(tela.DBGrid1, {"SEQUENCIAL_PEDIDO", 2});
    user.Click(tela.b_Adiciona);
    confere(tela.DBGrid2);
}
