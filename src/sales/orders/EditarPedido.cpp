#include "sales/orders/EditarPedido.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

void EditarPedido(const Variant& empresa, const Variant& pedido, TDateTime emissao)
{
    const auto lista = F_DigitacaoPedido.Scoped();
    lista->AbrePedido(empresa, pedido, emissao);
    // Editing an empty list would start a new order in place of the one asked for.
    if (lista->MainTable.IsEmpty())
        Refuse("Pedido não localizado, ou não permitido para o usuário!");

    const auto detalhe = F_DigitacaoPedidoDetalhe.Scoped();
    detalhe->FEdicaoDoRomaneio = true;
    detalhe->AlteraRegistro(lista->MainTable);
}
