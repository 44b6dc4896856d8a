// The arithmetic of an incoming invoice's item, free of windows and of the database: its goods value and total, its
// ICMS with the note's discount and expenses shared out, the other taxes' bases, and what the item costs the stock.
// The editor reads the row into these structs and writes the results back.
#pragma once

#include "platform/core/Currency.h"

#include <optional>

namespace item_entrada {

// Four roundings, never merged: each caller names the one its rule uses.

/// The database's ROUND: halves away from zero.
inline double Redonda(int casas, double valor)
{
    return RoundHalfAway(valor, casas);
}
/// The processor's rounding: halves to the even neighbour.
inline double RedondaValores(int casas, double valor)
{
    return RoundHalfEven(valor, casas);
}
/// A value formatted "0.00" and read back, as the unit cost adds its terms: halves away from zero.
inline double CentavosPorTexto(double valor)
{
    return RoundHalfAway(valor, 2);
}
/// The cents cut off, never rounded up: the whole part plus the fraction's whole cents, a ten-thousandth of a cent
/// added first so that a value such as 1,29 held as 1,2899… keeps its last cent.
double TruncaCentavos(double valor);

/// The goods value of a line: quantity times price, less its discount. The percentage wins over the value; a gross
/// of 0 leaves the goods value as it was typed.
struct ValorMercadoria {
    double quantidade = 0, valorUnitario = 0, percentualDesconto = 0, valorDesconto = 0;
    /// The goods value before, kept when the gross is 0.
    double valorMercadoria = 0;
};
struct ResultadoMercadoria {
    double valorMercadoria = 0;
    /// The discount value, 0 when it was greater than the gross (the caller warns).
    double valorDesconto = 0;
    bool descontoMaiorQueBruto = false;
};
ResultadoMercadoria CalculaValorMercadoria(const ValorMercadoria& v);

/// The unit price back from a typed goods value, when there is none yet. Without a quantity, or with a discount of
/// 100 % or more, nothing divides the gross: there is no price, and the caller keeps the one it has.
std::optional<double> CalculaValorUnitarioItem(double valorMercadoria, double percentualDesconto, double valorDesconto,
                                               double quantidade);

/// The inputs of an item's ICMS. The note's discount and expenses are shared out by the item's part of the note's
/// products: share = goods × 100 / products × amount / 100.
struct EntradaICMS {
    double aliquota = 0, reducao = 0;
    /// The base as it stands, kept when `atualizaBase` is false.
    double base = 0;
    /// The ICMS as it stands, the result when the taxation is not computed (see `tipoTributacao`).
    double valorIcms = 0;
    double descontoNota = 0;
    double valorMercadoria = 0;
    /// The note's products plus services.
    double totalProdutos = 0;
    double despesasNota = 0;
    double frete = 0;
    /// The IPI that enters the base, 0 when none does.
    double ipiNaBase = 0;
    /// The ICMS situation's taxation type; only 1 (taxed) carries a rate, unless `mantemAliquota`.
    int tipoTributacao = 0;
    bool atualizaBase = true;
    /// "Não Considerar Desconto nos Impostos": the share of the note's discount stays in the base.
    bool naoConsideraDesconto = false;
    /// A special category's CST "090" keeps its typed rate though it is not taxed.
    bool mantemAliquota = false;
    /// The base from the state's price list (pauta), quantity times its unit value, when it is above 0.
    bool basePauta = false;
    double valorPauta = 0;
};
struct ResultadoICMS {
    double aliquota = 0, reducao = 0, base = 0, valor = 0;
    double descontoRateado = 0, despesasRateadas = 0;
};

/// The share of a note's amount that falls to an item worth `valor` of `total`, to the cent (halves to even); 0 when
/// the amount or the total is not above 0.
double Rateio(double montante, double valor, double total);

/// base = (goods − discount share + expenses share + freight + IPI in the base) × (1 − reduction / 100);
/// value = base × rate / 100; both to the cent, halves to even. An untaxed situation has no rate, base or value.
ResultadoICMS CalculaICMSItemEntrada(const EntradaICMS& e);

/// The IPI, PIS/COFINS and ISS bases of an item, from its goods value, its shares and its freight.
struct BasesItem {
    double valorMercadoria = 0, despesas = 0, desconto = 0, frete = 0, valorIpi = 0;
    bool naoConsideraDesconto = false;
};
/// A taxed IPI leaves its own value out of its base; an untaxed one counts it.
double BaseIPI(const BasesItem& b, bool tributado);
/// The PIS/COFINS base always takes the discount off.
double BasePisCofins(const BasesItem& b);
double BaseISS(const BasesItem& b);

/// What one item row costs the stock, with the credits that leave the cost and the additions that enter it.
struct CustoItem {
    double quantidadeEstoque = 0;
    double valorMercadoria = 0, valorIpi = 0, valorFrete = 0;
    double totalProdutosNota = 0, descontosNota = 0, despesasNota = 0;
    double aliquotaIpi = 0, aliquotaIcms = 0, reducaoIcms = 0;
    double valorPis = 0, valorCofins = 0, valorIcmsSt = 0, valorIcmsStRetido = 0, valorDifal = 0;
    bool creditaIpi = false, creditaIcms = false, creditaPis = false, creditaCofins = false, creditaIcmsSt = false;
    /// The item's own discount, added back to cost the goods gross (the import's cost); the IPI credit stays on the
    /// goods value.
    double valorDescontoItem = 0;
    /// The item's share of the note cut to cents (the import's cost) instead of kept whole.
    bool parteCortada = false;
};
/// The item's cost: goods + IPI − the credits − the note-discount share + the expenses share + freight + ST + DIFAL,
/// each term and the sum to the cent as a text would round them.
double CustoTotalItem(const CustoItem& c);

} // namespace item_entrada
