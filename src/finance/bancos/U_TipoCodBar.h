// A bank's bar-code type, with the pieces of the bar code and of the typed line that fill the columns of a payment
// modality; the dialog of one piece; and the copy of a type to another bank.
#pragma once

#include "finance/bancos/U_TipoCodBar.sql.h"
#include "frame/Frame.h"

class TF_TipoCodBar : public TF_DetailGrid2 {
    using sql = U_TipoCodBar_sql;

public:
    TF_TipoCodBar();

    void FormShow() override;
    /// The three buttons, told apart by the sender.
    void ChamaCadastroConfigBoleto();

    TQuery Q_Config_Boleto{this, sql::Q_Config_Boleto};
    TDataSource DS_Config_Boleto{this, &Q_Config_Boleto};

    TDBText T_Codigo{this, "ID_TIPO_CODBAR", {.bold = true}};
    TDBEdit DBE_Descricao{this, "DESCRICAO", {.chars = 40}};
    TDBCheckBox DBCK_Padrao{this, "CODIGO_BARRA_PADRAO", "Padrão"};
    TDBGrid DBG_Config_Boleto{this, DS_Config_Boleto, {.lines = 10}};
    TButton B_Adiciona{this, "Adiciona"};
    TButton B_Modifica{this, "Modifica"};
    TButton B_Exclui{this, "Exclui"};

private:
    void Arrange();
    void Q_Config_BoletoAfterInsert();
    void Q_Config_BoletoBeforePost();
};

/// Whether the name is that of a column of the payment modalities.
bool ColunaDaModalidade(const Variant& nome);

class TF_Config_Boleto : public TF_DetailGrid2 {
public:
    TF_Config_Boleto();

    TDBEdit DBE_Ordem{this, "ORDEM", {.chars = 5}};
    TDBEdit DBE_Campo{this, "NOME_CAMPO", {.chars = 30, .upperCase = true}};
    TSpeedButton B_Campo{this, Icon::Search, {.hint = "Pesquisa Proprietário"}};
    TDBEdit DBE_Descricao{this, "DESCRICAO", {.chars = 40}};
    TDBEdit DBE_Posicao{this, "POSICAO", {.chars = 5}};
    TDBEdit DBE_Tamanho{this, "TAMANHO", {.chars = 5}};
    TDBRadioGroup DBRG_Tipo{this, "TIPO", " Tipo ", {{"Código Barra", 0}, {"Linha Digitável", 1}}, {.columns = 2}};

private:
    void Arrange();
    void DBE_CampoExit();
};

class TF_Copia_Config_Boleto : public TFilter {
    using sql = U_TipoCodBar_sql;

public:
    TF_Copia_Config_Boleto();

    void B_OKClick() override;

    double idTipoCodBarOrigem = 0;
    TLabel L_BancoOrigem{this, "", {.bold = true}};
    TLabel L_TipoCodBarOrigem{this, "", {.bold = true}};
    TNumEdit E_BancoDestino{this, {.chars = 8, .decimals = 0}};
    TSpeedButton B_BancoDestino{this, Icon::Search};
    TLabel L_NomeBancoDestino{this, "", {.bold = true}};

private:
    void Arrange();
    void E_BancoDestinoExit();
};

inline FormVar<TF_TipoCodBar> F_TipoCodBar;
inline FormVar<TF_Config_Boleto> F_Config_Boleto;
