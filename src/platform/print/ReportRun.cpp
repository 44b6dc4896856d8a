/*
 * Walks the rows of a report's sources and sends the bands to a ReportPager in printing order.
 * Each section gets a SectionRun, which prints titles and column headers, then the rows with their
 * groups, then the summaries; a sub report in the body starts another run for each outer row.
 * Scopes and the pager's list of repeated headings grow and shrink together as groups open and
 * close. All runs share one ReportTotals, which takes in each row before its bands print.
 */
#include "platform/print/ReportRun.h"

#include "platform/print/ReportPager.h"

namespace {

using Role = ReportPager::Role;

// Uses declared heights, without composing the bands or testing their conditions, so the result is
// an estimate.
double HeightOf(const ReportBands& bands)
{
    double height = 0;
    for (const ReportBand& band : bands)
        height += band.Visible ? band.Height : 0;
    return height;
}

// From the headers of the group at `level` down to the end of the first detail band: what a heading must not be
// parted from.
double HeightOfFirstRow(const ReportSection& section, size_t level)
{
    double height = 0;
    for (; level < section.Groups.size(); ++level)
        height += HeightOf(section.Groups[level].Headers);
    for (const ReportSection::RowPart& part : section.Body) {
        if (part.Band && part.Band->Visible)
            return height + part.Band->Height;
        // A sub report that comes first counts with its own headings and first row, however deep
        // they nest.
        if (const ReportSection* inner = part.Section.get(); inner && inner->Visible)
            return height + HeightOf(inner->Titles) + HeightOf(inner->ColumnHeaders) + HeightOfFirstRow(*inner, 0);
    }
    return height;
}

class SectionRun {
public:
    SectionRun(ReportSection& section, const ReportScope& outer, ReportPager& pager, ReportTotals& totals)
        : section(section), source(section.Source.get()), pager(pager), totals(totals), scopes{outer.Enter(section)}
    {}

    void Run()
    {
        section.OnStart();
        if (source)
            source->Begin();
        // Ends the source on each way out, including the early return below and errors.
        const Finally end([this] {
            if (source)
                source->End();
        });

        const bool empty = source && source->IsEmpty();
        if (empty && section.SkipWhenEmpty)
            return;
        const double firstRow = empty ? 0 : HeightOfFirstRow(section, 0);
        PrintHeadings(section.Titles, Role::Heading, HeightOf(section.ColumnHeaders) + firstRow);
        PrintHeadings(section.ColumnHeaders, Role::Heading, firstRow);

        // Added after the headers have printed, so a page opened for them does not show them
        // twice, and removed before the summaries, whose new pages do without them.
        pager.repeated.push_back({&section.ColumnHeaders, &scopes.front()});
        if (!empty)
            PrintRows();
        pager.repeated.pop_back();
        for (ReportBand& band : section.Summaries)
            pager.Print(band, scopes.front());
    }

private:
    // The first row is printed before Next is called. A section without a source prints its body
    // once.
    void PrintRows()
    {
        QStringList keys = Keys();
        OpenGroups(0);
        PrintRow();
        while (source && source->Next()) {
            const QStringList previous = std::exchange(keys, Keys());
            // The outermost group whose key changed. From North, May to North, June this is 1, so
            // only the inner group changes; from North, May to South, May it is 0 and both do.
            // Equal keys give the number of groups.
            const auto changed = static_cast<size_t>(std::ranges::mismatch(keys, previous).in1 - keys.begin());
            if (changed < section.Groups.size())
                ChangeGroups(changed);
            PrintRow();
        }
        CloseGroups(0);
    }

    QStringList Keys() const
    {
        QStringList keys;
        for (const ReportGroup& group : section.Groups)
            keys.append(scopes.front().Fill(group.Key));
        return keys;
    }

    void ChangeGroups(size_t level)
    {
        // Footers belong to the last row of the group that ends.
        source->Prior();
        CloseGroups(level);
        source->Next();

        // Restarting page numbers asks for a new page too, even where the group does not set
        // NewPage.
        for (size_t i = level; i < section.Groups.size(); ++i)
            if (const ReportGroup& group = section.Groups[i]; group.NewPage || group.RestartsPageNumbers)
                pager.BreakPage(group.RestartsPageNumbers);
        OpenGroups(level);
    }

    void OpenGroups(size_t level)
    {
        for (; level < section.Groups.size(); ++level) {
            ReportGroup& group = section.Groups[level];
            scopes.push_back(scopes.back().Enter(section));
            PrintHeadings(group.Headers, Role::Content, HeightOfFirstRow(section, level + 1));
            // Each open group has one entry, an empty one if its headers do not repeat, so
            // CloseGroups can pop one per level.
            pager.repeated.push_back({group.RepeatsHeader ? &group.Headers : &noBands, &scopes.back()});
        }
    }

    // Goes from the innermost group outwards. The scope and repeated headers are dropped after the
    // footers, which may still open a page that needs them.
    void CloseGroups(size_t level)
    {
        for (size_t open = section.Groups.size(); open > level; --open) {
            for (ReportBand& band : section.Groups[open - 1].Footers)
                pager.Print(band, scopes.back());
            pager.repeated.pop_back();
            scopes.pop_back();
        }
    }

    void PrintRow()
    {
        if (source)
            totals.AddRow(*source);
        const ReportScope& scope = scopes.back();
        for (ReportSection::RowPart& part : section.Body) {
            if (part.Band)
                pager.Print(*part.Band, scope);
            else if (part.Section->Visible && scope.Holds(part.Section->Condition))
                SectionRun(*part.Section, scope, pager, totals).Run();
        }
    }

    // Headings of 10 and 6 with 20 to keep ask for 26 under the first and 20 under the second, so
    // the chain stays on one page.
    void PrintHeadings(ReportBands& bands, Role role, double keepWith)
    {
        double following = HeightOf(bands);
        for (ReportBand& band : bands) {
            following -= band.Visible ? band.Height : 0;
            pager.Print(band, scopes.back(), role, following + keepWith);
        }
    }

    ReportSection& section;
    ReportSource* source;
    ReportPager& pager;
    ReportTotals& totals;
    // A deque, because the pager keeps pointers to these scopes and adding at its end does not
    // move the others.
    std::deque<ReportScope> scopes; // the section's, then one for each open group
    ReportBands noBands;
};

} // namespace

PrintDocument RunReport(Report& report)
{
    ReportTotals totals(report);
    ReportPager pager(report, totals);
    SectionRun(report, ReportScope(report, totals), pager, totals).Run();
    return pager.Finish();
}
