// The MDF-e tab of the document-server console: send, closing, cancellation, preview, resolve and the XML kept.
#include "fiscal/edoc/OperacoesMDFe.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocCancelamento.h"
#include "fiscal/edoc/U_eDocObservacao.h"
#include "fiscal/edoc/tests/Manifesto.h"

#include "host/edoc/ServicosEdocExemplo.h"
#include "host/edoc/ServidorEdocLocal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Desktop.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "testing/Columns.h"
#include "testing/Geometry.h"
#include "testing/GridTexts.h"
#include "testing/Judges.h"
#include "testing/Pdf.h"
#include "testing/Peers.h"
#include "testing/RecordingDesktop.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace {

const QString SegundaChave = "35241248217365000107580010000000781000000726";
const QString TerceiraChave = "35241248217365000107580010000000791000000731";

/// Manifests 71 and 72 of company 2, typed and closed, for its document server on this machine; 73 stays in typing.
struct MDFeServidor : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        manifesto::Insere(*this);
        manifesto::Insere(*this, 72, 78, SegundaChave);
        manifesto::Insere(*this, 73, 79, TerceiraChave);
        Sql("UPDATE TALVO_FIS.MDFE SET CODIGO_EMPRESA = 2");
        DefineClausulaIn(16, {71, 72});
    }

    ManifestosEdocLocal& Servidor() { return servicos.servidor->Manifestos(); }

    /// The situations of the manifests that the test put in, not of the sample company's own.
    QStringList Situacoes()
    {
        return SqlRows("SELECT ID_MDFE || ' ' || SITUACAO_MDFE FROM TALVO_FIS.MDFE WHERE ID_MDFE BETWEEN 71 AND 79 "
                       "ORDER BY ID_MDFE");
    }

    /// The bodies posted to that action, decoded field by field.
    std::vector<QUrlQuery> Corpos(const QString& acao)
    {
        std::vector<QUrlQuery> corpos;
        for (const PeerRequest& pedido : servicos.servidor->Requisicoes())
            if (pedido.path.endsWith(acao))
                corpos.emplace_back(pedido.Text());
        return corpos;
    }

    /// Opens the tab and runs `script` on it.
    void NaAba(const std::function<void(TF_eDoc&)>& script)
    {
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            script(tela);
            user.Close(tela);
        });
        criarGerenciadorEdoc(0, 2).gerenciarMDFe();
    }

    /// "Envia" on the tab with those manifests only, in one batch.
    void Envia(std::initializer_list<int> ids)
    {
        DefineClausulaIn(16, std::vector<Variant>(ids.begin(), ids.end()));
        NaAba([&](TF_eDoc& tela) { user.Click(tela.btnEnvia); });
        DefineClausulaIn(16, {71, 72});
    }

    /// "Cancela" of the ticked manifests, confirmed with a justification.
    void Cancela(TF_eDoc& tela)
    {
        user.Expect("Deseja realmente Cancelar esta(s) MDFe(s)?", Answer::Yes);
        user.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
            user.Type(dialogo.MemoJustificativaCancelamento, "Carga devolvida pelo cliente");
            user.Click(dialogo.SpeedButton3);
        });
        user.Click(tela.btnCancela);
    }

    /// The server's lines of the events that the authority registers carry that protocol in place of their own.
    void ProtocoloDosEventos(const QString& protocolo)
    {
        Servidor().ResponderEvento = [protocolo](const QString& linha) {
            return QString(linha).replace(QRegularExpression("^\\d+"), protocolo);
        };
    }

    /// Ticks every manifest of the tab.
    static void Marca(TF_eDoc& tela)
    {
        tela.GridMDFe.ForEachRow([&] {
            tela.Q_MDFe.Edit();
            tela.Q_MDFe["SEL"] = 1;
            tela.Q_MDFe.Post();
        });
    }

    ServicosEdocExemplo servicos;
};

QString Decodifica(const QUrlQuery& corpo, const QString& campo)
{
    return corpo.queryItemValue(campo, QUrl::FullyDecoded).replace('+', ' ');
}

TEST_F(MDFeServidor, SentTheyAreAuthorisedThenOneIsClosedAndTheOtherCancelled)
{
    DefineClausulaIn(16, {71});
    NaAba([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        EXPECT_EQ(Situacoes(), (QStringList{"71 A", "72 D", "73 D"}));
        EXPECT_CONTAINS(tela.RichProgresso.Text(), "MDFe: 77 : Resultado: 100  Autorizado o uso do MDF-e");
        EXPECT_EQ(ColumnTexts(tela.GridMDFe, "DESCRICAO_SITUACAO"), QStringList{"Autorizado"});
        EXPECT_EQ(ColumnTexts(tela.GridMDFe, "SEL"), QStringList{"Sim"});
    });
    Envia({72});
    NaAba([&](TF_eDoc& tela) {
        // Closed in the issuer's state and municipality, today.
        user.ClickCell(tela.GridMDFe, {"NUMERO_MDFE", "78"}, "SEL");
        user.Expect("Deseja realmente Encerrar esta(s) MDFe(s)?", Answer::Yes);
        user.Click(tela.btnEncerra);
        // The consult that follows tells the closing, not the authorisation again.
        EXPECT_CONTAINS(tela.RichProgresso.Text(), "MDFe: 77 : Resultado: 132  Encerramento de MDF-e homologado");
        EXPECT_FALSE(tela.RichProgresso.Text().contains("Autorizado o uso")) << tela.RichProgresso.Text().toStdString();

        // The grid comes back with every manifest ticked.
        user.ClickCell(tela.GridMDFe, {"NUMERO_MDFE", "77"}, "SEL");
        user.Expect("Deseja realmente Cancelar esta(s) MDFe(s)?", Answer::Yes);
        user.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
            user.Type(dialogo.MemoJustificativaCancelamento, "Carga devolvida & frete\n+ taxa = 100%");
            user.Click(dialogo.SpeedButton3);
        });
        user.Click(tela.btnCancela);
        user.Screenshot(tela, "TF_eDoc_mdfe_cancelado");
    });

    EXPECT_EQ(Situacoes(), (QStringList{"71 E", "72 C", "73 D"}));
    const auto lote = Corpos("mdfe/envia");
    const QString texto = Decodifica(lote[0], "arquivo");
    ASSERT_EQ(lote.size(), 2u);
    EXPECT_TRUE(texto.startsWith("Formato=tx2\r\nincluirenviMDFe\r\nidLote="));
    EXPECT_EQ(texto.count("incluirenviMDFe"), 1);
    EXPECT_EQ(Servidor().Manifestos().value(manifesto::Chave).tx2.trimmed(),
              SelectValue("SELECT ARQUIVO_TX2 FROM TALVO_FIS.MDFE WHERE ID_MDFE = 71").AsString().trimmed());
    EXPECT_CONTAINS(SelectValue("SELECT ARQUIVO_MDFE FROM TALVO_FIS.MDFE WHERE ID_MDFE = 71").AsString(),
                    "<nProt>" + Servidor().Manifestos().value(manifesto::Chave).protocolo);

    const auto encerramento = Corpos("mdfe/encerra");
    ASSERT_EQ(encerramento.size(), 1u);
    EXPECT_EQ(Decodifica(encerramento[0], "CodUfEncerramento"), "35");
    EXPECT_EQ(Decodifica(encerramento[0], "CodMunicipioEncerramento"), "3541406");
    EXPECT_EQ(Decodifica(encerramento[0], "DataEncerramento"), QDate::currentDate().toString("yyyy-MM-dd"));
    // The "+" of the time zone reaches the server as such.
    EXPECT_TRUE(Decodifica(encerramento[0], "DHEvento").endsWith("-03:00"));
    const auto fechado = Servidor().Manifestos().value(manifesto::Chave);
    EXPECT_EQ(SqlRows("SELECT NUMERO_PROTOCOLO_ENCERRAMENTO, USUARIO_ENCERRAMENTO FROM TALVO_FIS.MDFE "
                      "WHERE ID_MDFE = 71"),
              QStringList{fechado.protocoloEncerramento + "|ADMIN"});

    // The justification's "&", "=", "+" and "%" stay inside its field, and its lines become one.
    const auto cancelado = Servidor().Manifestos().value(SegundaChave);
    EXPECT_EQ(cancelado.justificativa, "Carga devolvida & frete + taxa = 100%");
    EXPECT_EQ(SqlRows("SELECT NUMERO_PROTOCOLO_CANCELAMENTO, USUARIO_CANCELAMENTO FROM TALVO_FIS.MDFE "
                      "WHERE ID_MDFE = 72"),
              QStringList{cancelado.protocoloCancelamento + "|ADMIN"});

    // The host is closed and opened again: the server still has both, and their DAMDFEs bear the stamps of the
    // closing and of the cancellation.
    servicos = {};
    servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
    EXPECT_EQ(Servidor().Manifestos().value(SegundaChave).protocoloCancelamento, cancelado.protocoloCancelamento);
    RecordingDesktop mesa;
    const Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    DefineClausulaIn(16, {71, 72});
    NaAba([&](TF_eDoc& tela) { user.Click(tela.btnPreview); });
    ASSERT_EQ(mesa.abertos.size(), 1);
    const QString damdfes = PdfReader::FromFile(mesa.abertos[0]).Text();
    EXPECT_CONTAINS(damdfes, "ENCERRADA");
    EXPECT_CONTAINS(damdfes, "CANCELADA");
}

TEST_F(MDFeServidor, ADriverChosenAmongTheEmployeesIsAddedToTheAuthorisedManifest)
{
    // A name whose "&" would start another field of a body joined as it stands.
    Sql("UPDATE TALVO_RH.FUNCIONARIO SET NOME = 'João Batista & Filhos' WHERE CODIGO_FUNCIONARIO = 16");
    Envia({71});
    DefineClausulaIn(16, {71});
    NaAba([&](TF_eDoc& tela) {
        EXPECT_FALSE(tela.btnInserirCondutor.Visible());
        // Hidden here, and its dispatcher only says what is missing.
        EXPECT_FALSE(tela.btnInutiliza.Visible());
        user.Expect("Falta Desenvolver!");
        tela.inutilizarFacade();
        Marca(tela);
        ExpectLookup(16);
        OperacoesMDFe(tela).inserirCondutorMDFe();
        EXPECT_CONTAINS(tela.RichProgresso.Text(), "Carregando dados Condutor...");
    });
    EXPECT_EQ(Servidor().Manifestos().value(manifesto::Chave).condutores,
              QStringList{"João Batista & Filhos 08527394197"});
    const auto corpo = Corpos("mdfe/inccond").at(0);
    EXPECT_EQ(Decodifica(corpo, "Documento"), "ICO");
    EXPECT_TRUE(Decodifica(corpo, "DHEvento").endsWith("-03:00"));
    EXPECT_EQ(SqlRows("SELECT ID_MDFE || ' ' || ID_ENTIDADE || ' ' || NOME || ' ' || CPF FROM TALVO_FIS.MDFE_MOTORISTA "
                      "WHERE ID_MDFE_MOTORISTA >= 1000"),
              QStringList{"71 5016 João Batista & Filhos 08527394197"});

    // A manifest still in typing takes no driver.
    DefineClausulaIn(16, {73});
    NaAba([&](TF_eDoc& tela) {
        Marca(tela);
        ExpectLookup(16);
        user.Expect("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!");
        OperacoesMDFe(tela).inserirCondutorMDFe();
    });
    EXPECT_EQ(Corpos("mdfe/inccond").size(), 1u);
}

TEST_F(MDFeServidor, TheTabsPrintGroupPutsPreviewBeforeImprimeAndItsGridKeepsTheIssuersEntity)
{
    NaAba([&](TF_eDoc& tela) {
        EXPECT_EQ(tela.LblDanfeDacte.Caption(), "DAMDFE");
        ASSERT_TRUE(tela.btnPreview.Visible() && tela.btnImprime.Visible());
        EXPECT_LT(PlaceOnForm(tela.btnPreview).left(), PlaceOnForm(tela.btnImprime).left());
        const GridColumn* entidade = tela.GridMDFe.FindColumn("EMITENTE_ID_ENTIDADE");
        ASSERT_NE(entidade, nullptr);
        EXPECT_FALSE(entidade->Visible());
    });
}

TEST_F(MDFeServidor, ThePreviewOpensTheJoinedDamdfesAlsoWhenOneWasSkipped)
{
    RecordingDesktop mesa;
    const Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    // Two manifests' texts make a body of more than 8 KB.
    Envia({71, 72});
    ASSERT_EQ(Corpos("mdfe/envia").size(), 1u);
    EXPECT_EQ(Decodifica(Corpos("mdfe/envia")[0], "arquivo").count("incluirinfMunCarrega"), 2);
    for (const PeerRequest& pedido : servicos.servidor->Requisicoes())
        if (pedido.path.endsWith("mdfe/envia"))
            EXPECT_GT(pedido.body.size(), 8192);
    EXPECT_EQ(Situacoes(), (QStringList{"71 A", "72 A", "73 D"}));
    DefineClausulaIn(16, {71, 72, 73});
    NaAba([&](TF_eDoc& tela) {
        user.Expect("Os Documentos 79 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"
                    "\rOS outros Documentos Selecionados foram impressos!");
        user.Click(tela.btnPreview);
    });
    ASSERT_EQ(mesa.abertos.size(), 1);
    const PdfReader pdf = PdfReader::FromFile(mesa.abertos[0]);
    EXPECT_EQ(pdf.PageCount(), 2);
    // Each is the DAMDFE of the manifest that was sent, its key in groups of four digits.
    for (QString chave : {QString(manifesto::Chave), QString(SegundaChave)}) {
        for (qsizetype i = chave.size() - 4; i > 0; i -= 4)
            chave.insert(i, ' ');
        EXPECT_CONTAINS(pdf.Text(), chave);
    }
    EXPECT_CONTAINS(pdf.Text(), "DOCUMENTO AUXILIAR DE MANIFESTO");
    // On the server's printer the same two, and the third named.
    NaAba([&](TF_eDoc& tela) {
        user.Expect("Os Documentos 79 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"
                    "\rOS outros Documentos Selecionados foram impressos!");
        user.Click(tela.btnImprime);
    });
    int naImpressora = 0;
    for (const PeerRequest& pedido : servicos.servidor->Requisicoes())
        naImpressora += pedido.path.endsWith("mdfe/imprime") && pedido.query.contains("ModoImpressao=Impressora");
    EXPECT_EQ(naImpressora, 2);
}

TEST_F(MDFeServidor, ADamdfeThatCannotBeFetchedIsToldInRedAndNothingOpens)
{
    RecordingDesktop mesa;
    const Temporarily<Desktop*> troca{Desktop::Current, &mesa};
    Envia({71, 72});
    servicos.servidor->DefineFalha(ServidorEdocLocal::Falha::SemPdf);
    NaAba([&](TF_eDoc& tela) {
        Marca(tela);
        user.Click(tela.btnPreview);
        EXPECT_EQ(tela.RichProgresso.Text().count("Não foi possível realizar o download do documento eletrônico: "), 2);
    });
    EXPECT_TRUE(mesa.abertos.isEmpty());
}

TEST_F(MDFeServidor, AClosingOrCancellationThatTheAuthorityRefusesLeavesTheManifestAsItWas)
{
    Envia({71});
    Servidor().RecusarEventos("631", "Rejeição: Duplicidade de evento");
    DefineClausulaIn(16, {71});
    NaAba([&](TF_eDoc& tela) {
        Cancela(tela);
        EXPECT_CONTAINS(tela.RichProgresso.Text(), "Rejeição: Duplicidade de evento");
    });
    // Sent for cancellation, it waits in processing for "Resolve".
    EXPECT_EQ(Situacoes().value(0), "71 P");
    EXPECT_TRUE(SelectValue("SELECT NUMERO_PROTOCOLO_CANCELAMENTO FROM TALVO_FIS.MDFE WHERE ID_MDFE = 71").IsNull());
}

namespace {

/// The server's event lines whose protocol cannot stand for the authority's: none, blanks, a line feed or an invisible
/// character within it, letters.
const std::pair<const char*, QString> ProtocolosQueNaoProvam[] = {
    {"no protocol", ""},
    {"blanks", "   "},
    {"line feed", "941\n000001"},
    {"U+200B", u"941\u200B000001"_qs},
    {"NUL", QString("941") + QChar(0) + "1"},
    {"letters", "ABC"},
};

} // namespace

// The server's line of a cancellation names the manifest by the request alone, so its protocol is what proves it: one
// that cannot stand for the authority's cancels nothing and says why; the manifest waits for "Resolve", as after any
// refused cancellation.
TEST_F(MDFeServidor, ACancellationWhoseProtocolProvesNothingCancelsNothing)
{
    Envia({71});
    DefineClausulaIn(16, {71});
    // The server registers each cancellation before its line goes out; each case starts from the authorised manifest.
    const auto autorizados = Servidor().Manifestos();
    for (const auto& [caso, protocolo] : ProtocolosQueNaoProvam) {
        SCOPED_TRACE(caso);
        Servidor().Restaurar(autorizados, Servidor().UltimoProtocolo());
        Sql("UPDATE TALVO_FIS.MDFE SET SITUACAO_MDFE = 'A' WHERE ID_MDFE = 71");
        ProtocoloDosEventos(protocolo);
        NaAba([&](TF_eDoc& tela) {
            Cancela(tela);
            EXPECT_CONTAINS(tela.RichProgresso.Text(),
                            "Retorno recusado: o retorno não traz o protocolo de cancelamento");
        });
        EXPECT_EQ(SqlRows("SELECT SITUACAO_MDFE || NVL2(NUMERO_PROTOCOLO_CANCELAMENTO, 'p', '-') FROM TALVO_FIS.MDFE "
                          "WHERE ID_MDFE = 71"),
                  QStringList{"P-"});
    }
}

// A driver is the manifest's only once the authority registered its event under a protocol that shows: a refusal of
// the event, or a line whose protocol proves nothing, records no driver and says why.
TEST_F(MDFeServidor, ADriverWhoseEventTheAuthorityDidNotRegisterIsNotRecorded)
{
    Envia({71});
    DefineClausulaIn(16, {71});
    const auto inclui = [&](const QString& motivo) {
        NaAba([&](TF_eDoc& tela) {
            Marca(tela);
            ExpectLookup(16);
            if (!motivo.isEmpty())
                user.Expect("Ocorreu um erro durante a Inserção do Condutor da MDFe.");
            OperacoesMDFe(tela).inserirCondutorMDFe();
            if (!motivo.isEmpty())
                EXPECT_CONTAINS(tela.RichProgresso.Text(), motivo);
        });
    };
    const auto condutores = [&] {
        return SqlRows("SELECT ID_MDFE || ' ' || NOME FROM TALVO_FIS.MDFE_MOTORISTA WHERE ID_MDFE_MOTORISTA >= 1000");
    };
    for (const auto& [caso, protocolo] : ProtocolosQueNaoProvam) {
        SCOPED_TRACE(caso);
        ProtocoloDosEventos(protocolo);
        inclui("Retorno recusado: o retorno não traz o protocolo de inclusão do condutor");
        EXPECT_EQ(condutores(), QStringList());
    }
    Servidor().ResponderEvento = [](const QString& linha) { return linha; };
    Servidor().RecusarEventos("580", "Rejeição: MDF-e não está autorizado");
    inclui("Rejeição: MDF-e não está autorizado");
    EXPECT_EQ(condutores(), QStringList());

    Servidor().RecusarEventos({}, {});
    inclui({});
    EXPECT_EQ(condutores(), QStringList{u"71 João Batista Arruda"_qs});
}

TEST_F(MDFeServidor, AResolveFindsTheHeldManifestAuthorisedAndTheChecksRefuseWhatMayNotGoOn)
{
    Servidor().Reter(manifesto::Chave);
    Servidor().Rejeitar(SegundaChave, "Rejeição: Placa do veículo inválida");
    Envia({71});
    DefineClausulaIn(16, {72});
    NaAba([&](TF_eDoc& tela) {
        user.Click(tela.btnEnvia);
        EXPECT_CONTAINS(tela.RichProgresso.Text(), "MDFe: 78 : Resultado: 225  Rejeição: Placa do veículo inválida");
    });
    DefineClausulaIn(16, {71, 72});
    NaAba([&](TF_eDoc& tela) {
        // Both wait in processing: the rejected one goes back to typing by "Resolve", and leaves the server.
        EXPECT_EQ(Situacoes(), (QStringList{"71 P", "72 P", "73 D"}));
        user.Click(tela.btnResolve);
        EXPECT_EQ(Situacoes(), (QStringList{"71 A", "72 D", "73 D"}));
        EXPECT_FALSE(Servidor().Manifestos().contains(SegundaChave));

        user.Expect("Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar caso tenha "
                    "MDFe em Digitação.");
        user.Click(tela.btnResolve);

        user.Expect("Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha "
                    "MDFe em Processamento.");
        user.Click(tela.btnEnvia);
        user.Expect("Para a(s) mdfe(s) 78 selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                    "e-mail de MDFes Autorizadas ou Canceladas! ");
        user.Click(tela.btnReenviaEmail);
    });
    EXPECT_EQ(Corpos("mdfe/resolve").size(), 2u);
}

// An error reply to the XML request keeps the XML already stored; with none, two blanks stand for it.
TEST_F(MDFeServidor, AnErrorReplyNeverReplacesTheStoredXml)
{
    Sql("UPDATE TALVO_FIS.MDFE SET ARQUIVO_MDFE = '<mdfeProc>autorizado</mdfeProc>' WHERE ID_MDFE = 71");
    NaAba([&](TF_eDoc& tela) {
        OperacoesMDFe operacoes(tela);
        for (const int id : {71, 72}) {
            TRetornoManager retorno;
            retorno.id_documento = id;
            retorno.chaveAcesso =
                SelectValue("SELECT CHAVE_ACESSO FROM TALVO_FIS.MDFE WHERE ID_MDFE = :ID", {{"ID", id}}).AsString();
            operacoes.aplicarRetornoMDFe(retorno, false);
        }
    });
    EXPECT_EQ(SqlRows("SELECT ID_MDFE || '[' || ARQUIVO_MDFE || ']' FROM TALVO_FIS.MDFE WHERE ID_MDFE < 73 "
                      "ORDER BY ID_MDFE"),
              (QStringList{"71[<mdfeProc>autorizado</mdfeProc>]", "72[  ]"}));
}

// A reply marks the manifest that it names by its own key, under a protocol in digits that no other manifest carries,
// at a time between the issue and now; an authorisation, a cancellation, a closing or a denial that is no such proof
// leaves the manifest as it was and comes back in processing with the reason.
TEST_F(MDFeServidor, AReplyThatIsNoProofOfTheManifestChangesNothing)
{
    Sql("UPDATE TALVO_FIS.MDFE SET SITUACAO_MDFE = 'P' WHERE ID_MDFE = 71");
    Sql("UPDATE TALVO_FIS.MDFE SET NUMERO_PROTOCOLO = '935240000000777' WHERE ID_MDFE = 72");
    const QString agora = FormatDateTime("dd/mm/yyyy hh:nn:ss", NowAt(-3 * 60));
    const auto resposta = [&](const char* situacao, const QString& chave, const QString& protocolo,
                              const QString& data) {
        TRetornoManager r;
        r.id_documento = 71;
        r.situacao = situacao;
        r.chaveAcesso = chave;
        (r.situacao == "C"   ? r.protocoloCancelamento
         : r.situacao == "E" ? r.protocoloEncerramento
                             : r.protocolo) = protocolo;
        (r.situacao == "C" ? r.dataCancelamento : r.situacao == "E" ? r.dataEncerramento : r.dataAutorizacao) = data;
        return r;
    };
    const struct {
        const char* caso;
        TRetornoManager retorno;
        const char* motivo;
    } casos[] = {
        {"another manifest's authorisation", resposta("A", SegundaChave, "935240000000001", agora),
         "a chave do retorno"},
        {"no date", resposta("A", manifesto::Chave, "935240000000001", ""), "data de autorização"},
        {"1990", resposta("A", manifesto::Chave, "935240000000001", "20/05/1990 10:00:00"), "data de autorização"},
        {"the day before the issue", resposta("A", manifesto::Chave, "935240000000001", "09/12/2024 08:00:00"),
         "data de autorização"},
        {"another manifest's protocol", resposta("A", manifesto::Chave, "935240000000777", agora),
         "já é de outro documento"},
        {"a cancellation without its protocol", resposta("C", manifesto::Chave, "", agora),
         "protocolo de cancelamento"},
        {"another manifest's closing", resposta("E", SegundaChave, "935240000000002", agora), "a chave do retorno"},
        {"another manifest's denial", resposta("G", SegundaChave, "", ""), "a chave do retorno"},
    };
    NaAba([&](TF_eDoc& tela) {
        OperacoesMDFe operacoes(tela);
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.caso);
            TRetornoManager retorno = caso.retorno;
            operacoes.aplicarRetornoMDFe(retorno, true);
            EXPECT_EQ(retorno.situacao, "P");
            EXPECT_CONTAINS(retorno.recusa, caso.motivo);
            EXPECT_EQ(SqlRows("SELECT SITUACAO_MDFE || '/' || NUMERO_PROTOCOLO FROM TALVO_FIS.MDFE WHERE ID_MDFE = 71"),
                      QStringList{"P/"});
        }
        TRetornoManager prova = resposta("A", manifesto::Chave, "935240000000001", agora);
        operacoes.aplicarRetornoMDFe(prova, true);
    });
    EXPECT_EQ(SqlRows("SELECT SITUACAO_MDFE || '/' || NUMERO_PROTOCOLO FROM TALVO_FIS.MDFE WHERE ID_MDFE = 71"),
              QStringList{"A/935240000000001"});
}

// The observations of a manifest are its complementary information, and go to nothing else.
TEST_F(MDFeServidor, TheObservationsOfAManifestInTypingAreItsComplementaryInformation)
{
    const QStringList notas = SqlRows("SELECT OBSERVACOES_CORPO FROM TALVO_MAT.NOTA_SAIDA ORDER BY 1");
    DefineClausulaIn(16, {71, 73});
    NaAba([&](TF_eDoc& tela) {
        EXPECT_TRUE(tela.btnObservacoes.Visible());
        user.ExpectModal<TF_eDocObservacao>([&](TF_eDocObservacao& dialogo) {
            EXPECT_EQ(dialogo.MemoObservacoes.Text().remove('\r'), "Carga refrigerada\nManter a -18 graus");
            ExpectEachTakesWhatItsColumnHolds(user, {{dialogo.MemoObservacoes, 4000}});
            user.Type(dialogo.MemoObservacoes, "Carga congelada\nManter a -20 graus");
            user.Click(dialogo.B_Grava);
        });
        user.Click(tela.btnObservacoes);
    });
    EXPECT_EQ(
        SelectValue("SELECT INFORMACAO_COMPLEMENTAR FROM TALVO_FIS.MDFE WHERE ID_MDFE = 71").AsString().remove('\r'),
        "Carga congelada\nManter a -20 graus");
    EXPECT_EQ(SelectValue("SELECT INFORMACAO_COMPLEMENTAR FROM TALVO_FIS.MDFE WHERE ID_MDFE = 73").AsString(),
              "Carga refrigerada\nManter a -18 graus");
    EXPECT_EQ(SqlRows("SELECT OBSERVACOES_CORPO FROM TALVO_MAT.NOTA_SAIDA ORDER BY 1"), notas);

    Sql("UPDATE TALVO_FIS.MDFE SET SITUACAO_MDFE = 'A' WHERE ID_MDFE = 73");
    NaAba([&](TF_eDoc& tela) {
        user.Expect("Somente é permitido alterar observações de MDFe em digitaçao!");
        user.Click(tela.btnObservacoes);
        user.Click(tela.btnDesmarcarTodos);
        user.Expect("Selecione um mdfe para prosseguir!");
        user.Click(tela.btnObservacoes);
    });
}

TEST_F(MDFeServidor, InContingencyTheSendWantsItsReasonTheResolveIsRefusedAndTheStatusSaysSo)
{
    NaAba([&](TF_eDoc& tela) {
        // The tab opens with the server's state.
        EXPECT_EQ(tela.lblSefaz.Caption(), "Serviço em Operação");
        EXPECT_EQ(tela.lblAmbiente.Caption(), "Homologação");
        user.Expect("Deseja realmente mudar o Modo de Transmissão?", Answer::Yes);
        user.Expect("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.");
        user.Pick(tela.comboModo, "Contingência");
        EXPECT_TRUE(tela.GroupBoxMotivoContingencia.Visible());
        EXPECT_EQ(tela.formaEmissaoMDFe().codigo, 2);
        tela.ComboBoxMotivoContingencia.SetItemIndex(-1);
        user.Expect("Atenção! Informe o motivo da Contingência para prosseguir! ");
        user.Click(tela.btnEnvia);
        user.Expect("Atenção! Somente é possível utilizar o Resolve no modo Normal!");
        user.Click(tela.btnResolve);
        EXPECT_EQ(Situacoes().value(0), "71 D");

        // The server's status, read again, keeps the console in contingency.
        tela.comboModo.SetItemIndex(0);
        user.Click(tela.btnAtualiza);
        EXPECT_EQ(tela.comboModo.ItemIndex(), 1);
        EXPECT_EQ(tela.lblSefaz.Caption(), "Serviço em Operação");
        EXPECT_EQ(tela.lblAmbiente.Caption(), "Homologação");
    });
}

TEST_F(MDFeServidor, TheXmlIsExportedAsTheServerKeepsItAndEachAddressGetsItsOwnMail)
{
    Sql("INSERT INTO TALVO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
        "SELECT 9001, 5001, 'FA', 'fiscal@valedojatoba.example' FROM DUAL UNION ALL "
        "SELECT 9002, 5001, 'FA', 'expedicao@valedojatoba.example' FROM DUAL");
    Envia({71});
    DefineClausulaIn(16, {71});
    const QString pasta = TestPath("exportados");
    ForceDirectories(pasta);
    NaAba([&](TF_eDoc& tela) {
        user.Expect("Deseja reenviar o email da MDFe?", Answer::Yes);
        user.Click(tela.btnReenviaEmail);
        EXPECT_CONTAINS(tela.RichProgresso.Text(), "! MDFe: 77 ! Destinatário :fiscal@valedojatoba.example");
        // Answering No exports nothing and asks for no folder.
        user.Expect("Deseja realmente Exportar o XML?", Answer::No);
        user.Click(tela.btnExportaXml);
        EXPECT_FALSE(FileExists(pasta + "/" + manifesto::Chave + ".xml"));
        user.Expect("Deseja realmente Exportar o XML?", Answer::Yes);
        user.ExpectFile(pasta);
        user.Click(tela.btnExportaXml);
        EXPECT_CONTAINS(tela.RichProgresso.Text(), "Xml gerado com Sucesso no caminho: " + pasta);
        EXPECT_TRUE(tela.btnExportaXml.Enabled());
    });
    QStringList enderecos;
    for (const PeerRequest& pedido : servicos.servidor->Requisicoes())
        if (pedido.path.endsWith("mdfe/email"))
            enderecos << QUrl::fromPercentEncoding(pedido.body).section("EmailDestinatario=", 1).section("\r\n", 0, 0);
    EXPECT_EQ(enderecos, (QStringList{"expedicao@valedojatoba.example", "fiscal@valedojatoba.example"}));
    const QString arquivo = pasta + "/" + manifesto::Chave + ".xml";
    EXPECT_EQ(ReadTextFile(arquivo, Encoding::Utf8), Servidor().Manifestos().value(manifesto::Chave).xml);
    // The manifest that the console wrote, signed, with the protocol of its authorisation.
    EXPECT_TRUE(SchemaAccepts(arquivo, SharedPath("fiscal/schemas/mdfe/procMDFe_v3.00.xsd")));
    EXPECT_TRUE(SignatureAccepts(arquivo, "infMDFe"));
}

} // namespace
