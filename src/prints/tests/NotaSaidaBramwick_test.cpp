/*
 * Runs the Bramwick edition through the invoice browser and checks both the captured pages and
 * what the print wrote to the database. This edition numbers invoices while printing, from a typed
 * first number or from the company's sequence, so the tests follow the number from the page to the
 * invoice, its titles and the counter. The dialog's answer is queued before Imprime; a cancelled
 * dialog or a refused number must leave the invoice unnumbered.
 */
#include "prints/tests/ImpressaoNota.h"

#include "frame/U_TALVO.h"

namespace {

struct Bramwick : ImpressaoNota {
    Bramwick() : ImpressaoNota("ex_impressao_nota_saida_bramwick", ImprimeNotaSaidaBramwick) {}
};

} // namespace

TEST_F(Bramwick, TypedNumbersCountOnInOneJob)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
    auto& notas = Notas();
    DigitaPrimeiroNumero("3000");
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});

    // Both invoices go into one job, a page each, which is why a single Confirm was enough.
    ASSERT_EQ(prints.Outputs.size(), 1u);
    const auto& paginas = prints.Job().Pages;
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].At(2, 61), "XX");
    EXPECT_EQ(paginas[0].At(2, 88), "003000");
    EXPECT_EQ(paginas[1].At(2, 88), "003001");
    EXPECT_EQ(paginas[0].At(61, 86), "003000");
    EXPECT_EQ(paginas[0].At(51, 20), "Pedido No. - 7");
    EXPECT_EQ(Nota(8, "NOTA_SAIDA").AsInteger(), 3001);
    EXPECT_EQ(Titulos(7), (QStringList{"3000-01", "3000-02"}));
    // The browser is left with the next number to use: 3000 and 3001 are taken, so 3002.
    EXPECT_EQ(notas.numero_nota_inicial, 3002);
}

TEST_F(Bramwick, TheObservationsStartByTheNumberOfRowsAndWrapAtSixtyOne)
{
    QString longa = QString("PALAVRA ").repeated(12).trimmed(); // 95 characters
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '" + longa + "' WHERE SEQUENCIAL_PEDIDO = 8");
    auto& notas = Notas();
    // From ten rows on, the text starts at the number of rows plus 23: 10 gives 33, 12 gives 35
    // and 13 gives 36. Nine rows give 34, outside that rule.
    for (auto [linhas, linha] : {std::pair{9, 34}, {10, 33}, {12, 35}, {13, 36}}) {
        ComLinhas(8, linhas);
        prints.Confirm();
        Imprime(notas, {{"NUMERO_PEDIDO", 8}});
        const DotMatrixPage& pagina = prints.Job().Pages.at(0);
        // Seven words take 55 characters; an eighth would make 63, past the limit of 61, so the
        // other five go to the next line.
        EXPECT_EQ(pagina.At(linha, 11), QString("PALAVRA ").repeated(7).trimmed()) << linhas << " rows";
        EXPECT_EQ(pagina.At(linha + 1, 11), QString("PALAVRA ").repeated(5).trimmed()) << linhas << " rows";
    }
    // Each print was numbered and recorded again.
    EXPECT_EQ(Nota(8, "NOTA_SAIDA").AsInteger(), 1524);
}

TEST_F(Bramwick, TheTaxBlockFollowsTheBaseReduction)
{
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}}); // a reduced base, and no freight on the invoice: no tax block
    EXPECT_TRUE(prints.Job().Pages.at(0).LineText(52).trimmed().isEmpty());

    // Takes the base reduction away, so the same invoice now gets its tax block.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET PERCENTUAL_BASE = 0");
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});
    const DotMatrixPage& pagina = prints.Job().Pages.at(0);
    EXPECT_EQ(pagina.At(52, 2), "Nat Op Base Calc ICMS  Valor do ICMS Aliq");
    EXPECT_EQ(pagina.At(53, 2), "   5101");
    EXPECT_FALSE(pagina.At(53, 10).isEmpty());
}

TEST_F(Bramwick, ACancelledPrintDialogNumbersNothing)
{
    auto& notas = Notas();
    prints.Cancel();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});
    EXPECT_TRUE(prints.Outputs.empty());
    // The sequence is still the sample's, so no number was drawn before the dialog was answered.
    EXPECT_EQ(Sequencia(), 1520);
}

// A typed number that another invoice of the company's species and series already carries (931 was printed as 1311)
// numbers no invoice: the recording is refused by name and the invoice stays unprinted.
TEST_F(Bramwick, ATypedNumberThatAnotherInvoiceCarriesIsRefused)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
    auto& notas = Notas();
    DigitaPrimeiroNumero("1311");
    QString recusa;
    // The refusal comes as a database error; it is translated here into the text the user would
    // read.
    user.OnOtherError = [&](const std::exception& erro) {
        recusa = TraduzMensagemErro(QString::fromUtf8(erro.what()));
    };
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});
    EXPECT_EQ(recusa, "Já existe uma nota fiscal de saída da empresa com esta espécie, série e número. Informe outro "
                      "número.");
    EXPECT_TRUE(Nota(8, "NOTA_SAIDA").IsNull());
    // The one invoice counted is the one that carried 1311 before the print.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1 AND NOTA_SAIDA = 1311")
                  .AsInteger(),
              1);
}
