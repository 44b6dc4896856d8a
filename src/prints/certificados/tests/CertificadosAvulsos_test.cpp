// The certificates of Ansbrook, Carrow, Northam and Mirbach.
#include "prints/certificados/tests/Folha.h"

#include "frame/rotinas/Rotinas.h"

namespace {

// Adds nothing to FolhaTest; it only gives these tests a suite name of their own.
struct Avulsos : FolhaTest {};

TEST_F(Avulsos, AnsbrookSetsItsOwnPageAndMarksTheLineBelowTheLastItem)
{
    Linhas(9);
    const QString memo = Letras(100);
    auto paginas = Imprime("ex_impressao_certificado_sanitario_ansbrook", memo);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(std::tuple(paginas[0].Columns, paginas[0].Pitch), std::tuple(94, S10cpp));
    EXPECT_EQ(paginas[0].At(12, 4), "ACÉM CONGELADO");
    EXPECT_EQ(paginas[0].At(12, 55), " 1.000,000");
    EXPECT_TRUE(paginas[0].FontAt(12, 55).IsEmpty());
    // The closing line took the last line; the first piece starts the next sheet.
    EXPECT_EQ(paginas[0].At(21, 3), RepeteCaractere('*', 90));
    EXPECT_EQ(paginas[0].At(21, 4), "CONTINUA...");
    // The observation is cut every 86 characters, so 100 letters give a piece of 86 and one of 14.
    EXPECT_EQ(paginas[1].At(12, 4), memo.left(86));
    EXPECT_EQ(paginas[1].At(13, 4), memo.mid(86));
    EXPECT_EQ(paginas[1].At(27, 17), "ANSBROOK CARNES - SIF 9871");
    EXPECT_EQ(paginas[1].At(32, 55), "3");
}

TEST_F(Avulsos, AnsbrooksThirdPieceStartsAtCharacter173)
{
    Linhas(1);
    // Two pieces hold 2 x 86 = 172 characters. At 172 the third line is empty; at 173 it carries
    // the last letter alone.
    for (int tamanho : {172, 173}) {
        const QString memo = Letras(tamanho);
        auto paginas = Imprime("ex_impressao_certificado_sanitario_ansbrook", memo);
        EXPECT_EQ(paginas[0].At(14, 4), memo.left(86));
        EXPECT_EQ(paginas[0].At(16, 4), memo.mid(172)) << tamanho;
        Fecha();
    }
}

TEST_F(Avulsos, SeveralConsigneesPrintDiversosInTheMembersThatReadTheFlag)
{
    preparo = DoisClientes;
    auto paginas = Imprime("ex_impressao_certificado_sanitario_ansbrook");
    EXPECT_EQ(paginas.back().At(26, 56), "DIVERSOS");
    EXPECT_EQ(paginas.back().At(29, 53), "DIVERSOS");
    Fecha();

    preparo = {};
    paginas = Imprime("ex_impressao_certificado_sanitario_ansbrook");
    EXPECT_EQ(paginas.back().At(26, 56), "Casa de Carnes Três Irmãos Ltda");
}

TEST_F(Avulsos, ASingleCustomerNeverPrintsDiversosWhateverWasPrintedBeforeOnTheForm)
{
    // The Tiller guide keeps no starting consignee, so its own print takes the document for one of several.
    Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_CERTIFICADO_INSPECAO = 'ex_impressao_certificado_sanitario_northam'");
    // The form is left open on purpose, with the flag set by the guide; the certificate is then
    // printed from that same form.
    Imprime("ex_impressao_guia_transito_tiller");
    Form& form = *F_Rel_Nota_Avulsa_Certificado_Inspecao;
    EXPECT_TRUE(form.ImprimeDiversos);
    form.rgTipoDocumento.SetItemIndex(1);
    prints.Outputs.clear();
    user.Click(form.B_Visualiza);
    const DotMatrixPage& p = prints.Job().Pages.at(0);
    EXPECT_EQ(p.At(42, 103), "Casa de Carnes Três Irmãos Ltda");
    EXPECT_EQ(p.At(44, 98), "Presidente Prudente - SP");
}

TEST_F(Avulsos, CarrowFillsTheAreaWithItsObservationAndAsterisks)
{
    const QString memo = Letras(300);
    auto paginas = Imprime("ex_impressao_certificado_sanitario_carrow", memo, 947);
    ASSERT_EQ(paginas.size(), 1u);
    const DotMatrixPage& p = paginas[0];
    EXPECT_EQ(p.Columns, 133);
    EXPECT_EQ(p.At(12, 4), "FARINHA DE CARNE E OSSOS");
    EXPECT_EQ(p.At(12, 76), "      2.000,000");
    // The prefix makes 305 characters: two full lines of 132 and a third with the remaining 41,
    // completed by 91 asterisks. The lines left down to 23 are asterisks only.
    const QString obs = "OBS: " + memo;
    EXPECT_EQ(p.At(14, 4), obs.left(132));
    EXPECT_EQ(p.At(16, 4), obs.mid(264) + RepeteCaractere('*', 132 - 41));
    EXPECT_EQ(p.At(23, 4), RepeteCaractere('*', 132));
    EXPECT_EQ(p.At(25, 76), "      3.000,000");
    EXPECT_EQ(p.At(25, 96), "   42,000");
    // The day printed is that of the print, not the invoice's, so it is compared with today.
    EXPECT_EQ(p.At(35, 75), FormatDateTime("DD", Today()));
}

TEST_F(Avulsos, CarrowsObservationSheetRepeatsTheTotalsOfTheSheetBefore)
{
    Linhas(10);
    auto paginas = Imprime("ex_impressao_certificado_sanitario_carrow", "CARGA LACRADA");
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].At(25, 124), "CONTINUA...");
    EXPECT_EQ(paginas[0].At(28, 33), "BOI DE OURO");
    // The 18 characters of the observation are completed with asterisks up to the width of 132.
    EXPECT_EQ(paginas[1].At(15, 4), ("OBS: CARGA LACRADA" + RepeteCaractere('*', 132)).left(132));
    // The extra sheet has no items of its own, yet its total must be the earlier sheet's rather
    // than start again from zero.
    EXPECT_EQ(paginas[1].At(25, 72), paginas[0].At(25, 72));
}

TEST_F(Avulsos, NorthamFillsItsLongSheetAndPrintsTheFormsBlock)
{
    auto paginas = Imprime("ex_impressao_certificado_sanitario_northam", "LACRE CONFERIDO");
    ASSERT_EQ(paginas.size(), 1u);
    const DotMatrixPage& p = paginas[0];
    EXPECT_EQ(std::tuple(p.Lines, p.Columns), std::tuple(64, 160));
    EXPECT_EQ(p.At(15, 7), "ACÉM CONGELADO");
    // Here the line is 150 wide: 20 characters of text and 130 asterisks.
    EXPECT_EQ(p.At(28, 7), ("OBS: LACRE CONFERIDO" + RepeteCaractere('*', 150)).left(150));
    EXPECT_EQ(p.At(36, 7), RepeteCaractere('*', 150));
    EXPECT_EQ(p.At(38, 25), "4461");
    EXPECT_EQ(p.At(42, 103), "Casa de Carnes Três Irmãos Ltda");
}

TEST_F(Avulsos, NorthamsObservationGoesOnToASheetWithoutAMark)
{
    const QString memo = Letras(1500);
    auto paginas = Imprime("ex_impressao_certificado_sanitario_northam", memo);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].At(36, 7), ("OBS: " + memo).mid(8 * 150, 150));
    EXPECT_FALSE(paginas[0].Contains("CONTINUA..."));
    EXPECT_EQ(paginas[0].At(38, 25), "4461");
    EXPECT_EQ(paginas[1].At(15, 7), ("OBS: " + memo).mid(9 * 150, 150));
    EXPECT_EQ(paginas[1].At(16, 7), ("OBS: " + memo).mid(10 * 150) + RepeteCaractere('*', 145));
    EXPECT_EQ(paginas[1].At(17, 7), RepeteCaractere('*', 150));
    EXPECT_EQ(paginas[1].At(36, 7), RepeteCaractere('*', 150));
}

TEST_F(Avulsos, MirbachsLayoutMovesWithTheBillingMethod)
{
    Linhas(4);
    auto paginas = Imprime("ex_impressao_certificado_sanitario_mirbach");
    EXPECT_EQ(paginas[0].At(12, 15), "ACÉM CONGELADO");
    EXPECT_EQ(paginas[0].At(16, 15), RepeteCaractere('*', 70));
    EXPECT_EQ(paginas[0].At(23, 32), "4461");
    Fecha();

    Sql("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = 'METODO_C'");
    paginas = Imprime("ex_impressao_certificado_sanitario_mirbach");
    EXPECT_EQ(paginas[0].At(13, 5), "ACÉM CONGELADO");
    EXPECT_EQ(paginas[0].At(23, 24), "4461");
}

} // namespace
