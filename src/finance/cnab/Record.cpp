/*
 * Holds the fill rules that turn values into column text, and the checks on record tables. A rule
 * knows its value and width but not its column, so it throws EFieldValue; Record's Write catches
 * that and calls RefuseColumn, which adds the columns and the owner. Number rules end in Digits,
 * the one place that checks sign, characters and length. Table mistakes raise at once through
 * CheckColumns and CheckedConstant, when the record is built.
 */
#include "finance/cnab/Record.h"

#include "platform/core/Brazil.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

EFieldValue::~EFieldValue() = default;

// An empty text passes every check and becomes all zeros, which is how a Zeros column without a
// source is filled.
QString Digits(const QString& text, int width)
{
    if (text.startsWith('-'))
        throw EFieldValue(QString("o número \"%1\" é negativo").arg(text));
    if (!std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; }))
        throw EFieldValue(QString("\"%1\" não é um número").arg(text));
    if (text.size() > width)
        throw EFieldValue(QString("o número %1 tem %2 dígitos e o campo %3").arg(text).arg(text.size()).arg(width));
    return PadLeft(text, width, '0');
}

QString Zeros(const Variant& value, int width)
{
    return Digits(value.AsString(), width);
}

// Does not check the length itself; Write compares the result with the column's width and refuses
// a longer one.
QString Blank(const Variant& value, int width)
{
    return PadRight(value.AsString(), width);
}

QString Cents(const Variant& value, int width)
{
    return CentsOf(value.AsCurrency(), width);
}

QString CentsOf(Currency amount, int width)
{
    // Rounding comes before the sign check, so -0.004 counts as zero and is accepted.
    const Currency cents = RoundHalfAway(amount, 2);
    if (cents < Currency())
        throw EFieldValue(QString("o valor %1 é negativo").arg(FormatFloat(",0.00", cents)));
    // Units holds Scale units per whole, so dividing by a hundredth of Scale leaves cents: 1234.5
    // gives 123450.
    return Digits(IntToStr(cents.Units() / (Currency::Scale / 100)), width);
}

namespace {
// A count and not a flag, so that the end of an inner scope does not switch the checks back on
// while an outer one stands.
int uncheckedScopes = 0;
} // namespace

UncheckedInscriptions::UncheckedInscriptions(bool active) : active(active)
{
    if (active)
        ++uncheckedScopes;
}

UncheckedInscriptions::~UncheckedInscriptions()
{
    if (active)
        --uncheckedScopes;
}

QString InscriptionNumber(const QString& text, Inscription kind, int width)
{
    if (uncheckedScopes > 0) {
        QString digits;
        for (QChar c : text)
            if (c >= '0' && c <= '9')
                digits += c;
        return PadLeft(digits.left(width), width, '0');
    }
    const QString shown = text.trimmed();
    const QString what = kind == Inscription::Cpf    ? "um CPF (11 dígitos)"
                         : kind == Inscription::Cnpj ? "um CNPJ (14 dígitos)"
                                                     : "um CPF (11 dígitos) nem um CNPJ (14 dígitos)";
    QString digits;
    for (QChar c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (!QStringView(u"./- ").contains(c))
            throw EFieldValue(QString("\"%1\" não é %2").arg(shown, what));
    }
    // Zeros in front are dropped before measuring, so "011444777000161" counts as 14 digits and
    // can be a CNPJ.
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[zeros] == '0')
        ++zeros;
    const QString significant = digits.mid(zeros);
    const QString cpf = PadLeft(significant, 11, '0');
    const QString cnpj = PadLeft(significant, 14, '0');
    // With Either the CPF is tried first, so a number valid as both is written as a CPF. The size
    // test matters because padding does not make a longer number fit.
    if (kind != Inscription::Cnpj && significant.size() <= 11 && IsValidCpf(cpf))
        return Digits(cpf, width);
    if (kind != Inscription::Cpf && significant.size() <= 14 && IsValidCnpj(cnpj))
        return Digits(cnpj, width);
    throw EFieldValue(QString("\"%1\" não é %2 válido").arg(shown, what));
}

QString CpfCnpj(const Variant& value, int width)
{
    return InscriptionNumber(value.AsString(), Inscription::Either, width);
}

QString CpfCnpjOrZeros(const Variant& value, int width)
{
    return value.AsString().trimmed().isEmpty() ? QString(width, '0') : CpfCnpj(value, width);
}

void RefuseColumn(const QString& whose, int first, int last, const QString& reason)
{
    Raise(QString("%1%2, nas colunas %3 a %4 do registro. O arquivo não foi gerado.")
              .arg(whose.isEmpty() ? QString() : whose + ": ", reason)
              .arg(first)
              .arg(last));
}

void RefuseControlCharacter(const QString& whose, int first, int last, const QString& text)
{
    // The text must hold a control character, as Write makes sure before calling; otherwise there
    // is no position to name below.
    const qsizetype at = ControlCharacterAt(text);
    // Shown with blanks in their place, so that the message itself stays on its lines.
    QString shown = text;
    for (qsizetype next = at; next >= 0; next = ControlCharacterAt(shown))
        shown[next] = ' ';
    RefuseColumn(whose, first, last,
                 QString("\"%1\" tem um caractere de controle (%2), que o arquivo não pode levar")
                     .arg(shown.simplified(), ControlCharacterName(text[at])));
}

void CheckColumns(const std::vector<std::pair<int, int>>& spans, int length)
{
    // The next column still uncovered. Spans must come sorted, as Place sorts them: after 1-7 it
    // is 8, so 9-17 raises for the gap and 7-9 for the overlap.
    int next = 1;
    for (const auto& [first, last] : spans) {
        if (first != next || last < first)
            Raise(QString("Registro mal definido: colunas %1-%2 depois da coluna %3.")
                      .arg(first)
                      .arg(last)
                      .arg(next - 1));
        next = last + 1;
    }
    if (next != length + 1)
        Raise(QString("Registro mal definido: termina na coluna %1, e não na %2.").arg(next - 1).arg(length));
}

QString CheckedConstant(const char* text, int first, int last)
{
    const QString constant = text;
    if (constant.size() != last - first + 1)
        Raise(QString("Registro mal definido: \"%1\" nas colunas %2-%3.").arg(constant).arg(first).arg(last));
    return constant;
}

QString Cut(const QString& line, int first, int last)
{
    // Both ends are included, hence the + 1: columns 8 to 8 are one character.
    return Copy(line, first, last - first + 1);
}
