#include "bindings/procNFe_v400.h"
#include "testing/Benchmark.h"

namespace {

QString NotaDeItens(int itens)
{
    QString texto = R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe"><NFe><infNFe><ide/>)";
    for (int item = 1; item <= itens; ++item)
        texto += QString(R"(<det nItem="%1"><prod><cProd>%1</cProd><xProd>Corte %1</xProd></prod></det>)").arg(item);
    return texto + "<total/></infNFe></NFe></nfeProc>";
}

/// Every item by its index, as the importers read them.
void LeCodigos(TXMLDocument& documento)
{
    const auto det = procNFe_v400::GetnfeProc(documento).Get_NFe().Get_infNFe().Get_det();
    qsizetype total = 0;
    for (int item = 0; item < det.Count(); ++item)
        total += det[item].Get_prod().Get_cProd().size();
    if (total == 0)
        throw std::logic_error("no items were read");
}

double Escala()
{
    // Parsed beforehand: what is timed is the walk through the items.
    TXMLDocument pequena(NotaDeItens(2'000)), grande(NotaDeItens(20'000));
    pequena.Activate();
    grande.Activate();
    return Ratio([&] { LeCodigos(grande); }, [&] { LeCodigos(pequena); }, 7);
}

const Benchmark bindingScale{"binding_scale", 12, Escala};

} // namespace
