// The cancellation of NF-e on both consoles: the selection's checks, the cancellation dialog, and for each note the
// database cancellation, in one transaction with the authority's answer, kept only when the authority confirms it.
// A company without NF-e cancels its printed invoices in the database alone.
#pragma once

#include <QString>

class TF_eDoc;

/// The note's order has goods back from a delivery occurrence, and so the note cannot be cancelled.
bool VerificaBO(int AID_NFe);
/// The document travels in a manifest that is neither in typing nor cancelled; `situacao` gets that manifest's
/// state. An NF-e is given with the CT-e 0, a CT-e with the NF-e 0.
bool possuiMDFeAtivo(int id_cte, int id_nota_fiscal, QString* situacao = nullptr);

/// "Cancela" of the NF-e and load-list tabs.
void cancelarNFeFacade(TF_eDoc& console);
/// The cancel of printed invoices: 0 the whole invoice ("Integral"), 1 its form only ("Formulário").
void cancelarImpressao(TF_eDoc& console, int pImprime);
