/*
 * Checks the insurance endorsement of a CT-e from the database rows to the SOAP call and back to
 * the parsed reply. The fixture stores one insured CT-e and points the service's host setting at a
 * local peer, which wraps the text in `resposta` in a SOAP envelope. A test sets `resposta`, calls
 * AverbaSeguroCTe, then examines the returned record and what the peer received. Some replies go
 * straight to LeRetornoAverbacao, without a call.
 */
#include "logistics/integracao/AverbacaoSeguro.h"

#include "frame/U_TALVO.h"
#include "platform/core/IniFile.h"
#include "services/averbacao/AverbacaoSeguroATM.h"
#include "testing/Judges.h"
#include "testing/Peers.h"
#include "testing/Screen.h"

namespace {

// The two documents differ so that Enviado can tell which of them a call carried.
const QString AutorizadoXml = "<cteProc><CTe><infCte Id=\"CTe35\"/></CTe></cteProc>";
const QString CanceladoXml = "<procEventoCTe><evento>cancelamento</evento></procEventoCTe>";

// CT-e 31 of company 1 is insured by its issuer with insurer 5, which endorses through the service as user "frig",
// code "ATM77".
struct Averbacao : ScreenTest {
    HttpPeer peer{HttpPeer::Security::Tls};
    QString resposta;

    Averbacao()
    {
        RegisterATMWebSvrPortType();
        TrustPeers();
        WriteSetting("Averbacao", "Host", peer.Url().mid(QString("http://").size()));
        Sql("INSERT INTO TALVO_FIS.SEGURADORA (ID_SEGURADORA, NOME, UTILIZA_WEB_SERVICE, CODIGO_ATM, "
            "USUARIO_WEB_SERVICE, SENHA_WEB_SERVICE) VALUES (5, 'Seguradora Paulista', 1, 'ATM77', 'frig', 's3nh@')");
        Sql("INSERT INTO TALVO_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SITUACAO, TIPO_CTE, ARQUIVO_CTE, "
            "XML_CANCELAMENTO) VALUES (31, 1, 901, 'A', 0, '" +
            AutorizadoXml + "', '" + CanceladoXml + "')");
        Sql("INSERT INTO TALVO_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, ID_SEGURADORA, RESPONSAVEL_SEGURO) "
            "VALUES (1, 31, 5, 4)");
        // The handler reads `resposta` when the request arrives, so a test can change the reply
        // between calls without registering it again.
        peer.On("POST", "/index.soap", [this](const PeerRequest&) {
            const QString envelope = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope "
                                     "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
                                     "<ns1:averbaCTe20Response xmlns:ns1=\"urn:ATMWebSvr\"><return>" +
                                     XmlEscape(resposta) +
                                     "</return></ns1:averbaCTe20Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
            // The bytes, the XML declaration and the Content-Type must name the same encoding, or
            // accented letters in a reply would be misread.
            return PeerReply{envelope.toLatin1(), 200, "text/xml; charset=ISO-8859-1"};
        });
    }
    // Runs before the peer member is destroyed, so the setting does not go on naming a server that
    // has stopped.
    ~Averbacao() override { WriteSetting("Averbacao", "Host", ""); }

    /// The XML text sent in the call.
    QString Enviado() const
    {
        // Reads the latest request, so it must follow the call under test; with no request, back()
        // would have nothing to return.
        const XmlDocument pedido = XmlDocument::Load(peer.Requests().back().body);
        // Parsing undoes the escaping, so the text compares directly with the stored XML.
        return pedido.Root().Find("xmlCTe").Text();
    }
};

} // namespace

TEST_F(Averbacao, AnEndorsedCTeBringsItsProtocolAndTheCallIsEncodedInLatin1)
{
    resposta = "<Resposta><AVERBADO><NUMDOC>901</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>0001</FILIALDOC>"
               "<CNPJEMISSOR>48217365000107</CNPJEMISSOR><PROTOCOLO><DATA>29/12/2026</DATA><HORA>10:15:00</HORA>"
               "<PROTOCOLONUMERO>0600109281</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Resposta>";
    // A first argument of 0 sends the authorised XML, as the expected envelope below shows; 1
    // sends the cancellation XML.
    const TXMLAverbacao averbacao = AverbaSeguroCTe(0, 31);

    EXPECT_EQ(averbacao.tipoRetorno, TTipoRetorno::trAverbado);
    EXPECT_EQ(averbacao.NumDoc, "901");
    EXPECT_EQ(averbacao.FilialDoc, "0001");
    EXPECT_EQ(averbacao.CNPJEmissor, "48217365000107");
    EXPECT_EQ(averbacao.DataAverbacao, "29/12/2026");
    EXPECT_EQ(averbacao.HoraAverbacao, "10:15:00");
    EXPECT_EQ(averbacao.ProtocoloAverbacao, "0600109281");
    // The record also keeps the whole reply, unescaped and otherwise unchanged.
    EXPECT_EQ(averbacao.XML, resposta);

    const PeerRequest pedido = peer.Requests().back();
    // The quotes are part of the SOAPAction header's value.
    EXPECT_EQ(pedido.headers.Value("SOAPAction"), "\"urn:ATMWebSvr#averbaCTe20\"");
    EXPECT_EQ(pedido.headers.Value("Content-Type"), "text/xml; charset=ISO-8859-1");
    const QString esperado =
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
        "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
        "<NS1:averbaCTe20 xmlns:NS1=\"urn:ATMWebSvr\"><usuario xsi:type=\"xsd:string\">frig</usuario>"
        "<senha xsi:type=\"xsd:string\">s3nh@</senha><codatm xsi:type=\"xsd:string\">ATM77</codatm>"
        "<xmlCTe xsi:type=\"xsd:string\">" +
        XmlEscape(AutorizadoXml) + "</xmlCTe></NS1:averbaCTe20></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    // Both sides are put in canonical form, so differences of mere XML notation do not fail the
    // comparison.
    EXPECT_EQ(CanonicalXml(QString::fromLatin1(pedido.body)), CanonicalXml(esperado));
}

TEST_F(Averbacao, TheRepliesAreReadByTheirOutcome)
{
    // A test reply; a cancellation sends the cancellation XML.
    resposta = "<R><TESTE><NUMDOC>901</NUMDOC><PROTOCOLO><DATA>29/12/2026</DATA><PROTOCOLONUMERO>T-1</PROTOCOLONUMERO>"
               "</PROTOCOLO></TESTE></R>";
    TXMLAverbacao averbacao = AverbaSeguroCTe(1, 31);
    EXPECT_EQ(averbacao.tipoRetorno, TTipoRetorno::trTeste);
    EXPECT_EQ(averbacao.ProtocoloAverbacao, "T-1");
    EXPECT_EQ(Enviado(), CanceladoXml);

    resposta = "<R><ERRO><NUMDOC>901</NUMDOC><ERRODETALHE><CODIGO>705</CODIGO><VALORENVIADO>900000</VALORENVIADO>"
               "<VALORESPERADO>500000</VALORESPERADO><LIMITE>500000</LIMITE><DESCCOMPLETA>Valor acima do limite"
               "</DESCCOMPLETA></ERRODETALHE></ERRO></R>";
    averbacao = AverbaSeguroCTe(0, 31);
    // An ERRO element gives its details and no protocol: here 900000 was sent against a limit of
    // 500000.
    EXPECT_EQ(averbacao.tipoRetorno, TTipoRetorno::trErroAverbacao);
    EXPECT_EQ(averbacao.CodigoErro, "705");
    EXPECT_EQ(averbacao.ValorEnviado, "900000");
    EXPECT_EQ(averbacao.ValorEsperado, "500000");
    EXPECT_EQ(averbacao.Limite, "500000");
    EXPECT_EQ(averbacao.DescCompletaErro, "Valor acima do limite");
    EXPECT_TRUE(averbacao.ProtocoloAverbacao.isEmpty());

    // Code 001: endorsed before, under the protocol given.
    resposta = "<R><ERRO><NUMDOC>901</NUMDOC><ERRODETALHE><CODIGO>001</CODIGO><PROTOCOLO><DATA>28/12/2026</DATA>"
               "<PROTOCOLONUMERO>P-9</PROTOCOLONUMERO></PROTOCOLO></ERRODETALHE></ERRO></R>";
    averbacao = AverbaSeguroCTe(0, 31);
    // The ERRO element alone does not decide the outcome: code 001 counts as endorsed, keeps its
    // code, and takes protocol and date from inside ERRODETALHE.
    EXPECT_EQ(averbacao.tipoRetorno, TTipoRetorno::trAverbado);
    EXPECT_EQ(averbacao.CodigoErro, "001");
    EXPECT_EQ(averbacao.ProtocoloAverbacao, "P-9");
    EXPECT_EQ(averbacao.DataAverbacao, "28/12/2026");

    // Both outcomes: endorsed. An outcome in lower case is found by the text but not as an element.
    EXPECT_EQ(LeRetornoAverbacao("<R><TESTE></TESTE><AVERBADO><PROTOCOLO><PROTOCOLONUMERO>P-1</PROTOCOLONUMERO>"
                                 "</PROTOCOLO></AVERBADO></R>")
                  .tipoRetorno,
              TTipoRetorno::trAverbado);
    EXPECT_ERROR(LeRetornoAverbacao("<R><averbado></averbado></R>"), "Resposta da averbação sem o elemento AVERBADO");
    // Text that cannot be parsed is an exception, not an outcome of the record.
    EXPECT_THROW(LeRetornoAverbacao("não é XML"), Exception);
}

TEST_F(Averbacao, WithoutAnInsurerThatTakesTheServiceNothingIsSent)
{
    // The flag stays 0 for the rest of the test. The loop still expects trNaoPossuiSeguradora, so
    // the absence of an eligible insurer takes precedence over an insurer that does not use the
    // service.
    Sql("UPDATE TALVO_FIS.SEGURADORA SET UTILIZA_WEB_SERVICE = 0");
    EXPECT_EQ(AverbaSeguroCTe(0, 31).tipoRetorno, TTipoRetorno::trNaoUtilizaWebService);

    // Each statement removes the insurer by itself: another CT-e type, an endorsement in situation
    // 'C', or another party responsible for the insurance.
    const char* semSeguradora[] = {"UPDATE TALVO_FIS.CTE SET TIPO_CTE = 1",
                                   "UPDATE TALVO_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = 'C'",
                                   "UPDATE TALVO_FIS.CTE_SEGURO SET RESPONSAVEL_SEGURO = 0"};
    for (const char* mudanca : semSeguradora) {
        // Both tables return to the insured state before each change, so a result cannot come from
        // the change before it.
        Sql("UPDATE TALVO_FIS.CTE SET TIPO_CTE = 0");
        Sql("UPDATE TALVO_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = NULL, RESPONSAVEL_SEGURO = 4");
        Sql(mudanca);
        // The streamed statement names the failing case, since the assertion is the same for the
        // three.
        EXPECT_EQ(AverbaSeguroCTe(0, 31).tipoRetorno, TTipoRetorno::trNaoPossuiSeguradora) << mudanca;
    }
    // Covers the four calls of this test: none of them reached the service.
    EXPECT_TRUE(peer.Requests().empty());
}
