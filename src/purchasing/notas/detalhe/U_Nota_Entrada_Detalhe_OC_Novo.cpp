/*
 * Puts the caller's order items in a grid above a second grid fed by the form's own query of
 * notes. The constructor gives that query its SQL and a formatting hook, then has Arrange lay out
 * both grids; it does not open the query, which needs its parameters first. The amount columns
 * come from a static method, so that other lists of order items can show the same ones.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_OC_Novo.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_OC_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_OC_Novo_sql;

namespace {

const char* const Valor = "#,###,###,##0.00";
const char* const Quantidade = "#,###,###,##0.0000";
/// The order item's quantities name their unit, as the caller formats them.
const char* const QuantidadeOrdem = "#,###,###,##0.0000 UN";

} // namespace

std::vector<ColumnDef> TF_Nota_Entrada_Detalhe_OC_Novo::ColunasDeValores()
{
    return {
        {"VALOR_UNITARIO", "Vl. Unitário", Valor}, {"FRETE", "Frete", Valor},
        {"VALOR_IMPOSTOS", "Impostos", Valor},     {"DESCONTO_VALOR", "Desconto", Valor},
        {"ACRESCIMO_VALOR", "Acréscimo", Valor},   {"VALOR_TOTAL", "Total", Valor},
    };
}

TF_Nota_Entrada_Detalhe_OC_Novo::TF_Nota_Entrada_Detalhe_OC_Novo(TQuery& itens)
    : TF_Single_Form("Notas de Entrada vinculadas ao Item da Ordem de Compra"),
      DBText3(this, {itens, "CODIGO_DESCRICAO_MATERIAL"}, {.stretch = true}),
      DBGrid1(this, itens, {.lines = 3})
{
    Q_Notas.SetSQL(sql::Q_Notas);
    // The formats are set on each opening, so they also hold after the query is reopened for
    // another order item.
    Q_Notas.AfterOpen = [this](TDataSet&) {
        for (const char* campo : {"VALOR_UNITARIO_ITEM", "VALOR_TOTAL"})
            Q_Notas[campo].DisplayFormat = Valor;
        Q_Notas["QUANTIDADE_CONVERSAO"].DisplayFormat = Quantidade;
    };
    Arrange();
}

void TF_Nota_Entrada_Detalhe_OC_Novo::Arrange()
{
    SetSize(150, 22);
    std::vector<ColumnDef> colunas{
        {"ANO_NUMERO_ORDEM_COMPRA", "Ano/OC"},
        {"ID_ITEM_COMPRA", "Ítem OC"},
        {"QUANTIDADE", "Qtd. Solicitada", QuantidadeOrdem},
        {"QUANTIDADE_RECEBIDA", "Qtd. Recebida", QuantidadeOrdem},
        {"QUANTIDADE_SALDO", "Saldo", QuantidadeOrdem},
        {"CODIGO_UNIDADE_MEDIDA", "Und."},
    };
    // The returned vector is a temporary that lives until the loop ends, so its elements can be
    // moved out. The six amounts follow the six columns above, twelve in all.
    for (ColumnDef& coluna : ColunasDeValores())
        colunas.push_back(std::move(coluna));
    DBGrid1.SetColumns(colunas);
    DBGrid2.SetColumns({
        {"NOTA_ENTRADA", "Nota"},
        {"SERIE", "Série"},
        {"DATA_EMISSAO", "Emissão"},
        {"DATA_ENTRADA", "Entrada"},
        {"QUANTIDADE_CONVERSAO", "Quantidade"},
        {"VALOR_UNITARIO_ITEM", "Unitário"},
        {"VALOR_TOTAL", "Valor Total"},
    });
    SetBody(Column{Row{"Material", DBText3}, DBGrid1, DBGrid2});
}
