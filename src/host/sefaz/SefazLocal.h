// A tax authority on this machine, for tests and for the sample company. Like the real one it demands a client
// certificate, checks each request against the published schema and verifies its signatures.
#pragma once

#include "host/sefaz/AutoridadeLocal.h"
#include "host/sefaz/RegistroLocal.h"
#include "platform/xml/Xml.h"

class SefazLocal {
public:
    using Status = AutoridadeLocal::Status;

    struct Contribuinte {
        QString CNPJ;
        QString IE;
        QString xNome;
        bool habilitado = true;
    };

    using Servico = AutoridadeLocal::Servico;

    /// `esquemas` is the folder of the authority's NF-e schemas.
    explicit SefazLocal(const QString& esquemas);

    /// Fills a folder with all that an issuer needs to work with this authority: server lists, schemas, a certificate
    /// and the settings file, whose name is returned. Clients must still be told to trust Certificate::Authority().
    QString Instalar(const QString& pasta, const QString& cnpj, const QString& uf, const QString& senha) const;

    /// Answers the requests whose root element has that name, once they are valid against the schema file.
    void Atender(const QString& raiz, const QString& esquema, Servico servico);
    /// A reply's element with the fields that most replies begin with: tpAmb, verAplic, cStat and xMotivo.
    static QString Retorno(const QString& raiz, const QString& versao, const QString& pedido, const Status& status,
                           const QString& resto);

    /// The verdict on an infNFe that is valid, well signed and new.
    std::function<Status(const QString& nota)> Julgar = [](const QString&) {
        return Status{"100", "Autorizado o uso da NF-e"};
    };
    /// The verdict on an infEvento that is valid and well signed.
    std::function<Status(const QString& evento)> JulgarEvento = [](const QString& evento) {
        // An EPEC stands for a note that the authority has not seen yet.
        if (evento.contains("<tpEvento>110140</tpEvento>"))
            return Status{"136", "Evento registrado, mas não vinculado a NF-e"};
        return Status{"135", "Evento registrado e vinculado a NF-e"};
    };
    std::vector<Contribuinte> Cadastro;
    /// A note that another issuer had authorised, which its recipient may ask about and manifest on, with the digest of
    /// the signature authorised (its protocol's digVal), which the situation query gives. A cancelled one answers as
    /// cancelled.
    void Conhecer(const QString& chave, bool cancelada, const QString& digVal = {});
    /// A note of its own issuers that it had authorised before its record began, as a sample company's are: its key,
    /// its protocol number, the moment of the authorisation and the environment. It answers for it as for any note
    /// it authorised; a cancelled one answers as cancelled.
    void Autorizada(const QString& chave, const QString& nProt, TDateTime autorizacao, const QString& tpAmb,
                    bool cancelada);
    /// The documents that the distribution hands out, in the order of their NSU. Each authorised note joins them.
    QStringList Distribuidos;
    /// Another issuer's authorised note (nfeProc) to a recipient, which the authority then knows. Its distribution
    /// hands it to that recipient alone, as its summary until the recipient has manifested awareness or confirmation
    /// of it, and whole after that.
    void Destinar(const QString& nota);

    /// Keeps in that file, from now on, what a real authority answers for after a restart: the notes it authorised,
    /// the events it registered, the batches' receipts and its last protocol number. What the file holds already is
    /// learnt first, after what the authority was given so far, as it was learnt then. Raises when the file is
    /// damaged or foreign.
    void Guardar(const QString& arquivo);

    /// Its `On` overrides the authority, to play a fault.
    HttpPeer& Peer() { return autoridade.Peer(); }
    /// Changes each request on its way here (see AutoridadeLocal::NoCaminho).
    void AlterarNoCaminho(std::function<QString(const QString& pedido)> alterar)
    {
        autoridade.NoCaminho = std::move(alterar);
    }

private:
    void Registrar(const QString& chave, const QString& protocolo, const QString& nota);
    void Cancelar(const QString& chave, const QString& evento);

    std::optional<QString> ConferirEventos(const QString& pedido) const;
    /// Why an event that is well signed and new is refused before it is judged: a key that it knows of no note, a
    /// cancellation that names another authorisation than the note's, or a moment before the note's issue or
    /// authorisation or after the authority's clock.
    std::optional<Status> RecusaDoEvento(const QString& evento) const;
    QString ReceberLote(const QString& pedido);
    QString Protocolar(const QString& nota);
    QString ConsultarRecibo(const QString& pedido) const;
    QString ConsultarSituacao(const QString& pedido) const;
    QString Inutilizar(const QString& pedido);
    QString ConsultarCadastro(const QString& pedido) const;
    QString ReceberEventos(const QString& pedido);
    QString Distribuir(const QString& pedido) const;
    /// The summary (resNFe) of an authorised note, as the distribution gives it before the recipient manifests.
    QString Resumo(const QString& nota) const;
    QString BaixarNotas(const QString& pedido) const;
    QString NovoNumero();

    QString esquemas;
    QMap<QString, QString> protocolosDoRecibo;
    QMap<QString, QString> protocoloDaChave;
    QMap<QString, QString> notaDaChave;
    QSet<QString> canceladas;
    QMap<QString, QString> eventosCancelamento;
    /// The protocol numbers of the notes of other issuers, and their digests, by key.
    QMap<QString, QString> deTerceiros;
    QMap<QString, QString> digestoDeTerceiros;
    /// "key|type|sequence" of each event registered.
    QSet<QString> eventosRegistrados;
    /// Each note given to Destinar, by key.
    QMap<QString, QString> destinadas;
    /// The recipient's CNPJ or CPF of each note given to Destinar, by key.
    QMap<QString, QString> destinatarios;
    int sequencia = 0;
    RegistroLocal registro = RegistroLocal::DaAutoridade();
    /// Last, so that it stops answering before the rest is gone.
    AutoridadeLocal autoridade;
};
