/*
 * Takes an order's products back: leaving the order number loads the order and its returnable
 * products, the user edits quantities and discounts in the grid, and the wizard button checks
 * them, sums the totals and passes the form itself to the library's wizard. The wizard reports
 * through the form's own fields, Concluido and ID_DEVOLUCAO_PEDIDO, which are cleared whenever an
 * order is loaded.
 */
#include "host/devolucao/U_DevolucaoProdutos.h"

#include "host/devolucao/U_DevolucaoProdutos.sql.h"
#include "host/shell/Host.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

using sql = U_DevolucaoProdutos_sql;

TF_DevolucaoProdutos::TF_DevolucaoProdutos()
{
    Q_Devolucao.SetSQL(sql::Q_Devolucao);
    Q_WorkItemPedido.SetSQL(sql::Q_WorkItemPedido);
    // Edits and removed items stay in the dataset instead of going to the database row by row.
    Q_WorkItemPedido.CachedUpdates = true;

    SetSize(110, 24);
    SetBody(Column{
        Form{{"Pedido", Row{E_Pedido, T_Cliente}}},
        Row{AdrockRadioGroup1, Column{RG_Abrangencia, CB_QuebraPeso, Stretch}},
        Grid,
        Row{B_ExcluiItem, Stretch, B_Assistente, B_Sair},
    });
    Grid.SetColumns({
        {"CODIGO_PRODUTO", "Produto"},
        {"NOME", "Descrição", Col::Width{40}},
        {"TIPO_UNIDADE_MEDIDA", "Und", Col::Center, Col::Choices{{{"U", "Unidade"}, {"P", "Peso"}}}},
        {"QUANTIDADE", "Quantidade", ",0.00", Col::Editable},
        {"DESCONTO", "Desconto", ",0.00", Col::Editable},
        {"VALOR_UNITARIO", "Unitário", ",0.00"},
    });
    AdrockRadioGroup1.SetItemIndex(0);
    RG_Abrangencia.SetItemIndex(0);

    // Assigned before the button takes it below. With no rows there is nothing to delete, so the
    // click does nothing.
    ExcluiItem = [this] {
        if (!Q_WorkItemPedido.IsEmpty())
            Q_WorkItemPedido.Delete();
    };
    E_Pedido.OnExit = [this] { AbrePedido(); };
    B_ExcluiItem.OnClick = ExcluiItem;
    B_Assistente.OnClick = [this] { Assistente(); };
    B_Sair.OnClick = [this] { Close(); };
    B_Sair.IsCancel = true;
}

void TF_DevolucaoProdutos::AbrePedido()
{
    const qint64 pedido = E_Pedido.AsInteger();
    Q_Devolucao.Reopen({{"SEQUENCIAL_PEDIDO", pedido}});
    // An order the return cannot take shows no products to return.
    Q_WorkItemPedido.Reopen({{"SEQUENCIAL_PEDIDO", Q_Devolucao.IsEmpty() ? 0 : pedido}});
    // What the wizard reported for an earlier order must not pass for a result of this one.
    ID_DEVOLUCAO_PEDIDO = {};
    Concluido = false;
    // An empty number is no error here, so the user can leave the field without naming an order.
    if (E_Pedido.IsEmpty() || !Q_Devolucao.IsEmpty())
        return;
    // The main query finds no row for a cancelled order or for an unknown one; this second look
    // tells them apart. The code counts on Refuse not returning, or a cancelled order would also
    // be reported as not found.
    if (SelectValue(sql::SituacaoPedido, {{"SEQUENCIAL_PEDIDO", pedido}}).AsString() == "C")
        Refuse("O pedido " + QString::number(pedido) + " está cancelado: não há devolução de um pedido cancelado.",
               E_Pedido);
    Refuse("Pedido " + QString::number(pedido) + " não encontrado.", E_Pedido);
}

void TF_DevolucaoProdutos::Assistente()
{
    if (!Q_Devolucao.Active() || Q_Devolucao.IsEmpty())
        Refuse("Informe o pedido devolvido.", E_Pedido);
    if (Q_WorkItemPedido.IsEmpty())
        Refuse("Nenhum produto devolvido.");
    // A cancelled invoice alone does not stop the return: the row must also lack
    // SEQUENCIAL_NOTA_SAIDA.
    if (!Q_Devolucao["NOTA_CANCELADA"].IsNull() && Q_Devolucao["SEQUENCIAL_NOTA_SAIDA"].IsNull())
        Refuse("A nota fiscal " + Q_Devolucao["NOTA_CANCELADA"].AsString() +
                   " do pedido está cancelada: não há devolução contra uma nota cancelada.",
               E_Pedido);
    // A row still being edited is posted first, so that the checks and totals below read what the
    // user typed last.
    if (Q_WorkItemPedido.Editing())
        Q_WorkItemPedido.Post();
    // What the user reads names the product and its bound; the order's update holds the same bounds.
    for (TDataSet& item : Q_WorkItemPedido) {
        const QString produto = "Produto " + item["CODIGO_PRODUTO"].AsString() + ": ";
        const double quantidade = item["QUANTIDADE"].AsFloat(), resta = item["QUANTIDADE_RESTANTE"].AsFloat();
        if (quantidade < 0)
            Refuse(produto + "a quantidade devolvida não pode ser negativa.", Grid);
        // Returning exactly what is left passes: with 10 sold and 6 already returned, 4 is
        // accepted and 4.5 refused. Zero passes too.
        if (quantidade > resta)
            Refuse(produto + "a quantidade devolvida (" + FormatFloat("0.####", quantidade) +
                       ") é maior que a que resta a devolver do pedido (" + FormatFloat("0.####", resta) + ").",
                   Grid);
        if (item["DESCONTO"].AsFloat() < 0)
            Refuse(produto + "o desconto não pode ser negativo.", Grid);
    }
    // The totals are fields of the form that the wizard receives, so they are set before the call.
    SomaTotais();
    Host::Current().Varnok.Call("ex_devolucao_mercadoria_assistente", static_cast<TF_DevolucaoMercadoria&>(*this));
    if (Concluido)
        Inform("Devolução " + ID_DEVOLUCAO_PEDIDO.AsString() + " concluída.");
}

void TF_DevolucaoProdutos::SomaTotais()
{
    double descontos = 0, valor = 0;
    for (TDataSet& item : Q_WorkItemPedido) {
        descontos += item["DESCONTO"].AsFloat();
        // The value is gross: 3 units of weight 2 at 10.50 add 63.00, and the discount is summed
        // apart, once a row and not multiplied by the quantity.
        valor += item["QUANTIDADE"].AsFloat() * item["PESO_UNIDADE"].AsFloat() * item["VALOR_UNITARIO"].AsFloat();
    }
    // Brings the current row back to the first after the walk through the products.
    Q_WorkItemPedido.First();
    // This screen grants one discount a product and knows of no tax substitution or overprice.
    TOTAL_DESCONTO = TOTAL_DESCONTO_2 = std::round(descontos * 100) / 100;
    // Rounded once, after the sum: three products of 0.004 give 0.01, where rounding each would
    // give 0.
    TOTAL_GERAL = std::round(valor * 100) / 100;
    TOTAL_VALOR_ICMS_ST = DESCONTO_SOBREPRECO = 0;
}
