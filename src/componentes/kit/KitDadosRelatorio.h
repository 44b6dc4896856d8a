// The report data of the engines' prints: named tables of texts, linked master to detail, and the JSON text in which
// they reach the renderer.
#pragma once

#include <QAnyStringView>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <unordered_map>
#include <vector>

struct ReportTable;

/// Every value is a text. Field names ignore letter case. A detail keeps all its rows and shows, through its link
/// field, those of its master's current row.
class TKitReportDataSet {
public:
    explicit TKitReportDataSet(const QString& name) : name(name) {}

    TKitReportDataSet(const TKitReportDataSet&) = delete;
    TKitReportDataSet& operator=(const TKitReportDataSet&) = delete;

    const QString& Name() const { return name; }

    void ClearFields();
    /// Rows that are there already get it empty. A value longer than the size is cut to it, except in a large-text
    /// field, whose size is only what the report data declare.
    enum FieldKind { Text, LargeText };
    void AddField(const QString& field, int size = 255, FieldKind kind = Text);
    bool HasField(QAnyStringView field) const;
    const QStringList& FieldNames() const { return fields; }
    int FieldSize(int index) const { return sizes[index]; }

    /// The link field is this set's index field; it holds the master's field of the same name, or the one named.
    void LinkTo(TKitReportDataSet& master, const QString& keyField, const QString& masterField = {});
    TKitReportDataSet* Master() const { return master; }
    const QString& KeyField() const { return keyField; }
    const QString& MasterField() const { return masterField; }
    const std::vector<TKitReportDataSet*>& Details() const { return details; }

    /// A new current row; a detail's takes the key of its master's current row.
    void Append();
    /// Appending does the work; this only marks the end of a row's filling.
    void Post() {}
    void EmptyDataSet();
    /// Those rows, counted from 0, go; the others keep their order.
    void RemoveRows(const QSet<int>& linhas);

    /// Of the current row. A value is cut to the field's size; writing an unknown field raises.
    void Set(QAnyStringView field, const QString& value);
    QString Get(QAnyStringView field) const;
    QString operator[](QAnyStringView field) const { return Get(field); }
    /// The value of the current row, null for a field the set does not have: a look-up for both in one.
    const QString* Current(QAnyStringView field) const;
    /// Of any row.
    QString Value(int row, QAnyStringView field) const;
    /// Of any row, by the field's place.
    const QString& ValueAt(int row, int field) const { return rows[row][field]; }
    void SetValue(int row, const QString& field, const QString& value);

    int RecordCount() const { return static_cast<int>(rows.size()); }
    bool IsEmpty() const { return rows.empty(); }
    int RecNo() const { return current; }
    void SetRecNo(int row) { current = row; }
    void First() { current = rows.empty() ? -1 : 0; }
    /// Those of this set's rows that belong to the current row of the master; all of them for a set without master.
    QList<int> VisibleRows() const;
    /// The rows whose link field holds the key, in order.
    QList<int> RowsWithKey(const QString& key) const;

private:
    /// Letter case is folded one character for another, so that only a name of the key's length can be it.
    bool IsKey(QStringView field) const
    {
        return field.size() == keyField.size() && field.compare(keyField, Qt::CaseInsensitive) == 0;
    }
    /// -1 for none.
    int Find(QStringView field) const;
    int Index(QStringView field) const;

    QString name;
    QStringList fields;
    std::vector<int> sizes;
    std::vector<qsizetype> cuts; ///< -1 for none
    QHash<QString, int> indexes; ///< by the lower-case name
    /// Field names are short: multiplying in each letter is quicker than the library's hash of a text.
    struct ViewHash {
        size_t operator()(QStringView text) const
        {
            size_t hash = 14695981039346656037ull;
            for (const QChar letter : text)
                hash = (hash ^ letter.unicode()) * 1099511628211ull;
            return hash;
        }
    };
    /// By the name as it was added, a view of the text in `fields`, which spares most look-ups the lower case.
    std::unordered_map<QStringView, int, ViewHash> exactIndexes;
    std::vector<std::vector<QString>> rows;
    int current = -1;
    TKitReportDataSet* master = nullptr;
    QString keyField;
    QString masterField;
    std::vector<TKitReportDataSet*> details;
    mutable QHash<QString, QList<int>> rowsByKey;
    mutable bool rowsByKeyValid = false;
};

/// The array of the sets of the list that are no detail of another of them, each with its details nested in its rows.
/// An empty list gives an empty text.
QString SerializarDataSetsJSON(const QList<TKitReportDataSet*>& dataSets);
/// That text read back for the report engine, without the empty rows that stand for a missing detail range.
std::vector<ReportTable> ReportTablesFromJson(const QString& json);

/// The UTF-8 of the text in Base64, with a line break after every 76 characters.
QString CodificarBase64(const QString& text);
/// The bytes themselves, as a file's content is encoded.
QString CodificarBase64(const QByteArray& bytes);
