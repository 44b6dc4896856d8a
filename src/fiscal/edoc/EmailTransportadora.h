// The carriers' notice of the notes that travel on their load lists: one notification queued for each of the
// carrier's addresses, from the carrier's template, ten notes at most to a message.
#pragma once

class TF_eDoc;
class TQuery;

/// For the notes of the selection that are authorised; nothing, not even a log line, when no carrier of their load
/// lists wants it.
void EnviarEmailTransportadora(TF_eDoc& console, TQuery& selecao);
