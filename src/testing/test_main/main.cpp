#include "testing/Sandbox.h"

#include <gmock/gmock.h>

namespace {

class FreshSandbox : public testing::EmptyTestEventListener {
public:
    explicit FreshSandbox(Sandbox& sandbox) : sandbox(sandbox) {}
    void OnTestEnd(const testing::TestInfo&) override { sandbox.Reset(); }

private:
    Sandbox& sandbox;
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
    return RUN_ALL_TESTS();
}
