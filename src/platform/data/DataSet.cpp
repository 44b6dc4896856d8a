// Opening and closing, the fields, and what the controls are told.
#include "platform/data/DataSet.h"

#include "platform/data/RowFilter.h"

#include <numeric>

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet()
{
    // Not Close, which would raise BeforeClose and AfterClose while the object is being destroyed.
    Unload();
    links.Release();
}

QString TDataSet::Describe() const
{
    return Name.isEmpty() ? "Tabela em memória" : Name;
}

void TDataSet::Fail(const QString& problem) const
{
    throw EDatabaseError(Describe() + ": " + problem);
}

void TDataSet::CheckActive() const
{
    if (!Active())
        Fail("operação impossível com a consulta fechada.");
}

void TDataSet::Open()
{
    if (Active())
        return;
    BeforeOpen(*this);
    // A BeforeOpen handler may have opened the set itself; fetching again would load it twice.
    if (Active())
        return;
    try {
        Load(Fetch());
    } catch (...) {
        // Load turns the state to Browse before it is done, so a failure halfway would leave the
        // set looking open.
        Unload();
        throw;
    }
    ++openCount;
    Notify(DataEvent::Active);
    Notify(DataEvent::State);
    AfterOpen(*this);
    // An AfterOpen handler may have closed the set again.
    if (Active())
        AfterScroll(*this);
}

void TDataSet::Close()
{
    if (!Active())
        return;
    BeforeClose(*this);
    // The rows go before the notices, so the controls already find the set inactive when they hear
    // of it.
    Unload();
    Closed();
    Notify(DataEvent::Active);
    Notify(DataEvent::State);
    AfterClose(*this);
}

void TDataSet::Load(ResultSet result)
{
    const size_t width = result.columns.size();
    // A result without columns has no rows either, and would otherwise divide by zero.
    const size_t count = width ? result.cells.size() / width : 0;
    // With the same columns as last time the fields stay bound as they are.
    if (!HasColumns(result.columns))
        BindFields(result.columns);
    state = DataSetState::Browse;

    // Without calculated fields the fetched cells already have the final layout and are taken
    // whole. Otherwise each row is widened: 3 columns and 1 calculated field make 4 cells, so the
    // row with index 2 moves from cell 6 to cell 8, and its last cell is left for Calculate.
    if (fields.size() == width)
        cells = std::move(result.cells);
    else {
        cells.resize(count * fields.size());
        for (size_t row = 0; row < count; ++row) {
            std::move(&result.cells[row * width], &result.cells[row * width] + width, Cells(row));
            Calculate(Cells(row));
        }
    }

    removed.assign(count, false);
    order.resize(count);
    // Starts as 0, 1, 2..., the order in which the rows were fetched.
    std::iota(order.begin(), order.end(), 0);
    CollectShownRows();
    SetPosition(0);
    bof = true;
}

void TDataSet::Unload()
{
    state = DataSetState::Inactive;
    // A new list gives the memory back, where clear would keep the capacity.
    cells = QList<Variant>();
    order.clear();
    shown.clear();
    modified = false;
    SetPosition(0);
}

bool TDataSet::Active() const
{
    return state != DataSetState::Inactive;
}

DataSetState TDataSet::State() const
{
    return state;
}

bool TDataSet::Editing() const
{
    return state == DataSetState::Edit || state == DataSetState::Insert;
}

bool TDataSet::Inserting() const
{
    return state == DataSetState::Insert;
}

void TDataSet::SetState(DataSetState newState)
{
    // exchange returns the old state, so setting the same one again tells the controls nothing.
    if (std::exchange(state, newState) != newState)
        Notify(DataEvent::State);
}

bool TDataSet::HasColumns(const std::vector<ColumnInfo>& columns) const
{
    const auto calculated = std::ranges::count_if(knownFields, [](const auto& field) { return field->calculated; });
    const auto same = [](const ColumnInfo& column, const TField* field) {
        return column.type == field->info.type && column.size == field->info.size &&
               column.precision == field->info.precision && column.scale == field->info.scale &&
               column.name == field->info.name;
    };
    // The sizes are compared first, since std::equal reads as many fields as there are columns. A
    // calculated field added since the last opening makes them differ and forces a new binding.
    return fields.size() == columns.size() + calculated &&
           std::equal(columns.begin(), columns.end(), fields.begin(), same);
}

void TDataSet::BindFields(const std::vector<ColumnInfo>& columns)
{
    // Column -1 marks a field as not bound. The objects themselves stay in knownFields, so
    // references to them remain good.
    for (TField* field : std::exchange(fields, {}))
        field->column = -1;
    const auto bind = [this](TField& field) {
        field.column = static_cast<int>(fields.size());
        fields.push_back(&field);
    };

    for (ColumnInfo column : columns) {
        // A repeated name becomes NAME_1, NAME_2...
        const QString name = column.name;
        TField* field = &Field(name);
        // The name is taken if this pass already bound it or a calculated field has it. ID, ID, ID
        // become ID, ID_1, ID_2.
        for (int repeat = 1; field->column >= 0 || field->calculated; ++repeat) {
            column.name = name + '_' + QString::number(repeat);
            field = &Field(column.name);
        }
        field->info = column;
        bind(*field);
    }
    // Calculated fields come after the fetched ones; Load counts on that when it copies a row to
    // the start of its cells.
    for (const auto& field : knownFields)
        if (field->calculated)
            bind(*field);
}

TField* TDataSet::KnownField(const QString& name) const
{
    return fieldsByName.value({name});
}

TField* TDataSet::FindField(const QString& name) const
{
    TField* field = KnownField(name);
    // While the set is open, a known field that the result did not bring counts as missing; while
    // it is closed, any known field is found.
    return field && (field->column >= 0 || !Active()) ? field : nullptr;
}

TField& TDataSet::operator[](const QString& name) const
{
    TField* field = FindField(name);
    if (!field)
        Fail("campo '" + name + (Active() ? "' não encontrado." : "' não encontrado; a consulta está fechada."));
    return *field;
}

const std::vector<TField*>& TDataSet::Fields() const
{
    return fields;
}

TField& TDataSet::Field(const QString& name)
{
    TField*& field = fieldsByName[{name}];
    // Created on first request, so a field can be prepared before the set is opened. The vector
    // holds pointers, so its growth does not move the fields.
    if (!field)
        field = knownFields.emplace_back(new TField(*this, name)).get();
    return *field;
}

TField& TDataSet::AddCalculatedField(const QString& name, FieldType type)
{
    // Rows get their width when they are loaded, and an open set has no cell for one more field.
    if (Active())
        Fail("o campo calculado '" + name + "' deve ser criado com a consulta fechada.");
    TField& field = Field(name);
    field.calculated = true;
    field.info.type = type;
    return field;
}

void TDataSet::Notify(DataEvent event, TField* field)
{
    if (disabledCount == 0)
        links.Notify(event, field);
    else if (event == DataEvent::Active)
        reopenedWhileDisabled = true;
}

void TDataSet::DisableControls()
{
    // Calls nest, and only the outermost one records the state to compare with later.
    if (disabledCount++ == 0)
        stateWhenDisabled = state;
}

void TDataSet::EnableControls()
{
    // A call without a matching DisableControls does nothing, and an inner one only lowers the
    // count.
    if (disabledCount == 0 || --disabledCount > 0)
        return;
    const bool reopened = std::exchange(reopenedWhileDisabled, false);
    if (reopened)
        Notify(DataEvent::Active);
    if (state != stateWhenDisabled)
        Notify(DataEvent::State);
    // Stands for whatever changes to rows, fields or position went untold; after a reopening the
    // Active notice has done that.
    if (!reopened && Active())
        Notify(DataEvent::Rows);
}

bool TDataSet::ControlsDisabled() const
{
    return disabledCount > 0;
}

DisabledControls::DisabledControls(TDataSet& set) : enable([&set] { set.EnableControls(); })
{
    set.DisableControls();
}

KeptPosition::KeptPosition(TDataSet& set)
    : disabled(set), restore([&set, bookmark = set.Bookmark()] {
          if (set.Active())
              set.GotoBookmark(bookmark);
      })
{}
