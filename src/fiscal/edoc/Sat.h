// The fiscal manager of the point of sale's SAT, which issues the CF-e SAT of the coupons.
#pragma once

#include <QString>

namespace TF_SAT {
/// Each accented letter and ordinal sign as its plain letter; other characters as they are.
QString ReplaceCaracteres(const QString& texto);
} // namespace TF_SAT
