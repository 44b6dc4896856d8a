/*
 * Runs the console's risk manager integration from the button click to the HTTP requests, the
 * stored codes, the load list's status and the log. A send looks up the vehicle, driver, assistant
 * and carrier in that order, registers those the provider does not know, posts the trip and then
 * makes it effective. The fixture's peer reads its lookup answers from a map at request time, so a
 * test can change them after construction. The status column ties the tests together: 1 is an
 * inserted trip, 2 an effective one and 3 a cancelled one.
 */
#include "logistics/integracao/U_IntegracaoMonitoramentoViagens.h"

#include "frame/U_TALVO.h"
#include "logistics/integracao/tests/Console.h"
#include "platform/core/IniFile.h"
#include "testing/Generators.h"
#include "testing/Peers.h"
#include "testing/Screen.h"

#include <QDateTime>
#include <rapidcheck/gtest.h>

namespace {

// Load list 700 of company 1 goes in truck FRI4A21 (a "cavalo") with driver 16, assistant 15 and carrier Rota Fria.
// It stops first at customer 104 (order 1, two invoices carried by CT-e 55) and then at 107 in Londrina (order 4, one
// invoice). The risk manager is API 50, a peer that knows nothing until the test says so.
struct Trafegus : ScreenTest {
    HttpPeer peer;
    // Lookup answers by address, such as "/tg/veiculo/". An address without an entry answers with
    // an empty code, which means the record is not registered.
    std::map<QString, PeerReply> buscas;

    Trafegus()
    {
        // The trip's forecast times are counted from this clock: the start is ten minutes later,
        // 09:10, and the end is 09:00 on the next day. The destructor releases it, since it is
        // shared by the whole process.
        Clock::Set(EncodeDate(2026, 12, 29) + EncodeTime(9, 0));
        // Addresses that end in a slash get the plate or document number appended, as in
        // veiculo/FRI4A21; :id_viagem becomes the stored trip code. Making a trip effective and
        // cancelling it use the same address and differ only in the body.
        RegistraApi(*this, 50, "Trafegus", "frigorifico", "senha-tg", peer.Url("/tg/"),
                    {{"Authenticate", "login"},
                     {"BuscarVeiculo", "veiculo/"},
                     {"EnviarVeiculo", "veiculo"},
                     {"BuscarMotorista", "motorista/"},
                     {"EnviarMotorista", "motorista"},
                     {"BuscarAjudante", "ajudante/"},
                     {"EnviarAjudante", "ajudante"},
                     {"BuscarTransportador", "transportador/"},
                     {"EnviarTransportador", "transportador"},
                     {"InserirViagem", "viagem"},
                     {"AtualizarViagem", "viagem/:id_viagem/status"},
                     {"cancelarViagem", "viagem/:id_viagem/status"}});
        // The letter 'T' selects this provider, and 50 has to match the API registered above.
        // CODIGO_PGR_PADRAO goes out as viag_pgpg_codigo.
        Sql("UPDATE TALVO_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'T', ID_API_CARGA_TRAFEGUS = 50, CODIGO_PGR_PADRAO = 9 "
            "WHERE CODIGO_EMPRESA = 1");
        // The company is the trip's origin. Its city is sent by name, while the customers' cities
        // are sent as IBGE codes, and it has no coordinates, so those go out empty.
        Sql("UPDATE TALVO_FIS.EMPRESA SET NOME_FANTASIA = 'Vale do Jatobá', ENDERECO = 'Rodovia Raposo Tavares', "
            "NUMERO = '4500', BAIRRO = 'Distrito Industrial', CIDADE = 'Presidente Prudente', UF = 'SP', "
            "CEP = '19053205' WHERE CODIGO_EMPRESA = 1");
        // Chosen for the text conversions: in the name Ç and Ã lose their marks while Ê keeps its
        // own, and the latitude -22.12345678 is cut to the ten characters "-22,123456". The
        // longitude -51.3889 is shorter than that and goes whole.
        Sql("UPDATE TALVO_FIN.CLIENTE SET NOME_FANTAZIA = 'AÇOUGUE TRÊS IRMÃOS', ENDERECO = 'Rua Quintino Bocaiúva', "
            "NUMERO = '1200', BAIRRO = 'Centro', CIDADE = 'Presidente Prudente', UF = 'SP', CEP = '19010020', "
            "LATITUDE = -22.12345678, LONGITUDE = -51.3889, CGC = '37.450.928/0001-88' WHERE CODIGO_CLIENTE = 104");
        // The street is too long for the trip: 45 of its characters are kept and ",3456" is added,
        // 50 in all. The NULL coordinates must come out as empty strings, not as zero.
        Sql("UPDATE TALVO_FIN.CLIENTE SET NOME_FANTAZIA = 'Araucária Alimentos', "
            "ENDERECO = 'Avenida Governador Bento Munhoz da Rocha Netto Sul', NUMERO = '3456', BAIRRO = 'Centro', "
            "CIDADE = 'Londrina', UF = 'PR', CEP = '86010000', LATITUDE = NULL, LONGITUDE = NULL "
            "WHERE CODIGO_CLIENTE = 107");
        Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, CODIGO_MOTORISTA, "
            "CODIGO_ENTREGADOR, SEQUENCIAL_TRANSPORTADORA, POLYLINE_ROTEIRIZADOR) "
            "VALUES (700, 1, 'FRI4A21', 16, 15, 301, 'nvf~Cz`}vH')");
        // Order 1 gets position 1 and order 4 position 2. The stops of this trip follow the
        // loading order.
        Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 700, ORDEM_CARREGAMENTO = DECODE(SEQUENCIAL_PEDIDO, 1, "
            "1, 2) WHERE SEQUENCIAL_PEDIDO IN (1, 4)");
        // The three values add up to the cargo value: 600.25 + 400 + 234.25, sent as 1234.50 with
        // a point and two decimals. The value of each single invoice goes with a comma and no
        // padding, as in "600,25" and "400".
        Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA, UF, VALOR_TOTAL, "
            "CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE) "
            "SELECT 9001, 1, 1521, 'SP', 600.25, 1, 700, 104 FROM DUAL UNION ALL "
            "SELECT 9002, 1, 1522, 'SP', 400, 1, 700, 104 FROM DUAL UNION ALL "
            "SELECT 9003, 4, 1523, 'PR', 234.25, 1, 700, 107 FROM DUAL");
        Sql("INSERT INTO TALVO_FIS.CTE_VIAGEM (ID_CTE_VIAGEM) VALUES (10)");
        Sql("INSERT INTO TALVO_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM, SEQUENCIAL_PEDIDO) VALUES (10, 1)");
        // CT-e 54 is cancelled and belongs to the same trip as 55, so it would show up in the
        // expected JSON if the situation were not looked at.
        Sql("INSERT INTO TALVO_FIS.CTE (ID_CTE, CODIGO_EMPRESA, ID_CTE_VIAGEM, NUMERO_DOCUMENTO, SITUACAO, "
            "VALOR_PRESTACAO_SERVICO_TOTAL) SELECT 1, 1, 10, 55, 'A', 350.5 FROM DUAL UNION ALL "
            "SELECT 2, 1, 10, 54, 'C', 350.5 FROM DUAL");

        // `caminho` is captured by value because the loop variable is gone when a request arrives.
        // `buscas` is read inside the handler, so entries added after the constructor has run
        // still count.
        for (const char* caminho : {"/tg/veiculo/", "/tg/motorista/", "/tg/ajudante/", "/tg/transportador/"})
            peer.On("GET", caminho, [this, caminho](const PeerRequest&) {
                return buscas.contains(caminho) ? buscas[caminho] : PeerReply{R"({"codigo":""})"};
            });
        // The four registrations name the code differently, and the driver's is nested in
        // "retorno", so each answer exercises its own way of reading the code.
        peer.On("POST", "/tg/veiculo", PeerReply{R"({"codigo_veiculo":"V88"})"});
        peer.On("POST", "/tg/motorista", PeerReply{R"({"retorno":{"codigo_motorista":"4410"}})"});
        peer.On("POST", "/tg/ajudante", PeerReply{R"({"codigo_embarcador":"4411"})"});
        peer.On("POST", "/tg/transportador", PeerReply{R"({"codigo_transportador":"T9"})"});
        peer.On("POST", "/tg/viagem", PeerReply{R"({"viagem":{"cod_viagem":"8123"}})"});
        // The 201 matters: the tests that reach an effective or cancelled trip answer with it, and
        // a 409 leaves the status as it was.
        peer.On("PUT", "/tg/viagem/8123/status", PeerReply{R"({"ok":true})", 201});
    }
    ~Trafegus() override { Clock::Release(); }

    static QString Romaneio(const QString& coluna)
    {
        return BuscaCampo("TALVO_VEN.ROMANEIO", coluna, "SEQUENCIAL_ROMANEIO", 700).AsString();
    }
    static QString Pessoa(int funcionario)
    {
        // Driver and assistant are both employees and keep their provider code in the same column,
        // so 16 and 15 can be read through one helper.
        return BuscaCampo("TALVO_RH.FUNCIONARIO", "ID_MOTORISTA_TRAFEGUS", "CODIGO_FUNCIONARIO", funcionario)
            .AsString();
    }
    static QString Veiculo()
    {
        return BuscaCampo("TALVO_FRO.EQUIPAMENTO", "ID_INTEGRACAO_TRAFEGUS", "CODIGO_EQUIPAMENTO", 71).AsString();
    }
    QStringList Pedidos() const
    {
        QStringList pedidos;
        for (const PeerRequest& pedido : peer.Requests())
            pedidos << pedido.verb + " " + pedido.path;
        return pedidos;
    }
    PeerRequest Pedido(const QString& verbo, const QString& caminho) const
    {
        // Returns the first match. After several sends in one test that is the oldest request, so
        // tests that want the latest one read Requests().back().
        for (const PeerRequest& pedido : peer.Requests())
            if (pedido.verb == verbo && pedido.path == caminho)
                return pedido;
        ADD_FAILURE() << "no request " << verbo.toStdString() << " " << caminho.toStdString();
        return {};
    }
};

/// The local time with its offset from UTC, as Qt writes it, but with the offset written out where it is zero.
QString IsoLocal(int hora, int minuto, int dia = 29)
{
    // The offset is taken from the machine's own time zone at that date, so the expected text fits
    // wherever the test runs. Three hours behind UTC, 9:10 becomes 2026-12-29T09:10:00.000-03:00.
    const QDateTime local(QDate(2026, 12, dia), QTime(hora, minuto), Qt::LocalTime);
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs).replace("Z", "+00:00");
}

} // namespace

// Nothing is known to the provider at the start, so each lookup must be followed by its
// registration, and the trip comes only after all four pairs. The effective status is a separate
// request that needs the trip code from the answer before it.
TEST_F(Trafegus, ASendRegistersWhatTheProviderDoesNotKnowPostsTheTripAndMakesItEffective)
{
    auto& console = AbreConsole();
    EXPECT_EQ(console.Caption(), "Integração Monioramento de Viagem - Trafegus");
    user.Click(console.btn_Envia);

    EXPECT_EQ(Pedidos(), QStringList({"GET /tg/veiculo/FRI4A21", "POST /tg/veiculo", "GET /tg/motorista/08527394197",
                                      "POST /tg/motorista", "GET /tg/ajudante/42716095361", "POST /tg/ajudante",
                                      "GET /tg/transportador/26541839000120", "POST /tg/transportador",
                                      "POST /tg/viagem", "PUT /tg/viagem/8123/status"}));
    // The credentials travel in the header of each request. The "login" address is registered but
    // never requested, as the list above shows.
    const QString basica = "Basic " + QByteArray("frigorifico:senha-tg").toBase64();
    for (const PeerRequest& pedido : peer.Requests()) {
        EXPECT_EQ(pedido.headers.Value("Authorization"), basica) << pedido.path;
        EXPECT_EQ(pedido.headers.Value("X-App-Trafegus"), "777") << pedido.path;
        // Compares two booleans, so it checks both directions: a GET has no body and any other
        // request has one.
        EXPECT_EQ(pedido.verb == "GET", pedido.body.isEmpty()) << pedido.path;
    }
    EXPECT_EQ(Pedido("POST", "/tg/veiculo").Text(), R"({"veiculo":[{"placa":"FRI4A21","tipo_veiculo":"2"}]})");
    EXPECT_EQ(Pedido("POST", "/tg/motorista").Text(),
              QString::fromUtf8(R"({"motorista":[{"cpf_motorista":"08527394197","nome":"João Batista Arruda"}]})"));
    EXPECT_EQ(Pedido("POST", "/tg/ajudante").Text(),
              R"({"ajudante":[{"cpf_ajudante":"42716095361","nome":"Bruna Teles Moura"}]})");
    EXPECT_EQ(Pedido("POST", "/tg/transportador").Text(),
              R"({"transportador":[{"documento_transportador":"26541839000120","tipo_pessoa":"pjur",)"
              R"("nome":"Transportes Rota Fria Ltda","razao_social":"Transportes Rota Fria Ltda"}]})");
    // Compared as raw text, so the space before the first brace and the one after the colon are
    // part of what is expected.
    EXPECT_EQ(Pedido("PUT", "/tg/viagem/8123/status").Text(), R"( {"status_viagem": {"id_novo_status": 1}})");

    // The trip as the Part lays it out for this load list.
    const QString local104 = R"({"vloc_descricao":"ACOUGUE TRÊS IRMAOS","logradouro":"Rua Quintino Bocaiúva,1200",)"
                             R"("complemento":"","cep":"19010020","numero":"1200","bairro":"Centro",)"
                             R"("cida_descricao_ibge":"3541406","sigla_estado":"SP","pais":"",)"
                             R"("refe_latitude":"-22,123456","refe_longitude":"-51,3889")";
    // Only the first stop has "conhecimentos", as order 4 has no CT-e. The two invoices of order 1
    // sit under CT-e 55 with the order number as vnfi_pedido.
    const QString esperado =
        R"({"viagem":[{"viag_codigo_externo":"700","viag_ttra_codigo":"2","viag_pgpg_codigo":"9",)"
        R"("documento_transportador":"26541839000120","viag_valor_carga":"1234.50",)"
        R"("veiculos":[{"placa":"FRI4A21"}],"motoristas":[{"cpf_moto":"08527394197"}],)"
        R"("viag_previsao_inicio":")" +
        IsoLocal(9, 10) + R"(","viag_previsao_fim":")" + IsoLocal(9, 0, 30) +
        R"(","coordenadas":"nvf~Cz`}vH",)"
        R"("origem":{"vloc_descricao":"Vale do Jatobá","logradouro":"Rodovia Raposo Tavares","complemento":"",)"
        R"("cep":"19053205","numero":"4500","bairro":"Distrito Industrial",)"
        R"("cida_descricao_ibge":"Presidente Prudente","sigla_estado":"SP","pais":"","refe_latitude":"",)"
        R"("refe_longitude":""},"locais":[)" +
        local104 +
        R"(,"conhecimentos":[{"vlco_numero":"55","vlco_valor":"350,5","notas_fiscais":[)"
        R"({"vnfi_numero":"1521","vnfi_pedido":"1","vnfi_valor":"600,25"},)"
        R"({"vnfi_numero":"1522","vnfi_pedido":"1","vnfi_valor":"400"}]}]},)"
        R"({"vloc_descricao":"Araucária Alimentos","logradouro":"Avenida Governador Bento Munhoz da Rocha Nett,3456",)"
        R"("complemento":"","cep":"86010000","numero":"3456","bairro":"Centro","cida_descricao_ibge":"4113700",)"
        R"("sigla_estado":"PR","pais":"","refe_latitude":"","refe_longitude":""}],)"
        R"("destino":{"vloc_descricao":"ACOUGUE TRÊS IRMAOS","logradouro":"Rua Quintino Bocaiúva",)"
        R"("complemento":"","cep":"19010020","numero":"1200","bairro":"Centro",)"
        R"("cida_descricao_ibge":"3541406","sigla_estado":"SP","pais":"",)"
        R"("refe_latitude":"-22,123456","refe_longitude":"-51,3889"}}]})";
    const QString viagem = Pedido("POST", "/tg/viagem").Text();
    EXPECT_TRUE(viagem.contains("\n")) << "the trip is written indented";
    // Parsing and writing the text again drops the indentation, so the comparison looks at
    // members, their order and their values, not at the layout.
    EXPECT_EQ(Json::Parse(viagem).Text(), esperado);

    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "2");
    EXPECT_EQ(Romaneio("ID_VIAGEM_TRAFEGUS"), "8123");
    EXPECT_TRUE(console.vViagemFaturada);
    EXPECT_EQ(Veiculo(), "V88");
    EXPECT_EQ(Pessoa(16), "4410");
    EXPECT_EQ(Pessoa(15), "4411");
    const QStringList linhas = console.memoRetorno.Lines();
    EXPECT_TRUE(linhas.contains("Viagem enviado com sucesso!"));
    EXPECT_EQ(linhas.last(), "Viagem Efetivada com sucesso!");
    EXPECT_EQ(console.memoRetorno.LineColor(int(linhas.size()) - 1), Color::Green);
    user.Screenshot(console);

    // The lookup of the assistant is logged although it found nobody, while the other three
    // lookups leave no row when they come back empty. The missing space in "Romaneio:700" belongs
    // to that label.
    EXPECT_EQ(RotulosDoLog(),
              QStringList({"EnviarVeiculo Placa: FRI4A21 INCLUSÃO", "EnviarMotorista Romaneio: 700 INCLUSÃO",
                           "BuscarAjudante Romaneio:700 CONSULTA", "EnviarAjudante Romaneio: 700 INCLUSÃO",
                           "EnviarTransportador Romaneio: 700 INCLUSÃO", "InserirViagem Romaneio: 700 INCLUSÃO",
                           "Efetivando viagem INCLUSÃO"}));
    auto log = CriaQuery("SELECT * FROM TALVO_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE 'InserirViagem%'");
    EXPECT_EQ(log["MENSAGEM_RETORNO"].AsString(), "Sucesso");
    // The log must keep the indented text exactly as it was posted, hence the comparison with the
    // raw body and not with the compact form.
    EXPECT_EQ(log["JSON_ENVIO"].AsString(), viagem);
    EXPECT_EQ(log["CHAVE"].AsString(), "700");
}

TEST_F(Trafegus, KnownRecordsKeepTheirCodesAndTheApplicationCodeIsASetting)
{
    // Replaces the 777 that goes out as X-App-Trafegus when nothing is set. The setting is emptied
    // again after the click because the fixture's destructor only releases the clock.
    WriteSetting("Trafegus", "Aplicacao", "912");
    Sql("UPDATE TALVO_VEN.ROMANEIO SET CODIGO_ENTREGADOR = NULL WHERE SEQUENCIAL_ROMANEIO = 700");
    // The three answers hold the code at different depths: in the first element of an array, in a
    // nested object and at the top. All of them must count as known, with no registration after
    // them.
    buscas["/tg/veiculo/"] = PeerReply{R"({"dados":[{"codigo":"V12"}]})"};
    buscas["/tg/motorista/"] = PeerReply{R"({"motorista":{"codigo":"4400"}})"};
    buscas["/tg/transportador/"] = PeerReply{R"({"codigo":"T1"})"};
    auto& console = AbreConsole();
    user.Click(console.btn_Envia);
    WriteSetting("Trafegus", "Aplicacao", "");

    // Without an assistant none is looked up; nothing known is registered again.
    EXPECT_EQ(Pedidos(),
              QStringList({"GET /tg/veiculo/FRI4A21", "GET /tg/motorista/08527394197",
                           "GET /tg/transportador/26541839000120", "POST /tg/viagem", "PUT /tg/viagem/8123/status"}));
    EXPECT_EQ(peer.Requests().front().headers.Value("X-App-Trafegus"), "912");
    EXPECT_EQ(Veiculo(), "V12");
    EXPECT_EQ(Pessoa(16), "4400");
    // A lookup that finds its record is logged as CONSULTA; with nothing registered, these three
    // rows come before the one of the trip.
    EXPECT_EQ(RotulosDoLog().mid(0, 3),
              QStringList({"BuscarVeiculo Placa: FRI4A21 CONSULTA", "BuscarMotorista Romaneio: 700 CONSULTA",
                           "BuscarTransportador Romaneio: 700 CONSULTA"}));
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "2");
}

TEST_F(Trafegus, RefusalsStopTheChainWhereThePartSays)
{
    // A refused vehicle ends the send after its step, logged with 999.
    peer.On("POST", "/tg/veiculo", PeerReply{R"({"error":[{"campo":"placa","mensagem":"inválida"}]})", 422});
    auto& console = AbreConsole();
    user.Click(console.btn_Envia);
    EXPECT_EQ(Pedidos(), QStringList({"GET /tg/veiculo/FRI4A21", "POST /tg/veiculo"}));
    // The "error" member here is an array, so it is shown as JSON after "Falha!". In the second
    // half it is a plain text and is shown as such.
    EXPECT_TRUE(
        console.memoRetorno.Lines().contains(QString::fromUtf8(R"(Falha! [{"campo":"placa","mensagem":"inválida"}])")));
    auto log = CriaQuery("SELECT * FROM TALVO_MAT.INTEGRACAO_LOG");
    EXPECT_EQ(log["SITUACAO"].AsString(), "Integração Pendente (Falha)");
    EXPECT_EQ(log["MENSAGEM_RETORNO"].AsString(), "Falha");
    EXPECT_EQ(log["CHAVE"].AsString(), "Romaneio: 700");
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "");

    // A refused assistant does not stop it; a refused trip does, before it is made effective.
    peer.On("POST", "/tg/veiculo", PeerReply{R"({"codigo_veiculo":"V88"})"});
    peer.On("POST", "/tg/ajudante", PeerReply{R"({"error":"CPF inválido"})", 400});
    peer.On("POST", "/tg/viagem", PeerReply{R"({"mensagem":["Placa sem rastreador"]})", 422});
    user.Click(console.btn_Envia);
    const QStringList linhas = console.memoRetorno.Lines();
    // The provider's error is read as every member is, letters outside ASCII as "?".
    EXPECT_TRUE(linhas.contains("Falha! CPF inv?lido"));
    EXPECT_EQ(linhas.last(), R"(["Placa sem rastreador"])");
    EXPECT_EQ(console.memoRetorno.LineColor(int(linhas.size()) - 1), Color::Red);
    // Holds over both clicks, since the peer keeps every request of the test.
    EXPECT_FALSE(Pedidos().contains("PUT /tg/viagem/8123/status"));
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "");
    EXPECT_FALSE(console.vViagemFaturada);
    const auto ajudante = SelectColumn("SELECT SITUACAO FROM TALVO_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE "
                                       "'EnviarAjudante%' ORDER BY ID_INTEGRACAO_LOG");
    // One refusal leaves two rows for the assistant: first the HTTP 400, classed under "Cliente",
    // then the general failure. The size is asserted because the lines below index the result.
    ASSERT_EQ(ajudante.size(), 2u);
    EXPECT_EQ(ajudante[0].AsString(), "Integração Pendente (Cliente)");
    EXPECT_EQ(ajudante[1].AsString(), "Integração Pendente (Falha)");
}

// The provider's trip code is the proof that it monitors the trip: one that is empty or shows nothing, sent as it is
// or escaped, is no code, and the trip is neither stored nor made effective.
TEST_F(Trafegus, ATripCodeThatShowsNothingIsNoTrip)
{
    auto& console = AbreConsole();
    // True when the code was refused in every respect: the failure text is shown, no database
    // error appears, nothing is stored and no PUT was ever made. The requests and the load list
    // are not reset between calls, so one accepted code would make all later calls return false.
    const auto semViagem = [&](const QString& codigo) {
        // The code is pasted into the JSON as it is, so a caller can pass either the character
        // itself or its backslash escape, which the JSON reader then decodes.
        peer.On("POST", "/tg/viagem", PeerReply{(R"({"viagem":{"cod_viagem":")" + codigo + R"("}})").toUtf8()});
        console.memoRetorno.Clear();
        user.Click(console.btn_Envia);
        // Refused as the provider's answer, not by the database that could not store it.
        const QString log = console.memoRetorno.Text();
        return log.contains("Atenção! Falha no Envio de Viagem - a resposta não traz o código da viagem") &&
               !log.contains("ORA-") && !console.vViagemFaturada && Romaneio("ID_VIAGEM_TRAFEGUS").isEmpty() &&
               Romaneio("STATUS_MONITORAMENTO").isEmpty() && !Pedidos().join('\n').contains("PUT ");
    };
    for (const QString codigo : {"", " ", "\\u00a0", "\\u200b", "\\u3000", "\\u2028", "\\u0085"})
        EXPECT_TRUE(semViagem(codigo)) << codigo;
    for (const char16_t* codigo : {u"\u00A0", u"\u200B", u"\u3000", u"\u2028", u"\u0085", u"\u00A0\u200B"})
        EXPECT_TRUE(semViagem(QString::fromUtf16(codigo))) << QString::fromUtf16(codigo).toUcs4().value(0);

    // Goes beyond spaces: U+200B, U+2060 and U+FEFF are format characters, and U+3164 is classed
    // as a letter although it shows nothing. A test for white space alone would let these pass.
    const std::u32string blancos = U" \u00A0\u1680\u2003\u200B\u2028\u2029\u2060\u3000\u3164\uFEFF\u0085";
    EXPECT_TRUE(rc::check("no blank trip code is a trip", [&] { RC_ASSERT(semViagem(*generated::TextOf(blancos))); }));

    // Nor is a code with a NUL, a control or an invisible character within it, which would be cut or refused.
    EXPECT_TRUE(semViagem("81\\u000023"));
    const char16_t intrusos[] = {0x0000, 0x0001, 0x0009, 0x000A, 0x001F, 0x007F, 0x0085,
                                 0x00A0, 0x200B, 0x200E, 0x200F, 0x2060, 0xFEFF, 0x3000};
    EXPECT_TRUE(rc::check("no trip code with an intruder is a trip", [&] {
        // The upper bound is exclusive, so this gives codes of two to five digits, from 10 to
        // 99999.
        const QString digitos = QString::number(*rc::gen::inRange(10, 100000));
        const auto onde = *rc::gen::inRange<qsizetype>(0, digitos.size() + 1);
        const auto intruso = *rc::gen::elementOf(std::vector<char16_t>(std::begin(intrusos), std::end(intrusos)));
        RC_ASSERT(semViagem(QString(digitos).insert(onde, QString::asprintf("\\u%04x", unsigned(intruso)))));
    }));

    // A code that shows is the trip's.
    EXPECT_FALSE(semViagem("8123"));
    EXPECT_EQ(Romaneio("ID_VIAGEM_TRAFEGUS"), "8123");
}

TEST_F(Trafegus, ALoadListWhoseVehicleIsNotInTheFleetSendsNothing)
{
    Sql("UPDATE TALVO_VEN.ROMANEIO SET PLACA_VEICULO = 'ZZZ9Z99' WHERE SEQUENCIAL_ROMANEIO = 700");
    auto& console = AbreConsole();
    user.Click(console.btn_Envia);
    EXPECT_EQ(console.memoRetorno.Lines().last(), "Atenção! O veículo do romaneio não está cadastrado na frota.");
    // The vehicle is looked for in the fleet before anything is sent, so not even the lookup of
    // the plate reaches the provider.
    EXPECT_EQ(Pedidos(), QStringList());
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "");
}

TEST_F(Trafegus, ALookupAnswered404EndsTheSendWithTheCommunicationText)
{
    // A 404 is not the same as an empty code: it counts as a failed call, so the vehicle is not
    // registered and the send ends there.
    buscas["/tg/veiculo/"] = PeerReply{R"({"message":"not found"})", 404};
    auto& console = AbreConsole();
    user.Click(console.btn_Envia);

    const QStringList linhas = console.memoRetorno.Lines();
    EXPECT_TRUE(linhas.contains(R"(Atenção! Falha na Busca de Veículo - {"message":"not found"})"));
    EXPECT_EQ(linhas.last(), "Falha de Comunicação, verifique a URL no Cadastro de API");
    EXPECT_EQ(Pedidos(), QStringList({"GET /tg/veiculo/FRI4A21"}));
    // The handler logs the failure under the lookup's resource.
    auto log = CriaQuery("SELECT * FROM TALVO_MAT.INTEGRACAO_LOG");
    ASSERT_EQ(log.RecordCount(), 1);
    // The label ends in INCLUSÃO even though the resource is a lookup; CONSULTA appears only when
    // the lookup itself was logged as done.
    EXPECT_EQ(log["IDENTIFICADOR"].AsString(), "BuscarVeiculo Placa: FRI4A21 INCLUSÃO");
    EXPECT_EQ(log["SITUACAO"].AsString(), "Integração Pendente (Cliente)");
    EXPECT_EQ(log["MENSAGEM_RETORNO"].AsString(), "Falha");

    // A trip server that fails before any JSON comes back shows the bare failure line.
    buscas.clear();
    peer.On("POST", "/tg/viagem", PeerReply{"<html>erro</html>", 502, "text/html"});
    user.Click(console.btn_Envia);
    // The HTML of the answer is not shown: the line ends right after the dash, unlike the 404
    // above, whose JSON body is repeated in the message.
    EXPECT_TRUE(console.memoRetorno.Lines().contains("Atenção! Falha no Envio de Viagem - "));
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "");
}

// A registration that fails ends the send, and the lookup that ran it records and shows its own failure on the way
// out: the handler's row is the lookup's.
TEST_F(Trafegus, ARegistrationThatFailsAlsoFailsItsLookup)
{
    struct Caso {
        const char* registro;
        QString falhaRegistro, falhaBusca, identificador, enviado;
    };
    // The two cases stand at the ends of the chain: the vehicle is the first step and the carrier
    // the last before the trip. The text sent that is logged differs, empty for the vehicle and {}
    // for the carrier.
    const Caso casos[] = {
        {"/tg/veiculo", "Atenção! Falha no Envio de Veículo - ",
         R"(Atenção! Falha na Busca de Veículo - {"codigo":""})", "BuscarVeiculo Placa: FRI4A21 INCLUSÃO", ""},
        {"/tg/transportador", "Atenção! Falha no Envio do Transportador - ",
         R"(Atenção! Falha na Busca do Transportador - {"codigo":""})", "BuscarTransportador Romaneio: 700 INCLUSÃO",
         "{}"},
    };
    auto& console = AbreConsole();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.registro);
        // Emptied for each case, so the newest row read further down belongs to this send.
        Sql("DELETE FROM TALVO_MAT.INTEGRACAO_LOG");
        peer.On("POST", caso.registro, PeerReply{"<html>indisponível</html>", 503, "text/html"});
        console.memoRetorno.Clear();
        user.Click(console.btn_Envia);

        const QStringList linhas = console.memoRetorno.Lines();
        // indexOf gives -1 when the line is absent, and the assertion stops the case there. The
        // lookup's failure must be the very next line, after the registration's.
        const auto registro = linhas.indexOf(caso.falhaRegistro);
        ASSERT_GE(registro, 0) << linhas.join('\n').toStdString();
        EXPECT_EQ(linhas.value(registro + 1), caso.falhaBusca);
        EXPECT_EQ(console.memoRetorno.LineColor(int(registro) + 1), Color::Red);
        EXPECT_FALSE(Pedidos().contains("POST /tg/viagem"));
        auto log = CriaQuery("SELECT * FROM TALVO_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG DESC");
        EXPECT_EQ(log["IDENTIFICADOR"].AsString(), caso.identificador);
        EXPECT_EQ(log["JSON_ENVIO"].AsString(), caso.enviado);
        // Lets the registration succeed again before the next case, which has to get past this
        // step. One answer holds both codes, so it suits the vehicle and the carrier alike.
        peer.On("POST", caso.registro, PeerReply{R"({"codigo_veiculo":"V88","codigo_transportador":"T9"})"});
    }
}

TEST_F(Trafegus, ResolveMakesAnInsertedTripEffectiveAndCancelaCancelsIt)
{
    // A trip that was inserted but not made effective: status 1 with its code stored. The
    // correction button then has only the last step to do.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '1', ID_VIAGEM_TRAFEGUS = 8123 "
        "WHERE SEQUENCIAL_ROMANEIO = 700");
    peer.On("PUT", "/tg/viagem/8123/status", PeerReply{R"({"erro":"viagem em rota"})", 409});
    auto& console = AbreConsole();
    user.Click(console.btnCorrige);
    EXPECT_EQ(console.memoRetorno.Lines().last(), R"({"erro":"viagem em rota"})");
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "1");
    // One row and no other: the correction sends neither the lookups nor the trip again.
    EXPECT_EQ(RotulosDoLog(), QStringList({"Efetivando viagem INCLUSÃO"}));

    // The body is empty, so it is the status 201 that makes the trip effective. This answer also
    // serves the cancellation below, which uses the same address.
    peer.On("PUT", "/tg/viagem/8123/status", PeerReply{"{}", 201});
    user.Click(console.btnCorrige);
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "2");

    user.Expect("Atenção! Confirma o cancelamento?!", Answer::Yes);
    user.Click(console.btnCancela);
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "3");
    // The cancellation sends status 2 and the effective step sends 1. These are the provider's
    // numbers, not those of STATUS_MONITORAMENTO, where 2 is effective and 3 cancelled.
    EXPECT_EQ(peer.Requests().back().Text(), R"( {"status_viagem": {"id_novo_status": 2}})");
    EXPECT_EQ(console.memoRetorno.Lines().last(), "Viagem Cancelada com sucesso!");
    auto log = CriaQuery("SELECT * FROM TALVO_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG DESC");
    EXPECT_EQ(log["IDENTIFICADOR"].AsString(), "Cancelamento viagem INCLUSÃO");
    EXPECT_EQ(log["JSON_ENVIO"].AsString(), "{}");

    // A trip never sent has nothing to cancel.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET STATUS_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = 700");
    // The question is still asked and answered with yes, so the unchanged count comes from the
    // missing status and not from a refusal by the user.
    const auto antes = peer.Requests().size();
    user.Expect("Atenção! Confirma o cancelamento?!", Answer::Yes);
    user.Click(console.btnCancela);
    EXPECT_EQ(peer.Requests().size(), antes);
}

TEST_F(Trafegus, AVehicleOfAnotherKindIsSentWithoutTypeAndAnUpdateGoesToTheRecordsAddress)
{
    // With another TIPO_RODADO there is no type to send, and the member goes out as null instead
    // of being left out.
    Sql("UPDATE TALVO_FRO.EQUIPAMENTO SET TIPO_RODADO = '06' WHERE CODIGO_EQUIPAMENTO = 71");
    TMonitoramentoViagens console;
    // Used without the screen, the object needs what the console would have set: company and load
    // list first, then the parameters, then the authentication, before a resource can be called.
    console.vCodigoEmpresa = 1;
    console.vSequencialRomaneio = 700;
    console.CarregaParametros();
    ASSERT_TRUE(console.Autenticacao(50, "Authenticate"));
    EXPECT_TRUE(console.EnviarVeiculoTrafegus(50, "EnviarVeiculo"));
    EXPECT_EQ(peer.Requests().back().Text(), R"({"veiculo":[{"placa":"FRI4A21","tipo_veiculo":null}]})");

    // The fixture has no update resource, so it is added here, after the authentication. Its
    // address ends in a slash and receives the plate.
    Sql("INSERT INTO TALVO_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, "
        "STORED_PROCEDURE) VALUES (599, 50, 'AtualizarVeiculo', 'veiculo/')");
    peer.On("PUT", "/tg/veiculo/", PeerReply{R"({"codigo":"V90"})"});
    EXPECT_TRUE(console.AtualizarVeiculo(50, "AtualizarVeiculo"));
    EXPECT_EQ(peer.Requests().back().path, "/tg/veiculo/FRI4A21");
    // The update sends the bare record, while the registration wraps it in a "veiculo" array.
    EXPECT_EQ(peer.Requests().back().Text(), R"({"placa":"FRI4A21","tipo_veiculo":null})");
    EXPECT_EQ(Veiculo(), "V90");
}

TEST_F(Trafegus, AStopAtADeliveryPlaceGoesWithThePlacesAddressAndCoordinates)
{
    Sql("INSERT INTO TALVO_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, NUMERO, BAIRRO, "
        "CIDADE, UF, CEP, LATITUDE, LONGITUDE) VALUES (950, 107, 'Rua das Palmeiras', '77', 'Gleba Palhano', "
        "'Londrina', 'PR', '86050000', -0.5, -51.46219876)");
    Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = 950 WHERE SEQUENCIAL_PEDIDO = 4");
    // Only order 4 has a delivery place, so the second stop is the one to read; the first keeps
    // the address of customer 104.
    user.Click(AbreConsole().btn_Envia);

    const Json parada = Json::Parse(Pedido("POST", "/tg/viagem").Text())["viagem"][0]["locais"][1];
    EXPECT_EQ(parada["logradouro"].AsString(), "Rua das Palmeiras,77");
    EXPECT_EQ(parada["bairro"].AsString(), "Gleba Palhano");
    // The database's text of the number, cut at 10 characters: a fraction below 1 has no leading zero.
    EXPECT_EQ(parada["refe_latitude"].AsString(), "-,5");
    // Ten characters of -51,46219876 are kept, counting the sign and the comma, and the rest is
    // cut off without rounding: -51,462198.
    EXPECT_EQ(parada["refe_longitude"].AsString(), "-51,462198");
}
