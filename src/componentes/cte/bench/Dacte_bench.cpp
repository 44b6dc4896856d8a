#include "componentes/cte/KitCTe.h"
#include "componentes/cte/tests/Amostras.h"
#include "host/sefaz/CteLocal.h"
#include "testing/Benchmark.h"
#include "testing/Paths.h"

#include <QTemporaryDir>

namespace {

// Ten times the documents of origin may take at most twelve times as long: the report data, their JSON and the
// pages grow with the CT-e, not with its square.
const Benchmark escala{"dacte_scale", 12,
                       [] {
                           QTemporaryDir pasta;
                           CteLocal sefaz(SharedPath("fiscal/schemas/cte"));
                           cte::TKitCTe cte;
                           cte.AtualizarArquivoServidores = false;
                           cte.LoadConfig(sefaz.Instalar(pasta.path(), "11222333000181", "SP", "s3nha"));
                           cte.CNPJ = "11222333000181";
                           cte.SetUF("SP");
                           const auto assinado = [&](int notas) {
                               QString xml = cte.GerarXMLporTX2(cte::teste::Tx2(notas));
                               return cte.AssinarCT(xml);
                           };
                           const QString grande = assinado(1000), pequeno = assinado(100);
                           const QString pdf = pasta.path() + "/dacte.pdf";
                           return Ratio([&] { cte.ExportarDACTEParaPDF(grande, {}, pdf, 1); },
                                        [&] { cte.ExportarDACTEParaPDF(pequeno, {}, pdf, 1); }, 3);
                       },
                       "fiscal/schemas/cte"};

} // namespace
