// The sanitary certificate and transit guide of the sample company's standalone NF-e, as a user reaches them from the
// host: "Notas avulsas", the note's NF-e on the e-document console and its "Certificados", by keyboard, on a desktop
// that has no program for PDF files and no printer.
#include "prints/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "host/notas/U_NotasAvulsas.h"
#include "host/vendas/tests/CaminhoHost.h"
#include "testing/BareDesktop.h"
#include "testing/Pdf.h"
#include "testing/Teclado.h"

#include <tuple>

namespace {

using Form = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

class CertificadosHost : public CaminhoHost {
protected:
    void SetUp() override
    {
        IniciaServicos();
        prints.Installed.clear();
    }

    /// Opens the note's NF-e from "Notas avulsas" and its certificate form from the console, where the steps run.
    void Certificados(int nota, const std::function<void(Form&)>& passos)
    {
        Open<TF_NotasAvulsas>("Notas avulsas", [&](TF_NotasAvulsas& lista) {
            user.PickRow(lista.Grid, {"NOTA_SAIDA", nota});
            user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
                EXPECT_TRUE(console.TabSheetNFe.IsCurrent());
                EXPECT_FALSE(console.TabSheetRomaneio.TabVisible());
                user.Screenshot(console, "CertificadosHost_console");
                user.ExpectModal<Form>([&](Form& form) {
                    passos(form);
                    user.Press(Qt::Key_Escape);
                });
                user.Click(console.btnCertificados);
                progresso = console.RichProgresso.Text();
                user.Close(console);
            });
            Teclado(user).Alt('N');
            user.Close(lista);
        });
    }

    BareDesktop mesa;
    Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    QString progresso; ///< what the console wrote
};

} // namespace

// On the sample company as it stands: standalone NF-e 4461's certificate and guide, each previewed and saved as PDF
// from the preview.
TEST_F(CertificadosHost, TheSampleStandaloneNotePrintsItsCertificateAndGuide)
{
    prints.SavesFromPreview = true;
    Certificados(4461, [&](Form& form) {
        user.Screenshot(form, "CertificadosHost_parametros");
        for (const char* tipo : {"Certificado Sanitário", "Guia Trânsito"}) {
            user.Pick(form.rgTipoDocumento, tipo);
            Teclado(user).Alt('V');
        }
    });

    ASSERT_EQ(prints.Outputs.size(), 2u) << progresso.toStdString();
    for (const auto& [saida, nome] : {std::pair{prints.Outputs[0], "Certificado sanitário.pdf"},
                                      std::pair{prints.Outputs[1], "Guia de trânsito.pdf"}}) {
        EXPECT_TRUE(saida.Previewed);
        EXPECT_TRUE(saida.Saved) << nome;
        EXPECT_EQ(saida.SavedName, nome);
        const PdfReader pdf(saida.Document);
        pdf.SavePictures(QString("CertificadosHost_") + nome);
        EXPECT_TRUE(pdf.Text().contains("CUPIM RESFRIADO")) << pdf.Text().toStdString();
    }
}

// A standalone invoice printed on paper only has no NF-e to open.
TEST_F(CertificadosHost, AnInvoiceWithoutNFeIsNotOpened)
{
    Open<TF_NotasAvulsas>("Notas avulsas", [&](TF_NotasAvulsas& lista) {
        user.PickRow(lista.Grid, {"SEQUENCIAL_NOTA_SAIDA", 910});
        user.Expect("A nota avulsa escolhida não tem NF-e.");
        Teclado(user).Alt('N');
        user.Close(lista);
    });
}

// Every edition of the certificate and of the guide, each chosen in the configuration and previewed from the same form.
TEST_F(CertificadosHost, EachEditionOfTheCertificateAndTheGuideComesToThePreview)
{
    const QStringList certificados{
        "ex_impressao_certificado_sanitario_tiller",        "ex_impressao_certificado_sanitario_tillernorte",
        "ex_impressao_certificado_sanitario_halvern",       "ex_impressao_certificado_sanitario_dunmere",
        "ex_impressao_certificado_sanitario_ansbrook",      "ex_impressao_certificado_sanitario_carrow",
        "ex_impressao_certificado_sanitario_northam",       "ex_impressao_certificado_sanitario_mirbach",
        "ex_impressao_certificado_sanitario_vespra_calder", "ex_impressao_certificado_sanitario_vespra_tuvell",
        "ex_ImpressaoCertificadoSanitarioVespraTamsin",     "ex_impressao_certificado_sanitario_pirrel",
        "ex_impressao_certificado_sanitario_gansel",        "ex_impressao_certificado_sanitario_avulso_zvqbeef",
        "ex_impressao_certificado_sanitario_xkw_alimentos"};
    const QStringList guias{"ex_impressao_guia_transito_vespra_calder", "ex_ImpressaoGuiaTransitoVespraTamsin",
                            "ex_impressao_guia_transito_dellow", "ex_impressao_guia_transito_tiller",
                            "ex_ImpressaoGuiaTransitoCarrow", "ex_impressao_guia_transito_ambrel",
                            "ex_impressaoGuiaTransitoKestrel", "ex_impressao_guia_transito_kestrel_wendover",
                            "ex_impressao_guia_transito_northam", "ex_impressao_guia_transito_gansel",
                            "ex_impressao_guia_transito_avulso_zvqbeef", "ex_impressao_guia_transito_xkw_alimentos",
                            // Last: from this one on the form reads its rows with the product and SIF.
                            "ex_impressao_guia_transito_tamsin"};
    Certificados(4461, [&](Form& form) {
        for (const auto& [coluna, tipo, nomes] :
             {std::tuple{"IMPRIME_CERTIFICADO_INSPECAO", "Certificado Sanitário", certificados},
              std::tuple{"IMPRIME_GUIA_TRANSITO", "Guia Trânsito", guias}}) {
            user.Pick(form.rgTipoDocumento, tipo);
            for (const QString& nome : nomes) {
                Sql(QString("UPDATE TALVO.CONFIG_TALVO SET %1 = :E").arg(coluna), {{"E", nome}});
                const size_t antes = prints.Outputs.size();
                user.Click(form.B_Visualiza);
                if (prints.Outputs.size() != antes + 1) {
                    ADD_FAILURE() << nome.toStdString() << " showed nothing";
                    continue;
                }
                const PrintCapture::Output& saida = prints.Outputs.back();
                EXPECT_TRUE(saida.Previewed) << nome.toStdString();
                EXPECT_EQ(saida.SavedName, coluna == std::string("IMPRIME_GUIA_TRANSITO") ? "Guia de trânsito.pdf"
                                                                                          : "Certificado sanitário.pdf")
                    << nome.toStdString();
                const PdfReader pdf(saida.Document);
                pdf.SavePictures("CertificadosHost_" + nome);
                EXPECT_TRUE(pdf.Text().contains("PICANHA RESFRIADA", Qt::CaseInsensitive)) << nome.toStdString();
            }
        }
    });
}
