#include "platform/ui/ChangeGuard.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<const std::function<void()>*>& Living()
{
    static std::vector<const std::function<void()>*> guards;
    return guards;
}

} // namespace

ChangeGuard::ChangeGuard(std::function<void()> newCheck) : check(std::move(newCheck))
{
    Living().push_back(&check);
}

ChangeGuard::~ChangeGuard()
{
    std::erase(Living(), &check);
}

void ChangeGuard::Check()
{
    // A check may end a library, and its guard with it.
    const auto guards = Living();
    for (const auto* check : guards)
        if (std::ranges::find(Living(), check) != Living().end())
            (*check)();
}
