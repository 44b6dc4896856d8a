#include "testing/SharedData.h"

#include <QFileInfo>

void RequireShared(const QString& relative, const char* file, int line)
{
    const QString path = SharedPath(relative);
    if (QFileInfo::exists(path))
        return;
    const bool ci = qEnvironmentVariable("CI") == "true";
    const std::string reason =
        (path + " is absent: this test reads the reference material kept beside the project, or where "
                "VARNOK_SHARED or FISCAL_DATA_DIR name it.")
            .toStdString();
    const auto kind = ci ? testing::TestPartResult::kFatalFailure : testing::TestPartResult::kSkip;
    testing::internal::AssertHelper(kind, file, line, reason.c_str()) = testing::Message();
    // GoogleTest takes this exception as a result already reported: it ends the constructor, set-up or body that
    // raised it, and a test skipped or failed in its constructor or set-up runs no further.
    throw testing::AssertionException(testing::TestPartResult(kind, file, line, reason.c_str()));
}
