/*
 * Drives the service-invoice console against a real database and a document server that records
 * the requests it receives. The fixture leaves two notes in typing under key 20, and a test then
 * adjusts rows, creates a console with criarGerenciadorEdoc and opens it with gerenciarNFSe(20).
 * Checks on the open window run inside the handler given to ExpectModal. That handler, and the
 * answer to any message or dialog, has to be registered before the call or click that brings it
 * up. Results are read from three places: the status column in the database, the console's
 * progress text, and the requests or documents recorded on the other side.
 */
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDoc.sql.h"
#include "fiscal/edoc/U_eDocCancelamento.h"
#include "fiscal/edoc/U_eDocSetaChaveNFSe.h"

#include "frame/Consultas.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "host/sefaz/AutoridadeLocal.h"
#include "platform/core/Desktop.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/net/Http.h"
#include "platform/xml/Xml.h"
#include "testing/Pdf.h"
#include "testing/Peers.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"

#include <QDir>
#include <QUrl>

namespace {

/// The branch's service invoices 88 and 89 in typing, handed over under key 20, through the branch's document
/// server.
struct NFSe : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        // Note 901 is a copy of 900's outgoing note with its own totals and one service item, 10 x
        // 60 = 600 at 5% ISS. Subtracting 812 from the id gives the document numbers: 900 becomes
        // 88 and 901 becomes 89, so tests query by id while messages and files speak of 88 and 89.
        // Both rows are set to company 2, the one the consoles are created for, and to the entity
        // of client 104. The CLAUSULA_IN rows under key 20 are the selection that
        // gerenciarNFSe(20) opens; a test that deletes one narrows the console to the other note.
        SqlScript(R"(
INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, SITUACAO)
VALUES (901, 901, 1, 'D');
INSERT INTO TALVO_MAT.NOTA_SAIDA
       (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, ID_NOTA_FISCAL, ESPECIE, SERIE, SITUACAO, CODIGO_EMPRESA, CODIGO_CLIENTE,
        DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL, OBSERVACOES_CORPO)
SELECT 901, 89, 901, ESPECIE, SERIE, SITUACAO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO, DATA_SAIDA, 600, 600,
       'LOCACAO AVULSA.'
  FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900;
INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO
       (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, CODIGO_SERVICO, DESCRICAO, QUANTIDADE, VALOR_UNITARIO,
        VALOR_TOTAL, ISS)
VALUES (3, 901, 'S', '701', 'LOCACAO DE CAMARA FRIA', 10, 60, 600, 5);
UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D', CODIGO_EMPRESA = 2, NUMERO_DOCUMENTO = ID_NOTA_FISCAL - 812
 WHERE ID_NOTA_FISCAL IN (900, 901);
UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_NOTA_SAIDA IN (900, 901);
UPDATE TALVO_NFE.NOTA_FISCAL
   SET ID_ENTIDADE_DEST = (SELECT ID_ENTIDADE FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 104)
 WHERE ID_NOTA_FISCAL IN (900, 901);
INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (20, 900);
INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (20, 901);
)");
    }

    // Reads the database directly, so it shows what was stored and not what the grid displays. The
    // letters met here are D for typing, P for processing, A for authorised and C for cancelled.
    QString Situacao(int id) const
    {
        return SelectValue("SELECT SITUACAO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", id}})
            .AsString();
    }
    // Returns the decoded bodies of the recorded requests whose path ends in acao, in the order
    // the server lists them, and an empty list when none matches. Tests use its size to prove that
    // a request was or was not made.
    QStringList Corpos(const QString& acao) const
    {
        QStringList corpos;
        // The bodies are form encoded: percent decoding leaves the plus signs that stand for
        // spaces, so these are replaced separately. Without that, a line such as "nomecidade=Campo
        // Grande" would not compare equal.
        for (const PeerRequest& pedido : servicos.servidor->Requisicoes())
            if (pedido.path.endsWith(acao))
                corpos << QUrl::fromPercentEncoding(pedido.body).replace('+', ' ');
        return corpos;
    }
    /// The user leaves the key dialog without a key, once for each RPS.
    void SemChave(int vezes)
    {
        // Queues the answers only; the dialogs open later, while the send is running. The handler
        // uses nothing but the fixture, so it may run after this method has returned. The count
        // has to match the number of RPS being sent.
        for (int i = 0; i < vezes; ++i)
            user.ExpectModal<TF_eDocSetaChaveNFSe>(
                [&](TF_eDocSetaChaveNFSe& dialogo) { user.Click(dialogo.B_Cancela); });
    }

    // Filled by SetUp. Its servidor member gives the tests the recorded requests and mails, and
    // lets them script the next replies.
    ServicosEdocExemplo servicos;
};

} // namespace

// Follows one batch from the send to the mails: a single request carries both RPS, each is then
// resolved, both notes become authorised, and the resend goes through every address for each note.
TEST_F(NFSe, TheBatchOfTwoRpsIsAuthorisedAndTheResendMailsEachAddress)
{
    // Adds an address of type 'FA' to client 104, the type the query at the end of this test
    // selects. The recipient then has two, which separates one mail per address from one mail per
    // note.
    Sql("INSERT INTO TALVO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
        "SELECT 9101, ID_ENTIDADE, 'FA', 'fiscal@cliente.example' FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 104");
    // The PIS base is set one above the service's 600 so that the two can be told apart: 0.65% of
    // 601 is 3.9065, sent as 3.91, while 0.65% of 600 would be 3.90. COFINS is 3% of 600 = 18.00
    // and CSLL 1% of 600 = 6.00. Only note 901 is changed.
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET PIS = 0.65, BASE_PIS = 601, COFINS = 3, BASE_COFINS = 600, CSLL = 1 "
        "WHERE SEQUENCIAL_NOTA_SAIDA = 901");
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        EXPECT_TRUE(tela.abaNFSeAtiva());
        EXPECT_EQ(tela.Q_NFSe.RecordCount(), 2);
        EXPECT_FALSE(tela.btnTermoCompromisso.Visible());
        user.Screenshot(tela, "TF_eDoc_nfse");
        // Has to come before the click, because the key dialogs open while btnEnvia is still being
        // handled.
        SemChave(2);
        user.Click(tela.btnEnvia);

        const QStringList lotes = Corpos("/nfse/envia");
        // Guards the lotes[0] below. A failed ASSERT leaves only this handler, not the test, so
        // the code after gerenciarNFSe still runs.
        ASSERT_EQ(lotes.size(), 1);
        // The batch is one text in a form field: the field name is cut off and the rest split into
        // lines. The first three lines are checked by position, the others by presence, and
        // contains on the list matches whole lines only.
        const QStringList linhas = lotes[0].mid(QString("arquivo=").size()).split("\r\n");
        EXPECT_EQ(linhas[0], "formato=tx2");
        EXPECT_EQ(linhas[1], "padrao=VexorNFSe");
        EXPECT_EQ(linhas[2], "nomecidade=Campo Grande");
        EXPECT_EQ(linhas.count("INCLUIRRPS"), 2);
        EXPECT_TRUE(linhas.contains("IDINTEGRACAO=900")) << lotes[0].toStdString();
        // The municipality's activity code is the note's, not one of its items' codes.
        EXPECT_TRUE(linhas.contains("CODIGOTRIBUTACAOMUNICIPIO=1104")) << lotes[0].toStdString();
        // PIS and COFINS of their bases, CSLL of the service's value.
        for (const char* retencao : {"VALORPIS=3.91", "VALORCOFINS=18.00", "VALORCSLL=6.00", "VALORPIS=0.00"})
            EXPECT_TRUE(linhas.contains(retencao)) << retencao << "\n" << lotes[0].toStdString();
        // The batch is sent once, but each RPS is resolved by a request of its own.
        EXPECT_EQ(Corpos("/nfse/resolve").size(), 2);
        EXPECT_EQ(Situacao(900), "A") << tela.RichProgresso.Text().toStdString();
        EXPECT_EQ(Situacao(901), "A");

        user.Click(tela.btnSelecionarTodos);
        user.Expect("Deseja reenviar o email da NFS-e?", Answer::Yes);
        user.Click(tela.btnReenviaEmail);
        // One request for each invoicing address of the recipient, for each note.
        const QStringList enderecos = SqlRows(
            "SELECT EM.EMAIL FROM TALVO_VEN.ENTIDADE_EMAIL EM, TALVO_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = 104 "
            "AND EM.ID_ENTIDADE = C.ID_ENTIDADE AND EM.TIPO_MAIL = 'FA'");
        ASSERT_EQ(enderecos.size(), 2);
        // The whole address list for one note, followed by the same list for the other: four
        // mails, compared in order.
        EXPECT_EQ(servicos.servidor->EmailsServico(), enderecos + enderecos);
        user.Close(tela);
    });
    console.gerenciarNFSe(20);
}

/// Both consoles cancel a service invoice through the document server: the local engines know none.
TEST_F(NFSe, CancellingTheCurrentAuthorisedNoteAsksTheServerForItsRps)
{
    // The same spelling of the city is looked for in the cancel request at the end of the test.
    Sql("UPDATE TALVO_FIS.EMPRESA SET CIDADE = 'Campo Grande' WHERE CODIGO_EMPRESA = 2");
    // Cancels one note in whichever console it is given. The note is chosen by moving the query's
    // current record, not by ticking a row. Both answers are queued before the click, since the
    // confirmation and the justification dialog open while btnCancela is being handled.
    const auto cancela = [&](TF_eDoc& tela, int id) {
        tela.Q_NFSe.Locate({{"ID_NOTA_FISCAL", id}});
        user.Expect("Deseja realmente Cancelar esta(s) NFe(s)?", Answer::Yes);
        user.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
            dialogo.MemoJustificativaCancelamento.SetText("Servico prestado em duplicidade");
            user.Click(dialogo.SpeedButton3);
        });
        user.Click(tela.btnCancela);
        EXPECT_CONTAINS(tela.RichProgresso.Text(), "Cancelamento de NFSe feito com sucesso!");
    };
    IImplementsEdoc& servidor = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        SemChave(2);
        user.Click(tela.btnEnvia);
        // Only an authorised note is to be cancelled here, so the handler stops if the send did
        // not get that far.
        ASSERT_EQ(Situacao(900), "A") << tela.RichProgresso.Text().toStdString();
        cancela(tela, 900);
        user.Screenshot(tela, "TF_eDoc_nfse_cancelada");
        user.Close(tela);
    });
    servidor.gerenciarNFSe(20);
    // Checked after the console has closed. Note 901 was sent in the same batch and is still
    // authorised, which shows that the cancellation took the current record alone. The outgoing
    // note in TALVO_MAT follows the fiscal note to C.
    EXPECT_EQ(Situacao(900), "C");
    EXPECT_EQ(Situacao(901), "A");
    EXPECT_EQ(SelectValue("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900").AsString(),
              "C");

    // With 'L' criarGerenciadorEdoc returns a TF_eDoc_Nativo, as the cast below confirms, so the
    // setting has to be stored before the call. Note 901 needs no new send: the first console left
    // it authorised.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET MENSAGEIRO = 'L' WHERE CODIGO_EMPRESA = 2");
    IImplementsEdoc& local = criarGerenciadorEdoc(0, 2);
    ASSERT_NE(dynamic_cast<TF_eDoc_Nativo*>(&local), nullptr);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        cancela(tela, 901);
        user.Close(tela);
    });
    local.gerenciarNFSe(20);
    EXPECT_EQ(Situacao(901), "C");

    // One request from each console, both received by the same server: the first is for 900, the
    // second for 901. CNPJ and Grupo are checked only for being present.
    const QStringList pedidos = Corpos("/nfse/cancela");
    ASSERT_EQ(pedidos.size(), 2);
    for (const char* campo : {"NomeCidade=Campo Grande", "NumRPS=88", "IDIntegracao=900", "CNPJ=", "Grupo="})
        EXPECT_CONTAINS(pedidos[0], campo);
    EXPECT_CONTAINS(pedidos[1], "IDIntegracao=901");
}

// Tries the export twice, on a note in typing, where it is refused, and on the same note once
// authorised, where it writes a file. The request, the file name and the content of the XML are
// checked after the console has closed.
TEST_F(NFSe, TheExportSavesTheMunicipalitysXmlOfTheNotesDayUnderItsNumber)
{
    // The notes are issued on the day of the municipality, which is on Brasília time as its server's stand-in is,
    // whatever the machine's day.
    const TDateTime dia = AutoridadeLocal::Agora().DateOnly();
    // The request's date range is compared with this day. The value is read once and used again
    // for the expected text, so a run that crosses midnight still compares equal.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET DATA_EMISSAO = :DIA WHERE ID_NOTA_FISCAL IN (900, 901)", {{"DIA", dia}});
    const QString pasta = TestPath("exportados");
    ForceDirectories(pasta);
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        // Nothing has been sent yet, so the current note is still in typing and the message names
        // it by its number, 88.
        tela.Q_NFSe.Locate({{"ID_NOTA_FISCAL", 900}});
        user.Expect(
            "A(s) nota(s) 88 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas "
            "fiscais Autorizadas ou Canceladas! ");
        user.Click(tela.btnExportaXml);

        SemChave(2);
        user.Click(tela.btnEnvia);
        // The record is located again so that the export does not depend on where the send left
        // the query.
        tela.Q_NFSe.Locate({{"ID_NOTA_FISCAL", 900}});
        user.Expect("Deseja realmente Exportar o XML?", Answer::Yes);
        // Answers the question of where to save; the folder was created above, before the console
        // opened.
        user.ExpectFile(pasta);
        user.Click(tela.btnExportaXml);
        EXPECT_CONTAINS(tela.RichProgresso.Text(), "Xml gerado com Sucesso no caminho: " + pasta);
        user.Close(tela);
    });
    console.gerenciarNFSe(20);

    const QStringList pedidos = Corpos("/nfse/exportaxml");
    // A single request, although the button was clicked twice: the refused export never reached
    // the server.
    ASSERT_EQ(pedidos.size(), 1);
    const QString hoje = FormatDateTime("dd/mm/yyyy", dia);
    // The request carries the registration number as digits only, so the expected value goes
    // through SO_NUMERO as well.
    const QString cnpj =
        SelectValue("SELECT TALVO.SO_NUMERO(CGC) FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2").AsString();
    // Compares all the lines and their order. Both dates are equal and so are both numbers, which
    // narrows the export to one day and one document.
    EXPECT_EQ(pedidos[0].split("\r\n"),
              (QStringList{"DtInicial=" + hoje, "DtFinal=" + hoje, "NInicial=24323941", "NFinal=24323941",
                           "Tipo=EMISSAO", "NomeCidade=TARVANE", "URL=1", "CNPJ=" + cnpj}));
    // One file, named after the note's own number 88 and not after the number used in the request.
    ASSERT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{"88.xml"});
    // Reading it as UTF-8 and comparing a text with a cedilla shows that the accents survived the
    // download and the saving.
    const XmlDocument xml = XmlDocument::Parse(ReadTextFile(pasta + "/88.xml", Encoding::Utf8));
    EXPECT_EQ(xml.Find("Orgao").Text(), "Prefeitura Municipal - Secretaria de Finanças");
    QStringList rps;
    for (const XmlNode& numero : xml.FindAll("IdentificacaoRps"))
        rps << numero.Find("Numero").Text();
    // The XML saved for note 88 lists the RPS of both notes, in order.
    EXPECT_EQ(rps, (QStringList{"88", "89"}));
}

// Sends both notes, previews them and prints them, then looks at the files handed to the desktop:
// one opened and one printed, each with two pages.
TEST_F(NFSe, TheImagesOfTheAuthorisedNotesAreJoinedForThePreviewAndThePrint)
{
    RecordingDesktop mesa;
    // Declared after mesa and so destroyed before it, which keeps Desktop::Current from outliving
    // the object it points to while the swap is in force.
    const Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        SemChave(2);
        user.Click(tela.btnEnvia);
        user.Click(tela.btnSelecionarTodos);
        user.Click(tela.btnPreview);
        EXPECT_CONTAINS(tela.RichProgresso.Text(), "Realizando download da NFS-e 88 ...");
        // The print below relies on this: it uses the same ticks without selecting the rows again.
        for (const GridRow& linha : tela.GridNFSe.Rows())
            EXPECT_EQ(linha["SEL"].AsInteger(), 1) << "the preview keeps the ticks";
        user.Expect("Documentos impressos na impressora padrão!");
        user.Click(tela.btnImprime);
        user.Close(tela);
    });
    console.gerenciarNFSe(20);
    // One file for two notes: the images are joined before they are opened, with RPS 88 on the
    // first page and 89 on the second.
    ASSERT_EQ(mesa.abertos.size(), 1);
    const PdfReader pdf = PdfReader::FromFile(mesa.abertos[0]);
    EXPECT_EQ(pdf.PageCount(), 2);
    EXPECT_CONTAINS(pdf.Text(), "RPS nº 88, série U");
    EXPECT_CONTAINS(pdf.Text(2), "RPS nº 89, série U");
    // The company prints its documents as PDF: the same two images, joined.
    ASSERT_EQ(mesa.impressos.size(), 1);
    EXPECT_EQ(PdfReader::FromFile(mesa.impressos[0]).PageCount(), 2);
    // The print request carries its parameters in the query, which Corpos does not read. It is
    // compared as sent, still encoded, hence the plus sign for the space in the city's name.
    for (const PeerRequest& pedido : servicos.servidor->Requisicoes())
        if (pedido.path.endsWith("/nfse/imprime"))
            EXPECT_CONTAINS(pedido.query, "NomeCidade=CAMPO+GRANDE&NumRPS=");
}

// Previews notes that were never sent, so the document comes from the console's own data. The two
// services of note 900 are worth 1800 and 580. Their PIS base is raised by one because plain
// values would prove nothing: 11.70 + 3.77 and 0.65% of 2380 both give 15.47. With bases of 1801
// and 581, rounding each service gives 15.49 and rounding the sum gives 15.48.
TEST_F(NFSe, ThePreviewOfNotesInTypingShowsTheirConferenceWithTheTaxesOfTheirServices)
{
    // Each service's tax is rounded by itself, as the RPS sends it: PIS 11.71 + 3.78, where the sum would give 15.48.
    SqlScript(R"(
UPDATE TALVO_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 1 WHERE ID_NOTA_FISCAL IN (900, 901);
UPDATE TALVO_MAT.ITEM_NOTA_SERVICO
   SET INSS = 11, IRRF = 1.5, CSLL = 1, PIS = 0.65, BASE_PIS = VALOR_TOTAL + 1, COFINS = 3, BASE_COFINS = VALOR_TOTAL,
       ISS = DECODE(SEQUENCIAL_ITEM_NOTA_SERVICO, 1, 5, 2)
 WHERE SEQUENCIAL_NOTA_SAIDA = 900;
)");
    // 2380 is the note's total, 1800 + 580. The amount in words comes from the database function,
    // so the test does not repeat its wording.
    const QString extenso = SelectValue("SELECT TALVO.EXTENSO(2380) FROM DUAL").AsString();
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        user.Click(tela.btnPreview);
        ASSERT_EQ(prints.Outputs.size(), 1u) << tela.RichProgresso.Text().toStdString();
        EXPECT_TRUE(prints.Last().Previewed);
        for (const GridRow& linha : tela.GridNFSe.Rows())
            EXPECT_EQ(linha["SEL"].AsInteger(), 1) << "the preview keeps the ticks";
        const PdfReader pdf(prints.Last().Document);
        pdf.SavePictures("conferencia-nfse");
        ASSERT_EQ(pdf.PageCount(), 2);
        const QString rps = pdf.Text(1);
        // The remaining totals add up the same way: IRRF 1.5% is 27.00 + 8.70 = 35.70, CSLL 1% is
        // 18.00 + 5.80 = 23.80, and COFINS 3% is 54.00 + 17.40 = 71.40. ISS differs by service, 5%
        // of 1800 and 2% of 580, while the printed rate is the higher one. 418.64 over 2380 gives
        // the 17.59%.
        for (const char* texto :
             {"Documento", "para", "Conferência", "88 / U", "LOCACAO DE CAMARA FRIA", "1.800,00", "OUTROS",
              "261,80", // INSS: 198,00 + 63,80
              "35,70",  // IRRF
              "23,80",  // CSLL
              "15,49",  // PIS
              "71,40",  // COFINS
              "5,00%",  // the highest ISS rate
              "101,60", // ISS: 90,00 + 11,60
              "R$ 418,64 (17,59%) Fonte IBPT"})
            EXPECT_CONTAINS(rps, QString::fromUtf8(texto));
        // simplified() folds line breaks into single spaces, so an amount that wraps on the page
        // still matches; only its first 20 characters are compared.
        EXPECT_CONTAINS(rps.simplified(), extenso.left(20));
        EXPECT_CONTAINS(pdf.Text(2), "89 / U");
        EXPECT_FALSE(pdf.Text(2).contains("261,80"));

        // A cancelled note is not shown while the company prints no cancelled copy.
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 900");
        // The status was changed in the database while the console was open, so the refusal
        // depends on the stored value and not on the row as first listed. The output count staying
        // at 1 shows that nothing was rendered.
        user.Expect("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
        user.Click(tela.btnPreview);
        EXPECT_EQ(prints.Outputs.size(), 1u);
        // Where it does, the copy is headed as cancelled.
        Sql("UPDATE TALVO_VEN.PARAMETROS SET NFE_TARJA_CANCELADA = 1");
        user.Click(tela.btnPreview);
        ASSERT_EQ(prints.Outputs.size(), 2u);
        EXPECT_TRUE(prints.Last().Text().contains("Cancelado")) << prints.Last().Text();
        EXPECT_FALSE(prints.Last().Text().contains("Conferência")) << prints.Last().Text();
        user.Close(tela);
    });
    console.gerenciarNFSe(20);
}

// A rejection for duplicity does not return the note to typing: the RPS stays registered and the
// note goes to processing. A second send is then refused before any request is made.
TEST_F(NFSe, ARejectionForDuplicityKeepsTheRpsInProcessingAndOnlyTypedNotesAreSent)
{
    // Scripts the reply before the console sends anything; the text given here is what the
    // progress log has to show for the note.
    servicos.servidor->ResponderServico("REJEITADA", "Rejeicao: Duplicidade de RPS");
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        SemChave(2);
        user.Click(tela.btnEnvia);
        // The municipality holds the RPS already: it stays on the server, and the note waits for a resolve.
        EXPECT_EQ(Situacao(900), "P") << tela.RichProgresso.Text().toStdString();
        EXPECT_EQ(servicos.servidor->Servicos().size(), 2);
        EXPECT_CONTAINS(tela.RichProgresso.Text(), "NFS-e: 88 : Código   Rejeicao: Duplicidade de RPS");

        // The sent notes come back ticked.
        user.Expect("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em "
                    "Processamento.");
        user.Click(tela.btnEnvia);
        // Still the one batch of the first click: the second ended at the warning.
        EXPECT_EQ(Corpos("/nfse/envia").size(), 1);
        user.Close(tela);
    });
    console.gerenciarNFSe(20);
}

// The opposite outcome to a duplicity: with this reply the server ends up holding no RPS and both
// notes are back in typing, ready to be sent again.
TEST_F(NFSe, ARegisteredReplyDiscardsTheRpsAndTheNoteReturnsToTyping)
{
    servicos.servidor->ResponderServico("REGISTRADA");
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        SemChave(2);
        user.Click(tela.btnEnvia);
        EXPECT_EQ(Situacao(900), "D") << tela.RichProgresso.Text().toStdString();
        EXPECT_EQ(Situacao(901), "D");
        EXPECT_TRUE(servicos.servidor->Servicos().isEmpty());
        user.Close(tela);
    });
    console.gerenciarNFSe(20);
}

// The server rejects the RPS, yet the note ends authorised, because the key typed in the dialog is
// stored as its protocol. The dialog stays open through every refused key and accepts only the
// last one.
TEST_F(NFSe, AKeyTypedForARejectedRpsAuthorisesItWithThatKey)
{
    // Leaves one note in the console, so exactly one key dialog opens and a single handler is
    // enough.
    Sql("DELETE FROM TALVO.CLAUSULA_IN WHERE CHAVE = 20 AND NUMERO = 901");
    servicos.servidor->ResponderServico("REJEITADA");
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        user.ExpectModal<TF_eDocSetaChaveNFSe>([&](TF_eDocSetaChaveNFSe& dialogo) {
            EXPECT_EQ(dialogo.edNFSe.Text(), "88");
            // First attempt with the field untouched: an empty key is refused and the dialog
            // remains open for the next ones.
            user.Expect("Informe a chave!");
            user.Click(dialogo.B_OK);
            // Nothing that shows, or a control or invisible character within the key, is no key.
            for (const QString& chave :
                 {QString("   "), QStringView(u"\u200B").toString(), QStringView(u"\u2060").toString(),
                  QStringView(u"\u200F").toString(), QStringView(u"\u00A0\uFEFF").toString(),
                  QStringView(u"\u3000").toString(), QStringView(u"NFSE-2026\u200B-000123").toString(),
                  QStringView(u"\u200FNFSE-2026-000123").toString()}) {
                // Typing replaces what the field held. The protocol read at the end is the last
                // key alone, with nothing left over from these attempts.
                user.Type(dialogo.edChave, chave);
                user.Expect("Informe a chave!");
                user.Click(dialogo.B_OK);
            }
            user.Type(dialogo.edChave, "NFSE-2026-000123");
            user.Expect("Ok, chave aplicada!");
            user.Click(dialogo.B_OK);
        });
        user.Click(tela.btnEnvia);
        EXPECT_EQ(Situacao(900), "A") << tela.RichProgresso.Text().toStdString();
        // The key is stored exactly as typed, in the column that holds the note's protocol.
        EXPECT_EQ(
            SelectValue("SELECT NUMERO_PROTOCOLO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 900").AsString(),
            "NFSE-2026-000123");
        user.Close(tela);
    });
    console.gerenciarNFSe(20);
}

// Covers two things in one console: the text sent for a company in Tarvane, and a resolve for a
// note the server does not know. Note 900 serves the first and 901, kept out of the console's
// list, the second.
TEST_F(NFSe, TarvaneSendsItsOwnLayoutAndAResolveOfAnUnknownNoteReturnsItToTyping)
{
    Sql("UPDATE TALVO_FIS.EMPRESA SET CIDADE = 'Tarvane' WHERE CODIGO_EMPRESA = 2");
    // Note 89 never reached the server.
    Sql("DELETE FROM TALVO.CLAUSULA_IN WHERE CHAVE = 20 AND NUMERO = 901");
    // Puts the note in processing by hand, without any request, so that the server has nothing to
    // find when it is resolved.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 901");
    // The note that is sent goes by the sample's cold-chain carrier.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 301 WHERE ID_NOTA_FISCAL <> 901");
    // The taker's municipal registration is its customer's, and its country its entity's.
    Sql("UPDATE TALVO_FIN.CLIENTE SET INSCRICAO_MUNICIPAL = ' 4471205 '");
    // Country 3 is compared further down by its name in upper case, read from the table. The
    // blanks around the municipal registration above must be gone by the time it is sent.
    Sql("UPDATE TALVO_VEN.ENTIDADE SET ID_PAIS = 3");
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        SemChave(1);
        user.Click(tela.btnEnvia);
        // value(0) gives an empty text if no batch was sent, so the checks below fail one by one
        // instead of reading past the end of the list.
        const QStringList linhas = Corpos("/nfse/envia").value(0).mid(QString("arquivo=").size()).split("\r\n");
        // The lines are joined again because this looks for part of a line, while contains on the
        // list compares whole lines.
        EXPECT_FALSE(linhas.join('\n').contains("padrao="));
        EXPECT_TRUE(linhas.contains("INCLUIRSERVICO"));
        EXPECT_FALSE(linhas.contains("INCLUIRFATURA"));
        EXPECT_TRUE(linhas.contains("RAZAOTRANSPORTADORA=Transportes Rota Fria Ltda"))
            << linhas.join('\n').toStdString();
        EXPECT_TRUE(linhas.contains("CPFCNPJTRANSPORTADORA=26541839000120"));
        EXPECT_TRUE(linhas.contains("INSCRICAOMUNICIPALTOMADOR=4471205")) << linhas.join('\n').toStdString();
        EXPECT_TRUE(linhas.contains("PAISTOMADOR=" +
                                    Scalar("SELECT UPPER(NOME) FROM TALVO_FIS.PAIS WHERE ID_PAIS = 3").AsString()))
            << linhas.join('\n').toStdString();

        // Selects 901 for the resolve. Key 1 is emptied first so that nothing left from the send
        // remains under it, and Q_NFeSelecionada is reopened only once the new row is there.
        LimpaClausulaIn(1);
        GravaClausulaIn(1, 901);
        tela.resolverNFSe(tela.Q_NFeSelecionada.Reopen());
        EXPECT_EQ(Situacao(901), "D");
        EXPECT_TRUE(tela.RichProgresso.Text().contains("  NFSe não localizada, envie-a novamente..."));
        user.Close(tela);
    });
    console.gerenciarNFSe(20);
}

// Prints a selection of one cancelled note and one in typing. The first comes out as a marked
// copy, and the second is named in the message and left out.
TEST_F(NFSe, ACancelledNoteOfACompanyThatMarksCancelledCopiesPrintsItsConferenceCopy)
{
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 1 WHERE ID_NOTA_FISCAL IN (900, 901)");
    // With PDF printing off, the output is recorded in prints rather than handed to the desktop.
    // The second flag is what allows a cancelled copy at all.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = 0, NFE_TARJA_CANCELADA = 1");
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        // RPS 88 is cancelled while the console lists it.
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 900");
        // The typed one of the two is still no print; the cancelled one is its marked copy.
        user.Expect("Os Documentos 89 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"
                    "\rOS outros Documentos Selecionados foram impressos!");
        user.Click(tela.btnSelecionarTodos);
        user.Click(tela.btnImprime);
        user.Close(tela);
    });
    console.gerenciarNFSe(20);
    // One output for two ticked notes, sent to the printer and not previewed. It has to show 88 as
    // cancelled and hold no trace of 89.
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_FALSE(prints.Last().Previewed);
    const QString copia = prints.Last().Text();
    EXPECT_TRUE(copia.contains("Cancelado") && copia.contains("88 / U")) << copia;
    EXPECT_FALSE(copia.contains("Conferência") || copia.contains("89 / U")) << copia;
}

TEST_F(NFSe, TheLocalConsoleNamesThePreferredPrinterOnlyForAPreferenceBeyondTheServersOwnPrinting)
{
    Sql("UPDATE TALVO_NFE.PARAMETROS SET MENSAGEIRO = 'L' WHERE CODIGO_EMPRESA = 2");
    // Preferences belong to an entity, so the employee of the current database user is looked up
    // first; without one the row inserted below would have no owner.
    const Variant entidade =
        Scalar("SELECT ID_ENTIDADE FROM TALVO_RH.FUNCIONARIO WHERE USERNAME = :U", {{"U", UsuarioBanco().toUpper()}});
    ASSERT_FALSE(entidade.IsNull());
    Sql("INSERT INTO TALVO.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, ID_ENTIDADE, UTILIZA_IMPRESSAO_EDOC, "
        "IMPRESSORA) VALUES (1, :E, 1, 'Expedicao-2')",
        {{"E", entidade}});
    IImplementsEdoc& local = criarGerenciadorEdoc(0, 2);
    ASSERT_NE(dynamic_cast<TF_eDoc_Nativo*>(&local), nullptr);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        SemChave(2);
        user.Click(tela.btnEnvia);
        const QStringList lotes = Corpos("/nfse/envia");
        ASSERT_EQ(lotes.size(), 1);
        // With the preference at 1 the batch has no printer line, although the row names a
        // printer.
        EXPECT_FALSE(lotes[0].contains("IMPRESSORA=")) << lotes[0].toStdString();

        // Changes the preference in the console's open record, with no post and no reopening, to
        // try the other value in the same window.
        tela.Q_UsuarioPreferencias.Edit();
        tela.Q_UsuarioPreferencias["UTILIZA_IMPRESSAO_EDOC"] = 2;
        TNFe rps;
        rps.id_nota = 900;
        // Builds the text of one RPS without sending it: the id goes in and the lines come back in
        // NFe. Comparing the filtered list as a whole shows that the printer is named once and
        // only once.
        tela.gerarNFSe(rps);
        EXPECT_EQ(rps.NFe.filter("IMPRESSORA="), QStringList{"IMPRESSORA=Expedicao-2"});
        user.Close(tela);
    });
    local.gerenciarNFSe(20);
}

/// Both consoles check an RPS selection as they check their notes'.
TEST_F(NFSe, SendAndResolveCheckTheSelectedRpsAsTheNotesAre)
{
    // Gives the selection one note in typing and one in processing, so that neither button fits
    // both.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 901");
    // Runs the same checks under each setting. The value is stored before the console is created,
    // since that is when it is applied.
    for (const char* mensageiro : {"M", "L"}) {
        SCOPED_TRACE(mensageiro);
        Sql("UPDATE TALVO_NFE.PARAMETROS SET MENSAGEIRO = :M WHERE CODIGO_EMPRESA = 2", {{"M", mensageiro}});
        IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            user.Click(tela.btnSelecionarTodos);
            user.Expect("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha "
                        "NFe em Processamento.");
            user.Click(tela.btnEnvia);
            user.Expect("Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso "
                        "tenha NFe em Digitação.");
            user.Click(tela.btnResolve);
            user.Close(tela);
        });
        console.gerenciarNFSe(20);
    }
    // One unsuitable note blocks the whole selection: 900 could have been sent and 901 resolved,
    // yet neither console made a request or changed a status.
    EXPECT_TRUE(Corpos("/nfse/envia").isEmpty());
    EXPECT_TRUE(Corpos("/nfse/consulta").isEmpty());
    EXPECT_EQ(Situacao(900), "D");
    EXPECT_EQ(Situacao(901), "P");
}

TEST_F(NFSe, AtualizaOnTheServiceInvoicesAsksNoStatusAndLeavesOnlyTheNormalModeInProduction)
{
    // The server's notes are in a contingency, which is no mode of its service invoices.
    TServidorEdoc cliente;
    // Talks to the server directly, before any console exists, and puts it in EPEC. A console that
    // took its mode from the server would then show something other than "Normal".
    cliente.Configurar(CriaQuery(U_eDoc_sql::Q_Parametros, {{"CODIGO_EMPRESA", 2}}), {});
    cliente.Get("/DivavadUDUDar/nfe/modo?Modo=EPEC");
    for (const char* mensageiro : {"M", "L"}) {
        SCOPED_TRACE(mensageiro);
        Sql("UPDATE TALVO_NFE.PARAMETROS SET MENSAGEIRO = :M WHERE CODIGO_EMPRESA = 2", {{"M", mensageiro}});
        IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            EXPECT_EQ(tela.comboModo.Items().size(), 1u);
            EXPECT_EQ(tela.comboModo.Text(), "Normal");
            EXPECT_FALSE(tela.GroupBoxMotivoContingencia.Visible());
            // Counted after the window has opened, so that requests made while opening are not
            // charged to the click.
            const int pedidos = static_cast<int>(servicos.servidor->Requisicoes().size());
            // As the status timer leaves it.
            tela.btnAtualiza.SetEnabled(true);
            user.Click(tela.btnAtualiza);
            EXPECT_EQ(tela.lblSefaz.Caption(), "-");
            EXPECT_EQ(tela.lblScan.Caption(), "-");
            EXPECT_EQ(tela.lblAmbiente.Caption(), "Produção");
            EXPECT_EQ(tela.comboModo.Text(), "Normal");
            EXPECT_FALSE(tela.comboModo.Enabled());
            EXPECT_FALSE(tela.GroupBoxMotivoContingencia.Visible());
            EXPECT_FALSE(tela.btnAtualiza.Enabled());
            EXPECT_FALSE(tela.TimerAtualizaStatus.Enabled());
            // The same count as before the click: the labels were set without asking the server.
            // The progress text stays empty as well.
            EXPECT_EQ(static_cast<int>(servicos.servidor->Requisicoes().size()), pedidos);
            EXPECT_EQ(tela.RichProgresso.Text(), QString());
            user.Close(tela);
        });
        console.gerenciarNFSe(20);
    }
}

// A consult's reply names its note by the integration id: it marks only the note that was asked about, and only under a
// protocol and at a time between the note's issue and now; any other leaves the note pending and says why.
TEST_F(NFSe, AResolveMarksOnlyTheNoteItAskedAboutUnderAProtocolAtATimeThatCanBe)
{
    // Both notes are pending, but only 900 is listed in the console. 901 stays in the table as a
    // witness: a reply that carries its id must not change it.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL IN (900, 901)");
    Sql("DELETE FROM TALVO.CLAUSULA_IN WHERE CHAVE = 20 AND NUMERO = 901");
    // The server answers as it does, except for the consult, which says what the table says.
    HttpPeer frente;
    // Read by the consult handler at the moment of each request. The loop assigns it before the
    // click, so each console gets the reply of its own case.
    QString resposta;
    // Passes everything but the consult on to the real server, with the verb, path, query and body
    // unchanged. Of the headers only the cookie and the content type go along.
    frente.On("", "/", [&](const PeerRequest& pedido) {
        HttpClient cliente;
        for (const char* cabecalho : {"Cookie", "Content-Type"})
            if (const QString valor = pedido.headers.Value(cabecalho); !valor.isEmpty())
                cliente.Headers.Set(cabecalho, valor);
        const HttpResponse dele = cliente.Send(
            pedido.verb, servicos.servidor->Url(pedido.path) + (pedido.query.isEmpty() ? "" : "?" + pedido.query),
            pedido.body);
        return PeerReply{.body = dele.body, .status = dele.status, .contentType = dele.headers.Value("Content-Type")};
    });
    // A consult by integration id gets the case under test; any other gets the text for no record.
    frente.On("GET", "/DivavadUDUDar/nfse/consulta", [&](const PeerRequest& pedido) {
        return pedido.query.contains("idintegracao")
                   ? PeerReply{.body = resposta.toUtf8(), .contentType = "text/plain"}
                   : PeerReply{.body = "Nenhum registro", .contentType = "text/plain"};
    });
    // Points the company at this peer's port, so the console talks to it instead of the server.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET EDOC_PORTA = " + QString::number(QUrl(frente.Url()).port()) +
        " WHERE CODIGO_EMPRESA = 2");
    // The present time three hours behind UTC, given to NowAt in minutes, in the format the reply
    // uses.
    const auto agora = [] { return FormatDateTime("dd/mm/yyyy hh:nn:ss", NowAt(-3 * 60)); };
    struct Caso {
        QString protocolo, id, data;
    };
    std::vector<Caso> casos;
    // Protocols that are empty, blank or hold an invisible character, each with the right id and a
    // possible time, so that the protocol alone can be the reason for the refusal.
    for (const QString& protocolo :
         {QString(), QString("   "), QStringView(u"\u200B").toString(), QStringView(u"\u2060\u200F").toString(),
          QStringView(u"\u00A0").toString(), QStringView(u"NFSE\u200B-88").toString()})
        casos.push_back({protocolo, "900", agora()});
    // Ids that are missing, belong to the other note, are a prefix of the right one or hide a
    // character. The length of 5 keeps what follows the null; without it the text would end there
    // and read "900", a valid id. The literal is split so that the 1 is not taken into the escape.
    for (const QString& id : {QString(), QString("901"), QString("90"),
                              QString::fromLatin1("900\0"
                                                  "1",
                                                  5),
                              QStringView(u"9\u200B00").toString(), QStringView(u"\uFEFF900").toString()})
        casos.push_back({"NFSE-88", id, agora()});
    // A time in the future, one before the note's issue and a text that is no date.
    for (const QString& data : {QString("01/01/2099 10:00:00"), QString("01/01/1990 10:00:00"), QString("ontem")})
        casos.push_back({"NFSE-88", "900", data});
    // The one acceptable reply. It has to stay last: the loop recognises it by its position, and
    // the check after the loop reads the protocol it leaves.
    casos.push_back({"NFSE-88", "900", agora()});

    // By reference, because the address is compared with the last element's below; a copy would
    // never match it.
    for (const Caso& caso : casos) {
        // The protocol and id are traced in hexadecimal, since several of them hold characters
        // that would not show.
        SCOPED_TRACE(caso.protocolo.toUtf8().toHex().toStdString() + " " + caso.id.toUtf8().toHex().toStdString() +
                     " " + caso.data.toStdString());
        // The fields are told apart by position: the protocol comes first, the integration id
        // second and the time eighth.
        resposta =
            QStringList{caso.protocolo, caso.id, "Autorizada", "AUTORIZADA", "N", "", "", caso.data, "88", "1", ""}
                .join('|');
        // Puts both notes back in processing without a protocol, so that no case can pass on what
        // an earlier one stored.
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P', NUMERO_PROTOCOLO = NULL WHERE ID_NOTA_FISCAL IN (900, 901)");
        IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            user.Click(tela.btnSelecionarTodos);
            user.Click(tela.btnResolve);
            const bool prova = &caso == &casos.back();
            // A refused reply leaves the note in processing and writes the reason to the log; the
            // accepted one does neither.
            EXPECT_EQ(Situacao(900), prova ? "A" : "P") << tela.RichProgresso.Text().toStdString();
            EXPECT_EQ(tela.RichProgresso.Text().contains("Retorno recusado: "), !prova);
            user.Close(tela);
        });
        console.gerenciarNFSe(20);
        // Checked in every case, including the one whose reply names 901: that note was never
        // asked about.
        EXPECT_EQ(Situacao(901), "P");
    }
    EXPECT_EQ(SelectValue("SELECT NUMERO_PROTOCOLO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 900").AsString(),
              "NFSE-88");
}

// Checks which controls remain when the company does not use NF-e: the print panel is shown, the
// operation and mode groups are not, and the console still opens and closes normally.
TEST_F(NFSe, ACompanyWithoutNFeManagesItsServiceInvoicesFromThePrintPanelAlone)
{
    // Two ways of being without it, the flag at 0 and no parameter row at all. The deletion comes
    // second, as the update would find no row after it.
    for (const char* sem : {"UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 2",
                            "DELETE FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2"}) {
        SCOPED_TRACE(sem);
        Sql(sem);
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            EXPECT_TRUE(tela.Pnl_Impressao.Visible());
            EXPECT_FALSE(tela.BtnCancelaFormulario.Enabled());
            EXPECT_FALSE(tela.GroupOperacoes.Visible());
            EXPECT_FALSE(tela.LblDanfeDacte.Visible());
            EXPECT_FALSE(tela.GroupBoxEdoc.Visible());
            for (const TControl* extra : {&tela.btnReenviaEmail, &tela.btnExportaXml, &tela.btnDocumentos})
                EXPECT_FALSE(extra->Visible());
            user.Close(tela);
        });
        // Created only after the parameters were changed, so that each pass opens a console under
        // its own setting.
        criarGerenciadorEdoc(0, 2).gerenciarNFSe(20);
    }
}
