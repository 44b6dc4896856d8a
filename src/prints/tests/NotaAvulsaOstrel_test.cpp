// The Ostrel, Feldis and Pelloth editions' standalone invoices: one tall form a document after the set-up, the stored
// number, a body of at most 20 lines, and the Bauru plant's selections on that plant's form.
#include "prints/tests/NotaAvulsa.h"

#include "testing/Pdf.h"

namespace {

struct AvulsaOstrel : NotaAvulsa {
    AvulsaOstrel()
    {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 800 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 801 WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    }
};

} // namespace

TEST_F(AvulsaOstrel, PlacesEveryBlockOnTheTallFormAndMarksWithTheStoredNumber)
{
    Imprime({910}, ImprimeNotaAvulsaOstrel);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 100);
    EXPECT_EQ(p.At(4, 106), "000800");
    EXPECT_EQ(p.FontAt(4, 106), TFonte(comp12));
    EXPECT_EQ(p.At(6, 108), "XX");
    EXPECT_EQ(p.At(14, 58), "5.101");
    EXPECT_EQ(p.At(18, 12), "104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(18, 110), "37.450.928/0001-88");
    EXPECT_EQ(p.At(26, 59), QString("AV910-1").rightJustified(20));
    EXPECT_EQ(p.At(26, 85), QString("AV910-2").rightJustified(20));
    EXPECT_EQ(p.At(29, 85), QString("711,55").rightJustified(20));
    // The first item on line 35, its description in pieces of 45; the body observation under the last item.
    EXPECT_EQ(p.At(35, 11), "   1001");
    EXPECT_EQ(p.At(35, 20), "PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM ");
    EXPECT_EQ(p.At(36, 20), "PECAS INTEIRAS DE APROXIMADAMENTE UM QUILO E ");
    EXPECT_EQ(p.At(35, 79), "    020");
    EXPECT_EQ(p.At(35, 145), "  1.258,00");
    EXPECT_EQ(p.At(39, 20), "ETIQUETAGEM E PALETIZACAO");
    EXPECT_EQ(p.At(40, 20), "VENDA DE MERCADORIA COM DESCONTO COMERCIAL DE 5 POR CENTO.");
    EXPECT_EQ(p.At(61, 23), "1.498,00");
    EXPECT_EQ(p.At(64, 141), "1.423,10");
    EXPECT_EQ(p.At(68, 12), "Transportes Rota Fria Ltda");
    EXPECT_EQ(p.FontAt(68, 104), TFonte(comp12));
    EXPECT_EQ(p.At(73, 120), "42,500");
    EXPECT_EQ(p.At(79, 12), "PRODUTO INSPECIONADO PELO SIF 987. CONSERVAR RESFRIADO ENTRE 0 E 4 GRA");
    EXPECT_EQ(p.At(85, 91), "A-02013000");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaOstrel");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Titulos(910), (QStringList{"800-1", "800-2"}));
    EXPECT_EQ(Sequencia(), 1520); // a lower stored number leaves the sequence
}

TEST_F(AvulsaOstrel, AnItemWithoutAUnitPrintsItsQuantityButNoUnitPrice)
{
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET CODIGO_UNIDADE_MEDIDA = NULL "
        "WHERE SEQUENCIAL_NOTA_SAIDA = 910 AND CODIGO_PRODUTO = 1001");
    Imprime({910}, ImprimeNotaAvulsaOstrel);
    EXPECT_EQ(Pagina().At(35, 79), "    020");
    EXPECT_EQ(Pagina().At(35, 124), "    0,0000");
    EXPECT_EQ(Pagina().At(35, 145), "  1.258,00");
}

TEST_F(AvulsaOstrel, TheBauruPlantAsTheHighestCompanySendsTheWholeSelectionToItsForm)
{
    // Companies 1 and 3: both on the Bauru form, which asks in its print dialog and shows its preview.
    EXPECT_THROW(Imprime({910, 912}, ImprimeNotaAvulsaOstrel), EAbort);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    for (const DotMatrixPage& p : prints.Job().Pages)
        EXPECT_EQ(p.At(7, 102), "XX");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");

    // Companies 3 and 4: both on this form.
    prints.Outputs.clear();
    Imprime({912, 913}, ImprimeNotaAvulsaOstrel);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    for (const DotMatrixPage& p : prints.Job().Pages)
        EXPECT_EQ(p.At(6, 108), "XX");
    EXPECT_EQ(Nota(913, "SITUACAO").AsString(), "I");
}

TEST_F(AvulsaOstrel, ABodyOfTwentyOneLinesStopsWithTheMessageAndTheInvoicesBeforePrint)
{
    // 911: its items and its one line of body observation.
    ComItens(19);
    Imprime({910, 911}, ImprimeNotaAvulsaOstrel);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(1).At(54, 20), "ENTREGA NA PROPRIEDADE RURAL.");

    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
    ComItens(20);
    prints.Outputs.clear();
    user.Expect("A nota possui mais itens que o permitido!");
    EXPECT_THROW(Imprime({910, 911}, ImprimeNotaAvulsaOstrel), EAbort);
    ASSERT_EQ(prints.Outputs.size(), 1u);
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(Pagina().At(4, 106), "000800");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "F");
}

TEST_F(AvulsaOstrel, FeldisAndPellothPrintTheSameFormElsewhere)
{
    Imprime({910}, ImprimeNotaAvulsaFeldis);
    const DotMatrixPage& f = Pagina();
    EXPECT_EQ(f.At(1, 127), "000800");
    EXPECT_EQ(f.FontAt(1, 127), TFonte(expandido));
    EXPECT_EQ(f.At(6, 108), "");
    EXPECT_EQ(f.At(18, 149), f.At(15, 149)); // the departure date on the address line
    EXPECT_EQ(f.At(32, 11), "   1001");
    EXPECT_EQ(f.At(58, 23), "1.498,00");
    EXPECT_EQ(f.At(65, 12), "Transportes Rota Fria Ltda");
    EXPECT_EQ(f.At(76, 12), "PRODUTO INSPECIONADO PELO SIF 987. CONSERVAR RESFRIADO ENTRE 0 E 4 GRA");
    EXPECT_EQ(f.At(82, 91), "A-02013000");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaFeldis");

    // Pelloth: no carrier prints a blank name, and there is no ICMS table nor classifications.
    Imprime({911}, ImprimeNotaAvulsaPelloth);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(7, 106), "000801");
    EXPECT_EQ(p.At(34, 11), "   2001");
    EXPECT_EQ(p.At(35, 20), "ENTREGA NA PROPRIEDADE RURAL.");
    EXPECT_EQ(p.At(63, 141), "496,00");
    EXPECT_EQ(p.At(67, 12), "");
    EXPECT_EQ(p.At(72, 45), "CAIXA");
    EXPECT_EQ(p.At(85, 91), "");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaPelloth");
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "I");
}
