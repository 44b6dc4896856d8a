// The texts that the CT-e engine fills to make its requests, their SOAP envelopes and the documents of the service
// taker, by manual version and state: the catalogue and the rule of its exceptions, not a copy of each text.
#pragma once

#include <QString>

#include <optional>

namespace cte {

/// The template of a key "version\folder\name" or "version\name", in any letter case; none when the store has no
/// such entry.
std::optional<QString> TemplateCTe(const QString& chave);

} // namespace cte
