/*
 * Checks how the BoletoWeb client picks its addresses, fills its request headers, reads a protocol
 * out of a reply and records its history. The tests run on the fixture BoletoWebTest, under the
 * alias Servicos so that the suite carries that name. The fixture supplies the titles data set and
 * a test service with one peer for production and one for homologation, and expected addresses are
 * built from those peers rather than written out. The last test also works on the database, where
 * it replaces a package body.
 */
#include "finance/collection/boletoweb/Registro.h"
#include "finance/collection/boletoweb/Servicos.h"
#include "finance/collection/boletoweb/tests/BoletoWebTest.h"

namespace {

using Servicos = BoletoWebTest;

} // namespace

TEST_F(Servicos, OnlyTheBoletoOperationsFollowTheAccountsEnvironment)
{
    // One object goes through both calls of DefineAmbiente, so the second call must also overwrite
    // what the first one set.
    TServicosBoletoWeb servicos;
    DefineAmbiente(titulos, servicos);
    EXPECT_EQ(servicos.Producao, "0") << "a data set without conta_homologada is in homologation";
    EXPECT_EQ(servicos.IncluiServicoBoleto(), servico.Homologacao().Url("/api/v1/boletos/lote"));

    // The alias is quoted because Oracle would otherwise fold it to capitals. The value '1' turns
    // the boleto operations to production, while the remittance, return and agreement addresses
    // below stay in homologation.
    TQuery homologada{"SELECT '1' \"conta_homologada\" FROM DUAL"};
    homologada.Open();
    DefineAmbiente(homologada, servicos);
    EXPECT_EQ(servicos.IncluiServicoBoleto(), servico.Producao().Url("/api/v1/boletos/lote"));
    EXPECT_EQ(servicos.ConsultaBoleto(), servico.Producao().Url("/api/v1/boletos"));
    EXPECT_EQ(servicos.DescartaServicoBoleto(), servico.Producao().Url("/api/v1/boletos/descarta/lote"));
    EXPECT_EQ(servicos.SolicitandoPDF(), servico.Producao().Url("/api/v1/boletos/impressao/lote"));
    EXPECT_EQ(servicos.ProtocoloPDF(), servico.Producao().Url("/api/v1/boletos/impressao/lote/"));
    EXPECT_EQ(servicos.GeraArquivoRemessa(), servico.Homologacao().Url("/api/v1/remessas/lote"));
    EXPECT_EQ(servicos.ConsultaArquivoRetornoRemessa(), servico.Homologacao().Url("/api/v1/retornos/"));
    EXPECT_EQ(servicos.AlteraConvenioConta(), servico.Homologacao().Url("/api/v1/cedentes/contas/convenios/"));
}

TEST_F(Servicos, SendsTheIdentityInTheHeaders)
{
    // A data set with no column but X must yield the same identity as the titles, so the first two
    // cases expect equal values.
    TQuery semCnpj{"SELECT 1 X FROM DUAL"};
    semCnpj.Open();
    struct Caso {
        HttpClient http;
        QString cnpj, token, cedente;
    };
    const Caso casos[] = {
        {CriaHTTPBoletoWeb(titulos), servico.CnpjSoftwareHouse(), servico.Token(), "12345678000195"},
        {CriaHTTPBoletoWeb(semCnpj), servico.CnpjSoftwareHouse(), servico.Token(), "12345678000195"},
        {CriaHTTPHomologacao(), "99888777000166", servico.TokenHomologacao(), "12345678000195"},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(caso.http.Headers.Value("Content-Type"), "application/json");
        EXPECT_EQ(caso.http.Headers.Value("cnpj-sh"), caso.cnpj);
        EXPECT_EQ(caso.http.Headers.Value("token-sh"), caso.token);
        EXPECT_EQ(caso.http.Headers.Value("cnpj-cedente"), caso.cedente);
    }
    EXPECT_NE(Setting("BoletoWeb", "TokenSoftwareHouse"), ReadUserSetting("BoletoWeb", "TokenSoftwareHouse"))
        << "the token is stored protected";
}

TEST_F(Servicos, ReadsTheProtocolAndKeepsAHistoryThatNeverFails)
{
    EXPECT_EQ(ProtocoloDaResposta(R"({"_dados":{"protocolo":"P1"}})"), "P1");
    EXPECT_ERROR(ProtocoloDaResposta(R"({"_status":"erro"})"),
                 "Atenção boleto não processado! Objeto _dados não encontrado");
    // A protocol that shows nothing is none: no file is asked for by it.
    for (const char* protocolo :
         {R"("")", R"(" ")", R"("\u00a0")", R"("\u200b")", R"("\u3000")", R"("\u2028")", R"("\u0085")", "null", "{}"})
        EXPECT_ERROR(ProtocoloDaResposta(QString(R"({"_dados":{"protocolo":%1}})").arg(protocolo)),
                     "O BoletoWeb não informou o protocolo")
            << protocolo;
    EXPECT_EQ(ProtocoloDaResposta(R"({"_dados":{"protocolo":7}})"), "7");

    servico.Homologacao().On("GET", "/eco", PeerReply{R"({"nome":"Cora\u00e7\u00e3o"})"});
    const QString resposta = EnviaBoletoWeb(CriaHTTPHomologacao(), "GET", servico.Homologacao().Url("/eco")).texto;
    GravaLogBoleto("{}", resposta, 3, "Sucesso", "");
    EXPECT_EQ(SqlRows("SELECT JSON_RETORNO FROM TALVO_FIN.HISTORICO_BOLETOWEB"),
              QStringList{u"{\"nome\":\"Coração\"}"_qs});

    // From here on INSERIR_LOG raises an error on each call, so this step comes after the check
    // that reads the history. The parameter list has to match the package specification, or the
    // body would not compile.
    Sql("CREATE OR REPLACE PACKAGE BODY TALVO_FIN.PKG_HISTORICO_BOLETOWEB AS PROCEDURE INSERIR_LOG("
        "P_SEQUENCIAL_TITULO_RECEBER NUMBER, P_JSON CLOB, P_JSON_RETORNO CLOB, P_RESULTADO VARCHAR2, P_MENSAGEM VARCHAR2) "
        "IS BEGIN RAISE_APPLICATION_ERROR(-20000, 'fora do ar'); END; END;");
    GravaLogBoleto("{}", "{}", 3, "Sucesso", "");
    IncluiBoletos(titulos, observacao);
    EXPECT_NE(IdDoTitulo(3), Null) << "a registration goes on without its history";
}
