/*
 * Arranges controls in panels, group boxes and tool bars, and keeps the tabs of a page control in
 * step with its pages. The active member decides which page is current; ShowTabs() makes Qt's tabs
 * follow it, and the showing flag keeps the signals this causes from being taken for a user's
 * turn. A user's turn goes through UserPicks(), which asks OnChanging, turns the page, running its
 * OnShow, and then runs OnChange. A turn made by code skips the first and the last of these.
 * Handlers may destroy pages or the control, hence the watched pointers around them.
 */
#include "platform/ui/Containers.h"

#include "platform/ui/FocusKeeper.h"
#include "platform/ui/Form.h"
#include "platform/ui/Look.h"
#include "platform/ui/Translation.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

class ToolStrip : public QWidget {
public:
    ToolStrip() { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xFB, 0xFC, 0xFD));
        painter.fillRect(0, height() - 1, width(), 1, palette().mid());
    }
};

void DressForToolBar(QToolButton& button)
{
    button.setAutoRaise(true);
    button.setIconSize({22, 22});
    button.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button.setMinimumSize(Look::CharsWidth(8), 0);
    // Lifts any upper limit on the size, so that the caption has room under the icon.
    button.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    button.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

} // namespace

TPanel::TPanel(TForm* form, const ControlOptions& options)
    : TContainer(form, new QWidget, options, options.color == Color::Default ? 0 : 6)
{}

TGroupBox::TGroupBox(TForm* form, const QString& caption, const ControlOptions& options)
    : TContainer(form, new QGroupBox, options, 5)
{
    SetCaption(caption);
}

void TGroupBox::ShowCaption(const QString& translated)
{
    static_cast<QGroupBox*>(Widget())->setTitle(translated.trimmed());
}

TToolBar::TToolBar(TForm* form, const ControlOptions& options) : TContainer(form, new ToolStrip, options) {}

void TToolBar::Add(Items items)
{
    // The bar is not one of its own controls, so the search for it ends past the last one and the
    // items are appended.
    InsertBefore(*this, items);
}

void TToolBar::InsertBefore(const TControl& next, Items items)
{
    std::vector<TControl*> all = Controls();
    for (TControl& item : items) {
        // Taken out first, so that an item already on the bar moves instead of standing there
        // twice: in A, B, C, putting C before B gives A, C, B.
        std::erase(all, &item);
        all.insert(std::find(all.begin(), all.end(), &next), &item);
    }
    Arrange(all);
}

void TToolBar::Arrange(const std::vector<TControl*>& items)
{
    UnplaceAll();
    // Qt gives a widget no second layout while it has one. Deleting the layout leaves the
    // controls' widgets alive.
    delete Widget()->layout();
    auto* row = new QHBoxLayout(Widget());
    row->setContentsMargins(6, 3, 6, 4);
    row->setSpacing(2);
    for (TControl* item : items) {
        if (auto* button = qobject_cast<QToolButton*>(item->Widget()))
            DressForToolBar(*button);
        Adopt(*item);
        row->addWidget(item->Widget());
        // Qt hides a widget that gets a new parent, so its visibility is set again.
        item->Widget()->setVisible(item->Visible());
    }
    row->addStretch();
}

TTabSheet::TTabSheet(TForm* form, const QString& caption, const ControlOptions& options)
    : TContainer(form, new QWidget, options, 6)
{
    SetCaption(caption);
}

TTabSheet::~TTabSheet()
{
    // Must happen here, while the page still has the widget by which Drop() finds its tab.
    if (PageControl())
        PageControl()->Drop(*this);
}

// Null for a page without a page control, and also once the control's own destructor has finished
// and its base's is running.
TPageControl* TTabSheet::PageControl() const
{
    return dynamic_cast<TPageControl*>(Parent());
}

bool TTabSheet::IsCurrent() const
{
    return PageControl() && PageControl()->ActivePage() == this;
}

void TTabSheet::ShowCaption(const QString&)
{
    // Ignores the text it is given, as ShowTabs() translates the captions itself.
    if (PageControl())
        PageControl()->ShowTabs();
}

void TTabSheet::ShowVisible()
{
    if (PageControl())
        PageControl()->OfferChanged(*this);
}

// Turned to by its letter, the keys go on into the page, as with Ctrl+Tab: not left on the tab bar, which Tab never
// stops at, nor behind on a field outside the tabs. A change handler that put the focus somewhere has the last word.
void TTabSheet::Accelerate()
{
    TForm* form = ParentForm();
    // Watched, since the handlers run by the turn may destroy the control that had the focus.
    const Watched<TControl> before = form->ActiveControl();
    const Watched<TTabSheet> alive = this;
    PageControl()->UserPicks(*this);
    if (!alive || !IsCurrent())
        return;
    const TControl* now = form->ActiveControl();
    if (!Contains(now) && (now == before.Get() || now == PageControl()))
        if (TControl* first = FocusKeeper::FirstIn(*this))
            first->SetFocus();
}

// Runs OnShow, but neither OnChanging nor OnChange, and does not move the focus into the page.
void TTabSheet::BringToFront()
{
    PageControl()->Turn(*this);
}

TPageControl::TPageControl(TForm* form, const ControlOptions& options) : TContainer(form, new QTabWidget, options)
{
    QObject::connect(Tabs(), &QTabWidget::currentChanged, [this](int index) {
        auto* page = dynamic_cast<TTabSheet*>(Of(Tabs()->widget(index)));
        // Adding, removing or hiding tabs makes Qt emit this signal too; only a turn made outside
        // those steps counts as the user's.
        if (showing || !page)
            return;
        // Qt's Ctrl+Tab also turns to a tab that is not offered: the turn goes on to the next one that is.
        if (!page->Visible())
            page = NextOffered(index);
        if (!page)
            return ShowTabs();
        const Watched<TPageControl> alive = this;
        UserAction([&] { UserPicks(*page); });
        // Qt has already turned its tab, so after a refusal this brings back the tab of the page
        // that is still active.
        if (alive)
            ShowTabs();
    });
}

TPageControl::~TPageControl()
{
    // The tab widget can still change its current tab while it is torn down, and the handler would
    // then use a half-destroyed object.
    QObject::disconnect(Tabs(), &QTabWidget::currentChanged, nullptr, nullptr);
}

QTabWidget* TPageControl::Tabs() const
{
    return static_cast<QTabWidget*>(Widget());
}

QWidget* TPageControl::FocusWidget() const
{
    return Tabs()->tabBar();
}

void TPageControl::AddPage(TTabSheet& page)
{
    // Qt makes the first added tab current and signals it, which must not count as a pick.
    const Temporarily mark(showing, true);
    Adopt(page);
    Tabs()->addTab(page.Widget(), {});
    // The first page becomes active even when hidden, and gives way to the first visible one added
    // later. OnShow does not run for either.
    if (!active || (!active->Visible() && page.Visible()))
        active = &page;
    ShowTabs();
}

// No handler may run: the form is probably dying.
void TPageControl::Drop(const TTabSheet& page)
{
    const Temporarily mark(showing, true);
    Tabs()->removeTab(Tabs()->indexOf(page.Widget()));
    if (active == &page)
        active = dynamic_cast<TTabSheet*>(Of(Tabs()->currentWidget()));
}

// The order must be that of the tabs, because NextOffered() uses Qt's tab indexes on this list.
// The cast is unchecked: the control may adopt tab sheets only.
std::vector<TTabSheet*> TPageControl::Pages() const
{
    std::vector<TTabSheet*> pages;
    for (TControl* page : Controls())
        pages.push_back(static_cast<TTabSheet*>(page));
    return pages;
}

int TPageControl::ActivePageIndex() const
{
    return active ? Tabs()->indexOf(active->Widget()) : -1;
}

void TPageControl::SetActivePageIndex(int index)
{
    if (index >= 0 && index < std::ssize(Controls()))
        SetActivePage(*Pages()[index]);
}

void TPageControl::SetActivePage(TTabSheet& page)
{
    // Noted before the turn, which moves the focus from the old page to the tab bar.
    const bool hadFocus = active && active->Contains(ParentForm()->ActiveControl());
    Turn(page);
    // If an OnShow handler has moved the focus elsewhere, it stays there.
    if (hadFocus && Focused())
        if (TControl* first = FocusKeeper::FirstIn(page))
            first->SetFocus();
}

void TPageControl::Turn(TTabSheet& page)
{
    const auto holdsFocus = [&] {
        return active && active != &page && active->Contains(ParentForm()->ActiveControl());
    };
    // The focus leaves the old page while that page is still on show, so its exit handlers run
    // first. If it stays there the turn is dropped, and if a handler has already made this page
    // active nothing is left to do.
    if (holdsFocus())
        SetFocus();
    if (active == &page || holdsFocus())
        return;
    active = &page;
    ShowTabs();
    page.Fire(page.OnShow);
}

void TPageControl::UserPicks(TTabSheet& page)
{
    bool allowed = active != &page;
    if (allowed)
        OnChanging(allowed);
    if (!allowed)
        return;
    SetActivePage(page);
    // The focus may have refused to leave, or an OnShow handler may have turned to another page;
    // OnChange does not run then.
    if (active != &page)
        return;
    TForm* form = ParentForm();
    const bool focusHere = Contains(form->ActiveControl());
    const Watched<TPageControl> alive = this;
    const Watched<TTabSheet> turned = &page;
    Fire(OnChange);
    // The page's change handler may lock the control that the turn gave the focus to, such as a step's button: the
    // focus then goes to the page's first control that is still open, rather than nowhere.
    if (alive && turned && focusHere && active == &page && !form->ActiveControl())
        if (TControl* first = FocusKeeper::FirstIn(page))
            first->SetFocus();
}

// Of four tabs with 1 current, a turn to a hidden 2 tries 3, then 0; a turn to a hidden 0 counts
// as backward and tries 3, then 2. Coming round to the current tab gives null.
TTabSheet* TPageControl::NextOffered(int index) const
{
    const std::vector<TTabSheet*> pages = Pages();
    const int count = std::ssize(pages);
    const int from = ActivePageIndex();
    // One step back from the current tab is Ctrl+Shift+Tab; any other turn goes forward.
    const int step = from >= 0 && index == (from + count - 1) % count ? -1 : 1;
    for (int i = (index + step + count) % count; i != index && i != from; i = (i + step + count) % count)
        if (pages[i]->Visible())
            return pages[i];
    return nullptr;
}

void TPageControl::PickNext(bool forward)
{
    const std::vector<TTabSheet*> pages = Pages();
    const int count = int(pages.size());
    const int from = int(std::find(pages.begin(), pages.end(), active) - pages.begin());
    for (int step = 1; step < count; ++step) {
        // The remainder of a negative number is negative in C++, hence the added count: one step
        // back from 0 of 3 gives -1, then 2. Unlike NextOffered(), this also passes over disabled
        // pages.
        TTabSheet* page = pages[((from + (forward ? step : -step)) % count + count) % count];
        if (page->Visible() && page->Enabled())
            return UserPicks(*page);
    }
}

// When the current page is hidden, the first offered one takes over, not its neighbour: hiding C
// in A, B, C turns to A. With none left, the hidden page stays active.
void TPageControl::OfferChanged(TTabSheet& page)
{
    const std::vector<TTabSheet*> pages = Pages();
    const auto offered = std::find_if(pages.begin(), pages.end(), std::mem_fn(&TTabSheet::Visible));
    // When every tab was taken away, the first one offered again becomes the current one, rather than leaving a page
    // on show whose tab is not there.
    const bool firstOffered = page.Visible() && active && !active->Visible() &&
                              std::count_if(pages.begin(), pages.end(), std::mem_fn(&TTabSheet::Visible)) == 1;
    if ((active == &page && !page.Visible() && offered != pages.end()) || firstOffered) {
        // Set directly rather than by Turn(), which gives up when the focus will not leave the old
        // page.
        active = *offered;
        AvailabilityChanged();
        ShowTabs();
        active->Fire(active->OnShow);
    }
    ShowTabs();
}

void TPageControl::ShowTabs()
{
    const Temporarily mark(showing, true);
    for (const TTabSheet* page : Pages()) {
        const int index = Tabs()->indexOf(page->Widget());
        Tabs()->setTabText(index, Translated(page->Caption()));
        Tabs()->setTabVisible(index, page->Visible());
    }
    // Comes last, since hiding the current tab makes Qt turn to another one by itself.
    Tabs()->setCurrentIndex(ActivePageIndex());
}
