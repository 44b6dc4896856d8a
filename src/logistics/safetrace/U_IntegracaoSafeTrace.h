// The report of a load list to the meat traceability service: for each order of a taking-part customer, the boxes
// shipped and the slaughter inputs their meat came from, built as XML, stored, and handed to the service's library.
#pragma once

#include "logistics/safetrace/WSIntegracaoSafeTrace.h"

#include <QString>

/// Builds, stores (with `grava`) and sends the message of each qualifying order of the load list. An empty `texto`
/// builds every message afresh. Raises on every failure, after marking the load list pending and queuing a notice.
void EnviaRomaneioSafeTrace(QString& texto, bool grava, double empresa, double romaneio);

namespace safetrace {

/// The message of one order of the load list.
romaneio GeraRomaneioSafeTrace(double pedido, double romaneio);
/// The library's file in the host program's folder.
QString ArquivoDLLSafeTrace();
/// Hands one message to the service's library and returns its answer.
QString ChamaDLLSafeTrace(const QString& url, const QString& xml, const QString& usuario, const QString& senha);

} // namespace safetrace
