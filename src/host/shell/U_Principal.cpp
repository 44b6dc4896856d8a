#include "host/shell/U_Principal.h"

#include "host/shell/Host.h"
#include "host/shell/Menu.h"
#include "platform/ui/Layout.h"

namespace {

constexpr int AreasSideBySide = 3;

QStringList Areas()
{
    QStringList areas;
    for (const MenuEntry& entry : HostMenu())
        areas += entry.area;
    areas.removeDuplicates();
    return areas;
}

} // namespace

TF_Principal::TF_Principal(const Host& host) : TForm("Varnok e Felmar")
{
    Sair1.OnClick = {this, &TForm::Close};
    Sistema1.Add({&Sair1});
    MainMenu.Add({&Sistema1});

    std::vector<Layout> columns(AreasSideBySide, Layout(Layout::Kind::Column));
    int placed = 0;
    for (const QString& area : Areas())
        columns[placed++ % AreasSideBySide].Add(Area(area));
    Layout areas(Layout::Kind::Row);
    for (Layout& column : columns) {
        column.Add(Stretch);
        areas.Add(Grow(column));
    }

    L_Empresa.SetCaption(QString(host.CompanyName()).replace('&', "&&"));
    StatusBar.SetText("Usuário: " + host.Login().user, 0);
    StatusBar.SetText(QString("Empresa: %1").arg(host.Login().company), 1);
    StatusBar.SetText("Banco de dados: " + host.Login().server, 2);
    SetBody(Column{L_Empresa, Grow(areas)});
    SetFooter(StatusBar);
    SetSize(130, 22);
}

Layout TF_Principal::Area(const QString& area)
{
    TMenuItem& menu = items.emplace_back(this, area);
    MainMenu.Add({&menu});

    Layout column(Layout::Kind::Column);
    for (const MenuEntry& entry : HostMenu()) {
        if (entry.area != area)
            continue;
        TButton& button = buttons.emplace_back(this, entry.caption, entry.icon, ControlOptions{.stretch = true});
        button.OnClick = entry.open;
        menu.Add({&items.emplace_back(this, button)});
        column.Add(button);
    }
    return Group{area, column};
}

TButton& TF_Principal::Button(const QString& caption)
{
    const auto found = std::ranges::find(buttons, caption, &TButton::Caption);
    if (found == buttons.end())
        Raise("O menu não tem a opção \"" + caption + "\".");
    return *found;
}
