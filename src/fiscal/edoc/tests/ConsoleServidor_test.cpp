#include "fiscal/edoc/U_eDoc.h"

#include "host/edoc/ServicosEdocExemplo.h"
#include "testing/Peers.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"

namespace {

/// Company 2 through the document server of this machine, which reaches the authority of this machine.
struct ConsoleServidor : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, TIPO_DOCUMENTO, SITUACAO, FORMA_EMISSAO, ESPECIE, "
            "CODIGO_EMPRESA) VALUES (7001, 1, 'D', 1, 'NFE', 2)");
    }

    ServicosEdocExemplo servicos;
};

} // namespace

TEST_F(ConsoleServidor, TheStatusIsAskedAgainOnlyAfterItsIntervalAndTheModeFollowsTheCombo)
{
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    ASSERT_EQ(dynamic_cast<TF_eDoc_Nativo*>(&console), nullptr);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        user.Click(tela.btnAtualiza);
        EXPECT_EQ(tela.lblSefaz.Caption(), "Serviço em Operação");
        EXPECT_EQ(tela.lblAmbiente.Caption(), "Homologação");
        EXPECT_EQ(tela.comboModo.Text(), "Normal");
        // It cannot be pressed again before the interval.
        EXPECT_FALSE(tela.btnAtualiza.Enabled());
        EXPECT_EQ(tela.TimerAtualizaStatus.Interval(), 180000);
        tela.TimerAtualizaStatus.Tick();
        EXPECT_TRUE(tela.btnAtualiza.Enabled());

        // Company 2 is in MS, which SVC-RS serves.
        user.Expect("Deseja realmente mudar o Modo de Transmissão?", Answer::Yes);
        user.Expect("Modo de Emissão alterado com sucesso para Contingência SVC-RS");
        user.Pick(tela.comboModo, "SVC-RS");
        EXPECT_EQ(servicos.servidor->Modo(), "SVCRS");
        EXPECT_EQ(tela.formaEmissaoAtual().codigo, 7);
        EXPECT_TRUE(tela.RichProgresso.Text().contains("Modo de emissão alterado para SVCRS"));
        user.Screenshot(tela);
        user.Close(tela);
    });
    const TNFe nota = console.gerenciarNFe(7001);
    EXPECT_EQ(nota.id_nota, 7001);
    EXPECT_EQ(nota.situacao, "D");
    EXPECT_EQ(nota.descricao_situacao, "Digitação");
}

TEST_F(ConsoleServidor, AMissingServerParameterIsShownAndTheConsoleOpensAnyway)
{
    Sql("UPDATE TALVO_NFE.PARAMETROS SET EDOC_DELIMITADOR = NULL WHERE CODIGO_EMPRESA = 2");
    IImplementsEdoc& console = criarGerenciadorEdoc(0, 2);
    user.Expect("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\nAtenção! "
                "Delimitador não configurado!");
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) { user.Close(tela); });
    EXPECT_EQ(console.gerenciarNFe(7001).id_nota, 7001);
}
