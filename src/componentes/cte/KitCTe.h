// The CT-e component of the e-document consoles: the issuer's settings with the manual's version, the batch limit and
// the DACTE's, read from and written to "cteConfig.ini".
#pragma once

#include "componentes/cte/KitCustomCTe.h"

class TIniFile;
class TKitIni;

namespace cte {

class TKitCTe;
class TKitCTeDacte;
class TKitCTeDataSet;
class TKitCTeEventos;

/// What the settings file keeps of the DACTE, and where its files are found.
struct TDacteSettings {
    QString LogotipoEmitente;
    QString ModeloRetrato = "retrato.rtm";
    QString ModeloPaisagem = "paisagem.rtm";
    QString ModeloRetratoSimplificado = "retratosimplificado.rtm";
    QString ModeloPaisagemSimplificado = "paisagemsimplificado.rtm";
    QString FraseHomologacao = "SEM VALOR FISCAL";
    QString FraseContingencia = "DACTE em Contingência - impresso em decorrência de problemas técnicos";
    int QtdeCopias = 1;
    /// Empty on a component no settings file configured; the file's own default is "|".
    QString LineDelimiter;
    QString ModeloRTMCCe = "modeloCCe.rtm";
    /// The manual's version, as text.
    QString VersaoManual;
    /// The component whose folders the files are found in; not owned.
    const TKitCTe* FKitCTe = nullptr;

    /// A file that exists as named, or of that name in the templates' folder of the version ("<version>\Dacte\"),
    /// or of the correction letter ("cce\Impressao\") for the type "ModeloRTMCCe". An empty name stays empty.
    QString ObterNomeCompletoArquivoDACTE(const QString& aTipoArquivo, const QString& aArquivo) const;
    /// The settings as lines "name=value", the files found.
    QString GetParams() const;
};

class TKitCTe : public TKitCustomCTe {
public:
    explicit TKitCTe(TComponent* owner = nullptr);
    ~TKitCTe() override;

    /// Kilobytes.
    int MaxSizeLoteEnvio = 500;
    bool AnexarDactePDF = true;
    TDacteSettings DacteSettings;

    TVersaoManualCTe VersaoManual() const { return VersaoManualCustom; }
    void SetVersaoManual(TVersaoManualCTe versao);
    QString GetVersaoManualStr() const { return VersaoManualStr(); }
    QString GetNamespaceCTe() const { return NamespaceCTe; }

    /// A file, its folder, or nothing for the file beside the program. A missing file in an existing folder is
    /// that folder's "cteConfig.ini".
    void LoadConfig(const QString& arquivo = {});
    void LoadConfig(TIniFile& ini);
    /// With no name, to the file that was loaded or saved last; passwords are kept in protected form.
    void SaveConfig(const QString& arquivo = {});
    void SaveConfig(TIniFile& ini);
    /// Refuses the first setting that cannot serve, in the order of the checks.
    void CheckConfig(const QString& arquivo = {});
    /// Whether a settings file was loaded or saved: before that the services are the built-in defaults.
    bool Configurado() const { return !arquivoConfig.isEmpty(); }
    /// Sends a test message to the recipient of the e-mail settings; the error's text, or "" when it went.
    QString TestarEmailConfig();
    /// The check that the services run first.
    void ChecarCertificado();

    /// The template of the manual's version and the state.
    QString LoadTemplate(const QString& nome) const override;
    /// Downloads both server lists again when one is four hours old; a failure leaves them as they were.
    void UpdateIniServidores();
    /// The reply document that a SOAP envelope carries, for each service's result; any other text as it is. The
    /// services' post already takes their replies out of the envelope.
    QString DesenveloparSoap(const QString& resposta) const;

    /// The authority's reply, `retConsStatServCTe` (`retConsStatServCte` before 4.00).
    QString StatusDoServico();
    /// `retConsSitCTe`; the situation of an authorised CT-e whose send is linked leaves its "<key>-cte.xml".
    QString ConsultarCT(const QString& aChave);
    /// `retDistDFeInt`: the documents of interest after the last NSU, or the one of that NSU.
    QString ConsultarDistribuicaoDFe(const QString& aCodigoUF, const QString& aCNPJCPF, const QString& aNSU,
                                     TNSUKind aTipoNSU);
    /// Files each document of a reply that found some as "<Id>-DFe.xml" in the folder, or in the service taker's.
    void TratarXMLRetornoDFe(const QString& aXML, const QString& aDiretorio);
    /// One document from its gzipped Base64 form.
    QString DescompactarXMLZip(const QString& aXML) const;
    /// `retInutCTe`; a granted voiding leaves "<Id digits>-inut.xml" in the service taker's folder.
    QString InutilizarCT(const QString& aAno, const QString& aCNPJ, const QString& aModelo, const QString& aSerie,
                         const QString& aCTIni, const QString& aCTFin, const QString& aJustificativa);
    /// The CT-e of a TX2 text, or of a TX2 file: the batch before 4.00, the CT-e itself from 4.00 on, unsigned.
    QString GerarXMLporTX2(const QString& aTX2File);
    /// The same from the JSON form of the TX2 text, or a file of it.
    QString GerarXMLporJson(const QString& aJsonFile);
    /// A CT-e, or a file of one, loaded into its data sets.
    std::unique_ptr<TKitCTeDataSet> ConverteXmlparaDataSet(const QString& aXML);
    /// The unsigned `infEvento` of a correction letter's TX2 text, or of a file of one, through the events
    /// component; EnviarCCe sends it.
    QString GerarXMLCCeporTX2(const QString& aTX2File);
    /// Checks a signed batch before it goes: certificate, batch number, size, signature and schemas, the modal's
    /// too. Returns the batch as it was given.
    QString ValidarLoteParaEnvio(const QString& aNumLote, const QString& aLoteCTs);
    /// Signs every CT-e of a batch, with its QR code from 3.00a on. From 4.00 on the result is the last CT-e alone,
    /// signed; before, the batch with each CT-e signed in its place. The caller's text is left without accents and
    /// on one line.
    QString AssinarCT(QString& aXML);
    /// Signs the element of the text's first Id, or the element named.
    void AssinarXml(QString& aXml);
    void AssinarXml(QString& aXml, const QString& aId);
    void ValidarQuantidadeCTs(const QString& aXML) const;
    void ValidarCTesDuplicados(const QString& aXML) const;
    /// The emission form's rules of manuals 1.04 and 2.00; nothing is checked in the others.
    void ValidarContingencia(const QString& aXML) const;
    /// Puts the QR code's query after the CT-e's data, from 3.00a on, when the server list names its address.
    void InserirQrCode(QString& aXML);
    /// Sends a signed batch of the manuals before 4.00, numbered `aNumLote` when its idLote is empty or "0", and
    /// returns the authority's reply with the receipt; its CT-e are filed once the receipt is queried.
    virtual QString EnviarCT(const QString& aNumLote, const QString& aLoteCTs);
    /// The authority's `retConsReciCTe`; each CT-e that it authorised leaves "<key>-cte.xml" in the service taker's
    /// folder.
    QString ConsultarRecibo(const QString& aNumRecibo);
    QString ExtrairRecibo(const QString& aXML) const;
    QString ExtrairProtocolo(const QString& aXML) const;
    /// Sends one signed CT-e and returns the authority's `retCTe`; an authorised CT-e leaves "<key>-cte.xml" in the
    /// service taker's folder.
    virtual QString EnviarCTSincrono(const QString& aXML);
    /// The `cteProc` of an authorised CT-e, from its send log, linked by the key or by the receipt, and the reply
    /// log that holds its protocol; nothing without the link.
    void GerarXmlTomadorAposAutorizacao(bool porChave, const QString& chave, bool simplificado,
                                        const QString& logConsulta, const QString& recibo);
    /// The service taker's `cteProc` of the key from a send log and the reply of the receipt or situation query that
    /// authorised it, each a log's name or its text; written to `aSalvarComo` when it is given.
    QString GerarXMLEnvioTomadorServico(const QString& aIdCTe, const QString& aLogEnvLote,
                                        const QString& aLogConsReciboOuChave, const QString& aSalvarComo);
    /// The cancellation with the authority's reply, from their logs or texts; written to `aSalvarComo`, or else, while
    /// logs are saved, as "<key>-can.xml" in the service taker's folder.
    QString GerarXmlCancelamentoDestinatario(const QString& aIDCTe, const QString& aContentLogPedCanc,
                                             const QString& aContentLogRetCanc, const QString& aSalvarComo);
    /// `procInutCTe`: the voiding's request, then the reply.
    QString MontarXmlInutilizacaoDestinatario(const QString& aResposta, const QString& aPedido) const;
    /// A target that exists is left as it is.
    static void CopiarArquivo(const QString& aOrigem, const QString& aDestino);
    /// With the name of each service taker's file written, and its text.
    Event<const QString&, const QString&> OnGenerateXMLTomadorServico;
    Event<const QString&, const QString&> OnXmlcanDestinatario;
    /// Handed to the events component with the settings.
    Event<const QString&, const QString&> OnXmlEveDestinatario;

    /// Asks the local auto-updater for that version of the engine's files, once the folders it updates are there;
    /// whether it answered.
    bool AtualizarVersao(const QString& aVersao, TAutoUpdaterCTeOptions aOpcoes = {});
    virtual QString RequisitarAtualizadorLocal(const QString& aVersao, const QString& aParametros);
    /// The events component, created on first use, with this component's settings copied into it.
    TKitCTeEventos& GetEventos();
    /// The cancellation event of an authorised CT-e: the authority's `retEventoCTe`. UltimoLogEnvio and
    /// UltimoLogRetorno name its logs; a registered one leaves "<key>-can.xml" in the service taker's folder.
    QString CancelarCTEvento(const QString& aChave, const QString& aNumProtocolo, const QString& aJustificativa,
                             const QString& aDataHoraEvento, const QString& aSequenciaEvento);

    // The events, built, signed and sent by the events component; each returns the authority's `retEventoCTe`.
    QString EnviarCCe(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aXmlEvento,
                      const QString& aSequenciaEvento);
    QString EnviarCCe(const QString& aXmlEvento);
    /// The observation has 15 to 255 characters.
    QString EnviarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aObservacao,
                            const QString& aSequenciaEvento);
    QString CancelarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aNumProtocolo,
                              const QString& aSequenciaEvento);
    /// The justification goes only with reason "4"; latitude and longitude only when given. The image is a file's
    /// name, or its data in Base64; the NF-e keys are separated by ";", or by the character after the first key.
    QString EnviarInsucessoEntrega(const QString& aChaveCTe, const QString& aDataHoraEvento,
                                   const QString& aNumProtocolo, const QString& aDataHoraTentativa,
                                   const QString& aNumTentativas, const QString& aTpMotivo, const QString& aJustMotivo,
                                   const QString& aLatitude, const QString& aLongitude,
                                   const QString& aPathImagemTentativaEntrega, const QString& aListaChavesNFe,
                                   const QString& aSequenciaEvento);
    QString CancelarInsucessoEntrega(const QString& aChaveCTe, const QString& aDataHoraEvento,
                                     const QString& aNumProtocolo, const QString& aNumProtocoloCancelamentoIe,
                                     const QString& aSequenciaEvento);
    QString EnviarComprovanteEntrega(const QString& aChaveCTe, const QString& aDataHoraEvento,
                                     const QString& aNumProtocolo, const QString& aDataHoraEntrega,
                                     const QString& aDocumentoPessoa, const QString& aNomePessoa,
                                     const QString& aLatitude, const QString& aLongitude,
                                     const QString& aPathImagemEntrega, const QString& aListaChavesNFe,
                                     const QString& aSequenciaEvento);
    QString CancelarComprovanteEntrega(const QString& aChaveCTe, const QString& aDataHoraEvento,
                                       const QString& aNumProtocolo, const QString& aNumProtocoloCE,
                                       const QString& aSequenciaEvento);
    QString GerarXMLEventoMultimodal(const QString& aChaveCTe, const QString& aRegistro, const QString& aNumDocumento,
                                     const QString& aDataHoraEvento, const QString& aSequenciaEvento);
    QString EnviarEventoMultimodal(const QString& aXmlMultimodal);
    QString MontarEPEC(const QString& aLoteCTeNormal, const QString& aDataHoraEvento,
                       const QString& aJustificativaEvento);
    /// A failure is a signature's.
    virtual QString AssinarEPEC(const QString& aXMLEpec);
    QString EnviarEPEC(const QString& aEPECAssinado);
    /// The recipient file of an event, through the events component.
    QString GerarXmlEventoDestinatario(const QString& aIDCTe, const QString& aLogEnvio, const QString& aLogRetorno,
                                       TEventoKind aTpEvento, const QString& aSalvarComo);
    /// E-mails the service taker the CT-e of the key, built from the logs when they are given, else from the service
    /// taker's folder, with the key's event files there and, with AnexarDactePDF, the DACTE. Raises on any failure.
    bool EnviarConhecimentoTomador(const QString& aIdCTe, const QString& aLogEnvLote = {},
                                   const QString& aLogConsRecibo = {});
    /// E-mails the files given, the others separated by ","; false when the e-mail could not go.
    bool EnviarConhecimentoTomadorAnexos(const QString& aCaminhoXML, const QString& aCaminhoPDF,
                                         const QString& aAnexos = {});
    /// The SHA-1 in Base64 of the key followed by the image's data in Base64.
    QString CalcularHashEntrega(const QString& aChaveCTe, const QString& aImagem) const;
    /// An `infEntrega` for each NF-e key of the list.
    static QString MontarListaInfEntrega(const QString& aListaChavesNFe);

    // The DACTE and the correction letter's print. The XML is a document's text; a model file that exists replaces
    // the settings' models of its kind, and an empty or missing one leaves them. Only format 1 (PDF) is exported.
    void ImprimirDACTE(const QString& XML, const QString& ArquivoRtm, const QString& Impressora);
    void VisualizarDACTE(const QString& XML, const QString& ArquivoRtm);
    /// The XML wrapped in a root element, with the preview's phrases.
    void PreverDACTE(const QString& XML, const QString& ArquivoRtm);
    void ExportarDACTEParaPDF(const QString& XML, const QString& ArquivoRtm, const QString& FileName,
                              int aFormataExportacao);
    /// There is no report designer here: this raises.
    void EditarModeloDACTE(const QString& XML, const QString& ArquivoRtm);
    /// Prints, or exports into the folder as "<name>.pdf", each XML file of the folder and its sub-folders; a file
    /// that fails is logged and the others go on.
    void ImprimirDacteXmlDiretorio(const QString& aDiretorioXml, const QString& aArquivoModelo,
                                   const QString& aExportarArquivoPara, const QString& aImpressora);
    /// The correction letter of a registered `procEventoCTe`, through the events component.
    virtual void ImprimirCCe(const QString& aXmlCCe, const QString& ArquivoRtm, const QString& aImpressora);
    virtual void VisualizarCCe(const QString& aXmlCCe, const QString& ArquivoRtm);
    virtual void EditarModeloCCe(const QString& aXmlCCe, const QString& ArquivoRtm);
    virtual void ExportarCCe(const QString& aXmlCCe, const QString& ArquivoRtm, const QString& FileName,
                             int aFormataExportacao);
    /// E-mails the service taker a correction letter: a file, or the key's "-cce.xml" in the service taker's folder,
    /// with its print in PDF when AnexarDactePDF is on.
    void EnviarCCeTomador(const QString& aCCe);
    /// The DACTE's report data and renderer, created on first use.
    TKitCTeDacte& GetDacte();
    /// The lines "name=value" handed to the report data, rebuilt for each print.
    QStringList PrintSettings;
    /// With the operation's own lines "name=value" after the settings'.
    void PreencherPrintSettings(const QStringList& extras = {});
    /// The models, mapping files and version of the XML's own manual, and the cancelled stamp.
    void AjustarPrintSettingsDACTE(const QString& aXml);
    void AjustarPrintSettingsCCe(const QString& aXml);
    /// Of the first versao="..." that names a manual before 4.00; 4.00 otherwise.
    static TVersaoManualCTe ObterVersaoXML(const QString& aXml);
    /// Raises unless the XML's version is the component's, or its edition "a".
    void ChecarVersaoXML(const QString& aXml) const;
    /// An empty value takes the name out.
    void DefinirPrintSetting(const QString& nome, const QString& valor);
    QString PrintSetting(const QString& nome) const;

    /// The old cancellation: it raises, and sends nothing.
    [[noreturn]] QString CancelarCT(const QString& aChave, const QString& aNumProtocolo, const QString& aJustificativa);
    QString CalculaChave(const QString& aUF, const QString& aDtEmissao, const QString& aCNPJ, const QString& aModelo,
                         const QString& aSerie, const QString& aNRCTe, const QString& aCodigo) const;
    QString CalculaChave(const QString& aUF, const QString& aDtEmissao, const QString& aCNPJ, const QString& aModelo,
                         const QString& aSerie, const QString& aNRCTe, const QString& aTipoEmissao,
                         const QString& aCodigo) const;
    int ObterCodigoUF(const QString& aUF) const;
    /// Whether a CT-e is signed and its digest is the one its protocol names; the errors go to the list.
    bool ValidarArquivoXmlDestinatario(const QString& aXml, QStringList* aErrorList = nullptr) const;
    void ChecarAssinatura(const QString& aXml) const;
    /// Refuses a batch larger than MaxSizeLoteEnvio kilobytes.
    void ValidarTamanhoArquivoEnvio(const QString& aLote) const;
    /// The batch with the letters of CaracteresRemoverAcentos replaced; a batch number with accents is refused.
    QString ChecarNumeroLote(const QString& aNumeroLote, const QString& aLote);

protected:
    void PreencherLocais() override;

private:
    struct Chamada;
    /// The detail of an event from its template, with the values filled in and checked against its schema.
    QString DetalheDoEvento(const QString& modelo, const QStringList& valores, const QString& comando);
    /// One message to the recipient of the e-mail settings.
    void EnviarEmailTomador(const QStringList& anexos);
    /// Refuses the first of the named arguments that is empty.
    void ExigirArgumentos(std::initializer_list<std::pair<const char*, const QString*>> argumentos) const;
    /// Validates the request, wraps it, logs it, posts it to the service and logs the reply, which it returns.
    QString Chamar(const Chamada& chamada);

    void PrepararDataSet(TKitCTeDataSet& dataSet, const QString& secao, bool simplificado) const;
    /// The batch with the given number where its own is empty or "0".
    QString AjustarIdLote(const QString& aNumLote, const QString& aLote) const;
    /// A link to the send log for each CT-e that the log holds, while logs are saved; a CT-e without its Id raises.
    void GravarReferenciasChaves(const QString& logEnvio);

    void CarregarConfiguracoes(TIniFile& ini);
    void SalvarConfiguracoes(TIniFile& ini);
    void Configuracoes(const TKitIni& ini);
    void ChecarEmailSettings() const;

    template <class... Proprias, class Acao>
    void OperacaoDacte(const QString& xml, const QString& arquivoRtm, const QStringList& extras, Acao acao);
    void AjustarModelosVersao(TVersaoManualCTe versao, const QString& xml);
    void AjustarModelosVersaoCCe(TVersaoManualCTe versao, const QString& xml);
    bool DentroDosTemplates(const QString& nome) const;
    void DefinirModeloDacte(const QString& arquivo, const QString& xml);
    /// A correction letter's print; its failures are raised as `Erro`, but for one of the XML's version.
    template <class Erro, class Acao>
    void OperacaoCCe(const QString& xml, const QString& arquivoRtm, const QStringList& extras, Acao acao);

    /// The file that was loaded or saved last.
    QString arquivoConfig;
    std::unique_ptr<TKitCTeEventos> eventos;
    std::unique_ptr<TKitCTeDacte> dacte;
};

} // namespace cte
