/*
 * Composes the whole window of one incoming-note item from nested layout objects: four parts are
 * built as constants and then handed together to SetBody. A Form pairs a caption with its content,
 * a Row sets controls side by side, and a Page ties a tab sheet to what it shows. The tabs for
 * lots, import, distribution, assets and social security are not laid out here; the member objects
 * in charge of them return their content through Arranjo(). No item data is read and no control is
 * shown, locked or filled here, as the material and monophasic methods do that on these same
 * controls.
 */
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "platform/ui/Layout.h"

// The last statement decides the order on screen: the code panel, the values beside the stock
// group, the CFOP row, then the tabs. The four parts name the controls directly, so a control
// belongs in one place only; moving it means taking it out of its old row as well.
void TF_Nota_Entrada_Detalhe_Item_Novo::Arrange()
{
    // A caption given as text is fixed, while one given as a control, such as lbCodigo, can still
    // be changed by other methods. The remittance label, editor and button share pnlNotaRemessa
    // inside the first row, so posicionaPaineisCodigo can show or hide them without a second
    // arrangement. Edit1 takes the supplier's code for the material: its exit looks that code up
    // and writes the material found into the item.
    const Layout codigo = Panel{
        pnlCodigo,
        Form{
            {lbCodigo, Row{DBEdit1, b_fornecedor, txtMaterial,
                           Panel{pnlNotaRemessa, Row{lbNotaRemessa, edtNotaRemessa, btnNotaRemessa}}}},
            {"Código Fabricante", Row{Panel{pnlCodigoFabricante, Edit1}, Panel{pnlAplicacaoDireta, cbTipoAplicacao},
                                      "Código NCM", txtCodigoNcm, Stretch}},
            {"Almoxarifado", Row{DBEdit11, b_almoxarifado, txtAlmoxarifado}},
            {"Descrição", DBMemo1},
        },
    };
    // The first two rows follow the typing order: after a supplier's code is found, Edit1Exit
    // moves the focus to DBEdit19, or to DBEdit13 when DBEdit19 cannot take it. Captions after the
    // first in a row are plain texts between the controls, so each must stay right before the
    // editor it names. The last row has an empty caption, which keeps its control in the same
    // column as the editors above.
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
    // The six controls of the lower row stand outside the Form, so they have no caption column and
    // run along the group's full width. The body puts this group to the right of the values, and
    // only the values are wrapped in Grow.
    const Layout estoque = Group{
        gbEstoque,
        Form{{"Custo Médio Unitário", Row{txtCustoMedioUnitario, "Custo Médio", txtCustoMedio, Stretch}}},
        Row{cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota, Stretch},
    };
    // The ICMS page passes lbAliquotaIcms, lbPercentualIcms, lbBaseIcms and lbValorIcms as
    // controls because ajustaRotulosMonofasico rewords or hides them: for situation 061 the rate
    // caption reads "Valor ad rem" and the percent label disappears. Other methods reach pages
    // through their sheet objects, not their position: DBEdit1Exit opens Distribuicao.TabSheet2
    // and DadosDoMaterial shows TSLoteValidade. Keep each sheet tied to its own content when
    // reordering. Some sheets belong to the member that fills them, while TabSheet1 belongs to
    // this class though Patrimonio supplies its content.
    const Layout impostos = Tabs{
        PageControl4,
        Page{TSICMS,
             Form{
                 {"Sit. Tributária ICMS", Row{DBEdit20, b_STributaria, txtSituacao}},
                 {lbAliquotaIcms, Row{DBEdit4, lbPercentualIcms, "Aliquota Redução", DBEdit16, "ICMS Diferido",
                                      edtIcmsDiferido, Stretch}},
                 {lbBaseIcms, Row{DBEdit43, chkLiberadaBaseICMS, ckbBaseICMSPauta, Stretch}},
                 {lbValorIcms, Row{DBEdit44, chkLiberadoICMS, Stretch}},
                 {"ICMS Destacado Nota", Row{Edt_ValorIcmsDestacadoNfe, Stretch}},
                 {"Alíq. Desoneração", Row{Edt_AliquotaDesoneracao, "Valor Desoneração", Edt_ValorDesoneracao,
                                           chkLiberadaValorDesoneracao, txtMotivoDesoneracao, Stretch}},
             },
             Row{Group{gbDifal, Form{{"Alíquota Origem", Row{Edt_AliquotaEstadoOrigem, "Aliq. ICMS Interno", DBEdit37}},
                                     {"Diferencial", Row{DBEdit45, Stretch}},
                                     {"Base Cálculo", Row{DBEditBASEDIFERENCIAL, CKLIBERABASEDIF}},
                                     {"Valor Dif. Alíquota", Row{Edt_ValorDiferencialAliquota, Stretch}}}},
                 Group{gbObsLivros, Column{dbCheckImprimeObsLivros,
                                           Form{{"CST Nota", Row{DBEditCSTOBS, b_cst_obsicms, txtCstObs}},
                                                {"Alíquota", Row{DBEditObsAliq, "Redução", DBEditObsAliqRed}},
                                                {"Base Cálculo", Row{DBEditObsBase, "Valor", DBEditObsValor}}}}}}},
        Page{TSMonofasico,
             Row{Group{gbRetencao,
                       Form{{"Base Cálculo", Row{BEdt_qBCMonoReten, CkB_Libera_qBCMonoReten}},
                            {"Valor ad rem", BEdt_adRemICMSReten},
                            {"Valor ICMS", Row{Edt_vICMSMonoReten, CkB_LiberavICMSMonoReten}},
                            {"Percentual Destino", Edt_PercentualDestino}},
                       RdG_MotivoReducaoAdRem},
                 Group{gbRetidoAnteriormente, Form{{"Base Cálculo", Row{Edt_qBCMonoRet, CkB_LiberaqBCMonoRet}},
                                                   {"Valor ad rem", Edt_adRemICMSRet},
                                                   {"Valor ICMS", Row{Edt_vICMSMonoRet, CkB_LiberavICMSMonoRet}}}}}},
        Page{
            tbDifal,
            Form{
                {"Base Calc. UF Término", Row{edtDifaBaseCalcUFTermino, "Alíquota UF Término", edtDifaAliquotaUFDestino,
                                              "Alíquota InterEstadual", edtDifaAliquotaInterestadual, Stretch}},
                {"Percentual Partilha",
                 Row{edtDifaPercentualPartilha, "Alíq. Redução UF Término", edtDifaReducaoDestino, Stretch}},
                {"% Combate Pobreza",
                 Row{edtDifaPercentualPobreza, "Valor Combate Pobreza", edtDifaValorCombatePobreza, Stretch}},
                {"Valor ICMS Término",
                 Row{edtDifaValorDestino, "Valor ICMS Início", edtDifaValorInicio, btnCalculoDifal, Stretch}},
            }},
        Page{TSICMSST, Row{Group{gbComCredito, Form{{"Base Cálculo", DbEdtBaseCalculoAproveitamentoICMSST},
                                                    {"Alíquota", DbEdtAliquotaAproveitamentoICMSST},
                                                    {"Redução", DbEdtReducaoAproveitamentoICMSST},
                                                    {"Valor", DbEdtValorAproveitamentoICMSST},
                                                    {"", ckbBaseICMSSTPauta}}},
                           Group{gbSemCredito, Form{{"Formato", DBLCBFormatoICMSST},
                                                    {"Base Cálculo", DbEdtBaseRetido},
                                                    {"Alíquota", DbEdtAliquotaRetido},
                                                    {"Redução", DbEdtReducaoRetido},
                                                    {"Valor", DbEdtValorSAproveitamentoICMSST}}}}},
        Page{TSIPI,
             Form{
                 {"Sit. Tributária", Row{DBEdit38, SpeedButton11, txtSituacaoIpi}},
                 {"Alíquota", Row{DBEdit5, "Base Cálculo", DBEdit47, Stretch}},
                 {"Valor Imposto", Row{DBEdit48, chkLiberadoIPI, Stretch}},
             }},
        Page{TSPISCOFINS,
             Form{
                 {"Base de Crédito", Row{DBEdit49, b_base_credito, txtBaseCredito}},
                 {"Tipo de Crédito", Row{DBEdit50, b_tipo_credito, txtTipoCredito}},
                 {"Situação Tributária", Row{DBEdit51, b_sit_pis_cofins, txtSituacaoPis}},
                 {"Alíquota PIS",
                  Row{DBEdit53, "Base Cálculo Pis", DBEdit52, "Valor PIS", DBEdit56, chkLiberadoPIS, Stretch}},
                 {"Alíquota COFINS", Row{DBEdit54, "Base Cálculo COFINS", Edt_BaseCalculoCofins, "Valor COFINS",
                                         DBEdit57, chkLiberadoCOFINS, Stretch}},
                 {"Crédito Presumido", Row{DBEdit55, Stretch}},
             }},
        Page{TSISS,
             Form{
                 {"Base de Cálculo", Row{DBEdit58, "Alíquota ISS", DBEdit59, Stretch}},
                 {"Valor ISS", Row{DBEdit60, chkLiberadoISS, Stretch}},
             }},
        Page{TSLoteValidade, Lotes.Arranjo()},
        Page{TSImportacao, Importacao.Arranjo()},
        Page{Distribuicao.TabSheet2, Distribuicao.Arranjo()},
        Page{TabSheet1, Patrimonio.Arranjo()},
        Page{Previdencia.tbPrevidencia, Previdencia.Arranjo()},
        Page{TSIVA,
             Form{
                 {"Rubro", Row{DBEditRubro, B_Rubro, txtRubro}},
                 {"Inciso", Row{DBEditInciso, "Casilla", DBEditCasilla, Stretch}},
                 {"Alíquota",
                  Row{DBEditAliquotaIVA, "Base Cálculo", DBEditBaseIVA, "Valor Imposto", DBEditImpostoIVA, Stretch}},
             }},
    };
    // The lower tabs of lots, import, distribution and assets share the tax tabs' control, below the group.
    SetBody(Column{
        codigo,
        Row{Grow{valores}, estoque},
        Group{gbTributacao, Row{"CFOP", DBEdit18, b_cfop, txtCfop, btnVisualizaRegrasImpostos}},
        impostos,
    });
}
