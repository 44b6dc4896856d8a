#include "host/sefaz/AutoridadeLocal.h"

#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/xml/XmlSchema.h"
#include "platform/xml/XmlSignature.h"

#include <QRegularExpression>

namespace {

constexpr char Soap11[] = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr char Soap12[] = "http://www.w3.org/2003/05/soap-envelope";

struct Envelope {
    bool soap11 = false;

    PeerReply Responder(const QString& corpo, int status = 200) const
    {
        const QString xml = QString(R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="%1">)")
                                .arg(soap11 ? Soap11 : Soap12) +
                            MontarTag("soap:Body", corpo) + "</soap:Envelope>";
        return {xml.toUtf8(), status, soap11 ? "text/xml; charset=utf-8" : "application/soap+xml; charset=utf-8"};
    }

    PeerReply Falha(const QString& motivo) const
    {
        const QString texto = XmlEscape(motivo);
        return Responder(
            MontarTag("soap:Fault", soap11 ? MontarTag("faultcode", "soap:Server") + MontarTag("faultstring", texto)
                                           : MontarTag("soap:Reason", MontarTag("soap:Text", texto))),
            500);
    }
};

} // namespace

AutoridadeLocal::AutoridadeLocal(Familia familia, const QString& esquemas)
    : familia(std::move(familia)), esquemas(esquemas)
{
    peer.On("POST", "/", std::bind_front(&AutoridadeLocal::Responder, this));
}

void AutoridadeLocal::Atender(const QString& raiz, const QString& versao, const QString& esquema, Servico servico)
{
    atendimentos[raiz + '|' + versao] = {esquema, std::move(servico)};
}

TDateTime AutoridadeLocal::Agora()
{
    return NowAt(BrasiliaUtcOffsetMinutes);
}

QString AutoridadeLocal::Carimbo(TDateTime local)
{
    return BrasiliaDateTime(local);
}

bool AutoridadeLocal::EmitidoDepois(const QString& dhEmi)
{
    const auto emissao = TKitGovUtils::MomentoLocal(dhEmi);
    return emissao && *emissao > Now();
}

AutoridadeLocal::DataDoEvento AutoridadeLocal::JulgarDataDoEvento(const QString& dhEvento, const QString& dhEmi,
                                                                  const QString& dhAutorizacao)
{
    const auto evento = TKitGovUtils::MomentoLocal(dhEvento);
    if (!evento)
        return DataDoEvento::Aceita;
    const auto antes = [&evento](const QString& momento) {
        const auto outro = TKitGovUtils::MomentoLocal(momento);
        return outro && *evento < *outro;
    };
    return antes(dhEmi)           ? DataDoEvento::AntesDaEmissao
           : antes(dhAutorizacao) ? DataDoEvento::AntesDaAutorizacao
           : *evento > Now()      ? DataDoEvento::DepoisDoProcessamento
                                  : DataDoEvento::Aceita;
}

std::optional<AutoridadeLocal::Status>
AutoridadeLocal::RecusaDaDataDoEvento(const QString& dhEvento, const QString& dhEmi, const QString& documento)
{
    switch (JulgarDataDoEvento(dhEvento, dhEmi)) {
    case DataDoEvento::AntesDaEmissao:
        return Status{"634", "Rejeição: A data do evento não pode ser menor que a data de emissão do " + documento};
    case DataDoEvento::DepoisDoProcessamento:
        return Status{"635", "Rejeição: A data do evento não pode ser maior que a data do processamento"};
    case DataDoEvento::AntesDaAutorizacao:
    case DataDoEvento::Aceita:
        break;
    }
    return std::nullopt;
}

bool AutoridadeLocal::BemAssinado(const QString& documento)
{
    return IsSignatureIntact(XmlDocument::Parse(documento));
}

std::optional<QString> AutoridadeLocal::ConferirDetalheDoEvento(const QString& evento, const QString& elemento,
                                                                const QString& esquema) const
{
    const auto documento = XmlDocument::Parse(evento);
    const XmlNode det = documento.Root().Find(XmlName("detEvento"));
    const XmlNode detalhe = !det || det.Children().empty() ? XmlNode() : det.Children().front();
    if (elemento.isEmpty() || !detalhe || detalhe.LocalName() != elemento)
        return "Rejeição: Tipo do evento ou detalhe do evento inválido";
    XmlDocument avulso;
    avulso.InsertCopy(detalhe);
    if (const auto erros = XmlSchema::Load(JoinPath(esquemas, esquema)).Validate(avulso); !erros.empty())
        return "Falha no schema XML: " + erros.front().message;
    return std::nullopt;
}

QString AutoridadeLocal::DocumentosDistribuidos(const QStringList& documentos, const QString& pedido,
                                                const QString& esquema, QString& ultimo)
{
    const qint64 depoisDe = ExtrairValorTag("ultNSU", pedido).toLongLong();
    const QString especifico = ExtrairValorTag("NSU", pedido);
    QString lote;
    qint64 nsu = 0;
    for (const QString& documento : documentos) {
        ++nsu;
        if (especifico.isEmpty() ? nsu <= depoisDe : nsu != especifico.toLongLong())
            continue;
        lote += QString("<docZip NSU=\"%1\" schema=\"%2\">%3</docZip>")
                    .arg(PadLeft(IntToStr(nsu), 15, '0'), esquema, TKitGovUtils::CompressBase64Gz(documento));
    }
    ultimo = PadLeft(IntToStr(nsu), 15, '0');
    return lote;
}

PeerReply AutoridadeLocal::Responder(const PeerRequest& requisicao)
{
    const QString texto = requisicao.Text();
    const Envelope envelope{texto.contains(Soap11)};
    const QString compactado = ExtrairValorTag(familia.DadosMsg + "Zip", texto);
    QString pedido = compactado.isEmpty() ? ExtrairValorTag(familia.DadosMsg, texto).trimmed()
                                          : TKitGovUtils::DecompressBase64Gz(compactado);
    // Some envelopes write the element with a prefix of the service's namespace.
    const QRegularExpression Prefixado("<([A-Za-z_][\\w.-]*):" + familia.DadosMsg + "[\\s>]");
    if (const auto achado = Prefixado.match(texto); pedido.isEmpty() && achado.hasMatch())
        pedido = ExtrairValorTag(achado.captured(1) + ':' + familia.DadosMsg, texto).trimmed();
    // A document may also come gzipped in Base64 in the element itself.
    if (!pedido.startsWith('<'))
        pedido = TKitGovUtils::DecompressBase64Gz(pedido);
    if (NoCaminho)
        pedido = NoCaminho(pedido);
    const auto documento = XmlDocument::TryParse(pedido);
    if (!documento)
        return envelope.Falha("XML mal formado");
    const QString raiz = documento->Root().LocalName();
    auto atendimento = atendimentos.constFind(raiz + '|' + documento->Root().Attribute("versao"));
    if (atendimento == atendimentos.cend())
        atendimento = atendimentos.constFind(raiz + '|');
    if (atendimento == atendimentos.cend())
        return envelope.Falha("Serviço desconhecido: " + raiz);
    if (atendimento->esquema.isEmpty()) {
        if (pedido.contains("<Signature") && !BemAssinado(pedido))
            return envelope.Falha("Assinatura inválida");
    } else if (const auto violacoes = XmlSchema::Load(JoinPath(esquemas, atendimento->esquema)).Validate(*documento);
               !violacoes.empty())
        return envelope.Falha("Falha no schema XML: " + violacoes.front().message);
    if (Conferir)
        if (const std::optional<QString> recusa = Conferir(pedido))
            return envelope.Falha(*recusa);
    const auto [resultado, ns] = familia.Resultado(raiz, ExtrairAtributo(familia.DadosMsg, "xmlns", texto));
    PeerReply resposta =
        envelope.Responder(QString("<%1 xmlns=\"%2\">%3</%1>").arg(resultado, ns, atendimento->servico(pedido)));
    resposta.fault = Defeito;
    return resposta;
}
