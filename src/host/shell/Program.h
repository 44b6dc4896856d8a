// The reference host as a program: options, login and the main window.
#pragma once

#include <QStringList>

/// Returns the exit status.
int RunHost(const QStringList& arguments);
