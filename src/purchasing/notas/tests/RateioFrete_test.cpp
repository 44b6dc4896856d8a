/*
 * Shares the cost of a freight note among the goods notes it pays, through the freight tab, its
 * dialog and the cost tab. A goods note is identified by supplier and number, and the save checks
 * that the number exists, that one note is meant and that a different entry date is accepted. The
 * fixture turns note 101 into the freight note and opens its editor on the freight tab. After the
 * dialogs close, the link table is read to see what was stored.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Frete_Novo.h"
#include "purchasing/notas/tests/EditorNaAba.h"

#include "testing/GridTexts.h"

namespace {

/// Note 101 as the freight note of carrier 301 that pays the freight of goods notes of supplier 402, such as 1803
/// (note 103, entered five days before it).
struct RateioFrete : EditorNaAba {
    void SetUp() override
    {
        // The base set-up comes first, so the category and the carrier set below are the ones that
        // last.
        EditorNaAba::SetUp();
        ExecSQL(
            "UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL, ESPECIE = 'NF', ID_MODELO_DOCUMENTO_EFD = 1,"
            " SEQUENCIAL_CATEGORIA_ENTRADA = 3, CODIGO_FORNECEDOR = 301 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    }
    // Hides the base's function of the same name, which is why the call inside is qualified:
    // unqualified, the name would find this one. Tests that need another tab call the base's
    // version directly.
    void NaAba(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& script)
    {
        EditorNaAba::NaAba(101, &TAbasView::TabSheetItens, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            // The entry category hides the tab whatever it is; the apportionment is reached here all the same.
            editor.Abas.TabSheetFrete.SetTabVisible(true);
            user.OpenTab(editor.Abas.TabSheetFrete);
            script(editor);
        });
    }
    // Counts the goods notes linked to freight note 101, reading the table and not the grid.
    static int Rateadas()
    {
        return SelectValue("SELECT COUNT(*) FROM TALVO_MAT.FRETE_NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_FRETE = 101")
            .AsInteger();
    }
};

TEST_F(RateioFrete, AGoodsNoteIsFoundByItsSupplierAndNumberAndAnotherEntryDateIsConfirmed)
{
    NaAba([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectModal<TF_Nota_Entrada_Frete_Novo>([&](TF_Nota_Entrada_Frete_Novo& dialogo) {
            // The button that looks up a note stays disabled until a supplier is known, because a
            // note's number identifies it only together with its supplier.
            EXPECT_FALSE(dialogo.b_Nota.Enabled());
            user.TypeAndLeave(dialogo.DBEdit1, "402");
            EXPECT_EQ(dialogo.DBText1.Caption(), "Embalagens Guapuruvu Ltda");
            EXPECT_TRUE(dialogo.b_Nota.Enabled());
            // The lookup answers with the note's number here, as the field's text shows. When
            // several notes share a number, the lookup answers with the note's key instead.
            ExpectLookup(1803);
            user.Press(dialogo.DBEdit2, Qt::Key_F3);
            EXPECT_EQ(dialogo.DBEdit2.Text(), "1803");
            user.Screenshot(dialogo);
            // The goods note was entered 7 days ago and the freight note 2 days ago, so the dates
            // differ and the save asks. "No" must store nothing and leave the dialog open for a
            // second try.
            user.Expect("A nota entrada 1803 a qual irá fazer o rateio possui data entrada " + DateToStr(Today() - 7) +
                            " diferente da nota do frete " + DateToStr(Today() - 2) + ", deseja prosseguir ?",
                        Answer::No);
            user.Click(dialogo.B_Grava);
            EXPECT_EQ(Rateadas(), 0);
            // The same question comes again on the second save, since the earlier "No" settled
            // nothing. "Yes" lets the save finish and the dialog close.
            user.Expect("A nota entrada 1803 a qual irá fazer o rateio possui data entrada " + DateToStr(Today() - 7) +
                            " diferente da nota do frete " + DateToStr(Today() - 2) + ", deseja prosseguir ?",
                        Answer::Yes);
            user.Click(dialogo.B_Grava);
        });
        user.Click(editor.Frete.B_Adiciona_Nota);
        EXPECT_EQ(ColumnTexts(editor.Frete.view_Frete_Nota, "NOTA_ENTRADA"), QStringList{"1803"});
        EXPECT_EQ(ColumnTexts(editor.Frete.view_Frete_Nota, "VALOR_TOTAL"), QStringList{"3.180,00"});

        user.Expect("Deseja excluir registro?", Answer::Yes);
        user.Click(editor.Frete.B_Exclui_Nota);
        EXPECT_TRUE(editor.Q_Frete_Nota.IsEmpty());
    });
    EXPECT_EQ(Rateadas(), 0);
}

TEST_F(RateioFrete, ANumberOfNoNoteOrAChoiceLeftUnmadeStopsTheSaveInTheDialog)
{
    // Two notes of supplier 402 carry the number 1803.
    ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = 1803 WHERE SEQUENCIAL_NOTA_ENTRADA = 105");
    NaAba([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectModal<TF_Nota_Entrada_Frete_Novo>([&](TF_Nota_Entrada_Frete_Novo& dialogo) {
            user.TypeAndLeave(dialogo.DBEdit1, "402");
            user.Type(dialogo.DBEdit2, "9999");
            user.Expect("A nota de entrada informada não foi localizada. Por favor, verifique os dados!");
            user.Click(dialogo.B_Grava);
            EXPECT_TRUE(dialogo.Visible());
            EXPECT_TRUE(dialogo.DBEdit2.Focused());

            user.Type(dialogo.DBEdit2, "1803");
            user.Expect("Existe  mais de uma Nota de Entrada com o Número 1803 cadastrada para este Fornecedor\r"
                        "Por favor clique em OK e selecione a Nota desejada");
            // Offers both notes and picks neither. The save has to stop there, with the dialog
            // open and no row written, instead of taking one of the two.
            ExpectLookupAmong({103, 105}, Null);
            user.Click(dialogo.B_Grava);
            EXPECT_TRUE(dialogo.Visible());
            EXPECT_EQ(Rateadas(), 0);

            user.Expect("Existe  mais de uma Nota de Entrada com o Número 1803 cadastrada para este Fornecedor\r"
                        "Por favor clique em OK e selecione a Nota desejada");
            // This time note 105 is chosen. It was entered 11 days ago, so the question about
            // dates follows the choice, and the three answers are queued in that order.
            ExpectLookup(105);
            user.Expect("A nota entrada 1803 a qual irá fazer o rateio possui data entrada " + DateToStr(Today() - 11) +
                            " diferente da nota do frete " + DateToStr(Today() - 2) + ", deseja prosseguir ?",
                        Answer::Yes);
            user.Click(dialogo.B_Grava);
        });
        user.Click(editor.Frete.B_Adiciona_Nota);
    });
    // Reads the table without a condition, which works because this save is expected to leave the
    // single row in it.
    EXPECT_EQ(SelectValue("SELECT SEQUENCIAL_NOTA_ENTRADA FROM TALVO_MAT.FRETE_NOTA_ENTRADA").AsInteger(), 105);
}

// "Yes" on closing saves as the button does: a number of no note is refused and nothing is apportioned.
TEST_F(RateioFrete, ANumberOfNoNoteStopsTheSaveOnClosingTheDialog)
{
    NaAba([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectModal<TF_Nota_Entrada_Frete_Novo>([&](TF_Nota_Entrada_Frete_Novo& dialogo) {
            user.TypeAndLeave(dialogo.DBEdit1, "402");
            user.Type(dialogo.DBEdit2, "9999");
            // One Close raises the question and then the refusal, since "Yes" starts a save that
            // does not find note 9999. The dialog stays open with the focus on the number, and the
            // second Close is answered "No".
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
            user.Expect("A nota de entrada informada não foi localizada. Por favor, verifique os dados!");
            user.Close(dialogo);
            EXPECT_TRUE(dialogo.Visible());
            EXPECT_TRUE(dialogo.DBEdit2.Focused());
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(dialogo);
        });
        user.Click(editor.Frete.B_Adiciona_Nota);
    });
    EXPECT_EQ(Rateadas(), 0);
}

TEST_F(RateioFrete, TheApportionedNotesAreAddedByInsAndDeletedByCtrlDelInTheirGrid)
{
    // The link is inserted by SQL so that the grid has a row to delete. The Ins part of the test
    // abandons its dialog and adds none.
    ExecSQL("INSERT INTO TALVO_MAT.FRETE_NOTA_ENTRADA (SEQUENCIAL_FRETE_NOTA_ENTRADA, SEQUENCIAL_NOTA_FRETE,"
            " SEQUENCIAL_NOTA_ENTRADA) VALUES (9101, 101, 103)");
    NaAba([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // The parameter is called SEQUENCIAL_NOTA_ENTRADA but takes the key of the freight note,
        // 101, and not that of a goods note.
        editor.Q_Frete_Nota.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", 101}});
        user.Focus(editor.Frete.view_Frete_Nota);
        user.ExpectModal<TF_Nota_Entrada_Frete_Novo>([&](TF_Nota_Entrada_Frete_Novo& dialogo) {
            EXPECT_TRUE(dialogo.DBEdit1.Focused());
            // Nothing was typed, so Esc closes the dialog without asking about changes; no message
            // is queued for it.
            user.Press(Qt::Key_Escape);
        });
        user.Press(Qt::Key_Insert);
        // Keys pressed without a target go to whatever has the focus, so the grid is focused again
        // after the dialog, before Ctrl+Del.
        user.Focus(editor.Frete.view_Frete_Nota);
        user.Expect("Deseja excluir registro?", Answer::Yes);
        user.Press(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_TRUE(editor.Q_Frete_Nota.IsEmpty());
    });
    EXPECT_EQ(Rateadas(), 0);
}

} // namespace

namespace {

TEST_F(RateioFrete, TheFreightNotesCostFollowsTheGoodsNotesItPays)
{
    // Note 1803 (3.180,00) spread over two accounts; the freight of 100,00 goes to them in the same proportion.
    ExecSQL("UPDATE TALVO.CONFIG_TALVO SET DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE) - 365");
    ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 100 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    ExecSQL("INSERT INTO TALVO_MAT.FRETE_NOTA_ENTRADA (SEQUENCIAL_FRETE_NOTA_ENTRADA, SEQUENCIAL_NOTA_FRETE,"
            " SEQUENCIAL_NOTA_ENTRADA) VALUES (9101, 101, 103)");
    // The two amounts add up to the note's whole total: 2.000 + 1.180 = 3.180.
    ExecSQL("INSERT INTO TALVO_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO,"
            " CODIGO_OBJETO_CUSTO, VALOR, ORIGEM) SELECT 9103, 103, 3101, 1, 2000, 'A' FROM DUAL UNION ALL"
            " SELECT 9104, 103, 3101, 2, 1180, 'A' FROM DUAL");
    // The script is empty because opening the cost tab is enough to work out the freight note's
    // rows and store them.
    EditorNaAba::NaAba(101, &TAbasView::TabSheetCusto, [&](TF_Nota_Entrada_Detalhe_Novo&) {});
    QStringList linhas;
    for (const Variant& linha :
         SelectColumn("SELECT CODIGO_OBJETO_CUSTO || ': ' || VALOR FROM TALVO_MAT.NOTA_ENTRADA_CUSTO"
                      " WHERE SEQUENCIAL_NOTA_ENTRADA = 101 ORDER BY CODIGO_OBJETO_CUSTO"))
        linhas << linha.AsString();
    // 100 x 2000 / 3180 = 62,893 and 100 x 1180 / 3180 = 37,107. Rounded to cents they are 62,89
    // and 37,11, which still add up to 100,00.
    EXPECT_EQ(linhas, (QStringList{"1: 62,89", "2: 37,11"}));
}

} // namespace
