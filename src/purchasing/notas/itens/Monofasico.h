// The monophasic fuel ICMS of an incoming item: an amount per unit of product (the ad rem rate) in place of a
// percentage. Which situation is which comes from its last two digits: 02 own operation, 15 own operation with the
// blend retained, 53 deferred, 61 retained before. Free of windows: the editor reads the item into these structs.
#pragma once

#include <QString>

#include <vector>

namespace item_entrada {

/// The item's quantity in the product's taxable unit: tonnes and grams from kilograms; any other pair as it is.
double QuantidadeUnidadeTributavel(const QString& unidade, const QString& tributavel, double quantidade);

/// The monophasic columns of an item, as they stand and as the calculation leaves them.
struct ValoresMonofasico {
    double base = 0, valor = 0;
    double qBCMonoReten = 0, vICMSMonoReten = 0, qBCMonoRet = 0, vICMSMonoRet = 0;
    double vICMSMonoOp = 0, vICMSMonoDif = 0;
};

struct EntradaMonofasico {
    /// The last two digits of the situation.
    QString sufixo;
    /// The quantity in the taxable unit.
    double quantidade = 0;
    /// The item's ICMS: for these situations the ad rem rate per unit.
    double aliquota = 0;
    double icmsDiferido = 0, indiceMistura = 0, percentualDestino = 0;
    double adRemReten = 0, adRemRet = 0;
    QString produtoAnp;
    /// The release boxes: a ticked one keeps its typed value.
    bool liberaBase = false, liberaValor = false;
    bool liberaQBCMonoReten = false, liberaVICMSMonoReten = false, liberaQBCMonoRet = false, liberaVICMSMonoRet = false;
};

/// A blend index of 100 % or more leaves nothing to retain it from.
bool IndiceMisturaInvalido(const EntradaMonofasico& e);

/// The values by the situation, each to its places with the database's rounding. The caller refuses an invalid blend
/// index first (IndiceMisturaInvalido).
ValoresMonofasico CalculaIcmsMonofasico(const EntradaMonofasico& e, ValoresMonofasico v);

/// What the set-up of a monophasic situation writes into the item: a value for each column it sets.
struct ParametrosMonofasico {
    double aliquota = 0, reducao = 0, icmsDiferido = 0, adRemRet = 0, adRemReten = 0;
    int motivo = 9;
    double indiceMistura = 0, percentualDestino = 0;
};
struct Coluna {
    const char* nome;
    double valor;
};
/// The columns by the situation: `monofasica` says whether the situation is marked so; none for an unknown suffix.
std::vector<Coluna> ColunasMonofasico(bool monofasica, const QString& sufixo, const ParametrosMonofasico& p);

} // namespace item_entrada
