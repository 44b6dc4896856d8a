// The checks that run before a line is written, as the user meets them in the item form.
#include "sales/orders/item/tests/ItemPedido.h"

namespace {

// One refusal: what to prepare, what to change and the message due. An empty string skips its
// step. The test looks at the first character of the optional texts, so they must be "" and not
// null. The cause also becomes the test's name, so it has to be unique and made of letters, digits
// and underscores only.
struct Recusa {
    const char* causa;
    /// Run on the sample company before the order is opened.
    const char* preparo;
    /// What the user changes on line 1 of order 1 (5 boxes of picanha at 62,90): quantity, price, billing unit,
    /// shipping mode.
    const char* quantidade;
    // Typed into the field as a user would, with a decimal comma, as in "59,75".
    const char* preco;
    // Set on the dataset field directly, as the shipping mode is, without going through a control.
    const char* unidadeFaturamento;
    const char* modoEmbarque;
    const char* mensagem;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Recusa. Failures then show the cause instead of the raw bytes of the struct.
void PrintTo(const Recusa& recusa, std::ostream* os)
{
    *os << recusa.causa;
}

// Adds the parameter in a class of its own, so that ItemPedido itself stays usable with TEST_F.
class RegrasItem : public ItemPedido, public testing::WithParamInterface<Recusa> {};

} // namespace

// Each refusal leaves the line as typed in the item form, and the stored line as it was.
TEST_P(RegrasItem, RefusesTheLineWithItsMessage)
{
    const Recusa& caso = GetParam();
    // Runs before the order is opened, so whatever the screens read on opening is already
    // prepared.
    if (*caso.preparo)
        Sql(caso.preparo);
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);

    if (*caso.modoEmbarque)
        item.MainTable["MODO_EMBARQUE"] = caso.modoEmbarque;
    if (*caso.unidadeFaturamento)
        item.MainTable["UNIDADE_MEDIDA_FATURAMENTO"] = caso.unidadeFaturamento;
    if (*caso.quantidade)
        user.Type(item.DBEdit2, caso.quantidade);
    if (*caso.preco)
        user.Type(item.DBEdit3, caso.preco);
    // The message is queued just before the save, so it is the save that has to bring it up.
    user.Expect(caso.mensagem);
    user.Click(item.B_Grava);

    EXPECT_TRUE(item.Visible());
    // The dataset must still be in edit mode, or the user could not correct the line and save
    // again.
    EXPECT_TRUE(item.MainTable->Editing());
    // Every case types a quantity other than 5, so finding 5 here shows that nothing was written.
    EXPECT_EQ(Linha(1, "QUANTIDADE"), 5);
    EXPECT_EQ(Linha(1, "VALOR_UNITARIO"), 62.9);
}

// Each case breaks one rule and keeps clear of the others. PrecoMinimo: 62,90 less 5 % is 59,7550,
// and 59,75 falls just short of it. PrecoMaximo goes one ten-thousandth over 70 and deletes the
// released prices, because a release can lift the ceiling. UnidadeFaturamentoIgualAVendida
// registers a conversion for UN, so the line gets past the check on unregistered units and reaches
// the one that compares the two units.
INSTANTIATE_TEST_SUITE_P(
    Causas, RegrasItem,
    testing::Values(
        Recusa{"Quantidade", "", "0", "", "", "", "Valor inválido para o campo quantidade.\nValor informado: 0"},
        Recusa{"LinhaDoAgente",
               "DELETE FROM TALVO_VEN.LINHA_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 201 AND SEQUENCIAL_LINHA = 1",
               "4", "", "", "",
               "Este produto pertence a uma linha que não está liberada para o agente.\nVerifique as preferências do "
               "cadastro do agente."},
        Recusa{"PesoLiquido", "UPDATE TALVO_VEN.PRODUTO SET PESO_LIQUIDO = 0 WHERE SEQUENCIAL_PRODUTO = 1", "4", "", "",
               "", "Produto sem Peso Líquido Cadastrado!"},
        Recusa{"VendaLiberada",
               "UPDATE TALVO_VEN.ITEM_PRECO SET VENDA_LIBERADA = 0 WHERE SEQUENCIAL_TABELA_PRECO = 1 AND "
               "SEQUENCIAL_PRODUTO = 1",
               "4", "", "", "", "Este produto não está liberado na tabela de preço ! "},
        // The table allows 5 % off 62,90.
        Recusa{"PrecoMinimo", "", "4", "59,75", "", "", "Valor unitário não pode ser menor que 59,7550 !"},
        Recusa{"PrecoMaximo",
               "BEGIN UPDATE TALVO_VEN.ITEM_PRECO SET PRECO_MAXIMO = 70 WHERE SEQUENCIAL_TABELA_PRECO = 1 AND "
               "SEQUENCIAL_PRODUTO = 1; DELETE FROM TALVO_VEN.LIBERACAO_PRECO; END;",
               "4", "70,0001", "", "", "O valor máximo permitido é de R$ 70,0000"},
        Recusa{"UnidadeFaturamento", "", "4", "", "PC", "",
               "Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade "
               "do cadastro de produto."},
        Recusa{
            "UnidadeFaturamentoIgualAVendida",
            "BEGIN UPDATE TALVO_VEN.PARAMETROS SET HABILITA_CRITERIO_FATURAMENTO = 1; "
            "INSERT INTO TALVO_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO) VALUES (901, 'UN'); "
            "END;",
            "4", "", "UN", "",
            "A unidade de medida do critério de faturamento tem que ser diferente da unidade de medida informada no "
            "folder geral opção \"Tipo de Medida\"."},
        Recusa{"PedidoAgrupado",
               "BEGIN UPDATE TALVO.CONFIG_TALVO SET UTILIZA_PEDIDO_PLATAFORMA = '1'; "
               "INSERT INTO TALVO_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (1, 1); "
               "END;",
               "4", "", "", "",
               "Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É necessário Desfazer o "
               "Agrupamento para efetuar a alteração!"}),
    [](const testing::TestParamInfo<Recusa>& info) { return info.param.causa; });

// A customer that asks for its own codes on the invoice gets no product code of blanks.
TEST_F(ItemPedido, ACustomersProductCodeOfBlanksIsNoCode)
{
    Sql("UPDATE TALVO_FIN.CLIENTE SET EXIGE_INF_PEDIDO_COMPRA_XML = 1 WHERE CODIGO_CLIENTE = 104");
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);
    // The customer's item number is filled in, so the product code is the only thing the save can
    // miss.
    user.TypeAndLeave(item.edtItemPedidoCliente, "1");
    // Spaces and a tab: a test for an empty text alone would let this through.
    user.TypeAndLeave(item.edtCodigoProdutoCliente, " \t ");
    user.Expect("ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!");
    user.Click(item.B_Grava);
    EXPECT_TRUE(item.edtCodigoProdutoCliente.Focused());
    EXPECT_TRUE(item.MainTable->Editing());
}

TEST_F(ItemPedido, AShippedLineKeepsItsShippingMode)
{
    Sql("INSERT INTO TALVO_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 1)");
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);

    // The stored mode is L, so B is a real change and the save has to look for shipments.
    item.MainTable["MODO_EMBARQUE"] = "B";
    user.ExpectError("Existe Expedição efetuada para este item!\nFaça o estorno para poder alterar a \"Forma de "
                     "Expedição\"!");
    user.Click(item.B_Grava);
    EXPECT_EQ(Linha(1, "MODO_EMBARQUE"), "L");
}

TEST_F(ItemPedido, ALineLimitRefusesOnlyNewLines)
{
    auto& pedido = AbrePedido(1);
    // Order 1 already holds two lines, so a limit of 2 leaves no room for a third.
    pedido.limite_itens_pedido = 2;
    auto& item = NovaLinha(pedido);
    user.TypeAndLeave(item.Codigo_Produto, "1002");
    user.Type(item.DBEdit2, "2");
    user.Expect("Quantidade de itens maior que a quantidade permitida.");
    user.Click(item.B_Grava);
    // The refused line is still being typed. It is dropped before AlteraLinha replaces the form.
    Abandona(item.B_Sair);

    // Changing a line of an order at its limit is fine.
    auto& linha = AlteraLinha(pedido, 2);
    user.Type(linha.DBEdit2, "110");
    user.Click(linha.B_Grava);
    // The line held 120 before. The order still has two lines, so an edit does not count against
    // the limit.
    EXPECT_EQ(Linha(2, "QUANTIDADE"), 110);
}

TEST_F(ItemPedido, TheFloorComparesTheTablePriceCutAndTheMinimumRounded)
{
    // A table derived from a base table compares its price with the unit price cut to 4 places.
    Sql("BEGIN UPDATE TALVO_VEN.TABELA_PRECO SET SEQUENCIAL_TABELA_BASE = 2 WHERE SEQUENCIAL_TABELA_PRECO = 1; "
        "UPDATE TALVO_VEN.ITEM_PRECO SET PRECO = 10, PERMITE_DESCONTO = 0 WHERE SEQUENCIAL_PRODUTO = 1; "
        "DELETE FROM TALVO_VEN.LIBERACAO_PRECO; END;");
    // With the price at 10, no discount allowed and no released price left, the floor is exactly
    // 10 in both halves of the test.
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);
    // Cut to 4 places this is 9,9999, which is below 10, so the line is refused.
    item.MainTable["VALOR_UNITARIO"] = 9.99999;
    user.Expect("Valor unitário não pode ser menor que 10,0000 !");
    user.Click(item.B_Grava);
    Abandona(item.B_Sair);

    // Without a base table the minimum is compared with the unit price rounded.
    Sql("UPDATE TALVO_VEN.TABELA_PRECO SET SEQUENCIAL_TABELA_BASE = NULL");
    // The order stays open while the table changes, so this half relies on the base table being
    // read after the order was opened.
    auto& outra = AlteraLinha(pedido, 1);
    outra.MainTable["VALOR_UNITARIO"] = 9.99999;
    user.Click(outra.B_Grava);
    // For the check 9,99999 rounds to 10,0000 and passes, yet the value stored is the one cut to 4
    // places.
    EXPECT_EQ(Linha(1, "VALOR_UNITARIO"), 9.9999);
}

TEST_F(ItemPedido, APriceReleasedBelowTheMinimumStandsWithOrWithoutABaseTable)
{
    // The table allows 5 % off 62,90; the customer's release for picanha goes lower.
    Sql("UPDATE TALVO_VEN.LIBERACAO_PRECO SET PRECO_LIBERADO = 50 WHERE ID_LIBERACAO_PRECO = 1");
    auto& pedido = AbrePedido(1);
    // Runs the same prices without and with a base table, since the floor is compared differently
    // in the two cases.
    for (const char* base : {"NULL", "2"}) {
        SCOPED_TRACE(base);
        Sql(QString("UPDATE TALVO_VEN.TABELA_PRECO SET SEQUENCIAL_TABELA_BASE = %1 WHERE SEQUENCIAL_TABELA_PRECO = 1")
                .arg(base));
        auto& abaixo = AlteraLinha(pedido, 1);
        user.Type(abaixo.DBEdit2, "4");
        // One hundredth under the release. The floor named in the message is the released 50, not
        // the 59,7550 that the 5 % would give.
        user.Type(abaixo.DBEdit3, "49,99");
        user.Expect("Valor unitário não pode ser menor que 50,0000 !");
        user.Click(abaixo.B_Grava);
        // The click that brings the user back to the price after the message selects it, as Tab does, so that what
        // is typed replaces it.
        ASSERT_TRUE(abaixo.DBEdit3.Focused());
        user.Click(abaixo.DBEdit3);
        // Typed without naming a control, so it goes to the focused field. Had the click not
        // selected the old text, the result would not be just "80".
        user.Type("80");
        EXPECT_EQ(abaixo.DBEdit3.Text(), "80");
        Abandona(abaixo.B_Sair);

        auto& liberado = AlteraLinha(pedido, 1);
        user.Type(liberado.DBEdit2, "4");
        // The released price itself is accepted: the floor is inclusive.
        user.Type(liberado.DBEdit3, "50");
        user.Click(liberado.B_Grava);
        EXPECT_EQ(Linha(1, "VALOR_UNITARIO"), 50);
    }
}

TEST_F(ItemPedido, AReleasedPriceLiftsTheCeilingAndACategoryUnderApprovalOnlyWarns)
{
    // The release at 75 is above the ceiling of 70 and expires today, so the test also needs a
    // release to hold on its last day.
    Sql("BEGIN UPDATE TALVO_VEN.ITEM_PRECO SET PRECO_MAXIMO = 70 WHERE SEQUENCIAL_PRODUTO = 1; "
        "INSERT INTO TALVO_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
        "SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_LIBERADO, DATA_VENCIMENTO) "
        "VALUES (900, 1, 104, 1, 3, 1, 75, TRUNC(SYSDATE)); END;");
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);
    user.Type(item.DBEdit2, "4");
    // Over the table's 70 but within the release at 75, so no message is due.
    user.Type(item.DBEdit3, "74");
    user.Click(item.B_Grava);
    EXPECT_EQ(Linha(1, "VALOR_UNITARIO"), 74);

    auto& acima = AlteraLinha(pedido, 1);
    user.Type(acima.DBEdit2, "3");
    // Over the release as well. The message now names 75, which has replaced 70 as the ceiling.
    user.Type(acima.DBEdit3, "76");
    user.Expect("O valor máximo permitido é de R$ 75,0000");
    user.Click(acima.B_Grava);
    Abandona(acima.B_Sair);

    Sql("BEGIN UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = 'METODO_O'; "
        "UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 2 WHERE SEQUENCIAL_PEDIDO = 1; END;");
    // The order is opened again so that the screen takes up the category just changed.
    auto& aprovacao = AbrePedido(1);
    auto& linha = AlteraLinha(aprovacao, 1);
    user.Type(linha.DBEdit2, "3");
    user.Type(linha.DBEdit3, "76");
    user.Expect("O valor máximo permitido é de R$ 75,0000. O Pedido será enviado para Aprovação!");
    user.Click(linha.B_Grava);
    // The same price that was refused above is now stored, and the order is marked as needing
    // approval.
    EXPECT_EQ(Linha(1, "VALOR_UNITARIO"), 76);
    EXPECT_TRUE(aprovacao.necessitaAprovacao);
}

// The line is priced in its own product's line, whatever product the item form chose last.
TEST_F(ItemPedido, AnEditedLineIsPricedInItsOwnProductLine)
{
    // Agent 201 is paid on the table price, which is recorded with the line.
    Sql("UPDATE TALVO_FIN.REPRESENTANTE SET ID_TIPO_COMISSAO = 2 WHERE CODIGO_REPRESENTANTE = 201");
    auto& pedido = AbrePedido(1);
    pedido.sequencial_linha = 2;
    auto& item = AlteraLinha(pedido, 1);
    user.Type(item.DBEdit2, "4");
    user.Click(item.B_Grava);
    EXPECT_EQ(Linha(1, "QUANTIDADE"), 4);
    EXPECT_EQ(Linha(1, "VALOR_UNITARIO_TABELA"), 62.9);

    pedido.Lista.vQtdeNegociadaPorItem = true;
    auto& outra = AlteraLinha(pedido, 1);
    // The price is filled in when the quantity is left, so typing alone would not be enough.
    user.TypeAndLeave(outra.DBEdit2, "3");
    // The customer's release for picanha.
    EXPECT_EQ(outra.MainTable["VALOR_UNITARIO"].AsFloat(), 60);
}

TEST_F(ItemPedido, ARefusedLineAddsNothingToTheOrdersRunningTotal)
{
    auto& pedido = AbrePedido(1);
    const double total = pedido.MainTable["VALOR_TOTAL"].AsFloat();
    auto& item = AlteraLinha(pedido, 1);
    user.Type(item.DBEdit2, "6");
    // The order is closed while the item form is already open, so only a check made at the save
    // can notice it.
    Sql("UPDATE TALVO_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 1");
    // Two attempts, because a total raised before the check would grow with each refusal.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        user.Expect("Alteração não permitida! O Pedido já foi faturado!");
        user.Click(item.B_Grava);
    }
    EXPECT_EQ(pedido.MainTable["VALOR_TOTAL"].AsFloat(), total);

    Sql("UPDATE TALVO_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = 1");
    // The same form saves without retyping: the refusals kept the 6 boxes.
    user.Click(item.B_Grava);
    // One more box of 20 kg at 62,90.
    EXPECT_EQ(pedido.MainTable["VALOR_TOTAL"].AsFloat(), total + 1258);
}

TEST_F(ItemPedido, ACampaignLineSellsAtNoLessThanTheCampaignPrice)
{
    // Line 1 sells acém under the campaign, at its price of 20,50.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 4, ID_CAMPANHA_FIFO = 1, VALOR_UNITARIO = 20.5 "
        "WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
    // The campaign is set on the stored line beforehand, since the item form decides on opening
    // whether the price is locked.
    auto& pedido = AbrePedido(1);
    auto& item = AlteraLinha(pedido, 1);
    EXPECT_FALSE(item.DBEdit3.Enabled());
    EXPECT_TRUE(item.PnlItemPedidoCampanhaFIFO.Visible());

    // Half a ten-thousandth below passes, and the campaign's price is stored.
    item.MainTable["VALOR_UNITARIO"] = 20.49996;
    // At 4 places 20,49996 rounds to 20,5000, equal to the campaign price.
    user.Click(item.B_Grava);
    EXPECT_EQ(Linha(1, "VALOR_UNITARIO"), 20.5);

    auto& abaixo = AlteraLinha(pedido, 1);
    // The price field is disabled for a campaign line, so the test sets the value on the dataset.
    abaixo.MainTable["VALOR_UNITARIO"] = 20.4;
    user.Expect("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ 20,5000 ) !");
    user.Click(abaixo.B_Grava);
    // Unlike the refusals in RegrasItem, this one empties the quantity and the price instead of
    // leaving them as typed.
    EXPECT_TRUE(abaixo.MainTable["QUANTIDADE"].IsNull());
    EXPECT_TRUE(abaixo.MainTable["VALOR_UNITARIO"].IsNull());
    EXPECT_EQ(Linha(1, "VALOR_UNITARIO"), 20.5);
}

TEST_F(ItemPedido, AClosedOrderOnlyLetsItsLinesBeLookedAt)
{
    auto& pedido = AbrePedido(2);
    EXPECT_FALSE(pedido.B_Adiciona.Enabled());
    EXPECT_FALSE(pedido.B_Exclui.Enabled());
    EXPECT_FALSE(pedido.btnCortarProdutoPedido.Enabled());
    auto& item = AlteraLinha(pedido, 3);
    for (TControl* campo : std::initializer_list<TControl*>{&item.Codigo_Produto, &item.DBEdit2, &item.DBEdit3})
        EXPECT_FALSE(campo->Enabled()) << campo->Caption().toStdString();
}
