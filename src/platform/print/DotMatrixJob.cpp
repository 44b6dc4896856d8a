/*
 * Turns raw printer bytes into pages of placed texts, and those pages into a document drawn in
 * millimetres. FromPrinterText is a small state machine: it gathers the bytes of a line, places
 * them as one text, and opens a page only once a line needs it. Document goes the other way out,
 * through PaperFor for the sheet, InchesTo and CharacterWidth for positions, and StyleFor for the
 * letters. Widths stay whole 120ths of an inch until they are drawn, so columns do not drift.
 */
#include "platform/print/DotMatrixJob.h"

#include "platform/core/Encoding.h"
#include "platform/print/PrintDocument.h"

namespace {

constexpr double MmPerUnit = 25.4 / 120;
constexpr double Margin = 5;

// Searches from the back, so of two texts that start at the same place the one written last is
// found. The pointer leads into page.Texts and holds only until that vector changes; null means
// that no text starts there.
const PlacedText* Find(const DotMatrixPage& page, int line, int column)
{
    const auto found = std::find_if(page.Texts.rbegin(), page.Texts.rend(),
                                    [&](const PlacedText& text) { return text.Line == line && text.Column == column; });
    return found == page.Texts.rend() ? nullptr : &*found;
}

int LastLine(const DotMatrixPage& page)
{
    return page.Texts.empty() ? 0 : std::ranges::max(page.Texts, {}, &PlacedText::Line).Line;
}

PaperSize PaperFor(const DotMatrixPage& page)
{
    // In 120ths of an inch: 80 columns of S10cpp are 960 units, or 203.2 mm, before the margins. A
    // text that runs past the last column widens the sheet instead of being cut.
    qsizetype width = page.Columns * page.Pitch;
    for (const PlacedText& text : page.Texts)
        width = std::max(width, (text.Column - 1) * page.Pitch + text.Text.size() * page.CharacterWidth(text.Font));
    // InchesTo gives the top of a line, so the bottom of the last line is the top of the one after
    // it.
    const double inches = page.InchesTo(std::max(page.Lines, LastLine(page)) + 1);
    return {static_cast<double>(width) * MmPerUnit + 2 * Margin, inches * 25.4 + 2 * Margin};
}

// As on the printer, letters are equally tall in every pitch.
PrintStyle StyleFor(const DotMatrixPage& page, TFonte font)
{
    PrintStyle style{.Size = 10,
                     .Bold = font.Has(negrito),
                     .Italic = font.Has(italico),
                     .Underline = font.Has(sublinhado),
                     .Anchor = TextAnchor::Middle,
                     .Face = Typeface::Mono};
    // Stretches the letters until a "0" fills one cell of the pitch. One character is enough to
    // measure because the typeface is monospaced.
    style.WidthScale = page.CharacterWidth(font) * MmPerUnit / style.WidthOf(u"0");
    return style;
}

/// How many bytes of parameters an ESC/P command takes after its letter.
int ParametersOf(char command, char next)
{
    // A command that is not listed counts as having no parameters, and the byte after it is read
    // as text.
    switch (command) {
    case '-':
    case 'W':
    case '3':
    case 'A':
    case 'J':
    case 'l':
    case 'Q':
    case 'x':
    case 'k':
    case '!':
    case 'p':
    case 'U':
    case 'w':
    case 'S':
    case 'N':
    case 'a':
    case 'r':
    case 't':
    case 'R':
    case 'q':
    case 'j':
        return 1;
    case 'C':
        // ESC C with a zero gives the form length in inches, in one more byte; otherwise the one
        // byte is a number of lines.
        return next == 0 ? 2 : 1;
    case '$':
    case '\\':
        return 2;
    default:
        return 0;
    }
}

} // namespace

DotMatrixJob DotMatrixJob::FromPrinterText(const QByteArray& bytes, const QString& title, int lines)
{
    DotMatrixJob job{title, {}};
    DotMatrixPage* page = nullptr;
    int line = 1;
    bool condensed = false;
    QByteArray text;
    const auto newPage = [&] {
        job.Pages.push_back({.Lines = lines, .Columns = 80});
        page = &job.Pages.back();
        line = 1;
    };
    // Every line moves the count on, but a blank one places no text. After the last line `page` is
    // only cleared, so a form feed that follows a full page does not add an empty one.
    const auto endLine = [&] {
        if (!page)
            newPage();
        const QString decoded = Decode(text, Encoding::Windows1252);
        if (!decoded.trimmed().isEmpty())
            page->Texts.push_back({line, 1, decoded, condensed ? TFonte(comp17) : TFonte()});
        text.clear();
        if (++line > lines)
            page = nullptr;
    };

    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '\x1B' && i + 1 < bytes.size()) {
            const char command = bytes[++i];
            if (command == 15)
                condensed = true;
            else if (command == 18 || command == '@')
                condensed = false;
            // Parameters must be skipped, or they would act as data: in ESC J 10 the 10 would end
            // the line. Skipping past the last byte just ends the loop.
            i += ParametersOf(command, i + 1 < bytes.size() ? bytes[i + 1] : 0);
        } else if (byte == 15) {
            condensed = true;
        } else if (byte == 18) {
            condensed = false;
        } else if (byte == '\n') {
            endLine();
        } else if (byte == '\f') {
            if (!text.isEmpty())
                endLine();
            page = nullptr;
        } else if (static_cast<unsigned char>(byte) >= 32) {
            // The cast above keeps accented letters, which are negative where char is signed.
            // Carriage returns and other control bytes fall through and are dropped.
            text += byte;
        }
    }
    if (!text.isEmpty())
        endLine();
    // Blank lines at the end can leave pages without texts. Only those at the back go; a blank
    // page between others stays.
    while (!job.Pages.empty() && job.Pages.back().Texts.empty())
        job.Pages.pop_back();
    // Columns are counted in the page's own pitch, so condensed text is converted and rounded up:
    // 160 characters of 7 units are 1120 units, which take 94 columns of 12.
    for (DotMatrixPage& each : job.Pages)
        for (const PlacedText& placed : each.Texts)
            if (placed.Font.Has(comp17))
                each.Columns = std::max<int>(each.Columns, (placed.Text.size() * S17cpp + S10cpp - 1) / S10cpp);
            else
                each.Columns = std::max<int>(each.Columns, placed.Text.size());
    return job;
}

QString DotMatrixPage::At(int line, int column) const
{
    const PlacedText* text = Find(*this, line, column);
    return text ? text->Text : QString();
}

TFonte DotMatrixPage::FontAt(int line, int column) const
{
    const PlacedText* text = Find(*this, line, column);
    return text ? text->Font : TFonte();
}

// Blanks cover nothing, and where letters collide the later text wins. Columns count from 1: "AB"
// at column 3 grows the line to four characters and fills indexes 2 and 3.
QString DotMatrixPage::LineText(int line) const
{
    QString result;
    for (const PlacedText& text : Texts)
        for (qsizetype i = 0; text.Line == line && i < text.Text.size(); ++i)
            if (text.Text[i] != ' ') {
                result.resize(std::max(result.size(), text.Column + i), ' ');
                result[text.Column + i - 1] = text.Text[i];
            }
    return result;
}

QString DotMatrixPage::Text() const
{
    QStringList lines;
    for (int line = 1, last = LastLine(*this); line <= last; ++line)
        lines.append(LineText(line));
    return lines.join('\n');
}

// Looks inside one placed text at a time, so a phrase made up of two neighbouring texts is not
// found.
bool DotMatrixPage::Contains(const QString& text) const
{
    return std::ranges::any_of(Texts, [&](const PlacedText& placed) { return placed.Text.contains(text); });
}

bool DotMatrixPage::IsAtEight(int line) const
{
    return std::ranges::find(LinesAtEight, line) != LinesAtEight.end();
}

double DotMatrixPage::InchesTo(int line) const
{
    double inches = 0;
    for (int above = 1; above < line; ++above)
        inches += IsAtEight(above) ? 1.0 / 8 : 1.0 / int{LinesPerInch};
    return inches;
}

int DotMatrixPage::CharacterWidth(TFonte font) const
{
    static constexpr std::pair<TTipoFonte, TTamanhoFonte> pitches[] = {
        {normal, S10cpp}, {comp12, S12cpp}, {comp15, S15cpp}, {comp17, S17cpp}, {comp20, S20cpp}};

    // Without a pitch of its own the text takes the page's; with several, the last in the table
    // wins. Condensed and expanded together give 14 units.
    int width = Pitch;
    for (const auto& [face, pitch] : pitches)
        if (font.Has(face))
            width = pitch;
    // 5 characters an inch is already 10 expanded.
    return font.Has(expandido) && width != S05cpp ? 2 * width : width;
}

PrintDocument DotMatrixJob::Document() const
{
    PrintDocument document{.Title = Title, .FitsToPaper = true};
    for (const DotMatrixPage& page : Pages) {
        PrintCanvas& canvas = document.AddPage(PaperFor(page));
        canvas.SetOrigin(Margin, Margin);
        for (const PlacedText& text : page.Texts) {
            const double lineHeight = 25.4 / (page.IsAtEight(text.Line) ? 8 : int{page.LinesPerInch});
            // The column counts in the page's pitch even if the text has another: column 11 at
            // S10cpp starts 25.4 mm from the margin.
            canvas.Text({(text.Column - 1) * page.Pitch * MmPerUnit, page.InchesTo(text.Line) * 25.4, 0, lineHeight},
                        text.Text, StyleFor(page, text.Font));
        }
    }
    return document;
}
