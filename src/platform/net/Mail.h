// E-mail over SMTP.
#pragma once

#include "platform/net/Http.h"

#include <QStringList>

struct MailMessage {
    /// An address is "a@b" or "Name <a@b>".
    QString From;
    QStringList To;
    QStringList Cc;
    QStringList Bcc;
    QString Subject;
    QString Body;
    bool Html = false;
    QStringList Attachments; ///< paths
};

struct SmtpClient : Connection {
    enum class Tls { None, WhenOffered, Required, Implicit };

    QString Server;
    int Port = 25;
    Tls Security = Tls::WhenOffered;
    /// With no user there is no login.
    QString User;
    QString Password;

    /// Raises ENetworkError unless the server took the message for every recipient.
    void Send(const MailMessage& message) const;
};

/// The addresses of a list parted by ";" or ",".
QStringList SplitAddresses(const QString& list);
