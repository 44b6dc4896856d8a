// Which of the delivery prints the console makes of the selected notes: the receipts, the stub list, or both.
#pragma once

#include "frame/Frame.h"

class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5 {
public:
    TF_eDoc_Impressao_Comprovantes();

    void FormShow() override;
    /// Both buttons: with a print chosen, closes with OK and says whether it is to be previewed.
    void B_ImprimeClick() override;

    TCheckBox cbxComprovanteEntrega{this, "Comprovante de Entrega"};
    TCheckBox cbxRelacaoCanhotos{this, "Relação de Canhotos"};

    /// On the screen rather than on the printer.
    bool vVisualiza = false;
};

inline FormVar<TF_eDoc_Impressao_Comprovantes> F_eDoc_Impressao_Comprovantes;
