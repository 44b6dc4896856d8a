// The client of the XML store, which keeps the NF-e received by the company with each one's state at the authority.
// Its registration runs once from the library's set-up; `GetIKVR` binds the interface to a client.
#pragma once

#include "services/wire/Client.h"

/// One document of the store.
class NFeStruct : public wire::Typed<NFeStruct> {
public:
    static constexpr const char* Key = "U_KVR.NFeStruct";
    using Typed::Typed;

    QString chave() const { return Text("chave"); }
    /// "AUTORIZADA" while the document is authorised.
    QString situacao() const { return Text("situacao"); }
    QString serie() const { return Text("serie"); }
    QString dtautorizacao() const { return Text("dtautorizacao"); }
    QString dtemissao() const { return Text("dtemissao"); }
    QString dtcancelamento() const { return Text("dtcancelamento"); }
    QString cnpj() const { return Text("cnpj"); }
    qint64 nnf() const { return Number("nnf"); }
};

/// The store's interface. Of its operations the system calls only `ConsultaNotasDestinadas`; the data-provider set
/// and `XmlArmazenado` are registered so that the interface is whole.
class IKVR : public wire::Interface {
public:
    using Interface::Interface;

    /// The documents of the group received for the tax number between the dates ("dd/mm/yyyy"), at most `limit`,
    /// restricted further by `customwhere`, a condition in the store's own syntax. The result owns the documents.
    wire::Value ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj, const QString& datainicial,
                                        const QString& datafinal, int limit, const QString& customwhere) const;
};

/// The documents of a reply of `ConsultaNotasDestinadas`.
std::vector<NFeStruct> Documentos(wire::Value& resposta);

/// Registers the interface and its two types. A second run does nothing.
void RegisterIKVR();

/// The store's server, from the setting [ArmazemXml] Servidor ("host:port", or an address with its scheme; without
/// one it is reached over plain HTTP).
QString ServidorArmazemXml();

/// The interface over the given client, or over a new one that lives as long as the interface. In WSDL mode the
/// address is that of the service description, else the endpoint; an empty address is the server's default one.
IKVR GetIKVR(bool useWsdl = false, const QString& address = {}, std::shared_ptr<wire::Client> client = {});
