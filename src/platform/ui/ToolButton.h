// A button that stands where a speed button would.
#pragma once

#include "platform/ui/Buttons.h"

/// For a speed button that Tab must reach and Space press. It takes the focus as any button does; whatever locks a
/// form's speed buttons locks it too.
class TToolButton : public TButton {
public:
    using TButton::TButton;
};
