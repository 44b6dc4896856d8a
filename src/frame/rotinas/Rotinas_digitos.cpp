#include "frame/rotinas/Rotinas.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace {

/// The weights run from 2 at the right up to `highestWeight`, and start again.
int Remainder11(const QString& digits, int highestWeight = 9)
{
    int sum = 0;
    int weight = 2;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        sum += digit->digitValue() * weight;
        weight = weight == highestWeight ? 2 : weight + 1;
    }
    return sum % 11;
}

int Digit11(int remainder)
{
    return remainder < 2 ? 0 : 11 - remainder;
}

int Digit10(const QString& digits)
{
    int sum = 0;
    int weight = 2;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        const int product = digit->digitValue() * weight;
        sum += product / 10 + product % 10;
        weight = 3 - weight;
    }
    return (10 - sum % 10) % 10;
}

void RequireDigits(const QString& text)
{
    if (!IsDigits(text))
        throw EConvertError("'" + text + "' não é um número válido.");
}

bool SameIssuer(const QString& key, const TDadosChaveAcesso& nota)
{
    // The tax office issues the series 890 to 899 under its own number.
    if (nota.Serie >= 890 && nota.Serie <= 899)
        return true;
    const auto matches = [&](const QString& number) {
        return !number.isEmpty() && Copy(key, 7, 14) == PadLeft(OnlyDigits(number), 14, '0');
    };
    return matches(nota.CpfCnpj) || matches(nota.OutroCnpj);
}

} // namespace

int DigitoModulo(const QString& digits, int modulus)
{
    return modulus == 10 ? Digit10(OnlyDigits(digits)) : Digit11(Remainder11(OnlyDigits(digits)));
}

QString DigitoAgenciaConta(const QString& number)
{
    return IntToStr(Digit11(Remainder11(OnlyDigits(number), 7)));
}

bool ValidaDVCodigoBarras(const QString& barCode)
{
    RequireDigits(barCode);
    const int digit = Digit11(Remainder11(RemoveTrecho(barCode, 5, 1)));
    return Copy(barCode, 5, 1) == IntToStr(digit == 0 ? 1 : digit);
}

int DigitoCodigoBarras(const QString& barCode)
{
    QString code = barCode.trimmed().left(44).leftJustified(44, '0');
    for (QChar& character : code)
        if (character < '0' || character > '9')
            character = '0';
    const int remainder = Remainder11(RemoveTrecho(code, 5, 1));
    return remainder == 0 || remainder == 1 || remainder == 10 ? 1 : 11 - remainder;
}

bool ValidaLinhaDigitavel(const QString& line)
{
    RequireDigits(line);
    const auto checks = [&](int first, int length) {
        return Copy(line, first + length, 1) == IntToStr(Digit10(Copy(line, first, length)));
    };
    return checks(1, 9) && checks(11, 10) && checks(22, 10);
}

QString ValidaChaveAcesso(const QString& key, const TDadosChaveAcesso& nota)
{
    if (key.size() != 44)
        return "Chave de Acesso deve possuir 44 dígitos";
    if (!IsDigits(key) || key[43].digitValue() != DigitoModulo(key.left(43), 11))
        return "Chave de Acesso Inválida!";
    if (nota.CpfCnpj.isEmpty())
        return {};

    const auto number = [&](int position, int length) { return StrToInt(Copy(key, position, length)); };
    const std::pair<bool, const char*> checks[] = {
        {number(1, 2) == nota.CodigoUF, "   Estado inválido"},
        {number(5, 2) == nota.Emissao.Month(), "   Mês Inválido"},
        {number(3, 2) == nota.Emissao.Year() % 100, "   Ano Inválido"},
        {SameIssuer(key, nota), "   CNPJ/CPF inválido"},
        {number(21, 2) == nota.Modelo, "   Modelo inválido"},
        {number(23, 3) == nota.Serie, "   Série inválida"},
        {number(26, 9) == nota.Numero, "   Número inválido"},
    };
    QStringList divergences;
    for (const auto& [agrees, message] : checks)
        if (!agrees)
            divergences << message;
    if (divergences.isEmpty())
        return {};
    return "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n" + JoinLines(divergences) +
           "Por Favor Corrija a Informação e Tente Novamente!";
}
