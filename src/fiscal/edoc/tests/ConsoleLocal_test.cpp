// The local engines' console: the sample load list sent to the authority of this machine, and resolved.
#include "fiscal/edoc/IntegracoesRomaneio.h"
#include "fiscal/edoc/U_eDoc.h"

#include "componentes/kit/KitGovUtils.h"
#include "host/boletoweb/BoletoWebLocal.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "logistics/integracao/tests/Console.h"
#include "platform/core/DateTime.h"
#include "platform/core/Desktop.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/GridTexts.h"
#include "testing/Pdf.h"
#include "testing/Peers.h"
#include "testing/PrintCapture.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"
#include "testing/nfe/NFeTest.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Drives the note console of load list 1 through its screen, with an authority, mail sink and
// desktop of the test's own, and compares what the user reads with what the database and the
// services hold. The fixture invoices the load list and starts the services first; a test then
// bends data or replies by SQL or canned answers, and opens the console, whose steps run inside
// the modal screen. What the screen logged is copied into shared strings before it closes, and
// these grow over the openings of one test, so a test that judges a single run clears them first.
// Requests to the authority add up in the same way, hence the counts taken before a step and
// compared after it. The later fixture adds orders sold in cash on top of the same set-up.
struct ConsoleLocal : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
        // The services work on the same database file as the screen, and the directory named here
        // is the one from which Console reads nfeConfig.ini. Both places must name the same
        // directory, or the engine would load other settings than those of these services.
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        // The sink's port is known only once it runs, so it is written into company 1's parameters
        // here, before any console opens and could send a mail.
        Sql("UPDATE TALVO_NFE.PARAMETROS SET PORTA_SMTP = :P WHERE CODIGO_EMPRESA = 1", {{"P", smtp.Port()}});
    }

    /// The console of company 1 on the load list, its engine loaded from the settings beside the test's program.
    void Console(const std::function<void(TF_eDoc_Nativo&)>& passos)
    {
        // Adds load list 1 to the selection that the console reads. A test that wants load list 2
        // as well writes it just before it calls this method: the grid then shows the rows 1, 1,
        // 2. The selection is written again for each opening.
        GravaClausulaIn(14, 1);
        // The cast is to a reference, so a factory that returned another kind of console would
        // throw std::bad_cast here instead of letting the test go on with the wrong engine.
        auto& console = dynamic_cast<TF_eDoc_Nativo&>(criarGerenciadorEdoc(0, 1));
        // Loaded before the screen is shown, because opening it already asks the status services,
        // and those requests have to go where these settings point.
        console.kitNFe.LoadConfig(TestPath("programa") + "/nfeConfig.ini");
        // The mail sink speaks no TLS.
        console.kitNFe.EmailSettings.UseTLS = utNoTLSSupport;
        // The handler is registered before gerenciarRomaneio shows the screen and runs while that
        // call is waiting. The steps of the test come first, then the log is read, and the closing
        // comes last, since it ends the modal screen whose texts are being copied.
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
            passos(tela);
            // Appended, not assigned: after two openings the text holds both runs. A test that
            // counts or denies a phrase for the second run has to clear it before. Clearing this
            // one leaves the red and green lists as they are; they have to be cleared apart.
            log += tela.RichProgresso.Text();
            const QStringList linhas = tela.RichProgresso.Lines();
            // Lines of other colours reach the full text but neither list, so a check on the red
            // or green list proves the colour as well as the words.
            for (int i = 0; i < linhas.size(); ++i)
                if (tela.RichProgresso.LineColor(i) == Color::Red)
                    vermelhas << linhas[i];
                else if (tela.RichProgresso.LineColor(i) == Color::Green)
                    verdes << linhas[i];
            user.Close(tela);
        });
        // Returns once the handler has closed the screen, so the caller can check the log, the
        // database and the requests on the next line.
        console.gerenciarRomaneio();
    }

    /// The authority refuses the note of that number for its schema and authorises the others.
    void Recusa(int numero)
    {
        // The number is captured by value because the function outlives this call: it is run
        // later, when the batch arrives. It is asked about one note at a time, so a single batch
        // can end with one refusal and one authorisation. The tags around the number keep 1521
        // from being found inside an access key or a longer number.
        servicos.sefaz->Julgar = [numero](const QString& nota) {
            if (nota.contains(QString("<nNF>%1</nNF>").arg(numero)))
                return SefazLocal::Status{"225", "Rejeição: Falha no Schema XML da NFe"};
            return SefazLocal::Status{"100", "Autorizado o uso da NF-e"};
        };
    }

    // Nothing is ticked here: the console opens with the notes still to be sent already ticked.
    // Authorised ones are not, which is why the tests that act on them press the select-all button
    // first.
    void Envia()
    {
        Console([&](TF_eDoc_Nativo& tela) { user.Click(tela.btnEnvia); });
    }

    /// "Preview" with every note ticked (authorised notes are not ticked on the load list): the one file that it
    /// opens, named "Danfe" + date and time, read as text without blanks.
    QString Preview()
    {
        Console([&](TF_eDoc_Nativo& tela) {
            user.Click(tela.btnSelecionarTodos);
            user.Click(tela.btnPreview);
        });
        // Exactly one opened file is required before the first is read. On any other count the
        // failure is recorded with the names and the log, and an empty text is returned, so the
        // caller's searches for a key fail too instead of reading past the list.
        if (mesa.abertos.size() != 1) {
            ADD_FAILURE() << mesa.abertos.join('\n').toStdString() << log.toStdString();
            return {};
        }
        EXPECT_TRUE(QFileInfo(mesa.abertos[0]).fileName().contains(QRegularExpression("^Danfe\\d{14}\\.pdf$")))
            << mesa.abertos[0];
        // The printed access key is set in groups of digits. Without the blanks its 44 digits
        // stand in a row and can be searched for as the database stores them.
        return PdfReader::FromFile(mesa.abertos[0]).Text().remove(' ');
    }

    /// The load list's notes, by order.
    QStringList Notas(const QString& colunas)
    {
        // The columns are put into the statement as they are, so a caller may pass any expression
        // over F, the electronic note, and N, the outgoing note. Ordering by the order number
        // fixes the places: index 0 is order 7's note, 1521, and index 1 is order 8's, 1522. Notes
        // of load list 2 do not appear; tests that need them write their own query. Several
        // columns come back as one string, parted by "|".
        return SqlRows("SELECT " + colunas +
                       " FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                       "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO = 1 "
                       "ORDER BY N.SEQUENCIAL_PEDIDO");
    }

    /// What the notes sent to the authority say of their operation, each as its number, its nature and its items'
    /// CFOPs: "1521|NAME|5101,5102".
    QStringList Operacoes()
    {
        QStringList operacoes;
        // The lazy match ends at the first closing tag, so two notes in one batch give two
        // matches. The dot does not match a line break, so a note has to be written on one line to
        // be found.
        static const QRegularExpression nota("<infNFe.*?</infNFe>"), numero("<nNF>(\\d+)</nNF>"),
            natureza("<natOp>([^<]*)</natOp>"), cfop("<CFOP>(\\d+)</CFOP>");
        // Goes through the requests since the start of the test, so a note sent twice would appear
        // twice. That suits callers that send once.
        for (const PeerRequest& pedido : servicos.sefaz->Peer().Requests())
            if (pedido.path.endsWith("/NfeRecepcao4"))
                for (const auto& n : nota.globalMatch(pedido.Text())) {
                    // The CFOPs keep the order of the items and are not merged: two items under
                    // 5101 would give "5101,5101".
                    QStringList cfops;
                    for (const auto& c : cfop.globalMatch(n.captured()))
                        cfops << c.captured(1);
                    operacoes << numero.match(n.captured()).captured(1) + "|" +
                                     natureza.match(n.captured()).captured(1) + "|" + cfops.join(',');
                }
        return operacoes;
    }

    QString Nome(int cfop) { return NomeNatureza(*this, cfop); }

    /// The requests that reached the authority's service of that name.
    int Pedidos(const QString& servico)
    {
        // Counts from the start of the test, earlier sends included, so a test interested in one
        // step subtracts the count it took before. The slash demands the whole last part of the
        // path, while the part before it is ignored: the state's service and its contingency are
        // counted together, which is why one status refresh counts as two.
        int quantos = 0;
        for (const PeerRequest& pedido : servicos.sefaz->Peer().Requests())
            if (pedido.path.endsWith('/' + servico))
                ++quantos;
        return quantos;
    }

    SmtpSink smtp;
    ServicosEdocExemplo servicos;
    QString log;
    /// The log's lines written in red and in green.
    QStringList vermelhas, verdes;
    RecordingDesktop mesa;
    // Declared after the desktop whose address it takes. Members are destroyed in reverse order,
    // so this one goes first, and the current desktop is not left pointing at a destroyed
    // recorder.
    Temporarily<Desktop*> troca{Desktop::Current, &mesa};
};

} // namespace

TEST_F(ConsoleLocal, TheLoadListIsAuthorisedStoredAndMailedToTheRecipient)
{
    // One press of the send button has to carry both notes all the way: a batch, a protocol, the
    // stored XML, the invoice's state and the mail are checked in turn, each from the place where
    // it ends up and not from the log alone.
    Envia();
    EXPECT_TRUE(log.contains("Montando lote de envio NFe...")) << log;
    for (const QString& numero : Notas("F.NUMERO_DOCUMENTO"))
        EXPECT_TRUE(log.contains("NFe " + numero + " adicionado ao lote.")) << log;
    EXPECT_EQ(log.count(" : Autorizado o uso da NF-e"), 2) << log;
    // A green line for each note.
    QStringList autorizadas;
    // The log writes the number with nine digits, so 1521 is looked for as 000001521. The whole
    // list is compared, which also fixes the order of the lines and rules out a repeated one.
    for (const QString& numero : Notas("F.NUMERO_DOCUMENTO"))
        autorizadas << "NFe: " + numero.rightJustified(9, '0') + " : Autorizado o uso da NF-e";
    EXPECT_EQ(verdes.filter("NFe: "), autorizadas) << log;
    EXPECT_TRUE(vermelhas.filter("NFe: ").isEmpty()) << log;
    // Two notes but one request to the reception service: they travel in the same batch.
    EXPECT_EQ(Pedidos("NfeRecepcao4"), 1);
    // Each nullable column is turned into a letter, or "-" when it is null, so one string states
    // the whole row: "Apdr" is authorised, with protocol, authorisation date and receipt. A
    // missing receipt alone would read "Apd-".
    EXPECT_EQ(Notas("F.SITUACAO || NVL2(F.NUMERO_PROTOCOLO, 'p', '-') || NVL2(F.DATA_AUTORIZACAO, 'd', '-') || "
                    "NVL2(F.NUMERO_RECIBO, 'r', '-')"),
              (QStringList{"Apdr", "Apdr"}))
        << log;
    // An authorised note has issued its invoice.
    EXPECT_EQ(Notas("N.SITUACAO"), (QStringList{"I", "I"}));

    const QString arquivo = TestPath("autorizada.xml");
    WriteTextFile(arquivo, Notas("F.ARQUIVO_NFE").value(0), Encoding::Utf8);
    // The stored text is judged as the complete document, note and protocol together, against its
    // schema, and then its signature over the infNFe element is checked. A text altered after
    // signing, even by its encoding, would fail the second check.
    EXPECT_TRUE(XmllintAceita(arquivo, "procNFe_v4.00.xsd"));
    EXPECT_TRUE(XmlsecAceita(arquivo, "infNFe"));

    // Order 7's customer takes invoices at one address; order 8's at none.
    const auto correios = smtp.Received();
    // An assertion that ends the test, because the lines below read the first mail. Two notes were
    // authorised, so one mail also proves that a customer without an address does not stop the
    // other's.
    ASSERT_EQ(correios.size(), 1u);
    EXPECT_EQ(correios[0].recipients, QStringList{"compras@tresirmaos.example"});
    const QByteArray chave = Notas("F.CHAVE_ACESSO").value(0).toUtf8();
    EXPECT_TRUE(correios[0].data.contains(chave + ".pdf"));
    EXPECT_TRUE(correios[0].data.contains(chave + ".xml"));
}

// Each line is sold under the CFOP of its product's rule for the customer's state, and the note is named after the
// natures of its lines: within the state, to another state, abroad, and for goods resold under a rule of their own.
TEST_F(ConsoleLocal, EachNoteGoesUnderTheNatureOfItsLinesRulesAndEachLineUnderItsCfop)
{
    // The fixture has already invoiced the load list under the old rules. The new rule comes
    // first, then the invoicing is undone and done again, because the notes take their CFOPs when
    // they are invoiced; with the rule alone they would keep the former ones.
    TraseiroRevendido(*this);
    DesfazFaturamentoDoRomaneio(*this);
    FaturaRomaneio(1);
    Envia();
    // Order 7 (São Paulo): the picanha under the beef's rule, the traseiro under the resale's; order 8 (Paraná).
    EXPECT_EQ(Operacoes(),
              (QStringList{"1521|" + Nome(5101) + "/" + Nome(5102) + "|5101,5102", "1522|" + Nome(6101) + "|6101"}))
        << log;
    EXPECT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;
}

TEST_F(ConsoleLocal, ASaleAbroadGoesUnderTheExportRulesNature)
{
    // Customer 107 is order 8's. The state is changed before the load list is invoiced afresh, so
    // that the rule for sales abroad is chosen for that order, while order 7 stays a sale within
    // the country.
    Sql("UPDATE TALVO_FIN.CLIENTE SET UF = 'EX' WHERE CODIGO_CLIENTE = 107");
    DesfazFaturamentoDoRomaneio(*this);
    FaturaRomaneio(1);
    Envia();
    const QStringList operacoes = Operacoes();
    // Ends the test on a wrong count, since the next line reads the second element. Only the
    // nature and the CFOP are compared there, not the note's number.
    ASSERT_EQ(operacoes.size(), 2) << log;
    EXPECT_TRUE(operacoes[1].endsWith("|" + Nome(7101) + "|7101")) << operacoes[1].toStdString();
}

TEST_F(ConsoleLocal, ARejectedNoteGoesBackToTypingInTheNormalFormAndTheOtherIsAuthorised)
{
    // One refusal and one authorisation in a single batch: the state of each note has to follow
    // its own answer. The strings read number, state and form of issue, so "1521D1" is note 1521
    // back in typing in form 1, the normal one.
    Recusa(1521);
    Envia();
    EXPECT_EQ(Notas("F.NUMERO_DOCUMENTO || F.SITUACAO || F.FORMA_EMISSAO"), (QStringList{"1521D1", "1522A1"})) << log;
    EXPECT_EQ(Notas("N.SITUACAO"), (QStringList{"F", "I"})) << "only the authorised note issues its invoice";
    EXPECT_EQ(vermelhas.filter("NFe: "),
              QStringList{"NFe: 000001521 : Código 225  Rejeição: Falha no Schema XML da NFe"})
        << log;
    EXPECT_EQ(verdes.filter("NFe: "), QStringList{"NFe: 000001522 : Autorizado o uso da NF-e"}) << log;
    // The authorised note here is 1522, whose customer has no invoice address, and 1521's customer
    // has one. An empty sink therefore shows that the refused note was not mailed.
    EXPECT_TRUE(smtp.Received().empty());
}

TEST_F(ConsoleLocal, ABatchRefusedAtReceptionStaysInProcessingAndResolveSettlesIt)
{
    // This canned answer takes the place of the authority's own reception, so the notes never
    // reach its records. It refuses the batch as a whole and carries no receipt, which leaves the
    // console with nothing to ask about later and both notes in processing.
    servicos.sefaz->Peer().On(
        "POST", "/SP/NfeRecepcao4",
        {"<retEnviNFe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb>"
         "<verAplic>SP_NFE_PL009_V4</verAplic><cStat>215</cStat><xMotivo>Rejeição: Falha no schema XML</xMotivo>"
         "<cUF>35</cUF><dhRecbto>2026-12-29T10:00:00-03:00</dhRecbto></retEnviNFe>"});
    Envia();
    // Without a receipt no receipt is asked for, and the authority's own reason is shown.
    EXPECT_EQ(Pedidos("NfeRetRecepcao4"), 0);
    EXPECT_TRUE(vermelhas.contains("Código 215  Rejeição: Falha no schema XML")) << log;
    EXPECT_EQ(Notas("F.SITUACAO || NVL2(F.NUMERO_RECIBO, 'r', '-')"), (QStringList{"P-", "P-"})) << log;

    // The authority never saw them: each goes back to typing.
    log.clear();
    // Without a receipt the notes are asked about one by one, by key: two "Consultando" lines.
    // Only the reception was replaced, so the consult service answers from its own records, which
    // do not hold them, and code 217 sends each back to typing.
    Console([&](TF_eDoc_Nativo& tela) { user.Click(tela.btnResolve); });
    EXPECT_EQ(Notas("F.SITUACAO || F.FORMA_EMISSAO"), (QStringList{"D1", "D1"})) << log;
    EXPECT_EQ(log.count("Consultando NFe ..."), 2) << log;
    EXPECT_TRUE(log.contains(": Código 217  Rejeição: NF-e não consta na base de dados da SEFAZ")) << log;
}

TEST_F(ConsoleLocal, NotesOfOneReceiptAreResolvedTogetherOnceTheUserAgrees)
{
    Envia();
    ASSERT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;
    // The answer to the receipt was lost: both notes wait in processing, with the receipt and without XML.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P', NUMERO_PROTOCOLO = NULL, ARQUIVO_NFE = NULL "
        "WHERE SITUACAO = 'A'");
    // Taken after the send and before the resolve. The later checks compare with this number, so
    // consults made by the send itself do not matter.
    const int consultas = Pedidos("NfeConsulta4");

    log.clear();
    // The question comes up inside the click, so its answer is queued before the console opens. It
    // is asked because both notes carry the same receipt; in the second half, where the receipts
    // are cleared, no question is expected.
    user.Expect("Deseja resolver todos os documentos em \"Processamento\" deste mesmo Lote/Recibo?", Answer::Yes);
    Console([&](TF_eDoc_Nativo& tela) { user.Click(tela.btnResolve); });
    EXPECT_EQ(Notas("F.SITUACAO || NVL2(F.NUMERO_PROTOCOLO, 'p', '-') || NVL2(F.ARQUIVO_NFE, 'x', '-')"),
              (QStringList{"Apx", "Apx"}))
        << log;
    // Unchanged although both notes were settled: one answer to the receipt covered them, without
    // a consult by key.
    EXPECT_EQ(Pedidos("NfeConsulta4"), consultas);
    EXPECT_EQ(log.count(" : Autorizado o uso da NF-e"), 2) << log;

    // A note alone in its receipt is asked about by its key.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P', NUMERO_PROTOCOLO = NULL, NUMERO_RECIBO = NULL "
        "WHERE SITUACAO = 'A'");
    Console([&](TF_eDoc_Nativo& tela) { user.Click(tela.btnResolve); });
    // Two more than before, one for each note, now that neither has a receipt to ask by.
    EXPECT_EQ(Pedidos("NfeConsulta4"), consultas + 2);
    EXPECT_EQ(Notas("F.SITUACAO || NVL2(F.NUMERO_PROTOCOLO, 'p', '-')"), (QStringList{"Ap", "Ap"})) << log;
}

TEST_F(ConsoleLocal, ResolveRunsOnlyInTheNormalForm)
{
    // Both notes are put in processing, so the state is one that the resolve accepts, and the mode
    // of transmission is the sole ground left for refusing it.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P'");
    Console([&](TF_eDoc_Nativo& tela) {
        // The dialogues are queued in the order in which they will come. Picking the mode uses up
        // the first two, the question and the notice; the refusal belongs to the click on the
        // resolve button. It has to come before any consult, as the count of zero below shows.
        user.Expect("Deseja realmente mudar o Modo de Transmissão?", Answer::Yes);
        user.Expect("Modo de Emissão alterado com sucesso para Contingência SVC-AN\nInforme o Motivo da Contingência.");
        user.Pick(tela.comboModo, "SVC-AN");
        user.Expect("Atenção! Somente é possível utilizar o Resolve no modo Normal!");
        user.Click(tela.btnResolve);
    });
    EXPECT_EQ(Pedidos("NfeConsulta4"), 0);
    EXPECT_EQ(Notas("F.SITUACAO"), (QStringList{"P", "P"}));
}

TEST_F(ConsoleLocal, ASendOfANoteAlreadyInProcessingWithoutTheContingencysReasonIsToldBothAndSendsNothing)
{
    // One note goes to processing and the other stays in typing, so the selection mixes a note
    // that may not be sent with one that may.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = (SELECT MIN(ID_NOTA_FISCAL) FROM "
        "TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1)");
    Console([&](TF_eDoc_Nativo& tela) {
        user.Expect("Deseja realmente mudar o Modo de Transmissão?", Answer::Yes);
        user.Expect("Modo de Emissão alterado com sucesso para Contingência SVC-AN\nInforme o Motivo da Contingência.");
        user.Pick(tela.comboModo, "SVC-AN");
        user.Click(tela.btnSelecionarTodos);
        // Both warnings come from the one click, this one first: the check of the notes' states
        // does not cut short the check of the reason. Only after both does the send give up, with
        // no request made and no state changed.
        user.Expect("Atenção! Somente é permitido enviar NFe em Digitação!\nUtilize o botão resolver caso tenha NFe "
                    "em Processamento.");
        user.Expect("Atenção! Informe o motivo da Contingência para prosseguir! ");
        user.Click(tela.btnEnvia);
    });
    EXPECT_EQ(Pedidos("NfeRecepcao4"), 0);
    QStringList situacoes = Notas("F.SITUACAO");
    // The note put in processing is the one with the lowest identifier, which need not belong to
    // the first order. Sorting makes the comparison hold whichever of the two it is.
    situacoes.sort();
    EXPECT_EQ(situacoes, (QStringList{"D", "P"}));
}

TEST_F(ConsoleLocal, BackInTheNormalModeNoReasonStandsAndTheNextContingencyAsksForItsOwn)
{
    // The parameter holds the list of reasons in one text, parted by semicolons; the combo box
    // offers each as an item. It is written before the console opens.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET EDOC_MOTIVOS_CONTINGENCIA = 'Sefaz fora do ar;Problemas técnicos' WHERE "
        "CODIGO_EMPRESA = 1");
    Console([&](TF_eDoc_Nativo& tela) {
        // Each change of mode brings a question and then a notice, so both are queued before the
        // pick that raises them.
        const auto modo = [&](const QString& item, const QString& aviso) {
            user.Expect("Deseja realmente mudar o Modo de Transmissão?", Answer::Yes);
            user.Expect(aviso);
            user.Pick(tela.comboModo, item);
        };
        const QString contingencia = "Modo de Emissão alterado com sucesso para Contingência SVC-AN\nInforme o Motivo "
                                     "da Contingência.";
        modo("SVC-AN", contingencia);
        user.Pick(tela.ComboBoxMotivoContingencia, "Sefaz fora do ar");
        modo("Normal", "Modo de Emissão alterado com sucesso para Normal");
        // An index of -1 means that nothing is chosen. The reason picked for the first contingency
        // has to be gone here, or the second one would start with it and the warning expected
        // below would not appear.
        EXPECT_EQ(tela.ComboBoxMotivoContingencia.ItemIndex(), -1);
        modo("SVC-AN", contingencia);
        user.Click(tela.btnSelecionarTodos);
        user.Expect("Atenção! Informe o motivo da Contingência para prosseguir! ");
        user.Click(tela.btnEnvia);
    });
    EXPECT_EQ(Pedidos("NfeRecepcao4"), 0);
}

TEST_F(ConsoleLocal, ANoteFoundCancelledIsCancelledInTheDatabaseWithItsOwnDateAndJustification)
{
    Envia();
    const QStringList chaves = Notas("F.CHAVE_ACESSO");
    const QStringList ids = Notas("F.ID_NOTA_FISCAL");
    ASSERT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;
    // A second engine with the same settings cancels the first note at the authority without
    // passing through the console, so the database knows nothing of the cancellation until the
    // resolve asks.
    TKitNFe kit;
    kit.LoadConfig(TestPath("programa") + "/nfeConfig.ini");
    kit.CancelarNFeEvento(chaves[0], Notas("F.NUMERO_PROTOCOLO").value(0), "Pedido cancelado pelo cliente",
                          TKitGovUtils::DataHoraNoFusoSemZona(Now(), "-03:00"), 1, "", "1");
    // The first note waits for its answer; the second was cancelled earlier, on another day and for another reason.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P', NUMERO_RECIBO = NULL WHERE ID_NOTA_FISCAL = :ID",
        {{"ID", ids[0]}});
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET JUSTIFICATIVA_CANCELAMENTO = 'Pedido lançado em duplicidade', "
        "DATA_CANCELAMENTO = TO_DATE('01/02/2026', 'dd/mm/yyyy') WHERE ID_NOTA_FISCAL = :ID",
        {{"ID", ids[1]}});

    Console([&](TF_eDoc_Nativo& tela) {
        // Leaves the screen's cancellation query standing on the second note on purpose. If the
        // resolve read its reason or date from that query instead of from the note it is settling,
        // the first note would come out with the date 01/02/2026 and the reason "Pedido lançado em
        // duplicidade".
        tela.Q_cancelamento.Reopen({{"ID_NOTA_FISCAL", ids[1]}});
        user.Click(tela.btnResolve);
    });
    // The first note is cancelled and names the user who did it. The second, which merely carried
    // old cancellation data, stays authorised and without a user.
    EXPECT_EQ(Notas("F.SITUACAO || NVL2(F.USUARIO_CANCELAMENTO, 'u', '-')"), (QStringList{"Cu", "A-"})) << log;
    EXPECT_EQ(
        Notas("NVL(F.JUSTIFICATIVA_CANCELAMENTO, '-') || '|' || NVL(TO_CHAR(F.DATA_CANCELAMENTO, 'yyyymmdd'), '-')")
            .value(0),
        // The date is the authority's, which keeps the time of Brasília whatever the machine's zone.
        "Erro na Digitação da Nota Fiscal|" + FormatDateTime("yyyymmdd", NowAt(-3 * 60)));
    // The cancellation has to reach the outgoing note of the sale too, not just the electronic
    // one.
    EXPECT_EQ(
        Scalar("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :ID", {{"ID", ids[0]}}).AsString(),
        "C");
    EXPECT_TRUE(log.contains(" : Cancelamento de NF-e homologado")) << log;
}

// A consult's reply marks the note that "Resolve" asked about only when it names that note's key, under a protocol
// in digits that no other note carries, at a time between the note's issue and now; a cancellation only with its
// event. Any other reply leaves the note as it was, says why in red, and the next "Resolve" asks again.
TEST_F(ConsoleLocal, AConsultReplyForAnotherNoteOrWithoutProofChangesNothing)
{
    Envia();
    ASSERT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;
    const QStringList chaves = Notas("F.CHAVE_ACESSO");
    const QString outroProtocolo = Notas("F.NUMERO_PROTOCOLO").value(1);
    const QString id = Notas("F.ID_NOTA_FISCAL").value(0);
    // The receipt is cleared together with the protocol so that the note is asked about by its
    // key, which leads to the consult service whose replies are forged below. The second note
    // stays authorised and lends its key and its protocol to the cases.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P', NUMERO_PROTOCOLO = NULL, NUMERO_RECIBO = NULL "
        "WHERE ID_NOTA_FISCAL = :ID",
        {{"ID", id}});
    const TDateTime emissao =
        Scalar("SELECT DATA_EMISSAO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", id}}).AsDateTime();
    const QString agora = TKitGovUtils::DataHoraNoFuso(Now(), "-03:00");

    // A null date leaves the whole dhRecbto element out, which is how the "no date" case is made.
    // The other arguments are written as they come, so a wrong key or a broken protocol reaches
    // the reply unchanged.
    const auto protocolo = [](const QString& chave, const QString& numero, const QString& data, const char* cStat) {
        return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP</verAplic><chNFe>" + chave + "</chNFe>" +
               (data.isNull() ? QString() : "<dhRecbto>" + data + "</dhRecbto>") + "<nProt>" + numero +
               "</nProt><cStat>" + cStat + "</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>";
    };
    const auto cancelamento = [](const QString& chave, const QString& data) {
        return "<procEventoNFe versao=\"1.00\"><retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><cStat>135</cStat>"
               "<chNFe>" +
               chave + "</chNFe><tpEvento>110111</tpEvento><nProt>135269900000001</nProt><dhRegEvento>" + data +
               "</dhRegEvento></infEvento></retEvento></procEventoNFe>";
    };
    // The outer key is that of the note asked about in every case. A foreign key therefore sits
    // only in the protocol or the event inside, and a check of the outer key alone would let it
    // through.
    const auto consulta = [&](const char* cStat, const QString& corpo) {
        return PeerReply{("<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                          "<verAplic>SP</verAplic><cStat>" +
                          QString(cStat) + "</cStat><xMotivo>Resposta</xMotivo><cUF>35</cUF><chNFe>" + chaves[0] +
                          "</chNFe>" + corpo + "</retConsSitNFe>")
                             .toUtf8()};
    };
    // A number that neither note carries, so the cases that use it cannot be refused as another
    // document's protocol and have to be refused for their own fault.
    const QString novo = "135260000099999";
    // Every case spoils one thing and keeps the rest valid, beside a fragment of the reason it
    // must be refused for. The second one, for example, has a good authorisation for the right
    // key, and only its cancellation event names the other note. The date cases use a time long
    // before the issue, one far ahead and one exactly a day before it, as TDateTime counts in
    // days. The broken protocols are the digits of the valid one with a character put after the
    // fifth.
    const struct {
        const char* caso;
        PeerReply resposta;
        const char* motivo;
    } casos[] = {
        {"the other note's authorisation", consulta("100", protocolo(chaves[1], outroProtocolo, agora, "100")),
         "a chave do retorno"},
        {"the other note's cancellation",
         consulta("101", protocolo(chaves[0], novo, agora, "100") + cancelamento(chaves[1], agora)),
         "a chave do retorno"},
        {"the other note's denial", consulta("110", protocolo(chaves[1], novo, agora, "110")), "a chave do retorno"},
        {"a cancellation without its event", consulta("101", protocolo(chaves[0], novo, agora, "100")),
         "protocolo de cancelamento"},
        {"no date", consulta("100", protocolo(chaves[0], novo, QString(), "100")), "data de autorização"},
        {"1990", consulta("100", protocolo(chaves[0], novo, "1990-05-20T10:20:30-03:00", "100")),
         "data de autorização"},
        {"2099", consulta("100", protocolo(chaves[0], novo, "2099-05-20T10:20:30-03:00", "100")),
         "data de autorização"},
        {"the day before the issue",
         consulta("100", protocolo(chaves[0], novo, TKitGovUtils::DataHoraNoFuso(emissao - 1, "-03:00"), "100")),
         "data de autorização"},
        {"U+200B in the protocol",
         consulta("100", protocolo(chaves[0], QString::fromUtf16(u"13526\u200B0000099999"), agora, "100")),
         "protocolo de autorização"},
        {"line feed in the protocol", consulta("100", protocolo(chaves[0], "13526&#10;0000099999", agora, "100")),
         "protocolo de autorização"},
        {"the other note's protocol", consulta("100", protocolo(chaves[0], outroProtocolo, agora, "100")),
         "já é de outro documento"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The new answer replaces that of the case before. As each refusal leaves the note in
        // processing, the same note can be asked about again in the next turn without being set up
        // anew.
        servicos.sefaz->Peer().On("POST", "/SP/NfeConsulta4", caso.resposta);
        log.clear();
        // The red lines are cleared along with the log, because the checks below want exactly one
        // refusal from this turn.
        vermelhas.clear();
        Console([&](TF_eDoc_Nativo& tela) { user.Click(tela.btnResolve); });
        // A null joins as nothing, so "P//-" is a note in processing with no protocol, and with no
        // cancellation protocol, which is written "-". The second note's row is compared as well:
        // a reply that names it must not change it either.
        EXPECT_EQ(Notas("F.SITUACAO || '/' || F.NUMERO_PROTOCOLO || '/' || NVL(F.NUMERO_PROTOCOLO_CANCELAMENTO, '-')"),
                  (QStringList{"P//-", "A/" + outroProtocolo + "/-"}))
            << log;
        EXPECT_EQ(vermelhas.filter("Retorno recusado: ").size(), 1) << log;
        // Together with the line before, this shows one refusal with one reason. A reply refused
        // for the wrong reason fails here even though the note was left alone.
        EXPECT_EQ(vermelhas.filter(caso.motivo).size(), 1) << log;
    }
    // Asked again, the authority's proof for this note authorises it.
    servicos.sefaz->Peer().On("POST", "/SP/NfeConsulta4", consulta("100", protocolo(chaves[0], novo, agora, "100")));
    // The same note and the same protocol number as in the refused cases, now with the right key
    // and a time between issue and now. Its acceptance shows that the cases above were refused for
    // their faults and that the refusals left nothing behind to block it.
    Console([&](TF_eDoc_Nativo& tela) { user.Click(tela.btnResolve); });
    EXPECT_EQ(Notas("F.SITUACAO || '/' || F.NUMERO_PROTOCOLO"), (QStringList{"A/" + novo, "A/" + outroProtocolo}))
        << log;
}

TEST_F(ConsoleLocal, ACarrierRefusedForTheThirdNoteStopsTheSendWithTheFirstTwoInProcessingAndNothingPosted)
{
    // Load list 2 goes with load list 1, and its note's carrier may not take the company's notes.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 302 WHERE SEQUENCIAL_ROMANEIO = 2");
    // The rule names carrier 302 for company 1, and its message is what the user has to see. Load
    // list 1 keeps its own carrier, so its two notes pass the check and the third does not.
    Sql("INSERT INTO TALVO_NFE.REGRA_TRANSPORTADORA (CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, MENSAGEM) "
        "VALUES (1, 302, 'Transportadora sem seguro vigente!')");
    GravaClausulaIn(14, 2);
    Console([&](TF_eDoc_Nativo& tela) {
        // The rows come by load list, the two notes of the first before the one of the second. The
        // refusal therefore comes after two notes have already been made ready, which is the case
        // under test.
        EXPECT_EQ(ColumnTexts(tela.GridRomaneio, "SEQUENCIAL_ROMANEIO"), (QStringList{"1", "1", "2"}));
        user.Click(tela.btnEnvia);
    });
    // The batch is posted after the last note has been checked, so a refusal at the third leaves
    // nothing sent. The first two stay in processing all the same, because each note changes state
    // as it is made ready.
    EXPECT_EQ(Pedidos("NfeRecepcao4"), 0) << log;
    EXPECT_EQ(Notas("F.SITUACAO"), (QStringList{"P", "P"})) << log;
    // The third entered processing before its check refused it, as a failed send leaves its notes.
    EXPECT_EQ(SqlRows("SELECT F.SITUACAO || NVL2(F.NUMERO_RECIBO, 'r', '-') FROM TALVO_NFE.NOTA_FISCAL F, "
                      "TALVO_MAT.NOTA_SAIDA N WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO = 2"),
              QStringList{"P-"})
        << log;
    EXPECT_EQ(vermelhas.filter("Transportadora sem seguro vigente!").size(), 1) << log;
    EXPECT_TRUE(smtp.Received().empty());
}

TEST_F(ConsoleLocal, ANoteRegisteredInEpecIsTransmittedOnceMoreAtOnceAndNoMore)
{
    // Both notes were registered in EPEC earlier, and the authority keeps them in processing; after a dozen
    // transmissions it gives in, so that endless re-sending fails the test instead of hanging it.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 4, CONTINGENCIA_DATA = SYSDATE, "
        "CONTINGENCIA_JUSTIFICATIVA = 'Falha de comunicação com a SEFAZ autorizadora' WHERE CODIGO_EMPRESA = 1");
    // Captured by reference and counted per note, not per batch. The count is raised before it is
    // compared, so the first twelve answers say that the batch is in processing and the thirteenth
    // is the first to authorise.
    int julgadas = 0;
    servicos.sefaz->Julgar = [&julgadas](const QString&) {
        return ++julgadas > 12 ? SefazLocal::Status{"100", "Autorizado o uso da NF-e"}
                               : SefazLocal::Status{"105", "Lote em processamento"};
    };
    Envia();
    // Three receptions are the first batch with both notes and then one more transmission for
    // each. The judgements are two, one and one, four in all, which is the number of lines with
    // code 105 and well under the twelve after which the authority gives in.
    EXPECT_EQ(Pedidos("NfeRecepcao4"), 3) << log;
    EXPECT_EQ(log.count("Envio NFe..."), 2) << log;
    EXPECT_EQ(log.count(": Código 105  Lote em processamento"), 4) << log;
    EXPECT_EQ(Notas("F.SITUACAO || F.FORMA_EMISSAO"), (QStringList{"P4", "P4"})) << log;
}

// Notes issued in EPEC whose signed text is stored are sent again as one batch by a caller of the console, and each
// takes the authority's answer; one that the batch does not hold keeps its state.
TEST_F(ConsoleLocal, TheStoredEpecNotesSentAsOneBatchTakeTheirAuthorisation)
{
    // Both notes signed and sent, and held in processing; what an EPEC issue stores is each signed note alone.
    servicos.sefaz->Julgar = [](const QString&) { return SefazLocal::Status{"105", "Lote em processamento"}; };
    Envia();
    // The bodies of all requests are joined into one text, so the search below need not know which
    // request carried which note.
    QString enviado;
    for (const PeerRequest& pedido : servicos.sefaz->Peer().Requests())
        enviado += QString::fromUtf8(pedido.body);
    for (const QString& linha : Notas("F.ID_NOTA_FISCAL || ' ' || F.CHAVE_ACESSO")) {
        // The pattern has to find the whole element of one note in a batch of two. The part that
        // forbids a closing tag before the Id keeps a match from starting at the first note and
        // running on into the second: for the key of 1522 it has to begin at 1522's own opening
        // tag. The classes of blanks and non-blanks let it cross line breaks, which a plain dot
        // would not.
        const QRegularExpressionMatch nota = QRegularExpression("<NFe[^>]*>(?:(?!</NFe>)[\\s\\S])*Id=\"NFe" +
                                                                linha.section(' ', 1) + "\"[\\s\\S]*?</NFe>")
                                                 .match(enviado);
        ASSERT_TRUE(nota.hasMatch()) << linha.toStdString();
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :X WHERE ID_NOTA_FISCAL = " + linha.section(' ', 0, 0),
            {{"X", nota.captured()}});
    }
    // The form of issue becomes EPEC and the receipt of the first send is cleared. The receipt
    // found at the end of the test can then only come from the second send.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 4, NUMERO_RECIBO = NULL, CONTINGENCIA_DATA = SYSDATE, "
        "CONTINGENCIA_JUSTIFICATIVA = 'Falha de comunicação com a SEFAZ autorizadora' WHERE CODIGO_EMPRESA = 1");
    ASSERT_EQ(Notas("F.SITUACAO"), (QStringList{"P", "P"})) << log;

    servicos.sefaz->Julgar = [](const QString&) { return SefazLocal::Status{"100", "Autorizado o uso da NF-e"}; };
    const int recepcoes = Pedidos("NfeRecepcao4");
    log.clear();
    Console([&](TF_eDoc_Nativo& tela) {
        // Only the first note is handed over, from its first row.
        TQuery notas{"SELECT F.ARQUIVO_NFE, F.CHAVE_ACESSO, F.ID_NOTA_FISCAL FROM TALVO_NFE.NOTA_FISCAL F, "
                     "TALVO_MAT.NOTA_SAIDA N WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO = 1 "
                     "ORDER BY N.SEQUENCIAL_PEDIDO FETCH FIRST 1 ROWS ONLY"};
        notas.Open();
        tela.enviar_nfeEpec_completo(notas);
    });
    EXPECT_EQ(Pedidos("NfeRecepcao4"), recepcoes + 1) << log;
    EXPECT_TRUE(log.contains("Processando retorno...")) << log;
    // Both notes fulfil the same conditions in the database, but just the one in the query was
    // sent. The other stays in processing even though the authority would now authorise it.
    EXPECT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "P"})) << log;
    EXPECT_EQ(Notas("NVL2(F.NUMERO_RECIBO, 'recibo', '-')").front(), "recibo") << log;
}

namespace {

/// The credit service's calls, in order, as "PROCEDURE number".
QStringList ChamadasSupplierPay(SampleDatabase& banco)
{
    // The identifiers of the calls give their order. The join brings in the document number, so
    // the expected lists can be written with the numbers that the user knows.
    return banco.SqlRows("SELECT C.PROCEDIMENTO || ' ' || F.NUMERO_DOCUMENTO FROM TALVO_VEN.SUPPLIER_PAY_CHAMADA C, "
                         "TALVO_NFE.NOTA_FISCAL F WHERE F.ID_NOTA_FISCAL = C.ID_NOTA_FISCAL "
                         "ORDER BY C.ID_SUPPLIER_PAY_CHAMADA");
}

} // namespace

TEST_F(ConsoleLocal, TheCreditServiceRevalidatesBeforeTheSendAndInvoicesAfterIt)
{
    // Both customers buy on the credit service; the invoicing of order 8's note is refused.
    Sql("UPDATE TALVO_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = 2 WHERE CODIGO_CLIENTE IN (104, 107)");
    // The refusal is tied to the second note's identifier and to the invoicing step, so both
    // revalidations pass and the first note goes through to its boletos.
    Sql("INSERT INTO TALVO_VEN.SUPPLIER_PAY_RECUSA (PROCEDIMENTO, ID_NOTA_FISCAL, MENSAGEM) VALUES "
        "('ENVIARFATURAMENTO', :ID, 'Limite do cliente indisponível')",
        {{"ID", Notas("F.ID_NOTA_FISCAL").value(1)}});
    Envia();
    // A refused call leaves no trace at the service.
    EXPECT_EQ(ChamadasSupplierPay(*this), (QStringList{"REVALIDARPREAUTORIZACAO 1521", "REVALIDARPREAUTORIZACAO 1522",
                                                       "ENVIARFATURAMENTO 1521", "SOLICITARBOLETOS 1521"}))
        << log;
    EXPECT_EQ(log.count("Supplier Pay - Pré-Autorizações - Ok"), 2) << log;
    EXPECT_TRUE(log.contains("Supplier Pay - Faturamento OK")) << log;
    EXPECT_TRUE(log.contains("Limite do cliente indisponível")) << log;
    EXPECT_TRUE(log.contains("Supplier Pay - Boletos Ok")) << log;
    // The refused note waits in processing for a resolve, which invoices it.
    EXPECT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "P"})) << log;
    Sql("DELETE FROM TALVO_VEN.SUPPLIER_PAY_RECUSA");
    user.Expect("Deseja resolver todos os documentos em \"Processamento\" deste mesmo Lote/Recibo?", Answer::Yes);
    Console([&](TF_eDoc_Nativo& tela) { user.Click(tela.btnResolve); });
    EXPECT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;
    // The first four calls are those of the send. After them come only 1522's invoicing and its
    // boletos: the resolve neither revalidates the note nor repeats anything for 1521.
    EXPECT_EQ(ChamadasSupplierPay(*this).mid(4), (QStringList{"ENVIARFATURAMENTO 1522", "SOLICITARBOLETOS 1522"}))
        << log;
}

TEST_F(ConsoleLocal, AResolveThatTheSelectionRefusesTellsTheCreditServiceNothing)
{
    // Both notes are authorised, and the credit service never heard of them: a refused resolve leaves them be.
    Envia();
    ASSERT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;
    // The customers are moved to the credit service after the send, so the send itself made no
    // call, and the list of calls at the end shows what the resolve did.
    Sql("UPDATE TALVO_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = 2 WHERE CODIGO_CLIENTE IN (104, 107)");
    log.clear();
    user.Expect("Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha NFe "
                "em Digitação.");
    Console([&](TF_eDoc_Nativo& tela) {
        // The notes are authorised and so not ticked when the console opens. They have to be
        // selected by hand for the resolve to have something to refuse.
        user.Click(tela.btnSelecionarTodos);
        user.Click(tela.btnResolve);
    });
    EXPECT_EQ(Pedidos("NfeConsulta4"), 0);
    EXPECT_EQ(ChamadasSupplierPay(*this), QStringList{}) << log;
}

TEST_F(ConsoleLocal, ARefusedRevalidationEndsTheSendBeforeAnyNoteIsSent)
{
    Sql("UPDATE TALVO_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = 2 WHERE CODIGO_CLIENTE = 104");
    // No note is named in this refusal, unlike the one tied to a single note in the test of the
    // successful send. Only order 7's customer buys on the credit service here.
    Sql("INSERT INTO TALVO_VEN.SUPPLIER_PAY_RECUSA (PROCEDIMENTO, MENSAGEM) VALUES ('REVALIDARPREAUTORIZACAO', "
        "'Pré-autorização vencida')");
    Envia();
    EXPECT_EQ(Pedidos("NfeRecepcao4"), 0);
    // Both notes are still in typing, 1522 too, although its customer has nothing to do with the
    // credit service. The revalidation comes before the notes change state, so a refusal leaves no
    // note in processing that would need a resolve.
    EXPECT_EQ(Notas("F.SITUACAO"), (QStringList{"D", "D"}));
    EXPECT_TRUE(log.contains("Pré-autorização vencida")) << log;
    // No note is authorised: the carrier hears nothing.
    EXPECT_FALSE(log.contains("Transportadora")) << log;
}

TEST_F(ConsoleLocal, ACardSaleIsCapturedOnceItsNoteIsAuthorised)
{
    HttpPeer checkout;
    // The token is stored with a day still to run, so no new one has to be asked for. This is why
    // the checkout is expected to receive exactly one request, the capture itself.
    Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = :URL, TOKEN = 'segredo', VALIDADE_TOKEN = SYSDATE + 1 "
        "WHERE ID_INTEGRACAO_API = 2",
        {{"URL", checkout.Url()}});
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET TIPO_INTEGRACAO_API = 1 WHERE ID_ESPECIE_COBRANCA = 6");
    Sql("UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 6, ID_LINK = 'lnk-7', ORDER_NUMBER_LINK = 'ord-7', "
        "CARTAO_SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = 7");
    // The authorisation of the card stands for five more days, so the capture is made within its
    // term. The order is linked to it by its number, and the capture goes to the address of the
    // order number "ord-7".
    Sql("INSERT INTO TALVO_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
        "OPERACAO, VALOR, STATUS, VIGENCIA_AUTORIZACAO) VALUES (1, 7, 'A', 20000, 7, SYSDATE + 5)");
    checkout.On("PUT", "/api/orders/ord-7/capture", PeerReply{R"({"status":2})"});
    Envia();
    ASSERT_EQ(checkout.Requests().size(), 1u) << log;
    EXPECT_TRUE(log.contains("Integração Vendas Cartão - Atualizando valor da transação ...NFE 1521")) << log;
    EXPECT_TRUE(log.contains("Integração Vendas Cartão - Transação OK")) << log;
    EXPECT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;
    // Sold on no one else's platform, the card names the acquirer that pays it.
    const QString xml = Notas("F.ARQUIVO_NFE").join('\n');
    EXPECT_TRUE(xml.contains("<card><tpIntegra>1</tpIntegra><CNPJ>27450183000101</CNPJ>")) << xml;
}

TEST_F(ConsoleLocal, TheCarrierIsToldWhichNotesTravelOnTheLoadList)
{
    Envia();
    const QStringList enderecos =
        SqlRows("SELECT EM.EMAIL FROM TALVO_VEN.ENTIDADE_EMAIL EM, TALVO_VEN.TRANSPORTADORA T WHERE "
                "T.SEQUENCIAL_TRANSPORTADORA = 301 AND EM.ID_ENTIDADE = T.ID_ENTIDADE ORDER BY EM.EMAIL");
    ASSERT_FALSE(enderecos.isEmpty());
    // One notification for each address of the carrier, both lists sorted: by the order of
    // creation here and by address above. A missing, doubled or misplaced recipient makes them
    // differ.
    EXPECT_EQ(SqlRows("SELECT DESTINATARIO FROM TALVO.NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = 3 "
                      "ORDER BY ID_NOTIFICACAO"),
              enderecos);
    // Five columns of the first notification arrive as one string and are split again. The message
    // is the last of them, and the count of five is asserted before the parts are read, so a bar
    // inside a value would be noticed.
    const QStringList mensagem = SqlRows("SELECT ASSUNTO, REMETENTE, TABELA, ENVIADO, MENSAGEM FROM TALVO.NOTIFICACAO "
                                         "WHERE ID_PROCESSO_NOTIFICACAO = 3")
                                     .value(0)
                                     .split('|');
    const QString empresa = Scalar("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    ASSERT_EQ(mensagem.size(), 5);
    EXPECT_EQ(mensagem[0], "Romaneio 1 - " + empresa);
    EXPECT_EQ(mensagem[1], Scalar("SELECT MAIL_FATURAMENTO_SAIDA FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    // The table and the sent flag are compared in one go: the flag is still 0, so the message has
    // been stored but not yet marked as sent.
    EXPECT_EQ(mensagem[2] + mensagem[3], "TALVO_NFE.NOTA_FISCAL0");
    const QStringList nota =
        Notas("F.CHAVE_ACESSO || '|' || TO_CHAR(F.DATA_EMISSAO, 'dd/mm/yyyy')").value(0).split('|');
    // The start of the message is compared to the letter, with carriage return and line feed at
    // each line end and decimal commas. The key and the date of issue come from the database, as
    // they change from run to run.
    EXPECT_TRUE(mensagem[4].startsWith("Prezada Transportes Rota Fria Ltda,\r\nseguem as notas do romaneio 1, veículo "
                                       "VGP7C08:\r\n\r\n     Pedido: 7\r\n     Nota: 1521\r\n     Data: " +
                                       nota[1] + "\r\n     Chave de Acesso: " + nota[0] +
                                       "\r\n     Peso Bruto: 279,65 Kg \r\n     Valor Total: R$ 13084,66\r\n\r\n"))
        << mensagem[4];
    EXPECT_TRUE(mensagem[4].contains("     Pedido: 8\r\n     Nota: 1522\r\n")) << mensagem[4];
    EXPECT_FALSE(mensagem[4].contains("CONTINUE..."));
    EXPECT_TRUE(log.contains("E-mail do Romaneio (1) enviado para Transportadora (301).")) << log;
    EXPECT_TRUE(log.contains("Envio de email para Transportadora finalizado.")) << log;

    // "Reenvia Email" of the load list tells the carrier again.
    log.clear();
    // Both questions about the customers' mails are answered with no, so whatever is stored
    // afterwards comes from the carrier's part alone. The second question is raised only when the
    // company mails its boletos, so it is expected under the same condition: a dialogue that was
    // not expected, or one that did not come, would spoil the test.
    Console([&](TF_eDoc_Nativo& tela) {
        user.Click(tela.btnSelecionarTodos);
        user.Expect("Deseja reenviar o email da nota Fiscal eletrônica?", Answer::No);
        if (tela.Q_Parametros["ENVIAR_EMAIL_BOLETO"].AsInteger() == 1)
            user.Expect("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?", Answer::No);
        user.Click(tela.btnReenviaEmail);
    });
    // The list is there twice: the second telling adds new notifications and does not replace
    // those of the send.
    EXPECT_EQ(SqlRows("SELECT DESTINATARIO FROM TALVO.NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = 3"),
              enderecos + enderecos);
    EXPECT_TRUE(log.contains("E-mail do Romaneio (1) enviado para Transportadora (301).")) << log;
}
TEST_F(ConsoleLocal, ANotificationSequenceThatFailsStopsTheCarriersMailWithItsOwnMessage)
{
    // Without the sequence no notification can be numbered. The error has to come out with its own
    // text, naming the sequence, and not behind the general phrase for a failed mail; the line
    // that announces the end must be missing as well.
    Sql("DROP SEQUENCE TALVO.SQ_NOTIFICACAO");
    Envia();
    EXPECT_TRUE(vermelhas.contains("Sequence TALVO.SQ_NOTIFICACAO não existe!")) << log;
    EXPECT_FALSE(log.contains("Erro ao enviar email")) << log;
    EXPECT_FALSE(log.contains("Envio de email para Transportadora finalizado.")) << log;
}

TEST_F(ConsoleLocal, TheTitlesOfTheAuthorisedNotesGetTheirBoletosFromTheBoletoRun)
{
    Envia();
    EXPECT_TRUE(log.contains("Iniciando geração e envio dos Boletos...")) << log;
    // Order 8's customer has no finance address: its boleto is made but not mailed, the console names the note, and
    // the run fails; its title is the run's last, so the merged boletos are not printed.
    const QStringList nota = Notas("F.NUMERO_DOCUMENTO || '|' || F.SERIE").value(1).split('|');
    EXPECT_EQ(vermelhas, (QStringList{"É necessário informar o email do destinatário(Grupo Financeiro dos emails da "
                                      "Entidade) para a NFe " +
                                          nota.value(0) + " série " + nota.value(1),
                                      "Falha no Envio dos Boletos!"}))
        << log;
    EXPECT_FALSE(log.contains("Geração dos Boletos Concluída...")) << log;
    EXPECT_EQ(mesa.impressos.size(), 0);
    const QStringList titulos =
        SqlRows("SELECT T.SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N "
                "WHERE N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO = 1 ORDER BY 1");
    // Three titles for two notes, so one of the notes is paid in two parts. The count is fixed
    // first, or a query that found nothing would let the loop pass without checking a boleto.
    ASSERT_EQ(titulos.size(), 3);
    for (const QString& titulo : titulos) {
        const auto boleto = CriaQuery("SELECT B.BOLETO_IMPRESSO, T.LINHA_DIGITAVEL_BOLETO FROM "
                                      "TALVO_FIN.TITULO_RECEBER_BOLETO B, TALVO_FIN.TITULO_RECEBER T WHERE "
                                      "T.SEQUENCIAL_TITULO_RECEBER = B.SEQUENCIAL_TITULO_RECEBER AND "
                                      "B.SEQUENCIAL_TITULO_RECEBER = :T",
                                      {{"T", titulo}});
        ASSERT_FALSE(boleto.IsEmpty()) << titulo.toStdString();
        // The bar code is read back from the stored PDF, so the check covers what a bank's reader
        // would see and not just the number kept in the title.
        const QStringList barras = PdfReader(boleto["BOLETO_IMPRESSO"].AsBytes()).Barcodes();
        ASSERT_EQ(barras.size(), 1) << titulo.toStdString();
        // The digit line is the bar code with its check digits, in another order.
        const QString linha = OnlyDigits(boleto["LINHA_DIGITAVEL_BOLETO"].AsString());
        ASSERT_EQ(linha.size(), 47);
        // The 47 digits of the line are put back into the 44 of the bar code: the first 4, then
        // the 15 from position 32, then three pieces of 5, 10 and 10, which add up to 44. The
        // positions 9, 20 and 31 are left out, since they hold the check digits of the line's
        // three first fields and do not exist in the bar code.
        EXPECT_EQ(barras[0],
                  linha.left(4) + linha.mid(32, 15) + linha.mid(4, 5) + linha.mid(10, 10) + linha.mid(21, 10))
            << titulo.toStdString();
    }
}

TEST_F(ConsoleLocal, AnAccountOfTheBoletoWebServiceRegistersTheNumberedTitlesAtProductionWhenApproved)
{
    // Lives in this test alone. Its settings are written before the send, which is when the
    // console reads where the service is and how long it may take.
    BoletoWebLocal boletoWeb;
    for (const auto& [chave, valor] : boletoWeb.Configuracao())
        WriteSetting("BoletoWeb", chave, valor);
    WriteSetting("BoletoWeb", "TempoLimite", "10000");
    // The mails are turned off because order 8's customer has no finance address, which would make
    // the run fail for a reason that has nothing to do with the service.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0");
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET ID_CONTA_BOLETOWEB = 77 WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    // The mark of approval sends the account to the service's production side. The test checks
    // both sides at the end: no request at the one for approval, and some at the one for
    // production.
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET HOMOLOGADA = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    const QStringList titulos =
        SqlRows("SELECT T.SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N "
                "WHERE N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO = 1 ORDER BY 1");
    ASSERT_EQ(titulos.size(), 3);
    // The last title can get no our-number: neither it nor its bank names the account that numbers it, though the
    // service would take it for its correspondent account.
    Sql("UPDATE TALVO_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = NULL WHERE CODIGO_BANCO = 1");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = NULL, SEQ_CONTA_CORRESPONDENTE = 1 "
        "WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"T", titulos[2]}});
    Envia();

    const auto integracao = [&](const QString& titulo) {
        return Scalar(
            "SELECT ID_INTEGRACAO_BOLETOWEB FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
            {{"T", titulo}});
    };
    // The first two titles must have been taken: the service's identifier is stored in the title,
    // the service itself knows it, and exactly one boleto is kept. The third has no identifier and
    // is named in red once, so a title without a number does not stop the others.
    for (const QString& titulo : titulos.mid(0, 2)) {
        ASSERT_FALSE(integracao(titulo).IsNull()) << titulo.toStdString() << log.toStdString();
        EXPECT_TRUE(boletoWeb.Boletos().contains(integracao(titulo).AsString()));
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                         {{"T", titulo}})
                      .AsInteger(),
                  1);
    }
    EXPECT_TRUE(integracao(titulos[2]).IsNull());
    EXPECT_EQ(vermelhas.filter("Título " + titulos[2] + " sem Nosso Número: não foi incluído no BoletoWeb.").size(), 1)
        << log;
    EXPECT_TRUE(boletoWeb.Homologacao().Requests().empty());
    EXPECT_FALSE(boletoWeb.Producao().Requests().empty());
    EXPECT_EQ(mesa.abertos.size(), 1);
    // It is not sent with "." for a number, which the service would refuse.
    EXPECT_FALSE(log.contains("nosso número . não foi incluído")) << log;
}

namespace {

/// Records the load lists it is given, and answers as the trip-monitoring service does on success.
struct ServicosGravados : ServicosRomaneio {
    QStringList viagens, rastreios;
    Viagem EnviaViagemMonitoramento(double empresa, const QString& romaneio, bool grava) override
    {
        // Written as company, load list and, when the flag is set, "grava": company 1 with load
        // list 1 reads "1 1 grava". The test can compare all three arguments, and the number of
        // calls, in a single list.
        viagens << QString::number(empresa) + " " + romaneio + (grava ? " grava" : "");
        return {{}, {}, 1, "1 - Viagem recebida"};
    }
    Cancelamento CancelaViagemMonitoramento(int, const QString&, const QString&, bool, double) override { return {}; }
    void EnviaRomaneioSafeTrace(QString&, bool, const QString& romaneio, double) override { rastreios << romaneio; }
};

} // namespace

TEST_F(ConsoleLocal, TheLoadListGoesToTripMonitoringAfterTheSendAndOnRequest)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R' "
        "WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET UTILIZA_SISTEMA_MONITORAMENTO = 1 WHERE SEQUENCIAL_TRANSPORTADORA = 301");
    // The load list needs a carrier that uses monitoring, and the company has to use it as well.
    // With these three changes in place the send tries to hand over the trip by itself.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 301 WHERE SEQUENCIAL_ROMANEIO = 1");
    // Without the service's address the failure is logged and the notes are authorised all the same.
    Envia();
    EXPECT_TRUE(log.contains("Erro: URL do webservice não está parametrizado!")) << log;
    EXPECT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;

    // From here on this name hides the fixture's services of the same name. The checks below are
    // about the recorded trips and not about the authority.
    ServicosGravados servicos;
    instalarServicosRomaneio(&servicos);
    // The installed pointer is to a local variable. The guard is declared after it and therefore
    // runs before it is destroyed, also when an assertion leaves the test early; without it later
    // tests would call an object that no longer exists.
    const auto fim = qScopeGuard([] { instalarServicosRomaneio(nullptr); });
    log.clear();
    Console([&](TF_eDoc_Nativo& tela) {
        EXPECT_TRUE(tela.btnMonitoramento.Visible());
        user.Expect("Confirma o envio do XML Viagem para Monitoramento?", Answer::Yes);
        user.Click(tela.btnMonitoramento);
    });
    EXPECT_EQ(servicos.viagens, QStringList{"1 1 grava"}) << log;
    for (const QString linha :
         {"Iniciando o envio do XML da Viagem... Romaneio: 1", "Envio do XML Concluído!", "1 - Viagem recebida"})
        EXPECT_TRUE(log.contains(linha)) << log;
    // A load list that has left is not sent again.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A' WHERE SEQUENCIAL_ROMANEIO = 1");
    // The user is still asked to confirm, but the call to the service is not made: the list of
    // trips keeps its single entry from the first press.
    Console([&](TF_eDoc_Nativo& tela) {
        user.Expect("Confirma o envio do XML Viagem para Monitoramento?", Answer::Yes);
        user.Click(tela.btnMonitoramento);
    });
    EXPECT_EQ(servicos.viagens.size(), 1);
}

TEST_F(ConsoleLocal, ATraceabilityFailureIsLoggedInRedAndTheSendGoesOn)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE TALVO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1");
    // The service has no address: the user sees which load list it did not take, and the notes stay authorised.
    Envia();
    EXPECT_TRUE(log.contains("Iniciando o envio do XML da Safe Trace... Romaneio: 1")) << log;
    // The failure must appear once, in red, with the number of the load list and the reason in the
    // same line. A log that merely mentioned the reason somewhere would not pass.
    EXPECT_EQ(vermelhas
                  .filter("Falha ao enviar o XML da Safe Trace do Romaneio: 1. Erro: URL do webservice não está "
                          "parametrizado!")
                  .size(),
              1)
        << log;
    EXPECT_FALSE(verdes.contains("Envio do XML Concluído!")) << log;
    EXPECT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;
}

TEST_F(ConsoleLocal, AProviderOfLayoutTIsHandedTheLoadListThroughTheTripMonitoringConsole)
{
    // The risk manager is a peer of this machine, whose console is not set up to the end: the hand-over fails.
    HttpPeer gerenciadora;
    // The provider is registered under the identifier 50, which the company's parameters then
    // name. No answer is set up at the peer for the login, so the authentication fails, and its
    // error line shows that the hand-over got that far.
    RegistraApi(*this, 50, "Trafegus", "frigorifico", "senha-tg", gerenciadora.Url("/tg/"),
                {{"Authenticate", "login"}});
    Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'T', "
        "ID_API_CARGA_TRAFEGUS = 50 WHERE CODIGO_EMPRESA = 1");
    Envia();
    EXPECT_TRUE(log.contains("Iniciando Integração")) << log;
    EXPECT_TRUE(log.contains("Erro: Executando Autenticação")) << log;
    EXPECT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;

    // A load list already handed over is not handed again.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A'");
    // Puts the notes back in typing so that they can be sent a second time, which starts the
    // hand-over again after the load list has been marked.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D'");
    log.clear();
    Envia();
    // The opening line is logged in both runs, so its presence says nothing of a hand-over. What
    // tells them apart is the authentication, which is not tried for a load list already marked.
    EXPECT_TRUE(log.contains("Iniciando Integração")) << log;
    EXPECT_FALSE(log.contains("Erro: Executando Autenticação")) << log;
}

TEST_F(ConsoleLocal, EachRecipientGetsTheExpeditionFileOfItsOwnNoteInItsLayout)
{
    // Two readings belong to order 7 and one to order 8, under one layout for both customers, so a
    // file with the wrong rows would show at once. Customer 107 is given an address here because
    // it has none otherwise. The fixed text holds a semicolon, the separator of this format, and
    // the subject and the message write the placeholder in different cases.
    SqlScript(R"(
INSERT INTO TALVO_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, FORMATO, ATIVO, EXPEDICAO)
VALUES (1, 'Supermercados', 'P', 1, 1);
INSERT INTO TALVO_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS, ID_LAYOUT_ARQUIVO_EXP_REC, CAMPO, FORMATO, ORDEM)
SELECT 1, 1, 'NUMERO_PEDIDO', '999999', 1 FROM DUAL UNION ALL
SELECT 2, 1, 'CODIGO_BARRAS', NULL, 2 FROM DUAL UNION ALL
SELECT 3, 1, 'PESO_LIQUIDO', '9999,999', 3 FROM DUAL UNION ALL
SELECT 4, 1, 'DATA_PRODUCAO', 'yyyymmdd', 4 FROM DUAL UNION ALL
SELECT 5, 1, 'TEXTO_FIXO', 'VALE;JATOBA', 5 FROM DUAL;
INSERT INTO TALVO_VEN.EXPEDICAO_LEITURA (ID_EXPEDICAO_LEITURA, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, CODIGO_BARRAS,
                                         PESO_LIQUIDO, PESO_BRUTO, DATA_PRODUCAO, DATA_LEITURA)
SELECT 1, 7, 1, '7891234567895', 12.5, 13, TO_DATE('20/12/2026', 'dd/mm/yyyy'), SYSDATE FROM DUAL UNION ALL
SELECT 2, 7, 5, '7891234567901', 20.125, 21, TO_DATE('21/12/2026', 'dd/mm/yyyy'), SYSDATE FROM DUAL UNION ALL
SELECT 3, 8, 6, '7891234567918', 30, 31, TO_DATE('22/12/2026', 'dd/mm/yyyy'), SYSDATE FROM DUAL;
INSERT INTO TALVO.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT)
VALUES (7, 'Arquivo da Expedição', 'expedicao@valedojatoba.example');
INSERT INTO TALVO.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM)
VALUES (70, 7, 'Expedição do pedido <NUMERO_PEDIDO>', 'Segue o arquivo da expedição do pedido <numero_pedido>.');
UPDATE TALVO_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 70 WHERE CODIGO_EMPRESA = 1;
UPDATE TALVO_FIN.CLIENTE SET ENVIAR_ARQUIVO_EXPEDICAO_EMAIL = 1, ID_LAYOUT_ARQUIVO_EXP_REC = 1
 WHERE CODIGO_CLIENTE IN (104, 107);
INSERT INTO TALVO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)
SELECT 9001, ID_ENTIDADE, 'FA', 'compras@araucaria.example' FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 107;
)");
    Envia();
    const QStringList mensagens = SqlRows("SELECT N.DESTINATARIO, N.ASSUNTO, N.MENSAGEM, N.REMETENTE, A.NOME_ARQUIVO "
                                          "FROM TALVO.NOTIFICACAO N, TALVO.NOTIFICACAO_ANEXO A WHERE "
                                          "A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND N.ID_PROCESSO_NOTIFICACAO = 7 "
                                          "ORDER BY N.ID_NOTIFICACAO");
    // Each e-mail names the order of its own note.
    EXPECT_EQ(mensagens,
              (QStringList{"compras@tresirmaos.example|Expedição do pedido 7|Segue o arquivo da expedição do "
                           "pedido 7.|expedicao@valedojatoba.example|EXPEDICAO_NF1521.txt",
                           "compras@araucaria.example|Expedição do pedido 8|Segue o arquivo da expedição do "
                           "pedido 8.|expedicao@valedojatoba.example|EXPEDICAO_NF1522.txt"}))
        << log;
    const auto anexo = [&](const QString& nome) {
        return CriaQuery("SELECT ANEXO FROM TALVO.NOTIFICACAO_ANEXO WHERE NOME_ARQUIVO = :N", {{"N", nome}})["ANEXO"]
            .AsBytes();
    };
    // The two readings of order 7 give two records. The weight 12.5 under the mask 9999,999
    // becomes "12,5", with no padding and no trailing zeros, and 20/12/2026 becomes 20261220. The
    // semicolon inside the fixed text comes out as a blank, since left as it is it would add a
    // column to the record.
    EXPECT_EQ(anexo("EXPEDICAO_NF1521.txt"), QByteArray("7;7891234567895;12,5;20261220;VALE JATOBA\r\n"
                                                        "7;7891234567901;20,125;20261221;VALE JATOBA\r\n"));
    // As the database writes a whole number by a mask with decimals: with its decimal mark.
    EXPECT_EQ(anexo("EXPEDICAO_NF1522.txt"), QByteArray("8;7891234567918;30,;20261222;VALE JATOBA\r\n"));
    EXPECT_TRUE(log.contains("Envio de email com o Layout da Expedição finalizado.")) << log;
}

namespace {

/// Customer 104 is mailed the expedition file of its notes in layout 1, with a plain subject and message.
constexpr auto ExpedicaoPorEmailAo104 = R"(
INSERT INTO TALVO.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (7, 'Arquivo da Expedição');
INSERT INTO TALVO.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM)
VALUES (70, 7, 'Expedição', 'Segue o arquivo.');
UPDATE TALVO_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 70 WHERE CODIGO_EMPRESA = 1;
UPDATE TALVO_FIN.CLIENTE SET ENVIAR_ARQUIVO_EXPEDICAO_EMAIL = 1, ID_LAYOUT_ARQUIVO_EXP_REC = 1
 WHERE CODIGO_CLIENTE = 104;
)";

} // namespace

TEST_F(ConsoleLocal, TheFixedWidthLayoutPadsTextsAndNumbersAndAFieldOutOfFormatIsNamed)
{
    // Four fields, each with a case of its own: a text longer than its ten places, a number to be
    // filled with zeros, a weight that is null, and a field made of zeros only.
    SqlScript(R"(
INSERT INTO TALVO_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, FORMATO, ATIVO, EXPEDICAO)
VALUES (1, 'Posicional', 'F', 1, 1);
INSERT INTO TALVO_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS, ID_LAYOUT_ARQUIVO_EXP_REC, CAMPO, FORMATO, ORDEM)
SELECT 1, 1, 'CODIGO_BARRAS', 'XXXXXXXXXX', 1 FROM DUAL UNION ALL
SELECT 2, 1, 'PESO_BRUTO', '0000000000', 2 FROM DUAL UNION ALL
SELECT 3, 1, 'PESO_LIQUIDO', '99999', 3 FROM DUAL UNION ALL
SELECT 4, 1, 'ZEROS', '000', 4 FROM DUAL;
INSERT INTO TALVO_VEN.EXPEDICAO_LEITURA (ID_EXPEDICAO_LEITURA, SEQUENCIAL_PEDIDO, CODIGO_BARRAS, PESO_LIQUIDO,
                                         PESO_BRUTO)
VALUES (1, 7, '7891234567895', NULL, 13);
)");
    SqlScript(ExpedicaoPorEmailAo104);
    Envia();
    // Cut to ten, ten digits with zeros, one blank for the missing weight, the zeros as they stand.
    const auto anexos = [&] {
        return SqlRows("SELECT NOME_ARQUIVO FROM TALVO.NOTIFICACAO_ANEXO WHERE NOME_ARQUIVO LIKE 'EXPEDICAO%'");
    };
    ASSERT_EQ(anexos(), QStringList{"EXPEDICAO_NF1521.txt"}) << log;
    EXPECT_EQ(
        CriaQuery("SELECT ANEXO FROM TALVO.NOTIFICACAO_ANEXO WHERE NOME_ARQUIVO = 'EXPEDICAO_NF1521.txt'")["ANEXO"]
            .AsBytes(),
        QByteArray("78912345670000000013 000\r\n"))
        << log;

    // A text under a numeric mask.
    Sql("UPDATE TALVO_VEN.LAYOUT_EXP_REC_CAMPOS SET FORMATO = '9999' WHERE ID_LAYOUT_EXP_REC_CAMPOS = 1");
    Sql("UPDATE TALVO_VEN.EXPEDICAO_LEITURA SET CODIGO_BARRAS = 'CX-01'");
    // Back in typing without number and key, the notes can be sent as new ones. The attachment of
    // the first run stays in the database.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D', NUMERO_DOCUMENTO = NULL, CHAVE_ACESSO = NULL");
    log.clear();
    Envia();
    EXPECT_TRUE(log.contains("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout "
                             "configurado possui o campo 1 - Código de Barras com problema de formato."))
        << log;
    // Still the one file of the first run: a value that does not fit its mask keeps back the whole
    // file, and no part of it is sent.
    EXPECT_EQ(anexos().size(), 1);
    EXPECT_FALSE(log.contains("Envio de email com o Layout da Expedição finalizado.")) << log;
}

// A text that reads as a date under the short date format is written by the column's mask: one digit for a day or a
// month, two for a year, or no year at all (this one's); what does not read so stays as it is.
TEST_F(ConsoleLocal, TheExpeditionFileWritesAShortDateByItsColumnsMask)
{
    SqlScript(R"(
INSERT INTO TALVO_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, FORMATO, ATIVO, EXPEDICAO)
VALUES (1, 'Datas', 'P', 1, 1);
INSERT INTO TALVO_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS, ID_LAYOUT_ARQUIVO_EXP_REC, CAMPO, FORMATO, ORDEM)
SELECT 1, 1, 'NUMERO_PEDIDO', '999999', 1 FROM DUAL UNION ALL
SELECT 2, 1, 'CODIGO_BARRAS', 'yyyymmdd', 2 FROM DUAL;
INSERT INTO TALVO_VEN.EXPEDICAO_LEITURA (ID_EXPEDICAO_LEITURA, SEQUENCIAL_PEDIDO, CODIGO_BARRAS) VALUES (1, 7, NULL);
)");
    SqlScript(ExpedicaoPorEmailAo104);
    // The year is taken from the clock because the case "5/3" has none and is completed with the
    // current one.
    const QString ano = QString::number(Today().Year());
    // The day comes before the month: 5/3 is written as 0305, the fifth of March, with and without
    // leading zeros. A date that does not exist, such as 31/02/2024, is not moved to the next
    // month but written as the text it is, like "CX-01".
    const struct {
        const char* texto;
        QString escrito;
    } casos[] = {
        {"05/03/2024", "20240305"}, {"5/3/2024", "20240305"},     {"05/03/24", "20240305"},
        {"5/3", ano + "0305"},      {"31/02/2024", "31/02/2024"}, {"CX-01", "CX-01"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        Sql("UPDATE TALVO_VEN.EXPEDICAO_LEITURA SET CODIGO_BARRAS = :T", {{"T", caso.texto}});
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D', NUMERO_DOCUMENTO = NULL, CHAVE_ACESSO = NULL");
        // Clears the file of the case before. The query below does not ask for a note number, so
        // an old attachment would appear as a second row.
        Sql("DELETE FROM TALVO.NOTIFICACAO_ANEXO");
        log.clear();
        Envia();
        const QStringList anexos = SqlRows("SELECT ANEXO FROM TALVO.NOTIFICACAO_ANEXO WHERE NOME_ARQUIVO LIKE "
                                           "'EXPEDICAO%'");
        EXPECT_EQ(anexos, QStringList{"7;" + caso.escrito + "\r\n"}) << log;
    }
}

// A record of the customer's file is a line: a control character in a value would end it there or reach the
// customer's program as something else, in every format whose records are lines, so the file is not sent, and the
// field and the line are named. JSON writes such a character escaped, as it must.
TEST_F(ConsoleLocal, TheExpeditionFileRefusesAControlCharacterInAnyFormatOfLines)
{
    SqlScript(R"(
INSERT INTO TALVO_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, FORMATO, ATIVO, EXPEDICAO)
VALUES (1, 'Linhas', 'F', 1, 1);
INSERT INTO TALVO_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS, ID_LAYOUT_ARQUIVO_EXP_REC, CAMPO, FORMATO, ORDEM)
SELECT 1, 1, 'CODIGO_BARRAS', 'XXXXXXXXXXXXXXXX', 1 FROM DUAL UNION ALL
SELECT 2, 1, 'PESO_BRUTO', '0000000000', 2 FROM DUAL;
INSERT INTO TALVO_VEN.EXPEDICAO_LEITURA (ID_EXPEDICAO_LEITURA, SEQUENCIAL_PEDIDO, CODIGO_BARRAS, PESO_LIQUIDO,
                                         PESO_BRUTO)
VALUES (1, 7, '7891234567895', 12, 13);
)");
    SqlScript(ExpedicaoPorEmailAo104);
    const auto anexos = [&] {
        return SqlRows("SELECT NOME_ARQUIVO FROM TALVO.NOTIFICACAO_ANEXO WHERE NOME_ARQUIVO LIKE 'EXPEDICAO%'");
    };
    // Five formats by five characters make 25 sends, each with the same single reading and one bad
    // character in its bar code.
    for (const char* formato : {"F", "P", "E", "T", "I"})
        for (const QChar caractere : {QChar(u'\n'), QChar(u'\r'), QChar(0), QChar(0x1B), QChar(u'\f')}) {
            // Names the pair in a failure, for instance "F U+000a", as the characters themselves
            // could not be read in the output.
            SCOPED_TRACE(QString("%1 U+%2").arg(formato).arg(caractere.unicode(), 4, 16, QChar('0')));
            Sql("UPDATE TALVO_VEN.LAYOUT_ARQUIVO_EXP_REC SET FORMATO = :F", {{"F", formato}});
            // The character goes in as a parameter, because a zero or a line break could not be
            // relied on within the text of the statement. It stands in the middle of the value,
            // where trimming the ends would not remove it.
            Sql("UPDATE TALVO_VEN.EXPEDICAO_LEITURA SET CODIGO_BARRAS = '78912' || :C || '34567895'",
                {{"C", QString(caractere)}});
            Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D', NUMERO_DOCUMENTO = NULL, CHAVE_ACESSO = NULL");
            log.clear();
            Envia();
            EXPECT_TRUE(log.contains("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o "
                                     "Layout configurado possui o campo 1 - Código de Barras com problema de formato."))
                << log;
            EXPECT_TRUE(log.contains(
                QString("O valor da linha %1 tem um caractere de controle").arg(QString(formato) == "E" ? 2 : 1)))
                << log;
            // The attachments are not cleared between the turns, so this says that none of the
            // sends so far has left a file.
            EXPECT_EQ(anexos(), QStringList()) << log;
        }
}

TEST_F(ConsoleLocal, OnlyALayoutMarkedInactiveOrForReceptionKeepsTheExpeditionFileBack)
{
    // Layout 1 has its flags left empty; layout 2 is marked inactive, then as a reception layout.
    SqlScript(R"(
INSERT INTO TALVO_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, FORMATO, ATIVO, EXPEDICAO)
SELECT 1, 'Sem marcas', 'P', NULL, NULL FROM DUAL UNION ALL
SELECT 2, 'Desativado', 'P', 0, 1 FROM DUAL;
INSERT INTO TALVO_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS, ID_LAYOUT_ARQUIVO_EXP_REC, CAMPO, FORMATO, ORDEM)
SELECT 1, 1, 'CODIGO_BARRAS', NULL, 1 FROM DUAL UNION ALL
SELECT 2, 2, 'CODIGO_BARRAS', NULL, 1 FROM DUAL;
INSERT INTO TALVO_VEN.EXPEDICAO_LEITURA (ID_EXPEDICAO_LEITURA, SEQUENCIAL_PEDIDO, CODIGO_BARRAS)
SELECT 1, 7, '7891234567895' FROM DUAL UNION ALL
SELECT 2, 8, '7891234567918' FROM DUAL;
INSERT INTO TALVO.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (7, 'Arquivo da Expedição');
INSERT INTO TALVO.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM)
VALUES (70, 7, 'Expedição', 'Segue o arquivo.');
UPDATE TALVO_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 70 WHERE CODIGO_EMPRESA = 1;
UPDATE TALVO_FIN.CLIENTE SET ENVIAR_ARQUIVO_EXPEDICAO_EMAIL = 1,
       ID_LAYOUT_ARQUIVO_EXP_REC = CASE CODIGO_CLIENTE WHEN 104 THEN 1 ELSE 2 END
 WHERE CODIGO_CLIENTE IN (104, 107);
INSERT INTO TALVO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)
SELECT 9001, ID_ENTIDADE, 'FA', 'compras@araucaria.example' FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 107;
)");
    // The refusal names layout 2 and the customer's entity, which is read from the database. The
    // end of the sentence depends on the flag and is added in the loop.
    const QString recusa =
        "Arquivo Expedição não enviado porque o Layout 2 parametrizado nas Preferências do Cliente " +
        SqlRows("SELECT ID_ENTIDADE FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 107").value(0);
    // Who got a file in the run: the attachments of earlier runs are cleared before each.
    const auto destinatarios = [&] {
        return SqlRows("SELECT N.DESTINATARIO FROM TALVO.NOTIFICACAO N, TALVO.NOTIFICACAO_ANEXO A "
                       "WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND A.NOME_ARQUIVO LIKE 'EXPEDICAO%'");
    };
    // Each round breaks one flag of layout 2 and sets the other right, so each refusal can come
    // from that one flag.
    for (const auto& [marcas, mensagem] : {std::pair{"ATIVO = 0, EXPEDICAO = 1", " não está Ativo."},
                                           std::pair{"ATIVO = 1, EXPEDICAO = 0", " não é do tipo Expedição."}}) {
        Sql(QString("UPDATE TALVO_VEN.LAYOUT_ARQUIVO_EXP_REC SET %1 WHERE ID_LAYOUT_ARQUIVO_EXP_REC = 2").arg(marcas));
        Sql("DELETE FROM TALVO.NOTIFICACAO_ANEXO");
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D', NUMERO_DOCUMENTO = NULL, CHAVE_ACESSO = NULL");
        log.clear();
        Envia();
        EXPECT_TRUE(log.contains(recusa + mensagem)) << marcas << log;
        // Customer 104 gets its file in both rounds: its layout has the two flags null, and null
        // does not count as inactive or as a reception layout. It also shows that the refusal of
        // one customer's layout does not hold back the other's file.
        EXPECT_EQ(destinatarios(), QStringList{"compras@tresirmaos.example"}) << marcas << log;
    }
}

TEST_F(ConsoleLocal, ThePreviewJoinsTheDanfesOfTheAuthorisedNotesIntoOneFile)
{
    Envia();
    ASSERT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;
    // One opened file is already demanded inside the call, so finding both keys in its text shows
    // that the two DANFEs were joined into it.
    const QString texto = Preview();
    for (const QString& chave : Notas("F.CHAVE_ACESSO"))
        EXPECT_TRUE(texto.contains(chave)) << chave.toStdString();
    EXPECT_TRUE(log.contains("Realizando download da NF-e 1521 ...")) << log;
}

TEST_F(ConsoleLocal, ThePreviewShowsTheNotesWithoutDanfeInTheConferenceReport)
{
    Recusa(1522);
    Envia();
    ASSERT_EQ(Notas("F.NUMERO_DOCUMENTO || F.SITUACAO"), (QStringList{"1521A", "1522D"})) << log;
    const auto preview = [&] {
        Console([&](TF_eDoc_Nativo& tela) {
            user.Click(tela.btnSelecionarTodos);
            user.Click(tela.btnPreview);
        });
    };
    // Created after the send, so that the counts below are those of the preview alone.
    PrintCapture prints;
    // The company's NF-e give quantities two decimals, which the copy shows even when the second is a zero.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET CASA_DECIMAL_QUANTIDADE_NFE = 2 WHERE CODIGO_EMPRESA = 1");
    preview();
    // The authorised note goes to its DANFE, the typed one to the conference copy, on the screen.
    ASSERT_EQ(mesa.abertos.size(), 1) << log;
    ASSERT_EQ(prints.Outputs.size(), 1u) << log;
    const PrintCapture::Output& conferencia = prints.Last();
    EXPECT_TRUE(conferencia.Previewed);
    EXPECT_EQ(conferencia.Document.Pages.size(), 1u);
    const QString texto = conferencia.Text();
    for (const char* trecho :
         {"Documento", "para", "Conferência", "1522 / 1", "DIANTEIRO BOVINO COM OSSO", "14.978,62"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("1521 / 1")) << texto;
    // The quantity is chosen as the copy should show it: the commercial one, or the net weight
    // where that is null, or the plain quantity where both are.
    const QStringList quantidades = SqlRows(
        "SELECT NVL(I.QUANTIDADE_COMERCIAL, NVL(I.PESO_LIQUIDO, I.QUANTIDADE)) FROM TALVO_MAT.ITEM_NOTA_SAIDA I, "
        "TALVO_NFE.NOTA_FISCAL F WHERE F.NUMERO_DOCUMENTO = 1522 AND I.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA");
    ASSERT_FALSE(quantidades.isEmpty());
    for (const QString& quantidade : quantidades) {
        const double valor = QString(quantidade).replace(',', '.').toDouble();
        const QString escrita = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor, 'f', 2);
        // A whole line has to equal the quantity. A search in the full text would also find "2,50"
        // inside "12,50" and pass for the wrong reason.
        EXPECT_TRUE(texto.split('\n').contains(escrita)) << escrita << "\n" << texto;
    }

    // A cancelled note is previewed as such only where the company marks cancelled copies.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE NUMERO_DOCUMENTO = 1522");
    // Without the company's mark the cancelled note brings the warning and no new output. After
    // the parameter is set, the same preview gives a second output, which is headed as cancelled
    // and no longer as a conference copy.
    user.Expect("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
    preview();
    EXPECT_EQ(prints.Outputs.size(), 1u);
    Sql("UPDATE TALVO_VEN.PARAMETROS SET NFE_TARJA_CANCELADA = 1");
    preview();
    ASSERT_EQ(prints.Outputs.size(), 2u) << log;
    EXPECT_TRUE(prints.Last().Text().contains("Cancelado")) << prints.Last().Text();
    EXPECT_FALSE(prints.Last().Text().contains("Conferência")) << prints.Last().Text();
}

TEST_F(ConsoleLocal, TheConferenceCopysOwnNoteDecidesWhetherACancelledNoteMayBePreviewed)
{
    // The order of the notes is the point: the cancelled one is first and the authorised one last.
    // A check that looked at the last row of the selection would find an authorised note and show
    // the cancelled copy without the warning.
    Recusa(1521);
    Envia();
    ASSERT_EQ(Notas("F.NUMERO_DOCUMENTO || F.SITUACAO"), (QStringList{"1521D", "1522A"})) << log;
    // The cancelled note goes to the conference copy; the authorised one, last in the selection, to its DANFE.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE NUMERO_DOCUMENTO = 1521");
    PrintCapture prints;
    user.Expect("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
    Console([&](TF_eDoc_Nativo& tela) {
        user.Click(tela.btnSelecionarTodos);
        user.Click(tela.btnPreview);
    });
    EXPECT_TRUE(prints.Outputs.empty()) << prints.Last().Text();
}

TEST_F(ConsoleLocal, ADanfeThatCannotBeMadeStillLetsThePreviewShowTheConferenceCopy)
{
    Envia();
    ASSERT_EQ(Notas("F.NUMERO_DOCUMENTO || F.SITUACAO"), (QStringList{"1521A", "1522A"})) << log;
    // The first note is back in typing; the second one's stored XML cannot be read.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D', FORMA_EMISSAO = 1 WHERE NUMERO_DOCUMENTO = 1521");
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET ARQUIVO_NFE = 'ilegível' WHERE NUMERO_DOCUMENTO = 1522");
    PrintCapture prints;
    Console([&](TF_eDoc_Nativo& tela) {
        user.Click(tela.btnSelecionarTodos);
        user.Click(tela.btnPreview);
        // Read inside the steps because the shared log is filled only after them, and the check on
        // the next line wants a text to show if it fails. The last line has to be red: the failed
        // DANFE is told to the user, and the conference copy is shown nevertheless.
        log = tela.RichProgresso.Text();
        EXPECT_EQ(tela.RichProgresso.LineColor(tela.RichProgresso.Lines().size() - 1), Color::Red) << log;
    });
    EXPECT_TRUE(mesa.abertos.isEmpty()) << mesa.abertos.join('\n');
    ASSERT_EQ(prints.Outputs.size(), 1u) << log;
    EXPECT_TRUE(prints.Last().Previewed);
    EXPECT_TRUE(prints.Last().Text().contains("1521 / 1")) << prints.Last().Text();
}

TEST_F(ConsoleLocal, ThePreviewOfTwoAuthorisedNotesAndATypedOneShowsOneDanfeFileThenTheConferenceCopy)
{
    // Load list 2 goes with load list 1, and its note is refused.
    Recusa(1523);
    GravaClausulaIn(14, 2);
    Envia();
    const QString situacoes = "SELECT F.NUMERO_DOCUMENTO || F.SITUACAO FROM TALVO_NFE.NOTA_FISCAL F, "
                              "TALVO_MAT.NOTA_SAIDA N WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL "
                              "AND N.SEQUENCIAL_ROMANEIO IN (1, 2) ORDER BY 1";
    ASSERT_EQ(SqlRows(situacoes), (QStringList{"1521A", "1522A", "1523D"})) << log;

    PrintCapture prints;
    // The selection is written anew before this opening as well, so the preview covers the same
    // three notes as the send.
    GravaClausulaIn(14, 2);
    const QString texto = Preview();
    ASSERT_EQ(mesa.abertos.size(), 1);
    PdfReader::FromFile(mesa.abertos[0]).SavePictures("ConsoleLocal_preview_danfes");
    // This query knows load list 1 only, which is just right here: its two notes are the
    // authorised ones, and 1523 of load list 2 belongs in the other document.
    for (const QString& chave : Notas("F.CHAVE_ACESSO"))
        EXPECT_TRUE(texto.contains(chave)) << chave.toStdString();

    ASSERT_EQ(prints.Outputs.size(), 1u) << log;
    EXPECT_TRUE(prints.Last().Previewed);
    prints.Last().Document.SavePdf(KeptPath("prints/ConsoleLocal_preview_conferencia.pdf"));
    const QString conferencia = prints.Last().Text();
    for (const char* trecho : {"Documento", "para", "Conferência", "1523 / 1"})
        EXPECT_TRUE(conferencia.contains(QString::fromUtf8(trecho))) << trecho << "\n" << conferencia.toStdString();
    EXPECT_FALSE(conferencia.contains("1521 / 1") || conferencia.contains("1522 / 1")) << conferencia;
}

TEST_F(ConsoleLocal, TheDirectPrintSendsTheDanfesToThePrinterAndMarksEveryCancelledNoteSetAside)
{
    Recusa(1522);
    Envia();
    ASSERT_EQ(Notas("F.NUMERO_DOCUMENTO || F.SITUACAO"), (QStringList{"1521A", "1522D"})) << log;
    // With the parameter at 0 the documents go straight to the printer and are not joined into a
    // PDF file first.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = 0");
    const QString chave = Notas("F.CHAVE_ACESSO").value(0);
    // The message changes with what was left out, so each call brings the one it expects. It is
    // queued after the selection and before the click that raises it.
    const auto imprime = [&](const QString& mensagem) {
        Console([&](TF_eDoc_Nativo& tela) {
            user.Click(tela.btnSelecionarTodos);
            user.Expect(mensagem);
            user.Click(tela.btnImprime);
        });
    };
    const QString naoSerao =
        "Os Documentos 1522 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
    PrintCapture prints;
    imprime(naoSerao + "\nOS outros Documentos Selecionados foram impressos!");
    ASSERT_EQ(prints.Outputs.size(), 1u) << log;
    EXPECT_FALSE(prints.Last().Previewed);
    EXPECT_TRUE(prints.Last().Text().remove(' ').contains(chave)) << prints.Last().Text();

    // The cancelled note comes first: its marked copy is printed though the last note is another.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE NUMERO_DOCUMENTO = 1521");
    // With marked copies turned off, neither note can be printed, so the message lists both and
    // lacks the second sentence about the others that were. The count of outputs stays at one.
    imprime("Os Documentos 1521, 1522 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
    EXPECT_EQ(prints.Outputs.size(), 1u);
    Sql("UPDATE TALVO_VEN.PARAMETROS SET NFE_TARJA_CANCELADA = 1");
    // Now that cancelled copies are marked, 1521 leaves the list of those set aside and the second
    // sentence returns. The authorised DANFE is no longer involved, so the new output has to be
    // the marked copy, on the printer and not on the screen.
    imprime(naoSerao + "\nOS outros Documentos Selecionados foram impressos!");
    ASSERT_EQ(prints.Outputs.size(), 2u) << log;
    const QString copia = prints.Last().Text();
    EXPECT_FALSE(prints.Last().Previewed);
    EXPECT_TRUE(copia.contains("Cancelado") && copia.contains("1521 / 1")) << copia;
    EXPECT_FALSE(copia.contains("Conferência") || copia.contains("1522 / 1")) << copia;
}

TEST_F(ConsoleLocal, ThePdfPrintJoinsTheDanfesAndShowsAFailingOne)
{
    Envia();
    ASSERT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;
    // What the send's boleto run printed.
    mesa.impressos.clear();
    const auto imprime = [&] {
        Console([&](TF_eDoc_Nativo& tela) {
            user.Click(tela.btnSelecionarTodos);
            user.Click(tela.btnImprime);
        });
    };
    // Expected for the first print only. The second one fails and must not claim that anything was
    // printed, so no message is queued for it.
    user.Expect("Documentos impressos na impressora padrão!");
    imprime();
    ASSERT_EQ(mesa.impressos.size(), 1) << log;
    EXPECT_TRUE(QFileInfo(mesa.impressos[0]).fileName().contains(QRegularExpression("^Danfe\\d{14}\\.pdf$")));
    const QString texto = PdfReader::FromFile(mesa.impressos[0]).Text().remove(' ');
    for (const QString& chave : Notas("F.CHAVE_ACESSO"))
        EXPECT_TRUE(texto.contains(chave)) << chave.toStdString();

    // The engine cannot draw the second: the print stops, says why, and prints nothing.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET ARQUIVO_NFE = '<NFe><quebrado>' WHERE NUMERO_DOCUMENTO = 1522");
    log.clear();
    imprime();
    // The first note's DANFE could still be drawn, but the documents are printed as one file, and
    // a part of it is not sent to the printer.
    EXPECT_EQ(mesa.impressos.size(), 1) << log;
    EXPECT_TRUE(log.contains("Falha ao obter a DANFE da NFe!")) << log;
}

// On a machine without a printer the DANFEs are shown in its place: shown is not printed, and nothing says they were.
TEST_F(ConsoleLocal, WithoutAPrinterTheDanfesAreShownAndNotCalledPrinted)
{
    Envia();
    ASSERT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;
    mesa.impressos.clear();
    PrintCapture prints;
    // An empty list of printers stands for a machine that has none.
    prints.Installed.clear();
    QString modelos;
    const auto imprime = [&] {
        Console([&](TF_eDoc_Nativo& tela) {
            // Kept from inside the screen because the engine knows where its templates are, and
            // the path is needed later to choose the landscape model.
            modelos = tela.kitNFe.DiretorioTemplates();
            user.Click(tela.btnSelecionarTodos);
            user.Click(tela.btnImprime);
        });
    };
    // As PDF: the joined file is shown, and can be saved from there.
    imprime();
    EXPECT_TRUE(mesa.impressos.isEmpty());
    ASSERT_EQ(prints.Outputs.size(), 1u) << log;
    EXPECT_TRUE(prints.Last().Previewed && prints.Last().CanSave);
    // Two notes, two pages, one output: the joined file is what is shown.
    EXPECT_EQ(prints.Document().PageCount(), 2);

    // On the printer: the engine's DANFE of each note, drawn on the company's own report model.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = 0");
    Sql("UPDATE TALVO_NFE.PARAMETROS SET ARQUIVO_RTM = :M", {{"M", modelos + "Danfe/Paisagem.rtm"}});
    imprime();
    // Three outputs in all: the joined file from before, and now one for each of the two notes,
    // since nothing is joined on this road.
    ASSERT_EQ(prints.Outputs.size(), 3u) << log;
    EXPECT_TRUE(prints.Last().Previewed);
    const PaperSize folha = prints.Document().Pages.at(0).Paper();
    EXPECT_GT(folha.Width, folha.Height) << "the landscape model";

    // A real print still says so.
    prints.Installed = {"Laser PCL"};
    // The message is queued only now that a printer exists. In the two prints before it was not
    // expected, and its appearance there would have been wrong. This print adds two more outputs,
    // from three to five.
    user.Expect("Documentos impressos na impressora padrão!");
    imprime();
    ASSERT_EQ(prints.Outputs.size(), 5u) << log;
    EXPECT_FALSE(prints.Last().Previewed);
}

TEST_F(ConsoleLocal, ASendShowsThePalletVoucherOfTheFirstNoteWhoseOrderLeftPallets)
{
    // Only order 7 left pallets, twelve of them, so one voucher is expected even though two notes
    // are authorised.
    Sql("INSERT INTO TALVO_VEN.CONTROLE_PALLET (ID_CONTROLE_PALLET, SEQUENCIAL_PEDIDO, QUANTIDADE_PALLET) "
        "VALUES (1, 7, 12)");
    PrintCapture prints;
    Envia();
    ASSERT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;
    ASSERT_EQ(prints.Outputs.size(), 1u) << log;
    EXPECT_TRUE(prints.Last().Previewed);
    const PrintDocument& vale = prints.Document();
    ASSERT_EQ(vale.PageCount(), 1);
    const QString texto = prints.Last().Text();
    // The four copies share one page, two for the customer and two for the carrier. Each heading
    // is found once, while the title and the declaration, common to all, are found four times.
    for (const char* via : {"1º Via: Cliente", "2º Via: Cliente", "1º Via: Transportadora", "2º Via: Transportadora"})
        EXPECT_EQ(texto.count(QString::fromUtf8(via)), 1) << via << "\n" << texto.toStdString();
    EXPECT_EQ(texto.count("Vale Palete PBR"), 4);
    EXPECT_EQ(texto.count("TERMO DE RESPOMSABILIDADE"), 4);
    EXPECT_TRUE(texto.contains("1521")) << texto;
    // Counted among the separate texts of the page, where the quantity stands by itself. In the
    // joined text "12" would also be found inside dates and other numbers.
    EXPECT_EQ(vale.Pages[0].Texts().count("12"), 4) << texto;
    // The customer's declaration names the supplier by the first word of its name.
    EXPECT_EQ(texto.simplified().count("recebi do fornecedor Frigorífico a quantidade de paletes"), 4) << texto;
}

TEST_F(ConsoleLocal, AtualizaAsksTheServiceAndItsContingencyOnceAndKeepsTheUsersMode)
{
    Console([&](TF_eDoc_Nativo& tela) {
        // Opening, the console showed the engine's environment and asked both services once.
        EXPECT_EQ(tela.lblAmbiente.Caption(), "Homologação");
        EXPECT_EQ(tela.lblSefaz.Caption(), "Serviço em operação");
        EXPECT_EQ(tela.lblScan.Caption(), "Serviço em operação");
        const int abertura = Pedidos("NfeStatusServico4");
        EXPECT_EQ(abertura, 2);
        tela.kitNFe.ModoOperacao = moNormal;
        user.Click(tela.btnAtualiza);
        // The normal service and the state's contingency service, each asked once.
        const int pedidos = Pedidos("NfeStatusServico4");
        // Two more requests, which are the normal service and the contingency. To ask the second
        // the engine has to work in another mode for a moment, and the mode checked further down
        // shows that it was put back.
        EXPECT_EQ(pedidos, abertura + 2);
        EXPECT_EQ(tela.lblSefaz.Caption(), "Serviço em operação");
        // The contingency service of the state is asked in its own mode.
        EXPECT_EQ(tela.Label22.Caption(), "Situação SVC-AN");
        EXPECT_EQ(tela.lblScan.Caption(), "Serviço em operação");
        EXPECT_EQ(tela.kitNFe.ModoOperacao, moNormal);
        // Within the timer's three minutes the button cannot be pressed again.
        EXPECT_FALSE(tela.btnAtualiza.Enabled());
        EXPECT_TRUE(tela.TimerAtualizaStatus.Enabled());
        // In milliseconds: 180000 is 180 seconds, the three minutes of the pause.
        EXPECT_EQ(tela.TimerAtualizaStatus.Interval(), 180000);
        // Called directly, past the disabled button. The number of requests does not change, so
        // the pause is kept by the refresh itself and not by the button alone.
        tela.atualizarStatusFacade();
        EXPECT_EQ(Pedidos("NfeStatusServico4"), pedidos);
        // Fires the timer by hand, so the test need not wait for the three minutes.
        tela.TimerAtualizaStatus.Tick();
        EXPECT_TRUE(tela.btnAtualiza.Enabled());
        user.Screenshot(tela, "TF_eDoc_Nativo_status");
    });
}

TEST_F(ConsoleLocal, AtualizaInAContingencyModeAsksTheNormalServiceAndAStoppedOneOnlySaysSoInItsLabel)
{
    Console([&](TF_eDoc_Nativo& tela) {
        tela.kitNFe.ModoOperacao = moSVCAN;
        // Replaces the answer of the state's own service and of no other path, so the contingency
        // goes on answering as before. It is set after the screen has opened, so the opening was
        // still told that all is in operation.
        servicos.sefaz->Peer().On(
            "POST", "/SP/NfeStatusServico4",
            {"<retConsStatServ versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb>"
             "<verAplic>SP_NFE_PL009_V4</verAplic><cStat>108</cStat>"
             "<xMotivo>Serviço Paralisado Momentaneamente</xMotivo><cUF>35</cUF>"
             "<dhRecbto>2026-12-29T10:00:00-03:00</dhRecbto></retConsStatServ>"});
        user.Click(tela.btnAtualiza);
        EXPECT_EQ(tela.lblSefaz.Caption(), "Serviço Paralisado Momentaneamente");
        EXPECT_EQ(tela.lblScan.Caption(), "Serviço em operação");
        // The engine was in contingency when the button was pressed and has to be so afterwards,
        // although the normal service was asked in between. Losing the mode here would send the
        // next notes by another road than the one the user chose.
        EXPECT_EQ(tela.kitNFe.ModoOperacao, moSVCAN);
        // Nothing else is told, and the button comes back with the timer as after any refresh.
        EXPECT_TRUE(tela.RichProgresso.Text().trimmed().isEmpty()) << tela.RichProgresso.Text();
        EXPECT_TRUE(tela.TimerAtualizaStatus.Enabled());
    });
}

TEST_F(ConsoleLocal, AServiceThatIsStoppedOrCannotBeAskedSaysSoAsTheConsoleOpens)
{
    // Set before the console opens, since the opening itself asks for the status and there is no
    // click in this test.
    servicos.sefaz->Peer().On(
        "POST", "/SP/NfeStatusServico4",
        {"<retConsStatServ versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb>"
         "<verAplic>SP_NFE_PL009_V4</verAplic><cStat>108</cStat><xMotivo>Serviço Paralisado Momentaneamente</xMotivo>"
         "<cUF>35</cUF><dhRecbto>2026-12-29T10:00:00-03:00</dhRecbto></retConsStatServ>"});
    Console([&](TF_eDoc_Nativo& tela) {
        EXPECT_EQ(tela.lblSefaz.Caption(), "Serviço Paralisado Momentaneamente");
        EXPECT_EQ(tela.lblScan.Caption(), "Serviço em operação");
        EXPECT_EQ(tela.kitNFe.ModoOperacao, moNormal);
        // The status asked for at the opening does not start the pause, so the user can refresh at
        // once.
        EXPECT_TRUE(tela.btnAtualiza.Enabled());
    });
}

namespace {

/// The load list with some orders sold in cash ("À Vista"): their titles are collected by no boleto.
struct ConsoleAVista : ConsoleLocal {
    QStringList Titulos(int pedido)
    {
        return SqlRows("SELECT T.SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N "
                       "WHERE N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_PEDIDO = :P",
                       {{"P", pedido}});
    }

    void AVista(int pedido)
    {
        // The titles already exist, made when the fixture invoiced the load list, so changing the
        // order alone would leave them with their bank and their boletos. Both are changed, and
        // the titles lose bank and account. It has to be called after the invoicing and before the
        // send.
        Sql("UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 4 WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}});
        for (const QString& titulo : Titulos(pedido))
            Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 4, CODIGO_BANCO = NULL, "
                "SEQUENCIAL_CONTA_CORRENTE = NULL WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                {{"T", titulo}});
    }

    /// How many of the order's titles have a stored boleto.
    int ComBoleto(int pedido)
    {
        // Adds up the stored boletos of each title. With one boleto for each title the sum equals
        // the number of titles, which is how the test of the mixed load list compares it.
        int quantos = 0;
        for (const QString& titulo : Titulos(pedido))
            quantos +=
                Scalar("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                       {{"T", titulo}})
                    .AsInteger();
        return quantos;
    }
};

} // namespace

TEST_F(ConsoleAVista, ANotePaidInCashGetsNoBoletoAndNoWordWhileTheOtherNoteGetsItsBoletos)
{
    // Without titles the later comparison for order 7 would be zero against zero and prove
    // nothing.
    ASSERT_FALSE(Titulos(7).isEmpty());
    // Order 8 is the one whose customer has no finance address, and its boletos would make the run
    // fail. Paid in cash it has none, so the run is expected to end well and with no red line.
    AVista(8);
    Envia();
    ASSERT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;
    EXPECT_TRUE(log.contains("Geração dos Boletos Concluída...")) << log;
    EXPECT_EQ(ComBoleto(7), Titulos(7).size());
    EXPECT_EQ(ComBoleto(8), 0);
    EXPECT_TRUE(vermelhas.isEmpty()) << log;
}

TEST_F(ConsoleAVista, ALoadListSoldWhollyInCashMakesNoBoletoAndSaysNothingOfThem)
{
    AVista(7);
    AVista(8);
    Envia();
    ASSERT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;
    // Searches for the bare word, so it denies the line that starts the run as well as those that
    // end it or report a failure.
    EXPECT_FALSE(log.contains("Boletos")) << log;
    EXPECT_TRUE(vermelhas.isEmpty()) << log;
    EXPECT_EQ(ComBoleto(7) + ComBoleto(8), 0);
}
