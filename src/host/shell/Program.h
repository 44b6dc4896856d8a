// The reference host as a program: options, login and the main window.
#pragma once

#include <QStringList>

/// Returns the exit status.
int RunHost(const QStringList& arguments);
/// What --help prints, for the program of that name; ./run prints the same before anything is built.
QString UsageText(const QString& program);
