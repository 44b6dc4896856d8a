// What the consoles do again for notes already authorised or cancelled: their XML and DANFE mailed to the recipient's
// invoicing addresses once more, and their XML saved to a folder, one file per note named by its key.
#pragma once

class TF_eDoc;

/// "Reenvia Email" of the NF-e tabs.
void reenviarEmailNFeFacade(TF_eDoc& console);
/// "Exporta XML" of the NF-e tabs.
void exportarXmlNFeFacade(TF_eDoc& console);
