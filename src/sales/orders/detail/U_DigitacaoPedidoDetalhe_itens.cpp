// The order's lines: opening, adding and deleting them.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_itens.sql.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

using sql = U_DigitacaoPedidoDetalhe_itens_sql;

void TF_DigitacaoPedidoDetalhe::LigaItens()
{
    Q_Item_Pedido.SetSQL(sql::Q_Item_Pedido);
    Q_Item_Pedido.CachedUpdates = true;
    Q_Item_Pedido.UpdateObject = {sql::IncluiItem, sql::AlteraItem, sql::ExcluiItem};
    Q_Peso.SetSQL(sql::Q_Peso);
    B_Adiciona.OnClick = [] { Unavailable("B_AdicionaClick"); };
    B_Exclui.OnClick = [] { Unavailable("B_ExcluiClick"); };
}

void TF_DigitacaoPedidoDetalhe::DefineGravacaoItens()
{
    QString altera = sql::AlteraItem;
    if (Parametro("ALTERA_COMISSAO_ITEM_PEDIDO").AsInteger() != 0)
        altera.replace("/*COMISSAO*/", sql::ComComissao);
    Q_Item_Pedido.UpdateObject.ModifySQL = altera;
}

void TF_DigitacaoPedidoDetalhe::ReabreItens()
{
    Q_Item_Pedido.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
    Q_Peso.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
}
