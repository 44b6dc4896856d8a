#include "finance/boleto/impressao/Pena.h"

namespace {

PrintStyle Estilo(Fonte fonte)
{
    return {.Size = PxToPt(fonte.Tamanho), .Bold = fonte.Negrito, .Align = fonte.Alinhamento};
}

} // namespace

void Pena::Texto(Area area, const QString& texto, Fonte fonte)
{
    area.Altura = fonte.Tamanho;
    if (!texto.isEmpty())
        pagina.Text(area.Mm(), texto, Estilo(fonte));
}

void Pena::Memo(Area area, const QString& texto, Fonte fonte, TextAnchor ancora)
{
    PrintStyle estilo = Estilo(fonte);
    estilo.Fit = TextFit::Wrap;
    estilo.Anchor = ancora;
    pagina.Text(area.Mm(), texto, estilo);
}

void Pena::Rotulo(double x, double y, const QString& texto)
{
    Texto({x, y, 0}, texto, {8});
}

void Pena::Horizontal(double y, double de, double ate)
{
    pagina.Line(PxToMm(de), PxToMm(y), PxToMm(ate), PxToMm(y));
}

void Pena::Vertical(double x, double de, double ate)
{
    pagina.Line(PxToMm(x), PxToMm(de), PxToMm(x), PxToMm(ate));
}

void Pena::LinhaDeCorte(double y, Dash traco)
{
    pagina.Line(0, PxToMm(y), PxToMm(721), PxToMm(y), {.Pattern = traco});
}

void Pena::Banco(const Boleto& boleto, const Secao& secao, double base, double xCodigo, double fonteCodigo)
{
    const double topo = base - 30;
    if (boleto.Logotipo.IsEmpty() || !secao.MostraLogotipo)
        Memo({0, topo, xCodigo - 1, 30}, secao.txtNomeBanco.trimmed(), {secao.FonteNomeBanco, TextAlign::Center, true},
             TextAnchor::Middle);
    else
        pagina.Image(PxRect(2, topo, xCodigo - 5, 28), boleto.Logotipo);

    Memo({xCodigo, topo, 84, 30}, secao.txtCodigoBanco, {fonteCodigo, TextAlign::Center, true}, TextAnchor::Middle);
    Vertical(xCodigo, topo, base);
    Vertical(xCodigo + 84, topo, base);
}

void Pena::Barras(Area area, const TBolCodBar& codigo)
{
    pagina.Bars(area.Mm(), BarPattern::FromWidths(codigo.Larguras()));
}
