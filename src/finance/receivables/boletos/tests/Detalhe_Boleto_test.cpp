/*
 * Works the boleto dialog through its buttons and shortcut keys and checks what the user is told,
 * what is stored and what is queued as e-mail. Expected messages are announced before the action
 * that raises them. The recording desktop counts the documents handed to it, so a test can tell
 * producing a boleto from showing one already stored. Company parameters are written before the
 * dialog is opened.
 */
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "testing/Columns.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"

namespace {

// desktop is declared before swap and so outlives it, which keeps Desktop::Current from pointing
// at a destroyed recorder.
struct DetalheBoleto : ScreenTest {
    RecordingDesktop desktop;
    Temporarily<Desktop*> swap{Desktop::Current, &desktop};

    // Leaves the justification empty, so each test decides whether the dialog finds one that is
    // missing, short or long enough.
    TF_Titulo_Receber_Novo_Detalhe_Boleto& Abre(int titulo)
    {
        auto& form = F_Titulo_Receber_Novo_Detalhe_Boleto.Create(ThisLibrary());
        form.setSequencialTitulo(titulo);
        form.Show();
        return form;
    }
    // Counts the whole queue and not just one title's entries, so an extra e-mail for anyone else
    // would show too.
    qint64 Emails() { return SelectValue("SELECT COUNT(*) FROM TALVO.NOTIFICACAO").AsInteger(); }
};

TEST_F(DetalheBoleto, SendQueuesExactlyOneEmailWithTheNewBoleto)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 1 WHERE CODIGO_EMPRESA = 1");
    auto& form = Abre(3);
    ASSERT_TRUE(form.B_Envia.Visible());

    // The first click comes with an empty justification and must stop before anything is produced
    // or queued.
    user.Expect("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
    user.Click(form.B_Envia);
    EXPECT_EQ(Emails(), 0);

    user.Type(form.mmJustificativa, "Segunda via pedida pelo cliente");
    user.Expect("Notificação de Envio de E-mail gerado com sucesso!");
    user.Click(form.B_Envia);
    EXPECT_EQ(Emails(), 1);
    // The e-mail carries one attachment, the boleto produced by this same click.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO.NOTIFICACAO_ANEXO").AsInteger(), 1);
    EXPECT_TRUE(form.getNovoBoletoGerado());
    EXPECT_EQ(SelectValue("SELECT JUSTIFICATIVA FROM TALVO_FIN.TITULO_RECEBER_BOLETO").AsString(),
              "Segunda via pedida pelo cliente");
    user.Screenshot(form);
}

TEST_F(DetalheBoleto, SendReportsAFailureWhenNobodyCouldBeWritten)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 1 WHERE CODIGO_EMPRESA = 1");
    // Entity 5104 holds the addresses that title 3 is written to. Without them the dialog has to
    // report the failure and queue nothing.
    Sql("DELETE FROM TALVO_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 5104");
    auto& form = Abre(3);
    user.Type(form.mmJustificativa, "Segunda via pedida pelo cliente");
    user.Expect("Falha ao gerar Notificação de Envio de E-mail.");
    user.Click(form.B_Envia);
    EXPECT_EQ(Emails(), 0);
}

// The first click produces and opens the boleto, the second only opens it again: one row stored,
// two requests to the desktop.
TEST_F(DetalheBoleto, ViewProducesOnceAndThenShowsTheStoredBoleto)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0");
    auto& form = Abre(3);
    EXPECT_FALSE(form.B_Envia.Visible()) << "the company does not send boletos by e-mail";
    user.Type(form.mmJustificativa, "Boleto do pedido 4931");
    user.Click(form.B_Visualiza);
    EXPECT_TRUE(form.getNovoBoletoGerado());
    EXPECT_FALSE(form.rdgValorDocumento.Enabled());
    user.Click(form.B_Visualiza);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO").AsInteger(), 1);
    EXPECT_EQ(desktop.pedidos.size(), 2);
}

TEST_F(DetalheBoleto, APrintThatFailsSaysWhyAndTheStoredBoletoStaysGenerated)
{
    // A desktop that refuses both opening and printing. The messages it throws have to reach the
    // user unchanged.
    struct : Desktop {
        void Open(const QString& target) override { throw EInOutError("Sem programa para " + target); }
        void PrintFile(const QString&, const QString&) override
        {
            throw EInOutError("A impressora recusou o trabalho. lp: Error - printer is not accepting jobs");
        }
    } recusa;
    // Replaces the fixture's recorder for this test only. It is declared after recusa so that the
    // recorder is back before recusa is destroyed.
    const Temporarily<Desktop*> bare{Desktop::Current, &recusa};
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0");
    auto& form = Abre(3);
    user.Type(form.mmJustificativa, "Boleto do pedido 4931");

    user.ExpectError("A impressora recusou o trabalho. lp: Error - printer is not accepting jobs");
    user.Click(form.B_Imprime);
    // The boleto is stored before it goes to the printer, so a refused print does not undo it and
    // the next click reuses it.
    EXPECT_TRUE(form.getNovoBoletoGerado());
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO").AsInteger(), 1);

    // On a desktop without a program for PDF, the stored boleto is shown in the system's own preview.
    user.Click(form.B_Visualiza);
    EXPECT_TRUE(prints.Last().Previewed);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO").AsInteger(), 1);
}

// Either way of locking the base date leaves it cleared when the dialog shows, and the boleto is made without it and
// without a justification.
TEST_F(DetalheBoleto, ALockedBaseDateStaysClearedAndTheBoletoIsMadeWithoutIt)
{
    for (const bool lotes : {false, true}) {
        SCOPED_TRACE(lotes ? "batch without new boletos" : "rebate on the document value");
        // Each pass must produce its own boleto. With the first pass's row left in place, the
        // count of one below would prove nothing.
        Sql("DELETE FROM TALVO_FIN.TITULO_RECEBER_BOLETO");
        auto& form = F_Titulo_Receber_Novo_Detalhe_Boleto.Create(ThisLibrary());
        form.setSequencialTitulo(3);
        // The lock is applied after the title is set and before Show, so showing the dialog must
        // not fill the base date in again.
        if (lotes)
            form.HabilitaDesabilitaComponentes(false);
        else
            form.habilitaOpcaoValorDocumento(true);
        form.Show();
        EXPECT_TRUE(form.edtDataBase.ReadOnly());
        // A cleared date may read as blank text or as a zero date; either is accepted.
        EXPECT_TRUE(form.edtDataBase.Text().trimmed().isEmpty() || form.edtDataBase.Date() == TDateTime());
        EXPECT_FALSE(form.rdgValorDocumento.Enabled());

        user.Click(form.B_Visualiza);
        EXPECT_EQ(
            SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 3")
                .AsInteger(),
            1);
        // Closed so that the second pass starts with a dialog of its own.
        user.Close(form);
    }
}

TEST_F(DetalheBoleto, RefusesABaseDateBeforeTheDueDateForTheUpdatedValue)
{
    auto& form = Abre(3);
    user.Type(form.mmJustificativa, "Boleto do pedido 4931");
    // Index 2 is the updated value. Choosing it fills the base date with the title's original due
    // date, the earliest date allowed.
    form.rdgValorDocumento.SetItemIndex(2);
    EXPECT_EQ(form.edtDataBase.Date(),
              SelectValue("SELECT DATA_VENCIMENTO_ORIGINAL FROM TALVO_FIN.TITULO_RECEBER WHERE "
                          "SEQUENCIAL_TITULO_RECEBER = 3")
                  .AsDateTime());
    // The test needs a title whose due date lies after the server's date: only then is today too
    // early and refused.
    form.edtDataBase.SetDate(DataHoraServidor().DateOnly());
    user.Expect("A Data Base não pode ser menor que a data de vencimento!");
    user.Click(form.B_Imprime);
    EXPECT_FALSE(form.getNovoBoletoGerado());
}

} // namespace

TEST_F(DetalheBoleto, AShortJustificationIsRefusedAndKeepsTheFocusForTheRest)
{
    auto& form = Abre(3);
    // Six characters, four short of the minimum.
    user.Type(form.mmJustificativa, "Boleto");
    user.Expect("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
    // Alt+V views the boleto from the keyboard, so the focus is not moved by a mouse click and the
    // check below shows where the dialog left it.
    user.Press(Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(form.mmJustificativa.Focused());
}

// From the base date, where the dialog opens, a missing justification takes the user to it, and what is typed next
// is the justification, not a new base date.
TEST_F(DetalheBoleto, AMissingJustificationTakesTheFocusFromTheBaseDate)
{
    auto& form = Abre(3);
    // Kept as a number of days, to be compared after the refusal.
    const double dataBase = form.edtDataBase.Date().Days();
    form.edtDataBase.SetFocus();
    user.Expect("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
    user.Press(Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(form.mmJustificativa.Focused());
    // The shortcut's letter must not have been taken as typing in the date field that had the
    // focus.
    EXPECT_EQ(form.edtDataBase.Date().Days(), dataBase);
}

// The justification is stored with the boleto: it takes no more than its column holds.
TEST_F(DetalheBoleto, TheJustificationTakesNoMoreThanItsColumnHolds)
{
    auto& form = Abre(3);
    // The limit of 2000 characters must follow the column if that is ever widened.
    ExpectEachTakesWhatItsColumnHolds(user, {{form.mmJustificativa, 2000}});
}
