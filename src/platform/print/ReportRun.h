// Walks a report's sections and groups over their rows. Only for the print layer itself.
#pragma once

#include "platform/print/Report.h"

PrintDocument RunReport(Report& report);
