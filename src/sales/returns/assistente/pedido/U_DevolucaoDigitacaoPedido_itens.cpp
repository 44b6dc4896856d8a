// The lines of a replacement order, copied from the returned products, and what leaving the screen writes.
#include "sales/returns/assistente/pedido/U_DevolucaoDigitacaoPedido.h"

#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente.h"

namespace {

// The value of Tipo() that stands for a re-billing. It decides whether a line takes its table
// price from the return or from the price tables.
constexpr int Refaturamento = 1;

// Asked in two places that have to agree: b_adicionaClick copies the returned table price only
// when this holds, and Q_Item_PedidoBeforePost then keeps that price instead of recalculating it.
bool Refatura()
{
    return F_DevolucaoMercadoria->Tipo() == Refaturamento;
}

/// Prices are compared in cents, ties to the even cent.
double PrecoArredondado(const Variant& value)
{
    // Both sides of a comparison go through here, so a limit of 74.104 becomes 74.10 and a typed
    // 74.10 is not below it.
    return RoundHalfEven(value.AsFloat(), 2);
}

} // namespace

// Reloads the lines and the weight of the current order. It is called after rows were written by
// statements outside Q_Item_Pedido, and after each post. The cursor and any edit state are lost,
// so callers position the grid and call Edit again themselves.
void TF_DevolucaoDigitacaoPedido::AbreItens()
{
    const Variant pedido = Pedido()["SEQUENCIAL_PEDIDO"].Value();
    Q_Item_Pedido.Reopen({{"SEQUENCIAL_PEDIDO", pedido}});
    Q_Peso.Reopen({{"SEQUENCIAL_PEDIDO", pedido}});
    for (const char* campo : {"VALOR_TOTAL", "DESCONTO"})
        Q_Item_Pedido[campo].DisplayFormat = "#,###,###,##0.00";
    for (const char* campo : {"VALOR_UNITARIO", "VALOR_TOTAL_GERAL", "PRECO_CUSTO", "QUANTIDADE",
                              "VALOR_UNITARIO_FATURAMENTO", "QUANTIDADE_FATURAMENTO"})
        Q_Item_Pedido[campo].DisplayFormat = "###,##0.00";
}

// Saves the header, links the order to the return, then inserts one line for each returned product
// the order lacks. The rows are written with ExecSQL rather than posted through Q_Item_Pedido, so
// the checks in Q_Item_PedidoBeforePost do not run on the copies, only on later edits.
void TF_DevolucaoDigitacaoPedido::b_adicionaClick()
{
    if (!b_adiciona.Enabled())
        return;
    // The header has to be stored before lines can refer to it. The link to the return is written
    // in the same branch, so a click while the header is already saved adds lines only.
    if (Pedido().Editing()) {
        GravaCabecalho();
        ExecSQL(sql::IncluiRefaturado, {{"ID_DEVOLUCAO_PEDIDO", F_DevolucaoMercadoria->ID_DEVOLUCAO_PEDIDO},
                                        {"SEQUENCIAL_PEDIDO", Pedido()["SEQUENCIAL_PEDIDO"].Value()}});
    }
    const Variant pedido = Pedido()["SEQUENCIAL_PEDIDO"].Value();
    for (TDataSet& devolvido : F_DevolucaoMercadoria->Q_WorkItemPedido) {
        const Variant produto = devolvido["SEQUENCIAL_PRODUTO"].Value();
        const Variant permite = SelectValue(sql::PermiteCarregar, {{"SEQUENCIAL_PRODUTO", produto}});
        Variant linha;
        // Looks for a line of this product in this order. A null result means that there is none.
        try {
            linha = BuscaCampo("TALVO_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PRODUTO", produto,
                               " SEQUENCIAL_PEDIDO = " + pedido.AsString());
        } catch (const Exception&) {
            // Counted as no line: the product is copied.
        }
        // Products already on the order are skipped, so after one line was deleted a second click
        // brings back only that one. Lines inserted earlier in this same loop count too.
        if (!linha.IsNull())
            continue;
        // For unit "U" the quantity comes from the box count, otherwise from QUANTIDADE. A return
        // of 40 in 2 boxes gives a line of 2 when the unit is "U" and a line of 40 when it is not.
        const bool unidades = devolvido["TIPO_UNIDADE_MEDIDA"].AsString() == "U";
        // Without a billing unit the line gets price 0, which FechaPedido asks about unless a
        // price is typed. The table price is copied for a re-billing and left null for the other
        // kinds of return.
        ExecSQL(sql::IncluiItem,
                {{"SEQUENCIAL_ITEM_PEDIDO", ProximoSequencial("TALVO_VEN.SQ_ITEM_PEDIDO")},
                 {"SEQUENCIAL_PEDIDO", pedido},
                 {"SEQUENCIAL_PRODUTO", produto},
                 {"QUANTIDADE", devolvido[unidades ? "QUANTIDADE_CAIXAS" : "QUANTIDADE"].Value()},
                 {"VALOR_UNITARIO", IsBlank(devolvido["UNIDADE_MEDIDA_FATURAMENTO"].AsString())
                                        ? Variant(0)
                                        : devolvido["VALOR_UNITARIO"].Value()},
                 {"TIPO_UNIDADE_MEDIDA", devolvido["TIPO_UNIDADE_MEDIDA"].Value()},
                 {"PERMITE_CARREGAR_PRODUCAO_DIA", permite},
                 {"EXPEDIDO", 1},
                 {"UNIDADE_MEDIDA_FATURAMENTO", devolvido["UNIDADE_MEDIDA_FATURAMENTO"].Value()},
                 {"VALOR_UNITARIO_FATURAMENTO", devolvido["VALOR_UNITARIO_FATURAMENTO"].Value()},
                 {"QUANTIDADE_FATURAMENTO", devolvido["QUANTIDADE_FATURAMENTO"].Value()},
                 {"VALOR_UNITARIO_TABELA", Refatura() ? devolvido["VALOR_UNITARIO_TABELA"].Value() : Variant()}});
    }
    AbreItens();
    if (!Q_Item_Pedido.IsEmpty())
        Q_Item_Pedido.Edit();
    DBGrid1.FocusColumn("QUANTIDADE");
    // Stays off until SpeedButton4Click removes a line, since before that there is nothing left to
    // copy.
    b_adiciona.SetEnabled(false);
    b_Composicao.SetEnabled(true);
}

// Replaces the current line by one line for each component of its product. The components are read
// first, because the query needs the product of the line that is about to be deleted.
void TF_DevolucaoDigitacaoPedido::b_ComposicaoClick()
{
    // A line still being inserted is not stored yet, so there is nothing to replace.
    if (Q_Item_Pedido.IsEmpty() || Q_Item_Pedido.Inserting())
        return;
    if (Pedido().Editing())
        GravaCabecalho();
    auto componentes =
        CriaQuery(sql::Q_Composicao, {{"SEQUENCIAL_PRODUTO", Q_Item_Pedido["SEQUENCIAL_PRODUTO"].Value()}});
    // Refuse ends the handler here, so a product without components keeps its line.
    if (componentes.IsEmpty())
        Refuse("Este produto não possui composição!", Msg::Information);
    // What was typed on the line is dropped: the line is deleted next and must not be checked or
    // saved on the way.
    if (Q_Item_Pedido.Editing())
        Q_Item_Pedido.Cancel();
    // Deletes the composed product's line, and as a side effect enables b_adiciona again.
    SpeedButton4Click();
    // The components start without quantity or price, in the unit of the returned product shown on the return.
    const Variant unidade = F_DevolucaoMercadoria->Q_WorkItemPedido["TIPO_UNIDADE_MEDIDA"].Value();
    for (TDataSet& componente : componentes)
        ExecSQL(sql::IncluiItem,
                {{"SEQUENCIAL_ITEM_PEDIDO", ProximoSequencial("TALVO_VEN.SQ_ITEM_PEDIDO")},
                 {"SEQUENCIAL_PEDIDO", Pedido()["SEQUENCIAL_PEDIDO"].Value()},
                 {"SEQUENCIAL_PRODUTO", componente["SEQUENCIAL_PRODUTO_FILHO"].Value()},
                 {"QUANTIDADE", 0},
                 {"VALOR_UNITARIO", 0},
                 {"TIPO_UNIDADE_MEDIDA", unidade},
                 {"PERMITE_CARREGAR_PRODUCAO_DIA", componente["PERMITE_CARREGAR_PRODUCAO_DIA"].Value()},
                 {"EXPEDIDO", 0},
                 {"UNIDADE_MEDIDA_FATURAMENTO", Variant()},
                 {"VALOR_UNITARIO_FATURAMENTO", Variant()},
                 {"QUANTIDADE_FATURAMENTO", Variant()},
                 {"VALOR_UNITARIO_TABELA", Variant()}});
    AbreItens();
    if (!Q_Item_Pedido.IsEmpty())
        Q_Item_Pedido.Edit();
    DBGrid1.FocusColumn("QUANTIDADE");
}

// Deletes the current line in the dataset and then in the database. Only the weight is queried
// again, as the dataset already lacks the row. With a product now missing from the order,
// b_adiciona becomes useful again.
void TF_DevolucaoDigitacaoPedido::SpeedButton4Click()
{
    if (Q_Item_Pedido.IsEmpty())
        return;
    Q_Item_Pedido.Delete();
    AplicaAlteracoes(Q_Item_Pedido);
    Q_Peso.Reopen({{"SEQUENCIAL_PEDIDO", Pedido()["SEQUENCIAL_PEDIDO"].Value()}});
    b_adiciona.SetEnabled(true);
}

// Puts the current line in edit state if it is not there yet. An empty query is left alone.
void TF_DevolucaoDigitacaoPedido::EditaItem()
{
    if (!Q_Item_Pedido.IsEmpty() && !Q_Item_Pedido.Editing())
        Q_Item_Pedido.Edit();
}

// Recalculates the shown total when the user leaves the quantity or the price. Leaving another
// column changes nothing, so a new unit reaches the total only after one of these two columns is
// left.
void TF_DevolucaoDigitacaoPedido::DBGrid1ColExit()
{
    const GridColumn* coluna = DBGrid1.FocusedColumn();
    if (!coluna || Q_Item_Pedido.IsEmpty() || !IsOneOf(coluna->FieldName(), {"QUANTIDADE", "VALOR_UNITARIO"}))
        return;
    EditaItem();
    // Worked out as the line statement does, so that saving the line does not change the total shown.
    TQuery& item = Q_Item_Pedido;
    // By unit the price is per kilo and the net weight of one unit counts: 2 units of 3.24 kg at
    // 80.00 give 518.40. By "KG" the factor is 1, and 2 at 80.00 give 160.00.
    const double peso = item["TIPO_UNIDADE_MEDIDA"].AsString() == "UN" ? item["PESO_LIQUIDO"].AsFloat() : 1;
    item["VALOR_TOTAL"] = RoundHalfEven(item["QUANTIDADE"].AsFloat() * item["VALOR_UNITARIO"].AsFloat() * peso, 2);
}

// In the unit column letters choose a unit instead of being typed: G, K and P give "KG", N and U
// give "UN". Other printable keys are swallowed without effect.
void TF_DevolucaoDigitacaoPedido::DBGrid1KeyPress(QChar& key)
{
    const GridColumn* coluna = DBGrid1.FocusedColumn();
    // Keys that print nothing pass through, so that moving about the grid and leaving the cell
    // still work.
    if (!coluna || coluna->FieldName() != "TIPO_UNIDADE_MEDIDA" || !key.isPrint())
        return;
    const QChar letra = key.toUpper();
    // Cleared before the edit state is looked at, so the character does not reach the cell in
    // either case.
    key = {};
    if (!Q_Item_Pedido.Editing())
        return;
    if (QStringLiteral("GKP").contains(letra))
        Q_Item_Pedido["TIPO_UNIDADE_MEDIDA"] = "KG";
    else if (QStringLiteral("NU").contains(letra))
        Q_Item_Pedido["TIPO_UNIDADE_MEDIDA"] = "UN";
}

// Checks a line before it is saved and fills its table price. A Refuse stops the post. The steps
// depend on their order: the unit is turned into its stored code first, because VerificaPreco
// compares it with "P".
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforePost()
{
    TQuery& item = Q_Item_Pedido;
    const QString unidade = item["TIPO_UNIDADE_MEDIDA"].AsString();
    if (unidade == "KG")
        item["TIPO_UNIDADE_MEDIDA"] = "P";
    else if (unidade == "UN")
        item["TIPO_UNIDADE_MEDIDA"] = "U";

    // Lines come only from the returned products and their components, so the limit keeps a line from being
    // saved only when the order already holds more lines than allowed.
    if (LimiteItensPedido > 0 &&
        SelectValue(sql::ItensGravados, {{"SEQUENCIAL_PEDIDO", Pedido()["SEQUENCIAL_PEDIDO"].Value()}}).AsInteger() >
            LimiteItensPedido)
        Refuse("Quantidade de itens maior que a quantidade permitida.");
    if (!Existe(sql::ProdutoNaTabela, {{"SEQUENCIAL_PRODUTO", item["SEQUENCIAL_PRODUTO"].Value()},
                                       {"SEQUENCIAL_TABELA_PRECO", Pedido()["SEQUENCIAL_TABELA_PRECO"].Value()}}))
        Refuse("Este produto não pertence à esta tabela! ", Msg::Error);

    // Kept aside because VerificaPreco overwrites this field with the minimum price.
    const Variant tabelaAnterior = item["VALOR_UNITARIO_TABELA"].Value();
    Variant precoMinimo = 0;
    // Without the use of price tables no price is checked and precoMinimo stays 0.
    if (LeConfiguracao("UTILIZA_TABELA_PRECO").AsInteger() == 1)
        precoMinimo = VerificaPreco();

    // A re-billing keeps the table price of the returned product, though the price typed was still
    // checked above.
    if (Refatura()) {
        item["VALOR_UNITARIO_TABELA"] = tabelaAnterior;
        return;
    }
    // For any other commission composition the field keeps what VerificaPreco left in it, or its
    // earlier value when no price was checked.
    if (SelectValue(sql::ComposicaoComissao, {{"CODIGO_REPRESENTANTE", Pedido()["CODIGO_REPRESENTANTE"].Value()}})
            .AsString() != "O")
        return;
    if (LeConfiguracao("VALOR_UNITARIO_TABELA_PRECO").AsString() == "T")
        item["VALOR_UNITARIO_TABELA"] =
            SelectValue(sql::ValorUnitarioTabela,
                        {{"SEQUENCIAL_TABELA_PRECO", Pedido()["SEQUENCIAL_TABELA_PRECO"].Value()},
                         {"SEQUENCIAL_PRODUTO", item["SEQUENCIAL_PRODUTO"].Value()},
                         {"SEQUENCIAL_LINHA", item["SEQUENCIAL_LINHA"].Value()},
                         {"SEQUENCIAL_CONDICAO_PAGAMENTO", Pedido()["SEQUENCIAL_CONDICAO_PAGAMENTO"].Value()},
                         {"CODIGO_CLIENTE", Pedido()["CODIGO_CLIENTE"].Value()},
                         {"SEQUENCIAL_REGIAO_VENDA", Pedido()["SEQUENCIAL_REGIAO_VENDA"].Value()}});
    else
        item["VALOR_UNITARIO_TABELA"] = precoMinimo;
}

// Refuses a unit price below the one that governs the line, otherwise stores the minimum price and
// negotiated weight on the line and returns the minimum price. It expects the unit as its stored
// code, so it has to run after the conversion in Q_Item_PedidoBeforePost.
Variant TF_DevolucaoDigitacaoPedido::VerificaPreco()
{
    TQuery& item = Q_Item_Pedido;
    const Variant tabela = Pedido()["SEQUENCIAL_TABELA_PRECO"].Value();
    const bool peso = item["TIPO_UNIDADE_MEDIDA"].AsString() == "P";
    auto preco = CriaQuery(
        sql::Q_PPL_TABELA_PRECO,
        {{"SEQ_TABELA_PRECO", tabela},
         {"SEQ_PRODUTO", item["SEQUENCIAL_PRODUTO"].Value()},
         {"CODIGO_EMPRESA", Pedido()["CODIGO_EMPRESA"].Value()},
         {"CODIGO_CLIENTE", Pedido()["CODIGO_CLIENTE"].Value()},
         {"SEQ_CONDICAO_PAGAMENTO",
          SelectValue(sql::CondicaoDoPreco,
                      {{"SEQUENCIAL_CONDICAO_PAGAMENTO", Pedido()["SEQUENCIAL_CONDICAO_PAGAMENTO"].Value()},
                       {"SEQUENCIAL_TABELA_PRECO", tabela}})},
         {"DATA", Pedido()["DATA_EMISSAO"].Value()},
         {"SEQUENCIAL_LINHA", item["SEQUENCIAL_LINHA"].Value()},
         {"SEQUENCIAL_REGIAO_VENDA", Pedido()["SEQUENCIAL_REGIAO_VENDA"].Value()},
         {"CODIGO_REPRESENTANTE", Pedido()["CODIGO_REPRESENTANTE"].Value()},
         {"SEQ_ESPECIE_COBRANCA", Pedido()["ID_ESPECIE_COBRANCA"].Value()},
         {"ID_SECAO_COMERCIAL", Pedido()["ID_SECAO_COMERCIAL"].Value()},
         {"PESO", peso ? item["QUANTIDADE"].AsFloat() : item["QUANTIDADE"].AsFloat() * item["PESO_BRUTO"].AsFloat()}});
    const double unitario = PrecoArredondado(item["VALOR_UNITARIO"].Value());
    // The limit is named with two decimals, the precision in which it was compared.
    const auto recusa = [](const Variant& governa) {
        Refuse("Valor unitário não pode ser menor que " + FormatFloat("0.00", governa.AsFloat()) + " !");
    };
    // With a base table the base price is the first limit; without one only the minimum price
    // counts.
    if (preco["TABELA_PRECO_BASE"].AsFloat() != 0) {
        if (preco["SEQUENCIAL_PRODUTO_BASE"].IsNull())
            Refuse("O Produto " + item["CODIGO_PRODUTO"].AsString() + " não está informado na Tabela Base " +
                   preco["NUMERO_TABELA_BASE"].AsString() + " .Verifique!");
        // Below the base price a released price decides alone if there is one, then a promotional
        // price, then the base price itself. With base 80, no released price and promotion 75, a
        // price of 76 passes and 74 is refused naming 75.
        if (PrecoArredondado(preco["PRECO_BASE"].Value()) > unitario) {
            if (preco["PRECO_LIBERADO"].AsFloat() > 0) {
                if (PrecoArredondado(preco["PRECO_LIBERADO"].Value()) > unitario)
                    recusa(preco["PRECO_LIBERADO"].Value());
            } else if (PrecoArredondado(preco["PRECO_PROMOCAO"].Value()) <= 0)
                recusa(preco["PRECO_BASE"].Value());
            else if (unitario < PrecoArredondado(preco["PRECO_PROMOCAO"].Value()))
                recusa(preco["PRECO_PROMOCAO"].Value());
        }
    } else if (PrecoArredondado(preco["PRECO_MINIMO"].Value()) > unitario)
        recusa(preco["PRECO_MINIMO"].Value());
    // Reached only when the price was accepted, so a refused line keeps its earlier values.
    item["VALOR_UNITARIO_TABELA"] = preco["PRECO_MINIMO"].Value();
    item["PESO_MINIMO_NEGOCIADO"] = preco["PESO_MINIMO_NEGOCIADO"].Value();
    item["VALOR_UNITARIO_MINIMO"] = preco["PRECO_MINIMO"].Value();
    return preco["PRECO_MINIMO"].Value();
}

void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterPost()
{
    // Read before AbreItens, which reloads the query and loses the position.
    const Variant linha = Q_Item_Pedido["SEQUENCIAL_ITEM_PEDIDO"].Value();
    AplicaAlteracoes(Q_Item_Pedido);
    AbreItens();
    Q_Item_Pedido.Locate({{"SEQUENCIAL_ITEM_PEDIDO", linha}});
    DBGrid1.FocusColumn("QUANTIDADE");
    // Leaves the line in edit state again, so the next key typed goes straight into it.
    Q_Item_Pedido.Edit();
}

// Saves the line being typed, deletes an order that has no lines or that the user gives up for
// lack of prices, and makes the load list for a saved order. Setting action to None keeps the
// screen open.
void TF_DevolucaoDigitacaoPedido::FechaPedido(CloseAction& action)
{
    // Only looked at, the order stays as it is, whatever its lines.
    if (consulta)
        return;
    // The lines stand in edit state between posts: only what was typed is saved on leaving, so that a line left
    // untouched is not checked again before the question about lines without price.
    if (Q_Item_Pedido.Editing()) {
        // Moves the text still in the grid's editor into the record, so that Modified sees it.
        Q_Item_Pedido.UpdateRecord();
        if (Q_Item_Pedido.Modified())
            Q_Item_Pedido.Post();
        else
            Q_Item_Pedido.Cancel();
    }
    TF_DevolucaoMercadoria& devolucao = *F_DevolucaoMercadoria;
    // The replacement order's own lines: a new order given up at the question to save leaves the record on the
    // returned order, which is not this screen's to delete.
    const NamedValues chaves{{"SEQUENCIAL_PEDIDO", F_DevolucaoMercadoriaAssistente->pedido},
                             {"ID_DEVOLUCAO_PEDIDO", devolucao.ID_DEVOLUCAO_PEDIDO}};
    // Read again from the database, so the decision below rests on saved lines and not on what the
    // grid holds.
    Q_Item_Pedido.Reopen({{"SEQUENCIAL_PEDIDO", F_DevolucaoMercadoriaAssistente->pedido}});
    if (Q_Item_Pedido.IsEmpty())
        ExecSQL(sql::ExcluiPedidoVazio, chaves);
    else
        for (TDataSet& item : Q_Item_Pedido)
            if (item["VALOR_UNITARIO"].AsFloat() <= 0) {
                // Asked once for the whole order: after a Yes the order is deleted and the loop
                // ends.
                if (!Confirm("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será "
                             "excluído. Deseja continuar?")) {
                    action = CloseAction::None;
                    // The screen goes on being used, so the lines, their formats and the weight
                    // are loaded as usual.
                    AbreItens();
                    return;
                }
                ExecSQL(sql::ExcluiPedidoZerado, chaves);
                break;
            }

    // A load list needs an order to join it.
    if (!efetivado || SelectValue(sql::PedidosDaLista).AsInteger() == 0)
        return;
    const qint64 romaneio = ProximoSequencial("Talvo_Ven.SQ_Romaneio");
    // Company, date and region come from the replacement order; plate, seal and carrier come from
    // the return. The list is inserted before the statement that joins the order to it by the same
    // key.
    ExecSQL(sql::IncluiRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio},
                                  {"CODIGO_EMPRESA", Pedido()["CODIGO_EMPRESA"].Value()},
                                  {"DATA_SAIDA", Pedido()["DATA_EMISSAO"].Value()},
                                  {"SEQUENCIAL_REGIAO_VENDA", Pedido()["SEQUENCIAL_REGIAO_VENDA"].Value()},
                                  {"USUARIO_VISTO", UsuarioBanco()},
                                  {"OBSERVACOES", Memo1.Text()},
                                  {"PLACA_VEICULO", devolucao.Devolucao("PLACA_VEICULO")},
                                  {"NUMERO_LACRE", devolucao.Devolucao("NUMERO_LACRE")},
                                  {"SEQUENCIAL_TRANSPORTADORA", devolucao.Devolucao("SEQUENCIAL_TRANSPORTADORA")}});
    ExecSQL(sql::JuntaAoRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio}});
}
