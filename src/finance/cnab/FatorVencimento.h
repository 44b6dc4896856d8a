// The due date as a boleto's bar code holds it.
#pragma once

#include "platform/core/DateTime.h"

/// Days since 07/10/1997. After 9999 the count starts again at 1000, as it first did on 22/02/2025; so from
/// 14/10/2049 on the factor is 1000 again, where a count of 1000 plus the days since 22/02/2025 would reach 10000 and
/// leave "0000" in the code, a factor the federation's rule never gives.
qint64 FatorVencimento(TDateTime vencimento);
