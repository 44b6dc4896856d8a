// Lays a report's bands down the pages, with the page bands around them. Only for the print layer itself.
#pragma once

#include "platform/print/ComposedBand.h"

class ReportPager {
public:
    enum class Role {
        Heading, ///< a page that holds only headings is not worth a break
        Content,
    };

    /// Bands that head each new page while their section or group lasts.
    struct Repeated {
        ReportBands* bands;
        const ReportScope* scope;
    };

    ReportPager(Report& report, const ReportTotals& totals);

    /// `keepWith` is the room wanted under the band for what must not be parted from it.
    void Print(ReportBand& band, const ReportScope& scope, Role role = Role::Content, double keepWith = 0);
    void BreakPage(bool restartNumbers = false);
    PrintDocument Finish();

    std::vector<Repeated> repeated;

private:
    struct Footer {
        ReportBand* band;
        ComposedBand composed;
    };

    bool Wanted(ReportBand& band, const ReportScope& scope);
    bool IsForThisPage(const ReportBand& band) const;
    void OpenPage();
    void ClosePage();
    void PrintAtTop(ReportBands& bands, const ReportScope& scope);
    bool PlaceBeside(const ReportBand& band, const ComposedBand& composed);
    void PlaceBelow(const ReportBand& band, const ComposedBand& composed, double keepWith);
    void PlaceInParts(const ComposedBand& composed);
    PrintCanvas& PageAt(double x, double y);
    bool Fits(double height) const;
    void NumberPages();

    Report& report;
    const ReportTotals& totals;
    ReportTotals printed; // page bands count only the rows that are on paper
    ReportScope pageScope;
    ImageFiles images;

    PrintDocument document;
    std::vector<int> pageNumbers;
    int pageNumber = 0;
    bool pageOpen = false;
    bool hasContent = false;
    double top = 0; // under the page header and the repeated bands
    double y = 0;
    double bottom = 0; // above the page footer
    std::vector<Footer> footers;
    std::vector<ReportBand*> onPage; // whose count of prints on the page goes back to 0 as the page closes

    struct { // the band placed last
        const ReportBand* band = nullptr;
        double y = 0;
        int column = 0;
    } last;
};
