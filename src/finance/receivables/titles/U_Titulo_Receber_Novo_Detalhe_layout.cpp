/*
 * Lays out the title's detail window in one pass: size and buttons, then the body, then the
 * columns of each grid. The body stacks the identification fields, the origin and user data, and a
 * set of tabs holding the rest. Grids are placed in the tabs first and given their columns
 * afterwards, each column binding a dataset field name to a caption, with an optional format,
 * width or edit mark. No data is read here; the datasets are opened and the tabs and buttons
 * switched by other methods of the class.
 */
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include "platform/ui/Layout.h"

// Field names are plain strings, so the compiler does not check them: a field renamed in a query
// must be renamed in the matching column list too.
void TF_Titulo_Receber_Novo_Detalhe::Arrange()
{
    SetSize(130, 34);
    AddButtons({b_parcela, B_EnviarAprovacao});

    // Where a caption is a member, such as L_Empenho, L_Conta or L_Emissao, other methods can
    // reach it; a caption given as literal text is fixed here. In the same way the named panels
    // and pages can be addressed as a unit, as AbreListas does when it shows or hides
    // TabObservacoes. Moving a control means moving its entry in this tree, since position follows
    // nesting and order.
    SetBody(Column{
        Panel{pnlSituacaoAprovacao, Row{lblAprovacao, lblSituacaoAprovacao}},
        Form{
            {"Local", Local},
            {"Empresa", Empresa},
            {"Espécie", Row{Especie, "Número", E_Numero, Stretch}},
            {"Cliente", Row{Cliente, "CPF/CNPJ", L_CGC}},
            {"Emitente", Emitente},
            {"Cedente", Cedente},
            {"Agente", Agente},
            {L_Empenho, Empenho},
            {"Objeto Custo", ObjetoCusto},
            {"Espécie Cobrança", EspecieCobranca},
            {"Banco", Banco},
            {L_Conta, Row{E_Conta, b_conta, T_NomeConta}},
        },
        Panel{pnlCorrespondente, Row{"Banco Correspondente", T_BancoCorrespondente, "Conta Correspondente",
                                     T_ContaCorrespondente, T_NomeContaCorrespondente, Stretch}},
        Row{R_Origem, Panel{pnlDocumentoOrigem, Row{"Documento Origem", T_DocumentoOrigem}}, Stretch,
            Group{"Usuários",
                  Form{
                      {"Criação", Row{T_UsuarioCriacao, T_DataCriacao}},
                      {L_Aprovacao, Row{T_UsuarioAprovacao, T_DataAprovacao}},
                  }}},
        Tabs{
            PageControl1,
            Page{TabDocumento,
                 Form{
                     {L_Emissao, Row{E_DataEmissao, "Vencimento Original", E_VencimentoOriginal, "Vencimento",
                                     E_Vencimento, "Data Baixa Perda", E_DataBaixaPerda, Stretch}},
                     {"Valor", Row{E_Valor, "Multa", E_Multa, "Mora Diária", E_Mora, "Nº Título Banco",
                                   E_NumeroTituloBanco, Stretch}},
                     {"Desconto", Row{E_Desconto, "Data Desconto", E_DataDesconto, "Despesas", E_Despesas,
                                      "Nº Título Banco Correspondente", E_NossoNumeroCorrespondente, Stretch}},
                     {"Moeda", Row{Moeda, "Fechamento Câmbio", E_DataFechamentoCambio, E_ValorFechamentoCambio}},
                     {"Nota Saída", Row{T_NotaSaida, "Espécie", T_EspecieNota, "Série", T_SerieNota,
                                        Panel{pnlCotacaoDia, Row{"Cotação Dia", T_CotacaoDia, "Cotação Dia Emissão",
                                                                 T_CotacaoEmissao}},
                                        Stretch}},
                     {"Observação", M_Observacao},
                 },
                 Panel{pnlNotaEntrada, Row{"Nota Entrada", T_NotaEntrada, Stretch}}},
            Page{TabRecebimento, grdBaixa,
                 Panel{pnlResumo,
                       Row{L_MoedaNacional, "Original", T_Original, L_Liquidado, T_LiquidadoNacional, "Em Aberto",
                           T_EmAberto, "Atualizado", T_Atualizado, "Cotação", T_CotacaoHoje, Stretch},
                       Panel{pnlResumoEstrangeiro,
                             Row{L_MoedaTitulo, "Original", T_OriginalDolar, "Liquidado", T_LiquidadoDolar, "Em Aberto",
                                 T_EmAbertoDolar, "Atualizado", T_AtualizadoDolar, "Cotação", T_Cambio, Stretch}},
                       Row{L_ValorRecebido, L_LiquidadoE1, T_LiquidadoE1, L_LiquidadoE2, T_LiquidadoE2, Stretch}}},
            Page{TabNegociacao,
                 Form{
                     {"Borderô", Row{T_Bordero, "Data", T_DataBordero, "Quantidade Títulos", T_QuantidadeTitulos,
                                     "Carteira", T_Carteira, T_DescricaoCarteira, Stretch}},
                     {"", Row{rbBanco, rbFactoring, T_CodigoDestino, T_DescricaoDestino, Stretch}},
                     {"Factoring", Row{T_Factoring, T_NomeFactoring, "Banco", T_BancoBordero, T_NomeBancoBordero,
                                       T_AgenciaBordero, "Conta Corrente", T_ContaBordero, Stretch}},
                     {"Produto Financeiro",
                      Row{T_Produto, T_DescricaoProduto, "Taxa", T_Taxa, "Custo Registro", T_CustoRegistro, Stretch}},
                     {"Valor Bruto",
                      Row{T_ValorBruto, "Taxa Banco", T_TaxaBanco, "Juros", T_Juros, "Tarifa", T_Tarifa, Stretch}},
                     {"Recompra",
                      Row{T_Recompra, "Outras Taxas", T_OutrasTaxas, "Valor Líquido", T_ValorLiquidoBordero, Stretch}},
                 },
                 cbRetornadoCarteira},
            Page{TabConversao, Row{Column{"Origem", grdOrigem}, Column{"Destino", grdDestino}}},
            Page{TabComissao, Row{grdComissao, Panel{pnlComissaoTransferida, "Comissão transferida para o(s) Título(s)",
                                                     L_ComissaoTransferida, Stretch}}},
            Page{TabHistCancelamento, grdHistCancelamento},
            Page{TabLucrosPerdas,
                 Form{
                     {"Índice", IndiceLucroPerda},
                     {"Data", E_DataLucroPerda},
                     {"Valor", E_ValorLucroPerda},
                 }},
            Page{TabBoleto, Row{grdBoleto, Panel{pnlBotoesBoleto, b_VisualizaBoleto, b_AtualizaBoleto,
                                                 b_ComplementaBoleto, b_SubstituiBoleto, b_EnviaBoleto, Stretch}}},
            Page{TabSerasa, Row{Column{"Origem", grdOrigemSerasa},
                                Column{"Boleto Destino", grdBoletoSerasa, Row{b_VisualizaSerasa, Stretch}}}},
            Page{TabInstrucoes,
                 Row{grdInstrucao, Column{b_AdicionaInstrucao, b_ModificaInstrucao, b_ExcluiInstrucao, Stretch}}},
            Page{TabObservacoes,
                 Row{grdObservacao, Column{b_AdicionaObservacao, b_ModificaObservacao, b_ExcluiObservacao, Stretch}}},
            Page{TabComentarios,
                 Row{grdComentario, Column{b_AdicionaComentario, b_ModificaComentario, b_ExcluiComentario, Stretch}}}},
    });

    // The popup offers only adding and deleting. Modifying is left to its button, and a double
    // click on the grid opens the full observation.
    PopupInstrucao.Add({&AdicionaInstrucao1, &ExcluiInstrucao1});
    grdInstrucao.SetPopupMenu(&PopupInstrucao);
    // OBSERVACAO_MOSTRAR is the copy cut to 250 characters by Q_InstrucaoBeforePost, not the
    // stored observation. NUMERO_REMESSA and RETORNO let the user see why the delete button is
    // off, and DATA_CRIACAO shows the order in which updating instructions must be deleted. In the
    // formats "nn" stands for minutes, because "mm" is already the month.
    grdInstrucao.SetColumns({
        {"SEQUENCIAL_INSTRUCAO_RECEBER", "Chave"},
        {"DATA", "Data", "dd/mm/yyyy hh:nn"},
        {"USERNAME", "Usuário"},
        {"CODIGO_INSTRUCAO_COBRANCA", "Instrução"},
        {"DESCRICAO", "Descrição"},
        {"COMPLEMENTO", "Complemento"},
        {"OBSERVACAO_MOSTRAR", "Observação", Col::Width{30}},
        {"NUMERO_REMESSA", "Remessa"},
        {"RETORNO", "Retorno"},
        {"DATA_REMESSA", "Data Remessa"},
        {"DATA_RETORNO", "Data Retorno"},
        {"USUARIO_VISTO", "Usuário Visto"},
        {"DATA_VISTO", "Data Visto"},
        {"USUARIO_APROVACAO", "Usuário Aprovação"},
        {"DATA_APROVACAO", "Data Aprovação"},
        {"DATA_CRIACAO", "Data Criação"},
    });
    // The one grid here whose cells are typed into directly; the modify button merely puts the row
    // in edit and moves the focus to it. OBSERVACAO4 is text aligned like a number: "1234,5" stays
    // so in the row, and OnDrawCell reads it as 1234.5 and draws it with two decimals. A row
    // posted with the day or the value blank is dropped by AfterPost, so "5" in the day with no
    // value does not survive.
    grdObservacao.SetColumns({
        {"OBSERVACAO1", "Dia", Col::Editable},
        {"OBSERVACAO2", "Nota Nº", Col::Editable},
        {"OBSERVACAO3", "Série", Col::Editable},
        {"OBSERVACAO4", "Valor", Col::Editable, Col::Right},
    });
    // A list of receipts to look at: no column is marked editable, unlike the references above.
    // DATA and DATA_CREDITO are given a day-only format, while DATA_CRIACAO and DATA_PAGAMENTO are
    // left to the grid's default. The observation gets a set width of 30, as free text could
    // otherwise crowd out the amounts.
    grdBaixa.SetColumns({
        {"DATA", "Recebimento", "dd/mm/yyyy"},
        {"DATA_CREDITO", "Crédito Conta", "dd/mm/yyyy"},
        {"CODIGO_TIPO_BAIXA", "Tipo Baixa"},
        {"DESCRICAO_TIPO_BAIXA", "Descrição"},
        {"ESPECIE", "Espécie"},
        {"DOCUMENTO", "Documento"},
        {"CODIGO_BANCO", "Banco"},
        {"CODIGO_AGENCIA", "Agência"},
        {"NUMERO_CONTA", "Conta"},
        {"SITUACAO", "Situação"},
        {"CODIGO_TRANSACAO", "Código Transação"},
        {"MOEDA", "Moeda"},
        {"VALOR", "Valor"},
        {"ACRESCIMOS", "Acréscimos"},
        {"DESCONTOS", "Descontos"},
        {"VALOR_LIQUIDO", "Valor Líquido"},
        {"COTACAO", "Cotação"},
        {"USUARIO", "Usuário"},
        {"DATA_CRIACAO", "Data Criação"},
        {"COMPROVANTE_RETENCAO", "Comprov. Retenção"},
        {"DATA_PAGAMENTO", "Data Pagto"},
        {"FATURA", "Fatura"},
        {"OBSERVACAO", "Observação", Col::Width{30}},
        {"ORIGEM", "Origem"},
    });
    // The titles that a conversion or a credit-bureau communication started from.
    const std::vector<ColumnDef> titulos{
        {"CODIGO_EMPRESA", "Empresa"},
        {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
        {"CODIGO_INDICE", "Índice"},
        {"CODIGO_ESPECIE", "Espécie"},
        {"NUMERO_TITULO", "Número Título"},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"VALOR", "Valor"},
    };
    // The same list serves grdOrigem, grdDestino and grdOrigemSerasa, so a column added to it
    // appears in all three, and the dataset behind each must supply the field.
    grdOrigem.SetColumns(titulos);
    // The destination grid puts the local company ahead of the shared columns: 1 + 7 gives 8. The
    // list is copied into a new vector, which leaves the shared one at 7 for the credit-bureau
    // grid further down.
    std::vector<ColumnDef> destinos{{"CODIGO_EMPRESA_LOCAL", "Local"}};
    destinos.insert(destinos.end(), titulos.begin(), titulos.end());
    grdDestino.SetColumns(destinos);
    // Captions here belong to this grid alone: VALOR reads as the commission, though elsewhere it
    // is captioned as a plain value. The fields ending in _PAGAR carry the payable title's own
    // dates, kept apart by that suffix from the dates of the commission entry. Codes are followed
    // by their descriptions, so the two should be moved together.
    grdComissao.SetColumns({
        {"SEQUENCIAL_CONTA_AGENTE", "Conta Corrente Agente"},
        {"CODIGO_EMPRESA", "Empresa"},
        {"DATA_CRIACAO", "Criação"},
        {"DATA_LIBERACAO", "Liberação"},
        {"STATUS", "Status"},
        {"CODIGO_REPRESENTANTE", "Agente"},
        {"RAZAO_SOCIAL", "Razão Social"},
        {"SEQUENCIAL_ESPECIE_COMISSAO", "Cód. Especie Comissão"},
        {"DESCRICAO_ESPECIE_COMISSAO", "Descrição Espec. Comissão"},
        {"DOCUMENTO", "Documento"},
        {"VALOR_BASE", "Valor Base"},
        {"ALIQUOTA_COMISSAO", "Aliquota"},
        {"VALOR", "Comissão"},
        {"ID_TIPO_COMISSAO", "Tipo Comissão"},
        {"DESCRICAO_TIPO_COMISSAO", "Descrição Tipo Comissão"},
        {"OPERACAO", "Operação"},
        {"SEQUENCIAL_PEDIDO", "Pedido"},
        {"CODIGO_INSTRUCAO_COBRANCA", "Cód. Instrução"},
        {"DESCRICAO_INSTRUCAO", "Descrição Instrução"},
        {"SEQUENCIAL_TITULO_PAGAR", "Titulo Pagar"},
        {"DATA_EMISSAO_PAGAR", "Emissão Titulo Pagar"},
        {"DATA_VENCIMENTO_PAGAR", "Vencimento Titulo Pagar"},
    });
    // The cancellation is shown with its time and the receipt it refers to by day only, so two
    // cancellations on one day can still be told apart.
    grdHistCancelamento.SetColumns({
        {"DATA_CANCELAMENTO", "Cancelamento", "dd/mm/yyyy hh:nn"},
        {"USUARIO", "Usuário"},
        {"DATA_BAIXA", "Baixa", "dd/mm/yyyy"},
        {"VALOR", "Valor"},
    });
    // The justification is free text and gets a set width of 40; the other columns keep the
    // default.
    grdBoleto.SetColumns({
        {"DESCRICAO_ORIGEM", "Origem"},
        {"DATA_CRIACAO", "Criação", "dd/mm/yyyy hh:nn"},
        {"USUARIO_CRIACAO", "Usuário"},
        {"VALOR_BOLETO", "Valor Boleto"},
        {"JUSTIFICATIVA", "Justificativa", Col::Width{40}},
    });
    // Reuses the seven shared columns unchanged, without the local company that the conversion's
    // destination grid adds.
    grdOrigemSerasa.SetColumns(titulos);
    // Has its own list because the fields differ from the shared one: the amount comes from
    // VALOR_BOLETO instead of VALOR, the bank's number and the issue date are added, and the
    // title's key, index and type are absent.
    grdBoletoSerasa.SetColumns({
        {"CODIGO_EMPRESA", "Empresa"},
        {"NUMERO_TITULO", "Número Título"},
        {"NUMERO_TITULO_BANCO", "Número Título Banco"},
        {"DATA_EMISSAO", "Emissão"},
        {"DATA_VENCIMENTO", "Vencimento"},
        {"VALOR_BOLETO", "Valor"},
    });
    // COMENTARIO_GRID holds the first 200 characters, filled by the BeforePost of Q_Comentario; of
    // a 500-character comment the remaining 300 are seen only in COMENTARIO itself. USUARIO tells
    // who may modify the row, since ModificaComentario turns away anyone but the user named there.
    // The time is shown because DATA_OCORRENCIA is filled from Now() on insertion.
    grdComentario.SetColumns({
        {"DATA_OCORRENCIA", "Data", "dd/mm/yyyy hh:nn"},
        {"COMENTARIO_GRID", "Comentário", Col::Width{60}},
        {"DATA_PROX_OCORRENCIA", "Próx. Acompanhamento"},
        {"USUARIO", "Usuário"},
    });
}
