#include "componentes/kit/KitDadosRelatorio.h"

#include "platform/core/Errors.h"
#include "platform/net/Json.h"
#include "platform/print/ReportSource.h"

void TKitReportDataSet::ClearFields()
{
    fields.clear();
    sizes.clear();
    indexes.clear();
    EmptyDataSet();
}

void TKitReportDataSet::AddField(const QString& field, int size)
{
    indexes.insert(field.toLower(), static_cast<int>(fields.size()));
    fields << field;
    sizes.push_back(size);
    for (std::vector<QString>& row : rows)
        row.emplace_back();
}

void TKitReportDataSet::LinkTo(TKitReportDataSet& linked, const QString& key, const QString& linkedField)
{
    master = &linked;
    keyField = key;
    masterField = linkedField.isEmpty() ? key : linkedField;
    linked.details.push_back(this);
}

void TKitReportDataSet::Append()
{
    rows.emplace_back(fields.size());
    current = static_cast<int>(rows.size()) - 1;
    if (master && master->current >= 0 && HasField(keyField))
        rows.back()[Index(keyField)] = master->Get(masterField);
    // Kept up to date, so that a filler that looks at its master's rows after each one stays linear.
    if (rowsByKeyValid)
        rowsByKey[HasField(keyField) ? rows.back()[Index(keyField)] : QString()] << current;
}

void TKitReportDataSet::EmptyDataSet()
{
    rows.clear();
    current = -1;
    rowsByKeyValid = false;
}

void TKitReportDataSet::RemoveRows(const QSet<int>& linhas)
{
    if (linhas.isEmpty())
        return;
    std::vector<std::vector<QString>> restantes;
    restantes.reserve(rows.size() - linhas.size());
    for (int row = 0; row < RecordCount(); ++row)
        if (!linhas.contains(row))
            restantes.push_back(std::move(rows[row]));
    rows = std::move(restantes);
    current = rows.empty() ? -1 : std::min(current, RecordCount() - 1);
    rowsByKeyValid = false;
}

int TKitReportDataSet::Index(const QString& field) const
{
    const auto found = indexes.constFind(field.toLower());
    if (found == indexes.constEnd())
        Raise(QString("Campo %1 não encontrado em %2").arg(field, name));
    return *found;
}

void TKitReportDataSet::Set(const QString& field, const QString& value)
{
    if (current < 0)
        Raise(QString("%1 não tem registro corrente").arg(name));
    const int index = Index(field);
    rows[current][index] = value.left(sizes[index]);
    if (field.compare(keyField, Qt::CaseInsensitive) == 0)
        rowsByKeyValid = false;
}

QString TKitReportDataSet::Get(const QString& field) const
{
    return current < 0 ? QString() : rows[current][Index(field)];
}

QString TKitReportDataSet::Value(int row, const QString& field) const
{
    return rows.at(row)[Index(field)];
}

void TKitReportDataSet::SetValue(int row, const QString& field, const QString& value)
{
    const int index = Index(field);
    rows.at(row)[index] = value.left(sizes[index]);
    if (field.compare(keyField, Qt::CaseInsensitive) == 0)
        rowsByKeyValid = false;
}

QList<int> TKitReportDataSet::RowsWithKey(const QString& key) const
{
    // Built once for the walk of a detail under each of its master's rows.
    if (!rowsByKeyValid) {
        rowsByKey.clear();
        for (int row = 0; row < RecordCount(); ++row)
            rowsByKey[HasField(keyField) ? rows[row][Index(keyField)] : QString()] << row;
        rowsByKeyValid = true;
    }
    return rowsByKey.value(key);
}

namespace {

QList<int> AllRows(const TKitReportDataSet& set)
{
    QList<int> all;
    for (int row = 0; row < set.RecordCount(); ++row)
        all << row;
    return all;
}

} // namespace

QList<int> TKitReportDataSet::VisibleRows() const
{
    return master ? RowsWithKey(master->Get(masterField)) : AllRows(*this);
}

namespace {

/// Only the quote, the backslash, the slash and NUL are escaped: the renderer reads every other character as it is.
void AppendString(QString& out, const QString& text)
{
    out += '"';
    for (const QChar letter : text) {
        switch (letter.unicode()) {
        case '"':
        case '\\':
        case '/':
            out += '\\';
            out += letter;
            break;
        case 0:
            out += "\\u0000";
            break;
        default:
            out += letter;
        }
    }
    out += '"';
}

void AppendDataSet(QString& out, const TKitReportDataSet& set, const QList<int>& shown, bool nested);

void AppendRow(QString& out, const TKitReportDataSet& set, int row)
{
    out += '[';
    const QStringList& fields = set.FieldNames();
    for (int field = 0; field < fields.size(); ++field) {
        if (field > 0)
            out += ',';
        out += "{\"Name\":";
        AppendString(out, fields[field]);
        out += ",\"Value\":";
        AppendString(out, row < 0 ? QString() : set.Value(row, fields[field]));
        out += QString(",\"Size\":%1,\"Type\":\"string\"}").arg(set.FieldSize(field));
    }
    for (const TKitReportDataSet* detail : set.Details()) {
        out += ',';
        const QString key =
            row < 0 || !set.HasField(detail->MasterField()) ? QString() : set.Value(row, detail->MasterField());
        AppendDataSet(out, *detail, row < 0 ? QList<int>() : detail->RowsWithKey(key), true);
    }
    out += ']';
}

} // namespace

namespace {

/// A set, or a range of its rows, without rows still gives one row of empty values.
void AppendDataSet(QString& out, const TKitReportDataSet& set, const QList<int>& shown, bool nested)
{
    out += "{\"Items\":[";
    if (shown.isEmpty())
        AppendRow(out, set, -1);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendRow(out, set, shown[i]);
    }
    out += "],\"Name\":";
    AppendString(out, set.Name());
    if (nested) {
        out += ",\"Type\":\"dataset\",\"IndexFieldNames\":";
        AppendString(out, set.KeyField());
        out += ",\"MasterFields\":";
        AppendString(out, set.MasterField());
    }
    out += '}';
}

bool EhDataSetDetalhe(const QList<TKitReportDataSet*>& dataSets, const TKitReportDataSet* set)
{
    return std::ranges::any_of(dataSets, [&](const TKitReportDataSet* other) {
        return std::ranges::find(other->Details(), set) != other->Details().end();
    });
}

/// A row that holds nothing but its link to the master stands for a missing detail, and is left out.
ReportTable TableOf(const Json& dataSet)
{
    ReportTable table{dataSet["Name"].AsString(), {}};
    const QString key = dataSet["IndexFieldNames"].AsString();
    for (const Json& items : dataSet["Items"].Items()) {
        ReportRow row;
        bool filled = false;
        for (const Json& item : items.Items()) {
            if (item["Type"].AsString() == "dataset") {
                row.Details.push_back(TableOf(item));
                continue;
            }
            const QString name = item["Name"].AsString();
            const QString value = item["Value"].AsString();
            filled = filled || (!value.isEmpty() && name != key);
            row.Fields.emplace_back(name, value);
        }
        if (filled)
            table.Rows.push_back(std::move(row));
    }
    return table;
}

} // namespace

QString SerializarDataSetsJSON(const QList<TKitReportDataSet*>& dataSets)
{
    if (dataSets.isEmpty())
        return {};
    QString out = "[";
    bool first = true;
    for (const TKitReportDataSet* set : dataSets) {
        if (EhDataSetDetalhe(dataSets, set))
            continue;
        if (!first)
            out += ',';
        first = false;
        AppendDataSet(out, *set, AllRows(*set), false);
    }
    return out + ']';
}

std::vector<ReportTable> ReportTablesFromJson(const QString& json)
{
    std::vector<ReportTable> tables;
    if (json.trimmed().isEmpty())
        return tables;
    // The text carries its control characters raw, which a strict reader refuses; being compact, it has none
    // between its tokens.
    QString estrito;
    estrito.reserve(json.size());
    for (const QChar letter : json)
        estrito +=
            letter.unicode() >= 0x20 ? QString(letter) : QString("\\u%1").arg(letter.unicode(), 4, 16, QChar('0'));
    const Json lido = Json::Parse(estrito);
    for (const Json& dataSet : lido.Items())
        tables.push_back(TableOf(dataSet));
    return tables;
}

QString CodificarBase64(const QString& text)
{
    return CodificarBase64(text.toUtf8());
}

QString CodificarBase64(const QByteArray& bytes)
{
    const QByteArray encoded = bytes.toBase64();
    QString out;
    for (qsizetype at = 0; at < encoded.size(); at += 76) {
        if (at > 0)
            out += "\r\n";
        out += QString::fromLatin1(encoded.mid(at, 76));
    }
    return out;
}
