/*
 * Turns a tree of Layout values into Qt widgets and layouts inside a container.
 * TContainer::SetContent gives the tree to LayoutBuilder::Fill, which builds the nodes from the
 * inside out, each into a Piece: a widget or a layout together with the traits that its
 * surroundings need to know. RowOf, ColumnOf and FormOf join pieces into boxes and grids and pass
 * traits such as wide, tall and framed on to the next level. Boxes and tab pages are containers
 * themselves, so they go through Fill again before they are placed in their parent. Along the way
 * captions are tied to the controls that follow them, and forms under one another get equally wide
 * caption columns.
 */
#include "platform/ui/Layout.h"

#include "platform/core/Errors.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Displays.h"
#include "platform/ui/Look.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QSplitter>

#include <span>

// Keeps only the address, so the control must outlive every copy of this layout that is still to
// be built.
Layout::Layout(TControl& control) : kind(Kind::Control), control(&control) {}
Layout::Layout(const char* text) : Layout(QString(text)) {}
Layout::Layout(const QString& text) : kind(Kind::Text), text(text) {}
Layout::Layout(Kind kind, std::vector<Layout> items) : kind(kind), items(std::move(items)) {}
Layout::Layout(Kind kind, std::initializer_list<Layout> items) : kind(kind), items(items) {}
Layout::Layout(const Layout& other) = default;
Layout& Layout::operator=(const Layout& other) = default;
Layout::~Layout() = default;

void Layout::Add(const Layout& item)
{
    items.push_back(item);
}

const Layout layout::Stretch(Layout::Kind::Stretch);
const Layout layout::Divider(Layout::Kind::Rule);

Row::Row(LayoutItems items) : Layout(Kind::Row, items) {}
Column::Column(LayoutItems items) : Layout(Kind::Column, items) {}
Titled::Titled(LayoutItems items) : Layout(Kind::Titled, items) {}
Group::Group(LayoutItems items) : Layout(Kind::Group, items) {}
Panel::Panel(LayoutItems items) : Layout(Kind::Panel, items) {}
Tabs::Tabs(LayoutItems items) : Layout(Kind::Tabs, items) {}
Page::Page(LayoutItems items) : Layout(Kind::Page, items) {}
Split::Split(LayoutItems items) : Layout(Kind::Split, items) {}
Scroll::Scroll(LayoutItems items) : Layout(Kind::Scroll, items) {}

// The Row here only carries the cells of a line: BuildForm reads its items and never makes a box
// of it.
Form::Form(std::initializer_list<LayoutItems> lines) : Layout(Kind::Form)
{
    for (const LayoutItems& line : lines)
        Add(Row(line));
}

// The weight becomes a stretch factor in the box, grid or splitter that takes the item, so shares
// of 2 and 1 in one row divide its width about 2 to 1.
Grow::Grow(const Layout& item, int share) : Layout(item)
{
    weight = share;
}

namespace {

constexpr int Gap = 4;
constexpr int LabelGap = 8; // before a label that follows something on its line

// A form at the left edge of a piece, within so many frames.
struct EdgeForm {
    QGridLayout* grid;
    // The widest caption in the first column. FormOf records no EdgeForm when there is none, so
    // this is above zero.
    int labelWidth;
    // BuildBox adds one for each frame around the form. A frame shifts the left edge, so only
    // forms of equal depth can line up.
    int depth = 0;
};

// What an item became: a widget, a layout, or neither for empty room.
struct Piece {
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    TControl* first = nullptr;   // its first declared control
    std::vector<TControl*> line; // the declared controls that a caption before it names: a row's, or the first
    TLabel* label = nullptr;
    // Made here from a text or for want of a declared control. A caption never names such a piece,
    // and only an unnamed label follows the visibility of its line.
    bool unnamed = false;
    bool wide = false, tall = false; // it wants the spare room
    bool oneLine = false;
    bool titled = false;
    bool framed = false;
    bool fills = true; // it takes the width that it is given, even if it does not ask for more
    // Zero unless the item came through Grow.
    int weight = 0;
    std::vector<EdgeForm> forms;
};

using Pieces = std::vector<Piece>;

bool Any(const Pieces& pieces, bool Piece::*trait)
{
    return std::any_of(pieces.begin(), pieces.end(), std::mem_fn(trait));
}

// Starts the piece for a joined layout. The margins are cleared so that nesting adds no indent;
// Fill sets the padding of the outermost layout afterwards.
Piece Whole(QLayout* layout, const Pieces& pieces)
{
    layout->setContentsMargins({});
    layout->setSpacing(Gap);
    Piece whole{.layout = layout, .wide = Any(pieces, &Piece::wide), .tall = Any(pieces, &Piece::tall)};
    for (const Piece& piece : pieces)
        whole.first = whole.first ? whole.first : piece.first;
    // A caption before a column or a form names just its first control. RowOf replaces this with
    // the controls of the whole row.
    if (whole.first)
        whole.line = {whole.first};
    return whole;
}

void Append(QBoxLayout& box, const Piece& piece, bool grows, Qt::Alignment alignment)
{
    // A weight wins over the plain wish to grow, which counts as 1. Empty room gets at least 1
    // below, or it would push nothing aside.
    const int stretch = piece.weight ? piece.weight : grows;
    if (piece.widget)
        box.addWidget(piece.widget, stretch, alignment);
    else if (piece.layout)
        box.addLayout(piece.layout, stretch);
    else
        box.addStretch(std::max(stretch, 1));
}

// Takes the spare room: all of it when no item grows, and otherwise only while those that do are hidden.
void AppendFiller(QBoxLayout& box, bool itemsGrow)
{
    // With a stretch of 0 the spacer gets nothing while a stretched item is visible. Once those
    // are hidden no stretch is left, and Expanding makes the spacer take the room instead of the
    // fixed items.
    const auto along = itemsGrow ? QSizePolicy::Expanding : QSizePolicy::Minimum;
    const bool across = box.direction() == QBoxLayout::LeftToRight;
    box.addItem(new QSpacerItem(0, 0, across ? along : QSizePolicy::Minimum, across ? QSizePolicy::Minimum : along));
    box.setStretch(box.count() - 1, !itemsGrow);
}

// Forms at depth 0 with captions 60 and 90 wide both get a first column of 90, while one at depth
// 1 is measured only against its own depth. Widths are only ever raised, so an outer column can
// run this again over forms that an inner one has aligned.
void AlignForms(const std::vector<EdgeForm>& forms)
{
    for (const EdgeForm& form : forms)
        for (const EdgeForm& other : forms)
            if (other.depth == form.depth && other.labelWidth > form.grid->columnMinimumWidth(0))
                form.grid->setColumnMinimumWidth(0, other.labelWidth);
}

// Lets a short item sit level with the edits beside it.
void GiveLineHeight(const Piece& piece)
{
    if (piece.widget && piece.oneLine)
        piece.widget->setMinimumHeight(Look::LineHeight());
}

Piece RowOf(Pieces pieces)
{
    // Must come before Whole, which derives the row's own wide from these flags. Empty room counts
    // as wide here, so a row with a Stretch asks for the full width.
    for (Piece& piece : pieces)
        piece.wide |= piece.weight || (!piece.widget && !piece.layout);
    auto* box = new QHBoxLayout;
    Piece row = Whole(box, pieces);
    row.line.clear();
    for (const Piece& piece : pieces)
        row.line.insert(row.line.end(), piece.line.begin(), piece.line.end());
    // Only the first piece touches the left edge, so only its forms can line up with those above
    // and below the row.
    if (!pieces.empty())
        row.forms = pieces.front().forms;
    row.titled = Any(pieces, &Piece::titled);
    row.oneLine = std::all_of(pieces.begin(), pieces.end(), std::mem_fn(&Piece::oneLine));
    for (const Piece& piece : pieces) {
        // A text in the middle of a row belongs to what follows it, so it is set off from what
        // precedes it. The first has nothing before it and the last introduces nothing.
        if (piece.unnamed && piece.label && &piece != &pieces.front() && &piece != &pieces.back())
            piece.widget->setContentsMargins(LabelGap, 0, 0, 0);
        Qt::Alignment alignment;
        // Beside a taller piece, a short one is put at the bottom if the row has a titled field,
        // so that a button is level with the edit and not with the caption above it. Otherwise, or
        // when the row is tall, it stays at the top.
        if (!row.oneLine && piece.oneLine) {
            GiveLineHeight(piece);
            alignment = row.titled && !row.tall ? Qt::AlignBottom : Qt::AlignTop;
        }
        Append(*box, piece, piece.wide, alignment);
    }
    // Frames side by side share the width; fields keep their own.
    if (row.wide || !Any(pieces, &Piece::framed))
        AppendFiller(*box, row.wide);
    return row;
}

// Beside a taller neighbour, a column of frames can end level with it.
Piece ColumnOf(Pieces pieces, bool lastFrameFills = false)
{
    // As in RowOf, the flag must be set before Whole reads it.
    for (Piece& piece : pieces)
        piece.tall |= piece.weight > 0;
    auto* box = new QVBoxLayout;
    Piece column = Whole(box, pieces);
    bool grows = column.tall;
    for (const Piece& piece : pieces) {
        // Empty room takes up height inside the column but leaves column.tall alone, so the column
        // does not ask its parent for more.
        grows |= !piece.widget && !piece.layout;
        Append(*box, piece, piece.tall, piece.fills ? Qt::Alignment() : Qt::AlignLeft);
        // All pieces of a column start at its left edge, so all their forms take part.
        column.forms.insert(column.forms.end(), piece.forms.begin(), piece.forms.end());
    }
    AlignForms(column.forms);
    if (lastFrameFills && !grows && !pieces.empty() && pieces.back().framed)
        box->setStretch(box->count() - 1, 1);
    // The stretch is read before the filler is appended, so a last frame that was just stretched
    // counts as growing and the filler leaves it the room.
    AppendFiller(*box, grows || box->stretch(box->count() - 1) > 0);
    column.framed = Any(pieces, &Piece::framed);
    // A column around a single piece passes these traits on, so that wrapping a piece does not
    // change how a row aligns it.
    column.titled = pieces.size() == 1 && pieces.front().titled;
    column.oneLine = pieces.size() == 1 && pieces.front().oneLine;
    return column;
}

void AddCell(QGridLayout& grid, const Piece& cell, int line, int column, int span, bool lineIsLow)
{
    // A short field that does not ask for width keeps its own and sits at the left of its cell;
    // wide cells and taller ones that fill take the whole cell.
    Qt::Alignment alignment = cell.fills && !cell.oneLine ? Qt::Alignment()
                              : cell.wide                 ? Qt::Alignment()
                                                          : Qt::AlignLeft;
    // Needed only when something on the line is taller; on a low line the cells are level already.
    if (cell.oneLine && !lineIsLow) {
        GiveLineHeight(cell);
        alignment |= Qt::AlignTop;
    }
    if (cell.widget)
        grid.addWidget(cell.widget, line, column, 1, span, cell.framed ? Qt::Alignment() : alignment);
    else if (cell.layout)
        grid.addLayout(cell.layout, line, column, 1, span);
    // The last column of the span gets the stretch: a cell at column 1 that spans 3 widens column
    // 3, and the columns before it keep their width.
    if (cell.wide || cell.weight)
        grid.setColumnStretch(column + span - 1, std::max(cell.weight, 1));
    if (cell.tall)
        grid.setRowStretch(line, 1);
}

Piece FormOf(const std::vector<Pieces>& lines)
{
    Pieces all;
    int columns = 1;
    for (const Pieces& line : lines) {
        all.insert(all.end(), line.begin(), line.end());
        columns = std::max(columns, static_cast<int>(line.size()));
    }
    auto* grid = new QGridLayout;
    Piece form = Whole(grid, all);
    // Has to follow Whole, whose setSpacing sets both directions: 6 across, while 4 stays between
    // the lines.
    grid->setHorizontalSpacing(Gap + 2);

    int labelWidth = 0, at = 0;
    for (const Pieces& line : lines) {
        const int cells = static_cast<int>(line.size());
        const bool isLow = std::all_of(line.begin(), line.end(), std::mem_fn(&Piece::oneLine));
        for (int column = 0; column < cells; ++column) {
            // Captions and fields alternate, so a label in column 2, 4 and so on begins a new pair
            // and is set off from the field before it.
            if (column > 0 && column % 2 == 0 && line[column].label)
                line[column].widget->setContentsMargins(LabelGap, 0, 0, 0);
            // The last cell of a short line takes the remaining columns: with 4 columns and 2
            // cells, the second starts at column 1 and spans 3.
            AddCell(*grid, line[column], at, column, column + 1 == cells ? columns - column : 1, isLow);
        }
        // A label alone on its line spans the whole form, so it must not widen the caption column.
        if (cells > 1 && line.front().label)
            labelWidth = std::max(labelWidth, line.front().widget->sizeHint().width());
        ++at;
    }
    if (!form.wide)
        grid->setColumnStretch(columns - 1, 1);
    // Here at is one past the last line. That empty row takes the spare height and keeps the lines
    // together at the top.
    if (!form.tall)
        grid->setRowStretch(at, 1);
    if (labelWidth)
        form.forms = {{grid, labelWidth}};
    return form;
}

// For a piece that has a layout, as those from ColumnOf do; the new widget takes ownership of it.
QWidget* WidgetHolding(const Piece& content)
{
    auto* widget = new QWidget;
    widget->setLayout(content.layout);
    return widget;
}

// As large as its content while there is room.
class ScrollArea : public QScrollArea {
public:
    // QScrollArea limits its own hint, so the hint of the content is given instead. The content
    // must be set before anyone asks.
    QSize sizeHint() const override { return widget()->sizeHint(); }
};

} // namespace

// Turns a layout into the content of one container.
class LayoutBuilder {
public:
    using Span = std::span<const Layout>;

    static Piece Fill(TContainer& container, Span items)
    {
        QWidget& host = *container.Widget();
        // Whatever is still a direct child of the host after UnplaceAll is destroyed below, so the
        // widget of a declared control must have left it by then. The old layout has to go too,
        // because Qt does not replace a layout that is still set.
        container.UnplaceAll();
        delete host.layout();
        qDeleteAll(host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));

        LayoutBuilder builder(container, items.data());
        // The items are put in a column even when there is only one, so content.layout is never
        // null.
        Piece content = ColumnOf(builder.BuildAll(items, Qt::Horizontal));
        const int padding = container.padding;
        content.layout->setContentsMargins(padding, padding, padding, padding);
        host.setLayout(content.layout);
        for (TControl* child : container.children)
            child->ShowVisible();

        // A host that was already expanding in width stays so, while its height policy follows the
        // content at each filling. Place reads this policy when the container goes into its
        // parent, so a container must be filled before it is placed.
        content.wide |= host.sizePolicy().horizontalPolicy() == QSizePolicy::Expanding;
        host.setSizePolicy(content.wide ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                           content.tall ? QSizePolicy::Expanding : QSizePolicy::Preferred);
        return content;
    }

private:
    using Kind = Layout::Kind;

    LayoutBuilder(TContainer& container, const Layout* root) : container(container), root(root) {}

    // A divider lies in the direction given.
    Pieces BuildAll(Span items, Qt::Orientation dividers)
    {
        Pieces pieces;
        for (const Layout& item : items) {
            // A divider is the one item that depends on its surroundings: it stands upright
            // between the items of a row and lies flat between those of a column.
            pieces.push_back(item.kind == Kind::Rule ? Rule(dividers) : Build(item));
            pieces.back().weight = item.weight;
            // Both neighbours are built by now, and inner lines have tied their own captions
            // before an outer one gets its turn.
            if (pieces.size() > 1)
                Introduce(pieces[pieces.size() - 2], pieces.back());
        }
        return pieces;
    }

    static void Introduce(const Piece& before, const Piece& after)
    {
        if (!before.label || !after.first)
            return;
        // A focus control that the label already has is kept.
        if (!before.label->FocusControl)
            before.label->FocusControl = after.first;
        if (before.unnamed) {
            // A caption stays while any control of its line is shown, not only the first. A control that a caption
            // of its own precedes within the line is named by that one, the nearer.
            for (TControl* control : after.line) {
                // For the text "Period" before a row of from, "to" and until, the inner row has
                // already given until the label "to". Now from gets "Period", and until keeps "to"
                // but has both among its captions.
                if (!control->unnamedLabel)
                    control->unnamedLabel = before.label;
                control->captions.emplace_back(before.label);
                before.label->labelled.emplace_back(control);
            }
            before.label->ShowWithLine();
        }
    }

    Piece Build(const Layout& item)
    {
        const Span items = item.items;
        switch (item.kind) {
        case Kind::Control:
            return Place(*item.control);
        case Kind::Text:
            return Place(Unnamed<TLabel>(container, item.text), true);
        case Kind::Row:
            return RowOf(BuildAll(items, Qt::Vertical));
        case Kind::Column:
            // The root is the first item that Fill was given. Only a column below it may stretch
            // its last frame, since it can have a taller neighbour.
            return ColumnOf(BuildAll(items, Qt::Horizontal), &item != root);
        case Kind::Form:
            return BuildForm(items);
        case Kind::Titled:
            return BuildTitled(items);
        case Kind::Group:
        case Kind::Panel:
            return BuildBox(items);
        case Kind::Tabs:
            return BuildTabs(items);
        case Kind::Split:
            return BuildSplit(items);
        case Kind::Scroll:
            return BuildScroll(items);
        case Kind::Page:
            Raise("Layout: Page fora de Tabs.");
        default:
            // Empty room has neither widget nor layout. It counts as one line high so that a
            // Stretch does not make a row of short items look uneven.
            return {.oneLine = true};
        }
    }

    template <class Control, class... Args>
    static Control& Unnamed(TContainer& keeper, const Args&... args)
    {
        // The keeper owns the control. The reference returned stays valid when the list grows,
        // since the list holds pointers.
        keeper.unnamed.push_back(std::make_unique<Control>(keeper.ParentForm(), args...));
        return static_cast<Control&>(*keeper.unnamed.back());
    }

    // The declared container that an item names, or a new one with the item's text for a caption.
    template <class Declared, class Made>
    static Declared& ContainerFor(const Layout& item, TContainer& keeper)
    {
        if (item.kind == Kind::Text)
            return Unnamed<Made>(keeper, item.text);
        auto* declared = dynamic_cast<Declared*>(item.control);
        if (!declared)
            Raise("Layout: o primeiro item de Group, Panel ou Page deve ser seu título ou seu controle.");
        return *declared;
    }

    Piece Place(TControl& control, bool unnamed = false)
    {
        container.Adopt(control);
        QWidget* widget = control.Widget();
        const Qt::Orientations wants = widget->sizePolicy().expandingDirections();
        Piece piece{.widget = widget,
                    .first = unnamed ? nullptr : &control,
                    .line = unnamed ? std::vector<TControl*>() : std::vector<TControl*>{&control},
                    .label = dynamic_cast<TLabel*>(&control),
                    .unnamed = unnamed,
                    .wide = wants.testFlag(Qt::Horizontal),
                    .tall = wants.testFlag(Qt::Vertical),
                    .framed = widget->inherits("QGroupBox") || widget->inherits("QTabWidget")};
        const bool isContainer = dynamic_cast<TContainer*>(&control);
        // Up to one and a half line heights still pass: with a line height of 24, a hint of 36 is
        // one line and 37 is not. Text that wraps is left out because its height depends on its
        // width.
        piece.oneLine = !isContainer && !piece.tall && !piece.framed && !widget->hasHeightForWidth() &&
                        widget->sizeHint().height() <= Look::LineHeight() * 3 / 2;
        // Captioned buttons under one another are equally wide.
        const bool isButton = dynamic_cast<TCustomButton*>(&control) && !control.Caption().isEmpty();
        // What does not fill is aligned left at its own width by ColumnOf.
        piece.fills = piece.wide || piece.framed || isContainer || isButton;
        return piece;
    }

    static Piece Rule(Qt::Orientation direction)
    {
        auto* line = new QFrame;
        line->setFrameStyle((direction == Qt::Horizontal ? QFrame::HLine : QFrame::VLine) | int{QFrame::Plain});
        line->setForegroundRole(QPalette::Mid);
        return {.widget = line};
    }

    Piece BuildForm(Span lines)
    {
        std::vector<Pieces> cells;
        for (const Layout& line : lines)
            cells.push_back(BuildAll(line.items, Qt::Horizontal));
        return FormOf(cells);
    }

    Piece BuildTitled(Span items)
    {
        // The caption is built apart from the rest, so BuildAll does not pair them and Introduce
        // is called by hand with the whole row. The list must have a first item.
        const Piece label = Build(items.front());
        const Piece row = RowOf(BuildAll(items.subspan(1), Qt::Vertical));
        Introduce(label, row);
        Piece titled = ColumnOf({label, row});
        titled.layout->setSpacing(2);
        titled.titled = true;
        return titled;
    }

    Piece BuildBox(Span items)
    {
        auto& box = ContainerFor<TContainer, TGroupBox>(items.front(), container);
        // Filling comes before placing because Place reads the size policy that Fill sets.
        const Piece content = Fill(box, items.subspan(1));
        Piece piece = Place(box, items.front().kind == Kind::Text);
        piece.forms = content.forms;
        for (EdgeForm& form : piece.forms)
            form.depth += piece.framed;
        // A box without a frame looks like its bare content, so its neighbours treat it as that
        // content.
        if (!piece.framed) {
            piece.framed = content.framed;
            piece.titled = content.titled;
            piece.oneLine = content.oneLine;
        }
        return piece;
    }

    Piece BuildTabs(Span items)
    {
        // The first item may be a declared page control; otherwise one is made and every item is a
        // page.
        auto* declared = items.empty() ? nullptr : dynamic_cast<TPageControl*>(items.front().control);
        TPageControl& tabs = declared ? *declared : Unnamed<TPageControl>(container);
        bool tall = false;
        for (const Layout& page : items.subspan(declared ? 1 : 0)) {
            // A Page starts with its title or its tab sheet, and the rest is its content. A bare
            // text or sheet becomes a tab that is not filled here.
            auto& sheet = ContainerFor<TTabSheet, TTabSheet>(page.kind == Kind::Page ? page.items.front() : page, tabs);
            if (page.kind == Kind::Page)
                Fill(sheet, Span(page.items).subspan(1));
            // One page that wants height makes the whole control want it. The policy must be set
            // before Place reads it below.
            tall |= sheet.Widget()->sizePolicy().verticalPolicy() == QSizePolicy::Expanding;
            tabs.AddPage(sheet);
        }
        tabs.Widget()->setSizePolicy(QSizePolicy::Expanding, tall ? QSizePolicy::Expanding : QSizePolicy::Preferred);
        return Place(tabs, !declared);
    }

    Piece BuildSplit(Span items)
    {
        auto* splitter = new QSplitter(Qt::Vertical);
        splitter->setChildrenCollapsible(false);
        for (Piece piece : BuildAll(items, Qt::Horizontal)) {
            const int share = piece.weight ? piece.weight : piece.tall;
            // The share is already taken, so the weight can change on this copy. It makes a layout
            // fill the height of its pane, where ColumnOf would otherwise add a filler under it.
            piece.weight = 1;
            splitter->addWidget(piece.widget ? piece.widget : WidgetHolding(ColumnOf({piece})));
            splitter->setStretchFactor(splitter->count() - 1, share);
        }
        return {.widget = splitter, .wide = true, .tall = true};
    }

    Piece BuildScroll(Span items)
    {
        auto* area = new ScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->setWidgetResizable(true);
        area->setWidget(WidgetHolding(ColumnOf(BuildAll(items, Qt::Horizontal))));
        // Must follow setWidget, which turns the filling on. With both off, the background behind
        // the area shows through.
        area->widget()->setAutoFillBackground(false);
        area->viewport()->setAutoFillBackground(false);
        return {.widget = area, .wide = true, .tall = true};
    }

    TContainer& container;
    const Layout* root;
};

// The content is viewed as a list of one without a copy, and its address marks the root. It is
// needed only during the call, and a second call replaces what the first one built.
void TContainer::SetContent(const Layout& content)
{
    LayoutBuilder::Fill(*this, {&content, 1});
}
