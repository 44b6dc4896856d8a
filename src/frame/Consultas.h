// One-line ways to the database. `ExecSQL` and `SelectValue` come with the queries.
#pragma once

#include "platform/data/Query.h"

#include <map>
#include <memory>

/// A query that is open from the start.
class TOpenQuery : public TQuery {
public:
    TOpenQuery(const QString& sql, const NamedValues& values, TDatabase& database);
};

///     auto cliente = CriaQuery(sql::Cliente, {{"CODIGO", codigo}});
///     for (TDataSet& item : CriaQuery(sql::Itens, {{"PEDIDO", pedido}})) ...
TOpenQuery CriaQuery(const QString& sql, const NamedValues& values = {}, TDatabase& database = DefaultDatabase());

/// Whether the statement gives any row.
bool Existe(const QString& sql, const NamedValues& values = {}, TDatabase& database = DefaultDatabase());

/// The first column of every row.
std::vector<Variant> SelectColumn(const QString& sql, const NamedValues& values = {},
                                  TDatabase& database = DefaultDatabase());

/// Values by name, in any letter case. An unknown name raises.
struct TValores {
    NamedValues values;

    const Variant& operator[](const QString& name) const;
};

/// Runs a block and gives back the values passed, as the block left them. Pass an OUT value as 0, "" or TDateTime(), to
/// say its type: `ExecutaBloco(sql::Gera, {{"PEDIDO", pedido}, {"NUMERO", 0}})["NUMERO"]`.
TValores ExecutaBloco(const QString& block, const NamedValues& values, TDatabase& database = DefaultDatabase());

/// Runs the action in a transaction, started unless one is open. It is committed, or rolled back when the action
/// raises.
void EmTransacao(const std::function<void()>& action, TDatabase& database = DefaultDatabase());

void IniciaTransacao(TDatabase& database);
void ConfirmaTransacao(TDatabase& database);
void CancelaTransacao(TDatabase& database);

/// Posts the row being edited, writes the cached changes and commits. After an error they are still pending.
void AplicaAlteracoes(TQuery& query);

/// Whether the current row is being edited and differs from what was read, or is new and has any value.
bool RegistroAlterado(const TDataSet& dataSet);
bool RegistroAlterado(const TDataSet* dataSet);

// Key lists, which statements read as `IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 2)`

void LimpaClausulaIn(int key);
/// A number goes to NUMERO, a date to DATA and a text to CARACTER; anything else raises.
void GravaClausulaIn(int key, const Variant& value);
/// Replaces the list.
void DefineClausulaIn(int key, const std::vector<Variant>& values);

/// A key list that lasts until the end of the scope: `ClausulaIn pedidos{2, ValoresDe(Q_Pedidos, "NUMERO",
/// "MARCADO")};`
class [[nodiscard]] ClausulaIn {
public:
    explicit ClausulaIn(int key, const std::vector<Variant>& values = {});

private:
    Finally clear;
};

/// Statements that a loop runs again and again, each prepared once: `consultas.Abre(sql::Material, {{"CODIGO", c}})`.
/// The query of a statement is open until that statement is opened again.
class TConsultasPreparadas {
public:
    explicit TConsultasPreparadas(TDatabase& database = DefaultDatabase()) : database(database) {}

    TQuery& Abre(const QString& sql, const NamedValues& values = {});

private:
    TDatabase& database;
    std::map<QString, std::unique_ptr<TQuery>> consultas;
};

/// A field's value in every row, or only in those whose `markField` is 1. The cursor stays where it is.
std::vector<Variant> ValoresDe(const TDataSet& dataSet, const QString& field, const QString& markField = {});

// Statements that change at run time

void SubstituiTextoSQL(TQuery& query, const QString& from, const QString& to);

/// The title click of a grid: orders its query by the column and reopens it, keeping the parameters. The statement is
/// cut at "/* Clausula ORDER BY */" when it has one, otherwise wrapped as "SELECT * FROM (...) X". `Alterna` gives
/// ascending, then descending when the column was already ascending. A screen that keeps a marker of its own names it.
enum class OrdemTitulo { Simples, Alterna };
void OrdenaPorTitulo(TQuery& query, const QString& campo, OrdemTitulo ordem = OrdemTitulo::Simples,
                     const QString& marca = "/* Clausula ORDER BY */");

/// Switches optional sections. One that is on stands between "/*NAME(I)*/" and "/*NAME(F)*/"; one that is off between
/// "/*NAME(R)" and "NAME(R)*/", with its colons doubled.
void HabilitaTrechoSQL(TQuery& query, const QStringList& names, bool on);
QString HabilitaTrechoSQL(QString sql, const QStringList& names, bool on);
