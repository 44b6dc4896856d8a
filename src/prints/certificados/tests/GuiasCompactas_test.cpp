// The compact transit guides.
#include "prints/certificados/tests/Folha.h"

#include "frame/rotinas/Rotinas.h"

namespace {

// Adds nothing to FolhaTest; the derived name only gives these tests a suite of their own.
struct Compactas : FolhaTest {};

TEST_F(Compactas, ACarrowGuideOfAFullSheetAndAnObservationGoesOnToASecond)
{
    Linhas(10);
    auto paginas = Imprime("ex_ImpressaoGuiaTransitoCarrow", "LACRE 77");
    // An ASSERT, because the checks below index the second sheet and must not run without it.
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].At(24, 139), "CONTINUA...");
    // The text takes 13 characters, so 120 asterisks fill the line up to 133.
    EXPECT_EQ(paginas[1].At(15, 4), ("OBS: LACRE 77" + RepeteCaractere('*', 133)).left(133));
    EXPECT_EQ(paginas[1].At(24, 4), RepeteCaractere('*', 133));
    EXPECT_EQ(paginas[1].At(26, 76), paginas[0].At(26, 76));
    Fecha();

    // Linhas is not called again: without an observation the guide must stay on one sheet, so the
    // second sheet above comes from the observation.
    auto uma = Imprime("ex_ImpressaoGuiaTransitoCarrow");
    EXPECT_EQ(uma.size(), 1u);
    EXPECT_FALSE(uma[0].Contains("CONTINUA..."));
}

TEST_F(Compactas, KestrelsTwelfthRowSharesLine23WithTheBlockAndItsThirdPieceStartsAt253)
{
    Linhas(12);
    auto paginas = Imprime("ex_impressaoGuiaTransitoKestrel");
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_FALSE(paginas[0].At(23, 15).isEmpty());
    EXPECT_EQ(paginas[0].At(23, 32), "4461");
    Fecha();

    Linhas(1);
    const QString memo = Letras(253);
    paginas = Imprime("ex_impressaoGuiaTransitoKestrel", memo);
    EXPECT_EQ(paginas[0].At(13, 15), RepeteCaractere('*', 70));
    EXPECT_EQ(paginas[0].At(14, 15), memo.left(126));
    EXPECT_EQ(paginas[0].At(16, 15), memo.mid(252));
}

TEST_F(Compactas, AmbrelsPiecesAre119Long)
{
    Linhas(1);
    for (int tamanho : {119, 120}) {
        const QString memo = Letras(tamanho);
        auto paginas = Imprime("ex_impressao_guia_transito_ambrel", memo);
        EXPECT_EQ(paginas[0].At(15, 5), RepeteCaractere('*', 74));
        EXPECT_EQ(paginas[0].At(16, 12), memo.left(119));
        EXPECT_EQ(paginas[0].At(17, 12), memo.mid(119)) << tamanho;
        Fecha();
    }
}

TEST_F(Compactas, TheTillerGuideOrdersByProductAndKeepsItsObservationBlockAtTheFoot)
{
    const QString memo = Letras(300);
    auto paginas = Imprime("ex_impressao_guia_transito_tiller", memo);
    ASSERT_EQ(paginas.size(), 2u);
    // Product 1001 first; four block lines once eleven rows stand on the sheet.
    EXPECT_EQ(paginas[0].At(12, 5), "PICANHA RESFRIADA");
    EXPECT_EQ(paginas[0].At(23, 5), RepeteCaractere('*', 126));
    EXPECT_EQ(paginas[0].At(24, 5), ("Obs:" + memo).left(126));
    EXPECT_EQ(paginas[0].At(26, 5).right(4), "XXXX");
    EXPECT_EQ(paginas[0].At(31, 28), "CARIMBO OFICIAL");
    EXPECT_EQ(paginas[0].At(32, 35), "FRIGORIFICO MATRIZ");
    EXPECT_FALSE(paginas[0].Contains("CONTINUA..."));
    EXPECT_EQ(paginas[1].At(14, 5), RepeteCaractere('*', 126));
    // The observation is not repeated on the second sheet, where the same line is filler from end
    // to end.
    EXPECT_EQ(paginas[1].At(26, 5), RepeteCaractere('X', 126));
}

TEST_F(Compactas, TheTillerGuideNamesTheInspectionOnlyWhenTheOriginIsEmpty)
{
    struct Caso {
        const char* origem;
        QString impresso;
    };
    // Null and empty both fall back to the inspection number, but three blanks count as an origin
    // and print as they are.
    for (const Caso& caso : {Caso{nullptr, "S.I.F 9871"}, Caso{"", "S.I.F 9871"}, Caso{"   ", "   "}}) {
        // There is no WHERE clause, so every row of the table takes the value, and each pass
        // overwrites the one before.
        Sql("UPDATE TALVO_FIS.EMPRESA SET ESTABELECIMENTO_ORIGEM = :O",
            {{"O", caso.origem ? Variant(QString(caso.origem)) : Variant(), FieldType::String}});
        auto paginas = Imprime("ex_impressao_guia_transito_tiller");
        ASSERT_FALSE(paginas.empty());
        EXPECT_EQ(paginas[0].At(32, 35), caso.impresso) << "[" << (caso.origem ? caso.origem : "null") << "]";
        Fecha();
    }
}

TEST_F(Compactas, NorthamsLongSheetHoldsAllRowsAndItsFiller)
{
    auto paginas = Imprime("ex_impressao_guia_transito_northam");
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(paginas[0].At(27, 7), "TRASEIRO BOVINO COM OSSO");
    EXPECT_EQ(paginas[0].At(28, 7), RepeteCaractere('*', 150));
    EXPECT_EQ(paginas[0].At(38, 25), "4461");
}

TEST_F(Compactas, KestrelWendoverPrintsItsOwnBlock)
{
    preparo = DoisClientes;
    auto paginas = Imprime("ex_impressao_guia_transito_kestrel_wendover");
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].At(11, 2), "ACÉM CONGELADO");
    EXPECT_EQ(paginas[0].At(22, 120), "CONTINUA...");
    EXPECT_EQ(paginas[0].At(27, 20), "KESTREL");
    EXPECT_EQ(paginas[0].At(27, 85), "DIVERSOS");
    // The city's 19 characters are set in a field of 24, which keeps the comma's column
    // independent of the name's length.
    EXPECT_EQ(paginas[0].At(34, 20), AlinhaDireita("Presidente Prudente", 24) + ",");
}

} // namespace
