// The sweep that every screen goes through. A module lists its screens in its own tests/Sweep_test.cpp:
//
//     SWEEP(TF_Viagens, Open(F_Viagens))
//     SWEEP(TF_Viagem, OpenEdit(F_Viagem, Open(F_Viagens).MainTable))
//
// The second argument opens the screen on the sample company, and may use anything that ScreenTest offers.
#pragma once

#include "testing/Screen.h"

class Sweep : public ScreenTest {
protected:
    /// Saves the picture of the screen, and of each further tab, under "screens" in the build folder. Walks it by Tab
    /// from where it puts the focus: every stop must be a control that the user can see and use, showing its focus.
    /// Then presses each button that can be pressed, answering Yes to questions and closing whatever opens. Fails on
    /// any error that is not a message meant for the user.
    void Run(const QString& className, const std::function<TForm&()>& open);
};

#define SWEEP(className, ...)                                                                                          \
    TEST_F(Sweep, className)                                                                                           \
    {                                                                                                                  \
        Run(#className, [this]() -> TForm& { return (__VA_ARGS__); });                                                 \
    }
