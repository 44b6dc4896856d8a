// The CTe service's interface: its operations in the interface's order, each returning its result envelope.
// Transcribed from the service's table by a script.
#pragma once

#include "services/wire/Client.h"

// The 42 methods match the 42 rows of OperacoesCTe, so adding or removing one changes the table
// and its bound too. The caller owns each returned envelope and must keep it while using views
// such as documentos::CTe, which hold no object. The place of inicio and limite varies: last in
// BuscarCTes, first in BuscarTitulosPorPeriodo, in the middle in BuscarCTesPorPeriodo. As both are
// ints, swapping them still compiles. IntegrarDadosCTesAnteriores and IntegrarDadosCTeAnteriores
// differ by one letter, but only the first takes a protocolo. Const covers the interface object
// alone, not what a call changes on the platform.
class ICTe : public wire::Interface {
public:
    using Interface::Interface;

    /// ZUR.WebService.RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU
    std::unique_ptr<wire::Object> BuscarAverbacaoCTes(const wire::Arg& protocolo, const wire::Arg& tipoDocumentoRetorno,
                                                      int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    std::unique_ptr<wire::Object> BuscarCTes(const wire::Arg& protocolo, const wire::Arg& tipoDocumentoRetorno,
                                             int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    std::unique_ptr<wire::Object> BuscarCTesTk(const wire::Arg& protocolo, const wire::Arg& tipoDocumentoRetorno,
                                               const QString& token, int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    std::unique_ptr<wire::Object> BuscarCTesPorCarga(int protocoloIntegracaoCarga,
                                                     const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                     int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    std::unique_ptr<wire::Object> BuscarCTesPorOcorrencia(int protocoloIntegracaoOcorrencia,
                                                          const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                          int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    std::unique_ptr<wire::Object> BuscarCTesPorBoleto(const QString& nossoNumeroBoleto, const QString& numeroBanco,
                                                      const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                      int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    std::unique_ptr<wire::Object> BuscarCTesPorPeriodo(const QString& dataInicial, const QString& dataFinal,
                                                       const wire::Arg& tipoDocumentoRetorno, int inicio, int limite,
                                                       const QString& codigoTipoOperacao,
                                                       const QString& situacao) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    std::unique_ptr<wire::Object> BuscarCTesPorPeriodoTk(const QString& dataInicial, const QString& dataFinal,
                                                         const wire::Arg& tipoDocumentoRetorno, int inicio, int limite,
                                                         const QString& codigoTipoOperacao, const QString& situacao,
                                                         const QString& token) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU
    std::unique_ptr<wire::Object> BuscarCTesComplementaresAguardandoIntegracao(const wire::Arg& tipoDocumentoRetorno,
                                                                               const QString& codificarUTF8, int inicio,
                                                                               int limite) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarIntegracaoCTeComplementar(int protocoloCTe) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> GerarCCe(const wire::Arg& camposCCe, int protocoloCTe) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> EnviarCCe(const wire::Arg& cce) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarRecebimentoCancelamentoCTeComplementar(int protocoloCTe) const;
    /// ZUR.WebService.RetornoOfCTepIzbOyUQ
    std::unique_ptr<wire::Object> BuscarCTePorProtocolo(int protocoloCTe, const wire::Arg& tipoDocumentoRetorno) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> InformarPrevisaoPagamentoCTe(int protocoloCTe, const QString& dataPrevisaoPagamento,
                                                               const QString& observacao) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarPagamentoCTe(int protocoloCTe, const QString& dataPagamento,
                                                        const QString& observacao) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfint51p1vPsU
    std::unique_ptr<wire::Object> BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta(int inicio,
                                                                                             int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU
    std::unique_ptr<wire::Object> BuscarTitulosPorPeriodo(int inicio, int limite, const QString& dataInicial,
                                                          const QString& dataFinal) const;
    /// ZUR.WebService.RetornoOfCTepIzbOyUQ
    std::unique_ptr<wire::Object> BuscarCTeCanceladoPorProtocolo(int protocoloCTe, const QString& statusCTe) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarConsultaCTeCancelado(int protocoloCTe) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
    std::unique_ptr<wire::Object> BuscarOutrosDocsPorPeriodo(const QString& dataInicial, const QString& dataFinal,
                                                             const wire::Arg& tipoDocumentoRetorno, int inicio,
                                                             int limite) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU
    std::unique_ptr<wire::Object> BuscarFaturaCTes(const wire::Arg& protocolo, const wire::Arg& tipoDocumentoRetorno,
                                                   int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> QuitarTituloCTe(int codigoTitulo, const QString& dataPagamento,
                                                  const QString& observacao, const wire::Arg& valorAcrescimo,
                                                  const wire::Arg& valorDesconto) const;
    /// ZUR.WebService.RetornoOfFaturasCTepIzbOyUQ
    std::unique_ptr<wire::Object> BuscarFaturasCTePorProtocolo(int protocoloCTe) const;
    /// ZUR.WebService.RetornoOfDocumentosCTepIzbOyUQ
    std::unique_ptr<wire::Object> BuscarNotaFiscal(const QString& chaveNFe) const;
    /// ZUR.WebService.RetornoOfPaginacaoOfint51p1vPsU
    std::unique_ptr<wire::Object> BuscarCTesFaturadosPendenteDeIntegracao(int inicio, int limite) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ConfirmarIntegracaoCTeFaturado(int protocoloCTe) const;
    /// ZUR.WebService.RetornoOfArrayOfSituacaoCTepIzbOyUQ
    std::unique_ptr<wire::Object> VerificarSituacaoCTe(const wire::Arg& chavesCTe) const;
    /// ZUR.WebService.RetornoOfstring
    std::unique_ptr<wire::Object> EnviarArquivoXMLCTe(const QByteArray& arquivo) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> AnularCTe(int protocoloCTe, const QString& dataEventoDesacordo,
                                            const wire::Arg& valorCTeSustituicao, const QString& cnpjTomador,
                                            const QString& observacaoCTeAnulacao,
                                            const QString& observacaoCTeSustituicao) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> IntegrarDadosCTesAnteriores(const wire::Arg& protocolo, const wire::Arg& Ctes) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> IntegrarCTesAnteriores(const wire::Arg& protocolo,
                                                         const wire::Arg& TokensXMLCtes) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> ReemitirCTesRejeitados(int protocoloCarga) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> RetornarIntegracaoPagamento(const wire::Arg& retornoIntegracaoPagamento) const;
    /// ZUR.WebService.RetornoOfCTe_S2VakUsz
    std::unique_ptr<wire::Object> BuscarCTePorChave(const QString& chaveCTe) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> EnviarCTeAnterior(const wire::Arg& cte, const QString& numeroCarga,
                                                    const QString& numeroBooking, const QString& numeroOS) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> EnviarDadosAverbacao(const wire::Arg& dadosAverbacao, const QString& numeroCarga,
                                                       const QString& numeroBooking, const QString& numeroOS) const;
    /// ZUR.WebService.RetornoOfArrayOfDadosAverbacao_S2VakUsz
    std::unique_ptr<wire::Object> BuscarDadosAverbacao(const QString& chaveCTe) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> SalvarDadosDoMercante(const wire::Arg& dadosDoMercante) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> IntegrarDadosCTeAnteriores(const wire::Arg& dadosCtes) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> RealizarAnulacaoGerencial(const wire::Arg& requestAnulacao) const;
    /// ZUR.WebService.RetornoOfboolean
    std::unique_ptr<wire::Object> EnviarCTe(const wire::Arg& cte, int protocoloCarga) const;
};

/// The operations' table.
extern const wire::OperationDef OperacoesCTe[42];
