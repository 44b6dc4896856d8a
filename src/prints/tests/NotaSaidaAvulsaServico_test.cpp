/*
 * Prints one service invoice of the sample through ImprimeNotaSaidaAvulsaServicoDellows and reads
 * the captured pages back by line and column. The fixture gives the document its three statements,
 * and Imprime confirms the print dialog, runs the layout and hands back the captured job. Tests
 * that need other data change the tables before Imprime. Besides the page text they check the
 * electronic record of the same key, whose situation depends on the job having really been printed
 * or saved.
 */
#include "prints/NotaSaidaLayouts.h"

#include "testing/PrintCapture.h"
#include "testing/Screen.h"

namespace {

// The sample's service invoice 88 (customer 104), read with statements such as the host's.
struct AvulsaServico : ScreenTest {
    TDocumentoNotaServico documento;
    TRDprint rd;

    AvulsaServico()
    {
        // TRANSLATE keeps the digits and drops points, slashes, hyphens and blanks, so
        // 37.450.928/0001-88 is read as 37450928000188 and the layout has to put the punctuation
        // back. The '0' mapped to itself is needed because in Oracle's dialect an empty third
        // argument would make the whole result null.
        documento.Notas.SetSQL(
            "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.DATA_EMISSAO, N.VALOR_TOTAL, N.OBSERVACOES_CORPO, "
            "C.TIPO_PESSOA, TRANSLATE(C.CGC, '0./- ', '0') CNPJ_CLIENTE, E.NOME NOME_CLIENTE, C.ENDERECO "
            "ENDERECO_CLIENTE, C.CIDADE CIDADE_CLIENTE, C.UF UF_CLIENTE, C.INSCRICAO_ESTADUAL "
            "INSCRICAO_ESTADUAL_CLIENTE, 'PRESTACAO DE SERVICO' DESCRICAO_NATUREZA_OPERACAO, '5933' "
            "CODIGO_NATUREZA_OPERACAO FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C, TALVO_VEN.ENTIDADE E "
            "WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE AND N.ESPECIE = 'NFS' "
            "AND N.SEQUENCIAL_NOTA_SAIDA = 900 ORDER BY N.NOTA_SAIDA");
        // The parameter bears the name of the key column that Notas selects. CODIGO_SERVICO is
        // renamed because the layout's items are read under the product's column name.
        documento.Itens.SetSQL("SELECT CODIGO_SERVICO CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, "
                               "VALOR_TOTAL FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = "
                               ":SEQUENCIAL_NOTA_SAIDA ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO");
        documento.Resumo.SetSQL("SELECT BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO FROM TALVO_MAT.TRIBUTACAO_NOTA_SAIDA "
                                "WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    }

    /// Gives invoice 88 `itens` more items of one line each.
    void MaisItens(int itens)
    {
        // Keys start at 100 in every call, so a second call in the same test would repeat them.
        // The invoice's own VALOR_TOTAL is left as it was.
        for (int i = 0; i < itens; ++i)
            Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_SERVICO, "
                "DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (" +
                QString::number(100 + i) + ", 900, '703', 'PESAGEM', 1, 10, 10)");
    }

    const DotMatrixJob& Imprime()
    {
        // The answer to the dialog has to be queued before the layout runs, one for each print.
        prints.Confirm();
        ImprimeNotaSaidaAvulsaServicoDellows(documento, rd);
        return prints.Job();
    }
};

} // namespace

TEST_F(AvulsaServico, PrintsTheStoredNumberAndMarksTheElectronicRecordAuthorised)
{
    const DotMatrixPage& pagina = Imprime().Pages.at(0);
    EXPECT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(pagina.At(13, 140), "88");
    EXPECT_EQ(pagina.FontAt(13, 140), TFonte(comp17));
    EXPECT_EQ(pagina.At(13, 42), "5933");
    EXPECT_EQ(pagina.At(13, 60), FormatDateTime("dd/mm/yyyy", Today()));
    EXPECT_EQ(pagina.At(18, 13), "37.450.928/0001-88");

    // The rental on line 22; the handling service's 132 characters on 23 and 24, its values on the second.
    EXPECT_EQ(pagina.At(22, 1), "    701");
    EXPECT_EQ(pagina.At(22, 20), "    030");
    EXPECT_EQ(pagina.At(22, 150), "  1.800,00");
    EXPECT_TRUE(pagina.At(23, 20).isEmpty()); // no quantity
    EXPECT_TRUE(pagina.At(23, 31).startsWith("MOVIMENTACAO E ARMAZENAGEM"));
    EXPECT_TRUE(pagina.At(24, 31).endsWith("ETIQUETAGEM DOS VOLUMES"));
    EXPECT_TRUE(pagina.At(23, 124).isEmpty());
    EXPECT_EQ(pagina.At(24, 124), "    580,00");

    EXPECT_TRUE(pagina.At(47, 2).startsWith("SERVICOS PRESTADOS NO MES CORRENTE."));
    EXPECT_EQ(pagina.At(54, 79), "    119,00");
    EXPECT_EQ(pagina.At(54, 150), "  2.380,00");
    EXPECT_EQ(SelectValue("SELECT SITUACAO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 900").AsString(), "A");
}

TEST_F(AvulsaServico, ItemsPastTheAreaGoOnUnderTheHeaderOfANewPage)
{
    // Lines 22 to 45 hold the area: the first two items take three, 21 more fill it, the 22nd starts a page.
    MaisItens(22);
    const DotMatrixJob& trabalho = Imprime();
    ASSERT_EQ(trabalho.Pages.size(), 2u);
    EXPECT_EQ(trabalho.Pages[0].At(45, 31).trimmed(), "PESAGEM");
    EXPECT_EQ(trabalho.Pages[1].At(13, 140), "88");
    EXPECT_EQ(trabalho.Pages[1].At(22, 31).trimmed(), "PESAGEM");
    // One item alone was carried over.
    EXPECT_TRUE(trabalho.Pages[1].At(23, 31).isEmpty());
    // The total is the one stored on the invoice: the 22 added items of 10 do not change it.
    EXPECT_EQ(trabalho.Pages[1].At(54, 150), "  2.380,00");
}

TEST_F(AvulsaServico, WithoutAPrinterTheRecordIsAuthorisedOnlyWhenTheShownJobLeaves)
{
    const auto situacao = [] {
        return SelectValue("SELECT SITUACAO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 900").AsString();
    };
    const QString antes = situacao();
    // Were the record authorised beforehand, the checks below would prove nothing.
    ASSERT_NE(antes, "A");
    // With no printer installed the job is shown in the preview, and showing it leaves the
    // record's situation alone.
    prints.Installed.clear();
    Imprime();
    EXPECT_TRUE(prints.Last().Previewed);
    EXPECT_EQ(situacao(), antes);

    prints.SavesFromPreview = true;
    Imprime();
    EXPECT_TRUE(prints.Last().Saved);
    EXPECT_EQ(situacao(), "A");
}

TEST_F(AvulsaServico, AnInvoiceWithoutATaxSummaryPrintsItsTaxBoxesAsZero)
{
    // Leaves Resumo without a row while Notas and Itens still have theirs. The boxes must then
    // show formatted zeros instead of blanks, and the invoice total is unaffected.
    Sql("DELETE FROM TALVO_MAT.TRIBUTACAO_NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    const DotMatrixPage& pagina = Imprime().Pages.at(0);
    EXPECT_EQ(pagina.At(54, 30), "   0,00");
    EXPECT_EQ(pagina.At(54, 48), "    000");
    EXPECT_EQ(pagina.At(54, 79), "      0,00");
    EXPECT_EQ(pagina.At(54, 150), "  2.380,00");
}
