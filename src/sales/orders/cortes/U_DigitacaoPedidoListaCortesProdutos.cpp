/*
 * Lists a customer's pending and discarded cuts, and reclaims or discards the marked ones.
 * AbreListas loads both queries from the order in F_DigitacaoPedidoDetalhe and the filter, Marca
 * changes the FLAG of pending rows, and the two action buttons collect the marked line numbers
 * under key 19 for their SQL statement. The detail screen must therefore be open on an order
 * before this form is shown.
 */
#include "sales/orders/cortes/U_DigitacaoPedidoListaCortesProdutos.h"

#include "sales/orders/cortes/U_DigitacaoPedidoCortes.sql.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

using sql = U_DigitacaoPedidoCortes_sql;

namespace {

/// Keeps the pending grid still, and its cursor where it was, while the selection is scanned.
class GradeParada {
public:
    explicit GradeParada(TQuery& query) : query(query), marca(query.Bookmark()) { query.DisableControls(); }
    // The cursor goes back before the controls are enabled, so the grid never shows the rows
    // passed on the way. A query that has been closed meanwhile has no row to go back to.
    ~GradeParada()
    {
        if (query.Active())
            query.GotoBookmark(marca);
        query.EnableControls();
    }

private:
    // Held by reference, so the guard must not outlive the query.
    TQuery& query;
    TBookmark marca;
};

} // namespace

TF_DigitacaoPedidoListaCortesProdutos::TF_DigitacaoPedidoListaCortesProdutos()
    : TF_Single_Form5("Lista de Cortes de Produtos")
{
    Arrange();
    Q_Pendentes.SetSQL(sql::Q_Pendentes);
    // Marks are edits of the fetched rows only. They stay in the cache, nothing here applies them
    // to the database, and reopening the query drops them.
    Q_Pendentes.CachedUpdates = true;
    Q_Descartados.SetSQL(sql::Q_Descartados);
    Q_Pendentes.AfterOpen = [this] { Q_PendentesAfterOpen(); };
    Q_Descartados.AfterOpen = [this] {
        Q_Descartados["VALOR_UNITARIO"].DisplayFormat = "###,##0.0000";
        Q_Descartados["PESO_CORTE"].DisplayFormat = "###,##0.000";
    };
    // Set before OnClick is attached, so the first choice can't start AbreListas from the
    // constructor. FormShow does the first load.
    rdgTipoFiltro.SetItemIndex(0);
    rdgTipoFiltro.OnClick = [this] { AbreListas(); };
    btnSelecionarTodos.OnClick = [this] { Marca([](int) { return 1; }); };
    btnDesmarcarTodos.OnClick = [this] { Marca([](int) { return 0; }); };
    btnInverterSelecao.OnClick = [this] { Marca([](int marca) { return 1 - marca; }); };
    btnDescartar.OnClick = [this] { btnDescartarClick(); };
    btnRecuperar.OnClick = [this] { btnRecuperarClick(); };
}

void TF_DigitacaoPedidoListaCortesProdutos::FormShow()
{
    TF_Single_Form5::FormShow();
    pgcCortes.SetActivePage(tabPendentes);
    AbreListas();
}

// Both lists get the same values, so they always follow the same filter: LISTA_PEDIDOS is 0 for
// all of the customer's orders and 1 for the order on the detail screen.
void TF_DigitacaoPedidoListaCortesProdutos::AbreListas()
{
    const TDataSet& pedido = *F_DigitacaoPedidoDetalhe->MainTable;
    const NamedValues valores{{"CODIGO_CLIENTE", pedido["CODIGO_CLIENTE"]},
                              {"SEQUENCIAL_PEDIDO", pedido["SEQUENCIAL_PEDIDO"]},
                              {"LISTA_PEDIDOS", rdgTipoFiltro.Value()}};
    Q_Pendentes.Reopen(valores);
    Q_Descartados.Reopen(valores);
}

// Runs after every opening, so the buttons follow the list as it empties or fills with the filter,
// a discard or a reclaim.
void TF_DigitacaoPedidoListaCortesProdutos::Q_PendentesAfterOpen()
{
    const bool temCortes = !Q_Pendentes.IsEmpty();
    for (TControl* botao : std::initializer_list<TControl*>{&btnRecuperar, &btnDescartar, &btnSelecionarTodos,
                                                            &btnDesmarcarTodos, &btnInverterSelecao})
        botao->SetEnabled(temCortes);
    Q_Pendentes["VALOR_UNITARIO"].DisplayFormat = "###,##0.0000";
    Q_Pendentes["VALOR_TOTAL_ITEM"].DisplayFormat = "###,##0.00";
    Q_Pendentes["PESO_CORTE"].DisplayFormat = "###,##0.000";
    Q_Pendentes["DISPONIVEL_PESO"].DisplayFormat = "###,##0.000";
}

// Walks the rows the grid shows and finds each in the query by its line number, because the edit
// works on the query's current row. A row that is not found is skipped rather than marking
// whichever row the cursor is on.
void TF_DigitacaoPedidoListaCortesProdutos::Marca(const std::function<int(int)>& regra)
{
    const GradeParada parada{Q_Pendentes};
    for (const GridRow& row : cxGridPendentes.Rows()) {
        if (!Q_Pendentes.Locate({{"SEQUENCIAL_ITEM_PEDIDO", row["SEQUENCIAL_ITEM_PEDIDO"]}}))
            continue;
        Q_Pendentes.Edit();
        Q_Pendentes["FLAG"] = regra(static_cast<int>(Q_Pendentes["FLAG"].AsInteger()));
        Q_Pendentes.Post();
    }
}

void TF_DigitacaoPedidoListaCortesProdutos::btnDescartarClick()
{
    std::vector<Variant> marcados;
    {
        // The inner block ends the guard before any message or question appears, so the grid is
        // live again by then.
        const GradeParada parada{Q_Pendentes};
        marcados = ValoresDe(Q_Pendentes, "SEQUENCIAL_ITEM_PEDIDO", "FLAG");
    }
    DefineClausulaIn(19, marcados);
    if (marcados.empty())
        Refuse("Não há itens selecionados para realizar o descarte!");
    if (!Confirm("Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. Confirma "
                 "Operação?"))
        return;
    // The statement gets no parameters: the lines to discard reach it only through the list stored
    // under 19.
    EmTransacao([] { ExecSQL(sql::DescartaCortes); });
    AbreListas();
}

void TF_DigitacaoPedidoListaCortesProdutos::btnRecuperarClick()
{
    auto& detalhe = *F_DigitacaoPedidoDetalhe;
    // The loop below only adds to the list, so what an earlier action left under 19 has to go
    // first.
    LimpaClausulaIn(19);
    int selecionados = 0;
    double valorPendente = 0;
    {
        const GradeParada parada{Q_Pendentes};
        for (TDataSet& corte : Q_Pendentes) {
            if (corte["FLAG"].AsInteger() != 1)
                continue;
            // Counts marked cuts with or without stock. With two marked, one worth 2516 in stock
            // and one without, this ends at 2, while valorPendente is 2516 and only the first goes
            // under 19.
            ++selecionados;
            // A cut whose product has no stock today stays pending.
            if (corte["DISPONIVEL_PESO"].AsFloat() > 0 && corte["DISPONIVEL_CAIXA"].AsFloat() > 0) {
                GravaClausulaIn(19, corte["SEQUENCIAL_ITEM_PEDIDO"]);
                valorPendente += corte["VALOR_TOTAL_ITEM"].AsFloat();
            }
        }
    }
    // The customer is read again first, so the limits are checked against present figures, with
    // the value about to be reclaimed on top. A refusal leaves here with nothing written and the
    // marks still set.
    detalhe.ReabreCliente();
    detalhe.ExigeLimitesCliente(valorPendente);
    if (selecionados == 0)
        Refuse("Não há itens selecionados para recuperar!");

    ExecSQL(sql::RecuperaCortes, {{"SEQUENCIAL_PEDIDO", detalhe.MainTable["SEQUENCIAL_PEDIDO"]}});
    Q_Pendentes.Reopen();
    Close();
}
