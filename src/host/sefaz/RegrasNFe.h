// What the authority holds against an NF-e that its schema accepts and its issuer signed: an access key that is not
// made of the note's fields, a CFOP that does not suit the note's direction or destination, a tax group that does not
// suit the issuer's regime or its own values, and a total that is not the sum of its items.
#pragma once

#include "host/sefaz/AutoridadeLocal.h"

#include <optional>

/// The first of those rules that the note (its NFe element) breaks, in the order in which the authority checks its
/// fields, with the authority's code and reason; none when it keeps them all.
std::optional<AutoridadeLocal::Status> RecusaDaNFe(const QString& nota);
