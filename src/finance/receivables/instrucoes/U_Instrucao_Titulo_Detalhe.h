// The complement, date and observation of a listed instruction, which the instruction screen asks before it lists a
// title.
#pragma once

#include "frame/Frame.h"

class TF_Instrucao_Titulo_Detalhe : public TFilter {
public:
    /// Edits the current entry of the screen's list.
    explicit TF_Instrucao_Titulo_Detalhe(TDataSet& instrucoes);

    void FormShow() override;
    /// Ins confirms, as Esc cancels.
    void FormKeyDown(KeyEvent& key) override;
    void B_OKClick() override;

    /// The complement's type, from the instruction: "N" a number, "D" a date, other types as typed.
    QString tipoComplemento;

    TDataSet& instrucoes;
    TDBEdit DBEdit1{this, {instrucoes, "COMPLEMENTO"}, {.chars = 30, .maxLength = 30}};
    TDBDateEdit DBDateEdit1{this, {instrucoes, "DATA"}, {.enabled = false}};
    TDBMemo DBMemo1{this, {instrucoes, "OBSERVACAO"}, {.lines = 5, .maxLength = 1024}};

private:
    void Arrange();
};

inline FormVar<TF_Instrucao_Titulo_Detalhe> F_Instrucao_Titulo_Detalhe;
