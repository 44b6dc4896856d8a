/*
 * Drives the local document server over HTTP and checks what its clients read back. The fixture
 * starts a server, writes its port into company 2's parameters and configures a client from that
 * row, in that order, because the client learns the port from the database. Tests then post
 * batches or commands through the client and compare the answers with the state that the server
 * itself reports. Restart tests hand a new server the record file of the old one. The closing
 * tests start the whole set of services over the sample database and reach them through the stored
 * settings.
 */
#include "host/edoc/ServicosEdocExemplo.h"

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeUtils.h"
#include "fiscal/edoc/ServidorEdoc.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDoc.sql.h"

#include "frame/Consultas.h"
#include "platform/core/Files.h"
#include "testing/Database.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"
#include "testing/nfe/NFeTest.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

namespace {

// Prepara starts the server before a test body runs, so the tests use servidor and cliente at
// once. A test that calls Inicia again gets a server with no documents until Guardar gives it a
// record to read.
struct ServidorLocal : NFeTest {
    void Prepara() override { Inicia(); }

    /// The server, started anew over the same folder, and the client pointed at its port.
    void Inicia()
    {
        // The server's account and the client's settings both come from company 2, so that the
        // CNPJ the client presents is one that the server knows.
        const QString cnpj =
            banco.Scalar("SELECT TALVO.SO_NUMERO(CGC) FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2").AsString();
        // The old server is destroyed first: the assignment below would otherwise build the new
        // one while the old was still alive over the same folder and record.
        servidor.reset();
        servidor = std::make_unique<ServidorEdocLocal>(
            TestPath("nfe/nfeConfig.ini"), ServidorEdocLocal::Conta{cnpj, "JATOBA", "faturamento", "edoc-jatoba"});
        // The port is known only once the server exists, so it is stored after the start and
        // before the client reads the parameters. A client configured earlier would still call the
        // previous port.
        banco.Sql("UPDATE TALVO_NFE.PARAMETROS SET EDOC_PORTA = :P WHERE CODIGO_EMPRESA = 2",
                  {{"P", servidor->Porta()}});
        cliente.Configurar(CriaQuery(U_eDoc_sql::Q_Parametros, {{"CODIGO_EMPRESA", 2}}), {});
    }

    // Asks for the notes of one batch as lines of text and turns every line into a record. The
    // reader receives the bare line without field names, so the order of Campos must stay the one
    // that it reads by.
    std::vector<TRetornoManager> ConsultaLote(const QString& lote)
    {
        const QString resposta = cliente.Get("/DivavadUDUDar/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,"
                                             "situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,"
                                             "nprotcanc,xmldestinatario&Visao=TKitNFe&Filtro=lote=" +
                                             lote);
        // An error answer throws here, so it cannot be taken for a note by the loop below.
        cliente.validaException(resposta);
        std::vector<TRetornoManager> notas;
        // Skipping empty parts keeps a closing line break from becoming an empty note. The
        // recipient's XML travels inside the line, so it may hold no CR LF of its own.
        for (const QString& linha : resposta.split("\r\n", Qt::SkipEmptyParts))
            notas.push_back(cliente.lerRetornoManager(linha, 0, AbaEdoc::NFe));
        return notas;
    }

    // Members are destroyed in reverse order, so the database outlives both the server and the
    // client.
    SampleDatabase banco;
    std::unique_ptr<ServidorEdocLocal> servidor;
    TServidorEdoc cliente;
};

} // namespace

// Sends one batch of two notes, of which the server authorises one and refuses the other, then
// checks that the XML and the PDF of the authorised one can be fetched by its key.
TEST_F(ServidorLocal, AuthorisesTheBatchAndKeepsTheRecipientsXml)
{
    const QString email = "EmailDestinatario=nfe@boamesa.example";
    // The refusal is arranged before the post, so that the server already holds it when the batch
    // arrives. Note 311 has no such arrangement and is authorised.
    servidor->Rejeitar(ChaveDaNota(312), "Rejeicao: IE do destinatario nao cadastrada");
    cliente.Post(
        "/DivavadUDUDar/nfe/envia",
        {{"arquivo", "NumLote=7\r\nFormato=tx2\r\n" + NotaTx2(311, 2, {email, "AnexaPDF=1"}) + "\r\n" + NotaTx2(312)}});

    const auto notas = ConsultaLote("7");
    // The lines below index both notes, so a wrong count has to end the test here.
    ASSERT_EQ(notas.size(), 2u);
    // The order of the lines in the answer is not relied on: the key decides which record is note
    // 311, and the other one must be the refused 312.
    const TRetornoManager& autorizada = notas[0].chaveAcesso == ChaveDaNota(311) ? notas[0] : notas[1];
    const TRetornoManager& rejeitada = notas[0].chaveAcesso == ChaveDaNota(311) ? notas[1] : notas[0];
    EXPECT_EQ(autorizada.situacao, "A");
    EXPECT_EQ(autorizada.codigoRetorno, "100");
    EXPECT_FALSE(autorizada.protocolo.isEmpty());
    EXPECT_EQ(autorizada.numero_documento, "311");
    EXPECT_EQ(autorizada.eMailEnviado, "S");
    EXPECT_TRUE(autorizada.xmlDestinatario.startsWith("<")) << autorizada.xmlDestinatario.left(80).toStdString();
    EXPECT_TRUE(autorizada.xmlDestinatario.endsWith("</nfeProc>"));
    // The XML goes through a file because the schema check takes a path. It proves that the note
    // and its protocol together form a valid document, which the two checks of its ends cannot.
    const QString arquivo = TestPath("nfe-proc.xml");
    WriteFile(arquivo, autorizada.xmlDestinatario.toUtf8());
    EXPECT_TRUE(XmllintAceita(arquivo, "procNFe_v4.00.xsd"));
    EXPECT_EQ(rejeitada.situacao, "D");
    EXPECT_EQ(rejeitada.descricaoRetorno, "Rejeicao: IE do destinatario nao cadastrada");

    EXPECT_EQ(cliente.Get("/DivavadUDUDar/nfe/xml?ChaveNota=" + ChaveDaNota(311)), autorizada.xmlDestinatario);
    // With url=1 the answer is the address of the PDF and not its bytes, so the test looks for the
    // server's own pdf path.
    const QString pdf =
        cliente.Get("/DivavadUDUDar/nfe/imprime?ChaveNota=" + ChaveDaNota(311) + "&url=1&ModoImpressao=PDF");
    EXPECT_TRUE(pdf.startsWith(servidor->Url("/DivavadUDUDar/pdf/"))) << pdf.toStdString();
}

TEST_F(ServidorLocal, AHeldNoteIsSettledByAResolveAndADiscardedOneIsForgotten)
{
    // A held note is accepted but left without a verdict: its state reads P until the resolve
    // below turns it into A.
    servidor->Reter(ChaveDaNota(320));
    cliente.Post("/DivavadUDUDar/nfe/envia", {{"arquivo", "NumLote=8\r\nFormato=tx2\r\n" + NotaTx2(320)}});
    EXPECT_EQ(ConsultaLote("8").at(0).situacao, "P");

    cliente.Post("/DivavadUDUDar/nfe/resolve", {{"chaveNota", ChaveDaNota(320)}});
    EXPECT_EQ(cliente.consultarNFe(ChaveDaNota(320), 1).situacao, "A");

    cliente.Post("/DivavadUDUDar/nfe/descarta", {{"chaveNota", ChaveDaNota(320)}});
    // Discarding removes the document itself and does not merely mark it, so a later request for
    // its XML has to end in an exception.
    EXPECT_TRUE(servidor->Documentos().isEmpty());
    EXPECT_THROW(cliente.validaException(cliente.Get("/DivavadUDUDar/nfe/xml?ChaveNota=" + ChaveDaNota(320))),
                 Exception);
}

TEST_F(ServidorLocal, EachStatusReaderGetsTheStatesOfTheServices)
{
    // An NF-e state opens with the day and time, in Brasília, that the server asked the service: the console shows
    // the value whole, and the emission modes' status record skips those 13 characters. The consumer invoice's reader
    // skips each state's code and bar instead.
    const QString nfe = cliente.Get("/DivavadUDUDar/nfe/status");
    // The group appears twice in the pattern: captured(1) is the time of the SCAN state and
    // captured(2) that of the NORMAL state. The pattern also fixes the order of the two and the
    // section that follows them.
    const QString consultado = QString("(\\d\\d/\\d\\d \\d\\d:\\d\\d) - ");
    const QRegularExpression estados("SCAN=" + consultado + "Serviço em operação\r\nNORMAL=" + consultado +
                                     "Serviço em Operação\r\n\\[Estatística\\]");
    const QRegularExpressionMatch lido = estados.match(nfe);
    ASSERT_TRUE(lido.hasMatch()) << nfe.toStdString();
    // Taken from UTC less three hours, 10800 seconds, so the machine's own zone has no effect.
    // Only the day is compared: left(5) turns \"20/12 08:00\" into \"20/12\", as the minute may
    // pass between the request and this line.
    const QDateTime brasilia = QDateTime::currentDateTimeUtc().addSecs(-3 * 3600);
    EXPECT_EQ(lido.captured(1).left(5), brasilia.toString("dd/MM"));
    const TStatusNFCe parametros = TF_eDoc::ValidarStatusNFeParametros(nfe);
    EXPECT_EQ(parametros.Ambiente, "Homologação");
    EXPECT_EQ(parametros.Modo, 0);
    EXPECT_EQ(parametros.SitScan, "Serviço em operação");
    EXPECT_EQ(parametros.SitSefaz, "Serviço em Operação");

    const TStatusNFCe nfce = TF_eDoc::ValidarStatusNFCe(cliente.Get("/DivavadUDUDar/nfce/status"));
    EXPECT_EQ(nfce.Ambiente, "Homologação");
    EXPECT_EQ(nfce.SitScan, "Serviço em operação");
    EXPECT_EQ(nfce.SitSefaz, "Serviço em Operação");
}

TEST_F(ServidorLocal, RefusesAnotherCookieAndPlaysItsFaults)
{
    const QString status = cliente.Get("/DivavadUDUDar/nfe/status");
    EXPECT_TRUE(status.contains(" - Serviço em Operação\r\n[Estatística]")) << status.toStdString();
    EXPECT_EQ(cliente.numeracaoAutomaticaAtiva("NFE"), "0");
    cliente.Get("/DivavadUDUDar/nfe/modo?Modo=SVCAN");
    EXPECT_EQ(servidor->Modo(), "SVCAN");

    // A fault stays in force until another is set. An expired certificate arrives as ordinary
    // status text, while the kit's error arrives as an answer that validaException turns into an
    // exception. Nenhuma must be restored before the requests that follow.
    servidor->DefineFalha(ServidorEdocLocal::Falha::CertificadoVencido);
    EXPECT_TRUE(cliente.Get("/DivavadUDUDar/nfe/status").contains("CERTIFICADO VENCIDO EM"));
    servidor->DefineFalha(ServidorEdocLocal::Falha::ErroDoKit);
    EXPECT_THROW(cliente.validaException(cliente.Get("/DivavadUDUDar/nfe/status")), Exception);
    servidor->DefineFalha(ServidorEdocLocal::Falha::Nenhuma);

    // The validity of the certificate that signs, for every kind of document, in the format the consoles read.
    const QString validade = cliente.Get("/DivavadUDUDar/cte/modo?GETVENCIMENTOCERTIFICADO&Grupo=JATOBA");
    const QDateTime vencimento = QDateTime::fromString(validade, "dd/MM/yyyy HH:mm:ss");
    ASSERT_TRUE(vencimento.isValid()) << validade.toStdString();
    // The certificate is valid for about a year. The margin of two days accepts 363 to 367, which
    // covers a leap year and a certificate made shortly before this moment.
    EXPECT_NEAR(QDateTime::currentDateTime().daysTo(vencimento), 365, 2);

    // The server keeps the password that it was started with, so changing the row affects only a
    // client configured afterwards. A second client is therefore needed, as the first still holds
    // the old password.
    banco.Sql("UPDATE TALVO_NFE.PARAMETROS SET EDOC_SENHA = 'outra' WHERE CODIGO_EMPRESA = 2");
    TServidorEdoc intruso;
    intruso.Configurar(CriaQuery(U_eDoc_sql::Q_Parametros, {{"CODIGO_EMPRESA", 2}}), {});
    const QString recusa = intruso.Get("/DivavadUDUDar/nfe/status");
    EXPECT_TRUE(TServidorEdoc::validaExceptionSemRetornarExcecao(recusa));
    // The refusal must not repeat the password that was presented.
    EXPECT_FALSE(recusa.contains("outra"));
}

// Fills a record with a cancelled and a held note, a cancelled CT-e, a closed MDF-e and a changed
// MDF-e mode, starts a new server on it and compares every one of them with what was read before.
TEST_F(ServidorLocal, StartedAnewOverItsRecordItAnswersForTheDocumentsItHadAndNumbersOn)
{
    const QString registro = TestPath("servidor-edoc/documentos.txt");
    // An empty answer means that Guardar has nothing to report. It comes before the first
    // document, so that whatever follows is written to the record.
    EXPECT_EQ(servidor->Guardar(registro), QString());
    cliente.Get("/DivavadUDUDar/mdfe/modo?Modo=contingencia");
    servidor->Reter(ChaveDaNota(312));
    cliente.Post("/DivavadUDUDar/nfe/envia",
                 {{"arquivo", "NumLote=7\r\nFormato=tx2\r\n" + NotaTx2(311) + "\r\n" + NotaTx2(312)}});
    const QString cancelada = cliente.Post(
        "/DivavadUDUDar/nfe/cancela", {{"chaveNota", ChaveDaNota(311)}, {"justificativa", "Pedido em duplicidade"}});
    ASSERT_TRUE(Contains(cancelada, "|135|")) << cancelada.toStdString();
    const QString cte = "35241211222333000181570010000000771123456780";
    const auto envia = [&](const QString& chave) {
        return cliente.Post("/DivavadUDUDar/cte/envia",
                            {{"arquivo", "Formato=tx2\r\nidLote=5\r\nincluirCTe\r\nid_3=CTe" + chave +
                                             "\r\nnCT_12=77\r\nserie_11=1\r\nsalvarCTe"}});
    };
    envia(cte);
    cliente.Post("/DivavadUDUDar/cte/cancela",
                 {{"chavenota", cte}, {"justificativa", "Frete emitido em duplicidade"}, {"fuso", "-03:00"}});
    const QString mdfe = "41241211222333000181580010000000771123456781";
    cliente.Post("/DivavadUDUDar/mdfe/envia",
                 {{"arquivo", "incluirenviMDFe\r\nidLote=3\r\nid_3=MDFe" + mdfe + "\r\nnMDF_10=77\r\nserie_9=1"}});
    // The answer follows the order of Campos, parted by bars: section 0 is the state, 1 the
    // protocol of authorisation and 2 that of the closing. The closing below needs section 1, so
    // it asks for the line first.
    const auto manifesto = [&] {
        return cliente.Get("/DivavadUDUDar/mdfe/consulta?Campos=situacao,nprotenvio,nprotenc&Filtro=chave=" + mdfe);
    };
    cliente.Post("/DivavadUDUDar/mdfe/encerra",
                 {{"chavenota", mdfe}, {"numprotocolo", manifesto().section('|', 1, 1)}});
    const auto notas = ConsultaLote("7");
    // These are copies, since Inicia destroys the server that they were taken from.
    const QMap<QString, ServidorEdocLocal::Documento> antes = servidor->Documentos();
    const QMap<QString, ServidorEdocLocal::Documento> conhecimentosAntes = servidor->Conhecimentos();
    const QString manifestoAntes = manifesto();
    ASSERT_EQ(manifestoAntes.section('|', 0, 0), "ENCERRADA");

    // The new server knows nothing until Guardar reads the record, so the queries have to come
    // after both calls.
    Inicia();
    EXPECT_EQ(servidor->Guardar(registro), QString());
    const auto depois = ConsultaLote("7");
    ASSERT_EQ(depois.size(), notas.size());
    for (std::size_t i = 0; i < notas.size(); ++i) {
        EXPECT_EQ(depois[i].chaveAcesso, notas[i].chaveAcesso);
        EXPECT_EQ(depois[i].situacao, notas[i].situacao);
        EXPECT_EQ(depois[i].protocolo, notas[i].protocolo);
        EXPECT_EQ(depois[i].protocoloCancelamento, notas[i].protocoloCancelamento);
        EXPECT_EQ(depois[i].xmlDestinatario, notas[i].xmlDestinatario);
    }
    // A missing key would give an empty Documento, which the state check below reports as a
    // failure.
    const ServidorEdocLocal::Documento nota = servidor->Documentos().value(ChaveDaNota(311));
    EXPECT_EQ(nota.situacao, "CANCELADA");
    EXPECT_FALSE(nota.protocoloCancelamento.isEmpty());
    EXPECT_EQ(nota.xmlCancelamento, antes.value(ChaveDaNota(311)).xmlCancelamento);
    EXPECT_EQ(cliente.Get("/DivavadUDUDar/nfe/xml?ChaveNota=" + ChaveDaNota(311)), nota.xml);
    const QString pdf =
        cliente.Get("/DivavadUDUDar/nfe/imprime?ChaveNota=" + ChaveDaNota(311) + "&url=1&ModoImpressao=PDF");
    // Fetches the address with a client that carries none of the company's settings, and the first
    // bytes show that a PDF came back after the restart.
    EXPECT_TRUE(HttpClient().Get(pdf).Text().startsWith("%PDF")) << pdf.toStdString();
    // The note held before the restart is still waiting for its resolve, which sends it.
    EXPECT_EQ(cliente.consultarNFe(ChaveDaNota(312), 1).situacao, "P");
    cliente.Post("/DivavadUDUDar/nfe/resolve", {{"chaveNota", ChaveDaNota(312)}});
    EXPECT_EQ(cliente.consultarNFe(ChaveDaNota(312), 1).situacao, "A");

    const ServidorEdocLocal::Documento conhecimento = servidor->Conhecimentos().value(cte);
    EXPECT_EQ(conhecimento.situacao, "CANCELADA");
    EXPECT_EQ(conhecimento.protocolo, conhecimentosAntes.value(cte).protocolo);
    EXPECT_EQ(conhecimento.protocoloCancelamento, conhecimentosAntes.value(cte).protocoloCancelamento);
    EXPECT_EQ(manifesto(), manifestoAntes);
    // The contingency was set for the MDF-e alone, so the restored server must keep it there and
    // leave the NF-e mode as it was.
    EXPECT_CONTAINS(cliente.Get("/DivavadUDUDar/mdfe/modo?GetConfig=1"), "ModoOperacao=CONTINGENCIA");
    EXPECT_EQ(servidor->Modo(), "Normal");
    // The numbers go on from where they stood: none is given twice.
    const QString outro = "35241211222333000181570010000000781123456784";
    envia(outro);
    const QString novo = servidor->Conhecimentos().value(outro).protocolo;
    // The cancellation took the CT-e's latest protocol before the restart, so a new authorisation
    // must lie above it. The last 12 digits are compared as a number, which leaves out the leading
    // part of the protocol.
    EXPECT_GT(novo.right(12).toLongLong(), conhecimento.protocoloCancelamento.right(12).toLongLong());
}

TEST_F(ServidorLocal, ARecordThatItCannotReadIsPutAsideWithAWordAndTheServerStartsWithout)
{
    const QString registro = TestPath("servidor-edoc/documentos.txt");
    servidor->Guardar(registro);
    cliente.Post("/DivavadUDUDar/nfe/envia", {{"arquivo", "NumLote=7\r\nFormato=tx2\r\n" + NotaTx2(311)}});
    const QByteArray inteiro = ReadFile(registro);
    // Makes sure that the record ends in a note's entry, as the first damaged copy below only
    // spoils something if there is an entry to cut.
    ASSERT_TRUE(inteiro.contains("\nnfe "));
    // The record may be read by its owner alone, not by the group or by others.
    EXPECT_FALSE(QFile::permissions(registro) & (QFile::ReadGroup | QFile::ReadOther));

    // Three kinds of damage: the last byte missing, a file of another format, and a whole record
    // followed by one entry that cannot be accepted.
    for (const QByteArray& danificado : {inteiro.chopped(1), QByteArray("<html/>\n"), inteiro + "nfe 0 YQ==\n"}) {
        SCOPED_TRACE(danificado.left(40).toStdString());
        WriteFile(registro, danificado);
        Inicia();
        const QString aviso = servidor->Guardar(registro);
        EXPECT_CONTAINS(aviso, registro);
        EXPECT_CONTAINS(aviso, "posto de lado em " + registro + ".danificado");
        // The damaged bytes are kept exactly as found. The file of the previous round is still
        // there on the second and third passes, so it has to be replaced.
        EXPECT_EQ(ReadFile(registro + ".danificado"), danificado);
        // A record is taken whole or not at all: in the third case note 311 stands intact before
        // the bad entry, and still nothing is loaded.
        EXPECT_TRUE(servidor->Documentos().isEmpty());
        // What it receives from then on is kept.
        cliente.Post("/DivavadUDUDar/nfe/envia", {{"arquivo", "NumLote=8\r\nFormato=tx2\r\n" + NotaTx2(320)}});
        // A second restart shows that the fresh record is readable and holds note 320 alone, with
        // nothing left over from the damaged one.
        Inicia();
        EXPECT_EQ(servidor->Guardar(registro), QString());
        EXPECT_EQ(servidor->Documentos().keys(), QStringList{ChaveDaNota(320)});
    }
}

TEST(ServicosEdocExemplo, ADamagedRecordOfTheDocumentServerIsReportedAndTheRestStarts)
{
    REQUIRE_SHARED("fiscal");
    TrustPeers();
    SampleDatabase banco;
    ForceDirectories(PastaDoServidorEdoc());
    // Written before the services start, because they read the record as they come up. The second
    // line breaks off after its first word, hence \"linha 2\" in the notice.
    WriteFile(PastaDoServidorEdoc() + "documentos.txt",
              "registro do servidor de documentos local, versao 1: documentos\nnfe");
    const ServicosEdocExemplo servicos = IniciaServicosEdoc(banco.DatabaseFile(), TestPath("programa") + '/');
    ASSERT_EQ(servicos.avisos.size(), 1);
    EXPECT_CONTAINS(servicos.avisos[0], "está danificado na linha 2");
    TServidorEdoc cliente;
    cliente.Configurar(CriaQuery(U_eDoc_sql::Q_Parametros, {{"CODIGO_EMPRESA", 2}}), {});
    EXPECT_CONTAINS(cliente.Get("/DivavadUDUDar/nfe/status"), "Documentos=0");
}

TEST(ServicosEdocExemplo, PointTheSampleCompanyAtTheAuthorityAndTheDocumentServer)
{
    REQUIRE_SHARED("fiscal");
    TrustPeers();
    SampleDatabase banco;
    const QString pasta = TestPath("programa") + '/';
    const ServicosEdocExemplo servicos = IniciaServicosEdoc(banco.DatabaseFile(), pasta);

    // Company 1's engines: the settings beside the program and the company's certificate reach the authority.
    TKitNFe nfe;
    nfe.LoadConfig(pasta + "nfeConfig.ini");
    const QStringList certificado =
        banco
            .SqlRows(
                "SELECT CAMINHO_CERTIFICADO, SENHA_CERTIFICADO FROM TALVO_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1")[0]
            .split('|');
    EXPECT_EQ(certificado[0], pasta + "certificado.pfx");
    nfe.CaminhoCertificado = certificado[0];
    nfe.SenhaCertificado = certificado[1];
    EXPECT_TRUE(nfe.StatusDoServico().contains("<cStat>107</cStat>"));

    // Company 2's document server answers at the port of its parameters.
    TServidorEdoc cliente;
    cliente.Configurar(CriaQuery(U_eDoc_sql::Q_Parametros, {{"CODIGO_EMPRESA", 2}}), {});
    // The client builds its address from the stored parameters, so equality shows that the start
    // wrote the right host and port.
    EXPECT_EQ(cliente.ServerURL(), servicos.servidor->Url());
    EXPECT_EQ(cliente.numeracaoAutomaticaAtiva("NFE"), "0");

    // Company 1's XML-store settings reach the same server, which hands that account the note found for it alone.
    const auto importacao = [&](int empresa, const QString& chave) {
        // The row is split by bars into CNPJ, host, port, group, user and password, p[0] to p[5].
        // The request below identifies the account by the CNPJ and group headers together with the
        // user and password.
        const QStringList p = banco
                                  .SqlRows("SELECT TALVO.SO_NUMERO(E.CGC), P.XML_HOST, P.XML_PORTA, P.XML_GRUPO, "
                                           "P.XML_USUARIO, P.XML_SENHA FROM TALVO_FIS.EMPRESA E, TALVO_NFE.PARAMETROS "
                                           "P WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND E.CODIGO_EMPRESA = " +
                                           QString::number(empresa))[0]
                                  .split('|');
        HttpClient http;
        http.Headers.Set("encode", "true");
        http.Headers.Set("cnpj", p[0]);
        http.Headers.Set("grupo", p[3]);
        http.SetBasicAuthentication(p[4], p[5]);
        // The host may be stored with or without its scheme, and one is added only where it is
        // absent.
        const QString host = p[1].startsWith("http") ? p[1] : "http://" + p[1];
        return http.Get(host + ':' + p[2] + "/DivavadUDUDar/nfe/xml?ChaveNota=" + chave).Text();
    };
    const QString recebida = servicos.chaveRecebida;
    const QString nota = importacao(1, recebida);
    EXPECT_TRUE(nota.contains("<chNFe>" + recebida + "</chNFe>")) << nota.toStdString();
    EXPECT_TRUE(importacao(2, recebida).contains("NF-e não encontrada no servidor"));
}

TEST(ServicosEdocExemplo, TheAuthorityStartedAnewCancelsANoteThatItAuthorisedTheDayBefore)
{
    REQUIRE_SHARED("fiscal");
    TrustPeers();
    SampleDatabase banco;
    const QString pasta = TestPath("programa") + '/';
    // Held in an optional so that the first set of services can be ended before the second one
    // starts over the same folder.
    std::optional<ServicosEdocExemplo> servicos = IniciaServicosEdoc(banco.DatabaseFile(), pasta);
    // Company 1's engine, as the console loads it at each start.
    const auto motor = [&] {
        auto nfe = std::make_unique<TKitNFe>();
        nfe->LoadConfig(pasta + "nfeConfig.ini");
        const QStringList certificado =
            banco
                .SqlRows("SELECT CAMINHO_CERTIFICADO, SENHA_CERTIFICADO FROM TALVO_NFE.PARAMETROS "
                         "WHERE CODIGO_EMPRESA = 1")[0]
                .split('|');
        nfe->CaminhoCertificado = certificado[0];
        nfe->SenhaCertificado = certificado[1];
        return nfe;
    };
    auto nfe = motor();
    // Reads from the inside out: the tx2 text becomes XML, is signed and sent, and the receipt
    // number in the reply is used to ask for the result, which carries the protocol.
    const QString autorizada = nfe->ConsultarRecibo(
        ExtrairNumeroRecibo(nfe->EnviarNF("1", nfe->AssinarNota(nfe->ConverterLoteParaXml(NotaTx2(7))))));
    const QString protocolo = ExtrairValorTag("nProt", autorizada);
    ASSERT_FALSE(protocolo.isEmpty()) << autorizada.toStdString();

    // The engine goes first and then the services that it talks to. A new engine is loaded after
    // the restart because the settings are written anew by the start.
    nfe.reset();
    servicos.reset();
    servicos = IniciaServicosEdoc(banco.DatabaseFile(), pasta);
    nfe = motor();
    // The new authority can accept this event only if it still knows the note and its protocol,
    // which it never received itself. Status 135 registers the event, and the query below then
    // finds the note cancelled, status 101.
    EXPECT_CONTAINS(nfe->CancelarNFeEvento(ChaveDaNota(7), protocolo, "Pedido cancelado pelo cliente",
                                           TKitGovUtils::DataHoraNoFusoSemZona(Now(), "-03:00"), 1, "", "1"),
                    "<cStat>135</cStat>");
    EXPECT_CONTAINS(nfe->ConsultarNF(ChaveDaNota(7)), "<cStat>101</cStat>");
    EXPECT_TRUE(FileExists(PastaDasAutoridades() + "cte.txt"));
    EXPECT_TRUE(FileExists(PastaDasAutoridades() + "mdfe.txt"));
}
