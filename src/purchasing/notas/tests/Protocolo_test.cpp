/*
 * Prints the payment protocol of a closed note from its editor and checks the pages that reach the
 * preview. The fixture prepares the note, its titles and the bank data of two suppliers before the
 * list screen opens. Each test then adjusts the data and goes through Imprime, which finds the
 * note in the list, opens the editor and hands it to the test's script. What is checked is the
 * printed text, the page count and the dashed cut lines.
 */
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "testing/Screen.h"

namespace {

using Editor = TF_Nota_Entrada_Detalhe_Novo;

/// Note 103 is closed; payable titles 1 to 4 pay it, and an advance of the supplier points at it too.
struct Protocolo : ScreenTest {
    // The comma operator runs Prepara before Open, so the list opens on data that is already in
    // place. Both run while the fixture is being constructed, ahead of the body of any test.
    TF_Nota_Entrada_Novo& lista = (Prepara(), Open(F_Nota_Entrada_Novo));

    void Prepara()
    {
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_ENTRADA = 103");
        Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 103, CODIGO_FORNECEDOR = 401 "
            "WHERE SEQUENCIAL_TITULO_PAGAR IN (1, 2, 3, 4)");
        Sql("UPDATE TALVO_MAT.FORNECEDOR SET CODIGO_BANCO = 237, CODIGO_AGENCIA = 1234, CONTA_CORRENTE_FORNECEDOR = "
            "'55501' WHERE CODIGO_FORNECEDOR = 402");
        // Supplier 401, that of all four titles, gets bank code 0, which the protocol treats as
        // having no bank. Title 2 alone is paid to 402, which has bank 237.
        Sql("UPDATE TALVO_MAT.FORNECEDOR SET CODIGO_BANCO = 0 WHERE CODIGO_FORNECEDOR = 401");
        Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = 402 WHERE SEQUENCIAL_TITULO_PAGAR = 2");
    }

    /// The protocol's pages, as the preview got them.
    void Imprime(std::function<void(Editor&)> script)
    {
        // Note 103 has status 'F', so closed notes have to be included in the search before its
        // row can be picked.
        user.Check(lista.CkbFechadas);
        user.Click(lista.btnLocaliza);
        user.PickRow(lista.grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 103});
        // Registered before the click on B_Altera that opens the editor. The editor is closed here
        // after the script, so the scripts do not close it themselves.
        user.ExpectModal<Editor>([&](Editor& editor) {
            EXPECT_TRUE(editor.btnProtocolo.Enabled());
            EXPECT_TRUE(editor.Protocolo1.Enabled());
            script(editor);
            user.Close(editor);
        });
        user.Click(lista.B_Altera);
    }

    static int Cortes(const PrintCanvas& pagina)
    {
        // get_if gives null for marks that are not rules, so text and other marks are passed over,
        // and solid rules fail the pattern test.
        return int(std::ranges::count_if(pagina.Marks(), [](const PrintMark& marca) {
            const auto* linha = std::get_if<PrintMark::Rule>(&marca.What);
            return linha && linha->Pen.Pattern == Dash::Dashed;
        }));
    }
};

} // namespace

TEST_F(Protocolo, PrintsABlockForEachTitleThreeToAPageWithoutACutUnderTheThird)
{
    Imprime([&](Editor& editor) {
        user.Click(editor.btnProtocolo);
        const PrintDocument& documento = prints.Document();
        EXPECT_TRUE(prints.Last().Previewed);
        // Four titles at three to a page give 3 + 1 blocks. The first page has cuts under its
        // first two blocks, and the second page has one under its single block.
        ASSERT_EQ(documento.PageCount(), 2);
        EXPECT_EQ(documento.Pages[0].Texts().count("Protocolo de Pagamento"), 3);
        EXPECT_EQ(documento.Pages[1].Texts().count("Protocolo de Pagamento"), 1);
        EXPECT_EQ(Cortes(documento.Pages[0]), 2);
        EXPECT_EQ(Cortes(documento.Pages[1]), 1);

        // Only the title with a favoured party has a payee with a bank: its bank, not the supplier's.
        const QString texto = prints.Last().Text();
        EXPECT_EQ(texto.count("Agência:"), 1);
        EXPECT_TRUE(texto.contains("237 - ")) << texto;
        EXPECT_TRUE(texto.contains("55501"));
        EXPECT_TRUE(texto.contains("Chave: 4"));
        // The query must not stay open once the protocol has been printed.
        EXPECT_FALSE(editor.Q_Protocolo.Active());
    });
}

TEST_F(Protocolo, AFavouredPartyWithoutABankPrintsNoBankRegionThoughTheSupplierHasOne)
{
    // Reverses the fixture's bank data: now the supplier has a bank and the favoured party has
    // none. Three of the four titles print a bank, and title 2 must not fall back on the
    // supplier's.
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET CODIGO_BANCO = 341, CODIGO_AGENCIA = 4321, CONTA_CORRENTE_FORNECEDOR = "
        "'77702' WHERE CODIGO_FORNECEDOR = 401");
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET CODIGO_BANCO = NULL, CODIGO_AGENCIA = NULL, CONTA_CORRENTE_FORNECEDOR = "
        "NULL WHERE CODIGO_FORNECEDOR = 402");
    Imprime([&](Editor& editor) {
        user.Click(editor.btnProtocolo);
        // Titles 1, 3 and 4 pay the supplier at its bank; title 2 pays its favoured party, which has none.
        const QString texto = prints.Last().Text();
        EXPECT_EQ(texto.count("Agência:"), 3) << texto;
        EXPECT_EQ(texto.count("341 - "), 3) << texto;
        EXPECT_EQ(texto.count("77702"), 3) << texto;
    });
}

TEST_F(Protocolo, WarnsWhenTheNoteHasOnlyAdvances)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET ORIGEM = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 103");
    Imprime([&](Editor& editor) {
        user.Expect("Não existe Protocolo a ser impresso!");
        // Goes through the menu item this time. Imprime has already checked that it is enabled, so
        // having nothing to print shows up as a message and not as a disabled command.
        user.Choose(editor.Protocolo1);
        EXPECT_TRUE(prints.Outputs.empty());
    });
}

TEST_F(Protocolo, AUruguayanCompanyPrintsItsNumbersInHyphenatedGroups)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CODIGO_PAIS_EMPRESA = 5860");
    lista.Q_ConfigTalvo.Reopen(); // read once, as the list opens
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = 1234567 WHERE SEQUENCIAL_NOTA_ENTRADA = 103");
    // The mask's groups are 3, 3, 7 and 1 digits long, so the 14 digits of 00100212345678 become
    // 001-002-1234567-8. The note's 7 digits fill the same groups from the left: 123, 456 and then
    // 7.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET NUMERO_TITULO = '00100212345678' WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    Imprime([&](Editor& editor) {
        user.Click(editor.btnProtocolo);
        const QString texto = prints.Last().Text();
        EXPECT_TRUE(texto.contains("001-002-1234567-8")) << texto;
        EXPECT_TRUE(texto.contains("123-456-7")) << texto; // the mask fills from the left
    });
}
