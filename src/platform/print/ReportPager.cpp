/*
 * Places bands one under another on the pages of a PrintDocument, between `top`, under the page's
 * headings, and `bottom`, above its footers. Print opens a page when none is open, composes the
 * band and puts it beside the last one, below it, or in parts over several pages. Footers are
 * measured as a page opens, to reserve their room, and drawn as it closes, when its totals are
 * known. Page numbers are filled in by Finish, which must be the last call because it moves the
 * document out.
 */
#include "platform/print/ReportPager.h"

#include "platform/core/Errors.h"
#include "platform/print/Painting.h"

namespace {

// Slack for rounding in sums of heights: a band that passes the bottom by no more than this still
// fits.
constexpr double Tolerance = 0.01;

bool HasTotals(const ReportBand& band)
{
    return std::ranges::any_of(band.Items, [](const ReportItem& item) { return ReportScope::HasTotals(item.Caption); });
}

void WritePageNumbers(PrintCanvas& page, int number, int count)
{
    for (PrintMark& mark : page.Marks())
        if (auto* line = std::get_if<PrintMark::TextLine>(&mark.What))
            line->Text.replace(PageNumberMark, QString::number(number)).replace(PageCountMark, QString::number(count));
}

} // namespace

// `printed` is declared before `pageScope`, which is built on it, and must stay so.
ReportPager::ReportPager(Report& report, const ReportTotals& totals)
    : report(report), totals(totals), printed(totals), pageScope(report, printed), document{.Title = report.Name}
{}

void ReportPager::Print(ReportBand& band, const ReportScope& scope, Role role, double keepWith)
{
    if (document.Pages.empty())
        OpenPage(); // so that the page header's events come first
    // Wanted fires OnBeforePrint, which may change the band, so its other settings are read only
    // after this.
    if (!Wanted(band, scope))
        return;
    if (band.NewPageBefore)
        BreakPage();
    if (!pageOpen)
        OpenPage();
    // Can be decided only once a page is open, since it depends on that page's number.
    if (!IsForThisPage(band))
        return;

    const ComposedBand composed(band, scope, images);
    if (!PlaceBeside(band, composed))
        PlaceBelow(band, composed, keepWith);
    hasContent |= role == Role::Content;
    // Updated only after placing: if the band moves to a new page, the footer of the old page is
    // still written without its row.
    printed = totals;
    if (band.PrintedOnPage++ == 0)
        onPage.push_back(&band);

    band.OnAfterPrint();
    if (band.NewPageAfter)
        ClosePage();
}

// A page with only headings stays open and keeps its number. After a restart the next page becomes
// 1, as OpenPage counts up from 0.
void ReportPager::BreakPage(bool restartNumbers)
{
    if (hasContent)
        ClosePage();
    if (restartNumbers && !pageOpen)
        pageNumber = 0;
}

PrintDocument ReportPager::Finish()
{
    if (document.Pages.empty())
        OpenPage();
    ClosePage();
    NumberPages();
    return std::move(document);
}

bool ReportPager::Wanted(ReportBand& band, const ReportScope& scope)
{
    band.OnBeforePrint();
    return band.Visible && scope.Holds(band.Condition);
}

// On page 1, First compares true with true and Later false with true; on page 2 it is the other
// way round. A restarted page 1 counts as first again.
bool ReportPager::IsForThisPage(const ReportBand& band) const
{
    return band.Pages == OnPages::All || (band.Pages == OnPages::First) == (pageNumber == 1);
}

void ReportPager::OpenPage()
{
    document.AddPage(report.Paper);
    pageNumbers.push_back(++pageNumber);
    pageOpen = true;

    // Paper 297 high with a bottom margin of 10 and a footer of 15 leaves the bottom at 272.
    bottom = report.Paper.Height - report.Margins.Bottom;
    for (ReportBand& band : report.PageFooters)
        if (IsForThisPage(band) && Wanted(band, pageScope))
            bottom -= footers.emplace_back(Footer{&band, {band, pageScope, images}}).composed.Height();

    y = report.Margins.Top;
    PrintAtTop(report.Backgrounds, pageScope);
    // Back to the margin, so that the headers are drawn over the backgrounds and not under their
    // end.
    y = report.Margins.Top;
    PrintAtTop(report.PageHeaders, pageScope);
    for (const Repeated& headers : repeated)
        PrintAtTop(*headers.bands, *headers.scope);
    top = y;
}

// Bypasses Print, so these bands never count as content or cause a page break.
void ReportPager::PrintAtTop(ReportBands& bands, const ReportScope& scope)
{
    for (ReportBand& band : bands)
        if (IsForThisPage(band) && Wanted(band, scope)) {
            const ComposedBand composed(band, scope, images);
            composed.Draw(PageAt(0, y), bottom - y);
            y += composed.Height();
            band.OnAfterPrint();
        }
}

void ReportPager::ClosePage()
{
    if (!pageOpen)
        return;
    y = bottom;
    for (Footer& footer : footers) {
        // The room reserved by OpenPage is kept, even if composing again with the final totals
        // gives another height.
        const double height = footer.composed.Height();
        if (HasTotals(*footer.band))
            footer.composed = ComposedBand(*footer.band, pageScope, images);
        footer.composed.Draw(PageAt(0, y), height);
        y += height;
        footer.band->OnAfterPrint();
    }
    PageAt(-report.Margins.Left, 0);
    footers.clear();
    for (ReportBand* band : onPage)
        band->PrintedOnPage = 0;
    onPage.clear();
    // Keeps the next band from being placed beside one on the closed page.
    last = {};
    pageOpen = false;
    hasContent = false;
}

bool ReportPager::PlaceBeside(const ReportBand& band, const ComposedBand& composed)
{
    if (last.band != &band || last.column + 1 >= band.Across || last.y + composed.Height() > bottom + Tolerance)
        return false;
    ++last.column;
    // With a width of 190 and 2 across, the second column starts at 95.
    composed.Draw(PageAt(report.Width() * last.column / band.Across, last.y), bottom - last.y);
    y = std::max(y, last.y + composed.Height());
    return true;
}

void ReportPager::PlaceBelow(const ReportBand& band, const ComposedBand& composed, double keepWith)
{
    // A band that splits needs only its declared height to start here; the rest can run on.
    const double needed = (band.Splits ? band.Height : composed.Height()) + keepWith;
    // At the top of a page a break would gain no room.
    if (!Fits(needed) && y > top) {
        ClosePage();
        OpenPage();
    }
    if (!Fits(composed.Height()))
        return PlaceInParts(composed);

    if (band.AtBottom)
        y = bottom - composed.Height();
    composed.Draw(PageAt(0, y), bottom - y);
    last = {&band, y, 0};
    y += composed.Height();
}

// A band 600 high with room for 250 and breaks at 240 and 480 prints 0 to 240, 240 to 480, and
// then the last 120.
void ReportPager::PlaceInParts(const ComposedBand& composed)
{
    double done = 0;
    while (!Fits(composed.Height() - done)) {
        const double room = bottom - y;
        if (y <= top && room < 1 && pageNumber > 1)
            Raise(QString("O cabeçalho e o rodapé do relatório \"%1\" ocupam a página inteira.").arg(report.Name));

        double end = composed.BreakAbove(done + room);
        if (end <= done + Tolerance) // what comes next is taller than the room; on an empty page it goes anyway
            end = y > top ? done : done + std::max(room, 0.0);
        if (end > done)
            composed.DrawPart(PageAt(0, y), room, done, end);
        done = end;
        ClosePage();
        OpenPage();
    }
    composed.DrawPart(PageAt(0, y), bottom - y, done, composed.Height());
    y += composed.Height() - done;
}

PrintCanvas& ReportPager::PageAt(double x, double height)
{
    PrintCanvas& page = document.Pages.back();
    page.SetOrigin(report.Margins.Left + x, height);
    return page;
}

bool ReportPager::Fits(double height) const
{
    return y + height <= bottom + Tolerance;
}

// Backwards, because the last page of each run of numbers tells how many it has.
void ReportPager::NumberPages()
{
    // Pages numbered 1, 2, 3, 1, 2 get the counts 3, 3, 3, 2, 2.
    int count = 0;
    for (int i = document.PageCount() - 1; i >= 0; --i) {
        if (i + 1 == document.PageCount() || pageNumbers[i + 1] == 1)
            count = pageNumbers[i];
        WritePageNumbers(document.Pages[i], pageNumbers[i], count);
    }
}
