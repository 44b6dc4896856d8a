// What every test and benchmark program runs in: an off-screen application that cannot touch the user's files.
#pragma once

#include <QString>

#include <memory>

class Sandbox {
public:
    Sandbox(int& argc, char** argv);
    ~Sandbox();

    /// Empties the test's folder, the temporary folder and the per-user settings, gives the test an installation
    /// folder of its own with the shipped settings, and lets the clock run again.
    void Reset();

    static QString Folder();

private:
    struct State;
    std::unique_ptr<State> state;
};
