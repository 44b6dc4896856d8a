// One document that an incoming invoice refers to, on a page for each kind of document. The dialog fills the row from
// its look-ups; the editor's tab checks and completes it when it is saved, reading the page and the chosen notes.
#pragma once

#include "frame/Frame.h"
#include "purchasing/notas/detalhe/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.sql.h"

class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo : public TF_DetailGrid5 {
    using sql = U_Nota_entrada_Detalhe_Documento_Referenciados_Novo_sql;

public:
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo();

    void FormShow() override;
    void B_NovoClick() override;
    void B_GravaClick() override;

    /// The keys of the notes chosen through the look-ups; Null until one is chosen.
    Variant nota_entrada_relacionada, nota_saida_relacionada;
    Variant result;
    QString seq_anterior, seq_atual, cgc_anterior, cgc_atual, rom_anterior, rom_atual, sql_busca;
    double vPecuaristaOld = 0;
    /// Set by the save that related a whole load list: the dialog closes instead of starting a new row.
    bool fechaAposGravar = false;

    /// The search of `edit`: the choice goes into its field and its exit check runs; a cancel clears it.
    void b_pesquisaClick(TCustomEdit& edit, const TParametrosPesquisa& pesquisa, TControl* Sender);
    void limparCampos();

    TQuery Q_modeloDocumentoFiscal{this};
    /// The incoming notes of the CNPJ typed that have the number typed, and that the note may refer to.
    TQuery Q_BuscaNota{this};

    TPageControl pc_Notas{this};
    TTabSheet ts_nota_entrada{this, "Nota Entrada"};
    TDBEdit edt_fornecedor_cliente_ne{this, "CODIGO_FORNECEDOR", {.chars = 18}};
    TSpeedButton b_fornecedor_cliente_ne{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBEdit edt_numero_nota_ne{this, "NUMERO_DOCUMENTO", {.chars = 10}};
    TSpeedButton b_numero_nota_ne{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBEdit edt_especie_ne{this, "ESPECIE", {.chars = 6, .readOnly = true}};
    TDBEdit edt_serie_ne{this, "SERIE", {.chars = 4, .readOnly = true}};
    TDBEdit DBEditChaveAcessoNE{this, "CHAVE_ACESSO", {.chars = 54, .readOnly = true}};
    TLabel txtEmpresaNE{this, ""};
    TDBText txtClienteFornecedorNE{this, "CLIENTE_FORNECEDOR"};
    TDBText txtDataEntradaNE{this, "DATA_ENTRADA"};
    TLabel lblValorRateio{this, "Valor Rateio"};
    TDBEdit DBEditValorRateio{this, "VALOR_RATEIO", {.chars = 14}};

    TTabSheet ts_nota_saida{this, "Nota Saída"};
    TDBEdit edt_romaneio_ns{this, "SEQUENCIAL_ROMANEIO", {.chars = 10}};
    TSpeedButton b_romaneio_ns{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBEdit edt_numero_nota_ns{this, "NUMERO_DOCUMENTO", {.chars = 10}};
    TSpeedButton b_numero_nota_ns{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBEdit edt_especie_ns{this, "ESPECIE", {.chars = 6, .readOnly = true}};
    TDBEdit edt_serie_ns{this, "SERIE", {.chars = 4, .readOnly = true}};
    TDBEdit dbeditChaveAcessoNS{this, "CHAVE_ACESSO", {.chars = 54, .readOnly = true}};
    TLabel txtEmpresaNS{this, ""};
    TDBText txt_numero_documento_ns{this, "CLIENTE_FORNECEDOR"};

    TTabSheet TabNFP{this, "Recebimento de Gado"};
    TDBEdit edtforn{this, "CODIGO_FORNECEDOR", {.chars = 8}};
    TSpeedButton B_FORN{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBEdit EDTnfp{this, "ID_NOTA_FISCAL_PRODUTOR", {.chars = 8}};
    TSpeedButton BT_NFP{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBEdit edtRecebimento{this, "ID_RECEBIMENTO_GADO", {.chars = 8}};
    TSpeedButton b_recebimento{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBEdit edtSerie{this, "SERIE", {.chars = 4, .readOnly = true}};
    TDBEdit Editvalor{this, "VALOR_TOTAL", {.chars = 14, .readOnly = true}};
    TLabel txtEmpresaNFP{this, ""};
    TDBText txtDescricaoFornecedor{this, "DESCRICAO_FORNECEDOR"};
    TDBText txtDescricaoNota{this, "DESCRICAO_NOTA"};
    TDBText txtValorFrete{this, "VALOR_FRETE"};

    TTabSheet TabNP{this, "Nota Fiscal Produtor"};
    TDBLookupCombo DBLookupComboBox1{this,
                                     "NP_MODELO_DOCUMENTO_FISCAL",
                                     {Q_modeloDocumentoFiscal, "MODELO_DOCUMENTO_FISCAL", "DESCRICAO_DOCUMENTO_FISCAL"},
                                     {.chars = 30}};
    TDBComboBox DBComboBox1{this, "ESPECIE", {{"NF", "NF"}, {"NFe", "NFe"}, {"NFP", "NFP"}}, {.enabled = false}};
    TDBEdit DBEdit10ChaveAcesso{this, "CHAVE_ACESSO", {.chars = 54}};
    TDBEdit DBEdit1{this, "NUMERO_DOCUMENTO", {.chars = 10, .maxLength = 9}};
    TDBEdit DBEdit8{this, "SERIE", {.chars = 4, .upperCase = true}};
    TDBEdit DBEdit2{this, "CODIGO_ENTIDADE", {.chars = 8}};
    TSpeedButton SpeedButton3{this, Icon::Search, {.hint = "Pesquisa Proprietários"}};
    TDBText txtPecuarista{this, "CLIENTE_FORNECEDOR"};
    TDBEdit DBEdit3{this, "NP_ID_PROPRIEDADE_RURAL", {.chars = 8}};
    TSpeedButton SpeedButton12{this, Icon::Search, {.hint = "Pesquisa Propriedades Rurais"}};
    TDBText txtPropriedade{this, "DESC_PROPRIEDADE_RURAL"};
    TDBDateEdit AdrockDBDateTimeEdit2{this, "DATA_EMISSAO"};

    TTabSheet TabCTe{this, "CT-e"};
    TDBEdit edtNumeroCTe{this, "ID_CTE", {.chars = 10}};
    TSpeedButton spbBuscaCTe{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBEdit edtEspecieCTe{this, "ESPECIE", {.chars = 6, .readOnly = true}};
    TDBEdit edtSerieCTe{this, "SERIE", {.chars = 4, .readOnly = true}};
    TDBEdit edtChaveAcessoCTe{this, "CHAVE_ACESSO", {.chars = 54, .readOnly = true}};
    TDBText txtDataEmissaoCTe{this, "DATA_EMISSAO"};

private:
    void Arrange();
    /// Writes a value into the row, putting it into edit first.
    void Escreve(const QString& campo, const Variant& valor);
    /// The incoming note's header, the list's current note: its key, issuer, type of documents and apportionment.
    TQuery& Cabecalho() const;
    QString TipoDocumentos() const;
    Variant Nota() const;
    Variant FornecedorDaNota() const;
    /// Locks or unlocks an edit with its look-up button.
    void Trava(TCustomEdit& edit, TSpeedButton& botao, bool trava);

    void edt_fornecedor_cliente_neEnter();
    void edt_fornecedor_cliente_neExit();
    void b_fornecedor_cliente_neClick();
    void edt_numero_nota_neEnter();
    void edt_numero_nota_neExit();
    void edt_romaneio_nsEnter();
    void edt_romaneio_nsExit();
    void edt_numero_nota_nsEnter();
    void edt_numero_nota_nsExit(TControl* Sender);
    void edtfornExit();
    void EDTnfpExit();
    void edtRecebimentoExit();
    void DBLookupComboBox1CloseUp();
    void DBEdit2Enter();
    void DBEdit2Exit();
    void SpeedButton3Click();
    void DBEdit3Exit();
    void SpeedButton12Click();
    void edtNumeroCTeEnter();
    void edtNumeroCTeExit();
    /// The CT-e of the note's party that the look-up offers; `cte` narrows them to one.
    TParametrosPesquisa PesquisaCtes(const Variant& cte = {}) const;
};

inline FormVar<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo>
    F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
