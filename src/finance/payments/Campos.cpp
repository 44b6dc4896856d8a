#include "finance/payments/Campos.h"

#include "frame/rotinas/Rotinas.h"
#include "platform/core/Format.h"

namespace remessa_pagamento {

Source<Linha> Item(const char* campo)
{
    return [campo](const Linha& l) { return Variant(l[campo]); };
}

Source<Linha> Pag(const char* campo)
{
    return [campo](const Linha& l) { return Variant(l.P()[campo].AsString()); };
}

Source<Linha> Par(const char* campo)
{
    return [campo](const Linha& l) { return Variant(l.A()[campo].AsString()); };
}

QString Texto(const Variant& valor, int tamanho)
{
    return CompletaEspacosDireita(RemoveCaracteresEspeciais(valor.AsString().left(tamanho).toUpper()), tamanho);
}

QString Corta(const Variant& valor, int tamanho)
{
    return CompletaZerosEsquerda(valor.AsString().left(tamanho), tamanho);
}

QString Valor(Currency valor)
{
    return FormatFloat("0.00", valor).remove('.').remove(',');
}

bool Em(const QString& valor, std::initializer_list<const char*> valores)
{
    for (const char* v : valores)
        if (valor == v)
            return true;
    return false;
}

} // namespace remessa_pagamento
