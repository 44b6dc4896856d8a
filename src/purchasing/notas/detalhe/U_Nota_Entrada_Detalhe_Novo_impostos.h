// The widgets of the taxes tab and of the delivered orders' box that the tab's sheet and the header's group of the
// editor hold: the two tax grids with their buttons and pop-ups, and the orders' grid.
#pragma once

#include "frame/Frame.h"

/// The taxes tab: the book-tax lines by CFOP, and the other taxes. The CFOP combo and its label are the tab's own
/// (TAbasView), since the screen state and the tab switch set them.
struct TImpostosView {
    TImpostosView(TForm* form, TQuery& tributacao, TQuery& outros) : form(form), tributacao(tributacao), outros(outros)
    {}
    TForm* form;
    TQuery& tributacao;
    TQuery& outros;

    TSpeedButton SpeedButton1{form, Icon::Search, {.hint = "Pesquisar (F3)"}};
    TSpeedButton b_gera_tributacao{
        form, "Processar", Icon::Refresh, {.hint = "Gera as tributações a partir dos itens", .shortcut = "F9"}};
    TDBGrid view_Tributacao{form, tributacao, {.lines = 3}};
    TMenuItem MenuItem1{form, "Adiciona", "Ins"};
    TMenuItem MenuItem3{form, "Exclui", "Ctrl+Del"};
    TPopupMenu PopupTributacao{form, {&MenuItem1, &MenuItem3}};
    TSpeedButton b_add_tributacao{form, Icon::Add, {.hint = "Adiciona registro "}};
    TSpeedButton b_modifica_tributacao{form, Icon::Edit, {.hint = "Modifica registro "}};
    TSpeedButton b_del_tributacao{form, Icon::Remove, {.hint = "Exclui registro "}};
    TDBGrid view_OutrosImpostos{form, outros, {.lines = 3}};
    TMenuItem Adiciona3{form, "Adiciona", "Ins"};
    TMenuItem Modifica3{form, "Modifica", "Enter"};
    TMenuItem Exclui3{form, "Exclui", "Ctrl+Del"};
    TPopupMenu PopupOutrosImpostos{form, {&Adiciona3, &Modifica3, &Exclui3}};
};

/// The delivered purchase orders of the note, in the header's group "Ordem Compra".
struct TOrdensView {
    TOrdensView(TForm* form, TQuery& ordens) : form(form), ordens(ordens) {}
    TForm* form;
    TQuery& ordens;

    TDBGrid grdOrdemCompra{form, ordens, {.lines = 2}};
    TMenuItem Adiciona1{form, "Adiciona", "Ins"};
    /// A link is never changed, only added or deleted.
    TMenuItem Modifica1{form, "Modifica", "Enter"};
    TMenuItem Exclui1{form, "Exclui", "Ctrl+Del"};
    TPopupMenu PopupOrdens{form, {&Adiciona1, &Modifica1, &Exclui1}};
};
