// The split of an order's lines over the stores of the customer's network.
#include "sales/orders/detail/DistribuicaoRede.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhesRedeLojas.h"

namespace {

// Splits the quantity of each order line over store columns numbered from 1 to LojasDistribuicao
// and holds the sum of a line's stores against its QUANTIDADE. LigaDistribuicao wires the query
// and the grid; MontaGradeDistribuicaoRede then reloads the rows and shows the columns that have a
// store. A typed quantity is checked through calculaTotalDistribuido while the cell is validated,
// and the whole row is summed again in Q_ItemDistribuicaoRedeBeforePost before it is written.
// DistribuicaoRedeGerada and PedidoOrigemDistribuicaoRede tell which side of a distribution the
// current order stands on.
const QString BandaDistribuicao = "Distribuição";
const QString QuantidadeExcedida = "Operação não permitida! A quantidade total distribuída não pode ultrapassar a "
                                   "quantidade do pedido. Por favor verifique.";

} // namespace

void TF_DigitacaoPedidoDetalhe::LigaDistribuicao()
{
    Q_ItemDistribuicaoRede.SetSQL(SqlItensDistribuicao());
    // With cached updates a posted row stays in memory until ApplyUpdates sends it through
    // ModifySQL. AfterPost does so after each row; without it the split would never reach the
    // database.
    Q_ItemDistribuicaoRede.CachedUpdates = true;
    Q_ItemDistribuicaoRede.UpdateObject.ModifySQL = SqlAlteraQuantidades();
    Q_ItemDistribuicaoRede.AfterOpen = [this] {
        Q_ItemDistribuicaoRede["TOTAL_DISTRIBUIDO"].DisplayFormat = "###,###0.000";
        Q_ItemDistribuicaoRede["PESO_ITEM"].DisplayFormat = "###,###0.000";
        Q_ItemDistribuicaoRede["QUANTIDADE_ITEM"].DisplayFormat = "###,##0.#";
    };
    Q_ItemDistribuicaoRede.BeforePost = [this] { Q_ItemDistribuicaoRedeBeforePost(); };
    Q_ItemDistribuicaoRede.AfterPost = [this] { Q_ItemDistribuicaoRede.ApplyUpdates(); };

    std::vector<ColumnDef> colunas{
        Col::Band{"", Col::Band::FixedLeft},
        {"CODIGO_PRODUTO", "Produto"},
        {"DESCRICAO", "Descrição", Col::Width{30}},
        {"QUANTIDADE_ITEM", "Qtde"},
        {"PESO_ITEM", "Peso"},
        {"TIPO_UNIDADE_MEDIDA", "Und.", Col::Center},
        {"TOTAL_DISTRIBUIDO", "Total   Distribuido"},
        Col::Band{BandaDistribuicao},
        {"ID_PEDIDO_DISTRIBUICAO_REDE", "", Col::Hidden},
    };
    // A column is created for each store position and starts hidden, because the stores and their
    // captions are known only once the query is open.
    for (int coluna = 1; coluna <= LojasDistribuicao; ++coluna)
        colunas.push_back({ColunaQuantidade(coluna), "", ",0.000", Col::Editable, Col::PostsAtOnce, Col::Center,
                           Col::Hidden, Col::NoSort, Col::Width{12}});
    cxGridDistribuicaoRede.SetColumns(colunas);
    // The column number is captured by value, so each handler keeps its own after the loop has
    // ended.
    for (int coluna = 1; coluna <= LojasDistribuicao; ++coluna)
        cxGridDistribuicaoRede[ColunaQuantidade(coluna)].OnValidate = [this, coluna](QString& texto) {
            // A cleared cell counts as zero, which takes the store's share away instead of failing
            // as a number.
            const double valor = texto.trimmed().isEmpty() ? 0 : StrToFloat(texto);
            // The record still holds the old quantity of this column during validation, so the
            // total is worked out with the typed value in its place.
            if (UltrapassaQuantidade(calculaTotalDistribuido(valor, coluna),
                                     Q_ItemDistribuicaoRede["QUANTIDADE"].AsFloat()))
                Refuse(QuantidadeExcedida, Msg::Error);
        };
    // Leaving the grid posts a changed row, so the last quantity typed also passes through the
    // BeforePost check.
    cxGridDistribuicaoRede.OnExit = [this] { Q_ItemDistribuicaoRede.CheckBrowseMode(); };
    btnDestinos.OnClick = [this] { btnDestinosClick(); };
}

void TF_DigitacaoPedidoDetalhe::MontaGradeDistribuicaoRede()
{
    // The synchronisation runs before the query is reopened, so that the rows read already reflect
    // it.
    SincronizaDistribuicaoRede();
    Q_ItemDistribuicaoRede.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
    // A store's column shows only once some store owns it: its code over its trade name.
    int lojas = 0;
    for (int coluna = 1; coluna <= LojasDistribuicao; ++coluna) {
        GridColumn& quantidade = cxGridDistribuicaoRede[ColunaQuantidade(coluna)];
        const TField& loja = Q_ItemDistribuicaoRede[ColunaLoja(coluna)];
        quantidade.SetVisible(!Q_ItemDistribuicaoRede.IsEmpty() && !loja.IsNull());
        if (quantidade.Visible()) {
            quantidade.SetCaption(
                loja.AsString() + "\r" +
                Q_ItemDistribuicaoRede["NOME_FANTASIA_" + QString::number(coluna)].AsString().left(11));
            ++lojas;
        }
    }
    // Without a store there is nothing to distribute, and the band does not show.
    cxGridDistribuicaoRede.SetBandVisible(BandaDistribuicao, lojas > 0);
}

void TF_DigitacaoPedidoDetalhe::btnDestinosClick()
{
    // Tied to the end of the method, so the grid is rebuilt after the dialog closes and also when
    // the save or the dialog raises an exception.
    const Finally remonta{[this] { MontaGradeDistribuicaoRede(); }};
    GravaCabecalhoDePassagem();
    F_DigitacaoPedidoDetalhesRedeLojas.Scoped()->ShowModal();
}

// Expects a one-based column and returns 0 when there is no row. The array is zero-based, so store
// 1 sits at index 0, while the column number is handed on unchanged. A null or empty new value
// counts as 0.
double TF_DigitacaoPedidoDetalhe::calculaTotalDistribuido(const Variant& novoValor, int coluna)
{
    if (!Q_ItemDistribuicaoRede.Active() || Q_ItemDistribuicaoRede.IsEmpty())
        return 0;
    double quantidades[LojasDistribuicao];
    for (int i = 1; i <= LojasDistribuicao; ++i)
        quantidades[i - 1] = Q_ItemDistribuicaoRede[ColunaQuantidade(i)].AsFloat();
    const double valor = novoValor.IsNull() || novoValor.AsString().isEmpty() ? 0 : novoValor.AsFloat();
    return TotalDistribuido(quantidades, coluna, valor);
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeBeforePost()
{
    // The sum is taken from the record itself, so it also covers posts that did not start in a
    // cell, such as the one made on closing the order. Stores with 4, 5 and 3 give 12, which is
    // compared with QUANTIDADE.
    double total = 0;
    for (int coluna = 1; coluna <= LojasDistribuicao; ++coluna)
        total += Q_ItemDistribuicaoRede[ColunaQuantidade(coluna)].AsFloat();
    // The refused row keeps the focus, rather than handing it to the row above while still in edit: the user
    // corrects the quantity where it is too high.
    if (UltrapassaQuantidade(total, Q_ItemDistribuicaoRede["QUANTIDADE"].AsFloat()))
        Refuse(QuantidadeExcedida, Msg::Error);
    // Written before the post completes, so the new total belongs to the same row that AfterPost
    // applies.
    Q_ItemDistribuicaoRede["TOTAL_DISTRIBUIDO"] = total;
}

// True for the order that was split, not for those made from it. If order 101 names 100 as its
// origin and 100 is marked for distribution, the answer is true for 100 and false for 101, whose
// origin is filled. The lookup runs only when the first two tests hold.
bool TF_DigitacaoPedidoDetalhe::DistribuicaoRedeGerada()
{
    return MainTable["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull() && MainTable["DISTRIBUICAO_REDE"].AsInteger() == 1 &&
           !BuscaCampo("TALVO_VEN.PEDIDO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO_ORIGEM",
                       MainTable["SEQUENCIAL_PEDIDO"])
                .IsNull();
}

// Asks from the generated order's side: the flag is read from the order named as origin, not from
// the current one.
bool TF_DigitacaoPedidoDetalhe::PedidoOrigemDistribuicaoRede()
{
    return BuscaCampo("TALVO_VEN.PEDIDO", "DISTRIBUICAO_REDE", "SEQUENCIAL_PEDIDO",
                      MainTable["SEQUENCIAL_PEDIDO_ORIGEM"]) == 1;
}
