#include "platform/core/Guard.h"

#include "platform/core/Errors.h"

#include <cstdio>

Event<const std::exception&> OnUnhandledError;

namespace {

void Report(const std::exception& error) noexcept
{
    try {
        if (OnUnhandledError)
            return OnUnhandledError(error);
    } catch (const EAbort&) {
        return;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
    }
    std::fprintf(stderr, "%s\n", error.what());
}

} // namespace

bool Guarded(const std::function<void()>& action) noexcept
{
    try {
        action();
        return true;
    } catch (const EAbort&) {
    } catch (const std::exception& error) {
        Report(error);
    } catch (...) {
        Report(Exception("Erro desconhecido."));
    }
    return false;
}
