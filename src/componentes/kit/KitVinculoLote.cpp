/*
 * Keeps one small text file for each number, holding the name of a send log, and resolves that
 * name back to a full path.
 */
#include "componentes/kit/KitVinculoLote.h"

#include "componentes/kit/KitGovUtils.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

void TKitVinculoLote::Salvar(const QString& numero, const QString& logEnvio) const
{
    if (IsDigits(numero))
        TKitGovUtils::SaveToFileUtf8("env-lot=" + logEnvio, Pasta + numero);
}

bool TKitVinculoLote::Existe(const QString& numero) const
{
    // LogEnvio and Apagar rely on this check to turn away numbers with other characters.
    return IsDigits(numero) && FileExists(Pasta + numero);
}

QString TKitVinculoLote::LogEnvio(const QString& numero) const
{
    if (!Existe(numero))
        return {};
    // The stored name is relative to DiretorioLog: "env-lot=a.xml" gives DiretorioLog followed by
    // "a.xml".
    const QString log =
        DiretorioLog + TKitGovUtils::GetValueParam(TKitGovUtils::LoadFromFile(Pasta + numero), "env-lot");
    return FileExists(log) ? log : QString();
}

void TKitVinculoLote::Apagar(const QString& numero) const
{
    if (Existe(numero))
        DeleteFile(Pasta + numero);
}
