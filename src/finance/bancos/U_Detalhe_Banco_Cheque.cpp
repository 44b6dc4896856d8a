/*
 * Edits the print position of a cheque item, with one dialog class serving all seven values of
 * PosicaoCheque. Descreve turns the item into a caption and two column names, and the constructor
 * binds the spin edits to those columns. The data source is that of the bank list, so the dialog
 * writes into the bank row already being edited and has no query of its own.
 */
#include "finance/bancos/U_Detalhe_Banco_Cheque.h"

#include "finance/bancos/U_Banco.h"
#include "platform/ui/Layout.h"

namespace {

struct Item {
    const char* caption;
    const char* linha;
    const char* coluna;
};

const Item& Descreve(PosicaoCheque item)
{
    static const std::map<PosicaoCheque, Item> itens{
        {PosicaoCheque::Valor, {"Detalhes do Valor...", "LINHA_VALOR", "COLUNA_VALOR"}},
        {PosicaoCheque::Extenso1, {"Detalhes do Extenso 1...", "LINHA_EXTENSO1", "COLUNA_EXTENSO1"}},
        {PosicaoCheque::Extenso2, {"Detalhes do Extenso 2...", "LINHA_EXTENSO2", "COLUNA_EXTENSO2"}},
        {PosicaoCheque::Nominal, {"Detalhes do Nominal...", "LINHA_NOMINAL", "COLUNA_NOMINAL"}},
        {PosicaoCheque::Data, {"Detalhes da Cidade e Data...", "LINHA_DATA", "COLUNA_DATA"}},
        {PosicaoCheque::Ano, {"Detalhes do Ano...", "LINHA_ANO", "COLUNA_ANO"}},
        {PosicaoCheque::Vencimento, {"Detalhes Vencimento", "LINHA_VENCIMENTO", "COLUNA_VENCIMENTO"}},
    };
    // A missing item makes at() throw std::out_of_range, so a new PosicaoCheque value needs its
    // entry in the map.
    return itens.at(item);
}

} // namespace

TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(PosicaoCheque item)
    : TF_Single_Form(Descreve(item).caption),
      item(item),
      E_Linha(this, Descreve(item).linha),
      E_Coluna(this, Descreve(item).coluna)
{
    // F_Banco must already hold the list form, as its data source is taken here.
    SetDataSource(&F_Banco->DS_Banco);
    Arrange();
}

void TF_Detalhe_Banco_Cheque::FormShow()
{
    TF_Single_Form::FormShow();
    E_Linha.SetFocus();
}

void TF_Detalhe_Banco_Cheque::B_SairClick()
{
    // A value still being typed reaches the bank row before the dialog closes.
    CommitActiveControl();
    TF_Single_Form::B_SairClick();
}

void TF_Detalhe_Banco_Cheque::Arrange()
{
    // The number of year digits and the due-date text exist in each instance, but are placed only
    // for Ano and Vencimento; Data, for example, shows just LINHA_DATA and COLUNA_DATA.
    if (item == PosicaoCheque::Ano)
        SetBody(Form{{"Linha", E_Linha}, {"Coluna", E_Coluna}, {"Qtd. Caracteres", CB_QuantidadeCasas}});
    else if (item == PosicaoCheque::Vencimento)
        SetBody(Form{{"Linha", E_Linha}, {"Coluna", E_Coluna}, {"Descrição", E_DescricaoVencimento}});
    else
        SetBody(Form{{"Linha", E_Linha}, {"Coluna", E_Coluna}});
}
