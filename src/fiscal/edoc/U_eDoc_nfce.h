// What the console's coupon operations share: the server's paths, the tape's words and separator.
#pragma once

#include "fiscal/edoc/Tx2NFCe.h"

#include <QString>

#include <exception>

namespace nfce {

inline constexpr auto Raiz = "/DivavadUDUDar/";
inline const QString Tracos(40, '-');
inline constexpr auto CamposConsulta = "Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,"
                                       "dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario";
inline constexpr auto StandBy = "EKitManNFCeStandByException";

inline bool EhNFCe(TTipoEnvioNFCe tipo)
{
    return tipo == TTipoEnvioNFCe::teNFCE;
}

/// "nfce" or "nfe": the server's path and the tape's word follow the kind.
inline QString Caminho(TTipoEnvioNFCe tipo)
{
    return EhNFCe(tipo) ? "nfce" : "nfe";
}

inline QString Palavra(TTipoEnvioNFCe tipo)
{
    return EhNFCe(tipo) ? "NFCe" : "NFe";
}

inline QString Mensagem(const std::exception& erro)
{
    return QString::fromUtf8(erro.what());
}

/// Upper case of the letters a to z only, as the server's texts are compared.
inline QString MaiusculasAscii(QString texto)
{
    for (QChar& c : texto)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 32);
    return texto;
}

} // namespace nfce
