#include "finance/receivables/instrucoes/Instrucao.h"

#include "platform/core/Format.h"

#include <cmath>

namespace instrucao {

double Truncar(double valor)
{
    double inteiro = 0;
    const double fracao = std::modf(valor, &inteiro);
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
        if (devolucao.escolha == 1 || devolucao.tipo == 3 || devolucao.tipo == 6) {
            const double v = devolucao.totalDesconto2 + devolucao.totalValorIcmsSt;
            return titulo.valorAberto >= v ? FormatFloat("0.00", v) : FloatToStr(titulo.valorAberto);
        }
        return FloatToStr(devolucao.totalGeral);
    }
    if (titulo.valor < titulo.abatimento + devolucao.totalDesconto)
        return FloatToStr(titulo.valor - titulo.abatimento);
    return FloatToStr(devolucao.totalDesconto);
}

Encargos EncargosEspecie(double valorTitulo, double percentualMoraDiaria, double multa, const QString& calculoMora,
                         const QString& calculoMulta)
{
    const bool moraC = calculoMora.toUpper() == "METODO_C";
    const bool multaC = calculoMulta.toUpper() == "METODO_C";
    return {.moraDiaria = moraC ? percentualMoraDiaria : valorTitulo * percentualMoraDiaria / 100,
            .multa = multaC ? valorTitulo * multa / 100 : multa};
}

} // namespace instrucao
