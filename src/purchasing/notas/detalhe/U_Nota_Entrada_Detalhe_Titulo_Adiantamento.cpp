/*
 * Attaches selected advance titles to the note open in the editor, one statement per title, and
 * then reloads both this list and the editor's. The form does not open its query when shown, so
 * the caller does that beforehand; the reload takes its parameters from the editor's header. The
 * column layout and the rule for the order column are free functions, so that another grid of
 * advance titles can use them too.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.sql.h"

using sql = U_Nota_Entrada_Detalhe_Titulo_Adiantamento_sql;

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento()
    : TF_Single_Form("Titulo Adiantamento")
{
    Q_Titulo_Adiantamento.SetSQL(sql::Q_Titulo_Adiantamento);
    Q_Titulo_Adiantamento.AfterOpen = [this](TDataSet&) { Q_Titulo_AdiantamentoAfterOpen(); };
    Arrange();
    DBGrid1.SetMultiSelect(true);
    SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::Arrange()
{
    SetSize(140, 20);
    AddButtons({SpeedButton1});
    ColunasTitulosAdiantamento(DBGrid1);
    SetBody(DBGrid1);
}

// The reload after attaching opens the query again, and this hook gives its fields their formats
// each time.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::Q_Titulo_AdiantamentoAfterOpen()
{
    for (const char* campo : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
        Q_Titulo_Adiantamento[campo].DisplayFormat = ",0.00";
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::FormShow()
{
    TF_Single_Form::FormShow();
    // Without an open query there are no rows to search for an order, nor a first one to go to.
    if (!Q_Titulo_Adiantamento.Active())
        return;
    MostraOrdemCompraAdiantamento(DBGrid1);
    Q_Titulo_Adiantamento.First();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SpeedButton1Click()
{
    if (!Q_Titulo_Adiantamento.Active() || DBGrid1.SelectedCount() == 0)
        Refuse("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", DBGrid1, Msg::Error);
    TF_Nota_Entrada_Detalhe_Novo& editor = *F_Nota_Entrada_Detalhe_Novo;
    const Variant nota = editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    TQuery& titulos = Q_Titulo_Adiantamento;
    // Each title is attached at once; a title that is not settled stops the run, and those before it stay attached.
    const auto recarrega = [&] {
        // Both ways out of the run use this, so the lists show the titles attached so far even
        // when a later one stops it.
        titulos.Close();
        titulos.SetParams({{"CGC_FORNECEDOR", editor.MainTable["CGC_FORNECEDOR"].Value()},
                           {"CODIGO_EMPRESA", editor.MainTable["CODIGO_EMPRESA"].Value()}});
        titulos.Open();
        editor.AbreTitulos();
    };
    // The bookmarks belong to the current opening of the query, so the reload has to wait until
    // the loop is done with them. Titles are attached in the grid's order, not in the order of
    // selection.
    const std::vector<TBookmark> selecionados = DBGrid1.SelectedRows();
    for (const GridRow& titulo : DBGrid1.Rows()) {
        if (std::find(selecionados.begin(), selecionados.end(), titulo.Bookmark()) == selecionados.end())
            continue;
        // With three titles selected and the second not settled, the first is attached, the second
        // is named in the message and the third is not tried.
        if (titulo["DATA_BAIXA"].IsNull()) {
            // The number is copied before the reload, which closes the query that the row belongs
            // to.
            const QString numero = titulo["NUMERO_TITULO"].AsString();
            recarrega();
            Refuse("O adiantamento não está liquidado! Efetue a liquidação deste título (" + numero +
                       ") para poder inclui-lo nos Vencimentos desta Nota!",
                   Msg::Error);
        }
        ExecSQL(sql::VinculaTitulo,
                {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"SEQUENCIAL_TITULO_PAGAR", titulo["SEQUENCIAL_TITULO_PAGAR"]}});
    }
    recarrega();
}

// The "OC" column must stay in this list, as MostraOrdemCompraAdiantamento looks it up by that
// name.
void ColunasTitulosAdiantamento(TDBGrid& grid)
{
    grid.SetColumns({
        {"CODIGO_EMPRESA", "Empresa"},
        {"DATA_EMISSAO", "Data Emissão"},
        {"NUMERO_TITULO", "Número Título"},
        {"OC", "Ordem Compra"},
        {"DESCRICAO_ORIGEM", "Origem"},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"VALOR", "Valor Título", ",0.00"},
        {"VALOR_ABERTO", "Valor Aberto", ",0.00"},
        {"RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto", ",0.00"},
        {"DATA_BAIXA", "Data Liquidação"},
        {"CODIGO_FORNECEDOR", "Fornecedor"},
        {"RAZAO_SOCIAL_FORNECEDOR", "Razão Social", Col::Width{30}},
    });
}

// One title with an order is enough to show the column. Blanks count as no order, and an empty
// grid hides the column.
void MostraOrdemCompraAdiantamento(TDBGrid& grid)
{
    // The order column is for the advances paid on a purchase order.
    bool deOrdem = false;
    for (const GridRow& titulo : grid.Rows())
        deOrdem |= !titulo["OC"].AsString().trimmed().isEmpty();
    grid["OC"].SetVisible(deOrdem);
}
