// The life of a library, as its entry points drive it.
#pragma once

#include "platform/core/Errors.h"

#include <typeinfo>

class Session;
class TForm;

/// DBSync: creates the data module and the shared dialogs, takes over the host's session and installs the error
/// handler. It may be called again, with another session. A null handle raises.
void StartLibrary(Session* handle);

/// LibExit: frees the forms still open, the shared dialogs and the data module. Harmless when nothing was started.
void StopLibrary();

/// Raises before DBSync and after LibExit.
void RequireLibrary();

/// Shows an entry point's form, which must have been made by its FormVar. A modal one is refused when the server's
/// clock is more than three hours from this computer's, and is freed either way; a modeless one is freed when it
/// closes.
void ExibeFormulario(TForm& form, bool modal);

/// A configured print entry point is empty, or is not one of this library's.
class ErroCarregandoDll : public Exception {
public:
    ErroCarregandoDll() : Exception("erro tratado") {}
};

/// Looks a name up in this library's own export table. It gives null for an unknown one, and for one that takes other
/// arguments. The library sets it.
extern void* (*FindExport)(const QString& name, const std::type_info& signature);

/// The export of that exact name; raises ErroCarregandoDll when there is none.
void* EnderecoExportado(const QString& name, const std::type_info& signature);

/// Calls the export that a setting names, as in `ChamaExportado(name, F_Nota_Faturada)`. The objects must have the very
/// types that its routine declares; name them where they do not: `ChamaExportado<TDataSet, Printer>(...)`.
template <class... Objects>
void ChamaExportado(const QString& name, Objects&... objects)
{
    using Function = void(Objects * ...);
    reinterpret_cast<Function*>(EnderecoExportado(name, typeid(Function)))(&objects...);
}
