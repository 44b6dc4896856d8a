/*
 * Places the controls of three invoice layout windows: a grid of code and description for the
 * list, two fields above an open-file button for one layout, and the model's text alone for the
 * editor.
 */
#include "prints/documentos/U_LayoutNotaFiscal.h"
#include "prints/documentos/U_LayoutNotaFiscalDetalhe.h"

#include "platform/ui/Layout.h"

void TF_LayoutNotaFiscal::Arrange()
{
    SetBody(cxGrid1);
    cxGrid1.SetColumns({
        {"ID_LAYOUT_NOTA_FISCAL", "Código", Col::Width{14}, Col::CenteredTitle},
        {"DESCRICAO", "Descrição", Col::Width{50}, Col::CenteredTitle},
    });
}

void TF_LayoutNotaFiscalDetalhe::Arrange()
{
    SetBody(Column{Form{{"Código", DBText1}, {"Descrição", DBEditDescricao}},
                   Group{"Layout", Row{B_AbrirArquivo, Stretch}}});
}

void TF_GeradorRelatorios::Arrange()
{
    SetBody(Column{mmModelo});
}
