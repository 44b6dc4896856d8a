#include "testing/Judges.h"

#include "testing/Peers.h"

#include <QProcess>

testing::AssertionResult ProgramAccepts(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << program.toStdString() << ": " << process.readAll().toStdString();
}

testing::AssertionResult SchemaAccepts(const QString& file, const QString& schema)
{
    return ProgramAccepts("xmllint", {"--noout", "--schema", schema, file});
}

testing::AssertionResult SignatureAccepts(const QString& file, const QString& element)
{
    return ProgramAccepts("xmlsec1", {"--verify", "--id-attr:Id", element, "--trusted-pem", TrustPeers(), file});
}
