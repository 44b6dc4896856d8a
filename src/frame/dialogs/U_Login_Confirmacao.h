// Asks for a database user and password, and tries them on a connection of its own.
#pragma once

#include "frame/forms/U_Filter.h"

class TF_Login_Confirmacao : public TFilter {
public:
    TF_Login_Confirmacao();

    void FormShow() override;
    void B_OKClick() override;

    bool conectou = false;
    QString current_user;
    /// The user who logged in may put an overdue customer's order on a load list.
    bool permiteClienteDevRomaneio = false;

    TEdit Usuario{this, {.chars = 26, .upperCase = true}};
    TEdit Senha{this, {.chars = 26, .password = true}};
};

inline FormVar<TF_Login_Confirmacao> F_Login_Confirmacao;

/// The user who logged in; nothing when the dialog was cancelled.
std::optional<QString> ConfirmaLogin();
