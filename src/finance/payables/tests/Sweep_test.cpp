/*
 * Registers one SWEEP for each payables form, pairing the form's class with an expression that
 * opens it and ends in the form itself. Dependent forms are reached in steps: the list opens
 * first, the editor opens on the list's MainTable, and the editor's dialogs open on datasets that
 * belong to the editor. The steps share the global form pointers, so their order cannot be
 * changed.
 */
#include "testing/Sweep.h"

#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

// In the longer entries the outer parentheses keep the preprocessor from splitting the comma
// expression into extra macro arguments. The last operand is the form to sweep, so the entry for
// an incoming note's attachments reopens its query for note 103 and then names the form.
SWEEP(TF_Titulo_Pagar, Open(F_Titulo_Pagar))
SWEEP(TF_Titulo_Pagar_Detalhe, OpenEdit(F_Titulo_Pagar_Detalhe, Open(F_Titulo_Pagar).MainTable))
SWEEP(TF_Titulo_Pagar_Detalhe_Ocorrencia,
      (OpenEdit(F_Titulo_Pagar_Detalhe, Open(F_Titulo_Pagar).MainTable),
       OpenNew(F_Titulo_Pagar_Detalhe_Ocorrencia, F_Titulo_Pagar_Detalhe->Q_HistoricoOcorrencia)))
SWEEP(TF_Titulo_Pagar_Detalhe_Anexos,
      (OpenEdit(F_Titulo_Pagar_Detalhe, Open(F_Titulo_Pagar).MainTable),
       OpenNew(F_Titulo_Pagar_Detalhe_Anexos, F_Titulo_Pagar_Detalhe->Q_TituloPagarAnexos)))
SWEEP(TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada,
      (Open(F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada).Q_NotaEntradaAnexos.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", 103}}),
       *F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada))
SWEEP(TF_Titulo_Pagar_Ocorrencia, Open(F_Titulo_Pagar_Ocorrencia))
SWEEP(TF_Titulo_Pagar_Detalhe_Custo,
      (OpenEdit(F_Titulo_Pagar_Detalhe, Open(F_Titulo_Pagar).MainTable),
       OpenNew(F_Titulo_Pagar_Detalhe_Custo, F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar)))
SWEEP(TF_Titulo_Pagar_Detalhe_Modalidade,
      (OpenEdit(F_Titulo_Pagar_Detalhe, Open(F_Titulo_Pagar).MainTable),
       OpenNew(F_Titulo_Pagar_Detalhe_Modalidade, F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade)))
SWEEP(TF_GerarParcelasContasPagar,
      (OpenEdit(F_Titulo_Pagar_Detalhe, Open(F_Titulo_Pagar).MainTable), Open(F_GerarParcelasContasPagar)))
SWEEP(TF_Titulo_Pagar_Vencimentos_Notas_Entrada, Open(F_Titulo_Pagar_Vencimentos_Notas_Entrada))
SWEEP(TF_Titulo_Pagar_DataPagamento, (Open(F_Titulo_Pagar), Open(F_Titulo_Pagar_DataPagamento)))
