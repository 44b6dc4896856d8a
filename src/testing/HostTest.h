// The fixture of the tests that go the whole way: the reference host, the real library files and a private sample
// company. Put `testing/host` in TEST_DEPENDS, with the modules of the forms that the test names.
//
// The libraries have their own globals and connection. So act on a form only through `user`, and never through this
// program's copy of its F_ variable.
#pragma once

#include "host/shell/Host.h"
#include "host/shell/U_Principal.h"
#include "testing/Database.h"
#include "testing/PrintCapture.h"
#include "testing/User.h"

class HostTest : public DatabaseTest {
protected:
    /// Logged in as ADMIN, in company 1.
    HostTest();

    /// Unloads the libraries, and loads them anew for that login.
    void LoginAs(const QString& name, int company = 1, int language = 1);
    void Logout();

    /// Presses the host's button with that caption. The script works in the screen, and must close it.
    template <class T>
    void Open(const QString& caption, std::function<void(T&)> script)
    {
        user.ExpectModal<T>(std::move(script));
        user.Click(window->Button(caption));
    }

    /// Errors go to the libraries' own handler, not to user.ExpectError: its form will show this text.
    void ExpectErrorForm(const QString& text);

    PrintCapture prints;
    User user;
    std::optional<Host> host;
    std::optional<TF_Principal> window;
};
