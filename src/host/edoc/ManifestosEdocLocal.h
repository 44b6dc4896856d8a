// The document server's MDF-e actions, for the server on this machine: the texts it receives are kept as they came,
// since its TX2 dictionary is the server's own, and each manifest is judged by a script that the tests may change.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class ManifestosEdocLocal {
public:
    /// A manifest as the server keeps it, in the server's words ("AUTORIZADA", "ENCERRADA", ...).
    struct Manifesto {
        QString chave, numero, serie, lote, tx2, situacao, cstat, motivo, protocolo, dataAutorizacao;
        QString dataCancelamento, protocoloCancelamento, justificativa, dataEncerramento, protocoloEncerramento;
        QString xml, xmlCancelamento;
        QStringList condutores;
    };

    /// `delimitador` parts the fields of a reply; `pdf` answers a print request of a manifest: its DAMDFE on the
    /// printer, or its address to fetch.
    ManifestosEdocLocal(QString delimitador,
                        std::function<QString(const Manifesto&, const QMap<QString, QString>& consulta)> pdf);

    /// The reply to an action under "mdfe/" ("envia", "consulta", ...) with its query and its body's fields;
    /// `modo` is the mode that the server's "mdfe/modo" holds.
    QString Atende(const QString& acao, const QMap<QString, QString>& consulta, const QMap<QString, QString>& corpo,
                   const QString& modo);

    /// The manifest of that key is refused with the reason, and stays with the server as rejected.
    void Rejeitar(const QString& chave, const QString& motivo) { rejeitados[chave] = motivo; }
    /// The manifest of that key stays received, in processing, until a resolve.
    void Reter(const QString& chave) { retidos << chave; }
    /// The authority answers the next events with that status and reason, instead of registering them.
    void RecusarEventos(const QString& cstat, const QString& motivo) { recusa = {cstat, motivo}; }
    /// The line that answers an event, as the server sends it back; a test may make it another.
    std::function<QString(const QString& linha)> ResponderEvento = [](const QString& linha) { return linha; };

    const QMap<QString, Manifesto>& Manifestos() const { return manifestos; }
    /// The last protocol number given.
    int UltimoProtocolo() const { return protocolos; }
    /// What a server started anew held before: its manifests, and the last protocol number given.
    void Restaurar(const QMap<QString, Manifesto>& guardados, int ultimoProtocolo)
    {
        manifestos = guardados;
        protocolos = ultimoProtocolo;
    }

    /// The mdfeProc of a manifest that the authority authorised, from its text and protocol, in place of one that holds
    /// its key alone. When it raises, the text is no MDF-e and the manifest is refused with that reason.
    std::function<QString(const Manifesto&)> Documento;

private:
    QString Envia(const QString& arquivo);
    QString Consulta(const QMap<QString, QString>& consulta) const;
    QString Evento(const QString& acao, const QMap<QString, QString>& corpo);
    void Autoriza(Manifesto& m);
    QString Erro(const QString& mensagem) const;
    QString Protocolo();

    QString d;
    std::function<QString(const Manifesto&, const QMap<QString, QString>& consulta)> pdf;
    QMap<QString, Manifesto> manifestos;
    QMap<QString, QString> rejeitados;
    QStringList retidos;
    std::pair<QString, QString> recusa;
    int protocolos = 0;
};
