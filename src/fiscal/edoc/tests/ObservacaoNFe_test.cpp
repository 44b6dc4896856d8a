// "Observações" of the load-list tab, on the load list invoiced a moment ago.
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocObservacao.h"

#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Screen.h"

namespace {

struct ObservacaoNFe : ScreenTest {
    // Runs anew for each test, so every test starts with load list 1 just invoiced and the notes
    // of orders 7 and 8 in typing.
    ObservacaoNFe()
    {
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
    }

    void Situacao(int pedido, const QString& situacao)
    {
        // The invoice is found through its order. The subselect is compared with =, so an order
        // must have no more than one outgoing note.
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = :S WHERE SEQUENCIAL_NOTA = (SELECT SEQUENCIAL_NOTA_SAIDA "
            "FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P)",
            {{"S", situacao}, {"P", pedido}});
    }

    /// The console on load list 1 with every note ticked.
    void Console(const std::function<void(TF_eDoc&)>& passos)
    {
        // Must be set before gerenciarRomaneio, which opens the console and runs the handler
        // registered below.
        DefineClausulaIn(14, {1});
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            user.Click(tela.btnSelecionarTodos);
            passos(tela);
            user.Close(tela);
        });
        criarGerenciadorEdoc(0, 1).gerenciarRomaneio();
    }

    QStringList Observacoes()
    {
        // NVL turns an empty text into "-", so each order keeps its place in the list: 7 first,
        // then 8.
        return SqlRows("SELECT NVL(OBSERVACOES_CORPO, '-') FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO IN (7, 8) "
                       "ORDER BY SEQUENCIAL_PEDIDO");
    }
};

} // namespace

TEST_F(ObservacaoNFe, TheTextGoesOnlyToTheSelectedNotesStillInTyping)
{
    // One printed note among the ticked ones refuses the change for all, so the dialog does not
    // open.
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
            user.Type(dialogo.MemoObservacoes, "Entregar na doca 5.");
            user.Screenshot(dialogo);
            user.Click(dialogo.B_Grava);
        });
        user.Click(tela.btnObservacoes);
    });
    // Order 7 took the text; order 8, cancelled, still has none.
    EXPECT_EQ(Observacoes(), (QStringList{"Entregar na doca 5.", "-"}));
}
