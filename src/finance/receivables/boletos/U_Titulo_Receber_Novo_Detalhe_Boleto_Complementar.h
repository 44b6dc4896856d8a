// A new title, with its own boleto, for a title whose boleto the bank has withdrawn: a complementary one ("C") for
// what is still owed after a receipt, or a substitute ("S") for the whole. The database makes the title and records
// the conversion; the same screen undoes it while the new title has no boleto, shows it and prints its boleto.
#pragma once

#include "frame/Frame.h"

#include <deque>

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public TF_Consult_Form5 {
public:
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar();

    void FormShow() override;
    void FormClose(CloseAction& action) override;

    /// "C" or "S", set before showing.
    QString v_origem_processo;

    TQuery Q_NumeroTitulo;
    TQuery Q_LocalizaTitulo;
    TQuery Q_TituloReceberGerado;
    TDataSource DS_TituloReceberGerado{this, &Q_TituloReceberGerado};
    TQuery Q_VerificaBoleto;
    TQuery Q_ParametrosBoletoWeb;
    TQuery Q_Obs_Banco;
    TQuery Q_SolicitaBoletoWeb;

    TLabel txtCliente{this, "", {.bold = true}};
    TEdit edtTitulo{this, {.chars = 20, .column = "TALVO_FIN.TITULO_RECEBER.NUMERO_TITULO"}};
    TEdit edtContaContabil{this, {.chars = 10}};
    TSpeedButton btnContaContabil{this, Icon::Search};
    TLabel lblContaContabil{this, "", {.bold = true}};
    TEdit edtEspecieCobranca{this, {.chars = 6}};
    TSpeedButton btnEspecieCobranca{this, Icon::Search};
    TLabel lblEspecieCobranca{this, "", {.bold = true}};
    TEdit edtBanco{this, {.chars = 6}};
    TSpeedButton btnBanco{this, Icon::Search};
    TLabel lblBanco{this, "", {.bold = true}};
    TEdit edtContaCorrente{this, {.chars = 12}};
    TSpeedButton btnContaCorrente{this, Icon::Search};
    TLabel lblContaCorrente{this, "", {.bold = true}};
    TDateEdit edtDataVencimento{this};
    TRadioGroup cxRadioGroupValor{this, "Valor", {{"Aberto", "VA"}, {"Atualizado", "VT"}}};
    TLabel txtValor{this, "", {.bold = true}};
    TSpeedButton B_Gravar{this, "&Gravar", Icon::Save, {.hint = "Gravar boleto complementar"}};

    /// The number proposed for the new title: the next parcel of the title's number that is free.
    QString ProximoNumeroTitulo();

private:
    void Arrange();
    TDataSet& Titulo() const;
    void Modo(bool convertido);
    void ValorClick();
    void edtContaContabilExit();
    void edtEspecieCobrancaExit();
    void GuardaBanco();
    void edtBancoExit();
    void edtContaCorrenteExit();
    Variant pesquisaContaCorrente(int resultado);
    void btnContaCorrenteClick();
    void MostraConta(const Variant& chave);
    void LimpaContaCorrente();
    /// The company restriction of the account statements, when the accounts are restricted to it.
    NamedValues Restringe(QString& texto, const Variant& empresa) const;
    void B_GravarClick();
    void Gravar();
    void Desfazer();
    void b_detalheClick();
    void b_imprimeClick();
    void fechaQueriesBoletoWeb();

    QString v_numero_titulo;
    double v_sequencial_conta_corrente = 0;
    double OldCodBanco = 0;
    double NewCodBanco = 0;
    bool convertido = false;
};

inline FormVar<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar> F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;

/// The new title of a conversion, to be looked at.
class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TF_Single_Form5 {
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TDataSource& titulo);

    /// One for each column shown, in the order of the form.
    std::deque<TDBText> textos;
};

/// The screen over the title that the title editor shows: "C" complementary, "S" substitute.
void MostraBoletoComplementar(const QString& origem);
