// Names the library and its table for Definition.h, included last.
#define LIBRARY_NAME "Felmar"
#define LIBRARY_TABLE "libraries/felmar/exports.inc"
#include "libraries/Definition.h"
