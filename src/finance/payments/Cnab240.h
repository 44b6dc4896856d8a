// The batches of a CNAB240 payment file: one for each row of Q_Lote, with the items of that service type and form of
// launch, between a file header and a file trailer.
#pragma once

#include "finance/payments/Campos.h"

namespace remessa_pagamento {

using Registro240 = Record<240, Linha>;

struct Arquivo240 {
    const Registro240& headerArquivo;
    const Registro240& headerLote;
    const Registro240& trailerLote;
    const Registro240& trailerArquivo;
    /// The detail records of the current item in the current batch; none for a form of launch without a record.
    std::function<std::vector<const Registro240*>(const Linha&)> registros;
    /// What an item adds to its batch's amount; VALOR_BRUTO when not given.
    std::function<Currency(const Linha&)> valorNoLote = {};
    /// The records of one item share its number, and the file header comes even without a batch.
    bool numeroPorItem = false;
};

/// Writes the file and counts it for the check: QtdeRegistros every record, QtdeRegistrosControle the headers and
/// trailers, QtdeTitulosGerados the details. ValorTotalPagar is the payment's total, and SomaValoresPagamento the sum
/// of the items written, so that an item left out makes the check refuse the file.
void EscreveLotes(Remessa& remessa, const Arquivo240& arquivo);

} // namespace remessa_pagamento
