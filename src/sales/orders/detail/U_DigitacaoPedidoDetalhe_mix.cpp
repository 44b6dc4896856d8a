// The quantity negotiated for the whole order, and the minimum prices that follow from it.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_mix.sql.h"

#include "sales/orders/detail/Mix.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

using sql = U_DigitacaoPedidoDetalhe_mix_sql;

// The total is rounded to a whole number before it is subtracted, and the result never falls below
// 0. With 100 negotiated, a total of 59.6 counts as 60 and leaves 40; a total of 120 leaves 0.
double RestanteMix(double prevista, double totalItens)
{
    return std::max(0.0, prevista - static_cast<double>(Round(totalItens)));
}

void TF_DigitacaoPedidoDetalhe::LigaMix()
{
    edtQuantidadePrevista.OnExit = [this] { edtQuantidadePrevistaExit(); };
    btnCalcular.OnClick = [this] { btnCalcularClick(); };
    btnLiberarPrecoVenda.OnClick = [this] { btnLiberarPrecoVendaClick(); };
}

// Recalculates the remainder from the quantity just typed, then the minimum prices, which depend
// on that quantity. Without the negotiated quantity option it does nothing.
void TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit()
{
    if (!Lista.vExibirQtdeNegociadaMixProduto)
        return;
    // Both the remainder and the quantity are header fields, so the header must be in edit state
    // before the assignment below.
    if (!MainTable->Editing())
        MainTable->Edit();
    const double prevista = MainTable["QUANTIDADE_PREVISTA"].AsFloat();
    MainTable["RESTANTE_MIX_PRODUTO"] = RestanteMix(prevista, Q_Item_Pedido["TOTAL_QUANTIDADE_ITEM"].AsFloat());
    QuantidadePrevista_OK = prevista > 0;
    // On a new order whose other header checks have all passed, this is the last field awaited, so
    // leaving it goes straight on to adding a line. A quantity of 0 does not.
    if (MainTable->Inserting() && Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK && TabelaPreco_OK &&
        CondicaoPagamento_OK && EspeciePagamento_OK && NotaDevolucao_Ok && prevista > 0)
        B_Adiciona.Click();
    AtualizaPrecoMinimoItens();
}

// Settles the negotiated quantity, saves the header and then writes the minimum price to the
// lines. The order matters: the lines are priced by the header's table and read back at the end.
void TF_DigitacaoPedidoDetalhe::btnCalcularClick()
{
    if (MainTable["RESTANTE_MIX_PRODUTO"].AsFloat() > 0) {
        ConfirmOrAbort("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade "
                       "prevista e prosseguir?\r\n(Obs: O Valor Unitário Mínimo será calculado com base na nova "
                       "quantidade prevista).");
        if (MainTable->Editing()) {
            modifica_item = true;
            GravaOuCancelaCabecalho();
        }
        // The negotiated quantity comes down to what the lines really add up to: 100 negotiated
        // with 59.6 on the lines becomes 60. A remainder of 0 also lets btnLiberarPrecoVendaClick
        // go ahead.
        MainTable["QUANTIDADE_PREVISTA"] = static_cast<double>(Round(Q_Item_Pedido["TOTAL_QUANTIDADE_ITEM"].AsFloat()));
        MainTable["RESTANTE_MIX_PRODUTO"] = 0;
    }
    if (MainTable->Editing()) {
        modifica_item = false;
        GravaOuCancelaCabecalho();
    }

    cxGridItens.SetFocus();
    // Pending line edits are dropped before the walk, because the prices are written by SQL and
    // not through this dataset.
    Q_Item_Pedido.CancelUpdates();
    {
        Q_Item_Pedido.DisableControls();
        // The inner block ends before ReabreItens, so the controls are connected again by then,
        // even if a line fails.
        const Finally segue{[this] { Q_Item_Pedido.EnableControls(); }};
        // Every line is brought to its minimum price for the quantity of the whole order, by the order's table.
        for (TDataSet& item : Q_Item_Pedido) {
            const TPrecoMinimo minimo =
                ConsultaPrecoMinimo(item, item["TOTAL_QUANTIDADE_ITEM"].AsFloat(), Lista.Q_Empresa["CODIGO_EMPRESA"],
                                    MainTable["SEQUENCIAL_TABELA_PRECO"]);
            // A minimum of 0 means that no price was found to apply, so the line keeps the one it
            // has.
            if (minimo.preco > 0)
                ExecSQL(sql::AplicaPrecoMinimo, {{"SEQUENCIAL_ITEM_PEDIDO", item["SEQUENCIAL_ITEM_PEDIDO"]},
                                                 {"PRECO_MINIMO", minimo.preco},
                                                 {"PESO_MINIMO_NEGOCIADO", minimo.pesoMinimo},
                                                 {"PRECO_MINIMO_TABELA", minimo.precoTabela}});
            Q_Item_Pedido.CancelUpdates();
        }
    }
    // The updates went straight to the database; until the lines are read again, the grid still
    // holds the old prices.
    ReabreItens();
}

void TF_DigitacaoPedidoDetalhe::AtualizaPrecoMinimoItens()
{
    // Also while the column is hidden: the lines sold below their minimum are marked all the same.
    if (MainTable["FECHADO"].AsInteger() > 0)
        return;
    if (MainTable["VARIACAO_UNIDADE_VENDIDA"].AsInteger() > 0)
        pnlMensagemGrid.SetVisible(false);
    const bool mix = Lista.vExibirQtdeNegociadaMixProduto;
    const double prevista = MainTable["QUANTIDADE_PREVISTA"].AsFloat();
    // Starts from nothing, so that a line deleted since the last run leaves no minimum behind. On
    // a closed order the return above comes first and the map is kept.
    precoMinimoItens.clear();
    cxGridItens.ForEachRow([&] {
        // With the mix, the larger quantity counts: 100 negotiated and 120 on the lines are priced
        // at 120, while 60 on the lines is still priced at 100. Without it, each line is priced by
        // its own quantity.
        const double quantidade = mix ? std::max(prevista, Q_Item_Pedido["TOTAL_QUANTIDADE_ITEM"].AsFloat())
                                      : Q_Item_Pedido["QUANTIDADE_ITEM_FATOR"].AsFloat();
        // A line's own price table comes before the header's. btnCalcularClick differs here: it
        // prices every line by the header's table.
        const Variant tabela = Q_Item_Pedido["SEQUENCIAL_TABELA_PRECO"].IsNull()
                                   ? MainTable["SEQUENCIAL_TABELA_PRECO"].Value()
                                   : Q_Item_Pedido["SEQUENCIAL_TABELA_PRECO"].Value();
        // Shown only: nothing is written to the line.
        precoMinimoItens[Q_Item_Pedido["SEQUENCIAL_ITEM_PEDIDO"].AsInteger()] =
            ConsultaPrecoMinimo(Q_Item_Pedido, quantidade, MainTable["CODIGO_EMPRESA"], tabela).preco;
    });
}

// The result passes through Q_PPL_TABELA_PRECO, which each call fills anew. The three values are
// therefore copied out at once, and a caller must not expect that dataset to keep an earlier
// line's prices.
TPrecoMinimo TF_DigitacaoPedidoDetalhe::ConsultaPrecoMinimo(const TDataSet& item, double quantidadePrevista,
                                                            const Variant& empresa, const Variant& tabela)
{
    // The line's own product line is priced, not that of the product chosen last in the item form.
    AbrePrecosProduto(tabela, item["SEQUENCIAL_PRODUTO"], item["SEQUENCIAL_LINHA"], 0, quantidadePrevista, &item,
                      empresa);
    // The values are matched by position: price, table price, then minimum weight. Reordering the
    // fields of TPrecoMinimo would mix them up without an error, as all three are doubles.
    return {Q_PPL_TABELA_PRECO["PRECO_MINIMO"].AsFloat(), Q_PPL_TABELA_PRECO["PRECO_MINIMO_TABELA"].AsFloat(),
            Q_PPL_TABELA_PRECO["PESO_MINIMO_NEGOCIADO"].AsFloat()};
}

// A tie goes to the even digit: at two places 0.125 becomes 0.12 and 0.375 becomes 0.38.
double TF_DigitacaoPedidoDetalhe::Arredondar(int casas, double valor)
{
    return RoundHalfEven(valor, casas);
}

// Cuts the extra digits without rounding: 2.129 at two places becomes 2.12.
double TF_DigitacaoPedidoDetalhe::TruncarCasas(int casas, double valor)
{
    return Truncate(valor, casas);
}
