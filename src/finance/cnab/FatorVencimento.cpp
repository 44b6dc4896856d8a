/*
 * Counts the days to a due date and folds counts above 9999 into 1000 to 9999.
 */
#include "finance/cnab/FatorVencimento.h"

#include "platform/core/Currency.h"

qint64 FatorVencimento(TDateTime vencimento)
{
    const qint64 dias = Trunc(vencimento.DateOnly() - EncodeDate(1997, 10, 7));
    // 10007 gives 9007 % 9000 + 1000 = 1007.
    return dias > 9999 ? (dias - 1000) % 9000 + 1000 : dias;
}
