// What the two logins of the collection parameters share: a user and a password, tried on a connection of the
// dialog's own, so that the application's connection stays as it is.
#pragma once

#include "frame/Frame.h"

class TF_Login_Cobranca : public TForm {
public:
    void FormShow() override;

    virtual void B_OKClick() = 0;
    void B_CancelClick();

    TEdit EDT_User{this, {.chars = 26, .upperCase = true}};
    /// What is typed reaches the database in lower case.
    TEdit EDT_PW{this, {.chars = 26, .password = true}};
    TButton B_OK{this, "&OK", Icon::Ok};
    TButton B_Cancel{this, "&Cancel", Icon::Cancel};
    TDatabase Database_Login{this};

protected:
    explicit TF_Login_Cobranca(const QString& caption);

    /// Logs in with what was typed; a refused login raises the database's error.
    void Conecta();
};
