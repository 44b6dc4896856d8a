/*
 * Drives the entry note's editor through its purchase orders with simulated keys and clicks, then
 * checks both what the grids show and what the tables hold. SQL puts the note in its starting
 * state, and a script then runs with the editor open on the items tab. The messages, dialogs and
 * lookups that a step raises are queued before the step itself, in the order in which they appear,
 * because a modal dialog keeps control until it closes. Checks made after the script read the
 * tables again, so they tell stored data from data that was merely displayed.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "purchasing/notas/tests/EditorNaAba.h"

#include "testing/GridTexts.h"

namespace {

/// Note 101, without items, as a note of supplier 402, whose order 2026/88 ("OC-088") still has 40 boxes of 902 at
/// 31,50 and 10 of 905 at 24,80 to receive; the company generates a note's items from its orders.
struct Ordens : EditorNaAba {
    void SetUp() override
    {
        // The base set-up goes first, so that nothing it does can undo the changes made to note
        // 101 below.
        EditorNaAba::SetUp();
        ExecSQL(
            "UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL, ESPECIE = 'NF', ID_MODELO_DOCUMENTO_EFD = 1,"
            " CODIGO_FORNECEDOR = 402 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
        ExecSQL("UPDATE TALVO.CONFIG_TALVO SET GERAR_ITEM_ENTRADA = 1");
    }
    // The script receives the live editor, so checks on its grids and queries belong inside it.
    // Checks on stored rows can follow the call.
    void NaNota(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& script)
    {
        EditorNaAba::NaAba(101, &TAbasView::TabSheetItens, script);
    }
    /// With OC-088 added, which gives the note 902 (Contrafilé) and 905 (Traseiro).
    void ComOrdem(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& script)
    {
        NaNota([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            // The dialog's script is registered before the click on b_add_ordem, since that click
            // opens the dialog and returns after it has closed. By the time the caller's script
            // runs, the order is linked and the items exist.
            user.ExpectModal<TF_Nota_Entrada_Detalhe_Ordem_Novo>([&](TF_Nota_Entrada_Detalhe_Ordem_Novo& dialogo) {
                // The lookup's answer has to be waiting when F3 opens it.
                ExpectLookup("OC-088");
                user.Press(dialogo.DBEdit1, Qt::Key_F3);
                user.Click(dialogo.B_Grava);
            });
            user.Click(editor.Direito.b_add_ordem);
            script(editor);
        });
    }
    // Counts link rows, whether or not their order exists. The result can therefore be higher than
    // the number of orders in the grid, as with a link to 2026/999.
    static int Ligadas()
    {
        return SelectValue("SELECT COUNT(*) FROM TALVO_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = 101")
            .AsInteger();
    }
    // Reads the order's line of 902 straight from its table, so the value does not depend on what
    // the editor has loaded.
    static double Recebida()
    {
        return SelectValue("SELECT QUANTIDADE_RECEBIDA FROM TALVO_MAT.ITEM_COMPRA WHERE SEQUENCIAL_ITEM_COMPRA = 71881")
            .AsFloat();
    }
};

TEST_F(Ordens, AnOrderAddedGeneratesTheNotesItemsAndTheHeaderTakesItsTotals)
{
    // The line takes the expense account of the order, not the supplier's.
    ExecSQL("UPDATE TALVO_MAT.ORDEM_COMPRA SET CODIGO_EMPENHO = 3101 WHERE SEQUENCIAL_ORDEM_COMPRA = 7188");
    // Repeats the steps of ComOrdem instead of calling it, because the dialog's captions have to
    // be checked between the lookup and the save.
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Ordem_Novo>([&](TF_Nota_Entrada_Detalhe_Ordem_Novo& dialogo) {
            ExpectLookup("OC-088");
            user.Press(dialogo.DBEdit1, Qt::Key_F3);
            EXPECT_EQ(dialogo.Edit2.Caption(), "2026/14");
            // 40 boxes at 31,50 make 1.260,00 and 10 at 24,80 make 248,00, together 1.508,00. The
            // same sum is expected in the order grid, in the note's header and in the stored rows.
            EXPECT_EQ(dialogo.Edit4.Caption(), "1.508,00");
            user.Screenshot(dialogo);
            user.Click(dialogo.B_Grava);
        });
        user.Click(editor.Direito.b_add_ordem);
        EXPECT_EQ(ColumnTexts(editor.Ordens.grdOrdemCompra, "NUMERO_ORDEM"), QStringList{"OC-088"});
        EXPECT_EQ(editor.Q_Ordem_Compra_Entregue["CODIGO_EMPENHO"].AsInteger(), 3101);
        EXPECT_EQ(ColumnTexts(editor.Ordens.grdOrdemCompra, "VALOR_TOTAL"), QStringList{"1.508,00"});
        EXPECT_EQ(editor.Q_Ordem_Compra_Entregue["PRAZO_PAGAMENTO"].AsString(), "28 DIAS DA ENTREGA");
        // One item for each of the order's two lines still to be received.
        EXPECT_EQ(editor.Q_Item_Entrada.RecordCount(), 2);
        EXPECT_DOUBLE_EQ(editor.MainTable["TOTAL_PRODUTOS"].AsFloat(), 1508);
    });
    // From here on the tables are read: one link, and items and header that agree on the total. A
    // total computed for display alone would fail here.
    EXPECT_EQ(Ligadas(), 1);
    EXPECT_EQ(SelectValue("SELECT SUM(VALOR_TOTAL) FROM TALVO_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101")
                  .AsFloat(),
              1508);
    EXPECT_DOUBLE_EQ(
        SelectValue("SELECT TOTAL_PRODUTOS FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101").AsFloat(),
        1508);
}

TEST_F(Ordens, ANoteOpenedShowsTheOrderItDeliversAndItsItemUnderTheNotesItem)
{
    // Note 1803 of supplier 402 delivers the hundred boxes of 902 of order 2026/71.
    EditorNaAba::NaAba(103, &TAbasView::TabSheetItens, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_EQ(ColumnTexts(editor.Ordens.grdOrdemCompra, "NUMERO_ORDEM"), QStringList{"OC-071"});
        EXPECT_EQ(ColumnTexts(editor.Ordens.grdOrdemCompra, "VALOR_TOTAL"), QStringList{"3.150,00"});
        TDBGrid& grid = editor.Abas.view_ItensEntrada;
        // DetailTexts returns the rows of an unfolded item and nothing for a folded one, so the
        // expander has to be clicked before the checks.
        user.ClickExpander(grid, {"CODIGO_MATERIAL", 902});
        EXPECT_EQ(DetailTexts(grid, "ANO_NUMERO_ORDEM_COMPRA"), QStringList{"2026/71"});
        EXPECT_EQ(DetailTexts(grid, "QUANTIDADE"), QStringList{"100,0000"});
    });
}

// Two different refusals follow each other. Leaving the field with an order that cannot be
// received clears the number, and saving then meets an empty number and gives the other message.
// The dialog stays open after both, and nothing is linked.
TEST_F(Ordens, AnOrderNotToBeReceivedIsRefusedAndAnEmptyOneIsNotSaved)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Ordem_Novo>([&](TF_Nota_Entrada_Detalhe_Ordem_Novo& dialogo) {
            // Received in full.
            user.Expect("Ordem de Compra não cadastrada ou já baixada!");
            user.TypeAndLeave(dialogo.DBEdit1, "OC-089");
            EXPECT_TRUE(dialogo.MainTable["NUMERO_ORDEM"].IsNull());
            user.Expect("Ordem de Compra inválida!");
            user.Click(dialogo.B_Grava);
            EXPECT_TRUE(dialogo.Visible());
            // The refused number was not kept, so there is nothing to ask about.
            user.Close(dialogo);
        });
        user.Click(editor.Direito.b_add_ordem);
    });
    EXPECT_EQ(Ligadas(), 0);
}

// "Yes" on closing saves as the button does: an order found and then replaced by a refused number is not linked.
TEST_F(Ordens, AnOrderReplacedByARefusedNumberIsNotSavedOnClosing)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Ordem_Novo>([&](TF_Nota_Entrada_Detalhe_Ordem_Novo& dialogo) {
            ExpectLookup("OC-088");
            user.Press(dialogo.DBEdit1, Qt::Key_F3);
            user.Expect("Ordem de Compra não cadastrada ou já baixada!");
            user.TypeAndLeave(dialogo.DBEdit1, "OC-089");
            // A single Close raises both messages: the question comes first, and its "Yes" starts
            // the save that the second message refuses. They are queued in that order.
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
            user.Expect("Ordem de Compra inválida!");
            user.Close(dialogo);
            EXPECT_TRUE(dialogo.Visible());
            // The refused save leaves the changes pending, so the next Close asks again. "No"
            // discards them and lets the dialog go.
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(dialogo);
        });
        user.Click(editor.Direito.b_add_ordem);
    });
    EXPECT_EQ(Ligadas(), 0);
}

// Under the divergences' workflow a note of a category that does not require an order needs the order's requester:
// "Yes" on closing refuses it as the save button does, and the note keeps what was stored.
TEST_F(Ordens, ANoteSavedOnClosingStillNeedsTheRequesterOfItsOrder)
{
    ExecSQL("UPDATE TALVO_GER.GRUPO_WORKFLOW SET ATIVO = 1 WHERE ID_TABELA_BASE = 1");
    // The subquery finds the category through the note, so the test does not depend on which
    // category note 101 has.
    ExecSQL("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET OBRIGATORIO_ORDEM_COMPRA = 0, CONTRATO_DESPESA = 0 WHERE "
            "SEQUENCIAL_CATEGORIA_ENTRADA = (SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA WHERE "
            "SEQUENCIAL_NOTA_ENTRADA = 101)");
    // OBSERVACOES starts as null so that the last check means something: a remark found there
    // afterwards could only come from a save that should have been refused.
    ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_FUNCIONARIO = NULL, OBSERVACOES = NULL "
            "WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    // The callback after the script queues the answer for the question asked when the editor is
    // finally closed. With "No" there, the typed remark is dropped.
    NaAba(
        101, &TAbasView::TabSheetItens,
        [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            // An ASSERT, because the focus check below makes no sense unless the requester's panel
            // is shown.
            ASSERT_TRUE(editor.Direito.panel_Solicitante.Visible());
            user.TypeAndLeave(editor.Totais.memoObservacoes, "Conferida na portaria");
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
            user.Expect("Informe o solicitante da ordem de compra!");
            user.Close(editor);
            EXPECT_TRUE(editor.Visible());
            // The refusal also takes the user to the field that has to be filled in.
            EXPECT_TRUE(editor.Direito.DBEdit11.Focused());
        },
        [&] { user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No); });
    EXPECT_TRUE(
        SelectValue("SELECT OBSERVACOES FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101").IsNull());
}

TEST_F(Ordens, DeletingAnOrderAsksFirstAndANoLeavesTheOrderAsItWas)
{
    // The link is written directly, without the dialog that would generate items from the order.
    // The note's one item is then the row inserted below, with a known quantity of 5.
    ExecSQL(
        "INSERT INTO TALVO_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"
        " VALUES (101, 2026, 88)");
    // The note holds 5 boxes of the order's 902, of which 7 are received: the orders' update takes the note's in.
    ExecSQL("UPDATE TALVO_MAT.ITEM_COMPRA SET QUANTIDADE_RECEBIDA = 7 WHERE SEQUENCIAL_ITEM_COMPRA = 71881");
    ExecSQL("INSERT INTO TALVO_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
            " CODIGO_MATERIAL, QUANTIDADE, CODIGO_ALMOXARIFADO) VALUES (10102, 10102, 101, 902, 5, 1)");
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_EQ(ColumnTexts(editor.Ordens.grdOrdemCompra, "NUMERO_ORDEM"), QStringList{"OC-088"});
        // "No" is tried before "Yes" on the same order. The link count and the received quantity
        // must both be unchanged after it, so that the second attempt starts from the same state.
        user.Expect("Deseja excluir registro?", Answer::No);
        user.Click(editor.Direito.b_exclui_ordem);
        EXPECT_EQ(Ligadas(), 1);
        EXPECT_DOUBLE_EQ(Recebida(), 7);

        user.Expect("Deseja excluir registro?", Answer::Yes);
        user.Click(editor.Direito.b_exclui_ordem);
        EXPECT_EQ(Ligadas(), 0);
        EXPECT_DOUBLE_EQ(Recebida(), 12);
        EXPECT_TRUE(editor.Q_Ordem_Compra_Entregue.IsEmpty());
    });
}

TEST_F(Ordens, ASecondOrderIsRefusedWhereTheCompanyAllowsOne)
{
    ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA_PARAMETROS SET PERMITE_VARIAS_ORDENS_COMPRA = 0 WHERE CODIGO_EMPRESA = 1");
    // The link is inserted by SQL because the dialog refuses OC-089, which has been received in
    // full. It still counts as the order that the note already has.
    ExecSQL(
        "INSERT INTO TALVO_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"
        " VALUES (101, 2026, 89)");
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // No dialog is registered, just the message: the refusal has to come on the click itself,
        // before the order dialog opens.
        user.Expect("Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias "
                    "Ordens de Compra para a mesma nota fiscal. Por favor verifique.");
        user.Click(editor.Direito.b_add_ordem);
    });
    EXPECT_EQ(Ligadas(), 1);
}

} // namespace

// Only the orders that the grid lists count: a link whose order is gone holds no order on the note.
TEST_F(Ordens, ALinkThatTheOrderGridDoesNotListIsNoSecondOrder)
{
    ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA_PARAMETROS SET PERMITE_VARIAS_ORDENS_COMPRA = 0 WHERE CODIGO_EMPRESA = 1");
    // The parameter is the same as in the refusal test; what differs is that there is no order
    // 2026/999. ComOrdem must get through its dialog without the refusal message.
    ExecSQL(
        "INSERT INTO TALVO_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"
        " VALUES (101, 2026, 999)");
    ComOrdem([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_EQ(ColumnTexts(editor.Ordens.grdOrdemCompra, "NUMERO_ORDEM"), QStringList{"OC-088"});
    });
    // The link to 999 is still there beside the new one to OC-088, which makes two, while the grid
    // lists one.
    EXPECT_EQ(Ligadas(), 2);
}

TEST_F(Ordens, TheOrderHistoryOfAnItemListsTheNotesThatReceivedItsMaterial)
{
    ComOrdem([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // The history is that of the item under the cursor, so the row is chosen first. On 902 the
        // dialog would show another material and other amounts.
        user.PickRow(editor.Abas.view_ItensEntrada, {"CODIGO_MATERIAL", 905});
        ASSERT_TRUE(editor.Abas.b_Historico_OC.Visible());
        // This only queues the dialog's script. The dialog opens with the F7 at the end, which is
        // why the button's hint can still be checked in between.
        user.ExpectModal<TF_Nota_Entrada_Detalhe_OC_Novo>([&](TF_Nota_Entrada_Detalhe_OC_Novo& historico) {
            EXPECT_TRUE(historico.DBText3.Text().startsWith("905 - "));
            EXPECT_EQ(ColumnTexts(historico.DBGrid1, "ANO_NUMERO_ORDEM_COMPRA"), QStringList{"2026/88"});
            // 10 units at 24,80 make 248,00, in the order's list here and in the list of notes
            // below.
            EXPECT_EQ(ColumnTexts(historico.DBGrid1, "VALOR_TOTAL"), QStringList{"248,00"});
            // The order item's amounts and quantities keep their decimals, as in the invoice's own list.
            EXPECT_EQ(ColumnTexts(historico.DBGrid1, "VALOR_UNITARIO"), QStringList{"24,80"});
            EXPECT_EQ(ColumnTexts(historico.DBGrid1, "QUANTIDADE"), QStringList{"10,0000 UN"});
            // The note being edited is itself the one that received the material, through the
            // items just generated from the order.
            EXPECT_EQ(historico.Q_Notas.RecordCount(), 1);
            EXPECT_EQ(historico.Q_Notas["SEQUENCIAL_NOTA_ENTRADA"].AsInteger(), 101);
            EXPECT_EQ(ColumnTexts(historico.DBGrid2, "VALOR_TOTAL"), QStringList{"248,00"});
            user.Screenshot(historico);
            user.Close(historico);
        });
        EXPECT_EQ(editor.Abas.b_Historico_OC.ShownHint(), "Histórico OC (F7)");
        user.Press(editor.Abas.view_ItensEntrada, Qt::Key_F7);
    });
}

// The items grid: its search box, the order items unfolded under an item, and the reception's level of composed
// products.

TEST_F(Ordens, TheSearchMovesToTheItemByCodeOrByTheBeginningOfItsName)
{
    ComOrdem([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TQuery& itens = editor.Q_Item_Entrada;
        ASSERT_EQ(itens.RecordCount(), 2);
        EXPECT_EQ(editor.Abas.cbCampoPesq.Text(), "Código");

        // The search runs as the text is typed; no key or button follows before the cursor is
        // checked.
        user.Type(editor.Abas.edtPesq, "905");
        EXPECT_EQ(itens["CODIGO_MATERIAL"].AsInteger(), 905);

        user.Pick(editor.Abas.cbCampoPesq, "Descrição");
        // Changing the search field empties the box and puts the focus back in it, so a code typed
        // earlier is not left behind as the beginning of a name.
        EXPECT_TRUE(editor.Abas.edtPesq.Text().isEmpty());
        EXPECT_TRUE(editor.Abas.edtPesq.Focused());
        // The lower-case "contra" has to find "Contrafilé", so the comparison ignores case and
        // needs just the start of the name.
        user.Type(editor.Abas.edtPesq, "contra");
        EXPECT_EQ(itens["CODIGO_MATERIAL"].AsInteger(), 902);

        // Not a number: said so, and code 0 is searched, which no item has.
        user.Pick(editor.Abas.cbCampoPesq, "Código");
        user.Expect("O valor inserido não é válido. Por favor, insira um número ou escolha a opção \"DESCRIÇÃO\" no "
                    "campo de Pesquisa");
        user.Type(editor.Abas.edtPesq, "X");
        // The cursor was already on 902 from the search by name, so this checks that a search
        // without a match leaves it where it was.
        EXPECT_EQ(itens["CODIGO_MATERIAL"].AsInteger(), 902);
    });
}

TEST_F(Ordens, AnItemUnfoldsTheOrderItemsOfItsMaterialAndMovingOnFoldsThem)
{
    ComOrdem([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TDBGrid& grid = editor.Abas.view_ItensEntrada;
        user.PickRow(grid, {"CODIGO_MATERIAL", 905});
        ASSERT_TRUE(editor.Abas.b_Historico_OC.Visible());
        user.ClickExpander(grid, {"CODIGO_MATERIAL", 905});
        EXPECT_EQ(DetailTexts(grid, "ANO_NUMERO_ORDEM_COMPRA"), QStringList{"2026/88"});
        EXPECT_EQ(DetailTexts(grid, "ID_ITEM_COMPRA"), QStringList{"2"});
        EXPECT_EQ(DetailTexts(grid, "QUANTIDADE"), QStringList{"10,0000"});
        EXPECT_EQ(DetailTexts(grid, "VALOR_TOTAL"), QStringList{"248,00"});
        user.Screenshot(editor, "ItensOrdemCompra");

        // Folding hides the history until the cursor moves again.
        user.ClickExpander(grid, {"CODIGO_MATERIAL", 905});
        EXPECT_FALSE(editor.Abas.b_Historico_OC.Visible());
        // Unfolded once more so that the move to 902 has something to fold. Without this click the
        // check for empty details would pass whatever the move did.
        user.ClickExpander(grid, {"CODIGO_MATERIAL", 905});
        user.PickRow(grid, {"CODIGO_MATERIAL", 902});
        EXPECT_TRUE(DetailTexts(grid, "ANO_NUMERO_ORDEM_COMPRA").isEmpty());
        EXPECT_TRUE(editor.Abas.b_Historico_OC.Visible());
    });
}

TEST_F(Ordens, TheReceptionUnfoldsComponentsOnlyForANoteOfComposedProducts)
{
    ComOrdem([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TDBGrid& recepcao = editor.Conferencia.view_RecepcaoFisica;
        user.OpenTab(editor.Abas.TabSheetConferencia);
        // No composition has been entered yet for the note's products, so the grid has no second
        // level to offer.
        EXPECT_FALSE(editor.existemItensCompostos());
        EXPECT_FALSE(recepcao.DetailVisible());

        // The Traseiro (product 5) is cut into Picanha and Contrafilé.
        ExecSQL("INSERT INTO TALVO_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_COMPONENTE, QUANTIDADE)"
                " SELECT 5, 1, 0.2 FROM DUAL UNION ALL SELECT 5, 2, 0.3 FROM DUAL");
        // The composition was inserted behind the open editor. Leaving the reception tab and
        // returning to it makes the editor look again, and the level appears without reopening the
        // note.
        user.OpenTab(editor.Abas.TabSheetItens);
        user.OpenTab(editor.Abas.TabSheetConferencia);
        EXPECT_TRUE(editor.existemItensCompostos());
        EXPECT_TRUE(recepcao.DetailVisible());
    });
}

TEST_F(Ordens, AComposedProductListsItsComponentsUnderItAgainstWhatTheReceptionCounted)
{
    // The Traseiro (product 5) is cut into Picanha and Acém; the scale counted 1,5 kg of the Picanha in 2 pieces.
    ExecSQL("INSERT INTO TALVO_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_COMPONENTE, QUANTIDADE)"
            " SELECT 5, 1, 0.2 FROM DUAL UNION ALL SELECT 5, 4, 0.3 FROM DUAL");
    // Ties the note to reception 11. The counted row inserted below carries the same number, which
    // is how its figures reach this note.
    ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET ID_RECEPCAO_PRODUTO = 11 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    // The category has to have physical reception switched on for the reception group to be shown,
    // which the ASSERT below relies on.
    ExecSQL(
        "UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_RECEPCAO_FISICA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    ExecSQL("INSERT INTO TALVO_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
            "SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, QUANTIDADE, PESO) VALUES (1, 11, 1, 1, 2, 1.5)");
    ComOrdem([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TDBGrid& recepcao = editor.Conferencia.view_RecepcaoFisica;
        user.OpenTab(editor.Abas.TabSheetConferencia);
        ASSERT_TRUE(editor.Conferencia.gbRecepcaoFisica.Visible());
        // The Contrafilé, made of nothing, is its own component; the Traseiro's 10 kg give 2 kg and 3 kg.
        EXPECT_EQ(DetailTexts(recepcao, "CODIGO_MATERIAL"), (QStringList{"902", "901", "904"}));
        EXPECT_EQ(DetailTexts(recepcao, "DESCRICAO_MATERIAL"),
                  (QStringList{"Contrafilé Resfriado", "Picanha Resfriada", "Acém Congelado"}));
        // The composition's quantities multiply the item's: 10 x 0,2 = 2,00 of Picanha and 10 x
        // 0,3 = 3,00 of Acém. The 40 of Contrafilé pass through unchanged.
        EXPECT_EQ(DetailTexts(recepcao, "QTDE_NOTA"), (QStringList{"40,00", "2,00", "3,00"}));
        // mid(1) drops the first row, the Contrafilé, so from here on the checks cover the two
        // components of the Traseiro.
        EXPECT_EQ(DetailTexts(recepcao, "PESO_NOTA").mid(1), (QStringList{"2,000", "3,000"}));
        // Nothing was counted for the Acém, and it has to show zeros rather than be missing from
        // the list. The Picanha shows its 2 pieces, and 1,500 kg in the weight column.
        EXPECT_EQ(DetailTexts(recepcao, "QTDE_RECEPCAO").mid(1), (QStringList{"2,00", "0,00"}));
        EXPECT_EQ(DetailTexts(recepcao, "PESO_RECEPCAO").mid(1), (QStringList{"1,500", "0,000"}));
        user.Screenshot(editor, "TF_Nota_Entrada_Detalhe_Novo_recepcao_fisica");
    });
}
