// The Trevane edition's standalone invoices: asked for in the print dialog, with the stored number, and an item block
// of 17 lines a form that carries its running total over.
#include "prints/tests/NotaAvulsa.h"

#include "testing/Pdf.h"

namespace {

struct AvulsaTrevane : NotaAvulsa {
    AvulsaTrevane()
    {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 800 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 801, OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    }

    /// Confirms the print dialog, then the set-up.
    void Imprime(std::vector<Variant> notas, nota_saida::LayoutAvulsa layout)
    {
        prints.Confirm();
        NotaAvulsa::Imprime(std::move(notas), layout);
    }
};

} // namespace

TEST_F(AvulsaTrevane, PlacesEveryBlockAndACancelledDialogPrintsNothing)
{
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'PRIMEIRA LINHA' || CHR(13) || CHR(10) || 'SEGUNDA' "
        "WHERE SEQUENCIAL_NOTA_SAIDA = 910");
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET VALOR_UNITARIO = 5 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 9103");
    prints.Cancel();
    DefineClausulaIn(0, {910});
    ImprimeNotaAvulsaTrevane(tela, rd);
    EXPECT_TRUE(prints.Outputs.empty());
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "F");

    Imprime({910}, ImprimeNotaAvulsaTrevane);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 66);
    EXPECT_EQ(p.At(3, 103), "XX");
    EXPECT_EQ(p.At(3, 144), "000800");
    EXPECT_EQ(p.At(8, 56), "5.101");
    EXPECT_EQ(p.At(11, 1), "104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(11, 104), "37.450.928/0001-88");
    // A product in KG: its quantity at 58 and its weight at 91. The service row in unit "0" is a line of value
    // alone: its quantity reads as 0, and no quantity prints at 94.
    EXPECT_EQ(p.At(19, 2), "   1001");
    EXPECT_EQ(p.At(19, 14), "PICANHA BOVINA RESFRIADA EMBALADA A VACU");
    EXPECT_EQ(p.At(21, 14), "M QUILO E MEIO, CAIXA DE VINTE QUILOS");
    EXPECT_EQ(p.At(19, 58), "    020");
    EXPECT_EQ(p.At(19, 91), "      20,000");
    EXPECT_EQ(p.At(19, 94), "");
    EXPECT_EQ(p.At(19, 126), "  1.258,00");
    EXPECT_EQ(p.At(23, 14), "ETIQUETAGEM E PALETIZACAO");
    EXPECT_EQ(p.At(23, 58), "");
    EXPECT_EQ(p.At(23, 94), "");
    EXPECT_EQ(p.At(23, 106), "    0,0000");
    // The body observation after the items, a line for each carriage return.
    EXPECT_EQ(p.At(24, 1), "PRIMEIRA LINHA");
    EXPECT_EQ(p.At(25, 1), "SEGUNDA");
    EXPECT_EQ(p.At(42, 12), "1.498,00");
    EXPECT_EQ(p.At(44, 138), "1.423,10");
    EXPECT_EQ(p.At(47, 128), "26.541.839/0001-20");
    EXPECT_EQ(p.At(51, 116), "42,500");
    // No tax lines: the additional observations from line 54, in pieces of 79.
    EXPECT_EQ(p.At(54, 1), "PRODUTO INSPECIONADO PELO SIF 987. CONSERVAR RESFRIADO ENTRE 0 E 4 GRAUS CELSIU");
    EXPECT_EQ(p.At(55, 1), "S.");
    EXPECT_EQ(p.At(63, 40), "104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(63, 105), "Valor Total: 1.423,10");
    EXPECT_EQ(p.FontAt(63, 144), TFonte(expandido));
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaTrevane");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(910, "NOTA_SAIDA").AsInteger(), 800);
    EXPECT_EQ(Titulos(910), (QStringList{"800-1", "800-2"}));
}

TEST_F(AvulsaTrevane, SeventeenItemsFillAFormAndTheNextLinesGoOnUnderTheCarriedTotal)
{
    ComItens(17);
    Imprime({911}, ImprimeNotaAvulsaTrevane);
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(Pagina().At(35, 14), "ITEM 17");

    ComItens(18);
    Imprime({911}, ImprimeNotaAvulsaTrevane);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(36, 28), "A TRANSPORTAR....    170,00");
    EXPECT_EQ(Pagina(0).At(42, 12), "******");
    EXPECT_EQ(Pagina(0).At(63, 105), "Valor Total: 496,00");
    EXPECT_EQ(Pagina(1).At(3, 144), "000801");
    EXPECT_EQ(Pagina(1).At(19, 10), "DE TRANSPORTE .....  170,00");
    EXPECT_EQ(Pagina(1).At(20, 14), "ITEM 18");
    EXPECT_EQ(Pagina(1).At(44, 138), "496,00");

    // 34: forms of 17, 16 and 1 item lines.
    ComItens(34);
    Imprime({911}, ImprimeNotaAvulsaTrevane);
    ASSERT_EQ(prints.Job().Pages.size(), 3u);
    EXPECT_EQ(Pagina(1).At(35, 14), "ITEM 33");
    EXPECT_EQ(Pagina(1).At(36, 28), "A TRANSPORTAR....    330,00");
    EXPECT_EQ(Pagina(2).At(19, 10), "DE TRANSPORTE .....  330,00");
    EXPECT_EQ(Pagina(2).At(20, 14), "ITEM 34");
    for (std::size_t pagina = 0; pagina < 3; ++pagina)
        EXPECT_EQ(Pagina(pagina).At(63, 105), "Valor Total: 496,00");
}

TEST_F(AvulsaTrevane, ALongDescriptionAtThePageEndGoesOnOverleaf)
{
    // The seventeenth item's description of 200 characters: its first piece ends the form, the other four go on.
    ComItens(17);
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = RPAD('D', 200, 'D') WHERE "
        "SEQUENCIAL_ITEM_NOTA_SERVICO = 20017");
    Imprime({911}, ImprimeNotaAvulsaTrevane);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(35, 14), QString(40, 'D'));
    EXPECT_EQ(Pagina(0).At(36, 28), "A TRANSPORTAR....    170,00");
    EXPECT_EQ(Pagina(1).At(19, 10), "DE TRANSPORTE .....  170,00");
    for (int linha = 20; linha <= 23; ++linha)
        EXPECT_EQ(Pagina(1).At(linha, 14), QString(40, 'D')) << linha;
}

TEST_F(AvulsaTrevane, AnItemWithoutCodeAndACarrierWithoutTaxNumberStillPrint)
{
    // Before, the item's line stayed blank and its amount left the carried total; an empty tax number stopped the run.
    ComItens(18);
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET CODIGO_PRODUTO = NULL WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 20005");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 301 WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET CGC = NULL WHERE SEQUENCIAL_TRANSPORTADORA = 301");
    Imprime({911}, ImprimeNotaAvulsaTrevane);
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(23, 14), "ITEM 5");
    EXPECT_EQ(Pagina(0).At(23, 126), "     10,00");
    EXPECT_EQ(Pagina(0).At(36, 28), "A TRANSPORTAR....    170,00");
    EXPECT_EQ(Pagina(1).At(47, 128), "");
    EXPECT_EQ(Nota(911, "SITUACAO").AsString(), "I");
}

TEST_F(AvulsaTrevane, TheSetUpFollowsTheDialogAndACancelledOneStillPrints)
{
    DefineClausulaIn(0, {910});
    prints.Confirm();
    prints.Cancel();
    ImprimeNotaAvulsaTrevane(tela, rd);
    EXPECT_EQ(prints.Questions.size(), 2u);
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_EQ(prints.Job().Pages.at(0).At(3, 144), "000800");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
}
