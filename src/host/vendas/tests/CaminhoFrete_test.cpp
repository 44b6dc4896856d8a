// The freight platform's road in the host, by its menu and the real library: a load list is invoiced, its notes are
// authorised, and the invoicing screen's "Multi CTe" hands the load to the platform that the company's API names.
#include "logistics/fretes/U_MultiCTe.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"

#include "host/freight/PlataformaFreteLocal.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/HostTest.h"
#include "testing/Peers.h"

namespace {

class CaminhoFrete : public HostTest {
protected:
    CaminhoFrete()
    {
        TrustPeers();
        PreparaRomaneio(*this);
        Sql("UPDATE TALVO_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 301 WHERE SEQUENCIAL_ROMANEIO = 1");
        Sql("UPDATE TALVO_MAT.INTEGRACAO_API SET URL = :URL WHERE NOME = 'MultiCTe'",
            {{"URL", plataforma.UrlServicos()}});
        plataforma.ExigeToken(
            SelectValue("SELECT TOKEN FROM TALVO_MAT.INTEGRACAO_API WHERE NOME = 'MultiCTe'").AsString());
    }

    PlataformaFreteLocal plataforma;
};

} // namespace

TEST_F(CaminhoFrete, AnInvoicedLoadListIsHandedToTheFreightPlatformFromTheInvoicingScreen)
{
    Open<TF_Faturamento>("Faturamento", [&](TF_Faturamento& tela) {
        user.PickRow(tela.GridRomaneio, {"SEQUENCIAL_ROMANEIO", 1});
        user.Expect("Confirma o faturamento do romaneio 1?", Answer::Yes);
        user.Expect("Faturamento concluído!");
        user.Click(tela.b_faturar);
        // The e-document console numbers the list's notes, has them authorised, and keeps their XML.
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET NUMERO_DOCUMENTO = 5120 + SEQUENCIAL_NOTA - (SELECT MIN(SEQUENCIAL_NOTA) "
            "FROM TALVO_NFE.NOTA_FISCAL), SITUACAO = 'A'");
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET ARQUIVO_NFE = '<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc "
            "versao=\"4.00\"><NFe>' || NUMERO_DOCUMENTO || '</NFe></nfeProc>'");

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
            user.Screenshot(multiCTe, "CaminhoFrete_multicte");
            user.Close(multiCTe);
        });
        user.Click(tela.b_MultiCTe);
        user.Close(tela);
    });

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
