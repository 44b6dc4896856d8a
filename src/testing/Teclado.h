// A screen walked by the keyboard alone: every control that Tab stops at must be one that the user can see and use,
// with its focus shown.
#pragma once

#include "testing/User.h"

class TControl;
class TForm;

class Teclado {
public:
    explicit Teclado(User& usuario) : usuario(usuario) {}

    /// The control's class and its caption, hint or field, for a failure's message.
    static QString Descreve(const TControl* control);
    /// The active form's active control.
    static TControl* Foco();

    /// Presses Tab, or Shift+Tab: the control it stops at must be usable and show its focus.
    TControl* Passo(bool voltando = false);
    /// Presses Tab, or Shift+Tab, until the control has the focus, failing after a round of the whole form.
    void TabAte(TControl& alvo, bool voltando = false);
    /// Tab all round the form, back to where the focus was. The first stop of each kind of control leaves a picture
    /// named by the prefix, the form's class and the control's, in which its focus must be seen. The stops, in order.
    QList<TControl*> Volta(TForm& form, const QString& prefixo = "CaminhoTeclado_");
    /// The control's letter, as its caption underlines it.
    void Alt(char letra);

private:
    User& usuario;
};
