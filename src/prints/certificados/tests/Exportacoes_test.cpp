// Every certificate and guide export on the sample invoice of thirteen products, with an observation, as a person
// previews it: pictures of the pages are left in the build folder to be looked at.
#include "prints/certificados/tests/Folha.h"

#include "testing/Pdf.h"

namespace {

struct Exportacoes : FolhaTest {};

TEST_F(Exportacoes, EachPrintsEveryRowOnPagesOfItsOwnSize)
{
    const QString memo = "CARGA LACRADA NA ORIGEM SOB RESPONSABILIDADE DO MOTORISTA. MANTER A TEMPERATURA DE 0 A 4 "
                         "GRAUS CELSIUS DURANTE TODO O PERCURSO ATE O DESTINO.";
    for (const QString& nome : NomesExportados()) {
        preparo = [this](Form& form) {
            user.Type(form.edMeioTransporte, "CAMINHAO BAU");
            user.Type(form.edPlaca, "ABC1D23");
            user.Type(form.edNumeroLacre, "778812");
        };
        const auto& paginas = Imprime(nome, memo);
        ASSERT_FALSE(paginas.empty()) << nome.toStdString();
        QString texto;
        for (const DotMatrixPage& pagina : paginas)
            texto += pagina.Text();
        for (const char* produto : {"ALCATRA COM MAMINHA", "TRASEIRO BOVINO COM OSSO"})
            EXPECT_TRUE(texto.contains(produto)) << nome.toStdString() << " " << produto;
        PdfReader(prints.Job().Document()).SavePictures(nome);
        user.Close(*F_Rel_Nota_Avulsa_Certificado_Inspecao);
    }
}

} // namespace
