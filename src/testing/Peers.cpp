/*
 * Plays the remote side for network tests: it publishes a certificate authority to trust, packs
 * zips by hand and runs a small SMTP server on the loopback address. The server's own thread
 * accepts one client at a time and stores each finished message under a mutex, from which Received
 * copies them for the test's thread.
 */
#include "testing/Peers.h"

#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "testing/Paths.h"

#include <QtEndian>

#include <netinet/in.h>
#include <unistd.h>

namespace {

// Empty when the client has gone.
QByteArray ReadUntil(int socket, const char* ending)
{
    QByteArray text;
    // Reads single bytes so that nothing after the ending is taken from the socket; the next call
    // finds it there. The ending stays in the result.
    for (char byte; !text.endsWith(ending); text += byte)
        if (recv(socket, &byte, 1, 0) != 1)
            return {};
    return text;
}

QString AddressIn(const QString& command)
{
    // "MAIL FROM:<a@b> SIZE=10" gives "a@b".
    return command.section('<', 1).section('>', 0, 0);
}

} // namespace

QByteArray Zip(const QByteArray& conteudo)
{
    const auto numero = [](qsizetype valor) {
        QByteArray bytes(4, 0);
        qToLittleEndian<quint32>(valor, bytes.data());
        return bytes;
    };
    // The deflated data, its CRC and its size are cut from a gzip stream.
    const QByteArray gzip = Gzip(conteudo);
    // Cuts off a 10 byte header, which assumes that it has no optional fields, and the 8 byte
    // trailer of CRC and size.
    const QByteArray dados = gzip.mid(10).chopped(8);
    // Both headers of the entry share these fields. The last number covers two of them, a name
    // length of 1 and an extra length of 0.
    const QByteArray comum = QByteArray::fromHex("14000000080000000000") + gzip.right(8).left(4) +
                             numero(dados.size()) + gzip.right(4) + numero(1);
    const QByteArray local = "PK\3\4" + comum + "a" + dados;
    const QByteArray central = "PK\1\2\x14\3" + comum + QByteArray(14, 0) + "a";
    // The closing record gives the directory's size and its offset, which is the size of the local
    // entry because the directory follows it directly.
    return local + central + "PK\5\6" + QByteArray::fromHex("0000000001000100") + numero(central.size()) +
           numero(local.size()) + QByteArray(2, 0);
}

QString TrustPeers()
{
    const QString path = TestPath("autoridade.pem");
    WriteFile(path, Certificate::Authority().Pem());
    WriteSetting("Rede", "Autoridades", path);
    return path;
}

bool SmtpSink::Mail::Carries(const QByteArray& content) const
{
    // Encoded parts are wrapped into lines, so the breaks go before the search. Only content sent
    // as base64 is found.
    return QByteArray(data).replace("\r\n", "").contains(content.toBase64());
}

SmtpSink::SmtpSink() : listener(socket(AF_INET, SOCK_STREAM, 0))
{
    // Port 0 lets the system pick a free one, which getsockname reads back after the bind.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, 4) != 0 || getsockname(listener, generic, &size) != 0)
        Raise("no port for the SMTP sink");
    port = ntohs(address.sin_port);
    // Started last, when the port is known and the members that the thread uses exist.
    thread = std::thread([this] {
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client))
            Converse(client);
    });
}

SmtpSink::~SmtpSink()
{
    // Wakes the thread from accept so that the join can end. The socket is closed only afterwards,
    // while nothing uses its number. A client still talking holds up the join until it leaves.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void SmtpSink::Converse(int client)
{
    // Without MSG_NOSIGNAL, a client that has hung up could end the whole test program by a
    // signal.
    const auto say = [&](const QByteArray& reply) { send(client, reply + "\r\n", reply.size() + 2, MSG_NOSIGNAL); };
    Mail mail;
    say("220 sink");
    for (QString command; !(command = ReadUntil(client, "\r\n")).isEmpty();) {
        if (command.startsWith("EHLO")) {
            say("250-sink\r\n250 AUTH PLAIN");
        } else if (command.startsWith("AUTH")) {
            say("334 ");
            // The decoded reply is a NUL, the user, a NUL and the password; dropping the first and
            // replacing the second gives "user:password".
            mail.login = QByteArray::fromBase64(ReadUntil(client, "\r\n")).mid(1).replace('\0', ':');
            say("235 ok");
        } else if (command.startsWith("MAIL")) {
            mail.from = AddressIn(command);
            say("250 ok");
        } else if (command.startsWith("RCPT")) {
            // Noted before the answer, so a refused recipient is in the list too.
            mail.recipients << AddressIn(command);
            say(command.contains("<recusado@") ? "550 unknown" : "250 ok");
        } else if (command.startsWith("DATA")) {
            say("354 go on");
            mail.data = ReadUntil(client, "\r\n.\r\n");
            // Stored before the reply, so a client that has its "250 ok" can count on Received
            // showing the message.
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
