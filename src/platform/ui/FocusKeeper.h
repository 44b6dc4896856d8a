// A form's active control. Qt's own focus only follows it, so that no handler depends on what is on screen.
#pragma once

#include "platform/ui/Control.h"

class FocusKeeper {
public:
    explicit FocusKeeper(TContainer& form) : form(form) {}

    TControl* Active() const { return active; }

    void MoveTo(TControl* target);
    void MoveOn(bool forward);
    /// The first tab stop within a container, or null.
    static TControl* FirstIn(const TContainer& container);
    /// Where a focus given to the target shows: a panel or a group box draws none of its own.
    TControl* Shown(TControl& target) const;

    /// Leaves the active control with no handler run, so that it is entered anew when the form is next shown.
    void Suspend();
    void Resume();
    /// Lets go of a control that can no longer have the focus, or is about to lose its place.
    void Revalidate();
    /// The active control was disabled or hidden and has not come back: nothing in the form has the focus.
    bool LeftClosed() const { return !active && !entered && lost && !lost->CanFocus(); }
    void Forget(const TControl& control);

    void SyncWidgets() const;

private:
    using Destination = std::function<TControl*()>;

    void Move(const Destination& destination, bool evenIfThere);
    void Leave();
    void EnterDownTo(TControl& target, int move);
    void Return(TControl* control);
    TControl* Neighbour(const TControl* from, bool forward) const;

    TContainer& form;
    TControl* active = nullptr;
    TControl* entered = nullptr; ///< the innermost control that was entered and has not been left
    TControl* leaving = nullptr; ///< the one whose exit handler is running
    Watched<TControl> lost;      ///< where Tab goes on from, after the active control was disabled
    int moves = 0;               ///< tells a move that a handler has made another
};
