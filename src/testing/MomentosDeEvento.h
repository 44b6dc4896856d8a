// The moments at which the authorities refuse an event of a transport document issued at 2024-12-10T08:00:00-03:00.
#pragma once

#include "platform/core/Format.h"

#include <QStringList>

/// Before the issue, by a minute, an hour in another zone and a day, each written in its own zone.
inline const QStringList AntesDaEmissao{"2024-12-10T07:59:00-03:00", "2024-12-10T06:30:00-04:00",
                                        "2024-12-09T08:00:00-03:00"};

/// After the authority's clock, by three hours in Brasília and by a day an hour west of UTC.
inline QStringList DepoisDoRelogio()
{
    return {BrasiliaDateTime(Now() + 3.0 / 24), IsoDateTimeAt(Now() + 1, -60)};
}
