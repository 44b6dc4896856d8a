// The boundary at which an action started by the event loop ends, so that no exception enters Qt.
#pragma once

#include "platform/core/Event.h"

#include <exception>

/// The application's exception handler. Without one, the message goes to the standard error.
extern Event<const std::exception&> OnUnhandledError;

/// Runs the action and tells whether it ran to its end. The silent abort is ignored; any other error goes to the
/// handler.
bool Guarded(const std::function<void()>& action) noexcept;
