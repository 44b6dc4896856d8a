#include "componentes/cte/CTeException.h"
#include "componentes/cte/KitCTe.h"
#include "componentes/cte/KitCTeEventos.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "host/sefaz/CteLocal.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

#include <QProcess>

namespace {

using namespace cte;

const QString Chave = "35241211222333000181570010000000771123456780";
const QString Protocolo = "135240000000017";
const QString Momento = "2024-12-10T09:30:00-03:00";

testing::AssertionResult Aceita(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(programa, argumentos);
    if (processo.waitForFinished() && processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << programa.toStdString() << ": " << processo.readAll().toStdString();
}

testing::AssertionResult AceitoPeloEsquema(const QString& esquema, const QString& arquivo)
{
    return Aceita("xmllint", {"--noout", "--schema", SharedPath("fiscal/schemas/cte/" + esquema), arquivo});
}

/// The CT-e component as the console sets it up, against the authority on this machine.
class Eventos : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal/schemas/cte");
        TrustPeers();
        cte.AtualizarArquivoServidores = false;
        cte.LoadConfig(sefaz.Instalar(TestPath("cte"), "11222333000181", "SP", "s3nha"));
        cte.CNPJ = "11222333000181";
        cte.SetUF("SP");
        cte.SetVersaoManual(vm400);
    }

    QString UltimoPedido() const
    {
        const auto pedidos = sefaz.Peer().Requests();
        return pedidos.empty() ? QString() : pedidos.back().Text();
    }

    QString Salvo(const QString& texto, const QString& nome) const
    {
        const QString arquivo = TestPath("salvos") + "/" + nome;
        TKitGovUtils::SaveToFileUtf8(texto, arquivo);
        return arquivo;
    }

    mutable CteLocal sefaz{SharedPath("fiscal/schemas/cte")};
    TKitCTe cte;
};

TEST_F(Eventos, TheConsoleCancelsAnAuthorisedCTeByEvent)
{
    cte.ValidarEsquemaAntesEnvio = true;
    const QString resposta =
        cte.CancelarCTEvento(Chave, Protocolo, "  Frete emitido em duplicidade & peso errado ", Momento, "1");

    EXPECT_TRUE(resposta.startsWith("<retEventoCTe")) << resposta.toStdString();
    EXPECT_CONTAINS(resposta, "<cStat>135</cStat>");
    EXPECT_CONTAINS(resposta, "<nProt>");
    EXPECT_TRUE(AceitoPeloEsquema("retEventoCTe_v4.00.xsd", Salvo(resposta, "ret.xml")));

    // The authority took the event and its detail against their schemas.
    ASSERT_EQ(sefaz.Eventos.size(), 1);
    EXPECT_EQ(sefaz.Eventos.front().tpEvento, "110111");
    EXPECT_CONTAINS(sefaz.Eventos.front().detEvento,
                    "<nProt>" + Protocolo + "</nProt><xJust>Frete emitido em duplicidade &amp; peso errado</xJust>");
    const QString pedido = ExtrairValorTag("cter:cteDadosMsg", UltimoPedido());
    EXPECT_CONTAINS(pedido, "<infEvento Id=\"ID110111" + Chave + "001\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb>");
    EXPECT_CONTAINS(pedido,
                    "<dhEvento>" + Momento + "</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>");

    // The service taker's file of the cancellation holds the signed event with its reply.
    const QString arquivo = cte.DiretorioXmlTomadorServico() + Chave + "-can.xml";
    ASSERT_TRUE(FileExists(arquivo));
    EXPECT_TRUE(AceitoPeloEsquema("procEventoCTe_v4.00.xsd", arquivo));
    EXPECT_TRUE(Aceita("xmlsec1", {"--verify", "--id-attr:Id", "infEvento", "--trusted-pem", TrustPeers(), arquivo}));

    EXPECT_TRUE(cte.UltimoLogEnvio.startsWith(cte.DiretorioLog()));
    EXPECT_TRUE(cte.UltimoLogEnvio.endsWith("-" + Chave + "-ped-eve.xml")) << cte.UltimoLogEnvio.toStdString();
    EXPECT_TRUE(cte.UltimoLogRetorno.endsWith("-" + Chave + "-eve.xml")) << cte.UltimoLogRetorno.toStdString();
    EXPECT_TRUE(FileExists(cte.UltimoLogEnvio));
    EXPECT_CONTAINS(TKitGovUtils::LoadFromFile(cte.UltimoLogRetorno), "<cStat>135</cStat>");
}

TEST_F(Eventos, ACancellationIsCheckedBeforeAnythingIsPosted)
{
    const QString justa = "Frete emitido em duplicidade";
    const struct {
        QString chave, protocolo, justificativa, mensagem;
    } casos[] = {
        {Chave.left(43), Protocolo, justa, "A chave do CTe deve possuir exatamente 44 digitos"},
        {Chave.left(43) + "A", Protocolo, justa, "A chave do CTe deve possuir exatamente 44 digitos"},
        {Chave, Protocolo.left(14), justa, "Número do protocolo deve conter exatamente 15 digitos"},
        {Chave, Protocolo, "Quatorze letra", "A Justificativa deve conter entre 15 e 255 caracteres"},
        {Chave, Protocolo, QString(256, 'x'), "A Justificativa deve conter entre 15 e 255 caracteres"},
        {Chave, Protocolo, "Frete emitido em duplicação", "Justificativa não pode conter acentos: "},
        {Chave, Protocolo, justa, "Data do evento deve estar no formato"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensagem.toStdString());
        const QString momento = caso.justificativa == justa && caso.chave == Chave && caso.protocolo == Protocolo
                                    ? "2024-12-10T09:30:00+01:00"
                                    : Momento;
        EXPECT_ERROR(cte.CancelarCTEvento(caso.chave, caso.protocolo, caso.justificativa, momento, "1"), caso.mensagem);
    }
    EXPECT_TRUE(sefaz.Peer().Requests().empty());
    EXPECT_FALSE(FileExists(cte.DiretorioXmlTomadorServico() + Chave + "-can.xml"));

    // 15 and 255 characters go.
    for (const QString& justificativa : {QString(15, 'x'), QString(255, 'y')})
        EXPECT_CONTAINS(cte.CancelarCTEvento(Chave, Protocolo, justificativa, Momento, "1"), "<cStat>135</cStat>");
}

TEST_F(Eventos, AnEventThatTheAuthorityRefusesLeavesNoRecipientFile)
{
    sefaz.JulgarEvento = [](const QString&) {
        return CteLocal::Status{"218", "Rejeição: CT-e já está cancelado na base de dados da SEFAZ"};
    };
    const QString resposta = cte.CancelarCTEvento(Chave, Protocolo, "Frete emitido em duplicidade", Momento, "1");
    EXPECT_CONTAINS(resposta, "<cStat>218</cStat>");
    EXPECT_FALSE(FileExists(cte.DiretorioXmlTomadorServico() + Chave + "-can.xml"));
    EXPECT_TRUE(sefaz.Eventos.empty());
}

TEST(EventosCTe, IdsDatesMasksStatesAndSignatureBlanks)
{
    TKitCTeEventos eventos;
    EXPECT_EQ(eventos.GerarIdEvento(Chave, "110110", "1"), "ID110110" + Chave + "001");
    EXPECT_EQ(eventos.GerarIdEvento(Chave, "110110", "1").size(), 55);
    eventos.VersaoManualCustom = vm300;
    EXPECT_EQ(eventos.GerarIdEvento(Chave, "110110", "1"), "ID110110" + Chave + "01");
    EXPECT_EQ(eventos.GerarIdEvento(Chave, "110110", "12"), "ID110110" + Chave + "12");

    EXPECT_EQ(TKitEventosXMLUtils::FormataDataHoraEventoV300(" 2020-05-01T10:00:00-03:00 ", {}),
              "2020-05-01T10:00:00-03:00");
    EXPECT_ERROR(TKitEventosXMLUtils::FormataDataHoraEventoV300("2020-05-01T10:00:00+01:00", {}),
                 "Data do evento deve estar no formato");
    EXPECT_ERROR(TKitEventosXMLUtils::FormataDataHoraEventoV300("2020-05-01T10:00:00", {}),
                 "Data do evento deve estar no formato");
    EXPECT_ERROR(TKitEventosXMLUtils::FormataDataHoraEventoV300("  ", {}), "Data do evento deve ser informado");

    EXPECT_TRUE(TKitEventosXMLUtils::SeguePadrao("ab1", "&&#"));
    EXPECT_FALSE(TKitEventosXMLUtils::SeguePadrao("ab1", "@&#"));
    EXPECT_TRUE(TKitEventosXMLUtils::SeguePadrao("", ""));
    EXPECT_EQ(TKitEventosXMLUtils::GetCodeUF("AN"), "91");
    EXPECT_EQ(TKitEventosXMLUtils::GetCodeUF("sp"), "35");
    EXPECT_EQ(TKitEventosXMLUtils::GetCodeUF("XX"), "");
    EXPECT_EQ(TKitCTeEventos::CodigoUFParaSigla("41"), "PR");
    EXPECT_EQ(TKitCTeEventos::CodigoUFParaSigla("91"), "DF");
    EXPECT_EQ(TKitCTeEventos::CodigoUFParaSigla("99"), "");

    EXPECT_EQ(eventos.LimparEspacosAssinatura("<SignatureValue>a   b</SignatureValue>"),
              "<SignatureValue>a b</SignatureValue>");
    EXPECT_EQ(eventos.LimparEspacosAssinatura("<SignatureValue>a    b</SignatureValue>"),
              "<SignatureValue>ab</SignatureValue>");

    const QString retorno = "<retEventoCTe versao=\"4.00\"><infEvento><cStat>135</cStat></infEvento></retEventoCTe>";
    EXPECT_EQ(TKitEventosXMLUtils::Eventos_DesenveloparSOAP(
                  "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><r>" + retorno +
                  "</r></soap:Body></soap:Envelope>"),
              retorno);
    EXPECT_EQ(TKitEventosXMLUtils::Eventos_DesenveloparSOAP("não é XML"), "não é XML");
    EXPECT_TRUE(eventos.CheckXmlAutorizado(QString(retorno).replace("135", "136")));
    EXPECT_FALSE(eventos.CheckXmlAutorizado(QString(retorno).replace("135", "134")));
    EXPECT_ERROR(eventos.CheckXmlImpressao(QString(retorno).replace("135", "134")), "A CCe não está Autorizada.");
}

} // namespace
