#include "logistics/integracao/AverbacaoSeguro.h"

#include "frame/U_TALVO.h"
#include "logistics/integracao/AverbacaoSeguro.sql.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"
#include "services/averbacao/AverbacaoSeguroATM.h"

using sql = AverbacaoSeguro_sql;

namespace {

TEnvioAverbacao LeEnvio(double idCte)
{
    TEnvioAverbacao envio;
    const auto dados = CriaQuery(sql::Q_EnvioAverbacao, {{"ID_CTE", idCte}});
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
    // A protocol that shows nothing is none: the document is endorsed only under a number that the insurer gave.
    resultado.ProtocoloAverbacao = TrimBlanks(Texto(protocolo, "PROTOCOLONUMERO"));
}

} // namespace

TXMLAverbacao LeRetornoAverbacao(const QString& resposta)
{
    TXMLAverbacao resultado;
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
    if (QString(desfecho) != "ERRO") {
        LeProtocolo(no, resultado);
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
        LeProtocolo(erro, resultado);
        if (!resultado.ProtocoloAverbacao.isEmpty())
            resultado.tipoRetorno = TTipoRetorno::trAverbado;
    }
    return resultado;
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
    return LeRetornoAverbacao(resposta);
}
