/*
 * Hands two dialogs to the sweep, the error one already showing an exception.
 */
#include "testing/Sweep.h"

#include "frame/dialogs/U_Erro.h"
#include "frame/dialogs/U_Login_Confirmacao.h"

SWEEP(TF_Login_Confirmacao, Open(F_Login_Confirmacao))
SWEEP(TF_Erro, (Open(F_Erro).Translate(Exception("Período fechado.")), *F_Erro))
