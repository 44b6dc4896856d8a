// The host's main window: a button and a menu item for each screen.
#pragma once

#include "platform/ui/Controls.h"

#include <deque>

class Host;

class TF_Principal : public TForm {
public:
    explicit TF_Principal(const Host& host);

    /// Raises when the menu has no such caption.
    TButton& Button(const QString& caption);

    TMainMenu MainMenu{this};
    TMenuItem Sistema1{this, "&Sistema"};
    TMenuItem Sair1{this, "Sai&r", "Ctrl+Q", Icon::Exit};
    TLabel L_Empresa{this, {}, {.bold = true, .fontColor = Color::Navy, .fontSize = 14}};
    TStatusBar StatusBar{this};

private:
    Layout Area(const QString& area, const QString& menuCaption);

    std::deque<TButton> buttons;
    std::deque<TMenuItem> items;
};
