// The in-memory table in which the engines hold report data.
#pragma once

#include "platform/data/MemoryTable.h"

using TKitDataSet = TMemoryTable;
