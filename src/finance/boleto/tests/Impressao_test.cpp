/*
 * Checks boletos from the outside: a sample title is turned into a PDF or sent to a captured
 * printer, and the test reads back the text, bar codes, positions or pixels. The fixture fixes the
 * clock, captures print jobs and keeps the list of instructions that GerarPDF fills. Tests that
 * need the PDF go through Pdf, and those that need the printed text through Impresso. The expected
 * values come from the fields of Exemplo, so a change there changes what these tests must find.
 */
#include "finance/boleto/impressao/Boleto.h"
#include "finance/boleto/tests/Exemplo.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "testing/Pdf.h"
#include "testing/PrintCapture.h"
#include "testing/Test.h"

namespace {

// The test framework makes a new fixture for each test, so captured jobs and instructions do not
// carry over from one test to the next.
class Impressao : public testing::Test {
protected:
    // Print dates and PDF file names come from the clock; fixed here, they read 03/02/2025 and end
    // in 03022025140509.
    Impressao() { Clock::Set(EncodeDate(2025, 2, 3) + EncodeTime(14, 5, 9)); }

    // With "X" the PDF is made without a print job, which the tests confirm by finding
    // prints.Outputs empty. As a side effect the call leaves the instructions in instrucoes.
    PdfReader Pdf(const TBolTitulo& titulo) { return PdfReader::FromFile(titulo.GerarPDF("X", "A", instrucoes)); }

    // Reads the last captured job, so the text belongs to this call even when a test prints
    // several titles.
    QString Impresso(const TBolTitulo& titulo)
    {
        titulo.Imprimir();
        return prints.Last().Text();
    }

    PrintCapture prints;
    QStringList instrucoes;
};

TEST_F(Impressao, ThePdfScansToTheBarCodeAndShowsTheTitle)
{
    const PdfReader pdf = Pdf(ExemploBradesco());
    pdf.SavePictures("boleto-237");

    EXPECT_EQ(pdf.PageCount(), 1);
    // The 44 digits are bank and currency 2379, check digit 6, due date factor 1007, 0000015000
    // cents, then agency 1234, portfolio 09, our number 00000000123, account 0012345 and a closing
    // 0. The factor is 1007 because 01/03/2025 is day 10007 of the count, which restarts at 1000
    // after 9999.
    EXPECT_EQ(pdf.Barcodes(), QStringList{"23796100700000150001234090000000012300123450"});
    for (const char* texto : {"237-2", "BRADESCO S.A.", "23791.23405 90000.000019 23001.234501 6 10070000015000",
                              "01/03/2025", "03/02/2025", "09/00000000123-9", "150,00", "AÇOUGUE SÃO JOÃO",
                              "CPF: 529.982.247-25", "87013-010 CENTRO MARINGÁ PR"})
        EXPECT_CONTAINS(pdf.Text(), texto);
    EXPECT_FALSE(pdf.Text().contains("Avalista"));
    EXPECT_TRUE(prints.Outputs.empty());
}

// The street line is the street, ", ", the number, three blanks and the complement, whichever of them is empty.
TEST_F(Impressao, ThePayersStreetLineJoinsItsPartsWithTheirSeparators)
{
    // The expected texts have one blank where the line has three: the text read from the PDF does
    // not keep the run, while Impresso does, as the six blanks in a bank 399 case show.
    const struct {
        const char* numero;
        const char* complemento;
        const char* impresso;
    } casos[] = {
        {"120", "Sala 3", "RUA DAS FLORES, 120 SALA 3"},
        {"", "Sala 3", "RUA DAS FLORES, SALA 3"},
        {"", "", "RUA DAS FLORES,"},
    };
    for (const auto& caso : casos) {
        TBolTitulo titulo = ExemploBradesco();
        titulo.Sacado.Endereco.Numero = caso.numero;
        titulo.Sacado.Endereco.Complemento = caso.complemento;
        EXPECT_CONTAINS(Pdf(titulo).Text(), caso.impresso);
    }
}

TEST_F(Impressao, EachLayoutScansWithAllItsSectionsOnTwoPages)
{
    // Each bank is paired with a text of its own layout. The key for 021 starts with our number
    // 2468013 filled to eight digits, followed by account 56789 and its digit 3 filled to eleven.
    const std::pair<const char*, const char*> layouts[] = {
        {"604", "Recibo Pagador"},
        {"021", "CHAVE ASBACE: 0246801300000567893402173"},
        {"104", "SAC CAIXA"},
        {"399", "CNR - COBRANÇA NÃO REGISTRADA"},
    };
    for (const auto& [banco, proprio] : layouts) {
        SCOPED_TRACE(banco);
        TBolTitulo titulo = Exemplo(banco);
        titulo.CobrancaRegistrada = 0;
        titulo.ImprimeComprovanteEntrega = aSim;
        titulo.ImprimeFichaRegistro = tSim;
        titulo.Cedente.LinhaDigitavelRecibPagador = "1";
        titulo.Cedente.EnderecoCedente = titulo.Cedente.Endereco.Rua = "Rodovia PR-317, km 8 - Maringá - PR";
        titulo.SacadoAvalista.Nome = "Fomento Paraná";
        // Fifteen digits with a zero in front; the sheet must still show the 14 of the CNPJ,
        // 11.444.777/0001-61.
        titulo.SacadoAvalista.NumeroCPFCGC = "011444777000161";
        titulo.Instrucoes = {"Não receber após 30 dias do vencimento."};
        const PdfReader pdf = Pdf(titulo);
        pdf.SavePictures(QString("boleto-") + banco);

        // Stops the test here if the second page is missing, since the next check reads the bar
        // code from it. The optional sections fill the first page.
        ASSERT_EQ(pdf.PageCount(), 2);
        EXPECT_EQ(pdf.Barcodes(2), QStringList{titulo.CodigoBarra().Codigo});
        for (const char* texto : {proprio, "Comprovante de Entrega", "Ficha de Registro", "CNPJ: 11.444.777/0001-61"})
            EXPECT_CONTAINS(pdf.Text(1), texto);
    }
}

// Values stand where the layout puts them below their rules: in the delivery receipt the payer's name 2 px above the
// our number beside it, and in the other sections the beneficiary's agency and code 9 px below the name at its left.
TEST_F(Impressao, ValuesStandBelowTheirRulesAsTheLayoutPlacesThem)
{
    TBolTitulo titulo = Exemplo("604");
    titulo.ImprimeComprovanteEntrega = aSim;
    titulo.Cedente.EnderecoCedente = "Rodovia PR-317, km 8";
    const PdfReader pdf = Pdf(titulo);

    const QList<MmRect> nomes = pdf.FindAll("AÇOUGUE");
    // Agency 1234 with digit 5, portfolio 19 in three digits, then our number in ten and its check
    // digit.
    const QList<MmRect> nossos = pdf.FindAll("12345/019/0002468013-0");
    // The sizes are asserted first because the indexes below would otherwise run past the lists.
    ASSERT_GE(nomes.size(), 2);
    ASSERT_GE(nossos.size(), 2);
    // Y grows down the page, so a positive difference means that our number stands lower than the
    // name. Positions are in millimetres, hence the conversion from pixels.
    EXPECT_NEAR(nossos[0].Y - nomes[0].Y, PxToMm(2), 0.05) << "delivery receipt";

    const QList<MmRect> cedentes = pdf.FindAll("FRIGORÍFICO");
    const QList<MmRect> codigos = pdf.FindAll("12345/000432108");
    ASSERT_GE(cedentes.size(), 2);
    ASSERT_GE(codigos.size(), 2);
    // Index 1 skips the match in the delivery receipt, which is printed first, and takes the one
    // in the payer's receipt.
    EXPECT_NEAR(codigos[1].Y - cedentes[1].Y, PxToMm(9), 0.05) << "payer's receipt";
}

TEST_F(Impressao, BanksAndCorrespondentsHaveTheirOwnTexts)
{
    // Bank, correspondent and expected text. A correspondent can change even the bank's printed
    // code: 237 shows 237-2 on its own and 237-4 with 707.
    const std::array<const char*, 3> casos[] = {
        {"033", "", "RCR"},
        {"748", "", "748-X"},
        {"237", "707", "237-4"},
        {"237", "707", "FRIGORÍFICO BOA CARNE LTDA / BANCO DAYCOVAL S.A"},
        {"399", "637", "FRIGORÍFICO BOA CARNE LTDA      CNPJ: 11222333000181"},
        {"399", "", "REAL"},
        {"422", "", "Local de Pagamento (Pagável preferencialmente em qualquer Agência Banco Safra)"},
    };
    for (const auto& [banco, correspondente, texto] : casos) {
        TBolTitulo titulo = Exemplo(banco);
        titulo.Carteira = "101";
        titulo.Cedente.ContaBancaria.BancoCorrespondente = correspondente;
        EXPECT_CONTAINS(Impresso(titulo), texto);
    }

    // A guarantor, or a beneficiary's tax number, of blanks is none.
    TBolTitulo semAvalista = Exemplo("399");
    // The same pair of banks prints the tax number after the name in the table above, so its
    // absence below is due to the blank number.
    semAvalista.Cedente.ContaBancaria.BancoCorrespondente = "637";
    semAvalista.Cedente.NumeroCPFCGC = "   ";
    semAvalista.SacadoAvalista.Nome = "   ";
    const QString impresso = Impresso(semAvalista);
    EXPECT_FALSE(impresso.contains("Sacador / Avalista")) << impresso.toStdString();
    EXPECT_FALSE(impresso.contains("LTDA      CNPJ")) << impresso.toStdString();

    TBolTitulo itau = Exemplo("341");
    // Differs from the title's own 1.234,50, so a match can only be the charged amount. It is
    // printed until CobrancaRegistrada is set to 0.
    itau.ValorCobrado = 1300;
    EXPECT_CONTAINS(Impresso(itau), "1.300,00");
    itau.CobrancaRegistrada = 0;
    EXPECT_FALSE(Impresso(itau).contains("1.300,00"));
    EXPECT_FALSE(Impresso(itau).contains("(+) Outros Acréscimos"));
}

TEST_F(Impressao, TheCallerGetsTheInstructionsInPrintOrder)
{
    TBolTitulo titulo = Exemplo("237");
    titulo.Instrucoes = {"Pedido 77"};
    titulo.DataProtesto = EncodeDate(2025, 3, 10);
    titulo.ValorAbatimento = 1000;
    titulo.ValorDesconto = 5;
    titulo.ValorMoraJuros = 0.41;
    titulo.DataMoraJuros = EncodeDate(2025, 3, 2);
    // Called for its side effect on instrucoes. The dates and amounts above add nothing to the
    // list while GeraObsevacaoPadraoVariaveis is not set.
    Pdf(titulo);
    EXPECT_EQ(instrucoes, QStringList{"Pedido 77"});

    titulo.GeraObsevacaoPadraoVariaveis = 1;
    titulo.Cedente.RazaoSocial = "Boa Carne";
    titulo.Cedente.Endereco = titulo.Sacado.Endereco;
    titulo.Cedente.ContaBancaria.BancoCorrespondente = "320";
    EXPECT_CONTAINS(Pdf(titulo).Text(), "Protestar em 10/03/2025");
    // The generated lines for protest, rebate, discount and interest come before the title's own
    // instruction, and the beneficiary's lines after it. The list is replaced on each call: the
    // "Pedido 77" of the earlier one is not left in front.
    EXPECT_EQ(instrucoes, (QStringList{
                              "Protestar em 10/03/2025",
                              "Conceder abatimento de R$ 1.000,00 para pagamento até 01/03/2025",
                              "Conceder desconto de R$ 5,00",
                              "Cobrar juros de R$ 0,41 por dia de atraso para pagamento a partir de 02/03/2025",
                              "Pedido 77",
                              "Titulo cedido fiduciariamente, não pagar diretamente a Boa Carne",
                              "Boa Carne CNPJ: 11222333000181",
                              "Rua das Flores, 120 - 87013010 Centro Maringá PR",
                          }));

    // For this bank the title's own instruction comes first, with the other fields unchanged.
    titulo.Cedente.ContaBancaria.Banco.Codigo = "329";
    Pdf(titulo);
    EXPECT_EQ(instrucoes.first(), "Pedido 77");
}

TEST_F(Impressao, ThePdfStaysInTheTemporaryFolderAndIsPrintedOrShownOnRequest)
{
    TBolTitulo titulo = Exemplo("237");
    // Slashes and dots that would lead out of the folder if they were used as a path. In the file
    // name each slash becomes a dash, giving "-..-45-1", while the job title keeps the number as
    // typed.
    titulo.NumeroDocumento = "/../45/1";
    prints.Installed << "Gerar pdf";

    const QString caminho = titulo.GerarPDF("I", "A", instrucoes);
    EXPECT_EQ(caminho, TempFolder() + "Tit2468013-..-45-103022025140509.pdf");
    EXPECT_LE(ReadFile(caminho).size(), 40'000);
    EXPECT_EQ(prints.Last().Options.Printer, "Epson LX-300");
    EXPECT_EQ(prints.Document().Title, " Cobrança - /../45/1  BRADESCO S.A. - Sacado: Açougue São João");
    // "M" instead of "A" sends the job to the installed printer named "Gerar pdf".
    titulo.GerarPDF("I", "M", instrucoes);
    EXPECT_EQ(prints.Last().Options.Printer, "Gerar pdf");
    titulo.GerarPDF("V", "M", instrucoes);
    titulo.Visualizar();
    // Two printed jobs, then the previews from "V" and Visualizar; the count must hold before
    // indexes 2 and 3 are read.
    ASSERT_EQ(prints.Outputs.size(), 4u);
    EXPECT_TRUE(prints.Outputs[2].Previewed && prints.Outputs[3].Previewed);
}

TEST_F(Impressao, AFaultyTitleGivesNoBoleto)
{
    TBolTitulo titulo = Exemplo("237");
    // In cents this is 10000000000, eleven digits, one more than the amount's ten in the bar code.
    titulo.ValorDocumento = 100'000'000;
    EXPECT_ERROR(Pdf(titulo), "O valor 100.000.000,00 não cabe");
    // Zeros alone count as no number, just like an empty or blank text.
    for (const char* numero : {"000", "", "   "}) {
        titulo.NossoNumero = numero;
        EXPECT_ERROR(titulo.Imprimir(), "Nosso Número em branco ou Inválido (" + QString(numero) + ")!");
    }
    EXPECT_ERROR(Pdf(Exemplo("999")), "O banco 999 não está disponível");
    // The refusals must leave nothing behind, neither a file nor a print job.
    EXPECT_TRUE(ListFiles(TempFolder(), "*.pdf").isEmpty());
    EXPECT_TRUE(prints.Outputs.empty());
}

TEST_F(Impressao, ALogoTakesThePlaceOfTheName)
{
    WriteSetting("Boleto", "Logotipos", TestPath());
    // The picture is found by the bank's code in the folder set above.
    WriteFile(TestPath("748.png"), PrintImage::FromBars({120}, 30).Png());

    // Splitting into lines makes contains compare whole lines, so the name inside a longer line
    // does not count.
    EXPECT_FALSE(Impresso(Exemplo("748")).split('\n').contains("SICREDI"));
    EXPECT_TRUE(prints.Document().PageImage(1).IsDark(100, 38));
    EXPECT_TRUE(Impresso(Exemplo("756")).split('\n').contains("SICOOB"));

    // A bank that the layout shows by its name keeps it, even with a picture at hand.
    WriteFile(TestPath("004.png"), PrintImage::FromBars({120}, 30).Png());
    EXPECT_TRUE(Impresso(Exemplo("004")).split('\n').contains("BANCO DO NORDESTE"));
    EXPECT_FALSE(prints.Document().PageImage(1).IsDark(100, 38));

    // The delivery receipt of banks 707 and 224 has neither picture nor name; their other sections have the picture.
    for (const char* banco : {"707", "224"}) {
        WriteFile(TestPath(QString(banco) + ".png"), PrintImage::FromBars({120}, 30).Png());
        TBolTitulo titulo = Exemplo(banco);
        titulo.ImprimeComprovanteEntrega = aSim;
        Pdf(titulo).SavePictures("boleto-" + QString(banco) + "-entrega");
        const QString texto = Impresso(titulo);
        EXPECT_FALSE(texto.split('\n').contains(titulo.Conta().Banco.Nome())) << banco;
        EXPECT_CONTAINS(texto, "Comprovante de Entrega");
        const PrintImage pagina = prints.Document().PageImage(1);
        EXPECT_FALSE(pagina.IsDark(100, 38)) << banco;
        // The next section starts 187 units lower on a page 1123 high, scaled here to the
        // picture's height.
        EXPECT_TRUE(pagina.IsDark(100, 38 + 187 * pagina.Height() / 1123)) << banco;
    }
}

TEST_F(Impressao, TheCompensationPictureHoldsTheBarsWhateverTheSections)
{
    TBolTitulo titulo = ExemploBradesco();
    const PrintImage ficha = titulo.ImagemFichaCompensacao();
    EXPECT_EQ(ficha.Width(), titulo.ImagemBoleto().Width());

    int escuros = 0;
    // Counts dark pixels along one row through the bars; more than a third of the 450 must be
    // dark.
    for (int x = 0; x < 450; ++x)
        escuros += ficha.IsDark(x, 345);
    EXPECT_GT(escuros, 150);
}

} // namespace
