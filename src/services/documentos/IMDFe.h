// The MDF-e service's interface: its operations in the interface's order, each returning its result envelope.
#pragma once

#include "services/wire/Client.h"

class IMDFe : public wire::Interface {
public:
    using Interface::Interface;

    /// ZUR.WebService.RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
    std::unique_ptr<wire::Object> BuscarMDFes(int protocoloIntegracaoCarga, const wire::Arg& tipoDocumentoRetorno,
                                              int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
    std::unique_ptr<wire::Object> BuscarMDFesPorCarga(int protocoloIntegracaoCarga,
                                                      const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                      int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
    std::unique_ptr<wire::Object> BuscarMDFesPorPeriodo(const QString& dataInicial, const QString& dataFinal,
                                                        const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                        int limite) const;
    /// ZUR.WebService.RetornoOfMDFeUBGeyIFJ
    std::unique_ptr<wire::Object> BuscarMDFePorProtocolo(int protocoloMDFe,
                                                         const wire::Arg& tipoDocumentoRetorno) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> SolicitarEncerramentoMDFePorChaveCTe(const QString& chaveCTe) const;
    /// ZUR.WebService.RetornoOfstring
    std::unique_ptr<wire::Object> EnviarArquivoXMLMDFe(const QByteArray& arquivo) const;
    /// ZUR.WebService.RetornoOfStatusMDFeCgwIm_SdB
    std::unique_ptr<wire::Object> ConsultaStatusMDFePorChaveCTe(const QString& chaveCTe) const;
    /// ZUR.WebService.RetornoOfProtocoloMDFeManualUBGeyIFJ
    std::unique_ptr<wire::Object> SolicitarEmissaoMDFe(const wire::Arg& mdfeManual) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
    std::unique_ptr<wire::Object> BuscarMDFesPorMDFeManual(int protocoloIntegracaoMDFeManual,
                                                           const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                           int limite) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> EnviarMDFeAquaviario(const wire::Arg& mdfeAquaviario) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AtualizarSituacaoMDFeAquaviario(const QString& chaveMDFe, const wire::Arg& statusMDFe,
                                                                  const QString& protocolo, const wire::Arg& dataEvento,
                                                                  const QString& mensagemRetornoSefaz,
                                                                  const QString& motivo) const;
};

/// The operations' table.
extern const wire::OperationDef OperacoesMDFe[11];
