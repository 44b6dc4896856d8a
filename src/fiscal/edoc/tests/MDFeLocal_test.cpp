// The MDF-e tab of the local console: each manifest converted, signed and sent by the engine to the authority on this
// machine, its closing and cancellation events, and its XML and DAMDFE mailed.
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocCancelamento.h"
#include "fiscal/edoc/tests/Manifesto.h"

#include "host/edoc/ServicosEdocExemplo.h"
#include "host/sefaz/MdfeLocal.h"
#include "platform/core/Files.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/GridTexts.h"
#include "testing/Judges.h"
#include "testing/Peers.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"

#include <QRegularExpression>

namespace {

const QString SegundaChave = "35241248217365000107580010000000781000000726";

/// The authority's event reply with what matches `de` put as `por`.
std::function<QString(const QString&)> Troca(const char* de, const QString& por)
{
    return [=](const QString& resposta) {
        QString alterada = resposta;
        return alterada.replace(QRegularExpression(de), por);
    };
}

/// An event reply altered as `resposta` does, and the words of its refusal.
struct CasoDoEvento {
    const char* caso;
    std::function<QString(const QString&)> resposta;
    const char* motivo;
};

/// Manifests 71 and 72 of company 1, which issues through its local engines, towards the MDF-e authority here.
struct MDFeLocal : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal/schemas/mdfe");
        TrustPeers();
        manifesto::Insere(*this);
        manifesto::Insere(*this, 72, 78, SegundaChave);
        DefineClausulaIn(16, {71, 72});
        Sql("UPDATE TALVO_NFE.PARAMETROS SET PORTA_SMTP = :P WHERE CODIGO_EMPRESA = 1", {{"P", smtp.Port()}});
        Sql("INSERT INTO TALVO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
            "SELECT 9001, 5001, 'FA', 'fiscal@valedojatoba.example' FROM DUAL UNION ALL "
            "SELECT 9002, 5001, 'FA', 'expedicao@valedojatoba.example' FROM DUAL UNION ALL "
            "SELECT 9003, 5001, 'FI', 'financeiro@valedojatoba.example' FROM DUAL");
    }

    void NaAba(const std::function<void(TF_eDoc_Nativo&)>& script)
    {
        auto& console = Console(script);
        console.gerenciarMDFe();
    }

    /// The console of company 1, its MDF-e engine towards the authority here, to run `script` when shown.
    TF_eDoc_Nativo& Console(const std::function<void(TF_eDoc_Nativo&)>& script)
    {
        auto& console = dynamic_cast<TF_eDoc_Nativo&>(criarGerenciadorEdoc(0, 1));
        console.kitMDFe.AtualizarArquivoServidores = false;
        console.kitMDFe.LoadConfig(sefaz.Instalar(TestPath("mdfe"), "48217365000107", "SP", "s3nha"));
        console.kitMDFe.SetDiretorioTemporario(TestPath("mdfe/Temp"));
        console.kitMDFe.CNPJ = "48217365000107";
        console.kitMDFe.SetUF("SP");
        // The mail sink speaks no TLS.
        console.kitMDFe.EmailSettings.UseTLS = utNoTLSSupport;
        // The console opens after this returns, when the caller's script is gone: keep a copy.
        user.ExpectModal<TF_eDoc_Nativo>([this, script](TF_eDoc_Nativo& tela) {
            script(tela);
            log += tela.RichProgresso.Text();
            user.Close(tela);
        });
        return console;
    }

    /// Manifest 71 alone on the tab, sent and authorised.
    void Autorizado71()
    {
        DefineClausulaIn(16, {71});
        NaAba([&](TF_eDoc_Nativo& tela) { user.Click(tela.btnEnvia); });
        ASSERT_EQ(Situacoes().value(0), "71 A");
    }

    /// The situations of the manifests that the test put in, not of the sample company's own.
    QStringList Situacoes()
    {
        return SqlRows("SELECT ID_MDFE || ' ' || SITUACAO_MDFE FROM TALVO_FIS.MDFE WHERE ID_MDFE BETWEEN 71 AND 79 "
                       "ORDER BY ID_MDFE");
    }

    int Pedidos(const QString& servico)
    {
        int n = 0;
        for (const PeerRequest& pedido : sefaz.Peer().Requests())
            n += pedido.path.contains(servico) ? 1 : 0;
        return n;
    }

    MdfeLocal sefaz{SharedPath("fiscal/schemas/mdfe")};
    SmtpSink smtp;
    QString log;
};

// The tab asks the normal service in the normal mode and the contingency one in contingency, whatever mode the engine
// is in, and gives it back its mode; "Atualiza" asks alike.
TEST_F(MDFeLocal, TheServiceIsAskedInEachModeAndTheEngineKeepsItsOwn)
{
    auto& console = Console([&](TF_eDoc_Nativo& tela) {
        const std::vector<TControl*>& impressao = tela.LblDanfeDacte.Controls();
        ASSERT_GE(impressao.size(), 2u);
        EXPECT_EQ(impressao[0], &tela.btnPreview);
        EXPECT_EQ(impressao[1], &tela.btnImprime);
        EXPECT_EQ(tela.lblSefaz.Caption(), "Serviço em operação");
        EXPECT_EQ(tela.lblScan.Caption(), "Serviço em operação");
        EXPECT_EQ(tela.kitMDFe.ModoOperacao, mdfe::moContingencia);
        tela.lblSefaz.SetCaption({});
        user.Click(tela.btnAtualiza);
        EXPECT_EQ(tela.lblSefaz.Caption(), "Serviço em operação");
        EXPECT_EQ(tela.kitMDFe.ModoOperacao, mdfe::moContingencia);
    });
    console.kitMDFe.ModoOperacao = mdfe::moContingencia;
    console.gerenciarMDFe();
    const int normais = Pedidos("MDFeStatusServico");
    EXPECT_GE(normais, 4) << "each mode, as the tab opened and again on Atualiza";
}

TEST_F(MDFeLocal, EachManifestGoesOnItsOwnAndIsMailedThenOneIsClosedAndTheOtherCancelled)
{
    NaAba([&](TF_eDoc_Nativo& tela) {
        EXPECT_EQ(tela.lblAmbiente.Caption(), "Homologação");
        user.Click(tela.btnEnvia);
        EXPECT_EQ(Situacoes(), (QStringList{"71 A", "72 A"})) << log.toStdString();
    });
    EXPECT_EQ(Pedidos("MDFeRecepcaoSinc"), 2);
    const QString arquivo = TestPath("autorizado.xml");
    WriteTextFile(arquivo, SelectValue("SELECT ARQUIVO_MDFE FROM TALVO_FIS.MDFE WHERE ID_MDFE = 71").AsString(),
                  Encoding::Utf8);
    EXPECT_TRUE(SchemaAccepts(arquivo, SharedPath("fiscal/schemas/mdfe/procMDFe_v3.00.xsd")));
    EXPECT_TRUE(SignatureAccepts(arquivo, "infMDFe"));

    // Each manifest to each invoicing address, with its XML and its DAMDFE.
    const auto correios = smtp.Received();
    ASSERT_EQ(correios.size(), 4u);
    EXPECT_EQ(correios[0].recipients, QStringList{"expedicao@valedojatoba.example"});
    EXPECT_EQ(correios[1].recipients, QStringList{"fiscal@valedojatoba.example"});
    EXPECT_TRUE(correios[0].data.contains((manifesto::Chave + ".pdf").toUtf8()));
    EXPECT_TRUE(correios[0].data.contains((manifesto::Chave + "-mdfe.xml").toUtf8()));

    NaAba([&](TF_eDoc_Nativo& tela) {
        user.ClickCell(tela.GridMDFe, {"NUMERO_MDFE", "78"}, "SEL");
        user.Expect("Deseja realmente Encerrar esta(s) MDFe(s)?", Answer::Yes);
        user.Click(tela.btnEncerra);

        user.ClickCell(tela.GridMDFe, {"NUMERO_MDFE", "77"}, "SEL");
        user.Expect("Deseja realmente Cancelar esta(s) MDFe(s)?", Answer::Yes);
        user.ExpectModal<TF_eDocNFeCancelamento>([&](TF_eDocNFeCancelamento& dialogo) {
            user.Type(dialogo.MemoJustificativaCancelamento, "Carga devolvida pelo cliente");
            user.Click(dialogo.SpeedButton3);
        });
        user.Click(tela.btnCancela);
    });
    EXPECT_EQ(Situacoes(), (QStringList{"71 E", "72 C"})) << log.toStdString();
    ASSERT_EQ(sefaz.Eventos.size(), 2);
    EXPECT_EQ(sefaz.Eventos[0].tpEvento, "110112");
    EXPECT_EQ(sefaz.Eventos[1].tpEvento, "110111");
    EXPECT_EQ(SqlRows("SELECT NVL2(NUMERO_PROTOCOLO_ENCERRAMENTO, 'p', '-') || NVL2(DATA_ENCERRAMENTO, 'd', '-') "
                      "FROM TALVO_FIS.MDFE WHERE ID_MDFE = 71"),
              QStringList{"pd"});
    EXPECT_EQ(SqlRows("SELECT NVL2(NUMERO_PROTOCOLO_CANCELAMENTO, 'p', '-') || NVL2(DATA_CANCELAMENTO, 'd', '-') || "
                      "JUSTIFICATIVA_CANCELAMENTO FROM TALVO_FIS.MDFE WHERE ID_MDFE = 72"),
              QStringList{"pdCarga devolvida pelo cliente"});
}

// A resolve asks the engine what the authority holds and applies it: the manifest that it authorised is authorised, and
// the one that it does not know is a final answer, back to typing to be mended, with nothing left to resolve.
TEST_F(MDFeLocal, AResolveAppliesWhatTheAuthorityHoldsAndItsRefusalIsAFinalAnswer)
{
    Autorizado71();
    Sql("UPDATE TALVO_FIS.MDFE SET SITUACAO_MDFE = 'P' WHERE ID_MDFE IN (71, 72)");
    DefineClausulaIn(16, {71, 72});
    log.clear();
    NaAba([&](TF_eDoc_Nativo& tela) { user.Click(tela.btnResolve); });
    EXPECT_EQ(Situacoes(), (QStringList{"71 A", "72 D"})) << log.toStdString();
    EXPECT_EQ(log.count("Consultando MDFe ..."), 2) << log.toStdString();
    EXPECT_FALSE(log.contains("Resolvendo MDFe...")) << log.toStdString();
    EXPECT_TRUE(log.contains(QRegularExpression("MDFe: 0*78 : Resultado: 217  Rejeição: MDF-e não consta")))
        << log.toStdString();
}

// A cancellation's registration cancels the manifest only under its key, with its protocol, at a time up to now: any
// other records nothing of a cancellation and says why; the manifest waits in processing, as after any refused
// cancellation, for a resolve to read what the authority holds.
TEST_F(MDFeLocal, ACancellationRegisteredForAnotherManifestOrWithoutProofCancelsNothing)
{
    Autorizado71();
    const CasoDoEvento casos[] = {
        {"another manifest",
         Troca("<chMDFe>\\d+</chMDFe>", "<chMDFe>35241248217365000107580010000000781000000726</chMDFe>"),
         "a chave do retorno"},
        {"no protocol", Troca("<nProt>\\d+</nProt>", ""), "protocolo de cancelamento"},
        {"line feed in the protocol", Troca("<nProt>(\\d{3})", "<nProt>\\1&#10;"), "protocolo de cancelamento"},
        {"2099", Troca("<dhRegEvento>\\d{4}", "<dhRegEvento>2099"), "data de cancelamento"},
        {"before the issue", Troca("<dhRegEvento>\\d{4}", "<dhRegEvento>2001"), "data de cancelamento"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        sefaz.ResponderEvento = caso.resposta;
        Sql("UPDATE TALVO_FIS.MDFE SET SITUACAO_MDFE = 'A' WHERE ID_MDFE = 71");
        NaAba([&](TF_eDoc_Nativo& tela) {
            // The only manifest of the tab comes ticked.
            user.Expect("Deseja realmente Cancelar esta(s) MDFe(s)?", Answer::Yes);
            user.ExpectModal<TF_eDocNFeCancelamento>([&](TF_eDocNFeCancelamento& dialogo) {
                user.Type(dialogo.MemoJustificativaCancelamento, "Carga devolvida pelo cliente");
                user.Click(dialogo.SpeedButton3);
            });
            user.Click(tela.btnCancela);
            EXPECT_CONTAINS(tela.RichProgresso.Text(), "Retorno recusado: ");
            EXPECT_CONTAINS(tela.RichProgresso.Text(), caso.motivo);
        });
        EXPECT_EQ(SqlRows("SELECT SITUACAO_MDFE || NVL2(NUMERO_PROTOCOLO_CANCELAMENTO, 'p', '-') FROM TALVO_FIS.MDFE "
                          "WHERE ID_MDFE = 71"),
                  QStringList{"P-"});
    }
}

// A closing's registration closes the manifest only under its key, with its protocol, at a time between its issue and
// now: any other changes nothing and says why, and the closing can be asked again.
TEST_F(MDFeLocal, AClosingRegisteredForAnotherManifestOrWithoutProofClosesNothing)
{
    Autorizado71();
    const CasoDoEvento casos[] = {
        {"another manifest", Troca("<chMDFe>\\d+</chMDFe>", "<chMDFe>" + SegundaChave + "</chMDFe>"),
         "a chave do retorno"},
        {"no protocol", Troca("<nProt>\\d+</nProt>", ""), "protocolo de encerramento"},
        {"line feed in the protocol", Troca("<nProt>(\\d{3})", "<nProt>\\1&#10;"), "protocolo de encerramento"},
        {"U+200B in the protocol", Troca("<nProt>(\\d{3})", "<nProt>\\1&#8203;"), "protocolo de encerramento"},
        {"2099", Troca("<dhRegEvento>\\d{4}", "<dhRegEvento>2099"), "data de encerramento"},
        {"before the issue", Troca("<dhRegEvento>\\d{4}", "<dhRegEvento>2001"), "data de encerramento"},
        {"no time", Troca("<dhRegEvento>[^<]*</dhRegEvento>", ""), "data de encerramento"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        sefaz.ResponderEvento = caso.resposta;
        NaAba([&](TF_eDoc_Nativo& tela) {
            user.Expect("Deseja realmente Encerrar esta(s) MDFe(s)?", Answer::Yes);
            user.Expect("Ocorreu um erro durante o Encerramento da MDFe.");
            user.Click(tela.btnEncerra);
            EXPECT_CONTAINS(tela.RichProgresso.Text(), "Retorno recusado: ");
            EXPECT_CONTAINS(tela.RichProgresso.Text(), caso.motivo);
        });
        EXPECT_EQ(SqlRows("SELECT SITUACAO_MDFE || NVL2(NUMERO_PROTOCOLO_ENCERRAMENTO, 'p', '-') FROM TALVO_FIS.MDFE "
                          "WHERE ID_MDFE = 71"),
                  QStringList{"A-"});
    }
    sefaz.ResponderEvento = [](const QString& resposta) { return resposta; };
    NaAba([&](TF_eDoc_Nativo& tela) {
        user.Expect("Deseja realmente Encerrar esta(s) MDFe(s)?", Answer::Yes);
        user.Click(tela.btnEncerra);
    });
    EXPECT_EQ(Situacoes().value(0), "71 E") << log.toStdString();
}

// A closing that the authority refuses is read and said in red; the consult then applies what the authority holds.
TEST_F(MDFeLocal, ARefusedClosingIsLoggedInRedAndTheManifestStaysAuthorised)
{
    DefineClausulaIn(16, {71});
    NaAba([&](TF_eDoc_Nativo& tela) { user.Click(tela.btnEnvia); });
    NaAba([&](TF_eDoc_Nativo& tela) {
        // The authority does not know the protocol that the manifest keeps.
        Sql("UPDATE TALVO_FIS.MDFE SET NUMERO_PROTOCOLO = '999999999999999' WHERE ID_MDFE = 71");
        user.Expect("Deseja realmente Encerrar esta(s) MDFe(s)?", Answer::Yes);
        user.Click(tela.btnEncerra);
        const QStringList linhas = tela.RichProgresso.Text().split('\n');
        const qsizetype recusa = linhas.indexOf(QRegularExpression("^\\d{3}  Rejeição.*"));
        ASSERT_GE(recusa, 0) << linhas.join('\n').toStdString();
        EXPECT_EQ(tela.RichProgresso.LineColor(int(recusa)), Color::Red);
    });
    EXPECT_EQ(Situacoes().value(0), "71 A");
    EXPECT_TRUE(log.contains("Rejeição")) << log.toStdString();
}

// A load list shows its manifests beside it, none ticked; a send ticks the manifest again on its own grid, and the
// load list's stays as it was.
TEST_F(MDFeLocal, ALoadListShowsItsManifestsAndASendTicksThemAgainOnTheirOwnGrid)
{
    PreparaRomaneio(*this);
    FaturaRomaneio(1);
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'A'");
    Sql("UPDATE TALVO_FIS.MDFE SET SEQUENCIAL_ROMANEIO = 1 WHERE ID_MDFE = 71");
    GravaClausulaIn(14, 1);
    const ServicosEdocExemplo servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
    TF_eDoc_Nativo& console = Console([&](TF_eDoc_Nativo& tela) {
        EXPECT_TRUE(tela.TabSheetRomaneio.IsCurrent());
        ASSERT_TRUE(tela.TabSheetMDFe.TabVisible());
        ASSERT_EQ(tela.GridMDFe.Rows().size(), 1u);
        EXPECT_EQ(tela.GridMDFe.Rows()[0]["ID_MDFE"].AsString(), "71");
        const QStringList notas = ColumnTexts(tela.GridRomaneio, "SEL");
        user.OpenTab(tela.TabSheetMDFe);
        EXPECT_EQ(ColumnTexts(tela.GridMDFe, "SEL"), QStringList{"Não"});
        user.ClickCell(tela.GridMDFe, {"ID_MDFE", "71"}, "SEL");
        user.Click(tela.btnEnvia);
        EXPECT_EQ(Situacoes().value(0), "71 A") << log.toStdString();
        EXPECT_EQ(ColumnTexts(tela.GridMDFe, "SEL"), QStringList{"Sim"});
        EXPECT_EQ(ColumnTexts(tela.GridMDFe, "DESCRICAO_SITUACAO"), QStringList{"Autorizado"});
        EXPECT_EQ(ColumnTexts(tela.GridRomaneio, "SEL"), notas);
    });
    console.kitNFe.LoadConfig(TestPath("programa") + "/nfeConfig.ini");
    console.gerenciarRomaneio();
}

} // namespace

// The load lists behind the console show each manifest's new situation as it is sent, on the row the user was on.
TEST_F(MDFeLocal, TheLoadListsBehindTheConsoleFollowTheSendOnTheirRow)
{
    Sql("UPDATE TALVO_FIS.MDFE SET SEQUENCIAL_ROMANEIO = 946 WHERE ID_MDFE = 71");
    auto& romaneios = Open(F_Faturamento);
    user.PickRow(romaneios.GridRomaneio, {"SEQUENCIAL_ROMANEIO", 946});
    const auto situacao = [&] {
        return CellOf(romaneios.GridRomaneio, {"SEQUENCIAL_ROMANEIO", 946}, "DESCRICAO_MDFE").text;
    };
    EXPECT_EQ(situacao(), "Digitação");
    NaAba([&](TF_eDoc_Nativo& tela) {
        user.Click(tela.btnEnvia);
        EXPECT_EQ(situacao(), "Autorizado");
        EXPECT_EQ(romaneios.Q_Romaneio["SEQUENCIAL_ROMANEIO"].AsInteger(), 946);
    });
    EXPECT_EQ(romaneios.Q_Romaneio["SEQUENCIAL_ROMANEIO"].AsInteger(), 946);
    user.Screenshot(romaneios, "Romaneios_seguem_console");
}
