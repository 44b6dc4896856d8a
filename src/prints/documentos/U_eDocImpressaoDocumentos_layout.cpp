/*
 * Stacks the dialog's four document check boxes in one titled group.
 */
#include "prints/documentos/U_eDocImpressaoDocumentos.h"

#include "platform/ui/Layout.h"

void TF_eDocImpressaoDocumentos::Arrange()
{
    SetBody(Group{"Documentos", Column{chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento}});
}
