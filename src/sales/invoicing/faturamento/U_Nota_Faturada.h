// The invoiced notes of a load list, from which they are printed. Every outgoing-invoice layout works on this form:
// its queries hold what the layouts print, its fields what the run has chosen, its printers the form's geometry.
#pragma once

#include "frame/Frame.h"
#include "platform/core/Brazil.h"
#include "platform/print/Printer.h"
#include "platform/print/RDprint.h"

class TF_Nota_Faturada : public TF_Single_Form5 {
public:
    TF_Nota_Faturada();
    ~TF_Nota_Faturada() override;

    void FormShow() override;
    /// Lists the invoices of that load list, keeping the current one where it still is.
    void AbreRomaneio(const Variant& romaneio);

    /// Hands the marked invoices to the configured layout.
    void b_imprime_notaClick();
    /// Hands the selected invoices to the configured duplicate print.
    void b_imprime_duplicataClick();
    /// Opens the boleto print of the load list.
    void b_imprime_boletoClick();
    /// Generation for the selected invoices, or the options that lead to the load's bills.
    void b_Exportacao_FreteClick();
    /// The freight button's caption, from whether every invoice of the load has its freight bill.
    void VerificaFreteCTRC();
    /// Rec with blanks in front up to QUANT characters; a longer text whole.
    static QString RetRec(const QString& Rec, int QUANT);
    void RDprintCancel();

    TQuery Q_Nota_Fiscal{this};
    TQuery Q_Total{this};
    TQuery Q_Imprime_Nota{this};
    TQuery Q_Item_Nota{this};
    TQuery Q_Item_Nota_Frig{this};
    TQuery Q_Item_Nota_MetodoC{this};
    TQuery Q_Item_Nota_Orlesca{this};
    TQuery Q_Item_Nota_Ansbrook{this};
    TQuery Q_Item_Nota_Geral{this};
    TQuery Q_Fatura{this};
    TQuery Q_Observacao{this};
    TQuery Q_Observacao_MetodoC{this};
    TQuery Q_ObservacaoMarchant{this};
    TQuery Q_VerificaMarchant{this};
    TQuery Q_VerificaDistribuicao{this};
    TQuery Q_Parametros{this};
    TQuery Q_Frete{this};
    TQuery Q_PesoNota{this};
    TQuery Q_Resumo{this};
    TQuery Q_VerificaPauta{this};
    TQuery Q_VerificaReducao{this};
    TQuery Q_Atualiza_Titulo{this};
    TQuery Q_Atualiza_NotaC{this};
    TQuery Q_Atualiza_Nota{this};
    TQuery Q_Impressao_Duplicata{this};
    TQuery Q_Impressao_Duplicata_MetodoC{this};
    TQuery Q_Duplicata_Marchant{this};
    TQuery Q_DuplicataSemTitulo{this};
    TQuery Q_Impressao_Duplicata_Gastrum{this};
    /// Given its statement by the print that reads the titles' observations.
    TQuery Q_Titulo_Observacao{this};

    TRDprint RDprint{this, 72, 170, Seis, S20cpp};
    TRDprint RDprint1{this, 64, 80, Oito, S17cpp};
    TRDprint RDprint4{this, 66, 80, Seis, S10cpp};
    TRDprint RDPrintDup{this, 36, 80, Seis, S10cpp};
    TPrintDialog PrintDialog1;
    TExtenso Extenso1;

    TDBGrid DBGrid1{this, Q_Nota_Fiscal};
    TDBText T_Total{this, {Q_Total, "VALOR_TOTAL"}};
    TDBText T_Quantidade{this, {Q_Total, "QUANTIDADE"}};
    TSpeedButton b_imprime_nota{
        this, "Nota Fiscal", Icon::Print, {.hint = "Imprime as notas marcadas", .shortcut = "F9"}};
    /// "Gerar CTRC" while some invoice of the load has no freight bill, else "CTRC".
    TSpeedButton b_Exportacao_Frete{
        this, "Gerar CTRC", Icon::Run, {.hint = "Conhecimentos de frete das notas", .shortcut = "F6"}};
    TQuery Q_VerificaFreteCTRC{this};
    TSpeedButton b_imprime_duplicata{this, "&Duplicata", Icon::Print, {.hint = "Imprime as duplicatas"}};
    TSpeedButton b_imprime_boleto{this, "&Boleto", Icon::Print, {.hint = "Imprime os boletos"}};
    TMenuItem NotaFiscal1{this, b_imprime_nota, "F9"};
    TMenuItem Duplicata1{this, b_imprime_duplicata};
    TMenuItem Boleto1{this, b_imprime_boleto};

    /// The design text of Q_Imprime_Nota: it ends in its WHERE clause, for a layout to add to.
    QString sql_impressao;
    /// The marked invoices of companies outside "FRIG" and "SOAP", parted by commas.
    QString clausula_in;
    QString extenso;
    /// The base duplicate statement, chosen whenever the list is shown: it ends in its WHERE clause.
    QString sql_impressao_duplicata;
    /// The lines of the duplicate file being written.
    QStringList F;
    /// The value in words, in the pieces that a duplicate prints.
    QString texto1, texto2, texto3;
    /// The special-conditions line, and whether the user has been asked for it in this run.
    QString CondEspeciais;
    bool VerificouCondEspeciais = false;
    /// The fiscal number of the invoice being printed.
    double numero_nota_inicial = 0;
    /// 0: numbers come from the company's sequence; above 0: the user gives the first.
    double controla_formulario = 0;
    int utiliza_nfe = 0;
    /// 1 production, 2 test.
    int tipo_ambiente = 1;
    QString tipo_emissor;

private:
    void Arrange();
    /// Asks for the first number; false when the user does not confirm it.
    bool PerguntaNumeroInicial();
    /// The statement that suits the company and the load list of the current invoice.
    void EscolheSqlDuplicata();
    Variant romaneio;
};

inline FormVar<TF_Nota_Faturada> F_Nota_Faturada;
