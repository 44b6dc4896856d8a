/*
 * Gives the sweep one entry per form of the incoming-invoice screens, each pairing a form class
 * with an expression that opens that form on data it can show. Many forms live inside the invoice
 * editor, so their expressions first open the invoice list, then the editor on the list's
 * MainTable, then the child form on one of the editor's datasets. The forms are reached through
 * global F_ pointers, so a child's entry can use F_Nota_Entrada_Detalhe_Novo only after OpenEdit
 * has run earlier in the same expression. Some entries also change a setting or reload a query
 * before the form comes up.
 */
#include "testing/Sweep.h"

#include "purchasing/notas/U_HistoricoManifesto.h"
#include "purchasing/notas/U_Nota_Entrada_ExportarXml.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/U_Notas_Destinadas_Mde.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Frete_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "purchasing/notas/divergencias/U_Consulta_Divergencia_Baixar.h"
#include "purchasing/notas/divergencias/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "purchasing/notas/tests/HistoricoOC.h"

// Where an entry needs several steps, they are joined by the comma operator inside an extra pair
// of parentheses. Without those parentheses the preprocessor would split the steps into separate
// macro arguments. The operator runs the steps from left to right and yields the last one, so the
// form must come last: the XML export entry ends in *F_Nota_Entrada_ExportarXml because
// AtualizaDados() stands before it. The cost entry shows why order counts: it moves
// DATA_SISTEMA_CUSTO_NE back twelve months, opens the editor, calls AbreDistribuicao(true), and
// then opens the child on Q_DistribuicaoCusto.
SWEEP(TF_Nota_Entrada_Novo, Open(F_Nota_Entrada_Novo))
SWEEP(TF_Nota_Entrada_Detalhe_Novo, OpenEdit(F_Nota_Entrada_Detalhe_Novo, Open(F_Nota_Entrada_Novo).MainTable))
SWEEP(TF_Nota_Entrada_Detalhe_Anexos_Novo,
      (OpenEdit(F_Nota_Entrada_Detalhe_Novo, Open(F_Nota_Entrada_Novo).MainTable),
       OpenNew(F_Nota_Entrada_Detalhe_Anexos_Novo, F_Nota_Entrada_Detalhe_Novo->Anexos.Q_NotaEntradaAnexos)))
SWEEP(TF_Consulta_Divergencia_Detalhe_Novo,
      (Open(F_Consulta_Divergencia_Detalhe_Novo).Q_Compra.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", 103}}),
       *F_Consulta_Divergencia_Detalhe_Novo))
SWEEP(TF_Consulta_Divergencia_Baixar, Open(F_Consulta_Divergencia_Baixar))
SWEEP(TF_Nota_Entrada_ExportarXml,
      (Open(F_Nota_Entrada_Novo), Open(F_Nota_Entrada_ExportarXml).AtualizaDados(), *F_Nota_Entrada_ExportarXml))
SWEEP(TF_HistoricoManifesto, Open(F_HistoricoManifesto))
SWEEP(TF_Notas_Destinadas_Mde, Open(F_Notas_Destinadas_Mde))
SWEEP(TF_Nota_Entrada_Detalhe_Titulos_Compensacao, Open(F_Nota_Entrada_Detalhe_Titulos_Compensacao))
SWEEP(TF_Nota_Entrada_Frete_Novo, (OpenEdit(F_Nota_Entrada_Detalhe_Novo, Open(F_Nota_Entrada_Novo).MainTable),
                                   OpenNew(F_Nota_Entrada_Frete_Novo, F_Nota_Entrada_Detalhe_Novo->Q_Frete_Nota)))
SWEEP(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento, Open(F_Nota_Entrada_Detalhe_Titulo_Adiantamento))
SWEEP(TF_Nota_Entrada_Detalhe_OC_Novo,
      AbreHistoricoOC(OpenEdit(F_Nota_Entrada_Detalhe_Novo, Open(F_Nota_Entrada_Novo).MainTable)))
SWEEP(TF_Nota_Entrada_Detalhe_Custo_Novo,
      (ExecSQL("UPDATE TALVO.CONFIG_TALVO SET DATA_SISTEMA_CUSTO_NE = ADD_MONTHS(TRUNC(SYSDATE), -12)"),
       OpenEdit(F_Nota_Entrada_Detalhe_Novo, Open(F_Nota_Entrada_Novo).MainTable),
       F_Nota_Entrada_Detalhe_Novo->AbreDistribuicao(true),
       OpenNew(F_Nota_Entrada_Detalhe_Custo_Novo, F_Nota_Entrada_Detalhe_Novo->Q_DistribuicaoCusto)))
SWEEP(TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo,
      (OpenEdit(F_Nota_Entrada_Detalhe_Novo, Open(F_Nota_Entrada_Novo).MainTable),
       F_Nota_Entrada_Detalhe_Novo->AbreHistoricoEquip(),
       OpenNew(F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo, F_Nota_Entrada_Detalhe_Novo->Q_HistoricoEquip)))
SWEEP(TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo,
      (OpenEdit(F_Nota_Entrada_Detalhe_Novo, Open(F_Nota_Entrada_Novo).MainTable),
       OpenNew(F_Nota_entrada_Detalhe_Documento_Referenciados_Novo,
               F_Nota_Entrada_Detalhe_Novo->Relacionados.q_DocumentosRelacionados)))
SWEEP(TF_Nota_Entrada_Detalhe_Tributacao_Novo,
      (OpenEdit(F_Nota_Entrada_Detalhe_Novo, Open(F_Nota_Entrada_Novo).MainTable),
       OpenNew(F_Nota_Entrada_Detalhe_Tributacao_Novo, F_Nota_Entrada_Detalhe_Novo->Q_Grid_Tributacao)))
SWEEP(TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo,
      (OpenEdit(F_Nota_Entrada_Detalhe_Novo, Open(F_Nota_Entrada_Novo).MainTable),
       OpenNew(F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo, F_Nota_Entrada_Detalhe_Novo->Q_Outra_Tributacao)))
SWEEP(TF_Nota_Entrada_Detalhe_Ordem_Novo,
      (OpenEdit(F_Nota_Entrada_Detalhe_Novo, Open(F_Nota_Entrada_Novo).MainTable),
       OpenNew(F_Nota_Entrada_Detalhe_Ordem_Novo, F_Nota_Entrada_Detalhe_Novo->Q_Ordem_Compra_Entregue)))
