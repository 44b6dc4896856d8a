/*
 * Lists the files of an incoming invoice in a grid and opens the one on the current row from its
 * file name link, by the row's TIPO and ID_ANEXO. The query is read as the caller left it.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "platform/ui/Layout.h"

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada()
    : TF_Single_Form("Titulo Pagar Detalhe Anexos Nota Entrada")
{
    SetSize(100, 16);
    SetBody(cxGridAnexos);
    cxGridAnexos.SetColumns({
        {"ORIGEM", "Origem", Col::Width{20}},
        {"DESCRICAO", "Descrição", Col::Width{40}},
        {"NOME_ARQUIVO", "Arquivo", Col::Width{30}, Col::Link},
    });
    cxGridAnexos["NOME_ARQUIVO"].OnButtonClick = {
        this, &TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick};
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick()
{
    // An empty list has no current row to take the type and id from.
    if (!Q_NotaEntradaAnexos.IsEmpty())
        AbreAnexoNotaEntrada(Q_NotaEntradaAnexos["TIPO"].AsString(), Q_NotaEntradaAnexos["ID_ANEXO"].Value());
}
