// INI files and per-user settings.
#pragma once

#include "platform/core/StringList.h"

/// Sections and keys are found in any letter case; order, comments and unknown lines are kept. A missing file reads as
/// empty. Changes reach the file with Save().
class TIniFile {
public:
    TIniFile() = default;
    explicit TIniFile(const QString& path, Encoding encoding = Encoding::Detect);
    static TIniFile FromText(const QString& text);

    QStringList Sections() const;
    bool SectionExists(const QString& section) const;
    /// The section's "key=value" lines.
    TStringList SectionValues(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;

    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    qint64 ReadInteger(const QString& section, const QString& key, qint64 fallback = 0) const;
    /// A number other than 0 is true.
    bool ReadBool(const QString& section, const QString& key, bool fallback = false) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, qint64 value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void DeleteKey(const QString& section, const QString& key);
    void EraseSection(const QString& section);

    QString Text() const { return lines.Text(); }
    void Save() const;

private:
    struct Range {
        qsizetype heading = -1;
        qsizetype end = -1;
    };
    Range Find(const QString& section) const;
    qsizetype Find(const QString& section, const QString& key) const;

    QString path;
    Encoding encoding = Encoding::Detect;
    TStringList lines;
};

/// The user's own settings, under a key such as "Software\\Brantova\\preferencias".
QString ReadUserSetting(const QString& key, const QString& name, const QString& fallback = {});
void WriteUserSetting(const QString& key, const QString& name, const QString& value);

/// A setting of this installation: the environment variable VARNOK_<SECTION>_<KEY> in upper case, else the key in
/// "varnok.ini" in the user's data folder, else in "varnok.ini" beside the program. A protected value is revealed.
QString Setting(const QString& section, const QString& key, const QString& fallback = {});
/// Writes to the file in the user's data folder.
void WriteSetting(const QString& section, const QString& key, const QString& value);
