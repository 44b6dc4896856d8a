// How the document server on this machine reads a request: URL-decoded values by name, and name=value lines.
#pragma once

#include <QMap>
#include <QStringList>
#include <QUrl>

namespace pedido_edoc {

inline QString Decodifica(QString texto)
{
    return QUrl::fromPercentEncoding(texto.replace('+', ' ').toUtf8());
}

/// A query's values by name; a value may hold "=", as "Filtro=lote=7" does.
inline QMap<QString, QString> Parametros(const QString& texto)
{
    QMap<QString, QString> valores;
    for (const QString& par : texto.split('&', Qt::SkipEmptyParts))
        valores[par.section('=', 0, 0).toLower()] = Decodifica(par.section('=', 1));
    return valores;
}

/// The value of the first line of that name, in any case.
inline QString Campo(const QStringList& linhas, const QString& nome)
{
    for (const QString& linha : linhas)
        if (linha.section('=', 0, 0).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
            return linha.section('=', 1).trimmed();
    return {};
}

} // namespace pedido_edoc
