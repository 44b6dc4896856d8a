// The conference copy of an NF-e or an NFS-e: what a note that has no image yet (typed, or cancelled before
// authorisation) would print, for the user to check before sending.
#pragma once

#include "platform/data/Query.h"
#include "platform/print/PrintImage.h"
#include "platform/print/Report.h"

#include <memory>

/// The title lines of the copy of a cancelled note.
inline const QStringList TitulosCancelado{"Documento", " ", "Cancelado"};

struct ConferenciaNFe {
    TQuery& notas;       ///< one row per note, in the order to print
    TQuery& itens;       ///< reopened for each note with ID_NOTA_FISCAL
    TQuery& fatura;      ///< the same
    QStringList titulos; ///< the three title lines, "Documento", "para", "Conferência" or "Documento", " ", "Cancelado"
    PrintImage logo;
};

/// Each note on a page of its own, its instalments and then its items.
std::unique_ptr<Report> relatorioConferenciaNFe(const ConferenciaNFe& conferencia);
/// Each service invoice on a page of its own, its instalments and its services, then its withheld taxes, its ISS,
/// the approximate taxes and the total in words.
std::unique_ptr<Report> RelatorioNFSe(const ConferenciaNFe& conferencia);
