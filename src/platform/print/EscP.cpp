// A dot-matrix job as ESC/P commands.
#include "platform/core/Text.h"
#include "platform/print/DotMatrixJob.h"

namespace {

constexpr char Initialise[] = "\033@";
constexpr char Reset[] = "\033P\022\024\0335\033F\033-0";
constexpr char SixLinesAnInch[] = "\0332";
constexpr char EightLinesAnInch[] = "\0330";
constexpr char PageLength[] = "\033C";
constexpr int LongestPage = 127; // that PageLength can set
constexpr char ExpandedOn[] = "\033\016";
constexpr char ExpandedOff[] = "\024";

struct FaceCommands {
    TTipoFonte face;
    const char* on;
    const char* off;
};
constexpr FaceCommands Faces[] = {
    {negrito, "\033E", "\033F"}, {italico, "\0334", "\0335"}, {sublinhado, "\033-1", "\033-0"}};

const char* PitchCommand(int width)
{
    switch (width) {
    case S12cpp:
        return "\022\033M";
    case S15cpp:
        return "\022\033g";
    case S17cpp:
        return "\033P\033\017";
    case S20cpp:
        return "\033M\033\017";
    default:
        return "\022\033P";
    }
}

// One byte for each character, so that columns hold, and none that the printer would take for a command.
QByteArray Printable(const QString& text)
{
    QByteArray bytes;
    for (QChar letter : StripAccents(text)) {
        if (letter == u'º' || letter == u'°')
            bytes += 'o';
        else if (letter == u'ª')
            bytes += 'a';
        else if (letter.category() == QChar::Punctuation_Dash)
            bytes += '-';
        else if (letter.isSpace() || letter.category() == QChar::Other_Control)
            bytes += ' ';
        else
            bytes += letter.unicode() < 127 ? letter.toLatin1() : '?';
    }
    return bytes;
}

int FirstLine(const DotMatrixPage& page)
{
    return page.Texts.empty() ? page.Lines : std::ranges::min(page.Texts, {}, &PlacedText::Line).Line;
}

class Writer {
public:
    QByteArray Write(const DotMatrixJob& job)
    {
        bytes = Initialise;
        const DotMatrixPage* previous = nullptr;
        for (const DotMatrixPage& page : job.Pages) {
            StartPage(previous, page);
            current = &page;
            std::vector<PlacedText> texts = page.Texts;
            std::ranges::stable_sort(texts, {},
                                     [](const PlacedText& text) { return std::pair(text.Line, text.Column); });
            for (const PlacedText& text : texts)
                WriteText(page, text);
            previous = &page;
        }
        if (previous)
            Eject(*previous);
        return bytes + Reset;
    }

private:
    void StartPage(const DotMatrixPage* previous, const DotMatrixPage& page)
    {
        const bool sameForm = previous && previous->Lines == page.Lines && previous->LinesPerInch == page.LinesPerInch;
        // Lines past the end of a page land on top of the next form. A form feed from there would waste that form, so
        // it is used as long as nothing gets printed over.
        if (sameForm && line > page.Lines && line - page.Lines < FirstLine(page))
            line -= page.Lines;
        else if (previous)
            Eject(*previous);

        if (sameForm) {
            SetSpacing(page.LinesPerInch);
            return;
        }
        bytes += page.LinesPerInch == Oito ? EightLinesAnInch : SixLinesAnInch;
        spacing = page.LinesPerInch;
        if (page.Lines <= LongestPage)
            bytes.append(PageLength).append(static_cast<char>(page.Lines));
    }

    void Eject(const DotMatrixPage& page)
    {
        if (page.Lines <= LongestPage)
            bytes += "\r\f";
        else
            FeedTo(((line - 1) / page.Lines + 1) * page.Lines + 1);
        line = 1;
        head = 0;
    }

    // Each line feed takes the height of the line that it leaves.
    void FeedTo(int target)
    {
        for (; line < target; ++line) {
            if (current)
                SetSpacing(current->IsAtEight(line) ? Oito : current->LinesPerInch);
            bytes += "\r\n";
            head = 0;
        }
    }

    void SetSpacing(TLinhasPorPolegada lpi)
    {
        if (std::exchange(spacing, lpi) != lpi)
            bytes += lpi == Oito ? EightLinesAnInch : SixLinesAnInch;
    }

    // The head moves by blanks in the page's pitch, which every printer does exactly. Where they cannot reach the
    // column, the line gets another pass.
    void MoveTo(const DotMatrixPage& page, int column)
    {
        const int blank = page.Pitch == S05cpp ? S10cpp : page.Pitch;
        const int target = (column - 1) * page.Pitch;
        if (target < head || (target - head) % blank != 0) {
            bytes += '\r';
            head = 0;
        }
        if (target > head) {
            SetPitch(blank);
            bytes.append((target - head) / blank, ' ');
        }
        head = target;
    }

    void SetPitch(int width)
    {
        if (std::exchange(pitch, width) != width)
            bytes += PitchCommand(width);
    }

    void WriteText(const DotMatrixPage& page, const PlacedText& text)
    {
        FeedTo(text.Line);
        MoveTo(page, text.Column);

        const int width = page.CharacterWidth(text.Font);
        const bool expanded = text.Font.Has(expandido) || width == S05cpp;
        SetPitch(expanded ? width / 2 : width);
        QByteArray on = expanded ? ExpandedOn : "";
        QByteArray off = expanded ? ExpandedOff : "";
        for (const FaceCommands& commands : Faces)
            if (text.Font.Has(commands.face)) {
                on += commands.on;
                off += commands.off;
            }
        bytes += on + Printable(text.Text) + off;
        head += static_cast<int>(text.Text.size()) * width;
    }

    QByteArray bytes;
    const DotMatrixPage* current = nullptr;
    TLinhasPorPolegada spacing = Seis;
    int line = 1;
    int head = 0; // from the left edge, in 120ths of an inch
    int pitch = 0;
};

} // namespace

QByteArray DotMatrixJob::EscP() const
{
    return Writer().Write(*this);
}
