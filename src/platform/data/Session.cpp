#include "platform/data/Session.h"

EDatabaseError::EDatabaseError(const QString& message, int code) : Exception(message), code(code) {}

EDatabaseError::~EDatabaseError() = default;
Statement::~Statement() = default;
Session::~Session() = default;
