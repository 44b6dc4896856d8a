// The binary workbook format, BIFF8: the least records that its readers ask for.
#include "platform/ui/spreadsheet/CompoundFile.h"
#include "platform/ui/spreadsheet/Formats.h"

#include <bit>

namespace {

enum RecordId : quint16 {
    End = 0x000A,
    Font = 0x0031,
    Continue = 0x003C,
    BookWindow = 0x003D,
    CodePage = 0x0042,
    ColumnWidth = 0x007D,
    SheetEntry = 0x0085,
    CellStyle = 0x00E0,
    SharedTexts = 0x00FC,
    TextCell = 0x00FD,
    Dimensions = 0x0200,
    Number = 0x0203,
    SheetWindow = 0x023E,
    NumberFormat = 0x041E,
    Begin = 0x0809,
};

constexpr qsizetype LargestRecord = 8224;
// A text of 4000 characters packs into 3 + 8000 bytes, which with the 8 bytes of counts before the
// first text still fits in LargestRecord.
constexpr qsizetype LongestText = 4000; // so that no text is split between records
constexpr int FirstOwnFormat = 164;
constexpr int BuiltInStyles = 15;
// Styles are numbered by their order in StyleRecords: 0 to 14 built in, 15 plain, 16 for titles,
// and from 17 on one for each of CellFormats.
constexpr int TitleStyle = BuiltInStyles + 1;
constexpr int FirstValueStyle = TitleStyle + 1;

// Keeps the low 16 bits of each number, so callers must pass values that fit.
QByteArray Words(auto... numbers)
{
    return Packed(static_cast<quint16>(numbers)...);
}

QByteArray Record(RecordId id, const QByteArray& body = {})
{
    return Words(id, body.size()) + body;
}

// Length is the type of the character count: one byte for the names of fonts and sheets, two for
// formats and cell texts.
template <typename Length>
QByteArray Text(const QString& text)
{
    return Packed(Length(text.size()), quint8(1)) + Utf16Bytes(text);
}

QByteArray BeginRecord(int kind)
{
    return Record(Begin, Words(0x0600, kind, 0x0DBB, 0x07CC, 0, 0, 6, 0));
}

QByteArray StyleRecord(int font, int format, bool builtIn = false)
{
    return Record(CellStyle, Words(font, format, builtIn ? 0xFFF5 : 1, 0x20, builtIn ? 0 : 0x0C00, 0, 0, 0, 0, 0x20C0));
}

QByteArray StyleRecords()
{
    QByteArray bytes;
    // The second font, index 1, is the bold one that the title style refers to.
    for (const int weight : {400, 700, 400, 400})
        bytes += Record(Font, Words(200, 0, 0x7FFF, weight, 0, 0, 0) + Text<quint8>("Arial"));
    // "General" is skipped because it is the format number 0 that readers already know; the others
    // get 164 plus their index.
    for (int i = 1; i < CellFormats().size(); ++i)
        bytes += Record(NumberFormat, Words(FirstOwnFormat + i) + Text<quint16>(CellFormats()[i]));

    bytes += StyleRecord(0, 0, true).repeated(BuiltInStyles) + StyleRecord(0, 0) + StyleRecord(1, 0);
    for (int i = 0; i < CellFormats().size(); ++i)
        bytes += StyleRecord(0, i == 0 ? 0 : FirstOwnFormat + i);
    return bytes;
}

QByteArray SharedTextRecords(const QStringList& texts)
{
    QByteArray bytes;
    // Both counts, of uses and of distinct texts, are the same, since repeated texts are stored
    // again for each cell.
    QByteArray body = Packed(quint32(texts.size()), quint32(texts.size()));
    // The first record carries the counts and later ones continue it. The exchange leaves body
    // empty for the next record.
    const auto flush = [&] { bytes += Record(bytes.isEmpty() ? SharedTexts : Continue, std::exchange(body, {})); };
    for (const QString& text : texts) {
        const QByteArray packed = Text<quint16>(text.left(LongestText));
        if (body.size() + packed.size() > LargestRecord)
            flush();
        body += packed;
    }
    // Writes what is left, and for a sheet with no texts a record with two zero counts.
    flush();
    return bytes;
}

// Text cells hold just an index into texts, which this fills as it goes, so it must run before
// SharedTextRecords.
QByteArray SheetRecords(const Sheet& sheet, QStringList& texts)
{
    const int columns = int(sheet.columns.size());
    QByteArray bytes = BeginRecord(0x10);
    const auto addText = [&](int row, int column, int style, const QString& text) {
        bytes += Record(TextCell, Words(row, column, style) + Packed(quint32(texts.size())));
        texts += text;
    };

    // Widths are in 1/256 of a character and must fit in 16 bits, so a column can be at most 255
    // wide.
    for (int column = 0; column < columns; ++column)
        bytes += Record(ColumnWidth, Words(column, column, 256 * sheet.columns[column].width, BuiltInStyles, 0, 0));
    // The ends are one past the last row and column; the titles add one to the rows.
    bytes += Record(Dimensions, Packed(0u, quint32(sheet.rowCount + 1)) + Words(0, columns, 0));
    for (int column = 0; column < columns; ++column)
        addText(0, column, TitleStyle, sheet.columns[column].title);

    for (int row = 0; row < sheet.rowCount; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Variant value = sheet.value(row, column);
            // Sheet row 0 is file row 1, below the titles. A null value gets no record, which
            // leaves the cell empty.
            if (const auto cell = AsNumberCell(value, sheet.columns[column]))
                bytes += Record(Number, Words(row + 1, column, FirstValueStyle + cell->format) +
                                            Packed(std::bit_cast<quint64>(cell->number)));
            else if (!value.IsNull())
                addText(row + 1, column, FirstValueStyle, value.AsString());
        }
    }
    return bytes + Record(SheetWindow, Words(0x06B6, 0, 0, 64, 0, 0, 0, 0, 0)) + Record(End);
}

} // namespace

QByteArray XlsFile(const Sheet& sheet)
{
    QStringList texts;
    // The cells come last in the stream but are made first, because they collect the texts that
    // the tail writes.
    const QByteArray cells = SheetRecords(sheet, texts);

    const QByteArray head = BeginRecord(0x05) + Record(CodePage, Words(1200)) +
                            Record(BookWindow, Words(0, 0, 0x4000, 0x2000, 0x38, 0, 0, 1, 600)) + StyleRecords();
    const QByteArray tail = SharedTextRecords(texts) + Record(End);
    const auto entry = [](qsizetype position) {
        return Record(SheetEntry, Packed(quint32(position), quint16(0)) + Text<quint8>("Dados"));
    };
    // The entry must tell where the sheet begins, which depends on the entry's own size. That size
    // is the same for any position, so entry(0) serves to measure it.
    return CompoundFile("Workbook", head + entry(head.size() + entry(0).size() + tail.size()) + tail + cells);
}
