/*
 * Drives the order screen as a user would and checks what closing, reopening and enabling an order
 * leave in the database and on the form. A test first prepares rows with Sql, AlteraPedido or
 * Parametros, then opens the order with AbrePedido, so the screen loads data that is already
 * changed. Messages, logins and modal screens are announced to the simulated user before the click
 * or the opening that brings them up. Afterwards the saved columns are read back through Gravado
 * or SelectValue and compared with captions and enabled states.
 */
#include "sales/orders/detail/U_MotivoSintegra.h"
#include "sales/orders/testing/PedidoTest.h"
#include "testing/Columns.h"

namespace {

struct Fechamento : PedidoTest {
    // Reads the saved column rather than the form, so a test sees whether closing really reached
    // the database.
    static Variant Fechado(int pedido) { return Gravado(pedido, "FECHADO"); }

    /// The customer of order 1 could not be consulted at the tax authority, which its category asks for.
    void SemConsultaSefaz()
    {
        // Three things must agree before the enabling button has work to do: the parameter, the
        // category's demand and the order's own 'N'. The category update has no WHERE, so it holds
        // whatever category order 1 has. Tests call this before AbrePedido, so the form opens with
        // the order already in that state.
        Parametros("CONSULTAR_SEFAZ_PEDIDO = 1");
        Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 1");
        AlteraPedido(1, "SITUACAO_SINTEGRA = 'N'");
    }
};

} // namespace

// One button does both jobs: its caption tells which comes next, "&Reabrir" on a closed order and
// "&Fechar" on an open one.
TEST_F(Fechamento, ClosingValidatesTheOrderAndReopeningAsksToValidateItAgain)
{
    // The reference stays in use through closing and reopening: the same open form must refresh
    // its caption and fields without being opened again.
    auto& form = AbrePedido(1);
    user.Click(form.B_FecharPedido);

    EXPECT_EQ(Fechado(1), 1);
    EXPECT_EQ(Gravado(1, "SITUACAO_PRODUCAO"), "ES");
    EXPECT_EQ(form.B_FecharPedido.Caption(), "&Reabrir");
    // Either way of locking the field is accepted; what counts is that a closed order cannot be
    // typed over.
    EXPECT_TRUE(form.DBEdit6.ReadOnly() || !form.DBEdit6.Enabled());
    user.Screenshot(form);

    // Its letter is the freight tab's too, so Alt+F only turns to that tab; F9 is the button's own key.
    user.Press(Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(form.TabFretes.IsCurrent());
    user.Screenshot(form, "TF_DigitacaoPedidoDetalhe_fretes_letra");
    // Still closed after Alt+F, which proves that the reopening checked below comes from F9.
    EXPECT_EQ(Fechado(1), 1);
    EXPECT_EQ(form.B_FecharPedido.ShownHint(), "Fechar Pedido (F9)");
    user.Press(Qt::Key_F9);
    EXPECT_EQ(Fechado(1), 0);
    // Reopening takes back the production situation that closing set: 'ES' becomes null, not some
    // other code. REVALIDAR_PEDIDO turns to 1, so the validation made by the first closing no
    // longer counts.
    EXPECT_TRUE(Gravado(1, "SITUACAO_PRODUCAO").IsNull());
    EXPECT_EQ(Gravado(1, "REVALIDAR_PEDIDO"), 1);
    EXPECT_EQ(form.B_FecharPedido.Caption(), "&Fechar");
}

TEST_F(Fechamento, WhatTheDatabaseRefusesLeavesTheOrderOpen)
{
    // A line with price zero is enough for the refusal. The message is awaited with ExpectError,
    // as it is raised as an error, while the screen's own warnings in the other tests are awaited
    // with Expect.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 0 WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
    auto& form = AbrePedido(1);

    user.ExpectError("Pedido possui itens sem preço de venda.");
    user.Click(form.B_FecharPedido);
    EXPECT_EQ(Fechado(1), 0);
    // The caption must not run ahead of the database: after the refusal the button still offers to
    // close.
    EXPECT_EQ(form.B_FecharPedido.Caption(), "&Fechar");
}

TEST_F(Fechamento, AnOrderWithoutLinesIsNotClosed)
{
    // The lines are deleted before the order is opened, so the form loads an empty list and gives
    // its own warning on closing.
    Sql("DELETE FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1");
    auto& form = AbrePedido(1);

    user.Expect("Atenção! É Necessário informar os itens do pedido.");
    user.Click(form.B_FecharPedido);
    EXPECT_EQ(Fechado(1), 0);
}

TEST_F(Fechamento, ReopeningIsRefusedWithoutTheRightForACardChargeAndOnASealedLoadList)
{
    // Each case prepares one obstacle with preparo and takes it away with desfaz, so the message
    // of the next case can come from its own obstacle alone. They share order 2, which starts out
    // closed.
    const struct {
        const char* caso;
        QString preparo, desfaz, mensagem;
    } casos[]{
        {"sem direito", "UPDATE TALVO_RH.FUNCIONARIO SET PERMITE_REABRIR_PEDIDO = 0 WHERE USERNAME = 'ADMIN'",
         "UPDATE TALVO_RH.FUNCIONARIO SET PERMITE_REABRIR_PEDIDO = 1 WHERE USERNAME = 'ADMIN'",
         "Atenção! Usuário sem permissão para Reabrir pedido. Verifique!"},
        {"cartão",
         "UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 6, CARTAO_SITUACAO = 'P' WHERE SEQUENCIAL_PEDIDO = 2",
         "UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 1, CARTAO_SITUACAO = NULL WHERE SEQUENCIAL_PEDIDO = 2",
         "Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por meio de "
         "Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora do Cartão!"},
        {"lacre", "UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 90 WHERE SEQUENCIAL_PEDIDO = 2",
         "UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_PEDIDO = 2",
         "Operação não permitida! O Pedido 2 já teve seu romaneio encerrado ao receber o lacre."},
    };
    // Load list 90 has both a plate and a seal number. It is inserted once, ahead of the loop, and
    // the "lacre" case ties order 2 to it.
    Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, PLACA_VEICULO, NUMERO_LACRE) VALUES (90, 'FRI4A21', 'L77')");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Sql(caso.preparo);
        auto& form = AbrePedido(2);
        // Fatal on purpose: were the order open, the click below would close it, and Fechado(2)
        // would be 1 without any refusal having taken place.
        ASSERT_EQ(form.B_FecharPedido.Caption(), "&Reabrir");
        user.Expect(caso.mensagem);
        user.Click(form.B_FecharPedido);
        EXPECT_EQ(Fechado(2), 1);
        // The form is dropped before the obstacle is undone, so the next AbrePedido starts from a
        // fresh screen and the restored row.
        Descarta();
        Sql(caso.desfaz);
    }

    // A plate of blanks is no plate: the load list is not closed yet.
    Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, PLACA_VEICULO, NUMERO_LACRE) VALUES (92, '   ', 'L79')");
    // List 92 has a seal, 'L79', but a plate of three blanks. With the earlier obstacles undone,
    // the order reopens without any message, and FECHADO goes from 1 to 0.
    Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 92 WHERE SEQUENCIAL_PEDIDO = 2");
    auto& form = AbrePedido(2);
    user.Click(form.B_FecharPedido);
    EXPECT_EQ(Fechado(2), 0);
}

TEST_F(Fechamento, AnOrderMadeByATransferOrderCanOnlyBeLookedAt)
{
    // The link is made from the transfer order's side, through TRANSF_SEQUENCIAL_PEDIDO; nothing
    // is changed in order 1 itself.
    Sql("INSERT INTO TALVO_PCP.ORDEM_TRANSFERENCIA (ID_ORDEM_TRANSFERENCIA, TRANSF_SEQUENCIAL_PEDIDO) VALUES (1, 1)");
    // The notice appears while the order is being opened, so it has to be expected before
    // AbrePedido and not before a click.
    user.Expect("Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é permitido "
                "visualizar os dados");
    auto& form = AbrePedido(1);
    EXPECT_FALSE(form.B_Grava.Enabled());
    EXPECT_FALSE(form.B_Adiciona.Enabled());
    // Leaving must stay possible, or the user would be held in an order that can merely be viewed.
    EXPECT_TRUE(form.B_Sair.Enabled());
}

// An open order may be changed as much as a closed one; only what is invoiced, sealed or derived may not.
TEST_F(Fechamento, WhetherTheSavedOrderMayStillBeChanged)
{
    // The changes are not undone between cases, so their order matters: order 1 is tried as an
    // open order first and is given an origin order afterwards, which would already refuse it.
    const struct {
        int pedido;
        QString alteracao;
        bool altera;
    } casos[]{
        {1, "FECHADO = 0", true},
        {2, "FECHADO = 1", true},
        {1, "SEQUENCIAL_PEDIDO_ORIGEM = 2", false},
        {5, "SITUACAO = 'C'", false},
        {3, "SITUACAO = 'F', DESCONTO_ESPECIAL = 100", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.alteracao.toStdString());
        AlteraPedido(caso.pedido, caso.alteracao);
        EXPECT_EQ(AbrePedido(caso.pedido).alterarPedido(), caso.altera);
        Descarta();
    }
    // This list has a seal and no plate at all, yet alterarPedido is expected to answer false.
    // Reopening is more lenient: it lets an order through when its sealed list has a blank plate.
    Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, NUMERO_LACRE) VALUES (91, 'L78')");
    AlteraPedido(6, "SEQUENCIAL_ROMANEIO = 91");
    EXPECT_FALSE(AbrePedido(6).alterarPedido());
}

TEST_F(Fechamento, AnOrderIsEnabledWithoutTheTaxRegistrationAfterASecondLoginAndAReason)
{
    SemConsultaSefaz();
    auto& form = AbrePedido(1);
    ASSERT_TRUE(form.btnHabilitaPedido.Enabled());

    // The login and the reason screen are both lined up before the click, because the click does
    // not return until they have been dealt with.
    ExpectLogin("GERENTE", "gerente");
    user.ExpectModal<TF_MotivoSintegra>([&](TF_MotivoSintegra& motivo) {
        // The first B_Sair is pressed with an empty memo: the screen asks for a reason and stays
        // open. The second, after typing, closes it.
        user.Expect("Informe um Motivo!");
        user.Click(motivo.B_Sair);
        user.Type(motivo.Memo1, "Sintegra fora do ar; cliente antigo");
        user.Screenshot(motivo);
        user.Click(motivo.B_Sair);
    });
    user.Click(form.btnHabilitaPedido);

    // 'F' marks an order enabled by a user, as against the 'N' it started with. The button goes
    // off at once, so the same order is not enabled twice.
    EXPECT_EQ(Gravado(1, "SITUACAO_SINTEGRA"), "F");
    EXPECT_EQ(form.txtSituacaoConsultaSefaz.Caption(), "HABILITADO PELO USUÁRIO");
    EXPECT_FALSE(form.btnHabilitaPedido.Enabled());
    // The typed text must arrive unchanged in the customer's occurrences, under TIPO_CONSULTA 'O';
    // customer 104 is the one of order 1.
    EXPECT_EQ(SelectValue("SELECT HISTORICO FROM TALVO_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 104 AND "
                          "TIPO_CONSULTA = 'O'"),
              "Sintegra fora do ar; cliente antigo");
}

TEST_F(Fechamento, AnEnablingThatCannotBeSavedIsShownAndUndoneOnScreen)
{
    SemConsultaSefaz();
    // Refuses any update of an order, which stands in for a save that fails. It must be created
    // after SemConsultaSefaz, since that changes order 1 and would be refused too.
    Sql("CREATE OR REPLACE TRIGGER TALVO_VEN.TESTE_RECUSA BEFORE UPDATE ON TALVO_VEN.PEDIDO FOR EACH ROW "
        "BEGIN RAISE_APPLICATION_ERROR(-20001, 'Pedido bloqueado para alteração.'); END;");
    auto& form = AbrePedido(1);
    // Kept from before the attempt, so the test can ask for the same text again without spelling
    // it out.
    const QString situacao = form.txtSituacaoConsultaSefaz.Caption();

    ExpectLogin("GERENTE", "gerente");
    user.ExpectModal<TF_MotivoSintegra>([&](TF_MotivoSintegra& motivo) {
        user.Type(motivo.Memo1, "Consulta indisponível");
        user.Click(motivo.B_Sair);
    });
    user.ExpectError("Pedido bloqueado para alteração.");
    user.Click(form.btnHabilitaPedido);

    // Three places have to agree after the failure: the saved row, the form's dataset and the
    // caption. If the dataset kept 'F', the screen would show an enabling that was never stored.
    EXPECT_EQ(Gravado(1, "SITUACAO_SINTEGRA"), "N");
    EXPECT_EQ(form.MainTable["SITUACAO_SINTEGRA"].AsString(), "N");
    EXPECT_EQ(form.txtSituacaoConsultaSefaz.Caption(), situacao);
    EXPECT_TRUE(form.btnHabilitaPedido.Enabled());
}

TEST_F(Fechamento, ACancelledReasonEnablesNothingAndSaysNothing)
{
    SemConsultaSefaz();
    auto& form = AbrePedido(1);
    // The observation typed beforehand ends up saved although the reason is cancelled: cancelling
    // gives up the enabling, not the user's other changes.
    user.TypeAndLeave(form.edtObsCont, "Sem consulta");
    ExpectLogin("GERENTE", "gerente");
    // SpeedButton1 leaves without a reason, and unlike B_Sair on an empty memo it brings no
    // message.
    user.ExpectModal<TF_MotivoSintegra>([&](TF_MotivoSintegra& motivo) { user.Click(motivo.SpeedButton1); });
    user.Click(form.btnHabilitaPedido);

    EXPECT_EQ(Gravado(1, "SITUACAO_SINTEGRA"), "N");
    EXPECT_EQ(Gravado(1, "OBS_CONT"), "Sem consulta");
    EXPECT_TRUE(form.btnHabilitaPedido.Enabled());
}

TEST_F(Fechamento, EnablingNeedsTheRight)
{
    SemConsultaSefaz();
    // The right is taken from ADMIN, not from GERENTE. No login is expected here, so the refusal
    // has to come before the second login is asked for.
    Sql("UPDATE TALVO_RH.FUNCIONARIO SET LIBERA_PEDIDO_SEM_SINTEGRA = 0 WHERE USERNAME = 'ADMIN'");
    auto& form = AbrePedido(1);
    user.Expect("Usuário sem permissão para Habilitar o Pedido");
    user.Click(form.btnHabilitaPedido);
    EXPECT_EQ(Gravado(1, "SITUACAO_SINTEGRA"), "N");
}

// The reason is recorded as the customer's occurrence: it takes no more than that column holds.
TEST_F(Fechamento, TheReasonForEnablingTakesNoMoreThanItsColumnHolds)
{
    SemConsultaSefaz();
    auto& form = AbrePedido(1);
    ExpectLogin("GERENTE", "gerente");
    user.ExpectModal<TF_MotivoSintegra>([&](TF_MotivoSintegra& motivo) {
        ExpectEachTakesWhatItsColumnHolds(user, {{motivo.Memo1, 2000}});
        // One character more than the limit: of 2001 typed, 2000 are kept, so the occurrence is
        // stored instead of failing on its length.
        user.Type(motivo.Memo1, QString(2001, 'x'));
        user.Click(motivo.B_Sair);
    });
    user.Click(form.btnHabilitaPedido);
    EXPECT_EQ(SelectValue("SELECT LENGTH(HISTORICO) FROM TALVO_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 104 AND "
                          "TIPO_CONSULTA = 'O'"),
              2000);
}
