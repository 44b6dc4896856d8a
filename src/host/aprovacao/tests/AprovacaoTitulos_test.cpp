// The host's approvers decide on the titles keyed by hand that wait for them, and the finance library's title list
// shows the decision.
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "host/aprovacao/U_AprovacaoTitulos.h"
#include "platform/core/Desktop.h"
#include "platform/core/Guard.h"
#include "testing/HostTest.h"
#include "testing/RecordingDesktop.h"

namespace {

class AprovacaoTitulos : public HostTest {
protected:
    // N marks a title as waiting. Date and user are cleared so that a decision found later can
    // only come from the test.
    AprovacaoTitulos()
    {
        // Two manual titles sent for approval, as the title editor leaves them.
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'N', DATA_APROVACAO = NULL, "
            "USUARIO_APROVACAO = NULL WHERE SEQUENCIAL_TITULO_RECEBER IN (3, 4)");
    }
    // Joins situation, user and day into one text, such as A|ADMIN|hoje for an approval made
    // today. A date other than today's, or none, reads antes.
    static QString Situacao(int titulo)
    {
        return SelectValue(
                   "SELECT SITUACAO_APROVACAO || '|' || USUARIO_APROVACAO || '|' || "
                   "DECODE(TRUNC(DATA_APROVACAO), TRUNC(SYSDATE), 'hoje', 'antes') FROM TALVO_FIN.TITULO_RECEBER "
                   "WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", titulo}})
            .AsString();
    }
};

} // namespace

TEST_F(AprovacaoTitulos, ApprovesOneAndRejectsTheOtherAndTheTitleListShowsIt)
{
    const QString numero3 = SelectValue("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER "
                                        "WHERE SEQUENCIAL_TITULO_RECEBER = 3")
                                .AsString();
    Open<TF_AprovacaoTitulos>("Aprovação de títulos a receber", [&](TF_AprovacaoTitulos& form) {
        user.Screenshot(form);
        EXPECT_EQ(form.Q_Lista.RecordCount(), 2);
        user.PickRow(form.Grid, {"SEQUENCIAL_TITULO_RECEBER", 3});
        // Answering no must leave both titles waiting; the count below would drop if the decision
        // were written anyway.
        user.Expect("Deseja aprovar o título " + numero3 + "?", Answer::No);
        user.Click(form.B_Aprovar);
        EXPECT_EQ(form.Q_Lista.RecordCount(), 2) << "a question refused decides nothing";

        // Question and result are announced in the order they appear, before the one click that
        // brings up both.
        user.Expect("Deseja aprovar o título " + numero3 + "?", Answer::Yes);
        user.Expect("Título " + numero3 + " aprovado.");
        user.Click(form.B_Aprovar);
        ASSERT_EQ(form.Q_Lista.RecordCount(), 1);
        EXPECT_EQ(form.Q_Lista["SEQUENCIAL_TITULO_RECEBER"].AsInteger(), 4);

        // Another approver got there first: the title no longer waits, and nothing is written over.
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'A', DATA_APROVACAO = SYSDATE - 1 "
            "WHERE SEQUENCIAL_TITULO_RECEBER = 4");
        // Kept for comparison: approved, without a user and dated yesterday, so A||antes. A
        // rejection that slipped through would change the first letter, the user and the day.
        const QString primeiro = Situacao(4);
        // The form has not reloaded, so title 4 is still its current row although the database has
        // moved on.
        const QString numero4 = form.Q_Lista["NUMERO_TITULO"].AsString();
        user.Expect("Deseja reprovar o título " + numero4 + "?", Answer::Yes);
        user.Expect("O título " + numero4 + " já não aguarda aprovação.");
        user.Click(form.B_Reprovar);
        EXPECT_TRUE(form.Q_Lista.IsEmpty());
        EXPECT_EQ(Situacao(4), primeiro);

        // With the list empty the refusal comes at once, without a question first.
        user.Expect("Nenhum título aguardando aprovação.");
        user.Click(form.B_Reprovar);
        user.Click(form.B_Sair);
    });
    EXPECT_EQ(Situacao(3), "A|ADMIN|hoje");

    // The approved title is listed so, and gets its boleto.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0");
    RecordingDesktop impressora;
    // Stands in for the desktop until the test ends, so printing the boleto reaches the recording
    // one. The recorder is declared first and thus outlives the exchange.
    const Temporarily troca{Desktop::Current, &impressora};
    Open<TF_Titulo_Receber_Novo>("Títulos a receber", [&](TF_Titulo_Receber_Novo& lista) {
        // The rest of the step depends on this row, so the test stops here if the title is not
        // listed.
        ASSERT_TRUE(lista.Q_Titulo_Receber.Locate({{"CHAVE", 3}}));
        EXPECT_EQ(lista.Q_Titulo_Receber["DESCRICAO_SITUACAO_APROVACAO"].AsString(), "Aprovado");
        EXPECT_EQ(lista.Q_Titulo_Receber["USUARIO_APROVA"].AsString(), "ADMIN");
        user.ClickCell(lista.grd_TituloReceber, {"CHAVE", 3}, "check");
        user.Expect("Confirma a geração do boleto do Título selecionado?", Answer::Yes);
        // The dialog is modal and opens during the click on the boleto button, so its steps have
        // to be registered beforehand.
        user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& dialogo) {
            user.Type(dialogo.mmJustificativa, "Título aprovado");
            user.Click(dialogo.B_Imprime);
        });
        user.Click(lista.b_Boleto);
        user.Click(lista.B_Sair);
    });
    // One boleto and no more: title 4 was not ticked and must not get one.
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER_BOLETO"), QStringList{"3"});
}

TEST_F(AprovacaoTitulos, ARejectedTitleIsListedAsSuch)
{
    Open<TF_AprovacaoTitulos>("Aprovação de títulos a receber", [&](TF_AprovacaoTitulos& form) {
        user.PickRow(form.Grid, {"SEQUENCIAL_TITULO_RECEBER", 4});
        const QString numero = form.Q_Lista["NUMERO_TITULO"].AsString();
        user.Expect("Deseja reprovar o título " + numero + "?", Answer::Yes);
        user.Expect("Título " + numero + " reprovado.");
        user.Click(form.B_Reprovar);
        user.Click(form.B_Sair);
    });
    // Takes the part before the first bar, the situation alone; user and day are covered by the
    // approval test.
    EXPECT_EQ(Situacao(4).section('|', 0, 0), "R");
}

TEST_F(AprovacaoTitulos, AnApprovedTitleThatGetsNoBoletoSaysWhyAtOnce)
{
    // Approved directly in the table, so that approval cannot be the reason for refusing the
    // boleto.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_RECEBER IN (3, 4)");
    // Title 3 is collected in the customer's wallet; title 4 has no account to be collected in.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 3 WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 4");
    struct Caso {
        int titulo;
        QString motivo;
    };
    const Caso casos[] = {
        {3, "Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"},
        {4, "Não foi informado a Conta Corrente no Título a Receber!"},
    };
    Open<TF_Titulo_Receber_Novo>("Títulos a receber", [&](TF_Titulo_Receber_Novo& lista) {
        // Each pass expects a message that names its own title alone, so the tick on title 3 must
        // not linger when title 4 is tried.
        for (const Caso& caso : casos) {
            // Adds the title's key to a failure message, as both passes share the same lines.
            SCOPED_TRACE(caso.titulo);
            const QString numero = SelectValue("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER "
                                               "WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                                               {{"T", caso.titulo}})
                                       .AsString();
            user.ClickCell(lista.grd_TituloReceber, {"CHAVE", caso.titulo}, "check");
            user.Expect("Confirma a geração do boleto do Título selecionado?", Answer::Yes);
            user.Expect("Boleto não gerado:\r\nTítulo " + numero + ": " + caso.motivo);
            user.Click(lista.b_Boleto);
        }
        user.Click(lista.B_Sair);
    });
    // Being refused must leave no trace: no boleto is recorded for either title.
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER_BOLETO"), QStringList{});
}
