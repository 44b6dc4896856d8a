#include "prints/tests/Cobranca.h"

#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "testing/Pdf.h"

#include <QDir>

namespace {

/// The invoices of orders 7 (customer 104, two titles) and 8 (107, one title), numbered 1601 and 1602, selected in
/// the browser of a meat packer, whose duplicates take every title of the invoice.
class Duplicatas : public Cobranca {
public:
    Duplicatas()
    {
        // 1594 + 7 gives 1601 and 1594 + 8 gives 1602, so a printed invoice number tells which
        // order it came from.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1594 + SEQUENCIAL_PEDIDO");
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR = 1234.56 WHERE SEQUENCIAL_TITULO_RECEBER = " +
            Titulos(7)[0].AsString());
    }

    // The click looks the export up by name, which Exportado answers with the matching routine.
    // Orders 7 and 8 are picked together, so an edition that goes by titles prints three
    // duplicates: 7-01, 7-02 and 8-01.
    TF_Nota_Faturada& Imprime(const QString& exportacao)
    {
        Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_DUPLICATA = '" + exportacao + "'");
        auto& notas = Notas();
        user.PickRows(notas.DBGrid1, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});
        user.Click(notas.b_imprime_duplicata);
        return notas;
    }

    /// The lines of the bytes that the printer was given.
    QStringList Linhas() const { return Decode(prints.Last().Raw, Encoding::Windows1252).split("\r\n"); }

    QString Situacao(qint64 titulo) { return Titulo(titulo, "SITUACAO_DUPLICATA").AsString(); }

    /// The value in words as the text-file editions cut it, in capitals.
    static QStringList Pedacos(Currency valor)
    {
        // Qt's toUpper also turns accented letters into capitals, which the printed editions leave
        // small. This therefore serves only for values whose words have no accent, such as
        // 1234,56; for 1003 it would give TRÊS where the form prints TRêS.
        const QString texto = TExtenso{.Value = valor}.Text().toUpper();
        // Pieces start at 0, 90 and 180. A piece past the end of the words is empty, and its line
        // then holds just the left margin.
        return {texto.mid(0, 90), texto.mid(90, 90), texto.mid(180, 90)};
    }

    PrintCapture prints;
};

TEST_F(Duplicatas, HalvernWritesABlockOfThirtySixLinesForEachTitleAndHandsTheBytesToThePrinter)
{
    const auto titulos = Titulos(7);
    Imprime("ex_impressao_duplicata_halvern");

    const QStringList linhas = Linhas();
    ASSERT_EQ(linhas.size(), 3 * 36 + 2); // the closing control line, and the empty text after its line end
    EXPECT_EQ(linhas[0], QString(QChar(27)) + QChar(15));
    EXPECT_EQ(linhas[36], QString(QChar(27)) + QChar(15));
    EXPECT_EQ(linhas[108], QString(QChar(27)) + QChar(18));
    // The first block, line by line as the form places it.
    const QStringList pedacos = Pedacos(Currency(1234.56));
    const QString b47(47, ' ');
    // Lines not filled in below stay empty, so the comparison also proves that the form prints
    // nothing on them.
    QStringList bloco(36);
    bloco[0] = QString(QChar(27)) + QChar(15);
    bloco[5] = QString(90, ' ') + FormatDateTime("dd/mm/yyyy", Today());
    // Counted from 0, the number starts on column 38, the value on 38 + 6 + 17 = 61, the title on
    // 61 + 8 + 17 = 86 and the due date on 86 + 4 + 9 = 99. The invoice number is filled with
    // zeros to six digits.
    bloco[9] = QString(38, ' ') + "001601" + QString(17, ' ') + "1.234,56" + QString(17, ' ') + "7-01" +
               QString(9, ' ') + FormatDateTime("dd/mm/yyyy", Today() + 14);
    bloco[16] = b47 + "Casa de Carnes Três Irmãos Ltda";
    bloco[17] = b47 + "Rua das Paineiras 733";
    bloco[18] = b47 + "Presidente Prudente" + QString(54, ' ') + "SP";
    bloco[19] = b47 + "Presidente Prudente - SP" + QString(43, ' ') + "19010080";
    bloco[20] = b47 + "Rua das Paineiras 733";
    // This edition prints the tax number as bare digits; the page editions print it with its
    // points, slash and dash.
    bloco[21] = b47 + "37450928000188" + QString(43, ' ') + "562038488118";
    bloco[24] = b47 + pedacos[0];
    bloco[25] = b47 + pedacos[1];
    bloco[26] = b47 + pedacos[2];
    EXPECT_EQ(linhas.mid(0, 36), bloco);

    // Windows-1252 and CR LF, as the file holds it.
    const QByteArray bytes = prints.Last().Raw;
    // In Windows-1252 the ê is the single byte EA; in UTF-8 it would be two. The escape ends at
    // the s because that is no hexadecimal digit: a letter from a to f there would be read as part
    // of it.
    EXPECT_TRUE(bytes.contains("Tr\xEAs"));
    EXPECT_EQ(bytes, ReadFile(TempFolder() + "Dup.txt"));
    EXPECT_EQ(prints.Last().Caption, "Duplicata");
    EXPECT_EQ(Situacao(titulos[0].AsInteger()), "I");
    EXPECT_EQ(Situacao(Titulos(8)[0].AsInteger()), "I");
}

// The printer takes the form's own condensed switches and line ends, and nothing of the kind from a name: a line end,
// a form feed, an escape or a NUL in the customer's name, which would move the form's lines or command the printer,
// prints as a blank.
TEST_F(Duplicatas, ACustomersControlCharactersNeverReachThePrinter)
{
    // The E stands in a literal of its own, since "\x1BE" would be read as one longer escape. The
    // NUL is added as a QChar because it would end a plain literal.
    const QString nome = QString("Casa\r\nde\fCarnes\x1B@Tr\x1B") + "E" + QChar(0) + "ês\nLtda";
    Sql("UPDATE TALVO_FIN.CLIENTE SET RAZAO_SOCIAL = :N WHERE CODIGO_CLIENTE = 104", {{"N", nome}});
    Imprime("ex_impressao_duplicata_halvern");

    const QStringList linhas = Linhas();
    ASSERT_EQ(linhas.size(), 3 * 36 + 2);
    // Each control character becomes one blank, so CR LF leaves two and the length of the name
    // doesn't change.
    EXPECT_EQ(linhas[16], QString(47, ' ') + "Casa  de Carnes @Tr E ês Ltda");
    for (int i = 0; i < linhas.size(); ++i) {
        const bool comando = i == 0 || i == 36 || i == 72 || i == 108;
        // The four command lines lose their first two characters, the printer switch, before the
        // check; whatever follows it must be as free of control characters as the other lines.
        const QString texto = comando ? linhas[i].mid(2) : linhas[i];
        EXPECT_TRUE(std::ranges::none_of(texto, [](QChar c) { return c.unicode() < 32; })) << i;
    }
}

TEST_F(Duplicatas, OnlyTheLettersAToZOfTheValueInWordsAndOfTheMonthBecomeCapitals)
{
    // Both texts need an accented letter to show the rule: 1003 reads "mil e três reais", and the
    // month is março.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR = 1003, DATA_EMISSAO = DATE '2026-03-10' "
        "WHERE SEQUENCIAL_TITULO_RECEBER = " +
        Titulos(8)[0].AsString());
    Imprime("ex_impressao_duplicata_halvern");
    const QStringList linhas = Linhas();
    ASSERT_EQ(linhas.size(), 3 * 36 + 2);
    EXPECT_EQ(linhas[2 * 36 + 24], QString(47, ' ') + "MIL E TRêS REAIS");
    EXPECT_TRUE(prints.Last().Raw.contains("MIL E TR\xEAS REAIS"));

    auto& notas = Notas();
    // Orlesca takes its titles from key 2, not from the rows picked in the browser.
    DefineClausulaIn(2, Titulos(8));
    // With the flag down the routine asks for the special conditions, and the answer must be
    // queued before the call. Once asked, it isn't asked again until the flag is put down.
    notas.VerificouCondEspeciais = false;
    user.ExpectInput("", "");
    prints.Confirm();
    ImprimeDuplicataOrlesca(F_Nota_Faturada);
    const DotMatrixPage& p = prints.Last().Job.Pages.at(0);
    EXPECT_EQ(p.At(7, 56), "10 DE MARçO DE 2026");
    EXPECT_EQ(p.At(9, 7), "MARçO");
}

TEST_F(Duplicatas, MirbachWritesItsFileInThePrivateFolderAndPrintsATitleAlreadyPrintedAgain)
{
    const auto titulos = Titulos(7);
    // Marked as printed beforehand: 7-02 must still come out, as the second block.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'I' WHERE SEQUENCIAL_TITULO_RECEBER = " +
        titulos[1].AsString());
    Imprime("ex_impressao_duplicata_mirbach");

    const QStringList linhas = Linhas();
    ASSERT_EQ(linhas.size(), 3 * 36 + 2);
    EXPECT_EQ(linhas[7], QString(90, ' ') + FormatDateTime("dd/mm/yyyy", Today()));
    EXPECT_TRUE(linhas[10].startsWith(QString(38, ' ') + "001601"));
    EXPECT_EQ(linhas[15], QString(47, ' ') + "Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(linhas[21], QString(47, ' ') + Pedacos(Currency(1234.56))[0]);
    EXPECT_TRUE(linhas[36 + 10].contains("7-02"));
    EXPECT_EQ(prints.Last().Raw, ReadFile(TempFolder() + "Dup.txt"));
    EXPECT_EQ(Situacao(titulos[0].AsInteger()), "I");
    EXPECT_EQ(Situacao(titulos[1].AsInteger()), "I");
}

TEST_F(Duplicatas, BramwickGivesAnInvoiceWithoutTitlesADuplicateForEachInstalment)
{
    // Order 8's invoice without its title, and with a condition of two instalments; order 7's titles in wallet.
    Sql("DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_PEDIDO = 8");
    // Condition 4 has two instalments, due after 14 and 28 days. With order 7's two titles that
    // makes four blocks.
    Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_CONDICAO_PAGAMENTO = 4 WHERE SEQUENCIAL_PEDIDO = 8");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 3");
    Imprime("ex_impressao_duplicata_bramwick");

    const QStringList linhas = Linhas();
    ASSERT_EQ(linhas.size(), 4 * 36 + 2);
    const QString total =
        FormatFloat("###,###,##0.00",
                    SelectValue("SELECT VALOR_TOTAL FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8").AsFloat());
    for (int bloco : {2, 3}) {
        // Blocks 0 and 1 are order 7's titles, 2 and 3 the instalments made up for invoice 1602.
        // Each instalment carries the whole total of the invoice, not a share of it, and the plain
        // invoice number where a title's number would stand.
        const QString linha = linhas[bloco * 36 + 10];
        EXPECT_EQ(linha, QString(35, ' ') + "001602" + QString(17, ' ') + total + QString(17, ' ') + "1602" +
                             QString(13, ' ') + FormatDateTime("dd/mm/yyyy", Today() + (bloco == 2 ? 14 : 28)));
    }
    EXPECT_EQ(linhas[6], QString(98, ' ') + FormatDateTime("dd/mm/yyyy", Today()));
    // Ten columns from 39 + 66 = 105 are blank for this charge. A line that ended sooner would
    // fail, because mid would return fewer than ten characters.
    EXPECT_EQ(linhas[16].mid(39 + 66, 10), QString(10, ' '));
    // It marks nothing.
    EXPECT_EQ(Situacao(Titulos(7)[0].AsInteger()), "G");
}

TEST_F(Duplicatas, BramwickCountsAsWithoutTitlesAnInvoiceWhoseOrdersTitlesNameAnotherOne)
{
    // Order 7 invoiced twice: its titles name its first invoice, 1601; the second, 1602, has no title of its own.
    Sql("UPDATE TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_NOTA_SAIDA = "
        "(SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7) "
        "WHERE SEQUENCIAL_PEDIDO = 7");
    Sql("DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_PEDIDO = 8");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 7 WHERE SEQUENCIAL_PEDIDO = 8");
    Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_CONDICAO_PAGAMENTO = 4 WHERE SEQUENCIAL_PEDIDO = 7");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 3");
    // Opened for its form variable alone; both invoices now belong to order 7 and go under key 0
    // directly.
    Notas();
    DefineClausulaIn(
        0, SelectColumn("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7"));
    ImprimeDuplicataBramwick(F_Nota_Faturada);

    const QStringList linhas = Linhas();
    ASSERT_EQ(linhas.size(), 4 * 36 + 2);
    // The first invoice keeps its two titles. The second gets a block for each instalment of
    // condition 4, although its order does have titles: what counts is the invoice that the link
    // names.
    EXPECT_TRUE(linhas[10].startsWith(QString(35, ' ') + "001601"));
    EXPECT_TRUE(linhas[36 + 10].startsWith(QString(35, ' ') + "001601"));
    for (int bloco : {2, 3})
        EXPECT_TRUE(linhas[bloco * 36 + 10].startsWith(QString(35, ' ') + "001602")) << bloco;
}

TEST_F(Duplicatas, ARefusedPrintIsShownAndTheTitlesMayBePrintedAgain)
{
    prints.Refuses = true;
    user.ExpectError("A impressora recusou a impressão.");
    Imprime("ex_impressao_duplicata_halvern");
    // The titles are marked although the printer refused the job, so printing again depends on the
    // browser accepting titles in state I.
    EXPECT_EQ(Situacao(Titulos(7)[0].AsInteger()), "I");

    prints.Refuses = false;
    auto& notas = *F_Nota_Faturada;
    user.PickRows(notas.DBGrid1, {{"NUMERO_PEDIDO", 7}});
    user.Click(notas.b_imprime_duplicata);
    // Order 7 alone is picked this time: two blocks, the closing line and the empty text after it.
    EXPECT_EQ(Linhas().size(), 2 * 36 + 2);
}

TEST_F(Duplicatas, WithoutAPrinterTheTitlesAreMarkedOnlyWhenTheShownFileIsSaved)
{
    const auto titulos = Titulos(7);
    // With no printer installed the output is shown on the screen instead, and the mark then
    // depends on what the user does there.
    prints.Installed.clear();
    Imprime("ex_impressao_duplicata_mirbach");
    ASSERT_TRUE(prints.Last().Previewed);
    EXPECT_EQ(Situacao(titulos[0].AsInteger()), "G") << "only looked at";

    // The same browser is used again, now with a user who saves from the preview.
    prints.SavesFromPreview = true;
    auto& notas = *F_Nota_Faturada;
    user.PickRows(notas.DBGrid1, {{"NUMERO_PEDIDO", 7}});
    user.Click(notas.b_imprime_duplicata);
    EXPECT_TRUE(prints.Last().Saved);
    EXPECT_EQ(Situacao(titulos[0].AsInteger()), "I");

    // The component's edition the same way: the set-up confirmed, the job shown and closed, then saved.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G'");
    // The marks were put back to G above, so that the earlier save can't pass for this one. Just
    // the first title goes under key 2.
    DefineClausulaIn(2, {titulos[0]});
    notas.VerificouCondEspeciais = false;
    prints.SavesFromPreview = false;
    user.ExpectInput("", "3%");
    prints.Confirm();
    ImprimeDuplicataOrlesca(F_Nota_Faturada);
    EXPECT_TRUE(prints.Last().Previewed);
    EXPECT_EQ(Situacao(titulos[0].AsInteger()), "G");
    prints.SavesFromPreview = true;
    // The set-up is confirmed anew for each run, but no answer about the conditions is queued: the
    // flag is still up from the run before.
    prints.Confirm();
    ImprimeDuplicataOrlesca(F_Nota_Faturada);
    EXPECT_EQ(Situacao(titulos[0].AsInteger()), "I");
}

TEST_F(Duplicatas, WithoutTitlesAndWithMarchantOrdersTheInstalmentsPrintAndNothingIsMarked)
{
    // Only the links go. The titles themselves stay in their table, so the count of marked ones at
    // the end has rows to look at.
    Sql("DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER");
    Sql("UPDATE TALVO_FIN.REPRESENTANTE SET ID_TIPO_COMISSAO = 3 WHERE CODIGO_REPRESENTANTE = 201");
    Imprime("ex_impressao_duplicata_halvern");
    // Order 7's two instalments and order 8's one.
    EXPECT_EQ(Linhas().size(), 3 * 36 + 2);
    EXPECT_TRUE(Linhas()[9].contains("1601"));
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO_DUPLICATA = 'I'").AsInteger(),
              0);
}

TEST_F(Duplicatas, TheBrowserRefusesAnEmptySelectionAndAnUnknownPrint)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_DUPLICATA = 'ex_nao_existe'");
    auto& notas = Notas();
    // Expected before the click, and before any row is picked. Each message has to be queued ahead
    // of the click that brings it up.
    user.Expect("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !");
    user.Click(notas.b_imprime_duplicata);

    for (const QString& nome : {"ex_nao_existe", ""}) {
        // Exportado has no entry for ex_nao_existe and returns null, which the browser turns into
        // a message instead of a call.
        Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_DUPLICATA = '" + nome + "'");
        user.PickRows(notas.DBGrid1, {{"NUMERO_PEDIDO", 7}});
        user.Expect("Não foi possível executar a impressão da(s) duplicata(s)!");
        user.Click(notas.b_imprime_duplicata);
    }
    // None of the three clicks got as far as the printer.
    EXPECT_TRUE(prints.Outputs.empty());
}

TEST_F(Duplicatas, GastrumPrintsAPageForEachTitleAtItsIndex)
{
    const auto titulos = Titulos(7);
    // The first title follows an index worth 2 on the invoice's day; the others have none. The second customer's
    // tax number has no digit.
    Sql("INSERT INTO TALVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (9, 'Arroba do boi')");
    // The quotation is stored for the day without its time. The first title then prints 1234,56 *
    // 2 = 2.469,12, while the titles without an index need no quotation.
    Sql("INSERT INTO TALVO_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (9, TRUNC(SYSDATE), 2)");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_INDICE = 9 WHERE SEQUENCIAL_TITULO_RECEBER = " +
        titulos[0].AsString());
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_INDICE = NULL WHERE SEQUENCIAL_TITULO_RECEBER <> " +
        titulos[0].AsString());
    Sql("UPDATE TALVO_FIN.CLIENTE SET CGC = 'ISENTO' WHERE CODIGO_CLIENTE = 107");
    // Each title is a print job of its own with its own set-up, so one queued confirmation would
    // not do for three.
    prints.ConfirmsAll = true;
    Imprime("ex_impressao_duplicata_gastrum");

    ASSERT_EQ(prints.Outputs.size(), 3u);
    const DotMatrixPage& p = prints.Outputs[0].Job.Pages.at(0);
    PdfReader(prints.Outputs[0].Job.Document()).SavePictures("duplicata-gastrum");
    EXPECT_EQ(p.At(12, 3), "R$");
    EXPECT_EQ(p.At(12, 30), "  2.469,12");
    EXPECT_EQ(p.At(12, 16), "1601");
    EXPECT_EQ(p.At(12, 41), "7-01");
    EXPECT_EQ(p.At(18, 27), "Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(22, 27), "37.450.928/0001-88");
    // The words are those of the converted value, cut to the first 43 characters.
    EXPECT_EQ(p.At(24, 28), TExtenso{.Value = Currency(2469.12)}.Text().toUpper().left(43));
    EXPECT_EQ(prints.Outputs[1].Job.Pages.at(0).At(12, 41), "7-02");
    // A tax number without digits prints as it stands, with no points or slash put into it.
    EXPECT_EQ(prints.Outputs[2].Job.Pages.at(0).At(22, 27), "ISENTO");
    // Gastrum leaves the titles unmarked, even after a confirmed print.
    EXPECT_EQ(Situacao(titulos[0].AsInteger()), "G");
}

TEST_F(Duplicatas, OrlescaPrintsTheTitlesOfKeyTwoAndMarksThoseWhosePrintIsConfirmed)
{
    const auto titulos = Titulos(7);
    // Due on the day of issue, the second title prints C/Apresen. in place of a date.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = DATA_EMISSAO WHERE SEQUENCIAL_TITULO_RECEBER = " +
        titulos[1].AsString());
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, "
        "OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4) VALUES (1, " +
        titulos[0].AsString() + ", '01', '1601', '1', '1234,5')");
    auto& notas = Notas();
    DefineClausulaIn(2, titulos);
    notas.VerificouCondEspeciais = false;

    // One answer serves both titles: the rate is asked for once in a run and goes into the line
    // about late payment.
    user.ExpectInput("", "3%");
    // Answers are used in order: the first title's set-up is confirmed and the second's cancelled.
    // Both jobs are captured, but just the confirmed one marks its title.
    prints.Confirm();
    prints.Cancel();
    ImprimeDuplicataOrlesca(F_Nota_Faturada);

    ASSERT_EQ(prints.Outputs.size(), 2u);
    const DotMatrixPage& p = prints.Outputs[0].Job.Pages.at(0);
    PdfReader(prints.Outputs[0].Job.Document()).SavePictures("duplicata-orlesca");
    EXPECT_EQ(p.At(11, 38), "R$");
    EXPECT_EQ(p.At(11, 41), "  1.234,56");
    EXPECT_EQ(p.At(14, 38), "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3% AO MES");
    EXPECT_EQ(p.At(13, 17), "   1234,50");
    EXPECT_EQ(p.At(15, 39), "Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(20, 39), "37.450.928/0001-88");
    EXPECT_EQ(p.At(22, 38), TExtenso{.Value = Currency(1234.56)}.Text().toUpper().left(43));
    EXPECT_EQ(prints.Outputs[1].Job.Pages.at(0).At(11, 62), "C/Apresen.");
    EXPECT_EQ(Situacao(titulos[0].AsInteger()), "I");
    EXPECT_EQ(Situacao(titulos[1].AsInteger()), "G");
}

// The invoice values noted on a title are texts that the user typed: each prints as the number it says, thousands
// points or not, and a text that is no number prints as it stands rather than as a zero.
TEST_F(Duplicatas, OrlescaPrintsEachNotedValueAsTheNumberItSays)
{
    // Numbers print with two decimals, right-aligned in ten columns and without thousands points.
    // -3,456 is rounded to -3,46, and 12.345.678,9 takes eleven columns rather than lose a digit.
    // In 1234.5 the point is not followed by three digits, so it doesn't count as a thousands
    // point and the text is left alone.
    const struct {
        const char* digitado;
        const char* impresso;
    } casos[] = {
        {"1234,5", "   1234,50"}, {"7.480,00", "   7480,00"}, {"12.345.678,9", "12345678,90"}, {"0,5", "      0,50"},
        {"-3,456", "     -3,46"}, {"1234.5", "    1234.5"},   {"R$ 10", "     R$ 10"},         {"", "      0,00"},
    };
    const auto titulos = Titulos(7);
    int id = 0;
    // The rising key keeps the rows in the order of the table, which is the order in which the
    // page is read below.
    for (const auto& caso : casos)
        Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, "
            "OBSERVACAO1, OBSERVACAO4) VALUES (:ID, :TITULO, '01', :VALOR)",
            {{"ID", ++id}, {"TITULO", titulos[0]}, {"VALOR", QString(caso.digitado)}});
    auto& notas = Notas();
    DefineClausulaIn(2, {titulos[0]});
    notas.VerificouCondEspeciais = false;
    user.ExpectInput("", "");
    prints.Confirm();
    ImprimeDuplicataOrlesca(F_Nota_Faturada);

    ASSERT_EQ(prints.Outputs.size(), 1u);
    const DotMatrixPage& p = prints.Outputs[0].Job.Pages.at(0);
    int linha = 13;
    for (const auto& caso : casos)
        EXPECT_EQ(p.At(linha++, 17), caso.impresso) << caso.digitado;
}

} // namespace
