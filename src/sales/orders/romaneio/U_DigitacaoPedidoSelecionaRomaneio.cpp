/*
 * Asks for one load list by number, typed or found by search, and leaves the answer in cancela and
 * romaneio for the caller. Showing the form clears the confirmation, confirming checks the number
 * against the query that also feeds the search, and closing without a confirmation becomes a
 * cancel.
 */
#include "sales/orders/romaneio/U_DigitacaoPedidoSelecionaRomaneio.h"

#include "sales/orders/romaneio/U_DigitacaoPedidoSelecionaRomaneio.sql.h"

#include "platform/ui/Layout.h"

using sql = U_DigitacaoPedidoSelecionaRomaneio_sql;

TF_DigitacaoPedidoSelecionaRomaneio::TF_DigitacaoPedidoSelecionaRomaneio() : TF_Single_Form5("Selecione o Romaneio")
{
    B_Sair.SetCaption("&Ok");
    Sair1.SetCaption("C&onfirma");
    // Enter confirms, as the menu item says.
    NumEdit1.OnKeyDown = [this](KeyEvent& key) {
        if (key.Is(Qt::Key_Return)) {
            key.Swallow();
            B_Sair.Click();
        }
    };
    AddButtons({SpeedButton3});
    SetBody(Form{{"Romaneio", Row{NumEdit1, SpeedButton1}}});
    SpeedButton1.OnClick = {this, &TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton1Click};
    SpeedButton3.OnClick = {this, &TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton3Click};
}

void TF_DigitacaoPedidoSelecionaRomaneio::FormShow()
{
    TF_Single_Form5::FormShow();
    // A form shown a second time must not carry over the confirmation of the first.
    confirmado = false;
    NumEdit1.SetFocus();
}

QString TF_DigitacaoPedidoSelecionaRomaneio::Romaneios(bool umSo) const
{
    return HabilitaTrechoSQL(vFiltroDigitacaoPedido == "R" ? sql::RomaneiosRegiao : sql::RomaneiosEquipe, {"ROMANEIO"},
                             umSo);
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton1Click()
{
    NumEdit1.SetFocus();
    const Variant escolhido =
        Pesquisar({.Sql = Romaneios(false), .ResultField = 1, .DefaultField = 2, .Operador = "Contendo"});
    if (!escolhido.IsNull())
        NumEdit1.SetText(QString::number(escolhido.AsInteger()));
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_SairClick()
{
    // Enter clicks this button while the focus is still in NumEdit1, so the typed number is
    // committed before it is read.
    CommitActiveControl();
    // Refuse ends the click here: with an unknown number the dialog stays open and confirmado
    // stays false.
    if (!Existe(Romaneios(true), {{"sequencial_romaneio", NumEdit1.AsInteger()}}))
        Refuse("Atenção! Romaneio não encontrado.", Msg::Information);
    romaneio = QString::number(NumEdit1.AsInteger());
    cancela = 0;
    // FormClose reads this flag, so it is set before the base click gets to close the form.
    confirmado = true;
    TF_Single_Form5::B_SairClick();
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton3Click()
{
    cancela = 1;
    Close();
}

void TF_DigitacaoPedidoSelecionaRomaneio::FormClose(CloseAction& action)
{
    TF_Single_Form5::FormClose(action);
    // The window's close box confirms nothing: the add must not go on without a load list.
    if (!confirmado)
        cancela = 1;
}
