/*
 * Runs EnviaViagemMonitoramento and CancelaViagemMonitoramento against an HTTP peer on this
 * machine and checks what they send, return and write to the load list. The fixture fills the
 * database with one load list and gives the peer a default reply; a test changes rows or the reply
 * first, then calls, then reads the peer's requests and the ROMANEIO row. Expected messages are
 * put together from small text helpers and compared with the request after CanonicalXml, so the
 * helpers give the elements in the request's order. The last test swaps the peer for
 * MonitoramentoLocal, which keeps the trips it has taken.
 */
#include "logistics/monitoramento/ViagemMonitoramento.h"

#include "frame/U_TALVO.h"
#include "host/monitoramento/MonitoramentoLocal.h"
#include "services/sivira/WSIntegracaoRavex.h"
#include "testing/Judges.h"
#include "testing/Peers.h"
#include "testing/Screen.h"

#include <QDateTime>

namespace {

// Serves as the namespace of the operation elements and as the stem of the SOAPAction header,
// which adds "/" and the operation's name. The address that requests go to is a separate setting,
// WEB_SERVICE_URL.
const QString Ns = "http://localhost/sivirafull/Service.asmx";

// The content goes in as it stands, without escaping, so that elements can be nested; a text with
// "&" or "<" would have to come escaped already.
QString E(const QString& nome, const QString& conteudo)
{
    return "<" + nome + ">" + conteudo + "</" + nome + ">";
}

// For a value that the request marks as absent, such as TempoEntrega. A text without content is
// expected as a blank instead, which Vazios writes.
QString Nil(const QString& nome)
{
    return "<" + nome + " xsi:nil=\"true\"/>";
}

// The operation's name gives both wrappers: "ImportarViagem" leads to ImportarViagemResponse
// around ImportarViagemResult. The callers see id and mensagem joined, 57 and "OK" as "57 - OK";
// an id of 0 plays the refusal.
QString Resposta(const QString& operacao, int id, const QString& mensagem)
{
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
           XmlElement(operacao + "Response", Ns,
                      E(operacao + "Result", E("Id", QString::number(id)) + E("Mensagem", mensagem))) +
           "</soap:Body></soap:Envelope>";
}

// Load list 700 of company 1, weighed at 18.250,5 kg, carries orders 1 and 2 of customer 104 (one delivery, at the
// customer's address) and order 4 of customer 107 (at its delivery place in Londrina), each with an issued invoice.
// The company follows its trips with the route service's SOAP service, on a peer of this machine.
struct Monitoramento : ScreenTest {
    // A member, so that it exists before the constructor's body, which writes its address into
    // WEB_SERVICE_URL. A test that needs another reply calls On again for the same path.
    HttpPeer peer;

    Monitoramento()
    {
        RegisterSiviraFullWebService();
        // The time stands still until the destructor releases it, so results that depend on today
        // do not vary between runs. The day lies before the three delivery dates and the box's
        // expiry.
        Clock::Set(EncodeDate(2026, 12, 29) + EncodeTime(9, 0));
        Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R', "
            "WEB_SERVICE_URL = '" +
            peer.Url("/sivirafull/Service.asmx") +
            "', WEB_SERVICE_USUARIO = 'frigorifico', WEB_SERVICE_SENHA = 'sivira-123', CODIGO_CANCELAMENTO = '12', "
            "TIPO_MONITORAMENTO = 'FRIO', TEMPERATURA_MINIMA = -2, TEMPERATURA_MAXIMA = 4 WHERE CODIGO_EMPRESA = 1");
        // The trip's CodigoOrigem is found through the company's postal code: CEP 19099999 points
        // to city 9901, whose municipality code is 3541406. With one of these rows missing the
        // expected origin could not be reached.
        Sql("INSERT INTO TALVO_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
            "VALUES (9901, 'Presidente Prudente', 'SP', 3541406)");
        Sql("INSERT INTO TALVO_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('19099999', 'Rodovia', 9901)");
        Sql("UPDATE TALVO_FIS.EMPRESA SET CEP = '19099999', CGC = '48217365000107' WHERE CODIGO_EMPRESA = 1");
        Sql("UPDATE TALVO_RH.FUNCIONARIO SET NOME = 'João Batista' WHERE CODIGO_FUNCIONARIO = 16");
        Sql("UPDATE TALVO_VEN.ENTIDADE SET FONE = '(18) 99771-2040' WHERE ID_ENTIDADE = "
            "(SELECT ID_ENTIDADE FROM TALVO_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 16)");
        // This representative is the seller named in each invoice of the trip; supervisor,
        // promoter and manager are expected as blanks.
        Sql("UPDATE TALVO_FIN.REPRESENTANTE SET RAZAO_SOCIAL = 'Pontal Representações', FONE = '1832220000', "
            "E_MAIL = 'pontal@rep.com.br' WHERE CODIGO_REPRESENTANTE = 201");
        Sql("UPDATE TALVO_FIN.CLIENTE SET RAZAO_SOCIAL = 'Casa de Carnes Pontal Ltda', CGC = '11222333000181', "
            "ENDERECO = 'Rua Sete', NUMERO = '100', BAIRRO = 'Centro', CIDADE = 'Presidente Prudente', "
            "LATITUDE = -22.1, LONGITUDE = -51.4 WHERE CODIGO_CLIENTE = 104");
        Sql("UPDATE TALVO_FIN.CLIENTE SET RAZAO_SOCIAL = 'Distribuidora Araucária' WHERE CODIGO_CLIENTE = 107");
        // With a delivery place, the delivery's Codigo is the place's code "ARA-LDA" and its
        // address and coordinates are the place's; without one, Codigo is the customer's CGC.
        // Referencia is the customer's name in both cases.
        Sql("INSERT INTO TALVO_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, CODIGO_LOCAL, ENDERECO, "
            "NUMERO, BAIRRO, CIDADE, UF, LATITUDE, LONGITUDE) VALUES (900, 107, 'ARA-LDA', 'Avenida Higienópolis', "
            "'1200', 'Gleba Palhano', 'Londrina', 'PR', -23.3, -51.17)");
        // The trip's Peso is this weighing, 18250.5, and not the sum of the issued invoices' gross
        // weights, which is only 250.7.
        Sql("INSERT INTO TALVO_PEC.PESAGEM (ID_PESAGEM, PESO_BRUTO) VALUES (5, 18250.5)");
        Sql("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, CODIGO_MOTORISTA, "
            "SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_REGIAO_VENDA, ID_PESAGEM) VALUES (700, 1, 'FRI4A21', 16, 301, 1, 5)");
        // The first DECODE gives the orders 1, 2 and 4 the loading positions 1, 2 and 3. The
        // second has no default, so orders 1 and 2 get a null place and go to the customer's own
        // address.
        Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 700, ORDEM_CARREGAMENTO = DECODE(SEQUENCIAL_PEDIDO, 4, "
            "3, SEQUENCIAL_PEDIDO), CODIGO_REPRESENTANTE = 201, SEQUENCIAL_LOCAL_ENTREGA = DECODE(SEQUENCIAL_PEDIDO, "
            "4, 900), DATA_ENTREGA = DECODE(SEQUENCIAL_PEDIDO, 1, DATE '2026-12-30', 2, DATE '2026-12-31', "
            "DATE '2027-01-02') WHERE SEQUENCIAL_PEDIDO IN (1, 2, 4)");
        // Invoice 9004 has situation "C" and must stay out of the trip: if it were counted, the
        // Londrina delivery would come to 333.4 in value and 31.2 in weight instead of 234.4 and
        // 30.2.
        Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA, SERIE, SITUACAO, "
            "VALOR_TOTAL, PESO_BRUTO, PESO_LIQUIDO, OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS, CODIGO_EMPRESA, "
            "SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE) "
            "SELECT 9001, 1, 1521, '1', 'I', 600.25, 120.5, 118, 'Carga resfriada', 'Lacre 55', 1, 700, 104 FROM DUAL "
            "UNION ALL SELECT 9002, 2, 1522, '1', 'I', 634.31, 100, 99, NULL, NULL, 1, 700, 104 FROM DUAL "
            "UNION ALL SELECT 9003, 4, 1523, '1', 'I', 234.4, 30.2, 30, NULL, NULL, 1, 700, 107 FROM DUAL "
            "UNION ALL SELECT 9004, 4, 1524, '1', 'C', 99, 1, 1, NULL, NULL, 1, 700, 107 FROM DUAL");
        // Invoice 9001 alone gets an item, so the other two are expected without an Itens element.
        Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SAIDA (SEQUENCIAL_ITEM_NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA, "
            "SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO_LIQUIDO, VALOR_UNITARIO) "
            "VALUES (1, 9001, 1, 'KG', 100, 100, 62.9)");
        // The picanha went in one box of 101,5 kg with 1,2 kg of tare, made on the 20th, good for a month.
        Sql("INSERT INTO TALVO_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_PRODUCAO, "
            "DATA_VALIDADE, TARA_TOTAL) VALUES (77, 1, 101.5, DATE '2026-12-20', DATE '2027-01-19', 1.2)");
        // The box hangs on the order's item, not on the invoice's; this link brings its tare,
        // production date and expiry into the invoice's item.
        Sql("INSERT INTO TALVO_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, "
            "PESO, ID_LOTE_ENTRADA) VALUES (1, 1, 1, 101.5, 77)");
        // The default reply accepts the trip with number 57. A test that expects a refusal, an
        // error or a cancellation replaces it before its call.
        peer.On("POST", "/sivirafull/Service.asmx",
                PeerReply{Resposta("ImportarViagem", 57, "OK").toUtf8(), 200, "text/xml"});
    }
    ~Monitoramento() override { Clock::Release(); }

    // Reads the column from the database at each call, so it shows what the last call left there.
    // A null column comes back as an empty text, which the tests use to check that nothing was
    // recorded.
    static QString Romaneio(const char* coluna)
    {
        return BuscaCampo("TALVO_VEN.ROMANEIO", coluna, "SEQUENCIAL_ROMANEIO", 700).AsString();
    }
};

// Each element holds one space and is not empty: that is how the request carries a text for which
// there is no data.
QString Vazios(std::initializer_list<const char*> nomes)
{
    QString texto;
    for (const char* nome : nomes)
        texto += E(nome, " ");
    return texto;
}

/// An invoice of the trip, as the service reads it.
QString Nota(int ordem, const QString& numero, const QString& cliente, const QString& data, const QString& peso,
             const QString& liquido, const QString& valor, const QString& observacoes, const QString& itens)
{
    // Sequencia counts through the whole trip and does not start again with each delivery, so the
    // second delivery's invoice has 3. With an empty itens the Itens element is left out
    // altogether. Both estimates take the same date, and the seller is the same in each invoice
    // because the three orders share representative 201.
    return E("NotaFiscal",
             E("Sequencia", QString::number(ordem)) + E("Numero", numero) + E("Serie", "1") + E("TipoOperacao", "E") +
                 E("Referencia", cliente) + E("EstimativaInicio", data) + E("EstimativaFim", data) + E("Peso", peso) +
                 E("PesoLiquido", liquido) + E("Cubagem", "0") + E("Valor", valor) + E("Observacoes", observacoes) +
                 E("CodigoVendedor", "201") + Vazios({"CodigoPromotor", "CodigoSupervisor", "CodigoGerente"}) +
                 E("NomeVendedor", "Pontal Representações") + E("FoneVendedor", "1832220000") +
                 E("EmailVendedor", "pontal@rep.com.br") +
                 Vazios({"NomeSupervisor", "FoneSupervisor", "EmailSupervisor", "NomePromotor", "FonePromotor",
                         "EmailPromotor", "NomeGerente", "FoneGerente", "EmailGerente"}) +
                 itens + E("DivisaoEmpresarial", "1") + E("QtdCaixas", "0") + E("OrdemEspecial", "false") +
                 Nil("NumeroPedido"));
}

} // namespace

// Compares the full request, then the load list's record of it. The expected parts are built from
// the inside out: item, invoices, deliveries, trip.
TEST_F(Monitoramento, ATripWithTwoDeliveriesIsImportedAndRecordedAsSent)
{
    const EnvioMonitoramento envio = EnviaViagemMonitoramento(1, 700, true);

    EXPECT_EQ(envio.mensagem, "57 - OK");
    EXPECT_EQ(envio.protocolo, 57);
    // An ASSERT, since front() below needs at least one request; exactly one also shows that the
    // trip is not sent twice.
    ASSERT_EQ(peer.Requests().size(), 1u);
    const PeerRequest pedido = peer.Requests().front();
    EXPECT_EQ(pedido.headers.Value("SOAPAction"), "\"" + Ns + "/ImportarViagem\"");

    // The latest delivery date of the load list, order 4's. The trip and both of its deliveries
    // carry it, even the delivery whose own orders are due on 30 and 31 December.
    const QString dia2 = "2027-01-02T00:00:00.000Z";
    // PesoTotalBruto is the box's weight plus its tare, 101.5 + 1.2 = 102.7, while quantity and
    // net weight come from the invoice's item. DiasValidade is 20 although the two dates lie 30
    // days apart, so it is not the shelf life counted from production.
    const QString item = E(
        "Itens", E("Item", E("Sequencia", "1") + E("Codigo", "1001") + E("Descricao", "Picanha Resfriada") +
                               E("Unidade", "Quilograma") + E("Quantidade", "100") + E("ValorUnitario", "62.9") +
                               E("PesoUnitario", "100") + E("PesoTotalBruto", "102.7") + E("PesoTotalLiquido", "100") +
                               E("PesoLiquidoUnitario", "0") + E("CubagemUnitaria", "0") + E("Lote", " ") +
                               E("ValidoAte", "2027-01-19T00:00:00.000Z") +
                               E("FabricadoEm", "2026-12-20T00:00:00.000Z") + E("DiasValidade", "20")));
    // The later date of orders 1 and 2. Both invoices of the delivery carry it, also 1521, whose
    // own order is due on the 30th.
    const QString dia31 = "2026-12-31T00:00:00.000Z";
    const QString pontal = "Casa de Carnes Pontal Ltda";
    // Two orders with the same customer and no place make one delivery. It takes the higher
    // loading position, 2, and the sums of its invoices: 120.5 + 100 = 220.5 in weight and 600.25
    // + 634.31 = 1234.56 in value, which is sent with one decimal as 1234.6.
    const QString loja =
        E("Entrega", E("Sequencia", "2") + E("Codigo", "11222333000181") + E("Referencia", pontal) +
                         E("Latitude", "-22.1") + E("Longitude", "-51.4") + E("EstimativaInicio", dia2) +
                         E("EstimativaFim", dia2) + E("Peso", "220.5") + E("Cubagem", "0") + E("Valor", "1234.6") +
                         E("Endereco", "Rua Sete 100") + E("Bairro", "Centro") + E("Cidade", "Presidente Prudente") +
                         E("NotasFiscais",
                           Nota(1, "1521", pontal, dia31, "120.5", "118", "600.25", "Carga resfriada Lacre 55", item) +
                               Nota(2, "1522", pontal, dia31, "100", "99", "634.31", " ", {})) +
                         E("QtdCaixas", "0") + Nil("TempoEntrega"));
    const QString londrina =
        E("Entrega",
          E("Sequencia", "3") + E("Codigo", "ARA-LDA") + E("Referencia", "Distribuidora Araucária") +
              E("Latitude", "-23.3") + E("Longitude", "-51.17") + E("EstimativaInicio", dia2) +
              E("EstimativaFim", dia2) + E("Peso", "30.2") + E("Cubagem", "0") + E("Valor", "234.4") +
              E("Endereco", "Avenida Higienópolis 1200") + E("Bairro", "Gleba Palhano") + E("Cidade", "Londrina") +
              E("NotasFiscais", Nota(3, "1523", "Distribuidora Araucária", dia2, "30.2", "30", "234.4", " ", {})) +
              E("QtdCaixas", "0") + Nil("TempoEntrega"));
    // Valor is the three invoices' sum, 1468.96, with one decimal: 1469.0. The destination is the
    // load list's sales region, 1, not the city of a delivery.
    const QString viagem =
        E("Viagem", E("Identificador", "700") + E("EstimativaInicio", dia2) + E("EstimativaFim", dia2) +
                        E("IdCliente", "0") + E("IdEmbarcador", "0") + E("IdUnidade", "0") +
                        E("CNPJUnidade", "48217365000107") + E("IdCooperativa", "0") + E("IdTransportadora", "301") +
                        E("CodigoOrigem", "3541406") + E("Origem", " ") + E("CodigoDestino", "1") +
                        E("Destino", "Oeste Paulista") + E("TemperaturaMinima", "-2") + E("TemperaturaMaxima", "4") +
                        E("Produto", " ") + E("Observacoes", " ") + E("Motorista", "João Batista") +
                        E("Placa", "FRI4A21") + E("FoneMotorista", "(18) 99771-2040") + E("Tipo", "FRIO") +
                        E("Peso", "18250.5") + E("Valor", "1469.0") + E("Cubagem", "0") + E("ViagemPrioritaria", "0") +
                        E("Entregas", loja + londrina) + E("QtdCaixas", "0") + E("PossuiOrdemEspecial", "false") +
                        Nil("InicioCarregamento") + Nil("FimCarregamento") + Nil("InicioPreFrio"));
    // Here the password must be present, as the service needs it; the stored copy is checked
    // separately below.
    EXPECT_EQ(CanonicalXml(pedido.Text()),
              CanonicalXml(SoapEnvelope(
                  XmlElement("ImportarViagem", Ns, E("Login", "frigorifico") + E("Senha", "sivira-123") + viagem))));

    // The load list keeps both copies, the request's without the password.
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "A");
    EXPECT_EQ(Romaneio("PROTOCOLO_ENVIO_MONI"), "57");
    EXPECT_FALSE(Romaneio("DATA_ENVIO_MONITORAMENTO").isEmpty());
    EXPECT_EQ(Romaneio("USUARIO_ENVIO_MONITORAMENTO"), UsuarioBanco());
    const QString copia = Romaneio("XML_ENVIO_MONITORAMENTO");
    // The returned xmlEnvio is the same text as the stored copy, so the caller does not get the
    // password either.
    EXPECT_EQ(copia, envio.xmlEnvio);
    EXPECT_FALSE(copia.contains("sivira-123"));
    // The Senha element stays in its position with nothing in it; just the content is taken out.
    EXPECT_TRUE(copia.contains("<Login>frigorifico</Login><Senha></Senha><Viagem><Identificador>700</Identificador>"))
        << copia.toStdString();
    EXPECT_TRUE(copia.contains("<Entregas><Entrega><Sequencia>2</Sequencia>"));
    // The copy gives the request's moments, which name UTC, in the machine's zone.
    const QString inicio = QDateTime::fromString(dia2, Qt::ISODateWithMs).toLocalTime().toString("yyyy-MM-dd hh:mm:ss");
    EXPECT_TRUE(copia.contains("<EstimativaInicio>" + inicio + "</EstimativaInicio>")) << inicio.toStdString();
    // The stored reply is not the text from the wire: Id stands directly in
    // ImportarViagemResponse, without the ImportarViagemResult that Resposta puts around it.
    EXPECT_TRUE(
        Romaneio("XML_RETORNO_MONITORAMENTO").contains("\"><ImportarViagemResponse><Id>57</Id><Mensagem>OK</Mensagem>"))
        << Romaneio("XML_RETORNO_MONITORAMENTO").toStdString();
}

// Customer 104 now has two deliveries, one at its own address and one at a place. Matching
// invoices to deliveries by customer alone would put 1521 and 1522 into both, so place and
// customer must decide together.
TEST_F(Monitoramento, AnInvoiceGoesInOneDeliveryWhenItsCustomerAlsoHasAPlace)
{
    // Order 2 goes to the butcher's second shop; order 1 still to its own address.
    Sql("INSERT INTO TALVO_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, CODIGO_LOCAL, ENDERECO, "
        "NUMERO, BAIRRO, CIDADE, UF, LATITUDE, LONGITUDE) VALUES (901, 104, 'PON-02', 'Rua Nove', '90', 'Vila Nova', "
        "'Presidente Prudente', 'SP', -22.2, -51.5)");
    Sql("UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = 901 WHERE SEQUENCIAL_PEDIDO = 2");
    EnviaViagemMonitoramento(1, 700, false);

    ASSERT_EQ(peer.Requests().size(), 1u);
    const QString pedido = peer.Requests().front().Text();
    // The closing bracket in the pattern keeps the enclosing Entregas element out of the count.
    // Three are expected: the customer's address, PON-02 and ARA-LDA.
    EXPECT_EQ(pedido.count("<Entrega>"), 3);
    for (const char* nota : {"1521", "1522", "1523"})
        EXPECT_EQ(pedido.count(E("Numero", nota)), 1) << nota;
    // The trip's value must not grow with the extra delivery: it is still 1468.96, sent as 1469.0.
    // Counting customer 104's invoices twice would give 2703.52.
    EXPECT_TRUE(pedido.contains(E("Valor", "1469.0") + E("Cubagem", "0") + E("ViagemPrioritaria", "0")))
        << pedido.toStdString();
}

TEST_F(Monitoramento, AHalfOfTheDeliverysOneDecimalTotalsGoesUp)
{
    // 234,45 and 30,45 end in a half that the nearest binary fractions fall short of.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET VALOR_TOTAL = 234.45, PESO_BRUTO = 30.45 WHERE SEQUENCIAL_NOTA_SAIDA = 9003");
    EnviaViagemMonitoramento(1, 700, false);
    ASSERT_EQ(peer.Requests().size(), 1u);
    const QString pedido = CanonicalXml(peer.Requests().front().Text());
    EXPECT_TRUE(pedido.contains(E("Peso", "30.5") + E("Cubagem", "0") + E("Valor", "234.5"))) << pedido;
    // The trip's total is rounded from the exact sum, 600.25 + 634.31 + 234.45 = 1469.01, and not
    // added up from the rounded deliveries, as 1234.6 + 234.5 would give 1469.1.
    EXPECT_TRUE(pedido.contains(E("Valor", "1469.0") + E("Cubagem", "0"))) << pedido;
}

// Two failures with different traces: a refusal is an answer from the service and is recorded as
// "P", while a call without a usable answer leaves the load list as it was.
TEST_F(Monitoramento, ARefusedTripStaysPendingAndAFailedCallRecordsNothing)
{
    peer.On("POST", "/sivirafull/Service.asmx",
            PeerReply{Resposta("ImportarViagem", 0, "Placa sem rastreador").toUtf8(), 200, "text/xml"});
    EnvioMonitoramento envio = EnviaViagemMonitoramento(1, 700, true);
    EXPECT_EQ(envio.mensagem, "0 - Placa sem rastreador");
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "P");
    EXPECT_EQ(Romaneio("PROTOCOLO_ENVIO_MONI"), "");

    peer.On("POST", "/sivirafull/Service.asmx", PeerReply{"falha", 500, "text/plain"});
    // Clears the "P" of the refusal; otherwise the last check could not tell an untouched status
    // from one written by the failed call.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET STATUS_MONITORAMENTO = NULL");
    envio = EnviaViagemMonitoramento(1, 700, true);
    EXPECT_TRUE(envio.mensagem.startsWith("Falha no envio do XML. Erro: ")) << envio.mensagem.toStdString();
    EXPECT_EQ(envio.protocolo, -1);
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "");
}

// Each setting is spoiled alone and both the sending and the cancellation are tried. A company
// that does not take part gets an empty message, one with a missing setting gets the text that
// names it.
TEST_F(Monitoramento, OnlyACompanyThatMonitorsItsTripsHereSendsAndEachSettingIsChecked)
{
    // The first text is the SET part of an UPDATE, the second the message expected from both
    // calls. The blank cases include a tab, CHR(9), so testing for spaces alone would not be
    // enough.
    const std::pair<const char*, QString> casos[] = {
        {"LAYOUT_INTEGRACAO = 'X'", ""},
        {"UTILIZA_MONITORAMENTO_VIAGEM = 0", ""},
        {"WEB_SERVICE_URL = NULL", "URL do webservice não está parametrizado!"},
        {"WEB_SERVICE_USUARIO = NULL", "O Usuário do webservice não está parametrizado!"},
        {"WEB_SERVICE_SENHA = NULL", "A Senha do webservice não está parametrizado!"},
        // Blanks are no setting either.
        {"WEB_SERVICE_URL = '   '", "URL do webservice não está parametrizado!"},
        {"WEB_SERVICE_USUARIO = CHR(9)", "O Usuário do webservice não está parametrizado!"},
        {"WEB_SERVICE_SENHA = ' '", "A Senha do webservice não está parametrizado!"},
    };
    for (const auto& [mudanca, mensagem] : casos) {
        Sql(QString("UPDATE TALVO_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = 1").arg(mudanca));
        const EnvioMonitoramento envio = EnviaViagemMonitoramento(1, 700, true);
        EXPECT_EQ(envio.mensagem, mensagem) << mudanca;
        EXPECT_EQ(envio.protocolo, -1);
        EXPECT_EQ(CancelaViagemMonitoramento(57, "700", {}, 1, true).mensagem, mensagem) << mudanca;
        // Puts back what the case changed, so that the next one again has a single setting wrong.
        // The values just have to be non-blank, as each case expects to stop before a call.
        Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R', "
            "WEB_SERVICE_URL = 'x', WEB_SERVICE_USUARIO = 'u', WEB_SERVICE_SENHA = 's' WHERE CODIGO_EMPRESA = 1");
    }
    EXPECT_TRUE(peer.Requests().empty());
}

TEST_F(Monitoramento, ACancelledTripIsRecordedAndARefusedCancellationLeavesItPending)
{
    // Starts from a trip already sent, with the number that the cancellation names.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A', PROTOCOLO_ENVIO_MONI = 57");
    peer.On("POST", "/sivirafull/Service.asmx",
            PeerReply{Resposta("CancelarViagem", 57, "Cancelada").toUtf8(), 200, "text/xml"});
    CancelamentoMonitoramento cancelamento = CancelaViagemMonitoramento(57, "700", {}, 1, true);

    EXPECT_EQ(cancelamento.resultado, 57);
    EXPECT_EQ(cancelamento.mensagem, "57 - Cancelada");
    const PeerRequest pedido = peer.Requests().back();
    EXPECT_EQ(pedido.headers.Value("SOAPAction"), "\"" + Ns + "/CancelarViagem\"");
    // Anomalia is the company's CODIGO_CANCELAMENTO, 12. The empty cnpj argument still goes out as
    // an empty element.
    EXPECT_EQ(CanonicalXml(pedido.Text()),
              CanonicalXml(
                  SoapEnvelope(XmlElement("CancelarViagem", Ns,
                                          E("Login", "frigorifico") + E("Senha", "sivira-123") + E("IdViagem", "57") +
                                              E("Identificador", "700") + E("Cnpj", "") + E("Anomalia", "12")))));
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "C");
    EXPECT_EQ(Romaneio("USUARIO_CANCELAMENTO_MONI"), UsuarioBanco());
    EXPECT_TRUE(cancelamento.xmlRetorno.contains("\"><CancelarViagemResponse><Id>57</Id>"))
        << cancelamento.xmlRetorno.toStdString();

    // The second cancellation meets a load list that already stands at "C", so the checks below
    // show that a refusal also takes back an earlier record.
    peer.On("POST", "/sivirafull/Service.asmx",
            PeerReply{Resposta("CancelarViagem", 0, "Viagem em curso").toUtf8(), 200, "text/xml"});
    cancelamento = CancelaViagemMonitoramento(57, "700", {}, 1, true);
    EXPECT_EQ(cancelamento.mensagem, "0 - Viagem em curso");
    // A refused cancellation empties the status and the cancellation date; it does not write the
    // "P" of a refused sending.
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "");
    EXPECT_EQ(Romaneio("DATA_CANCELAMENTO_MONI"), "");
}

TEST_F(Monitoramento, TheLocalServiceTakesTheTripAndItsCancellation)
{
    MonitoramentoLocal local;
    // Replaces the fixture's address, user and password together, since the local service has its
    // own; the peer gets no request in this test.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET WEB_SERVICE_URL = '" + local.UrlSivira() + "', WEB_SERVICE_USUARIO = '" +
        MonitoramentoLocal::UsuarioSivira + "', WEB_SERVICE_SENHA = '" + MonitoramentoLocal::SenhaSivira +
        "' WHERE CODIGO_EMPRESA = 1");
    const EnvioMonitoramento envio = EnviaViagemMonitoramento(1, 700, true);
    // The number is chosen by the local service, so the test requires just that it is above 0 and
    // stops otherwise, as the cancellation needs it.
    ASSERT_GT(envio.protocolo, 0) << envio.mensagem.toStdString();
    // The local service keeps its trips by load list number, as text, with the number it handed
    // out as the value; a cancellation removes the entry.
    EXPECT_EQ(local.ViagensSivira().value("700"), envio.protocolo);

    const CancelamentoMonitoramento cancelamento = CancelaViagemMonitoramento(envio.protocolo, "700", {}, 1, true);
    EXPECT_EQ(cancelamento.resultado, envio.protocolo) << cancelamento.mensagem.toStdString();
    EXPECT_TRUE(local.ViagensSivira().isEmpty());
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "C");
}
