// What the consoles do with authorised notes: the sample load list authorised by the authority of this machine, then
// cancelled, mailed again or exported through the local engine or through a document server of this machine.
#include "fiscal/edoc/CancelamentoNFe.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocCancelamento.h"

#include "fiscal/edoc/tests/ServidorEmpresa1.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "platform/core/Files.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Peers.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"
#include "testing/Teclado.h"
#include "testing/nfe/NFeTest.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

struct NotasAutorizadas : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        Sql("UPDATE TALVO_NFE.PARAMETROS SET PORTA_SMTP = :P WHERE CODIGO_EMPRESA = 1", {{"P", smtp.Port()}});
    }

    /// The answers outlive the console, as they do for the user; the next test starts without them.
    void TearDown() override { DadosCancelamentoNFe = {}; }

    /// Company 1 through a document server of this machine instead of its local engine.
    void PeloServidor() { servidor = ServidorEmpresa1(*this); }

    /// The console of company 1 on the load list; the log is kept.
    void Console(const std::function<void(TF_eDoc&)>& passos)
    {
        GravaClausulaIn(14, 1);
        vermelhas.clear();
        IImplementsEdoc& console = criarGerenciadorEdoc(0, 1);
        if (auto* nativo = dynamic_cast<TF_eDoc_Nativo*>(&console)) {
            nativo->kitNFe.LoadConfig(TestPath("programa") + "/nfeConfig.ini");
            // The mail sink speaks no TLS.
            nativo->kitNFe.EmailSettings.UseTLS = utNoTLSSupport;
        }
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            passos(tela);
            log += tela.RichProgresso.Text();
            for (int linha = 0; linha < tela.RichProgresso.Text().count('\n') + 1; ++linha)
                if (tela.RichProgresso.LineColor(linha) == Color::Red)
                    vermelhas << tela.RichProgresso.Text().section('\n', linha, linha);
            user.Close(tela);
        });
        console.gerenciarRomaneio();
    }

    /// Ticks the notes of those rows, confirms, and answers the dialog with the justification.
    void Cancela(const QList<int>& linhas, const QString& justificativa)
    {
        Console([&](TF_eDoc& tela) {
            for (int linha : linhas)
                user.ClickCell(tela.GridRomaneio, linha, "SEL");
            user.Expect("Deseja realmente Cancelar esta(s) NFe(s)?", Answer::Yes);
            user.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
                EXPECT_TRUE(dialogo.MemoJustificativaCancelamento.Text().isEmpty());
                dialogo.MemoJustificativaCancelamento.SetText(justificativa);
                user.Click(dialogo.SpeedButton3);
            });
            user.Click(tela.btnCancela);
        });
    }

    QStringList Notas(const QString& colunas)
    {
        return SqlRows("SELECT " + colunas +
                       " FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                       "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO = 1 "
                       "ORDER BY N.SEQUENCIAL_PEDIDO");
    }

    /// The states of the load list's notes and of their invoices.
    QStringList Situacoes() { return Notas("F.SITUACAO || N.SITUACAO"); }

    void Autoriza()
    {
        Console([&](TF_eDoc& tela) { user.Click(tela.btnEnvia); });
        ASSERT_EQ(Notas("F.SITUACAO"), (QStringList{"A", "A"})) << log;
    }

    /// The cancellation's document, judged by the published schema.
    testing::AssertionResult XmlCancelamentoValido(int linha)
    {
        const QString arquivo = TestPath("cancelamento.xml");
        WriteTextFile(arquivo, Notas("F.XML_CANCELAMENTO").value(linha), Encoding::Utf8);
        return XmllintAceita(arquivo, "procEventoNFe_v1.00.xsd");
    }

    /// Every row ticked, and the toolbar's button pressed.
    void Todas(const std::function<void(TF_eDoc&)>& botao)
    {
        Console([&](TF_eDoc& tela) {
            user.Click(tela.btnSelecionarTodos);
            botao(tela);
        });
    }

    /// The requests that reached the document server for that action.
    int Pedidos(const QString& acao)
    {
        int quantos = 0;
        for (const PeerRequest& pedido : servidor->Requisicoes())
            quantos += pedido.path.endsWith(acao) ? 1 : 0;
        return quantos;
    }

    /// "Exporta XML" into a new folder: the names of the files written there, each checked against its note.
    QStringList Exporta()
    {
        const QString pasta = TestPath("exportados");
        ForceDirectories(pasta);
        Todas([&](TF_eDoc& tela) {
            user.Expect("Deseja realmente Exportar o XML?", Answer::Yes);
            user.ExpectFile(pasta);
            user.Click(tela.btnExportaXml);
        });
        EXPECT_TRUE(log.contains("Xml gerado com Sucesso no caminho: " + pasta)) << log;
        const QStringList chaves = Notas("F.CHAVE_ACESSO");
        const QStringList xmls = Notas("F.ARQUIVO_NFE");
        for (int i = 0; i < chaves.size(); ++i)
            EXPECT_EQ(ReadTextFile(pasta + "/" + chaves[i] + ".xml", Encoding::Utf8), xmls[i]);
        return QDir(pasta).entryList(QDir::Files, QDir::Name);
    }

    SmtpSink smtp;
    ServicosEdocExemplo servicos;
    std::unique_ptr<ServidorEdocLocal> servidor;
    QString log;
    QStringList vermelhas;
    const QString justificativa = "Cliente desistiu da compra";
};

} // namespace

TEST_F(NotasAutorizadas, TheLocalEngineSendsTheEventAndTheNoteEndsCancelledWithItsDocument)
{
    Autoriza();
    QString situacaoNoEvento;
    servicos.sefaz->JulgarEvento = [&](const QString&) {
        situacaoNoEvento = Notas("F.SITUACAO").value(0);
        return SefazLocal::Status{"135", "Evento registrado e vinculado a NF-e"};
    };
    Cancela({0}, justificativa);

    EXPECT_EQ(situacaoNoEvento, "P");
    EXPECT_EQ(Situacoes(), (QStringList{"CC", "AI"})) << log;
    EXPECT_EQ(Notas("NVL2(F.NUMERO_PROTOCOLO_CANCELAMENTO, 'p', '-') || NVL2(F.DATA_CANCELAMENTO, 'd', '-') || "
                    "F.JUSTIFICATIVA_CANCELAMENTO")
                  .value(0),
              "pd" + justificativa);
    EXPECT_TRUE(XmlCancelamentoValido(0));
    EXPECT_TRUE(Notas("F.XML_CANCELAMENTO").value(0).contains(Notas("F.NUMERO_PROTOCOLO_CANCELAMENTO").value(0)));
    EXPECT_TRUE(vermelhas.isEmpty()) << log;
}

// The user who may only look sees the console and its notes, and every button that would reach the authority, the
// customer or the notes is refused before it asks anything.
TEST_F(NotasAutorizadas, TheUserWhoMayOnlyLookCancelsSendsAndMailsNothing)
{
    // Taken as authorised: nothing that the user who may only look presses reaches the authority.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN "
        "(SELECT ID_NOTA_FISCAL FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1)");
    bool evento = false;
    servicos.sefaz->JulgarEvento = [&](const QString&) {
        evento = true;
        return SefazLocal::Status{"135", "Evento registrado e vinculado a NF-e"};
    };
    const QStringList antes = Notas("F.SITUACAO || N.SITUACAO || NVL(F.JUSTIFICATIVA_CANCELAMENTO, '-')");
    LoginAs("CONSULTA");
    Console([&](TF_eDoc& tela) {
        EXPECT_EQ(tela.GridRomaneio.DataSet()->RecordCount(), 2);
        user.ClickCell(tela.GridRomaneio, 0, "SEL");
        for (TButton* botao :
             {&tela.btnCancela, &tela.btnEnvia, &tela.btnInutiliza, &tela.btnReenviaEmail, &tela.btnResolve}) {
            user.Expect("Usuário sem permissão. Este usuário pode apenas consultar.");
            user.Click(*botao);
        }
    });
    EXPECT_FALSE(evento);
    EXPECT_EQ(Notas("F.SITUACAO || N.SITUACAO || NVL(F.JUSTIFICATIVA_CANCELAMENTO, '-')"), antes);
    EXPECT_TRUE(smtp.Received().empty());
}

TEST_F(NotasAutorizadas, ARefusedEventRollsTheDatabaseBackLeavesTheNoteInProcessingAndShowsTheReasonInRed)
{
    Autoriza();
    servicos.sefaz->JulgarEvento = [](const QString&) {
        return SefazLocal::Status{"573", "Rejeição: Duplicidade de evento"};
    };
    Cancela({0}, justificativa);
    EXPECT_EQ(Situacoes(), (QStringList{"PI", "AI"})) << log;
    EXPECT_EQ(Notas("NVL(F.JUSTIFICATIVA_CANCELAMENTO, '-')").value(0), "-");
    EXPECT_EQ(vermelhas, QStringList{"Código 573  Rejeição: Duplicidade de evento"}) << log;

    // Resolve reads what the authority holds: the note is still authorised there.
    servicos.sefaz->JulgarEvento = [](const QString&) { return SefazLocal::Status{"135", "Evento registrado"}; };
    Console([&](TF_eDoc& tela) {
        user.Expect("Deseja resolver todos os documentos em \"Processamento\" deste mesmo Lote/Recibo?", Answer::No);
        user.Click(tela.btnResolve);
    });
    EXPECT_EQ(Situacoes(), (QStringList{"AI", "AI"})) << log;
}

TEST_F(NotasAutorizadas, ANoteWithAReturnOccurrenceOrInAnOpenManifestIsLeftAsItIs)
{
    Autoriza();
    const QStringList ids = Notas("F.ID_NOTA_FISCAL");
    const QStringList numeros = Notas("F.NUMERO_DOCUMENTO");
    SqlScript(R"(
INSERT INTO TALVO_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO)
VALUES (1, 8, 'P');
INSERT INTO TALVO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV,
                                                   SEQUENCIAL_PRODUTO, QUANTIDADE)
VALUES (1, 1, 6, 2);
)");
    // Announced before the dialog as not cancellable, it stays out of the cancellation that follows.
    Console([&](TF_eDoc& tela) {
        user.ClickCell(tela.GridRomaneio, 0, "SEL");
        user.ClickCell(tela.GridRomaneio, 1, "SEL");
        user.Expect("Nota fiscal [0000" + numeros[1] + "] \ncontem Ocorrencia de Devolução não podendo ser cancelada!");
        user.Expect("Deseja realmente Cancelar esta(s) NFe(s)?", Answer::Yes);
        user.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
            dialogo.MemoJustificativaCancelamento.SetText(justificativa);
            user.Click(dialogo.SpeedButton3);
        });
        user.Click(tela.btnCancela);
    });
    EXPECT_EQ(Situacoes(), (QStringList{"CC", "AI"})) << log;

    // Its only note: nothing is left to cancel.
    Console([&](TF_eDoc& tela) {
        user.ClickCell(tela.GridRomaneio, 1, "SEL");
        user.Expect("contem Ocorrencia de Devolução não podendo ser cancelada!");
        user.Expect("Atenção! Selecione uma nota para prosseguir! ");
        user.Click(tela.btnCancela);
    });

    Sql("DELETE FROM TALVO_VEN.BOLETIM_OCORRENCIA_DEV_ITEM");
    SqlScript(R"(
INSERT INTO TALVO_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_MDFE) VALUES (1, 1, 'C');
INSERT INTO TALVO_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_MDFE) VALUES (2, 1, 'A');
)");
    Sql("INSERT INTO TALVO_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_NOTA_FISCAL) "
        "SELECT 1, 1, :ID FROM DUAL UNION ALL SELECT 2, 2, :ID FROM DUAL",
        {{"ID", ids[1]}});
    Console([&](TF_eDoc& tela) {
        user.ClickCell(tela.GridRomaneio, 1, "SEL");
        user.Expect("Deseja realmente Cancelar esta(s) NFe(s)?", Answer::Yes);
        user.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
            dialogo.MemoJustificativaCancelamento.SetText(justificativa);
            user.Click(dialogo.SpeedButton3);
        });
        user.Expect("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a "
                    "situação \"Autorizada\"!");
        user.Click(tela.btnCancela);
    });
    EXPECT_EQ(Situacoes(), (QStringList{"CC", "AI"})) << log;
}

TEST_F(NotasAutorizadas, NotesNotYetAuthorisedAreNotCancelled)
{
    // The console ticks the notes in typing as it opens; unsent, they have no number yet to be named by.
    Console([&](TF_eDoc& tela) {
        user.Expect("Não é permitido o cancelamento da(s) nota(s) , pois somente é permitido o cancelamento de notas "
                    "fiscais Autorizadas! ");
        user.Click(tela.btnCancela);
    });
    EXPECT_EQ(Situacoes(), (QStringList{"DF", "DF"}));
}

TEST_F(NotasAutorizadas, AnyOpenManifestOfTheDocumentHoldsItBack)
{
    const std::pair<QStringList, QString> casos[] = {
        {{}, ""}, {{"C", "D"}, ""}, {{"C", "A"}, "Autorizada"}, {{"E"}, "Encerrada"}, {{"A", "C"}, "Autorizada"},
    };
    for (const auto& [situacoes, esperada] : casos) {
        Sql("DELETE FROM TALVO_FIS.MDFE_DOCUMENTO");
        Sql("DELETE FROM TALVO_FIS.MDFE");
        for (int i = 0; i < situacoes.size(); ++i) {
            Sql("INSERT INTO TALVO_FIS.MDFE (ID_MDFE, SITUACAO_MDFE) VALUES (:I, :S)",
                {{"I", i + 1}, {"S", situacoes[i]}});
            Sql("INSERT INTO TALVO_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_NOTA_FISCAL, ID_CTE) "
                "VALUES (:I, :I, 900, NULL)",
                {{"I", i + 1}});
        }
        QString situacao;
        EXPECT_EQ(possuiMDFeAtivo(0, 900, &situacao), !esperada.isEmpty()) << situacoes.join(',').toStdString();
        EXPECT_EQ(situacao, esperada) << situacoes.join(',').toStdString();
        EXPECT_FALSE(possuiMDFeAtivo(900, 0)) << "a CT-e of the same number is another document";
    }
}

TEST_F(NotasAutorizadas, TheDocumentServerReceivesEveryFieldEncodedAndKeepsTheCancellationsDocument)
{
    PeloServidor();
    Autoriza();
    const QString texto = "Cliente pediu troca & nota = errada\n100% do pedido + frete";
    Cancela({0}, texto);
    EXPECT_EQ(Situacoes(), (QStringList{"CC", "AI"})) << log;
    EXPECT_TRUE(XmlCancelamentoValido(0));

    QStringList corpos;
    for (const PeerRequest& pedido : servidor->Requisicoes())
        if (pedido.path.endsWith("nfe/cancela"))
            corpos << pedido.Text();
    ASSERT_EQ(corpos.size(), 1);
    const QUrlQuery campos(QString(corpos[0]).replace('+', "%20"));
    QStringList nomes;
    for (const auto& [nome, valor] : campos.queryItems())
        nomes << nome;
    EXPECT_EQ(nomes, (QStringList{"ChaveNota", "Justificativa", "CNPJ", "Grupo"}));
    EXPECT_EQ(campos.queryItemValue("Justificativa", QUrl::FullyDecoded),
              "Cliente pediu troca & nota = errada 100% do pedido + frete");
    EXPECT_EQ(campos.queryItemValue("ChaveNota"), Notas("F.CHAVE_ACESSO").value(0));
    EXPECT_EQ(campos.queryItemValue("Grupo"), "VALE");
}

TEST_F(NotasAutorizadas, TheLocalEngineMailsEachNoteAgainAndExportsItsXml)
{
    Autoriza();
    const QStringList numeros = Notas("F.NUMERO_DOCUMENTO");
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE NUMERO_DOCUMENTO = :N", {{"N", numeros[1]}});
    Todas([&](TF_eDoc& tela) {
        user.Expect("Para a(s) nota(s) " + numeros[1] + " selecionada(s) não é permitido envio de email!");
        user.Click(tela.btnReenviaEmail);
    });
    // The note names its recipient itself: one that no outgoing invoice backs, as an entry note's, still does.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'C', SEQUENCIAL_NOTA = NULL WHERE NUMERO_DOCUMENTO = :N",
        {{"N", numeros[1]}});
    const QString recebedor = SelectValue("SELECT E.NOME FROM TALVO_NFE.NOTA_FISCAL F, TALVO_VEN.ENTIDADE E "
                                          "WHERE E.ID_ENTIDADE = F.ID_ENTIDADE_DEST AND F.NUMERO_DOCUMENTO = :N",
                                          {{"N", numeros[1]}})
                                  .AsString();
    ASSERT_FALSE(recebedor.isEmpty());
    const size_t antes = smtp.Received().size();
    Todas([&](TF_eDoc& tela) {
        user.Expect("Deseja reenviar o email da nota Fiscal eletrônica?", Answer::Yes);
        user.Click(tela.btnReenviaEmail);
    });
    // Order 7's customer takes invoices at one address; order 8's at none.
    const auto correios = smtp.Received();
    ASSERT_EQ(correios.size(), antes + 1) << log;
    EXPECT_EQ(correios.back().recipients, QStringList{"compras@tresirmaos.example"});
    EXPECT_TRUE(log.contains("! Nota: " + numeros[0] + " ! Destinatário :")) << log;
    ASSERT_EQ(vermelhas.size(), 1) << log;
    EXPECT_EQ(vermelhas[0].trimmed(),
              "Não  existe email cadastrado para destinatário: " + recebedor + ", nota :" + numeros[1])
        << log;

    EXPECT_EQ(Exporta().size(), 2);
}

TEST_F(NotasAutorizadas, TheDocumentServerMailsOnceForEachAddressAndExportsWhatItKeeps)
{
    PeloServidor();
    Autoriza();
    Sql("INSERT INTO TALVO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
        "VALUES (901, 5104, 'FA', 'fiscal@tresirmaos.example')");
    Todas([&](TF_eDoc& tela) {
        user.Expect("Deseja reenviar o email da nota Fiscal eletrônica?", Answer::Yes);
        user.Click(tela.btnReenviaEmail);
    });
    EXPECT_EQ(Pedidos("nfe/email"), 2) << log;
    EXPECT_EQ(log.count(QRegularExpression("E-mail enviado para \\S+ ! Nota: " + Notas("F.NUMERO_DOCUMENTO")[0])), 2)
        << log;
    EXPECT_EQ(vermelhas.size(), 1) << log;

    EXPECT_EQ(Exporta().size(), 2);
    EXPECT_EQ(Pedidos("nfe/xml"), 2);
}

namespace {

/// The console by the keyboard alone: every control of the load-list tab is reached by Tab, a note's tick is Space in
/// its cell, a button is Space, and the cancellation dialog is filled and confirmed by its keys.
struct NotasPeloTeclado : NotasAutorizadas {
    /// Ticks the note of that row of the load list, or unticks it, from the grid's first cell.
    void Marca(TF_eDoc& tela, int linha)
    {
        teclado.TabAte(tela.GridRomaneio);
        user.Press(Qt::Key_Home);
        for (int coluna = 0; coluna < 30; ++coluna)
            user.Press(Qt::Key_Left);
        for (int vez = 0; vez < linha; ++vez)
            user.Press(Qt::Key_Down);
        user.Press(Qt::Key_Space);
    }

    void EnviaECancela(const QString& retratos)
    {
        Console([&](TF_eDoc& tela) {
            const QList<TControl*> paradas = teclado.Volta(tela, retratos);
            for (TControl* botao : {&tela.btnSelecionarTodos, &tela.btnEnvia, &tela.btnCancela, &tela.btnPreview,
                                    &tela.btnDocumentos, &tela.btnAtualiza})
                EXPECT_TRUE(paradas.contains(botao)) << Teclado::Descreve(botao).toStdString();
            // The second note is left for later.
            Marca(tela, 1);
            teclado.TabAte(tela.btnEnvia);
            user.Press(Qt::Key_Space);
        });
        EXPECT_EQ(Situacoes(), (QStringList{"AI", "DF"})) << log;

        // The note in typing comes ticked: the authorised one is ticked instead.
        Console([&](TF_eDoc& tela) {
            Marca(tela, 0);
            Marca(tela, 1);
            teclado.TabAte(tela.btnCancela);
            user.Expect("Deseja realmente Cancelar esta(s) NFe(s)?", Answer::Yes);
            user.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
                teclado.Volta(dialogo, retratos);
                teclado.TabAte(dialogo.MemoJustificativaCancelamento);
                user.Type(justificativa);
                teclado.Alt('o');
            });
            user.Press(Qt::Key_Space);
        });
        EXPECT_EQ(Situacoes(), (QStringList{"CC", "DF"})) << log;
        EXPECT_EQ(Notas("F.JUSTIFICATIVA_CANCELAMENTO").value(0), justificativa);
    }

    Teclado teclado{user};
};

} // namespace

TEST_F(NotasPeloTeclado, TheLocalConsoleSendsAndCancelsByTheKeyboardAlone)
{
    EnviaECancela("ConsoleTeclado_");
}

TEST_F(NotasPeloTeclado, TheServerConsoleSendsAndCancelsByTheKeyboardAlone)
{
    PeloServidor();
    EnviaECancela("ConsoleTeclado_servidor_");
}
