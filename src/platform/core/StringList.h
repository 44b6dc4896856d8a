// A list of lines, which may be "name=value" pairs.
#pragma once

#include "platform/core/Encoding.h"

#include <QStringList>

class TStringList : public QStringList {
public:
    using QStringList::QStringList;
    TStringList(const QStringList& lines) : QStringList(lines) {}

    /// Every line followed by CR LF.
    QString Text() const;
    void SetText(const QString& text);

    /// Names are compared in any letter case; an absent one has the value "".
    qsizetype IndexOfName(const QString& name) const;
    QString Value(const QString& name) const;
    /// An empty value removes the line.
    void SetValue(const QString& name, const QString& value);
    QString NameAt(qsizetype index) const;
    QString ValueAt(qsizetype index) const;

    void LoadFromFile(const QString& path, Encoding encoding = Encoding::Windows1252);
    void SaveToFile(const QString& path, Encoding encoding = Encoding::Windows1252) const;
};
