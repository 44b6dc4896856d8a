// The console against the providers that the host runs for the sample company, as `./run` reaches them.
#include "logistics/integracao/tests/Console.h"

#include "host/monitoramento/MonitoramentoLocal.h"
#include "platform/core/IniFile.h"
#include "services/apisul/ApisulLog.h"
#include "testing/Peers.h"

namespace {

// Load list 700 of company 1 goes in the sample truck with driver 16 and carrier Rota Fria to customer 104.
struct ProvedoresLocais : ScreenTest {
    // Constructed before the fixture's constructor body runs, so the two addresses it hands out
    // can be written into the settings there.
    MonitoramentoLocal provedores;

    ProvedoresLocais()
    {
        RegisterISMP();
        TrustPeers();
        // This setting is stored outside the object and would outlast the test, which is why the
        // destructor writes it back to empty.
        WriteSetting("ApisulLog", "Host", provedores.HostApisul());
        Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = '" + provedores.UrlTrafegus() + "' WHERE NOME = 'Trafegus'");
        Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, CODIGO_MOTORISTA, "
            "SEQUENCIAL_TRANSPORTADORA, DATA_SAIDA) VALUES (700, 1, 'FRI4A21', 16, 301, TRUNC(SYSDATE))");
        // The list, its order and the order's invoice are tied by the same key, 700, so the list
        // carries one customer with a value of 950.
        Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 700, ORDEM_CARREGAMENTO = 1 WHERE SEQUENCIAL_PEDIDO = 1");
        Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA, VALOR_TOTAL, "
            "CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE) VALUES (9001, 1, 1521, 950, 1, 700, 104)");
    }
    ~ProvedoresLocais() override { WriteSetting("ApisulLog", "Host", ""); }

    // The letter picks the provider that the send button talks to: T reaches the risk manager and
    // A the monitored trip service. Both tests set it before they open the console.
    void Layout(const QString& letra)
    {
        Sql("UPDATE TALVO_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = '" + letra + "' WHERE CODIGO_EMPRESA = 1");
    }
    // Reads the row again on each call, so a value taken before a click can differ from one taken
    // after it.
    static QString Romaneio(const QString& coluna)
    {
        return BuscaCampo("TALVO_VEN.ROMANEIO", coluna, "SEQUENCIAL_ROMANEIO", 700).AsString();
    }
};

} // namespace

TEST_F(ProvedoresLocais, TheRiskManagerRegistersWhatItDoesNotKnowAndTakesTheTrip)
{
    Layout("T");
    auto& console = AbreConsole();
    user.Click(console.btn_Envia);
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "2");
    EXPECT_EQ(provedores.Cadastros()["veiculo"], QStringList({"FRI4A21"}));
    EXPECT_EQ(provedores.Cadastros()["transportador"], QStringList({"26541839000120"}));
    // The provider keys its trips by the id that the list has just stored, so this line checks
    // both sides at once: state 2 after the send, 3 after the cancellation below.
    EXPECT_EQ(provedores.Viagens().value(Romaneio("ID_VIAGEM_TRAFEGUS")), 2);

    // The answer is lined up before the click, because the question comes up while the click is
    // being handled.
    user.Expect("Atenção! Confirma o cancelamento?!", Answer::Yes);
    user.Click(console.btnCancela);
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "3");
    EXPECT_EQ(provedores.Viagens().value(Romaneio("ID_VIAGEM_TRAFEGUS")), 3);
}

TEST_F(ProvedoresLocais, TheMonitoredTripServiceDeclaresFindsAndCancelsTheSMP)
{
    Layout("A");
    auto& console = AbreConsole();
    user.Click(console.btn_Envia);
    // Kept in a variable because the cancellation empties the column, as the last line of the test
    // checks.
    const QString smp = Romaneio("ID_INTEGRACAO_APISUL");
    EXPECT_EQ(provedores.SMPs(), QStringList({smp}));

    user.Click(console.btnCorrige);
    EXPECT_EQ(console.memoRetorno.Lines().last(), "AGUARDANDO INICIO");
    user.Expect("Atenção! Confirma o cancelamento?!", Answer::Yes);
    user.Click(console.btnCancela);
    EXPECT_TRUE(provedores.SMPs().isEmpty());
    EXPECT_EQ(Romaneio("ID_INTEGRACAO_APISUL"), "");
}
