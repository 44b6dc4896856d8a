/*
 * Registers the item's dialogs with the sweep, each with the expression that brings it up. Most
 * need a chain of open forms, read from the inside out: the form of notes gives its table to the
 * note's editor, whose item query opens a new item, whose own queries open the detail dialogs. The
 * processes dialog needs no chain and takes its constructor values directly.
 */
#include "testing/Sweep.h"

#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Processos.h"

// The inner calls run first because their results supply the dataset of the outer one. The expense
// dialog takes no dataset, so a comma expression opens the item before it; its parentheses keep it
// a single macro argument.
SWEEP(TF_Nota_Entrada_Detalhe_Item_Novo,
      OpenNew(F_Nota_Entrada_Detalhe_Item_Novo,
              OpenEdit(F_Nota_Entrada_Detalhe_Novo, Open(F_Nota_Entrada_Novo).MainTable).Q_Item_Entrada))

SWEEP(TF_NotaEntradaDetalheItemAdicao_Novo,
      OpenNew(F_NotaEntradaDetalheItemAdicao_Novo,
              OpenNew(F_Nota_Entrada_Detalhe_Item_Novo,
                      OpenEdit(F_Nota_Entrada_Detalhe_Novo, Open(F_Nota_Entrada_Novo).MainTable).Q_Item_Entrada)
                  .Importacao.Q_Adicao))

SWEEP(TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo,
      OpenNew(F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo,
              OpenNew(F_Nota_Entrada_Detalhe_Item_Novo,
                      OpenEdit(F_Nota_Entrada_Detalhe_Novo, Open(F_Nota_Entrada_Novo).MainTable).Q_Item_Entrada)
                  .Distribuicao.Q_Objeto_Custo_Empenho))

SWEEP(TF_Nota_Entrada_Detalhe_Item_Despesa_Novo,
      (OpenNew(F_Nota_Entrada_Detalhe_Item_Novo,
               OpenEdit(F_Nota_Entrada_Detalhe_Novo, Open(F_Nota_Entrada_Novo).MainTable).Q_Item_Entrada),
       Open(F_Nota_Entrada_Detalhe_Item_Despesa_Novo)))
SWEEP(TF_Nota_Entrada_Detalhe_Item_Processos, Open(F_Nota_Entrada_Detalhe_Item_Processos, 1031.0, QString("P"), 1.0))
