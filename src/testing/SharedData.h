// For the tests that read the reference material kept beside the project.
#pragma once

#include "testing/Test.h"

#include <QFileInfo>

/// Skips the test where `SharedPath(relative)` is absent; under CI=true one test of its own fails for it. In a
/// fixture's SetUp the skip ends only that function: a fixture that goes on after it must look at `IsSkipped()`.
#define REQUIRE_SHARED(relative)                                                                                       \
    do {                                                                                                               \
        if (QFileInfo::exists(SharedPath(relative)))                                                                   \
            break;                                                                                                     \
        GTEST_SKIP() << SharedPath(relative) << " is absent";                                                          \
    } while (false)
