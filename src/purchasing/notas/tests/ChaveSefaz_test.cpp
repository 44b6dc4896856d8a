/*
 * Tests how the note editor checks a typed NF-e access key, with local peers in place of the
 * outside services. The editor asks the XML store for the key; if it is not there, the document
 * server synchronises with the authority and the store is asked again. SetUp starts the peers in
 * the order they depend on each other and points company 1's settings at them. The tests queue
 * documents at the authority, type a key through NovaNota, and then check the editor's labels and
 * session as well as the requests that the peers recorded.
 */
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/divergencias/U_Consulta_Divergencia_Detalhe_Novo.h"

#include "frame/rotinas/Rotinas.h"
#include "host/edoc/ArmazemXmlLocal.h"
#include "host/sefaz/SefazLocal.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "services/mde/WS_MDE.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/Screen.h"

namespace {

using Editor = TF_Nota_Entrada_Detalhe_Novo;

/// An NF-e key of supplier 401 (MS) issued this month.
QString ChaveDoFornecedor(int numero)
{
    // The parts have 2, 4, 14, 2, 3, 9, 1 and 8 digits, 43 in all, and the modulo 11 check digit
    // makes 44. Number 4101 is padded to 000004101 and starts at offset 25, where NotaProcessada
    // cuts it out again. The month is today's, in line with the issue date that NovaNota types.
    const QString base = "50" + FormatDateTime("yymm", Today()) + "57913026000148" + "55" + "001" +
                         QString::number(numero).rightJustified(9, '0') + "1" + "13572468";
    return base + QString::number(DigitoModulo(base, 11));
}

QString Emissao()
{
    return FormatDateTime("yyyy-mm-dd", Today()) + "T09:30:00-04:00";
}

/// The supplier's processed note, as the authority's distribution hands it out.
QString NotaProcessada(const QString& chave)
{
    // The key appears both in the Id, after the prefix NFe, and in the protocol's chNFe. Status
    // 100 in the protocol is what marks the note as authorised.
    return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe Id=\"NFe" + chave +
           "\" versao=\"4.00\"><ide><serie>1</serie><nNF>" + chave.mid(25, 9) + "</nNF><dhEmi>" + Emissao() +
           "</dhEmi></ide></infNFe></NFe><protNFe versao=\"4.00\"><infProt><chNFe>" + chave +
           "</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>";
}

/// The summary of a note that its issuer cancelled.
QString ResumoCancelada(const QString& chave)
{
    return "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>" + chave + "</chNFe><dhEmi>" +
           Emissao() + "</dhEmi><cSitNFe>3</cSitNFe></resNFe>";
}

/// Company 1 checks the keys of its NF-e at its XML store, whose document server reaches the authority.
struct ChaveSefaz : ScreenTest {
    // Read while the fixture is constructed, before SetUp runs, because the certificate, the
    // server account and the expected messages all need it.
    const QString cnpj =
        SelectValue("SELECT TALVO.SO_NUMERO(CGC) FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    // The three peers stay null until SetUp creates them. They are destroyed in reverse order, so
    // the store goes before the server it was given by reference.
    std::unique_ptr<SefazLocal> sefaz;
    std::unique_ptr<ServidorEdocLocal> servidor;
    std::unique_ptr<ArmazemXmlLocal> armazem;

    void SetUp() override
    {
        ScreenTest::SetUp();
        // The skip returns from SetUp at once and the test body does not run, so nothing touches
        // the peers that are still null.
        if (!DirectoryExists(SharedPath("fiscal/schemas/nfe")))
            GTEST_SKIP() << "the published schemas are not at hand";
        sefaz = std::make_unique<SefazLocal>(SharedPath("fiscal/schemas/nfe"));
        // Gives the configuration that the server is started with, so the authority has to be
        // installed first.
        const QString configuracao = sefaz->Instalar(TestPath("servidor/"), cnpj, "MS", "s3nha-do-pfx");
        servidor = std::make_unique<ServidorEdocLocal>(configuracao,
                                                       ServidorEdocLocal::Conta{cnpj, "VALE", "compras", "xml-vale"});
        armazem = std::make_unique<ArmazemXmlLocal>(*servidor);
        TrustPeers();
        WriteSetting("ArmazemXml", "Servidor", armazem->Url());
        // The port is bound as a parameter because it is known only once the server is running. It
        // is stored apart from the host, and the editor joins the two with a colon.
        Sql("UPDATE TALVO_NFE.PARAMETROS SET XML_HOST = 'https://127.0.0.1', XML_PORTA = :P, XML_GRUPO = 'VALE', "
            "XML_USUARIO = 'compras', XML_SENHA = 'xml-vale', EDOC_DELIMITADOR = '|' WHERE CODIGO_EMPRESA = 1",
            {{"P", servidor->PortaSegura()}});
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA_PARAMETROS SET CONSULTA_CHAVE_ACESSO_SEFAZ = 1 WHERE CODIGO_EMPRESA = 1");
        Open(F_Nota_Entrada_Novo);
    }

    /// A new NF-e of supplier 401, up to its key.
    void NovaNota(std::function<void(Editor&)> script)
    {
        // Supplier and issue date are filled in before the script runs, so a key typed there meets
        // a note that already has both. The closing question is answered No, so the new note is
        // not stored.
        user.ExpectModal<Editor>([&](Editor& editor) {
            user.TypeAndLeave(editor.Cabecalho.DBEdit28, "1");
            user.TypeAndLeave(editor.Cabecalho.DBEdtCNPJPessoa, "57913026000148");
            user.TypeAndLeave(editor.Cabecalho.dbDataEmissao, FormatDateTime("dd/mm/yyyy", Today()));
            EXPECT_TRUE(editor.Cabecalho.PnConsultaChaveAcesso.Visible());
            script(editor);
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(editor);
        });
        user.Click(F_Nota_Entrada_Novo->B_Novo);
    }

    /// What the store was asked, condition by condition.
    QStringList Condicoes() const
    {
        // One entry for each request the store received, so the size of the list also tells how
        // often it was asked.
        QStringList condicoes;
        for (const PeerRequest& pedido : armazem->Requisicoes())
            condicoes << XmlDocument::Load(pedido.body).Find("customwhere").Text();
        return condicoes;
    }
    int Sincronizacoes() const
    {
        // The comparison adds 1 or 0, so the server's requests to other paths are left out of the
        // count.
        int vezes = 0;
        for (const PeerRequest& pedido : servidor->Requisicoes())
            vezes += pedido.path == "/DivavadUDUDar/nfe/envia";
        return vezes;
    }
};

} // namespace

TEST_F(ChaveSefaz, ATypedKeyIsSynchronisedAndFoundAuthorisedAndTheCheckButtonSynchronisesAgain)
{
    const QString chave = ChaveDoFornecedor(4101);
    // Must be queued before the key is typed, since leaving the field already sets off the
    // synchronisation.
    sefaz->Distribuidos << NotaProcessada(chave);
    NovaNota([&](Editor& editor) {
        // Not in the store yet: the server fetches it from the authority, and the store then has it.
        user.TypeAndLeave(editor.Cabecalho.DBEdit_ChaveAcessoNFe, chave);
        EXPECT_EQ(editor.Cabecalho.LblResultadoSefaz.Caption(), "");
        EXPECT_EQ(servidor->Documentos().value(chave).situacao, "AUTORIZADA");
        EXPECT_TRUE(editor.Cabecalho.SBResultadoSefazOk.Visible());
        EXPECT_FALSE(editor.Cabecalho.SBResultadoSefazErro.Visible());
        EXPECT_EQ(editor.Sessao.ErroChaveAcessoSefaz, "N");

        // By its key, from the field where the focus is.
        user.Focus(editor.Cabecalho.DBEdit_ChaveAcessoNFe);
        user.Press(Qt::Key_F5);
        // One synchronisation came from leaving the key field and the second from F5.
        EXPECT_EQ(Sincronizacoes(), 2);
        EXPECT_TRUE(editor.Cabecalho.SBResultadoSefazOk.Visible());
        EXPECT_FALSE(editor.Cabecalho.LblResultadoSefaz.Visible());
        // Over TLS, at the host as the company wrote it.
        EXPECT_EQ(editor.Sessao.ServerURL, "https://127.0.0.1:" + QString::number(servidor->PortaSegura()));
        user.Screenshot(editor, "TF_Nota_Entrada_Detalhe_Novo_chave_sefaz");

        // The timer clears the label of a finished synchronisation.
        const auto consultas = Condicoes().size();
        user.Press(Qt::Key_F6);
        EXPECT_EQ(Condicoes().size(), consultas + 1);
        // Shown by hand because the label is already hidden here; without this the check after the
        // tick would pass even if the timer did nothing.
        editor.Cabecalho.LblResultadoSefaz.SetVisible(true);
        editor.TimerSefaz.Tick();
        EXPECT_FALSE(editor.Cabecalho.LblResultadoSefaz.Visible());
    });
    // The store is asked once before and once after the synchronisation. The minimum also keeps
    // the loop below from passing on an empty list.
    ASSERT_GE(Condicoes().size(), 2);
    for (const QString& condicao : Condicoes())
        EXPECT_EQ(condicao, " chave like '" + chave + "'");
    // The password travelled in the server's cookie.
    EXPECT_EQ(servidor->Requisicoes().front().headers.Value("Cookie"),
              "DivavadUDUDar=cnpj=" + cnpj + "&grupo=VALE&usuario=compras&senha=xml-vale;");
    for (const PeerRequest& pedido : servidor->Requisicoes())
        EXPECT_EQ(pedido.version, "HTTP/1.0") << pedido.path.toStdString();
}

TEST_F(ChaveSefaz, LeavingTheModelOrTheCompanyChecksTheTypedKeyAgain)
{
    const QString chave = ChaveDoFornecedor(4102);
    sefaz->Distribuidos << NotaProcessada(chave);
    NovaNota([&](Editor& editor) {
        user.TypeAndLeave(editor.Cabecalho.DBEdit_ChaveAcessoNFe, chave);
        // Typing the key may ask the store more than once, so the steps below count from here: one
        // more request for the model, and another for the company.
        const auto consultas = Condicoes().size();
        ASSERT_GT(consultas, 0);
        user.TypeAndLeave(editor.Cabecalho.DBEdtModeloDocumento, "55");
        EXPECT_EQ(Condicoes().size(), consultas + 1);
        user.TypeAndLeave(editor.Cabecalho.DBEdit5, "1");
        EXPECT_EQ(Condicoes().size(), consultas + 2);
        EXPECT_EQ(editor.Sessao.v_ChaveAcessoNfe, chave);
    });
}

TEST_F(ChaveSefaz, ACancelledKeyIsShownAndTheNoteCannotBeSaved)
{
    const QString chave = ChaveDoFornecedor(4102);
    // The authority hands out both the processed note and its cancellation, and the cancellation
    // has to win over the authorised status.
    sefaz->Distribuidos << NotaProcessada(chave) << ResumoCancelada(chave);
    NovaNota([&](Editor& editor) {
        user.Expect("Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, verifique!");
        user.TypeAndLeave(editor.Cabecalho.DBEdit_ChaveAcessoNFe, chave);
        EXPECT_EQ(editor.Cabecalho.LblResultadoSefaz.Caption(), "Nota Cancelada na SEFAZ!");
        EXPECT_TRUE(editor.Cabecalho.SBResultadoSefazErro.Visible());
        EXPECT_EQ(editor.Sessao.ErroChaveAcessoSefaz, "CANCELADA");

        // Saving brings up the divergences first and the refusal after them, so both are announced
        // before the click.
        user.ExpectModal<TF_Consulta_Divergencia_Detalhe_Novo>([&](auto& divergencias) { user.Close(divergencias); });
        user.Expect("Não é permitido gravar essa Nota com a Chave de acesso " + chave +
                    " pois ela se encontra com a situação CANCELADA, na SEFAZ!");
        user.Click(editor.B_Grava);
        // The refused save leaves the record in editing, with the typed data still in place.
        EXPECT_TRUE(editor.MainTable->Editing());
        // Left pending on purpose: it is NovaNota's closing of the editor that raises this
        // question.
        user.Expect("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", Answer::Yes);
    });
}

TEST_F(ChaveSefaz, AnUnknownKeyIsSynchronisedOnceAndThenReportedNotFound)
{
    const QString chave = ChaveDoFornecedor(4103);
    NovaNota([&](Editor& editor) {
        user.Expect("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\n"
                    "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\n"
                    "\"Sincronizar com SEFAZ\" e repita a operação! ");
        user.TypeAndLeave(editor.Cabecalho.DBEdit_ChaveAcessoNFe, chave);
        // Nothing was queued at the authority, so the single synchronisation brings nothing. The
        // store is asked before and after it, which makes two requests, and the editor then stops
        // trying.
        EXPECT_EQ(Sincronizacoes(), 1);
        EXPECT_EQ(Condicoes().size(), 2);
        EXPECT_EQ(editor.Cabecalho.LblResultadoSefaz.Caption(),
                  "Nota não localizada na SEFAZ! Tente a opção Sincronizar!");
        EXPECT_EQ(editor.Sessao.ErroChaveAcessoSefaz, "NÃO LOCALIZADA");
        EXPECT_EQ(editor.Sessao.SincronizacaoSolicitada, 0);

        // A key that is not whole is never put into the store's condition.
        user.TypeAndLeave(editor.Cabecalho.DBEdit_ChaveAcessoNFe, chave.left(40) + "'--");
        // The 40 digits kept and the three characters added make 43, one short of a key, and the
        // count stays at 2: no request was sent for them.
        EXPECT_EQ(Condicoes().size(), 2);
    });
}

TEST_F(ChaveSefaz, AMissingSettingIsPaintedAndRaised)
{
    // The list is already open by now, so this takes effect only because the port is read later
    // than that.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET XML_PORTA = NULL WHERE CODIGO_EMPRESA = 1");
    NovaNota([&](Editor& editor) {
        user.ExpectError("Atenção! Host não configurado para CNPJ " + cnpj);
        user.TypeAndLeave(editor.Cabecalho.DBEdit_ChaveAcessoNFe, ChaveDoFornecedor(4104));
        EXPECT_EQ(editor.Cabecalho.LblResultadoSefaz.Caption(), "Atenção! Porta não configurada!");
        EXPECT_EQ(editor.Cabecalho.LblResultadoSefaz.FontColor(), Color::Red);
        // The running timer is what will clear the painted message, as a tick hides the label.
        EXPECT_TRUE(editor.TimerSefaz.Enabled());
    });
    // The missing port stops the check before any request goes out to the store.
    EXPECT_TRUE(armazem->Requisicoes().empty());
}

TEST_F(ChaveSefaz, TheListReadsTheSituationOfANotesNFeRecord)
{
    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO) VALUES (9101, 'A')");
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET ID_NOTA_FISCAL = 9101 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    QString situacao;
    F_Nota_Entrada_Novo->retornaSituacaoNfe(101, situacao);
    EXPECT_EQ(situacao, "A");
    // The variable still holds A from the call before, so D shows that the method writes its
    // result for this note as well.
    F_Nota_Entrada_Novo->retornaSituacaoNfe(102, situacao);
    EXPECT_EQ(situacao, "D");
}
