// Why a receivable title got no boleto: the inconsistencies that the boleto batch recorded for it.
#pragma once

#include "finance/receivables/titles/U_Titulo_Receber_Inconsistencias.sql.h"
#include "frame/Frame.h"

class TF_Titulo_Receber_Inconsistencias : public TF_Single_Form {
    using sql = U_Titulo_Receber_Inconsistencias_sql;

public:
    TF_Titulo_Receber_Inconsistencias();

    void FormShow() override;

    /// The title whose inconsistencies are shown.
    Variant SequencialTitulo;

    TQuery Q_Inconsistencia{this, sql::Q_Inconsistencia};
    TDBGrid grdInconsistencia{this, Q_Inconsistencia, {.lines = 8}};

private:
    void Arrange();
};

inline FormVar<TF_Titulo_Receber_Inconsistencias> F_Titulo_Receber_Inconsistencias;
