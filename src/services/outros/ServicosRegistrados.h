// Services that the library registers for callers to come: the freight-payment card's transactional interface, the
// meat-traceability reader and the route planner's routes. Each namespace that a provider's description fixes is a
// setting, read when the library registers them.
#pragma once

#include "services/wire/Client.h"

/// `WSTransacional`: `execute(arg0)` sends a context and key/value fields and answers with key/value fields.
void RegisterWSTransacional();
/// `LeitorCarnesWS`: `xml(xml, codigoEmpresa, senha)`.
void RegisterLeitorCarnesWS();
/// `VisiLog_Rotas_PRO_WSSoap`: `getRotas`, `deletePedidosLote` and `getRotasPer`.
void RegisterVisiLogRotas();

/// The namespace key of the card service's types.
inline constexpr const char* CartaoFrete = "CartaoFrete";
