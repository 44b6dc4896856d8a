/*
 * Exercises the tax tab of the entry note editor, its two line dialogs and the CFOP field. The
 * fixture prepares one note with one item, and NaAba opens the editor on the tab and runs a test's
 * script in it. Tax lines carry an origin, "A" for automatic and "M" for manual, which decides
 * whether a line is rebuilt and whether it can be deleted. Expected messages and dialog scripts
 * are registered before the action that raises them. Results are read both from the grids and from
 * TRIBUTACAO_ENTRADA, where the lines are stored.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "purchasing/notas/tests/EditorNaAba.h"

#include "testing/GridTexts.h"

namespace {

/// Note 101 of supplier 401 (Mato Grosso do Sul) to company 1 (São Paulo), 48.250,00, with one item of 1.000,00 bought
/// under CFOP 2101 at 12 % of ICMS.
struct Impostos : EditorNaAba {
    void SetUp() override
    {
        EditorNaAba::SetUp();
        ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL, ESPECIE = 'NF', ID_MODELO_DOCUMENTO_EFD = 1"
                " WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
        // The figures agree with each other: 10 units at 100 make 1000, and 12 % of that is the
        // 120 of ICMS which "Processar" is expected to credit.
        ExecSQL("INSERT INTO TALVO_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                " CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_ALMOXARIFADO,"
                " QUANTIDADE_CONVERSAO, QUANTIDADE_UND, UNIDADE_ENTRADA, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA,"
                " CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ICMS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE)"
                " VALUES (10101, 10101, 101, 902, 10, 'CX', 100, 1000, 1, 10, 10, 'CX', 100, 1000, 2101, '000', 12,"
                " 1000, 120)");
    }
    // Hides the base method of the same name and fixes the note and the tab, so a test passes only
    // its script.
    void NaAba(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& script)
    {
        EditorNaAba::NaAba(101, &TAbasView::TabSheetImpostos, script);
    }
    // Stores a tax line for CFOP 2101 with base 50 and credit 0, so a line left untouched differs
    // from the generated 120,00. A null origem is stored as SQL NULL through an empty Variant.
    static void Linha(int chave, int tipo, int tributacao, const char* origem)
    {
        ExecSQL(
            "INSERT INTO TALVO_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
            " CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, IMPOSTO_CREDITADO,"
            " ORIGEM) VALUES (:CHAVE, 101, 2101, :TIPO, :TRIBUTACAO, 50, 0, :ORIGEM)",
            {{"CHAVE", chave},
             {"TIPO", tipo},
             {"TRIBUTACAO", tributacao},
             {"ORIGEM", origem ? Variant(origem) : Variant()}});
    }
    static QStringList Origens()
    {
        QStringList origens;
        for (TDataSet& linha :
             CriaQuery("SELECT NVL(ORIGEM, '-') || CODIGO_TIPO_IMPOSTO || '/' || CODIGO_TIPO_TRIBUTACAO"
                       " O FROM TALVO_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101"
                       " ORDER BY 1"))
            origens << linha["O"].AsString();
        return origens;
    }
    /// Types an IRRF line of `base` at 1,5 % with its withholding code in the other-tax dialog and saves it.
    void AdicionaIrrf(TF_Nota_Entrada_Detalhe_Novo& editor, const QString& base)
    {
        // Only registers the script; the dialog opens at the click on b_add_tributacao at the end.
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo>(
            [&](TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& dialogo) {
                // The withholding panel stays hidden until a type that needs a code is entered;
                // type 40 shows it and moves the focus to the code field.
                EXPECT_FALSE(dialogo.PanelCodigoRetencao.Visible());
                user.TypeAndLeave(dialogo.DBEdit4, "40");
                EXPECT_EQ(dialogo.txtImposto.Caption(), "IRRF");
                EXPECT_TRUE(dialogo.PanelCodigoRetencao.Visible());
                EXPECT_TRUE(dialogo.DBEdit5.Focused());
                user.TypeAndLeave(dialogo.DBEdit5, "1708");
                EXPECT_EQ(dialogo.txtRetencao.Caption(),
                          "Remuneração de serviços profissionais prestados por pessoa jurídica");
                // The credited value is not typed. It follows from base and rate: 1000 at 1,5 %
                // gives 15.
                user.TypeAndLeave(dialogo.DBEdit1, base);
                user.TypeAndLeave(dialogo.DBEdit2, "1,5");
                user.Screenshot(dialogo);
                user.Click(dialogo.B_Grava);
            });
        user.Click(editor.Impostos.b_add_tributacao);
    }
};

TEST_F(Impostos, ProcessarRebuildsTheAutomaticLinesAndKeepsTheManualOnes)
{
    // One line of each origin: automatic, none and manual. After "Processar" neither 1/1 from here
    // nor the line without origin is left as it was; 1/2 stays because it is "M".
    Linha(9901, 1, 1, "A");
    Linha(9902, 1, 3, nullptr);
    Linha(9903, 1, 2, "M");
    NaAba([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        EXPECT_EQ(editor.Abas.Edit1.Text(), "2101");
        EXPECT_EQ(editor.Abas.Label32.Caption(), "COMPRA PARA INDUSTRIALIZACAO");
        // Its key, as a click: from the grid, which keeps the focus.
        EXPECT_EQ(editor.Impostos.b_gera_tributacao.ShownHint(), "Gera as tributações a partir dos itens (F9)");
        // The focus is put on the grid first, so the test shows that F9 works from there and does
        // not move the focus to the button.
        user.Focus(editor.Impostos.view_Tributacao);
        user.Press(Qt::Key_F9);
        EXPECT_TRUE(editor.Impostos.view_Tributacao.Focused());
        // From the item: ICMS taxed at 12 % and its IPI as "other"; the line typed by hand stays.
        EXPECT_EQ(Origens(), (QStringList{"A1/1", "A2/3", "M1/2"}));
        QStringList valores = ColumnTexts(editor.Impostos.view_Tributacao, "IMPOSTO_CREDITADO");
        // Sorted as text, so the check does not depend on the row order. The two zeros are the IPI
        // line and the manual line; 120,00 is the ICMS of the item.
        valores.sort();
        EXPECT_EQ(valores, (QStringList{"0,00", "0,00", "120,00"}));
        // An automatic line is removed only by "Processar".
        user.PickRow(editor.Impostos.view_Tributacao, {"ORIGEM", "A"});
        EXPECT_FALSE(editor.Abas.b_exclui_tributacao.Enabled());
        user.PickRow(editor.Impostos.view_Tributacao, {"ORIGEM", "M"});
        EXPECT_TRUE(editor.Abas.b_exclui_tributacao.Enabled());
        user.Screenshot(editor);
    });
}

TEST_F(Impostos, AWithheldTaxTypedInTheDialogIsManualAndOutlivesProcessar)
{
    NaAba([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        AdicionaIrrf(editor, "1000");
        EXPECT_EQ(ColumnTexts(editor.Impostos.view_OutrosImpostos, "IMPOSTO_CREDITADO"), QStringList{"15,00"});
        // Rebuilding from the items must leave the dialog's line alone, since the item itself
        // yields no IRRF.
        user.Click(editor.Impostos.b_gera_tributacao);
        EXPECT_EQ(ColumnTexts(editor.Impostos.view_OutrosImpostos, "NOME_IMPOSTO"), QStringList{"IRRF"});
    });
    // Reads the stored row once NaAba has returned, for the columns that the grid checks do not
    // cover.
    const auto linha = CriaQuery("SELECT ORIGEM, DESTACADO, ID_TIPO_RETENCAO_IRRF, IMPOSTO_CREDITADO FROM"
                                 " TALVO_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101 AND"
                                 " CODIGO_TIPO_IMPOSTO = 40");
    // Stops the test when the line is missing, because the checks below read fields of its row.
    ASSERT_FALSE(linha.IsEmpty());
    EXPECT_EQ(linha["ORIGEM"].AsString(), "M");
    EXPECT_EQ(linha["DESTACADO"].AsInteger(), 0); // withheld at source
    EXPECT_EQ(linha["ID_TIPO_RETENCAO_IRRF"].AsInteger(), 1);
    EXPECT_DOUBLE_EQ(linha["IMPOSTO_CREDITADO"].AsFloat(), 15);
}

TEST_F(Impostos, TheOtherTaxDialogRefusesWhatTheTaxTypeDoesNotAllow)
{
    // The total is lowered so that a base of 100,01 exceeds it by one cent and a base of 100 just
    // fits.
    ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 100 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    NaAba([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo>(
            [&](TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& dialogo) {
                // A type restricted to other categories.
                user.Expect("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o "
                            "cadastro de Tipo Imposto!");
                // This type is refused on leaving the field, so the focus returns to it and
                // another type can be entered.
                user.TypeAndLeave(dialogo.DBEdit4, "43");
                EXPECT_TRUE(dialogo.DBEdit4.Focused());
                // A book tax passes the field and is refused at the save.
                user.TypeAndLeave(dialogo.DBEdit4, "1");
                user.TypeAndLeave(dialogo.DBEdit1, "10");
                user.Expect("Tipo imposto inválido !");
                user.Click(dialogo.B_Grava);
                EXPECT_TRUE(dialogo.DBEdit4.Focused());
                // CSLL at its fixed rate, on a base above the note's total by a cent.
                user.TypeAndLeave(dialogo.DBEdit4, "7");
                // The rate comes with the type here, so its field is locked and MainTable already
                // holds 1.
                EXPECT_FALSE(dialogo.DBEdit2.Enabled());
                EXPECT_DOUBLE_EQ(dialogo.MainTable["ALIQUOTA"].AsFloat(), 1);
                user.TypeAndLeave(dialogo.DBEdit1, "100,01");
                // 100,01 at 1 % is 1,0001. Four decimals are kept, so a comparison with 1,00 would
                // fail.
                EXPECT_DOUBLE_EQ(dialogo.MainTable["IMPOSTO_CREDITADO"].AsFloat(), 1.0001); // not rounded
                user.Expect("ATENÇÃO: a base de cálculo informada (100,01) está maior que o total da nota (100,00)");
                user.Click(dialogo.B_Grava);
                // The save was refused and the dialog stays open with the focus on the base, the
                // field to correct.
                EXPECT_TRUE(dialogo.DBEdit1.Focused());
                // The value typed stands while the box is ticked; a new base unticks it and computes it again.
                user.TypeAndLeave(dialogo.DBEdit1, "100");
                // Ticked before the value is entered, so that 0,90 can stand in place of the
                // computed 1,00.
                user.Check(dialogo.chkLiberadoImposto);
                user.TypeAndLeave(dialogo.DBEdit3, "0,90");
                EXPECT_DOUBLE_EQ(dialogo.MainTable["IMPOSTO_CREDITADO"].AsFloat(), 0.9);
                // 80 at 1 % gives 0,80, which replaces the 0,90 entered by hand.
                user.TypeAndLeave(dialogo.DBEdit1, "80");
                EXPECT_FALSE(dialogo.chkLiberadoImposto.Checked());
                EXPECT_DOUBLE_EQ(dialogo.MainTable["IMPOSTO_CREDITADO"].AsFloat(), 0.8);
                // No message is registered for this save: type 7 is accepted and the base of 80
                // lies below the total of 100.
                user.Click(dialogo.B_Grava);
            });
        user.Click(editor.Impostos.b_add_tributacao);
        // One row only: the refused attempts with types 43 and 1 left nothing behind.
        EXPECT_EQ(ColumnTexts(editor.Impostos.view_OutrosImpostos, "NOME_IMPOSTO"), QStringList{"CSLL"});
    });
}

TEST_F(Impostos, AStoredLineOfATypeThatTheCategoryNoLongerAllowsIsStillShownForChanging)
{
    // Type 43 is restricted to other categories; the line was typed before that.
    ExecSQL("INSERT INTO TALVO_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
            " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO,"
            " LIBERADO_IMPOSTO_CREDITADO, ORIGEM) VALUES (9901, 101, 43, 1, 50, 2, 0, 0, 'M')");
    NaAba([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // Registered ahead of the dialog's script: the warning is given for the stored type, yet
        // the dialog can still be used.
        user.Expect("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o "
                    "cadastro de Tipo Imposto!");
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo>(
            [&](TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo& dialogo) {
                // The type of a stored line stays; the value is worked out from its rate and base.
                EXPECT_FALSE(dialogo.DBEdit4.Enabled());
                EXPECT_TRUE(dialogo.DBEdit1.Focused());
                // The row was stored with a value of 0; 50 at 2 % gives 1, which shows that the
                // value is computed on opening.
                EXPECT_DOUBLE_EQ(dialogo.MainTable["IMPOSTO_CREDITADO"].AsFloat(), 1);
                // Nothing was typed, but the recomputed value differs from the stored one, so
                // closing asks about saving. Answering No discards the change.
                user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
                user.Close(dialogo);
            });
        user.Click(editor.Impostos.b_modifica_tributacao);
    });
}

TEST_F(Impostos, AManualIcmsLineIsAnExemptOrOtherBaseWithItsObservation)
{
    NaAba([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Tributacao_Novo>(
            [&](TF_Nota_Entrada_Detalhe_Tributacao_Novo& dialogo) {
                EXPECT_EQ(dialogo.cx.Text(), "Isentas");
                // The dialog starts on "Isentas", where DBEdit2 and DBEdit3 are locked and just a
                // base can be given. Choice 0 of the list is disabled, while choice 2 can be
                // picked.
                EXPECT_FALSE(dialogo.DBEdit2.Enabled());
                EXPECT_FALSE(dialogo.DBEdit3.Enabled());
                EXPECT_FALSE(dialogo.cx.Items()[0].enabled);
                EXPECT_TRUE(dialogo.cx.Items()[2].enabled);
                user.TypeAndLeave(dialogo.DBEdit1, "250");
                user.Click(dialogo.cx);
                // Tab leaves the choice. The script types nothing into DBEdit5; the observation is
                // there by the time the choice has been left.
                user.Press(Qt::Key_Tab);
                EXPECT_EQ(dialogo.DBEdit5.Text(), "ISENTO CONFORME RICMS/SP, ANEXO I");
                user.Screenshot(dialogo);
                user.Click(dialogo.B_Grava);
            });
        user.Click(editor.Abas.b_adiciona_tributacao);
    });
    // Joins the line into one string to check it at once: origin M, type 1, treatment 2, base 250
    // and the observation. The filter on "M" leaves out automatic lines.
    EXPECT_EQ(SelectValue("SELECT ORIGEM || CODIGO_TIPO_IMPOSTO || '/' || CODIGO_TIPO_TRIBUTACAO || '/' ||"
                          " BASE_CALCULO || '/' || OBSERVACOES FROM TALVO_MAT.TRIBUTACAO_ENTRADA"
                          " WHERE SEQUENCIAL_NOTA_ENTRADA = 101 AND ORIGEM = 'M'")
                  .AsString(),
              "M1/2/250/ISENTO CONFORME RICMS/SP, ANEXO I");
}

TEST_F(Impostos, ACfopOfTheWrongKindForTheIssuersStateIsRefused)
{
    NaAba([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        // An unknown code is refused on leaving the field, which keeps the focus for another try.
        user.Expect("CFOP inexistente !");
        user.TypeAndLeave(editor.Abas.Edit1, "9999");
        EXPECT_TRUE(editor.Abas.Edit1.Focused());
        // The supplier is in another state: a purchase within the state does not fit.
        user.Expect("Não pode utilizar esta CFOP, pois não é Fora do Estado!");
        user.TypeAndLeave(editor.Abas.Edit1, "1101");
        // Besides the message, the refusals leave a mark in the editor's session, which other code
        // can read after the message is gone.
        EXPECT_TRUE(editor.Sessao.encontrouDivergencia);
        // No message is registered here: 2101 exists and fits a supplier in another state, so the
        // field accepts it after the two refusals.
        user.TypeAndLeave(editor.Abas.Edit1, "2101");
        EXPECT_EQ(editor.Abas.Label32.Caption(), "COMPRA PARA INDUSTRIALIZACAO");
    });
}

} // namespace
