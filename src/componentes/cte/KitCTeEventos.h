// The CT-e events: each event is built from the engine's templates, signed, posted to the authority's event service
// and logged; an accepted one is filed with its reply for the service taker. The CT-e component owns one and copies
// its settings into it before each use.
#pragma once

#include "componentes/cte/KitEventos.h"

namespace cte {

/// What the correction letter's print takes when no print parameters are given.
struct TKitImpressaoCCeSettings {
    QString LogotipoEmitente;
    QString ModeloRTM;
    int QtdeCopias = 1;
    QString SalvarComo;
    QString Impressora;
    QString LineDelimiter;

    /// Lines "ModeloRTM=", "LogotipoEmitente=", "QtdeCopias=".
    QString GetParams() const;
};

class TKitCTeEventos : public TKitEventos {
public:
    TKitCTeEventos();

    /// The name of each recipient file written, and its text.
    Event<const QString&, const QString&> OnXmlEveDestinatario;
    QString VersaoProduto;

    /// An event whose detail the caller built; `aLogEnv` and `aLogRet` are not used. Returns the `retEventoCTe`.
    QString EnviarEvento(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aTpEvento,
                         const QString& aNumSeqEvento, const QString& aXmlEvento, const QString& aLogEnv = {},
                         const QString& aLogRet = {});
    /// The correction letter of an `evCCeCTe` detail.
    QString EnviarCCe(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aNumSeqEvento,
                      const QString& aXmlEvento, const QString& aLogEnv = {}, const QString& aLogRet = {});
    /// The correction letter of a ready, unsigned `infEvento`.
    QString EnviarCCe(const QString& aXmlEvento);
    /// Sent to the authority of the key's state, whatever `Local` is; `Local` is the same afterwards.
    QString EnviarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aNumSeqEvento,
                            const QString& aXmlEvento, const QString& aLogEnv = {}, const QString& aLogRet = {});
    /// The cancellation of an authorised CT-e; the two logs' names come back in the last two arguments.
    QString CancelarCTEvento(const QString& aChave, const QString& aNumProtocolo, const QString& aJustificativa,
                             const QString& aDataHoraEvento, const QString& aSequenciaEvento, QString& aLogEnvio,
                             QString& aLogRetorno);

    /// The unsigned `infEvento` of the EPEC of a CT-e in that contingency (`tpEmis` 4), alone in its batch.
    QString MontarEPEC(const QString& aLoteCTeNormal, const QString& aDataHoraEvento,
                       const QString& aJustificativaEvento);
    QString AssinarEPEC(const QString& aXMLEpec);
    /// Answered 136, the EPEC is filed for the service taker.
    QString EnviarEPEC(const QString& aEpecAssinado);
    /// The unsigned `infEvento` of a multimodal registration.
    QString GerarXMLEventoMultimodal(const QString& aChave, const QString& aRegistro, const QString& aNumDocumento,
                                     const QString& aDataHoraEvento, const QString& aSequenciaEvento);
    QString EnvioMultimodalEvento(const QString& aXml);

    /// The `procEventoCTe` of a request and its reply, each a log's name or its text: written to `aSalvarComo`, or,
    /// while logs are saved, as "<key>-<kind>.xml" in the service taker's folder.
    QString GerarXMLEventoDestinatario(const QString& aIDCTe, const QString& aLogEnv, const QString& aLogRet,
                                       TEventoKind aTpEvento, const QString& aSalvarComo);
    /// Whether the reply, or the file of it, registered the event (135, or 136 for an EPEC).
    bool CheckXmlAutorizado(const QString& aXMLRet) const;
    /// "A CCe não está Autorizada." unless it did.
    void CheckXmlImpressao(const QString& aXml) const;

    /// The unsigned `infEvento` of the correction letter of a TX2 text, or of a file of one; `EnviarCCe` takes it.
    QString GerarXMLCCeporTX2(const QString& aTX2File);

    // The correction letter's print: of XMLCCe (a registered letter, `procEventoCTe`) with the lines "name=value"
    // of Params. Only PDF is exported; there is no model designer.
    TKitImpressaoCCeSettings ImpressaoCCeSettings;
    bool AnexarDactePDF = true;
    QString Params;
    QString XMLCCe;
    void ImprimirCCe();
    void VisualizarCCe();
    void ExportarCCe();
    void EditarModeloCCe();
    /// The print parameters of ImpressaoCCeSettings.
    QStringList PrintSettings;
    void CarregarPrintSettingsCCe();
    /// E-mails the letter's file, with its PDF from ExportarCCe when AnexarDactePDF is on, to the e-mail settings'
    /// recipient.
    void EnviarCCeTomador(const QString& aFileName);

    /// The state letters of an IBGE code; 90 and 91 are the Federal District's; "" for any other.
    static QString CodigoUFParaSigla(const QString& aCodigo);

private:
    /// The template of the version and the state, or, for a name that starts with "..", of the version's folder.
    QString CarregarTemplate(const QString& nome, bool compactado = true) const;
    QString MontarInfEvento(const QString& aLote, const QString& aDetalhe, const QString& aChave,
                            const QString& aTpEvento, const QString& aDataHora, const QString& aSequencia);
    QString AssinarXmlEvento(const QString& aInfEvento, const QString& aModelo, bool aRemoverAcentos);
    void VerificarAssinatura(const QString& aXml) const;
    QString PostarEvento(const QString& aAssinado, const QString& aEnvelope, const QString& aServico);
    void ValidarEsquemaEvento(const QString& aXml);
    /// Sign, check, log, post, file when accepted, unwrap and log the reply.
    QString EnviarAssinando(const QString& aInfEvento, const QString& aChave, bool aRemoverAcentos, TEventoKind aTipo,
                            bool aDesenvelopadoAntes);
    void ChecarChave(const QString& aChave, const char* mensagem) const;
    template <class Render>
    void ImprimindoCCe(Render render);
};

} // namespace cte
