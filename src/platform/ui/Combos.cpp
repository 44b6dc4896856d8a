/*
 * Joins Qt combo boxes to fields and handlers: one kind offers fixed items and can also hold a
 * text outside them, the other offers the rows of a data set. A user's pick arrives through Qt's
 * activated signal, which setCurrentIndex() does not emit, so refreshing a box from code is not
 * taken for a pick. In the look-up kind, the box, the keys and the data set share one order: item
 * 0 is keys[0] and record 1. Whatever refills the box must therefore refill the keys too, and then
 * show the current key again.
 */
#include "platform/ui/Choices.h"

#include "platform/data/DataSource.h"
#include "platform/ui/Translation.h"
#include "platform/ui/Widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

using ComboWidget = Sized<QComboBox>;

constexpr int ArrowWidth = 32;

QWidget* NewCombo(const ControlOptions& options)
{
    auto* box =
        new ComboWidget({Look::CharsWidth(options.chars ? options.chars : 32) + ArrowWidth, Look::LineHeight()});
    SetLinePolicy(*box, options);
    box->setMaxVisibleItems(16);
    box->setEditable(options.editable);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// Returns the width of the longest text, which the dropped list shows whole.
int FillCombo(QComboBox& box, const QStringList& texts)
{
    // Qt may make the first added item current by itself, so ReadList() sets the index again after
    // this.
    box.clear();
    box.addItems(texts);
    int width = 0;
    // At most 500 texts are measured, which bounds the cost of a long list; a wider text after
    // them does not count.
    for (const QString& text : texts.mid(0, 500))
        width = std::max(width, box.fontMetrics().horizontalAdvance(text));
    box.view()->setMinimumWidth(width + ArrowWidth);
    return width;
}

} // namespace

TComboBox::TComboBox(TForm* form, std::vector<Choice> items, const ControlOptions& options)
    : TChoiceControl(form, NewCombo(options), options), chars(options.chars)
{
    SetItems(std::move(items));
    // Qt emits this also when the current item is picked again, so OnCloseUp runs then too.
    QObject::connect(Box(), &QComboBox::activated, [this](int item) {
        UserAction([&] {
            Pick(item);
            Fire(OnCloseUp);
        });
    });
    if (QLineEdit* line = Box()->lineEdit()) {
        // Qt would take the loss of the focus for a pick.
        QObject::disconnect(line, &QLineEdit::editingFinished, Box(), nullptr);
        QObject::connect(line, &QLineEdit::textEdited,
                         [this](const QString& text) { UserAction([&] { Typed(text); }); });
    }
}

QComboBox* TComboBox::Box() const
{
    return static_cast<QComboBox*>(Widget());
}

// As soon as an item is chosen otherText is ignored, so it may keep an old text.
QString TComboBox::Text() const
{
    return ItemIndex() < 0 ? otherText : TChoiceControl::Text();
}

// Captions decide, not values: in an unbound box with the item {"Quilos", "P"}, "Quilos" chooses
// item 0, while "P" leaves the index at -1 and is kept as other text.
void TComboBox::SetText(const QString& text)
{
    if (const int item = IndexOf(text); item >= 0)
        return SetItemIndex(item);
    if (!EditedField()) {
        // Comes before the text is shown, because ShowIndex() empties otherText when no item is
        // chosen.
        SetItemIndex(-1);
        return ShowOtherText(text);
    }
    Store(text);
    Reload();
}

void TComboBox::Typed(const QString& text)
{
    // Setting the line's text moves the caret to the end, which would disturb typing in the middle
    // of a word.
    const int caret = Box()->lineEdit()->cursorPosition();
    const bool allowed = BeginEdit();
    // Until this call Text() still gives the text from before the keystroke, so a refused edit
    // passes that one on.
    SetText(allowed ? QString(text) : Text());
    Box()->lineEdit()->setCursorPosition(caret);
    if (allowed)
        Fire(OnChange);
}

void TComboBox::ShowOtherText(const QString& text)
{
    otherText = text;
    if (Box()->isEditable())
        return Box()->setEditText(text);
    // A box that is not editable can show a text outside its list only as a placeholder, and only
    // while its index is -1.
    Box()->setPlaceholderText(text);
    Box()->setCurrentIndex(-1);
}

void TComboBox::ShowItems()
{
    QStringList captions;
    for (const Choice& choice : Items())
        captions += Translated(choice.caption);
    const int width = FillCombo(*Box(), captions);
    for (int item = 0; item < Count(); ++item)
        static_cast<QStandardItemModel*>(Box()->model())->item(item)->setEnabled(Items()[item].enabled);
    // Without a set width the box follows its longest caption up to 55 characters; the dropped
    // list keeps the full width.
    if (!chars && Count() > 0)
        static_cast<ComboWidget*>(Box())->Prefer(
            {std::min(width, Look::CharsWidth(55)) + ArrowWidth, Look::LineHeight()});
}

void TComboBox::ShowIndex()
{
    if (ItemIndex() < 0)
        ShowOtherText({});
    Box()->setCurrentIndex(ItemIndex());
}

void TComboBox::Load(const TField* field)
{
    TChoiceControl::Load(field);
    if (field && ItemIndex() < 0)
        ShowOtherText(field->AsString());
}

TDBComboBox::TDBComboBox(TForm* form, const FieldRef& field, std::vector<Choice> items, const ControlOptions& options)
    : TComboBox(form, std::move(items), options)
{
    Bind(field);
}

TLookupCombo::TLookupCombo(TForm* form, const ControlOptions& options)
    : TFieldControl(form, NewCombo(options), options), listLink(std::make_unique<DataLink>())
{
    // Changed rows only refill the box; opening the list also moves it to the row of the key.
    listLink->OnDataSetChanged = [this] { ReadList(); };
    listLink->OnActiveChanged = [this] {
        ReadList();
        MoveList();
    };
    QObject::connect(Box(), &QComboBox::activated, [this](int item) {
        UserAction([&] {
            Pick(keys.at(item));
            Fire(OnCloseUp);
        });
    });
}

TLookupCombo::TLookupCombo(TForm* form, const LookupList& list, const ControlOptions& options)
    : TLookupCombo(form, options)
{
    SetList(list);
}

TLookupCombo::~TLookupCombo() = default;

QComboBox* TLookupCombo::Box() const
{
    return static_cast<QComboBox*>(Widget());
}

void TLookupCombo::SetList(const LookupList& list)
{
    // The names are set before the link is attached, since ReadList() needs them whenever the link
    // calls it.
    keyField = list.keyField;
    shownFields = list.shownFields;
    listLink->Attach(&list.rows);
    listLink->OnActiveChanged();
}

// Leaves box and keys empty while the list is closed. With the shown fields "CIDADE; UF", a row
// reads "Santos - SP".
void TLookupCombo::ReadList()
{
    keys.clear();
    QStringList texts;
    const TDataSet* rows = listLink->DataSet();
    const QStringList shown = shownFields.split(';');
    for (int row = 1; listLink->Active() && row <= rows->RecordCount(); ++row) {
        keys.push_back(rows->ValueAt(row, (*rows)[keyField]));
        QStringList parts;
        for (const QString& name : shown)
            parts += rows->ValueAt(row, (*rows)[name.trimmed()]).AsString();
        texts += parts.join(" - ");
    }
    FillCombo(*Box(), texts);
    ShowKey();
}

// Returns -1 for a key that is not in the list. The key itself is kept, so a later ReadList() can
// find it again.
int TLookupCombo::ShowKey()
{
    const auto found = std::find(keys.begin(), keys.end(), key);
    Box()->setCurrentIndex(found == keys.end() ? -1 : static_cast<int>(found - keys.begin()));
    return Box()->currentIndex();
}

void TLookupCombo::MoveList()
{
    // Item 2 is record 3, and a missing key gives 0, which moves nothing. A list already on the
    // row is not moved again.
    if (const int row = ShowKey() + 1; row > 0 && listLink->Active() && listLink->DataSet()->RecNo() != row)
        listLink->DataSet()->SetRecNo(row);
}

QString TLookupCombo::Text() const
{
    return Box()->currentText();
}

// The list moves first, so that the field's handlers can read the chosen row.
void TLookupCombo::SetKeyValue(const Variant& value)
{
    key = value;
    MoveList();
    // Passed as a copy, since storing can lead back to Load(), which overwrites the key.
    Store(Variant(key));
}

// Takes a copy, because the caller passes an element of keys, which ReadList() clears.
void TLookupCombo::Pick(Variant value)
{
    if (value == key)
        return MoveList();
    {
        // Qt already shows the picked item, so a refused edit must put the old one back. The block
        // ends before OnChange, whose handlers thus find the box showing the key.
        const Finally undoRefused([this] { ShowKey(); });
        if (!BeginEdit())
            return;
        SetKeyValue(value);
    }
    Fire(OnChange);
    Click();
}

// Without a field the list stays where it is: moving it would run handlers, and the form may be dying.
void TLookupCombo::Load(const TField* field)
{
    key = field ? field->Value() : Null;
    if (field)
        MoveList();
    else
        ShowKey();
}

bool TLookupCombo::HandleKey(const KeyEvent& pressed)
{
    if (!AllowsEmpty || !pressed.Is(Qt::Key_Delete))
        return false;
    Pick(Null);
    Fire(OnCloseUp);
    return true;
}

TDBLookupCombo::TDBLookupCombo(TForm* form, const FieldRef& field, const LookupList& list,
                               const ControlOptions& options)
    : TLookupCombo(form, list, options)
{
    // Bound after the list is read, so that the field's value can be found among the keys.
    Bind(field);
}
