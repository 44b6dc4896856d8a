/*
 * Posts reclassifications through TReclassificacao to a local HTTP peer and checks both the JSON
 * that arrives and the text that comes back. The fixture seeds a load list and points the
 * integration's URL at the peer; the invoice and production tests add their own rows on top. The
 * third argument of Post_Reclassificacao picks the kind of document: FAT for a load list, NF for
 * an incoming invoice, OP and EP for a production table. A test that expects a post registers the
 * peer's reply first, then reads the body from the peer's request list.
 */
#include "logistics/integracao/Reclassificacao.h"

#include "testing/Peers.h"
#include "testing/Screen.h"

namespace {

/// Load list 70 holds orders 1 and 2. Order 1's line 1 went out as product 2 (1002) boxes where 1 (1001) was entered,
/// and order 2's line 3 went out as what was entered.
struct Reclassificacao : ScreenTest {
    // Built before the constructor's body, which needs its address, and new for each test, so the
    // request list starts empty.
    HttpPeer peer;

    Reclassificacao()
    {
        // The third test sets this URL to NULL to show that the integration then sends nothing.
        Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = '" + peer.Url() + "' WHERE ID_INTEGRACAO_API = 1");
        Sql("INSERT INTO TALVO_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO) VALUES (4, '04', 'Acabado')");
        // There is no WHERE, so whichever material a test picks has the type.
        Sql("UPDATE TALVO_MAT.MATERIAL SET ID_TIPO_ITEM_EFD = 4");
        Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 70 WHERE SEQUENCIAL_PEDIDO IN (1, 2)");
        // These rows are set against the lots inserted next: item 1 has product 1 here and product
        // 2 there, item 3 has product 2 in both, so only item 1 counts as changed.
        Sql("INSERT INTO TALVO_MAT.CONTA_CORRENTE_PRODUTO (ID_CONTA_CORRENTE_PRODUTO, SEQUENCIAL_PRODUTO, "
            "SEQUENCIAL_ITEM_PEDIDO, OPERACAO) SELECT 1, 1, 1, 'E' FROM DUAL UNION ALL SELECT 2, 2, 3, 'E' FROM DUAL");
        // Item 1's two lots give the payload its quantity of 2 and its weight of 20.5 + 19.5 = 40.
        // The 25 of item 3 must not show up in it.
        Sql("INSERT INTO TALVO_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, "
            "CODIGO_ALMOXARIFADO, PESO) SELECT 1, 1, 2, 1, 20.5 FROM DUAL UNION ALL SELECT 2, 1, 2, 1, 19.5 FROM DUAL "
            "UNION ALL SELECT 3, 3, 2, 1, 25 FROM DUAL");
    }

    // Posts as a load list; the defaults insert list 70, the one seeded above.
    QString Envia(const QString& chave = "70", const QString& operacao = "I")
    {
        return TReclassificacao().Post_Reclassificacao(chave, operacao, "FAT", "N");
    }
};

} // namespace

TEST_F(Reclassificacao, ALoadListSendsItsChangedProductsOnce)
{
    peer.On("POST", "/api/reclassificacao", PeerReply{R"({"status":"OK","message":"ok"})"});
    EXPECT_EQ(Envia(), "OK");

    const Json envio = Json::Parse(peer.Requests().front().Text());
    // The names are compared in order, so a member that is added, dropped or moved fails here.
    EXPECT_EQ(envio.Names(), (std::vector<QString>{"documento", "operacao", "id_integracao", "dados"}));
    EXPECT_EQ(envio["operacao"].AsString(), "insert");
    EXPECT_EQ(envio["id_integracao"].AsInteger(), 70);
    // The prefix depends on the kind of document: ROM here, NE, OP and EP in the tests below.
    EXPECT_EQ(envio["dados"]["documento"].AsString(), "ROM70");
    EXPECT_EQ(envio["dados"]["codigo_empresa"].AsInteger(), 1);
    const Json& itens = envio["dados"]["itens"];
    // Stops the test on a wrong count, so that the lines below do not index an empty list.
    ASSERT_EQ(itens.Count(), 1);
    // The origin is the product found in the lots, the destination the one that was entered.
    EXPECT_EQ(itens[0]["codigo_produto_origem"].AsString(), "1002");
    EXPECT_EQ(itens[0]["codigo_produto_destino"].AsString(), "1001");
    EXPECT_EQ(itens[0]["quantidade"].AsInteger(), 2);
    EXPECT_EQ(itens[0]["peso"].AsFloat(), 40);
    EXPECT_EQ(itens[0]["id_endereco_origem"].AsString(), " ");
    EXPECT_EQ(SelectValue("SELECT IDENTIFICADOR FROM TALVO_MAT.INTEGRACAO_LOG"), "INCLUSÃO");
}

TEST_F(Reclassificacao, DeletionIsPostedAndRefusalsComeBack)
{
    peer.On("POST", "/api/reclassificacao", PeerReply{R"({"status":"ERRO","message":"Documento desconhecido"})"});
    // A status other than OK hands back the reply's own message as the result.
    EXPECT_EQ(Envia("70", "D"), "Documento desconhecido");
    EXPECT_EQ(Json::Parse(peer.Requests().front().Text())["operacao"].AsString(), "delete");
    // MIN makes the query yield a single value however many rows the log holds.
    EXPECT_EQ(SelectValue("SELECT MIN(IDENTIFICADOR) FROM TALVO_MAT.INTEGRACAO_LOG"), "EXCLUSÃO");
}

TEST_F(Reclassificacao, NothingToSendIsNoFailureButAHeadWithoutItemsIs)
{
    // No order was put on list 71, and a list without orders is answered as success.
    EXPECT_EQ(Envia("71"), "OK");
    // Item 1's lots now hold the product that was entered. List 70 still has its orders but no
    // changed item left, and that is answered with a message naming the list.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_PRODUTO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
    EXPECT_EQ(Envia(), "Não foi encontrado o item para a Reclassificacao informada: 70");
    // The same list that failed just above now answers OK, because without a URL there is nowhere
    // to send it.
    Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = NULL");
    EXPECT_EQ(Envia(), "OK");
    // Covers all three calls: even the one that failed stopped before it posted.
    EXPECT_TRUE(peer.Requests().empty());
}

TEST_F(Reclassificacao, AnIncomingInvoiceSendsWhatWasReceivedInPlaceOfTheComposedProduct)
{
    // Invoice 8 brought product 2 (material 902), received as its part, product 1 (material 901).
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, CODIGO_EMPRESA, "
        "DATA_ENTRADA, ID_ENTIDADE_FORNECEDOR) VALUES (8, 4455, '1', 1, TRUNC(SYSDATE), 5401)");
    Sql("INSERT INTO TALVO_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL) VALUES (1, 8, 902)");
    Sql("INSERT INTO TALVO_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_COMPONENTE, QUANTIDADE) VALUES (2, 1, 2)");
    // The receipt does not carry key 8; number 4455, series 1 and entity 5401 are what it shares
    // with the invoice.
    Sql("INSERT INTO TALVO_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, NUMERO_NOTA_ENTRADA, SERIE, ID_ENTIDADE) "
        "VALUES (1, 4455, '1', 5401)");
    // The quantity expected below is 2, not the 3 + 3 of these rows, while the weight is their
    // sum, 20 + 21 = 41.
    Sql("INSERT INTO TALVO_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
        "SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, QUANTIDADE, PESO) "
        "SELECT 1, 1, 1, 1, 3, 20 FROM DUAL UNION ALL SELECT 2, 1, 1, 1, 3, 21 FROM DUAL");
    peer.On("POST", "/api/reclassificacao", PeerReply{R"({"status":"OK","message":"ok"})"});
    EXPECT_EQ(TReclassificacao().Post_Reclassificacao("8", "I", "NF", "N"), "OK");

    const Json envio = Json::Parse(peer.Requests().front().Text());
    EXPECT_EQ(envio["dados"]["documento"].AsString(), "NE8");
    const Json& item = envio["dados"]["itens"][0];
    // An invoice names its goods by material code, 902 and 901, where the load list used the
    // product codes 1002 and 1001.
    EXPECT_EQ(item["codigo_produto_origem"].AsString(), "902");
    EXPECT_EQ(item["codigo_produto_destino"].AsString(), "901");
    EXPECT_EQ(item["quantidade"].AsInteger(), 2);
    EXPECT_EQ(item["peso"].AsFloat(), 41);
}

TEST_F(Reclassificacao, AProductionTableSendsItsLotsAndItsBoningWeighings)
{
    // Table 5 turned product 1 into product 3 boxes; table 6 boned product 2, whose part is product 1.
    Sql("INSERT INTO TALVO_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, OPERACAO, DATA_CRIACAO) "
        "SELECT 5, 1, 'C', TRUNC(SYSDATE) FROM DUAL UNION ALL SELECT 6, 1, 'P', TRUNC(SYSDATE) FROM DUAL");
    // Order 2 makes product 4 in warehouse 2; both return below as the destination of table 6.
    Sql("INSERT INTO TALVO_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
        "CODIGO_ALMOXARIFADO) SELECT 1, 5, 1, 1 FROM DUAL UNION ALL SELECT 2, 6, 4, 2 FROM DUAL");
    Sql("INSERT INTO TALVO_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_ORDEM_PRODUCAO, SEQUENCIAL_PRODUTO) "
        "VALUES (1, 1, 3)");
    // Two lots of one item become a single line with quantity 2 and weight 22 + 23 = 45.
    Sql("INSERT INTO TALVO_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, ID_ITEM_TABELA_PCP, "
        "CODIGO_ALMOXARIFADO, QUANTIDADE) SELECT 801, 3, 1, 1, 22 FROM DUAL UNION ALL SELECT 802, 3, 1, 1, 23 FROM DUAL");
    // The weighing is of product 2, yet the origin expected below is 901, the material of its
    // part.
    Sql("INSERT INTO TALVO_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, SEQUENCIAL_PRODUTO, PESO) "
        "VALUES (1, 2, 2, 30)");
    Sql("INSERT INTO TALVO_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_COMPONENTE, QUANTIDADE) VALUES (2, 1, 1)");
    Sql("INSERT INTO TALVO_MAT.TIPO_MOVIMENTO (ID_TIPO_MOVIMENTO, DESCRICAO, CLASSIFICACAO) VALUES (1, 'Reclass.', 'R')");
    // Ties weighing 1 to table 6 through DOCUMENTO, under the movement type classified 'R' above.
    Sql("INSERT INTO TALVO_MAT.CONTA_CORRENTE_PRODUTO (ID_CONTA_CORRENTE_PRODUTO, SEQUENCIAL_PRODUTO, OPERACAO, "
        "ID_TIPO_MOVIMENTO, DOCUMENTO, ID_PESAGEM_DESOSSA, QUANTIDADE, PESO) VALUES (9, 1, 'S', 1, 6, 1, 1, 30)");
    peer.On("POST", "/api/reclassificacao", PeerReply{R"({"status":"OK","message":"ok"})"});

    EXPECT_EQ(TReclassificacao().Post_Reclassificacao("5", "I", "OP", "N"), "OK");
    // This test posts twice, so it reads the latest request with back(), not the first.
    Json envio = Json::Parse(peer.Requests().back().Text());
    EXPECT_EQ(envio["dados"]["documento"].AsString(), "OP5");
    EXPECT_EQ(envio["dados"]["itens"][0]["codigo_produto_origem"].AsString(), "1001");
    EXPECT_EQ(envio["dados"]["itens"][0]["codigo_produto_destino"].AsString(), "1003");
    EXPECT_EQ(envio["dados"]["itens"][0]["quantidade"].AsInteger(), 2);
    EXPECT_EQ(envio["dados"]["itens"][0]["peso"].AsFloat(), 45);

    EXPECT_EQ(TReclassificacao().Post_Reclassificacao("6", "I", "EP", "N"), "OK");
    envio = Json::Parse(peer.Requests().back().Text());
    EXPECT_EQ(envio["dados"]["documento"].AsString(), "EP6");
    EXPECT_EQ(envio["dados"]["itens"][0]["codigo_produto_origem"].AsString(), "901");
    EXPECT_EQ(envio["dados"]["itens"][0]["codigo_produto_destino"].AsString(), "1004");
    EXPECT_EQ(envio["dados"]["itens"][0]["codigo_almoxarifado_destino"].AsInteger(), 2);

    // A table that is no reclassification sends nothing.
    EXPECT_EQ(TReclassificacao().Post_Reclassificacao("6", "I", "OP", "N"), "OK");
    // Table 6 was accepted as EP just before; asked for as OP it adds no third request.
    EXPECT_EQ(peer.Requests().size(), 2u);
}
