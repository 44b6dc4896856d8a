#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "testing/Screen.h"

namespace {

/// A CT-e 2.00 of the carrier Rota Fria: its price in components, the notes it carries, and its invoice.
QString CTe200(const QString& componentes, const QString& documentos = {}, const QString& cobranca = {})
{
    return "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><CTe><infCte versao=\"2.00\" "
           "Id=\"CTe35251226541839000120570010000077921000077920\"><ide><CFOP>5353</CFOP><serie>1</serie>"
           "<nCT>7792</nCT><dhEmi>2025-12-22T09:00:00</dhEmi><cMunIni>3541406</cMunIni><UFIni>SP</UFIni>"
           "<cMunFim>3550308</cMunFim><UFFim>SP</UFFim></ide><emit><CNPJ>26541839000120</CNPJ></emit>"
           "<dest><CNPJ>48217365000107</CNPJ></dest><vPrest><vTPrest>112.50</vTPrest>" +
           componentes +
           "</vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>112.50</vBC><pICMS>12.00</pICMS>"
           "<vICMS>13.50</vICMS></ICMS00></ICMS></imp><infCTeNorm><infDoc>" +
           documentos + "</infDoc>" + cobranca + "</infCTeNorm></infCte></CTe></cteProc>";
}

const QString DoisComponentes = "<Comp><xNome>Frete peso</xNome><vComp>100.00</vComp></Comp>"
                                "<Comp><xNome>Pedágio</xNome><vComp>12.50</vComp></Comp>";

struct Versoes : ScreenTest {
    /// The CT-e shown in the NF-e 3.10 / CT-e 2.00 screen, with today's entry date.
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& Tela(const QString& xml, bool datada = false)
    {
        auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Create();
        tela.CodigoEmpresa = 1;
        tela.UfEmpresa = "SP";
        tela.nEspecie = "CTE";
        tela.CarregaXML(xml);
        tela.ExecutaWS("CTE");
        // The entry-tax rules are decided once, by the entry date the screen is shown with.
        if (datada)
            tela.edt_Data.SetDate(Today());
        tela.Show();
        user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
        return tela;
    }
    static QStringList Linhas(TDataSet& linhas, const QStringList& campos)
    {
        QStringList texto;
        for (TDataSet& l : linhas) {
            QStringList valores;
            for (const QString& campo : campos)
                valores << l[campo].AsString();
            texto << valores.join('|');
        }
        return texto;
    }
};

} // namespace

TEST_F(Versoes, ACteGivesOneLineForEachComponentOfItsPriceInTheOlderScreen)
{
    auto& tela = Tela(CTe200(DoisComponentes));
    EXPECT_EQ(tela.Caption(), "Importação de XML CTe 2.00 e NFe 3.10");
    EXPECT_TRUE(tela.UFIni.isEmpty());
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    // Each component is looked up under its own name; what the mapping names, the line takes.
    EXPECT_EQ(
        Linhas(tela.RxMemoryData,
               {"id_item", "ProdutoDescricao", "ProdutoUnitario", "ProdutoValor", "ProdutoValorLiquido", "ProdutoPara",
                "CfopPara", "IcmsPara", "IpiPara", "CofinsPara"}),
        (QStringList{"0|Frete peso|100|100|100|981|1353|090|49|70", "1|Pedágio|12,5|12,5|12,5|982|1353|090|49|70"}));

    // A CT-e without components is one freight line; and the newest screen gives that one line in both cases.
    auto& semComponentes = Tela(CTe200(""));
    user.TypeAndLeave(semComponentes.edt_CategoriaEntrada, "3");
    EXPECT_EQ(Linhas(semComponentes.RxMemoryData, {"ProdutoDescricao", "ProdutoValor", "ProdutoPara"}),
              QStringList{"FRETE|112,5|981"});
}

TEST_F(Versoes, TheOlderScreenListsPaperNotesByTheirModelAndNfeAsTheCompanyHasThem)
{
    auto& tela = Tela(CTe200(DoisComponentes,
                             "<infNF><mod>01</mod><serie>1</serie><nDoc>501</nDoc><dEmi>2025-12-20</dEmi>"
                             "<vNF>800.00</vNF></infNF><infNF><mod>4</mod><serie>2</serie><nDoc>77</nDoc>"
                             "<dEmi>2025-12-21</dEmi><vNF>300.00</vNF></infNF><infNF><mod>02</mod><nDoc>9</nDoc>"
                             "</infNF><infNFe><chave>35251299999999000199550010000000011000000019</chave></infNFe>",
                             "<cobr><fat><nFat>7792</nFat><vOrig>112.50</vOrig></fat></cobr>"));
    EXPECT_EQ(Linhas(tela.RxMemoryDocRelacionados, {"especie", "Mod", "Nota", "serie", "DataEmissao", "chaveacesso"}),
              (QStringList{"NF|01|501|1|20/12/2025|", "NFP|4|77|2|21/12/2025|", "|02|9||//|",
                           "NFe|NFe||||35251299999999000199550010000000011000000019"}));
    // No advance is offered: the title is the invoice's whole value.
    EXPECT_EQ(Linhas(tela.RxMTitulos, {"NumeroDuplicata", "Valor"}), QStringList{"7792|112,5"});
}

TEST_F(Versoes, AMissingEntryTaxRuleIsShownAndTheRunGoesOnInTheOlderScreen)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 30");
    Sql("DELETE FROM TALVO_FIS.PARAMETRO_IMP_ENT_ICMS WHERE ID_PARAMETRO_IMP_ENT_ICMS = 31");
    auto& tela = Tela(CTe200(DoisComponentes), true);
    EXPECT_TRUE(tela.Visible());
    for (int linha = 0; linha < 2; ++linha) {
        user.Expect("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto:");
        user.Expect("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \n");
    }
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    // Both lines are built, with the IPI and PIS/COFINS rules; the ICMS keeps the mapping's code.
    EXPECT_EQ(Linhas(tela.RxMemoryData, {"ProdutoDescricao", "IcmsPara", "IpiPara", "CofinsPara", "AliquotaPis"}),
              (QStringList{"Frete peso|090|49|50|1,65", "Pedágio|090|49|50|1,65"}));
    EXPECT_FALSE(tela.Visible());
}

TEST_F(Versoes, TheOlderScreenSavesACteWithItsServiceValueAndItsXmlInOneTransaction)
{
    const QString xml = CTe200(DoisComponentes, {}, "<cobr><fat><nFat>7792</nFat><vOrig>112.50</vOrig></fat></cobr>");
    auto& tela = Tela(xml);
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    user.Expect("Documento 7792 - Dados Importados com sucesso.");
    user.Click(tela.B_Grava);

    const QStringList nota =
        SqlRows("SELECT SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, ESPECIE, VALOR_TOTAL, VALOR_SERVICO, "
                "TOTAL_PRODUTOS, ARQUIVO_XML FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 7792");
    ASSERT_EQ(nota.size(), 1);
    const QString chave = nota[0].section('|', 0, 0);
    EXPECT_EQ(nota[0].section('|', 1, 5), "301|CTe|112,5|112,5|0");
    EXPECT_EQ(nota[0].section('|', 6), xml);
    // One item for each material; PIS and COFINS released as the automatic taxes are.
    EXPECT_EQ(SqlRows("SELECT CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, "
                      "LIBERADO_VALOR_PIS_NFE, DESTACA_IPI_BASE_CALCULO_ICMS FROM TALVO_MAT.ITEM_ENTRADA "
                      "WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                      chave + " ORDER BY 1"),
              (QStringList{"981|1|100|1353|1|0", "982|1|12,5|1353|1|0"}));
    EXPECT_EQ(
        SqlRows("SELECT VALOR, CODIGO_FORNECEDOR FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = " + chave),
        QStringList{"112,5|301"});
}

TEST_F(Versoes, TheOlderScreenComparesTheTitlesToTheNoteInWholeUnits)
{
    auto& tela = Tela(CTe200(DoisComponentes, {}, "<cobr><fat><nFat>7792</nFat><vOrig>112.50</vOrig></fat></cobr>"));
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    const auto titulo = [&](double valor) {
        tela.RxMTitulos.First();
        tela.RxMTitulos.Edit();
        tela.RxMTitulos["Valor"] = valor;
        tela.RxMTitulos.Post();
    };
    // 112.50 and 113.40 are both 112 and 113 once rounded to the unit, halves to even: refused.
    titulo(113.40);
    user.Expect("7792 - Valor dos Títulos não confere com os itens da nota.");
    user.ExpectError("Importação não realizada!");
    user.Click(tela.B_Grava);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 7792").AsInteger(), 0);
    // 112.30 is 112 as the note is.
    titulo(112.30);
    user.Expect("Documento 7792 - Dados Importados com sucesso.");
    user.Click(tela.B_Grava);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 7792").AsInteger(), 1);
}
