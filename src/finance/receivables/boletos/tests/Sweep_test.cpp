#include "testing/Sweep.h"

#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

SWEEP(TF_Titulo_Receber_Novo_Detalhe_Boleto, Open(F_Titulo_Receber_Novo_Detalhe_Boleto))
