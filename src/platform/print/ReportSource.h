// The rows that feed a report: a data set, or a table of plain values.
#pragma once

#include "platform/core/Variant.h"

#include <QHash>
#include <memory>
#include <vector>

class TDataSet;

class ReportSource {
public:
    virtual ~ReportSource() = default;

    /// The same for all sources over the same rows.
    virtual const void* Identity() const { return this; }

    /// Around each pass over the rows.
    virtual void Begin() = 0;
    virtual void End() {}
    virtual bool IsEmpty() const = 0;
    /// False, staying on the last row, when there is no other.
    virtual bool Next() = 0;
    virtual void Prior() = 0;

    /// Names ignore letter case.
    virtual bool Has(const QString& field) const = 0;
    virtual Variant Value(const QString& field) const = 0;
    virtual QString Text(const QString& field) const = 0;
    /// Whether `Text` is always the value as a text, so that a value read already need not be asked for again.
    virtual bool TextIsValue() const { return false; }
    /// A text that is a number has a point as its decimal mark, as an XML gives it.
    virtual bool XmlNumbers() const { return false; }
};

/// A closed data set is opened. A pass moves its cursor, and then puts it back on the row it was on.
std::shared_ptr<ReportSource> ReportSourceOf(TDataSet& dataSet);

struct ReportTable;

struct ReportRow {
    std::vector<std::pair<QString, Variant>> Fields;
    std::vector<ReportTable> Details; ///< the rows of other tables that belong to this one
};

struct ReportTable {
    QString Name;
    std::vector<ReportRow> Rows;
    /// The texts were read from an XML: "13084.66" is a number with two decimals. Of the outermost table, for all.
    bool XmlNumbers = false;
};

/// A source for the table and one for each detail table at any depth, which follows its master's current row. The keys
/// are the tables' names in capitals.
QHash<QString, std::shared_ptr<ReportSource>> ReportSourcesOf(ReportTable table);
