// The cargo service's interface: its operations in the interface's order, each returning its result envelope.
// Transcribed from the service's table by a script.
#pragma once

#include "services/wire/Client.h"

// Declares typed calls to a remote cargo service on top of wire::Interface, whose constructors it
// inherits, so an instance is built just as that base is. Simple inputs travel as int, bool or
// QString and the rest as wire::Arg, while every call hands the caller sole ownership of a
// wire::Object. That static type is the same throughout, so the envelope named above each method
// is the only guide here to reading the reply, and the compiler won't catch a mix-up. Nor will it
// catch swapped neighbours of one type, such as inicio and limite. The operations' table has a
// fixed bound of 101, which its definition must match.
class ICargas : public wire::Interface {
public:
    using Interface::Interface;

    /// ZUR.WebService.RetornoOfArrayOfProtocolosVQbIXuKl
    std::unique_ptr<wire::Object> GerarEncaixeRetira(const wire::Arg& carregamentoIntegracao) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AtualizarPLPeObejtoPostalCorreios(const wire::Arg& postagensCorreios) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> RecebimentoBooking(const wire::Arg& booking) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> SolicitarPreCalculoCarga(const wire::Arg& cargaIntegracaoPreCalculo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> InformarRotaCarga(const wire::Arg& rotaFrete) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> IntegrarValePedagioCarga(const wire::Arg& integracaoValePedagio) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> InformarDadosTransporteCarga(const wire::Arg& dadosTransporte) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> InformarEmbarqueContainer(const wire::Arg& embarqueContainer) const;
    /// ZUR.WebService.RetornoOfint
    std::unique_ptr<wire::Object> GerarCarregamento(const wire::Arg& carregamento) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AjustarDatasPedido(const wire::Arg& ajusteDatasPedido) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> CallbackIntegracaoBooking(const wire::Arg& retornoBooking) const;
    /// ZUR.WebService.RetornoOfint
    std::unique_ptr<wire::Object> SalvarDocumentoTransporte(const wire::Arg& documentoTransporte) const;
    /// ZUR.WebService.RetornoOfint
    std::unique_ptr<wire::Object> AdicionarCargaCompleta(const wire::Arg& cargaIntegracaoCompleta) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> EnviarCancelamentoCarga(const wire::Arg& envioCancelamentoCarga) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> EnviarCargaDocumentos(const wire::Arg& cargaDocumentos) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarFrete(const wire::Arg& protocolo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> InformarSeparacaoMercadoria(int protocolo, int percentualSeparacao,
                                                              bool separacaoMercadoriaConfirmada) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> SalvarNavioViagemDirecao(const wire::Arg& viagem) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AlterarQuantidadeContainerBooking(int novaQuantidade,
                                                                    const QString& numeroBooking) const;
    /// ZUR.WebService.RetornoOfArrayOfCargaVQbIXuKl
    std::unique_ptr<wire::Object> BuscarCargasPorTransportador() const;
    /// ZUR.WebService.RetornoOfArrayOfCargaVQbIXuKl
    std::unique_ptr<wire::Object> BuscarCargasPorTransportadorV2(bool naoRetornarCargasComplementares) const;
    /// ZUR.WebService.RetornoOfstring
    std::unique_ptr<wire::Object> ConfirmarIntegracaoCargaTransportador(int protocolo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> EncerrarCarga(int protocoloIntegracaoCarga,
                                                const QString& ObservacaoEncerramento) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU
    std::unique_ptr<wire::Object> BuscaTiposDeOperacao(int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU
    std::unique_ptr<wire::Object> BuscarModelosVeiculares(int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU
    std::unique_ptr<wire::Object> BuscarTiposDeCargaEmbarcador(int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfProtocolosVQbIXuKl
    std::unique_ptr<wire::Object> ConsultarCargaAtivaPorNumero(const QString& numeroCarga) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AtualizarPedido(const wire::Arg& dadosIntegracao, int protocoloCarga,
                                                  int protocoloPedido) const;
    /// ZUR.WebService.RetornoOfProtocolosVQbIXuKl
    std::unique_ptr<wire::Object> AdicionarCarga(const wire::Arg& cargaIntegracao) const;
    /// ZUR.WebService.RetornoOfint
    std::unique_ptr<wire::Object> AdicionarAgrupamentoDeCargas(const wire::Arg& Agrupador) const;
    /// ZUR.WebService.RetornoOfint
    std::unique_ptr<wire::Object> AgruparCargas(const wire::Arg& ProtocoloCargas) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AtualizarCarga(const wire::Arg& cargaIntegracao, const wire::Arg& protocolo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AtualizarValorFrete(const wire::Arg& protocolo, const wire::Arg& valorFrete) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AtualizarStatusPreCarga(const wire::Arg& protocolo, const wire::Arg& etapas) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AtualizarRolagemCarga(const wire::Arg& cargaAtualizacaoRolagem,
                                                        const wire::Arg& protocolo) const;
    /// ZUR.WebService.RetornoOfArrayOfCargaIntegracaoVQbIXuKl
    std::unique_ptr<wire::Object> BuscarCarga(const wire::Arg& protocolo) const;
    /// ZUR.WebService.RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl
    std::unique_ptr<wire::Object> BuscarCargasAgrupadasAguardandoIntegracao() const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarIntegracaoCargasAgrupadas(const wire::Arg& ListaProtocoloCarga) const;
    /// ZUR.WebService.RetornoOfArrayOfCargaSituacaoVQbIXuKl
    std::unique_ptr<wire::Object> BuscarSituacaoCarga(const wire::Arg& protocolo) const;
    /// ZUR.WebService.RetornoOfArrayOfDocumentacaooGuvdyq5
    std::unique_ptr<wire::Object> BuscarDocumentacao(const wire::Arg& protocolo) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU
    std::unique_ptr<wire::Object> BuscarDocumentacoesPendentesIntegracao(int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
    std::unique_ptr<wire::Object> BuscarCargasPendentesIntegracao(int inicio, int limite,
                                                                  const QString& codigoIntegracaoTipoOperacao,
                                                                  const QString& codigoIntegracaoFilial) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
    std::unique_ptr<wire::Object> BuscarCargasRedespachoPendenteIntegracao(int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfProtocolosVQbIXuKl
    std::unique_ptr<wire::Object> AdicionarPedido(const wire::Arg& protocolo, const wire::Arg& cargaIntegracao) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> TransferirPedidoEntreCargas(const wire::Arg& protocoloOriginal,
                                                              const wire::Arg& protocoloFinal) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> RemoverPedido(const wire::Arg& protocolo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarIntegracaoCarga(const wire::Arg& protocolo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> FecharCarga(int protocoloIntegracaoCarga) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AverbarCarga(int protocoloIntegracaoCarga, int codigoBooking,
                                               const QString& numeroBooking, int codigoOrdemServico,
                                               const QString& numeroOrgemServico, const wire::Arg& forma,
                                               const wire::Arg& novoValorMercadoria) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> BloquearCancelamentoCarga(int protocoloIntegracaoCarga, int codigoBooking,
                                                            const QString& numeroBooking, int codigoOrdemServico,
                                                            const QString& numeroOrgemServico) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> InformarSinitroAvariaCarga(int protocoloIntegracaoCarga, int codigoBooking,
                                                             const QString& numeroBooking, int codigoOrdemServico,
                                                             const QString& numeroOrgemServico,
                                                             const QString& chaveCTe) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfint51p1vPsU
    std::unique_ptr<wire::Object> BuscarCargasAguardandoConfirmacaoCancelamento(int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarRecebimentoCancelamentoCarga(int protocoloIntegracaoCarga) const;
    /// ZUR.WebService.RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
    std::unique_ptr<wire::Object> SolicitarCancelamentoDaCarga(int protocoloIntegracaoCarga,
                                                               const QString& motivoDoCancelamento,
                                                               const QString& usuarioERPSolicitouCancelamento) const;
    /// ZUR.WebService.RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
    std::unique_ptr<wire::Object>
    SolicitarCancelamentoDosDocumentosDaCarga(int protocoloIntegracaoCarga, const QString& motivoDoCancelamento,
                                              const QString& usuarioERPSolicitouCancelamento) const;
    /// ZUR.WebService.RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
    std::unique_ptr<wire::Object> SolicitarCancelamentoDoPedido(int protocoloIntegracaoPedido,
                                                                const QString& motivoDoCancelamento) const;
    /// ZUR.WebService.RetornoOfCargaCancelamentoVQbIXuKl
    std::unique_ptr<wire::Object> ConsultarDetalhesCancelamentoDaCarga(int protocoloIntegracaoCarga) const;
    /// ZUR.WebService.RetornoOfCargaCancelamentoVQbIXuKl
    std::unique_ptr<wire::Object> ConsultarDetalhesCancelamentoDocumentosDaCarga(int protocoloIntegracaoCarga) const;
    /// ZUR.WebService.RetornoOfArrayOfRateioFreteProdutoknUzgH84
    std::unique_ptr<wire::Object> ConsultarRateioFreteProdutos(const wire::Arg& protocolo) const;
    /// ZUR.WebService.RetornoOfArrayOfCargaIntegracaoVQbIXuKl
    std::unique_ptr<wire::Object> BuscarCargaPorCodigosIntegracao(const wire::Arg& codigosIntegracao) const;
    /// ZUR.WebService.RetornoOfCargapqvO6z3K
    std::unique_ptr<wire::Object> BuscarResumoCargaPorCodigosIntegracao(const wire::Arg& codigosIntegracao) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU
    std::unique_ptr<wire::Object> BuscarCarregamentoEmMontagemPendenteIntegracao(int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU
    std::unique_ptr<wire::Object> BuscarCarregamentosPendentesIntegracao(int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfCarregamentoPreCargaYCIsJlsP
    std::unique_ptr<wire::Object> BuscarPreCarga(int protocoloPreCarga) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarIntegracaoCarregamento(int protocolo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarIntegracaoCarregamentoEmMontagem(int protocolo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> VincularCargas(const wire::Arg& protocolos) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> BloquearCargaFilaCarregamento(int protocolo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> LiberarCargaFilaCarregamento(int protocolo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> LiberarEmissaoSemNFe(int protocoloIntegracaoCarga) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> SolicitarEnvioEmailDocumentosDaCarga(int protocoloIntegracaoCarga,
                                                                       const QString& emails) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarImpressaoCarga(int protocolo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarIntegracaoCargaComCanhotosDigitalizados(int protocolo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AlterarNumeroCarga(int protocoloCarga, const QString& numeroCarga) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> RemoverOutrosNumerosCarga(int protocoloCarga, const QString& numeroCarga) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConsultarCargaPedido(int protocoloPedido) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> InformarInicioViagemCarga(int protocoloCarga, const QString& dataHora) const;
    /// ZUR.WebService.RetornoOfArrayOfCargaCancelamentog6I2ue_Sm
    std::unique_ptr<wire::Object> BuscarCargasCanceladasPorTransportador() const;
    /// ZUR.WebService.RetornoOfstring
    std::unique_ptr<wire::Object> ConfirmarIntegracaoCancelamentoTransportador(int protocolo) const;
    /// ZUR.WebService.RetornoOfstring
    std::unique_ptr<wire::Object> BuscarDiarioBordo(int protocoloCarga) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AlterarPedido(const wire::Arg& alteracaoPedido) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AtualizarModeloVeicularCarga(const wire::Arg& modeloVeicular,
                                                               const wire::Arg& protocolo) const;
    /// ZUR.WebService.RetornoOfstring
    std::unique_ptr<wire::Object> BuscarReciboValePedagio(int protocoloCarga) const;
    /// ZUR.WebService.RetornoOfArrayOfstringuHEDJ7Dj
    std::unique_ptr<wire::Object> BuscarListaReciboValePedagio(int protocoloCarga) const;
    /// ZUR.WebService.RetornoOfstring
    std::unique_ptr<wire::Object> BuscarDocumentoCIOT(int protocoloCarga) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU
    std::unique_ptr<wire::Object> ConsultarAlteracoesPedidosFinalizadas(int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfint51p1vPsU
    std::unique_ptr<wire::Object> BuscarCargasComCanhotosDigitalizados(int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> CriarFaixaTemperatura(const QString& codigoIntegracao, const QString& descricao,
                                                        const wire::Arg& faixaInicial,
                                                        const wire::Arg& faixaFinal) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AtualizarFaixaTemperatura(const QString& codigoIntegracao, const QString& descricao,
                                                            const wire::Arg& faixaInicial,
                                                            const wire::Arg& faixaFinal) const;
    /// ZUR.WebService.RetornoOfArrayOfEDINotfisYCIsJlsP
    std::unique_ptr<wire::Object> BuscarEDINotfisCargas(const QString& dataHoraInicio) const;
    /// ZUR.WebService.RetornoOfAgrupamentoCargaYCIsJlsP
    std::unique_ptr<wire::Object> BuscarAgrupamentoCarga(int protocoloCarga) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object>
    ConfirmarConsultaAlteracoesPedidosFinalizadas(const wire::Arg& protocolosIntegracaoPedido) const;
    /// ZUR.WebService.RetornoOfArrayOfCargaVQbIXuKl
    std::unique_ptr<wire::Object> BuscarCargaPedidoDestinado() const;
    /// ZUR.WebService.RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU
    std::unique_ptr<wire::Object> BuscarDetalhesValePedagio(int protocoloCarga) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarIntegracaoCargaPedidoDestinado(int protocolo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> DisponibilizarCargaPedidosDestinadoParaSeparacao(const wire::Arg& pedidos) const;
    /// ZUR.WebService.RetornoOfCargaVQbIXuKl
    std::unique_ptr<wire::Object> BuscarCargaPorTransportador(int protocoloCarga) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> SalvarProduto(const wire::Arg& produto) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> IniciarViagem(const QString& chaveCTe, const QString& dataInicioViagem,
                                                const QString& nomeEmpurrador) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> FinalizarViagem(const QString& chaveCTe, const QString& dataFinalViagem) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AtualizarPrevisaoEntrega(const QString& chaveCTe,
                                                           const QString& dataPrevisaoEntrega) const;
};

/// The operations' table.
extern const wire::OperationDef OperacoesCargas[101];
