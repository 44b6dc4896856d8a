// TX2 texts as the consoles write them, changed the way a pasted value changes them.
#pragma once

#include <QString>

/// A text with a character slipped into a field, and the line that holds it, counted from 1.
struct Tx2ComCaractere {
    QString texto;
    qsizetype linha;
};

/// The character goes before the last of the value of the first line of the field. Lines end in CR LF.
inline Tx2ComCaractere ComCaractere(QString tx2, const QString& campo, QChar caractere)
{
    const qsizetype fim = tx2.indexOf("\r\n", tx2.indexOf(campo + '='));
    tx2.insert(fim - 1, caractere);
    return {tx2, tx2.left(fim).count('\n') + 1};
}
