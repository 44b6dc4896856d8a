// The NFe service's interface: its operations in the interface's order, each returning its result envelope.
// Transcribed from the service's table by a script.
#pragma once

#include "services/wire/Client.h"

class INFe : public wire::Interface {
public:
    using Interface::Interface;

    /// ZUR.WebService.RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU
    std::unique_ptr<wire::Object> BuscarNotasFiscaisVinculadas(int protocoloCarga, int protocoloPedido,
                                                               const QString& chaveCTe, int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfstring
    std::unique_ptr<wire::Object> EnviarStreamImagemCanhoto(const QByteArray& imagem) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> EnviarImagemCanhotoLeituraOCR(int usuario, const QString& tokenImagem) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> EnviarImagemCanhoto(const QString& latitude, const QString& longitude, int usuario,
                                                      int canhoto, const QString& tokenImagem,
                                                      const wire::Arg& dataEntregaNotaCliente, const QString& chaveNFe,
                                                      int numeroNota, int serieNota,
                                                      const QString& cnpjCpfEmissor) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
    std::unique_ptr<wire::Object> BuscarCargasAguardandoNotasFiscais(int inicio, int limite,
                                                                     const QString& codigoTipoOperacao) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarRecebimentoCargaAguardandoNotasFiscais(const wire::Arg& protocolo) const;
    /// ZUR.WebService.RetornoOfstring
    std::unique_ptr<wire::Object> EnviarArquivoXMLNFe(const QByteArray& arquivo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> IntegrarNotasFiscais(const wire::Arg& protocolo,
                                                       const wire::Arg& TokensXMLNotasFiscais) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> IntegrarNotasFiscaisComAverbacaoeValePedagio(const wire::Arg& protocolo,
                                                                               const wire::Arg& TokensXMLNotasFiscais,
                                                                               const wire::Arg& Averbacao,
                                                                               const wire::Arg& ValePedagio) const;
    /// ZUR.WebService.RetornoOfint
    std::unique_ptr<wire::Object> IntegrarNotaFiscal(const wire::Arg& tokenXML) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> InformarCancelamentoNotaFiscal(int protocoloNFe) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> IntegrarNotaFiscalPorPedido(const wire::Arg& Pedido,
                                                              const wire::Arg& TokenXMLNotaFiscal) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> SolicitarNotasFiscais(int protocoloCarga) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU
    std::unique_ptr<wire::Object> BuscarCanhotosAvulsos(int protocoloIntegracaoCarga, int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU
    std::unique_ptr<wire::Object> BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario(int inicio,
                                                                                           int limite) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object>
    ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario(int protocoloNFe) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ExcluirNotaFiscalPorChave(const wire::Arg& protocolo, const QString& chaveNFe) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ExcluirNotaFiscal(const wire::Arg& protocolo, int protocoloNotaFiscal) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> RemoverNotaFiscal(const wire::Arg& notaFiscal) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> InformarNotasFiscaisPorNumeroControle(const wire::Arg& notasFiscais,
                                                                        const QString& NumeroControle) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> InformarDadosContabeisNotaFiscal(const wire::Arg& notasFiscais) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> IntegrarDadosNotasFiscais(const wire::Arg& protocolo,
                                                            const wire::Arg& notasFiscais) const;
    /// ZUR.WebService.RetornoOfstring
    std::unique_ptr<wire::Object> EnviarStreamImagemOcorrencia(const QByteArray& imagem) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> EnviarDigitalizacaoCanhoto(const wire::Arg& canhotoIntegracao) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> EnviarImagemOcorrencia(int usuario, int ocorrencia, const QString& tokenImagem) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU
    std::unique_ptr<wire::Object> BuscarCanhotosNotasFiscaisDigitalizados(int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais(int protocolo) const;
    /// ZUR.WebService.RetornoOfCanhotoNotaFiscal6G1AQy_Sx
    std::unique_ptr<wire::Object> BuscarCanhoto(int protocolo) const;
    /// ZUR.WebService.RetornoOfCanhotoNotaFiscal6G1AQy_Sx
    std::unique_ptr<wire::Object> BuscarCanhotoPorChaveNFe(const QString& chaveNFe) const;
    /// ZUR.WebService.RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
    std::unique_ptr<wire::Object> SolicitarCancelamentoDoPedido(int protocoloIntegracaoPedido,
                                                                const QString& motivoDoCancelamento) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> EnvioNFeColeta(const QString& numeroOS, const QString& numeroContainer,
                                                 const wire::Arg& taraContainer, const wire::Arg& listaLacres,
                                                 const wire::Arg& listaChaves) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU
    std::unique_ptr<wire::Object>
    BuscarNotasPorNumeroCarga(const wire::Arg& numerosCarga, const QString& dataCriacaoCargaInicial,
                              const QString& dataCriacaoCargaFinal, const QString& codigoIntegracaoFilial,
                              const QString& destinatario, const QString& codigoTipoOperacao) const;
    /// ZUR.WebService.RetornoOfstring
    std::unique_ptr<wire::Object> EnviarXMLNotaFiscal(const QByteArray& arquivo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> VincularNotaFiscal(const wire::Arg& protocolo,
                                                     const wire::Arg& listaNotasFiscaisChaves) const;
};

/// The operations' table.
extern const wire::OperationDef OperacoesNFe[34];
