#include "host/edoc/ServidorEdocLocal.h"

bool ServidorEdocLocal::AutenticaImportacao(const PeerRequest& pedido) const
{
    const QString acesso = conta.usuario + ':' + conta.senha;
    const QString esperada = "Basic " + QString::fromLatin1(acesso.toUtf8().toBase64());
    return pedido.headers.Value("Authorization") == esperada && pedido.headers.Value("encode") == "true" &&
           pedido.headers.Value("cnpj") == conta.cnpj && pedido.headers.Value("grupo") == conta.grupo;
}
