// The conference DACTE: what a CT-e that has no official print yet would print, for the user to check it, with its
// documents and its service components. The console's preview shows it for the CT-e that it put under key 5.
#pragma once

#include "platform/data/Query.h"
#include "platform/print/PrintImage.h"
#include "platform/print/Report.h"

#include <memory>

struct ConferenciaCTe {
    TQuery& ctes;       ///< `Q_DacteConferencia`, one row a CT-e
    TQuery& documentos; ///< `Q_DocDacte`, reopened for each CT-e
    TQuery& servicos;   ///< `Q_ServicoDacte`, the same
    TQuery& veiculos;   ///< `Q_DacteTransportador`, the same
    PrintImage logo;
    /// The headers printed so far, which the page label counts; the print sets it to 0 first.
    int& contador;
};

/// Each CT-e on a page of its own: its parties and values, its documents (a key, or a paper note's series, number and
/// issuer), its services with the tariff, its taker, insurance, cargo, driver and toll voucher, and its vehicles.
std::unique_ptr<Report> relatorioDacteConferencia(const ConferenciaCTe& conferencia);
