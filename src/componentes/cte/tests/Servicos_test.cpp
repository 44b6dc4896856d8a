#include "componentes/cte/CTeException.h"
#include "componentes/cte/KitCTe.h"
#include "host/sefaz/CteLocal.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

namespace {

using namespace cte;

/// The component as the console sets it up, against the authority on this machine.
class Servicos : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal/schemas/cte");
        TrustPeers();
        cte.AtualizarArquivoServidores = false;
        cte.LoadConfig(sefaz.Instalar(TestPath("cte"), "11222333000181", "SP", "s3nha"));
        cte.CNPJ = "11222333000181";
        cte.SetUF("SP");
    }

    QString UltimoPedido() const
    {
        const auto pedidos = sefaz.Peer().Requests();
        return pedidos.empty() ? QString() : pedidos.back().Text();
    }

    mutable CteLocal sefaz{SharedPath("fiscal/schemas/cte")};
    TKitCTe cte;
};

TEST_F(Servicos, TheStatusOfTheServiceComesFromTheAuthorityAndIsLogged)
{
    cte.ValidarEsquemaAntesEnvio = true;
    const QString resposta = cte.StatusDoServico();
    EXPECT_TRUE(resposta.startsWith("<retConsStatServCTe")) << resposta.toStdString();
    EXPECT_CONTAINS(resposta, "<cStat>107</cStat>");
    const QString pedido = UltimoPedido();
    EXPECT_CONTAINS(pedido, "<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ>");
    EXPECT_FALSE(pedido.contains("Header")) << pedido.toStdString();

    const QStringList logs = ListFiles(cte.DiretorioLog(), "*-ped-sta.xml");
    ASSERT_EQ(logs.size(), 1);
    const QByteArray log = ReadFile(cte.DiretorioLog() + logs.front());
    EXPECT_TRUE(log.startsWith("\xEF\xBB\xBF<?xml") || log.startsWith("\xEF\xBB\xBF<soap12")) << log.toStdString();
    EXPECT_TRUE(log.endsWith("\r\n"));
    EXPECT_EQ(cte.UltimoLogEnvio, cte.DiretorioLog() + logs.front());
    EXPECT_TRUE(cte.UltimoLogRetorno.endsWith("-sta.xml"));

    // Before 4.00 the header names the state and the version of the data.
    cte.ValidarEsquemaAntesEnvio = false;
    cte.SetVersaoManual(vm300);
    EXPECT_TRUE(cte.StatusDoServico().startsWith("<retConsStatServCte"));
    EXPECT_CONTAINS(UltimoPedido(), "<cteCabecMsg xmlns=\"http://www.portalfiscal.inf.br/cte/wsdl/CteStatusServico\">"
                                    "<cUF>35</cUF><versaoDados>3.00</versaoDados></cteCabecMsg>");
}

TEST_F(Servicos, AFailureOfTheAuthorityIsRaisedAndLogged)
{
    sefaz.Peer().On("POST", "/", PeerReply{"indisponível", 503, "text/plain"});
    EXPECT_THROW(cte.StatusDoServico(), EKitCTeException);
    EXPECT_CONTAINS(ReadTextFile(cte.DiretorioLogErro() + "cte_exception.log", Encoding::Utf8), "EKitCTeException");

    cte.SetModoOperacao(moFSDA);
    EXPECT_ERROR(cte.StatusDoServico(), "Servidor para CteStatusServicoV4 não definido no arquivo: ");
    cte.SetUF("PR");
    cte.SetModoOperacao(moNormal);
    EXPECT_ERROR(cte.StatusDoServico(), "Servidor para CteStatusServicoV4 não definido no arquivo: ");
}

} // namespace
