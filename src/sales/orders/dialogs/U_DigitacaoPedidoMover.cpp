/*
 * Shows the order list's current order beside a choice of destination companies and, after a
 * confirmation, runs the statement that moves it. What is shown comes from the list form
 * F_DigitacaoPedido: FormShow copies its row into the labels, and B_ConfirmarClick reads the same
 * dataset again for the question and the statement. The dialog holds no order of its own, so that
 * form has to exist, with its MainTable on the order to move, from the showing until the
 * confirmation.
 */
#include "sales/orders/dialogs/U_DigitacaoPedidoMover.h"

#include "sales/orders/dialogs/U_DigitacaoPedidoDialogos.sql.h"
#include "sales/orders/list/U_DigitacaoPedido.h"

#include "platform/ui/Layout.h"

using sql = U_DigitacaoPedidoDialogos_sql;

TF_DigitacaoPedidoMover::TF_DigitacaoPedidoMover() : TF_Single_Form5("Mover Pedido")
{
    AddButtons({B_Confirmar});
    SetBody(Column{
        Group{gbPedidoOrigem,
              Form{
                  {"Empresa", txtEmpresa},
                  {"Pedido", txtPedido},
                  {"Agente", txtAgente},
                  {"Cliente", txtCliente},
                  {"Categoria", txtCategoria},
                  {"Total Pedido", txtTotalPedido},
              }},
        Form{{"Empresa Destino", ComboEmpresa}},
    });
    Q_Empresa.SetSQL(sql::Q_EmpresaDestino);
    B_Confirmar.OnClick = {this, &TF_DigitacaoPedidoMover::B_ConfirmarClick};
}

void TF_DigitacaoPedidoMover::FormShow()
{
    TF_Single_Form5::FormShow();
    const TQuery& pedido = F_DigitacaoPedido->MainTable;
    // Joins a code and its name from the order's row: code 12 and name Sul give "12 - Sul".
    const auto par = [&](const char* codigo, const char* nome) {
        return pedido[codigo].AsString() + " - " + pedido[nome].AsString();
    };
    // par does not serve here, because the company's code is in the order's row but its name is in
    // the list form's Q_Empresa.
    txtEmpresa.SetCaption(pedido["CODIGO_EMPRESA"].AsString() + " - " +
                          F_DigitacaoPedido->Q_Empresa["RAZAO_SOCIAL"].AsString());
    txtPedido.SetCaption(pedido["NUMERO_PEDIDO"].AsString());
    txtAgente.SetCaption(par("CODIGO_ENTIDADE_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE"));
    txtCliente.SetCaption(par("CODIGO_ENTIDADE_CLIENTE", "NOME_FANTASIA_CLIENTE"));
    txtCategoria.SetCaption(par("SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO_CATEGORIA"));
    txtTotalPedido.SetCaption(pedido["VALOR_TOTAL_GRID"].AsString());
    Q_Empresa.Reopen({{"CODIGO_EMPRESA_ORIGEM", pedido["CODIGO_EMPRESA"]}});
    // The first company found is proposed. With no row the combo gets no key here, and the check
    // at the top of B_ConfirmarClick deals with that.
    if (!Q_Empresa.IsEmpty())
        ComboEmpresa.SetKeyValue(Q_Empresa["CODIGO_EMPRESA"]);
}

void TF_DigitacaoPedidoMover::B_ConfirmarClick()
{
    // Without a company the user may work in, there is nowhere to move the order to.
    if (ComboEmpresa.KeyValue().IsNull() || ComboEmpresa.KeyValue().AsInteger() == 0)
        Refuse("Atenção! Informe a Empresa Destino do pedido!", ComboEmpresa);
    const TQuery& pedido = F_DigitacaoPedido->MainTable;
    if (!Confirm("O Pedido " + pedido["NUMERO_PEDIDO"].AsString() + " será cancelado na Empresa " +
                 pedido["CODIGO_EMPRESA"].AsString() + " e será movido para a Empresa " +
                 ComboEmpresa.KeyValue().AsString() + ". Confirma a operação?"))
        return;
    // An exception from the statement skips Close, so the dialog stays open with the chosen
    // company.
    ExecSQL(sql::MoverPedido, {{"SEQUENCIAL_PEDIDO_ORIGEM", pedido["SEQUENCIAL_PEDIDO"].AsFloat()},
                               {"CODIGO_EMPRESA_DESTINO", ComboEmpresa.KeyValue().AsFloat()}});
    Close();
}
