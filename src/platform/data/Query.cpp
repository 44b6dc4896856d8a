// The text, the parameters and the running of a query.
#include "platform/data/Query.h"

#include "platform/data/Changes.h"
#include "platform/data/SqlScan.h"
#include "platform/data/UpdateCache.h"

namespace {

// Returns the end iterator of the list passed in when no name matches, so a caller must compare
// with that same list's end(). The `auto&` lets const and non-const callers share it.
auto FindParam(auto& params, const QString& name)
{
    return std::ranges::find_if(params, [&](const Binding& param) { return SameName(param.name, name); });
}

} // namespace

TQuery::TQuery(TComponent* owner, TDatabase& database) : TDataSet(owner), database(&database)
{
    // The other constructors all delegate to this one, so a query enters the database's list once.
    // The list holds bare pointers, which is why the destructor must take the query out again.
    database.queries.push_back(this);
}

TQuery::TQuery(TComponent* owner, const SqlText& sql, TDatabase& database) : TQuery(owner, database)
{
    Name = sql.name;
    SetSQL(sql);
}

TQuery::TQuery(const SqlText& sql, TDatabase& database) : TQuery(nullptr, sql, database) {}

TQuery::TQuery(const QString& sql, TDatabase& database) : TQuery(static_cast<TComponent*>(nullptr), database)
{
    SetSQL(sql);
}

TQuery::~TQuery()
{
    // The database may be destroyed before the query; `database` then tests false and there is no
    // list left to leave.
    if (database)
        std::erase(database->queries, this);
}

TDatabase& TQuery::Database() const
{
    TDatabase* alive = database;
    if (!alive)
        Fail("a conexão com o banco de dados não existe mais.");
    return *alive;
}

QString TQuery::Describe() const
{
    return Name.isEmpty() ? '"' + text.simplified().left(80) + '"' : Name;
}

const QString& TQuery::SQL() const
{
    return text;
}

void TQuery::SetSQL(const QString& sql)
{
    Close();
    text = sql;
    // A name lives in `params` or in `formerParams`, not in both. With :A and :B set, a text that
    // has only :B parks A here, and a later text with :A gets its value and type back. This lets a
    // text be cleared and rebuilt line by line without losing values.
    std::ranges::move(std::exchange(params, {}), std::back_inserter(formerParams));
    for (const QString& name : ParameterNames(text)) {
        const auto former = FindParam(formerParams, name);
        if (former == formerParams.end())
            params.push_back({name, Null});
        else {
            params.push_back(std::move(*former));
            formerParams.erase(former);
        }
    }
}

void TQuery::AddSQL(const QString& line)
{
    SetSQL(text.isEmpty() ? line : text + '\n' + line);
}

void TQuery::ReplaceSQL(const QString& marker, const QString& replacement)
{
    // replace() edits in place, so it works on a copy: `text` has to change through SetSQL, which
    // also rebuilds the parameters.
    SetSQL(QString(text).replace(marker, replacement));
}

Binding& TQuery::ParamBinding(const QString& name)
{
    const auto found = FindParam(params, name);
    if (found == params.end())
        Fail("parâmetro '" + name + "' não encontrado.");
    return *found;
}

// The reference points into `params`, so it must not be kept across a change of the text, which
// rebuilds that list.
Variant& TQuery::Param(const QString& name)
{
    return ParamBinding(name).value;
}

bool TQuery::HasParam(const QString& name) const
{
    return FindParam(params, name) != params.end();
}

// An unknown name raises midway, and the values set before it stay set.
void TQuery::SetParams(const NamedValues& values)
{
    for (const auto& [name, value] : values)
        Param(name) = value;
}

void TQuery::SetParamType(const QString& name, FieldType type)
{
    ParamBinding(name).type = type;
}

const std::vector<Binding>& TQuery::Params() const
{
    return params;
}

Statement& TQuery::Prepared()
{
    // A text that was put back and edited to the same end is not prepared again.
    if (!statement || (!preparedText.isSharedWith(text) && preparedText != text)) {
        if (text.isEmpty())
            Fail("não há comando SQL para executar.");
        // If Prepare raises, `statement` and `preparedText` both keep their earlier state, so the
        // next call sees the difference again and retries.
        statement = Database().Handle().Prepare(SessionText(text));
        preparedText = text;
    }
    return *statement;
}

// Text and parameters survive, so the next run prepares the statement anew on whatever session the
// database then has.
void TQuery::Disconnect()
{
    Close();
    statement.reset();
}

ResultSet TQuery::Fetch()
{
    // Taken just before the run, so the master's values replace those set by hand, except for the
    // names in `apartFromMaster`.
    TakeParamsFromMaster();
    return InWordsOnError([this] { return Prepared().Query(params); });
}

TQuery& TQuery::Reopen(const NamedValues& values)
{
    Close();
    SetParams(values);
    Open();
    return *this;
}

qint64 TQuery::ExecSQL(const NamedValues& values)
{
    Close();
    SetParams(values);
    // `params` is passed as the writable bindings, so OUT values of a block land there and can be
    // read through Param() afterwards.
    const qint64 changed = InWordsOnError([this] { return Prepared().Execute(params); });
    // Reached only when the statement succeeded. InTransaction() is asked after the run because a
    // block may itself commit or roll back.
    TableChanges::Ran(Database().Handle(), text, Database().InTransaction());
    return changed;
}

void TQuery::SetMaster(TDataSet* dataSet, const QStringList& apart)
{
    apartFromMaster = apart;
    master = std::make_unique<DataLink>();
    master->Attach(dataSet);
    master->OnActiveChanged = master->OnDataSetChanged = master->OnScrolled = {this, &TQuery::FollowMaster};
    master->OnFieldChanged = {this, &TQuery::FollowMaster};
    // The handlers report later moves only; this call catches up with the row on which the master
    // already stands.
    FollowMaster();
}

// Needs `master` to be set; both callers test that first.
const TField* TQuery::FromMaster(const QString& param) const
{
    if (apartFromMaster.contains(param, Qt::CaseInsensitive))
        return nullptr;
    return master->DataSet()->FindField(param);
}

bool TQuery::TakeParamsFromMaster()
{
    if (!master || !master->Active())
        return false;
    bool changed = false;
    // `|=` does not cut the loop short, so each parameter is updated even after a first difference
    // was found.
    for (Binding& param : params)
        if (const TField* field = FromMaster(param.name))
            changed |= std::exchange(param.value, field->Value()) != field->Value();
    return changed;
}

void TQuery::FollowMaster()
{
    // Only a changed parameter value leads to a new search. With :ID at 7, a master move to ID 8
    // reopens the query, while an edit of another master field does not.
    if (!Active() || !TakeParamsFromMaster())
        return;
    CheckBrowseMode();
    Reopen();
}

void TQuery::InitNewRow()
{
    if (!master || !master->Active())
        return;
    // A detail row added under master ID 8 starts with ID = 8, if the query has both a parameter
    // and a field ID. Parameters kept apart from the master are not copied.
    for (const Binding& param : params)
        if (TField* key = FindField(param.name); key && FromMaster(param.name))
            *key = param.value;
}

qint64 ExecSQL(const QString& sql, const NamedValues& values, TDatabase& database)
{
    return TQuery(sql, database).ExecSQL(values);
}

ColumnInfo ColumnOf(const QString& column, TDatabase& database)
{
    // Splits at the last dot: "S.T.C" gives SELECT C FROM S.T. The condition is never true, so no
    // row is read but the column is still described.
    const qsizetype dot = column.lastIndexOf('.');
    TQuery query("SELECT " + column.mid(dot + 1) + " FROM " + column.left(dot) + " WHERE 1 = 0", database);
    const TField& field = *query.Reopen().Fields().at(0);
    return {field.FieldName(), field.DataType(), field.Size(), field.Precision(), field.Scale()};
}

Variant SelectValue(const QString& sql, const NamedValues& values, TDatabase& database)
{
    TQuery query(sql, database);
    return query.Reopen(values).Fields().at(0)->Value();
}
