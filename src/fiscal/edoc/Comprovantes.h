// What goes with the goods: the delivery receipt of the selected notes, two copies a page, the list of their receipt
// stubs by load list, the pallet voucher of a sent note, the return voucher and the stubs still missing.
#pragma once

#include "platform/data/Query.h"
#include "platform/print/PrintImage.h"
#include "platform/print/Report.h"

#include <memory>

struct ComprovanteEntrega {
    TQuery& blocos;   ///< one row per page of a note: ID_NOTA_FISCAL, QUEBRA, QUEBRA_FINAL, INICIO_SELECAO, FIM_SELECAO
    TQuery& linhas;   ///< the note's item lines of the page
    TQuery& titulos;  ///< the note's receivable titles
    TQuery& total;    ///< the note's totals and the receipt's text
    bool reciboFinal; ///< whether the last page carries the receipt block as well
    /// The batches of the printed orders traced to their slaughter records, read once the receipts are printed:
    /// from a new page, a page for each customer.
    TQuery& rastreabilidade;
    const PrintImage& logo;
};

/// Each page holds one block of item lines of a note, as "1a. Via" and "2a. Via"; every copy takes the height of a
/// full block, and only the note's last block carries its totals. The blocks' orders go under key 13.
std::unique_ptr<Report> relatorioComprovante(const ComprovanteEntrega& comprovante);

/// One stub for each note, a page for each load list.
std::unique_ptr<Report> relatorioCanhotos(TQuery& canhotos);

/// The voucher by which the customer owes the pallets back: one copy for each row, four to a page.
std::unique_ptr<Report> relatorioValePallet(TQuery& vale, const PrintImage& logo);

/// The credit voucher of a return: one for each bulletin of the entry note, on a strip of 127 by 297 mm.
std::unique_ptr<Report> relatorioVoucher(TQuery& voucher, const PrintImage& logo);

/// The invoices of the load lists' customers whose stubs have not come back, by customer.
std::unique_ptr<Report> relatorioCanhotosPendentes(TQuery& pendentes, const PrintImage& logo);
