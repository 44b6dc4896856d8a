// The boleto of a credit-bureau communication: produced for a title made for the purpose, stored in the item, shown,
// and the title removed again.
#pragma once

#include "platform/core/Variant.h"

/// Refuses an item of a batch that is not closed yet. `lote` is set when the receivable titles screens run a batch.
void VisualizaBoletoPefin(const Variant& item, bool lote = false);
