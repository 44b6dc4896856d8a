// A manual ICMS or IPI line of the note open in the editor: on a note that is not a freight one, an exempt or
// "other" base with its corresponding rate and an observation. It edits the current row of the editor's book-tax
// lines, and saves and closes when the focus leaves its panel.
#pragma once

#include "frame/Frame.h"

class TF_Nota_Entrada_Detalhe_Tributacao_Novo : public TF_DetailGrid2 {
public:
    TF_Nota_Entrada_Detalhe_Tributacao_Novo();

    void FormShow() override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    /// Opens the fields that a manual line may have, and locks the others.
    void HabilitaDesabilita();
    void rtipoimpostoClick();
    /// The observation of the taxation, the tax and the CFOP, for a new line.
    void cxExit();

    TPanel PnlTributacao{this};
    TDBRadioGroup rtipoimposto{this, "CODIGO_TIPO_IMPOSTO", "Tipo Imposto", {{"ICMS", "1"}, {"IPI", "2"}}};
    TDBRadioGroup cx{
        this,
        "CODIGO_TIPO_TRIBUTACAO",
        "Tipo Tributação",
        {{"Tributado", "1"}, {"Isentas", "2"}, {"Outras", "3"}, {"Diferença", "4"}, {"Substituição Tributária", "5"}},
        {.columns = 3}};
    TDBCurrencyEdit DBEdit1{this, "BASE_CALCULO", {.chars = 14, .format = "#,###,###,##0.00"}};
    TDBCurrencyEdit DBEdit2{this, "ALIQUOTA", {.chars = 10, .format = "#,##0.0000"}};
    TDBCurrencyEdit DBEdit3{this, "IMPOSTO_CREDITADO", {.chars = 14, .format = "#,###,###,##0.00"}};
    TDBCurrencyEdit DBEdit4{this, "ALIQUOTA_ICMS_CORRESP", {.chars = 10, .format = "#,##0.0000"}};
    TDBEdit DBEdit5{this, "OBSERVACOES", {.chars = 60}};

private:
    void Arrange();
    /// Set while the line is being saved, so that the focus leaving the panel does not save it twice.
    bool gravando = false;
};

inline FormVar<TF_Nota_Entrada_Detalhe_Tributacao_Novo> F_Nota_Entrada_Detalhe_Tributacao_Novo;
