// The amount in words as a cheque prints it: two lines between parentheses, filled with stars.
#pragma once

#include "platform/core/Currency.h"

#include <QString>

/// The amount in capital words.
QString PalavrasDoValor(Currency valor);

struct LinhasExtenso {
    QString primeira, segunda;
};

/// With `comValor`, the first line starts with the amount itself, `valorFormatado`, between parentheses.
LinhasExtenso LinhasDoExtenso(const QString& palavras, bool comValor, const QString& valorFormatado);
