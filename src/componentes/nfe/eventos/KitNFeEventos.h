// The events of an NF-e: they are built, checked, signed and sent here, and what the authority registers is filed for
// the recipient. The distribution of documents addressed to the company comes through here too.
#pragma once

#include "componentes/nfe/eventos/KitEventos.h"
#include "platform/core/Event.h"

#include <QStringList>

#include <functional>

class TKitNFeDanfe;

namespace eventos {
struct Cabecalho;
}

enum TNSUKind { nkUltimo, nkEspecifico, nkConsChNFe };
enum TTipoPedidoProrrogacao { tppPrimeiroPrazo, tppSegundoPrazo };
enum TTipoCancelamentoPedidoProrrogacao { tcpPrimeiroPrazo, tcpSegundoPrazo };
/// Who delivers or fails to deliver: 1 issuer, 2 recipient, 3 carrier, 5 authority, 6 national environment, 9 other.
enum TTipoAutor { taEmitente, taDestinatario, taTransportador, taFisco, taAmbienteNacional, taOutros };
enum TTipoAutorAtorInteressado { taiEmitente, taiDestinatario, taiTransportador };
enum TTipoAutorizacao { tazNaoPermite, tazPermite };
enum TTipoMotivoInsucesso { tmiRecusa, tmiNaoEncontrado, tmiAusente, tmiOutros };

// The codes of the standard.
QString TipoPedidoProrrogacaoToStr(TTipoPedidoProrrogacao tipo);
QString TipoCancelamentoPedidoProrrogacaoToStr(TTipoCancelamentoPedidoProrrogacao tipo);
QString TipoAutorToStr(TTipoAutor tipo);
QString TipoAutorAtorInteressadoToStr(TTipoAutorAtorInteressado tipo);
QString TipoAutorizacaoToStr(TTipoAutorizacao tipo);
QString TipoMotivoInsucessoToStr(TTipoMotivoInsucesso tipo);
/// The descEvento of a manifestation's code.
QString DescricaoEventoManifestacao(const QString& tpEvento);

/// The payment that a financial reconciliation reports, in the order of the detPag elements.
struct TPagamentoConciliacao {
    QString IndicadorPagamento;
    QString TipoPagamento;
    QString DescricaoPagamento;
    QString ValorPagamento;
    QString DataPagamento;
    QString CNPJPagamento;
    QString UFPagamento;
    QString CNPJInstituicaoFinanceira;
    QString Bandeira;
    QString NumeroAutorizacao;
    QString CNPJRecebedor;
    QString UFRecebedor;
};

struct TKitImpressaoCCeSettings {
    int QtdeCopias = 1;
    QString LogotipoEmitente;
    QString ModeloRTM; ///< blank for the model that comes with the templates
    QString SalvarComo;
    QString Impressora;
    QString LineDelimiter;

    QString GetParams() const;
};

/// The items, and their quantities by position, of the next request to extend an ICMS suspension.
struct TKitAdicionaPedidoProrrogacao {
    QStringList itens;
    QStringList quantidade;

    void AdicionarItens(const QString& item, const QString& qtde)
    {
        itens << item;
        quantidade << qtde;
    }
    void LimparLista()
    {
        itens.clear();
        quantidade.clear();
    }
};

class TKitNFeEventos : public TKitEventos {
public:
    using TKitEventos::TKitEventos;
    TKitNFeEventos(const TKitNFeEventos&) = default;
    virtual ~TKitNFeEventos() = default;

    TKitImpressaoCCeSettings ImpressaoCCeSettings;
    TKitAdicionaPedidoProrrogacao ItensQuantidade;
    /// The NF-e component's, which lays the correction letter out; not owned.
    TKitNFeDanfe* DanfeNFe = nullptr;
    QString DiretorioDownloads;
    QString DiretorioTemporario;
    bool AnexarDanfePDF = false;
    bool SalvarLogsEmDisco = true;

    /// Each with the full name of a file that was written.
    Event<const QString&> OnXmlCanDestinatario;
    Event<const QString&> OnDownloadNFe;

    /// The code of the event under way, which its Id takes.
    const QString& TpEvento() const { return tpEvento; }
    void SetModoOperacao(TModoOperacao modo) { ModoOperacao = modo; }

    // Every fields form checks, builds, signs and hands over to its signed form, which only sends. Each returns the
    // authority's reply.

    QString MontarXmlCCe(const QString& chave, const QString& textoCorrecao, const QString& dataHora,
                         const QString& orgao, int sequencia, const QString& fuso);
    QString AssinarCCe(const QString& xmlCCe);
    QString EnviarCCe(const QString& chave, const QString& textoCorrecao, const QString& dataHora, const QString& orgao,
                      const QString& idLote, int sequencia, const QString& fuso);
    QString EnviarCCe(const QString& idLote, const QString& xmlCCe);

    QString CancelarNFeEvento(const QString& idLote, const QString& chave, const QString& protocolo,
                              const QString& justificativa, const QString& dataHora, int sequencia, QString fuso);
    /// Types 1 to 4: confirmation, awareness, unknown operation, operation not performed.
    QString ManifestacaoDestinatario(int tipo, const QString& chave, const QString& cnpjCpf,
                                     const QString& justificativa, const QString& dataHora, QString fuso,
                                     int sequencia);

    /// The unsigned batch of one EPEC for each note of the text.
    QString MontarXmlEPEC(const QString& idLote, const QString& xmlEnvio, const QString& dataHora, const QString& fuso);
    QString AssinarEPEC(const QString& xmlEPEC);
    QString EnviarEPEC(const QString& xmlEPECAssinado);

    QString EnviarPedidoProrrogacao(const QString& idLote, const QString& chave, const QString& protocolo,
                                    const QString& dataHora, const QString& orgao, const QString& tipo, int sequencia,
                                    const QString& fuso);
    QString EnviarPedidoProrrogacao(const QString& idLote, const QString& xml);
    QString CancelarPedidoProrrogacao(const QString& idLote, const QString& chave, const QString& protocolo,
                                      const QString& dataHora, const QString& tipo, int sequencia, QString fuso);
    QString CancelarPedidoProrrogacao(const QString& idLote, const QString& xml);

    QString EnviarComprovanteEntrega(const QString& chave, const QString& orgao, const QString& dataHora,
                                     const QString& idLote, const QString& orgaoAutor, const QString& dataHoraEntrega,
                                     const QString& versaoAplicativo, const QString& tpAutor, const QString& fuso,
                                     const QString& numDocIdent, const QString& nomeAssinante, const QString& latitude,
                                     const QString& longitude, const QString& imagem, int sequencia);
    QString EnviarComprovanteEntrega(const QString& idLote, const QString& xml);
    QString CancelarComprovanteEntrega(const QString& idLote, const QString& chave, const QString& protocoloEvento,
                                       const QString& orgao, const QString& dataHora, const QString& orgaoAutor,
                                       const QString& versaoAplicativo, const QString& tpAutor, const QString& fuso,
                                       int sequencia);
    QString CancelarComprovanteEntrega(const QString& idLote, const QString& xml);

    QString EnviarInsucessoEntrega(const QString& chave, const QString& orgao, const QString& dataHora,
                                   const QString& idLote, const QString& orgaoAutor, const QString& dataHoraTentativa,
                                   const QString& versaoAplicativo, const QString& fuso, const QString& numTentativa,
                                   const QString& latitude, const QString& longitude, const QString& imagem,
                                   const QString& tpMotivo, const QString& justMotivo, int sequencia);
    QString EnviarInsucessoEntrega(const QString& idLote, const QString& xml);
    QString CancelarInsucessoEntrega(const QString& idLote, const QString& chave, const QString& protocoloEvento,
                                     const QString& orgao, const QString& orgaoAutor, const QString& versaoAplicativo,
                                     const QString& dataHora, const QString& fuso, int sequencia);
    QString CancelarInsucessoEntrega(const QString& idLote, const QString& xml);

    QString EnviarConciliacaoFinanceira(const QString& chave, const QString& orgao, const QString& versaoAplicativo,
                                        const QString& dataHora, const QString& idLote, const QString& fuso,
                                        int sequencia, const TPagamentoConciliacao& pagamento);
    QString EnviarConciliacaoFinanceira(const QString& idLote, const QString& xml);
    QString CancelarConciliacaoFinanceira(const QString& chave, const QString& orgao, const QString& versaoAplicativo,
                                          const QString& dataHora, const QString& idLote, const QString& fuso,
                                          int sequencia, const QString& protocoloEvento);
    QString CancelarConciliacaoFinanceira(const QString& idLote, const QString& xml);

    QString EnviarAtorInteressado(const QString& chave, const QString& orgao, const QString& dataHora,
                                  const QString& idLote, const QString& orgaoAutor, const QString& cnpjCpfAutorizado,
                                  const QString& tpAutor, const QString& tpAutorizacao, const QString& versaoAplicativo,
                                  int sequencia, const QString& fuso);
    QString EnviarAtorInteressado(const QString& idLote, const QString& xml);

    // Documents addressed to the company
    QString ConsultarDistribuicaoDFe(const QString& codigoUF, const QString& cnpjCpf, const QString& nsu, TNSUKind tipo,
                                     const QString& chaveConsultada);
    QString ConsultarNFeDestinadas(int indNFe, int indEmi, const QString& ultNSU);
    /// Up to ten keys parted by commas. Each note received is saved as "<key>-NFe.xml".
    QString DownloadNFe(const QString& chaves);

    // The recipient's documents. A log is its full name, its name in the log folder, or its text; the document is
    // saved when a name is given.
    QString GerarXMLCCeDestinatario(const QString& idEvento, const QString& logEvento, const QString& logRetorno,
                                    const QString& salvarComo);
    QString GerarXMLManifestoDestinatario(const QString& idEvento, const QString& logEvento, const QString& logRetorno,
                                          const QString& salvarComo);
    QString GerarXMLEPECDestinatario(const QString& idEvento, const QString& logEvento, const QString& logRetorno,
                                     const QString& salvarComo);
    QString GerarXMLDestinatarioComprovanteEntrega(const QString& idEvento, const QString& logEvento,
                                                   const QString& logRetorno, const QString& salvarComo);
    QString GerarXMLDestinatarioCancelamentoComprovanteEntrega(const QString& idEvento, const QString& logEvento,
                                                               const QString& logRetorno, const QString& salvarComo);
    QString GerarXMLDestinatarioInsucessoEntrega(const QString& idEvento, const QString& logEvento,
                                                 const QString& logRetorno, const QString& salvarComo);
    QString GerarXMLDestinatarioCancelamentoInsucessoEntrega(const QString& idEvento, const QString& logEvento,
                                                             const QString& logRetorno, const QString& salvarComo);
    QString GerarXMLDestinatarioConciliacaoFinanceira(const QString& idEvento, const QString& logEvento,
                                                      const QString& logRetorno, const QString& salvarComo);
    QString GerarXMLDestinatarioCancelamentoConciliacaoFinanceira(const QString& idEvento, const QString& logEvento,
                                                                  const QString& logRetorno, const QString& salvarComo);
    QString GerarXMLDestinatarioAtorInteressado(const QString& idEvento, const QString& logEvento,
                                                const QString& logRetorno, const QString& salvarComo);

    /// Whether the event of a document (or of the file that it names) was registered: cStat 135 or 136.
    bool EventoAutorizado(const QString& xmlOuArquivo) const;

    // The correction letter on paper, on screen and as a file. Each takes the letter with its reply, or its file.
    /// The lines "name=value" that the report of the letter gets.
    QStringList MontarParametrosImpressaoCCe();
    virtual void ImprimirCCe(const QString& xmlCCe, const QString& impressora);
    virtual void VisualizarCCe(const QString& xmlCCe);
    virtual void EditarModeloCCe(const QString& xmlCCe);
    virtual void ExportarCCe(const QString& xmlCCe, const QString& salvarComo);
    /// Mails the letter's file to the recipient of the e-mail settings, with its PDF when AnexarDanfePDF is on.
    void EnviarCCeDestinatario(const QString& arquivo);

    /// How a signed event goes out, and what is kept of a registered one.
    struct Catalogo;

private:
    QString Autor() const;
    /// The templates folder without the manual's sub-folder.
    QString RaizDosTemplates() const;
    /// Before manual 5.0a, the user's files in the templates folder.
    QString CarregarTemplateCCe(const QString& nome) const;
    QString ModeloEPEC(const QString& nome) const;
    /// The checks that a cancellation of a note or of a request shares. Returns the batch number.
    QString ConferirCancelamento(const QString& idLote, const QString& chave, const QString& protocolo,
                                 const QString& dataHora, const QString& fuso) const;
    /// Fills the template with the head and the event's own values. A failure is raised in the message, which has a
    /// "%s" for the error's.
    QString MontarEvento(const char* falha, const QString& modelo, const eventos::Cabecalho& cabecalho,
                         const QStringList& proprios);
    /// The same, for an event whose own values repeat the event's date-time.
    QString MontarEvento(const char* falha, const QString& modelo, const eventos::Cabecalho& cabecalho,
                         const std::function<QStringList(const QString& dhEvento)>& proprios);

    QString EnviarAssinado(const Catalogo& envio, const QString& idLote, const QString& assinado);
    /// Files the recipient's document of an event that the reply registers.
    void ArquivarDestinatario(const Catalogo& envio, const QString& assinado, const Troca& troca);
    QString GerarDestinatario(const char* naoAutorizado, const QString& idEvento, const QString& logEvento,
                              const QString& logRetorno, const QString& salvarComo,
                              const QString& modelo = "eventoxml_dest.xml");
    /// The recipient folder, absolute and with its separator, for a file named after a received key.
    QString ArquivoDestinatario(const QString& chave, const QString& sufixo) const;
    QString PastaDeDownloads() const;
    /// Saves each note that a download reply holds.
    void ArquivarDownload(const QString& resposta);
    /// The cancellation of an extension request has a send of its own.
    QString EnviarCancelamentoProrrogacao(const QString& idLote, const QString& xml);
    /// Raises unless the letter was registered, and makes the print parameters.
    void ExigirCCeAutorizada(const QString& xmlCCe);
    /// Hands the letter and the print parameters to the DANFE component, and runs one of its operations.
    void Renderizar(const QString& xmlCCe, void (TKitNFeDanfe::*operacao)());

    QString tpEvento;
    QStringList printSettings;
};
