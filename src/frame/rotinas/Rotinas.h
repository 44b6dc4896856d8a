// The shared routines that need neither the database nor a window: texts, numbers, check digits and digests.
#pragma once

#include "platform/core/Variant.h"

#include <QStringList>

// Texts

/// A count of 0 or less gives "".
QString Espacos(qsizetype count);
QString RepeteCaractere(QChar character, qsizetype count);
QString RepeteTexto(const QString& text, qsizetype count);

/// Takes the blanks off both ends; other white space stays.
QString RemoveEspacos(const QString& text);

/// The blanks to add are counted before the text is trimmed, so a text with blanks of its own comes back short. The
/// print layouts are measured with this. Nothing is ever cut.
QString AlinhaDireita(const QString& text, qsizetype width);
QString AlinhaEsquerda(const QString& text, qsizetype width);

/// The position counts from 1.
QString RemoveTrecho(const QString& text, qsizetype position, qsizetype count);
QString SubstituiTexto(const QString& text, const QString& from, const QString& to);
QString TrocaCaractere(const QString& text, QChar from, QChar to);

/// The trimmed lines, joined by one blank each.
QString TextoEmUmaLinha(const QString& text);
/// Drops the line breaks and splits. Empty fields are kept; an empty text has no field.
QStringList QuebraTexto(const QString& text, QChar separator);

QString TiraAcentos(const QString& text);
/// One plain character for each accented or special one, for dot-matrix printers and banks. "" gives one blank.
QString RemoveCaracteresEspeciais(const QString& text);
QString SomenteNumeros(const QString& text);
/// Without the separators of the magnetic line and the reader's noise.
QString LimpaCodigoCMC7(const QString& text);
/// Each character that a file name cannot hold becomes "-".
QString NomeArquivoValido(const QString& text);

/// "99.999.999/9999-99" and "999.999.999-99". A text without a digit raises EConvertError.
QString FormataCNPJ(const QString& text);
QString FormataCPF(const QString& text);
/// A company's number of 14 digits or a person's of 11 with its mask; anything else as it stands.
QString FormataCpfCnpj(const QString& text);
/// The digits as a number of at least 15 digits; all zeros when there is none.
QString FormataCpfCnpj15(const QString& text);
/// The same with at least 8 digits.
QString FormataCep(const QString& text);
QString FormataCep8(const QString& text);

// Numbers and dates

/// Reads "1.234,56".
double TextoParaNumero(const QString& text, double fallback = 0);
/// Ties go to the even neighbour.
double Arredonda(int decimals, double value);
/// The whole part, plus 1 from a fraction of one half on.
qint64 ArredondaMoeda(Currency value);

Variant IIf(bool condition, const Variant& whenTrue, const Variant& whenFalse);
Variant Nvl(const Variant& value, const Variant& fallback);

struct TDataHora {
    int Ano, Mes, Dia, Hora, Minuto, Segundo, Milissegundo;
};
TDataHora DecodificaDataHora(TDateTime moment);
TDateTime PrimeiroDiaMes(TDateTime date);
/// "Janeiro" for 1.
QString MesExtenso(int month);
QString NomeMes(int month);

// Check digits

/// For modulus 10 or 11 (weights 2 to 9; a remainder of 0 or 1 gives 0). Other characters than digits are skipped.
int DigitoModulo(const QString& digits, int modulus);
QString DigitoAgenciaConta(const QString& number);
/// These check a bank bar code of 44 digits and a typed line of 47. Anything but digits raises EConvertError.
bool ValidaDVCodigoBarras(const QString& barCode);
bool ValidaLinhaDigitavel(const QString& line);
/// The general check digit (position 5) of a bar code of 44 digits, 1 to 9. The text is cut or filled with zeros to 44
/// characters, and anything but a digit counts as 0.
int DigitoCodigoBarras(const QString& barCode);

/// What was typed for an invoice, to be compared with its access key.
struct TDadosChaveAcesso {
    qint64 CodigoUF = 0;
    QString CpfCnpj; ///< when empty, only the length and the check digit are checked
    QString OutroCnpj;
    qint64 Numero = 0;
    qint64 Serie = 0;
    qint64 Modelo = 0;
    TDateTime Emissao;
};
/// The message that lists the divergences; "" when the key agrees.
QString ValidaChaveAcesso(const QString& key, const TDadosChaveAcesso& nota = {});

// Encodings

/// Of the text's UTF-8 bytes.
QString CodificaBase64(const QString& text);
QByteArray SHA1Texto(const QString& text);
QString SHA1Hex(const QByteArray& digest);
/// Base64 without padding, over the alphabet 0-9, A-Z, a-z, "+", "/".
QString CodificaBase64Digitos(const QByteArray& bytes);
/// As a posted form wants it: a blank is "+".
QString CodificaURL(const QString& text);

/// Mode "E" enciphers into hexadecimal pairs, and "D" deciphers. The key is the setting [Criptografia] Chave, followed
/// by the caller's. It hides a text; it does not prove that nobody changed it.
QString CriptografaTexto(const QString& mode, const QString& text, const QString& callerKey = {});
