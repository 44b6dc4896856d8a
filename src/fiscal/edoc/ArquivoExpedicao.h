// The expedition file of a note: what the scanners read as its orders were loaded, in the layout that its recipient
// chose, queued as an attachment to each invoicing address of the recipient.
#pragma once

#include <QString>

class TF_eDoc;
class TDataSet;

/// For each note of the selection (`ID_ENTIDADE_DEST`, `ID_NOTA_FISCAL`, `CODIGO_EMPRESA`, `NUMERO_DOCUMENTO`,
/// `NUMERO_PEDIDO`) whose recipient asks for it.
void enviarArquivoExpedicao(TF_eDoc& console, TDataSet& selecao);
