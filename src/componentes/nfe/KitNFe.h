// The NF-e component: it converts, signs and sends notes, queries the tax authority, and files what the recipient must
// receive. An operation returns the authority's reply as text; a rejection is such a reply, not an error.
#pragma once

#include "componentes/nfe/KitCustomNFe.h"
#include "componentes/nfe/conversao/KitNFeDataSets.h"
#include "componentes/nfe/eventos/KitNFeEventos.h"

struct TKitNFeXmlDestinatario;

// clang-format off
enum TLogFilter {
    lfXml, lfNFe, lfEnvLot, lfRec, lfPedRec, lfProRec, lfDen, lfPedCan, lfCan, lfPedInu, lfInu, lfPedSit, lfSit,
    lfPedSta, lfSta, lfCustom,
};
// clang-format on

struct TAutoUpdaterNFeOptions {
    bool auNFeReiniciarAplicacao = false;
    bool auNFeNaoAtualizarRTMs = false;
    bool auNFeNaoMostrarProgresso = false;
};

class TKitNFe : public TKitCustomNFe {
public:
    explicit TKitNFe(TComponent* owner = nullptr);
    ~TKitNFe() override;

    /// In thousands of characters.
    int MaxSizeLoteEnvio = 500;

    /// Each with the full name of a file that was written.
    Event<const QString&> OnXmlDestinatario;
    Event<const QString&> OnXmlCanDestinatario;
    Event<const QString&> OnDownloadNFe;

    QString DiretorioXmlDestinatario() const;
    QString DiretorioDownloads() const;
    /// These create the folder.
    void SetDiretorioXmlDestinatario(const QString& pasta);
    void SetDiretorioDownloads(const QString& pasta);

    void CheckConfig() override;

    // Conversion. Each takes a text, or the name of its file. The converter reads the notes of layout 4.00 alone and
    // refuses any other, so there is no schema version to detect from the XML and no export variant to choose.
    QString ConverterLoteParaXml(const QString& lote, TLayoutConvKind leiaute = lkTXTDataSet,
                                 TVersaoEsquema esquema = pl_009);
    TKitNFeDataSets ConverteXmlParaDataSet(const QString& xml);
    QString AuditarXml(const QString& xml, const QString& delimitador, const QString& servidor = {},
                       bool exibirRegra = false, bool exibirHtml = false);

    // Issuing
    /// Up to 50 notes; returns them signed, one after the other.
    QString AssinarNota(const QString& xml);
    QString EnviarNF(const QString& numLote, const QString& loteNotas, bool compactado = false);
    QString EnviarNFSincrono(const QString& numLote, const QString& loteNota, bool compactado = false);
    /// Leaves "<key>-nfe.xml" or "<key>-den.xml" in the recipient folder for each note authorised or denied.
    QString ConsultarRecibo(const QString& numRecibo);
    /// Returns the request that would be sent.
    QString ValidarLoteParaEnvio(const QString& numLote, const QString& loteNotas);
    void ValidarTamanhoArquivoEnvio(const QString& loteNotas) const;

    // Queries and voiding
    QString StatusDoServico();
    QString ConsultarNF(const QString& chave);
    QString InutilizarNF(const QString& ano, const QString& cnpjCpf, const QString& modelo, const QString& serie,
                         const QString& nfIni, const QString& nfFin, const QString& justificativa);
    /// The type is "CNPJ", "CPF" or "IE"; with no state, the issuer's.
    QString ConsultarCadastro(const QString& documento, const QString& tipoDocumento, const QString& uf = {});
    QString ConsultarGTIN(const QString& gtin);

    // The recipient's documents. A log is its full name, its name in the log folder, or its text.
    QString GerarXMLEnvioDestinatario(const QString& chave, const QString& logEnvLote,
                                      const QString& logConsReciboOuChave, const QString& salvarComo = {});
    QString GerarXMLInutilizacaoDestinatario(const QString& idInut, const QString& logEnvio, const QString& logRetorno,
                                             const QString& salvarComo = {});
    QString GerarXMLCancelamentoDestinatario(const QString& chave, const QString& logPedCanc, const QString& logRetCanc,
                                             const QString& salvarComo = {});
    bool ValidarArquivoXmlDestinatario(const QString& xml, QStringList* erros = nullptr);
    QString DescompactarXMLZip(const QString& base64) const;

    // E-mail, to the recipient that EmailSettings names
    /// Without logs, the note's file in the recipient folder is sent.
    void EnviarNotaDestinatario(const QString& chave, const QString& logEnvio = {}, const QString& logRecibo = {});
    /// `outros` are further files, parted by commas.
    void EnviarNotaDestinatarioAnexos(const QString& arquivoPDF, const QString& arquivoXML, const QString& outros = {});
    void EnviarNotaCanceladaDestinatario(const QString& chave, const QString& logPedCanc = {},
                                         const QString& logRetCanc = {}, const QString& emailDestinatario = {});
    /// "" when the test message went out; otherwise the error.
    QString TestarEmailConfig();

    // Keys, codes and logs
    QString CalculaChaveNFe(const QString& emissao, const QString& codigoUF, const QString& cnpjCpf,
                            const QString& modelo, const QString& serie, const QString& numero,
                            const QString& codigoNumerico, const QString& tpEmis = "1") const;
    QString CalculaChaveInutilizacao(const QString& ano, const QString& cnpjCpf, const QString& modelo,
                                     const QString& serie, const QString& nfIni, const QString& nfFin) const;
    QString CalcularCodigoBarrasNFeOffline(const QString& xml) const;
    QString GerarHashCSRT(const QString& chave, const QString& csrt) const;
    QStringList ListarLogs(TLogFilter filtro, const QString& filtroProprio = {}) const;
    QString LerLog(const QString& arquivo) const;
    bool AtualizarVersao(const QString& versao, TAutoUpdaterNFeOptions opcoes = {});

    // Events. Each hands this component's settings to the events component first, and returns the reply.
    QString EnviarCCe(const QString& chave, const QString& textoCorrecao, const QString& dataHora, const QString& orgao,
                      const QString& idLote, int sequencia, const QString& fuso);
    QString EnviarCCe(const QString& idLote, const QString& xmlCCe);
    QString AssinarCCe(const QString& xmlCCe);
    QString CancelarNFeEvento(const QString& chave, const QString& protocolo, const QString& justificativa,
                              const QString& dataHora, int sequencia, const QString& fuso, const QString& idLote);
    /// `orgao` is not used: the manifestation goes to the national environment.
    QString EnviarManifestacaoDestinatario(int tipo, const QString& chave, const QString& cnpjCpf,
                                           const QString& justificativa, const QString& dataHora, int sequencia,
                                           const QString& fuso, const QString& orgao);
    QString AssinarEPEC(const QString& xmlEpec);
    QString EnviarEPEC(const QString& xmlEpecAssinado);
    QString EnviarPedidoProrrogacao(const QString& idLote, const QString& chave, const QString& protocolo,
                                    const QString& dataHora, const QString& orgao, TTipoPedidoProrrogacao tipo,
                                    int sequencia, const QString& fuso);
    QString EnviarPedidoProrrogacao(const QString& idLote, const QString& xml);
    QString CancelarPedidoProrrogacao(const QString& idLote, const QString& chave, const QString& protocolo,
                                      const QString& dataHora, TTipoCancelamentoPedidoProrrogacao tipo, int sequencia,
                                      const QString& fuso);
    /// For the next extension request.
    void AdicionarItens(const QString& numItem, const QString& quantidade);
    QString EnviarComprovanteEntrega(const QString& chave, const QString& orgao, const QString& dataHora,
                                     const QString& idLote, const QString& orgaoAutor, const QString& dataHoraEntrega,
                                     const QString& versaoAplicativo, const QString& fuso, const QString& numDocIdent,
                                     const QString& nomeAssinante, const QString& latitude, const QString& longitude,
                                     const QString& imagem, int sequencia, TTipoAutor tpAutor);
    QString EnviarComprovanteEntrega(const QString& idLote, const QString& xml);
    QString CancelarComprovanteEntrega(const QString& idLote, const QString& chave, const QString& protocoloEvento,
                                       const QString& orgao, const QString& orgaoAutor, const QString& versaoAplicativo,
                                       const QString& dataHora, const QString& fuso, int sequencia, TTipoAutor tpAutor);
    QString CancelarComprovanteEntrega(const QString& idLote, const QString& xml);
    QString EnviarInsucessoEntrega(const QString& chave, const QString& orgao, const QString& dataHora,
                                   const QString& idLote, const QString& orgaoAutor, const QString& dataHoraTentativa,
                                   const QString& versaoAplicativo, const QString& fuso, const QString& numTentativa,
                                   const QString& latitude, const QString& longitude, const QString& imagem,
                                   const QString& justMotivo, int sequencia, TTipoMotivoInsucesso motivo);
    QString EnviarInsucessoEntrega(const QString& idLote, const QString& xml);
    QString CancelarInsucessoEntrega(const QString& idLote, const QString& chave, const QString& protocoloEvento,
                                     const QString& orgao, const QString& orgaoAutor, const QString& versaoAplicativo,
                                     const QString& dataHora, const QString& fuso, int sequencia);
    QString CancelarInsucessoEntrega(const QString& idLote, const QString& xml);
    QString EnviarConciliacaoFinanceira(const QString& chave, const QString& orgao, const QString& versaoAplicativo,
                                        const QString& dataHora, const QString& idLote, const QString& fuso,
                                        int sequencia, const QString& indicadorPagamento, const QString& tipoPagamento,
                                        const QString& descricaoPagamento, const QString& valorPagamento,
                                        const QString& dataPagamento, const QString& cnpjPagamento,
                                        const QString& ufPagamento, const QString& cnpjInstituicaoFinanceira,
                                        const QString& bandeira, const QString& numeroAutorizacao,
                                        const QString& cnpjRecebedor, const QString& ufRecebedor);
    QString EnviarConciliacaoFinanceira(const QString& idLote, const QString& xml);
    QString CancelarConciliacaoFinanceira(const QString& chave, const QString& orgao, const QString& versaoAplicativo,
                                          const QString& dataHora, const QString& idLote, const QString& fuso,
                                          int sequencia, const QString& protocoloEvento);
    QString CancelarConciliacaoFinanceira(const QString& idLote, const QString& xml);
    QString EnviarAtorInteressado(const QString& chave, const QString& orgao, const QString& dataHora,
                                  const QString& idLote, const QString& orgaoAutor, const QString& cnpjCpfAutorizado,
                                  const QString& versaoAplicativo, int sequencia, TTipoAutorAtorInteressado tpAutor,
                                  TTipoAutorizacao tpAutorizacao, const QString& fuso);
    QString EnviarAtorInteressado(const QString& idLote, const QString& xml);
    QString ConsultarDistribuicaoDFe(const QString& codigoUF, const QString& cnpjCpf, const QString& nsu,
                                     TNSUKind tipo);
    QString ConsultarDistribuicaoDFeChave(const QString& codigoUF, const QString& cnpjCpf, const QString& chave);
    /// Files each document of a distribution reply that found some, in the folder given or under the recipient
    /// folder's "DFe".
    void TratarXMLRetornoDFe(const QString& xml, const QString& diretorio = {});

    // The recipient documents of events, from the logs of a request and its reply.
    QString GerarXMLCCeDestinatario(const QString& idEvento, const QString& logEvento, const QString& logRetEvento,
                                    const QString& salvarComo = {});
    QString GerarXMLManifestoDestinatario(const QString& idEvento, const QString& logEvento,
                                          const QString& logRetEvento, const QString& salvarComo = {});
    QString GerarXMLAtorInteressadoDestinatario(const QString& idEvento, const QString& logEvento,
                                                const QString& logRetEvento, const QString& salvarComo = {});
    QString GerarXMLComprovanteEntregaDestinatario(const QString& idEvento, const QString& logEvento,
                                                   const QString& logRetEvento, const QString& salvarComo = {});
    QString GerarXMLCancelamentoComprovanteEntregaDestinatario(const QString& idEvento, const QString& logEvento,
                                                               const QString& logRetEvento,
                                                               const QString& salvarComo = {});
    QString GerarXMLEPECDestinatario(const QString& idEvento, const QString& logEvento, const QString& logRetEvento,
                                     const QString& salvarComo = {});
    QString GerarXMLInsucessoEntregaDestinatario(const QString& idEvento, const QString& logEvento,
                                                 const QString& logRetEvento, const QString& salvarComo = {});
    QString GerarXMLCancelamentoInsucessoEntregaDestinatario(const QString& idEvento, const QString& logEvento,
                                                             const QString& logRetEvento,
                                                             const QString& salvarComo = {});
    QString GerarXMLConciliacaoFinanceiraDestinatario(const QString& idEvento, const QString& logEvento,
                                                      const QString& logRetEvento, const QString& salvarComo = {});
    QString GerarXMLCancelamentoConciliacaoFinanceiraDestinatario(const QString& idEvento, const QString& logEvento,
                                                                  const QString& logRetEvento,
                                                                  const QString& salvarComo = {});

    // The correction letter and the EPEC DANFE
    /// "ID110110", the key and the sequence in at least two digits.
    QString GerarIdCCe(const QString& chave, int sequencia) const;
    /// Mails a letter, given by its file or by its name in the recipient folder without "-cce.xml".
    void EnviarCCeDestinatario(const QString& cce);
    /// The events unsigned, as they are built from their arguments.
    QString MontarXmlCCe(const QString& chave, const QString& textoCorrecao, const QString& dataHora,
                         const QString& orgao, int sequencia, const QString& fuso);
    QString MontarEPEC(const QString& idLote, const QString& xmlEnvio, const QString& dataHora, const QString& fuso);
    virtual void ImprimirCCe(const QString& xmlCCe, const QString& impressora);
    virtual void VisualizarCCe(const QString& xmlCCe);
    virtual void ExportarCCe(const QString& xmlCCe, const QString& salvarComo);
    virtual void EditarModeloCCe(const QString& xmlCCe);
    void ImprimirEPEC(const QString& loteNotas, const QString& protEPEC, const QString& dataHoraEPEC,
                      const QString& arquivoModelo, const QString& impressora);
    void ExportarEPEC(const QString& loteNotas, const QString& protEPEC, const QString& dataHoraEPEC,
                      const QString& arquivoModelo, int formato, const QString& exportarParaArquivo);

    // Obsolete: each raises an error that names its successor.
    [[noreturn]] void CancelarNF() const;
    [[noreturn]] void GerarNotasAleatorias() const;
    [[noreturn]] void ConsultarNFeDestinadas() const;
    [[noreturn]] void DownloadNFe() const;
    [[noreturn]] void EmailDanfe() const;
    [[noreturn]] void VisualizarDanfeLog() const;
    [[noreturn]] void ValidarLoteItem() const;

protected:
    void Configuracoes(const TKitIni& ini) override;

private:
    using Servico = TKitNFEInterface::Servico;

    /// The events component, with this one's settings handed over.
    TKitNFeEventos& ConfigurarEventos();
    /// The same, for an event that is to be sent: the server list must be there.
    TKitNFeEventos& ObterNFeEventos();
    /// The same, switched to the national environment, after the contingency mode when one is named.
    TKitNFeEventos& ObterEventosNacionais(bool svcrs = false);
    /// A free text fit to go into an event.
    QString TextoDoEvento(const QString& texto, bool escapar) const;

    TKitNFeXmlDestinatario Destinatario() const;
    void AtualizarArquivosServidores();

    QString ComHashCSRT(QString nota) const;
    void ValidarTipoEmissao(const QString& nota) const;
    QString Assinar(const QString& documento);
    /// Logs a batch request and links each of its keys to that log, whose name is returned.
    QString RegistrarLote(const QString& pedido, const QString& tipo, const QString& id);
    /// A failure of the call is raised again behind the prefix.
    QString Chamar(Servico servico, const QString& pedido, const QString& prefixo);
    void ExigirSemAcentos(const QString& texto, const char* mensagem) const;
    QString ElementoDoDocumento(const QString& documento, const QString& tipo) const;

    QString diretorioXmlDestinatario;
    QString diretorioDownloads;
    std::unique_ptr<TKitNFeEventos> eventos;
};
