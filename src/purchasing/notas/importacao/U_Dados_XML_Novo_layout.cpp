/*
 * Lays out the import dialog: document kind and source on top, then one row each for the main edit
 * with its pickers, the second key edit and the backup folder.
 */
#include "purchasing/notas/importacao/U_Dados_XML_Novo.h"

#include "platform/ui/Layout.h"

void TF_Dados_XML_Novo::Arrange()
{
    SetSize(96, 10);
    AddButtons({B_Importa});
    AddMenuItems({&Importa1});
    SetBody(Column{
        Row{Column{lblTipoDocumento, RGPTIPO}, Column{lblTipoImportacao, RGTipoImportacao}, Stretch},
        Row{lblComando, edt_ChaveAcesso, b_arquivo, btnImportacaoPasta, Stretch},
        Row{lblChaveAcesso, edtChaveAcesso, Stretch},
        Row{lblCaminhoBackup, edtCaminhoBackup, btnCaminhoBackup, Stretch},
        Stretch,
    });
}
