// What the load-list tab does with the notes of the load list invoiced a moment ago, before any was sent: their
// observations, the undo of their invoicing and, for a company without NF-e, the cancel of a printed invoice.
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocObservacao.h"

#include "fiscal/edoc/IntegracoesRomaneio.h"
#include "fiscal/edoc/U_eDocCancelamento.h"
#include "fiscal/edoc/tests/Certificado.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Columns.h"
#include "testing/Peers.h"
#include "testing/Screen.h"

#include <QScopeGuard>

namespace {

// The tests start from load list 1 already invoiced: orders 7 and 8 have one note each, still in
// typing (D).
struct RomaneioFaturado : ScreenTest {
    // The load list's rows must exist before it can be invoiced, so the order of the two calls
    // matters.
    RomaneioFaturado()
    {
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
    }

    // Sets the state of an order's note in NOTA_FISCAL only; NOTA_SAIDA has a SITUACAO of its own,
    // which stays as it was. The subquery relies on one note per order, as a second would make the
    // database refuse the comparison.
    void Situacao(int pedido, const QString& situacao)
    {
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = :S WHERE SEQUENCIAL_NOTA = (SELECT SEQUENCIAL_NOTA_SAIDA "
            "FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P)",
            {{"S", situacao}, {"P", pedido}});
    }

    /// The console on load list 1 with every note ticked.
    void Console(const std::function<void(TF_eDoc&)>& passos)
    {
        // gerenciarRomaneio takes no argument: the load list reaches it through this clause, which
        // is therefore set before each opening.
        DefineClausulaIn(14, {1});
        // The steps are registered first and run while gerenciarRomaneio holds the modal window
        // open; registered after that call, they would come too late.
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            user.Click(tela.btnSelecionarTodos);
            passos(tela);
            user.Close(tela);
        });
        ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarRomaneio();
    }

    // Returned as text, so a query that needs a number converts it itself.
    QString Nota(int pedido)
    {
        return Scalar("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P",
                      {{"P", pedido}})
            .AsString();
    }

    /// "Desfazer Faturamento" with the load list's notes ticked, as the console shows them.
    void Desfaz(const std::function<void()>& esperado)
    {
        DefineClausulaIn(14, {1});
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            EXPECT_TRUE(tela.btnDesfazer.Visible());
            user.Expect("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", Answer::Yes);
            // The outcome is queued after the confirmation and before the click, in the order in
            // which the user meets the messages.
            esperado();
            user.Click(tela.btnDesfazer);
            user.Close(tela);
        });
        ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarRomaneio();
    }

    // One row per order as number, state and count of notes: "7|F|1" is invoiced with its note,
    // "7|A|0" is open again with the note gone.
    QStringList Pedidos()
    {
        return SqlRows("SELECT P.SEQUENCIAL_PEDIDO, P.SITUACAO, (SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA N "
                       "WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) FROM TALVO_VEN.PEDIDO P "
                       "WHERE P.SEQUENCIAL_PEDIDO IN (7, 8) ORDER BY 1");
    }

    QStringList Observacoes()
    {
        // A note without observations holds null, which NVL shows as "-", so an untouched note can
        // be told from one that took the text.
        return SqlRows("SELECT NVL(OBSERVACOES_CORPO, '-') FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO IN (7, 8) "
                       "ORDER BY SEQUENCIAL_PEDIDO");
    }
};

} // namespace

TEST_F(RomaneioFaturado, TheTextGoesOnlyToTheSelectedNotesStillInTyping)
{
    // Order 7's note is still in typing, but one authorised note in the selection is enough to
    // refuse the whole of it.
    Situacao(8, "A");
    Console([&](TF_eDoc& tela) {
        user.Expect("Somente é permitido alterar observações de notas fiscais em digitaçao!");
        user.Click(tela.btnObservacoes);
    });

    // A cancelled note lets the selection through, but keeps its own text.
    Situacao(8, "C");
    Console([&](TF_eDoc& tela) {
        user.ExpectModal<TF_eDocObservacao>([&](TF_eDocObservacao& dialogo) {
            EXPECT_FALSE(dialogo.MemoObservacoes.ReadOnly());
            // The memo must hold no more than the 2000 of its column, or a longer text would fail
            // only when saved.
            ExpectEachTakesWhatItsColumnHolds(user, {{dialogo.MemoObservacoes, 2000}});
            user.Type(dialogo.MemoObservacoes, "Entregar na doca 5.");
            user.Screenshot(dialogo);
            user.Click(dialogo.B_Grava);
        });
        user.Click(tela.btnObservacoes);
    });
    // Order 7 took the text; order 8's cancelled note was ticked as well and still shows none.
    EXPECT_EQ(Observacoes(), (QStringList{"Entregar na doca 5.", "-"}));
}

TEST_F(RomaneioFaturado, EachOrderGoesBackAndEachNotesOwnIcmsStControlIsRecountedAndDeleted)
{
    // The first note used none of the purchase's retained ICMS-ST; the second used 20 of its 100 units, and an
    // invoice that stays used 10.
    Sql("INSERT INTO TALVO_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE) "
        "VALUES (1, 50, 906, 100)");
    // Both rows start with 0 units available, so the recount can't go unnoticed. Once the undone
    // note's row is gone, row 3 must show 100 - 10 = 90; with the 20 units still counted it would
    // show 70. TO_NUMBER is needed because UNION ALL wants the same type in both branches and Nota
    // gives text.
    Sql("INSERT INTO TALVO_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO, SEQUENCIAL_NOTA_SAIDA, "
        "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, UNIDADES_UTILIZADAS, UNIDADES_DISPONIVEIS) "
        "SELECT 2, TO_NUMBER(:N), 50, 906, 20, 0 FROM DUAL UNION ALL SELECT 3, 9999, 50, 906, 10, 0 FROM DUAL",
        {{"N", Nota(8)}});

    Desfaz([&] { user.Expect("Processamento Concluído!"); });

    EXPECT_EQ(Pedidos(), (QStringList{"7|A|0", "8|A|0"}));
    // The undo reaches past the orders: the load list is no longer marked as invoiced and its
    // receivables are gone.
    EXPECT_EQ(Scalar("SELECT FATURADO FROM TALVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1").AsInteger(), 0);
    EXPECT_EQ(SqlRows("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_ROMANEIO = 1"), QStringList{"0"});
    EXPECT_EQ(SqlRows("SELECT ID_CONTROLE_ICMSST_RETIDO, UNIDADES_DISPONIVEIS FROM TALVO_VEN.CONTROLE_ICMSST_RETIDO"),
              QStringList{"3|90"});
}

TEST_F(RomaneioFaturado, ANoteAlreadySentIsRefusedAndAWebhookRefusalRollsTheRowBack)
{
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA = :N", {{"N", Nota(7)}});
    DefineClausulaIn(14, {1});
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        // Brings the authorised note into the selection, which is what the refusal is about.
        user.ClickCell(tela.GridRomaneio, {"SITUACAO", "A"}, "SEL");
        user.Expect("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!");
        user.Click(tela.btnDesfazer);
        user.Close(tela);
    });
    ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarRomaneio();
    // Back to typing, or the undo below would stop at the same refusal and never reach the
    // webhook.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D'");

    // The load list's boxes of order 7 went out as another product: the webhook is told, and refuses.
    HttpPeer peer;
    // The refusal is in the body, as status ERRO with a message, and that message must come
    // through in the error shown to the user.
    peer.On("POST", "/api/reclassificacao", PeerReply{R"({"status":"ERRO","message":"Documento desconhecido"})"});
    Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = '" + peer.Url() + "' WHERE ID_INTEGRACAO_API = 1");
    Sql("INSERT INTO TALVO_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO) VALUES (4, '04', 'Acabado')");
    Sql("UPDATE TALVO_MAT.MATERIAL SET ID_TIPO_ITEM_EFD = 4");
    // These rows tie order item 20 to product 1 by its entry movement and to product 2 by its lot.
    // That difference is the change of product the webhook is told about.
    Sql("INSERT INTO TALVO_MAT.CONTA_CORRENTE_PRODUTO (ID_CONTA_CORRENTE_PRODUTO, SEQUENCIAL_PRODUTO, "
        "SEQUENCIAL_ITEM_PEDIDO, OPERACAO) VALUES (1, 1, 20, 'E')");
    Sql("INSERT INTO TALVO_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PRODUTO, "
        "TIPO_MOVIMENTO) VALUES (9001, 1, 'E')");
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET SEQ_CONTA_CORRENTE_ENTRADA = 9001 WHERE SEQUENCIAL_ITEM_PEDIDO = 20");
    Sql("INSERT INTO TALVO_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, "
        "CODIGO_ALMOXARIFADO, PESO) VALUES (1, 20, 2, 1, 20.5)");
    Desfaz([&] { user.ExpectError("Erro ao comunicar com o WebHooks \nDocumento desconhecido"); });

    // The user had confirmed the undo, yet both orders are still invoiced with their notes: the
    // refusal left nothing half undone.
    EXPECT_EQ(Pedidos(), (QStringList{"7|F|1", "8|F|1"}));
    // Proves that the webhook was really asked, and asked once, so the error came from its answer.
    EXPECT_EQ(peer.Requests().size(), 1u);
}

TEST_F(RomaneioFaturado, AReDeliveryLeftUntickedIsAskedAboutAndAnAuthorisedOnePassesTheCheck)
{
    // Order 7 travels again on load list 1, as its finished delivery control says; order 8 is delivered as before.
    Sql("UPDATE TALVO_VEN.PEDIDO SET REENTREGA = 1 WHERE SEQUENCIAL_PEDIDO IN (7, 8)");
    Sql("INSERT INTO TALVO_VEN.CONTROLE_PEDIDO_ENTREGAS (SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, "
        "SEQUENCIAL_ROMANEIO_REENTREGA, SITUACAO) VALUES (7, 90, 1, 'F')");
    // Apart from the order and its former load list, this row differs from order 7's only in
    // SITUACAO. An A instead of an F is what makes the grid say "Não", although the order itself
    // has REENTREGA = 1.
    Sql("INSERT INTO TALVO_VEN.CONTROLE_PEDIDO_ENTREGAS (SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, "
        "SEQUENCIAL_ROMANEIO_REENTREGA, SITUACAO) VALUES (8, 91, 1, 'A')");
    Situacao(7, "A");
    DefineClausulaIn(14, {1});
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        QStringList reentregas;
        for (const GridRow& linha : tela.GridRomaneio.Rows())
            reentregas << linha["REENTREGA"].AsString() + "|" + linha["QTDE_REENTREGA"].AsString();
        // Sorted, so the check doesn't depend on the order of the grid's rows.
        reentregas.sort();
        EXPECT_EQ(reentregas, (QStringList{"Não|1", "Sim|1"}));
        user.Click(tela.btnDesmarcarTodos);
        // Leaves only order 8's note ticked, so the re-delivery of order 7 is the one left out and
        // brings up the second question.
        user.ClickCell(tela.GridRomaneio, {"SITUACAO", "D"}, "SEL");
        user.Expect("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", Answer::Yes);
        user.Expect("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?",
                    Answer::No);
        user.Click(tela.btnDesfazer);
        // Both ticked, the authorised re-delivery passes the check and nothing more is asked.
        user.Click(tela.btnSelecionarTodos);
        // Answering No ends the undo at the confirmation. Had the authorised note been refused,
        // the message about notes in typing would have come up instead of this question.
        user.Expect("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", Answer::No);
        user.Click(tela.btnDesfazer);
        user.Close(tela);
    });
    ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarRomaneio();
    // Both attempts ended in a No, so neither order may have changed.
    EXPECT_EQ(Pedidos(), (QStringList{"7|F|1", "8|F|1"}));
}

namespace {

/// Records the trips whose monitoring it is asked to cancel.
struct CancelamentosGravados : ServicosRomaneio {
    QStringList cancelados;
    Viagem EnviaViagemMonitoramento(double, const QString&, bool) override { return {}; }
    // Answers as a trip cancelled without trouble, so an unwanted call leaves its trace in
    // cancelados and doesn't surface as some other failure.
    Cancelamento CancelaViagemMonitoramento(int, const QString& romaneio, const QString&, bool, double) override
    {
        cancelados << romaneio;
        return {"Viagem cancelada", 1, {}};
    }
    void EnviaRomaneioSafeTrace(QString&, bool, const QString&, double) override {}
};

} // namespace

// On the note's own tab the cancel shows the group with its protocol, but no user of an electronic cancellation.
TEST_F(RomaneioFaturado, APrintedInvoiceCancelledOnItsTabShowsItsCancellationWithoutAUser)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
    Situacao(7, "A");
    // gerenciarNFe takes the ID_NOTA_FISCAL, not the sequence that Nota gives, hence the lookup.
    const int id =
        Scalar("SELECT ID_NOTA_FISCAL FROM TALVO_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = :N", {{"N", Nota(7)}})
            .AsInteger();
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        ASSERT_TRUE(tela.TabSheetNFe.TabVisible());
        // Hidden before the cancel and visible after it, while the window stays open: the cancel
        // itself must refresh the group.
        EXPECT_FALSE(tela.GroupCancelamento.Visible());
        user.Expect("Deseja realmente Cancelar esta(s) Nota(s)?", Answer::Yes);
        user.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
            dialogo.MemoJustificativaCancelamento.SetText("Nota impressa em duplicidade");
            user.Click(dialogo.SpeedButton3);
        });
        user.Click(tela.BtnCancelaIntegral);
        EXPECT_TRUE(tela.GroupCancelamento.Visible());
        EXPECT_TRUE(tela.T_ProtocoloCancelamento.Visible());
        EXPECT_FALSE(tela.T_UsuarioCancelamento.Visible());
        user.Close(tela);
    });
    ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarNFe(id);
    // The cancel writes to two tables, the state to NOTA_SAIDA and the justification to
    // NOTA_FISCAL, so both are read through the sequence they share.
    EXPECT_EQ(
        SqlRows("SELECT N.SITUACAO, F.JUSTIFICATIVA_CANCELAMENTO FROM TALVO_MAT.NOTA_SAIDA N, "
                "TALVO_NFE.NOTA_FISCAL F WHERE F.ID_NOTA_FISCAL = :I AND N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA",
                {{"I", id}}),
        QStringList{"C|Nota impressa em duplicidade"});
    // This object outlives the window and the test, so it is emptied lest this cancellation's data
    // reach the next one.
    DadosCancelamentoNFe = {};
}

TEST_F(RomaneioFaturado, ACompanyWithoutNFeCancelsItsPrintedInvoiceInTheDatabase)
{
    // Monitoring is switched on for company, carrier and load list alike, so that an empty list of
    // cancelled trips is due to the printed invoice and not to a missing setting.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_NFE = 0, UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R' "
        "WHERE CODIGO_EMPRESA = 1");
    // A printed invoice leaves its load list's monitored trip as it is: only an electronic note's cancel takes it.
    Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET UTILIZA_SISTEMA_MONITORAMENTO = 1 WHERE SEQUENCIAL_TRANSPORTADORA = 301");
    Sql("UPDATE TALVO_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 301, STATUS_MONITORAMENTO = 'A', "
        "PROTOCOLO_ENVIO_MONI = 5 WHERE SEQUENCIAL_ROMANEIO = 1");
    CancelamentosGravados servicos;
    instalarServicosRomaneio(&servicos);
    // Declared after servicos and so destroyed before it: the pointer is withdrawn while the
    // object still exists, even when the test leaves early.
    const auto fim = qScopeGuard([] { instalarServicosRomaneio(nullptr); });
    Situacao(7, "A");
    // The printed invoice is of the paper model, and the grid says so.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET ID_MODELO_DOCUMENTO_EFD = 1 WHERE SEQUENCIAL_NOTA = :N", {{"N", Nota(7)}});
    DefineClausulaIn(14, {1});
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        QStringList modelos;
        for (const GridRow& linha : tela.GridRomaneio.Rows())
            modelos << linha["SITUACAO"].AsString() + "|" + linha["MODELO"].AsString();
        modelos.sort();
        // Only order 7's note was given the paper model, 01; order 8's keeps 55, which shows that
        // the column follows each note and not the company's setting.
        EXPECT_EQ(modelos, (QStringList{"A|01", "D|55"}));
        EXPECT_TRUE(tela.Pnl_Impressao.Visible());
        EXPECT_FALSE(tela.GroupOperacoes.Visible());
        // Disabled until an invoice has been cancelled; the check after the cancel finds it
        // enabled in the same window.
        EXPECT_FALSE(tela.BtnCancelaFormulario.Enabled());
        user.Click(tela.btnDesmarcarTodos);
        user.ClickCell(tela.GridRomaneio, {"SITUACAO", "A"}, "SEL");
        user.Expect("Deseja realmente Cancelar esta(s) Nota(s)?", Answer::Yes);
        user.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
            EXPECT_EQ(dialogo.imprime, 0);
            dialogo.MemoJustificativaCancelamento.SetText("Nota impressa em duplicidade");
            user.Click(dialogo.SpeedButton3);
        });
        user.Click(tela.BtnCancelaIntegral);
        EXPECT_TRUE(tela.BtnCancelaFormulario.Enabled());
        user.Screenshot(tela, "TF_eDoc_impressas");
        user.Close(tela);
    });
    ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarRomaneio();
    // Order 8's note reads F here, though the grid showed D for it: NOTA_SAIDA and NOTA_FISCAL
    // keep separate states. Left unticked, it stays as it was and has no justification.
    EXPECT_EQ(SqlRows("SELECT N.SITUACAO, F.JUSTIFICATIVA_CANCELAMENTO FROM TALVO_MAT.NOTA_SAIDA N, "
                      "TALVO_NFE.NOTA_FISCAL F WHERE F.SEQUENCIAL_NOTA = N.SEQUENCIAL_NOTA_SAIDA "
                      "AND N.SEQUENCIAL_PEDIDO IN (7, 8) ORDER BY N.SEQUENCIAL_PEDIDO"),
              (QStringList{"C|Nota impressa em duplicidade", "F|"}));
    // On failure the message names the load lists whose trips were cancelled.
    EXPECT_TRUE(servicos.cancelados.isEmpty()) << servicos.cancelados.join(",");
    DadosCancelamentoNFe = {};
}
