// Declared layouts. Only a screen's layout file needs this header.
//
//     SetBody(Column{
//         Group{"Veículo", Form{
//             {"Placa", Row{E_Placa, B_Veiculo, T_Modelo}},
//             {"Saída", E_Saida, "Retorno", E_Retorno},
//         }},
//         Tabs{Page{"&Itens", Row{Grid, Column{B_Inclui, B_Exclui}}}, Page{TabObs, M_Observacao}},
//     });
//
// An item is a control, a text (which becomes a label, shown and hidden with the control that follows it), or another
// layout. Spare room goes to the items that want it (grids, memos, tabs, field texts, `.stretch`, Grow, Stretch), and
// otherwise stays empty at the right and at the bottom. The tab order is the order of writing.
#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

class TControl;

class Layout {
public:
    enum class Kind {
        Control,
        Text,
        Stretch,
        Rule,
        Row,
        Column,
        Form,
        Titled,
        Group,
        Panel,
        Tabs,
        Page,
        Split,
        Scroll
    };

    Layout(TControl& control);
    Layout(const char* text);
    Layout(const QString& text);
    /// For layouts that are put together at run time.
    explicit Layout(Kind kind, std::vector<Layout> items = {});
    Layout(const Layout& other);
    Layout& operator=(const Layout& other);
    ~Layout();

    void Add(const Layout& item);

protected:
    Layout(Kind kind, std::initializer_list<Layout> items);

    int weight = 0;

private:
    friend class LayoutBuilder;

    Kind kind;
    TControl* control = nullptr;
    QString text;
    std::vector<Layout> items;
};

inline namespace layout {

using LayoutItems = std::initializer_list<Layout>;

/// Empty room that grows.
extern const Layout Stretch;
/// A thin dividing line.
extern const Layout Divider;

struct Row : Layout {
    Row(LayoutItems items);
};

struct Column : Layout {
    Column(LayoutItems items);
};

/// Lines of label and item, or of several such pairs, in aligned columns. A line's last item takes the remaining
/// columns, and a line of one item takes them all. Forms that lie under one another align their first labels.
struct Form : Layout {
    Form(std::initializer_list<LayoutItems> lines);
};

/// A label above a row of items: `Titled{"Cliente", E_Cliente, B_Cliente}`.
struct Titled : Layout {
    Titled(LayoutItems labelAndItems);
};

/// A frame around a column of items. The first is its caption, or a TGroupBox.
struct Group : Layout {
    Group(LayoutItems boxAndItems);
};

/// A TPanel, then the column of items in it. Hidden, it takes no room.
struct Panel : Layout {
    Panel(LayoutItems panelAndItems);
};

/// Pages, after the TPageControl when one is declared.
struct Tabs : Layout {
    Tabs(LayoutItems pages);
};

/// A caption or a TTabSheet, then the column of items on it.
struct Page : Layout {
    Page(LayoutItems sheetAndItems);
};

/// Items under one another, with a bar between them that the user can drag.
struct Split : Layout {
    Split(LayoutItems items);
};

/// A column of items that scrolls when there is no room for it.
struct Scroll : Layout {
    Scroll(LayoutItems items);
};

/// Gives an item spare room in its row or column, in proportion to the weight.
struct Grow : Layout {
    Grow(const Layout& item, int weight = 1);
};

} // namespace layout
