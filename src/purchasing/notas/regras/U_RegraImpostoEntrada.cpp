/*
 * Finds the tax rules for an entry and tells whether they are in force on a date. The three
 * searches differ only in their statement and named values; all go through Regra, which returns
 * the row found as a plain list or a single 0. Callers can thus test element 0 without handling
 * errors. The date check reads the switch first and the start date after it, from the database at
 * each call.
 */
#include "purchasing/notas/regras/U_RegraImpostoEntrada.h"

#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "purchasing/notas/regras/U_RegraImpostoEntrada.sql.h"

using sql = U_RegraImpostoEntrada_sql;

namespace {

/// The one row of the statement, or the result of a missing rule: a failed look-up counts as none.
TRetornaRegra Regra(const QString& statement, const NamedValues& valores, TConsultasPreparadas* consultas)
{
    try {
        // Used only when the caller passes no prepared queries. The query belongs to one of the
        // two holders, so the values are copied into the result before this one goes out of scope.
        TConsultasPreparadas propria;
        const TQuery& q = (consultas ? *consultas : propria).Abre(statement, valores);
        if (q.IsEmpty())
            return {0};
        TRetornaRegra regra;
        for (const TField* campo : q.Fields())
            regra.push_back(campo->Value());
        return regra;
    } catch (const std::exception&) {
        return {0};
    }
}

// Codes are bound as numbers, with 0 for one that is null or blank: a supplier without a framing
// searches with 0, not with Null.
Variant Numero(const Variant& v)
{
    return v.IsNull() || v.AsString().trimmed().isEmpty() ? Variant(0) : Variant(v.AsFloat());
}

} // namespace

bool ImpostoEntradaAutomaticoAtivo()
{
    return SelectValue(sql::ImpostoEntradaAutomatico).AsInteger() == 1;
}

Variant InicioImpostoEntradaAutomatico()
{
    return SelectValue(sql::InicioImpostoEntradaAutomatico);
}

bool ImpostoEntradaAutomaticoEm(const Variant& data)
{
    if (!ImpostoEntradaAutomaticoAtivo())
        return false;
    const Variant inicio = InicioImpostoEntradaAutomatico();
    // Both sides lose their time of day: with a start of 45000, an entry at 45000.96 is in and one
    // at 44999.99 is out. Without a start date the answer is no.
    return !inicio.IsNull() && Trunc(data.AsFloat()) >= Trunc(inicio.AsFloat());
}

// The only search that uses the two states and the establishment's nature; it takes no supplier.
// States and date are bound as given, without passing through Numero.
TRetornaRegra BuscaRegraICMSEntrada(const Variant& categoria, const QString& ufOrigem, const QString& ufDestino,
                                    const Variant& naturezaEstabelecimento, const Variant& enquadramento,
                                    const Variant& classificacaoFiscal, const Variant& dataEntrada,
                                    TConsultasPreparadas* consultas)
{
    return Regra(sql::RegraICMS,
                 {{"sequencial_categoria_entrada", Numero(categoria)},
                  {"uf_origem", ufOrigem},
                  {"uf_destino", ufDestino},
                  {"natureza_estabelecimento", Numero(naturezaEstabelecimento)},
                  {"enquadramento_estabelecimento", Numero(enquadramento)},
                  {"id_classificacao_fiscal", Numero(classificacaoFiscal)},
                  {"Data_entrada", dataEntrada}},
                 consultas);
}

// Searches by classification and entity. The entity is the supplier's ID_ENTIDADE, not its
// supplier code, and several supplier records can share one.
TRetornaRegra BuscaRegraIPIEntrada(const Variant& categoria, const Variant& classificacaoFiscal,
                                   const Variant& entidade, const Variant& dataEntrada, TConsultasPreparadas* consultas)
{
    return Regra(sql::RegraIPI,
                 {{"sequencial_categoria_entrada", Numero(categoria)},
                  {"id_classificacao_fiscal", Numero(classificacaoFiscal)},
                  {"id_entidade", Numero(entidade)},
                  {"Data_entrada", dataEntrada}},
                 consultas);
}

TRetornaRegra BuscaRegraPisCofinsEntrada(const Variant& categoria, const Variant& classificacaoFiscal,
                                         const Variant& enquadramento, const Variant& entidade,
                                         const Variant& dataEntrada, TConsultasPreparadas* consultas)
{
    // Takes both the framing and the entity. The names in this list have to match the statement's
    // parameters, and a failure in running it would look to the caller like a rule that does not
    // exist.
    return Regra(sql::RegraPisCofins,
                 {{"sequencial_categoria_entrada", Numero(categoria)},
                  {"id_classificacao_fiscal", Numero(classificacaoFiscal)},
                  {"enquadramento_estabelecimento", Numero(enquadramento)},
                  {"id_entidade", Numero(entidade)},
                  {"Data_entrada", dataEntrada}},
                 consultas);
}
