/*
 * Keeps an INI file as its plain lines and searches them afresh on each call, so nothing parsed
 * can go stale after an edit. Reads and writes of keys go through the two Find overloads, which
 * locate a section's lines and then a key among them. Edits stay in memory until Save() writes the
 * lines back to the path they came from. The free functions at the end layer the environment, the
 * user's file and the installed file on top of this.
 */
#include "platform/core/IniFile.h"

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Secrets.h"
#include "platform/core/Text.h"

namespace {

constexpr char SettingsFile[] = "varnok.ini";

// Nothing means that the line is no heading, while "[]" is a heading with an empty name. " [ Geral
// ] " gives "Geral".
std::optional<QString> SectionOf(const QString& line)
{
    const QString text = Trim(line);
    if (!text.startsWith('[') || !text.endsWith(']'))
        return std::nullopt;
    return Trim(text.mid(1, text.size() - 2));
}

// Empty for a comment, and for a line that is not a pair.
QString KeyOf(const QString& line)
{
    return line.contains('=') && !Trim(line).startsWith(';') ? Trim(line.section('=', 0, 0)) : QString();
}

QString ValueOf(const QString& line)
{
    // Only the first "=" separates, so "a=b=c" has the value "b=c". The size test below keeps a
    // lone quote mark from counting as a quoted pair.
    const QString value = Trim(line.section('=', 1));
    const bool quoted = value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
    return quoted ? value.mid(1, value.size() - 2) : value;
}

TIniFile UserFile(const QString& name)
{
    return TIniFile(UserDataFolder() + name, Encoding::Utf8);
}

void WriteToUserFile(const QString& name, const QString& section, const QString& key, const QString& value)
{
    // The whole file is loaded and written back, which keeps its other sections, keys and
    // comments.
    TIniFile file = UserFile(name);
    file.WriteString(section, key, value);
    file.Save();
}

QString StoredSetting(const QString& section, const QString& key, const QString& fallback)
{
    const QByteArray variable = UpperCase("VARNOK_" + section + '_' + key).toLocal8Bit();
    // A variable that is set but empty still wins over both files.
    if (qEnvironmentVariableIsSet(variable))
        return qEnvironmentVariable(variable);
    // The installed value serves as the fallback for the user's file. With "5" installed and no
    // such key in the user's file, the result is "5"; a key the user's file holds wins even when
    // its value is empty.
    const QString installed = TIniFile(ExecutableFolder() + SettingsFile).ReadString(section, key, fallback);
    return UserFile(SettingsFile).ReadString(section, key, installed);
}

} // namespace

TIniFile::TIniFile(const QString& path, Encoding encoding) : path(path), encoding(encoding)
{
    if (FileExists(path))
        lines.LoadFromFile(path, encoding);
}

TIniFile TIniFile::FromText(const QString& text)
{
    TIniFile file;
    file.lines.SetText(text);
    return file;
}

// `end` is one past the last line that is not blank. For "[a]", "x=1", "", "[b]", the section "a"
// has heading 0 and end 2, so a new key goes in at 2, before the blank line. Both stay -1 when the
// section is absent. Where a heading is repeated, the first one counts.
TIniFile::Range TIniFile::Find(const QString& section) const
{
    Range range;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const auto name = SectionOf(lines[at]);
        if (name && range.heading >= 0)
            break;
        if (name && SameText(*name, section))
            range.heading = at;
        if (range.heading >= 0 && !Trim(lines[at]).isEmpty())
            range.end = at + 1;
    }
    return range;
}

qsizetype TIniFile::Find(const QString& section, const QString& key) const
{
    const Range range = Find(section);
    // For an absent section this runs from 0 to -1, so not at all. The test for an empty key
    // matters because KeyOf is also empty for comments, which would otherwise match.
    for (qsizetype at = range.heading + 1; at < range.end; ++at)
        if (!key.isEmpty() && SameText(KeyOf(lines[at]), key))
            return at;
    return -1;
}

QStringList TIniFile::Sections() const
{
    QStringList names;
    for (const QString& line : lines)
        if (const auto name = SectionOf(line))
            names << *name;
    return names;
}

TStringList TIniFile::SectionValues(const QString& section) const
{
    // The pairs are rebuilt from the trimmed key and the unquoted value, so they can differ from
    // the lines in the file.
    TStringList values;
    const Range range = Find(section);
    for (qsizetype at = range.heading + 1; at < range.end; ++at)
        if (const QString key = KeyOf(lines[at]); !key.isEmpty())
            values << key + '=' + ValueOf(lines[at]);
    return values;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    const qsizetype at = Find(section, key);
    return at < 0 ? fallback : ValueOf(lines[at]);
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // A line break in the value would start a key of its own.
    const QString line = key + '=' + SplitLines(value).join(' ');
    // The heading must be there before the insertion below, which takes its place from the range
    // of the section. For a heading just added, that is the line right after it.
    if (!SectionExists(section))
        lines << '[' + section + ']';
    if (const qsizetype at = Find(section, key); at >= 0)
        lines[at] = line;
    else
        lines.insert(Find(section).end, line);
}

void TIniFile::WriteInteger(const QString& section, const QString& key, qint64 value)
{
    WriteString(section, key, IntToStr(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteInteger(section, key, value);
}

void TIniFile::DeleteKey(const QString& section, const QString& key)
{
    if (const qsizetype at = Find(section, key); at >= 0)
        lines.removeAt(at);
}

void TIniFile::EraseSection(const QString& section)
{
    // Blank lines after the section's last entry lie outside the range and remain.
    if (const Range range = Find(section); range.heading >= 0)
        lines.remove(range.heading, range.end - range.heading);
}

void TIniFile::Save() const
{
    lines.SaveToFile(path, encoding);
}

bool TIniFile::SectionExists(const QString& section) const
{
    return Find(section).heading >= 0;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    return Find(section, key) >= 0;
}

qint64 TIniFile::ReadInteger(const QString& section, const QString& key, qint64 fallback) const
{
    // An absent key reaches StrToIntDef as empty text, together with the fallback.
    return StrToIntDef(ReadString(section, key), fallback);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool fallback) const
{
    return ReadInteger(section, key, fallback) != 0;
}

QString ReadUserSetting(const QString& key, const QString& name, const QString& fallback)
{
    return UserFile("preferences.ini").ReadString(key, name, fallback);
}

void WriteUserSetting(const QString& key, const QString& name, const QString& value)
{
    WriteToUserFile("preferences.ini", key, name, value);
}

QString Setting(const QString& section, const QString& key, const QString& fallback)
{
    const QString stored = StoredSetting(section, key, fallback);
    // Text that RevealSecret gives nothing for, such as a plain unprotected value, is returned as
    // stored.
    return RevealSecret(stored).value_or(stored);
}

void WriteSetting(const QString& section, const QString& key, const QString& value)
{
    WriteToUserFile(SettingsFile, section, key, value);
}
