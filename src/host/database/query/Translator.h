// The work behind Translate(). Tables get aliases of their own (t1, t2...) and result columns are numbered (c0, c1...),
// so SQLite resolves no name of ours. Its bodies are in one file for each topic.
#pragma once

#include "host/database/query/Plan.h"
#include "host/database/storage/Bridge.h"

#include <list>

namespace db {

class Translator {
public:
    Translator(const QString& schema, Catalog& catalog, Environment& environment)
        : catalog(catalog), environment(environment), schema(schema)
    {}

    Plan Run(const Query& query);

private:
    /// A translated expression.
    struct Sql {
        QString text;
        DataType type;
        QString chain; ///< what it is a chain of, when further links may be put before its closing parenthesis
        int links = 0;
    };

    struct Relation {
        QString sql;
        std::vector<Column> columns;
        bool oneRow = false;
    };

    /// An item of a FROM clause.
    struct Source {
        enum Kind { Table, Derived, Piped };

        Kind kind = Derived;
        QString owner, name;
        QString alias, sql;
        std::vector<Column> columns;
        std::set<size_t> arguments; ///< the sources whose columns a table function is given
    };

    struct Output {
        QString name;
        Sql value;
    };

    /// One SELECT.
    struct Level {
        Level* outer = nullptr;
        std::vector<Source> sources;
        std::set<size_t> used, optional; ///< sources named since these were cleared, without and with (+)

        // With ROWNUM, the filtered rows are numbered in a query of their own, which exports the columns in use.
        QString numbered, rowNumber;
        QStringList exported;

        QStringList groups;
        QStringList ungrouped; ///< columns met outside every aggregate and grouping expression
        bool mayAggregate = false, mayAnalyze = false, inAggregate = false, aggregates = false;

        // An aggregate over aggregates runs over the groups, which a query of their own gives as its columns.
        QString groupRows;    ///< that query's alias, when the select list nests aggregates
        QStringList perGroup; ///< its columns
        bool overGroups = false;
        const std::vector<Output>* aliases = nullptr; ///< while ORDER BY is translated
    };

    /// The WITH queries in reach, latest first.
    struct With {
        const NamedQuery& item;
        const With* previous;
    };

    // Translator_query.cpp
    Relation QueryOf(const Query& query, Level* outer);
    Relation Compound(const Query& query, Level* outer);
    Relation SelectOf(const Select& select, const std::vector<SortKey>& order, Level* outer);
    std::vector<Output> Outputs(const Select& select, Level& level);
    void ExpandStar(const SelectItem& item, Level& level, std::vector<Output>& outputs);
    QString GroupBy(const Select& select, Level& level);
    QString OrderBy(const std::vector<SortKey>& order, const std::vector<Output>& outputs, bool distinct, Level& level);
    QString RowNumberFilter(const Exprs& conditions, Level& level);
    QString NumberedRows(const QString& rows, const Level& level);
    static const Output* AliasedOutput(const Expr& key, const std::vector<Output>& outputs);
    static QString Direction(const SortKey& key);
    QString Hoisted(const Relation& relation);
    QString NewAlias(char prefix) { return prefix + QString::number(++aliases); }

    // Translator_from.cpp
    QString FromWhere(const std::vector<From>& from, const Exprs& conditions, Level& level);
    QString Joins(const std::vector<From>& from, Level& level);
    static QString OuterJoins(const Level& level, const std::map<size_t, QStringList>& on,
                              std::map<size_t, std::set<size_t>>& partners);
    Source SourceOf(const From& from, Level& level);
    Source NamedSource(const Name& name, const QString& link = {});
    Source LinkedSource(const Name& name, const QString& link);
    Source DerivedSource(const NamedQuery& named, Level* outer);
    Source ViewSource(const Object& view);
    Source PipedSource(const Expr& call, Level& level);
    static bool Answers(const Source& source, const Name& qualifier);
    std::optional<Sql> FindColumn(const Expr& reference, Level& level);
    Sql UseColumn(Level& level, size_t source, std::optional<size_t> column);

    // Translator_expression.cpp
    Sql Any(const Expr& expr, Level& level);
    Sql Node(const Expr& expr, Level& level);
    Sql Value(const Expr& expr, Level& level);
    std::vector<Sql> ValuesOf(const Exprs& exprs, Level& level);
    QString Condition(const Expr& expr, Level& level);
    Sql Reference(const Expr& expr, Level& level);
    Sql Membership(const Expr& expr, Level& level);
    Sql AmongRows(const Expr& expr, Level& level);
    Sql ScalarSubquery(const Expr& expr, Level& level);
    Sql Case(const Expr& expr, Level& level);
    static Sql Chained(const QString& opening, const Sql& left, const QString& link, Type type);
    static QString Converted(const Sql& value, Type type);
    static QString Compared(const Sql& left, const QString& op, const Sql& right);
    static QString Listed(std::span<const Sql> values);

    // Translator_function.cpp
    Sql Call(const Expr& call, Level& level);
    Sql Choice(const QString& function, std::vector<Sql> arguments);
    Sql Decode(const std::vector<Sql>& arguments);
    Sql Aggregate(const Expr& call, Level& level);
    Sql Aggregated(const Expr& call, const std::vector<Sql>& arguments, const std::vector<Sql>& keys,
                   const QString& over);
    Sql PerGroup(const Expr& expr, Level& level);
    Sql Ranking(const Expr& call, Level& level);
    Sql Gather(const Expr& call, const std::vector<Sql>& arguments, const std::vector<Sql>& keys, const QString& over);
    QString Over(const Expr& call, Level& level);
    Callee FindCallee(const Expr& call);
    QString CallBack(const Expr& call, const Callee& callee, Level& level);

    Catalog& catalog;
    Environment& environment;
    QString schema;
    const With* with = nullptr;
    int viewDepth = 0;
    int line = 0;

    Plan plan;
    std::list<With> withs;
    QStringList hoisted, callbackKeys;
    int aliases = 0, tables = 0;
};

/// Whether `test` holds for the expression or one within it, sub-queries aside.
bool Mentions(const ExprPtr& expr, bool (*test)(const Expr&));

/// Whether the expression holds an aggregate of aggregates, as MAX(SUM(X)).
bool NestsAggregates(const ExprPtr& expr);

} // namespace db
