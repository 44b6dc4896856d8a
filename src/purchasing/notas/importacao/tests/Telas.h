// The import screens and dialogs opened as their callers open them, for the sweep.
#pragma once

#include "purchasing/notas/U_Nota_Entrada_Novo.h"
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

/// The incoming-invoice list, from which the older screens are opened and which their saves refresh.
inline void ListaDasNotas()
{
    if (!F_Nota_Entrada_Novo)
        F_Nota_Entrada_Novo.Create().Show();
}

/// The NF-e 3.10 / CT-e 2.00 screen with a carrier's CT-e 2.00 of two price components, its category confirmed.
inline TForm& ImportacaoDoCTe7792(User& user)
{
    ListaDasNotas();
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Create();
    tela.CodigoEmpresa = 1;
    tela.UfEmpresa = "SP";
    tela.nEspecie = "CTE";
    tela.CarregaXML(Autorizada(
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><CTe><infCte versao=\"2.00\" "
        "Id=\"CTe35251226541839000120570010000077921000077921\"><ide><cUF>35</cUF><CFOP>5353</CFOP><mod>57</mod><serie>1</serie>"
        "<nCT>7792</nCT><dhEmi>2025-12-22T09:00:00</dhEmi></ide><emit><CNPJ>26541839000120</CNPJ></emit>"
        "<vPrest><vTPrest>112.50</vTPrest><Comp><xNome>Frete peso</xNome><vComp>100.00</vComp></Comp>"
        "<Comp><xNome>Pedágio</xNome><vComp>12.50</vComp></Comp></vPrest><infCTeNorm><infDoc><infNF><mod>01</mod>"
        "<serie>1</serie><nDoc>501</nDoc><dEmi>2025-12-20</dEmi><vNF>800.00</vNF></infNF></infDoc><cobr><fat>"
        "<nFat>7792</nFat><vOrig>112.50</vOrig></fat></cobr></infCTeNorm></infCte></CTe></cteProc>"));
    tela.ExecutaWS("CTE");
    tela.Show();
    user.TypeAndLeave(tela.edt_Data, "23/12/2025");
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    return tela;
}

/// The NF-e 2.00 / CT-e 1.04 screen with a carrier's CT-e 1.04, its category confirmed.
inline TForm& ImportacaoDoCTe58(User& user)
{
    ListaDasNotas();
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos.Create();
    tela.CodigoEmpresa = 1;
    tela.nEspecie = "CTE";
    tela.CarregaXML(Autorizada(
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"1.04\"><CTe><infCte versao=\"1.04\" "
        "Id=\"CTe35121226541839000120570010000000581000000583\"><ide><cUF>35</cUF><CFOP>5353</CFOP><mod>57</mod><serie>1</serie><nCT>58</nCT>"
        "<dhEmi>2025-12-22T09:00:00</dhEmi></ide><emit><CNPJ>26541839000120</CNPJ></emit><vPrest>"
        "<vTPrest>112.50</vTPrest><Comp><xNome>Frete peso</xNome><vComp>112.50</vComp></Comp></vPrest>"
        "<infCTeNorm><cobr><fat><nFat>58</nFat><vOrig>112.50</vOrig></fat></cobr></infCTeNorm></infCte></CTe>"
        "</cteProc>"));
    tela.ExecutaWS("CTE");
    tela.Show();
    user.TypeAndLeave(tela.edt_Data, "23/12/2025");
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    return tela;
}
