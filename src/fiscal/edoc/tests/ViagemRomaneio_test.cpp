// The trip of a load list beside it: the CT-e of the trip orders that carry the load list's orders, refused while
// their notes are not authorised and taken back through the load list.
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/tests/Certificado.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"

namespace {

// Load list 1 invoiced; trip 21 carries its orders 7 and 8, CT-e 211 for the first and 212 for the second.
struct ViagemRomaneio : ScreenTest {
    ViagemRomaneio()
    {
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
        // Stores 1 and 2 as key list 14, replacing whatever that key held before.
        DefineClausulaIn(14, {1, 2});
        // These two rows are the only link between trip 21 and the orders. Their keys are the CT-e
        // numbers plus 9000, which the next update relies on.
        Sql("INSERT INTO TALVO_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, SEQUENCIAL_PEDIDO) "
            "SELECT 9211, 21, 7 FROM DUAL UNION ALL SELECT 9212, 21, 8 FROM DUAL");
        // Adding 9000 turns CT-e 211 into trip order 9211 and 212 into 9212, the rows just
        // inserted. The direct trip key is emptied, so that each CT-e reaches the trip through its
        // order alone.
        Sql("UPDATE TALVO_FIS.CTE SET ID_CTE_VIAGEM = NULL, ID_CTE_VIAGEM_PEDIDO = ID_CTE + 9000 "
            "WHERE ID_CTE IN (211, 212)");
        // Gives the notes predictable numbers: order 7 gets 1607 and order 8 gets 1608. The
        // refusal test expects 1607 in its message.
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET NUMERO_DOCUMENTO = 1600 + (SELECT SEQUENCIAL_PEDIDO FROM "
            "TALVO_MAT.NOTA_SAIDA N WHERE N.ID_NOTA_FISCAL = NOTA_FISCAL.ID_NOTA_FISCAL) WHERE ID_NOTA_FISCAL IN "
            "(SELECT ID_NOTA_FISCAL FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO IN (7, 8))");
        // Only the note of order 8 is set to 'A'. The note of order 7 keeps the state that the
        // invoicing gave it, and this makes CT-e 211 the one refused.
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = "
            "(SELECT ID_NOTA_FISCAL FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8)");
        // Only CT-e 211 gets an endorsement, so the second row of the grid must show empty texts.
        Sql("INSERT INTO TALVO_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, SITUACAO_AVERBACAO, "
            "NUMERO_AVERBACAO) VALUES (9211, 211, 4, 'A', '0600109281')");
    }

    /// Runs `acao` on the load list's console, the trip tab turned to.
    void NaViagem(const std::function<void(TF_eDoc&)>& acao)
    {
        auto& console = dynamic_cast<TF_eDoc&>(ComCertificado(criarGerenciadorEdoc(0, 1)));
        // The expectation comes before gerenciarRomaneio because that call opens the window
        // modally; `acao` runs while it is open, and the window is closed here so that the call
        // can return.
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
            EXPECT_TRUE(tela.TabSheetViagem.TabVisible());
            user.OpenTab(tela.TabSheetViagem);
            acao(tela);
            user.Close(tela);
        });
        console.gerenciarRomaneio();
    }

    // Leaves exactly the row of `id` selected: with 212, the row of 211 gets SEL 0 and that of 212
    // gets 1, whatever was marked before.
    static void Marca(TF_eDoc& tela, int id)
    {
        tela.GridViagem.ForEachRow([&] {
            tela.Q_Viagem.Edit();
            tela.Q_Viagem["SEL"] = tela.Q_Viagem["ID_CTE"].AsInteger() == id ? 1 : 0;
            tela.Q_Viagem.Post();
        });
    }
};

} // namespace

TEST_F(ViagemRomaneio, TheTripTabShowsTheCTeOfTheLoadListsOrdersWithTheirEndorsement)
{
    NaViagem([&](TF_eDoc& tela) {
        EXPECT_EQ(ColumnTexts(tela.GridViagem, "NUMERO_DOCUMENTO"), (QStringList{"101", "102"}));
        EXPECT_EQ(ColumnTexts(tela.GridViagem, "NUMERO_AVERBACAO"), (QStringList{"0600109281", ""}));
        EXPECT_EQ(ColumnTexts(tela.GridViagem, "SITUACAO_AVERBACAO"), (QStringList{"Aut", ""}));
        EXPECT_EQ(tela.LblDanfeDacte.Caption(), "DACTE");
        EXPECT_FALSE(tela.btnComprovante.Visible());
        user.Screenshot(tela, "TF_eDoc_viagem_romaneio");
        // Back on the load list, its own buttons.
        user.OpenTab(tela.TabSheetRomaneio);
        EXPECT_EQ(tela.LblDanfeDacte.Caption(), "DANFE");
        EXPECT_TRUE(tela.btnComprovante.Visible());
    });
}

TEST_F(ViagemRomaneio, ACTeWhoseNoteIsNotAuthorisedIsNotSent)
{
    NaViagem([&](TF_eDoc& tela) {
        user.Expect("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \rCTe 101 - "
                    "NFe 1607");
        user.Click(tela.btnEnvia);
    });
    // The state is read back from the database, to show that the refusal came before any change to
    // the CT-e.
    EXPECT_EQ(Scalar("SELECT SITUACAO FROM TALVO_FIS.CTE WHERE ID_CTE = 211").AsString(), "D");
}

TEST_F(ViagemRomaneio, UndoingTheInvoicingGoesThroughTheLoadList)
{
    // Ties a receivable to CT-e 212, so that undoing has a link to remove; the last check counts
    // these links. Which receivable it is does not matter, hence MIN.
    Sql("INSERT INTO TALVO_FIS.CTE_TITULO_RECEBER (ID_CTE_TITULO_RECEBER, ID_CTE, SEQUENCIAL_TITULO_RECEBER) "
        "SELECT 1, 212, MIN(SEQUENCIAL_TITULO_RECEBER) FROM TALVO_FIN.TITULO_RECEBER");
    NaViagem([&](TF_eDoc& tela) {
        Marca(tela, 212);
        user.Expect("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?", Answer::Yes);
        user.Expect("Processamento Concluído!");
        user.Click(tela.btnDesfazerFaturamentoCTe);
    });
    // CT-e 211 was not marked and must stay closed; only 212 is reopened.
    EXPECT_EQ(SqlRows("SELECT ID_CTE || ' ' || FECHADO FROM TALVO_FIS.CTE WHERE ID_CTE IN (211, 212) ORDER BY 1"),
              (QStringList{"211 1", "212 0"}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIS.CTE_TITULO_RECEBER").AsInteger(), 0);
}
