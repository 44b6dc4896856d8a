#include "testing/Sweep.h"

#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/notas/importacao/tests/Telas.h"

namespace {

/// The NF-e 2.00 / CT-e 1.04 screen with a carrier's CT-e 1.04.
TForm& ImportacaoDoCTe58(User& user)
{
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos.Create();
    tela.CodigoEmpresa = 1;
    tela.nEspecie = "CTE";
    tela.CarregaXML(
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"1.04\"><CTe><infCte versao=\"1.04\" "
        "Id=\"CTe35121226541839000120570010000000581000000585\"><ide><CFOP>5353</CFOP><serie>1</serie><nCT>58</nCT>"
        "<dhEmi>2025-12-22T09:00:00</dhEmi></ide><emit><CNPJ>26541839000120</CNPJ></emit><vPrest>"
        "<vTPrest>112.50</vTPrest><Comp><xNome>Frete peso</xNome><vComp>112.50</vComp></Comp></vPrest>"
        "<infCTeNorm><cobr><fat><nFat>58</nFat><vOrig>112.50</vOrig></fat></cobr></infCTeNorm></infCte></CTe>"
        "</cteProc>");
    tela.ExecutaWS("CTE");
    tela.Show();
    user.TypeAndLeave(tela.edt_Data, "23/12/2025");
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    return tela;
}

} // namespace

SWEEP(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo, ImportacaoDaNota1687(user))
SWEEP(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3, AdiantamentosDaNota1687(user))
SWEEP(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo, ImportacaoDoCTe7792(user))
SWEEP(TF_Nota_Entrada_DE_PARA_Produtos, ImportacaoDoCTe58(user))
SWEEP(TF_Dados_XML_Novo, DadosXml(user))
