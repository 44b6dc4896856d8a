/*
 * Brings up what an entry point needs (the data module, the shared dialogs, the error handler and
 * the change guard, in that order) and takes it down in reverse. The data module's pointer doubles
 * as the mark that the library is started: StartLibrary creates things only while it is null, and
 * RequireLibrary raises on it.
 */
#include "frame/Library.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_TALVO.h"
#include "frame/dialogs/U_Erro.h"
#include "frame/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Guard.h"
#include "platform/ui/ChangeGuard.h"
#include "platform/ui/Dialogs.h"

namespace {

std::optional<ErrorHandler> errorHandler;
std::optional<ChangeGuard> changeGuard;

} // namespace

void StartLibrary(Session* handle)
{
    if (!handle)
        Raise("DBSync: a conexão com o banco de dados não foi informada.");
    if (!DataModule_Library) {
        DataModule_Library = std::make_unique<TDataModule_Library>();
        F_PesquisaGlobal.Create();
        F_PesquisaGlobal2.Create();
        F_PesquisaGlobal5.Create();
        F_PesquisaGlobal5Report.Create();
        F_Erro.Create();
        errorHandler.emplace([](const std::exception& error) { F_Erro->Translate(error); });
        changeGuard.emplace(ExigeAlteracao);
    }
    // Runs on a repeated call too. If the new session cannot be prepared, everything is torn down,
    // so no library stays half started.
    try {
        DataModule_Library->Attach(*handle);
    } catch (...) {
        StopLibrary();
        throw;
    }
}

void StopLibrary()
{
    changeGuard.reset();
    errorHandler.reset();
    FreeForms(ThisLibrary());
    DataModule_Library.reset();
}

void RequireLibrary()
{
    if (!DataModule_Library)
        Raise("A biblioteca não está conectada ao banco de dados: falta chamar DBSync.");
}

void ExibeFormulario(TForm& form, bool modal)
{
    constexpr double ThreeHours = 0.125;
    if (!modal) {
        // The form's own handler decides first; only a plain hide is turned into a free.
        form.OnClose = [own = form.OnClose](CloseAction& action) {
            own(action);
            if (action == CloseAction::Hide)
                action = CloseAction::Free;
        };
        return form.Show();
    }

    // Takes the form before the clocks are compared, so a refused form is freed too.
    const ScopedForm<TForm> scoped{form};
    if (std::abs(DataHoraServidor() - Now()) > ThreeHours)
        ShowMessage("Data/hora do servidor é muito diferente do computador local.");
    else
        form.ShowModal();
}
