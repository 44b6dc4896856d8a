// The statements over the 50 store columns of an order's split, which differ only in the column's number.
#pragma once

#include <QString>

/// The stores of a split, one column each.
inline constexpr int LojasDistribuicao = 50;

/// "CODIGO_CLIENTE_7", "QUANTIDADE_7".
QString ColunaLoja(int coluna);
QString ColunaQuantidade(int coluna);

/// The stores that own a column of the order :SEQUENCIAL_PEDIDO: a row (COLUNA, CODIGO_CLIENTE) for each column that
/// holds a store in some row, taken from the first such row.
QString SqlLojasDoPedido();
/// The same, for the store :CODIGO_CLIENTE only.
QString SqlColunaDaLoja();
/// Writes the store :CODIGO_CLIENTE into that column of every row of the order :SEQUENCIAL_PEDIDO, and commits.
QString SqlGravaLoja(int coluna);
/// Takes the store of that column, and the quantities given to it, out of every row of the order, and commits.
QString SqlRetiraLoja(int coluna);

/// The statement of the split grid, and the update of its quantities.
QString SqlItensDistribuicao();
QString SqlAlteraQuantidades();
/// The stores of the order's customer's network, with the column that each owns.
QString SqlRedesLojas();

/// The total of a row if column `coluna` (from 1) held `novoValor`, the others what they hold.
double TotalDistribuido(const double (&quantidades)[LojasDistribuicao], int coluna, double novoValor);
/// Totals are compared at the three decimals that the quantities are typed with.
bool UltrapassaQuantidade(double total, double quantidade);
/// The lowest column that is not in use, counted from 1; 0 when all are.
int ColunaLivre(const bool (&ocupadas)[LojasDistribuicao]);
