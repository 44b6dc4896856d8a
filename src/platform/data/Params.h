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
