#include "frame/rotinas/Rotinas.h"

#include "platform/core/Encoding.h"

QString CodificaBase64(const QString& text)
{
    return ToBase64(text.toUtf8());
}

QByteArray SHA1Texto(const QString& text)
{
    return Sha1(text.toUtf8());
}

QString SHA1Hex(const QByteArray& digest)
{
    return digest.toHex();
}

QString CodificaBase64Digitos(const QByteArray& bytes)
{
    constexpr std::string_view Standard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view DigitsFirst = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
    QByteArray encoded = bytes.toBase64(QByteArray::OmitTrailingEquals);
    for (char& character : encoded)
        character = DigitsFirst[Standard.find(character)];
    return encoded;
}

QString CodificaURL(const QString& text)
{
    return text.toUtf8().toPercentEncoding("!$'()*@ ", "~").replace(' ', '+');
}
