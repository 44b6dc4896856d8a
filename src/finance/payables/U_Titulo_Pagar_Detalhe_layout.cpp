/*
 * Builds the whole screen of the payable title editor in a single pass: header, tabs and the
 * columns of the grids. The body is one nested tree in which rows and forms are placed inside
 * pages, and the pages inside the tab control, so a control's position in the tree is its position
 * on screen. The grids are placed first and get their columns afterwards, each column tying a
 * dataset field to a caption. No data is read here; the queries, formats and clicks of the cost
 * and payment tabs are wired by LigaCustos and LigaHistorico.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"

#include "platform/ui/Layout.h"

// A form row pairs a caption with its content. The caption is a plain string where the text is
// fixed, and a label member where other code needs to reach it: the history print reads the
// caption of LbNacional and asks whether LbEstrangeira1 is visible, so those two cannot become
// strings. The same goes for the tab pages, which are named members because
// AbreHistoricosAprovacao shows or hides TabSheet7 and tbsHistoricoAprovacao. On the cost tab,
// T_Distribuido and DBText12 get their text from the opening of Q_Total_Custo, and Label44 gets
// its text when Edit2 is left.
void TF_Titulo_Pagar_Detalhe::Arrange()
{
    SetSize(140, 36);
    AddButtons({b_parcela});
    // Only fills the menu; neither the clicks of its items nor the control that opens it are set
    // in this method.
    PopupMenu1.Add({&Adiciona1, &Modifica1, &Exclui1});

    // The origin comes first: the editor opens on it, it decides which fields may be typed, and Tab goes from it
    // through the header to the document's fields.
    SetBody(Column{
        Panel{Panel1, RG_Origem,
              Form{
                  {"Chave", Row{T_Chave, Label32, Stretch}},
                  {"Empresa", Row{DBEdit20, b_Empresa, T_Empresa}},
                  {"Local", Row{DBEdit13, B_Local, T_Local}},
                  {"Espécie", Row{DBEdit15, B_Especie, T_Especie, "Número", DBEdit1, Stretch}},
                  {"Fornecedor", Row{DBEdit2, b_Fornecedor, T_Fornecedor}},
                  {"", Row{Label40, DBEdit18, B_Contrato, lblDocumento, dbdtDocumento, b_Matricula, Stretch}},
              }},
        Tabs{
            PageControl1,
            Page{
                TabSheet1,
                Form{
                    {Label6, Row{DBDateEdit1, "Vencimento Original", DBDateEdit2, "Vencimento", DBDateEdit3, Stretch}},
                    {"Moeda", Row{DBEdit4, b_indice, T_Indice, Label45, DBText28, Stretch}},
                    {"Valor", Row{DBEdit7, "Desconto", AdrockDBCalcEdit4, DBComboBox1, "Até", DBDateEdit4,
                                  "Desconto Diário", DBEdit16, Stretch}},
                    {"Multa", Row{DBEdit8, "%", dbMultaPerc, "Mora Diária", DBEdit9, "%", dbMoraPerc, "Valor Juros",
                                  DBEdit12, Stretch}},
                    {"Despesas", Row{DBEdit14, "Taxa de Boleto", dbEdtTaxaBoleto, "Abatimento", T_Abatimento,
                                     "Valor Atualizado", T_ValorAtualizado, Stretch}},
                    {"Nº Título Banco", Row{DBEdit11, "Banco Portador", DBEdit10, b_Banco, T_NomeBanco, Stretch}},
                },
                Panel{pnlFechamentoCambio, Row{"Fechamento Câmbio", cxDBDateEdit1, DBEdit3, Stretch}},
                Panel{pnlOrdemVenda, Row{"Ordem de Venda", edtOrdemExp, btnOrdemVenda, lblOrdemVenda, Stretch}},
                Tabs{pgcObservacao, Page{tabObservacao, edmObservacao},
                     Page{tabObservacaoPagEletronico, edmObservacaoPagEletronico}},
                Group{grpUsuarios, Row{"Criação", T_UsuarioCriacao, T_DataCriacao, "Visto", T_UsuarioVisto, T_DataVisto,
                                       "Aprovação", T_UsuarioAprovacao, T_DataAprovacao, "Redirecionamento",
                                       T_UsuarioRedirecionamento, T_DataRedirecionamento, Stretch}}},
            Page{TabSheet2,
                 Row{b_adiciona, b_modifica, b_exclui, Stretch, "Valor Título", T_ValorTitulo, "Distribuído",
                     T_Distribuido, "A Distribuir", DBText12},
                 Panel{Panel12, Row{"Tabela", Edit2, SpeedButton4, Label44, SpeedButton5, Stretch}}, DBGrid2},
            Page{tbFavorecido,
                 Form{
                     {"Favorecido", Row{edtFavorecido, btnFavorecido, T_RazaoFavorecido}},
                     {lblCNPJ, Row{edtCGCFavorecido, Stretch}},
                     {"Banco", T_BancoFavorecido},
                     {"Agência", T_AgenciaFavorecido},
                     {"Conta", T_ContaFavorecido},
                 }},
            Page{TabSheet4, Row{"Valor Carteira", T_ValorCarteira, SpeedButton1, SpeedButton2, SpeedButton3, Stretch},
                 DBGrid3},
            Page{TabSheet3, Row{b_imprimir, Stretch}, grdBaixa,
                 Panel{Panel3, Row{Group{pLegenda, Column{lbLiquidacao, lbEstorno}},
                                   Group{pMoedaNacional, Column{lbMoedaNacional,
                                                                Form{
                                                                    {"Original", DBText_Original},
                                                                    {"Atualizado", DBText_Atualizado},
                                                                    {LbNacional, DBText_Nacional},
                                                                    {LbEstrangeira1, DBText27},
                                                                    {LbEstrangeira2, DBText15},
                                                                    {Label42, DBText11},
                                                                }}},
                                   Group{pCotacao, Form{{"Câmbio", DBText_Cambio},
                                                        {"Hoje", DBText_CotacaoHoje},
                                                        {"Em Aberto", DBText35}}},
                                   Group{pMoedaEstrangeira, Column{lbMoedaEstrangeira,
                                                                   Form{
                                                                       {"Original", DBText_Total},
                                                                       {"Atualizado", DBText_AtualizadoDolar},
                                                                       {"Liquidado", DBText41},
                                                                       {"Liquidado", DBText43},
                                                                       {"Em Aberto", DBText42},
                                                                   }}},
                                   Stretch}}},
            Page{TabSheet5, Row{b_add_ocorrencia, b_del_ocorrencia, Stretch}, grdOcorrencias},
            Page{tabAnexos, Row{B_AdicionaAnexos, B_ModificaAnexos, B_ExcluiAnexos, Stretch}, grdAnexos},
            Page{TabSheet6,
                 Panel{p_Total, Row{"Valor Título", T_ValorAdiantamento, "Compensado", T_Compensado, "Ressarcido",
                                    T_Ressarcido, "Saldo", T_Saldo, Stretch}},
                 Group{gbNotaEntrada, Column{Row{B_AnexosNotaEntrada, SpeedButton6, Stretch}, grdNotaEntrada}},
                 Group{gbTipoBaixa, grdTipoBaixa}},
            Page{tbs_Conversao,
                 Row{"Conversão", T_Conversao, "Data", T_DataConversao, "Valor", T_ValorConversao, Stretch},
                 Group{"Títulos de origem", dbg_Origem}, Group{"Títulos de destino", dbg_Destino}},
            Page{tabTitulosAdiantamento, grdTitulosAdiantamento},
            Page{tbHistoricoCancelamentoBaixa, grdCancelamentoBaixa},
            Page{TabSheet7, grdCancelamentoPagFor},
            Page{tbsHistoricoAprovacao, grdHistoricoAprovacao},
        },
    });

    // The tab's own footer gives what is distributed and what is not; the account shows its code and name.
    DBGrid2.SetColumns({
        {"VALOR", "Valor", "##,###,##0.00"},
        {"DESCRICAO_OBJETO_CUSTO", "Objeto Custo", Col::Width{30}},
        {"DESCRICAO_EMPENHO", "Empenho", Col::Width{40}},
    });
    // The caption "Dígito" appears twice, once for the agency and once for the account. Only the
    // place right after its number tells which one is meant, so each pair must stay together if
    // the columns are moved.
    DBGrid3.SetColumns({
        {"CODIGO_BANCO_MODALIDADE", "Banco"},
        {"MODALIDADE_PAGAMENTO", "Modalidade"},
        {"DESCRICAO_MODALIDADE", "Descrição"},
        {"VALOR", "Valor", "##,###,##0.00"},
        {"CODIGO_BANCO_FORNECEDOR", "Banco Fornecedor"},
        {"CODIGO_AGENCIA_FORNECEDOR", "Agencia Fornecedor"},
        {"DIGITO_AGENCIA_FORNECEDOR", "Dígito"},
        {"CONTA_CORRENTE_FORNECEDOR", "CC Fornecedor"},
        {"DIGITO_CONTA_FORNECEDOR", "Dígito"},
    });
    // The amounts carry no format here because LigaHistorico sets it on the fields whenever
    // Q_Baixa opens. The print has its own list, Colunas, with 13 of these 18 fields; it leaves
    // out VALOR_COTACAO, SITUACAO, OBSERVACAO, DATA_CRIACAO and ORIGEM. A column added here does
    // not reach the print by itself.
    grdBaixa.SetColumns({
        {"CONCILIADO", "Conc."},
        {"DATA", "Data"},
        {"CODIGO_TIPO_BAIXA", "Tipo"},
        {"CIFRA", "Moeda"},
        {"VALOR_BRUTO", "Bruto"},
        {"ACRESCIMOS", "Acréscimos"},
        {"DESCONTOS", "Descontos"},
        {"VALOR_LIQUIDO", "Líquido"},
        {"VALOR_COTACAO", "Cotação"},
        {"CODIGO_BANCO", "Banco"},
        {"CODIGO_AGENCIA", "Agência"},
        {"NUMERO_CONTA", "Conta"},
        {"SITUACAO", "Situação"},
        {"DOCUMENTO", "Documento", Col::Width{20}},
        {"OBSERVACAO", "Observações", Col::Width{30}},
        {"USUARIO", "Usuário"},
        {"DATA_CRIACAO", "Data Criação"},
        {"ORIGEM", "Origem"},
    });
    // Each of the three amounts has its own sum over the rows of the grid, so the totals of the
    // notes, of what was paid and of the advances can be compared at the foot.
    grdNotaEntrada.SetColumns({
        {"NOTA_ENTRADA", "Nota"},
        {"ESPECIE", "Espécie"},
        {"SERIE", "Série"},
        {"DATA_ENTRADA", "Entrada"},
        {"DATA_EMISSAO", "Emissão"},
        {"DESC_CATEGORIA", "Categoria", Col::Width{30}},
        {"VALOR_TOTAL", "Valor Total", Col::Sum},
        {"VALOR_PAGO", "Valor Pago", Col::Sum},
        {"ADIANTAMENTO", "Adiantamento", Col::Sum},
        {"ORDEM_COMPRA", "Ordem de Compra", Col::Width{30}},
    });
    // This grid shares its page with the incoming notes above it. SEQUENCIAL_TITULO_PAGAR is the
    // title's key, shown as "Chave" here as in the header of the editor, while NUMERO_TITULO is
    // the title's number.
    grdTipoBaixa.SetColumns({
        {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
        {"NUMERO_TITULO", "Número"},
        {"RAZAO_SOCIAL", "Fornecedor", Col::Width{40}},
        {"DATA_BAIXA", "Data Baixa"},
        {"VALOR_PAGO", "Valor Pago", Col::Sum},
    });
    // VALOR is shown for each title but not summed; only VALOR_PAGO is. Two rows paid 300 and 200
    // give 500 at the foot, whatever their VALOR.
    grdTitulosAdiantamento.SetColumns({
        {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
        {"NUMERO_TITULO", "Número"},
        {"VALOR", "Valor"},
        {"DATA_BAIXA", "Data Baixa"},
        {"RAZAO_SOCIAL", "Fornecedor", Col::Width{40}},
        {"VALOR_PAGO", "Valor Pago", Col::Sum},
    });
    // The caption describes the single summed column above. Giving Col::Sum to VALOR as well would
    // put a second total under a caption that speaks only of payments.
    grdTitulosAdiantamento.SetFooterCaption("Total Pago");
    // Two dates stand side by side and their field names say little: DATA_CRIACAO is when the
    // payment was cancelled, and DATA is the date of the payment itself.
    grdCancelamentoBaixa.SetColumns({
        {"DATA_CRIACAO", "Cancelamento"},
        {"USUARIO", "Usuário"},
        {"DATA", "Baixa"},
        {"VALOR", "Valor"},
    });
    // The page of this grid is shown only when QTDE_APROVACAO_FINANCEIRA is above 1, so with a
    // single approval the columns exist but are not seen.
    grdHistoricoAprovacao.SetColumns({{"TIPO", "Tipo"}, {"USUARIO", "Usuário"}, {"DATA", "Data"}});
    // Sits on TabSheet7, which AbreHistoricosAprovacao shows only when
    // Q_HistoricoCancelamentoPagFor has rows. Of its three dates, DATA_PAGAMENTO and DATA_BAIXA
    // have captions of their own and the last is plain DATA, so the captions must stay distinct.
    grdCancelamentoPagFor.SetColumns({
        {"CHAVE", "Chave"},
        {"NUMERO_PAGAMENTO", "Número Pagamento"},
        {"DATA_PAGAMENTO", "Data Pagamento"},
        {"MODALIDADE", "Modalidade"},
        {"RETORNO", "Retorno"},
        {"DATA_BAIXA", "Data Baixa"},
        {"USUARIO", "Usuário"},
        {"DATA", "Data"},
    });
    // Two ids appear here: ID_HISTORICO_OCORRENCIA numbers the entry in the history, and
    // ID_OCORRENCIA_PAGAR is the kind of occurrence, described by the column after it. The same
    // kind can therefore stand in several rows with different entry ids.
    grdOcorrencias.SetColumns({
        {"ID_HISTORICO_OCORRENCIA", "Id"},
        {"DATA", "Data"},
        {"USUARIO", "Usuário"},
        {"ID_OCORRENCIA_PAGAR", "Ocorrência"},
        {"DESCRICAO_OCORRENCIA", "Descrição", Col::Width{30}},
        {"COMPLEMENTO", "Complemento"},
        {"OBSERVACAO_MOSTRAR", "Observação", Col::Width{40}},
    });
    // Options follow the caption and can be combined: the file name takes a width and is also
    // shown as a link, while the description has a width alone.
    grdAnexos.SetColumns({
        {"DESCRICAO", "Descrição", Col::Width{40}},
        {"NOME_ARQUIVO", "Arquivo", Col::Width{40}, Col::Link},
    });
}
