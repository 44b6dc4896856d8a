/*
 * Shows the current line of F_DigitacaoPedidoDetalhe and cuts a quantity from it. FormShow fills
 * the labels from that line, and the button, or Enter and Tab through EntradaKeyDown, leads to
 * btnCortarProdutoClick, which checks the input and runs CortaItem. The dialog holds no copy of
 * the line, so the detail screen must exist and its Q_Item_Pedido must stay on the same row from
 * showing to cutting.
 */
#include "sales/orders/cortes/U_DigitacaoPedidoCorteProduto.h"

#include "sales/orders/cortes/U_DigitacaoPedidoCortes.sql.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

using sql = U_DigitacaoPedidoCortes_sql;

namespace {

bool PorPeso(const TDataSet& item)
{
    return item["TIPO_UNIDADE_MEDIDA"].AsString() == "KG";
}

} // namespace

TF_DigitacaoPedidoCorteProduto::TF_DigitacaoPedidoCorteProduto() : TF_Single_Form5("Cortar Produto do Pedido")
{
    Arrange();
    SetPopupMenu(&PopupCorte);
    btnCortarProduto.OnClick = [this] { btnCortarProdutoClick(); };
    nedtQtdeCortar.OnKeyDown = [this](KeyEvent& key) { EntradaKeyDown(key); };
    mmJustificativa.OnKeyDown = [this](KeyEvent& key) { EntradaKeyDown(key); };
}

// One flag sets both the format of the labels and the decimals of the input, which keeps them in
// step: three decimals for a line by weight, none for the others.
void TF_DigitacaoPedidoCorteProduto::FormShow()
{
    TF_Single_Form5::FormShow();
    const TQuery& item = F_DigitacaoPedidoDetalhe->Q_Item_Pedido;
    const bool peso = PorPeso(item);
    const QString formato = peso ? "###,##0.000" : "###,##0";
    const QString unidade = " " + item["DESC_UNIDADE"].AsString();
    auto quantidade = [&](const char* campo) { return FormatFloat(formato, item[campo].AsFloat()) + unidade; };

    lbProduto.SetCaption(item["CODIGO_PRODUTO"].AsString() + " - " + item["NOME"].AsString());
    lbQuantidade.SetCaption(quantidade("QUANTIDADE"));
    lbValorUnitario.SetCaption(FormatFloat("###,##0.0000", item["VALOR_UNITARIO"].AsFloat()));
    lbQuantidadeOriginal.SetCaption(quantidade("QUANTIDADE_ORIGINAL"));
    lbQuantidadeCortada.SetCaption(quantidade("QUANTIDADE_CORTE"));
    nedtQtdeCortar.SetDecimals(peso ? 3 : 0);
    nedtQtdeCortar.SetText("");
    nedtQtdeCortar.SetFocus();
}

void TF_DigitacaoPedidoCorteProduto::EntradaKeyDown(KeyEvent& key)
{
    // While either field is still unfilled the key is left alone and does its usual work, such as
    // moving on or starting a new line in the memo.
    if ((key.key == Qt::Key_Return || key.key == Qt::Key_Tab) && nedtQtdeCortar.Value() > 0 &&
        !mmJustificativa.Text().trimmed().isEmpty()) {
        // Swallowed first, so that the key that starts the cut does not also act in the field.
        key.Swallow();
        btnCortarProduto.Click();
    }
}

void TF_DigitacaoPedidoCorteProduto::btnCortarProdutoClick()
{
    // A shortcut or the popup menu can get here while the quantity is still being edited, so the
    // edit is committed before its value is read.
    CommitActiveControl();
    const TQuery& item = F_DigitacaoPedidoDetalhe->Q_Item_Pedido;
    const double corte = nedtQtdeCortar.Value();
    // Each Refuse ends the click, so CortaItem is reached only with a positive quantity, a reason
    // that is not blank, and enough left to cut. With 5 ordered and 2 already cut, 3 passes and 4
    // is refused.
    if (corte <= 0)
        Refuse("A quantidade à cortar deve ser maior que zero!", nedtQtdeCortar, Msg::Information);
    if (mmJustificativa.Text().trimmed().isEmpty())
        Refuse("A Justificativa deve ser preenchida!", mmJustificativa, Msg::Information);
    // What may still be cut is counted from what was first ordered, not from what is left.
    if (corte > item["QUANTIDADE_ORIGINAL"].AsFloat() - item["QUANTIDADE_CORTE"].AsFloat())
        Refuse("Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do "
               "pedido!",
               nedtQtdeCortar);

    // The line's row in Q_Item_Pedido is not refreshed here. Until the detail screen reopens its
    // items, it still shows the quantities from before the cut.
    ExecSQL(sql::CortaItem, {{"SEQUENCIAL_ITEM_PEDIDO", item["SEQUENCIAL_ITEM_PEDIDO"]},
                             {"QUANTIDADE_CORTAR", corte},
                             {"JUSTIFICATIVA", mmJustificativa.Text()}});
    Close();
}
