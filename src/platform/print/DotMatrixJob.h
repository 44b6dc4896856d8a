// What a dot-matrix layout produced: pages of placed texts, and their translation for a printer and for the screen.
#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <vector>

class PrintDocument;

enum TLinhasPorPolegada { Seis = 6, Oito = 8 };
/// Characters per inch. Each value is the width of a character in 120ths of an inch.
enum TTamanhoFonte { S05cpp = 24, S10cpp = 12, S12cpp = 10, S15cpp = 8, S17cpp = 7, S20cpp = 6 };
/// `normal` is 10 characters per inch; `expandido` doubles the width of whichever pitch applies.
enum TTipoFonte { negrito, italico, sublinhado, expandido, normal, comp12, comp15, comp17, comp20 };

/// A set of faces: `comp17` or `{negrito, comp17}`.
class TFonte {
public:
    constexpr TFonte() = default;
    constexpr TFonte(TTipoFonte face) : faces(1u << face) {}
    constexpr TFonte(std::initializer_list<TTipoFonte> list)
    {
        for (TTipoFonte face : list)
            faces |= 1u << face;
    }

    constexpr bool Has(TTipoFonte face) const { return faces & (1u << face); }
    constexpr bool IsEmpty() const { return faces == 0; }
    bool operator==(const TFonte&) const = default;

private:
    unsigned faces = 0;
};

/// Lines and columns count from 1. Columns are those of the page's own pitch, whatever the pitch of the text.
struct PlacedText {
    int Line = 1;
    int Column = 1;
    QString Text;
    TFonte Font;

    bool operator==(const PlacedText&) const = default;
};

struct DotMatrixPage {
    int Lines = 66;
    int Columns = 80;
    TLinhasPorPolegada LinesPerInch = Seis;
    TTamanhoFonte Pitch = S10cpp;
    std::vector<PlacedText> Texts; ///< in the order written
    /// Lines that are an eighth of an inch tall on a page of six lines an inch; the form keeps its length.
    std::vector<int> LinesAtEight;

    /// How far a line's top lies below the first line's, in inches.
    double InchesTo(int line) const;
    bool IsAtEight(int line) const;

    /// The last text that starts exactly there, or an empty one.
    QString At(int line, int column) const;
    TFonte FontAt(int line, int column) const;
    /// The line's texts laid over each other, one character a column whatever their pitch.
    QString LineText(int line) const;
    /// All lines that way, up to the last one used.
    QString Text() const;
    bool Contains(const QString& text) const;

    /// In 120ths of an inch.
    int CharacterWidth(TFonte font) const;
};

struct DotMatrixJob {
    QString Title;
    std::vector<DotMatrixPage> Pages;

    /// Printer commands and plain ASCII: accents are dropped, and control characters in the texts become blanks.
    QByteArray EscP() const;
    /// True to pitch and line spacing, on pages that grow to hold whatever lies beyond the declared size.
    PrintDocument Document() const;

    /// What a text in the printer's own single-byte code page prints: its lines, its form feeds, and condensed
    /// printing switched on and off. Other printer commands are passed over. A page holds at most `lines` lines.
    static DotMatrixJob FromPrinterText(const QByteArray& bytes, const QString& title, int lines = 66);
};
