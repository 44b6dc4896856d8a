/*
 * Puts the product return screen, opened through its form variable, through the shared sweep.
 */
#include "testing/Sweep.h"

#include "host/devolucao/U_DevolucaoProdutos.h"

SWEEP(TF_DevolucaoProdutos, Open(F_DevolucaoProdutos))
