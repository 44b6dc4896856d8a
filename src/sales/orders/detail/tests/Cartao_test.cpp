/*
 * Drives the order detail form through card payment: the transaction history dialog and the
 * request for a payment link. Each case writes the rows it needs before AbrePedido, so the form
 * opens on the prepared state. The link request goes over HTTP to a local HttpPeer, and its
 * outcome is read back from the stored order with Gravado.
 */
#include "sales/orders/detail/U_HistoricoTransacaoPagamento.h"
#include "sales/orders/testing/PedidoTest.h"

#include "testing/GridTexts.h"
#include "testing/Peers.h"

namespace {

struct Cartao : PedidoTest {};

} // namespace

TEST_F(Cartao, TheHistoryNamesOperationsStatusesAndReasons)
{
    // Rows 1 and 2 belong to order 1 and row 3 to order 2, so the two-entry lists below also prove
    // that another order's transaction stays out of the grid.
    Sql("INSERT INTO TALVO_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, "
        "DATA, DATA_EVENTO, VALOR, STATUS, MOTIVO) "
        "SELECT 1, 1, 'A', SYSDATE - 2, SYSDATE - 2, 9266, 1, NULL FROM DUAL UNION ALL "
        "SELECT 2, 1, 'P', SYSDATE - 1, SYSDATE - 1, 9266, 8, '05' FROM DUAL UNION ALL "
        "SELECT 3, 2, 'C', SYSDATE, SYSDATE, 10, 5, NULL FROM DUAL");
    AlteraPedido(1, "ID_ESPECIE_COBRANCA = 6");
    auto& detalhe = AbrePedido(1);
    // Shown for an order paid by card.
    detalhe.pnlSituacaoPagamento.SetVisible(true);
    // The handler is set before the click, because a modal dialog holds the click until it closes;
    // B_Sair ends it.
    user.ExpectModal<TF_HistoricoTransacaoPagamento>([&](TF_HistoricoTransacaoPagamento& historico) {
        user.Screenshot(historico);
        EXPECT_EQ(ColumnTexts(historico.cxGridTransacao, "OPERACAO"),
                  (QStringList{"Pré-Autorização Crédito", "Consulta Pré-Autorização"}));
        EXPECT_EQ(ColumnTexts(historico.cxGridTransacao, "STATUS"), (QStringList{"Pendente", "Chargeback"}));
        EXPECT_EQ(ColumnTexts(historico.cxGridTransacao, "MOTIVO"), (QStringList{"", "Não autorizada"}));
        EXPECT_EQ(ColumnTexts(historico.cxGridTransacao, "VALOR"), (QStringList{"9.266,00", "9.266,00"}));
        user.Click(historico.B_Sair);
    });
    user.Click(detalhe.btnSituacaoPagamento);
}

TEST_F(Cartao, ACardOrderGetsItsPaymentLinkAndARefusalStopsTheClose)
{
    // Integration 2 is pointed at this peer, with a token valid for one more day, so the request
    // needs no outside service.
    HttpPeer peer;
    Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = '" + peer.Url() +
        "', TOKEN = 't', VALIDADE_TOKEN = SYSDATE + 1 WHERE ID_INTEGRACAO_API = 2");
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET TIPO = 'CT', ID_INTEGRACAO_API = 2, TIPO_INTEGRACAO_API = 1 "
        "WHERE ID_ESPECIE_COBRANCA = 1");
    peer.On("POST", "/api/links", PeerReply{R"({"id":"lnk-1","shortUrl":"https://pag.example/lnk-1","price":926600})"});
    auto& detalhe = AbrePedido(1);
    detalhe.GeraSuperLinkCartao();
    EXPECT_EQ(Gravado(1, "URL_LINK"), "https://pag.example/lnk-1");
    EXPECT_EQ(Gravado(1, "CARTAO_SITUACAO"), "P");

    // The same route now answers 403. Two calls follow, as each EXPECT_ERROR makes its own: one
    // looks for the general text, the other for the peer's message.
    peer.On("POST", "/api/links", PeerReply{.body = R"({"message":"Loja suspensa"})", .status = 403});
    EXPECT_ERROR(detalhe.GeraSuperLinkCartao(), "Erro ao comunicar com a Cielo");
    EXPECT_ERROR(detalhe.GeraSuperLinkCartao(), "Loja suspensa");
}

TEST_F(Cartao, ASpeciesWithoutTheCheckoutAsksForNoLink)
{
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET TIPO = 'CT', TIPO_INTEGRACAO_API = 0 WHERE ID_ESPECIE_COBRANCA = 1");
    auto& detalhe = AbrePedido(1);
    detalhe.GeraSuperLinkCartao();
    EXPECT_TRUE(Gravado(1, "ID_LINK").IsNull());
}
