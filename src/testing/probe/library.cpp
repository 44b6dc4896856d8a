// Sets the name and export table with which Definition.h defines the library.
#define LIBRARY_NAME "Probe"
#define LIBRARY_TABLE "testing/probe/exports.inc"
#include "libraries/Definition.h"
