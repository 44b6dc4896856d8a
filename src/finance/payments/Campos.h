// What the writers' record tables are made of: a line's context, fill rules and the values of an item.
#pragma once

#include "finance/cnab/Record.h"
#include "finance/payments/Remessa.h"

namespace remessa_pagamento {

/// One record in the making: the payment, the account, the current item and the record's number.
struct Linha {
    Remessa& remessa;
    TDataSet& item;
    qint64 sequencia = 0;

    TDataSet& P() const { return remessa.Pagamento(); }
    TDataSet& A() const { return remessa.Parametro(); }
    QString operator[](const QString& campo) const { return item[campo].AsString(); }
    bool Transferencia() const { return item["TIPO"].AsString() == "T"; }
    QString Modalidade() const { return item["MODALIDADE_PAGAMENTO"].AsString(); }
};

/// A column of the current item, of the payment or of the account, as text.
Source<Linha> Item(const char* campo);
Source<Linha> Pag(const char* campo);
Source<Linha> Par(const char* campo);

/// Upper case, accents and symbols replaced one for one, cut to the width and filled with blanks.
QString Texto(const Variant& valor, int tamanho);
/// Cut to the width, then filled with zeros in front.
QString Corta(const Variant& valor, int tamanho);

/// "0.00" without its separator: 1234.5 is "123450".
QString Valor(Currency valor);

/// Whether the text has something besides blanks.
inline bool Preenchido(const QString& texto)
{
    return !texto.trimmed().isEmpty();
}

bool Em(const QString& valor, std::initializer_list<const char*> valores);

} // namespace remessa_pagamento
