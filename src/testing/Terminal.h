// The far end of a serial line: a pseudo-terminal that plays a reader or a scale.
#pragma once

#include <QByteArray>
#include <QString>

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

private:
    int master;
};
