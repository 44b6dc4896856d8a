// One purchase order delivered by the note open in the editor: the user types or picks the order's document number
// among the supplier family's orders that still have items to receive. Saving has the database generate the note's
// items from the order's, and the header's totals then follow all the orders of the note.
#pragma once

#include "frame/Frame.h"

class TF_Nota_Entrada_Detalhe_Ordem_Novo : public TF_DetailGrid2 {
public:
    TF_Nota_Entrada_Detalhe_Ordem_Novo();

    void FormShow() override;
    void B_GravaClick() override;
    /// Every save, the button's as "Yes" on closing, refuses a line without a valid order first.
    void Grava() override;
    void B_NovoClick() override;
    void b_pesquisaClick();
    /// The typed number against the orders of the supplier family; the order's key, date, process and value.
    void DBEdit1Exit();
    /// Saves the line and, where the company generates items and the items tab is offered, generates them.
    void GeraItemEntrada();
    /// The header's totals from all the note's orders.
    void atualizaDados();

    TDBEdit DBEdit1{this, "NUMERO_ORDEM", {.chars = 14}};
    TSpeedButton b_pesquisa{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TMenuItem Enter1{this, "Enter1", "Enter"};
    TLabel Edit1{this, "", {.bold = true, .fontColor = Color::Navy}};
    TLabel Edit2{this, "", {.bold = true, .fontColor = Color::Navy}};
    TLabel Edit4{this, "", {.align = Align::Right, .bold = true, .fontColor = Color::Navy}};

private:
    void Arrange();
    void LimpaRotulos();
    /// The supplier family's reference: the header's head-office CNPJ, or its supplier's.
    QString Fornecedor() const;
    void Gera(const Variant& nota, const Variant& ano, const Variant& ordem);
};

inline FormVar<TF_Nota_Entrada_Detalhe_Ordem_Novo> F_Nota_Entrada_Detalhe_Ordem_Novo;
