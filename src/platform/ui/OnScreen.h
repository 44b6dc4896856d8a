// A window that is held within the screen wherever the user drags it.
#pragma once

class TForm;

/// From now on, each time the form's window moves, it is brought back within the screen's working area: an edge
/// that passes the left or the top starts there, and one that passes the right or the bottom ends there.
void KeepOnScreen(TForm& form);
