/*
 * Holds the master side of a pseudo-terminal, whose other side is opened by the name that Port
 * gives, and lets a test wait for what comes of it.
 */
#include "testing/Terminal.h"

#include "platform/core/Errors.h"
#include "platform/ui/Application.h"

#include <QElapsedTimer>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

Terminal::Terminal() : master(posix_openpt(O_RDWR | O_NOCTTY))
{
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        Raise("no pseudo-terminal");
}

Terminal::~Terminal()
{
    Hangup();
}

void Terminal::Hangup()
{
    if (master >= 0)
        close(master);
    // Marks it closed, so that the destructor after a Hangup closes nothing a second time.
    master = -1;
}

QString Terminal::Port() const
{
    return ptsname(master);
}

void Terminal::Send(const QByteArray& bytes)
{
    if (write(master, bytes.constData(), bytes.size()) != bytes.size())
        Raise("the pseudo-terminal took no input");
}

QByteArray Terminal::Receive()
{
    pollfd waiting{master, POLLIN, 0};
    char buffer[4096];
    // Nothing within 5000 ms, or a failed read (-1, raised to 0 below), gives an empty array.
    const ssize_t count = poll(&waiting, 1, 5000) > 0 ? read(master, buffer, sizeof buffer) : 0;
    return {buffer, std::max<ssize_t>(count, 0)};
}

bool Aguarda(const std::function<bool()>& pronto)
{
    QElapsedTimer tempo;
    tempo.start();
    while (!pronto() && tempo.elapsed() < 3000) {
        QThread::msleep(5);
        Application::ProcessMessages();
    }
    // Asked once more, as the last round of events may have brought it just as the time ran out.
    return pronto();
}
