/*
 * Drives the price-release screens as a user would and compares the messages, the controls and the
 * stored rows with what is expected. The fixture opens the list, types a release or opens one as
 * order entry does, and reads back the newest stored release. The first tests cover the detail
 * form and the bands that limit a user's discount, and later ones the worksheet, the default
 * products, the commercial agreements and deletion. A message is announced with Expect before the
 * action that shows it, and Verify then confirms that it came. Most counts rely on the one release
 * that the test data starts with.
 */
#include "sales/orders/liberacao/RegrasLiberacao.h"
#include "sales/orders/liberacao/U_LiberacaoPreco.h"
#include "sales/orders/liberacao/U_LiberacaoPrecoDetalhe.h"
#include "sales/orders/liberacao/U_LiberacaoPrecoProduto.h"

#include "testing/GridTexts.h"
#include "testing/Screen.h"

#include <rapidcheck.h>

namespace {

// Picanha (1001) is 62,90 on the Varejo table (100) of agent 201, which has no payment condition.
struct LiberacaoPreco : ScreenTest {
    TF_LiberacaoPreco& Lista() { return Open(F_LiberacaoPreco); }

    /// A new release typed by the user, up to the released price.
    TF_LiberacaoPrecoDetalhe& Digita(const QString& liberado, const QString& cliente = "104")
    {
        // The detail form edits the list's own MainTable, so the list has to be open first.
        auto& detalhe = OpenNew(F_LiberacaoPrecoDetalhe, Lista().MainTable);
        user.TypeAndLeave(detalhe.DBEdit3, "201");
        user.TypeAndLeave(detalhe.DBEdit1, cliente);
        user.TypeAndLeave(detalhe.DBEdit5, "100");
        user.TypeAndLeave(detalhe.DBEdit2, "1001");
        user.TypeAndLeave(detalhe.AdrockDBDateTimeEdit1, DateToStr(Today()));
        // Typed without leaving the field, so the check made on leaving it has not run yet and
        // each test chooses what happens next.
        user.Type(detalhe.DBEdit4, liberado);
        return detalhe;
    }

    /// A new release for line 7 of an order, opened as order entry opens it: the list stays hidden, and is searched
    /// for the order's company.
    TF_LiberacaoPrecoDetalhe& AbreDoPedido()
    {
        // Created but not shown. The company is set and searched by code, as there is no user to
        // do it on a hidden list.
        auto& lista = F_LiberacaoPreco.Create();
        lista.DBLookupComboBox1.SetKeyValue(1);
        lista.B_LocalizaClick();
        TLiberacaoTelaPedido pedido;
        pedido.CODIGO_CLIENTE = 104;
        pedido.CODIGO_REPRESENTANTE = 201;
        pedido.CODIGO_EMPRESA = 1;
        pedido.NUMERO_TABELA = "100";
        pedido.CODIGO_PRODUTO = "1001";
        // Sent as 0 so that a test finding 62,90 afterwards knows that the price was read from the
        // table and not copied from the order.
        pedido.PRECO_ANTERIOR = 0;
        pedido.PRECO_LIBERADO = 61.9;
        pedido.DATA = Today();
        pedido.SEQUENCIAL_ITEM_PEDIDO = 7;
        // Has to be filled before OpenNew, because the detail form copies the order's data while
        // it opens.
        F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido = {pedido};
        return OpenNew(F_LiberacaoPrecoDetalhe, lista.MainTable);
    }

    /// Only the released price and the forced sale are left to the user.
    static void EsperaSoOPrecoAberto(TF_LiberacaoPrecoDetalhe& detalhe)
    {
        for (TControl* fechado : std::initializer_list<TControl*>{&detalhe.DBEdit3, &detalhe.DBEdit1, &detalhe.DBEdit5,
                                                                  &detalhe.DBEdit2, &detalhe.SpeedButton1})
            EXPECT_FALSE(fechado->Enabled());
        EXPECT_TRUE(detalhe.DBEdit4.Enabled());
        EXPECT_TRUE(detalhe.DBChk_VendaLiberada.Enabled());
        EXPECT_FALSE(detalhe.B_Novo.Enabled());
    }

    // Reads one column of the release with the highest number, which is the one just stored. The
    // column's name is joined into the text because a parameter cannot stand for a name.
    static Variant Liberado(const QString& coluna)
    {
        return SelectValue("SELECT " + coluna +
                           " FROM TALVO_VEN.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO = "
                           "(SELECT MAX(ID_LIBERACAO_PRECO) FROM TALVO_VEN.LIBERACAO_PRECO)");
    }
};

} // namespace

TEST_F(LiberacaoPreco, ANewReleaseTakesTheAgentsTableAndItsPriceAndIsStored)
{
    // From 62,90 to 60 is 4,61 % off, which GERENTE's bands allow, so the release is stored as
    // within them.
    LoginAs("GERENTE");
    auto& detalhe = Digita("60");
    EXPECT_EQ(detalhe.MainTable["NUMERO_TABELA"].Value(), 100);
    EXPECT_EQ(detalhe.MainTable["CLIENTE"].Value(), "Açougue Três Irmãos");
    EXPECT_EQ(detalhe.DBText4.Caption(), "62,9000");
    // Table 100 has no payment condition, so the field is closed and the stored condition is null.
    EXPECT_TRUE(detalhe.DBEdit6.ReadOnly());
    user.Screenshot(detalhe);

    user.Click(detalhe.B_Grava);

    EXPECT_EQ(Liberado("PRECO_LIBERADO"), 60);
    EXPECT_EQ(Liberado("PRECO_ANTERIOR"), 62.9);
    EXPECT_EQ(Liberado("CODIGO_CLIENTE"), 104);
    EXPECT_EQ(Liberado("USUARIO"), "GERENTE");
    EXPECT_EQ(Liberado("LIBERADO_PRECO_FORA_ALCADA"), 0);
    EXPECT_TRUE(Liberado("SEQUENCIAL_CONDICAO_PAGAMENTO").IsNull());
}

// An entity code of another kind is told, and the code typed before it does not stay behind the new one.
TEST_F(LiberacaoPreco, AnEntityOfAnotherKindLeavesTheReleaseWithoutAgentOrCustomer)
{
    auto& detalhe = OpenNew(F_LiberacaoPrecoDetalhe, Lista().MainTable);
    const struct {
        TDBEdit& edit;
        const char* valido;
        const char* outro;
        const char* campo;
        const char* mensagem;
    } casos[] = {
        {detalhe.DBEdit3, "201", "104", "CODIGO_REPRESENTANTE", "Representante não cadastrado!"},
        {detalhe.DBEdit1, "104", "201", "CODIGO_CLIENTE", "Cliente não cadastrado!"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.campo);
        user.TypeAndLeave(caso.edit, caso.valido);
        // Makes sure that the valid code did set the key; otherwise the null found further down
        // would prove nothing.
        ASSERT_FALSE(detalhe.MainTable[caso.campo].IsNull());
        user.Expect(caso.mensagem);
        user.TypeAndLeave(caso.edit, caso.outro);
        user.Verify();
        EXPECT_TRUE(detalhe.MainTable[caso.campo].IsNull());
        // The valid code is put back, so the next case starts from a field without an error.
        user.TypeAndLeave(caso.edit, caso.valido);
    }
}

// A product code that names no product, typed over a valid one, is told and leaves no product behind: neither the
// earlier product's name beside the code typed nor its key in the release.
TEST_F(LiberacaoPreco, AnUnknownProductCodeLeavesTheReleaseWithoutAProduct)
{
    LoginAs("GERENTE");
    auto& detalhe = Digita("60");
    // The name has to be there first for its later disappearance to mean anything.
    ASSERT_FALSE(detalhe.DBText2.Caption().isEmpty());
    user.Expect("Produto não cadastrado!");
    user.TypeAndLeave(detalhe.DBEdit2, "9999");
    user.Verify();
    EXPECT_TRUE(detalhe.DBText2.Caption().isEmpty());
    EXPECT_TRUE(detalhe.MainTable["SEQUENCIAL_PRODUTO"].IsNull());
    user.Screenshot(detalhe, "liberacao_produto_desconhecido");

    // The release made from it is refused for the product it lacks.
    user.Expect("Não foi informado o produto. Por favor, verifique!");
    EXPECT_ERROR(detalhe.MainTable->Post(), "");
    user.Verify();
    // The count is still the one release of the test data.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.LIBERACAO_PRECO"), 1);
}

TEST_F(LiberacaoPreco, TheUsersBandsDecide)
{
    // Gives AGENTE a band by amount, from 4 to 5 a kilogram. A price of 58,50 takes off 4,40 and
    // is allowed, while 60 takes off only 2,90 and is refused, with the price in the message
    // instead of a percentage.
    Sql("INSERT INTO TALVO_VEN.FAIXA_LIBERACAO_PRECO VALUES (9, 'Por quilo', 4, 5, 'V')");
    Sql("INSERT INTO TALVO_VEN.FAIXA_LIBERACAO_PRECO_USER VALUES (9, 'AGENTE')");
    struct Caso {
        const char* usuario;
        double liberado;
        bool agrupadas;
        TFaixaLiberacao esperado;
    };
    // VENDAS may take off 3 %: 61,50 is 2,23 % and passes, 60 is 4,61 % and does not. GERENTE at
    // 60 passes by the band of 8 %, although 2,90 is more than the other band's 2,50, so without
    // grouping one fitting band is enough. ADMIN is accepted beyond the bands and flagged, and
    // CONSULTA, without a band, gets the message that names no percentage.
    const Caso casos[] = {
        {"VENDAS", 61.5, false, {}},
        {"VENDAS", 60, false, {false, false, "Usuário não tem permissão de liberação de preço de 4,61%"}},
        {"GERENTE", 60, false, {}},
        // Beyond its bands of 8 % and of 2,50 a kilogram, as the README tells a new user.
        {"GERENTE", 50, false, {false, false, "Usuário não tem permissão de liberação de preço de 20,51%"}},
        {"ADMIN", 50, false, {.foraAlcada = true}},
        {"CONSULTA", 62, false, {false, false, "Usuário não tem permissão para liberação de preço."}},
        {"AGENTE", 58.5, false, {}},
        {"AGENTE", 60, false, {false, false, "Usuário não tem permissão de liberação de preço de R$ 60,0000"}},
        {"AGENTE", 60, true, {false, false, "Usuário não tem permissão de liberação de preço de R$ 60,0000"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QString("%1 %2").arg(caso.usuario).arg(caso.liberado).toStdString());
        // The bands are those of the user logged in, so the login must come before the evaluation.
        LoginAs(caso.usuario);
        const TFaixaLiberacao faixa = AvaliaFaixaLiberacao(62.9, caso.liberado, caso.agrupadas);
        EXPECT_EQ(faixa.aceita, caso.esperado.aceita);
        EXPECT_EQ(faixa.foraAlcada, caso.esperado.foraAlcada);
        EXPECT_EQ(faixa.recusa, caso.esperado.recusa);
    }
}

TEST_F(LiberacaoPreco, GroupedOnlyTheLastKindOfBandDecides)
{
    // Grouped, VENDAS's bands are 0 to 3 % of the price, then 0 to 9 a kilogram: the amount band is the last.
    Sql("INSERT INTO TALVO_VEN.FAIXA_LIBERACAO_PRECO VALUES (9, 'Por quilo', 2, 9, 'V')");
    Sql("INSERT INTO TALVO_VEN.FAIXA_LIBERACAO_PRECO_USER VALUES (9, 'VENDAS')");
    LoginAs("VENDAS");
    // 62,90 less 56 is 6,90, which fits the amount band of 2 to 9 although 10,97 % is far beyond
    // the 3 %.
    EXPECT_TRUE(AvaliaFaixaLiberacao(62.9, 56, true).aceita);
    // 0,90 is only 1,43 % and would fit the percentage, but it lies below the 2 at which the
    // amount band starts. Ungrouped, the next line accepts the same price by its percentage.
    EXPECT_FALSE(AvaliaFaixaLiberacao(62.9, 62, true).aceita);
    EXPECT_TRUE(AvaliaFaixaLiberacao(62.9, 62, false).aceita);
}

TEST_F(LiberacaoPreco, APostIsRefusedForEachMissingOrWrongValue)
{
    struct Caso {
        const char* causa;
        NamedValues valores;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"inactive customer", {{"CODIGO_ENTIDADE_CLIENTE", 109}}, ClienteInativo},
        {"no product", {{"SEQUENCIAL_PRODUTO", Null}}, "Não foi informado o produto. Por favor, verifique!"},
        {"no price", {{"PRECO_LIBERADO", Null}}, "Não foi informado o Preço Liberado. Por favor, verifique!"},
        {"cancelled table",
         {{"NUMERO_TABELA", "77"}},
         "Tabela de Preço não existente ou não permitida para a empresa selecionada! "},
        {"condition of no situation",
         {{"NUMERO_TABELA", "200"}, {"SEQUENCIAL_TABELA_PRECO", 2}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", 2}},
         CondicaoNaoCadastrada},
        {"no expected quantity",
         {{"VARIACAO_UNIDADE_VENDIDA", 1}},
         "A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique."},
    };
    auto& lista = Lista();
    // One new release serves all the cases, because a refused post leaves it being inserted.
    OpenNew(F_LiberacaoPrecoDetalhe, lista.MainTable);
    const NamedValues valida{
        {"CODIGO_ENTIDADE_CLIENTE", 104}, {"CODIGO_CLIENTE", 104},  {"CODIGO_ENTIDADE_REPRESENTANTE", 201},
        {"CODIGO_REPRESENTANTE", 201},    {"NUMERO_TABELA", "100"}, {"SEQUENCIAL_TABELA_PRECO", 1},
        {"SEQUENCIAL_PRODUTO", 1},        {"PRECO_LIBERADO", 62.9}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.causa);
        // The valid values are written again before each case's wrong ones, so an error of the
        // case before does not decide this one. A field missing from valida is not reset by this
        // loop.
        for (const auto& [campo, valor] : valida)
            lista.MainTable[campo] = valor;
        for (const auto& [campo, valor] : caso.valores)
            lista.MainTable[campo] = valor;
        user.Expect(caso.mensagem);
        EXPECT_ERROR(lista.MainTable.Post(), "");
        EXPECT_TRUE(lista.MainTable.Inserting());
        user.Verify();
    }
}

// VENDAS's band is 3 % of picanha's 62,90. The bands judge the release before its table is looked at, so a table that
// does not exist is refused for the bands; without its previous price a release looks like no discount until the
// table's price, read at the post, makes it one.
TEST_F(LiberacaoPreco, TheBandsAreJudgedFirstAndAgainstThePriceAsRecomputed)
{
    const QString alemDaFaixa = "Usuário não tem permissão de liberação de preço de 20,51%";
    struct Caso {
        const char* caso;
        NamedValues valores;
        QString recusa;
    };
    // 62,90 to 50 is 20,51 % and beyond the band. 62,90 to 62 is 1,43 % and within it, so only
    // then is the missing table reported.
    const Caso casos[] = {
        {"beyond the band, no such table",
         {{"NUMERO_TABELA", "77"}, {"PRECO_ANTERIOR", 62.9}, {"PRECO_LIBERADO", 50}},
         alemDaFaixa},
        {"beyond the band, no previous price", {{"NUMERO_TABELA", "100"}, {"PRECO_LIBERADO", 50}}, alemDaFaixa},
        {"within the band, no such table",
         {{"NUMERO_TABELA", "77"}, {"PRECO_ANTERIOR", 62.9}, {"PRECO_LIBERADO", 62}},
         "Tabela de Preço não existente ou não permitida para a empresa selecionada! "},
    };
    LoginAs("VENDAS");
    auto& lista = Lista();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        OpenNew(F_LiberacaoPrecoDetalhe, lista.MainTable);
        for (const auto& [campo, valor] : NamedValues{{"CODIGO_CLIENTE", 104},
                                                      {"CODIGO_REPRESENTANTE", 201},
                                                      {"SEQUENCIAL_TABELA_PRECO", 1},
                                                      {"SEQUENCIAL_PRODUTO", 1}})
            lista.MainTable[campo] = valor;
        for (const auto& [campo, valor] : caso.valores)
            lista.MainTable[campo] = valor;
        user.Expect(caso.recusa);
        EXPECT_ERROR(lista.MainTable.Post(), "");
        // Holds in the case without a previous price as well: the post writes the table's price
        // into the release before the bands refuse it.
        EXPECT_EQ(lista.MainTable["PRECO_ANTERIOR"].Value(), 62.9);
        user.Verify();
        // Each case needs a release without the values of the last one, so it is cancelled and the
        // form closed before the next opens.
        lista.MainTable.Cancel();
        F_LiberacaoPrecoDetalhe->Close();
    }
}

TEST_F(LiberacaoPreco, TheReleasedPriceWarnsAtOnceButTheSaveDecides)
{
    LoginAs("VENDAS");
    auto& detalhe = Digita("60");
    user.Expect("Usuário não tem permissão de liberação de preço de 4,61%");
    // Leaving the price only warns. The same message has to be expected once more for the save,
    // which is the step that refuses.
    user.Press(Qt::Key_Tab);
    user.Verify();

    user.Expect("Usuário não tem permissão de liberação de preço de 4,61%");
    user.Click(detalhe.B_Grava);
    // Only the release of the test data is there, so the refused one was not stored.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.LIBERACAO_PRECO"), 1);
}

TEST_F(LiberacaoPreco, OrderEntryLeavesOnlyThePriceOpen)
{
    auto& detalhe = AbreDoPedido();
    // The order sent 0, and the form replaced it with the table's price. The released price is
    // kept as the order sent it.
    EXPECT_EQ(detalhe.MainTable["PRECO_ANTERIOR"].Value(), 62.9);
    EXPECT_EQ(detalhe.MainTable["PRECO_LIBERADO"].Value(), 61.9);
    EsperaSoOPrecoAberto(detalhe);

    user.Click(detalhe.B_Grava);
    // Ties the stored release to the line of the order it was made for.
    EXPECT_EQ(Liberado("SEQUENCIAL_ITEM_PEDIDO"), 7);
}

TEST_F(LiberacaoPreco, AnOrdersInactiveCustomerIsToldAndTheReleaseStillOpensWithOnlyThePriceOpen)
{
    Sql("UPDATE TALVO_VEN.ENTIDADE SET ATIVA = 0 WHERE CODIGO_ENTIDADE = 104");
    // The message stops the customer's exit alone: the rest of the order's data is still copied and locked.
    user.Expect("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    // The message appears while the form is opening, so it has to be expected before this call.
    auto& detalhe = AbreDoPedido();
    user.Verify();
    EXPECT_EQ(detalhe.MainTable["CODIGO_PRODUTO"].AsString(), "1001");
    EXPECT_EQ(detalhe.MainTable["PRECO_ANTERIOR"].Value(), 62.9);
    EXPECT_EQ(detalhe.MainTable["SEQUENCIAL_ITEM_PEDIDO"].Value(), 7);
    EsperaSoOPrecoAberto(detalhe);
}

TEST_F(LiberacaoPreco, AQuantityPricedTableTakesTheBandOfTheExpectedQuantity)
{
    Sql("UPDATE TALVO_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 1");
    // The discounted price, 59,755, less 1,00 from 100 kg and 2,00 from 500 kg.
    const std::pair<double, double> faixas[] = {{50, 59.755}, {100, 59.755}, {300, 58.755}, {800, 57.755}};
    for (const auto& [quantidade, preco] : faixas)
        EXPECT_NEAR(PrecoAnteriorTabela(1, 1, Null, quantidade)->PRECO.AsFloat(), preco, 1e-9) << quantidade;
    EXPECT_EQ(PrecoAnteriorTabela(1, 1, Null, 0)->PRECO_CUSTO, 50.32);
    // A product without a price in the table gives an empty result and not a price of zero; the
    // worksheet's ValidaQuantidade relies on this to leave the row alone.
    EXPECT_FALSE(PrecoAnteriorTabela(1, 99, Null, 0));
}

TEST_F(LiberacaoPreco, TheWorksheetOpensFromTheListByItsLetter)
{
    LoginAs("GERENTE");
    auto& lista = Lista();
    user.Focus(lista.DBGrid1);
    // The key press does not return until the modal worksheet closes, so what to do inside it is
    // handed over beforehand.
    user.ExpectModal<TF_LiberacaoPrecoProduto>([&](TF_LiberacaoPrecoProduto& planilha) { user.Close(planilha); });
    user.Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(lista.DBGrid1.Focused());
}

TEST_F(LiberacaoPreco, TheWorksheetListsTheDefaultProductsAndStoresARowWhenItIsLeft)
{
    LoginAs("GERENTE");
    auto& planilha = Open(F_LiberacaoPrecoProduto);
    // Nothing is chosen yet, so the list opened by the form leaves the grid disabled.
    EXPECT_FALSE(planilha.DTVProduto.Enabled());
    user.TypeAndLeave(planilha.NumEdit2, "104");
    EXPECT_EQ(planilha.NumEdit1.Text(), "201");
    EXPECT_EQ(planilha.NumEdit3.Text(), "100");
    EXPECT_FALSE(planilha.NumEdit4.Enabled());
    // Table 100 has no condition whose exit would list the products, so the list is asked for
    // here.
    user.Click(planilha.b_execute);
    user.Screenshot(planilha);

    // Picanha has this month's release; the minced meat is a default product priced at its minimum.
    EXPECT_EQ(ColumnTexts(planilha.DTVProduto, "CODIGO_PRODUTO"), (QStringList{"1001", "2001"}));
    EXPECT_EQ(ColumnTexts(planilha.DTVProduto, "PRECO_LIBERADO"), (QStringList{"60,00", "0,00"}));
    EXPECT_EQ(ColumnTexts(planilha.DTVProduto, "PRECO_ANTERIOR"), (QStringList{"62,90", "23,56"}));
    // Picanha has a release, but it is also a default product, and those cannot be deleted in the
    // worksheet.
    EXPECT_FALSE(planilha.B_Exclui.Enabled());

    user.TypeInCell(planilha.DTVProduto, {"CODIGO_PRODUTO", "2001"}, "PRECO_LIBERADO", "23");
    // Moving to another row posts the one just edited, and that stores it. A price of 23 is 0,56
    // below 23,56, which GERENTE may release.
    user.PickRow(planilha.DTVProduto, {"CODIGO_PRODUTO", "1001"});
    const auto liberada = CriaQuery("SELECT * FROM TALVO_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_PRODUTO = 5");
    EXPECT_EQ(liberada["PRECO_LIBERADO"].Value(), 23);
    // No date was typed, so the period is the one that the form sets when shown, today on both
    // sides.
    EXPECT_EQ(liberada["DATA_VENCIMENTO_FINAL"].AsDateTime(), Today());
    EXPECT_EQ(liberada["CODIGO_EMPRESA"].Value(), 1);
}

TEST_F(LiberacaoPreco, AWorksheetRowLeftWithoutAReleasedPriceIsTakenAndStoresNothing)
{
    // VENDAS may take off only 3 %. Were the empty released price judged as a discount from 23,56
    // to 0, leaving the row would be refused.
    LoginAs("VENDAS");
    auto& planilha = Open(F_LiberacaoPrecoProduto);
    user.TypeAndLeave(planilha.NumEdit2, "104");
    user.Click(planilha.b_execute);
    // The minced meat has no release: its row shows the minimum price and no released price.
    user.TypeInCell(planilha.DTVProduto, {"CODIGO_PRODUTO", "2001"}, "COMISSAO", "5");
    // The commission of 5 is set back to 0 at the post, and the row is left without a message.
    user.PickRow(planilha.DTVProduto, {"CODIGO_PRODUTO", "1001"});
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_PRODUTO = 5"), 0);
    EXPECT_EQ(ColumnTexts(planilha.DTVProduto, "CODIGO_PRODUTO"), (QStringList{"1001", "2001"}));
}

// The agent's refusal ends the customer's exit: no table is proposed for a customer whose agent is inactive.
TEST_F(LiberacaoPreco, TheWorksheetRefusesTheCustomersInactiveAgentAndProposesNoTable)
{
    LoginAs("GERENTE");
    Sql("UPDATE TALVO_VEN.ENTIDADE SET ATIVA = 0 WHERE CODIGO_ENTIDADE = 201");
    // Gives the customer a table of its own, to which the table's exit falls back. The empty table
    // field below thus shows that this exit was never reached.
    Sql("UPDATE TALVO_FIN.CLIENTE SET SEQUENCIAL_TABELA_PRECO = 3 WHERE CODIGO_CLIENTE = 104");
    auto& planilha = Open(F_LiberacaoPrecoProduto);
    user.Expect("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    user.TypeAndLeave(planilha.NumEdit2, "104");
    user.Verify();
    // The refused agent's code stays in sight, but its key is 0, so the grid remains disabled.
    EXPECT_EQ(planilha.NumEdit1.Text(), "201");
    EXPECT_EQ(planilha.NumEdit3.Text(), "");
    EXPECT_EQ(planilha.Label6.Caption(), "");
    EXPECT_FALSE(planilha.DTVProduto.Enabled());
}

TEST_F(LiberacaoPreco, TheWorksheetStoresTheReleasesForTheCompanyItLists)
{
    LoginAs("GERENTE");
    // Moves the table to company 2, so that leaving the customer finds it only with that company
    // chosen in the combo.
    Sql("UPDATE TALVO_VEN.TABELA_PRECO SET CODIGO_EMPRESA = 2 WHERE NUMERO_TABELA = '100'");
    auto& planilha = Open(F_LiberacaoPrecoProduto);
    // The query builds the text of the combo's item. Oracle's TO_CHAR(2, '09') keeps a place for
    // the sign, which gives " 02" between the brackets.
    user.Pick(planilha.dblEmpresa,
              SelectValue("SELECT '(' || TO_CHAR(2, '09') || ') ' || RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA "
                          "WHERE CODIGO_EMPRESA = 2")
                  .AsString());
    user.TypeAndLeave(planilha.NumEdit2, "104");
    user.Click(planilha.b_execute);
    user.TypeInCell(planilha.DTVProduto, {"CODIGO_PRODUTO", "2001"}, "PRECO_LIBERADO", "23");
    user.PickRow(planilha.DTVProduto, {"CODIGO_PRODUTO", "1001"});

    EXPECT_EQ(SelectValue("SELECT CODIGO_EMPRESA FROM TALVO_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_PRODUTO = 5"), 2);
    EXPECT_EQ(planilha.v_codigo_empresa, 2);
    // The combo's value becomes 0, and the company for storing goes back to that of the opening,
    // 1.
    user.Pick(planilha.dblEmpresa, "<Todas>");
    EXPECT_EQ(planilha.v_codigo_empresa, 1);
}

TEST_F(LiberacaoPreco, TheWorksheetDeletesTheReleasesOfAProductThatIsNoDefault)
{
    auto& planilha = Open(F_LiberacaoPrecoProduto);
    user.TypeAndLeave(planilha.NumEdit2, "104");
    // Listing is what enables the add button, since the controls are set when the query opens.
    user.Press(Qt::Key_F9);
    user.Click(planilha.B_Adiciona);
    user.TypeInCell(planilha.DTVProduto, "CODIGO_PRODUTO", "1002");
    user.TypeInCell(planilha.DTVProduto, "PRECO_LIBERADO", "30");
    // Stores the new row before reading the list again, so 1002 appears without the row being left
    // first.
    user.Click(planilha.b_execute);
    EXPECT_EQ(ColumnTexts(planilha.DTVProduto, "CODIGO_PRODUTO"), (QStringList{"1001", "1002", "2001"}));

    user.PickRow(planilha.DTVProduto, {"CODIGO_PRODUTO", "1002"});
    // 1002 is no default product, so the button opens for it.
    ASSERT_TRUE(planilha.B_Exclui.Enabled());
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Click(planilha.B_Exclui);
    EXPECT_EQ(ColumnTexts(planilha.DTVProduto, "CODIGO_PRODUTO"), (QStringList{"1001", "2001"}));
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_PRODUTO = 2"), 0);
}

TEST_F(LiberacaoPreco, TheWorksheetLooksAProductUpByF3AndTheNetworkLocksTheQuantity)
{
    // Set before the list is opened, because the worksheet reads the company's parameters at that
    // moment.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET LIBERAR_PRECO_ACORDO_QTDE_NEG = 1");
    Sql("UPDATE TALVO_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 1 WHERE NUMERO_TABELA = '100'");
    auto& planilha = Open(F_LiberacaoPrecoProduto);
    user.TypeAndLeave(planilha.NumEdit2, "104");
    user.Press(Qt::Key_F9);
    GridColumn& quantidade = planilha.DTVProduto["PESO_MINIMO_LIBERACAO"];
    EXPECT_FALSE(quantidade.ReadOnly());
    // Ticking the network box locks the quantity at once, without a new list, and clearing it
    // opens the column again.
    user.Click(planilha.CheckBox1);
    EXPECT_TRUE(quantidade.ReadOnly());
    user.Click(planilha.CheckBox1);
    EXPECT_FALSE(quantidade.ReadOnly());

    user.Click(planilha.B_Adiciona);
    // Prepares the answer of the search that F3 opens in the next step.
    ExpectLookup("1002");
    user.Press(Qt::Key_F3);
    EXPECT_EQ(planilha.Q_Produtos["CODIGO_PRODUTO"].Value(), "1002");
    // The description comes from CarregaProduto, so it shows that the search fills the row just as
    // a typed code does.
    EXPECT_FALSE(planilha.Q_Produtos["DESCRICAO"].IsNull());
}

TEST_F(LiberacaoPreco, DefaultProductsAreAddedOnceAndRemoved)
{
    auto& padrao = Open(F_LiberacaoPrecoProdutoPadrao);
    EXPECT_EQ(ColumnTexts(padrao.DBGrid1, "CODIGO_PRODUTO"), (QStringList{"1001", "2001"}));

    ExpectLookup("4001");
    user.Click(padrao.B_Adiciona);
    EXPECT_EQ(ColumnTexts(padrao.DBGrid1, "CODIGO_PRODUTO"), (QStringList{"1001", "2001", "4001"}));

    user.PickRow(padrao.DBGrid1, {"CODIGO_PRODUTO", "1001"});
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Click(padrao.B_Exclui);
    EXPECT_EQ(ColumnTexts(padrao.DBGrid1, "CODIGO_PRODUTO"), (QStringList{"2001", "4001"}));
    // Product 1 is picanha: taking it off the default list leaves its release stored.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_PRODUTO = 1"), 1);
}

TEST_F(LiberacaoPreco, TheMostSpecificAgreementIsShown)
{
    // A rule for everyone and one for the customer: the customer's wins, the empty keys counting as the least.
    Sql("INSERT INTO TALVO_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, DESCONTO_INSTRUCAO) VALUES (1, 3)");
    Sql("INSERT INTO TALVO_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_CLIENTE, DESCONTO_INSTRUCAO, "
        "DESCONTO_INSTRUCAO_ACRESCIDO) VALUES (2, 104, 5, 1)");
    // Comes after both rules are inserted, since the agreement is shown while the release is being
    // typed.
    auto& detalhe = Digita("60");

    EXPECT_TRUE(detalhe.gbAcordoComercial.Visible());
    EXPECT_EQ(detalhe.dblblDescontoFixo.Caption(), "5,00");
    EXPECT_TRUE(detalhe.chkDescontoAcrescido.Checked());
    EXPECT_EQ(detalhe.lblVlrValorTabela.Caption(), "59,7600"); // 62,90 less 5 %, to the cent
}

// Customers 102 and 103 are branches of 101. An agreement marked for the network holds by the same four keys as any
// other: the head office's is not shown for a branch.
TEST_F(LiberacaoPreco, ANetworkAgreementHoldsByTheSameKeysAsAnyOther)
{
    Sql("INSERT INTO TALVO_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_CLIENTE, DESCONTO_INSTRUCAO, "
        "INCLUIR_REDE) VALUES (3, 101, 7, 1)");
    // The agreement belongs to 101. It is shown for the head office itself and not for 102,
    // although it is marked for the network.
    for (const auto& [cliente, mostra] : {std::pair{"101", true}, std::pair{"102", false}}) {
        SCOPED_TRACE(cliente);
        auto& detalhe = Digita("60", cliente);
        EXPECT_EQ(detalhe.gbAcordoComercial.Visible(), mostra);
        detalhe.MainTable->Cancel();
        detalhe.Close();
    }
}

// GERENTE's release of picanha at 60,00 (4,61 % off 62,90) lies beyond VENDAS's band of 3 %, and AGENTE has no band:
// a deletion asks its question and judges no band, whoever deletes.
TEST_F(LiberacaoPreco, AReleaseIsDeletedAfterTheQuestionWhateverTheUsersBands)
{
    for (const char* usuario : {"VENDAS", "AGENTE", "GERENTE"}) {
        SCOPED_TRACE(usuario);
        // Leaves only release 1, and the insert below brings it back when the user before has
        // deleted it. Each user therefore starts from the same row.
        Sql("DELETE FROM TALVO_VEN.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO <> 1");
        if (Scalar("SELECT COUNT(*) FROM TALVO_VEN.LIBERACAO_PRECO").AsInteger() == 0)
            Sql("INSERT INTO TALVO_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                "CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, "
                "DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL, COMISSAO, ALTERA_COMISSAO, PRECO_CUSTO_ANTERIOR, "
                "PRECO_CUSTO_LIBERADO, ALTERA_PRECO_CUSTO, VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA, REDE, USUARIO) "
                "SELECT 1, 1, 104, 201, 1, 1, 62.9, 60, TRUNC(SYSDATE, 'MM'), LAST_DAY(TRUNC(SYSDATE)), 0, 0, 50.32, "
                "0, 0, 0, 0, 0, 'GERENTE' FROM DUAL");
        LoginAs(usuario);
        auto& lista = Lista();
        // The deletion acts on the list's current row, so the list is first placed on the release.
        ASSERT_TRUE(lista.MainTable.Locate({{"ID_LIBERACAO_PRECO", 1}}));
        // Answered with No first: the release must survive the question before the second click
        // deletes it.
        user.Expect("Deseja excluir registro?", Answer::No);
        user.Click(lista.B_Exclui);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_VEN.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO = 1").AsInteger(), 1);
        user.Expect("Deseja excluir registro?", Answer::Yes);
        user.Click(lista.B_Exclui);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_VEN.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO = 1").AsInteger(), 0);
        user.Close(lista);
    }
}

// A released price is a price: whoever releases, even beyond the bands, nothing of zero or less is stored, from the
// list, from the worksheet or by a plain statement, and the refusal names the product.
TEST_F(LiberacaoPreco, AReleasedPriceIsAboveZero)
{
    const QString recusa = PrecoLiberadoNaoPositivo("1001");
    // ADMIN alone may release beyond the bands.
    for (const char* usuario : {"ADMIN"}) {
        SCOPED_TRACE(usuario);
        LoginAs(usuario);
        // Zero is tried beside the negative prices: the detail form refuses it, while a worksheet
        // row left at zero is accepted and stores nothing.
        for (const char* liberado : {"-62,90", "-0,01", "-1,00", "0,00"}) {
            SCOPED_TRACE(liberado);
            auto& detalhe = Digita(liberado);
            user.Expect(recusa);
            user.Click(detalhe.B_Grava);
            EXPECT_TRUE(detalhe.Visible());
            EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.LIBERACAO_PRECO"), 1);
            user.Verify();
            detalhe.MainTable->Cancel();
            detalhe.Close();
        }
    }

    auto& planilha = Open(F_LiberacaoPrecoProduto);
    user.TypeAndLeave(planilha.NumEdit2, "104");
    user.Click(planilha.b_execute);
    // ADMIN is still logged in, so the refusal cannot come from the bands. The row is posted, and
    // refused, when the other row is picked.
    user.Expect(PrecoLiberadoNaoPositivo("2001"));
    user.TypeInCell(planilha.DTVProduto, {"CODIGO_PRODUTO", "2001"}, "PRECO_LIBERADO", "-1");
    user.PickRow(planilha.DTVProduto, {"CODIGO_PRODUTO", "1001"});
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_PRODUTO = 5"), 0);

    EXPECT_TRUE(rc::check("no release of zero or less is stored", [&] {
        // The upper end of inRange is left out, so the numbers run from -10000000 to 0. Divided by
        // 10000, they give prices from -1000 to 0 in steps of 0,0001, zero included.
        const double liberado = *rc::gen::inRange(-10000000, 1) / 10000.0;
        RC_ASSERT(Raises(
            [&] {
                // A plain statement passes none of the screens, so here the database itself has to
                // refuse.
                Sql("UPDATE TALVO_VEN.LIBERACAO_PRECO SET PRECO_LIBERADO = :P", {{"P", liberado}});
            },
            recusa));
    }));
    // A null is neither zero nor negative, so it gets a check of its own.
    EXPECT_ERROR(Sql("UPDATE TALVO_VEN.LIBERACAO_PRECO SET PRECO_LIBERADO = NULL"), recusa);
}
