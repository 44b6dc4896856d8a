// Every certificate and guide export on the sample invoice of thirteen products, with an observation, as a person
// previews it: pictures of the pages are left in the build folder to be looked at.
#include "prints/certificados/tests/Folha.h"

#include "testing/Pdf.h"
#include "testing/Rastro.h"

namespace {

struct Exportacoes : FolhaTest {};

// The names come from the fixture's table, so an export added there is tried here without a change
// to this test.
TEST_F(Exportacoes, EachPrintsEveryRowOnPagesOfItsOwnSize)
{
    const QString memo = "CARGA LACRADA NA ORIGEM SOB RESPONSABILIDADE DO MOTORISTA. MANTER A TEMPERATURA DE 0 A 4 "
                         "GRAUS CELSIUS DURANTE TODO O PERCURSO ATE O DESTINO.";
    for (const QString& nome : NomesExportados()) {
        // The fields are typed through the simulated user rather than set, so the form reacts as
        // it does to a person. Imprime runs this before the preview click.
        preparo = [this](Form& form) {
            user.Type(form.edMeioTransporte, "CAMINHAO BAU");
            user.Type(form.edPlaca, "ABC1D23");
            user.Type(form.edNumeroLacre, "778812");
        };
        // The reference points into the captured output, which the next Imprime clears, so the
        // pages are used up within the pass.
        const auto& paginas = Imprime(nome, memo);
        ASSERT_FALSE(paginas.empty()) << nome.toStdString();
        // The sheets are joined because the products looked for may stand on different ones.
        QString texto;
        for (const DotMatrixPage& pagina : paginas)
            texto += pagina.Text();
        // Two descriptions stand for the rows: in alphabetical order one comes early and the other
        // late, so a print that stops after its first sheet would tend to lose the second.
        for (const char* produto : {"ALCATRA COM MAMINHA", "TRASEIRO BOVINO COM OSSO"})
            EXPECT_TRUE(texto.contains(produto)) << nome.toStdString() << " " << produto;
        PdfReader(prints.Job().Document()).SavePictures(nome);
        user.Close(*F_Rel_Nota_Avulsa_Certificado_Inspecao);
    }
}

// The 28 layouts of the table print the same first item and can share one check. Ansbrook and the
// Tiller guide differ and follow the loop, which completes the 30 exports. An export added to the
// fixture has to be entered here by hand.
TEST_F(Exportacoes, TheFirstItemAndTheInvoiceNumberStandWhereEachFormHasThem)
{
    // The page, and on the first sheet the line and columns of the first item's description and weight, and where the
    // block puts the invoice number.
    struct Caso {
        const char* nome;
        int linhas, colunas; // of the page
        int linha, descricao, peso, linhaNotas, colunaNotas;
    };
    const Caso casos[] = {
        {"ex_impressao_certificado_sanitario_tiller", 44, 142, 11, 9, 76, 24, 22},
        {"ex_impressao_certificado_sanitario_tillernorte", 44, 142, 11, 9, 76, 24, 22},
        {"ex_impressao_certificado_sanitario_halvern", 44, 142, 11, 9, 76, 24, 22},
        {"ex_impressao_certificado_sanitario_dunmere", 44, 142, 14, 6, 70, 24, 22},
        {"ex_impressao_certificado_sanitario_carrow", 48, 133, 15, 4, 72, 25, 22},
        {"ex_impressao_certificado_sanitario_northam", 64, 160, 15, 7, 93, 38, 25},
        {"ex_impressao_certificado_sanitario_mirbach", 44, 142, 12, 15, 76, 23, 32},
        {"ex_impressao_certificado_sanitario_vespra", 57, 155, 16, 8, 80, 35, 30},
        {"ex_impressao_certificado_sanitario_vespra_calder", 57, 155, 17, 8, 85, 29, 30},
        {"ex_impressao_certificado_sanitario_vespra_tuvell", 57, 155, 20, 8, 77, 38, 30},
        {"ex_ImpressaoCertificadoSanitarioVespraTamsin", 57, 155, 16, 8, 80, 35, 30},
        {"ex_impressao_certificado_sanitario_pirrel", 57, 155, 18, 12, 84, 35, 34},
        {"ex_ImpressaoGuiaTransitoCarrow", 48, 133, 15, 4, 76, 26, 19},
        {"ex_impressao_guia_transito_ambrel", 51, 136, 14, 5, 70, 24, 25},
        {"ex_impressaoGuiaTransitoKestrel", 44, 136, 12, 15, 76, 23, 32},
        {"ex_impressao_guia_transito_kestrel_wendover", 48, 136, 11, 2, 68, 24, 20},
        {"ex_impressao_guia_transito_northam", 64, 160, 15, 7, 93, 38, 25},
        {"ex_impressao_guia_transito_dellow", 48, 136, 17, 1, 68, 33, 18},
        {"ex_impressao_guia_transito_tamsin", 44, 136, 15, 20, 80, 27, 26},
        {"ex_impressao_guia_transito_vespra", 57, 155, 17, 8, 80, 36, 30},
        {"ex_impressao_guia_transito_vespra_calder", 57, 155, 17, 8, 85, 29, 30},
        {"ex_ImpressaoGuiaTransitoVespraTamsin", 57, 155, 16, 8, 80, 35, 30},
        {"ex_impressao_certificado_sanitario_gansel", 64, 133, 14, 5, 76, 31, 22},
        {"ex_impressao_guia_transito_gansel", 64, 133, 14, 5, 76, 31, 22},
        {"ex_impressao_certificado_sanitario_avulso_zvqbeef", 44, 136, 14, 5, 78, 24, 20},
        {"ex_impressao_guia_transito_avulso_zvqbeef", 63, 140, 16, 8, 70, 29, 32},
        {"ex_impressao_certificado_sanitario_xkw_alimentos", 48, 136, 12, 7, 75, 24, 25},
        {"ex_impressao_guia_transito_xkw_alimentos", 44, 136, 12, 13, 75, 24, 33},
    };
    for (const Caso& caso : casos) {
        // The call at(0) throws when nothing was printed, where an index would read past the end.
        const DotMatrixPage& p = Imprime(caso.nome).at(0);
        EXPECT_EQ(std::tuple(p.Lines, p.Columns), std::tuple(caso.linhas, caso.colunas)) << caso.nome;
        EXPECT_EQ(p.At(caso.linha, caso.descricao), "ACÉM CONGELADO") << caso.nome;
        // The column is where the field of 15 starts, blanks included; the first digit stands six
        // columns further on.
        EXPECT_EQ(p.At(caso.linha, caso.peso), "      1.000,000") << caso.nome;
        EXPECT_EQ(p.At(caso.linhaNotas, caso.colunaNotas), "4461") << caso.nome;
        // Every pass opens the form anew, so it is closed before the next export is configured.
        Fecha();
    }
    // Ansbrook's weight is ten wide; the Tiller guide goes by product code.
    const DotMatrixPage& ansbrook = Imprime("ex_impressao_certificado_sanitario_ansbrook").at(0);
    // Nine characters in a field of ten leave a single blank in front, so the text of the table's
    // check would not match.
    EXPECT_EQ(ansbrook.At(12, 55), " 1.000,000");
    EXPECT_EQ(ansbrook.At(24, 12), "4461");
    Fecha();
    const DotMatrixPage& tiller = Imprime("ex_impressao_guia_transito_tiller").at(0);
    // Product 1001 comes before ACÉM CONGELADO, which is 1004, so another description and weight
    // open this guide.
    EXPECT_EQ(tiller.At(12, 5), "PICANHA RESFRIADA");
    EXPECT_EQ(tiller.At(12, 76), "        240,000");
    EXPECT_EQ(tiller.At(27, 18), "4461");
}

// The tag is a comment inside the SQL text and goes with the layout, not with the query: the same
// check runs with a tag for six of these exports and without one for the other three. The
// certificates of Gansel and ZVQBeef share 8938.
TEST_F(Exportacoes, TheEdibilityCheckCarriesTheProgramTagOfTheLayoutThatAsks)
{
    const std::pair<const char*, const char*> casos[] = {
        {"ex_ImpressaoCertificadoSanitarioVespraTamsin", "SELECT /*PRG#8276*/ DISTINCT"},
        {"ex_impressao_certificado_sanitario_pirrel", "SELECT /*PRG#8156*/ DISTINCT"},
        {"ex_impressao_certificado_sanitario_gansel", "SELECT /*PRG#8938*/ DISTINCT"},
        {"ex_impressao_guia_transito_gansel", "SELECT /*PRG#8939*/ DISTINCT"},
        {"ex_impressao_certificado_sanitario_avulso_zvqbeef", "SELECT /*PRG#8938*/ DISTINCT"},
        {"ex_impressao_certificado_sanitario_xkw_alimentos", "SELECT /*PRG#8990*/ DISTINCT"},
        {"ex_impressao_certificado_sanitario_vespra", "SELECT DISTINCT"},
        {"ex_impressao_guia_transito_dellow", "SELECT DISTINCT"},
        {"ex_impressao_certificado_sanitario_carrow", "SELECT DISTINCT"},
    };
    for (const auto& [nome, inicio] : casos) {
        // The trace has to exist before the print to catch its statements. A new one for each pass
        // keeps the statements of one export out of the next.
        Rastro rastro(DatabaseSession());
        Imprime(nome);
        QStringList checagens;
        // The edibility column picks the check out of all the statements of the print. What stands
        // before the first NVL is kept, so SELECT DISTINCT NVL(PROD... leaves SELECT DISTINCT.
        for (const QString& texto : rastro.textos)
            if (texto.contains("NVL(PROD.COMESTIVEL,0) COMESTIVEL"))
                checagens << texto.section(" NVL(", 0, 0);
        // Comparing with a list of one also demands that the check runs exactly once in a print; a
        // second run would fail even with the right tag.
        EXPECT_EQ(checagens, QStringList{inicio}) << nome;
        Fecha();
    }
}

} // namespace
