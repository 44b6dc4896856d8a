#include "frame/RetornoManager.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace {

QString Mostrado(const QString& texto)
{
    return IsBlank(texto) ? QString("em branco") : "\"" + texto + "\"";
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
    const auto lida = TryStrToDateTime(Trim(data));
    const TDateTime local = lida ? FromUtcOffset(*lida, -3 * 60) : TDateTime();
    if (!lida || local > Now() + pedida.folga || (pedida.emissao.Days() != 0 && local < pedida.emissao - pedida.folga))
        return "Retorno recusado: a data de autorização do retorno (" + Mostrado(data) +
               ") não está entre a emissão do documento e agora. O documento fica como estava; consulte novamente.";
    return {};
}
