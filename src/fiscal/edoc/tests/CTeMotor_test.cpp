// The sample trip's CT-e sent by the local console through the CT-e engine to the authority on this machine.
#include "fiscal/edoc/CTeMotor.h"

#include "componentes/cte/CTeUtils.h"
#include "fiscal/edoc/U_Inutilizacao_eDoc.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocCancelamento.h"
#include "fiscal/edoc/tests/Seguradora.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "host/sefaz/CteLocal.h"
#include "platform/core/Desktop.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "testing/Judges.h"
#include "testing/Pdf.h"
#include "testing/Peers.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"

#include <QDir>
#include <QRegularExpression>

namespace {

/// A reply of the authority with a part replaced.
std::function<QString(const QString&)> Troca(const char* de, const QString& por)
{
    // Capturing by value gives the returned function its own copy of `por`, so it may outlive this
    // call. `de` is kept as a bare pointer and must point to text that lives on, as the literals
    // of the callers do. The reply is copied because QString::replace works in place, and every
    // match is replaced. `por` may name a captured group as \1.
    return [=](const QString& resposta) { return QString(resposta).replace(QRegularExpression(de), por); };
}

// Drives the console of company 1 from the button to the stored row. SetUp prepares trip 21 and
// CT-e 211, Console() sets up the engine, and each test registers its dialog handlers before
// gerenciarViagem(), which runs them while the modal console is open. The results are then read
// from the database with Coluna().
struct CTeMotorTeste : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal/schemas/cte");
        TrustPeers();
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        // The trip and its first CT-e are the head office's, which issues through the local engines.
        const QString digitos = "35" + Scalar("SELECT TO_CHAR(SYSDATE, 'YYMM') FROM DUAL").AsString() +
                                "48217365000107570010000001011" + "10000101";
        // The digits are 2 of the state, 4 of year and month, 29 in the long literal and 8 of the
        // numeric code, 43 in all; the check digit makes the 44 of an access key. It has to be
        // computed because the month, taken from the database's clock, changes it.
        chave = digitos + cte::TKitCTEUtils::DigVerificador(digitos, 9, false);
        Sql("UPDATE TALVO_FIS.CTE_VIAGEM SET CODIGO_EMPRESA = 1 WHERE ID_CTE_VIAGEM = 21");
        // The key is written into the row so that the tests know it beforehand: they look for it
        // in file names, in the DACTE and in the authority's answers.
        Sql("UPDATE TALVO_FIS.CTE SET CODIGO_EMPRESA = 1, EMITENTE_ID_ENTIDADE = 5001, REMETENTE_ID_ENTIDADE = 5001, "
            "INICIO_ID_CIDADE = 1, FIM_ID_CIDADE = 2, CODIGO_NATUREZA_OPERACAO = 5353, CHAVE_ACESSO = :CHAVE "
            "WHERE ID_CTE = 211",
            {{"CHAVE", chave}});
        // CT-e 212 is left with company 2, so the console of company 1 works on 211. Its row still
        // serves as the source of another CT-e's key.
        Sql("UPDATE TALVO_FIS.CTE SET CODIGO_EMPRESA = 2 WHERE ID_CTE = 212");
        // Mail of company 1 goes to the sink of this fixture. Its port is known only at run time,
        // hence the update in place of a fixed value.
        Sql("UPDATE TALVO_NFE.PARAMETROS SET PORTA_SMTP = :P WHERE CODIGO_EMPRESA = 1", {{"P", smtp.Port()}});
        // gerenciarViagem() takes no argument, so trip 21 is handed over here, before any console
        // opens.
        DefineClausulaIn(14, {21});
    }

    /// The local console of the head office, its CT-e engine pointed at the authority on this machine.
    TF_eDoc_Nativo& Console()
    {
        // The cast to a reference throws std::bad_cast if the factory gives company 1 another kind
        // of console, so a wrong choice ends the test here and not in some later expectation.
        auto& nativo = dynamic_cast<TF_eDoc_Nativo&>(criarGerenciadorEdoc(0, 1));
        nativo.kitCTe.AtualizarArquivoServidores = false;
        // The CNPJ given here and to the engine below is the one inside the key that SetUp builds,
        // and SP is the state whose code, 35, opens that key. Change one of them and the others
        // must follow.
        nativo.kitCTe.LoadConfig(sefaz.Instalar(TestPath("cte"), "48217365000107", "SP", "s3nha"));
        nativo.kitCTe.CNPJ = "48217365000107";
        nativo.kitCTe.SetUF("SP");
        // The sink of this machine speaks no TLS.
        nativo.kitCTe.EmailSettings.UseTLS = utNoTLSSupport;
        return nativo;
    }

    // The column name is joined to the statement because a bind variable cannot stand for an
    // identifier; the callers pass literals. A null column reads as an empty string, on which the
    // checks for absent protocols and dates rest.
    QString Coluna(const QString& coluna)
    {
        return Scalar("SELECT " + coluna + " FROM TALVO_FIS.CTE WHERE ID_CTE = 211").AsString();
    }

    ServicosEdocExemplo servicos;
    SmtpSink smtp;
    // The authority's double. A test may replace `Julgar`, which gives the status of a sent CT-e,
    // or `ResponderEvento`, which rewrites the reply to an event.
    CteLocal sefaz{SharedPath("fiscal/schemas/cte")};
    QString chave;
    /// The console's progress, as the last dialog left it.
    QString log;
};

} // namespace

TEST_F(CTeMotorTeste, TheEngineSendsTheSignedCTeAndItsAuthorisationIsStored)
{
    TF_eDoc_Nativo& console = Console();
    // This only registers the handler. Its body runs inside gerenciarViagem() below, which returns
    // once the handler has closed the console; the checks of the database therefore come after
    // that call.
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        const QString log = tela.RichProgresso.Text();
        // The log names the CT-e by its document number, 101, while the database row is ID 211.
        EXPECT_TRUE(log.contains("CTe 101 enviado a SEFAZ.")) << log.toStdString();
        EXPECT_TRUE(log.contains("CTe: 101 : Resultado: 100")) << log.toStdString();
        user.Close(tela);
    });
    console.gerenciarViagem();

    EXPECT_EQ(Coluna("SITUACAO"), "A");
    EXPECT_FALSE(Coluna("NUMERO_PROTOCOLO").isEmpty());
    const QString arquivo = TestPath("cte") + "/autorizado.xml";
    // The judges below read a file, so the stored XML is written out first. The folder is the one
    // in which Console() installed the authority's settings.
    WriteTextFile(arquivo, Coluna("ARQUIVO_CTE"), Encoding::Utf8);
    EXPECT_TRUE(SchemaAccepts(arquivo, SharedPath("fiscal/schemas/cte/procCTe_v4.00.xsd")));
    EXPECT_TRUE(SignatureAccepts(arquivo, "infCte"));
    // The engine's text names the traction unit before its trailer.
    const QString texto = Coluna("ARQUIVO_TX2");
    // The check for presence is needed before the comparison: an absent text gives -1, which would
    // pass as "earlier" on the next line.
    EXPECT_GE(texto.indexOf("XTEXTO_90=FRI4A21"), 0) << texto.toStdString();
    EXPECT_LT(texto.indexOf("XTEXTO_90=FRI4A21"), texto.indexOf("XTEXTO_90=FRG2B34"));
}

// Sent in EPEC, a CT-e that the authority answers as a registered contingency stays in processing with the mode's
// reason, as a note does.
TEST_F(CTeMotorTeste, ACTeRegisteredInEpecStaysInProcessing)
{
    // The verdict is replaced before the console opens, so the send already meets it. Status 124
    // is not the 100 of an authorisation, and the row ends in 'P' instead of 'A'.
    sefaz.Julgar = [](const QString&) { return CteLocal::Status{"124", "EPEC 124 recebido pelo Sistema de Eventos"}; };
    TF_eDoc_Nativo& console = Console();
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        // Both dialogs are announced in the order in which the pick raises them, the question
        // first and then the notice. The send follows in the new mode.
        user.Expect("Deseja realmente mudar o Modo de Transmissão?", Answer::Yes);
        user.Expect("Modo de Emissão alterado com sucesso para Contingência EPEC\rInforme o Motivo da Contingência.");
        user.Pick(tela.comboModo, "EPEC");
        user.Click(tela.btnEnvia);
        const QString log = tela.RichProgresso.Text();
        EXPECT_TRUE(log.contains("NFe emitida em Contingência EPEC")) << log.toStdString();
        user.Close(tela);
    });
    console.gerenciarViagem();
    EXPECT_EQ(Coluna("SITUACAO"), "P");
}

// The database's refusal of the emission form is told on the line of the console's own words, after a blank.
TEST_F(CTeMotorTeste, AnEmissionFormTheDatabaseRefusesIsToldAfterTheConsolesWords)
{
    // The trigger fires only for statements that set FORMA_EMISSAO, so other updates of the CT-e
    // pass. The error number is in the range that Oracle leaves to applications, -20000 to -20999.
    Sql(R"(CREATE TRIGGER TALVO_FIS.FORMA_BLOQUEADA BEFORE UPDATE OF FORMA_EMISSAO ON TALVO_FIS.CTE FOR EACH ROW
           BEGIN
               RAISE_APPLICATION_ERROR(-20001, 'Forma de emissão bloqueada.');
           END;)");
    TF_eDoc_Nativo& console = Console();
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        // Kept in the fixture because the dialog is gone when the text is judged.
        log = tela.RichProgresso.Text();
        user.Close(tela);
    });
    console.gerenciarViagem();
    // MultilineOption lets ^ match at the start of each line of the log. The blank followed by \S
    // asks for exactly one blank before the database's text, and since the dot does not cross a
    // line feed, both parts must stand on one line.
    const QRegularExpression linha("^Problemas ao setar a forma de Emissão do CTe! \\S.*Forma de emissão bloqueada\\.",
                                   QRegularExpression::MultilineOption);
    EXPECT_TRUE(log.contains(linha)) << log.toStdString();
    // The CT-e is still in typing: when the emission form cannot be stored, nothing is sent.
    EXPECT_EQ(Coluna("SITUACAO"), "D");
}

TEST_F(CTeMotorTeste, AResolveAppliesWhatTheAuthorityHoldsAndAModeChangeReachesTheEngine)
{
    TF_eDoc_Nativo& console = Console();
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        // As if the answer had been lost on the way.
        Sql("UPDATE TALVO_FIS.CTE SET SITUACAO = 'P', NUMERO_PROTOCOLO = NULL WHERE ID_CTE = 211");
        // The row was set back to 'P' without a protocol while the authority still holds the
        // authorisation, so the state and protocol checked at the end can come only from this
        // query.
        user.Click(tela.btnResolve);
        EXPECT_TRUE(tela.RichProgresso.Text().contains("Consultando CTe ..."));
        EXPECT_TRUE(tela.RichProgresso.Text().contains("CTe: 101 : Resultado: 100"))
            << tela.RichProgresso.Text().toStdString();

        user.Expect("Modo de Emissão alterado com sucesso para Contingência SVC-RS\rInforme o Motivo da Contingência.");
        // Called directly and not through the combo, so the question "Deseja realmente mudar o
        // Modo de Transmissão?" does not come up and is not expected.
        tela.CTe().alterarModoCTe("SVC-RS");
        EXPECT_EQ(console.kitCTe.ModoOperacao(), cte::moSVCRS);
        EXPECT_TRUE(tela.GroupBoxMotivoContingencia.Visible());
        user.Expect("Modo de Emissão alterado com sucesso para Normal");
        tela.CTe().alterarModoCTe("Normal");
        EXPECT_EQ(console.kitCTe.ModoOperacao(), cte::moNormal);
        user.Close(tela);
    });
    console.gerenciarViagem();
    EXPECT_EQ(Coluna("SITUACAO"), "A");
    EXPECT_FALSE(Coluna("NUMERO_PROTOCOLO").isEmpty());
}

TEST_F(CTeMotorTeste, TheCancellationEventGoesThroughTheEngineAndTheCTeEndsCancelled)
{
    seguradora::Seguradora seguradora(*this);
    seguradora::Seguradora::Segura(*this, {211});
    // One answer is queued for the send and one for the cancellation. Both carry 101, the CT-e's
    // number, and the same registration.
    seguradora.respostas << seguradora::Averbado("0600109281", "101") << seguradora::Averbado("0600109281", "101");
    TF_eDoc_Nativo& console = Console();
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        user.Expect("Deseja realmente Cancelar esta(s) CTe(s)?", Answer::Yes);
        // The order matters: the question, then the justification dialog, both registered before
        // the click on btnCancela that raises them.
        user.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
            user.Type(dialogo.MemoJustificativaCancelamento, "Frete lancado em duplicidade");
            user.Click(dialogo.SpeedButton3);
        });
        user.Click(tela.btnCancela);
        EXPECT_FALSE(tela.RichProgresso.Text().contains("Exception")) << tela.RichProgresso.Text().toStdString();
        // Asked afterwards, the authority answers the cancellation, with its event's protocol.
        const TRetornoManager situacao = dynamic_cast<CTeMotor&>(tela.CTe()).consultarCTe(chave, 211);
        // This 101 is the authority's status code for a cancelled CT-e, not the document number
        // 101 that the log shows. It goes together with the situation 'C'.
        EXPECT_EQ(situacao.codigoRetorno, "101");
        EXPECT_EQ(situacao.situacao, "C");
        EXPECT_EQ(situacao.protocolo, Coluna("NUMERO_PROTOCOLO"));
        EXPECT_EQ(situacao.protocoloCancelamento, Coluna("NUMERO_PROTOCOLO_CANCELAMENTO"));
        EXPECT_FALSE(situacao.protocoloCancelamento.isEmpty());
        user.Close(tela);
    });
    console.gerenciarViagem();
    EXPECT_EQ(Coluna("SITUACAO"), "C");
    EXPECT_FALSE(Coluna("NUMERO_PROTOCOLO_CANCELAMENTO").isEmpty());
    EXPECT_EQ(Coluna("JUSTIFICATIVA_CANCELAMENTO"), "Frete lancado em duplicidade");
    EXPECT_TRUE(Coluna("XML_CANCELAMENTO").contains("110111")) << Coluna("XML_CANCELAMENTO").left(300).toStdString();
    EXPECT_FALSE(Coluna("DATA_CANCELAMENTO").isEmpty());
    // The insurer had the authorised CT-e after the send and its cancellation event after the cancellation.
    ASSERT_EQ(seguradora.enviados.size(), 2);
    // The texts are compared whole with the stored columns, so the insurer must get what the
    // database keeps. The ASSERT above guards the two indexes.
    EXPECT_EQ(seguradora.enviados[0], Coluna("ARQUIVO_CTE"));
    EXPECT_EQ(seguradora.enviados[1], Coluna("XML_CANCELAMENTO"));
    EXPECT_EQ(Scalar("SELECT SITUACAO_AVERBACAO FROM TALVO_FIS.CTE_SEGURO WHERE ID_CTE = 211").AsString(), "C");
}

// A cancellation's registration cancels the CT-e only under its key, with its protocol, at a time between its issue
// and now: any other records no cancellation and says why, and the cancellation can be asked again.
TEST_F(CTeMotorTeste, ACancellationRegisteredForAnotherCTeOrWithoutProofCancelsNothing)
{
    TF_eDoc_Nativo& console = Console();
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        user.Close(tela);
    });
    console.gerenciarViagem();
    // Fatal on purpose: the cases below mean something only for a CT-e that was really authorised.
    ASSERT_EQ(Coluna("SITUACAO"), "A");
    const QString outra = Scalar("SELECT CHAVE_ACESSO FROM TALVO_FIS.CTE WHERE ID_CTE = 212").AsString();
    // If both keys were equal, the case "another CT-e" would replace the key with itself and test
    // nothing.
    ASSERT_NE(outra, chave);
    // Each case damages one element of an otherwise good reply. In the line feed case
    // "<nProt>135000" becomes "<nProt>135&#10;000": \1 puts back the three digits that the pattern
    // took. The two year cases change the year alone, to 2099 for a time after now and to 2001 for
    // one before the issue.
    const struct {
        const char* caso;
        std::function<QString(const QString&)> resposta;
        // Besides being searched in the log, its first letter tells who refuses: a capital 'A'
        // marks the engine's own message. A new case must keep to that.
        const char* motivo;
    } casos[] = {
        // The engine itself refuses a reply for another key than the one it asked for.
        {"another CT-e", Troca("<chCTe>\\d+</chCTe>", "<chCTe>" + outra + "</chCTe>"),
         "A chave do log de pedido de cancelamento não confere com a chave do log de retorno"},
        {"no protocol", Troca("<nProt>\\d+</nProt>", ""), "protocolo de cancelamento"},
        {"line feed in the protocol", Troca("<nProt>(\\d{3})", "<nProt>\\1&#10;"), "protocolo de cancelamento"},
        {"U+200B in the protocol", Troca("<nProt>(\\d{3})", "<nProt>\\1&#8203;"), "protocolo de cancelamento"},
        {"2099", Troca("<dhRegEvento>\\d{4}", "<dhRegEvento>2099"), "data de cancelamento"},
        {"before the issue", Troca("<dhRegEvento>\\d{4}", "<dhRegEvento>2001"), "data de cancelamento"},
        {"no time", Troca("<dhRegEvento>[^<]*</dhRegEvento>", ""), "data de cancelamento"},
    };
    // Runs one whole cancellation in a newly opened console. `erro` says whether the error dialog
    // is to be expected, since an announced dialog and a raised one must agree.
    const auto cancela = [&](bool erro) {
        // Every round starts from an authorised CT-e, whatever state the refusal before it left.
        Sql("UPDATE TALVO_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = 211");
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            // An authorised CT-e comes unticked.
            user.ClickCell(tela.GridViagem, {"ID_CTE", "211"}, "SEL");
            user.Expect("Deseja realmente Cancelar esta(s) CTe(s)?", Answer::Yes);
            user.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
                user.Type(dialogo.MemoJustificativaCancelamento, "Frete lancado em duplicidade");
                user.Click(dialogo.SpeedButton3);
            });
            if (erro)
                user.Expect("Ocorreu um erro durante o cancelamento da CTe.");
            user.Click(tela.btnCancela);
            log = tela.RichProgresso.Text();
            user.Close(tela);
        });
        console.gerenciarViagem();
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        sefaz.ResponderEvento = caso.resposta;
        // A reply refused by the engine raises the error dialog. One refused by the console's own
        // checks is told in the log, after "Retorno recusado: ", without that dialog.
        const bool doMotor = caso.motivo[0] == 'A';
        cancela(doMotor);
        if (!doMotor)
            EXPECT_CONTAINS(log, "Retorno recusado: ");
        EXPECT_CONTAINS(log, caso.motivo);
        // The protocol and the date are checked along with the situation, so that a half-recorded
        // cancellation fails as well.
        EXPECT_NE(Coluna("SITUACAO"), "C");
        EXPECT_EQ(Coluna("NUMERO_PROTOCOLO_CANCELAMENTO"), "");
        EXPECT_EQ(Coluna("DATA_CANCELAMENTO"), "");
    }
    // The reply passes unchanged again. The cancellation that follows shows that seven refusals
    // did not block a later good one.
    sefaz.ResponderEvento = [](const QString& resposta) { return resposta; };
    cancela(false);
    EXPECT_EQ(Coluna("SITUACAO"), "C") << log.toStdString();
    EXPECT_FALSE(Coluna("NUMERO_PROTOCOLO_CANCELAMENTO").isEmpty());
}

TEST_F(CTeMotorTeste, AnEngineWithoutItsSettingsAsksNoAuthorityAsTheConsoleOpens)
{
    // Taken straight from the factory and not through Console(), which would give the engine its
    // settings. The ASSERT below makes sure that it has none.
    auto& console = dynamic_cast<TF_eDoc_Nativo&>(criarGerenciadorEdoc(0, 1));
    ASSERT_FALSE(console.kitCTe.Configurado());
    user.Expect("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do "
                "certificado\"!");
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        // Asked, it would have said that the service works or that it could not be asked.
        EXPECT_EQ(tela.lblSefaz.Caption(), QString());
        user.Close(tela);
    });
    console.gerenciarViagem();
}

TEST_F(CTeMotorTeste, TheAuthorisedCTeIsMailedExportedAndPreviewedAndTheStatusAskedOfBothServices)
{
    // A second invoicing address for the taker. Each mailing thus makes two messages: two after
    // the authorisation and two after the resend, four in the sink at the end.
    Sql("INSERT INTO TALVO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
        "VALUES (901, 5104, 'FA', 'fiscal@tresirmaos.example')");
    const QString pasta = TestPath("xml");
    QDir().mkpath(pasta);
    RecordingDesktop mesa;
    // Puts the recording desktop in place for this scope. `mesa` is declared first so that it is
    // destroyed last, after the former pointer is back.
    const Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    TF_eDoc_Nativo& console = Console();
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        // The engine has its settings: the services were asked as the console opened.
        EXPECT_EQ(tela.lblSefaz.Caption(), "Serviço em operação");
        EXPECT_EQ(tela.lblScan.Caption(), "Serviço em operação");
        EXPECT_EQ(tela.Label22.Caption(), "Situação SVC-SP");
        EXPECT_TRUE(tela.btnAtualiza.Enabled());
        user.Click(tela.btnEnvia);
        // Right after the authorisation the taker had it, without a line in the log.
        EXPECT_EQ(smtp.Received().size(), 2u);
        EXPECT_FALSE(tela.RichProgresso.Text().contains("Enviando email..."));

        user.Expect("Deseja reenviar o email da CTe?", Answer::Yes);
        user.Click(tela.btnReenviaEmail);
        EXPECT_CONTAINS(tela.RichProgresso.Text(), "! CTe: 101 ! Destinatário :Casa de Carnes Três Irmãos Ltda");

        user.Expect("Deseja realmente Exportar o XML?", Answer::Yes);
        user.ExpectFile(pasta);
        user.Click(tela.btnExportaXml);
        EXPECT_CONTAINS(tela.RichProgresso.Text(), "Xml gerado com Sucesso no caminho: " + pasta);

        user.Click(tela.btnPreview);

        user.Expect(InutilizacaoCTeDesativada);
        user.Click(tela.btnInutiliza);

        // The status check has to ask each service in that service's mode. Starting from NFF,
        // which is neither of them, shows that the mode is put back afterwards.
        console.kitCTe.SetModoOperacao(cte::moNFF);
        user.Click(tela.btnAtualiza);
        EXPECT_EQ(tela.lblSefaz.Caption(), "Serviço em operação");
        EXPECT_EQ(tela.lblScan.Caption(), "Serviço em operação");
        EXPECT_EQ(console.kitCTe.ModoOperacao(), cte::moNFF);
        user.Close(tela);
    });
    console.gerenciarViagem();

    const auto correios = smtp.Received();
    ASSERT_EQ(correios.size(), 4u);
    // Messages 0 and 1 belong to the authorisation, so index 2 is the first one of the resend.
    EXPECT_EQ(correios[2].recipients, QStringList{"compras@tresirmaos.example"});
    EXPECT_TRUE(correios[2].data.contains((chave + ".pdf").toUtf8()));
    EXPECT_TRUE(correios[2].data.contains((chave + ".xml").toUtf8()));
    EXPECT_EQ(ReadTextFile(pasta + "/" + chave + ".xml", Encoding::Utf8), Coluna("ARQUIVO_CTE"));
    // The engine's DACTE, in the joined file of the preview.
    ASSERT_EQ(mesa.abertos.size(), 1);
    // The DACTE prints the key in groups of four, so the blanks are removed before the 44 digits
    // are searched.
    EXPECT_CONTAINS(PdfReader::FromFile(mesa.abertos[0]).Text().remove(' '), chave);
}

TEST_F(CTeMotorTeste, TheModeListFollowsTheEnginesStateAndEachItemGivesItsEmissionForm)
{
    TF_eDoc_Nativo& console = Console();
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        EXPECT_EQ(tela.comboModo.Captions(), (QStringList{"Normal", "FS-DA", "SVC-SP", "EPEC", "NFF"}));
        EXPECT_EQ(tela.Label22.Caption(), "Situação SVC-SP");
        EXPECT_EQ(tela.lblAmbiente.Caption(), console.kitCTe.Ambiente == akProducao ? "Produção" : "Homologação");
        // SVC-RS is not in the list of this state, yet its form is checked too: the mapping works
        // on the item's text and not on what the combo holds.
        const std::pair<const char*, short> formas[] = {{"Normal", 1}, {"FS-DA", 5}, {"SVC-SP", 8},
                                                        {"EPEC", 4},   {"NFF", 3},   {"SVC-RS", 7}};
        for (const auto& [item, codigo] : formas) {
            EXPECT_EQ(FormaEmissaoCTeDoItem(item).codigo, codigo) << item;
            EXPECT_EQ(FormaEmissaoCTeDoItem(item).descricao, item) << item;
        }

        user.Expect("Deseja realmente mudar o Modo de Transmissão?", Answer::Yes);
        user.Expect("Modo de Emissão alterado com sucesso para Contingência NFF\rInforme o Motivo da Contingência.");
        user.Pick(tela.comboModo, "NFF");
        EXPECT_EQ(tela.formaEmissaoAtualCTe().codigo, 3);
        EXPECT_EQ(console.kitCTe.ModoOperacao(), cte::moNFF);
        user.Screenshot(tela, "TF_eDoc_Nativo_modo_cte");
        // The status check asks the services in their own modes and gives the user's back.
        static_cast<CTeMotor&>(tela.CTe()).verificarStatusCTe();
        EXPECT_EQ(console.kitCTe.ModoOperacao(), cte::moNFF);

        // Another state, and a company that forbids FS-DA: the item stays, marked, and keeps its form.
        console.vPermiteContigenciaFSDA = false;
        // The state decides the third item: SVC-SP for PR, SVC-RS for BA. The label of the second
        // service must name the same item, hence itens[2] below.
        const std::pair<const char*, QStringList> estados[] = {
            {"PR", {"Normal", "FS-DA (Desabilitado)", "SVC-SP", "EPEC", "NFF"}},
            {"BA", {"Normal", "FS-DA (Desabilitado)", "SVC-RS", "EPEC", "NFF"}},
        };
        for (const auto& [uf, itens] : estados) {
            console.kitCTe.SetUF(uf);
            // Neither the state nor the company's permission redraws the combo in this test; the
            // list is loaded again by hand after both have changed.
            tela.carregarModosCTe();
            EXPECT_EQ(tela.comboModo.Captions(), itens) << uf;
            EXPECT_EQ(tela.Label22.Caption(), "Situação " + itens[2]) << uf;
            EXPECT_FALSE(tela.comboModo.Items()[1].enabled);
        }
        // The mark added to a disabled item must not break the lookup by text: it still gives form
        // 5, as the plain "FS-DA" does.
        EXPECT_EQ(FormaEmissaoCTeDoItem("FS-DA (Desabilitado)").codigo, 5);
        user.Close(tela);
    });
    console.gerenciarViagem();
}
