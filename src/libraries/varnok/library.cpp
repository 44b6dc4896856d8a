// Sets the name and export table that Definition.h then uses.
#define LIBRARY_NAME "Varnok"
#define LIBRARY_TABLE "libraries/varnok/exports.inc"
#include "libraries/Definition.h"
