// The dialogs of the cheque printing: the change of a listed cheque's payee, the adding of cheques to the list, and
// the number of the first copy.
#pragma once

#include "finance/collection/cheques/C_Detail_Grid.h"

// Created once by the cheque screen's constructor and opened again for each change, over the row
// that is current there.
class TF_Impressao_Cheque_Modifica_Pellaston : public TF_Detail_Grid {
public:
    /// Over the cheque screen's scratch rows.
    explicit TF_Impressao_Cheque_Modifica_Pellaston(TDataSource& cheques);

    TDBEdit DBEdit1;
    TDBEdit DBEdit2;
    TDBEdit DBEdit3;

private:
    void Arrange();
};

inline FormVar<TF_Impressao_Cheque_Modifica_Pellaston> F_Impressao_Cheque_Modifica_Pellaston;

// Takes the account from the cheque screen at each query, so that screen must have set seq_conta
// before this dialog is used.
class TF_Impressao_Cheque_Adiciona_Pellaston : public TF_Single_Form {
public:
    TF_Impressao_Cheque_Adiciona_Pellaston();

    void B_SairClick() override;

    TQuery Q_Nao_Impresso{this};
    TQuery Q_Impresso{this};
    // Starts on the unprinted cheques and is pointed at the other query by b_executaClick. Members
    // are built in the order declared, so this one has to stay ahead of DBGrid1, which is built on
    // it.
    TDataSource DS_Cheques{this, &Q_Nao_Impresso};
    // The code tests the positions 0 and 1, so the order of these items matters.
    TRadioGroup AdrockRadioGroup1{this, "", {{"Não Impressos", 0}, {"Impressos", 1}}, {.columns = 2}};
    TDateEdit AdrockDateTimeEdit1{this, {.enabled = false}};
    TDateEdit AdrockDateTimeEdit2{this, {.enabled = false}};
    TButton b_executa{this, "", Icon::Run, {.hint = "Executa a consulta"}};
    TDBGrid DBGrid1{this, DS_Cheques, {.lines = 10}};
    TSpeedButton b_cancela{this, "&Cancela", Icon::Cancel};

private:
    void Arrange();
    void AdrockRadioGroup1Click();
    void b_executaClick();
    TQuery& Cheques();
    void ReabreConsultas();
};

inline FormVar<TF_Impressao_Cheque_Adiciona_Pellaston> F_Impressao_Cheque_Adiciona_Pellaston;

// Execute tells the caller whether to go on; the number is then read from AdrockSpinEdit1, which
// must still be alive.
class TF_Impressao_Cheque_Pellaston_Numero : public TFilter {
public:
    TF_Impressao_Cheque_Pellaston_Numero();

    void B_CancelaClick() override;

    TSpinEdit AdrockSpinEdit1{this, {.chars = 8, .column = "TALVO_FIN.MOVIMENTO_BANCARIO.DOCUMENTO"}};

private:
    void Arrange();
};

inline FormVar<TF_Impressao_Cheque_Pellaston_Numero> F_Impressao_Cheque_Pellaston_Numero;
