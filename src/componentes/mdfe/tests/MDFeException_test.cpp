/*
 * Throws the component's exceptions and checks what reaches mdfe_exception.log. Each test first
 * points DefinirPastaLogExcecoes at a sandbox folder of its own, because that setting decides
 * where later exceptions write, and then throws and looks at the file. The concrete classes must
 * leave one line each; the two base classes must leave no file at all.
 */
#include "componentes/mdfe/MDFeException.h"
#include "platform/core/Files.h"
#include "testing/Sandbox.h"
#include "testing/Test.h"

#include <QRegularExpression>

namespace {

using namespace mdfe;

TEST(MDFeException, LogsInTheComponentsFolderWithTwoBlanksFromCreateAndOneFromCreateFmt)
{
    const QString folder = Sandbox::Folder() + "/mdfe/erros/";
    DefinirPastaLogExcecoes(folder);
    EXPECT_ERROR(throw EKitMDFeCheckParamsException("Campo x inválido"), "Campo x inválido");
    EXPECT_ERROR(throw EKitMDFeCheckParamsException(CreateFmt, QString("Campo %1 inválido").arg("x")),
                 "Campo x inválido");
    EXPECT_ERROR(throw EKitMDFeDataSetNaoEncontradoException("ação"), "ação");

    // Every entry ends in CRLF, so the split leaves an empty part after the last one; skipping it
    // makes three throws give three lines.
    const QStringList lines =
        ReadTextFile(folder + "mdfe_exception.log", Encoding::Utf8).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains(QRegularExpression(R"(^\[[\d/: ]+\] \d+ -  EKitMDFeCheckParamsException : )")))
        << lines[0];
    EXPECT_TRUE(lines[1].contains(QRegularExpression(R"(^\[[\d/: ]+\] \d+ - EKitMDFeCheckParamsException : )")))
        << lines[1];
    EXPECT_TRUE(lines[0].endsWith(" : Campo x inválido") && lines[1].endsWith(" : Campo x inválido"));
    EXPECT_TRUE(lines[2].endsWith("EKitMDFeDataSetNaoEncontradoException : ação"));
}

TEST(MDFeException, TheBaseClassesLogNothing)
{
    const QString folder = Sandbox::Folder() + "/mdfe/base/";
    DefinirPastaLogExcecoes(folder);
    EXPECT_ERROR(throw mdfe::EKitException("TLS inválido"), "TLS inválido");
    EXPECT_ERROR(throw EKitMDFeBaseException("x"), "x");
    // The folder differs from the other test's, so a log written there cannot make this check
    // fail.
    EXPECT_FALSE(FileExists(folder + "mdfe_exception.log"));
}

} // namespace
