// The freight road in the host, by its menu and the real library, on the sample company as it comes: its expedited
// load list is invoiced, its notes are authorised from the e-document console, the invoicing screen's "Multi CTe" hands
// the load to the platform that the company's API names and books the CT-e that the platform issues for it, and its
// "Monitoramento" sends the trip to the risk manager.
#include "fiscal/edoc/U_eDoc.h"
#include "logistics/fretes/U_MultiCTe.h"
#include "logistics/integracao/U_IntegracaoMonitoramentoViagens.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"

#include "host/freight/PlataformaFreteLocal.h"
#include "host/monitoramento/MonitoramentoLocal.h"
#include "host/shell/SampleCompany.h"
#include "host/vendas/tests/CaminhoHost.h"
#include "services/cargo/tests/Plataforma.h"
#include "testing/Pdf.h"

namespace {

class CaminhoFrete : public CaminhoHost {
protected:
    CaminhoFrete()
    {
        TrustPeers();
        // As the host does on start.
        plataforma.ExigeToken(PointAtFreightPlatform(DatabaseFile(), plataforma.UrlServicos()));
        PointAtTripMonitoring(DatabaseFile(), provedores.UrlTrafegus(), provedores.UrlSivira());
    }

    PlataformaFreteLocal plataforma;
    MonitoramentoLocal provedores;
};

} // namespace

TEST_F(CaminhoFrete, AnAuthorisedLoadListGoesToTheFreightPlatformAndItsTripToTheRiskManager)
{
    // As the host does, the platform draws its documents with the transport engines of the document server.
    plataforma.DesenharCom(PastaDoServidorEdoc());
    // The e-document console has the list's notes authorised, and keeps their XML.
    Fatura(470);
    const QString progresso = Console(470, [&](TF_eDoc_Nativo& console) { user.Click(console.btnEnvia); });
    EXPECT_EQ(SqlRows("SELECT DISTINCT F.SITUACAO FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                      "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO = 470"),
              QStringList{"A"})
        << progresso.toStdString();
    // The sample's list is paid in cash: its notes go without a failed boleto.
    EXPECT_FALSE(progresso.contains("Falha no Envio dos Boletos!")) << progresso.toStdString();

    Open<TF_Faturamento>("Faturamento", [&](TF_Faturamento& tela) {
        user.PickRow(tela.GridRomaneio, {"SEQUENCIAL_ROMANEIO", 470});
        user.ExpectModal<TF_MultiCTe>([&](TF_MultiCTe& multiCTe) {
            EXPECT_EQ(multiCTe.T_SituacaoCarga.Text(), "Aguardando Envio");
            EXPECT_EQ(multiCTe.btnEnviarNFe.Caption(), "Envia");
            user.Click(multiCTe.btnEnviarNFe);
            EXPECT_EQ(multiCTe.btnEnviarNFe.Caption(), "Reenvia") << multiCTe.RichProgresso.Text().toStdString();
            EXPECT_EQ(multiCTe.T_SituacaoCarga.Text(), "Aguardando NFe");

            // The resolve hands the platform the notes, whose CT-e and MDF-e it then issues, and books each CT-e as a
            // freight bought from the platform's carrier.
            user.Click(multiCTe.btnResolveNFe);
            EXPECT_EQ(multiCTe.T_SituacaoMDFe.Text(), "Autorizada") << multiCTe.RichProgresso.Text().toStdString();
            EXPECT_EQ(multiCTe.T_SituacaoCarga.Text(), "Aguardando Impressão dos Documentos");
            EXPECT_TRUE(multiCTe.btnVisualizaCTe.Enabled());
            EXPECT_EQ(multiCTe.RichProgresso.Lines().count("Nota Fiscal de Entrada importada com sucesso."), 2)
                << SqlRows("SELECT NVL(CTE_LOG_ERROS, '-') FROM TALVO_VEN.ITEM_MULTICTE").join("\n").toStdString();
            user.Screenshot(multiCTe, "CaminhoFrete_multicte");
            user.Close(multiCTe);
        });
        user.Click(tela.b_MultiCTe);

        user.PickRow(tela.GridRomaneio, {"SEQUENCIAL_ROMANEIO", 470});
        user.ExpectModal<TF_IntegracaoMonitoramentoViagens>([&](TF_IntegracaoMonitoramentoViagens& monitoramento) {
            user.Click(monitoramento.btn_Envia);
            user.Screenshot(monitoramento, "CaminhoFrete_monitoramento");
            user.Close(monitoramento);
        });
        user.Click(tela.b_Monitoramento);
        user.Close(tela);
    });
    // The risk manager took the trip, and it is under way.
    EXPECT_EQ(SqlRows("SELECT STATUS_MONITORAMENTO FROM TALVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 470"),
              QStringList{"2"});
    EXPECT_EQ(
        provedores.Viagens().value(
            Scalar("SELECT ID_VIAGEM_TRAFEGUS FROM TALVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 470").AsString()),
        2);

    // One load of the list's two orders, of which the last one sent closed it.
    ASSERT_EQ(plataforma.Cargas().size(), 1u);
    EXPECT_EQ(plataforma.Cargas()[0].numeroCarga, "470");
    EXPECT_EQ(plataforma.Cargas()[0].protocolosPedido.size(), 2u);
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_PEDIDO || '/' || INTEGRADO || '/' || CTE_NUMERO FROM TALVO_VEN.ITEM_MULTICTE "
                      "ORDER BY 1"),
              (QStringList{"4701/1/901", "4702/1/902"}));
    // Each order's CT-e is an incoming note of the list's carrier, Rota Fria, for the freight that its table charges
    // for the order's weight (0,65 a kg: 279,65 kg and 905,6 kg), that names the order's own authorised note.
    EXPECT_EQ(
        SqlRows("SELECT I.SEQUENCIAL_PEDIDO, NVL(I.CTE_LOG_ERROS, '-'), E.CODIGO_FORNECEDOR, E.ESPECIE, "
                "E.NOTA_ENTRADA, TO_CHAR(E.VALOR_TOTAL, 'FM9990.00'), TO_CHAR(SUM(T.VALOR_MERCADORIA), "
                "'FM9990.00'), CASE WHEN D.CHAVE_ACESSO = F.CHAVE_ACESSO THEN 'nota do pedido' END "
                "FROM TALVO_VEN.ITEM_MULTICTE I, TALVO_MAT.NOTA_ENTRADA E, TALVO_MAT.ITEM_ENTRADA T, "
                "TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS D, TALVO_MAT.NOTA_SAIDA N, TALVO_NFE.NOTA_FISCAL F "
                "WHERE E.CHAVE_ACESSO_NFE = I.CTE_CHAVE_ACESSO AND T.SEQUENCIAL_NOTA_ENTRADA = "
                "E.SEQUENCIAL_NOTA_ENTRADA AND D.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA AND "
                "N.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO AND N.SEQUENCIAL_ROMANEIO = 470 AND F.ID_NOTA_FISCAL = "
                "N.ID_NOTA_FISCAL GROUP BY I.SEQUENCIAL_PEDIDO, I.CTE_LOG_ERROS, E.CODIGO_FORNECEDOR, E.ESPECIE, "
                "E.NOTA_ENTRADA, E.VALOR_TOTAL, D.CHAVE_ACESSO, F.CHAVE_ACESSO ORDER BY 1"),
        (QStringList{"4701|-|301|CTe|901|181.77|181.77|nota do pedido",
                     "4702|-|301|CTe|902|588.64|588.64|nota do pedido"}));
    // Each note credits the CT-e's own ICMS, 12 % of its freight, and is paid in two titles that make its total.
    EXPECT_EQ(SqlRows("SELECT E.NOTA_ENTRADA, TO_CHAR(I.BASE_CALCULO_ICMS, 'FM9990.00'), "
                      "TO_CHAR(I.VALOR_ICMS_NFE, 'FM9990.00'), COUNT(T.SEQUENCIAL_TITULO_PAGAR), "
                      "TO_CHAR(SUM(T.VALOR), 'FM9990.00') FROM TALVO_MAT.NOTA_ENTRADA E, TALVO_MAT.ITEM_ENTRADA I, "
                      "TALVO_FIN.TITULO_PAGAR T WHERE I.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA AND "
                      "T.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA AND E.CODIGO_FORNECEDOR = 301 AND "
                      "E.ESPECIE = 'CTe' GROUP BY E.NOTA_ENTRADA, I.BASE_CALCULO_ICMS, I.VALOR_ICMS_NFE ORDER BY 1"),
              (QStringList{"901|181.77|21.81|2|181.77", "902|588.64|70.64|2|588.64"}));
    EXPECT_EQ(plataforma.NotasIntegradas().size(), 2u);
    EXPECT_EQ(
        Scalar("SELECT COUNT(*) FROM TALVO_MAT.INTEGRACAO_LOG WHERE SITUACAO = 'Integração Concluída'").AsInteger(), 8);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.INTEGRACAO_LOG L, TALVO_MAT.INTEGRACAO_API A "
                     "WHERE A.NOME = 'MultiCTe' AND INSTR(L.JSON_ENVIO, A.TOKEN) > 0")
                  .AsInteger(),
              0);

    // The platform's documents carry the load that it was given: the company that sends it, the carrier that the list
    // names, the list's notes, their value and weight, and the truck; the schemas take them, and their DACTE and
    // DAMDFE are drawn from them, accents and all.
    const QString cte = Scalar("SELECT CTE_XML FROM TALVO_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_PEDIDO = 4701").AsString();
    EXPECT_TRUE(cte.contains("<xObs>Veículo FRI4A21</xObs>")) << cte.toStdString();
    EXPECT_EQ(plataforma::ErrosXsd(cte.toUtf8(), "cte/procCTe_v4.00.xsd"), "");
    // An MDF-e ends in one state, where every town it unloads in lies (its code begins with the state's): the trip,
    // which delivers first in Presidente Prudente and then in Londrina, has one for each state, in that order, and
    // the screen keeps the last.
    const auto mdfes = plataforma.MDFes(plataforma.Cargas()[0].protocoloCarga);
    QStringList manifestos;
    for (const auto& mdfe : mdfes) {
        EXPECT_EQ(plataforma::ErrosXsd(mdfe.xml, "mdfe/procMDFe_v3.00.xsd"), "");
        const XmlDocument xml = XmlDocument::Parse(QString::fromUtf8(mdfe.xml));
        const QString fim = xml.Root().Find("UFFim").Text();
        QString manifesto = xml.Root().Find("UFIni").Text() + ">" + fim;
        for (const XmlNode& descarga : xml.Root().FindAll("infMunDescarga")) {
            EXPECT_EQ(descarga.Child("cMunDescarga").Text().left(2), fim == "SP" ? "35" : "41") << fim.toStdString();
            manifesto +=
                " " + descarga.Child("xMunDescarga").Text() + " " + QString::number(descarga.Children("infCTe").size());
        }
        manifestos << manifesto;
    }
    EXPECT_EQ(manifestos, (QStringList{"SP>SP Presidente Prudente 1", "SP>PR Londrina 1"}));
    ASSERT_EQ(mdfes.size(), 2u);
    EXPECT_EQ(
        Scalar("SELECT MDFE_CHAVE_ACESSO FROM TALVO_VEN.ROMANEIO_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 470").AsString(),
        mdfes.back().chave);
    const struct {
        const char* nome;
        const char* sql;
        QStringList textos;
    } impressos[] = {
        {"CaminhoFrete_dacte",
         "SELECT CTE_PDF FROM TALVO_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_PEDIDO = 4701",
         {"FRI4A21", "13.084,66", "Presidente Prudente - SP", "Londrina - PR", "6353",
          "Frigorífico Vale do Jatobá Ltda", "Transportes Rota Fria Ltda", "26.541.839/0001-20", "04718233",
          "Frete peso 181,77", "00 181,77 12,00 21,81"}},
        {"CaminhoFrete_damdfe",
         "SELECT MDFE_PDF FROM TALVO_VEN.ROMANEIO_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 470",
         {"13.084,66", "279,650", "FRI4A21", "João Batista Arruda", "Londrina", "Presidente Prudente",
          "Transportes Rota Fria Ltda", "RNTRC 04718233"}},
    };
    for (const auto& impresso : impressos) {
        const PdfReader pdf(Scalar(impresso.sql).AsBytes());
        pdf.SavePictures(impresso.nome);
        const QString texto = pdf.Text();
        for (const QString& esperado : impresso.textos)
            EXPECT_TRUE(texto.contains(esperado)) << impresso.nome << ": " << esperado.toStdString() << "\n"
                                                  << texto.toStdString();
    }

    // Sent again, the load's orders are the ones the platform holds: they keep their protocols and their CT-e, and
    // nothing is booked twice.
    Open<TF_Faturamento>("Faturamento", [&](TF_Faturamento& tela) {
        user.PickRow(tela.GridRomaneio, {"SEQUENCIAL_ROMANEIO", 470});
        user.ExpectModal<TF_MultiCTe>([&](TF_MultiCTe& multiCTe) {
            ASSERT_EQ(multiCTe.btnEnviarNFe.Caption(), "Reenvia");
            user.Click(multiCTe.btnEnviarNFe);
            EXPECT_EQ(multiCTe.RichProgresso.Lines().count("NFe: 1521 adicionada a carga com sucesso!"), 1);
            user.Click(multiCTe.btnResolveNFe);
            user.Close(multiCTe);
        });
        user.Click(tela.b_MultiCTe);
        user.Close(tela);
    });
    ASSERT_EQ(plataforma.Cargas().size(), 1u);
    EXPECT_EQ(plataforma.Cargas()[0].protocolosPedido.size(), 2u);
    EXPECT_EQ(
        SqlRows("SELECT SEQUENCIAL_PEDIDO || '/' || INTEGRADO || '/' || CTE_NUMERO || '/' || PROTOCOLO_INTEGRACAO "
                "FROM TALVO_VEN.ITEM_MULTICTE ORDER BY 1"),
        (QStringList{"4701/1/901/87001", "4702/1/902/87002"}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE CODIGO_FORNECEDOR = 301 AND ESPECIE = 'CTe' "
                     "AND NOTA_ENTRADA IN (901, 902)")
                  .AsInteger(),
              2);
}
