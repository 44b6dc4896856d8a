/*
 * Runs the reporting of a load list end to end: a seeded embedded database supplies the orders and
 * the trace of their meat, and a local service records the messages it gets and gives the answers
 * a test sets. The SafeTrace tests start from the same rows, adjust them with SQL where a case
 * needs it, and check the messages, the stored XML, the state or the notices. OutraPlanta adds a
 * second database reached through a link. The weight text is tested alone, without a database.
 */
#include "logistics/safetrace/U_IntegracaoSafeTrace.h"

#include "logistics/safetrace/U_IntegracaoSafeTrace.sql.h"

#include "host/database/EmbeddedDatabase.h"
#include "host/leitorcarnes/LeitorCarnesLocal.h"
#include "testing/Paths.h"
#include "testing/Screen.h"

#include <QRegularExpression>

namespace {

/// Load list 8701 carries order 48711 of customer 104, which takes part, and order 48712 of store 102, which takes part
/// through its head office 101. Each order has one box; the first box's production table 8750 deboned the half carcass
/// of animal 12 of slaughter lot 7, of farmer 403's cattle.
const char* const Rastreio = R"(
UPDATE TALVO_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1, USUARIO_SAFE_TRACE = 'frigo', SENHA_SAFE_TRACE = ' segredo ',
       DESTINATARIO_SAFE_TRACE = 'rastreio@valejatoba.example', ID_AUTO_TEXTO_SAFE_TRACE = 9301
 WHERE CODIGO_EMPRESA = 1;
UPDATE TALVO_FIS.EMPRESA SET SIF = '1234' WHERE CODIGO_EMPRESA = 1;
UPDATE TALVO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1 WHERE CODIGO_CLIENTE IN (104, 101);
UPDATE TALVO_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0 WHERE CODIGO_CLIENTE = 102;
UPDATE TALVO_VEN.PRODUTO SET CODIGO_BARRA = '7891234567895' WHERE SEQUENCIAL_PRODUTO = 1;
UPDATE TALVO_VEN.PRODUTO SET CODIGO_BARRA = '7891234567901' WHERE SEQUENCIAL_PRODUTO = 2;
UPDATE TALVO_PEC.PROPRIEDADE_RURAL SET NIRF = '1234567', CAR = 'SP-3529005-ABC' WHERE ID_PROPRIEDADE_RURAL = 2;
UPDATE TALVO_FIN.CIDADE SET LATITUDE = '-22.2171', LONGITUDE = '-49.9501' WHERE ID_CIDADE = 5;
INSERT INTO TALVO.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ASSUNTO, MENSAGEM) VALUES (9301, 'Safe Trace', NULL,
       'Romaneio <sequencial_romaneio> não foi aceito: ');
INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA) VALUES (8701, 1, TRUNC(SYSDATE));
INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO)
SELECT 8711, 48711, 1, 104, 8701 FROM DUAL UNION ALL
SELECT 8712, 48712, 1, 102, 8701 FROM DUAL;
INSERT INTO TALVO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO)
SELECT 87111, 8711, 1 FROM DUAL UNION ALL
SELECT 87121, 8712, 2 FROM DUAL;
INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,
                                 SEQUENCIAL_ROMANEIO, SITUACAO)
SELECT 87301, 5501, 8711, 1, 104, 8701, 'I' FROM DUAL UNION ALL
SELECT 87302, 5502, 8712, 1, 102, 8701, 'I' FROM DUAL;
INSERT INTO TALVO_PCP.FAMILIA (ID_FAMILIA, DESCRICAO) VALUES (1, 'Traseiro');
INSERT INTO TALVO_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_FAMILIA) VALUES (8750, 1, 1);
INSERT INTO TALVO_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) VALUES (87500, 8750, 1);
INSERT INTO TALVO_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_ORDEM_PRODUCAO, SEQUENCIAL_PRODUTO) VALUES (87501, 87500, 1);
INSERT INTO TALVO_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, ID_ITEM_TABELA_PCP, NUMERO_CAIXA, DATA_PRODUCAO,
                                   DATA_ABATE, CODIGO_SIF, ID_PALLET_EXPEDICAO, ID_QUARTEIO)
SELECT 87001, 1, 87501, 'CX0001', TO_DATE('20/12/2026 08:30:00', 'DD/MM/YYYY HH24:MI:SS'), TO_DATE('18/12/2026',
       'DD/MM/YYYY'), '1234', 55, NULL FROM DUAL UNION ALL
SELECT 87002, 2, NULL, 'CX0002', TO_DATE('21/12/2026 09:00:00', 'DD/MM/YYYY HH24:MI:SS'), NULL, '1234', 56, NULL
  FROM DUAL UNION ALL
SELECT 87010, 5, NULL, 'Q-87010', NULL, NULL, '1234', NULL, 87701 FROM DUAL;
INSERT INTO TALVO_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, ID_LOTE_ENTRADA,
                                       PESO)
SELECT 87201, 87111, 1, 87001, 18.5 FROM DUAL UNION ALL
SELECT 87202, 87121, 2, 87002, 1234.5 FROM DUAL;
INSERT INTO TALVO_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA, DATA_PESAGEM,
                                      NUMERO_PESAGEM)
VALUES (87601, 87500, 87010, TO_DATE('19/12/2026 07:00:00', 'DD/MM/YYYY HH24:MI:SS'), 31);
INSERT INTO TALVO_PCP.QUARTEIO (ID_QUARTEIO, ID_REGISTRO_ABATE, BANDA) VALUES (87701, 87801, 1);
INSERT INTO TALVO_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES (1, 'Mediana');
INSERT INTO TALVO_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIAL_ABATE, SEXO, QTDE_DENTES,
                                     ID_QUALIDADE_CARCACA)
VALUES (87801, 87901, 12, 'M', 4, 1);
INSERT INTO TALVO_PEC.PESAGEM_CARCACA (ID_PESAGEM_CARCACA, ID_REGISTRO_ABATE, PESO_1, PESO_2) VALUES (87811, 87801, 140.2,
       139.8);
INSERT INTO TALVO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PECUARISTA, ID_PROPRIEDADE_RURAL, TIPO_FRETE)
VALUES (87951, 3, 2, 'C');
INSERT INTO TALVO_PEC.LOTE_ABATE (ID_LOTE_ABATE, CODIGO_EMPRESA, SEQUENCIAL_LOTE, DATA_ABATE, ID_ORDEM_COMPRA_GADO)
VALUES (87901, 1, 7, TO_DATE('18/12/2026 06:00:00', 'DD/MM/YYYY HH24:MI:SS'), 87951);
INSERT INTO TALVO_PEC.GRUPO_ESPECIE (ID_GRUPO_ESPECIE, DESCRICAO) VALUES (1, 'Bovino');
INSERT INTO TALVO_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, NUMERO_NOTA_PRODUTOR, NUMERO_GTA,
                                       ID_GRUPO_ESPECIE)
VALUES (87961, 87951, 3317, '112233', 1);
)";

// The seeded keys form one chain: box 87001, item 87501, production order 87500 of table 8750,
// weighing 87601, lot 87010, quarter 87701, animal record 87801, slaughter lot 87901, purchase
// order 87951. Changing a key on the way changes the inputs of order 48711. Box 87002 has no item,
// so order 48712 has no inputs until a test gives it one.
struct SafeTrace : ScreenTest {
    // Built with the bare password, while the seeded setting has a space on either side of it.
    LeitorCarnesLocal servico{"frigo", "segredo"};
    // Passed empty so that the messages are built from the tables. The test framework makes a new
    // fixture for each test, so no text carries over from another one.
    QString texto;

    void SetUp() override
    {
        // The order matters: the seed needs what the base sets up, and the address is known only
        // from the `servico` object, so it is written last.
        ScreenTest::SetUp();
        SqlScript(Rastreio);
        Sql("UPDATE TALVO_VEN.PARAMETROS SET URL_SAFE_TRACE = :URL WHERE CODIGO_EMPRESA = 1", {{"URL", servico.Url()}});
    }
    // The CGC columns may hold punctuation, while the message carries plain integers. A CGC
    // starting with zero would not match, since its digits are kept here but a number is written
    // without leading zeros.
    static QString Digitos(const QString& sql) { return SelectValue(sql).AsString().remove(QRegularExpression("\\D")); }
    // Has no WHERE, so it relies on the test having reported a single load list.
    static QString Situacao() { return SelectValue("SELECT SITUACAO FROM TALVO_VEN.SAFETRACE").AsString(); }
};

} // namespace

TEST_F(SafeTrace, EachOrderIsBuiltStoredAndSentWithItsBoxesAndTheSlaughterInputsOfItsMeat)
{
    EnviaRomaneioSafeTrace(texto, true, 1, 8701);

    const QString empresa = Digitos("SELECT CGC FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
    const QString cliente = Digitos("SELECT CGC FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 104");
    const QString produto =
        SelectValue("SELECT SUBSTR(DESCRICAO, 1, 25) FROM TALVO_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 1").AsString();
    // The two parts use the same names for different things. In the entrada, numeroPedido is
    // production table 8750, loteDesossa is weighing number 31 and dataDesossa is the time of that
    // weighing. In the caixa, numeroPedido is order 48711, dataDesossa is the box's production
    // time, and the lot's "inter" is its slaughter day without a time. The carcass weight is
    // 140.200, the PESO_1 of the weighing, because the quarter is of BANDA 1.
    const QString esperado =
        "<?xml version=\"1.0\"?><pedido><tipoProteina>Bovino</tipoProteina><numeroPedido>48711</numeroPedido>"
        "<emailRetorno>rastreio@valejatoba.example</emailRetorno><sifFrigorifico>1234</sifFrigorifico>"
        "<siglaWebService>SAFETRACE</siglaWebService><entradas><entrada><codigoArquivo>1</codigoArquivo>"
        "<numeroPedido>8750</numeroPedido><dataAbate>2026-12-18 06:00:00 UTC</dataAbate><loteAbate>7</loteAbate>"
        "<sequencialAbateLote>12</sequencialAbateLote><sexo>M</sexo><idBanda>1</idBanda><qtdeDentes>4</qtdeDentes>"
        "<acabamento>Mediana</acabamento><pesoCarcacaQuente>140.200</pesoCarcacaQuente>"
        "<dataDesossa>2026-12-19 07:00:00 UTC</dataDesossa><loteDesossa>31</loteDesossa>"
        "<nomeQuarto>Traseiro</nomeQuarto><sifFrigorifico>1234</sifFrigorifico>"
        "<razaosocialFrigorifico>Frigorífico Vale do Jatobá Ltda</razaosocialFrigorifico><cnpjFrigorifico>" +
        empresa +
        "</cnpjFrigorifico><ufFrigorifico>SP</ufFrigorifico><municipioFrigorifico>Presidente Prudente"
        "</municipioFrigorifico><nomePropriedade>SÍTIO SANTA RITA</nomePropriedade>"
        "<razaoSocialPropriedade>Benedito Faria Toledo</razaoSocialPropriedade>"
        "<cnpjPropriedade>5381649215</cnpjPropriedade><ufPropriedade>SP</ufPropriedade>"
        "<nirfPropriedade>1234567</nirfPropriedade><municipioPropriedade>Marília</municipioPropriedade>"
        "<latitudePropriedade>-22.2171</latitudePropriedade><longitudePropriedade>-49.9501</longitudePropriedade>"
        "<CAR>SP-3529005-ABC</CAR><codPropriedade>2</codPropriedade><nfPropriedade>3317</nfPropriedade>"
        "<GTA>112233</GTA><sifDesossa>1234</sifDesossa></entrada></entradas><caixas><caixa>"
        "<codigoArquivo>2</codigoArquivo><numeroPedido>48711</numeroPedido><codigoProduto>7891234567895"
        "</codigoProduto><nomeProduto>" +
        produto +
        "</nomeProduto><pesoLiquidoProduto>18.500</pesoLiquidoProduto><idCaixa>CX0001</idCaixa>"
        "<dataDesossa>2026-12-20 08:30:00 UTC</dataDesossa><loteDesossa><inter>2026-12-18 UTC</inter></loteDesossa>"
        "<sifFrigorifico>1234</sifFrigorifico><numeroNota>5501</numeroNota><palete>55</palete><cnpjDestino>" +
        cliente + "</cnpjDestino></caixa></caixas></pedido>";
    const QStringList recebidas = servico.Recebidas();
    // An ASSERT, since the lines below index both messages; an EXPECT would carry on and read past
    // the end of a shorter list.
    ASSERT_EQ(recebidas.size(), 2) << "the store of a taking-part head office is sent too";
    EXPECT_EQ(recebidas[0], esperado);
    // An order without a production table has no inputs and no protein; its weight has a thousands separator.
    EXPECT_TRUE(recebidas[1].contains("<tipoProteina/><numeroPedido>48712</numeroPedido>"));
    EXPECT_TRUE(recebidas[1].contains("<entradas/>"));
    EXPECT_TRUE(recebidas[1].contains("<pesoLiquidoProduto>1,234.500</pesoLiquidoProduto>"));

    // The stored text must equal the sent one to the letter. The row is found by order number
    // 48711, not by the order's key 8711, whatever the column's name suggests.
    EXPECT_EQ(
        SelectValue("SELECT XML_REMESSA FROM TALVO_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = '48711'").AsString(),
        esperado);
    // This table keeps the message of the whole load list, from the overload that writes
    // "pedidos"; the orders' own messages are in SAFETRACE_PEDIDO.
    EXPECT_TRUE(SelectValue("SELECT XML_REMESSA FROM TALVO_VEN.SAFETRACE")
                    .AsString()
                    .startsWith("<?xml version=\"1.0\"?><pedidos><pedido>"));
    // "E" together with a sending date is the state after success; the failing answer in the next
    // test leaves "P".
    EXPECT_EQ(Situacao(), "E");
    EXPECT_FALSE(SelectValue("SELECT DATA_ENVIO FROM TALVO_VEN.SAFETRACE").IsNull());
}

TEST_F(SafeTrace, AnAnswerWithFalhaLeavesTheLoadListPendingWithOneNotice)
{
    // One answer for each message, in the order of sending: 48711 is accepted and 48712 is
    // refused. The refusal is told by the word in the answer's text, here in lower case, and the
    // raised error names the order it belongs to.
    servico.Respostas = {"Recebido", "Estrutura inválida: falha no lote"};
    try {
        EnviaRomaneioSafeTrace(texto, true, 1, 8701);
        // By default FAIL records the failure and returns from the test instead of throwing, so
        // the catch below cannot swallow it.
        FAIL() << "the failure is raised";
    } catch (const std::exception& erro) {
        EXPECT_EQ(QString::fromUtf8(erro.what()),
                  "Falha no envio do XML. Erro: Estrutura inválida: falha no lote Pedido: 48712");
    }
    EXPECT_EQ(servico.Recebidas().size(), 2);
    EXPECT_EQ(Situacao(), "P");
    // Folds the whole table into one value: the count must be 1, and with a single row each MAX is
    // that row's own value. The message is auto text 9301 with 8701 put in for its placeholder and
    // the service's answer added at the end. That text has no subject, so the expected one does
    // not come from it.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) || '|' || MAX(DESTINATARIO) || '|' || MAX(ASSUNTO) || '|' || MAX(MENSAGEM) "
                          "|| '|' || MAX(TABELA) FROM TALVO.NOTIFICACAO")
                  .AsString(),
              "1|rastreio@valejatoba.example|Falha envio/estrutura Integração Safe Trace|Romaneio 8701 não foi "
              "aceito: Estrutura inválida: falha no lote|TALVO_VEN.SAFETRACE");
}

TEST_F(SafeTrace, MissingSettingsAndBadDataAreRaisedWithTheirTexts)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET SENHA_SAFE_TRACE = '  ' WHERE CODIGO_EMPRESA = 1");
    // The inner catch checks the wording and throws again, so that EXPECT_THROW still sees the
    // exception; a call that raises nothing fails too. A password of blanks counts as missing.
    EXPECT_THROW(
        try { EnviaRomaneioSafeTrace(texto, true, 1, 8701); } catch (const std::exception& erro) {
            EXPECT_EQ(QString::fromUtf8(erro.what()), "A Senha do webservice não está parametrizado!");
            throw;
        },
        std::exception);
    // A missing setting is raised without queuing a notice, unlike a refused message.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO.NOTIFICACAO").AsInteger(), 0);

    Sql("UPDATE TALVO_VEN.PARAMETROS SET SENHA_SAFE_TRACE = 'segredo' WHERE CODIGO_EMPRESA = 1");
    // The message's codigoProduto is a number taken from the bar code, so without one the message
    // of order 48711 cannot be built.
    Sql("UPDATE TALVO_VEN.PRODUTO SET CODIGO_BARRA = NULL WHERE SEQUENCIAL_PRODUTO = 1");
    try {
        EnviaRomaneioSafeTrace(texto, true, 1, 8701);
        FAIL() << "the failure is raised";
    } catch (const std::exception& erro) {
        // Only the start is compared, because what follows depends on the underlying error.
        EXPECT_TRUE(
            QString::fromUtf8(erro.what())
                .startsWith("Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: "))
            << erro.what();
    }
    // Covers both calls above: neither the missing password nor the unbuildable message let
    // anything reach the service.
    EXPECT_TRUE(servico.Recebidas().isEmpty());

    // Reporting switched off: nothing happens.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 0 WHERE CODIGO_EMPRESA = 1");
    // The bar code is still missing here, so the call would raise if it went on to build the
    // messages.
    EXPECT_NO_THROW(EnviaRomaneioSafeTrace(texto, true, 1, 8701));
}

namespace {

/// How plant 2's half carcass came to be in order 48712, and whether its slaughter is then read through plant 2's link.
struct Origem {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* nome;
    // Run after the test's own rows are in, since it updates lot 87011, which those rows create.
    const char* script;
    bool peloLink;
};

// A reception can be found on the weighed lot 87011 or on the order's own box 87002, and each of
// the first two cases uses one. The other three break one condition each: no check row says which
// plant sent item 87401, plant 3 has no DBLINK, or the box that carries the reception has no
// DATA_ABATE. The check rows are inserted without column names, so they depend on the table's
// column order; the last value is the plant.
const Origem Origens[] = {
    {"AWeighedLotWithNoSlaughterHereThatPlant2Sent",
     "UPDATE TALVO_PCP.LOTE_ENTRADA SET ID_ITEM_RECEPCAO_PRODUTO = 87401 WHERE ID_LOTE_ENTRADA = 87011;\n"
     "INSERT INTO TALVO_VEN.CONSISTENCIA_ITEM_RECEPCAO VALUES (1, 87401, 2);",
     true},
    {"ASlaughteredBoxOfTheOrderThatPlant2Sent",
     "UPDATE TALVO_PCP.LOTE_ENTRADA SET ID_ITEM_RECEPCAO_PRODUTO = 87401,\n"
     "       DATA_ABATE = TO_DATE('17/12/2026', 'DD/MM/YYYY') WHERE ID_LOTE_ENTRADA = 87002;\n"
     "INSERT INTO TALVO_VEN.CONSISTENCIA_ITEM_RECEPCAO VALUES (1, 87401, 2);",
     true},
    {"AReceptionWhoseCheckNamesNoPlant",
     "UPDATE TALVO_PCP.LOTE_ENTRADA SET ID_ITEM_RECEPCAO_PRODUTO = 87401 WHERE ID_LOTE_ENTRADA = 87011;", false},
    {"APlantWithoutALink",
     "UPDATE TALVO_PCP.LOTE_ENTRADA SET ID_ITEM_RECEPCAO_PRODUTO = 87401 WHERE ID_LOTE_ENTRADA = 87011;\n"
     "INSERT INTO TALVO_VEN.CONSISTENCIA_ITEM_RECEPCAO VALUES (1, 87401, 3);",
     false},
    {"AReceivedBoxWithNoSlaughterDate",
     "UPDATE TALVO_PCP.LOTE_ENTRADA SET ID_ITEM_RECEPCAO_PRODUTO = 87401 WHERE ID_LOTE_ENTRADA = 87002;\n"
     "INSERT INTO TALVO_VEN.CONSISTENCIA_ITEM_RECEPCAO VALUES (1, 87401, 2);",
     false},
};

struct OutraPlanta : SafeTrace, testing::WithParamInterface<Origem> {};

} // namespace

// Lot 87011 is known here, but its quarter 87702 points to animal record 97801, which exists only
// in plant 2's database. Only a read through the link can therefore complete the entrada.
TEST_P(OutraPlanta, ReadsTheSlaughterThroughTheLinkOfThePlantThatSentTheMeat)
{
    // Order 48712's production table 8760 deboned a half carcass that plant 2 slaughtered.
    SqlScript(R"(
INSERT INTO TALVO.UNIDADE (CODIGO_EMPRESA, DESCRICAO, DBLINK) VALUES (2, 'Campo Grande', 'PLANTA2');
INSERT INTO TALVO.UNIDADE (CODIGO_EMPRESA, DESCRICAO, DBLINK) VALUES (3, 'Dourados', NULL);
INSERT INTO TALVO_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_FAMILIA) VALUES (8760, 1, 1);
INSERT INTO TALVO_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) VALUES (87600, 8760, 2);
INSERT INTO TALVO_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_ORDEM_PRODUCAO, SEQUENCIAL_PRODUTO) VALUES (87601, 87600, 2);
UPDATE TALVO_PCP.LOTE_ENTRADA SET ID_ITEM_TABELA_PCP = 87601 WHERE ID_LOTE_ENTRADA = 87002;
INSERT INTO TALVO_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO)
VALUES (87401, 1, 5);
INSERT INTO TALVO_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, CODIGO_SIF, ID_QUARTEIO)
VALUES (87011, 5, 'Q-87011', '4321', 87702);
INSERT INTO TALVO_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA, DATA_PESAGEM,
                                      NUMERO_PESAGEM)
VALUES (87602, 87600, 87011, TO_DATE('20/12/2026 07:15:00', 'DD/MM/YYYY HH24:MI:SS'), 44);
INSERT INTO TALVO_PCP.QUARTEIO (ID_QUARTEIO, ID_REGISTRO_ABATE, BANDA) VALUES (87702, 97801, 2);
)");
    SqlScript(GetParam().script);
    const QString planta2 = TestPath("planta2.db");
    EmbeddedDatabase::Create(planta2);
    {
        const auto outra = EmbeddedDatabase::OpenTrusted(planta2, "ADMIN");
        EmbeddedDatabase::RunScript(*outra, R"(
UPDATE TALVO_FIS.EMPRESA SET SIF = '4321' WHERE CODIGO_EMPRESA = 2;
INSERT INTO TALVO_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES (2, 'Uniforme');
INSERT INTO TALVO_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIAL_ABATE, SEXO, QTDE_DENTES,
                                     ID_QUALIDADE_CARCACA)
VALUES (97801, 97901, 33, 'F', 2, 2);
INSERT INTO TALVO_PEC.PESAGEM_CARCACA (ID_PESAGEM_CARCACA, ID_REGISTRO_ABATE, PESO_1, PESO_2) VALUES (97811, 97801, 120.4,
       119.6);
INSERT INTO TALVO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PECUARISTA, ID_PROPRIEDADE_RURAL, TIPO_FRETE)
VALUES (97951, 3, 2, 'C');
INSERT INTO TALVO_PEC.LOTE_ABATE (ID_LOTE_ABATE, CODIGO_EMPRESA, SEQUENCIAL_LOTE, DATA_ABATE, ID_ORDEM_COMPRA_GADO)
VALUES (97901, 2, 3, TO_DATE('17/12/2026 05:30:00', 'DD/MM/YYYY HH24:MI:SS'), 97951);
INSERT INTO TALVO_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, NUMERO_NOTA_PRODUTOR, NUMERO_GTA)
VALUES (97961, 97951, 4410, '556677');
)");
        // The link opens the file separately, so rows left uncommitted would not be seen through
        // it.
        outra->Commit();
    }
    EmbeddedDatabase::RegisterLink("PLANTA2", planta2);
    // Takes the link back on each way out: the early return below, a failed ASSERT or an
    // exception. The guard needs a name, because an unnamed one would run at once and drop the
    // link before the sending.
    const auto fim = qScopeGuard([] { EmbeddedDatabase::RegisterLink("PLANTA2", {}); });

    EnviaRomaneioSafeTrace(texto, true, 1, 8701);

    const QStringList recebidas = servico.Recebidas();
    ASSERT_EQ(recebidas.size(), 2);
    if (!GetParam().peloLink) {
        // The closing bracket matters: it keeps the search from matching the "entradas" element,
        // which is there even when empty. The order itself is still sent, as the count above
        // shows.
        EXPECT_FALSE(recebidas[1].contains("<entrada>")) << recebidas[1];
        return;
    }
    const QString planta =
        SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2").AsString();
    // The entrada joins two databases. Production table 8760, weighing 44 with its time, and the
    // cut's name are from this plant; slaughter lot 3, animal 33, its sex, teeth and finish are
    // from plant 2. BANDA 2 picks PESO_2, hence 119.600 and not 120.400.
    EXPECT_TRUE(recebidas[1].contains(
        "<entradas><entrada><codigoArquivo>1</codigoArquivo><numeroPedido>8760</numeroPedido><dataAbate>2026-12-17 "
        "05:30:00 UTC</dataAbate><loteAbate>3</loteAbate><sequencialAbateLote>33</sequencialAbateLote><sexo>F</sexo>"
        "<idBanda>2</idBanda><qtdeDentes>2</qtdeDentes><acabamento>Uniforme</acabamento>"
        "<pesoCarcacaQuente>119.600</pesoCarcacaQuente><dataDesossa>2026-12-20 07:15:00 UTC</dataDesossa>"
        "<loteDesossa>44</loteDesossa><nomeQuarto>Traseiro</nomeQuarto><sifFrigorifico>4321</sifFrigorifico>"
        "<razaosocialFrigorifico>" +
        planta + "</razaosocialFrigorifico>"))
        << recebidas[1];
    EXPECT_TRUE(recebidas[1].contains("<nfPropriedade>4410</nfPropriedade><GTA>556677</GTA><sifDesossa>4321"))
        << recebidas[1];
    // The other plant's animal is not in this plant's tables.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_PEC.REGISTRO_ABATE WHERE ID_REGISTRO_ABATE = 97801").AsInteger(),
              0);
}

INSTANTIATE_TEST_SUITE_P(SafeTrace, OutraPlanta, testing::ValuesIn(Origens),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Lot 87012 has no quarter, only production order 87800, so the trace goes on through that order's
// weighing 87603 to lot 87013, whose quarter 87703 is of animal record 87802.
TEST_F(SafeTrace, ASmallerCutTracesBackToTheProductionOrderThatCutIt)
{
    // Production table 8750 also deboned lot 87012, which production table 8780 had cut from animal 15's half.
    SqlScript(R"(
INSERT INTO TALVO_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_FAMILIA) VALUES (8780, 1, 1);
INSERT INTO TALVO_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) VALUES (87800, 8780, 5);
INSERT INTO TALVO_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, CODIGO_SIF, ID_QUARTEIO,
                                   ID_ORDEM_PRODUCAO)
SELECT 87012, 6, 'R-87012', '1234', NULL, 87800 FROM DUAL UNION ALL
SELECT 87013, 5, 'Q-87013', '1234', 87703, NULL FROM DUAL;
INSERT INTO TALVO_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA, DATA_PESAGEM,
                                      NUMERO_PESAGEM)
SELECT 87604, 87500, 87012, TO_DATE('19/12/2026 09:00:00', 'DD/MM/YYYY HH24:MI:SS'), 32 FROM DUAL UNION ALL
SELECT 87603, 87800, 87013, TO_DATE('18/12/2026 15:00:00', 'DD/MM/YYYY HH24:MI:SS'), 27 FROM DUAL;
INSERT INTO TALVO_PCP.QUARTEIO (ID_QUARTEIO, ID_REGISTRO_ABATE, BANDA) VALUES (87703, 87802, 2);
INSERT INTO TALVO_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIAL_ABATE, SEXO, QTDE_DENTES,
                                     ID_QUALIDADE_CARCACA)
VALUES (87802, 87901, 15, 'M', 6, 1);
)");
    EnviaRomaneioSafeTrace(texto, true, 1, 8701);

    // With no message at all, value(0) gives an empty string and the checks fail instead of
    // reading out of range.
    const QString primeira = servico.Recebidas().value(0);
    EXPECT_EQ(primeira.count("<entrada>"), 2) << primeira;
    // The entrada describes the step that cut the half carcass: table 8780, weighing 27 and its
    // time, not table 8750 and weighing 32, which deboned the smaller piece. Animal record 87802
    // has no carcass weighing, so the weight is empty rather than zero.
    EXPECT_TRUE(primeira.contains("<numeroPedido>8780</numeroPedido><dataAbate>2026-12-18 06:00:00 UTC</dataAbate>"
                                  "<loteAbate>7</loteAbate><sequencialAbateLote>15</sequencialAbateLote><sexo>M</sexo>"
                                  "<idBanda>2</idBanda><qtdeDentes>6</qtdeDentes><acabamento>Mediana</acabamento>"
                                  "<pesoCarcacaQuente/><dataDesossa>2026-12-18 15:00:00 UTC</dataDesossa>"
                                  "<loteDesossa>27</loteDesossa>"))
        << primeira;
}

TEST(PesoSafeTrace, HasThreeDecimalsRoundedAsTheDatabaseRoundsAndCommasBetweenThousands)
{
    // 18.0625 and -0.0625 are exact in binary, so they are true halves and show rounding away from
    // zero. The double nearest to 1.0005 lies just below it, so 1.001 comes out only if the
    // rounding follows the decimal digits rather than the binary value. 999.9996 must be rounded
    // before it is grouped, since it gains its fourth digit that way.
    const std::pair<double, const char*> casos[] = {
        {0, "0.000"},
        {0.5, "0.500"},
        {0.0004, "0.000"},
        {18.0625, "18.063"},
        {1.0005, "1.001"},
        {999.9996, "1,000.000"},
        {1234.5, "1,234.500"},
        {-0.0625, "-0.063"},
        {-1234.5678, "-1,234.568"},
        {1234567.891, "1,234,567.891"},
    };
    for (auto [peso, texto] : casos)
        EXPECT_EQ(safetrace::PesoSafeTrace(peso), texto) << peso;
}

// Customer 104 takes part, so order 48713 is left out on account of its company alone. QTDE_REG is
// repeated on each row and must be 2, not the 3 orders that ride on the load list.
TEST_F(SafeTrace, TheOrdersOfALoadListCountOnlyThoseThatTakePart)
{
    // An order of a company that does not report rides on the same load list.
    Sql("INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
        "SEQUENCIAL_ROMANEIO) VALUES (8713, 48713, 2, 104, 8701)");
    std::vector<std::pair<QString, int>> pedidos;
    // An order key of 0 selects the whole load list rather than one order.
    for (TDataSet& p : CriaQuery(U_IntegracaoSafeTrace_sql::Q_PedidosSafeTrace,
                                 {{"SEQUENCIAL_ROMANEIO", 8701}, {"SEQUENCIAL_PEDIDO", 0}}))
        pedidos.emplace_back(p["NUMERO_PEDIDO"].AsString(), p["QTDE_REG"].AsInteger());
    EXPECT_EQ(pedidos, (std::vector<std::pair<QString, int>>{{"48711", 2}, {"48712", 2}}));
}
