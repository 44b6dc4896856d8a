// A CT-e tax authority on this machine, for tests and for the sample company, on the frame that the NF-e's stands on.
#pragma once

#include "host/sefaz/AutoridadeLocal.h"
#include "host/sefaz/RegistroLocal.h"

class CteLocal {
public:
    using Status = AutoridadeLocal::Status;

    /// `esquemas` is the folder of the authority's CT-e schemas.
    explicit CteLocal(const QString& esquemas);

    /// Fills a folder with what an issuer installs beside the program: the server lists, the schemas with the
    /// engine's mapping, the templates' folder, a certificate and "cteConfig.ini", whose name is returned. Clients
    /// must still be told to trust Certificate::Authority().
    QString Instalar(const QString& pasta, const QString& cnpj, const QString& uf, const QString& senha) const;

    /// The verdict on an infCte that is valid, well signed and new.
    std::function<Status(const QString& infCte)> Julgar = [](const QString&) {
        return Status{"100", "Autorizado o uso do CT-e"};
    };
    /// The verdict on an event that is valid and well signed: an EPEC is registered apart from its CT-e.
    std::function<Status(const QString& infEvento)> JulgarEvento = [](const QString& infEvento) {
        return infEvento.contains("<tpEvento>110113</tpEvento>")
                   ? Status{"136", "Evento registrado, mas não vinculado a CT-e"}
                   : Status{"135", "Evento registrado e vinculado a CT-e"};
    };
    /// The reply to an event, as the authority sends it back after registering it; a test may make it another.
    std::function<QString(const QString& resposta)> ResponderEvento = [](const QString& resposta) { return resposta; };
    /// Each event registered, in the order it came.
    struct Evento {
        QString tpEvento;
        QString chCTe;
        QString detEvento;
    };
    QList<Evento> Eventos;
    /// The documents that the distribution hands out, in the order of their NSU.
    QStringList Distribuidos;

    /// Every service name that the engine finds in its server lists.
    static const QStringList Servicos;

    /// Keeps in that file, from now on, the CT-e it authorised, the events it registered, the cancellations, the
    /// batches' receipts and its last protocol number, after learning what the file holds already. Raises when the file
    /// is damaged or foreign.
    void Guardar(const QString& arquivo);
    /// A CT-e of its own issuers that it had authorised before its record began, as a sample company's are: its key,
    /// its protocol number, the moment of the authorisation and the environment.
    void Autorizado(const QString& chave, const QString& nProt, TDateTime autorizacao, const QString& tpAmb);

    /// Its `On` overrides the authority, to play a fault.
    HttpPeer& Peer() { return autoridade.Peer(); }
    /// Whether the answers are cut off after the authority has done its work.
    void CortarRespostas(bool cortar)
    {
        autoridade.Defeito = cortar ? PeerReply::Fault::CutOff : PeerReply::Fault::None;
    }

private:
    /// A protocol or receipt number of that prefix, never given before.
    QString NovoNumero(const QString& prefixo);
    QString Distribuir(const QString& pedido) const;
    QString Inutilizar(const QString& pedido);
    /// The protocol of a CT-e, which is judged by the way; an authorised one is kept for the situation query.
    QString Protocolar(const QString& cte, const QString& versao, Status& status);
    QString Receber(const QString& retorno, const QString& cte);
    QString ReceberLote(const QString& lote);
    QString ConsultarRecibo(const QString& pedido) const;
    QString ConsultarSituacao(const QString& pedido) const;
    std::optional<QString> ConferirEvento(const QString& pedido) const;
    QString ReceberEvento(const QString& pedido);

    QString esquemas;
    int sequencia = 0;
    QMap<QString, QString> protocoloDaChave;
    /// The dhEmi of each CT-e it authorised.
    QMap<QString, QString> emissaoDaChave;
    /// The processed cancellation event of each CT-e cancelled.
    QMap<QString, QString> cancelamentoDaChave;
    /// The protocols of each batch, by its receipt.
    QMap<QString, QString> protocolosDoRecibo;
    RegistroLocal registro = RegistroLocal::DaAutoridade();
    /// Last, so that it stops answering before the rest is gone.
    AutoridadeLocal autoridade;
};
