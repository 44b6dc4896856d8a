#include "componentes/kit/KitDadosRelatorio.h"
#include "componentes/nfe/danfe/KitNFeDanfeDados.h"
#include "testing/Benchmark.h"
#include "testing/nfe/NFeTest.h"

namespace {

/// From the text of a note to the report data of its DANFE.
void DadosDoDanfe(TKitNFe& nfe, const QString& tx2)
{
    TKitNFeDanfeDados dados;
    dados.ValidarRegrasNegocio = false;
    dados.Xml = nfe.ConverterLoteParaXml(tx2);
    dados.PopulaDataSet();
    if (SerializarDataSetsJSON(dados.DataSources()).isEmpty())
        Raise("The DANFE has no data.");
}

// Ten times the items may take at most twelve times as long: the filling grows with the note, not with its square.
const Benchmark escala{"nfe_scale", 12, [] {
                           TKitNFe nfe;
                           nfe.LoadConfig(SefazLocal(SharedPath("fiscal/schemas/nfe"))
                                              .Instalar(TestPath("nfe"), CnpjDoEmitente, "SP", SenhaDoCertificado));
                           const QString grande = NotaTx2(1, 990);
                           const QString pequena = NotaTx2(1, 99);
                           return Ratio([&] { DadosDoDanfe(nfe, grande); }, [&] { DadosDoDanfe(nfe, pequena); });
                       }};

} // namespace
