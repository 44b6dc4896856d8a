/*
 * Sends a CT-e's XML to the insurer's service and turns the reply into a record whose tipoRetorno
 * tells the outcome. The settings and texts come from one query; without the web service nothing
 * is sent. The reply is first parsed by itself, then compared with the CT-e's own number, issuer
 * and issue date from a second query. A mismatch replaces the outcome with a refusal, so callers
 * must go by tipoRetorno and not by the protocol being filled.
 */
#include "logistics/integracao/AverbacaoSeguro.h"

#include "frame/RetornoManager.h"
#include "frame/U_TALVO.h"
#include "logistics/integracao/AverbacaoSeguro.sql.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"
#include "services/averbacao/AverbacaoSeguroATM.h"

#include <cmath>

using sql = AverbacaoSeguro_sql;

namespace {

TEnvioAverbacao LeEnvio(double idCte)
{
    TEnvioAverbacao envio;
    const auto dados = CriaQuery(sql::Q_EnvioAverbacao, {{"ID_CTE", idCte}});
    // Without a row the defaults stand, and retorno stays -1: that is how AverbaSeguroCTe tells a
    // missing insurer from one that does not use the service, which gives 0.
    if (dados.IsEmpty())
        return envio;
    envio.utilizaWebService = dados["UTILIZA_WEB_SERVICE"].AsInteger() == 1;
    envio.usuario = dados["USUARIO_WEB_SERVICE"].AsString();
    envio.senha = dados["SENHA_WEB_SERVICE"].AsString();
    envio.codAtm = dados["CODIGO_ATM"].AsString();
    envio.xmlCte = dados["ARQUIVO_CTE"].AsString();
    envio.xmlCteCancel = dados["XML_CANCELAMENTO"].AsString();
    envio.retorno = envio.utilizaWebService ? 1 : 0;
    return envio;
}

// A missing parent or child reads as an empty string, so optional elements need no check at the
// call.
QString Texto(const XmlNode& no, const char* filho)
{
    const XmlNode achado = no ? no.Child(filho) : XmlNode();
    return achado ? achado.Text() : QString();
}

void LeProtocolo(const XmlNode& no, TXMLAverbacao& resultado)
{
    const XmlNode protocolo = no.Child("PROTOCOLO");
    resultado.DataAverbacao = Texto(protocolo, "DATA");
    resultado.HoraAverbacao = Texto(protocolo, "HORA");
    // A protocol that shows nothing is none: the document is endorsed only under a number that the insurer gave. One
    // with a blank, control or invisible character within it is refused by the reply's check.
    resultado.ProtocoloAverbacao = TrimBlanks(Texto(protocolo, "PROTOCOLONUMERO"));
}

} // namespace

TXMLAverbacao LeRetornoAverbacao(const QString& resposta)
{
    TXMLAverbacao resultado;
    // The upper-case copy serves only to pick the outcome; the parser gets the reply as it came.
    // An endorsement wins over a test, and a reply with neither tag is looked up as an error.
    const QString maiusculas = resposta.toUpper();
    const char* desfecho = maiusculas.contains("<AVERBADO>") ? "AVERBADO"
                           : maiusculas.contains("<TESTE>")  ? "TESTE"
                                                             : "ERRO";
    resultado.XML = resposta;
    const XmlDocument documento = XmlDocument::Parse(resposta);
    const XmlNode no = documento.Root().Child(desfecho);
    if (!no)
        Raise(QString("Resposta da averbação sem o elemento %1").arg(desfecho));
    resultado.NumDoc = Texto(no, "NUMDOC");
    resultado.SerieDoc = Texto(no, "SERIEDOC");
    resultado.FilialDoc = Texto(no, "FILIALDOC");
    resultado.CNPJEmissor = Texto(no, "CNPJEMISSOR");
    // Wrapped in QString so that the texts are compared; two bare char pointers would compare
    // addresses.
    if (QString(desfecho) != "ERRO") {
        LeProtocolo(no, resultado);
        // Holds for test replies as well: neither outcome is reported without a protocol number.
        if (resultado.ProtocoloAverbacao.isEmpty())
            Raise(QString("Resposta da averbação sem o número do protocolo (%1/PROTOCOLO/PROTOCOLONUMERO)")
                      .arg(desfecho));
        resultado.tipoRetorno = QString(desfecho) == "AVERBADO" ? TTipoRetorno::trAverbado : TTipoRetorno::trTeste;
        return resultado;
    }
    const XmlNode erro = no.Child("ERRODETALHE");
    resultado.CodigoErro = Texto(erro, "CODIGO");
    resultado.ValorEnviado = Texto(erro, "VALORENVIADO");
    resultado.ValorEsperado = Texto(erro, "VALORESPERADO");
    resultado.Limite = Texto(erro, "LIMITE");
    resultado.DescCompletaErro = Texto(erro, "DESCCOMPLETA");
    resultado.tipoRetorno = TTipoRetorno::trErroAverbacao;
    // Code 001 says the document had already been endorsed, under the protocol that it gives; without one it stays a
    // refusal, which the console shows and stores nothing of.
    if (resultado.CodigoErro == "001" && erro) {
        // Here the protocol is read from the error detail, not from the outcome element.
        // CodigoErro keeps 001 even when the outcome becomes an endorsement, so a filled code does
        // not by itself mean failure.
        LeProtocolo(erro, resultado);
        if (!resultado.ProtocoloAverbacao.isEmpty())
            resultado.tipoRetorno = TTipoRetorno::trAverbado;
    }
    return resultado;
}

// The checks run from identity to proof: number, issuer, then protocol and date, and the first
// refusal is returned. An error reply that names a number is held to number and issuer only.
QString RecusaDaAverbacao(const TXMLAverbacao& retorno, const TCTeAverbado& cte)
{
    const bool prova = retorno.tipoRetorno == TTipoRetorno::trAverbado || retorno.tipoRetorno == TTipoRetorno::trTeste;
    // An error may come without the number; it must not come with another one.
    if (!prova && retorno.NumDoc.isEmpty())
        return {};
    // Drops leading zeros so that padding does not count as a difference: 000457 is compared as
    // 457. Text that is not a plain number is compared as it came, and so is not forced into a
    // match.
    const auto numero = [](const QString& texto) {
        const QString digitos = Trim(texto);
        return IsCode(texto) && IsDigits(digitos) ? QString::number(digitos.toLongLong()) : texto;
    };
    if (QString recusa = RecusaDaChave(cte.numero, numero(retorno.NumDoc), "o número"); !recusa.isEmpty())
        return recusa;
    // An absent issuer is let through, but one that is given must agree. Only digits count, so
    // punctuation in either value makes no difference.
    if (!retorno.CNPJEmissor.isEmpty() && OnlyDigits(retorno.CNPJEmissor) != OnlyDigits(cte.cnpjEmissor))
        return "Retorno recusado: o emitente do retorno (\"" + retorno.CNPJEmissor + "\") não é o do CT-e (" +
               cte.cnpjEmissor + "). O documento fica como estava; consulte novamente.";
    if (!prova)
        return {};
    // An insurer that gives the day alone is judged by the day.
    const bool soDia = IsBlank(retorno.HoraAverbacao);
    // The slack is in days: 5.0 / (24 * 60) is five minutes, and 1 a whole day. For a reply
    // without an hour the issue time is cut to midnight; a CT-e issued at 15:00 would otherwise
    // seem later than an endorsement dated the same day.
    return RecusaDoRetorno({.chave = cte.numero,
                            .emissao = soDia ? TDateTime(std::floor(cte.emissao.Days())) : cte.emissao,
                            .protocoloEmDigitos = false,
                            .folga = soDia ? 1 : 5.0 / (24 * 60),
                            .prova = "averbação",
                            .campo = "o número"},
                           cte.numero, retorno.ProtocoloAverbacao,
                           soDia ? retorno.DataAverbacao : retorno.DataAverbacao + ' ' + retorno.HoraAverbacao);
}

TXMLAverbacao AverbaSeguroCTe(int modo, double idCte)
{
    const TEnvioAverbacao envio = LeEnvio(idCte);
    if (!envio.utilizaWebService) {
        TXMLAverbacao resultado;
        resultado.tipoRetorno =
            envio.retorno == -1 ? TTipoRetorno::trNaoPossuiSeguradora : TTipoRetorno::trNaoUtilizaWebService;
        return resultado;
    }
    const QString resposta = GetATMWebSvrPortType().averbaCTe20(envio.usuario, envio.senha, envio.codAtm,
                                                                modo == 0 ? envio.xmlCte : envio.xmlCteCancel);
    TXMLAverbacao resultado = LeRetornoAverbacao(resposta);
    const auto cte = CriaQuery(sql::Q_CTeAverbado, {{"ID_CTE", idCte}});
    const QString recusa = RecusaDaAverbacao(resultado, {.numero = cte["NUMERO_DOCUMENTO"].AsString(),
                                                         .cnpjEmissor = cte["CNPJ_EMISSOR"].AsString(),
                                                         .emissao = cte["DATA_EMISSAO"].AsDateTime()});
    if (!recusa.isEmpty()) {
        // The rest of the record stays as the insurer sent it, protocol included; only the outcome
        // and the description are overwritten.
        resultado.tipoRetorno = TTipoRetorno::trRetornoRecusado;
        resultado.DescCompletaErro = recusa;
    }
    return resultado;
}
