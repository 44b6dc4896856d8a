/*
 * Mails notes, cancellations and correction letters and checks what reaches a local SMTP sink. The
 * fixture points the component's mail settings at the sink's port; the tests then produce a
 * document, mail it and compare the received message with the file kept in the recipients'
 * directory. A document has to be filed there before its key alone is enough to mail it; a
 * cancellation not yet filed is built from the logs of its exchange. Refusals are checked by their
 * error text, and in places by how many messages the sink holds.
 */
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/eventos/KitEventos.h"
#include "platform/core/Files.h"
#include "testing/Peers.h"
#include "testing/nfe/NFeTest.h"

namespace {

class Email : public NFeTest {
protected:
    // The port is read from smtp, so the sink must already exist when this runs.
    void Prepara() override
    {
        nfe.EmailSettings = {.ServidorSmtp = "127.0.0.1",
                             .EmailRemetente = "nfe@boacarne.com",
                             .EmailDestinatario = "compras@mercado.com;fiscal@mercado.com",
                             .Usuario = "nfe",
                             .Senha = "x",
                             .Assunto = "Sua nota",
                             .Mensagem = "Segue a nota.",
                             .CCo = "frete@transp.com",
                             .Porta = smtp.Port(),
                             .Autenticacao = true,
                             .UseTLS = utNoTLSSupport};
        nfe.AnexarDanfePDF = false;
    }

    // Joins folder, key and suffix without a separator, so the folder must end in one. The key is
    // that of note 1, whichever suffix is asked for.
    QString Arquivado(const char* sufixo) const { return nfe.DiretorioXmlDestinatario() + ChaveDaNota(1) + sufixo; }

    SmtpSink smtp;
};

TEST_F(Email, SendsTheFiledNoteAndLeavesNothingBehind)
{
    // Has to run before the note is issued, while the recipients' directory still lacks its file.
    EXPECT_ERROR(nfe.EnviarNotaDestinatario(ChaveDaNota(1)), "na pasta XMLDestinatário não encontrado.");
    Emitir(NotaTx2(1));

    nfe.EnviarNotaDestinatario(ChaveDaNota(1));
    nfe.EnviarNotaDestinatario(ChaveDaNota(1), nfe.ListarLogs(lfEnvLot).at(0), nfe.ListarLogs(lfProRec).at(0));
    EXPECT_EQ(ListFiles(nfe.DiretorioTemporario(), "*.xml"), QStringList());
    // With both directories the same, clearing temporary files after the next send must spare the
    // filed note, which the last send and the comparisons below still read.
    nfe.SetDiretorioTemporario(nfe.DiretorioXmlDestinatario());
    nfe.EnviarNotaDestinatario(ChaveDaNota(1));
    nfe.EnviarNotaDestinatarioAnexos({}, Arquivado("-nfe.xml"));

    ASSERT_EQ(smtp.Received().size(), 4u);
    for (const SmtpSink::Mail& mensagem : smtp.Received()) {
        EXPECT_TRUE(mensagem.Carries(ReadFile(Arquivado("-nfe.xml"))));
        // Two addresses split at the semicolon, plus the one in CCo.
        EXPECT_EQ(mensagem.recipients.size(), 3);
        EXPECT_EQ(mensagem.login, "nfe:x");
    }
}

TEST_F(Email, SendsTheCancellationBuiltFromItsLogs)
{
    const QString chave = ChaveDaNota(1);
    // The protocol number given here is the one the event quotes in nProt.
    sefaz.Autorizada(chave, "135240000000001", EncodeDate(2024, 5, 2), "2", false);
    TKitEventos eventos(nfe);
    eventos.UF = eventos.UFWS = "SP";
    eventos.DiretorioEsquemas = nfe.DiretorioEsquemas();
    const QString evento =
        Preencher(R"(<infEvento Id="%s"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>%s</CNPJ><chNFe>%s</chNFe>)"
                  "<dhEvento>2024-05-02T11:00:00-03:00</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
                  R"(<verEvento>1.00</verEvento><detEvento versao="1.00"><descEvento>Cancelamento</descEvento>)"
                  "<nProt>135240000000001</nProt><xJust>Pedido cancelado pelo cliente</xJust></detEvento></infEvento>",
                  {TKitEventos::GerarIdEvento("110111", chave, 1), CnpjDoEmitente, chave});
    eventos.EnviarCancelamentoPorEvento("1", chave, eventos.AssinarEventos(evento));
    // The event is registered but no cancellation file exists yet, so the key alone fails. The
    // call below builds that file from the request and answer logs.
    EXPECT_ERROR(nfe.EnviarNotaCanceladaDestinatario(chave), "Xml de Cancelamento da NFe: " + chave);

    nfe.EnviarNotaCanceladaDestinatario(chave, nfe.ListarLogs(lfCustom, "*-caneve-env.xml").at(0),
                                        nfe.ListarLogs(lfCustom, "*-caneve-ret.xml").at(0), "outro@mercado.com");

    EXPECT_TRUE(XmllintAceita(Arquivado("-caneve.xml"), "procEventoCancNFe_v1.00.xsd"));
    EXPECT_TRUE(XmlsecAceita(Arquivado("-caneve.xml"), "infEvento"));
    EXPECT_TRUE(smtp.Received().at(0).Carries(ReadFile(Arquivado("-caneve.xml"))));
    EXPECT_EQ(smtp.Received().at(0).recipients.first(), "outro@mercado.com");
}

TEST_F(Email, ReportsWhatKeepsAMessageFromGoingOut)
{
    const QString existente = nfe.ArquivoServidoresHom();
    EXPECT_ERROR(nfe.EnviarNotaDestinatarioAnexos({}, {}), "pelo menos um arquivo");
    // Neither a.pdf nor b.txt exists, and the expected message names b.txt: the extra attachments
    // are checked ahead of the PDF.
    EXPECT_ERROR(nfe.EnviarNotaDestinatarioAnexos("a.pdf", {}, existente + ",b.txt"), "Arquivo b.txt não encontrado");
    EXPECT_ERROR(nfe.EnviarNotaDestinatarioAnexos("a.pdf", existente), "Arquivo: [a.pdf] PDF da danfe");
    EXPECT_EQ(nfe.TestarEmailConfig(), "");

    // A server that offers no TLS must not be given the password when TLS is required.
    nfe.EmailSettings.UseTLS = utUseRequireTLS;
    EXPECT_ERROR(nfe.EnviarNotaDestinatarioAnexos({}, existente), "Erro ao enviar e-mail ao destinatário: ");
    EXPECT_CONTAINS(nfe.TestarEmailConfig(), "Erro ao testar configurações de email: ");
    // The configuration test must leave the caller's subject as it was, even when it fails.
    EXPECT_EQ(nfe.EmailSettings.Assunto, "Sua nota");
    // The single message is from the configuration test that succeeded before TLS was required.
    EXPECT_EQ(smtp.Received().size(), 1u);

    nfe.EmailSettings.Assunto.clear();
    // Note 1 was not issued in this test, so the subject is checked before the file is looked for.
    EXPECT_ERROR(nfe.EnviarNotaDestinatario(ChaveDaNota(1)), "O campo Assunto da configuração de e-mail está vazio.");
}

TEST_F(Email, SendsARegisteredCorrectionLetter)
{
    const QString chave = ChaveDaNota(1);
    sefaz.Autorizada(chave, "135240000000001", EncodeDate(2024, 5, 2), "2", false);
    nfe.EnviarCCe(chave, "Corrige o endereço do destinatário", {}, "35", "1", 1, {});

    nfe.EnviarCCeDestinatario(chave);
    ASSERT_EQ(smtp.Received().size(), 1u);
    EXPECT_TRUE(smtp.Received().at(0).Carries(ReadFile(Arquivado("-cce.xml"))));
    nfe.AnexarDanfePDF = true;
    // The same parameter takes a key or, as here, the path of the filed letter.
    nfe.EnviarCCeDestinatario(Arquivado("-cce.xml"));
    const QString pdf = nfe.DiretorioTemporario() + ChaveDaNota(1) + "-cce.pdf";
    ASSERT_EQ(smtp.Received().size(), 2u);
    EXPECT_TRUE(smtp.Received().at(1).Carries(ReadFile(pdf)));
    EXPECT_ERROR(nfe.EnviarCCeDestinatario(ChaveDaNota(2)), "Erro ao enviar CCe ao destinatario: Arquivo: [" +
                                                                nfe.DiretorioXmlDestinatario() + ChaveDaNota(2) +
                                                                "-cce.xml] XML da CCe não foi encontrado");
}

} // namespace
