/*
 * Takes a form from construction through showing and closing to destruction, and ties its state to
 * a Qt window whose own close and Tab handling are turned off. Show() makes the form visible,
 * which leads through ShowVisible() to Open(): show handler, texts, window set-up, activation,
 * then FormShown(). ShowModal() adds a loop that lasts while the form stays visible. A modeless
 * form is asked to close at once, a modal one first records a result that CloseIfAsked() acts on
 * later. Handlers may hide or destroy the form, so visibility or a Watched pointer is looked at
 * again before going on.
 */
#include "platform/ui/Form.h"

#include "platform/core/Errors.h"
#include "platform/data/DataSource.h"
#include "platform/ui/ClassName.h"
#include "platform/ui/FieldControl.h"
#include "platform/ui/FocusKeeper.h"
#include "platform/ui/FormList.h"
#include "platform/ui/FormVar.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/Look.h"
#include "platform/ui/Menus.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

class FormWindow : public QWidget {
public:
    static QWidget* New()
    {
        // Qt aborts the program when a widget is made without a QApplication, so this must come
        // before anything else here.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            Raise("Não é possível abrir uma tela sem ambiente gráfico.");
        Look::Install();
        InputRouter::Install();
        return new FormWindow;
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            // Ignoring the event keeps Qt from hiding the window by itself; it goes only when the
            // form hides or is destroyed.
            event->ignore();
            // The close box and Alt+F4 take the cancel button's road, as Esc does, so that a dialog's cancelling
            // work runs however the user leaves it; a form offered without a close box has only its own buttons.
            if (TForm* form = Form())
                form->UserAction([form] {
                    if (!form->CloseButton || !InputRouter::PressCancel(*form))
                        form->Close();
                });
            return true;
        }
        // Activations come in bursts while windows open and close; only the last one counts.
        if (event->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, [this] { CameOver(); });
        return QWidget::event(event);
    }

    // Claiming that the move was made stops Qt from shifting its own focus on Tab, which would
    // bypass the form's exit and enter handlers.
    bool focusNextPrevChild(bool) override { return true; }

private:
    TForm* Form() const { return static_cast<TForm*>(TControl::Of(this)); }

    // The conditions are tested when the timer fires, not when the event came: by then the window
    // may have lost activation again, or Show() may already have made the form the active one.
    void CameOver() const
    {
        TForm* form = Form();
        if (form && form->Visible() && isActiveWindow() && Application::ActiveForm() != form &&
            !Application::ModalForm())
            form->Activate();
    }
};

TForm::TForm(const QString& caption)
    : TContainer(nullptr, FormWindow::New(), {.visible = false}),
      self(this, [](TForm*) {}),
      storeroom(new QWidget(Widget())),
      focus(std::make_unique<FocusKeeper>(*this)),
      ownSource(std::make_unique<TDataSource>()),
      sharedSource(ownSource.get())
{
    form = this;
    storeroom->hide();
    SetCaption(caption);

    auto* column = new QVBoxLayout(Widget());
    column->setContentsMargins({});
    column->setSpacing(0);
    for (auto* part : {&header, &body, &footer}) {
        *part = std::make_unique<TPanel>(this, ControlOptions{.visible = part == &body});
        Adopt(**part);
        column->addWidget((*part)->Widget(), part == &body);
        (*part)->Widget()->setVisible((*part)->Visible());
    }
    body->Widget()->setContentsMargins(8, 8, 8, 8);
    footer->Widget()->setContentsMargins(8, 0, 8, 8);

    // The lambdas call virtual methods, so the override of the finished class runs, although they
    // are set while only the base exists.
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](CloseAction& action) { FormClose(action); };
    OnKeyDown = [this](KeyEvent& key) { FormKeyDown(key); };
    OnKeyUp = [this](KeyEvent& key) { FormKeyUp(key); };
    OnKeyPress = [this](QChar& key) { FormKeyPress(key); };

    FormList::Instance().entries.push_back({this});
    FormVarBase::Announce(*this);
}

TForm::~TForm()
{
    // From here on Free() and Release() return at once, so nothing reached from this destructor
    // can start a second destruction.
    dying = true;
    self.reset();
    FormList::Instance().Remove(*this);
    FreeForms(*this);
    header.reset();
    body.reset();
    footer.reset();

    // A control that outlives its form is left with nothing to refer to.
    for (TControl* control : ComponentsOf<TControl>())
        if (auto* container = dynamic_cast<TContainer*>(control))
            while (!container->Controls().empty())
                container->Controls().back()->Unplace();
    // A QWidget deletes its children along with itself, so each surviving control's widget is
    // taken out of the window first.
    for (TControl* control : ComponentsOf<TControl>()) {
        control->widget->setParent(nullptr);
        control->form = nullptr;
    }
    form = nullptr;
}

QString TForm::ClassName() const
{
    return ClassNameOf(typeid(*this));
}

QString TForm::FormName() const
{
    return Name.isEmpty() ? ClassName().mid(1) : Name;
}

void TForm::SetHeader(const Layout& content)
{
    header->SetContent(content);
    header->SetVisible(true);
}

void TForm::SetBody(const Layout& content)
{
    body->SetContent(content);
}

void TForm::SetFooter(const Layout& content)
{
    footer->SetContent(content);
    footer->SetVisible(true);
}

void TForm::SetSize(int widthInChars, int heightInLines)
{
    chars = widthInChars;
    lines = heightInLines;
}

void TForm::SetDataSource(TDataSource* source)
{
    sharedSource = source;
    // Goes over a copy, so the list may change while the controls are bound again, each to the
    // field it already had.
    for (const Watched<TControl>& user : std::vector(sourceUsers))
        if (auto* control = static_cast<TFieldControl*>(user.Get()))
            control->Bind(control->DataField());
}

void TForm::SetDataSet(TDataSet* dataSet)
{
    // Filled before the switch, so that controls coming back from another form's source find the
    // new data set at once.
    ownSource->SetDataSet(dataSet);
    if (sharedSource != ownSource.get())
        SetDataSource(ownSource.get());
}

void TForm::ShowCaption(const QString& translated)
{
    Widget()->setWindowTitle(translated);
}

void TForm::Show()
{
    if (!Visible())
        return SetVisible(true);
    Widget()->raise();
    Widget()->activateWindow();
    // A Show() from within the show handler stops here, since Open() activates the form itself
    // once that handler is done.
    if (!opening && Application::ActiveForm() != this)
        Activate();
}

void TForm::Hide()
{
    SetVisible(false);
}

void TForm::ShowVisible()
{
    if (Visible())
        return Open();
    focus->Suspend();
    Widget()->hide();
    std::erase(FormList::Instance().activated, this);
    if (const TForm* previous = Application::ActiveForm())
        previous->Widget()->activateWindow();
}

void TForm::Open()
{
    // Showing a form again revokes a Release() that has not been carried out yet.
    FormList::Instance().EntryOf(*this).released = false;
    {
        const Temporarily mark(opening, true);
        // What was active before belongs to another showing, and to another row: its exit checks must not run.
        focus->Suspend();
        UserAction([this] { Fire(OnShow); });
    }
    // A modal result given in the show handler can end the showing here, before any window
    // appears.
    CloseIfAsked();
    if (!Visible())
        return;

    ShowTexts();
    for (TControl* control : AllControls())
        control->ShowTexts();
    for (TMainMenu* menu : ComponentsOf<TMainMenu>())
        menu->Rebuild();
    UserAction([this] { SettleControls(); });

    QWidget& window = *Widget();
    // To the window manager a modal form is a dialog: on X11 that is the only kind whose transient parent it is told
    // of, and so keeps in front of its opener. It keeps the buttons of a window.
    const Qt::WindowFlags type = modal ? Qt::Dialog : Qt::Window;
    const Qt::WindowFlags kind =
        !CloseButton ? type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
        : modal      ? Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint
                     : Qt::WindowFlags(Qt::Window);
    // Setting window flags makes Qt hide and rebuild the window, so it is done only when the
    // present ones do not fit.
    if (window.windowType() != type || (!CloseButton && !window.windowFlags().testFlag(Qt::CustomizeWindowHint)))
        window.setWindowFlags(kind);
    window.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    // Fitted at the first showing only; later ones keep the size and place the user left.
    if (!std::exchange(sized, true))
        FitWindow();
    // Forces the native window into being; without it windowHandle() could still be null two lines
    // below.
    window.winId();
    // Must be read before Activate(), which puts this form last in the activation order.
    const TForm* opener = Application::ActiveForm();
    window.windowHandle()->setTransientParent(modal && opener ? opener->Widget()->windowHandle() : nullptr);
    window.show();
    // Without a window manager nothing lifts a window that is shown again over those made since it was last shown.
    window.raise();
    window.activateWindow();
    Activate();
    if (Visible())
        UserAction([this] { FormShown(); });
}

void TForm::FitWindow()
{
    QWidget& window = *Widget();
    // Hidden layouts do not hear of what changed in them after they were placed, such as a tool bar's new buttons.
    for (QWidget* part : window.findChildren<QWidget*>())
        part->updateGeometry();
    for (QLayout* layout : window.findChildren<QLayout*>())
        layout->invalidate();

    const QSize wanted = chars ? QSize(Look::CharsWidth(chars), lines * Look::LineHeight()) : window.sizeHint();
    // Leaves room for the title: a caption of 10 characters asks for a width of at least 30.
    const QSize least(Look::CharsWidth(static_cast<int>(Caption().size()) + 20), 0);
    window.resize(Maximized ? Look::ScreenSize() : wanted.expandedTo(least).boundedTo(Look::ScreenSize()));

    const QRect screen = window.screen()->availableGeometry();
    // Centred, then raised by 16 pixels. With 1920x1040 available from the origin, an 800x600
    // window goes to x = 959 - 399 = 560 and y = 519 - 299 - 16 = 204. The limits below keep the
    // left and top edges on the screen.
    const QPoint centred = screen.center() - window.rect().center() - QPoint(0, 16);
    window.move(std::max(centred.x(), screen.left()), std::max(centred.y(), screen.top()));
    if (Maximized && QApplication::platformName() != "offscreen")
        window.setWindowState(Qt::WindowMaximized);
    if (!Resizable)
        window.setFixedSize(window.size());
}

void TForm::Activate()
{
    auto& activated = FormList::Instance().activated;
    // Removed before it is added, so a form stands in the list once, the latest at the end: A, B,
    // C becomes B, C, A when A is activated.
    std::erase(activated, this);
    activated.push_back(this);
    UserAction([this] { Fire(OnActivate); });
    // The activate handler may have hidden the form; otherwise the focus is entered after that
    // handler, never before it.
    if (Visible())
        UserAction([this] { focus->Resume(); });
}

ModalResult TForm::ShowModal()
{
    if (modal)
        Raise(QString("A tela %1 já está aberta.").arg(ClassName()));
    // A form already open without being modal is hidden first, so that Show() opens it anew as a
    // dialog.
    Hide();
    result = ModalResult::None;
    modal = true;
    // Actions already running in the form are set aside, so that IsBusy() counts only those of
    // this showing; the count is put back at the end.
    const int outerActions = std::exchange(busy, 0);
    FormList::Instance().modals.push_back(this);
    ++FormList::Instance().modalsShown;

    const Watched<TForm> alive = this;
    const Finally end([&] {
        if (!alive)
            return;
        Hide();
        modal = false;
        busy = outerActions;
        std::erase(FormList::Instance().modals, this);
        FormList::Instance().IdleSoon();
    });
    Show();
    CloseIfAsked();
    if (Visible())
        RunModalLoop();
    // Evaluated before the clean-up above runs. A form destroyed meanwhile, or hidden without a
    // result, yields Cancel.
    return alive && result != ModalResult::None ? result : ModalResult::Cancel;
}

void TForm::RunModalLoop()
{
    if (const Application::ModalRunner runner = FormList::Instance().modalRunner)
        return runner(*this);

    // The caller's hourglass must not stay over a form that waits for the user.
    std::vector<QCursor> cursors;
    // The top cursor comes off first and each is inserted in front, so the list runs from bottom
    // to top and can be pushed back in order.
    for (; QApplication::overrideCursor(); QApplication::restoreOverrideCursor())
        cursors.insert(cursors.begin(), *QApplication::overrideCursor());
    const Watched<TForm> alive = this;
    // The order of the test matters: the events may destroy the form, and Visible() must not be
    // called on it then.
    while (alive && Visible())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (const QCursor& cursor : cursors)
        QApplication::setOverrideCursor(cursor);
}

void TForm::SetModalResult(ModalResult value)
{
    result = value;
    FormList::Instance().IdleSoon();
}

void TForm::Close()
{
    // A Close() made from the close handlers themselves is ignored.
    if (closing)
        return;
    if (modal)
        return SetModalResult(result == ModalResult::None ? ModalResult::Cancel : result);
    const CloseAction action = AskToClose();
    if (action == CloseAction::Free)
        Release();
    else if (action == CloseAction::Hide)
        Hide();
}

CloseAction TForm::AskToClose()
{
    const Temporarily mark(closing, true);
    bool canClose = true;
    OnCloseQuery(canClose);
    // OnClose starts from Hide and may change it to Free or None; after a refusal by OnCloseQuery
    // it is not asked.
    CloseAction action = canClose ? CloseAction::Hide : CloseAction::None;
    if (canClose)
        OnClose(action);
    return action;
}

void TForm::CloseIfAsked()
{
    if (!modal || !Visible() || closing || result == ModalResult::None)
        return;
    // Starting from None makes an AskToClose() that does not finish count as a veto.
    CloseAction action = CloseAction::None;
    UserAction([&] { action = AskToClose(); });
    // The veto also wipes the result, so the form is not asked again until a new one is given.
    if (action == CloseAction::None)
        result = ModalResult::None;
    else if (action == CloseAction::Free)
        Release();
    else
        Hide();
}

void TForm::Free()
{
    if (dying)
        return;
    // A form not marked as being on the heap is only hidden, as delete would be wrong for it.
    Hide();
    if (!FormList::Instance().EntryOf(*this).onHeap)
        return;
    dying = true;
    delete this;
}

void TForm::Release()
{
    if (dying)
        return;
    Hide();
    // Only marks the form, so a handler of its own may call this and still return into a living
    // object.
    FormList::Instance().EntryOf(*this).released = true;
    FormList::Instance().IdleSoon();
}

TControl* TForm::ActiveControl() const
{
    return focus->Active();
}

void TForm::SetActiveControl(TControl* control)
{
    if (control)
        control->SetFocus();
    else
        focus->MoveTo(nullptr);
}

void TForm::SelectNext(bool forward)
{
    focus->MoveOn(forward);
}

void TForm::CommitActiveControl()
{
    if (TControl* control = ActiveControl())
        control->CommitTyped();
}

void TForm::DropUnreadable()
{
    if (TControl* control = ActiveControl())
        control->DropUnreadable();
}

void TForm::SettleControls()
{
    for (TControl* control : AllControls())
        control->Settle();
}
