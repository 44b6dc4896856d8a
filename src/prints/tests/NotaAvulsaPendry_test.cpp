// The Pendry edition's standalone invoices of goods and services: two item areas, each carrying its own total over
// pages, the withholding under the services, the ISS beside them.
#include "prints/tests/NotaAvulsa.h"

#include "testing/Pdf.h"

namespace {

struct AvulsaPendry : NotaAvulsa {
    AvulsaPendry()
    {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 800 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 801, OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    }

    /// Gives invoice 911 services of the values given and that description, the k-th withholding k times `irrf`.
    void ComServicos(std::vector<double> valores, double irrf = 0, const QString& descricao = "SERVICO")
    {
        // The callback turns a service's position, counted from 1, into its withholding rate: with
        // irrf 1 the first gets 1 per cent and the second 2. The position is also added to the
        // description, giving "SERVICO 1", "SERVICO 2". A second call replaces the services of the
        // first.
        ComServicosRetidos(
            valores, [irrf](int k) { return irrf * k; }, descricao);
    }

    // Whatever the table's name suggests, these rows are the invoice's goods. Removing them leaves
    // the services as the only reason for a second page.
    void SemProdutos() { Sql("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 911"); }

    void ImprimePendry(std::vector<Variant> notas)
    {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
        Imprime(std::move(notas), ImprimeNotaAvulsaPendry);
    }
};

} // namespace

TEST_F(AvulsaPendry, PlacesGoodsAndServicesInTheirAreasAndShowsThePreview)
{
    // The stored 800 prints and is recorded in the titles, while the sequence stays at 1520
    // because 800 is lower.
    ImprimePendry({910});
    ASSERT_TRUE(prints.Last().Previewed);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 100);
    EXPECT_EQ(p.At(5, 100), "000800");
    EXPECT_EQ(p.FontAt(5, 100), TFonte(expandido));
    EXPECT_EQ(p.At(7, 102), "XX");
    EXPECT_EQ(p.At(12, 58), "5.101");
    EXPECT_EQ(p.At(15, 12), "104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(26, 59), QString("AV910-1").rightJustified(20));
    EXPECT_EQ(p.At(26, 85), QString("AV910-2").rightJustified(20));
    // Two equal titles of 711,55 make up the 1.423,10 of the total.
    EXPECT_EQ(p.At(29, 59), QString("711,55").rightJustified(20));
    // The product from line 30, its description in pieces of 45; the service row on line 52.
    EXPECT_EQ(p.At(30, 7), "   1001");
    EXPECT_EQ(p.At(30, 16), "PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM ");
    EXPECT_EQ(p.At(31, 16), "PECAS INTEIRAS DE APROXIMADAMENTE UM QUILO E ");
    EXPECT_EQ(p.At(32, 16), "MEIO, CAIXA DE VINTE QUILOS");
    EXPECT_EQ(p.At(30, 64), "    020");
    EXPECT_EQ(p.At(30, 104), "    62,90");
    EXPECT_EQ(p.At(30, 125), "  1.258,00");
    EXPECT_EQ(p.At(30, 139), "12");
    EXPECT_EQ(p.At(33, 16), "TRASEIRO BOVINO RESFRIADO");
    EXPECT_EQ(p.At(52, 20), "ETIQUETAGEM E PALETIZACAO");
    EXPECT_EQ(p.At(52, 8), "    000");
    // The body observation one line under the products.
    EXPECT_EQ(p.At(35, 16), "VENDA DE MERCADORIA COM DESCONTO COMERCIAL DE 5 POR CENTO.");
    EXPECT_EQ(p.At(56, 144), "       0,0");
    EXPECT_EQ(p.At(62, 144), "      0,00");
    EXPECT_EQ(p.At(66, 23), "1.498,00");
    EXPECT_EQ(p.At(68, 23), "0,00");
    EXPECT_EQ(p.At(68, 141), "1.423,10");
    EXPECT_EQ(p.At(71, 93), "1");
    EXPECT_EQ(p.At(75, 116), "42,500");
    EXPECT_EQ(p.At(78, 12), "PRODUTO INSPECIONADO PELO SIF 987. CONSERVAR RESFRIADO ENTRE 0 E 4 GRA");
    EXPECT_FALSE(p.Contains("A TRANSPORTAR"));
    // This place holds the number only on a page that carries on to another, so a single page
    // leaves it empty.
    EXPECT_EQ(p.At(69, 71), "");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaPendry");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Titulos(910), (QStringList{"800-1", "800-2"}));
    EXPECT_EQ(Sequencia(), 1520);
}

TEST_F(AvulsaPendry, TwelveProductsPrintTenAndCarryTheirTotal)
{
    ComItens(12);
    ImprimePendry({911});
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(39, 16), "ITEM 10");
    EXPECT_EQ(Pagina(0).At(40, 28), "A TRANSPORTAR....    100,00");
    EXPECT_EQ(Pagina(0).At(66, 23), "******");
    EXPECT_EQ(Pagina(0).At(69, 71), "000801");
    EXPECT_EQ(Pagina(1).At(5, 100), "000801");
    // Only the length is compared here, not the text.
    EXPECT_EQ(Pagina(1).At(19, 114).size(), 8);
    EXPECT_EQ(Pagina(1).At(26, 8), "DE TRANSPORTE ..... 100,00");
    EXPECT_EQ(Pagina(1).At(27, 16), "ITEM 11");
    EXPECT_EQ(Pagina(1).At(28, 16), "ITEM 12");
    EXPECT_EQ(Pagina(1).At(68, 141), "496,00");
    EXPECT_EQ(Pagina(1).At(69, 71), "");
}

TEST_F(AvulsaPendry, SevenServicesPrintFiveAndCarryTheirTotal)
{
    SemProdutos();
    ComServicos({10, 10, 10, 10, 10, 10, 10});
    ImprimePendry({911});
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(52, 20), "SERVICO 1");
    EXPECT_EQ(Pagina(0).At(56, 20), "SERVICO 5");
    EXPECT_EQ(Pagina(0).At(57, 28), "A TRANSPORTAR....    50,00");
    // The ISS figures wait for the last page, where they cover all seven services: 5,0 and 70,00.
    EXPECT_EQ(Pagina(0).At(56, 144), "**********");
    EXPECT_EQ(Pagina(1).At(52, 2), "DE TRANSPORTE ..... 50,00");
    EXPECT_EQ(Pagina(1).At(53, 20), "SERVICO 6");
    EXPECT_EQ(Pagina(1).At(54, 20), "SERVICO 7");
    EXPECT_EQ(Pagina(1).At(56, 144), "       5,0");
    EXPECT_EQ(Pagina(1).At(62, 144), "     70,00");
}

TEST_F(AvulsaPendry, TheWithholdingPrintsOnceForEachServiceWithTheTotalSoFar)
{
    SemProdutos();
    // The rates are 1 and 2 per cent: 10,00 on the first service, then 2 per cent of 500, another
    // 10,00. The second line therefore shows 20,00, the sum so far beside the rate of its own
    // service.
    ComServicos({1000, 500}, 1);
    ImprimePendry({911});
    EXPECT_EQ(Pagina().At(53, 8), "Imposto de Renda Retido na Fonte 1% : 10,00");
    EXPECT_EQ(Pagina().FontAt(53, 8), TFonte(comp12));
    EXPECT_EQ(Pagina().At(54, 20), "SERVICO 2");
    EXPECT_EQ(Pagina().At(55, 8), "Imposto de Renda Retido na Fonte 2% : 20,00");

    // A description of two passes: before, its withholding printed, and counted, on each.
    SemProdutos();
    ComServicos({1000}, 1, QString(190, 'S'));
    ImprimePendry({911});
    EXPECT_EQ(Pagina().At(52, 20), QString(80, 'S'));
    EXPECT_EQ(Pagina().At(53, 20), QString(80, 'S'));
    EXPECT_EQ(Pagina().At(54, 20), QString(30, 'S') + " 1");
    EXPECT_EQ(Pagina().At(55, 8), "Imposto de Renda Retido na Fonte 1% : 10,00");
    EXPECT_EQ(Pagina().Text().count("Imposto de Renda"), 1);
}

TEST_F(AvulsaPendry, OneProductAndThirteenServicesFinish)
{
    // Before, the product row waited for the services and the services for a full product area, for ever.
    ComItens(1);
    ComServicos(std::vector<double>(13, 10));
    ImprimePendry({911});
    // The text of the whole job is searched, so the test holds however the rows are shared out
    // among the pages.
    const QString texto = prints.Last().Text();
    EXPECT_TRUE(texto.contains("ITEM 1"));
    for (int k = 1; k <= 13; ++k)
        EXPECT_TRUE(texto.contains("SERVICO " + QString::number(k))) << k;
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "I");
}

TEST_F(AvulsaPendry, MoreThanTwentyObservationLinesStopTheInvoiceAndTheOnesBeforePrint)
{
    // 911's product falls in ICMS groups with six observations of three lines: with the body's two, 20 lines.
    auto observacao = [this](const QString& texto) {
        Sql("INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
            "OBSERVACAO, CODIGO_SITUACAO_TRIBUTARIA) "
            "SELECT P.SEQUENCIAL_GRUPO_ICMS, E.CODIGO_REGIAO_UF, 1, '" +
            texto +
            "', '000' FROM TALVO_VEN.PRODUTO P, TALVO_MAT.ESTADO E, TALVO_FIN.CLIENTE C "
            "WHERE P.CODIGO_PRODUTO = '2001' AND C.CODIGO_CLIENTE = 104 AND E.UF = C.UF");
    };
    for (int k = 1; k <= 6; ++k)
        observacao(QString::number(k) + QString(398, 'O'));
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = RPAD('C', 266, 'C') WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    ImprimePendry({911});
    EXPECT_EQ(Pagina().At(51, 16).right(133), QString(133, 'O'));
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "I");

    // One short line more makes twenty-one, over the limit.
    observacao("UMA LINHA A MAIS");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
    user.Expect("A nota possui mais itens que o permitido!");
    EXPECT_THROW(Imprime({910, 911}, ImprimeNotaAvulsaPendry), EAbort);
    // The job closes with the invoice before it; the failing one's page is dropped.
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(Pagina().At(5, 100), "000800");
    // 910 was finished before the failure and stays recorded. 911 remains 'F', so it can still be
    // printed as new.
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "F");
}

TEST_F(AvulsaPendry, TheSamplePlantsInvoicesPrintOnTheirForms)
{
    // Bauru's goods and services, with the withholding of its first service and the ISS of both.
    Imprime({912}, ImprimeNotaAvulsaPendry);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(5, 100), "000311");
    EXPECT_EQ(p.At(15, 12), "105 - Churrascaria Brasa do Oeste Ltda");
    EXPECT_EQ(p.At(30, 16), "TRASEIRO BOVINO RESFRIADO");
    const QString servico =
        "DESOSSA, PORCIONAMENTO E EMBALAGEM A VACUO DOS CORTES DO TRASEIRO, COM ETIQUETAGEM POR PECA "
        "E PESAGEM CONFERIDA NA EXPEDICAO";
    EXPECT_EQ(p.At(52, 20), servico.left(80));
    // The description has 124 characters, so all that follows the first 80 fits on one line.
    EXPECT_EQ(p.At(53, 20), servico.mid(80));
    // The mask rounds only what is shown: 15,00 is 1,5 per cent of 1.000,00, where 2 per cent
    // would give 20,00.
    EXPECT_EQ(p.At(54, 8), "Imposto de Renda Retido na Fonte 2% : 15,00"); // the rate 1,5 in the mask "#0"
    EXPECT_EQ(p.At(55, 20), "ARMAZENAGEM EM CAMARA FRIA");
    EXPECT_EQ(p.At(56, 144), "       5,0");
    // The ISS is taken on both services together: 5 per cent of 1.500,00.
    EXPECT_EQ(p.At(59, 144), "     75,00");
    EXPECT_EQ(p.At(62, 144), "  1.500,00");
    EXPECT_EQ(p.At(79, 93), "   5101");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaPendryAmostra");

    // Marília's and Londrina's on the Vespra edition: the highest company, 5, prints both on Selwyn's form.
    DefineClausulaIn(0, {913, 914});
    prints.Confirm();
    // EAbort does not mean a failed print here: both pages are in the job and 913 ends as 'I'.
    EXPECT_THROW(ImprimeNotaAvulsaVespra(tela, rd), EAbort);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    QStringList numeros{Pagina(0).At(2, 120), Pagina(1).At(2, 120)};
    // Sorted because the test does not rely on the order in which the two invoices print.
    numeros.sort();
    EXPECT_EQ(numeros, (QStringList{"004121", "005076"}));
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaVespraAmostra");
    EXPECT_EQ(Nota(913, "SITUACAO").AsString(), "I");
    // Company 5's sequence stands at the higher of the two printed numbers.
    EXPECT_EQ(
        SelectValue("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 5").AsInteger(),
        5076);
}
