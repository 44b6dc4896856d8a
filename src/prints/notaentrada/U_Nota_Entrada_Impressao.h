// Before an incoming invoice is printed: its customer, carrier and rural property, confirmed or changed, and saved.
#pragma once

#include "frame/Frame.h"

// Edits the invoice row of the list it was opened for, through the reference it keeps, so the list
// must outlive it. FormShow has to run before the other handlers, because it loads modo, on which
// the three method tests depend. An unrecognised or empty modo is neither A nor C, and the dialog
// then asks for customer and carrier alone.
class TF_Nota_Entrada_Novo;

class TF_Nota_Entrada_Impressao : public TFilter {
public:
    explicit TF_Nota_Entrada_Impressao(TF_Nota_Entrada_Novo& tela);

    void FormShow() override;
    void B_OKClick() override;
    void B_CancelaClick() override;

    TLabel Label2{this, "Cliente"};
    TDBEdit DBEdit1;
    TSpeedButton b_Cliente{this, Icon::Search, {.hint = "Pesquisa Cliente"}};
    TDBText DBText1;
    TLabel Label3{this, "Transportadora"};
    TDBEdit DBEdit2;
    TSpeedButton b_transportadora{this, Icon::Search, {.hint = "Pesquisa Transportadora"}};
    TLabel Lb_Transportadora{this, "-", {.bold = true, .fontColor = Color::Navy}};
    TLabel Label1{this, "Propriedade"};
    TEdit Edit_Propriedade{this, {.chars = 10}};
    TSpeedButton b_propriedade{this, Icon::Search, {.hint = "Pesquisa Propriedade"}};
    TLabel Lb_Propriedade{this, "-", {.bold = true, .fontColor = Color::Navy}};

private:
    void DBEdit1Exit();
    void DBEdit2Exit();
    void b_propriedadeClick();
    void Edit_PropriedadeExit();
    bool MetodoA() const { return modo == "METODO_A"; }
    bool MetodoC() const { return modo == "METODO_C"; }
    // Decides both whether the property is shown and whether a blank one clears the invoice's on
    // OK, so the two stay in step.
    bool PedePropriedade() const { return MetodoA() || MetodoC(); }

    TF_Nota_Entrada_Novo& tela;
    /// How the company invoices, which chooses what the dialog asks.
    QString modo;
};

inline FormVar<TF_Nota_Entrada_Impressao> F_Nota_Entrada_Impressao;
