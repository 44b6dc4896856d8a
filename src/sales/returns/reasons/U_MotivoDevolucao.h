// The register of the reasons for which customers return goods.
#pragma once

#include "frame/Frame.h"

class TF_MotivoDevolucao : public TF_EntryGrid2 {
public:
    TF_MotivoDevolucao();

    void FormShow() override;
    /// Lists the active or the inactive reasons, as rdgAtivos says.
    void Atualiza();

    TQuery& Q_MotivoDevolucao = MainTable;
    TRadioGroup rdgAtivos{this, "", {{"Ativo", 1}, {"Inativo", 0}}, {.columns = 2}};
    TDBGrid DBGrid1{this, Q_MotivoDevolucao};

private:
    void Arrange();
    void Q_MotivoDevolucaoAfterInsert();
    void DescreveMarcas();
};

inline FormVar<TF_MotivoDevolucao> F_MotivoDevolucao;
