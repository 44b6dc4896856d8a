/*
 * Turns the criteria a user enters for a list into a WHERE and ORDER BY around the list's own
 * statement. Condition writes one comparison according to the operator and the field's type, and
 * binds the value as a parameter. AplicaFiltro joins the conditions, reopens the query and keeps
 * both the plain and the filtered statement in the state object, so that the next filter replaces
 * the last one instead of nesting in it.
 */
#include "frame/Filtro.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace {

QString Quoted(const TField& field)
{
    return '"' + field.FieldName() + '"';
}

bool IsNumber(FieldType type)
{
    return type == FieldType::Integer || type == FieldType::Float || type == FieldType::Currency;
}

Variant Required(const auto& converted)
{
    if (!converted)
        Raise("Valor Inválido!");
    return *converted;
}

/// "1.234,50" has thousands separators; "1.5" is no number, rather than 15.
QString WithoutThousands(const QString& text)
{
    const QStringList groups = text.section(',', 0, 0).split('.');
    // Only the groups after the first must have three characters: "1.234,50" becomes "1234,50",
    // while "1.5" keeps its dot and is left for the conversion to judge.
    const bool grouped =
        std::all_of(groups.begin() + 1, groups.end(), [](const QString& group) { return group.size() == 3; });
    return grouped ? QString(text).remove('.') : text;
}

QString Condition(const TField& field, const TCriterio& criterio, NamedValues& values)
{
    // The operator enters the statement as plain text, unlike the value, so nothing outside the
    // list may pass.
    if (!OperadoresFiltro().contains(criterio.Operador))
        Raise("Operador inválido!");
    const QString text = Trim(criterio.Valor);
    const QString& op = criterio.Operador;
    const auto bind = [&](const Variant& value) {
        // Numbered by position in the list that all criteria share: the first value is FILTRO_1,
        // the next FILTRO_2, so no name repeats.
        values.push_back({"FILTRO_" + IntToStr(std::ssize(values) + 1), value});
        return ':' + values.back().name;
    };

    const bool isDate = field.DataType() == FieldType::DateTime;
    if (op[0].isLetter()) {
        // For "abc", Iniciado searches abc%, Finalizado %abc and Contendo %abc%.
        const QString pattern = (op == "Iniciado" ? "" : "%") + text + (op == "Finalizado" ? "" : "%");
        const QString shown = isDate ? "TO_CHAR(" + Quoted(field) + ", 'DD/MM/YYYY')" : "UPPER(" + Quoted(field) + ")";
        return shown + " LIKE UPPER(" + bind(pattern) + ")";
    }
    // Both sides lose their time of day, so "=" finds a row of 14:30 when only its day was
    // entered.
    if (isDate)
        return "TRUNC(" + Quoted(field) + ") " + op + " TRUNC(" + bind(Required(TryStrToDateTime(text))) + ")";
    if (IsNumber(field.DataType()))
        return Quoted(field) + ' ' + op + ' ' + bind(Required(TryStrToFloat(WithoutThousands(text))));
    return "UPPER(" + Quoted(field) + ") " + op + " UPPER(" + bind(text) + ")";
}

} // namespace

const QStringList& OperadoresFiltro()
{
    static const QStringList operators{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};
    return operators;
}

void AplicaFiltro(TQuery& query, TEstadoFiltro& estado)
{
    // Only an open query knows the types of its fields.
    query.Open();
    const QString before = query.SQL();
    // If the query still has the statement set here last time, the filter starts again from the
    // plain one. If other code has changed it since, the changed text becomes the new starting
    // point.
    const QString initial = before == estado.SqlFiltrado ? estado.SqlInicial : before;

    NamedValues values;
    QStringList conditions;
    for (const auto* criterios : {&estado.Criterios, &estado.Extras})
        for (const TCriterio& criterio : *criterios)
            if (!Trim(criterio.Valor).isEmpty())
                conditions << Condition(query[criterio.Campo], criterio, values);

    QString clauses = conditions.isEmpty() ? "" : "\nWHERE " + conditions.join("\n  AND ");
    if (!estado.Ordem.field.isEmpty())
        clauses += "\nORDER BY " + Quoted(query[estado.Ordem.field]) + (estado.Ordem.descending ? " DESC" : "");

    // Wrapping lets the conditions name the result's columns, calculated ones included. With no
    // condition and no order the plain statement returns.
    query.SetSQL(clauses.isEmpty() ? initial : "SELECT * FROM (\n" + initial + "\n) X" + clauses);
    try {
        query.Reopen(values);
    } catch (const EDatabaseError&) {
        // The list must not stay closed over a statement that fails.
        query.SetSQL(initial);
        query.Open();
        throw;
    }
    // Reached only when the query has opened, so a failed filter leaves the remembered statements
    // as they were.
    estado.SqlInicial = initial;
    estado.SqlFiltrado = query.SQL();
}

// Six of the eight combinations have sections of their own; all three flags on, or all three off,
// give an empty list.
QStringList SecoesDaSituacao(bool aberto, bool liquidado, bool vencido)
{
    if (aberto && !liquidado && !vencido)
        return {"A", "B"};
    if (aberto && liquidado && !vencido)
        return {"F"};
    if (aberto && !liquidado && vencido)
        return {"A"};
    if (!aberto && liquidado && !vencido)
        return {"D"};
    if (!aberto && liquidado && vencido)
        return {"C"};
    if (!aberto && !liquidado && vencido)
        return {"A", "C"};
    return {};
}
