// The frame of a tax authority on this machine, for one family of documents. Like the real ones it demands a client
// certificate, takes the document out of its SOAP 1.1 or 1.2 envelope (also when it comes gzipped in Base64), checks
// it against the published schema of its root and version, and answers in an envelope of the same SOAP version.
#pragma once

#include "host/loopback/HttpPeer.h"
#include "platform/core/DateTime.h"

#include <optional>

class AutoridadeLocal {
public:
    /// The code and the reason of an answer.
    struct Status {
        QString cStat;
        QString xMotivo;
    };
    /// What sets one family of documents apart on the wire.
    struct Familia {
        /// The element of the request that holds the document: "nfeDadosMsg", "cteDadosMsg". The one named with
        /// "Zip" after it holds it gzipped.
        QString DadosMsg;
        /// The element that holds the reply to a document of that root, and its namespace; the namespace of the
        /// request's own element is given.
        std::function<std::pair<QString, QString>(const QString& raiz, const QString& namespaceDoPedido)> Resultado;
    };
    /// From a request's XML to the reply's.
    using Servico = std::function<QString(const QString& pedido)>;

    /// `esquemas` is the folder of the family's published schemas.
    AutoridadeLocal(Familia familia, const QString& esquemas);

    /// Answers the documents of that root and version ("" for any) once valid against the schema file; without a
    /// schema file, once they are well formed and their signatures hold.
    void Atender(const QString& raiz, const QString& versao, const QString& esquema, Servico servico);
    /// A further check of a request that its schema accepted: the reason to refuse it, or none.
    std::function<std::optional<QString>(const QString& pedido)> Conferir;

    /// Changes each request on its way, before the authority reads it, as a fault of the line would: to play a
    /// document that its issuer's engine could not have sent.
    std::function<QString(const QString& pedido)> NoCaminho;
    /// A fault of every answer from now on, after the request was served: with CutOff the authority has done its
    /// work, but the client does not learn of it.
    PeerReply::Fault Defeito = PeerReply::Fault::None;

    static bool BemAssinado(const QString& documento);
    /// The authorities keep the time of Brasília (UTC-3), whatever the machine's zone: the moment now there, and the
    /// stamp that their answers carry for a moment of this machine's clock, the instant it is in Brasília,
    /// "yyyy-mm-ddThh:nn:ss-03:00".
    static TDateTime Agora();
    static QString Carimbo(TDateTime local = Now());
    /// Whether a document's moment of emission, its dhEmi, comes after the moment it is received, now: the authorities
    /// refuse such a document. The instants are compared, each in its own zone; a dhEmi without a zone is read on
    /// this machine's clock.
    static bool EmitidoDepois(const QString& dhEmi);
    /// What the authorities hold against the moment of an event, its dhEvento: that it comes before the document's
    /// issue, its dhEmi; before its authorisation, its dhRecbto, where the rule holds; or after their own clock, now.
    /// The instants are compared, each in its own zone; a moment that is not given or not read is not held against it.
    enum class DataDoEvento { Aceita, AntesDaEmissao, AntesDaAutorizacao, DepoisDoProcessamento };
    static DataDoEvento JulgarDataDoEvento(const QString& dhEvento, const QString& dhEmi,
                                           const QString& dhAutorizacao = {});
    /// How the authorities of the CT-e and of the MDF-e refuse an event of such a moment, for a document of that name
    /// ("CT-e", "MDF-e"); they hold no rule on its authorisation.
    static std::optional<Status> RecusaDaDataDoEvento(const QString& dhEvento, const QString& dhEmi,
                                                      const QString& documento);
    /// The reason to refuse an event whose detail, the element under detEvento, is not `elemento` or is not valid
    /// against that schema file of the family's folder; an empty `elemento` stands for a kind that is unknown.
    std::optional<QString> ConferirDetalheDoEvento(const QString& evento, const QString& elemento,
                                                   const QString& esquema) const;
    /// The docZip elements of the documents that a distribution request asks for: those after its ultNSU, or the one
    /// of its NSU, each gzipped in Base64, numbered from 1 in their order. `ultimo` is the last number there is.
    static QString DocumentosDistribuidos(const QStringList& documentos, const QString& pedido, const QString& esquema,
                                          QString& ultimo);
    const QString& Esquemas() const { return esquemas; }
    /// Its `On` overrides the authority, to play a fault.
    HttpPeer& Peer() { return peer; }
    QString Url(const QString& caminho) const { return peer.Url(caminho); }

private:
    struct Atendimento {
        QString esquema;
        Servico servico;
    };

    PeerReply Responder(const PeerRequest& requisicao);

    Familia familia;
    QString esquemas;
    QMap<QString, Atendimento> atendimentos; ///< by root and version, "raiz|versao"
    /// Last, so that it stops answering before the rest is gone.
    HttpPeer peer{HttpPeer::Security::TlsWithClientCertificate};
};
