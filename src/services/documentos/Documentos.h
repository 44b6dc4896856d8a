// The freight platform's document services: NF-e, CT-e and MDF-e. Each has its registration, run once before its first
// use, and the factory that binds its interface to a client, as the cargo service has (services/cargo/Cargas.h).
#pragma once

#include "services/documentos/ICTe.h"
#include "services/documentos/IMDFe.h"
#include "services/documentos/INFe.h"

/// Registers the interface, its operations and the types that it carries, with the cargo service's types that it
/// shares. A second run does nothing.
void RegisterINFe();
void RegisterICTe();
void RegisterIMDFe();

/// The interface over the given client, or over a new one; the inputs are those of GetICargas, with the service's
/// own path on the platform's host.
INFe GetINFe(bool useWsdl, const QString& address = {}, std::shared_ptr<wire::Client> client = {});
ICTe GetICTe(bool useWsdl, const QString& address = {}, std::shared_ptr<wire::Client> client = {});
IMDFe GetIMDFe(bool useWsdl, const QString& address = {}, std::shared_ptr<wire::Client> client = {});
