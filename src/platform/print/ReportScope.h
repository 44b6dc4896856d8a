// Fills a report's templates from its sources, parameters and totals. Only for the print layer itself.
#pragma once

#include "platform/print/Report.h"

/// The sums and row counts of a whole run. A group's or section's own are the difference from when it began.
class ReportTotals {
public:
    /// Follows every field that a template of the report sums.
    explicit ReportTotals(const Report& report);

    void AddRow(const ReportSource& source);
    /// An empty field name gives the count of rows.
    long double Of(const ReportSource& source, const QString& field) const;

private:
    void Follow(const Report& report, const ReportSection& section);
    void Follow(const Report& report, const ReportSection& section, const ReportBand& band);

    QMap<std::pair<const void*, QString>, long double> sums;
};

/// Where a band stands: in which section, and since when its totals count.
class ReportScope {
public:
    ReportScope(const Report& report, const ReportTotals& totals);
    /// For a section, or a group of it, that begins now.
    ReportScope Enter(const ReportSection& section) const;

    QString Fill(const QString& pattern) const;
    /// A template that is one plain placeholder gives its value; any other, its text.
    Variant Evaluate(const QString& pattern) const;
    /// An empty condition holds.
    bool Holds(const QString& condition) const;

    static bool HasTotals(const QString& pattern);

private:
    struct Reading {
        Variant value;
        const ReportSource* source = nullptr;
        QString field = {};
    };

    Reading Read(QString name) const;
    QString Placeholder(const QString& text) const;
    double Total(const QString& source, const QString& field) const;

    const Report& report;
    const ReportTotals& totals;
    ReportTotals atStart;
    std::vector<const ReportSource*> sources; // the innermost first
};
