// The collection accounts of a company, one row for each bank account and charge species, and the company's general
// collection parameters, which only an administrator may unlock.
#pragma once

#include "finance/collection/parametros/U_ParametrosCobranca.sql.h"
#include "frame/Frame.h"

class TF_ParametrosCobrancaDetalhe;

// Two data sources feed the form: MainTable for the grid's rows and Q_ParametrosGerais for the
// general parameters. The detail form also works through the public members: it reads the
// company's key and caption from the selector and sets
// VerificaMensagemGerarObservacaoPadraoVariaveis before a save. Members are constructed in the
// order written, so a query has to stay above the data sources and controls that are bound to it.
class TF_ParametrosCobranca : public TF_EntryGrid5 {
    using sql = U_ParametrosCobranca_sql;

public:
    TF_ParametrosCobranca();

    void FormShow() override;
    void FormActivate() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    void B_PrintClick() override;

    /// The company chosen in the selector.
    Variant Empresa() const { return DBLKEmpresa.KeyValue(); }
    /// Whether an essential column of the current row is empty.
    bool Fn_ValidaCamposEssenciais();
    /// Leaves the form's values to be read only: its edits, choices, check boxes and speed buttons are disabled.
    static void DesabilitaAlteracao(TForm& form);

    // A second name for the base's MainTable, not another query: opening, editing or moving
    // through one does the same to the other.
    TQuery& Q_ParametrosCobranca = MainTable;
    TQuery Q_Empresa{this, sql::Q_Empresa};
    TDataSource DS_Empresa{this, &Q_Empresa};
    // The edits, texts, radio groups and check boxes of the general parameters bind to columns of
    // this one query, so they share its current record and its edit state.
    TQuery Q_ParametrosGerais{this, sql::Q_ParametrosGerais};

    // The key is CODIGO_EMPRESA and the text shown is RAZAO_SOCIAL. Empresa() hands out the key,
    // which the detail form passes as EMPRESA to its account searches; the text goes to the
    // caption in the detail form.
    TLookupCombo DBLKEmpresa{this, {Q_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL"}, {.chars = 50}};
    TPageControl PGC_Main{this};
    TTabSheet TBS_ContasCobranca{this, "Contas de Cobrança"};
    TTabSheet TBS_ParametrosGerais{this, "Parâmetros Gerais"};
    TDBGrid CXG_ContasDeCobranca{this, MainTable};

    TPageControl PGC_Gerais{this};
    TTabSheet TBS_Arquivos{this, "Arquivos Remessa/Retorno"};
    TTabSheet TBS_TestesHomologacao{this, "Testes Homologação"};
    TGroupBox GBX_ImpressaoBoleto{this, "Impressão Boleto"};
    TGroupBox GBX_Arquivos{this, "Arquivos Remessa/Retorno"};
    // As with the other coded fields below, the code sits beside a search button and a text for
    // its description. The description is a column of the same query, so it belongs to the same
    // record as the code.
    TDBEdit DBEBancoPadrao{this, {Q_ParametrosGerais, "BANCO_PADRAO"}, {.chars = 8}};
    TSpeedButton B_BancoPadrao{this, Icon::Search};
    TDBText T_Banco{this, {Q_ParametrosGerais, "DESCRICAO_BANCO"}};
    TDBEdit DBEHistorico{this, {Q_ParametrosGerais, "CODIGO_HISTORICO"}, {.chars = 8}};
    TSpeedButton B_Historico{this, Icon::Search};
    TDBText T_Historico{this, {Q_ParametrosGerais, "DESCRICAO_HISTORICO"}};
    TDBEdit DBEContaCorrente{this, {Q_ParametrosGerais, "NUMERO_CONTA"}, {.chars = 12}};
    TSpeedButton B_ContaCorrente{this, Icon::Search};
    TDBText T_ContaCorrente{this, {Q_ParametrosGerais, "DESCRICAO_CONTA_CORRENTE"}};
    TDBEdit DBETipoBaixa{this, {Q_ParametrosGerais, "CODIGO_TIPO_BAIXA"}, {.chars = 8}};
    TSpeedButton B_TipoBaixa{this, Icon::Search};
    TDBText T_TipoBaixa{this, {Q_ParametrosGerais, "DESCRICAO_TIPO_BAIXA"}};
    TDBEdit DBEDiretorioRemessa{this, {Q_ParametrosGerais, "DIRETORIO_REMESSA"}, {.chars = 50}};
    TDBEdit DBEDiretorioRetorno{this, {Q_ParametrosGerais, "DIRETORIO_RETORNO"}, {.chars = 50}};
    // The second value of each pair is the letter kept in TIPO_DESCONTO_COBRANCA; the caption can
    // be reworded freely, but a changed letter would no longer match the rows already stored.
    TDBRadioGroup DBRDG_Desconto{this,
                                 {Q_ParametrosGerais, "TIPO_DESCONTO_COBRANCA"},
                                 "Forma de Desconto",
                                 {{"Não Liquidar o Título", "N"},
                                  {"Liquidação - Desconto 1", "D"},
                                  {"Liquidação - Instrução de Abatimento", "I"},
                                  {"Liquidação Parcial", "P"}},
                                 {.columns = 1}};
    TDBEdit DBEInstrucaoAbatimento{this, {Q_ParametrosGerais, "INSTRUCAO_ABATIMENTO_COBRANCA"}, {.chars = 8}};
    TSpeedButton B_InstrucaoAbatimento{this, Icon::Search};
    TDBText T_InstrucaoAbatimento{this, {Q_ParametrosGerais, "DESCRICAO_ABATIMENTO_COBRANCA"}};
    // The letters do not mean the same as in DBRDG_Desconto: "N" there leaves the title unsettled,
    // while here it settles the title for late receipts and "T" is the choice that leaves it
    // unsettled. Code that tests "N" must know which of the two columns it has read.
    TDBRadioGroup DBRDG_Acrescimo{this,
                                  {Q_ParametrosGerais, "TIPO_ACRESCIMO_COBRANCA"},
                                  "Forma de Acrescimo",
                                  {{"Não Liquidar o Título", "T"},
                                   {"Liquidar o Título Somente em Casos de Recebimento em Atraso", "N"},
                                   {"Liquidação Acresimo 1", "A"}},
                                  {.columns = 1}};
    TDBEdit DBEAutoTexto{this, {Q_ParametrosGerais, "ID_AUTO_TEXTO"}, {.chars = 8}};
    TSpeedButton B_AutoTexto{this, Icon::Search};
    TDBText T_AutoTexto{this, {Q_ParametrosGerais, "DESCRICAO_AUTOTEXTO"}};
    TDBCheckBox DBCHKComprovanteEntrega{
        this, {Q_ParametrosGerais, "IMPRIME_COMPROVANTE_ENTREGA"}, "Comprovante de Entrega"};
    TDBCheckBox DBCHKEnviarBoletoEmail{this, {Q_ParametrosGerais, "ENVIAR_EMAIL_BOLETO"}, "Enviar Boleto por E-Mail"};

    TGroupBox GBX_TitulosReceber{this, "Títulos a Receber"};
    // The homologation values are columns of the same record as the boleto and file settings, so
    // both pages are edited and saved as one row.
    TDBEdit DBEPrefixoHomolog{this, {Q_ParametrosGerais, "N_PREFIXO_HOMOLOG"}, {.chars = 12}};
    TDBEdit DBEClienteHomolog{this, {Q_ParametrosGerais, "CODIGO_CLIENTE_HOMOLOG"}, {.chars = 8}};
    TSpeedButton B_ClienteHomolog{this, Icon::Search};
    TDBText T_ClienteHomolog{this, {Q_ParametrosGerais, "DESC_CLIENTE_HOMOLOG"}};
    TDBEdit DBEAgenteHomolog{this, {Q_ParametrosGerais, "CODIGO_AGENTE_HOMOLOG"}, {.chars = 8}};
    TSpeedButton B_AgenteHomolog{this, Icon::Search};
    TDBText T_AgenteHomolog{this, {Q_ParametrosGerais, "DESC_AGENTE_HOMOLOG"}};
    TDBEdit DBEMoedaHomolog{this, {Q_ParametrosGerais, "CODIGO_MOEDA_HOMOLOG"}, {.chars = 8}};
    TSpeedButton B_MoedaHomolog{this, Icon::Search};
    TDBText T_MoedaHomolog{this, {Q_ParametrosGerais, "DESC_MOEDA_HOMOLOG"}};
    TDBEdit DBEContabilHomolog{this, {Q_ParametrosGerais, "CONTA_CONTABIL_HOMOLOG"}, {.chars = 8}};
    TSpeedButton B_CContabilHomolog{this, Icon::Search};
    TDBText T_ContabilHomolog{this, {Q_ParametrosGerais, "DESC_CONTABIL_HOMOLOG"}};
    TDBEdit DBEQuantidadeHomolog{this, {Q_ParametrosGerais, "QT_TITULOS_HOMOLOG"}, {.chars = 6}};

    TButton B_Bloqueio{this, "Gravar e Bloquear", Icon::Lock, {.changes = true}};

    /// 1: the next save of a row still asks about the standard-observation variables.
    int VerificaMensagemGerarObservacaoPadraoVariaveis = 1;

private:
    void Arrange();
    void EmpresaChange();
    void AbreParametrosGerais();
    void PGC_MainChanging();
    void B_BloqueioClick();
    void AlternaBloqueioParametros();
    Variant BuscaSequencialConta();
    void AtualizaBotaoBloqueio();
    void HabilitaGrupo(TGroupBox& group, bool enabled);
    void HabilitaGrupos();
    void MostraAbatimento();
    void GravaParametroGeral(const QString& column, const Variant& value);
    void LigaTestesHomologacao();
    bool ContaSemHomologacao(const Variant& conta);
    // Static, so it works from its arguments alone and can use neither the chosen company nor the
    // form's queries.
    static bool ExisteCodigo(const QString& table, const QString& keyColumn, const Variant& value);
    /// "Exclui" only for an account that has no boleto homologation row.
    void AjustaExclui();
    bool Bloqueados() const;
    void LigaParametrosGerais();
    static bool ObservacaoPossuiVariaveis(const QString& text);

    void MainTableAfterInsert();
    void MainTableBeforePost();
    // This and MainTableAfterOpen replace virtual methods of the base, so their signatures have to
    // follow the base's.
    void MainTableAfterPost() override;
    void MainTableAfterOpen() override;
    /// The detail form, shown once it exists, for the checks that a post runs.
    TF_ParametrosCobrancaDetalhe* Detalhe();
    void AvisoSemParametros();
    // The caller hands over its work as a function that receives the detail form, instead of
    // taking the form itself as from Detalhe().
    void ExibeDetalhe(const std::function<void(TF_ParametrosCobrancaDetalhe&)>& action);
};

// Inline, so the sources that include this header share one variable. The detail form's Lista()
// dereferences it, so the list has to exist before the detail form is shown or asks for the
// company.
inline FormVar<TF_ParametrosCobranca> F_ParametrosCobranca;
