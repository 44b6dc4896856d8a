// Draws one section of a boleto. Positions and type sizes are pixels, 96 to the inch, from the section's corner.
#pragma once

#include "finance/boleto/impressao/Boleto.h"

struct Area {
    double X, Y, Largura;
    double Altura = 0; ///< 0 is one line

    MmRect Mm() const { return PxRect(X, Y, Largura, Altura); }
};

struct Fonte {
    double Tamanho = 11;
    TextAlign Alinhamento = TextAlign::Left;
    bool Negrito = false;
};

class Pena {
public:
    static constexpr double Largura = 716;

    explicit Pena(PrintCanvas& pagina) : pagina(pagina) {}

    /// One line, cut at the box's end.
    void Texto(Area area, const QString& texto, Fonte fonte = {});
    /// As many lines as the box holds.
    void Memo(Area area, const QString& texto, Fonte fonte, TextAnchor ancora = TextAnchor::Top);
    void Rotulo(double x, double y, const QString& texto);

    void Horizontal(double y, double de = 0, double ate = Largura);
    void Vertical(double x, double de, double ate);
    void LinhaDeCorte(double y, Dash traco = Dash::Dotted);

    /// The logo or the name, and beside it the bank's code, standing on the rule at `base`.
    void Banco(const Boleto& boleto, const Secao& secao, double base, double xCodigo, double fonteCodigo);
    void Barras(Area area, const TBolCodBar& codigo);

private:
    PrintCanvas& pagina;
};
