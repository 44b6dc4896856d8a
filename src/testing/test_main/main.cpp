#include "testing/Sandbox.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

class FreshSandbox : public testing::EmptyTestEventListener {
public:
    explicit FreshSandbox(Sandbox& sandbox) : sandbox(sandbox) {}
    void OnTestEnd(const testing::TestInfo&) override { sandbox.Reset(); }

private:
    Sandbox& sandbox;
};

/// A fatal failure in a set-up for the whole program would have every test reported as skipped, which hides it:
/// the program ends there, failed, with what went wrong.
class FailedSetUpFails : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest& unit) override
    {
        if (!unit.ad_hoc_test_result().HasFatalFailure())
            return;
        std::cerr << "The set-up for the whole program failed; no test was run." << std::endl;
        std::fflush(nullptr);
        std::_Exit(1);
    }
};

} // namespace

// The font and driver libraries keep caches until the process ends.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libodbc\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    Sandbox sandbox(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSandbox(sandbox));
    testing::UnitTest::GetInstance()->listeners().Append(new FailedSetUpFails);
    return RUN_ALL_TESTS();
}
