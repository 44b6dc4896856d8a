// Everything that a screen's header needs to declare its form and controls, grids apart.
#pragma once

#include "platform/ui/Choices.h"
#include "platform/ui/Displays.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormVar.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Timer.h"
