/*
 * Talks HTTP to the document server and turns its delimited replies into a TRetornoManager.
 * Configurar or Conectar must run first, to set the address and the cookie; each reply then passes
 * through Resposta, which shows it to AoResponder. lerRetornoManager reads a consult's answer by
 * position, so the field list of each request and the reader must keep the same order.
 * situacaoDoRetorno turns the status word into a state letter, and interpretarRetornoManager adds
 * the contingency rules, reading the reply at hand or consulting again by key.
 */
#include "fiscal/edoc/ServidorEdoc.h"

#include "fiscal/edoc/RetornoSefaz.h"
#include "fiscal/edoc/ServidorEdoc.sql.h"

using sql = ServidorEdoc_sql;

#include "frame/Frame.h"
#include "frame/rotinas/Rotinas.h"

namespace {

constexpr auto Raiz = "/DivavadUDUDar/";

// Only the values are encoded, so the names must already be fit for a URL. An empty value still
// goes out, unlike in PostBloco.
QString CorpoCampos(const CamposEdoc& campos)
{
    QStringList partes;
    for (const auto& [nome, valor] : campos)
        partes << nome + '=' + CodificaURL(valor);
    return partes.join('&');
}

/// The field of a line at a place counted from 1; the last one takes the rest of the line, delimiters and all, since
/// the recipient's XML may hold the delimiter in its texts.
QString CampoDaLinha(const QStringList& campos, int posicao, int ultimo, const QString& delimitador)
{
    // A place past the end is an empty field, not an error: the CT-e consult asks for 11 fields,
    // so place 12, the cancellation's protocol, comes back empty.
    if (posicao > campos.size())
        return {};
    // An `ultimo` of 0 matches no place, so the field is taken alone. With 15 parts, place 13 and
    // `ultimo` 13, parts 13 to 15 are joined again with the delimiter between them.
    if (posicao == ultimo || posicao == campos.size())
        return campos.mid(posicao - 1).join(delimitador);
    return campos[posicao - 1];
}

using Exigidos = std::initializer_list<std::pair<const char*, const char*>>;

/// What the address and the cookie are made of, each with the refusal of its absence, in the order of the checks.
constexpr Exigidos Conexao{
    {"edoc_host", "Atenção! Host não configurado!"},   {"edoc_porta", "Atenção! Porta não configurada!"},
    {"edoc_grupo", "Atenção! Grupo não configurado!"}, {"edoc_usuario", "Atenção! Usuario não configurado!"},
    {"edoc_senha", "Atenção! Senha não configurada!"},
};

void Exigir(const TDataSet& parametros, Exigidos colunas)
{
    // A value of blanks names no server either; it is refused here rather than as a failed connection.
    for (const auto& [coluna, mensagem] : colunas)
        if (parametros[coluna].AsString().trimmed().isEmpty())
            throw Exception(mensagem);
}

} // namespace

TServidorEdoc::TServidorEdoc()
{
    http.Headers.Set("Accept", "*/*");
    http.Headers.Set("Content-Language", "pt-br");
    http.Headers.Set("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    http.Headers.Set("Content-Type", "application/x-www-form-urlencoded");
    // A send waits for the server however long the authority takes: a time-out would leave notes in processing
    // that the server then authorises.
    http.TimeoutMilliseconds = Connection::NoLimit;
}

void TServidorEdoc::Configurar(const TDataSet& parametros, const Variant& cnpj)
{
    // Both checks come before any assignment, so a refused configuration leaves the earlier
    // address, cookie and delimiter in force.
    Exigir(parametros, Conexao);
    Exigir(parametros, {{"edoc_delimitador", "Atenção! Delimitador não configurado!"}});
    EnderecoECookie(parametros, cnpj);
    delimitador = parametros["edoc_delimitador"].AsString();
}

void TServidorEdoc::Conectar(const TDataSet& parametros, const Variant& cnpj)
{
    // `delimitador` stays as it was: empty on a new object, in which case Campos hands back a
    // reply whole.
    Exigir(parametros, Conexao);
    EnderecoECookie(parametros, cnpj);
}

void TServidorEdoc::EnderecoECookie(const TDataSet& parametros, const Variant& cnpj)
{
    const QString numero = cnpj.IsNull() ? parametros["cnpj"].AsString() : cnpj.AsString();
    serverURL = "http://" + parametros["edoc_host"].AsString() + ':' + parametros["edoc_porta"].AsString();
    // The server reads the cookie's values as they are; they are never shown.
    http.Headers.Set("Cookie", "DivavadUDUDar=cnpj=" + numero + "&grupo=" + parametros["edoc_grupo"].AsString() +
                                   "&usuario=" + parametros["edoc_usuario"].AsString() +
                                   "&senha=" + parametros["edoc_senha"].AsString() + ';');
}

QString TServidorEdoc::Get(const QString& caminho) const
{
    if (serverURL.isEmpty())
        throw Exception("Atenção! Host não configurado!");
    return Resposta(http.Get(serverURL + caminho).Text());
}

QString TServidorEdoc::Post(const QString& caminho, const CamposEdoc& campos) const
{
    return Resposta(http.Post(serverURL + caminho, CorpoCampos(campos).toUtf8()).Text());
}

QString TServidorEdoc::PostBloco(const QString& caminho, const CamposEdoc& linhas) const
{
    // The equals signs and line breaks are encoded along with the text, so the body is one encoded
    // block and not a set of form fields.
    QStringList texto;
    for (const auto& [nome, valor] : linhas)
        if (!valor.isEmpty())
            texto << nome + '=' + valor;
    return Resposta(http.Post(serverURL + caminho, CodificaURL(texto.join("\r\n")).toUtf8()).Text());
}

QString TServidorEdoc::Resposta(const QString& retorno) const
{
    // The reply is not examined here, so the observer sees error replies too. The test is needed
    // because calling an empty std::function throws.
    if (AoResponder)
        AoResponder(retorno);
    return retorno;
}

QStringList TServidorEdoc::Campos(const QString& retorno) const
{
    // Splitting by an empty delimiter would cut the reply between its characters, so without one
    // it is a single field.
    return delimitador.isEmpty() ? QStringList{retorno} : retorno.split(delimitador);
}

bool TServidorEdoc::validaExceptionSemRetornarExcecao(const QString& retorno)
{
    return retorno.toUpper().contains("EXCEPTION");
}

void TServidorEdoc::validaException(const QString& retorno) const
{
    if (!validaExceptionSemRetornarExcecao(retorno))
        return;
    // The text before the first delimiter is dropped, the next part is the class and the rest is
    // the message. With "|" as the delimiter, "EXCEPTION|EErro|Falha|x" raises "EErro Falha|x";
    // without a second delimiter the message is empty.
    QString resto = retorno;
    const qsizetype primeiro = resto.indexOf(delimitador);
    resto = resto.mid(primeiro + delimitador.size());
    const qsizetype segundo = resto.indexOf(delimitador);
    const QString classe = segundo < 0 ? resto : resto.left(segundo);
    const QString mensagem = segundo < 0 ? QString() : resto.mid(segundo + delimitador.size());
    throw Exception(classe + ' ' + mensagem);
}

TRetornoManager TServidorEdoc::lerRetornoManager(const QString& linha, double idDocumento, AbaEdoc aba,
                                                 const QString& chave) const
{
    try {
        const QStringList campos = Campos(linha);
        TRetornoManager r;
        r.id_documento = idDocumento;
        r.protocolo = CampoDaLinha(campos, 1, 0, delimitador);
        r.chaveAcesso = CampoDaLinha(campos, 2, 0, delimitador);
        // Read from the 44-digit key: its last digit is the check digit, offset 34 holds the form
        // of emission, and offsets 20 and 21 the model, 55 for an NF-e. An empty key gives empty
        // texts.
        r.digitoChaveAcesso = r.chaveAcesso.right(1);
        r.formaEmissao = r.chaveAcesso.mid(34, 1);
        r.modeloDocumento = r.chaveAcesso.mid(20, 2);
        r.EPEC = (linha.contains(" EPEC ") || r.formaEmissao == "4") && r.modeloDocumento == "55";

        const bool mdfe = aba == AbaEdoc::MDFe;
        // The twelfth field ends the line unless a closing or the recipient's XML follows.
        const int ultimo = campos.size() > 12 ? 0 : 12;
        // Places 3 to 12, in the order of `Campos` in the requests: a field added or moved there
        // must be matched here. Until situacaoDoRetorno runs, `situacao` holds the server's word.
        QString* campo[] = {&r.codigoRetorno,      &r.descricaoRetorno,     &r.situacao,        &r.eMailEnviado,
                            &r.destinatariosEmail, &r.dataCancelamento,     &r.dataAutorizacao, &r.numero_documento,
                            &r.serie_documento,    &r.protocoloCancelamento};
        for (int i = 0; i < 10; ++i)
            *campo[i] = CampoDaLinha(campos, i + 3, ultimo, delimitador);
        if (mdfe) {
            r.dataEncerramento = CampoDaLinha(campos, 13, 0, delimitador);
            r.protocoloEncerramento = CampoDaLinha(campos, 14, 14, delimitador);
        } else if (const QString xml = CampoDaLinha(campos, 13, 13, delimitador); !xml.trimmed().isEmpty()) {
            const QString fim = aba == AbaEdoc::CTe ? "</cteProc>" : "</nfeProc>";
            // Nine characters are the length of "<![CDATA[". Cutting after the closing tag drops
            // what follows it, such as "]]>"; without that tag the text is kept to its end.
            const QString corpo = xml.mid(9);
            const qsizetype corte = corpo.indexOf(fim);
            r.xmlDestinatario = corte < 0 ? corpo : corpo.left(corte + fim.size());
        }

        // The word becomes a letter first, so that the protocol check and the description receive
        // the letter. An NFS-e skips that check, and its state serves as its own description.
        r.situacao = situacaoDoRetorno(r.situacao, r.descricaoRetorno, r.EPEC, aba);
        if (aba != AbaEdoc::NFSe)
            exigirProtocoloAutorizacao(r, chave);
        if (!r.situacao.isEmpty())
            r.descricaoSituacao = aba == AbaEdoc::NFSe ? r.situacao : descricaoSituacao(r.situacao);
        return r;
    } catch (const std::exception& erro) {
        throw Exception("Atenção! O Vevedad eZez encontrou problemas com este documento! Verifique! \r" +
                        QString::fromUtf8(erro.what()));
    }
}

TRetornoManager TServidorEdoc::interpretarRetornoManager(int idDocumento, const QString& chave, bool consultaPorChave,
                                                         const QString& modo, const QString& retorno, AbaEdoc aba) const
{
    try {
        // The code comes from the reply as received; in a consult by key, `r` is read from a new
        // reply and `retorno` is not parsed.
        const QString codigo = codigoContingencia(modo, retorno);
        TRetornoManager r = consultaPorChave ? consultarPorChave(chave, idDocumento, aba)
                                             : lerRetornoManager(retorno, idDocumento, aba, chave);
        r.id_documento = idDocumento;
        avisarEpecNaoCompartilhado(r);
        marcarContingencia(r, codigo, modo);
        return r;
    } catch (const std::exception& erro) {
        throw Exception("Atenção! O Vevedad eZez encontrou problemas com esta NFe! Verifique! \r" +
                        QString::fromUtf8(erro.what()));
    }
}

TRetornoManager TServidorEdoc::consultarNFe(const QString& chave, double idDocumento) const
{
    const QString retorno = Get(QString(Raiz) +
                                "nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,"
                                "envemail,email,dtCancelamento,dtAutorizacao,numero,serie,nprotcanc"
                                "&Filtro=chave=" +
                                chave);
    return lerRetornoManager(retorno.trimmed(), idDocumento, AbaEdoc::NFe, chave);
}

TRetornoManager TServidorEdoc::consultarMDFe(const QString& chave, double idDocumento) const
{
    // Fields 13 and 14 are the closing's date and protocol, places that lerRetornoManager reads
    // this way only for AbaEdoc::MDFe.
    const QString retorno = Get(QString(Raiz) +
                                "mdfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
                                "dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtencerramento,nprotenc"
                                "&Filtro=chave=" +
                                chave);
    return lerRetornoManager(retorno.trimmed(), idDocumento, AbaEdoc::MDFe, chave);
}

TRetornoManager TServidorEdoc::consultarPorChave(const QString& chave, double idDocumento, AbaEdoc aba) const
{
    // NFS-e has no branch of its own and falls through to the NF-e consult, which reads the line
    // as AbaEdoc::NFe.
    if (aba == AbaEdoc::MDFe)
        return consultarMDFe(chave, idDocumento);
    if (aba == AbaEdoc::CTe)
        return lerRetornoManager(Get(QString(Raiz) +
                                     "cte/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,"
                                     "emailtomador,dtCancelamento,dtAutorizacao,numero,serie&Filtro=chave=" +
                                     chave)
                                     .trimmed(),
                                 idDocumento, AbaEdoc::CTe, chave);
    return consultarNFe(chave, idDocumento);
}

QString TServidorEdoc::buscarXmlCancelamentoDestinatario(const QString& chave) const
{
    const QString resposta =
        Get("/DivavadUDUDar/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TKitNFe&Filtro=chave=" + chave);
    // Must come before the cut below: an error reply would otherwise lose its first nine
    // characters and be returned as if it were XML.
    validaException(resposta);
    // The server wraps the document in "<![CDATA[" and "]]>".
    QString corpo = resposta.mid(9);
    const QString fim = "</procCancNFe>";
    const qsizetype corte = corpo.indexOf(fim);
    if (corte >= 0)
        return corpo.left(corte + fim.size());
    // A cancellation by event is a processed event, which the marker of the old cancellation does not close.
    corpo = corpo.trimmed();
    // The trim above matters, since a line break after "]]>" would keep it from being found at the
    // end.
    if (corpo.endsWith("]]>"))
        corpo.chop(3);
    return corpo;
}

QString TServidorEdoc::numeracaoAutomaticaAtiva(const QString& tipoDocumento) const
{
    return ValorConfiguracao(Get(QString(Raiz) + tipoDocumento.toLower() + "/modo?GetConfig=1"), "NumeroAutomatico");
}

QString xmlAposResposta(const QString& resposta, const QString& guardado)
{
    if (!TServidorEdoc::validaExceptionSemRetornarExcecao(resposta))
        return resposta;
    return guardado.trimmed().isEmpty() ? QString("  ") : guardado;
}

QString ValorConfiguracao(const QString& retorno, const QString& nome)
{
    for (const QString& linha : retorno.split('\n')) {
        // The trim also removes the CR of a CR LF ending. Only the first equals sign separates, so
        // "Nome=a=b" gives "a=b", and the first matching line wins.
        const QString l = linha.trimmed();
        if (l.section('=', 0, 0).compare(nome, Qt::CaseInsensitive) == 0)
            return l.section('=', 1);
    }
    return {};
}

QString situacaoDoRetorno(const QString& palavra, const QString& motivo, bool epec, AbaEdoc aba)
{
    const QString p = palavra.toUpper();
    const QString m = motivo.toUpper();
    // Whatever the word, these reasons keep the document in processing.
    if (m.contains("INDEVIDO") || m.contains("EXISTE CT-E JA AUTORIZADO") || m.contains("LOTE EM PROCESSAMENTO") ||
        m.contains("DUPLICIDADE") || (aba == AbaEdoc::MDFe && m.contains("POSTERIOR A DATA/HORA")))
        return "P";
    const bool emProcesso = m.contains("AUTORIZADO") || epec;
    if (p == "ENCERRADA")
        return "E";
    if (p == "AUTORIZADA")
        return "A";
    if (p == "CANCELADA")
        return "C";
    if (p == "DENEGADA")
        return "G";
    // A duplicate never gets here, as the test at the top has already returned P for it.
    if (p == "REJEITADA")
        return emProcesso ? "P" : "D";
    if (p == "INUTILIZADA")
        return emProcesso ? palavra : "D";
    if (p == "RECEBIDA" && emProcesso)
        return "P";
    // The word returns in its own letter case; for an empty one lerRetornoManager leaves the
    // description unset.
    return palavra;
}

QString descricaoSituacao(const QString& situacao)
{
    // Each call is a query, so reading a consult line that has a state needs the database, except
    // for an NFS-e.
    return SelectValue(sql::DescricaoSituacao, {{"SITUACAO", situacao}}).AsString();
}
