// What belongs to no single form. The error guard and its replaceable handler are in platform/core/Guard.h.
#pragma once

#include "platform/core/Guard.h"

#include <QString>

#include <vector>

class TForm;

namespace Application {

/// All living forms, the oldest first.
std::vector<TForm*> Forms();
/// The form that the user is working in, and the innermost modal one; or null.
TForm* ActiveForm();
TForm* ModalForm();

/// Shows the form and runs the event loop until it is closed.
void Run(TForm& mainForm);

/// Lets windows repaint during long work. The user's keys and clicks wait.
void ProcessMessages();

/// Does what waited for the end of an action: closes the modal form that asked for it and destroys released forms. The
/// event loop calls it by itself.
void Idle();

QString ClipboardText();
void SetClipboardText(const QString& text);

/// While one is set, it is called in place of the event loop of each modal form, which ends when it returns. Returns
/// the one that it replaces.
using ModalRunner = std::function<void(TForm&)>;
ModalRunner SetModalRunner(ModalRunner runner);

} // namespace Application

/// The hourglass, until the end of the scope. Buttons and menu items show it by themselves.
class [[nodiscard]] WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();

    /// Whether one is in force.
    static bool Shown();

    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
