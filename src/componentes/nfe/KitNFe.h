// The NF-e component: it converts, signs and sends notes, queries the tax authority, and files what the recipient must
// receive. An operation returns the authority's reply as text; a rejection is such a reply, not an error.
#pragma once

#include "componentes/nfe/KitCustomNFe.h"
#include "componentes/nfe/conversao/KitNFeDataSets.h"

class TKitNFeEventos;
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

    // Conversion. Each takes a text, or the name of its file.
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
