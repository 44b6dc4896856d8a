// The risk manager's monitoring-request service, "SMP": an SMP is a monitored trip, known by its number and year.
// Its registration runs once from the library's set-up; the factory binds the interface to a client.
#pragma once

#include "services/wire/Client.h"

/// The service's interface, by the operations' names; every operation takes the company's token first.
class ISMP : public wire::Interface {
public:
    using Interface::Interface;

    std::unique_ptr<wire::Object> InsereSMP(int token, const wire::Arg& smp) const;
    std::unique_ptr<wire::Object> BuscaSMP(int token, const wire::Arg& buscaSMPModeloIntegracao) const;
    std::unique_ptr<wire::Object> BuscaListaSMP(int token) const;
    std::unique_ptr<wire::Object> CancelaSMP(int token, const wire::Arg& cancelaSMPModeloIntegracao) const;
    std::unique_ptr<wire::Object> InserePontoSMP(int token, const wire::Arg& listPontoSMP, qint64 idSMP) const;
    std::unique_ptr<wire::Object> FinalizaSMP(int token, const wire::Arg& finalizaSMPModeloIntegracao) const;
    std::unique_ptr<wire::Object> BuscaTiposCarga(int token, const wire::Arg& buscaTiposCargaModeloIntegracao) const;
    std::unique_ptr<wire::Object> BuscaTipoCarga(int token, const wire::Arg& buscaTipoCargaModeloIntegracao) const;
    std::unique_ptr<wire::Object> BuscaSMPPlanoViagem(int token, const wire::Arg& buscaSMPPlanoViagem) const;
    std::unique_ptr<wire::Object> AtualizaPreSMPCarregamento(int token, const wire::Arg& preSMPModeloIntegracao) const;
    std::unique_ptr<wire::Object> ReprogramaSMP(int token, const wire::Arg& reprogramacaoModeloIntegracao) const;
    std::unique_ptr<wire::Object> InserePreSMP(int token, const wire::Arg& preSMP) const;
};

/// Registers the interface, its twelve operations and the contracts that they carry. A second run does nothing.
void RegisterISMP();

/// The service's endpoint: the host of the setting [ApisulLog] Host, over plain HTTP, and the service's path.
QString EnderecoPadraoSMP();

/// The interface over the given client, or over a new one. In WSDL mode the address is that of the service
/// description, else the endpoint; an empty address is the default one.
ISMP GetISMP(bool useWsdl = false, const QString& address = {}, std::shared_ptr<wire::Client> client = {});

/// The namespace key of the contracts of a path of the service ("ApisulLog.Integracao.Modelo").
inline constexpr const char* ModeloApisul = "ApisulLog.Integracao.Modelo";
