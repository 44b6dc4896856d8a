// The CT-e of the sample trip sent, resolved and followed through the document server of this machine.
#include "fiscal/edoc/CTeServidor.h"

#include "fiscal/edoc/U_Inutilizacao_eDoc.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocCancelamento.h"
#include "fiscal/edoc/U_eDocObservacao.h"
#include "fiscal/edoc/tests/Seguradora.h"
#include "frame/Consultas.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "platform/core/Desktop.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "testing/Columns.h"
#include "testing/GridTexts.h"
#include "testing/Judges.h"
#include "testing/Pdf.h"
#include "testing/Peers.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"

#include <QDir>
#include <QFileInfo>
#include <QUrlQuery>

#include <QRegularExpression>

namespace {

/// An access key as the DACTE prints it, in groups of four digits.
QString Agrupada(QString chave)
{
    // Works from the end so that a blank already inserted does not move the places still to come.
    // For 44 digits i runs 40, 36 down to 4, which gives ten blanks and eleven groups. The test i
    // > 0 avoids a leading blank, and a key of four characters or fewer comes back unchanged.
    for (qsizetype i = chave.size() - 4; i > 0; i -= 4)
        chave.insert(i, ' ');
    return chave;
}

// Runs the trip tab of company 2, whose CT-e go through the document server. The tests act inside
// NaViagem() and afterwards compare three witnesses: the database row, the requests that the
// server received and the documents that it holds. CT-e 211 and 212 carry the numbers 101 and 102.
struct CTeServidorTeste : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        DefineClausulaIn(14, {21});
        // The sample's keys carry the month of the day its database was made.
        Chave101 = Coluna("CHAVE_ACESSO", 211);
        Chave102 = Coluna("CHAVE_ACESSO", 212);
    }

    void Versao(const QString& versao)
    {
        // Chooses the layout for company 2. The tests call it before NaViagem(); without it the
        // sample's own setting applies, under which each CT-e is sent on its own.
        Sql("UPDATE TALVO_NFE.PARAMETROS SET VERSAO_CTE_MODAL = :V WHERE CODIGO_EMPRESA = 2", {{"V", versao}});
    }

    /// Runs `acao` on the trip tab of the console of company 2.
    void NaViagem(const std::function<void(TF_eDoc&)>& acao)
    {
        // The handler is registered before the console opens, because gerenciarViagem() returns
        // only when the dialog is closed. A failed ASSERT inside `acao` leaves just that function:
        // the console is still closed and the test goes on after NaViagem().
        IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            acao(tela);
            user.Close(tela);
        });
        console.gerenciarViagem();
    }

    /// The texts that the server received in its sends, decoded.
    QStringList Envios() const
    {
        QStringList textos;
        // The server lists its requests of every kind, so the path picks out the sends. QUrlQuery
        // decodes percent signs but leaves '+' as it is; the form's blanks are therefore put back
        // by hand.
        for (const PeerRequest& pedido : servicos.servidor->Requisicoes())
            if (pedido.path.endsWith("/cte/envia"))
                textos << QUrlQuery(pedido.Text()).queryItemValue("arquivo", QUrl::FullyDecoded).replace('+', ' ');
        return textos;
    }

    /// The first line of the log that holds the text, or -1.
    static int LinhaDoLog(TF_eDoc& tela, const QString& texto)
    {
        // The result is an index into the log's lines, fit for asking a line's colour. Callers
        // have to rule out -1 first.
        const QStringList linhas = tela.RichProgresso.Lines();
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].contains(texto))
                return i;
        return -1;
    }

    /// Ticks only that CT-e, or none, in the trip grid.
    static void Marca(TF_eDoc& tela, int id)
    {
        // Writes the ticks through the dataset, row by row, and not by clicks on the grid. An id
        // that no row has, such as 0, unticks the whole trip.
        tela.GridViagem.ForEachRow([&] {
            tela.Q_Viagem.Edit();
            tela.Q_Viagem["SEL"] = tela.Q_Viagem["ID_CTE"].AsInteger() == id ? 1 : 0;
            tela.Q_Viagem.Post();
        });
    }

    /// "Cancela" of that CT-e alone, confirmed with the justification typed in the dialog; `aviso` is a dialog that
    /// follows.
    void Cancela(TF_eDoc& tela, int id, const QString& justificativa, const QString& aviso = {})
    {
        // All the dialogs are announced before the click that raises them, in the order in which
        // they appear: the question, the justification and, if given, the closing notice.
        Marca(tela, id);
        user.Expect("Deseja realmente Cancelar esta(s) CTe(s)?", Answer::Yes);
        user.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
            user.Type(dialogo.MemoJustificativaCancelamento, justificativa);
            user.Click(dialogo.SpeedButton3);
        });
        if (!aviso.isEmpty())
            user.Expect(aviso);
        user.Click(tela.btnCancela);
    }

    QString Situacao(int id)
    {
        return Scalar("SELECT SITUACAO FROM TALVO_FIS.CTE WHERE ID_CTE = :ID", {{"ID", id}}).AsString();
    }

    QString Coluna(const QString& coluna, int id)
    {
        // Only the id can be bound; the column's name has to be part of the statement, so it must
        // come from the test's own literals.
        return Scalar("SELECT " + coluna + " FROM TALVO_FIS.CTE WHERE ID_CTE = :ID", {{"ID", id}}).AsString();
    }

    // Holds the local services, with the document server in `servidor`. Assigning an empty value
    // ends them within a test, which is how a restart of the host is played.
    ServicosEdocExemplo servicos;
    QString Chave101;
    QString Chave102;
};

} // namespace

TEST_F(CTeServidorTeste, Layout400SendsEachCTeOnItsOwnAndStoresTheAuthorisation)
{
    NaViagem([&](TF_eDoc& tela) {
        EXPECT_EQ(ColumnTexts(tela.GridViagem, "VALOR_PREST_SERVICO_TOTAL"), (QStringList{"1.250,00", "1.840,50"}));
        user.Screenshot(tela, "TF_eDoc_viagem");
        user.Click(tela.btnEnvia);
        const QString log = tela.RichProgresso.Text();
        EXPECT_TRUE(log.contains("CTe 101 enviado a SEFAZ.")) << log.toStdString();
        EXPECT_TRUE(log.contains("CTe: 102 : Resultado: 100  Autorizado o uso do CT-e")) << log.toStdString();
    });
    const QStringList envios = Envios();
    ASSERT_EQ(envios.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // The posts are expected in the order of the grid, so post 0 belongs to CT-e 211 and post
        // 1 to CT-e 212.
        const int id = 211 + i;
        SCOPED_TRACE(id);
        // Each post is the text that the CT-e stores, after the server's format line.
        EXPECT_EQ(envios[i], "Formato=tx2\r\n" + Coluna("ARQUIVO_TX2", id));
        EXPECT_EQ(envios[i].count("incluirCTe"), 1);
        EXPECT_EQ(Situacao(id), "A");
        // The protocol is compared with the server's own record under the key of this CT-e, which
        // would also catch two answers stored the wrong way round.
        EXPECT_EQ(Coluna("NUMERO_PROTOCOLO", id),
                  servicos.servidor->Conhecimentos()[i ? Chave102 : Chave101].protocolo);
        EXPECT_TRUE(Coluna("ARQUIVO_CTE", id).startsWith("<cteProc"));
        EXPECT_EQ(Coluna("USUARIO_TRANSMISSAO", id), "ADMIN");
    }
    EXPECT_TRUE(envios[0].contains(QString("ID_3=CTe") + Chave101));
}

TEST_F(CTeServidorTeste, Layout300SendsOneBatchHeadedByItsNumber)
{
    Versao("3.00");
    // Reading NEXTVAL uses up a number, and the send will draw the one after it. If this gives 7,
    // the batch must carry 8.
    const qint64 lote = Scalar("SELECT TALVO_FIS.SQ_CTE_NUMERO_LOTE.NEXTVAL FROM DUAL").AsInteger() + 1;
    NaViagem([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        const QString log = tela.RichProgresso.Text();
        EXPECT_TRUE(log.contains("CTe 101 adicionado ao lote.")) << log.toStdString();
        EXPECT_TRUE(log.contains("Enviando Lote...aguardando retorno da SEFAZ"));
    });
    const QStringList envios = Envios();
    ASSERT_EQ(envios.size(), 1);
    // The header comes once, ahead of the first CT-e. Its "incluirenviCTe" does not contain
    // "incluirCTe", so the count below finds just the two documents.
    EXPECT_TRUE(envios[0].startsWith("incluirenviCTe\r\nidLote=" + QString::number(lote) +
                                     "\r\nversao=3.00\r\nsalvarenviCTe\r\nFormato=tx2\r\nincluirCTe\r\n"))
        << envios[0].left(120).toStdString();
    EXPECT_EQ(envios[0].count("incluirCTe"), 2);
    for (int id : {211, 212}) {
        EXPECT_EQ(Situacao(id), "A");
        EXPECT_TRUE(Coluna("ARQUIVO_CTE", id).startsWith("<cteProc")) << id;
    }
}

TEST_F(CTeServidorTeste, ACTeThatFailsItsChecksStaysInTypingAndIsNotSent)
{
    // As with 3.00, this layout goes in a batch, so a CT-e that fails has to be left out while the
    // other is still sent.
    Versao("2.00");
    // 1250000 has seven digits, one more than the six that the field takes. The vehicle belongs to
    // CT-e 102, as the message in the log shows.
    Sql("UPDATE TALVO_FIS.CTE_VEICULO SET CAPACIDADE_KG = 1250000 WHERE ID_CTE_VEICULO = 2121");
    NaViagem([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        const QString log = tela.RichProgresso.Text();
        EXPECT_TRUE(log.contains("ERRO TAG CTe 102.O campo Capacidade (KG) do Veículo FRI4A21 ultrapassou 6 "
                                 "caracteres."))
            << log.toStdString();
        EXPECT_FALSE(log.contains("CTe 102 adicionado ao lote."));
    });
    ASSERT_EQ(Envios().size(), 1);
    EXPECT_EQ(Envios()[0].count("incluirCTe"), 1);
    // The server converts only the layout 4.00: it refuses the other CT-e, which waits in processing.
    EXPECT_EQ(servicos.servidor->Conhecimentos()[Chave101].situacao, "REJEITADA");
    // The two states tell the cases apart: 211 was sent and refused by the server, so it waits in
    // 'P'; 212 was stopped by the checks before any send and is still in 'D'.
    EXPECT_EQ(Situacao(211), "P");
    EXPECT_EQ(Situacao(212), "D");
}

TEST_F(CTeServidorTeste, TwoCTeOfOneNumberAreEachSentOnce)
{
    // Both CT-e now have the number 101 and differ in series, key and ID. A send that looked its
    // documents up by number would post one of them twice.
    Sql("UPDATE TALVO_FIS.CTE SET NUMERO_DOCUMENTO = 101, SERIE = '2' WHERE ID_CTE = 212");
    NaViagem([&](TF_eDoc& tela) { user.Click(tela.btnEnvia); });
    const QStringList envios = Envios();
    ASSERT_EQ(envios.size(), 2);
    EXPECT_TRUE(envios[0].contains(Chave101));
    EXPECT_TRUE(envios[1].contains(Chave102));
    EXPECT_EQ(Situacao(211), "A");
    EXPECT_EQ(Situacao(212), "A");
}

TEST_F(CTeServidorTeste, ACTeLeftRegisteredStaysInProcessingUntilAResolve)
{
    RecordingDesktop mesa;
    const Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    // The server takes CT-e 102 but keeps it without a result, so the send ends with no answer for
    // it.
    servicos.servidor->Reter(Chave102);
    NaViagem([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        EXPECT_FALSE(tela.RichProgresso.Text().contains("CTe: 102"));
        EXPECT_EQ(Situacao(212), "P");

        // Issued in contingency, its DACTE is drawn from the signed text that the server holds.
        Sql("UPDATE TALVO_FIS.CTE SET FORMA_EMISSAO = 5 WHERE ID_CTE = 212");
        // The grid shows what its query read earlier, so the query is opened again after each
        // direct update. The ticks are set after that, since the rows are new.
        tela.Q_Viagem.Reopen();
        Marca(tela, 212);
        user.Click(tela.btnPreview);
        // The file counts as opened once the recording desktop has it; the assertion also guards
        // the index used next.
        ASSERT_EQ(mesa.abertos.size(), 1);
        EXPECT_CONTAINS(PdfReader::FromFile(mesa.abertos[0]).Text(), Agrupada(Chave102));
        Sql("UPDATE TALVO_FIS.CTE SET FORMA_EMISSAO = 1 WHERE ID_CTE = 212");
        tela.Q_Viagem.Reopen();

        // In FS-DA no resolve goes out.
        tela.comboModo.SetItemIndex(1);
        // Index 1 is the FS-DA item. Set directly, it raises no question about the mode, so this
        // notice is the one dialog to expect.
        user.Expect("Atenção! Somente é possível utilizar o Resolve no modo Normal!");
        user.Click(tela.btnResolve);
        tela.comboModo.SetItemIndex(0);

        // Ticks CT-e 102 again after the query was reopened, so that the resolve goes out for it
        // alone.
        Marca(tela, 212);
        user.Click(tela.btnResolve);
        EXPECT_TRUE(tela.RichProgresso.Text().contains("Resolvendo CTe..."));
        EXPECT_TRUE(tela.RichProgresso.Text().contains("CTe: 102 : Resultado: 100  Autorizado o uso do CT-e"))
            << tela.RichProgresso.Text().toStdString();
    });
    EXPECT_EQ(Situacao(212), "A");
    EXPECT_TRUE(Coluna("ARQUIVO_CTE", 212).startsWith("<cteProc"));
}

TEST_F(CTeServidorTeste, AnErrorReplyNeverTakesThePlaceOfAStoredXml)
{
    Sql("UPDATE TALVO_FIS.CTE SET ARQUIVO_CTE = '<cteProc>autorizado</cteProc>' WHERE ID_CTE = 211");
    NaViagem([&](TF_eDoc& tela) {
        // An object of its own over the open console, so that one step can be called with made-up
        // data and without the buttons around it.
        CTeServidor operacoes(tela);
        TRetornoManager retorno;
        retorno.chaveAcesso = Chave101; // the server does not know it
        // The same unknown key is tried on both rows: 211 already holds an XML, 212 has none.
        // `id_documento` decides the row that would be written.
        for (int id : {211, 212}) {
            retorno.id_documento = id;
            operacoes.gravarXmlCTe(retorno);
        }
    });
    EXPECT_EQ(Coluna("ARQUIVO_CTE", 211), "<cteProc>autorizado</cteProc>");
    EXPECT_EQ(Coluna("ARQUIVO_CTE", 212), "  ");
}

TEST_F(CTeServidorTeste, AfterAFailureTheTripGridTicksTheSelectionAgainByItsIds)
{
    NaViagem([&](TF_eDoc& tela) {
        // The selection is read while both CT-e are still ticked. Clearing the grid afterwards and
        // changing 212 leaves the IDs in `selecao` as the sole source for the new ticks.
        TQuery& selecao = tela.selecionarCTe();
        Marca(tela, 0);
        Sql("UPDATE TALVO_FIS.CTE SET SITUACAO = 'P' WHERE ID_CTE = 212");
        CTeServidor(tela).reselecionarCTe(selecao);
        QStringList marcados, situacoes;
        for (const GridRow& row : tela.GridViagem.Rows()) {
            marcados << row["SEL"].AsString();
            situacoes << row["DESCRICAO_SITUACAO"].AsString();
        }
        // Both are ticked again, although 212 is no longer in typing: the IDs count, not the
        // situation.
        EXPECT_EQ(marcados, (QStringList{"1", "1"}));
        // The trip grid itself was read again.
        EXPECT_EQ(situacoes, (QStringList{"Digitação", "Processamento"}));
    });
}

TEST_F(CTeServidorTeste, TheConsoleOpensWithTheServersEnvironmentAndTheStateOfBothServices)
{
    NaViagem([&](TF_eDoc& tela) {
        // No button was clicked: these captions were filled while the console opened.
        EXPECT_EQ(tela.lblAmbiente.Caption(), "Homologação");
        EXPECT_EQ(tela.lblSefaz.Caption(), "Serviço em operação");
        EXPECT_EQ(tela.lblScan.Caption(), "Serviço em operação");
        EXPECT_FALSE(tela.pnlStatusComunicacaoManager.Visible());
        user.Screenshot(tela, "TF_eDoc_Viagem_Status");
    });
}

TEST_F(CTeServidorTeste, TheStatusSetsTheModeAndAModeChangeReachesTheServer)
{
    NaViagem([&](TF_eDoc& tela) {
        CTeServidor operacoes(tela);
        // A status as the server writes it. Four characters stand before each service's text, so
        // "xxxxEm operação" is shown as "Em operação". The mode ends at a semicolon here and at a
        // bar in the second text, and both must be read.
        operacoes.validarStatusCTe("AMBIENTE=Homologação|MODOATUAL=SVCSP;SCAN=xxxxServiço parado|NORMAL=xxxxEm "
                                   "operação|[Estatística]");
        // SVC-SP sits at position 3 in this console, whereas the engine's list has it at 2.
        // Positions must not be carried from one console to the other.
        EXPECT_EQ(tela.comboModo.ItemIndex(), 3);
        EXPECT_EQ(tela.lblAmbiente.Caption(), "Homologação");
        EXPECT_EQ(tela.lblSefaz.Caption(), "Em operação");
        EXPECT_FALSE(tela.GroupBoxMotivoContingencia.Visible());
        // The environment now comes as a number and both service texts are empty; the mode must
        // still be read. FS-DA, unlike SVC-SP above, asks for the reason of the contingency.
        operacoes.validarStatusCTe("AMBIENTE=2|MODOATUAL=FSDA|SCAN=|NORMAL=|[Estatística]");
        EXPECT_EQ(tela.comboModo.ItemIndex(), 1);
        EXPECT_TRUE(tela.GroupBoxMotivoContingencia.Visible());

        user.Expect("Modo de Emissão alterado com sucesso para SVC-RS");
        operacoes.alterarModoCTe("SVC-RS");
    });
    bool pedido = false;
    // The change must have reached the server as a request, with the mode written without its
    // hyphen: the item "SVC-RS" travels as "SVCRS".
    for (const PeerRequest& r : servicos.servidor->Requisicoes())
        pedido = pedido || (r.path.endsWith("/cte/modo") && r.query == "Modo=SVCRS");
    EXPECT_TRUE(pedido);
}

namespace {

/// A CT-e of the sample trip as an authorised one.
void Autoriza(ScreenTest& teste, int id)
{
    // Changes the database row alone. The document server never hears of this CT-e, which suits a
    // test in which it must not be asked.
    teste.Sql("UPDATE TALVO_FIS.CTE SET SITUACAO = 'A', NUMERO_PROTOCOLO = '150000000000001' WHERE ID_CTE = :ID",
              {{"ID", id}});
}

// Each odd character would damage a badly encoded form: '&' starts a new field, '=' splits name
// from value, '+' reads as a blank, '%' opens an escape, and the line feed breaks a format made of
// lines.
constexpr auto Justificativa = "Frete em duplicidade & valor=1+1\n100% revisado";

} // namespace

TEST_F(CTeServidorTeste, ACancellationGoesWithEveryValueEncodedAndKeepsTheServersEvent)
{
    RecordingDesktop mesa;
    const Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    NaViagem([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        Cancela(tela, 211, Justificativa);
        EXPECT_TRUE(tela.RichProgresso.Text().contains("Evento registrado e vinculado a CT-e"))
            << tela.RichProgresso.Text().toStdString();
    });
    // The host is closed and opened again: the server prints the CT-e it had, with its cancellation.
    servicos = {};
    // The old services are released on the line before, since a plain assignment would start the
    // new ones while the old still ran. The same database and folder are used, which is how the
    // server finds its documents again.
    servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
    NaViagem([&](TF_eDoc& tela) {
        Marca(tela, 211);
        user.Click(tela.btnPreview);
    });
    // Its DACTE bears the stamp of the cancellation.
    ASSERT_EQ(mesa.abertos.size(), 1);
    EXPECT_CONTAINS(PdfReader::FromFile(mesa.abertos[0]).Text(), "CANCELADO");
    // A copy of the server's record, taken after the restart, so the checks below also show that
    // the cancellation outlived it.
    const ServidorEdocLocal::Documento cancelado = servicos.servidor->Conhecimentos()[Chave101];
    // The server read each field whole: the justification in one line, the time zone of Mato Grosso do Sul.
    EXPECT_EQ(cancelado.justificativa, "Frete em duplicidade & valor=1+1 100% revisado");
    EXPECT_EQ(cancelado.fuso, "-04:00");
    EXPECT_EQ(Situacao(211), "C");
    EXPECT_EQ(Coluna("NUMERO_PROTOCOLO_CANCELAMENTO", 211), cancelado.protocoloCancelamento);
    // The memo may give its line breaks as CR LF, so they are brought to one form before
    // comparing. The database keeps the two lines, while the server got them joined by a blank.
    EXPECT_EQ(Coluna("JUSTIFICATIVA_CANCELAMENTO", 211).replace("\r\n", "\n"), QString(Justificativa));
    EXPECT_EQ(Coluna("USUARIO_CANCELAMENTO", 211), "ADMIN");
    EXPECT_TRUE(Coluna("XML_CANCELAMENTO", 211).startsWith("<procEventoCTe"));
    EXPECT_FALSE(Coluna("DATA_CANCELAMENTO", 211).isEmpty());
    EXPECT_EQ(Situacao(212), "A");
}

TEST_F(CTeServidorTeste, TheInsurerHearsOfEachAuthorisedCTeAfterTheSendAndOfItsCancellation)
{
    seguradora::Seguradora seguradora(*this);
    seguradora::Seguradora::Segura(*this, {211, 212});
    // The answers are used in the order of the calls: 101 and 102 after the send, then 101 again
    // for its cancellation. The last one repeats the first registration number because it concerns
    // the same CT-e.
    seguradora.respostas << seguradora::Averbado("0600109281", "101") << seguradora::Averbado("0600109282", "102")
                         << seguradora::Averbado("0600109281", "101");
    NaViagem([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        EXPECT_CONTAINS(tela.RichProgresso.Text(),
                        "Averbação Seguro. CTe 102 Averbado com Sucesso! Protocolo Averbação: 0600109282");
        Cancela(tela, 211, Justificativa);
        EXPECT_CONTAINS(tela.RichProgresso.Text(),
                        "CTe 101 Cancelamento Averbação com Sucesso! Protocolo Averbação: 0600109281");
        // The run ticks the cancelled CT-e again, not the pending ones that it read into the selection.
        EXPECT_EQ(ColumnTexts(tela.GridViagem, "SEL"), (QStringList{"Sim", "Não"}));
    });
    // Mode 0 sends the authorised XML of each CT-e, mode 1 the cancellation event.
    ASSERT_EQ(seguradora.enviados.size(), 3);
    // Compared with the columns read after the run, so what went to the insurer must be the text
    // that was stored. CT-e 212, which is not cancelled, takes part once.
    EXPECT_EQ(seguradora.enviados[0], Coluna("ARQUIVO_CTE", 211));
    EXPECT_EQ(seguradora.enviados[1], Coluna("ARQUIVO_CTE", 212));
    EXPECT_EQ(seguradora.enviados[2], Coluna("XML_CANCELAMENTO", 211));
    // Each row is joined into one text, so a single comparison covers the id, the state and the
    // number. 211 ends as 'C' and 212 stays 'A', each with its own registration.
    EXPECT_EQ(SqlRows("SELECT ID_CTE || ' ' || SITUACAO_AVERBACAO || ' ' || NUMERO_AVERBACAO FROM "
                      "TALVO_FIS.CTE_SEGURO ORDER BY ID_CTE"),
              (QStringList{"211 C 0600109281", "212 A 0600109282"}));
}

TEST_F(CTeServidorTeste, ARefusedCancellationIsRolledBackAndShown)
{
    NaViagem([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        // Set after the send, so that the authorisation goes through and only the cancellation
        // meets the refusal.
        servicos.servidor->Rejeitar(Chave101, "Rejeição: Prazo de cancelamento superior ao previsto na legislação");
        Cancela(tela, 211, Justificativa,
                "Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo "
                "\"Progresso\" !");
        EXPECT_TRUE(tela.RichProgresso.Text().contains("Prazo de cancelamento superior"));
    });
    // The database's cancellation was undone; the CT-e waits in processing for a resolve.
    EXPECT_EQ(Situacao(211), "P");
    // An empty justification is the sign of the rollback: the cancellation had written it together
    // with the situation.
    EXPECT_TRUE(Coluna("JUSTIFICATIVA_CANCELAMENTO", 211).isEmpty());
}

// A justification of blanks passes the dialog, which counts characters: the CT-e then goes with the justification it
// has stored, or with the usual one when it has none.
TEST_F(CTeServidorTeste, ABlankJustificationSendsTheStoredOneOrTheUsualOne)
{
    Sql("UPDATE TALVO_FIS.CTE SET JUSTIFICATIVA_CANCELAMENTO = 'Carga recusada pelo destinatario' WHERE ID_CTE = 211");
    NaViagem([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        // Fifteen characters are enough for the dialog, so a text of blanks gets through and the
        // choice of the justification falls to the code behind it. 211 has a stored one, 212 has
        // none.
        Cancela(tela, 211, QString(15, ' '));
        Cancela(tela, 212, QString(15, ' '));
    });
    EXPECT_EQ(servicos.servidor->Conhecimentos()[Chave101].justificativa, "Carga recusada pelo destinatario");
    EXPECT_EQ(Situacao(211), "C");
    EXPECT_EQ(Coluna("JUSTIFICATIVA_CANCELAMENTO", 212), "Erro na Digitação da Nota Fiscal");
    EXPECT_EQ(Situacao(212), "C");
}

// The database's own refusal of the cancellation is the log's to tell; the dialog is for what the server answered.
TEST_F(CTeServidorTeste, ACancellationThatTheDatabaseRefusesIsLoggedWithoutTheServersDialog)
{
    NaViagem([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        // Created after the send and limited to the change to 'C', so the authorisation and the
        // return to processing are not blocked.
        Sql(R"(CREATE OR REPLACE TRIGGER TALVO_FIS.CTE_SEM_CANCELAMENTO BEFORE UPDATE ON TALVO_FIS.CTE FOR EACH ROW
BEGIN
    IF :NEW.SITUACAO = 'C' THEN
        RAISE_APPLICATION_ERROR(-20001, 'CT-e com fechamento contabil encerrado');
    END IF;
END;)");
        // No notice is passed, so none is announced: an error dialog at this point would be one
        // that the test does not expect.
        Cancela(tela, 211, Justificativa);
        EXPECT_CONTAINS(tela.RichProgresso.Text(), "CT-e com fechamento contabil encerrado");
    });
    EXPECT_EQ(Situacao(211), "P");
    // No cancellation request was made at all. The database is therefore tried first, and the
    // server is asked only when that has worked.
    for (const PeerRequest& pedido : servicos.servidor->Requisicoes())
        EXPECT_FALSE(pedido.path.endsWith("/cte/cancela"));
}

// The server's line of a cancellation names the CT-e by the request alone, so its protocol is what proves it: one that
// cannot stand for the authority's cancels nothing, and the reason is shown.
TEST_F(CTeServidorTeste, ACancellationWhoseProtocolProvesNothingIsRolledBackAndShown)
{
    // What takes the place of the protocol's digits. The broken ones keep fifteen digits in total
    // in the second case and twelve in the third, so it is the foreign character, not a lack of
    // digits alone, that each brings in.
    const std::pair<const char*, QString> casos[] = {
        {"no protocol", ""},
        {"line feed", "135\n000000001"},
        {"U+200B", u"135\u200B000000001"_qs},
        {"letters", "ABC"},
    };
    NaViagem([&](TF_eDoc& tela) { user.Click(tela.btnEnvia); });
    // The server does register the cancellation in each case; only its reply is altered. This
    // snapshot, taken after the send, lets each case start from the authorised documents.
    const auto autorizados = servicos.servidor->Conhecimentos();
    for (const auto& [caso, protocolo] : casos) {
        SCOPED_TRACE(caso);
        // The lambda holds a plain copy by value. A structured binding could not be captured
        // before C++20, and the function stays with the server after this statement.
        const QString dado = protocolo;
        servicos.servidor->ResponderCancelamentoCTe = [dado](const QString& linha) {
            // Only the digits at the start of the line, the protocol, are exchanged; the rest of
            // the server's answer stays as it was.
            return QString(linha).replace(QRegularExpression("^\\d+"), dado);
        };
        NaViagem([&](TF_eDoc& tela) {
            Cancela(tela, 211, Justificativa,
                    "Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no "
                    "campo \"Progresso\" !");
            EXPECT_CONTAINS(tela.RichProgresso.Text(),
                            "Retorno recusado: o retorno não traz o protocolo de cancelamento");
        });
        EXPECT_EQ(Situacao(211), "P");
        EXPECT_TRUE(Coluna("NUMERO_PROTOCOLO_CANCELAMENTO", 211).isEmpty());
        // Both sides have to be put back, the row here and the server's documents on the next
        // line. With one of them left behind, the next case would be refused for another reason
        // than its protocol.
        Sql("UPDATE TALVO_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = 211");
        servicos.servidor->Restaurar(autorizados);
    }
}

TEST_F(CTeServidorTeste, ACancellationThatTheServerRegisteredIsKeptWhenItsEventCannotBeReadAfterIt)
{
    NaViagem([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        // The server registers the cancellation and then stops answering, so the later reading of
        // the event's XML fails. It is set after the send, which needs a working server.
        servicos.servidor->DefineFalha(ServidorEdocLocal::Falha::CaiAposCancelar);
        Cancela(tela, 211, Justificativa,
                "Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo "
                "\"Progresso\" !");
    });
    const ServidorEdocLocal::Documento cancelado = servicos.servidor->Conhecimentos()[Chave101];
    ASSERT_FALSE(cancelado.protocoloCancelamento.isEmpty());
    // This differs from a refusal: the authority's cancellation exists, so the database keeps it
    // although the user sees the error dialog. Rolling back here would leave the row at odds with
    // the server.
    EXPECT_EQ(Situacao(211), "C");
    EXPECT_EQ(Coluna("NUMERO_PROTOCOLO_CANCELAMENTO", 211), cancelado.protocoloCancelamento);
    EXPECT_EQ(Coluna("USUARIO_CANCELAMENTO", 211), "ADMIN");
}

TEST_F(CTeServidorTeste, ACTeInAnAuthorisedManifestOrWithAReceivedTitleIsToldAndTheRunGoesOnWithTheNext)
{
    Sql("INSERT INTO TALVO_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SERIE, SITUACAO_MDFE) "
        "VALUES (91, 2, 9, '1', 'A')");
    Sql("INSERT INTO TALVO_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_CTE) VALUES (911, 91, 211)");
    // The notice quotes the situation in the database's own words, so they are fetched from the
    // same function and not written out here.
    const QString situacao = Scalar("SELECT TALVO_NFE.DESCRICAO_SITUACAO('A') FROM DUAL").AsString();
    NaViagem([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        // Both ticked: the first is refused with its reason, the second is cancelled all the same.
        tela.GridViagem.ForEachRow([&] {
            tela.Q_Viagem.Edit();
            // Authorised CT-e come unticked, hence both are ticked by hand. One question and one
            // justification then serve the two of them.
            tela.Q_Viagem["SEL"] = 1;
            tela.Q_Viagem.Post();
        });
        user.Expect("Deseja realmente Cancelar esta(s) CTe(s)?", Answer::Yes);
        user.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
            user.Type(dialogo.MemoJustificativaCancelamento, Justificativa);
            user.Click(dialogo.SpeedButton3);
        });
        user.Expect("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"" +
                    situacao + "\"!");
        user.Click(tela.btnCancela);
    });
    EXPECT_EQ(Situacao(211), "A");
    EXPECT_EQ(Situacao(212), "C");

    // With the manifest cancelled, the first obstacle is gone and the refusal that follows can
    // come only from the title.
    Sql("UPDATE TALVO_FIS.MDFE SET SITUACAO_MDFE = 'C' WHERE ID_MDFE = 91");
    Sql("INSERT INTO TALVO_FIS.CTE_TITULO_RECEBER (ID_CTE_TITULO_RECEBER, ID_CTE, SEQUENCIAL_TITULO_RECEBER) "
        "SELECT 1, 211, MIN(SEQUENCIAL_TITULO_RECEBER) FROM TALVO_FIN.TITULO_RECEBER");
    // A received value above zero is what makes the title count as settled. The link to the CT-e
    // alone was made by the insert before it.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 10 WHERE SEQUENCIAL_TITULO_RECEBER = "
        "(SELECT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIS.CTE_TITULO_RECEBER WHERE ID_CTE = 211)");
    NaViagem([&](TF_eDoc& tela) {
        Cancela(tela, 211, Justificativa,
                "Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa "
                "do Titulo se quiser continuar o Cancelamento!");
    });
    EXPECT_EQ(Situacao(211), "A");
}

TEST_F(CTeServidorTeste, ACTeIssuedOutsideTheSystemIsCancelledInTheDatabaseAloneAndCommitted)
{
    Autoriza(*this, 212);
    Sql("INSERT INTO TALVO_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_EMITIDO_FORA_SISTEMA) "
        "VALUES (9, 'Emitido fora', 1)");
    Sql("UPDATE TALVO_FIS.CTE SET ID_CATEGORIA_CTE = 9 WHERE ID_CTE = 212");
    NaViagem([&](TF_eDoc& tela) {
        CTeServidor operacoes(tela);
        // Stands in for the justification dialog, which hands over its result through this global.
        // It has to be filled before cancelarCTe(), which is called here without the button and
        // its question.
        DadosCancelamentoNFe = {.justificativa = Justificativa, .confirmado = true};
        operacoes.cancelarCTe(212);
        // Asked while the console is still open, so the commit must have been made by the
        // cancellation itself and not by the closing of the form.
        EXPECT_FALSE(DefaultDatabase().InTransaction());
    });
    EXPECT_EQ(Situacao(212), "C");
    // No change of line breaks is needed here, because the text did not pass through a memo.
    EXPECT_EQ(Coluna("JUSTIFICATIVA_CANCELAMENTO", 212), QString(Justificativa));
    for (const PeerRequest& pedido : servicos.servidor->Requisicoes())
        EXPECT_FALSE(pedido.path.endsWith("/cte/cancela"));
}

TEST_F(CTeServidorTeste, TheEmailGoesToEachInvoicingAddressOfTheTakerOfAnAuthorisedCTe)
{
    // Together with the address that the sample already has, the taker now has three for
    // invoicing, and the resend must make one request for each.
    Sql("INSERT INTO TALVO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
        "SELECT 901, 5104, 'FA', 'fiscal@tresirmaos.example' FROM DUAL UNION ALL "
        "SELECT 902, 5104, 'FA', 'gerencia@tresirmaos.example' FROM DUAL");
    NaViagem([&](TF_eDoc& tela) {
        // Both CT-e are still in typing and ticked, so both numbers appear in the refusal. After
        // the send the same button works for 101.
        user.Expect("Para a(s) cte(s) 101,102 selecionada(s) não é permitido envio de email! Somente é permitido "
                    "enviar e-mail de CTes Autorizadas ou Canceladas! ");
        user.Click(tela.btnReenviaEmail);

        user.Click(tela.btnEnvia);
        Marca(tela, 211);
        user.Expect("Deseja reenviar o email da CTe?", Answer::Yes);
        user.Click(tela.btnReenviaEmail);
        EXPECT_TRUE(tela.RichProgresso.Text().contains("E-mail enviado para compras@tresirmaos.example ! CTe: 101 ! "
                                                       "Destinatário :Casa de Carnes Três Irmãos Ltda"))
            << tela.RichProgresso.Text().toStdString();
    });
    QStringList enderecos;
    for (const PeerRequest& pedido : servicos.servidor->Requisicoes())
        if (pedido.path.endsWith("/cte/email")) {
            const QString texto = QUrl::fromPercentEncoding(pedido.body).replace('+', ' ');
            EXPECT_TRUE(texto.contains("Assunto=Envio de Conhecimento Transporte Eletrônico CT-e: 101"));
            EXPECT_TRUE(texto.contains(QString("ChaveNota=") + Chave101));
            // Takes what follows the field's name up to the end of that line. The address could
            // otherwise not be told from the fields after it.
            enderecos << texto.section("EmailDestinatario=", 1).section("\r\n", 0, 0);
        }
    // The full list is compared, which also shows that the send itself asked this server for no
    // mail: the three requests are those of the resend.
    EXPECT_EQ(enderecos,
              (QStringList{"compras@tresirmaos.example", "fiscal@tresirmaos.example", "gerencia@tresirmaos.example"}));
}

TEST_F(CTeServidorTeste, TheXmlOfEachAuthorisedCTeIsSavedUnderItsKey)
{
    const QString pasta = TestPath("xml");
    QDir().mkpath(pasta);
    NaViagem([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        user.Expect("Deseja realmente Exportar o XML?", Answer::Yes);
        // Answers the choice of the folder. It is announced after the question because that is the
        // order in which the export asks.
        user.ExpectFile(pasta);
        user.Click(tela.btnExportaXml);
        EXPECT_TRUE(tela.RichProgresso.Text().contains("Xml gerado com Sucesso no caminho: " + pasta));
    });
    for (const QString& chave : {Chave101, Chave102}) {
        const QString arquivo = pasta + "/" + chave + ".xml";
        // The file must equal the server's XML character by character; a change in a signed
        // document, even of its blanks, could break the signature checked below.
        EXPECT_EQ(ReadTextFile(arquivo, Encoding::Utf8), servicos.servidor->Conhecimentos()[chave].xml);
        // The CT-e that the console wrote, signed, with the protocol of its authorisation.
        EXPECT_TRUE(SchemaAccepts(arquivo, SharedPath("fiscal/schemas/cte/procCTe_v4.00.xsd")));
        EXPECT_TRUE(SignatureAccepts(arquivo, "infCte"));
        EXPECT_CONTAINS(ReadTextFile(arquivo, Encoding::Utf8),
                        "<nProt>" + servicos.servidor->Conhecimentos()[chave].protocolo + "</nProt>");
    }
}

TEST_F(CTeServidorTeste, UndoingTheInvoicingTakesBackTheTitlesOfTheTickedCTeInTyping)
{
    Sql("INSERT INTO TALVO_FIS.CTE_TITULO_RECEBER (ID_CTE_TITULO_RECEBER, ID_CTE, SEQUENCIAL_TITULO_RECEBER) "
        "SELECT 1, 211, MIN(SEQUENCIAL_TITULO_RECEBER) FROM TALVO_FIN.TITULO_RECEBER");
    // The number is noted beforehand, because undoing the invoicing is expected to remove the
    // title and its link, and afterwards there would be nothing to look it up by.
    const Variant titulo = Scalar("SELECT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIS.CTE_TITULO_RECEBER");
    NaViagem([&](TF_eDoc& tela) {
        Sql("UPDATE TALVO_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = 212");
        // With both CT-e ticked, one authorised CT-e is enough to refuse the whole request. Once
        // 211 alone is ticked, the question comes.
        user.Expect("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!");
        user.Click(tela.btnDesfazerFaturamentoCTe);

        Marca(tela, 211);
        user.Expect("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?", Answer::Yes);
        user.Expect("Processamento Concluído!");
        user.Click(tela.btnDesfazerFaturamentoCTe);
    });
    EXPECT_EQ(Coluna("FECHADO", 211), "0");
    // The CT-e that was not ticked keeps its invoicing closed, so the undo worked on the selection
    // and not on the trip.
    EXPECT_EQ(Coluna("FECHADO", 212), "1");
    EXPECT_EQ(
        Scalar("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T", {{"T", titulo}})
            .AsInteger(),
        0);
}

TEST_F(CTeServidorTeste, TheObservationsOfTheTickedCTeInTypingAreEditedOnTheTripTab)
{
    NaViagem([&](TF_eDoc& tela) {
        Marca(tela, 211);
        user.ExpectModal<TF_eDocObservacao>([&](TF_eDocObservacao& dialogo) {
            EXPECT_EQ(dialogo.MemoObservacoes.Text(), "Entregar pela doca 3.");
            // Tries the memo against the 2000 characters of its column. It leaves other text
            // behind, so the real observation is typed after it.
            ExpectEachTakesWhatItsColumnHolds(user, {{dialogo.MemoObservacoes, 2000}});
            user.Type(dialogo.MemoObservacoes, "Descarga somente com agendamento.");
            user.Click(dialogo.B_Grava);
        });
        user.Click(tela.btnObservacoesViagem);

        // The grid was not read again after this change, yet the edit is refused: the situation is
        // checked at the click and not taken from the tick.
        Sql("UPDATE TALVO_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = 211");
        user.Expect("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!");
        user.Click(tela.btnObservacoesViagem);
    });
    EXPECT_EQ(Coluna("OBSERVACOES_GERAIS", 211), "Descarga somente com agendamento.");
    EXPECT_TRUE(Coluna("OBSERVACOES_GERAIS", 212).isEmpty());
}

TEST_F(CTeServidorTeste, TheToolbarFollowsTheSpeciesOfTheLastTickedCTe)
{
    Sql("UPDATE TALVO_FIS.CTE SET ESPECIE = 'CT' WHERE ID_CTE = 211");
    NaViagem([&](TF_eDoc& tela) {
        // Collects the captions of the enabled buttons in the fixed order of this list, so one
        // comparison shows both what is allowed and what is not.
        const auto habilitados = [&] {
            QStringList nomes;
            for (TButton* botao : {&tela.btnEnvia, &tela.btnResolve, &tela.btnCancela, &tela.btnImprime,
                                   &tela.btnPreview, &tela.btnReenviaEmail, &tela.btnExportaXml})
                if (botao->Enabled())
                    nomes << botao->Caption();
            return nomes;
        };
        // A paper transport bill alone may only be printed.
        user.ClickCell(tela.GridViagem, {"ID_CTE", "212"}, "SEL");
        // The click took the tick from 212, so 211, just given the species 'CT', is the one left.
        // The second click ticks 212 again and its species prevails, although 211 is still ticked.
        EXPECT_EQ(habilitados(), (QStringList{"Imprime", "Preview"}));
        // The CT-e whose row comes last decides.
        user.ClickCell(tela.GridViagem, {"ID_CTE", "212"}, "SEL");
        EXPECT_EQ(habilitados(),
                  (QStringList{"Envia", "Resolve", "Cancela", "Imprime", "Preview", "Reenvia Email", "Exporta XML"}));
    });
}

TEST_F(CTeServidorTeste, VoidingOnTheTripTabIsTheCTeFormThatSaysTheAuthorityNoLongerVoids)
{
    NaViagem([&](TF_eDoc& tela) {
        // In this console the button opens a form with the notice on it, whereas the engine's
        // console shows the same text as a plain message. Both compare with the one constant.
        user.ExpectModal<TF_Inutilizacao_CTe>([&](TF_Inutilizacao_CTe& aviso) {
            EXPECT_EQ(aviso.lblAviso.Caption(), InutilizacaoCTeDesativada);
            user.Close(aviso);
        });
        user.Click(tela.btnInutiliza);
    });
}

TEST_F(CTeServidorTeste, TheDactesOfTheAuthorisedCTeArePrintedAtTheServerAndJoinedForThePreview)
{
    RecordingDesktop mesa;
    const Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    NaViagem([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        user.Click(tela.btnPreview);
        ASSERT_EQ(mesa.abertos.size(), 1);
        EXPECT_TRUE(QFileInfo(mesa.abertos[0]).fileName().startsWith("Dactes"));
        const PdfReader pdf = PdfReader::FromFile(mesa.abertos[0]);
        // Two CT-e with one page each, joined into a single file: the desktop was asked to open
        // one file, not two.
        EXPECT_EQ(pdf.PageCount(), 2);
        // Each is the DACTE of the CT-e that was sent, with the server's protocol.
        for (const QString& chave : {Chave101, Chave102}) {
            EXPECT_CONTAINS(pdf.Text(), Agrupada(chave));
            EXPECT_CONTAINS(pdf.Text(), servicos.servidor->Conhecimentos()[chave].protocolo);
        }
        EXPECT_CONTAINS(pdf.Text(), "DOCUMENTO AUXILIAR DO\nCONHECIMENTO DE TRANSPORTE");

        Sql("UPDATE TALVO_FIS.CTE SET SITUACAO = 'D' WHERE ID_CTE = 212");
        tela.Q_Viagem.Reopen();
        // Reopening the query loses the earlier ticks, and the mixed selection is wanted here: 101
        // authorised and 102 in typing.
        tela.GridViagem.ForEachRow([&] {
            tela.Q_Viagem.Edit();
            tela.Q_Viagem["SEL"] = 1;
            tela.Q_Viagem.Post();
        });
        // The print goes on for 101 and names 102 as left out. At the end the server must
        // therefore have one print, that of 101.
        user.Expect("Os Documentos 102 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                    "Denegados!\rOS outros Documentos Selecionados foram impressos!");
        user.Click(tela.btnImprime);
        // The CT-e in typing goes to the conference DACTE.
        user.Click(tela.btnPreview);
        ASSERT_EQ(prints.Outputs.size(), 1u);
        EXPECT_CONTAINS(prints.Last().Text(), "DACTE - CONFERÊNCIA");
        EXPECT_EQ(prints.Document().Pages.size(), 1u);
        // A print that the server cannot give is said in red, not passed over.
        servicos.servidor->DefineFalha(ServidorEdocLocal::Falha::ErroDoKit);
        // Emptied so that the line found below belongs to this click and its colour is judged on
        // the right entry.
        tela.RichProgresso.Clear();
        user.Click(tela.btnPreview);
        const int linha = LinhaDoLog(tela, "EKitMan");
        ASSERT_GE(linha, 0) << tela.RichProgresso.Text().toStdString();
        EXPECT_EQ(tela.RichProgresso.LineColor(linha), Color::Red);
        servicos.servidor->DefineFalha(ServidorEdocLocal::Falha::Nenhuma);

        // A manual transport document in typing has its own copy of the conference layout.
        Sql("INSERT INTO TALVO_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL) "
            "VALUES (9901, 'Conhecimento manual', 1)");
        Sql("UPDATE TALVO_FIS.CTE SET ID_CATEGORIA_CTE = 9901 WHERE ID_CTE = 212");
        tela.Q_Viagem.Reopen();
        tela.GridViagem.ForEachRow([&] {
            tela.Q_Viagem.Edit();
            tela.Q_Viagem["SEL"] = tela.Q_Viagem["ID_CTE"].AsInteger() == 212 ? 1 : 0;
            tela.Q_Viagem.Post();
        });
        // The failed preview may have drawn the conference copy of 102 again, so the list is
        // emptied before counting the one for the manual document.
        prints.Outputs.clear();
        user.Click(tela.btnPreview);
        ASSERT_EQ(prints.Outputs.size(), 1u);
        EXPECT_CONTAINS(prints.Last().Text(), "DACTE - CONFERÊNCIA");
    });
    // The first two previews each opened a joined file. The third met the server's error and the
    // last had just the manual CT-e in typing, so neither added one.
    EXPECT_EQ(mesa.abertos.size(), 2);
    // Only prints that the server itself carried out are listed here. The previews asked for
    // DACTEs as well but do not count.
    const auto impressoes = servicos.servidor->Impressoes();
    ASSERT_EQ(impressoes.size(), 1u);
    EXPECT_EQ(impressoes[0].chave, Chave101);
}
