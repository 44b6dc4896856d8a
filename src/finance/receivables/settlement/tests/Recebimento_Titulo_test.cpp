/*
 * Plays a user settling, consulting, changing and cancelling receivable titles, and checks the
 * result on the screen and in the database. A settlement starts from listed open titles and a
 * settlement type, passes through proposal rows in work_recebimento, and is confirmed in a modal
 * dialog. The bank path ends in a MOVIMENTO_BANCARIO row with RECEBIMENTO_TITULO rows pointing to
 * it, the cash path in RECEBIMENTO_FATURA. Messages and dialog handlers have to be registered
 * before the action that raises them, so the code reads in reverse: first what the dialog will
 * see, then the click that opens it.
 */
#include "finance/receivables/settlement/tests/Recebimento.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "testing/Columns.h"

TEST_F(Recebimento, ThreeTitlesSettledByBankAreOneMovementOfTheirNetsAndThreeReceipts)
{
    Lista({1, 2, 3});
    EXPECT_EQ(tela.Q_Titulo_Aberto.RecordCount(), 3);
    user.TypeAndLeave(tela.Edit3, "1");
    EXPECT_EQ(tela.Label4.Caption(), "Crédito em Banco");
    user.PickRows(
        tela.DBGrid3,
        {{"SEQUENCIAL_TITULO_RECEBER", 1}, {"SEQUENCIAL_TITULO_RECEBER", 2}, {"SEQUENCIAL_TITULO_RECEBER", 3}});
    user.Screenshot(tela);

    // Declared outside the handler because the dialog's total is compared with the stored movement
    // after the dialog has closed.
    QString total;
    user.ExpectModal<Banco>([&](Banco& banco) {
        EXPECT_EQ(banco.Edit3.Text(), "15230");
        EXPECT_EQ(banco.Edit7.Text(), "DIVERSOS");
        EXPECT_EQ(banco.Edit6.Text(), "CRE");
        // The work query already holds one proposal per picked title when the dialog shows, before
        // anything is recorded.
        EXPECT_EQ(tela.Q_Recebimento_Titulo.RecordCount(), 3);
        total = banco.Label_Total.Caption();
        user.Screenshot(banco);
        user.Click(banco.B_OK);
    });
    user.Click(tela.b_baixar);

    // TO_CHAR writes the value as the label does, with grouping and two decimals, and FM drops the
    // padding, so the two texts can be compared directly. A list of one string also proves that
    // the three titles did not make three movements.
    EXPECT_EQ(SqlRows("SELECT TO_CHAR(VALOR, 'FM9G999G999G990D00'), DOCUMENTO, SEQUENCIAL_CONTA_CORRENTE FROM "
                      "TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R'"),
              QStringList{total + "|DIVERSOS|1"});
    // The join counts a receipt when it carries the key of a movement of origin R, so 3 proves the
    // link and not just the presence of the rows.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_TITULO R, TALVO_FIN.MOVIMENTO_BANCARIO M WHERE "
                    "M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.SEQUENCIAL_MOVIMENTO_BANCARIO AND M.ORIGEM = 'R'"),
              3);
    EXPECT_EQ(tela.Q_Titulo_Aberto.RecordCount(), 0); // all three are settled
}

// The movement belongs to the company of the work query's last row, as the dialog leaves it after totalling.
TEST_F(Recebimento, ABankMovementTakesTheCompanyOfTheLastTitleSettled)
{
    // The two titles get different companies and swap them in the second round: with 1, title 2
    // goes to company 3 - 1 = 2 and title 3 to 1; with 2, title 2 goes to 1 and title 3 to 2. A
    // movement that took a fixed company would fail one of the rounds.
    for (int empresa : {1, 2}) {
        SCOPED_TRACE(empresa);
        // Undoes the round before: the receipts go first, since they carry the movement's key,
        // then the movement, and the update below reopens the titles so that they can be settled
        // again.
        Sql("DELETE FROM TALVO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER IN (2, 3)");
        Sql("DELETE FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R'");
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_BAIXA = NULL, VALOR_RECEBIDO = 0, CODIGO_EMPRESA = "
            "DECODE(SEQUENCIAL_TITULO_RECEBER, 2, " +
            QString::number(3 - empresa) + ", " + QString::number(empresa) +
            ") WHERE SEQUENCIAL_TITULO_RECEBER IN (2, 3)");
        QVariant ultima;
        BaixaNoBanco({2, 3}, [&](Banco& banco) {
            // The last row is asked of the work query itself, so the test does not assume in which
            // order the titles entered it.
            tela.Q_Recebimento_Titulo.Last();
            ultima = tela.Q_Recebimento_Titulo["CODIGO_EMPRESA"].AsInteger();
            user.Click(banco.B_OK);
        });
        EXPECT_EQ(SqlRows("SELECT CODIGO_EMPRESA FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R'"),
                  QStringList{ultima.toString()});
    }
}

// The key is checked on leaving the box, so the message is registered before the typing. The focus
// stays in the box for the key to be corrected.
TEST_F(Recebimento, AKeyOfASettledTitleIsRefused)
{
    user.Expect("Título receber inexistente nesta empresa ou já liquidado !");
    user.TypeAndLeave(tela.Edit1, "5");
    EXPECT_TRUE(tela.Edit1.Focused());
}

TEST_F(Recebimento, TheCurrentTitleIsCheckedAgainstTheBlockListEvenWhenNotMarked)
{
    // Pairs settlement type 1 with collection kind 1, which makes the type refused for titles of
    // that kind.
    Sql("INSERT INTO TALVO_FIN.TIPO_BAIXA_ESPECIE_COBRANCA (CODIGO_TIPO_BAIXA, ID_ESPECIE_COBRANCA) VALUES (1, 1)");
    Lista({2});
    user.TypeAndLeave(tela.Edit3, "1");

    // No row is picked, so title 2 is merely the grid's current row; the message still names it by
    // its number, 4876-01, and no dialog is expected.
    user.Expect("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): 4876-01!");
    user.Click(tela.b_baixar);

    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_TITULO"), 0);
}

// The refusal comes on leaving the account box, before OK, and the dialog is then closed without
// confirming, so no movement may remain.
TEST_F(Recebimento, AnAccountOfAnotherCompanyIsRefusedWhereOnlyTheLocalCompanysAccountsCount)
{
    // Set before the titles are listed and the dialog opens, so that both run under the local
    // company rule.
    Sql("UPDATE TALVO.CONFIG_TALVO SET UTILIZA_EMPRESA_LOCAL = 1");
    Lista({3});
    user.TypeAndLeave(tela.Edit3, "1");

    user.ExpectModal<Banco>([&](Banco& banco) {
        user.Expect("Número de Conta Corrente Inválido !");
        user.TypeAndLeave(banco.Edit3, "15480");
        EXPECT_TRUE(banco.Edit3.Focused());
        user.Close(banco);
    });
    user.Click(tela.b_baixar);

    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R'"), 0);
}

// The type's account is checked when it is used, not while the dialog opens.
TEST_F(Recebimento, AProposedAccountThatCannotBeUsedIsRefusedOnOKNotAtOpening)
{
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET ATIVA = 'N' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    Lista({3});
    user.TypeAndLeave(tela.Edit3, "1");

    user.ExpectModal<Banco>([&](Banco& banco) {
        // The proposed number stays in the box while the name label is blank: opening the dialog
        // shows an unusable account without a message, and the message is registered for the OK
        // that follows.
        EXPECT_FALSE(banco.Edit3.Text().isEmpty());
        EXPECT_EQ(banco.Label_Nome_Conta.Caption(), "");
        user.Expect("Número de Conta Corrente Inválido !");
        user.Click(banco.B_OK);
        EXPECT_TRUE(banco.Edit3.Focused());
        user.Close(banco);
    });
    user.Click(tela.b_baixar);

    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R'"), 0);
}

TEST_F(Recebimento, CancellingOneTitleOfAMovementShrinksItAndReopensThatTitle)
{
    Lista({1, 2, 3});
    user.TypeAndLeave(tela.Edit3, "1");
    user.PickRows(
        tela.DBGrid3,
        {{"SEQUENCIAL_TITULO_RECEBER", 1}, {"SEQUENCIAL_TITULO_RECEBER", 2}, {"SEQUENCIAL_TITULO_RECEBER", 3}});
    user.ExpectModal<Banco>([&](Banco& banco) { user.Click(banco.B_OK); });
    user.Click(tela.b_baixar);

    user.OpenTab(tela.TabLiquidados);
    // Today is asked of the database, so the typed period follows the server's clock and not that
    // of the machine running the test.
    const QString hoje = SelectValue("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL").AsString();
    user.TypeAndLeave(tela.DateEdit3, hoje);
    user.TypeAndLeave(tela.DateEdit4, hoje);
    user.Click(tela.SpeedButton1);
    // The upper list has one line per movement and the lower one its titles: three titles settled
    // together are 1 line with 3 receipts. An assertion, because the steps below need that line.
    ASSERT_EQ(tela.Q_Baixa.RecordCount(), 1);
    EXPECT_EQ(tela.Q_Recebimento.RecordCount(), 3);

    user.PickRow(tela.DBGrid2, {"SEQUENCIAL_TITULO_RECEBER", 2});
    user.Click(tela.SpeedButton2);
    user.Screenshot(tela);

    // The movement must have shrunk to the sum of the nets left, so the difference is zero. The
    // sum needs no filter, since the receipts of this test are the table's whole content.
    EXPECT_EQ(SelectValue("SELECT VALOR - (SELECT SUM(VALOR_LIQUIDO) FROM TALVO_FIN.RECEBIMENTO_TITULO) FROM "
                          "TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R'")
                  .AsCurrency(),
              Currency());
    EXPECT_EQ(tela.Q_Recebimento.RecordCount(), 2);
    // NVL turns the null date into a dash; a null joined to a text would otherwise vanish and be
    // harder to tell from a missing column. "0|-" means nothing received and no settlement date,
    // that is, an open title.
    EXPECT_EQ(SqlRows("SELECT VALOR_RECEBIDO || '|' || NVL(TO_CHAR(DATA_BAIXA), '-') FROM TALVO_FIN.TITULO_RECEBER "
                      "WHERE SEQUENCIAL_TITULO_RECEBER = 2"),
              QStringList{"0|-"});
}

TEST_F(Recebimento, ThePeriodsCountAndTotalShowTheSettlementsAndZeroWithoutAny)
{
    Lista({1, 2});
    user.TypeAndLeave(tela.Edit3, "1");
    user.PickRows(tela.DBGrid3, {{"SEQUENCIAL_TITULO_RECEBER", 1}, {"SEQUENCIAL_TITULO_RECEBER", 2}});
    user.ExpectModal<Banco>([&](Banco& banco) { user.Click(banco.B_OK); });
    user.Click(tela.b_baixar);
    ConsultaLiquidadosDeHoje(tela);
    ASSERT_EQ(tela.Q_Baixa.RecordCount(), 1);
    // Counts movements, not titles: the two titles were settled as one movement, so the label
    // shows 1.
    EXPECT_EQ(tela.T_Quantidade.Caption(), "1");
    EXPECT_EQ(tela.T_Valor_Total.Caption(), tela.Q_Baixa.Field("VALOR").DisplayText());

    // A period long before: no line, and the labels say so instead of going blank.
    user.TypeAndLeave(tela.DateEdit3, "01/01/2001");
    user.TypeAndLeave(tela.DateEdit4, "31/01/2001");
    user.Click(tela.SpeedButton1);
    // With no line there is nothing to cancel or modify, so both buttons must go off together with
    // the zeroed labels.
    ASSERT_TRUE(tela.Q_Baixa.IsEmpty());
    EXPECT_EQ(tela.T_Quantidade.Caption(), "0");
    EXPECT_EQ(tela.T_Valor_Total.Caption(), "0,00");
    EXPECT_FALSE(tela.b_cancelar.Enabled());
    EXPECT_FALSE(tela.b_modifica.Enabled());

    // A period left without its start runs from the first day: none up to 2001, and the list shows none instead of
    // keeping the lines consulted before.
    ConsultaLiquidadosDeHoje(tela);
    // The list has to hold a line first; were it empty already, finding it empty after the next
    // consult would prove nothing.
    ASSERT_EQ(tela.Q_Baixa.RecordCount(), 1);
    user.TypeAndLeave(tela.DateEdit3, "");
    user.TypeAndLeave(tela.DateEdit4, "31/01/2001");
    user.Click(tela.SpeedButton1);
    EXPECT_TRUE(tela.Q_Baixa.IsEmpty());
    EXPECT_EQ(tela.T_Quantidade.Caption(), "0");
    EXPECT_FALSE(tela.b_cancelar.Enabled());
    EXPECT_FALSE(tela.b_modifica.Enabled());
}

TEST_F(Recebimento, WithoutTheRightToCancelNeitherCancelButtonIsEnabled)
{
    // USER is the database user of the session, so the right is taken from the employee the test
    // runs as. The screen is closed and opened again to start with the changed right.
    Sql("UPDATE TALVO_RH.FUNCIONARIO SET CANCELAR_LIQUIDACAO = 0 WHERE USERNAME = USER");
    user.Close(tela);
    // This local reference hides the fixture's member of the same name, which stood for the screen
    // just closed. That is why the reopened screen is handed to the consult helper below.
    TF_Recebimento_Titulo& tela = Open(F_Recebimento_Titulo);
    user.TypeAndLeave(tela.Edit1, "3");
    user.TypeAndLeave(tela.Edit3, "1");
    user.ExpectModal<Banco>([&](Banco& banco) { user.Click(banco.B_OK); });
    user.Click(tela.b_baixar);
    ConsultaLiquidadosDeHoje(tela);

    // A settlement is there to be cancelled, so the disabled buttons come from the missing right
    // and not from an empty list.
    ASSERT_EQ(tela.Q_Baixa.RecordCount(), 1);
    EXPECT_FALSE(tela.b_cancelar.Enabled());
    EXPECT_FALSE(tela.SpeedButton2.Enabled());
}

// The discount lowers the net and leaves the gross alone: 7480 - 80 = 7400.
TEST_F(Recebimento, ACashSettlementRecordsTheValuesConfirmedInTheDetailDialog)
{
    BaixaEmDinheiro([&](Detalhe& detalhe) {
        EXPECT_TRUE(detalhe.AdrockDBDateTimeEdit1.Enabled());
        user.TypeAndLeave(detalhe.DBEdit9, "80");
        // The user types the account's code, 4301, but the row stores the account's key, 6. The
        // label shows that the code was found.
        user.TypeAndLeave(detalhe.DBEdit13, "4301");
        EXPECT_EQ(detalhe.L_CD1.Caption(), "Descontos Concedidos");
        user.Screenshot(detalhe);
        user.Click(detalhe.B_Grava);
    });

    // The increase has no account, and this is stored as 0.
    EXPECT_EQ(SqlRows("SELECT VALOR_BRUTO, VALOR_LIQUIDO, DESCONTO1, CONTA_DESCONTO1, CONTA_ACRESCIMO1 FROM "
                      "TALVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 3"),
              QStringList{"7480|7400|80|6|0"});
}

// DBEdit10 is the second discount and DBEdit14 its account. A discount without an account is
// refused, and the focus goes to the box to be filled in.
TEST_F(Recebimento, AMissingAccountForADiscountStopsTheDetailDialogAndLeavingItRecordsNothing)
{
    BaixaEmDinheiro([&](Detalhe& detalhe) {
        user.TypeAndLeave(detalhe.DBEdit10, "5");
        user.Expect("Falta Conta Desconto 2 !");
        user.Click(detalhe.B_Grava);
        EXPECT_TRUE(detalhe.DBEdit14.Focused());
        // The refused save leaves the row changed, so leaving still asks; No drops the changes and
        // lets the dialog close.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(detalhe.B_Sair);
    });

    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 3"), 0);
}

// "Yes" on leaving saves as the button does: the discount's missing account is refused, and nothing is recorded.
TEST_F(Recebimento, AMissingAccountStopsTheDetailDialogSavedOnLeavingIt)
{
    BaixaEmDinheiro([&](Detalhe& detalhe) {
        user.TypeAndLeave(detalhe.DBEdit10, "5");
        // One click raises both: Yes starts the save, and the save then meets the missing account.
        // The dialog has to stay open after that, which is why it takes a second exit, answered
        // No, to leave it.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
        user.Expect("Falta Conta Desconto 2 !");
        user.Click(detalhe.B_Sair);
        EXPECT_TRUE(detalhe.Visible());
        EXPECT_TRUE(detalhe.DBEdit14.Focused());
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(detalhe.B_Sair);
    });

    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 3"), 0);
}

TEST_F(Recebimento, InReturnModeTheEditedRowIsTheOneRecorded)
{
    // Set directly on the screen before the settlement starts, so that the dialog opens in return
    // mode.
    tela.devolucao = true;
    BaixaEmDinheiro([&](Detalhe& detalhe) {
        // With the net chosen as the amount to type, the gross follows it: 7000 without discounts
        // gives 7000 for both, in place of the title's 7480.
        user.Click(detalhe.Radio_Liquido);
        user.TypeAndLeave(detalhe.DBEdit6, "7000");
        user.Click(detalhe.B_Grava);
    });

    EXPECT_EQ(SqlRows("SELECT VALOR_BRUTO, VALOR_LIQUIDO FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE "
                      "SEQUENCIAL_TITULO_RECEBER = 3"),
              QStringList{"7000|7000"});
}

TEST_F(Recebimento, TitlesAreFoundByNumberByCustomerAndMonthAndByDuePeriod)
{
    user.Pick(tela.ComboBox1, "Número Título");
    user.TypeAndLeave(tela.Edit4, "4931-01");
    EXPECT_EQ(ValoresDe(tela.Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER"), std::vector<Variant>{3});
    // This text has no space before the exclamation mark, unlike the one given by the key box; the
    // two are separate messages.
    user.Expect("Título receber inexistente nesta empresa ou já liquidado!");
    user.TypeAndLeave(tela.Edit4, "4790-01");
    user.TypeAndLeave(tela.Edit4, "");

    user.Pick(tela.ComboBox1, "Cliente");
    // Customer 0 means none chosen: the consult leaves the query closed instead of listing the
    // titles of everybody.
    user.TypeAndLeave(tela.Edit2, "0");
    user.Click(tela.b_executa);
    EXPECT_FALSE(tela.Q_Titulo_Aberto.Active());
    user.TypeAndLeave(tela.Edit2, "105");
    EXPECT_EQ(tela.Label2.Caption(), "Churrascaria Brasa do Oeste Ltda");
    user.Click(tela.b_executa);
    // The extra parentheses are needed because the macro would take the comma inside the braces as
    // the start of another argument.
    EXPECT_EQ(ValoresDe(tela.Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER"), (std::vector<Variant>{1, 2}));
    // The month is read from title 1 itself, so the test holds whatever due date the title was
    // given.
    const QString mes = SelectValue("SELECT TO_NUMBER(TO_CHAR(DATA_VENCIMENTO, 'MM')) FROM TALVO_FIN.TITULO_RECEBER "
                                    "WHERE SEQUENCIAL_TITULO_RECEBER = 1")
                            .AsString();
    // Leaving the month box consults by itself, without b_executa. Title 2 may fall in the same
    // month or not, so the checks are that title 1 comes first and that the rows listed are of
    // that month.
    user.TypeAndLeave(tela.Edit_Mes, mes);
    EXPECT_EQ(ValoresDe(tela.Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER").front(), Variant(1));
    for (TDataSet& titulo : tela.Q_Titulo_Aberto)
        EXPECT_EQ(titulo["DATA_VENCIMENTO"].AsDateTime().Month(), mes.toInt());
    // The customer taken away, the list is empty again rather than still the last customer's.
    user.TypeAndLeave(tela.Edit2, "0");
    user.Click(tela.b_executa);
    EXPECT_FALSE(tela.Q_Titulo_Aberto.Active());
    EXPECT_FALSE(tela.b_detalhes.Enabled());

    user.Pick(tela.ComboBox1, "Período");
    const QString hoje = SelectValue("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL").AsString();
    user.TypeAndLeave(tela.DateEdit1, hoje);
    // The period ends the day before it starts. The consult refuses it and empties the start box,
    // so that the date has to be typed again.
    user.TypeAndLeave(tela.DateEdit2, SelectValue("SELECT TO_CHAR(SYSDATE - 1, 'DD/MM/YYYY') FROM DUAL").AsString());
    user.Expect("Data Inicial não pode ser maior que Data Final !");
    user.Click(tela.b_executa);
    EXPECT_TRUE(tela.DateEdit1.IsEmpty());
}

TEST_F(Recebimento, ARowRemovedFromTheBankDialogLeavesTheWorkTableAtOnceAndIsNotSettled)
{
    Lista({1, 3});
    user.TypeAndLeave(tela.Edit3, "1");
    user.PickRows(tela.DBGrid3, {{"SEQUENCIAL_TITULO_RECEBER", 1}, {"SEQUENCIAL_TITULO_RECEBER", 3}});
    user.ExpectModal<Banco>([&](Banco& banco) {
        user.PickRow(banco.DBGrid1, {"SEQUENCIAL_TITULO_RECEBER", 1});
        user.Expect("Deseja excluir registro?", Answer::Yes);
        user.Click(banco.b_exclui);
        // Counted while the dialog is still open: the row leaves the work table on the answer Yes,
        // not on OK. The total falls at once to title 3's 7.480,00.
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM work_recebimento"), 1);
        EXPECT_EQ(banco.Label_Total.Caption(), "7.480,00");
        user.Click(banco.B_OK);
    });
    user.Click(tela.b_baixar);

    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.RECEBIMENTO_TITULO"), QStringList{"3"});
}

TEST_F(Recebimento, ARowChangedFromTheBankDialogIsSettledAsChanged)
{
    Lista({3});
    user.TypeAndLeave(tela.Edit3, "1");
    user.ExpectModal<Banco>([&](Banco& banco) {
        user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
            // The date is locked when the detail dialog is opened from the bank dialog, whereas a
            // cash settlement lets it be changed.
            EXPECT_FALSE(detalhe.AdrockDBDateTimeEdit1.Enabled());
            user.TypeAndLeave(detalhe.DBEdit9, "10");
            user.TypeAndLeave(detalhe.DBEdit13, "4301");
            user.Click(detalhe.B_Grava);
        });
        user.Click(banco.b_modifica);
        // The dialog totals again after the inner one closes: 7480 - 10 = 7470. The stored receipt
        // below must carry the same net.
        EXPECT_EQ(banco.Label_Total.Caption(), "7.470,00");
        user.Click(banco.B_OK);
    });
    user.Click(tela.b_baixar);

    EXPECT_EQ(SqlRows("SELECT VALOR_LIQUIDO, DESCONTO1, CONTA_DESCONTO1 FROM TALVO_FIN.RECEBIMENTO_TITULO"),
              QStringList{"7470|10|6"});
}

// The number shown at opening ends up as both the key and the document of the stored movement,
// which proves that saving uses it and does not draw another.
TEST_F(Recebimento, WhereTheMovementKeyIsTheDocumentItIsDrawnWhenTheDialogOpens)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET GERA_DOC_SEQUENCIAL_BANCARIO = 1");
    Lista({3});
    user.TypeAndLeave(tela.Edit3, "1");
    QString documento;
    user.ExpectModal<Banco>([&](Banco& banco) {
        documento = banco.Edit7.Text();
        user.Click(banco.B_OK);
    });
    user.Click(tela.b_baixar);

    EXPECT_EQ(
        SqlRows("SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, DOCUMENTO FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = "
                "'R'"),
        QStringList{documento + "|" + documento});
}

TEST_F(Recebimento, TheBankDialogTakesTheTypesHistoryAndNoneWhenTheTypeGivesNone)
{
    Sql("UPDATE TALVO_FIN.TIPO_BAIXA SET CODIGO_HISTORICO_BANCARIO = NULL, PERMITE_ALTERAR_HISTORICO = 1 "
        "WHERE CODIGO_TIPO_BAIXA = 1");
    Lista({3});
    user.TypeAndLeave(tela.Edit3, "1");
    user.ExpectModal<Banco>([&](Banco& banco) {
        // Not the company's receipt history, which the screen proposed before the dialog showed.
        EXPECT_EQ(banco.Edit5.Text(), "");
        EXPECT_EQ(banco.Label_Historico.Caption(), "-");
        // OK without a history is refused and the dialog stays open with nothing recorded, so the
        // same dialog can take the typed code and a second OK.
        user.Expect("Falta Dados !");
        user.Click(banco.B_OK);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R'"), 0);

        user.TypeAndLeave(banco.Edit5, "1");
        user.Click(banco.B_OK);
    });
    user.Click(tela.b_baixar);

    EXPECT_EQ(SqlRows("SELECT CODIGO_HISTORICO FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R'"),
              QStringList{"1"});
}

// Title 3 is not one of customer 105's, to whom title 1 belongs, and type 6 is the conversion.
TEST_F(Recebimento, TitlesOfTwoCustomersAreNotConvertedTogetherButTheirProposalsStay)
{
    Lista({1, 3});
    user.TypeAndLeave(tela.Edit3, "6");
    user.PickRows(tela.DBGrid3, {{"SEQUENCIAL_TITULO_RECEBER", 1}, {"SEQUENCIAL_TITULO_RECEBER", 3}});

    user.Expect("ATENÇÃO: Os titulos devem ser do mesmo cliente !");
    user.Click(tela.b_baixar);

    // The refusal comes after the proposals were written, so the two rows stay in the work table,
    // while the grid's marks are cleared.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM work_recebimento"), 2);
    EXPECT_EQ(tela.DBGrid3.SelectedCount(), 0);
}

TEST_F(Recebimento, AConversionIsListedPrintsTheNotesOfItsNewTitlesAndCancelsWithItsItems)
{
    // Titles 1 and 2 of customer 105 converted today into title 5, as the conversion dialog records them.
    SqlScript(
        "INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER,"
        "       CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA)"
        "SELECT 81, 1, 6, 5200, 5200, SYSDATE FROM DUAL UNION ALL SELECT 82, 2, 6, 3150.5, 3150.5, SYSDATE FROM DUAL;"
        "INSERT INTO TALVO_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE)"
        "SELECT 7, TRUNC(SYSDATE), 105 FROM DUAL;"
        "INSERT INTO TALVO_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO,"
        "       SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO)"
        "SELECT 1, 7, 1, NULL FROM DUAL UNION ALL SELECT 2, 7, 2, NULL FROM DUAL UNION ALL "
        "SELECT 3, 7, NULL, 5 FROM DUAL;");
    // An item with a null destination is an origin title and one with a null origin is a new
    // title: here 1 and 2 were converted into 5.
    ConsultaLiquidadosDeHoje();

    // Picked by its kind, because the line of the conversion need not be the first in the list.
    // Its document is the conversion's key, 7, and its value is 2150, not the 8350.50 that the two
    // origins add up to.
    user.PickRow(tela.DBGrid1, {"ESPECIE", "CONV."});
    EXPECT_EQ(tela.Q_Baixa["DOCUMENTO"].AsString(), "7");
    EXPECT_EQ(tela.Q_Baixa["VALOR"].AsCurrency(), Currency(2150));
    EXPECT_EQ(tela.Q_Baixa["DESCRICAO_HISTORICO"].AsString(), QString("CONVERSÃO DE TÍTULOS"));
    EXPECT_EQ(tela.Q_Recebimento.RecordCount(), 2); // the origin titles
    ASSERT_TRUE(tela.B_Imprime.Visible());
    user.Screenshot(tela);

    user.Click(tela.B_Imprime);
    EXPECT_TRUE(prints.Last().Previewed);
    // The number printed is that of the new title, not of the origins; the whole text is shown if
    // the check fails.
    EXPECT_TRUE(prints.Last().Text().contains("Nº 4790-01")) << prints.Last().Text();

    user.Expect("Deseja Realmente Cancelar a Baixa ?", Answer::Yes);
    user.Click(tela.b_cancelar);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO = 7"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.CONVERSAO_TITULO_RECEBER"), 0);
    EXPECT_EQ(
        Conta("SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_RECEBIMENTO_FATURA IN (81, 82)"),
        2); // as written: the origins' settlements are the database's to undo
}

TEST_F(Recebimento, DetailsShowTheChosenOpenTitleInTheTitlesListToBeLookedAt)
{
    // Chosen before the titles screen opens, since that screen names its account column when it is
    // shown.
    Sql("UPDATE TALVO.CONFIG_TALVO SET PLANO_CONTAS_UNIFICADO = 1");
    Lista({3, 4});
    user.PickRow(tela.DBGrid3, {"SEQUENCIAL_TITULO_RECEBER", 4});
    user.ExpectModal<TF_Titulo_Receber_Novo>([&](TF_Titulo_Receber_Novo& lista) {
        // Of the two open titles listed, the titles screen gets just the picked one, and nothing
        // new can be entered there.
        EXPECT_EQ(lista.MainTable.RecordCount(), 1);
        EXPECT_EQ(lista.MainTable["SEQUENCIAL_TITULO_RECEBER"].AsInteger(), 4);
        EXPECT_FALSE(lista.B_Novo.Enabled());
        // The list's own showing has run: it names the ledger-account column as the company's chart has it.
        EXPECT_EQ(lista.grd_TituloReceber["CODIGO_EMPENHO"].Caption(), "Conta Contábil");
        user.Click(lista.B_Sair);
    });
    user.Click(tela.b_detalhes);
}

TEST_F(Recebimento, InReturnModeTheScreenListsTheReturnsTitlesAsSoonAsItIsShown)
{
    user.Close(tela);
    // Created without being shown, because the return's customer and query must be in place before
    // Show runs the list. The local reference again hides the fixture's screen, closed above.
    TF_Recebimento_Titulo& tela = F_Recebimento_Titulo.Create(ThisLibrary());
    // The query keeps the parameters that the screen fills in. A company of 0 makes DECODE compare
    // the column with itself, which lets the rows of the different companies through; the base
    // date is merely required to be set.
    tela.PreparaDevolucao(
        105, false,
        "SELECT V.*, 0 VALOR_MULTA, 0 VALOR_MORA, V.VALOR_ABERTO VALOR_ATUALIZADO FROM TALVO_FIN.V_TITULO_RECEBER_ABERTO V"
        " WHERE V.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA)"
        " AND V.CODIGO_EMPRESA_LOCAL = DECODE(:LOCAL, 0, V.CODIGO_EMPRESA_LOCAL, :LOCAL) AND :DATA_BASE IS NOT NULL");
    tela.Show();

    EXPECT_TRUE(tela.TabPendentes.IsCurrent());
    EXPECT_EQ(tela.Label2.Caption(), "Churrascaria Brasa do Oeste Ltda");
    EXPECT_FALSE(tela.Edit2.Enabled());
    // The query handed over has no condition on the customer, so getting titles 1 and 2 alone
    // shows that the screen itself narrows it to customer 105, and without a click on b_executa.
    EXPECT_EQ(ValoresDe(tela.Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER"), (std::vector<Variant>{1, 2}));
    EXPECT_TRUE(tela.b_detalhes.Enabled());
    EXPECT_FALSE(tela.b_baixar.Enabled());
    EXPECT_FALSE(tela.B_Imprime.Visible());
    EXPECT_EQ(tela.permite_cancelar, 1);
}

TEST_F(Recebimento, ModifyChangesOnlyTheLedgerAccountsOfASettledTitle)
{
    BaixaEmDinheiro([&](Detalhe& detalhe) {
        user.TypeAndLeave(detalhe.DBEdit9, "80");
        user.TypeAndLeave(detalhe.DBEdit13, "4301");
        user.Click(detalhe.B_Grava);
    });
    ConsultaLiquidadosDeHoje();
    ASSERT_EQ(tela.Q_Baixa.RecordCount(), 1);
    ASSERT_TRUE(tela.b_modifica.Enabled());

    // The same dialog now opens on a recorded settlement: amounts and date are locked and the
    // accounts can be typed. Changing 4301 to 5101 moves the stored key from 6 to 4, while 7400
    // and 80 stay as they were.
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        EXPECT_EQ(detalhe.DBEdit13.Text(), "4301");
        for (TDBCurrencyEdit* valor : {&detalhe.DBEdit1, &detalhe.DBEdit6, &detalhe.DBEdit7, &detalhe.DBEdit9})
            EXPECT_TRUE(valor->ReadOnly());
        EXPECT_FALSE(detalhe.AdrockDBDateTimeEdit1.Enabled());
        user.TypeAndLeave(detalhe.DBEdit13, "5101");
        EXPECT_EQ(detalhe.L_CD1.Caption(), "Outras Receitas");
        user.Screenshot(detalhe);
        user.Click(detalhe.B_Grava);
    });
    user.DoubleClickRow(tela.DBGrid2, {"SEQUENCIAL_TITULO_RECEBER", 3});

    EXPECT_EQ(SqlRows("SELECT VALOR_LIQUIDO, DESCONTO1, CONTA_DESCONTO1 FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE "
                      "SEQUENCIAL_TITULO_RECEBER = 3"),
              QStringList{"7400|80|4"});
}

TEST_F(Recebimento, ModifyChangesTheAccountOfOneTitleOfABankMovementAndTheNextSettlementIsItsOwnAgain)
{
    BaixaNoBanco({1, 3}, [&](Banco& banco) {
        // Registered inside the outer handler because the inner dialog opens while the bank dialog
        // is still up. Return on the picked grid row opens it, as b_modifica does.
        user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
            user.TypeAndLeave(detalhe.DBEdit9, "10");
            user.TypeAndLeave(detalhe.DBEdit13, "4301");
            user.Click(detalhe.B_Grava);
        });
        user.PickRow(banco.DBGrid1, {"SEQUENCIAL_TITULO_RECEBER", 3});
        user.Press(Qt::Key_Return);
        user.Click(banco.B_OK);
    });
    ConsultaLiquidadosDeHoje();
    user.PickRow(tela.DBGrid2, {"SEQUENCIAL_TITULO_RECEBER", 3});

    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        user.TypeAndLeave(detalhe.DBEdit13, "5101");
        user.Click(detalhe.B_Grava);
    });
    user.Click(tela.b_modifica);
    // Title 1 never had a discount and keeps account 0, so the change reached title 3 alone.
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_RECEBER, CONTA_DESCONTO1 FROM TALVO_FIN.RECEBIMENTO_TITULO ORDER BY 1"),
              (QStringList{"1|0", "3|4"}));

    // The next settlement proposes and records through the work table again.
    user.OpenTab(tela.TabPendentes);
    Lista({4});
    user.TypeAndLeave(tela.Edit3, "2");
    // Type 2 leads to the detail dialog instead of the bank one. A row recorded for title 4 shows
    // that the dialog is no longer tied to the settlement modified before.
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) { user.Click(detalhe.B_Grava); });
    user.Click(tela.b_baixar);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 4"), 1);
}

TEST_F(Recebimento, TheBankDialogsCtrlDelRemovesTheCurrentRow)
{
    BaixaNoBanco({1, 3}, [&](Banco& banco) {
        user.PickRow(banco.DBGrid1, {"SEQUENCIAL_TITULO_RECEBER", 1});
        user.Expect("Deseja excluir registro?", Answer::Yes);
        // The shortcut asks the same question as the button and also deletes from the work table
        // at once; the dialog is then cancelled, as the settlement itself is not under test.
        user.Press(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM work_recebimento"), 1);
        user.Click(banco.B_Cancela);
    });
}

TEST_F(Recebimento, TheSettledPageTakesThePendingPeriodAndConsultsAtOnce)
{
    BaixaEmDinheiro([&](Detalhe& detalhe) { user.Click(detalhe.B_Grava); });
    user.Pick(tela.ComboBox1, "Período");
    const QString hoje = SelectValue("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL").AsString();
    user.TypeAndLeave(tela.DateEdit1, hoje);
    user.TypeAndLeave(tela.DateEdit2, hoje);

    // Opening the page is enough: it copies the period typed on the pending page and consults,
    // with no click on SpeedButton1.
    user.OpenTab(tela.TabLiquidados);

    EXPECT_EQ(tela.DateEdit3.Text(), hoje);
    EXPECT_EQ(tela.Q_Baixa.RecordCount(), 1);
    EXPECT_FALSE(tela.b_detalhes.Enabled());

    // F9 runs the consult of the page in front.
    Sql("DELETE FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    user.Press(tela.DBGrid1, Qt::Key_F9);
    EXPECT_EQ(tela.Q_Baixa.RecordCount(), 0);
    EXPECT_FALSE(tela.b_modifica.Enabled());
}

TEST_F(Recebimento, TheOwningCompanyFollowsTheLocalOneAndATitleClickOrdersTheOpenTitles)
{
    user.Pick(tela.DBLookupComboBox1, "( 01) Frigorífico Vale do Jatobá Ltda");
    EXPECT_EQ(tela.DBLookupComboBox3.KeyValue(), Variant(1));
    user.Pick(tela.DBLookupComboBox3, "(0) <Todas> ");
    // Entering the local company's box and leaving it without a new choice must not overwrite the
    // owning company, set to 0 for all just before.
    user.Click(tela.DBLookupComboBox1);
    user.Click(tela.DataBase);
    EXPECT_EQ(tela.DBLookupComboBox3.KeyValue(), Variant(0)); // it went on to a date

    Lista({1, 3, 4});
    user.ClickTitle(tela.DBGrid3, "NUMERO_TITULO");
    const std::vector<Variant> numeros = ValoresDe(tela.Q_Titulo_Aberto, "NUMERO_TITULO");
    // The numbers are compared as text. An empty list would count as sorted too, hence the check
    // of the size below.
    EXPECT_TRUE(std::is_sorted(numeros.begin(), numeros.end(),
                               [](const Variant& a, const Variant& b) { return a.AsString() < b.AsString(); }));
    EXPECT_EQ(numeros.size(), 3u);
}

// Saving the row and settling the title are separate steps: Yes writes the discount to the work
// table, where 7400|80 is found, but Tag stays 0 and no receipt is recorded.
TEST_F(Recebimento, LeavingTheDetailDialogBySairSavesWhenAskedButRecordsNoSettlement)
{
    BaixaEmDinheiro([&](Detalhe& detalhe) {
        user.TypeAndLeave(detalhe.DBEdit9, "80");
        user.TypeAndLeave(detalhe.DBEdit13, "4301");
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
        user.Click(detalhe.B_Sair);
        EXPECT_EQ(detalhe.Tag, 0);
    });

    EXPECT_EQ(SqlRows("SELECT VALOR_LIQUIDO, DESCONTO1 FROM work_recebimento"), QStringList{"7400|80"});
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 3"), 0);
}

// The discount is typed as in normal mode, but no question is registered: in return mode leaving
// drops the change silently, and the work row keeps a discount of 0.
TEST_F(Recebimento, InReturnModeLeavingTheDetailDialogAsksNothing)
{
    tela.devolucao = true;
    BaixaEmDinheiro([&](Detalhe& detalhe) {
        user.TypeAndLeave(detalhe.DBEdit9, "80");
        user.Click(detalhe.B_Sair);
    });

    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 3"), 0);
    EXPECT_EQ(SqlRows("SELECT DESCONTO1 FROM work_recebimento"), QStringList{"0"});
}

// The movement's document and history are written as typed: each takes no more than its column holds.
TEST_F(Recebimento, TheMovementsBoxesTakeNoMoreThanTheirColumnsHold)
{
    Lista({3});
    user.TypeAndLeave(tela.Edit3, "1");
    user.ExpectModal<Banco>([&](Banco& banco) {
        // Both the document and the history box stop at 10 characters. The dialog is closed
        // without OK, so what was typed to find the limit is not recorded.
        ExpectEachTakesWhatItsColumnHolds(user, {{banco.Edit7, 10}, {banco.Edit5, 10}});
        user.Close(banco);
    });
    user.Click(tela.b_baixar);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R'"), 0);
}
