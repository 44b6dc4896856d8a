// The library's connection, and how a session is made ready for it.
#pragma once

#include "platform/data/Database.h"
#include "platform/ui/Translation.h"

class TDataModule_Library {
public:
    TDataModule_Library() = default;
    ~TDataModule_Library();
    TDataModule_Library(const TDataModule_Library&) = delete;

    /// Works on the host's session from now on, and takes the parameters that the host left in it.
    void Attach(Session& handle);
    void SetEmpresa(qint64 empresa);

    /// The connection of every query that names no other. Its Params hold "SERVER NAME", "USER NAME" and the like.
    TDatabase& Database1 = DefaultDatabase();
    TLanguageDispatcher siLangDispatcher_Main;
};

/// Null before DBSync and after LibExit.
extern std::unique_ptr<TDataModule_Library> DataModule_Library;

/// Enables the application's role, whose password is the setting [Banco] SenhaRole, and sets formats and company.
void PreparaSessao(TDatabase& database, qint64 empresa);

/// Gives `database` a prepared session of its own, with the shared connection's login and default company, or
/// `semEmpresa` where the login names none.
void AbreSegundaConexao(TDatabase& database, qint64 semEmpresa = 1);
