#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_OC_Novo.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_OC_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_OC_Novo_sql;

TF_Nota_Entrada_Detalhe_OC_Novo::TF_Nota_Entrada_Detalhe_OC_Novo(TQuery& itens)
    : TF_Single_Form("Notas de Entrada vinculadas ao Item da Ordem de Compra"),
      DBText3(this, {itens, "CODIGO_DESCRICAO_MATERIAL"}, {.stretch = true}),
      DBGrid1(this, itens, {.lines = 3})
{
    Q_Notas.SetSQL(sql::Q_Notas);
    Q_Notas.AfterOpen = [this](TDataSet&) {
        for (const char* campo : {"VALOR_UNITARIO_ITEM", "VALOR_TOTAL"})
            Q_Notas[campo].DisplayFormat = "#,###,###,##0.00";
        Q_Notas["QUANTIDADE_CONVERSAO"].DisplayFormat = "#,###,###,##0.0000";
    };
    Arrange();
}

void TF_Nota_Entrada_Detalhe_OC_Novo::Arrange()
{
    SetSize(150, 22);
    // The order item's amounts and quantities read as they do in the invoice's own list of order items.
    const char* const valor = "#,###,###,##0.00";
    const char* const quantidade = "#,###,###,##0.0000";
    DBGrid1.SetColumns({
        {"ANO_NUMERO_ORDEM_COMPRA", "Ano/OC"},
        {"ID_ITEM_COMPRA", "Ítem OC"},
        {"QUANTIDADE", "Qtd. Solicitada", quantidade},
        {"QUANTIDADE_RECEBIDA", "Qtd. Recebida", quantidade},
        {"QUANTIDADE_SALDO", "Saldo", quantidade},
        {"CODIGO_UNIDADE_MEDIDA", "Und."},
        {"VALOR_UNITARIO", "Vl. Unitário", valor},
        {"FRETE", "Frete", valor},
        {"VALOR_IMPOSTOS", "Impostos", valor},
        {"DESCONTO_VALOR", "Desconto", valor},
        {"ACRESCIMO_VALOR", "Acréscimo", valor},
        {"VALOR_TOTAL", "Total", valor},
    });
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
