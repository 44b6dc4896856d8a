#include "platform/ui/FocusKeeper.h"

#include "platform/core/Errors.h"
#include "platform/ui/Containers.h"

namespace {

bool IsTabStop(const TControl* control)
{
    return control->TabStop && control->CanFocus();
}

} // namespace

void FocusKeeper::MoveTo(TControl* target)
{
    if (target && target == leaving)
        return Return(target);
    const Watched<TControl> wanted = target;
    Move([&] { return wanted && wanted->CanFocus() ? wanted.Get() : nullptr; }, false);
}

// A panel or a group box draws no focus of its own, so one given to it goes to the first control from its place on
// that takes Tab: its own first field, or what follows it when all of its fields are closed.
TControl* FocusKeeper::Shown(TControl& target) const
{
    if (target.TabStop || (!dynamic_cast<TPanel*>(&target) && !dynamic_cast<TGroupBox*>(&target)))
        return &target;
    const std::vector<TControl*> order = form.AllControls();
    const auto at = std::find(order.begin(), order.end(), &target);
    const auto next = std::find_if(at, order.end(), IsTabStop);
    if (next != order.end())
        return *next;
    const auto wrapped = std::find_if(order.begin(), at, IsTabStop);
    return wrapped != at ? *wrapped : &target;
}

void FocusKeeper::MoveOn(bool forward)
{
    const Watched<TControl> from = leaving ? leaving : active ? active : lost.Get();
    // Tab runs the checks of a form's only field too.
    Move([&] { return Neighbour(from, forward); }, true);
}

// The destination is asked for again after each exit handler, since these enable and disable what comes next.
void FocusKeeper::Move(const Destination& destination, bool evenIfThere)
{
    if (!evenIfThere && destination() == active && entered == active)
        return SyncWidgets();

    const int move = ++moves;
    const Watched<TControl> origin = entered == active ? active : nullptr;
    if (origin)
        origin->CommitTyped();
    if (move != moves)
        return;

    active = destination();
    try {
        bool mustLeave = origin && origin == active;
        while (entered && (std::exchange(mustLeave, false) || !entered->Contains(active))) {
            Leave();
            if (move != moves)
                return;
            active = destination();
        }
    } catch (...) {
        if (move == moves)
            Return(origin);
        throw;
    }

    lost = nullptr;
    SyncWidgets();
    if (active)
        EnterDownTo(*active, move);
}

void FocusKeeper::Leave()
{
    TControl& control = *entered;
    entered = control.Parent() == &form ? nullptr : control.Parent();
    control.FocusChanged(false);
    const Temporarily mark(leaving, &control);
    control.Fire(control.OnExit);
}

void FocusKeeper::EnterDownTo(TControl& target, int move)
{
    std::vector<TControl*> path;
    for (TControl* control = &target; control && control != entered && control != &form; control = control->Parent())
        path.insert(path.begin(), control);

    entered = &target;
    target.FocusChanged(true);
    const Temporarily mark(leaving, nullptr);
    for (TControl* control : path)
        if (move == moves)
            control->Fire(control->OnEnter);
}

// The focus has not really been away, so there is no enter handler: it would take a refused value for the old one.
void FocusKeeper::Return(TControl* control)
{
    ++moves;
    leaving = nullptr;
    active = entered = control;
    if (control) {
        control->FocusChanged(true);
        control->FocusReturned();
    }
    Revalidate();
    SyncWidgets();
}

TControl* FocusKeeper::Neighbour(const TControl* from, bool forward) const
{
    std::vector<TControl*> order = form.AllControls();
    if (!forward)
        std::reverse(order.begin(), order.end());
    if (const auto at = std::find(order.begin(), order.end(), from); at != order.end())
        std::rotate(order.begin(), at + 1, order.end());
    const auto next = std::find_if(order.begin(), order.end(), IsTabStop);
    return next == order.end() ? nullptr : *next;
}

TControl* FocusKeeper::FirstIn(const TContainer& container)
{
    const std::vector<TControl*> order = container.AllControls();
    const auto first = std::find_if(order.begin(), order.end(), IsTabStop);
    return first == order.end() ? nullptr : *first;
}

void FocusKeeper::Suspend()
{
    ++moves;
    if (TControl* control = std::exchange(entered, nullptr))
        control->FocusChanged(false);
}

void FocusKeeper::Resume()
{
    MoveTo(active ? active : FirstIn(form));
}

void FocusKeeper::Revalidate()
{
    if (entered && !entered->CanFocus()) {
        TControl& control = *std::exchange(entered, nullptr);
        try {
            control.CommitTyped();
        } catch (const Exception&) {
            // Nobody can correct it now; a post will raise the same error.
        }
        control.FocusChanged(false);
    }
    if (active && !active->CanFocus()) {
        lost = std::exchange(active, nullptr);
        SyncWidgets();
    } else if (!active && !entered && lost && lost->CanFocus()) {
        // A control locked for the length of some work, such as the button that started it, has the focus again once
        // it is offered again, unless something took the focus meanwhile: it was never left.
        Return(std::exchange(lost, nullptr));
    }
}

void FocusKeeper::Forget(const TControl& control)
{
    for (TControl** held : {&active, &entered, &leaving})
        if (control.Contains(*held))
            *held = nullptr;
}

void FocusKeeper::SyncWidgets() const
{
    QWidget* window = form.Widget();
    if (!active)
        window->setFocus();
    else if (TControl::Of(window->focusWidget()) != active)
        active->FocusWidget()->setFocus();
}
