/*
 * Lays out the import window in one pass: captions, then the body as nested rows, columns and
 * groups, then the columns of each grid. The profile's layout must be known before this runs,
 * because it decides whether the items sit in tabs and how many decimals the PIS and COFINS rates
 * show. The field names given to the item grid are the ones that the look-ups and validations use
 * to find its columns and the cells of RxMemoryData. The panels of linked documents are all placed
 * here, and the entry category decides later which of them are seen.
 */
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "platform/ui/Layout.h"

void TF_ImportacaoXml::Arrange()
{
    SetSize(160, 44);
    Maximized = true;
    // Alt+I is the letter of "Importar", the screen's own work; the report takes another.
    B_Novo.SetCaption("Imprimir Di&vergencias");
    // Its menu entry stays hidden, so that Ins goes on adding rows.
    Novo1.SetVisible(false);
    B_Grava.SetCaption("&Importar");

    // Built once and used in either form of the body: inside the first tab, or directly in the
    // window.
    const Layout itens = Row{Grow{cxGrid1}, Column{btnVisualizaRegrasImpostos, Stretch}};
    // Only the NFe200 profile gets tabs, since it is the one whose order button fills a list of
    // the ordered items; in the other profiles grdItensCompra has no place in the body.
    const bool abas = Perfil.layout == PerfilImportacao::Layout::NFe200;
    // The four groups for contract, cattle orders, bulletin and purchase orders share the middle
    // of the screen. habilitaVinculosCategoria shows and hides them, so their place here says
    // nothing about which ones apply.
    SetBody(Column{
        Row{"Nota Entrada", L_Documento, "Remetente", L_Remetente, "Valor", L_Valor, Stretch, btnPreview},
        Row{"Data Emissão", edt_DataEmi, "Data Entrada", edt_Data, "Categoria de Entrada", edt_CategoriaEntrada,
            b_Pesquisa, lblCategoria, Stretch, lbPreenchimento},
        Group{gbContratoDespesas, Row{"Contrato", edtContrato, btnContrato, txtContrato, "Parcela", edtParcela,
                                      btnParcela, "Valor", txtValor, "Vencimento", edtDataVencimento, Stretch}},
        Row{Group{gbOrdemCompraAnimais, Row{Grow{grdOcAnimais}, Column{btnAdicionaOcAnimais, btnExcluiOcAnimais}}},
            Group{gbBoletimOcorrencia, Row{Grow{grdBO}, Column{btnAdicionaBO, btnExcluiBO}, cxDB_RegraFinanceira}},
            Group{gbOrdemCompra, Row{Grow{grdOrdemCompra},
                                     Column{b_add_ordem, b_exclui_ordem, B_OrdemCompra, B_LimpaOC}, Memo_OrdemCompra}}},
        Grow{abas ? Layout(Tabs{pgcItens, Page{tabItensNota, itens}, Page{tabItensCompra, grdItensCompra}}) : itens,
             10},
        Row{Label8, Stretch},
        Row{Group{grpTituloPagar, Row{Grow{grdTitulos}, Panel{pTituloPagar, Column{sbInserirTitulo, sbExcluirTitulo}}}},
            Group{GBDistribuicao, Row{Grow{grdDistribuicao}, Column{BIncluirDistribuicao, BExcluirDistribuicao}}}},
        Group{grpDocReferenciados, grdDocReferenciados,
              Row{Panel{pnlDocRefNaoEncontrado, lbDocRefNaoEncontrado},
                  Panel{pnlDocRefNaoEncontradoSaida, lbDocRefNaoEncontradoSaida}, Stretch}},
        Row{Stretch, Panel{pnlGerandoNota, lbGerandoNota}, Stretch},
    });

    // The # digits appear only when needed and the 0 digits are forced: 1234.5 gets two decimals
    // and a thousands mark, and zero still shows as 0.00.
    const char* const moeda = "###,###,###,##0.00";
    // The older layouts' PIS and COFINS rates have two decimals, as their other rates.
    const char* const aliquotaPisCofins = Perfil.layout == PerfilImportacao::Layout::NFe400 ? ",00.0000" : ",00.00";
    // A band heads the columns that follow it up to the next band, which is what tells apart the
    // repeated headings "Código", "DE" and "PARA". Col::Button is also what the F3 handler tests,
    // so a new column with a button needs its row in the table of LigaPesquisas as well.
    cxGrid1.SetColumns({
        Col::Band{"Itens"},
        {"ProdutoDe", "Código"},
        {"ProdutoDescricao", "Descrição", Col::Width{60}},
        {"ProdutoQtde", "Qtde", "#,###,##0.00"},
        {"UnidadeMedida", "Und", Col::Editable},
        {"ProdutoUnitario", "Unitário", moeda},
        {"ProdutoValor", "Valor Bruto", moeda},
        {"ProdutoValorLiquido", "Valor Líquido", moeda, Col::Sum},
        Col::Band{"Material"},
        {"ProdutoPara", "Código", Col::Editable, Col::Button},
        {"DescricaoProdutoPara", "Descrição"},
        {"NotaRemessa", "Nota Remessa", Col::Editable, Col::Button},
        {"UnidadeMaterial", "Und", Col::Editable, Col::Button},
        {"QtdeCxPc", "Qtde Cx/Pç", Col::Editable},
        {"QuantidadeCompra", "Qtde Compra", "#,0.000"},
        {"FatorConversao", "Fator", Col::Editable},
        {"UnidadeEstoque", "Und Estoque"},
        {"QuantidadeConvertida", "Qtde Estoque", "#,0.000"},
        {"AplicacaoDireta", "Ap.D"},
        {"CodigoAlmoxarifado", "Almox", Col::Editable, Col::Button},
        {"AgruparMaterial", "Agrupar Qtde*", Col::Check, Col::Editable},
        Col::Band{"CFOP"},
        {"CfopDe", "DE"},
        {"CfopPara", "PARA", Col::Editable, Col::Button},
        Col::Band{"ICMS"},
        {"IcmsDe", "DE"},
        {"IcmsPara", "PARA", Col::Editable, Col::Button},
        {"AliquotaIcms", "Alíq.", ",00.00", Col::Editable},
        {"ReducaoIcms", "% Redução", Col::Editable},
        Col::Band{"ICMS ST"},
        {"FORMATO_ICMS_ST_RETIDO", "Formato", Col::Editable,
         Col::Choices{{{Variant(), ""},
                       {1, "ICMS Retido por ST"},
                       {2, "ICMS/ST Apurado no Momento da Entrada no Estabelecimento"}}}},
        {"BASE_CALCULO_ICMS_ST_RETIDO", "Base Cálculo", Col::Editable},
        {"ALIQUOTA_ICMS_ST_RETIDO", "Alíq.", Col::Editable},
        {"ALIQUOTA_RED_ICMS_ST_RETIDO", "Alíq Red.", Col::Editable},
        {"VALOR_ICMS_ST_RETIDO", "Valor", Col::Editable},
        Col::Band{"IPI"},
        {"IpiDe", "DE"},
        {"IpiPara", "PARA", Col::Editable, Col::Button},
        {"AliquotaIPI", "Alíq.", ",00.00", Col::Editable},
        Col::Band{"PIS/COFINS"},
        {"CofinsDe", "DE"},
        {"CofinsPara", "PARA", Col::Editable, Col::Button},
        {"AliquotaPis", "Alíq.PIS", aliquotaPisCofins, Col::Editable},
        {"AliquotaCofins", "Alíq.COF", aliquotaPisCofins, Col::Editable},
    });
    // The hidden columns carry values of the title that the user does not see or edit in the grid.
    grdTitulos.SetColumns({
        {"Fornecedor", "Fornecedor", Col::Editable, Col::Button},
        {"RazaoSocial", "Razão Social", Col::Width{30}},
        {"DataVencimento", "Data Vencimento", Col::Editable},
        {"Valor", "Valor", moeda, Col::Editable, Col::Sum},
        {"Aprovado", "Aprovado", Col::Hidden},
        {"SequencialTitulo", "SequencialTitulo", Col::Hidden},
        {"Adiantamento", "Adiantamento", Col::Hidden},
        {"AdiantamentoDescricao", "Observação"},
    });
    // The two "Código" columns are the account and the cost object; the names beside them take no
    // focus. The search for a cost object is filtered by the account of the same row, so the
    // account has to be filled in first.
    grdDistribuicao.SetColumns({
        {"CodigoContaContabil", "Código", Col::Editable, Col::Button},
        {"ContaContabil", "Conta Contábil", Col::Width{22}, Col::NoFocus},
        {"CodigoObjetoCusto", "Código", Col::Editable, Col::Button},
        {"ObjetoCusto", "Objeto Custo", Col::Width{14}, Col::NoFocus},
        {"Valor", "Valor", moeda, Col::Editable, Col::Sum},
    });
    // Nothing here is editable. The access key of an NF-e has 44 digits, hence the wide column.
    grdDocReferenciados.SetColumns({
        {"Mod", "Modelo"},
        {"Nota", "Nota"},
        {"DataEmissao", "Data Emissão", Col::Width{12}},
        {"especie", "Espécie"},
        {"serie", "Série"},
        {"chaveacesso", "Chave Acesso", Col::Width{46}},
        {"tipo_doc", "Tipo Doc."},
    });
    // The format has two sections: positive amounts begin with a blank and negative ones with a
    // minus, so that 1500 and -1500 take the same number of characters.
    grdOcAnimais.SetColumns({
        {"ID_ORDEM_COMPRA_GADO", "Número"},
        {"PECUARISTA", "Pecuarista", Col::Width{30}},
        {"PROPRIEDADE", "Propriedade", Col::Width{24}},
        {"VALOR_TOTAL", "Valor Total", " ,0.00;-,0.00"},
    });
    // btnAdicionaBOClick fills these fields, and also DESC_RECEPCAO_FISICA, which is kept in the
    // row but not shown.
    grdBO.SetColumns({
        {"ID_BOLETIM_OCORRENCIA_DEV", "B.O."},
        {"DATA", "Data"},
        {"SEQUENCIAL_PEDIDO", "Pedido"},
        {"NF", "N.F."},
        {"TIPO_DEVOLUCAO", "Tipo Devolução"},
    });
    // The first text is the field and the second its heading. They are spelled alike here, blanks
    // and accents included, but only the heading can be reworded freely.
    grdItensCompra.SetColumns({
        {"Ordem Compra", "Ordem Compra"},
        {"Código Material", "Código Material"},
        {"Descrição", "Descrição", Col::Width{40}},
        {"Qtde Compra", "Qtde Compra", ",0.00"},
        {"Unidade", "Unidade"},
        {"Valor Unitário", "Valor Unitário", "###,###,##0.00"},
        {"Valor Total", "Valor Total", "###,###,##0.00"},
    });
    // CODIGO_EMPENHO is shown as the account. Rows that PesquisaColuna copies from the text list
    // bring only the number, so their other cells stay empty.
    grdOrdemCompra.SetColumns({
        {"ANO_ORDEM_COMPRA", "Ano"},
        {"NUMERO_ORDEM_COMPRA", "Número"},
        {"CODIGO_EMPENHO", "Conta Contábil"},
        {"PRAZO_PAGAMENTO", "Prazo Pagamento"},
    });
}
