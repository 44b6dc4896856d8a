// The host's login.
#pragma once

#include "platform/ui/Controls.h"

class TF_Entrada : public TForm {
public:
    explicit TF_Entrada(const QString& note);

    /// Refuses the login by raising; the form then stays open.
    Event<> OnLogin;

    TLabel L_Nota{this, {}, {.fontColor = Color::Gray}};
    TEdit E_Usuario{this, {.chars = 30, .upperCase = true}};
    TEdit E_Senha{this, {.chars = 30, .password = true}};
    TNumEdit E_Empresa{this, {.chars = 5}};
    TButton B_Entrar{this, "&Entrar", Icon::Ok};
    TButton B_Cancelar{this, "&Cancelar", Icon::Cancel};

private:
    void B_EntrarClick();
};
