/*
 * Raises the CT-e exceptions and reads back the log that raising them writes, in the program's
 * folder or in one passed in. The file depends on the exception's family, so the tests look in one
 * log for the line and in the other for its absence. The remaining cases are a folder that does
 * not exist, a log that cannot be written and two threads raising together.
 */
#include "componentes/cte/CTeException.h"
#include "platform/core/Files.h"
#include "testing/Sandbox.h"
#include "testing/Test.h"

#include <QRegularExpression>
#include <QUuid>

#include <thread>

namespace {

using namespace cte;

// A missing file gives an empty list, so a test fails on its count of lines and not on a read
// error.
QStringList LinesWith(const QString& path, const QString& part)
{
    return FileExists(path) ? ReadTextFile(path, Encoding::Utf8).split("\r\n").filter(part) : QStringList{};
}

// The log in the program's folder outlives a test, so a message that is new on each call keeps old
// lines out of the count.
QString Unique()
{
    return "falha " + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

TEST(CTeException, LogsOneLineInTheFamilysFileAndTheProgramsFolderByDefault)
{
    const QString message = Unique();
    EXPECT_ERROR(throw EKitCTeCheckParams(message, ""), message);
    const QStringList lines = LinesWith(ProgramFolder() + "cte_exception.log", message);
    ASSERT_EQ(lines.size(), 1);
    // The line starts with date, time to the millisecond, a number and the class name; the message
    // follows after " : ".
    static const QRegularExpression line(R"(^\[\d\d/\d\d/\d{4} \d\d:\d\d:\d\d:\d{3}\] \d+ - EKitCTeCheckParams : )");
    EXPECT_TRUE(line.match(lines[0]).hasMatch()) << lines[0];
    EXPECT_TRUE(lines[0].endsWith(" : " + message));

    const QString folder = Sandbox::Folder() + "/logs/";
    ForceDirectories(folder);
    EXPECT_ERROR(throw EKitCTeCCeException(CreateFmt, QString("Data %1 inválida: %2").arg("x", message), folder),
                 message);
    EXPECT_EQ(LinesWith(folder + "cteeventos_exception.log", message).size(), 1);
    // A letter's exception writes to cteeventos_exception.log alone, so the general log does not
    // exist in this folder until the next raise creates it.
    EXPECT_FALSE(FileExists(folder + "cte_exception.log"));
    // A folder given without its final separator still holds the log.
    EXPECT_ERROR(throw EKitCTeException(message, Sandbox::Folder() + "/logs"), message);
    EXPECT_EQ(LinesWith(folder + "cte_exception.log", message).size(), 1);
}

TEST(CTeException, AMissingFolderGetsNothingAndTheErrorStillComes)
{
    const QString folder = Sandbox::Folder() + "/nao-existe/";
    EXPECT_ERROR(throw EKitCTeFileNotFoundException("sem pasta", folder), "sem pasta");
    // The folder is not created for the log's sake, and the caller still gets the original error.
    EXPECT_FALSE(DirectoryExists(folder));
}

TEST(CTeException, ALogThatCannotBeWrittenSaysSo)
{
    const QString folder = Sandbox::Folder() + "/bloqueada/";
    ForceDirectories(folder + "cte_exception.log"); // a folder where the file should be
    EXPECT_ERROR(throw EKitCTeCheckParams("x", folder), "Não foi possível gravar o log no arquivo");
    // When logging fails, the log's error replaces the original one. The narrower type is caught
    // first, because a handler for the base would take both and hide the difference.
    try {
        throw EKitCTeCheckParams("x", folder);
    } catch (const EKitCTeException&) {
        ADD_FAILURE() << "the log's own error is not one that logs";
    } catch (const EKitCTeBaseException&) {
    }
}

TEST(CTeException, ThreadsRaisingAtOnceWriteWholeLines)
{
    const QString folder = Sandbox::Folder() + "/threads/";
    ForceDirectories(folder);
    // Long messages make it likely that two writers without a lock would mix their text within a
    // line.
    const QString message = QString(4000, 'm');
    // Catches inside the loop: an exception leaving a thread's function would end the program.
    auto raise = [&] {
        for (int i = 0; i < 50; ++i)
            try {
                throw EKitCTeMaxSizeException(message, folder);
            } catch (const Exception&) {
            }
    };
    std::thread a(raise), b(raise);
    a.join();
    b.join();
    const QStringList lines =
        ReadTextFile(folder + "cte_exception.log", Encoding::Utf8).split("\r\n", Qt::SkipEmptyParts);
    // Two threads of 50 raises each give 100 lines; a lost or split line would change the count or
    // spoil the ending checked below.
    EXPECT_EQ(lines.size(), 100);
    for (const QString& line : lines)
        ASSERT_TRUE(line.endsWith("EKitCTeMaxSizeException : " + message));
}

} // namespace
