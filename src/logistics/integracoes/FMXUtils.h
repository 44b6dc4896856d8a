// Text helpers for the JSON that outside services send and receive.
#pragma once

#include <QString>

struct TFMXUtils {
    /// The code of every character in upper-case hexadecimal, at least two digits each.
    static QString StringToHex(const QString& S);
    /// Reads pairs of digits as character codes, drops the first character and keeps at most 100. A lone last digit is
    /// ignored; a pair that is not hexadecimal raises EConvertError.
    static QString HexToString(const QString& H);
    /// Turns each \uXXXX escape of a JSON text into its character, a surrogate pair into one. The escapes of the double
    /// quote, the backslash and the control characters stay, and so does an escaped backslash, so that the JSON stays
    /// valid.
    static QString ReplaceHexToString(const QString& H);
    static QString ReplaceCommaText(const QString& ALista);
    /// As US-ASCII: accented letters lose their accents, anything else outside ASCII becomes "?".
    static QString RemoveAcento(const QString& AInputString);
};
