// The filter text of a data set.
#pragma once

#include <QString>

#include <functional>

class TDataSet;

/// Comparisons (=, <>, <, <=, >, >=, IS [NOT] NULL) of fields, numbers and quoted texts, joined by AND, OR, NOT and
/// brackets. A field name with blanks goes in square brackets; a text that ends in "*" equals whatever starts with it.
class RowFilter {
public:
    /// Raises EDatabaseError for a text that is no such condition.
    explicit RowFilter(const QString& condition);

    bool Accepts(const TDataSet& row) const { return test(row); }

private:
    std::function<bool(const TDataSet&)> test;
};
