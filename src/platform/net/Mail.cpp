#include "platform/net/Mail.h"

#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/net/Transfer.h"

#include <QDateTime>
#include <QMimeDatabase>

namespace {

// A header's text as encoded words, which may hold accents and cannot end the header.
QString HeaderText(const QString& text)
{
    if (std::ranges::all_of(text, [](QChar character) { return character >= ' ' && character <= '~'; }))
        return text;
    constexpr qsizetype CharactersInAWord = 15;
    const QList<uint> characters = text.simplified().toUcs4();
    QStringList words;
    for (qsizetype at = 0; at < characters.size(); at += CharactersInAWord) {
        QString word;
        for (const char32_t character : characters.mid(at, CharactersInAWord))
            word += QString::fromUcs4(&character, 1);
        words << "=?UTF-8?B?" + ToBase64(word.toUtf8()) + "?=";
    }
    return words.join(' ');
}

// "<a@b>", as the envelope wants it.
QString Mailbox(const QString& address)
{
    if (address.contains('\r') || address.contains('\n'))
        Raise("Endereço de e-mail inválido: " + address.simplified());
    return '<' + Trim(address.section('<', -1).section('>', 0, 0)) + '>';
}

QString AddressHeader(const char* name, QStringList addresses)
{
    for (QString& address : addresses)
        address = Trim(HeaderText(Trim(address.section('<', 0, -2))) + ' ' + Mailbox(address));
    return name + addresses.join(", ");
}

// Now on the platform's clock, with the machine's offset.
QString DateHeader()
{
    const TDateTime now = Now();
    return QDateTime(QDate(now.Year(), now.Month(), now.Day()), QTime(now.Hour(), now.Minute(), now.Second()),
                     Qt::OffsetFromUTC, UtcOffsetMinutes() * 60)
        .toString(Qt::RFC2822Date);
}

QStringList Headers(const MailMessage& message)
{
    QStringList headers{
        "Date: " + DateHeader(),
        AddressHeader("From: ", {message.From}),
        "Subject: " + HeaderText(message.Subject),
    };
    if (!message.To.isEmpty())
        headers << AddressHeader("To: ", message.To);
    if (!message.Cc.isEmpty())
        headers << AddressHeader("Cc: ", message.Cc);
    return headers;
}

curl_mimepart* AddPart(curl_mime* mime, const QByteArray& content, const QString& type)
{
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_data(part, content.constData(), content.size());
    curl_mime_type(part, type.toLatin1().constData());
    curl_mime_encoder(part, "base64");
    return part;
}

} // namespace

void SmtpClient::Send(const MailMessage& message) const
{
    QStringList recipients = message.To + message.Cc + message.Bcc;
    if (recipients.isEmpty())
        Raise("O e-mail não tem destinatário.");
    std::ranges::transform(recipients, recipients.begin(), Mailbox);

    const QString scheme = Security == Tls::Implicit ? "smtps" : "smtp";
    Transfer transfer(scheme + "://" + Server + ':' + QString::number(Port), "smtp,smtps", *this);
    if (Security != Tls::None)
        transfer.Set(CURLOPT_USE_SSL, long{Security == Tls::WhenOffered ? CURLUSESSL_TRY : CURLUSESSL_ALL});
    if (!User.isEmpty()) {
        transfer.SetText(CURLOPT_USERNAME, User);
        transfer.SetText(CURLOPT_PASSWORD, Password);
    }
    transfer.SetText(CURLOPT_MAIL_FROM, Mailbox(message.From));
    transfer.SetList(CURLOPT_MAIL_RCPT, recipients);
    transfer.SetList(CURLOPT_HTTPHEADER, Headers(message));

    const std::unique_ptr<curl_mime, void (*)(curl_mime*)> mime(curl_mime_init(transfer.Handle()), curl_mime_free);
    AddPart(mime.get(), message.Body.toUtf8(), message.Html ? "text/html; charset=UTF-8" : "text/plain; charset=UTF-8");
    for (const QString& path : message.Attachments) {
        const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
        curl_mime_filename(AddPart(mime.get(), ReadFile(path), type), HeaderText(ExtractFileName(path)).toLatin1());
    }
    transfer.Set(CURLOPT_MIMEPOST, mime.get());
    transfer.Perform();
}

QStringList SplitAddresses(const QString& list)
{
    QStringList addresses = QString(list).replace(',', ';').split(';');
    std::ranges::transform(addresses, addresses.begin(), Trim);
    addresses.removeAll(QString());
    return addresses;
}
