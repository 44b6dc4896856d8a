// The fixture of the screen tests: a private sample company, the started frame, a scripted user and the printers.
// Put `testing/screen` in the module's TEST_DEPENDS.
#pragma once

#include "frame/Frame.h"
#include "testing/Database.h"
#include "testing/PrintCapture.h"
#include "testing/User.h"

class ScreenTest : public DatabaseTest {
protected:
    /// Logged in as ADMIN, in company 1.
    ScreenTest();

    /// Goes on as another user of the sample company, or in another company. Open no form before it.
    void LoginAs(const QString& name, int company = 1);

    /// Makes the form in its global variable and shows it, modeless, so that the test can go on.
    template <class T, class... Args>
    T& Open(FormVar<T>& variable, Args&&... args)
    {
        T& form = variable.Create(ThisLibrary(), std::forward<Args>(args)...);
        form.Show();
        return form;
    }

    /// These show an editor, modeless, over a new or the current row of the query. They make it unless its list has.
    template <class T>
    T& OpenNew(FormVar<T>& variable, TQuery& query)
    {
        ShowEditor(variable ? *variable : variable.Create(), query, &TF_DetailGrid::Novo);
        return *variable;
    }
    template <class T>
    T& OpenEdit(FormVar<T>& variable, TQuery& query)
    {
        ShowEditor(variable ? *variable : variable.Create(), query, &TF_DetailGrid::Altera);
        return *variable;
    }

    /// A look-up will come, in which the user searches for `word` if there is one, and chooses the row whose result is
    /// `result`. Null cancels it.
    void ExpectLookup(const Variant& result, const QString& word = {});
    /// The same; and the results of all the rows that it offered must be these, in this order.
    void ExpectLookupAmong(const std::vector<Variant>& offered, const Variant& result);
    /// The second login will be asked for, and given. The password of a sample user is the name in lower case.
    void ExpectLogin(const QString& name, const QString& password);

private:
    void ShowEditor(TF_DetailGrid& editor, TQuery& query, void (TF_DetailGrid::*start)());

    /// Comes before the user, who takes the place of the frame's error handler and must go first.
    struct RunningFrame {
        RunningFrame(Session& session);
        ~RunningFrame();
    } frame;

protected:
    PrintCapture prints;
    User user;
};
