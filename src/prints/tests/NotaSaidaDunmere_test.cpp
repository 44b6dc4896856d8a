/*
 * Covers three forms of one family: the Dunmere form, the form the same run chooses when the
 * invoices belong to company 6, and the DunmereCP form. The fixtures number the invoices in
 * advance, so printing must keep those numbers, mark the invoices as printed and write the
 * company's series. Much of the work lies in page breaks, where the seal number counts as a
 * product row and the carried total takes a row of later pages. Tests that print an invoice
 * repeatedly clear its SITUACAO before each print.
 */
#include "prints/tests/ImpressaoNota.h"

#include "frame/rotinas/Rotinas.h"

namespace {

struct Dunmere : ImpressaoNota {
    // Order 7 becomes invoice 3007 and order 8 becomes 3008. The series is emptied so that a
    // series found after a print can only have been written by it.
    Dunmere() : ImpressaoNota("ex_impressao_nota_saida_dunmere", ImprimeNotaSaidaDunmere)
    {
        // The invoices bear their numbers before they are printed.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 3000 + SEQUENCIAL_PEDIDO, SERIE = NULL");
    }

    QString Serie(int pedido) { return Nota(pedido, "SERIE").AsString(); }
};

} // namespace

TEST_F(Dunmere, PrintsEachInvoiceUnderItsOwnNumberAndMarksItPrinted)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET SERIE = 'U', UTILIZA_SELO_FISCAL = 1");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SELO_FISCAL = '778899', OBSERVACOES = 'ENTREGAR PELA MANHA'");
    auto& notas = Notas();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});

    // One output for each invoice, sent to a port; no dialog answer was queued, as this form
    // prints without asking.
    ASSERT_EQ(prints.Outputs.size(), 2u);
    EXPECT_EQ(prints.Outputs[0].Port, "LPT1");
    const DotMatrixPage& primeira = prints.Outputs[0].Job.Pages.at(0);
    EXPECT_EQ(primeira.At(4, 106), "XX");
    EXPECT_EQ(primeira.At(4, 144), "003007");
    EXPECT_EQ(primeira.FontAt(4, 144), TFonte(expandido));
    EXPECT_EQ(prints.Outputs[1].Job.Pages.at(0).At(4, 144), "003008");
    EXPECT_EQ(primeira.FontAt(9, 2), TFonte(comp17));
    EXPECT_EQ(primeira.At(12, 148), FormatDateTime("dd/mm/yyyy", Today()));
    EXPECT_EQ(primeira.At(17, 10), "ESTA NF ACOMPANHA SELO FISCAL N. 778899");
    EXPECT_EQ(primeira.At(38, 40), "ENTREGAR PELA MANHA");
    EXPECT_TRUE(primeira.At(49, 30).startsWith("Pedido No. - "));
    EXPECT_EQ(primeira.At(62, 144), "003007");
    EXPECT_TRUE(primeira.At(61, 30).startsWith("Cliente: "));
    EXPECT_EQ(primeira.At(41, 138), FormatFloat("###,###,##0.00", Nota(7, "VALOR_TOTAL").AsFloat()));
    // A single page shows no page count and no authorisation line.
    EXPECT_TRUE(primeira.LineText(56).trimmed().isEmpty());
    EXPECT_TRUE(primeira.At(36, 88).isEmpty());

    // Marked printed under the company's series; no number is taken and no title renumbered.
    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Serie(7), "U");
    EXPECT_EQ(Nota(8, "NOTA_SAIDA").AsInteger(), 3008);
    EXPECT_FALSE(SelectValue("SELECT DATA_IMPRESSAO_NOTA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7").IsNull());
    // The company's counter still stands at the sample's value, because the invoices had their
    // numbers already.
    EXPECT_EQ(Sequencia(), 1520);
    // The filter keeps the titles that contain a hyphen, so the comparison says that all the
    // titles of order 8 have one.
    EXPECT_EQ(Titulos(8), Titulos(8).filter("-"));
    EXPECT_FALSE(Titulos(8).join(",").contains("3008"));
}

TEST_F(Dunmere, OnAControlledFormTheInvoicesKeepTheirNumbersAndTheTypedOneIsNotCountedOn)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
    Sql("UPDATE TALVO_VEN.PARAMETROS SET SERIE = 'U'");
    auto& notas = Notas();
    // The typed 1600 must turn up nowhere: the pages show 3007 and 3008.
    DigitaPrimeiroNumero("1600");
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});

    ASSERT_EQ(prints.Outputs.size(), 2u);
    EXPECT_EQ(prints.Outputs[0].Job.Pages.at(0).At(4, 144), "003007");
    EXPECT_EQ(prints.Outputs[1].Job.Pages.at(0).At(4, 144), "003008");
    // The browser is left with the last invoice's own number, not one past it.
    EXPECT_EQ(notas.numero_nota_inicial, 3008);
}

TEST_F(Dunmere, TheProductRowFollowsItsTable)
{
    ComLinhas(8, 1);
    // The row's total still reads 20,00, as 10,00 times 2,00, so it does not depend on the
    // quantity set to 0 here.
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET QUANTIDADE = 0, ALIQUOTA_ICMS = 12");
    auto& notas = Notas();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});

    const DotMatrixPage& pagina = prints.Job().Pages.at(0);
    EXPECT_EQ(pagina.LineText(20).mid(57, 7), "  10,00");
    EXPECT_EQ(pagina.LineText(20).mid(99, 10), "      2,00");
    EXPECT_EQ(pagina.LineText(20).mid(119, 10), "     20,00");
    EXPECT_EQ(pagina.At(20, 136), "12,0");
    EXPECT_TRUE(pagina.At(20, 87).isEmpty()); // a quantity of 0 is left blank
    // The seal number is a row of its own, after the products.
    EXPECT_EQ(pagina.At(21, 12), "NUMERO DO LACRE..........:  0045871");
    EXPECT_TRUE(pagina.LineText(22).trimmed().startsWith("NCM: "));
}

TEST_F(Dunmere, CarriesTheTotalOverExactlyAsManyPagesAsTheRowsNeed)
{
    auto& notas = Notas();
    // 14 rows on the first page, 13 after the carried total on each further one; the seal row is one of them.
    for (auto [linhas, paginas] : {std::pair{14, 1}, {15, 2}, {27, 2}, {28, 3}, {40, 3}}) {
        // One row fewer than wanted, because the seal number brings the last one.
        ComLinhas(8, linhas - 1);
        // Puts the invoice back to unprinted, since the previous pass marked it.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = NULL");
        Imprime(notas, {{"NUMERO_PEDIDO", 8}});
        const auto& folhas = prints.Job().Pages;
        ASSERT_EQ(static_cast<int>(folhas.size()), paginas) << linhas << " rows";
        if (paginas == 1) {
            EXPECT_TRUE(folhas[0].LineText(34).trimmed().startsWith("NCM: ")) << linhas;
            continue;
        }
        QString total = QString::number(paginas).rightJustified(2, '0');
        // Fourteen rows of 20 carry 280 over.
        EXPECT_EQ(folhas[0].At(34, 28), "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", 14 * 20));
        EXPECT_EQ(folhas[0].At(56, 2), "Folha 01 / " + total + " - Continua...");
        EXPECT_EQ(folhas[0].At(39, 138), "******");
        // The volumes line's stars, the net weight's among them, over the boxes they void.
        EXPECT_EQ(folhas[0].LineText(48).simplified(), "*** ***** ******* *******");
        EXPECT_EQ(folhas[0].At(48, 142), "*******");
        EXPECT_TRUE(folhas[0].LineText(50).trimmed().isEmpty());
        EXPECT_EQ(folhas[0].At(36, 12), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
        EXPECT_EQ(folhas[1].At(20, 10), "DE TRANSPORTE .....  " + FormatFloat("###,###,##0.00", 14 * 20));
        EXPECT_FALSE(folhas[1].At(21, 12).isEmpty());
        EXPECT_EQ(folhas[1].At(4, 144), "003008");
        EXPECT_TRUE(folhas[1].At(17, 10).isEmpty());
        const DotMatrixPage& ultima = folhas.back();
        EXPECT_EQ(ultima.At(56, 2), "Folha " + total + " / " + total) << linhas;
        EXPECT_EQ(ultima.At(36, 88), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
        EXPECT_NE(ultima.At(39, 138), "******");
        int ultimaLinha = 20 + (linhas - 14 - 13 * (paginas - 2));
        EXPECT_TRUE(ultima.At(ultimaLinha, 12).startsWith("NUMERO DO LACRE")) << linhas;
        EXPECT_TRUE(ultima.LineText(ultimaLinha + 1).trimmed().startsWith("NCM: ")) << linhas;
    }
}

// A page that brings no carried total, the rows being of no value, holds 14 rows as the first does: 28 rows, two pages.
TEST_F(Dunmere, APageThatBringsNoTotalHoldsTheRowsOfTheFirst)
{
    auto& notas = Notas();
    // With the seal row this makes 28, two pages of 14.
    ComLinhas(8, 27);
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET TOTAL_ITEM = 0");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = NULL");
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});
    const auto& folhas = prints.Job().Pages;
    ASSERT_EQ(folhas.size(), 2u);
    EXPECT_EQ(folhas[0].At(56, 2), "Folha 01 / 02 - Continua...");
    EXPECT_FALSE(prints.Last().Text().contains("DE TRANSPORTE"));
    // The fourteenth row of the second page: 20 + 13.
    EXPECT_TRUE(folhas[1].At(33, 12).startsWith("NUMERO DO LACRE"));
}

TEST_F(Dunmere, AMissingSeriesStopsTheRunBeforeTheInvoiceIsPrinted)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET SERIE = NULL");
    auto& notas = Notas();
    // The message has to be expected before the run that shows it.
    user.Expect("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a "
                "empresa 1.");
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});

    // The check on the series comes before anything is sent to the printer, so there is neither an
    // output nor a mark on the invoice.
    EXPECT_TRUE(prints.Outputs.empty());
    EXPECT_NE(Nota(7, "SITUACAO").AsString(), "I");
}

TEST_F(Dunmere, AKindOfInvoicingWithoutAPortStopsTheRun)
{
    // The port is looked up by the kind of invoicing; without this row the run ends before the
    // first of the two invoices.
    Sql("DELETE FROM TALVO_VEN.TIPO_FATURAMENTO WHERE ID_TIPO_FATURAMENTO = 3");
    auto& notas = Notas();
    user.Expect("Não há cadastro de porta para impressão para o tipo de faturamento.");
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});

    EXPECT_TRUE(prints.Outputs.empty());
    EXPECT_NE(Nota(7, "SITUACAO").AsString(), "I");
}

TEST_F(Dunmere, ABonusInvoiceGoesToItsOwnPortWithoutABrand)
{
    // The category of order 8 is renumbered to 99 first, while its invoice still points to the old
    // key. Were the invoices moved first, the subquery would find 99 and the category would not be
    // renumbered.
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 99 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = "
        "(SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8)");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 99");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET ESPECIE = 'NS' WHERE SEQUENCIAL_PEDIDO = 8");
    auto& notas = Notas();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});

    EXPECT_EQ(prints.Last().Port, "LPT2");
    // The brand's place on the volumes line stays blank.
    EXPECT_TRUE(prints.Job().Pages.at(0).At(48, 50).isEmpty());
    EXPECT_EQ(Nota(8, "SITUACAO").AsString(), "I");
}

TEST_F(Dunmere, AnExportInvoiceGivesItsContractNoteAndExchangeRate)
{
    // The state is removed from the customer and from the entity behind it, which makes the
    // customer a foreign one.
    Sql("UPDATE TALVO_FIN.CLIENTE SET UF = NULL WHERE CODIGO_CLIENTE = 107");
    Sql("UPDATE TALVO_VEN.ENTIDADE SET UF = NULL WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM TALVO_FIN.CLIENTE "
        "WHERE CODIGO_CLIENTE = 107)");
    // The note has 160 characters and is cut at 73, so it gives lines of 73, 73 and 14. The change
    // from A to B falls inside the second line, where a wrong cut would show.
    QString nota = QString(80, 'A') + QString(80, 'B');
    Sql("UPDATE TALVO_VEN.PEDIDO SET ID_CONTRATO = 77, OBSERVACAO_NOTA = '" + nota + "' WHERE SEQUENCIAL_PEDIDO = 8");
    // The exchange rate is reached through a chain: the container belongs to order 8 and names the
    // export invoice, which names the sales order, which gives the currency.
    Sql("INSERT INTO TALVO_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO, CODIGO_MOEDA) VALUES (901, 'EXPORTACAO', 2)");
    Sql("INSERT INTO TALVO_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE) VALUES (901, 901, 'INV-1')");
    Sql("INSERT INTO TALVO_VEN.CONTAINER (SEQUENCIAL_CONTAINER, SEQUENCIAL_PEDIDO, ID_CONTAINER, ID_INVOICE, "
        "VALOR_TAXA_CAMBIO) VALUES (901, 8, 901, 901, 5.4321)");
    Sql("INSERT INTO TALVO_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO) "
        "VALUES (901, 901, 1)");
    // Without a base reduction a domestic invoice does print its ICMS summary, so its absence here
    // is due to the customer being abroad.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET PERCENTUAL_BASE = 0");
    auto& notas = Notas();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});

    const DotMatrixPage& pagina = prints.Job().Pages.at(0);
    EXPECT_EQ(pagina.At(49, 60), "77");
    EXPECT_EQ(pagina.At(50, 2), nota.left(73));
    EXPECT_EQ(pagina.At(51, 2), nota.mid(73, 73));
    EXPECT_EQ(pagina.At(52, 2), nota.mid(146));
    // The rate is stored with four decimals and printed with three.
    EXPECT_EQ(pagina.At(53, 2), "COTACAO Dólar R$" + FormatFloat("###,###,##0.000", 5.4321));
    // No ICMS summary for a foreign customer; the legend starts on line 59.
    EXPECT_FALSE(prints.Last().Text().contains("Nat. Op."));
    EXPECT_FALSE(pagina.LineText(59).trimmed().isEmpty());
}

TEST_F(Dunmere, ACustomerStateOfBlanksIsAbroadAndGetsNoIcmsSummary)
{
    // Compared with the export invoice above, the state is blank here instead of null, and must be
    // treated alike.
    ClienteSemEstado();
    Sql("UPDATE TALVO_VEN.PARAMETROS SET PERCENTUAL_BASE = 0");
    auto& notas = Notas();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});
    EXPECT_FALSE(prints.Last().Text().contains("Nat. Op."));
}

TEST_F(Dunmere, ADomesticInvoiceGivesItsIcmsSummaryAndIsRecordedEvenInPreview)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET PERCENTUAL_BASE = 0");
    auto& notas = Notas();
    // The job is only shown, yet the invoice is marked as printed all the same.
    notas.RDprint.OpcoesPreview.Preview = true;
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});

    const DotMatrixPage& pagina = prints.Job().Pages.at(0);
    EXPECT_EQ(pagina.At(50, 2), "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    auto resumo = CriaQuery("SELECT BASE_CALCULO FROM TALVO_MAT.TRIBUTACAO_NOTA_SAIDA WHERE TIPO_IMPOSTO = 1 AND "
                            "TIPO_TRIBUTACAO = 1 AND SEQUENCIAL_NOTA_SAIDA = (SELECT SEQUENCIAL_NOTA_SAIDA FROM "
                            "TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8)");
    // Without a summary row there would be no base to compare the page with.
    ASSERT_FALSE(resumo.IsEmpty());
    EXPECT_EQ(pagina.LineText(51).mid(10, 12),
              AlinhaDireita(FormatFloat("#,###,##0.00", resumo["BASE_CALCULO"].AsFloat()), 12));
    EXPECT_TRUE(prints.Last().Previewed);
    EXPECT_EQ(Nota(8, "SITUACAO").AsString(), "I");
}

namespace {

/// The browser's current invoice belongs to company 6, so the run goes to that company's form.
struct DunmereEmpresa6 : Dunmere {
    // The base fixture has already numbered the invoices. Company 6 needs a parameter row of its
    // own because the run stops when a company has no series.
    DunmereEmpresa6() { Sql("INSERT INTO TALVO_VEN.PARAMETROS (CODIGO_EMPRESA, SERIE) VALUES (6, '6')"); }

    /// The browser as it was opened, its invoices then moved to company 6.
    TF_Nota_Faturada& Notas()
    {
        // Named with its class, as a plain Notas() would call this same method without end.
        auto& notas = Dunmere::Notas();
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 6");
        return notas;
    }
};

// Not derived from Dunmere, because it opens another edition and numbers the invoices from 4000:
// order 7 becomes 4007.
struct DunmereCP : ImpressaoNota {
    DunmereCP() : ImpressaoNota("ex_impressao_nota_saida_dunmerecp", ImprimeNotaSaidaDunmereCP)
    {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 4000 + SEQUENCIAL_PEDIDO");
    }
};

} // namespace

TEST_F(DunmereEmpresa6, PrintsOnItsOwnFormAfterThePrintDialog)
{
    auto& notas = Notas();
    // One answer serves both invoices although they come out as two outputs; DunmereCP needs an
    // answer for each.
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});

    ASSERT_EQ(prints.Outputs.size(), 2u);
    const DotMatrixPage& primeira = prints.Outputs[0].Job.Pages.at(0);
    EXPECT_EQ(primeira.At(4, 108), "XX");
    EXPECT_EQ(primeira.At(4, 144), "003007");
    EXPECT_EQ(primeira.At(62, 142), "003007");
    EXPECT_TRUE(primeira.At(50, 30).startsWith("Pedido No. - "));
    EXPECT_FALSE(primeira.At(20, 22).isEmpty());
    EXPECT_EQ(primeira.At(20, 150), FormatFloat("###,###,##0.00", 0));

    // Every due date of an invoice of several titles, each after " / "; a single one alone.
    QStringList datas;
    for (const Variant& data :
         SelectColumn("SELECT DISTINCT T.DATA_VENCIMENTO FROM TALVO_FIN.TITULO_RECEBER T, "
                      "TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_TITULO_RECEBER = "
                      "T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_PEDIDO = 7 ORDER BY 1"))
        datas << FormatDateTime("dd/mm/yyyy", data.AsDateTime());
    // The two dates must differ for the line below to show both.
    ASSERT_EQ(datas.size(), 2);
    // The separator stands before every date, the first included, which explains the two blanks
    // after the colon.
    EXPECT_EQ(primeira.At(56, 5), "Data Vencimento:  / " + datas.join(" / "));
    EXPECT_TRUE(prints.Outputs[1].Job.Pages.at(0).At(56, 5).startsWith("Data Vencimento: "));
    EXPECT_FALSE(prints.Outputs[1].Job.Pages.at(0).At(56, 5).contains(" / "));

    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "I");
    // Written from the parameter row that the fixture inserted for company 6.
    EXPECT_EQ(Nota(7, "SERIE").AsString(), "6");
}

TEST_F(DunmereEmpresa6, TitlesFallingDueOnOneDateShowThatDateAfterTheSeparator)
{
    // The line tells one title from several: titles that share their date are several, as titles of several dates.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = DATE '2026-02-10' WHERE SEQUENCIAL_TITULO_RECEBER IN "
        "(SELECT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_PEDIDO = 7)");
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});
    EXPECT_EQ(prints.Job().Pages.at(0).At(56, 5), "Data Vencimento:  / 10/02/2026");
}

TEST_F(DunmereEmpresa6, ASealRowWithoutANumberIsNeitherPrintedNorCounted)
{
    // A lone point stands for no seal number, so the rows asked of ComLinhas are all the rows
    // there are.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET NUMERO_LACRE = '.'");
    auto& notas = Notas();
    for (auto [linhas, paginas] : {std::pair{15, 1}, {16, 2}}) {
        ComLinhas(8, linhas);
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = NULL");
        prints.Confirm();
        Imprime(notas, {{"NUMERO_PEDIDO", 8}});
        const auto& folhas = prints.Job().Pages;
        ASSERT_EQ(static_cast<int>(folhas.size()), paginas) << linhas;
        EXPECT_FALSE(prints.Last().Text().contains("NUMERO DO LACRE"));
        if (paginas == 2) {
            EXPECT_EQ(folhas[0].At(56, 3), "Folha 01 / 02 - Continua...");
            // Fifteen rows of 20 carry 300 over.
            EXPECT_EQ(folhas[0].At(35, 28), "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", 15 * 20));
            EXPECT_EQ(folhas[1].At(56, 45), "Folha 02 / 02");
            EXPECT_EQ(folhas[0].At(48, 144), "*******");
            EXPECT_TRUE(folhas[0].LineText(50).trimmed().isEmpty());
        }
    }
}

TEST_F(DunmereEmpresa6, ACancelledPrintDialogPrintsAndMarksNothing)
{
    auto& notas = Notas();
    prints.Cancel();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});

    EXPECT_TRUE(prints.Outputs.empty());
    // The series and the mark are written with the print, so a cancelled dialog must leave the
    // invoice as it was.
    EXPECT_NE(Nota(7, "SITUACAO").AsString(), "I");
}

TEST_F(DunmereCP, PrintsLowerOnTheTallerFormAfterTheSetUpOfEachInvoice)
{
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES = 'CARGA PALETIZADA'");
    auto& notas = Notas();
    // The printer set-up is shown again before the second invoice, so two answers are queued.
    prints.Confirm();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});

    ASSERT_EQ(prints.Outputs.size(), 2u);
    const DotMatrixPage& pagina = prints.Outputs[0].Job.Pages.at(0);
    EXPECT_EQ(pagina.At(8, 102), "XX");
    // Six digits with leading zeros, from the 4000 + 7 given by the fixture.
    EXPECT_EQ(pagina.At(4, 144), "004007");
    EXPECT_FALSE(pagina.At(25, 12).isEmpty());
    EXPECT_EQ(pagina.At(42, 138), FormatFloat("###,###,##0.00", Nota(7, "TOTAL_PRODUTOS").AsFloat()));
    EXPECT_EQ(pagina.At(38, 40), "CARGA PALETIZADA");
    EXPECT_TRUE(pagina.At(52, 30).startsWith("Pedido No. - "));
    // The final footer reads "Total: ".
    EXPECT_EQ(pagina.At(63, 115), "Total: " + FormatFloat("###,###,##0.00", Nota(7, "VALOR_TOTAL").AsFloat()));
    EXPECT_EQ(pagina.At(63, 144), "004007");
    EXPECT_EQ(Nota(8, "SITUACAO").AsString(), "I");
}

TEST_F(DunmereCP, ContinuesAfterThirteenRowsWithTheContinuationFooter)
{
    auto& notas = Notas();
    // The first page holds 13 rows, so the fourteenth, the seal number, has to go to the second
    // page.
    ComLinhas(8, 13); // and the seal row: 14 rows
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});

    const auto& folhas = prints.Job().Pages;
    ASSERT_EQ(folhas.size(), 2u);
    EXPECT_EQ(folhas[0].At(52, 2), "Folha 01 / 02 - Continua...");
    // The footer shows the invoice's full value even on the page that is continued, where the
    // boxes of the totals hold stars.
    EXPECT_EQ(folhas[0].At(63, 115), "Valor Total: " + FormatFloat("###,###,##0.00", Nota(8, "VALOR_TOTAL").AsFloat()));
    EXPECT_EQ(folhas[0].At(42, 12), "******");
    EXPECT_EQ(folhas[0].At(51, 142), "*******");
    EXPECT_TRUE(folhas[0].LineText(53).trimmed().isEmpty());
    EXPECT_TRUE(folhas[1].At(25, 10).startsWith("DE TRANSPORTE"));
    EXPECT_TRUE(folhas[1].At(26, 12).startsWith("NUMERO DO LACRE"));
    EXPECT_EQ(folhas[1].At(52, 2), "Folha 02 / 02");
}

TEST_F(DunmereCP, ABonusInvoiceGivesTheIssuersNewAddressInPlaceOfTheFiscalPrices)
{
    // Renumbered before the invoices are moved to it, for the subquery still has to find the old
    // key on the invoice of order 8.
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 99 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = "
        "(SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8)");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 99, ESPECIE = 'NS'");
    Sql("UPDATE TALVO_VEN.PARAMETROS SET PERCENTUAL_BASE = 0");
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});

    QString texto = prints.Last().Text();
    // The expected texts are read from the issuer's record, so the test does not depend on the
    // sample's address.
    auto emitente = CriaQuery("SELECT INSCRICAO_ESTADUAL, ENDERECO FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
    EXPECT_TRUE(texto.contains("NOVA INSCRIÇÃO ESTADUAL: " + emitente["INSCRICAO_ESTADUAL"].AsString()));
    EXPECT_TRUE(texto.contains("NOVO ENDEREÇO: " + emitente["ENDERECO"].AsString()));
    EXPECT_EQ(prints.Job().Pages.at(0).At(53, 2).left(8), "Nat. Op.");
}
