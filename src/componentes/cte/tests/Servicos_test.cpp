#include "componentes/cte/CTeException.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "host/sefaz/CteLocal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>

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

TEST_F(Servicos, TheDistributionFilesTheDocumentsOfInterestUnderTheirIds)
{
    const QString chave = "35241211222333000181570010000000771123456780";
    sefaz.Distribuidos
        << "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte Id=\"CTe" + chave +
               "\" versao=\"4.00\"/></CTe></cteProc>";
    const QString resposta = cte.ConsultarDistribuicaoDFe("35", "11222333000181", "0", nkUltimo);
    EXPECT_TRUE(resposta.startsWith("<retDistDFeInt")) << resposta.toStdString();
    EXPECT_CONTAINS(resposta, "<cStat>138</cStat>");
    const QString pedido = UltimoPedido();
    EXPECT_CONTAINS(pedido, "<CNPJ>11222333000181</CNPJ><distNSU><ultNSU>0</ultNSU></distNSU></distDFeInt>");
    EXPECT_FALSE(pedido.contains("<CPF>"));
    EXPECT_CONTAINS(UltimoPedido(), "http://schemas.xmlsoap.org/soap/envelope/");

    const QString pasta = TestPath("dfe") + "/";
    cte.TratarXMLRetornoDFe(resposta, pasta);
    EXPECT_EQ(ListFiles(pasta, "*.xml"), QStringList{"CTe" + chave + "-DFe.xml"});
    EXPECT_CONTAINS(TKitGovUtils::LoadFromFile(pasta + "CTe" + chave + "-DFe.xml"), "<infCte Id=\"CTe" + chave);

    // Nothing found, nothing filed; a CPF asks for one NSU.
    const QString nada = cte.ConsultarDistribuicaoDFe("35", "12345678909", "7", nkEspecifico);
    EXPECT_CONTAINS(nada, "<cStat>137</cStat>");
    EXPECT_CONTAINS(UltimoPedido(), "<CPF>12345678909</CPF><consNSU><NSU>7</NSU></consNSU>");
    cte.TratarXMLRetornoDFe(nada, TestPath("nada"));
    EXPECT_EQ(ListFiles(TestPath("nada"), "*"), QStringList());
}

TEST_F(Servicos, ADocumentWhoseIdIsNoNameIsNotFiledOutsideTheFolder)
{
    const auto documento = [](const QString& id) {
        return "<docZip NSU=\"1\">" + TKitGovUtils::CompressBase64Gz("<cteProc><infCte Id=\"" + id + "\"/></cteProc>") +
               "</docZip>";
    };
    const QString resposta = "<retDistDFeInt><cStat>138</cStat><loteDistDFeInt>" + documento("CTe1") +
                             documento("../../fora") + "</loteDistDFeInt></retDistDFeInt>";
    const QString pasta = TestPath("dfe/dentro") + "/";
    EXPECT_ERROR(cte.TratarXMLRetornoDFe(resposta, pasta), "Campo Id não encontrado para nota fiscal");
    EXPECT_EQ(ListFiles(pasta, "*.xml"), QStringList{"CTe1-DFe.xml"});
    EXPECT_FALSE(FileExists(TestPath("fora-DFe.xml")));
    EXPECT_FALSE(FileExists(TestPath("dfe") + "/../fora-DFe.xml"));
}

TEST_F(Servicos, VoidingIsRefusedAfterTheCutOffAndGrantedBeforeIt)
{
    EXPECT_ERROR(cte.InutilizarCT("23", "11222333000181", "57", "1", "10", "12", "Numeracao pulada por erro"),
                 "Serviço de inutilização desativado pela SEFAZ devido à implantação da nota técnica 2023.001");
    EXPECT_TRUE(sefaz.Peer().Requests().empty());

    Clock::Set(EncodeDate(2023, 1, 10) + EncodeTime(10, 0));
    const Finally soltar([] { Clock::Release(); });
    EXPECT_ERROR(cte.InutilizarCT("5", "11222333000181", "57", "1", "10", "12", "Numeracao pulada por erro"),
                 "Ano deve ser entre 06 e 23");
    EXPECT_ERROR(cte.InutilizarCT("23", "11222333000181", "57", "1", "10", "12", "14 caracteres."),
                 "Justificativa deve conter no mínimo 15 caracteres: 14 caracteres.");
    const QString resposta = cte.InutilizarCT("23", "11222333000181", "57", "1", "10", "12", "15 caracteres..");
    EXPECT_CONTAINS(resposta, "<cStat>102</cStat>");
    const QString digitos = "3511222333000181570010000000100000000"
                            "12";
    EXPECT_TRUE(FileExists(cte.DiretorioXmlTomadorServico() + digitos + "-inut.xml"));

    const QString pedido = TestPath("inut.xml");
    WriteTextFile(pedido, ExtrairElemento("inutCTe", UltimoPedido()), Encoding::Utf8);
    EXPECT_CONTAINS(ReadTextFile(pedido, Encoding::Utf8), "<infInut Id=\"ID" + digitos + "\">");
    QProcess xmlsec;
    xmlsec.setProcessChannelMode(QProcess::MergedChannels);
    xmlsec.start("xmlsec1", {"--verify", "--id-attr:Id", "infInut", "--trusted-pem", TrustPeers(), pedido});
    ASSERT_TRUE(xmlsec.waitForFinished());
    EXPECT_EQ(xmlsec.exitCode(), 0) << xmlsec.readAll().toStdString();
}

TEST_F(Servicos, OldServerListsAreDownloadedBeforeTheStatusUnlessTurnedOff)
{
    HttpPeer recursos;
    WriteSetting("Kit", "ServidorDeRecursos", recursos.Url());
    const QByteArray homologacao = ReadFile(cte.ArquivoServidoresHom());
    const QByteArray producao = ReadFile(cte.ArquivoServidoresProd());
    recursos.On("GET", "/ini-servidores/cte/cteServidoresProd.zip", {Zip(producao + ";nova")});
    recursos.On("GET", "/ini-servidores/cte/cteServidoresHom.zip", {Zip(homologacao + ";nova")});
    const auto envelhecer = [](const QString& arquivo) {
        QFile lista(arquivo);
        ASSERT_TRUE(lista.open(QFile::Append));
        lista.setFileTime(QDateTime::currentDateTime().addSecs(-5 * 3600), QFile::FileModificationTime);
    };
    envelhecer(cte.ArquivoServidoresHom());
    envelhecer(cte.ArquivoServidoresProd());

    cte.StatusDoServico();
    EXPECT_TRUE(recursos.Requests().empty());
    cte.AtualizarArquivoServidores = true;
    EXPECT_CONTAINS(cte.StatusDoServico(), "<cStat>107</cStat>");
    EXPECT_EQ(recursos.Requests().size(), 2u);
    EXPECT_EQ(ReadFile(cte.ArquivoServidoresProd()), producao + ";nova");
    EXPECT_EQ(ReadFile(cte.ArquivoServidoresHom()), homologacao + ";nova");
}

TEST(KitCTeLote, ChecksSizeStatesAndTheObsoleteCancellation)
{
    TKitCTe cte;
    EXPECT_EQ(cte.ObterCodigoUF("rs"), 43);
    EXPECT_ERROR(cte.ObterCodigoUF("XX"), "UF não encontrada");
    EXPECT_ERROR(cte.CancelarCT("1", "2", "3"), "O método CancelarCT está obsoleto. Utilize: CancelarCTEvento");
    cte.MaxSizeLoteEnvio = 500;
    cte.ValidarTamanhoArquivoEnvio(QString(500000, 'x'));
    EXPECT_ERROR(cte.ValidarTamanhoArquivoEnvio(QString(500001, 'x')),
                 "O Lote de CTes possui 500,001 KB ultrapassando o limite de 500 KB.");
    EXPECT_ERROR(cte.ChecarNumeroLote("1ª", "<a/>"), "Número do Lote não pode conter acento: 1ª");
    EXPECT_EQ(cte.ChecarNumeroLote("1", "<xNome>JOÃO</xNome>"), "<xNome>JOAO</xNome>");
    QStringList erros;
    EXPECT_FALSE(cte.ValidarArquivoXmlDestinatario("<CTe/>", &erros));
    EXPECT_EQ(erros.value(0), "O conhecimento de transporte não possui assinatura");
}

} // namespace
