// The host's document of standalone service invoices, as the libraries' service-invoice prints read it. The host
// writes the statements of its three data sets and chooses the invoices; a print gets the document and the printer
// component to print on:
//
//     void ImprimeNotaSaidaAvulsaServicoDellows(TDocumentoNotaServico& documento, TRDprint& impressora);
#pragma once

#include "platform/data/Query.h"
#include "platform/print/RDprint.h"

class TDocumentoNotaServico {
public:
    /// One row per invoice to print: the invoice, its customer and its nature of operation.
    TQuery Notas;
    /// The service items of the invoice of parameter SEQUENCIAL_NOTA_SAIDA.
    TQuery Itens;
    /// The tax base, rate and tax of the invoice of parameter SEQUENCIAL_NOTA_SAIDA; the first row counts.
    TQuery Resumo;
};
