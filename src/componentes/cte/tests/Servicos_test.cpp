/*
 * Drives the CT-e component `TKitCTe` through its services, with `CteLocal` playing the authority
 * over HTTP, and checks both what comes back and what is left on disk. Most cases build a CT-e
 * from `InfCte` or `Tx2Rodoviario`, sign it with `Assinado` or `AssinarCT`, send it, and then look
 * at the reply, the posted request, the logs and the service taker's folder. A send leaves a link
 * named by the bare key; an authorisation turns it into `<key>-cte.xml`, while after a rejection
 * or a cut reply it stays for a later query. Refusals that must come before the network are proved
 * by counting the authority's requests before and after. The cases at the end use the component
 * without any authority.
 */
#include "componentes/cte/CTeDataSet.h"
#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeTomador.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/cte/tests/Amostras.h"
#include "componentes/cte/tests/ComponenteCTe.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "host/sefaz/CteLocal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/xml/Xml.h"
#include "platform/xml/XmlSignature.h"
#include "testing/MomentosDeEvento.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"
#include "testing/Tx2.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

namespace {

using namespace cte;

// 44 digits that must agree with the literals in `InfCte` and `Tx2Rodoviario`: state 35, 2412 for
// the month of issue, CNPJ 11222333000181, model 57, series 001, number 000000077, emission 1,
// code 12345678 and check digit 0. Changing one of these here means changing it there as well.
const QString Chave = "35241211222333000181570010000000771123456780";

// The last digit of the NF-e key is its modulo 11 check digit. The first 43 digits weighted 2 to 9
// from the right sum to 555, 555 mod 11 is 5, and 11 - 5 = 6. The schema check refuses the CT-e if
// this digit is wrong, so the key cannot be edited freely.
const QString UmaNota = "<infNFe><chave>35240511222333000181550010000000011876543216</chave></infNFe>";

/// The data of a road CT-e from Barretos to São Paulo with NF-e, unsigned.
QString InfCte(const QString& chave = Chave, const QString& notas = UmaNota, const QString& versao = "4.00")
{
    // Only the Id follows `chave`; the number inside stays 77 even for another key. The amounts
    // fit together: 12% of 850.00 is the 102.00 of ICMS, and the single component makes up the
    // whole price. The text has no line breaks, on which the patterns that cut `<imp>` out depend,
    // and the accent in the issuer's name is there for the tests on accents.
    return "<infCte versao=\"" + versao + "\" Id=\"CTe" + chave +
           "\"><ide><cUF>35</cUF><cCT>12345678</cCT><CFOP>5353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp>"
           "<mod>57</mod><serie>1</serie><nCT>77</nCT><dhEmi>2024-12-10T08:00:00-03:00</dhEmi><tpImp>1</tpImp>"
           "<tpEmis>1</tpEmis><cDV>0</cDV><tpAmb>2</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>1.0</verProc>"
           "<cMunEnv>3505500</cMunEnv><xMunEnv>BARRETOS</xMunEnv><UFEnv>SP</UFEnv><modal>01</modal><tpServ>0</tpServ>"
           "<cMunIni>3505500</cMunIni><xMunIni>BARRETOS</xMunIni><UFIni>SP</UFIni><cMunFim>3550308</cMunFim>"
           "<xMunFim>SAO PAULO</xMunFim><UFFim>SP</UFFim><retira>1</retira><indIEToma>1</indIEToma><toma3><toma>0"
           "</toma></toma3></ide><emit><CNPJ>11222333000181</CNPJ><IE>110042490114</IE><xNome>TRANSPORTES D'ÁVILA "
           "LTDA</xNome><enderEmit><xLgr>RODOVIA DO BOI</xLgr><nro>100</nro><xBairro>INDUSTRIAL</xBairro><cMun>3505500"
           "</cMun><xMun>BARRETOS</xMun><UF>SP</UF></enderEmit><CRT>3</CRT></emit><rem><CNPJ>11444777000161</CNPJ><IE>"
           "110042490114</IE><xNome>FRIGORIFICO BOA CARNE LTDA</xNome><enderReme><xLgr>RUA DAS FLORES</xLgr><nro>25"
           "</nro><xBairro>CENTRO</xBairro><cMun>3505500</cMun><xMun>BARRETOS</xMun><UF>SP</UF></enderReme></rem><dest>"
           "<CNPJ>11444777000161</CNPJ><IE>110042490114</IE><xNome>MERCADO BOM CORTE LTDA</xNome><enderDest><xLgr>RUA "
           "DAS FLORES</xLgr><nro>25</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP"
           "</UF></enderDest></dest><vPrest><vTPrest>850.00</vTPrest><vRec>850.00</vRec><Comp><xNome>FRETE PESO</xNome>"
           "<vComp>850.00</vComp></Comp></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>850.00</vBC><pICMS>12.00</pICMS>"
           "<vICMS>102.00</vICMS></ICMS00></ICMS></imp><infCTeNorm><infCarga><vCarga>18412.50</vCarga><proPred>CARNE "
           "BOVINA</proPred><infQ><cUnid>01</cUnid><tpMed>PESO BRUTO</tpMed><qCarga>512.3000</qCarga></infQ></infCarga>"
           "<infDoc>" +
           notas +
           "</infDoc><infModal "
           "versaoModal=\"4.00\"><rodo><RNTRC>12345678</RNTRC></rodo></infModal></infCTeNorm></infCte>";
}

/// The same CT-e with its QR code, signed by the issuer's certificate.
QString Assinado(const QString& pastaDoCertificado, const QString& notas = UmaNota)
{
    // The ampersand of the QR code is written as an entity because this text is parsed next; a
    // bare one would not be well-formed XML. `AssinarCT` writes the same address in a CDATA
    // section instead, so the two signed texts differ there.
    const QString cte = "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\">" + InfCte(Chave, notas) +
                        "<infCTeSupl><qrCodCTe>https://dfe-portal.svrs.rs.gov.br/cte/qrCode?chCTe=" + Chave +
                        "&amp;tpAmb=2</qrCodCTe></infCTeSupl></CTe>";
    const XmlDocument documento = XmlDocument::Parse(cte);
    // Signing changes the parsed tree in place, so the text is taken from the root only
    // afterwards. The Id given here must be the one that `InfCte` wrote, since the signature
    // refers to the element by it.
    SigningCertificate::Load(ReadFile(pastaDoCertificado + "/certificado.pfx"), "s3nha").Sign(documento, "CTe" + Chave);
    return documento.Root().Xml();
}

// Adds one shared step to the base fixture, from which `cte`, `sefaz` and `UltimoPedido` come. The
// step works for `Chave` alone, so a CT-e with another key cannot be sent through it.
class Servicos : public teste::ComponenteCTe {
protected:
    /// Sends a signed CT-e that the authority authorises, and checks what the service taker is left: the `cteProc`,
    /// whose file it returns, and no link to the send.
    QString EnviarAutorizado(const QString& assinado)
    {
        const QString resposta = cte.EnviarCTSincrono(assinado);
        EXPECT_TRUE(resposta.startsWith("<retCTe")) << resposta.toStdString();
        EXPECT_CONTAINS(resposta, "<cStat>100</cStat>");
        // From 4.00 on the CT-e travels gzipped and in base64 inside `cteDadosMsg`. Comparing the
        // unpacked text with the signed one shows that nothing was reformatted on the way, which
        // matters because a change within the signed data would break its digest.
        EXPECT_EQ(TKitGovUtils::DecompressBase64Gz(ExtrairValorTag("cteDadosMsg", UltimoPedido())), assinado);
        const QString arquivo = cte.DiretorioXmlTomadorServico() + Chave + "-cte.xml";
        EXPECT_TRUE(FileExists(arquivo));
        EXPECT_TRUE(SchemaAccepts(arquivo, SharedPath("fiscal/schemas/cte/procCTe_v4.00.xsd")));
        EXPECT_TRUE(SignatureAccepts(arquivo, "infCte"));
        // The bare key, without an extension, is the name of the link that a send leaves while the
        // outcome is open. Once the `cteProc` is filed the link has to be gone.
        EXPECT_FALSE(FileExists(cte.DiretorioXmlTomadorServico() + Chave));
        return arquivo;
    }
};

// Checks the status query in both envelope styles. Layout 4.00 posts the request without any SOAP
// header, while 3.00 adds `cteCabecMsg`; the root of the reply also differs in case,
// `retConsStatServCTe` against `retConsStatServCte`, so the comparisons depend on the exact
// spelling.
TEST_F(Servicos, TheStatusOfTheServiceComesFromTheAuthorityAndIsLogged)
{
    cte.ValidarEsquemaAntesEnvio = true;
    const QString resposta = cte.StatusDoServico();
    EXPECT_TRUE(resposta.startsWith("<retConsStatServCTe")) << resposta.toStdString();
    EXPECT_CONTAINS(resposta, "<cStat>107</cStat>");
    const QString pedido = UltimoPedido();
    EXPECT_CONTAINS(pedido, "<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ>");
    EXPECT_FALSE(pedido.contains("Header")) << pedido.toStdString();

    // The log folder must hold exactly one status request at this point. A second query earlier in
    // the test would make the size check fail, which is why the 3.00 query comes after the log
    // checks.
    const QStringList logs = ListFiles(cte.DiretorioLog(), "*-ped-sta.xml");
    ASSERT_EQ(logs.size(), 1);
    const QByteArray log = ReadFile(cte.DiretorioLog() + logs.front());
    // The request itself, not the envelope that carried it.
    EXPECT_TRUE(log.startsWith("\xEF\xBB\xBF<consStatServCTe")) << log.toStdString();
    EXPECT_TRUE(log.endsWith("\r\n"));
    // The component reports the full path of the last log, while `ListFiles` gives bare names;
    // hence the folder is put in front before comparing.
    EXPECT_EQ(cte.UltimoLogEnvio, cte.DiretorioLog() + logs.front());
    EXPECT_TRUE(cte.UltimoLogRetorno.endsWith("-sta.xml"));

    // Before 4.00 the header names the state and the version of the data.
    cte.ValidarEsquemaAntesEnvio = false;
    cte.SetVersaoManual(vm300);
    EXPECT_TRUE(cte.StatusDoServico().startsWith("<retConsStatServCte"));
    EXPECT_CONTAINS(UltimoPedido(), "<cteCabecMsg xmlns=\"http://www.portalfiscal.inf.br/cte/wsdl/CteStatusServico\">"
                                    "<cUF>35</cUF><versaoDados>3.00</versaoDados></cteCabecMsg>");
}

TEST_F(Servicos, AFailureOfTheAuthorityIsRaisedAndLogged)
{
    // This answer replaces the authority's own for the POST, so the component gets a 503 with
    // plain text instead of XML. It must turn that into its own exception type and leave a trace
    // of it in the error log.
    sefaz.Peer().On("POST", "/", PeerReply{"indisponível", 503, "text/plain"});
    EXPECT_THROW(cte.StatusDoServico(), EKitCTeException);
    EXPECT_CONTAINS(ReadTextFile(cte.DiretorioLogErro() + "cte_exception.log", Encoding::Utf8), "EKitCTeException");

    // Neither the `moFSDA` mode nor, back in normal mode, the state PR has an entry for the status
    // service in the server list loaded here. The error differs from the one for the 503 although
    // that answer is still set, so the server is looked up before anything is posted. The expected
    // text stops where the file's path would begin.
    cte.SetModoOperacao(moFSDA);
    EXPECT_ERROR(cte.StatusDoServico(), "Servidor para CteStatusServicoV4 não definido no arquivo: ");
    cte.SetUF("PR");
    cte.SetModoOperacao(moNormal);
    EXPECT_ERROR(cte.StatusDoServico(), "Servidor para CteStatusServicoV4 não definido no arquivo: ");
}

// Follows a document from the authority's queue to the disk. What `ConsultarDistribuicaoDFe`
// returns is handed unchanged to `TratarXMLRetornoDFe`, which unpacks the documents and names each
// file after the Id, so `CTe` plus the key gives `CTe<key>-DFe.xml`.
TEST_F(Servicos, TheDistributionFilesTheDocumentsOfInterestUnderTheirIds)
{
    const QString chave = "35241211222333000181570010000000771123456780";
    // The document has to be queued before the query; without it the authority would answer 137,
    // nothing found, as it does for the second query below.
    sefaz.Distribuidos
        << "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte Id=\"CTe" + chave +
               "\" versao=\"4.00\"/></CTe></cteProc>";
    // The length of the second argument chooses the tag: 14 digits go out as a CNPJ and the 11
    // digits used below as a CPF. The last argument chooses the question: `nkUltimo` asks from an
    // NSU on with `ultNSU`, and `nkEspecifico` asks for a single one with `consNSU`.
    const QString resposta = cte.ConsultarDistribuicaoDFe("35", "11222333000181", "0", nkUltimo);
    EXPECT_TRUE(resposta.startsWith("<retDistDFeInt")) << resposta.toStdString();
    EXPECT_CONTAINS(resposta, "<cStat>138</cStat>");
    const QString pedido = UltimoPedido();
    EXPECT_CONTAINS(pedido, "<CNPJ>11222333000181</CNPJ><distNSU><ultNSU>0</ultNSU></distNSU></distDFeInt>");
    EXPECT_FALSE(pedido.contains("<CPF>"));
    // This service is posted in a SOAP 1.1 envelope, which this namespace identifies.
    EXPECT_CONTAINS(UltimoPedido(), "http://schemas.xmlsoap.org/soap/envelope/");

    const QString pasta = TestPath("dfe") + "/";
    cte.TratarXMLRetornoDFe(resposta, pasta);
    EXPECT_EQ(ListFiles(pasta, "*.xml"), QStringList{"CTe" + chave + "-DFe.xml"});
    EXPECT_CONTAINS(TKitGovUtils::LoadFromFile(pasta + "CTe" + chave + "-DFe.xml"), "<infCte Id=\"CTe" + chave);

    // Nothing found, nothing filed; a CPF asks for one NSU.
    const QString nada = cte.ConsultarDistribuicaoDFe("35", "12345678909", "7", nkEspecifico);
    EXPECT_CONTAINS(nada, "<cStat>137</cStat>");
    EXPECT_CONTAINS(UltimoPedido(), "<CPF>12345678909</CPF><consNSU><NSU>7</NSU></consNSU>");
    cte.TratarXMLRetornoDFe(nada, TestPath("nada"));
    EXPECT_EQ(ListFiles(TestPath("nada"), "*"), QStringList());
}

// The Id becomes part of a file name, so one with folder parts is refused. Documents are handled
// in their order in the reply: `CTe1` is already filed when the second raises the error, and it
// stays on disk.
TEST_F(Servicos, ADocumentWhoseIdIsNoNameIsNotFiledOutsideTheFolder)
{
    // Builds one entry of the reply as the authority packs it, gzipped and in base64. The document
    // inside is cut down to the element whose Id matters here.
    const auto documento = [](const QString& id) {
        return "<docZip NSU=\"1\">" + TKitGovUtils::CompressBase64Gz("<cteProc><infCte Id=\"" + id + "\"/></cteProc>") +
               "</docZip>";
    };
    const QString resposta = "<retDistDFeInt><cStat>138</cStat><loteDistDFeInt>" + documento("CTe1") +
                             documento("../../fora") + "</loteDistDFeInt></retDistDFeInt>";
    const QString pasta = TestPath("dfe/dentro") + "/";
    EXPECT_ERROR(cte.TratarXMLRetornoDFe(resposta, pasta), "Campo Id não encontrado para nota fiscal");
    EXPECT_EQ(ListFiles(pasta, "*.xml"), QStringList{"CTe1-DFe.xml"});
    // From `dfe/dentro/`, the name `../../fora-DFe.xml` would lead two folders up, to
    // `fora-DFe.xml` at the root of the test's folder. The next check names the same place by
    // another path.
    EXPECT_FALSE(FileExists(TestPath("fora-DFe.xml")));
    EXPECT_FALSE(FileExists(TestPath("dfe") + "/../fora-DFe.xml"));
}

// The voiding service depends on the date. On the current clock it is refused before any request
// goes out; with the clock set back to January 2023 the arguments are checked one by one, and the
// request is then signed, sent and filed.
TEST_F(Servicos, VoidingIsRefusedAfterTheCutOffAndGrantedBeforeIt)
{
    EXPECT_ERROR(cte.InutilizarCT("23", "11222333000181", "57", "1", "10", "12", "Numeracao pulada por erro"),
                 "Serviço de inutilização desativado pela SEFAZ devido à implantação da nota técnica 2023.001");
    EXPECT_TRUE(sefaz.Peer().Requests().empty());

    Clock::Set(EncodeDate(2023, 1, 10) + EncodeTime(10, 0));
    // Gives the clock back when the test ends, also when it ends early. Otherwise the tests that
    // run later in the same process would still be living in 2023.
    const Finally soltar([] { Clock::Release(); });
    // With the clock in January 2023 the accepted years run from 06 to 23. A year that is not a
    // number is reported by the integer conversion instead, with a message of its own.
    EXPECT_ERROR(cte.InutilizarCT("5", "11222333000181", "57", "1", "10", "12", "Numeracao pulada por erro"),
                 "Ano deve ser entre 06 e 23");
    EXPECT_ERROR(cte.InutilizarCT("2x", "11222333000181", "57", "1", "10", "12", "Numeracao pulada por erro"),
                 "'2x' não é um número inteiro válido.");
    // The justifications state their own lengths: "14 caracteres." has 14 characters and is
    // refused, and "15 caracteres.." has 15 and passes, so the limit of 15 is inclusive.
    EXPECT_ERROR(cte.InutilizarCT("23", "11222333000181", "57", "1", "10", "12", "14 caracteres."),
                 "Justificativa deve conter no mínimo 15 caracteres: 14 caracteres.");
    const QString resposta = cte.InutilizarCT("23", "11222333000181", "57", "1", "10", "12", "15 caracteres..");
    EXPECT_CONTAINS(resposta, "<cStat>102</cStat>");
    // 39 digits: state 35, the CNPJ, model 57, series 1 padded to 001, and the first and last
    // numbers, 10 and 12, padded to nine digits as 000000010 and 000000012. The year 23 is not
    // part of it. The same digits name the file and, after `ID`, identify the signed element.
    const QString digitos = "3511222333000181570010000000100000000"
                            "12";
    EXPECT_TRUE(FileExists(cte.DiretorioXmlTomadorServico() + digitos + "-inut.xml"));

    const QString pedido = TestPath("inut.xml");
    // The signature check reads a file, so the signed element is first taken out of its SOAP
    // envelope and written to disk.
    WriteTextFile(pedido, ExtrairElemento("inutCTe", UltimoPedido()), Encoding::Utf8);
    EXPECT_CONTAINS(ReadTextFile(pedido, Encoding::Utf8), "<infInut Id=\"ID" + digitos + "\">");
    EXPECT_TRUE(SignatureAccepts(pedido, "infInut"));
}

// The two server lists are refreshed from a resource server, here a second local peer, as a side
// effect of the status query. Both the age of the files and the `AtualizarArquivoServidores`
// switch have to call for it.
TEST_F(Servicos, OldServerListsAreDownloadedBeforeTheStatusUnlessTurnedOff)
{
    HttpPeer recursos;
    WriteSetting("Kit", "ServidorDeRecursos", recursos.Url());
    const QByteArray homologacao = ReadFile(cte.ArquivoServidoresHom());
    const QByteArray producao = ReadFile(cte.ArquivoServidoresProd());
    // The served copies are the current lists plus `;nova`. The suffix makes a replaced file
    // distinguishable from one left alone, while the original content keeps the lists usable for
    // the query that follows.
    recursos.On("GET", "/ini-servidores/cte/cteServidoresProd.zip", {Zip(producao + ";nova")});
    recursos.On("GET", "/ini-servidores/cte/cteServidoresHom.zip", {Zip(homologacao + ";nova")});
    // Five hours old on the clock that the kit reads.
    const auto envelhecer = [](const QString& arquivo) { SetFileModified(arquivo, Now() - 5.0 / 24); };
    envelhecer(cte.ArquivoServidoresHom());
    envelhecer(cte.ArquivoServidoresProd());

    // The files are already old at this point, so the absence of downloads is due to the switch
    // alone. Once it is on, two requests are expected, one for each list.
    cte.StatusDoServico();
    EXPECT_TRUE(recursos.Requests().empty());
    cte.AtualizarArquivoServidores = true;
    EXPECT_CONTAINS(cte.StatusDoServico(), "<cStat>107</cStat>");
    EXPECT_EQ(recursos.Requests().size(), 2u);
    EXPECT_EQ(ReadFile(cte.ArquivoServidoresProd()), producao + ";nova");
    EXPECT_EQ(ReadFile(cte.ArquivoServidoresHom()), homologacao + ";nova");
}

// The ordinary path with the schema check turned on. The signed text comes from `Assinado`, which
// keeps accents, so the issuer's name has to reach the filed document with its accent intact;
// `AssinarCT` would have replaced it.
TEST_F(Servicos, AnAuthorisedSynchronousSendLeavesTheServiceTakersFile)
{
    cte.ValidarEsquemaAntesEnvio = true;
    const QString assinado = Assinado(TestPath("cte"));
    const QString arquivo = EnviarAutorizado(assinado);
    EXPECT_CONTAINS(TKitGovUtils::LoadFromFile(arquivo), "D'ÁVILA");
}

// The authority's memory is the record file named by `Guardar`. A second `CteLocal` that opens the
// same file must answer for a CT-e that it did not receive itself.
TEST_F(Servicos, AnAuthorityStartedAnewOnItsRecordKnowsTheCTeThatItAuthorised)
{
    sefaz.Guardar(TestPath("autoridade/cte.txt"));
    EnviarAutorizado(Assinado(TestPath("cte")));
    // Read while the first authority is still the one being asked. The second must return this
    // very number, which shows that it read the record and did not authorise the CT-e anew.
    const QString protocolo = ExtrairValorTag("nProt", cte.ConsultarCT(Chave));

    CteLocal novamente{SharedPath("fiscal/schemas/cte")};
    novamente.Guardar(TestPath("autoridade/cte.txt"));
    // `Instalar` returns the configuration that `LoadConfig` takes. From here on `cte` talks to
    // the new authority, although `sefaz` still exists.
    cte.LoadConfig(novamente.Instalar(TestPath("cte"), "11222333000181", "SP", "s3nha"));
    const QString situacao = cte.ConsultarCT(Chave);
    EXPECT_CONTAINS(situacao, "<cStat>100</cStat>");
    EXPECT_CONTAINS(situacao, "<nProt>" + protocolo + "</nProt>");
    // Sending the same CT-e again is answered with 204 and not with a second authorisation, so the
    // record also counts when the authority looks for duplicates.
    EXPECT_CONTAINS(cte.EnviarCTSincrono(Assinado(TestPath("cte"))), "<cStat>204</cStat>");
}

// After a cancellation the situation query answers 101 in place of 100. The reply carries two
// protocol numbers, the one of the authorisation and the one of the event, and neither may replace
// the other.
TEST_F(Servicos, ACancelledCTeIsAnsweredAsCancelledWithItsEventAlsoByTheAuthorityStartedAnew)
{
    sefaz.Guardar(TestPath("autoridade/cte.txt"));
    EnviarAutorizado(Assinado(TestPath("cte")));
    const QString protocolo = ExtrairValorTag("nProt", cte.ConsultarCT(Chave));
    const QString cancelamento =
        ExtrairValorTag("nProt", cte.CancelarCTEvento(Chave, protocolo, "Frete emitido em duplicidade",
                                                      "2024-12-10T09:30:00-03:00", "1"));
    // The number is compared inside `confere`. An empty one would turn that check into a search
    // for an empty tag, so the test stops here.
    ASSERT_FALSE(cancelamento.isEmpty());

    // Holds the checks in one place because they run twice: against the authority that registered
    // the event and against a new one that knows it only from the record. The second run
    // overwrites the file of the first.
    const auto confere = [&](const QString& situacao) {
        EXPECT_CONTAINS(situacao, "<cStat>101</cStat><xMotivo>Cancelamento de CT-e homologado</xMotivo>");
        EXPECT_CONTAINS(situacao, "<nProt>" + protocolo + "</nProt>");
        // The event is taken out together with its attributes because it is then validated as a
        // document of its own, for which the schema asks for the namespace and the version.
        const QString evento = ExtrairElementoComAtributos("procEventoCTe", situacao);
        EXPECT_CONTAINS(evento, "<tpEvento>110111</tpEvento>");
        EXPECT_CONTAINS(evento, "<nProt>" + cancelamento + "</nProt>");
        const QString arquivo = TestPath("cte") + "/cancelamento.xml";
        TKitGovUtils::SaveToFileUtf8(evento, arquivo);
        EXPECT_TRUE(SchemaAccepts(arquivo, SharedPath("fiscal/schemas/cte/procEventoCTe_v4.00.xsd")));
    };
    confere(cte.ConsultarCT(Chave));

    CteLocal novamente{SharedPath("fiscal/schemas/cte")};
    novamente.Guardar(TestPath("autoridade/cte.txt"));
    cte.LoadConfig(novamente.Instalar(TestPath("cte"), "11222333000181", "SP", "s3nha"));
    confere(cte.ConsultarCT(Chave));
}

// The authority refuses an event of a CT-e dated before the CT-e's issue or after its own clock, whatever zone the
// moment is written in, as the real one does; also when started anew on its record.
TEST_F(Servicos, AnEventDatedBeforeItsCTeOrAfterTheAuthoritysClockIsRefused)
{
    sefaz.Guardar(TestPath("autoridade/cte.txt"));
    EnviarAutorizado(Assinado(TestPath("cte"))); // issued at 2024-12-10T08:00:00-03:00
    const QString protocolo = ExtrairValorTag("nProt", cte.ConsultarCT(Chave));
    // Joins the status code and the unescaped reason into one text, so that a comparison covers
    // both and a failure prints what the authority said. It can be called repeatedly because a
    // refused event leaves the CT-e uncancelled.
    const auto cancela = [&](const QString& momento) {
        const QString resposta = cte.CancelarCTEvento(Chave, protocolo, "Frete emitido em duplicidade", momento, "1");
        return ExtrairValorTag("cStat", resposta) + ' ' + XmlUnescape(ExtrairValorTag("xMotivo", resposta));
    };
    const QString antes = "634 Rejeição: A data do evento não pode ser menor que a data de emissão do CT-e";
    const QString depois = "635 Rejeição: A data do evento não pode ser maior que a data do processamento";
    for (const QString& momento : AntesDaEmissao)
        EXPECT_EQ(cancela(momento), antes) << momento;
    for (const QString& momento : DepoisDoRelogio())
        EXPECT_EQ(cancela(momento), depois) << momento;

    CteLocal novamente{SharedPath("fiscal/schemas/cte")};
    novamente.Guardar(TestPath("autoridade/cte.txt"));
    cte.LoadConfig(novamente.Instalar(TestPath("cte"), "11222333000181", "SP", "s3nha"));
    // One hour before the issue at 08:00-03:00. The new authority has to know the moment of issue
    // from the record to refuse it.
    EXPECT_EQ(cancela("2024-12-10T07:00:00-03:00"), antes);
    // The moment of the issue itself, written in another zone.
    EXPECT_EQ(cancela("2024-12-10T09:00:00-02:00"), "135 Evento registrado e vinculado a CT-e");
}

/// Each element on a line of its own, indented, as a batch written by hand or by another program comes.
QString Indentado(QString xml)
{
    // Breaks occur where one tag directly follows another, so values such as `<cUF>35</cUF>` keep
    // their text. The indent is one tab whatever the depth, and an empty pair such as `<a></a>`
    // would get white space inside.
    return xml.replace("><", ">\r\n\t<");
}

// `AssinarCT` takes its argument by reference and normalises it: the XML declaration, the line
// breaks and the accents are gone from `lote` afterwards. That happens before the signature, since
// a later change to the signed data would invalidate it.
TEST_F(Servicos, ACTeSignedWithItsQrCodeIsAcceptedByTheSchemaAndTheAuthority)
{
    cte.ValidarEsquemaAntesEnvio = true;
    QString lote = "<?xml version=\"1.0\"?>\r\n" +
                   Indentado("<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\">" + InfCte() + "</CTe>");
    const QString assinado = cte.AssinarCT(lote);
    EXPECT_FALSE(lote.contains('\n') || lote.contains("<?xml") || lote.contains("Á")) << lote.toStdString();
    // The QR code is added by the signing itself, as `InfCte` has none. It sits in a CDATA
    // section, so its ampersand is bare, and it stands between the signed data and the signature
    // as the schema's order demands.
    EXPECT_CONTAINS(assinado, "?chCTe=" + Chave + "&tpAmb=2]]></qrCodCTe></infCTeSupl><Signature");
    const QString arquivo = TestPath("cte") + "/assinado.xml";
    TKitGovUtils::SaveToFileUtf8(assinado, arquivo);
    EXPECT_TRUE(SchemaAccepts(arquivo, SharedPath("fiscal/schemas/cte/cte_v4.00.xsd")));
    EXPECT_TRUE(SignatureAccepts(arquivo, "infCte"));

    // A signed CT-e is signed once.
    QString again = assinado;
    // A text that already has a signature comes back unchanged. A copy is passed because the
    // parameter can be modified, and `assinado` is still needed for the send.
    EXPECT_EQ(cte.AssinarCT(again), assinado);
    EXPECT_CONTAINS(cte.EnviarCTSincrono(assinado), "<cStat>100</cStat>");
}

// `<infCteComp` starts with the same letters as `<infCte`, so a plain text search for the one also
// finds the other. The test makes sure that signing takes the whole CT-e, that the complement
// appears once and that there is one signature.
TEST_F(Servicos, ACTeThatComplementsAnotherIsSignedWhole)
{
    // The complemented CT-e's element begins as the CT-e's own data does.
    const QString complementada = "35241211222333000181570010000000781123456781";
    QString dados = InfCte().replace("<tpCTe>0</tpCTe>", "<tpCTe>1</tpCTe>");
    const qsizetype normal = dados.indexOf("<infCTeNorm>");
    // Replaces everything from `<infCTeNorm>` up to the closing tag of the data. The search is
    // case sensitive, so `</infCTeNorm>`, with its capital T, is not mistaken for `</infCte>`.
    dados.replace(normal, dados.indexOf("</infCte>") - normal,
                  "<infCteComp><chCTe>" + complementada + "</chCTe></infCteComp>");
    QString lote = "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\">" + dados + "</CTe>";
    const QString assinado = cte.AssinarCT(lote);
    EXPECT_TRUE(assinado.startsWith("<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte versao"))
        << assinado.left(300).toStdString();
    EXPECT_EQ(assinado.count("<infCteComp><chCTe>" + complementada + "</chCTe></infCteComp>"), 1);
    EXPECT_EQ(assinado.count("</Signature>"), 1);
    const QString arquivo = TestPath("cte") + "/complemento.xml";
    TKitGovUtils::SaveToFileUtf8(assinado, arquivo);
    EXPECT_TRUE(SignatureAccepts(arquivo, "infCte"));
    EXPECT_TRUE(SchemaAccepts(arquivo, SharedPath("fiscal/schemas/cte/cte_v4.00.xsd")));

    // In a batch of the old layout it is no duplicate of the CT-e after it.
    cte.SetVersaoManual(vm300);
    const QString outra = "35241211222333000181570010000000791123456780";
    // The replacement works on a copy, so `dados` keeps its 4.00. Only the attribute of `infCte`
    // matches, because `versaoModal` has a different name and went away with the group that was
    // replaced.
    lote = "<enviCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><idLote>0</idLote><CTe>" +
           QString(dados).replace("versao=\"4.00\"", "versao=\"3.00\"") + "</CTe><CTe>" +
           InfCte(outra, UmaNota, "3.00") + "</CTe></enviCTe>";
    EXPECT_EQ(cte.AssinarCT(lote).count("</Signature>"), 2);
}

// Under 4.00 signing returns a bare `CTe` and not the `enviCTe` it was given. With two CT-e in the
// batch, the one returned is the second, and the key of the first does not appear in the result at
// all.
TEST_F(Servicos, ABatchOfTwoCTeOfLayout400GivesTheSecondAloneSigned)
{
    const QString outra = "35241211222333000181570010000000781123456781";
    QString lote = "<enviCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><idLote>0</idLote><CTe>" +
                   InfCte() + "</CTe><CTe>" + InfCte(outra) + "</CTe></enviCTe>";
    const QString assinado = cte.AssinarCT(lote);
    EXPECT_TRUE(assinado.startsWith("<CTe xmlns")) << assinado.left(300).toStdString();
    EXPECT_EQ(assinado.count("</Signature>"), 1);
    EXPECT_CONTAINS(assinado, "Id=\"CTe" + outra + "\"");
    EXPECT_FALSE(assinado.contains("CTe" + Chave));
    const QString arquivo = TestPath("cte") + "/segundo.xml";
    TKitGovUtils::SaveToFileUtf8(assinado, arquivo);
    EXPECT_TRUE(SignatureAccepts(arquivo, "infCte"));
}

// Under 3.00 the batch itself comes back, with each signed CT-e in the place of its unsigned one
// and without the QR code group of 4.00. The line breaks between the tags must not keep the places
// from being found.
TEST_F(Servicos, AnIndentedBatchOfTheOldLayoutHasEachCTeSignedInItsPlace)
{
    cte.SetVersaoManual(vm300);
    const QString outra = "35241211222333000181570010000000781123456781";
    QString lote =
        Indentado("<enviCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><idLote>0</idLote>"
                  "<CTe>" +
                  InfCte(Chave, UmaNota, "3.00") + "</CTe><CTe>" + InfCte(outra, UmaNota, "3.00") + "</CTe></enviCTe>");
    const QString assinado = cte.AssinarCT(lote);
    EXPECT_TRUE(assinado.startsWith("<enviCTe")) << assinado.toStdString();
    EXPECT_FALSE(assinado.contains("<CTe></CTe>") || assinado.contains("infCTeSupl"));
    ASSERT_EQ(assinado.count("</Signature>"), 2) << assinado.left(300).toStdString();
    // Each CT-e, as it stands in the batch, carries a signature of its own data.
    int n = 0;
    for (const QString& chave : {Chave, outra}) {
        // Finds the first mention of the key, which is its Id, and goes back from there to the
        // nearest opening tag. The end is the following `</CTe>`, whose 6 characters are included.
        // Searching for the opening tag from the front would give the first CT-e both times.
        const qsizetype inicio = assinado.lastIndexOf("<CTe xmlns", assinado.indexOf("CTe" + chave));
        const QString um = assinado.mid(inicio, assinado.indexOf("</CTe>", inicio) + 6 - inicio);
        ASSERT_TRUE(Contains(um, "Id=\"CTe" + chave + "\"")) << assinado.left(300).toStdString();
        const QString arquivo = TestPath("cte") + QString("/lote%1.xml").arg(++n);
        // Each CT-e is checked as a file of its own. That works only because each carries its own
        // `xmlns`: a signature covers the namespace in scope, and one inherited from `enviCTe`
        // would be lost in the cut.
        TKitGovUtils::SaveToFileUtf8(um, arquivo);
        EXPECT_TRUE(SignatureAccepts(arquivo, "infCte"));
    }
}

TEST_F(Servicos, ABatchThatCannotBeSignedIsRefused)
{
    cte.SetVersaoManual(vm300);
    const QString um = "<CTe>" + InfCte(Chave, UmaNota, "3.00") + "</CTe>";
    const QString lote = "<enviCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><idLote>0</idLote>%1"
                         "</enviCTe>";
    // The first case breaks two rules at once, since its 51 CT-e are also identical. The message
    // about the limit of 50 is expected, so the size has to be checked before duplicates; swapping
    // the two checks would change the result.
    const struct {
        QString lote;
        const char* mensagem;
    } casos[] = {
        {lote.arg(um.repeated(51)), "O Lote não pode possuir mais de 50 conhecimentos."},
        {lote.arg(um + um), "Não é Possível Assinar um Lote com CTe´s Iguais."},
        {lote.arg(""), "Não foi possível encontrar conhecimentos de transporte no arquivo"},
        // Nothing is left empty to take the signed CT-e back.
        {lote.arg("<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\">" + InfCte(Chave, UmaNota, "3.00") + "</CTe>"),
         "Não há elemento CTe vazio no lote"},
    };
    for (const auto& caso : casos) {
        // A copy, because `AssinarCT` writes to its argument and the table is constant.
        QString texto = caso.lote;
        EXPECT_ERROR(cte.AssinarCT(texto), caso.mensagem);
    }

    // The rules of the emission form hold for the old manuals only.
    const QString fsda = "<ide><tpEmis>5</tpEmis><dhCont>2010-01-01T10:00:00</dhCont><xJust>SEM CONEXAO NA</xJust>"
                         "</ide>";
    cte.SetVersaoManual(vm104);
    EXPECT_ERROR(cte.ValidarContingencia(fsda), "A justificativa para entrada em contingência deve ter no mínimo 15");
    // The form of emission decides what has to go with it: 5 demands the contingency data, 1
    // forbids them, 2 is no valid form, and 4 passes on its own. The two calls without a macro are
    // checks as well, since an exception would fail the test.
    EXPECT_ERROR(cte.ValidarContingencia("<tpEmis>5</tpEmis>"), "Rejeição G004b");
    EXPECT_ERROR(cte.ValidarContingencia("<tpEmis>1</tpEmis><xJust>X</xJust>"), "Rejeição G004a");
    EXPECT_ERROR(cte.ValidarContingencia("<tpEmis>2</tpEmis>"), "Tipo de Emissão (tag tpEmis) é inválida.");
    cte.ValidarContingencia("<tpEmis>4</tpEmis>");
    cte.SetVersaoManual(vm300);
    cte.ValidarContingencia(fsda);
}

// A rejection is a normal reply, not an exception: the text is returned, no `-cte.xml` is written,
// and the link under the bare key remains. `Julgar` lets the test choose the authority's verdict.
TEST_F(Servicos, ARejectedSendKeepsTheLinkForALaterQueryAndOldLayoutsAreRefused)
{
    sefaz.Julgar = [](const QString&) { return CteLocal::Status{"539", "Rejeição: Duplicidade de CT-e"}; };
    EXPECT_CONTAINS(cte.EnviarCTSincrono(Assinado(TestPath("cte"))), "<cStat>539</cStat>");
    EXPECT_FALSE(FileExists(cte.DiretorioXmlTomadorServico() + Chave + "-cte.xml"));
    EXPECT_TRUE(FileExists(cte.DiretorioXmlTomadorServico() + Chave));

    // Counted after the rejected send, so that the comparison at the end covers the refusals
    // alone. None of them may reach the authority.
    const auto pedidos = sefaz.Peer().Requests().size();
    cte.SetVersaoManual(vm300);
    EXPECT_ERROR(cte.EnviarCTSincrono(Assinado(TestPath("cte"))),
                 "Só é possível fazer o envio síncrono de CT-e com versão manual 3.00a ou superior.");
    cte.SetVersaoManual(vm400);
    // A text of blanks and line breaks counts as empty. An unsigned CT-e is recognised later and
    // has its own message.
    EXPECT_ERROR(cte.EnviarCTSincrono(""), "Favor preencher o parâmetro aXML");
    EXPECT_ERROR(cte.EnviarCTSincrono("  \r\n"), "Favor preencher o parâmetro aXML");
    EXPECT_ERROR(cte.EnviarCTSincrono("<CTe><infCte Id=\"CTe" + Chave + "\"/></CTe>"),
                 "O conhecimento de transporte não possui assinatura");
    EXPECT_EQ(sefaz.Peer().Requests().size(), pedidos);
}

// The authority processes the CT-e but its reply is cut off, so the sender learns nothing and gets
// an exception. The link written for the send is what allows `ConsultarCT` to fetch the protocol
// later and file the complete document.
TEST_F(Servicos, ASendWhoseAnswerIsCutOffIsFiledByTheSituationQuery)
{
    sefaz.CortarRespostas(true);
    EXPECT_THROW(cte.EnviarCTSincrono(Assinado(TestPath("cte"))), EKitCTeException);
    EXPECT_FALSE(FileExists(cte.DiretorioXmlTomadorServico() + Chave + "-cte.xml"));
    sefaz.CortarRespostas(false);

    const QString situacao = cte.ConsultarCT(Chave);
    EXPECT_TRUE(situacao.startsWith("<retConsSitCTe")) << situacao.toStdString();
    EXPECT_CONTAINS(situacao, "<protCTe versao=\"4.00\"><infProt>");
    const QString arquivo = cte.DiretorioXmlTomadorServico() + Chave + "-cte.xml";
    ASSERT_TRUE(FileExists(arquivo));
    EXPECT_TRUE(SchemaAccepts(arquivo, SharedPath("fiscal/schemas/cte/procCTe_v4.00.xsd")));
    EXPECT_FALSE(FileExists(cte.DiretorioXmlTomadorServico() + Chave));
    // 44 characters long but ending in an accented letter. The accent is reported as such and not
    // as a wrong length or an unknown key.
    EXPECT_ERROR(cte.ConsultarCT("3524121122233300018157001000000077112345678á"),
                 "ID da Chave não pode conter acentos");
}

TEST_F(Servicos, WithTheSchemaCheckOnAFaultyCTeGoesNowhere)
{
    cte.ValidarEsquemaAntesEnvio = true;
    const auto pedidos = sefaz.Peer().Requests().size();
    // The two keys are those of `Tx2Rodoviario` with other last digits: the right ones are 6 and
    // 3, and here they are 0 and 9. The error names both, separated by a comma, so the check does
    // not stop at the first.
    const QString errada1 = "35240511222333000181550010000000011876543210";
    const QString errada2 = "35240511222333000181550010000000021876543219";
    EXPECT_ERROR(cte.EnviarCTSincrono(Assinado(TestPath("cte"), "<infNFe><chave>" + errada1 +
                                                                    "</chave></infNFe><infNFe><chave>" + errada2 +
                                                                    "</chave></infNFe>")),
                 "O arquivo contém 1 ou mais NFe´s transportadas com chave inválida: " + errada1 + "," + errada2);
    // Without its taxes the CT-e is not what the schema asks for.
    EXPECT_ERROR(cte.EnviarCTSincrono(QString(Assinado(TestPath("cte"))).remove(QRegularExpression("<imp>.*</imp>"))),
                 "O arquivo contém 1 ou mais erros no de validação de esquema");
    EXPECT_EQ(sefaz.Peer().Requests().size(), pedidos);
    EXPECT_CONTAINS(ReadTextFile(cte.DiretorioLogErro() + "cte_exception.log", Encoding::Utf8),
                    "EKitCTeSchemaValidationException");
}

// A simplified CT-e has a service, a reply root and a process document of its own. The same signed
// text is sent by two components: the one set up for PR files it, and the one for SP has no
// envelope template for it and stops before posting.
TEST_F(Servicos, ASimplifiedCTeGoesToItsOwnServiceInParanaAndHasNoEnvelopeInSaoPaulo)
{
    const QString chave = "41241211222333000181570010000000781123456784";
    const QString simplificado = teste::CTeSimplificado(chave);
    const XmlDocument documento = XmlDocument::Parse(simplificado);
    SigningCertificate::Load(ReadFile(TestPath("cte") + "/certificado.pfx"), "s3nha").Sign(documento, "CTe" + chave);
    const QString assinado = documento.Root().Xml();

    // A second component with its own folder, whose settings do not come from the fixture. The
    // download of server lists is therefore turned off here explicitly, while both components
    // share the authority `sefaz`.
    TKitCTe parana;
    parana.AtualizarArquivoServidores = false;
    parana.LoadConfig(sefaz.Instalar(TestPath("pr"), "11222333000181", "PR", "s3nha"));
    parana.ValidarEsquemaAntesEnvio = true;
    const QString resposta = parana.EnviarCTSincrono(assinado);
    EXPECT_TRUE(resposta.startsWith("<retCTeSimp")) << resposta.toStdString();
    EXPECT_CONTAINS(UltimoPedido(), "/wsdl/CTeRecepcaoSimpV4");
    EXPECT_TRUE(sefaz.Peer().Requests().back().path.endsWith("/PR/CTeRecepcaoSimpV4"));
    const QString arquivo = parana.DiretorioXmlTomadorServico() + chave + "-cte.xml";
    ASSERT_TRUE(FileExists(arquivo));
    EXPECT_CONTAINS(TKitGovUtils::LoadFromFile(arquivo), "<cteSimpProc");
    EXPECT_TRUE(SchemaAccepts(arquivo, SharedPath("fiscal/schemas/cte/procCTeSimp_v4.00.xsd")));

    // Taken after the send in PR, so that this one does not count against the refusal in SP.
    const auto pedidos = sefaz.Peer().Requests().size();
    EXPECT_ERROR(cte.EnviarCTSincrono(assinado),
                 "Arquivo de template não encontrado: 4.00\\SP\\enviarctsinc_simp_soap.xml");
    EXPECT_EQ(sefaz.Peer().Requests().size(), pedidos);
}

/// A road CT-e from Barretos to São Paulo as the console writes it: the header, two NF-e, a component, two cargo
/// quantities, and the vehicle and the driver, which layout 4.00 carries as observations. The key is left for the
/// engine to work out, and the dispatcher has a CNPJ and no state registration.
QString Tx2Rodoviario(const QString& nota1 = "35240511222333000181550010000000011876543216",
                      const QString& nota2 = "35240511222333000181550010000000021876543213")
{
    // One field per line, as name, number and value, ended by CRLF. Lines without a value open and
    // close records: the CT-e is saved first, then come the groups that repeat. The number tells
    // equal names apart, such as `xNome_97` for the issuer and `xNome_115` for the sender. Tests
    // find fields by these names, and one cuts out the lines from `cst_609` to `vICMS_612`, which
    // must stay together.
    return "Formato=tx2\r\nincluirCTe\r\nversao_2=4.00\r\ncUF_5=35\r\ncCT_6=12345678\r\nCFOP_7=5353\r\n"
           "natOp_8=PRESTACAO DE SERVICO DE TRANSPORTE\r\nmod_10=57\r\nserie_11=1\r\nnCT_12=77\r\n"
           "dhEmi_13=2024-12-10T08:00:00-03:00\r\ntpImp_14=1\r\ntpEmis_15=1\r\ntpAmb_17=2\r\ntpCTE_18=0\r\n"
           "procEmi_19=0\r\nverProc_20=1.0\r\ncMunEnv_672=3505500\r\nxMunEnv_673=BARRETOS\r\nUFEnv_674=SP\r\n"
           "modal_25=01\r\ntpServ_26=0\r\ncMunIni_27=3505500\r\nxMunIni_28=BARRETOS\r\nUFini_29=SP\r\n"
           "cMunFim_30=3550308\r\nxMunFim_31=SAO PAULO\r\nUFFim_32=SP\r\nretira_33=1\r\nindIEToma_1406=1\r\n"
           "toma_36=0\r\ncnpj_95=11222333000181\r\nie_96=110042490114\r\nxNome_97=TRANSPORTES D'ÁVILA LTDA\r\n"
           "xLgr_100=RODOVIA DO BOI\r\nnro_101=100\r\nxBairro_103=INDUSTRIAL\r\ncMun_104=3505500\r\n"
           "xMun_105=BARRETOS\r\nuf_107=SP\r\nCRT_1573=3\r\ncnpj_112=11444777000161\r\nie_114=110042490114\r\n"
           "xNome_115=FRIGORIFICO BOA CARNE LTDA\r\nxLgr_119=RUA DAS FLORES\r\nnro_120=25\r\nxBairro_122=CENTRO\r\n"
           "cMun_123=3505500\r\nxMun_124=BARRETOS\r\nuf_126=SP\r\ncnpj_165=11444777000161\r\n"
           "xNome_168=ENTREPOSTO BOA CARNE\r\nxLgr_171=RUA DAS FLORES\r\nnro_172=27\r\nxBairro_174=CENTRO\r\n"
           "cMun_175=3505500\r\nxMun_176=BARRETOS\r\nUF_178=SP\r\ncnpj_199=11444777000161\r\nie_201=110042490114\r\n"
           "xNome_202=MERCADO BOM CORTE LTDA\r\nxLgr_206=RUA DAS FLORES\r\nnro_207=25\r\nxBairro_209=CENTRO\r\n"
           "cMun_210=3550308\r\nxMun_211=SAO PAULO\r\nuf_213=SP\r\nvTPrest_228=850.00\r\nvRec_229=850.00\r\n"
           "cst_609=00\r\nvBC_610=850.00\r\npICMS_611=12.00\r\nvICMS_612=102.00\r\nvCarga_671=18412.50\r\n"
           "proPred_271=CARNE BOVINA\r\nversaoModal_636=4.00\r\nrntrc_305=12345678\r\nsalvarCTe\r\n"
           "incluirInfNFe\r\nchave_156=" +
           nota1 + "\r\nsalvarInfNFe\r\nincluirInfNFe\r\nchave_156=" + nota2 +
           "\r\nsalvarInfNFe\r\nincluirComp\r\nxNome_231=FRETE PESO\r\nvComp_232=850.00\r\nsalvarComp\r\n"
           "incluirinfQ\r\ncUnid_274=01\r\ntpMed_275=PESO BRUTO\r\nqCarga_276=512.3000\r\nsalvarinfQ\r\n"
           "incluirinfQ\r\ncUnid_274=03\r\ntpMed_275=CAIXAS\r\nqCarga_276=40.0000\r\nsalvarinfQ\r\n"
           "incluirObsCont\r\nxCampo_89=PLACA\r\nxTexto_90=ABC1D23\r\nsalvarObsCont\r\n"
           "incluirObsCont\r\nxCampo_89=MOTORISTA\r\nxTexto_90=JOAO DA SILVA\r\nsalvarObsCont\r\n";
}

// Takes one CT-e through the whole chain: text to XML with a computed key, signature with the QR
// code, schema checks, sending and filing. The values are those of `InfCte`, so the computed key
// has to equal `Chave`, which `EnviarAutorizado` relies on.
TEST_F(Servicos, ARoadCTeWrittenInTx2IsConvertedSignedSentAndFiled)
{
    cte.ValidarEsquemaAntesEnvio = true;
    const QString xml = cte.GerarXMLporTX2(Tx2Rodoviario());
    // The key of state 35, 12/2024, the issuer, model 57, series 1, number 77, emission 1 and code 12345678, whose
    // check digit by modulo 11 is 0; the version follows the Id.
    EXPECT_CONTAINS(xml, "<infCte Id=\"CTe" + Chave + "\" versao=\"4.00\">");
    // The first 43 digits, weighted 2 to 9 from the right, sum to 518. 518 mod 11 is 1, and 11 - 1
    // = 10 does not fit in one digit, so 0 is written.
    EXPECT_CONTAINS(xml, "<cDV>0</cDV>");
    // A dispatcher with a CNPJ and no registration is written with an empty one.
    EXPECT_CONTAINS(xml, "<exped><CNPJ>11444777000161</CNPJ><IE/><xNome>ENTREPOSTO BOA CARNE</xNome>");
    EXPECT_CONTAINS(xml, "<ObsCont xCampo=\"MOTORISTA\"><xTexto>JOAO DA SILVA</xTexto></ObsCont>");
    const qsizetype inicio = xml.indexOf("<rodo>");
    ASSERT_GT(inicio, 0) << xml.toStdString();
    // The 7 is the length of `</rodo>`, so the closing tag is part of the cut. The comparison is
    // exact: the vehicle and the driver must not appear in the modal's group.
    const QString rodo = xml.mid(inicio, xml.indexOf("</rodo>") + 7 - inicio);
    EXPECT_EQ(rodo, "<rodo><RNTRC>12345678</RNTRC></rodo>");
    const QString modal = TestPath("cte") + "/rodo.xml";
    // Position 5 is right after `<rodo`. Cut out of the document, the group has lost the namespace
    // it inherited, and the modal's schema would not recognise it without one.
    TKitGovUtils::SaveToFileUtf8(QString(rodo).insert(5, " xmlns=\"http://www.portalfiscal.inf.br/cte\""), modal);
    EXPECT_TRUE(SchemaAccepts(modal, SharedPath("fiscal/schemas/cte/cteModalRodoviario_v4.00.xsd")));

    QString lote = xml;
    const QString assinado = cte.AssinarCT(lote);
    EXPECT_CONTAINS(assinado, "?chCTe=" + Chave + "&tpAmb=2]]></qrCodCTe></infCTeSupl><Signature");
    const QString arquivoAssinado = TestPath("cte") + "/assinado.xml";
    TKitGovUtils::SaveToFileUtf8(assinado, arquivoAssinado);
    // Signed, with the QR code that the schema asks for, it is what the authority's schema describes.
    EXPECT_TRUE(SchemaAccepts(arquivoAssinado, SharedPath("fiscal/schemas/cte/cte_v4.00.xsd")));
    EXPECT_TRUE(SignatureAccepts(arquivoAssinado, "infCte"));

    EnviarAutorizado(assinado);
}

// The same two refusals as for a ready-made XML, now from the TX2 text through `AssinarCT`.
// Whichever step raises the error, the count of requests must not change.
TEST_F(Servicos, ATx2WithWrongNFeKeysOrWithoutAMandatoryGroupIsNeverPosted)
{
    cte.ValidarEsquemaAntesEnvio = true;
    const auto pedidos = sefaz.Peer().Requests().size();
    const QString errada1 = "35240511222333000181550010000000011876543210";
    const QString errada2 = "35240511222333000181550010000000021876543219";
    QString lote = cte.GerarXMLporTX2(Tx2Rodoviario(errada1, errada2));
    EXPECT_ERROR(cte.EnviarCTSincrono(cte.AssinarCT(lote)),
                 "O arquivo contém 1 ou mais NFe´s transportadas com chave inválida: " + errada1 + "," + errada2);
    // Without its taxes the CT-e is not what the schema asks for.
    lote = cte.GerarXMLporTX2(QString(Tx2Rodoviario()).remove(QRegularExpression("(?s)cst_609.*vICMS_612=102.00\r\n")));
    EXPECT_ERROR(cte.EnviarCTSincrono(cte.AssinarCT(lote)),
                 "O arquivo contém 1 ou mais erros no de validação de esquema");
    EXPECT_EQ(sefaz.Peer().Requests().size(), pedidos);
}

// XML, data sets and JSON must all carry the same information. Writing the data sets back has to
// give the identical text, so order, empty elements such as `<IE/>` and number formats have to
// survive the round trip.
TEST_F(Servicos, ACTeConvertedBackIntoItsDataSetsIsWrittenTheSame)
{
    const QString xml = cte.GerarXMLporTX2(Tx2Rodoviario());
    const std::unique_ptr<TKitCTeDataSet> dados = cte.ConverteXmlparaDataSet(xml);
    EXPECT_EQ(dados->Count(), 1);
    EXPECT_EQ(dados->Campo("RNTRC_305").AsString(), "12345678");
    EXPECT_EQ(dados->Parte("infNFe").Count(), 2);
    QString escrito;
    dados->LoteCTe(escrito);
    EXPECT_EQ(escrito, xml);

    // The JSON form of the same text gives the same CT-e.
    QString json = "[";
    // A line with a value becomes an object and one without becomes a string: `cUF_5=35` gives
    // `{"cUF_5":"35"}` and `incluirCTe` gives `"incluirCTe"`. The cut is at the first equals sign.
    // Values go in unescaped, which holds as long as the text has no quotes or backslashes.
    for (const QString& linha : Tx2Rodoviario().split("\r\n", Qt::SkipEmptyParts)) {
        const qsizetype igual = linha.indexOf('=');
        json += igual < 0 ? '"' + linha + "\"," : "{\"" + linha.left(igual) + "\":\"" + linha.mid(igual + 1) + "\"},";
    }
    // The last entry left a comma at the end; it is overwritten by the bracket that closes the
    // array.
    json.back() = ']';
    EXPECT_EQ(cte.GerarXMLporJson(json), xml);
    EXPECT_ERROR(cte.GerarXMLporJson("[\"incluirCTe\", {\"campoInexistente\": \"1\"}]"),
                 "Erro ao gerar XML por Json: Erro: Campo \"campoInexistente\" não encontrado no Dataset.");
    EXPECT_ERROR(cte.GerarXMLporTX2("nada"), "Conteúdo inválido ou Arquivo TX2 não foi encontrado no caminho \"nada\"");
    EXPECT_ERROR(cte.ConverteXmlparaDataSet("nada.xml"),
                 "Erro ao converter o XML para Dataset: \"Arquivo não encontrado: \"nada.xml\"");
}

TEST_F(Servicos, AFieldWithACharacterThatXmlForbidsIsRefusedWithItsNameAndLine)
{
    // In the document, in the road modal's group and in a group of its own; a tab is no reason to refuse.
    for (const QString campo : {"xNome_97", "rntrc_305", "xTexto_90"})
        for (const QChar caractere : {QChar(0x01), QChar(0x0B), QChar(0x1F), QChar(0xFFFF)}) {
            // `ComCaractere` returns the altered text together with the line the character is on,
            // counted from 1 as the error message counts. Three fields and four characters give
            // twelve cases, each of which must name its own field.
            const auto [tx2, linha] = ComCaractere(Tx2Rodoviario(), campo, caractere);
            EXPECT_ERROR(cte.GerarXMLporTX2(tx2),
                         QString("Caractere inválido no campo %1 (linha %2)").arg(campo).arg(linha));
        }
    EXPECT_NO_THROW(cte.GerarXMLporTX2(QString(Tx2Rodoviario()).replace("JOAO DA SILVA", "JOAO\tDA SILVA")));
}

TEST_F(Servicos, AnyCharacterThatXmlForbidsIsRefusedInAnyField)
{
    // The header's "Formato" is no field: it tells the reader what follows.
    const QString tx2 = Tx2Rodoviario();
    // The same rule as a property: the field and the character are drawn at random. The star draws
    // a value from the generator, which works only inside `rc::check`.
    EXPECT_TRUE(rc::check([&] {
        const auto [texto, linha] = *ComForaDoXml(tx2, CamposDe(tx2, {"Formato"}));
        // Works out the expected field from the altered text. Lines are counted from 1 and
        // `section` from 0, hence the subtraction; what stands before the equals sign is the name.
        const QString campo = texto.section("\r\n", linha - 1, linha - 1).section('=', 0, 0);
        const auto recusa = Raises([&] { cte.GerarXMLporTX2(texto); },
                                   QString("Caractere inválido no campo %1 (linha %2)").arg(campo).arg(linha));
        if (!recusa)
            RC_FAIL(recusa.message());
    }));
}

// White space around the CDATA section is not part of the QR code. The field has to hold the bare
// address, the same as when the section directly follows the tag.
TEST_F(Servicos, ASignedCTeWhoseQrCodeStandsBetweenLineBreaksIsLoadedWithIt)
{
    QString lote = cte.GerarXMLporTX2(Tx2Rodoviario());
    const QString assinado = cte.AssinarCT(lote);
    const QString qrCode = ExtrairValorTag("qrCodCTe", assinado).remove("<![CDATA[").remove("]]>");
    ASSERT_TRUE(qrCode.contains("chCTe=" + Chave)) << assinado.toStdString();
    // Other programs write the section on a line of its own.
    const QString apartado = QString(assinado)
                                 .replace("<qrCodCTe><![CDATA[", "<qrCodCTe>\n<![CDATA[")
                                 .replace("]]></qrCodCTe>", "]]>\n</qrCodCTe>");
    // Makes sure that the replacement found its target. If `AssinarCT` wrote the tag another way,
    // the text would stay as it was and the test would pass without checking anything.
    ASSERT_NE(apartado, assinado);
    EXPECT_EQ(cte.ConverteXmlparaDataSet(apartado)->Campo("qrCodCTe_1500").AsString(), qrCode);
}

// The asynchronous way of 3.00: a batch is answered with a receipt, and the receipt is queried for
// the outcome. Links stand for both, one for the receipt and one for each key, and all of them
// have to be gone once the documents are filed. Under 4.00 both calls are refused.
TEST_F(Servicos, TheOldLayoutSendsABatchForAReceiptThatFilesEachAuthorisedCTe)
{
    const QString outra = "35241211222333000181570010000000781123456781";
    const auto pedidos = sefaz.Peer().Requests().size();
    EXPECT_ERROR(cte.EnviarCT("17", "<enviCTe/>"),
                 "Serviço de Autorização Assíncrono desativado pela SEFAZ na versão manual 4.00");
    // The refusal under 4.00 comes before anything is logged, not just before the post.
    EXPECT_TRUE(ListFiles(cte.DiretorioLog(), "*").isEmpty());

    cte.SetVersaoManual(vm300);
    EXPECT_ERROR(cte.EnviarCT("17", "<enviCTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><CTe/></enviCTe>"),
                 "XML informado está incompleto (não foi encontrado o nó \"idLote\").");
    EXPECT_EQ(sefaz.Peer().Requests().size(), pedidos);
    QString lote = "<enviCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><idLote>0</idLote><CTe>" +
                   InfCte(Chave, UmaNota, "3.00") + "</CTe><CTe>" + InfCte(outra, UmaNota, "3.00") + "</CTe></enviCTe>";
    const QString assinado = cte.AssinarCT(lote);
    const QString resposta = cte.EnviarCT("17", assinado);
    EXPECT_TRUE(resposta.startsWith("<retEnviCte")) << resposta.toStdString();
    const QString pedido = UltimoPedido();
    EXPECT_CONTAINS(pedido, "<cteCabecMsg xmlns=\"http://www.portalfiscal.inf.br/cte/wsdl/CteRecepcao\"><cUF>35</cUF>"
                            "<versaoDados>3.00</versaoDados></cteCabecMsg>");
    // The batch was signed with lot number 0. `EnviarCT` puts its first argument in its place,
    // which leaves the signatures valid because they cover the data of each CT-e and not the batch
    // around them.
    EXPECT_CONTAINS(pedido, "<idLote>17</idLote>");
    const QString recibo = cte.ExtrairRecibo(resposta);
    ASSERT_EQ(recibo.size(), 15) << resposta.toStdString();
    EXPECT_TRUE(FileExists(cte.DiretorioXmlTomadorServico() + recibo));

    // Each text breaks one rule. The first has 14 digits; `../../cte/x1234` has exactly 15
    // characters, so the length alone does not decide; the third is 15 characters with an accent,
    // which is reported separately.
    EXPECT_ERROR(cte.ConsultarRecibo("35100000000001"),
                 "Número do Recibo deve ter exatamente 15 dígitos: 35100000000001");
    // A receipt names a file of the service taker's folder, which is read and deleted: only digits do.
    EXPECT_ERROR(cte.ConsultarRecibo("../../cte/x1234"),
                 "Número do Recibo deve ter exatamente 15 dígitos: ../../cte/x1234");
    EXPECT_ERROR(cte.ConsultarRecibo("35100000000001ç"), "Número do Recibo não pode conter acentos: 35100000000001ç");
    const QString consulta = cte.ConsultarRecibo(recibo);
    EXPECT_TRUE(consulta.startsWith("<retConsReciCTe")) << consulta.toStdString();
    // The request's log holds the request, not its envelope.
    const QStringList pedidosRecibo = ListFiles(cte.DiretorioLog(), "*-ped-rec.xml");
    ASSERT_EQ(pedidosRecibo.size(), 1);
    const QString pedidoRecibo = TKitGovUtils::LoadFromFile(cte.DiretorioLog() + pedidosRecibo.front());
    EXPECT_TRUE(pedidoRecibo.startsWith("<consReciCTe")) << pedidoRecibo.toStdString();
    EXPECT_CONTAINS(pedidoRecibo, "<nRec>" + recibo + "</nRec>");
    EXPECT_CONTAINS(consulta, "<cStat>104</cStat>");
    for (const QString& chave : {Chave, outra}) {
        const QString arquivo = cte.DiretorioXmlTomadorServico() + chave + "-cte.xml";
        ASSERT_TRUE(FileExists(arquivo)) << chave.toStdString();
        const QString processado = TKitGovUtils::LoadFromFile(arquivo);
        EXPECT_CONTAINS(processado, "<cteProc versao=\"3.00\"");
        EXPECT_CONTAINS(processado, "<chCTe>" + chave + "</chCTe>");
        EXPECT_TRUE(SignatureAccepts(arquivo, "infCte"));
        EXPECT_FALSE(FileExists(cte.DiretorioXmlTomadorServico() + chave));
    }
    EXPECT_FALSE(FileExists(cte.DiretorioXmlTomadorServico() + recibo));

    // A CT-e of the batch without its Id links nothing, and the batch does not go out.
    const auto enviados = sefaz.Peer().Requests().size();
    // Takes the Id away from the second CT-e only; the reference in its signature is written
    // differently and stays. The first CT-e is in order, yet the batch is refused as a whole.
    EXPECT_ERROR(cte.EnviarCT("18", QString(assinado).replace("Id=\"CTe" + outra + "\"", "")),
                 "Não foi possível encontrar o ID da Nota, formato do ID no arquivo não está correto");
    EXPECT_EQ(sefaz.Peer().Requests().size(), enviados);

    cte.SetVersaoManual(vm400);
    EXPECT_ERROR(cte.ConsultarRecibo(recibo), "Consulta recibo descontinuada pela SEFAZ na versão manual 4.00");
}

TEST_F(Servicos, AReceiptWithFolderPartsNamesNoFile)
{
    cte.SetVersaoManual(vm300);
    QString lote = "<enviCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><idLote>0</idLote><CTe>" +
                   InfCte(Chave, UmaNota, "3.00") + "</CTe></enviCTe>";
    const QString assinado = cte.AssinarCT(lote);
    // Answers the POST with a made-up receipt that contains folder parts. The reply goes back to
    // the caller as it came, but no link may be written under that name.
    sefaz.Peer().On(
        "POST", "/",
        PeerReply{"<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body>"
                  "<cteRecepcaoLoteResult xmlns=\"http://www.portalfiscal.inf.br/cte/wsdl/CteRecepcao\">"
                  "<retEnviCte xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><tpAmb>2</tpAmb>"
                  "<cStat>103</cStat><infRec><nRec>../Log/12345</nRec></infRec></retEnviCte>"
                  "</cteRecepcaoLoteResult></soap12:Body></soap12:Envelope>",
                  200, "application/soap+xml"});
    EXPECT_CONTAINS(cte.EnviarCT("1", assinado), "<nRec>../Log/12345</nRec>");
    EXPECT_FALSE(FileExists(cte.DiretorioXmlTomadorServico() + "../Log/12345"));
    // The CT-e's own link is there, for a later situation query.
    EXPECT_EQ(ListFiles(cte.DiretorioXmlTomadorServico(), "*"), QStringList{Chave});
}

// Builds the documents again from logs, without asking the authority. A log can be given by its
// name or, as the calls below do, directly as XML text. The order of the refusals follows the
// arguments: the key, the log of the send, then the log of the reply.
TEST_F(Servicos, TheServiceTakersFilesAreBuiltFromTheLogsOnRequest)
{
    EnviarAutorizado(Assinado(TestPath("cte")));
    const QStringList envios = ListFiles(cte.DiretorioLog(), "*-" + Chave + "-env-lot.xml");
    const QStringList respostas = ListFiles(cte.DiretorioLog(), "*-" + Chave + "-ret-env-lot-sinc.xml");
    ASSERT_EQ(envios.size(), 1);
    ASSERT_EQ(respostas.size(), 1);
    // 43 digits, one short of a key.
    EXPECT_ERROR(cte.GerarXMLEnvioTomadorServico(Chave.left(43), envios[0], respostas[0], {}),
                 "Chave informada está vazia ou inválida");
    EXPECT_ERROR(cte.GerarXMLEnvioTomadorServico(Chave, {}, respostas[0], {}), "Log de envio não informado");
    // Blanks name no log.
    EXPECT_ERROR(cte.GerarXMLEnvioTomadorServico(Chave, " ", respostas[0], {}), "Log de envio não informado");
    EXPECT_ERROR(cte.GerarXMLEnvioTomadorServico(Chave, envios[0], "  ", {}),
                 "Log de consulta de Recibo não informado");
    // Bare names are the log folder's; from 4.00 on a reply with the protocol serves as the situation's.
    const QString copia = TestPath("copia-cte.xml");
    const QString processado = cte.GerarXMLEnvioTomadorServico(Chave, envios[0], respostas[0], copia);
    EXPECT_TRUE(processado.contains("<cteProc versao=\"4.00\"")) << processado.toStdString();
    EXPECT_EQ(TKitGovUtils::LoadFromFile(copia), processado);
    EXPECT_TRUE(SchemaAccepts(copia, SharedPath("fiscal/schemas/cte/procCTe_v4.00.xsd")));
    // A protocol that does not authorise the CT-e is no digest mismatch: nothing is filed.
    const QString rejeitado = "<retConsSitCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><protCTe "
                              "versao=\"4.00\"><infProt><chCTe>" +
                              Chave + "</chCTe><cStat>539</cStat></infProt></protCTe></retConsSitCTe>";
    // Status 539 is no authorisation, so the result is empty and no exception is raised. The
    // request's log is the right one for this key; it is the verdict alone that prevents the
    // filing.
    EXPECT_EQ(cte.GerarXMLEnvioTomadorServico(Chave, envios[0], rejeitado, TestPath("rejeitado.xml")), "");
    EXPECT_FALSE(FileExists(TestPath("rejeitado.xml")) ||
                 FileExists(cte.DiretorioXmlTomadorServico() + "Erro-" + Chave));

    // The Id joins `ID`, the event type 110111, the key and the sequence 001. The key has to be
    // the one asked for, or the cancellation is refused, as the last of the error cases shows.
    const QString pedido = "<eventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><infEvento "
                           "Id=\"ID110111" +
                           Chave + "001\"><chCTe>" + Chave +
                           "</chCTe><tpEvento>110111</tpEvento></infEvento></eventoCTe>";
    const auto retorno = [](const QString& cStat) {
        return "<retEventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><infEvento><cStat>" + cStat +
               "</cStat><chCTe>" + Chave + "</chCTe></infEvento></retEventoCTe>";
    };
    QString arquivo;
    // The callback receives the name of the file written, and the test uses it to find the file.
    // It must be set before the call that writes the document.
    cte.OnXmlcanDestinatario = [&](const QString& nome, const QString&) { arquivo = nome; };
    const QString cancelamento = cte.GerarXmlCancelamentoDestinatario(Chave, pedido, retorno("135"), {});
    EXPECT_TRUE(cancelamento.contains("<procEventoCTe versao=\"4.00\"")) << cancelamento.toStdString();
    EXPECT_EQ(arquivo, cte.DiretorioXmlTomadorServico() + Chave + "-can.xml");
    EXPECT_EQ(TKitGovUtils::LoadFromFile(arquivo), cancelamento);
    // 135 stands for a registered event and is accepted; 128 is not. A reply with another root is
    // rejected for its form, before any status is looked at.
    EXPECT_ERROR(cte.GerarXmlCancelamentoDestinatario(Chave, pedido, retorno("128"), {}),
                 "Não se trata de cancelamento de NF-e homologado.");
    EXPECT_ERROR(cte.GerarXmlCancelamentoDestinatario(Chave, pedido, "<retConsSitCTe/>", {}),
                 "O conteúdo fo Log de Retorno de Cancelamento é inválido");
    EXPECT_ERROR(cte.GerarXmlCancelamentoDestinatario("35241211222333000181570010000000991123456789", pedido,
                                                      retorno("135"), {}),
                 "ID informado não confere com a chave do log de pedido de cancelamento.");
    // Without logs on disk, and with no file named, only the text comes back.
    DeleteFile(arquivo);
    cte.SalvarLogsEmDisco = false;
    EXPECT_EQ(cte.GerarXmlCancelamentoDestinatario(Chave, pedido, retorno("135"), {}), cancelamento);
    EXPECT_FALSE(FileExists(arquivo));
}

TEST(TomadorServico, ANumberThatIsNeitherAReceiptNorAKeyIsRefusedAndAKeyWithoutItsLinkGivesNothing)
{
    TKitCTeXmlTomadorServico tomador(TestPath("LogErro"));
    tomador.DiretorioXmlTomadorServico = TestPath();
    tomador.DiretorioLog = TestPath();
    // 20 digits fit neither a receipt of 15 nor a key of 44, and that is an error. A well-formed
    // key without a link is not: the result is empty and no document is written.
    EXPECT_ERROR(tomador.GerarXmlTomadorServico("12345678901234567890"),
                 "O Número informado: 12345678901234567890 não se refere nem a um Recibo e nem a uma Chave de CTe");
    EXPECT_EQ(tomador.GerarXmlTomadorServico(Chave), "");
    EXPECT_TRUE(ListFiles(TestPath(), "*.xml").isEmpty());
}

TEST(KitCTeLote, ChecksSizeStatesAndTheObsoleteCancellation)
{
    TKitCTe cte;
    EXPECT_EQ(cte.ObterCodigoUF("rs"), 43);
    EXPECT_ERROR(cte.ObterCodigoUF("XX"), "UF não encontrada");
    EXPECT_ERROR(cte.CancelarCT("1", "2", "3"), "O método CancelarCT está obsoleto. Utilize: CancelarCTEvento");
    cte.MaxSizeLoteEnvio = 500;
    // Kilobytes are counted in thousands, not in 1024s: with a limit of 500, a text of 500000
    // characters passes and one of 500001 is refused. The message divides by 1000 and uses a
    // decimal comma, so 512500 becomes 512,5.
    cte.ValidarTamanhoArquivoEnvio(QString(500000, 'x'));
    EXPECT_ERROR(cte.ValidarTamanhoArquivoEnvio(QString(500001, 'x')),
                 "O Lote de CTes possui 500,001 KB ultrapassando o limite de 500 KB.");
    // The size is written as a number is, without trailing zeros nor a separator of its own.
    EXPECT_ERROR(cte.ValidarTamanhoArquivoEnvio(QString(512500, 'x')),
                 "O Lote de CTes possui 512,5 KB ultrapassando o limite de 500 KB.");
    EXPECT_ERROR(cte.ValidarTamanhoArquivoEnvio(QString(600000, 'x')),
                 "O Lote de CTes possui 600 KB ultrapassando o limite de 500 KB.");
    // A limit raised in the settings file: the size is a plain decimal number, never grouped by thousands.
    cte.MaxSizeLoteEnvio = 1000;
    EXPECT_ERROR(cte.ValidarTamanhoArquivoEnvio(QString(1234567, 'x')),
                 "O Lote de CTes possui 1234,567 KB ultrapassando o limite de 1000 KB.");
    // Accents are treated in two ways: in the lot number they are an error, with the ordinal sign
    // counted among them, and in the XML they are replaced by the plain letter, so JOÃO becomes
    // JOAO.
    EXPECT_ERROR(cte.ChecarNumeroLote("1ª", "<a/>"), "Número do Lote não pode conter acento: 1ª");
    EXPECT_EQ(cte.ChecarNumeroLote("1", "<xNome>JOÃO</xNome>"), "<xNome>JOAO</xNome>");
    QStringList erros;
    // Here the problem goes into the list and the result is false, where `EnviarCTSincrono` raises
    // the same message as an exception.
    EXPECT_FALSE(cte.ValidarArquivoXmlDestinatario("<CTe/>", &erros));
    EXPECT_EQ(erros.value(0), "O conhecimento de transporte não possui assinatura");
}

// `DesenveloparSoap` returns the document inside the service's result element. The prefix of the
// envelope may be `env` or `soap`, and the result may stand directly in the body or within a
// response element.
TEST(KitCTeLote, AReplyIsTakenOutOfItsSoapEnvelopeAndAnyOtherTextStaysAsItIs)
{
    TKitCTe cte;
    const QString distribuicao =
        "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"><env:Body>"
        "<cteDistDFeInteresseResponse xmlns=\"http://www.portalfiscal.inf.br/cte/wsdl/CTeDistribuicaoDFe\">"
        "<cteDistDFeInteresseResult><retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/cte\">"
        "<cStat>138</cStat></retDistDFeInt></cteDistDFeInteresseResult></cteDistDFeInteresseResponse>"
        "</env:Body></env:Envelope>";
    const XmlDocument retorno = XmlDocument::Parse(cte.DesenveloparSoap(distribuicao));
    EXPECT_EQ(retorno.Root().LocalName(), "retDistDFeInt");
    EXPECT_EQ(retorno.Root().Text(), "138");
    const QString status = "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                           "<cteStatusServicoCTResult><retConsStatServCTe versao=\"4.00\"><cStat>107</cStat>"
                           "</retConsStatServCTe></cteStatusServicoCTResult></soap:Body></soap:Envelope>";
    EXPECT_EQ(XmlDocument::Parse(cte.DesenveloparSoap(status)).Root().LocalName(), "retConsStatServCTe");
    // A body with no service's result, or no envelope at all, is the reply itself.
    const QString outro = "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                          "<Fault/></soap:Body></soap:Envelope>";
    EXPECT_EQ(cte.DesenveloparSoap(outro), outro);
    EXPECT_EQ(cte.DesenveloparSoap("<retCTe><cStat>100</cStat></retCTe>"), "<retCTe><cStat>100</cStat></retCTe>");
    // Text that is not well-formed is an error even without an envelope, so leaving other text as
    // it is applies to readable XML only.
    EXPECT_ERROR_AS(cte.DesenveloparSoap("<retCTe>"), EKitCTeException, "Não foi possível desenvelopar o XML. Erro: ");
}

} // namespace
