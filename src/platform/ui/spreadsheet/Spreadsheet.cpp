/*
 * Writes a sheet to disk in the format that the extension of the path names, after checking that
 * it fits that format. It also holds what both formats share: the list of number formats and the
 * choice between a number cell and a text cell.
 */
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/ui/spreadsheet/Formats.h"

namespace {

enum Format { General, Date, DateAndTime, NoDecimals };
constexpr int MostDecimals = 6;

void CheckSize(const Sheet& sheet, int rows, std::size_t columns)
{
    // The titles take a row too, hence >=: with a limit of 65,536 a sheet may have 65,535 rows of
    // its own.
    if (sheet.rowCount >= rows || sheet.columns.size() > columns)
        Raise(QString("Este formato de planilha comporta no máximo %1 linhas e %2 colunas.").arg(rows).arg(columns));
}

} // namespace

const QStringList& CellFormats()
{
    // The first four follow the order of Format, and the loop goes on from NoDecimals, so the mask
    // with n decimals is at index 3 + n.
    static const QStringList formats = [] {
        QStringList list{"General", "dd/mm/yyyy", "dd/mm/yyyy hh:mm:ss", "#,##0"};
        for (int decimals = 1; decimals <= MostDecimals; ++decimals)
            list += "#,##0." + QString(decimals, '0');
        return list;
    }();
    return formats;
}

std::optional<NumberCell> AsNumberCell(const Variant& value, const Sheet::Heading& column)
{
    // Spreadsheets count days from the same day 0 as we do.
    if (value.Type() == Variant::Kind::DateTime)
        return NumberCell{value.AsDateTime().Days(), value.AsDateTime().HasTime() ? DateAndTime : Date};
    if (!value.IsNumber())
        return std::nullopt;
    // Two decimals give 3 + 2 = 5, "#,##0.00"; nine are capped at six and give index 9, the last
    // one.
    return NumberCell{value.AsFloat(),
                      column.decimals < 0 ? General : NoDecimals + std::min(column.decimals, MostDecimals)};
}

void WriteSpreadsheet(const QString& path, const Sheet& sheet)
{
    const QString extension = ExtractFileExt(path).toLower();
    if (extension == ".xlsx") {
        CheckSize(sheet, 1'048'576, 16'384);
        WriteFile(path, XlsxFile(sheet));
    } else if (extension == ".xls") {
        CheckSize(sheet, 65'536, 256);
        WriteFile(path, XlsFile(sheet));
    } else {
        Raise("Extensão de arquivo não suportada!");
    }
}
