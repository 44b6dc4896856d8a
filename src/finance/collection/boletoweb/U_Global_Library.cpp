#include "finance/collection/boletoweb/U_Global_Library.h"

#include "finance/collection/boletoweb/U_Global_Library.sql.h"
#include "frame/Consultas.h"
#include "frame/U_DataModule_Library.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

using sql = U_Global_Library_sql;

TGlobal_Library* Global_Library = nullptr;

TGlobal_Library::TGlobal_Library()
{
    AbreSegundaConexao(DBXConnection, 0);
}

TGlobal_Library::~TGlobal_Library() = default;

void TGlobal_Library::SetEmpresa(qint64 empresa)
{
    ExecSQL(sql::SetEmpresa, {{"EMPRESA", empresa}}, DBXConnection);
}

ConexaoServico::ConexaoServico()
{
    if (!Global_Library) {
        propria = std::make_unique<TGlobal_Library>();
        Global_Library = propria.get();
    }
}

ConexaoServico::~ConexaoServico()
{
    if (propria)
        Global_Library = nullptr;
}

QString UsuarioConexaoServico()
{
    return SelectValue(sql::Usuario, {}, Global_Library->DBXConnection).AsString();
}

qint64 ProximoValorSequence(const QString& sequence)
{
    const QString nome = sequence.trimmed();
    try {
        // The name comes from the code, never from outside.
        return SelectValue("SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL", {}, Global_Library->DBXConnection)
            .AsInteger();
    } catch (const std::exception&) {
        Raise("Sequence " + nome + " não existe!");
    }
}

void SaveLog(const QString& msg, const QString& Nome)
{
    const QString pasta = ProgramFolder() + "LogPDV/";
    try {
        ForceDirectories(pasta);
    } catch (const EInOutError&) {
        return;
    }
    const QString dia = FormatDateTime("yymmdd", Now());
    const QString arquivo = pasta + (Nome.isEmpty() ? "Notificacoes_" : Nome) + dia + ".txt";
    QString linha = msg;
    if (!msg.contains("INICIO")) {
        if (msg.contains("FIM"))
            linha += "\r\n";
        else
            linha = FormatDateTime("dd/mm/yyyy hh:nn:ss", Now()) + " - " + msg;
    }
    AppendFile(arquivo, Encode(linha + "\r\n"));
}
