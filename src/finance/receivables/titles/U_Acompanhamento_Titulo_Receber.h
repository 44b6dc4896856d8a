// One collection follow-up comment of a title, with the day of the next follow-up.
#pragma once

#include "frame/Frame.h"

class TF_Acompanhamento_Titulo_Receber : public TF_DetailGrid5 {
public:
    TF_Acompanhamento_Titulo_Receber();

    void FormShow() override;

    TDBMemo M_Comentario{this, "COMENTARIO", {.lines = 10}};
    TCheckBox CK_Proximo{this, "Próximo Acompanhamento em"};
    TDBDateEdit E_Proximo{this, "DATA_PROX_OCORRENCIA"};

private:
    void Arrange();
};

inline FormVar<TF_Acompanhamento_Titulo_Receber> F_Acompanhamento_Titulo_Receber;
