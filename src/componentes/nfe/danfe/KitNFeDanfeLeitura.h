// How the DANFE filler reads a note: values as text, amounts in the Brazilian form of the print.
#pragma once

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/danfe/KitNFeDanfeDados.h"

namespace danfe {

/// A tag's value as text, its escapes undone.
inline QString Valor(QAnyStringView tag, const QString& texto)
{
    const QString valor = ExtrairValorTag(tag, texto);
    return valor.contains('&') ? TKitGovUtils::Unescape(valor) : valor;
}

inline QString Montante(QAnyStringView tag, const QString& texto)
{
    return TKitNFeDanfeDados::FormatarValor(ExtrairValorTag(tag, texto));
}

/// The same of a text read once: in the whole of it, or within the content of an element found.
inline QString Valor(const LeituraXml& leitura, const char* tag, LeituraXml::Conteudo dentro = LeituraXml::Nenhum)
{
    const QString valor = leitura.Valor(tag, dentro);
    return valor.contains('&') ? TKitGovUtils::Unescape(valor) : valor;
}

inline QString Montante(const LeituraXml& leitura, const char* tag, LeituraXml::Conteudo dentro = LeituraXml::Nenhum)
{
    return TKitNFeDanfeDados::FormatarValor(leitura.Valor(tag, dentro));
}

/// An XML number, 0 when it is none.
inline double Numero(QAnyStringView tag, const QString& texto)
{
    bool numero = false;
    const double valor = ExtrairValorTag(tag, texto).toDouble(&numero);
    return numero ? valor : 0;
}

inline QString RemoverCDATA(QString texto)
{
    // A text without brackets, as most are, is spared the searches.
    if (texto.contains(u'['))
        texto.remove("<![CDATA[", Qt::CaseInsensitive);
    if (texto.contains(u']'))
        texto.remove("]]>");
    return texto;
}

} // namespace danfe
