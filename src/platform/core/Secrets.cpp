/*
 * Encrypts a secret into printable text and back with a key kept in the user's data folder. Both
 * directions share Cipher, which loads the key through UserKey on each call. The authentication
 * tag of GCM makes text that was altered, or protected under another key, fail instead of giving
 * wrong characters.
 */
#include "platform/core/Secrets.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"

#include <QTemporaryFile>

#include <openssl/evp.h>

// A protected secret is the prefix and, in Base64, nonce + tag + AES-256-GCM cipher text.
namespace {

constexpr QLatin1String Prefix("aes:");
constexpr int KeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

QByteArray UserKey()
{
    const QString path = UserDataFolder() + "secret.key";
    if (!FileExists(path)) {
        // A temporary file is private to the user; renaming fails, as it should, if another process came first.
        QTemporaryFile file(path);
        if (file.open() && file.write(RandomBytes(KeySize)) == KeySize && file.flush() && file.rename(path))
            file.setAutoRemove(false);
    }
    // The key is read back from the file even when it was just made, so that a process whose
    // rename failed uses the key of the one that came first. Replacing this file makes every
    // secret protected under it unreadable.
    const QByteArray key = ReadFile(path);
    if (key.size() != KeySize)
        throw EInOutError("O arquivo de chave \"" + path + "\" está danificado.");
    return key;
}

unsigned char* Raw(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Ciphers `data` in place. The tag is written when encrypting, and checked when decrypting.
bool Cipher(bool encrypt, QByteArray nonce, QByteArray& tag, QByteArray& data)
{
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    QByteArray key = UserKey();
    int written = 0;
    // The order matters: when decrypting, the expected tag must be set before the final step,
    // which compares it; when encrypting, the tag exists only after that step. GCM keeps the
    // length, so `data` can be overwritten in place.
    return EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, Raw(key), Raw(nonce), encrypt) &&
           EVP_CipherUpdate(context, Raw(data), &written, Raw(data), static_cast<int>(data.size())) &&
           (encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, TagSize, Raw(tag))) &&
           EVP_CipherFinal_ex(context, Raw(data) + written, &written) &&
           (!encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, TagSize, Raw(tag)));
}

} // namespace

QString ProtectSecret(const QString& secret)
{
    if (secret.isEmpty())
        return {};
    // GCM must not use a nonce twice under one key, so each call draws its own, and it travels
    // with the text.
    const QByteArray nonce = RandomBytes(NonceSize);
    QByteArray tag(TagSize, 0);
    QByteArray data = secret.toUtf8();
    if (!Cipher(true, nonce, tag, data))
        Raise("Não foi possível proteger a senha.");
    return Prefix + ToBase64(nonce + tag + data);
}

std::optional<QString> RevealSecret(const QString& stored)
{
    if (!stored.startsWith(Prefix))
        return std::nullopt;
    const QByteArray packed = QByteArray::fromBase64(stored.mid(Prefix.size()).toLatin1());
    QByteArray tag = packed.mid(NonceSize, TagSize);
    QByteArray data = packed.mid(NonceSize + TagSize);
    // Data is left only when more than 28 bytes were unpacked, so this test also proves the nonce
    // and the tag complete before Cipher reads them.
    if (data.isEmpty() || !Cipher(false, packed.left(NonceSize), tag, data))
        return std::nullopt;
    return QString::fromUtf8(data);
}
