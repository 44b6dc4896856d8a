// The collection parameters of one bank account for one charge species: the agreement, the boleto, the remittance
// and the return. It edits the list's current row in place, and the list's update object saves it.
#pragma once

#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.sql.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe_boletos.sql.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe_retornoweb.sql.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe_sync.sql.h"
#include "finance/receivables/boletos/GeracaoBoleto.h"
#include "frame/Frame.h"

class TF_ParametrosCobranca;
class TF_Titulo_Receber_Novo;

class TF_ParametrosCobrancaDetalhe : public TF_DetailGrid5 {
    using sql = U_ParametrosCobrancaDetalhe_sql;
    using retorno_sql = U_ParametrosCobrancaDetalhe_retornoweb_sql;
    using sync_sql = U_ParametrosCobrancaDetalhe_sync_sql;
    using boletos_sql = U_ParametrosCobrancaDetalhe_boletos_sql;

public:
    TF_ParametrosCobrancaDetalhe();

    void FormShow() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    void B_NovoClick() override;
    void B_GravaClick() override;
    void B_SairClick() override;
    /// Every save, the button's as "Yes" on closing, refuses negative days and a header without its account first.
    void Grava() override;
    /// Each page control to its first page.
    void PrimeirasPaginas();

    /// Creates the wallet, the charge species, the wallet of the bank and the account's species of a new row.
    void AtualizaTabelas();
    /// Creates those of an edited row that are missing; existing ones stay as they are.
    void Pr_InsereCarteira(const Variant& P_IdEspecieCobranca, const Variant& P_CodigoCarteira);
    /// Refuses, at the first difference, when the row's stored values no longer match the account, the bank, the
    /// wallet or the charge species. No save runs it: the bank's values are only the defaults of its agreements, and
    /// an agreement that sends remittances or reads returns unlike its bank would be refused every later change.
    void Pr_ValidaParametroCobrancaOrigem();
    /// Shows the account's current boleto number while the tab "Boleto" is shown.
    void Pr_AtualizaNumeroBoleto();

    double SequencialCC = 0;
    double CodigoBanco = 0;
    double FSequencialContaCredito = 0;
    bool ContaValida = false;
    bool ValidaCamposEssenciais = false;
    /// When true, the list passes over the checks of the our-number range.
    bool SituacaoHomolocacao = false;
    bool Usuario_admin = false;

    TQuery Q_Conta{this, sql::Q_Conta};
    TQuery Q_InformacoesConta{this, sql::Q_InformacoesConta};
    TQuery Q_CodigoProtesto{this, sql::Q_CodigoProtesto};
    TQuery Q_ParametrosEmpresa{this, sql::Q_ParametrosEmpresa};
    TQuery Q_Liquidacao_Carteira{this, sql::Q_Liquidacao_Carteira};
    TQuery Q_ContaCarteiraCaucionada{this, sql::Q_ContaCarteiraCaucionada};
    TQuery Q_Criterio{this, sql::Q_Criterio};

    // Header
    TPanel PNL_Cabecalho{this};
    TLabel LBL_Empresa{this, "", {.bold = true}};
    TEdit EDT_ContaCorrente{this, {.chars = 12}};
    TSpeedButton B_ContaCorrente{this, Icon::Search, {.hint = "Pesquisa contas correntes"}};
    TLabel LBL_Digito{this};
    TLabel LBL_NomeConta{this};
    TLabel LBL_Banco{this};
    TLabel LBL_Agencia{this};
    TDBComboBox DBCMB_TipoConta{this, "TIPO_COBRANCA_CONTA", {{"Brantova", "S"}, {"BoletoWeb", "P"}}};
    TGroupBox GBX_Situacao{this, "Situação"};
    TDBText T_Situacao{this, "SITUACAO_DESC", {.bold = true}};
    TDBText T_DataHomolog{this, "DATA_HOMOLOG"};
    TDBText T_UsuarioHomolog{this, "USUARIO_HOMOLOG"};

    TPageControl PGC_Main{this};
    TTabSheet TBS_Convenio{this, "Convênio"};
    TTabSheet TBS_Boleto{this, "Boleto"};
    TTabSheet TBS_Remessa{this, "Remessa"};
    TTabSheet TBS_Retorno{this, "Retorno"};

    // Convênio
    TDBRadioGroup DBRDG_TipoCobranca{
        this,
        "TIPO_COBRANCA_CARTEIRA",
        "Tipo Cobrança",
        {{"Simples", "0"}, {"Descontada", "2"}, {"Vinculada", "4"}, {"Caucionada", "1"}, {"Vendor", "3"}},
        {.columns = 5}};
    TDBEdit DBEIdentificacao{this, "IDENTIFICACAO_EMPRESA_COBRANCA"};
    TDBNumEdit DBEMulta{this, "MULTA", {.decimals = 2}};
    TDBNumEdit DBEMora{this, "PERCENTUAL_MORA_DIARIA", {.decimals = 2}};
    TDBRadioGroup DBRDG_ImprimeBoleto{
        this, "IMPRIME_BOLETO", "Imprime Boleto", {{"No Banco", "0"}, {"Na Empresa", "1"}}, {.columns = 2}};
    TDBEdit DBECodigoEmpresaBanco{this, "CODIGO_EMPRESA_BANCO"};
    TDBEdit DBEVariacao{this, "VARIACAO", {.upperCase = true}};
    TDBEdit DBEEspecieBoleto{this, "ESPECIE_BOLETO"};
    TDBEdit DBEDescricao{this, "DESCRICAO", {.chars = 50, .maxLength = 100, .upperCase = true}};
    TDBSpinEdit CXDBSPE_DiasDevolucao{this, "DIAS_DEVOLUCAO"};
    TDBSpinEdit CXDBSPE_DiasProtesto{this, "DIAS_PROTESTO"};
    TDBLookupCombo cxDBLookupComboBoxCodigoProtesto{
        this, "CODIGO_PROTESTO", {Q_CodigoProtesto, "CODIGO", "DESCRICAO"}, {.chars = 34}};
    TDBEdit DBECarteiraRemessa{this, "CARTEIRA_REMESSA"};
    TDBEdit DBEInstrucao1{this, "INSTRUCAO_1"};
    TDBEdit DBEInstrucao2{this, "INSTRUCAO_2"};
    TDBEdit DBEContaContabil{this, "CODIGO_EMPENHO", {.chars = 10}};
    TSpeedButton B_ContaContabil{this, Icon::Search};
    TDBText T_ContaContabil{this, "DESCRICAO_EMPENHO"};
    TDBEdit DBEInstrucaoRegistro{this, "CODIGO_INSTRUCAO_COBRANCA", {.chars = 10}};
    TSpeedButton B_InstrucaoRegistro{this, Icon::Search};
    TDBText T_InstrucaoRegistro{this, "DESCRICAO_INSTRUCAO_TITULO"};
    TDBEdit DBECodigo{this, "CODIGO_CARTEIRA", {.chars = 10}};
    TDBText T_Carteira{this, "DESCRICAO_CARTEIRA"};
    TDBText T_Convenio{this, "CONVENIO"};
    TDBEdit DBEPrefixoBoletoCarteira{this, "PREFIXO_BOLETO_CARTEIRA"};
    TDBEdit DBECarteiraBoleto{this, "CARTEIRA_IMPRESSAO"};
    TDBEdit DBEEspecie{this, "ESPECIE_COBRANCA", {.chars = 10, .upperCase = true}};
    TSpeedButton B_Especie{this, Icon::Search};
    TDBText T_Especie{this, "DESCRICAO_ESPECIE_COBRANCA"};
    TDBRadioGroup DBRDG_ImpressaoVencimento{this,
                                            "IMPRESSAO_VENCIMENTO_FAT",
                                            "Impressão Vencimento",
                                            {{"Data Vencimento", "C"}, {"Data Vencimento Original", "O"}},
                                            {.columns = 2}};
    TDBCheckBox DBCHK_NaoEmiteBoleto{this, "NAO_EMITE_BOLETO_FATURAMENTO", "Não Imprimir/Enviar Boleto no Faturamento"};
    TLabel lbVencimento{this, "Dias Para Recebimento Após Vencimento "};
    TDBSpinEdit cxDiasVencimento{this, "DIAS_RECEB_APOS_VENCIMENTO"};

    // Boleto
    TDBRadioGroup DBRDG_NumeroDocumento{this,
                                        "NUMERO_DOCUMENTO_BOLETO",
                                        "Número do Documento",
                                        {{"Título", "T"}, {"Nota", "N"}, {"Pedido", "P"}},
                                        {.columns = 3}};
    TDBEdit DBEPostoAgencia{this, "POSTO_AGENCIA"};
    TDBComboBox DBCMB_Aceite{this, "ACEITE_COBRANCA", {{"S", "S"}, {"N", "N"}}};
    TDBEdit DBEUsoBanco{this, "USO_BANCO_COBRANCA"};
    TDBEdit DBEPrefixoN{this, "PREFIXO_BOLETO_CONTA"};
    TDBEdit DBECIP{this, "CIP"};
    TDBEdit DBELocalPagamento{this, "LOCAL_PAGAMENTO", {.chars = 50}};
    TDBCheckBox DBCHK_LinhaDigitavel{this, "LINHA_DIGITAVEL_RECIB_PAGADOR",
                                     "Imprime Linha Digitável no Recibo do Pagador"};
    TDBEdit DBECodigoOperacao{this, "CODIGO_OPERACAO"};
    TGroupBox GBX_NossoNumero{this, "Nosso Número"};
    TDBEdit DBEInicioFaixa{this, "NOSSO_NUMERO_INI", {.chars = 15}};
    TDBEdit DBEFimFaixa{this, "NOSSO_NUMERO_FIM", {.chars = 15}};
    TDBEdit DBEPrefixoConvenio{this, "PREFIXO_BOLETO_CONTA"};
    TDBEdit DBEQuantidadeAviso{this, "QUANTIDADE_RESTA_MSG", {.chars = 8}};
    TDBCheckBox DBCHK_FlagMensagem{this, "FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"};
    TDBCheckBox DBCHK_RegraPadrao{this, "NOSSO_NUMERO_REGRA_PADRAO", "Seguir Regra Padrão para Nosso Número"};
    TLabel lblNumeroBoleto{this, "0", {.bold = true}};
    TPageControl PGC_Boleto{this};
    TTabSheet TBS_Beneficiario{this, "Beneficiário"};
    TTabSheet TBS_SacadorAvalista{this, "Sacador/Avalista"};
    TTabSheet TBS_Observacoes{this, "Observações  "};
    TDBEdit DBECedente{this, "CODIGO_CEDENTE", {.upperCase = true}};
    TDBEdit DBEDigitoCedente{this, "DIGITO_CEDENTE", {.upperCase = true}};
    TDBEdit DBENomeBeneficiario{this, "NOME_BENEFICIARIO", {.chars = 50, .upperCase = true}};
    TDBEdit DBEConvenioPagamento{this, "CODIGO_CONVENIO_PAGAMENTO", {.upperCase = true}};
    TDBCheckBox DBCHK_ImprimeEndereco{this, "IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço Beneficiário"};
    TGroupBox GBX_Beneficiario{this, ""};
    TDBEdit DBEEndereco{this, "ENDERECO", {.chars = 50, .upperCase = true}};
    TDBEdit DBENumero{this, "NUMERO", {.upperCase = true}};
    TDBEdit DBEBairro{this, "BAIRRO", {.chars = 30, .upperCase = true}};
    TDBEdit DBECidade{this, "CIDADE", {.chars = 30, .upperCase = true}};
    TDBEdit DBEUF{this, "UF", {.chars = 3, .upperCase = true}};
    TSpeedButton B_UF{this, Icon::Search};
    TDBText T_UF{this, "DESCRICAO_UF"};
    TDBEdit DBECEP{this, "CEP", {.chars = 9}};
    TSpeedButton B_CEP{this, Icon::Search};
    TDBCheckBox DBCHK_ImprimeSacador{this, "IMPRIME_SACADOR_AVALISTA", "Imprime Sacador / Avalista"};
    TGroupBox GBX_SacadorAvalista{this, ""};
    TDBRadioGroup DBRDG_Responsabilidade{this,
                                         "BOLETO_RESPONSABILIDADE",
                                         "Responsabilidade Instruções",
                                         {{"Beneficiário", "B"}, {"Sacador / Avalista", "S"}},
                                         {.columns = 2}};
    TDBRadioGroup DBRDG_TipoPessoa{
        this, "TIPO_PESSOA_AVALISTA", "Tipo Pessoa", {{"Física", "F"}, {"Jurídica", "J"}}, {.columns = 2}};
    TDBEdit DBESacador{this, "SACADOR_AVALISTA", {.chars = 50}};
    TDBEdit DBECpfCnpj{this, "CPF_CNPJ_AVALISTA", {.chars = 20}};
    TDBMemo DBMObsBoleto{this, "OBSERVACAO_BOLETO", {.lines = 5, .maxLength = 302}};
    TToolButton b_VariaveisOBS{this, "Campos de Substituição", Icon::Add, {.hint = "Campos de Substituição"}};
    TDBCheckBox DBCHK_GerarObsPadrao{this, "GERAR_OBS_PADRAO_VARIAVEIS",
                                     "Gerar observação padrão para as variáveis: <valor_abatimento>, <dias protesto> e "
                                     "campos Desconto, Mora Diária e Data Protesto"};

    // Remessa
    TComboBox CMB_TipoRemessa{this, {}, {.chars = 24}};
    TDBRadioGroup DBRDG_TipoCnpjRemessa{this,
                                        "TIPO_CNPJ_REMESSA",
                                        "CNPJ Inscrição Empresa",
                                        {{"Empresa", "E"}, {"Agência", "A"}, {"Sacador/Avalista", "S"}},
                                        {.columns = 3}};
    TDBCheckBox DBCHK_NumeracaoAnual{this, "NUMERACAO_REMESSA_ANUAL", "Reinicia Numeração Remessa Anualmente"};
    TDBRadioGroup CXRDG_CNAB{this,
                             "LAYOUT_REMESSA",
                             "Padrão CNAB",
                             {{"240 Febraban", "0"}, {"240 Autbank", "3"}, {"400", "1"}, {"444", "2"}},
                             {.columns = 4}};
    TDBEdit DBEGeraRemessa{this, "REMESSA_COBRANCA_ELETRONICA", {.chars = 30}};
    TDBEdit DBEPrefixoRemessa{this, "PREFIXO_REMESSA", {.chars = 30}};
    TToolButton btnVariaveisPrefixo{this, "", Icon::Add, {.hint = "Variáveis"}};
    TDBCheckBox DBCHK_IgnorarPrefixo{this, "IGNORAR_PREFIXO_REMESSA", "Ignorar Padrões do Sistema"};
    TDBEdit DBEExtensaoRemessa{this, "EXTENSAO_REMESSA", {.chars = 30}};
    TToolButton btnVariaveisExtensao{this, "", Icon::Add, {.hint = "Variáveis"}};
    TDBCheckBox DBCHK_IgnorarExtensao{this, "IGNORAR_EXTENSAO_REMESSA", "Ignorar Padrões do Sistema"};
    TDBEdit DBEDensidade{this, "DENSIDADE_GRAVACAO"};
    TDBEdit DBEVersaoArquivo{this, "VERSAO_LEIAUTE_ARQUIVO"};
    TDBEdit DBEVersaoLote{this, "VERSAO_LEIAUTE_LOTE"};
    TDBEdit DBEDiretorioRemessa{this, "DIRETORIO_REMESSA_CONTA", {.chars = 50}};
    TToolButton btnDiretorio{this, "", Icon::Folder, {.hint = "Selecione o diretório"}};
    TDBCheckBox DBCHK_RemessaXml{this, "GERAR_REMESSA_XML_NFE", "Gerar Remessa dos XMLs das NFEs"};
    TGroupBox GBX_Remessa{this, ""};
    TDBEdit DBEAutoTexto{this, "ID_AUTO_TEXTO", {.chars = 8}};
    TSpeedButton B_AutoTextoRemessa{this, Icon::Search};
    TDBText T_AutoTexto{this, "DESCRICAO_AUTO_TEXTO"};
    TDBEdit DBEEmail{this, "EMAIL_NOTIFICACAO", {.chars = 50}};

    // Retorno
    TDBEdit DBEContaCreditoRetorno{this, "NUMERO_CONTA_CREDITO", {.chars = 12}};
    TSpeedButton B_ContaCreditoRetorno{this, Icon::Search};
    TDBText T_ContaCredito{this, "NOME_CONTA_CREDITO"};
    TDBRadioGroup DBRDG_DataBaixa{this,
                                  "RETORNO_DATA_BAIXA_TITULO",
                                  "Baixar o Título Com",
                                  {{"Data Crédito na Conta", "C"}, {"Data Movimentação Bancária", "D"}},
                                  {.columns = 2}};
    TDBRadioGroup DBRDG_ValorLiquidar{this,
                                      "VALOR_LIQUIDAR_RETORNO",
                                      "Valor a Liquidar",
                                      {{"Valor Arquivo", "P"}, {"Valor Aberto Título", "A"}},
                                      {.columns = 2}};
    TPanel PNL_ArquivoRetorno{this};
    TDBEdit DBEProcessaRetorno{this, "RETORNO_COBRANCA_ELETRONICA", {.chars = 30}};
    TDBRadioGroup CXRDG_CNABRetorno{this,
                                    "LAYOUT_RETORNO",
                                    "Padrão CNAB",
                                    {{"240 Febraban", "0"}, {"240 Autbank", "3"}, {"400", "1"}, {"444", "2"}},
                                    {.columns = 4}};
    TDBCheckBox DBCHK_ValidaPrefixo{this, "VALIDA_PREFIXO_EXT_RETORNO", "Validar Prefixo e Extensão do Arquivo"};
    TGroupBox grpValidaExtensaoRetorno{this, ""};
    TDBEdit DBEPrefixoRetorno{this, "PREFIXO_RETORNO", {.chars = 30}};
    TDBEdit DBEExtensaoRetorno{this, "EXTENSAO_RETORNO", {.chars = 30}};
    TGroupBox GBX_Liquidacao{this, "Parâmetros Liquidação por Carteira"};
    TToolButton B_AddParamsLiqCarteira{this, "", Icon::Add, {.hint = "Incluir"}};
    TToolButton B_RemoveParamsLiqCarteira{this, "", Icon::Remove, {.hint = "Excluir"}};
    TDBGrid CXG_ParametrosLiquidacao{this, Q_Liquidacao_Carteira, {.lines = 5}};
    TDBCheckBox DBCHK_CobrancaCaucionada{this, "COBRANCA_CAUCIONADA", "Cobrança Caucionada"};
    TGroupBox GBX_CobrancaCaucionada{this, ""};
    TDBRadioGroup DBRDG_TipoCaucionada{
        this, "TIPO_COBRANCA_CAUCIONADA", "Tipo Cobrança", {{"Por Conta", "C"}, {"Por Carteira", "A"}}, {.columns = 2}};
    TDBEdit DBE_DiasCobrancaCaucionada{this, "DIAS_CREDITO_CAUCIONADA", {.chars = 6}};
    TPanel PNL_CobrancaCaucionada{this};
    TPanel PNL_BotoesCobCaucionada{this};
    TToolButton B_AddParamsCobCaucionada{this, "", Icon::Add, {.hint = "Incluir"}};
    TToolButton B_RemoveParamsCobCaucionada{this, "", Icon::Remove, {.hint = "Excluir"}};
    TDBGrid CXG_CobrancaCaucionada{this, Q_ContaCarteiraCaucionada, {.lines = 4}};

    // Homologação
    /// Runs TALVO_FIN.PKG_PARAMETROS_COBRANCA.ExcluiTitulosHomolog for the account and the row's charge species.
    void ExcluiTitulosHomologacao(const Variant& conta);
    /// Step n is done (1) or open (0) on the row, with who did it and when; the row is then saved.
    void MarcaPassoHomologacao(int n, const QString& acao);
    void AlternaPassoHomologacao(int n);
    bool PassoHomologacaoDisponivel(int n) const;
    bool PassosHomologacaoConcluidos() const;
    bool PodeFinalizarHomologacao();
    void AtualizaBotoesPassos();
    /// Checks the company's homologation defaults; the first that is empty is refused.
    void ValidaParametrosHomologacao();
    /// Creates the test titles of the agreement, each with its inclusion instruction and its our-number.
    void GeraTitulosHomologacao(int quantidade);
    /// The first parcel: one after the suffix of the newest test title of the database, or 1.
    int ProximaParcelaHomologacao();
    /// The instruction that sends a test title to the bank in the homologation's remittance.
    void InsereInstrucaoInclusao(const Variant& titulo);
    /// Writes the stored boleto of each test title to a file of its own in the chosen folder.
    void SalvaBoletosHomologacao();
    /// The web service's boletos of the test titles: registered, their PDFs stored and one PDF in the folder.
    void EmiteBoletosWeb();
    /// The own engine's boletos of the titles made in this run, written one file each into the folder.
    void EmiteBoletosProprios();
    /// The test title has a stored boleto.
    bool BoletoArmazenado(const Variant& titulo);
    /// Opens the stored boleto of the grid's title, or has one made for it.
    void B_VisualizaBoletoClick();
    /// Shows the grid's title in its editor, read-only.
    void B_DetalhesBoletoGeradoClick();
    /// The last synchronisation with the web service did not succeed, or none was made.
    bool FBadSync = false;

    /// Registers the account and its agreement at the web service, or changes them there, and records it.
    void B_SyncClick();
    bool ContaSemIdBoletoWeb(const Variant& conta);
    bool ConvenioSemIdBoletoWeb(const Variant& especie);
    double IdContaBoletoWeb(const Variant& conta);
    double IdConvenioBoletoWeb(const Variant& especie);
    /// Keep the id of a successful reply of the service; anything else is refused with the reply.
    void GravaIdContaBoletoWeb(const QString& resposta);
    void GravaIdConvenioBoletoWeb(const QString& resposta, const Variant& especie);
    /// Records who synchronised and when, with the service's replies, and completes step 1.
    void RegistraSincronizacao(const QString& usuario, const QString& prefixo, const Variant& chave, TDateTime quando,
                               const QString& arquivo);
    /// Opens the synchronisation's replies as a file.
    void DBTArquivoSyncClick();

    TQuery TContaCorrente{this, sync_sql::TContaCorrente};
    TQuery TConvenioConta{this, sync_sql::TConvenioConta};

    TQuery Q_BoletosHomolog{this, sql::Q_BoletosHomolog};
    /// The boleto options dialog's statement, over the test titles of key list 66.
    TQuery Q_BoletoWeb{this, SqlParametrosBoletoWeb()};
    TQuery Q_Obs_Banco{this, boletos_sql::Q_Obs_Banco};
    TQuery Q_SolicitaBoletoWeb{this, boletos_sql::Q_SolicitaBoletoWeb};

    TTabSheet TBS_Homolog{this, "Homologação"};
    TSpeedButton CheckGlyph{this, Icon::Ok, {.visible = false}};
    TSpeedButton RefreshGlyph{this, Icon::Refresh, {.visible = false}};
    TGroupBox GBX_HomologSync{this, "Passo 1 - Sincronizar Conta Corrente e Convênio BoletoWeb"};
    TToolButton B_Sync{
        this, "Sincronizar", {.changes = true, .hint = "Sincronizar Conta Corrente e Convênio com o BoletoWeb"}};
    TDBText T_UsuarioSync{this, "USUARIO_SINCRONIZACAO"};
    TDBText T_DataSync{this, "DATA_SINCRONIZACAO"};
    TDBText DBTArquivoSync{this, "NOME_ARQUIVO_SYNC"};
    TToolButton B_P1{this, "", Icon::Ok, {.changes = true, .tag = 1}};
    TGroupBox GBX_HomologGerarBoletos{this, "Passo 2 - Gerar Boletos"};
    TEdit EDT_SalvarBoletosEm{this, {.chars = 40}};
    /// The name of the file that the folder button's dialog was given; the web service's boletos are written under it.
    TToolButton B_SalvarBoletosEm{this, "", Icon::Folder};
    TToolButton B_GerarBoletos{this, "Gerar Boletos", {.changes = true}};
    TToolButton B_P2{this, "", Icon::Ok, {.changes = true, .tag = 2}};
    TGroupBox GBX_HomologBoletosGerados{this, "Boletos Gerados"};
    TDBGrid CXG_BoletosHomolog{this, Q_BoletosHomolog, {.lines = 5}};
    TToolButton B_VisualizaBoleto{this, "", Icon::Print, {.hint = "Visualizar Boleto"}};
    TToolButton B_DetalhesBoletoGerado{this, "", Icon::Search, {.hint = "Detalhes do Título"}};
    TPageControl PGC_Homolog{this};
    TTabSheet TBS_HomologGerarRemessa{this, "Passo 3 - Gerar Remessa"};
    TDBEdit DBENumeroRemessa{this, "NUMERO_REMESSA", {.chars = 10}};
    TSpeedButton SpdB_GerarRemessa{this, Icon::Search};
    TDBText DBTArquivoRemessaGerado{this, "NOME_ARQUIVO_REMESSA"};
    TDBText T_DataRemessa{this, "DATA_REMESSA"};
    TDBText T_UsuarioRemessa{this, "USUARIO_REMESSA"};
    TToolButton B_P3{this, "", Icon::Ok, {.changes = true, .tag = 3}};
    TTabSheet TBS_HomologProcessarRetorno{this, "Passo 4 - Processar Retorno"};
    TPanel PNL_Passo4TOP{this};
    TDBEdit DBEdit_NumeroRetorno{this, "SEQUENCIAL_RETORNO", {.chars = 10, .readOnly = true}};
    TSpeedButton SpdB_ProcessarRetorno{this, Icon::Search};
    TDBText T_ArquivoRetorno{this, "NOME_ARQUIVO_RETORNO"};
    TDBText T_DataRetorno{this, "DATA_RETORNO"};
    TToolButton B_P4{this, "", Icon::Ok, {.changes = true, .tag = 4}};
    TTabSheet TBS_HomologFinalizar{this, "Passo 5 - Finalizar Homologação"};
    TGroupBox GBX_Termo{this, "Termo de Responsabilidade"};
    TCheckBox CHK_Termo{this, ""};
    TLabel LBL_Termo{this,
                     "Concordo que conferi atentamente todas as informações dessa tela, executei os Passos de 1 a 5 "
                     "da Homologação e obtive o retorno  da validação bem sucedida do Banco.",
                     {.wrap = true}};
    TDBText T_UsuarioTermo{this, "USUARIO_TERMO"};
    TDBText T_DataTermo{this, "DATA_TERMO"};
    TGroupBox GBX_Finalizar{this, "Finalizar"};
    TDBText T_DataFinalizar{this, "DATA_HOMOLOG"};
    TDBText T_UsuarioFinalizar{this, "USUARIO_HOMOLOG"};
    TButton B_FinalizarHomolog{this, "Finalizar Homologação", {.changes = true}};
    TButton B_ExcluirTitulos{
        this, "Excluir Títulos", {.changes = true, .hint = "Excluir Títulos de Teste", .visible = false}};

    // The homologation's own remittance and return, produced and read through the web service
    /// Inserts a remittance of the account, with that number, and gives it the test titles' instructions.
    /// Returns the new remittance's key.
    Variant GeraRemessaHomologacao(const Variant& numero);
    void VinculaInstrucoesRemessa(const Variant& remessa);
    QString IdIntegracaoTitulo(const Variant& titulo);
    /// Uploads a chosen return file to the web service and loads its reading as the rows of the return.
    void ImportaRetornoBoletoWeb();
    QString DiretorioRetornoEmpresa(const Variant& empresa);
    void GravaDiretorioRetorno(const QString& diretorio, const Variant& empresa);
    void GravaNomeArquivoRetorno(const QString& arquivo, const Variant& retorno);
    /// Refuses a return into which no file was imported.
    void ExigeArquivoRetorno(const Variant& retorno);
    void MarcaRetornoProcessado(const Variant& retorno);
    double LocalizaTituloRetorno(const QString& nossoNumero, double titulo, const Variant& banco);
    bool InstrucaoTituloExiste(const Variant& instrucao, const Variant& titulo);
    void AtualizaDataInstrucao(const Variant& titulo, const Variant& instrucao);

    TQuery Q_Remessa{this, retorno_sql::Q_Remessa};
    TQuery Q_Retorno{this, retorno_sql::Q_Retorno};
    TQuery Q_ProcessaRetorno{this, retorno_sql::Q_ProcessaRetorno};
    TToolButton B_GeraArquivoHomolog{
        this, "Gerar Arquivo", {.changes = true, .hint = "Gerar o arquivo de remessa pelo BoletoWeb"}};
    TPanel PNL_SalvarRemessaEm{this};
    TEdit EDT_SalvarRemessaEm{this, {.chars = 40}};
    TToolButton B_SalvarRemessaEm{this, "", Icon::Folder};
    TToolButton B_ImportarArquivoRetorno{
        this, "Importar Arquivo", {.changes = true, .hint = "Importar o arquivo de retorno"}};
    TToolButton B_ProcessarRetorno{
        this, "Processar Retorno", {.changes = true, .hint = "Baixar os títulos do retorno"}};
    TDBGrid CXG_ProcessaRetorno{this, Q_ProcessaRetorno, {.lines = 6}};
    QString DiretorioRetorno;
    QString ArquivoImportado;

protected:
    /// The account chosen for a new row is the user's change, though the row takes it only when it is saved.
    bool RegistroMudou() const override;

private:
    void Arrange();
    /// The list whose current row this edits.
    static TF_ParametrosCobranca& Lista();
    /// The row is being edited, not inserted.
    bool EmEdicao() const { return MainTable->Editing() && !MainTable->Inserting(); }
    Variant Empresa() const;

    void ResetaCabecalho(bool foco);
    void TravaCabecalho();
    void CarregaContaCorrente(const Variant& conta);
    void CarregaPadroesBanco(const Variant& conta);
    void MostraConta();
    void MostraVencimento();
    void EDT_ContaCorrenteExit();
    void ProcuraConta(const QString& numero);
    void MostraCodigoProtesto();
    /// The account's boletos and files are the system's own, not the web service's.
    bool Propria() const;
    void AlternaCaucionada();
    void AlternaSacador();
    void B_ContaCorrenteClick();
    void DBCMB_TipoContaChange();
    void HabilitaLayouts();
    void PreencheTipoRemessa();
    void CMB_TipoRemessaChange();
    void PGC_MainChange();
    void AlternaGrupo(TGroupBox& group, bool enabled);
    void PreparaGrupos();

    /// Describes the code typed in the edit, or clears both when it is empty; false, with both cleared, when the code
    /// is unknown.
    bool DescreveCodigo(TDBEdit& edit, const QString& descricao, const QString& table, const QString& key);
    void DBEEspecieExit();
    void DBEContaContabilExit();
    void DBEInstrucaoRegistroExit();
    void CXDBSPE_DiasProtestoExit();
    void CXDBSPE_DiasDevolucaoExit();
    void DBEInicioFaixaExit();
    void DBCHK_ImprimeEnderecoClick();
    void DBECEPExit();
    void DBEUFExit();
    void DBCHK_ImprimeSacadorClick();
    void InsereVariavelObservacao();
    void AcrescentaVariavel(const QString& field, TDBEdit& edit);
    void EscolheDiretorio();
    void DBEAutoTextoExit();
    void DBEContaCreditoRetornoExit();
    void B_ContaCreditoRetornoClick();
    void LigaGradesRetorno();
    void AbreGradesRetorno();
    /// A look-up of a grid's cell, which works only on a row that is being inserted.
    void PesquisaNaGrade(TQuery& query, const QString& sql, const std::function<void(const Variant&)>& escolhido);
    void SalvaNovaLinha();
    void Q_Liquidacao_CarteiraBeforePost();
    void CriaCarteira();
    void CriaEspecie(bool meioPagamento);
    void CriaCarteiraBanco();

    // Homologação
    void LigaHomologacao();
    bool WebService() const;
    int Passo(int n) const;
    /// Saves the row and puts it back into edit state.
    void GravaEReedita();
    void HabilitaPassoHomologacao(int n, bool on);
    void BloqueiaPassosSeguintes(int n);
    void HabilitaAbaPasso(TTabSheet& page, bool on);
    TToolButton& BotaoPasso(int n);
    void AtualizaBotaoPasso(int n);
    void AtualizaPassosHomologacao();
    void AtualizaGruposPassos();
    void AjustaPastaBoletos();
    void PreparaAbaHomologacao();
    void AbreAbaHomologacao();
    void PGC_HomologChange();
    void GravaTermoResponsabilidade(bool ticked);
    void GravaHomologacao(int value);
    void AtualizaHomologacaoBoleto(int value, const Variant& especie, const Variant& conta);
    void HabilitaEdicaoForm(bool on);
    void AjustaBotaoFinalizar();
    void B_FinalizarHomologClick();
    void B_ExcluirTitulosClick();
    void HabilitaExcluirTitulos();
    void PassoClick(int n);
    void DBENumeroRemessaExit();
    void DBEdit_NumeroRetornoExit();
    void EscolheNumero(const QString& consulta, int coluna, const QString& campo,
                       void (TF_ParametrosCobrancaDetalhe::*saida)());
    void AbreArquivoRemessa();
    void B_SalvarBoletosEmClick();
    void B_GerarBoletosClick();
    void LigaRetornoWeb();
    /// The web service's operations are offered for its accounts only.
    void MostraOperacoesWeb();
    void AbreRetornoHomologacao();
    void HabilitaOperacoesRetorno();
    void B_GeraArquivoHomologClick();
    void B_SalvarRemessaEmClick();
    void B_ImportarArquivoRetornoClick();
    void B_ProcessarRetornoClick();
    /// Books one row; false, after the message, when its complement does not fit its instruction.
    bool ProcessaLinhaRetorno(const TDataSet& linha, const TDataSet& parametros, const QString& dataBaixa);
    /// Puts the listed test titles under the key.
    void ListaTitulosHomologacao(int chave);
    void ConsultaTitulo(const std::function<void(TF_Titulo_Receber_Novo&)>& acao);

    bool FContaDuplicada = false;
    bool FContaCreditoDuplicada = false;
    QString FFaixaInicial;
};

inline FormVar<TF_ParametrosCobrancaDetalhe> F_ParametrosCobrancaDetalhe;

/// A test title's whole amount, drawn from the agreement's fine up to 50 (50 excluded).
int ValorTesteHomologacao(int multa);
/// One after the parcel suffix of a title number: what follows its first "-", or else its separator.
int ProximaParcelaHomologacao(const QString& numero, const QString& separador);

/// Writes the text and a line break to a file of that name in the user's temporary folder, and opens it; a failure
/// shows `erro` and aborts.
void AbreArquivoTemporario(const QString& nome, const QString& texto, const QString& erro);

/// The values of the row's fields, each under its field's name, for a statement's parameters.
NamedValues CamposDaLinha(const TDataSet& row, const QStringList& fields);

/// What a return's row books against its title.
struct ValoresRetorno {
    Currency titulo, pago, desconto, acrescimo, bruto;
};
/// Splits the paid amount into gross, discount and surcharge. The title's percent discount is taken only when it is
/// allowed at the movement's date and no receipt was booked yet; otherwise an underpayment counts as discount.
ValoresRetorno ValoresDoRetorno(Currency titulo, Currency pago, bool descontoPermitido, double percentual,
                                int recebimentos);
/// A row that asks for a movement is held, with nothing booked, when the company takes no underpayment ("N"), no
/// surcharge before the due date ("N") or no surcharge at all ("T").
bool RetornoRetido(const QString& tipoDesconto, const QString& tipoAcrescimo, int executaMovimento,
                   const ValoresRetorno& valores, int vencido);
