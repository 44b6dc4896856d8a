// For the tests that read the reference material kept beside the project.
#pragma once

#include "testing/Test.h"

#include <QFileInfo>

/// Ends the running test where `SharedPath(relative)` is absent: skipped with the reason, or failed under CI=true,
/// which must not pass without the material. It may stand wherever the test runs, in a fixture's constructor or
/// set-up (its derived fixtures' set-ups stop there too), a helper or the body; what follows it is not run.
void RequireShared(const QString& relative, const char* file, int line);

#define REQUIRE_SHARED(relative) RequireShared(relative, __FILE__, __LINE__)
