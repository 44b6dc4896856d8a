/*
 * Reads PDFs and images by running command line tools on a temporary copy and picking values out
 * of what they print. Nearly every reading method goes through Run, with OnPage to limit the
 * pages, and parses the output with regular expressions. Nothing is cached, so each call starts
 * its tool again. Failures of a tool and missing values are raised as errors.
 */
#include "testing/Pdf.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

// PDF tools measure in points, 72 to the inch: a width of 595 points is about 209.9 mm.
constexpr double MmPerPoint = 25.4 / 72;

// "FILE" among the arguments stands for a file that holds `input`.
QByteArray Run(const QString& tool, QStringList arguments, const QByteArray& input, int alsoFine = 0)
{
    QTemporaryFile file;
    // The flush matters because another process reads the file by name while it is still open
    // here.
    if (!file.open() || file.write(input) != input.size() || !file.flush())
        Raise("Cannot write the input of " + tool);
    // The arguments must contain "FILE", and only its first place is filled. The file is deleted
    // when Run returns.
    arguments.replace(arguments.indexOf("FILE"), file.fileName());

    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(120'000) || (process.exitCode() != 0 && process.exitCode() != alsoFine))
        Raise(tool + " failed: " + process.errorString() + "\n" + process.readAllStandardError());
    return process.readAllStandardOutput();
}

QStringList OnPage(int page, const QStringList& arguments)
{
    const QString number = QString::number(page);
    // Page 3 becomes "-f 3 -l 3" in front of the other arguments; page 0 sets no limits, so the
    // tool takes its default range.
    return page == 0 ? arguments : QStringList{"-f", number, "-l", number} + arguments;
}

QRegularExpressionMatch Search(const QString& text, const QString& pattern, const QString& what)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    if (!match.hasMatch())
        Raise("Not in the PDF: " + what);
    return match;
}

double Millimetres(const QRegularExpressionMatch& match, int group)
{
    return match.captured(group).toDouble() * MmPerPoint;
}

} // namespace

PdfReader::PdfReader(const QByteArray& content) : content(content) {}

PdfReader PdfReader::FromFile(const QString& path)
{
    return PdfReader(ReadFile(path));
}

int PdfReader::PageCount() const
{
    return Search(Run("pdfinfo", {"FILE"}, content), R"(Pages: +(\d+))", "pages").captured(1).toInt();
}

PaperSize PdfReader::Paper(int page) const
{
    // The pattern wants two numbers with an x between them, so a line giving the file's size in
    // bytes does not match.
    const auto size = Search(Run("pdfinfo", OnPage(page, {"FILE"}), content), R"(size: +([\d.]+) x ([\d.]+))", "size");
    return {Millimetres(size, 1), Millimetres(size, 2)};
}

QString PdfReader::Text(int page) const
{
    QString text = Run("pdftotext", OnPage(page, {"-layout", "-enc", "UTF-8", "FILE", "-"}), content);
    QStringList lines;
    // A form feed marks the end of a page, so it is made a line break and pages join without a
    // trace.
    for (const QString& line : text.replace('\f', '\n').split('\n'))
        if (!line.simplified().isEmpty())
            lines.append(line.simplified());
    return lines.join('\n');
}

MmRect PdfReader::Find(const QString& word, int page) const
{
    const QList<MmRect> places = FindAll(word, page);
    if (places.isEmpty())
        Raise("Not in the PDF: " + word);
    return places.front();
}

QList<MmRect> PdfReader::FindAll(const QString& word, int page) const
{
    const QString words = Run("pdftotext", OnPage(page, {"-bbox", "-enc", "UTF-8", "FILE", "-"}), content);
    // The tool lists one box for each word, and the pattern spans from its tag to the next "<". So
    // "10" does not find "100", and a phrase with a blank finds nothing.
    const QString corners = R"re(xMin="(\S+)" yMin="(\S+)" xMax="(\S+)" yMax="(\S+)">)re";
    QList<MmRect> places;
    // The word is escaped twice: first as the tool writes it in its markup, then so that the
    // pattern takes its signs literally. Width and height are the differences of the corners.
    for (const QRegularExpressionMatch& box :
         QRegularExpression(corners + QRegularExpression::escape(word.toHtmlEscaped()) + "<").globalMatch(words))
        places.append({Millimetres(box, 1), Millimetres(box, 2), Millimetres(box, 3) - Millimetres(box, 1),
                       Millimetres(box, 4) - Millimetres(box, 2)});
    return places;
}

QString PdfReader::FontOf(const QString& words, int page) const
{
    const QString xml = Run("pdftohtml", OnPage(page, {"-xml", "-i", "-stdout", "-enc", "UTF-8", "FILE"}), content);
    // Lines of text name their font by number only, so the numbers are gathered with their
    // families first.
    QHash<QString, QString> faces;
    for (const QRegularExpressionMatch& face :
         QRegularExpression(R"re(<fontspec id="(\d+)"[^>]* family="([^"]*)")re").globalMatch(xml))
        faces.insert(face.captured(1), face.captured(2));
    for (const QRegularExpressionMatch& line :
         QRegularExpression(R"re(<text [^>]*font="(\d+)"[^>]*>(.*)</text>)re").globalMatch(xml)) {
        QString text = line.captured(2);
        // Drops inner tags such as those for bold, so that words running across them are still
        // found.
        text.remove(QRegularExpression("<[^>]*>"));
        if (text.contains(words.toHtmlEscaped()))
            return faces.value(line.captured(1)).section('+', -1);
    }
    Raise("Not in the PDF: " + words);
}

QStringList PdfReader::Barcodes(int page) const
{
    // Thin bars need more dots than the eye does, hence 300 to the inch. With no output name
    // given, the tool writes the image to standard output, where Run collects it.
    return ScanBarcodes(
        PrintImage::FromBytes(Run("pdftoppm", OnPage(page, {"-r", "300", "-gray", "-singlefile", "FILE"}), content)));
}

PrintImage PdfReader::Picture(int page, int dotsPerInch) const
{
    return PrintImage::FromBytes(
        Run("pdftoppm", OnPage(page, {"-r", QString::number(dotsPerInch), "-singlefile", "FILE"}), content));
}

void PdfReader::SavePictures(const QString& name) const
{
    // The count is taken once, as each call to PageCount runs a program.
    for (int page = 1, count = PageCount(); page <= count; ++page)
        WriteFile(KeptPath(QString("prints/%1-%2.png").arg(name).arg(page)), Picture(page, 110).Png());
    WriteFile(KeptPath(QString("prints/%1.txt").arg(name)), Text().toUtf8()); // to read beside the pictures
}

QStringList ScanBarcodes(const PrintImage& image)
{
    // The scanner's exit code for an image without codes; accepting it makes the result an empty
    // list and not an error.
    constexpr int NothingFound = 4;
    const QString output = Run("zbarimg", {"--quiet", "--raw", "--nodbus", "FILE"}, image.Png(), NothingFound);
    QStringList codes = output.split('\n', Qt::SkipEmptyParts);
    // Sorting frees the tests from the order in which the scanner meets the codes.
    codes.sort();
    return codes;
}
