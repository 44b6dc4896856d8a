// The older import screens as the sweep opens them: a carrier's CT-e of each older layout, its category confirmed.
#pragma once

#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "testing/User.h"

/// The screen with the CT-e loaded, shown, dated and in the freight category.
inline TForm& CTeConfirmado(User& user, TF_ImportacaoXml& tela, const QString& xml)
{
    tela.CodigoEmpresa = 1;
    tela.UfEmpresa = "SP";
    tela.nEspecie = "CTE";
    tela.CarregaXML(xml);
    tela.ExecutaWS("CTE");
    tela.Show();
    user.TypeAndLeave(tela.edt_Data, "23/12/2025");
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    return tela;
}

/// The NF-e 3.10 / CT-e 2.00 screen with a carrier's CT-e 2.00 of two price components and a paper note.
inline TForm& ImportacaoDoCTe7792(User& user)
{
    return CTeConfirmado(
        user, F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Create(),
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><CTe><infCte versao=\"2.00\" "
        "Id=\"CTe35251226541839000120570010000077921000077920\"><ide><CFOP>5353</CFOP><serie>1</serie>"
        "<nCT>7792</nCT><dhEmi>2025-12-22T09:00:00</dhEmi></ide><emit><CNPJ>26541839000120</CNPJ></emit>"
        "<vPrest><vTPrest>112.50</vTPrest><Comp><xNome>Frete peso</xNome><vComp>100.00</vComp></Comp>"
        "<Comp><xNome>Pedágio</xNome><vComp>12.50</vComp></Comp></vPrest><infCTeNorm><infDoc><infNF><mod>01</mod>"
        "<serie>1</serie><nDoc>501</nDoc><dEmi>2025-12-20</dEmi><vNF>800.00</vNF></infNF></infDoc><cobr><fat>"
        "<nFat>7792</nFat><vOrig>112.50</vOrig></fat></cobr></infCTeNorm></infCte></CTe></cteProc>");
}

/// The NF-e 2.00 / CT-e 1.04 screen with a carrier's CT-e 1.04.
inline TForm& ImportacaoDoCTe58(User& user)
{
    return CTeConfirmado(
        user, F_Nota_Entrada_DE_PARA_Produtos.Create(),
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"1.04\"><CTe><infCte versao=\"1.04\" "
        "Id=\"CTe35121226541839000120570010000000581000000585\"><ide><CFOP>5353</CFOP><serie>1</serie><nCT>58</nCT>"
        "<dhEmi>2025-12-22T09:00:00</dhEmi></ide><emit><CNPJ>26541839000120</CNPJ></emit><vPrest>"
        "<vTPrest>112.50</vTPrest><Comp><xNome>Frete peso</xNome><vComp>112.50</vComp></Comp></vPrest>"
        "<infCTeNorm><cobr><fat><nFat>58</nFat><vOrig>112.50</vOrig></fat></cobr></infCTeNorm></infCte></CTe>"
        "</cteProc>");
}
