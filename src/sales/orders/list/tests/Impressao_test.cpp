#include "sales/orders/list/U_DigitacaoPedido.h"
#include "sales/orders/print/U_DigitacaoPedidoParametroRelatorio.h"
#include "sales/orders/print/U_DigitacaoPedidoParametroRelatorio.sql.h"
#include "sales/orders/stock/U_DigitacaoPedidoConsultaSaldo.h"

#include "testing/GridTexts.h"
#include "testing/Pdf.h"
#include "testing/Screen.h"

namespace {

using sql = U_DigitacaoPedidoParametroRelatorio_sql;

struct Impressao : ScreenTest {
    TF_DigitacaoPedido& lista = Open(F_DigitacaoPedido);

    /// Prints the list's current order, or its marked ones, through the dialog.
    void Imprime(const std::function<void(TF_DigitacaoPedidoParametroRelatorio&)>& escolhe = {})
    {
        user.ExpectModal<TF_DigitacaoPedidoParametroRelatorio>([&](TF_DigitacaoPedidoParametroRelatorio& dialogo) {
            if (escolhe)
                escolhe(dialogo);
            user.Click(dialogo.B_Visualiza);
            user.Close(dialogo);
        });
        user.Click(lista.B_Print);
    }
};

} // namespace

TEST_F(Impressao, PrintsTheFocusedOrderOrTheMarkedOnes)
{
    user.Click(lista.B_Localiza);
    user.PickRow(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 1});
    Imprime();
    const QString texto = prints.Last().Text();
    EXPECT_CONTAINS(texto, "Pedidos de Venda");
    EXPECT_CONTAINS(texto, "Número Pedido: 1");
    EXPECT_FALSE(texto.contains("Número Pedido: 2"));

    user.ClickCell(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 2}, "SELECIONA");
    user.ClickCell(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 6}, "SELECIONA");
    EXPECT_EQ(lista.QuantidadeSelecionados(), 2);
    Imprime([](TF_DigitacaoPedidoParametroRelatorio& dialogo) { dialogo.RadioGroup2.SetItemIndex(1); });
    const QString marcados = prints.Last().Text();
    EXPECT_CONTAINS(marcados, "Número Pedido: 2");
    EXPECT_CONTAINS(marcados, "Número Pedido: 6");
    EXPECT_FALSE(marcados.contains("Número Pedido: 1"));
    EXPECT_EQ(prints.Document().PageCount(), 2);
}

// An order still being typed prints as the list shows it, not as approved.
TEST_F(Impressao, EachOrderPrintsTheSituationThatTheListShows)
{
    user.Click(lista.B_Localiza);
    for (const auto& [pedido, situacao] : {std::pair{1, "Incompleto"}, {2, "Aprovado"}}) {
        user.PickRow(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", pedido});
        ASSERT_EQ(lista.MainTable["SITUACAO_PED"].AsString(), situacao);
        Imprime();
        EXPECT_CONTAINS(prints.Last().Text(), QString("Situação: ") + situacao);
    }
}

TEST_F(Impressao, TheOrdersAreMarkedPrintedOnlyWhenTheReportLeaves)
{
    user.Click(lista.B_Localiza);
    user.ClickCell(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 2}, "SELECIONA");
    user.ClickCell(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 6}, "SELECIONA");
    const struct {
        const char* caso;
        bool semImpressora;
        bool visualiza;
        bool salva;
        bool imprimeDaJanela;
        bool cancela;
        bool marca;
    } casos[] = {
        // The dialog keeps the printer it was given: the machine without one comes first.
        {"no printer: shown and closed", true, false, false, false, false, false},
        {"no printer: shown and saved", true, false, true, false, false, true},
        {"looked at and closed", false, true, false, false, false, false},
        {"looked at and saved", false, true, true, false, false, true},
        {"looked at and printed from its window", false, true, false, true, false, true},
        {"printed", false, false, false, false, false, true},
        {"print dialog cancelled", false, false, false, false, true, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Sql("UPDATE TALVO_VEN.PEDIDO SET IMPRESSO = 0");
        prints.Installed = caso.semImpressora ? QStringList{} : QStringList{"Laser PCL"};
        prints.SavesFromPreview = caso.salva;
        prints.PrintsFromPreview = caso.imprimeDaJanela;
        if (caso.cancela)
            prints.Cancel();
        else if (!caso.visualiza)
            prints.Confirm();
        // Printing from the window asks how to print.
        if (caso.imprimeDaJanela)
            prints.Confirm();
        user.ExpectModal<TF_DigitacaoPedidoParametroRelatorio>([&](TF_DigitacaoPedidoParametroRelatorio& dialogo) {
            user.Click(caso.visualiza ? dialogo.B_Visualiza : dialogo.B_Imprime);
            user.Close(dialogo);
        });
        user.Click(lista.B_Print);
        EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.PEDIDO WHERE IMPRESSO = 1"), caso.marca ? 2 : 0);
        EXPECT_EQ(SelectValue("SELECT SUM(IMPRESSO) FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (2, 6)"),
                  caso.marca ? 2 : 0);
    }
}

TEST_F(Impressao, TheCustomersTaxNumberHasTheMaskOfACompanyOrOfAPerson)
{
    const QString entidade = "(SELECT C.ID_ENTIDADE FROM TALVO_VEN.PEDIDO P JOIN TALVO_FIN.CLIENTE C ON "
                             "C.CODIGO_CLIENTE = P.CODIGO_CLIENTE WHERE P.SEQUENCIAL_PEDIDO = 1)";
    user.Click(lista.B_Localiza);
    user.PickRow(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 1});
    const struct {
        const char* armazenado;
        const char* impresso;
    } casos[] = {
        {"37450928000188", "CNPJ: 37.450.928/0001-88"},
        {"52998224725", "CNPJ: 529.982.247-25"},
        {"EX-4471", "CNPJ: EX-4471"},
    };
    for (const auto& caso : casos) {
        Sql("UPDATE TALVO_VEN.ENTIDADE SET CPF_CNPJ = :D WHERE ID_ENTIDADE = " + entidade, {{"D", caso.armazenado}});
        Imprime();
        EXPECT_CONTAINS(prints.Last().Text(), caso.impresso);
    }
    // The company's stays as it was, and a text column after a number no longer runs into it.
    const PdfReader pdf(prints.Document());
    EXPECT_CONTAINS(pdf.Text(), "CNPJ: 48.217.365/0001-07");
    EXPECT_GE(pdf.Find("Un.").X - pdf.Find("Peso").Right(), 2);
    EXPECT_GE(pdf.Find("Div").X - pdf.Find("Total").Right(), 2);
    pdf.SavePictures("pedido_venda");
}

TEST_F(Impressao, TwoOrdersAPageShareEachPage)
{
    user.Click(lista.B_Localiza);
    lista.MarcaSelecao(1);
    Imprime();
    EXPECT_LT(prints.Document().PageCount(), 3);
    Imprime([](TF_DigitacaoPedidoParametroRelatorio& dialogo) { dialogo.RadioGroup2.SetItemIndex(2); });
    EXPECT_EQ(prints.Document().PageCount(), 3);
}

TEST_F(Impressao, AUnitValueOfFourDecimalsShowsThemAll)
{
    // 120 kg at 1,2345 are worth 148,14 whether or not the product is weighed in kilos.
    Sql("UPDATE TALVO_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = 'KG' WHERE SEQUENCIAL_PRODUTO = 5");
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 1.2345 WHERE SEQUENCIAL_ITEM_PEDIDO = 2");
    user.Click(lista.B_Localiza);
    user.PickRow(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 1});
    Imprime();
    EXPECT_CONTAINS(prints.Last().Text(), "1,2345");
    EXPECT_CONTAINS(prints.Last().Text(), "62,9000");
    EXPECT_CONTAINS(prints.Last().Text(), "148,14");
}

// A line not yet shipped of a product weighed in kilos is worth its net weight at the unit value as typed, to the cent:
// the same as the order's total counts it, whatever the decimals of the unit value.
TEST_F(Impressao, ALineWeighedInKilosIsWorthItsWeightAtTheUnitValueAsTyped)
{
    Sql("UPDATE TALVO_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = 'KG'");
    const struct {
        int item;
        const char* unitario;
        double total;
    } casos[] = {
        {1, "62.905", 6290.50}, // 5 boxes of 20 kg
        {2, "1.2345", 148.14},  // 120 kg
        {2, "0.005", 0.60},     // a fraction of a cent
        {2, "24.8", 2976.00},
    };
    for (const auto& caso : casos) {
        Sql(QString("UPDATE TALVO_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = %1 WHERE SEQUENCIAL_ITEM_PEDIDO = %2")
                .arg(caso.unitario)
                .arg(caso.item));
        for (TDataSet& linha : CriaQuery(sql::Q_ItemPedido, {{"SEQUENCIAL_PEDIDO", 1}}))
            if (linha["SEQUENCIAL_ITEM_PEDIDO"].AsInteger() == caso.item) {
                EXPECT_DOUBLE_EQ(linha["VALOR_TOTAL"].AsFloat(), caso.total) << caso.unitario;
                EXPECT_DOUBLE_EQ(linha["VALOR_TOTAL"].AsFloat(), linha["VALOR_BASE"].AsFloat()) << caso.unitario;
            }
    }
}

TEST_F(Impressao, TheDecimalsOfAnOrderAreTheMostDigitsAfterTheCommaOfItsUnitValues)
{
    // The digits after the comma of the unit value as a user types it; a whole value counts one.
    const struct {
        const char* valor;
        int casas;
    } casos[] = {{"62", 1}, {"0.25", 2}, {"1.234", 3}, {"0.005", 3}, {"12.5", 1}, {"-0.25", 2}, {"0.0001", 4}};
    for (const auto& caso : casos) {
        Sql(QString("UPDATE TALVO_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = %1 WHERE SEQUENCIAL_PEDIDO = 1")
                .arg(caso.valor));
        EXPECT_EQ(CriaQuery(sql::Q_ItemPedido, {{"SEQUENCIAL_PEDIDO", 1}})["QTDE_DECIMAL"].AsInteger(), caso.casas)
            << caso.valor;
    }
    // Three decimals print four in the sales layout, as the user typed them.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 1.234 WHERE SEQUENCIAL_PEDIDO = 1");
    user.Click(lista.B_Localiza);
    user.PickRow(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 1});
    Imprime();
    EXPECT_CONTAINS(prints.Last().Text(), "1,2340");
}

TEST_F(Impressao, TheDistributionLayoutCanLeaveOutPrintedOrders)
{
    Sql("UPDATE TALVO_VEN.PEDIDO SET IMPRESSO = 1 WHERE SEQUENCIAL_PEDIDO = 1");
    user.Click(lista.B_Localiza);
    user.ClickCell(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 1}, "SELECIONA");
    user.ClickCell(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 2}, "SELECIONA");
    Imprime([&](TF_DigitacaoPedidoParametroRelatorio& dialogo) {
        EXPECT_FALSE(dialogo.CheckBox2.Enabled());
        user.Pick(dialogo.RadioGroup1, "Distribuição");
        user.Check(dialogo.CheckBox2);
    });
    const QString texto = prints.Last().Text();
    EXPECT_CONTAINS(texto, "Qtde. Solicitada");
    EXPECT_CONTAINS(texto, "Número Pedido: 2");
    EXPECT_FALSE(texto.contains("Número Pedido: 1"));
    // The order's last header line stands clear of the titles of its lines.
    const PdfReader pdf(prints.Document());
    EXPECT_GE(pdf.Find("Produto").Y - pdf.Find("Embarque:").Bottom(), 1);
}

TEST_F(Impressao, TheDotMatrixLayoutPutsTwoOrdersOnAPage)
{
    user.Click(lista.B_Localiza);
    lista.MarcaSelecao(1);
    Imprime([&](TF_DigitacaoPedidoParametroRelatorio& dialogo) {
        user.Pick(dialogo.RadioGroup1, "Venda (Matricial)");
        EXPECT_EQ(dialogo.RadioGroup2.ItemIndex(), 2);
        user.Expect("Opção não permitida para \"Venda (Matricial)\"");
        user.Pick(dialogo.RadioGroup2, "Contínuo");
        EXPECT_EQ(dialogo.RadioGroup2.ItemIndex(), 2);
    });
    const auto& paginas = prints.Job().Pages;
    ASSERT_EQ(paginas.size(), 3u);
    EXPECT_EQ(paginas[0].At(2, 2), "PEDIDO 1");
    EXPECT_EQ(paginas[0].At(36, 2), "PEDIDO 2");
    EXPECT_EQ(paginas[1].At(2, 2), "PEDIDO 3");
}

TEST_F(Impressao, TheDotMatrixLayoutGoesOnToANewPageAfterTheNineteenthLineOfAnOrder)
{
    // Order 1 holds two lines; these make it 19, then 20, each with its own quantity.
    const auto acrescenta = [this](int de, int ate) {
        for (int linha = de; linha <= ate; ++linha)
            Sql("INSERT INTO TALVO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                "TIPO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO) VALUES (:I, 1, 1, 'U', :Q, 10)",
                {{"I", 900 + linha}, {"Q", linha}});
    };
    const auto imprime = [this] {
        user.Click(lista.B_Localiza);
        user.PickRow(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 1});
        Imprime([&](TF_DigitacaoPedidoParametroRelatorio& dialogo) {
            user.Pick(dialogo.RadioGroup1, "Venda (Matricial)");
            user.Pick(dialogo.RadioGroup2, "Um por Página");
        });
        return prints.Job().Pages;
    };
    const QString rodape = "FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA";

    // The 19th line stands on line a+28 of the order's page, and the footer below it.
    acrescenta(3, 19);
    auto paginas = imprime();
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(paginas[0].At(29, 60), "19,00");
    EXPECT_EQ(paginas[0].At(30, 3), rodape);

    // The 20th goes on at line a+11 of a new page, which takes the footer.
    acrescenta(20, 20);
    paginas = imprime();
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].At(29, 60), "19,00");
    EXPECT_EQ(paginas[0].At(30, 69), "**Continua**");
    EXPECT_EQ(paginas[1].At(12, 60), "20,00");
    EXPECT_EQ(paginas[1].At(29, 3), rodape);
}

TEST_F(Impressao, TheFreightIsSharedByLineValueAndAnOrderWorthNothingSharesNone)
{
    Sql("UPDATE TALVO_VEN.PEDIDO SET TIPO_FRETE = 'C', VALOR_FRETE = 100 WHERE SEQUENCIAL_PEDIDO IN (1, 3)");
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 0 WHERE SEQUENCIAL_PEDIDO = 3");
    QStringList rateio;
    for (TDataSet& linha : CriaQuery(sql::Q_ItemPedido, {{"SEQUENCIAL_PEDIDO", 1}}))
        rateio << linha["RATEIO_FRETE"].AsString();
    // Order 1: 5 boxes of 20 kg at 62,90 = 6.290,00 and 120 kg at 24,80 = 2.976,00, of 9.266,00.
    EXPECT_EQ(rateio, (QStringList{"67,88", "32,12"}));
    for (TDataSet& linha : CriaQuery(sql::Q_ItemPedido, {{"SEQUENCIAL_PEDIDO", 3}})) {
        EXPECT_EQ(linha["RATEIO_FRETE"].AsFloat(), 0);
        EXPECT_EQ(linha["VALOR_IPI"].AsFloat(), 0);
    }
}

TEST_F(Impressao, TheStockBalanceOfTheSearchedRegion)
{
    user.Pick(lista.ComboCampo, "Região de Venda");
    user.Type(lista.Word_Search, "1");
    user.ExpectModal<TF_DigitacaoPedidoConsultaSaldo>([&](TF_DigitacaoPedidoConsultaSaldo& saldo) {
        EXPECT_EQ(ColumnTexts(saldo.DBGrid1, "DISPONIVEL").size(), 2);
        EXPECT_CONTAINS(ColumnTexts(saldo.DBGrid1, "DISPONIVEL").join("|"), "-6,000");
        // The titles stand centred over their columns, the quantities' as well as the product's ("Alocado " with its
        // blank, which takes a few pixels from its right).
        for (const QString& coluna : {"DESCRICAO_PRODUTO", "ESTOQUE", "VENDIDOS", "DISPONIVEL"}) {
            const auto [esquerda, direita] = TitleMargins(saldo.DBGrid1, coluna);
            EXPECT_LE(std::abs(esquerda - direita), 4) << coluna.toStdString() << ": " << esquerda << " | " << direita;
        }
        user.Screenshot(saldo);
        user.Click(saldo.SpeedButton1);
        user.Close(saldo);
    });
    user.Click(lista.B_Pesquisa_Principal);
    EXPECT_CONTAINS(prints.Last().Text(), "Saldo Estoque");
    EXPECT_CONTAINS(prints.Last().Text(), "Região de Venda: 001 -");
    // The balance's own footer: the day it was printed and the page.
    EXPECT_CONTAINS(prints.Last().Text(), "Pag.: 1");
    EXPECT_FALSE(prints.Last().Text().contains("Página:"));
}

TEST_F(Impressao, PrintModelBIsAlwaysOneOrderAPageWithItsTaxes)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET MODELO_IMPRESSAO_PEDIDO = 'B'");
    user.Click(lista.B_Localiza);
    user.PickRow(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 2});
    Imprime([](TF_DigitacaoPedidoParametroRelatorio& dialogo) {
        EXPECT_FALSE(dialogo.RadioGroup1.Enabled());
        EXPECT_EQ(dialogo.RadioGroup2.ItemIndex(), 1);
    });
    const QString texto = prints.Last().Text();
    EXPECT_CONTAINS(texto, "Total Item");
    EXPECT_CONTAINS(texto, "Usuário: VENDAS");
    // The four heads of the order stand one under the other, each whole, and the company's line below the last.
    const PdfReader pdf(prints.Document());
    const char* cabecas[] = {"Número Pedido: 2", "Romaneio:", "Ordem Entrega: 0", "Situação: Aprovado", "Empresa:"};
    for (const char* cabeca : cabecas)
        EXPECT_CONTAINS(pdf.Text(), cabeca);
    for (std::size_t k = 1; k < std::size(cabecas); ++k) {
        SCOPED_TRACE(cabecas[k]);
        const auto acima = pdf.Find(QString(cabecas[k - 1]).section(' ', 0, 0));
        const auto abaixo = pdf.Find(QString(cabecas[k]).section(' ', 0, 0));
        EXPECT_NEAR(abaixo.X, acima.X, 0.5);
        EXPECT_GT(abaixo.Y, acima.Bottom());
    }
    pdf.SavePictures("PedidoModeloB");
}

TEST_F(Impressao, AProductWithoutAnIcmsRuleIsFlaggedUnderTheOrder)
{
    const auto taxas = [] {
        QStringList linhas;
        for (TDataSet& linha : CriaQuery(sql::Q_ItemPedido, {{"SEQUENCIAL_PEDIDO", 2}}))
            linhas << linha["ALIQ_ICMS"].AsString() + "|" + linha["PROBLEMA_CADASTRAL"].AsString();
        return linhas;
    };
    // Order 2 sells beef and hamburgers within São Paulo: both have their rule, 7 % and 18 %.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET MODELO_IMPRESSAO_PEDIDO = 'B'");
    user.Click(lista.B_Localiza);
    user.PickRow(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 2});
    Imprime();
    EXPECT_FALSE(prints.Last().Text().contains("Divergência"));
    EXPECT_CONTAINS(prints.Last().Text(), "18,00");
    EXPECT_EQ(taxas(), (QStringList{"7|", "18|"}));

    // Without the hamburgers' rule for the state its line is marked and the warning stands under the order.
    Sql("DELETE FROM TALVO_VEN.ITEM_GRUPO_ICMS WHERE SEQUENCIAL_GRUPO_ICMS = 2 AND DESTINO = 1 "
        "AND SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    Imprime();
    EXPECT_CONTAINS(prints.Last().Text(),
                    "* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)");
    EXPECT_EQ(taxas(), (QStringList{"7|", "0|*"}));

    // A rule stands only for an order of the customer's own sales region.
    Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_REGIAO_VENDA = (SELECT MAX(SEQUENCIAL_REGIAO_VENDA) + 1 FROM "
        "TALVO_FIN.CLIENTE) WHERE SEQUENCIAL_PEDIDO = 2");
    EXPECT_EQ(taxas(), (QStringList{"0|*", "0|*"}));
}
