/*
 * Sends manifests and events by e-mail to an SMTP sink and inspects the recipients, the
 * attachments and the temporary files left behind. The setup authorises a manifest before each
 * test, which fills both the recipient folder and the logs that the tests take their files from.
 * Failures are followed by a count of the messages received, to show that a refused call sent
 * nothing.
 */
#include "componentes/kit/KitGovUtils.h"
#include "componentes/mdfe/MDFeException.h"
#include "componentes/mdfe/tests/ComponenteMDFe.h"
#include "platform/core/Files.h"

namespace {

using namespace mdfe;
using namespace mdfe::teste;

/// The component with the e-mail settings that the console gives it, against the SMTP sink, and an authorised MDF-e
/// with its closing.
class Email : public ComponenteMDFe {
protected:
    void SetUp() override
    {
        // The base must come first, as it loads the settings that the send at the end needs.
        // ConfigurarEmail assigns the settings as a whole, so the PDF switch is turned off after
        // it.
        ComponenteMDFe::SetUp();
        ConfigurarEmail(smtp.Port());
        mdfe.EmailSettings.AnexarDAMDFEPDF = false;
        protocolo = Autorizado();
    }

    QString Destinatario(const char* sufixo) const
    {
        // The default key is that of manifest 77, the one that the setup authorises.
        return mdfe.DiretorioXmlDestinatario() + ChaveDoManifesto() + sufixo;
    }

    QStringList Temporarios() const { return ListFiles(mdfe.DiretorioTemporario(), "*"); }

    SmtpSink smtp;
    QString protocolo;
};

TEST_F(Email, SendsTheManifestWithTheFilesNamedAndLeavesNoTemporaryFile)
{
    const QString pdf = TestPath("outro.pdf");
    WriteFile(pdf, "%PDF-1.4 outro");
    // The attachments are one text separated by commas; blanks around a path are dropped, and the
    // same file may be named twice.
    mdfe.EnviaEmailXMLMDFe(Destinatario("-mdfe.xml"), " " + pdf + " , " + pdf + " ", "transportadora@boaviagem.com");
    ASSERT_EQ(smtp.Received().size(), 1u);
    const SmtpSink::Mail mensagem = smtp.Received().front();
    EXPECT_EQ(mensagem.recipients, QStringList{"transportadora@boaviagem.com"});
    EXPECT_TRUE(mensagem.Carries("%PDF-1.4 outro"));
    EXPECT_TRUE(mensagem.data.contains(ChaveDoManifesto().toUtf8() + "-mdfe.xml"));
    EXPECT_TRUE(Temporarios().isEmpty());

    EXPECT_ERROR(mdfe.EnviaEmailXMLMDFe(Destinatario("-mdfe.xml"), TestPath("nenhum.pdf"), {}),
                 "informado nos anexos não foi encontrado");
    EXPECT_ERROR(mdfe.EnviaEmailXMLMDFe("<nada", {}, {}), "O xml informado é inválido");
    // Still the one message of before: neither the missing attachment nor the broken XML let
    // anything out.
    EXPECT_EQ(smtp.Received().size(), 1u);
}

TEST_F(Email, AnEventGoesUnderTheKeyThatItNamesAndWithoutPdf)
{
    // Turned on to show that an event goes without the DAMDFE even when the settings ask for it.
    mdfe.EmailSettings.AnexarDAMDFEPDF = true;
    mdfe.CancelarMDFe(ChaveDoManifesto(), protocolo, "Carga devolvida ao remetente", "2024-12-11T10:00:00", "1", "");
    // A recipient of blanks is none: the message goes to the recipient of the settings.
    mdfe.EnviaEmailXMLMDFe(Destinatario("-can.xml"), {}, "   ");
    ASSERT_EQ(smtp.Received().size(), 1u);
    const SmtpSink::Mail mensagem = smtp.Received().front();
    EXPECT_EQ(mensagem.recipients, QStringList{"fiscal@transportes.com"});
    // The event's Id ends with its sequence; the file is named by the manifest's key.
    EXPECT_TRUE(mensagem.data.contains(ChaveDoManifesto().toUtf8() + "-can.xml"));
    EXPECT_FALSE(mensagem.data.contains(".pdf"));
    EXPECT_TRUE(Temporarios().isEmpty());
}

TEST_F(Email, BuildsTheRecipientsXmlFromTheLogsOfASend)
{
    const QString log = mdfe.DiretorioLog();
    // The setup made a single send, so one request and one reply are expected. The first pattern
    // does not pick up the reply, whose name ends in "-sinc.xml".
    const QStringList envios = ListFiles(log, "*env-lot.xml");
    const QStringList retornos = ListFiles(log, "*ret-env-lot-sinc.xml");
    ASSERT_EQ(envios.size(), 1);
    ASSERT_EQ(retornos.size(), 1);
    // The recipient's document is put together from the logged request and reply; the operation
    // tells how.
    mdfe.EnviaEmailXMLMDFe(ChaveDoManifesto(), toEnvio, log + envios[0], log + retornos[0], {}, {});
    ASSERT_EQ(smtp.Received().size(), 1u);
    EXPECT_TRUE(smtp.Received().front().data.contains(ChaveDoManifesto().toUtf8() + "-mdfe.xml"));
    EXPECT_TRUE(Temporarios().isEmpty());

    // The same two logs do not make up a driver's inclusion, so the result is refused before it is
    // sent.
    EXPECT_ERROR(
        mdfe.EnviaEmailXMLMDFe(ChaveDoManifesto(), toInclusaoCondutor, log + envios[0], log + retornos[0], {}, {}),
        "O xml montado é inválido");
    EXPECT_ERROR(mdfe.EnviaEmailXMLMDFe(ChaveDoManifesto(), toStatus, log + envios[0], log + retornos[0], {}, {}),
                 "Operação não suportada para este método.");
}

TEST_F(Email, TestsTheSettingsWithAMessageAndRestoresThem)
{
    // The outcome comes back as text instead of an exception: empty for success, otherwise the
    // reason.
    EXPECT_EQ(mdfe.TestarEmailConfig(), "");
    ASSERT_EQ(smtp.Received().size(), 1u);
    EXPECT_TRUE(smtp.Received().front().Carries(
        QString("Se você recebeu este email é porque suas configurações estão corretas!").toUtf8()));
    // The test message uses a content of its own, and the subject set by the user must be back
    // afterwards.
    EXPECT_EQ(mdfe.EmailSettings.Assunto, "MDF-e");
    mdfe.EmailSettings.Autenticacao = false;
    // The user is asked for even with authentication off.
    mdfe.EmailSettings.Usuario.clear();
    EXPECT_EQ(mdfe.TestarEmailConfig(),
              "Erro ao testar configurações de email: O campo Usuário da configuração de e-mail está vazio.");

    // A server of blanks is none: the test says so, and never tries to connect.
    mdfe.EmailSettings.Usuario = "expedicao";
    mdfe.EmailSettings.ServidorSmtp = "   ";
    EXPECT_EQ(mdfe.TestarEmailConfig(),
              "Erro ao testar configurações de email: O campo ServidorSmtp da configuração de e-mail está vazio.");
    // The count stays at the message of the first test, so the two failing ones delivered nothing.
    EXPECT_EQ(smtp.Received().size(), 1u);
}

TEST_F(Email, ThePrintSettingsCarryThePhrasesAndAMismatchedEventIsRefused)
{
    // An emptied phrase is filled in again by PreencherPrintSettings, both in the print settings
    // and in the DAMDFE's own.
    mdfe.DAMDFESettings.FraseHomologacao.clear();
    mdfe.PreencherPrintSettings();
    EXPECT_EQ(mdfe.PrintSettings.Value("FraseHomologacao"), "SEM VALOR FISCAL");
    EXPECT_EQ(mdfe.DAMDFESettings.FraseHomologacao, "SEM VALOR FISCAL");
    EXPECT_EQ(mdfe.PrintSettings.Value("VersaoManual"), "3.00b");

    // The closing of another MDF-e does not go with this one.
    const QString outro = Autorizado(78);
    mdfe.EncerrarMDFe(ChaveDoManifesto(78), outro, "2024-12-11T10:00:00", "1", "2024-12-11", "35", "3550308", "", "");
    // Joins manifest 77 with the closing of 78. Both documents are genuine and differ in nothing
    // but the key, so the comparison of keys is what refuses them.
    const QString par =
        ReadTextFile(Destinatario("-mdfe.xml"), Encoding::Utf8) +
        ReadTextFile(mdfe.DiretorioXmlDestinatario() + ChaveDoManifesto(78) + "-enc.xml", Encoding::Utf8);
    EXPECT_ERROR(mdfe.ExportarMDFe(par, {}, 1, TestPath("par.pdf")), "Erro ao comparar a chave do MDF-e");
    // Printing refuses the same pair with a message of its own, unlike the export above.
    EXPECT_ERROR(mdfe.ImprimirMDFe(par, {}, {}),
                 "Os XMLs de envio e encerramento informados não pertencem a mesma MDF-e");
    EXPECT_ERROR(mdfe.ImprimirMDFe({}, {}, {}), "O parâmetro aXMLDestinatario não pode ser vazio");
}

} // namespace
