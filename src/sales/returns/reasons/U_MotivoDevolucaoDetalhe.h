// The editor of one return reason.
#pragma once

#include "frame/Frame.h"
#include "sales/returns/reasons/U_MotivoDevolucao.sql.h"

// The controls are bound by column name to the record being edited, so a renamed column must be
// changed here as well as in the list's UpdateTable.
class TF_MotivoDevolucaoDetalhe : public TF_DetailGrid2 {
    using sql = U_MotivoDevolucao_sql;

public:
    TF_MotivoDevolucaoDetalhe();

    void FormShow() override;
    void FormClose(CloseAction& action) override;

    TQuery Q_Setor{this, sql::Q_Setor};
    // Not editable, because the code is drawn from a sequence on insertion.
    TDBEdit E_Codigo{this, "CODIGO_MOTIVO_DEVOLUCAO_VENDA", {.readOnly = true, .tabStop = false}};
    TDBEdit E_Descricao{this, "DESCRICAO", {.chars = 60}};
    // Stores the sector's id but shows its DESCRICAO; its rows come from Q_Setor, which FormShow
    // opens.
    TDBLookupCombo CB_Setor{
        this, "ID_SETOR_OCORRENCIA_DEVOLUCAO", {Q_Setor, "ID_SETOR_OCORRENCIA_DEVOLUCAO", "DESCRICAO"}};
    TDBCheckBox CK_QuebraPeso{this, "QUEBRA_PESO", "Quebra de Peso"};
    TDBCheckBox CK_Confirmar{this, "CONFIRMAR_MOTIVO", "Confirmar Motivo na Recepção Física"};
    TDBCheckBox CK_Ativo{this, "ATIVO", "Ativo"};

private:
    void Arrange();
};

inline FormVar<TF_MotivoDevolucaoDetalhe> F_MotivoDevolucaoDetalhe;
