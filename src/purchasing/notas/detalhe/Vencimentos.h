// What an incoming invoice still owes and how a carrier's instalment rule splits it: the arithmetic of the due-date
// generator, free of the screen.
#pragma once

#include "platform/core/Currency.h"

#include <QString>
#include <QVector>

/// One instalment of a carrier's rule.
struct ParcelaFrete {
    int numero = 0;
    double percentual = 0;
    int diasVencimento = 0;
};

/// The value still to put on titles: the note total less what the attached titles already cover. The message is set,
/// and the value meaningless, when no title may be added.
struct Restante {
    Currency valor;
    QString aviso;
};
Restante ValorRestanteNota(Currency total, Currency utilizado);

/// Whether a title is made at all: the remainder rounded to cents must stay above the withheld taxes rounded to cents.
bool GeraTituloRestante(Currency restante, Currency retidos);

/// The title values of the instalments, in the rule's order. Every share but the last is its percentage of the
/// remainder rounded to cents (ties to even); the instalment numbered as the highest of the rule takes what the others
/// left, less the withheld taxes, which come off once, so that the titles add up to the remainder less those taxes.
QVector<Currency> ValoresParcelasFrete(Currency restante, Currency retidos, const QVector<ParcelaFrete>& regra);
