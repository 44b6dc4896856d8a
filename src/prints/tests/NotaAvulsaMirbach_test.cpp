// The Mirbach edition's standalone invoices: the company's parameters choose the kind mark and the IPI columns; a
// controlled form draws the number when the invoice starts and records it after its last line.
#include "prints/tests/NotaAvulsa.h"

#include "testing/Pdf.h"

namespace {

// Prints sample invoices through ImprimeNotaAvulsaMirbach, checks the text at exact line and
// column positions, then reads back what the print left in the database. The fixture stores number
// 800 in invoice 910 and 801 in 911, so a printed 1521 shows that the sequence was used instead.
// Parametros has to run before the print, because it writes the row of company 1 that decides the
// layout. ImprimeMirbach reopens the invoices and drops earlier output, which lets one test print
// several times and look at the newest job alone.
struct AvulsaMirbach : NotaAvulsa {
    AvulsaMirbach()
    {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 800 WHERE SEQUENCIAL_NOTA_SAIDA = 910");
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 801, OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 911");
        rd.TamanhoQteLinhas = 70;
        rd.TamanhoQteColunas = 170;
    }

    void Parametros(int tipoNota, int ipi, double percentualBase = 0, int imprimeFrete = 0)
    {
        Sql(QString(
                "UPDATE TALVO_VEN.PARAMETROS SET IMPRIME_TIPO_NOTA = %1, IMPRIME_IPI_NOTA = %2, PERCENTUAL_BASE = %3, "
                "IMPRIME_FRETE_NOTA = %4 WHERE CODIGO_EMPRESA = 1")
                .arg(tipoNota)
                .arg(ipi)
                .arg(percentualBase)
                .arg(imprimeFrete));
    }

    void ImprimeMirbach(std::vector<Variant> notas)
    {
        // There is no WHERE, so the whole table returns to 'F'. A recorded print leaves 'I', and a
        // second print in the same test would otherwise start from an invoice already marked as
        // printed.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F'");
        prints.Outputs.clear();
        Imprime(std::move(notas), ImprimeNotaAvulsaMirbach);
    }
};

} // namespace

TEST_F(AvulsaMirbach, ControlledFormsDrawTheNumberAndRecordItAfterTheLastLine)
{
    // With this flag the stored 800 is passed over: the sequence stands at 1520, so the form gets
    // 1521, padded to six digits.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
    Parametros(1, 1);
    ImprimeMirbach({910});
    ASSERT_TRUE(prints.Last().Previewed);
    ASSERT_EQ(prints.Job().Pages.size(), 1u);
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.Lines, 70); // the host's page
    EXPECT_EQ(p.At(8, 105), "XX");
    EXPECT_EQ(p.At(7, 148), "001521");
    EXPECT_EQ(p.FontAt(7, 148), TFonte(expandido));
    EXPECT_EQ(p.At(14, 5), "VENDA DE PRODUCAO DO ESTABELECIMENTO");
    EXPECT_EQ(p.FontAt(14, 5), TFonte(comp17));
    // The customer as the base statement names it: the entity's code, " - " and its name.
    EXPECT_EQ(p.At(17, 5), "104 - Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(17, 115), "37.450.928/0001-88");
    EXPECT_EQ(p.At(21, 120), "562038488118");
    // The items from line 28, with the IPI columns; descriptions in pieces of 53.
    EXPECT_EQ(p.At(28, 5), "    1001");
    // The cut falls after 53 characters whether or not a word ends there: "PECAS IN" here,
    // "TEIRAS" on the next line.
    EXPECT_EQ(p.At(28, 15), "PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS IN");
    EXPECT_EQ(p.At(29, 15), "TEIRAS DE APROXIMADAMENTE UM QUILO E MEIO, CAIXA DE V");
    EXPECT_EQ(p.At(28, 86), "000");
    EXPECT_EQ(p.At(28, 95), "    020");
    EXPECT_EQ(p.At(28, 127), "  1.258,00");
    EXPECT_EQ(p.At(28, 142), "12,00");
    EXPECT_EQ(p.At(28, 148), "0,00");
    EXPECT_EQ(p.At(28, 154), "    0,00");
    EXPECT_EQ(p.At(41, 9), "VENDA DE MERCADORIA COM DESCONTO COMERCIAL DE 5 POR CENTO.");
    EXPECT_EQ(p.At(45, 26), "1.498,00");
    EXPECT_EQ(p.At(45, 116), "0,00");
    // The total after the 5 per cent discount: 1.498,00 less 74,90.
    EXPECT_EQ(p.At(47, 148), "1.423,10");
    EXPECT_EQ(p.At(50, 103), "ABC1D23");
    EXPECT_EQ(p.FontAt(50, 103), TFonte(comp12));
    EXPECT_EQ(p.At(57, 10), "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
    EXPECT_EQ(p.At(61, 1), "PRODUTO INSPECIONADO PELO SIF 987. CONSERVAR RESFRIADO ENTRE 0 E 4 GRAUS CELSIUS");
    EXPECT_EQ(p.At(62, 1), ".");
    EXPECT_EQ(p.At(63, 10), "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
    EXPECT_EQ(p.At(68, 107), "001521");
    PdfReader(prints.Job().Document()).SavePictures("NotaAvulsaMirbach");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(910, "NOTA_SAIDA").AsInteger(), 1521);
    EXPECT_EQ(Titulos(910), (QStringList{"1521-1", "1521-2"}));
    EXPECT_EQ(Sequencia(), 1521);
}

TEST_F(AvulsaMirbach, AFormNotControlledRecordsTheStoredNumberWithoutLoweringTheSequence)
{
    // Kind 2 leaves the mark's place empty, where kinds 1 and 3 print "XX". Without the IPI the
    // remaining columns move right: "000" goes from column 86 to 92 and the item's total from 127
    // to 147.
    Parametros(2, 0);
    ImprimeMirbach({910});
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(8, 105), "");
    EXPECT_EQ(p.At(7, 148), "000800");
    // Without the IPI columns.
    EXPECT_EQ(p.At(28, 92), "000");
    EXPECT_EQ(p.At(28, 147), "  1.258,00");
    EXPECT_EQ(p.At(28, 159), "12,00");
    // The total placed at column 147 runs across 148, yet this is empty: At finds a text by the
    // column where it starts.
    EXPECT_EQ(p.At(28, 148), "");
    EXPECT_EQ(p.At(45, 120), "0,00");
    EXPECT_EQ(Nota(910, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Titulos(910), (QStringList{"800-1", "800-2"}));
    // Before, the sequence took the stored number, lower than the numbers already given.
    EXPECT_EQ(Sequencia(), 1520);
}

TEST_F(AvulsaMirbach, FifteenItemsCarryToASecondPage)
{
    ComItens(15);
    ImprimeMirbach({911});
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    EXPECT_EQ(Pagina(0).At(41, 15), "ITEM 14");
    EXPECT_EQ(Pagina(0).At(42, 28), "A TRANSPORTAR....    140,00");
    // A page that carries its total shows asterisks in place of the invoice's totals.
    EXPECT_EQ(Pagina(0).At(45, 26), "******");
    EXPECT_EQ(Pagina(0).At(50, 9), "****************");
    EXPECT_EQ(Pagina(0).At(68, 107), "000801");
    EXPECT_EQ(Pagina(1).At(7, 148), "000801");
    EXPECT_EQ(Pagina(1).At(27, 10), "DE TRANSPORTE .....  140,00");
    EXPECT_EQ(Pagina(1).At(28, 15), "ITEM 15");

    // A single page of 14.
    ComItens(14);
    ImprimeMirbach({911});
    EXPECT_EQ(prints.Job().Pages.size(), 1u);
}

TEST_F(AvulsaMirbach, TheFreightServiceAndThePlantsOwnLines)
{
    // The freight figures follow from these values: 20 per cent of the 500,00 freight is the base
    // of 100,00, and 12 per cent of that base is the 12,00 of ICMS.
    Parametros(3, 0, 20, 1);
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET FRETE = 500, ALIQUOTA_FRETE = 12, OBSERVACOES_ADICIONAIS = NULL "
        "WHERE SEQUENCIAL_NOTA_SAIDA = 911");
    ImprimeMirbach({911});
    const DotMatrixPage& p = Pagina();
    EXPECT_EQ(p.At(8, 105), "XX");
    EXPECT_EQ(p.At(57, 10), "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
    EXPECT_EQ(p.At(58, 10), "VALOR DA PRESTACAO R$              500,00");
    EXPECT_EQ(p.At(59, 10), "BASE DE CALCULO    R$              100,00");
    EXPECT_EQ(p.At(60, 10), "ICMS A SER RETIDO  R$               12,00");
    EXPECT_TRUE(p.At(61, 10).startsWith("RESPONSAVEL PELO ICMS - "));
    EXPECT_EQ(p.At(62, 10), "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");

    // Plant 6 with ICMS debited: its base before the closing line.
    DefineClausulaIn(0, {915});
    prints.Confirm();
    // The row must exist before the print, as the "BASE ICMS" line comes from it. Its figures
    // agree: 12 per cent of 868 is 104.16.
    Sql("INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, "
        "CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO) "
        "VALUES (9151, 915, 1, 1, 868, 12, 104.16)");
    ImprimeNotaAvulsaMirbach(tela, rd);
    const DotMatrixPage& q = Pagina();
    EXPECT_EQ(q.At(61, 1), "PRODUTO INSPECIONADO PELO SIF 9876.");
    EXPECT_EQ(q.At(62, 10), "BASE ICMS(R$ 868,00)");
    EXPECT_EQ(q.At(63, 10), "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
    EXPECT_EQ(q.At(7, 148), "006231");

    // A natural person without a rural property is exempt.
    Sql("UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = 'F' WHERE CODIGO_CLIENTE = 104");
    // Invoice 910 belongs to customer 104, whose registration 562038488118 stood at this same
    // position in the first test.
    ImprimeMirbach({910});
    EXPECT_EQ(Pagina().At(21, 120), "ISENTO");
}
