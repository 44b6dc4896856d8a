/*
 * Names four sweeps, each opening one price-release form; the detail form is opened for editing
 * over the MainTable of a list opened first.
 */
#include "testing/Sweep.h"

#include "sales/orders/liberacao/U_LiberacaoPreco.h"
#include "sales/orders/liberacao/U_LiberacaoPrecoDetalhe.h"
#include "sales/orders/liberacao/U_LiberacaoPrecoProduto.h"

SWEEP(TF_LiberacaoPreco, Open(F_LiberacaoPreco))
SWEEP(TF_LiberacaoPrecoDetalhe, OpenEdit(F_LiberacaoPrecoDetalhe, Open(F_LiberacaoPreco).MainTable))
SWEEP(TF_LiberacaoPrecoProduto, Open(F_LiberacaoPrecoProduto))
SWEEP(TF_LiberacaoPrecoProdutoPadrao, Open(F_LiberacaoPrecoProdutoPadrao))
