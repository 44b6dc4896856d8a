#include "testing/Peers.h"

#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "testing/Paths.h"

#include <netinet/in.h>
#include <unistd.h>

namespace {

// Empty when the client has gone.
QByteArray ReadUntil(int socket, const char* ending)
{
    QByteArray text;
    for (char byte; !text.endsWith(ending); text += byte)
        if (recv(socket, &byte, 1, 0) != 1)
            return {};
    return text;
}

QString AddressIn(const QString& command)
{
    return command.section('<', 1).section('>', 0, 0);
}

} // namespace

QString TrustPeers()
{
    const QString path = TestPath("autoridade.pem");
    WriteFile(path, Certificate::Authority().Pem());
    WriteSetting("Rede", "Autoridades", path);
    return path;
}

bool SmtpSink::Mail::Carries(const QByteArray& content) const
{
    return QByteArray(data).replace("\r\n", "").contains(content.toBase64());
}

SmtpSink::SmtpSink() : listener(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, 4) != 0 || getsockname(listener, generic, &size) != 0)
        Raise("no port for the SMTP sink");
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client))
            Converse(client);
    });
}

SmtpSink::~SmtpSink()
{
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void SmtpSink::Converse(int client)
{
    const auto say = [&](const QByteArray& reply) { send(client, reply + "\r\n", reply.size() + 2, MSG_NOSIGNAL); };
    Mail mail;
    say("220 sink");
    for (QString command; !(command = ReadUntil(client, "\r\n")).isEmpty();) {
        if (command.startsWith("EHLO")) {
            say("250-sink\r\n250 AUTH PLAIN");
        } else if (command.startsWith("AUTH")) {
            say("334 ");
            mail.login = QByteArray::fromBase64(ReadUntil(client, "\r\n")).mid(1).replace('\0', ':');
            say("235 ok");
        } else if (command.startsWith("MAIL")) {
            mail.from = AddressIn(command);
            say("250 ok");
        } else if (command.startsWith("RCPT")) {
            mail.recipients << AddressIn(command);
            say(command.contains("<recusado@") ? "550 unknown" : "250 ok");
        } else if (command.startsWith("DATA")) {
            say("354 go on");
            mail.data = ReadUntil(client, "\r\n.\r\n");
            const std::lock_guard lock(mutex);
            received.push_back(mail);
            say("250 ok");
        } else {
            return say("221 bye");
        }
    }
}

std::vector<SmtpSink::Mail> SmtpSink::Received() const
{
    const std::lock_guard lock(mutex);
    return received;
}
