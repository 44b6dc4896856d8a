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
    /// After an item's records: what else the batch's trailer adds up, in Linha's batch sums.
    std::function<void(Linha&)> somaItem = nullptr;
    /// The batch header comes just before the first record of the batch, so that a batch of no record has none and
    /// its trailer counts itself alone.
    bool headerLoteNoPrimeiroRegistro = false;
};

/// Writes the file and counts it for the check: QtdeRegistros every record, QtdeRegistrosControle the headers and
/// trailers, QtdeTitulosGerados the details. ValorTotalPagar is the payment's total, and SomaValoresPagamento the sum
/// of the items written, so that an item left out makes the check refuse the file.
void EscreveLotes(Remessa& remessa, const Arquivo240& arquivo);

// Records that the banks' layouts share, with the bank's code in columns 1-3.

/// A detail record: bank, batch, "3", the record's number and the segment, blank after that, then `resto`.
Registro240 Detalhe240(const Source<Linha>& banco, const char* segmento,
                       std::initializer_list<Registro240::Entries::value_type> resto);
/// The batch trailer: its records and its amount.
Registro240 TrailerLote240(const Source<Linha>& banco);
/// The file trailer: the batches and the records.
Registro240 TrailerArquivo240(const Source<Linha>& banco);
/// The payer and beneficiary segment of the standard layout, which some banks take as it is. Once the program runs.
const Registro240& SegmentoJ52Padrao();

// The amounts of a title as the CNAB240 layouts state them; a transfer has none.

/// Charges, fee, interest and fine.
Currency AcrescimosDoTitulo(const Linha& l);
/// The abatement, the discount up to its date, and the daily discount from today to the due date.
Currency DeducoesDoTitulo(const Linha& l);
/// The title's face value: the amount paid less the additions, plus the deductions.
Currency ValorDeFace(const Linha& l);

} // namespace remessa_pagamento
