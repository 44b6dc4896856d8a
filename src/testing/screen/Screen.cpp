/*
 * Runs screens on a library started over the test's database session, and answers the modal forms
 * that they open. LoginAs connects as another user and starts the library again on that session.
 * The Expect methods only register an answer, so they come before the action that opens the form.
 */
#include "testing/Screen.h"

#include "frame/Library.h"
#include "frame/U_DataModule_Library.h"
#include "frame/dialogs/U_Login_Confirmacao.h"
#include "frame/dialogs/U_PesquisaGlobal.h"

namespace {

void Choose(User& user, TF_Pesquisa& lookup, const Variant& result)
{
    // ResultField counts from 1: a value of 1 means Fields()[0].
    const QString field = lookup.Query.Fields()[lookup.ResultField - 1]->FieldName();
    const bool found = !result.IsNull() && lookup.Query.Locate({{field, result}});
    // A null result cancels on purpose. A value that is not found fails the test and cancels too,
    // so the look-up still gets an answer.
    EXPECT_TRUE(found || result.IsNull()) << "The look-up does not offer " << result.AsString();
    user.Click(found ? lookup.B_OK : lookup.B_Cancela);
}

} // namespace

ScreenTest::RunningFrame::RunningFrame(Session& session)
{
    StartLibrary(&session);
}

ScreenTest::RunningFrame::~RunningFrame()
{
    StopLibrary();
}

ScreenTest::ScreenTest() : frame(DatabaseSession()) {}

void ScreenTest::LoginAs(const QString& name, int company)
{
    ConnectAs(name);
    StartLibrary(&DatabaseSession());
    DataModule_Library->SetEmpresa(company);
}

void ScreenTest::ShowEditor(TF_DetailGrid& editor, TQuery& query, void (TF_DetailGrid::*start)())
{
    // Only the TRestricoes part of the editor is replaced.
    static_cast<TRestricoes&>(editor) = RestricoesUsuario();
    editor.SaveObjectsNow = start == &TF_DetailGrid::Novo ? editor.NO_Insert : editor.NO_Update;
    editor.MainTable = query;
    (editor.*start)();
    editor.Show();
}

void ScreenTest::ExpectLookup(const Variant& result, const QString& word)
{
    // The captures are copies, as the handler runs after this method has returned.
    user.ExpectModal<TF_Pesquisa>([=, this](TF_Pesquisa& lookup) {
        if (!word.isEmpty()) {
            user.Type(lookup.E_Pesquisa, word);
            user.Click(lookup.B_Pesquisar);
        }
        Choose(user, lookup, result);
    });
}

void ScreenTest::ExpectLookupAmong(const std::vector<Variant>& offered, const Variant& result)
{
    user.ExpectModal<TF_Pesquisa>([=, this](TF_Pesquisa& lookup) {
        EXPECT_EQ(ValoresDe(lookup.Query, lookup.Query.Fields()[lookup.ResultField - 1]->FieldName()), offered);
        Choose(user, lookup, result);
    });
}

void ScreenTest::ExpectLogin(const QString& name, const QString& password)
{
    user.ExpectModal<TF_Login_Confirmacao>([=, this](TF_Login_Confirmacao& login) {
        user.Type(login.Usuario, name);
        user.Type(login.Senha, password);
        user.Click(login.B_OK);
    });
}
