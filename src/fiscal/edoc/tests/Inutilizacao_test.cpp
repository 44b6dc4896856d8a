// "Inutiliza": ranges of numbers voided at the authority of this machine, through company 1's local engine and
// through company 2's document server.
#include "fiscal/edoc/U_Inutilizacao_eDoc.h"
#include "fiscal/edoc/U_eDoc.h"

#include "componentes/kit/KitGovUtils.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Columns.h"
#include "testing/Peers.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"
#include "testing/nfe/NFeTest.h"

#include <QUrlQuery>

namespace {

// Drives the voiding dialog as a user would and checks what it says, what row it leaves in
// INUTILIZACAO_NFE and, for company 2, what the server received. Company 1's tests reach the
// dialog through the modal console that gerenciarNFe opens; company 2's log in and open it
// directly. In both, answers and modal scripts are queued before the click or call that triggers
// them, since that call does not return until the windows are dealt with. SetUp starts the local
// services on the test's own database, which the tests then read back through Faixas. The check of
// raw server replies needs none of this and runs without the fixture.
struct Inutilizacao : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        // The folder given here is the one from which company 1's tests later load nfeConfig.ini,
        // so the services must be started first.
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
    }

    /// Types the range and the reason, confirms, and is told `resposta`.
    void Inutiliza(TF_Inutilizacao_eDoc& dialogo, const QString& serie, const QString& inicial, const QString& final,
                   const QString& motivo, const QString& resposta)
    {
        user.TypeAndLeave(dialogo.edtSerie, serie);
        user.TypeAndLeave(dialogo.edtFaixaInicial, inicial);
        user.TypeAndLeave(dialogo.edtFaixaFinal, final);
        user.TypeAndLeave(dialogo.edtMotivo, motivo);
        // The confirmation is queued for refused input too: the dialog asks before it checks the
        // fields, so every call sees the question and then `resposta`.
        user.Expect("Deseja realmente Inutilizar essa faixa de numeração?", Answer::Yes);
        user.Expect(resposta);
        user.Click(dialogo.B_Grava);
    }

    // Protocol and XML are reduced to present or absent, because their values change from run to
    // run. "1|1|10|12|p|1|x" is company 1, series 1, numbers 10 to 12, with a protocol,
    // INDICADOR_OPERACAO 1 and an XML.
    QStringList Faixas()
    {
        return SqlRows("SELECT CODIGO_EMPRESA, SERIE, NUMERO_INICIAL, NUMERO_FINAL, NVL2(NUMERO_PROTOCOLO, 'p', '-'), "
                       "INDICADOR_OPERACAO, NVL2(XML, 'x', '-') FROM TALVO_MAT.INUTILIZACAO_NFE "
                       "ORDER BY ID_INUTILIZACAO_NFE");
    }

    ServicosEdocExemplo servicos;
    // At 38 characters it fits between the dialog's minimum and its limit of 60, and its accents
    // and spaces exercise the encoding of the request body.
    const QString motivo = "Numeração saltada por falha do sistema";
};

} // namespace

TEST_F(Inutilizacao, TheLocalEngineVoidsTheRangeAndTheReplyIsKeptWithItsProtocol)
{
    // Invoicing a load list provides the NOTA_FISCAL row on which gerenciarNFe opens the console
    // below.
    PreparaRomaneio(*this);
    FaturaRomaneio(1);
    // The cast is to a reference, so a factory that returned another kind of console for company 1
    // would throw here and fail the test.
    auto& console = dynamic_cast<TF_eDoc_Nativo&>(criarGerenciadorEdoc(0, 1));
    console.kitNFe.LoadConfig(TestPath("programa") + "/nfeConfig.ini");
    // Nothing in this script runs yet: it waits for gerenciarNFe, and the inner one for the click
    // on btnInutiliza.
    user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
        user.ExpectModal<TF_Inutilizacao_eDoc>([&](TF_Inutilizacao_eDoc& dialogo) {
            // Each refusal keeps what was typed.
            const std::tuple<QString, QString, QString, QString, QString> recusas[] = {
                {"1", "", "12", motivo, "O Campo faixa inicial deve ser preenchido!"},
                {"1", "10", "", motivo, "O Campo faixa final deve ser preenchido!"},
                {"", "10", "12", motivo, "O Campo Série deve ser preenchido!"},
                {"1", "12", "10", motivo, "O campo faixa inicial não pode ser maior que o campo faixa final!"},
                {"1", "10", "12", "Quatorze letra", "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"},
            };
            // Each row breaks one rule and leaves the other fields valid, so the message can come
            // only from that rule. The last reason has 14 characters.
            for (const auto& [serie, inicial, final, texto, recusa] : recusas)
                Inutiliza(dialogo, serie, inicial, final, texto, recusa);
            EXPECT_EQ(dialogo.edtMotivo.Text(), "Quatorze letra");
            // The field itself cuts the text: 70 characters typed leave 60.
            user.TypeAndLeave(dialogo.edtMotivo, QString(70, 'x'));
            EXPECT_EQ(dialogo.edtMotivo.Text(), QString(60, 'x'));
            Inutiliza(dialogo, "1", "10", "12", motivo, "102 - Inutilização de número homologado");
            // Only an accepted range empties the fields and returns the focus to the series, ready
            // for the next one.
            EXPECT_TRUE(dialogo.edtFaixaInicial.IsEmpty());
            EXPECT_TRUE(dialogo.edtSerie.Focused());
            EXPECT_EQ(dialogo.gridInutilizacoes.RowCount(), 1);
            user.Screenshot(dialogo);
            user.Close(dialogo);
        });
        user.Click(tela.btnInutiliza);
        user.Close(tela);
    });
    console.gerenciarNFe(Scalar("SELECT MIN(ID_NOTA_FISCAL) FROM TALVO_NFE.NOTA_FISCAL").AsInteger());

    EXPECT_EQ(Faixas(), QStringList{"1|1|10|12|p|1|x"});
    const QString arquivo = TestPath("inutilizacao.xml");
    // The stored reply goes to a file in UTF-8 so that xmllint can hold it against the authority's
    // schema.
    WriteTextFile(arquivo, Scalar("SELECT XML FROM TALVO_MAT.INUTILIZACAO_NFE").AsString(), Encoding::Utf8);
    EXPECT_TRUE(XmllintAceita(arquivo, "retInutNFe_v4.00.xsd"));
}

// The authority's voiding is the range's only when it names that range of this issuer, under a protocol in digits,
// at a time up to now; any other reply records nothing and says why, and the range can be voided again.
TEST_F(Inutilizacao, AVoidingOfAnotherRangeOrWithoutProofRecordsNothing)
{
    PreparaRomaneio(*this);
    FaturaRomaneio(1);
    // Year and time come from the clock, so the good reply stays current whenever the test runs.
    const QString ano = FormatDateTime("yy", Now()), agora = TKitGovUtils::DataHoraNoFuso(Now(), "-03:00");
    // The status is 102 in every reply, so a refusal can come only from the proof. An empty date
    // leaves out dhRecbto, and a null protocol leaves out nProt.
    const auto resposta = [&](const QString& cnpj, const QString& inicial, const QString& data,
                              const QString& protocolo) {
        return PeerReply{
            ("<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><infInut>"
             "<tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>102</cStat><xMotivo>Inutilização de número "
             "homologado</xMotivo><cUF>35</cUF><ano>" +
             ano + "</ano><CNPJ>" + cnpj + "</CNPJ><mod>55</mod><serie>1</serie><nNFIni>" + inicial +
             "</nNFIni><nNFFin>12</nNFFin>" + (data.isEmpty() ? QString() : "<dhRecbto>" + data + "</dhRecbto>") +
             (protocolo.isNull() ? QString() : "<nProt>" + protocolo + "</nProt>") + "</infInut></retInutNFe>")
                .toUtf8()};
    };
    const QString cnpj = "48217365000107", protocolo = "135260000000001";
    // Each case spoils one item of an otherwise good reply to the range 10 to 12. The "&#10;"
    // becomes a real line feed once the XML is parsed.
    const struct {
        const char* caso;
        PeerReply resposta;
        const char* motivo;
    } casos[] = {
        {"another range", resposta(cnpj, "20", agora, protocolo), "a faixa do retorno"},
        {"another issuer", resposta("11222333000181", "10", agora, protocolo), "a faixa do retorno"},
        {"no protocol", resposta(cnpj, "10", agora, QString()), "protocolo de inutilização"},
        {"line feed in the protocol", resposta(cnpj, "10", agora, "13526&#10;0000000001"), "protocolo de inutilização"},
        {"no date", resposta(cnpj, "10", "", protocolo), "data de inutilização"},
        {"2099", resposta(cnpj, "10", "2099-05-20T10:20:30-03:00", protocolo), "data de inutilização"},
    };
    auto& console = dynamic_cast<TF_eDoc_Nativo&>(criarGerenciadorEdoc(0, 1));
    console.kitNFe.LoadConfig(TestPath("programa") + "/nfeConfig.ini");
    user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& tela) {
        user.ExpectModal<TF_Inutilizacao_eDoc>([&](TF_Inutilizacao_eDoc& dialogo) {
            for (const auto& caso : casos) {
                SCOPED_TRACE(caso.caso);
                servicos.sefaz->Peer().On("POST", "/SP/NfeInutilizacao4", caso.resposta);
                // This matches only the common start of the refusal; the reason after it is looked
                // for in the last dialog's text.
                Inutiliza(dialogo, "1", "10", "12", motivo, "Retorno recusado: ");
                EXPECT_CONTAINS(user.Dialogs().back().text, caso.motivo);
                // Checked inside the loop, so that each case starts with no range recorded.
                EXPECT_TRUE(Faixas().isEmpty());
            }
            // The first number comes back as "010" and is still taken as 10: the range is compared
            // by value, not by text.
            servicos.sefaz->Peer().On("POST", "/SP/NfeInutilizacao4", resposta(cnpj, "010", agora, protocolo));
            Inutiliza(dialogo, "1", "10", "12", motivo, "102 - Inutilização de número homologado");
            user.Close(dialogo);
        });
        user.Click(tela.btnInutiliza);
        user.Close(tela);
    });
    console.gerenciarNFe(Scalar("SELECT MIN(ID_NOTA_FISCAL) FROM TALVO_NFE.NOTA_FISCAL").AsInteger());
    EXPECT_EQ(Faixas(), QStringList{"1|1|10|12|p|1|x"});
}

TEST_F(Inutilizacao, TheDocumentServerVoidsNFeAndNFSeRangesOfCompanyTwo)
{
    LoginAs("ADMIN", 2);
    // The NFS-e list is filtered by this series, so it is set before the dialog opens.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET SERIE_NFSE = 'S' WHERE CODIGO_EMPRESA = 2");
    auto& dialogo = Open(F_Inutilizacao_eDoc);
    dialogo.setarTipoInutilizacao(0);
    user.Pick(dialogo.cmbOperacao, 0);
    Inutiliza(dialogo, "1", "10", "12", motivo, "Faixa 10 a 12 da série 1 inutilizada");
    // By this path the protocol is kept but no XML, and INDICADOR_OPERACAO is 0 for an NF-e range.
    EXPECT_EQ(Faixas(), QStringList{"2|1|10|12|p|0|-"});
    EXPECT_FALSE(TF_Inutilizacao_eDoc::ultimoProtocolo().isEmpty());
    EXPECT_EQ(dialogo.ServerURL, servicos.servidor->Url());

    const std::vector<PeerRequest> pedidos = servicos.servidor->Requisicoes();
    // Stops the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(pedidos.empty());
    EXPECT_TRUE(pedidos.back().path.endsWith("/DivavadUDUDar/nfe/inutiliza"));
    // A form body writes a space as "+", which QUrlQuery leaves as it is, so it is turned into
    // "%20" first. A typed plus sign would arrive as "%2B" and is not touched.
    const QUrlQuery campos(QString(pedidos.back().Text()).replace('+', "%20"));
    QStringList nomes;
    for (const auto& [nome, valor] : campos.queryItems())
        nomes << nome;
    // The order of the fields is checked as well as their names.
    EXPECT_EQ(nomes, (QStringList{"Grupo", "CNPJ", "Ano", "Serie", "NFIni", "NFFin", "Justificativa"}));
    EXPECT_EQ(campos.queryItemValue("Justificativa", QUrl::FullyDecoded), motivo);

    // The NFS-e ranges listed are those of the company's NFS-e series.
    dialogo.setarTipoInutilizacao(1);
    // Showing the dialog again makes it list the ranges of the new type. The NF-e range just
    // voided has series 1, not S, so the grid is empty.
    dialogo.Hide();
    dialogo.Show();
    EXPECT_EQ(dialogo.gridInutilizacoes.RowCount(), 0);
    // A range of a single number, with first and last equal, is accepted.
    Inutiliza(dialogo, "S", "5", "5", motivo, "RPS 5 a 5 da série S inutilizados");
    EXPECT_TRUE(servicos.servidor->Requisicoes().back().path.endsWith("/DivavadUDUDar/nfse/inutiliza"));
    EXPECT_EQ(dialogo.gridInutilizacoes.RowCount(), 1);
    dialogo.setarTipoInutilizacao(0);
}

// The voiding speaks to the server with its address and cookie only: a company without a delimiter voids all the same.
TEST_F(Inutilizacao, ACompanyWithoutADelimiterVoidsThroughTheDocumentServer)
{
    LoginAs("ADMIN", 2);
    Sql("UPDATE TALVO_VEN.PARAMETROS SET SERIE_NFSE = 'S' WHERE CODIGO_EMPRESA = 2");
    Sql("UPDATE TALVO_NFE.PARAMETROS SET EDOC_DELIMITADOR = NULL WHERE CODIGO_EMPRESA = 2");
    auto& dialogo = Open(F_Inutilizacao_eDoc);
    dialogo.setarTipoInutilizacao(1);
    Inutiliza(dialogo, "S", "7", "8", motivo, "RPS 7 a 8 da série S inutilizados");
    dialogo.setarTipoInutilizacao(0);
    EXPECT_EQ(Faixas(), QStringList{"2|S|7|8|p|1|-"});
}

TEST(InutilizacaoServidor, OnlyAGrantWithoutExceptionOrRejectionIsASuccess)
{
    // An empty second value means that the reply must pass. Otherwise it is the exception's text:
    // what follows the last comma, so "Faixa 1,a 2" gives "a 2", or the whole reply when it has no
    // comma. In the third row a REJEICAO outweighs the 102.
    const std::pair<QString, QString> casos[] = {
        {"123|102|Inutilização de número homologado,Faixa 1 a 2", ""},
        {"123|241|Rejeicao: Um número da faixa já foi utilizado,Faixa 1,a 2", "a 2"},
        {"123|102|REJEICAO: duplicidade,de,faixa", "faixa"},
        {"Erro|EKitManNFeException|sem vírgula |102|", ""},
        {"ERRO|EKITMANNFEEXCEPTION|sem vírgula |102|", "ERRO|EKITMANNFEEXCEPTION|sem vírgula |102|"},
    };
    for (const auto& [resposta, erro] : casos) {
        try {
            TF_Inutilizacao_eDoc::validaException(resposta);
            // Reached only when nothing was thrown, so it fails for a reply that should have been
            // refused.
            EXPECT_TRUE(erro.isEmpty()) << resposta.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), erro) << resposta.toStdString();
        }
    }
}

// The range's numbers are kept with the voiding: each takes no more digits than its column holds.
TEST_F(Inutilizacao, TheRangeTakesNoMoreDigitsThanItsColumnsHold)
{
    auto& dialogo = Open(F_Inutilizacao_eDoc);
    ExpectEachTakesWhatItsColumnHolds(user, {{dialogo.edtFaixaInicial, 10}, {dialogo.edtFaixaFinal, 10}});
}
