// The program tag that a bank layout's statements carry, so that a trace of the database's sessions tells them apart.
#pragma once

#include "platform/data/SqlText.h"

#include <QRegularExpression>
#include <QString>

/// The statement with the tag after its first keyword; the statement as it stands when there is no tag.
inline QString ComPrograma(const SqlText& texto, const QString& programa)
{
    const QString sql = texto;
    if (programa.isEmpty())
        return sql;
    static const QRegularExpression espaco("\\s");
    const qsizetype fim = sql.indexOf(espaco);
    return fim < 0 ? sql + " " + programa : sql.left(fim) + " " + programa + sql.mid(fim);
}
