#include "testing/Sweep.h"

#include "purchasing/notas/importacao/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "purchasing/notas/importacao/tests/Amostras.h"

namespace {

/// The screen made as the list makes it, with the medical supplier's NF-e loaded.
TForm& ImportacaoDaNota1687(User&)
{
    auto& tela = TelaDaAmostra("nfe-3-items.xml");
    tela.Show();
    return tela;
}

/// The advances of the medical supplier, as its note's load offers them.
TForm& AdiantamentosDaNota1687(User&)
{
    auto& tela = TelaDaAmostra("nfe-3-items.xml");
    tela.Q_Titulo_Adiantamento.Reopen({{"CGC_FORNECEDOR", tela.CNPJEmitente}, {"CODIGO_EMPRESA", 1}});
    auto& dialogo = F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.Create(tela, tela);
    dialogo.rVALOR_TOTAL = 5780;
    dialogo.Show();
    return dialogo;
}

} // namespace

SWEEP(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo, ImportacaoDaNota1687(user))
SWEEP(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3, AdiantamentosDaNota1687(user))
