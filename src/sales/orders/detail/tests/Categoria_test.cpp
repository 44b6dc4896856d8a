/*
 * Checks how the header fields of an order react as the user leaves them: category, price table,
 * payment condition and charge species. A typed code either fills its description and opens or
 * closes panels, tabs and dependent fields, or brings a message, after which some cases check that
 * the focus stays. Messages and dialogs are announced to the user object before the action that
 * raises them. The category look-up is covered too, in its columns and in the rows it offers.
 */
#include "sales/orders/testing/PedidoTest.h"

#include "frame/dialogs/U_PesquisaGlobal.h"
#include "testing/GridTexts.h"

namespace {

struct Categoria : PedidoTest {};

} // namespace

TEST_F(Categoria, TheCategoryDecidesTheReturnInvoiceKeyAndTheRemittanceAndExportTabs)
{
    // Both settings go to category 3 before the form opens; the order starts in another category,
    // so the panel and the tabs are hidden at first.
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET FATURAMENTO_PRODUTO_FALTA = 1, GERAR_NOTA_REMESSA = 1 "
        "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 3");
    auto& form = AbrePedido(1);
    EXPECT_FALSE(form.pnlNotaDevolucao.Visible());
    EXPECT_FALSE(form.Tab_Exp.TabVisible());

    user.TypeAndLeave(form.DBEdit3, "3");
    EXPECT_EQ(form.txtCategoria.Text(), "Troca de Mercadoria");
    EXPECT_TRUE(form.pnlNotaDevolucao.Visible());
    // The flag is the opposite of the panel here: false while category 3 shows the return invoice
    // panel with no key given, true again once category 4 hides it.
    EXPECT_FALSE(form.NotaDevolucao_Ok);
    EXPECT_TRUE(form.tabRemessaContaOrdem.TabVisible());

    // Leaving the charge species for the category, the user is taken to the delivery date first.
    user.Focus(form.CheckBox1);
    user.TypeAndLeave(form.DBEdit3, "4");
    EXPECT_FALSE(form.pnlNotaDevolucao.Visible());
    EXPECT_TRUE(form.NotaDevolucao_Ok);
    EXPECT_FALSE(form.tabRemessaContaOrdem.TabVisible());
    EXPECT_TRUE(form.Tab_Exp.TabVisible());

    // The field has to be entered again before it can be left, and the message is announced first
    // because leaving the field raises it.
    user.Focus(form.CheckBox1);
    user.Expect("Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, ou se "
                "está ativa!");
    user.TypeAndLeave(form.DBEdit3, "77");
    EXPECT_TRUE(form.DBEdit3.Focused());
}

TEST_F(Categoria, ATableMustBeTheCustomersAndNotBlocked)
{
    // Customer 101 has two tables of its own, so the field stays open; without a delivery date the item form waits.
    Parametros("LAYOUT_EXPORTACAO_DADOS = 3");
    // Sequence 1 is the table the user knows as number 100. It is added with PADRAO 0, so the new
    // order still starts with table 200.
    Sql("INSERT INTO TALVO_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (101, 1, 0)");
    auto& form = NovoPedido();
    user.TypeAndLeave(form.DBEdit1, "202");
    user.TypeAndLeave(form.DBEdit4, "101");
    EXPECT_EQ(form.MainTable["NUMERO_TABELA"], 200);
    ASSERT_TRUE(form.DBEdit5.Enabled());
    // The customer's one charge species is taken, and locked.
    EXPECT_EQ(form.MainTable["ID_ESPECIE_COBRANCA"], 2);
    EXPECT_FALSE(form.DBEdit11.Enabled());

    user.Expect("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!");
    user.TypeAndLeave(form.DBEdit5, "300");
    EXPECT_TRUE(form.DBEdit5.Focused());

    // The latest occurrence decides. 'L' ten days ago followed by 'B' yesterday leaves table 100
    // blocked; the 'L' of today, inserted further down, opens it again and the same code is then
    // accepted.
    Sql("INSERT INTO TALVO_VEN.OCORRENCIA_TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) "
        "SELECT 1, SYSDATE - 10, 'L' FROM DUAL UNION ALL SELECT 1, SYSDATE - 1, 'B' FROM DUAL");
    user.Expect("Não é possível realizar esta operação com uma Tabela Bloqueada!");
    user.TypeAndLeave(form.DBEdit5, "100");

    Sql("INSERT INTO TALVO_VEN.OCORRENCIA_TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) "
        "VALUES (1, SYSDATE, 'L')");
    user.TypeAndLeave(form.DBEdit5, "100");
    EXPECT_EQ(form.txtTabelaPreco.Text(), "Varejo");
}

TEST_F(Categoria, APaymentConditionMustBeAuthorisedForTheCustomersSituation)
{
    // The items go before the order is opened, and the assertion below makes sure the condition
    // field is open to typing; with the field locked the rest would prove nothing.
    Sql("DELETE FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1");
    // A condition without installments is not one that the customer's situation authorises.
    Sql("DELETE FROM TALVO_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 4");
    auto& form = AbrePedido(1);
    ASSERT_TRUE(form.DBEdit6.Enabled());
    // The user types the condition's code while the order stores its sequence, so the sequences
    // used here are turned into codes first.
    const auto codigo = [](int condicao) {
        return BuscaCampo("TALVO_VEN.CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                          condicao)
            .AsString();
    };

    user.Expect("Esta Condição de Pagamento não é autorizada para este Cliente!");
    user.TypeAndLeave(form.DBEdit6, codigo(4));
    // Condition 1 is accepted straight after the refusal, which shows that a refused code does not
    // block the field for the next one.
    user.TypeAndLeave(form.DBEdit6, codigo(1));
    EXPECT_EQ(form.MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"], 1);
    EXPECT_TRUE(form.CondicaoPagamento_OK);
}

TEST_F(Categoria, ACardSpeciesWaitsForItsPaymentLink)
{
    auto& form = AbrePedido(1);
    ASSERT_TRUE(form.DBEdit11.Enabled());
    EXPECT_FALSE(form.pnlSituacaoPagamento.Visible());
    // Species 6 is a card species. Choosing it shows the payment panel at once, though no link
    // exists yet, and moves the focus on to CheckBox1.
    user.TypeAndLeave(form.DBEdit11, "6");
    EXPECT_EQ(form.MainTable["TIPO_ESPECIE_COBRANCA"].AsString(), "CT");
    EXPECT_TRUE(form.pnlSituacaoPagamento.Visible());
    EXPECT_EQ(form.MainTable["DESCRICAO_CARTAO_SITUACAO"].AsString(), "Aguardando geração do link.");
    EXPECT_TRUE(form.CheckBox1.Focused());
}

TEST_F(Categoria, ASpeciesThatIsNotTheCustomersIsPointedOutOnOpening)
{
    // Giving the customer one species of its own, 2, is enough to make the order's species 1
    // unauthorised. The message comes while the order opens, so it is announced before AbrePedido.
    Sql("INSERT INTO TALVO_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, PADRAO) VALUES (104, 2, 1)");
    user.Expect("Essa Espécie Cobrança não é autorizada para este Cliente!");
    auto& form = AbrePedido(1);
    EXPECT_TRUE(form.DBEdit11.Enabled());
    EXPECT_TRUE(form.DBEdit11.Focused());

    user.Expect("Essa Espécie Cobrança não é autorizada para este Cliente!");
    // Species 3 is refused like the one found on opening, and 2, the customer's own, is accepted.
    user.TypeAndLeave(form.DBEdit11, "3");
    user.TypeAndLeave(form.DBEdit11, "2");
    EXPECT_TRUE(form.EspeciePagamento_OK);
}

// In the country whose prices may be in a foreign currency, the table names its currency and the category may reserve
// the invoice number.
TEST_F(Categoria, WherePricesMayBeInAForeignCurrencyTheTableNamesItsIndex)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CODIGO_PAIS_EMPRESA = 5860");
    Sql("UPDATE TALVO_VEN.TABELA_PRECO SET CODIGO_INDICE = 2 WHERE NUMERO_TABELA = 100");
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET UTILIZA_NUMERACAO_NF_RESERVADA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    Sql("INSERT INTO TALVO_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (101, 1, 0)");
    Parametros("LAYOUT_EXPORTACAO_DADOS = 3");

    // CodigoIndiceAtual lives outside the form. Opening order 1 must set it from the order's
    // table, and typing table 100 into a new order must set it as well.
    auto& aberto = AbrePedido(1);
    EXPECT_EQ(CodigoIndiceAtual, 2);
    EXPECT_TRUE(aberto.pnlNumeroReservado.Visible());

    auto& form = NovoPedido();
    user.TypeAndLeave(form.DBEdit1, "202");
    user.TypeAndLeave(form.DBEdit4, "101");
    user.TypeAndLeave(form.DBEdit5, "100");
    // The currency is appended to the description: the same table reads plain "Varejo" where the
    // country setting is not changed.
    EXPECT_EQ(form.txtTabelaPreco.Text(), "Varejo - Dólar");
    EXPECT_EQ(CodigoIndiceAtual, 2);
}

TEST_F(Categoria, TheLookUpShowsTheMainFlagAndTheListOnlyWhereItListsBoth)
{
    const struct {
        int filtro;
        QStringList colunas;
    } casos[] = {
        {0, {"Código", "Descrição", "Padrão"}},
        {1, {"Código", "Descrição", "Padrão"}},
        {2, {"Código", "Descrição", "Padrão", "Principal", "Tipo"}},
        {3, {"Código", "Descrição", "Padrão", "Principal", "Tipo"}},
    };
    // The setting is written before the order is opened in each round, and Descarta ends the round
    // before order 1 is opened under the next filter. The filter value is streamed into the
    // expectation so that a failure tells which round it was.
    for (const auto& caso : casos) {
        Sql("UPDATE TALVO_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = :F", {{"F", caso.filtro}});
        auto& form = AbrePedido(1);
        user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
            EXPECT_EQ(TitleTexts(lookup.DBGrid1), caso.colunas) << caso.filtro;
            user.Close(lookup);
        });
        user.Click(form.B_Categoria);
        Descarta();
    }
}

// Category 1 does not say to which companies it is open, 3 names company 1 under a setting that is neither "all" nor
// "listed": the look-up offers neither.
TEST_F(Categoria, TheLookUpOffersOnlyCategoriesOpenToAllOrListingTheCompany)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 0");
    auto& form = AbrePedido(1);
    // The full list is taken first and serves as the yardstick, so the test does not depend on
    // which other categories exist.
    QStringList todas;
    user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
        todas = ColumnTexts(lookup.DBGrid1, "Código");
        user.Close(lookup);
    });
    user.Click(form.B_Categoria);
    // Without this check the later comparison could pass on categories that were never offered:
    // removeAll does nothing when the code is absent.
    ASSERT_TRUE(todas.contains("1") && todas.contains("3")) << todas.join(',');

    // The form stays open while the categories change, so the second click has to read them again
    // rather than show the earlier list.
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = NULL WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = 2 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 3");
    Sql("INSERT INTO TALVO_VEN.CATEGORIA_PEDIDO_EMPRESA (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_EMPRESA) VALUES (3, 1)");
    user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
        // Taking 1 and 3 from the first list also requires the remaining categories to keep their
        // order.
        QStringList esperadas = todas;
        esperadas.removeAll("1");
        esperadas.removeAll("3");
        EXPECT_EQ(ColumnTexts(lookup.DBGrid1, "Código"), esperadas);
        user.Close(lookup);
    });
    user.Click(form.B_Categoria);
    Descarta();
}

TEST_F(Categoria, WhereTheSystemChoosesTheSpeciesAnEmptiedCategoryChoosesItToo)
{
    // Customer 104 has no species of its own and no invoiced order without a category: the company's default.
    Parametros("BUSCA_ESPECIE_COBRANCA_VENDA = 1, ID_ESPECIE_COBRANCA_PADRAO = 3");
    auto& form = AbrePedido(1);
    ASSERT_EQ(form.MainTable["ID_ESPECIE_COBRANCA"], 1);

    // Leaving the emptied field replaces species 1 with the default 3 and its description, and the
    // species field stays locked because the system has made the choice.
    user.TypeAndLeave(form.DBEdit3, "");
    EXPECT_EQ(form.MainTable["ID_ESPECIE_COBRANCA"], 3);
    EXPECT_EQ(form.MainTable["DESCRICAO_ESPECIE_COBRANCA"], "Carteira");
    EXPECT_FALSE(form.DBEdit11.Enabled());
}
