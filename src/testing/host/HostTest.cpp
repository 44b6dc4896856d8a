/*
 * Keeps a logged-in host and its window for each test, starting as ADMIN, and fails the test on a
 * modal form nobody expected, quoting its message if it is a TF_Erro.
 */
#include "testing/HostTest.h"

#include "frame/dialogs/U_Erro.h"
#include "host/database/EmbeddedDatabase.h"

HostTest::HostTest()
{
    user.OnOtherModal = [](TForm& form) {
        const auto* error = dynamic_cast<TF_Erro*>(&form);
        ADD_FAILURE() << "Unexpected modal form " << form.ClassName() << ' ' << (error ? error->Mensagem.Text() : "");
    };
    LoginAs("ADMIN");
}

void HostTest::LoginAs(const QString& name, int company, int language)
{
    Logout();
    host.emplace(EmbeddedDatabase::OpenTrusted(DatabaseFile(), name), HostLogin{"teste", name, company, language});
    window.emplace(*host);
}

void HostTest::Logout()
{
    // The window was built on the host, so it goes first.
    window.reset();
    host.reset();
}

void HostTest::ExpectErrorForm(const QString& text)
{
    user.ExpectModal<TF_Erro>([this, text](TF_Erro& form) {
        EXPECT_CONTAINS(form.Mensagem.Text(), text);
        user.Click(form.B_OK);
    });
}
