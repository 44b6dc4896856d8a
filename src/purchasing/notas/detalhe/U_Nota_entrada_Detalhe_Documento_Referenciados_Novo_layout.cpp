/*
 * Places the controls that the class declares on the dialog's tabs. The binding to the row is
 * already made in the declarations, and several pages have edits of their own on the same column,
 * such as NUMERO_DOCUMENTO, SERIE or CHAVE_ACESSO, so the pages are different views of one row and
 * not separate sets of values.
 */
#include "purchasing/notas/detalhe/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include "platform/ui/Layout.h"

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Arrange()
{
    SetSize(96, 14);
    // The three company texts are labels bound to no column and start empty, so code has to fill
    // them. The caption of the apportionment is a TLabel member where the other captions are
    // literals, which lets code address it together with its edit. Each search button stands in
    // the Row of the edit it serves, and a row without a closing Stretch ends on a bound text.
    SetBody(Tabs{
        pc_Notas,
        Page{ts_nota_entrada,
             Form{
                 {"Empresa", txtEmpresaNE},
                 {"CNPJ", Row{edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne, txtClienteFornecedorNE}},
                 {"Número", Row{edt_numero_nota_ne, b_numero_nota_ne, "Espécie", edt_especie_ne, "Série", edt_serie_ne,
                                "Data Entrada", txtDataEntradaNE, Stretch}},
                 {"Chave Acesso", Row{DBEditChaveAcessoNE, Stretch}},
                 {lblValorRateio, Row{DBEditValorRateio, Stretch}},
             },
             Stretch},
        Page{ts_nota_saida,
             Form{
                 {"Empresa", txtEmpresaNS},
                 {"Romaneio", Row{edt_romaneio_ns, b_romaneio_ns, Stretch}},
                 {"Número",
                  Row{edt_numero_nota_ns, b_numero_nota_ns, "Espécie", edt_especie_ns, "Série", edt_serie_ns, Stretch}},
                 {"Cliente", txt_numero_documento_ns},
                 {"Chave Acesso", Row{dbeditChaveAcessoNS, Stretch}},
             },
             Stretch},
        Page{TabNFP,
             Form{
                 {"Empresa", txtEmpresaNFP},
                 {"Fornecedor", Row{edtforn, B_FORN, txtDescricaoFornecedor}},
                 {"Nota Produtor", Row{EDTnfp, BT_NFP, txtDescricaoNota}},
                 {"Recebimento", Row{edtRecebimento, b_recebimento, "Valor Frete", txtValorFrete}},
                 {"Série", Row{edtSerie, "Valor", Editvalor, Stretch}},
             },
             Stretch},
        Page{TabNP,
             Form{
                 {"Modelo", Row{DBLookupComboBox1, "Espécie", DBComboBox1, Stretch}},
                 {"Chave Acesso", Row{DBEdit10ChaveAcesso, Stretch}},
                 {"Número", Row{DBEdit1, "Série", DBEdit8, "Data Emissão", AdrockDBDateTimeEdit2, Stretch}},
                 {"Pecuarista", Row{DBEdit2, SpeedButton3, txtPecuarista}},
                 {"Propriedade Rural", Row{DBEdit3, SpeedButton12, txtPropriedade}},
             },
             Stretch},
        Page{TabCTe,
             Form{
                 {"CT-e", Row{edtNumeroCTe, spbBuscaCTe, "Espécie", edtEspecieCTe, "Série", edtSerieCTe, "Data Emissão",
                              txtDataEmissaoCTe, Stretch}},
                 {"Chave Acesso", Row{edtChaveAcessoCTe, Stretch}},
             },
             Stretch},
    });
}
