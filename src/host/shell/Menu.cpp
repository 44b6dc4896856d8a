#include "host/shell/Menu.h"

#include "host/shell/Host.h"
#include "host/shell/Host.sql.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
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

namespace {

// The screens of the receivable and payable titles ask for the rights that the libraries' title screens read.
const QHash<QString, QString> RightOf{
    {"Títulos a receber", Host_sql::DireitoTitulosReceber},
    {"Aprovação de títulos a receber", Host_sql::DireitoTitulosReceber},
    {"Liquidação de títulos", Host_sql::DireitoTitulosReceber},
    {"Instruções de cobrança", Host_sql::DireitoTitulosReceber},
    {"Títulos a pagar", Host_sql::DireitoTitulosPagar},
    {"Aprovação de títulos a pagar", Host_sql::DireitoTitulosPagar},
    {"Impressão de cheques", Host_sql::DireitoTitulosPagar},
    {"Enviar pagamentos", Host_sql::DireitoTitulosPagar},
    {"Retorno de pagamentos", Host_sql::DireitoTitulosPagar},
};

MenuEntry Entry(const QString& area, const QString& caption, Icon icon, std::function<void()> open)
{
    return {area, caption, icon, [area, caption, open = std::move(open)] {
                if (!MayOpen(area, caption))
                    Refuse("Usuário sem permissão.");
                open();
            }};
}

} // namespace

bool MayOpen(const QString& area, const QString& caption)
{
    // Each user opens the entries that the ERP grants him, and of those the titles' screens only with the right that
    // the libraries' title screens read.
    if (SelectValue(Host_sql::DireitoPrograma, {{"AREA", area}, {"PROGRAMA", caption}}).AsInteger() == 0)
        return false;
    const QString right = RightOf.value(caption);
    return right.isEmpty() || SelectValue(right).AsInteger() == 1;
}

#define ENTRY_POINT(area, caption, icon, library, name)                                                                \
    Entry(area, caption, Icon::icon, [] { Host::Current().library.OpenScreen(#name, true); }),
#define LIBRARY_FORM(area, caption, icon, library, name)                                                               \
    Entry(area, caption, Icon::icon, [] { ScopedForm<TForm>(CreateForm(#name, #library))->ShowModal(); }),
#define HOST_FORM(area, caption, icon, variable)                                                                       \
    Entry(area, caption, Icon::icon, [] { variable.Scoped()->ShowModal(); }),

const std::vector<MenuEntry>& HostMenu()
{
    static const std::vector<MenuEntry> entries{
#include "host/shell/menu.inc"
    };
    return entries;
}
