// The line and column at which one item is printed on the bank's cheque form, in the bank row being edited.
#pragma once

#include "frame/Frame.h"

enum class PosicaoCheque { Valor, Extenso1, Extenso2, Nominal, Data, Ano, Vencimento };

class TF_Detalhe_Banco_Cheque : public TF_Single_Form {
public:
    explicit TF_Detalhe_Banco_Cheque(PosicaoCheque item);

    void FormShow() override;
    void B_SairClick() override;

    const PosicaoCheque item;
    TDBSpinEdit E_Linha;
    TDBSpinEdit E_Coluna;
    TDBComboBox CB_QuantidadeCasas{this, "ANO_QUANTIDADE_CASAS", {{"4 - AAAA", 4}, {"2 - AA", 2}}};
    TDBEdit E_DescricaoVencimento{this, "DESCRICAO_VENCIMENTO", {.chars = 30}};

private:
    void Arrange();
};
