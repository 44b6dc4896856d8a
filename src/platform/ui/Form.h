// Windows. The constructor is a form's creation step and the destructor its destruction step; a form works fully, focus
// included, while it is not shown.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/ToolButton.h"

class FocusKeeper;
class TDataSet;
class TDataSource;

/// What closing does. A modal form is left to whoever showed it, unless it asks for Free.
enum class CloseAction { None, Hide, Free };

class TForm : public TContainer {
public:
    explicit TForm(const QString& caption = {});
    ~TForm() override;

    /// "TF_Viagem", and Name or else "F_Viagem". Not yet so while a base class is being constructed.
    QString ClassName() const;
    QString FormName() const;

    /// The three parts of the window, from top to bottom; the header and the footer reach its edges.
    void SetHeader(const Layout& content);
    void SetBody(const Layout& content);
    void SetFooter(const Layout& content);
    /// The size it opens with, in characters and edit lines; without it, what its layout needs. Never beyond the
    /// screen.
    void SetSize(int chars, int lines);

    /// What the bound controls that name no source of their own follow; it may be another form's.
    void SetDataSource(TDataSource* source);
    void SetDataSet(TDataSet* dataSet);

    /// Visible() tells whether it is on screen. An error in the show or activate handler is reported, and the form
    /// opens all the same.
    void Show();
    ModalResult ShowModal();
    void Hide();
    bool IsModal() const { return modal; }
    /// Whether one of the user's actions is still running in it.
    bool IsBusy() const { return busy > 0; }

    /// Asks OnCloseQuery, then OnClose; either may veto. For a modal form that happens once the running action has
    /// ended, and Close() is SetModalResult(ModalResult::Cancel) unless a result was already given.
    void Close();
    void SetModalResult(ModalResult value);
    ModalResult Result() const { return result; }

    /// For forms made by a FormVar or by NewForm. Free() destroys it now, which its own handlers must not do; Release()
    /// hides it and destroys it when none of them is running.
    void Free();
    void Release();

    /// Moving the focus stores what was typed, runs the exit handlers (in which ActiveControl() is already the
    /// destination), then the enter handlers. An error there keeps the focus where it was and passes to the caller; a
    /// handler that moves the focus itself has the last word. Null leaves the form without an active control.
    TControl* ActiveControl() const;
    void SetActiveControl(TControl* control);
    /// As Tab and Shift+Tab do.
    void SelectNext(bool forward = true);
    /// Stores what was typed in the active control, without leaving it.
    void CommitActiveControl();
    /// The form is being left: what the active control holds and cannot read at all is taken back.
    void DropUnreadable() override;

    /// The control or menu item whose event is running, for a handler that several share; otherwise null.
    TComponent* Sender() const { return sender; }

    /// Whether the form's key handlers see each key before the active control's do.
    bool KeyPreview = true;
    /// Whether Enter moves on, where neither the control nor a default button uses it.
    bool EnterAsTab = true;
    bool Maximized = false;
    /// Whether the title bar offers to close the window; a form that is left through its own buttons alone has only
    /// the button that minimises it. Closing the window there clicks the usable cancel button, as Esc does.
    bool CloseButton = true;
    /// Whether the user may change the window's size; a fixed form keeps the size it opens with.
    bool Resizable = true;

    /// Override these. Each is the first handler of its event, and may also be called directly.
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormCloseQuery(bool& /*canClose*/) {}
    virtual void FormClose(CloseAction& /*action*/) {}
    virtual void FormKeyDown(KeyEvent&) {}
    virtual void FormKeyUp(KeyEvent&) {}
    virtual void FormKeyPress(QChar& /*key*/) {}
    /// Runs once a showing has ended, after the show and activate handlers, before the user can act.
    virtual void FormShown() {}
    /// Runs after each of the user's actions in the form has ended, whatever its handlers did.
    virtual void FormActionDone() {}

    /// OnActivate runs after each showing, and when the user comes over from another modeless form.
    Event<> OnShow, OnActivate;
    Event<bool&> OnCloseQuery;
    Event<CloseAction&> OnClose;

protected:
    void ShowCaption(const QString& translated) override;
    void ShowVisible() override;

private:
    friend class FormList;
    friend class FormVarBase;
    friend class FormWindow;
    friend class InputRouter;
    friend class TControl;
    friend class TFieldControl;
    friend class TMenuItem;

    void Open();
    void FitWindow();
    void RunModalLoop();
    void Activate();
    CloseAction AskToClose();
    void CloseIfAsked();
    void SettleControls();

    std::shared_ptr<TForm> self; ///< owns nothing: it is what form variables watch
    QWidget* storeroom;          ///< the hidden parent of the widgets that have no place
    std::unique_ptr<FocusKeeper> focus;
    std::unique_ptr<TDataSource> ownSource;
    Watched<TComponent> sharedSource;
    std::vector<Watched<TControl>> sourceUsers;
    std::unique_ptr<TPanel> header, body, footer;
    Watched<TComponent> sender;
    int chars = 0, lines = 0;
    int busy = 0; ///< how many of the user's actions are running in it
    ModalResult result = ModalResult::None;
    bool modal = false, opening = false, closing = false, dying = false, sized = false;
};
