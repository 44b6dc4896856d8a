// The base of the controls that can show and edit a field. The TDB… classes are those that start out bound to one.
#pragma once

#include "platform/core/Variant.h"
#include "platform/ui/Control.h"

class DataLink;
class TDataSet;
class TDataSource;
class TField;

/// `"PLACA"` is a field of the form's own source (TForm::SetDataSource); `{DS_Itens, "VALOR"}` and `{Q_Itens, "VALOR"}`
/// name another.
struct FieldRef {
    FieldRef(const char* name) : name(name) {}
    FieldRef(const QString& name) : name(name) {}
    FieldRef(TDataSource& source, const QString& name) : name(name), source(&source) {}
    FieldRef(TDataSet& dataSet, const QString& name) : name(name), dataSet(&dataSet) {}

    QString name;
    TDataSource* source = nullptr;
    TDataSet* dataSet = nullptr;
};

/// Typing in a bound control puts its data set into edit state. Setting its value from code writes the field while the
/// data set is being edited, and otherwise changes only what is shown.
class TFieldControl : public TControl {
public:
    ~TFieldControl() override;

    /// Binds it, or binds it anew; the source may be another form's, and may die first.
    void Bind(const FieldRef& field);
    void SetDataSource(TDataSource* source);

    bool IsBound() const { return link != nullptr; }
    const QString& DataField() const { return fieldName; }
    /// Null when there is none.
    TDataSet* DataSet() const;
    /// Null while the data set is closed, or has no such field.
    TField* Field() const;

    Event<> OnChange;

protected:
    TFieldControl(TForm* form, QWidget* widget, const ControlOptions& options);

    /// Shows the field, which is null while there is none. Handlers must not run then: the form may be dying.
    virtual void Load(const TField* field) = 0;
    void Reload();

    /// Whether the user may change the value now; a bound control's data set is then being edited.
    bool BeginEdit();
    /// The field, while its data set is being edited.
    TField* EditedField() const;
    /// Assigns the edited field, if any; when the field refuses, shows its value again and passes the error on.
    void Store(const Variant& value);

    bool LooksLocked() const override;
    void Settle() override;

private:
    /// What of the field shows besides its value. Compared at every idle, so it holds the texts as they are.
    struct Settings {
        bool bound = false;
        QString format, mask;
        bool readOnly = false;

        bool operator==(const Settings&) const = default;
    };

    static Settings SettingsOf(const TField* field);
    void Subscribe();

    std::unique_ptr<DataLink> link;
    QString fieldName;
    Settings settings; ///< as last shown
    bool startingEdit = false;
};
