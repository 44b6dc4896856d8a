#include "finance/collection/boletoweb/Campos.h"
#include "finance/collection/boletoweb/Registro.h"
#include "finance/collection/boletoweb/tests/BoletoWebTest.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/net/Json.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Layout.h"
#include "testing/Generators.h"

#include <rapidcheck/gtest.h>

namespace {

using Registro = BoletoWebTest;

struct TelaComLog : TForm {
    TLog Log{this};
    TelaComLog() { SetBody(Log); }
};

/// The service's success for the title of that number (title 4's when left out) under `id`.
PeerReply Sucesso(const QString& id, const QString& nossoNumero = "00000004")
{
    const Json item = Json::Object({{"idintegracao", id}, {"situacao", "SALVO"}, {"TituloNossoNumero", nossoNumero}});
    return PeerReply{
        Json::Object({{"_dados", Json::Object({{"_sucesso", Json::Array({item})}, {"_falha", Json::Array()}})}})
            .Text()
            .toUtf8()};
}

} // namespace

TEST_F(Registro, RegistersEachTitleAndKeepsTheServicesId)
{
    IncluiBoletos(titulos, observacao);

    const auto registrados = servico.Boletos();
    ASSERT_EQ(registrados.size(), 2);
    EXPECT_EQ(IdDoTitulo(3), registrados.firstKey());
    EXPECT_EQ(SqlRows("SELECT TIPO_REMESSA FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (3, 4)"),
              QStringList({"PM", "PM"}));
    EXPECT_EQ(Historico(3), QStringList{"Sucesso|Boleto com título nosso número 00000003 foi incluído."});
    EXPECT_EQ(registrados.first().valor, "7.480,00");

    // A title that already has its id is not sent again.
    Reabre();
    IncluiBoletos(titulos, observacao);
    EXPECT_EQ(servico.Homologacao().Requests().size(), 2u);

    const Json boleto = Json::Parse(servico.Homologacao().Requests().at(0).Text())[0];
    EXPECT_EQ(boleto.Count(), ListaCamposBoleto.Count() + 2);
    EXPECT_EQ(boleto.Names().front(), "TituloLocalPagamento");
    EXPECT_EQ(boleto["SacadoEnderecoPais"].AsString(), "Brasil");
    EXPECT_EQ(boleto["TituloDataVencimento"].AsString(), FormatDateTime("dd/mm/yyyy", Today() + 10));
    EXPECT_EQ(boleto["TituloCodDesconto2"].AsString(), "");
    EXPECT_EQ(boleto["hibrido"].Value(), false);
    EXPECT_EQ(boleto["TituloMensagem01"].AsString(), "Multa de R$ 10,00 apos o vencimento.");
    // What follows the last period, the protest days among it, is dropped.
    EXPECT_EQ(boleto["TituloMensagem02"].AsString(), "Sujeito a cobranca.");
    EXPECT_FALSE(boleto.Has("TituloMensagem03"));
}

TEST_F(Registro, ABoletoTheServiceAlreadyHoldsIsLinkedToItsIdUnlessAnotherTitleHoldsIt)
{
    IncluiBoletos(titulos, observacao);
    const Variant id = IdDoTitulo(3);
    // The link was lost; the service answers with the id that it holds for the number.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_INTEGRACAO_BOLETOWEB = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    Reabre();
    IncluiBoletos(titulos, observacao);
    EXPECT_EQ(IdDoTitulo(3), id);
    EXPECT_EQ(Historico(3).value(1), "Erro|\"TituloNossoNumero\":\"Boleto já cadastrado.\"");

    // Two titles of one account under one number get one boleto: the second is not put on the first one's.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_INTEGRACAO_BOLETOWEB = NULL, NUMERO_TITULO_BANCO = '00000007', "
        "SEQUENCIAL_CONTA_CORRENTE = 1 WHERE SEQUENCIAL_TITULO_RECEBER IN (3, 4)");
    Reabre();
    EXPECT_ERROR(
        IncluiBoletos(titulos, observacao),
        "Boleto com título nosso número 00000007 não foi incluído. Retorno recusado: a identificação do boleto "
        "do retorno (\"Bw00000003\") já é do título");
    EXPECT_EQ(IdDoTitulo(3), Variant("Bw00000003"));
    EXPECT_EQ(IdDoTitulo(4), Null);
}

TEST_F(Registro, EachRefusalReachesTheUserAndLeavesTheTitleAsItWas)
{
    struct Caso {
        PeerReply resposta;
        QString dialogo; ///< shown while the run goes on
        QString erro;    ///< raised at its end
    };
    const Caso casos[] = {
        {{R"({"_mensagem":"Campo obrigat\u00f3rio"})", 400}, "Boleto 00000003 não Gerado, Verifique os campos", ""},
        {{R"({"_mensagem":"Conta inv\u00e1lida"})", 403}, "Boleto 00000003 não Gerado, Número do Banco", ""},
        {{R"({"_mensagem":"Falha interna"})", 500},
         "",
         "Boleto com título nosso número 00000003 não foi incluído. {\"_mensagem\":\"Falha interna\"}"},
        // A reply with no words is told by the status that the service answered.
        {{"", 304},
         "",
         "Boleto com título nosso número 00000003 não foi incluído. O BoletoWeb não informou o motivo (resposta 304 "
         "sem conteúdo)."},
        {{" \r\n", 502}, "", "O BoletoWeb não informou o motivo (resposta 502 sem conteúdo)."},
        // A refusal whose page holds a "\u" that is no escape is told in the service's own words.
        {{R"(Falha ao gravar em C:\usr\tmp)", 500}, "", R"(Falha ao gravar em C:\usr\tmp)"},
        {{.fault = PeerReply::Fault::Silence}, "", "Tempo esgotado"},
        {{"{\"_dados\": {"}, "", "não pôde ser lido"},
        // An escape whose digits are not hexadecimal fails as they do.
        {{R"({"_dados": {"_sucesso": [], "_falha": [{"_erro": "\uZZ12"}]}})"},
         "",
         "'ZZ' não é um valor hexadecimal válido."},
    };
    for (const Caso& caso : casos) {
        WriteSetting("BoletoWeb", "TempoLimite", caso.resposta.fault == PeerReply::Fault::Silence ? "300" : "10000");
        servico.Homologacao().On("POST", "/api/v1/boletos/lote", [&](const PeerRequest& pedido) {
            return Json::Parse(pedido.Text())[0]["TituloNossoNumero"].AsString() == "00000003"
                       ? caso.resposta
                       : PeerReply{R"({"_dados":{"_sucesso":[{"idintegracao":"outro","TituloNossoNumero":"00000004"}],)"
                                   R"("_falha":[]}})"};
        });
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_INTEGRACAO_BOLETOWEB = NULL");
        Sql("DELETE FROM TALVO_FIN.HISTORICO_BOLETOWEB");
        Reabre();
        if (!caso.dialogo.isEmpty())
            user.Expect(caso.dialogo);
        if (caso.erro.isEmpty())
            IncluiBoletos(titulos, observacao);
        else
            EXPECT_ERROR(IncluiBoletos(titulos, observacao), caso.erro);
        user.Verify();

        EXPECT_EQ(IdDoTitulo(3), Null) << caso.resposta.status;
        EXPECT_EQ(Historico(3).size(), 1) << caso.resposta.status;
        EXPECT_TRUE(Historico(3).value(0).startsWith("Erro|")) << caso.resposta.status;
        EXPECT_FALSE(IsBlank(Historico(3).value(0).mid(5))) << caso.resposta.status;
        // An HTTP refusal lets the run go on; a failure of the link or of the reply stops it.
        EXPECT_EQ(IdDoTitulo(4), caso.resposta.fault == PeerReply::Fault::None && caso.resposta.status != 200
                                     ? Variant("outro")
                                     : Variant())
            << caso.resposta.status;
    }

    // Neither the history nor anything shown carries a token.
    for (const QString& linha : SqlRows("SELECT JSON || JSON_RETORNO || MENSAGEM FROM TALVO_FIN.HISTORICO_BOLETOWEB"))
        EXPECT_FALSE(linha.contains(servico.Token()));
    for (const DialogRequest& dialogo : user.Dialogs())
        EXPECT_FALSE(dialogo.text.contains(servico.Token()));
}

// Only a text that is not blank is the service's id: any other answer leaves the title unregistered, says so, and keeps
// the reply's words in the title's history.
TEST_F(Registro, AReplyWithoutAnIdLeavesTheTitleUnregistered)
{
    const auto sucesso = [](const char* id) {
        return PeerReply{QByteArray(R"({"_dados":{"_sucesso":[{"idintegracao":)") + id + "}],\"_falha\":[]}}"};
    };
    struct Caso {
        PeerReply resposta;
        QString historico; ///< the words of the reply that the history keeps
    };
    const QString semId = "não foi incluído. O BoletoWeb não informou a identificação do boleto (resposta ";
    const Caso casos[] = {
        {sucesso(R"("")"), semId + R"(200: {"_dados":{"_sucesso":[{"idintegracao":""}])"},
        {sucesso(R"("   ")"), R"("idintegracao":"   ")"},
        {sucesso("null"), R"("idintegracao":null)"},
        {sucesso("true"), R"("idintegracao":true)"},
        {sucesso("123"), R"("idintegracao":123)"},
        {sucesso(R"({"id":"X9"})"), R"("idintegracao":{"id":"X9"})"},
        {sucesso(R"("X9","idintegracao":"")"), R"("idintegracao":"")"},
        {{R"({"_dados":{"_sucesso":[],"_falha":[{"_dados":{"idintegracao":{}},"_erro":{"erros":{"x":"recusado"}}}]}})"},
         R"("x":"recusado")"},
        {{"", 201}, semId + "201 sem conteúdo)."},
        {{"", 204}, semId + "204 sem conteúdo)."},
        {{R"({"_mensagem":"Aceito para processamento"})", 202}, R"(202: {"_mensagem":"Aceito para processamento"}).)"},
    };
    const QString tipoRemessa = "SELECT TIPO_REMESSA FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3";
    const Variant tipoAntes = SelectValue(tipoRemessa);
    for (const auto& [resposta, historico] : casos) {
        SCOPED_TRACE(historico.toStdString());
        servico.Homologacao().On("POST", "/api/v1/boletos/lote", [&](const PeerRequest& pedido) {
            return Json::Parse(pedido.Text())[0]["TituloNossoNumero"].AsString() == "00000003" ? resposta
                                                                                               : Sucesso("outro");
        });
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_INTEGRACAO_BOLETOWEB = NULL");
        Sql("DELETE FROM TALVO_FIN.HISTORICO_BOLETOWEB");
        Reabre();
        EXPECT_ERROR(IncluiBoletos(titulos, observacao),
                     historico.startsWith("\"x\"") ? QString("Ocorreu um erro:") + historico
                                                   : "Boleto com título nosso número 00000003 não foi incluído.");

        EXPECT_EQ(IdDoTitulo(3), Null);
        EXPECT_EQ(SelectValue(tipoRemessa), tipoAntes);
        ASSERT_EQ(Historico(3).size(), 1);
        EXPECT_TRUE(Historico(3)[0].startsWith("Erro|"));
        EXPECT_CONTAINS(Historico(3)[0], historico);
        EXPECT_EQ(IdDoTitulo(4), Variant("outro"));
        EXPECT_EQ(SqlRows("SELECT H.RESULTADO FROM TALVO_FIN.HISTORICO_BOLETOWEB H, TALVO_FIN.TITULO_RECEBER T "
                          "WHERE H.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER "
                          "AND T.ID_INTEGRACAO_BOLETOWEB IS NULL AND H.RESULTADO = 'Sucesso'"),
                  QStringList());
    }
}

namespace {

// Blanks of every kind that a service's own tools may write: ASCII ones, the Latin-1 and typographic spaces, the line
// and paragraph separators, the next-line control, and the invisible format characters and fillers.
const std::u32string Brancos = U"\t\n\v\f\r \u0001\u001F\u0085\u00A0\u00AD\u1680\u180E\u2000\u2001\u2002\u2003\u2004"
                               U"\u2005\u2006\u2007\u2008\u2009\u200A\u200B\u200C\u200D\u200E\u2028\u2029\u202F"
                               U"\u205F\u2060\u2063\u3000\u3164\u115F\uFEFF\uFFA0\U000E0020\U000E0100";

} // namespace

// An id made of blanks of any kind leaves the title unregistered, with no "Sucesso" in its history; a printable id
// among them registers it under the id without them.
TEST_F(Registro, AnIdOfBlanksOfAnyKindIsNoId)
{
    EXPECT_TRUE(rc::check([&] {
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_INTEGRACAO_BOLETOWEB = NULL");
        Sql("DELETE FROM TALVO_FIN.HISTORICO_BOLETOWEB");
        Reabre();
        const QString antes = *generated::TextOf(Brancos), depois = *generated::TextOf(Brancos);
        const bool comCodigo = *rc::gen::arbitrary<bool>();
        const QString id =
            comCodigo ? antes + "X9-" + QString::number(*rc::gen::inRange(1, 1000)) + depois : antes + depois;
        servico.Homologacao().On("POST", "/api/v1/boletos/lote", [&](const PeerRequest& pedido) {
            return Json::Parse(pedido.Text())[0]["TituloNossoNumero"].AsString() == "00000003" ? Sucesso(id, "00000003")
                                                                                               : Sucesso("outro");
        });
        if (comCodigo) {
            IncluiBoletos(titulos, observacao);
            RC_ASSERT(IdDoTitulo(3) == Variant(TrimBlanks(id)));
            RC_ASSERT(Historico(3) == QStringList{"Sucesso|Boleto com título nosso número 00000003 foi incluído."});
            return;
        }
        try {
            IncluiBoletos(titulos, observacao);
            RC_FAIL("the title was taken for registered");
        } catch (const Exception& erro) {
            RC_ASSERT(QString(erro.what()).contains("Boleto com título nosso número 00000003 não foi incluído."));
        }
        RC_ASSERT(IdDoTitulo(3) == Null);
        RC_ASSERT(
            SelectValue("SELECT COUNT(*) FROM TALVO_FIN.HISTORICO_BOLETOWEB WHERE SEQUENCIAL_TITULO_RECEBER = 3 AND "
                        "RESULTADO = 'Sucesso'")
                .AsInteger() == 0);
    }));
}

// A success registers the title that it names by the title's own number, under an id that shows and that no other
// title holds; any other leaves the title unregistered and says why, and the next run sends it again.
TEST_F(Registro, ASuccessForAnotherTitleOrUnderAnIdThatCannotStandRegistersNothing)
{
    const struct {
        const char* caso;
        PeerReply resposta;
        const char* motivo;
    } casos[] = {
        {"title 4's number", Sucesso("Bw77", "00000004"),
         "Retorno recusado: o nosso número do retorno (\"00000004\") não é o do documento (00000003)"},
        {"no number", PeerReply{R"({"_dados":{"_sucesso":[{"idintegracao":"Bw77"}],"_falha":[]}})"},
         "o nosso número do retorno (em branco)"},
        {"title 4's id", Sucesso("outro", "00000003"),
         "a identificação do boleto do retorno (\"outro\") já é do título"},
        {"NUL in the id", Sucesso(QString("Bw") + QChar(0) + "77", "00000003"), "não informou a identificação"},
        {"line feed in the id", Sucesso("Bw\n77", "00000003"), "não informou a identificação"},
        {"U+200B in the id", Sucesso(QString::fromUtf16(u"Bw\u200B77"), "00000003"), "não informou a identificação"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_INTEGRACAO_BOLETOWEB = NULL");
        Sql("DELETE FROM TALVO_FIN.HISTORICO_BOLETOWEB");
        // Title 4 is registered first, under "outro".
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_INTEGRACAO_BOLETOWEB = 'outro' WHERE SEQUENCIAL_TITULO_RECEBER = 4");
        Reabre();
        servico.Homologacao().On("POST", "/api/v1/boletos/lote", [&](const PeerRequest&) { return caso.resposta; });
        TelaComLog tela;
        IncluiBoletos(titulos, observacao, &tela.Log);
        EXPECT_CONTAINS(tela.Log.Text(), "Boleto com título nosso número 00000003 não foi incluído.");
        EXPECT_CONTAINS(tela.Log.Text(), caso.motivo);
        EXPECT_EQ(IdDoTitulo(3), Null);
        EXPECT_EQ(IdDoTitulo(4), Variant("outro"));
        EXPECT_TRUE(Historico(3).value(0).startsWith("Erro|")) << Historico(3).join('\n');
    }
    // Asked again, the service's success for title 3 registers it; the blanks around its id are none of it.
    servico.Homologacao().On("POST", "/api/v1/boletos/lote", [&](const PeerRequest&) {
        return Sucesso(QString::fromUtf16(u"\u00A0Bw78 "), "00000003");
    });
    Reabre();
    IncluiBoletos(titulos, observacao);
    EXPECT_EQ(IdDoTitulo(3), Variant("Bw78"));
}

TEST_F(Registro, ALogShowsTheRefusedTitlesInRedAndTheOthersInGreen)
{
    servico.Homologacao().On("POST", "/api/v1/boletos/lote", [](const PeerRequest& pedido) {
        return Json::Parse(pedido.Text())[0]["TituloNossoNumero"].AsString() == "00000003"
                   ? PeerReply{"{}", 403}
                   : PeerReply{R"({"_dados":{"_sucesso":[{"idintegracao":"X1","TituloNossoNumero":"00000004"}],)"
                               R"("_falha":[]}})"};
    });
    TelaComLog tela;
    IncluiBoletos(titulos, observacao, &tela.Log);

    EXPECT_EQ(tela.Log.Lines(), QStringList({"Boleto com título nosso número 00000003 não foi incluído. ",
                                             "Número do Banco, Conta e/ou Dígito Verificador Inválidos. ",
                                             "Boleto com título nosso número 00000004 foi incluído."}));
    EXPECT_EQ(tela.Log.LineColor(0), Rgb(255, 0, 0));
    EXPECT_EQ(tela.Log.LineColor(2), Rgb(0, 128, 0));
}

TEST_F(Registro, ARefusedFieldIsToldWithItsMessage)
{
    Sql("UPDATE TALVO_FIN.CLIENTE SET CGC = NULL WHERE CODIGO_CLIENTE = 104");
    Reabre();
    EXPECT_ERROR(IncluiBoletos(titulos, observacao),
                 "Ocorreu um erro:\"SacadoCPFCNPJ\":\"Informe o CPF ou CNPJ do sacado.\"\n");
    EXPECT_EQ(IdDoTitulo(3), Null);
    EXPECT_NE(IdDoTitulo(4), Null);
}

// An id longer than the title's column is refused in the column's words, in the title's history too, where the
// database's own text would otherwise be kept and shown; the title stays unregistered.
TEST_F(Registro, AnIdLongerThanItsColumnIsToldInWordsInTheHistory)
{
    servico.Homologacao().On("POST", "/api/v1/boletos/lote",
                             [&](const PeerRequest&) { return Sucesso(QString(300, 'B'), "00000003"); });
    const QString palavras = "O campo \"ID_INTEGRACAO_BOLETOWEB\" comporta no máximo 60 caracteres, e o valor "
                             "informado tem 300.";
    try {
        IncluiBoletos(titulos, observacao);
        ADD_FAILURE() << "registered";
    } catch (const Exception& erro) {
        EXPECT_CONTAINS(erro.Message(), palavras);
    }
    const QString historico = Historico(3).join('\n');
    EXPECT_CONTAINS(historico, "Erro|" + palavras);
    EXPECT_FALSE(historico.contains("ORA-")) << historico;
    EXPECT_EQ(IdDoTitulo(3), Null);
}
