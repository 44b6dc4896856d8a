// The console's CT-e, trip, MDF-e, NFS-e and NF-e tabs as a host opens them.
#pragma once

#include "contract/ConsoleTransporte.h"

/// Creates the company's console and shows it modally on the tab asked for.
void AbreConsoleTransporte(TConsoleTransporte& abertura);
