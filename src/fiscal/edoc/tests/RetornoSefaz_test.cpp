/*
 * Feeds short replies in the tax authority's XML to the lerRetorno readers and checks the fields
 * they leave in the result passed to them. The readers keep the authority's raw code;
 * completarRetornoManager then turns it into a one-letter state, weighing the protocol too, while
 * situacaoPorCodigoRetorno maps the bare code. Only the fixture for completing a result uses a
 * database, so the remaining tests run on text alone. Dates leave the readers as day/month/year
 * text, and the last test covers the conversion in both directions.
 */
#include "fiscal/edoc/RetornoSefaz.h"

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "testing/Database.h"
#include "testing/MachineZone.h"
#include "testing/Test.h"

// The same xMotivo lands in different fields: a status reply fills descricaoRetorno, a send reply
// descricaoSituacao. Code that shows the reason must read the field of the reader it called.
TEST(RetornoSefaz, ReadsTheStatusAndTheSendReplies)
{
    TRetornoManager status;
    lerRetornoStatusServico("<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb>"
                            "<cStat>107</cStat><xMotivo>Serviço em operação</xMotivo></retConsStatServ>",
                            status);
    EXPECT_EQ(status.situacao, "107");
    EXPECT_EQ(status.descricaoRetorno, "Serviço em operação");
    EXPECT_FALSE(status.XML.isEmpty());

    // The code and reason are found wherever they stand among the root's children.
    TRetornoManager envio;
    lerRetornoEnvio("<retEnviNFe><infRec><nRec>351000000012345</nRec><tMed>1</tMed></infRec><cStat>103</cStat>"
                    "<xMotivo>Lote recebido com sucesso</xMotivo></retEnviNFe>",
                    envio);
    EXPECT_EQ(envio.recibo, "351000000012345");
    EXPECT_EQ(envio.situacao, "103");
    EXPECT_EQ(envio.descricaoSituacao, "Lote recebido com sucesso");

    TRetornoManager mdfe;
    // This send is answered with the protocol itself instead of a receipt number, so the same
    // reader must also fill key, protocol and date from infProt.
    lerRetornoEnvio("<retMDFe><cStat>104</cStat><xMotivo>Processado</xMotivo><protMDFe><infProt><chMDFe>5019</chMDFe>"
                    "<dhRecbto>2019-05-20T10:20:30-03:00</dhRecbto><nProt>950</nProt></infProt></protMDFe></retMDFe>",
                    mdfe);
    EXPECT_EQ(mdfe.chaveAcesso, "5019");
    EXPECT_EQ(mdfe.protocolo, "950");
    // The offset is dropped, not applied: 10:20:30-03:00 stays 10:20:30, the wall clock of the
    // reply.
    EXPECT_EQ(mdfe.dataAutorizacao, "20/05/2019 10:20:30");
}

TEST(RetornoSefaz, AQueryGivesTheAuthorisationAndTheLastCancellationOrClosing)
{
    TRetornoManager nfe;
    // Three nProt values compete here. The one in protNFe is the authorisation's; of the two
    // events only 110111 supplies the cancellation, so the protocol 1 of event 110110 must not
    // reach protocoloCancelamento.
    lerRetornoConsulta("<retConsSitNFe><cStat>101</cStat><xMotivo>Cancelamento homologado</xMotivo>"
                       "<protNFe><infProt><chNFe>35A</chNFe><dhRecbto>2019-05-20T10:20:30-03:00</dhRecbto>"
                       "<nProt>135000001</nProt></infProt></protNFe>"
                       "<procEventoNFe><evento/><retEvento><infEvento><tpEvento>110110</tpEvento><nProt>1</nProt>"
                       "</infEvento></retEvento></procEventoNFe>"
                       "<procEventoNFe><evento/><retEvento><infEvento><chNFe>35A</chNFe><tpEvento>110111</tpEvento>"
                       "<dhRegEvento>2019-05-21T08:00:00-03:00</dhRegEvento><nProt>135000002</nProt></infEvento>"
                       "</retEvento></procEventoNFe></retConsSitNFe>",
                       nfe);
    EXPECT_EQ(nfe.situacao, "101");
    EXPECT_EQ(nfe.protocolo, "135000001");
    EXPECT_EQ(nfe.dataAutorizacao, "20/05/2019 10:20:30");
    EXPECT_EQ(nfe.protocoloCancelamento, "135000002");
    EXPECT_EQ(nfe.dataCancelamento, "21/05/2019 08:00:00");

    TRetornoManager mdfe;
    // The closing arrives as event 110112 under retEventoMDFe, with nProt before the date. It
    // fills the closing fields alone; were it taken for a cancellation, the two checks for empty
    // fields below would fail.
    lerRetornoConsulta("<retConsSitMDFe><cStat>132</cStat><procEventoMDFe><retEventoMDFe><infEvento>"
                       "<chMDFe>50M</chMDFe><tpEvento>110112</tpEvento><nProt>950002</nProt>"
                       "<dhRegEvento>2019-06-01T12:00:00-04:00</dhRegEvento></infEvento></retEventoMDFe>"
                       "</procEventoMDFe></retConsSitMDFe>",
                       mdfe);
    EXPECT_EQ(mdfe.protocoloEncerramento, "950002");
    EXPECT_EQ(mdfe.dataEncerramento, "01/06/2019 12:00:00");
    EXPECT_TRUE(mdfe.protocoloCancelamento.isEmpty());
    EXPECT_TRUE(mdfe.dataCancelamento.isEmpty());
}

TEST(RetornoSefaz, AReceiptFillsOneElementPerProtocolInOrder)
{
    QString protocolos;
    // Each .arg fills the lowest marker left, in all its places, so the second pass gives K2,
    // 10:20:32, P2 and code 539, a rejection between two authorisations.
    for (int n = 1; n <= 3; ++n)
        protocolos += QString("<protNFe><infProt><chNFe>K%1</chNFe><dhRecbto>2019-05-20T10:20:3%1-03:00</dhRecbto>"
                              "<nProt>P%1</nProt><cStat>%2</cStat><xMotivo>M%1</xMotivo></infProt></protNFe>")
                          .arg(n)
                          .arg(n == 2 ? 539 : 100);
    TRetornoRecibo recibo;
    // The receipt's own cStat and dhRecbto share their names with those of each protocol. The
    // root's must win: 104 and 10:20:40, not 100 and 10:20:31.
    lerRetornoRecibo("<retConsReciNFe><nRec>77</nRec><cStat>104</cStat><xMotivo>Lote processado</xMotivo>"
                     "<dhRecbto>2019-05-20T10:20:40-03:00</dhRecbto>" +
                         protocolos + "</retConsReciNFe>",
                     3, recibo);
    EXPECT_EQ(recibo.nRec, "77");
    EXPECT_EQ(recibo.cStat, "104");
    EXPECT_EQ(recibo.dhRecbto, "20/05/2019 10:20:40");
    // An ASSERT, because the loop below indexes three elements and a shorter list would be read
    // past its end.
    ASSERT_EQ(recibo.protNFe.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(recibo.protNFe[i].chaveAcesso, QString("K%1").arg(i + 1));
        EXPECT_EQ(recibo.protNFe[i].protocolo, QString("P%1").arg(i + 1));
        EXPECT_FALSE(recibo.protNFe[i].XML.isEmpty());
    }
    // The rejected note keeps its place, so the third element still holds the third protocol's
    // time, 10:20:33.
    EXPECT_EQ(recibo.protNFe[1].situacao, "539");
    EXPECT_EQ(recibo.protNFe[2].dataAutorizacao, "20/05/2019 10:20:33");
}

// A note is authorised only under the authority's protocol: an authorising code whose protocol is empty or shows
// nothing leaves it in processing, to be queried again, on every road that reads a receipt, a send or a query.
namespace {

// The state's description is the database's.
struct RetornoAutorizacao : DatabaseTest {};

} // namespace

TEST_F(RetornoAutorizacao, AnAuthorisationWhoseProtocolShowsNothingIsNone)
{
    for (const QString codigo : {"100", "150"})
        for (const QString protocolo : {"", " ", "&#xA0;", "&#x200B;", "&#x3000;", "&#x2028;", "&#x85;", "&#xFEFF;"}) {
            TRetornoRecibo recibo;
            lerRetornoRecibo("<retConsReciNFe><nRec>77</nRec><cStat>104</cStat><protNFe><infProt><chNFe>"
                             "35261248217365000107550010000051201000051208</chNFe><nProt>" +
                                 protocolo + "</nProt><cStat>" + codigo +
                                 "</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>"
                                 "</retConsReciNFe>",
                             1, recibo);
            ASSERT_EQ(recibo.protNFe.size(), 1u);
            // The reader only copies what the reply says; the demotion from an authorising code to
            // P happens in this second step, which callers must not leave out.
            const TRetornoManager r = completarRetornoManager(recibo.protNFe[0], 7);
            EXPECT_EQ(r.situacao, "P") << codigo << " " << protocolo;
            // The authority's own reason is kept and the missing protocol is added in parentheses,
            // so the text doesn't read as a plain authorisation.
            EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso da NF-e (sem o número do protocolo de autorização)");

            // The road of a query, built by hand around the protocol just parsed, so it carries
            // the decoded character and not the text of the reference.
            TRetornoManager consulta;
            consulta.situacao = codigo;
            consulta.protocolo = recibo.protNFe[0].protocolo;
            consulta.chaveAcesso = "35261248217365000107550010000051201000051208";
            EXPECT_EQ(completarRetornoManager(consulta, 7).situacao, "P") << codigo << " " << protocolo;
        }
    TRetornoManager autorizada;
    autorizada.situacao = "100";
    // The counterpart: a real number behind a no-break space must still authorise, and the space
    // must be gone from the result. Rejecting protocols that contain such characters would break
    // this case.
    autorizada.protocolo = QString(QChar(0xA0)) + "135261234567890";
    autorizada.chaveAcesso = "35261248217365000107550010000051201000051208";
    autorizada.dataAutorizacao = FormatDateTime("dd/mm/yyyy hh:nn:ss", NowAt(-3 * 60));
    const TRetornoManager r = completarRetornoManager(autorizada, 7);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.protocolo, "135261234567890");
}

TEST(RetornoSefaz, EventAndVoidingReplies)
{
    TRetornoManager nfe;
    // The batch has its code, 128, and the event its own, 135; the event's is the one that counts.
    // It lies below two wrappers, so the reader can't stop at the root's children.
    lerRetornoEvento("<nfeResultMsg><retEnvEvento><cStat>128</cStat><retEvento><infEvento><chNFe>35A</chNFe>"
                     "<cStat>135</cStat><xMotivo>Evento registrado</xMotivo><xEvento>Cancelamento</xEvento>"
                     "<nProt>9</nProt><dhRegEvento>2019-05-21T08:00:00-03:00</dhRegEvento></infEvento></retEvento>"
                     "</retEnvEvento></nfeResultMsg>",
                     nfe);
    EXPECT_EQ(nfe.situacao, "135");
    EXPECT_EQ(nfe.descricaoSituacao, "Evento registrado. Cancelamento");
    EXPECT_EQ(nfe.protocoloCancelamento, "9");
    EXPECT_EQ(nfe.dataCancelamento, "21/05/2019 08:00:00");

    TRetornoManager cte;
    // Without xEvento the reason stands alone, with no ". " after it, and chCTe fills the same
    // chaveAcesso as the other documents' keys.
    lerRetornoEvento("<retEventoCTe><infEvento><chCTe>35C</chCTe><cStat>135</cStat><xMotivo>Registrado</xMotivo>"
                     "<nProt>8</nProt></infEvento></retEventoCTe>",
                     cte);
    EXPECT_EQ(cte.chaveAcesso, "35C");
    EXPECT_EQ(cte.descricaoSituacao, "Registrado");

    TRetornoManager inutilizacao;
    // A voiding reply puts its code in codigoRetorno, not in situacao as the other replies do.
    lerRetornoInutilizacao("<retInutNFe><infInut><cStat>102</cStat><xMotivo>Inutilização homologada</xMotivo>"
                           "<dhRecbto>2019-05-22T09:00:00-03:00</dhRecbto><nProt>7</nProt></infInut></retInutNFe>",
                           inutilizacao);
    EXPECT_EQ(inutilizacao.codigoRetorno, "102");
    EXPECT_EQ(inutilizacao.descricaoRetorno, "Inutilização homologada");
    EXPECT_EQ(inutilizacao.dataAutorizacao, "22/05/2019 09:00:00");
    EXPECT_EQ(inutilizacao.protocolo, "7");
}

TEST(RetornoSefaz, ATextThatIsNotXmlRaises)
{
    TRetornoManager r;
    r.situacao = "mantido";
    // The reader must raise before it writes to the result, so a failed connection leaves the
    // caller's earlier state as it was.
    EXPECT_ANY_THROW(lerRetornoConsulta("Falha na conexão", r));
    EXPECT_EQ(r.situacao, "mantido");
}

// The table fixes one letter per code. 104 gives P because it speaks of the lot as processed; what
// became of a note is told by the code in its own protocol.
TEST(RetornoSefaz, StatusCodesBecomeStates)
{
    // An authorisation out of time (150) is an authorisation, and use denied (301, 302) a denial, as the engine files
    // them: neither goes back to typing to be sent again.
    const std::pair<int, const char*> casos[] = {
        {100, "A"}, {150, "A"}, {101, "C"}, {135, "C"}, {151, "C"}, {103, "P"}, {104, "P"}, {105, "P"}, {204, "P"},
        {501, "P"}, {110, "G"}, {301, "G"}, {302, "G"}, {132, "E"}, {656, "X"}, {102, "D"}, {539, "D"}, {0, "D"},
    };
    for (const auto& [codigo, letra] : casos)
        EXPECT_EQ(situacaoPorCodigoRetorno(codigo), letra) << codigo;
}

TEST(RetornoSefaz, DatesAndMarkers)
{
    EXPECT_EQ(formatarDataHoraRetorno("2019-05-20T10:20:30-03:00"), "20/05/2019 10:20:30");
    // A moment of the machine's clock is written as the instant it is in the zone named.
    const QDateTime momento(QDate(2019, 5, 20), QTime(10, 20, 30));
    // The moment has no zone of its own and is read in the machine's. São Paulo's 10:20:30 is
    // 13:20:30 UTC, hence 09:20:30 at -04:00; on a UTC machine the same clock reading gives
    // 07:20:30 at -03:00.
    for (const auto& [maquina, fuso, texto] : {std::tuple{"America/Sao_Paulo", "-03:00", "2019-05-20T10:20:30-03:00"},
                                               {"America/Sao_Paulo", "-04:00", "2019-05-20T09:20:30-04:00"},
                                               {"UTC", "-03:00", "2019-05-20T07:20:30-03:00"},
                                               {"UTC", "", "2019-05-20T10:20:30"}}) {
        // Must outlive the call below, since the conversion depends on the machine's zone at that
        // moment.
        const MachineZone zona(maquina);
        EXPECT_EQ(formatarDataHoraEvento(momento, fuso), texto) << maquina << fuso;
    }
    // The markers are passed without their ">", yet the value comes back without it too, so the
    // function itself has to skip to the end of the opening tag.
    EXPECT_EQ(extrairValorTag("<ret><cStat>100</cStat></ret>", "<cStat", "</cStat"), "100");
    EXPECT_EQ(extrairValorTag("<ret><xMotivo>x</xMotivo></ret>", "<cStat", "</cStat"), "");
}
