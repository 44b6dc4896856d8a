/*
 * Runs the users' actions on forms and puts off what must not happen in the middle of one.
 * RunAction counts the work under way, per form and in total, and asks for one Idle on the next
 * turn of the event loop. Idle then closes the modal form that asked for it, frees released forms,
 * settles controls and focus, and catches up with table changes. The functions of Application are
 * a thin front to the one FormList.
 */
#include "platform/ui/Application.h"

#include "platform/data/Changes.h"
#include "platform/ui/FocusKeeper.h"
#include "platform/ui/FormList.h"

#include <QClipboard>
#include <QTimer>

FormList& FormList::Instance()
{
    static FormList list;
    return list;
}

FormList::FormList()
{
    // What the program does before the user acts, such as its start, changes nothing on screen.
    TableChanges::SetListener([this](const QStringList& tables) {
        if (actionsRunning > 0)
            following.Heard(tables, Application::ActiveForm());
    });
}

FormList::Entry& FormList::EntryOf(const TForm& form)
{
    return *std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.form == &form; });
}

// Leaves all three lists at once, so that ActiveForm and ModalForm cannot return a form that is
// gone.
void FormList::Remove(const TForm& form)
{
    std::erase_if(entries, [&](const Entry& entry) { return entry.form == &form; });
    std::erase(modals, &form);
    std::erase(activated, &form);
}

bool FormList::RunAction(TForm* form, const std::function<void()>& action)
{
    // The action may destroy its own form, so the form is tested again after each step. A null
    // form is allowed and simply has no busy count.
    const Watched<TForm> watched = form;
    if (watched)
        ++watched->busy;
    ++actionsRunning;
    bool completed = Guarded(action);
    --actionsRunning;
    if (watched)
        --watched->busy;
    // Nested actions on one form take busy from 1 to 2 and back, so FormActionDone runs once, at
    // the end of the outermost. It stands before `&& completed` so that it runs even after a
    // failed action.
    if (watched && watched->busy == 0)
        completed = Guarded([&] { watched->FormActionDone(); }) && completed;
    IdleSoon();
    return completed;
}

void FormList::IdleSoon()
{
    if (std::exchange(idlePending, true))
        return;
    QTimer::singleShot(0, qApp, [this] {
        // Cleared before Idle runs, so that work done by Idle can ask for another turn.
        idlePending = false;
        Idle();
    });
}

void FormList::Idle()
{
    if (!modals.empty() && !modals.back()->busy)
        modals.back()->CloseIfAsked();

    const auto isDue = [](const Entry& entry) { return entry.released && !entry.form->busy && !entry.form->modal; };
    // Free may change the list, so the search starts afresh after each one. The released mark is
    // cleared first, or the same form could be found again. Busy and modal forms wait for a later
    // Idle.
    for (auto due = entries.begin(); (due = std::find_if(entries.begin(), entries.end(), isDue)) != entries.end();) {
        due->released = false;
        due->form->Free();
    }

    // Walks a copy of watched pointers, because settling one form may close or destroy others.
    for (const Watched<TForm>& form : std::vector<Watched<TForm>>(activated.begin(), activated.end()))
        if (form)
            Guarded([&] { form->SettleControls(); });

    // A control that its own work closed, such as a button that is done for good, hands the focus on to the next
    // control once that work is over, as on a desktop: no key would otherwise reach the form until Tab. While the
    // work lasts the control may still come back, and then it keeps the focus.
    for (const Watched<TForm>& form : std::vector<Watched<TForm>>(activated.begin(), activated.end()))
        if (form && !form->busy && form->Visible() && form->focus->LeftClosed())
            RunAction(form, [&] { form->focus->MoveOn(true); });

    following.CatchUp();
}

std::vector<TForm*> Application::Forms()
{
    std::vector<TForm*> forms;
    for (const FormList::Entry& entry : FormList::Instance().entries)
        forms.push_back(entry.form);
    return forms;
}

TForm* Application::ActiveForm()
{
    const auto& forms = FormList::Instance().activated;
    return forms.empty() ? nullptr : forms.back();
}

TForm* Application::ModalForm()
{
    const auto& forms = FormList::Instance().modals;
    return forms.empty() ? nullptr : forms.back();
}

void Application::Run(TForm& mainForm)
{
    const Watched<TForm> form = &mainForm;
    form->Show();
    while (form && form->Visible())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Application::ProcessMessages()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Application::Idle()
{
    FormList::Instance().Idle();
}

QString Application::ClipboardText()
{
    return QApplication::clipboard()->text();
}

void Application::SetClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

Application::ModalRunner Application::SetModalRunner(ModalRunner runner)
{
    return std::exchange(FormList::Instance().modalRunner, std::move(runner));
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

bool WaitCursor::Shown()
{
    // Looks at the innermost override cursor alone, so another shape set on top of the hourglass
    // gives false.
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}
