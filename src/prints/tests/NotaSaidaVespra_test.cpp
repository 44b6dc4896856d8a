/*
 * Prints the invoices of orders 7 and 8 on six dot-matrix layouts and checks the pages cell by
 * cell, At(line, column) giving the text placed there. A test prepares the database by SQL, prints
 * through Imprime, then reads back the page and the invoice. Recording a print takes the company's
 * sequence plus one as fiscal number, 1520 giving 1521, and moves the invoice from status F to I.
 * Before a recorded invoice is printed again it is therefore set back to F, and the sequence with
 * it where the number matters. Jobs pile up in prints.Outputs until cleared, so later ones are
 * addressed by index.
 */
#include "prints/tests/Edicoes.h"

#include <QRegularExpression>

namespace {

struct Vespra : Edicoes {};

// Values of CONFIG_TALVO.IMPRIME_NOTA_SAIDA, the setting that picks the layout. The first test has
// its own table of the same six names with the place of the number, so a layout added here needs a
// row there too.
const QStringList Familia{"ex_impressao_nota_saida_vespra_quarnby", "ex_impressao_nota_saida_vespra_selwyn",
                          "ex_impressao_nota_saida_vespra",         "ex_impressao_nota_saida_vespra_continuo",
                          "ex_impressao_nota_saida_calder",         "ex_impressao_nota_saida_vespra_tuvell"};

} // namespace

TEST_F(Vespra, EveryLayoutNumbersAndRecordsEachInvoiceInItsOwnJob)
{
    // Where each form prints the fiscal number.
    const std::vector<std::tuple<QString, int, int>> formularios{
        {"ex_impressao_nota_saida_vespra_quarnby", 3, 120}, {"ex_impressao_nota_saida_vespra_selwyn", 2, 120},
        {"ex_impressao_nota_saida_vespra", 4, 98},          {"ex_impressao_nota_saida_vespra_continuo", 4, 147},
        {"ex_impressao_nota_saida_calder", 1, 147},         {"ex_impressao_nota_saida_vespra_tuvell", 3, 145},
    };
    for (const auto& [exportacao, linha, coluna] : formularios) {
        SCOPED_TRACE(exportacao.toStdString());
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F', NOTA_SAIDA = NULL");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1520 WHERE CODIGO_EMPRESA = 1");
        prints.Outputs.clear();
        Imprime(exportacao, {7, 8});

        ASSERT_EQ(prints.Outputs.size(), 2u);
        EXPECT_EQ(Pagina(0).At(linha, coluna), "001521");
        EXPECT_EQ(Pagina(0).FontAt(linha, coluna), TFonte(expandido));
        EXPECT_EQ(Pagina(1).At(linha, coluna), "001522");
        EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "I");
        EXPECT_EQ(Nota(8, "NOTA_SAIDA").AsInteger(), 1522);
        EXPECT_EQ(Sequencia(), 1522);
        // Recording also names the receivable titles after the fiscal number, without its leading
        // zeros: invoice 001522 gives title 1522-01. The relation table links the title to its
        // order.
        EXPECT_EQ(SelectValue("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER T, "
                              "TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_TITULO_RECEBER = "
                              "T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_PEDIDO = 8")
                      .AsString(),
                  "1522-01");
    }
}

// The missing sequence must stop the run before text is placed and before the status changes.
// Order 7 therefore stays F and serves the next layout without a reset.
TEST_F(Vespra, ACompanyWithoutSequenceStopsEveryLayoutBeforePrinting)
{
    Sql("DELETE FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA");
    for (const QString& exportacao : Familia) {
        SCOPED_TRACE(exportacao.toStdString());
        Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_NOTA_SAIDA = '" + exportacao + "'");
        auto& notas = Open(F_Nota_Faturada);
        notas.AbreRomaneio(1);
        user.PickRow(notas.DBGrid1, {"NUMERO_PEDIDO", 7});
        // The answer to the print dialog and the expected error are queued before the click,
        // because the click runs the whole print and meets them on its way.
        prints.Confirm();
        user.ExpectError("Não há sequência de notas fiscais cadastrada para a empresa 1!");
        user.Click(notas.b_imprime_nota);
        EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "F");
        for (const auto& output : prints.Outputs)
            for (const auto& page : output.Job.Pages)
                EXPECT_TRUE(page.Texts.empty());
    }
}

TEST_F(Vespra, QuarnbyPlacesTheInvoiceAsItsTableSays)
{
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES = NULL WHERE SEQUENCIAL_PEDIDO = 7");
    Imprime("ex_impressao_nota_saida_vespra_quarnby", {7});

    const DotMatrixPage& page = Pagina();
    // Read after printing, when the titles already carry the fiscal number. Ordered by it, the
    // first row is 1521-01, whose date and value are compared below.
    auto titulos = CriaQuery("SELECT T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR FROM TALVO_FIN.TITULO_RECEBER T, "
                             "TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_TITULO_RECEBER = "
                             "T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_PEDIDO = 7 ORDER BY T.NUMERO_TITULO");
    EXPECT_EQ(page.At(3, 87), "XX");
    EXPECT_EQ(page.At(8, 48), "5.101"); // a sale within the state
    // Two titles side by side on line 17: number, due date and the value right-aligned in 10.
    EXPECT_EQ(page.At(17, 12), "1521-01");
    EXPECT_EQ(page.At(17, 38), titulos["DATA_VENCIMENTO"].AsString());
    EXPECT_EQ(page.At(17, 57), AlinhaDireita(FormatFloat("###,###,##0.00", titulos["VALOR"].AsFloat()), 10));
    EXPECT_EQ(page.At(17, 79), "1521-02");
    EXPECT_EQ(page.At(18, 12), "");

    // The first row on line 22; the product code right-aligned in 7.
    auto item = CriaQuery("SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO_FATURAMENTO FROM TALVO_MAT.ITEM_NOTA_SAIDA I, "
                          "TALVO_VEN.PRODUTO PR, TALVO_MAT.NOTA_SAIDA N WHERE PR.SEQUENCIAL_PRODUTO = "
                          "I.SEQUENCIAL_PRODUTO AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND "
                          "N.SEQUENCIAL_PEDIDO = 7 ORDER BY PR.CODIGO_PRODUTO");
    EXPECT_EQ(page.At(22, 6), AlinhaDireita(item["CODIGO_PRODUTO"].AsString(), 7));
    EXPECT_EQ(page.At(22, 16), item["DESCRICAO_FATURAMENTO"].AsString().left(40));
    EXPECT_FALSE(page.At(22, 134).isEmpty()); // the ICMS rate

    EXPECT_EQ(page.At(43, 126), FormatFloat("###,###,##0.00", Nota(7, "TOTAL_PRODUTOS").AsFloat()));
    EXPECT_EQ(page.At(45, 126), FormatFloat("###,###,##0.00", Nota(7, "VALOR_TOTAL").AsFloat()));
    EXPECT_EQ(page.At(48, 92), "VGP7C08");
    EXPECT_EQ(page.At(54, 30), "Pedido No. - 7");
    // The producer line in pieces of 48, and the driver of the load list.
    QString produtor = "MERCADORIA PRODUZIDA POR " +
                       SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString() +
                       " SIF 9871";
    EXPECT_EQ(page.At(55, 5), produtor.left(48));
    EXPECT_EQ(page.At(56, 5), produtor.mid(48, 48));
    EXPECT_EQ(page.At(63, 5),
              "Motorista: " +
                  SelectValue("SELECT NOME FROM TALVO_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 11").AsString());

    // The stub: the number again, then the product rows from line 72.
    EXPECT_EQ(page.At(66, 118), "001521");
    EXPECT_EQ(page.At(70, 75), "1/001521");
    EXPECT_EQ(page.At(72, 9), AlinhaDireita(item["CODIGO_PRODUTO"].AsString(), 7));
}

TEST_F(Vespra, QuarnbyPrintsTwentyRowsAndStopsUnrecordedAtTheTwentyFirst)
{

    // Rows of order 8: the product, the seal number, the body text and each of its breaks, the freight line.
    Quebras(16);
    Imprime("ex_impressao_nota_saida_vespra_quarnby", {8});
    EXPECT_EQ(Nota(8, "SITUACAO").AsString(), "I");
    EXPECT_TRUE(Pagina().At(41, 16).startsWith("VENDA SOB. CLAUSULA CIF.")); // the twentieth row, on line 41

    // The first print recorded order 8. Without this reset the F and the 1520 checked at the end
    // would not hold even if the second run, with its 21 rows, is refused.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F', NOTA_SAIDA = NULL WHERE SEQUENCIAL_PEDIDO = 8");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1520");
    Quebras(17);
    user.Expect("A nota possui mais itens que o permitido!");
    Imprime("ex_impressao_nota_saida_vespra_quarnby", {8});
    EXPECT_EQ(Nota(8, "SITUACAO").AsString(), "F");
    EXPECT_EQ(Sequencia(), 1520);
}

TEST_F(Vespra, GuidelinePricesOrSuframaUnderTheCarrier)
{
    // Product 2002 sells at 16,54; the guideline table asks 20,00 of it.
    Sql("INSERT INTO TALVO_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO) VALUES (90, 'PAUTA')");
    // Product key 6 is the product whose code 2002 appears on the page. It is listed because its
    // 16,54 lies below the 20,00 of the table.
    Sql("INSERT INTO TALVO_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (90, 6, 20)");
    Sql("UPDATE TALVO.CONFIG_TALVO SET TABELA_PAUTA = 90");
    Imprime("ex_impressao_nota_saida_vespra_quarnby", {8});
    EXPECT_EQ(Pagina().At(56, 5), "Pauta Fiscal:");
    EXPECT_EQ(Pagina().At(57, 5), "Produto   Valor Pauta");
    EXPECT_EQ(Pagina().At(58, 5), "   2002");
    EXPECT_EQ(Pagina().At(58, 14), "       20,00");

    // A valid SUFRAMA registration takes the place of the prices, and the rate leaves the item line.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 8");
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1");
    Sql("UPDATE TALVO_FIN.CLIENTE SET SUFRAMA = '200400500', DATA_VALIDADE_SUFRAMA = TRUNC(SYSDATE) + 30 "
        "WHERE CODIGO_CLIENTE = 107");
    Imprime("ex_impressao_nota_saida_vespra_quarnby", {8});
    const DotMatrixPage& page = Pagina(1);
    EXPECT_EQ(page.At(55, 5), "CADASTRO SUFRAMA Nº 200400500");
    EXPECT_EQ(page.At(57, 5), "");
    EXPECT_EQ(page.At(22, 134), "");
}

TEST_F(Vespra, ACustomerStateOfBlanksIsAbroadAndGetsNoTaxSummaryNorGuidelinePrices)
{
    Sql("INSERT INTO TALVO_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO) VALUES (90, 'PAUTA')");
    Sql("INSERT INTO TALVO_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (90, 6, 20)");
    Sql("UPDATE TALVO.CONFIG_TALVO SET TABELA_PAUTA = 90");
    ClienteSemEstado();
    Imprime("ex_impressao_nota_saida_vespra_quarnby", {8});
    // Lines 55 to 57 at column 5 hold the producer; the summary and the prices would stand beside and below it.
    EXPECT_EQ(Pagina().At(55, 54), "");
    EXPECT_EQ(Pagina().At(58, 5), "");
    EXPECT_EQ(Pagina().At(58, 14), "");
}

TEST_F(Vespra, SelwynPlacesTheInvoiceAtItsForm)
{
    Imprime("ex_impressao_nota_saida_vespra_selwyn", {8});
    const DotMatrixPage& page = Pagina();
    EXPECT_EQ(page.At(2, 85), "XX");
    EXPECT_EQ(page.At(10, 5), SelectValue("SELECT E.CODIGO_ENTIDADE || ' - ' || E.NOME FROM TALVO_FIN.CLIENTE C, "
                                          "TALVO_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND "
                                          "C.CODIGO_CLIENTE = 107")
                                  .AsString());
    EXPECT_EQ(page.At(17, 12), "1521-01");
    // The product's total stands in column 118, a discount row's in 122.
    EXPECT_EQ(page.At(21, 6), "   2002");
    EXPECT_EQ(page.At(21, 118), " 14.978,62");
    EXPECT_EQ(page.At(39, 126), "14.978,62");
    EXPECT_EQ(page.At(45, 92), "VGP7C08");
    EXPECT_EQ(page.At(50, 30), "Pedido No. - 8");
    EXPECT_TRUE(page.At(51, 5).startsWith("MERCADORIA PRODUZIDA POR "));
    EXPECT_EQ(page.At(64, 118), "001521");
    EXPECT_EQ(page.At(66, 118), ""); // no second stub
}

// The company of the invoice under the cursor decides the form for the whole run, so order 7, of
// company 1, is printed on the form of company 4 as well.
TEST_F(Vespra, TheCursorOnCompanyFourSendsTheWholeRunToItsForm)
{
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 4 WHERE SEQUENCIAL_PEDIDO = 8");
    for (const char* exportacao : {"ex_impressao_nota_saida_vespra", "ex_impressao_nota_saida_vespra_continuo",
                                   "ex_impressao_nota_saida_calder", "ex_impressao_nota_saida_vespra_tuvell"}) {
        SCOPED_TRACE(exportacao);
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F', NOTA_SAIDA = NULL");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1520 WHERE CODIGO_EMPRESA = 1");
        // Numbering does not follow the cursor. Each invoice draws on the sequence of its own
        // company: order 7 gets 1521 from company 1, order 8 gets 3001 from company 4.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 3000 WHERE CODIGO_EMPRESA = 4");
        prints.Outputs.clear();
        Imprime(exportacao, {7, 8}); // the cursor stays on order 8

        ASSERT_EQ(prints.Outputs.size(), 2u);
        // This cell tells the forms apart: the four configured layouts print the number at 4,98,
        // 4,147, 1,147 and 3,145, so a run on one of them would fail here.
        EXPECT_EQ(Pagina(0).At(3, 120), "001521"); // both on the company-4 form
        EXPECT_EQ(Pagina(1).At(3, 120), "003001");
        EXPECT_EQ(Nota(8, "NOTA_SAIDA").AsInteger(), 3001);
    }
}

TEST_F(Vespra, TheOwnFormWritesTheAmountInWordsAndNamesTheProducer)
{
    // The cursor on an invoice of company 2, whose producer line names its firm.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_PEDIDO = 8");
    // Company 2 needs its own sequence row, or the run stops with the missing-sequence error.
    // After 700 comes 701, padded to 000701 as the fiscal number but used as 701-01 in the title.
    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (2, 700)");
    Imprime("ex_impressao_nota_saida_vespra", {8});

    const DotMatrixPage& page = Pagina();
    EXPECT_EQ(page.At(4, 98), "000701");
    // A sale to Paraná, under the rule's interstate nature.
    EXPECT_EQ(
        page.At(12, 1),
        SelectValue("SELECT NOME FROM TALVO_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = 6101").AsString());
    EXPECT_EQ(page.FontAt(12, 1), TFonte(comp17));
    EXPECT_EQ(page.At(25, 14), "QUATORZE MIL NOVECENTOS E SETENTA E OITO REAIS E SESSENTA E DOIS CENTAVOS");
    EXPECT_EQ(page.At(25, 101), "701-01"); // the first title on the amount's last line
    EXPECT_EQ(page.At(33, 1), "   2002");
    EXPECT_EQ(page.At(33, 69), SelectValue("SELECT CLASSIFICACAO_FISCAL FROM TALVO_VEN.PRODUTO WHERE "
                                           "SEQUENCIAL_PRODUTO = 6")
                                   .AsString()
                                   .left(5));
    EXPECT_EQ(page.At(56, 145), "14.978,62");
    EXPECT_EQ(page.FontAt(63, 100), TFonte(comp12));
    // The producer text stays in one piece here, although its 60 characters would be split after
    // 48 on Quarnby's form. Firm and SIF number are those of company 2.
    EXPECT_EQ(page.At(71, 2), "MERCADORIA PRODUZIDA POR FRIGORIFICO LUMBRAVEZA S/A SIF 9872");
    EXPECT_TRUE(page.At(86, 104).startsWith("Valor Total: 14.978,62"));
}

namespace {

/// The item-area lines of order 8 with that many breaks in its body text, on the continuous forms: the product, the
/// seal number, a line for each piece of the text, and the freight line.
int LinhasContinuo(int quebras)
{
    // Without breaks the body text takes no line, which leaves the three fixed ones. Callers pass
    // 0 and subtract that 3 from the number of lines they want: 25 lines need 22 breaks.
    return quebras + 3;
}

} // namespace

// The cases sit at the page limits: 25 lines just fill the first page, 26 overflow it by one, and
// 50 are one more than the 49 that two pages hold.
TEST_F(Vespra, TheContinuousFormCarriesItsTotalOverExactlyWhenAPageIsFull)
{
    struct Caso {
        int linhas;
        size_t paginas;
    };
    // A first page holds 25 lines; a continued page the brought-forward line and 24.
    for (Caso caso : {Caso{25, 1}, Caso{26, 2}, Caso{25 + 24 + 1, 3}}) {
        SCOPED_TRACE(caso.linhas);
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F', NOTA_SAIDA = NULL");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1520 WHERE CODIGO_EMPRESA = 1");
        Quebras(caso.linhas - LinhasContinuo(0));
        prints.Outputs.clear();
        Imprime("ex_impressao_nota_saida_vespra_continuo", {8});

        const auto& pages = prints.Job().Pages;
        ASSERT_EQ(pages.size(), caso.paginas);
        for (size_t p = 0; p + 1 < pages.size(); ++p) {
            // The same amount is carried from each page, because the product is the first line and
            // the text lines after it add no value.
            EXPECT_EQ(pages[p].At(53, 10), "A TRANSPORTAR....           14.978,62");
            EXPECT_EQ(pages[p].At(57, 145), "********");
            EXPECT_EQ(pages[p].At(63, 99), "*");
            EXPECT_EQ(pages[p].At(85, 147), "001521");
            EXPECT_EQ(pages[p + 1].At(13, 104), pages[0].At(13, 104)); // the header again
            EXPECT_EQ(pages[p + 1].At(28, 10), "DE TRANSPORTE....           14.978,62");
            EXPECT_FALSE(pages[p + 1].At(29, 11).isEmpty());
            EXPECT_EQ(pages[p + 1].At(21, 107), ""); // the titles only on the first page
        }
        const DotMatrixPage& ultima = pages.back();
        EXPECT_EQ(ultima.At(53, 10), "");
        EXPECT_EQ(ultima.At(57, 145), "14.978,62");
        // The freight line is the last line of the area.
        EXPECT_TRUE(
            ultima.At(caso.paginas == 1 ? 52 : 28 + static_cast<int>(caso.linhas - 25 - 24 * (caso.paginas - 2)), 11)
                .startsWith("VENDA SOB. CLAUSULA CIF."));
        EXPECT_EQ(ultima.At(70, 23), "Pedido No. - 8");
        EXPECT_EQ(Nota(8, "SITUACAO").AsString(), "I");
    }
}

TEST_F(Vespra, TheContinuousFormStatesTheFreightIcmsInMatoGrossoDoSul)
{
    Sql("UPDATE TALVO_FIS.EMPRESA SET UF = 'MS' WHERE CODIGO_EMPRESA = 1");
    Imprime("ex_impressao_nota_saida_vespra_continuo", {8});
    const DotMatrixPage& page = Pagina();
    // Product, seal number, then the freight line.
    EXPECT_EQ(page.At(30, 11), "Base Cálculo FRETE:");
    EXPECT_EQ(page.At(30, 30), "   350,00");
    EXPECT_EQ(page.At(30, 42), "Valor ICMS Frete:");
    EXPECT_FALSE(page.LineText(30).contains("VENDA SOB."));
}

TEST_F(Vespra, CalderHoldsTwentyFourLinesAndPrintsNoFreightLine)
{
    // That is 22 breaks: 25 lines if the freight line counted, and exactly one page of 24 because
    // it does not.
    Quebras(24 - LinhasContinuo(0) + 1); // 24 lines without the freight line that this form leaves out
    Imprime("ex_impressao_nota_saida_calder", {8});
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    const DotMatrixPage& page = Pagina();
    EXPECT_EQ(page.At(3, 104), "XX");
    EXPECT_EQ(page.At(81, 147), "001521");
    EXPECT_EQ(page.FontAt(9, 2), TFonte(comp20));
    EXPECT_EQ(page.At(22, 22), "1521-01");
    EXPECT_EQ(page.At(28, 1), "   2002");
    EXPECT_FALSE(page.Contains("VENDA SOB. CLAUSULA CIF."));
    EXPECT_EQ(page.At(53, 145), "14.978,62");
    EXPECT_EQ(page.At(56, 19), "0,00");
    EXPECT_EQ(page.At(67, 23), "Pedido No. - 8");
    EXPECT_TRUE(page.At(73, 3).startsWith("D-"));

    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F', NOTA_SAIDA = NULL");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1520 WHERE CODIGO_EMPRESA = 1");
    // One more break makes 25 lines and so a second page. The earlier job is still in
    // prints.Outputs, hence job index 1 with pages 0 and 1 below.
    Quebras(24 - LinhasContinuo(0) + 2);
    Imprime("ex_impressao_nota_saida_calder", {8});
    ASSERT_EQ(prints.Outputs.back().Job.Pages.size(), 2u);
    EXPECT_EQ(Pagina(1, 0).At(52, 10), "A TRANSPORTAR....           14.978,62");
    EXPECT_EQ(Pagina(1, 0).At(53, 18), "********");
    EXPECT_EQ(Pagina(1, 1).At(28, 10), "DE TRANSPORTE....           14.978,62");
}

TEST_F(Vespra, TuvellMovesTheFormUpAndPrintsTheNumberByTheStub)
{
    Quebras(25 - LinhasContinuo(0) + 1);
    Imprime("ex_impressao_nota_saida_vespra_tuvell", {8});
    const auto& pages = prints.Job().Pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].At(2, 102), "XX");
    EXPECT_EQ(pages[0].At(19, 17), "QUATORZE MIL NOVECENTOS E SETENTA E OITO REAIS E SESSENTA E DOIS CENTAVOS");
    EXPECT_EQ(pages[0].At(19, 107), "1521-01");
    EXPECT_EQ(pages[0].At(27, 2), "   2002");
    EXPECT_EQ(pages[0].At(52, 10), "A TRANSPORTAR....           14.978,62");
    EXPECT_EQ(pages[1].At(27, 10), "DE TRANSPORTE....           14.978,62");
    // Three times on the last page, twice on the others.
    EXPECT_EQ(pages[1].At(69, 108), "001521");
    EXPECT_EQ(pages[1].FontAt(69, 108), TFonte());
    EXPECT_EQ(pages[1].At(83, 145), "001521");
    EXPECT_EQ(pages[0].At(69, 108), "");
    EXPECT_EQ(pages[1].At(52, 145), "14.978,62");
    EXPECT_EQ(pages[1].At(65, 3), "Pedido No. - 8");
}

TEST_F(Vespra, EachFormPrintsAsManyTitlesAsItHasPlacesFor)
{
    // Order 7 gets eleven titles in all.
    for (int k = 3; k <= 11; ++k) {
        // Order 7 already has two titles, and k from 3 to 11 adds nine. The keys run from 9003 to
        // 9011, the due dates from 42 to 154 days ahead.
        QString chave = QString::number(9000 + k);
        Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_VENCIMENTO, VALOR) "
            "VALUES (" +
            chave + ", '7-" + QString::number(k) + "', TRUNC(SYSDATE) + " + QString::number(14 * k) + ", 10)");
        Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
            "VALUES (" +
            chave + ", 7)");
    }
    struct Caso {
        QString exportacao;
        int titulos;
        int linha, coluna; ///< where the last of them stands
    };
    for (const Caso& caso :
         {Caso{"ex_impressao_nota_saida_vespra_quarnby", 5, 19, 79},
          Caso{"ex_impressao_nota_saida_vespra_selwyn", 4, 18, 79}, Caso{"ex_impressao_nota_saida_vespra", 5, 29, 101},
          Caso{"ex_impressao_nota_saida_vespra_continuo", 4, 24, 107},
          Caso{"ex_impressao_nota_saida_calder", 9, 26, 60},
          Caso{"ex_impressao_nota_saida_vespra_tuvell", 6, 24, 107}}) {
        SCOPED_TRACE(caso.exportacao.toStdString());
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F', NOTA_SAIDA = NULL");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1520 WHERE CODIGO_EMPRESA = 1");
        prints.Outputs.clear();
        Imprime(caso.exportacao, {7});

        const DotMatrixPage& page = Pagina();
        int titulos = 0;
        for (const PlacedText& texto : page.Texts)
            titulos += QRegularExpression("^1521-\\d+$").match(texto.Text).hasMatch();
        // Eleven titles are more than any of these forms has places for, and the surplus must be
        // left out. The count alone would not notice a title in the wrong place, so the cell of
        // the last one is checked too.
        EXPECT_EQ(titulos, caso.titulos);
        EXPECT_TRUE(page.At(caso.linha, caso.coluna).startsWith("1521-"));
    }
}

// Selwyn's form has room for one row of guideline prices under the heading: the heading opens the block over its first
// column only, and the entries that follow stand beside it, clear of the NCM list beside them.
TEST_F(Vespra, SelwynHeadsItsGuidelinePricesOnceAndKeepsThemOffTheNcmList)
{
    // Three products of order 8's invoice sell below the guideline table, each of its own NCM code.
    const Variant nota =
        SelectValue("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8");
    // Adds products 1 and 2 to product 6, already on the invoice. Their unit value of 10 is below
    // the 99 set for the three in the price table, so each one is listed.
    Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SAIDA (SEQUENCIAL_ITEM_NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, "
        "QUANTIDADE, PESO_LIQUIDO, VALOR_UNITARIO, TOTAL_ITEM, CODIGO_SITUACAO_TRIBUTARIA) "
        "SELECT 9001, :N, 1, 1, 1, 10, 10, '000' FROM DUAL UNION ALL SELECT 9002, :N, 2, 1, 1, 10, 10, '000' FROM DUAL",
        {{"N", nota}});
    Sql("INSERT INTO TALVO_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO) VALUES (90, 'PAUTA')");
    Sql("INSERT INTO TALVO_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) "
        "SELECT 90, SEQUENCIAL_PRODUTO, 99 FROM TALVO_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO IN (1, 2, 6)");
    Sql("UPDATE TALVO.CONFIG_TALVO SET TABELA_PAUTA = 90");
    Imprime("ex_impressao_nota_saida_vespra_selwyn", {8});
    const DotMatrixPage& page = Pagina();

    EXPECT_EQ(page.At(59, 5), "Pauta Fiscal:");
    EXPECT_EQ(page.At(60, 5), "Produto   Valor Pauta");
    for (int coluna : {5, 32, 59})
        EXPECT_EQ(page.At(61, coluna + 9).trimmed(), "99,00") << coluna;
    // No heading of a further column, which would stand over the NCM pairs of line 60.
    for (int coluna : {32, 59})
        EXPECT_EQ(page.At(60, coluna), "") << coluna;
}
