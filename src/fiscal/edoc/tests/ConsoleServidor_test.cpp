/*
 * Drives the document console against a document server that runs on the same machine, and checks
 * the screen, the requests that the server received and the rows in the database. The fixture
 * starts the services and stores note 7001 for company 2. A test then gets the console from the
 * factory, registers the dialogs it expects and a function for the modal screen, and calls
 * gerenciarNFe(7001), which opens the screen and runs that function. The expectations therefore
 * have to stand before the call that raises them, and the checks on the returned note come after
 * the screen has closed.
 */
#include "fiscal/edoc/CTeServidor.h"
#include "fiscal/edoc/OperacoesMDFe.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDoc.sql.h"

#include "frame/Consultas.h"
#include "host/edoc/ServidorEdocLocal.h"

#include "host/edoc/ServicosEdocExemplo.h"
#include "host/loopback/HttpPeer.h"
#include "testing/Peers.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"

#include <QRegularExpression>

namespace {

/// Company 2 through the document server of this machine, which reaches the authority of this machine.
struct ConsoleServidor : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        // State 'D' is typing and form 1 is the normal mode. The tests count on this note staying
        // in typing unless something is really sent.
        Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, TIPO_DOCUMENTO, SITUACAO, FORMA_EMISSAO, ESPECIE, "
            "CODIGO_EMPRESA) VALUES (7001, 1, 'D', 1, 'NFE', 2)");
    }

    // Kept in the fixture because the test bodies use its server in both directions: to set the
    // certificate's expiry or a failure, and to read the mode and the requests that arrived.
    ServicosEdocExemplo servicos;
};

} // namespace

// Follows one screen through a status query, the wait that blocks the next one and a change of
// mode, comparing the screen with the server at each step.
TEST_F(ConsoleServidor, TheStatusIsAskedAgainOnlyAfterItsIntervalAndTheModeFollowsTheCombo)
{
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    // The local engines' console is a subclass of TF_eDoc, so a cast to TF_eDoc would succeed for
    // both. The null result of this narrower cast is what tells the server's console apart.
    ASSERT_EQ(dynamic_cast<TF_eDoc_Nativo*>(&console), nullptr);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        user.Click(tela.btnAtualiza);
        // The console shows each state whole, after the moment that the server asked the service; the status record
        // that the point of sale reads from the same reply holds the states alone.
        EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d \\d\\d:\\d\\d - Serviço em Operação$")
                        .match(tela.lblSefaz.Caption())
                        .hasMatch())
            << tela.lblSefaz.Caption();
        EXPECT_TRUE(tela.lblScan.Caption().endsWith(" - Serviço em operação")) << tela.lblScan.Caption();
        // Asks through the method instead of the button, and gets the states without the date and
        // time that the labels carry.
        const TStatusNFCe status = tela.ConsultarStatusNFe(&tela.RichProgresso);
        EXPECT_EQ(status.SitSefaz, "Serviço em Operação");
        EXPECT_EQ(status.SitScan, "Serviço em operação");
        EXPECT_EQ(status.Ambiente, "Homologação");
        // The two-step way to the same record: one call fetches the reply and the static one turns
        // it into states.
        EXPECT_EQ(TF_eDoc::ValidarStatusNFeParametros(tela.ConsultarStatusNFeParametros()).SitSefaz,
                  "Serviço em Operação");
        EXPECT_EQ(tela.lblAmbiente.Caption(), "Homologação");
        EXPECT_EQ(tela.comboModo.Text(), "Normal");
        EXPECT_EQ(tela.Label22.Caption(), "Situação SCAN");
        // It cannot be pressed again before the interval.
        EXPECT_FALSE(tela.btnAtualiza.Enabled());
        // The interval is in milliseconds, so the button rests for 3 minutes. Tick() runs the
        // timer's handler at once, which spares the test the wait.
        EXPECT_EQ(tela.TimerAtualizaStatus.Interval(), 180000);
        tela.TimerAtualizaStatus.Tick();
        EXPECT_TRUE(tela.btnAtualiza.Enabled());

        // Company 2 is in MS, which SVC-RS serves.
        user.Expect("Deseja realmente mudar o Modo de Transmissão?", Answer::Yes);
        // Pick raises both dialogs before it returns, the question first, so both answers are
        // registered ahead of it.
        user.Expect("Modo de Emissão alterado com sucesso para Contingência SVC-RS");
        user.Pick(tela.comboModo, "SVC-RS");
        // One choice has three spellings: the caption "SVC-RS", the server's "SVCRS" without the
        // hyphen, and emission code 7.
        EXPECT_EQ(servicos.servidor->Modo(), "SVCRS");
        EXPECT_EQ(tela.formaEmissaoAtual().codigo, 7);
        EXPECT_TRUE(tela.RichProgresso.Text().contains("Modo de emissão alterado para SVCRS"));
        user.Screenshot(tela);
        user.Close(tela);
    });
    // The screen opens inside this call. The note comes back still in typing, since a change of
    // mode does not touch its state.
    const TNFe nota = console.gerenciarNFe(7001);
    EXPECT_EQ(nota.id_nota, 7001);
    EXPECT_EQ(nota.situacao, "D");
    EXPECT_EQ(nota.descricao_situacao, "Digitação");
}

// Without the delimiter the parameters cannot be configured, and the certificate's date cannot be
// had either. Two messages result, in this order, and then the screen opens all the same.
TEST_F(ConsoleServidor, AMissingServerParameterIsShownAndTheConsoleOpensAnyway)
{
    Sql("UPDATE TALVO_NFE.PARAMETROS SET EDOC_DELIMITADOR = NULL WHERE CODIGO_EMPRESA = 2");
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.Expect("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\nAtenção! "
                "Delimitador não configurado!");
    user.Expect("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Vevedad eZez!");
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) { user.Close(tela); });
    EXPECT_EQ(console.gerenciarNFe(7001).id_nota, 7001);
}

TEST_F(ConsoleServidor, OpensInTheServersModeAndWarnsOfTheCertificatesExpiryWithinTheDaysOfNotice)
{
    // Dates are counted from today, so that "49 days left" holds on whatever day the test runs.
    // The hour can be chosen because the table below checks that it does not matter.
    const auto validade = [](int dias, const QString& hora = "10:00:00") {
        return QDate::currentDate().addDays(dias).toString("dd/MM/yyyy") + " " + hora;
    };
    // 49 days is the longest validity here that still warns; the table below shows that 50 gives
    // no warning.
    servicos.servidor->DefineVencimentoCertificado(validade(49));
    // A separate client puts the server in FS before the console exists. The console can then show
    // "FS-DA" only by asking the server for its mode, not by starting from a default.
    TServidorEdoc cliente;
    cliente.Configurar(CriaQuery(U_eDoc_sql::Q_Parametros, {{"CODIGO_EMPRESA", 2}}), {});
    cliente.Get("/DivavadUDUDar/nfe/modo?Modo=fs");
    const QString cnpj =
        SelectValue("SELECT TALVO.SO_NUMERO(CGC) FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2").AsString();

    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        EXPECT_EQ(tela.comboModo.Text(), "FS-DA");
        EXPECT_TRUE(tela.GroupBoxMotivoContingencia.Visible());
        EXPECT_FALSE(tela.pnlStatusComunicacaoManager.Visible());

        EXPECT_TRUE(tela.pnlVerificaCertificado.Visible());
        EXPECT_EQ(tela.lblInfoDataCertificado.Caption(), validade(49));
        EXPECT_EQ(tela.lblInfoCertificado.Caption(), "Faltam 49 Dia(s) para vencer o Certificado Digital!");
        EXPECT_EQ(tela.lblInfoDataCertificado.FontColor(), Color::Red);
        user.Screenshot(tela, "TF_eDoc_certificado");

        // Days are counted by the calendar: 00:00:01 and 23:59:59 of today both mean "today",
        // though one has usually passed and the other not. Yesterday is expired, 50 days is silent
        // and an empty reply is a missing date.
        const struct {
            QString resposta, aviso;
        } casos[] = {
            {validade(50), ""},
            {validade(0, "00:00:01"), "O Certificado Digital Vence Hoje!"},
            {validade(0, "23:59:59"), "O Certificado Digital Vence Hoje!"},
            {validade(-1), "O Certificado Digital expirou!"},
            {"", "Data de Validade do Certificado não encontrada!"},
        };
        // Each round makes a new request to the server, which the count at the end relies on.
        for (const auto& caso : casos) {
            servicos.servidor->DefineVencimentoCertificado(caso.resposta);
            tela.VerificaVencimentoCertificado("nfe");
            EXPECT_EQ(tela.lblInfoCertificado.Caption(), caso.aviso) << caso.resposta.toStdString();
        }
        // The red set for the 49 days does not outlast the warning.
        EXPECT_EQ(tela.lblInfoDataCertificado.FontColor(), Color::Default);

        // A validity in another format cannot be counted.
        servicos.servidor->DefineVencimentoCertificado("2030-01-01T00:00:00");
        user.Expect("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Vevedad eZez!\n");
        // Asked for "mdfe" so that the last request goes out on another path than the others.
        tela.VerificaVencimentoCertificado("mdfe");
        user.Close(tela);
    });
    console.gerenciarNFe(7001);

    QStringList pedidos;
    // Status and mode requests reach the same server, so only the queries about the expiry are
    // collected.
    for (const PeerRequest& pedido : servicos.servidor->Requisicoes())
        if (pedido.query.contains("GETVENCIMENTOCERTIFICADO"))
            pedidos << pedido.path + '?' + pedido.query;
    // One request from the opening, five from the table and one for "mdfe" make seven. The size is
    // asserted because positions 0 and 6 are read next.
    ASSERT_EQ(pedidos.size(), 7);
    EXPECT_EQ(pedidos[0], "/DivavadUDUDar/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=JATOBA&CNPJ=" + cnpj);
    EXPECT_EQ(pedidos[6], "/DivavadUDUDar/mdfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=JATOBA&CNPJ=" + cnpj);
}

// One panel serves for both kinds of failure. While it is shown, the progress and document groups
// are hidden and sending is disabled; a reply without the failure brings them back.
TEST_F(ConsoleServidor, AnExpiredCertificateOrAnUnreachableServerTakesThePlaceOfTheProgress)
{
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        // Set after the screen has opened, so the opening succeeds and the click is the first to
        // meet the failure.
        servicos.servidor->DefineFalha(ServidorEdocLocal::Falha::CertificadoVencido);
        user.Click(tela.btnAtualiza);
        EXPECT_TRUE(tela.pnlStatusComunicacaoManager.Visible());
        EXPECT_EQ(tela.MemoMensagemFalhaComunicacao.Text(), "\r\n\r\nAtenção! CERTIFICADO VENCIDO EM 01/01/2020");
        EXPECT_EQ(tela.MemoMensagemFalhaComunicacao.Alignment(), Align::Center);
        EXPECT_EQ(tela.MemoMensagemFalhaComunicacao.FontSize(), 12);
        EXPECT_FALSE(tela.GroupBoxProgresso.Visible());
        EXPECT_FALSE(tela.GroupBoxEdoc.Visible());
        EXPECT_FALSE(tela.btnEnvia.Enabled());
        // Not the whole toolbar is locked: this button stays in use while sending is not.
        EXPECT_TRUE(tela.btnComprovante.Enabled());
        user.Screenshot(tela, "TF_eDoc_falha");

        // The words in any case; the panel shows them as they were written.
        EXPECT_TRUE(tela.verificaCertificadoVencido(
            "Rejeicao: certificado vencido em 05/05/2025 10:00:00 pela autoridade certificadora"));
        // What follows the date and time is cut off. From the sentence, 43 characters remain: 23
        // for the words with their spaces, 10 for the date, a space, 8 for the time and a last
        // space.
        EXPECT_EQ(tela.MemoMensagemFalhaComunicacao.Text(),
                  "\r\n\r\nAtenção! certificado vencido em 05/05/2025 10:00:00 ");
        // An ordinary reply does more than return false: the same call hides the panel and
        // restores what it had covered.
        EXPECT_FALSE(tela.verificaCertificadoVencido("OK|Modo de emissão alterado"));
        EXPECT_FALSE(tela.pnlStatusComunicacaoManager.Visible());
        EXPECT_TRUE(tela.GroupBoxProgresso.Visible());
        EXPECT_TRUE(tela.btnEnvia.Enabled());

        // A long text is shown as it is, small.
        tela.exibirMensagemFalhaComunicacao(true, QString(100, 'x'));
        EXPECT_EQ(tela.MemoMensagemFalhaComunicacao.Text(), QString(100, 'x'));
        // The short certificate notice was centred at size 12; these 100 characters go to the left
        // at size 8.
        EXPECT_EQ(tela.MemoMensagemFalhaComunicacao.Alignment(), Align::Left);
        EXPECT_EQ(tela.MemoMensagemFalhaComunicacao.FontSize(), 8);
        user.Close(tela);
    });
    console.gerenciarNFe(7001);
}

TEST_F(ConsoleServidor, AServerThatCannotBeReachedLeavesTheConsoleWithoutControl)
{
    // The port is changed before the console is created, so its first attempt to reach the server
    // already fails.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET EDOC_PORTA = 1 WHERE CODIGO_EMPRESA = 2");
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.Expect("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Vevedad eZez!\n");
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        // FSemControle is apart from the panel: hiding the panel below enables the buttons, but
        // this flag still makes the three commands refuse.
        EXPECT_TRUE(tela.FSemControle);
        EXPECT_TRUE(tela.MemoMensagemFalhaComunicacao.Text().startsWith(
            "Atenção! Falha de comunicação com o Vevedad eZez! Verifique se ele está ativo. ["));
        EXPECT_FALSE(tela.btnResolve.Enabled());

        // A later answer unlocks the toolbar; still nothing is sent or resolved.
        tela.exibirMensagemFalhaComunicacao(false, {});
        user.Expect("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.");
        user.Click(tela.btnEnvia);
        user.Expect("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle.");
        user.Click(tela.btnResolve);
        user.Expect("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle.");
        user.Click(tela.btnCancela);
        // Read from the database, because the refusal on the screen alone would not prove that the
        // note had stayed in typing.
        EXPECT_EQ(SelectValue("SELECT SITUACAO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7001").AsString(),
                  "D");
        user.Close(tela);
    });
    console.gerenciarNFe(7001);
}

// The same hidden note is tried twice, first under the ordinary country, where it is not found,
// and then under country 5860, where it opens.
TEST_F(ConsoleServidor, ANoteThatTheNFeViewHidesIsManagedOnlyInTheCountryThatAsksForEveryNote)
{
    // The view hides every note.
    Sql("CREATE OR REPLACE VIEW TALVO_NFE.VW_NFE2 AS SELECT ID_NOTA_FISCAL, CODIGO_EMPRESA, 'N' VISIVEL "
        "FROM TALVO_NFE.NOTA_FISCAL");
    user.Expect("Nenhum documento eletrônico (Próprio) a ser gerenciado");
    // A record with id 0 is how the caller learns that no note was managed.
    EXPECT_EQ(criarGerenciadorEdoc(0, 2).gerenciarNFe(7001).id_nota, 0);
    // Settles the first half before the handler below starts to answer whatever dialog appears,
    // which could otherwise hide a message that was not expected.
    user.Verify();

    // There every line of the log is also shown, and the service's status is never asked.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CODIGO_PAIS_EMPRESA = 5860");
    user.OnOtherDialog = [](const DialogRequest&) { return DialogReply{Answer::Ok}; };
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        EXPECT_EQ(tela.Q_NFe["ID_NOTA_FISCAL"].AsInteger(), 7001);
        user.Close(tela);
    });
    EXPECT_EQ(criarGerenciadorEdoc(0, 2).gerenciarNFe(7001).id_nota, 7001);
}

// Whichever tab changes the mode, the log shows what the server answered after its first delimiter, all of it.
TEST_F(ConsoleServidor, TheModeReplyIsLoggedWholeAfterItsFirstDelimiterOnEveryTab)
{
    // A second server that gives one fixed reply to the GET requests under this path. The reply
    // holds two delimiters and ends in a space and a line break, so both cutting at the wrong
    // delimiter and failing to trim would show.
    HttpPeer outro;
    outro.On(
        "GET", "/DivavadUDUDar/",
        PeerReply{QString("OK|Modo alterado|serviço em contingência \r\n").toUtf8(), 200, "text/plain; charset=utf-8"});
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        // The screen has already opened against the fixture's server; only now is the port changed
        // to the second one. The port is what follows the last colon of its address, and it takes
        // effect when the parameters are configured again.
        Sql("UPDATE TALVO_NFE.PARAMETROS SET EDOC_PORTA = :PORTA WHERE CODIGO_EMPRESA = 2",
            {{"PORTA", outro.Url().section(':', -1).toInt()}});
        tela.configurarParametrosEdoc();
        // No status is asked after the change.
        tela.btnAtualiza.SetEnabled(false);
        // The reply is the log's third line after each of the three changes. value(2) gives an
        // empty text when the log is shorter, so the comparison fails without reading out of
        // range.
        const auto resposta = [&] { return tela.RichProgresso.Lines().value(2); };

        user.Expect("Deseja realmente mudar o Modo de Transmissão?", Answer::Yes);
        user.Expect("Modo de Emissão alterado com sucesso para Contingência SVC-RS");
        user.Pick(tela.comboModo, "SVC-RS");
        EXPECT_EQ(resposta(), "Modo alterado|serviço em contingência");

        user.Expect("Modo de Emissão alterado com sucesso para SVC-RS");
        // Called directly, as is the MDF-e change below, and neither asks for confirmation: the
        // question belongs to the choice in the NF-e combo.
        CTeServidor(tela).alterarModoCTe("SVC-RS");
        EXPECT_EQ(resposta(), "Modo alterado|serviço em contingência");

        user.Expect("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.");
        OperacoesMDFe(tela).alterarModoMDFe("CONTINGENCIA");
        EXPECT_EQ(resposta(), "Modo alterado|serviço em contingência");
        user.Close(tela);
    });
    console.gerenciarNFe(7001);
}
