/*
 * Check boxes, radio buttons, radio groups and list boxes that keep their own state and make the
 * Qt widget follow it. Qt has already changed its widget when a click is reported, so the handlers
 * first or finally show the kept state again, which undoes a refused click. A user's change in a
 * check box or item list goes through BeginEdit, then Store, then OnChange and Click. Load goes
 * the other way, from field to widget, without storing. TChoiceControl holds the item logic and
 * leaves the drawing to ShowItems and ShowIndex of its subclasses.
 */
#include "platform/ui/Choices.h"

#include "platform/data/Field.h"
#include "platform/ui/Translation.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

namespace {

QAbstractButton& BoxOf(const TControl& control)
{
    return static_cast<QAbstractButton&>(*control.Widget());
}

QRadioButton* NewRadioButton()
{
    auto* button = new QRadioButton;
    // Qt would otherwise uncheck siblings by itself and refuse to uncheck the last one, and a
    // group with no choice could not be shown.
    button->setAutoExclusive(false);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QWidget* NewRadioFrame(bool framed)
{
    QWidget* frame = framed ? new QGroupBox : new QWidget;
    frame->setFocusPolicy(Qt::TabFocus);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(framed ? QMargins(5, 4, 5, 4) : QMargins());
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    return frame;
}

} // namespace

TCheckBox::TCheckBox(TForm* form, const QString& caption, const ControlOptions& options)
    : TFieldControl(form, new QCheckBox, options)
{
    if (options.values) {
        // "S;N" gives "S" for checked and "N" for unchecked. The second part is everything after
        // the first semicolon, and is empty when there is none.
        valueChecked = QString(options.values).section(';', 0, 0);
        valueUnchecked = QString(options.values).section(';', 1);
    }
    SetCaption(caption);
    // Shows the initial state directly, since SetChecked would store it and fire the handlers.
    ShowState(options.checked);
    QObject::connect(&BoxOf(*this), &QAbstractButton::clicked, [this] { UserAction([this] { Toggle(); }); });
}

void TCheckBox::SetChecked(bool value)
{
    if (value == checked)
        return;
    ShowState(value);
    // A Boolean field receives the truth value itself; any other gets the text that stands for the
    // state.
    Store(Field() && Field()->DataType() == FieldType::Boolean ? Variant(value)
          : value                                              ? valueChecked
                                                               : valueUnchecked);
    Changed();
}

void TCheckBox::Toggle()
{
    // Qt has flipped the box already. If it was unchecked, this unchecks it again, and only an
    // allowed edit goes on to SetChecked(true); a refused one leaves it as it was.
    ShowState(checked);
    if (BeginEdit())
        SetChecked(!checked);
}

void TCheckBox::ShowState(bool value)
{
    checked = value;
    BoxOf(*this).setChecked(value);
}

void TCheckBox::Changed()
{
    Fire(OnChange);
    Click();
}

void TCheckBox::Load(const TField* field)
{
    // Taken before ShowState overwrites it, to tell whether the new record differs. The handlers
    // run just for a real difference and with a field present; without a field the box is cleared
    // silently.
    const bool was = checked;
    if (field && field->DataType() == FieldType::Boolean)
        ShowState(field->AsBoolean());
    else
        ShowState(field && field->AsString().compare(valueChecked, Qt::CaseInsensitive) == 0);
    if (field && checked != was)
        Changed();
}

void TCheckBox::ShowCaption(const QString& translated)
{
    BoxOf(*this).setText(translated);
}

void TCheckBox::Accelerate()
{
    SetFocus();
    if (Focused())
        Toggle();
}

TDBCheckBox::TDBCheckBox(TForm* form, const FieldRef& field, const QString& caption, const ControlOptions& options)
    : TCheckBox(form, caption, options)
{
    // Comes after the base constructor has set the checked and unchecked texts, which Load
    // compares with the field.
    Bind(field);
}

TRadioButton::TRadioButton(TForm* form, const QString& caption, const ControlOptions& options)
    : TControl(form, NewRadioButton(), options), checked(options.checked)
{
    SetCaption(caption);
    BoxOf(*this).setChecked(checked);
    QObject::connect(&BoxOf(*this), &QAbstractButton::clicked, [this] { UserAction([this] { Choose(); }); });
}

void TRadioButton::SetChecked(bool value)
{
    // Done even when the state stays the same: a click on a checked button makes Qt uncheck it,
    // and this puts the mark back.
    BoxOf(*this).setChecked(value);
    // The state is stored before the siblings are told. Their SetChecked(false) returns here, so
    // the recursion is one level deep and Click runs just for the button that became checked.
    if (std::exchange(checked, value) == value || !value)
        return;
    if (Parent())
        for (TControl* sibling : Parent()->Controls())
            if (auto* other = dynamic_cast<TRadioButton*>(sibling); other && other != this)
                other->SetChecked(false);
    Click();
}

void TRadioButton::Choose()
{
    // On a read-only control an unchecked button gets false, which removes the mark that Qt set,
    // and a checked one gets true and keeps it.
    SetChecked(checked || !ReadOnly());
}

void TRadioButton::ShowCaption(const QString& translated)
{
    BoxOf(*this).setText(translated);
}

void TRadioButton::Accelerate()
{
    SetFocus();
    if (Focused())
        Choose();
}

void TChoiceControl::SetItems(std::vector<Choice> choices)
{
    items = std::move(choices);
    // The old index may lie outside the new list, so it is dropped before anything is drawn.
    // ShowItems must come before ShowIndex, which in a radio group expects a button for each item.
    index = -1;
    ShowItems();
    ShowIndex();
    Reload();
}

void TChoiceControl::SetItems(const QStringList& captions)
{
    SetItems(std::vector<Choice>(captions.begin(), captions.end()));
}

void TChoiceControl::AddItem(const Choice& choice)
{
    items.push_back(choice);
    ShowItems();
    ShowIndex();
    Reload();
}

void TChoiceControl::SetItemEnabled(int item, bool value)
{
    // An unknown item is ignored, and an unchanged state saves the rebuild.
    if (item < 0 || item >= Count() || std::exchange(items[item].enabled, value) == value)
        return;
    ShowItems();
    ShowIndex();
}

QStringList TChoiceControl::Captions() const
{
    QStringList captions;
    for (const Choice& item : items)
        captions << item.caption;
    return captions;
}

// Ignores the accelerator mark on both sides, so "Sim" finds "&Sim". Case counts, and the first
// match wins.
int TChoiceControl::IndexOf(const QString& caption) const
{
    for (int item = 0; item < Count(); ++item)
        if (QString(items[item].caption).remove('&') == QString(caption).remove('&'))
            return item;
    return -1;
}

int TChoiceControl::IndexOfValue(const QString& value) const
{
    // Several items may share a value. With values A, B, B and the last one chosen, looking up B
    // stays at 2 instead of jumping to 1.
    if (index >= 0 && Value() == value)
        return index;
    for (int item = 0; item < Count(); ++item)
        if (items[item].value == value)
            return item;
    return -1;
}

QString TChoiceControl::Text() const
{
    return index < 0 ? QString() : items[index].caption;
}

QString TChoiceControl::Value() const
{
    return index < 0 ? QString() : items[index].value;
}

void TChoiceControl::SetValue(const Variant& value)
{
    SetItemIndex(IndexOfValue(value.AsString()));
}

bool TChoiceControl::Choose(int item)
{
    // An index outside the list becomes -1, for no choice, whose stored value is an empty string.
    // BeginEdit is not asked here; Pick does that for the user's choices.
    const int before = std::exchange(index, item >= 0 && item < Count() ? item : -1);
    const bool changed = index != before;
    ShowIndex();
    if (changed)
        Store(Value());
    return changed;
}

void TChoiceControl::SetItemIndex(int item)
{
    if (Choose(item) && FiresFromCode()) {
        Fire(OnChange);
        Click();
    }
}

void TChoiceControl::Pick(int item)
{
    // The item must be below Count(), as the callers here ensure. Clicking the current item again
    // changes nothing, but its mark has to be drawn anew.
    if (item == index || item < 0 || !items[item].enabled)
        return ShowIndex();
    {
        // Redraws when this block ends, whether the edit was refused, raised an error or went
        // through. The block closes before the handlers run, so they find the widget up to date.
        const Finally undoRefused([this] { ShowIndex(); });
        if (!BeginEdit() || !Choose(item))
            return;
    }
    Fire(OnChange);
    Click();
}

void TChoiceControl::Load(const TField* field)
{
    // A value that matches no item shows as no choice. Unlike a check box, this fires no handlers.
    index = field ? IndexOfValue(field->AsString()) : -1;
    ShowIndex();
}

TRadioGroup::TRadioGroup(TForm* form, const QString& caption, std::vector<Choice> items, const ControlOptions& options)
    : TChoiceControl(form, NewRadioFrame(!caption.isEmpty()), options), columns(options.columns)
{
    SetCaption(caption);
    // Called from this constructor because the virtual ShowItems would not reach this class from
    // the base constructor. It needs `columns`, which is set by then.
    SetItems(std::move(items));
}

// The buttons are kept, because a click handler may change the items while its button is still at work.
void TRadioGroup::ShowItems()
{
    auto& grid = static_cast<QGridLayout&>(*Widget()->layout());
    // Buttons are added but not removed, and each stays tied to its position, so the index
    // captured here remains right. Surplus ones are hidden below.
    while (std::ssize(buttons) < Count()) {
        const int item = static_cast<int>(buttons.size());
        buttons.push_back(NewRadioButton());
        QObject::connect(buttons.back(), &QAbstractButton::clicked,
                         [=, this] { UserAction([=, this] { Pick(item); }); });
    }
    // Items fill downwards, column by column. Five items in two columns give (5 + 1) / 2 = 3
    // lines, so item 3 starts the second column. Without columns all stand on one line. The
    // minimum of 1 keeps an empty list from dividing by zero.
    const int lines = columns ? std::max((Count() + columns - 1) / columns, 1) : 1;
    for (int item = 0; item < std::ssize(buttons); ++item) {
        QRadioButton* button = buttons[item];
        grid.removeWidget(button);
        grid.addWidget(button, item % lines, item / lines);
        button->setVisible(item < Count());
        if (item < Count()) {
            button->setText(Translated(Items()[item].caption));
            button->setEnabled(Items()[item].enabled);
        }
    }
    // The last column in use takes the spare width, column 1 in that example. The others are
    // reset, since an earlier layout may have stretched them.
    for (int column = 0; column < grid.columnCount(); ++column)
        grid.setColumnStretch(column, column == (Count() - 1) / lines);
}

void TRadioGroup::ShowIndex()
{
    for (int item = 0; item < Count(); ++item)
        buttons[item]->setChecked(item == ItemIndex());
    // The focus has to move along with the mark, because FocusWidget depends on the chosen item.
    if (Focused())
        FocusWidget()->setFocus();
}

// The chosen item if it is enabled, else the first enabled one, else the frame, so an empty or
// fully disabled group still has a widget to name.
QWidget* TRadioGroup::FocusWidget() const
{
    if (ItemIndex() >= 0 && Items()[ItemIndex()].enabled)
        return buttons[ItemIndex()];
    for (int item = 0; item < Count(); ++item)
        if (Items()[item].enabled)
            return buttons[item];
    return Widget();
}

void TRadioGroup::ShowCaption(const QString& translated)
{
    if (auto* frame = qobject_cast<QGroupBox*>(Widget()))
        frame->setTitle(translated.trimmed());
}

bool TRadioGroup::HandleKey(const KeyEvent& key)
{
    const bool back = key.Is(Qt::Key_Up) || key.Is(Qt::Key_Left);
    if (!back && !key.Is(Qt::Key_Down) && !key.Is(Qt::Key_Right))
        return false;
    for (int step = 1; step <= Count(); ++step) {
        // Wraps at both ends. With four items and the first chosen, going back gives (0 + 4 - 1) %
        // 4 = 3. With none chosen, forward starts at 0 and back at 3. Disabled items are stepped
        // over, and the loop ends after one round if none is enabled.
        const int item = (back ? std::max(ItemIndex(), 0) + Count() - step : ItemIndex() + step) % Count();
        if (Items()[item].enabled) {
            Pick(item);
            break;
        }
    }
    return true;
}

TDBRadioGroup::TDBRadioGroup(TForm* form, const FieldRef& field, const QString& caption, std::vector<Choice> items,
                             const ControlOptions& options)
    : TRadioGroup(form, caption, std::move(items), options)
{
    // Bound once the items are in, because Load looks for the field's value among them.
    Bind(field);
}

TListBox::TListBox(TForm* form, std::vector<Choice> items, const ControlOptions& options)
    : TChoiceControl(form, NewBox<QListWidget>(options), options)
{
    SetItems(std::move(items));
    auto* list = static_cast<QListWidget*>(Widget());
    // The current row will not do: Qt makes the first one current when the list gets the focus.
    QObject::connect(list, &QListWidget::itemSelectionChanged, [this, list] {
        if (!list->selectedItems().isEmpty())
            UserAction([&] { Pick(list->row(list->selectedItems().front())); });
    });
}

void TListBox::ShowItems()
{
    auto& list = static_cast<QListWidget&>(*Widget());
    // Clearing and refilling the list changes its selection. Unblocked, that signal could come
    // back as a Pick by the user.
    const QSignalBlocker quiet(list);
    list.clear();
    for (const Choice& choice : Items()) {
        auto* item = new QListWidgetItem(Translated(choice.caption), &list);
        item->setFlags(item->flags().setFlag(Qt::ItemIsEnabled, choice.enabled));
    }
}

void TListBox::ShowIndex()
{
    auto& list = static_cast<QListWidget&>(*Widget());
    // Keeps a choice made by code or by Load from being reported as the user's.
    const QSignalBlocker quiet(list);
    list.setCurrentRow(ItemIndex(), QItemSelectionModel::ClearAndSelect);
}
