/*
 * Supplies the statements of the two sending forms and loads both for one payment. PreparaEnvio
 * takes account, key and bank from the current row of Q_Pagamento, so that query must be open on
 * the payment to send.
 */
#include "host/payments/U_Enviar_Pagamento_Banco.h"

#include "host/payments/U_Enviar_Pagamento_Banco.sql.h"

using sql = U_Enviar_Pagamento_Banco_sql;

TF_Enviar_Pagamento_Banco::TF_Enviar_Pagamento_Banco() : TForm("Enviar Pagamento Eletrônico para o Banco")
{
    Q_Pagamento.SetSQL(sql::Q_Pagamento);
    Q_Parametro.SetSQL(sql::Q_Parametro);
    Q_Remessa.SetSQL(sql::Q_Remessa);
    Q_Lote.SetSQL(sql::Q_Lote);
    SqlArquivo = sql::Q_Arquivo;
}

TF_Enviar_Pagamento_Banco_Senha::TF_Enviar_Pagamento_Banco_Senha() : TForm("Confirmação do Envio")
{
    Q_Banco.SetSQL(sql::Q_Banco);
}

void PreparaEnvio(TF_Enviar_Pagamento_Banco& envio, TF_Enviar_Pagamento_Banco_Senha& senha)
{
    TQuery& pagamento = envio.Q_Pagamento;
    envio.Q_Parametro.Reopen({{"CONTA", pagamento["SEQUENCIAL_CONTA_CORRENTE"].Value()}});
    // The statement is set afresh for each send and the query left closed, so rows and SQL from an
    // earlier one do not carry over.
    envio.Q_Arquivo.Close();
    envio.Q_Arquivo.SetSQL(envio.SqlArquivo);
    envio.Q_Lote.Reopen({{"SEQUENCIAL_PAGAMENTO", pagamento["SEQUENCIAL_PAGAMENTO"].Value()}});
    senha.Q_Banco.Reopen({{"CODIGO_BANCO", pagamento["CODIGO_BANCO"].Value()}});
    senha.SomaValoresPagamento = 0;
    senha.ValorTotalPagar = 0;
    senha.QtdeRegistrosControle = 0;
    senha.QtdeRegistros = 0;
    // A log left by an earlier run would be reported again.
    ExecSQL(sql::LimpaLog);
}
