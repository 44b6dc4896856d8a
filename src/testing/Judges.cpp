/*
 * Hands XML to command line tools and turns their exit codes into test results. The schema and
 * signature checks both go through ProgramAccepts, while CanonicalXml runs xmllint itself because
 * it needs the output. The last two functions only build XML text.
 */
#include "testing/Judges.h"

#include "platform/core/Files.h"
#include "testing/Paths.h"
#include "testing/Peers.h"

#include <QProcess>

testing::AssertionResult ProgramAccepts(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // Puts error output into the same stream, so that the failure message below shows it too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A program that cannot start, crashes or outlasts the default wait fails here just like one
    // that exits with another code.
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
    // TrustPeers writes the certificate file anew and also changes the trust setting, so a check
    // has that side effect.
    return ProgramAccepts("xmlsec1", {"--verify", "--id-attr:Id", element, "--trusted-pem", TrustPeers(), file});
}

QByteArray CanonicalXml(const QString& xml)
{
    const QString path = TestPath("c14n.xml");
    WriteFile(path, xml.toUtf8());
    QProcess xmllint;
    xmllint.start("xmllint", {"--c14n", path});
    xmllint.waitForFinished();
    // The test goes on after this failure, and the caller gets whatever was printed.
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    return xmllint.readAllStandardOutput();
}

QString XmlElement(const QString& name, const QString& ns, const QString& content)
{
    // The content goes in unescaped: "a", "urn:x" and "b" give <a xmlns="urn:x">b</a>.
    const QString open = ns.isEmpty() ? name : name + " xmlns=\"" + ns + '"';
    return '<' + open + '>' + content + "</" + name + '>';
}

QString SoapEnvelope(const QString& body)
{
    return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
           "<SOAP-ENV:Body>" +
           body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}
