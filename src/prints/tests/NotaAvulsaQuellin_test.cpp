// The Quellin edition's standalone invoices: printed at once, numbered from the stored number or by the run, with the
// ICMS-group observations among the items and 14 rows a form.
#include "prints/tests/NotaAvulsa.h"

#include "testing/Pdf.h"

namespace {

struct AvulsaQuellin : NotaAvulsa {
    AvulsaQuellin()
    {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 800 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1234567 WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    }
};

} // namespace

TEST_F(AvulsaQuellin, AnUncontrolledFormNumbersTheRunFromTheFirstStoredNumber)
{
    // Due dates whose text sorts the other way round: the earlier date still comes first.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = DATE '2027-02-05' WHERE SEQUENCIAL_TITULO_RECEBER = 9101");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = DATE '2027-01-10' WHERE SEQUENCIAL_TITULO_RECEBER = 9102");
    Imprime({910, 911}, ImprimeNotaAvulsaQuellin, false);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    const DotMatrixPage& p = Pagina(0);
    EXPECT_EQ(p.Lines, 66);
    EXPECT_EQ(p.At(2, 90), "X");
    EXPECT_EQ(p.At(3, 124), "800");
    EXPECT_EQ(p.At(7, 2), "VENDA DE PRODUCAO DO ESTA");
    EXPECT_EQ(p.At(10, 90), "37.450.928/0001-88");
    EXPECT_EQ(p.At(17, 2), "AV910-2");
    EXPECT_EQ(p.At(17, 24), "10/01/2027");
    EXPECT_EQ(p.At(17, 70), "AV910-1");
    EXPECT_EQ(p.At(21, 1), "    1001");
    EXPECT_EQ(p.At(21, 10), "PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS");
    EXPECT_EQ(p.At(21, 115), QString("1.258,00").rightJustified(14));
    EXPECT_EQ(p.At(21, 132), "  12%");
    EXPECT_EQ(p.At(36, 7), "VENDA DE MERCADORIA COM DESCONTO COMERCIAL DE 5 POR CENTO.");
    EXPECT_EQ(p.At(42, 114), QString("1.498,00").rightJustified(21));
    EXPECT_EQ(p.At(47, 2), "Transportes Rota Fria Ltda");
    EXPECT_EQ(p.At(63, 124), "800");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaQuellin");
    // The second document takes the next number, whatever it stores; both are of series "U", and neither their
    // numbers, their titles nor the sequence are written.
    EXPECT_EQ(Pagina(1).At(3, 124), "801");
    for (int nota : {910, 911}) {
        EXPECT_EQ(Nota(nota, "SITUACAO").AsString(), "I");
        EXPECT_EQ(Nota(nota, "SERIE").AsString(), "U");
    }
    EXPECT_EQ(Nota(911, "NOTA_SAIDA").AsInteger(), 1234567);
    EXPECT_EQ(Titulos(910), (QStringList{"AV910-1", "AV910-2"}));
    EXPECT_EQ(Sequencia(), 1520);
}

TEST_F(AvulsaQuellin, AControlledFormPrintsTheStoredNumberInSixDigitsAtMost)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
    Imprime({911}, ImprimeNotaAvulsaQuellin, false);
    EXPECT_EQ(Pagina().At(3, 124), "234567");
    EXPECT_EQ(Nota(911, "SERIE").AsString(), "1");
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "I");
}

TEST_F(AvulsaQuellin, FourteenRowsAFormThenTheCarriedTotal)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
    ComItens(14);
    Imprime({911}, ImprimeNotaAvulsaQuellin, false);
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(Pagina().At(34, 10), "ITEM 14");
    EXPECT_EQ(Pagina().At(21, 132), "    %"); // an item without an ICMS rate

    ComItens(28);
    Imprime({911}, ImprimeNotaAvulsaQuellin, false);
    ASSERT_EQ(prints.Job().Pages.size(), 3u);
    EXPECT_EQ(Pagina(0).At(36, 28), "A TRANSPORTAR....    140,00");
    EXPECT_EQ(Pagina(0).At(42, 14), "******");
    EXPECT_EQ(Pagina(0).At(63, 124), "234567");
    EXPECT_EQ(Pagina(1).At(7, 2), "VENDA DE PRODUCAO DO ESTABELEC");
    EXPECT_EQ(Pagina(1).At(20, 10), "DE TRANSPORTE .....  140,00");
    EXPECT_EQ(Pagina(1).At(21, 10), "ITEM 15");
    EXPECT_EQ(Pagina(1).At(33, 10), "ITEM 27");
    EXPECT_EQ(Pagina(1).At(35, 28), "A TRANSPORTAR....    270,00");
    EXPECT_EQ(Pagina(2).At(21, 10), "ITEM 28");
}
