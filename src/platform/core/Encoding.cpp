/*
 * Converts text to and from bytes, packs and unpacks deflate data, and wraps Qt's digests, Base64
 * and random source. Both directions of Windows-1252 share one table, indexed by the byte's
 * distance from 0x80. The four compression functions differ only in how they set up their zlib
 * stream; one loop then drives it, and a scope guard frees it even when that loop throws.
 */
#include "platform/core/Encoding.h"

#include "platform/core/Errors.h"
#include "platform/core/Event.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#define ZLIB_CONST
#include <zlib.h>

namespace {

// Where Windows-1252 differs from Latin-1: bytes 0x80 to 0x9F. The five unassigned ones stand for themselves.
constexpr std::u16string_view HighControls = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr char16_t FirstHighControl = 0x80;
// The position in the table is the byte's value, so one character lost or added would shift all
// those after it.
static_assert(HighControls.size() == 32);

// Adding 16 makes zlib write and expect a gzip header and trailer; the negative window used
// further down means raw deflate data.
constexpr int GzipWindow = MAX_WBITS + 16;

bool IsHighControl(char16_t code)
{
    return code >= FirstHighControl && code < FirstHighControl + HighControls.size();
}

char ToWindows1252(char16_t code)
{
    // Codes in the 0x80 to 0x9F range must go through the table: "€" is found at index 0 and gives
    // 0x80, while the code 0x80 itself is not in it and gives "?".
    if (code <= 0xFF && !IsHighControl(code))
        return static_cast<char>(code);
    const size_t index = HighControls.find(code);
    return index == HighControls.npos ? '?' : static_cast<char>(FirstHighControl + index);
}

// Runs deflate or inflate, passed as `step`, until the stream ends, collecting the output 16 KB at
// a time. The stream must be initialised already, and the caller releases it.
QByteArray Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, const QByteArray& input, qsizetype limit)
{
    stream.next_in = reinterpret_cast<const Bytef*>(input.constData());
    stream.avail_in = static_cast<uInt>(input.size());
    QByteArray output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        char buffer[16384];
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = step(&stream, flush);
        output.append(buffer, sizeof buffer - stream.avail_out);
        // Truncated input ends here too: once inflate can make no more progress it returns
        // Z_BUF_ERROR, so the loop cannot spin. The limit is checked after each piece, so output
        // passes it by at most one buffer before the error.
        if ((status != Z_OK && status != Z_STREAM_END) || output.size() > limit)
            throw EConvertError("Conteúdo compactado inválido ou grande demais.");
    }
    return output;
}

} // namespace

QByteArray Encode(const QString& text, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return text.toUtf8();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::ranges::transform(text, bytes.begin(), [](QChar character) { return ToWindows1252(character.unicode()); });
    return bytes;
}

QString Decode(const QByteArray& bytes, Encoding encoding)
{
    // Plain ASCII is valid UTF-8 and takes this branch under Detect. When Utf8 is asked for,
    // nothing is validated, and bad bytes become replacement characters.
    if (encoding == Encoding::Utf8 || (encoding == Encoding::Detect && bytes.isValidUtf8()))
        return QString::fromUtf8(QByteArrayView(bytes).sliced(bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0));
    QString text = QString::fromLatin1(QByteArrayView(bytes));
    for (QChar& character : text)
        if (IsHighControl(character.unicode()))
            character = HighControls[character.unicode() - FirstHighControl];
    return text;
}

QByteArray FromBase64(const QString& text)
{
    // simplified() turns line breaks and tabs into spaces, which are then removed. Without the
    // abort option Qt would skip foreign characters silently.
    const auto result = QByteArray::fromBase64Encoding(text.simplified().remove(' ').toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        throw EConvertError("Conteúdo Base64 inválido.");
    return *result;
}

QByteArray RandomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(QRandomGenerator::system()->generate());
    return bytes;
}

QByteArray Gzip(const QByteArray& bytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY);
    // Stands after the initialisation and before the pumping, so zlib's memory is released on both
    // ways out.
    Finally release{[&] { deflateEnd(&stream); }};
    return Pump(stream, deflate, Z_FINISH, bytes, std::numeric_limits<qsizetype>::max());
}

QByteArray Gunzip(const QByteArray& bytes, qsizetype limit)
{
    z_stream stream{};
    inflateInit2(&stream, GzipWindow);
    Finally release{[&] { inflateEnd(&stream); }};
    return Pump(stream, inflate, Z_NO_FLUSH, bytes, limit);
}

QByteArray Deflate(const QByteArray& bytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    Finally release{[&] { deflateEnd(&stream); }};
    return Pump(stream, deflate, Z_FINISH, bytes, std::numeric_limits<qsizetype>::max());
}

QByteArray Inflate(const QByteArray& bytes, qsizetype limit)
{
    z_stream stream{};
    inflateInit2(&stream, -MAX_WBITS);
    Finally release{[&] { inflateEnd(&stream); }};
    return Pump(stream, inflate, Z_NO_FLUSH, bytes, limit);
}

QString ToBase64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray Md5(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

QByteArray Sha1(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

QByteArray Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}
