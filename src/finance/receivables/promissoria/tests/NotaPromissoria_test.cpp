/*
 * Checks the breaking of text and the date in words on their own, then previews real notes and
 * reads the text back from the captured PDF. The fixture links title 5 to two settlements and
 * leaves title 3 with none, so one print covers both a filled and an empty list. Amounts and dates
 * are compared as they appear on paper.
 */
#include "finance/receivables/promissoria/U_RRelatorioNotaPromissoria.h"

#include "platform/print/PrintStyle.h"
#include "testing/Database.h"
#include "testing/Pdf.h"
#include "testing/PrintCapture.h"

namespace {

struct NotaPromissoria : DatabaseTest {
    // The net amounts, 1037.50 and 1112.50, add up to the 2150.00 of the note. The gross ones,
    // 1000 and 1100, differ from them and from the titles' values, so a wrong column would show in
    // the print.
    NotaPromissoria()
    {
        // Title 5 replaces the settlements of titles 1 and 2; title 3 replaces none.
        SqlScript("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = TO_DATE('07/03/2026', 'DD/MM/YYYY'),"
                  "       DATA_EMISSAO = TO_DATE('05/02/2026', 'DD/MM/YYYY'), SITUACAO_APROVACAO = 'P'"
                  " WHERE SEQUENCIAL_TITULO_RECEBER = 5;"
                  "UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_RECEBER = 5;"
                  "INSERT INTO TALVO_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER,"
                  "       ID_RECEBIMENTO_TITULO, VALOR_BRUTO, VALOR_LIQUIDO)"
                  "SELECT 900, 1, 71, 1000, 1037.5 FROM DUAL UNION ALL SELECT 900, 2, 72, 1100, 1112.5 FROM DUAL;"
                  "INSERT INTO TALVO_FIN.LINK_RECEBIMENTO_NOTA (SEQUENCIAL_TITULO_RECEBER, ID_RECEBIMENTO_TITULO)"
                  "SELECT 5, 71 FROM DUAL UNION ALL SELECT 5, 72 FROM DUAL;");
    }
    // `coluna` goes into the statement as SQL text, so it must be a column name or an expression.
    QString Titulo(int chave, const QString& coluna)
    {
        return Scalar(QString("SELECT %1 FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %2")
                          .arg(coluna)
                          .arg(chave))
            .AsString();
    }

    PrintCapture prints;
};

} // namespace

TEST(LinhasNota, BothLinesEndInStarsAndWhatDoesNotFitInTwoIsCut)
{
    PrintStyle fonte;
    const LinhasNota curta = QuebraEmDuasLinhas("cem reais", fonte, 120);
    EXPECT_TRUE(curta.primeira.startsWith("cem reais * *"));
    EXPECT_TRUE(curta.segunda.trimmed().startsWith("* *"));
    EXPECT_FALSE(curta.segunda.contains("reais"));
    // The 80 pairs of " *" added after the wrapping are 160 characters; what is left without them
    // must fit the width.
    EXPECT_LE(fonte.WidthOf(curta.primeira.trimmed().chopped(160)), 120.0);

    QStringList palavras;
    // Sixty words are far more than two lines of this width can take, so the last one must be
    // missing.
    for (int i = 1; i <= 60; ++i)
        palavras << QString("palavra%1").arg(i);
    const LinhasNota longa = QuebraEmDuasLinhas(palavras.join(' '), fonte, 60);
    EXPECT_TRUE(longa.primeira.startsWith("palavra1 "));
    EXPECT_TRUE(longa.segunda.endsWith(" *"));
    EXPECT_FALSE((longa.primeira + longa.segunda).contains("palavra60"));
}

TEST(LinhasNota, TheDueDateInWords)
{
    EXPECT_EQ(VencimentoPorExtenso(7, "março", 2026), "sete dia(s) do mês de março do ano de dois mil e vinte e seis");
}

TEST_F(NotaPromissoria, OneNoteForEachTitleEachWithTheTitlesItReplaces)
{
    ImprimeNotaPromissoria({5, 3});

    ASSERT_TRUE(prints.Last().Previewed);
    const PdfReader pdf(prints.Document());
    pdf.SavePictures("nota-promissoria");
    const QString texto = pdf.Text();
    EXPECT_TRUE(texto.contains("Vencimento 07 de março de 2026")) << texto;
    EXPECT_TRUE(texto.contains("Nº 4790-01")) << texto;
    EXPECT_TRUE(texto.contains("R$2.150,00")) << texto;
    // The caption and the text in words are separate items at the same height, so the PDF reads
    // them as one line.
    EXPECT_TRUE(texto.contains("Ao (s) sete dia(s) do mês de março do ano de dois mil e vinte e seis * *")) << texto;
    EXPECT_TRUE(texto.contains("a quantia de dois mil cento e cinquenta reais * *")) << texto;
    EXPECT_TRUE(texto.contains("pagarei por esta única via de NOTA PROMISSÓRIA")) << texto;
    // The layout has no caption for this field, so "RG: " must come with its value.
    EXPECT_TRUE(texto.contains(
        "RG: " + Scalar("SELECT INSCRICAO_ESTADUAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 104").AsString()))
        << texto;
    // Only the end of the issue line is checked; what stands before the comma is left open.
    EXPECT_TRUE(texto.contains(", 05/02/2026")) << texto;

    // The message stands on the first row of the list only; the second note has an empty list under its header.
    EXPECT_EQ(texto.count("Nota Promissória referente ao(s) Título(s) :"), 1) << texto;
    EXPECT_EQ(texto.count("Número Título Valor Título Valor Liquidado"), 2) << texto;
    // The title's own value comes first and then the net amount of its settlement, not the gross
    // 1000.
    EXPECT_TRUE(texto.contains(Titulo(1, "NUMERO_TITULO") + " 5.200,00 1.037,50")) << texto;
    EXPECT_TRUE(texto.contains(Titulo(2, "NUMERO_TITULO") + " 3.150,50 1.112,50")) << texto;
    EXPECT_TRUE(texto.contains("Nº " + Titulo(3, "NUMERO_TITULO"))) << texto;
}
