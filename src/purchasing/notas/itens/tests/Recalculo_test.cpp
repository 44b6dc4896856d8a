// The items' taxes after the note's discount changes: each item's share and ICMS again, the cents left over on the
// largest item and its distribution line, and the unit costs.
#include "purchasing/notas/itens/tests/Itens.h"

namespace {

/// Note 101 holds three taxed items of 33,33, 33,33 and 33,34 at 18 %; the largest is distributed on one line.
struct ReprocessamentoItens : Itens {
    // Sets up a note whose product total equals the sum of its items, 33,33 + 33,33 + 33,34 = 100,
    // so that an item's share of a discount can be worked out from its own value over 100.
    void SetUp() override
    {
        // The base fixture goes first: the statement after it updates note 101, which has to exist
        // by then.
        Itens::SetUp();
        // The discount starts at 0, so typing 10,00 is a change and typing 0,00 is none.
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 100, VALOR_TOTAL = 100, DESCONTOS = 0 "
            "WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
        // Only the largest item has two units, so its unit cost differs from its total and a
        // missed division shows.
        const struct {
            int chave, material;
            const char* valor;
            int quantidade;
        } itens[] = {{1011, 901, "33.33", 1}, {1012, 902, "33.33", 1}, {1013, 903, "33.34", 2}};
        // One value fills the unit price, goods, total and ICMS base, while the ICMS itself starts
        // at 0: any other ICMS afterwards comes from a recomputation.
        for (const auto& i : itens)
            Sql(QString("INSERT INTO TALVO_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
                        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_NATUREZA_OPERACAO, QUANTIDADE_CONVERSAO, "
                        "QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, "
                        "CODIGO_SITUACAO_TRIBUTARIA, ICMS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE) "
                        "VALUES (%1, 101, %2, 1, 2101, %4, %4, %3, %3, %3, '000', 18, %3, 0)")
                    .arg(i.chave)
                    .arg(i.material)
                    .arg(i.valor)
                    .arg(i.quantidade));
        // The line carries no item key: it meets item 1013 through the note, material 903 and
        // warehouse 1, and starts at that item's full 33,34.
        Sql("INSERT INTO TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (1, 101, 903, 1, 1, 33.34)");
    }
    // Runs the script in the note's editor and then drops the note's own edit. What the tests read
    // from the items afterwards was therefore stored while the script ran, not by saving the note.
    void NoEditor(std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> script)
    {
        user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", Nota});
        // The script is registered before the click below, which opens the editor modally and
        // returns only once it is closed.
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            script(editor);
            // Cancelled before closing, so that no pending change of the note is left for the
            // close to deal with.
            editor.MainTable->Cancel();
            user.Close(editor);
        });
        user.Click(Lista().B_Altera);
    }
    // Reads one item by its key, as each test compares several. It hides the inherited look-up of
    // the same name, and the column is pasted into the statement as text, so pass plain column
    // names.
    static double DoItem(int chave, const QString& coluna)
    {
        return SelectValue(QString("SELECT %1 FROM TALVO_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = %2")
                               .arg(coluna)
                               .arg(chave))
            .AsFloat();
    }
};

} // namespace

TEST_F(ReprocessamentoItens, ADiscountOnTheNoteIsSharedToTheCentWithTheResidueOnTheLargestItem)
{
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) { user.TypeAndLeave(editor.Totais.DBEdit8, "10,00"); });
    // 10,00 × 33,33 / 100 = 3,333 → 3,33 twice, and 3,3340 → 3,33; the cent left over goes to the item of 33,34.
    EXPECT_DOUBLE_EQ(DoItem(1011, "DESCONTO_NOTA"), 3.33);
    EXPECT_DOUBLE_EQ(DoItem(1012, "DESCONTO_NOTA"), 3.33);
    EXPECT_DOUBLE_EQ(DoItem(1013, "DESCONTO_NOTA"), 3.34);
    // Rounded alone, the shares give 3 × 3,33 = 9,99; the sum has to be the whole discount.
    EXPECT_DOUBLE_EQ(SelectValue("SELECT SUM(DESCONTO_NOTA) FROM TALVO_MAT.ITEM_ENTRADA WHERE "
                                 "SEQUENCIAL_NOTA_ENTRADA = 101")
                         .AsFloat(),
                     10);
    // The ICMS on 33,33 − 3,33 = 30,00 at 18 %: 5,40.
    EXPECT_DOUBLE_EQ(DoItem(1011, "BASE_CALCULO_ICMS"), 30);
    EXPECT_DOUBLE_EQ(DoItem(1011, "VALOR_ICMS_NFE"), 5.4);
    // The line of the largest item follows its share: 33,34 − 3,34.
    EXPECT_DOUBLE_EQ(SelectValue("SELECT VALOR FROM TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA").AsFloat(), 30);
    // Its two units cost 30,00.
    EXPECT_DOUBLE_EQ(DoItem(1013, "VALOR_UNITARIO"), 15);
    // The automatic ICMS line adds the three bases up; the largest item's was worked out before the residue moved its
    // share, on 33,34 − 3,33.
    EXPECT_DOUBLE_EQ(DoItem(1013, "BASE_CALCULO_ICMS"), 30.01);
    // 30,00 + 30,00 + 30,01, so a change in when the residue is placed would also change this
    // figure.
    EXPECT_DOUBLE_EQ(SelectValue("SELECT SUM(BASE_CALCULO) FROM TALVO_MAT.TRIBUTACAO_ENTRADA WHERE "
                                 "SEQUENCIAL_NOTA_ENTRADA = 101 AND CODIGO_TIPO_IMPOSTO = 1 AND ORIGEM = 'A'")
                         .AsFloat(),
                     90.01);
}

TEST_F(ReprocessamentoItens, KeepingTheTaxesTypedByHandRestoresTheTotalsAndTheNotesTotal)
{
    // The typed 7 is far from the 5,40 a recomputation would give under this discount, so an
    // overwritten value cannot go unnoticed.
    Sql("UPDATE TALVO_MAT.ITEM_ENTRADA SET TRIBUTACAO_ALTERADA_MANUAL = 1, VALOR_ICMS_NFE = 7 "
        "WHERE SEQUENCIAL_ITEM_ENTRADA = 1012");
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // One item changed by hand is enough to bring the question, which is announced before the
        // typing because leaving the field raises it.
        user.Expect("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações "
                    "serão reprocessadas e as alterações manuais serão perdidas, deseja continuar?",
                    Answer::No);
        user.TypeAndLeave(editor.Totais.DBEdit8, "10,00");
        EXPECT_DOUBLE_EQ(editor.MainTable["DESCONTOS"].AsFloat(), 0);
        EXPECT_DOUBLE_EQ(editor.MainTable["VALOR_TOTAL"].AsFloat(), 100);
        // The session's copy of the discount has to go back together with the field and the total.
        EXPECT_DOUBLE_EQ(editor.Sessao.new_descontos, 0);
    });
    EXPECT_DOUBLE_EQ(DoItem(1012, "VALOR_ICMS_NFE"), 7);
    EXPECT_DOUBLE_EQ(DoItem(1012, "DESCONTO_NOTA"), 0);
}

// The item marked as changed by hand would bring up the question if a recomputation began; the
// test announces none. Item 1011 would also get about 6,00 of ICMS, 18 % of 33,33, instead of
// keeping 0.
TEST_F(ReprocessamentoItens, UnchangedTotalsRecomputeNothing)
{
    Sql("UPDATE TALVO_MAT.ITEM_ENTRADA SET TRIBUTACAO_ALTERADA_MANUAL = 1 WHERE SEQUENCIAL_ITEM_ENTRADA = 1012");
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) { user.TypeAndLeave(editor.Totais.DBEdit8, "0,00"); });
    EXPECT_DOUBLE_EQ(DoItem(1011, "VALOR_ICMS_NFE"), 0);
}

TEST_F(ReprocessamentoItens, ExpensesNeedProducts)
{
    NoEditor([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // The product total is emptied first, which makes the expenses typed next unacceptable;
        // the focus then returns to this field, the one to be corrected.
        user.TypeAndLeave(editor.Totais.DBEdit7, "0,00");
        user.Expect("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!");
        user.TypeAndLeave(editor.Totais.DBEdit9, "5,00");
        EXPECT_TRUE(editor.Totais.DBEdit7.Focused());
    });
}
