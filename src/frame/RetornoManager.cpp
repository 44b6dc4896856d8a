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
    const int offset = iso.isValid() && iso.timeSpec() != Qt::LocalTime ? iso.offsetFromUtc() / 60 : -3 * 60;
    if (const auto parede = TryStrToDateTime(iso.isValid() ? iso.toString("dd/MM/yyyy HH:mm:ss") : texto))
        return FromUtcOffset(*parede, offset);
    return std::nullopt;
}

} // namespace

QString RecusaDaChave(const QString& pedida, const QString& chave)
{
    if (!IsCode(chave) || Trim(chave) != Trim(pedida))
        return "Retorno recusado: a chave do retorno (" + Mostrado(chave) + ") não é a do documento (" + pedida +
               "). O documento fica como estava; consulte novamente.";
    return {};
}

QString RecusaDoRetorno(const ProvaPedida& pedida, const QString& chave, const QString& protocolo, const QString& data)
{
    if (const QString recusa = RecusaDaChave(pedida.chave, chave); !recusa.isEmpty())
        return recusa;
    if (!IsCode(protocolo) || (pedida.protocoloEmDigitos && !IsDigits(Trim(protocolo))))
        return "Retorno recusado: o retorno não traz o protocolo de autorização (" + Mostrado(protocolo) +
               "). O documento fica como estava; consulte novamente.";
    if (IsBlank(data))
        return {};
    const auto local = MomentoLocal(data);
    if (!local || *local > Now() + pedida.folga ||
        (pedida.emissao.Days() != 0 && *local < pedida.emissao - pedida.folga))
        return "Retorno recusado: a data de autorização do retorno (" + Mostrado(data) +
               ") não está entre a emissão do documento e agora. O documento fica como estava; consulte novamente.";
    return {};
}
