// The fixed-width records of bank files, declared as the banks' manuals list them:
//
//     const Record<240, Remessa> TrailerLote{
//         {1, 7, HeaderLote},                   // those columns of another record
//         {8, 8, "5"},
//         {9, 17, Blank},
//         {18, 23, Zeros, &Remessa::registros}, // a fill rule and a source
//         ...
//     };
//     const auto TrailerPix = TrailerLote.With({{42, 59, Zeros}});
#pragma once

#include "platform/core/Currency.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"

#include <functional>
#include <vector>

/// Turns a value into the text of a column. Families add rules of their own; a rule raises EFieldValue for a value that
/// its column cannot hold, and the record names the column and whose record it is.
using Fill = QString (*)(const Variant& value, int width);

/// A value that the column's layout cannot hold: a sign, a letter or too many digits in a number, no date for a date.
class EFieldValue : public Exception {
public:
    using Exception::Exception;
    ~EFieldValue() override;
};

/// The digits of a number or code, zeros in front. Refuses a sign, anything but digits, and more digits than fit: cut,
/// the number would be another one.
QString Digits(const QString& text, int width);

/// Zeros in front, and blanks behind. A value longer than its column is refused.
QString Zeros(const Variant& value, int width);
QString Blank(const Variant& value, int width);
/// An amount in whole cents, zeros in front; a negative one is refused.
QString Cents(const Variant& value, int width);
/// Whole cents of an amount, refusing a negative one.
QString CentsOf(Currency amount, int width);

/// Whose tax number a column holds: a person's CPF, a company's CNPJ, or either where the record does not tell.
enum class Inscription { Cpf, Cnpj, Either };
/// A CPF of 11 digits or a CNPJ of 14, zeros in front. The dots, slash, dash and blanks of its printed form are left
/// out, and so are the zeros in front that a wider form adds. Anything else, more digits than the kind has, and check
/// digits that do not match are refused: the bank would read another person's number, or none.
QString InscriptionNumber(const QString& text, Inscription kind, int width);
/// While one stands, InscriptionNumber checks nothing and gives the number's digits, the first `width` of them, zeros
/// in front: a company that has switched off the document check of its files sends the numbers as its records hold
/// them. Scopes nest.
class UncheckedInscriptions {
public:
    explicit UncheckedInscriptions(bool active = true);
    ~UncheckedInscriptions();
    UncheckedInscriptions(const UncheckedInscriptions&) = delete;
    UncheckedInscriptions& operator=(const UncheckedInscriptions&) = delete;

private:
    bool active;
};
/// The fill rule of a column that holds a CPF or a CNPJ.
QString CpfCnpj(const Variant& value, int width);
/// The same for a column that a blank value leaves at zeros: a party that a record may name or not.
QString CpfCnpjOrZeros(const Variant& value, int width);

/// Raises for a column of the record whose value it cannot hold: "Título 123: ..., nas colunas 127 a 139."
[[noreturn]] void RefuseColumn(const QString& whose, int first, int last, const QString& reason);

/// Raises for a column whose text holds a control character, naming it: "Pagamento 31, título 7: \"JOSE SILVA\" tem
/// um caractere de controle (LF), ..., nas colunas 73 a 102 do registro."
[[noreturn]] void RefuseControlCharacter(const QString& whose, int first, int last, const QString& text);

/// Whose record a context is, as the user knows it: a context tells by a function `Identificacao(context)` beside it.
template <class Context>
QString WhoseRecord(const Context& context)
{
    if constexpr (requires { Identificacao(context); })
        return Identificacao(context);
    else
        return {};
}

/// Raises unless the spans, as first and last column, follow each other from 1 to `length`.
void CheckColumns(const std::vector<std::pair<int, int>>& spans, int length);
/// Raises when a constant is not as wide as its column.
QString CheckedConstant(const char* text, int first, int last);

/// Columns `first` to `last` of a line that was read; a short line gives what it has.
QString Cut(const QString& line, int first, int last);

/// What a column shows: a constant, or anything that can be called on the context (a function, a lambda, a member).
template <class Context>
struct Source : std::function<Variant(const Context&)> {
    using std::function<Variant(const Context&)>::function;
    Source(const char* constant) : Source([value = Variant(constant)](const Context&) { return value; }) {}
};

template <class Context>
class RecordColumns {
public:
    struct Column {
        int first;
        int last;
        Fill fill;
        Source<Context> source;
    };

    /// One line of a record's table.
    struct Entry {
        Entry(int first, int last, Fill fill, Source<Context> source = "") : columns{{first, last, fill, source}} {}
        Entry(int first, int last, const char* constant)
            : Entry(first, last, Blank,
                    [text = CheckedConstant(constant, first, last)](const Context&) { return text; })
        {}
        Entry(int first, int last, const RecordColumns& other)
        {
            for (const Column& column : other.columns)
                if (column.first >= first && column.last <= last)
                    columns.push_back(column);
        }

        std::vector<Column> columns;
    };

    /// The line, without its line end. Raises, naming the column and whose record it is, for a value that its column
    /// cannot hold, so that no file is written with it. No column holds a control character, whatever its fill: a line
    /// feed in a name would end the record there, and a NUL or an escape is read by the bank as something else.
    QString Write(const Context& context) const
    {
        QString line;
        for (const Column& column : columns) {
            const int width = column.last - column.first + 1;
            QString text;
            try {
                text = column.fill(column.source(context), width);
            } catch (const EFieldValue& error) {
                RefuseColumn(WhoseRecord(context), column.first, column.last, error.Message());
            }
            if (ControlCharacterAt(text) >= 0)
                RefuseControlCharacter(WhoseRecord(context), column.first, column.last, text);
            if (text.size() != width)
                RefuseColumn(
                    WhoseRecord(context), column.first, column.last,
                    QString("\"%1\" tem %2 posições e o campo %3").arg(text.trimmed()).arg(text.size()).arg(width));
            line += text;
        }
        return line;
    }

protected:
    // The entries take the place of whatever they overlap.
    void Place(std::initializer_list<Entry> entries, int length)
    {
        std::vector<Column> added;
        for (const Entry& entry : entries)
            added.insert(added.end(), entry.columns.begin(), entry.columns.end());
        for (const Column& column : added)
            std::erase_if(columns,
                          [&](const Column& old) { return old.first <= column.last && old.last >= column.first; });
        columns.insert(columns.end(), added.begin(), added.end());
        std::ranges::sort(columns, {}, &Column::first);

        std::vector<std::pair<int, int>> spans;
        for (const Column& column : columns)
            spans.emplace_back(column.first, column.last);
        CheckColumns(spans, length);
    }

private:
    std::vector<Column> columns;
};

/// A table whose columns leave a gap, overlap or miss the length raises when it is made, so no test can run with it.
template <int Length, class Context>
class Record : public RecordColumns<Context> {
public:
    using Entries = std::initializer_list<typename RecordColumns<Context>::Entry>;

    Record(Entries entries) { this->Place(entries, Length); }

    /// This record, with some columns replaced.
    Record With(Entries changes) const
    {
        Record changed = *this;
        changed.Place(changes, Length);
        return changed;
    }
};
