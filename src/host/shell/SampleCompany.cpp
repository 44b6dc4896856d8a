#include "host/shell/SampleCompany.h"

#include "host/database/EmbeddedDatabase.h"
#include "platform/core/Files.h"
#include "platform/ui/Dialogs.h"

QString PrepareSampleCompany(bool reset)
{
    const QString file = UserDataFolder() + "empresa-exemplo.db";
    const QString stamp = ChangeFileExt(file, ".versao");
    const QString version = EmbeddedDatabase::Fingerprint();

    const auto outdated = [&] { return !FileExists(stamp) || ReadTextFile(stamp) != version; };
    if (reset || !FileExists(file) ||
        (outdated() && Confirm("A empresa de exemplo foi criada por outra versão do sistema, e algumas telas podem "
                               "falhar.\nDeseja recriá-la? O que foi alterado nela será perdido."))) {
        ForceDirectories(UserDataFolder());
        EmbeddedDatabase::Create(file);
        WriteTextFile(stamp, version);
    }
    return file;
}
