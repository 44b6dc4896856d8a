// A note's DANFE, sanitary certificate and transit guide, as a user reaches them from the host: the load list invoiced,
// its NF-e authorised from the e-document console, and the console's preview and "Certificados", on a desktop that has
// no program for PDF files and, from the console on, no printer.
#include "prints/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "host/vendas/tests/CaminhoHost.h"
#include "prints/tests/NotasFaturadasHost.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/BareDesktop.h"
#include "testing/GridTexts.h"
#include "testing/Pdf.h"
#include "testing/Teclado.h"

#include <tuple>

namespace {

using Form = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

class CertificadosHost : public NotasFaturadasHost<CaminhoHost> {
protected:
    CertificadosHost()
    {
        PreparaRomaneio(*this);
        Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_CERTIFICADO_INSPECAO = 'ex_impressao_certificado_sanitario_vespra', "
            "IMPRIME_GUIA_TRANSITO = 'ex_impressao_guia_transito_vespra'");
    }

    void Certificados(const std::function<void(Form&)>& passos);

    BareDesktop mesa;
    Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    QString progresso; ///< what the console wrote
};

} // namespace

/// Invoiced, and its note printed on the company's layout, as the test environment of the authority asks; from there on
/// the machine has no printer. The console's preview comes first, then "Certificados", where the steps run.
void CertificadosHost::Certificados(const std::function<void(Form&)>& passos)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_NOTA_SAIDA = 'ex_ImpressaoNotaSaidaLowmoor', CONTROLA_FORMULARIO = 0");
    NotasFaturadas([&](TF_Nota_Faturada& notas) {
        prints.Confirm();
        user.PickRows(notas.DBGrid1, {{"NUMERO_PEDIDO", 7}});
        user.Click(notas.b_imprime_nota);
    });
    // The certificates list the note's products from its service items, which the invoicing of a load list leaves
    // to the database: here they are the items that the note was invoiced with.
    Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, "
        "DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO) SELECT 97000 + I.SEQUENCIAL_ITEM_NOTA_SAIDA, "
        "I.SEQUENCIAL_NOTA_SAIDA, P.CODIGO_PRODUTO, P.DESCRICAO, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.PESO_LIQUIDO "
        "FROM TALVO_MAT.ITEM_NOTA_SAIDA I, TALVO_VEN.PRODUTO P, TALVO_MAT.NOTA_SAIDA N "
        "WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA "
        "AND N.SEQUENCIAL_PEDIDO = 7");
    progresso = Console(1, [&](TF_eDoc_Nativo& console) {
        user.Click(console.btnEnvia);
        // Its number comes with the authorisation.
        const QString numero =
            SelectValue("SELECT F.NUMERO_DOCUMENTO FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                        "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_PEDIDO = 7")
                .AsString();
        user.Click(console.btnDesmarcarTodos);
        user.ClickCell(console.GridRomaneio, {"NUMERO_DOCUMENTO", numero}, "SEL");
        prints.Installed.clear();
        user.Click(console.btnPreview);
        user.ExpectModal<Form>([&](Form& form) {
            passos(form);
            user.Close(form);
        });
        user.Click(console.btnCertificados);
    });
}

TEST_F(CertificadosHost, TheConsoleShowsTheNotesDanfeCertificateAndGuide)
{
    Certificados([&](Form& form) {
        user.Screenshot(form, "CertificadosHost_parametros");
        user.Pick(form.rgTipoDocumento, "Certificado Sanitário");
        user.Click(form.B_Visualiza);
        user.Pick(form.rgTipoDocumento, "Guia Trânsito");
        user.Click(form.B_Visualiza);
    });
    // After the note's own print: what the preview showed (the DANFE, with the boleto of the note's title), then the
    // certificate and the guide.
    ASSERT_GE(prints.Outputs.size(), 4u) << progresso.toStdString();
    QString pdfs;
    for (size_t i = 1; i + 2 < prints.Outputs.size(); ++i) {
        ASSERT_TRUE(prints.Outputs[i].Previewed);
        const PdfReader pdf = PdfReader::FromFile(prints.Outputs[i].File);
        pdf.SavePictures(QString("CertificadosHost_previa_%1").arg(i));
        pdfs += pdf.Text();
    }
    EXPECT_TRUE(pdfs.contains("DANFE")) << pdfs.toStdString();
    EXPECT_TRUE(pdfs.contains("Rodovia do Jatoba 3800")) << "the carrier's address: " << pdfs.toStdString();
    for (size_t i = prints.Outputs.size() - 2; i < prints.Outputs.size(); ++i) {
        const PrintCapture::Output& saida = prints.Outputs[i];
        EXPECT_TRUE(saida.Previewed);
        const PdfReader pdf(saida.Document);
        pdf.SavePictures(QString("CertificadosHost_%1").arg(i));
        EXPECT_TRUE(pdf.Text().contains("PICANHA RESFRIADA")) << pdf.Text().toStdString();
    }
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
    Certificados([&](Form& form) {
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
    EXPECT_FALSE(progresso.isEmpty());
}

namespace {

class CertificadosExemplo : public CaminhoHost {
protected:
    void SetUp() override { IniciaServicos(); }

    BareDesktop mesa;
    Temporarily<Desktop*> troca{Desktop::Current, &mesa};
};

} // namespace

// On the sample company as it stands, with no printer: "Faturamento" lists load list 946 of the certificate notes, the
// console opened on it ticks standalone NF-e 4461, and "Certificados" previews its certificate and its guide, each
// saved as PDF from the preview.
TEST_F(CertificadosExemplo, TheSampleLoadListOfCertificateNotesPrintsTheirCertificateAndGuide)
{
    prints.Installed.clear();
    prints.SavesFromPreview = true;
    Console(946, [&](TF_eDoc_Nativo& console) {
        EXPECT_EQ(ColumnTexts(console.GridRomaneio, "NUMERO_DOCUMENTO"), (QStringList{"4461", "4462"}));
        user.ClickCell(console.GridRomaneio, {"NUMERO_DOCUMENTO", 4461}, "SEL");
        user.ExpectModal<Form>([&](Form& form) {
            for (const char* tipo : {"Certificado Sanitário", "Guia Trânsito"}) {
                user.Pick(form.rgTipoDocumento, tipo);
                Teclado(user).Alt('V');
            }
            user.Press(Qt::Key_Escape);
        });
        user.Click(console.btnCertificados);
    });

    ASSERT_EQ(prints.Outputs.size(), 2u);
    for (const auto& [saida, nome] : {std::pair{prints.Outputs[0], "Certificado sanitário.pdf"},
                                      std::pair{prints.Outputs[1], "Guia de trânsito.pdf"}}) {
        EXPECT_TRUE(saida.Previewed);
        EXPECT_TRUE(saida.Saved) << nome;
        EXPECT_EQ(saida.SavedName, nome);
        const PdfReader pdf(saida.Document);
        pdf.SavePictures(QString("CertificadosExemplo_") + nome);
        EXPECT_TRUE(pdf.Text().contains("CUPIM RESFRIADO")) << pdf.Text().toStdString();
    }
}
