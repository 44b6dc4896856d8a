#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/importacao/U_Dados_XML_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/notas/importacao/tests/Amostras.h"

#include "componentes/kit/KitTexto.h"
#include "frame/dialogs/U_PesquisaGlobal.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"
#include "testing/Screen.h"

namespace {

/// A CT-e 2.00 of the carrier Rota Fria: its price in components, the notes it carries, and its invoice.
QString CTe200(const QString& componentes, const QString& documentos = {}, const QString& cobranca = {})
{
    return Autorizada(
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><CTe><infCte versao=\"2.00\" "
        "Id=\"CTe35251226541839000120570010000077921000077921\"><ide><cUF>35</cUF><CFOP>5353</CFOP><mod>57</mod><serie>1</serie>"
        "<nCT>7792</nCT><dhEmi>2025-12-22T09:00:00</dhEmi><cMunIni>3541406</cMunIni><UFIni>SP</UFIni>"
        "<cMunFim>3550308</cMunFim><UFFim>SP</UFFim></ide><emit><CNPJ>26541839000120</CNPJ></emit>"
        "<dest><CNPJ>48217365000107</CNPJ></dest><vPrest><vTPrest>112.50</vTPrest>" +
        componentes +
        "</vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>112.50</vBC><pICMS>12.00</pICMS>"
        "<vICMS>13.50</vICMS></ICMS00></ICMS></imp><infCTeNorm><infDoc>" +
        documentos + "</infDoc>" + cobranca + "</infCTeNorm></infCte></CTe></cteProc>");
}

const QString DoisComponentes = "<Comp><xNome>Frete peso</xNome><vComp>100.00</vComp></Comp>"
                                "<Comp><xNome>Pedágio</xNome><vComp>12.50</vComp></Comp>";

/// A supplier's NF-e of layout 3.10 with three items.
QString NFe310();

struct Versoes : ScreenTest {
    Versoes()
    {
        // The mapping by hand, of a company without automatic entry taxes; a test that needs them switches them on.
        Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
    }

    /// The CT-e shown in the NF-e 3.10 / CT-e 2.00 screen, with today's entry date.
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& Tela(const QString& xml, bool datada = false)
    {
        ComLista();
        auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Create();
        tela.CodigoEmpresa = 1;
        tela.UfEmpresa = "SP";
        tela.nEspecie = "CTE";
        // Signed as the carrier signs what the test made of it.
        tela.CarregaXML(Reautorizada(xml));
        tela.ExecutaWS("CTE");
        // The entry-tax rules are decided once, by the entry date the screen is shown with.
        if (datada)
            tela.edt_Data.SetDate(Today());
        tela.Show();
        user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
        return tela;
    }
    /// The NF-e 3.10 shown in its screen, loaded, before its dates and category.
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& MostraNFe310()
    {
        auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Create();
        tela.CodigoEmpresa = 1;
        tela.UfEmpresa = "SP";
        tela.nEspecie = "NFE";
        tela.CarregaXML(NFe310());
        tela.ExecutaWS("NFE");
        tela.Show();
        return tela;
    }
    /// The NF-e 3.10 shown in its screen with today's entry date, category 1 and the purchase order listed.
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& TelaNFe310(const QString& ordem)
    {
        ComLista();
        auto& tela = MostraNFe310();
        user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
        user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
        tela.Memo_OrdemCompra.SetText(ordem);
        return tela;
    }
    /// The incoming-invoice list, which every caller of the older screens has open.
    void ComLista()
    {
        if (!F_Nota_Entrada_Novo)
            Open(F_Nota_Entrada_Novo);
    }
    /// "&Importar" on the NF-e 3.10 screen: the success, then the new note in the editor, which closes unchanged.
    void Importa(TF_ImportacaoXml& tela, const QString& numero)
    {
        user.Expect("Documento " + numero + " - Dados Importados com sucesso.");
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>(
            [&](TF_Nota_Entrada_Detalhe_Novo& editor) { user.Close(editor); });
        user.Click(tela.B_Grava);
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
        (QStringList{"0|Frete peso|100|100|100|981|1353|090|049|70", "1|Pedágio|12,5|12,5|12,5|982|1353|090|049|70"}));

    // A CT-e without components is one freight line; and the newest screen gives that one line in both cases.
    auto& semComponentes = Tela(CTe200(""));
    user.TypeAndLeave(semComponentes.edt_CategoriaEntrada, "3");
    EXPECT_EQ(Linhas(semComponentes.RxMemoryData, {"ProdutoDescricao", "ProdutoValor", "ProdutoPara"}),
              QStringList{"FRETE|112,5|981"});
}

TEST_F(Versoes, ACteLineWhoseMappedMaterialIsGoneTakesTheCategorysCodesInTheNfe310Screen)
{
    Sql("INSERT INTO TALVO_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, "
        "MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, CST_IPI, CST_PIS_COFINS, ALIQUOTA_ICMS, "
        "ALIQUOTA_IPI, ALIQUOTA_PIS, ALIQUOTA_COFINS) VALUES (34, 3, 'Seguro', 99999, 'UN', '090', '049', '70', 0, 0, "
        "0, 0)");
    auto& tela = Tela(CTe200("<Comp><xNome>Frete peso</xNome><vComp>100.00</vComp></Comp>"
                             "<Comp><xNome>Seguro</xNome><vComp>12.50</vComp></Comp>"));
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    EXPECT_EQ(Linhas(tela.RxMemoryData, {"ProdutoDescricao", "ProdutoPara", "IpiDe"}),
              (QStringList{"Seguro||053", "Frete peso|981|"}));
}

TEST_F(Versoes, AProductOfDirectApplicationChosenInTheOlderScreenTakesTheListedOrdersIntoItsTable)
{
    Sql("UPDATE TALVO_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 982");
    auto& tela = Tela(CTe200(DoisComponentes));
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    tela.Memo_OrdemCompra.SetText("2026/1544");
    ExpectLookup(982);
    user.ClickCellButton(tela.cxGrid1, {"id_item", 0}, "ProdutoPara");
    EXPECT_EQ(tela.RxMemoryData["AplicacaoDireta"].AsInteger(), 1);
    EXPECT_EQ(Linhas(tela.RxMemoryOrdemCompra, {"NUMERO_ORDEM_COMPRA"}), QStringList{"2026/1544"});
    // Once the table has orders it is left as it is.
    ExpectLookup(982);
    user.ClickCellButton(tela.cxGrid1, {"id_item", 1}, "ProdutoPara");
    EXPECT_EQ(tela.RxMemoryOrdemCompra.RecordCount(), 1);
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
    // A PIS/COFINS rule that credits, so that its codes stand out from the mapping's.
    Sql("UPDATE TALVO_FIS.PARAMETRO_IMP_ENT_PISCOFINS SET CODIGO_SITUACAO_TRIBUTARIA = '50', ALIQUOTA_PIS = 1.65, "
        "ALIQUOTA_COFINS = 7.6, CREDITA_PIS = 1, CREDITA_COFINS = 1 WHERE ID_PARAMETRO_IMP_ENT_PISCOFINS = 31");
    auto& tela = Tela(CTe200(DoisComponentes), true);
    EXPECT_TRUE(tela.Visible());
    for (int linha = 0; linha < 2; ++linha) {
        user.Expect("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto:");
        user.Expect("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \nOperation aborted");
    }
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    // Both lines are built, with the IPI and PIS/COFINS rules; the ICMS keeps the mapping's code.
    EXPECT_EQ(Linhas(tela.RxMemoryData, {"ProdutoDescricao", "IcmsPara", "IpiPara", "CofinsPara", "AliquotaPis"}),
              (QStringList{"Frete peso|090|049|50|1,65", "Pedágio|090|049|50|1,65"}));
    EXPECT_FALSE(tela.Visible());
}

TEST_F(Versoes, TheOlderScreenSavesACteWithItsServiceValueAndItsXmlInOneTransaction)
{
    const QString xml = CTe200(DoisComponentes, {}, "<cobr><fat><nFat>7792</nFat><vOrig>112.50</vOrig></fat></cobr>");
    auto& tela = Tela(xml);
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    Importa(tela, "7792");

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
        (QStringList{"56,25|301", "56,25|301"}));
}

TEST_F(Versoes, TheOlderScreenComparesTheTitlesToTheNoteInWholeUnits)
{
    auto& tela = Tela(CTe200(DoisComponentes, {}, "<cobr><fat><nFat>7792</nFat><vOrig>112.50</vOrig></fat></cobr>"));
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    // The carrier's plan gives two halves of 56.25; the first one changed makes the titles' total.
    const auto titulo = [&](double total) {
        tela.RxMTitulos.First();
        tela.RxMTitulos.Edit();
        tela.RxMTitulos["Valor"] = total - 56.25;
        tela.RxMTitulos.Post();
    };
    // 112.50 and 113.40 are 112 and 113 once rounded to the unit, halves to even: refused.
    titulo(113.40);
    user.Expect("7792 - Valor dos Títulos não confere com os itens da nota.");
    user.ExpectError("Importação não realizada!");
    user.Click(tela.B_Grava);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 7792").AsInteger(), 0);
    // 112.30 is 112 as the note is.
    titulo(112.30);
    Importa(tela, "7792");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 7792").AsInteger(), 1);
}

namespace {

/// An item of an NF-e 3.10 of the medical supplier, interstate, with its order number when given.
QString Item310(int n, const QString& codigo, const QString& pedido, const QString& impostoIcms)
{
    return QString("<det nItem=\"%1\"><prod><cProd>%2</cProd><cEAN/><xProd>Item %2</xProd><NCM>30063000</NCM>"
                   "<CFOP>6102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom><vUnCom>100.00</vUnCom><vProd>100.00</vProd>"
                   "<cEANTrib/><uTrib>UN</uTrib><qTrib>1.0000</qTrib><vUnTrib>100.00</vUnTrib><indTot>1</indTot>%3"
                   "</prod><imposto><ICMS>%4</ICMS><IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC>"
                   "<pIPI>5.00</pIPI><vIPI>5.00</vIPI></IPITrib></IPI><PIS><PISNT><CST>07</CST></PISNT></PIS>"
                   "<COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS></imposto></det>")
        .arg(n)
        .arg(codigo, pedido.isEmpty() ? QString() : "<xPed>" + pedido + "</xPed>", impostoIcms);
}

QString NFe310()
{
    const QString isento = "<ICMS40><orig>1</orig><CST>40</CST></ICMS40>";
    return Autorizada(
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"3.10\"><NFe><infNFe versao=\"3.10\" "
        "Id=\"NFe26151275335849000115550010000017021000017028\"><ide><cUF>26</cUF><natOp>VENDA</natOp>"
        "<mod>55</mod><serie>1</serie><nNF>1702</nNF><dhEmi>2025-12-20T10:00:00-03:00</dhEmi></ide>"
        "<emit><CNPJ>75335849000115</CNPJ></emit><dest><CNPJ>48217365000107</CNPJ></dest>" +
        Item310(1, "880945", "OC-77",
                "<ICMS20><orig>1</orig><CST>20</CST><modBC>3</modBC><pRedBC>20.00</pRedBC>"
                "<vBC>80.00</vBC><pICMS>12.00</pICMS><vICMS>9.60</vICMS></ICMS20>") +
        Item310(2, "880930", "OC-77", isento) + Item310(3, "880200", "", isento) +
        "<total><ICMSTot><vBC>80.00</vBC><vICMS>9.60</vICMS><vST>0.00</vST><vProd>300.00</vProd>"
        "<vFrete>0.00</vFrete><vDesc>0.00</vDesc><vIPI>15.00</vIPI><vOutro>0.00</vOutro><vNF>315.00</vNF>"
        "</ICMSTot></total><transp><modFrete>1</modFrete></transp><cobr><dup><nDup>001</nDup>"
        "<dVenc>2026-01-20</dVenc><vDup>315.00</vDup></dup></cobr></infNFe></NFe></nfeProc>");
}

} // namespace

TEST_F(Versoes, TheOlderScreenHoldsTheMappedMaterialsNameInFortyCharacters)
{
    const QString nome = "ESPACADOR PLASTICO PARA VERGALHAO DE 10 MM COM TRAVA";
    Sql("UPDATE TALVO_MAT.MATERIAL SET NOME = '" + nome + "' WHERE CODIGO_MATERIAL = 951");
    auto& tela = MostraNFe310();
    user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
    ASSERT_TRUE(tela.RxMemoryData.Locate({{"id_item", 1}}));
    EXPECT_EQ(tela.RxMemoryData["DescricaoProdutoPara"].AsString(), nome.left(40));
}

TEST_F(Versoes, AnNfe310KeepsItsOrderNumbersAndLeavesTheIpiOutOfTheNetValue)
{
    auto& tela = MostraNFe310();
    EXPECT_EQ(tela.NumeroNota, "1702");
    EXPECT_EQ(Linhas(tela.RxMTitulos, {"NumeroDuplicata", "Valor"}), QStringList{"001|315"});
    user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
    // The learned product and the category's codes; the reduction of the XML is not taken, nor the IPI added.
    EXPECT_EQ(Linhas(tela.RxMemoryData, {"id_item", "ProdutoPara", "CfopPara", "IcmsDe", "IpiPara", "CofinsPara",
                                         "ProdutoValorLiquido", "ValorIPI", "ReducaoIcms"}),
              (QStringList{"2||2102|140||70|100|5|", "3||2102|140||70|100|5|", "1|951|2102|120||70|100|5|"}));
    // Every item that names its order adds it, the same number again too.
    EXPECT_EQ(Linhas(tela.RxMemoryOrdemCompra, {"NUMERO_ORDEM_COMPRA"}), (QStringList{"OC-77", "OC-77"}));

    // Its orders are a text list: a chosen order is a line, and the list can be emptied.
    EXPECT_TRUE(tela.B_OrdemCompra.Visible());
    EXPECT_FALSE(tela.grdOrdemCompra.Visible());
    EXPECT_TRUE(tela.Memo_OrdemCompra.Lines().isEmpty());
    Sql("UPDATE TALVO_MAT.ORDEM_COMPRA SET CODIGO_FORNECEDOR = 404 WHERE SEQUENCIAL_ORDEM_COMPRA = 7201");
    // The lines are resolved against the new list: the spacer, blocked meanwhile, is told under the note's number
    // and leaves its line.
    Sql("UPDATE TALVO_MAT.MATERIAL SET SITUACAO = 'B' WHERE CODIGO_MATERIAL = 951");
    user.ClickCell(tela.cxGrid1, {"id_item", 1}, "ProdutoDescricao");
    ExpectLookup("2026/1544");
    user.Expect("1702 - Material não existe ou está bloqueado!");
    // Both buttons answer their keys from the grid, which keeps the focus.
    EXPECT_EQ(tela.B_OrdemCompra.ShownHint(), "F7");
    user.Press(Qt::Key_F7);
    EXPECT_TRUE(tela.cxGrid1.Focused());
    EXPECT_EQ(tela.Memo_OrdemCompra.Lines(), QStringList{"2026/1544"});
    EXPECT_EQ(Linhas(tela.RxMemoryData, {"ProdutoPara"}), (QStringList{"", "", ""}));
    user.Screenshot(tela, "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo_NFe");
    EXPECT_EQ(tela.B_LimpaOC.ShownHint(), "Limpar (F8)");
    user.Press(Qt::Key_F8);
    EXPECT_TRUE(tela.Memo_OrdemCompra.Lines().isEmpty());
}

TEST_F(Versoes, TheOlderScreenTakesTheLearnedProductOfAnySupplierRecordOfTheIssuersTaxId)
{
    // The issuer is on a second supplier record, and the earlier import learned its code under that one.
    Sql("INSERT INTO TALVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC) "
        "SELECT 4049, ID_ENTIDADE, RAZAO_SOCIAL, CGC FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 404");
    Sql("UPDATE TALVO_MAT.MATERIAL_FORNECEDOR SET CODIGO_FORNECEDOR = 4049 WHERE CODIGO_MATERIAL_FORNECEDOR = '880945'");
    auto& tela = MostraNFe310();
    user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
    EXPECT_EQ(Linhas(tela.RxMemoryData, {"id_item", "ProdutoPara"}), (QStringList{"2|", "3|", "1|951"}));
}

TEST_F(Versoes, TheOlderScreenShowsEachOfItsFourRatesWithTwoDecimals)
{
    auto& tela = MostraNFe310();
    for (const char* aliquota : {"AliquotaIcms", "AliquotaIPI", "AliquotaPis", "AliquotaCofins"})
        EXPECT_EQ(tela.cxGrid1[aliquota].TextOf(12.5), "12,50") << aliquota;
}

TEST_F(Versoes, TheOlderScreensMapPisCofinsByTheCategoryAloneWhateverTheCompanysFiscalRecord)
{
    auto& tela = MostraNFe310();
    // Only the newest screen takes default rates by the company's regime; the older ones need no fiscal record.
    Sql("DELETE FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
    user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
    EXPECT_EQ(Linhas(tela.RxMemoryData, {"CofinsDe", "CofinsPara"}), (QStringList{"07|70", "07|70", "07|70"}));
}

TEST_F(Versoes, TheNfe310ScreensOrderSharesLeaveTheIpiOutAndAShareWithoutValueIsRefusedInABox)
{
    // The spacer of the medical supplier's older order was requested for direct use.
    Sql("INSERT INTO TALVO_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, CODIGO_EMPENHO, TIPO) "
        "VALUES (7831, 7303, 4201, 2)");
    auto& tela = TelaNFe310("2025/977");
    ExpectLookup(951);
    user.ClickCellButton(tela.cxGrid1, {"id_item", 1}, "ProdutoPara");
    // The item's value of 100 and its IPI of 5: the share is the value alone.
    EXPECT_EQ(Linhas(tela.RxMDistribuicaoCusto, {"ProdutoPara", "CodigoContaContabil", "Valor"}),
              QStringList{"951|4201|100"});

    // The line's shares are shown while it is current.
    user.ClickCell(tela.cxGrid1, {"id_item", 2}, "ProdutoDescricao");
    user.ClickCell(tela.cxGrid1, {"id_item", 1}, "ProdutoDescricao");
    EXPECT_EQ(tela.RxMemoryData["AplicacaoDireta"].AsInteger(), 1);
    EXPECT_TRUE(tela.GBDistribuicao.Visible());
    user.Click(tela.BIncluirDistribuicao);
    EXPECT_EQ(tela.RxMDistribuicaoCusto.RecordCount(), 2);
    tela.RxMDistribuicaoCusto.Edit();
    tela.RxMDistribuicaoCusto["CodigoContaContabil"] = 4201;
    user.Expect("É necessário informar o Valor! ");
    EXPECT_THROW(tela.RxMDistribuicaoCusto.Post(), EAbort);
    tela.RxMDistribuicaoCusto.Cancel();
}

TEST_F(Versoes, TheNfe310ScreenChecksTheLinesCodesBeforeItSharesTheirCostsFromTheOrders)
{
    // The spacer goes straight into use, and its order asks for an account that the company does not have.
    Sql("UPDATE TALVO_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 951");
    Sql("INSERT INTO TALVO_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, CODIGO_EMPENHO, TIPO) "
        "VALUES (7832, 7303, 9999, 2)");
    auto& tela = TelaNFe310("2025/977");
    // Two items have no product yet: that is said first.
    user.Expect("1702 - Existe campo Para do produto que deve ser informado.");
    user.ExpectError("Importação não realizada!");
    user.Click(tela.B_Grava);
    EXPECT_EQ(user.Dialogs().back().text, "1702 - Existe campo Para do produto que deve ser informado.");
    tela.RxMDistribuicaoCusto.SetFiltered(false);
    EXPECT_TRUE(tela.RxMDistribuicaoCusto.IsEmpty());
}

TEST_F(Versoes, TheOlderScreenRefusesACfopOfFewerThanFourDigits)
{
    Sql("INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, OPERACAO, TIPO_NATUREZA) "
        "VALUES (135, 'AQUISICAO DE SERVICO', 'E', 'DE')");
    auto& tela = Tela(CTe200(DoisComponentes, {}, "<cobr><fat><nFat>7792</nFat><vOrig>112.50</vOrig></fat></cobr>"));
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    user.TypeInCell(tela.cxGrid1, {"id_item", 1}, "CfopPara", "135");
    user.Expect("7792 - O Campo CFOP Para 135 não pode ser menor que 4 dígitos.");
    user.ExpectError("Importação não realizada!\r\r");
    user.Click(tela.B_Grava);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 7792").AsInteger(), 0);
}

TEST_F(Versoes, AFailureAfterTheCommitSaysTheNoteWasSavedAndImportsItNoSecondTime)
{
    // The list's companies cannot be read again: refreshing the list fails once the note is committed.
    auto& lista = Open(F_Nota_Entrada_Novo);
    lista.Q_Empresa.SetSQL("SELECT CODIGO_EMPRESA FROM TALVO.TABELA_QUE_NAO_EXISTE");
    auto& tela = Tela(CTe200(DoisComponentes, {}, "<cobr><fat><nFat>7792</nFat><vOrig>112.50</vOrig></fat></cobr>"));
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    user.Expect("Documento 7792 - Importado com inconsistências!");
    user.Click(tela.B_Grava);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 7792").AsInteger(), 1);
    EXPECT_TRUE(tela.Visible());
    EXPECT_FALSE(tela.B_Grava.Enabled());
}

TEST_F(Versoes, ACteLineWithoutAMappingTeachesItsCategoryOnce)
{
    EstadoImportacaoV2.ParametroCteGravado = false; // as the library is loaded
    const auto importa = [&](const QString& numero) {
        QString xml = CTe200("<Comp><xNome>Seguro</xNome><vComp>112.50</vComp></Comp>", {},
                             "<cobr><fat><nFat>7792</nFat><vOrig>112.50</vOrig></fat></cobr>");
        // Each CT-e of its own number has its own key.
        const QString corpo = "3525122654183900012057001" + numero.rightJustified(9, '0') + "100007792";
        const QString chave = corpo + QString::number(DigitoModulo11(corpo, 9));
        auto& tela = Tela(xml.replace("<nCT>7792</nCT>", "<nCT>" + numero + "</nCT>")
                              .replace("35251226541839000120570010000077921000077921", chave));
        user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
        for (const auto& [campo, valor] :
             {std::pair{"ProdutoPara", "982"}, {"IcmsPara", "090"}, {"IpiPara", "049"}, {"CofinsPara", "70"}})
            user.TypeInCell(tela.cxGrid1, {"id_item", 0}, campo, valor);
        Importa(tela, numero);
    };
    importa("7794");
    EXPECT_EQ(SqlRows("SELECT MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, CST_IPI, "
                      "CST_PIS_COFINS FROM TALVO_MAT.PARAMETRO_IMPORT_XML_CTE WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 3 "
                      "AND MATERIAL_DESCRICAO_DE = 'SEGURO'"),
              QStringList{"SEGURO|982|UN|090|049|70"});
    // Learned once while the library stays loaded.
    Sql("DELETE FROM TALVO_MAT.PARAMETRO_IMPORT_XML_CTE WHERE MATERIAL_DESCRICAO_DE = 'SEGURO'");
    // (The IPI code that the first save learned is written in three digits, which the sample's situations lack.)
    Sql("DELETE FROM TALVO_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 3");
    importa("7795");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.PARAMETRO_IMPORT_XML_CTE WHERE MATERIAL_DESCRICAO_DE = 'SEGURO'")
                  .AsInteger(),
              0);
}

namespace {

/// A CT-e 1.04 of the carrier Rota Fria, priced in two components.
QString CTe104()
{
    return Autorizada(
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"1.04\"><CTe><infCte versao=\"1.04\" "
        "Id=\"CTe35121226541839000120570010000000581000000583\"><ide><cUF>35</cUF><CFOP>5353</CFOP><mod>57</mod><serie>1</serie>"
        "<nCT>58</nCT><dhEmi>2025-12-22T09:00:00</dhEmi><cMunIni>3541406</cMunIni><cMunFim>3550308</cMunFim>"
        "</ide><emit><CNPJ>26541839000120</CNPJ></emit><dest><CNPJ>48217365000107</CNPJ></dest><vPrest>"
        "<vTPrest>112.50</vTPrest>" +
        DoisComponentes +
        "</vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>112.50</vBC><pICMS>12.00</pICMS><vICMS>13.50</vICMS>"
        "</ICMS00></ICMS></imp><infCTeNorm><cobr><fat><nFat>58</nFat><vOrig>112.50</vOrig></fat></cobr>"
        "</infCTeNorm></infCte></CTe></cteProc>");
}

/// The CT-e 1.04 shown in the NF-e 2.00 / CT-e 1.04 screen, with today's entry date.
TF_Nota_Entrada_DE_PARA_Produtos& Tela104(User& user)
{
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos.Create();
    tela.CodigoEmpresa = 1;
    tela.nEspecie = "CTE";
    tela.CarregaXML(CTe104());
    tela.ExecutaWS("CTE");
    tela.Show();
    user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
    return tela;
}

} // namespace

TEST_F(Versoes, TheNfe200ScreenSavesACte104WithItsOwnTaxesAndTellsOnlyOnceItIsCommitted)
{
    // The rules are switched on, and this screen does not use them.
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 30");
    ComLista();
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos.Create();
    tela.CodigoEmpresa = 1;
    tela.nEspecie = "CTE";
    tela.CarregaXML(CTe104());
    tela.ExecutaWS("CTE");
    tela.edt_Data.SetDate(Today());
    tela.Show();
    EXPECT_EQ(tela.Caption(), "Importação de XML");
    EXPECT_TRUE(tela.cMunicipioOrigem.isEmpty());
    // What its lines and titles do not keep is not shown either.
    EXPECT_FALSE(tela.cxGrid1["QuantidadeCompra"].Visible());
    EXPECT_FALSE(tela.cxGrid1["UnidadeEstoque"].Visible());
    EXPECT_FALSE(tela.grdTitulos["AdiantamentoDescricao"].Visible());
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    EXPECT_FALSE(tela.vImpostoEntradaAutomatico);
    EXPECT_EQ(Linhas(tela.RxMemoryData, {"ProdutoDescricao", "ProdutoValor", "ProdutoPara", "CfopPara", "IcmsPara"}),
              (QStringList{"Frete peso|100|981|1353|090", "Pedágio|12,5|982|1353|090"}));

    user.Expect("Dados Importados com sucesso.");
    user.Click(tela.B_Grava);
    const QString chave =
        Scalar("SELECT SEQUENCIAL_NOTA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 58").AsString();
    ASSERT_FALSE(chave.isEmpty());
    EXPECT_EQ(SqlRows("SELECT CODIGO_FORNECEDOR, ESPECIE, VALOR_SERVICO, TOTAL_PRODUTOS, ORIGEM_FRETE FROM "
                      "TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                      chave),
              QStringList{"301|CTe|112,5|0|"});
    EXPECT_EQ(
        Scalar("SELECT ARQUIVO_XML FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " + chave).AsString(),
        CTe104());
    // Every liberation fixed, the bases the lines' values, none of the entry-tax rules.
    EXPECT_EQ(SqlRows("SELECT CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_UND, LIBERADO_VALOR_PIS_NFE, "
                      "LIBERADO_VALOR_ICMS_NFE, BASE_CALCULO_PIS, BASE_CALCULO_IPI, ID_PARAMETRO_IMP_ENT_ICMS "
                      "FROM TALVO_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                      chave + " ORDER BY 1"),
              (QStringList{"981|1|1|1|1|100|100|", "982|1|1|1|1|12,5|12,5|"}));
    EXPECT_FALSE(tela.Visible());
    // A CT-e line has no supplier code: nothing is learned of it.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = 301").AsInteger(),
              0);
}

TEST_F(Versoes, TheNfe200ScreensCodeChecksNameNoDocumentAndItsCfopProposesTheIpi)
{
    Sql("UPDATE TALVO_MAT.NATUREZA_OPERACAO SET CST_PADRAO_IPI = '002' WHERE CODIGO_NATUREZA_OPERACAO = 1353");
    auto& tela = Tela104(user);
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    TDataSet& linha = tela.RxMemoryData;
    linha.First();
    linha.Edit();
    linha["CfopPara"] = Variant();
    linha["CfopPara"] = "1353";
    EXPECT_EQ(linha["IpiPara"].AsString(), "002");
    user.Expect("CFOP inválido.");
    EXPECT_THROW(linha["CfopPara"] = "1999", EAbort);
    user.Expect("IPI inválido.");
    EXPECT_THROW(linha["IpiPara"] = "77", EAbort);
    const DialogRequest& ipi = user.Dialogs().back();
    EXPECT_EQ(std::pair(ipi.text, ipi.title), std::pair(QString("IPI inválido."), QString("IPI")));
    EXPECT_EQ(user.Dialogs().at(user.Dialogs().size() - 2).title, "CFOP");
    linha.Cancel();

    // A line without a mapped code is refused by the code's own text, with the grid on it.
    user.TypeInCell(tela.cxGrid1, {"id_item", 1}, "CofinsPara", "");
    user.Expect("Existe campo Para do Pis/Cofins que deve ser informado.");
    user.Click(tela.B_Grava);
    EXPECT_EQ(user.Dialogs().back().text, "Existe campo Para do Pis/Cofins que deve ser informado.");
    EXPECT_EQ(tela.RxMemoryData["id_item"].AsInteger(), 1);
}

TEST_F(Versoes, TheNfe200ScreenOffersTheCfopsOfTheCarriersStateAndKeepsTheLinesRatesWhateverTheirSituation)
{
    auto& tela = Tela104(user);
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    // A rate typed on a line whose situation is not taxed stays when the situation is set again.
    EXPECT_FALSE(tela.cxGrid1["AliquotaIcms"].ReadOnly());
    user.TypeInCell(tela.cxGrid1, {"ProdutoDescricao", "Pedágio"}, "AliquotaIcms", "7");
    user.TypeInCell(tela.cxGrid1, {"ProdutoDescricao", "Pedágio"}, "IcmsPara", "090");
    EXPECT_EQ(tela.RxMemoryData["AliquotaIcms"].AsFloat(), 7);

    // Once the carrier is of another state, though its CT-e still names a service within the state, the look-up
    // offers the entry CFOPs from other states by code, with their names.
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET UF = 'MG' WHERE CGC = '26541839000120'");
    user.ExpectModal<TF_Pesquisa>([&](TF_Pesquisa& lookup) {
        EXPECT_EQ(ValoresDe(lookup.Query, "Código"), (std::vector<Variant>{2101, 2102, 2202, 2353}));
        lookup.Query.Last();
        EXPECT_EQ(lookup.Query["Descrição"].AsString(), "AQUISICAO DE SERVICO DE TRANSPORTE");
        user.Close(lookup);
    });
    user.ClickCellButton(tela.cxGrid1, {"ProdutoDescricao", "Pedágio"}, "CfopPara");
    user.TypeInCell(tela.cxGrid1, {"ProdutoDescricao", "Pedágio"}, "CfopPara", "2353");
    EXPECT_EQ(tela.RxMemoryData["CfopPara"].AsString(), "2353");
    // One within the state is refused.
    user.Expect("CFOP inválido.");
    user.TypeInCell(tela.cxGrid1, {"ProdutoDescricao", "Pedágio"}, "CfopPara", "1101");
    user.Press(Qt::Key_Escape);
    user.Press(Qt::Key_Escape);
    // Esc takes back only what was typed on the line: the code that the mapping gave it stays.
    EXPECT_EQ(Linhas(tela.RxMemoryData, {"ProdutoDescricao", "CfopPara"}),
              (QStringList{"Frete peso|1353", "Pedágio|1353"}));

    // Its materials are listed by code and name, searched by name.
    user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
        EXPECT_EQ(lookup.Query.Fields().size(), 2U);
        EXPECT_EQ(lookup.Query.Fields()[1]->FieldName(), "Descrição");
        EXPECT_EQ(lookup.CB_Campo.Text(), "Descrição");
        user.Close(lookup);
    });
    user.ClickCellButton(tela.cxGrid1, {"ProdutoDescricao", "Pedágio"}, "ProdutoPara");
}

TEST_F(Versoes, TheNfe200ScreenComparesTheTitlesWithTheLinesExactly)
{
    auto& tela = Tela104(user);
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    tela.RxMTitulos.First();
    tela.RxMTitulos.Edit();
    tela.RxMTitulos["Valor"] = 112.49;
    tela.RxMTitulos.Post();
    user.Expect("Valor dos Títulos não confere com os itens da nota.");
    user.Click(tela.B_Grava);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 58").AsInteger(), 0);
    EXPECT_TRUE(tela.Visible());
}

TEST_F(Versoes, TheNfe200ScreenReadsAnExemptIcmsValueAsLayout200StatesIt)
{
    QString xml = NFe310();
    xml.replace("versao=\"3.10\"", "versao=\"2.00\"")
        .replace("<dhEmi>2025-12-20T10:00:00-03:00</dhEmi>", "<dEmi>2025-12-20</dEmi>")
        .replace("<CST>40</CST></ICMS40>", "<CST>40</CST><vICMS>12.00</vICMS><motDesICMS>9</motDesICMS></ICMS40>");
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos.Create();
    tela.CodigoEmpresa = 1;
    tela.nEspecie = "NFE";
    tela.CarregaXML(Reautorizada(xml));
    tela.ExecutaWS("NFE");
    tela.Show();
    EXPECT_EQ(tela.DataEmissao, "20/12/2025");
    EXPECT_EQ(tela.ValorIPI, "15.00");
    user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
    // This screen has no hint of what is still to be filled in.
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "0");
    EXPECT_FALSE(tela.lbPreenchimento.Visible());
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
    // No order list, and the exempt items carry the value of their group; a rate that the XML does not state stays
    // empty.
    EXPECT_EQ(Linhas(tela.RxMemoryData, {"ProdutoPara", "IcmsDe", "ValorIcms", "AliquotaIcms", "AliquotaIcmsST"}),
              (QStringList{"|140|12||", "|140|12||", "951|120|9,6|12|"}));
    EXPECT_TRUE(tela.RxMemoryOrdemCompra.IsEmpty());
}

namespace {

/// One CT-e of one component, as any of the three layouts writes it.
QString CTeSimples(const QString& versao, int numero)
{
    const QString n = QString::number(numero);
    const QString base = "3525122654183900012057001000000" + n + "100000" + n;
    const QString chave = base + QString::number(DigitoModulo(base, 11));
    return Autorizada(
        QString("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"%1\"><CTe><infCte versao=\"%1\" "
                "Id=\"CTe" +
                chave +
                "\"><ide><cUF>35</cUF><CFOP>5353</CFOP><mod>57</mod><serie>1</serie>"
                "<nCT>%2</nCT><dhEmi>2025-12-22T09:00:00</dhEmi><cMunIni>3541406</cMunIni>"
                "<cMunFim>3550308</cMunFim></ide><emit><CNPJ>26541839000120</CNPJ></emit><vPrest>"
                "<vTPrest>112.50</vTPrest><Comp><xNome>Frete peso</xNome><vComp>112.50</vComp></Comp></vPrest>"
                "<imp><ICMS><ICMS00><CST>00</CST><vBC>112.50</vBC><pICMS>12.00</pICMS><vICMS>13.50</vICMS>"
                "</ICMS00></ICMS></imp><infCTeNorm><cobr><fat><nFat>%2</nFat><vOrig>112.50</vOrig></fat></cobr>"
                "</infCTeNorm></infCte></CTe></cteProc>")
            .arg(versao)
            .arg(numero));
}

} // namespace

TEST_F(Versoes, ACte200FoundInAFolderIsSavedInTheOlderScreenAndOnlyThenMovedToTheBackup)
{
    const QString chave = "35251226541839000120570010000077921000077921";
    const QString pasta = TestPath("cte") + "/", backup = TestPath("cte/lidos") + "/";
    ForceDirectories(pasta);
    ForceDirectories(backup);
    const QString arquivo = "CTe-" + chave + ".xml";
    WriteTextFile(pasta + arquivo,
                  CTe200(DoisComponentes, {}, "<cobr><fat><nFat>7792</nFat><vOrig>112.50</vOrig></fat></cobr>"),
                  Encoding::Utf8);
    salvarRegistro(pasta, "caminho");
    salvarRegistro(backup, "caminhoBackup");
    // The freight takes an ICMS credit, so that the save refreshes its average cost.
    Sql("UPDATE TALVO_MAT.PARAMETRO_IMPORT_XML_CTE SET CST_ICMS = '000' WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 3");
    auto& lista = Open(F_Nota_Entrada_Novo);
    user.ExpectModal<TF_Dados_XML_Novo>([&](TF_Dados_XML_Novo& dialogo) {
        user.Pick(dialogo.RGPTIPO, "CTe");
        user.Pick(dialogo.RGTipoImportacao, "Pasta");
        user.Type(dialogo.edtChaveAcesso, chave);
        user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& tela) {
            user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
            user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
            EXPECT_EQ(tela.RxMemoryData.RecordCount(), 2);
            EXPECT_TRUE(FileExists(pasta + arquivo));
            user.Expect("Documento 7792 - Dados Importados com sucesso.");
            user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
                // Saved, and only now moved.
                EXPECT_FALSE(FileExists(pasta + arquivo));
                EXPECT_TRUE(FileExists(backup + arquivo));
                user.Close(editor);
            });
            user.Click(tela.B_Grava);
        });
        user.Click(dialogo.B_Importa);
        user.Close(dialogo);
    });
    user.Choose(lista.DadosXML1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 7792").AsInteger(), 1);
    // The refresh of an import that the list started leaves the list on the company at work alone.
    EXPECT_FALSE(lista.telaChamadaNotaEntrada);
    EXPECT_EQ(lista.Q_Empresa.RecordCount(), 1);
    EXPECT_EQ(lista.Q_Empresa["CODIGO_EMPRESA"].AsInteger(), 1);
}

TEST_F(Versoes, TheOlderScreenComparesTheDistributionToTheLinesInWholeUnits)
{
    Sql("UPDATE TALVO_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 981");
    auto& tela = Tela(CTe200(DoisComponentes, {}, "<cobr><fat><nFat>7792</nFat><vOrig>112.50</vOrig></fat></cobr>"));
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    tela.RxMDistribuicaoCusto.AppendRecord(
        {{"ProdutoPara", "981"}, {"CodigoContaContabil", 4201}, {"CodigoAlmoxarifado", 1}, {"Valor", 100.60}});
    // 100.60 is 101 against the line's 100.
    user.Expect("Valor da Distribuição Financeira não confere com os itens da nota. Item:981");
    user.ExpectError("Importação não realizada!");
    user.Click(tela.B_Grava);
    tela.RxMDistribuicaoCusto.SetFiltered(false);
    tela.RxMDistribuicaoCusto.First();
    tela.RxMDistribuicaoCusto.Edit();
    tela.RxMDistribuicaoCusto["Valor"] = 100.40;
    tela.RxMDistribuicaoCusto.Post();
    Importa(tela, "7792");
    EXPECT_EQ(SqlRows("SELECT O.CODIGO_MATERIAL, O.CODIGO_EMPENHO, O.VALOR FROM TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, "
                      "TALVO_MAT.NOTA_ENTRADA N WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND "
                      "N.NOTA_ENTRADA = 7792"),
              QStringList{"981|4201|100,4"});
}

TEST_F(Versoes, TheOlderScreenRecordsTheReferencedDocumentsWithoutTheirRelationKind)
{
    const QString saida = "35251248217365000107550010000051301000051305",
                  desconhecida = "35251299999999000199550010000000011000000019";
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 3");
    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, "
        "SITUACAO, ESPECIE, SERIE, CODIGO_EMPRESA, CHAVE_ACESSO, DATA_EMISSAO) "
        "VALUES (95130, 5130, 95130, 1, 'A', 'NFE', '1', 1, :C, DATE '2025-12-21')",
        {{"C", saida}});
    // A farmer's note that the company knows is named by its key.
    Sql("INSERT INTO TALVO_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, NUMERO_NOTA_FISCAL_PRODUTOR, SERIE, "
        "ESPECIE, DATA_EMISSAO, VALOR_TOTAL) VALUES (8701, 77, '2', 'NFP', DATE '2025-12-21', 300)");
    auto& tela = Tela(CTe200(DoisComponentes,
                             "<infNF><mod>01</mod><serie>1</serie><nDoc>501</nDoc><dEmi>2025-12-20</dEmi>"
                             "<vNF>800.00</vNF></infNF><infNF><mod>04</mod><serie>2</serie><nDoc>77</nDoc>"
                             "<dEmi>2025-12-21</dEmi><vNF>300.00</vNF></infNF><infNFe><chave>" +
                                 saida + "</chave></infNFe><infNFe><chave>" + desconhecida + "</chave></infNFe>",
                             "<cobr><fat><nFat>7792</nFat><vOrig>112.50</vOrig></fat></cobr>"));
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    Importa(tela, "7792");
    const QString onde = "FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 7792";
    EXPECT_EQ(
        SqlRows("SELECT D.TIPO, D.MODELO, D.NOTA_SAIDA_RELACIONADA, D.CHAVE_ACESSO, D.NUMERO_DOCUMENTO, "
                "D.SERIE, D.DATA_EMISSAO, D.ID_NOTA_FISCAL_PRODUTOR FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE "
                "D.SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA " +
                onde + ") ORDER BY D.ID_NOTA_ENTRADA_DOCUMENTOS"),
        (QStringList{"I|NF|||501|1|20/12/2025|", "R|NFP||||||8701", "S|NFE|95130|" + saida + "||||",
                     "I|||" + desconhecida + "||||"}));
    EXPECT_TRUE(Scalar("SELECT TIPO_DOCUMENTOS_RELACIONADOS " + onde).IsNull());
}

TEST_F(Versoes, TheNfe200ScreenSplitsADirectApplicationItemByItsOrdersCostObjects)
{
    Sql("UPDATE TALVO_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 981");
    Sql("INSERT INTO TALVO_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
        "CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL, ID_ITEM_COMPRA) "
        "SELECT 97711, 2025, 771, 981, 1, 300, 97711 FROM DUAL UNION ALL "
        "SELECT 97712, 2025, 771, 981, 1, 100, 97712 FROM DUAL");
    Sql("INSERT INTO TALVO_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, CODIGO_EMPENHO, "
        "CODIGO_OBJETO_CUSTO) SELECT 97711, 97711, 4201, 1 FROM DUAL UNION ALL SELECT 97712, 97712, 4201, 2 FROM DUAL");
    ComLista();
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos.Create();
    tela.CodigoEmpresa = 1;
    tela.nEspecie = "CTE";
    tela.CarregaXML(CTeSimples("1.04", 904));
    tela.ExecutaWS("CTE");
    tela.Show();
    user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    tela.Memo_OrdemCompra.SetText("2025/771");
    user.Expect("Dados Importados com sucesso.");
    user.Expect("No documento importado existem itens de aplicação direta.");
    user.Click(tela.B_Grava);
    // Three quarters and one quarter of 112.50, each rounded to the cent, halves to even.
    EXPECT_EQ(
        SqlRows("SELECT O.CODIGO_OBJETO_CUSTO, O.CODIGO_EMPENHO, O.VALOR FROM TALVO_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, "
                "TALVO_MAT.NOTA_ENTRADA N WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND "
                "N.NOTA_ENTRADA = 904 ORDER BY 1"),
        (QStringList{"1|4201|84,38", "2|4201|28,12"}));
}

TEST_F(Versoes, TheNfe200ScreenOffersNoSharesToTypeOnADirectApplicationLine)
{
    // Its split comes from the orders when it saves: no line, picked or given its product again, shows the group.
    Sql("UPDATE TALVO_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL IN (981, 982)");
    ComLista();
    auto& tela = Tela104(user);
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    ASSERT_EQ(tela.RxMemoryData.RecordCount(), 2);
    for (int item : {1, 0}) {
        user.PickRow(tela.cxGrid1, {"id_item", item});
        ASSERT_EQ(tela.RxMemoryData["AplicacaoDireta"].AsInteger(), 1);
        EXPECT_FALSE(tela.GBDistribuicao.Visible());
    }
    ExpectLookup(982);
    user.ClickCellButton(tela.cxGrid1, {"id_item", 1}, "ProdutoPara");
    EXPECT_FALSE(tela.GBDistribuicao.Visible());
}

TEST_F(Versoes, TheOlderScreensRefuseAnUnknownTitleSupplierInABoxOfTheTitles)
{
    // Without the carrier's plan the CT-e's titles stay the user's to change.
    Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET ID_TRANSP_PARAMETROS_REGRAS = NULL WHERE SEQUENCIAL_TRANSPORTADORA = 301");
    auto& v310 = Tela(CTe200(DoisComponentes, {}, "<cobr><fat><nFat>7792</nFat><vOrig>112.50</vOrig></fat></cobr>"));
    user.TypeAndLeave(v310.edt_CategoriaEntrada, "3");
    user.Expect("7792 - Fornecedor não existe!");
    user.TypeInCell(v310.grdTitulos, {"Sequencial", 0}, "Fornecedor", "99999");
    EXPECT_EQ(v310.RxMTitulos["Fornecedor"].AsInteger(), 301);

    auto& v200 = Tela104(user);
    user.TypeAndLeave(v200.edt_CategoriaEntrada, "3");
    user.Expect("Fornecedor não existe!");
    user.TypeInCell(v200.grdTitulos, {"Sequencial", 0}, "Fornecedor", "99999");
    EXPECT_EQ(v200.RxMTitulos["Fornecedor"].AsInteger(), 301);
}

TEST_F(Versoes, TheOlderScreenRefusesAnUnknownCostShareCodeInABoxOfTheDistributionAfterTheNotesNumber)
{
    Sql("UPDATE TALVO_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 981");
    auto& tela = Tela(CTe200(DoisComponentes));
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "3");
    user.ClickCell(tela.cxGrid1, {"id_item", 0}, "ProdutoDescricao");
    ASSERT_TRUE(tela.GBDistribuicao.Visible());
    user.Click(tela.BIncluirDistribuicao);
    user.Expect("7792 - Conta Contábil não existe!");
    user.TypeInCell(tela.grdDistribuicao, 0, "CodigoContaContabil", "9999");
    user.Press(Qt::Key_Escape);
    user.Press(Qt::Key_Escape);
    user.Expect("7792 - Objeto de Custo não existe!");
    user.TypeInCell(tela.grdDistribuicao, 0, "CodigoObjetoCusto", "77");
    user.Press(Qt::Key_Escape);
    user.Press(Qt::Key_Escape);
    EXPECT_TRUE(tela.RxMDistribuicaoCusto["CodigoContaContabil"].IsNull());
    EXPECT_TRUE(tela.RxMDistribuicaoCusto["CodigoObjetoCusto"].IsNull());
}

TEST_F(Versoes, TheOlderScreensTakeAReductionOfTheIcmsBaseWhateverTheLinesSituation)
{
    auto& nfe310 = TelaNFe310("");
    user.TypeInCell(nfe310.cxGrid1, {"id_item", 2}, "IcmsPara", "000");
    user.TypeInCell(nfe310.cxGrid1, {"id_item", 2}, "ReducaoIcms", "10");
    nfe310.RxMemoryData.Locate({{"id_item", 2}});
    EXPECT_EQ(nfe310.RxMemoryData["IcmsPara"].AsString(), "000");
    EXPECT_EQ(nfe310.RxMemoryData["ReducaoIcms"].AsFloat(), 10);
    user.Close(nfe310);

    auto& nfe200 = Tela104(user);
    user.TypeAndLeave(nfe200.edt_CategoriaEntrada, "3");
    user.TypeInCell(nfe200.cxGrid1, {"ProdutoDescricao", "Pedágio"}, "IcmsPara", "000");
    user.TypeInCell(nfe200.cxGrid1, {"ProdutoDescricao", "Pedágio"}, "ReducaoIcms", "10");
    EXPECT_EQ(nfe200.RxMemoryData["ReducaoIcms"].AsFloat(), 10);
}
