/*
 * Drives the instruction screen as a user would and checks both what it lists and what it stores
 * in INSTRUCAO_TITULO. The usual path is to type an instruction code, search for titles, add them
 * through the detail dialog and confirm. Each expected dialog or message is registered before the
 * action that raises it. The return-mode tests create the form themselves and fill in its state
 * before showing it, where the others use Open.
 */
#include "finance/receivables/instrucoes/U_Instrucao_Titulo.h"
#include "finance/receivables/instrucoes/U_Instrucao_Titulo_Detalhe.h"

#include "testing/Screen.h"

namespace {

using Detalhe = TF_Instrucao_Titulo_Detalhe;

struct Instrucoes : ScreenTest {
    // Ordered by title key, so the expected lists don't depend on the order of insertion. Each row
    // comes back as one string with its columns joined by "|".
    QStringList Instrucoes_(const QString& colunas)
    {
        return SqlRows("SELECT " + colunas + " FROM TALVO_FIN.INSTRUCAO_TITULO ORDER BY SEQUENCIAL_TITULO_RECEBER");
    }
    std::vector<Variant> Listados(TF_Instrucao_Titulo& tela) { return ValoresDe(tela.Q_Titulo, "Chave"); }
    void Pesquisa(TF_Instrucao_Titulo& tela, const QString& campo, const QString& texto)
    {
        // The operator in ComboBox2 is left as it stands; a test that needs another one picks it
        // itself.
        user.Pick(tela.ComboBox1, campo);
        user.TypeAndLeave(tela.Edit_Pesquisa, texto);
        user.Click(tela.B_Pesquisa);
    }
    /// The open titles of order 901, as the return's wizard lists them.
    void ListaTitulosDoPedido(TF_Instrucao_Titulo& tela)
    {
        // QString::replace leaves the text alone when the phrase isn't found, so the screen's
        // query must keep `T.DATA_BAIXA IS NULL` worded exactly so. Otherwise the order filter and
        // its parameter would drop out and the list would no longer be limited to the order.
        tela.Q_Titulo.SetSQL(
            QString(U_Instrucao_Titulo_sql::Q_Titulo)
                .replace(
                    "T.DATA_BAIXA IS NULL",
                    "T.DATA_BAIXA IS NULL AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER "
                    "FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"));
        tela.Q_Titulo.Reopen({{"SEQUENCIAL_PEDIDO", 901}, {"codigo_empresa", 0}, {"codigo_empresa_local", 0}});
    }
};

} // namespace

TEST_F(Instrucoes, AnInstructionGivenToOneTitleIsWrittenOnConfirmWithItsComplement)
{
    auto& tela = Open(F_Instrucao_Titulo);
    EXPECT_EQ(tela.ComboBox1.Text(), "Favorecido");
    user.TypeAndLeave(tela.Edit_Instrucao, "15");
    EXPECT_EQ(tela.Lb_Instrucao.Caption(), "Observação de Cobrança");
    // Instruction 15 takes free text and no species, so the species edit stays disabled and its
    // label empty.
    EXPECT_FALSE(tela.Edit_Especie.Enabled());
    EXPECT_EQ(tela.Lb_Especie.Caption(), "");
    Pesquisa(tela, "Numero", "4931");
    ASSERT_EQ(Listados(tela), std::vector<Variant>{3});

    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        EXPECT_FALSE(detalhe.DBDateEdit1.Enabled());
        user.TypeAndLeave(detalhe.DBEdit1, "Cliente pede boleto novo");
        user.TypeAndLeave(detalhe.DBMemo1, "Ligou em 12/03");
        user.Screenshot(detalhe);
        user.Click(detalhe.B_OK);
    });
    user.Click(tela.b_adiciona);
    EXPECT_TRUE(Listados(tela).empty()); // a listed title leaves the search
    EXPECT_EQ(tela.Label6.Caption(), "7480,00");
    user.Screenshot(tela);

    user.Expect("Operação confirmada !");
    user.Click(tela.b_confirmar);

    // NVL turns the missing account into "-", and the two differences come to 0 when the date is
    // today's and the user is the session's own, so the expected row holds nothing that changes
    // from run to run.
    EXPECT_EQ(Instrucoes_("CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, COMPLEMENTO, OBSERVACAO, "
                          "NVL(TO_CHAR(SEQ_CONTA_CORRENTE), '-'), TRUNC(DATA) - TRUNC(SYSDATE), USUARIO - UID"),
              QStringList{"15|3|Cliente pede boleto novo|Ligou em 12/03|-|0|0"});
    // A confirm clears the instruction and empties the list, so there is nothing left to confirm.
    EXPECT_EQ(tela.Lb_Instrucao.Caption(), "< Nenhum >");
    EXPECT_EQ(tela.Lb_Especie.Caption(), "");
    EXPECT_FALSE(tela.b_confirmar.Enabled());
}

TEST_F(Instrucoes, MarkedTitlesShareOneComplementAndCancellingAddsNone)
{
    auto& tela = Open(F_Instrucao_Titulo);
    user.TypeAndLeave(tela.Edit_Instrucao, "11");
    Pesquisa(tela, "Codigo Cliente", "105");
    user.PickRows(tela.DBGrid1, {{"Chave", 1}, {"Chave", 2}});

    // Cancelling must leave the list without a single entry, although two titles were marked.
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) { user.Click(detalhe.B_Cancela); });
    user.Click(tela.b_adiciona);
    EXPECT_TRUE(tela.Q_Instrucao.IsEmpty());

    user.PickRows(tela.DBGrid1, {{"Chave", 1}, {"Chave", 2}});
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        // Instruction 11 wants a date. 31 February doesn't exist, so the first OK is refused and
        // the dialog stays open; the corrected date is then confirmed with Insert instead of the
        // button.
        user.Expect("Data inválida. Por favor, verifique!");
        user.TypeAndLeave(detalhe.DBEdit1, "31/02/2030");
        user.Click(detalhe.B_OK);
        user.TypeAndLeave(detalhe.DBEdit1, "30/06/2030");
        user.Press(Qt::Key_Insert);
    });
    user.Click(tela.b_adiciona);
    EXPECT_EQ(tela.Q_Instrucao.RecordCount(), 2);
    // 5200,00 of title 1 plus 3150,50 of title 2.
    EXPECT_EQ(tela.Label6.Caption(), "8350,50");

    user.PickRow(tela.DBGrid2, {"SEQUENCIAL_TITULO_RECEBER", 1});
    user.Click(tela.b_remove);
    EXPECT_EQ(Listados(tela), std::vector<Variant>{1}); // back in the search
    user.Expect("Operação confirmada !");
    user.Click(tela.b_confirmar);
    // Title 1 was taken off the list before the confirm, so only title 2 gets a row, with the
    // complement both had shared.
    EXPECT_EQ(Instrucoes_("SEQUENCIAL_TITULO_RECEBER, COMPLEMENTO"), QStringList{"2|30/06/2030"});
}

TEST_F(Instrucoes, ANumberComplementMustNotBeNegative)
{
    auto& tela = Open(F_Instrucao_Titulo);
    user.TypeAndLeave(tela.Edit_Instrucao, "12");
    Pesquisa(tela, "Numero", "4810");
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        user.TypeAndLeave(detalhe.DBEdit1, "-5");
        user.Expect("Não são permitidos valores negativos!");
        user.Click(detalhe.B_OK);
        // The refusal keeps the dialog open with the focus on the complement, so the handler still
        // has to cancel it.
        EXPECT_TRUE(detalhe.DBEdit1.Focused());
        user.Click(detalhe.B_Cancela);
    });
    user.Click(tela.b_adiciona);
    EXPECT_TRUE(tela.Q_Instrucao.IsEmpty());
}

TEST_F(Instrucoes, AChangeOfSpeciesNeedsAnAccountOfTheSpeciesBankAndRecomputesTheCharges)
{
    auto& tela = Open(F_Instrucao_Titulo);
    user.TypeAndLeave(tela.Edit_Instrucao, "14");
    // Instruction 14 asks for a species, so leaving its code moves the focus there.
    EXPECT_TRUE(tela.Edit_Especie.Focused());
    user.TypeAndLeave(tela.Edit_Especie, "1");
    EXPECT_EQ(tela.Lb_Especie.Caption(), SelectValue("SELECT DESCRICAO FROM TALVO_FIN.ESPECIE_COBRANCA WHERE "
                                                     "ID_ESPECIE_COBRANCA = 1")
                                             .AsString());
    // The account panel shows once the species is known; the steps below can't type into it
    // otherwise.
    ASSERT_TRUE(tela.pnlContaCorrente.Visible());
    user.TypeAndLeave(tela.EdtEmpresaLocal, "1");
    // Meant for the first account only: 48871 is of another bank than species 1 and is refused,
    // while 15230 is accepted and fills in the labels.
    user.Expect("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!");
    user.TypeAndLeave(tela.EdtContaCorrente, "48871"); // Bradesco's
    user.TypeAndLeave(tela.EdtContaCorrente, "15230");
    EXPECT_EQ(tela.Lb_Conta.Caption(), "BB Movimento");
    EXPECT_EQ(tela.Lb_Banco.Caption(), "1 - Banco do Brasil");
    user.Screenshot(tela);

    Pesquisa(tela, "Numero", "4958");
    user.Click(tela.b_adiciona); // no complement to ask: it is the species
    user.Expect("Operação confirmada !");
    user.Click(tela.b_confirmar);

    // The complement holds the species code typed, 1, and the observation a lone dot. The last
    // column is the account's key, 1, not the number 15230 that was typed.
    EXPECT_EQ(Instrucoes_("SEQUENCIAL_TITULO_RECEBER, COMPLEMENTO, OBSERVACAO, SEQ_CONTA_CORRENTE"),
              QStringList{"4|1|.|1"});
    EXPECT_EQ(tela.Lb_Especie.Caption(), "");
    // Title 4 is Bradesco's: the rates of the new species apply to its value.
    EXPECT_EQ(SqlRows("SELECT MORA_DIARIA, MULTA FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 4"),
              QStringList{"42,3159|2"});
}

TEST_F(Instrucoes, InReturnModeNoToTheClosingQuestionTakesBackOnlyThisScreensInstructions)
{
    // Titles 1 and 2 belong to order 901. Title 1 also carries an instruction of 100 from thirty
    // days ago, which must outlive the taking back and still count in the closing total.
    SqlScript("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
              "SELECT 1, 901 FROM DUAL UNION ALL SELECT 2, 901 FROM DUAL;"
              "INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, "
              "SEQUENCIAL_TITULO_RECEBER, DATA, COMPLEMENTO) SELECT 50, 12, 1, SYSDATE - 30, '100' FROM DUAL;");
    // Created without being shown, so that the return's data, the list and the disabled controls
    // are in place before Show.
    auto& tela = F_Instrucao_Titulo.Create();
    tela.devolucao = true;
    // The two parts, 1200.50 and 34.25, add up to the total of 1234.75 that the dialog proposes
    // and the closing question compares with.
    tela.retorno = {.tipo = 0,
                    .escolha = 1,
                    .pedido = 901,
                    .idDevolucao = 77,
                    .totalDesconto = 1234.75,
                    .totalDesconto2 = 1200.5,
                    .totalValorIcmsSt = 34.25};
    ListaTitulosDoPedido(tela);
    // With the search out of reach, the list stays the one of the order.
    for (TControl* c : std::initializer_list<TControl*>{&tela.ComboBox1, &tela.ComboBox2, &tela.CheckBox1,
                                                        &tela.DBLookupComboBox1, &tela.B_Pesquisa, &tela.b_seleciona})
        c->SetEnabled(false);
    tela.Edit_Instrucao.SetText("12");
    tela.Lb_Instrucao.SetCaption("Concessão de Abatimento");
    tela.Show();

    user.PickRow(tela.DBGrid1, {"Chave", 2});
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        EXPECT_EQ(detalhe.DBEdit1.Text(), "1234,75"); // read back as a number: no thousands separator
        user.Click(detalhe.B_OK);
    });
    user.Click(tela.b_adiciona);
    user.Expect("Operação confirmada !");
    user.Click(tela.b_confirmar);
    EXPECT_EQ(Listados(tela), std::vector<Variant>{1});
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO WHERE ID_DEVOLUCAO_PEDIDO = 77"),
              Variant(1));

    // 1.334,75 is the older 100,00 plus the 1.234,75 just confirmed; the older row counts in the
    // sum though this screen didn't write it.
    user.Expect("Valor da Instrução (R$ 1.334,75) não confere com o Valor Total da Devolução (R$ 1.234,75). "
                "Deseja Continuar!",
                Answer::No);
    user.Close(tela);
    // No keeps the screen open, deletes the row it wrote and puts title 2 back in the list.
    EXPECT_TRUE(tela.Visible());
    EXPECT_EQ(Instrucoes_("SEQUENCIAL_INSTRUCAO_RECEBER, COMPLEMENTO"), QStringList{"50|100"}); // the older one stays
    EXPECT_EQ(Listados(tela), (std::vector<Variant>{1, 2}));

    // After the taking back only the older 100,00 is left, so the question comes again with a new
    // sum; Yes closes in spite of the difference.
    user.Expect("Valor da Instrução (R$ 100,00) não confere com o Valor Total da Devolução (R$ 1.234,75). "
                "Deseja Continuar!",
                Answer::Yes);
    user.Close(tela);
    // Accepts a form that was destroyed as well as one that was only hidden.
    EXPECT_FALSE(F_Instrucao_Titulo && F_Instrucao_Titulo->Visible());
}

TEST_F(Instrucoes, InReturnModeNoToTheClosingQuestionAlsoTakesBackTheRowsOfAConfirmThatFailedHalfway)
{
    SqlScript("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
              "SELECT 1, 901 FROM DUAL UNION ALL SELECT 2, 901 FROM DUAL;");
    // Refuses title 2 alone, so the confirm stores title 1 and then fails, which leaves half a
    // batch behind.
    Sql("CREATE OR REPLACE TRIGGER TALVO_FIN.TG_RECUSA_INSTRUCAO BEFORE INSERT ON TALVO_FIN.INSTRUCAO_TITULO "
        "FOR EACH ROW BEGIN IF :NEW.SEQUENCIAL_TITULO_RECEBER = 2 THEN "
        "RAISE_APPLICATION_ERROR(-20001, 'Título bloqueado'); END IF; END;");
    auto& tela = F_Instrucao_Titulo.Create();
    tela.devolucao = true;
    tela.retorno = {.tipo = 0, .escolha = 1, .pedido = 901, .idDevolucao = 77, .totalDesconto = 500};
    ListaTitulosDoPedido(tela);
    tela.Edit_Instrucao.SetText("12");
    tela.Lb_Instrucao.SetCaption("Concessão de Abatimento");
    tela.Show();

    user.Click(tela.b_seleciona);
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) { user.Click(detalhe.B_OK); });
    user.Click(tela.b_adiciona);
    user.ExpectError("Título bloqueado");
    user.Click(tela.b_confirmar);
    ASSERT_EQ(Instrucoes_("SEQUENCIAL_TITULO_RECEBER"), QStringList{"1"}); // the first went through

    // Only the end of the message is given, since this test is about the answer and not the sum.
    user.Expect("não confere com o Valor Total da Devolução (R$ 500,00)", Answer::No);
    user.Close(tela);
    EXPECT_TRUE(tela.Visible());
    // The screen must know of the row of title 1 even though the confirm that wrote it ended in an
    // error.
    EXPECT_EQ(Instrucoes_("SEQUENCIAL_TITULO_RECEBER"), QStringList{});
}

TEST_F(Instrucoes, ClosedFoldersListTheBankTitlesOfSettledLoadListsThatNoInstructionHasSentYet)
{
    // Order 1 goes out with the settled load list 71 and owns titles 3 and 4, whose kind is
    // flagged for bank remittance. Title 4 already has an instruction 19, which must keep it out
    // of the search.
    SqlScript("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DATA_BAIXA) SELECT 71, TRUNC(SYSDATE) FROM DUAL;"
              "UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 71 WHERE SEQUENCIAL_PEDIDO = 1;"
              "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
              "SELECT 3, 1 FROM DUAL UNION ALL SELECT 4, 1 FROM DUAL;"
              "UPDATE TALVO_FIN.ESPECIE_TITULO SET REMESSA_BANCARIA = 1 WHERE SEQUENCIAL_ESPECIE_TITULO = 1;"
              "INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, "
              "SEQUENCIAL_TITULO_RECEBER, DATA) SELECT 60, 19, 4, SYSDATE FROM DUAL;");
    auto& tela = Open(F_Instrucao_Titulo);
    user.Check(tela.CheckBox2);
    EXPECT_TRUE(tela.CheckBox3.Visible());
    user.Click(tela.B_Pesquisa);
    EXPECT_EQ(Listados(tela), std::vector<Variant>{3}); // title 4 went to the bank already

    // Neither title is of species NP, so the narrower search comes back empty even for title 3.
    user.Check(tela.CheckBox3);
    user.TypeAndLeave(tela.edEspecie, "NP");
    user.Click(tela.B_Pesquisa);
    EXPECT_TRUE(Listados(tela).empty());
}

TEST_F(Instrucoes, SearchAndIncludeListsEveryTitleFoundSinceShownAndTakesTheFirst)
{
    auto& tela = Open(F_Instrucao_Titulo);
    user.TypeAndLeave(tela.Edit_Instrucao, "19");
    // Called anew before each click on SpeedButton2, since each click opens a dialog of its own.
    auto confirma = [&] {
        user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
            EXPECT_FALSE(detalhe.DBEdit1.Enabled()); // no complement
            EXPECT_EQ(detalhe.DBEdit1.Text(), ".");
            user.Click(detalhe.B_OK);
        });
    };
    user.Pick(tela.ComboBox1, "Numero");
    user.TypeAndLeave(tela.Edit_Pesquisa, "4931");
    confirma();
    // Searches and adds in one step: title 3 lands in the instruction list without a click on
    // b_adiciona.
    user.Click(tela.SpeedButton2);
    EXPECT_EQ(ValoresDe(tela.Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER"), std::vector<Variant>{3});
    EXPECT_TRUE(Listados(tela).empty());

    // Now every number starting with 4 matches, 4931 included, but title 3 is already listed and
    // must not come back. Of the others only the first is added, which makes two entries in all.
    user.TypeAndLeave(tela.Edit_Pesquisa, "4");
    user.Pick(tela.ComboBox2, "Iniciado");
    confirma();
    user.Click(tela.SpeedButton2);
    EXPECT_EQ(tela.Q_Instrucao.RecordCount(), 2);
    user.ClickTitle(tela.DBGrid1, "Numero");
    EXPECT_EQ(Listados(tela), (std::vector<Variant>{2, 4})); // found, not yet listed, in the clicked order
    // Sorting by a clicked heading must leave this marker in the SQL text.
    EXPECT_TRUE(tela.Q_Titulo.SQL().contains("/* Clausula ORDER BY T */"));
}

TEST_F(Instrucoes, TheCompanysHighestCodeBoundsTheInstructionsOffered)
{
    // With 11 as the highest code, instructions such as 12, 14, 15 and 19, which the other tests
    // use, are no longer offered.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET CODIGO_INSTRUCAO_COBRANCA = 11 WHERE CODIGO_EMPRESA = 1");
    auto& tela = Open(F_Instrucao_Titulo);
    // The first argument is the codes the lookup must offer, the second the one taken from it.
    ExpectLookupAmong({1, 4, 9, 2, 6, 11}, 11);
    user.Click(tela.b_instrucao);
    EXPECT_EQ(tela.Lb_Instrucao.Caption(), "Prorrogação de Vencimento");

    // An unknown code is refused and the focus stays on the edit.
    user.Expect("Instrução cobrança inválida !");
    user.TypeAndLeave(tela.Edit_Instrucao, "77");
    EXPECT_TRUE(tela.Edit_Instrucao.Focused());
}
