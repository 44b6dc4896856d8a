// Shows the order-item history of material 902 on note 101, once the note has delivered order 2026/88.
#pragma once

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_OC_Novo.h"

#include "frame/Frame.h"

// Expects note 101, order 2026/88 and item 71881 to exist: an UPDATE that matches no row fails
// silently and would leave the old figures.
inline TF_Nota_Entrada_Detalhe_OC_Novo& AbreHistoricoOC(TF_Nota_Entrada_Detalhe_Novo& editor)
{
    ExecSQL(
        "INSERT INTO TALVO_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA,"
        " ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (TALVO_MAT.SQ_ORDEM_COMPRA_ENTREGUE.NEXTVAL, 101, 2026, 88)");
    ExecSQL("UPDATE TALVO_MAT.ITEM_COMPRA SET FRETE = 12.5, VALOR_IPI = 30, QUANTIDADE_RECEBIDA = 15"
            " WHERE SEQUENCIAL_ITEM_COMPRA = 71881");
    // A reference to the editor's own query, so reopening it here also changes the rows that the
    // editor holds.
    TQuery& itens = editor.Q_ItensOrdemCompra;
    itens.Reopen({{"CODIGO_MATERIAL", 902}, {"SEQUENCIAL_NOTA_ENTRADA", 101}});
    TF_Nota_Entrada_Detalhe_OC_Novo& historico = F_Nota_Entrada_Detalhe_OC_Novo.Create(ThisLibrary(), itens);
    historico.Show();
    // Order and material repeat the values used above; change them together.
    historico.Q_Notas.Reopen({{"ANO_ORDEM_COMPRA", 2026}, {"NUMERO_ORDEM_COMPRA", 88}, {"CODIGO_MATERIAL", 902}});
    return historico;
}
