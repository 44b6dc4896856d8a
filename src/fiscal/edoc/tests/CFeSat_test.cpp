/*
 * Checks how the console sends, resends and cancels a CFe coupon through a fiscal manager that
 * replays prepared answers. Each test sets the answers, calls the console, then compares three
 * traces: the requests the manager recorded, the coupon's row in the database and the lines with
 * their colours on the console's progress tape. The fixture installs the manager before it creates
 * the console and removes it at the end, so a test that needs none has to uninstall it itself.
 */
#include "fiscal/edoc/Sat.h"
#include "fiscal/edoc/U_eDoc.h"

#include "testing/Screen.h"

namespace {

/// A fiscal manager that answers as it is told and keeps what it was asked.
struct SatGravador : GerenciadorSAT {
    TRetornoManager Enviar(const DadosSAT& sat, int existeCST900, TNFCe& cfe, const TDataSet&) override
    {
        // Keeps the terminal, the CST 900 flag and the coupon's id, so "enviar SAT-01 1 1001"
        // shows what the console worked out from the database.
        pedidos << QString("enviar %1 %2 %3").arg(sat.terminal).arg(existeCST900).arg(cfe.id_NFCe);
        return resposta;
    }
    TRetornoManager Consultar(const DadosSAT&) override
    {
        pedidos << "consultar";
        // An empty situation, the default, stands for a coupon the SAT does not know; a test makes
        // it known by filling conhecido.
        if (conhecido.situacao.isEmpty())
            throw TRegistroNaoEncontrado("Cupom não encontrado no SAT");
        return conhecido;
    }
    TRetornoManager Cancelar(const DadosSAT&, const QString& chave, const QString& justificativa) override
    {
        pedidos << "cancelar " + chave + " " + justificativa;
        return cancelamento;
    }

    TRetornoManager resposta, conhecido, cancelamento;
    QStringList pedidos;
};

/// The branch's coupon 1001 in typing at cash desk 1, whose SAT is terminal "SAT-01".
struct CFeSat : ScreenTest {
    CFeSat()
    {
        Sql("UPDATE TALVO_PDV.PDV SET SAT_ENDERECO = '127.0.0.1', SAT_PORTA = 9100, SAT_TERMINAL = 'SAT-01' "
            "WHERE SEQUENCIAL_PDV = 1");
        Sql("UPDATE TALVO_PDV.CUPOM SET TIPO_NOTA = 'CFE', ID_MODELO_DOCUMENTO_EFD = 3 WHERE ID_CUPOM = 1001");
        // The console gets a pointer to a member of this fixture, so the destructor has to
        // withdraw it before that member is gone.
        InstalaGerenciadorSAT(&sat);
        console = &F_eDoc.Create();
        console->setarParametrosEDocNFCe(2, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
        sat.resposta.situacao = "A";
        sat.resposta.chaveAcesso = "CFe35261248217365000280590001234560000010012";
        sat.resposta.numero_documento = "1001";
    }
    ~CFeSat() override { InstalaGerenciadorSAT(nullptr); }

    QString Situacao() const
    {
        return SelectValue("SELECT SITUACAO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsString();
    }
    // Index of the first line on the tape that contains the text, or -1 when none does. As the
    // first match wins, a repeated message is found at its oldest place.
    int Linha(const QString& texto) const
    {
        const QStringList linhas = console->RichProgresso.Lines();
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].contains(texto))
                return i;
        return -1;
    }

    SatGravador sat;
    TF_eDoc* console = nullptr;
    const TFormaEmissao normal{1, "Normal", ""};
};

} // namespace

TEST_F(CFeSat, ACouponSentToTheSatEndsAsTheSatAnswered)
{
    // An item with CST 900 turns the flag in the recorded request to 1; the resend test leaves the
    // items alone and gets 0.
    Sql("UPDATE TALVO_PDV.CUPOM_ITEM SET ICMS_CST = '900' WHERE ID_CUPOM = 1001");
    const TRetornoManager retorno = console->EnviarCFeSAT(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(retorno.situacao, "A");
    EXPECT_EQ(sat.pedidos, QStringList{"enviar SAT-01 1 1001"});
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(SelectValue("SELECT CHAVE_ACESSO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsString(),
              sat.resposta.chaveAcesso);
    const int autorizado = Linha("Autorizado o uso da CFe");
    // Stops here when the line is missing, since -1 is no line whose colour could be read.
    ASSERT_GE(autorizado, 0);
    EXPECT_EQ(console->RichProgresso.LineColor(autorizado), Color::Green);
    EXPECT_GT(Linha("Término do Envio da CFe ao SAT"), autorizado);
    // The point of sale's origin keeps the tape on the coupon.
    EXPECT_TRUE(SelectValue("SELECT LOG_OPERACAO_VENDA FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001")
                    .AsString()
                    .contains("Autorizado o uso da CFe"));
}

TEST_F(CFeSat, ARejectionIsRedInTheNormalFormAndGreenInContingency)
{
    // Drops the key and number that the fixture prepared, so that the rejection carries only its
    // situation and text.
    sat.resposta = {};
    sat.resposta.situacao = "R";
    sat.resposta.descricaoRetorno = "Rejeição: código de ativação inválido";
    console->EnviarCFeSAT(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(console->RichProgresso.LineColor(Linha("código de ativação inválido")), Color::Red);
    // A rejected coupon stays in typing, the situation it started with.
    EXPECT_EQ(Situacao(), "D");

    // Both sends write the same message, and Linha would find the red line of the first one again.
    console->RichProgresso.Clear();
    console->EnviarCFeSAT(1001, &console->RichProgresso, {9, "Contingencia Offline", "Sem SAT"}, TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(console->RichProgresso.LineColor(Linha("código de ativação inválido")), Color::Green);
}

TEST_F(CFeSat, WithoutAnInstalledSatTheSendSaysSoOnTheTape)
{
    // Undoes the fixture's installation for this test; the missing manager comes back as a return
    // text and a red line, not as an exception.
    InstalaGerenciadorSAT(nullptr);
    const TRetornoManager retorno = console->EnviarCFeSAT(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::TeCFE);
    EXPECT_TRUE(retorno.descricaoRetorno.contains("gerenciador fiscal do SAT"));
    EXPECT_EQ(console->RichProgresso.LineColor(Linha("gerenciador fiscal do SAT")), Color::Red);
    // Unlike a rejection, which leaves "D", a send that found no manager leaves the coupon
    // pending.
    EXPECT_EQ(Situacao(), "P");
}

TEST_F(CFeSat, TheResendRefreshesAKnownCouponAndSendsAnUnknownPendingOne)
{
    // The SAT is asked first. As conhecido is still empty, Consultar throws, and the pending
    // coupon is sent: hence the two requests in this order.
    Sql("UPDATE TALVO_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 1001");
    EXPECT_TRUE(console->ReenviarCFe(1001, &console->RichProgresso, normal, "ADMIN", TTipoEnvioNFCe::TeCFE));
    EXPECT_EQ(sat.pedidos, (QStringList{"consultar", "enviar SAT-01 0 1001"}));
    EXPECT_EQ(Situacao(), "A");

    // Cleared so that the next comparison covers the second resend alone, where the known coupon
    // must bring a query and no send.
    sat.pedidos.clear();
    sat.conhecido.situacao = "C";
    sat.conhecido.descricaoRetorno = "Cupom cancelado";
    EXPECT_TRUE(console->ReenviarCFe(1001, &console->RichProgresso, normal, "ADMIN", TTipoEnvioNFCe::TeCFE));
    EXPECT_EQ(sat.pedidos, QStringList{"consultar"});
    EXPECT_GE(Linha("Atualização realizada!"), 0);
}

TEST_F(CFeSat, TheCancellationSendsTheFixedJustificationAndKeepsTheCallersOnTheCoupon)
{
    // Authorises the coupon first, as only an authorised one may be cancelled.
    console->EnviarCFeSAT(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::TeCFE);
    const QString chave = sat.resposta.chaveAcesso;

    // A cash closing dated a day ahead lies after the coupon, whatever the hour of the run, and
    // blocks the cancellation.
    Sql("INSERT INTO TALVO_PDV.FECHAMENTO (ID_FECHAMENTO, SEQUENCIAL_PDV, DATA_FECHAMENTO) VALUES (1, 1, SYSDATE + 1)");
    // The message is announced before the call that shows it; the call then ends in EAbort and the
    // coupon stays authorised.
    user.Expect("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.");
    EXPECT_THROW(
        console->CancelarCFe(1001, chave, "Cliente desistiu", &console->RichProgresso, "ADMIN", TTipoEnvioNFCe::TeCFE),
        EAbort);
    EXPECT_EQ(Situacao(), "A");
    // With the closing still there, the cancellation below would be refused for the same reason.
    Sql("DELETE FROM TALVO_PDV.FECHAMENTO");

    sat.cancelamento.situacao = "C";
    console->CancelarCFe(1001, chave, "Cliente desistiu", &console->RichProgresso, "ADMIN", TTipoEnvioNFCe::TeCFE);
    // The SAT receives the fixed text, while the caller's "Cliente desistiu" goes only to the
    // coupon's CANCELAMENTO_MOTIVO.
    EXPECT_EQ(sat.pedidos.last(), "cancelar " + chave + " Cancelamento da CFe.");
    EXPECT_EQ(Situacao(), "C");
    EXPECT_EQ(SelectValue("SELECT CANCELAMENTO_MOTIVO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsString(),
              "Cliente desistiu");
    EXPECT_GE(Linha("Evento Registrado e Vinculado a CFe!"), 0);

    // Only an authorised coupon: the SAT is not asked.
    const qsizetype pedidos = sat.pedidos.size();
    // The coupon is now "C", so this further attempt ends in the message, without an exception,
    // and the number of requests stays as it was.
    user.Expect("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!");
    console->CancelarCFe(1001, chave, "Outra vez", &console->RichProgresso, "ADMIN", TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(sat.pedidos.size(), pedidos);
}
