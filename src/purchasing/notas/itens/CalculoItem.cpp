/*
 * Computes the money values of one incoming item from plain structs and numbers; nothing is kept
 * between calls, so a result depends on the arguments alone. CalculaICMSItemEntrada gets its
 * shares of the note through Rateio, and CustoTotalItem can cut its own share with TruncaCentavos.
 * Shares and ICMS round halves to even, while the gross and the cost terms round halves away from
 * zero, so the helpers are not interchangeable.
 */
#include "purchasing/notas/itens/CalculoItem.h"

#include <cmath>

namespace item_entrada {

ResultadoMercadoria CalculaValorMercadoria(const ValorMercadoria& v)
{
    ResultadoMercadoria r{.valorMercadoria = v.valorMercadoria, .valorDesconto = v.valorDesconto};
    const double bruto = Redonda(2, v.quantidade * v.valorUnitario);
    // The typed discount value is tested even when a percentage will be used below. A gross of 0
    // with a discount above 0 raises the flag too.
    if (r.valorDesconto > bruto) {
        r.descontoMaiorQueBruto = true;
        r.valorDesconto = 0;
    }
    // 3 × 10.00 at 10 % gives 30.00 − 3.00 = 27.00. The discount worked out from a percentage is
    // not written to the result's valorDesconto.
    const double desconto = v.percentualDesconto != 0 ? bruto * v.percentualDesconto / 100 : r.valorDesconto;
    if (bruto != 0)
        r.valorMercadoria = bruto - desconto;
    return r;
}

std::optional<double> CalculaValorUnitarioItem(double valorMercadoria, double percentualDesconto, double valorDesconto,
                                               double quantidade)
{
    if (quantidade == 0 || percentualDesconto >= 100)
        return std::nullopt;
    // Undoes the discount: 90 left after 10 % is 90 / 0.9 = 100 gross, and 4 units make it 25
    // each. The price is returned unrounded.
    const double bruto =
        percentualDesconto > 0 ? valorMercadoria / ((100 - percentualDesconto) / 100) : valorMercadoria + valorDesconto;
    return bruto / quantidade;
}

double Rateio(double montante, double valor, double total)
{
    if (montante <= 0 || total <= 0)
        return 0;
    // An item of 30 in products of 200 takes 15 % of the amount, so 1.50 of 10.00. Each share is
    // rounded by itself, without regard to the other items.
    return RedondaValores(2, valor * 100 / total * montante / 100);
}

ResultadoICMS CalculaICMSItemEntrada(const EntradaICMS& e)
{
    ResultadoICMS r{.aliquota = e.aliquota, .reducao = e.reducao};
    r.descontoRateado = Rateio(e.descontoNota, e.valorMercadoria, e.totalProdutos);
    r.despesasRateadas = Rateio(e.despesasNota, e.valorMercadoria, e.totalProdutos);

    // The shares survive for an untaxed item, while rate, reduction, base and value fall back to
    // 0.
    if (e.tipoTributacao != 1 && !e.mantemAliquota)
        return {.descontoRateado = r.descontoRateado, .despesasRateadas = r.despesasRateadas};

    if (e.atualizaBase) {
        const double desconto = e.naoConsideraDesconto ? 0 : r.descontoRateado;
        // A price-list value replaces the whole sum, so discount, expenses, freight and IPI drop
        // out, but the reduction still applies to it. Without one, goods 100 − 10 + 5 + 5 freight
        // gives 100, and a reduction of 20 leaves 80.00.
        const double cheia = e.basePauta && e.valorPauta > 0
                                 ? e.valorPauta
                                 : e.valorMercadoria - desconto + r.despesasRateadas + e.frete + e.ipiNaBase;
        r.base = RedondaValores(2, cheia * (1 - e.reducao / 100));
    } else
        r.base = e.base;
    r.valor = RedondaValores(2, r.base * e.aliquota / 100);
    return r;
}

double BaseIPI(const BasesItem& b, bool tributado)
{
    const double desconto = b.naoConsideraDesconto ? 0 : b.desconto;
    return b.valorMercadoria + b.despesas + b.frete - desconto + (tributado ? 0 : b.valorIpi);
}

double BasePisCofins(const BasesItem& b)
{
    return b.despesas + b.valorMercadoria - b.desconto + b.frete;
}

double BaseISS(const BasesItem& b)
{
    // Freight stays out of this base, unlike the IPI and PIS/COFINS ones.
    return b.despesas + b.valorMercadoria - (b.naoConsideraDesconto ? 0 : b.desconto);
}

double TruncaCentavos(double valor)
{
    const double inteiro = std::trunc(valor);
    return inteiro + std::trunc((valor - inteiro) * 100 + 0.0001) / 100;
}

double CustoTotalItem(const CustoItem& c)
{
    const auto cents = CentavosPorTexto;
    const double bruto = c.valorMercadoria + c.valorDescontoItem;
    // The share is a percentage: 50 of 150 is 33.333…, or 33.33 when cut, which turns a note
    // discount of 900 from 300.00 into 299.97. A note total of 0 gives no share instead of a
    // division by zero.
    double parte = c.totalProdutosNota != 0 ? bruto * 100 / c.totalProdutosNota : 0;
    if (c.parteCortada)
        parte = TruncaCentavos(parte);
    const double desconto = cents(c.descontosNota * parte / 100);
    const double despesas = cents(c.despesasNota * parte / 100);
    const double frete = cents(c.valorFrete);
    const double creditoIpi = c.creditaIpi ? cents(c.aliquotaIpi * c.valorMercadoria / 100) : 0;

    double creditoIcms = 0;
    if (c.creditaIcms) {
        const double liquido = cents(bruto) - desconto;
        const double base = cents(liquido - liquido * cents(c.reducaoIcms) / 100);
        creditoIcms =
            base != 0 ? cents(cents(c.aliquotaIcms) * base / 100) : cents(liquido * cents(c.aliquotaIcms) / 100);
    }
    const double creditoPis = c.creditaPis ? cents(c.valorPis) : 0;
    const double creditoCofins = c.creditaCofins ? cents(c.valorCofins) : 0;
    double st = 0, stRetido = 0;
    if (c.creditaIcmsSt) {
        st = cents(c.valorIcmsSt);
        // The withheld ST enters only when the item has no ST of its own, so the two are not added
        // together.
        if (c.valorIcmsStRetido > 0 && c.valorIcmsSt == 0)
            stRetido = cents(c.valorIcmsStRetido);
    }
    // This is the cost of the whole row, not of one unit; CustoMedioCadeia does the division by
    // quantity.
    return cents(cents(bruto) + cents(c.valorIpi) - creditoIpi - creditoIcms - creditoPis - creditoCofins - desconto +
                 despesas + frete + st + stRetido + cents(c.valorDifal));
}

} // namespace item_entrada
