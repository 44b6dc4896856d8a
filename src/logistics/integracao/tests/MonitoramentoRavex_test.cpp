/*
 * Runs the console's route service integration from the button click to the HTTP requests and the
 * stored ids. The fixture seeds one load list and gives the peer its default answers; a test
 * replaces an answer before clicking when it needs another outcome. Requests pile up in the peer
 * for the length of a test, so a second send is judged from a count taken just before it. Invoice
 * and cancellation tests first call ComNotas, which moves the data to a trip whose deliveries are
 * already sent.
 */
#include "logistics/integracao/U_IntegracaoMonitoramentoViagens.h"

#include "frame/U_TALVO.h"
#include "logistics/integracao/tests/Console.h"
#include "testing/Peers.h"
#include "testing/Screen.h"

namespace {

// Load list 700 of company 1 goes in truck FRI4A21 of owner 5. Order 1 (customer 104, two invoices) is loaded first
// and order 4 (customer 107, at its delivery place in Londrina) last, so order 4 is the first delivery. The route
// service is API 60, a peer that answers the token and knows nothing until the test says so.
struct Ravex : ScreenTest {
    HttpPeer peer;
    // Shared by the delivery, invoice and item handlers and raised after each use, so a stored id
    // also tells the order of the posts: two deliveries become E500 and E501, while an invoice,
    // its two items and the next invoice become N500, I501, I502 and N503.
    int proximoId = 500;

    Ravex()
    {
        // The trip's estimated start is this time and its estimated end is 24 hours later, so
        // comparing the whole JSON text works only with the clock held still. The clock is shared
        // by the whole process, hence the release in the destructor.
        Clock::Set(EncodeDate(2026, 12, 29) + EncodeTime(9, 0));
        // An address ending in a slash gets its key appended, as in identificador/700. A name
        // after a colon is replaced by a stored id: with trip V1 and customer id P107,
        // localizarEntrega becomes viagem-faturada/V1/entrega/P107.
        RegistraApi(
            *this, 60, "Ravex", "frig", "senha-rx", peer.Url("/rx/"),
            {{"Authenticate", "token"},
             {"localizarViagemFaturadaIdentificador", "viagem-faturada/identificador/"},
             {"enviarViagemFaturada", "viagem-faturada"},
             {"localizarEntrega", "viagem-faturada/:id_viagem_monitoramento/entrega/:id_integracao_ravex_pedido"},
             {"enviarEntregas", "viagem-faturada/:id_viagem_monitoramento/entrega"},
             {"enviarNotasFiscais", "viagem-faturada/:id_viagem_monitoramento/entrega/:id_entrega_monitoramento/nota"},
             {"enviarItensNotasFiscais", "viagem-faturada/:id_viagem_monitoramento/entrega/"
                                         ":id_entrega_monitoramento/nota/:id_integracao_monitoramento_nota/itens"},
             {"cancelarViagemFaturada", "viagem-faturada/:id_viagem_monitoramento/cancelar"}});
        // The layout letter picks the service the console talks to, and ID_API_RAVEX has to match
        // the 60 registered above. 31 and 32 return in the trip as unidadeId and embarcadorId, and
        // 32 again as an invoice's remetenteId.
        Sql("UPDATE TALVO_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'X', ID_API_RAVEX = 60, ID_EMPRESA_RAVEX = 31, "
            "ID_EMBARCADOR_RAVEX = 32 WHERE CODIGO_EMPRESA = 1");
        // This 77 is sent twice in the trip, as cooperativaId and as transportadoraId. It is
        // reached through the truck's owner, so the truck needs CODIGO_PROPRIETARIO 5 as well as
        // its own id 88.
        Sql("INSERT INTO TALVO_FRO.PROPRIETARIO (CODIGO_PROPRIETARIO, NOME, ID_INTEGRACAO_RAVEX) "
            "VALUES (5, 'Rota Fria', '77')");
        Sql("UPDATE TALVO_FRO.EQUIPAMENTO SET CODIGO_PROPRIETARIO = 5, ID_INTEGRACAO_RAVEX = '88' "
            "WHERE NUMERO_PLACA = 'FRI4A21'");
        // Both customers get the same city on purpose of the comparison: order 4 must show
        // Londrina/PR, which can only come from its delivery place, while order 1 has no such
        // place and falls back to Presidente Prudente/SP. P104 and P107 are the keys of the
        // delivery lookups.
        Sql("UPDATE TALVO_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = DECODE(CODIGO_CLIENTE, 104, 'P104', 'P107'), "
            "BAIRRO = 'Centro', CIDADE = 'Presidente Prudente', UF = 'SP', LATITUDE = -22.1, LONGITUDE = -51.4 "
            "WHERE CODIGO_CLIENTE IN (104, 107)");
        Sql("INSERT INTO TALVO_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, BAIRRO, CIDADE, UF, "
            "LATITUDE, LONGITUDE) VALUES (900, 107, 'Gleba Palhano', 'Londrina', 'PR', -23.3, -51.17)");
        Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, KM_FINAL) "
            "VALUES (700, 1, 'FRI4A21', 640)");
        // The first DECODE gives order 1 loading position 1 and order 4 position 2. The second
        // gives order 4 the delivery place 900 and leaves order 1 with NULL, so one send covers
        // both sources of an address.
        Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 700, ORDEM_CARREGAMENTO = DECODE(SEQUENCIAL_PEDIDO, 1, "
            "1, 2), SEQUENCIAL_LOCAL_ENTREGA = DECODE(SEQUENCIAL_PEDIDO, 4, 900, NULL) "
            "WHERE SEQUENCIAL_PEDIDO IN (1, 4)");
        // The trip carries the sums of these three rows: gross weight 120.5 + 80 + 30.25 = 230.75,
        // net weight 118 + 79.5 + 30 = 227.5, value 600.25 + 400 + 234.25 = 1234.5 and volumes 12
        // + 8 + 3 = 23. Changing a figure here changes the expected trip text.
        Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA, VALOR_TOTAL, "
            "PESO_BRUTO, PESO_LIQUIDO, QUANTIDADE_VOLUMES, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE) "
            "SELECT 9001, 1, 1521, 600.25, 120.5, 118, 12, 1, 700, 104 FROM DUAL UNION ALL "
            "SELECT 9002, 1, 1522, 400, 80, 79.5, 8, 1, 700, 104 FROM DUAL UNION ALL "
            "SELECT 9003, 4, 1523, 234.25, 30.25, 30, 3, 1, 700, 107 FROM DUAL");

        peer.On("POST", "/rx/token", PeerReply{R"({"access_token":"tk-1","token_type":"bearer"})"});
        // HTTP success with "success":false and null data is how the peer says the trip is
        // unknown, which lets the send go on to post it.
        peer.On("GET", "/rx/viagem-faturada/identificador/700", PeerReply{R"({"success":false,"data":null})"});
        peer.On("POST", "/rx/viagem-faturada", PeerReply{R"({"success":true,"data":"V1"})"});
        peer.On("POST", "/rx/viagem-faturada/V1/entrega", [this](const PeerRequest&) {
            return PeerReply{QString(R"({"data":"E%1","success":true})").arg(proximoId++).toUtf8()};
        });
    }
    ~Ravex() override { Clock::Release(); }

    /// The requests received, from the one numbered `desde`.
    QStringList Pedidos(size_t desde = 0) const
    {
        QStringList pedidos;
        // The list is read once, so the bound and the elements belong together. When `desde`
        // equals its size the result is empty, meaning nothing was requested since the count was
        // taken.
        const auto recebidos = peer.Requests();
        for (size_t i = desde; i < recebidos.size(); ++i)
            pedidos << recebidos[i].verb + " " + recebidos[i].path;
        return pedidos;
    }
    PeerRequest Pedido(const QString& verbo, const QString& caminho, int vez = 0) const
    {
        // `vez` goes down only when verb and path both match, because && stops at the first false
        // operand. So 0 returns the first matching request and 1 the second, whatever other
        // requests lie between them.
        for (const PeerRequest& pedido : peer.Requests())
            if (pedido.verb == verbo && pedido.path == caminho && vez-- == 0)
                return pedido;
        // ADD_FAILURE marks the test as failed but does not leave it, so an empty request is
        // returned and the caller's own comparison still runs.
        ADD_FAILURE() << "no request " << verbo.toStdString() << " " << caminho.toStdString();
        return {};
    }
    static QString Viagem()
    {
        // A column that holds no id reads as an empty string, which the tests use for both "not
        // sent" and "cleared".
        return BuscaCampo("TALVO_VEN.ROMANEIO", "ID_VIAGEM_MONITORAMENTO", "SEQUENCIAL_ROMANEIO", 700).AsString();
    }
    static QString Nota(int id)
    {
        return BuscaCampo("TALVO_NFE.NOTA_FISCAL", "ID_INTEGRACAO_MONITORAMENTO", "ID_NOTA_FISCAL", id).AsString();
    }
    static QString ItemNota(int id)
    {
        return BuscaCampo("TALVO_NFE.ITEM_NOTA", "ID_INTEGRACAO_MONITORAMENTO", "ID_ITEM_NOTA", id).AsString();
    }
    /// The trip and its deliveries already sent; NF-e 81 (invoice 1521, carried by CT-e 55) has items 811 and 812,
    /// NF-e 83 (invoice 1523) item 831; the NF-e of invoice 1522 is cancelled.
    void ComNotas()
    {
        Sql("UPDATE TALVO_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = 'V1' WHERE SEQUENCIAL_ROMANEIO = 700");
        // Gives the ids E1 and E4, which then appear in the invoice addresses and, for invoice
        // 1521, as numeroPedido.
        Sql("UPDATE TALVO_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = 'E' || SEQUENCIAL_PEDIDO "
            "WHERE SEQUENCIAL_PEDIDO IN (1, 4)");
        // SITUACAO separates the rows: 81 and 83 ('A') are sent, 82 ('C') is not. SEQUENCIAL_NOTA
        // ties each one to its NOTA_SAIDA row, the source of the weights, value and volumes.
        Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, "
            "SITUACAO, SERIE) SELECT 81, 1521, 9001, 1, 'A', '1' FROM DUAL UNION ALL "
            "SELECT 82, 1522, 9002, 1, 'C', '1' FROM DUAL UNION ALL SELECT 83, 1523, 9003, 1, 'A', '1' FROM DUAL");
        Sql("UPDATE TALVO_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = 'PR' || SEQUENCIAL_PRODUTO, PESO_BRUTO = 2.5");
        // Items 811 and 812 differ in unit so that both weight rules are met. QUANTIDADE and
        // VOLUMES differ in 811 (12.5 and 2): the item is posted with quantidade 2, the volumes,
        // and with weight 12.5, the quantity.
        Sql("INSERT INTO TALVO_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
            "DESCRICAO, UNIDADE, VALOR_UNITARIO, QUANTIDADE, VOLUMES) "
            "SELECT 811, 81, 1, '1001', 'Picanha', 'KG', 45.9, 12.5, 2 FROM DUAL UNION ALL "
            "SELECT 812, 81, 1, '1001', 'Picanha', 'CX', 300, 4, 4 FROM DUAL UNION ALL "
            "SELECT 831, 83, 1, '1001', 'Picanha', 'KG', 20, 10, 1 FROM DUAL");
        Sql("INSERT INTO TALVO_FIS.CTE_VIAGEM (ID_CTE_VIAGEM) VALUES (10)");
        // Only order 1 is linked to the CT-e trip, so invoice 1521 carries the numeroCte members
        // and invoice 1523, of order 4, goes without them.
        Sql("INSERT INTO TALVO_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM, SEQUENCIAL_PEDIDO) VALUES (10, 1)");
        Sql("INSERT INTO TALVO_FIS.CTE (ID_CTE, CODIGO_EMPRESA, ID_CTE_VIAGEM, NUMERO_DOCUMENTO, SITUACAO, "
            "DATA_EMISSAO, VALOR_TOTAL_CARGA) VALUES (1, 1, 10, 55, 'A', DATE '2026-12-28', 1000.25)");
        // Replaces the constructor's "unknown" answer. With the trip found and its id stored, a
        // send goes past the trip and the deliveries to the invoices.
        peer.On("GET", "/rx/viagem-faturada/identificador/700", PeerReply{R"({"success":true,"data":"V1"})"});
        // The final slash makes this serve the addresses below a delivery, for both invoices and
        // items, and the ending of the path tells them apart. For example .../E1/nota answers N500
        // and .../E1/nota/N500/itens answers I501.
        peer.On("POST", "/rx/viagem-faturada/V1/entrega/", [this](const PeerRequest& pedido) {
            const bool item = pedido.path.endsWith("/itens");
            return PeerReply{
                QString(R"({"success":true,"data":"%1%2"})").arg(item ? "I" : "N").arg(proximoId++).toUtf8()};
        });
    }
    static QString Entrega(int pedido)
    {
        return BuscaCampo("TALVO_VEN.PEDIDO", "ID_ENTREGA_MONITORAMENTO", "SEQUENCIAL_PEDIDO", pedido).AsString();
    }
};

} // namespace

// The first click finds nothing registered and must create the trip before the deliveries, since
// V1 is part of their address. The second click starts from the ids the first one stored.
TEST_F(Ravex, ASendPostsTheInvoicedTripAndOneDeliveryPerOrderStoringEachIdAndASecondSendPostsNothingNew)
{
    auto& console = AbreConsole();
    EXPECT_EQ(console.Caption(), "Integração Monioramento de Viagem - Ravex");
    user.Click(console.btn_Envia);

    EXPECT_EQ(Pedidos(),
              QStringList({"POST /rx/token", "GET /rx/viagem-faturada/identificador/700", "POST /rx/viagem-faturada",
                           "GET /rx/viagem-faturada/V1/entrega/P107", "POST /rx/viagem-faturada/V1/entrega",
                           "GET /rx/viagem-faturada/V1/entrega/P104", "POST /rx/viagem-faturada/V1/entrega"}));
    // The token request is passed over because it is the one that obtains the token; the requests
    // after it, lookups included, must carry tk-1.
    for (const PeerRequest& pedido : peer.Requests()) {
        if (pedido.path == "/rx/token")
            continue;
        EXPECT_EQ(pedido.headers.Value("Authorization"), "Bearer tk-1") << pedido.path;
        EXPECT_EQ(pedido.headers.Value("Content-Type"), "application/json") << pedido.path;
    }
    EXPECT_EQ(Pedido("POST", "/rx/viagem-faturada").Text(),
              R"({"identificador":"700","estimativaInicio":"2026-12-29T09:00:00.000Z",)"
              R"("estimativaFim":"2026-12-30T09:00:00.000Z","temperaturaMinima":"0","temperaturaMaxima":"0",)"
              R"("produto":"","observacoes":"","tipo":"DIS","pesoBrutoTotal":"230.75","pesoLiquidoTotal":"227.5",)"
              R"("valor":"1234.5","numeroOrdemCarregamento":"","kmEstimado":"640","quantidadeCaixas":"23",)"
              R"("possuiOrdemEspecial":false,"divisaoEmpresarial":"0","computarIndicador":true,"origemId":"0",)"
              R"("destinoId":"0","tabelaFreteId":"0","motoristaId":"0","embarcadorId":"32","unidadeId":"31",)"
              R"("cooperativaId":"77","transportadoraId":"77","veiculoId":"88","viagemPlanejadaId":"0",)"
              R"("projetoId":"0"})");
    // The last loaded is delivered first, at its delivery place.
    EXPECT_EQ(
        Pedido("POST", "/rx/viagem-faturada/V1/entrega").Text(),
        R"({"sequencia":"1","quantidadeEstimadaNotasFiscais":"1","latitude":"-23,3","longitude":"-51,17",)"
        R"("dataEstimadaInicioEntrega":null,"dataEstimadaFimEntrega":null,"pesoBruto":"30.25",)"
        R"("pesoLiquido":"30","cubagem":0,"tipoCliente":"Distribuidor","cidade":"Londrina/PR","bairro":"Gleba Palhano",)"
        R"("pontoReferenciaId":"P107","agendamentoDataHora":null})");
    // The second post is order 1, which has no delivery place, so the city is the customer's own.
    EXPECT_EQ(Json::Parse(Pedido("POST", "/rx/viagem-faturada/V1/entrega", 1).Text())["cidade"].AsString(),
              "Presidente Prudente/SP");
    EXPECT_EQ(Viagem(), "V1");
    // The ids follow the posting order, not the order numbers: order 4 was posted first and took
    // E500.
    EXPECT_EQ(Entrega(4), "E500");
    EXPECT_EQ(Entrega(1), "E501");
    const QStringList linhas = console.memoRetorno.Lines();
    EXPECT_TRUE(linhas.contains("Viagem Faturada não encontrada"));
    EXPECT_TRUE(linhas.contains("Viagem Faturada enviada com sucesso"));
    EXPECT_EQ(linhas.count("Entrega enviada com sucesso"), 2);
    // Only what creates something is logged: the token, the trip and two deliveries give four
    // rows, while the three lookups leave none.
    EXPECT_EQ(RotulosDoLog(),
              QStringList({"Atualização Token INCLUSÃO", "Confirmação de Envio de Viagem Faturada Concluído INCLUSÃO",
                           "Confirmação de Envio de Entrega Concluído INCLUSÃO",
                           "Confirmação de Envio de Entrega Concluído INCLUSÃO"}));
    user.Screenshot(console);

    const size_t antes = peer.Requests().size();
    // Here the trip comes back as an object holding the id, not as the bare string used elsewhere;
    // both forms count as found.
    peer.On("GET", "/rx/viagem-faturada/identificador/700", PeerReply{R"({"success":true,"data":{"id":"V1"}})"});
    user.Click(console.btn_Envia);
    // No token is asked for again, as the console keeps the one it has. The lookups are repeated,
    // but with the ids stored no post follows them.
    EXPECT_EQ(Pedidos(antes),
              QStringList({"GET /rx/viagem-faturada/identificador/700", "GET /rx/viagem-faturada/V1/entrega/P107",
                           "GET /rx/viagem-faturada/V1/entrega/P104"}));
    const QStringList segunda = console.memoRetorno.Lines();
    EXPECT_TRUE(segunda.contains("Viagem Faturada encontrada"));
    EXPECT_TRUE(segunda.contains("Viagem já está integrado com Ravex"));
    EXPECT_TRUE(segunda.contains("Entrega do pedido: 4 já está integrado com Ravex"));
    EXPECT_TRUE(segunda.contains("Entrega do pedido: 1 já está integrado com Ravex"));
}

// Two kinds of failure are told apart. A refusal in a successful HTTP answer is shown as it came,
// in red; an HTTP 500 is wrapped in the failure text and also fills the console's fields with the
// resource, identifier, status and JSON sent.
TEST_F(Ravex, ARefusedTripIsShownAndEndsTheSendAndAFailedOneIsRecorded)
{
    auto& console = AbreConsole();
    peer.On("POST", "/rx/viagem-faturada", PeerReply{R"({"success":false,"message":"veiculo inativo"})"});
    user.Click(console.btn_Envia);
    EXPECT_EQ(console.memoRetorno.Lines().last(), R"({"success":false,"message":"veiculo inativo"})");
    EXPECT_EQ(console.memoRetorno.LineColor(int(console.memoRetorno.Lines().size()) - 1), Color::Red);
    EXPECT_TRUE(console.vErro);
    // The three are the token, the trip lookup and the refused post.
    EXPECT_EQ(Pedidos().size(), 3) << "no delivery follows a refused trip";
    EXPECT_EQ(Viagem(), "");

    const size_t antes = peer.Requests().size();
    peer.On("POST", "/rx/viagem-faturada", PeerReply{"falha interna", 500});
    user.Click(console.btn_Envia);
    EXPECT_EQ(console.memoRetorno.Lines().last(),
              "Atenção! Falha no Envio de Viagem Faturada - falha interna, verique no console de integração");
    EXPECT_EQ(console.vRecurso, "enviarViagemFaturada");
    EXPECT_EQ(console.vIdentificador, "Envio de Viagem Faturada Pendente");
    EXPECT_EQ(console.vStatusCode, 500);
    EXPECT_TRUE(console.vJsonEnvio.startsWith(R"({"identificador":"700")"));
    // Just the lookup and the failed post: the refusal stored no trip id, so the trip is tried
    // again, with the token already held.
    EXPECT_EQ(Pedidos(antes).size(), 2);
}

// A refused delivery ends the sending: the deliveries after it are passed over, and told as not sent, not as
// integrated.
TEST_F(Ravex, TheDeliveriesAfterARefusedOneAreToldNotSent)
{
    auto& console = AbreConsole();
    peer.On("POST", "/rx/viagem-faturada/V1/entrega",
            PeerReply{R"({"success":false,"message":"ponto de referencia inativo"})"});
    user.Click(console.btn_Envia);
    EXPECT_TRUE(console.vErro);
    // The lookup of P104 still takes place after the refusal of P107; what must be absent is a
    // second post.
    EXPECT_EQ(Pedidos(),
              QStringList({"POST /rx/token", "GET /rx/viagem-faturada/identificador/700", "POST /rx/viagem-faturada",
                           "GET /rx/viagem-faturada/V1/entrega/P107", "POST /rx/viagem-faturada/V1/entrega",
                           "GET /rx/viagem-faturada/V1/entrega/P104"}));
    const QStringList linhas = console.memoRetorno.Lines();
    EXPECT_TRUE(linhas.contains("Entrega do pedido: 1 não enviada: uma entrega anterior foi recusada"))
        << linhas.join('\n').toStdString();
    // Searches each line, not one exact text, so no wording that calls a delivery integrated can
    // slip through for either order.
    for (const QString& linha : linhas)
        EXPECT_FALSE(linha.startsWith("Entrega do pedido") && linha.contains("integrado")) << linha.toStdString();
    EXPECT_EQ(Entrega(1), "");
}

TEST_F(Ravex, ALoadListWithoutAnInvoicedTripSendsNothingAndSaysWhy)
{
    struct Caso {
        const char* por;
        QString sql;
    };
    auto& console = AbreConsole();
    for (const Caso& caso :
         {Caso{"a transshipment", "UPDATE TALVO_VEN.ROMANEIO SET TRANSBORDO_CARGA = 1 WHERE SEQUENCIAL_ROMANEIO = 700"},
          Caso{"a cancelled list", "UPDATE TALVO_VEN.ROMANEIO SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = 700"}}) {
        SCOPED_TRACE(caso.por);
        // Both columns are reset before the case's own update, so each case has a single cause and
        // the cancelled list is not also a transshipment.
        Sql("UPDATE TALVO_VEN.ROMANEIO SET TRANSBORDO_CARGA = 0, SITUACAO = NULL WHERE SEQUENCIAL_ROMANEIO = 700");
        Sql(caso.sql);
        const size_t antes = peer.Requests().size();
        user.Click(console.btn_Envia);
        const QStringList linhas = console.memoRetorno.Lines();
        ASSERT_TRUE(linhas.contains(
            "Romaneio 700 sem viagem faturada a integrar com Ravex (transbordo, cancelado ou com nota devolvida)"))
            << linhas.join('\n').toStdString();
        EXPECT_FALSE(linhas.contains("Viagem já está integrado com Ravex"));
        // A token request is tolerated here; what is forbidden is an address of the trip or of
        // anything below it.
        for (const QString& pedido : Pedidos(antes))
            EXPECT_FALSE(pedido.contains("viagem-faturada")) << pedido.toStdString();
    }
}

TEST_F(Ravex, EachAuthorisedNfeIsSentWithItsItemsOnceAndTheCteOnlyWhenThereIsOne)
{
    ComNotas();
    // Item 831 starts with an id while its invoice 83 has none, so the invoice must be posted and
    // its only item passed over.
    Sql("UPDATE TALVO_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = 'I9' WHERE ID_ITEM_NOTA = 831");
    auto& console = AbreConsole();
    const size_t antes = peer.Requests().size();
    user.Click(console.btn_Envia);

    QStringList envios;
    for (const QString& pedido : Pedidos(antes))
        if (pedido.startsWith("POST"))
            envios << pedido;
    EXPECT_EQ(envios, QStringList({"POST /rx/token", "POST /rx/viagem-faturada/V1/entrega/E1/nota",
                                   "POST /rx/viagem-faturada/V1/entrega/E1/nota/N500/itens",
                                   "POST /rx/viagem-faturada/V1/entrega/E1/nota/N500/itens",
                                   "POST /rx/viagem-faturada/V1/entrega/E4/nota"}));
    EXPECT_EQ(Pedido("POST", "/rx/viagem-faturada/V1/entrega/E1/nota").Text(),
              R"({"sequencia":"1","numero":"1521","serie":"1","tipoOperacao":"E","estimativaInicio":null,)"
              R"("estimativaFim":null,"pesoBruto":"120.5","pesoLiquido":"118","cubagem":0,"valor":"600.25",)"
              R"("quantidadeCaixas":"12","observacoes":null,"numeroOrdem":null,"ordemEspecial":false,)"
              R"("numeroCte":"55","dataEmissaoCte":"2026-12-28T00:00:00.000Z","valorCte":"1000.25",)"
              R"("remetenteId":"32","quantidadeEstimadaItens":"12","gerenteId":0,"supervisorId":0,"vendedorId":0,)"
              R"("numeroPedido":"E1"})");
    EXPECT_FALSE(Pedido("POST", "/rx/viagem-faturada/V1/entrega/E4/nota").Text().contains("numeroCte"));
    // A kilogram item weighs its quantity; another, its quantity times the product's gross weight.
    EXPECT_EQ(Pedido("POST", "/rx/viagem-faturada/V1/entrega/E1/nota/N500/itens").Text(),
              R"({"sequencia":"1","referenciaItem":"1001","descricaoItem":"Picanha","unidade":"KG",)"
              R"("valorUnitario":"45.9","quantidade":"2","pesoBruto":"12.5","pesoLiquido":"12.5","prioridade":"1",)"
              R"("validoAte":null,"dataFabricacao":null,"produtoId":"PR1"})");
    // Item 812 is in boxes: 4 times the product's gross weight of 2.5 gives 10, sent as both gross
    // and net weight.
    EXPECT_TRUE(Pedido("POST", "/rx/viagem-faturada/V1/entrega/E1/nota/N500/itens", 1)
                    .Text()
                    .contains(R"("pesoBruto":"10","pesoLiquido":"10")"));
    // The numbers show that the items of an invoice are posted before the next invoice: N500, then
    // I501 and I502, then N503.
    EXPECT_EQ(Nota(81), "N500");
    EXPECT_EQ(ItemNota(811), "I501");
    EXPECT_EQ(ItemNota(812), "I502");
    EXPECT_EQ(Nota(83), "N503");
    EXPECT_EQ(Nota(82), "");
    const QStringList linhas = console.memoRetorno.Lines();
    EXPECT_TRUE(linhas.contains("Item Nota Fiscal: 831 já está integrado com Ravex"));
    EXPECT_EQ(linhas.last(), "Notas Fiscal Concluída") << linhas.join("\n").toStdString();
    // Each NF-e sent has the list read again, and the walk resumes at its second row: the second NF-e, sent
    // meanwhile, is passed again as integrated and its items checked; the first is not passed again.
    EXPECT_EQ(linhas.count("Nota Fiscal Documento: 1523 Série: 1 já está integrado com Ravex"), 1);
    EXPECT_EQ(linhas.count("Verificando Itens Pendentes de Nota Fiscal Integrada"), 1);
    EXPECT_FALSE(linhas.contains("Nota Fiscal Documento: 1521 Série: 1 já está integrado com Ravex"));

    // A second send has nothing left to post.
    const size_t segunda = peer.Requests().size();
    user.Click(console.btn_Envia);
    for (const QString& pedido : Pedidos(segunda))
        EXPECT_TRUE(pedido.startsWith("GET")) << pedido.toStdString();
    EXPECT_TRUE(
        console.memoRetorno.Lines().contains("Nota Fiscal Documento: 1521 Série: 1 já está integrado com Ravex"));
}

TEST_F(Ravex, AnNfeAcceptedWithoutAnIdIsAFailureThatStoresNothingAndEndsTheWalk)
{
    ComNotas();
    auto& console = AbreConsole();
    // Acceptance needs success and a non-empty text id together. The first answer has an object in
    // place of the text, the second an empty text, and the third an id but no success.
    for (const char* resposta :
         {R"({"success":true,"data":{"id":7}})", R"({"success":true,"data":""})", R"({"success":false,"data":"N1"})"}) {
        peer.On("POST", "/rx/viagem-faturada/V1/entrega/E1/nota", PeerReply{resposta});
        // Each round starts from the same data, because the round before stored nothing; only the
        // peer's list of requests has grown.
        const size_t antes = peer.Requests().size();
        user.Click(console.btn_Envia);
        EXPECT_EQ(Nota(81), "") << resposta;
        EXPECT_EQ(console.memoRetorno.Lines().last(), QString("Atenção! Falha no Envio de Notas Fiscais - ") +
                                                          resposta + ", verique no console de integração");
        EXPECT_EQ(console.vIdentificador, "Envio de Notas Fiscais Pendente");
        EXPECT_EQ(console.vRecurso, "enviarNotasFiscais");
        // Invoice 83 would be the next to go, so a second address with /nota would mean the walk
        // went on.
        EXPECT_EQ(Pedidos(antes).filter("/nota").size(), 1) << "the walk ends at the failed NF-e";
    }
}

TEST_F(Ravex, ACancellationClearsTheTripsAndDeliveriesIdsAndARefusalChangesNothing)
{
    ComNotas();
    // Gives an id to the cancelled invoice 82 too, so that the last checks can tell clearing the
    // trip's invoices from clearing every invoice of the orders.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = 'N' || ID_NOTA_FISCAL");
    Sql("UPDATE TALVO_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = 'I' || ID_ITEM_NOTA");
    peer.On("PUT", "/rx/viagem-faturada/V1/cancelar", PeerReply{R"({"success":false,"message":"em transito"})"});
    auto& console = AbreConsole();
    // The question opens while the click is being handled, so the answer has to be set up before
    // the click. It serves one question and is set again for the second cancellation.
    user.Expect("Atenção! Confirma o cancelamento?!", Answer::Yes);
    user.Click(console.btnCancela);
    EXPECT_EQ(console.memoRetorno.Lines().last(), R"({"success":false,"message":"em transito"})");
    EXPECT_EQ(Viagem(), "V1");
    EXPECT_EQ(Entrega(1), "E1");

    peer.On("PUT", "/rx/viagem-faturada/V1/cancelar", PeerReply{R"({"success":true,"data":null})"});
    user.Expect("Atenção! Confirma o cancelamento?!", Answer::Yes);
    user.Click(console.btnCancela);
    EXPECT_EQ(Pedido("PUT", "/rx/viagem-faturada/V1/cancelar").Text(), R"({"motivoId":20020})");
    EXPECT_EQ(console.memoRetorno.Lines().last(), "Viagem Faturada cancelada com sucesso");
    // Clearing reaches every level, from the trip through deliveries and invoices to items. An id
    // left behind would make a later send treat that record as already integrated.
    EXPECT_EQ(Viagem(), "");
    EXPECT_EQ(Entrega(1), "");
    EXPECT_EQ(Entrega(4), "");
    EXPECT_EQ(Nota(81), "");
    EXPECT_EQ(Nota(83), "");
    EXPECT_EQ(ItemNota(812), "");
    EXPECT_EQ(Nota(82), "N82") << "a cancelled NF-e is no part of the trip";
    EXPECT_EQ(RotulosDoLog().last(), "Cancelamento Viagem Faturada Concluído INCLUSÃO");
}
