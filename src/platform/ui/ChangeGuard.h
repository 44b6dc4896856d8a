// What stands before every action that changes data: a button or menu item made with `.changes` (or SetChanges).
#pragma once

#include <functional>

/// While it lives, its check runs before the handler of every action that writes, sends, cancels, approves or settles,
/// and refuses the action by raising or aborting: nothing of it has run, not even a question. Several may live at once
/// and in any order, as libraries come and go; each of them must let the action pass.
class ChangeGuard {
public:
    explicit ChangeGuard(std::function<void()> check);
    ~ChangeGuard();

    ChangeGuard(const ChangeGuard&) = delete;
    ChangeGuard& operator=(const ChangeGuard&) = delete;

    /// Runs the checks of the living guards.
    static void Check();

private:
    std::function<void()> check;
};
