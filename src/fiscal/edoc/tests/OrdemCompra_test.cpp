// The purchase-order tab: the entry notes of a cattle purchase order's settlement, and the closed slaughter day and
// the collection guides that forbid their cancellation.
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocObservacao.h"

#include "fiscal/edoc/tests/Certificado.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"

namespace {

constexpr auto SigSif =
    "Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. "
    "Caso seja necessário reabra a apuração.!";
constexpr auto Guia =
    "Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
    "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de "
    "prosseguir com o cancelamento.";

// Purchase order 8100 of company 1 was settled by settlement 81, whose authorised entry note 5501 paid for slaughter
// batch 811, slaughtered yesterday; that day's SIGSIF appraisal is closed.
struct OrdemCompra : ScreenTest {
    OrdemCompra()
    {
        SqlScript(R"(
INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, SITUACAO,
                                   FORMA_EMISSAO, ESPECIE, SERIE, CODIGO_EMPRESA, ORIGEM, DATA_EMISSAO)
VALUES (98101, 5501, 98101, 0, 'A', 1, 'NFE', '1', 1, 'FE', TRUNC(SYSDATE) - 1);
INSERT INTO TALVO_PEC.ACERTO (ID_ACERTO, NUMERO_ORDEM_COMPRA, DATA_ACERTO) VALUES (81, 8100, TRUNC(SYSDATE) - 1);
INSERT INTO TALVO_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (81, 98101);
INSERT INTO TALVO_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA_ABATE) VALUES (811, TRUNC(SYSDATE) - 1);
INSERT INTO TALVO_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE) VALUES (8111, 81, 811);
INSERT INTO TALVO_PCP.SIGSIF_APURACAO_ABATE (ID_SIGSIF_APURACAO_ABATE, DATA_ABATE, FECHAMENTO_DATA, SITUACAO)
VALUES (81, TRUNC(SYSDATE) - 1, SYSDATE, 'F');
INSERT INTO TALVO_PCP.SIGSIF_APURACAO_ABATE_LOTE (ID_SIGSIF_APURACAO_ABATE_LOTE, ID_SIGSIF_APURACAO_ABATE,
                                                  ID_LOTE_ABATE) VALUES (811, 81, 811);
)");
    }

    /// "Cancela" of the order's notes, which the console refuses with `aviso`.
    void Cancela(const QString& aviso)
    {
        auto& console = dynamic_cast<TF_eDoc&>(ComCertificado(criarGerenciadorEdoc(0, 1)));
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
            EXPECT_TRUE(tela.TabSheetOrdemCompra.IsCurrent());
            EXPECT_FALSE(tela.TabSheetRomaneio.TabVisible());
            EXPECT_FALSE(tela.btnTermoCompromisso.Visible());
            // The papers of "Documentos" travel with invoices, CT-e and NFS-e, not with a purchase's notes.
            EXPECT_FALSE(tela.btnDocumentos.Visible());
            EXPECT_EQ(ColumnTexts(tela.GridOrdemCompra, "NUMERO_DOCUMENTO"), QStringList{"5501"});
            user.ClickCell(tela.GridOrdemCompra, {"NUMERO_DOCUMENTO", "5501"}, "SEL");
            user.Screenshot(tela, "TF_eDoc_ordem_compra");
            user.Expect(aviso);
            user.Click(tela.btnCancela);
            user.Close(tela);
        });
        console.gerenciarOrdemCompra(8100);
    }
};

} // namespace

TEST_F(OrdemCompra, AClosedSlaughterDayAndThenACollectionGuideForbidTheCancellationOfTheOrdersNotes)
{
    Cancela(SigSif);

    // Reopened, the appraisal lets it by; a guide of a company that informs them does not.
    Sql("UPDATE TALVO_PCP.SIGSIF_APURACAO_ABATE SET SITUACAO = 'A'");
    Sql("INSERT INTO TALVO_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA, INFORMAR_GUIA_RECOLHIMENTO) VALUES (1, 1)");
    Sql("INSERT INTO TALVO_PEC.ORDEM_COMPRA_GUIA_REC_ICMS (ID_ORDEM_COMPRA_GUIA_REC_ICMS, ID_ORDEM_COMPRA_GADO, "
        "NUMERO_GUIA) VALUES (1, 8100, '350012345')");
    Cancela(Guia);
    EXPECT_EQ(Scalar("SELECT SITUACAO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 98101").AsString(), "A");

    // The note opened on its own is refused the same for its order's guide.
    auto& console = dynamic_cast<TF_eDoc&>(ComCertificado(criarGerenciadorEdoc(0, 1)));
    user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
        EXPECT_TRUE(tela.V_ExistGuiaRecolhimento);
        user.Close(tela);
    });
    console.gerenciarNFe(98101);
    EXPECT_FALSE(console.V_ExistGuiaRecolhimento);
}

TEST_F(OrdemCompra, AnOrderWithoutNotesShowsNothing)
{
    auto& console = dynamic_cast<TF_eDoc&>(ComCertificado(criarGerenciadorEdoc(0, 1)));
    user.Expect("Nenhum documento eletrônico (Próprio) a ser gerenciado");
    console.gerenciarOrdemCompra(9999);
    EXPECT_FALSE(console.Q_Parametros.Active());
}

TEST_F(OrdemCompra, TheReturnInvoiceThatGaveBackASettlementsEntryNoteIsListedAfterItTickedWhileInTyping)
{
    SqlScript(R"(
INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, SITUACAO,
                                   FORMA_EMISSAO, ESPECIE, SERIE, CODIGO_EMPRESA, ORIGEM, DATA_EMISSAO)
SELECT 98102, 1740, 98102, 1, 'D', 1, 'NFE', '1', 1, 'DE', TRUNC(SYSDATE) FROM DUAL UNION ALL
SELECT 98103, 1741, 98103, 1, 'D', 1, 'NFE', '1', 1, 'DE', TRUNC(SYSDATE) FROM DUAL;
INSERT INTO TALVO_MAT.NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA)
SELECT 9810, 98102 FROM DUAL UNION ALL
SELECT 9811, 98103 FROM DUAL;
INSERT INTO TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_ENTRADA, ID_NOTA_DEVOLUCAO)
SELECT 98101, 9810 FROM DUAL UNION ALL
SELECT 98999, 9811 FROM DUAL;
INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, VALOR_TOTAL) VALUES (98101, 5501, 48750.5);
INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, VALOR_TOTAL) VALUES (98102, 1740, 0.25);
)");
    auto& console = dynamic_cast<TF_eDoc&>(ComCertificado(criarGerenciadorEdoc(0, 1)));
    user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
        // The other return gave back an entry note of no settlement of this order.
        EXPECT_EQ(ColumnTexts(tela.GridOrdemCompra, "NUMERO_DOCUMENTO"), (QStringList{"5501", "1740"}));
        EXPECT_EQ(ColumnTexts(tela.GridOrdemCompra, "TIPO"), (QStringList{"E", "S"}));
        // Each at the value of its own invoice, the entry's or the return's.
        EXPECT_EQ(ColumnTexts(tela.GridOrdemCompra, "VALOR_TOTAL"), (QStringList{"48.750,50", "0,25"}));
        QStringList marcas;
        for (const GridRow& linha : tela.GridOrdemCompra.Rows())
            marcas << linha["SEL"].AsString();
        EXPECT_EQ(marcas, (QStringList{"0", "1"}));
        // The typed return takes its observations on the order's tab.
        user.ExpectModal<TF_eDocObservacao>([&](TF_eDocObservacao& dialogo) {
            EXPECT_FALSE(dialogo.MemoObservacoes.ReadOnly());
            user.Close(dialogo);
        });
        user.Click(tela.btnObservacoes);
        // The authorised entry note does not.
        user.ClickCell(tela.GridOrdemCompra, {"NUMERO_DOCUMENTO", "5501"}, "SEL");
        user.Expect("Somente é permitido alterar observações de notas fiscais em digitaçao!");
        user.Click(tela.btnObservacoes);
        user.Close(tela);
    });
    console.gerenciarOrdemCompra(8100);
}

TEST_F(OrdemCompra, ACompanyThatPrintsItsInvoicesStillManagesTheElectronicNotesOfItsPurchases)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
    auto& console = dynamic_cast<TF_eDoc&>(ComCertificado(criarGerenciadorEdoc(0, 1)));
    user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
        EXPECT_TRUE(tela.GroupOperacoes.Visible());
        EXPECT_TRUE(tela.pnlVerificaCertificado.Visible());
        EXPECT_FALSE(tela.Pnl_Impressao.Visible());
        EXPECT_TRUE(tela.btnEnvia.Visible());
        user.Close(tela);
    });
    console.gerenciarOrdemCompra(8100);
}
