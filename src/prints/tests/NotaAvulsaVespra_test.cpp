// The Vespra edition's standalone invoices: the single pages of the main plant and of the Quarnby and Selwyn plants,
// and the continuous forms (the edition's own, Calder, Tuvell and DellowsFenwick's).
#include "prints/tests/NotaAvulsa.h"

#include "testing/Pdf.h"

namespace {

// Every test starts from a new fixture, so invoices 910 and 911 hold numbers 800 and 801 and 910
// has its tax row, whatever an earlier test wrote through its own fixture. The tests expect these
// numbers padded to six digits, 800 as "000800".
struct AvulsaVespra : NotaAvulsa {
    AvulsaVespra()
    {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 800 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 801 WHERE SEQUENCIAL_NOTA_SAIDA = 911");
        Sql("INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, "
            "CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
            "IMPOSTO_DEBITADO, OBSERVACOES) VALUES (9101, 910, '5101', 1, 1, 1498, 12, 179.76, "
            "'ICMS NORMAL DA OPERACAO DE VENDA')");
    }

    // Reads the company's name from the database, so the expected producer line follows the stored
    // name instead of repeating it as a literal.
    QString Empresa(int codigo)
    {
        return SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = " +
                           QString::number(codigo))
            .AsString();
    }

    // Due dates are counted from today, so the expected text moves with the day of the run. The
    // tests use 28 days for the first instalment and 56 for the second.
    QString Vencimento(int dias) { return FormatDateTime("dd/mm/yyyy", Today() + dias); }
};

// 81 characters. The forms that cut it at 70 break inside a word: the first piece ends in "GRA"
// and the second is the remaining 11 characters, "US CELSIUS.".
const QString Adicionais = "PRODUTO INSPECIONADO PELO SIF 987. CONSERVAR RESFRIADO ENTRE 0 E 4 GRAUS CELSIUS.";

} // namespace

TEST_F(AvulsaVespra, TheMainPlantPlacesEveryBlockOfItsForm)
{
    Imprime({910}, ImprimeNotaAvulsaVespra);
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 86);
    EXPECT_EQ(p.Columns, 160);
    EXPECT_EQ(p.At(6, 98), "XX");
    EXPECT_EQ(p.At(4, 98), "000800");
    EXPECT_EQ(p.FontAt(4, 98), TFonte(comp12));
    EXPECT_EQ(p.At(12, 52), "5.101");
    EXPECT_EQ(p.At(16, 1), "104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(16, 96), "37.450.928/0001-88");
    EXPECT_EQ(p.At(21, 89), "SP");
    // The time changes from run to run, so its length is checked and not its value.
    EXPECT_EQ(p.At(21, 140).size(), 8); // the database's time, hh:mm:ss
    // The amount in words in capitals without accents, and the first title on its line.
    // Only the letters a to z are raised; an accented one then loses its accent and stays small.
    EXPECT_EQ(p.At(25, 14), "MIL QUATROCENTOS E VINTE E TReS REAIS E DEZ CENTAVOS");
    // The title still has its old number while the page is being filled. The renaming to 800-1
    // shows in the database after the print, as checked at the end of this test.
    EXPECT_EQ(p.At(25, 101), "AV910-1");
    EXPECT_EQ(p.At(25, 123), Vencimento(28));
    // Half of the invoice total: two instalments of 711,55 make 1.423,10.
    EXPECT_EQ(p.At(25, 145), "    711,55");
    EXPECT_EQ(p.At(26, 101), "AV910-2");
    // Items from line 33: the description in pieces of 50 on lines of their own.
    EXPECT_EQ(p.At(33, 1), "   1001");
    // The pieces are cut by count, without regard to words: the 50th character is the last of
    // "PECAS", so the next piece begins with the blank that followed it.
    EXPECT_EQ(p.At(33, 11), "PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS");
    EXPECT_EQ(p.At(34, 11), " INTEIRAS DE APROXIMADAMENTE UM QUILO E MEIO, CAIX");
    EXPECT_EQ(p.At(35, 11), "A DE VINTE QUILOS");
    EXPECT_EQ(p.At(33, 60), "    020");
    EXPECT_EQ(p.At(33, 97), " 20,00");
    // Quantity times unit price gives the line's amount: 20,00 x 62,9000 = 1.258,00.
    EXPECT_EQ(p.At(33, 113), "   62,9000");
    EXPECT_EQ(p.At(33, 135), "  1.258,00");
    EXPECT_EQ(p.At(33, 149), "12,0");
    EXPECT_EQ(p.At(33, 155), "0,0");
    EXPECT_EQ(p.At(36, 11), "TRASEIRO BOVINO RESFRIADO");
    EXPECT_EQ(p.At(37, 11), "ETIQUETAGEM E PALETIZACAO");
    EXPECT_EQ(p.At(37, 60), "    000"); // unit "0": no quantity
    // The body observation on the line after the items.
    EXPECT_EQ(p.At(38, 11), "VENDA DE MERCADORIA COM DESCONTO COMERCIAL DE 5 POR CENTO.");
    // Totals: ICMS at 12 % of 1.258,00 and 240,00; freight paid by the issuer shows 0,00.
    EXPECT_EQ(p.At(56, 19), "1.498,00");
    EXPECT_EQ(p.At(56, 50), "179,76");
    EXPECT_EQ(p.At(56, 85), "0,00");
    EXPECT_EQ(p.At(56, 145), "1.498,00");
    EXPECT_EQ(p.At(59, 19), "0,00");
    // The items' 1.498,00 less the 5 per cent discount of 74,90 that the body observation
    // mentions.
    EXPECT_EQ(p.At(59, 145), "1.423,10");
    EXPECT_EQ(p.At(63, 95), "1");
    EXPECT_EQ(p.At(63, 100), "ABC1D23");
    EXPECT_EQ(p.FontAt(63, 100), TFonte(comp12));
    EXPECT_EQ(p.At(68, 11), "2");
    EXPECT_EQ(p.At(68, 20), "CAIXAS");
    EXPECT_EQ(p.At(68, 120), "42,50");
    EXPECT_EQ(p.At(68, 146), "40,00");
    EXPECT_EQ(p.At(71, 2), "MERCADORIA PRODUZIDA POR " + Empresa(1) + " SIF 9871");
    // The tax line under the producer, the additional observations under it.
    EXPECT_EQ(p.At(72, 81), "   5101");
    EXPECT_EQ(p.At(72, 90), "    1.498,00");
    // The tax row's text is cut to 20 characters and followed by two blanks, which the comparison
    // includes.
    EXPECT_EQ(p.At(72, 103), "ICMS NORMAL DA OPERA  ");
    EXPECT_EQ(p.At(72, 128), "      179,76");
    EXPECT_EQ(p.At(72, 145), "12,00");
    EXPECT_EQ(p.At(73, 2), Adicionais.left(70));
    EXPECT_EQ(p.At(74, 2), Adicionais.mid(70));
    EXPECT_EQ(p.At(86, 36), "Cliente: 104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(86, 104), "Valor Total: 1.423,10");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaVespra");

    // Marked with its stored number; a lower number leaves the sequence where it is.
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Titulos(910), (QStringList{"800-1", "800-2"}));
    EXPECT_EQ(Sequencia(), 1520);
}

// The main plant's stub cuts the customer's name to 60 characters; the plants' stubs cut the whole text to 52.
TEST_F(AvulsaVespra, TheStubsCutALongCustomerNameEachAsItsFormDoes)
{
    // 72 characters, 78 with the "104 - " before it, so it passes both limits. The main plant's 60
    // count the code but not "Cliente: ", which leaves 54 characters of the name. The Selwyn
    // stub's 52 count both, which leaves 37.
    const QString nome = QString("CASA DE CARNES E FRIOS TRES IRMAOS COMERCIO ATACADISTA DE ALIMENTOS LTDA");
    Sql("UPDATE TALVO_VEN.ENTIDADE SET NOME = :N WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM TALVO_FIN.CLIENTE "
        "WHERE CODIGO_CLIENTE = 104)",
        {{"N", nome}});
    Imprime({910}, ImprimeNotaAvulsaVespra);
    EXPECT_EQ(Pagina().At(86, 36), "Cliente: " + ("104 - " + nome).left(60));

    Imprime({910}, ImprimeNotaAvulsaVespraSelwyn);
    EXPECT_EQ(Pagina().At(64, 36), ("Cliente: 104 - " + nome).left(52));
}

TEST_F(AvulsaVespra, AStoredNumberIsNeverWrittenAndAReprintChangesNothing)
{
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 910");
    Imprime({910}, ImprimeNotaAvulsaVespra);
    // A null number prints as zeros and stays null in the table, yet the invoice is still marked
    // as printed and its titles become 0-1 and 0-2.
    EXPECT_EQ(Pagina().At(4, 98), "000000");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_TRUE(Nota(910, "NOTA_SAIDA").IsNull());

    // The invoice is already marked 'I' here. The reprint shows the new number on the page, but
    // the titles keep the 0 of the first print and the sequence stays at 1520, although 1600 is
    // higher.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1600 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
    Imprime({910}, ImprimeNotaAvulsaVespra);
    EXPECT_EQ(Pagina().At(4, 98), "001600");
    EXPECT_EQ(Titulos(910), (QStringList{"0-1", "0-2"}));
    EXPECT_EQ(Sequencia(), 1520);
}

TEST_F(AvulsaVespra, TheHighestCompanyOfTheSelectionChoosesTheFormForAllOfIt)
{
    // The mark "XX" stands at a different place on different forms, so its line and column tell
    // which form was printed. Company 3 gives 6, 98, as on the main plant's form, and company 5
    // gives 2, 85, as on Selwyn's. With despacha set, the layout is expected to end in EAbort.
    struct Caso {
        nota_saida::LayoutAvulsa layout;
        int empresa;
        int linhaMarca, colunaMarca;
        bool despacha;
    };
    for (const Caso& caso :
         {Caso{ImprimeNotaAvulsaVespra, 4, 3, 87, true}, Caso{ImprimeNotaAvulsaVespra, 5, 2, 85, true},
          Caso{ImprimeNotaAvulsaVespra, 3, 6, 98, false}, Caso{ImprimeNotaAvulsaVespraContinuo, 4, 3, 87, true},
          Caso{ImprimeNotaAvulsaVespraTuvell, 5, 2, 85, true},
          Caso{ImprimeNotaAvulsaDellowsFenwick, 4, 3, 107, false}}) {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
        // The company is changed on 911 alone. Finding the same mark on both pages shows that the
        // form is chosen once for the whole selection, not invoice by invoice.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = " + QString::number(caso.empresa) +
            " WHERE SEQUENCIAL_NOTA_SAIDA = 911");
        DefineClausulaIn(0, {910, 911});
        prints.Confirm();
        if (caso.despacha)
            EXPECT_THROW(caso.layout(tela, rd), EAbort) << caso.empresa;
        else
            caso.layout(tela, rd);
        // Two pages are expected in the cases that throw as well: EAbort ends the call after the
        // output has been produced, not in place of it.
        ASSERT_EQ(prints.Job().Pages.size(), 2u);
        for (std::size_t pagina = 0; pagina < 2; ++pagina)
            EXPECT_EQ(Pagina(pagina).At(caso.linhaMarca, caso.colunaMarca), "XX") << caso.empresa << ":" << pagina;
    }
}

TEST_F(AvulsaVespra, ABodyOverTwentyLinesStopsItsInvoiceAndTheOnesBeforePrint)
{
    // 911: its items and its one line of body observation; a freight clause counts too.
    struct Caso {
        int itens;
        bool frete;
        int linhaClausula; // 0: none
    };
    for (const Caso& caso :
         {Caso{19, false, 0}, Caso{17, true, 52}, Caso{18, true, 52}, Caso{19, true, 0}, Caso{20, false, 0}}) {
        // Back to 'F' for each case, so that the 'I' or 'F' read at the end comes from this print
        // and not from the case before.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
        Sql(caso.frete
                ? "UPDATE TALVO_MAT.NOTA_SAIDA SET TIPO_FRETE = 'C', FRETE = 50 WHERE SEQUENCIAL_NOTA_SAIDA = 911"
                : "UPDATE TALVO_MAT.NOTA_SAIDA SET TIPO_FRETE = 'F', FRETE = 0 WHERE SEQUENCIAL_NOTA_SAIDA = 911");
        ComItens(caso.itens);
        // Counts one line per item, one for the body observation and one for the freight clause.
        // 18 items with freight make 20 and fit; 19 with freight, or 20 without, make 21 and do
        // not.
        const bool cabe = caso.itens + 1 + (caso.frete ? 1 : 0) <= 20;
        if (cabe) {
            Imprime({910, 911}, ImprimeNotaAvulsaVespra);
            if (caso.linhaClausula)
                EXPECT_EQ(Pagina(1).At(caso.linhaClausula, 11).left(30), "VENDA SOB. CLAUSULA CIF. FRETE")
                    << caso.itens;
            EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "I");
            continue;
        }
        user.Expect("A nota possui mais itens que o permitido!");
        EXPECT_THROW(Imprime({910, 911}, ImprimeNotaAvulsaVespra), EAbort);
        // The stop comes between invoices: 910 has its page and is marked, while 911 has no page
        // and stays 'F', so it can be printed once its items are reduced.
        ASSERT_EQ(prints.Job().Pages.size(), 1u) << caso.itens;
        EXPECT_EQ(Pagina().At(4, 98), "000800");
        EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
        EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "F");
    }
}

TEST_F(AvulsaVespra, ThePlantsPrintTheirInstalmentsTwoToALineAndQuarnbyASecondStub)
{
    Imprime({910}, ImprimeNotaAvulsaVespraQuarnby);
    const DotMatrixPage& q = Pagina();
    EXPECT_EQ(q.Lines, 96);
    EXPECT_EQ(q.At(3, 120), "000800");
    EXPECT_EQ(q.At(17, 12), "AV910-1");
    EXPECT_EQ(q.At(17, 79), "AV910-2");
    EXPECT_EQ(q.At(17, 104), Vencimento(56));
    EXPECT_EQ(q.At(22, 6), "   1001");
    EXPECT_EQ(q.At(22, 16), "PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS");
    EXPECT_EQ(q.At(22, 104), "     62,9000");
    EXPECT_EQ(q.At(43, 126), "1.498,00");
    // Cut to 48 characters on this form, because the tax line starts at column 54 of the same
    // line.
    EXPECT_EQ(q.At(55, 5), ("MERCADORIA PRODUZIDA POR " + Empresa(1) + " SIF 9871").left(48));
    EXPECT_EQ(q.At(55, 54), "   5101");
    EXPECT_EQ(q.At(66, 118), "000800");
    EXPECT_EQ(q.At(70, 75), "000800");
    EXPECT_EQ(q.At(72, 9), "   1001");
    EXPECT_EQ(q.At(72, 17), "PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS");
    EXPECT_EQ(q.At(74, 17), "ETIQUETAGEM E PALETIZACAO");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaVespraQuarnby");

    // Without the reset the Selwyn form would be run on an invoice already marked as printed. The
    // titles are not reset, so this form shows them under the number 800.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
    Imprime({910}, ImprimeNotaAvulsaVespraSelwyn);
    const DotMatrixPage& s = Pagina();
    EXPECT_EQ(s.At(2, 85), "XX");
    EXPECT_EQ(s.At(17, 12), "800-1"); // renumbered by the first print
    EXPECT_EQ(s.At(17, 79), "800-2");
    EXPECT_EQ(s.At(21, 16), "PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS");
    EXPECT_EQ(s.At(41, 126), "1.423,10");
    EXPECT_EQ(s.At(64, 36), "Cliente: 104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(Titulos(910), (QStringList{"800-1", "800-2"}));
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaVespraSelwyn");
}

TEST_F(AvulsaVespra, TheContinuousFormsCarryTheirTotalWhenABodyLinePassesThePage)
{
    struct Caso {
        nota_saida::LayoutAvulsa layout;
        int base, capacidade, colunaDescricao;
    };
    for (const Caso& caso :
         {Caso{ImprimeNotaAvulsaVespraContinuo, 27, 25, 14}, Caso{ImprimeNotaAvulsaVespraCalder, 27, 24, 10},
          Caso{ImprimeNotaAvulsaVespraTuvell, 26, 25, 14}, Caso{ImprimeNotaAvulsaDellowsFenwick, 23, 32, 10}}) {
        // 911's items of 10,00 and its one line of body observation.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
        // One item fewer than the capacity leaves the last body line for the observation, and the
        // form is exactly full.
        ComItens(caso.capacidade - 1);
        Imprime({911}, caso.layout);
        ASSERT_EQ(prints.Job().Pages.size(), 1u) << caso.base;
        EXPECT_EQ(Pagina().At(caso.base + caso.capacidade, 7), "ENTREGA NA PROPRIEDADE RURAL.");

        // One more item pushes the observation to a second page. The carried total is printed just
        // below the full body and again on the next page's first body line, so the observation
        // follows on the second.
        ComItens(caso.capacidade);
        Imprime({911}, caso.layout);
        ASSERT_EQ(prints.Job().Pages.size(), 2u) << caso.base;
        // The sum of the items printed so far, 250,00 for 25 items of 10,00. It is separate from
        // the invoice total of 496,00, which appears on the last page alone; the earlier page has
        // asterisks.
        const QString total = FormatFloat("##,###,##0.00", 10.0 * caso.capacidade);
        EXPECT_EQ(Pagina(0).At(caso.base + caso.capacidade + 1, 10), "A TRANSPORTAR....           " + total);
        EXPECT_FALSE(Pagina(0).Contains("Valor Total"));
        EXPECT_TRUE(Pagina(0).Contains("********"));
        EXPECT_EQ(Pagina(1).At(caso.base + 1, 10), "DE TRANSPORTE....           " + total);
        EXPECT_EQ(Pagina(1).At(caso.base + 2, 7), "ENTREGA NA PROPRIEDADE RURAL.");
        EXPECT_TRUE(Pagina(1).Contains("496,00"));
        EXPECT_TRUE(Pagina(1).Contains("Valor Total: 496,00"));
    }
}

TEST_F(AvulsaVespra, TheCarriedTotalLeavesOutTheItemThatOpensThePage)
{
    // Items of 10, 20 and 30: the third one's first line opens the second page, or the second one's description.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    ComItens(25);
    // Items 1 to 3 remain. The body observation was cleared first, because its line would count as
    // well: the 25 lines of the first print would become 26 and need a second page.
    Sql("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 911 AND SEQUENCIAL_ITEM_NOTA_SERVICO > 20003");
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET VALOR_TOTAL = 10 * CODIGO_PRODUTO, DESCRICAO = RPAD('X', 45 * 12, 'X') "
        "WHERE SEQUENCIAL_NOTA_SAIDA = 911 AND CODIGO_PRODUTO = 1");
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET VALOR_TOTAL = 10 * CODIGO_PRODUTO, DESCRICAO = RPAD('Y', 45 * 12, 'Y') "
        "WHERE SEQUENCIAL_NOTA_SAIDA = 911 AND CODIGO_PRODUTO = 2");
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET VALOR_TOTAL = 30 WHERE SEQUENCIAL_NOTA_SAIDA = 911 AND CODIGO_PRODUTO = 3");
    // 12 + 12 lines, then the third item's line is the 25th: one page.
    Imprime({911}, ImprimeNotaAvulsaVespraContinuo);
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(Pagina().At(52, 2), "       3");

    // A description of 13 lines for the second item: the third item's line opens the page.
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = RPAD('Y', 45 * 13, 'Y') WHERE "
        "SEQUENCIAL_NOTA_SAIDA = 911 AND CODIGO_PRODUTO = 2");
    Imprime({911}, ImprimeNotaAvulsaVespraContinuo);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    // 12 + 13 lines fill the body. The carried total is 10 + 20; with the third item, which has
    // not been printed yet, it would be 60,00.
    EXPECT_EQ(Pagina(0).At(53, 10), "A TRANSPORTAR....           30,00");
    EXPECT_EQ(Pagina(1).At(28, 10), "DE TRANSPORTE....           30,00");
    EXPECT_EQ(Pagina(1).At(29, 2), "       3");

    // A description of 14 lines: its last line opens the page, and the second item is in the carried total.
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = RPAD('Y', 45 * 14, 'Y') WHERE "
        "SEQUENCIAL_NOTA_SAIDA = 911 AND CODIGO_PRODUTO = 2");
    Imprime({911}, ImprimeNotaAvulsaVespraContinuo);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    // 12 + 14 lines are one too many. The second item's amount went out with its first line on
    // page one, so the total is still 30,00 although its description ends overleaf.
    EXPECT_EQ(Pagina(0).At(53, 10), "A TRANSPORTAR....           30,00");
    EXPECT_EQ(Pagina(1).At(29, 14), QString(45, 'Y'));
    EXPECT_EQ(Pagina(1).At(30, 2), "       3");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaVespraContinuo");
}

TEST_F(AvulsaVespra, TheContinuousFormsPlaceTheirBlocks)
{
    Imprime({910}, ImprimeNotaAvulsaVespraContinuo);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 88);
    EXPECT_EQ(p.Columns, 165);
    EXPECT_EQ(p.At(3, 103), "XX");
    EXPECT_EQ(p.At(4, 149), "000800");
    EXPECT_EQ(p.At(85, 149), "000800");
    EXPECT_EQ(p.At(20, 17), "MIL QUATROCENTOS E VINTE E TReS REAIS E DEZ CENTAVOS");
    EXPECT_EQ(p.At(21, 107), "AV910-1");
    EXPECT_EQ(p.At(22, 130), Vencimento(56));
    EXPECT_EQ(p.At(28, 2), "    1001");
    EXPECT_EQ(p.At(28, 14), "PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM ");
    EXPECT_EQ(p.At(29, 14), "PECAS INTEIRAS DE APROXIMADAMENTE UM QUILO E ");
    EXPECT_EQ(p.At(30, 14), "MEIO, CAIXA DE VINTE QUILOS");
    EXPECT_EQ(p.At(28, 61), "     020");
    EXPECT_EQ(p.At(28, 100), "     20,00");
    EXPECT_EQ(p.At(28, 140), "  1.258,00");
    EXPECT_EQ(p.At(57, 19), "1.498,00");
    EXPECT_EQ(p.At(59, 145), "1.423,10");
    EXPECT_EQ(p.At(67, 125), "     42,50");
    EXPECT_EQ(p.At(71, 3), "MERCADORIA PRODUZIDA POR " + Empresa(1) + " SIF 9871");
    EXPECT_EQ(p.At(72, 3), Adicionais.left(70));
    EXPECT_EQ(p.At(72, 87), "   5101");
    EXPECT_EQ(p.At(85, 40), "Cliente: 104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(13, 3), "104 - Casa de Carnes Três Irmãos Ltda");

    // DellowsFenwick: the producer line under the company's own name even without an inspection number.
    Sql("UPDATE TALVO_FIS.EMPRESA SET SIF = NULL");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
    Imprime({910}, ImprimeNotaAvulsaDellowsFenwick);
    // The number is in two styles at once here, bold and condensed, so the whole set is compared.
    EXPECT_EQ(Pagina().FontAt(3, 147), (TFonte{negrito, comp12}));
    EXPECT_EQ(Pagina().At(71, 3), "MERCADORIA PRODUZIDA POR " + Empresa(1) + " SIF ");
    EXPECT_EQ(Pagina().At(24, 10), "PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM ");
    EXPECT_EQ(Pagina().At(24, 85), "    0020");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaDellowsFenwick");

    // Calder's second totals line starts one column to the right of its first.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
    Imprime({910}, ImprimeNotaAvulsaVespraCalder);
    EXPECT_EQ(Pagina().At(53, 18), "1.498,00");
    EXPECT_EQ(Pagina().At(56, 19), "0,00"); // the issuer pays the freight
    EXPECT_EQ(Pagina().At(56, 45), "0,00");
    EXPECT_EQ(Pagina().At(56, 145), "1.423,10");
}

TEST_F(AvulsaVespra, AnItemPrintsInItsProductsWeightUnitElseInItsOwn)
{
    // Both products are sold in 'PC' after these two updates, so a "KG" on the page can come from
    // the product's weight unit alone.
    Sql("UPDATE TALVO_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = 'KG' WHERE CODIGO_PRODUTO = '2001'");
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET CODIGO_UNIDADE_MEDIDA = 'PC' WHERE SEQUENCIAL_NOTA_SAIDA = 910 "
        "AND TIPO = 'P'");
    // Picanha has no weight unit, the hindquarter weighs in kilograms, the service has no product.
    const struct {
        // The three numbers after the layout are the items' first lines and the last is the unit's
        // column. The second item starts three lines below the first because the long description
        // takes three lines on both forms: 33 and 36, 28 and 31.
        nota_saida::LayoutAvulsa layout;
        int picanha, traseiro, servico, coluna;
    } formas[] = {{ImprimeNotaAvulsaVespra, 33, 36, 37, 84}, {ImprimeNotaAvulsaVespraContinuo, 28, 31, 32, 89}};
    for (const auto& f : formas) {
        Imprime({910}, f.layout);
        EXPECT_EQ(Pagina().At(f.picanha, f.coluna), "PC");
        EXPECT_EQ(Pagina().At(f.traseiro, f.coluna), "KG");
        EXPECT_EQ(Pagina().At(f.servico, f.coluna), "0");
    }
}
