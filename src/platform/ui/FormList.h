// The living forms: who owns them, which are modal, and which wait to be destroyed. For the platform only.
#pragma once

#include "platform/ui/Application.h"
#include "platform/ui/Following.h"
#include "platform/ui/Form.h"

class FormList {
public:
    struct Entry {
        TForm* form;
        Watched<TComponent> owner;
        bool onHeap = false;
        bool released = false;
    };

    static FormList& Instance();
    FormList();

    Entry& EntryOf(const TForm& form);
    void Remove(const TForm& form);

    /// The guard around whatever the event loop starts. The form, if any, is not destroyed or closed meanwhile.
    bool RunAction(TForm* form, const std::function<void()>& action);
    void Idle();
    void IdleSoon();

    std::vector<Entry> entries;
    std::vector<TForm*> modals;
    std::vector<TForm*> activated; ///< the forms on screen, the active one last
    Application::ModalRunner modalRunner;
    int modalsShown = 0; ///< modal forms and dialogs, counted as each opens
    int actionsRunning = 0;
    Following following;

private:
    bool idlePending = false;
};
