// Protection of stored passwords. The key is made at random on first use, in a file that only the user can read.
#pragma once

#include <QString>

#include <optional>

/// Printable text from which only this user can get the secret back. An empty secret stays empty.
QString ProtectSecret(const QString& secret);

/// The secret, or nothing when the text is not one that this user protected.
std::optional<QString> RevealSecret(const QString& stored);
