// What the order search computes without a window.
#pragma once

#include "platform/core/DateTime.h"

#include <QString>

#include <utility>

/// The first and last day of a period of the list ("Hoje" is 0, "Periodo Personalizado" 6). A week begins on Monday.
std::pair<TDateTime, TDateTime> PeriodoPesquisa(int periodo, TDateTime hoje, TDateTime data, TDateTime dataFinal);

/// The situation that a situation box admits, by its caption.
QString SituacaoDaCaixa(const QString& legenda);
