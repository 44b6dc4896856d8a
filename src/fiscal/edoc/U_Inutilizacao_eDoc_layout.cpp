/*
 * Lays out the two voiding dialogs, each Arrange being called by its form's constructor: the first
 * sets the entry fields above the list of voided ranges, the second shows only the notice.
 */
#include "fiscal/edoc/U_Inutilizacao_eDoc.h"

#include "platform/ui/Layout.h"

void TF_Inutilizacao_eDoc::Arrange()
{
    SetSize(100, 18);
    SetBody(Column{
        Group{"Faixa a inutilizar",
              Form{
                  {"Série", edtSerie, "Faixa Inicial", edtFaixaInicial, "Faixa Final", edtFaixaFinal},
                  {"Motivo", edtMotivo},
                  {"Operação", Row{cmbOperacao, Stretch}},
              }},
        Group{"Faixas inutilizadas", gridInutilizacoes},
    });
    // The first text of each entry names a column of Q_Inutilizacoes, the second is its heading.
    gridInutilizacoes.SetColumns({
        {"SERIE", "Série"},
        {"NUMERO_INICIAL", "Faixa Inicial"},
        {"NUMERO_FINAL", "Faixa Final"},
        {"MOTIVO_FORMATADO", "Motivo", Col::Width{40}},
        {"DATA_CRIACAO", "Data"},
        {"NUMERO_PROTOCOLO", "Protocolo"},
        {"USUARIO_CRIACAO", "Usuário"},
        {"OPERACAO", "Operação"},
    });
}

void TF_Inutilizacao_CTe::Arrange()
{
    SetSize(70, 6);
    SetBody(Column{lblAviso, Stretch});
}
