/*
 * Checks the two calls that mail a CT-e to the service taker, one given file paths and one given
 * only the key, against a local SMTP sink. The fixture points the component's e-mail settings at
 * the sink and writes files into the taker's folder, where the second call finds its attachments
 * by key. What the sink received is then compared with the content of those files. The path call
 * reports a refused recipient by returning false, while the key call raises an error.
 */
#include "componentes/cte/CTeException.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/cte/tests/ComponenteCTe.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"
#include "testing/Peers.h"

namespace {

using namespace cte;

const QString Chave = "35241211222333000181570010000000771123456780";

/// The component with the e-mail settings that the console gives it, against the SMTP sink.
class EmailTomador : public teste::ComponenteCTe {
protected:
    // The sink is a member of the fixture, so it exists before this runs and its port can go into
    // the settings. The base set-up runs first, so nothing it does to the component can overwrite
    // them.
    void SetUp() override
    {
        ComponenteCTe::SetUp();
        cte.EmailSettings = {.ServidorSmtp = "127.0.0.1",
                             .EmailRemetente = "cte@transportes.com",
                             .EmailDestinatario = "fiscal@frigorifico.com",
                             .Usuario = "cte",
                             .Senha = "x",
                             .Assunto = "Seu CT-e",
                             .Mensagem = "Segue o conhecimento.",
                             .Porta = smtp.Port(),
                             .Autenticacao = true,
                             .UseTLS = utNoTLSSupport};
    }

    /// A file of the service taker's folder with that content.
    QString Arquivado(const char* sufixo, const QByteArray& conteudo) const
    {
        // The name is the key plus the suffix, which tells the CT-e (-cte), its cancellation
        // (-can) and its correction letter (-cce) apart.
        const QString arquivo = cte.DiretorioXmlTomadorServico() + Chave + sufixo;
        WriteFile(arquivo, conteudo);
        return arquivo;
    }

    SmtpSink smtp;
};

TEST_F(EmailTomador, TheConsoleSendsTheXmlAndThePdfAndLearnsOfARefusalByTheResult)
{
    const QString xml = Arquivado("-cte.xml", "<cteProc>autorizado</cteProc>");
    const QString pdf = TestPath("dacte.pdf");
    WriteFile(pdf, "%PDF-1.4 dacte");
    EXPECT_TRUE(cte.EnviarConhecimentoTomadorAnexos(xml, pdf));
    EXPECT_EQ(cte.HttpLibs, "wininet,sbb");
    // This has to be fatal, since front() below needs at least one mail.
    ASSERT_EQ(smtp.Received().size(), 1u);
    const SmtpSink::Mail mensagem = smtp.Received().front();
    EXPECT_EQ(mensagem.recipients, QStringList{"fiscal@frigorifico.com"});
    EXPECT_TRUE(mensagem.Carries("<cteProc>autorizado</cteProc>"));
    EXPECT_TRUE(mensagem.Carries("%PDF-1.4 dacte"));

    cte.EmailSettings.EmailDestinatario = "recusado@frigorifico.com";
    EXPECT_FALSE(cte.EnviarConhecimentoTomadorAnexos(xml, pdf));
    // The count stays at the one mail sent before, so the refused one was not taken.
    EXPECT_EQ(smtp.Received().size(), 1u);

    // A null string and one of blanks and line breaks both count as no file.
    for (const QString& nenhum : {QString(), QString("  \r\n ")})
        EXPECT_ERROR(cte.EnviarConhecimentoTomadorAnexos(nenhum, nenhum),
                     "É necessário informar pelo menos um arquivo para Anexar no Email");
    // The third argument joins two paths with a comma. The first exists and outro.pdf is not
    // written here, so an absent extra file fails the call.
    EXPECT_ERROR(cte.EnviarConhecimentoTomadorAnexos(xml, pdf, xml + "," + TestPath("outro.pdf")),
                 "não encontrado para anexar ao email.");
    EXPECT_ERROR(cte.EnviarConhecimentoTomadorAnexos(TestPath("nada.xml"), {}), "XML do CTe não foi encontrado");
}

TEST_F(EmailTomador, TheCTeGoesWithTheEventFilesAsTheyAreNow)
{
    // The test writes no PDF, so attaching one is turned off.
    cte.AnexarDactePDF = false;
    EXPECT_ERROR(cte.EnviarConhecimentoTomador("  "), "É necessário informar o parâmetro aIdCTe");
    EXPECT_ERROR(cte.EnviarConhecimentoTomador(Chave), "na pasta XMLTomadorServico não encontrado.");

    Arquivado("-cte.xml", "<cteProc>autorizado</cteProc>");
    Arquivado("-can.xml", "<procEventoCTe>cancelamento</procEventoCTe>");
    Arquivado("-cce.xml", "<procEventoCTe>primeira carta</procEventoCTe>");
    EXPECT_TRUE(cte.EnviarConhecimentoTomador(Chave));
    // A second correction letter replaces the first, also in the next e-mail.
    Arquivado("-cce.xml", "<procEventoCTe>segunda carta</procEventoCTe>");
    EXPECT_TRUE(cte.EnviarConhecimentoTomador(Chave));

    const auto recebidos = smtp.Received();
    // This has to be fatal, as both mails are read by index below.
    ASSERT_EQ(recebidos.size(), 2u);
    for (const SmtpSink::Mail& mensagem : recebidos) {
        EXPECT_TRUE(mensagem.Carries("<cteProc>autorizado</cteProc>"));
        EXPECT_TRUE(mensagem.Carries("<procEventoCTe>cancelamento</procEventoCTe>"));
    }
    EXPECT_TRUE(recebidos[0].Carries("<procEventoCTe>primeira carta</procEventoCTe>"));
    EXPECT_TRUE(recebidos[1].Carries("<procEventoCTe>segunda carta</procEventoCTe>"));
    EXPECT_FALSE(recebidos[1].Carries("<procEventoCTe>primeira carta</procEventoCTe>"));
    EXPECT_FALSE(FileExists(cte.DiretorioTemporario() + Chave + "-cte.xml"));
    EXPECT_FALSE(FileExists(cte.DiretorioTemporario() + Chave + ".pdf"));

    // A refused recipient is an error here, and the copy of the CT-e is gone all the same.
    cte.EmailSettings.EmailDestinatario = "recusado@frigorifico.com";
    EXPECT_ERROR(cte.EnviarConhecimentoTomador(Chave), "Erro ao enviar email ao Tomador: ");
    EXPECT_FALSE(FileExists(cte.DiretorioTemporario() + Chave + "-cte.xml"));
}

} // namespace
