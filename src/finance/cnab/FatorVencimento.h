// The due date as a boleto's bar code holds it.
#pragma once

#include "platform/core/DateTime.h"

/// Days since 07/10/1997. After 9999 the count starts again at 1000, as it first did on 22/02/2025.
qint64 FatorVencimento(TDateTime vencimento);
