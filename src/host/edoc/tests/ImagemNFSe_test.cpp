/*
 * Checks the printed image of a service invoice by reading the text back from its PDF. Nota builds
 * an authorised invoice around the lines of an RPS, and Texto draws it and returns its text on one
 * line. One test uses the municipality's field names with several services, the other the standard
 * names with withheld ISS and print data.
 */
#include "host/edoc/ImagemNFSe.h"

#include "testing/Pdf.h"
#include "testing/Test.h"

namespace {

// The fixed values are the same in both tests, so differences in the printed text come from the
// RPS lines and from what a test changes afterwards.
NFSeAutorizada Nota(const QStringList& rps)
{
    return {rps, "77", "1", "NFSE9", "30/12/2026 10:15:00", "48217365000107", "Tarvane", false};
}

QString Texto(const NFSeAutorizada& nota)
{
    const PrintDocument imagem = ImagemNFSe(nota);
    // A layout that spills onto a second page fails here, whichever test draws it.
    EXPECT_EQ(imagem.PageCount(), 1);
    // simplified() turns line breaks and runs of spaces into single spaces, so an expected text
    // may span neighbouring cells of a table, such as "2 100,00 200,00".
    return PdfReader(imagem).Text().simplified();
}

} // namespace

TEST(ImagemNFSe, TheMunicipalitysLayoutListsEachServiceAndTotalsThemWithTheirOwnRates)
{
    // Two services follow one RPS header: 2 × 100,00 = 200,00 and 3 × 50,00 = 150,00, in total
    // 350,00. The ISS is worked out for each at its own rate, 4,00 + 7,50 = 11,50, though the
    // total line shows just 5,00%. It is not withheld, so the net value loses only 3,50 and 1,25.
    const QString texto = Texto(Nota({"INCLUIRRPS",
                                      "Numerort=77",
                                      "codigoseriert=1",
                                      "DataEmissaoRT=29/12/2026",
                                      "RazaoTomador=Padaria Pão Quente Ltda",
                                      "CpfCnpjTomador=12345678901",
                                      "Inss=3.50",
                                      "Irrf=1.25",
                                      "DADOSIMPRESSAO=",
                                      "Observacao=Contrato 12/2026",
                                      "SALVARRPS",
                                      "INCLUIRFATURA",
                                      "NumFatura=77-1",
                                      "SALVARFATURA",
                                      "INCLUIRSERVICO",
                                      "Quantidade=2",
                                      "Descricao=MANUTENCAO DE CAMARA",
                                      "Codatividade=1401",
                                      "ValorUnitario=100.00",
                                      "Aliquota=2.00",
                                      "SALVARSERVICO",
                                      "INCLUIRSERVICO",
                                      "Quantidade=3",
                                      "Descricao=TRANSPORTE REFRIGERADO",
                                      "Codatividade=1601",
                                      "ValorUnitario=50.00",
                                      "Aliquota=5.00",
                                      "SALVARSERVICO",
                                      "EmailDestinatario=compras@paoquente.example"}));
    for (const char* esperado :
         {"PREFEITURA MUNICIPAL DE TARVANE", "RPS nº 77, série 1, emitido em 29/12/2026", "Padaria Pão Quente Ltda",
          "123.456.789-01", "MANUTENCAO DE CAMARA 2 100,00 200,00", "TRANSPORTE REFRIGERADO 3 50,00 150,00", "1401",
          // 200,00 at 2 % and 150,00 at 5 %; the withheld INSS and IR leave 345,25.
          "350,00 350,00 5,00% 11,50 Não 345,25", "0,00 0,00 0,00 1,25 3,50", "Contrato 12/2026",
          "compras@paoquente.example"})
        EXPECT_CONTAINS(texto, QString::fromUtf8(esperado));
    // The notice must be absent as well as present at the right time: this invoice is not marked
    // as homologation, the next one is.
    EXPECT_FALSE(texto.contains("HOMOLOGAÇÃO"));
}

TEST(ImagemNFSe, TheStandardLayoutsWithheldIssAndPrintDataAreShown)
{
    // The number here is 78 while Nota passes "77", which shows that the printed RPS number is
    // taken from these lines. The date comes as 2026-12-30 and is expected as 30/12/2026. The
    // print data is one line whose fields are split by "|".
    NFSeAutorizada nota = Nota({"INCLUIRRPS", "NumeroRps=78", "SerieRps=U", "DataEmissao=2026-12-30",
                                "QuantidadeServicos=4", "DiscriminacaoServico=LOCACAO DE CAMARA FRIA",
                                "ValorUnitarioServico=125.00", "AliquotaISS=4.00", "IssRetido=1", "ValorPis=3.25",
                                "dadosimpressao=NumeroFatura=5512|ValorTotalLiquido=476.75|DataVencimentoFatura="
                                "15/01/2027|PrestacaoServ=xxxxx|ValorExtenso=quatrocentos e setenta e seis reais|"
                                "EndCobranca=Rua do Porto, 10|Observacao=LOCACAO AVULSA.",
                                "SALVARRPS"});
    // Set before drawing, as Texto makes the image from the invoice it is given.
    nota.homologacao = true;
    const QString texto = Texto(nota);
    // 4 × 125,00 = 500,00; its ISS of 20,00 is withheld by the taker, with the PIS of 3,25.
    for (const char* esperado :
         {"RPS nº 78, série U, emitido em 30/12/2026", "LOCACAO DE CAMARA FRIA 4 125,00 500,00",
          "500,00 500,00 4,00% 20,00 Sim 476,75", "Fatura nº 5512 Vencimento: 15/01/2027 Valor líquido: R$ 476,75",
          "Valor por extenso: quatrocentos e setenta e seis reais", "Endereço de cobrança: Rua do Porto, 10",
          "LOCACAO AVULSA.", "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"})
        EXPECT_CONTAINS(texto, QString::fromUtf8(esperado));
    // The value of PrestacaoServ is in the print data but must not reach the page.
    EXPECT_FALSE(texto.contains("xxxxx"));
}
