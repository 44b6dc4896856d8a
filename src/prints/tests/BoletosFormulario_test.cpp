/*
 * Prints the boletos of an invoiced load list on a captured dot-matrix printer and compares texts,
 * by line and column, with what each bank's form should put there. The fixture gives the first
 * title known amounts and prepares a query; Imprime queues the answer to the print set-up, lists
 * the notes and runs one bank's routine, and the tests read the pages of the job it returns. Data
 * peculiar to a test is changed before its print, since the query is opened inside the routine.
 */
#include "prints/tests/Cobranca.h"

#include "sales/invoicing/faturamento/U_Nota_Faturada_Detalhe_Impressao.sql.h"

#include "platform/core/Format.h"
#include "testing/Pdf.h"

namespace {

using sql = U_Nota_Faturada_Detalhe_Impressao_sql;

/// The titles of load list 1 as the boleto print screen hands them over, closed: order 7's two, then order 8's.
class BoletosFormulario : public Cobranca {
public:
    BoletosFormulario()
    {
        // The base constructor has already invoiced the load list, so order 7's titles exist here.
        // Only the first one gets these amounts, which print as 1.234.567,80 and as 12,50 a day.
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR = 1234567.8, MORA_DIARIA = 12.5 WHERE SEQUENCIAL_TITULO_RECEBER "
            "= " +
            Titulos(7)[0].AsString());
        titulos.SetSQL(sql::Q_Impressao_Boleto + sql::FiltroNotas + sql::OrdemBoletos);
        // Bank 0 leaves no bank out: the titles of banks 1 and 237 both come, three pages in all.
        // Numbers run from 1500 in the query's order, so the third page bears 1502.
        titulos.SetParams({{"NUMERO_PRIMEIRO_BOLETO", 1500}, {"BANCO", 0}, {"DATA_BASE", Today()}});
    }

    const DotMatrixJob& Imprime(void (*rotina)(TQuery&, TRDprint&), const QString& nome)
    {
        prints.Confirm();
        // The notes must be under key 0 before the routine opens the query, which FiltroNotas
        // narrows to them.
        const ClausulaIn notas{
            0, SelectColumn("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1")};
        rotina(titulos, impressora);
        PdfReader(prints.Job().Document()).SavePictures("boleto-" + nome);
        return prints.Job();
    }

    /// Where a right-aligned text starts for it to end on the column.
    static int Ate(int coluna, const QString& texto) { return coluna + 1 - texto.size(); }

    PrintCapture prints;
    TQuery titulos;
    TRDprint impressora{nullptr, 24, 82, Seis, S12cpp};
    const QString vencimento = FormatDateTime("dd/mm/yyyy", Today() + 14);
};

TEST_F(BoletosFormulario, BancoDoBrasil)
{
    const DotMatrixJob& job = Imprime(ImprimeBoletosBancoDoBrasil, "banco-do-brasil");
    ASSERT_EQ(job.Pages.size(), 3u);
    const DotMatrixPage& p = job.Pages[0];
    EXPECT_EQ(p.Lines, 24);
    EXPECT_EQ(p.At(2, 67), vencimento);
    EXPECT_EQ(p.FontAt(2, 67), (TFonte{negrito, comp12}));
    EXPECT_EQ(p.At(5, 38), "DM");
    EXPECT_EQ(p.At(5, 47), "N");
    // Twelve characters that end on column 80 start on 80 + 1 - 12 = 69.
    EXPECT_EQ(p.At(6, Ate(80, "1.234.567,80")), "1.234.567,80");
    EXPECT_EQ(p.At(8, 2), "1.500");
    EXPECT_EQ(p.At(9, 2), "Permanencia por dia: R$ 12,50");
    EXPECT_EQ(p.At(11, 2), "CNPJ cedente : 48217365000107");
    EXPECT_EQ(p.At(12, 2), "PROTESTAR 05 DIAS APÓS O VENCIMENTO");
    EXPECT_TRUE(p.At(15, 6).startsWith("Casa de Carnes Três Irmãos Ltda, 37.450.928/0001-88"));
    EXPECT_EQ(p.At(17, Ate(80, "104/201")), "104/201");
    EXPECT_EQ(job.Pages[2].At(8, 2), "1.502");
}

TEST_F(BoletosFormulario, BradescoChargesTheFeeOnlyBelowTheMinimumValue)
{
    // The minimum equals the first title's value, so that page has no fee: the value must be below
    // the minimum, not equal to it. The second title is worth less, and its page shows 3,50.
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET VALOR_MINIMO = 1234567.8, TAXA_ADICIONAL = 3.5");
    const DotMatrixJob& job = Imprime(ImprimeBoletosBradesco, "bradesco");
    ASSERT_EQ(job.Pages.size(), 3u);
    const DotMatrixPage& p = job.Pages[0];
    EXPECT_EQ(p.At(1, 68), vencimento);
    EXPECT_EQ(p.At(6, Ate(77, "1.234.567,80")), "1.234.567,80");
    EXPECT_EQ(p.At(8, 35), "R$ 12,50");
    EXPECT_EQ(p.At(10, 1), "1.500");
    EXPECT_EQ(p.At(11, 1), "CNPJ cedente: 48217365000107");
    EXPECT_EQ(p.LineText(13).trimmed(), "");
    EXPECT_EQ(job.Pages[1].At(13, 1), "Taxa Adicional: 3,50");
    EXPECT_TRUE(p.At(15, 5).startsWith("Casa de Carnes Três Irmãos Ltda - 37.450.928/0001-88"));
    EXPECT_EQ(p.At(17, Ate(77, "104/201")), "104/201");
}

TEST_F(BoletosFormulario, CredinospAndRealPrintTheNotedInvoicesOnlyForACooperative)
{
    const QString titulo = Titulos(7)[0].AsString();
    // Two rows on the same title, whose numbers come out on one line joined by a slash.
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, "
        "OBSERVACAO2) SELECT 1, " +
        titulo + ", '123' FROM DUAL UNION ALL SELECT 2, " + titulo + ", '456' FROM DUAL");
    const DotMatrixJob& sem = Imprime(ImprimeBoletosReal, "real-sem-cooperativa");
    EXPECT_EQ(sem.Pages[0].LineText(12).trimmed(), "");

    Sql("UPDATE TALVO.CONFIG_TALVO SET CODIGO_COOPERATIVA = 7");
    const DotMatrixJob& real = Imprime(ImprimeBoletosReal, "real");
    EXPECT_EQ(real.Pages[0].Lines, 24);
    EXPECT_EQ(real.Pages[0].At(12, 1), "Nota Fiscal: 123/456");
    EXPECT_EQ(real.Pages[0].FontAt(12, 1), TFonte(comp20));
    EXPECT_EQ(real.Pages[0].At(2, 68), vencimento);
    EXPECT_EQ(real.Pages[0].At(9, 1), "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%");

    const DotMatrixJob& credinosp = Imprime(ImprimeBoletosCredinosp, "credinosp");
    const DotMatrixPage& p = credinosp.Pages[0];
    // This form sets its own length of 32 lines on a printer that was built with 24.
    EXPECT_EQ(p.Lines, 32);
    EXPECT_EQ(p.At(3, 62), vencimento);
    EXPECT_EQ(p.At(9, Ate(69, "1.234.567,80")), "1.234.567,80");
    EXPECT_EQ(p.At(13, 1), "DE 5% AO MES");
    EXPECT_EQ(p.At(15, 1), "Nota Fiscal: 123/456");
    EXPECT_EQ(p.FontAt(21, 3), TFonte(comp20));
}

TEST_F(BoletosFormulario, MirbachKeepsTheCallersPageAndOpensAQueryHandedOverClosed)
{
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR = 1234.5 WHERE SEQUENCIAL_TITULO_RECEBER = " +
        Titulos(7)[0].AsString());
    // The title still carries the 12,50 a day that the fixture gave it. This form prints a charge
    // worked out from the percentage and the value instead.
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET PERCENTUAL_MORA_DIARIA = 0.2");
    impressora.TamanhoQteLinhas = 24;
    impressora.FonteTamanhoPadrao = S12cpp;
    const DotMatrixJob& job = Imprime(ImprimeBoletoMirbach, "mirbach");
    ASSERT_EQ(job.Pages.size(), 3u);
    const DotMatrixPage& p = job.Pages[0];
    EXPECT_EQ(p.At(2, 62), vencimento);
    EXPECT_EQ(p.At(6, 30), "DUPL.");
    EXPECT_EQ(p.At(7, 64), "1.234,50");
    // 0,2% a day of 1.234,50.
    EXPECT_EQ(p.At(9, 36), "R$ 2,47");
    EXPECT_EQ(p.At(12, 2), "NAO EFETUAR DEPOSITOS");
    // Every printed title is marked and keeps the number of its own boleto.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO = 'I' AND "
                          "NUMERO_TITULO_BANCO IN ('1500', '1501', '1502')")
                  .AsInteger(),
              3);
}

TEST_F(BoletosFormulario, AnEmptyQueryOpensAndClosesTheJobAndMarksNothing)
{
    // Bank 341 is neither of the two that the titles are charged through, so the query gives no
    // row.
    titulos.SetParams({{"BANCO", 341}});
    prints.Confirm();
    ImprimeBoletosBradesco(titulos, impressora);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO = 'I'").AsInteger(), 0);
}

} // namespace
