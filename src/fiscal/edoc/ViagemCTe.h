// What the CT-e and trip tabs offer besides the document operations, on both consoles: the undo of the CT-e's
// invoicing, their observations while in typing, and the toolbar that follows the kind of document ticked.
#pragma once

class TDBGrid;
class TF_eDoc;
class Variant;

/// The database takes back the invoicing of one CT-e: through the load list when the trip tab shows a load list's
/// trips, else through its trip.
void desfaturarCTe(TF_eDoc& console, const Variant& id_viagem, const Variant& id_cte);

/// "Desfazer Manifestação": the database takes back the invoicing of each ticked CT-e of the trip grid.
void btnDesfazerFaturamentoCTeClick(TF_eDoc& console);
/// "Observações" of the trip tab: the observation dialog on the ticked CT-e, all in typing.
void btnObservacoesViagemClick(TF_eDoc& console);
/// After a tick in a CT-e grid: every operation for an electronic CT-e, print and preview only for a paper one, none
/// for any other; a CT-e issued outside the system may still be cancelled.
void habilitarPorEspecieCTe(TF_eDoc& console);
