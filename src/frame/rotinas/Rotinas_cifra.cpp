#include "frame/rotinas/Rotinas.h"

#include "platform/core/Encoding.h"
#include "platform/core/Errors.h"
#include "platform/core/IniFile.h"

namespace {

constexpr int SaltSize = 8;

/// Its own inverse.
QByteArray Masked(QByteArray bytes, const QByteArray& salt, const QString& key)
{
    QByteArray stream;
    while (stream.size() < bytes.size())
        stream += Sha256(salt + QByteArray::number(stream.size()) + ':' + key.toUtf8());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ stream[i]);
    return bytes;
}

} // namespace

QString CriptografaTexto(const QString& mode, const QString& text, const QString& callerKey)
{
    if (text.isEmpty())
        return {};
    const QString key = Setting("Criptografia", "Chave") + callerKey;
    if (mode == "E") {
        const QByteArray salt = RandomBytes(SaltSize);
        return (salt + Masked(text.toUtf8(), salt, key)).toHex().toUpper();
    }

    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    if (mode != "D" || bytes.size() <= SaltSize || bytes.size() * 2 != text.size())
        throw EConvertError("Texto criptografado inválido.");
    return QString::fromUtf8(Masked(bytes.mid(SaltSize), bytes.left(SaltSize), key));
}
