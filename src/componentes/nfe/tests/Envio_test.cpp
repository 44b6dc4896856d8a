/*
 * Issues notes through the component against a local authority and checks the answers, the files
 * left for recipients and the logs. Text notes are turned into XML, signed and sent, either in a
 * batch whose result is fetched by receipt or in one synchronous call, and an authorised answer is
 * joined to the note in the recipients' directory. Much of the rest covers what must not happen: a
 * refused, cut-off or mismatched answer filing a note, a bad input reaching the network, or the
 * certificate's password reaching a log. The tests share the fixture's nfe and sefaz, so settings
 * changed midway hold for the remaining steps of that test.
 */
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeException.h"
#include "componentes/nfe/NFeUtils.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/xml/Xml.h"
#include "testing/Peers.h"
#include "testing/nfe/NFeTest.h"

#include <QDateTime>

#include <ctime>

namespace {

class Envio : public NFeTest {
protected:
    QString Arquivo(int numero) const { return nfe.DiretorioXmlDestinatario() + ChaveDaNota(numero) + "-nfe.xml"; }
    QString Texto(int numero) const { return ReadTextFile(Arquivo(numero), Encoding::Utf8); }

    // Compares raw bytes, so the password is searched for in UTF-8. Empty folders pass, which is
    // why the tests call this last, after their exchanges have written logs.
    void ExpectNoPasswordInTheLogs() const
    {
        for (const QString& pasta : {nfe.DiretorioLog(), nfe.DiretorioLogErro()})
            for (const QString& log : ListFiles(pasta))
                EXPECT_FALSE(ReadFile(pasta + log).contains(SenhaDoCertificado.toUtf8())) << log;
    }
};

TEST_F(Envio, ABatchLeavesRecipientFilesThatOutsideToolsAccept)
{
    // Mixes quotes, an ampersand, angle brackets, accents and a %s, so that a missed escape or a
    // use of the name as a format string would show.
    const QString nome = "Açougue \"Três Irmãos\" & D'Ávila <matriz> %s nº 1";
    QStringList avisados;
    nfe.OnXmlDestinatario = [&](const QString& arquivo) { avisados << arquivo; };
    nfe.ValidarEsquemaAntesEnvio = true;
    // Only the listed letter loses its accent: Três becomes Tres while ç, ã and Á stay. The º
    // turns into o without being listed.
    nfe.CaracteresRemoverAcentos = "ê";

    const QString resposta = Emitir(NotaTx2(1, 3, {"xNome_E04=" + nome}) + NotaTx2(2));

    EXPECT_TRUE(resposta.startsWith("<retConsReciNFe"));
    // Fixes the order and the count too: one call for each note, in the order of the batch. It
    // stops the test here because the loop below would otherwise check the wrong files or none.
    ASSERT_EQ(avisados, (QStringList{Arquivo(1), Arquivo(2)}));
    for (const QString& arquivo : avisados) {
        EXPECT_TRUE(XmllintAceita(arquivo, "procNFe_v4.00.xsd"));
        EXPECT_TRUE(XmlsecAceita(arquivo, "infNFe"));
    }
    EXPECT_EQ(TKitGovUtils::GetValueTag("xNome", Texto(1), 0, "dest"),
              "Açougue \"Tres Irmãos\" & D'Ávila <matriz> %s no 1");
    // Rebuilding from the logs must give the very text that was filed. One log is passed as listed
    // and the other by its bare file name, so both forms have to be found.
    EXPECT_EQ(nfe.GerarXMLEnvioDestinatario(ChaveDaNota(2), nfe.ListarLogs(lfEnvLot).at(0),
                                            ExtractFileName(nfe.ListarLogs(lfProRec).at(0))),
              Texto(2));

    QStringList erros;
    EXPECT_TRUE(nfe.ValidarArquivoXmlDestinatario(Texto(1)));
    // Note 1 gets the protocol digest of note 2. The digest is a genuine one in the right place,
    // so only comparing it with the signed note can tell.
    EXPECT_FALSE(nfe.ValidarArquivoXmlDestinatario(
        Texto(1).replace(ExtrairElemento("digVal", Texto(1)), ExtrairElemento("digVal", Texto(2))), &erros));
    EXPECT_EQ(erros, QStringList{"O DigestValue da nota assinada, difere do digVal do protocolo processado"});
    ExpectNoPasswordInTheLogs();
}

TEST_F(Envio, AnIndentedNoteKeepsItsSignatureThroughACompressedSynchronousSend)
{
    // The line breaks go in before signing and so become part of what is signed. Tidying the
    // whitespace at any later step would break the signature.
    const QString indentada = nfe.ConverterLoteParaXml(NotaTx2(1)).replace("><", ">\r\n  <");

    const QString resposta = nfe.EnviarNFSincrono("1", nfe.AssinarNota(indentada), true);

    EXPECT_EQ(ExtrairValorTagFilho("infProt", "cStat", resposta), "100");
    EXPECT_TRUE(XmlsecAceita(Arquivo(1), "infNFe"));
    // The service name ending in Zip shows that the compressed form was really the one sent.
    EXPECT_CONTAINS(sefaz.Peer().Requests().at(0).headers.Value("SOAPAction"), "NfeAutorizacao4/NfeAutorizacaoLoteZip");
}

// The authority judges a note's content alike whether its batch is answered at once or by its receipt.
TEST_F(Envio, ANoteWhoseTotalIsNotTheSumOfItsItemsIsRefusedOnEitherSend)
{
    const QString motivo = "Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF.";
    // The item is worth 100.00, so the totals miss it by one cent, once above and once below. Both
    // sends are made before the loop starts, one synchronous and one by receipt.
    for (const QString& resposta : {nfe.EnviarNFSincrono("1", Assinada(NotaTx2(1, 1, {"vNF_W16=100.01"}))),
                                    Emitir(NotaTx2(2, 1, {"vNF_W16=99.99"}))}) {
        EXPECT_EQ(ExtrairValorTagFilho("infProt", "cStat", resposta), "610") << resposta.toStdString();
        EXPECT_EQ(XmlUnescape(ExtrairValorTagFilho("infProt", "xMotivo", resposta)), motivo);
        EXPECT_EQ(ExtrairValorTagFilho("infProt", "nProt", resposta), "");
    }
    EXPECT_EQ(Arquivados(), QStringList());
}

TEST_F(Envio, OnlyAnAuthorisedNoteGetsTheRecipientsFile)
{
    // Gives notes 1, 2 and 3 the statuses 150, 302 and 539 by indexing with the number minus one.
    // Note 4 would index past the end, so it has to be refused for its signature before this is
    // called.
    sefaz.Julgar = [](const QString& nota) -> SefazLocal::Status {
        const char* status[] = {"150", "302", "539"};
        return {status[ExtrairValorTag("nNF", nota).toInt() - 1], "Motivo"};
    };
    // Changed after signing, so the content no longer matches the signature; this is the note
    // answered with 297.
    const QString adulterada = Assinada(NotaTx2(4)).replace("BARRETOS", "BAURU");

    const QString recibo =
        ExtrairNumeroRecibo(nfe.EnviarNF("1", Assinada(NotaTx2(1) + NotaTx2(2) + NotaTx2(3)) + adulterada));
    const QString resposta = nfe.ConsultarRecibo(recibo);

    EXPECT_CONTAINS(resposta, "<cStat>539</cStat>");
    EXPECT_CONTAINS(resposta, "<cStat>297</cStat>");
    // Status 150 still counts as authorised and 302 is filed under its own -den suffix. Notes 3
    // and 4 leave no file.
    EXPECT_EQ(Arquivados(), (QStringList{ChaveDaNota(1) + "-nfe.xml", ChaveDaNota(2) + "-den.xml"}));
    EXPECT_ERROR(nfe.GerarXMLEnvioDestinatario(ChaveDaNota(3), nfe.ListarLogs(lfEnvLot).at(0), resposta),
                 "não foi autorizada");
}

TEST_F(Envio, TheSituationQueryFilesANoteButNeverADifferentOneOfTheSameKey)
{
    // Sends without asking for the receipt, so it is the query by key on the next line that files
    // the note.
    nfe.EnviarNF("1", Assinada(NotaTx2(1)));
    EXPECT_EQ(ExtrairValorTag("cStat", nfe.ConsultarNF(ChaveDaNota(1))), "100");
    const QString autorizada = Texto(1);

    // Same number and so the same key, but other content. The authority keeps the first note and
    // answers 204 for the second.
    EXPECT_CONTAINS(Emitir(NotaTx2(1, 2)), "<cStat>204</cStat>");
    nfe.ConsultarNF(ChaveDaNota(1));

    EXPECT_EQ(Texto(1), autorizada);
    // Both versions are in the logs, so the second query had the wrong one within reach and still
    // left the filed text alone.
    EXPECT_EQ(nfe.ListarLogs(lfEnvLot).size(), 2);
}

TEST_F(Envio, WithoutLogsNothingIsWritten)
{
    QStringList tipos;
    nfe.SalvarLogsEmDisco = false;
    nfe.OnLog = [] { ADD_FAILURE(); };
    // Content is still handed over with disk logs switched off, one call for each message in the
    // order of the exchange, whereas OnLog must stay silent.
    nfe.OnLogContent = [&](const QString& tipo, const QString&, const QString&, const QString&) { tipos << tipo; };

    EXPECT_CONTAINS(Emitir(NotaTx2(1)), "<cStat>100</cStat>");

    EXPECT_EQ(tipos, (QStringList{"env-lot", "rec", "ped-rec", "pro-rec"}));
    EXPECT_EQ(ListFiles(nfe.DiretorioXmlDestinatario()) + nfe.ListarLogs(lfXml), QStringList());
}

TEST_F(Envio, AFailedExchangeIsAClearErrorAndFilesNothing)
{
    const QString nota = Assinada(NotaTx2(1));
    // An authorisation for this very key, but without the closing tag of its root. The cut-off
    // case adds the tag, so there the text is whole and only the transfer fails; further down it
    // is sent as it stands.
    const QByteArray autorizada = "<retEnviNFe><cStat>104</cStat><protNFe><infProt><chNFe>" + ChaveDaNota(1).toUtf8() +
                                  "</chNFe><cStat>100</cStat></infProt></protNFe>";
    const std::pair<PeerReply, const char*> casos[] = {
        {{"<s:Envelope xmlns:s='urn:s'><s:Body><s:Fault><faultstring>Em manutenção</faultstring></s:Fault></s:Body></s:Envelope>",
          500},
         "Erro ao enviar NF-e (síncrono): O servidor respondeu com uma falha SOAP: Em manutenção"},
        {{"", 404}, "Not Found (404)"},
        {{.body = autorizada + "</retEnviNFe>", .fault = PeerReply::Fault::CutOff}, "foi interrompida"},
    };
    for (const auto& caso : casos) {
        sefaz.Peer().On("POST", "/", caso.first);
        EXPECT_ERROR(nfe.EnviarNFSincrono("1", nota), caso.second);
    }
    sefaz.Peer().On("POST", "/", {autorizada});
    // The transfer succeeds, so the unclosed answer is returned unchanged, yet its status 100 must
    // not file the note, as the empty list at the end confirms.
    EXPECT_EQ(nfe.EnviarNFSincrono("1", nota), autorizada);

    // Shortened just before the silent server, so that the wait ends soon and the earlier cases
    // keep the normal limit.
    nfe.TimeOut = 200;
    sefaz.Peer().On("POST", "/", {.fault = PeerReply::Fault::Silence});
    EXPECT_ERROR(nfe.EnviarNF("1", nota), "Erro ao enviar NF-e: Tempo esgotado");

    EXPECT_EQ(Arquivados(), QStringList());
    EXPECT_CONTAINS(ReadTextFile(nfe.DiretorioLogErro() + "nfe_exception.log"),
                    "EKitNFeException : Erro ao enviar NF-e: ");
    ExpectNoPasswordInTheLogs();
}

TEST_F(Envio, AReceiptNumberFromTheServerCannotSteerThePath)
{
    // Joined as it is to a folder name, this number would lead one level up, which is where the
    // check below looks.
    sefaz.Peer().On("POST", "/", {"<retEnviNFe><nRec>../fora</nRec></retEnviNFe>"});
    nfe.EnviarNF("1", Assinada(NotaTx2(1)));
    EXPECT_FALSE(FileExists(TestPath("nfe/fora")));
}

TEST_F(Envio, SignsTheResponsiblesHashIntoEachNote)
{
    // The example of technical note 2018.005.
    nfe.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
    // The note's key goes into the hash, so one CSRT gives each note a different value; the loop
    // below therefore recomputes it for each key.
    EXPECT_EQ(nfe.GerarHashCSRT("41180678393592000146558900000006041028190697", nfe.CSRT),
              "aWv6LeEM4X6u4+qBI2OYZ8grigw=");

    nfe.IdCSRT = "01";
    const QStringList responsavel{"CNPJ_ZD02=11444777000161", "xContato_ZD04=Ana", "email_ZD05=ana@exemplo.com",
                                  "fone_ZD06=1133334444"};
    // Note 1 names a responsible without a hash, note 2 brings its own id and hash, which must be
    // replaced, and note 3 names none and must gain nothing.
    Emitir(NotaTx2(1, 1, responsavel) + NotaTx2(2, 1, responsavel + QStringList{"idCSRT_ZD08=09", "hashCSRT_ZD09=x"}) +
           NotaTx2(3));

    for (const int numero : {1, 2})
        EXPECT_CONTAINS(Texto(numero), "</fone><idCSRT>01</idCSRT><hashCSRT>" +
                                           nfe.GerarHashCSRT(ChaveDaNota(numero), nfe.CSRT) +
                                           "</hashCSRT></infRespTec>");
    EXPECT_FALSE(Texto(3).contains("CSRT"));
}

TEST_F(Envio, ContingencyGoesToItsOwnServers)
{
    const QString contingencia =
        NotaTx2(1, 1, {"tpEmis_B22=6", "dhCont_B28=2024-05-02T10:00:00-03:00", "xJust_B29=SEFAZ FORA DO AR"});
    // The operating mode picks the server, and the first request's path shows it. The note has to
    // agree with the mode: the same tpEmis of 6 is refused at signing under moEPEC.
    nfe.ModoOperacao = moSVCAN;
    Emitir(contingencia);
    EXPECT_EQ(sefaz.Peer().Requests().at(0).path, "/SVCAN/NfeRecepcao4");

    nfe.ModoOperacao = moEPEC;
    EXPECT_ERROR(Assinada(contingencia), "No Modo Operação EPEC");
    EXPECT_ERROR(nfe.StatusDoServico(), "Servidor para NfeStatusServico4 não definido no arquivo");
}

TEST_F(Envio, RefusesBeforeAnythingLeavesTheMachine)
{
    const QString xml = nfe.ConverterLoteParaXml(NotaTx2(1));
    const QString nota = nfe.AssinarNota(xml);

    for (const QString vazio : {"", " \r\n "})
        EXPECT_ERROR(nfe.AssinarNota(vazio), "XML informado está vazio ou inválido");
    EXPECT_ERROR(nfe.AssinarNota("<a/>"), "Não foi possível encontrar notas");
    // One note more than the fifty an NF-e batch may hold.
    EXPECT_THROW(nfe.AssinarNota(xml.repeated(51)), EKitNFeMaxSizeException);
    EXPECT_ERROR(Assinada(NotaTx2(1, 1, {"Id_A03=NFe123"})), "Chave inválida");
    EXPECT_ERROR(Assinada(NotaTx2(1, 1, {"Id_A03="})), "Campo Id não encontrado");
    // The contingency fields must come together: a reason with normal issue gives 556, contingency
    // without a reason gives 557, and CURTA has 5 characters where 15 are needed.
    EXPECT_ERROR(Assinada(NotaTx2(1, 1, {"xJust_B29=SEFAZ FORA DO AR"})), "556 - Rejeição");
    EXPECT_ERROR(Assinada(NotaTx2(1, 1, {"tpEmis_B22=5"})), "557 - Rejeição");
    EXPECT_ERROR(Assinada(NotaTx2(1, 1, {"tpEmis_B22=5", "xJust_B29=CURTA"})), "no mínimo 15");
    EXPECT_ERROR(nfe.EnviarNF("1", xml), "A nota não possui assinatura");
    EXPECT_ERROR(nfe.EnviarNF("é", nota), "Numero do Lote não pode conter acento: é");
    EXPECT_ERROR(nfe.EnviarNFSincrono("1", nota + nota), "somente uma NF-e");
    // Fourteen digits, one short.
    EXPECT_ERROR(nfe.ConsultarRecibo("12345678901234"), "exatamente 15 dígitos");

    nfe.ValidarEsquemaAntesEnvio = true;
    EXPECT_THROW(nfe.EnviarNF("1", Assinada(NotaTx2(1, 1, {"UF_E12=XX", "CEP_C13=1"}))), EKitSchemaValidationException);
    // Both the state and the postal code are reported, so validation goes on after the first
    // error.
    EXPECT_EQ(nfe.ErrosValidador.size(), 2);

    nfe.MaxSizeLoteEnvio = 1;
    // A KB counts as 1000 here: 1000 characters are exactly at the limit and pass, 1001 are
    // refused. The text is not even XML, so the size is checked before the content.
    nfe.ValidarTamanhoArquivoEnvio(QString(1000, 'x'));
    EXPECT_ERROR(nfe.EnviarNF("1", QString(1001, 'x')), "possui 1,001 KB ultrapassando o limite de 1 KB.");
    // Covers the whole test: none of the refusals above may have cost a request.
    EXPECT_TRUE(sefaz.Peer().Requests().empty());
}

// A document, a protocol or a file name given as blanks is refused as not given, before anything is done with it.
TEST_F(Envio, ADocumentOrNameOfBlanksIsRefusedAsEmpty)
{
    const QString brancos = "  \r\n ";
    const QString nota = nfe.ConverterLoteParaXml(NotaTx2(1));
    const QString hora = "2024-05-02T10:00:00-03:00";
    EXPECT_ERROR(nfe.AssinarNota(brancos), "XML informado está vazio ou inválido");
    EXPECT_ERROR(nfe.ValidarTamanhoArquivoEnvio(brancos), "O Lote de NFes informado está vazio");
    EXPECT_ERROR(nfe.CalcularCodigoBarrasNFeOffline(brancos),
                 "XML informado para o cálculo do código de barras está vazio.");
    // Each of the three calls blanks one argument and keeps the other two filled, so the message
    // can be traced to the blank one.
    EXPECT_ERROR(nfe.VisualizarEPEC(nota, brancos, hora), "Número de Protocolo do EPEC não foi informado");
    EXPECT_ERROR(nfe.VisualizarEPEC(nota, "891240000000001", brancos), "Data Hora do EPEC não foi informado");
    EXPECT_ERROR(nfe.VisualizarEPEC(brancos, "891240000000001", hora), "O XML informado de EPEC está vazio");
    EXPECT_ERROR(nfe.GerarXMLEnvioDestinatario(QString(44, '1'), {}, brancos, {}),
                 "Log de consulta de Recibo não informado");
    EXPECT_ERROR(nfe.EnviarNotaDestinatarioAnexos(brancos, brancos),
                 "É necessário informar pelo menos um arquivo para Anexar no Email");
    EXPECT_TRUE(sefaz.Peer().Requests().empty());
}

TEST_F(Envio, AnUnusableCertificateOrAnUntrustedServerIsAClearError)
{
    EXPECT_CONTAINS(nfe.NomeCertificado(), "CN=EMITENTE:" + CnpjDoEmitente);
    // Dates subtract to days, so this expects a year's validity, give or take a day.
    EXPECT_NEAR(nfe.GetVencimentoCertificado() - Now(), 365, 1);

    // With no authority listed, the local server's certificate has nothing to vouch for it. The
    // flag set afterwards lets the same call through.
    WriteSetting("Rede", "Autoridades", "");
    EXPECT_ERROR(nfe.StatusDoServico(), "não é confiável");
    nfe.IgnoreInvalidCertificates = true;
    EXPECT_CONTAINS(nfe.StatusDoServico(), "<cStat>107</cStat>");

    nfe.SenhaCertificado = SenhaDoCertificado + "x";
    EXPECT_ERROR(nfe.StatusDoServico(), "A senha do certificado digital está incorreta.");
    // The expired certificate is protected with the password now set, the one ending in x. It
    // therefore opens, and the failure is about its dates and not the password.
    WriteFile(nfe.CaminhoCertificado, Certificate::Issue("VENCIDO", -1).Pkcs12(nfe.SenhaCertificado));
    EXPECT_ERROR(Assinada(NotaTx2(1)), "fora da validade");
    nfe.CaminhoCertificado.clear();
    nfe.TipoCertificado = ckSmartCard;
    EXPECT_THROW(nfe.VerificarCertificado(), EKitCertStoreException);
    // A name is checked as it is given; an empty one is only taken.
    EXPECT_THROW(nfe.SetNomeCertificado("CN=EMITENTE:" + CnpjDoEmitente), EKitCertStoreException);
    EXPECT_NO_THROW(nfe.SetNomeCertificado({}));
    EXPECT_ERROR(nfe.ListarCertificados(), "token");
    // The wrong password contains the right one, so this search would find either of them.
    ExpectNoPasswordInTheLogs();
}

} // namespace

TEST_F(Envio, AProductWhoseValueIsNotItsQuantityTimesItsPriceIsRefused)
{
    // Fields that replace those of the default product, and the status expected for them. Whatever
    // is not listed keeps its default.
    struct Caso {
        QStringList item;
        QString cStat;
    };
    const QString comercial =
        "Rejeição: Valor do Produto difere do produto Valor Unitário de Comercialização e Quantidade Comercial";
    const QString tributavel =
        "Rejeição: Valor do Produto difere do produto Valor Unitário de Tributação e Quantidade Tributável";
    // In the second case 48.6 × 78.00 is 3,790.80, far from 1,170.00, for both pairs. The answer
    // is 629, so the commercial pair is judged before the taxable one; 630 needs the commercial
    // pair to agree.
    const std::vector<Caso> casos = {
        // 15 boxes of hamburgers at 78,00 a box, as the invoice prices them.
        {{"uCom_I09=CX", "qCom_I10=15.0000", "vUnCom_I10a=78.0000", "vProd_I11=1170.00", "uTrib_I13=CX",
          "qTrib_I14=15.0000", "vUnTrib_I14a=78.0000"},
         "100"},
        // Their weight with the price of a box.
        {{"uCom_I09=CX", "qCom_I10=48.6000", "vUnCom_I10a=78.0000", "vProd_I11=1170.00", "uTrib_I13=CX",
          "qTrib_I14=48.6000", "vUnTrib_I14a=78.0000"},
         "629"},
        // Beef by the kilogram, rounded to the cent: 161,4 × 62,90 = 10.152,06.
        {{"qCom_I10=161.4000", "vUnCom_I10a=62.9000", "vProd_I11=10152.06", "qTrib_I14=161.4000",
          "vUnTrib_I14a=62.9000"},
         "100"},
        // Three units at 0,3333: 0,9999 is within the cent of 1,00; 0,98 is not.
        {{"uCom_I09=UN", "qCom_I10=3.0000", "vUnCom_I10a=0.3333", "vProd_I11=1.00", "uTrib_I13=UN", "qTrib_I14=3.0000",
          "vUnTrib_I14a=0.3333"},
         "100"},
        {{"uCom_I09=UN", "qCom_I10=3.0000", "vUnCom_I10a=0.3333", "vProd_I11=0.98", "uTrib_I13=UN", "qTrib_I14=3.0000",
          "vUnTrib_I14a=0.3333"},
         "629"},
        // The commercial pair agrees, the taxable one does not.
        {{"qTrib_I14=5.0000"}, "630"},
    };
    int numero = 0;
    for (const Caso& caso : casos) {
        ++numero;
        // The note's totals are its one product's.
        const QString valor = caso.item.filter("vProd_I11=").value(0, "vProd_I11=100.00").mid(10);
        // Product and note totals follow the item's value; otherwise the note could be refused
        // with 610 for its sum instead.
        const QString resposta = Emitir(NotaTx2(numero, 1, {"vProd_W07=" + valor, "vNF_W16=" + valor}, caso.item));
        EXPECT_EQ(ExtrairValorTagFilho("infProt", "cStat", resposta), caso.cStat) << caso.item.join('|');
        if (caso.cStat != "100")
            EXPECT_EQ(XmlUnescape(ExtrairValorTagFilho("infProt", "xMotivo", resposta)),
                      caso.cStat == "629" ? comercial : tributavel);
    }
}

TEST_F(Envio, ANoteIssuedAfterItReachesTheAuthorityIsRefused)
{
    int numero = 40;
    // Times are fractions of a day: an hour ahead, two seconds ahead and a minute ago. All three
    // are computed when the list is built, before the first note is sent.
    for (const auto& [emissao, cStat] :
         {std::pair{Now() + 1.0 / 24, "703"}, {Now() + 2.0 / 86400, "703"}, {Now() - 1.0 / 1440, "100"}}) {
        const QString dhEmi = TKitGovUtils::DataHoraNoFuso(emissao, "-03:00");
        const QString resposta = Emitir(NotaTx2(++numero, 1, {"dhEmi_B09=" + dhEmi}));
        EXPECT_EQ(ExtrairValorTagFilho("infProt", "cStat", resposta), cStat) << dhEmi;
        // Wrapped in a QString to compare the text; two plain character pointers would compare
        // addresses.
        if (QString(cStat) == "703")
            EXPECT_EQ(XmlUnescape(ExtrairValorTagFilho("infProt", "xMotivo", resposta)),
                      "Rejeição: Data-Hora de Emissão posterior ao horário de recebimento");
    }
}

TEST_F(Envio, TheAuthorityStampsItsAnswersWithTheTimeOfBrasiliaWhateverTheMachinesZone)
{
    const QByteArray zona = qgetenv("TZ");
    // A wall-clock time in whatever zone the machine has. In UTC 17:40 is 14:40 in Brasília; in
    // Tokyo, nine hours ahead of UTC, it is 08:40 UTC and so 05:40 in Brasília.
    const TDateTime moment = EncodeDate(2026, 12, 30) + EncodeTime(17, 40, 0);
    int numero = 0;
    for (const auto& [machine, brasilia] :
         {std::pair{"UTC", "2026-12-30T14:40:00-03:00"}, {"Asia/Tokyo", "2026-12-30T05:40:00-03:00"}}) {
        qputenv("TZ", machine);
        // The C library rereads TZ here. It comes before the clock is set, as the moment is meant
        // in the new zone.
        tzset();
        Clock::Set(moment);
        const QString resposta = Emitir(NotaTx2(++numero));
        Clock::Release();
        const QString recebida = ExtrairValorTagFilho("infProt", "dhRecbto", resposta);
        EXPECT_EQ(recebida, brasilia) << machine;
        // What the prints show, in the machine's time, is the moment it happened.
        EXPECT_EQ(QDateTime::fromString(recebida, Qt::ISODate).toLocalTime().toString("dd/MM/yyyy HH:mm"),
                  "30/12/2026 17:40")
            << machine;
    }
    // The zone belongs to the whole process, so without this later tests would run on Tokyo time.
    // A TZ that was not set is removed again and not left empty.
    zona.isNull() ? qunsetenv("TZ") : qputenv("TZ", zona);
    tzset();
}
