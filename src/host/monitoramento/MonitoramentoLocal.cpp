/*
 * Answers for three monitoring services, each on a peer of its own whose rule leads to one Atende
 * method. Each method checks the credentials first, then takes the mutex, reads the operation from
 * the path or the SOAPAction header, and changes the records in memory. The peers run on separate
 * threads but share the mutex and the sequence, so a number drawn for one service isn't drawn
 * again for another. The getters return copies made under the same mutex, which lets a caller
 * inspect the state while requests arrive.
 */
#include "host/monitoramento/MonitoramentoLocal.h"

#include "platform/net/Json.h"

#include <QRegularExpression>

namespace {

PeerReply Responde(const Json& json, int status = 200)
{
    return {json.Text().toUtf8(), status};
}

/// The first value of the element of that local name in a SOAP request; empty when there is none.
QString Elemento(const QString& xml, const QString& nome)
{
    // Accepts a namespace prefix and attributes: <a:token xmlns="x">4471</a:token> gives 4471. The
    // text must run straight to a closing tag, so an element that holds other elements is passed
    // over.
    const QRegularExpression elemento("<(?:\\w+:)?" + nome + "(?:\\s[^>]*)?>([^<]*)</");
    const auto achado = elemento.match(xml);
    return achado.hasMatch() ? achado.captured(1) : QString();
}

QByteArray RespostaSoap(const QString& operacao, const QString& resultado)
{
    // The result carries %1 wherever this namespace belongs, and arg fills every such place at
    // once.
    const QString retorno = "http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno";
    return ("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + operacao +
            "Response xmlns=\"http://tempuri.org/\"><" + operacao + "Result>" + resultado.arg(retorno) + "</" +
            operacao + "Result></" + operacao + "Response></s:Body></s:Envelope>")
        .toUtf8();
}

QString Ok(bool ok)
{
    // The %1 stays in the text until RespostaSoap fills it.
    return QString("<TransacaoOk xmlns=\"%1\">") + (ok ? "true" : "false") + "</TransacaoOk>";
}

QString Erro(const QString& mensagem)
{
    // An error brings its own false TransacaoOk, so callers must not add another.
    return "<MensagensErro xmlns=\"%1\"><RetornoMensagem><Codigo>1</Codigo><Mensagem>" + mensagem +
           "</Mensagem></RetornoMensagem></MensagensErro>" + Ok(false);
}

} // namespace

// The peers already listen when this body runs; a request that came before its rule would get 404.
// They are declared after the mutex and the records, so they are destroyed first, and their
// threads have ended before the data that the handlers use goes away.
MonitoramentoLocal::MonitoramentoLocal()
{
    trafegus.On("", "/api/", [this](const PeerRequest& pedido) { return AtendeTrafegus(pedido); });
    apisul.On("POST", "/ApisulLog.Integracao.SMP.svc",
              [this](const PeerRequest& pedido) { return AtendeApisul(pedido); });
    sivira.On("POST", "/sivirafull/Service.asmx", [this](const PeerRequest& pedido) { return AtendeSivira(pedido); });
}

QMap<QString, int> MonitoramentoLocal::ViagensSivira() const
{
    const std::lock_guard lock(mutex);
    return viagensSivira;
}

PeerReply MonitoramentoLocal::AtendeSivira(const PeerRequest& pedido)
{
    // The header may be quoted and holds a path; only its last segment counts, so
    // "x/CancelarViagem" gives CancelarViagem.
    const QString operacao = pedido.headers.Value("SOAPAction").remove('"').section('/', -1);
    const QString xml = pedido.Text();
    // A refusal is told by Id 0 and its message, still with HTTP status 200. Trips never get 0, as
    // the sequence is incremented before use.
    const auto responde = [&](int id, const QString& mensagem) {
        return PeerReply{("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><" +
                          operacao + "Response xmlns=\"" + UrlSivira() + "\"><" + operacao + "Result><Id>" +
                          QString::number(id) + "</Id><Mensagem>" + mensagem + "</Mensagem></" + operacao +
                          "Result></" + operacao + "Response></soap:Body></soap:Envelope>")
                             .toUtf8(),
                         200, "text/xml; charset=utf-8"};
    };
    if (Elemento(xml, "Login") != UsuarioSivira || Elemento(xml, "Senha") != SenhaSivira)
        return responde(0, "Usuário ou senha inválidos");
    // The peer's own lock covers only its own handlers; this one also guards against the other two
    // services and the getters.
    const std::lock_guard lock(mutex);
    if (operacao == "ImportarViagem") {
        const QString romaneio = Elemento(xml, "Identificador");
        // The deliveries are looked for as literal text, so the tag must have neither prefix nor
        // attributes.
        if (romaneio.isEmpty() || !xml.contains("<Entregas>"))
            return responde(0, "Viagem sem entregas");
        // Importing a load list again replaces its number, and the earlier one no longer cancels
        // it.
        viagensSivira[romaneio] = ++sequencia;
        return responde(sequencia, "Viagem importada");
    }
    if (operacao == "CancelarViagem") {
        const int id = Elemento(xml, "IdViagem").toInt();
        const QString romaneio = Elemento(xml, "Identificador");
        // Both values must belong together: a load list imported as 3 isn't cancelled by IdViagem
        // 2.
        if (viagensSivira.value(romaneio) != id)
            return responde(0, "Viagem não encontrada");
        viagensSivira.remove(romaneio);
        return responde(id, "Viagem cancelada");
    }
    return responde(0, "Operação desconhecida");
}

QMap<QString, QStringList> MonitoramentoLocal::Cadastros() const
{
    const std::lock_guard lock(mutex);
    return cadastros;
}

QMap<QString, int> MonitoramentoLocal::Viagens() const
{
    const std::lock_guard lock(mutex);
    return viagens;
}

QStringList MonitoramentoLocal::SMPs() const
{
    const std::lock_guard lock(mutex);
    return smps;
}

PeerReply MonitoramentoLocal::AtendeTrafegus(const PeerRequest& pedido)
{
    const QString basica =
        "Basic " + QString::fromLatin1((QString(UsuarioTrafegus) + ':' + SenhaTrafegus).toUtf8().toBase64());
    // The whole header is compared. A wrong login gives 401 before the application header is
    // looked at, which gives 403.
    if (pedido.headers.Value("Authorization") != basica)
        return Responde(Json::Object({{"error", "credenciais inválidas"}}), 401);
    if (pedido.headers.Value("X-App-Trafegus") != AplicacaoTrafegus)
        return Responde(Json::Object({{"error", "aplicação não autorizada"}}), 403);

    const std::lock_guard lock(mutex);
    // "/api/viagem/8001/status" gives viagem, 8001 and status; value() yields an empty string for
    // a part that isn't there.
    const QStringList partes = pedido.path.mid(QString("/api/").size()).split('/');
    const QString tipo = partes.value(0);
    // The kinds that can be registered, each with the field that returns its code on registration.
    // An assistant's code comes back as codigo_embarcador.
    static const QMap<QString, QString> codigos{{"veiculo", "codigo_veiculo"},
                                                {"motorista", "codigo_motorista"},
                                                {"ajudante", "codigo_embarcador"},
                                                {"transportador", "codigo_transportador"}};
    if (pedido.verb == "GET" && codigos.contains(tipo)) {
        // A known record is found by its key; an unknown one has an empty code.
        const int posicao = cadastros.value(tipo).indexOf(partes.value(1));
        // The code is the position counted from 1, which matches the count given on registration:
        // the second vehicle registered gets "2" and is found as "2".
        return Responde(Json::Object({{"codigo", posicao < 0 ? QString() : QString::number(posicao + 1)}}));
    }
    // Lookups have returned by now, as they need no body. For the rest, unreadable JSON gives 400
    // even if the resource is unknown.
    Json corpo;
    try {
        corpo = Json::Parse(pedido.Text().trimmed());
    } catch (const std::exception&) {
        return Responde(Json::Object({{"error", "JSON inválido"}}), 400);
    }
    if (pedido.verb == "POST" && codigos.contains(tipo)) {
        // The body must be an object with an array named after the kind, holding exactly one
        // record.
        if (!corpo.IsObject() || !corpo.Has(tipo) || corpo[tipo].Count() != 1)
            return Responde(Json::Object({{"error", Json::Array({Json("registro ausente")})}}), 422);
        const Json& registro = corpo[tipo][0];
        // The key is the value of the record's first item, whatever its name. A key registered
        // twice is listed twice; a lookup finds the first.
        const QString chave = registro.Items().empty() ? QString() : registro.Items().front().AsString();
        cadastros[tipo] << chave;
        return Responde(Json::Object({{codigos[tipo], QString::number(cadastros[tipo].size())}}));
    }
    if (pedido.verb == "POST" && tipo == "viagem") {
        if (!corpo.IsObject() || !corpo.Has("viagem") || corpo["viagem"].Count() != 1)
            return Responde(Json::Object({{"mensagem", Json::Array({Json("viagem ausente")})}}), 422);
        // Codes start above 8000: if this is the first number drawn, the trip is 8001.
        const QString codigo = QString::number(8000 + ++sequencia);
        viagens[codigo] = 1;
        return Responde(Json::Object({{"viagem", Json::Object({{"cod_viagem", codigo}})}}));
    }
    if (pedido.verb == "PUT" && tipo == "viagem" && partes.value(2) == "status" && viagens.contains(partes.value(1))) {
        // A body without the status gives 0, which is refused below like any value but 1 and 2.
        const int novo = corpo.IsObject() && corpo.Has("status_viagem")
                             ? static_cast<int>(corpo["status_viagem"]["id_novo_status"].AsInteger())
                             : 0;
        if (novo != 1 && novo != 2)
            return Responde(Json::Object({{"error", "status inválido"}}), 422);
        // The requested status and the stored one differ by one, because 1 is stored on insertion:
        // asking for 1 stores 2, asking for 2 stores 3.
        viagens[partes.value(1)] = novo == 1 ? 2 : 3;
        return Responde(Json::Object({{"status", "ok"}}), 201);
    }
    // A status change for a trip that was never inserted also ends here.
    return Responde(Json::Object({{"error", "recurso desconhecido"}}), 404);
}

PeerReply MonitoramentoLocal::AtendeApisul(const PeerRequest& pedido)
{
    const QString acao = pedido.headers.Value("SOAPAction").remove('"');
    const QString operacao = acao.section('/', -1);
    const QString xml = pedido.Text();
    const auto responde = [&](const QString& resultado) {
        return PeerReply{RespostaSoap(operacao, resultado), 200, "text/xml; charset=utf-8"};
    };
    // A missing or non-numeric token reads as 0 and is refused. Errors travel inside the SOAP
    // result, with HTTP status 200.
    if (Elemento(xml, "token").toInt() != TokenApisul)
        return responde(Erro("Token inválido"));

    const std::lock_guard lock(mutex);
    // Built in the form in which InsereSMP stores it, such as "901/2026"; the insertion itself
    // doesn't use it.
    const QString smp = Elemento(xml, "NumeroSMP") + "/" + Elemento(xml, "AnoSMP");
    if (operacao == "InsereSMP") {
        if (Elemento(xml, "CNPJTransportadora").isEmpty() || !xml.contains("SMPPontoModeloIntegracao"))
            return responde(Erro("SMP sem transportadora ou sem pontos"));
        const QString numero = QString::number(900 + ++sequencia);
        smps << numero + "/2026";
        const QString proprio = "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno";
        // Two namespaces meet here: %1 is left for RespostaSoap, while the year and number take
        // the one in proprio. The year must match the one stored above, since the client sends
        // both back to find the SMP.
        return responde("<MensagensErro xmlns=\"%1\"/>" + Ok(true) +
                        "<MensagensAviso xmlns=\"%1\"/><MensagensSucesso xmlns=\"%1\"><RetornoMensagem><Codigo>1"
                        "</Codigo><Mensagem>SMP aguardando início de viagem</Mensagem></RetornoMensagem>"
                        "</MensagensSucesso><AnoSMP xmlns=\"" +
                        proprio + "\">2026</AnoSMP><NumeroSMP xmlns=\"" + proprio + "\">" + numero + "</NumeroSMP>");
    }
    // Everything but an insertion needs a declared SMP, so an unknown operation on an unknown SMP
    // is answered with this error.
    if (!smps.contains(smp))
        return responde(Erro("SMP " + smp + " não encontrada"));
    const QString proprio = "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno";
    if (operacao == "BuscaSMP")
        return responde(Ok(true) + "<SMP xmlns=\"" + proprio +
                        "\"><Status xmlns=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo\">"
                        "AGUARDANDO INICIO</Status></SMP>");
    if (operacao == "CancelaSMP") {
        // Once removed, a further search or cancellation gets the "não encontrada" error.
        smps.removeAll(smp);
        return responde(Ok(true) + "<SMPCancelada xmlns=\"" + proprio + "\">true</SMPCancelada>");
    }
    return responde(Erro("Operação não disponível: " + operacao));
}
