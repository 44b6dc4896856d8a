// The far end of a serial line: a pseudo-terminal that plays a reader or a scale.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class Terminal {
public:
    Terminal();
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    /// The port to open.
    QString Port() const;
    void Send(const QByteArray& bytes);
    /// What the system has written, waiting a little for it.
    QByteArray Receive();
    /// The far end goes away, as a reader unplugged.
    void Hangup();

private:
    int master;
};

/// What the far end sends arrives in its own time: runs the events until `pronto` holds, for three seconds at the most,
/// and tells whether it came to hold.
bool Aguarda(const std::function<bool()>& pronto);
