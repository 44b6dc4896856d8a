// The columns of the console's listings: each title in a box, and its value in the line below.
#pragma once

#include "platform/print/Report.h"

#include <span>

struct ColunaRelatorio {
    const char* titulo;
    double largura; ///< 0 takes what the other columns leave
    const char* valor;
    bool direita = false;
    bool cresce = false; ///< a long value takes the lines it needs
};

/// Where the titles and the values stand in their bands.
struct MedidasColunas {
    double alturaTitulo;
    double topoValor;
    double alturaValor; ///< 0: one line
};

inline void Colunas(ReportBand& titulo, ReportBand& linha, std::span<const ColunaRelatorio> colunas, double largura,
                    const MedidasColunas& medidas)
{
    double fixas = 0;
    for (const ColunaRelatorio& c : colunas)
        fixas += c.largura;
    double x = 0;
    for (const ColunaRelatorio& c : colunas) {
        const double w = c.largura > 0 ? c.largura : largura - fixas;
        titulo.Label({x, 0, w, medidas.alturaTitulo}, QString::fromUtf8(c.titulo)).Bold().Border().Center().Middle();
        ReportItem& valor =
            linha.Text({x + 0.5, medidas.topoValor, w - 1, medidas.alturaValor}, QString::fromUtf8(c.valor));
        if (c.direita)
            valor.Right();
        if (c.cresce)
            valor.Grow();
        x += w;
    }
}
