/*
 * Offers two prints, both ticked at first, and closes with OK only when at least one is chosen.
 * The caller then reads the two boxes and vVisualiza to know what to produce and whether to
 * preview it.
 */
#include "fiscal/edoc/U_eDoc_Impressao_Comprovantes.h"

#include "platform/ui/Layout.h"

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes() : TF_Print_Form5("Impressão Comprovantes")
{
    B_Imprime.SetCaption("Im&prime");
    cbxComprovanteEntrega.SetChecked(true);
    cbxRelacaoCanhotos.SetChecked(true);
    SetBody(Group{"Imprimir", Column{cbxComprovanteEntrega, cbxRelacaoCanhotos}});
}

void TF_eDoc_Impressao_Comprovantes::FormShow()
{
    TF_Print_Form5::FormShow();
    // Cleared on each show, so that an earlier preview does not carry over.
    vVisualiza = false;
}

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick()
{
    if (!cbxComprovanteEntrega.Checked() && !cbxRelacaoCanhotos.Checked())
        Refuse("Não foi selecionado uma opção para impressão!");
    vVisualiza = Visualizando();
    SetModalResult(ModalResult::Ok);
}
