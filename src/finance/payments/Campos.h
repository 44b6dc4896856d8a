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
    /// The batch of a CNAB240 file: the row of Q_Lote, and what its trailer counts.
    TDataSet* lote = nullptr;
    qint64 registrosLote = 0;
    Currency valorLote;
    /// Further sums of the batch, for the banks whose trailer has them.
    Currency acrescimosLote, deducoesLote;

    TDataSet& P() const { return remessa.Pagamento(); }
    TDataSet& A() const { return remessa.Parametro(); }
    TDataSet& L() const { return *lote; }
    QString operator[](const QString& campo) const { return item[campo].AsString(); }
    bool Transferencia() const { return item["TIPO"].AsString() == "T"; }
    QString Modalidade() const { return item["MODALIDADE_PAGAMENTO"].AsString(); }
};

/// The payment, and the title of the current item, that a refused value names.
QString Identificacao(const Linha& l);

/// A column of the current item, of the payment or of the account, as text.
Source<Linha> Item(const char* campo);
Source<Linha> Pag(const char* campo);
Source<Linha> Par(const char* campo);

/// Upper case, accents and symbols replaced one for one, cut to the width and filled with blanks.
QString Texto(const Variant& valor, int tamanho);
/// A number cut to the width, then filled with zeros in front; refuses anything but digits.
QString Corta(const Variant& valor, int tamanho);

/// Only a to z become capitals; accented letters are left to RemoveCaracteresEspeciais.
QString MaiusculasAZ(QString texto);
QString SomenteLetrasDigitos(const QString& texto);

/// Who receives the money: the item's own payee, or else the title's supplier. Layouts that name only the payee's
/// columns get the supplier's too when the item has no payee of its own (its name null): a credit with a blank name and
/// no document is refused by the bank, and the supplier is then the one paid.
QString NomeFavorecido(const Linha& l);
QString TipoPessoaFavorecido(const Linha& l);
QString DocumentoFavorecido(const Linha& l);
/// The first ten characters of the title's number without its first "-" and "/".
QString NumeroDocumento(const Linha& l);
/// "1" for a person ("F"), else "2".
QString CodigoPessoa(const QString& tipoPessoa);
/// When the file is made: the day as DDMMYYYY, the time as HHMMSS.
QString DataGeracao(const Linha&);
QString HoraGeracao(const Linha&);

// The fill rules of the CNAB240 tables.

/// The first n characters, accents and symbols replaced, then a to z in upper case, blanks behind.
QString T(const Variant& valor, int tamanho);
/// Accents and symbols replaced first, then the first n characters, a to z in upper case, blanks behind.
QString R(const Variant& valor, int tamanho);
/// The digits only, the first n of them, zeros in front.
QString D(const Variant& valor, int tamanho);
/// An amount in whole centavos, zeros in front.
QString C(const Variant& valor, int tamanho);
/// DDMMYYYY; zeros for no date.
QString Data8(const Variant& valor, int tamanho);
/// A vehicle's plate: its letters and digits only, the first n of them, zeros in front.
QString Placa(const Variant& valor, int tamanho);
/// A check digit: its first n characters in capitals, zeros in front; an "X" is a check digit too.
QString DigitoVerificador(const Variant& valor, int tamanho);

/// "0.00" without its separator: 1234.5 is "123450".
QString Valor(Currency valor);

/// Whether the text has something besides blanks.
inline bool Preenchido(const QString& texto)
{
    return !texto.trimmed().isEmpty();
}

bool Em(const QString& valor, std::initializer_list<const char*> valores);

/// A file of a header, a record for each item and a trailer, numbered from 1: counts the items, sums what they pay, and
/// takes the payment's total for the check.
void EscreveItens(Remessa& remessa, const std::function<QString(const Linha&)>& header,
                  const std::function<QString(const Linha&)>& item,
                  const std::function<QString(const Linha&)>& trailer);

/// What is added to and taken from a title's amount.
struct Ajustes {
    Currency acrescimos;
    Currency deducoes;
};
/// Charges, interest, abatement and discounts, as of the payment date; nothing for a transfer, or when asked. Some
/// banks give the daily discount of a title without abatement only until the day before its original due date.
Ajustes AjustesDoTitulo(const Linha& l, bool semAjustes = false, bool diarioAteVespera = false);

} // namespace remessa_pagamento
