/*
 * Checks how the monitoring console authenticates, decides whether an operation may start and logs
 * its calls, by giving it SQL rows and a scripted HTTP peer. The usual path is to write the setup
 * rows, choose an API through Layout, script the peer's reply and then call the console. Results
 * are read back from return values, the console's public fields, the shown lines gathered in
 * linhas, the requests the peer received and the log table. The console and linhas last for a
 * whole test, so state from one call is still there for the next unless the test clears it.
 */
#include "logistics/integracao/MonitoramentoViagens.h"

#include "frame/U_TALVO.h"
#include "testing/Peers.h"
#include "testing/Screen.h"

namespace {

// Company 1 hands load list 700 to Pathfind (API 40) or to Ravex (API 41); each API has its token resource.
struct Monitoramento : ScreenTest {
    HttpPeer peer;
    TMonitoramentoViagens console;
    std::vector<std::pair<QString, Color>> linhas;

    Monitoramento()
    {
        // The blanks around OP7 are deliberate: the Pathfind request is expected to carry it
        // trimmed. Ravex has NULL there, and its request has no such member.
        Sql("INSERT INTO TALVO_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, ZUZAREZ, USUARIO, SENHA, URL) "
            "SELECT 40, 'Pathfind', ' OP7 ', 'frig', 'chave-secreta', '" +
            peer.Url("/pf/") +
            "' FROM DUAL UNION ALL "
            "SELECT 41, 'Ravex', NULL, 'frig', 'senha-ravex', '" +
            peer.Url("/rx/") + "' FROM DUAL");
        // STORED_PROCEDURE holds the last part of the address. It is joined to the API's URL, so
        // resource 400 is called at /pf/ plus auth, which is the /pf/auth that the peer is
        // scripted for.
        Sql("INSERT INTO TALVO_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, "
            "STORED_PROCEDURE) SELECT 400, 40, 'Authenticate', 'auth' FROM DUAL UNION ALL "
            "SELECT 410, 41, 'Authenticate', 'token' FROM DUAL");
        Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (700, 1)");
        console.vCodigoEmpresa = 1;
        console.vSequencialRomaneio = 700;
        // Every shown line is kept with its colour in the order of display, so linhas.back() is
        // the latest message and linhas.empty() means that nothing was shown.
        console.exibirLog = [this](const QString& texto, Color cor) { linhas.emplace_back(texto, cor); };
    }

    // Both API ids are written each time, so the letter alone makes the difference: P works with
    // API 40 and X with 41.
    void Layout(const QString& letra)
    {
        Sql("UPDATE TALVO_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = '" + letra +
            "', ID_API_CARGA_PATHFIND = 40, ID_API_RAVEX = 41 WHERE CODIGO_EMPRESA = 1");
        // The reload has to follow the UPDATE, since it is what brings the new row into the
        // console.
        console.CarregaParametros();
    }

    // Backdates the moment from which a resource's token is counted. TDateTime counts in days,
    // hence the division by the 1440 minutes of a day: 119 minutes become about 0.0826 days. The
    // column holds text, and nn stands for minutes in this format because mm is the month.
    void Ponteiro(int recurso, double minutosAtras)
    {
        Sql("UPDATE TALVO_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '" +
            FormatDateTime("dd/mm/yyyy hh:nn:ss", TDateTime(Now().Days() - minutosAtras / 1440)) +
            "' WHERE ID_INTEGRACAO_RECURSO = " + QString::number(recurso));
    }

    // Ordering by id puts the newest row last, which the tests rely on when they call Last().
    static TOpenQuery Logs() { return CriaQuery("SELECT * FROM TALVO_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG"); }
    static QString Token(int api)
    {
        return BuscaCampo("TALVO_MAT.INTEGRACAO_API", "TOKEN", "ID_INTEGRACAO_API", api).AsString();
    }
};

} // namespace

TEST(MonitoramentoRegras, SituationsOfTheCallLogAndTheStatusCheck)
{
    // The pairs sit on the edges of the ranges: 299 and 300 are neighbours with different results,
    // as are 414 and 415. A code outside the known ranges gets the unknown text, even 415, which
    // HTTP counts among the client errors.
    const std::pair<int, const char*> situacoes[] = {{200, "Integração Concluida"},
                                                     {299, "Integração Concluida"},
                                                     {300, "Integração Pendente (Cliente)"},
                                                     {414, "Integração Pendente (Cliente)"},
                                                     {415, "ERRO DESCONHECIDO"},
                                                     {500, "Integração Pendente (Servidor)"},
                                                     {511, "Integração Pendente (Servidor)"},
                                                     {999, "Integração Pendente (Falha)"},
                                                     {10061, "ERRO DESCONHECIDO"}};
    for (const auto& [status, situacao] : situacoes)
        EXPECT_EQ(SituacaoChamada(status), situacao) << status;

    // 400 and 404 share a text, while 401 and 403 have their own. 402 and 499 show that the other
    // client errors fall back to the general text.
    const std::pair<int, const char*> falhas[] = {
        {400, "Falha de Comunicação, verifique a URL no Cadastro de API"},
        {404, "Falha de Comunicação, verifique a URL no Cadastro de API"},
        {401, "Acesso não Autorizado, verifique as Credenciais no Cadastro de API"},
        {403, "Falha de Comunicação, verifique as regras de Acesso a Internet"},
        {402, "Falha de Comunicação"},
        {499, "Falha de Comunicação"}};
    for (const auto& [status, texto] : falhas)
        EXPECT_ERROR(validarStatusHTTP(status), texto);
    // A normal return does not mean success: 500 passes here without an exception, so a caller
    // still has to look at the status itself.
    for (const int status : {200, 201, 302, 500})
        EXPECT_NO_THROW(validarStatusHTTP(status)) << status;
}

TEST_F(Monitoramento, ThePathfindTokenIsAskedForOnceAndKeptOutOfTheLog)
{
    Layout("P");
    peer.On("POST", "/pf/auth", PeerReply{R"({"token":"tk-123","expira":120})"});

    ASSERT_TRUE(console.Autenticacao(40, "Authenticate"));
    EXPECT_EQ(console.accessToken, "tk-123");
    EXPECT_EQ(Token(40), "tk-123");
    ASSERT_EQ(peer.Requests().size(), 1u);
    const auto pedido = peer.Requests().front();
    // The body is compared as text, so the order of the members counts as well as their values.
    EXPECT_EQ(pedido.Text(), R"({"operationCode":"OP7","userCode":"frig","uuid":"chave-secreta"})");
    EXPECT_EQ(pedido.headers.Value("Content-Type"), "application/json");

    auto logs = Logs();
    ASSERT_EQ(logs.RecordCount(), 1);
    // The operation's name is appended to the identifier, here INCLUSÃO. The key is the number of
    // the load list set in the fixture.
    EXPECT_EQ(logs["IDENTIFICADOR"].AsString(), "Atualização Token INCLUSÃO");
    EXPECT_EQ(logs["CHAVE"].AsString(), "700");
    EXPECT_EQ(logs["SITUACAO"].AsString(), "Integração Concluida");
    // The password and the token are blanked but their members stay, so the log still shows the
    // shape of both messages. The reply is stored in two columns, and both must be blanked.
    EXPECT_EQ(logs["JSON_ENVIO"].AsString(), R"({"operationCode":"OP7","userCode":"frig","uuid":""})");
    EXPECT_EQ(logs["JSON_RETORNO"].AsString(), R"({"token":"","expira":120})");
    EXPECT_EQ(logs["MENSAGEM_RETORNO"].AsString(), R"({"token":"","expira":120})");

    // Within its 120 minutes the stored token is used again; after them a new one is asked for.
    Ponteiro(400, 119);
    ASSERT_TRUE(console.Autenticacao(40, "Authenticate"));
    EXPECT_EQ(peer.Requests().size(), 1u);
    // Only the pointer moves, by two minutes past the last check; the stored token is untouched.
    // The age alone therefore causes the second request.
    Ponteiro(400, 121);
    peer.On("POST", "/pf/auth", PeerReply{R"({"token":"tk-456"})"});
    ASSERT_TRUE(console.Autenticacao(40, "Authenticate"));
    EXPECT_EQ(peer.Requests().size(), 2u);
    EXPECT_EQ(console.accessToken, "tk-456");
}

TEST_F(Monitoramento, RavexAsksWithThePasswordGrantAndAFailureLeavesTheTokenExpired)
{
    Layout("X");
    // A token is already stored but its pointer is 130 minutes old, past the 120 minute limit, so
    // the console has to ask for a new one.
    Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET TOKEN = 'velho' WHERE ID_INTEGRACAO_API = 41");
    Ponteiro(410, 130);
    const QString ponteiro =
        BuscaCampo("TALVO_MAT.INTEGRACAO_RECURSO", "PONTEIRO_INTEGRACAO", "ID_INTEGRACAO_RECURSO", 410).AsString();
    peer.On("POST", "/rx/token", PeerReply{R"({"error":"invalid_grant"})", 400});

    EXPECT_FALSE(console.Autenticacao(41, "Authenticate"));
    const auto pedido = peer.Requests().front();
    // Unlike Pathfind's JSON, this login is a form body, and the content type has to match it.
    EXPECT_EQ(pedido.Text(), "password=senha-ravex&username=frig&grant_type=password");
    EXPECT_EQ(pedido.headers.Value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(console.vErro);
    EXPECT_EQ(console.vRecurso, "Authenticate");
    EXPECT_EQ(console.vIdentificador, "Validação Token Pendente");
    EXPECT_EQ(console.vStatusCode, 400);
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas.back(), std::make_pair(QString(R"(Erro ao executar {"error":"invalid_grant"})"), CorLog::Falha));

    auto logs = Logs();
    ASSERT_EQ(logs.RecordCount(), 1);
    EXPECT_EQ(logs["IDENTIFICADOR"].AsString(), "Atualização Token Falha INCLUSÃO");
    // The reply's status was 400, which SituacaoChamada would turn into the client text. The log
    // shows the text that belongs to 999 instead, so a failed authentication is logged as a
    // failure whatever the server answered.
    EXPECT_EQ(logs["SITUACAO"].AsString(), "Integração Pendente (Falha)");
    EXPECT_EQ(logs["RESOLVE_INTEGRACAO"].AsInteger(), 1);
    // The form body contains the password, and an empty object is logged in its place.
    EXPECT_EQ(logs["JSON_ENVIO"].AsString(), "{}");
    EXPECT_EQ(logs["JSON_RETORNO"].AsString(), R"({"error":"invalid_grant"})");
    // The old token stays expired: the next authentication asks again instead of trusting it.
    EXPECT_EQ(Token(41), "velho");
    // Had the failure moved the pointer, the old token would count as fresh for another 120
    // minutes and be used again.
    EXPECT_EQ(
        BuscaCampo("TALVO_MAT.INTEGRACAO_RECURSO", "PONTEIRO_INTEGRACAO", "ID_INTEGRACAO_RECURSO", 410).AsString(),
        ponteiro);

    // The token member decides, not the status; the log keeps the reply without the token.
    peer.On("POST", "/rx/token", PeerReply{R"({"access_token":"novo","token_type":"bearer"})", 400});
    // Cleared by hand so that the error left by the failed attempt cannot affect the next one.
    console.vErro = false;
    EXPECT_TRUE(console.Autenticacao(41, "Authenticate"));
    EXPECT_EQ(peer.Requests().size(), 2u);
    EXPECT_EQ(Token(41), "novo");
    auto depois = Logs();
    depois.Last();
    EXPECT_EQ(depois["JSON_RETORNO"].AsString(), R"({"access_token":"","token_type":"bearer"})");
}

TEST_F(Monitoramento, AFailedOrSilentTokenServerEndsTheAuthentication)
{
    Layout("X");
    // This reply is not JSON at all. It must end in an ordinary failure, with the raw body shown
    // to the user, and not in a parse exception.
    peer.On("POST", "/rx/token", PeerReply{"<html>erro</html>", 503, "text/html"});
    EXPECT_FALSE(console.Autenticacao(41, "Authenticate"));
    EXPECT_EQ(console.vStatusCode, 503);
    EXPECT_EQ(linhas.back().first, "Erro ao executar <html>erro</html>");

    Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = '" + DeadAddress + "/' WHERE ID_INTEGRACAO_API = 41");
    console.vErro = false;
    EXPECT_FALSE(console.Autenticacao(41, "Authenticate"));
    // One row for each attempt: the call to DeadAddress is logged too.
    EXPECT_EQ(Logs().RecordCount(), 2);
}

TEST_F(Monitoramento, AResourceWithoutLoginOrRegistrationIsRefusedBeforeAnyCall)
{
    Layout("P");
    Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET SENHA = NULL WHERE ID_INTEGRACAO_API = 40");
    // Missing setup raises EAbort, whereas a failed exchange with the server returns false.
    // Callers have to be ready for both.
    EXPECT_THROW(console.Autenticacao(40, "Authenticate"), EAbort);
    EXPECT_EQ(linhas.back().first, "Atenção, recurso login não parametrizado no Console de Integração");
    EXPECT_EQ(console.vIdentificador, "Autenticação Pendente");

    // A company with no known layout has no API: both refusals are shown.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'Z' WHERE CODIGO_EMPRESA = 1");
    console.CarregaParametros();
    EXPECT_EQ(console.vIdApi, 0);
    EXPECT_EQ(console.sufixoCaption, "");
    linhas.clear();
    console.vErro = false;
    EXPECT_THROW(console.Autenticacao(console.vIdApi, "Authenticate"), EAbort);
    // The first of the three lines is not checked; the two refusals follow it in a fixed order.
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[1].first, "Atenção, recurso login não parametrizado no Console de Integração");
    EXPECT_EQ(linhas[2].first,
              "Atenção, recurso Authenticate não parametrizado na API 0, verifique no console de Integração.");
    EXPECT_TRUE(peer.Requests().empty());
    EXPECT_EQ(Logs().RecordCount(), 0);
}

TEST_F(Monitoramento, TheParametersAndTheLoadListsStatusDecideWhetherAnOperationStarts)
{
    // An empty status is written as NULL, and an empty falha means that the operation is expected
    // to start.
    struct Caso {
        QString layout, status, botao, falha;
    };
    // The same status reads differently in each layout: 3 is a released trip for P but a cancelled
    // one for T. The button matters too, as P with status 0 gives one message for Cancela and
    // another for Resolve.
    const Caso casos[] = {
        {"P", "0", "Cancela", "Atenção viagem não liberada!"},
        {"P", "0", "Resolve", "Atenção, viagem não enviada, utilize o botão Envia"},
        {"P", "3", "Envia", "Viagem Liberada"},
        {"P", "2", "Envia", "Viagem em Liberação, utilize a opção Resolve"},
        {"T", "1", "Envia", "Atenção Viagem Agendada, utilize a opção resolve!"},
        {"T", "3", "Cancela", "Atenção, Viagem Cancelada"},
        {"T", "3", "Resolve", "Atenção Viagem Cancelada"},
        {"T", "2", "Envia", "Atenção Viagem Enviada!"},
        {"T", "", "Cancela", ""},
        {"P", "", "Envia", ""},
    };
    // Layout does not write these columns, so the values for the T cases are set once here and
    // survive each round of the loop.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET ID_API_CARGA_TRAFEGUS = 50, CODIGO_PGR_PADRAO = 9 WHERE CODIGO_EMPRESA = 1");
    // One order is linked to the load list with both its route id and its POI. Without them the
    // last case, P with no status, would be refused because of the order and not accepted.
    Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 700, CODIGO_EMPRESA = 1, ROTA_MONITORAMENTO_ID = 'R1', "
        "ROTA_MONITORAMENTO_POI = 'P1' WHERE SEQUENCIAL_PEDIDO = (SELECT MIN(SEQUENCIAL_PEDIDO) FROM TALVO_VEN.PEDIDO)");
    for (const Caso& caso : casos) {
        Layout(caso.layout);
        Sql("UPDATE TALVO_VEN.ROMANEIO SET STATUS_MONITORAMENTO = " +
            (caso.status.isEmpty() ? QString("NULL") : "'" + caso.status + "'") + " WHERE SEQUENCIAL_ROMANEIO = 700");
        linhas.clear();
        console.actionButton = caso.botao;
        console.vErro = false;
        const bool aceita = console.ValidaParametrizacao(console.vIdApi, caso.layout);
        EXPECT_EQ(aceita, caso.falha.isEmpty()) << caso.layout << caso.status << caso.botao;
        if (!caso.falha.isEmpty()) {
            ASSERT_FALSE(linhas.empty());
            EXPECT_EQ(linhas.back(), std::make_pair(caso.falha, CorLog::Falha));
            EXPECT_EQ(console.vStatusCode, 999);
        }
    }

    // A Pathfind order without its route id is named; without any POI the load list is refused as well.
    Layout("P");
    // With a status left over, the refusal could come from the status and hide the check of the
    // orders.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET STATUS_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = 700");
    Sql("UPDATE TALVO_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = NULL WHERE SEQUENCIAL_ROMANEIO = 700");
    const QString pedido =
        SelectValue("SELECT SEQUENCIAL_PEDIDO FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 700").AsString();
    console.actionButton = "Envia";
    EXPECT_FALSE(console.ValidaParametrizacao(40, "P"));
    EXPECT_EQ(linhas.back().first, "Atenção, pedido " + pedido + " não possui id de monitoramento informado ");
    Sql("UPDATE TALVO_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = 'R1', ROTA_MONITORAMENTO_POI = NULL "
        "WHERE SEQUENCIAL_ROMANEIO = 700");
    EXPECT_FALSE(console.ValidaParametrizacao(40, "P"));
    EXPECT_EQ(linhas.back().first, "Atenção, pedido  não possui poi de monitoramento informado ");
    EXPECT_EQ(Logs().RecordCount(), 0);
}

TEST_F(Monitoramento, TheCallLogKeepsTheFirst2000CharactersAndLeavesTheRouteImportsPointer)
{
    Layout("X");
    Sql("INSERT INTO TALVO_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, "
        "STORED_PROCEDURE, PONTEIRO_INTEGRACAO) VALUES (411, 41, 'obterRotas', 'rotas', '01/01/2026 00:00:00')");
    // 2500 characters exceed the limit of 2000, so a missing cut would show in the sizes below.
    const QString longo = QString(2500, 'a');
    console.gravarLogIntegracao("obterRotas", TOperacaoIntegracao::Consulta, "", longo, "{}", "R9", 200, 41);
    // The resource name is not registered for API 41, so this call adds no row: the count below is
    // 1, not 2.
    console.gravarLogIntegracao("naoExiste", TOperacaoIntegracao::Consulta, "X", longo, "{}", "R9", 200, 41);
    auto logs = Logs();
    ASSERT_EQ(logs.RecordCount(), 1);
    // With an empty identifier only the operation's name remains, without a leading blank.
    EXPECT_EQ(logs["IDENTIFICADOR"].AsString(), "CONSULTA");
    EXPECT_EQ(logs["CHAVE"].AsString(), "R9");
    EXPECT_EQ(logs["JSON_RETORNO"].AsString().size(), 2000);
    EXPECT_EQ(logs["MENSAGEM_RETORNO"].AsString().size(), 2000);
    EXPECT_EQ(BuscaCampo("TALVO_MAT.INTEGRACAO_RECURSO", "PONTEIRO_INTEGRACAO", "ID_INTEGRACAO_RECURSO", 411),
              "01/01/2026 00:00:00");
}

TEST_F(Monitoramento, TheRouteImportsOrderChecksNameWhatIsWrong)
{
    // Needs at least two orders of company 1; sorting makes the choice of the first two
    // repeatable.
    const auto pedidos = SelectColumn("SELECT SEQUENCIAL_PEDIDO FROM TALVO_VEN.PEDIDO WHERE CODIGO_EMPRESA = 1 "
                                      "ORDER BY SEQUENCIAL_PEDIDO");
    const double livre = pedidos[0].AsFloat(), vinculado = pedidos[1].AsFloat();
    // The first order is free and active in the sense of these checks, while the second is both
    // linked and cancelled, so it can fail two of them.
    Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = " +
        pedidos[0].AsString());
    Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 700, SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = " +
        pedidos[1].AsString());

    // These functions return true when the order is at fault, so true means that it must be
    // refused.
    EXPECT_FALSE(pedidoForaDaEmpresa(console, 1, livre));
    EXPECT_TRUE(pedidoForaDaEmpresa(console, 2, livre));
    EXPECT_EQ(linhas.back(), std::make_pair(QString("Pedido não é da empresa corrente"), CorLog::Falha));
    EXPECT_FALSE(pedidoJaVinculado(console, 1, livre));
    EXPECT_TRUE(pedidoJaVinculado(console, 1, vinculado));
    EXPECT_EQ(linhas.back().first, "Pedido já está vinculado a um romaneio");
    EXPECT_FALSE(pedidoCancelado(console, 1, livre, 701));
    // The order is stored under load list 700, yet the message names 701: the text uses the number
    // passed in, the list the order was about to join.
    EXPECT_TRUE(pedidoCancelado(console, 1, vinculado, 701));
    EXPECT_EQ(linhas.back().first,
              "O Pedido " + pedidos[1].AsString() + " está cancelado e não será vinculado ao Romaneio 701");
}
