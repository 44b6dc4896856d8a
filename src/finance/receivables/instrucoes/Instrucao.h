// The calculations of the collection-instruction screen, without its window: the instruction value that a sales
// return proposes for a title, and the charges that a new collection species gives a title.
#pragma once

#include "platform/core/Currency.h"

#include <QString>

namespace instrucao {

/// Two decimals, half up, taken from the hundredths and the digit after them.
double Truncar(double valor);

/// What the sales return in progress says about the titles being instructed.
struct Devolucao {
    QString composicao;
    int agrupamento = 0; // 1: the returned order belongs to a distribution group
    int tipo = 0;
    int escolha = 0; // 0 partial, 1 total
    bool classificacao = false;
    qint64 pedido = 0;      // the order whose titles are instructed
    qint64 idDevolucao = 0; // the return's record, which each instruction is related to
    double totalDesconto = 0, totalDesconto2 = 0, totalValorIcmsSt = 0, totalGeral = 0, descontoSobrepreco = 0;
};

struct TituloInstruido {
    double valor = 0, abatimento = 0, valorAberto = 0;
};

/// The complement of the instruction. A value is written without thousands separators, because complements are read
/// back as numbers.
QString ComplementoDevolucao(const Devolucao& devolucao, const TituloInstruido& titulo);

/// A complement read back as a number: "." stands for the decimal comma, blanks are dropped, and what is no number
/// counts as 0.
double ComplementoNumerico(const QString& complemento);

/// The instruction that a return proposes for a new collection species, from the company's return parameters: with
/// sending when the species is collected electronically. 0 when the return's kind has none.
struct ParametrosDevolucao {
    qint64 parcial = 0, integral = 0, parcialDeposito = 0, integralDeposito = 0;
    qint64 classificacaoSemEnvio = 0, classificacaoComEnvio = 0, outraVendaComEnvio = 0, outraVendaSemEnvio = 0;
};
qint64 InstrucaoDevolucao(const Devolucao& devolucao, const ParametrosDevolucao& parametros, bool eletronica);

struct Encargos {
    double moraDiaria = 0, multa = 0;
};

/// The daily interest and the fine of a title moved to a collection species. Each follows its own setting: "METODO_C"
/// keeps the species' rate as stored, otherwise the rate is applied to the title's value.
Encargos EncargosEspecie(double valorTitulo, double percentualMoraDiaria, double multa, const QString& calculoMora,
                         const QString& calculoMulta);

} // namespace instrucao
