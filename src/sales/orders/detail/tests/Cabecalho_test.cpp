/*
 * Drives the order header's screen as a user would and checks what it shows, proposes, refuses and
 * stores. A test prepares rows and parameters first, because the screen reads them while it opens
 * and checks, and then opens order 1 with AbrePedido, a blank order with NovoPedido, or the modal
 * form through EditarPedido. Messages are announced with user.Expect before the action that raises
 * them, and a modal form is driven inside its ExpectModal callback. MainTable gives the value on
 * the screen and Gravado the stored one, so the two together tell a proposal from a save.
 */
#include "sales/orders/EditarPedido.h"
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/testing/PedidoTest.h"
#include "testing/GridTexts.h"

namespace {

struct Cabecalho : PedidoTest {};

} // namespace

TEST_F(Cabecalho, EditarPedidoObeysAUserWhoMayNotUpdate)
{
    // Only NO_UPDATE is set. Inserting stays permitted, yet B_Adiciona is expected disabled below,
    // so the update right alone must be enough to keep lines from being added.
    Sql("INSERT INTO TALVO.RESTRICAO_USUARIO (USERNAME, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('VENDAS', 0, 1, 0)");
    LoginAs("VENDAS");
    // Set inside the callback and tested at the end, so the expectations in there cannot go unrun
    // without the test failing.
    bool visto = false;
    user.ExpectModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& form) {
        visto = true;
        EXPECT_TRUE(form.SaveObjectsNow);
        EXPECT_FALSE(form.B_Grava.Enabled());
        EXPECT_FALSE(form.B_FecharPedido.Enabled());
        EXPECT_FALSE(form.B_Adiciona.Enabled());
        EXPECT_TRUE(form.B_Sair.Enabled());
        user.Click(form.B_Sair);
    });
    EditarPedido(EmpresaAtual(), 1, Today());
    EXPECT_TRUE(visto);
    EXPECT_EQ(Gravado(1, "FECHADO"), 0);
}

TEST_F(Cabecalho, ASavedOrderKeepsItsAgentAndCustomerAndANewOneChoosesThem)
{
    auto& form = AbrePedido(1);
    EXPECT_FALSE(form.DBEdit1.Enabled());
    EXPECT_FALSE(form.DBEdit4.Enabled());
    EXPECT_FALSE(form.b_representante.Enabled());
    EXPECT_FALSE(form.B_Cliente.Enabled());
    // The button is pressed twice to take the order through a close and a reopening, after which
    // the customer must still be locked.
    user.Click(form.B_FecharPedido);
    user.Click(form.B_FecharPedido);
    EXPECT_FALSE(form.B_Cliente.Enabled());
    EXPECT_FALSE(form.DBLookupComboBox2.Enabled());
    user.Check(form.CheckBox1, false);
    EXPECT_FALSE(form.AdrockDBDateTimeEdit1.Enabled());
    EXPECT_EQ(form.txtCliente.Text(), "Açougue Três Irmãos");

    auto& novo = NovoPedido();
    EXPECT_TRUE(novo.DBEdit1.Enabled());
    EXPECT_TRUE(novo.DBEdit4.Enabled());
    EXPECT_FALSE(novo.TabSheet1.TabVisible());
}

TEST_F(Cabecalho, AgentAndCustomerProposeTheRestOfTheHeader)
{
    auto& form = NovoPedido();
    // The agent goes first: the customer typed next is checked against him, and the price table
    // proposed is his.
    user.TypeAndLeave(form.DBEdit1, "201");
    EXPECT_EQ(form.MainTable["NOME_FANTASIA_REPRESENTANTE"].AsString(), "Pontal Representações");
    user.TypeAndLeave(form.DBEdit4, "104");
    user.Screenshot(form);

    EXPECT_EQ(form.MainTable["CODIGO_CLIENTE"], 104);
    EXPECT_EQ(form.MainTable["SEQUENCIAL_REGIAO_VENDA"], 1);
    EXPECT_EQ(form.MainTable["SEQUENCIAL_CATEGORIA_PEDIDO"], 1);
    // The agent has one price table, which is locked; the customer's situation has several conditions, of which the
    // principal one is proposed and stays open.
    EXPECT_EQ(form.MainTable["NUMERO_TABELA"], 100);
    EXPECT_FALSE(form.DBEdit5.Enabled());
    EXPECT_EQ(form.MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"], 3);
    EXPECT_TRUE(form.DBEdit6.Enabled());
    // The category and the price table were proposed and not typed, yet their flags must be set as
    // if the user had entered them and they had passed.
    EXPECT_TRUE(form.Cliente_OK && form.Categoria_OK && form.TabelaPreco_OK);
}

TEST_F(Cabecalho, ACustomerOfAnotherAgentIsRefused)
{
    auto& form = NovoPedido();
    // Customer 104 is accepted with agent 201 in the test above, so 202 makes the mismatch. The
    // refusal shows in three ways: the message, the focus kept in the field and the customer's key
    // left null.
    user.TypeAndLeave(form.DBEdit1, "202");
    user.Expect("Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!");
    user.TypeAndLeave(form.DBEdit4, "104");
    EXPECT_TRUE(form.DBEdit4.Focused());
    EXPECT_TRUE(form.MainTable["CODIGO_ENTIDADE_CLIENTE"].IsNull());
}

// The team code is what the user typed, and reaches the agent checks as a value.
TEST_F(Cabecalho, ATeamCodeWithAQuoteOnlyFailsToMatch)
{
    Parametros("FILTRO_DIGITACAO_PEDIDO = 'E'");
    auto& form = NovoPedido();
    ASSERT_TRUE(form.Panel_EquipeVenda.Visible());

    const QString recusa = "Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !";
    // Put between quotes in a statement, this text would read '10' OR '1' = '1' and match every
    // team. As a value it is one odd code that no team has, so the description stays empty and
    // agent 201 is refused.
    user.TypeAndLeave(form.dbEquipeVenda, "10' OR '1' = '1");
    EXPECT_EQ(form.MainTable["DESCRICAO_EQUIPE_VENDA"].AsString(), "");
    user.Expect(recusa);
    user.TypeAndLeave(form.DBEdit1, "201");
    EXPECT_TRUE(form.DBEdit1.Focused());

    // The refused code holds the focus in its field; emptying it lets the user go back to the
    // team.
    user.TypeAndLeave(form.DBEdit1, "");
    user.TypeAndLeave(form.dbEquipeVenda, "10");
    EXPECT_EQ(form.MainTable["DESCRICAO_EQUIPE_VENDA"].AsString(), "Interior");
    // Team 10 has agent 201 but not 202, so the refusal is announced once, for 202, and 201 typed
    // after it is taken.
    user.Expect(recusa);
    user.TypeAndLeave(form.DBEdit1, "202");
    user.TypeAndLeave(form.DBEdit1, "201");
    EXPECT_EQ(form.MainTable["CODIGO_REPRESENTANTE"], 201);

    // A code of blanks is no team: the agent is checked against all of the user's teams and proposes his own.
    user.TypeAndLeave(form.DBEdit1, "");
    user.TypeAndLeave(form.dbEquipeVenda, "   ");
    user.TypeAndLeave(form.DBEdit1, "201");
    EXPECT_EQ(form.MainTable["CODIGO_REPRESENTANTE"], 201);
    EXPECT_EQ(form.MainTable["CODIGO_EQUIPE_VENDA"].AsString(), "10");
}

// Only a company that organises its orders by sales team checks the agent's team; one by neither region nor team checks
// neither.
TEST_F(Cabecalho, WithoutARegionOrTeamFilterAnyAgentIsTaken)
{
    Parametros("FILTRO_DIGITACAO_PEDIDO = NULL");
    // With no team left to the user a team check would have to refuse agent 201, so his being
    // accepted shows that none was made.
    Sql("DELETE FROM TALVO_VEN.EQUIPE_VENDA_USUARIO");
    auto& form = NovoPedido();
    user.TypeAndLeave(form.DBEdit1, "201");
    EXPECT_EQ(form.MainTable["NOME_FANTASIA_REPRESENTANTE"].AsString(), "Pontal Representações");
    EXPECT_TRUE(form.Agente_OK);
}

// A saved order's agent is locked, so the refusal of an agent outside the team leaves the user on the page control.
TEST_F(Cabecalho, ASavedOrdersAgentOutsideItsTeamIsRefusedOnThePages)
{
    Parametros("FILTRO_DIGITACAO_PEDIDO = 'E'");
    AlteraPedido(1, "ID_EQUIPE_VENDA = 1");
    // The order keeps team 1 while its agent is no longer a member of any team. The mismatch is
    // told at the save, not when the order is opened.
    Sql("DELETE FROM TALVO_VEN.EQUIPE_VENDA_MEMBRO WHERE CODIGO_REPRESENTANTE = 201");
    auto& form = AbrePedido(1);
    ASSERT_FALSE(form.DBEdit1.Enabled());
    user.Expect("Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !");
    user.Click(form.B_Grava);
    EXPECT_TRUE(form.PageControl1.Focused());
}

// The purchase-order number of a generated order stays open while none of its own invoices is authorised. The header's
// NOTA_SAIDA counts the invoices, and so must not be taken for the key of one.
TEST_F(Cabecalho, APurchaseOrderNumberIsCorrectedWhileTheOrdersOwnInvoicesAreNotAuthorised)
{
    // Invoice 70 is authorised, has SEQUENCIAL_NOTA 1 and stays for all the cases, but it is not
    // the order's. An order with one invoice has a count of 1, so a check that took the count for
    // a key would find this one and refuse the case of the cancelled invoice, which must be
    // permitted.
    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, SITUACAO) "
        "VALUES (70, 1, 1, 'A')");
    // origem goes into the UPDATE as it stands, so "NULL" clears the source order and "2" names
    // one. An empty notaDoPedido means that the order has no invoice; otherwise it is the SITUACAO
    // of its own invoice.
    const struct {
        const char* caso;
        QString origem, notaDoPedido;
        bool permite;
    } casos[]{
        {"sem pedido de origem", "NULL", "", false},
        {"sem nota", "2", "", true},
        {"nota própria cancelada", "2", "C", true},
        {"nota própria autorizada", "2", "A", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Rows 50 and 71 of the case before must go first. Otherwise a case would be judged by its
        // predecessor's invoice, and the inserts below would repeat keys already stored.
        Sql("DELETE FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 71");
        Sql("DELETE FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 50");
        if (!caso.notaDoPedido.isEmpty()) {
            Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA, ID_NOTA_FISCAL) "
                "VALUES (50, 1, 4711, 71)");
            Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, SITUACAO) "
                "VALUES (71, 50, 1, '" +
                caso.notaDoPedido + "')");
        }
        AlteraPedido(1, "SEQUENCIAL_PEDIDO_ORIGEM = " + caso.origem);
        auto& form = AbrePedido(1);
        EXPECT_EQ(form.PermiteAlterarPedidoCliente(), caso.permite);
        Descarta();
    }
}

TEST_F(Cabecalho, ACorrectedPurchaseOrderNumberIsWrittenAtOnce)
{
    AlteraPedido(1, "SEQUENCIAL_PEDIDO_ORIGEM = 2");
    auto& form = AbrePedido(1);
    user.OpenTab(form.Tab_LocalEntrega);
    // No save button is pressed, so leaving the field must be enough to store the number. The
    // source order set above is what keeps the field open for the correction.
    user.TypeAndLeave(form.DBEdit12, "OC-3321");
    EXPECT_EQ(Gravado(1, "PEDIDO_CLIENTE"), "OC-3321");
}

TEST_F(Cabecalho, SavingAsksToCloseAndRefusesAnOrderBelowTheSpeciesMinimum)
{
    auto& form = AbrePedido(1);
    user.Type(form.edtObsCont, "Entregar pela manhã");
    // Answering No still saves: the note is stored while FECHADO stays 0.
    user.Expect("Fechar o pedido?", Answer::No);
    user.Click(form.B_Grava);
    EXPECT_EQ(Gravado(1, "OBS_CONT"), "Entregar pela manhã");
    EXPECT_EQ(Gravado(1, "FECHADO"), 0);

    // Raised only after the first save has gone through, so the same order passes once and is
    // refused once, with the minimum as the only difference.
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA_REPRES SET PEDIDO_MINIMO = 100000 WHERE CODIGO_REPRESENTANTE = 201");
    auto& outra = AbrePedido(1);
    user.Type(outra.edtObsCont, "Outra");
    user.Expect("O Valor do pedido está abaixo do valor mínimo ( 100.000,00 ) para a Espécie Pagamento ( 1 )!");
    user.Click(outra.B_Grava);
    // The refused save leaves the earlier text in the table and the new one on the screen, so the
    // user loses nothing that he typed.
    EXPECT_EQ(Gravado(1, "OBS_CONT"), "Entregar pela manhã");
    EXPECT_EQ(outra.edtObsCont.Text(), "Outra");
}

TEST_F(Cabecalho, OnlyFreightBySenderMayBeChargedToTheCustomer)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_FRETE_PEDIDO = 1");
    auto& form = AbrePedido(1);
    user.OpenTab(form.TabFretes);
    EXPECT_TRUE(form.chkCobrarFrete.Enabled());
    user.Check(form.chkCobrarFrete);
    EXPECT_FALSE(form.edtValorFrete.ReadOnly());
    user.TypeAndLeave(form.edtValorFrete, "150");

    // The value is set through the data set, which does not pass through the combo box, so the
    // handler that runs when its list closes is called by hand.
    form.MainTable["CODIGO_MODALIDADE_FRETE"] = 1;
    form.dblkModalidadeFreteCloseUp();
    EXPECT_FALSE(form.chkCobrarFrete.Enabled());
    // The flag and the 150 typed above must both be cleared, or the order would go on carrying a
    // charge that its new modality does not allow.
    EXPECT_EQ(form.MainTable["COBRAR_FRETE_VENDA"], 0);
    EXPECT_EQ(form.MainTable["VALOR_FRETE"], 0);
    EXPECT_TRUE(form.edtValorFrete.ReadOnly());
}

TEST_F(Cabecalho, TheCommissionTabTotalsCreditsLessDebits)
{
    Sql("INSERT INTO TALVO_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, NOME, OPERACAO) "
        "SELECT 91, 'Comissão sobre venda', 'C' FROM DUAL UNION ALL SELECT 92, 'Estorno de devolução', 'D' FROM DUAL");
    // One credit of 100 and one debit of 30 for the same agent and order. The footer must show 100
    // - 30 = 70,00; a sum that ignored OPERACAO would show 130,00.
    Sql("INSERT INTO TALVO_FIN.CONTA_CORRENTE_AGENTE (SEQUENCIAL_CONTA_AGENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_ESPECIE_COMISSAO, VALOR_BASE, VALOR, ALIQUOTA_COMISSAO) "
        "SELECT 1, 201, 1, 91, 6666.67, 100, 1.5 FROM DUAL UNION ALL SELECT 2, 201, 1, 92, 2000, 30, 1.5 FROM DUAL");
    auto& form = AbrePedido(1);
    user.OpenTab(form.tabComissao);
    EXPECT_EQ(form.Q_ItemComissao.RecordCount(), 2);
    EXPECT_EQ(FooterText(form.cxGridComissao, "VALOR_COMISSAO"), "70,00");
}

TEST_F(Cabecalho, ACustomerThatRequiresItsPurchaseOrderNumberGetsIt)
{
    Sql("UPDATE TALVO_FIN.CLIENTE SET EXIGE_INF_PEDIDO_COMPRA_XML = 1 WHERE CODIGO_CLIENTE = 104");
    auto& form = AbrePedido(1);
    user.Expect("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!");
    user.Click(form.B_Grava);
    EXPECT_TRUE(form.Visible());

    user.OpenTab(form.Tab_LocalEntrega);
    // A number of blanks is no number.
    user.TypeAndLeave(form.DBEdit12, "   ");
    user.Expect("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!");
    user.Click(form.B_Grava);
    EXPECT_TRUE(form.Visible());

    user.TypeAndLeave(form.DBEdit12, "OC-1200");
    // With a real number the save gets as far as its question, and Yes both stores the number and
    // closes the order, where the two attempts above ended at the message.
    user.Expect("Fechar o pedido?", Answer::Yes);
    user.Click(form.B_Grava);
    EXPECT_EQ(Gravado(1, "PEDIDO_CLIENTE"), "OC-1200");
    EXPECT_EQ(Gravado(1, "FECHADO"), 1);
}

TEST_F(Cabecalho, TheDiscountsTabShowsWhatTheOrderMayCarry)
{
    // The starting point: without a discount condition the tab stays hidden, so its appearance
    // below comes from the row inserted next.
    EXPECT_FALSE(AbrePedido(1).TabSheet1.TabVisible());

    Sql("INSERT INTO TALVO_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_CLIENTE, DESCONTO_FINANCEIRO, "
        "DESCONTO_FINANCEIRO_ATE) VALUES (1, 104, 2, 5)");
    auto& financeiro = AbrePedido(1);
    EXPECT_TRUE(financeiro.TabSheet1.TabVisible());
    EXPECT_TRUE(financeiro.DBEdit8.Visible());
    EXPECT_FALSE(financeiro.DBEdit8.Enabled());
    EXPECT_FALSE(financeiro.DBEdit7.Visible());
    // The condition's 2 is copied to the order's DESCONTO_DUPLICATA and its 5 to financeiro_ate.
    EXPECT_EQ(financeiro.MainTable["DESCONTO_DUPLICATA"], 2);
    EXPECT_EQ(financeiro.financeiro_ate, 5);

    // A valid free-trade-zone registration gives its rate as the promotional discount.
    Sql("UPDATE TALVO_FIN.CLIENTE SET SUFRAMA = '200123456', DATA_VALIDADE_SUFRAMA = SYSDATE + 30 "
        "WHERE CODIGO_CLIENTE = 104");
    // The rate is found by destination: the customer's state is put in region 3, which is the
    // DESTINO of the row inserted below, and that row's DESCONTO_SUFRAMA of 7 must come back as
    // the order's discount.
    Sql("UPDATE TALVO_MAT.ESTADO SET CODIGO_REGIAO_UF = 3 WHERE UF = (SELECT UF FROM TALVO_FIN.CLIENTE WHERE "
        "CODIGO_CLIENTE = 104)");
    Sql("INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
        "DESCONTO_SUFRAMA) VALUES (1, 3, 1, 7)");
    auto& suframa = AbrePedido(1);
    EXPECT_TRUE(suframa.Label34.Visible());
    EXPECT_EQ(suframa.MainTable["DESCONTO_PROMOCIONAL"], 7);

    // A registration of blanks is no registration, whatever its validity says.
    Sql("UPDATE TALVO_FIN.CLIENTE SET SUFRAMA = '   ' WHERE CODIGO_CLIENTE = 104");
    auto& embranco = AbrePedido(1);
    // The validity date, the region and the rate are all still in place, so only the blank number
    // can account for the discount falling from 7 to 0.
    EXPECT_FALSE(embranco.Label34.Visible());
    EXPECT_EQ(embranco.MainTable["DESCONTO_PROMOCIONAL"], 0);
}

TEST_F(Cabecalho, NovoSavesTheOrderAndStartsAnother)
{
    auto& form = AbrePedido(1);
    user.Type(form.edtObsCont, "Portaria 2");
    // B_Novo goes through the same save as B_Grava, question included, before it leaves order 1.
    user.Expect("Fechar o pedido?", Answer::No);
    user.Click(form.B_Novo);

    EXPECT_EQ(Gravado(1, "OBS_CONT"), "Portaria 2");
    // The same form goes on with the new order, so what was locked or loaded for order 1 must be
    // undone: agent and customer open again and the grid without its lines.
    EXPECT_TRUE(form.MainTable->Inserting());
    EXPECT_TRUE(form.DBEdit1.Enabled());
    EXPECT_TRUE(form.DBEdit4.Enabled());
    EXPECT_TRUE(form.Q_Item_Pedido.IsEmpty());
}

TEST_F(Cabecalho, LeavingAnOrderBelowTheMinimumMayDropItsLines)
{
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA_REPRES SET PEDIDO_MINIMO = 100000 WHERE CODIGO_REPRESENTANTE = 201");
    auto& form = AbrePedido(1);
    const QString aviso = "O Valor do pedido está abaixo do valor mínimo ( 100.000,00 ) para a Espécie Pagamento ( 1 "
                          ")!\nDeseja continuar digitando o pedido?";
    // Ok means going on with the order, so the form stays and both lines remain. Cancel, further
    // down, gives the order up: its lines are deleted and the form closes.
    user.Expect(aviso, Answer::Ok);
    user.Click(form.B_Sair);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"), 2);

    user.Expect(aviso, Answer::Cancel);
    user.Click(form.B_Sair);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"), 0);
    // The form variable may be empty once the form has closed, so it is tested before the form is
    // asked whether it is visible.
    EXPECT_FALSE(F_DigitacaoPedidoDetalhe && F_DigitacaoPedidoDetalhe->Visible());
}

TEST_F(Cabecalho, AnOrderClosedFromInvoicingOffersNoNewOrder)
{
    user.ExpectModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& form) {
        // EditarPedido is the way in from invoicing and marks the form with this flag. Under it a
        // close must leave B_Novo disabled, as the user came for this one order.
        EXPECT_TRUE(form.FEdicaoDoRomaneio);
        user.Click(form.B_FecharPedido);
        EXPECT_FALSE(form.B_Novo.Enabled());
        user.Click(form.B_Sair);
    });
    EditarPedido(EmpresaAtual(), 1, Today());
    EXPECT_EQ(Gravado(1, "FECHADO"), 1);
}

// What follows a close follows a refused one too: the button tells the order's state and no new order is offered.
TEST_F(Cabecalho, ARefusedCloseFromInvoicingOffersNoNewOrderEither)
{
    // An order without lines cannot be closed, which provides the refusal.
    Sql("DELETE FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1");
    user.ExpectModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& form) {
        user.Expect("Atenção! É Necessário informar os itens do pedido.");
        user.Click(form.B_FecharPedido);
        // The caption still offers the close, because the refused order is still open.
        EXPECT_EQ(form.B_FecharPedido.Caption(), "&Fechar");
        EXPECT_FALSE(form.B_Novo.Enabled());
        user.Click(form.B_Sair);
    });
    EditarPedido(EmpresaAtual(), 1, Today());
    EXPECT_EQ(Gravado(1, "FECHADO"), 0);
}

TEST_F(Cabecalho, AReplicatedCreditPositionIsBroughtUpToDateOnceForTheOrder)
{
    Parametros("UTILIZA_LIMITE_CREDITO_RPL = 1");
    auto& form = AbrePedido(1);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.HISTORICO_LIMITE_CREDITO_RPL WHERE CODIGO_CLIENTE = 104"), 1);
    EXPECT_TRUE(form.vExecutouAtualizacaoLimiteCredCliente);
    // The first update ran while the order was opening and set the flag. This second call must
    // find it set and add nothing, leaving one history row and not two.
    form.AtualizaSituacaoCliente();
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.HISTORICO_LIMITE_CREDITO_RPL WHERE CODIGO_CLIENTE = 104"), 1);
}

TEST_F(Cabecalho, TheCustomerLookUpOffersTheAgentsCustomersOfItsRegions)
{
    auto& form = NovoPedido();
    user.TypeAndLeave(form.DBEdit1, "201");
    // Agent 201 serves regions 1 and 3; customers 101 to 103 are of region 2.
    const auto oferecidos = SelectColumn("SELECT E.CODIGO_ENTIDADE FROM TALVO_VEN.ENTIDADE E, TALVO_FIN.CLIENTE C "
                                         "WHERE C.ID_ENTIDADE = E.ID_ENTIDADE AND C.SEQUENCIAL_REGIAO_VENDA IN (1, 3) "
                                         "ORDER BY E.FANTASIA");
    // The look-up is expected to offer exactly the customers of the agent's regions and is
    // answered with 105, whose key and name must then both reach the header.
    ExpectLookupAmong(oferecidos, 105);
    user.Click(form.B_Cliente);
    EXPECT_EQ(form.MainTable["CODIGO_CLIENTE"], 105);
    EXPECT_EQ(form.txtCliente.Text(), "Brasa do Oeste");
}

TEST_F(Cabecalho, AUserWhoSeesEveryRegionIsOfferedEveryAgent)
{
    auto& form = NovoPedido();
    // The empty Variant answers the look-up without a choice, so the agent must stay null although
    // two were offered.
    ExpectLookupAmong({201, 202}, Variant());
    user.Click(form.b_representante);
    EXPECT_TRUE(form.MainTable["CODIGO_REPRESENTANTE"].IsNull());
}

TEST_F(Cabecalho, AUserWhoSeesOnlyHisRegionsIsOfferedOnlyTheirAgents)
{
    LoginAs("VENDAS");
    auto& form = NovoPedido();
    // Agent 202 is missing from the list because this user does not see his region. The agent
    // picked from it must also count as checked, as a typed one does.
    ExpectLookupAmong({201}, 201);
    user.Click(form.b_representante);
    EXPECT_EQ(form.MainTable["CODIGO_REPRESENTANTE"], 201);
    EXPECT_TRUE(form.Agente_OK);
}

TEST_F(Cabecalho, ANewOrderTakesTheCustomersFreightModality)
{
    // Without a company default; with one, the lower of the two codes would come first.
    Parametros("UTILIZA_FRETE_PEDIDO = 1, FRETE_PADRAO = NULL");
    auto& form = NovoPedido();
    user.TypeAndLeave(form.DBEdit1, "201");
    user.TypeAndLeave(form.DBEdit4, "107");
    // Modality 1 is the one that, in the freight test above, may not be charged to the customer.
    // Proposed from customer 107 it must lock the charge just as it does when the user chooses it.
    EXPECT_EQ(form.MainTable["CODIGO_MODALIDADE_FRETE"], 1);
    EXPECT_FALSE(form.chkCobrarFrete.Enabled());
    EXPECT_EQ(form.MainTable["COBRAR_FRETE_VENDA"], 0);
}

TEST_F(Cabecalho, ACustomerWithoutAPostalCodeIsPointedOut)
{
    Sql("UPDATE TALVO_VEN.ENTIDADE SET CEP = NULL WHERE CODIGO_ENTIDADE = 104");
    auto& form = NovoPedido();
    user.TypeAndLeave(form.DBEdit1, "201");
    user.Expect("Verifique o cadastro de entidade!\nCEP da entidade do cliente não informado!");
    user.TypeAndLeave(form.DBEdit4, "104");
    // The message is a notice and not a refusal: the customer is taken all the same.
    EXPECT_EQ(form.MainTable["CODIGO_CLIENTE"], 104);
}

// In a sales team's order an agent types his own orders, unless he supervises or manages.
TEST_F(Cabecalho, AnAgentTypesHisOwnOrders)
{
    Parametros("FILTRO_DIGITACAO_PEDIDO = 'E'");
    LoginAs("AGENTE");
    // For each of the three types the login fills in agent 202 and his team 20. Only the fields
    // that change the agent differ: locked for R, open for S and G. The customer stays open
    // throughout.
    for (const auto& [tipo, trocaAgente] : {std::pair{"R", false}, {"S", true}, {"G", true}}) {
        SCOPED_TRACE(tipo);
        Sql(QString("UPDATE TALVO_FIN.REPRESENTANTE SET TIPO_AGENTE = '%1' WHERE CODIGO_REPRESENTANTE = 202")
                .arg(tipo));
        auto& form = NovoPedido();
        EXPECT_TRUE(form.vRepresentanteDigitando);
        EXPECT_EQ(form.MainTable["CODIGO_REPRESENTANTE"], 202);
        EXPECT_EQ(form.MainTable["CODIGO_EQUIPE_VENDA"].AsString(), "20");
        EXPECT_EQ(form.b_representante.Enabled(), trocaAgente);
        EXPECT_EQ(form.DBEdit1.Enabled(), trocaAgente);
        EXPECT_TRUE(form.DBEdit4.Enabled());
        Descarta();
    }
}

// The first line of a typed order stores its header, whose checks read the customer's situation from the customer.
TEST_F(Cabecalho, ATypedHeaderIsStoredWhenItsFirstLineIsAdded)
{
    auto& form = NovoPedido();
    user.TypeAndLeave(form.DBEdit1, "201");
    user.TypeAndLeave(form.DBEdit4, "104");
    bool linha = false;
    user.ExpectModal<TF_DigitacaoPedidoDetalheProduto>([&](TF_DigitacaoPedidoDetalheProduto& item) {
        linha = true;
        user.Click(item.B_Sair);
    });
    // Leaving this field with a value opens the item form, and the header is stored on the way.
    // The item form is then left without a line, yet the header must remain, together with payment
    // condition 3, which was only proposed and never typed.
    user.TypeAndLeave(form.DBEdit11, "1");

    EXPECT_TRUE(linha);
    EXPECT_EQ(Gravado(form.MainTable["SEQUENCIAL_PEDIDO"], "CODIGO_CLIENTE"), 104);
    EXPECT_EQ(Gravado(form.MainTable["SEQUENCIAL_PEDIDO"], "SEQUENCIAL_CONDICAO_PAGAMENTO"), 3);
}

TEST_F(Cabecalho, ACustomerTypedJustBeforeLeavingProposesNothing)
{
    // The customer's only charge species is one that its agent may not sell with.
    Sql("INSERT INTO TALVO_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, PADRAO) VALUES (104, 2, 1)");
    Sql("DELETE FROM TALVO_FIN.ESPECIE_COBRANCA_REPRES WHERE CODIGO_REPRESENTANTE = 201 AND ID_ESPECIE_COBRANCA = 2");
    auto& form = NovoPedido();
    user.TypeAndLeave(form.DBEdit1, "201");
    // Typed without leaving the field, so the click on B_Sair comes while the customer is still
    // unchecked. Proposing his terms at that moment would run into charge species 2, which agent
    // 201 lacks, in the middle of leaving; only the question about saving may appear.
    user.Type(form.DBEdit4, "104");
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(form.B_Sair);
    EXPECT_FALSE(form.Visible());
}

TEST_F(Cabecalho, ADeliveryDateThatDoesNotExistIsToldInTheWordsOfItsBoxAndEscapeLeaves)
{
    auto& form = AbrePedido(1);
    // The date box is disabled while this is unchecked, so it must be checked before a date can be
    // typed.
    user.Check(form.CheckBox1);
    user.Expect("\"Data Entrega\": '31/02/2027' não é uma data válida.");
    // The digits are read as day, month and year, 31/02/2027, a day that February does not have.
    // The message quotes the date with its separators and names the box by its label.
    user.TypeAndLeave(form.AdrockDBDateTimeEdit1, "31022027");
    EXPECT_TRUE(form.AdrockDBDateTimeEdit1.Focused());
    // Leaving takes the date back, as Esc in the field would, and asks nothing more.
    user.Press(Qt::Key_Escape);
    EXPECT_FALSE(form.Visible());
}

// Leaving the screen skips the agent field's own check, and its question offers to save: the save holds the agent to
// the customer's region, which is the user's, all the same. Customer 104 is served by both agents, on terms that the
// save does not check here, and VENDAS sees only agent 201's region.
TEST_F(Cabecalho, AnAgentRefusedInTheFieldIsRefusedByTheSaveThatLeavingOffers)
{
    Sql("INSERT INTO TALVO_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (104, 202)");
    Parametros("BUSCA_ESPECIE_COBRANCA_VENDA = 1");
    LoginAs("VENDAS");
    auto& form = NovoPedido();
    user.TypeAndLeave(form.DBEdit1, "201");
    user.TypeAndLeave(form.DBEdit4, "104");
    user.Expect("Este representante não está relacionado com pelo a região de venda ou \nnão há permissões nas região "
                "de venda para o usuário ! ");
    user.TypeAndLeave(form.DBEdit1, "202");
    ASSERT_TRUE(form.DBEdit1.Focused());

    // A single Esc raises both messages in this order: the question first and then, because the
    // answer is Yes, the refusal by the save's own check.
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
    user.Expect("Este não é um agente válido ou \nRegião de Venda não permitida para o usuário! ");
    user.Press(Qt::Key_Escape);
    // Searched by agent and customer and not by order number, so an order stored under any number
    // would be found.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_VEN.PEDIDO WHERE CODIGO_REPRESENTANTE = 202 AND CODIGO_CLIENTE = 104"),
              0);
}
