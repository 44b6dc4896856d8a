/*
 * Registers the transfer screen with the shared sweep, opened through its form variable.
 */
#include "testing/Sweep.h"

#include "fiscal/expedidos/U_ExportacaoProdutosExpedidos.h"

SWEEP(TF_ExportacaoProdutosExpedidos, Open(F_ExportacaoProdutosExpedidos))
