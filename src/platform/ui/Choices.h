// Check boxes, radio buttons and groups, combo boxes and lists.
#pragma once

#include "platform/ui/FieldControl.h"

class QComboBox;
class QRadioButton;

/// OnChange and OnClick run on each real change: by the user, from code or with the row.
class TCheckBox : public TFieldControl {
public:
    TCheckBox(TForm* form, const QString& caption, const ControlOptions& options = {});

    bool Checked() const { return checked; }
    void SetChecked(bool value);

protected:
    void Load(const TField* field) override;
    void ShowCaption(const QString& translated) override;
    void Accelerate() override;
    bool ClicksItself() const override { return true; }

private:
    void Toggle();
    void ShowState(bool value);
    void Changed();

    QString valueChecked = "1", valueUnchecked = "0";
    bool checked = false;
};

class TDBCheckBox : public TCheckBox {
public:
    TDBCheckBox(TForm* form, const FieldRef& field, const QString& caption, const ControlOptions& options = {});
};

/// Checking one unchecks the others of the same parent, and runs its OnClick.
class TRadioButton : public TControl {
public:
    TRadioButton(TForm* form, const QString& caption, const ControlOptions& options = {});

    bool Checked() const { return checked; }
    void SetChecked(bool value);

protected:
    void ShowCaption(const QString& translated) override;
    void Accelerate() override;
    bool ClicksItself() const override { return true; }

private:
    void Choose();

    bool checked = false;
};

/// An item of a group or a list: `"Todos"`, or `{"Quilos", "P"}` when it stands for another value than its caption.
struct Choice {
    Choice(const char* caption) : Choice(QString(caption)) {}
    Choice(const QString& caption) : caption(caption), value(caption) {}
    Choice(const QString& caption, const Variant& value) : caption(caption), value(value.AsString()) {}

    QString caption;
    QString value;
    bool enabled = true;
};

/// One choice among fixed items, counted from 0; -1 is none.
class TChoiceControl : public TFieldControl {
public:
    const std::vector<Choice>& Items() const { return items; }
    int Count() const { return static_cast<int>(items.size()); }
    /// The items' captions, in order.
    QStringList Captions() const;
    /// Afterwards nothing is chosen, unless a bound field says so.
    void SetItems(std::vector<Choice> choices);
    void SetItems(const QStringList& captions);
    void SetItems(std::initializer_list<Choice> choices) { SetItems(std::vector<Choice>(choices)); }
    void AddItem(const Choice& choice);
    void SetItemEnabled(int item, bool value);
    /// The item with that caption, "&" apart, or -1.
    int IndexOf(const QString& caption) const;

    int ItemIndex() const { return index; }
    void SetItemIndex(int item);
    /// The chosen item's caption and value, or "".
    virtual QString Text() const;
    QString Value() const;
    void SetValue(const Variant& value);

protected:
    using TFieldControl::TFieldControl;

    /// The user picked that item.
    void Pick(int item);
    int IndexOfValue(const QString& value) const;

    virtual void ShowItems() = 0;
    virtual void ShowIndex() = 0;
    virtual bool FiresFromCode() const { return false; }

    void Load(const TField* field) override;
    bool ClicksItself() const override { return true; }

private:
    bool Choose(int item);

    std::vector<Choice> items;
    int index = -1;
};

/// OnChange and OnClick run when the user or SetItemIndex really changes the choice; never because the field changed or
/// the data set scrolled. An empty caption leaves out the frame.
class TRadioGroup : public TChoiceControl {
public:
    TRadioGroup(TForm* form, const QString& caption, std::vector<Choice> items, const ControlOptions& options = {});

    QWidget* FocusWidget() const override;

protected:
    void ShowItems() override;
    void ShowIndex() override;
    bool FiresFromCode() const override { return true; }
    void ShowCaption(const QString& translated) override;
    bool HandleKey(const KeyEvent& key) override;

private:
    std::vector<QRadioButton*> buttons;
    const int columns;
};

class TDBRadioGroup : public TRadioGroup {
public:
    TDBRadioGroup(TForm* form, const FieldRef& field, const QString& caption, std::vector<Choice> items,
                  const ControlOptions& options = {});
};

/// OnChange and OnClick run when the user changes the choice, and OnCloseUp after each pick, by mouse or by keys. None
/// runs for a change made by code.
class TComboBox : public TChoiceControl {
public:
    explicit TComboBox(TForm* form, std::vector<Choice> items = {}, const ControlOptions& options = {});

    /// May be a text that is not in the list: one typed in an editable box, set by code, or held by the field.
    QString Text() const override;
    void SetText(const QString& text);

    Event<> OnCloseUp;

protected:
    void ShowItems() override;
    void ShowIndex() override;
    void Load(const TField* field) override;

private:
    QComboBox* Box() const;
    void Typed(const QString& text);
    void ShowOtherText(const QString& text);

    QString otherText;
    const int chars;
};

class TDBComboBox : public TComboBox {
public:
    TDBComboBox(TForm* form, const FieldRef& field, std::vector<Choice> items, const ControlOptions& options = {});
};

class TListBox : public TChoiceControl {
public:
    explicit TListBox(TForm* form, std::vector<Choice> items = {}, const ControlOptions& options = {});

protected:
    void ShowItems() override;
    void ShowIndex() override;
};

/// The rows that a look-up combo offers: `{Q_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL"}`. Several shown fields are
/// parted by ";".
struct LookupList {
    TDataSet& rows;
    QString keyField;
    QString shownFields;
};

/// Keeps its list's data set on the chosen row. Its handlers run as those of TComboBox do.
class TLookupCombo : public TFieldControl {
public:
    explicit TLookupCombo(TForm* form, const ControlOptions& options = {});
    TLookupCombo(TForm* form, const LookupList& list, const ControlOptions& options = {});
    ~TLookupCombo() override;

    void SetList(const LookupList& list);

    /// Null while nothing is chosen.
    const Variant& KeyValue() const { return key; }
    void SetKeyValue(const Variant& value);
    /// "" when the key is not in the list.
    QString Text() const;

    /// Whether Delete takes the choice back.
    bool AllowsEmpty = false;

    Event<> OnCloseUp;

protected:
    void Load(const TField* field) override;
    bool HandleKey(const KeyEvent& pressed) override;
    bool ClicksItself() const override { return true; }

private:
    QComboBox* Box() const;
    void Pick(Variant value);
    void ReadList();
    int ShowKey();
    void MoveList();

    std::unique_ptr<DataLink> listLink;
    QString keyField, shownFields;
    std::vector<Variant> keys;
    Variant key;
};

class TDBLookupCombo : public TLookupCombo {
public:
    TDBLookupCombo(TForm* form, const FieldRef& field, const LookupList& list, const ControlOptions& options = {});
};
