/*
 * Turns a column's definition and its live field into what the grid shows: caption, format, the
 * text of a value, the footer, and the value that a row holds. The field is looked up by name at
 * each call, so a column keeps no pointer into a data set that may close. Setters change the
 * definition, then tell the shared grid state what has to be redone.
 */
#include "platform/ui/GridColumn.h"

#include "platform/core/EditMask.h"
#include "platform/core/Format.h"
#include "platform/ui/grid/GridState.h"

namespace {

QString Formatted(const Variant& value, const QString& format)
{
    if (value.Type() == Variant::Kind::DateTime)
        return format.isEmpty() ? DateTimeToStr(value.AsDateTime()) : FormatDateTime(format, value.AsDateTime());
    if (value.IsNumber() && !format.isEmpty())
        return FormatFloat(format, value.AsFloat());
    return value.AsString();
}

} // namespace

void ColumnDef::Take(const Col::CheckValues& value)
{
    checkValues = value;
    flags |= Col::Check;
}

GridColumn::GridColumn(GridState& grid, ColumnDef definition, int band)
    : grid(grid), definition(std::move(definition)), band(band)
{}

void GridColumn::SetFieldName(const QString& name)
{
    definition.field = name;
    // The filter lists texts of the former field and would go on hiding rows by values that the
    // column no longer shows.
    grid.rows.filters.erase(this);
    grid.RowsChanged();
}

TField* GridColumn::Field() const
{
    const TDataSet* set = grid.OpenSet();
    return set ? set->FindField(definition.field) : nullptr;
}

int GridColumn::Index() const
{
    return int(std::ranges::find(grid.columns, this, &std::unique_ptr<GridColumn>::get) - grid.columns.begin());
}

QString GridColumn::Caption() const
{
    if (definition.caption)
        return *definition.caption;
    const TField* field = Field();
    return field && !field->DisplayLabel.isEmpty() ? field->DisplayLabel : definition.field;
}

void GridColumn::SetCaption(const QString& caption)
{
    definition.caption = caption;
    grid.LookChanged();
}

void GridColumn::Set(Col::Flag flag, bool on)
{
    definition.flags = on ? definition.flags | flag : definition.flags & ~flag;
    // Grouping alters the lines themselves, so only that flag rebuilds the rows. Totals are
    // dropped for any flag, as Sum, Min and Count are flags too.
    if (flag & Col::GroupBy)
        grid.rows.Invalidate();
    grid.rows.InvalidateTotals();
    grid.LookChanged();
}

QString GridColumn::Format() const
{
    const TField* field = definition.format.isEmpty() ? Field() : nullptr;
    return field ? field->DisplayFormat : definition.format;
}

void GridColumn::SetFormat(const QString& format)
{
    definition.format = format;
    grid.LookChanged();
}

void GridColumn::SetWidth(int characters)
{
    definition.width = characters;
    grid.LookChanged();
}

void GridColumn::SetBackground(Color color)
{
    definition.background = color;
    grid.LookChanged();
}

// The first case that fits wins. A value that matches no choice falls through to the later cases:
// with choices 1 and 2 and no format or mask, a 7 reads "7".
QString GridColumn::TextOf(const Variant& value) const
{
    if (Has(Col::Check))
        return IsChecked(value) ? "Sim" : "Não";
    for (const auto& [stored, caption] : definition.choices.items)
        if (stored == value)
            return caption;
    if (value.Type() == Variant::Kind::Bytes)
        return "(arquivo)";
    if (const TField* field = Field(); field && !field->EditMask.isEmpty() && value.Type() == Variant::Kind::String)
        return FormatMaskText(field->EditMask, value.AsString());
    return Formatted(value, Format());
}

bool GridColumn::IsNumeric() const
{
    const FieldType type = Field() ? Field()->DataType() : FieldType::Unknown;
    return type == FieldType::Integer || type == FieldType::Float || type == FieldType::Currency;
}

bool GridColumn::IsChecked(const Variant& value) const
{
    return value == definition.checkValues.checked;
}

bool GridColumn::HasTotal() const
{
    return definition.flags & (Col::Sum | Col::Min | Col::Count);
}

Variant GridColumn::Total() const
{
    grid.CatchUp();
    return grid.rows.Total(*this);
}

QString GridColumn::FooterText(const Variant& total) const
{
    // A count with no footer format of its own is shown plain: 12 rows in a column formatted
    // "0.00" read "12", while a sum of 12 would show its decimals.
    const QString format = !definition.footerFormat.isEmpty() || Has(Col::Count) ? definition.footerFormat : Format();
    QString text = Formatted(total, format);
    OnFooterText(total, text);
    return text;
}

Variant GridRow::operator[](const QString& field) const
{
    return ValueOf((*set)[field]);
}

Variant GridRow::operator[](const GridColumn& column) const
{
    const TField* field = column.Field();
    return field ? ValueOf(*field) : Variant();
}

Variant GridRow::ValueOf(const TField& field) const
{
    // Without copied values, the row reads the data set by record number. Copied values stand in
    // the order of the set's fields, so the field must belong to this set.
    if (!values)
        return set->ValueAt(recNo, field);
    return values[std::ranges::find(set->Fields(), &field) - set->Fields().begin()];
}
