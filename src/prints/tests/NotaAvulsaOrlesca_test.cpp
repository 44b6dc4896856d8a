// The Orlesca edition's standalone invoices: numbered and recorded before they print, to the rural property chosen on
// the screen, with their running total carried over pages of 14 lines.
#include "prints/tests/NotaAvulsa.h"

#include "testing/Pdf.h"

namespace {

// Checks that the Orlesca print gives an invoice its number, renumbers its titles and marks it
// 'I', and that the page already shows the new values. The fixture supplies two inputs from
// outside the invoice: the fiscal post code, read from an environment variable, and the rural
// property chosen on the screen object. Tests print through Imprime and compare page positions
// with the stored rows. Since a printed invoice stays 'I' and keeps its number, a test that wants
// a fresh number for the same invoice must first set it back to 'F'.
struct AvulsaOrlesca : NotaAvulsa {
    AvulsaOrlesca()
    {
        qputenv("VARNOK_EDICOES_POSTOFISCALNOTA", "123-4");
        tela.PropriedadeRural = 1; // the sample's farm in Guarapuava
    }
    // The variable belongs to the whole process, so it would reach the tests that run afterwards
    // if it stayed set.
    ~AvulsaOrlesca() override { qunsetenv("VARNOK_EDICOES_POSTOFISCALNOTA"); }

    /// An observation of the ICMS group of invoice 911's product, for its customer's region and tax situation.
    void ObservacaoDoGrupo(const QString& texto)
    {
        // The keys are looked up rather than written out: the group comes from product 2001 and
        // the region from the state of customer 104. If one of these rows did not match, the
        // SELECT would give no row and the statement would insert nothing.
        Sql("INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
            "OBSERVACAO, CODIGO_SITUACAO_TRIBUTARIA) "
            "SELECT P.SEQUENCIAL_GRUPO_ICMS, E.CODIGO_REGIAO_UF, 1, '" +
            texto +
            "', '000' FROM TALVO_VEN.PRODUTO P, TALVO_MAT.ESTADO E, TALVO_FIN.CLIENTE C "
            "WHERE P.CODIGO_PRODUTO = '2001' AND C.CODIGO_CLIENTE = 104 AND E.UF = C.UF");
    }
};

} // namespace

TEST_F(AvulsaOrlesca, NumbersAndRecordsEachInvoiceBeforeItPrintsToTheChosenProperty)
{
    Imprime({910, 911}, ImprimeNotaAvulsaOrlesca, false);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    const DotMatrixPage& p = Pagina(0);
    EXPECT_EQ(p.Lines, 68);
    // The sequence stands at 1520, so the two invoices take 1521 and 1522 in the order of the
    // selection.
    EXPECT_EQ(p.At(3, 130), "1521");
    EXPECT_EQ(p.At(3, 104), "X");
    // The operation's name is cut at 25 characters, with no second line for the rest.
    EXPECT_EQ(p.At(8, 24), "VENDA DE PRODUCAO DO ESTA");
    EXPECT_EQ(p.At(13, 24), "Estrada do Pinhal km 12");
    EXPECT_EQ(p.At(13, 81), "Zona Rural");
    // The first page prints the postal code without its hyphen; a continuation page prints it as
    // "85010-000".
    EXPECT_EQ(p.At(13, 109), "85010000");
    EXPECT_EQ(p.At(15, 24), "Guarapuava");
    EXPECT_EQ(p.At(15, 92), "PR");
    EXPECT_EQ(p.At(15, 102), "9020145562");
    EXPECT_EQ(p.At(11, 101), "07526557000100");
    // The first title, renumbered before it printed.
    EXPECT_TRUE(p.At(16, 45).startsWith("Titulo : 1521-1  VENC : " + FormatDateTime("dd/mm/yyyy", Today() + 28) +
                                        " Valor : 711"))
        << p.At(16, 45);
    EXPECT_EQ(p.At(19, 24), "   1001");
    EXPECT_EQ(p.At(19, 33), "PICANHA BOVINA RESFRIADA EMBALADA A VACU");
    EXPECT_EQ(p.At(20, 33), "O EM PECAS INTEIRAS DE APROXIMADAMENTE U");
    EXPECT_EQ(p.At(21, 33), "M QUILO E MEIO, CAIXA DE VINTE QUILOS");
    EXPECT_EQ(p.At(19, 95), "     20,00");
    EXPECT_EQ(p.At(19, 105), "       62,90");
    EXPECT_EQ(p.At(19, 120), "   1.258,00");
    EXPECT_EQ(p.At(19, 133), "  12%");
    EXPECT_EQ(p.At(22, 33), "TRASEIRO BOVINO RESFRIADO");
    EXPECT_EQ(p.At(35, 33), "VENDA DE MERCADORIA COM DESCONTO COMERCIAL DE 5 POR CENTO.");
    EXPECT_EQ(p.At(41, 24), "       1.498,00");
    EXPECT_EQ(p.At(41, 105), "             1.498,00");
    EXPECT_EQ(p.At(43, 105), "             1.423,10");
    EXPECT_EQ(p.At(46, 91), "1");
    EXPECT_EQ(p.At(50, 64), "DIVERSAS");
    EXPECT_EQ(p.At(50, 102), "   42,500");
    EXPECT_EQ(p.At(53, 78), "CODIGO DO POSTO FISCAL: 123-4");
    EXPECT_EQ(p.At(64, 124), "1521");
    EXPECT_EQ(Pagina(1).At(3, 130), "1522");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaOrlesca");

    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(910, "UF").AsString(), "PR");
    EXPECT_EQ(Nota(911, "NOTA_SAIDA").AsInteger(), 1522);
    EXPECT_EQ(Titulos(910), (QStringList{"1521-1", "1521-2"}));
    EXPECT_EQ(Sequencia(), 1522);

    // OrlescaNovo's item line, with the IPI; a reprint keeps the number and writes nothing.
    Imprime({910}, ImprimeNotaAvulsaOrlescaNovo, false);
    // Invoice 910 is still 'I' from the print above, so it keeps 1521 and the sequence stays at
    // 1522.
    EXPECT_EQ(Pagina().At(3, 130), "1521");
    EXPECT_EQ(Pagina().At(19, 80), "000");
    EXPECT_EQ(Pagina().At(19, 111), "   1.258,00");
    EXPECT_EQ(Pagina().At(19, 123), "12%");
    EXPECT_EQ(Pagina().At(19, 127), " 0%");
    EXPECT_EQ(Pagina().At(19, 129), "     0,00");
    EXPECT_EQ(Sequencia(), 1522);
}

// The tax substitution is the invoice's own, as its totals hold it.
TEST_F(AvulsaOrlesca, TheSubstitutionTotalsAreTheInvoices)
{
    // The values are set on the invoice row alone, with the items left as they are, so finding
    // them on the page shows where the totals are read. 89.88 is 6 per cent of 1498.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET BASE_ICMS_SUBSTITUICAO = 1498, IMPOSTO_ICMS_SUBSTITUICAO = 89.88 "
        "WHERE SEQUENCIAL_NOTA_SAIDA = 910");
    Imprime({910}, ImprimeNotaAvulsaOrlesca, false);
    EXPECT_EQ(Pagina().At(41, 72), "       1.498,00");
    EXPECT_EQ(Pagina().At(41, 102), "          89,88");
}

TEST_F(AvulsaOrlesca, WithoutAPropertyTheCustomerAndWithAControlledFormNothingIsWritten)
{
    tela.PropriedadeRural = Variant();
    // Here a controlled form means that the stored number prints as it is and neither the invoice
    // nor its titles change. It is the uncontrolled form, set further down, that draws from the
    // sequence.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 777 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
    Imprime({910}, ImprimeNotaAvulsaOrlesca, false);
    const QString endereco = SelectValue("SELECT ENDERECO || ' ' || NUMERO FROM TALVO_FIN.CLIENTE "
                                         "WHERE CODIGO_CLIENTE = 104")
                                 .AsString();
    EXPECT_EQ(Pagina().At(13, 24), endereco);
    EXPECT_EQ(Pagina().At(3, 130), "777");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "F");
    EXPECT_EQ(Titulos(910), (QStringList{"AV910-1", "AV910-2"}));

    // A drawn number ending in six zeros is skipped, and only the last six digits print.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0");
    // The next number would be 1000000, whose last six digits are all zeros, so 1000001 is taken.
    // The row keeps the full number while the form shows 000001.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 999999 WHERE CODIGO_EMPRESA = 1");
    // No reset to 'F' is needed, because the print above recorded nothing.
    Imprime({910}, ImprimeNotaAvulsaOrlesca, false);
    EXPECT_EQ(Pagina().At(3, 130), "000001");
    EXPECT_EQ(Nota(910, "NOTA_SAIDA").AsInteger(), 1000001);

    // The property is read from the screen object passed in; a bare TComponent has none, and the
    // print stops with an error that names it.
    TComponent dono;
    EXPECT_ERROR(ImprimeNotaAvulsaOrlesca(dono, rd), "propriedade rural");
}

TEST_F(AvulsaOrlesca, FifteenItemsCarryTheirTotalToASecondPage)
{
    ComItens(14);
    Imprime({911}, ImprimeNotaAvulsaOrlesca, false);
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(Pagina().At(32, 33), "ITEM 14");
    EXPECT_EQ(Pagina().At(43, 105), "               496,00");

    // Without this the invoice would count as a reprint and keep 1521. Reopened, it draws 1522, as
    // the foot and the title below show.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
    ComItens(15);
    Imprime({911}, ImprimeNotaAvulsaOrlesca, false);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(34, 32), "A TRANSPORTAR....    140,00");
    EXPECT_EQ(Pagina(0).At(41, 24), "******");
    EXPECT_EQ(Pagina(0).At(53, 78), "CODIGO DO POSTO FISCAL: 123-4");
    EXPECT_EQ(Pagina(0).At(64, 124), "1522");
    EXPECT_TRUE(Pagina(0).At(16, 45).startsWith("Titulo : 1522"));
    // The titles print on the first page only.
    EXPECT_EQ(Pagina(1).At(16, 45), "");
    EXPECT_EQ(Pagina(1).At(13, 109), "85010-000");
    EXPECT_EQ(Pagina(1).At(18, 32), "DE TRANSPORTE .....  140,00");
    EXPECT_EQ(Pagina(1).At(19, 33), "ITEM 15");
    EXPECT_EQ(Pagina(1).At(43, 105), "               496,00");

    // A total below zero is carried too: only a zero one waits for a later line.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
    // Negating the items turns the carried total into -140,00, which tells a test for "not zero"
    // apart from one for "greater than zero".
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET VALOR_TOTAL = -VALOR_TOTAL WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    Imprime({911}, ImprimeNotaAvulsaOrlesca, false);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(34, 32), "A TRANSPORTAR....    -140,00");
    EXPECT_EQ(Pagina(1).At(18, 32), "DE TRANSPORTE .....  -140,00");
    EXPECT_EQ(Pagina(1).At(19, 33), "ITEM 15");
}

TEST_F(AvulsaOrlesca, AnObservationOfTheIcmsGroupTakesABlankLineAndTwoCompressedOnes)
{
    // Sixty characters in pieces of 55: the As fill the first line exactly and the five Bs fall on
    // the second. The change of letter would show a cut one place off.
    ObservacaoDoGrupo(QString(55, 'A') + "BBBBB");
    Imprime({911}, ImprimeNotaAvulsaOrlesca, false);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(19, 33), "TRASEIRO BOVINO RESFRIADO");
    EXPECT_EQ(p.LineText(20).trimmed(), "");
    EXPECT_EQ(p.At(21, 24), QString(55, 'A'));
    EXPECT_EQ(p.FontAt(21, 24), TFonte(comp17));
    EXPECT_EQ(p.At(22, 24), "BBBBB");
}
