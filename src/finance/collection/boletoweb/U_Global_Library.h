// The finance service connection: a session of its own for the remittance and return routines of the boleto web
// service, opened for each routine and closed at its end, and the dated text log of the service.
#pragma once

#include "platform/data/Database.h"

class TGlobal_Library {
public:
    /// Opens the session with the shared connection's login; the role, the formats and the login's company, or
    /// company 0 when it names none, are set.
    TGlobal_Library();
    ~TGlobal_Library();

    void SetEmpresa(qint64 empresa);

    TDatabase DBXConnection;
};

/// The instance that is alive, or null.
extern TGlobal_Library* Global_Library;

/// Makes the instance for a routine where there is none, and frees it when that routine ends, whatever happens.
class [[nodiscard]] ConexaoServico {
public:
    ConexaoServico();
    ~ConexaoServico();
    ConexaoServico(const ConexaoServico&) = delete;
    ConexaoServico& operator=(const ConexaoServico&) = delete;

    TDatabase& operator*() const { return Global_Library->DBXConnection; }

private:
    std::unique_ptr<TGlobal_Library> propria;
};

/// These need the live instance.
QString UsuarioConexaoServico();
qint64 ProximoValorSequence(const QString& sequence);

/// Appends a line to the day's file of "LogPDV" in the installation's folder: `Nome` + "yymmdd.txt", by default
/// "Notificacoes_yymmdd.txt".
void SaveLog(const QString& msg, const QString& Nome = {});
