#include "testing/Sandbox.h"

#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"
#include "testing/PrintCapture.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

QString testFolder;
QString programFolder;

const std::pair<const char*, const char*> Folders[] = {
    {"TMPDIR", "tmp"},
    {"XDG_CONFIG_HOME", "config"},
    {"XDG_DATA_HOME", "data"},
    {"XDG_RUNTIME_DIR", "run"},
};

} // namespace

struct Sandbox::State {
    QTemporaryDir root;
    std::optional<QApplication> application;
};

Sandbox::Sandbox(int& argc, char** argv) : state(std::make_unique<State>())
{
    testFolder = state->root.filePath("test");
    programFolder = state->root.filePath("programa");
    for (const auto& [variable, name] : Folders)
        qputenv(variable, state->root.filePath(name).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("VARNOK_TEST_PLATFORM", "offscreen").toLocal8Bit());
    qputenv("LC_ALL", "C.UTF-8");
    Reset();
    state->application.emplace(argc, argv);
    ForbidRealPrinting();
}

Sandbox::~Sandbox() = default;

void Sandbox::Reset()
{
    const auto recreate = [](const QString& folder) {
        QDir(folder).removeRecursively();
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    recreate(testFolder);
    for (const auto& [variable, name] : Folders)
        recreate(state->root.filePath(name));
    // The installation's folder is the test's too, and starts empty: what a run of the programs left in the user's
    // (the engines' settings, their logs) is never read, and nothing is left there.
    recreate(programFolder);
    InstalledFolder = programFolder;
    // A file written with no folder lands in the current one: each test its own, as each user has theirs, so that
    // tests running side by side never read each other's.
    QDir::setCurrent(testFolder);
    Clock::Release();
}

QString Sandbox::Folder()
{
    return testFolder;
}
