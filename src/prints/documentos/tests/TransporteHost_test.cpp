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

    BareDesktop mesa;
    Temporarily<Desktop*> troca{Desktop::Current, &mesa};
};

} // namespace

TEST_F(TransporteHost, AnAuthorisedCTesDacteIsShownAndReadsBack)
{
    // The trip's first CT-e is the head office's, which issues through its own engines and draws its own DACTE.
    CTeDaMatriz(*this);
    QString progresso;
    Open<TF_DocumentosTransporte>("Documentos de transporte", [&](TF_DocumentosTransporte& tela) {
        user.PickRow(tela.GridCTe, {"ID_CTE", 211});
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
            user.Click(console.btnEnvia);
            user.Click(console.btnPreview);
            progresso = console.RichProgresso.Text();
            user.Close(console);
        });
        user.Click(tela.B_CTe);
        user.Click(tela.B_Sair);
    });

    ASSERT_FALSE(prints.Outputs.empty()) << progresso.toStdString();
    const PrintCapture::Output& dacte = prints.Last();
    EXPECT_TRUE(dacte.Previewed);
    const PdfReader pdf = dacte.File.isEmpty() ? PdfReader(dacte.Document) : PdfReader::FromFile(dacte.File);
    pdf.SavePictures("TransporteHost_dacte");
    EXPECT_TRUE(pdf.Text().contains("DACTE")) << pdf.Text().toStdString();
}

TEST_F(TransporteHost, AnAuthorisedManifestsDamdfeIsShownAndReadsBack)
{
    manifesto::Insere(*this);
    QString progresso;
    Open<TF_DocumentosTransporte>("Documentos de transporte", [&](TF_DocumentosTransporte& tela) {
        user.PickRow(tela.GridMDFe, {"NUMERO_MDFE", 77});
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
            user.Click(console.btnEnvia);
            user.Click(console.btnPreview);
            progresso = console.RichProgresso.Text();
            user.Close(console);
        });
        user.Click(tela.B_MDFe);
        user.Click(tela.B_Sair);
    });

    ASSERT_FALSE(prints.Outputs.empty()) << progresso.toStdString();
    const PrintCapture::Output& damdfe = prints.Last();
    EXPECT_TRUE(damdfe.Previewed);
    const PdfReader pdf = damdfe.File.isEmpty() ? PdfReader(damdfe.Document) : PdfReader::FromFile(damdfe.File);
    pdf.SavePictures("TransporteHost_damdfe");
    EXPECT_TRUE(pdf.Text().contains("DAMDFE")) << pdf.Text().toStdString();
}
