// A settlement takes from a title no more than it owes and never less than nothing, whichever screen, routine or
// workstation records it: the database refuses the rest, the user reads why, and nothing is recorded.
#include "finance/receivables/settlement/tests/Recebimento.h"

#include "frame/U_TALVO.h"

#include <gmock/gmock.h>

namespace {

// Adds to the screen driver two readings of title 3 and a way to run bare SQL. The tests read both
// after an attempt, because a refusal must leave neither a receipt row nor a changed total on the
// title.
struct Limite : Recebimento {
    int Recebimentos()
    {
        // Counts cash receipts alone; what a bank or cheque settlement records goes to other
        // tables and does not show here.
        return Conta("SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    }
    QString Recebido()
    {
        // Reads the total kept on the title itself instead of summing receipts, so it also catches
        // a total that moved without a row.
        return SelectValue("SELECT VALOR_RECEBIDO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3")
            .AsString();
    }
    /// What the error handler would show for the statement, or empty when it passes.
    QString Recusa(const QString& sql)
    {
        // Only a database error counts as a refusal; any other exception leaves the helper and
        // fails the test. A statement that passes keeps its effect, and later cases build on it.
        try {
            Sql(sql);
        } catch (const EDatabaseError& erro) {
            return TraduzMensagemErro(QString::fromUtf8(erro.what()));
        }
        return {};
    }
};

// Title 3 of the sample is 4931-01 of 7.480,00, nothing received.
TEST_F(Limite, TheDetailDialogRecordsNoCashSettlementBeyondTheBalanceOrBelowZero)
{
    struct Caso {
        const char* campo; // what the user types in the detail dialog
        const char* valor;
        bool liquido;
        const char* recusa;
    };
    // Against a balance of 7480, 7480,01 is one cent too much. A net of -100 is refused as a gross
    // of -100, so the typed net reaches the gross. A discount of 8000 leaves 7480 - 8000 = -520.
    const Caso casos[] = {
        {"bruto", "100000", false,
         "o valor bruto de 100.000,00 é maior que o saldo de 7.480,00 em aberto do título 4931-01"},
        {"bruto", "7480,01", false,
         "o valor bruto de 7.480,01 é maior que o saldo de 7.480,00 em aberto do título 4931-01"},
        {"bruto", "-500", false, "o valor bruto de -500,00 do título 4931-01 não pode ser negativo"},
        {"liquido", "-100", true, "o valor bruto de -100,00 do título 4931-01 não pode ser negativo"},
        {"desconto", "8000", false, "dá um líquido de -520,00 (informado -520,00); o líquido não pode ser negativo"},
    };
    // The cases share one title without a reset between them. This works because a refused case
    // records nothing, so the next one again meets the full 7480.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.campo) + " " + caso.valor);
        // The error is announced before the dialog opens, since the click on "Grava" inside the
        // script is what raises it; Verify then checks the expectations.
        user.ExpectError(caso.recusa);
        BaixaEmDinheiro([&](Detalhe& detalhe) {
            if (caso.liquido)
                user.Click(detalhe.Radio_Liquido);
            // The conversion to QString makes this compare text; two const char* would compare
            // addresses.
            if (QString(caso.campo) == "desconto") {
                user.TypeAndLeave(detalhe.DBEdit9, caso.valor);
                user.TypeAndLeave(detalhe.DBEdit13, "4301");
            } else {
                user.TypeAndLeave(caso.liquido ? detalhe.DBEdit6 : detalhe.DBEdit1, caso.valor);
            }
            user.Click(detalhe.B_Grava);
        });
        user.Verify();
        EXPECT_EQ(Recebimentos(), 0);
        EXPECT_EQ(Recebido(), "0");
    }

    // Interest and fine travel as additions above the balance; the balance itself is taken once.
    BaixaEmDinheiro([&](Detalhe& detalhe) {
        // 5000 gross plus an addition of 120 under account 3201 makes a net of 5120. The title is
        // charged with the 5000 alone, which leaves 7480 - 5000 = 2480 for the next attempt.
        user.TypeAndLeave(detalhe.DBEdit1, "5000");
        user.TypeAndLeave(detalhe.DBEdit7, "120");
        user.TypeAndLeave(detalhe.DBEdit11, "3201");
        user.Click(detalhe.B_Grava);
    });
    EXPECT_EQ(SqlRows("SELECT VALOR_BRUTO, VALOR_LIQUIDO FROM TALVO_FIN.RECEBIMENTO_FATURA "
                      "WHERE SEQUENCIAL_TITULO_RECEBER = 3"),
              QStringList{"5000|5120"});
    // One cent above the remaining 2480, so this proves that the bound follows the balance and not
    // the title's original value.
    user.ExpectError("o valor bruto de 2.480,01 é maior que o saldo de 2.480,00 em aberto do título 4931-01");
    BaixaEmDinheiro([&](Detalhe& detalhe) {
        user.TypeAndLeave(detalhe.DBEdit1, "2480,01");
        user.Click(detalhe.B_Grava);
    });
    user.Verify();
    // The one row and the 5000 belong to the first settlement, which the refused second one must
    // not disturb.
    EXPECT_EQ(Recebimentos(), 1);
    EXPECT_EQ(Recebido(), "5000");
}

// Another workstation settles the title while the detail dialog is open: "Grava" then records nothing and says so.
TEST_F(Limite, ATitleSettledByAnotherWorkstationWhileTheDialogIsOpenIsNotSettledAgain)
{
    const auto outra = DatabaseSession().OpenAnother();
    user.ExpectError("Recebimento recusado: o título 4931-01 já foi baixado");
    BaixaEmDinheiro([&](Detalhe& detalhe) {
        // The other session inserts and commits inside the script, when the dialog is already open
        // and has passed the checks made on "&Baixar". Its 7480 equals the whole balance and
        // closes the title before "Grava" is clicked.
        outra->Begin();
        outra
            ->Prepare(
                "INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, "
                "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (900, 3, 2, 7480, 7480, TRUNC(SYSDATE))")
            ->Execute({});
        outra->Commit();
        user.Click(detalhe.B_Grava);
    });
    user.Verify();
    // The single receipt is the other workstation's. A second one would show as two rows, or as a
    // total above 7480.
    EXPECT_EQ(Recebimentos(), 1);
    EXPECT_EQ(Recebido(), "7480");
}

// Another workstation settles the title after it was listed and before "&Baixar": the user is told, nothing is
// recorded.
TEST_F(Limite, ATitleSettledElsewhereBeforeBaixarIsRefusedWithAWord)
{
    // The title has to be listed before the other session commits, so that the screen works from a
    // list that is out of date. No dialog is announced here, because the refusal comes in place of
    // the detail dialog.
    Lista({3});
    user.TypeAndLeave(tela.Edit3, "2");
    const auto outra = DatabaseSession().OpenAnother();
    outra->Begin();
    outra
        ->Prepare("INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, "
                  "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (900, 3, 2, 7480, 7480, TRUNC(SYSDATE))")
        ->Execute({});
    outra->Commit();
    user.Expect("Título(s) já liquidado(s) por outra estação ou inexistente(s): 4931-01! Nada foi baixado; a lista foi "
                "atualizada.");
    user.Click(tela.b_baixar);
    user.Verify();
    // The refreshed list no longer holds title 3, so the user cannot try the same row again.
    EXPECT_EQ(tela.Q_Titulo_Aberto.RecordCount(), 0);
    EXPECT_EQ(Recebimentos(), 1);
    EXPECT_EQ(Recebido(), "7480");

    // Titles 1 and 2 marked for a bank settlement, title 2 settled elsewhere meanwhile: no movement, no receipt.
    const QString numero2 =
        SelectValue("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 2")
            .AsString();
    // Taken beforehand and compared at the end, so the check does not depend on how many movements
    // the sample holds.
    const int movimentos = Conta("SELECT COUNT(*) FROM TALVO_FIN.MOVIMENTO_BANCARIO");
    Lista({1, 2});
    user.TypeAndLeave(tela.Edit3, "1");
    for (int titulo : {1, 2})
        user.PickRow(tela.DBGrid3, {"SEQUENCIAL_TITULO_RECEBER", titulo}, Qt::ControlModifier);
    outra->Begin();
    // Key 901, because 900 was used above. The amount is copied from the title's own VALOR, which
    // settles title 2 in full whatever the sample gives it.
    outra
        ->Prepare("INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, "
                  "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) SELECT 901, 2, 2, VALOR, VALOR, TRUNC(SYSDATE) "
                  "FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 2")
        ->Execute({});
    outra->Commit();
    // The message names title 2 alone, yet the whole settlement stops: title 1 is still open and
    // must get no receipt either.
    user.Expect("Título(s) já liquidado(s) por outra estação ou inexistente(s): " + numero2 + "! Nada foi baixado");
    user.Click(tela.b_baixar);
    user.Verify();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.MOVIMENTO_BANCARIO"), movimentos);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 1"), 0);
}

// Two sessions that settle one balance at once: the second is refused while the first has not committed yet.
TEST_F(Limite, TwoSessionsCannotSettleOneBalanceTwice)
{
    // Both sessions are separate from the one the fixture reads through, so each has a transaction
    // of its own.
    const auto primeira = DatabaseSession().OpenAnother();
    const auto segunda = DatabaseSession().OpenAnother();
    // Either receipt of 5000 fits the balance of 7480, but the two together make 10000. The key is
    // bound so that the rows differ in nothing else.
    const QString recebe = "INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, "
                           "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) "
                           "VALUES (:CHAVE, 3, 2, 5000, 5000, TRUNC(SYSDATE))";
    primeira->Begin();
    std::vector<Binding> primeiro{{"CHAVE", 901}};
    primeira->Prepare(recebe)->Execute(primeiro);
    segunda->Begin();
    try {
        std::vector<Binding> segundo{{"CHAVE", 902}};
        // The first 5000 is not committed, and an ordinary Oracle query in this session would not
        // see it, yet the refusal already speaks of 2480. Both sessions run on one thread, so a
        // wait for the first commit would never end.
        segunda->Prepare(recebe)->Execute(segundo);
        // Records the failure without leaving the test, so the rollback and the commit below still
        // run.
        ADD_FAILURE() << "the second session settled the balance again";
    } catch (const EDatabaseError& erro) {
        EXPECT_THAT(TraduzMensagemErro(QString::fromUtf8(erro.what())).toStdString(),
                    testing::HasSubstr("o valor bruto de 5.000,00 é maior que o saldo de 2.480,00"));
    }
    segunda->Rollback();
    primeira->Commit();
    // Read through the fixture's session, which sees the first receipt only because it has been
    // committed by now.
    EXPECT_EQ(Recebimentos(), 1);
    EXPECT_EQ(Recebido(), "5000");
}

// Every table that settles a title, and every statement that writes what it received or its rebate, meets the bound.
TEST_F(Limite, EveryRoadThatSettlesOrRebatesIsBounded)
{
    struct Caso {
        const char* sql;
        const char* recusa; // empty: it passes
    };
    // Order matters, for statements that pass stay in force. The cheque receipt of 7000 leaves 480
    // open. Raising that receipt to 7480.01 is measured against 7480, as its own old amount is not
    // held against it. A discount of 7000.01 on 7000 gives -0,01. A rebate of 480 just fits, and
    // 480.01 is then measured against 480, not against zero.
    const Caso casos[] = {
        {"INSERT INTO TALVO_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, "
         "VALOR_BRUTO, VALOR_LIQUIDO) VALUES (1, 3, 7480.01, 7480.01)",
         "é maior que o saldo de 7.480,00"},
        {"INSERT INTO TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, "
         "VALOR_BRUTO, VALOR_LIQUIDO) VALUES (1, 3, -1, -1)",
         "não pode ser negativo"},
        {"UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 9000 WHERE SEQUENCIAL_TITULO_RECEBER = 3",
         "o título 4931-01 de 7.480,00 não pode ter 9.000,00 recebidos"},
        {"UPDATE TALVO_FIN.TITULO_RECEBER SET ABATIMENTO = 7480.01 WHERE SEQUENCIAL_TITULO_RECEBER = 3",
         "o abatimento de 7.480,01 do título 4931-01 não pode ser negativo nem maior que o saldo de 7.480,00"},
        {"UPDATE TALVO_FIN.TITULO_RECEBER SET ABATIMENTO = -10 WHERE SEQUENCIAL_TITULO_RECEBER = 3",
         "o abatimento de -10,00"},
        {"INSERT INTO TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, "
         "VALOR_BRUTO, VALOR_LIQUIDO) VALUES (2, 3, 7000, 7000)",
         ""},
        {"UPDATE TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE SET VALOR_BRUTO = 7480.01 WHERE SEQUENCIAL_RECEBIMENTO_CHEQUE = 2",
         "é maior que o saldo de 7.480,00"},
        {"UPDATE TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE SET DESCONTO1 = 7000.01 WHERE SEQUENCIAL_RECEBIMENTO_CHEQUE = 2",
         "dá um líquido de -0,01"},
        {"INSERT INTO TALVO_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO, VALOR_LIQUIDO) "
         "VALUES (99999, 10, 10)",
         "não existe título a receber de chave 99999"},
        {"UPDATE TALVO_FIN.TITULO_RECEBER SET ABATIMENTO = 480 WHERE SEQUENCIAL_TITULO_RECEBER = 3", ""},
        {"UPDATE TALVO_FIN.TITULO_RECEBER SET ABATIMENTO = 480.01 WHERE SEQUENCIAL_TITULO_RECEBER = 3",
         "maior que o saldo de 480,00"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.sql);
        const QString recusa = Recusa(caso.sql);
        // The passing cases need an exact comparison, since HasSubstr with an empty text matches
        // any message.
        if (QString(caso.recusa).isEmpty())
            EXPECT_EQ(recusa, "");
        else
            EXPECT_THAT(recusa.toStdString(), testing::HasSubstr(caso.recusa));
    }
    // Just the accepted cheque receipt counts as received; the rebate of 480 lowers the balance
    // without entering this total.
    EXPECT_EQ(Recebido(), "7000");
}

} // namespace
