// The automatic entry taxes: whether a company works with them and from when, and the ICMS, IPI and PIS/COFINS rule
// of its entry category that best fits an item, by priority levels of what each rule names.
#pragma once

#include "platform/core/Variant.h"

class TConsultasPreparadas;

#include <vector>

/// The columns of the rule found, in the order of its statement's select list, which callers read by position; one
/// element holding 0 when no rule fits, and when the look-up fails.
using TRetornaRegra = std::vector<Variant>;

bool ImpostoEntradaAutomaticoAtivo();
/// The date from which the rules apply; Null without a configuration row.
Variant InicioImpostoEntradaAutomatico();
/// Whether the rules apply to a document of that date: on the start date and after, counted in whole days.
bool ImpostoEntradaAutomaticoEm(const Variant& data);

TRetornaRegra BuscaRegraICMSEntrada(const Variant& categoria, const QString& ufOrigem, const QString& ufDestino,
                                    const Variant& naturezaEstabelecimento, const Variant& enquadramento,
                                    const Variant& classificacaoFiscal, const Variant& dataEntrada,
                                    TConsultasPreparadas* consultas = nullptr);
TRetornaRegra BuscaRegraIPIEntrada(const Variant& categoria, const Variant& classificacaoFiscal,
                                   const Variant& entidade, const Variant& dataEntrada,
                                   TConsultasPreparadas* consultas = nullptr);
TRetornaRegra BuscaRegraPisCofinsEntrada(const Variant& categoria, const Variant& classificacaoFiscal,
                                         const Variant& enquadramento, const Variant& entidade,
                                         const Variant& dataEntrada, TConsultasPreparadas* consultas = nullptr);

// A caller that looks rules up line after line passes its prepared queries.

/// Element 0 of a result: the rule's key, 0 without one.
inline bool RegraEncontrada(const TRetornaRegra& regra)
{
    return !regra.empty() && regra[0].AsFloat() > 0;
}
