// Changing and cutting a line, the switch of the split over stores, and the order's returned invoice.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_acoes.sql.h"

#include "sales/orders/cortes/U_DigitacaoPedidoCorteProduto.h"
#include "sales/orders/cortes/U_DigitacaoPedidoListaCortesProdutos.h"
#include "sales/orders/detail/DistribuicaoRede.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"

using sql = U_DigitacaoPedidoDetalhe_acoes_sql;

// Ties the grid, the two cut buttons, the split box and the returned invoice to their handlers.
// Double click and the change button share B_AlteraClick, so checks needed by both belong inside
// that method.
void TF_DigitacaoPedidoDetalhe::LigaAcoes()
{
    B_Altera.OnClick = [this] { B_AlteraClick(); };
    cxGridItens.OnDblClick = [this] { B_AlteraClick(); };
    cxGridItens.OnDrawCell = [this](GridCell& cell) { cxGridItensDBTVCustomDrawCell(cell); };
    btnListaCortesProdutos.OnClick = [this] {
        // Declared before the dialog opens, so the lines and the customer's situation are
        // refreshed on leaving the handler, even when the dialog ends in an exception.
        const Finally atualiza{[this] { AtualizaAposCorte(); }};
        F_DigitacaoPedidoListaCortesProdutos.Scoped()->ShowModal();
    };
    btnCortarProdutoPedido.OnClick = [this] {
        // The check comes before the refresh guard, so a line that may not be cut opens no dialog
        // and reloads nothing.
        if (!PermiteCortarItem(Q_Item_Pedido["SEQUENCIAL_ITEM_PEDIDO"]))
            return;
        const Finally atualiza{[this] { AtualizaAposCorte(); }};
        F_DigitacaoPedidoCorteProduto.Scoped()->ShowModal();
    };
    ckbDistribuicaoRede.OnClick = [this] { ckbDistribuicaoRedeClick(); };
    // The button and F3 search; the chosen invoice is entered and checked as if typed.
    LigaPesquisa(DBNotaDevolucao, b_nota_dev, [this] {
        return Pesquisar(
            {.Sql = sql::NotasDevolucao, .Values = DoPedido({"CODIGO_EMPRESA"}), .ResultField = 1, .DefaultField = 4});
    });
    DBNotaDevolucao.OnExit = [this] { DBNotaDevolucaoExit(); };
}

void TF_DigitacaoPedidoDetalhe::B_AlteraClick()
{
    // With no line to change, realiza_consulta is left at 1 and nothing opens; with a line it goes
    // back to 0 first.
    if (Q_Item_Pedido.IsEmpty()) {
        realiza_consulta = 1;
        return;
    }
    realiza_consulta = 0;
    // A second click, while the item form is open, does nothing.
    Detached umaVez{B_Altera.OnClick};
    // Covers every way out from here, including the early return and exceptions. Locals end in
    // reverse order, so the item form is freed before umaVez goes out of scope.
    const Finally depois{[this] {
        Q_Peso.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
        F_DigitacaoPedidoDetalheProduto.Free();
    }};
    auto& item = F_DigitacaoPedidoDetalheProduto.Create(*this);
    // The grid's double click does not pass through the button, so its disabled state has to be
    // tested here as well.
    if (!B_Altera.Enabled())
        return;
    // A header still in edit is settled before the line form starts, with modifica_item raised
    // before that call.
    if (MainTable->Editing()) {
        modifica_item = true;
        GravaOuCancelaCabecalho();
    }
    item.AlteraRegistro(Q_Item_Pedido);
    Q_Item_Pedido.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
}

void TF_DigitacaoPedidoDetalhe::AtualizaAposCorte()
{
    ReabreItens();
    AtualizaSituacaoCliente();
}

// Runs for one cell at a time and starts from black, so later rules win. A line with quantity 0
// and cut 5 is green, one with quantity 3 and cut 2 stays black, and a price below the minimum
// turns either one red.
void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVCustomDrawCell(GridCell& cell)
{
    cell.color = Color::Black;
    if (cell["ROTULO"] == "CANCELADO")
        cell.color = Color::Red;
    else if (cell["QUANTIDADE"].AsFloat() == 0 && cell["QUANTIDADE_CORTE"].AsFloat() > 0)
        cell.color = Color::Green;
    MarcaLinhaAtual(cell, Q_Item_Pedido, "SEQUENCIAL_ITEM_PEDIDO");

    // Minimum prices are kept by line number. A line without an entry keeps its own text and skips
    // the price check below.
    const auto minimo = precoMinimoItens.find(cell["SEQUENCIAL_ITEM_PEDIDO"].AsInteger());
    if (cell.column.FieldName() == "PRECO_MINIMO" && minimo != precoMinimoItens.end())
        cell.text = FormatFloat("###,##0.0000", minimo->second);
    if (vPERMITE_LIBERAR_PRECO_VENDA && !Q_Item_Pedido.Editing() && minimo != precoMinimoItens.end()) {
        // As the grid shows them: the minimum to 4 places, the price as its column formats it.
        const auto unitario = TryStrToFloat(cxGridItens["VALOR_UNITARIO"].TextOf(cell["VALOR_UNITARIO"]));
        // A minimum of 10.00004 rounds to 10.0000, so a price shown as 10.0000 passes; 10.00006
        // rounds to 10.0001 and the same price is marked. Text that is not a number yields no
        // value and is not compared.
        if (unitario && *unitario < RoundHalfAway(minimo->second, 4)) {
            cell.color = Color::Red;
            pnlMensagemGrid.SetVisible(true);
        }
    }
    if (cell.column.FieldName() == "QUANTIDADE_ITEM_FATOR")
        cell.hint = "Base de calculo para variação de preços por unidade vendida";
}

bool TF_DigitacaoPedidoDetalhe::PermiteCortarItem(const Variant& item)
{
    const auto linha = CriaQuery(sql::PermiteCortarItem, {{"SEQUENCIAL_ITEM_PEDIDO", item}});
    // No row, or a count of 0 or less, lets the cut go on. Otherwise the user is told which
    // product stops it and the caller must give up.
    if (linha.IsEmpty() || linha["TEM_ITEM_LOTE"].AsInteger() <= 0)
        return true;
    Inform("ATENÇÃO: O produto " + linha["DESCRICAO"].AsString() +
           " encontra-se em expedição! Não será possível realizar o corte de produtos.");
    return false;
}

void TF_DigitacaoPedidoDetalhe::ckbDistribuicaoRedeClick()
{
    if (!ckbDistribuicaoRede.Enabled())
        return;
    const bool distribui = ckbDistribuicaoRede.Checked();
    // The field is written only while the header is in edit, but the tab and its query follow the
    // box in both cases.
    if (MainTable->Editing())
        MainTable["DISTRIBUICAO_REDE"] = distribui ? 1 : 0;
    tabDistribuicaoRede.SetTabVisible(distribui);
    if (distribui)
        Q_ItemDistribuicaoRede.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
    else
        Q_ItemDistribuicaoRede.Close();
}

void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoExit()
{
    if (MainTable["NOTA_DEVOLUCAO"].AsInteger() == 0 || !MainTable->Editing())
        return;
    const auto nota = CriaQuery(sql::NotaDevolucao, {{"SEQUENCIAL_NOTA_ENTRADA", MainTable["NOTA_DEVOLUCAO"]}});
    if (nota.IsEmpty()) {
        // Lowered before the refusal, because the lines after it count on a row having been found.
        NotaDevolucao_Ok = false;
        Refuse(
            "Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste pedido! Por favor "
            "Verifique!",
            DBNotaDevolucao, Msg::Error);
    }
    MainTable["DESC_ENTRADA_DEV"] = "Nota: " + nota["NOTA_ENTRADA"].AsString() + " Série: " + nota["SERIE"].AsString();
    MainTable["NRO_NOTA_DEV"] = nota["NOTA_ENTRADA"].AsString();
    NotaDevolucao_Ok = true;
    // On an order being inserted, the invoice may be the last check to pass; then the button for
    // adding a line is clicked for the user. One flag still false stops this.
    if (MainTable->Inserting() && Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK && TabelaPreco_OK &&
        CondicaoPagamento_OK && EspeciePagamento_OK && NotaDevolucao_Ok && QuantidadePrevista_OK)
        B_Adiciona.Click();
}

void TF_DigitacaoPedidoDetalhe::SincronizaDistribuicaoRede()
{
    const NamedValues pedido = DoPedido({"SEQUENCIAL_PEDIDO"});
    // The rows of the split must exist before the loop fills their store columns. An order with
    // SITUACAO C gets the rows but not the stores.
    ExecSQL(sql::CriaDistribuicaoItens, pedido);
    if (MainTable["SITUACAO"].AsString() == "C")
        return;
    // Every line carries the order's stores, each in the column that it owns.
    for (TDataSet& coluna : CriaQuery(SqlLojasDoPedido(), pedido))
        ExecSQL(SqlGravaLoja(static_cast<int>(coluna["COLUNA"].AsInteger())),
                {{"CODIGO_CLIENTE", coluna["CODIGO_CLIENTE"]}, {"SEQUENCIAL_PEDIDO", MainTable["SEQUENCIAL_PEDIDO"]}});
}
