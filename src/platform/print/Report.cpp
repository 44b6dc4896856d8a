/*
 * Builds the tree of a report and keeps what its templates look up. Bands, groups and sub-reports
 * each start with their section's style of that moment, and sources and parameters are found by
 * upper-case name. Prepare hands the whole tree to RunReport.
 */
#include "platform/print/Report.h"

#include "platform/print/ReportRun.h"

ReportSection::ReportSection(std::shared_ptr<ReportSource> source, const PrintStyle& style)
    : Source(std::move(source)), Style(style)
{}

ReportGroup& ReportSection::Group(const QString& key)
{
    // A bare "SERIE" becomes the template "{SERIE:}"; "{EMPRESA}/{SERIE}" is kept as it is.
    return Groups.emplace_back(key.contains('{') ? key : "{" + key + ":}", Style);
}

ReportBand& ReportSection::Detail(double height)
{
    // The vector moves its parts as it grows; the returned reference survives because the band
    // itself lives on the heap.
    return *Body.emplace_back(RowPart{.Band = std::make_unique<ReportBand>(height, Style)}).Band;
}

ReportSection& ReportSection::SubReport(TDataSet& dataSet)
{
    return SubReport(ReportSourceOf(dataSet));
}

ReportSection& ReportSection::SubReport(std::shared_ptr<ReportSource> source)
{
    return *Body.emplace_back(RowPart{.Section = std::make_unique<ReportSection>(std::move(source), Style)}).Section;
}

Report::Report(const QString& name, TDataSet& dataSet) : ReportSection(ReportSourceOf(dataSet)), Name(name) {}

void Report::AddSource(const QString& name, TDataSet& dataSet)
{
    sources.insert(name.toUpper(), ReportSourceOf(dataSet));
}

void Report::AddSource(ReportTable table)
{
    sources.insert(ReportSourcesOf(std::move(table)));
}

std::shared_ptr<ReportSource> Report::FindSource(const QString& name) const
{
    return sources.value(name.toUpper());
}

void Report::SetParameter(const QString& name, const Variant& value)
{
    parameters.insert(name.toUpper(), value);
}

const Variant* Report::FindParameter(const QString& name) const
{
    const auto found = parameters.constFind(name.toUpper());
    // The pointer leads into the hash, so use it before parameters change again.
    return found == parameters.constEnd() ? nullptr : &*found;
}

PrintDocument Report::Prepare()
{
    OnBeforePrint();
    return RunReport(*this);
}
