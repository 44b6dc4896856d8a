// One goods note whose freight the carrier's freight note open in the editor pays: the user types or picks the goods
// note's supplier and number, and the dialog finds the note itself.
#pragma once

#include "frame/Frame.h"

class TF_Nota_Entrada_Frete_Novo : public TF_DetailGrid2 {
public:
    TF_Nota_Entrada_Frete_Novo();

    void FormShow() override;
    /// Every save, the buttons' as "Yes" on closing, finds the typed note's key first and stops on a number of none.
    void Grava() override;

    /// The key of the goods note typed; refuses the save when none of the supplier's notes in the company has that
    /// number, or when the user picks none among several.
    void ObtemSequencialNota();
    void b_fornecedorClick();
    void DBEdit1Exit();
    void b_NotaClick();

    TDBEdit DBEdit1{this, "CODIGO_FORNECEDOR", {.chars = 8}};
    TSpeedButton b_fornecedor{this, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TDBText DBText1{this, "RAZAO_SOCIAL", {.stretch = true}};
    TDBEdit DBEdit2{this, "NOTA_ENTRADA", {.chars = 10}};
    TSpeedButton b_Nota{this, Icon::Search, {.hint = "Pesquisar"}};

private:
    void Arrange();
};

inline FormVar<TF_Nota_Entrada_Frete_Novo> F_Nota_Entrada_Frete_Novo;
