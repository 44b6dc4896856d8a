// The certificates and guides of Gansel, ZVQBeef and XKWAlimentos.
#include "prints/certificados/tests/Folha.h"

#include "frame/rotinas/Rotinas.h"

namespace {

struct Recentes : FolhaTest {};

TEST_F(Recentes, GanselsObservationFillsTheAreaAfterTheRows)
{
    const QString memo = Letras(300);
    auto paginas = Imprime("ex_impressao_certificado_sanitario_gansel", memo);
    ASSERT_EQ(paginas.size(), 1u);
    const DotMatrixPage& p = paginas[0];
    EXPECT_EQ(p.At(14, 5), "ACÉM CONGELADO");
    const QString obs = "OBS: " + memo;
    EXPECT_EQ(p.At(27, 5), obs.left(132));
    EXPECT_EQ(p.At(29, 5), obs.mid(264) + RepeteCaractere('*', 91));
    EXPECT_EQ(p.At(31, 97), "  198,000");
    EXPECT_EQ(p.At(35, 34), "BOI DE OURO");
    EXPECT_EQ(p.At(44, 76), FormatDateTime("DD", Today()));
}

TEST_F(Recentes, ABlankBrandPrintsGanselsRegistration)
{
    auto paginas = Imprime("ex_impressao_guia_transito_gansel", {}, 947);
    EXPECT_EQ(paginas[0].At(35, 34), "SIF 4127");
    // The city stands to the right of a field of 24, so its 19 letters follow five blanks, and the
    // comma comes after the field.
    EXPECT_EQ(paginas[0].At(44, 39), AlinhaDireita("Presidente Prudente", 24) + ",");
}

TEST_F(Recentes, ACertificatesObservationSheetShowsZeroTotalsAndItsMark)
{
    Linhas(10);
    auto paginas = Imprime("ex_impressao_certificado_sanitario_avulso_zvqbeef", "LACRE 12");
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].At(25, 125), "CONTINUA...");
    // The label and text take 13 characters, so 119 asterisks complete the 132.
    EXPECT_EQ(paginas[1].At(14, 5), ("OBS: LACRE 12" + RepeteCaractere('*', 132)).left(132));
    EXPECT_EQ(paginas[1].At(24, 78), "          0,000");
    EXPECT_EQ(paginas[1].At(24, 95), "    0,000");
}

TEST_F(Recentes, AGuideOfAFullSheetAndABlankMemoLineGetsASheetOfAsterisks)
{
    Linhas(12);
    auto paginas = Imprime("ex_impressao_guia_transito_xkw_alimentos", "\r\n");
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].At(23, 125), "CONTINUA...");
    EXPECT_EQ(paginas[1].At(12, 13), RepeteCaractere('*', 125));
    EXPECT_EQ(paginas[1].At(23, 13), RepeteCaractere('*', 125));
    // The extra sheet repeats the first one's total, where the ZVQBeef certificate shows zero.
    EXPECT_EQ(paginas[1].At(24, 75), paginas[0].At(24, 75));
    Fecha();

    // With an empty memo the same twelve rows stay on one sheet.
    EXPECT_EQ(Imprime("ex_impressao_guia_transito_xkw_alimentos").size(), 1u);
}

TEST_F(Recentes, XkwPrintsTheFirst34CharactersOfTheConsignee)
{
    Sql("UPDATE TALVO_FIN.CLIENTE SET RAZAO_SOCIAL = 'DISTRIBUIDORA DE CARNES E FRIOS DO OESTE PAULISTA' "
        "WHERE CODIGO_CLIENTE = 104");
    auto paginas = Imprime("ex_impressao_certificado_sanitario_xkw_alimentos");
    // The cut falls right after DO, the 34th character, with no regard for the sense of the name.
    EXPECT_EQ(paginas.back().At(27, 89), "DISTRIBUIDORA DE CARNES E FRIOS DO");
}

// One export gives two page sizes: 44 by 136 for the invoice that is not food, 63 by 140 for the
// edible one. The item and number positions move with them.
TEST_F(Recentes, ZvqbeefsGuideFollowsTheFormsEdibility)
{
    auto paginas = Imprime("ex_impressao_guia_transito_avulso_zvqbeef", {}, 947);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(std::tuple(paginas[0].Lines, paginas[0].Columns), std::tuple(44, 136));
    EXPECT_EQ(paginas[0].At(15, 8), "FARINHA DE CARNE E OSSOS");
    EXPECT_EQ(paginas[0].At(25, 25), "4462");
    Fecha();

    paginas = Imprime("ex_impressao_guia_transito_avulso_zvqbeef");
    EXPECT_EQ(std::tuple(paginas[0].Lines, paginas[0].Columns), std::tuple(63, 140));
    EXPECT_EQ(paginas[0].At(16, 8), "ACÉM CONGELADO");
    EXPECT_EQ(paginas[0].At(29, 32), "4461");
}

} // namespace
