/*
 * Turns relative names into cleaned paths under a few roots: the source and build folders fixed at
 * compile time, the shared folder chosen by the environment, and the test's sandbox. Only KeptPath
 * touches the disk.
 */
#include "testing/Paths.h"

#include "testing/Sandbox.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Under(const QString& folder, const QString& relative)
{
    return QDir::cleanPath(folder + '/' + relative);
}

} // namespace

QString SourcePath(const QString& relative)
{
    return Under(PROJECT_DIR "/src", relative);
}

QString BuildPath(const QString& relative)
{
    return Under(BUILD_DIR, relative);
}

QString KeptPath(const QString& relative)
{
    const QString path = BuildPath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QString SharedPath(const QString& relative)
{
    // The published fiscal data is found where its own README says: FISCAL_DATA_DIR, else beside the rest.
    const QString fiscal = qEnvironmentVariable("FISCAL_DATA_DIR");
    if (!fiscal.isEmpty() && (relative == "fiscal" || relative.startsWith("fiscal/")))
        return Under(fiscal, relative.mid(6));
    return Under(qEnvironmentVariable("VARNOK_SHARED", PROJECT_DIR "/../shared"), relative);
}

QString TestPath(const QString& relative)
{
    return Under(Sandbox::Folder(), relative);
}
