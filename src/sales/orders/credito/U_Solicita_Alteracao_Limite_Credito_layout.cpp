/*
 * Places the controls of the list and of its editor, which are declared in the two headers, so
 * that the forms' behaviour stays apart from their looks. Each constructor calls its Arrange
 * before it wires up events and queries.
 */
#include "sales/orders/credito/U_Solicita_Alteracao_Limite_Credito.h"
#include "sales/orders/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include "platform/ui/Layout.h"

void TF_Solicita_Alteracao_Limite_Credito::Arrange()
{
    SetSize(150, 24);
    AddButtons({B_Localiza});
    SetBody(Column{
        Row{"Período", edtDataInicio, "a", edtDataFinal, "Cliente", edtCliente, btnCliente, lbCliente},
        cxGrid,
    });
    // Columns are tied to the query by field name, so a column renamed in the statement has to be
    // renamed here too. INFO_SITUACAO carries the word that the red colouring compares, not the
    // one-letter state.
    cxGrid.SetColumns({
        {"ID_LIMITE_SOLICITACAO", "Código"},
        {"DATA", "Data"},
        {"CODIGO_CLIENTE", "Cliente"},
        {"RAZAO_SOCIAL", "Razão Social", Col::Width{40}},
        {"VALOR_SOLICITADO", "Limite Solicitado"},
        {"INFO_SITUACAO", "Situação"},
        {"VALOR_APROVADO", "Valor Aprovado"},
        {"ORIGEM_SOLICITACAO", "Origem"},
        {"USUARIO", "Usuário"},
        {"MOTIVO", "Motivo", Col::Width{40}},
    });
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Arrange()
{
    // In the situation box the row with an empty label serves as a heading: Cliente stands at the
    // left and lbRede at the right, above the two order limits in the last row. FormShow hides the
    // right-hand pair when there is no network.
    SetBody(Column{
        Form{
            {"Cliente", Row{edtCodigoCliente, btnCliente, edtFantasia}},
            {lbCGC, edtCGC},
            {lbRazaoSocial, edtRazaoSocial},
            {"Limite Solicitado", edtValorSolicitado},
            {"Motivo", mmMotivo},
            {"Situação", Row{txtSituacao, "Origem", txtOrigem, "Data Situação", txtDataSituacao}},
        },
        Group{"Avaliação",
              Form{
                  {"Valor Anterior", txtValorAnterior, "Valor Recomendado", txtValorRecomendado},
                  {"Valor Aprovado", txtValorAprovado, "Aprovação", Row{txtDataAprovacao, txtUsuarioAprovacao}},
                  {"Observação", txtObservacao},
              }},
        Group{gbSituacaoCliente,
              Form{
                  {"Situação", txtSituacaoCliente},
                  {"", Row{"Cliente", Stretch, lbRede}},
                  {"Limite Crédito", txtLimiteCredito},
                  {"Tolerância Categ.", txtTolerancia},
                  {"Débito", txtDebito},
                  {"Pedidos Pendentes", txtPendentes},
                  {"Saldo", txtSaldo},
                  {"Limite p/ Pedido", Row{txtLimitePedido, Stretch, txtLimitePedidoRede}},
              }},
    });
}
