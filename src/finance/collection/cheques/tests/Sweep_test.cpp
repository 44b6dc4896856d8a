/*
 * Puts the cheque screens into the sweep, each entry pairing a form type with an expression that
 * yields the opened form. The comma operator runs its parts from left to right, so in the four
 * dialog entries LISTA lists the cheques and picks a row before the dialog opens. The modify
 * dialog is given its MainTable before Show, so that it has its data when it appears.
 */
#include "testing/Sweep.h"

#include "finance/collection/cheques/U_Impressao_Cheque_Dialogos.h"
#include "finance/collection/cheques/U_Impressao_Cheque_Pellaston.h"
#include "finance/collection/cheques/U_Rel_Cheque_Emitido.h"

SWEEP(TF_Impressao_Cheque_Pellaston, Open(F_Impressao_Cheque_Pellaston))
// The list of account 1's cheques, its second cheque chosen.
#define LISTA                                                                                                          \
    user.TypeAndLeave(Open(F_Impressao_Cheque_Pellaston).AdrockSpinEdit1, "1"),                                        \
        user.Click(F_Impressao_Cheque_Pellaston->b_executa),                                                           \
        user.PickRows(F_Impressao_Cheque_Pellaston->DBGrid1, {{"SEQUENCIAL_MOVIMENTO_BANCARIO", 2}})

SWEEP(TF_Impressao_Cheque_Modifica_Pellaston,
      (LISTA, F_Impressao_Cheque_Modifica_Pellaston->MainTable = &F_Impressao_Cheque_Pellaston->TB_Work_Cheque,
       F_Impressao_Cheque_Modifica_Pellaston->Show(), *F_Impressao_Cheque_Modifica_Pellaston))
SWEEP(TF_Impressao_Cheque_Adiciona_Pellaston, (LISTA, Open(F_Impressao_Cheque_Adiciona_Pellaston)))
SWEEP(TF_Impressao_Cheque_Pellaston_Numero, (LISTA, Open(F_Impressao_Cheque_Pellaston_Numero)))
SWEEP(TF_Relatorio_Recibo, (LISTA, Open(F_Relatorio_Recibo)))
