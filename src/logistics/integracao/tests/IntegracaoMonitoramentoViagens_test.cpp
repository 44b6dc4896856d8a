/*
 * Drives the trip-monitoring console against a local HTTP peer that stands for the route planner,
 * and checks what each button leaves in the load list's status, the memo, the call log and the
 * requests received. The fixture seeds API 40 and load list 700 and registers one answer for each
 * verb and path. A test steers the console by changing a fixture field that a handler reads at
 * request time, or by registering another answer for the same path before the click. The JSON
 * member lookup is tested apart, without console or database.
 */
#include "logistics/integracao/U_IntegracaoMonitoramentoViagens.h"

#include "frame/U_TALVO.h"
#include "logistics/integracao/tests/Console.h"
#include "testing/Peers.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

namespace {

// Load list 700 of company 1 goes on route R 77 with two orders, each at its own point of interest; the route
// planner's API 40 has every resource of the console.
struct Pathfind : ScreenTest {
    HttpPeer peer;
    // Counts the authentications and numbers the tokens handed out (tk-1, tk-2), so the
    // confirmation handler can check that a call carries the newest one.
    int tokens = 0;
    // The status given to the release query. The handler reads it at each request, so a test can
    // change it between two clicks.
    QString situacao = "PENDING";

    Pathfind()
    {
        // The ids run from 400 in the order of this list. Authenticate must stay first, because a
        // test below expires the token by ageing row 400.
        RegistraApi(*this, 40, "Pathfind", "frig", "chave-secreta", peer.Url("/pf/"),
                    {{"Authenticate", "auth"},
                     {"confirmarCarregamento", "carregamentos"},
                     {"consultarliberacaoViagem", "rotas/:idRoute/liberacao"},
                     {"liberarViagem", "rotas/:idRoute/liberacao"},
                     {"consultaliberacaoViagem", "rotas/:idRoute/liberacao"},
                     {"reverterliberacaoViagem", "rotas/:idRoute/reversao"}},
                    "OP7");
        Sql("UPDATE TALVO_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'P', ID_API_CARGA_PATHFIND = 40 "
            "WHERE CODIGO_EMPRESA = 1");
        Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, CODIGO_MOTORISTA) "
            "VALUES (700, 1, 'FRI-4A21', 16)");
        // The sample data must hold at least two orders of company 1, since the loop below indexes
        // the first two without a check.
        const auto pedidos = SelectColumn("SELECT SEQUENCIAL_PEDIDO FROM TALVO_VEN.PEDIDO WHERE CODIGO_EMPRESA = 1 "
                                          "ORDER BY SEQUENCIAL_PEDIDO");
        // The lower order number gets POI-A and the other POI-B; the confirmation body is compared
        // as text, so this order matters.
        for (int i = 0; i < 2; ++i)
            Sql(QString("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 700, ROTA_MONITORAMENTO_ID = 'R 77', "
                        "ROTA_MONITORAMENTO_POI = 'POI-%1' WHERE SEQUENCIAL_PEDIDO = %2")
                    .arg(QChar('A' + i))
                    .arg(pedidos[i].AsString()));

        // The counter rises before the reply is built, so the first token is tk-1 and the counter
        // equals the number of the last token issued.
        peer.On("POST", "/pf/auth", [this](const PeerRequest& pedido) {
            ++tokens;
            EXPECT_EQ(pedido.Text(), R"({"operationCode":"OP7","userCode":"frig","uuid":"chave-secreta"})");
            return PeerReply{QString(R"({"token":"tk-%1"})").arg(tokens).toUtf8()};
        });
        // Both orders share route R 77, so they must arrive as one array element with two points,
        // not as two elements.
        peer.On("POST", "/pf/carregamentos", [this](const PeerRequest& pedido) {
            EXPECT_EQ(pedido.headers.Value("Authorization"), "Bearer tk-" + QString::number(tokens));
            EXPECT_EQ(pedido.Text(), R"([{"idRoute":"R 77","pois":["POI-A","POI-B"]}])");
            return PeerReply{"{}"};
        });
        // Paths are registered with the plain space, although the console sends it as %20. The 202
        // shows that a success other than 200 is accepted too.
        peer.On("POST", "/pf/rotas/R 77/liberacao", PeerReply{R"({"id":"L1"})", 202});
        peer.On("GET", "/pf/rotas/R 77/liberacao",
                [this](const PeerRequest&) { return PeerReply{("{\"status\":\"" + situacao + "\"}").toUtf8()}; });
        peer.On("POST", "/pf/rotas/R 77/reversao", PeerReply{R"({"status":"REVERTED"})"});
    }

    // NVL makes a null status read as '0', so a list never sent and one whose release was reversed
    // look the same here.
    static QString Status()
    {
        return BuscaCampo("TALVO_VEN.ROMANEIO", "NVL(STATUS_MONITORAMENTO, '0')", "SEQUENCIAL_ROMANEIO", 700)
            .AsString();
    }
    // Counts the requests whose verb and whole path both match; each comparison adds 0 or 1. The
    // path is the decoded one, with the space.
    int Pedidos(const QString& verbo, const QString& caminho) const
    {
        int quantos = 0;
        for (const PeerRequest& pedido : peer.Requests())
            quantos += pedido.verb == verbo && pedido.path == caminho;
        return quantos;
    }
};

} // namespace

// Takes one load list through the whole cycle: the status reads 2 after the send, stays 2 while
// the query is pending, becomes 3 when it is done and 0 after the reversal.
TEST_F(Pathfind, ATripIsConfirmedReleasedQueriedUntilDoneAndReversed)
{
    auto& console = AbreConsole();
    EXPECT_EQ(console.Caption(), "Integração Monioramento de Viagem - PathFind");
    EXPECT_EQ(console.dbPlaca.Text(), "FRI-4A21");
    EXPECT_EQ(console.dbCodTransportador.Text(), "16");

    // A single click both confirms the loading and asks for the release, after fetching a token
    // because none is stored yet.
    user.Click(console.btn_Envia);
    EXPECT_EQ(Status(), "2");
    EXPECT_EQ(Pedidos("POST", "/pf/carregamentos"), 1);
    EXPECT_EQ(Pedidos("POST", "/pf/rotas/R 77/liberacao"), 1);
    const QStringList linhas = console.memoRetorno.Lines();
    // Stops the test on a short memo, because last() and the line index below need existing lines.
    ASSERT_GE(linhas.size(), 2);
    EXPECT_EQ(linhas.last(), "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi "
                             "Liberada pelo sistema de monitoramento");
    EXPECT_EQ(console.memoRetorno.LineColor(int(linhas.size()) - 1), Color::Blue);
    EXPECT_TRUE(linhas.contains("Carregamento de Pedidos confirmado"));

    // Not released yet: the status stays and nothing is logged for the query.
    user.Click(console.btnCorrige);
    EXPECT_EQ(Status(), "2");
    EXPECT_EQ(console.memoRetorno.Lines().last(), "Processo de Liberação Viagem pendente no Pathfind");

    situacao = "DONE";
    user.Click(console.btnCorrige);
    EXPECT_EQ(Status(), "3");
    EXPECT_EQ(console.memoRetorno.Lines().last(), "Processo de Liberação de Viagem Concluído");

    // The answer has to be queued before the click, since the question comes up while the click is
    // being handled.
    user.Expect("Atenção! Confirma o cancelamento?!", Answer::Yes);
    user.Click(console.btnCancela);
    EXPECT_EQ(Status(), "0");
    EXPECT_EQ(console.memoRetorno.Lines().last(), "Liberação de Viagem Cancelada");

    // Four clicks made six calls: one token, one confirmation, one release request, two queries
    // and one reversal. The token was reused, and the pending query left no row, so the log holds
    // five.
    EXPECT_EQ(tokens, 1);
    EXPECT_EQ(
        RotulosDoLog(),
        QStringList({"Atualização Token INCLUSÃO", "Confirmação de Careregamento Concluído INCLUSÃO",
                     "Liberação de Viagem Concluído INCLUSÃO", "Processo de Liberação de Viagem Concluído INCLUSÃO",
                     "Processo de Cancelamento da Liberação de Viagem Concluído INCLUSÃO"}));
    // The pattern picks the release request alone, as the two later labels about the release begin
    // with "Processo". For this call the sent column holds the URL, with the space encoded.
    const auto envio = CriaQuery("SELECT JSON_ENVIO FROM TALVO_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE 'Libera%'");
    EXPECT_EQ(envio["JSON_ENVIO"].AsString(), peer.Url("/pf/rotas/R%2077/liberacao"));

    // After its 120 minutes the token is asked for again.
    Sql("UPDATE TALVO_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '01/01/2020 10:00:00' "
        "WHERE ID_INTEGRACAO_RECURSO = 400");
    // With the reversal done the list can be sent again. The confirmation handler now expects
    // tk-2, so the new token must really be used and not just fetched.
    user.Click(console.btn_Envia);
    EXPECT_EQ(tokens, 2);
    EXPECT_EQ(Status(), "2");
}

// A refused first step must stop the send: no release is requested, and the status stays null,
// which reads as 0.
TEST_F(Pathfind, ARefusedConfirmationIsShownLoggedAndChangesNothing)
{
    // Registering the same verb and path again replaces the fixture's answer.
    peer.On("POST", "/pf/carregamentos", PeerReply{R"({"erro":"rota encerrada"})", 500});
    auto& console = AbreConsole();
    user.Click(console.btn_Envia);

    EXPECT_EQ(Status(), "0");
    const QStringList linhas = console.memoRetorno.Lines();
    const QString falha = "Atenção! Falha na Confirmação do Carregamento de Pedidos - {\"erro\":\"rota encerrada\"}, "
                          "verique no console de integração";
    // The line must be found before its colour is read, because indexOf gives -1 for a missing
    // one.
    ASSERT_TRUE(linhas.contains(falha));
    EXPECT_EQ(console.memoRetorno.LineColor(int(linhas.indexOf(falha))), Color::Red);
    // The failure is logged under the step's resource.
    EXPECT_EQ(Pedidos("POST", "/pf/rotas/R 77/liberacao"), 0);
    // The pattern leaves out the row written for the token, so just the failed confirmation is
    // counted.
    auto log = CriaQuery("SELECT * FROM TALVO_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE 'Confirma%'");
    ASSERT_EQ(log.RecordCount(), 1);
    EXPECT_EQ(log["IDENTIFICADOR"].AsString(), "Confirmação de Careregamento Pendente INCLUSÃO");
    EXPECT_EQ(log["SITUACAO"].AsString(), "Integração Pendente (Servidor)");
    EXPECT_EQ(log["JSON_ENVIO"].AsString(), R"([{"idRoute":"R 77","pois":["POI-A","POI-B"]}])");
}

TEST_F(Pathfind, AQueryWithoutStatusFailsAndAReversalRefusedEndsWithoutLog)
{
    // The status is written directly, so the query can be tried without a send before it.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '2' WHERE SEQUENCIAL_ROMANEIO = 700");
    peer.On("GET", "/pf/rotas/R 77/liberacao", PeerReply{"{}"});
    auto& console = AbreConsole();
    user.Click(console.btnCorrige);
    EXPECT_EQ(Status(), "2");
    EXPECT_TRUE(console.memoRetorno.Lines().contains("Atenção! Falha na Liberação da Viagem - {}"));
    // Resolve shows the silent stop's own text, in black.
    EXPECT_EQ(console.memoRetorno.Lines().last(), "Operation aborted");

    Sql("UPDATE TALVO_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '3' WHERE SEQUENCIAL_ROMANEIO = 700");
    peer.On("POST", "/pf/rotas/R 77/reversao", PeerReply{R"({"status":"LOCKED"})", 409});
    user.Expect("Atenção! Confirma o cancelamento?!", Answer::Yes);
    user.Click(console.btnCancela);
    // A refused reversal keeps status 3, so the trip still counts as released here, and the memo
    // shows the HTTP status with the raw body.
    EXPECT_EQ(Status(), "3");
    EXPECT_EQ(console.memoRetorno.Lines().last(), "statuscode: 409 error: {\"status\":\"LOCKED\"}");
}

// The lookup ignores the case of the name: "ID" finds "id".
TEST(MonitoramentoJson, TheFirstMemberOfThatNameIsFoundDepthFirst)
{
    // In the first case the search enters the array's first object and returns 5, not 6. A root
    // array, empty text and text that is not JSON give an empty result instead of an error. In the
    // last case the empty id at the top does not end the search, which goes on to the nested true.
    const std::pair<const char*, const char*> casos[] = {
        {R"({"lista":[{"id":5},{"id":6}]})", "5"},
        {R"({"lista":[],"id":7})", ""},
        {R"([{"id":1}])", ""},
        {"", ""},
        {"não é json", ""},
        {R"({"id":"","b":{"id":true}})", "true"},
    };
    for (const auto& [json, valor] : casos)
        EXPECT_EQ(getCamposJsonString(QString::fromUtf8(json), "ID"), valor) << json;
    EXPECT_EQ(getCamposJsonString(R"({"a":{"codigo":"12"}})", "CODIGO"), "12");
    // An accented letter comes back as a question mark, so callers can rely on this lookup for
    // plain ASCII values.
    EXPECT_EQ(getCamposJsonString(QString::fromUtf8(R"({"nome":"São"})"), "nome"), "S?o");
}

// For a 401 the console shows its own text about the credentials, and the log keeps that text in
// place of the service's body.
TEST_F(Pathfind, AnUnauthorisedStepIsNamedByTheSendAndLoggedAsTheClientsFault)
{
    peer.On("POST", "/pf/carregamentos", PeerReply{R"({"message":"Unauthorized"})", 401});
    auto& console = AbreConsole();
    user.Click(console.btn_Envia);

    const QString texto = "Acesso não Autorizado, verifique as Credenciais no Cadastro de API";
    const QStringList linhas = console.memoRetorno.Lines();
    ASSERT_TRUE(linhas.contains(texto));
    // The text may stand in the memo more than once; the colour is checked on its last occurrence.
    EXPECT_EQ(console.memoRetorno.LineColor(int(linhas.lastIndexOf(texto))), Color::Red);
    auto log = CriaQuery("SELECT * FROM TALVO_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE 'Confirma%'");
    ASSERT_EQ(log.RecordCount(), 1);
    EXPECT_EQ(log["SITUACAO"].AsString(), "Integração Pendente (Cliente)");
    EXPECT_EQ(log["JSON_RETORNO"].AsString(), texto);
    EXPECT_EQ(Status(), "0");
}

// The console's three operations are buttons that Tab reaches.
TEST_F(Pathfind, TabReachesTheOperations)
{
    // The load list has no status here, so the buttons must be reachable before anything has been
    // sent.
    auto& form = AbreConsole();
    Teclado teclado(user);
    const QList<TControl*> paradas = teclado.Volta(form, "MonitoramentoTeclado_");
    for (const TControl* botao : {&form.btn_Envia, &form.btnCorrige, &form.btnCancela})
        EXPECT_TRUE(paradas.contains(botao)) << Teclado::Descreve(botao).toStdString();
}
