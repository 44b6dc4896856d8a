/*
 * Drives the CT-e component's event calls (cancellation, proof of delivery, delivery failure,
 * disagreement, EPEC, multimodal registration) against a local authority that records what it
 * accepts. The fixture sets the 4.00 layout and registers one authorised CT-e, whose key and
 * protocol the calls then use. A typical test follows an event through the reply returned to the
 * caller, the detail the authority recorded and the file left in the taker's folder. Bad arguments
 * must raise an error, while a refusal by the authority comes back as an ordinary reply. The last
 * test needs no authority and checks the helpers for ids, dates, masks, state codes and signatures
 * directly.
 */
#include "componentes/cte/CTeException.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/cte/KitCTeEventos.h"
#include "componentes/cte/tests/ComponenteCTe.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "host/sefaz/CteLocal.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

#include <QProcess>

namespace {

using namespace cte;

// The key has the 44 digits that the checks demand, and its leading 35 is the state code expected
// back as cOrgao.
const QString Chave = "35241211222333000181570010000000771123456780";
// Exactly 15 digits, the only length that a cancellation accepts.
const QString Protocolo = "135240000000017";
const QString Momento = "2024-12-10T09:30:00-03:00";

using teste::AceitoPeloEsquema;

/// The component at the layout of the events.
class Eventos : public teste::ComponenteCTe {
protected:
    // The layout has to be set before any event is sent: below 4.00 the delivery failure, its
    // cancellation and the cancelled disagreement are refused, and the id has a shorter sequence.
    void SetUp() override
    {
        ComponenteCTe::SetUp();
        cte.SetVersaoManual(vm400);
        // The CT-e of the events, which the authority authorised.
        sefaz.Autorizado(Chave, Protocolo, EncodeDate(2024, 12, 10), "2");
    }

    QString Salvo(const QString& texto, const QString& nome) const
    {
        // The path is returned so that the call can stand directly inside a schema assertion,
        // which reads from a file.
        const QString arquivo = TestPath("salvos") + "/" + nome;
        TKitGovUtils::SaveToFileUtf8(texto, arquivo);
        return arquivo;
    }
};

TEST_F(Eventos, TheConsoleCancelsAnAuthorisedCTeByEvent)
{
    cte.ValidarEsquemaAntesEnvio = true;
    // These two DACTE settings are read back at the end of the test from the events' own
    // correction letter settings, so values other than the usual ones make the copy visible.
    cte.DacteSettings.QtdeCopias = 2;
    cte.DacteSettings.ModeloRTMCCe = "carta.rtm";
    QStringList ouvidos;
    // Only the third argument, the path of the log file, is kept. The list is captured by
    // reference and must outlive the calls that log.
    cte.OnLog = [&](const QString&, const QString&, const QString& arquivo) { ouvidos << arquivo; };
    const QString resposta =
        cte.CancelarCTEvento(Chave, Protocolo, "  Frete emitido em duplicidade & peso errado ", Momento, "1");

    // The caller gets the bare reply element, without the SOAP envelope around it.
    EXPECT_TRUE(resposta.startsWith("<retEventoCTe")) << resposta.toStdString();
    EXPECT_CONTAINS(resposta, "<cStat>135</cStat>");
    EXPECT_CONTAINS(resposta, "<nProt>");
    EXPECT_TRUE(AceitoPeloEsquema("retEventoCTe_v4.00.xsd", Salvo(resposta, "ret.xml")));

    // The authority took the event and its detail against their schemas.
    ASSERT_EQ(sefaz.Eventos.size(), 1);
    EXPECT_EQ(sefaz.Eventos.front().tpEvento, "110111");
    // The justification was given with blanks at both ends and a bare ampersand. It must arrive
    // trimmed and with the ampersand escaped once.
    EXPECT_CONTAINS(sefaz.Eventos.front().detEvento,
                    "<nProt>" + Protocolo + "</nProt><xJust>Frete emitido em duplicidade &amp; peso errado</xJust>");
    const QString pedido = ExtrairValorTag("cter:cteDadosMsg", UltimoPedido());
    // The id is "ID", the event type 110111, the key and the sequence padded to three digits, so
    // sequence 1 ends it with 001. The nSeqEvento element checked next keeps the plain 1.
    EXPECT_CONTAINS(pedido, "<infEvento Id=\"ID110111" + Chave + "001\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb>");
    EXPECT_CONTAINS(pedido,
                    "<dhEvento>" + Momento + "</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>");

    // The service taker's file of the cancellation holds the signed event with its reply.
    const QString arquivo = cte.DiretorioXmlTomadorServico() + Chave + "-can.xml";
    ASSERT_TRUE(FileExists(arquivo));
    EXPECT_TRUE(AceitoPeloEsquema("procEventoCTe_v4.00.xsd", arquivo));
    // The signature covers infEvento, so it must still verify after the event has been joined with
    // its reply in one file.
    EXPECT_TRUE(SignatureAccepts(arquivo, "infEvento"));

    EXPECT_TRUE(cte.UltimoLogEnvio.startsWith(cte.DiretorioLog()));
    // Request and reply logs share the key in their names and differ in the ending, -ped-eve.xml
    // for what was sent and -eve.xml for what came back.
    EXPECT_TRUE(cte.UltimoLogEnvio.endsWith("-" + Chave + "-ped-eve.xml")) << cte.UltimoLogEnvio.toStdString();
    EXPECT_TRUE(cte.UltimoLogRetorno.endsWith("-" + Chave + "-eve.xml")) << cte.UltimoLogRetorno.toStdString();
    EXPECT_TRUE(FileExists(cte.UltimoLogEnvio));
    EXPECT_CONTAINS(TKitGovUtils::LoadFromFile(cte.UltimoLogRetorno), "<cStat>135</cStat>");
    // The host that listens to the component's logs hears those of its events.
    EXPECT_TRUE(ouvidos.contains(cte.UltimoLogEnvio) && ouvidos.contains(cte.UltimoLogRetorno))
        << ouvidos.join(", ").toStdString();
    // And the events' correction letter prints as the component's settings say.
    const TKitImpressaoCCeSettings& carta = cte.GetEventos().ImpressaoCCeSettings;
    EXPECT_EQ(carta.QtdeCopias, 2);
    EXPECT_EQ(carta.ModeloRTM, "carta.rtm");
    EXPECT_EQ(carta.LineDelimiter, "|");
}

TEST_F(Eventos, ACancellationIsCheckedBeforeAnythingIsPosted)
{
    const QString justa = "Frete emitido em duplicidade";
    // Each of the first six rows spoils one argument: a key of 43 digits, a key ending in a
    // letter, a protocol of 14 digits, justifications of 14 and 256 characters, and one with
    // accents whose length is fine. The last row is wholly valid and gets its fault from the time
    // chosen in the loop.
    const struct {
        QString chave, protocolo, justificativa, mensagem;
    } casos[] = {
        {Chave.left(43), Protocolo, justa, "A chave do CTe deve possuir exatamente 44 digitos"},
        {Chave.left(43) + "A", Protocolo, justa, "A chave do CTe deve possuir exatamente 44 digitos"},
        {Chave, Protocolo.left(14), justa, "Número do protocolo deve conter exatamente 15 digitos"},
        {Chave, Protocolo, "Quatorze letra", "A Justificativa deve conter entre 15 e 255 caracteres"},
        {Chave, Protocolo, QString(256, 'x'), "A Justificativa deve conter entre 15 e 255 caracteres"},
        {Chave, Protocolo, "Frete emitido em duplicação", "Justificativa não pode conter acentos: "},
        {Chave, Protocolo, justa, "Data do evento deve estar no formato"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensagem.toStdString());
        // Only the row whose three arguments are all valid gets the offset +01:00, which is
        // refused. The others get a good time, so that the expected message can come only from
        // their own bad argument.
        const QString momento = caso.justificativa == justa && caso.chave == Chave && caso.protocolo == Protocolo
                                    ? "2024-12-10T09:30:00+01:00"
                                    : Momento;
        EXPECT_ERROR(cte.CancelarCTEvento(caso.chave, caso.protocolo, caso.justificativa, momento, "1"), caso.mensagem);
    }
    // None of the seven calls may reach the authority, and none may leave a cancellation file
    // behind.
    EXPECT_TRUE(sefaz.Peer().Requests().empty());
    EXPECT_FALSE(FileExists(cte.DiretorioXmlTomadorServico() + Chave + "-can.xml"));

    // 15 and 255 characters go.
    for (const QString& justificativa : {QString(15, 'x'), QString(255, 'y')})
        EXPECT_CONTAINS(cte.CancelarCTEvento(Chave, Protocolo, justificativa, Momento, "1"), "<cStat>135</cStat>");
}

TEST_F(Eventos, AnEventThatTheAuthorityRefusesLeavesNoRecipientFile)
{
    // Replaces the authority's verdict for this test, so that a well-formed event is still refused
    // with status 218.
    sefaz.JulgarEvento = [](const QString&) {
        return CteLocal::Status{"218", "Rejeição: CT-e já está cancelado na base de dados da SEFAZ"};
    };
    const QString resposta = cte.CancelarCTEvento(Chave, Protocolo, "Frete emitido em duplicidade", Momento, "1");
    // The refusal is handed back as the reply, not raised, so a caller has to read cStat to learn
    // of it.
    EXPECT_CONTAINS(resposta, "<cStat>218</cStat>");
    EXPECT_FALSE(FileExists(cte.DiretorioXmlTomadorServico() + Chave + "-can.xml"));
    // The local authority records only the events it accepts.
    EXPECT_TRUE(sefaz.Eventos.empty());
}

/// The detail that the authority registered last, alone in a file, for its schema.
QString UltimoDetalhe(const CteLocal& sefaz, const QString& arquivo)
{
    // At least one event must have been accepted before, as back() needs a non-empty list.
    const QString detEvento = sefaz.Eventos.back().detEvento;
    const QString detalhe = ExtrairValorTag("detEvento", detEvento);
    const qsizetype fim = detalhe.indexOf('>');
    // Takes the root's name from its opening tag, without attributes or the leading bracket: both
    // "<evCECTe>" and "<evCECTe a=...>" give evCECTe.
    const QString raiz = detalhe.left(fim).section(' ', 0, 0).mid(1);
    // Cut out of its event, the detail loses the namespace it inherited, and the schema would then
    // not know its root. It is inserted right behind the name, at index 8 for the 7 letters of
    // evCECTe, unless the root already declares one.
    const QString comNamespace =
        detalhe.contains("<" + raiz + " xmlns=")
            ? detalhe
            : QString(detalhe).insert(raiz.size() + 1, " xmlns=\"" + QString(TKitCTe::NamespaceCTe) + "\"");
    TKitGovUtils::SaveToFileUtf8(comNamespace, arquivo);
    return arquivo;
}

TEST_F(Eventos, AProofOfDeliveryCarriesTheHashOfTheKeyAndTheImage)
{
    cte.ValidarEsquemaAntesEnvio = true;
    const QString imagem = TestPath("canhoto.png");
    // The image is the 8 bytes of the PNG signature plus 300 bytes that wrap around the byte
    // range, 308 in all. That is long enough for its Base64 text to need several lines.
    QByteArray bytes("\x89PNG\r\n\x1a\n");
    for (int i = 0; i < 300; ++i)
        bytes += char(i * 7);
    WriteFile(imagem, bytes);
    // Two invoice keys joined by a semicolon must become two infEntrega groups in the same order.
    const QString nota1 = "35240511222333000181550010000000011876543216";
    const QString nota2 = "35240511222333000181550010000000021876543210";
    const QString resposta = cte.EnviarComprovanteEntrega(Chave, Momento, Protocolo, "2024-12-10T08:45:00-03:00",
                                                          "12345678909", "JOSÉ D'ÁVILA & FILHOS <ME>", "-20.557100",
                                                          "-48.567800", imagem, nota1 + ";" + nota2, "1");
    EXPECT_CONTAINS(resposta, "<cStat>135</cStat>");
    const CteLocal::Evento& evento = sefaz.Eventos.back();
    EXPECT_EQ(evento.tpEvento, "110180");
    EXPECT_TRUE(AceitoPeloEsquema("evCECTe_v4.00.xsd", UltimoDetalhe(sefaz, TestPath("det.xml"))));
    // Accents are dropped and the markup characters escaped, while the apostrophe stays as it is.
    EXPECT_CONTAINS(evento.detEvento, "<xNome>JOSE D'AVILA &amp; FILHOS &lt;ME&gt;</xNome>");
    EXPECT_CONTAINS(evento.detEvento, "<latitude>-20.557100</latitude><longitude>-48.567800</longitude>");
    EXPECT_CONTAINS(evento.detEvento, "<infEntrega><chNFe>" + nota1 + "</chNFe></infEntrega><infEntrega><chNFe>" +
                                          nota2 + "</chNFe></infEntrega>");

    // The hash is the SHA-1 of the key followed by the image in Base64, lines of 76 characters.
    QByteArray base64 = bytes.toBase64();
    // The step is 78 because each inserted break adds 2 characters to a line of 76. Breaks go in
    // at 76, 154, 232, 310 and 388, leaving a last line of 32 characters with no break after it.
    for (qsizetype at = 76; at < base64.size(); at += 78)
        base64.insert(at, "\r\n");
    // The expected hash comes from the openssl tool instead of the component's own routine, so an
    // error there cannot hide itself. The test needs sh, openssl and base64 on the machine.
    QProcess openssl;
    openssl.start("sh", {"-c", "openssl dgst -sha1 -binary | base64"});
    openssl.write(Chave.toUtf8() + base64);
    // Without the end of input the digest would go on waiting and the process would not finish.
    openssl.closeWriteChannel();
    ASSERT_TRUE(openssl.waitForFinished());
    // The tool ends its output with a line break, which is trimmed before comparing.
    EXPECT_EQ(ExtrairValorTag("hashEntrega", evento.detEvento), QString::fromLatin1(openssl.readAll()).trimmed());
    // The hash carries the time of the event, 09:30, and not that of the delivery, 08:45.
    EXPECT_EQ(ExtrairValorTag("dhHashEntrega", evento.detEvento), Momento);
    EXPECT_TRUE(FileExists(cte.DiretorioXmlTomadorServico() + Chave + "-cent.xml"));
    EXPECT_TRUE(cte.UltimoLogEnvio.endsWith("-ped-eve.xml"));

    // Base64 data given in place of a file is hashed as it is; an empty argument is named.
    EXPECT_EQ(cte.CalcularHashEntrega(Chave, "QUJD"), TKitGovUtils::HashSha1Base64(Chave + "QUJD"));
    // An empty name and, in the next call, one of blanks only are both reported as empty.
    EXPECT_ERROR(cte.EnviarComprovanteEntrega(Chave, Momento, Protocolo, "2024-12-10T08:45:00-03:00", "12345678909", "",
                                              "", "", "QUJD", nota1, "1"),
                 "O parâmetro aNomePessoa está vazio.");
    EXPECT_ERROR(cte.EnviarComprovanteEntrega(Chave, Momento, Protocolo, "2024-12-10T08:45:00-03:00", "12345678909",
                                              "   ", "", "", "QUJD", nota1, "1"),
                 "O parâmetro aNomePessoa está vazio.");
    // The cancellation also names the protocol of the event it undoes, next to that of the CT-e.
    EXPECT_CONTAINS(cte.CancelarComprovanteEntrega(Chave, Momento, Protocolo, "135240000000099", "2"),
                    "<cStat>135</cStat>");
    EXPECT_EQ(sefaz.Eventos.back().tpEvento, "110181");
}

TEST_F(Eventos, DeliveryFailuresAndTheirCancellationsAreFiledApart)
{
    cte.ValidarEsquemaAntesEnvio = true;
    const QString nota = "35240511222333000181550010000000011876543216";
    // Reason 4 carries its free text, and only the longitude is given, so the empty latitude must
    // leave no element at all.
    EXPECT_CONTAINS(cte.EnviarInsucessoEntrega(Chave, Momento, Protocolo, "2024-12-10T08:45:00-03:00", "001", "4",
                                               "Portao & cadeado fechados", "", "-48.567800", "QUJD", nota, "1"),
                    "<cStat>135</cStat>");
    QString detalhe = sefaz.Eventos.back().detEvento;
    EXPECT_TRUE(AceitoPeloEsquema("evIECTe_v4.00.xsd", UltimoDetalhe(sefaz, TestPath("det.xml"))));
    EXPECT_CONTAINS(detalhe, "<tpMotivo>4</tpMotivo><xJustMotivo>Portao &amp; cadeado fechados</xJustMotivo>"
                             "<longitude>-48.567800</longitude><hashTentativaEntrega>");

    // With reason 1 the text is passed but must not be sent, and coordinates made of blanks count
    // as absent.
    EXPECT_CONTAINS(cte.EnviarInsucessoEntrega(Chave, Momento, Protocolo, "2024-12-10T08:45:00-03:00", "002", "1",
                                               "Sem ninguem em casa", " ", "  ", "QUJD", nota, "2"),
                    "<cStat>135</cStat>");
    detalhe = sefaz.Eventos.back().detEvento;
    EXPECT_FALSE(detalhe.contains("xJustMotivo")) << detalhe.toStdString();
    EXPECT_FALSE(detalhe.contains("latitude"));
    EXPECT_CONTAINS(cte.CancelarInsucessoEntrega(Chave, Momento, Protocolo, "135240000000099", "3"),
                    "<cStat>135</cStat>");
    EXPECT_EQ(sefaz.Eventos.back().tpEvento, "110191");

    const QString pasta = cte.DiretorioXmlTomadorServico();
    EXPECT_TRUE(FileExists(pasta + Chave + "-inent.xml"));
    EXPECT_TRUE(FileExists(pasta + Chave + "-caninent.xml"));
    // An event type without a suffix of its own would end up under this name, so its absence shows
    // that both kinds were mapped.
    EXPECT_FALSE(FileExists(pasta + Chave + "-.xml"));
    EXPECT_TRUE(AceitoPeloEsquema("procEventoCTe_v4.00.xsd", pasta + Chave + "-caninent.xml"));

    // The arguments are checked in their order, the key first.
    EXPECT_ERROR_AS(cte.CancelarInsucessoEntrega("", "", "", "", ""), EKitCTeCheckParams,
                    "O parâmetro aChaveCTe está vazio.");

    // From here on every argument is empty, yet the errors speak of the layout: the version is
    // checked before the parameters.
    cte.SetVersaoManual(vm300a);
    try {
        cte.EnviarInsucessoEntrega("", "", "", "", "", "", "", "", "", "", "", "");
        // Reached only if the call returns. Without it a missing error would let the test pass.
        ADD_FAILURE() << "a delivery failure was accepted below 4.00";
    } catch (const EKitCTeException& error) {
        // Compared for equality, so the whole text counts, including the absence of a final full
        // stop.
        EXPECT_EQ(error.Message(),
                  "Erro ao Enviar Insucesso de Entrega: Evento disponível na versão Manual 4.00 ou superior");
    }
    EXPECT_ERROR(cte.CancelarInsucessoEntrega("", "", "", "", ""),
                 "Erro ao Cancelar Insucesso de Entrega: Evento disponível na versão Manual 4.00 ou superior.");
    EXPECT_ERROR(cte.CancelarDesacordo("", "", "", ""),
                 "Erro ao Cancelar Prestacao do Servico em Desacordo: Evento disponível na versão Manual 4.00 ou "
                 "superior.");
}

TEST_F(Eventos, ADisagreementGoesToTheAuthorityOfTheKeysState)
{
    cte.ValidarEsquemaAntesEnvio = true;
    // Gives the state PR the same services as SP, with /SP/ in each address changed to /PR/, so
    // that the path of a request tells which state was chosen.
    TIniFile servidores(cte.ArquivoServidores());
    for (const QString& servico : CteLocal::Servicos)
        servidores.WriteString("PR", servico, servidores.ReadString("SP", servico).replace("/SP/", "/PR/"));
    // The entries have to be in the file before the component looks up its servers.
    servidores.Save();
    // This key begins with 41, the code of PR, while the component itself works for SP.
    const QString chavePR = "41241211222333000181570010000000771123456786";
    sefaz.Autorizado(chavePR, "141240000000017", EncodeDate(2024, 12, 10), "2");

    // One character short of the minimum of 15.
    EXPECT_ERROR(cte.EnviarDesacordo(chavePR, Momento, QString(14, 'x'), "1"),
                 "Campo observação deve conter no mínimo 15 e no máximo 255 caracteres");
    const QString resposta = cte.EnviarDesacordo(chavePR, Momento, "Carga <avariada> & \"molhada\"", "1");
    EXPECT_CONTAINS(resposta, "<cStat>135</cStat>");
    EXPECT_EQ(sefaz.Peer().Requests().back().path, "/PR/CTeRecepcaoEventoV4");
    const QString detalhe = sefaz.Eventos.back().detEvento;
    // Angle brackets and the ampersand are escaped, but double quotes stay, as they need no escape
    // in element text.
    EXPECT_CONTAINS(detalhe, "<xObs>Carga &lt;avariada&gt; &amp; \"molhada\"</xObs>");
    EXPECT_CONTAINS(ExtrairValorTag("cter:cteDadosMsg", UltimoPedido()), "<cOrgao>41</cOrgao>");
    // The event went to PR for this one call only; the component's own state must be SP
    // afterwards.
    EXPECT_EQ(cte.GetEventos().Local(), "SP");
    EXPECT_TRUE(FileExists(cte.DiretorioXmlTomadorServico() + chavePR + "-desa.xml"));

    // Makes every later post answer 503, so the next call fails while it is addressed to PR.
    sefaz.Peer().On("POST", "/", PeerReply{"indisponível", 503, "text/plain"});
    EXPECT_THROW(cte.EnviarDesacordo(chavePR, Momento, "Carga avariada na descarga", "2"), Exception);
    // The state must be SP after a failure too, or later events would go to the wrong authority.
    EXPECT_EQ(cte.GetEventos().Local(), "SP");
}

TEST_F(Eventos, ARecipientFileNeedsAReplyThatLoadsAsXml)
{
    const QString pedido = "<eventoCTe><infEvento><chCTe>" + Chave + "</chCTe></infEvento></eventoCTe>";
    const QString retorno = "<retEventoCTe versao=\"4.00\"><infEvento><cStat>135</cStat></infEvento></retEventoCTe>";
    // The request and its reply must stand side by side, unchanged, in the recipient's document.
    EXPECT_CONTAINS(cte.GerarXmlEventoDestinatario(Chave, pedido, retorno, ekCCe, {}), pedido + retorno);
    // The status inside is a good 135, but the root is never closed, so the reply does not load
    // and the call must raise an error.
    EXPECT_ERROR(cte.GerarXmlEventoDestinatario(Chave, pedido, "<retEventoCTe><cStat>135</cStat>", ekCCe, {}),
                 "could not load xml ");
}

/// A road CT-e issued in EPEC, as far as its pre-registration reads it; `toma` is the taker's group.
QString CTeEmEpec(const QString& toma, const QString& tpEmis = "4")
{
    // The sender's CNPJ differs from the issuer's, so taking the wrong party as the service taker
    // shows in the result. The three amounts also differ, so a swapped value is noticed.
    return "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte versao=\"4.00\" Id=\"CTe" + Chave +
           "\"><ide><cUF>35</cUF><mod>57</mod><dhEmi>2024-12-10T08:00:00-03:00</dhEmi><tpEmis>" + tpEmis +
           "</tpEmis><tpCTe>0</tpCTe><modal>01</modal><UFIni>SP</UFIni><UFFim>MG</UFFim>" + toma +
           "</ide><emit><CNPJ>11222333000181</CNPJ></emit><rem><CNPJ>11444777000161</CNPJ><IE>110042490114</IE>"
           "<xNome>FRIGORIFICO BOA CARNE LTDA</xNome><enderReme><UF>SP</UF></enderReme></rem><vPrest><vTPrest>850.00"
           "</vTPrest></vPrest><imp><ICMS><ICMS00><vICMS>102.00</vICMS></ICMS00></ICMS></imp><infCTeNorm><infCarga>"
           "<vCarga>18412.50</vCarga></infCarga></infCTeNorm></infCte></CTe>";
}

TEST_F(Eventos, AnEpecIsBuiltFromItsCTeSignedSentAndFiledWhenRegisteredApart)
{
    cte.ValidarEsquemaAntesEnvio = true;
    const QString remetente = "<toma3><toma>0</toma></toma3>";
    // The CT-e itself must have been issued with tpEmis 4; here it says 1.
    EXPECT_ERROR(cte.MontarEPEC(CTeEmEpec(remetente, "1"), Momento, "Sefaz fora do ar"),
                 "Para emissão EPEC o campo tpEmis deve ser igual a 4");
    // Two documents in one string count as a batch, even though each would be accepted alone.
    EXPECT_ERROR(cte.MontarEPEC(CTeEmEpec(remetente) + CTeEmEpec(remetente), Momento, "Sefaz fora do ar"),
                 "Não é possível enviar EPEC em lote");
    EXPECT_ERROR(cte.MontarEPEC(CTeEmEpec("<toma3><toma>7</toma></toma3>"), Momento, "Sefaz fora do ar"),
                 "Campo inválido para toma03 (campo \"toma_36\")");
    // The CPF has 12 digits where 11 are required.
    EXPECT_ERROR(
        cte.MontarEPEC(CTeEmEpec("<toma4><toma>4</toma><CPF>123456789012</CPF><UF>MG</UF></toma4>"), Momento, "x"),
        "Campo CPF/CNPJ do tomador é inválido ou inexistente.");
    // The state is lifted out of the address group, and the output order is fixed: taker, state,
    // document, registration.
    EXPECT_CONTAINS(
        cte.MontarEPEC(CTeEmEpec("<toma4><toma>4</toma><CPF>12345678909</CPF><IE>ISENTO</IE><enderToma><UF>MG</UF>"
                                 "</enderToma></toma4>"),
                       Momento, "Sefaz fora do ar"),
        "<toma4><toma>4</toma><UF>MG</UF><CPF>12345678909</CPF><IE>ISENTO</IE></toma4>");

    // The sender takes the service: its document, state and registration.
    const QString epec = cte.MontarEPEC(CTeEmEpec(remetente), Momento, "Sefaz & SVC fora do ar");
    // The event is addressed to 43 although the key belongs to state 35, so cOrgao is not taken
    // from the key here.
    EXPECT_CONTAINS(epec, "<infEvento Id=\"ID110113" + Chave + "001\"><cOrgao>43</cOrgao>");
    // The CT-e uses the toma3 group, but the event always gets toma4 here: code 0 points to the
    // sender, whose CNPJ, registration and state fill it. The state comes from the sender's
    // address.
    EXPECT_CONTAINS(epec, "<xJust>Sefaz &amp; SVC fora do ar</xJust><vICMS>102.00</vICMS><vTPrest>850.00</vTPrest>"
                          "<vCarga>18412.50</vCarga><toma4><toma>0</toma><UF>SP</UF><CNPJ>11444777000161</CNPJ>"
                          "<IE>110042490114</IE></toma4><modal>01</modal><UFIni>SP</UFIni><UFFim>MG</UFFim>");
    // Building, signing and sending are three separate calls, and each takes the result of the one
    // before.
    const QString resposta = cte.EnviarEPEC(cte.AssinarEPEC(epec));
    // Unlike the other events, this one is answered with 136 by default, and with that status its
    // file is kept.
    EXPECT_CONTAINS(resposta, "<cStat>136</cStat>");
    EXPECT_EQ(sefaz.Eventos.back().tpEvento, "110113");
    EXPECT_TRUE(AceitoPeloEsquema("evEPECCTe_v4.00.xsd", UltimoDetalhe(sefaz, TestPath("epec.xml"))));
    const QString arquivo = cte.DiretorioXmlTomadorServico() + Chave + "-epec.xml";
    ASSERT_TRUE(FileExists(arquivo));
    EXPECT_TRUE(AceitoPeloEsquema("procEventoCTe_v4.00.xsd", arquivo));
    EXPECT_TRUE(SignatureAccepts(arquivo, "infEvento"));
    // The file of the first sending must go, or the check after the second could not tell whether
    // a new one was written.
    EXPECT_TRUE(DeleteFile(arquivo));

    // Tied to its CT-e at once, it leaves no file.
    sefaz.JulgarEvento = [](const QString&) { return CteLocal::Status{"135", "Evento registrado e vinculado a CT-e"}; };
    EXPECT_CONTAINS(cte.EnviarEPEC(cte.AssinarEPEC(epec)), "<cStat>135</cStat>");
    EXPECT_FALSE(FileExists(arquivo));
}

TEST_F(Eventos, TheMultimodalRegistrationCarriesItsTextsEscaped)
{
    cte.ValidarEsquemaAntesEnvio = true;
    EXPECT_ERROR(cte.GerarXMLEventoMultimodal(Chave, QString(14, 'x'), "1", Momento, "1"),
                 "O campo Registro deve conter entre 15 e 1000 caracteres");
    // The text now has the minimum of 15 characters, so the error can come only from the document
    // number, one digit over its limit of 44.
    EXPECT_ERROR(cte.GerarXMLEventoMultimodal(Chave, QString(15, 'x'), QString(45, '1'), Momento, "1"),
                 "O campo NumDocumento deve conter entre 1 e 44 digitos");
    const QString inf = cte.GerarXMLEventoMultimodal(Chave, "Trecho <ferroviario> & rodoviario", "78", Momento, "1");
    // The built event is passed on directly, with no signing call in between as the EPEC has.
    const QString resposta = cte.EnviarEventoMultimodal(inf);
    EXPECT_CONTAINS(resposta, "<cStat>135</cStat>");
    EXPECT_CONTAINS(sefaz.Eventos.back().detEvento,
                    "<xRegistro>Trecho &lt;ferroviario&gt; &amp; rodoviario</xRegistro><nDoc>78</nDoc>");
    EXPECT_TRUE(FileExists(cte.DiretorioXmlTomadorServico() + Chave + "-mult.xml"));
}

TEST(EventosCTe, IdsDatesMasksStatesAndSignatureBlanks)
{
    // A new object starts with the layout whose sequence has three digits.
    TKitCTeEventos eventos;
    EXPECT_EQ(eventos.GerarIdEvento(Chave, "110110", "1"), "ID110110" + Chave + "001");
    // The length is 2 for the prefix, 6 for the type, 44 for the key and 3 for the sequence.
    EXPECT_EQ(eventos.GerarIdEvento(Chave, "110110", "1").size(), 55);
    // Under this layout the sequence has two digits: 1 becomes 01, and 12 stays as it is.
    eventos.VersaoManualCustom = vm300;
    EXPECT_EQ(eventos.GerarIdEvento(Chave, "110110", "1"), "ID110110" + Chave + "01");
    EXPECT_EQ(eventos.GerarIdEvento(Chave, "110110", "12"), "ID110110" + Chave + "12");
    EXPECT_EQ(eventos.GerarIdEvento(Chave, "110110", ""), "ID110110" + Chave + "0"); // one zero, not two
    // What an owner keeps of its event comes back as it was given.
    eventos.SetDataHoraEvento(EncodeDate(2020, 5, 1));
    eventos.SetSeqEvento(2);
    EXPECT_EQ(eventos.GetDataHoraEvento(), EncodeDate(2020, 5, 1));
    EXPECT_EQ(eventos.GetSeqEvento(), 2);

    // Blanks around the time are dropped and the offset is kept. The null date beside it is not
    // used when the text is valid.
    EXPECT_EQ(TKitEventosXMLUtils::FormataDataHoraEventoV300(" 2020-05-01T10:00:00-03:00 ", {}),
              "2020-05-01T10:00:00-03:00");
    EXPECT_ERROR(TKitEventosXMLUtils::FormataDataHoraEventoV300("2020-05-01T10:00:00+01:00", {}),
                 "Data do evento deve estar no formato");
    // A time without an offset is refused just like one with a foreign offset.
    EXPECT_ERROR(TKitEventosXMLUtils::FormataDataHoraEventoV300("2020-05-01T10:00:00", {}),
                 "Data do evento deve estar no formato");
    EXPECT_ERROR(TKitEventosXMLUtils::FormataDataHoraEventoV300("  ", {}), "Data do evento deve ser informado");

    // The mask is matched character by character: & takes the letters a and b, and # takes the
    // digit 1. In the next check @ does not take the letter a.
    EXPECT_TRUE(TKitEventosXMLUtils::SeguePadrao("ab1", "&&#"));
    EXPECT_FALSE(TKitEventosXMLUtils::SeguePadrao("ab1", "@&#"));
    // An empty text fits an empty mask.
    EXPECT_TRUE(TKitEventosXMLUtils::SeguePadrao("", ""));
    EXPECT_EQ(TKitEventosXMLUtils::GetCodeUF("AN"), "91");
    EXPECT_EQ(TKitEventosXMLUtils::GetCodeUF("sp"), "35");
    EXPECT_EQ(TKitEventosXMLUtils::GetCodeUF("XX"), "");
    EXPECT_EQ(TKitCTeEventos::CodigoUFParaSigla("41"), "PR");
    // The two lookups do not mirror each other: AN gives 91, but 91 gives DF. Unknown names and
    // codes give an empty string.
    EXPECT_EQ(TKitCTeEventos::CodigoUFParaSigla("91"), "DF");
    EXPECT_EQ(TKitCTeEventos::CodigoUFParaSigla("99"), "");

    // Blanks in the signature value go in pairs: three leave one, and four leave none.
    EXPECT_EQ(eventos.LimparEspacosAssinatura("<SignatureValue>a   b</SignatureValue>"),
              "<SignatureValue>a b</SignatureValue>");
    EXPECT_EQ(eventos.LimparEspacosAssinatura("<SignatureValue>a    b</SignatureValue>"),
              "<SignatureValue>ab</SignatureValue>");

    const QString retorno = "<retEventoCTe versao=\"4.00\"><infEvento><cStat>135</cStat></infEvento></retEventoCTe>";
    // Everything around the reply goes, the envelope and body as well as the inner element that
    // wraps it.
    EXPECT_EQ(TKitEventosXMLUtils::Eventos_DesenveloparSOAP(
                  "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><r>" + retorno +
                  "</r></soap:Body></soap:Envelope>"),
              retorno);
    // Text that cannot be read as XML comes back untouched instead of raising an error.
    EXPECT_EQ(TKitEventosXMLUtils::Eventos_DesenveloparSOAP("não é XML"), "não é XML");
    // Status 136 counts as authorised and 134 does not. The replacement works on a copy, so the
    // original reply stays at 135.
    EXPECT_TRUE(eventos.CheckXmlAutorizado(QString(retorno).replace("135", "136")));
    EXPECT_FALSE(eventos.CheckXmlAutorizado(QString(retorno).replace("135", "134")));
    // The same status 134 raises an error when printing is asked for, where the check above only
    // returns false.
    EXPECT_ERROR(eventos.CheckXmlImpressao(QString(retorno).replace("135", "134")), "A CCe não está Autorizada.");
}

} // namespace
