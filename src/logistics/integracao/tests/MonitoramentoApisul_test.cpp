/*
 * Checks the console's work with the risk manager's SOAP service: the envelopes sent, the replies
 * read back, and what is kept on the load list and in the log. The fixture seeds load list 700
 * with three orders for two customers and answers the calls from one handler, which picks a stored
 * reply by the SOAPAction header. Tests replace those stored replies between clicks. Small helpers
 * build both the replies and the expected requests, and requests are compared in canonical form.
 * The last test calls the service without the console.
 */
#include "logistics/integracao/tests/Console.h"

#include "platform/core/IniFile.h"
#include "services/apisul/ApisulLog.h"
#include "testing/Judges.h"
#include "testing/Peers.h"

namespace {

// Elements of one message lie in different namespaces, so each is built with its own. The four
// constants that begin with Base must stay below it, because constants of one file are initialised
// from top to bottom.
const QString T = "http://tempuri.org/";
const QString Base = "http://schemas.datacontract.org/2004/07/";
const QString M = Base + "ApisulLog.Integracao.Modelo";
const QString C = Base + "ApisulLog.Integracao.Modelo.Chamada";
const QString R = Base + "ApisulLog.Integracao.Modelo.Retorno";
const QString MR = Base + "ApisulLog.Modelo.Retorno";

// The content is either plain text or child elements already built, so calls nest from the inside
// out.
QString E(const QString& nome, const QString& ns, const QString& conteudo)
{
    return XmlElement(nome, ns, conteudo);
}

/// A reply of the service: its result's base members in the base's namespace, then its own.
QByteArray Resposta(const QString& operacao, const QString& base, const QString& proprios = {})
{
    // The bytes are UTF-8, to agree with the charset that the fixture's handler declares.
    return ("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" +
            E(operacao + "Response", T, E(operacao + "Result", "", base + proprios)) + "</s:Body></s:Envelope>")
        .toUtf8();
}

// Builds the named list with one entry for each code and text, in the order given; {{5, "SMP
// gerada"}} is what the console shows as "Código: 5 - SMP gerada". Without messages the list
// element is still there, but empty.
QString Mensagens(const QString& lista, const std::vector<std::pair<int, QString>>& mensagens)
{
    QString itens;
    for (const auto& [codigo, texto] : mensagens)
        itens += E("RetornoMensagem", MR, E("Codigo", MR, QString::number(codigo)) + E("Mensagem", MR, texto));
    return E(lista, MR, itens);
}

// Accepted and refused calls both come with HTTP 200, so this flag is what tells them apart.
QString Ok(bool ok)
{
    return E("TransacaoOk", MR, ok ? "true" : "false");
}

// Load list 700 of company 1 goes in truck FRI4A21 with driver 16 and carrier Rota Fria to customer 104 (orders 1 and
// 2, three invoices) and to customer 107 (order 4, one invoice). The risk manager is API 60, whose token is 4471.
struct Apisul : ScreenTest {
    HttpPeer peer;
    QByteArray respostaInsere;
    QByteArray respostaBusca;
    // Also the reply to any action other than InsereSMP and BuscaSMP, so the last test puts its
    // answers here.
    QByteArray respostaCancela;

    Apisul()
    {
        RegisterISMP();
        WriteSetting("ApisulLog", "Host", peer.Url().mid(QString("http://").size()));
        RegistraApi(*this, 60, "ApisulLog", "frigorifico", "senha-smp", "", {{"SMP", "SMP"}});
        // The token is read from the API's row and no call is made to obtain it, which is why a
        // send amounts to one request.
        Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET TOKEN = '4471' WHERE ID_INTEGRACAO_API = 60");
        Sql("UPDATE TALVO_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'A', ID_API_APISUL = 60 WHERE CODIGO_EMPRESA = 1");
        Sql("UPDATE TALVO_FIS.EMPRESA SET CGC = '48217365000107' WHERE CODIGO_EMPRESA = 1");
        Sql("UPDATE TALVO_FIN.CLIENTE SET ENDERECO = 'RUA A', NUMERO = '10', CIDADE = 'Presidente Prudente', "
            "UF = 'SP', CEP = '19010020' WHERE CODIGO_CLIENTE = 104");
        Sql("UPDATE TALVO_FIN.CLIENTE SET ENDERECO = 'Avenida Higienópolis', NUMERO = '1200', CIDADE = 'Londrina', "
            "UF = 'PR', CEP = '86020080' WHERE CODIGO_CLIENTE = 107");
        // The departure date has no time of day; the request carries it as midnight with the
        // offset -03:00.
        Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, CODIGO_MOTORISTA, "
            "SEQUENCIAL_TRANSPORTADORA, DATA_SAIDA, OBSERVACOES) "
            "VALUES (700, 1, 'FRI4A21', 16, 301, TO_DATE('29/12/2026', 'DD/MM/YYYY'), 'Carga resfriada')");
        // The loading order follows the order numbers, so customer 104 with orders 1 and 2 is the
        // first stop and customer 107 with order 4 the second.
        Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 700, ORDEM_CARREGAMENTO = SEQUENCIAL_PEDIDO "
            "WHERE SEQUENCIAL_PEDIDO IN (1, 2, 4)");
        // Customer 104 has 600.25 + 400 from order 1 and 100 from order 2, in all 1100.25, so its
        // stop's value has to be summed over both orders. Customer 107 has 234.25 alone.
        Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA, VALOR_TOTAL, "
            "CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE) "
            "SELECT 9001, 1, 1521, 600.25, 1, 700, 104 FROM DUAL UNION ALL "
            "SELECT 9002, 1, 1522, 400, 1, 700, 104 FROM DUAL UNION ALL "
            "SELECT 9003, 2, 1523, 100, 1, 700, 104 FROM DUAL UNION ALL "
            "SELECT 9004, 4, 1524, 234.25, 1, 700, 107 FROM DUAL");

        // The success reply holds an empty error list too, so the mere presence of that list must
        // not be taken for a refusal.
        respostaInsere = Resposta("InsereSMP",
                                  E("MensagensErro", MR, "") + Ok(true) + E("MensagensAviso", MR, "") +
                                      Mensagens("MensagensSucesso", {{5, "SMP gerada"}}),
                                  E("AnoSMP", R, "2024") + E("IdSMP", R, "77001") + E("NumeroSMP", R, "987"));
        respostaBusca =
            Resposta("BuscaSMP", Ok(true), E("SMP", R, E("NumeroSMP", M, "987") + E("Status", M, "EM VIAGEM")));
        respostaCancela = Resposta("CancelaSMP", Ok(true), E("SMPCancelada", R, "true"));
        // The operations share one address, so the header alone tells them apart. It holds a
        // quoted full action name, hence the search for a part of it. "BuscaListaSMP" does not
        // contain "BuscaSMP" and so falls to the last reply.
        peer.On("POST", "/ApisulLog.Integracao.SMP.svc", [this](const PeerRequest& pedido) {
            const QString acao = pedido.headers.Value("SOAPAction");
            const QByteArray& corpo = acao.contains("InsereSMP")  ? respostaInsere
                                      : acao.contains("BuscaSMP") ? respostaBusca
                                                                  : respostaCancela;
            return PeerReply{corpo, 200, "text/xml; charset=utf-8"};
        });
    }
    // Clears the host, so that later code does not go on addressing a peer that ends with this
    // fixture.
    ~Apisul() override { WriteSetting("ApisulLog", "Host", ""); }

    // Reads one column of the load list as text. A null comes out as an empty string, which the
    // tests use to see that a field was never set or was cleared.
    static QString Romaneio(const QString& coluna)
    {
        return BuscaCampo("TALVO_VEN.ROMANEIO", coluna, "SEQUENCIAL_ROMANEIO", 700).AsString();
    }
};

// Each stop gets exactly one cargo, whatever its number of invoices; just the value varies,
// written with a decimal point.
QString Carga(const QString& valor)
{
    return E("Cargas", M,
             E("SMPPontoCargaModeloIntegracao", M,
               E("Projeto", M, "DEMAIS PERCURSOS") + E("TipoCarga", M, "DIVERSOS") + E("ValorCarga", M, valor)));
}

// The members stand in ordinal order, capitals before small letters: CEP comes before Cargas, and
// IdTipoPontoSMP before Identificador. A new member has to be put in by the same order. The cargo
// list is passed already built.
QString Ponto(const QString& cep, const QString& cargas, const QString& cidade, const QString& endereco,
              const QString& estado, const QString& cliente)
{
    return E("SMPPontoModeloIntegracao", M,
             E("CEP", M, cep) + cargas + E("Cidade", M, cidade) + E("Endereco", M, endereco) + E("Estado", M, estado) +
                 E("IdTipoPontoSMP", M, "2") + E("Identificador", M, cliente) + E("Pais", M, "BR") +
                 E("TempoPermanencia", M, "1"));
}

} // namespace

// Follows one send from the seeded rows to the envelope, then to the fields kept on the load list,
// the memo and the log.
TEST_F(Apisul, TheSendDeclaresTheTripWithOneCargoForEachStopAndKeepsItsNumberAndYear)
{
    auto& console = AbreConsole();
    EXPECT_EQ(console.Caption(), "Integração Monioramento de Viagem - ApisulLog");
    user.Click(console.btn_Envia);

    // Each stop carries the value of its own invoices: 1.100,25 for customer 104, 234,25 for 107.
    const QString smp =
        E("CNPJEmbarcador", M, "48217365000107") + E("CNPJTransportadora", M, "26541839000120") +
        E("DataInicioViagem", M, "2026-12-29T00:00:00.000-03:00") + E("IdTipoOperacao", M, "2") +
        E("Motoristas", M,
          E("MotoristaModeloIntegracao", M,
            E("IdTipoDocumento", M, "1") + E("IdTipoMotorista", M, "1") +
                E("Nome", M, QString::fromUtf8("João Batista Arruda")) + E("NumeroDocumento", M, "08527394197"))) +
        E("Observacao", M, "Carga resfriada") +
        E("Pontos", M,
          Ponto("19010020", Carga("1100.25"), "Presidente Prudente", "RUA A,10", "SP", "104") +
              Ponto("86020080", Carga("234.25"), "Londrina", QString::fromUtf8("Avenida Higienópolis,1200"), "PR",
                    "107")) +
        E("Veiculos", M,
          E("VeiculoModeloIntegracao", M,
            E("Autonomo", M, "true") + E("EmitenteCNPJ", M, "26541839000120") + E("IdPerfil", M, "1") +
                E("IdTipoClassificacao", M, "1") + E("IdTipoFaturamento", M, "2") + E("Placa", M, "FRI4A21") +
                E("TipoVeiculo", M, "CAVALO MECANICO")));
    // The token element lies in the service's namespace, but smp and what it holds lie in the
    // model's.
    const QString esperado = SoapEnvelope(E("InsereSMP", T, E("token", T, "4471") + E("smp", M, smp)));
    ASSERT_EQ(peer.Requests().size(), 1u);
    const PeerRequest pedido = peer.Requests().front();
    EXPECT_EQ(pedido.headers.Value("SOAPAction"), "\"http://tempuri.org/ISMP/InsereSMP\"");
    // Both texts pass through the same canonical form, so the check depends on the content and not
    // on how the XML happens to be written out.
    EXPECT_EQ(CanonicalXml(pedido.Text()), CanonicalXml(esperado));

    // Number and year are kept together in one column, number first. The query and the
    // cancellation need both parts, so the slash must stay.
    EXPECT_EQ(Romaneio("ID_INTEGRACAO_APISUL"), "987/2024");
    // The status agrees with code 5 of the success message; the next test shows that a reply
    // without such a message leaves it null.
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "5");
    EXPECT_TRUE(console.vViagemFaturada);
    const QStringList linhas = console.memoRetorno.Lines();
    EXPECT_TRUE(linhas.contains("Código: 5 - SMP gerada"));
    EXPECT_EQ(linhas.last(), "SMP Inserido");

    // The log keeps the request without the token's value.
    auto log = CriaQuery("SELECT * FROM TALVO_MAT.INTEGRACAO_LOG");
    ASSERT_EQ(log.RecordCount(), 1);
    EXPECT_EQ(log["IDENTIFICADOR"].AsString(), "InsereSMP INCLUSÃO");
    EXPECT_EQ(log["SITUACAO"].AsString(), "Integração Concluida");
    EXPECT_EQ(log["CHAVE"].AsString(), "700");
    EXPECT_FALSE(log["JSON_ENVIO"].AsString().contains("4471"));
    EXPECT_EQ(CanonicalXml(log["JSON_ENVIO"].AsString()),
              CanonicalXml(SoapEnvelope(E("InsereSMP", T, E("token", T, "") + E("smp", M, smp)))));

    // A second send sends nothing.
    user.Click(console.btn_Envia);
    // The number already stored stops the second send before any call, so the trip is not declared
    // twice.
    EXPECT_EQ(peer.Requests().size(), 1u);
    EXPECT_EQ(console.memoRetorno.Lines().last(), QString::fromUtf8("Romaneio já possui SMP"));
}

TEST_F(Apisul, AnAcceptedSMPWithoutSuccessMessageIsStillKeptAndARefusalIsLogged)
{
    // This reply has no success message and no IdSMP; the accepted flag, the number and the year
    // are enough for the trip to be kept.
    respostaInsere =
        Resposta("InsereSMP", E("MensagensErro", MR, "") + Ok(true), E("AnoSMP", R, "2024") + E("NumeroSMP", R, "988"));
    auto& console = AbreConsole();
    user.Click(console.btn_Envia);
    EXPECT_EQ(Romaneio("ID_INTEGRACAO_APISUL"), "988/2024");
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "");
    EXPECT_EQ(console.memoRetorno.Lines().last(), "SMP Inserido");

    // The number has to be cleared first, otherwise the console would refuse to send and the new
    // reply would never be asked for.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET ID_INTEGRACAO_APISUL = NULL WHERE SEQUENCIAL_ROMANEIO = 700");
    // A refusal arrives as an ordinary reply whose flag is false, with the reason in the error
    // list.
    respostaInsere = Resposta("InsereSMP", Mensagens("MensagensErro", {{12, "Placa sem rastreador"}}) + Ok(false));
    user.Click(console.btn_Envia);
    EXPECT_EQ(console.memoRetorno.Lines().last(), "Código: 12 - Mensagem: Placa sem rastreador");
    EXPECT_EQ(Romaneio("ID_INTEGRACAO_APISUL"), "");
    // Newest first, so the row read without moving the cursor is the refusal's and not the
    // accepted send's.
    auto log = CriaQuery("SELECT * FROM TALVO_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG DESC");
    EXPECT_EQ(log["SITUACAO"].AsString(), "Integração Pendente (Cliente)");
    EXPECT_TRUE(log["JSON_RETORNO"].AsString().contains("Placa sem rastreador"));

    // A service that fails ends the send with its message and a row of status 500.
    respostaInsere = "<html>fora do ar</html>";
    user.Click(console.btn_Envia);
    EXPECT_TRUE(console.memoRetorno.Lines().last().startsWith("Erro: "));
    // The peer sent this text with HTTP 200; the row counts as the server's fault because the
    // reply could not be read as an answer of the service.
    auto falha = CriaQuery("SELECT * FROM TALVO_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG DESC");
    EXPECT_EQ(falha["SITUACAO"].AsString(), "Integração Pendente (Servidor)");
}

// The resolve button asks for the trip's state and shows it as it came; the cancel button ends the
// trip at the service and then on the load list.
TEST_F(Apisul, ResolveShowsTheSMPsStatusAndCancelaClearsIt)
{
    // The stored key is written directly, so no send is needed. The console must split "987/2024"
    // into NumeroSMP 987 and AnoSMP 2024 for both calls.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET ID_INTEGRACAO_APISUL = '987/2024', STATUS_MONITORAMENTO = '5' "
        "WHERE SEQUENCIAL_ROMANEIO = 700");
    auto& console = AbreConsole();
    user.Click(console.btnCorrige);
    EXPECT_EQ(console.memoRetorno.Lines().last(), "EM VIAGEM");
    EXPECT_EQ(
        CanonicalXml(peer.Requests().back().Text()),
        CanonicalXml(SoapEnvelope(E("BuscaSMP", T,
                                    E("token", T, "4471") + E("buscaSMPModeloIntegracao", C,
                                                              E("AnoSMP", C, "2024") + E("NumeroSMP", C, "987"))))));

    // Queued before the click, because the question is asked while the click is handled.
    user.Expect("Atenção! Confirma o cancelamento?!", Answer::Yes);
    user.Click(console.btnCancela);
    EXPECT_EQ(console.memoRetorno.Lines().last(), QString::fromUtf8("Cancelamento SMP Concluído"));
    // Each parameter element lies in its contract's namespace, the token in the service's.
    EXPECT_EQ(peer.Requests().back().headers.Value("SOAPAction"), "\"http://tempuri.org/ISMP/CancelaSMP\"");
    EXPECT_EQ(
        CanonicalXml(peer.Requests().back().Text()),
        CanonicalXml(SoapEnvelope(E("CancelaSMP", T,
                                    E("token", T, "4471") + E("cancelaSMPModeloIntegracao", C,
                                                              E("AnoSMP", C, "2024") + E("NumeroSMP", C, "987"))))));
    // Clearing the number is what allows a new send, since a stored one blocks it. The status goes
    // to 0, not to null.
    EXPECT_EQ(Romaneio("ID_INTEGRACAO_APISUL"), "");
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "0");
    // The query is logged here as well, and the cancellation's label is "CancelamentoSMP" although
    // the operation is CancelaSMP. Code that looks rows up by label must use that spelling.
    EXPECT_EQ(RotulosDoLog(), QStringList({"BuscaSMP INCLUSÃO", "CancelamentoSMP INCLUSÃO"}));

    // Without an SMP there is nothing to ask for.
    const auto antes = peer.Requests().size();
    user.Click(console.btnCorrige);
    EXPECT_EQ(console.memoRetorno.Lines().last(), QString::fromUtf8("Romaneio não possui SMP, necessita ser enviado"));
    // Without a stored number the console answers by itself, so the count of requests must not
    // move.
    EXPECT_EQ(peer.Requests().size(), antes);
}

// Calls the service directly with the token as a number, to check the action name, the envelope
// and the reading of the reply.
TEST_F(Apisul, TheOperationsThatTheConsoleDoesNotUseTravelAsRegistered)
{
    const ISMP smp = GetISMP();
    // The handler has no field of its own for this action, so the answer goes in through the one
    // it falls back to.
    respostaCancela = Resposta("BuscaListaSMP", Ok(true));
    EXPECT_TRUE(smp.BuscaListaSMP(4471)->Boolean("TransacaoOk"));
    ASSERT_EQ(peer.Requests().size(), 1u);
    EXPECT_EQ(peer.Requests().back().headers.Value("SOAPAction"), "\"http://tempuri.org/ISMP/BuscaListaSMP\"");
    EXPECT_EQ(CanonicalXml(peer.Requests().back().Text()),
              CanonicalXml(SoapEnvelope(E("BuscaListaSMP", T, E("token", T, "4471")))));

    // A member never set stays out of the request.
    respostaCancela = Resposta("FinalizaSMP", Ok(false), E("SMPFinalizada", R, "false"));
    auto finaliza = wire::Object::New(QString(ModeloApisul) + ".Chamada.FinalizaSMPModeloIntegracao");
    finaliza->Set("NumeroSMP", 987);
    // A false flag comes back as a value and not as an exception; the caller has to test it.
    EXPECT_FALSE(smp.FinalizaSMP(4471, *finaliza)->Boolean("TransacaoOk"));
    EXPECT_EQ(
        CanonicalXml(peer.Requests().back().Text()),
        CanonicalXml(SoapEnvelope(E(
            "FinalizaSMP", T, E("token", T, "4471") + E("finalizaSMPModeloIntegracao", C, E("NumeroSMP", C, "987"))))));
}
