// What the host offers. The entries are in menu.inc.
#pragma once

#include "platform/ui/Icon.h"

#include <QString>

#include <functional>
#include <vector>

struct MenuEntry {
    QString area;
    QString caption;
    Icon icon;
    /// Shows the screen modally: most screens live in a global variable, and so cannot be open twice.
    std::function<void()> open;
};

/// Each entry refuses with "Usuário sem permissão." to open for a user who may not.
const std::vector<MenuEntry>& HostMenu();
/// Whether the session's user may open the entry of that area and caption.
bool MayOpen(const QString& area, const QString& caption);
