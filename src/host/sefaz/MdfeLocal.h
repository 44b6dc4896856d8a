// An MDF-e tax authority on this machine, for tests and for the sample company, on the frame that the NF-e's stands on.
#pragma once

#include "host/sefaz/AutoridadeLocal.h"
#include "host/sefaz/RegistroLocal.h"

class MdfeLocal {
public:
    using Status = AutoridadeLocal::Status;

    /// `esquemas` is the folder of the authority's MDF-e schemas.
    explicit MdfeLocal(const QString& esquemas);

    /// Fills a folder with what an issuer installs beside the program: the server lists, the schemas with the
    /// engine's mapping, the templates' folder, a certificate and "mdfeConfig.ini", whose name is returned. Clients
    /// must still be told to trust Certificate::Authority().
    QString Instalar(const QString& pasta, const QString& cnpj, const QString& uf, const QString& senha) const;

    /// The verdict on an infMDFe that is valid, well signed and new.
    std::function<Status(const QString& infMDFe)> Julgar = [](const QString&) {
        return Status{"100", "Autorizado o uso do MDF-e"};
    };
    /// The reply to an event, as the authority sends it back after registering it; a test may make it another.
    std::function<QString(const QString& resposta)> ResponderEvento = [](const QString& resposta) { return resposta; };
    /// Each event registered, in the order it came.
    struct Evento {
        QString tpEvento;
        QString chMDFe;
        QString detEvento;
    };
    QList<Evento> Eventos;
    /// The documents that the distribution hands out, in the order of their NSU.
    QStringList Distribuidos;

    /// Every service name that the engine finds in its server lists.
    static const QStringList Servicos;

    /// Keeps in that file, from now on, the MDF-e it authorised, the events it registered, the batches' receipts and
    /// its last protocol number, after learning what the file holds already. Raises when the file is damaged or
    /// foreign.
    void Guardar(const QString& arquivo);
    /// An MDF-e of its own issuers that it had authorised before its record began, as a sample company's are: its key,
    /// its protocol number, the moment of the authorisation and the environment; it is open until it is closed.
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
    void Registrar(const QString& tipo, const QString& chave, const QString& detalhe, const QString& processado);
    QString Protocolar(const QString& mdfe, Status& status);
    QString Receber(const QString& mdfe);
    QString ReceberLote(const QString& lote);
    QString ConsultarRecibo(const QString& pedido) const;
    QString ConsultarSituacao(const QString& pedido) const;
    QString NaoEncerrados(const QString& pedido) const;
    std::optional<QString> Conferir(const QString& pedido) const;
    QString ReceberEvento(const QString& pedido);
    QString Distribuir(const QString& pedido) const;

    QString esquemas;
    int sequencia = 0;
    QMap<QString, QString> protocoloDaChave;
    /// The dhEmi of each MDF-e it authorised.
    QMap<QString, QString> emissaoDaChave;
    /// The cancellation and closing registered for each key, as the consult hands them back.
    QMap<QString, QStringList> eventosDaChave;
    /// The keys of the MDF-e that were authorised and are neither closed nor cancelled.
    QStringList emAberto;
    QMap<QString, QString> protocolosDoRecibo;
    RegistroLocal registro = RegistroLocal::DaAutoridade();
    /// Last, so that it stops answering before the rest is gone.
    AutoridadeLocal autoridade;
};
