// The settings in which the last approval check found a boleto different from what the bank approved.
#pragma once

#include "frame/Frame.h"
#include "frame/Relatorios.h"

class TF_Rel_DivergenciaHomologacao : public TF_Relatorio_Default {
public:
    TF_Rel_DivergenciaHomologacao();

    /// On the screen.
    void Pr_ImprimeDivergenciaHomologacao();

    TQuery Q_DivergenciaHomologacaoBoleto;
    ReportItem& lbUsuario;
};

/// The report of the last check, on the screen.
void ExibeDivergenciasHomologacao();
