/*
 * Wraps a QTimer so that each timeout runs the handler through the form list's action runner, on
 * behalf of the owner when that is a form, one tick at a time.
 */
#include "platform/ui/Timer.h"

#include "platform/ui/FormList.h"

#include <QTimer>

TTimer::TTimer(TComponent* owner, int milliseconds) : TComponent(owner), timer(std::make_unique<QTimer>())
{
    timer->setInterval(milliseconds);
    QObject::connect(timer.get(), &QTimer::timeout, [this] { Tick(); });
}

TTimer::~TTimer() = default;

bool TTimer::Enabled() const
{
    return timer->isActive();
}

void TTimer::SetEnabled(bool value)
{
    if (!value)
        timer->stop();
    else if (!Enabled())
        timer->start();
}

int TTimer::Interval() const
{
    return timer->interval();
}

void TTimer::SetInterval(int milliseconds)
{
    timer->setInterval(milliseconds);
}

void TTimer::Tick()
{
    if (std::exchange(running, true))
        return;
    // The handler may destroy this timer, so the flag is cleared only while the object still
    // exists.
    const Watched<TTimer> alive = this;
    FormList::Instance().RunAction(dynamic_cast<TForm*>(Owner()), [this] { OnTimer(); });
    if (alive)
        running = false;
}
