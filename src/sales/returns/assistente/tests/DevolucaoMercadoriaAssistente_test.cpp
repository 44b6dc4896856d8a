/*
 * Drives the return assistant through its buttons, keys and fields, and checks the outcome both on
 * the screen and in the database rows it leaves. The base fixture opens the parent return screen
 * and loads it with one order and its items; the fixtures derived from it choose another kind of
 * return, which decides the pages that follow. The usual path is to show the assistant, give a
 * reason, update the order and then settle the return. Messages, lookups and modal screens are
 * announced before the action that raises them, because they run inside that action. The parent
 * screen holds the state shared between steps: the items, the total, the id of the recorded return
 * and whether it was concluded.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/receivables/instrucoes/U_Instrucao_Titulo.h"
#include "finance/receivables/instrucoes/U_Instrucao_Titulo_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/testing/TituloNovo.h"
#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente.h"
#include "sales/returns/reasons/U_MotivoDevolucao.h"

#include "testing/Columns.h"
#include "testing/Screen.h"

namespace {

// Order 2 of customer 104 is returned: product 2 in units and product 8 by the box.
struct Assistente : ScreenTest {
    // Initialised before the constructor body runs, so the parent screen already exists when the
    // body fills its controls and queries.
    TF_DevolucaoMercadoria& devolucao = Open(F_DevolucaoMercadoria);

    // The kind is the index in the parent's radio group. It ends up as the letter stored with the
    // return: 0 is recorded as D, 4 as B and 8 as O in the tests below. The items are a
    // comma-separated list of product keys that goes straight into an IN clause.
    explicit Assistente(int tipo = 0, const QString& itens = "2, 8")
    {
        devolucao.AdrockRadioGroup1.SetItemIndex(tipo);
        devolucao.RG_Abrangencia.SetItemIndex(0);
        // A constant row replaces the screen's own query, so the values can be followed into the
        // results: 2 and 77 come back in the recorded return, and 1 and 104 in the payable title.
        // Customer and supplier share the code 104.
        devolucao.Q_Devolucao.SetSQL("SELECT 2 SEQUENCIAL_PEDIDO, 77 SEQUENCIAL_NOTA_SAIDA, 0 PEDIDO_AGRUPADO, "
                                     "1 CODIGO_EMPRESA, 104 CODIGO_CLIENTE, 104 CODIGO_FORNECEDOR FROM DUAL");
        devolucao.Q_Devolucao.Open();
        Itens(itens);
        // Removing an item through this callback deletes the current row of the work query, so a
        // test can see the removal as rows missing from that query.
        devolucao.ExcluiItem = [this] { devolucao.Q_WorkItemPedido.Delete(); };
    }

    // Replaces the items to return. It can be called again after the constructor, since it closes
    // the query before giving it new SQL.
    void Itens(const QString& produtos)
    {
        TQuery& itens = devolucao.Q_WorkItemPedido;
        itens.Close();
        // Cached updates keep edits and deletions of these rows in memory, so changing the list of
        // items does not write to the product table it is selected from.
        itens.CachedUpdates = true;
        // Every item starts with quantity 1 and discount 2.5, whichever product it is; these are
        // the figures expected on the order lines after an update.
        itens.SetSQL("SELECT P.SEQUENCIAL_PRODUTO, 1 QUANTIDADE, 2.5 DESCONTO FROM TALVO_VEN.PRODUTO P "
                     "WHERE P.SEQUENCIAL_PRODUTO IN (" +
                     produtos + ") ORDER BY P.SEQUENCIAL_PRODUTO");
        itens.Open();
    }

    // The kind of return has to be set on the parent before this call, as it already decides the
    // page the assistant opens on: kind 2 starts on Pagina5 instead of asking for a reason.
    TF_DevolucaoMercadoriaAssistente& Mostra() { return Open(F_DevolucaoMercadoriaAssistente); }

    // Leaving the field is what validates the code and enables the button clicked next. Where that
    // click leads depends on the kind: Pagina0 for kind 0, Pagina6 for kind 5, Pagina10 for kind
    // 8. The default code must be an existing reason.
    void InformaMotivo(TF_DevolucaoMercadoriaAssistente& assistente, const QString& codigo = "2")
    {
        user.TypeAndLeave(assistente.CurrencyEdit1, codigo);
        user.Click(assistente.SpeedButton14);
    }

    // Covers only the update that succeeds: a question answered with yes, then the closing
    // message. Tests of a refused update announce their own error instead of calling this. The
    // reason must have been given and the update page reached before.
    void AtualizaPedido(TF_DevolucaoMercadoriaAssistente& assistente)
    {
        user.Expect("Confirma atualização do pedido? ", Answer::Yes);
        user.Expect("Processamento Concluído!");
        user.Click(assistente.B_GerarPedido);
    }

    // Counts the whole table with no filter, so the expected 0 or 1 holds only when a test starts
    // with no return recorded.
    qint64 Devolucoes() { return SelectValue("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_PEDIDO").AsInteger(); }
};

} // namespace

// The weight break is decided before the kind: kinds 0 and 1 both give Q with it, while without it
// kind 1 gives R and kind 0 gives D. Kinds 0, 6 and 7 share D.
TEST(TipoDevolucao, FollowsTheKindAndTheWeightBreak)
{
    const struct {
        int tipo;
        bool quebra;
        const char* esperado;
    } casos[] = {{1, true, "Q"},  {0, true, "Q"},  {3, false, "B"}, {4, false, "B"}, {1, false, "R"},
                 {8, false, "O"}, {0, false, "D"}, {6, false, "D"}, {7, false, "D"}};
    for (const auto& caso : casos)
        EXPECT_EQ(TipoDevolucao(caso.tipo, caso.quebra), caso.esperado) << caso.tipo << " " << caso.quebra;
}

TEST_F(Assistente, ARequiredReasonEnablesAdvancingAndTheUpdateRecordsTheReturn)
{
    auto& assistente = Mostra();
    EXPECT_EQ(devolucao.AssistenteAtivo, 1);
    EXPECT_FALSE(assistente.SpeedButton14.Enabled());

    // A zero counts as no reason: leaving the field raises the message, and the focus returns to
    // it with advancing still locked.
    user.Expect("É necessário informar o motivo da Devolução! ");
    user.TypeAndLeave(assistente.CurrencyEdit1, "0");
    EXPECT_TRUE(assistente.CurrencyEdit1.Focused());
    EXPECT_FALSE(assistente.SpeedButton14.Enabled());

    // The lookup opened by the button is answered with reason 2, which fills the field and its
    // description without typing.
    ExpectLookup(2);
    user.Click(assistente.SpeedButton17);
    EXPECT_EQ(assistente.Label16.Caption(), "Quebra de peso no transporte");
    user.Screenshot(assistente);
    user.Click(assistente.SpeedButton14);
    EXPECT_EQ(assistente.Pagina(), &assistente.Pagina0);
    // Going on from this page stays locked until the order has been updated.
    EXPECT_FALSE(assistente.SpeedButton2.Enabled());

    AtualizaPedido(assistente);
    user.Screenshot(assistente);
    EXPECT_TRUE(assistente.atualiza_item);
    // Once the update succeeds its button locks, so the same return cannot be recorded twice from
    // this page.
    EXPECT_FALSE(assistente.B_GerarPedido.Enabled());
    EXPECT_FALSE(assistente.SpeedButton1.Enabled());
    // Oracle joins a null as empty text, so the two bars together in "2|77|2||D" show that no
    // abatement order was stored. The last part is the id the assistant also left on the parent
    // screen.
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_PEDIDO || '|' || SEQUENCIAL_NOTA_SAIDA || '|' || CODIGO_MOTIVO_DEVOLUCAO || "
                      "'|' || SEQUENCIAL_PEDIDO_ABATIMENTO || '|' || TIPO_DEVOLUCAO || '|' || ID_DEVOLUCAO_PEDIDO "
                      "FROM TALVO_VEN.DEVOLUCAO_PEDIDO"),
              QStringList{"2|77|2||D|" + devolucao.ID_DEVOLUCAO_PEDIDO.AsString()});
    // The discount was given as 2.5 and reads back as "2,5" because the number becomes text with
    // the session's decimal comma.
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_PRODUTO || '|' || QUANTIDADE_DEVOLVIDA || '|' || DESCONTO || '|' || "
                      "TIPO_DEVOLUCAO FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2 "
                      "ORDER BY SEQUENCIAL_PRODUTO"),
              (QStringList{"2|1|2,5|D", "8|1|2,5|D"}));

    user.Click(assistente.SpeedButton2);
    EXPECT_EQ(assistente.Pagina(), &assistente.Pagina1);
    EXPECT_EQ(assistente.SpeedButton3.Caption(), "&Concluir");
    // The button already reads as the concluding one, but it stays locked until the instruction
    // screen has been used.
    EXPECT_FALSE(assistente.SpeedButton3.Enabled());
}

TEST_F(Assistente, EachStepIsTakenByTheKeyboardWithTheFocusOnThePagesNextAction)
{
    auto& assistente = Mostra();
    // Typed without naming a control, so the text reaches the reason field only if that field has
    // the focus when the assistant opens.
    user.Type("2");
    user.Press(Qt::Key_Tab);
    user.Press(Qt::Key_A, Qt::AltModifier);
    // An assertion that stops the test, because the keys pressed next go to whatever has the focus
    // and mean nothing on another page.
    ASSERT_EQ(assistente.Pagina(), &assistente.Pagina0);
    EXPECT_TRUE(assistente.B_GerarPedido.Focused());

    user.Expect("Confirma atualização do pedido? ", Answer::Yes);
    user.Expect("Processamento Concluído!");
    // Space presses the focused button, so the update runs without the mouse.
    user.Press(Qt::Key_Space);
    EXPECT_FALSE(assistente.B_GerarPedido.Enabled());
    EXPECT_TRUE(assistente.SpeedButton2.Focused()) << "the update locks itself, and the focus goes on to Avançar";

    user.Press(Qt::Key_Space);
    ASSERT_EQ(assistente.Pagina(), &assistente.Pagina1);
    EXPECT_TRUE(assistente.B_Instrucao.Focused());
    user.Press(Qt::Key_Tab);
    EXPECT_TRUE(assistente.SpeedButton6.Focused()) << "Tab reaches the page's other buttons";
}

// The reason register opens by its key while the reason field keeps the focus: the field's exit, which would ask for a
// reason, does not run.
TEST_F(Assistente, TheReasonRegisterOpensByItsKeyWithoutAskingForTheReason)
{
    auto& assistente = Mostra();
    // Type stays in the field, unlike TypeAndLeave, so the zero is present but not yet validated.
    // Losing the focus now would raise the message about the missing reason.
    user.Type(assistente.CurrencyEdit1, "0");
    EXPECT_EQ(assistente.SpeedButton21.ShownHint(), "Cadastro de motivos (F4)");

    user.ExpectModal<TF_MotivoDevolucao>([&](TF_MotivoDevolucao& motivos) { user.Click(motivos.B_Sair); });
    user.Press(Qt::Key_F4);
    EXPECT_TRUE(assistente.CurrencyEdit1.Focused());
    EXPECT_FALSE(assistente.SpeedButton14.Enabled());
    // The dash is what the description shows while no reason is chosen; closing the register does
    // not choose one.
    EXPECT_EQ(assistente.Label16.Caption(), "-");
}

TEST_F(Assistente, AnErrorInTheOrderUpdateIsShownAndRecordsNoReturn)
{
    Itens("2, 5, 8"); // product 5 is no line of order 2
    auto& assistente = Mostra();
    InformaMotivo(assistente);

    // The second round proves that a failed update leaves the assistant as it was: the same click
    // must ask the same question and meet the same error.
    for (int vez = 0; vez < 2; ++vez) {
        user.Expect("Confirma atualização do pedido? ", Answer::Yes);
        user.ExpectError("Produto 5 não pertence ao pedido 2.");
        user.Click(assistente.B_GerarPedido);

        EXPECT_EQ(Devolucoes(), 0);
        EXPECT_TRUE(devolucao.ID_DEVOLUCAO_PEDIDO.IsNull());
        // Product 2 comes before product 5 in the item query, so looking at the whole table also
        // catches a returned quantity left behind on a line that was valid.
        EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.ITEM_PEDIDO WHERE QUANTIDADE_DEVOLVIDA IS NOT NULL"), 0);
        EXPECT_TRUE(assistente.B_GerarPedido.Enabled());
        EXPECT_TRUE(assistente.SpeedButton1.Enabled());
        EXPECT_FALSE(assistente.SpeedButton2.Enabled());
        EXPECT_FALSE(assistente.atualiza_item);
    }
}

TEST_F(Assistente, CancellingEmptiesTheReturnedItemsButKeepsTheRecordedReturn)
{
    auto& assistente = Mostra();
    InformaMotivo(assistente);
    AtualizaPedido(assistente);

    // One expectation answers one dialog, so the question is announced again for the second click.
    // Answering no must leave the assistant open.
    user.Expect("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ", Answer::No);
    user.Click(assistente.SpeedButton25);
    EXPECT_TRUE(assistente.Visible());

    user.Expect("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ", Answer::Yes);
    user.Click(assistente.SpeedButton25);
    EXPECT_FALSE(assistente.Visible());
    // The parent sees a cancelled return as an empty item list with Concluido still false.
    EXPECT_TRUE(devolucao.Q_WorkItemPedido.IsEmpty());
    EXPECT_FALSE(devolucao.Concluido);
    EXPECT_EQ(Devolucoes(), 1);
}

TEST_F(Assistente, APartialReturnIsSettledByTheProposedInstructionOnTheOrdersTitles)
{
    // Order 2's title 3, and title 4 of another order; the return is worth 150,00.
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
        "SELECT 3, 2 FROM DUAL UNION ALL SELECT 4, 1 FROM DUAL");
    // This total is what the proposed abatement is worth: it appears as 150 in the instruction's
    // detail and is stored as its complement.
    devolucao.TOTAL_GERAL = 150;
    auto& assistente = Mostra();
    InformaMotivo(assistente);
    AtualizaPedido(assistente);
    user.Click(assistente.SpeedButton2);
    EXPECT_FALSE(assistente.SpeedButton3.Enabled());

    user.ExpectModal<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& instrucao) {
        // Only title 3 is offered, because title 4 was linked to order 1 and the return is of
        // order 2.
        EXPECT_EQ(ValoresDe(instrucao.Q_Titulo, "Chave"), std::vector<Variant>{3});
        EXPECT_EQ(instrucao.Edit_Instrucao.Text(), "12");
        EXPECT_EQ(instrucao.Lb_Instrucao.Caption(), "Concessão de Abatimento");
        // The proposed instruction is fixed: its search is locked, so the user confirms 12 and
        // cannot pick another.
        EXPECT_FALSE(instrucao.B_Pesquisa.Enabled());
        user.PickRow(instrucao.DBGrid1, {"Chave", 3});
        // The detail screen opens from within the instruction screen, so it is announced inside
        // the outer handler, just before the click that raises it.
        user.ExpectModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& detalhe) {
            EXPECT_EQ(detalhe.DBEdit1.Text(), "150");
            user.Click(detalhe.B_OK);
        });
        user.Click(instrucao.b_adiciona);
        user.Screenshot(instrucao, "TF_Instrucao_Titulo_devolucao");
        user.Expect("Operação confirmada !");
        user.Click(instrucao.b_confirmar);
        user.Close(instrucao);
    });
    user.Click(assistente.B_Instrucao);

    EXPECT_EQ(SqlRows("SELECT CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO FROM TALVO_FIN.INSTRUCAO_TITULO "
                      "WHERE SEQUENCIAL_TITULO_RECEBER = 3"),
              QStringList{"12|150"});
    // The instruction is also tied to the return through the id recorded by the order update,
    // which is why the update has to come first.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO WHERE ID_DEVOLUCAO_PEDIDO = :I",
                          {{"I", devolucao.ID_DEVOLUCAO_PEDIDO}}),
              1);
    // The screen's global pointer must be empty again after it closes, and only then is concluding
    // allowed.
    EXPECT_FALSE(F_Instrucao_Titulo);
    EXPECT_TRUE(assistente.SpeedButton3.Enabled());

    // "&Cancelar" and "&Concluir" share their letter: it goes from one to the other, pressing neither.
    user.Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(assistente.SpeedButton6.Focused());
    user.Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(assistente.SpeedButton3.Focused());
    user.Screenshot(assistente, "TF_DevolucaoMercadoriaAssistente_concluir");
    EXPECT_FALSE(devolucao.Concluido);
    // Focus alone concluded nothing; Return presses the focused button and sets the flag on the
    // parent.
    user.Press(Qt::Key_Return);
    EXPECT_TRUE(devolucao.Concluido);
}

// Kind 4 leads to two different endings, depending on the category of the order being returned.
struct AssistenteRetornoBonificacao : Assistente {
    AssistenteRetornoBonificacao() : Assistente(4) {}
};

TEST_F(AssistenteRetornoBonificacao, ABonusOrderFinishesRightAfterTheUpdate)
{
    // Order 2 is moved to a category whose operation is B, which is what makes the assistant
    // finish at once. The next test uses the same kind without this change and goes on to settle
    // with a title.
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET OPERACAO = 'B' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = 2");
    auto& assistente = Mostra();
    InformaMotivo(assistente);
    AtualizaPedido(assistente);
    // The B stored here follows from the kind, 4, as in the table of kinds above, and not from the
    // category's operation.
    EXPECT_EQ(SelectValue("SELECT TIPO_DEVOLUCAO FROM TALVO_VEN.DEVOLUCAO_PEDIDO"), "B");

    user.Click(assistente.SpeedButton2);
    EXPECT_TRUE(devolucao.Concluido);
    EXPECT_FALSE(assistente.Visible());
}

TEST_F(AssistenteRetornoBonificacao, TheReturnIsSettledWithANewReceivableTitleAndThenFinishes)
{
    auto& assistente = Mostra();
    InformaMotivo(assistente);
    AtualizaPedido(assistente);
    user.Click(assistente.SpeedButton2);
    // The collection instruction, whose screen is not part of this test, is what lets the return go on.
    assistente.SpeedButton3.SetEnabled(true);
    user.Click(assistente.SpeedButton3);
    ASSERT_EQ(assistente.Pagina(), &assistente.Pagina7);
    // Finishing from this page waits for the new title: the button is enabled only after the title
    // has been saved.
    EXPECT_FALSE(assistente.SpeedButton18.Enabled());

    user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& titulo) {
        EXPECT_TRUE(titulo.b_parcela.Enabled());
        PreencheTituloNovo(user, titulo, "5300-01", "250,00");
        user.Click(titulo.B_Grava);
    });
    // The amount is typed as "250,00" with a decimal comma and must reach the table as the number
    // 250.
    user.Click(assistente.SpeedButton20);

    EXPECT_EQ(SelectValue("SELECT VALOR FROM TALVO_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '5300-01'"), 250);
    EXPECT_TRUE(assistente.titulo_devolucao);
    EXPECT_TRUE(assistente.SpeedButton18.Enabled());
}

struct AssistenteInstrucoes : Assistente {
    AssistenteInstrucoes() : Assistente(2) {}
};

TEST_F(AssistenteInstrucoes, OpensOnTheInstructionWithNothingToFinishYet)
{
    auto& assistente = Mostra();
    EXPECT_EQ(assistente.Pagina(), &assistente.Pagina5);
    EXPECT_FALSE(assistente.SpeedButton11.Enabled());
    EXPECT_FALSE(assistente.SpeedButton8.Enabled());

    // Instructions of their own propose none.
    user.ExpectModal<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& instrucao) {
        // An empty code, in contrast to the 12 proposed when a partial return is settled.
        EXPECT_EQ(instrucao.Edit_Instrucao.Text(), "");
        user.Close(instrucao);
    });
    user.Click(assistente.SpeedButton4);
    // Coming back from the instruction screen enables this button even though no instruction was
    // added there.
    EXPECT_TRUE(assistente.SpeedButton8.Enabled());
}

struct AssistenteRejeitada : Assistente {
    AssistenteRejeitada() : Assistente(5) {}
};

// For kind 5 the reason is accepted, but it leads to Pagina6 and not to the page that updates the
// order.
TEST_F(AssistenteRejeitada, CannotGoPastTheReason)
{
    auto& assistente = Mostra();
    InformaMotivo(assistente);
    EXPECT_EQ(assistente.Pagina(), &assistente.Pagina6);

    // Nor is it left but by its own buttons.
    user.Close(assistente);
    EXPECT_TRUE(assistente.Visible());
    user.Click(assistente.SpeedButton13);
    EXPECT_FALSE(assistente.Visible());
    // Leaving by the button closes the assistant without marking the return as concluded.
    EXPECT_FALSE(devolucao.Concluido);
}

struct AssistenteAbatimento : Assistente {
    AssistenteAbatimento() : Assistente(8) {}
};

TEST_F(AssistenteAbatimento, AnAbatementOrderMustHaveAnOpenTitleOfTheCustomerAndAgent)
{
    auto& assistente = Mostra();
    InformaMotivo(assistente);
    EXPECT_EQ(assistente.Pagina(), &assistente.Pagina10);
    EXPECT_FALSE(assistente.SpeedButton39.Enabled());

    // Linking title 3 to order 1 is what makes that order eligible, so it has to be done before
    // the lookup opens.
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
        "VALUES (3, 1)");
    // The lookup must offer order 1 alone, and the test then picks it.
    ExpectLookupAmong({1}, 1);
    user.Press(assistente.CurrencyEdit2, Qt::Key_F3);
    EXPECT_TRUE(assistente.SpeedButton39.Enabled());
    EXPECT_EQ(assistente.sequencial_pedido_abatimento, 1);

    user.Click(assistente.SpeedButton39);
    AtualizaPedido(assistente);
    // The chosen order is stored with the return: "O|1" here, where the first test's row had an
    // empty place.
    EXPECT_EQ(SelectValue("SELECT TIPO_DEVOLUCAO || '|' || SEQUENCIAL_PEDIDO_ABATIMENTO FROM "
                          "TALVO_VEN.DEVOLUCAO_PEDIDO"),
              "O|1");
    user.Click(assistente.SpeedButton2);
    EXPECT_EQ(assistente.Pagina(), &assistente.Pagina5);
    // This kind goes on to the instruction page, where concluding is locked again until an
    // instruction screen has been opened.
    EXPECT_FALSE(assistente.SpeedButton8.Enabled());
}

struct AssistenteTituloPagar : Assistente {
    // The total is set here, before any test shows the assistant, and becomes the value of the
    // payable title.
    AssistenteTituloPagar() : Assistente(7) { devolucao.TOTAL_GERAL = 412.5; }

    // Brings the assistant to the point where the return is recorded and the next click on
    // SpeedButton2 opens the payable title.
    TF_DevolucaoMercadoriaAssistente& Prepara()
    {
        auto& assistente = Mostra();
        InformaMotivo(assistente);
        AtualizaPedido(assistente);
        return assistente;
    }
    qint64 Vinculos() { return SelectValue("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_PEDIDO_PAGAR").AsInteger(); }
};

TEST_F(AssistenteTituloPagar, TheReturnedValueBecomesAPayableTitleOfTheCustomer)
{
    auto& assistente = Prepara();
    user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& titulo) {
        TDataSet& linha = titulo.MainTable;
        // The title opens already filled from the parent: company 1 and code 104 from the constant
        // row, 412.5 from the total, and today as the issue date.
        EXPECT_EQ(linha["CODIGO_EMPRESA"].AsInteger(), 1);
        EXPECT_EQ(linha["CODIGO_FORNECEDOR"].AsInteger(), 104);
        EXPECT_EQ(linha["RAZAO_SOCIAL_FORNECEDOR"].AsString(), "Casa de Carnes Três Irmãos Ltda");
        EXPECT_EQ(linha["VALOR"].AsFloat(), 412.5);
        EXPECT_EQ(linha["DATA_EMISSAO"].AsDateTime().DateOnly(), Today());
        EXPECT_FALSE(titulo.B_Novo.Enabled());
        EXPECT_TRUE(titulo.DBEdit1.Focused());
        // The number and one date are all that is typed before saving; the rest must be complete
        // from what was filled in.
        user.TypeAndLeave(titulo.DBEdit1, "DEV-2");
        user.TypeAndLeave(titulo.DBDateEdit2, DateToStr(Today() + 15));
        user.Screenshot(titulo);
        user.Click(titulo.B_Grava);
    });
    user.Click(assistente.SpeedButton2);

    const Variant chave = SelectValue("SELECT SEQUENCIAL_TITULO_PAGAR FROM TALVO_FIN.TITULO_PAGAR "
                                      "WHERE NUMERO_TITULO = 'DEV-2' AND CODIGO_FORNECEDOR = 104 AND VALOR = 412.5");
    // Stops here when no title was saved, since the comparisons below are built on its key.
    ASSERT_FALSE(chave.IsNull());
    // Holds the key of the saved title, not a yes or no; it stays 0 when nothing was saved.
    EXPECT_EQ(assistente.gerou_titulo, chave.AsFloat());
    EXPECT_EQ(
        SqlRows("SELECT ID_DEVOLUCAO_PEDIDO || '|' || SEQUENCIAL_TITULO_PAGAR FROM TALVO_VEN.DEVOLUCAO_PEDIDO_PAGAR"),
        QStringList{devolucao.ID_DEVOLUCAO_PEDIDO.AsString() + "|" + chave.AsString()});
    EXPECT_EQ(assistente.SpeedButton2.Caption(), "&Concluir");
    EXPECT_FALSE(assistente.B_GerarPedido.Enabled());
}

TEST_F(AssistenteTituloPagar, ATitleLeftUnsavedLinksNothing)
{
    auto& assistente = Prepara();
    user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& titulo) {
        user.TypeAndLeave(titulo.DBEdit1, "DEV-3");
        // The typed number makes the record dirty, so leaving asks whether to save; the answer no
        // discards the title.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(titulo.B_Sair);
    });
    user.Click(assistente.SpeedButton2);

    EXPECT_EQ(assistente.gerou_titulo, 0);
    EXPECT_EQ(Vinculos(), 0);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = 'DEV-3'").AsInteger(), 0);
    // Without a saved title there is nothing to conclude: the caption does not change and the
    // update button is available, whereas a saved title leaves it locked.
    EXPECT_NE(assistente.SpeedButton2.Caption(), "&Concluir");
    EXPECT_TRUE(assistente.B_GerarPedido.Enabled());
}

// The order update takes back at most what the line sold less what earlier returns took, never a negative quantity or
// discount: the refusal names the product and its bound, and nothing of the return is recorded.
TEST_F(Assistente, TheOrderUpdateReturnsNoMoreThanTheLineSoldLessWhatWasReturned)
{
    // One refused update: what earlier returns already took, the quantity and discount now asked
    // for, and the exact message. Both figures are text because they are pasted into the SQL as
    // literals.
    struct Caso {
        int devolvida;
        const char* quantidade;
        const char* desconto;
        QString recusa;
    };
    // The first number is the quantity asked for and the second what is left. With 10 sold and 6
    // already returned, 4 remain, so asking for 6 is refused although 6 is below the 10 sold.
    const QString resta = "Produto 1002: a quantidade devolvida (%1) é maior que a que resta a devolver do pedido 2 "
                          "(%2 de 10 vendidos).";
    const Caso casos[]{
        {0, "11", "0", resta.arg(11).arg(10)},
        {0, "1000", "0", resta.arg(1000).arg(10)},
        {6, "6", "0", resta.arg(6).arg(4)},
        {0, "-5", "0", "Produto 1002: a quantidade devolvida (-5) não pode ser negativa."},
        {0, "1", "-3", "Produto 1002: o desconto (-3) não pode ser negativo."},
    };
    auto& assistente = Mostra();
    InformaMotivo(assistente);
    // All cases run in the same open assistant, so a refusal must also leave it ready for the next
    // attempt.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.recusa);
        // Every case starts from a known line: NULLIF stores 0 as null, as on a line never
        // returned, and the discount is cleared.
        Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE_DEVOLVIDA = NULLIF(:D, 0), DESCONTO = NULL "
            "WHERE SEQUENCIAL_PEDIDO = 2",
            {{"D", caso.devolvida}});
        TQuery& itens = devolucao.Q_WorkItemPedido;
        itens.Close();
        // The item is written as constants instead of using Itens, which would fix the quantity at
        // 1 and the discount at 2.5.
        itens.SetSQL(QString("SELECT 2 SEQUENCIAL_PRODUTO, %1 QUANTIDADE, %2 DESCONTO FROM DUAL")
                         .arg(caso.quantidade, caso.desconto));
        itens.Open();

        user.Expect("Confirma atualização do pedido? ", Answer::Yes);
        user.ExpectError(caso.recusa);
        user.Click(assistente.B_GerarPedido);
        EXPECT_EQ(Devolucoes(), 0);
        // Nulls are read as 0, so an untouched line gives "0|0". In the case with 6 already
        // returned it must still give "6|0", showing that the refused quantity was not added.
        EXPECT_EQ(
            SelectValue("SELECT NVL(QUANTIDADE_DEVOLVIDA, 0) || '|' || NVL(DESCONTO, 0) FROM TALVO_VEN.ITEM_PEDIDO "
                        "WHERE SEQUENCIAL_PEDIDO = 2 AND SEQUENCIAL_PRODUTO = 2"),
            QString::number(caso.devolvida) + "|0");
        EXPECT_FALSE(assistente.atualiza_item);
    }

    // What is left is returned.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE_DEVOLVIDA = 6 WHERE SEQUENCIAL_PEDIDO = 2 AND SEQUENCIAL_PRODUTO = 2");
    Itens("2");
    // Itens sets the quantity to 1, so it is raised to 4 in the cached row. Exactly the remainder
    // is accepted: 6 already returned plus 4 makes the 10 sold.
    devolucao.Q_WorkItemPedido.Edit();
    devolucao.Q_WorkItemPedido["QUANTIDADE"] = 4;
    devolucao.Q_WorkItemPedido.Post();
    AtualizaPedido(assistente);
    EXPECT_EQ(SelectValue("SELECT QUANTIDADE_DEVOLVIDA FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2 "
                          "AND SEQUENCIAL_PRODUTO = 2"),
              10);
}

// The reason's code is stored with the return: it takes no more digits than its column holds.
TEST_F(Assistente, TheReasonTakesNoMoreDigitsThanItsColumnHolds)
{
    auto& assistente = Mostra();
    // The pair gives the field to try and the number of digits its column can store.
    ExpectEachTakesWhatItsColumnHolds(user, {{assistente.CurrencyEdit1, 10}});
}
