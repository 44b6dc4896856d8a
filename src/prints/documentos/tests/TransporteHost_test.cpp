// A CT-e's DACTE and a manifest's DAMDFE as a user reaches them from the host: "Documentos de transporte", each
// authorised from the e-document console and shown by its preview, on a desktop that has no program for PDF files and
// no printer.
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/tests/Manifesto.h"
#include "host/transporte/U_DocumentosTransporte.h"
#include "host/vendas/tests/CTeMatriz.h"
#include "host/vendas/tests/CaminhoHost.h"
#include "testing/BareDesktop.h"
#include "testing/Pdf.h"

namespace {

class TransporteHost : public CaminhoHost {
protected:
    TransporteHost() { prints.Installed.clear(); }

    using Tela = TF_DocumentosTransporte;

    /// The document of that row sent from its console and then previewed there; the text of what the preview shows.
    QString Previa(TDBGrid Tela::*grade, const QString& coluna, const Variant& chave, TButton Tela::*botao,
                   const QString& nome)
    {
        QString progresso;
        Open<Tela>("Documentos de transporte", [&](Tela& tela) {
            user.PickRow(tela.*grade, {coluna, chave});
            user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
                user.Click(console.btnEnvia);
                user.Click(console.btnPreview);
                progresso = console.RichProgresso.Text();
                user.Close(console);
            });
            user.Click(tela.*botao);
            user.Click(tela.B_Sair);
        });
        if (prints.Outputs.empty())
            return "nothing shown: " + progresso;
        const PrintCapture::Output& saida = prints.Last();
        EXPECT_TRUE(saida.Previewed);
        const PdfReader pdf = saida.File.isEmpty() ? PdfReader(saida.Document) : PdfReader::FromFile(saida.File);
        pdf.SavePictures("TransporteHost_" + nome);
        return pdf.Text();
    }

    BareDesktop mesa;
    Temporarily<Desktop*> troca{Desktop::Current, &mesa};
};

} // namespace

TEST_F(TransporteHost, AnAuthorisedCTesDacteIsShownAndReadsBack)
{
    // The trip's first CT-e is the head office's, which issues through its own engines and draws its own DACTE.
    CTeDaMatriz(*this);
    const QString texto = Previa(&Tela::GridCTe, "ID_CTE", 211, &Tela::B_CTe, "dacte");
    EXPECT_TRUE(texto.contains("DACTE")) << texto.toStdString();
}

TEST_F(TransporteHost, AnAuthorisedManifestsDamdfeIsShownAndReadsBack)
{
    manifesto::Insere(*this);
    const QString texto = Previa(&Tela::GridMDFe, "NUMERO_MDFE", 77, &Tela::B_MDFe, "damdfe");
    EXPECT_TRUE(texto.contains("DAMDFE")) << texto.toStdString();
    // The kind of cargo and who insures it are read as words, not as the codes of the XML ("05", "1").
    for (const char* palavra : {"TIPO DA CARGA", "CARGA GERAL", "EMITENTE"})
        EXPECT_TRUE(texto.contains(palavra)) << palavra;
}
