// The boundary at which an action started by the event loop ends, so that no exception enters Qt.
#pragma once

#include "platform/core/Event.h"

#include <exception>

/// The application's exception handler. Without one, the message goes to the standard error.
extern Event<const std::exception&> OnUnhandledError;

/// Is the application's handler for as long as it lives. Several may come and go in any order, as libraries do: the
/// newest one alive counts, and after the last the handler from before is back.
class ErrorHandler {
public:
    explicit ErrorHandler(Event<const std::exception&> handler);
    ~ErrorHandler();

    ErrorHandler(const ErrorHandler&) = delete;
    ErrorHandler& operator=(const ErrorHandler&) = delete;

private:
    Event<const std::exception&> replaced;
};

/// Runs the action and tells whether it ran to its end. The silent abort is ignored; any other error goes to the
/// handler.
bool Guarded(const std::function<void()>& action) noexcept;
