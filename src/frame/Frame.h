// What a screen's header includes: the base forms, controls, grids, queries, look-ups, messages and global routines.
#pragma once

#include "frame/Controles.h"
#include "frame/Pesquisa.h"
#include "frame/U_TALVO.h"
#include "frame/forms/U_DetailGrid.h"
#include "frame/forms/U_EntryGrid.h"
#include "frame/forms/U_Filter.h"
#include "frame/forms/U_Print_Form.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Grid.h"
