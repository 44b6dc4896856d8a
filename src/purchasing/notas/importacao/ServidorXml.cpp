/*
 * Builds the connection to one company's e-document server from its database settings, checks an
 * access key and shortens the server's error text. The constructor leaves address, headers and
 * credentials ready, so that Get needs just a path and BaixaNFe just a key. BaixaNFe returns an
 * error answer as ordinary text, which the caller has to recognise before handing it to
 * MensagemDoServidor.
 */
#include "purchasing/notas/importacao/ServidorXml.h"

#include "frame/Consultas.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Errors.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.sql.h"

#include <QRegularExpression>

ServidorXmlImportacao::ServidorXmlImportacao(const Variant& empresa)
{
    auto parametros = CriaQuery(U_Nota_Entrada_Novo_sql::Q_ParametrosEDoc, {{"CODIGO_EMPRESA", empresa}});
    // The order here is the order of refusal: with both host and port missing, the message is the
    // host's.
    const std::pair<const char*, const char*> obrigatorios[] = {
        {"XML_HOST", "Atenção! Host não configurado!"},   {"XML_PORTA", "Atenção! Porta não configurada!"},
        {"XML_GRUPO", "Atenção! Grupo não configurado!"}, {"XML_USUARIO", "Atenção! Usuario não configurado!"},
        {"XML_SENHA", "Atenção! Senha não configurada!"}, {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
    };
    for (auto [coluna, texto] : obrigatorios)
        if (parametros[coluna].IsNull() || parametros[coluna].AsString().isEmpty())
            Raise(texto);
    const QString host = parametros["XML_HOST"].AsString();
    ServerURL =
        (host.trimmed().startsWith("http") ? host : "http://" + host) + ":" + parametros["XML_PORTA"].AsString();
    delimitador = parametros["EDOC_DELIMITADOR"].AsString();
    grupo = parametros["XML_GRUPO"].AsString();
    usuario = parametros["XML_USUARIO"].AsString();
    cnpj = parametros["CNPJ"].AsString();
    // The e-document server is spoken to in HTTP/1.0.
    http.Http10 = true;
    http.Headers.clear();
    http.Headers.Set("encode", "true");
    http.Headers.Set("cnpj", cnpj);
    http.Headers.Set("grupo", grupo);
    http.SetBasicAuthentication(usuario, parametros["XML_SENHA"].AsString());
}

QString ServidorXmlImportacao::Get(const QString& caminho) const
{
    return http.Get(ServerURL + caminho).Text();
}

QString ServidorXmlImportacao::BaixaNFe(const QString& chave) const
{
    return Get("/DivavadUDUDar/nfe/xml?ChaveNota=" + UrlEncode(chave) + "&encode=true&grupo=" + UrlEncode(grupo) +
               "&cnpj=" + cnpj);
}

bool ChaveNFeValida(const QString& chave)
{
    static const QRegularExpression digitos("^[0-9]{44}$");
    // ValidaChaveAcesso answers with an error text, so an empty answer means the key passed.
    return digitos.match(chave).hasMatch() && ValidaChaveAcesso(chave).isEmpty();
}

QString MensagemDoServidor(QString texto, const QString& delimitador)
{
    // With ";" as delimiter, "a;b;c" ends as "c" and "a;b" as "b"; text without it stays whole. An
    // empty delimiter would be found at position 0 and cost a character each turn, hence the test.
    for (int vez = 0; vez < 2 && !delimitador.isEmpty(); ++vez) {
        const qsizetype posicao = texto.indexOf(delimitador);
        if (posicao >= 0)
            texto = texto.mid(posicao + 1);
    }
    return texto;
}
