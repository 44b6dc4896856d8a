/*
 * Adds "name=value" access and file loading to a plain list of lines. Lookups by name scan from
 * the top, and the first match counts.
 */
#include "platform/core/StringList.h"

#include "platform/core/Files.h"
#include "platform/core/Text.h"

QString TStringList::Text() const
{
    return JoinLines(*this);
}

void TStringList::SetText(const QString& text)
{
    *this = SplitLines(text);
}

qsizetype TStringList::IndexOfName(const QString& name) const
{
    // The "=" is part of the search, so "ab" does not match "abc=1".
    const QString start = name + '=';
    for (qsizetype index = 0; index < size(); ++index)
        if (at(index).startsWith(start, Qt::CaseInsensitive))
            return index;
    return -1;
}

QString TStringList::Value(const QString& name) const
{
    // An absent name passes -1 on, for which QList::value() gives an empty string instead of
    // failing as at() would.
    return ValueAt(IndexOfName(name));
}

void TStringList::SetValue(const QString& name, const QString& value)
{
    // A changed pair goes back to its old position, while a new one goes to the end.
    const qsizetype index = IndexOfName(name);
    if (index >= 0)
        removeAt(index);
    if (!value.isEmpty())
        insert(index >= 0 ? index : size(), name + '=' + value);
}

QString TStringList::NameAt(qsizetype index) const
{
    return value(index).contains('=') ? at(index).section('=', 0, 0) : QString();
}

QString TStringList::ValueAt(qsizetype index) const
{
    return value(index).section('=', 1);
}

void TStringList::LoadFromFile(const QString& path, Encoding encoding)
{
    SetText(ReadTextFile(path, encoding));
}

void TStringList::SaveToFile(const QString& path, Encoding encoding) const
{
    WriteTextFile(path, Text(), encoding);
}
