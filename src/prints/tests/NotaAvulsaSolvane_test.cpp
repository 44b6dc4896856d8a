// The Solvane edition's standalone invoices: "Nota.txt" with the printer's control sequences, in Windows-1252 with
// CR LF, handed to the printer as it was written.
#include "prints/tests/NotaAvulsa.h"

#include "platform/core/Files.h"

namespace {

struct AvulsaSolvane : NotaAvulsa {
    AvulsaSolvane()
    {
        Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 800 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA_DESCONTO SET TIPO = 'CO'");
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SEQUENCIAL_NOTA_SAIDA = 910 WHERE SEQUENCIAL_TITULO_RECEBER IN (9101, 9102)");
    }

    /// Prints the invoices and gives the lines of the bytes that reached the printer, which must be those of the file.
    QStringList Imprime(std::vector<Variant> notas)
    {
        DefineClausulaIn(0, notas);
        ImprimeNotaAvulsaSolvane(tela, rd);
        const QByteArray bytes = prints.Last().Raw;
        EXPECT_EQ(bytes, ReadFile("Nota.txt"));
        EXPECT_EQ(prints.Last().Caption, "Nota.txt");
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
        QStringList linhas = QString::fromLatin1(bytes).split("\r\n");
        linhas.removeLast();
        for (const QString& linha : linhas)
            EXPECT_FALSE(linha.contains('\n') || linha.contains('\r'));
        return linhas;
    }

    static QString E(const char* resto) { return QChar(27) + QString::fromLatin1(resto); }
    static QString S(int n) { return QString(n, ' '); }
};

} // namespace

TEST_F(AvulsaSolvane, WritesTheInvoiceByteForByteAsTheFormExpectsIt)
{
    const QStringList l = Imprime({910});
    ASSERT_EQ(l.size(), 36);
    EXPECT_EQ(l[0], E("0"));
    EXPECT_EQ(l[1], E("2"));
    EXPECT_EQ(l[2], E("G"));
    EXPECT_EQ(l[3], E("\x12") + S(69) + "     800");
    EXPECT_EQ(l[4], E("H"));
    EXPECT_EQ(l[5], "");
    EXPECT_EQ(l[6], S(60) + "5101   ");
    EXPECT_EQ(l[7], S(60) + FormatDateTime("dd/mm/yyyy", Today()));
    // Latin-1 reads Windows-1252's letters of Portuguese as they are: "ê" is one byte, 0xEA.
    EXPECT_EQ(l[10].left(8 + 44), S(8) + QString("Casa de Carnes Três Irmãos Ltda").leftJustified(44));
    EXPECT_EQ(l[13], S(8) + QString("37.450.928/0001-88").leftJustified(23) + S(24) + "562038488118    ");
    EXPECT_EQ(l[14], "");
    EXPECT_EQ(l[15], "");
    // The body: three items, the discount, the heading and the two instalments, then seven empty lines.
    EXPECT_EQ(l[16], " " + S(6) + "20 " + QString("PICANHA BOVINA RESFRIADA EMBALADA A VÁ") + " " + "  62,9000" + "  " +
                         "  1.258,00");
    EXPECT_EQ(l[18], " " + S(7) + "1 " + QString("ETIQUETAGEM E PALETIZACAO").leftJustified(38) + " " + "   0,0000" +
                         "  " + "      0,00");
    EXPECT_EQ(l[19], "  " + QString("DESCONTO CONCEDIDO (  5,00% )").leftJustified(40) + S(16) + "       74,90");
    EXPECT_EQ(l[20], S(12) + "VENCIMENTO(s):");
    EXPECT_EQ(l[21], S(13) + FormatDateTime("dd/mm/yyyy", Today() + 28) + "  -  " + "      711,55");
    EXPECT_EQ(l[22], S(13) + FormatDateTime("dd/mm/yyyy", Today() + 56) + "  -  " + "      711,55");
    for (int k = 23; k <= 29; ++k)
        EXPECT_EQ(l[k], "") << k;
    EXPECT_EQ(l[30], " VENDA DE MERCADORIA COM DESCONTO COMERCIAL DE 5 POR CEN");
    EXPECT_EQ(l[31], " " + QString("TO.").leftJustified(55));
    EXPECT_EQ(l[32], " " + S(55) + " " + "    1.423,10");
    EXPECT_EQ(l[35], "");

    // A controlled form marks the invoice only.
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(910, "SERIE").AsString(), "1");
    EXPECT_EQ(Titulos(910), (QStringList{"AV910-1", "AV910-2"}));
}

TEST_F(AvulsaSolvane, EveryInvoiceOfTheSelectionTakesItsNumberUnderTheLockAndOneFileGoesOut)
{
    // Before, only the first invoice printed, under a number taken from nowhere.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = 910");
    const QStringList l = Imprime({910, 911});
    ASSERT_EQ(prints.Outputs.size(), 1u);
    ASSERT_EQ(l.size(), 72);
    // In the database's order: 910 keeps its number, 911 takes the next.
    QStringList numeros{l[3].mid(2).trimmed(), l[36 + 3].mid(2).trimmed()};
    numeros.sort();
    EXPECT_EQ(numeros, (QStringList{"1521", "800"}));
    EXPECT_EQ(Nota(910, "NOTA_SAIDA").AsInteger(), 800);
    EXPECT_EQ(Nota(911, "NOTA_SAIDA").AsInteger(), 1521);
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(911, "SERIE").AsString(), "U");
    EXPECT_EQ(Sequencia(), 1521);

    // A printer that refuses the file is an error; the invoices stay marked and print again with their numbers.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_SAIDA = 910");
    prints.Refuses = true;
    DefineClausulaIn(0, {910});
    EXPECT_ERROR(ImprimeNotaAvulsaSolvane(tela, rd), "recusou");
    EXPECT_EQ(Nota(910, "NOTA_SAIDA").AsInteger(), 1522);
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
}

TEST_F(AvulsaSolvane, WithoutAPrinterTheInvoicesAreNumberedOnlyWhenTheShownFileIsSaved)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0");
    prints.Installed.clear();
    DefineClausulaIn(0, {910, 911});
    ImprimeNotaAvulsaSolvane(tela, rd);
    ASSERT_TRUE(prints.Last().Previewed);
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "F");
    EXPECT_EQ(Nota(910, "NOTA_SAIDA").AsInteger(), 800);
    EXPECT_EQ(Sequencia(), 1520);

    prints.SavesFromPreview = true;
    ImprimeNotaAvulsaSolvane(tela, rd);
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Sequencia(), 1522) << "one number each, in one run";
}

TEST_F(AvulsaSolvane, SheetsOfTwelveRowsCarryTheTotalOfEveryItemSoFar)
{
    // 30 items of 10,00: sheets of 12, 11 and 7 rows under the carried line.
    Sql("DELETE FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 910");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    ComItens(12);
    QStringList l = Imprime({911});
    ASSERT_EQ(l.size(), 36 + 35); // a last sheet without the carried line has a body of 13 lines
    EXPECT_EQ(l[28], E("\x12") + S(5) + "A TRANSPORTAR" + S(40) + "      120,00");
    EXPECT_EQ(l[36 + 3], E("\x12") + S(69) + "       0");
    for (int k = 36 + 16; k < 36 + 29; ++k)
        EXPECT_EQ(l[k], "") << k; // 13 empty body lines, no carried line
    EXPECT_EQ(l[36 + 31], S(58) + "      496,00");

    ComItens(30);
    l = Imprime({911});
    ASSERT_EQ(l.size(), 36 * 3);
    EXPECT_EQ(l[28], E("\x12") + S(5) + "A TRANSPORTAR" + S(40) + "      120,00");
    EXPECT_EQ(l[36 + 16], S(7) + "DE TRANSPORTE" + S(40) + "      120,00");
    EXPECT_EQ(l[36 + 28], E("\x12") + S(5) + "A TRANSPORTAR" + S(40) + "      230,00");
    EXPECT_EQ(l[72 + 16], S(7) + "DE TRANSPORTE" + S(40) + "      230,00");
    EXPECT_TRUE(l[72 + 23].contains("ITEM 30"));
}

TEST_F(AvulsaSolvane, TheHeadingAsTheTwelfthRowEndsTheSheetAndTheInstalmentGoesOverleaf)
{
    // 911: ten items, its discount-free body and one title: the heading is the eleventh row... with eleven items the
    // twelfth, and the instalment goes to the next sheet under the carried line.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SEQUENCIAL_NOTA_SAIDA = 911 WHERE SEQUENCIAL_TITULO_RECEBER = 9111");
    ComItens(11);
    const QStringList l = Imprime({911});
    ASSERT_EQ(l.size(), 72);
    EXPECT_EQ(l[27], S(12) + "VENCIMENTO(s):");
    EXPECT_EQ(l[28], E("\x12") + S(5) + "A TRANSPORTAR" + S(40) + "      110,00");
    EXPECT_EQ(l[36 + 16], S(7) + "DE TRANSPORTE" + S(40) + "      110,00");
    EXPECT_EQ(l[36 + 17], S(13) + FormatDateTime("dd/mm/yyyy", Today() + 28) + "  -  " + "      496,00");
    EXPECT_EQ(l[36 + 18], "");
}

TEST_F(AvulsaSolvane, AnItemWithoutQuantityOrPriceAndAnEmptySelectionPrint)
{
    // Before, the discount rate of such an item divided by zero and the whole print failed.
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET QUANTIDADE = 0, DESCONTO_PERCENTUAL = 0, DESCONTO_VALOR = 5 "
        "WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    QStringList l = Imprime({911});
    ASSERT_EQ(l.size(), 36);
    EXPECT_TRUE(l[16].contains("TRASEIRO BOVINO RESFRIADO"));
    EXPECT_EQ(l[16].left(9), " " + S(7) + "0");

    l = Imprime({});
    EXPECT_TRUE(l.isEmpty());
    EXPECT_TRUE(prints.Last().Raw.isEmpty());
}

// The form's own escapes pass; the customer's name brings none, nor a line end or a form feed: each prints as a blank,
// and the CEP after it stays in its column.
TEST_F(AvulsaSolvane, ACustomersControlCharactersPrintAsBlanks)
{
    Sql("UPDATE TALVO_FIN.CLIENTE SET RAZAO_SOCIAL = :N WHERE CODIGO_CLIENTE = 104",
        {{"N", QString("Casa\r\nde\fCarnes") + QChar(27) + "@" + QChar(0) + "Ltda"}});
    const QStringList l = Imprime({910});
    ASSERT_EQ(l.size(), 36);
    EXPECT_EQ(l[10].left(8 + 44), S(8) + QString("Casa  de Carnes @ Ltda").leftJustified(44));
    for (int i = 5; i < l.size(); ++i)
        EXPECT_TRUE(std::ranges::none_of(l[i], [](QChar c) { return c.unicode() < 32; })) << i;
}
