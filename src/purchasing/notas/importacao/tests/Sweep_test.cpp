#include "testing/Sweep.h"

#include "platform/core/Files.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "testing/Paths.h"

namespace {

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& TelaDaNota1687()
{
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create();
    tela.CodigoEmpresa = 1;
    tela.CarregaXML(QString::fromUtf8(ReadFile(SharedPath("fiscal/samples/nfe-3-items.xml"))));
    tela.ExecutaWS("NFE");
    tela.nEspecie = "NFE";
    return tela;
}

/// The screen made as the list makes it, with the medical supplier's NF-e loaded.
TForm& ImportacaoDaNota1687(User&)
{
    auto& tela = TelaDaNota1687();
    tela.Show();
    return tela;
}

/// The advances of the medical supplier, as its note's load offers them.
TForm& AdiantamentosDaNota1687(User&)
{
    auto& tela = TelaDaNota1687();
    tela.Q_Titulo_Adiantamento.Reopen({{"CGC_FORNECEDOR", tela.CNPJEmitente}, {"CODIGO_EMPRESA", 1}});
    auto& dialogo = F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.Create(tela, tela);
    dialogo.rVALOR_TOTAL = 5780;
    dialogo.Show();
    return dialogo;
}

} // namespace

SWEEP(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo, ImportacaoDaNota1687(user))
SWEEP(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3, AdiantamentosDaNota1687(user))
