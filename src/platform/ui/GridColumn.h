// The columns of a grid, and what its handlers see of a row and of a cell.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/ui/Color.h"
#include "platform/ui/Icon.h"

class GridColumn;

/// What may follow the field and the caption in a column's declaration. A plain text there is the display format.
namespace Col {

enum Flag : unsigned {
    Hidden = 1 << 0,
    Editable = 1 << 1,
    /// The row is posted as soon as the cell changes.
    PostsAtOnce = 1 << 2,
    /// A check box over 1 and 0.
    Check = 1 << 3,
    /// The check box with which the user marks rows.
    Mark = Check | Editable | PostsAtOnce,
    /// The cell has a button, or is a link; either fires OnButtonClick.
    Button = 1 << 4,
    Link = 1 << 5,
    /// What the footer shows under the column.
    Sum = 1 << 6,
    Min = 1 << 7,
    Count = 1 << 8,
    /// The rows are gathered under one heading for each value.
    GroupBy = 1 << 9,
    NoSort = 1 << 10,
    /// The keyboard passes over it.
    NoFocus = 1 << 11,
    Left = 1 << 12,
    Center = 1 << 13,
    Right = 1 << 14,
    UpperCase = 1 << 15,
    /// The title stands centred over the column, whatever the alignment of its cells.
    CenteredTitle = 1 << 16,
    /// The user cannot drag the column wider or narrower: it keeps the width it was given.
    FixedWidth = 1 << 17,
};

/// In characters. Without it a column is as wide as its content.
struct Width {
    int characters;
};

/// The stored values of a check box that does not hold 1 and 0.
struct CheckValues {
    Variant checked;
    Variant unchecked;
};

/// The captions shown, and offered, for stored values: `Col::Choices{{{"P", "Própria"}, {"T", "Terceiros"}}}`.
struct Choices {
    std::vector<std::pair<Variant, QString>> items;
};

/// The footer's format, where it is not the column's.
struct FooterFormat {
    QString mask;
};

/// In a table of columns, starts a band: the columns that follow stand under its caption.
struct Band {
    enum Fixed { Scrolls, FixedLeft, FixedRight };

    QString caption;
    Fixed fixed = Scrolls;
    /// A hidden band hides its columns, whatever each of them says.
    bool visible = true;
};

} // namespace Col

/// One line in a table of columns. A colour among the options is the background.
struct ColumnDef {
    ColumnDef(Col::Band band) : band(std::move(band)) {}

    /// Without a caption the field's display label is shown.
    template <class... Options>
    ColumnDef(QString field, std::optional<QString> caption, const Options&... options)
        : field(std::move(field)), caption(std::move(caption))
    {
        (Take(options), ...);
    }
    ColumnDef(const char* field) : field(field) {}

    QString field;
    std::optional<QString> caption;
    QString format;
    unsigned flags = 0;
    int width = 0;
    Color background = Color::Default;
    Col::CheckValues checkValues{1, 0};
    Col::Choices choices;
    QString footerFormat;
    std::optional<Col::Band> band;

private:
    void Take(const char* mask) { format = mask; }
    void Take(const QString& mask) { format = mask; }
    void Take(Col::Flag flag) { flags |= flag; }
    void Take(Col::Width value) { width = value.characters; }
    void Take(Color color) { background = color; }
    void Take(const Col::Choices& value) { choices = value; }
    void Take(const Col::FooterFormat& value) { footerFormat = value.mask; }
    void Take(const Col::CheckValues& value);
};

class GridState;

class GridColumn {
public:
    GridColumn(GridState& grid, ColumnDef definition, int band);

    const QString& FieldName() const { return definition.field; }
    void SetFieldName(const QString& name);
    /// Null while the data set is closed, or has no such field.
    TField* Field() const;
    /// Counted from 0, hidden columns included.
    int Index() const;

    QString Caption() const;
    void SetCaption(const QString& caption);
    bool Visible() const { return !Has(Col::Hidden); }
    void SetVisible(bool visible) { Set(Col::Hidden, !visible); }
    bool ReadOnly() const { return !Has(Col::Editable); }
    void SetReadOnly(bool readOnly) { Set(Col::Editable, !readOnly); }
    bool Has(Col::Flag flag) const { return (definition.flags & flag) == flag; }
    void Set(Col::Flag flag, bool on);
    /// The column's display format, or else its field's.
    QString Format() const;
    void SetFormat(const QString& format);
    void SetWidth(int characters);
    void SetBackground(Color color);

    /// How the column shows a value.
    QString TextOf(const Variant& value) const;
    bool IsNumeric() const;
    bool IsChecked(const Variant& value) const;
    /// What the footer shows, over the rows that the grid shows.
    Variant Total() const;
    bool HasTotal() const;
    QString FooterText(const Variant& total) const;

    const ColumnDef& Definition() const { return definition; }
    int Band() const { return band; }

    /// Sees the typed text before it is stored, with the row in edit state; it may change the text, or refuse it by
    /// raising.
    Event<QString&> OnValidate;
    /// The user's value has reached the field, and the row is not yet posted.
    Event<> OnChange;
    /// The cell's row is the current one.
    Event<> OnButtonClick;
    /// May reword the footer. It runs while painting: checks of a total belong in the data set's AfterPost.
    Event<const Variant&, QString&> OnFooterText;

private:
    GridState& grid;
    ColumnDef definition;
    int band;
};

/// A row's values, read without moving the cursor. It holds until the rows change.
class GridRow {
public:
    GridRow(const TDataSet& set, int recNo) : set(&set), recNo(recNo) {}
    /// A copy of a row, in the order of the set's fields.
    GridRow(const TDataSet& set, const Variant* values) : set(&set), values(values) {}

    Variant operator[](const QString& field) const;
    /// Null for a column without a field.
    Variant operator[](const GridColumn& column) const;
    TBookmark Bookmark() const { return set->BookmarkAt(recNo); }

private:
    Variant ValueOf(const TField& field) const;

    const TDataSet* set;
    int recNo = 0;
    const Variant* values = nullptr;
};

/// A cell about to be drawn; `cell["SITUACAO"]` reads any field of its row.
struct GridCell : GridRow {
    const GridColumn& column;
    /// A selected cell is drawn white on dark blue, whatever colours are set here.
    bool selected = false;

    QString text;
    Color color = Color::Default;
    Color background = Color::Default;
    bool bold = false;
    bool italic = false;
    bool struckOut = false;
    bool button = false;
    Icon icon = Icon::None;
    QString hint;
};
