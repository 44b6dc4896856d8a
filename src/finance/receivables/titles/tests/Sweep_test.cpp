/*
 * Gives the SWEEP macro, for each receivables form or dialog, the form's class and an expression
 * that brings it on screen. What hangs on a title is reached as a user reaches it: the list is
 * opened first, its MainTable goes to the editor, and the editor's comment or instruction query
 * goes to the child dialog. The order inside the comma expressions matters, because each step uses
 * the form opened before it and the last operand is the value that the macro's argument yields.
 */
#include "testing/Sweep.h"

#include "finance/receivables/titles/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/titles/U_GerarParcelasContasReceber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

SWEEP(TF_Titulo_Receber_Novo, Open(F_Titulo_Receber_Novo))
SWEEP(TF_Titulo_Receber_Novo_Detalhe, OpenEdit(F_Titulo_Receber_Novo_Detalhe, Open(F_Titulo_Receber_Novo).MainTable))
SWEEP(TF_GerarParcelasContasReceber, (OpenEdit(F_Titulo_Receber_Novo_Detalhe, Open(F_Titulo_Receber_Novo).MainTable),
                                      F_GerarParcelasContasReceber->Show(), *F_GerarParcelasContasReceber))
SWEEP(TF_Acompanhamento_Titulo_Receber,
      (OpenEdit(F_Titulo_Receber_Novo_Detalhe, Open(F_Titulo_Receber_Novo).MainTable),
       OpenNew(F_Acompanhamento_Titulo_Receber, F_Titulo_Receber_Novo_Detalhe->Q_Comentario)))
SWEEP(TF_Titulo_Receber_Novo_Detalhe_Instrucao,
      (OpenEdit(F_Titulo_Receber_Novo_Detalhe, Open(F_Titulo_Receber_Novo).MainTable),
       OpenNew(F_Titulo_Receber_Novo_Detalhe_Instrucao, F_Titulo_Receber_Novo_Detalhe->Q_Instrucao)))
SWEEP(TF_Titulo_Receber_Inconsistencias, Open(F_Titulo_Receber_Inconsistencias))
SWEEP(TF_Titulo_Receber_Novo_Observacao_Instrucao,
      (OpenEdit(F_Titulo_Receber_Novo_Detalhe, Open(F_Titulo_Receber_Novo).MainTable),
       Open(F_Titulo_Receber_Novo_Observacao_Instrucao, F_Titulo_Receber_Novo_Detalhe->Q_Instrucao)))
