// Banco do Brasil's CNAB240 records, of which Banco Real's are a variant.
#pragma once

#include "finance/payments/Cnab240.h"

namespace brasil {

using namespace remessa_pagamento;

/// The form of launch of the current batch.
QString ModalidadeLote(const Linha& l);
/// The boleto's code; one without a stated amount is rebuilt from the due date and the amount paid.
QString CodigoBarras(const Linha& l);

extern const Source<Linha> Lote, Sequencia, Pagamento, Vencimento, Bruto, Favorecido, ChaveItem, ModalidadeDoLote;
/// Character `posicao` of a check digit, in upper case.
Source<Linha> Digito(const char* campo, int posicao, TDataSet& (Linha::*origem)() const = nullptr);

struct Tabelas240 {
    const Registro240& headerArquivo;
    const Registro240& headerLote;
    const Registro240& A;
    const Registro240& B;
    const Registro240& J;
    const Registro240& O;
    const Registro240& W;
    const Registro240& N;
    const Registro240& trailerLote;
    const Registro240& trailerArquivo;
};
/// For use once the program runs, not while it starts.
const Tabelas240& TabelasBrasil();

} // namespace brasil
