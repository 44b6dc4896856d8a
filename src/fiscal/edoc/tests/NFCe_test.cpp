/*
 * Drives the fiscal document console through the life of coupon 1001 (send, resolve, resend,
 * cancel, print, mail) and compares what it leaves in three places: the coupon's row, the
 * console's tape and the requests at the other end. The NFCe fixture talks to a local document
 * server that records its requests; CFeSat installs a manager that records calls and gives canned
 * replies. A test usually shapes the rows by SQL, calls the console and then reads the three
 * places back. Dialog texts are announced to the test's user before the call that shows them.
 * Where a test changes the server's address or the cash desk, it sets the console's parameters
 * again before sending.
 */
#include "fiscal/edoc/Sat.h"
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/ControleTipoDocumento.h"
#include "fiscal/edoc/Tx2NFCe.h"
#include "fiscal/edoc/U_eDoc_nfce.h"
#include "frame/Consultas.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "platform/core/Desktop.h"
#include "platform/core/Files.h"
#include "testing/Pdf.h"
#include "testing/Peers.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"
#include "testing/nfe/NFeTest.h"

#include <QUrl>

#include <rapidcheck/gtest.h>

namespace {

/// The tape's line that holds the text, or -1.
int LinhaDaFita(const TLog& fita, const QString& texto)
{
    // The search runs from the top, so a text that occurs twice gives its first line. The tests
    // compare these indexes to prove order, and clear the tape first when an earlier operation
    // could have written the same text.
    const QStringList linhas = fita.Lines();
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].contains(texto))
            return i;
    return -1;
}

/// The branch's coupon 1001 in typing, at cash desk 1, which prints a PDF here; the point of sale's own session
/// reaches the branch's document server, which reaches the authority of this machine.
struct NFCe : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        // The server is started on the test's own database file before the console exists, so the
        // console's parameters are set with the server already running.
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        console = &F_eDoc.Create();
        // The origin decides whether the tape is also kept on the coupon: with oePDV the tests
        // find it in the coupon's log columns. Tests about another cash desk, server or origin
        // repeat this call with their own values.
        console->setarParametrosEDocNFCe(2, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oeGerenciadoreDOC);
    }

    // Read from the row at each call and not kept, because one test gives the coupon a new key
    // halfway and must then compare with that one.
    QString Chave() const
    {
        return SelectValue("SELECT CHAVE_ACESSO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsString();
    }
    QString Situacao() const
    {
        return SelectValue("SELECT SITUACAO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsString();
    }

    /// The bodies that the server received on that path, decoded.
    QStringList Recebidos(const QString& acao) const
    {
        // A form body carries its blanks as plus signs, which percent decoding leaves alone, so
        // they are turned into blanks in a second step. The bodies keep the order of arrival.
        QStringList corpos;
        for (const PeerRequest& pedido : servicos.servidor->Requisicoes())
            if (pedido.path.endsWith(acao))
                corpos << QUrl::fromPercentEncoding(pedido.body).replace('+', ' ');
        return corpos;
    }
    int Pedidos(const QString& acao) const
    {
        // Counts from the start of the server, with no reset between steps. A test that has
        // already caused requests either expects the total or takes the count beforehand and
        // compares with that.
        int n = 0;
        for (const PeerRequest& pedido : servicos.servidor->Requisicoes())
            n += pedido.path.endsWith(acao) ? 1 : 0;
        return n;
    }
    int Linha(const QString& texto) const { return LinhaDaFita(console->RichProgresso, texto); }
    /// The header fields of coupon 1001's NFC-e text, both layouts at 4.00, joined by "|".
    QString Cabecalho(const QStringList& campos) const
    {
        // Builds the text straight from the database with no send, so a test can change a row and
        // see its effect on the header at once. The values come in the order asked for, as in
        // "50|5002704|3541406|SP".
        TNFCe cupom;
        cupom.id_NFCe = 1001;
        cupom.TipoEnvio = TTipoEnvioNFCe::teNFCE;
        GerarTX2NFCe(
            cupom, {.banco = &DefaultDatabase(), .ambiente = "Homologação", .versaoNFCe = "4.00", .versaoNFe = "4.00"});
        QStringList valores;
        for (const QString& campo : campos)
            valores << cupom.NFCe.Value(campo);
        return valores.join('|');
    }

    ServicosEdocExemplo servicos;
    // Points at the form that F_eDoc created; the fixture does not delete it.
    TF_eDoc* console = nullptr;
    RecordingDesktop impressora;
    // Holds the address of the member above it, so the order of the two matters: members are built
    // downwards and destroyed upwards, and the recording desktop therefore exists for as long as
    // this one does.
    Temporarily<Desktop*> troca{Desktop::Current, &impressora};
    // Code, description and reason of the emission form. The ordinary form goes without a reason;
    // form 9, the offline contingency, is refused when its reason is blank.
    const TFormaEmissao normal{1, "Normal", ""};
};

} // namespace

// The full path of a normal send: the text that reached the server, the document the server made
// of it, the columns of the coupon, the tape and the printed sheet, checked in that order.
TEST_F(NFCe, ACouponInTypingIsAuthorisedWithItsXmlAndPrintedAtItsCashDesk)
{
    EXPECT_TRUE(console->EnviarNFCe(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::teNFCE))
        << console->RichProgresso.Text().toStdString();

    const QStringList envios = Recebidos("/nfce/envia");
    // Stops the test here when nothing arrived, since the next line indexes the first body.
    ASSERT_EQ(envios.size(), 1);
    // Drops the 8 characters of the form field's name, leaving the text itself, whose lines end in
    // CR LF. Whole lines can then be compared, so "TPAG_YA02=01" cannot match a longer value.
    const QStringList linhas = envios[0].mid(QString("arquivo=").size()).split("\r\n");
    EXPECT_EQ(linhas[0], "Formato=tx2");
    EXPECT_TRUE(linhas[1].startsWith("NumLote=")) << linhas[1].toStdString();
    EXPECT_EQ(linhas[2], "INCLUIR");
    EXPECT_TRUE(linhas.contains("ID_A03=NFCE" + Chave()));
    EXPECT_TRUE(linhas.contains("EmailDestinatario=antonio.rezende@example.com"));
    EXPECT_TRUE(linhas.contains("TPAG_YA02=01"));
    EXPECT_TRUE(linhas.contains("VPAG_YA03=100.00"));
    // The change is what was paid less the coupon's total: 100.00 - 94.35 = 5.65.
    EXPECT_TRUE(linhas.contains("VTROCO_YA09=5.65"));
    EXPECT_FALSE(linhas.contains("ignorarmodo=true"));

    // The authority's schema judges the coupon as the server made it.
    const auto documento = servicos.servidor->Documentos().value(Chave());
    // A key the server does not hold gives a default document, whose empty situation fails here,
    // before its XML is written out and judged.
    ASSERT_EQ(documento.situacao, "AUTORIZADA") << documento.motivo.toStdString();
    // The schema check reads a file, so the XML is first written as UTF-8 to a path of this test.
    const QString arquivo = TestPath("cupom.xml");
    WriteFile(arquivo, documento.xml.toUtf8());
    EXPECT_TRUE(XmllintAceita(arquivo, "procNFe_v4.00.xsd"));
    // Model 65 is the NFC-e; the same console sends model 55 for an NF-e.
    EXPECT_TRUE(documento.xml.contains("<mod>65</mod>"));

    // One query reads all the columns that the authorisation fills, so the checks below look at a
    // single state of the row. The protocol must equal the server's, not merely be present.
    auto cupom = CriaQuery("SELECT SITUACAO, NUMERO_PROTOCOLO, DATA_AUTORIZACAO, XML_SEFAZ, RETORNO_SEFAZ, TXT2 "
                           "FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001");
    EXPECT_EQ(cupom["SITUACAO"].AsString(), "A");
    EXPECT_EQ(cupom["NUMERO_PROTOCOLO"].AsString(), documento.protocolo);
    EXPECT_FALSE(cupom["DATA_AUTORIZACAO"].IsNull());
    EXPECT_TRUE(cupom["XML_SEFAZ"].AsString().startsWith("<"));
    EXPECT_TRUE(cupom["RETORNO_SEFAZ"].AsString().contains(Chave()));
    // The text that was sent is kept on the coupon from its first line, with the batch number
    // second, just as the server received it.
    EXPECT_TRUE(cupom["TXT2"].AsString().startsWith("Formato=tx2\r\nNumLote="));

    const int autorizado = Linha("Autorizado o uso da NFCe");
    // Linha gives -1 for a missing text, which is no line to ask a colour of, so the test stops
    // first.
    ASSERT_GE(autorizado, 0);
    EXPECT_EQ(console->RichProgresso.LineColor(autorizado), Color::Green);
    EXPECT_TRUE(console->RichProgresso.LineBold(autorizado));
    EXPECT_EQ(console->RichProgresso.LineColor(Linha("Início do Envio da NFCe a SEFAZ")), Color::Black);
    // The block's end comes no earlier than the authorisation, so the outcome stands inside the
    // block.
    EXPECT_GE(Linha("Término do Envio da NFCe a SEFAZ"), autorizado);
    // Cash desk 1 prints the PDF that the server prepared.
    EXPECT_EQ(impressora.impressos.size(), 1);
}

TEST_F(NFCe, ACashDeskThatPrintsOnTheServerSendsItsPrinterAndNoPrintRequest)
{
    Sql("UPDATE TALVO_PDV.CUPOM SET SEQUENCIAL_PDV = 2 WHERE ID_CUPOM = 1001");
    // The cash desk number goes in twice, in the coupon's row above and in the console's
    // parameters here, so that both speak of desk 2.
    console->setarParametrosEDocNFCe(2, TTipoConexao::tcBDE, 2, TOrigemEnvio_Log::oePDV);

    EXPECT_TRUE(console->EnviarNFCe(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::teNFCE));
    // The line ends on both sides make this a match of the whole line, so a printer called CAIXA21
    // would not pass. With no request at all, value(0) gives an empty text and the check fails
    // without an index out of range.
    EXPECT_TRUE(Recebidos("/nfce/envia").value(0).contains("\r\nImpressora=CAIXA2\r\n"));
    // The printer's name travelled with the send, so the server prints by itself. A separate print
    // request would bring a second copy, and the local desktop must stay unused as well.
    EXPECT_EQ(Pedidos("/nfce/imprime"), 0);
    ASSERT_EQ(servicos.servidor->Impressoes().size(), 1u);
    EXPECT_EQ(servicos.servidor->Impressoes()[0].impressora, "CAIXA2");
    EXPECT_TRUE(impressora.impressos.isEmpty());
    // The point of sale's own origin keeps the tape on the coupon.
    EXPECT_TRUE(SelectValue("SELECT LOG_OPERACAO_VENDA FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001")
                    .AsString()
                    .contains("Autorizado o uso da NFCe"));
}

// A printer name of three blanks has to count as no name at all, in the send and in a later
// reprint. Otherwise the server would be asked for a printer called "   ".
TEST_F(NFCe, ACashDeskPrinterOfBlanksIsNoneAndTheServersOwnPrinterPrints)
{
    Sql("UPDATE TALVO_PDV.CUPOM SET SEQUENCIAL_PDV = 2 WHERE ID_CUPOM = 1001");
    Sql("UPDATE TALVO_PDV.PDV SET NFCE_IMPRESSORA = '   ' WHERE SEQUENCIAL_PDV = 2");
    console->setarParametrosEDocNFCe(2, TTipoConexao::tcBDE, 2, TOrigemEnvio_Log::oePDV);

    EXPECT_TRUE(console->EnviarNFCe(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::teNFCE));
    // The field must be left out altogether, not sent empty.
    EXPECT_FALSE(Recebidos("/nfce/envia").value(0).contains("Impressora="));
    // The second copy goes to the server's default printer, not to a printer of that name.
    const auto antes = servicos.servidor->Impressoes().size();
    // The count before this call is taken after the send, since the send may have printed on the
    // server already; only the difference of one belongs to the reprint.
    console->ImprimirNFCe(Chave(), &console->RichProgresso);
    ASSERT_EQ(Pedidos("/nfce/imprime"), 1);
    ASSERT_EQ(servicos.servidor->Impressoes().size(), antes + 1);
    EXPECT_EQ(servicos.servidor->Impressoes().back().impressora, "");
}

// Success in contingency differs from an authorisation: the send returns true and the tape line is
// green, yet the situation stays D. Only the emission type, 9, tells that the coupon went out this
// way.
TEST_F(NFCe, AnOfflineContingencyIsRegisteredAndTheCouponStaysInTyping)
{
    const TFormaEmissao offline{9, "Contingencia Offline", "Sem comunicação com a Sefaz"};
    EXPECT_TRUE(console->EnviarNFCe(1001, &console->RichProgresso, offline, TTipoEnvioNFCe::teNFCE))
        << console->RichProgresso.Text().toStdString();
    EXPECT_EQ(Situacao(), "D") << console->RichProgresso.Text().toStdString();
    EXPECT_EQ(SelectValue("SELECT TIPO_EMISSAO_NFCE FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsInteger(), 9);
    // The tape's line is a fixed text followed by the description of the emission form, which is
    // why the word for contingency appears twice.
    const int linha = Linha("NFCe emitida em Contingência Contingencia Offline");
    ASSERT_GE(linha, 0);
    EXPECT_EQ(console->RichProgresso.LineColor(linha), Color::Green);
    // It is printed from the server's copy, which names the contingency.
    EXPECT_EQ(Pedidos("/nfce/imprime"), 1);
    // Both the request to the server and the local print are counted: the sheet is fetched once
    // and printed once, and the test needs its file for the next check.
    ASSERT_EQ(impressora.impressos.size(), 1) << console->RichProgresso.Text().toStdString();
    EXPECT_CONTAINS(PdfReader::FromFile(impressora.impressos[0]).Text(), "CONTINGÊNCIA");
}

// The key is put together as the standard lays it out: state (2), year and month (4), tax number
// (14), model (2), series (3), number (9), emission type (1) and code (8), which is 43 digits, and
// the database's function adds the check digit as the 44th. Model, series and number in the key
// have to repeat the coupon's columns set in the same update: 55, 002 and 000000501.
TEST_F(NFCe, ACouponSentAsAnNFeGoesToTheNFeServiceAsModel55AndItsDanfeOpens)
{
    // The coupon of a sale that the customer wants on an NF-e: model 55, the NF-e's series, the key of both.
    Sql("UPDATE TALVO_PDV.CUPOM SET ID_MODELO_DOCUMENTO_EFD = 1, CODIGO_MODELO_DOCUMENTO = '55', TIPO_NOTA = 'NFE', "
        "SERIE_NFE = '2', NUMERO_DOCUMENTO = 501, CHAVE_ACESSO = (SELECT K.CHAVE || TALVO_NFE.DIGITO_CHAVE_ACESSO(K.CHAVE) FROM (SELECT '50' "
        "|| TO_CHAR(SYSDATE, 'YYMM') || '48217365000280' || '55' || '002' || '000000501' || '1' || '00001001' CHAVE "
        "FROM DUAL) K) WHERE ID_CUPOM = 1001");
    EXPECT_TRUE(console->EnviarNFCe(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::TeNFE))
        << console->RichProgresso.Text().toStdString();
    const QStringList envios = Recebidos("/nfe/envia");
    ASSERT_EQ(envios.size(), 1);
    EXPECT_CONTAINS(envios[0], "MOD_B06=55");
    // The document type chooses the service, so the NFC-e path must see nothing of this coupon.
    EXPECT_EQ(Pedidos("/nfce/envia"), 0);
    EXPECT_EQ(Situacao(), "A") << console->RichProgresso.Text().toStdString();
    EXPECT_GE(Linha("Autorizado o uso da NFe"), 0);
    EXPECT_CONTAINS(SelectValue("SELECT XML_SEFAZ FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsString(),
                    "<mod>55</mod>");
    // The DANFE of an NF-e opens as a PDF, whatever the cash desk prints.
    ASSERT_EQ(impressora.abertos.size(), 1);
    // The printed sheet may break the key up with blanks, so these are removed before the 44
    // digits are looked for as one run.
    EXPECT_CONTAINS(PdfReader::FromFile(impressora.abertos[0]).Text().remove(' '), Chave());
}

TEST_F(NFCe, ARefusedSendLeavesTheCouponAsTheServerHoldsIt)
{
    // The issue date is put at one o'clock on the first day of the month (1/24 of a day is an
    // hour). A send that stamped the current time before refusing would then show up in the
    // comparison below.
    Sql("UPDATE TALVO_PDV.CUPOM SET SITUACAO = 'P', TIPO_EMISSAO_NFCE = 1, "
        "DATA_EMISSAO = TRUNC(SYSDATE, 'MM') + 1/24 WHERE ID_CUPOM = 1001");
    const Variant emissao = SelectValue("SELECT DATA_EMISSAO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001");

    // Both warnings are announced for the one call that follows: the coupon is in processing
    // rather than in typing, and the reason given for the contingency is a single blank, which
    // counts as none.
    user.Expect("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em "
                "Processamento.");
    user.Expect("Atenção! Informe o motivo da Contingência para prosseguir! ");
    EXPECT_FALSE(
        console->EnviarNFCe(1001, &console->RichProgresso, {9, "Contingencia Offline", " "}, TTipoEnvioNFCe::teNFCE));
    // The refused call asked for emission type 9; the row must still say 1, so nothing is written
    // before the checks have passed.
    EXPECT_EQ(SelectValue("SELECT TIPO_EMISSAO_NFCE FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsInteger(), 1);
    EXPECT_EQ(SelectValue("SELECT DATA_EMISSAO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsDateTime(),
              emissao.AsDateTime());
    EXPECT_EQ(Pedidos("/nfce/envia"), 0);
}

// Goes through the two ways out of P: a resolve, which consults the server, and a resend, which
// consults before it would send.
TEST_F(NFCe, APendingCouponIsResolvedAndTheResendReconcilesWithTheServer)
{
    // The server is told to hold this key back, so the send ends without an authorisation: the
    // call returns false and the coupon waits in P.
    servicos.servidor->Reter(Chave());
    EXPECT_FALSE(console->EnviarNFCe(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::teNFCE));
    EXPECT_EQ(Situacao(), "P");

    console->ResolverNFCe(1001, Chave(), &console->RichProgresso, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(Situacao(), "A");
    EXPECT_GE(Linha("Autorizado o uso da NFCe"), 0);

    // Authorised at the server and pending here: brought up to date without a send.
    Sql("UPDATE TALVO_PDV.CUPOM SET SITUACAO = 'P', NUMERO_PROTOCOLO = NULL WHERE ID_CUPOM = 1001");
    EXPECT_TRUE(console->ReenviarNFCe(1001, &console->RichProgresso, normal, "ADMIN", TTipoEnvioNFCe::teNFCE, 0));
    EXPECT_EQ(Situacao(), "A");
    EXPECT_FALSE(SelectValue("SELECT NUMERO_PROTOCOLO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").IsNull());
    // Still the first send only. The resolve and the resend took the server's answer, and neither
    // issued the coupon a second time.
    EXPECT_EQ(Pedidos("/nfce/envia"), 1);
}

// A resolve whose consult finds no server still closes its block on the tape; the failure goes to the caller.
TEST_F(NFCe, AResolveWhoseConsultFailsClosesItsBlockOnTheTape)
{
    // The coupon is first brought to P by a send that works. The fault is set only afterwards, so
    // that it hits the consult and not the send.
    servicos.servidor->Reter(Chave());
    EXPECT_FALSE(console->EnviarNFCe(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::teNFCE));
    // Without this the closing dashes of the send could pass for those of the resolve.
    console->RichProgresso.Clear();
    servicos.servidor->DefineFalha(ServidorEdocLocal::Falha::Cortada);
    EXPECT_ANY_THROW(console->ResolverNFCe(1001, Chave(), &console->RichProgresso, TTipoEnvioNFCe::teNFCE));
    const QStringList fita = console->RichProgresso.Lines();
    ASSERT_FALSE(fita.isEmpty());
    EXPECT_CONTAINS(fita.join('\n'), "Consultando a NFCe...");
    // Each block on the tape ends in a line of 40 dashes. It has to be written on the way out of a
    // failure too, or the next operation's lines would run on from this one.
    EXPECT_EQ(fita.last().trimmed(), QString(40, '-'));
    EXPECT_EQ(Situacao(), "P");
}

// Calls the update directly with a hand-made reply, so that only the text of the authorisation
// date varies. An absent date takes the clock's time, while a wrong one stops the update before
// any column changes.
TEST_F(NFCe, AnAuthorisationDateLeftOutIsNowAndOneThatCannotBeReadLeavesTheCouponAsItWas)
{
    Sql("UPDATE TALVO_PDV.CUPOM SET SITUACAO = 'P', DATA_AUTORIZACAO = NULL WHERE ID_CUPOM = 1001");
    // Set up before the clock is fixed, the guard releases it however the test ends, by an early
    // return or an exception too, so later tests do not inherit the fixed time.
    const auto guarda = qScopeGuard([] { Clock::Release(); });
    const TDateTime agora = EncodeDate(2026, 3, 5) + EncodeTime(9, 30);
    Clock::Set(agora);
    TRetornoManager retorno;
    retorno.id_documento = 1001;
    retorno.protocolo = "135260000000001";
    retorno.chaveAcesso = Chave();
    // A function and not a value, because the column is read again after each update.
    const auto autorizacao = [] {
        return SelectValue("SELECT DATA_AUTORIZACAO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001");
    };

    // Well formed, but a day that February does not have, so a check of the shape alone would let
    // it through.
    retorno.dataAutorizacao = "31/02/2026 10:00:00";
    try {
        console->AtualizarCupomAutorizado(retorno);
        // Reached only when the call did not throw; without it the test would pass silently in
        // that case.
        ADD_FAILURE() << "an unreadable date was taken";
    } catch (const Exception& erro) {
        EXPECT_TRUE(
            QString::fromUtf8(erro.what()).startsWith("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: "))
            << erro.what();
    }
    EXPECT_EQ(Situacao(), "P");
    EXPECT_TRUE(autorizacao().IsNull());

    // One readable date, which must be stored to the second, then blanks and a null text, which
    // both give the fixed time.
    for (const auto& [texto, data] :
         {std::pair{QString("04/03/2026 18:01:02"), EncodeDate(2026, 3, 4) + EncodeTime(18, 1, 2)},
          std::pair{QString("   "), agora}, std::pair{QString(), agora}}) {
        // Back to P with no date in each round, or the authorisation of the round before would
        // satisfy the checks.
        Sql("UPDATE TALVO_PDV.CUPOM SET SITUACAO = 'P', DATA_AUTORIZACAO = NULL WHERE ID_CUPOM = 1001");
        retorno.dataAutorizacao = texto;
        console->AtualizarCupomAutorizado(retorno);
        EXPECT_EQ(Situacao(), "A") << texto.toStdString();
        EXPECT_EQ(autorizacao().AsDateTime(), data) << texto.toStdString();
    }
}

// What a resend does when the server has no such document depends on the coupon's own situation:
// one in P is sent, an ignored one is annulled without a send.
TEST_F(NFCe, TheResendSendsACouponTheServerDoesNotKnowAndAnnulsAnIgnoredOne)
{
    Sql("UPDATE TALVO_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 1001");
    EXPECT_TRUE(console->ReenviarNFCe(1001, &console->RichProgresso, normal, "ADMIN", TTipoEnvioNFCe::teNFCE, 0));
    EXPECT_EQ(Pedidos("/nfce/envia"), 1);
    EXPECT_EQ(Situacao(), "A");

    // The server forgets the document that the first half authorised, so the second resend finds
    // nothing under the same key.
    servicos.servidor->Descartar(Chave());
    Sql("UPDATE TALVO_PDV.CUPOM SET SITUACAO = 'I', SITUACAO_CUPOM_IGNORADO = 'N' WHERE ID_CUPOM = 1001");
    EXPECT_FALSE(console->ReenviarNFCe(1001, &console->RichProgresso, normal, "ADMIN", TTipoEnvioNFCe::teNFCE, 0));
    EXPECT_EQ(Situacao(), "B");
    EXPECT_GE(Linha("Documento Não encontrado. Cupom foi ANULADA"), 0);
    // The one request is that of the first half; annulling the coupon sent nothing.
    EXPECT_EQ(Pedidos("/nfce/envia"), 1);
}

// One brand's name ends in the whole of another's, so a search that tried the shorter one first
// would give both the same code. Operators 2 and 3 must therefore come out apart, as 10 and 06.
TEST_F(NFCe, ACardsBrandIsTheFirstPatternItsOperatorMatchesWithAleloBeforeElo)
{
    Sql("UPDATE TALVO_PDV.CUPOM_RECEBIMENTO SET ORIGEM = 'T', SEQUENCIAL_FORMA_PAGAMENTO = 2, ID_CARTAO_OPERADORA = 2, "
        "PROTOCOLO_AUTORIZACAO = '123456' WHERE ID_CUPOM = 1001");
    // The receipt gets a card operation of type CRT; the last step adds a CNC operation to the
    // same receipt, after which the brand must disappear.
    Sql("INSERT INTO TALVO_PDV.TEF_OPERACAO (ID_TEF_OPERACAO, ID_CUPOM_RECEBIMENTO, TIPO) VALUES (1, 1, 'CRT')");
    // Generates the whole text anew at each call, so each check sees the rows as the update just
    // before it left them.
    const auto bandeira = [&] {
        TNFCe cupom;
        cupom.id_NFCe = 1001;
        GerarTX2NFCe(
            cupom, {.banco = &DefaultDatabase(), .ambiente = "Homologação", .versaoNFCe = "4.00", .versaoNFe = "4.00"});
        return cupom.NFCe.Value("TBAND_YA06");
    };
    EXPECT_EQ(bandeira(), "10");
    Sql("UPDATE TALVO_PDV.CUPOM_RECEBIMENTO SET ID_CARTAO_OPERADORA = 3 WHERE ID_CUPOM = 1001");
    EXPECT_EQ(bandeira(), "06");
    Sql("UPDATE TALVO_PDV.CUPOM_RECEBIMENTO SET ID_CARTAO_OPERADORA = 1 WHERE ID_CUPOM = 1001");
    EXPECT_EQ(bandeira(), "01");
    // A cancelled card sale is no payment of the coupon.
    Sql("INSERT INTO TALVO_PDV.TEF_OPERACAO (ID_TEF_OPERACAO, ID_CUPOM_RECEBIMENTO, TIPO) VALUES (2, 1, 'CNC')");
    // The sale's CRT row is still there. The CNC row beside it is enough to take the receipt out
    // of the payments.
    EXPECT_EQ(bandeira(), "");
}

TEST_F(NFCe, TheIntermediaryIndicatorGoesOnlyWithThePresenceIndicator)
{
    // Only the NF-e version varies; the NFC-e version is fixed at 4.00 in each call.
    const auto linha = [&](TTipoEnvioNFCe tipo, const QString& versao, const QString& campo) {
        TNFCe cupom;
        cupom.id_NFCe = 1001;
        cupom.TipoEnvio = tipo;
        GerarTX2NFCe(
            cupom, {.banco = &DefaultDatabase(), .ambiente = "Homologação", .versaoNFCe = "4.00", .versaoNFe = versao});
        return cupom.NFCe.Value(campo);
    };
    // The version in a case is the NF-e's. An NFC-e with "2.00" here still has the presence
    // indicator, since its own layout stays at 4.00; only an NF-e at 2.00 goes without.
    const struct {
        TTipoEnvioNFCe tipo;
        QString versao, presenca;
    } casos[] = {{TTipoEnvioNFCe::teNFCE, "4.00", "1"},
                 {TTipoEnvioNFCe::teNFCE, "2.00", "1"},
                 {TTipoEnvioNFCe::TeNFE, "4.00", "1"},
                 {TTipoEnvioNFCe::TeNFE, "3.10", "1"},
                 {TTipoEnvioNFCe::TeNFE, "2.00", ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.versao);
        EXPECT_EQ(linha(caso.tipo, caso.versao, "INDPRES_B25B"), caso.presenca);
        // The coupon's category uses no intermediary.
        EXPECT_EQ(linha(caso.tipo, caso.versao, "indIntermed_b25c"), caso.presenca.isEmpty() ? "" : "0");
    }
    EXPECT_EQ(linha(TTipoEnvioNFCe::teNFCE, "4.00", "VERPROC_B27"), "0");
}

// The coupon's 94,35 of picanha are of nature 5102; items of another nature take the header when they sum more.
TEST_F(NFCe, TheNatureOfOperationIsTheOneWhoseItemsSumTheMost)
{
    const auto natureza = [&] { return Cabecalho({"NATOP_B04"}); };
    // Replaces items 2 and 3 and keeps the first, so the header is a contest between its 94.35 and
    // the sum of the two. The amounts are passed as SQL text, which is what lets one of them be
    // NULL.
    const auto itens = [&](const QString& primeiro, const QString& segundo) {
        Sql("DELETE FROM TALVO_PDV.CUPOM_ITEM WHERE SEQUENCIAL_INS > 1");
        Sql("INSERT INTO TALVO_PDV.CUPOM_ITEM (SEQUENCIAL_INS, ID_CUPOM, CODIGO_PRODUTO, DESCRICAO, "
            "CODIGO_NATUREZA_OPERACAO, VALOR_BRUTO, VALOR_TOTAL) "
            "SELECT 2, 1001, '2001', 'Traseiro', '6101', 0, " +
            primeiro +
            " FROM DUAL UNION ALL "
            "SELECT 3, 1001, '2002', 'Dianteiro', '6101', 0, " +
            segundo + " FROM DUAL");
    };
    EXPECT_EQ(natureza(), "5102 VENDA DE MERCADORIA");
    // 50 + 44.36 = 94.36, one cent above the first item's 94.35, though neither item exceeds it
    // alone: it is the sum by nature that counts.
    itens("50", "44.36");
    EXPECT_EQ(natureza(), "6101 VENDA INTERESTADUAL");
    // 50 + 44.34 = 94.34, one cent below, so the header goes back to the first item's nature.
    itens("50", "44.34");
    EXPECT_EQ(natureza(), "5102 VENDA DE MERCADORIA");
    // Of two natures that sum alike, the lower code.
    itens("94.35", "NULL");
    // The amounts are 94.35 and NULL. SQL's SUM leaves the NULL out, so the sums are equal and the
    // code decides: 5102 comes before 6101.
    EXPECT_EQ(natureza(), "5102 VENDA DE MERCADORIA");
}

// The branch and the consumer are placed by their postal codes; a coupon of a rural property, by the property's.
TEST_F(NFCe, TheIssuerAndTheRecipientAreInTheCitiesOfTheirPostalCodes)
{
    // The first two fields place the issuer and the last two the recipient, so a mix-up of the two
    // addresses would show.
    const auto cabecalho = [&] { return Cabecalho({"CUF_B02", "CMUNFG_B12", "CMUN_E10", "UF_E12"}); };
    EXPECT_EQ(cabecalho(), "50|5002704|3541406|SP");
    Sql("INSERT INTO TALVO_PDV.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CODIGO_CLIENTE, ENDERECO, CEP) "
        "VALUES (1, 108, 'Rua do Entreposto', '03102002')");
    // Adding the property changes nothing until the coupon points to it.
    Sql("UPDATE TALVO_PDV.CUPOM SET ID_PROPRIEDADE_RURAL = 1 WHERE ID_CUPOM = 1001");
    // Only the recipient's city moves. Both postal codes lie in the same state, so the last field
    // stays SP, and the issuer's pair is untouched.
    EXPECT_EQ(cabecalho(), "50|5002704|3550308|SP");
}

// On an NF-e of the coupon, a company client with a state registration contributes, unless its entity is marked as
// no ICMS contributor; an exempt one does not.
TEST_F(NFCe, TheRecipientsContributorIndicatorReadsTheClientsEntity)
{
    // Asks as an NF-e, the document whose contributor indicator is under test here.
    const auto indicador = [&] {
        TNFCe cupom;
        cupom.id_NFCe = 1001;
        cupom.TipoEnvio = TTipoEnvioNFCe::TeNFE;
        GerarTX2NFCe(
            cupom, {.banco = &DefaultDatabase(), .ambiente = "Homologação", .versaoNFCe = "4.00", .versaoNFe = "4.00"});
        return cupom.NFCe.Value("INDIEDEST_E16A");
    };
    // The coupon's own state registration is emptied, which leaves the client's as the one that
    // can decide the answers below.
    Sql("UPDATE TALVO_PDV.CUPOM SET INSCRICAO_ESTADUAL = NULL WHERE ID_CUPOM = 1001");
    Sql("UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = 'J', INSCRICAO_ESTADUAL = '283.604.910' WHERE CODIGO_CLIENTE = 108");
    Sql("UPDATE TALVO_VEN.ENTIDADE SET NAO_CONTRIBUINTE_ICMS = 0 WHERE ID_ENTIDADE = "
        "(SELECT ID_ENTIDADE FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 108)");
    EXPECT_EQ(indicador(), "1");
    Sql("UPDATE TALVO_VEN.ENTIDADE SET NAO_CONTRIBUINTE_ICMS = 1 WHERE ID_ENTIDADE = "
        "(SELECT ID_ENTIDADE FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 108)");
    // Only the entity's mark has changed since the answer 1, so the mark outweighs a registration
    // that is still there.
    EXPECT_EQ(indicador(), "9");
    // The mark is taken off again first; the answer 2 then comes from the text "Isento" in the
    // registration alone.
    Sql("UPDATE TALVO_VEN.ENTIDADE SET NAO_CONTRIBUINTE_ICMS = 0 WHERE ID_ENTIDADE = "
        "(SELECT ID_ENTIDADE FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 108)");
    Sql("UPDATE TALVO_FIN.CLIENTE SET INSCRICAO_ESTADUAL = 'Isento' WHERE CODIGO_CLIENTE = 108");
    EXPECT_EQ(indicador(), "2");
}

// A consumer whose postal code no city holds is still in Brazil, and a coupon whose model is unset, taken as 65,
// still sends its items.
TEST_F(NFCe, AnUnknownPostalCodeOrAnUnsetModelLosesNeitherTheCountryNorTheItems)
{
    const int itens = SelectValue("SELECT COUNT(*) FROM TALVO_PDV.CUPOM_ITEM WHERE ID_CUPOM = 1001").AsInteger();
    // With no items the two counts at the end would agree at zero and prove nothing.
    ASSERT_GT(itens, 0);
    Sql("UPDATE TALVO_FIN.CLIENTE SET CEP = '99999999' WHERE CODIGO_CLIENTE = 108");
    Sql("UPDATE TALVO_PDV.CUPOM SET ID_MODELO_DOCUMENTO_EFD = NULL WHERE ID_CUPOM = 1001");
    TNFCe cupom;
    cupom.id_NFCe = 1001;
    cupom.TipoEnvio = TTipoEnvioNFCe::teNFCE;
    GerarTX2NFCe(cupom,
                 {.banco = &DefaultDatabase(), .ambiente = "Homologação", .versaoNFCe = "4.00", .versaoNFe = "4.00"});
    // The city is left empty rather than guessed, while the country's code and name are given all
    // the same.
    EXPECT_EQ(cupom.NFCe.Value("CMUN_E10"), "");
    EXPECT_EQ(cupom.NFCe.Value("CPAIS_E14"), "1058");
    EXPECT_EQ(cupom.NFCe.Value("XPAIS_E15"), "BRASIL");
    // An item is opened by one of these fields and closed by the other, so each must occur once
    // for each row of the coupon.
    EXPECT_EQ(cupom.NFCe.count("INCLUIRITEM"), itens);
    EXPECT_EQ(cupom.NFCe.count("SALVARITEM"), itens);
}

// The closing of the cash desk is tried first, because a cancelled coupon could not show that the
// refusal left it authorised.
TEST_F(NFCe, AnAuthorisedCouponIsCancelledWithItsJustificationInOneEncodedLineUnlessItsCashDeskClosed)
{
    ASSERT_TRUE(console->EnviarNFCe(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::teNFCE));
    // The closing is dated a day ahead, so it lies after the coupon just issued and covers it.
    Sql("INSERT INTO TALVO_PDV.FECHAMENTO (ID_FECHAMENTO, SEQUENCIAL_PDV, DATA_FECHAMENTO) VALUES (1, 1, SYSDATE + 1)");
    user.Expect("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.");
    EXPECT_THROW(console->CancelarNFCe(1001, Chave(), "Cliente desistiu da compra", &console->RichProgresso, "ADMIN",
                                       TTipoEnvioNFCe::teNFCE),
                 EAbort);
    EXPECT_EQ(Situacao(), "A");
    // The closing is looked up before the server is called. Cancelled there and refused here, the
    // coupon would be in two states at once.
    EXPECT_EQ(Pedidos("/nfce/cancela"), 0);

    Sql("DELETE FROM TALVO_PDV.FECHAMENTO");
    // The text holds the characters with a meaning of their own in a form body, &, = and %, and a
    // line break as well.
    console->CancelarNFCe(1001, Chave(), "Troca & devolução = 100%\r\nde mercadoria", &console->RichProgresso, "ADMIN",
                          TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(Situacao(), "C") << console->RichProgresso.Text().toStdString();
    const auto cupom = CriaQuery("SELECT CANCELAMENTO_PROTOCOLO, CANCELAMENTO_MOTIVO, CANCELAMENTO_USER FROM "
                                 "TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001");
    EXPECT_EQ(cupom["CANCELAMENTO_PROTOCOLO"].AsString(),
              servicos.servidor->Documentos().value(Chave()).protocoloCancelamento);
    EXPECT_FALSE(cupom["CANCELAMENTO_PROTOCOLO"].IsNull());
    EXPECT_EQ(cupom["CANCELAMENTO_USER"].AsString(), "ADMIN");
    // The body is split at & while still encoded. An & from the justification that went out
    // unencoded would make a fifth field, so the count of four proves the encoding.
    QStringList campos;
    for (const PeerRequest& pedido : servicos.servidor->Requisicoes())
        if (pedido.path.endsWith("/nfce/cancela"))
            campos = pedido.Text().split('&');
    ASSERT_EQ(campos.size(), 4);
    EXPECT_EQ(campos[0], "ChaveNota=" + Chave());
    // Decoded again, the text is the caller's except for the line break: CR and LF together have
    // become one blank.
    EXPECT_EQ(QUrl::fromPercentEncoding(campos[1].toUtf8()).replace('+', ' '),
              "Justificativa=Troca & devolução = 100% de mercadoria");
    EXPECT_GE(Linha("Evento Registrado e Vinculado a NFCe!"), 0);
}

// A console that the caller opened for the company's notes reaches the company's server, but knows no point of sale:
// what needs the point of sale's versions, printer or tax number says so, and the coupon stays as it was.
TEST_F(NFCe, AConsoleOpenedForTheCompanysNotesRefusesTheCouponsThatNeedAPointOfSale)
{
    // A note of company 2, which gives the manager something to open its console for.
    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, TIPO_DOCUMENTO, SITUACAO, FORMA_EMISSAO, ESPECIE, "
        "CODIGO_EMPRESA) VALUES (7001, 1, 'D', 1, 'NFE', 2)");
    const QString recusa = "Atenção! Parâmetros do PDV não configurados!";
    // Only registers what to do once the form is shown. The checks inside run during the last line
    // of the test, which opens the form, so the variables captured by reference are still alive.
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        EXPECT_FALSE(tela.EnviarNFCe(1001, &tela.RichProgresso, normal, TTipoEnvioNFCe::teNFCE));
        EXPECT_EQ(Situacao(), "D");
        EXPECT_EQ(Pedidos("/nfce/envia"), 0);
        const int linha = LinhaDaFita(tela.RichProgresso, recusa);
        ASSERT_GE(linha, 0) << tela.RichProgresso.Text().toStdString();
        // The refusal is a red line on the tape and a false result, not an exception, and the
        // block still closes after it.
        EXPECT_EQ(tela.RichProgresso.LineColor(linha), Color::Red);
        EXPECT_GE(LinhaDaFita(tela.RichProgresso, "Término do Envio da NFCe a SEFAZ"), linha);

        // The point of sale's own console authorises it; this one can neither cancel nor print it again.
        ASSERT_TRUE(console->EnviarNFCe(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::teNFCE));
        user.Expect("Ocorreu um erro durante o cancelamento do Cupom! " + recusa);
        EXPECT_THROW(tela.CancelarNFCe(1001, Chave(), "Cliente desistiu da compra", &tela.RichProgresso, "ADMIN",
                                       TTipoEnvioNFCe::teNFCE),
                     EAbort);
        EXPECT_EQ(Situacao(), "A");
        EXPECT_EQ(Pedidos("/nfce/cancela"), 0);
        // The authorisation may already have asked for a print, so the reprint is judged against
        // the count at this point.
        const int impressoes = Pedidos("/nfce/imprime");
        // Stays empty when nothing is thrown, so the comparison with the refusal text fails in
        // that case as well.
        QString falha;
        try {
            tela.ImprimirNFCe(Chave(), &tela.RichProgresso);
        } catch (const Exception& erro) {
            falha = QString::fromUtf8(erro.what());
        }
        EXPECT_EQ(falha, recusa);
        EXPECT_EQ(Pedidos("/nfce/imprime"), impressoes);
        EXPECT_THROW(tela.InutilizarNFCe("1", "5", "6", "Numeração pulada pelo caixa", true, TTipoEnvioNFCe::teNFCE),
                     Exception);
        EXPECT_EQ(Pedidos("/nfce/inutiliza"), 0);
        // Ends the modal form; the call that opened it can then return.
        user.Close(tela);
    });
    criarGerenciadorEdoc(0, 2).gerenciarNFe(7001);
}

// The date that a coupon's cancel or void takes is that of the point of sale's connection, which may reach a database
// of its own: when it cannot answer, the date is not taken from elsewhere.
TEST_F(NFCe, TheServerDateIsAskedOfThePointOfSalesConnection)
{
    // With the connection open the date is given, which shows that the failure below comes from
    // closing it.
    EXPECT_NO_THROW(console->fDataServidor());
    // Closes only the point of sale's connection. A fallback to some other connection would still
    // give a date and leave the failure text empty.
    console->BancoPdv().Close();
    QString falha;
    try {
        console->fDataServidor();
    } catch (const Exception& erro) {
        falha = QString::fromUtf8(erro.what());
    }
    EXPECT_EQ(falha, "Erro ao buscar a Data Servidor");
    EXPECT_THROW(console->ServerDate(), std::exception);
}

TEST_F(NFCe, TheMailLineSaysSentOnlyWhenTheServerSentIt)
{
    ASSERT_TRUE(console->EnviarNFCe(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::teNFCE));
    console->EnviarEmailNFCe(1001, "compras@example.com", Chave(), &console->RichProgresso, TTipoEnvioNFCe::teNFCE);
    EXPECT_GE(Linha("E-mail enviado para: compras@example.com"), 0);

    // The first mail's line would otherwise be found by the check that no such line was written.
    console->RichProgresso.Clear();
    // A key of 44 nines has the right length but belongs to no document on the server, so the
    // refusal is the server's.
    EXPECT_THROW(console->EnviarEmailNFCe(1001, "compras@example.com", QString(44, '9'), &console->RichProgresso,
                                          TTipoEnvioNFCe::teNFCE),
                 Exception);
    EXPECT_EQ(Linha("E-mail enviado para"), -1);
    const int erro = Linha("EKitManNFCeHandleNotFoundException");
    ASSERT_GE(erro, 0);
    EXPECT_EQ(console->RichProgresso.LineColor(erro), Color::Red);
    // The error does not cut the block short; the tape still ends with its line of dashes.
    EXPECT_EQ(console->RichProgresso.Lines().last().trimmed(), QString(40, '-'));

    // No address, or only blanks, sends nothing.
    console->RichProgresso.Clear();
    // Counted after the two mails above, so the loop is judged only by what it adds, which must be
    // nothing.
    const int pedidos = Pedidos("/nfce/email");
    for (const QString& enderecos : {QString(), QString("   ")})
        console->EnviarEmailNFCe(1001, enderecos, Chave(), &console->RichProgresso, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(Pedidos("/nfce/email"), pedidos);
    EXPECT_TRUE(console->RichProgresso.Text().isEmpty());
}

TEST_F(NFCe, TheXmlOfACouponWithoutAKeyIsNotAskedForAndThePointOfSaleLogSaysWhy)
{
    // The origin is changed to the point of sale's, under which the reason is kept on the coupon
    // even though the tape stays empty.
    console->setarParametrosEDocNFCe(2, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oePDV);
    // The key is a single blank, which must count as no key at all.
    console->RecuperarXMLNFCe(" ", &console->RichProgresso, 1001, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(Pedidos("/nfce/consulta"), 0);
    EXPECT_TRUE(console->RichProgresso.Text().isEmpty());
    EXPECT_EQ(SelectValue("SELECT LOG_OPERACAO_ENVIO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsString(),
              "Não existe chave gerada para recuperar o xml.");
}

TEST_F(NFCe, TheServersModesAndTheTerminalsEmissionTypes)
{
    user.Expect("Modo de Emissão alterado com sucesso para Contingência FS-DA\r");
    // The screen's "FS-DA" loses its hyphen on the way: the server then holds FSDA.
    console->AlterarModoNFeParametros("FS-DA");
    EXPECT_EQ(servicos.servidor->Modo(), "FSDA");
    // An error reply is no change of mode.
    servicos.servidor->DefineFalha(ServidorEdocLocal::Falha::ErroDoKit);
    user.Expect("Problemas ao alterar Modo!\rEKitManNFeHandleNotFoundException NF-e não encontrada no servidor");
    console->AlterarModoNFeParametros("Normal");
    // The fault is taken away again, so that the blank modes below are ignored by the console and
    // not merely refused by the server.
    servicos.servidor->DefineFalha(ServidorEdocLocal::Falha::Nenhuma);
    // No mode, or one of blanks, asks nothing and says nothing.
    const int pedidos = Pedidos("/nfe/modo");
    for (const QString& modo : {QString(), QString("  ")})
        console->AlterarModoNFeParametros(modo);
    EXPECT_EQ(Pedidos("/nfe/modo"), pedidos);
    // The failed change to Normal and the two blank modes have left the server where the first
    // call put it.
    EXPECT_EQ(servicos.servidor->Modo(), "FSDA");

    // The terminal's emission type is not the server's mode number: 9 here goes out as modo=10.
    // The last request recorded is the one just made.
    console->SetarModoManagerNFCe("9");
    EXPECT_EQ(servicos.servidor->Requisicoes().back().query, "modo=10");

    // Desks 3 and 4 are added with an integration mode, ONLINE and OFFLINE. The update for company
    // 2 must log neither of them, as the list of rows below shows.
    Sql("INSERT INTO TALVO_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, DESCRICAO, MODO_INTEGRACAO) "
        "VALUES (3, 2, 'Caixa 3', 'ONLINE')");
    Sql("INSERT INTO TALVO_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, DESCRICAO, MODO_INTEGRACAO) "
        "VALUES (4, 2, 'Caixa 4', 'OFFLINE')");
    console->AtualizarTipoEmissaoPDVs("9", TTipoConexao::tcBDE, 2, "Sem internet", EncodeDate(2026, 12, 29));
    // Writes the log of one desk directly. Its reason is stored as given, whereas the rows of
    // desks 1 and 2 carry the longer text that the update composes.
    console->InserirLogTipoEmissao(3, 9, 11, 2, "Sem internet", "ADMIN", "OFFLINE", TTipoConexao::tcDBE);
    const QStringList linhas = SqlRows("SELECT SEQUENCIAL_PDV || ':' || MOTIVO || ':' || TO_CHAR(DATA, 'DD/MM/YYYY') "
                                       "FROM TALVO_PDV.PDV_LOG_TIPO_EMISSAO ORDER BY SEQUENCIAL_PDV");
    EXPECT_EQ(linhas, (QStringList{"1:Tipo Emissão Alterado pelo PDV:  3 Motivo: Sem internet:29/12/2026",
                                   "2:Tipo Emissão Alterado pelo PDV:  3 Motivo: Sem internet:29/12/2026",
                                   "3:Sem internet:29/12/2026"}));
    // Emission type 1 with no reason and no date ends the contingency: no desk may keep a
    // contingency date.
    console->AtualizarTipoEmissaoPDVs("1", TTipoConexao::tcDBE, 2, "", TDateTime());
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_PDV.PDV WHERE CONTINGENCIA_DATA IS NOT NULL").AsInteger(), 0);
}

TEST_F(NFCe, TheServiceStatusShowsEachStateWhole)
{
    const TStatusNFCe status = console->ConsultarStatusNFCe(&console->RichProgresso);
    EXPECT_EQ(status.Ambiente, "Homologação");
    EXPECT_EQ(status.SitScan, "Serviço em operação");
    EXPECT_EQ(status.SitSefaz, "Serviço em Operação");
    EXPECT_EQ(Pedidos("/nfce/status"), 1);
}

// Needs neither database nor server: the two functions are static and work on the text alone.
TEST(StatusNFCe, TheStatusTextsGiveTheEnvironmentAndTheMode)
{
    const auto nfe = [](const QString& modo) {
        // The reply is a list of NAME=value lines, followed by a section heading that belongs to
        // none of them. Only the mode varies between the calls.
        return TF_eDoc::ValidarStatusNFeParametros("AMBIENTE=Homologação\r\nMODOATUAL=" + modo +
                                                   "\r\nSCAN=30/12 14:05 - Serviço parado\r\nNORMAL=30/12 14:05 - "
                                                   "Serviço em operação\r\n[Estatística]");
    };
    // The moment that opens each state is not part of it.
    EXPECT_EQ(nfe("Normal").SitScan, "Serviço parado");
    // From "30/12 14:05 - Serviço em operação" only the part after the dash is kept.
    EXPECT_EQ(nfe("Normal").SitSefaz, "Serviço em operação");
    EXPECT_EQ(nfe("Normal").Modo, 0);
    // Several modes may share a number: EPEC and SVCAN both give 4, while SVCRS gives 5.
    EXPECT_EQ(nfe("EPEC").Modo, 4);
    EXPECT_EQ(nfe("SVCAN").Modo, 4);
    EXPECT_EQ(nfe("SVCRS").Modo, 5);
    EXPECT_EQ(nfe("FSDA").Modo, 1);
    EXPECT_EQ(nfe("FSDA").Ambiente, "Homologação");
    // The NFC-e reader must also cope with other separators, here | and ;, and with a reply that
    // has no SCAN entry.
    const TStatusNFCe semScan = TF_eDoc::ValidarStatusNFCe("AMBIENTE=Produção|MODOATUAL=DPEC;NORMAL=ok");
    EXPECT_EQ(semScan.Ambiente, "Produção");
    EXPECT_EQ(semScan.Modo, 2);
}

namespace {

/// A fiscal manager that answers as it is told and keeps what it was asked.
struct SatGravador : GerenciadorSAT {
    TRetornoManager Enviar(const DadosSAT& sat, int existeCST900, TNFCe& cfe, const TDataSet&) override
    {
        // One line for each call, so a test can compare the whole exchange, its order included.
        // "enviar SAT-01 1 1001" is the terminal, the mark for items of CST 900 and the coupon.
        pedidos << QString("enviar %1 %2 %3").arg(sat.terminal).arg(existeCST900).arg(cfe.id_NFCe);
        return resposta;
    }
    TRetornoManager Consultar(const DadosSAT&) override
    {
        pedidos << "consultar";
        // An empty situation stands for a coupon the device does not know. That is how the fixture
        // starts, so a consult throws until a test fills this reply.
        if (conhecido.situacao.isEmpty())
            throw TRegistroNaoEncontrado("Cupom não encontrado no SAT");
        return conhecido;
    }
    TRetornoManager Cancelar(const DadosSAT&, const QString& chave, const QString& justificativa) override
    {
        pedidos << "cancelar " + chave + " " + justificativa;
        return cancelamento;
    }

    // One canned reply for each of the three calls, so that a test can change one without touching
    // the others.
    TRetornoManager resposta, conhecido, cancelamento;
    QStringList pedidos;
};

/// A CF-e key of the SAT's series 123456 that holds the coupon's number 1001.
const QString Chave = "35261248217365000280590001234560010010000012";

/// The branch's coupon 1001 in typing at cash desk 1, whose SAT is terminal "SAT-01".
struct CFeSat : ScreenTest {
    CFeSat()
    {
        Sql("UPDATE TALVO_PDV.PDV SET SAT_ENDERECO = '127.0.0.1', SAT_PORTA = 9100, SAT_TERMINAL = 'SAT-01' "
            "WHERE SEQUENCIAL_PDV = 1");
        Sql("UPDATE TALVO_PDV.CUPOM SET TIPO_NOTA = 'CFE', ID_MODELO_DOCUMENTO_EFD = 3 WHERE ID_CUPOM = 1001");
        // Hands over the address of a member, which is already built when the constructor's body
        // runs. The destructor below takes it back before the members are destroyed, so the
        // installed pointer does not outlive the manager.
        InstalaGerenciadorSAT(&sat);
        console = &F_eDoc.Create();
        console->setarParametrosEDocNFCe(2, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
        // The default answer authorises the coupon: the key is a CF-e's and the number is the
        // coupon's. A test of a refusal spoils one of these values.
        sat.resposta.situacao = "A";
        // Here the name is the constant above. In the NFCe fixture the same name is a method that
        // reads the coupon's row.
        sat.resposta.chaveAcesso = Chave;
        sat.resposta.numero_documento = "1001";
    }
    ~CFeSat() override { InstalaGerenciadorSAT(nullptr); }

    QString Situacao() const
    {
        return SelectValue("SELECT SITUACAO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsString();
    }
    int Linha(const QString& texto) const { return LinhaDaFita(console->RichProgresso, texto); }

    SatGravador sat;
    TF_eDoc* console = nullptr;
    const TFormaEmissao normal{1, "Normal", ""};
};

} // namespace

TEST_F(CFeSat, ACouponSentToTheSatEndsAsTheSatAnswered)
{
    // One CST of 900 among the items is what makes the second value of the recorded call 1; the
    // resend test, without this update, gets 0.
    Sql("UPDATE TALVO_PDV.CUPOM_ITEM SET ICMS_CST = '900' WHERE ID_CUPOM = 1001");
    const TRetornoManager retorno = console->EnviarCFeSAT(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(retorno.situacao, "A");
    EXPECT_EQ(sat.pedidos, QStringList{"enviar SAT-01 1 1001"});
    EXPECT_EQ(Situacao(), "A");
    // The key the device gave replaces the one the coupon had, since the device makes the CF-e's
    // key.
    EXPECT_EQ(SelectValue("SELECT CHAVE_ACESSO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsString(),
              sat.resposta.chaveAcesso);
    const int autorizado = Linha("Autorizado o uso da CFe");
    ASSERT_GE(autorizado, 0);
    EXPECT_EQ(console->RichProgresso.LineColor(autorizado), Color::Green);
    EXPECT_GT(Linha("Término do Envio da CFe ao SAT"), autorizado);
    // The point of sale's origin keeps the tape on the coupon.
    EXPECT_TRUE(SelectValue("SELECT LOG_OPERACAO_VENDA FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001")
                    .AsString()
                    .contains("Autorizado o uso da CFe"));
}

// The SAT's authorisation marks the coupon only under a CF-e key of its own that holds the coupon's number; any other
// leaves the coupon in processing with its key, says why in red, and a resend asks again.
TEST_F(CFeSat, AnAuthorisationWithoutAKeyOfItsOwnLeavesTheCouponAsItWas)
{
    // The key the coupon has before any send. Each refused answer must leave exactly this one in
    // place.
    const QString chaveNFCe = SelectValue("SELECT CHAVE_ACESSO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsString();
    // Another coupon already holds a valid key, so one of the cases can offer a key that is wrong
    // only because it is taken.
    Sql("INSERT INTO TALVO_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA, SITUACAO, CHAVE_ACESSO) VALUES (1002, 2, 'A', :C)",
        {{"C", "35261248217365000280590001234560010020000013"}});
    // Each case spoils one thing and expects the reason for it. The other coupon's key comes with
    // number 1002, which agrees with it, so that the refusal is for the owner and not for the
    // number.
    const struct {
        const char* caso;
        QString chave, numero, protocolo;
        const char* motivo;
    } casos[] = {
        {"no key", "", "1001", "", "o SAT não deu a chave do CF-e (em branco)"},
        {"blanks", "    ", "1001", "", "o SAT não deu a chave do CF-e (em branco)"},
        {"U+200B", Chave.left(20) + QString::fromUtf16(u"\u200B") + Chave.mid(20), "1001", "",
         "o SAT não deu a chave do CF-e"},
        {"ABC", "ABC", "1001", "", "o SAT não deu a chave do CF-e (\"ABC\")"},
        {"another coupon's key", "35261248217365000280590001234560010020000013", "1002", "", "já é do cupom 1002"},
        {"number -5", Chave, "-5", "", "o número do CF-e do retorno (\"-5\")"},
        {"another number", Chave, "1002", "", "o número do CF-e do retorno (\"1002\")"},
        {"line feed in the protocol", Chave, "1001", "1234\n5", "o protocolo do retorno"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        console->RichProgresso.Clear();
        sat.resposta.chaveAcesso = caso.chave;
        sat.resposta.numero_documento = caso.numero;
        sat.resposta.protocolo = caso.protocolo;
        // From the second case on the coupon is already in P, so this send must also accept a
        // coupon in processing.
        const TRetornoManager retorno =
            console->EnviarCFeSAT(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::TeCFE);
        EXPECT_NE(retorno.situacao, "A");
        EXPECT_EQ(Situacao(), "P");
        // A NULL number joins as an empty text in Oracle, so key plus "/" means that the number
        // was not written either.
        EXPECT_EQ(SelectValue("SELECT CHAVE_ACESSO || '/' || NUMERO_DOCUMENTO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = "
                              "1001")
                      .AsString(),
                  chaveNFCe + "/");
        const int linha = Linha(caso.motivo);
        ASSERT_GE(linha, 0) << console->RichProgresso.Text();
        EXPECT_EQ(console->RichProgresso.LineColor(linha), Color::Red);
        EXPECT_LT(Linha("Autorizado o uso da CFe"), 0);
    }
    // Sent again, the SAT's answer under the coupon's own key authorises it.
    sat.resposta.chaveAcesso = Chave;
    sat.resposta.numero_documento = "1001";
    sat.resposta.protocolo.clear();
    // The device still knows nothing of the coupon, so the resend's consult fails and it sends;
    // this time the answer is in order.
    EXPECT_TRUE(console->ReenviarCFe(1001, &console->RichProgresso, normal, "ADMIN", TTipoEnvioNFCe::TeCFE));
    EXPECT_EQ(SelectValue("SELECT SITUACAO || CHAVE_ACESSO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsString(),
              "A" + Chave);
}

TEST_F(CFeSat, ARejectionIsRedInTheNormalFormAndGreenInContingency)
{
    // Empties the whole reply first, so that the key and number of the fixture's authorisation do
    // not travel with the rejection.
    sat.resposta = {};
    sat.resposta.situacao = "R";
    sat.resposta.descricaoRetorno = "Rejeição: código de ativação inválido";
    console->EnviarCFeSAT(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(console->RichProgresso.LineColor(Linha("código de ativação inválido")), Color::Red);
    // A rejection is an answer, so the coupon goes back to typing, where it can be corrected and
    // sent again.
    EXPECT_EQ(Situacao(), "D");

    console->RichProgresso.Clear();
    // The same rejection under emission form 9; only the colour of its line is expected to differ.
    console->EnviarCFeSAT(1001, &console->RichProgresso, {9, "Contingencia Offline", "Sem SAT"}, TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(console->RichProgresso.LineColor(Linha("código de ativação inválido")), Color::Green);
}

TEST_F(CFeSat, WithoutAnInstalledSatTheSendSaysSoOnTheTape)
{
    InstalaGerenciadorSAT(nullptr);
    const TRetornoManager retorno = console->EnviarCFeSAT(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::TeCFE);
    EXPECT_TRUE(retorno.descricaoRetorno.contains("gerenciador fiscal do SAT"));
    EXPECT_EQ(console->RichProgresso.LineColor(Linha("gerenciador fiscal do SAT")), Color::Red);
    // Unlike a rejection, this is no answer from the device, so the coupon stays in P for a later
    // resend.
    EXPECT_EQ(Situacao(), "P");
}

TEST_F(CFeSat, TheResendRefreshesAKnownCouponAndSendsAnUnknownPendingOne)
{
    Sql("UPDATE TALVO_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 1001");
    EXPECT_TRUE(console->ReenviarCFe(1001, &console->RichProgresso, normal, "ADMIN", TTipoEnvioNFCe::TeCFE));
    // The consult comes first, and the send follows only because the device did not know the
    // coupon.
    EXPECT_EQ(sat.pedidos, (QStringList{"consultar", "enviar SAT-01 0 1001"}));
    EXPECT_EQ(Situacao(), "A");

    sat.pedidos.clear();
    // With a situation filled in, the device now knows the coupon, so the second resend must stop
    // after the consult.
    sat.conhecido.situacao = "C";
    sat.conhecido.descricaoRetorno = "Cupom cancelado";
    EXPECT_TRUE(console->ReenviarCFe(1001, &console->RichProgresso, normal, "ADMIN", TTipoEnvioNFCe::TeCFE));
    EXPECT_EQ(sat.pedidos, QStringList{"consultar"});
    EXPECT_GE(Linha("Atualização realizada!"), 0);
}

TEST_F(CFeSat, TheCancellationSendsTheFixedJustificationAndKeepsTheCallersOnTheCoupon)
{
    console->EnviarCFeSAT(1001, &console->RichProgresso, normal, TTipoEnvioNFCe::TeCFE);
    const QString chave = sat.resposta.chaveAcesso;

    Sql("INSERT INTO TALVO_PDV.FECHAMENTO (ID_FECHAMENTO, SEQUENCIAL_PDV, DATA_FECHAMENTO) VALUES (1, 1, SYSDATE + 1)");
    user.Expect("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.");
    EXPECT_THROW(
        console->CancelarCFe(1001, chave, "Cliente desistiu", &console->RichProgresso, "ADMIN", TTipoEnvioNFCe::TeCFE),
        EAbort);
    EXPECT_EQ(Situacao(), "A");
    // The error's red line is not the last: the tape closes with its dashes in black, as after a cancellation.
    const int ultima = int(console->RichProgresso.Lines().size()) - 1;
    // The dashes come after the error and must not take over its red and bold, which is why colour
    // and weight are checked on the last line.
    EXPECT_EQ(console->RichProgresso.Lines().last().trimmed(), QString(40, '-'));
    EXPECT_EQ(console->RichProgresso.LineColor(ultima), Color::Black);
    EXPECT_FALSE(console->RichProgresso.LineBold(ultima));
    EXPECT_EQ(console->RichProgresso.LineColor(Linha("Fechamento de caixa já realizado.")), Color::Red);
    Sql("DELETE FROM TALVO_PDV.FECHAMENTO");

    sat.cancelamento.situacao = "C";
    console->CancelarCFe(1001, chave, "Cliente desistiu", &console->RichProgresso, "ADMIN", TTipoEnvioNFCe::TeCFE);
    // Two justifications are in play: the device gets a fixed text, and the coupon's row keeps the
    // one the caller gave.
    EXPECT_EQ(sat.pedidos.last(), "cancelar " + chave + " Cancelamento da CFe.");
    EXPECT_EQ(Situacao(), "C");
    EXPECT_EQ(SelectValue("SELECT CANCELAMENTO_MOTIVO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsString(),
              "Cliente desistiu");
    EXPECT_GE(Linha("Evento Registrado e Vinculado a CFe!"), 0);

    // Only an authorised coupon: the SAT is not asked.
    const qsizetype pedidos = sat.pedidos.size();
    user.Expect("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!");
    // The coupon is C by now. This refusal is a warning and an ordinary return, not the EAbort
    // that the closed cash desk raises.
    console->CancelarCFe(1001, chave, "Outra vez", &console->RichProgresso, "ADMIN", TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(sat.pedidos.size(), pedidos);
}

// A consult's reply marks the coupon only as a proof of its own key, under a protocol that the authority wrote, at a
// time between the coupon's issue and now; any other leaves it pending, says why, and lets it be consulted again.
TEST_F(NFCe, AReplyMarksTheCouponOnlyWithItsOwnKeyAProtocolAndATimeBetweenItsIssueAndNow)
{
    HttpPeer servidor;
    QString resposta;
    // The handler refers to the variable and not to a copy, so each consult answers with whatever
    // text was put there last.
    servidor.On("GET", QString(nfce::Raiz) + "nfce/consulta", [&](const PeerRequest&) {
        return PeerReply{.body = resposta.toUtf8(), .contentType = "text/plain; charset=utf-8"};
    });
    Sql("UPDATE TALVO_PDV.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = " +
        QString::number(QUrl(servidor.Url()).port()) + " WHERE CODIGO_EMPRESA = 2");
    // The parameters are set again after the address in the database has changed, so that the
    // console works with this peer.
    console->setarParametrosEDocNFCe(2, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oeGerenciadoreDOC);
    const QString chave = Chave();
    // The time three hours behind UTC, written to the second. Dropping the fraction keeps it from
    // lying after the moment of the check.
    const auto agora = [] { return FormatDateTime("dd/mm/yyyy hh:nn:ss", NowAt(-3 * 60)); };
    // The reply has 12 fields joined by |; the protocol is the 1st, the key the 2nd and the date
    // the 9th. The rest always says authorised, so a refusal can only come from one of these
    // three.
    const auto responde = [&](const QString& protocolo, const QString& daChave, const QString& data) {
        resposta = QStringList{protocolo, daChave, "100", "Autorizado o uso da NF-e", "AUTORIZADA", "N", "", "", data,
                               "501",     "1",     ""}
                       .join('|');
    };
    const auto reenvia = [&] {
        // Each round starts from the same pending row, issued an hour ago, so a time from then
        // until now is acceptable and nothing of the round before remains.
        Sql("UPDATE TALVO_PDV.CUPOM SET SITUACAO = 'P', NUMERO_PROTOCOLO = NULL, DATA_AUTORIZACAO = NULL, "
            "DATA_EMISSAO = SYSDATE - 1 / 24, CHAVE_ACESSO = '" +
            chave + "' WHERE ID_CUPOM = 1001");
        console->RichProgresso.Clear();
        return console->ReenviarNFCe(1001, &console->RichProgresso, normal, "ADMIN", TTipoEnvioNFCe::teNFCE, 0);
    };

    // Changes the 31st digit alone, to 9 or, where it is 9 already, to 1, so the length stays
    // right and only the comparison with the coupon's key can tell.
    const QString outra = chave.left(30) + (chave[30] == '9' ? '1' : '9') + chave.mid(31);
    // Nothing, blanks, characters that print as nothing, and a good protocol spoiled by one of
    // them or by a NUL. The last literal is cut in two so that the zeros do not join the \0 as
    // octal digits, and its length, 7 + 1 + 5 = 13, is given because a NUL would otherwise end it.
    const std::vector<QString> protocolos = {"",
                                             "   ",
                                             QStringView(u"\u200B").toString(),
                                             QStringView(u"\u00A0").toString(),
                                             QStringView(u"\u2060\u200F").toString(),
                                             QStringView(u"\uFEFF").toString(),
                                             QStringView(u"135260000000001\u200B").toString(),
                                             QString::fromLatin1("1352600\0"
                                                                 "00001",
                                                                 13)};
    // Keys that are empty, cut short, another's, or the right one with an invisible character or a
    // NUL in it. The last keeps its 44 characters, so a check of the length would accept it.
    const std::vector<QString> chaves = {"",
                                         chave.left(43),
                                         chave.left(20),
                                         outra,
                                         chave + QStringView(u"\u200B").toString(),
                                         QStringView(u"\u200B").toString() + chave,
                                         QString(chave).replace(10, 1, QChar(0))};
    // A time after now, one before the issue, a day that does not exist and a word that is no
    // date.
    const std::vector<QString> datas = {"01/01/2099 10:00:00", "01/01/1990 10:00:00", "31/02/2026 10:00:00", "amanhã"};
    const bool ok = rc::check([&] {
        // The upper bound is left out, so this gives 0, 1 or 2 and names the one field that is
        // spoiled. The other two stay good, and no refusal can be owed to a second fault.
        const int qual = *rc::gen::inRange(0, 3);
        const QString protocolo = qual == 0 ? *rc::gen::elementOf(protocolos) : QString("135260000000001");
        const QString daChave = qual == 1 ? *rc::gen::elementOf(chaves) : chave;
        const QString data = qual == 2 ? *rc::gen::elementOf(datas) : agora();
        responde(protocolo, daChave, data);
        RC_ASSERT(!reenvia());
        auto cupom = CriaQuery("SELECT SITUACAO, CHAVE_ACESSO, NUMERO_PROTOCOLO, DATA_AUTORIZACAO "
                               "FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001");
        RC_ASSERT(cupom["SITUACAO"].AsString() == QString("P"));
        // The key is checked as well as the situation, so a refused reply cannot leave its own key
        // behind on a coupon that is still pending.
        RC_ASSERT(cupom["CHAVE_ACESSO"].AsString() == chave);
        RC_ASSERT(cupom["NUMERO_PROTOCOLO"].IsNull());
        RC_ASSERT(cupom["DATA_AUTORIZACAO"].IsNull());
        RC_ASSERT(Linha("Retorno recusado: ") >= 0);
        RC_ASSERT(Linha("Autorizado o uso da NFCe") < 0);
    });
    EXPECT_TRUE(ok);

    // The authority's own answer, and a consult after a refused one, authorise it.
    responde("135260000000001", chave, agora());
    // The same reset and the same call with three good fields must pass, which shows that the
    // rounds above failed for the spoiled field and not for the set-up.
    EXPECT_TRUE(reenvia()) << console->RichProgresso.Text().toStdString();
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(SelectValue("SELECT NUMERO_PROTOCOLO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsString(),
              "135260000000001");
}

// A server that numbers the documents itself takes no coupon from here, as NFC-e or as NF-e.
TEST_F(NFCe, AServerThatNumbersItselfTakesNoCoupon)
{
    HttpPeer servidor;
    // The console may ask either service about its mode, so both paths answer alike.
    for (const char* caminho : {"nfce/modo", "nfe/modo"})
        servidor.On("GET", QString(nfce::Raiz) + caminho, [](const PeerRequest&) {
            // The operating mode is normal, so the automatic numbering is the one reason to
            // refuse.
            return PeerReply{.body = "NumeroAutomatico=1\r\nModoOperacao=NORMAL",
                             .contentType = "text/plain; charset=utf-8"};
        });
    Sql("UPDATE TALVO_PDV.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = " +
        QString::number(QUrl(servidor.Url()).port()) + " WHERE CODIGO_EMPRESA = 2");
    console->setarParametrosEDocNFCe(2, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oeGerenciadoreDOC);

    for (const auto& [tipo, documento, palavra] :
         {std::tuple{TTipoEnvioNFCe::teNFCE, "NFC-e", "NFCe"}, std::tuple{TTipoEnvioNFCe::TeNFE, "NF-e", "NFe"}}) {
        SCOPED_TRACE(palavra);
        console->RichProgresso.Clear();
        EXPECT_FALSE(console->EnviarNFCe(1001, &console->RichProgresso, normal, tipo));
        // The refusal's three lines, ahead of the block's end; nothing of the send comes before them.
        const int aviso = Linha("Atenção! Operação não permitida!");
        ASSERT_GE(aviso, 0) << console->RichProgresso.Text().toStdString();
        const QStringList fita = console->RichProgresso.Lines();
        // The two lines after the notice are read by index, so the tape has to reach at least that
        // far.
        ASSERT_GT(fita.size(), aviso + 2);
        EXPECT_EQ(fita[aviso + 1], "    O ducumento " + QString(documento) + " está com numeração");
        EXPECT_EQ(fita[aviso + 2], "      automática ativa no ServidorEdoc.");
        // The block's end is written but not its start: the numbering is checked before the send
        // is announced.
        EXPECT_LT(Linha("Início do Envio"), 0);
        EXPECT_GE(Linha("Término do Envio da " + QString(palavra) + " a SEFAZ"), 0);
        EXPECT_EQ(Situacao(), "D");
    }
    // The peer keeps every request it got, so the paths show that neither document type reached a
    // send.
    for (const PeerRequest& pedido : servidor.Requests())
        EXPECT_FALSE(pedido.path.endsWith("/envia")) << pedido.path.toStdString();
}
