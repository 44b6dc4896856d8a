/*
 * Sends a load list's trip to an outside monitoring service over SOAP, or cancels one there, and
 * can store the outcome. Both public functions read the company's settings first and return early
 * when these allow no call. To send, queries fill a tree of wire objects (trip, deliveries,
 * invoices, items), which is written out as an XML copy and then passed to the service. The reply
 * supplies a number and a message, and the database is updated only when grava is set. Exceptions
 * raised after the settings are read become the message and do not reach the caller.
 */
#include "logistics/monitoramento/ViagemMonitoramento.h"

#include "frame/U_TALVO.h"
#include "logistics/monitoramento/ViagemMonitoramento.sql.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "services/sivira/WSIntegracaoRavex.h"
#include "services/wire/Registry.h"

#include <QDateTime>
#include <QXmlStreamWriter>

using sql = ViagemMonitoramento_sql;

namespace {

// Chooses only the operation name written in the XML copies; the service's methods are called
// directly.
enum class TServico { ImportarViagem, CancelarViagem };

// Everything that is not ImportarViagem gets the other name, so a third value would need a branch
// of its own.
QString NomeServico(TServico servico)
{
    return servico == TServico::ImportarViagem ? "ImportarViagem" : "CancelarViagem";
}

// A company whose LAYOUT_INTEGRACAO differs from this is treated as not using the service.
const QString ServicoR = "R";

/// A date-time as the run-time carries it: the database's value, taken as UTC.
QString DataHora(const TField& campo)
{
    // The Z is literal text and no time zone is applied: 14:30 in the database goes out as
    // 14:30:00.000Z. In this mask mm is the month and nn the minutes.
    return FormatDateTime("yyyy-mm-dd'T'hh:nn:ss'.000Z'", campo.AsDateTime());
}

QString DataHora(TDateTime valor)
{
    return FormatDateTime("yyyy-mm-dd'T'hh:nn:ss'.000Z'", valor);
}

/// An exact decimal, with a point and no grouping.
QString Decimal(const TField& campo)
{
    // Works on the field's text and so never passes through a double: "12,5" becomes "12.5". It
    // swaps commas only and would not remove a thousands separator.
    return campo.AsString().replace(',', '.');
}

/// A total with one decimal, its half rounded away from zero as the decimal that it sums.
QString UmaDecimal(double valor)
{
    return FormatPlain(valor, 1);
}

// LeParametros does not check cancelamento, so it may be blank; only the cancellation uses it.
struct Parametros {
    QString url, usuario, senha, cancelamento;
};

/// The company's service, or the message that stops the call; nothing at all when the company does not monitor
/// its trips with this service.
std::optional<Parametros> LeParametros(double empresa, QString& mensagem)
{
    const auto par = CriaQuery(sql::Q_Parametros, {{"CODIGO_EMPRESA", empresa}});
    // Leaves mensagem untouched, and that is how a caller tells a company that does not use the
    // service from one whose settings are incomplete.
    if (par["UTILIZA_MONITORAMENTO_VIAGEM"].AsInteger() != 1 || par["LAYOUT_INTEGRACAO"].AsString() != ServicoR)
        return std::nullopt;
    const Parametros lidos{par["WEB_SERVICE_URL"].AsString(), par["WEB_SERVICE_USUARIO"].AsString(),
                           par["WEB_SERVICE_SENHA"].AsString(), par["CODIGO_CANCELAMENTO"].AsString()};
    // Only the first missing setting is reported, in the order URL, user, password.
    if (IsBlank(lidos.url))
        mensagem = "URL do webservice não está parametrizado!";
    else if (IsBlank(lidos.usuario))
        mensagem = "O Usuário do webservice não está parametrizado!";
    else if (IsBlank(lidos.senha))
        mensagem = "A Senha do webservice não está parametrizado!";
    else
        return lidos;
    return std::nullopt;
}

// Adds one item to the invoice for each row of Q_Itens, numbered from 1. The rows come from the
// invoice, but the lots are looked up by order and product, which is why both keys are passed in.
void MontaItens(wire::Object& nota, double pedido, double notaSaida)
{
    int sequencia = 0;
    for (TDataSet& linha : CriaQuery(sql::Q_Itens, {{"SEQUENCIAL_NOTA_SAIDA", notaSaida}})) {
        const auto lotes = CriaQuery(
            sql::Q_Lotes, {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_PRODUTO", linha["SEQUENCIAL_PRODUTO"].Value()}});
        // With a count of 0 the gross weight stays "0" and neither date is sent.
        const bool temLotes = lotes["ITENS"].AsInteger() > 0;
        QString bruto = "0";
        if (temLotes) {
            const double pesoLotes = lotes["PESO_LOTES"].AsFloat();
            // The packaging's tare stands in only when the lots' tare is null; a lot tare of 0 is
            // used as it is.
            const double tara =
                lotes["TARA_LOTES"].IsNull() ? lotes["TARA_EMBALAGENS"].AsFloat() : lotes["TARA_LOTES"].AsFloat();
            // When the lots carry no weight, the shipped weight goes out without tare. Otherwise
            // lots of 40 and a tare of 1.2 give "41.2". Fifteen significant digits drop the binary
            // tail of a sum, so 0.1 + 0.2 reads "0.3".
            bruto = pesoLotes == 0 ? Decimal(lotes["PESO_EXPEDIDO"]) : QString::number(pesoLotes + tara, 'g', 15);
        }
        // The reference is kept because the validity and manufacture members are set further down,
        // depending on the lots.
        wire::Object& item = nota.Append("Itens")
                                 .Set("Sequencia", ++sequencia)
                                 .Set("Codigo", linha["CODIGO_PRODUTO"].AsString())
                                 .Set("Descricao", linha["DESCRICAO"].AsString())
                                 .Set("Unidade", linha["UNIDADE"].AsString())
                                 .Set("Quantidade", Decimal(linha["QUANTIDADE"]))
                                 .Set("ValorUnitario", Decimal(linha["VALOR_UNITARIO"]))
                                 .Set("PesoUnitario", Decimal(linha["PESO"]))
                                 .Set("PesoTotalBruto", bruto)
                                 .Set("PesoTotalLiquido", Decimal(linha["PESO"]))
                                 .Set("PesoLiquidoUnitario", "0")
                                 .Set("CubagemUnitaria", "0")
                                 .Set("Lote", " ");
        // A product without lots, or whose lots carry no dates, sends no dates and 0 days of validity: counted from
        // an empty date, the days would run some hundred years back.
        if (temLotes && !lotes["VALIDADE"].IsNull()) {
            item.Set("ValidoAte", DataHora(lotes["VALIDADE"]));
            // Counts from DataHoraServidor() to the expiry: ten days ahead gives 10, and a lot
            // that expired three days ago gives -3.
            item.Set("DiasValidade",
                     static_cast<int>(lotes["VALIDADE"].AsDateTime().Days() - DataHoraServidor().Days()));
        } else
            item.Set("DiasValidade", 0);
        // Tested apart from the expiry, since lots may have one date without the other.
        if (temLotes && !lotes["FABRICACAO"].IsNull())
            item.Set("FabricadoEm", DataHora(lotes["FABRICACAO"]));
    }
}

/// The delivery's invoices; answers the delivery's weight and value.
std::pair<double, double> MontaNotas(wire::Object& entrega, double romaneio, const TDataSet& lugar)
{
    // Place and customer together select the invoices, both taken from the delivery's row.
    auto notas = CriaQuery(sql::Q_Notas, {{"SEQUENCIAL_ROMANEIO", romaneio},
                                          {"SEQUENCIAL_LOCAL_ENTREGA", lugar["SEQUENCIAL_LOCAL_ENTREGA"].Value()},
                                          {"CODIGO_CLIENTE", lugar["CODIGO_CLIENTE"].Value()}});
    TDateTime estimativa;
    // This needs a pass of its own, because every invoice of the delivery carries the latest
    // estimate. With estimates of 10:00 and 15:00, both invoices say 15:00, as start and as end.
    for (TDataSet& nota : notas)
        estimativa = std::max(estimativa, nota["ESTIMATIVA"].AsDateTime());
    double peso = 0, valor = 0;
    for (TDataSet& nota : notas) {
        peso += nota["PESO_BRUTO"].AsFloat();
        valor += nota["VALOR_TOTAL"].AsFloat();
        wire::Object& nf = entrega.Append("NotasFiscais")
                               .Set("Sequencia", static_cast<int>(nota["ORDEM_CARREGAMENTO"].AsInteger()))
                               .Set("Numero", nota["NOTA_SAIDA"].AsString())
                               .Set("Serie", static_cast<int>(nota["SERIE"].AsInteger()))
                               .Set("TipoOperacao", "E")
                               .Set("Referencia", nota["RAZAO_SOCIAL"].AsString())
                               .Set("EstimativaInicio", DataHora(estimativa))
                               .Set("EstimativaFim", DataHora(estimativa))
                               .Set("Peso", Decimal(nota["PESO_BRUTO"]))
                               .Set("PesoLiquido", Decimal(nota["PESO_LIQUIDO"]))
                               .Set("Cubagem", "0")
                               .Set("Valor", Decimal(nota["VALOR_TOTAL"]))
                               .Set("Observacoes", nota["OBSERVACOES"].AsString())
                               .Set("CodigoVendedor", nota["CODIGO_REPRESENTANTE"].AsString())
                               .Set("NomeVendedor", nota["NOME_VENDEDOR"].AsString())
                               .Set("FoneVendedor", nota["FONE_VENDEDOR"].AsString())
                               .Set("EmailVendedor", nota["EMAIL_VENDEDOR"].AsString())
                               .Set("DivisaoEmpresarial", 1)
                               .Set("QtdCaixas", 0)
                               .Set("OrdemEspecial", false)
                               .Set("NumeroPedido", wire::Value());
        // These members are sent as a single space instead of being left unset.
        for (const char* vazio : {"CodigoPromotor", "CodigoSupervisor", "CodigoGerente", "NomeSupervisor",
                                  "FoneSupervisor", "EmailSupervisor", "NomePromotor", "FonePromotor", "EmailPromotor",
                                  "NomeGerente", "FoneGerente", "EmailGerente"})
            nf.Set(vazio, " ");
        MontaItens(nf, nota["SEQUENCIAL_PEDIDO"].AsFloat(), nota["SEQUENCIAL_NOTA_SAIDA"].AsFloat());
    }
    // The sums are returned unrounded; the caller rounds them for the delivery and adds the exact
    // value to the trip's total.
    return {peso, valor};
}

/// The trip of a load list, or of its transshipment loads, with what the service needs to follow it.
std::unique_ptr<wire::Object> MontaViagem(double romaneio)
{
    // The trip is returned even when the load list has no row in Q_Viagem. It then holds only the
    // three members set next and the two estimates set at the end.
    auto viagem = wire::Object::New(QString(Sivira) + ".Viagem");
    viagem->Set("ViagemPrioritaria", 0).Set("QtdCaixas", 0).Set("PossuiOrdemEspecial", false);
    const auto dados = CriaQuery(sql::Q_Viagem, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    TDateTime inicio, fim;
    if (!dados.IsEmpty()) {
        viagem->Set("Identificador", dados["SEQUENCIAL_ROMANEIO"].AsString())
            .Set("IdCliente", 0)
            .Set("IdEmbarcador", 0)
            .Set("IdUnidade", 0)
            .Set("IdCooperativa", 0)
            .Set("CNPJUnidade", dados["CGC"].AsString())
            .Set("IdTransportadora", static_cast<int>(dados["SEQUENCIAL_TRANSPORTADORA"].AsInteger()))
            .Set("CodigoOrigem", dados["CODIGO_MUNICIPIO_IBGE"].AsString())
            .Set("Origem", " ")
            .Set("CodigoDestino", dados["SEQUENCIAL_REGIAO_VENDA"].AsString())
            .Set("Destino", dados["NOME_REGIAO"].AsString())
            .Set("TemperaturaMinima", static_cast<int>(dados["TEMPERATURA_MINIMA"].AsInteger()))
            .Set("TemperaturaMaxima", static_cast<int>(dados["TEMPERATURA_MAXIMA"].AsInteger()))
            .Set("Produto", " ")
            .Set("Observacoes", " ")
            .Set("Motorista", dados["MOTORISTA"].AsString())
            .Set("Placa", dados["PLACA_VEICULO"].AsString())
            .Set("FoneMotorista", dados["FONE_MOTORISTA"].AsString())
            .Set("Tipo", dados["TIPO_MONITORAMENTO"].AsString())
            .Set("Peso", Decimal(dados["PESO_BRUTO"]))
            .Set("Cubagem", "0");
        double total = 0;
        auto lugares = CriaQuery(sql::Q_Entregas, {{"SEQUENCIAL_ROMANEIO", romaneio}});
        // Every delivery is expected when the last of them is.
        TDateTime estimativa;
        // Runs through all the deliveries before the first is written, since each one carries this
        // latest estimate.
        for (TDataSet& lugar : lugares)
            estimativa = std::max(estimativa, lugar["ESTIMATIVA"].AsDateTime());
        for (TDataSet& lugar : lugares) {
            // A running value of zero counts as unset.
            inicio = inicio == TDateTime() || estimativa < inicio ? estimativa : inicio;
            // The estimate is the same on each pass, so start and end finish equal to it. Without
            // deliveries both stay at the zero date.
            fim = fim == TDateTime() || estimativa > fim ? estimativa : fim;
            wire::Object& entrega = viagem->Append("Entregas")
                                        .Set("Sequencia", static_cast<int>(lugar["SEQUENCIA"].AsInteger()))
                                        .Set("Codigo", lugar["CODIGO"].AsString())
                                        .Set("Referencia", lugar["REFERENCIA"].AsString())
                                        .Set("Latitude", Decimal(lugar["LATITUDE"]))
                                        .Set("Longitude", Decimal(lugar["LONGITUDE"]))
                                        .Set("EstimativaInicio", DataHora(estimativa))
                                        .Set("EstimativaFim", DataHora(estimativa))
                                        .Set("Cubagem", "0")
                                        .Set("Endereco", lugar["ENDERECO"].AsString())
                                        .Set("Bairro", lugar["BAIRRO"].AsString())
                                        .Set("Cidade", lugar["CIDADE"].AsString())
                                        .Set("QtdCaixas", 0)
                                        .Set("TempoEntrega", wire::Value());
            // Has to run before Valor and Peso are set, as they are the sums over the invoices it
            // adds.
            const auto [peso, valor] = MontaNotas(entrega, romaneio, lugar);
            entrega.Set("Valor", UmaDecimal(valor)).Set("Peso", UmaDecimal(peso));
            // Adds the exact value so that the deliveries' rounding does not pile up: two
            // deliveries of 10.04 go out as 10.0 each, but the trip as 20.1.
            total += valor;
        }
        // The value is summed from the deliveries, whereas the trip's weight was taken from
        // Q_Viagem.
        viagem->Set("Valor", UmaDecimal(total));
    }
    viagem->Set("EstimativaInicio", DataHora(inicio)).Set("EstimativaFim", DataHora(fim));
    return viagem;
}

} // namespace

namespace {

/// A copy of a message as the load list keeps it: the envelope, the operation in the service's namespace and the
/// object, each property an element in declaration order. A request carries the login and an empty password.
class CopiaXML {
public:
    // Opens the envelope, the body and the operation's element and leaves them open for Texto to
    // fill and close. One object therefore produces one document.
    CopiaXML(TServico servico, bool retorno, const QString& ns) : operacao(NomeServico(servico)), retorno(retorno)
    {
        escritor.writeStartElement("soap:Envelope");
        escritor.writeAttribute("xmlns:soap", "schemas.xmlsoap.org/soap/envelope/");
        escritor.writeAttribute("xmlns:xsd", "w3.org/2001/XMLSchema");
        escritor.writeAttribute("xmlns:xsi", "w3.org/2001/XMLSchema-instance");
        escritor.writeStartElement("Body");
        escritor.writeStartElement(retorno ? operacao + "Response" : operacao);
        // Applies to the operation's element just started, so the elements inside inherit the
        // namespace. Both public functions pass the service's URL here.
        escritor.writeDefaultNamespace(ns);
    }

    QString Texto(const wire::Object& objeto, const QString& login)
    {
        if (!retorno) {
            escritor.writeTextElement("Login", login);
            // The copy goes back to the caller and may be stored, so it leaves out the password,
            // which is passed only to the service call.
            escritor.writeTextElement("Senha", QString());
        }
        EscreveObjetoXML(objeto);
        // Closes every element still open; texto is complete only after this. The XML declaration
        // is then put in front by hand, as the writer was never told to start a document.
        escritor.writeEndDocument();
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + texto;
    }

private:
    // Walks the contract and the slots by the same index, elements[i] describing Slots()[i], so
    // the output follows the contract and not the order of the Set calls. It calls itself for
    // nested lists, at most from trip to delivery, invoice and item.
    void EscreveObjetoXML(const wire::Object& objeto)
    {
        const wire::Type& tipo = objeto.Contract();
        // In a reply the object repeats the operation's name, so one ImportarViagemResponse stands
        // inside another. In a request it takes the name of its type, such as Viagem.
        escritor.writeStartElement(retorno ? operacao + "Response" : tipo.name);
        for (size_t i = 0; i < tipo.elements.size(); ++i) {
            const wire::Element& elemento = tipo.elements[i];
            const wire::Value& valor = objeto.Slots()[i].value;
            switch (elemento.type->kind) {
            case wire::Kind::Contract:
                if (!valor.AsObject())
                    escritor.writeEmptyElement(elemento.name);
                break;
            case wire::Kind::List:
                escritor.writeStartElement(elemento.name);
                // IsList() is tested before AsList() because a list that was never filled may hold
                // no list value. The element itself is written either way.
                if (Aninhada(tipo.name, elemento.name) && valor.IsList())
                    for (const wire::Value& item : valor.AsList())
                        EscreveObjetoXML(*item.AsObject());
                escritor.writeEndElement();
                break;
            default:
                escritor.writeTextElement(elemento.name, TextoDe(elemento.type->kind, valor));
            }
        }
        escritor.writeEndElement();
    }

    /// Only the trip's tree is written out; any other list is an empty element.
    static bool Aninhada(const QString& classe, const QString& lista)
    {
        return (classe == "Viagem" && lista == "Entregas") || (classe == "Entrega" && lista == "NotasFiscais") ||
               (classe == "NotaFiscal" && lista == "Itens");
    }

    static QString TextoDe(wire::Kind tipo, const wire::Value& valor)
    {
        // An absent value still leaves its element in the copy, with no text in it.
        if (valor.IsAbsent())
            return {};
        // The copy spells these with a capital, unlike the lower-case true and false of XML
        // Schema.
        if (tipo == wire::Kind::Boolean)
            return valor.AsBoolean() ? "True" : "False";
        if (tipo == wire::Kind::DateTime) {
            // A text ending in Z is read as UTC and shown in local time: 14:30:00.000Z reads
            // 11:30:00 where the clock is three hours behind UTC. A text that is no ISO date gives
            // an invalid time, which prints as an empty string.
            QDateTime momento = QDateTime::fromString(valor.AsString(), Qt::ISODateWithMs);
            return momento.toLocalTime().toString("yyyy-MM-dd hh:mm:ss");
        }
        return valor.AsString();
    }

    const QString operacao;
    const bool retorno;
    // Must be declared before escritor, which keeps its address: members are built in this order
    // and destroyed in reverse, so the text outlives its writer.
    QString texto;
    QXmlStreamWriter escritor{&texto};
};

// The login is written only into a request, so callers pass an empty one for a reply.
QString GeraXMLMonitoramento(const wire::Object& objeto, const QString& login, TServico servico, bool retorno,
                             const QString& ns)
{
    return CopiaXML(servico, retorno, ns).Texto(objeto, login);
}

// Sending and cancelling share this wording, so a failed cancellation opens with the same words.
QString Falha(const std::exception& erro)
{
    return "Falha no envio do XML. Erro: " + QString::fromUtf8(erro.what());
}

} // namespace

EnvioMonitoramento EnviaViagemMonitoramento(double empresa, double romaneio, bool grava)
{
    EnvioMonitoramento envio;
    // Stands outside the try, so an error while reading the settings reaches the caller as an
    // exception.
    const auto parametros = LeParametros(empresa, envio.mensagem);
    if (!parametros)
        return envio;
    try {
        const auto servico = GetSiviraFullWebServiceSoap(false, parametros->url);
        const auto viagem = MontaViagem(romaneio);
        // Made before the call, so the caller still gets the request's copy when the service
        // fails.
        envio.xmlEnvio =
            GeraXMLMonitoramento(*viagem, parametros->usuario, TServico::ImportarViagem, false, parametros->url);
        const auto resposta = servico.ImportarViagem(parametros->usuario, parametros->senha, *viagem);
        // A missing reply is raised as an error, so it ends in the same handler as a failed call.
        if (!resposta)
            Raise("Resposta sem retorno");
        envio.xmlRetorno = GeraXMLMonitoramento(*resposta, {}, TServico::ImportarViagem, true, parametros->url);
        envio.protocolo = static_cast<int>(resposta->Integer("Id"));
        // An Id of 42 with the text "Recebido" gives "42 - Recebido". The Id is not tested, so
        // whatever number the service returns is kept as the protocol.
        envio.mensagem = QString::number(envio.protocolo) + " - " + resposta->String("Mensagem");
        // By this point the service has already answered. If the update fails, the handler
        // replaces the message, but the protocol and both XML copies stay in the result.
        if (grava)
            ExecSQL(sql::GravaEnvioMonitoramento, {{"XML_ENVIO", envio.xmlEnvio},
                                                   {"XML_RETORNO", envio.xmlRetorno},
                                                   {"PROTOCOLO", envio.protocolo},
                                                   {"SEQUENCIAL_ROMANEIO", romaneio}});
    } catch (const std::exception& erro) {
        envio.mensagem = Falha(erro);
    }
    return envio;
}

// The load list comes as text and goes to the service unchanged; it becomes a number only for the
// update.
CancelamentoMonitoramento CancelaViagemMonitoramento(int idViagem, const QString& romaneio, const QString& cnpj,
                                                     double empresa, bool grava)
{
    CancelamentoMonitoramento cancelamento;
    const auto parametros = LeParametros(empresa, cancelamento.mensagem);
    if (!parametros)
        return cancelamento;
    try {
        const auto servico = GetSiviraFullWebServiceSoap(false, parametros->url);
        // No copy of this request is made; only the reply's XML is returned.
        const auto resposta = servico.CancelarViagem(parametros->usuario, parametros->senha, idViagem, romaneio, cnpj,
                                                     parametros->cancelamento);
        if (!resposta)
            Raise("Resposta sem retorno");
        cancelamento.xmlRetorno = GeraXMLMonitoramento(*resposta, {}, TServico::CancelarViagem, true, parametros->url);
        cancelamento.resultado = static_cast<int>(resposta->Integer("Id"));
        cancelamento.mensagem = QString::number(cancelamento.resultado) + " - " + resposta->String("Mensagem");
        // The conversion of romaneio happens only when storing, after the service has answered. A
        // text that is not a number fails here and ends as a failure message, although the
        // cancellation was already sent.
        if (grava)
            ExecSQL(sql::GravaCancelamentoMonitoramento,
                    {{"RESULTADO", cancelamento.resultado}, {"SEQUENCIAL_ROMANEIO", StrToFloat(romaneio)}});
    } catch (const std::exception& erro) {
        // Only the message is replaced; resultado and the reply's copy keep what they had received
        // before the failure.
        cancelamento.mensagem = Falha(erro);
    }
    return cancelamento;
}
