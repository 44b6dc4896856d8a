// The answers about electronic documents, as the utilities and both consoles pass them around.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/StringList.h"

#include <vector>

struct TRetornoManager {
    double id_documento = 0;
    QString recibo, protocolo, chaveAcesso, digitoChaveAcesso, formaEmissao, modeloDocumento;
    QString codigoRetorno, descricaoRetorno, situacao, descricaoSituacao;
    QString eMailEnviado, destinatariosEmail, descricaoFormaEmissao, dataCancelamento, dataAutorizacao;
    QString numero_documento, serie_documento, protocoloCancelamento, xmlDestinatario;
    QString dataEncerramento, protocoloEncerramento, retorno_completo;
    bool EPEC = false;
    TStringList XML;
    /// Why the reply proves nothing of the document it was asked about; the document is then left as it was.
    QString recusa;
};

/// What a consult's reply must prove before a coupon, a note or a trip is marked from it: that it speaks of that
/// document, under a protocol that shows something, at a time between the document's issue and now.
struct ProvaPedida {
    QString chave;     ///< the document's own key or id
    TDateTime emissao; ///< local; zero when it is not known
    /// Whether the protocol is an authority's number; a municipality's may hold letters.
    bool protocoloEmDigitos = true;
    /// How far, in days, the reply's clock may stand from ours: a municipality may give the day alone.
    double folga = 5.0 / (24 * 60);
    /// What the protocol and the date prove, as the refusal names them: "autorização", "cancelamento", "averbação".
    QString prova = "autorização";
    /// What names the document, as the refusal says it: "a chave", "o número", "o id".
    QString campo = "a chave";
};

/// Why the reply is no proof of that document's authorisation; empty when it is one. `data` is the authority's, as
/// the document server writes it ("dd/mm/yyyy hh:nn:ss", Brasília's time), or with its offset; a reply without it
/// proves nothing, since nothing then places the proof between the issue and now.
QString RecusaDoRetorno(const ProvaPedida& pedida, const QString& chave, const QString& protocolo, const QString& data);
/// Why the protocol that a reply gives for what `pedida.prova` names proves nothing: it is blank, holds a blank of
/// another kind than a space around it, an invisible or a control character, or is no number where the authority's
/// must be. For a reply that names the document by the request alone, as the document server's line of an event does.
QString RecusaDoProtocolo(const ProvaPedida& pedida, const QString& protocolo);
/// The same, for a reply that names only the document: its key or id must be the one asked, as `campo` names it ("a
/// chave", "o número", "o id").
QString RecusaDaChave(const QString& pedida, const QString& chave, const QString& campo = "a chave");

/// Why a reply, read into `r`, proves nothing of the document asked in `pedida` for the state that it gives: an
/// authorisation ("A"), a cancellation ("C") or a closing ("E") needs the document's key, its protocol and its date;
/// a denial ("G") the key; any other state may come without a key, never with another one. `protocoloDeOutro` tells
/// that another document already carries the authorisation's protocol. Empty when it proves; a refusal that `r` holds
/// stands.
QString RecusaDaResposta(const TRetornoManager& r, ProvaPedida pedida, bool protocoloDeOutro);

/// One element for each protocol of a batch.
using TArrayRetornoSefaz = std::vector<TRetornoManager>;

struct TRetornoRecibo {
    QString nRec, cStat, xMotivo, cUF, dhRecbto;
    TArrayRetornoSefaz protNFe;
};
