// Takes the keys and clicks of all forms before Qt acts on them. For the platform only, but for AnswersItsLetter,
// which also serves those who check a form's keys.
#pragma once

#include "platform/ui/Form.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QMouseEvent;

class InputRouter : public QObject {
public:
    static void Install();
    /// Whether Alt and the letter that the control's caption marks with "&" reach it as its form stands now. A letter
    /// that one control marks acts on it at once; one that several mark takes the focus to each in turn, and reaches
    /// none that takes no focus (a speed button).
    static bool AnswersItsLetter(const TControl& control);
    /// The letter that the control's caption marks with "&", in upper case, or a null character.
    static QChar LetterOf(const TControl& control);
    /// The controls offered on the current tabs whose captions mark the letter, in tab order. A label counts while
    /// it names a control.
    static std::vector<TControl*> MarkingLetter(const TForm& form, QChar letter);
    /// Clicks the form's usable cancel button, as Esc does, and tells whether there was one.
    static bool PressCancel(TForm& form);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    using QObject::QObject;

    void KeyDown(TForm& form, QWidget& receiver, QKeyEvent& event);
    void KeyUp(TForm& form, QWidget& receiver, QKeyEvent& event);
    void Deliver(TForm& form, QWidget& receiver, QKeyEvent& event);

    static std::function<void()> FindShortcut(TForm& form, const KeyEvent& key);
    static bool RunShortcut(TForm& form, const KeyEvent& key);
    static bool RunAccelerator(TForm& form, const KeyEvent& key);
    static void FocusNextMarking(TForm& form, const std::vector<TControl*>& marking);
    static const TControl* LetterTarget(const TControl& control);
    static bool RunFormKey(TForm& form, const KeyEvent& key);
    static bool TurnTab(TForm& form, bool forward);
    static bool Press(TControl& control, const QWidget& receiver, const QMouseEvent& event);
    static bool RunClick(TControl& control, const QWidget& receiver, const QMouseEvent& event);
    static bool OpenPopupMenu(TControl& control, const QWidget& receiver);

    const QEvent* delivering = nullptr; ///< the key that is being passed on to its widget
};
