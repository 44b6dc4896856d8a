// Generated inputs for properties: texts such as outside parties send.
#pragma once

#include <QString>
#include <rapidcheck.h>

#include <string>

namespace generated {

/// One of the characters, each as likely whatever size the case has come to.
inline rc::Gen<char32_t> CharacterOf(const std::u32string& characters)
{
    return rc::gen::map(rc::gen::resize(rc::kNominalSize, rc::gen::inRange<size_t>(0, characters.size())),
                        [characters](size_t index) { return characters[index]; });
}

inline QString Joined(const std::vector<char32_t>& characters)
{
    return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
}

/// A text of that many of the characters.
inline rc::Gen<QString> TextOf(const std::u32string& characters, int length)
{
    return rc::gen::map(rc::gen::container<std::vector<char32_t>>(length, CharacterOf(characters)), Joined);
}

/// A text of any length, the empty one too, of the characters.
inline rc::Gen<QString> TextOf(const std::u32string& characters)
{
    return rc::gen::map(rc::gen::container<std::vector<char32_t>>(CharacterOf(characters)), Joined);
}

/// What a bank's record holds: each character one byte in Windows-1252, and most of them two or three in UTF-8.
inline const std::u32string BankLetters = U"AZaz09 ./-&'çÇãÃõÕáéíóúÁÉÍÓÚâêôüºª°§€ŠšŽžŒœ“”‘’–—…•";

} // namespace generated
