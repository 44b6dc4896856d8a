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

/// A key of a hash that takes the names that `SameName` takes as one, and builds no string for a look-up.
struct AnyCaseName {
    QString text;

    friend bool operator==(const AnyCaseName& a, const AnyCaseName& b) { return SameName(a.text, b.text); }

    friend size_t qHash(const AnyCaseName& name, size_t seed = 0)
    {
        // Halves of pairs are left out: they fold as whole characters, and equal names must hash alike.
        const ushort* unit = name.text.utf16();
        for (const ushort* end = unit + name.text.size(); unit != end; ++unit)
            if (*unit < 0x80)
                seed = seed * 31 + (*unit >= 'A' && *unit <= 'Z' ? *unit + ('a' - 'A') : *unit);
            else if (!QChar::isSurrogate(*unit))
                seed = seed * 31 + QChar::toCaseFolded(char32_t(*unit));
        return seed;
    }
};
