// The scripted user. It works through real key and mouse events, and fails the test when it is asked to use a control
// that a person could not, when a dialog, an error or a modal form comes that it did not expect, and when an expected
// one never comes. Expectations of one kind are met in the order given, so state them before the action:
//
//     user.Expect("Deseja excluir registro?", Answer::Yes);
//     user.ExpectModal<TF_Motivo>([&](TF_Motivo& motivo) {
//         user.Type(motivo.E_Texto, "Avaria");
//         user.Click(motivo.B_Ok);
//     });
//     user.Click(form.B_Exclui);
#pragma once

#include "platform/core/Variant.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

#include <QPoint>

class TChoiceControl;
class TDateEdit;
class TCheckBox;
class TMenuItem;
class TTimer;

class TDBGrid;

/// A row of a grid: its place among those shown, from 0, or `{"CODIGO", 3}` for the first with that value.
struct RowOf {
    RowOf(int position) : position(position) {}
    RowOf(QString field, Variant value) : field(std::move(field)), value(std::move(value)) {}

    int position = -1;
    QString field;
    Variant value;
};

class User {
public:
    User();
    ~User();

    // ---- Actions. Each shows the control's form if need be, turns to its tab and, as a click would, takes the focus
    // there; it goes no further when an exit handler keeps the focus elsewhere.

    void Focus(TControl& control);
    /// Replaces the control's text. In a memo "\n" starts a line. Fails the test when the control cannot take the
    /// focus, as when an exit handler keeps it elsewhere: what the user meant to type would be lost.
    void Type(TControl& control, const QString& text);
    /// Then presses Tab.
    void TypeAndLeave(TControl& control, const QString& text);
    void Click(TControl& control);
    void DoubleClick(TControl& control);
    /// Clicks the box if it is not as wanted.
    void Check(TCheckBox& box, bool checked = true);
    /// The item with that caption, "&" apart, of a radio group, a list or either kind of combo box.
    void Pick(TControl& control, const QString& caption);
    void Pick(TChoiceControl& control, int item);
    /// That day, in the calendar that Alt+Down drops from a date edit.
    void PickDate(TDateEdit& edit, TDateTime day);
    void OpenTab(TTabSheet& page);
    /// The tab pages that `control` lies on, the outermost first.
    static std::vector<TTabSheet*> PagesOf(const TControl& control);
    void Choose(TMenuItem& item);

    /// In the active form's active control, or in the one given.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Press(TControl& control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// Types on from the caret; "\t" is Tab and "\n" Enter.
    void Type(const QString& text);

    /// With the window's own close button.
    void Close(TForm& form);
    /// Lets an enabled timer's interval pass.
    void WaitFor(TTimer& timer);

    /// For controls with parts, such as grids: Reach() tells whether the user can use the control, and fails the test
    /// when not; the others act on a point of one of its widgets.
    bool Reach(TControl& control);
    void ClickAt(QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void DoubleClickAt(QWidget& widget, QPoint point);

    // ---- Grids; a column is named by its field. To read what a grid shows, see GridTexts.h.

    /// Clicks at the row's edge, so that no cell reacts.
    void PickRow(TDBGrid& grid, const RowOf& row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// The first with a plain click, the others with Ctrl.
    void PickRows(TDBGrid& grid, std::initializer_list<RowOf> rows);
    void DoubleClickRow(TDBGrid& grid, const RowOf& row);
    /// This is also how a check box is ticked and a link followed.
    void ClickCell(TDBGrid& grid, const RowOf& row, const QString& field);
    void DoubleClickCell(TDBGrid& grid, const RowOf& row, const QString& field);
    void ClickCellButton(TDBGrid& grid, const RowOf& row, const QString& field);
    /// Drags the right border of the column's title by `dx` pixels, as a user widens or narrows the column.
    void DragTitleBorder(TDBGrid& grid, const QString& field, int dx);
    /// Replaces the cell's text, in that row or in the current one, and presses Enter. The row is not left.
    void TypeInCell(TDBGrid& grid, const RowOf& row, const QString& field, const QString& text);
    void TypeInCell(TDBGrid& grid, const QString& field, const QString& text);
    void ClickTitle(TDBGrid& grid, const QString& field, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void ClickNewItemRow(TDBGrid& grid);
    /// Unfolds the row's details, or folds them.
    void ClickExpander(TDBGrid& grid, const RowOf& row);

    // ---- Expectations

    /// A message that holds this text, any line break being "\n". A question must be given its answer.
    void Expect(const QString& text, Answer answer = Answer::Ok);
    /// An error that holds this text reaches the application's exception handler. The user takes that handler's place,
    /// unless another is installed after it.
    void ExpectError(const QString& text);
    /// An input dialog whose prompt holds this text, and any file or folder dialog. No reply cancels.
    void ExpectInput(const QString& prompt, std::optional<QString> reply);
    void ExpectFile(std::optional<QString> path);

    /// A modal form of that class. The script must close it; what the script expects comes before what is still
    /// waiting.
    template <class T>
    void ExpectModal(std::function<void(T&)> script)
    {
        ExpectModal(
            typeid(T), [](TForm& form) { return dynamic_cast<T*>(&form) != nullptr; },
            [script](TForm& form) { script(static_cast<T&>(form)); });
    }

    /// Fails the test if something expected has not come. The destructor does it too.
    void Verify();
    /// Every dialog so far, for checking a title or a kind.
    const std::vector<DialogRequest>& Dialogs() const;

    /// When set, these take what nobody expected, in place of a failure.
    DialogResponder OnOtherDialog;
    Event<TForm&> OnOtherModal;
    Event<const std::exception&> OnOtherError;

    /// Saves the form's picture as "screens/<name>.png" in the build folder, by default under its class name. Fails
    /// the test if the form cannot fit a screen of 1366x768, or shows a control whose open data set lacks its field.
    QString Screenshot(TForm& form, const QString& name = {});

private:
    void ExpectModal(const std::type_info& type, bool (*matches)(TForm&), std::function<void(TForm&)> script);

    struct Script;
    std::unique_ptr<Script> script;
};
