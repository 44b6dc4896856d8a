// What every step of the route service shares: its success rule, the ids that it answers, and the text forms of
// numbers and dates that it reads.
#pragma once

#include "logistics/integracao/MonitoramentoViagens.h"

#include "platform/core/Format.h"
#include "platform/data/Field.h"

namespace ravex {

/// A column's text with its decimal commas as points.
inline QString Ponto(const TField& campo)
{
    return campo.AsString().replace(',', '.');
}

/// A date as the service reads it: ISO 8601 with milliseconds and a final Z, from the local time unchanged.
inline QString Data(TDateTime momento)
{
    return FormatDateTime("yyyy-mm-dd'T'hh:nn:ss.zzz", momento) + "Z";
}

/// The service succeeds with status 200 and a "success" of true.
inline bool Sucesso(const HttpResponse& resposta)
{
    return resposta.status == 200 && getCamposJsonString(resposta.Text(), "success") == "true";
}

/// A reply that does not succeed is judged `senao`.
inline std::function<Desfecho(const HttpResponse&, const Json&)> SeSucesso(Desfecho senao)
{
    return [senao](const HttpResponse& resposta, const Json&) { return Sucesso(resposta) ? Desfecho::Sucesso : senao; };
}

/// The value that the service answers under that member, "data" for a new record's id.
inline QString Membro(const Json& resposta, const QString& membro = "data")
{
    return getCodigoJson(resposta.Text(), membro);
}

inline std::function<QString(const QString&)> Moldura(const QString& antes, const QString& depois)
{
    return [antes, depois](const QString& retorno) { return antes + retorno + depois; };
}

/// The service's step: its success rule, the body in the log and in the failure record, and a failure that answers
/// false.
inline PassoRest Passo(PassoRest passo)
{
    if (!passo.julga)
        passo.julga = SeSucesso(Desfecho::Recusado);
    passo.verbo = passo.verbo.isEmpty() ? "POST" : passo.verbo;
    passo.registraCorpo = true;
    passo.aoFalhar = AoFalhar::Falso;
    return passo;
}

/// A step whose failure ends the whole operation through the silent abort.
inline PassoRest Abortivo(PassoRest passo)
{
    passo = Passo(std::move(passo));
    passo.aoFalhar = AoFalhar::Aborta;
    return passo;
}

} // namespace ravex
