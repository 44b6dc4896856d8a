/*
 * Places the controls of the complementary boleto screen: client on top, labelled edits in the
 * middle with search button and found name beside them, value choice and amount below. The
 * constructor calls it before hooking up the events.
 */
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include "platform/ui/Layout.h"

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Arrange()
{
    SetBody(Column{
        Row{"Cliente", txtCliente, Stretch},
        Form{
            {"Título", edtTitulo},
            {"Conta Contábil", Row{edtContaContabil, btnContaContabil, lblContaContabil}},
            {"Espécie Cobrança", Row{edtEspecieCobranca, btnEspecieCobranca, lblEspecieCobranca}},
            {"Banco", Row{edtBanco, btnBanco, lblBanco}},
            {"Conta Corrente", Row{edtContaCorrente, btnContaCorrente, lblContaCorrente}},
            {"Data Vencimento", edtDataVencimento},
        },
        Row{cxRadioGroupValor, txtValor, Stretch},
    });
}
