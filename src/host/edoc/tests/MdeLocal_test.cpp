#include "host/edoc/MdeLocal.h"

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "host/loopback/Assinatura.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/xml/Xml.h"
#include "testing/Database.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

#include <gmock/gmock.h>

namespace {

using testing::StartsWith;

const QString Cancelada = "50241257913026000148550010000012051271828183";
const QString Desconhecida = "50251257913026000148550010000019991000000012";
const QString Distribuida = "26180875335849000115550010000016871192213331";

struct Manifesto : testing::Test {
    SampleDatabase banco;
    const QString Autorizada = banco.IncomingInvoiceKey(1801);

    QString Situacao(const QString& chave)
    {
        return banco.Scalar("SELECT TALVO_FIS.PKG_MDE.FN_SITUACAO_CHAVE('1', 'NFE', :C) FROM DUAL", {{"C", chave}})
            .AsString();
    }

    /// The answer that the history keeps.
    QString Manifesta(const QString& tipo, const QString& chave, const QString& justificativa = {})
    {
        banco.Sql("BEGIN TALVO_FIS.PKG_MDE.MANIFESTO_MDE_INDIVIDUAL(:T, 'NFE', :C, '1', :J); END;",
                  {{"T", tipo}, {"C", chave}, {"J", justificativa}});
        return banco
            .Scalar("SELECT WEBSERVICE_RETORNO FROM TALVO_NFE.HISTORICO_MANIFESTO WHERE ID_HISTORICO_MANIFESTO = "
                    "(SELECT MAX(ID_HISTORICO_MANIFESTO) FROM TALVO_NFE.HISTORICO_MANIFESTO)")
            .AsString();
    }
};

TEST_F(Manifesto, TheAuthorityAnswersForTheSuppliersNotesWhileTheHostLives)
{
    REQUIRE_SHARED("fiscal");
    TrustPeers();
    const ServicosEdocExemplo servicos = IniciaServicosEdoc(banco.DatabaseFile(), TestPath("programa") + '/');
    {
        MdeLocal mde(servicos.configuracoes);
        // The authority knows what its distribution service reported; the table is only the company's copy.
        banco.Sql("DELETE FROM TALVO_FIS.MDE_CONSULTARETORNO");
        EXPECT_EQ(Situacao(Autorizada), Autorizada + "|AUTORIZADA");
        EXPECT_EQ(Situacao(Cancelada), Cancelada + "|CANCELADA");
        EXPECT_EQ(Situacao(Desconhecida), "Rejeição: NF-e não consta na base de dados da SEFAZ");
        // And the notes that its distribution hands out, such as the medical supplier's 1687.
        EXPECT_EQ(Situacao(Distribuida), Distribuida + "|AUTORIZADA");

        const std::size_t antes = servicos.sefaz->Peer().Requests().size();
        EXPECT_THAT(Manifesta("1", Autorizada).toStdString(), StartsWith("AUTORIZADA;135"));
        ASSERT_EQ(servicos.sefaz->Peer().Requests().size(), antes + 1);
        const PeerRequest pedido = servicos.sefaz->Peer().Requests().back();
        EXPECT_TRUE(pedido.path.startsWith("/AN/")) << "the recipient's events go to the national environment";
        EXPECT_TRUE(pedido.Text().contains("210200"));

        EXPECT_EQ(Manifesta("1", Autorizada), "Duplicidade de evento");
        EXPECT_THAT(Manifesta("2", Autorizada).toStdString(), StartsWith("AUTORIZADA;"));
        // The engine refuses a reason that is too short before anything is sent. Company 1 parts by ";".
        EXPECT_EQ(Manifesta("4", Autorizada, "curta"), "EXCEPTION;Justificativa deve possuir no mínimo 15 caracteres.");
        EXPECT_EQ(servicos.sefaz->Peer().Requests().size(), antes + 3);
    }
    // Without the host, the stand-in answers from the table, which now knows neither key.
    EXPECT_EQ(Situacao(Autorizada), "Chave de acesso não localizada na base da SEFAZ");
}

// The supplier's note that the authority hands the sample company was issued and authorised before the host started,
// an instant that its dates name in Brasília whatever zone the machine keeps, so that the company may acknowledge it
// at once.
TEST_F(Manifesto, TheSuppliersNoteOfTheDayIsIssuedBeforeItIsAcknowledged)
{
    REQUIRE_SHARED("fiscal");
    TrustPeers();
    const TDateTime inicio = Now();
    const ServicosEdocExemplo servicos = IniciaServicosEdoc(banco.DatabaseFile(), TestPath("programa") + '/');
    const auto nota = std::ranges::find_if(servicos.sefaz->Distribuidos, [&](const QString& documento) {
        return documento.contains("<chNFe>" + servicos.chaveRecebida + "</chNFe>");
    });
    ASSERT_NE(nota, servicos.sefaz->Distribuidos.end());
    const QString dhEmi = ExtrairValorTag("dhEmi", *nota);
    const QString dhRecbto = ExtrairValorTag("dhRecbto", *nota);
    EXPECT_TRUE(dhEmi.endsWith("-03:00") && dhRecbto.endsWith("-03:00")) << dhEmi << ' ' << dhRecbto;
    const TDateTime emissao = TKitGovUtils::MomentoLocal(dhEmi).value();
    const TDateTime recebimento = TKitGovUtils::MomentoLocal(dhRecbto).value();
    EXPECT_GE(emissao, inicio - 1.0 / 24 - 1.0 / 86400) << dhEmi;
    EXPECT_LE(emissao, recebimento) << dhEmi << ' ' << dhRecbto;
    EXPECT_LE(recebimento, Now()) << dhRecbto;
    // Its key names the year and month of its issue in Brasília.
    EXPECT_EQ(servicos.chaveRecebida.mid(2, 4), dhEmi.mid(2, 2) + dhEmi.mid(5, 2));

    MdeLocal mde(servicos.configuracoes);
    EXPECT_THAT(Manifesta("1", servicos.chaveRecebida).toStdString(), StartsWith("AUTORIZADA;135"));
}

// The situation query that an import asks, through the company's NF-e and CT-e engines: the authority names the
// signature that it authorised of each note and CT-e of another issuer that it knows, and knows no other.
TEST_F(Manifesto, TheSituationOfAnotherIssuersDocumentNamesTheDigestAuthorised)
{
    REQUIRE_SHARED("fiscal");
    TrustPeers();
    const ServicosEdocExemplo servicos = IniciaServicosEdoc(banco.DatabaseFile(), TestPath("programa") + '/');
    MdeLocal mde(servicos.configuracoes);
    const auto consulta = [&](const QString& tipo, const QString& chave) {
        return XmlDocument::Parse(banco
                                      .Scalar("SELECT TALVO_FIS.PKG_MDE.FN_CONSULTA_SITUACAO_DFE(1, :T, :C) FROM DUAL",
                                              {{"T", tipo}, {"C", chave}})
                                      .AsString());
    };
    const auto resumo = [](const QString& xml) { return XmlDocument::Parse(xml).Find("DigestValue").Text(); };

    QString distribuida;
    for (const QString& documento : servicos.sefaz->Distribuidos)
        if (documento.contains(Distribuida))
            distribuida = documento;
    ASSERT_FALSE(distribuida.isEmpty());
    const XmlDocument nfe = consulta("NFE", Distribuida);
    EXPECT_EQ(nfe.Root().LocalName(), "retConsSitNFe");
    EXPECT_EQ(nfe.Root().Child("cStat").Text(), "100");
    EXPECT_EQ(nfe.Find("infProt").Child("chNFe").Text(), Distribuida);
    EXPECT_EQ(nfe.Find("infProt").Child("digVal").Text(), resumo(distribuida));

    // The carrier's CT-e that the sample company holds, through the CT-e engine and its authority.
    const QString chaveCTe = banco.IncomingCteKey(7781);
    const QString cte =
        banco.Scalar("SELECT ARQUIVO_XML FROM TALVO_FIS.MDE_XMLNFE WHERE CHAVE = :C", {{"C", chaveCTe}}).AsString();
    const XmlDocument situacao = consulta("CTE", chaveCTe);
    EXPECT_EQ(situacao.Root().LocalName(), "retConsSitCTe");
    EXPECT_EQ(situacao.Root().Child("cStat").Text(), "100");
    EXPECT_EQ(situacao.Find("infProt").Child("chCTe").Text(), chaveCTe);
    EXPECT_EQ(situacao.Find("infProt").Child("digVal").Text(), resumo(cte));

    EXPECT_EQ(consulta("NFE", Desconhecida).Root().Child("cStat").Text(), "217");
}

TEST_F(Manifesto, TheDistributionJobKeepsWhatEachCompanyReceivedOnceWithItsXml)
{
    REQUIRE_SHARED("fiscal");
    TrustPeers();
    const ServicosEdocExemplo servicos = IniciaServicosEdoc(banco.DatabaseFile(), TestPath("programa") + '/');
    const auto cnpj = [&](int empresa) {
        return banco
            .Scalar("SELECT TALVO.SO_NUMERO(CGC) FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E", {{"E", empresa}})
            .AsString();
    };
    // A transfer of the head office to its branch, and a summary of the cancelled sample note that both know.
    const QString transferencia = "35251200000000000000550010000099011000099010";
    servicos.sefaz->Distribuidos
        << "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe Id=\"NFe" +
               transferencia +
               "\" versao=\"4.00\"><ide><serie>1</serie><nNF>9901</nNF><dhEmi>2025-12-20T08:00:00-03:00"
               "</dhEmi></ide><emit><CNPJ>" +
               cnpj(1) + "</CNPJ><xNome>Matriz</xNome></emit><dest><CNPJ>" + cnpj(2) +
               "</CNPJ></dest><total><ICMSTot><vNF>150.00</vNF></ICMSTot></total></infNFe></NFe><protNFe "
               "versao=\"4.00\"><infProt><chNFe>" +
               transferencia + "</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>"
        << "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>"
           "50241257913026000148550010000012051271828183</chNFe><CNPJ>57913026000148</CNPJ><xNome>Agropecuária</xNome>"
           "<dhEmi>2024-11-30T10:00:00-03:00</dhEmi><vNF>176.50</vNF><cSitNFe>3</cSitNFe></resNFe>";
    const auto recebidas = [&](int empresa) {
        return banco.SqlRows("SELECT R.CHAVE, R.NNF, R.SERIE, R.CNPJ_EMITENTE, R.NOME_EMITENTE, R.VALOR_TOTAL, "
                             "TO_CHAR(R.DHEMI, 'DD/MM/YYYY HH24:MI'), R.SITUACAO_NFE, R.XML_DOWNLOAD FROM "
                             "TALVO_FIS.MDE_CONSULTARETORNO R WHERE R.CODIGO_EMPRESA = " +
                             QString::number(empresa) + " AND R.ID_MDECONSULTARETORNO >= 900000 ORDER BY R.NSU");
    };
    // The moment of issue on this machine's clock, as the database keeps its moments.
    const auto local = [](const char* dhEmi) {
        return FormatDateTime("dd/mm/yyyy hh:nn", TKitGovUtils::MomentoLocal(dhEmi).value());
    };
    const QStringList amostras{
        "26180875335849000115550010000016871192213331|1687|1|75335849000115|Teste Produtos Médicos Ltda - ME|5780|" +
            local("2018-08-16T16:28:00-03:00") + "|AUTORIZADA|S",
        "35180834128745000152550010000474491454651420|47449|1|34128745000152|Alimentos Ltda.|173,01|" +
            local("2018-08-08T10:25:00-03:00") + "|AUTORIZADA|S",
        "35180834128745000152550010000476861118934859|47686|1|34128745000152|Alimentos Ltda.|3251,92|" +
            local("2018-08-17T15:28:00-03:00") + "|AUTORIZADA|S"};
    {
        MdeLocal mde(servicos.configuracoes);
        mde.Distribui(banco.DatabaseFile());
        mde.Distribui(banco.DatabaseFile());
    }
    // The head office does not receive its own transfer, but the summary of the packaging supplier's note to it, whose
    // XML waits for its manifestation.
    const QStringList daMatriz = recebidas(1);
    EXPECT_EQ(daMatriz.mid(0, 3), amostras);
    ASSERT_EQ(daMatriz.size(), 4);
    EXPECT_THAT(daMatriz[3].toStdString(),
                testing::AllOf(testing::HasSubstr("|1842|1|44068371000180|Embalagens Guapuruvu Ltda|1960|"),
                               testing::EndsWith("|AUTORIZADA|N")));
    // A summary names the note by its key; the branch did not know the cancelled one yet.
    const QStringList daFilial{
        transferencia + "|9901|1|" + cnpj(1) + "|Matriz|150|" + local("2025-12-20T08:00:00-03:00") + "|AUTORIZADA|S",
        "50241257913026000148550010000012051271828183|1205|1|57913026000148|Agropecuária|176,5|" +
            local("2024-11-30T10:00:00-03:00") + "|CANCELADA|N"};
    EXPECT_EQ(recebidas(2), amostras + daFilial) << "the branch is not the packaging supplier's recipient";
    // The head office knew it, and now knows that it was cancelled.
    EXPECT_EQ(banco.SqlRows("SELECT CODIGO_EMPRESA, SITUACAO_NFE FROM TALVO_FIS.MDE_CONSULTARETORNO "
                            "WHERE CHAVE = '50241257913026000148550010000012051271828183' ORDER BY 1"),
              (QStringList{"1|CANCELADA", "2|CANCELADA"}));
    // The stored XML is the authority's document as it came, once for each key: the three samples, signed by their
    // issuers, and the transfer.
    EXPECT_EQ(banco
                  .Scalar("SELECT ARQUIVO_XML FROM TALVO_FIS.MDE_XMLNFE WHERE CHAVE = "
                          "'35180834128745000152550010000476861118934859'")
                  .AsString(),
              Assinado(QString::fromUtf8(ReadFile(SharedPath("fiscal/samples/nfe-41-items.xml")))));
    EXPECT_EQ(banco.Scalar("SELECT COUNT(*) FROM TALVO_FIS.MDE_XMLNFE WHERE ID_MDE_XMLNFE >= 900000").AsInteger(), 4);
}

TEST_F(Manifesto, TheHistoryPartsTheAnswerByTheCompanysDelimiter)
{
    banco.Sql("UPDATE TALVO_NFE.PARAMETROS SET EDOC_DELIMITADOR = '#' WHERE CODIGO_EMPRESA = 1");
    EXPECT_EQ(Manifesta("2", Autorizada), "AUTORIZADA#" + Autorizada);
    EXPECT_EQ(Manifesta("2", Autorizada), "Duplicidade de evento");
}

} // namespace
