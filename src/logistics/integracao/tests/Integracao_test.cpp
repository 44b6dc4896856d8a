/*
 * Checks the client that posts JSON documents to a registered API: what it sends, what it returns
 * or raises, and what it writes to the log and to the resource's row. The fixture points API 1 of
 * the sample data at a local peer, and the tests run one or more sends and then read the tables.
 * Failures reach the caller in two ways, as an exception or as an answer that describes the error,
 * and the tests fix which case gives which. The last test covers the static helpers without a
 * database.
 */
#include "logistics/integracao/IntegracaoApi.h"

#include "testing/Peers.h"
#include "testing/Screen.h"

namespace {

struct Integracao : ScreenTest {
    HttpPeer peer;
    TConexao conexao;

    // The URL must end in a slash, as the resource's path "api/reclassificacao" has none in front.
    Integracao() { Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = '" + peer.Url() + "/' WHERE ID_INTEGRACAO_API = 1"); }

    // With retorno "N" the caller gets just the status member of the answer, with "S" the whole
    // text. The HTTP status is dropped, so the tests judge it by the log.
    QString Envia(const QString& retorno = "N", const QString& operacao = "I")
    {
        int status = 0;
        return conexao.RequestJson("brantovawebhooks", operacao, "api/reclassificacao", "123",
                                   Json::Object({{"documento", "Reclassificacao"}}), status, operacao, retorno);
    }

    // Runs a new query at each call and opens on the oldest row; a test that wants the newest must
    // move to it.
    static TOpenQuery Logs() { return CriaQuery("SELECT * FROM TALVO_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG"); }
    static Variant Recurso(const QString& coluna)
    {
        return BuscaCampo("TALVO_MAT.INTEGRACAO_RECURSO", coluna, "ID_INTEGRACAO_RECURSO", 1);
    }
};

} // namespace

TEST_F(Integracao, AnAcceptedPushIsLoggedAsDone)
{
    peer.On("POST", "/api/reclassificacao", PeerReply{R"({"status":"OK","message":"Recebido"})"});
    EXPECT_EQ(Envia("N"), "OK");
    EXPECT_EQ(Envia("S"), R"({"status":"OK","message":"Recebido"})");

    const auto pedido = peer.Requests().front();
    EXPECT_EQ(pedido.path, "/api/reclassificacao");
    EXPECT_EQ(pedido.Text(), R"({"documento":"Reclassificacao"})");
    // Basic authentication carries the user and password joined by a colon, in Base64.
    EXPECT_EQ(pedido.headers.Value("Authorization"), "Basic " + QByteArray("webhooks:webhooks").toBase64());
    EXPECT_EQ(pedido.headers.Value("Content-Type"), "application/json");

    auto logs = Logs();
    EXPECT_EQ(logs.RecordCount(), 2);
    EXPECT_EQ(logs["SITUACAO"].Value(), "Integração Concluida");
    EXPECT_EQ(logs["IDENTIFICADOR"].Value(), "INCLUSÃO");
    EXPECT_EQ(logs["CHAVE"].Value(), "123");
    EXPECT_EQ(logs["RESOLVE_INTEGRACAO"].Value(), 0);
    EXPECT_EQ(Recurso("ULTIMA_MENSAGEM"), "Integração OK");
}

// The refusal comes with HTTP 200, so it shows only in the body's status member, and its message
// becomes the exception's text.
TEST_F(Integracao, TheApisRefusalIsRaisedWithItsMessage)
{
    peer.On("POST", "/api/reclassificacao", PeerReply{R"({"status":"ERRO","mensagem":"Produto sem estoque"})"});
    EXPECT_ERROR(Envia("N"), "Produto sem estoque");
    // The answer and the failure are logged, the later closing the earlier.
    auto logs = Logs();
    ASSERT_EQ(logs.RecordCount(), 2);
    // The peer sent "mensagem", yet the logged answer holds "message": the key is brought to one
    // spelling before it is logged.
    EXPECT_CONTAINS(logs["JSON_RETORNO"].AsString(), "\"message\"");
    logs.Last();
    EXPECT_EQ(logs["SITUACAO"].Value(), "Integração Pendente (Cliente)");
    EXPECT_EQ(logs["RESOLVE_INTEGRACAO"].Value(), 1);
}

// An HTTP error is returned, not raised. With an empty body the client builds the answer itself,
// where errorCode is 404 even for a 403 and the real code stands in the message. A body that is
// present is returned unchanged, even when it is not JSON.
TEST_F(Integracao, AnErrorStatusIsTheAnswer)
{
    peer.On("POST", "/api/reclassificacao", PeerReply{.body = "", .status = 403});
    EXPECT_EQ(Envia(), R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})");
    EXPECT_EQ(Logs()["SITUACAO"].Value(), "Integração Pendente (Cliente)");

    peer.On("POST", "/api/reclassificacao", PeerReply{.body = "falhou", .status = 502});
    EXPECT_EQ(Envia(), "falhou");
}

// A successful HTTP status is not enough: an answer with neither status nor message raises an
// error and is logged as pending.
TEST_F(Integracao, AReplyWithoutStatusAndMessageFails)
{
    peer.On("POST", "/api/reclassificacao", PeerReply{""});
    EXPECT_ERROR(Envia(), "Atenção Json fora do padrão esperado pelo Brantova ERP!");
    EXPECT_EQ(Logs()["SITUACAO"].Value(), "Integração Pendente (Cliente)");
}

TEST_F(Integracao, ARefusedConnectionIsLoggedAsSuchAndOnlyTheNewestFailureStaysPending)
{
    Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = '" + DeadAddress + "' WHERE ID_INTEGRACAO_API = 1");
    EXPECT_THROW(Envia(), Exception);
    EXPECT_EQ(Recurso("ULTIMA_MENSAGEM"), "Não Houve Integração");
    EXPECT_THROW(Envia(), Exception);

    auto logs = Logs();
    ASSERT_EQ(logs.RecordCount(), 2);
    // The comma expression moves to the last row before reading its id, and the cursor stays there
    // for the two checks that follow.
    const Variant segundo = (logs.Last(), logs["ID_INTEGRACAO_LOG"].Value());
    EXPECT_EQ(logs["SITUACAO"].Value(), "Conexão Recusada (Servidor não está online)");
    EXPECT_EQ(logs["RESOLVE_INTEGRACAO"].Value(), 1);
    logs.First();
    // The second failure closes the first: the older row drops to 0 and points to the id of the
    // newer one, so a retried document leaves one open entry.
    EXPECT_EQ(logs["RESOLVE_INTEGRACAO"].Value(), 0);
    EXPECT_EQ(logs["ID_RESOLVE_INTEGRACAO"].Value(), segundo);
}

// The stored name contains the one asked for, in other letter case. That is enough to find the
// resource, but the request finds no URL and returns an error without reaching the peer.
TEST_F(Integracao, ApisAreEnabledByPartOfTheirNameButRequestedByTheWholeOne)
{
    Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET NOME = 'Novos BrantovaWebhooks' WHERE ID_INTEGRACAO_API = 1");
    EXPECT_TRUE(conexao.RecursoHabilitado("brantovawebhooks", "RECLASSIFICACAO"));
    EXPECT_EQ(conexao.RetornaNomeServico("brantovawebhooks", "Reclassificacao"), "api/reclassificacao");
    EXPECT_EQ(Envia(), R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
    EXPECT_TRUE(peer.Requests().empty());
    EXPECT_FALSE(conexao.RecursoHabilitado("brantovawebhooks", "Outro"));
    // An unknown resource gives back the name asked for, so the result alone does not prove that
    // it is registered.
    EXPECT_EQ(conexao.RetornaNomeServico("brantovawebhooks", "Outro"), "Outro");
}

TEST(IntegracaoApi, OperationsAndStatuses)
{
    EXPECT_EQ(TConexao::RetornaOperacao("D"), "delete");
    EXPECT_EQ(TConexao::RetornaOperacao("I"), "insert");
    EXPECT_EQ(TConexao::RetornaOperacao(""), "update");
    // The key is passed as text but written as a JSON number, 123 without quotes.
    EXPECT_EQ(TConexao::RetornaHeadJson("Reclassificacao", "insert", "123").Text(),
              R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":123})");
    EXPECT_EQ(IdentificadorOperacao(RetornaTipoOperacao("G")), "CONSULTA");
    EXPECT_EQ(IdentificadorOperacao(RetornaTipoOperacao("X")), "PATCH");
    EXPECT_EQ(SituacaoDoStatus(299).situacao, "Integração Concluida");
    EXPECT_EQ(SituacaoDoStatus(414).situacao, "Integração Pendente (Cliente)");
    EXPECT_EQ(SituacaoDoStatus(511).situacao, "Integração Pendente (Servidor)");
    // 450 is unknown although 414 is a client error, so the class does not follow from the first
    // digit alone.
    EXPECT_EQ(SituacaoDoStatus(450).situacao, "ERRO DESCONHECIDO");
}
