// The MDF-e component of the e-document consoles: the issuer's settings, read from and written to "mdfeConfig.ini", the
// way to the tax authority's services, and the manifest's conversion, signing, sending, queries and events.
#pragma once

#include "componentes/kit/KitComponente.h"
#include "componentes/mdfe/MDFeTypes.h"
#include "platform/core/StringList.h"

class TIniFile;
class TKitIni;

namespace mdfe {

class TKitMDFeDatasetX;
class TKitMDFeDamdfe;

/// What the DAMDFE is printed with.
struct TDAMDFESettings {
    QString ModeloRetrato;
    QString ModeloPaisagem;
    int QtdeCopias = 1;
    QString LogotipoEmitente;
    QString FraseContingencia;
    QString FraseHomologacao;
    QString LineDelimiter = "|";
    bool ImprimirComposicaoCarga = false;
    bool ImprimirUFsPercurso = false;

    /// 1 portrait, 2 landscape.
    int ModeloImpressao() const { return modeloImpressao; }
    void SetModeloImpressao(int orientacao) { modeloImpressao = orientacao; }

private:
    int modeloImpressao = 1;
};

using TOnLogEventMDFe = Event<const QString&, const QString&, const QString&>;
using TOnProgressMDFe = Event<const QString&>;
using TOnXmlDestinatarioEventMDFe = Event<const QString&, const QString&, TTipoXMLDestinatario>;
using TOnCheckCertificateEventMDFe = Event<QString&>;

/// What the signer is pointed at before it signs. It is kept with the settings; the signer of this system signs the
/// element of the Id that it is given.
struct TSignerSetupMDFe {
    QString ArquivoElementosPermitidos;
    QString Elemento;
    int Opcao = 0;
};

class TKitMDFe : public TKitComponente {
public:
    explicit TKitMDFe(TComponent* owner = nullptr);
    ~TKitMDFe() override;

    static constexpr char Versao[] = "10.1.66.6416";

    /// Stored for the console; no operation reads it.
    TModoOperacaoMDFe ModoOperacao = moNormal;
    TVersaoManualMDFe VersaoManual = vm30a;
    /// Thousands of characters.
    int MaxSizeLoteEnvio = 2048;
    TDAMDFESettings DAMDFESettings;
    /// The proxy's settings are kept for the settings file only: the MDF-e services go straight to the authority, so
    /// these stand in place of the kit's, which the services would use.
    QString Proxy;
    QString UsuarioProxy;
    QString SenhaProxy;

    TOnProgressMDFe OnProgress;
    /// The recipient file's name and text, after it is written.
    TOnXmlDestinatarioEventMDFe OnXmlDestinatario;
    TSignerSetupMDFe Assinador;

    /// The state is kept as it is given: the server list decides whether it serves.
    void SetUF(const QString& sigla) override { GuardarUF(sigla); }

    // Folders are read back absolute, with their final separator; those of the logs, of the recipient's files and
    // the temporary one are created as they are read.
    QString DiretorioLog() const override;
    QString DiretorioLogErro() const override;
    /// The MDF-e errors' log follows it.
    void SetDiretorioLogErro(const QString& pasta) override;
    QString DiretorioXmlDestinatario() const;
    void SetDiretorioXmlDestinatario(const QString& pasta) { diretorioXmlDestinatario = pasta; }
    QString DiretorioEsquemas() const;
    void SetDiretorioEsquemas(const QString& pasta) { diretorioEsquemas = pasta; }
    QString DiretorioTemplates() const;
    void SetDiretorioTemplates(const QString& pasta) { diretorioTemplates = pasta; }
    QString DiretorioTemporario() const;
    void SetDiretorioTemporario(const QString& pasta) { diretorioTemporario = pasta; }
    /// The schemas of the manual's version: "Esquemas/3.00b/".
    QString DiretorioEsquemasVersao() const;
    /// The "Mapping.txt" of that folder.
    QString MappingFileName() const;
    /// "1.00" or "3.00".
    QString VersaoEsquema() const;
    /// "1" production, "2" test.
    QString TpAmb() const { return AmbienteToStr(Ambiente); }

    /// A file, a folder, or nothing for the file beside the program.
    void LoadConfig(const QString& aConfigFile = {});
    void LoadConfig(TIniFile* aIniContent);
    void SaveConfig(const QString& aConfigFile = {});
    void SaveConfig(TIniFile* aIniContent);
    /// Refuses the first setting that cannot serve a request.
    void CheckConfig();
    void CheckCertificate();
    /// Points the signer at "infMDFe" or "infEvento".
    void ConfigurarAssinador(const QString& elemento);

    void ListarCertificados(QStringList* aList);
    bool RemoverCertificado(const QString& CertificateName);
    int ObterCodigoUF(const QString& aUF) const;
    QString ReformatXml(const QString& aXml) const;

    /// The address of a service for the state and the environment.
    QString GetWSAddress(const QString& servico);
    /// Downloads both server lists again when one is four hours old; a failure leaves them as they were.
    void UpdateIniServidores();
    bool AtualizarVersao(const QString& aVersao, TAutoUpdaterMDFeOptions aOpcoes = {});
    virtual QString RequisitarAtualizadorLocal(const QString& aVersao, const QString& aDocumento,
                                               const QString& aContent, const QString& aMethod, const QString& aURL,
                                               int aTimeout, int aPid);

    /// The built-in template of that name, in any letter case.
    QString LoadTemplate(const QString& nome) const;
    /// The "_300a" envelope of a request, with the state's code and the schema version.
    QString MontarEnvelopeSoap(const QString& pedido, const QString& envelope300a) const;
    /// Against the schema that "Mapping.txt" names for the command; the errors go to ErrosValidador.
    void ValidarEsquemaComando(const QString& xml, const QString& comando);
    void ValidarTamanhoArquivoEnvio(const QString& aLote) const;
    /// Refuses a document without signature.
    static void ValidarAssinatura(const QString& xml);

    // Queries.
    QString StatusDoServicoMDFe();
    /// `retConsSitMDFe`; an authorised MDF-e sent from here leaves its "<key>-mdfe.xml".
    QString ConsultarMDFe(const QString& aChaveMDFe);
    QString ConsultarNaoEncerradas();
    QString ConsultarDistribuicaoDFe(const QString& aCNPJCPF, const QString& aNSU, TNSUKind aTipoNSU);
    /// Files each MDF-e and event of a distribution reply under its key.
    void TratarXMLRetornoDFe(const QString& aXML, const QString& aDiretorio);
    QString DescompactarXMLZip(const QString& aXML) const;

    // Conversion.
    /// The MDF-e's batch of a TX2 text, or of a TX2 file.
    QString ConverterTx2ParaXml(const QString& aTx2);
    /// The TX2 text of a JSON file, or of the JSON itself.
    QString ConverterJsonParaTx2(const QString& aJsonFile);
    QString ConverterJsonParaXml(const QString& aJsonFile);
    /// The data-set adapter of the conversion, created on first use.
    TKitMDFeDatasetX& DataSetX();

    // Signing and sending.
    /// The `enviMDFe` batch of one MDF-e, with its QR code and signed.
    QString AssinarMDFe(const QString& aXmlMDFe);
    void ValidarLoteParaEnvio(const QString& aXmlLote);
    /// `retMDFe`; an authorised MDF-e leaves its "<key>-mdfe.xml".
    QString EnviarMDFeSincrono(const QString& aXmlMDFe);
    QString EnviarMDFe(const QString& aNumLote, const QString& aXmlMDFe);
    QString ConsultarReciboMDFe(const QString& aNumRecibo);
    QString CalculaChave(const QString& aUF, const QString& aDtEmissao, const QString& aCNPJ, const QString& aModelo,
                         const QString& aSerie, const QString& aNumMDFe, const QString& aTipoEmissao,
                         const QString& aCodMDFe) const;

    // The recipient's files.
    QString GerarXMLDestinatarioMDFe(const QString& aNumDoc, TTipoOperacaoMDFe aTipo, const QString& aLogConsulta);
    QString GerarXMLDestinatarioMDFe(const QString& aChaveMDFe, const QString& aLogEnvio, const QString& aLogConsulta,
                                     const QString& aSalvarComo);
    QString GerarXMLEventoDestinatarioMDFe(const QString& aChaveMDFe, TTipoOperacaoMDFe aTipoEvento,
                                           const QString& aLogEnv, const QString& aLogRet);
    /// A key file for each MDF-e of the send log, or one file of that name.
    void GravarChaveTemporaria(const QString& logEnvio);
    void GravarChaveTemporaria(const QString& nome, const QString& logEnvio);
    QString LerChaveTemporaria(const QString& nome) const;
    void ApagarChaveTemporaria(const QString& nome) const;

    // Events; each returns the authority's `retEventoMDFe`.
    QString CancelarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aJustificativa,
                         const QString& aDHEvento, const QString& aSequenciaEvento, const QString& aFusoHorario);
    QString EncerrarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aDHEvento,
                         const QString& aSequenciaEvento, const QString& aDataEncerramento,
                         const QString& aCodUFEncerramento, const QString& aCodMunicipioEncerramento,
                         const QString& aFusoHorario, const QString& aEncPorTerceiro);
    QString IncluirCondutorMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aDHEvento,
                                const QString& aSequenciaEvento, const QString& aNomeCondutor,
                                const QString& aCPFCondutor, const QString& aFusoHorario);
    QString InclusaoDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aDHEvento,
                        const QString& aSequenciaEvento, const QString& aCodigoMunicipioCarga,
                        const QString& aNomeMunicipioCarregamento, const QString& aListaCodMuniciopioDescarga,
                        const QString& aListaNomeMunicipioDescarga, const QString& aListaChave,
                        const QString& aFusoHorario);
    /// `aXmlEvento` is the content of detEvento.
    QString PagamentoOperacaoMDFe(const QString& aChaveMDFe, const QString& aDHEvento, const QString& aSequenciaEvento,
                                  const QString& aFusoHorario, const QString& aXmlEvento);
    QString AlteracaoPagamentoServicoMDFe(const QString& aChaveMDFe, const QString& aDHEvento,
                                          const QString& aSequenciaEvento, const QString& aFusoHorario,
                                          const QString& aXmlEvento);
    /// The same, with the content of detEvento given as TX2.
    QString PagamentoOperacaoMDFePorTX2(const QString& aChaveMDFe, const QString& aDHEvento,
                                        const QString& aSequenciaEvento, const QString& aFusoHorario,
                                        const QString& aTx2Evento);
    QString AlteracaoPagamentoServicoMDFePorTX2(const QString& aChaveMDFe, const QString& aDHEvento,
                                                const QString& aSequenciaEvento, const QString& aFusoHorario,
                                                const QString& aTx2Evento);
    QString ConfirmarServicoMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aDhEvento,
                                 const QString& aSequenciaEvento, const QString& aFusoHorario);
    QString AssinarEventoMDFe(const QString& aInfEvento);
    QString EnviarEvento(const QString& aChave, const QString& sufixoPedido, const QString& sufixoResposta,
                         const QString& aEvento, const QString& nomeEnvio);

    // The DAMDFE. An XML of an MDF-e followed by its cancellation or closing prints with the stamp "CANCELADA" or
    // "ENCERRADA".
    void ImprimirMDFe(const QString& aXMLDestinatario, const QString& aArquivoRtm, const QString& aImpressora);
    void VisualizarMDFe(const QString& aXML, const QString& aArquivoRtm);
    void PreverMDFe(const QString& aXML, const QString& aArquivoRtm);
    /// Format 1 is a PDF file.
    void ExportarMDFe(const QString& aXMLDestinatario, const QString& aArquivoRtm, int aFormato,
                      const QString& aArquivo);
    void ExportarPreverDAMDFE(const QString& aXMLDestinatario, const QString& aArquivoRtm, int aFormato,
                              const QString& aArquivo);
    void EditarModeloMDFe(const QString& aXML, const QString& aArquivoRtm);
    /// The report's name=value lines, rebuilt for each print.
    TStringList PrintSettings;
    void PreencherPrintSettings();
    /// The report object, created on first use.
    TKitMDFeDamdfe& Damdfe();

    // E-mail.
    /// An MDF-e or event XML, a file's or the text, with its DAMDFE when EmailSettings.AnexarDAMDFEPDF and it is an
    /// MDF-e, and the files of `aOutros`, separated by ",". To EmailSettings.EmailDestinatario without an address.
    void EnviaEmailXMLMDFe(const QString& aArquivoXML, const QString& aOutros, const QString& aEmailDestinatario);
    /// The recipient's XML built from the logs of a send, a cancellation or a closing, by e-mail.
    void EnviaEmailXMLMDFe(const QString& aChave, TTipoOperacaoMDFe aTipoOperacao, const QString& aLogEnvio,
                           const QString& aLogRetorno, const QString& aOutros, const QString& aEmailDestinatario);
    /// Empty when the test message went; the error's text otherwise.
    QString TestarEmailConfig();

    void Progress(const QString& mensagem) { OnProgress(mensagem); }
    /// What sets one print operation apart.
    struct Impressao;
    /// What sets one kind of event apart.
    struct Evento;

protected:
    [[noreturn]] void Falhar(Falha falha, const QString& mensagem) const override;

private:
    QString Registrar(const Evento& evento, const QString& chave, const QString& dhEvento, const QString& sequencia,
                      const QString& fuso, const QStringList& valores, const std::function<void()>& conferir);
    /// The GovX service, with the settings applied; the certificate kind is set to file when it is first used.
    TKitGovX& Gov();
    /// Signs the element of that name, once accents, escapes and blanks are settled and the wrapping is there.
    QString Preparar(const QString& xml, const QString& raiz, const QString& estrutura);
    void InserirQrCode(QString& xml);
    /// Posts to a service whose description is named `wsdl`, and returns the authority's reply document.
    QString Postar(const QString& servico, const QString& wsdl, const QString& operacao, const QString& envelope);
    /// The log's file name.
    QString Logar(const QString& texto, const QString& sufixo, const QString& id);
    /// The request of a query in its envelope: without header from 3.00b on.
    QString EnvelopeConsulta(const QString& pedido, const QString& nome) const;
    /// The issuer element.
    QString TagEmitente() const;
    void Configuracoes(const TKitIni& ini, bool lendo);
    QString ArquivoConfig(const QString& nome) const;
    void Imprimir(const Impressao& impressao, const QString& aXML, const QString& aArquivoRtm,
                  const QString& aImpressora, int aFormato, const QString& aArquivo);
    /// The MDF-e alone when the XML holds its cancellation or closing too, with the stamp set.
    QString CarimboCanceladaEncerrada(const QString& xml, bool recusaPar);
    QStringList ProcessarAnexos(bool comPdf, const QString& aOutros, const QString& arquivoPdf,
                                const QString& arquivoXml, const QString& xml);
    void Enviar(const QString& xml, const QString& arquivoXml, const QString& arquivoPdf, bool comPdf,
                const QString& aOutros, const QString& aEmailDestinatario, const QStringList& temporarios);
    QString ChaveParaEmail(const QString& xml) const;

    /// The detail of a payment event from its TX2, through the mapping file of its kind.
    QString DetalheDoPagamento(const QString& aTx2Evento, const QString& mapeamento);

    std::unique_ptr<TKitMDFeDatasetX> dataSetX;
    std::unique_ptr<TKitMDFeDamdfe> damdfe;
    QString diretorioXmlDestinatario;
    QString diretorioEsquemas;
    QString diretorioTemplates;
    QString diretorioTemporario;
    QString diretorioLogErroMDFe;
    bool govCriado = false;
    /// A stored environment that is neither 1 nor 2.
    bool ambienteInvalido = false;
};

} // namespace mdfe
