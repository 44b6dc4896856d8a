/*
 * Compares uncaught-error counts at both ends, so a guard created during an unwinding still passes
 * its action's error on.
 */
#include "platform/core/Event.h"

Finally::Finally(std::function<void()> action) : action(std::move(action)), errorsAtStart(std::uncaught_exceptions()) {}

Finally::~Finally() noexcept(false)
{
    const bool failing = std::uncaught_exceptions() > errorsAtStart;
    try {
        action();
    } catch (...) {
        if (!failing)
            throw;
    }
}
