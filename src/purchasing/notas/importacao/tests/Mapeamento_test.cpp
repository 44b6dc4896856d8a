#include "purchasing/notas/importacao/tests/Amostras.h"
#include "purchasing/notas/regras/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "platform/core/Files.h"
#include "testing/GridTexts.h"
#include "testing/Paths.h"
#include "testing/Screen.h"

namespace {

struct Mapeamento : ScreenTest {
    Mapeamento()
    {
        // The mapping by hand, of a company without automatic entry taxes; a test that needs them switches them on.
        Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
    }

    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Tela(const QString& amostra)
    {
        auto& tela = TelaDaAmostra(amostra);
        tela.UfEmpresa = "SP";
        tela.Show();
        return tela;
    }
    /// The entry date and the category, as the user types them.
    void Confirma(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, const QString& categoria)
    {
        user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
        user.TypeAndLeave(tela.edt_CategoriaEntrada, categoria);
    }
    static QStringList Coluna(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, const QString& campo)
    {
        QStringList valores;
        for (TDataSet& linha : tela.RxMemoryData)
            valores << linha[campo].AsString();
        return valores;
    }
};

} // namespace

TEST_F(Mapeamento, TheCategoryBuildsOneLineForEachItemWithWhatEarlierImportsLearned)
{
    auto& tela = Tela("nfe-3-items.xml");
    EXPECT_TRUE(tela.lbPreenchimento.Visible());
    Confirma(tela, "1");

    EXPECT_EQ(tela.lblCategoria.Caption(), "Compra de matéria-prima e insumos");
    EXPECT_FALSE(tela.lbPreenchimento.Visible());
    // Only the first code was learned by an earlier import; the grid shows the lines by their mapped product, those
    // still to map first, each product's in the document's order.
    EXPECT_EQ(Coluna(tela, "id_item"), (QStringList{"2", "3", "1"}));
    EXPECT_EQ(Coluna(tela, "ProdutoDe"), (QStringList{"880930", "880200", "880945"}));
    EXPECT_EQ(Coluna(tela, "ProdutoPara"), (QStringList{"", "", "951"}));
    EXPECT_EQ(Coluna(tela, "DescricaoProdutoPara"),
              (QStringList{"", "", "Espaçador temporário de acrílico para quadril"}));
    EXPECT_EQ(Coluna(tela, "CodigoAlmoxarifado"), (QStringList{"", "", "1"}));
    EXPECT_EQ(Coluna(tela, "QuantidadeConvertida"), (QStringList{"", "", "1"}));
    // The category's code mappings give the entry codes; the supplier's stay beside them.
    EXPECT_EQ(Coluna(tela, "CfopDe"), (QStringList{"6102", "6102", "6102"}));
    EXPECT_EQ(Coluna(tela, "CfopPara"), (QStringList{"2102", "2102", "2102"}));
    EXPECT_EQ(Coluna(tela, "IcmsDe"), (QStringList{"140", "140", "140"}));
    EXPECT_EQ(Coluna(tela, "IcmsPara"), (QStringList{"040", "040", "040"}));
    EXPECT_EQ(Coluna(tela, "IpiDe"), (QStringList{"51", "51", "51"}));
    EXPECT_EQ(Coluna(tela, "IpiPara"), (QStringList{"049", "049", "049"}));
    EXPECT_EQ(Coluna(tela, "CofinsDe"), (QStringList{"07", "06", "07"}));
    // Item 3 gives no credit by another situation, which the category has not learned yet.
    EXPECT_EQ(Coluna(tela, "CofinsPara"), (QStringList{"70", "", "70"}));
    EXPECT_EQ(Coluna(tela, "ProdutoValorLiquido"), (QStringList{"2490", "800", "2490"}));
    EXPECT_EQ(FooterText(tela.cxGrid1, "ProdutoValorLiquido"), "5.780,00");
    EXPECT_TRUE(tela.MapeamentoCompleto);
    user.Screenshot(tela);

    // A product typed on a line takes the line to its place, and keeps it current.
    user.TypeInCell(tela.cxGrid1, {"id_item", 2}, "ProdutoPara", "952");
    EXPECT_EQ(tela.RxMemoryData["id_item"].AsInteger(), 2);
    EXPECT_EQ(Coluna(tela, "id_item"), (QStringList{"3", "1", "2"}));
    user.TypeInCell(tela.cxGrid1, {"id_item", 3}, "ProdutoPara", "951");
    EXPECT_EQ(Coluna(tela, "id_item"), (QStringList{"1", "3", "2"}));

    // Another category changes its settings, not the lines.
    Sql("DELETE FROM TALVO_MAT.DEPARA_NATUREZA_OPERACAO");
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "4");
    EXPECT_EQ(tela.SeqCategoriaEntrada.AsInteger(), 4);
    EXPECT_EQ(Coluna(tela, "CfopPara"), (QStringList{"2102", "2102", "2102"}));
}

TEST_F(Mapeamento, AnUnknownCategoryBuildsNothing)
{
    auto& tela = Tela("nfe-3-items.xml");
    user.ExpectError("Categoria de entrada não cadastrada");
    Confirma(tela, "77");
    EXPECT_TRUE(tela.RxMemoryData.IsEmpty());
    EXPECT_EQ(tela.lblCategoria.Caption(), "");
    EXPECT_TRUE(tela.edt_CategoriaEntrada.Focused());
}

TEST_F(Mapeamento, TheXmlValuesOfATaxedItemComeWithItsCodes)
{
    auto& tela = Tela("nfe-41-items.xml");
    Confirma(tela, "1");
    ASSERT_EQ(tela.RxMemoryData.RecordCount(), 41);
    tela.RxMemoryData.Locate({{"id_item", 1}});
    // Item 1: ICMS70 with its own reduction and substitution.
    const QString xml = Amostra("nfe-41-items.xml");
    EXPECT_EQ(tela.RxMemoryData["IcmsDe"].AsString().right(2), "70");
    EXPECT_GT(tela.RxMemoryData["ValorIcmsST"].AsFloat(), 0);
    EXPECT_EQ(tela.RxMemoryData["FORMATO_ICMS_ST_RETIDO"].AsInteger(), 1);
    EXPECT_EQ(tela.RxMemoryData["VALOR_ICMS_ST_RETIDO"].AsFloat(), tela.RxMemoryData["ValorIcmsST"].AsFloat());
    EXPECT_TRUE(xml.contains("<pRedBC>"));
    EXPECT_GT(tela.RxMemoryData["ReducaoIcms"].AsFloat(), 0);
    // Item 2, ICMS20 after item 1: its own reduction, not the first's.
    tela.RxMemoryData.Locate({{"id_item", 2}});
    EXPECT_EQ(tela.RxMemoryData["IcmsDe"].AsString().right(2), "20");
}

TEST_F(Mapeamento, UnderTheEntryTaxRulesEveryLineCarriesItsRulesCodes)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 30");
    auto& tela = Tela("nfe-41-items.xml");
    Confirma(tela, "1");
    ASSERT_TRUE(tela.vImpostoEntradaAutomatico);
    EXPECT_TRUE(tela.MapeamentoCompleto);
    ASSERT_EQ(tela.RxMemoryData.RecordCount(), 41);
    QSet<QString> regras;
    for (TDataSet& l : tela.RxMemoryData)
        regras << QStringList{l["id_parametro_imp_ent_ICMS"].AsString(),
                              l["CfopPara"].AsString(),
                              l["IcmsPara"].AsString(),
                              l["id_parametro_imp_ent_IPI"].AsString(),
                              l["IpiPara"].AsString(),
                              l["id_parametro_imp_ent_PISCOFINS"].AsString(),
                              l["CofinsPara"].AsString()}
                      .join('|');
    EXPECT_EQ(regras.size(), 1) << QStringList(regras.begin(), regras.end()).join(' ').toStdString();
    EXPECT_FALSE(regras.begin()->startsWith('|')) << regras.begin()->toStdString();

    // The current line's rules, by the viewer's key.
    user.Focus(tela.cxGrid1);
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>([&](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& v) {
        EXPECT_EQ(v.vID_ParametroICMS, tela.RxMemoryData["id_parametro_imp_ent_ICMS"].AsFloat());
        user.Close(v);
    });
    user.Press(Qt::Key_F6);
    EXPECT_TRUE(tela.cxGrid1.Focused());
}

TEST_F(Mapeamento, WithoutAnEntryTaxRuleTheRunStopsAndTheLinesAreKnownToBeIncomplete)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 30");
    Sql("DELETE FROM TALVO_FIS.PARAMETRO_IMP_ENT_ICMS WHERE UF_ORIGEM = 'PE'");
    auto& tela = Tela("nfe-3-items.xml");
    user.ExpectError("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \nNão foi encontrado uma Regra de "
                     "impostos de ICMS para entrada desse produto: \n Produto: 951 - ESPAÇADOR TEMPORARIO DE "
                     "ACRILICO PARA QU\n Categoria: 1 - Compra de matéria-prima e insumos\n UF "
                     "Origem: PE\n UF Destino: SP\n Natureza: 0\n Enquadramento: Nulo\n Data Entrada: " +
                     FormatDateTime("dd/mm/yyyy", Today()));
    Confirma(tela, "1");
    EXPECT_TRUE(tela.vImpostoEntradaAutomatico);
    EXPECT_FALSE(tela.MapeamentoCompleto);
    EXPECT_EQ(tela.ItemInterrompido, "1");
    // The description is cut to its column. The run is not made again: the line that failed stays as far as it got.
    EXPECT_EQ(tela.old_Categoria, 1);
}

TEST_F(Mapeamento, ARuleWhoseCfopIsRefusedStopsTheRunNamingTheTax)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 30");
    Sql("UPDATE TALVO_FIS.PARAMETRO_IMP_ENT_ICMS SET CODIGO_NATUREZA_OPERACAO = 2999 WHERE UF_ORIGEM = 'PE'");
    auto& tela = Tela("nfe-3-items.xml");
    // The CFOP's own check warns and stops; the step that copied the rule tells whose rule it was.
    user.Expect("CFOP Inválido, ou não cadastrado!");
    user.ExpectError("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \nOperation aborted");
    Confirma(tela, "1");
    EXPECT_FALSE(tela.MapeamentoCompleto);
    EXPECT_EQ(tela.ItemInterrompido, "1");
}

TEST_F(Mapeamento, ACteGivesOneFreightLineForItsWholeService)
{
    // The category's freight has no mapping yet.
    Sql("DELETE FROM TALVO_MAT.PARAMETRO_IMPORT_XML_CTE WHERE MATERIAL_DESCRICAO_DE = 'FRETE'");
    Sql("INSERT INTO TALVO_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI (ID_DEPARA_ST_IPI, SEQUENCIAL_CATEGORIA_ENTRADA, "
        "CODIGO_SITUACAO_IPI_DE, CODIGO_SITUACAO_IPI_PARA) VALUES (2, 3, '053', '049')");
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create();
    tela.CodigoEmpresa = 1;
    tela.CarregaXML(Autorizada(
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte versao=\"4.00\" "
        "Id=\"CTe35251226541839000120570010000077811000077812\"><ide><cUF>35</cUF><CFOP>5353</CFOP><mod>57</mod><serie>1</serie><nCT>7781</nCT>"
        "<dhEmi>2025-12-20T10:00:00-03:00</dhEmi></ide><emit><CNPJ>26541839000120</CNPJ></emit>"
        "<vPrest><vTPrest>1480.00</vTPrest><Comp><xNome>Frete peso</xNome><vComp>1300.00</vComp></Comp>"
        "<Comp><xNome>Pedágio</xNome><vComp>180.00</vComp></Comp></vPrest><imp><ICMS><ICMS45><CST>45</CST>"
        "</ICMS45></ICMS></imp></infCte></CTe></cteProc>"));
    tela.ExecutaWS("CTE");
    tela.nEspecie = "CTE";
    tela.Show();
    Confirma(tela, "3");

    ASSERT_EQ(tela.RxMemoryData.RecordCount(), 1);
    TDataSet& frete = tela.RxMemoryData;
    EXPECT_EQ(frete["ProdutoDescricao"].AsString(), "FRETE");
    EXPECT_EQ(frete["ProdutoValor"].AsFloat(), 1480);
    EXPECT_EQ(frete["ProdutoQtde"].AsFloat(), 1);
    EXPECT_EQ(frete["CfopDe"].AsString(), "5353");
    // Without a mapping of its own the line is exempt as its ICMS group says, and gives no IPI or PIS/COFINS.
    EXPECT_EQ(frete["IcmsDe"].AsString(), "45");
    EXPECT_EQ(frete["ValorIcms"].AsFloat(), 0);
    EXPECT_EQ(frete["IpiDe"].AsString(), "053");
    EXPECT_EQ(frete["IpiPara"].AsString(), "049");
    EXPECT_TRUE(frete["ProdutoPara"].IsNull());
    EXPECT_TRUE(tela.MapeamentoCompleto);
}

TEST_F(Mapeamento, ALinesCodesMustFitTheOperation)
{
    auto& tela = Tela("nfe-3-items.xml");
    Confirma(tela, "1");
    const RowOf segunda{"id_item", 2};

    // A sale from another state is a purchase from another state.
    user.TypeInCell(tela.cxGrid1, segunda, "CfopPara", "2102");
    EXPECT_EQ(tela.RxMemoryData["CfopPara"].AsString(), "2102");
    // What is refused keeps the user in the cell until Esc gives the line its value back.
    const auto recusa = [&](const QString& campo, const QString& valor) {
        user.TypeInCell(tela.cxGrid1, segunda, campo, valor);
        user.Press(Qt::Key_Escape);
        user.Press(Qt::Key_Escape);
    };
    user.ExpectError("1687 - O CFOP informado 1102 está inválido para esta operação! Somente é permitido gravar CFOP "
                     "de Entrada para utilização Fora do Estado! Por favor, verifique!");
    recusa("CfopPara", "1102");
    user.Expect("CFOP Inválido, ou não cadastrado!");
    recusa("CfopPara", "2999");
    user.Expect("ICMS inválido.");
    recusa("IcmsPara", "999");
    user.Expect("IPI inválido.");
    recusa("IpiPara", "77");
    tela.RxMemoryData.Locate({{"id_item", 2}});
    EXPECT_EQ(tela.RxMemoryData["CfopPara"].AsString(), "2102");
    EXPECT_EQ(tela.RxMemoryData["IcmsPara"].AsString(), "040");
    EXPECT_EQ(tela.RxMemoryData["IpiPara"].AsString(), "049");
}

TEST_F(Mapeamento, TheCellsLookUpTheirCodes)
{
    auto& tela = Tela("nfe-3-items.xml");
    Confirma(tela, "1");
    const RowOf segunda{"id_item", 2};

    ExpectLookup(952);
    user.ClickCellButton(tela.cxGrid1, segunda, "ProdutoPara");
    tela.RxMemoryData.Locate({{"id_item", 2}});
    EXPECT_EQ(tela.RxMemoryData["ProdutoPara"].AsString(), "952");
    EXPECT_EQ(tela.RxMemoryData["DescricaoProdutoPara"].AsString(), "Cimento acrílico 40 g");

    // F3 in a cell with a look-up opens it: the CFOPs that the line may take.
    ExpectLookup(2102);
    user.ClickCell(tela.cxGrid1, segunda, "CfopPara");
    user.Press(Qt::Key_F3);
    EXPECT_TRUE(tela.cxGrid1.Focused() && tela.cxGrid1.IsInColumn("CfopPara"));
    tela.RxMemoryData.Locate({{"id_item", 2}});
    EXPECT_EQ(tela.RxMemoryData["CfopPara"].AsString(), "2102");

    ExpectLookup("040");
    user.ClickCellButton(tela.cxGrid1, segunda, "IcmsPara");
    tela.RxMemoryData.Locate({{"id_item", 2}});
    EXPECT_EQ(tela.RxMemoryData["IcmsPara"].AsString(), "040");

    // A situation without a reduction of its base takes none.
    tela.cxGrid1["ReducaoIcms"].SetVisible(true);
    user.Expect("Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!");
    user.TypeInCell(tela.cxGrid1, segunda, "ReducaoIcms", "10");
    // The reduction is cleared, and the user is sent to the situation that would allow one.
    EXPECT_TRUE(tela.cxGrid1.Focused() && tela.cxGrid1.IsInColumn("IcmsPara"));
    EXPECT_TRUE(tela.RxMemoryData["ReducaoIcms"].IsNull());
    EXPECT_EQ(tela.RxMemoryData["id_item"].AsInteger(), 2);
    user.Type("020\n");
    user.TypeInCell(tela.cxGrid1, segunda, "ReducaoIcms", "10");
    tela.RxMemoryData.Locate({{"id_item", 2}});
    EXPECT_EQ(tela.RxMemoryData["IcmsPara"].AsString(), "020");
    EXPECT_EQ(tela.RxMemoryData["ReducaoIcms"].AsFloat(), 10);

    // A remittance note that the supplier was not sent is refused.
    user.Expect("Nota Remessa inválido ou não localizada.");
    tela.RxMemoryData.Edit();
    EXPECT_THROW(tela.RxMemoryData["NotaRemessa"] = 99887, EAbort);
    EXPECT_TRUE(tela.RxMemoryData["NotaRemessa"].IsNull());
    EXPECT_TRUE(tela.RxMemoryData["SequencialNotaSaida"].IsNull());
    tela.RxMemoryData.Cancel();
}

TEST_F(Mapeamento, APurchaseUnitChosenBringsItsFactorAndTheStockQuantity)
{
    // The spacer is also bought in boxes of ten.
    Sql("INSERT INTO TALVO_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO) "
        "VALUES (951, 'CX', 10)");
    auto& tela = Tela("nfe-3-items.xml");
    Confirma(tela, "1");
    ASSERT_TRUE(tela.RxMemoryData.Locate({{"ProdutoPara", "951"}}));
    const double quantidade = tela.RxMemoryData["ProdutoQtde"].AsFloat();
    EXPECT_DOUBLE_EQ(tela.RxMemoryData["FatorConversao"].AsFloat(), 1);

    ExpectLookup("CX");
    user.ClickCellButton(tela.cxGrid1, {"ProdutoPara", "951"}, "UnidadeMaterial");
    ASSERT_TRUE(tela.RxMemoryData.Locate({{"ProdutoPara", "951"}}));
    EXPECT_EQ(tela.RxMemoryData["UnidadeMaterial"].AsString(), "CX");
    EXPECT_DOUBLE_EQ(tela.RxMemoryData["FatorConversao"].AsFloat(), 10);
    EXPECT_DOUBLE_EQ(tela.RxMemoryData["QuantidadeConvertida"].AsFloat(), 10 * quantidade);
    EXPECT_FALSE(tela.RxMemoryData.Editing());
}
