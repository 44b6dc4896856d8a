/*
 * Lists one order's payment transactions in a grid. The constructor fixes the columns and the
 * query, and showing the form runs that query for the order number handed over beforehand.
 */
#include "sales/orders/detail/U_HistoricoTransacaoPagamento.h"

#include "sales/orders/detail/U_HistoricoTransacaoPagamento.sql.h"

#include "platform/ui/Layout.h"

using sql = U_HistoricoTransacaoPagamento_sql;

TF_HistoricoTransacaoPagamento::TF_HistoricoTransacaoPagamento() : TF_Single_Form5("Histórico Transação Pagamento")
{
    SetSize(120, 16);
    SetBody(cxGridTransacao);
    cxGridTransacao.SetColumns({
        {"OPERACAO", "Operação"},
        {"DATA", "Data"},
        {"DATA_EVENTO", "Data Evento"},
        {"VIGENCIA_AUTORIZACAO", "Vigência"},
        {"VALOR", "Valor", ",0.00"},
        {"STATUS", "Status"},
        {"MOTIVO", "Motivo", Col::Width{30}},
    });
    Q_HistoricoTransacaoPagamento.SetSQL(sql::Q_HistoricoTransacaoPagamento);
    Q_HistoricoTransacaoPagamento.AfterOpen = [this] {
        Q_HistoricoTransacaoPagamento["VALOR"].DisplayFormat = ",0.00";
    };
}

void TF_HistoricoTransacaoPagamento::FormShow()
{
    TF_Single_Form5::FormShow();
    // Without a SetSequencialPedido call the parameter is 0. Reopening at each showing picks up a
    // number set since the last one.
    Q_HistoricoTransacaoPagamento.Reopen({{"SEQUENCIAL_PEDIDO", VSequencialPedido}});
}
