// The documents that the recipient must receive: a signed request joined to the authority's answer to it.
#pragma once

#include "componentes/nfe/NFeTemplates.h"
#include "platform/core/Event.h"

/// Every builder takes the texts of the logs, and raises when they do not belong together.
struct TKitNFeXmlDestinatario {
    TKitNFeTemplates Templates;
    QString DiretorioXmlDestinatario;
    QString DiretorioLog;
    /// With the full name of each file written.
    Event<const QString&> OnXmlDestinatario;

    /// The text of a log given by its full name, by its name in the log folder, or as the text itself.
    QString LoadLog(const QString& log) const;

    /// Records under a key or a receipt number which request log holds its signed notes.
    void SalvarVinculoLote(const QString& numero, const QString& logEnvio) const;

    /// Files every note that a reply authorises ("<key>-nfe.xml") or denies ("<key>-den.xml"). The notes are found
    /// through the link of the receipt or key; without a link nothing is written.
    void ArquivarNotas(const QString& numero, const QString& resposta) const;

    QString GerarXmlDestinatario(const QString& chave, const QString& envio, const QString& resposta) const;
    QString GerarXmlDestinatarioInutilizacao(const QString& id, const QString& pedido, const QString& resposta) const;
    /// Of a cancellation event, or of the older cancellation request.
    QString GerarXmlDestinatarioCancelamento(const QString& chave, const QString& pedido,
                                             const QString& resposta) const;

    /// Saves a document when a name is given, and returns it. A bare name lies in the recipient folder.
    QString Salvar(const QString& documento, const QString& salvarComo) const;
};
