/*
 * Places the manifest list under its company choice, and the editor's fields above its invoice
 * grid.
 */
#include "logistics/fretes/U_ManifestoCarga.h"

#include "platform/ui/Layout.h"

void TF_ManifestoCarga::Arrange()
{
    SetSize(110, 20);
    SetBody(Column{Row{"Empresa", DBLookupComboBox1, Stretch}, DBGrid1});
    // Sender and recipient must come from the manifest query along with the manifest's own fields,
    // since the grid shows just what that data set contains.
    DBGrid1.SetColumns({
        {"NUMERO_MANIFESTO", "Número"},
        {"DATA_EMISSAO", "Emissão"},
        {"NUMERO_CTRC", "CTRC"},
        {"REMETENTE", "Remetente", Col::Width{30}},
        {"DESTINATARIO", "Destinatário", Col::Width{30}},
        {"SITUACAO", "Situação"},
    });
}

void TF_ManifestoCargaDetalhe::Arrange()
{
    // The menu item carries the F8 shortcut for loading the bill's invoices and has no place in
    // the body below.
    AddMenuItems({&CarregaNotas1});
    SetBody(Column{
        Form{
            {"Número Manifesto", DBEdit1},
            {"Data Emissão", E_DataEmissao},
            {"Observação", DBMemo1},
            {"Frete CTRC", Row{DBNumEdit2, SpeedButton1, SpeedButton2, Stretch}},
        },
        Row{DBGrid1, Column{B_ExcluiItem, Stretch}},
    });
    DBGrid1.SetColumns({
        {"NOTA_SAIDA", "Nota Fiscal"},
        {"VALOR_NOTA", "Valor Total", ",0.00"},
        {"RAZAO_SOCIAL", "Cliente", Col::Width{40}},
    });
}
