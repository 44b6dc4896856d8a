// The base of the OK/cancel dialogs.
#pragma once

#include "platform/ui/Controls.h"

/// An override checks, does its work and then calls the handler here, which closes the dialog with that answer.
class TFilter : public TForm {
public:
    explicit TFilter(const QString& caption = {});

    virtual void B_OKClick();
    virtual void B_CancelaClick();

    /// Shows the dialog and tells whether it ended with OK.
    bool Execute();

    TButton B_OK{this, "&OK", Icon::Ok};
    TButton B_Cancela{this, "&Cancela", Icon::Cancel};
};

using TFilter5 = TFilter;
