// Where controls stand on their form, for tests of what a layout shows: that nothing is clipped or overlaps.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <QRect>

/// The control's place in its form's window, in pixels.
QRect PlaceOnForm(const TControl& control);

/// Whether a label or a check box is wide enough for the whole of its caption.
bool ShowsWholeCaption(const TControl& control);

/// Whether a window is wide enough for the whole of its caption as a title bar draws it, beside its buttons.
bool ShowsWholeTitle(const TForm& form);

/// Whether a field is drawn as one that takes no typing: disabled, or on the locked background.
bool ShowsLocked(const TControl& field);

/// Whether a scrolling control, such as a grid, shows all of its width without scrolling sideways.
bool ShowsWholeWidth(const TControl& control);

/// The screen's working area where the form's window is, in pixels.
QRect ScreenArea(const TForm& form);

/// The form's window with its frame, in pixels on the screen.
QRect WindowPlace(const TForm& form);

/// Drags the form's window so that its top left corner comes to that point, as a user drags its title bar, and lets
/// the window answer the move.
void DragWindowTo(TForm& form, QPoint place);
