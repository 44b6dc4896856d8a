/*
 * Brings texts and amounts to the form that fixed-width fields need and works out check digits
 * over strings of digits. ComZeros rests on FormatarCampo, both modulo 11 variants on Resto11, and
 * the Rural digit on SomaPonderada. Digit strings pass ExigeDigitos before any sum, because
 * digitValue gives -1 for anything else and would spoil the result silently.
 */
#include "finance/boleto/Campos.h"

#include "finance/cnab/FatorVencimento.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/EditMask.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace {

// Expects capitals: an accented small letter becomes a blank. The two strings run in parallel, so
// a letter added to one needs its plain form at the same place in the other.
QChar Permitido(QChar letra)
{
    if (letra >= ' ' && letra <= '~' && letra != '?')
        return letra;
    const qsizetype acentuada = QStringView(u"ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜ").indexOf(letra);
    return acentuada < 0 ? ' ' : "AAAAACEEEEIIIINOOOOOUUUU"[acentuada];
}

// Empty text passes, and sums to 0.
void ExigeDigitos(const QString& texto)
{
    if (!texto.isEmpty() && !IsDigits(texto))
        throw EConvertError("'" + texto + "' não é um número válido.");
}

// For "12" the sum is 2*2 + 1*3 = 7. With base 9 the ninth digit from the right weighs 2 again.
int Resto11(const QString& digitos, int base)
{
    ExigeDigitos(digitos);
    int soma = 0;
    for (int i = 0; i < digitos.size(); ++i)
        soma += digitos[digitos.size() - 1 - i].digitValue() * (2 + i % (base - 1));
    return soma % 11;
}

} // namespace

QString FormatarCampo(const QString& texto, qsizetype tamanho, bool preencheADireita, QChar preenchimento)
{
    const bool alfanumerico = preenchimento.unicode() < 128 && preenchimento.isLetterOrNumber();
    const QChar enchimento = alfanumerico ? preenchimento.toUpper() : QChar(' ');
    QString campo = Trim(AnsiUpperCase(texto));
    std::ranges::transform(campo, campo.begin(), Permitido);
    return preencheADireita ? PadRight(campo.left(tamanho), tamanho, enchimento)
                            : PadLeft(campo.right(tamanho), tamanho, enchimento);
}

// Too long a text loses its left end: "12345" in three places gives "345".
QString ComZeros(const QString& texto, qsizetype tamanho)
{
    return FormatarCampo(texto, tamanho, false, '0');
}

QString EmCentavos(Currency valor)
{
    // Rounding first leaves whole cents, so the integer division drops nothing.
    return IntToStr(RoundHalfAway(valor, 2).Units() / (Currency::Scale / 100));
}

QString RemoverZerosEsquerda(const QString& texto)
{
    // A text of zeros alone gives an empty string.
    const auto inicio = std::ranges::find_if(texto, [](QChar c) { return c == '-' || (c >= '1' && c <= '9'); });
    return texto.mid(inicio - texto.begin());
}

QString FormatarMascara(const QString& mascara, const QString& texto)
{
    return FormatMaskText(mascara, texto);
}

QString CalcularFatorVencimento(TDateTime vencimento)
{
    return IntToStr(FatorVencimento(vencimento));
}

// `pesos` must not be empty, as its size is a divisor.
int SomaPonderada(const QString& digitos, const QString& pesos)
{
    ExigeDigitos(digitos);
    int soma = 0;
    for (qsizetype i = 0; i < digitos.size(); ++i)
        soma += digitos[i].digitValue() * pesos[i % pesos.size()].digitValue();
    return soma;
}

QString CalcularModulo10(const QString& digitos)
{
    ExigeDigitos(digitos);
    return IntToStr(DigitoModulo(digitos, 10));
}

QString CalcularModulo11(const QString& digitos, int base, bool resto)
{
    const int r = Resto11(digitos, base);
    return IntToStr(resto ? r : r < 2 ? 0 : 11 - r);
}

QString CalcularModulo11Safra(const QString& digitos, int base, bool resto)
{
    return !resto && Resto11(digitos, base) == 0 ? "1" : CalcularModulo11(digitos, base, resto);
}

QString CalcularModulo10Rural(const QString& digitos)
{
    // "123" gives 1*0 + 2*1 + 3*9 = 29, hence "9".
    return IntToStr(SomaPonderada(digitos, "019731973197319731973") % 10);
}
