/*
 * Drives the NF-e cancellation dialogs through a scripted user and checks the answers they leave
 * and the order that holds the scanned boxes afterwards. The fixture builds the orders and opens
 * the console; a test then picks notes with Seleciona and, except for the one on
 * TF_eDocNFeCancelamento, runs the dialog through Cancela. Answers come back in the global
 * DadosCancelamentoNFe and, for several notes, in the rows of the console's Q_NFeSelecionada.
 * ShowModal blocks, so scripts and expected messages are registered before the action that
 * triggers them.
 */
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocCancelamento.h"
#include "fiscal/expedidos/U_ExportacaoProdutosExpedidos.h"

#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Columns.h"
#include "testing/Screen.h"

namespace {

/// Load list 1 invoiced: orders 7 and 8, whose lines were read by the scanner, and order 9 on load list 2. Order 7
/// shipped three boxes; order 10, approved on load list 3 that has not left, can take them.
struct Cancelamento : ScreenTest {
    Cancelamento()
    {
        // The box rows below point at items 20 and 21, which this script does not insert, so the
        // preparation has to come first. Order 10 is added after load list 1 is invoiced and stays
        // approved ('A').
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
        // Boxes 1 and 2 hold product 1 (item 20) and box 3 holds product 5 (item 21). Order 10 has
        // one line for each of these products, items 30 and 31, which is why all three boxes can
        // move to it. Tests that change the product of item 21 or 31 break this match on purpose.
        SqlScript(R"(
INSERT INTO TALVO_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_PRODUTO, PESO, SEQUENCIAL_ITEM_PEDIDO)
SELECT 1, 1, 20.1, 20 FROM DUAL UNION ALL
SELECT 2, 1, 19.8, 20 FROM DUAL UNION ALL
SELECT 3, 5, 24.5, 21 FROM DUAL;
INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, EXPEDIDO, DATA, FATURADO)
VALUES (3, 1, 0, SYSDATE, 0);
INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO,
                              SEQUENCIAL_ROMANEIO, DATA_EMISSAO)
VALUES (10, 10, 1, 104, 'A', 3, TRUNC(SYSDATE));
INSERT INTO TALVO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA,
                                   QUANTIDADE, VALOR_UNITARIO, MODO_EMBARQUE)
SELECT 30, 10, 1, 'P', 8, 62.9, 'L' FROM DUAL UNION ALL
SELECT 31, 10, 5, 'P', 120, 24.8, 'L' FROM DUAL;
)");
        console = &F_eDoc.Create();
        console->Q_ParametrosVendas.Reopen({{"CODIGO_EMPRESA", 1}});
    }

    /// The answers outlive the console, as they do for the user; the next test starts without them.
    void TearDown() override { DadosCancelamentoNFe = {}; }

    /// The console's selection: the notes of those orders.
    void Seleciona(const QList<int>& pedidos)
    {
        std::vector<Variant> notas;
        for (int pedido : pedidos)
            notas.push_back(Scalar("SELECT ID_NOTA_FISCAL FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P",
                                   {{"P", pedido}}));
        // The list of note ids has to be in place before Reopen, which runs the query that uses
        // it.
        DefineClausulaIn(1, notas);
        console->Q_NFeSelecionada.Reopen();
    }

    /// Runs the dialog as the console does, with the user's script.
    void Cancela(const std::function<void(TF_eDocCancelamento&)>& script)
    {
        // Clears what an earlier run left, so the values checked after Cancela come from this
        // dialog.
        DadosCancelamentoNFe = {};
        auto dialogo = ScopedForm<TF_eDocCancelamento>(F_eDocCancelamento.Create(*console, *console));
        user.ExpectModal<TF_eDocCancelamento>(script);
        dialogo->ShowModal();
    }

    // Gives the order that holds each box, sorted by box id, so the position tells the box: "10",
    // "10", "7" means boxes 1 and 2 moved and box 3 stayed on order 7. The inner join drops a box
    // whose item no longer exists, which would shorten the list.
    QStringList PedidosDasCaixas()
    {
        return SqlRows("SELECT I.SEQUENCIAL_PEDIDO FROM TALVO_VEN.ITEM_PEDIDO_LOTE L, TALVO_VEN.ITEM_PEDIDO I "
                       "WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO ORDER BY L.ID_ITEM_PEDIDO_LOTE");
    }

    /// Moves every box of the note's order over in the expedition-transfer screen.
    void Transfere(TF_eDocCancelamento& dialogo)
    {
        // Registered first because the click at the end opens this screen modally. The dialog must
        // hand over both orders already filled in; the fixed 7 and 10 limit this helper to
        // transfers between those two orders.
        user.ExpectModal<TF_ExportacaoProdutosExpedidos>([&](TF_ExportacaoProdutosExpedidos& tela) {
            EXPECT_EQ(tela.nedtPedOrigem.AsInteger(), 7);
            EXPECT_EQ(tela.nedtPedDestino.AsInteger(), 10);
            user.Press(Qt::Key_T, Qt::AltModifier);
            user.Close(tela);
        });
        // This message is expected when all the boxes have moved, so a partial transfer cannot go
        // through this helper.
        user.Expect("Transferência Concluída");
        user.Click(dialogo.btnTranferenciaExpedicao);
    }

    TF_eDoc* console = nullptr;
    // Thirty characters long, above the minimum, so tests on other rules are not stopped by the
    // length check.
    const QString justificativa = "Pedido faturado em duplicidade";
};

} // namespace

TEST_F(Cancelamento, TheJustificationNeedsFifteenCharactersAndNotesOfNoLoadListAskNothingElse)
{
    // The next test selects the same note with this tab left alone and does get the reason panel,
    // so the hidden tab is what removes the questions here.
    console->TabSheetRomaneio.SetTabVisible(false);
    Seleciona({7});
    Cancela([&](TF_eDocCancelamento& dialogo) {
        EXPECT_FALSE(dialogo.pnlMotivoCancelamento.Visible());
        EXPECT_FALSE(dialogo.pnlPedidoDestino.Visible());
        EXPECT_FALSE(dialogo.pnlDocumentosItensLeitor.Visible());
        EXPECT_TRUE(dialogo.MemoJustificativaCancelamento.Focused());
        user.Type(dialogo.MemoJustificativaCancelamento, "Erro de digitac");
        // The typed text has 15 characters; Backspace leaves 14, which is refused. Typing the "c"
        // again brings it back to 15, which is accepted.
        user.Press(Qt::Key_Backspace);
        user.Expect("A justificativa deve conter mais de 15 caracteres!");
        user.Click(dialogo.SpeedButton3);
        // No control is named, so the key goes to whatever has the focus: the memo must still have
        // it after the refusal.
        user.Type("c");
        user.Click(dialogo.SpeedButton3);
    });
    EXPECT_TRUE(DadosCancelamentoNFe.confirmado);
    EXPECT_EQ(DadosCancelamentoNFe.justificativa, "Erro de digitac");
    // No reason was asked, so the answer stays at "D", giving the sale up, with zero for the
    // reception and the destination order.
    EXPECT_EQ(DadosCancelamentoNFe.motivo, "D");
    EXPECT_EQ(DadosCancelamentoNFe.idRecepcaoFisica, 0);
    EXPECT_EQ(DadosCancelamentoNFe.pedidoDestino, 0);
}

TEST_F(Cancelamento, ANewInvoicingMovesTheShippedBoxesToTheDestinationOrder)
{
    Seleciona({7});
    Cancela([&](TF_eDocCancelamento& dialogo) {
        EXPECT_TRUE(dialogo.pnlMotivoCancelamento.Visible());
        EXPECT_FALSE(dialogo.btnTranferenciaExpedicao.Visible());
        user.Type(dialogo.MemoJustificativaCancelamento, justificativa);
        user.Click(dialogo.rdbNovoFaturamento);
        EXPECT_TRUE(dialogo.btnTranferenciaExpedicao.Visible());
        EXPECT_FALSE(dialogo.edtRecepcaoFisica.Enabled());

        // The origin is order 7 itself, so typing 7 is refused and the box is emptied.
        user.Expect("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ");
        user.TypeAndLeave(dialogo.edtPedidoDestino, "7");
        EXPECT_TRUE(dialogo.edtPedidoDestino.IsEmpty());

        // Order 8 was invoiced with load list 1, so it is refused as a destination. Order 10,
        // approved on a load list not yet invoiced, is then taken without a message.
        user.Expect("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não "
                    "está na situação de Aprovado!");
        user.TypeAndLeave(dialogo.edtPedidoDestino, "8");
        user.TypeAndLeave(dialogo.edtPedidoDestino, "10");

        // The destination is valid by now, but the three boxes are still on order 7, and that
        // alone blocks the confirmation until the transfer is done.
        user.Expect("ATENÇÃO!\nNão é possível prosseguir com o Cancelamento porque restaram itens da expedição");
        user.Click(dialogo.SpeedButton3);

        Transfere(dialogo);
        EXPECT_TRUE(dialogo.ckbRealizaTransferencia.Checked());
        EXPECT_EQ(PedidosDasCaixas(), (QStringList{"10", "10", "10"}));
        user.Screenshot(dialogo, "TF_eDocCancelamento_transferencia");
        user.Click(dialogo.SpeedButton3);
    });
    EXPECT_TRUE(DadosCancelamentoNFe.confirmado);
    EXPECT_EQ(DadosCancelamentoNFe.motivo, "N");
    EXPECT_EQ(DadosCancelamentoNFe.pedidoDestino, 10);
    // A confirmed cancellation keeps the boxes where the new invoicing will find them.
    EXPECT_EQ(PedidosDasCaixas(), (QStringList{"10", "10", "10"}));
}

TEST_F(Cancelamento, LeavingOrGivingTheSaleUpAfterATransferTakesTheBoxesBack)
{
    Seleciona({7});
    Cancela([&](TF_eDocCancelamento& dialogo) {
        user.Type(dialogo.MemoJustificativaCancelamento, justificativa);
        user.Click(dialogo.rdbNovoFaturamento);
        user.TypeAndLeave(dialogo.edtPedidoDestino, "10");
        Transfere(dialogo);
        // Changing the reason is enough to bring the boxes back: they are on order 7 again before
        // the dialog closes, and the transfer mark is cleared.
        user.Click(dialogo.rdbDesistenciaVenda);
        EXPECT_EQ(PedidosDasCaixas(), (QStringList{"7", "7", "7"}));
        EXPECT_FALSE(dialogo.ckbRealizaTransferencia.Checked());

        user.Click(dialogo.rdbNovoFaturamento);
        user.TypeAndLeave(dialogo.edtPedidoDestino, "10");
        Transfere(dialogo);
        // A box of a product that the origin lacks cannot go back, and the dialog stays open.
        Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 2 WHERE SEQUENCIAL_ITEM_PEDIDO = 21");
        user.Expect("Atenção! Restaram itens da expedição pra serem transferidos do Pedido 10 para o Pedido 7!");
        user.Click(dialogo.B_Sair);
        EXPECT_TRUE(dialogo.Visible());
        // With product 5 back on item 21, box 3 has a line to return to, so the second attempt to
        // leave succeeds.
        Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 5 WHERE SEQUENCIAL_ITEM_PEDIDO = 21");
        user.Click(dialogo.B_Sair);
    });
    EXPECT_FALSE(DadosCancelamentoNFe.confirmado);
    EXPECT_EQ(PedidosDasCaixas(), (QStringList{"7", "7", "7"}));
}

TEST_F(Cancelamento, SeveralNotesGivenUpNeedAClosedReceptionEachAndNoTransfer)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET EXIGE_RECEPCAO_CANCELAMENTO = 1 WHERE CODIGO_EMPRESA = 1");
    // Reception 71 is closed and belongs to the note of order 7. The note of order 8 has two: 72,
    // still open because DATA_ENCERRAMENTO is null, and 73, closed.
    SqlScript(R"(
INSERT INTO TALVO_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO, DATA, DATA_ENCERRAMENTO,
                                        SEQUENCIAL_NOTA_SAIDA)
SELECT 71, 1, 'N', SYSDATE, SYSDATE, SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7
UNION ALL
SELECT 72, 1, 'N', SYSDATE, NULL, SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8
UNION ALL
SELECT 73, 1, 'N', SYSDATE, SYSDATE, SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8;
INSERT INTO TALVO_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO)
SELECT 1, 71, 1 FROM DUAL UNION ALL SELECT 2, 72, 6 FROM DUAL UNION ALL SELECT 3, 73, 6 FROM DUAL;
)");
    Seleciona({7, 8});
    Cancela([&](TF_eDocCancelamento& dialogo) {
        EXPECT_TRUE(dialogo.pnlDocumentosItensLeitor.Visible());
        // With two notes selected, the answers are given per row in the grid instead of in the
        // single destination box.
        EXPECT_FALSE(dialogo.pnlPedidoDestino.Visible());
        EXPECT_TRUE(dialogo.vVariosDocumentosComLeitor);
        user.Type(dialogo.MemoJustificativaCancelamento, justificativa);

        // Neither row has a reception yet, so the confirmation is refused.
        user.Expect("Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada para "
                    "Documento Nº ");
        user.Click(dialogo.SpeedButton3);

        // The answer to the lookup is queued before the cell button opens it.
        ExpectLookup(71);
        user.ClickCellButton(dialogo.gridDocumentos, 0, "ID_RECEPCAO_PRODUTO");
        user.Expect(", não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado!");
        // Reception 72 belongs to the right note but is open, so it is refused; 73 then replaces
        // it in the same cell.
        user.TypeInCell(dialogo.gridDocumentos, 1, "ID_RECEPCAO_PRODUTO", "72");
        user.TypeInCell(dialogo.gridDocumentos, 1, "ID_RECEPCAO_PRODUTO", "73");
        user.Screenshot(dialogo, "TF_eDocCancelamento_documentos");
        // Giving the sale up moves nothing, so the transfer flags of the rows do not hold it back.
        user.Click(dialogo.SpeedButton3);
    });
    EXPECT_TRUE(DadosCancelamentoNFe.confirmado);
    EXPECT_EQ(DadosCancelamentoNFe.motivo, "D");
    // The receptions are read from the console's own rows, one per note, since the single
    // idRecepcaoFisica could not hold both.
    QStringList recepcoes;
    for (TDataSet& nota : console->Q_NFeSelecionada)
        recepcoes << nota["ID_RECEPCAO_PRODUTO"].AsString();
    EXPECT_EQ(recepcoes, (QStringList{"71", "73"}));
}

TEST_F(Cancelamento, TheLocalConsolesDialogAnswersThroughItsCallback)
{
    Seleciona({9});
    // The callback writes to this variable by reference, so it is declared before the dialog and
    // outlives it. The cast gives null if the sender is another type of form.
    TF_eDocNFeCancelamento* respondeu = nullptr;
    auto dialogo = ScopedForm<TF_eDocNFeCancelamento>(F_eDocNFeCancelamento.Create(
        ThisLibrary(), [&](TForm& sender) { respondeu = dynamic_cast<TF_eDocNFeCancelamento*>(&sender); }, true,
        console->Q_ParametrosVendas, console->Q_NFeSelecionada));
    dialogo->imprime = 1;
    dialogo->validaReimpressao("0");
    user.ExpectModal<TF_eDocNFeCancelamento>([&](TF_eDocNFeCancelamento& tela) {
        user.Type(tela.MemoJustificativaCancelamento, justificativa);
        user.Click(tela.rdbNovoFaturamento);
        user.Click(tela.B_Sair);
    });
    dialogo->ShowModal();
    // This dialog keeps its answers in its own members, so the form must still exist here. Leaving
    // through B_Sair does not set vCancelar, yet the chosen reason and the text can still be read.
    ASSERT_EQ(respondeu, &*dialogo);
    EXPECT_FALSE(dialogo->vCancelar);
    EXPECT_EQ(dialogo->vReimprime, 0);
    EXPECT_EQ(dialogo->vMotivoCancelamento, "N");
    EXPECT_EQ(dialogo->MemoJustificativaCancelamento.Text(), justificativa);
}

TEST_F(Cancelamento, LeavingSeveralNotesTakesBackTheBoxesOfATransferThatMovedOnlySome)
{
    // Order 10 lacks order 7's second product, so only two of its three boxes can move.
    Sql("UPDATE TALVO_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 6 WHERE SEQUENCIAL_ITEM_PEDIDO = 31");
    Seleciona({7, 8});
    Cancela([&](TF_eDocCancelamento& dialogo) {
        user.Type(dialogo.MemoJustificativaCancelamento, justificativa);
        user.Click(dialogo.rdbNovoFaturamento);
        // A failed ASSERT returns from this lambda only, not from the test.
        ASSERT_TRUE(dialogo.pnlDocumentosItensLeitor.Visible());
        user.TypeInCell(dialogo.gridDocumentos, 0, "SEQUENCIAL_PEDIDO_DESTINO", "10");
        // Transfere is not used here: the transfer starts from a button in the grid row, and no
        // completion message is expected because box 3 stays behind.
        user.ExpectModal<TF_ExportacaoProdutosExpedidos>([&](TF_ExportacaoProdutosExpedidos& tela) {
            user.Press(Qt::Key_T, Qt::AltModifier);
            user.Close(tela);
        });
        user.ClickCellButton(dialogo.gridDocumentos, 0, "BOTAO_TRANFERENCIA_PEDIDO");
        EXPECT_EQ(PedidosDasCaixas(), (QStringList{"10", "10", "7"}));
        user.Click(dialogo.B_Sair);
    });
    EXPECT_FALSE(DadosCancelamentoNFe.confirmado);
    // Boxes 1 and 2 return although the transfer was never complete, so leaving undoes whatever
    // part was moved.
    EXPECT_EQ(PedidosDasCaixas(), (QStringList{"7", "7", "7"}));
}

// The justification takes no more than the authority and the manifest's column take, and the destination order and
// the reception no more digits than their keys.
TEST_F(Cancelamento, EachBoxTakesNoMoreThanItsColumnHolds)
{
    Seleciona({7});
    Cancela([&](TF_eDocCancelamento& dialogo) {
        ExpectEachTakesWhatItsColumnHolds(user, {{dialogo.MemoJustificativaCancelamento, 255}});
        // The new invoicing reason is picked first, as in the other tests that type a destination
        // order.
        user.Click(dialogo.rdbNovoFaturamento);
        ExpectEachTakesWhatItsColumnHolds(user, {{dialogo.edtPedidoDestino, 10}});
        user.Click(dialogo.B_Sair);
    });
    EXPECT_FALSE(DadosCancelamentoNFe.confirmado);
}
