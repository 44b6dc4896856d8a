/*
 * Works out what is left to bill on a note, whether a title is made from it and how it is shared
 * among instalments. The functions keep no state and take every figure from the caller.
 */
#include "purchasing/notas/detalhe/Vencimentos.h"

#include <algorithm>

Restante ValorRestanteNota(Currency total, Currency utilizado)
{
    if (utilizado == 0 && total == 0)
        return {0, "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"};
    if (utilizado > total)
        return {0,
                "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da "
                "nota!"};
    return {total - utilizado, {}};
}

bool GeraTituloRestante(Currency restante, Currency retidos)
{
    return RoundHalfEven(restante, 2) - RoundHalfEven(retidos, 2) > 0;
}

QVector<Currency> ValoresParcelasFrete(Currency restante, Currency retidos, const QVector<ParcelaFrete>& regra)
{
    int ultima = 0;
    for (const ParcelaFrete& parcela : regra)
        ultima = std::max(ultima, parcela.numero);
    Currency acumulado;
    QVector<Currency> valores(regra.size());
    int posicaoUltima = -1;
    for (int i = 0; i < regra.size(); ++i) {
        // If two instalments share the highest number, the first takes the rest and the other its
        // percentage.
        if (regra[i].numero == ultima && posicaoUltima < 0) {
            posicaoUltima = i;
            continue;
        }
        valores[i] = RoundHalfEven(regra[i].percentual * restante / 100.0, 2);
        acumulado += valores[i];
    }
    // 100.00 in three shares of 33.33% with 5.00 withheld gives 33.33, 33.33 and 28.34.
    if (posicaoUltima >= 0)
        valores[posicaoUltima] = restante - acumulado - RoundHalfEven(retidos, 2);
    return valores;
}
