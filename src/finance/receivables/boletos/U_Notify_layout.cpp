/*
 * Places the dialog's controls and sets which recipient and attachment fields the two grids show.
 */
#include "finance/receivables/boletos/U_Notify.h"

#include "platform/ui/Layout.h"

void TF_Notify::Arrange()
{
    SetSize(110, 36);
    // The whole attachments group sits inside pnlAnexos, so gerenciarNotificacoes can hide list
    // and buttons at once.
    SetBody(Column{
        Group{"Destinatários", Row{grdDestinatario, Column{btnEmailDestinatario, b_SelecionarTodos, b_DesmarcarTodos,
                                                           b_InverterSelecao, Stretch}}},
        Form{
            {"Remetente", Row{cbRemetente, Stretch}},
            {"Assunto", Row{edtAssunto, btnLocalizarAssunto}},
            {"Mensagem", meMensagens},
        },
        Panel{pnlAnexos, Group{"Anexos", Row{lvAnexos, Column{btnAnexarArquivo, btnRemoverAnexo, Stretch}}}},
    });
    // ID_ENTIDADE has no column, though the send reads it from the row.
    grdDestinatario.SetColumns({
        {"SELECIONADO", "", Col::Mark},
        {"CODIGO_CLIENTE", "Código"},
        {"RAZAO_SOCIAL", "Razão Social"},
        {"EMAIL", "e-mail", Col::Editable, Col::Width{40}},
    });
    lvAnexos.SetColumns({
        {"ARQUIVO", "Arquivo", Col::Width{50}},
        {"TAMANHO", "Tamanho", Col::Width{12}},
    });
}
