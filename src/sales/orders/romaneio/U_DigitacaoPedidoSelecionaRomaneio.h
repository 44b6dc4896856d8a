// The dialog in which the user names an existing load list to add orders to, instead of creating one.
#pragma once

#include "frame/Frame.h"

class TF_DigitacaoPedidoSelecionaRomaneio : public TF_Single_Form5 {
public:
    TF_DigitacaoPedidoSelecionaRomaneio();

    void FormShow() override;
    void B_SairClick() override;
    void FormClose(CloseAction& action) override;

    /// "R": load lists of the owner's sales regions; otherwise of the owner's sales teams.
    QString vFiltroDigitacaoPedido = "R";
    /// 1 unless a load list was confirmed, whichever way the dialog was closed.
    int cancela = 0;
    /// The confirmed load list.
    QString romaneio;

    TNumEdit NumEdit1{this, {.chars = 12, .decimals = 0, .format = ",0"}};
    TSpeedButton SpeedButton1{this, Icon::Search, {.hint = "Pesquisa Romaneios", .shortcut = "F3"}};
    TSpeedButton SpeedButton3{this, "&Cancel", Icon::Cancel, {.hint = "Sair do programa"}};

private:
    QString Romaneios(bool umSo) const;
    void SpeedButton1Click();
    void SpeedButton3Click();

    bool confirmado = false;
};

inline FormVar<TF_DigitacaoPedidoSelecionaRomaneio> F_DigitacaoPedidoSelecionaRomaneio;
