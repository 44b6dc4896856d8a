/*
 * Drives the order list form and its detail, cancel and move dialogs as a user would, then checks
 * the grid, the stored rows and the HTTP calls that follow. A typical test changes rows with Sql,
 * searches so that the list reads them, registers the message or dialog it expects, and only then
 * clicks. That order matters, because the dialog's handler runs while the click is still in
 * progress. PeriodoPesquisa is tested without a window, and a second fixture opens the list under
 * several users in turn.
 */
#include "frame/dialogs/U_PesquisaGlobal.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/dialogs/U_DigitacaoPedidoCancelamento.h"
#include "sales/orders/dialogs/U_DigitacaoPedidoMover.h"
#include "sales/orders/list/U_DigitacaoPedido.h"
#include "sales/orders/list/U_DigitacaoPedido_pesquisa.h"

#include "platform/ui/grid/GridState.h"
#include "testing/GridTexts.h"
#include "testing/Peers.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

namespace {

using Values = std::vector<Variant>;

struct Pedidos : ScreenTest {
    // Opened while the fixture is built, after its base ScreenTest, so the form is already there
    // at the first statement of a test. Rows changed with Sql later on appear only after another
    // search.
    TF_DigitacaoPedido& lista = Open(F_DigitacaoPedido);

    // Keeps the order of the list's rows, so a comparison with it checks the sorting as well as
    // the content.
    Values Listados() const { return ValoresDe(lista.MainTable, "SEQUENCIAL_PEDIDO"); }
    void Localiza() { user.Click(lista.B_Localiza); }
    void Seleciona(int pedido)
    {
        // Searching first makes the list read what Sql has just changed. The order must fall
        // within the period and situations chosen on the form, or there is no row to pick.
        Localiza();
        user.PickRow(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", pedido});
    }
    // Asks the database and not the list, so it shows what was really stored even where the list
    // still holds older values.
    static Variant Gravado(int pedido, const QString& coluna)
    {
        return BuscaCampo("TALVO_VEN.PEDIDO", coluna, "SEQUENCIAL_PEDIDO", pedido);
    }
};

} // namespace

TEST_F(Pedidos, OpensEmptyAndListsTodaysOrdersOnSearch)
{
    EXPECT_TRUE(lista.MainTable.IsEmpty());
    Localiza();
    EXPECT_EQ(Listados(), (Values{6, 5, 4, 3, 2, 1}));
    // Index 1 is the second row, which is order 5 because the list runs from 6 down to 1.
    EXPECT_EQ(ColumnTexts(lista.grd_Pedido, "SITUACAO_PED").value(1), "Cancelado");
    EXPECT_EQ(FooterText(lista.grd_Pedido, "NUMERO_PEDIDO"), "6 Pedidos");
    user.Screenshot(lista);
}

// "Retrair Ítens" folds every unfolded order, not only the current one.
TEST_F(Pedidos, ExpandAndCollapseActOnEveryOrder)
{
    Localiza();
    // Reads the grid's state anew at each call, so the same lambda counts the lines before and
    // after folding.
    const auto linhasDeItens = [&] {
        return std::ranges::count_if(lista.grd_Pedido.State().rows.Lines(),
                                     [](const GridLine& linha) { return linha.kind == GridLine::DetailRow; });
    };
    user.Click(lista.b_Expandir);
    // Without unfolded lines here, the zero after folding would prove nothing, so the test stops
    // at once if there are none.
    ASSERT_GT(linhasDeItens(), 1);
    user.Click(lista.b_Retrair);
    EXPECT_EQ(linhasDeItens(), 0);
}

// The buttons over the list are reached by Tab too: a keyboard user marks every order with Space.
TEST_F(Pedidos, TabReachesTheButtonsOverTheList)
{
    Localiza();
    Teclado teclado(user);
    teclado.TabAte(lista.b_SelecionarTodos);
    // Space is sent to whatever has the focus, so it marks the orders only if Tab really reached
    // the button.
    user.Press(Qt::Key_Space);
    EXPECT_EQ(Values(ValoresDe(lista.MainTable, "SELECIONA")), (Values{1, 1, 1, 1, 1, 1}));
    for (const TControl* botao : {&lista.b_DesmarcarTodos, &lista.btnExportaExcel, &lista.b_Retrair}) {
        // TabAte takes a non-const reference. The cast is allowed because the buttons themselves
        // are not const, only the pointers of this loop.
        teclado.TabAte(const_cast<TControl&>(*botao));
        EXPECT_TRUE(botao->Focused()) << Teclado::Descreve(botao).toStdString();
    }
}

TEST_F(Pedidos, AnOrderNumberTypedWithEnterOpensThatOrder)
{
    // Forty days back puts order 2 outside the list's usual period of today, so finding it shows
    // that the number alone decides.
    Sql("UPDATE TALVO_VEN.PEDIDO SET DATA_EMISSAO = TRUNC(SYSDATE) - 40 WHERE SEQUENCIAL_PEDIDO = 2");
    // Set inside the handler and checked after the key press, so the test also fails if the dialog
    // never opens or opens on another order.
    bool aberto = false;
    user.ExpectModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& detalhe) {
        aberto = detalhe.MainTable["SEQUENCIAL_PEDIDO"].AsInteger() == 2;
        user.Close(detalhe);
    });
    user.Type(lista.Word_Search, "2");
    user.Press(lista.Word_Search, Qt::Key_Return);

    // The number is found whatever the period, and the period is greyed while it is typed.
    EXPECT_TRUE(aberto);
    EXPECT_EQ(Listados(), (Values{2}));
    EXPECT_FALSE(lista.ComboPeriodo.Enabled());
    EXPECT_FALSE(lista.lbPeriodo.Enabled());
    EXPECT_TRUE(lista.altera);
}

TEST_F(Pedidos, AQuoteInTheSearchIsOnlyText)
{
    // Counted before the search and again after it, to show that the typed text left the table as
    // it was.
    const Variant pedidos = SelectValue("SELECT COUNT(*) FROM TALVO_VEN.PEDIDO");
    user.Pick(lista.ComboCampo, "CNPJ/CPF Cliente");
    user.Pick(lista.ComboOperador, "Contendo");
    // Joined into the SQL as it stands, this text would close the quoted value and add a condition
    // that is true for every row. An empty list shows that it was compared as plain text.
    user.Type(lista.Word_Search, "1' OR '1' = '1");
    Localiza();
    EXPECT_TRUE(lista.MainTable.IsEmpty());
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.PEDIDO"), pedidos);
}

// Letters for a numeric field are refused, and the list stays closed; they never search for the code 0.
TEST_F(Pedidos, LettersForANumericFieldAreAnError)
{
    // The list is open before the first refused search, so finding it inactive afterwards means
    // that the refusal closed it.
    Localiza();
    for (const char* campo : {"Cliente", "Categoria", "Romaneio", "Região de Venda"}) {
        user.Pick(lista.ComboCampo, campo);
        // The middle character is the letter O, not a zero. A reading that stopped at the first
        // letter would search for code 1 instead of refusing the text.
        user.Type(lista.Word_Search, "1O4");
        user.ExpectError("'1O4' não é um número válido.");
        Localiza();
        EXPECT_FALSE(lista.MainTable.Active()) << campo;
    }
    // The same field with three real digits works straight after the errors, so a refusal does not
    // leave the search unusable.
    user.Pick(lista.ComboCampo, "Cliente");
    user.Type(lista.Word_Search, "104");
    Localiza();
    EXPECT_EQ(Listados(), (Values{2, 1}));
}

TEST_F(Pedidos, SituationBoxesNarrowTheList)
{
    // Clearing the general box clears the single ones too; cbAprovados stands for them here.
    user.Check(lista.cbSituacoes, false);
    EXPECT_FALSE(lista.cbAprovados.Checked());
    // None checked lists every situation, as all do.
    Localiza();
    EXPECT_EQ(Listados().size(), 6u);

    user.Check(lista.cbCancelados);
    Localiza();
    EXPECT_EQ(Listados(), (Values{5}));

    // cbCancelados is still checked from the step before, so these seven complete the eight boxes
    // and the general box checks itself. The link between them therefore works in both directions.
    for (TCheckBox* box : {&lista.cbIncompletos, &lista.cbPendentes, &lista.cbAprovados, &lista.cbEmExpedicao,
                           &lista.cbFaturados, &lista.cbReprovados, &lista.cbExpedidos})
        user.Check(*box);
    EXPECT_TRUE(lista.cbSituacoes.Checked());
}

TEST_F(Pedidos, TheOrderUnderTheCursorStaysMarkedWhileTheSearchHasTheFocus)
{
    Seleciona(5);
    // Takes the focus out of the grid. The colours checked below must then come from the row being
    // the current one, not from the grid having the focus.
    user.Click(lista.Word_Search);
    EXPECT_FALSE(lista.grd_Pedido.Focused());
    const GridCell escolhido = CellOf(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 5}, "NOME_CLIENTE");
    EXPECT_EQ(escolhido.background, Rgb(10, 36, 106));
    EXPECT_EQ(escolhido.color, Color::White);
    // The other rows keep the colour of their situation.
    EXPECT_EQ(CellOf(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 6}, "NOME_CLIENTE").color, Color::Blue);
}

TEST(PeriodoPesquisa, WeeksBeginOnMondayAndMonthsOnTheFirst)
{
    // In 2026, 1 March is a Sunday and 2 March a Monday, so the two days lie on either side of a
    // week's start, and the first also begins a month.
    const TDateTime segunda = EncodeDate(2026, 3, 2), primeiroMarco = EncodeDate(2026, 3, 1);
    struct Caso {
        int periodo;
        TDateTime hoje, inicio, fim;
    };
    // Period 1 on 2 March is 1 March alone. Period 2 on Wednesday 4 March runs from Monday the 2nd
    // to that day. Period 3 on Monday 2 March is the whole week before, 23 February to 1 March.
    // Period 5 on 1 March is all of February, ending on the 28th.
    for (const Caso& caso : {
             Caso{1, segunda, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 1)},
             Caso{2, EncodeDate(2026, 3, 4), segunda, EncodeDate(2026, 3, 4)},
             Caso{3, segunda, EncodeDate(2026, 2, 23), EncodeDate(2026, 3, 1)},
             Caso{5, primeiroMarco, EncodeDate(2026, 2, 1), EncodeDate(2026, 2, 28)},
         }) {
        // The typed dates are left empty because the expected days of these four periods follow
        // from hoje alone.
        const auto [inicio, fim] = PeriodoPesquisa(caso.periodo, caso.hoje, {}, {});
        EXPECT_EQ(inicio, caso.inicio) << caso.periodo;
        EXPECT_EQ(fim, caso.fim) << caso.periodo;
    }
}

TEST_F(Pedidos, RightsAreReadForTheUserNameExactly)
{
    // An underscore in a name must not take another employee's rights.
    lista.Q_VerificaPermissao.Reopen({{"USUARIO", "ADMI_"}});
    // In a LIKE comparison the underscore stands for any one character, so "ADMI_" would find
    // ADMIN. No row means that the name was compared exactly.
    EXPECT_TRUE(lista.Q_VerificaPermissao.IsEmpty());
    // Reads the rights again for the user who is logged in, replacing the empty result left by the
    // query above.
    lista.BuscaPermissaoUsuario();
    EXPECT_EQ(lista.Q_VerificaPermissao["CANCELAR_PEDIDO"].Value(), 1);
}

TEST_F(Pedidos, CancellingWithAReasonTurnsTheRowCancelled)
{
    Seleciona(1);
    user.Expect("Deseja cancelar o pedido selecionado ?", Answer::Yes);
    user.ExpectModal<TF_DigitacaoPedidoCancelamento>([&](TF_DigitacaoPedidoCancelamento& dialogo) {
        // The first confirmation comes before a reason is picked. It brings only this message and
        // leaves the dialog open, so the handler can pick a reason and confirm again.
        user.Expect("É Necessário Informar o Motivo de Cancelamento!");
        user.Click(dialogo.B_Confirmar);
        user.Pick(dialogo.cmbMotivo, "Desistência do cliente");
        user.Screenshot(dialogo);
        user.Click(dialogo.B_Confirmar);
    });
    user.Click(lista.B_Cancela);

    // The cursor is still on order 1 after the cancellation, and its row already shows the new
    // situation without another search by the user.
    EXPECT_EQ(lista.MainTable["SEQUENCIAL_PEDIDO"].Value(), 1);
    EXPECT_EQ(lista.MainTable["SITUACAO_PED"].Value(), "Cancelado");
    // The order stores the key of the reason picked, here 2, and not its text.
    EXPECT_EQ(Gravado(1, "SEQUENCIAL_MOTIVO_CANCELAMENTO"), 2);
    EXPECT_FALSE(lista.B_Cancela.Enabled());
}

TEST_F(Pedidos, OrdersThatCannotBeCancelled)
{
    struct Caso {
        const char* causa;
        const char* mensagem;
    };
    for (const Caso& caso : {
             Caso{"INSERT INTO TALVO_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) "
                  "VALUES (77, 1)",
                  "Não é possivel Cancelar o Pedido 1, ele esta vinculado ao Boletim de Ocorrencia 77"},
             Caso{"INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO) "
                  "VALUES (900, 1, 'I')",
                  "É necessário cancelar a(s) nota(s) referente(s) a este pedido! "},
         }) {
        Sql(caso.causa);
        Seleciona(1);
        // The question is asked before the obstacle is reported, so each case expects two messages
        // in this order, and the Yes still changes nothing.
        user.Expect("Deseja cancelar o pedido selecionado ?", Answer::Yes);
        user.Expect(caso.mensagem);
        user.Click(lista.B_Cancela);
        EXPECT_EQ(Gravado(1, "SITUACAO"), "A") << caso.causa;
        // Both rows are removed after each case, whichever was inserted. Otherwise the bulletin of
        // the first case would still block order 1 in the second, and the wrong message would
        // appear.
        Sql("DELETE FROM TALVO_VEN.BOLETIM_PEDIDO_REFATURADO");
        Sql("DELETE FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    }
}

namespace {

/// Order 1 paid by card through a payment link, whose charge species has that integration or another.
TF_DigitacaoPedidoCancelamento& CancelamentoCartao(Pedidos& teste, int integracao)
{
    // The link 'abc' is the one that the paths registered on the HttpPeer contain, so the two must
    // be changed together.
    teste.Sql("UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 6, ID_LINK = 'abc' WHERE SEQUENCIAL_PEDIDO = 1");
    teste.Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET TIPO_INTEGRACAO_API = " + QString::number(integracao) +
              " WHERE ID_ESPECIE_COBRANCA = 6");
    // Shows the dialog directly and returns while it is open, so the list's question is never
    // asked. The order must be set through pedido before B_Confirmar is clicked.
    auto& dialogo = F_DigitacaoPedidoCancelamento.Create();
    dialogo.Show();
    dialogo.pedido = 1;
    return dialogo;
}

} // namespace

TEST_F(Pedidos, ACardOrderWithoutCheckoutIntegrationIsCancelledWithoutTheCardStep)
{
    // Integration 2 is the case without checkout; the two tests below pass 1. No HttpPeer is
    // prepared here, since the order should reach 'C' without one.
    auto& dialogo = CancelamentoCartao(*this, 2);
    user.Pick(dialogo.cmbMotivo, "Falta de estoque");
    user.Click(dialogo.B_Confirmar);
    EXPECT_EQ(Gravado(1, "SITUACAO"), "C");
}

TEST_F(Pedidos, ACardOrderIsVoidedAndItsLinkDeletedBeforeItIsCancelled)
{
    HttpPeer peer;
    // Sends the calls of integration 2 to the local peer. The token is valid for one more day, and
    // the calls compared below include no request for a new one.
    Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = '" + peer.Url() +
        "', TOKEN = 'segredo', VALIDADE_TOKEN = SYSDATE + 1 WHERE ID_INTEGRACAO_API = 2");
    auto& dialogo = CancelamentoCartao(*this, 1);
    // The order was placed before the payment that the checkout answers with.
    Sql("UPDATE TALVO_VEN.PEDIDO SET CARTAO_SITUACAO = 'A', DATA_EMISSAO = DATE '2026-12-19' WHERE SEQUENCIAL_PEDIDO = 1");
    // The order number in this answer, ord-9, is what the path of the void is built from, so the
    // query has to come before the void.
    peer.On("GET", "/api/links/abc/payments",
            PeerReply{R"({"orders":[{"orderNumber":"ord-9","payment":{"status":"Paid","price":"926600",)"
                      R"("createdDate":"2026-12-20T10:00:00Z"}}]})"});
    peer.On("PUT", "/api/orders/ord-9/void", PeerReply{R"({"status":5})"});
    peer.On("DELETE", "/api/links/abc", PeerReply{"", 204});

    user.Pick(dialogo.cmbMotivo, "Falta de estoque");
    user.Click(dialogo.B_Confirmar);
    QStringList chamadas;
    for (const auto& pedido : peer.Requests())
        chamadas << pedido.verb + " " + pedido.path;
    // The whole sequence is compared, so a missing, extra or misplaced call fails: query the
    // payment, void it, then delete the link.
    EXPECT_EQ(chamadas,
              (QStringList{"GET /api/links/abc/payments", "PUT /api/orders/ord-9/void", "DELETE /api/links/abc"}));
    EXPECT_EQ(Gravado(1, "SITUACAO"), "C");
}

TEST_F(Pedidos, AnUnansweredPaymentQuerySkipsTheVoidAndStillCancels)
{
    HttpPeer peer;
    Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = '" + peer.Url() +
        "', TOKEN = 'segredo', VALIDADE_TOKEN = SYSDATE + 1 WHERE ID_INTEGRACAO_API = 2");
    auto& dialogo = CancelamentoCartao(*this, 1);
    peer.On("GET", "/api/links/abc/payments", PeerReply{R"({"message":"erro interno"})", 500});
    peer.On("DELETE", "/api/links/abc", PeerReply{"", 204});

    user.Pick(dialogo.cmbMotivo, "Falta de estoque");
    // The message holds the peer's body as an escaped string inside a JSON text of its own. Its
    // errorCode 404 is the program's, while the peer answered with status 500.
    user.Expect(R"({"errorCode":"404","status":"Erro","message":"Erro ao executar {\"message\":\"erro interno\"}"})");
    user.Click(dialogo.B_Confirmar);
    QStringList chamadas;
    for (const auto& pedido : peer.Requests())
        chamadas << pedido.verb + " " + pedido.path;
    // Without an answer there is no order number to void, so that call is absent. The link is
    // still deleted and the order still cancelled.
    EXPECT_EQ(chamadas, (QStringList{"GET /api/links/abc/payments", "DELETE /api/links/abc"}));
    EXPECT_EQ(Gravado(1, "SITUACAO"), "C");
}

TEST_F(Pedidos, ARouteReturnAsksOnceMore)
{
    Sql("INSERT INTO TALVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR, "
        "SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (5, 31, 1, 1)");
    Seleciona(1);
    // Both arguments are 1, as order 1 belongs to company 1. The result is 31, the route return's
    // ID_RETORNO_ROTEIRIZADOR and not the row's own key 5, and the second question names the same
    // number.
    const TRetornoPedido retorno = lista.verificaPedidoTemRoteirizador(1, 1);
    EXPECT_EQ(retorno.idRoteirizador, 31);
    user.Expect("Deseja cancelar o pedido selecionado ?", Answer::Yes);
    user.Expect("O pedido que está tentando cancelar está vinculado ao roteirizador 31, deseja realmente cancelar o "
                "pedido?",
                Answer::No);
    // Yes to the first question and No to the second leave the order at 'A', so the later answer
    // decides.
    user.Click(lista.B_Cancela);
    EXPECT_EQ(Gravado(1, "SITUACAO"), "A");
}

TEST_F(Pedidos, OnlyAClosedOrderOffTheLoadListsMoves)
{
    struct Caso {
        int pedido;
        const char* mensagem;
    };
    Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (40, 1)");
    Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 40 WHERE SEQUENCIAL_PEDIDO = 6");
    // One order for each refusal: 6 is on load list 40, 5 is cancelled and 1 is still open. Order
    // 2, used afterwards, meets none of these conditions and reaches the dialog.
    for (const Caso& caso : {
             Caso{6, "Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio 40! Por "
                     "favor verifique."},
             Caso{5, "Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor "
                     "verifique."},
             Caso{1, "Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique."},
         }) {
        Seleciona(caso.pedido);
        user.Expect(caso.mensagem);
        user.Click(lista.B_MoverPedido);
    }

    Seleciona(2);
    user.ExpectModal<TF_DigitacaoPedidoMover>([&](TF_DigitacaoPedidoMover& mover) {
        EXPECT_EQ(mover.txtPedido.Caption(), "2");
        // The code in the format "09", its sign's place kept blank.
        EXPECT_EQ(mover.ComboEmpresa.Text(), "( 02) Frigorífico Vale do Jatobá Ltda - Filial MS");
        EXPECT_EQ(mover.txtEmpresa.Caption(), "1 - ( 01) Frigorífico Vale do Jatobá Ltda");
        user.Screenshot(mover);
        user.Expect("O Pedido 2 será cancelado na Empresa 1 e será movido para a Empresa 2. Confirma a operação?",
                    Answer::Yes);
        user.Click(mover.B_Confirmar);
    });
    user.Click(lista.B_MoverPedido);
    // A move cancels the order in its company and creates another in the destination. The new one
    // keeps the old number in SEQUENCIAL_PEDIDO_ORIGEM, which is how the next line finds it.
    EXPECT_EQ(Gravado(2, "SITUACAO"), "C");
    EXPECT_EQ(SelectValue("SELECT CODIGO_EMPRESA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = 2"), 2);
}

TEST_F(Pedidos, WithNoOtherCompanyTheMoveIsRefused)
{
    Sql("UPDATE TALVO_VEN.PEDIDO SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_PEDIDO <> 2");
    Sql("DELETE FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA <> 1");
    Seleciona(2);
    // With company 1 alone left there is no destination to choose. The refusal keeps the dialog
    // open, so the handler has to close it, or the click on B_MoverPedido would not return.
    user.ExpectModal<TF_DigitacaoPedidoMover>([&](TF_DigitacaoPedidoMover& mover) {
        user.Expect("Atenção! Informe a Empresa Destino do pedido!");
        user.Click(mover.B_Confirmar);
        user.Close(mover);
    });
    user.Click(lista.B_MoverPedido);
    EXPECT_EQ(Gravado(2, "SITUACAO"), "A");
}

TEST_F(Pedidos, AlteringAShippedOrApprovedOrderNeedsItsRight)
{
    struct Caso {
        const char* causa;
        const char* direito;
        const char* mensagem;
    };
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET NECESSITA_APROVACAO = 'S'");
    Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (40, 1)");
    for (const Caso& caso : {
             Caso{"UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 40 WHERE SEQUENCIAL_PEDIDO = 6", "ALTERAR_PEDIDOS",
                  "ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do "
                  "funcionário!"},
             Caso{"UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL", "ALTERA_PEDIDO_APROVADO",
                  "ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do "
                  "funcionário!"},
         }) {
        Sql(caso.causa);
        // Both rights are granted before the one under test is withdrawn, so only that one can
        // cause the refusal and nothing carries over from the case before. The second case also
        // takes every order off its load list, so that order 6 no longer counts as shipped.
        Sql("UPDATE TALVO_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 1, ALTERA_PEDIDO_APROVADO = 1 WHERE USERNAME = 'ADMIN'");
        Sql(QString("UPDATE TALVO_RH.FUNCIONARIO SET %1 = 0 WHERE USERNAME = 'ADMIN'").arg(caso.direito));
        Seleciona(6);
        user.Expect(caso.mensagem);
        user.Click(lista.B_Altera);
        EXPECT_EQ(lista.MainTable["SEQUENCIAL_PEDIDO"].Value(), 6);
    }
}

TEST_F(Pedidos, AnOrderUnderContractIsOpenedOnlyByADoubleClick)
{
    Sql("UPDATE TALVO_VEN.PEDIDO SET ID_CONTRATO = 9 WHERE SEQUENCIAL_PEDIDO = 3");
    Seleciona(3);
    EXPECT_FALSE(lista.B_Altera.Enabled());
    // Moving to an order without a contract enables the button again, which shows that its state
    // follows the cursor.
    user.PickRow(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 4});
    EXPECT_TRUE(lista.B_Altera.Enabled());

    bool aberto = false;
    user.ExpectModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& detalhe) {
        aberto = true;
        user.Close(detalhe);
    });
    // Order 3 still has its contract, so the dialog opens here although B_Altera is disabled for
    // that row.
    user.DoubleClickRow(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 3});
    EXPECT_TRUE(aberto);
}

TEST_F(Pedidos, TheSearchFieldNamesWhatWasTyped)
{
    user.Pick(lista.ComboCampo, "Cliente");
    EXPECT_TRUE(lista.pnPesqCliente.Visible());
    // The name appears when the field is left, before any search is run.
    user.TypeAndLeave(lista.Word_Search, "104");
    EXPECT_EQ(lista.lbCliente.Caption(), BuscaCampo("TALVO_FIN.CLIENTE", "NOME_FANTAZIA", "CODIGO_CLIENTE", 104));
    Localiza();
    EXPECT_EQ(Listados(), (Values{2, 1}));

    user.Pick(lista.ComboCampo, "Equipe de Venda");
    // Changing the field clears the name found for the one before. With no team or region given
    // yet, EqpVenda returns empty text while RegVenda returns "0".
    EXPECT_EQ(lista.lbCliente.Caption(), "");
    EXPECT_EQ(lista.EqpVenda(), "");
    EXPECT_EQ(lista.RegVenda(), "0");
    user.TypeAndLeave(lista.Word_Search, "10");
    EXPECT_EQ(lista.lbEquipeVendas.Caption(), "Interior");
}

// Only the look-up beside the search field is shown, and F3 there opens it.
TEST_F(Pedidos, F3LooksUpWhatTheSearchFieldNames)
{
    user.Pick(lista.ComboCampo, "Cliente");
    EXPECT_EQ(lista.btnPesquisaCliente.ShownHint(), "Pesquisar Cliente (F3)");
    // Registered before the key is pressed. The same F3 opens the client look-up here and the
    // sales team look-up further down, depending on the field picked in ComboCampo.
    ExpectLookup(104);
    user.Press(lista.Word_Search, Qt::Key_F3);
    EXPECT_EQ(lista.Word_Search.Text(), "104");
    EXPECT_EQ(lista.lbCliente.Caption(), BuscaCampo("TALVO_FIN.CLIENTE", "NOME_FANTAZIA", "CODIGO_CLIENTE", 104));

    user.Pick(lista.ComboCampo, "Equipe de Venda");
    ExpectLookup(10);
    user.Press(lista.Word_Search, Qt::Key_F3);
    EXPECT_EQ(lista.lbEquipeVendas.Caption(), "Interior");
}

// Each look-up beside the search field searches its names for those that start with the text.
TEST_F(Pedidos, TheSearchFieldsLookUpsOpenOnTheirNamesStartingWithTheText)
{
    const struct {
        const char* campo;
        TSpeedButton& botao;
        const char* coluna;
    } casos[] = {{"Cliente", lista.btnPesquisaCliente, "Nome Fantasia"},
                 {"Equipe de Venda", lista.btnPesqEquipeVendas, "Descrição"},
                 {"Região de Venda", lista.btnPesqRegiaoVenda, "Nome"}};
    for (const auto& caso : casos) {
        user.Pick(lista.ComboCampo, caso.campo);
        user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
            // Field and operator are joined into one text, such as "Nome Fantasia/Iniciado", so a
            // failure shows both at once.
            EXPECT_EQ(lookup.CB_Campo.Text() + "/" + lookup.CB_Operador.Text(), QString(caso.coluna) + "/Iniciado")
                << caso.campo;
            user.Close(lookup);
        });
        user.Click(caso.botao);
    }
}

TEST_F(Pedidos, ANewOrderTypedWhileAFuturePeriodIsShownIsEmittedOnItsFirstDay)
{
    // The server's date without its time, because the emission dates below are compared as whole
    // days.
    const TDateTime hoje = DataHoraServidor().DateOnly();
    // The emission date is the later of the period's first day and today: a period starting
    // tomorrow gives tomorrow, one that started yesterday gives today.
    for (const auto& [periodo, emissao] : {std::pair{hoje + 1, hoje + 1}, std::pair{hoje - 1, hoje}}) {
        lista.Data.SetDate(periodo);
        lista.MainTable.Insert();
        EXPECT_EQ(lista.MainTable["DATA_EMISSAO"].AsDateTime(), emissao);
        EXPECT_EQ(lista.MainTable["SEQUENCIAL_REGIAO_VENDA"].AsInteger(), 0);
        EXPECT_EQ(lista.MainTable["SITUACAO"].AsString(), "A");
        // Drops the new row, so nothing is stored and the next pass inserts a fresh one with its
        // own defaults.
        lista.MainTable.Cancel();
    }
}

TEST_F(Pedidos, GeneratingALoadListNeedsItsRight)
{
    Sql("UPDATE TALVO_RH.FUNCIONARIO SET PERMITE_GERAR_ROM_TELA_PEDIDO = 0 WHERE USERNAME = 'ADMIN'");
    Localiza();
    // The button stays visible without the right; the refusal comes only with the click.
    ASSERT_TRUE(lista.B_Carregamento.Visible());
    user.Expect("Atenção! Usuário sem permissão para gerar romaneio! Verifique!");
    user.Click(lista.B_Carregamento);
}

TEST_F(Pedidos, MoverIsOffWhileTheListHoldsNoOrder)
{
    EXPECT_TRUE(lista.MainTable.IsEmpty());
    EXPECT_FALSE(lista.B_MoverPedido.Enabled());
    // Calls the click from code, past the disabled state that would stop a user. No message or
    // dialog is registered, since nothing should happen.
    lista.B_MoverPedido.Click();
    Localiza();
    EXPECT_TRUE(lista.B_MoverPedido.Enabled());
}

namespace {

// Does not hold the form as a member, unlike Pedidos, because the user has to be logged in before
// the list is opened.
struct PedidosPorUsuario : ScreenTest {
    Values Listados(const QString& usuario)
    {
        LoginAs(usuario);
        user.Click(Open(F_DigitacaoPedido).B_Localiza);
        // The numbers are copied out before Free, since the table goes away with the form. Freeing
        // it lets the next user start with a newly opened list.
        const Values pedidos = ValoresDe(F_DigitacaoPedido->MainTable, "SEQUENCIAL_PEDIDO");
        F_DigitacaoPedido.Free();
        return pedidos;
    }
};

} // namespace

// The user who may only look finds every order that the others find, opens it read-only and cancels none.
TEST_F(PedidosPorUsuario, TheUserWhoMayOnlyLookFindsWhatTheOthersFindAndChangesNothing)
{
    const Values vendas = Listados("VENDAS");
    const Values todos = Listados("ADMIN");
    // With no orders for VENDAS the loop below would check nothing and pass, so an empty result
    // stops the test here.
    ASSERT_FALSE(vendas.empty());
    for (const Variant& pedido : vendas)
        EXPECT_NE(std::ranges::find(todos, pedido), todos.end()) << pedido.AsString().toStdString();
    // Must remain the last of the three searches: CONSULTA is then still logged in when the list
    // is opened again below.
    EXPECT_EQ(Listados("CONSULTA"), todos);

    auto& lista = Open(F_DigitacaoPedido);
    user.Click(lista.B_Localiza);
    user.PickRow(lista.grd_Pedido, {"SEQUENCIAL_PEDIDO", 1});
    const Variant situacao = BuscaCampo("TALVO_VEN.PEDIDO", "SITUACAO", "SEQUENCIAL_PEDIDO", 1);
    for (TControl* acao :
         std::initializer_list<TControl*>{&lista.B_Cancela, &lista.B_MoverPedido, &lista.B_Carregamento}) {
        // The message is shown first and EAbort then ends the action. Verify runs in each pass, so
        // a message that did not come is blamed on its own button and not on a later one.
        user.Expect("Usuário sem permissão. Este usuário pode apenas consultar.");
        EXPECT_THROW(acao->Click(), EAbort);
        user.Verify();
    }
    user.ExpectModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& detalhe) {
        EXPECT_EQ(detalhe.MainTable["SEQUENCIAL_PEDIDO"].AsInteger(), 1);
        for (const TControl* campo : std::initializer_list<const TControl*>{&detalhe.DBEdit4, &detalhe.DBEdit6})
            EXPECT_TRUE(campo->ReadOnly());
        EXPECT_FALSE(detalhe.B_Grava.Enabled());
        user.Press(Qt::Key_Escape);
    });
    // B_Altera is not among the refused actions: it opens the order, but with its fields read-only
    // and B_Grava disabled. The situation read before the clicks must be the same at the end.
    user.Click(lista.B_Altera);
    EXPECT_EQ(BuscaCampo("TALVO_VEN.PEDIDO", "SITUACAO", "SEQUENCIAL_PEDIDO", 1), situacao);
}
