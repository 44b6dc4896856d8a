// The editor of one bank, over the list's current row; its sub-lists are saved apart from the bank.
#pragma once

#include "finance/bancos/U_Banco.sql.h"
#include "frame/Frame.h"

// TF_Banco creates this form and sets it as its editor. Members are initialised in the order
// written here, so each query stands before its data source, each data source before its grid, and
// the buttons before the menu items that take them. Keep that order when adding a sub-list.
class TF_Banco_Detalhe : public TF_DetailGrid2 {
    using sql = U_Banco_sql;

public:
    TF_Banco_Detalhe();

    void FormShow() override;

    /// Whether an account of the bank, or one that it stands for as correspondent, has approved boleto settings.
    static bool BancoPossuiHomologacao(const Variant& codigoBanco);
    /// The code, the name and the correspondent flag can be changed, or not.
    void HabilitaIdentificacaoBanco(bool habilita);

    // Reopened by CODIGO_BANCO in FormShow. Q_TipoCodBarBeforePost refuses a second row of the
    // same bank with CODIGO_BARRA_PADRAO at 1.
    TQuery Q_TipoCodBar{this, sql::Q_TipoCodBar};
    TDataSource DS_TipoCodBar{this, &Q_TipoCodBar};
    // A row needs HISTORICO_CORRESPONDENTE filled in to be posted.
    TQuery Q_HistConcBanco{this, sql::Q_HistConcBanco};
    TDataSource DS_HistConcBanco{this, &Q_HistConcBanco};
    // An addition or removal here is already stored when the user later cancels the edit of the
    // bank.
    TQuery Q_ProdutoFinanceiro{this, sql::Q_ProdutoFinanceiro};
    TDataSource DS_ProdutoFinanceiro{this, &Q_ProdutoFinanceiro};

    // Header
    TDBEdit DBE_Banco{this, "CODIGO_BANCO", {.chars = 6}};
    // Filled from the bank register when the code field is left during an edit, and emptied when
    // the code is not found there.
    TDBEdit DBE_Nome{this, "NOME", {.chars = 40}};
    TDBEdit DBE_HomePage{this, "HOME_PAGE", {.chars = 40}};
    TDBCheckBox DBCK_Correspondente{this, "BANCO_CORRESPONDENTE", "Banco Correspondente"};

    TPageControl PageControl1{this};
    TTabSheet TabPagamento{this, "Pagamento Eletrônico"};
    TTabSheet TabCheque{this, "Cheque"};
    TTabSheet TabTipoCodBar{this, "Tipos de Códigos de Barra"};
    TTabSheet TabExtrato{this, "Extrato Bancário"};
    TTabSheet TabProdutos{this, "Produtos Financeiros"};

    // Pagamento Eletrônico
    TDBEdit DBE_GeraRemessa{this, "REMESSA_PAGAMENTO_ELETRONICO", {.chars = 40}};
    // TF_Banco turns the name into lower case when the bank is posted.
    TDBEdit DBE_ProcessaRetorno{this, "RETORNO_PAGAMENTO_ELETRONICO", {.chars = 40}};
    // Each choice stores the same text that it shows; a new bank starts with "CNAB 240".
    TDBComboBox DBCB_Leiaute{this,
                             "LEIAUTE_PAGFOR",
                             {{"CNAB 240", "CNAB 240"},
                              {"CNAB 320", "CNAB 320"},
                              {"CNAB 400", "CNAB 400"},
                              {"CNAB 500", "CNAB 500"},
                              {"CNAB 600", "CNAB 600"}}};
    // Typed keys pass through AceitaSoDigitos, and at most 8 characters fit.
    TDBEdit DBE_CodigoIspb{this, "CODIGO_ISPB", {.chars = 10, .maxLength = 8}};
    TDBEdit DBE_VersaoLeiaute{this, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", {.chars = 5, .maxLength = 3}};
    TDBEdit DBE_Densidade{this, "DENSIDADE_GRAVACAO_PAGFOR", {.chars = 7, .maxLength = 5}};
    // TF_Banco raises a value below 1 when the bank is posted, so 0 is stored as 1.
    TDBEdit DBE_NumeroInicial{this, "NUMERO_INICIAL_REMESSA_PAGFOR", {.chars = 7, .maxLength = 5, .upperCase = true}};

    // Cheque
    TDBEdit DBE_QuantidadeLinhas{this, "QUANTIDADE_LINHAS", {.chars = 5}};
    TDBEdit DBE_Largura{this, "LARGURA", {.chars = 5}};
    TDBEdit DBE_DigitoImpressora{this, "DIGITO_IMPRESSORA_CHEQUE", {.chars = 5}};
    TDBEdit DBE_QuantidadeCheques{this, "QUANTIDADE_CHEQUES", {.chars = 5}};
    // From here to B_Vencimento, each button opens the dialog for one cheque field. A further
    // button needs an entry both in the constructor's loop and in the table of AbrePosicaoCheque;
    // without the table entry its click opens nothing.
    TButton B_Valor{this, "&R$ 1.234,78"};
    TButton B_Extenso1{this, "Valor por extenso - 1ª linha"};
    TButton B_Extenso2{this, "Valor por extenso - 2ª linha"};
    TButton B_Nominal{this, "No&me da Empresa"};
    TButton B_Data{this, "C&idade, Dia de Mês "};
    TButton B_Ano{this, "&Ano"};
    TButton B_Vencimento{this, "&Vencimento"};

    // Tipos de Códigos de Barra
    TDBGrid DBG_TipoCodBar{this, DS_TipoCodBar, {.lines = 8}};
    // The caption of spaces leaves a plain patch of colour, the legend that L_Padrao puts into
    // words.
    TLabel L_CorPadrao{this, "    ", {.color = Color::Navy}};
    TLabel L_Padrao{this, "Código de Barra Padrão"};
    TButton B_AdicionaTipo{this, "Adiciona"};
    TButton B_ModificaTipo{this, "Modifica"};
    TButton B_ExcluiTipo{this, "Exclui"};
    TButton B_CopiaTipo{this, "&Copia"};
    TMenuItem AdicionaTipo1{this, B_AdicionaTipo, "Ins"};
    TMenuItem ModificaTipo1{this, B_ModificaTipo, "Alt+Return"};
    TMenuItem ExcluiTipo1{this, B_ExcluiTipo, "Ctrl+Del"};
    // Takes a caption instead of a button, unlike the items above, so the constructor gives it an
    // OnClick of its own.
    TMenuItem CopiaTipo1{this, "Cópia"};
    TPopupMenu PopupTipoCodBar{this, {&AdicionaTipo1, &ModificaTipo1, &ExcluiTipo1, nullptr, &CopiaTipo1}};

    // Extrato Bancário
    TDBGrid DBG_HistConcBanco{this, DS_HistConcBanco, {.lines = 8}};
    TButton B_AdicionaHistorico{this, "&Adiciona"};
    TButton B_ModificaHistorico{this, "&Modifica"};
    TButton B_ExcluiHistorico{this, "&Exclui"};
    TMenuItem AdicionaHistorico1{this, B_AdicionaHistorico, "Ins"};
    TMenuItem ModificaHistorico1{this, B_ModificaHistorico, "Alt+Return"};
    TMenuItem ExcluiHistorico1{this, B_ExcluiHistorico, "Ctrl+Del"};
    TPopupMenu PopupHistorico{this, {&AdicionaHistorico1, &ModificaHistorico1, &ExcluiHistorico1}};

    // Produtos Financeiros
    TDBGrid DBG_ProdutoFinanceiro{this, DS_ProdutoFinanceiro, {.lines = 8}};
    // There is no button to modify: a row just links the bank to a product, so another product
    // means removing one row and adding another.
    TButton B_AdicionaProduto{this, "Adiciona"};
    TButton B_ExcluiProduto{this, "Exclui"};

private:
    void Arrange();
    void DBE_BancoExit();
    void DBE_CodigoIspbKeyPress(QChar& key);
    void AbrePosicaoCheque();
    void B_AdicionaProdutoClick();
    void B_ExcluiProdutoClick();
    void Q_ProdutoFinanceiroAfterInsert();
    void Q_HistConcBancoAfterInsert();
    void Q_HistConcBancoBeforePost();
    void ChamaHistorico();
    // Serves the add and modify buttons; a sender other than B_AdicionaTipo is taken as a change
    // to the current row.
    void ChamaTipoCodBar();
    void B_ExcluiTipoClick();
    void B_CopiaTipoClick();
    void Q_TipoCodBarAfterInsert();
    void Q_TipoCodBarBeforePost();
    /// Saves a bank being edited or inserted, so that a sub-list row can refer to it, and goes on editing it.
    void GravaBancoParaSubLista();
};

// Filled by TF_Banco's constructor, so the list form has to be made first.
inline FormVar<TF_Banco_Detalhe> F_Banco_Detalhe;
