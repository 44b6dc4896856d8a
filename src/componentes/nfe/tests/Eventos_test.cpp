/*
 * Drives the fiscal-event operations of the note component against a local authority and checks
 * what each one leaves behind: the reply, the logs on disk, the document filed for the recipient
 * and the requests that reached the authority. Most tests first make note 7 known to the
 * authority, then send through `nfe`, and only then look for files. Logs are found by their kind
 * and must be single, so a test reads a log before sending a second event of that kind. Further
 * tests cover wrong arguments, hostile names in replies, text escaping, time zones and the printed
 * forms.
 */
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeUtils.h"
#include "componentes/nfe/danfe/KitNFeDanfe.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/xml/Xml.h"
#include "testing/MachineZone.h"
#include "testing/Pdf.h"
#include "testing/PrintCapture.h"
#include "testing/nfe/NFeTest.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <rapidcheck/gtest.h>

namespace {

// Fifteen digits, the length that the cancellations demand; a shorter protocol is refused before
// sending.
const QString Protocolo = "135240000000001";
// A moment without an offset: the zone goes to the calls as an argument of its own. It falls on
// the day for which Autorizada dates the authorisation.
const QString Agora = "2024-05-02T10:11:12";

// Fixture in which the helpers agree on one note, number 7: the key, the authorisation, the
// recipient's file names and the delivery receipt are all built on Chave().
class Eventos : public NFeTest {
protected:
    QString Chave() const { return ChaveDaNota(7); }
    /// The note of the events, which the authority authorised with that protocol.
    void Autorizada() { sefaz.Autorizada(Chave(), Protocolo, EncodeDate(2024, 5, 2), "2", false); }

    /// The single log of a kind, which must be valid against its published schema.
    QString Log(const QString& tipo)
    {
        // The hyphen before the kind matters: "*-ient-env.xml" finds the delivery failure but not
        // "cancient-env", and "*-cent-env.xml" does not find "canccent-env". With no match, or
        // with several, the path comes back empty instead of naming an arbitrary log.
        const QStringList logs = nfe.ListarLogs(lfCustom, "*-" + tipo + ".xml");
        return logs.size() == 1 ? logs[0] : QString();
    }

    // Folder, key and suffix are joined as they are, so the suffix brings its own hyphen and
    // extension, as in "-cce.xml".
    QString Destinatario(const QString& sufixo) const { return nfe.DiretorioXmlDestinatario() + Chave() + sufixo; }

    // The name comes first here, but the component takes the document before the name; keep the
    // swap when changing the call.
    QString Comprovante(const QString& nome, const QString& documento)
    {
        return nfe.EnviarComprovanteEntrega(Chave(), "35", Agora, "1", "35", Agora, "1.0", "", documento, nome, "", "",
                                            "aW1hZ2Vt", 1, taEmitente);
    }

    /// An events component with this one's settings, for the operations that the component does not offer.
    TKitNFeEventos Componente()
    {
        // The folders are those of `nfe`, so Log() also finds what this component writes, and its
        // downloads land where the tests look for those of `nfe`.
        TKitNFeEventos eventos(nfe);
        eventos.CNPJ = CnpjDoEmitente;
        eventos.UF = eventos.UFWS = "SP";
        eventos.DiretorioLog = nfe.DiretorioLog();
        eventos.DiretorioLogErro = nfe.DiretorioLogErro();
        eventos.DiretorioEsquemas = nfe.DiretorioEsquemas();
        eventos.DiretorioXmlDestinatario = nfe.DiretorioXmlDestinatario();
        eventos.DiretorioDownloads = nfe.DiretorioDownloads();
        return eventos;
    }

    /// A reply of the authority, in place of its own, for every post to that service.
    void Responder(const QString& caminho, const QString& resposta)
    {
        // The reply is given without envelope or XML declaration, since it is placed inside the
        // SOAP body. The path includes the prefix of the authority, such as "/AN/" or "/SP/", so
        // the same service under another prefix is not affected.
        sefaz.Peer().On("POST", caminho,
                        {("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>" +
                          resposta + "</soap:Body></soap:Envelope>")
                             .toUtf8()});
    }
};

TEST_F(Eventos, EveryKindIsRegisteredAndLeavesItsLogsAndRecipientDocument)
{
    Autorizada();
    const QString chave = Chave();
    // The extension request further down is refused when no item has been added.
    nfe.AdicionarItens("1", "4.0000");
    // Each row holds a name for the trace, the sending call, the kind of its log, the schema of
    // that log and the suffix of the recipient's document. The suffix is null for the two
    // extension events, for which no such document is looked up. The order of the rows counts: the
    // checks after the loop pick requests by index, so a row put in front would shift them.
    const std::tuple<const char*, std::function<QString()>, const char*, const char*, const char*> casos[] = {
        {"CC-e", [&] { return nfe.EnviarCCe(chave, "Corrige o endereço & o número", Agora, "35", "1", 1, ""); },
         "env-lot", "envCCe_v1.00.xsd", "-cce.xml"},
        {"cancelamento",
         [&] { return nfe.CancelarNFeEvento(chave, Protocolo, "Pedido cancelado pelo cliente", Agora, 1, "", "1"); },
         "caneve-env", "envEventoCancNFe_v1.00.xsd", "-caneve.xml"},
        {"manifestação",
         [&] { return nfe.EnviarManifestacaoDestinatario(1, chave, "11444777000161", "", Agora, 1, "", "91"); },
         "mandest-env", "envConfRecebto_v1.00.xsd", "-co-mde.xml"},
        {"comprovante", [&] { return Comprovante("JOSE DA SILVA", "12345678"); }, "cent-env",
         "envEventoEntregaNFe_v1.00.xsd", "-cent.xml"},
        {"cancelamento do comprovante",
         [&] {
             return nfe.CancelarComprovanteEntrega("1", chave, Protocolo, "35", "35", "1.0", Agora, "", 1, taEmitente);
         },
         "canccent-env", "envEventoCancEntregaNFe_v1.00.xsd", "-canccent.xml"},
        {"insucesso",
         [&] {
             // Organ 92 is valid for a delivery failure, while the correction letter refuses the
             // same code.
             return nfe.EnviarInsucessoEntrega(chave, "92", Agora, "1", "35", Agora, "1.0", "", "2", "", "", "aW1hZ2Vt",
                                               "Portão fechado, ninguém atendeu no local", 1, tmiOutros);
         },
         "ient-env", "envEventoInsucessoNFe_v1.00.xsd", "-ient.xml"},
        {"cancelamento do insucesso",
         [&] { return nfe.CancelarInsucessoEntrega("1", chave, Protocolo, "92", "35", "1.0", Agora, "", 1); },
         "cancient-env", "envEventoCancInsucessoNFe_v1.00.xsd", "-cancient.xml"},
        {"conciliação",
         [&] {
             return nfe.EnviarConciliacaoFinanceira(chave, "92", "1.0", Agora, "1", "", 1, "0", "03", "", "100.00",
                                                    "2024-05-02", "", "", "", "", "", "", "");
         },
         "econf-env", "envEventoEConf_v1.00.xsd", "-econf.xml"},
        {"cancelamento da conciliação",
         [&] { return nfe.CancelarConciliacaoFinanceira(chave, "92", "1.0", Agora, "1", "", 1, Protocolo); },
         "canceconf-env", "envEventoCancEConf_v1.00.xsd", "-canceconf.xml"},
        {"ator interessado",
         [&] {
             return nfe.EnviarAtorInteressado(chave, "35", Agora, "1", "35", "11444777000161", "1.0", 1, taiEmitente,
                                              tazPermite, "");
         },
         "atorint-env", "envEventoAtorInteressado_v1.00.xsd", "-atorint.xml"},
        {"prorrogação",
         [&] { return nfe.EnviarPedidoProrrogacao("1", chave, Protocolo, Agora, "35", tppPrimeiroPrazo, 1, ""); },
         "eppenv-lot", "envRemIndus_v1.00.xsd", nullptr},
        {"cancelamento da prorrogação",
         [&] { return nfe.CancelarPedidoProrrogacao("1", chave, Protocolo, Agora, tcpPrimeiroPrazo, 1, ""); },
         "canepp-env", "envRemIndus_v1.00.xsd", nullptr},
    };
    for (const auto& [nome, enviar, log, esquema, sufixo] : casos) {
        SCOPED_TRACE(nome);
        // Sending comes first, because the log and the recipient's document that the next checks
        // open are results of this call.
        EXPECT_CONTAINS(enviar(), "<cStat>135</cStat>");
        EXPECT_TRUE(XmllintAceita(Log(log), esquema));
        // The recipient's document is judged twice: by its schema, and by its signature over the
        // infEvento element, which the schema alone cannot prove.
        if (sufixo) {
            EXPECT_TRUE(XmllintAceita(Destinatario(sufixo), "procEventoNFe_v1.00.xsd"));
            EXPECT_TRUE(XmlsecAceita(Destinatario(sufixo), "infEvento"));
        }
    }
    // Index 5 is the sixth row, the delivery failure, and index 2 the third, the manifestation.
    // This counts on one request for each event.
    EXPECT_TRUE(sefaz.Peer().Requests()[5].path.startsWith("/SVCRS/")) << "the delivery failure goes in SVC-RS";
    EXPECT_TRUE(sefaz.Peer().Requests()[2].path.startsWith("/AN/"));
    // The manifestation in the table is of type 1 with an empty reason, so the element must be
    // absent rather than empty.
    EXPECT_FALSE(ReadTextFile(Log("mandest-env")).contains("xJust")) << "only type 4 gives its reason";
    // This is the reply to the correction letter. It is still the only log of its kind after all
    // the other events, which name their replies differently.
    EXPECT_TRUE(XmllintAceita(Log("rec"), "retEnvEvento_v1.00.xsd"));
    EXPECT_EQ(nfe.GerarXMLInsucessoEntregaDestinatario(TKitEventos::GerarIdEvento("110192", chave, 1), Log("ient-env"),
                                                       Log("ient-ret"), TestPath("ient.xml")),
              TKitGovUtils::LoadFromFile(TestPath("ient.xml")));
    EXPECT_TRUE(XmllintAceita(TestPath("ient.xml"), "procEventoNFe_v1.00.xsd"));
    // A second letter for the same note takes sequence 2. It follows events that went to other
    // authorities, and must still go to the state's own service. From here on there are two
    // "env-lot" logs, so Log("env-lot") would return an empty path.
    nfe.EnviarCCe(chave, "Corrige outra vez o endereço", Agora, "35", "1", 2, "");
    EXPECT_TRUE(sefaz.Peer().Requests().back().path.startsWith("/SP/")) << "the mode is handed over again";
}

// The authority registers an event of a note only between the note's authorisation and its own clock. Before the
// note's issue, before the authorisation of a note not issued in contingency, or after now, whatever zone the moment is
// written in, it refuses the event with its code.
TEST_F(Eventos, AnEventDatedBeforeItsNoteOrAfterTheAuthoritysClockIsRefused)
{
    // Moments are counted in days, so this is 48 hours ago. That leaves a wide gap between issue
    // and authorisation in which to date events.
    const TDateTime emissao = Now() - 2;
    // The note is really issued here instead of being declared by Autorizada(), because the
    // refusals depend on its true issue and authorisation moments.
    const QString resposta = Emitir(NotaTx2(61, 1, {"dhEmi_B09=" + BrasiliaDateTime(emissao)}));
    ASSERT_EQ(ExtrairValorTagFilho("infProt", "cStat", resposta), "100") << resposta.toStdString();
    // The authorisation moment is taken from the authority's own reply, not from the clock of the
    // test, so the limit is the one the authority applies.
    const TDateTime autorizacao =
        TKitGovUtils::MomentoLocal(ExtrairValorTagFilho("infProt", "dhRecbto", resposta)).value();
    // An access key carries the year and month of issue, so the key is built from this note's date
    // and stays right when two days ago was last month.
    const QString chave = ChaveDaNota(61, BrasiliaDateTime(emissao).left(10));
    // Writes the moment as the clocks of the given zone read it and passes the zone beside it, so
    // one instant can be sent in several forms. The status is read inside retEvento, because the
    // lot around it has a cStat of its own. Every letter uses sequence 1, and the refused ones
    // must not keep the last one from being registered with it.
    const auto carta = [&](TDateTime momento, const QString& fuso) {
        const QString retorno = nfe.EnviarCCe(chave, "Corrige o endereço do destinatário",
                                              TKitGovUtils::DataHoraNoFusoSemZona(momento, fuso), "35", "1", 1, fuso);
        return std::pair{ExtrairValorTagFilho("retEvento", "cStat", retorno),
                         XmlUnescape(ExtrairValorTagFilho("retEvento", "xMotivo", retorno))};
    };
    // One minute as a fraction of a day of 1440 minutes.
    const double minuto = 1.0 / 1440;
    // One moment for each limit: a minute before issue, an hour before authorisation, which is
    // still long after issue, and three hours after now.
    const std::tuple<TDateTime, const char*, const char*> recusas[] = {
        {emissao - minuto, "577", "Rejeição: A data do evento não pode ser menor que a data de emissão da NF-e"},
        {autorizacao - 1.0 / 24, "579",
         "Rejeição: A data do evento não pode ser menor que a data de autorização para NF-e não emitida em "
         "contingência"},
        {Now() + 3.0 / 24, "578", "Rejeição: A data do evento não pode ser maior que a data do processamento"},
    };
    for (const auto& [momento, cStat, xMotivo] : recusas)
        EXPECT_EQ(carta(momento, "-03:00"), (std::pair<QString, QString>{cStat, xMotivo}));

    const std::vector<QString> fusos{"-02:00", "-03:00", "-04:00", "-05:00", "+00:00"};
    EXPECT_TRUE(rc::check([&] {
        const QString fuso = *rc::gen::elementOf(fusos);
        // The range excludes its upper end and starts at 1, so an offset is never zero and a
        // moment never falls exactly on a limit. It reaches almost 1098 days.
        const int minutos = *rc::gen::inRange(1, 3 * 366 * 1440);
        // The generator yields 0, 1 or 2, and the default branch takes the 2.
        switch (*rc::gen::inRange(0, 3)) {
        case 0:
            RC_ASSERT(carta(emissao - minutos * minuto, fuso).first == "577");
            break;
        case 1:
            // Folds the offset into 1 to 2870 minutes after issue, ten short of the 2880 that make
            // two days, so that it stays before the authorisation. For example 5000 leaves 2130
            // and becomes 2131 minutes, about 35 and a half hours after issue.
            RC_ASSERT(carta(emissao + (minutos % 2870 + 1) * minuto, fuso).first == "579");
            break;
        default:
            RC_ASSERT(carta(Now() + minutos * minuto, fuso).first == "578");
        }
    }));
    // Now, in any zone, it is registered.
    EXPECT_EQ(carta(Now(), "-04:00").first, "135");
}

// The recipient's document must not depend on the log files: with logs turned off it is still
// filed and still fits its schema.
TEST_F(Eventos, WithoutLogsOnDiskTheRecipientStillGetsItsDocument)
{
    Autorizada();
    nfe.SalvarLogsEmDisco = false;
    Comprovante("JOSE DA SILVA", "12345678");

    EXPECT_TRUE(nfe.ListarLogs(lfCustom, "*.xml").isEmpty());
    EXPECT_TRUE(XmllintAceita(Destinatario("-cent.xml"), "procEventoNFe_v1.00.xsd"));
}

TEST_F(Eventos, TheEPECOfABatchIsSignedSentAndFiled)
{
    // The recipient has a CPF in place of the CNPJ, which is emptied, and is exempt from state
    // registration. The contingency fields go together: emission type 4, the moment it began and
    // its reason.
    const QString nota = nfe.ConverterLoteParaXml(
        NotaTx2(7, 1,
                {"CNPJ_E02=", "CPF_E03=52998224725", "IE_E17=ISENTO", "indIEDest_E16a=9", "tpEmis_B22=4",
                 "dhCont_B28=2024-05-02T10:00:00-03:00", "xJust_B29=Sem comunicacao com a autorizadora"}));
    const QString lote = nfe.MontarEPEC("5", nota, Agora, "-03:00");
    // The value follows the CPF directly, so no state registration is written for an exempt
    // recipient.
    EXPECT_CONTAINS(lote, "<dest><UF>SP</UF><CPF>52998224725</CPF><vNF>");

    // Turned on before sending, so the signed batch must also pass the component's own schema
    // check, not only the one made here on the log.
    nfe.ValidarEsquemaAntesEnvio = true;
    const QString resposta = nfe.EnviarEPEC(nfe.AssinarEPEC(lote));

    // An event registered but not tied to a note answers 136 rather than 135; this test never
    // authorises note 7.
    EXPECT_CONTAINS(resposta, "<cStat>136</cStat>");
    EXPECT_TRUE(XmllintAceita(Log("epec-env"), "envEPEC_v1.00.xsd"));
    EXPECT_TRUE(XmllintAceita(Destinatario("-epec.xml"), "procEventoNFe_v1.00.xsd"));
    const QString id = TKitEventos::GerarIdEvento("110140", Chave(), 1);
    EXPECT_EQ(nfe.GerarXMLEPECDestinatario(id, Log("epec-env"), Log("epec-ret"), TestPath("epec-dest.xml")),
              TKitGovUtils::LoadFromFile(TestPath("epec-dest.xml")));
    EXPECT_TRUE(XmllintAceita(TestPath("epec-dest.xml"), "procEventoNFe_v1.00.xsd"));
    const QString protocolo = ExtrairValorTag("nProt", resposta);
    nfe.ExportarEPEC(nota, protocolo, ExtrairValorTag("dhRegEvento", resposta), {}, 1, TestPath("epec.pdf"));
    const PdfReader pdf = PdfReader::FromFile(TestPath("epec.pdf"));
    // The form prints day first and drops the offset: 2024-05-02T10:00:05-03:00 is cut into "02",
    // "05", "2024" and "10:00:05" and must appear as 02/05/2024 10:00:05.
    const QString registro = ExtrairValorTag("dhRegEvento", resposta); // 2024-05-02T10:00:05-03:00
    EXPECT_CONTAINS(
        pdf.Text(),
        QString("%1/%2/%3 %4").arg(registro.mid(8, 2), registro.mid(5, 2), registro.left(4), registro.mid(11, 8)));
    EXPECT_CONTAINS(nfe.Danfe().Params(), "ProtocoloEPEC=" + protocolo);
    // With no barcode found, value(0) yields an empty string, so the check fails instead of
    // reading past the end of the list.
    EXPECT_EQ(pdf.Barcodes(1).value(0), ChaveDaNota(7));
    EXPECT_ERROR(nfe.ImprimirEPEC(nota, "", Agora, {}, {}), "Número de Protocolo do EPEC não foi informado");

    EXPECT_ERROR(nfe.MontarEPEC("A", nota, Agora, "-03:00"), "idLote deve conter apenas números.");
    // An empty zone is an error here, although the correction letter accepts one and writes
    // -03:00.
    EXPECT_ERROR(nfe.MontarEPEC("5", nota, Agora, ""), "Fuso Horario do evento inválido");
}

TEST_F(Eventos, FreeTextsOfDeliveryAndPaymentAreEscapedOnce)
{
    // The name arrives as plain text and the document number already escaped. Both must end up
    // escaped exactly once: escaped again, "RG&amp;1" would read back from the log with its
    // "&amp;" intact instead of as "RG&1".
    Autorizada();
    Comprovante("Açougue & Cia <Sul>", "RG&amp;1");
    nfe.EnviarInsucessoEntrega(Chave(), "92", Agora, "1", "35", Agora, "1.0", "", "", "", "", "aW1hZ2Vt",
                               "Cliente \"ausente\" & portão <fechado>", 1, tmiAusente);
    nfe.EnviarConciliacaoFinanceira(Chave(), "92", "1.0", Agora, "1", "", 1, "", "99", "Cartão & <Pix>", "100.00",
                                    "2024-05-02", "", "", "", "", "", "", "");

    // Reads the text through a parser, which undoes exactly one level of escaping, so what it
    // returns shows how often the text was escaped. Matching on local-name() finds the element
    // whatever its namespace.
    const auto texto = [&](const char* log, const char* tag) {
        return XmlDocument::Parse(ReadTextFile(Log(log), Encoding::Utf8))
            .Select(QString("//*[local-name()='%1']").arg(tag))
            .Text();
    };
    EXPECT_EQ(texto("cent-env", "xNome"), "Açougue & Cia <Sul>");
    EXPECT_EQ(texto("cent-env", "nDoc"), "RG&1");
    EXPECT_EQ(texto("ient-env", "xJustMotivo"), "Cliente \"ausente\" & portão <fechado>");
    EXPECT_EQ(texto("econf-env", "xPag"), "Cartão & <Pix>");
    EXPECT_TRUE(XmllintAceita(Destinatario("-econf.xml"), "procEventoNFe_v1.00.xsd"));

    // The reason of a cancellation also loses its accents, unlike the delivery and payment texts
    // above, which keep theirs. Its plain "&" and its "&amp;" both come out as a single "&".
    nfe.CancelarNFeEvento(Chave(), Protocolo, "Erro de digitação <valor> & &amp; outros", Agora, 1, "", "1");
    EXPECT_EQ(texto("caneve-env", "xJust"), "Erro de digitacao <valor> & & outros");
}

TEST_F(Eventos, TheImageOfADeliveryIsHashedInLinesAndDatedAtTheEventsSecond)
{
    Autorizada();
    QTemporaryDir pasta;
    const QString imagem = pasta.filePath("canhoto.jpg");
    // 153 bytes give 204 characters of Base64, which break into lines of 76, 76 and 52. The last
    // line is short and has no line break after it, so a break added at the end would change the
    // hash.
    const QByteArray bytes = QByteArray(150, '\x5a') + "fim";
    WriteFile(imagem, bytes);
    // The image's Base64 in the kit's lines of 76 characters, then SHA-1 of key and text, in Base64.
    const QByteArray linhas =
        bytes.toBase64().left(76) + "\r\n" + bytes.toBase64().mid(76, 76) + "\r\n" + bytes.toBase64().mid(152);
    const QString esperado =
        QString::fromLatin1(QCryptographicHash::hash(Chave().toLatin1() + linhas, QCryptographicHash::Sha1).toBase64());

    // The image argument is a file path here, where other tests pass text in the same place. The
    // first of the two moments is left empty, so the component has to find it by itself.
    nfe.EnviarComprovanteEntrega(Chave(), "35", "", "1", "35", Agora, "1.0", "", "12345", "Maria", "", "", imagem, 1,
                                 taEmitente);
    nfe.EnviarInsucessoEntrega(Chave(), "92", "", "1", "35", Agora, "1.0", "", "", "", "", imagem, "", 1, tmiAusente);

    const auto valor = [&](const char* log, const char* tag) {
        return XmlDocument::Parse(ReadTextFile(Log(log), Encoding::Utf8))
            .Select(QString("//*[local-name()='%1']").arg(tag))
            .Text();
    };
    EXPECT_EQ(valor("cent-env", "hashComprovante"), esperado);
    EXPECT_EQ(valor("ient-env", "hashTentativaEntrega"), esperado);
    // Both values must come from one reading of the clock; read separately, they could differ when
    // the second turns between them.
    EXPECT_EQ(valor("cent-env", "dhHashComprovante"), valor("cent-env", "dhEvento"));
    EXPECT_EQ(valor("ient-env", "dhHashTentativaEntrega"), valor("ient-env", "dhEvento"));
}

// The odd key is "../" plus 41 digits, which makes 44 characters. A check of the length alone
// would let it through; only the test for digits stops it from becoming part of a path.
TEST_F(Eventos, AReceivedKeyNamesAFileOnlyWhenItIsAllDigits)
{
    // It would land beside the recipient folder.
    const QString estranha = "../" + Chave().left(41);
    // The reply reports the event as registered, so filing would go ahead if the key were
    // accepted.
    const QString retorno =
        "<nfeResultMsg><retEnvEvento versao=\"1.00\"><idLote>1</idLote><cStat>128</cStat><retEvento versao=\"1.00\">"
        "<infEvento><cStat>135</cStat><chNFe>%1</chNFe><tpEvento>110130</tpEvento></infEvento></retEvento>"
        "</retEnvEvento></nfeResultMsg>";
    Responder("/AN/nfeRecepcaoEvento4", QString(retorno).arg(estranha));
    // The reply still reaches the caller unchanged; only the filing is skipped.
    EXPECT_CONTAINS(Comprovante("JOSE DA SILVA", "12345678"), estranha);
    EXPECT_TRUE(Arquivados().isEmpty());
    // The parent of the recipient folder, where a name starting with "../" would have ended up.
    EXPECT_TRUE(ListFiles(TestPath("nfe"), "*.xml").isEmpty());

    // A download: the odd note is left out, the genuine one is saved.
    Emitir(NotaTx2(7));
    // Issuing the note has filed it for the recipient, which gives a genuine signed document to
    // wrap in the replies below. Its XML declaration is removed because one may not stand inside
    // another element.
    const QString nota = ReadTextFile(nfe.DiretorioXmlDestinatario() + Chave() + "-nfe.xml", Encoding::Utf8);
    const QString no =
        "<retNFe><chNFe>%1</chNFe><cStat>140</cStat><procNFe>" + RemoveHeaderXml(nota) + "</procNFe></retNFe>";
    Responder("/SP/nfeDownloadNF", "<nfeDownloadNFResult><retDownloadNFe><cStat>139</cStat>" + no.arg(estranha) +
                                       no.arg(Chave()) + "</retDownloadNFe></nfeDownloadNFResult>");
    TKitNFeEventos eventos = Componente();
    QStringList baixados;
    eventos.OnDownloadNFe = [&](const QString& arquivo) { baixados << arquivo; };
    EXPECT_CONTAINS(eventos.DownloadNFe(Chave()), estranha);
    // The event handler is called once, for the genuine note, so a note that is left out is not
    // announced either.
    EXPECT_EQ(baixados, QStringList{eventos.DiretorioDownloads + Chave() + "-NFe.xml"});
    EXPECT_TRUE(XmllintAceita(baixados.value(0), "procNFe_v4.00.xsd"));

    // A distribution: a summary, an event and a note, of which only those named by digits are filed.
    const auto zip = [](const QString& documento) {
        return MontarTag("docZip", TKitGovUtils::CompressBase64Gz(documento));
    };
    const QString evento = "<procEventoNFe versao=\"1.00\"><chNFe>%1</chNFe><tpEvento>%2</tpEvento></procEventoNFe>";
    // Six documents go in and three are filed. The summary goes to Resumo, the event 210200 gets
    // the suffix "-co-mde", and the note "-nfe". The other three leave no file: an event whose
    // type is a path, an event with the odd key and a summary without a key. The event type is
    // therefore checked as well as the key.
    nfe.TratarXMLRetornoDFe("<retDistDFeInt><cStat>138</cStat><loteDistDFeInt>" +
                            zip("<resNFe versao=\"1.01\"><chNFe>" + Chave() + "</chNFe></resNFe>") +
                            zip(evento.arg(Chave(), "210200")) + zip(evento.arg(Chave(), "../../x")) +
                            zip(evento.arg(estranha, "110110")) + zip(nota) + zip("<resNFe ><x/></resNFe>") +
                            "</loteDistDFeInt></retDistDFeInt>");
    const QString dfe = nfe.DiretorioXmlDestinatario() + "DFe/";
    EXPECT_EQ(ListFiles(dfe, "*.xml"), (QStringList{Chave() + "-co-mde.xml", Chave() + "-nfe.xml"}));
    EXPECT_EQ(ListFiles(dfe + "Resumo/", "*.xml"), QStringList{Chave() + ".xml"});
    EXPECT_TRUE(ListFiles(TestPath("nfe"), "*.xml").isEmpty());
    // Only the file from the issue of the note is there; what a distribution brings stays below
    // DFe.
    EXPECT_EQ(Arquivados(), QStringList{Chave() + "-nfe.xml"});
}

TEST_F(Eventos, TheDistributionHandsOutTheNotesOfTheCompany)
{
    // Note 7 is issued and note 8 never is, so each query below can be tried with a key that is
    // found and one that is not.
    Emitir(NotaTx2(7));
    const QString porNsu = nfe.ConsultarDistribuicaoDFe("35", CnpjDoEmitente, "000000000000000", nkUltimo);
    EXPECT_CONTAINS(porNsu, "<cStat>138</cStat>");
    EXPECT_TRUE(XmllintAceita(Log("ret-dfe"), "retDistDFeInt_v1.01.xsd"));
    EXPECT_EQ(nfe.DescompactarXMLZip(ExtrairValorTag("docZip", porNsu)).left(7), "<nfePro");

    TKitNFeEventos eventos = Componente();
    // The keys are separated by a comma, and the space after it is accepted. The missing second
    // note must not prevent the first from being saved.
    EXPECT_CONTAINS(eventos.DownloadNFe(Chave() + ", " + ChaveDaNota(8)), "<cStat>653</cStat>");
    EXPECT_TRUE(XmllintAceita(eventos.DiretorioDownloads + Chave() + "-NFe.xml", "procNFe_v4.00.xsd"));
    EXPECT_TRUE(XmlsecAceita(eventos.DiretorioDownloads + Chave() + "-NFe.xml", "infNFe"));
    // The same file, for a system whose file names ignore case.
    DeleteFile(eventos.DiretorioDownloads + Chave() + "-NFe.xml");
    // Had the earlier "-NFe.xml" been left in place, it could satisfy the next check on such a
    // system even if this query saved nothing.
    nfe.ConsultarDistribuicaoDFeChave("35", CnpjDoEmitente, Chave());
    EXPECT_TRUE(XmllintAceita(nfe.DiretorioDownloads() + Chave() + "-nfe.xml", "procNFe_v4.00.xsd"));
    EXPECT_CONTAINS(nfe.ConsultarDistribuicaoDFeChave("35", CnpjDoEmitente, ChaveDaNota(8)), "<cStat>137</cStat>");

    EXPECT_CONTAINS(eventos.ConsultarNFeDestinadas(0, 0, ""), "<cStat>137</cStat>");
    // The empty last number given to the query is written as 0, not as an empty element.
    EXPECT_CONTAINS(ReadTextFile(Log("cons-env")), "<ultNSU>0</ultNSU>");
    EXPECT_TRUE(XmllintAceita(Log("cons-env"), "consNFeDest_v1.01.xsd"));
    EXPECT_TRUE(XmllintAceita(Log("cons-ret"), "retconsNFeDest_v1.01.xsd"));
    EXPECT_TRUE(XmllintAceita(Log("down-ret"), "retDownloadNFe_v1.00.xsd"));
}

// Each call has one wrong argument among valid ones, so the message shows which check refused it.
// The two checks at the end cover the whole list: no request was sent and no log was written.
TEST_F(Eventos, RefusesBadArgumentsBeforeAnythingIsSent)
{
    const QString chave = Chave();
    const auto cce = [&](const QString& c, const QString& orgao, int seq, const QString& fuso, const QString& lote) {
        return nfe.EnviarCCe(c, "Texto de correção válido", Agora, orgao, lote, seq, fuso);
    };
    EXPECT_ERROR(cce("", "35", 1, "", "1"), "Erro ao enviar CCe: Chave da NF-e está vazia.");
    // The letter replaces the last digit, so the length stays 44 and only the check for digits can
    // fail; the next call is one digit short instead.
    EXPECT_ERROR(cce(chave.left(43) + "A", "35", 1, "", "1"), "deve conter apenas números.");
    EXPECT_ERROR(cce(chave.left(43), "35", 1, "", "1"), "exatamente 44 dígitos.");
    for (const char* orgao : {"18", "34", "54", "92"})
        EXPECT_ERROR(cce(chave, orgao, 1, "", "1"), "Código do Órgão incorreto.");
    EXPECT_ERROR(cce(chave, "3", 1, "", "1"), "Código do Órgão deve conter exatamente 2 dígitos");
    for (const char* orgao : {"", "  "})
        EXPECT_ERROR(cce(chave, orgao, 1, "", "1"), "Erro ao enviar CCe: Favor Preencher Órgão.");
    EXPECT_ERROR(cce(chave, "35", 21, "", "1"), "Sequência mínima de 1 e máxima de 20.");
    // A zone is a sign, two digits, a colon and two digits. These lack a digit, lack the colon, or
    // have the sign at the end.
    for (const char* fuso : {"-3:00", "-0300", "03:00-"})
        EXPECT_ERROR(cce(chave, "35", 1, fuso, "1"), "Fuso Horario do evento inválido");
    EXPECT_ERROR(cce(chave, "35", 1, "+03:00", "Lóte"), "Numero do Lote não pode conter acentos: Lóte");
    // Thirteen characters, two below the minimum. The next text has twenty, but all are spaces, so
    // it counts as not filled in.
    EXPECT_ERROR(nfe.EnviarCCe(chave, "Curto demais.", Agora, "35", "1", 1, ""), "no mínimo 15 Caracteres");
    EXPECT_ERROR(nfe.EnviarCCe(chave, QString(20, ' '), Agora, "35", "1", 1, ""),
                 "Favor preencher o Texto de Correção");
    EXPECT_ERROR(Comprovante("J", "12345678"), "Nome do assinante deve ser de 2 a 60.");
    EXPECT_ERROR(nfe.CancelarInsucessoEntrega("1", chave, Protocolo, "91", "35", "1.0", Agora, "", 1),
                 "Código do Órgão incorreto.");
    EXPECT_ERROR(nfe.CancelarComprovanteEntrega("1", chave, "123", "35", "35", "1.0", Agora, "", 1, taEmitente),
                 "deve conter exatamente 15 dígitos.");

    // The 35th digit of a key is its emission type. Replacing just that one keeps 44 digits, so
    // the checks on length and digits still pass.
    const QString contingencia = chave.left(34) + "9" + chave.mid(35);
    EXPECT_ERROR(nfe.CancelarNFeEvento(contingencia, Protocolo, "Pedido cancelado pelo cliente", Agora, 1, "", "1"),
                 "com código de tpEmis inválido");
    for (const char* protocolo : {"", "   "})
        EXPECT_ERROR(nfe.CancelarNFeEvento(chave, protocolo, "Pedido cancelado pelo cliente", Agora, 1, "", "1"),
                     "Código do Protocolo não pode ser vazio.");
    EXPECT_ERROR(nfe.CancelarPedidoProrrogacao("1", chave, "  ", Agora, tcpPrimeiroPrazo, 1, ""),
                 "Código do Protocolo não pode ser vazio.");
    // Type 4 needs a reason of 15 characters; type 1, in the next call, goes with none and fails
    // only on the last check digit of its CNPJ.
    EXPECT_ERROR(nfe.EnviarManifestacaoDestinatario(4, chave, "11444777000161", " curta ", Agora, 1, "", ""),
                 "no mínimo 15 caracteres.");
    EXPECT_ERROR(nfe.EnviarManifestacaoDestinatario(1, chave, "11444777000160", "", Agora, 1, "", ""),
                 "Um problema foi encontrado durante o Envio de Manifestação do Destinatário: \"CNPJ é inválido.\"");
    EXPECT_ERROR(nfe.EnviarPedidoProrrogacao("1", chave, Protocolo, Agora, "35", tppPrimeiroPrazo, 1, ""),
                 "Nenhum item encontrado,favor adicione utilizando o método: AdicionarItens.");
    EXPECT_ERROR(nfe.ConsultarDistribuicaoDFe("35", CnpjDoEmitente, "123", nkEspecifico),
                 "NSU deve conter 15 dígitos.");
    // The separate component takes the event type as text, so a blank one can be tried; `nfe`
    // takes an enumerated value.
    TKitNFeEventos eventos = Componente();
    eventos.ItensQuantidade.AdicionarItens("1", "4.0000");
    EXPECT_ERROR(eventos.EnviarPedidoProrrogacao("1", chave, Protocolo, Agora, "35", "   ", 1, ""),
                 "Favor preencher tpEvento.");
    // A new component for each bad item, so that its list holds that item alone and not the valid
    // one added above.
    TKitNFeEventos semItem = Componente();
    semItem.ItensQuantidade.AdicionarItens("  ", "4.0000");
    EXPECT_ERROR(semItem.EnviarPedidoProrrogacao("1", chave, Protocolo, Agora, "35", "111500", 1, ""),
                 "Item não pode ser vazio, favor adicione");
    TKitNFeEventos semQuantidade = Componente();
    semQuantidade.ItensQuantidade.AdicionarItens("1", " ");
    EXPECT_ERROR(semQuantidade.EnviarPedidoProrrogacao("1", chave, Protocolo, Agora, "35", "111500", 1, ""),
                 "quantidade não pode ser vazio, favor adicione");
    EXPECT_ERROR(eventos.DownloadNFe(QStringList(11, chave).join(',')), "no máximo 10 notas");
    EXPECT_ERROR(eventos.ConsultarNFeDestinadas(0, 0, QString(16, '1')), "no máximo 15 dígitos.");
    EXPECT_TRUE(sefaz.Peer().Requests().empty());
    EXPECT_TRUE(nfe.ListarLogs(lfCustom, "*.xml").isEmpty());
}

TEST_F(Eventos, WritesTheLetterInTheLayoutsForms)
{
    // A day-first date is accepted and rewritten in ISO form. The zone is attached without moving
    // the hour: 10:11:12 stays 10:11:12 with +03:00. In the text, the dash becomes a character
    // reference, the line break a single space, and the markup characters are escaped.
    const QString carta =
        nfe.MontarXmlCCe(Chave(), "Troca – do item\r\nsegundo & <ultimo>", "02/05/2024 10:11:12", "35", 12, "+03:00");
    EXPECT_EQ(ExtrairAtributo("infEvento", "Id", carta), "ID110110" + Chave() + "12");
    EXPECT_CONTAINS(carta, "<dhEvento>2024-05-02T10:11:12+03:00</dhEvento>");
    EXPECT_CONTAINS(carta, "<nSeqEvento>12</nSeqEvento>");
    EXPECT_CONTAINS(carta, "<xCorrecao>Troca &#8208; do item segundo &amp; &lt;ultimo&gt;</xCorrecao>");
    // Without a moment, the letter is of now, as the clocks of its zone read it, on a machine of any zone.
    const MachineZone zona("UTC");
    // The machine stands at 23:30 UTC, so the default zone of -03:00 must read 20:30 and -04:00
    // must read 19:30.
    Clock::Set(EncodeDate(2027, 1, 31) + EncodeTime(23, 30));
    EXPECT_CONTAINS(nfe.MontarXmlCCe(Chave(), "Texto de correção válido", "", "35", 1, ""),
                    "<dhEvento>2027-01-31T20:30:00-03:00</dhEvento>");
    EXPECT_CONTAINS(nfe.MontarXmlCCe(Chave(), "Texto de correção válido", "", "35", 1, "-04:00"),
                    "<dhEvento>2027-01-31T19:30:00-04:00</dhEvento>");
    // The clock would otherwise stay fixed in 2027 for whatever runs next.
    Clock::Release();
}

TEST_F(Eventos, BuildsTheIdOfACorrectionLetter)
{
    // The Id is "ID", the event type 110110, the key and the sequence padded to two digits.
    // Padding never cuts: 1 gives "01", while 100 keeps its three digits and makes the Id one
    // character longer. The limit of 20 belongs to sending, not to this method.
    EXPECT_EQ(nfe.GerarIdCCe(Chave(), 1), "ID110110" + Chave() + "01");
    EXPECT_EQ(nfe.GerarIdCCe(Chave(), 12).right(2), "12");
    EXPECT_EQ(nfe.GerarIdCCe(Chave(), 100).right(3), "100");
    EXPECT_ERROR(nfe.GerarIdCCe(Chave(), 0), "Sequência Evento inválida para Gerar ID da CCe.");
    EXPECT_ERROR(nfe.GerarIdCCe("123", 1), "Chave inválida para Gerar ID da CCe.");
}

TEST_F(Eventos, ARegisteredLetterIsExportedWithItsCorrection)
{
    Autorizada();
    nfe.EnviarCCe(Chave(), "Corrige o endereço do destinatário", Agora, "35", "1", 1, "");

    nfe.ExportarCCe(Destinatario("-cce.xml"), TestPath("cce.pdf"));
    const PdfReader pdf = PdfReader::FromFile(TestPath("cce.pdf"));
    pdf.SavePictures("cce-enviada");
    EXPECT_TRUE(pdf.Text().contains("CARTA DE CORREÇÃO ELETRÔNICA"));
    // The letter loses its accents when it is written, so the printed text has "endereco" although
    // "endereço" was sent.
    EXPECT_TRUE(pdf.Text().contains("Corrige o endereco do destinatario"));
    EXPECT_EQ(pdf.Barcodes(1), QStringList{Chave()});
    EXPECT_FALSE(nfe.Danfe().Params().contains("FormatoExportacao=2"));

    // The letter as text, as it was read from a file that opens with a byte-order mark.
    PrintCapture prints;
    // This call takes the XML itself, not a path. The mark in front has to be removed before the
    // text is used, which the last check shows: the XML kept for printing starts with "<".
    nfe.VisualizarCCe(QChar(QChar::ByteOrderMark) + TKitGovUtils::LoadFromFile(Destinatario("-cce.xml")));
    EXPECT_TRUE(prints.Last().Previewed);
    EXPECT_CONTAINS(prints.Last().Text(), "Corrige o endereco do destinatario");
    EXPECT_TRUE(nfe.Danfe().XML().startsWith('<'));
}

TEST_F(Eventos, ALetterThatWasNotRegisteredIsNeitherFiledNorPrinted)
{
    // The verdict has to be replaced before the letter is sent. It refuses every event, so this
    // test needs no authorised note.
    sefaz.JulgarEvento = [](const QString&) { return SefazLocal::Status{"573", "Rejeição: Duplicidade de evento"}; };
    nfe.EnviarCCe(Chave(), "Corrige o endereço do destinatário", Agora, "35", "1", 1, "");

    EXPECT_TRUE(Arquivados().isEmpty());
    // Even with the sent lot and its reply both at hand, the document is not built, because the
    // reply holds a refusal.
    EXPECT_ERROR(nfe.GerarXMLCCeDestinatario("ID", Log("env-lot"), Log("rec")),
                 "Não foi possível gerar o XML Destinatário: A CCe não está autorizada.");
    EXPECT_ERROR(nfe.ImprimirCCe(Log("rec"), ""), "A CCe não está Autorizada.");
    // The refusal comes before any XML is handed to the printing side, so nothing of the letter
    // stays there for a later print.
    EXPECT_TRUE(nfe.Danfe().XML().isEmpty());
}

} // namespace
