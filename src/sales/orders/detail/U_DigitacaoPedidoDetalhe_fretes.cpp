// The order's freight, and the commissions booked for it.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_fretes.sql.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

using sql = U_DigitacaoPedidoDetalhe_fretes_sql;

// Sets up the commission and freight part of the order and keeps the freight charge in line with
// the chosen modality. CarregaModalidadeFretePadrao gives a new order its default;
// dblkModalidadeFreteCloseUp decides whether freight may be charged and ends in
// cxDBCheckBox1PropertiesChange, which opens or zeroes the amount. They also run after a close or
// a reopening, so they read FECHADO and do not open the fields of a closed order.
void TF_DigitacaoPedidoDetalhe::LigaFrete()
{
    Q_ModalidadePadrao.SetSQL(sql::Q_ModalidadePadrao);
    Q_ItemComissao.SetSQL(sql::Q_ItemComissao);
    Q_ItemComissao.CachedUpdates = true;
    Q_ItemComissao.AfterOpen = [this](TDataSet&) {
        for (const char* campo : {"VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_COMISSAO"})
            Q_ItemComissao.Field(campo).DisplayFormat = "###,###0.00";
    };
    // The footer is the signed total: credits add, everything else is taken off.
    cxGridComissao["VALOR_COMISSAO"].OnFooterText = [this](const Variant&, QString& texto) {
        texto = Q_ItemComissao.IsEmpty() ? QString()
                                         : FormatFloat("###,##0.00", Q_ItemComissao["VALOR_COMISSAO_TOTAL"].AsFloat());
    };
    dblkModalidadeFrete.OnCloseUp = {this, &TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp};
    chkCobrarFrete.OnChange = {this, &TF_DigitacaoPedidoDetalhe::cxDBCheckBox1PropertiesChange};
}

void TF_DigitacaoPedidoDetalhe::CarregaModalidadeFretePadrao()
{
    Q_ModalidadePadrao.Reopen(DoPedido({"CODIGO_CLIENTE", "CODIGO_EMPRESA"}));
    // The default is for a header being inserted; a stored order keeps its own modality.
    if (Q_ModalidadePadrao.IsEmpty() || !MainTable->Inserting())
        return;
    // The combo keeps its list on the order's modality; the default is the first row.
    Q_ModalidadePadrao.First();
    MainTable["CODIGO_MODALIDADE_FRETE"] = Q_ModalidadePadrao["CODIGO_MODALIDADE_FRETE"].Value();
    const bool cobrar = Q_ModalidadePadrao["COBRAR_FRETE_VENDA"].AsInteger() == 1;
    // Applied before the default tick, because the modality may clear and disable the check box.
    dblkModalidadeFreteCloseUp();
    if (chkCobrarFrete.Enabled() || !chkCobrarFrete.ReadOnly())
        chkCobrarFrete.SetChecked(cobrar);
}

void TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp()
{
    const qint64 modalidade = MainTable["CODIGO_MODALIDADE_FRETE"].AsInteger();
    // Only 0 and 3 allow a charge, and an empty modality reads as 0. Choosing 1 for an order with
    // a freight of 50 unticks and disables the box, sets the flag to 0, and the call at the end
    // then zeroes the 50.
    if (modalidade != 0 && modalidade != 3) {
        chkCobrarFrete.SetChecked(false);
        if (MainTable->Editing())
            MainTable["COBRAR_FRETE_VENDA"] = 0;
        chkCobrarFrete.SetEnabled(false);
    } else if (MainTable["FECHADO"].AsInteger() == 0)
        chkCobrarFrete.SetEnabled(true);
    // Called directly, so that the amount is also brought in line when the tick did not change and
    // no change event came.
    cxDBCheckBox1PropertiesChange();
}

void TF_DigitacaoPedidoDetalhe::cxDBCheckBox1PropertiesChange()
{
    if (MainTable["COBRAR_FRETE_VENDA"].AsInteger() != 1) {
        HabilitaCampo(edtValorFrete, false);
        if (MainTable->Editing() && MainTable["VALOR_FRETE"].AsFloat() > 0)
            MainTable["VALOR_FRETE"] = 0;
    } else if (MainTable["FECHADO"].AsInteger() == 0)
        HabilitaCampo(edtValorFrete, true);
}
