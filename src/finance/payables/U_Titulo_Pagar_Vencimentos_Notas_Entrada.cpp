/*
 * Lists in a grid the payable titles of one incoming invoice, whose key the caller must put in
 * pb_Sequencial_Nota_Entrada before the form is shown.
 */
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "platform/ui/Layout.h"

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada()
    : TF_Single_Form5("Vencimentos da Nota de Entrada")
{
    SetSize(110, 14);
    SetBody(DBGrid1);
    DBGrid1.SetColumns({
        {"ORIGEM", "Origem"},
        {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
        {"ESPECIE", "Espécie", Col::Width{20}},
        {"NUMERO_TITULO", "Número Título"},
        {"DATA_EMISSAO", "Emissão"},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"VALOR", "Valor"},
        {"VALOR_ABERTO", "Aberto"},
        {"VALOR_LIQUIDADO", "Liquidado"},
    });
    // Runs after each open, so the amounts get their format again whenever FormShow reopens the
    // query.
    Q_VencimentosNotaEntrada.AfterOpen = [this] {
        for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            Q_VencimentosNotaEntrada[campo].DisplayFormat = ",0.00";
    };
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow()
{
    TF_Single_Form5::FormShow();
    // Reopening on each show keeps the rows in step with the invoice key set last.
    Q_VencimentosNotaEntrada.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", pb_Sequencial_Nota_Entrada}});
}
