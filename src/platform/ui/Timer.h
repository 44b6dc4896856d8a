// A timer on the user-interface thread.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class QTimer;

/// Starts disabled. A tick that comes while the handler is still running is dropped.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner, int milliseconds = 1000);
    ~TTimer() override;

    bool Enabled() const;
    void SetEnabled(bool value);
    int Interval() const;
    void SetInterval(int milliseconds);

    /// What the passing of the interval does: runs the handler behind the error guard.
    void Tick();

    Event<> OnTimer;

private:
    std::unique_ptr<QTimer> timer;
    bool running = false;
};
