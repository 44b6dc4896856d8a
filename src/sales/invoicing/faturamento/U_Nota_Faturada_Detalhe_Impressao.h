// The boletos of the invoices of one load list: on the bank's pre-printed form, through the print that the bank
// names, with the numbers that the user types; or on a laser printer, each title with the our number that the database
// gives it. The screen also tells the user when an account's range of our numbers ends.
#pragma once

#include "frame/Frame.h"
#include "platform/print/RDprint.h"

class TF_Nota_Faturada_Detalhe_Impressao : public TFilter {
public:
    TF_Nota_Faturada_Detalhe_Impressao();

    void FormShow() override;

    /// True when the account's next our number lies beyond its range. It warns already when the next number is the
    /// last one, and when the account asks to be told that the range is ending.
    bool AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente);

    void Q_NotaAfterOpen(TDataSet&);
    void CheckBox1Click();
    /// F3 looks the bank up.
    void CurrencyEdit1Exit();
    void b_bancoClick();
    /// The selected invoices' titles of the typed bank, on that bank's form.
    void b_imprimeClick();
    /// The selected invoices' titles, each with its our number, on the laser printer.
    void B_ImpressaoLaserClick();

    TQuery Q_Nota{this};
    TQuery Q_NotaMarchant{this};
    TQuery Q_Indice{this};
    TQuery Q_SequenciaBoleto{this};
    TQuery Q_Impressao_Boleto{this};

    TDBGrid DBGrid1{this, Q_Nota};
    TCheckBox CheckBox1{this, "Selecionar Todos"};
    TNumEdit CurrencyEdit1{this, {.chars = 6, .decimals = 0}};
    TSpeedButton b_banco{this, "", Icon::Search, {.hint = "Pesquisa Bancos"}};
    TLabel Label5{this, "<Todos>", {.bold = true, .fontColor = Color::Navy}};
    TDateEdit AdrockDateTimeEdit1{this};
    TCurrencyEdit boleto_1{this, {.chars = 14}};
    TCurrencyEdit boleto_2{this, {.chars = 14}};
    TButton b_imprime{this, "&Imprimir", Icon::Print};
    TButton B_ImpressaoLaser{this, "Impressão a &Laser", Icon::Print, {.visible = false}};
    TButton b_Sair{this, "&Sair", Icon::Exit};
    TRDprint RDprint{this, 24, 82, Seis, S12cpp};

    /// The invoice's company, set by the opener; 0 is the current company.
    double Empresa = 0;
    QString Metodo_Faturamento;
    QString Calculo_Mora;
    QString Calculo_Multa;
    QString RamoAtividade;
    /// The selected invoices of companies outside "FRIG" and "SOAP", parted by commas.
    QString clausula_in;
    /// The bank whose print the dot-matrix print calls.
    double banco = 0;
    /// The design text of Q_Impressao_Boleto: every print starts from it.
    QString sql_impressao_boleto;

private:
    void Arrange();
    /// Marks every row of the list.
    void SelecionaTodas();
    /// Empties key 0 and clausula_in, then puts the selected invoices of "FRIG" and "SOAP" under key 0 and those of
    /// other companies into clausula_in, whose keys it returns.
    std::vector<Variant> NotasSelecionadas();
    /// Stops, with the laser print's box, when no invoice is selected.
    void ExigeSelecao();
    int laser = 0;
};

inline FormVar<TF_Nota_Faturada_Detalhe_Impressao> F_Nota_Faturada_Detalhe_Impressao;

/// The six lines of the range warning. `acabou` for a range that has ended, else one that is ending.
QString MensagemFaixaNossoNumero(bool acabou, const QString& tipoNumeracao, const QString& conta, qint64 proximo,
                                 const QString& fim, const QString& banco);
