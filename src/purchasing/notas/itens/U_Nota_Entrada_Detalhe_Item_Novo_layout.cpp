#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "platform/ui/Layout.h"

void TF_Nota_Entrada_Detalhe_Item_Novo::Arrange()
{
    const Layout codigo = Panel{
        pnlCodigo,
        Form{
            {lbCodigo, Row{DBEdit1, b_fornecedor, txtMaterial}},
            {"Código Fabricante",
             Row{Panel{pnlCodigoFabricante, Edit1}, Panel{pnlAplicacaoDireta, cbTipoAplicacao}, Stretch}},
            {"Almoxarifado", Row{DBEdit11, b_almoxarifado, txtAlmoxarifado}},
            {"Descrição", DBMemo1},
        },
    };
    const Layout valores = Panel{
        pnlValores,
        Form{
            {lbQuantidadeCaixa, Row{DBEdit19, Stretch}},
            {"Quantidade Compra",
             Row{DBEdit13, DBLookupComboBox1, "Quantidade Estoque", DBTxtQdtEstoque, txtUnidadeEntrada, Stretch}},
            {"Valor Unitário", Row{DBEdit3, "Desconto", DBEdit12, "%", DBEdit17, Stretch}},
            {"Valor Total", Row{DBEdit14, "Valor IPI", DBEdit15, "Frete", DBEdit46, Stretch}},
            {"Despesas Acessórias",
             Row{txtDespesas, "Desconto Nota", txtDescontoNota, "Total", txtValorTotal, Stretch}},
            {"", cbNaoConsideraDesconto},
        },
    };
    const Layout estoque = Group{
        gbEstoque,
        Form{{"Custo Médio Unitário", Row{txtCustoMedioUnitario, "Custo Médio", txtCustoMedio, Stretch}}},
        Row{cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbDif, Stretch},
    };
    const Layout impostos = Tabs{
        PageControl4,
        Page{TSICMS,
             Form{
                 {"Sit. Tributária ICMS", Row{DBEdit20, b_situacao, txtSituacao}},
                 {"Alíquota", Row{DBEdit21, "Aliquota Redução", DBEdit16, "ICMS Diferido", edtIcmsDiferido, Stretch}},
                 {"Base Cálculo", Row{DBEdit22, cbLiberaBaseIcms, Stretch}},
                 {"Valor Imposto", Row{DBEdit23, cbLiberaValorIcms, Stretch}},
                 {"ICMS Destacado Nota", Row{edtIcmsDestacado, Stretch}},
             }},
        Page{TSICMSST, Row{Group{gbComCredito, Form{{"Base Cálculo", DbEdtBaseCalculoAproveitamentoICMSST},
                                                    {"Alíquota", DbEdtAliquotaAproveitamentoICMSST},
                                                    {"Redução", DbEdtReducaoAproveitamentoICMSST},
                                                    {"Valor", DbEdtValorAproveitamentoICMSST}}},
                           Group{gbSemCredito, Form{{"Formato", DBLCBFormatoICMSST},
                                                    {"Base Cálculo", DbEdtBaseRetido},
                                                    {"Alíquota", DbEdtAliquotaRetido},
                                                    {"Redução", DbEdtReducaoRetido},
                                                    {"Valor", DbEdtValorRetido}}}}},
        Page{TSIPI,
             Form{
                 {"Sit. Tributária", Row{DBEdit24, b_situacao_ipi, txtSituacaoIpi}},
                 {"Alíquota", Row{DBEdit25, "Base Cálculo", DBEdit26, Stretch}},
                 {"Valor Imposto", Row{DBEdit27, cbLiberaValorIpi, Stretch}},
             }},
        Page{TSPISCOFINS,
             Form{
                 {"Base de Crédito", Row{DBEdit28, txtBaseCredito}},
                 {"Tipo de Crédito", Row{DBEdit29, txtTipoCredito}},
                 {"Situação Tributária", Row{DBEdit30, b_situacao_pis, txtSituacaoPis}},
                 {"PIS", Row{DBEdit31, DBEdit32, DBEdit33, cbLiberaValorPis, Stretch}},
                 {"COFINS", Row{DBEdit34, DBEdit35, DBEdit36, cbLiberaValorCofins, Stretch}},
                 {"Crédito Presumido", Row{edtCreditoPresumido, Stretch}},
             }},
        Page{TSISS,
             Form{
                 {"Base Cálculo", Row{DBEdit38, "Alíquota", DBEdit39, Stretch}},
                 {"Valor Imposto", Row{DBEdit40, cbLiberaValorIss, Stretch}},
             }},
        Page{TSIVA,
             Form{
                 {"Rubro", Row{edtRubro, "Inciso", edtInciso, "Casilla", edtCasilla, Stretch}},
                 {"Alíquota", Row{edtAliquotaIva, "Base Cálculo", edtBaseIva, "Valor Imposto", edtValorIva, Stretch}},
             }},
    };
    SetBody(Column{
        codigo,
        Row{Grow{valores}, estoque},
        Group{gbTributacao, Row{"CFOP", DBEdit18, b_cfop, txtCfop}, impostos},
    });
}
