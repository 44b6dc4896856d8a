/*
 * Runs actions behind catch clauses and passes what they throw to the current handler, or to the
 * standard error when none is set. The living ErrorHandler objects form a chain: the global event
 * belongs to the newest, and each object stores the event it displaced. Guarded hands errors to
 * Report, which reads that global event at the moment of the failure.
 */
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
        // A handler that fails does not hide the first error: its own message is printed here, and
        // the original one follows below.
        std::fprintf(stderr, "%s\n", failure.what());
    }
    std::fprintf(stderr, "%s\n", error.what());
}

std::vector<ErrorHandler*>& LivingHandlers()
{
    // Never destroyed, since a library's handler may go after this run-time's statics.
    static auto* handlers = new std::vector<ErrorHandler*>;
    return *handlers;
}

} // namespace

ErrorHandler::ErrorHandler(Event<const std::exception&> handler)
    : replaced(std::exchange(OnUnhandledError, std::move(handler)))
{
    LivingHandlers().push_back(this);
}

ErrorHandler::~ErrorHandler()
{
    auto& handlers = LivingHandlers();
    // With A, B and C alive, destroying B gives C's `replaced` the event B had stored, which is
    // A's; when C goes, A's is current again.
    const auto next = handlers.erase(std::ranges::find(handlers, this));
    // Whoever came next holds this handler as the one to go back to.
    (next == handlers.end() ? OnUnhandledError : (*next)->replaced) = replaced;
}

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
