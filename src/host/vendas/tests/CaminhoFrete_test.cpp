// The freight road in the host, by its menu and the real library: a load list is invoiced, its notes are authorised
// from the e-document console, the invoicing screen's "Multi CTe" hands the load to the platform that the company's
// API names, and its "Monitoramento" sends the trip to the risk manager.
#include "fiscal/edoc/U_eDoc.h"
#include "logistics/fretes/U_MultiCTe.h"
#include "logistics/integracao/U_IntegracaoMonitoramentoViagens.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"

#include "host/freight/PlataformaFreteLocal.h"
#include "host/monitoramento/MonitoramentoLocal.h"
#include "host/shell/SampleCompany.h"
#include "host/vendas/tests/CaminhoHost.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"

namespace {

class CaminhoFrete : public CaminhoHost {
protected:
    CaminhoFrete()
    {
        TrustPeers();
        PreparaRomaneio(*this);
        // The list goes in the sample company's refrigerated truck, with its driver, by the carrier Rota Fria.
        Sql("UPDATE TALVO_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 301, PLACA_VEICULO = 'FRI4A21', "
            "CODIGO_MOTORISTA = 16 WHERE SEQUENCIAL_ROMANEIO = 1");
        Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = :URL WHERE NOME = 'MultiCTe'",
            {{"URL", plataforma.UrlServicos()}});
        plataforma.ExigeToken(
            SelectValue("SELECT TOKEN FROM TALVO_MAT.INTEGRACAO_API WHERE NOME = 'MultiCTe'").AsString());
        PointAtTripMonitoring(DatabaseFile(), provedores.UrlTrafegus(), provedores.UrlSivira());
    }

    PlataformaFreteLocal plataforma;
    MonitoramentoLocal provedores;
};

} // namespace

TEST_F(CaminhoFrete, AnAuthorisedLoadListGoesToTheFreightPlatformAndItsTripToTheRiskManager)
{
    // The e-document console has the list's notes authorised, and keeps their XML.
    Fatura(1);
    const QString progresso = Console(1, [&](TF_eDoc_Nativo& console) { user.Click(console.btnEnvia); });
    EXPECT_EQ(SqlRows("SELECT DISTINCT F.SITUACAO FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                      "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO = 1"),
              QStringList{"A"})
        << progresso.toStdString();

    Open<TF_Faturamento>("Faturamento", [&](TF_Faturamento& tela) {
        user.PickRow(tela.GridRomaneio, {"SEQUENCIAL_ROMANEIO", 1});
        user.ExpectModal<TF_MultiCTe>([&](TF_MultiCTe& multiCTe) {
            EXPECT_EQ(multiCTe.T_SituacaoCarga.Text(), "Aguardando Envio");
            EXPECT_EQ(multiCTe.btnEnviarNFe.Caption(), "Envia");
            user.Click(multiCTe.btnEnviarNFe);
            EXPECT_EQ(multiCTe.btnEnviarNFe.Caption(), "Reenvia") << multiCTe.RichProgresso.Text().toStdString();
            EXPECT_EQ(multiCTe.T_SituacaoCarga.Text(), "Aguardando NFe");

            // The platform issues a CT-e for each order and the load's MDF-e, which the resolve brings back.
            const PlataformaFreteLocal::Carga carga = plataforma.Cargas().at(0);
            QStringList chaves;
            for (int at = 0; at < 2; ++at) {
                PlataformaFreteLocal::Documento cte = PlataformaFreteLocal::CTe(901 + at, 1);
                cte.protocolosPedido = {carga.protocolosPedido.at(at)};
                chaves << cte.chave;
                plataforma.EmiteCTe(carga.protocoloCarga, cte);
            }
            plataforma.EmiteMDFe(carga.protocoloCarga, PlataformaFreteLocal::MDFe(77, 3, chaves));
            user.Click(multiCTe.btnResolveNFe);
            EXPECT_EQ(multiCTe.T_SituacaoMDFe.Text(), "Autorizada") << multiCTe.RichProgresso.Text().toStdString();
            EXPECT_TRUE(multiCTe.btnVisualizaCTe.Enabled());
            // The sample company has not switched its automatic entry taxes on: the first CT-e keeps why it is not
            // booked, and the next one is not tried.
            EXPECT_EQ(SqlRows("SELECT NVL(CTE_LOG_ERROS, '-') FROM TALVO_VEN.ITEM_MULTICTE ORDER BY CTE_NUMERO"),
                      (QStringList{"É necessário ativar as Regras de Imposto Automático para realizar a importação do "
                                   "Multi Cte",
                                   "-"}));
            user.Screenshot(multiCTe, "CaminhoFrete_multicte");
            user.Close(multiCTe);
        });
        user.Click(tela.b_MultiCTe);

        user.PickRow(tela.GridRomaneio, {"SEQUENCIAL_ROMANEIO", 1});
        user.ExpectModal<TF_IntegracaoMonitoramentoViagens>([&](TF_IntegracaoMonitoramentoViagens& monitoramento) {
            user.Click(monitoramento.btn_Envia);
            user.Screenshot(monitoramento, "CaminhoFrete_monitoramento");
            user.Close(monitoramento);
        });
        user.Click(tela.b_Monitoramento);
        user.Close(tela);
    });
    // The risk manager took the trip, and it is under way.
    EXPECT_EQ(SqlRows("SELECT STATUS_MONITORAMENTO FROM TALVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1"),
              QStringList{"2"});
    EXPECT_EQ(provedores.Viagens().value(
                  Scalar("SELECT ID_VIAGEM_TRAFEGUS FROM TALVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1").AsString()),
              2);

    // One load of the list's two orders, of which the last one sent closed it.
    ASSERT_EQ(plataforma.Cargas().size(), 1u);
    EXPECT_EQ(plataforma.Cargas()[0].numeroCarga, "1");
    EXPECT_EQ(plataforma.Cargas()[0].protocolosPedido.size(), 2u);
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_PEDIDO || '/' || INTEGRADO || '/' || CTE_NUMERO FROM TALVO_VEN.ITEM_MULTICTE "
                      "ORDER BY 1"),
              (QStringList{"7/1/901", "8/1/902"}));
    EXPECT_EQ(plataforma.NotasIntegradas().size(), 2u);
    EXPECT_EQ(
        Scalar("SELECT COUNT(*) FROM TALVO_MAT.INTEGRACAO_LOG WHERE SITUACAO = 'Integração Concluída'").AsInteger(), 8);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.INTEGRACAO_LOG L, TALVO_MAT.INTEGRACAO_API A "
                     "WHERE A.NOME = 'MultiCTe' AND INSTR(L.JSON_ENVIO, A.TOKEN) > 0")
                  .AsInteger(),
              0);
}
