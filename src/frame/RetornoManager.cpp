/*
 * Judges whether a reply about an electronic document proves the state it reports. Each check
 * returns the text of a refusal, or an empty string when it passes, and changes nothing itself.
 * RecusaDaResposta chooses the proof by the reply's state and passes the matching protocol and
 * date to RecusaDoRetorno, which tests key, protocol and date in that order and returns the first
 * refusal.
 */
#include "frame/RetornoManager.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <QDateTime>

namespace {

QString Mostrado(const QString& texto)
{
    return IsBlank(texto) ? QString("em branco") : "\"" + texto + "\"";
}

/// The local date and time of the authority's moment: with its offset as the authority writes it, or Brasília's
/// wall time as the document server gives it.
std::optional<TDateTime> MomentoLocal(const QString& data)
{
    const QString texto = Trim(data);
    const QDateTime iso = QDateTime::fromString(texto, Qt::ISODate);
    // In minutes. A time ending in "-04:00" gives -240 and one ending in "Z" gives 0; a text with
    // no offset is taken as Brasília's, -180. The wall time below is read in that same offset, so
    // the two must not be mixed.
    const int offset = iso.isValid() && iso.timeSpec() != Qt::LocalTime ? iso.offsetFromUtc() / 60 : -3 * 60;
    if (const auto parede = TryStrToDateTime(iso.isValid() ? iso.toString("dd/MM/yyyy HH:mm:ss") : texto))
        return FromUtcOffset(*parede, offset);
    return std::nullopt;
}

} // namespace

QString RecusaDaChave(const QString& pedida, const QString& chave, const QString& campo)
{
    // Nothing asked is nothing that a reply could name.
    if (!IsCode(chave) || !IsCode(pedida) || Trim(chave) != Trim(pedida))
        return "Retorno recusado: " + campo + " do retorno (" + Mostrado(chave) + ") não é " + campo.left(1) +
               " do documento (" + pedida + "). O documento fica como estava; consulte novamente.";
    return {};
}

QString RecusaDoProtocolo(const ProvaPedida& pedida, const QString& protocolo)
{
    if (!IsCode(protocolo) || (pedida.protocoloEmDigitos && !IsDigits(Trim(protocolo))))
        return "Retorno recusado: o retorno não traz o protocolo de " + pedida.prova + " (" + Mostrado(protocolo) +
               "). O documento fica como estava; consulte novamente.";
    return {};
}

QString RecusaDoRetorno(const ProvaPedida& pedida, const QString& chave, const QString& protocolo, const QString& data)
{
    if (const QString recusa = RecusaDaChave(pedida.chave, chave, pedida.campo); !recusa.isEmpty())
        return recusa;
    if (const QString recusa = RecusaDoProtocolo(pedida, protocolo); !recusa.isEmpty())
        return recusa;
    // A blank date and an unreadable one both end as no moment, which is refused.
    const auto local = IsBlank(data) ? std::nullopt : MomentoLocal(data);
    // The margin is in days and widens both ends. With the default five minutes, a reply stamped
    // three minutes ahead of this clock passes and one six minutes ahead does not. A zero issue
    // date drops the lower bound only.
    if (!local || *local > Now() + pedida.folga ||
        (pedida.emissao.Days() != 0 && *local < pedida.emissao - pedida.folga))
        return "Retorno recusado: a data de " + pedida.prova + " do retorno (" + Mostrado(data) +
               ") não está entre a emissão do documento e agora. O documento fica como estava; consulte novamente.";
    return {};
}

QString RecusaDaResposta(const TRetornoManager& r, ProvaPedida pedida, bool protocoloDeOutro)
{
    if (!r.recusa.isEmpty())
        return r.recusa;
    if (r.situacao == "A") {
        if (QString recusa = RecusaDoRetorno(pedida, r.chaveAcesso, r.protocolo, r.dataAutorizacao); !recusa.isEmpty())
            return recusa;
        if (protocoloDeOutro)
            return "Retorno recusado: o protocolo de autorização do retorno (\"" + Trim(r.protocolo) +
                   "\") já é de outro documento. O documento fica como estava; consulte novamente.";
        return {};
    }
    if (r.situacao == "C") {
        // Only the wording of the refusal changes, on this function's own copy of the request.
        pedida.prova = "cancelamento";
        return RecusaDoRetorno(pedida, r.chaveAcesso, r.protocoloCancelamento, r.dataCancelamento);
    }
    if (r.situacao == "E") {
        pedida.prova = "encerramento";
        return RecusaDoRetorno(pedida, r.chaveAcesso, r.protocoloEncerramento, r.dataEncerramento);
    }
    // A denial names the document; a rejection or a wait may come without a key, never with another one.
    if (r.situacao == "G" || !r.chaveAcesso.isEmpty())
        return RecusaDaChave(pedida.chave, r.chaveAcesso, pedida.campo);
    return {};
}
