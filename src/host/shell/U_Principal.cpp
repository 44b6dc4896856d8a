/*
 * Builds the main window from HostMenu(): an area becomes a menu and a group of buttons, and an
 * entry becomes a button with a menu item made from it. The constructor deals the areas out over
 * the columns, and Area fills one group and its menu together. WithMnemonic hands out the Alt
 * letters, using a string of taken letters that the captions of one menu share.
 */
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
    // Keeps the first of each name, so the areas stand in the order in which the menu first
    // mentions them.
    areas.removeDuplicates();
    return areas;
}

// Gives the caption an "&" before the first letter that no other caption of its menu has taken, preferring the start of
// a word, so that every menu and item opens by Alt and a letter.
QString WithMnemonic(const QString& caption, QString& taken)
{
    const auto free = [&](qsizetype i) { return caption[i].isLetter() && !taken.contains(caption[i].toLower()); };
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < caption.size() && chosen < 0; ++i)
        if ((i == 0 || caption[i - 1] == ' ') && free(i))
            chosen = i;
    // No word start was free, so any letter will do: with "s" taken, "Sobre" becomes "S&obre".
    for (qsizetype i = 0; i < caption.size() && chosen < 0; ++i)
        if (free(i))
            chosen = i;
    if (chosen < 0)
        return caption;
    taken += caption[chosen].toLower();
    return caption.left(chosen) + '&' + caption.mid(chosen);
}

} // namespace

TF_Principal::TF_Principal(const Host& host) : TForm("Varnok e Felmar")
{
    Sair1.OnClick = {this, &TForm::Close};
    Sistema1.Add({&Sair1});
    MainMenu.Add({&Sistema1});

    QString areaLetters = "s"; // &Sistema
    std::vector<Layout> columns(AreasSideBySide, Layout(Layout::Kind::Column));
    int placed = 0;
    // Areas are dealt out in turn: the first three head the columns, and the fourth goes below the
    // first.
    for (const QString& area : Areas())
        columns[placed++ % AreasSideBySide].Add(Area(area, WithMnemonic(area, areaLetters)));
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

Layout TF_Principal::Area(const QString& area, const QString& menuCaption)
{
    // This reference stays in use while the loop adds more items to the same deque. A deque keeps
    // references valid when it grows at the end; a vector would not.
    TMenuItem& menu = items.emplace_back(this, menuCaption);
    MainMenu.Add({&menu});

    Layout column(Layout::Kind::Column);
    QString letters;
    for (const MenuEntry& entry : HostMenu()) {
        if (entry.area != area)
            continue;
        TButton& button = buttons.emplace_back(this, entry.caption, entry.icon, ControlOptions{.stretch = true});
        button.OnClick = entry.open;
        TMenuItem& item = items.emplace_back(this, button);
        item.SetCaption(WithMnemonic(entry.caption, letters));
        menu.Add({&item});
        column.Add(button);
    }
    return Group{area, column};
}

TButton& TF_Principal::Button(const QString& caption)
{
    // The exact caption, without "&", is compared; if two areas share one, the button built first
    // is found.
    const auto found = std::ranges::find(buttons, caption, &TButton::Caption);
    if (found == buttons.end())
        Raise("O menu não tem a opção \"" + caption + "\".");
    return *found;
}
