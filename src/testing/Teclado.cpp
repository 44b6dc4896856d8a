/*
 * Walks a form by pressing Tab through the User it was given, and after a press reads the focus
 * back from the active form. Passo judges a single stop; TabAte and Volta repeat it, so their
 * stops pass the same checks. Both loops are bounded, so a form that traps the focus fails the
 * test instead of hanging it.
 */
#include "testing/Teclado.h"

#include "platform/core/Component.h"
#include "platform/ui/Application.h"
#include "platform/ui/ClassName.h"
#include "platform/ui/Control.h"
#include "platform/ui/FieldControl.h"
#include "platform/ui/Form.h"

#include <gtest/gtest.h>

#include <QWidget>

QString Teclado::Descreve(const TControl* control)
{
    if (!control)
        return "nada";
    const auto* campo = dynamic_cast<const TFieldControl*>(control);
    return ClassNameOf(typeid(*control)) + " \"" +
           QStringList{control->Caption(), control->Hint(), campo ? campo->DataField() : QString()}
               .join(' ')
               .simplified() +
           '"';
}

TControl* Teclado::Foco()
{
    const TForm* form = Application::ActiveForm();
    return form ? form->ActiveControl() : nullptr;
}

TControl* Teclado::Passo(bool voltando)
{
    usuario.Press(Qt::Key_Tab, voltando ? Qt::ShiftModifier : Qt::NoModifier);
    TControl* parada = Foco();
    if (!parada) {
        ADD_FAILURE() << "Tab left the focus nowhere";
        return nullptr;
    }
    // An expectation, not an assertion: a bad stop is reported and the walk goes on from it.
    EXPECT_TRUE(parada->Usable()) << "Tab stopped at " << Descreve(parada).toStdString();
    // The style draws the focus of buttons, check boxes and radio buttons only after a change by keyboard.
    const QWidget& widget = *parada->FocusWidget();
    EXPECT_TRUE(widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange))
        << Descreve(parada).toStdString() << " does not show its focus";
    return parada;
}

void Teclado::TabAte(TControl& alvo, bool voltando)
{
    // Tab may run code that destroys the target; the watch then turns null and ends the loop
    // before `alvo` is asked for its focus.
    const Watched<TControl> vivo = &alvo;
    for (int vez = 0; vivo && !alvo.Focused(); ++vez) {
        if (vez > 120 || !Passo(voltando)) {
            ADD_FAILURE() << "Tab never reaches " << Descreve(&alvo).toStdString();
            return;
        }
    }
}

QList<TControl*> Teclado::Volta(TForm& form, const QString& prefixo)
{
    QList<TControl*> paradas;
    TControl* inicio = Foco();
    if (!inicio) {
        ADD_FAILURE() << form.ClassName().toStdString() << " has no control with the focus";
        return paradas;
    }
    QStringList retratados;
    for (int vez = 0; vez < 120; ++vez) {
        TControl* parada = Passo();
        // The start closes the round and is not itself among the stops.
        if (!parada || parada == inicio)
            return paradas;
        paradas << parada;
        const QString tipo = ClassNameOf(typeid(*parada));
        if (!retratados.contains(tipo)) {
            retratados += tipo;
            usuario.Screenshot(form, prefixo + form.ClassName() + "_" + tipo);
        }
    }
    ADD_FAILURE() << "Tab never comes back to " << Descreve(inicio).toStdString();
    return paradas;
}

void Teclado::Alt(char letra)
{
    // Qt numbers its letter keys by their capitals: 'a' becomes 'A', 0x41, which is Qt::Key_A.
    usuario.Press(static_cast<Qt::Key>(QChar(letra).toUpper().unicode()), Qt::AltModifier);
}
