// The standalone invoices of the Tiller family and of Lowmoor, printed as the host's standalone-invoice screen prints
// them.
#include "prints/tests/NotaAvulsa.h"

#include "testing/Pdf.h"

TEST_F(NotaAvulsa, TwoInvoicesTakeConsecutiveNumbersInOneJobAndPrintAgainUnchanged)
{
    Imprime({910, 911});
    ASSERT_EQ(prints.Outputs.size(), 1u);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(3, 86), "001521");
    EXPECT_EQ(Pagina(1).At(3, 86), "001522");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(910, "NOTA_SAIDA").AsInteger(), 1521);
    EXPECT_EQ(Nota(911, "NOTA_SAIDA").AsInteger(), 1522);
    EXPECT_EQ(Titulos(910), (QStringList{"1521-1", "1521-2"}));
    EXPECT_EQ(Titulos(911), (QStringList{"1522"})); // no hyphen: the bare number
    EXPECT_EQ(Sequencia(), 1522);

    Imprime({910, 911});
    EXPECT_EQ(Pagina(0).At(3, 86), "001521");
    EXPECT_EQ(Pagina(1).At(3, 86), "001522");
    EXPECT_EQ(Titulos(910), (QStringList{"1521-1", "1521-2"}));
    EXPECT_EQ(Sequencia(), 1522);

    // A cancelled dialog: no job, nothing written.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_SAIDA = 910");
    prints.Cancel();
    ImprimeNotaAvulsaTiller(tela, rd);
    EXPECT_EQ(prints.Outputs.size(), 2u);
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "F");
    EXPECT_EQ(Sequencia(), 1522);
}

TEST_F(NotaAvulsa, TillerPlacesEveryBlockOfItsForm)
{
    Imprime({910});
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(3, 60), "XX");
    EXPECT_EQ(p.FontAt(3, 60), TFonte(normal));
    // Code and nature are cut together, not the code alone, and end before the code, which the wider face would
    // otherwise print over.
    EXPECT_EQ(p.At(8, 2), "5101-VENDA DE PRODUCAO ");
    EXPECT_EQ(p.At(8, 30), "5101");
    EXPECT_LE((2 - 1) * p.Pitch + p.At(8, 2).size() * p.CharacterWidth(p.FontAt(8, 2)), (30 - 1) * p.Pitch);
    EXPECT_EQ(p.At(11, 62), "37.450.928/0001-88");
    EXPECT_EQ(p.At(15, 57), "SP");
    // Items: the code padded to 5, the description in pieces of 40, condensed.
    EXPECT_EQ(p.At(19, 1), " 1001");
    EXPECT_EQ(p.FontAt(19, 1), TFonte(comp12));
    EXPECT_EQ(p.At(19, 7), "PICANHA BOVINA RESFRIADA EMBALADA A VACU");
    EXPECT_EQ(p.At(20, 7), "O EM PECAS INTEIRAS DE APROXIMADAMENTE U");
    EXPECT_EQ(p.At(21, 7), "M QUILO E MEIO, CAIXA DE VINTE QUILOS");
    EXPECT_EQ(p.At(19, 51), "000");
    EXPECT_EQ(p.At(19, 55), "KG");
    EXPECT_EQ(p.At(19, 72), "   62,90");
    EXPECT_EQ(p.At(19, 83), "  1.258,00");
    EXPECT_EQ(p.At(19, 94), "12");
    EXPECT_EQ(p.At(22, 7), "TRASEIRO BOVINO RESFRIADO");
    // The service row without a product code prints no code, and a unit "0" no quantity nor price.
    EXPECT_EQ(p.At(23, 1), "");
    EXPECT_EQ(p.At(23, 7), "ETIQUETAGEM E PALETIZACAO");
    // Its weight of nothing shows no digit before the comma: the mask "#####.00" shows none that is not significant.
    EXPECT_EQ(p.At(23, 65), "   ,00");
    EXPECT_EQ(p.At(34, 7), "VENDA DE MERCADORIA COM DESCONTO COMERCIAL DE 5 POR CENTO.");
    // Totals: ICMS at 12 % of 1.258,00 and 240,00.
    EXPECT_EQ(p.At(41, 8), "1.498,00");
    EXPECT_EQ(p.At(41, 24), "179,76");
    EXPECT_EQ(p.At(41, 50), "0,00");
    EXPECT_EQ(p.At(41, 82), "1.498,00");
    EXPECT_EQ(p.At(43, 82), "1.423,10");
    EXPECT_EQ(p.At(46, 56), "1");
    EXPECT_EQ(p.At(46, 59), "ABC1D23");
    EXPECT_EQ(p.At(50, 67), "42,500");
    EXPECT_EQ(p.At(53, 1), "PRODUTO INSPECIONADO PELO SIF 987. CONSERV");
    EXPECT_EQ(p.At(54, 1), "AR RESFRIADO ENTRE 0 E 4 GRAUS CELSIUS.");
    EXPECT_EQ(p.At(61, 86), "001521");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaTiller");
}

TEST_F(NotaAvulsa, TillerWeighsLessThanOneKiloWithoutADigitBeforeTheComma)
{
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET PESO_BRUTO = 0, PESO_LIQUIDO = 0.5 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
    Imprime({910});
    EXPECT_EQ(Pagina().At(50, 67), ",000");
    EXPECT_EQ(Pagina().At(50, 84), ",500");
}

TEST_F(NotaAvulsa, AFarmInvoiceTakesTheFarmsAddressAndHalvernItsDescription)
{
    Imprime({911});
    EXPECT_EQ(Pagina().At(13, 2), "ESTRADA VICINAL PRUDENTE-ANHUMAS KM 12");
    EXPECT_EQ(Pagina().At(13, 53), "");
    EXPECT_EQ(Pagina().At(15, 2), "Presidente Prudente");
    EXPECT_EQ(Pagina().At(15, 62), "562.004.118.110");

    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    Imprime({911}, ImprimeNotaAvulsaHalvern);
    EXPECT_EQ(Pagina().At(4, 86), "001522");
    EXPECT_EQ(Pagina().At(14, 2), "FAZENDA SANTA ROSA");
    EXPECT_EQ(Pagina().At(14, 52), "ZONA RURAL");
    EXPECT_EQ(Pagina().At(16, 56), "SP");
    EXPECT_EQ(Pagina().FontAt(4, 60), TFonte());
}

TEST_F(NotaAvulsa, ItemsCarryTheirTotalOverExactlyWhenAPageIsFull)
{
    ComItens(14);
    Imprime({911});
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(Pagina().At(32, 7), "ITEM 14");
    EXPECT_FALSE(Pagina().Contains("A TRANSPORTAR"));

    ComItens(15);
    Imprime({911});
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(33, 28), "A TRANSPORTAR....    140,00");
    EXPECT_EQ(Pagina(0).At(41, 8), "******");
    EXPECT_EQ(Pagina(0).At(46, 2), "****************");
    EXPECT_EQ(Pagina(0).At(61, 86), "001521");
    EXPECT_EQ(Pagina(1).At(3, 86), "001521");
    EXPECT_EQ(Pagina(1).At(19, 10), "DE TRANSPORTE .....  140,00");
    EXPECT_EQ(Pagina(1).At(20, 7), "ITEM 15");
    EXPECT_EQ(Pagina(1).At(43, 82), "496,00");

    // 27 rows: 14, then 13 under the carried line, which fill the second page; the third holds the closing blocks.
    ComItens(27);
    Imprime({911});
    ASSERT_EQ(prints.Job().Pages.size(), 3u);
    EXPECT_EQ(Pagina(1).At(32, 7), "ITEM 27");
    EXPECT_EQ(Pagina(1).At(33, 28), "A TRANSPORTAR....    270,00");
    EXPECT_EQ(Pagina(2).At(19, 10), "DE TRANSPORTE .....  270,00");
    EXPECT_EQ(Pagina(2).At(20, 7), "");
}

TEST_F(NotaAvulsa, LongDescriptionsChangeThePageWheneverItIsFull)
{
    // Six rows of 196 characters take thirty lines, three pages: more than the rows alone would count. A page is
    // full before its fourteenth line when that line continues a description, so the carried line comes earlier.
    ComItens(6, QString(194, 'D'));
    Imprime({911});
    ASSERT_EQ(prints.Job().Pages.size(), 3u);
    EXPECT_EQ(Pagina(0).At(32, 28), "A TRANSPORTAR....    30,00");
    EXPECT_EQ(Pagina(1).At(19, 10), "DE TRANSPORTE .....  30,00");
    EXPECT_EQ(Pagina(1).At(21, 7), QString(34, 'D') + " 3"); // the third row's last piece
    EXPECT_EQ(Pagina(1).At(32, 1), "    6");
    EXPECT_EQ(Pagina(1).At(33, 28), "A TRANSPORTAR....    60,00");
    EXPECT_EQ(Pagina(2).At(19, 10), "DE TRANSPORTE .....  60,00");
    EXPECT_EQ(Pagina(2).At(23, 7), QString(34, 'D') + " 6");
    for (std::size_t pagina = 0; pagina < 2; ++pagina)
        for (int linha = 34; linha <= 40; ++linha)
            EXPECT_FALSE(Pagina(pagina).LineText(linha).contains('D')) << pagina << ":" << linha;

    // A description of two lines whose row fills the page goes on under the carried line.
    ComItens(14);
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = RPAD('LONGA', 60, 'X') WHERE "
        "SEQUENCIAL_ITEM_NOTA_SERVICO = 20014");
    Imprime({911});
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(32, 7), "LONGA" + QString(35, 'X'));
    EXPECT_EQ(Pagina(1).At(19, 10), "DE TRANSPORTE .....  140,00");
    EXPECT_EQ(Pagina(1).At(20, 7), QString(20, 'X'));
}

TEST_F(NotaAvulsa, NumbersOfTheSequenceAndStoredOnes)
{
    // Tiller skips a number that ends in six zeros, and prints a longer one by its last six digits.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 999999 WHERE CODIGO_EMPRESA = 1");
    Imprime({911});
    EXPECT_EQ(Nota(911, "NOTA_SAIDA").AsInteger(), 1000001);
    EXPECT_EQ(Pagina().At(3, 86), "000001");
    EXPECT_EQ(Sequencia(), 1000001);

    // A controlled form prints the stored number, which never lowers the sequence.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 800 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
    Imprime({910});
    EXPECT_EQ(Pagina().At(3, 86), "000800");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Titulos(910), (QStringList{"800-1", "800-2"}));
    EXPECT_EQ(Sequencia(), 1000001);

    // A setting without a value is not 0: the stored number again.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = NULL");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 801, SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    Imprime({911});
    EXPECT_EQ(Pagina().At(3, 86), "000801");
    EXPECT_EQ(Nota(911, "NOTA_SAIDA").AsInteger(), 801);
    EXPECT_EQ(Sequencia(), 1000001);
}

TEST_F(NotaAvulsa, ACompanyWithoutASequenceStopsBeforeItsInvoicePrints)
{
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    DefineClausulaIn(0, {910, 911});
    prints.Confirm();
    EXPECT_ERROR(ImprimeNotaAvulsaTiller(tela, rd), "empresa 2");
    // The invoice before it is recorded and printed; the failing one neither.
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(Pagina().At(3, 86), "001521");
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "F");
    EXPECT_TRUE(Nota(911, "NOTA_SAIDA").IsNull());
    EXPECT_EQ(Sequencia(), 1521);
}

// Sent to print on a machine without a printer, the run's job is shown: its invoices are numbered and recorded only
// when it leaves that window saved, the ones before a failing invoice among them.
TEST_F(NotaAvulsa, WithoutAPrinterTheRunIsNumberedOnlyWhenItLeavesTheWindow)
{
    prints.Installed.clear();
    Imprime({910, 911});
    ASSERT_TRUE(prints.Last().Previewed);
    EXPECT_EQ(Pagina(1).At(3, 86), "001522");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "F");
    EXPECT_EQ(Titulos(910), (QStringList{"AV910-1", "AV910-2"}));
    EXPECT_EQ(Sequencia(), 1520);

    prints.SavesFromPreview = true;
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    DefineClausulaIn(0, {910, 911});
    prints.Confirm();
    EXPECT_ERROR(ImprimeNotaAvulsaTiller(tela, rd), "empresa 2");
    EXPECT_TRUE(prints.Last().Saved);
    EXPECT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(Nota(910, "NOTA_SAIDA").AsInteger(), 1521);
    EXPECT_EQ(Titulos(910), (QStringList{"1521-1", "1521-2"}));
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "F");
    EXPECT_EQ(Sequencia(), 1521);
}

TEST_F(NotaAvulsa, AnotherOwnerThanTheStandaloneScreenIsRefused)
{
    TComponent dono;
    DefineClausulaIn(0, {910});
    EXPECT_ERROR(ImprimeNotaAvulsaTiller(dono, rd), "tela de notas avulsas");
    EXPECT_TRUE(prints.Outputs.empty());
}

TEST_F(NotaAvulsa, LowmoorPrintsTheStoredNumberTheInstalmentsSideBySideAndTheTypedDescription)
{
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 800 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
    Imprime({910}, ImprimeNotaAvulsaLowmoor); // the set-up's confirmation
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(4, 96), "XX");
    EXPECT_EQ(p.At(4, 128), "000800");
    EXPECT_EQ(p.At(9, 52), "5.101");
    EXPECT_EQ(p.At(12, 1), "104 - Casa de Carnes Três Irmãos Ltda");
    const QString vencimento = FormatDateTime("dd/mm/yyyy", Today() + 28);
    EXPECT_EQ(p.At(18, 1), "AV910-1  " + vencimento + "  711,55");
    EXPECT_EQ(p.At(18, 1 + 27 + 10), "AV910-2  " + FormatDateTime("dd/mm/yyyy", Today() + 56) + "  711,55");
    EXPECT_TRUE(p.At(22, 9).startsWith("PICANHA BOVINA RESFRIADA EMBALADA A VÁCUO EM PEÇAS"));
    EXPECT_EQ(p.At(22, 1), " 1001");
    EXPECT_EQ(p.At(22, 145), "12,0");
    EXPECT_EQ(p.At(25, 9), "VENDA DE MERCADORIA COM DESCONTO COMERCIAL DE 5 POR CENTO.");
    EXPECT_EQ(p.At(43, 19), "0,00"); // freight paid by the issuer
    EXPECT_EQ(p.At(43, 140), "1.423,10");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Titulos(910), (QStringList{"800-1", "800-2"}));
    EXPECT_EQ(Sequencia(), 1520); // a lower stored number leaves the sequence
}

TEST_F(NotaAvulsa, LowmoorStopsAtAnInvoiceOverItsBodyAndTheOnesBeforePrint)
{
    // Rows: the items, the body observation and the blank line under the items does not count.
    ComItens(12);
    Imprime({911}, ImprimeNotaAvulsaLowmoor);
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "I");

    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
    ComItens(13);
    user.Expect("A nota possui mais itens que o permitido!");
    EXPECT_THROW(Imprime({910, 911}, ImprimeNotaAvulsaLowmoor), EAbort);
    ASSERT_EQ(prints.Outputs.size(), 2u);
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(Pagina().At(12, 1), "104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_TRUE(Pagina().At(22, 9).startsWith("PICANHA"));
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "F");
}

TEST_F(NotaAvulsa, TheWiderFormsCarryAfterTheirOwnLinesAndPrintLongNumbersWhole)
{
    struct Caso {
        void (*layout)(TComponent&, TRDprint&);
        int itens, ultimaLinha, deTransporte;
        int linhaNumero, colunaNumero;
    };
    for (const Caso& caso :
         {Caso{ImprimeNotaAvulsaTillerNorte, 11, 32, 22, 2, 88}, Caso{ImprimeNotaAvulsaHalvern, 14, 33, 20, 4, 86}}) {
        // Halvern's last item line is the first of its body observation: none here.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = 1234567, OBSERVACOES_CORPO = NULL "
            "WHERE SEQUENCIAL_NOTA_SAIDA = 911");
        ComItens(caso.itens);
        Imprime({911}, caso.layout);
        ASSERT_EQ(prints.Job().Pages.size(), 1u);
        EXPECT_EQ(Pagina().At(caso.ultimaLinha, 7), "ITEM " + QString::number(caso.itens));
        EXPECT_EQ(Pagina().At(caso.linhaNumero, caso.colunaNumero), "1234567");

        ComItens(caso.itens + 1);
        Imprime({911}, caso.layout);
        ASSERT_EQ(prints.Job().Pages.size(), 2u);
        EXPECT_TRUE(Pagina(0).At(caso.ultimaLinha + 1, 28).startsWith("A TRANSPORTAR"));
        EXPECT_TRUE(Pagina(1).At(caso.deTransporte, 10).startsWith("DE TRANSPORTE"));
        EXPECT_EQ(Pagina(1).At(caso.deTransporte + 1, 7), "ITEM " + QString::number(caso.itens + 1));
    }
}

TEST(NumeroImpresso, AHashShowsADigitOnlyWhenSignificantAndAZeroAlways)
{
    struct Caso {
        const char* mascara;
        double valor;
        const char* impresso;
    };
    const Caso casos[] = {
        {"#####.00", 0, ",00"},        {"#####.00", 0.5, ",50"},   {"#####.00", -0.5, "-,50"},
        {"###.000", 0.5, ",500"},      {"###.000", 0.125, ",125"}, {"##,###.000", 1234.5, "1.234,500"},
        {"###,###,##0.00", 0, "0,00"}, {"00#.###", 0, "000"},      {"#0", 12, "12"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(nota_saida::NumeroImpresso(caso.mascara, caso.valor), caso.impresso)
            << caso.mascara << " " << caso.valor;
}
