/*
 * Drives the cost lines of title 61 through the title editor and its cost dialog, and compares the
 * result on the screen and in CUSTO_TITULO_PAGAR. A test opens the editor on its cost tab, then
 * hands over the dialog's script or the expected message before the click that sets it off. The
 * title is worth 2.800,00 and starts with one stored line, 4201/1=1800, so 1.000,00 is left to
 * spread; the expected rows and messages follow from these numbers. The editor works either in the
 * usual way or for the sales return, where it stores and deletes lines differently. Settings
 * written by SQL come before the editor opens.
 */
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include "testing/GridTexts.h"
#include "testing/Screen.h"

namespace {

using Custo = TF_Titulo_Pagar_Detalhe_Custo;

/// Title 61, 2.800,00 of boxes, has 1.800,00 booked to freight for sales.
struct Custos : ScreenTest {
    // The test framework builds a new fixture object for each test, so this form is opened anew
    // each time. The editor takes its title from this list, and the sales return is switched on
    // through its fields.
    TF_Titulo_Pagar& lista = Open(F_Titulo_Pagar);

    // Returns the editor with the cost tab in front. The order matters: the search fills the grid,
    // the row is picked from it, and the editor opens on the list's MainTable, so a row not picked
    // first would open another title.
    TF_Titulo_Pagar_Detalhe& Altera()
    {
        user.Check(lista.CheckBox3);
        user.Click(lista.B_Pesquisa);
        user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 61});
        auto& detalhe = OpenEdit(F_Titulo_Pagar_Detalhe, lista.MainTable);
        user.OpenTab(detalhe.TabSheet2);
        return detalhe;
    }

    /// The same title, worked from the sales return of customer 402.
    TF_Titulo_Pagar_Detalhe& AlteraNaDevolucao()
    {
        // The four fields are set before the editor opens, so it finds the return already switched
        // on. The 2800 is the whole value of title 61.
        lista.utiliza_devolucao = 1;
        lista.v_EmpresaDevolucao = 1;
        lista.v_ClienteDevolucao = 402;
        lista.v_ValorDevolucao = 2800;
        return Altera();
    }

    /// The dialog on a closed note's line: the line is only looked at.
    static void SoLeitura(Custo& custo)
    {
        // Two kinds of lock are used: the value and the note are disabled, while DBEdit2 is made
        // read-only. Whatever opens the line again has to undo both kinds.
        EXPECT_FALSE(custo.DBEdit1.Enabled());
        EXPECT_TRUE(custo.DBEdit2.ReadOnly());
        EXPECT_FALSE(custo.M_Observacao.Enabled());
        EXPECT_FALSE(custo.B_Grava.Enabled());
    }

    // Reads the table and not the grid, so a line that is merely displayed does not count. Each
    // row is printed as empenho/objeto=valor in key order, parted by blanks; a line without an
    // object leaves nothing after the slash, as in 4101/=1000, and no lines give an empty string.
    QString Linhas()
    {
        return SqlRows("SELECT CODIGO_EMPENHO || '/' || CODIGO_OBJETO_CUSTO || '=' || VALOR "
                       "FROM TALVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 61 "
                       "ORDER BY ID_CUSTO_TITULO_PAGAR")
            .join(' ');
    }
};

} // namespace

// Goes from a short spread to a full one. 1.800,00 + 999,99 = 2.799,99 is a cent under the title
// and holds the editor open; raising the second line to 1.000,00 brings the sum to 2.800,00 and
// lets it close.
TEST_F(Custos, LinesUpToTheValueLetTheTitleCloseAndACentMissingStopsIt)
{
    // Makes the cost spread compulsory for this species of title, which is what the refusal on
    // closing further down rests on.
    Sql("UPDATE TALVO_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 1 WHERE CODIGO_ESPECIE = 'DUP'");
    auto& detalhe = Altera();
    // DBText12 shows what is not spread yet: 2.800,00 - 1.800,00 = 1.000,00.
    EXPECT_EQ(detalhe.DBText12.Caption(), "1.000,00");

    // The script is handed over before the button is clicked, because the dialog is modal: the
    // click does not return until the dialog has closed.
    user.ExpectModal<Custo>([&](Custo& custo) {
        EXPECT_EQ(custo.DBEdit1.Text(), "1000"); // what is still to be spread
        EXPECT_EQ(custo.lblEmpenho.Caption(), "Empenho");
        user.Type(custo.DBEdit1, "999,99");
        // Leaving the field is what looks the code up and fills the name beside it, so the texts
        // are read only after TypeAndLeave.
        user.TypeAndLeave(custo.DBEdit2, "4201");
        EXPECT_EQ(custo.T_Empenho.Text(), "(4201) Fretes");
        user.TypeAndLeave(custo.DBEdit3, "3");
        EXPECT_EQ(custo.T_Objeto.Text(), "Administração");
        EXPECT_EQ(custo.lblContaContabil.Caption(), "4201 - Fretes");
        user.Screenshot(custo);
        user.Click(custo.B_Grava);
    });
    user.Click(detalhe.b_adiciona);
    EXPECT_EQ(Linhas(), "4201/1=1800 4201/3=999,99");
    EXPECT_EQ(detalhe.DBText12.Caption(), "0,01");
    // The grid shows the value, the object and the account of each line; the tab's footer, not the grid, adds them up.
    EXPECT_EQ(TitleTexts(detalhe.DBGrid2), (QStringList{"Valor", "Objeto Custo", "Empenho"}));
    EXPECT_EQ(
        RowTexts(detalhe.DBGrid2, {"VALOR", 999.99}),
        (QStringList{"VALOR=999,99", "DESCRICAO_OBJETO_CUSTO=(3) Administração", "DESCRICAO_EMPENHO=(4201) Fretes"}));
    EXPECT_EQ(FooterText(detalhe.DBGrid2, "VALOR"), "");
    user.Screenshot(detalhe, "TF_Titulo_Pagar_Detalhe_custos");

    // The sum in the message counts both lines, 1.800,00 + 999,99. The blank before the line break
    // belongs to the text.
    user.Expect("O total do rateio custo ( 2.799,99 ) não confere com o \nvalor do título ( 2.800,00 ) !");
    user.Close(detalhe);
    EXPECT_TRUE(detalhe.Visible());

    user.ExpectModal<Custo>([&](Custo& custo) {
        user.TypeAndLeave(custo.DBEdit1, "1.000,00");
        user.Click(custo.B_Grava);
    });
    // The row is found by its old value, which stands until the dialog saves the new one. The edit
    // button then works on the row picked here.
    user.PickRow(detalhe.DBGrid2, {"VALOR", 999.99});
    user.Click(detalhe.b_modifica);
    EXPECT_EQ(detalhe.DBText12.Caption(), "0,00");
    user.Close(detalhe);
    EXPECT_FALSE(detalhe.Visible());
    // Still two rows: the second was changed in place and not added again.
    EXPECT_EQ(Linhas(), "4201/1=1800 4201/3=1000");
}

// A line of a closed note is only looked at; the dialog then serves the next title's lines open again.
TEST_F(Custos, TheLockOfAClosedNotesLineDoesNotStayForTheNextLine)
{
    auto& detalhe = Altera();
    // Set on the editor after it has opened. The dialog has to read the flag each time it is
    // shown, since the same editor turns it off again further down.
    detalhe.v_nota_entrada_fechado = true;
    user.ExpectModal<Custo>([&](Custo& custo) {
        SoLeitura(custo);
        // Leaving asks this even though the fields are locked; "No" goes out without writing.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(custo.B_Sair);
    });
    user.Click(detalhe.b_modifica);

    detalhe.v_nota_entrada_fechado = false;
    // The same dialog on the same line with the flag off. A lock that is set for a closed note but
    // not taken back for an open one fails here.
    user.ExpectModal<Custo>([&](Custo& custo) {
        EXPECT_TRUE(custo.DBEdit1.Enabled());
        EXPECT_FALSE(custo.DBEdit2.ReadOnly());
        EXPECT_TRUE(custo.M_Observacao.Enabled());
        user.Type(custo.M_Observacao, "Frete de dezembro");
        user.Click(custo.B_Grava);
    });
    user.Click(detalhe.b_modifica);
    // The note is looked for in the table together with the title's key; a count of 1 shows that
    // it reached exactly one line of title 61.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 61 "
                     "AND OBSERVACAO = 'Frete de dezembro'")
                  .AsInteger(),
              1);
}

// A stored line whose object its commitment no longer takes says so on opening, and a closed note's line stays locked.
TEST_F(Custos, AClosedNotesLineWithAnObjectNoLongerAllowedIsStillOnlyLookedAt)
{
    // Leaves object 1 under empenho 4101, a pair that the dialog also refuses when it is typed.
    Sql("UPDATE TALVO_FIN.CUSTO_TITULO_PAGAR SET CODIGO_EMPENHO = 4101 WHERE SEQUENCIAL_TITULO_PAGAR = 61");
    auto& detalhe = Altera();
    detalhe.v_nota_entrada_fechado = true;
    user.ExpectModal<Custo>([&](Custo& custo) {
        // The refused object must not cut the opening short: the locks have to be in place
        // although the message came up.
        SoLeitura(custo);
        EXPECT_FALSE(custo.B_Novo.Enabled());
        user.Click(custo.B_Sair);
    });
    // The message comes while the dialog is opening, before the script has done anything, so it is
    // registered outside the script and ahead of the click.
    user.Expect("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                "ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!");
    user.Click(detalhe.b_modifica);
    detalhe.v_nota_entrada_fechado = false;
    // The refused pair is reported but not corrected: the stored line keeps object 1.
    EXPECT_EQ(Linhas(), "4101/1=1800");
}

TEST_F(Custos, TheDialogRefusesAnAccountOrObjectTheUserMayNotBookTo)
{
    // A null objeto marks the case where the empenho itself is refused, so the script does not go
    // on to the object.
    struct Caso {
        const char* empenho;
        const char* objeto;
        QString mensagem;
    };
    const QString empenho = "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
                            "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!";
    const QString objeto = "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode "
                           "não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!";
    // 3101 is revenue, booked to no cost object; raw materials go to the plant alone.
    const Caso casos[] = {{"3101", nullptr, empenho}, {"4101", "1", objeto}};
    auto& detalhe = Altera();
    for (const Caso& caso : casos) {
        user.ExpectModal<Custo>([&](Custo& custo) {
            // One message per case. In the second, 4101 is accepted on leaving DBEdit2, and it is
            // object 1 that raises the message on leaving DBEdit3.
            user.Expect(caso.mensagem);
            if (caso.objeto) {
                user.TypeAndLeave(custo.DBEdit2, caso.empenho);
                user.TypeAndLeave(custo.DBEdit3, caso.objeto);
                EXPECT_TRUE(custo.DBEdit3.Focused());
            } else {
                user.TypeAndLeave(custo.DBEdit2, caso.empenho);
                EXPECT_TRUE(custo.DBEdit2.Focused());
            }
            // The typed code has changed the new line, so closing asks. "No" drops the line, and
            // the next case begins with a new one.
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(custo);
        });
        user.Click(detalhe.b_adiciona);
    }
    user.ExpectModal<Custo>([&](Custo& custo) {
        // Saving with no empenho is refused with other words than a wrong one, and the focus goes
        // to the field to fill.
        user.Expect("Cadastre um empenho válido!");
        user.Click(custo.B_Grava);
        EXPECT_TRUE(custo.DBEdit2.Focused());
        // Nothing was typed, so there is nothing to ask about.
        user.Close(custo);
    });
    user.Click(detalhe.b_adiciona);
    EXPECT_EQ(Linhas(), "4201/1=1800");
}

// The button takes no focus: a commitment typed and saved at once, without leaving its field, is the line's, and it
// is its cost object that the save then asks for.
TEST_F(Custos, ACommitmentSavedWithoutLeavingItsFieldIsTheLines)
{
    auto& detalhe = Altera();
    user.ExpectModal<Custo>([&](Custo& custo) {
        user.TypeAndLeave(custo.DBEdit1, "10,00");
        // Typed without leaving the field, so the save has to take the text over by itself. If it
        // did not, it would complain of a missing empenho, "Cadastre um empenho válido!", and not
        // of the object.
        user.Type(custo.DBEdit2, "4201");
        user.Expect("Empenho não cadastrado ou não permitido para o objeto de custo!");
        user.Click(custo.B_Grava);
        // A refused save keeps the dialog open with what was typed, so the object can be added and
        // the same line saved.
        EXPECT_TRUE(custo.Visible());
        user.TypeAndLeave(custo.DBEdit3, "3");
        user.Click(custo.B_Grava);
    });
    user.Click(detalhe.b_adiciona);
    EXPECT_EQ(Linhas(), "4201/1=1800 4201/3=10");
}

// "Yes" on closing saves as the button does: a line without its commitment is refused, and nothing is stored.
TEST_F(Custos, ALineSavedOnClosingStillNeedsItsCommitment)
{
    auto& detalhe = Altera();
    user.ExpectModal<Custo>([&](Custo& custo) {
        user.TypeAndLeave(custo.DBEdit1, "10,00");
        // Two messages follow one another from a single close: the question, and then the refusal
        // of the save that "Yes" started.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
        user.Expect("Cadastre um empenho válido!");
        user.Close(custo);
        EXPECT_TRUE(custo.Visible());
        EXPECT_TRUE(custo.DBEdit2.Focused());
        // The line is still unsaved after the refusal, so the second close asks again; "No" is the
        // way out without a commitment.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(custo);
    });
    user.Click(detalhe.b_adiciona);
    EXPECT_EQ(Linhas(), "4201/1=1800");
}

// In the sales return the title editor inserts the line itself; "Yes" on closing and the button both check the
// commitment typed last, and store nothing that its exit refuses.
TEST_F(Custos, InTheSalesReturnALineSavedOnClosingIsCheckedAsByTheButton)
{
    auto& detalhe = AlteraNaDevolucao();
    user.ExpectModal<Custo>([&](Custo& custo) {
        user.TypeAndLeave(custo.DBEdit1, "10,00");
        // 3101 is typed and not left, so the check of the field's exit has to be run by the save
        // that "Yes" starts.
        user.Type(custo.DBEdit2, "3101");
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
        user.Expect("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                    "ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!");
        user.Close(custo);
        EXPECT_TRUE(custo.Visible());
        EXPECT_TRUE(custo.DBEdit2.Focused());

        user.TypeAndLeave(custo.DBEdit2, "4201");
        user.TypeAndLeave(custo.DBEdit3, "3");
        // Now the line is complete, so "Yes" saves and closes in one go, and the dialog is gone
        // before the script ends.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
        user.Close(custo);
        EXPECT_FALSE(custo.Visible());
    });
    user.Click(detalhe.b_adiciona);
    EXPECT_EQ(Linhas(), "4201/1=1800 4201/3=10");

    // The button checks the same, and a line it saved is not asked about again as the dialog closes.
    user.ExpectModal<Custo>([&](Custo& custo) {
        user.TypeAndLeave(custo.DBEdit1, "20,00");
        user.Type(custo.DBEdit2, "3101");
        user.Expect("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                    "ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!");
        user.Click(custo.B_Grava);
        EXPECT_TRUE(custo.Visible());
        user.TypeAndLeave(custo.DBEdit2, "4201");
        user.TypeAndLeave(custo.DBEdit3, "3");
        user.Click(custo.B_Grava);
        EXPECT_FALSE(custo.Visible());
    });
    user.Click(detalhe.b_adiciona);
    // Equal pairs are not merged: the two lines of 4201/3 stand side by side with 10 and 20.
    EXPECT_EQ(Linhas(), "4201/1=1800 4201/3=10 4201/3=20");
}

TEST_F(Custos, UnderTheUnifiedChartTheAccountDecidesTheCostObject)
{
    // Three settings work together here: the unified chart is on, account 4201 is marked as having
    // cost objects, and one object is tied to it.
    Sql("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 1");
    Sql("UPDATE TALVO_FIS.CONTA_CONTABIL SET POSSUI_CENTRO_CUSTO = 1 WHERE CONTA = 4201");
    // The first 3 is the account's key and not its number; the dialog must get from the typed 4201
    // to object 3 through it.
    Sql("INSERT INTO TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (3, 3)");
    auto& detalhe = Altera();
    EXPECT_TRUE(detalhe.Panel12.Visible());
    EXPECT_EQ(TitleTexts(detalhe.DBGrid2), (QStringList{"Valor", "Objeto Custo", "Conta Contábil"}));
    user.ExpectModal<Custo>([&](Custo& custo) {
        EXPECT_EQ(custo.lblEmpenho.Caption(), "Conta Contábil");
        user.TypeAndLeave(custo.DBEdit2, "4201");
        // The object comes from the account, which is why its field is read-only and its search
        // button is disabled.
        EXPECT_EQ(custo.DBEdit3.Text(), "3");
        EXPECT_EQ(custo.T_Objeto.Text(), "Administração");
        EXPECT_TRUE(custo.DBEdit3.ReadOnly());
        EXPECT_FALSE(custo.b_Objeto.Enabled());

        // An account without cost objects takes none.
        user.TypeAndLeave(custo.DBEdit2, "4101");
        EXPECT_EQ(custo.DBEdit3.Text(), "");
        EXPECT_TRUE(custo.DBEdit3.ReadOnly());
        // Saves without an object. With the unified chart off, the dialog asks for one at this
        // point.
        user.Click(custo.B_Grava);
    });
    user.Click(detalhe.b_adiciona);
    // The 1000 was not typed: it is the rest that the dialog proposed for the new line.
    EXPECT_EQ(Linhas(), "4201/1=1800 4101/=1000");
}

TEST_F(Custos, ATypedHistoryIsStoredByItsKeyWhenTheLedgerShowsIt)
{
    Sql("INSERT INTO TALVO_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) VALUES ('p$_visualiza_historico_titulo_pagar', 1)");
    auto& detalhe = Altera();
    user.ExpectModal<Custo>([&](Custo& custo) {
        EXPECT_TRUE(custo.pnlHistorico.Visible());
        EXPECT_EQ(custo.T_Historico.Text(), "Pagamento de frete");
        user.TypeAndLeave(custo.edtHistorico, "101");
        EXPECT_EQ(custo.T_Historico.Text(), "Pagamento a fornecedor");
        user.Click(custo.B_Grava);
    });
    user.Click(detalhe.b_modifica);
    // 101 is the code that the user types; the line stores the key of that history, which is 1.
    EXPECT_EQ(
        Scalar("SELECT ID_HISTORICO FROM TALVO_FIN.CUSTO_TITULO_PAGAR WHERE ID_CUSTO_TITULO_PAGAR = 1").AsInteger(), 1);
}

TEST_F(Custos, TheUsersRightsGuardEachButton)
{
    // One right guards the three buttons: with it at 0, adding, changing and deleting are refused
    // alike, and only the verb in the message differs.
    Sql("UPDATE TALVO_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 0 WHERE USERNAME = 'ADMIN'");
    auto& detalhe = Altera();
    const std::pair<TSpeedButton*, const char*> botoes[] = {
        {&detalhe.b_adiciona, "adicionar"}, {&detalhe.b_modifica, "alterar"}, {&detalhe.b_exclui, "excluir"}};
    for (const auto& [botao, verbo] : botoes) {
        user.Expect(QString("Usuário não possui permissão para %1 a Distribuição Financeira !").arg(verbo));
        user.Click(*botao);
    }
    EXPECT_EQ(Linhas(), "4201/1=1800");
}

TEST_F(Custos, DeletingTheLastLineWarnsOfTheWholeValue)
{
    auto& detalhe = Altera();
    user.Expect("Deseja excluir registro?", Answer::Yes);
    // With no line left nothing is spread, so the whole 2800 is missing. The warning comes after
    // the question has been answered.
    user.Expect("Atenção! Faltam 2800 a serem distribuídos na apuração dos custos!!!");
    user.Click(detalhe.b_exclui);
    EXPECT_EQ(Linhas(), "");
    EXPECT_EQ(detalhe.DBGrid2.RowCount(), 0);
}

TEST_F(Custos, InTheSalesReturnALineIsDeletedAtOnceWithoutAQuestion)
{
    auto& detalhe = AlteraNaDevolucao();
    // The warning is the one message registered; the usual editor asks "Deseja excluir registro?"
    // before it.
    user.Expect("Atenção! Faltam 2800 a serem distribuídos na apuração dos custos!!!");
    user.Click(detalhe.b_exclui);
    EXPECT_EQ(Linhas(), "");
}

TEST_F(Custos, AnApportionmentTableReplacesTheLinesByItsShares)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 1");
    auto& detalhe = Altera();
    user.TypeAndLeave(detalhe.Edit2, "1");
    EXPECT_EQ(detalhe.Label44.Caption(), "Fretes: comercial e administração");
    user.Expect("Deseja incluir a Distribuição Financeira com base na Tabela Fretes: comercial e administração?",
                Answer::No);
    user.Click(detalhe.SpeedButton5);
    EXPECT_EQ(Linhas(), "4201/1=1800");

    // Its key from anywhere on the tab, as a click: the focus stays where it was.
    EXPECT_EQ(detalhe.SpeedButton5.ShownHint(), "Distribui o valor pela tabela de rateio (F9)");
    user.Focus(detalhe.DBGrid2);
    user.Expect("Deseja incluir a Distribuição Financeira com base na Tabela Fretes: comercial e administração?",
                Answer::Yes);
    user.Press(Qt::Key_F9);
    EXPECT_TRUE(detalhe.DBGrid2.Focused());
    // The old line of 1800 is gone. The shares are two thirds and one third of the title: 2800 x
    // 2/3 = 1866,67 and 2800 / 3 = 933,33, which add up to 2.800,00 and leave 0,00 to spread.
    EXPECT_EQ(Linhas(), "4201/1=1866,67 4201/3=933,33");
    EXPECT_EQ(detalhe.DBGrid2.RowCount(), 2);
    EXPECT_EQ(detalhe.DBText12.Caption(), "0,00");
}

TEST_F(Custos, InTheSalesReturnALineThatTheDatabaseKeepsStaysListedAndIsNotDeletedLater)
{
    auto& detalhe = AlteraNaDevolucao();
    // The trigger makes the database refuse the deletion after the screen has let it through.
    Sql("CREATE OR REPLACE TRIGGER TALVO_FIN.TG_FALHA_CUSTO BEFORE DELETE ON TALVO_FIN.CUSTO_TITULO_PAGAR "
        "FOR EACH ROW BEGIN RAISE_APPLICATION_ERROR(-20001, 'Custo contabilizado'); END;");
    user.ExpectError("Custo contabilizado");
    user.Click(detalhe.b_exclui);
    // A deletion left pending in the dataset would be sent again with the next write.
    EXPECT_FALSE(detalhe.Q_Custo_Titulo_Pagar.UpdatesPending());
    EXPECT_EQ(detalhe.DBGrid2.RowCount(), 1);

    // The next line written goes alone; the refused deletion does not come back with it.
    Sql("DROP TRIGGER TALVO_FIN.TG_FALHA_CUSTO");
    // The trigger is gone by now, so a deletion still waiting would succeed along with this save,
    // and 4201/1=1800 would be missing from the rows below.
    user.ExpectModal<Custo>([&](Custo& custo) {
        user.TypeAndLeave(custo.DBEdit1, "10,00");
        user.TypeAndLeave(custo.DBEdit2, "4201");
        user.TypeAndLeave(custo.DBEdit3, "3");
        user.Click(custo.B_Grava);
    });
    user.Click(detalhe.b_adiciona);
    EXPECT_EQ(Linhas(), "4201/1=1800 4201/3=10");
}
