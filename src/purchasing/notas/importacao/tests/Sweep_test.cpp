#include "testing/Sweep.h"

#include "platform/core/Files.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "testing/Paths.h"

namespace {

/// The screen made as the list makes it, with the medical supplier's NF-e loaded.
TForm& ImportacaoDaNota1687(User&)
{
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create();
    tela.CodigoEmpresa = 1;
    tela.CarregaXML(QString::fromUtf8(ReadFile(SharedPath("fiscal/samples/nfe-3-items.xml"))));
    tela.ExecutaWS("NFE");
    tela.nEspecie = "NFE";
    tela.Show();
    return tela;
}

} // namespace

SWEEP(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo, ImportacaoDaNota1687(user))
