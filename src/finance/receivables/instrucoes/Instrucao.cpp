/*
 * Works out, from plain values and without any shared state, the complement text, the instruction
 * code and the charges used when a title is instructed. ComplementoNumerico is the reading side of
 * the text that ComplementoDevolucao writes, so a change of number format in one must suit the
 * other.
 */
#include "finance/receivables/instrucoes/Instrucao.h"

#include "platform/core/Format.h"

#include <cmath>

namespace instrucao {

double Truncar(double valor)
{
    double inteiro = 0;
    const double fracao = std::modf(valor, &inteiro);
    // The small addition keeps a digit that binary fractions store slightly low: 12.345 gives
    // 34.5001, so 34 hundredths and a next digit of 5, and the result is 12.35.
    const double produto = fracao * 100 + 0.0001;
    const double centesimos = std::trunc(produto);
    const int seguinte = static_cast<int>(std::trunc((produto - centesimos) * 10));
    return inteiro + centesimos / 100 + (seguinte >= 5 ? 0.01 : 0);
}

QString ComplementoDevolucao(const Devolucao& devolucao, const TituloInstruido& titulo)
{
    if (devolucao.composicao == "O")
        return FloatToStr(Truncar(devolucao.descontoSobrepreco));
    if (devolucao.agrupamento != 1) {
        // The sum is capped at the open amount: 150 against 100 open gives "100".
        if (devolucao.escolha == 1 || devolucao.tipo == 3 || devolucao.tipo == 6) {
            const double v = devolucao.totalDesconto2 + devolucao.totalValorIcmsSt;
            // Two decimals but no thousands separator: the complement is read back as a number when the screen
            // closes and by the bank's remittance, and "1.234,75" would read as nothing.
            return titulo.valorAberto >= v ? FormatFloat("0.00", v) : FloatToStr(titulo.valorAberto);
        }
        return FloatToStr(devolucao.totalGeral);
    }
    // The discount may not exceed what the rebate leaves: with a value of 100, a rebate of 30 and
    // a discount of 80, the result is 70.
    if (titulo.valor < titulo.abatimento + devolucao.totalDesconto)
        return FloatToStr(titulo.valor - titulo.abatimento);
    return FloatToStr(devolucao.totalDesconto);
}

double ComplementoNumerico(const QString& complemento)
{
    const QString texto = QString(complemento).remove(' ').replace('.', ',');
    return StrToFloatDef(texto, 0);
}

qint64 InstrucaoDevolucao(const Devolucao& d, const ParametrosDevolucao& p, bool eletronica)
{
    qint64 codigo = 0;
    // Tested first, so for kind 0 the classification outweighs the partial or total choice.
    if ((d.tipo == 0 && d.classificacao) || d.tipo == 6)
        codigo = eletronica ? p.classificacaoComEnvio : p.classificacaoSemEnvio;
    else if ((d.tipo == 0 || d.tipo == 1) && d.escolha == 0)
        codigo = eletronica ? p.parcial : p.parcialDeposito;
    else if (d.tipo == 0 || d.tipo == 1)
        codigo = eletronica ? p.integral : p.integralDeposito;
    if (d.tipo == 8)
        codigo = eletronica ? p.outraVendaComEnvio : p.outraVendaSemEnvio;
    return codigo;
}

Encargos EncargosEspecie(double valorTitulo, double percentualMoraDiaria, double multa, const QString& calculoMora,
                         const QString& calculoMulta)
{
    // Case is ignored, and any other text, even an empty one, selects the other calculation.
    const bool moraC = calculoMora.toUpper() == "METODO_C";
    const bool multaC = calculoMulta.toUpper() == "METODO_C";
    return {.moraDiaria = moraC ? percentualMoraDiaria : valorTitulo * percentualMoraDiaria / 100,
            .multa = multaC ? valorTitulo * multa / 100 : multa};
}

} // namespace instrucao
