// Shows the ICMS, IPI and PIS/COFINS entry-tax rules applied to an item, each as a list of its fields; read-only.
#pragma once

#include "frame/Frame.h"

class TF_Nota_Entrada_Detalhe_Item_RegrasImposto : public TF_Single_Form5 {
public:
    TF_Nota_Entrada_Detalhe_Item_RegrasImposto();

    /// Shows the rules of these keys modally; 0 shows none.
    void ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI, double ID_ParametroPISCOFINS);
    void FormShow() override;

    double vID_ParametroICMS = 0, vID_ParametroIPI = 0, vID_ParametroPISCOFINS = 0;

    TQuery Q_ICMS{this}, Q_IPI{this}, Q_PISCOFINS{this};
    TGroupBox GroupBox3{this, " ICMS "}, GroupBox2{this, " IPI "}, GroupBox1{this, " PIS/COFINS "};
    TDBGrid grdICMS{this, Q_ICMS, {.lines = 22}}, grdIPI{this, Q_IPI, {.lines = 22}},
        grdPISCOFINS{this, Q_PISCOFINS, {.lines = 22}};
};

inline FormVar<TF_Nota_Entrada_Detalhe_Item_RegrasImposto> F_Nota_Entrada_Detalhe_Item_RegrasImposto;
