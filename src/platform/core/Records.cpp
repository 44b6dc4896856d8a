/*
 * Turns the bytes of a fixed-width file into records and checks records on their way in and out.
 * Reading strips the end mark, splits at the line ends and picks an encoding for each line, with
 * the expected widths to settle doubtful ones. The checks return nothing: they raise on the first
 * bad line, so a caller runs them before it uses or writes the records.
 */
#include "platform/core/Records.h"

#include "platform/core/Encoding.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <QStringDecoder>

namespace {

constexpr char EndOfFile = 0x1A;

/// The bytes without the DOS end marks and the line ends that close them.
QByteArrayView WithoutEndMark(QByteArrayView bytes)
{
    // `end` walks back over marks and line ends, but `size` moves only at a mark. "A", CR, LF,
    // 0x1A, CR, LF is thus cut to its first 3 bytes, and line ends without a mark after them stay.
    qsizetype size = bytes.size();
    qsizetype end = size;
    while (end > 0 && (bytes[end - 1] == '\r' || bytes[end - 1] == '\n' || bytes[end - 1] == EndOfFile)) {
        if (bytes[end - 1] == EndOfFile)
            size = end - 1;
        --end;
    }
    return bytes.first(size);
}

bool FitsOne(const QString& record, std::initializer_list<qsizetype> widths)
{
    return std::ranges::any_of(widths, [&](qsizetype width) { return HasWidth(record, width); });
}

QString DecodeLine(QByteArrayView line, std::initializer_list<qsizetype> widths)
{
    const QByteArray bytes = line.toByteArray();
    const QString windows = Decode(bytes, Encoding::Windows1252);
    if (!bytes.isValidUtf8())
        return windows;
    const QString utf8 = QString::fromUtf8(bytes);
    // Take a width of 240: a line of 240 bytes, two of which happen to form one UTF-8 character,
    // has 239 characters as UTF-8 and 240 as Windows-1252, so the latter is taken. If both
    // readings fit, or neither does, UTF-8 stands.
    return widths.size() > 0 && !FitsOne(utf8, widths) && FitsOne(windows, widths) ? windows : utf8;
}

} // namespace

QStringList DecodeRecords(const QByteArray& file, std::initializer_list<qsizetype> widths)
{
    QByteArrayView bytes = WithoutEndMark(file);
    // The UTF-8 mark is cut off so that it does not count as a column of the first record. Other
    // marks mean units of several bytes, which the search for single CR and LF bytes below would
    // split, so such a file is decoded whole.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    else if (const auto marked = QStringConverter::encodingForData(bytes))
        return SplitLines(QString(QStringDecoder(*marked)(bytes)));

    QStringList records;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        records << DecodeLine(bytes.sliced(start, end - start), widths);
        // CR LF is skipped as one line end: in "A", CR, LF, "B" the next start is 3. A line end
        // that closes the file adds no empty record, while an empty line between two others does.
        start = end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
    }
    return records;
}

QStringList ReadRecords(const QString& path, std::initializer_list<qsizetype> widths)
{
    return DecodeRecords(ReadFile(path), widths);
}

bool HasWidth(const QString& record, qsizetype width)
{
    // For 240, a record of 243 characters passes if the last three are blank; one of 239 does not.
    return record.size() == width || (record.size() > width && record.mid(width).trimmed().isEmpty());
}

void CheckRecordsToWrite(const QStringList& records, qsizetype width)
{
    // Joining and splitting again makes a line break inside a record show up as an extra line, as
    // a reader of the file would see it.
    const QStringList lines = SplitLines(JoinLines(records));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (const qsizetype at = ControlCharacterAt(lines[line]); at >= 0)
            Raise(QString("Caractere de controle (%1) na linha %2, coluna %3: o arquivo não foi gravado.")
                      .arg(ControlCharacterName(lines[line][at]))
                      .arg(line + 1)
                      .arg(at + 1));
        // The length must match exactly here; blanks past the width, which HasWidth accepts, are
        // refused.
        if (lines[line].size() != (width > 0 ? width : lines[0].size()))
            Raise(QString("Registro de tamanho inválido: linha %1 com %2 posições, esperadas %3. O arquivo não foi "
                          "gravado.")
                      .arg(line + 1)
                      .arg(lines[line].size())
                      .arg(width > 0 ? width : lines[0].size()));
    }
}

void CheckWidth(const QString& record, int line, qsizetype width)
{
    if (HasWidth(record, width))
        return;
    const QString measure = QString("linha %1 com %2 posições, esperadas %3").arg(line).arg(record.size()).arg(width);
    Raise((record.size() < width ? "Registro incompleto: " : "Registro maior que o leiaute: ") + measure);
}

void CheckOneFile(const QStringList& records, int typeColumn)
{
    // The column counts from 1. A line too short to reach it gives an empty type, which matches
    // neither mark.
    const auto type = [&](int index) { return records[index].mid(typeColumn - 1, 1); };
    int last = static_cast<int>(records.size()) - 1;
    while (last >= 0 && records[last].trimmed().isEmpty())
        --last;
    for (int index = 1; index < last; ++index) {
        if (type(index) == "0")
            Raise(QString("A linha %1 é um segundo registro header: o arquivo junta mais de um arquivo e não foi lido.")
                      .arg(index + 1));
        if (type(index) == "9")
            Raise(
                QString("A linha %1 é um registro trailer antes do fim do arquivo: o arquivo junta mais de um arquivo "
                        "e não foi lido.")
                    .arg(index + 1));
    }
    if (last > 0 && type(last) == "0")
        Raise(QString("A linha %1 é um segundo registro header: o arquivo junta mais de um arquivo e não foi lido.")
                  .arg(last + 1));
}
