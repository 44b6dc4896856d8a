/*
 * Drives the monitoring console against a scripted HTTP peer and checks what it requested, what it
 * stored and what it showed or logged. The fixture fixes the clock, registers the service's
 * resources and prepares one customer, its orders and a truck; a test then changes rows or
 * replies, opens the console and runs a command. Sends work as a chain in which a step stores the
 * id it receives and a filled id column makes the step pass without a request, so tests fill those
 * columns to start midway. The import goes the other way, from routes to load lists, and moves a
 * stored time window when no route or order was refused. Expected ids depend on the order of the
 * requests.
 */
#include "logistics/integracao/U_IntegracaoMonitoramentoViagens.h"

#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "logistics/integracao/tests/Console.h"
#include "testing/Peers.h"
#include "testing/Screen.h"

namespace {

// Company 1 plans its routes with the route service, API 60. Order 1 (customer 104, a butcher's in Presidente Prudente,
// SP) has 5 boxes of picanha (product 1, 20 kg net each) and 120 kg of hindquarter (product 5). Truck FRI4A21 (71) and
// trailer FRG2B34 (72) belong to carrier 5. The peer answers every request with a new id under "data" and "id":
// R1, R2, ... in the order of the requests after the token.
struct RavexCadastros : ScreenTest {
    HttpPeer peer;
    // Moves on only when the general reply below is used. A path with a reply of its own takes no
    // number, so the token request leaves R1 for the request after it.
    int proximo = 1;

    RavexCadastros()
    {
        // The import tests depend on this time: a window ending on 28/12 at 06:00 already lies in
        // the past, so the import may move on to it. The destructor lets the clock go again.
        Clock::Set(EncodeDate(2026, 12, 29) + EncodeTime(9, 0));
        // The console completes these addresses itself. A name after a colon is replaced by its
        // value, as in "estado?sigla=SP&pais=Brasil"; an address that ends in a slash takes the id
        // or document number after it; "rotas?" takes the two dates of the window.
        RegistraApi(*this, 60, "Ravex", "frig", "senha-rx", peer.Url("/rx/"),
                    {{"Authenticate", "token"},
                     {"enviarGrupoReferencia", "grupo-referencia"},
                     {"obterEstado", "estado?sigla=:sigla&pais=:pais"},
                     {"obterCidade", "cidade?estadoId=:estadoId&nome=:nome"},
                     {"enviarPontoReferencia", "ponto-referencia"},
                     {"enviarProdutos", "produto"},
                     {"enviarPedido", "pedido"},
                     {"enviarItensPedido", "pedido/:id_pedido/itens"},
                     {"enviarTipoVeiculo", "tipo-veiculo"},
                     {"localizarTransportadora", "transportadora/"},
                     {"enviarVeiculo", "veiculo"},
                     {"obterRotas", "rotas?"},
                     {"obterItensRota", "rotas/:id_rota/itens"},
                     {"cancelarRota", "roteirizacao/:roteiro_integracao_ravex/cancelar"},
                     {"cancelarPedido", "roteirizacao/:roteiro_integracao_ravex/pedidos/cancelar"},
                     {"alterarPontoReferencia", "ponto-referencia/"},
                     {"alterarVeiculo", "veiculo/"}});
        // The company's id 31 comes back as "unidadeId" in the order's body.
        Sql("UPDATE TALVO_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'X', ID_API_RAVEX = 60, ID_EMPRESA_RAVEX = 31, "
            "ID_EMBARCADOR_RAVEX = 32 WHERE CODIGO_EMPRESA = 1");
        Sql("UPDATE TALVO_FIN.CLIENTE SET RAZAO_SOCIAL = 'Casa de Carnes Pontal Ltda', CGC = '11222333000181', "
            "INSCRICAO_ESTADUAL = '562111222113', E_MAIL = 'compras@pontal.com.br', CONTATO = 'Marta', "
            "ENDERECO = 'Rua Sete', NUMERO = '100', BAIRRO = 'Centro', CEP = '19010000', LATITUDE = -22.1, "
            "LONGITUDE = -51.4, CIDADE = 'Presidente Prudente', UF = 'SP' WHERE CODIGO_CLIENTE = 104");
        Sql("UPDATE TALVO_VEN.ENTIDADE SET FONE = '(18) 3222-1000' WHERE ID_ENTIDADE = 5104");
        Sql("UPDATE TALVO_VEN.PEDIDO SET VALOR = 9266, OBSERVACAO = NULL, DATA_EMISSAO = DATE '2026-12-29', "
            "DATA_ENTREGA = DATE '2026-12-31' WHERE SEQUENCIAL_PEDIDO = 1");
        // With no average stock weight and nothing dispatched, the order's weight follows from the
        // ordered quantities: 5 x 20 + 120 = 220 kg.
        Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET PESO_MEDIO_ESTOQUE = NULL, EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = 1");
        Sql("UPDATE TALVO_VEN.PRODUTO SET UNIDADE_MEDIDA_INDEA = 'KG'");

        // An empty verb and the common prefix make this the reply for whatever has no reply of its
        // own. A test replaces it for one path by registering that path, as the next statement
        // does for the token.
        peer.On("", "/rx/", [this](const PeerRequest&) {
            return PeerReply{QString(R"({"success":true,"data":"R%1","id":"R%1"})").arg(proximo++).toUtf8()};
        });
        peer.On("POST", "/rx/token", PeerReply{R"({"access_token":"tk-1","token_type":"bearer"})"});
    }
    ~RavexCadastros() override { Clock::Release(); }

    // Lists the requests in the order they arrived, the token's included. The query stays encoded,
    // so a space in a city's name shows as %20.
    QStringList Pedidos() const
    {
        QStringList pedidos;
        for (const PeerRequest& pedido : peer.Requests())
            pedidos << pedido.verb + " " + pedido.path + (pedido.query.isEmpty() ? "" : "?" + pedido.query);
        return pedidos;
    }
    // Finds the body by path alone, whatever the verb. The count goes down only on a matching
    // path, because the comparison before && is made first: with vez = 1 the first match is passed
    // over and the second returned. If there are too few matches the test is marked as failed, but
    // it runs on with an empty text.
    QString Corpo(const QString& caminho, int vez = 0) const
    {
        for (const PeerRequest& pedido : peer.Requests())
            if (pedido.path == caminho && vez-- == 0)
                return pedido.Text();
        ADD_FAILURE() << "no request to " << caminho.toStdString();
        return {};
    }
    static QString Campo(const char* tabela, const char* campo, const char* chave, int valor)
    {
        return BuscaCampo(tabela, campo, chave, valor).AsString();
    }
    // The field is pasted into the statement as it stands, so callers may pass an expression such
    // as several columns joined by ||. The row is found by the service's route id, since the
    // list's own key is not known beforehand.
    static QString Romaneio(const QString& rota, const char* campo)
    {
        return SelectValue(
                   QString("SELECT %1 FROM TALVO_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = '%2'").arg(campo, rota))
            .AsString();
    }
};

} // namespace

TEST_F(RavexCadastros, AnOrderGoesAfterItsCustomersTypeStateCityAndProductsAndIsMarkedSent)
{
    // The list in braces names the orders that the send will take.
    DefineClausulaIn(1, {1});
    auto& console = AbreConsole();
    console.btnEnviaPedidosClick();

    // Ids follow from this order: R1 for the customer's type, R2 state, R3 city, R4 reference
    // point, R5 and R6 the products, R7 the order, R8 and R9 its items. An id obtained early is
    // used later, as R2 in the city's query and R7 in the items' path, so a step moved or added
    // here shifts the ids expected below.
    EXPECT_EQ(Pedidos(),
              QStringList({"POST /rx/token", "POST /rx/grupo-referencia", "GET /rx/estado?sigla=SP&pais=Brasil",
                           "GET /rx/cidade?estadoId=R2&nome=Presidente%20Prudente", "POST /rx/ponto-referencia",
                           "POST /rx/produto", "POST /rx/produto", "POST /rx/pedido", "POST /rx/pedido/R7/itens",
                           "POST /rx/pedido/R7/itens"}))
        << console.TextoProgresso().toStdString();
    EXPECT_EQ(Corpo("/rx/grupo-referencia"), R"({"nome":"Açougue"})");
    // Always a person; the coordinates as the column's text.
    EXPECT_EQ(Corpo("/rx/ponto-referencia"),
              R"({"codigo":"104","tipoPessoa":"F","cnPjCpf":"11222333000181","numeroIdentificacao":"562111222113",)"
              R"("nome":"Casa de Carnes Pontal Ltda","telefone":"1832221000","email":"compras@pontal.com.br",)"
              R"("contato":"Marta","endereco":"Rua Sete, 100","complemento":"","bairro":"Centro","cep":"19010000",)"
              R"("latitude":"-22,1","longitude":"-51,4","grupoReferenciaId":"R1","cidadeId":"R3"})");
    // Product weights go out as plain numbers, while the order's weights below carry two decimals
    // and a point.
    EXPECT_EQ(
        Corpo("/rx/produto"),
        R"({"codigo":"1001","descricao":"Picanha Resfriada","unidade":"KG","pesoLiquido":"20","pesoBruto":"21"})");
    // The weight is that of both products: 5 boxes of 20 kg and 120 kg.
    EXPECT_EQ(Corpo("/rx/pedido"),
              R"({"numero":"1","estimativaEntrega":"2026-12-31T00:00:00.000Z","dataPedido":"2026-12-29T00:00:00.000Z",)"
              R"("pesoBruto":"220.00","pesoLiquido":"220.00","valorPedido":"9266","observacoes":"","unidadeId":"31",)"
              R"("pontoReferenciaId":"R4"})");
    // Index 1 is the second request to this path, the item of product 5. It refers to the product
    // by R6, the id given to it two steps earlier.
    EXPECT_EQ(Corpo("/rx/pedido/R7/itens", 1), R"({"quantidade":"120","valorUnitario":"24.8","produtoId":"R6"})");

    EXPECT_EQ(Campo("TALVO_FIN.TIPO_CLIENTE", "ID_INTEGRACAO_RAVEX", "SEQUENCIAL_TIPO_CLIENTE", 2), "R1");
    EXPECT_EQ(Campo("TALVO_FIN.CLIENTE", "ID_UF_RAVEX", "CODIGO_CLIENTE", 104), "R2");
    EXPECT_EQ(Campo("TALVO_FIN.CLIENTE", "ID_CIDADE_RAVEX", "CODIGO_CLIENTE", 104), "R3");
    EXPECT_EQ(Campo("TALVO_FIN.CLIENTE", "ID_INTEGRACAO_RAVEX", "CODIGO_CLIENTE", 104), "R4");
    EXPECT_EQ(Campo("TALVO_VEN.PRODUTO", "ID_INTEGRACAO_RAVEX", "SEQUENCIAL_PRODUTO", 5), "R6");
    EXPECT_EQ(Campo("TALVO_VEN.PEDIDO", "ID_INTEGRACAO_RAVEX", "SEQUENCIAL_PEDIDO", 1), "R7");
    // The second item has R9 because the first one took R8.
    EXPECT_EQ(Campo("TALVO_VEN.ITEM_PEDIDO", "ID_INTEGRACAO_RAVEX", "SEQUENCIAL_ITEM_PEDIDO", 2), "R9");
    // Three columns joined into one text to compare them at once. The E is the mark for a sent
    // order, which a later test reads alone.
    EXPECT_EQ(SelectValue("SELECT SITUACAO_PEDIDO || SITUACAO_INTEGRACAO || NOME_ARQUIVO FROM "
                          "TALVO_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = 1")
                  .AsString(),
              "FEAPI");
    const QStringList linhas = console.memoRetorno.Lines();
    EXPECT_TRUE(linhas.contains("Pedido 1 integrado com sucesso...")) << linhas.join("\n").toStdString();
    EXPECT_EQ(
        RotulosDoLog(),
        QStringList({"Atualização Token INCLUSÃO", "Confirmação de Envio do Grupo de Referência Concluído INCLUSÃO",
                     "ObterEstado INCLUSÃO", "ObterCidade INCLUSÃO", "Envio de Ponto de Referência Concluído INCLUSÃO",
                     "Envio de Produto Concluído INCLUSÃO", "Envio de Produto Concluído INCLUSÃO",
                     "Confirmação de Envio do Pedido Concluído INCLUSÃO",
                     "Confirmação de Envio de Itens do Pedido Concluído INCLUSÃO",
                     "Confirmação de Envio de Itens do Pedido Concluído INCLUSÃO"}));
    // The log keeps the id that the service returned as the entry's key, so a customer's entry can
    // be traced to R4.
    EXPECT_EQ(
        SelectValue("SELECT CHAVE FROM TALVO_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE 'Envio de Ponto%'").AsString(),
        "R4");

    // Sent, the order sends nothing more and is still marked.
    const size_t antes = peer.Requests().size();
    console.btnEnviaPedidosClick();
    // Not even a token is requested again: the console keeps the one it has, and the filled id
    // columns let the other steps pass.
    EXPECT_EQ(peer.Requests().size(), antes);
    EXPECT_TRUE(console.memoRetorno.Lines().contains("Cidade e Estado já parametrizados..."));
}

// The sum is 5 x 20 + 120.005 = 220.005, which two decimals round half up to 220.01. The nearest
// binary fraction lies below that value and would round to 220.00, so the sum has to stay a
// decimal until it is rounded.
TEST_F(RavexCadastros, TheOrdersWeightRoundsItsHalfUpAsTheDecimalItSums)
{
    // 220,005 kg lies a little above the binary fraction nearest to it.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE = 120.005 WHERE SEQUENCIAL_ITEM_PEDIDO = 2");
    DefineClausulaIn(1, {1});
    AbreConsole().btnEnviaPedidosClick();
    EXPECT_TRUE(Corpo("/rx/pedido").contains(R"("pesoBruto":"220.01","pesoLiquido":"220.01")")) << Corpo("/rx/pedido");
}
TEST_F(RavexCadastros, ACustomerInACityTheServiceDoesNotKnowIsNotSentAndEndsTheSend)
{
    // Two orders are chosen so that the test can show the second is not started after the first
    // one's customer fails.
    DefineClausulaIn(1, {1, 2});
    Sql("UPDATE TALVO_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = 'G2'");
    // With the type and the state already known, the city look-up is the first request after the
    // token.
    Sql("UPDATE TALVO_FIN.CLIENTE SET ID_UF_RAVEX = '35' WHERE CODIGO_CLIENTE = 104");
    // The reply arrives with a normal status; it is the "success" member that makes it a refusal.
    peer.On("GET", "/rx/cidade", PeerReply{R"({"success":false,"message":"cidade inexistente"})"});
    auto& console = AbreConsole();
    console.btnEnviaPedidosClick();

    // The reference point is missing from the list: the step starts and writes its line, but
    // without a city id it stops before sending.
    EXPECT_EQ(Pedidos(), QStringList({"POST /rx/token", "GET /rx/cidade?estadoId=35&nome=Presidente%20Prudente"}));
    const QStringList linhas = console.memoRetorno.Lines();
    const int falta = int(linhas.indexOf("Cidade não encontrada"));
    // A missing line gives -1, and the positions after it would then be counted from the wrong
    // place, so the test has to stop here.
    ASSERT_GE(falta, 0) << linhas.join("\n").toStdString();
    EXPECT_EQ(linhas[falta + 1], "Enviando Ponto de Referencia...");
    EXPECT_EQ(linhas[falta + 2], "cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro "
                                 "na plataforma Ravex e envie novamente.");
    EXPECT_EQ(console.memoRetorno.LineColor(falta + 2), Color::Red);
    EXPECT_FALSE(Existe("SELECT 1 FROM TALVO_VEN.PEDIDO_INTEGRACAO"));
}

// The order already has the id PD1, so the send skips the order itself and goes straight to its
// items. The refusal of the first item keeps the second from being tried and leaves the order
// without a row that marks it as sent.
TEST_F(RavexCadastros, AnItemThatTheServiceRefusesEndsTheSendBeforeTheOrderIsMarked)
{
    DefineClausulaIn(1, {1, 2});
    Sql("UPDATE TALVO_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = 'G2'");
    Sql("UPDATE TALVO_FIN.CLIENTE SET ID_CIDADE_RAVEX = '3541', ID_INTEGRACAO_RAVEX = 'P104'");
    // Ids built from the key let the body show which product was meant: PR1 is product 1.
    Sql("UPDATE TALVO_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = 'PR' || SEQUENCIAL_PRODUTO");
    Sql("UPDATE TALVO_VEN.PEDIDO SET ID_INTEGRACAO_RAVEX = 'PD1' WHERE SEQUENCIAL_PEDIDO = 1");
    peer.On("POST", "/rx/pedido/PD1/itens", PeerReply{R"({"success":false,"message":"produto inativo"})"});
    auto& console = AbreConsole();
    console.btnEnviaPedidosClick();

    EXPECT_EQ(Pedidos(), QStringList({"POST /rx/token", "POST /rx/pedido/PD1/itens"}));
    EXPECT_EQ(Corpo("/rx/pedido/PD1/itens"), R"({"quantidade":"5","valorUnitario":"62.9","produtoId":"PR1"})");
    // A refusal in the service's own JSON leaves this as the last line. An answer that is not
    // JSON, as the 503 page in the next test, adds a failure line instead.
    EXPECT_EQ(console.memoRetorno.Lines().last(), "Enviando Item: 1");
    EXPECT_FALSE(Existe("SELECT 1 FROM TALVO_VEN.PEDIDO_INTEGRACAO"));

    // An order whose row the planner left pending is marked sent.
    Sql("INSERT INTO TALVO_VEN.PEDIDO_INTEGRACAO (SEQUENCIAL_PEDIDO, SITUACAO_INTEGRACAO) VALUES (1, 'P')");
    // The peer still refuses this order's items. Once they have ids there is nothing left to send,
    // so the send reaches the marking and turns the waiting row's P into E.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET ID_INTEGRACAO_RAVEX = 'I' || SEQUENCIAL_ITEM_PEDIDO");
    console.btnEnviaPedidosClick();
    EXPECT_EQ(SelectValue("SELECT SITUACAO_INTEGRACAO FROM TALVO_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = 1")
                  .AsString(),
              "E");
}

// An order or an item that fails ends the send with its own red line: the command itself goes on to its end, so
// nothing is told as aborted and the orders after it are left alone.
TEST_F(RavexCadastros, AnOrderOrAnItemThatFailsEndsTheSendWithItsOwnLine)
{
    // These ids take the send past the customer and the products, so that the order and its items
    // are the steps that can fail.
    Sql("UPDATE TALVO_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = 'G2'");
    Sql("UPDATE TALVO_FIN.CLIENTE SET ID_CIDADE_RAVEX = '3541', ID_INTEGRACAO_RAVEX = 'P104'");
    Sql("UPDATE TALVO_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = 'PR' || SEQUENCIAL_PRODUTO");
    struct Caso {
        const char* caminho;
        PeerReply resposta;
        QString linha;
    };
    // The order of the cases matters. The first needs an order without an id, so that the order
    // itself is sent; the second gives it the id PD1, which stays. The other way round, the
    // order's own request would be skipped.
    const Caso casos[] = {
        {"/rx/pedido", PeerReply{R"({"success":false,"message":"cliente bloqueado"})"},
         R"(Atenção! Falha no Envio do Pedido - {"success":false,"message":"cliente bloqueado"}, verique no console )"
         "de integração"},
        {"/rx/pedido/PD1/itens", PeerReply{"<html>indisponível</html>", 503, "text/html"},
         "Atenção! Falha no Envio de Itens do Pedido - <html>indisponível</html>, verifique no console de integração"},
    };
    auto& console = AbreConsole();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caminho);
        DefineClausulaIn(1, {1, 2});
        if (QString(caso.caminho).contains("itens"))
            Sql("UPDATE TALVO_VEN.PEDIDO SET ID_INTEGRACAO_RAVEX = 'PD1' WHERE SEQUENCIAL_PEDIDO = 1");
        peer.On("POST", caso.caminho, caso.resposta);
        // One console serves both cases, so the lines of the case before must go, or the checks
        // below could find them.
        console.memoRetorno.Clear();
        console.btnEnviaPedidosClick();

        const QStringList linhas = console.memoRetorno.Lines();
        EXPECT_EQ(linhas.last(), caso.linha) << linhas.join('\n').toStdString();
        EXPECT_FALSE(linhas.contains("Integrando Pedido 2..."));
        // A failure here writes no pending entry to the log, unlike the refused vehicle in the
        // test after this one.
        EXPECT_FALSE(Existe("SELECT 1 FROM TALVO_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE '%Pendente%'"));
    }
}

TEST_F(RavexCadastros, TheLoadsVehicleGoesAfterItsTypeAndItsOwner)
{
    Sql("INSERT INTO TALVO_FRO.PROPRIETARIO (CODIGO_PROPRIETARIO, NOME, DESCRICAO, CNPJ_CPF) "
        "VALUES (5, 'Rota Fria', 'Rota Fria Transportes', '12345678000199')");
    Sql("UPDATE TALVO_FRO.TIPO_FROTA SET CAPACIDADE_KG = 27000, CAPACIDADE_M3 = 90 WHERE CODIGO_TIPO_FROTA = 1");
    Sql("UPDATE TALVO_FRO.EQUIPAMENTO SET CODIGO_PROPRIETARIO = 5, NUMERO_PATRIMONIO = 'F-07', TARA_KG = 8500.5 "
        "WHERE CODIGO_EQUIPAMENTO = 71");
    // A second vehicle of the same type, added without an owner. Its tare of 9100 is larger than
    // the truck's 8500.5, which shows that the type's tare is taken over the type's vehicles and
    // not from the one being sent.
    Sql("INSERT INTO TALVO_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, CODIGO_TIPO_FROTA, NUMERO_PLACA, TIPO_RODADO, TARA_KG) "
        "VALUES (73, 1, 'FRI5C66', '02', 9100)");
    auto& console = AbreConsole();
    // The command sends the vehicle named in this field, so it is set before the click.
    console.vCodigoEquipamento = 71;
    console.btnEnviaCargaClick();

    // The vehicle's body needs the ids of its type and its carrier, so both steps come first. The
    // carrier is looked up by its document number and not created.
    EXPECT_EQ(Pedidos(), QStringList({"POST /rx/token", "POST /rx/tipo-veiculo",
                                      "GET /rx/transportadora/12345678000199", "POST /rx/veiculo"}));
    // The type is named after the owner, with the largest tare of its vehicles.
    EXPECT_EQ(Corpo("/rx/tipo-veiculo"),
              R"({"nome":"Rota Fria Transportes","peso":"27000","cubagem":"90","tara":"9100","descricao":"",)"
              R"("ehCavalo":false})");
    // Load and volume come from the vehicle's type, 27000 and 90, but the tare is the vehicle's
    // own: 8500.5, not the 9100 sent for the type.
    EXPECT_EQ(Corpo("/rx/veiculo"),
              R"({"transportadoraId":"R2","tipoVeiculoId":"R1","frota":"F-07","placa":"FRI4A21","peso":"27000",)"
              R"("cubagem":"90","tara":"8500.5","eixos":"3","spot":false,"estrangeiro":false})");
    EXPECT_EQ(Campo("TALVO_FRO.TIPO_FROTA", "ID_INTEGRACAO_RAVEX", "CODIGO_TIPO_FROTA", 1), "R1");
    EXPECT_EQ(Campo("TALVO_FRO.PROPRIETARIO", "ID_INTEGRACAO_RAVEX", "CODIGO_PROPRIETARIO", 5), "R2");
    EXPECT_EQ(Campo("TALVO_FRO.EQUIPAMENTO", "ID_INTEGRACAO_RAVEX", "CODIGO_EQUIPAMENTO", 71), "R3");
    // The first entry, the token's, is dropped. The type is logged under the name of its step, the
    // carrier and the vehicle under the id that came back.
    EXPECT_EQ(RotulosDoLog().mid(1),
              QStringList({"Envio de Tipo Veículo Concluído INCLUSÃO", "R2 INCLUSÃO", "R3 INCLUSÃO"}));

    // A refused vehicle is shown with the failure's words and logged under its step.
    Sql("UPDATE TALVO_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = NULL WHERE CODIGO_EQUIPAMENTO = 71");
    // The type and the carrier keep their ids from the first send, so the second click goes
    // straight to the vehicle and meets this refusal.
    peer.On("POST", "/rx/veiculo", PeerReply{R"({"success":false,"message":"placa duplicada"})"});
    console.btnEnviaCargaClick();
    const QStringList linhas = console.memoRetorno.Lines();
    EXPECT_EQ(linhas.last(), R"(Atenção! Falha no Envio do Veículo - {"success":false,"message":"placa duplicada"})"
                             ", verifique no console de integração");
    EXPECT_EQ(console.vIdentificador, "Envio de Veículo Pendente");
    EXPECT_EQ(RotulosDoLog().last(), "Envio de Veículo Pendente INCLUSÃO");
}

TEST_F(RavexCadastros, TheLoadsSendNamesA400AsAWrongAddressButNotA404)
{
    Sql("INSERT INTO TALVO_FRO.PROPRIETARIO (CODIGO_PROPRIETARIO, NOME, DESCRICAO, CNPJ_CPF) "
        "VALUES (5, 'Rota Fria', 'Rota Fria Transportes', '12345678000199')");
    Sql("UPDATE TALVO_FRO.EQUIPAMENTO SET CODIGO_PROPRIETARIO = 5 WHERE CODIGO_EQUIPAMENTO = 71");
    auto& console = AbreConsole();
    console.vCodigoEquipamento = 71;
    // The service's answer is copied into the line as received, so the text expected here has to
    // match the reply below to the letter.
    const QString falhaTipo = R"(Atenção! Falha no Envio do Tipo Veículo - {"success":false})"
                              ", verifique no console de integração";
    const QString url = "Falha de Comunicação, verifique a URL no Cadastro de API";

    // Both replies have the same body, so it is the status alone that decides between the two
    // lines.
    peer.On("POST", "/rx/tipo-veiculo", PeerReply{R"({"success":false})", 404});
    console.btnEnviaCargaClick();
    EXPECT_EQ(console.memoRetorno.Lines().last(), falhaTipo);
    // The console's lines add up over both clicks, so this has to be checked before the second
    // click writes the line.
    EXPECT_FALSE(console.memoRetorno.Lines().contains(url));

    peer.On("POST", "/rx/tipo-veiculo", PeerReply{R"({"success":false})", 400});
    // The failed type received no id, so the second click tries it again instead of passing on to
    // the carrier.
    console.btnEnviaCargaClick();
    EXPECT_EQ(console.memoRetorno.Lines().last(), url);
}

TEST_F(RavexCadastros, EachPlannedRouteBecomesALoadListWithItsOrdersAndARefusedOrderStopsTheImport)
{
    // The start of the window. The import asks for one day from here, up to 28/12 at 06:00, as the
    // query checked below shows.
    Sql("UPDATE TALVO_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '27/12/2026 06:00:00' "
        "WHERE NOME_RECURSO = 'obterRotas'");
    // The plates are written with a hyphen and with a space, and both have to find vehicles stored
    // without either: FRI4A21 is 71 and FRG2B34 is 72.
    peer.On("GET", "/rx/rotas",
            PeerReply{R"({"success":true,"id":"imp-9","data":[)"
                      R"({"id":"RT1","distanciaAjustadaemMetros":12345,"veiculo":{"modelo":"FH","Placa":"FRI-4A21"}},)"
                      R"({"id":"RT2","distanciaAjustadaemMetros":5000,"veiculo":{"Placa":"FRG 2B34"}}]})"});
    // Order 5 is cancelled. It is left out with a line of its own but does not count as a refusal,
    // so RT1 is still finished.
    peer.On("GET", "/rx/rotas/RT1/itens",
            PeerReply{R"({"success":true,"id":"it-1","data":[{"pedido":{"numero":1,"ordemCarregamento":2}},)"
                      R"({"pedido":{"numero":5,"ordemCarregamento":1}}]})"});
    // Order 99 is the one refused. Its empty loading order and the missing one of order 6 both
    // keep the last value read, so the 3 of order 2 passes over 99 and reaches 6.
    peer.On("GET", "/rx/rotas/RT2/itens",
            PeerReply{R"({"success":true,"id":"it-2","data":[{"pedido":{"numero":2,"ordemCarregamento":3}},)"
                      R"({"pedido":{"numero":99,"ordemCarregamento":null}},{"pedido":{"numero":6}}]})"});
    auto& console = AbreConsole();
    console.vFretePadrao = "1";
    console.btnProcessaRetornoClick();

    EXPECT_EQ(Pedidos(), QStringList({"POST /rx/token",
                                      "GET /rx/rotas?pDataInicial=2026-12-27T06:00:00.000Z&pDataFinal=2026-12-28T06:00:"
                                      "00.000Z",
                                      "GET /rx/rotas/RT1/itens", "GET /rx/rotas/RT2/itens"}));
    // The key is given out when the list is made, so it is read back and then used in the checks
    // and in the expected line.
    const QString primeiro = Romaneio("RT1", "SEQUENCIAL_ROMANEIO");
    // The service sends metres and the list stores kilometres: 12345 becomes 12.345, which this
    // session prints with a comma.
    EXPECT_EQ(Romaneio("RT1", "KM_FINAL || ' ' || KM_TOTAL_VIAGEM_ROTEIRIZACAO"), "12,345 12,345");
    EXPECT_EQ(Romaneio("RT1", "CODIGO_VEICULO || LIBERADO || EXPEDIDO || TIPO_TRANSPORTE || FRETE || "
                              "CODIGO_MODALIDADE_FRETE"),
              "7110PRE1");
    EXPECT_EQ(Romaneio("RT2", "CODIGO_VEICULO"), "72");
    EXPECT_EQ(Campo("TALVO_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO", "SEQUENCIAL_PEDIDO", 1), primeiro);
    EXPECT_EQ(Campo("TALVO_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO", "SEQUENCIAL_PEDIDO", 5), "") << "a cancelled order";
    EXPECT_EQ(Campo("TALVO_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO", "SEQUENCIAL_PEDIDO", 2),
              Romaneio("RT2", "SEQUENCIAL_ROMANEIO"));
    EXPECT_EQ(Campo("TALVO_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO", "SEQUENCIAL_PEDIDO", 6),
              Romaneio("RT2", "SEQUENCIAL_ROMANEIO"))
        << "the route's other orders are linked";
    EXPECT_EQ(SelectValue("SELECT PLACA || '/' || ORDEM_CARREGAMENTO FROM TALVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO "
                          "WHERE SEQUENCIAL_PEDIDO = 6")
                  .AsString(),
              "FRG 2B34/3")
        << "an order without a loading order keeps the one before it";
    const QStringList linhas = console.memoRetorno.Lines();
    EXPECT_TRUE(linhas.contains("O Pedido 5 está cancelado e não será vinculado ao Romaneio " + primeiro));
    EXPECT_TRUE(linhas.contains("Pedido não é da empresa corrente"));
    EXPECT_TRUE(linhas.contains("Roteirização id: RT1 concluída..."));
    // The list for RT2 exists and has its good orders, yet the route is not reported as finished
    // because order 99 was refused.
    EXPECT_FALSE(linhas.contains("Roteirização id: RT2 concluída..."));
    const auto ponteiro = [] {
        return SelectValue("SELECT PONTEIRO_INTEGRACAO FROM TALVO_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = "
                           "'obterRotas'")
            .AsString();
    };
    EXPECT_EQ(ponteiro(), "27/12/2026 06:00:00") << "the window stays after a refused order";

    // The next import asks for the same window and passes over the routes it has already made.
    const size_t antes = peer.Requests().size();
    console.btnProcessaRetornoClick();
    // The one new request is for the routes. Both already have their lists, so their items are not
    // read again, order 99 is not met a second time, and nothing holds the window back.
    EXPECT_EQ(peer.Requests().size(), antes + 1);
    // Still two lists and, below, two returns: repeating the same window makes no duplicates.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX IS NOT NULL").AsInteger(),
              2);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.RETORNO_ROTEIRIZADOR").AsInteger(), 2);
    // The window moves to its end, which is still before now.
    EXPECT_EQ(ponteiro(), "28/12/2026 06:00:00");
    EXPECT_EQ(RotulosDoLog().last(), "Roteirização id: RT2 concluída... INCLUSÃO");
}

// A route becomes a load list only under an id that shows, once for all the ways the service may write it, and with
// a distance in metres that is a number and not negative; any other route makes nothing, is named in red, and keeps
// the window so that the next import asks for it again.
TEST_F(RavexCadastros, ARouteWithoutAnIdOfItsOwnOrWithANegativeDistanceMakesNoLoadList)
{
    Sql("UPDATE TALVO_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '27/12/2026 06:00:00' "
        "WHERE NOME_RECURSO = 'obterRotas'");
    // A good distance and a good plate, shared by the routes whose id is under test, so that
    // nothing but the id can refuse them.
    const QString veiculo = R"("distanciaAjustadaemMetros":5000,"veiculo":{"Placa":"FRI-4A21"})";
    const QStringList rotas = {
        R"({"id":"",)" + veiculo + "}",
        R"({"id":"   ",)" + veiculo + "}",
        R"({"id":"\u200b",)" + veiculo + "}",
        R"({"id":"R\u0000T",)" + veiculo + "}",
        "{" + veiculo + "}",
        R"({"id":7,)" + veiculo + "}",
        R"({"id":"RT1",)" + veiculo + "}",
        R"({"id":"RT1 ",)" + veiculo + "}",
        R"({"id":"RT3","distanciaAjustadaemMetros":-5000,"veiculo":{"Placa":"FRI-4A21"}})",
        R"({"id":"RT4","distanciaAjustadaemMetros":"abc","veiculo":{"Placa":"FRI-4A21"}})",
        R"({"id":"RT5","veiculo":{"Placa":"FRI-4A21"}})",
    };
    peer.On("GET", "/rx/rotas", PeerReply{(R"({"success":true,"data":[)" + rotas.join(',') + "]}").toUtf8()});
    peer.On("GET", "/rx/rotas/RT1/itens",
            PeerReply{R"({"success":true,"id":"it-1","data":[{"pedido":{"numero":1,"ordemCarregamento":1}}]})"});
    auto& console = AbreConsole();
    console.btnProcessaRetornoClick();

    // One row shows both rules: the repeated id made no second list, and 5000 metres were stored
    // as 5.
    EXPECT_EQ(SqlRows("SELECT ID_INTEGRACAO_RAVEX || '/' || KM_FINAL FROM TALVO_VEN.ROMANEIO "
                      "WHERE ID_INTEGRACAO_RAVEX IS NOT NULL"),
              QStringList{"RT1/5"});
    const QStringList recusadas = console.memoRetorno.Lines().filter("Atenção! Rota recusada: ");
    // Six for the id and three for the distance. The repeated RT1 is not among them, since it is
    // known and not faulty.
    EXPECT_EQ(recusadas.size(), 9) << console.memoRetorno.Lines().join('\n');
    EXPECT_EQ(recusadas.filter("a distância da rota RT3 não é um número de metros (-5000)").size(), 1);
    EXPECT_EQ(recusadas.filter("o retorno não traz a identificação da rota").size(), 6);
    EXPECT_EQ(SelectValue("SELECT PONTEIRO_INTEGRACAO FROM TALVO_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = "
                          "'obterRotas'")
                  .AsString(),
              "27/12/2026 06:00:00");

    // The service mends the route: the next import makes it, and the window moves on.
    peer.On(
        "GET", "/rx/rotas",
        PeerReply{
            (R"({"success":true,"data":[{"id":"RT1",)" + veiculo + R"(},{"id":"RT3",)" + veiculo + "}]}").toUtf8()});
    peer.On("GET", "/rx/rotas/RT3/itens",
            PeerReply{R"({"success":true,"id":"it-3","data":[{"pedido":{"numero":2,"ordemCarregamento":1}}]})"});
    // RT1 has its list from the first import and is passed over; RT3 now has a valid distance and
    // gets one. With no refusal left, the window moves on by its one day.
    console.btnProcessaRetornoClick();
    EXPECT_EQ(SqlRows("SELECT ID_INTEGRACAO_RAVEX FROM TALVO_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX IS NOT NULL "
                      "ORDER BY 1"),
              (QStringList{"RT1", "RT3"}));
    EXPECT_EQ(SelectValue("SELECT PONTEIRO_INTEGRACAO FROM TALVO_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = "
                          "'obterRotas'")
                  .AsString(),
              "28/12/2026 06:00:00");
}

TEST_F(RavexCadastros, AnUnknownPlateIsKeptAsAnInconsistencyAndEndsTheImport)
{
    peer.On("GET", "/rx/rotas",
            PeerReply{R"({"success":true,"data":[{"id":"RT7","distanciaAjustadaemMetros":800,)"
                      R"("veiculo":{"Placa":"ZZZ9Z99"}}]})"});
    // This does not touch the route above, whose plate matches no vehicle. It prepares the last
    // check, where the truck is found by its plate but is not active.
    Sql("UPDATE TALVO_FRO.EQUIPAMENTO SET ATIVO_INATIVO = 'I' WHERE CODIGO_EQUIPAMENTO = 71");
    auto& console = AbreConsole();
    console.btnProcessaRetornoClick();

    // The row keeps the plate as the service wrote it, and 0 in the order's place, because the
    // problem belongs to the route's vehicle and not to an order.
    EXPECT_EQ(SelectValue("SELECT DESCRICAO_INCONSISTENCIA || ' ' || PLACA || ' ' || SEQUENCIAL_PEDIDO FROM "
                          "TALVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS")
                  .AsString(),
              "Veículo não cadastrado. ZZZ9Z99 0");
    const QStringList linhas = console.memoRetorno.Lines();
    EXPECT_TRUE(linhas.contains("Atenção! Veículo não cadastrado, verifique no console de integração"));
    EXPECT_TRUE(linhas.contains("Atenção! Falha na Atualização de Rotas"));
    // The plate is checked before a list is left behind, so the same route can be imported once
    // the vehicle is registered.
    EXPECT_FALSE(Existe("SELECT 1 FROM TALVO_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = 'RT7'"));
    EXPECT_EQ(console.vIdentificador, "Atualização de Rotas Pendente");

    // An inactive vehicle is as good as unknown, whatever the plate's hyphen.
    EXPECT_EQ(console.obterVeiculoPorPlaca("FRG-2B34", 1, 0), 72);
    EXPECT_THROW(console.obterVeiculoPorPlaca("FRI-4A21", 1, 0), EAbort);
}

TEST_F(RavexCadastros, APlanningIsCancelledWithItsOrdersKeyedByTheLoadsVehicleWhenThereIsOne)
{
    auto& console = AbreConsole();
    // This number fills the placeholder in both addresses: the planning's and that of its orders.
    console.vidRetornoRoteirizador = 1000;
    console.btnCancelaRotaClick();

    EXPECT_EQ(Pedidos(), QStringList({"POST /rx/token", "PUT /rx/roteirizacao/1000/cancelar",
                                      "PUT /rx/roteirizacao/1000/pedidos/cancelar"}));
    EXPECT_EQ(console.memoRetorno.Lines().last(), "Roteirização Cancelada com sucesso...");
    // The planning was requested first and received R1, but its entry comes after the one for the
    // orders, R2. The log therefore does not follow the order of the requests here.
    EXPECT_EQ(RotulosDoLog().mid(1), QStringList({"R2 INCLUSÃO", "R1 INCLUSÃO"}));
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.INTEGRACAO_LOG WHERE CHAVE IS NULL").AsInteger(), 2)
        << "no load vehicle send has named a vehicle";
}

TEST_F(RavexCadastros, AStateLookupThatIsNotRegisteredShowsBothFailuresAndEndsTheSend)
{
    DefineClausulaIn(1, {1});
    Sql("UPDATE TALVO_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = 'G2'");
    // With the resource gone there is no address to call, so the send has to stop without a
    // request for the state.
    Sql("DELETE FROM TALVO_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'obterEstado'");
    auto& console = AbreConsole();
    console.btnEnviaPedidosClick();

    EXPECT_EQ(Pedidos(), QStringList({"POST /rx/token"}));
    const QStringList linhas = console.memoRetorno.Lines();
    // Takes whatever follows the look-up's own line, so the comparison also proves that nothing is
    // written after the two failures. If that line were missing, the search would give -1, the
    // whole text would be compared, and the check would fail.
    EXPECT_EQ(linhas.mid(linhas.indexOf("Buscando Estado...") + 1),
              QStringList({"Atenção, recurso login não parametrizado no Console de Integração",
                           "Atenção, recurso obterEstado não parametrizado na API 60, verifique no console de "
                           "Integração."}));
    EXPECT_EQ(console.vRecurso, "ObterEstado");
    EXPECT_TRUE(console.vErro);
}

TEST_F(RavexCadastros, TheUpdatesPutTheCustomerAndTheVehicleUnderTheirOwnIds)
{
    Sql("UPDATE TALVO_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = 'P104' WHERE CODIGO_CLIENTE = 104");
    Sql("UPDATE TALVO_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = 'V71', NUMERO_PATRIMONIO = 'F-07', TARA_KG = 8500 "
        "WHERE CODIGO_EQUIPAMENTO = 71");
    Sql("UPDATE TALVO_FRO.TIPO_FROTA SET ID_INTEGRACAO_RAVEX = 'T1', CAPACIDADE_KG = 27000, CAPACIDADE_M3 = 90 "
        "WHERE CODIGO_TIPO_FROTA = 1");
    auto& console = AbreConsole();
    // The two updates take no customer or vehicle as an argument; they work on what these fields
    // name.
    console.vSequencialPedido = 1;
    console.vCodigoCliente = 104;
    console.vCodigoEquipamento = 71;
    // The methods are called directly and not through a button, so the test has to obtain the
    // token first.
    console.Autenticacao(60, "Authenticate");

    EXPECT_TRUE(console.alterarPontoReferencia(60, "alterarPontoReferencia"));
    EXPECT_TRUE(console.alterarVeiculoRavex(60, "alterarVeiculo"));
    EXPECT_EQ(Pedidos().mid(1), QStringList({"PUT /rx/ponto-referencia/P104", "PUT /rx/veiculo/V71"}));
    // The update leaves the customer's city as the service has it.
    EXPECT_FALSE(Corpo("/rx/ponto-referencia/P104").contains("cidadeId"));
    EXPECT_TRUE(Corpo("/rx/ponto-referencia/P104").startsWith(R"({"codigo":"104","tipoPessoa":"F",)"));
    // An update sends less than the first send: the carrier, the plate and the number of axles are
    // left out.
    EXPECT_EQ(Corpo("/rx/veiculo/V71"),
              R"({"tipoVeiculoId":"T1","frota":"F-07","peso":"27000","cubagem":"90","tara":"8500","spot":true})");
    // The id in the answer replaces the stored one, P104 by R1 and V71 by R2, so a further update
    // would go to the new id.
    EXPECT_EQ(Campo("TALVO_FIN.CLIENTE", "ID_INTEGRACAO_RAVEX", "CODIGO_CLIENTE", 104), "R1");
    EXPECT_EQ(Campo("TALVO_FRO.EQUIPAMENTO", "ID_INTEGRACAO_RAVEX", "CODIGO_EQUIPAMENTO", 71), "R2");
    EXPECT_EQ(console.memoRetorno.Lines().filter("sucesso").size(), 2);
}

namespace {

/// A look-up answered with a list, whose first item would read as a success when searched as a member.
struct RavexBuscaSemObjeto : RavexCadastros {
    // Serves both as the peer's reply and as part of the expected line, since the console repeats
    // the answer word for word.
    const QString lista = R"([{"success":true,"id":"35"}])";

    // Sends order 1 with the look-up at the given path answered by the list, then checks the
    // failure's line, its colour and the state the console is left in. What has to be known before
    // that look-up is set by the caller. The ASSERT leaves only this method, so the caller's own
    // checks still run after it fails.
    void Busca(const char* caminho, const QString& falha, const QString& recurso, const QString& identificador)
    {
        DefineClausulaIn(1, {1});
        Sql("UPDATE TALVO_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = 'G2'");
        peer.On("GET", caminho, PeerReply{lista.toUtf8()});
        auto& console = AbreConsole();
        console.btnEnviaPedidosClick();

        // The look-up has to be the last request, as a step after it would mean that the list was
        // taken for a success. The query is cut off so that one check fits both paths.
        EXPECT_EQ(Pedidos().last().section('?', 0, 0), "GET " + QString(caminho));
        // Holds for both look-ups: a failed state look-up ends the send before the city is asked
        // for.
        EXPECT_TRUE(Campo("TALVO_FIN.CLIENTE", "ID_CIDADE_RAVEX", "CODIGO_CLIENTE", 104).isEmpty());
        const QStringList linhas = console.memoRetorno.Lines();
        const QString linha = falha + lista + ", verifique no console de integração";
        ASSERT_TRUE(linhas.contains(linha)) << linhas.join("\n").toStdString();
        EXPECT_EQ(console.memoRetorno.LineColor(int(linhas.indexOf(linha))), Color::Red);
        EXPECT_EQ(console.vRecurso, recurso);
        EXPECT_EQ(console.vIdentificador, identificador);
        // A look-up has no body, and the console records an empty object for it.
        EXPECT_EQ(console.vJsonEnvio, "{}");
        EXPECT_TRUE(console.vErro);
    }
};

} // namespace

TEST_F(RavexBuscaSemObjeto, AStateLookupFailsAndStoresNothing)
{
    Busca("/rx/estado", "Atenção! Falha no ObterEstado - ", "ObterEstado", "Localiza ObterEstado Pendente");
    // The token and the state look-up, with nothing sent after them.
    EXPECT_EQ(Pedidos().size(), 2);
    EXPECT_TRUE(Campo("TALVO_FIN.CLIENTE", "ID_UF_RAVEX", "CODIGO_CLIENTE", 104).isEmpty());
}

TEST_F(RavexBuscaSemObjeto, ACityLookupFailsAndStoresNothing)
{
    // A known state lets the send pass the state look-up, so that the city's is the one that
    // receives the list.
    Sql("UPDATE TALVO_FIN.CLIENTE SET ID_UF_RAVEX = '35' WHERE CODIGO_CLIENTE = 104");
    Busca("/rx/cidade", "Atenção! Falha no Localiza Entrega - ", "BuscarEstado", "Localiza Entrega Pendente");
    EXPECT_EQ(Pedidos().size(), 2);
}
