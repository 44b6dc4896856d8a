// The hand-over of the current line to the price release, which opens already filled for it.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_liberacao.sql.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/liberacao/U_LiberacaoPreco.h"
#include "sales/orders/liberacao/U_LiberacaoPrecoDetalhe.h"

using sql = U_DigitacaoPedidoDetalhe_liberacao_sql;

namespace {

/// The minimum quantity of a new release: the order's negotiated quantity, or the line's.
Variant QuantidadeMinima(const TDataSet& pedido, const TDataSet& item)
{
    // "P" takes the quantity negotiated for the whole order, "I" that of the line, and any other
    // type, blank included, gives 0. With 500 negotiated and 20 on the line, "P" returns 500 and
    // "I" returns 20.
    const QString tipo = pedido["TIPO_QTDE_NEGOCIADA"].AsString();
    if (tipo == "P")
        return pedido["QUANTIDADE_PREVISTA"].Value();
    if (tipo == "I")
        return item["QUANTIDADE_ITEM_FATOR"].Value();
    return 0;
}

} // namespace

// Looks for a release that already matches the line, then opens the release screen either to alter
// it or to enter a new one, with the data passed through vLiberacaoTelaPedido.
void TF_DigitacaoPedidoDetalhe::btnLiberarPrecoVendaClick()
{
    if (Q_Item_Pedido.IsEmpty())
        return;
    if (MainTable["RESTANTE_MIX_PRODUTO"].AsFloat() > 0) {
        ShowError("Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero");
        return;
    }
    // The search matches customer, agent, price table, company, product, line and negotiated
    // quantity. The issue date goes without its time, so the hour at which the order was typed
    // plays no part.
    const auto liberacao =
        CriaQuery(sql::Q_LiberacaoPreco, {{"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"]},
                                          {"CODIGO_REPRESENTANTE", MainTable["CODIGO_REPRESENTANTE"]},
                                          {"SEQUENCIAL_TABELA_PRECO", MainTable["SEQUENCIAL_TABELA_PRECO"]},
                                          {"CODIGO_EMPRESA", MainTable["CODIGO_EMPRESA"]},
                                          {"SEQUENCIAL_PRODUTO", Q_Item_Pedido["SEQUENCIAL_PRODUTO"]},
                                          {"SEQUENCIAL_ITEM_PEDIDO", Q_Item_Pedido["SEQUENCIAL_ITEM_PEDIDO"]},
                                          {"DATA_VENCIMENTO", MainTable["DATA_EMISSAO"].AsDateTime().DateOnly()},
                                          {"QUANTIDADE", MainTable["QUANTIDADE_PREVISTA"]}});

    auto& lista = F_LiberacaoPreco ? *F_LiberacaoPreco : F_LiberacaoPreco.Create(*this);
    auto& detalhe = *F_LiberacaoPrecoDetalhe;
    // The release screens are filled only while this hand-over runs.
    const Finally limpa{[&] {
        // Runs on every way out, the early return after B_AlteraClick and an exception included.
        // The handed-over record is dropped and the lines are read again, so a change made in the
        // release screen shows up in the order.
        detalhe.vLiberacaoTelaPedido.clear();
        ReabreItens();
    }};
    lista.DBLookupComboBox1.SetKeyValue(MainTable["CODIGO_EMPRESA"]);
    // Leaves exactly one blank record whatever the vector held before, which is what makes front()
    // below valid. The reference taken from it holds only while the vector is not resized.
    detalhe.vLiberacaoTelaPedido.assign(1, TLiberacaoTelaPedido{});
    lista.B_LocalizaClick();
    TLiberacaoTelaPedido& registro = detalhe.vLiberacaoTelaPedido.front();

    if (!liberacao.IsEmpty()) {
        // The list has to stand on the release found before B_AlteraClick, which is called without
        // saying which one to alter. Only the line's unit price is handed over here.
        lista.MainTable.Locate({{"ID_LIBERACAO_PRECO", liberacao["ID_LIBERACAO_PRECO"]}});
        registro.PRECO_LIBERADO = Q_Item_Pedido["VALOR_UNITARIO"].Value();
        lista.B_AlteraClick();
        return;
    }
    registro.CODIGO_CLIENTE = MainTable["CODIGO_ENTIDADE_CLIENTE"].Value();
    registro.CODIGO_EMPRESA = MainTable["CODIGO_EMPRESA"].Value();
    registro.CODIGO_REPRESENTANTE = MainTable["CODIGO_ENTIDADE_REPRESENTANTE"].Value();
    registro.SEQUENCIAL_TABELA_PRECO = MainTable["SEQUENCIAL_TABELA_PRECO"].Value();
    registro.NUMERO_TABELA = MainTable["NUMERO_TABELA"].AsString();
    registro.CODIGO_PRODUTO = Q_Item_Pedido["CODIGO_PRODUTO"].Value();
    registro.PRECO_ANTERIOR = 0;
    registro.PRECO_LIBERADO = Q_Item_Pedido["VALOR_UNITARIO"].Value();
    registro.DATA = MainTable["DATA_EMISSAO"].AsDateTime();
    // These fields get an explicit 0 instead of being left at the Variant's default.
    for (Variant* zero :
         {&registro.COMISSAO, &registro.ALTERA_COMISSAO, &registro.PRECO_CUSTO_ANTERIOR, &registro.PRECO_CUSTO_LIBERADO,
          &registro.ALTERA_PRECO_CUSTO, &registro.VENDA_LIBERADA, &registro.LIBERADO_PRECO_FORA_ALCADA})
        *zero = 0;
    registro.PESO_MINIMO_LIBERACAO = QuantidadeMinima(*MainTable, Q_Item_Pedido);
    registro.SEQUENCIAL_CONDICAO_PAGAMENTO = MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"].Value();
    registro.CODIGO_CONDICAO_PAGAMENTO = MainTable["CODIGO_CONDICAO_PAGAMENTO"].AsString();
    registro.SEQUENCIAL_ITEM_PEDIDO = Q_Item_Pedido["SEQUENCIAL_ITEM_PEDIDO"].Value();
    // Comes last because the record must be complete when the new release opens; limpa empties it
    // as soon as this method ends.
    lista.B_NovoClick();
}
