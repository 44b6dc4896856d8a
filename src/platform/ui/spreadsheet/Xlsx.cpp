/*
 * Makes an .xlsx file with libxlsxwriter, which writes to a path, so the workbook goes through a
 * temporary folder and is read back as bytes. Fill puts the titles in row 0 and the values below
 * them, and XlsxFile owns the workbook and its closing.
 */
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/ui/spreadsheet/Formats.h"

#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace {

void Fill(lxw_workbook* workbook, const Sheet& sheet)
{
    lxw_worksheet* page = workbook_add_worksheet(workbook, "Dados");
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    // In the order of CellFormats, so that the format of a NumberCell indexes it directly.
    std::vector<lxw_format*> formats;
    for (const QString& mask : CellFormats())
        format_set_num_format(formats.emplace_back(workbook_add_format(workbook)), qUtf8Printable(mask));

    const int columns = int(sheet.columns.size());
    for (int column = 0; column < columns; ++column) {
        worksheet_set_column(page, column, column, sheet.columns[column].width, nullptr);
        worksheet_write_string(page, 0, column, qUtf8Printable(sheet.columns[column].title), bold);
    }
    worksheet_freeze_panes(page, 1, 0);

    // The most characters that a cell of this format can hold; longer texts are cut.
    constexpr int LongestText = 32'767;
    for (int row = 0; row < sheet.rowCount; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Variant value = sheet.value(row, column);
            if (const auto cell = AsNumberCell(value, sheet.columns[column]))
                worksheet_write_number(page, row + 1, column, cell->number, formats[cell->format]);
            else if (!value.IsNull())
                worksheet_write_string(page, row + 1, column, qUtf8Printable(value.AsString().left(LongestText)),
                                       nullptr);
        }
    }
}

} // namespace

QByteArray XlsxFile(const Sheet& sheet)
{
    const QTemporaryDir folder(TempFolder() + "planilha");
    const QString path = folder.filePath("dados.xlsx");
    // The pointer closes the workbook if Fill throws. It is declared after folder, so the workbook
    // is closed before the folder is removed.
    std::unique_ptr<lxw_workbook, decltype(&workbook_close)> workbook(
        folder.isValid() ? workbook_new(qUtf8Printable(path)) : nullptr, workbook_close);
    if (workbook)
        Fill(workbook.get(), sheet);
    // Closing is what writes the file, so it must come before ReadFile. The release hands the
    // workbook over, so that it is not closed a second time.
    if (!workbook || workbook_close(workbook.release()) != LXW_NO_ERROR)
        throw EInOutError("Não foi possível gerar a planilha na pasta " + TempFolder());
    return ReadFile(path);
}
