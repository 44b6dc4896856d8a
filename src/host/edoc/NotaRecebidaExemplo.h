// A supplier's NF-e addressed to the sample company, which the authority's distribution hands it: the packaging
// supplier's boxes, issued today; and another of its notes, of a fixed date, that the company's XML store keeps.
#pragma once

#include "platform/core/DateTime.h"

#include <QString>

/// The authorised note (nfeProc) of supplier 402 to the recipient of that CNPJ, signed by the supplier and bearing the
/// authority's protocol. It was issued an hour before `agora`, or in the first minute of the day if that is earlier,
/// so that the lists of the day show it; its key follows its emission date.
QString NotaRecebidaExemplo(const QString& cnpjDestinatario, TDateTime agora = Now());

/// The same supplier's note 1810 to that recipient, issued at 10:00 of the day before `agora` and due 28 days later:
/// the one that the sample company's list shows from the distribution, without its XML until the company manifests.
QString NotaDeOntemExemplo(const QString& cnpjDestinatario, TDateTime agora = Now());

/// The same supplier's note 1843 to that recipient, which only the XML store holds: issued on 1 December 2026, so that
/// its key stays the same from one start to the next and the README can name it; due 28 days after `agora`.
QString NotaGuardadaExemplo(const QString& cnpjDestinatario, TDateTime agora = Now());
