/*
 * Exercises the card checkout's whole life against a local HTTP peer: creating a link, changing
 * and deleting it, finding its payment, capturing and voiding. The fixture makes order 1 payable
 * by card with a valid token, and Autorizado moves it on to an authorised payment. Tests register
 * the peer's reply, call the checkout, then compare its result with the order, the transaction
 * history and the requests received. Amounts travel in cents, so 9266 in the database is 926600 on
 * the wire. The last test needs neither database nor peer and covers the static readers.
 */
#include "logistics/integracao/CieloCheckout.h"

#include "testing/Peers.h"
#include "testing/Screen.h"

namespace {

/// Order 1 (9.266,00) is paid by card through the checkout, whose token is still valid.
struct Checkout : ScreenTest {
    HttpPeer peer;
    TCieloCheckout checkout;
    QString retorno;

    Checkout()
    {
        // A validity one day ahead lets the tests go straight to the checkout's own requests; the
        // renewal test clears it.
        Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = '" + peer.Url() +
            "', TOKEN = 'segredo-antigo', VALIDADE_TOKEN = SYSDATE + 1 WHERE ID_INTEGRACAO_API = 2");
        // The order is accepted only while its charge type has this integration type; the refusal
        // test sets it back to 0.
        Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET TIPO_INTEGRACAO_API = 1 WHERE ID_ESPECIE_COBRANCA = 6");
        // Placed before the payments that the replies below give.
        Sql("UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 6, DATA_EMISSAO = DATE '2026-12-19' "
            "WHERE SEQUENCIAL_PEDIDO = 1");
    }

    static Variant Pedido(const QString& coluna)
    {
        // Queries on each call, so an assertion sees what the checkout has just written.
        return BuscaCampo("TALVO_VEN.PEDIDO", coluna, "SEQUENCIAL_PEDIDO", 1);
    }
    static TOpenQuery Historico()
    {
        // Newest first: a column read from a fresh Historico() is that of the latest transaction,
        // while RecordCount counts them all.
        return CriaQuery("SELECT * FROM TALVO_VEN.HISTORICO_TRANSACAO_CARTAO WHERE SEQUENCIAL_PEDIDO = 1 "
                         "ORDER BY ID_HISTORICO_TRANSACAO_CARTAO DESC");
    }
    /// A link, and the payment authorised through it.
    void Autorizado(const QString& valor = "9266")
    {
        // Both identifiers are needed: the link's id for queries through the link, and the order
        // number for queries by number, capture and void.
        Sql("UPDATE TALVO_VEN.PEDIDO SET ID_LINK = 'lnk-1', ORDER_NUMBER_LINK = 'ord-9', CARTAO_SITUACAO = 'A' "
            "WHERE SEQUENCIAL_PEDIDO = 1");
        // Status 7 is the one that an "Authorized" reply records, and the authorisation holds for
        // five more days. The value is spliced in as SQL text, so a fraction would need a decimal
        // point.
        Sql("INSERT INTO TALVO_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
            "OPERACAO, VALOR, STATUS, VIGENCIA_AUTORIZACAO) VALUES (1, 1, 'A', " +
            valor + ", 7, SYSDATE + 5)");
    }
};

} // namespace

TEST_F(Checkout, ALinkIsCreatedAndTheOrderAwaitsItsPayment)
{
    peer.On("POST", "/api/links",
            PeerReply{R"({"id":"lnk-1","shortUrl":"https://pag.example/lnk-1","price":926600,)"
                      R"("expirationDate":"2027-01-10T12:00:00Z"})",
                      201});
    EXPECT_EQ(checkout.CriarLinkPagamento("1", retorno), "OK");

    const auto pedido = peer.Requests().front();
    EXPECT_EQ(pedido.headers.Value("Authorization"), "Bearer segredo-antigo");
    const Json link = Json::Parse(pedido.Text());
    // Compares the names in order, so an added, missing or moved member fails here.
    EXPECT_EQ(link.Names(), (std::vector<QString>{"Type", "name", "description", "showDescription", "price", "weight",
                                                  "shipping", "SoftDescriptor"}));
    EXPECT_EQ(link["name"].AsString(), "Pedido (1)");
    // The order's 9266.00 times 100, without a separator.
    EXPECT_EQ(link["price"].AsString(), "926600");
    EXPECT_EQ(link["weight"].AsString(), "220000");
    EXPECT_EQ(link["SoftDescriptor"].AsString(), "Pedido1");
    // As the server writes them: the weight in ten places, the value in twenty-one, of which ten are the currency's.
    EXPECT_EQ(link["description"].AsString().section('|', 0, 0),
              "Picanha Resfriada    -    100,000(KG) - " + QString(11, ' ') + "R$6.290,00");

    EXPECT_EQ(Pedido("ID_LINK"), "lnk-1");
    EXPECT_EQ(Pedido("URL_LINK"), "https://pag.example/lnk-1");
    // Creating the link changes two situations: the order's becomes 'E' and the card's becomes
    // 'P', awaiting payment.
    EXPECT_EQ(Pedido("SITUACAO"), "E");
    EXPECT_EQ(Pedido("CARTAO_SITUACAO"), "P");
    auto historico = Historico();
    EXPECT_EQ(historico["OPERACAO"].Value(), "A");
    EXPECT_EQ(historico["VALOR"].AsFloat(), 9266);
    // The history starts with the link itself, operation 'A' and status 1, before any payment
    // exists.
    EXPECT_EQ(historico["STATUS"].Value(), 1);
    // The clock time of the reply is kept as it stands: 12:00:00Z is stored as 12:00:00, with no
    // shift to local time.
    EXPECT_EQ(historico["VIGENCIA_AUTORIZACAO"].AsDateTime(), StrToDateTime("10/01/2027 12:00:00"));
    EXPECT_EQ(SelectValue("SELECT URL_LINK FROM TALVO_VEN.NOTIFICACAO_LINK_PAGAMENTO"), "https://pag.example/lnk-1");
    EXPECT_EQ(SelectValue("SELECT SITUACAO FROM TALVO_MAT.INTEGRACAO_LOG"), "Integração Concluida");
}

TEST_F(Checkout, ALongDescriptionIsCutWithTheCommasBetweenItsLinesAndThenLosesThem)
{
    QStringList linhas;
    // Twelve extra items make the description long enough to reach the cut. They differ only in
    // product number, 900 to 911.
    for (int i = 0; i < 12; ++i)
        linhas << QString("SELECT %1, 1, 1, 'U', 1, 10 FROM DUAL").arg(900 + i);
    Sql("INSERT INTO TALVO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
        "TIPO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO) " +
        linhas.join(" UNION ALL "));
    peer.On("POST", "/api/links", PeerReply{R"({"id":"lnk-1","shortUrl":"https://pag.example/lnk-1","price":1})", 201});
    ASSERT_EQ(checkout.CriarLinkPagamento("1", retorno), "OK");

    // The lines, each ending in "|", are joined by commas and cut to 512 characters before the commas go.
    const QString descricao = Json::Parse(peer.Requests().front().Text())["description"].AsString();
    // The length of one line with its "|". The size check below relies on the lines having equal
    // lengths.
    const qsizetype linha = descricao.indexOf('|') + 1;
    // Without a "|" the index is -1 and the length 0, which would make the arithmetic below
    // meaningless.
    ASSERT_GT(linha, 0);
    EXPECT_FALSE(descricao.contains("|,"));
    // Each line and its comma fill linha + 1 characters, so the integer division counts the commas
    // within the 512. With a line of 63, for example, there are 512 / 64 = 8 commas and 504
    // characters remain.
    EXPECT_EQ(descricao.size(), 512 - 512 / (linha + 1));
}

TEST_F(Checkout, AnUnshippedLineIsValuedByTheWeightUnitOfItsProduct)
{
    // Picanha counted in boxes but weighed in kilograms: the boxes are valued by their average weight.
    Sql("UPDATE TALVO_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'CX', CODIGO_UNIDADE_PESO = 'KG' "
        "WHERE SEQUENCIAL_PRODUTO = 1");
    peer.On("POST", "/api/links", PeerReply{R"({"id":"lnk-1","shortUrl":"https://pag.example/lnk-1","price":1})", 201});
    ASSERT_EQ(checkout.CriarLinkPagamento("1", retorno), "OK");

    const QString descricao = Json::Parse(peer.Requests().front().Text())["description"].AsString();
    // The same value as in the link test, where the item is shown in kilograms; the change of
    // counting unit must not alter it.
    EXPECT_TRUE(descricao.section('|', 0, 0).endsWith("R$6.290,00")) << descricao;
}

TEST_F(Checkout, ALapsedTokenIsRenewedAndReachesNoLog)
{
    // A token without a validity date counts as lapsed, even though its text is still stored.
    Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET VALIDADE_TOKEN = NULL");
    peer.On("POST", "/oauth/token",
            PeerReply{R"({"access_token":"segredo-novo","token_type":"bearer","expires_in":1200})"});
    // This reply has the default status and no "expirationDate", unlike the 201 of the first test,
    // and must be accepted as well.
    peer.On("POST", "/api/links", PeerReply{R"({"id":"lnk-2","shortUrl":"https://pag.example/lnk-2","price":100})"});
    EXPECT_EQ(checkout.CriarLinkPagamento("1", retorno), "OK");

    // The order matters: the token is requested first, with Basic credentials, and the link then
    // uses the new token rather than the stored one.
    EXPECT_EQ(peer.Requests()[0].headers.Value("Authorization"), "Basic " + QByteArray("loja:loja").toBase64());
    EXPECT_EQ(peer.Requests()[1].headers.Value("Authorization"), "Bearer segredo-novo");
    EXPECT_EQ(BuscaCampo("TALVO_MAT.INTEGRACAO_API", "TOKEN", "ID_INTEGRACAO_API", 2), "segredo-novo");
    // The old and the new token both contain "segredo", so one pattern finds either of them in the
    // request, reply or message columns.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.INTEGRACAO_LOG WHERE JSON_RETORNO LIKE '%segredo%' OR "
                          "JSON_ENVIO LIKE '%segredo%' OR MENSAGEM_RETORNO LIKE '%segredo%'"),
              0);
    // Without "expirationDate" the link lasts 360 hours.
    EXPECT_NEAR(Historico()["VIGENCIA_AUTORIZACAO"].AsDateTime().Days(), (Now() + 15).Days(), 0.01);
}

TEST_F(Checkout, RefusesOrdersThatItCannotServe)
{
    // Each refusal has its own message: an unknown order, then order 1 without a link, then
    // without an order number.
    EXPECT_EQ(checkout.CriarLinkPagamento("999", retorno), "Pedido não foi encontrado, Verifique.");
    EXPECT_EQ(checkout.ExcluirLinkPagamento("1", retorno), "ID Link Checkout Cielo não localizado, Verifique.");
    EXPECT_EQ(checkout.ConsultarPagamentoCheckoutOrderNumber("1", retorno),
              "Order Number Link não gerado para o pedido, Verifique.");
    // With the integration type at 0, the order that the other tests use is refused too.
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET TIPO_INTEGRACAO_API = 0");
    EXPECT_EQ(checkout.CriarLinkPagamento("1", retorno),
              "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
    // The refusals come from the database state alone, before any contact with the service.
    EXPECT_TRUE(peer.Requests().empty());
}

TEST_F(Checkout, AnErrorStatusIsTheResultAndStaysPending)
{
    peer.On("POST", "/api/links", PeerReply{.body = R"({"message":"Preço inválido"})", .status = 400});
    // The reply's body is embedded in a JSON text, hence the escaped quotes; `retorno` receives
    // the same body unescaped.
    EXPECT_EQ(checkout.CriarLinkPagamento("1", retorno),
              R"({"errorCode":"404","status":"Erro","message":"Erro ao executar {\"message\":\"Preço inválido\"}"})");
    EXPECT_EQ(retorno, R"({"message":"Preço inválido"})");
    // A failed creation must leave the order without a link, and the log row marked 1 as still to
    // be resolved.
    EXPECT_TRUE(Pedido("ID_LINK").IsNull());
    EXPECT_EQ(SelectValue("SELECT RESOLVE_INTEGRACAO FROM TALVO_MAT.INTEGRACAO_LOG"), 1);
}

TEST_F(Checkout, CaptureGoesUpToTheInvoiceAndVoidCancels)
{
    // Authorised for 1500 but invoiced for 1200, so the test can tell which of the two amounts is
    // captured.
    Autorizado("1500");
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
        "VALUES (3, 1)");
    // The approved title's value changes as a user changes it: back to editing, and approved again.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR = 1200, SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    peer.On("PUT", "/api/orders/ord-9/capture", PeerReply{R"({"status":2})"});
    EXPECT_EQ(checkout.CapturarTransacao("1", retorno), "OK");
    EXPECT_EQ(peer.Requests().back().path, "/api/orders/ord-9/capture");
    // The invoice's 1200 in cents, not the authorised 1500. It travels in the query string.
    EXPECT_EQ(peer.Requests().back().query, "amount=120000");
    EXPECT_EQ(Historico()["OPERACAO"].Value(), "V");
    // The history records the captured value, not the authorised one.
    EXPECT_EQ(Historico()["VALOR"].AsFloat(), 1200);

    peer.On("PUT", "/api/orders/ord-9/void", PeerReply{R"({"status":5})"});
    EXPECT_EQ(checkout.CancelarTransacao("1", retorno), "OK");
    EXPECT_EQ(Pedido("CARTAO_SITUACAO"), "C");
    // The repeated call meets the card situation 'C' left by the first and returns a message
    // instead of "OK".
    EXPECT_EQ(checkout.CancelarTransacao("1", retorno), "A Transação já está cancelado no sistema Cielo, Verifique.");
}

TEST_F(Checkout, ACaptureThatIsNotAuthorisedRecordsNothing)
{
    Autorizado();
    peer.On("PUT", "/api/orders/ord-9/capture", PeerReply{R"({"status":3})"});
    // A successful HTTP reply is not enough: the status in the body decides, and 3 is reported as
    // not authorised.
    EXPECT_EQ(checkout.CapturarTransacao("1", retorno), "Erro ao capturar a transação: Transação não autorizada");
    // The one row is the authorisation that Autorizado inserted.
    EXPECT_EQ(Historico().RecordCount(), 1);

    // An invoice above what was authorised is refused before any request.
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
        "VALUES (4, 1)");
    EXPECT_EQ(checkout.CapturarTransacao("1", retorno),
              "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
    // The one request is the first capture; the refused one added none.
    EXPECT_EQ(peer.Requests().size(), 1u);
}

TEST_F(Checkout, ALapsedLinkWithoutPaymentIsRecordedAsExpired)
{
    Autorizado();
    // The lapse is judged from this date: a 404 for a link past its validity means that nobody
    // paid, which is a result and not an error.
    Sql("UPDATE TALVO_VEN.HISTORICO_TRANSACAO_CARTAO SET VIGENCIA_AUTORIZACAO = SYSDATE - 2");
    peer.On("GET", "/api/links/lnk-1/payments", PeerReply{.body = "", .status = 404});
    EXPECT_EQ(checkout.ConsultarPagamentoIDLink("1", retorno), "OK");
    // Expiry closes both situations but keeps the order number already stored.
    EXPECT_EQ(Pedido("SITUACAO"), "C");
    EXPECT_EQ(Pedido("CARTAO_SITUACAO"), "C");
    EXPECT_EQ(Pedido("ORDER_NUMBER_LINK"), "ord-9");
    EXPECT_EQ(Historico()["STATUS"].Value(), 4);
    // The expiry is recorded with status 4 and value 0, since no money was held.
    EXPECT_EQ(Historico()["VALOR"].AsFloat(), 0);

    // While it is valid, the same answer is a failure.
    Sql("UPDATE TALVO_VEN.HISTORICO_TRANSACAO_CARTAO SET VIGENCIA_AUTORIZACAO = SYSDATE + 2");
    // The update has no WHERE, so each history row is valid again, whichever of them the query
    // reads.
    EXPECT_CONTAINS(checkout.ConsultarPagamentoIDLink("1", retorno), "Erro ao executar ");
}

TEST_F(Checkout, APaymentFoundThroughTheLinkAuthorisesTheOrder)
{
    Autorizado();
    // The price comes as text in cents, and the date is later than the order's issue on 19/12,
    // which a payment must not precede.
    peer.On("GET", "/api/links/lnk-1/payments",
            PeerReply{R"({"orders":[{"orderNumber":"ord-10","payment":{"status":"Paid","price":"926600",)"
                      R"("createdDate":"2026-12-20T10:00:00Z"}}]})"});
    EXPECT_EQ(checkout.ConsultarPagamentoIDLink("1", retorno), "OK");
    // The number from the reply replaces the "ord-9" stored before.
    EXPECT_EQ(Pedido("ORDER_NUMBER_LINK"), "ord-10");
    EXPECT_EQ(Pedido("SITUACAO"), "A");
    EXPECT_EQ(Historico()["OPERACAO"].Value(), "P");
    // "Paid" is recorded as status 2, under operation 'P' for a query through the link.
    EXPECT_EQ(Historico()["STATUS"].Value(), 2);
    // `retorno` holds the reply, and the member is found whatever the case of its name.
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(retorno, "ORDERNUMBER"), "ord-10");
}

TEST_F(Checkout, APaymentFoundThroughTheOrderNumberRecordsItsBrandAndAuthorisation)
{
    Autorizado();
    peer.On("GET", "/api/orders/ord-9",
            PeerReply{R"({"cart":{"items":[{"unitPrice":"926600"}]},"payment":{"status":"Authorized",)"
                      R"("createdDate":"2026-12-20T10:00:00Z","finishedDate":"2026-12-20T10:05:00Z",)"
                      R"("brand":"Visa","authorizationCode":"A1B2"}})"});
    EXPECT_EQ(checkout.ConsultarPagamentoCheckoutOrderNumber("1", retorno), "OK");
    auto historico = Historico();
    // A query by order number is recorded as operation 'F', where the one through the link gives
    // 'P'.
    EXPECT_EQ(historico["OPERACAO"].Value(), "F");
    EXPECT_EQ(historico["STATUS"].Value(), 7);
    // The value comes from the cart item's unit price: 926600 cents give 9266.
    EXPECT_EQ(historico["VALOR"].AsFloat(), 9266);
    EXPECT_EQ(historico["BANDEIRA"].Value(), "Visa");
    EXPECT_EQ(historico["CODIGO_AUTORIZACAO"].Value(), "A1B2");
    // Fifteen days after the finish: 20/12/2026 10:05 gives 04/01/2027 10:05. The creation time of
    // 10:00 would give a different minute, so the two dates cannot be confused.
    EXPECT_EQ(historico["VIGENCIA_AUTORIZACAO"].AsDateTime(), StrToDateTime("04/01/2027 10:05:00"));
    // The order's situation is the link's, and stays.
    EXPECT_EQ(Pedido("SITUACAO"), "A");
}

// A payment marks the order only under a checkout number that is a code, at a time that is not after now, and when
// asked by its number, under that number; any other reply records nothing and says why.
TEST_F(Checkout, APaymentReplyThatIsNoProofRecordsNothing)
{
    // Leaves "ord-9" and one history row, the state that each case below must find unchanged.
    Autorizado();
    // `numero` is inserted as raw JSON with its own quotes, so a case can pass an empty text or an
    // escape such as \n; `data` goes between quotes that the lambda supplies.
    const auto link = [](const QString& numero, const QString& data) {
        return PeerReply{(R"({"orders":[{"orderNumber":)" + numero +
                          R"(,"payment":{"status":"Paid","price":"926600","createdDate":")" + data + R"("}}]})")
                             .toUtf8()};
    };
    // `extra` is either empty or a whole member with its trailing comma. The creation date stays
    // valid, so only the finish date or the extra member can cause the refusal.
    const auto pedido = [](const QString& extra, const QString& fim) {
        return PeerReply{(R"({"cart":{"items":[{"unitPrice":"926600"}]},)" + extra +
                          R"("payment":{"status":"Authorized","createdDate":"2026-12-20T10:00:00Z","finishedDate":")" +
                          fim + R"("}})")
                             .toUtf8()};
    };
    // `motivo` is a fragment of the expected message, which ties each case to its own rule rather
    // than to refusal in general. The dates lie close to the limit: 18/12 at 23:59 is one minute
    // before the order's day.
    const struct {
        const char* caso;
        const char* caminho;
        PeerReply resposta;
        const char* motivo;
    } casos[] = {
        {"no number", "/api/links/lnk-1/payments", link(R"("")", "2026-12-20T10:00:00Z"), "não é um código"},
        {"blank number", "/api/links/lnk-1/payments", link(R"(" \u200b ")", "2026-12-20T10:00:00Z"), "não é um código"},
        {"line feed in the number", "/api/links/lnk-1/payments", link(R"("ord\n10")", "2026-12-20T10:00:00Z"),
         "não é um código"},
        {"a payment of 2099", "/api/links/lnk-1/payments", link(R"("ord-10")", "2099-01-01T10:00:00Z"),
         "posterior a agora"},
        {"another order", "/api/orders/ord-9", pedido(R"("orderNumber":"ord-77",)", "2026-12-20T10:05:00Z"),
         "o número do pedido do retorno (\"ord-77\") não é o do documento (ord-9)"},
        {"finished in 2099", "/api/orders/ord-9", pedido("", "2099-01-01T10:05:00Z"), "posterior a agora"},
        {"a payment before the order", "/api/links/lnk-1/payments", link(R"("ord-10")", "2026-12-18T23:59:00Z"),
         "anterior ao pedido (19/12/2026)"},
        {"finished before the order", "/api/orders/ord-9", pedido("", "2026-12-18T10:05:00Z"),
         "anterior ao pedido (19/12/2026)"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Cases share two paths, so each registers its own reply just before its call.
        peer.On("GET", caso.caminho, caso.resposta);
        // The path selects the query: those with "links" go through the link's id, the others
        // through the order number.
        const QString resultado = QString(caso.caminho).contains("links")
                                      ? checkout.ConsultarPagamentoIDLink("1", retorno)
                                      : checkout.ConsultarPagamentoCheckoutOrderNumber("1", retorno);
        EXPECT_CONTAINS(resultado, "Retorno recusado: ");
        EXPECT_CONTAINS(resultado, caso.motivo);
        // Refusals leave no trace, so the cases can share one fixture without restoring anything
        // between them.
        EXPECT_EQ(Pedido("ORDER_NUMBER_LINK"), "ord-9");
        EXPECT_EQ(Historico().RecordCount(), 1);
    }
}

TEST_F(Checkout, AChangedLinkIsSentWithoutShowingItsDescription)
{
    Autorizado();
    peer.On("PUT", "/api/links/lnk-1", PeerReply{R"({"id":"lnk-1","shortUrl":"https://pag.example/lnk-1","price":1})"});
    EXPECT_EQ(checkout.AtualizarLinkPagamento("1", retorno), "OK");
    // The creation test requires this member; an update must leave it out.
    EXPECT_FALSE(Json::Parse(peer.Requests().back().Text()).Has("showDescription"));

    // A 204 with an empty body is success here, so the deletion cannot depend on parsing a reply.
    peer.On("DELETE", "/api/links/lnk-1", PeerReply{"", 204});
    EXPECT_EQ(checkout.ExcluirLinkPagamento("1", retorno), "OK");
    // Deletion clears the link's id, closes the card situation and adds a history entry with
    // status 5.
    EXPECT_TRUE(Pedido("ID_LINK").IsNull());
    EXPECT_EQ(Pedido("CARTAO_SITUACAO"), "C");
    EXPECT_EQ(Historico()["STATUS"].Value(), 5);
}

TEST(CieloCheckout, ReadsNamesAndStatuses)
{
    const QString json = R"({"orders":[{"a":{"orderNumber":"1"}},{"only":"x"}],"z":"ç"})";
    // Spaces around the requested name are ignored, and the member is found inside a nested object
    // of the order.
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(json, " orderNumber "), "1");
    // Only the first element of "orders" is searched; "only" sits in the second.
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(json, "only"), "");
    // Once "orders" is present the search does not fall back to the top level, even when the array
    // is empty or, as in the next line, its first element is not an object.
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(R"({"orders":[],"orderNumber":"1"})", "orderNumber"), "");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(R"({"orders":["x"],"orderNumber":"1"})", "orderNumber"), "");
    // Unreadable text gives an empty string rather than an exception, so a caller cannot tell it
    // from a missing member.
    EXPECT_EQ(TCieloCheckout::getCamposJsonString("não é json", "a"), "");
    EXPECT_EQ(TCieloCheckout::RetornaStatusPagamento("Voided"), 5);
    EXPECT_EQ(TCieloCheckout::RetornaStatusPagamento("Não Finalizado"), 6);
    // An unknown status name gives 0.
    EXPECT_EQ(TCieloCheckout::RetornaStatusPagamento("outro"), 0);
}
