// The import screens and dialogs opened as their callers open them, for the sweep.
#pragma once

#include "purchasing/notas/importacao/U_Dados_XML_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "purchasing/notas/importacao/tests/Amostras.h"
#include "testing/User.h"

/// The screen made as the list makes it, with the medical supplier's NF-e loaded.
inline TForm& ImportacaoDaNota1687(User&)
{
    auto& tela = TelaDaAmostra("nfe-3-items.xml");
    tela.Show();
    return tela;
}

/// The advances of the medical supplier, as its note's load offers them.
inline TForm& AdiantamentosDaNota1687(User&)
{
    auto& tela = TelaDaAmostra("nfe-3-items.xml");
    tela.Q_Titulo_Adiantamento.Reopen({{"CGC_FORNECEDOR", tela.CNPJEmitente}, {"CODIGO_EMPRESA", 1}});
    auto& dialogo = F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.Create(tela, tela);
    dialogo.rVALOR_TOTAL = 5780;
    dialogo.Show();
    return dialogo;
}

/// The source dialog, shown as the list shows it.
inline TForm& DadosXml(User&)
{
    auto& dialogo = F_Dados_XML_Novo.Create();
    dialogo.Show();
    return dialogo;
}
