// Repeats the open title as further parcels, each with the next parcel number and its own due date.
#pragma once

#include "frame/Frame.h"

class TF_GerarParcelasContasReceber : public TF_Single_Form {
public:
    TF_GerarParcelasContasReceber();

    void FormShow() override;

    /// The key of the last parcel made; 0 when none.
    double v_new_sequencial = 0;

    TEdit Edit1{this, {.chars = 6}};
    TRadioGroup AdrockRadioGroup1{this, "Prazo", {{"Fixo", 0}, {"Projeção Dias", 1}}, {.columns = 2}};
    TLabel Label3{this, ""};
    TEdit Edit2{this, {.chars = 6}};
    TLabel Label4{this, "Valor Parcela"};
    TLabel Label7{this, ""};
    TLabel Label5{this, "Valor Total Parcela", {.visible = false}};
    TLabel Label8{this, "", {.visible = false}};
    TLabel Label6{this, "Valor Contrato", {.visible = false}};
    TSpeedButton B_OK{this, "&OK", Icon::Ok, {.hint = "Grava e fecha a tela"}};

private:
    void Arrange();
    void B_OKClick();
    void PrazoClick();

    QString v_numero_titulo;
};

inline FormVar<TF_GerarParcelasContasReceber> F_GerarParcelasContasReceber;
