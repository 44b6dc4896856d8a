// For the tests that read the reference material kept beside the project.
#pragma once

#include "testing/Test.h"

#include <QFileInfo>

/// Skips the test where `SharedPath(relative)` is absent. Under CI=true its absence is a failure.
#define REQUIRE_SHARED(relative)                                                                                       \
    do {                                                                                                               \
        if (QFileInfo::exists(SharedPath(relative)))                                                                   \
            break;                                                                                                     \
        ASSERT_NE(qEnvironmentVariable("CI"), "true") << SharedPath(relative) << " is absent";                         \
        GTEST_SKIP() << SharedPath(relative) << " is absent";                                                          \
    } while (false)
