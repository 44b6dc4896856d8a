// The payment link of an order paid by card.
#include "sales/orders/detail/U_HistoricoTransacaoPagamento.sql.h"

#include "logistics/integracao/CieloCheckout.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/detail/U_HistoricoTransacaoPagamento.h"

using sql = U_HistoricoTransacaoPagamento_sql;

void TF_DigitacaoPedidoDetalhe::LigaCartao()
{
    btnSituacaoPagamento.OnClick = [this] {
        const auto historico = F_HistoricoTransacaoPagamento.Scoped();
        // The window needs its order before it is shown, since ShowModal returns only once it is
        // closed.
        historico->SetSequencialPedido(MainTable["SEQUENCIAL_PEDIDO"].AsFloat());
        historico->ShowModal();
    };
}

void TF_DigitacaoPedidoDetalhe::GeraSuperLinkCartao()
{
    // The checkout reads the order as it was saved.
    GravaCabecalho();
    const auto especie = CriaQuery(sql::Q_EspecieCobranca, DoPedido({"ID_ESPECIE_COBRANCA"}));
    // Only a species of type CT with the integration set to 1 gets a link. For the others the work
    // ends with the header saved.
    if (especie["TIPO"].AsString() != "CT" || especie["TIPO_INTEGRACAO_API"].AsInteger() != 1)
        return;
    QString resposta;
    const QString resultado = TCieloCheckout().CriarLinkPagamento(MainTable["SEQUENCIAL_PEDIDO"].AsString(), resposta);
    // Any answer but "OK" is raised with its text. The header has been saved by then, so the error
    // concerns the link alone.
    if (resultado != "OK")
        Raise("Erro ao comunicar com a Cielo \r" + resultado);
}
