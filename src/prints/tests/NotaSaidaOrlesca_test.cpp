/*
 * Prints invoices through the two Orlesca editions and compares the pages, read as At(line,
 * column), with what the run left in the database. The fixture first makes the companies ones
 * these forms accept and strips the extra rows, so that the products alone decide the row count. A
 * test then adjusts the data with SQL, prints by order number, and reads the pages from prints and
 * the recorded state from Nota or Sequencia. The sequence starts at 1520, so the first invoice to
 * be numbered takes 1521. Data and dialog answers have to be in place before the print call.
 */
#include "prints/tests/Edicoes.h"
#include "testing/Pdf.h"

#include <QRegularExpression>

namespace {

// The Orlesca forms print the companies outside refrigeration, whose invoices the browser lists in its field.
struct Orlesca : Edicoes {
    Orlesca()
    {
        Sql("UPDATE TALVO_FIS.EMPRESA SET RAMO_ATIVIDADE = 'COME'");
        // Only the product rows, so that a test counts them.
        Sql("DELETE FROM TALVO_MAT.DESCONTO_NOTA_SAIDA");
        // An observation of an ICMS group prints as a row of its own, so it would shift the counts
        // just as a discount does.
        Sql("UPDATE TALVO_VEN.GRUPO_ICMS SET OBSERVACAO = NULL");
    }
};

} // namespace

TEST_F(Orlesca, OneJobNumbersAndRecordsEachInvoiceBeforeItPrints)
{
    // Only order 8 gets the farm. Order 7 stays as the control, whose page must keep the
    // customer's own address.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 1 WHERE SEQUENCIAL_PEDIDO = 8");
    Imprime("ex_impressao_nota_saida_orlesca", {7, 8}, false);

    ASSERT_EQ(prints.Outputs.size(), 1u);
    // Through the spooler, as the form's printer is set up: the layout does not switch it off.
    EXPECT_EQ(prints.Last().Port, "");
    const auto& pages = prints.Job().Pages;
    // Two invoices share the job, a page for each, in contrast to editions that start a job per
    // invoice.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].At(3, 104), "X");
    EXPECT_EQ(pages[0].At(3, 130), "1521");
    EXPECT_EQ(pages[1].At(3, 130), "1522");
    EXPECT_EQ(Nota(7, "NOTA_SAIDA").AsInteger(), 1521);
    EXPECT_EQ(Nota(8, "SERIE").AsString(), "1");
    EXPECT_EQ(Nota(8, "SITUACAO").AsString(), "I");

    // The first title under the new number; the farm's address and CNPJ in place of the customer's.
    EXPECT_TRUE(pages[1].At(16, 45).startsWith("Titulo : 1522-01  VENC : "));
    EXPECT_EQ(pages[1].At(11, 24),
              "107- " +
                  SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 107").AsString());
    EXPECT_EQ(pages[1].At(11, 101), "07.526.557/0001-00");
    EXPECT_EQ(pages[1].At(13, 24), "Estrada do Pinhal km 12");
    EXPECT_EQ(pages[1].At(15, 24), "Guarapuava");
    // Not empty and not the farm's: order 7 shows some address, and the farm of order 8 has not
    // leaked into it.
    EXPECT_EQ(pages[0].At(13, 24).isEmpty(), false);
    EXPECT_NE(pages[0].At(13, 24), "Estrada do Pinhal km 12");

    // Order 8: 905,6 kg at 16,54; its freight always in the box.
    EXPECT_EQ(pages[1].At(19, 33), "Dianteiro Bovino com Osso");
    EXPECT_EQ(pages[1].At(19, 65), "PC");
    // 905,6 x 16,54 = 14.978,624, printed as 14.978,62. The leading blanks are part of the cell,
    // so the padding is checked too.
    EXPECT_EQ(pages[1].At(19, 122), "  14.978,62");
    EXPECT_EQ(pages[1].At(41, 105), AlinhaDireita("14.978,62", 21));
    EXPECT_EQ(pages[1].At(43, 24), AlinhaDireita("350,00", 15));
    EXPECT_EQ(pages[1].At(50, 64), "DIVERSAS");
    EXPECT_EQ(pages[1].At(53, 78), "CODIGO DO POSTO FISCAL: 023-1");
    EXPECT_EQ(pages[1].At(64, 124), "1522");
    // Empty because this load list is not marked as the company's own transport; the next test
    // marks it and finds text here.
    EXPECT_EQ(pages[1].At(44, 65), "");
    // The freight box takes a digit: 1 for type C and 2 for any other type.
    EXPECT_EQ(pages[1].At(46, 91), Nota(8, "TIPO_FRETE").AsString() == "C" ? "1" : "2");
}

TEST_F(Orlesca, ALoadListOfTheCompanysOwnTrucksPrintsOwnLoadInPlaceOfTheFreightType)
{
    Sql("UPDATE TALVO_VEN.ROMANEIO SET TIPO_TRANSPORTE = 'PR' WHERE SEQUENCIAL_ROMANEIO = 1");
    Imprime("ex_impressao_nota_saida_orlesca", {8}, false);
    const auto& pagina = prints.Job().Pages.at(0);
    EXPECT_EQ(pagina.At(44, 65), "CARGA PROPRIA");
    EXPECT_EQ(pagina.At(46, 91), "");
}

TEST_F(Orlesca, NothingMarkedForTheListPrintsNothingAndSaysWhy)
{
    // Undoes the fixture's COME, so that the marked invoice belongs to a company this form leaves
    // out.
    Sql("UPDATE TALVO_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG'");
    Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_NOTA_SAIDA = 'ex_impressao_nota_saida_orlesca'");
    auto& notas = Open(F_Nota_Faturada);
    notas.AbreRomaneio(1);
    user.PickRow(notas.DBGrid1, {"NUMERO_PEDIDO", 7});
    // The expected message is registered before the click, because the click is what brings it up.
    user.Expect("Atenção! Nenhuma das notas marcadas é impressa neste formulário: ele imprime as notas das empresas "
                "cujo ramo de atividade não é FRIG nem SOAP.");
    user.Click(notas.b_imprime_nota);
    EXPECT_TRUE(prints.Outputs.empty());
    // A run that prints nothing must not record either: the invoice stays F and can still be
    // printed later.
    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "F");
}

TEST_F(Orlesca, TypedNumbersCountOnAndRecordNothing)
{
    // With form control on, the number typed for the first form takes the place of the sequence:
    // 2000 for order 7, then 2001 for order 8.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
    DigitaPrimeiroNumero("2000");
    Imprime("ex_impressao_nota_saida_orlesca", {7, 8}, false);
    const auto& pages = prints.Job().Pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].At(3, 130), "2000");
    EXPECT_EQ(pages[1].At(3, 130), "2001");
    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "F");
    // The typed numbers leave the sequence where it stood, so the next automatic number would
    // still be 1521.
    EXPECT_EQ(Sequencia(), 1520);
}

TEST_F(Orlesca, CarriesTheTotalOverExactlyWhenAPageIsFull)
{
    // Pairs a number of product rows with the pages it must fill. The cases sit on the edges: 20
    // rows just fit, 21 spill one row, and 40 are 20 + 19 + 1, which needs a third page.
    struct Caso {
        int produtos;
        size_t paginas;
    };
    // A first page holds 20 rows; the next ones the carried total and 19.
    for (Caso caso : {Caso{20, 1}, Caso{21, 2}, Caso{20 + 19 + 1, 3}}) {
        SCOPED_TRACE(caso.produtos);
        // Puts back the state before printing, number and sequence included. Without it the second
        // pass would be a reprint of an invoice already recorded.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F', NOTA_SAIDA = NULL");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1520 WHERE CODIGO_EMPRESA = 1");
        ComLinhas(8, caso.produtos);
        prints.Outputs.clear();
        Imprime("ex_impressao_nota_saida_orlesca", {8}, false);

        const auto& pages = prints.Job().Pages;
        ASSERT_EQ(pages.size(), caso.paginas);
        double acumulado = 0;
        // Visits the pages that carry a total forward, thus not the last. Writing p + 1 < size()
        // instead of p < size() - 1 also keeps the unsigned size from wrapping round if it were 0.
        for (size_t p = 0; p + 1 < pages.size(); ++p) {
            const int ultima = 38; // the page's last row
            // A row is worth 20,00, so the first page carries 400,00 and the second 400 + 19 x 20
            // = 780,00.
            acumulado += (p == 0 ? 20 : 19) * 20.0;
            EXPECT_FALSE(pages[p].At(ultima, 33).isEmpty());
            EXPECT_EQ(pages[p].At(ultima + 1, 32), "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", acumulado));
            // The tax boxes are starred until the last page, where the real ICMS base is checked
            // after the loop.
            EXPECT_EQ(pages[p].At(41, 24), "******");
            EXPECT_EQ(pages[p].At(50, 64), "DIVERSAS");
            EXPECT_EQ(pages[p].At(64, 124), "1521");
            EXPECT_EQ(pages[p + 1].At(3, 130), "1521");
            EXPECT_EQ(pages[p + 1].At(16, 45), ""); // the title line only on the first page
            EXPECT_EQ(pages[p + 1].At(19, 32), "DE TRANSPORTE .....  " + FormatFloat("###,###,##0.00", acumulado));
            EXPECT_FALSE(pages[p + 1].At(20, 33).isEmpty());
        }
        EXPECT_EQ(pages.back().At(41, 24),
                  AlinhaDireita(FormatFloat("###,###,##0.00", Nota(8, "BASE_ICMS").AsFloat()), 15));
    }
}

// Eighteen products, a discount and an observation are 20 rows that count 22: still one form, with nothing carried.
TEST_F(Orlesca, AnInvoiceOfTwentyRowsIsOneFormWhateverTheyCount)
{
    ComLinhas(8, 18);
    // The fixture emptied this table, so this is the only discount and adds exactly one row.
    Sql("INSERT INTO TALVO_MAT.DESCONTO_NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, VALOR) "
        "SELECT SEQUENCIAL_NOTA_SAIDA, 'CO', 5 FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8");
    Sql("UPDATE TALVO_VEN.GRUPO_ICMS SET OBSERVACAO = 'Diferimento do ICMS' WHERE SEQUENCIAL_GRUPO_ICMS = "
        "(SELECT SEQUENCIAL_GRUPO_ICMS FROM TALVO_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 1)");
    Imprime("ex_impressao_nota_saida_orlesca", {8}, false);

    const auto& pages = prints.Job().Pages;
    ASSERT_EQ(pages.size(), 1u);
    // The carry line may not turn up on any line from the first row to just below the last one,
    // since a count of 22 could trigger it early.
    for (int linha = 19; linha <= 40; ++linha)
        EXPECT_FALSE(pages[0].At(linha, 32).startsWith("A TRANSPORTAR")) << linha;
    EXPECT_EQ(pages[0].At(37, 33), "DESCONTO CONCEDIDO");
    EXPECT_TRUE(pages[0].At(38, 24).endsWith(") Diferimento do ICMS"));
}

TEST_F(Orlesca, TheNewFormPrintsTheFarmsCnpjForAPersonAndTheIpiColumns)
{
    // Both customers become persons, so the pages differ only by the farm: order 7 shows the
    // customer's CPF, order 8 the farm's CNPJ.
    Sql("UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = 'F' WHERE CODIGO_CLIENTE IN (104, 107)");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 1 WHERE SEQUENCIAL_PEDIDO = 8");
    Imprime("ex_ImpressaoNotaSaidaOrlescaNovo", {7, 8}, false);
    const auto& pages = prints.Job().Pages;
    ASSERT_EQ(pages.size(), 2u);
    QString cpf = SelectValue("SELECT CGC FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 104").AsString();
    // The stored number may hold punctuation; reducing it to digits first makes the expected text
    // independent of how it was typed.
    cpf.remove(QRegularExpression("\\D"));
    EXPECT_EQ(pages[0].At(11, 101), FormataCPF(cpf));
    EXPECT_EQ(pages[1].At(11, 101), "07.526.557/0001-00");
    EXPECT_EQ(pages[1].At(19, 111), "  14.978,62");
    EXPECT_EQ(pages[1].At(19, 127), " 0%");
    EXPECT_EQ(pages[1].At(19, 129), "     0,00");
}

TEST_F(Orlesca, AReprintKeepsItsNumberAndANumberEndingInSixZerosIsSkipped)
{
    // The next number would be 2000000, whose last six digits are all zeros and would print as
    // 000000. It is passed over and 2000001 is used.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1999999 WHERE CODIGO_EMPRESA = 1");
    Imprime("ex_impressao_nota_saida_orlesca", {8}, false);
    EXPECT_EQ(prints.Job().Pages.at(0).At(3, 130), "000001"); // 2000001, its last six characters
    EXPECT_EQ(Nota(8, "NOTA_SAIDA").AsInteger(), 2000001);

    Imprime("ex_impressao_nota_saida_orlesca", {7, 8}, false);
    // Outputs now holds both runs, and back() picks the reprint.
    const auto& pages = prints.Outputs.back().Job.Pages;
    ASSERT_EQ(pages.size(), 2u);
    // Invoices print in the order of their stored numbers, the unnumbered last.
    EXPECT_EQ(pages[0].At(3, 130), "000001");
    EXPECT_EQ(pages[1].At(3, 130), "000002");
    EXPECT_EQ(Nota(8, "NOTA_SAIDA").AsInteger(), 2000001);
    EXPECT_EQ(Nota(7, "NOTA_SAIDA").AsInteger(), 2000002);
    // Two invoices printed but only order 7 drew a number, so the sequence moved by one, from
    // 2000001 to 2000002.
    EXPECT_EQ(Sequencia(), 2000002);
}

TEST_F(Orlesca, OnlyAnInvoiceWithoutACarrierNamesItselfAsCarrier)
{
    // A carrier whose name was never typed leaves the place empty: it is a carrier, not the issuer.
    Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET RAZAO_SOCIAL = NULL WHERE SEQUENCIAL_TRANSPORTADORA = 301");
    // Order 7 has a carrier without a name and order 8 no carrier at all, so one run shows both
    // outcomes side by side.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 301 WHERE SEQUENCIAL_PEDIDO = 7");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = NULL WHERE SEQUENCIAL_PEDIDO = 8");
    Imprime("ex_impressao_nota_saida_orlesca", {7, 8}, false);

    const auto& pages = prints.Job().Pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].At(46, 24), "");
    EXPECT_EQ(pages[1].At(46, 24), "O PROPRIO");
    // Saves the pages as pictures for looking at; no expectation depends on them.
    PdfReader(prints.Job().Document()).SavePictures("NotaSaidaOrlescaTransportadora");
}

// The older form leaves the print manager as the host set the component up; the newer one always goes through it.
TEST_F(Orlesca, OnlyTheNewFormChoosesThePrintManager)
{
    for (auto [exportacao, gerenciador] :
         {std::pair{"ex_impressao_nota_saida_orlesca", false}, {"ex_ImpressaoNotaSaidaOrlescaNovo", true}}) {
        SCOPED_TRACE(exportacao);
        Sql(QString("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_NOTA_SAIDA = '%1'").arg(exportacao));
        auto& notas = Notas();
        // Starts from a direct port with the manager off, so a true flag afterwards can only have
        // been set by the form.
        notas.RDprint1.UsaGerenciadorImpr = false;
        notas.RDprint1.PortaComunicacao = "LPT2";
        prints.Outputs.clear();
        user.PickRow(notas.DBGrid1, {"NUMERO_PEDIDO", 7});
        user.Click(notas.b_imprime_nota);

        ASSERT_EQ(prints.Outputs.size(), 1u);
        // An empty port means the job went through the spooler; LPT2 means it went straight to the
        // port set above.
        EXPECT_EQ(prints.Last().Port, gerenciador ? QString() : QString("LPT2"));
        EXPECT_EQ(notas.RDprint1.UsaGerenciadorImpr, gerenciador);
    }
}
