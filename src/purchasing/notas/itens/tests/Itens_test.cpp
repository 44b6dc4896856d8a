// The items of an incoming invoice as a user types them: the item editor over the note's editor, the save with its
// checks, and what the note's totals and tax lines do afterwards.
#include "frame/dialogs/U_PesquisaGlobal.h"
#include "purchasing/notas/itens/tests/Itens.h"

#include "testing/Geometry.h"

// Item 10 × 5,00 is typed, given three CFOPs in turn, taxed at 18 % and saved. The amounts are
// compared twice: in the open editor, where leaving the fields works them out, and afterwards in
// the database, where the save must have put them together with the note's tax lines.
TEST_F(Itens, AnItemTypedAndSavedShowsItsValueAndRebuildsTheNotesTaxLines)
{
    // The note's own totals are set to 50, the value of the one item typed below (10 × 5,00), so
    // that note and item agree.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 50, VALOR_TOTAL = 50 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    // The item shows the CFOP's name, which may be shorter than its description.
    Sql("UPDATE TALVO_MAT.NATUREZA_OPERACAO SET NOME = 'COMPRA P/ INDUSTRIALIZACAO' WHERE CODIGO_NATUREZA_OPERACAO = 2101");
    // The script runs while the item editor is open and ends with the save, so what follows this
    // call reads the stored item and no longer the editor's record.
    NovoItem([&](Item& item) {
        Digita(item, "10", "5,00");
        EXPECT_EQ(item.txtMaterial.Caption(), "Picanha Resfriada");
        EXPECT_EQ(item.MainTable["CODIGO_ALMOXARIFADO"].AsInteger(), 1);
        EXPECT_EQ(item.txtAlmoxarifado.Caption(), "Produtos Acabados");
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_MERCADORIA"].AsFloat(), 50);
        EXPECT_DOUBLE_EQ(item.MainTable["QUANTIDADE_UND"].AsFloat(), 10);
        // The supplier is of another state: a CFOP of purchases within the state is refused.
        user.Expect("Não pode utilizar este CFOP, pois não é Fora do Estado!");
        // A message has to be announced before the action that raises it, because the dialog comes
        // up inside the typing call. 1101 is refused for the supplier's state.
        user.TypeAndLeave(item.DBEdit18, "1101");
        // A refused CFOP keeps the cursor in its field. The two further codes are therefore typed
        // into the same field, 5101 being refused as not of entry and 2101 accepted.
        EXPECT_TRUE(item.DBEdit18.Focused());
        user.Expect("O CFOP informado não é de Entrada! Por favor, verifique! ");
        user.TypeAndLeave(item.DBEdit18, "5101");
        user.TypeAndLeave(item.DBEdit18, "2101");
        // The credit base is not typed anywhere in this script: accepting CFOP 2101 fills it in,
        // along with the caption checked next.
        EXPECT_EQ(item.MainTable["CODIGO_BASE_CREDITO"].AsInteger(), 2);
        EXPECT_EQ(item.txtCfop.Caption(), "COMPRA P/ INDUSTRIALIZACAO");
        Tributa(item, "18");
        // Leaving the total field works the ICMS out again from the rate given just before: 18 %
        // of the base of 50,00 is 9,00.
        user.TypeAndLeave(item.DBEdit14, "50,00");
        EXPECT_DOUBLE_EQ(item.MainTable["BASE_CALCULO_ICMS"].AsFloat(), 50);
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_ICMS_NFE"].AsFloat(), 9);
        user.Screenshot(item);
        user.Click(item.B_Grava);
    });
    // These values come from the database. The total equals the goods' value since the item has
    // neither freight nor discount, and the unit cost is 50 / 10 = 5.
    EXPECT_DOUBLE_EQ(DoItem("VALOR_MERCADORIA").AsFloat(), 50);
    EXPECT_DOUBLE_EQ(DoItem("VALOR_TOTAL").AsFloat(), 50);
    EXPECT_DOUBLE_EQ(DoItem("VALOR_UNITARIO").AsFloat(), 5);
    EXPECT_EQ(DoItem("SITUACAO_TRIBUTARIA_ICMS").AsString(), "000");
    EXPECT_EQ(DoItem("CODIGO_TIPO_CREDITO").AsInteger(), 101);
    EXPECT_EQ(DoItem("UTILIZACAO").AsString(), "C");
    // The automatic ICMS line carries the item's base and value; the IPI line its total as other.
    EXPECT_DOUBLE_EQ(SelectValue("SELECT SUM(BASE_CALCULO) FROM TALVO_MAT.TRIBUTACAO_ENTRADA "
                                 "WHERE SEQUENCIAL_NOTA_ENTRADA = 101 AND CODIGO_TIPO_IMPOSTO = 1 AND ORIGEM = 'A'")
                         .AsFloat(),
                     50);
    // Unlike the sum above, this one does not filter on the origin, so a second ICMS line of any
    // origin with a credit would push it past 9 and be noticed.
    EXPECT_DOUBLE_EQ(SelectValue("SELECT SUM(IMPOSTO_CREDITADO) FROM TALVO_MAT.TRIBUTACAO_ENTRADA "
                                 "WHERE SEQUENCIAL_NOTA_ENTRADA = 101 AND CODIGO_TIPO_IMPOSTO = 1")
                         .AsFloat(),
                     9);
}

TEST_F(Itens, TheGridShowsTheSavedItem)
{
    // Set before the item is typed, because NovoItem calls it with the note's editor once the item
    // editor has closed; assigned afterwards it would come too late to see the grid.
    depois = [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_EQ(ColumnTexts(editor.Abas.view_ItensEntrada, "VALOR_TOTAL"), (QStringList{"50,00"}));
        EXPECT_EQ(ColumnTexts(editor.Abas.view_ItensEntrada, "NOME_MATERIAL"), (QStringList{"Picanha Resfriada"}));
        // The items are listed without totals under them: the note's own fields carry its sums.
        for (const char* coluna : {"QUANTIDADE_CONVERSAO", "VALOR_TOTAL", "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE"})
            EXPECT_EQ(FooterText(editor.Abas.view_ItensEntrada, coluna), "") << coluna;
        // The note takes over the item's freight, and its total adds it to the products' value typed from the paper
        // note; with an item the note keeps its number and issuer.
        EXPECT_DOUBLE_EQ(editor.MainTable["TOTAL_PRODUTOS"].AsFloat(), 48250);
        EXPECT_DOUBLE_EQ(editor.MainTable["FRETE"].AsFloat(), 7.5);
        // 48.250,00 + 7,50 = 48.257,50. The item's own 50,00 does not enter the sum: the products'
        // value stays as it was typed on the note, and only the freight follows the item.
        EXPECT_DOUBLE_EQ(editor.MainTable["VALOR_TOTAL"].AsFloat(), 48257.5);
        EXPECT_FALSE(editor.Cabecalho.DBEdit4.Enabled());
        EXPECT_FALSE(editor.Cabecalho.DBEdit1.Enabled());
        EXPECT_FALSE(editor.Cabecalho.DBEdtCNPJPessoa.Enabled());
        user.Screenshot(editor);
        // The automatic tax lines are the item's: its ICMS of 12 % on 50,00 and the freight of 7,50 (6,90), and the
        // IPI of other entries.
        user.OpenTab(editor.Abas.TabSheetImpostos);
        EXPECT_EQ(ColumnTexts(editor.Impostos.view_Tributacao, "TIPO_IMPOSTO"), (QStringList{"ICMS", "IPI"}));
        // Only the ICMS line's base is compared. QStringList::value gives an empty string for a
        // row that does not exist, so a missing line fails the comparison instead of reading past
        // the end of the list.
        EXPECT_EQ(ColumnTexts(editor.Impostos.view_Tributacao, "BASE_CALCULO").value(0), "57,50");
        EXPECT_EQ(ColumnTexts(editor.Impostos.view_Tributacao, "IMPOSTO_CREDITADO"), (QStringList{"6,90", "0,00"}));
        user.Screenshot(editor, "TF_Nota_Entrada_Detalhe_Novo_impostos_do_item");
    };
    NovoItem([&](Item& item) {
        // No rate is passed here, which leaves the item at 12 %: (50,00 + 7,50) × 12 % = 6,90, the
        // credit expected in the tax tab above.
        Tributa(item);
        Digita(item, "10", "5,00");
        // The freight is typed after quantity and price and before the save, so the stored item
        // already carries the 7,50 that the note takes over.
        user.TypeAndLeave(item.DBEdit46, "7,50");
        user.Click(item.B_Grava);
    });
}

// A new item starts with the credit marks of the note's category. The category is rewritten before
// each opening, and a column left empty there must count as "does not credit".
TEST_F(Itens, ANewItemCreditsTheTaxesThatItsCategoryCreditsAndNoneThatItLeavesUnsaid)
{
    // The category's key is read from the note instead of being written down, and kept as text
    // because it goes into the UPDATE as a placeholder's value.
    const QString categoria =
        Variant(BuscaCampo("TALVO_MAT.NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", Nota))
            .AsString();
    // The marks are held as SQL text so that NULL can be written as well as 0 and 1. The last case
    // sets the two columns differently, which shows that ICMS and IPI are read independently of
    // each other.
    const struct {
        const char* icms;
        const char* ipi;
        bool creditaIcms, creditaIpi;
    } casos[] = {{"NULL", "NULL", false, false}, {"1", "1", true, true}, {"0", "1", false, true}};
    for (const auto& caso : casos) {
        Sql(QString("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET CREDITA_ICMS = %1, CREDITA_IPI = %2 "
                    "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = %3")
                .arg(caso.icms, caso.ipi, categoria));
        NovoItem([&](Item& item) {
            // Comparing with 1 first turns the field into a yes or no, so an item that holds 0 and
            // one that holds nothing are both taken as not crediting.
            EXPECT_EQ(item.MainTable["CREDITA_ICMS"].AsInteger() == 1, caso.creditaIcms) << caso.icms;
            EXPECT_EQ(item.MainTable["CREDITA_IPI"].AsInteger() == 1, caso.creditaIpi) << caso.ipi;
            // The new record is dropped before the window is closed. Left in insertion, it would
            // make the close ask whether to save the changed data, a question that this script
            // does not announce.
            item.MainTable->Cancel();
            user.Close(item);
        });
    }
}

// A blocked material (situation 'B') is marked by colour in the lookup but not withheld: after the
// warning, its code stays in the item.
TEST_F(Itens, TheMaterialLookupShowsABlockedMaterialInRedAndLetsItBeChosen)
{
    Sql("UPDATE TALVO_MAT.MATERIAL SET SITUACAO = 'B' WHERE CODIGO_MATERIAL = 902");
    NovoItem([&](Item& item) {
        // The lookup's script and the warning are both prepared before F3 is pressed, since the
        // key opens the lookup and, once a row is confirmed there, raises the warning, all within
        // one call.
        user.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& lookup) {
            EXPECT_EQ(CellOf(lookup.DBGrid1, {"Código", 902}, "Nome").color, Color::Red);
            // Material 901 is not blocked and serves as the comparison: without it, a lookup that
            // painted all its rows red would pass too.
            EXPECT_EQ(CellOf(lookup.DBGrid1, {"Código", 901}, "Nome").color, Color::Default);
            user.PickRow(lookup.DBGrid1, {"Código", 902});
            user.Click(lookup.B_OK);
        });
        user.Expect("Código informado pertence a um material Bloqueado, verifique!");
        user.Press(item.DBEdit1, Qt::Key_F3);
        // The warning informs and does not refuse, so 902 is in the record when the key press
        // returns.
        EXPECT_EQ(item.MainTable["CODIGO_MATERIAL"].AsInteger(), 902);
        item.MainTable->Cancel();
        user.Close(item);
    });
}

// Drives the items list by key presses alone. The modal scripts are nested: the item editor's
// script is registered from within the note editor's, each before the key that opens its window.
TEST_F(Itens, TheItemsListTakesItsButtonsByKeyboard)
{
    // Ins on the list adds an item, Enter changes the item under the cursor, Ctrl+Del deletes the ticked ones.
    user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", Nota});
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetItens);
        user.ExpectModal<Item>([&](Item& item) {
            EXPECT_EQ(item.MainTable->State(), DataSetState::Insert);
            Tributa(item);
            Digita(item, "10", "5,00");
            user.Click(item.B_Grava);
        });
        user.Press(editor.Abas.view_ItensEntrada, Qt::Key_Insert);
        // The count is read while the note's editor is still open, so the item must have reached
        // the database with its own save. A failed ASSERT leaves only this lambda; the rest of the
        // test goes on.
        ASSERT_EQ(DoItem("COUNT(*)").AsInteger(), 1);

        // Enter must open the stored item instead of starting a new one, which the material 901
        // shows. Nothing is changed in it, so it closes without a question.
        user.ExpectModal<Item>([&](Item& item) {
            EXPECT_EQ(item.MainTable["CODIGO_MATERIAL"].AsInteger(), 901);
            user.Close(item);
        });
        user.Press(editor.Abas.view_ItensEntrada, Qt::Key_Return);

        // No row has been ticked, and the row under the cursor does not count as a selection:
        // Ctrl+Del reports that nothing is selected and deletes nothing.
        user.Expect("Não há ítens selecionados!");
        user.Press(editor.Abas.view_ItensEntrada, Qt::Key_Delete, Qt::ControlModifier);
        user.Close(editor);
    });
    // This click opens the note's editor and returns when the script above has closed it, so the
    // keyboard steps above all run inside this line.
    user.Click(Lista().B_Altera);
}

// The button stores the item and leaves the same window on a fresh record. The script checks what
// the next item starts without (material, observation) and what it inherits (the tax situation).
TEST_F(Itens, NovoStoresTheItemAndStartsAnotherOnTheMaterial)
{
    NovoItem([&](Item& item) {
        Tributa(item);
        Digita(item, "10", "5,00");
        EXPECT_TRUE(item.dbCheckImprimeObsLivros.Enabled());
        user.Click(item.B_Novo);
        // Read from the database with the editor still open: the first item is stored before the
        // next one begins, and the new record is not counted, being still only in insertion.
        EXPECT_EQ(DoItem("COUNT(*)").AsInteger(), 1);
        EXPECT_EQ(item.MainTable->State(), DataSetState::Insert);
        EXPECT_TRUE(item.MainTable["CODIGO_MATERIAL"].IsNull());
        // Typing can go straight on: the cursor is back on the material and the warehouse field is
        // open for the next item.
        EXPECT_TRUE(item.DBEdit1.Focused());
        EXPECT_TRUE(item.DBEdit11.Enabled());
        // The new item starts without the books' observation; the taxed situation it takes from the last item lets
        // the box be ticked again, as the situation's exit at opening leaves it.
        EXPECT_EQ(item.MainTable["CODIGO_SITUACAO_TRIBUTARIA"].AsString(), "000");
        EXPECT_FALSE(item.dbCheckImprimeObsLivros.Checked());
        EXPECT_TRUE(item.dbCheckImprimeObsLivros.Enabled());
        // With the box unticked, the field for the observation's rate stays closed, although the
        // box itself can be ticked.
        EXPECT_FALSE(item.DBEditObsAliq.Enabled());
        item.MainTable->Cancel();
        user.Close(item);
    });
}

// The supplier's code is a second way to fill in the material. It copies the material, its name,
// its units and the warehouse and moves on to the quantity, without running what leaving the
// material field would do.
TEST_F(Itens, TheSuppliersCodeGivesTheMaterialWithItsUnitsAndItsOwnWarehouseOnly)
{
    // Supplier 401 sells the picanha as its code "PCN-4471".
    Sql("INSERT INTO TALVO_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_MATERIAL, "
        "CODIGO_FORNECEDOR, CODIGO_MATERIAL_FORNECEDOR) VALUES (7461, 901, 401, 'PCN-4471')");
    NovoItem([&](Item& item) {
        TQuery& row = item.MainTable;
        user.Expect("Código Material Fornecedor não Cadastrado !", Answer::Ok);
        // An unknown code changes nothing in the record. After the message, the cursor is put on
        // the material field so that the material can be entered there instead.
        user.TypeAndLeave(item.Edit1, "PCN-0000");
        EXPECT_TRUE(item.DBEdit1.Focused());
        EXPECT_TRUE(row["CODIGO_MATERIAL"].IsNull());

        // The code is found for the pair of supplier and material inserted above, 401 and 901, and
        // from it the item gets everything checked below.
        user.TypeAndLeave(item.Edit1, "PCN-4471");
        EXPECT_EQ(row["CODIGO_MATERIAL"].AsInteger(), 901);
        EXPECT_EQ(row["NOME_MATERIAL"].AsString(), "Picanha Resfriada");
        EXPECT_EQ(row["CODIGO_MATERIAL_FORNECEDOR"].AsString(), "PCN-4471");
        EXPECT_EQ(row["UNIDADE_ENTRADA"].AsString(), "KG");
        EXPECT_EQ(row["DESC_UNIDADE_ENTRADA"].AsString(), "Quilograma");
        EXPECT_EQ(row["CODIGO_UNIDADE_MEDIDA"].AsString(), "KG");
        EXPECT_EQ(row["CODIGO_ALMOXARIFADO"].AsInteger(), 1);
        // The cursor jumps to the quantity and passes over the material field. That is why the
        // fields which the material's exit fills are still empty here.
        EXPECT_TRUE(item.DBEdit13.Focused());
        // The material field's own exit, with the fiscal classification and the rest, has not run.
        EXPECT_TRUE(row["ID_CLASSIFICACAO_FISCAL"].IsNull());
        EXPECT_TRUE(row["NCM"].IsNull());
        row.Cancel();
        user.Close(item);
    });
}

// With this country code in the configuration the item opens on its IVA tab. A material without
// IVA parameters is taken with a warning and leaves the fields open; one with parameters fills
// them in and locks them.
TEST_F(Itens, ACompanyOfTheIvaTakesTheMaterialsIvaAndLocksIt)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CODIGO_PAIS_EMPRESA = 5860");
    NovoItem([&](Item& item) {
        // Announced early, but it can only appear once 901 is chosen, since it names that
        // material. The focus changes in between must therefore raise nothing.
        user.Expect("ATENÇÃO! \rO Produto informado 901 - Picanha Resfriada\r não possui Parametros IVA cadastrado "
                    "para o mesmo! Por favor, verifique!");
        // The editor starts on the material, and the empty "Rubro" of the IVA tab lets the user come and go.
        EXPECT_TRUE(item.TSIVA.IsCurrent());
        EXPECT_TRUE(item.DBEdit1.Focused());
        user.Focus(item.DBEditRubro);
        user.Focus(item.DBEdit1);
        EXPECT_TRUE(item.DBEdit1.Focused());
        ExpectLookup(901);
        user.Press(item.DBEdit1, Qt::Key_F3);
        EXPECT_EQ(item.MainTable["CODIGO_MATERIAL"].AsInteger(), 901);
        // Material 901 brings no parameters, so the user has to be able to type them: the field
        // stays open.
        EXPECT_TRUE(item.DBEditRubro.Enabled());

        // Gives 902 the parameters that 901 lacks. They end up in the item's ordinary tax columns:
        // the CFOP 1101 in the operation, the Rubro '000' in the tax situation and the rate of 10
        // in the ICMS; only the Caixa keeps a column of its own.
        Sql("UPDATE TALVO_MAT.MATERIAL SET IVA_CODIGO_CFOP = 1101, IVA_RUBRO = '000', IVA_INCISO = 'I', "
            "IVA_CAIXA = '10', IVA_ALIQUOTA = 10 WHERE CODIGO_MATERIAL = 902");
        ExpectLookup(902);
        user.Press(item.DBEdit1, Qt::Key_F3);
        EXPECT_EQ(item.MainTable["CODIGO_MATERIAL"].AsInteger(), 902);
        EXPECT_EQ(item.MainTable["CODIGO_NATUREZA_OPERACAO"].AsInteger(), 1101);
        EXPECT_EQ(item.MainTable["CODIGO_SITUACAO_TRIBUTARIA"].AsString(), "000");
        EXPECT_EQ(item.MainTable["IVA_CAIXA"].AsString(), "10");
        EXPECT_DOUBLE_EQ(item.MainTable["ICMS"].AsFloat(), 10);
        user.Screenshot(item, "TF_Nota_Entrada_Detalhe_Item_Novo_iva");
        // The list's type is written out because the fields may be of different classes, and a
        // bare braced list cannot settle on a common pointer type.
        for (TControl* c : std::initializer_list<TControl*>{&item.DBEdit18, &item.DBEditRubro, &item.DBEditInciso,
                                                            &item.DBEditAliquotaIVA})
            EXPECT_FALSE(c->Enabled());
        item.MainTable->Cancel();
        user.Close(item);
    });
}

// Two boxes tell whether the ICMS bases came from the price list. They appear only when the note's
// category asks for a return report.
TEST_F(Itens, OnlyAReturnReportsNoteShowsWhetherTheBasesCameFromThePriceList)
{
    // The same category is switched off and then on, and a new item is opened after each change,
    // so the editor has to read the setting at each opening.
    for (const bool boletim : {false, true}) {
        Sql(QString("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = %1 WHERE "
                    "SEQUENCIAL_CATEGORIA_ENTRADA = (SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA "
                    "WHERE SEQUENCIAL_NOTA_ENTRADA = 101)")
                .arg(boletim ? 1 : 0));
        NovoItem([&](Item& item) {
            for (TDBCheckBox* box : {&item.ckbBaseICMSPauta, &item.ckbBaseICMSSTPauta}) {
                EXPECT_EQ(box->Visible(), boletim);
                // Also when they are shown, the boxes cannot be ticked by the user.
                EXPECT_FALSE(box->Enabled());
            }
            item.MainTable->Cancel();
            user.Close(item);
        });
    }
}

// The warehouse is checked when its field is left, against the company of the note and the
// material typed before it. This is why quantity, price and material come first.
TEST_F(Itens, AnItemOfAnotherCompanysWarehouseIsRefused)
{
    NovoItem([&](Item& item) {
        Digita(item, "2", "3,00");
        user.Expect("ATENÇÃO: O almoxarifado 2 não pertence a empresa 1, ou não pertence ao material 901! Por favor, "
                    "verifique! ");
        user.TypeAndLeave(item.DBEdit11, "2");
        item.MainTable->Cancel();
        user.Close(item);
    });
    // The record was cancelled and nothing was stored, so there is no row to read and the value
    // comes back as null.
    EXPECT_TRUE(DoItem("CODIGO_MATERIAL").IsNull());
}

// When the category demands it, the item must name the outgoing storage note it returns. The
// script goes through the three ways to fail or succeed: nothing typed, a number that does not
// exist, and a choice from the lookup.
TEST_F(Itens, WhereTheCategoryAsksForItTheItemNamesAStorageRemittanceToItsSupplier)
{
    // Supplier 401 is customer 7401 too; remittance 88123 to it carried the Picanha (material 901).
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET REALIZAR_APONTAMENTO_RET_REM = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA "
        "= (SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101)");
    // The remittance is recognised by its order category: REMESSA_ARMAZENAGEM = 1 is what marks
    // the outgoing note as a storage one.
    Sql("INSERT INTO TALVO_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, REMESSA_ARMAZENAGEM) "
        "VALUES (7401, 'Remessa para armazenagem', 1)");
    // The customer takes its ID_ENTIDADE from supplier 401. That shared entity is the only tie
    // between the incoming note's supplier and the outgoing note's customer.
    Sql("INSERT INTO TALVO_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) SELECT 7401, ID_ENTIDADE, "
        "RAZAO_SOCIAL FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 401");
    // Two numbers identify this note: 74011 is its key, stored in the item, and 88123 the number
    // that the user sees and types.
    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, DATA_SAIDA, CODIGO_EMPRESA) VALUES (74011, 88123, 'I', 7401, 7401, SYSDATE - 9, 1)");
    Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SAIDA (SEQUENCIAL_ITEM_NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, "
        "QUANTIDADE) VALUES (740111, 74011, 1, 10)");
    NovoItem([&](Item& item) {
        // Without the panel there is no field to type the remittance into, so the steps below
        // would mean nothing and the script stops here.
        ASSERT_TRUE(item.pnlNotaRemessa.Visible());
        Tributa(item);
        Digita(item, "10", "5,00");
        // The save is refused while the remittance is empty, and the editor stays open, so the
        // number can be supplied and the same item saved at the end.
        GravaRecusado(item,
                      "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de "
                      "Retorno por Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!",
                      item.edtNotaRemessa);

        user.Expect("Atenção! Nota Remessa não localizada. Por favor verifique.");
        // 88124 belongs to no note. The typed number does not get into the record: the key stays
        // null until a note is found.
        user.TypeAndLeave(item.edtNotaRemessa, "88124");
        EXPECT_TRUE(item.MainTable["SEQUENCIAL_NOTA_SAIDA"].IsNull());
        ExpectLookup(88123);
        user.Press(item.edtNotaRemessa, Qt::Key_F3);
        // What the item keeps is the note's key, 74011, not the number 88123 picked in the lookup.
        EXPECT_EQ(item.MainTable["SEQUENCIAL_NOTA_SAIDA"].AsInteger(), 74011);
        user.Screenshot(item, "TF_Nota_Entrada_Detalhe_Item_Novo_remessa");
        user.Click(item.B_Grava);
    });
    EXPECT_EQ(DoItem("SEQUENCIAL_NOTA_SAIDA").AsInteger(), 74011);
}

// The same category first lets the user type the stock quantity and hides the boxes, then, once a
// return report leads to an order shipped by reader, asks for the boxes and shows the stock
// quantity as a label. The switch depends on data, not on the category.
TEST_F(Itens, WithoutAReportOrderShippedByReaderTheStockQuantityIsTypedInPlaceOfTheBoxes)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = 'METODO_M'");
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_QTDE_AUX_MOV_ESTOQUE = 1, UTILIZA_QUANTIDADE_CAIXA = 1 "
        "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = "
        "(SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101)");
    NovoItem([&](Item& item) {
        // The category does use boxes (UTILIZA_QUANTIDADE_CAIXA = 1), yet the field is hidden as
        // long as no report of the note leads to an order shipped by reader.
        EXPECT_FALSE(item.DBEdit19.Visible());
        EXPECT_FALSE(item.DBTxtQdtEstoque.ReadOnly());
        EXPECT_EQ(item.DBTxtQdtEstoque.FontColor(), Color::Black);
        Tributa(item);
        Digita(item, "10", "5,00");
        // 12 is deliberately different from the 10 bought, so that the two columns below can be
        // told apart.
        user.TypeAndLeave(item.DBTxtQdtEstoque, "12");
        user.Click(item.B_Grava);
    });
    // The typed stock quantity is stored as it is and the purchased quantity keeps its 10: neither
    // is worked out from the other on saving.
    EXPECT_DOUBLE_EQ(DoItem("QUANTIDADE_UND").AsFloat(), 12);
    EXPECT_DOUBLE_EQ(DoItem("QUANTIDADE_CONVERSAO").AsFloat(), 10);

    // A report of the note brings back order 1's Picanha, read by the bar-code reader: the boxes are asked again.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'L' WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
    // The chain that the editor follows: note 101 has report 7101, the report names order 1, and
    // its item is product 1, whose order line was just marked 'L'.
    Sql("INSERT INTO TALVO_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_NOTA_ENTRADA, "
        "SEQUENCIAL_PEDIDO) VALUES (7101, 101, 1)");
    Sql("INSERT INTO TALVO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (71011, 7101, 1, 2)");
    NovoItem([&](Item& item) {
        EXPECT_TRUE(item.DBEdit19.Visible());
        EXPECT_TRUE(item.DBTxtQdtEstoque.ReadOnly());
        EXPECT_EQ(item.DBTxtQdtEstoque.FontColor(), Color::Navy); // shown as a label
        Tributa(item);
        Digita(item, "4", "5,00");
        // With the boxes shown, their quantity becomes compulsory. The first save is refused, the
        // editor stays open, and typing 1 is enough for the second to pass.
        user.Expect("A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!");
        user.Click(item.B_Grava);
        user.TypeAndLeave(item.DBEdit19, "1");
        user.Click(item.B_Grava);
    });
    // One item from each opening. The refused save in between has left no row behind.
    EXPECT_EQ(
        SelectValue("SELECT COUNT(*) FROM TALVO_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101").AsInteger(), 2);
}

namespace {

/// Note 103 (with warnings, still editable) holds one item, 1031: 100 boxes of material 902 at 31,80.
struct ItensDaNota : Itens {
    // After the base set-up, item 1031 is completed so that it passes the save checks; a script
    // then sees only the refusal that it provokes itself. The figures agree: 100 × 31,80 =
    // 3.180,00, and 18 % of that is 572,40.
    void SetUp() override
    {
        Itens::SetUp();
        // Bought within the state, its ICMS taxed in full at 18 %, with the credit codes its CFOP allows.
        Sql("UPDATE TALVO_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = 1101, CODIGO_BASE_CREDITO = 2, "
            "CODIGO_TIPO_CREDITO = 101, CODIGO_SITUACAO_TRIBUTARIA = '000', ICMS = 18, BASE_CALCULO_ICMS = 3180, "
            "VALOR_ICMS_NFE = 572.4, SITUACAO_TRIBUTARIA_IPI = '049', SITUACAO_TRIBUTARIA_PIS = '70', "
            "SITUACAO_TRIBUTARIA_COFINS = '70' WHERE SEQUENCIAL_ITEM_ENTRADA = 1031");
    }
    // Opens note 103, runs the script on its editor and closes it. The script must not close the
    // editor itself and has to leave no unannounced question pending. The click returns after the
    // close, so statements after this call see what was stored. It can be called several times in
    // one test.
    void NoEditor(std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> script)
    {
        user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 103});
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            script(editor);
            user.Close(editor);
        });
        user.Click(Lista().B_Altera);
    }
    // The argument is put into the SELECT as it is, so any SQL expression over the item's columns
    // will do, not just a name. Once the item has been deleted, the result is null.
    static Variant Item1031(const QString& coluna)
    {
        return SelectValue("SELECT " + coluna + " FROM TALVO_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 1031");
    }
};

} // namespace

// Ticking a row also posts the dataset. Such a post must go through without the save checks, but
// only if the mark is all that changed.
TEST_F(ItensDaNota, AMarkAloneIsPostedUncheckedButAMarkedItemThatChangedIsChecked)
{
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TQuery& q = editor.Q_Item_Entrada;
        q.Edit();
        q["SELECIONADO"] = 1;
        // No message is announced for this post: the tick alone goes through without any check
        // being told to the user.
        q.Post();

        // Marked, and then given an outgoing CFOP: the checks run as for any item.
        q.Edit();
        // The record already carries the mark here, so its presence must not be what switches the
        // checks off.
        q["CODIGO_NATUREZA_OPERACAO"] = 5101;
        user.Expect("O CFOP informado não é de Entrada! Por favor, verifique! ");
        // The refusal shows its message first and then ends the post with EAbort. The record stays
        // in edition, hence the Cancel that follows.
        EXPECT_THROW(q.Post(), EAbort);
        q.Cancel();
        // Cancel drops only the edition in progress. The mark posted earlier is still waiting as a
        // pending update, and this throws it away before the editor closes.
        q.CancelUpdates();
    });
    EXPECT_EQ(Item1031("CODIGO_NATUREZA_OPERACAO").AsInteger(), 1101);
}

// The values are those of item 1031 as the set-up left it: CFOP 1101 with credit base 2 and credit
// type 101. A new item of the same note begins with them before anything is typed.
TEST_F(ItensDaNota, ANewItemTakesTheLastItemsCfopWithTheCreditThatCfopGives)
{
    // The second argument, 103, opens the new item on that note instead of the usual one, because
    // a previous item is needed to copy from.
    NovoItem(
        [&](Item& item) {
            EXPECT_EQ(item.MainTable["CODIGO_NATUREZA_OPERACAO"].AsInteger(), 1101);
            EXPECT_EQ(item.MainTable["CODIGO_BASE_CREDITO"].AsInteger(), 2);
            EXPECT_EQ(item.MainTable["CODIGO_TIPO_CREDITO"].AsInteger(), 101);
            EXPECT_EQ(item.MainTable["CALCULAR_DEPRECIACAO"].AsInteger(), 1);
            item.MainTable->Cancel();
            user.Close(item);
        },
        103);
}

// The user gives brand and model by their codes; the save looks up the keys. Code 10 gives brand
// key 1, and model code 100 under that brand gives model key 1.
TEST_F(ItensDaNota, ASavedItemTakesItsAssetsBrandAndModelByTheirCodes)
{
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TQuery& q = editor.Q_Item_Entrada;
        q.Edit();
        q["CODIGO_MARCA_BEM"] = 10;
        q["CODIGO_MODELO_BEM"] = 100;
        // The keys are filled in by the post itself, so they can be read only after it.
        q.Post();
        EXPECT_EQ(q["ID_MARCA_BEM"].AsInteger(), 1);
        EXPECT_EQ(q["ID_MODELO_BEM"].AsInteger(), 1);
        // A model of another brand is none.
        q.Edit();
        // The model code is still 100, but it is searched within the brand: with an unknown brand
        // 99 neither is found, and the keys of the previous post must be cleared rather than kept.
        q["CODIGO_MARCA_BEM"] = 99;
        q.Post();
        EXPECT_TRUE(q["ID_MARCA_BEM"].IsNull());
        EXPECT_TRUE(q["ID_MODELO_BEM"].IsNull());
        // All of this stayed in the dataset's pending updates and is discarded, so the stored item
        // is untouched.
        q.CancelUpdates();
    });
}

// Runs one refusal per row of a table against the same valid item, then one case that only warns.
// Each row changes just what is needed to reach its check, as an earlier check would answer first
// with another message.
TEST_F(ItensDaNota, AnItemIsSavedOnlyWithTheCreditItsCfopAllowsAndRegisteredEntrySituationsWithTheirValues)
{
    // The note's supplier 402 is a person, whom the PIS/COFINS situation 50 does not allow.
    Sql("UPDATE TALVO_VEN.ENTIDADE SET TIPO_ENTIDADE = 'F' WHERE ID_ENTIDADE = "
        "(SELECT ID_ENTIDADE FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 402)");
    struct Recusa {
        NamedValues campos;
        QString mensagem;
    };
    // A Variant without a value, used in the table to empty a column.
    const Variant nulo;
    // Rows do not build on one another. The two with PIS situation 50 differ in their amounts: the
    // first has a rate but no value and is stopped there, while the last gives the rates and
    // values of both taxes, so only the rule about persons can refuse it.
    const Recusa recusas[] = {
        {{{"CODIGO_BASE_CREDITO", 14}}, "Base de Crédito não permitido para o CFOP 1101! "},
        {{{"CODIGO_TIPO_CREDITO", nulo}}, "Tipo de Crédito não permitido para o CFOP 1101! "},
        {{{"CODIGO_SITUACAO_TRIBUTARIA", "999"}},
         "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"},
        {{{"SITUACAO_TRIBUTARIA_IPI", nulo}}, "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"},
        {{{"SITUACAO_TRIBUTARIA_IPI", "050"}},
         "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!"},
        {{{"SITUACAO_TRIBUTARIA_IPI", "000"}, {"IPI", 5}},
         "O valor de IPI deve ser maior que zero. Por favor verifique!"},
        {{{"SITUACAO_TRIBUTARIA_PIS", "50"}, {"ALIQUOTA_PERCENTUAL_PIS", 1.65}},
         "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"},
        // 1,65 % and 7,6 % of 3.180,00.
        {{{"SITUACAO_TRIBUTARIA_PIS", "50"},
          {"ALIQUOTA_PERCENTUAL_PIS", 1.65},
          {"VALOR_PIS_NFE", 52.47},
          {"ALIQUOTA_PERCENTUAL_COFINS", 7.6},
          {"VALOR_COFINS_NFE", 241.68}},
         "Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!\rVerifique o parâmetro \"Permite "
         "Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins."},
    };
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TQuery& q = editor.Q_Item_Entrada;
        for (const Recusa& recusa : recusas) {
            // The loop fails at the same lines for every row; the expected message added here
            // tells which one it was.
            SCOPED_TRACE(recusa.mensagem.toStdString());
            q.Edit();
            for (const auto& [campo, valor] : recusa.campos)
                q[campo] = valor;
            user.Expect(recusa.mensagem);
            EXPECT_THROW(q.Post(), EAbort);
            // A refused post does not lose what was typed: the record is still being edited.
            // Cancel then restores the valid item for the next row.
            EXPECT_TRUE(q.Editing());
            q.Cancel();
        }
        // A taxed ICMS without a rate is only warned of: the item is stored.
        q.Edit();
        q["ICMS"] = 0;
        user.Expect("A alíquota de ICMS deve ser maior que zero. Por favor verifique!");
        // Here the message is shown and the post still returns normally, in contrast to the EAbort
        // of the rows above.
        q.Post();
    });
    // Three columns in one reading: the rate of 0 was stored, and the other two hold the set-up's
    // values, so nothing of the refused rows has stayed.
    EXPECT_EQ(Item1031("ICMS || '|' || SITUACAO_TRIBUTARIA_IPI || '|' || SITUACAO_TRIBUTARIA_PIS").AsString(),
              "0|049|70");
}

// Deleting an item also deletes its additions and instalments. The first half makes the database
// refuse the item's own delete and expects nothing to be lost; the second repeats the same clicks
// without the obstacle.
TEST_F(ItensDaNota, AnItemWhoseDeleteFailsKeepsItsAdditionsAssetsAndInstalments)
{
    Sql("INSERT INTO TALVO_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO) "
        "VALUES (1, 1031, 1)");
    Sql("INSERT INTO TALVO_MAT.ITEM_ENTRADA_BEM_CIAP (ID_ITEM_ENTRADA_BEM_CIAP, SEQUENCIAL_ITEM_ENTRADA, NUMERO_PARCELA) "
        "VALUES (1, 1031, 1)");
    // The trigger fails the delete of the item row only. The rows that hang on it could still be
    // deleted, which is the half-done state this test rules out.
    Sql("CREATE OR REPLACE TRIGGER TALVO_MAT.TG_FALHA_ITEM BEFORE DELETE ON TALVO_MAT.ITEM_ENTRADA FOR EACH ROW "
        "BEGIN RAISE_APPLICATION_ERROR(-20001, 'Item em uso'); END;");
    // Counts both tables whole, without filtering by item: one addition and one instalment were
    // inserted, so 2 means that both are there and 0 that both are gone.
    const auto dependentes = [&] {
        return SelectValue("SELECT (SELECT COUNT(*) FROM TALVO_MAT.ITEM_ENTRADA_ADICAO) + "
                           "(SELECT COUNT(*) FROM TALVO_MAT.ITEM_ENTRADA_BEM_CIAP) FROM DUAL")
            .AsInteger();
    };
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetItens);
        // The three hints are joined into one text, so a single comparison covers them; the blank
        // at the end of each is part of the hint.
        EXPECT_EQ(editor.Abas.b_add_item.ShownHint() + "|" + editor.Abas.b_modifica_item.ShownHint() + "|" +
                      editor.Abas.b_exclui_item.ShownHint(),
                  "Adiciona registro |Modifica registro |Exclui registro ");
        user.ClickCell(editor.Abas.view_ItensEntrada, {"SEQUENCIAL_ITEM_ENTRADA", 1031}, "SELECIONADO");
        // Two dialogs come from one click, in this order: the question, and after the Yes the
        // database's error.
        user.Expect("Deseja excluir todos os registros selecionados?", Answer::Yes);
        user.ExpectError("Item em uso");
        user.Click(editor.Abas.b_exclui_item);
        // The item that stayed in the database stays in the list, and no deletion of it waits for a later save.
        EXPECT_FALSE(editor.Q_Item_Entrada.UpdatesPending());
        EXPECT_TRUE(editor.Q_Item_Entrada.Locate({{"SEQUENCIAL_ITEM_ENTRADA", 1031}}));
    });
    // Both dependants are still in the database after the failed deletion, as is the item itself.
    EXPECT_EQ(dependentes(), 2);
    EXPECT_EQ(Item1031("CODIGO_MATERIAL").AsInteger(), 902);

    // Without the failure the item goes, and its dependants with it.
    Sql("DROP TRIGGER TALVO_MAT.TG_FALHA_ITEM");
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetItens);
        user.ClickCell(editor.Abas.view_ItensEntrada, {"SEQUENCIAL_ITEM_ENTRADA", 1031}, "SELECIONADO");
        user.Expect("Deseja excluir todos os registros selecionados?", Answer::Yes);
        user.Click(editor.Abas.b_exclui_item);
    });
    EXPECT_EQ(dependentes(), 0);
    EXPECT_TRUE(Item1031("CODIGO_MATERIAL").IsNull());
}

// The refresh switches the return-report checks off in the session while it posts the items. The
// flag has to be back at 1 on both ways out, the normal return and the exception.
TEST_F(ItensDaNota, TheAverageCostRefreshGivesTheReturnReportChecksBackAlsoWhenItFails)
{
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        editor.Sessao.solicita_boletim_ocorrencia = 1;
        // The refresh posts every item with the report checks off; afterwards they stand again.
        Sql("INSERT INTO TALVO_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MOTIVO_DEVOLUCAO_VENDA) VALUES (1, 103, NULL)");
        editor.atualizaDadosCustoMedioUnitario();
        EXPECT_EQ(editor.Sessao.solicita_boletim_ocorrencia, 1);
        EXPECT_DOUBLE_EQ(Item1031("VALOR_UNITARIO").AsFloat(), 31.8);

        // Written straight to the database while the editor is open. The refusal that follows
        // shows that the refresh reads the items again instead of relying on those already loaded.
        Sql("UPDATE TALVO_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = 5101 WHERE SEQUENCIAL_ITEM_ENTRADA = 1031");
        user.Expect("O CFOP informado não é de Entrada! Por favor, verifique! ");
        EXPECT_THROW(editor.atualizaDadosCustoMedioUnitario(), EAbort);
        EXPECT_EQ(editor.Sessao.solicita_boletim_ocorrencia, 1);
        // The aborted post leaves the item in edition with changes pending; both are dropped so
        // that the editor can close.
        editor.Q_Item_Entrada.Cancel();
        editor.Q_Item_Entrada.CancelUpdates();
    });
}

// The item is worth 3.180,00 in goods but costs nothing in total. The apportionment of 100,00 is
// compared with the total, so the message must print 0,00 as the note's value.
TEST_F(ItensDaNota, AFreeItemsApportionmentDifferenceShowsTheExpectedValue)
{
    Sql("UPDATE TALVO_MAT.ITEM_ENTRADA SET VALOR_TOTAL = 0, VALOR_MERCADORIA = 3180 WHERE SEQUENCIAL_ITEM_ENTRADA = 1031");
    Sql("INSERT INTO TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, VALOR) VALUES (1, 103, 902, 1, 100)");
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.Expect("O total do rateio custo ( 100,00 ) não confere com o \r\nvalor da nota ( 0,00 ) !");
        // The call returns true here even though the difference has just been reported.
        EXPECT_TRUE(editor.Verifica_RateioItem());
    });
}

// The order matters: the tab is opened first, so that the list has read the item, and the count is
// changed only afterwards.
TEST_F(ItensDaNota, AnItemOpenedTakesItsInstalmentCountAsTheDatabaseKeepsIt)
{
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetItens);
        // Changed behind the list, as the instalment generation does.
        Sql("UPDATE TALVO_MAT.ITEM_ENTRADA SET NUMERO_PARCELA_CIAP_BEM = 24 WHERE SEQUENCIAL_ITEM_ENTRADA = 1031");
        // The list was loaded before the change, so the 24 can only come from reading the database
        // again as the item opens.
        user.ExpectModal<Item>([&](Item& item) {
            EXPECT_EQ(item.MainTable["NUMERO_PARCELA_CIAP_BEM"].AsInteger(), 24);
            item.MainTable->Cancel();
            user.Close(item);
        });
        user.Click(editor.Abas.b_modifica_item);
    });
}

// The supplier's code sits in an edit of its own outside the item's record, so opening an item has
// to look it up by material and supplier: 902 and 402 here.
TEST_F(ItensDaNota, TheItemOpenedShowsItsSuppliersCode)
{
    Sql("INSERT INTO TALVO_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_MATERIAL, CODIGO_FORNECEDOR,"
        " CODIGO_MATERIAL_FORNECEDOR, DESCRICAO, CODIGO_UNIDADE_MEDIDA)"
        " VALUES (7902, 902, 402, 'FRB-902', 'Fraldinha bovina resfriada', 'CX')");
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetItens);
        user.ExpectModal<Item>([&](Item& item) {
            EXPECT_EQ(item.Edit1.Text(), "FRB-902");
            item.MainTable->Cancel();
            user.Close(item);
        });
        user.Click(editor.Abas.b_modifica_item);
    });
}

// Whether an item has quantities depends on the order and on the category together. With an order
// delivered by the note they stay whatever the category says; without one, only a category with
// ESTOQUE = '1' keeps them.
TEST_F(ItensDaNota, ACategoryWithoutStockKeepsTheQuantitiesOfANoteThatDeliversAnOrder)
{
    // Note 1803 delivers order 2026/71: its item keeps what it bought, though the category moves no stock.
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '0' WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetItens);
        user.ExpectModal<Item>([&](Item& item) {
            EXPECT_DOUBLE_EQ(item.MainTable["QUANTIDADE_CONVERSAO"].AsFloat(), 100);
            EXPECT_DOUBLE_EQ(item.MainTable["VALOR_UNITARIO_ITEM"].AsFloat(), 31.8);
            EXPECT_TRUE(item.DBEdit13.Enabled());
            item.MainTable->Cancel();
            user.Close(item);
        });
        user.Click(editor.Abas.b_modifica_item);
    });
    // Without the order the item is a value alone, also under a category that leaves the column empty.
    Sql("DELETE FROM TALVO_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = 103");
    // The values carry their quotes because they go into the UPDATE as SQL text, where NULL must
    // stand unquoted. The first element names its type, from which the list takes the type of the
    // others.
    for (const auto& [estoque, quantidades] : {std::pair{"'0'", false}, {"NULL", false}, {"'1'", true}}) {
        SCOPED_TRACE(estoque);
        Sql(QString("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = %1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1")
                .arg(estoque));
        NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            user.OpenTab(editor.Abas.TabSheetItens);
            user.ExpectModal<Item>([&](Item& item) {
                // A value-only item shows 0 in place of the stored 100 as soon as it opens; the
                // last round must find the 100 again.
                EXPECT_DOUBLE_EQ(item.MainTable["QUANTIDADE_CONVERSAO"].AsFloat(), quantidades ? 100 : 0);
                // Its quantities, price and discounts stay closed: the note's own discount check opens nothing.
                for (TControl* campo :
                     std::initializer_list<TControl*>{&item.DBEdit13, &item.DBEdit3, &item.DBEdit12, &item.DBEdit17})
                    EXPECT_EQ(campo->Enabled(), quantidades);
                // Needed here for more than a quiet close: opening has already set the quantities
                // to 0 in the record, and storing that would spoil the following rounds.
                item.MainTable->Cancel();
                user.Close(item);
            });
            user.Click(editor.Abas.b_modifica_item);
        });
    }
    // The zeros were only in the opened records and went with their cancellation.
    EXPECT_DOUBLE_EQ(Item1031("QUANTIDADE_CONVERSAO").AsFloat(), 100);
}

TEST_F(Itens, ACategoryThatMovesStockRefusesAnItemWithoutQuantity)
{
    // The purchases category moves stock.
    NovoItem([&](Item& item) {
        Tributa(item);
        Digita(item, "0", "5,00");
        // Everything but the quantity is filled in properly, so that the save gets as far as the
        // stock check and this message is the one that stops it.
        GravaRecusado(item,
                      "Quantidade de estoque deve ser maior que ZERO!\nVerifique a quantidade de compra ou o fator de "
                      "conversão(Cadastro do Material) da unidade de medida informada!",
                      item.DBEdit13);
        item.MainTable->Cancel();
        user.Close(item);
    });
    EXPECT_TRUE(DoItem("CODIGO_MATERIAL").IsNull());
}

// ItemSession stores the item in the middle of its edition, so that sub-records have a row to
// refer to. It leaves the items tab's save handlers out, runs the check function given to it, and
// returns the dataset to edition.
TEST_F(ItensDaNota, AnItemStoredForItsSubRecordsRunsOnlyItsOwnChecksAndIsEditedAgain)
{
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TQuery& q = editor.Q_Item_Entrada;
        // The save handlers of the items tab would refuse an outgoing CFOP; the item's own checks do not look at it.
        q.Edit();
        q["CODIGO_NATUREZA_OPERACAO"] = 5101;
        int checado = 0;
        // A session whose own check fails. The exception passes through to the caller, the record
        // is still being edited and the database keeps 1101, so the second session can go on with
        // the same unsaved change.
        ItemSession recusa{q, [] { Raise("Item recusado"); }};
        EXPECT_THROW(recusa.saveItemUnchecked(), Exception);
        EXPECT_TRUE(q.Editing());
        EXPECT_EQ(Item1031("CODIGO_NATUREZA_OPERACAO").AsInteger(), 1101);

        ItemSession sessao{q, [&] { ++checado; }};
        // With a check that passes, the item is stored at once. 5101 is in the database while the
        // editor is still open, although the tab's handlers would have refused it.
        sessao.saveItemUnchecked();
        EXPECT_EQ(checado, 1);
        EXPECT_TRUE(q.Editing());
        EXPECT_EQ(Item1031("CODIGO_NATUREZA_OPERACAO").AsInteger(), 5101);

        // The handlers are back: the next post is checked.
        user.Expect("O CFOP informado não é de Entrada! Por favor, verifique! ");
        // The handlers were only set aside for the store: an ordinary post of the same outgoing
        // CFOP is refused again.
        EXPECT_THROW(q.Post(), EAbort);
        q.Cancel();
    });
}

// Ticking the release box opens the ICMS value for typing. The typed value then survives other
// recalculations, but a new rate takes the release back and works the value out again.
TEST_F(Itens, ATypedIcmsValueStaysUntilTheRateChanges)
{
    NovoItem([&](Item& item) {
        Tributa(item, "18");
        Digita(item, "10", "10,00");
        EXPECT_DOUBLE_EQ(item.MainTable["BASE_CALCULO_ICMS"].AsFloat(), 100);
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_ICMS_NFE"].AsFloat(), 18);
        EXPECT_TRUE(item.DBEdit44.ReadOnly());

        user.Check(item.chkLiberadoICMS);
        EXPECT_FALSE(item.DBEdit44.ReadOnly());
        user.TypeAndLeave(item.DBEdit44, "17,00");
        // Leaving the total field sets off the recalculation that would give 18 % of 100,00 again.
        // The 17 must stay as long as the box is ticked.
        user.TypeAndLeave(item.DBEdit14, "100,00");
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_ICMS_NFE"].AsFloat(), 17);

        // The new rate ends the release: the box is cleared, the field locked, and the value
        // becomes 12 % of 100,00 = 12,00.
        user.TypeAndLeave(item.DBEdit4, "12");
        EXPECT_FALSE(item.chkLiberadoICMS.Checked());
        EXPECT_TRUE(item.DBEdit44.ReadOnly());
        EXPECT_DOUBLE_EQ(item.MainTable["VALOR_ICMS_NFE"].AsFloat(), 12);
        user.Click(item.B_Grava);
    });
    EXPECT_DOUBLE_EQ(DoItem("VALOR_ICMS_NFE").AsFloat(), 12);
    // The release is kept in the item as well, so its withdrawal has to be stored along with the
    // recalculated value.
    EXPECT_EQ(DoItem("LIBERADO_VALOR_ICMS_NFE").AsInteger(), 0);
}

TEST_F(Itens, ASuppliersCourtOrderTakesTheShownIcmsOutOfThePisBase)
{
    // The company deducts the ICMS from the PIS base only, and the supplier holds the order.
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET LIMINAR_EXCLUIR_ICMS_BASE_PIS = 1 WHERE CODIGO_FORNECEDOR = 401");
    // Only one of the two deductions is switched on, so the COFINS base acts as the comparison and
    // must keep the full 100.
    Sql("UPDATE TALVO_FIS.EMPRESA SET DEDUZ_ICMS_PIS = 1, DEDUZ_ICMS_COFINS = 0 WHERE CODIGO_EMPRESA = 1");
    NovoItem([&](Item& item) {
        user.TypeAndLeave(item.DBEdit18, "2101");
        // Situation 040 is untaxed, and only under such a situation can the ICMS shown on the
        // invoice be typed. It is therefore set before that amount is entered.
        user.TypeAndLeave(item.DBEdit20, "040");
        Digita(item, "10", "10,00");
        user.TypeAndLeave(item.Edt_ValorIcmsDestacadoNfe, "18,00");
        // 10 × 10,00 = 100,00 less the 18,00 shown gives 82 for PIS. With 180,00 the difference
        // would be −80, and the base stops at 0.
        EXPECT_DOUBLE_EQ(item.MainTable["BASE_CALCULO_PIS"].AsFloat(), 82);
        EXPECT_DOUBLE_EQ(item.MainTable["BASE_CALCULO_COFINS"].AsFloat(), 100);
        // Never below 0.
        user.TypeAndLeave(item.Edt_ValorIcmsDestacadoNfe, "180,00");
        EXPECT_DOUBLE_EQ(item.MainTable["BASE_CALCULO_PIS"].AsFloat(), 0);
        item.MainTable->Cancel();
        user.Close(item);
    });
}

// The same field is tried under both kinds of situation within one item, so leaving the situation
// has to switch it back to locked and not only open it.
TEST_F(Itens, TheIcmsShownOnTheInvoiceIsTypedInBlackOnlyUnderAnUntaxedSituation)
{
    NovoItem([&](Item& item) {
        user.TypeAndLeave(item.DBEdit18, "2101");
        user.TypeAndLeave(item.DBEdit20, "040");
        EXPECT_TRUE(item.Edt_ValorIcmsDestacadoNfe.Enabled());
        EXPECT_EQ(item.Edt_ValorIcmsDestacadoNfe.BackColor(), Color::Window);
        EXPECT_EQ(item.Edt_ValorIcmsDestacadoNfe.FontColor(), Color::Black);
        // A taxed situation shows what it computes, locked, in the ordinary text colour.
        user.TypeAndLeave(item.DBEdit20, "000");
        EXPECT_FALSE(item.Edt_ValorIcmsDestacadoNfe.Enabled());
        EXPECT_EQ(item.Edt_ValorIcmsDestacadoNfe.BackColor(), Color::Locked);
        EXPECT_EQ(item.Edt_ValorIcmsDestacadoNfe.FontColor(), Color::Default);
        item.MainTable->Cancel();
        user.Close(item);
    });
}

// The header is locked while the note has items. The issuer's fields are disabled, whereas the
// date stays enabled and turns read-only, so the two kinds of lock are checked differently.
TEST_F(ItensDaNota, ANoteWithItemsKeepsItsIssuerSeriesAndDates)
{
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_FALSE(editor.Cabecalho.DBEdit3.Enabled());
        EXPECT_FALSE(editor.Cabecalho.DBEdtCNPJPessoa.Enabled());
        EXPECT_TRUE(editor.Cabecalho.DBDateEdit1.ReadOnly());
    });
    // Without its item the note is typed again.
    Sql("DELETE FROM TALVO_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 103");
    // The editor is opened again after the delete, since the locks are decided from the items
    // found in the database.
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_TRUE(editor.Cabecalho.DBEdit3.Enabled());
        EXPECT_FALSE(editor.Cabecalho.DBDateEdit1.ReadOnly());
    });
}

// 101 units are placed against 100 bought. The excess is reported the first time the asset tab is
// shown; later visits must stay silent, while the close has a question of its own.
TEST_F(ItensDaNota, AnItemOpenedWithMoreAssetsPlacedThanItBoughtIsToldOnce)
{
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET CONTROLE_PATRIMONIAL = 1, OPERACAO_CONTROLE_PATRIMONIAL = 'A'"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    // One unit more than the item bought stands in cost object 1.
    Sql("INSERT INTO TALVO_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA, CODIGO_OBJETO_CUSTO, "
        "QUANTIDADE) SELECT 7311, 1031, 1, QUANTIDADE_CONVERSAO + 1 FROM TALVO_MAT.ITEM_ENTRADA "
        "WHERE SEQUENCIAL_ITEM_ENTRADA = 1031");
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetItens);
        user.ExpectModal<Item>([&](Item& item) {
            ASSERT_TRUE(item.TabSheet1.TabVisible());
            // Announced once for several visits to the tab: a repeated message would find nobody
            // waiting for it.
            user.Expect("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! ");
            user.OpenTab(item.TabSheet1);
            // Coming back to the tab, or the grid painting again, tells nothing new.
            user.OpenTab(item.Patrimonio.tsLocalizacao);
            user.OpenTab(item.Patrimonio.tsObjetoCusto);
            user.OpenTab(item.TSICMS);
            user.OpenTab(item.TabSheet1);
            user.Screenshot(item, "TF_Nota_Entrada_Detalhe_Item_Novo_localizacao");
            // Cancelling the record does not silence the close: the question announced next is
            // about the placed quantities, not about changes to the item.
            item.MainTable->Cancel();
            // Closing still asks, as it always does for places that differ from the quantity.
            user.Expect("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser "
                        "igual a quantidade Compra do Item da Nota! Deseja continuar?",
                        Answer::Yes);
            user.Close(item);
        });
        user.Click(editor.Abas.b_modifica_item);
    });
}

// Opening an item recalculates it, as does leaving its fields. As long as the results equal what
// is stored, this must not count as a change; a quantity typed by the user must.
TEST_F(Itens, AnItemOpenedAndLeftAsItWasClosesWithoutAskingButAChangeAsks)
{
    depois = [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // Opened again, walked through by Tab and left with Esc: the show and the exits work the same values out again,
        // and there is nothing to ask.
        Reabre(editor, [&](Item& item) {
            // The keys go to whatever has the focus, so fifteen Tabs run the exits of as many
            // stops in a row, with nothing typed.
            for (int i = 0; i < 15; ++i)
                user.Press(Qt::Key_Tab);
            user.Press(Qt::Key_Escape);
            EXPECT_FALSE(item.Visible());
        });
        Reabre(editor, [&](Item& item) {
            // The 8 is typed without leaving the field, so the close has to take the pending text
            // into account by itself. The answer No then leaves the stored 10.
            user.Type(item.DBEdit13, "8");
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(item);
        });
    };
    // The item is saved only now, and the steps assigned above run from within this call, on the
    // note's editor.
    GravaItemInterestadual();
    EXPECT_DOUBLE_EQ(DoItem("QUANTIDADE_CONVERSAO").AsFloat(), 10);
}

// A layout check: the caption must not be cut, and must end before the stock group begins.
TEST_F(Itens, TheUnitsNameShowsWholeAndClearOfTheStockGroup)
{
    NovoItem([&](Item& item) {
        Digita(item, "10", "5,00");
        EXPECT_EQ(item.txtUnidadeEntrada.Caption(), "Quilograma");
        EXPECT_TRUE(ShowsWholeCaption(item.txtUnidadeEntrada));
        // Both places are measured on the form, so they can be compared even if the controls lie
        // in different containers.
        EXPECT_LT(PlaceOnForm(item.txtUnidadeEntrada).right(), PlaceOnForm(item.gbEstoque).left());
        // The release box of the rate-differential base says what it releases.
        EXPECT_FALSE(item.CKLIBERABASEDIF.Caption().isEmpty());
        EXPECT_TRUE(ShowsWholeCaption(item.CKLIBERABASEDIF));
        user.Screenshot(item, "TF_Nota_Entrada_Detalhe_Item_Novo_quilograma");
        item.MainTable->Cancel();
        user.Close(item);
    });
}

// The base can be entered with the cursor but not typed over until its box is ticked; the value is
// disabled altogether. The tick itself counts as a change, which is why the close asks.
TEST_F(Itens, AnInterstateItemOpenedKeepsItsDifferentialBaseAndValueLockedUntilTheBaseIsReleased)
{
    depois = [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        Reabre(editor, [&](Item& item) {
            EXPECT_TRUE(item.DBEditBASEDIFERENCIAL.Enabled());
            EXPECT_TRUE(item.DBEditBASEDIFERENCIAL.ReadOnly());
            EXPECT_FALSE(item.Edt_ValorDiferencialAliquota.Enabled());
            user.Check(item.CKLIBERABASEDIF);
            EXPECT_FALSE(item.DBEditBASEDIFERENCIAL.ReadOnly());
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(item);
        });
    };
    GravaItemInterestadual();
}

// Released, the differential base waits for the user's value; locked again, the differential is worked out at once.
TEST_F(Itens, TheDifferentialWaitsForTheReleasedBaseAndIsWorkedOutWhenItIsLockedAgain)
{
    depois = [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        Reabre(editor, [&](Item& item) {
            const double diferencial = item.MainTable["VALOR_DIFERENCIAL_ALIQUOTA"].AsFloat();
            // 999 is a marker that no calculation here would give: if ticking the box recalculated
            // the differential, the marker would be gone.
            item.MainTable["VALOR_DIFERENCIAL_ALIQUOTA"] = 999;
            user.Check(item.CKLIBERABASEDIF);
            EXPECT_DOUBLE_EQ(item.MainTable["VALOR_DIFERENCIAL_ALIQUOTA"].AsFloat(), 999);
            // Unticking brings the calculated value back over the marker at once, without any
            // other field being left.
            user.Check(item.CKLIBERABASEDIF, false);
            EXPECT_DOUBLE_EQ(item.MainTable["VALOR_DIFERENCIAL_ALIQUOTA"].AsFloat(), diferencial);
            item.MainTable->Cancel();
            user.Close(item);
        });
    };
    GravaItemInterestadual();
}

// Stored items are opened with their differential or mark out of step with rates and company
// setting. The opening corrects them, and the close asks only where something was in fact
// corrected.
TEST_F(Itens, AnInterstateItemOpensWithItsDifferentialAndCreditMarkAsItsRatesGiveThem)
{
    // Bought at 12 % from another state for 18 % within ours, by a company whose items from outside add the
    // differential to their cost.
    Sql("UPDATE TALVO_MAT.PARAMETRO_MATERIAIS SET MARCAR_AUTO_NOTA_ENTRADA_DIFAL = 1 WHERE CODIGO_EMPRESA = 1");
    // The company's setting must be in place before this first save, as the mark asserted below is
    // given by it. The differential is 18 − 12 = 6.
    GravaItemComDiferencial();
    ASSERT_DOUBLE_EQ(DoItem("DIFERENCIAL_ALIQUOTA").AsFloat(), 6);
    ASSERT_EQ(DoItem("CREDITA_DIFERENCIAL_ALIQUOTA").AsInteger(), 1);

    struct Caso {
        const char* como;
        QString guardado; // what the item holds in the database when it is opened
        int automatico;   // the company's automatic mark
        double diferencial;
        bool credita;
        bool pergunta;
    };
    // The cases build on one another, for the item is not restored between them. The third stores
    // nothing of its own and relies on the mark that the second left in the database, now opened
    // by a company that no longer marks.
    for (const Caso& caso : {
             Caso{"saved as typed", "", 1, 6, true, false},
             Caso{"stored with a stale differential and no mark",
                  "DIFERENCIAL_ALIQUOTA = 2, "
                  "CREDITA_DIFERENCIAL_ALIQUOTA = 0",
                  1, 6, true, true},
             Caso{"marked by a company that no longer marks", "", 0, 6, false, true},
             Caso{"without rates, its empty differential read as none",
                  "ALIQUOTA_ESTADO_ORIGEM = NULL, "
                  "ALIQUOTA_ICMS_INTERNO = NULL, "
                  "DIFERENCIAL_ALIQUOTA = NULL, "
                  "VALOR_DIFERENCIAL_ALIQUOTA = 0, VALOR_UNITARIO = 5, "
                  "CREDITA_DIFERENCIAL_ALIQUOTA = 0",
                  1, 0, false, false},
         }) {
        SCOPED_TRACE(caso.como);
        Sql(QString("UPDATE TALVO_MAT.PARAMETRO_MATERIAIS SET MARCAR_AUTO_NOTA_ENTRADA_DIFAL = %1 "
                    "WHERE CODIGO_EMPRESA = 1")
                .arg(caso.automatico));
        // A case with nothing to store skips the statement, since a SET without any column is not
        // valid SQL.
        if (!caso.guardado.isEmpty())
            Sql("UPDATE TALVO_MAT.ITEM_ENTRADA SET " + caso.guardado + " WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
        ReabreNota(
            [&](Item& item) {
                EXPECT_DOUBLE_EQ(item.MainTable["DIFERENCIAL_ALIQUOTA"].AsFloat(), caso.diferencial);
                EXPECT_EQ(item.cbxDifAliquota.Checked(), caso.credita);
                EXPECT_EQ(item.MainTable["CREDITA_DIFERENCIAL_ALIQUOTA"].AsInteger(), caso.credita ? 1 : 0);
                // Ten at 5,00: 6 % of the base of 50,00.
                EXPECT_DOUBLE_EQ(item.MainTable["VALOR_DIFERENCIAL_ALIQUOTA"].AsFloat(), caso.diferencial ? 3 : 0);
                // The cost of each carries the differential's value.
                EXPECT_DOUBLE_EQ(item.MainTable["VALOR_UNITARIO"].AsFloat(), caso.diferencial ? 5.3 : 5);
                if (caso.pergunta && caso.credita)
                    user.Screenshot(item, "TF_Nota_Entrada_Detalhe_Item_Novo_difal");
            },
            caso.pergunta);
        // What was put right on opening is what the item keeps once saved.
        EXPECT_DOUBLE_EQ(DoItem("NVL(DIFERENCIAL_ALIQUOTA, 0)").AsFloat(), caso.diferencial);
        EXPECT_EQ(DoItem("CREDITA_DIFERENCIAL_ALIQUOTA").AsInteger(), caso.credita ? 1 : 0);
    }
}

TEST_F(Itens, AnItemOpensWithWhatItsSituationsGiveAndAsksOnlyWhereThatChangedIt)
{
    // Ten at 5,00 from another state: ICMS "000" at 12 % (6,00 on 50,00), IPI "049" with no value, PIS/COFINS "70"
    // with no credit. Each case but the first is put right by one of the steps that the opening runs.
    GravaItemInterestadual();
    // A column with the number expected in it. Codes are compared as numbers as well, so the
    // situation '50' of the last case is written 50.
    struct Coluna {
        const char* nome;
        double valor;
    };
    // One stored state, the values that opening must show, and whether closing is expected to ask.
    // The same values are read from the database afterwards.
    struct Caso {
        const char* como;
        QString guardado; // what the item holds in the database when it is opened
        std::vector<Coluna> abre;
        bool pergunta;
    };
    for (const Caso& caso : {
             Caso{"stored as the editor saves it",
                  "",
                  {{"VALOR_ICMS_NFE", 6}, {"VALOR_ICMS_DESTACADO_NFE", 6}, {"VALOR_IPI_NFE", 0}, {"CREDITA_PIS", 0}},
                  false},
             Caso{"an ICMS value out of step with its rate, put right by the ICMS situation",
                  "VALOR_ICMS_NFE = 1, VALOR_ICMS_DESTACADO_NFE = 1",
                  {{"VALOR_ICMS_NFE", 6}, {"VALOR_ICMS_DESTACADO_NFE", 6}},
                  true},
             Caso{"credits that the PIS/COFINS situation does not give, unmarked by it",
                  "CREDITA_PIS = 1, CREDITA_COFINS = 1",
                  {{"CREDITA_PIS", 0}, {"CREDITA_COFINS", 0}},
                  true},
             Caso{"no ICMS shown on the supplier's invoice, which a taxed situation shows",
                  "VALOR_ICMS_DESTACADO_NFE = 0",
                  {{"VALOR_ICMS_DESTACADO_NFE", 6}},
                  true},
             Caso{"a taxed IPI whose value is out of step with its rate, put right by the IPI situation",
                  "SITUACAO_TRIBUTARIA_IPI = '000', IPI = 10, BASE_CALCULO_IPI = 50, VALOR_IPI_NFE = 1",
                  {{"VALOR_IPI_NFE", 5}},
                  true},
             Caso{"a COFINS situation other than the PIS's, which the PIS situation leaves alone",
                  "SITUACAO_TRIBUTARIA_COFINS = '50'",
                  {{"SITUACAO_TRIBUTARIA_COFINS", 50}},
                  false},
         }) {
        SCOPED_TRACE(caso.como);
        if (!caso.guardado.isEmpty())
            Sql("UPDATE TALVO_MAT.ITEM_ENTRADA SET " + caso.guardado + " WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
        // The last argument tells whether the close will ask to save. Where it does, the
        // correction is stored, and the next case starts from that corrected item.
        ReabreNota(
            [&](Item& item) {
                for (const Coluna& c : caso.abre)
                    EXPECT_DOUBLE_EQ(item.MainTable[c.nome].AsFloat(), c.valor) << c.nome;
                // The opening still lands on the material, on the ICMS tab, with the credit boxes as the item holds.
                EXPECT_TRUE(item.DBEdit1.Focused());
                EXPECT_EQ(item.PageControl4.ActivePage(), &item.TSICMS);
                // The box must follow the record after the opening's corrections, not what was
                // stored before them.
                EXPECT_EQ(item.cbPis.Checked(), item.MainTable["CREDITA_PIS"].AsInteger() == 1);
                if (QString(caso.como).contains("IPI"))
                    user.Screenshot(item, "TF_Nota_Entrada_Detalhe_Item_Novo_situacoes");
            },
            caso.pergunta);
        // What was put right on opening is what the item keeps once saved.
        for (const Coluna& c : caso.abre)
            EXPECT_DOUBLE_EQ(DoItem(c.nome).AsFloat(), c.valor) << c.nome;
    }
}

// The unit cost contains the differential, so the refresh has to calculate that first. In the
// opposite order the cost would be 5, from the zeros stored below.
TEST_F(Itens, TheCostRefreshWorksTheDifferentialOutBeforeItCostsTheItem)
{
    // The differential of 3,00 adds 0,30 to the cost of each of the ten.
    GravaItemComDiferencial();
    ASSERT_DOUBLE_EQ(DoItem("VALOR_UNITARIO").AsFloat(), 5.3);
    // Stored without the differential's base and value, and costed without them.
    Sql("UPDATE TALVO_MAT.ITEM_ENTRADA SET BASE_DIFERENCIAL_ALIQUOTA = 0, VALOR_DIFERENCIAL_ALIQUOTA = 0, "
        "VALOR_UNITARIO = 5 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", Nota});
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // Starting from base and value 0, the refresh finds a base of 50, a differential of 6 % =
        // 3,00 and a cost of (50 + 3) / 10 = 5,30.
        editor.atualizaDadosCustoMedioUnitario();
        TQuery& q = editor.Q_Item_Entrada;
        EXPECT_DOUBLE_EQ(q["BASE_DIFERENCIAL_ALIQUOTA"].AsFloat(), 50);
        EXPECT_DOUBLE_EQ(q["VALOR_DIFERENCIAL_ALIQUOTA"].AsFloat(), 3);
        EXPECT_DOUBLE_EQ(q["VALOR_UNITARIO"].AsFloat(), 5.3);
        // A monophasic item keeps the differential its own calculation leaves: none.
        q.Edit();
        q["CODIGO_SITUACAO_TRIBUTARIA"] = "015";
        q["BASE_DIFERENCIAL_ALIQUOTA"] = 0;
        q["VALOR_DIFERENCIAL_ALIQUOTA"] = 0;
        auto& custo = editor.EditorItem();
        // Valor_Unitario works on the editor's MainTable, so that is pointed at the note's items
        // first. With situation 015 the call must leave the zero differential alone, and the cost
        // is 50 / 10 = 5.
        custo.MainTable = q;
        custo.Valor_Unitario();
        EXPECT_DOUBLE_EQ(q["VALOR_DIFERENCIAL_ALIQUOTA"].AsFloat(), 0);
        EXPECT_DOUBLE_EQ(q["VALOR_UNITARIO"].AsFloat(), 5);
        q.Cancel();
        q.CancelUpdates();
        user.Close(editor);
    });
    user.Click(Lista().B_Altera);
}

// Some steps of the opening switch fields on according to the item's situations. On a closed note
// (situation 'F') the locks must win over them, and must be gone again when the note is reopened.
TEST_F(Itens, AClosedNotesItemIsOnlyLookedAtWhateverItsSituationsSwitchOn)
{
    GravaItemComDiferencial();
    const Variant gravado = DoItem("ICMS");
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    // Closed notes are listed only with this box ticked, and the search has to be run again for
    // the list to show the note's new situation.
    user.Check(Lista().CkbFechadas);
    user.Click(Lista().btnLocaliza);
    ReabreNota(
        [&](Item& item) {
            user.Screenshot(item, "TF_Nota_Entrada_Detalhe_Item_Novo_nota_fechada");
            EXPECT_FALSE(item.B_Grava.Usable());
            // The rate, the discount and the CFOP, which the opening's checks switch on again, take no typing and
            // are drawn as the other locked fields.
            for (TCustomEdit* edit : std::initializer_list<TCustomEdit*>{&item.DBEdit4, &item.DBEdit12, &item.DBEdit17,
                                                                         &item.DBEdit18, &item.DBEdit3}) {
                // The position is printed on failure because the loop has no name at hand to tell
                // which field it was.
                EXPECT_TRUE(ShowsLocked(*edit)) << PlaceOnForm(*edit).x() << "," << PlaceOnForm(*edit).y();
            }
            // Beyond looking locked, the field must really ignore the typing: the rate is compared
            // with the one read from the database before.
            user.TypeAndLeave(item.DBEdit4, "7");
            EXPECT_EQ(item.MainTable["ICMS"].Value(), gravado);
            // Nor are the credit boxes and the release boxes offered.
            for (TControl* caixa : std::initializer_list<TControl*>{&item.cbIcms, &item.chkLiberadoICMS, &item.b_cfop})
                EXPECT_FALSE(caixa->Usable());
            // The tabs can still be turned to look at the other taxes.
            user.OpenTab(item.TSIPI);
        },
        false);

    // The next item, of an open note, is editable again.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    // The list still holds the note as closed; it is read again so that the item opens under the
    // new situation.
    user.Click(Lista().btnLocaliza);
    ReabreNota(
        [&](Item& item) {
            EXPECT_TRUE(item.B_Grava.Usable());
            EXPECT_TRUE(item.cbIcms.Usable());
            EXPECT_FALSE(ShowsLocked(item.DBEdit4));
        },
        false);
}

// The lookup fills both situations at once. Typing reaches only the PIS one, and the COFINS
// follows when the item is saved, so the two may differ for as long as the editor is open.
TEST_F(Itens, ThePisCofinsLookupGivesBothTheirSituationAndATypedOneReachesTheCofinsOnSaving)
{
    GravaItemInterestadual();
    ReabreNota(
        [&](Item& item) {
            user.OpenTab(item.TSPISCOFINS);
            ExpectLookup("50");
            user.Click(item.b_sit_pis_cofins);
            EXPECT_EQ(item.MainTable["SITUACAO_TRIBUTARIA_PIS"].AsString(), "50");
            EXPECT_EQ(item.MainTable["SITUACAO_TRIBUTARIA_COFINS"].AsString(), "50");
            user.TypeAndLeave(item.DBEdit51, "73");
            // After the 73 typed for PIS, COFINS still has the 50 from the lookup. Both hold 73
            // only in the database, after the save.
            EXPECT_EQ(item.MainTable["SITUACAO_TRIBUTARIA_COFINS"].AsString(), "50");
        },
        true);
    EXPECT_EQ(DoItem("SITUACAO_TRIBUTARIA_PIS").AsString(), "73");
    EXPECT_EQ(DoItem("SITUACAO_TRIBUTARIA_COFINS").AsString(), "73");
}

TEST_F(Itens, TheMaterialShowsTheNcmCodeOfItsFiscalClassification)
{
    // The expected code is read through the material's classification, so the test does not depend
    // on a particular code in the base data.
    const QString ncm =
        SelectValue("SELECT F.CODIGO_NCM FROM TALVO_MAT.MATERIAL M, TALVO_FIS.CLASSIFICACAO_FISCAL F "
                    "WHERE F.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL AND M.CODIGO_MATERIAL = 901")
            .AsString();
    // An empty code would equal an empty field, and the comparison further down would then prove
    // nothing.
    ASSERT_FALSE(ncm.isEmpty());
    NovoItem([&](Item& item) {
        EXPECT_EQ(item.txtCodigoNcm.Text(), "");
        Digita(item, "10", "5,00");
        EXPECT_EQ(item.txtCodigoNcm.Text(), ncm);
        user.Screenshot(item, "ItemCodigoNcm");
        item.MainTable->Cancel();
        user.Close(item);
    });
}

namespace {

// A closed note's item is only looked at: whatever its category lays out on opening, leaving it asks nothing. (The
// asset locations of an acquisition or a transfer are checked on every close, also of a closed note.)
TEST_F(Itens, ANoteOfACompanyAbroadHidesTheTaxationButKeepsTheLowerTabs)
{
    GravaItemInterestadual();
    // The material is set to use lots with an expiry date, so the item needs lots that add up to
    // its ten units before it can be closed.
    Sql("UPDATE TALVO_MAT.MATERIAL SET UTILIZA_LOTE_VALIDADE = 'S' WHERE CODIGO_MATERIAL = 901");
    Sql("UPDATE TALVO_VEN.PRODUTO SET QUANTIDADE_CAIXA = 1 WHERE SEQUENCIAL_PRODUTO = 1");
    // The company of note 101 is in Uruguay.
    Sql("UPDATE TALVO_FIS.EMPRESA SET ID_PAIS = 3 WHERE CODIGO_EMPRESA = "
        "(SELECT CODIGO_EMPRESA FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101)");
    // The list is read again after the changes made directly in the database, before the note is
    // opened from it.
    user.Click(Lista().btnLocaliza);
    ReabreNota(
        [&](Item& item) {
            EXPECT_FALSE(item.gbTributacao.Visible());
            // The lots that the close asks for can still be typed.
            user.OpenTab(item.TSLoteValidade);
            TDBGrid& grade = item.Lotes.DBGrid2;
            // The choice is prepared before the button is clicked, because adding a lot opens the
            // lookup within that click.
            ExpectLookup("1001");
            user.Click(item.Lotes.b_AdicionaLote);
            user.TypeInCell(grade, "QUANTIDADE", "10");
            // The date is counted from today, so the lot has not expired whenever the test is run.
            user.TypeInCell(grade, "DATA_VALIDADE", FormatDateTime("dd/mm/yyyy", Today() + 90));
            user.TypeInCell(grade, "NUMERO_LOTE_FABRICA", "F-2231");
            user.Screenshot(item, "TF_Nota_Entrada_Detalhe_Item_Novo_exterior");
        },
        false);
    // The lots are stored although closing asked nothing about the item: the ten typed in the grid
    // are in their own table.
    EXPECT_EQ(SelectValue("SELECT SUM(QUANTIDADE) FROM TALVO_MAT.LOTE_VALIDADE").AsInteger(), 10);

    // A new item of a category that controls assets opens on its asset tab unstored, as any new item.
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET CONTROLE_PATRIMONIAL = 1, OPERACAO_CONTROLE_PATRIMONIAL = 'A' "
        "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    NovoItem([&](Item& item) {
        EXPECT_TRUE(item.TabSheet1.TabVisible());
        // Opening on the asset tab must not store the item just to have a row for it. The record
        // is still in insertion, and since it is not cancelled here, the close asks.
        EXPECT_EQ(item.MainTable->State(), DataSetState::Insert);
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(item);
    });
}

// Various category settings lay out the item differently and fill fields on opening. For a closed
// note none of it may count as a change.
TEST_F(Itens, AClosedNotesItemClosesUnchangedWhateverItsCategoryLaysOut)
{
    GravaItemInterestadual();
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    user.Check(Lista().CkbFechadas);
    // Each text is a SET clause for the same category, and nothing is reset between rounds. A
    // later round therefore runs with the earlier settings still on.
    const char* const categorias[] = {
        "CONTROLE_PATRIMONIAL = 1, OPERACAO_CONTROLE_PATRIMONIAL = 'R'",
        "IMPORTACAO = 1",
        "UTILIZA_QUANTIDADE_CAIXA = 1",
        "OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1",
        "POSSUI_REGIME_ESPECIAL = 1",
    };
    for (const char* categoria : categorias) {
        SCOPED_TRACE(categoria);
        Sql(QString("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET %1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1")
                .arg(categoria));
        user.Click(Lista().btnLocaliza);
        // The empty script opens and leaves the item as it is; false says that no question is
        // expected on the way out.
        ReabreNota([](Item&) {}, false);
    }
}

} // namespace

// For an imported note the two lists below divide the item's fields into those fixed by the
// supplier's document and those that the user still has to complete.
TEST_F(ItensDaNota, AnImportedNotesItemOpensWithItsCodeAndValuesLockedButItsUnitBoxesAndIpi)
{
    // The supplier's document gives the values: of them the user types only the unit, the boxes and the IPI value.
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET IMPORTADA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 103");
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_QUANTIDADE_CAIXA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA ="
        " (SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 103)");
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetItens);
        Reabre(editor, [&](Item& item) {
            // A field can be closed in two ways, disabled or read-only, and either one is enough
            // to prevent typing. It counts as open only if neither applies.
            const auto digitavel = [](const TControl& campo) { return campo.Enabled() && !campo.ReadOnly(); };
            const std::pair<const char*, const TControl*> travados[] = {
                {"material", &item.DBEdit1},     {"almoxarifado", &item.DBEdit11}, {"quantidade", &item.DBEdit13},
                {"preço", &item.DBEdit3},        {"desconto %", &item.DBEdit12},   {"desconto", &item.DBEdit17},
                {"valor total", &item.DBEdit14}, {"frete", &item.DBEdit46}};
            for (auto [nome, campo] : travados)
                EXPECT_FALSE(digitavel(*campo)) << nome;
            const std::pair<const char*, const TControl*> livres[] = {
                {"unidade", &item.DBLookupComboBox1}, {"caixas", &item.DBEdit19}, {"IPI", &item.DBEdit15}};
            for (auto [nome, campo] : livres)
                EXPECT_TRUE(digitavel(*campo)) << nome;
            EXPECT_FALSE(item.b_fornecedor.Enabled());
            item.MainTable->Cancel();
            user.Close(item);
        });
    });
}

// The values are put straight into the record and the text of the bound field is read back, so the
// formats are checked apart from any rule that typing or leaving a field would run.
TEST_F(Itens, TheRatesAndTheMonophasicQuantitiesShowInTheItemsFormats)
{
    NovoItem([&](Item& item) {
        // The edit is held by reference: the rows refer to the live controls of the open editor,
        // whose texts are read after each assignment.
        const struct {
            TDBNumEdit& edit;
            const char* campo;
            double valor;
            const char* mostrado;
        } casos[] = {
            // Rates: two decimals, no grouping.
            {item.DBEditObsAliq, "IMPRIME_OBS_ALIQUOTA_ICMS", 12.3456, "12,35"},
            {item.DBEditObsAliqRed, "IMPRIME_OBS_ALIQUOTA_REDUCAO", 41.1765, "41,18"},
            {item.Edt_AliquotaEstadoOrigem, "ALIQUOTA_ESTADO_ORIGEM", 7.1264, "7,13"},
            {item.DBEdit37, "ALIQUOTA_ICMS_INTERNO", 17.5, "17,50"},
            {item.edtDifaAliquotaUFDestino, "DIFAL_ALIQUOTA_ICMS_DESTINO", 18, "18,00"},
            {item.edtDifaAliquotaInterestadual, "DIFAL_ALIQUOTA_INTERESTADUAL", 4.0001, "4,00"},
            {item.edtDifaPercentualPartilha, "DIFAL_PERCENTUAL_PARTILHA", 100, "100,00"},
            {item.edtDifaReducaoDestino, "DIFAL_ALIQUOTA_REDUCAO_DESTINO", 33.3333, "33,33"},
            {item.edtDifaPercentualPobreza, "DIFAL_PERCENTUAL_POBREZA", 2, "2,00"},
            // The differential with grouping, the monophasic quantities as amounts.
            {item.DBEdit45, "DIFERENCIAL_ALIQUOTA", 5.4321, "5,43"},
            {item.BEdt_qBCMonoReten, "QBCMONORETEN", 1234.5678, "1.234,57"},
            {item.Edt_qBCMonoRet, "QBCMONORET", 270.1261, "270,13"},
            {item.BEdt_adRemICMSReten, "ADREMICMSRETEN", 1.1, "1,1000"},
        };
        for (const auto& c : casos) {
            // The values have more decimals than are shown, so rounding is covered too: 12,3456
            // appears as 12,35 and 41,1765 as 41,18, while the last one keeps four places, 1,1000.
            item.MainTable[c.campo] = c.valor;
            EXPECT_EQ(c.edit.DisplayText(), c.mostrado) << c.campo;
        }
        // This amount of the import tab is shown without the thousands point, 1234,50, where the
        // quantity 1.234,57 above has one.
        item.MainTable["IMPORT_VALOR_ADICIONAL_RENOV"] = 1234.5;
        EXPECT_EQ(item.Importacao.DBEditValorAdicional.DisplayText(), "1234,50");
        item.MainTable->Cancel();
        user.Close(item);
    });
}

// Dragged past any edge of the screen, the item editor comes back within it; one wider or taller than the screen keeps
// its left or top edge on the screen.
TEST_F(Itens, TheItemEditorDraggedPastTheScreensEdgeStaysWithinIt)
{
    NovoItem([&](Item& item) {
        const QRect tela = ScreenArea(item);
        DragWindowTo(item, {tela.left() - 300, tela.top() - 200});
        EXPECT_EQ(WindowPlace(item).topLeft(), tela.topLeft());

        DragWindowTo(item, {tela.right(), tela.bottom()});
        const QRect janela = WindowPlace(item);
        // QRect::right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919, a
        // window 800 wide comes to rest at 1920 − 800 = 1120. One 2000 wide would give −80, and
        // the maximum puts it at 0, with its left edge visible.
        EXPECT_EQ(janela.left(), std::max(tela.left(), tela.right() + 1 - janela.width()));
        EXPECT_EQ(janela.top(), std::max(tela.top(), tela.bottom() + 1 - janela.height()));
        item.MainTable->Cancel();
        user.Close(item);
    });
}

// The purchase units offered are the material's conversions, its own unit among them only where it has one.
TEST_F(Itens, ThePurchaseUnitsAreTheMaterialsConversions)
{
    // Opens a new item on each call and collects the units offered for 901. The second call, made
    // after the delete, therefore sees a freshly read list.
    const auto unidades = [&] {
        QStringList lista;
        NovoItem([&](Item& item) {
            // The material has to be chosen before the units are read, since they are the
            // conversions of the item's material.
            ExpectLookup(901);
            user.Press(item.DBEdit1, Qt::Key_F3);
            for (TDataSet& unidade : item.Q_Unidade)
                lista << unidade["CODIGO_UNIDADE_MEDIDA"].AsString();
            item.MainTable->Cancel();
            user.Close(item);
        });
        return lista;
    };
    EXPECT_EQ(unidades(), (QStringList{"CX", "KG"}));
    // KG is the material's own unit, but it is offered only through its conversion row. Once that
    // row is deleted, CX is left alone.
    Sql("DELETE FROM TALVO_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = 901 AND UNIDADE_MEDIDA_CONVERSAO = 'KG'");
    EXPECT_EQ(unidades(), QStringList{"CX"});
}
