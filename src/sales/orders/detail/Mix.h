// The quantity negotiated for a whole order, over plain values.
#pragma once

/// What is still to be ordered of it: the lines' total is rounded to whole units, ties to even; never below 0.
double RestanteMix(double prevista, double totalItens);

/// A line's minimum price for the order's terms.
struct TPrecoMinimo {
    double preco = 0;
    double precoTabela = 0;
    double pesoMinimo = 0;
};
