// The average unit cost of an incoming item, walked through the chain of complementary notes: every note's row of the
// material is costed and summed, and the sum divided by the quantity of the chain's first note. The item editor
// costs its rows one way; the mapping of an imported note costs them gross of the item's discount and works on the
// datasets it hands over.
#pragma once

#include "purchasing/notas/itens/RotinasEntrada.h"

#include <QString>

#include <functional>

class TDataSet;
class TQuery;

namespace item_entrada {

/// The statements of the walk: the note that complements a note, the note a note complements, and a note's items of
/// one material with the note's totals.
struct ConsultasCadeia {
    TQuery& complementar;
    TQuery& origem;
    TQuery& itens;
};

/// What one row of the chain costs; sets `quantidade` to the row's quantity.
using CustoLinha = std::function<double(const TDataSet& linha, double& quantidade)>;

/// The sum of the costs of the item's material along the chain of `nota`, divided by the quantity of the chain's first
/// note (1 when that is 0). The item row, the one of `nota` itself, first takes the note's company and totals. A chain
/// that loops back on itself stops at the note seen before.
double CustoMedioCadeia(TDataSet& item, const TDataSet& nota, ConsultasCadeia consultas, const CustoLinha& custo);

/// The import's average unit cost of the current item row, which must be open and in insert or edit state (otherwise
/// nothing changes): writes `VALOR_UNITARIO`, the note's totals, the DIFAL and the depreciation base into the row and
/// leaves posting to the caller. Database errors reach the caller.
void CalculaValorUnitarioCustoMedio(TDataSet& item, const TDataSet& nota);

/// The import's cost of one row of the chain: the goods gross of the item's discount, the share of the note cut to
/// cents. It first recomputes the DIFAL of `item`, the row being costed, whatever row it prices.
double CustoItemNota(const TDataSet& linha, double& quantidade, TDataSet& item, const TDataSet& nota);

/// What the DIFAL form of an item row of `nota` is looked up by.
ChaveDifal ChaveDifalItem(const TDataSet& item, const TDataSet& nota);
/// Writes the DIFAL base and value of the item row by the form; a freed base keeps what was typed.
void GravaDifalItem(TDataSet& item, const QString& forma, bool liberaBase);

/// The DIFAL of the current item row: the form is always looked up, monophasic items are not skipped, and the typed
/// base stays while `LIBERA_BASE_DIF_ALIQUOTA` is 1.
void AtualizaDifalItem(TDataSet& item, const TDataSet& nota);

/// For a note whose category controls fixed assets: a depreciation base already set stays while the average cost did
/// not change; otherwise it becomes the unit cost less the CIAP base.
void AtualizaBaseDepreciacaoItem(TDataSet& item, const TDataSet& nota, double custoAnterior, double custoNovo);

/// The SITUACAO of a material ("B" when blocked), or the empty text when there is no such material.
QString situacaoMaterial(const QString& material);

} // namespace item_entrada
