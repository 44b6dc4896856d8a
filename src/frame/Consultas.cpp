/*
 * Wraps the query and transaction classes in short calls for reading values, running blocks,
 * saving changes and keeping key lists. The reading helpers build on CriaQuery, which returns a
 * query already open, and on ValoresDe, which collects a column. The last functions rewrite the
 * text of a query: they change its ordering or switch marked sections, leaving marks in the
 * statement so that a later call can recognise what an earlier one did.
 */
#include "frame/Consultas.h"

#include "frame/Consultas.sql.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"

using sql = Consultas_sql;

TOpenQuery::TOpenQuery(const QString& sql, const NamedValues& values, TDatabase& database) : TQuery(sql, database)
{
    Reopen(values);
}

TOpenQuery CriaQuery(const QString& sql, const NamedValues& values, TDatabase& database)
{
    return {sql, values, database};
}

TQuery& TConsultasPreparadas::Abre(const QString& sql, const NamedValues& values)
{
    // The statement text is the key, and a first use leaves an empty pointer here that is filled
    // below. Opening the same text again reuses one query, so the rows of the earlier call are
    // replaced.
    auto& consulta = consultas[sql];
    if (!consulta)
        consulta = std::make_unique<TQuery>(sql, database);
    return consulta->Reopen(values);
}

bool Existe(const QString& sql, const NamedValues& values, TDatabase& database)
{
    return !CriaQuery(sql, values, database).IsEmpty();
}

std::vector<Variant> SelectColumn(const QString& sql, const NamedValues& values, TDatabase& database)
{
    const auto query = CriaQuery(sql, values, database);
    return ValoresDe(query, query.Fields().front()->FieldName());
}

const Variant& TValores::operator[](const QString& name) const
{
    for (const NamedValue& entry : values)
        if (SameText(entry.name, name))
            return entry.value;
    Raise("Valor '" + name + "' não encontrado.");
}

TValores ExecutaBloco(const QString& block, const NamedValues& values, TDatabase& database)
{
    TQuery query{block, database};
    query.ExecSQL(values);
    // Starts as a copy of the values passed, then overwrites each with what its parameter holds
    // after the run. Only names that were passed can therefore be read from the result.
    TValores result{values};
    for (auto& [name, value] : result.values)
        value = query.Param(name);
    return result;
}

void EmTransacao(const std::function<void()>& action, TDatabase& database)
{
    Transaction transaction{database};
    action();
    transaction.Commit();
}

void IniciaTransacao(TDatabase& database)
{
    database.StartTransaction();
}

void ConfirmaTransacao(TDatabase& database)
{
    database.Commit();
}

void CancelaTransacao(TDatabase& database)
{
    database.Rollback();
}

void AplicaAlteracoes(TQuery& query)
{
    Transaction transaction{query.Database()};
    query.ApplyUpdates();
    transaction.Commit();
    // The cached changes are dropped only after the database has committed; dropping them earlier
    // would lose the user's edits if the commit failed.
    query.CommitUpdates();
}

bool RegistroAlterado(const TDataSet& dataSet)
{
    // A new row has no old values to compare with, so one field that is not null is enough. An
    // existing row is compared as text, field by field.
    return dataSet.Editing() && std::ranges::any_of(dataSet.Fields(), [&](const TField* field) {
               return dataSet.Inserting() ? !field->IsNull() : field->AsString() != field->OldValue().AsString();
           });
}

bool RegistroAlterado(const TDataSet* dataSet)
{
    return dataSet && RegistroAlterado(*dataSet);
}

void LimpaClausulaIn(int key)
{
    ExecSQL(sql::LimpaClausulaIn, {{"CHAVE", key}});
}

void GravaClausulaIn(int key, const Variant& value)
{
    const NamedValues row{{"CHAVE", key}, {"VALOR", value}};
    if (value.IsNumber())
        ExecSQL(sql::GravaNumero, row);
    else if (value.Type() == Variant::Kind::DateTime)
        ExecSQL(sql::GravaData, row);
    else if (value.Type() == Variant::Kind::String)
        ExecSQL(sql::GravaCaracter, row);
    else
        Raise("Tipo de dado inválido!");
}

// An empty list leaves the key without rows, so an IN over it matches nothing. Duplicates are
// written as they come.
void DefineClausulaIn(int key, const std::vector<Variant>& values)
{
    LimpaClausulaIn(key);
    for (const Variant& value : values)
        GravaClausulaIn(key, value);
}

// `clear` is built before the list is written, so the key is emptied even when writing one of the
// values raises.
ClausulaIn::ClausulaIn(int key, const std::vector<Variant>& values) : clear([key] { LimpaClausulaIn(key); })
{
    DefineClausulaIn(key, values);
}

std::vector<Variant> ValoresDe(const TDataSet& dataSet, const QString& field, const QString& markField)
{
    std::vector<Variant> values;
    // Rows are numbered from 1 and read by number, which is why the cursor need not move.
    for (int row = 1; row <= dataSet.RecordCount(); ++row)
        if (markField.isEmpty() || dataSet.ValueAt(row, dataSet[markField]) == 1)
            values.push_back(dataSet.ValueAt(row, dataSet[field]));
    return values;
}

void SubstituiTextoSQL(TQuery& query, const QString& from, const QString& to)
{
    query.SetSQL(SubstituiTexto(query.SQL(), from, to));
}

void OrdenaPorTitulo(TQuery& query, const QString& campo, OrdemTitulo ordem, const QString& marca)
{
    WaitCursor ampulheta;
    QString sql = query.SQL();
    // The last marker counts, so that one inside a subquery does not cut the statement short.
    const qsizetype marcador = sql.lastIndexOf(marca);
    const QString anterior = marcador >= 0 ? sql.mid(marcador) : QString();
    // The wrapping happens once: the marker is appended below, and the next click finds it and
    // replaces only what follows.
    sql = marcador >= 0 ? sql.left(marcador) : "SELECT * FROM (" + sql + ") X\n";

    QString clausula = "ORDER BY \"" + campo + '"';
    if (ordem == OrdemTitulo::Alterna) {
        // For NOME the first click leaves "NOME" ASC with its mark; the second finds that text and
        // turns to DESC; the third no longer finds it and is ascending again. Another column
        // starts ascending.
        const QString crescente = clausula + " ASC /* ORDER ASC */";
        clausula = anterior.contains(crescente) ? clausula + " DESC /* ORDER DESC */" : crescente;
    }
    query.SetSQL(sql + marca + '\n' + clausula);
    query.Reopen();
}

void HabilitaTrechoSQL(TQuery& query, const QStringList& names, bool on)
{
    query.SetSQL(HabilitaTrechoSQL(query.SQL(), names, on));
}

QString HabilitaTrechoSQL(QString sql, const QStringList& names, bool on)
{
    struct Marks {
        QString opening, closing, colon;
    };
    for (const QString& name : names) {
        const Marks active{"/*" + name + "(I)*/", "/*" + name + "(F)*/", ":"};
        const Marks removed{"/*" + name + "(R)", name + "(R)*/", "::"};
        const Marks& from = on ? removed : active;
        const Marks& to = on ? active : removed;

        // Each pass replaces one opening mark by the other kind, so the search ends. A section
        // already in the wanted state is not found and stays as it is.
        for (qsizetype start; (start = sql.indexOf(from.opening)) >= 0;) {
            const qsizetype body = start + from.opening.size();
            const qsizetype end = sql.indexOf(from.closing, body);
            if (end < 0)
                Raise("O trecho " + name + " da consulta não tem fim.");
            // Switching off turns "A = :P" into "A = ::P", and switching on turns it back. The
            // colons must change together with the marks, or the text would not survive the round
            // trip.
            const QString text = sql.mid(body, end - body).replace(from.colon, to.colon);
            sql.replace(start, end + from.closing.size() - start, to.opening + text + to.closing);
        }
    }
    return sql;
}
