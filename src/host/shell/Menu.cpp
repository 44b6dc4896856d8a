#include "host/shell/Menu.h"

#include "host/shell/Host.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormVar.h"

// The first reading is for the table's headers.
#define ENTRY_POINT(...)
#define LIBRARY_FORM(...)
#define HOST_FORM(...)
#include "host/shell/menu.inc"
#undef ENTRY_POINT
#undef LIBRARY_FORM
#undef HOST_FORM

#define ENTRY_POINT(area, caption, icon, library, name)                                                                \
    {area, caption, Icon::icon, [] { Host::Current().library.OpenScreen(#name, true); }},
#define LIBRARY_FORM(area, caption, icon, library, name)                                                               \
    {area, caption, Icon::icon, [] { ScopedForm<TForm>(CreateForm(#name, #library))->ShowModal(); }},
#define HOST_FORM(area, caption, icon, variable) {area, caption, Icon::icon, [] { variable.Scoped()->ShowModal(); }},

const std::vector<MenuEntry>& HostMenu()
{
    static const std::vector<MenuEntry> entries{
#include "host/shell/menu.inc"
    };
    return entries;
}
