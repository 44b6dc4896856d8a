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

#include "platform/core/Variant.h"

#include <functional>
#include <vector>

/// Turns a value into the text of a column. Families add rules of their own.
using Fill = QString (*)(const Variant& value, int width);

/// Zeros in front, and blanks behind. A longer value is written whole, for the file's check to find.
QString Zeros(const Variant& value, int width);
QString Blank(const Variant& value, int width);
/// An amount in whole cents, zeros in front.
QString Cents(const Variant& value, int width);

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

    /// The line, without its line end.
    QString Write(const Context& context) const
    {
        QString line;
        for (const Column& column : columns)
            line += column.fill(column.source(context), column.last - column.first + 1);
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
