// The bind variables of a statement.
#pragma once

#include "platform/data/Session.h"

#include <initializer_list>

struct NamedValue {
    QString name;
    Variant value;
};

/// As in `{{"PLACA", E_Placa.Text()}, {"EMPRESA", MainTable["CODIGO_EMPRESA"]}}`.
using NamedValues = std::vector<NamedValue>;

/// Names of fields and parameters are compared in any letter case.
inline bool SameName(const QString& a, const QString& b)
{
    return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
}
