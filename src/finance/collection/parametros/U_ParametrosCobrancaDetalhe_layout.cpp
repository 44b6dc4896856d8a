/*
 * Builds the screen on which the collection parameters of one bank account are edited: a header
 * with the account and its homologation, tabs for agreement, boleto, remittance and return, and a
 * footnote on the required fields. The body is a single nested value whose containers hold the
 * form's own controls, so the place of a control on screen is its place in the nesting. Once the
 * body is set, the two grids of the return tab receive their columns. The column names are shared
 * with the code that wires those grids, which attaches buttons, checks and assignments by the same
 * names.
 */
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"

#include "platform/ui/Layout.h"

// Captions and positions are settled here, while the handlers are attached to the controls
// themselves, so a control can move to another container without being wired again. What does
// change with a move is the parent: a field taken out of a panel or group such as
// PNL_ArquivoRetorno or GBX_CobrancaCaucionada no longer follows that container when it is shown,
// hidden or disabled.
void TF_ParametrosCobrancaDetalhe::Arrange()
{
    SetSize(120, 36);
    // In a Form, each inner brace is one line of captions and controls in turn: {"Banco",
    // LBL_Banco, "Agência", LBL_Agencia} puts two pairs side by side. A Row makes several controls
    // count as one field, which is why the "Dígito" in the account line is plain text inside that
    // field and not the caption of a second pair. Codes that are looked up follow one pattern,
    // code field, search button, description, as in DBEEspecie, B_Especie, T_Especie. A caption
    // may also be a control, as lbVencimento is. The asterisks are only text: nothing in the
    // layout enforces them.
    SetBody(Column{
        Row{
            Form{
                {"Empresa", LBL_Empresa},
                {"Conta Corrente *", Row{EDT_ContaCorrente, B_ContaCorrente, "Dígito", LBL_Digito, LBL_NomeConta}},
                {"Banco", LBL_Banco, "Agência", LBL_Agencia},
                {"Tipo *", Row{DBCMB_TipoConta, Stretch}},
            },
            Group{GBX_Situacao, T_Situacao, Form{{"Data", T_DataHomolog}, {"Usuário", T_UsuarioHomolog}}},
        },
        Tabs{
            PGC_Main,
            Page{TBS_Convenio,
                 Scroll{
                     DBRDG_TipoCobranca,
                     Form{
                         {"Descrição *", DBEDescricao},
                         {"Convênio", Row{DBECodigo, T_Carteira}},
                         {"Esp. Cobrança", T_Convenio},
                         {"Identificação Empresa *", DBEIdentificacao, "Código Empresa no Banco *",
                          DBECodigoEmpresaBanco},
                         {"Multa *", Row{DBEMulta, "%"}, "Mora Diária *", Row{DBEMora, "%"}},
                         {"Carteira Boleto *", DBECarteiraBoleto, "Carteira Remessa *", DBECarteiraRemessa},
                         {"Prefixo Boleto", DBEPrefixoBoletoCarteira, "Variação", DBEVariacao},
                         {"Espécie Boleto *", DBEEspecieBoleto, "1º Instrução", DBEInstrucao1},
                         {"2º Instrução", DBEInstrucao2, "Dias para Devolução", CXDBSPE_DiasDevolucao},
                         {"Dias para Protesto *", Row{CXDBSPE_DiasProtesto, cxDBLookupComboBoxCodigoProtesto}},
                         {"Espécie *", Row{DBEEspecie, B_Especie, T_Especie}},
                         {"Conta Contábil *", Row{DBEContaContabil, B_ContaContabil, T_ContaContabil}},
                         {"Instrução Registro *", Row{DBEInstrucaoRegistro, B_InstrucaoRegistro, T_InstrucaoRegistro}},
                         {lbVencimento, cxDiasVencimento},
                     },
                     Row{DBRDG_ImprimeBoleto, DBRDG_ImpressaoVencimento, Stretch}, DBCHK_NaoEmiteBoleto}},
            Page{TBS_Boleto,
                 Scroll{Row{DBRDG_NumeroDocumento, Stretch},
                        Form{
                            {"Posto Agência", DBEPostoAgencia, "Aceite *", DBCMB_Aceite},
                            {"Uso do Banco", DBEUsoBanco, "Prefixo Nº", DBEPrefixoN},
                            {"CIP", DBECIP, "Operação", DBECodigoOperacao},
                            {"Local de Pagamento *", DBELocalPagamento},
                        },
                        DBCHK_LinhaDigitavel,
                        Group{GBX_NossoNumero,
                              Form{
                                  {"Início Faixa *", DBEInicioFaixa, "Fim Faixa *", DBEFimFaixa},
                                  {"Prefixo / Código Convênio", DBEPrefixoConvenio, "Quantidade para Aviso",
                                   DBEQuantidadeAviso},
                                  {"Número Boleto", lblNumeroBoleto},
                              },
                              Row{DBCHK_FlagMensagem, DBCHK_RegraPadrao, Stretch}},
                        Tabs{PGC_Boleto,
                             Page{TBS_Beneficiario,
                                  Form{
                                      {"Beneficiário *", DBECedente, "Dígito *", DBEDigitoCedente},
                                      {"Nome *", DBENomeBeneficiario},
                                      {"Convênio Pagamento", DBEConvenioPagamento},
                                  },
                                  DBCHK_ImprimeEndereco,
                                  Group{GBX_Beneficiario,
                                        Form{
                                            {"Endereço", DBEEndereco, "Número", DBENumero},
                                            {"Bairro", DBEBairro, "Cidade", DBECidade},
                                            {"UF", Row{DBEUF, B_UF, T_UF}, "CEP", Row{DBECEP, B_CEP}},
                                        }}},
                             Page{TBS_SacadorAvalista, DBCHK_ImprimeSacador,
                                  Group{GBX_SacadorAvalista, Row{DBRDG_Responsabilidade, DBRDG_TipoPessoa, Stretch},
                                        Form{{"Nome", DBESacador}, {"CPF/CNPJ", DBECpfCnpj}}}},
                             Page{TBS_Observacoes, Row{b_VariaveisOBS, Stretch}, DBMObsBoleto, DBCHK_GerarObsPadrao}}}},
            Page{TBS_Remessa,
                 Scroll{Form{{"Tipo Remessa", Row{CMB_TipoRemessa, Stretch}}},
                        Row{DBRDG_TipoCnpjRemessa, CXRDG_CNAB, Stretch}, DBCHK_NumeracaoAnual,
                        Form{
                            {"Gera Remessa *", DBEGeraRemessa},
                            {"Prefixo *", Row{DBEPrefixoRemessa, btnVariaveisPrefixo, DBCHK_IgnorarPrefixo}},
                            {"Extensão *", Row{DBEExtensaoRemessa, btnVariaveisExtensao, DBCHK_IgnorarExtensao}},
                            {"Densidade Gravação Remessa", DBEDensidade},
                            {"Versão Layout Arquivo", DBEVersaoArquivo, "Versão Layout Lote", DBEVersaoLote},
                            {"Diretório Remessa", Row{DBEDiretorioRemessa, btnDiretorio}},
                        },
                        DBCHK_RemessaXml,
                        Group{GBX_Remessa, Form{{"Auto Texto", Row{DBEAutoTexto, B_AutoTextoRemessa, T_AutoTexto}},
                                                {"E-Mail", DBEEmail}}}}},
            Page{TBS_Retorno,
                 Scroll{Form{{"Conta Crédito", Row{DBEContaCreditoRetorno, B_ContaCreditoRetorno, T_ContaCredito}}},
                        Row{DBRDG_DataBaixa, DBRDG_ValorLiquidar, Stretch},
                        Panel{PNL_ArquivoRetorno, Form{{"Processa Retorno *", DBEProcessaRetorno}},
                              Row{CXRDG_CNABRetorno, Stretch}, DBCHK_ValidaPrefixo,
                              Group{grpValidaExtensaoRetorno,
                                    Form{{"Prefixo", DBEPrefixoRetorno, "Extensão", DBEExtensaoRetorno}}}},
                        Group{GBX_Liquidacao, Row{B_AddParamsLiqCarteira, B_RemoveParamsLiqCarteira, Stretch},
                              CXG_ParametrosLiquidacao},
                        DBCHK_CobrancaCaucionada,
                        Group{GBX_CobrancaCaucionada,
                              Panel{PNL_CobrancaCaucionada, Row{DBRDG_TipoCaucionada, Stretch},
                                    Form{{"Dias", DBE_DiasCobrancaCaucionada}}},
                              Panel{PNL_BotoesCobCaucionada,
                                    Row{B_AddParamsCobCaucionada, B_RemoveParamsCobCaucionada, Stretch}},
                              CXG_CobrancaCaucionada}}}},
        "* Campos essenciais. A obrigatoriedade depende de cada Banco",
    });
    // Columns marked Editable take typing, and those marked Button also open a search. The
    // "Descrição" columns are neither, because their text is filled in from the code beside them.
    // CRITERIO_CARTEIRA stores a letter and shows words: "T" appears as "Carteira Título" and "B"
    // as "Carteira Banco". Those letters are compared as they stand when the row is posted, so a
    // new choice here needs its rule there as well. CODIGO_CARTEIRA_BANCO has no search and must
    // be typed, and "B" makes it required.
    CXG_ParametrosLiquidacao.SetColumns({
        {"CRITERIO_CARTEIRA", "Critério", Col::Editable,
         Col::Choices{{{"T", "Carteira Título"}, {"B", "Carteira Banco"}}}},
        {"CODIGO_CARTEIRA_BANCO", "Carteira Banco", Col::Editable},
        {"CODIGO_CARTEIRA", "Carteira", Col::Editable, Col::Button},
        {"CODIGO_TIPO_BAIXA", "Tipo Baixa", Col::Editable, Col::Button},
        {"DESC_TIPO_BAIXA", "Descrição"},
        {"NUMERO_CONTA", "Conta Corrente", Col::Editable, Col::Button},
        {"DESC_CONTA", "Descrição"},
        {"CODIGO_HISTORICO_BANCARIO", "Histórico", Col::Editable, Col::Button},
        {"DESC_HISTORICO", "Descrição"},
    });
    // A row pairs a wallet with its number of credit days. The wallet can be typed or searched,
    // and a typed one is checked against the wallet table. The account the row belongs to is not
    // shown as a column: it is filled in when the row is inserted.
    CXG_CobrancaCaucionada.SetColumns({
        {"NUMERO_CARTEIRA", "Carteira", Col::Editable, Col::Button},
        {"DIAS_CREDITO", "Dias", Col::Editable},
    });
}
