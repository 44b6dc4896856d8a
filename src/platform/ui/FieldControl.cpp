/*
 * Ties a control to a field through a DataLink, whose events drive both directions. Changes in the
 * data reach the control through Reload, which calls the virtual Load; a request for pending input
 * calls CommitTyped. User changes go through BeginEdit, then Store. The settings last shown are
 * kept, so that Settle can reload when they change without an event.
 */
#include "platform/ui/FieldControl.h"

#include "platform/data/DataSource.h"
#include "platform/ui/Form.h"

// These change with no notice, typically just after the data set has opened.
TFieldControl::Settings TFieldControl::SettingsOf(const TField* field)
{
    return field ? Settings{true, field->DisplayFormat, field->EditMask, field->ReadOnly} : Settings();
}

TFieldControl::TFieldControl(TForm* form, QWidget* widget, const ControlOptions& options)
    : TControl(form, widget, options)
{}

// Defined here because the header only forward-declares DataLink, and unique_ptr needs the
// complete type to delete it.
TFieldControl::~TFieldControl() = default;

void TFieldControl::Bind(const FieldRef& field)
{
    if (!link)
        Subscribe();
    fieldName = field.name;
    TForm& owner = *ParentForm();
    // Removed first, so that binding anew leaves neither a stale entry nor a second one.
    std::erase_if(owner.sourceUsers, [this](const TControl* user) { return user == this; });
    if (field.dataSet) {
        link->Attach(field.dataSet);
    } else if (field.source) {
        link->Attach(field.source);
    } else {
        owner.sourceUsers.push_back(this);
        link->Attach(static_cast<TDataSource*>(owner.sharedSource.Get()));
    }
    Reload();
}

void TFieldControl::SetDataSource(TDataSource* source)
{
    // A FieldRef with no source means the form's own, so null is replaced by this source, which
    // stays alive for the whole program.
    static TDataSource none;
    Bind({source ? *source : none, fieldName});
}

void TFieldControl::Subscribe()
{
    link = std::make_unique<DataLink>();
    link->OnActiveChanged = link->OnDataSetChanged = link->OnScrolled = [this] { Reload(); };
    link->OnFieldChanged = [this](TField& field) {
        if (&field == Field())
            Reload();
    };
    link->OnStateChanged = [this] {
        // Entering edit state must not reload over the typing; leaving it makes EditedField null,
        // so the stored value is shown again.
        if (!EditedField())
            Reload();
    };
    link->OnUpdateData = [this] { CommitTyped(); };
}

TDataSet* TFieldControl::DataSet() const
{
    return link ? link->DataSet() : nullptr;
}

TField* TFieldControl::Field() const
{
    return link && link->Active() ? DataSet()->FindField(fieldName) : nullptr;
}

TField* TFieldControl::EditedField() const
{
    TField* field = Field();
    return field && DataSet()->Editing() ? field : nullptr;
}

void TFieldControl::Reload()
{
    // What the user has just typed, and which started the edit, must not be overwritten by it.
    if (!link || startingEdit)
        return;
    const TField* field = Field();
    // The new settings are kept before the comparison, so ShowReadOnly runs once per change and
    // before Load.
    if (Settings now = SettingsOf(field); std::exchange(settings, now) != now)
        ShowReadOnly();
    Load(field);
}

void TFieldControl::Settle()
{
    if (link && settings != SettingsOf(Field()))
        Reload();
}

bool TFieldControl::LooksLocked() const
{
    return ReadOnly() || InLockedContainer() || (Field() && Field()->ReadOnly);
}

bool TFieldControl::BeginEdit()
{
    if (ReadOnly() || (link && (!Field() || Field()->ReadOnly)))
        return false;
    // Events raised inside Edit reach Reload, which returns early while this is set.
    const Temporarily mark(startingEdit, true);
    return !link || link->Edit();
}

void TFieldControl::Store(const Variant& value)
{
    TField* field = EditedField();
    try {
        if (field)
            *field = value;
    } catch (...) {
        Reload();
        throw;
    }
}
