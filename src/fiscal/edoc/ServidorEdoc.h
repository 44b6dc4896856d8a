// The document server's HTTP API, as both consoles speak it: the connection and its cookie, the two styles of body,
// error replies, and the consult line that becomes a document's state.
#pragma once

#include "frame/RetornoManager.h"
#include "platform/core/Variant.h"
#include "platform/net/Http.h"

#include <functional>

class TDataSet;

/// The tab shown decides how a consult line is read.
enum class AbaEdoc { NFe, CTe, NFSe, MDFe };

/// name=value lines, in order.
using CamposEdoc = std::vector<std::pair<QString, QString>>;

class TServidorEdoc {
public:
    TServidorEdoc();

    /// From the company's parameters (`Q_Parametros`): the address, the delimiter and the cookie. A Null `cnpj` is
    /// the company's own tax number. Raises "Atenção! Host não configurado!" and the like for the first one missing.
    void Configurar(const TDataSet& parametros, const Variant& cnpj);
    /// The address and the cookie only, for a request that reads no delimited reply; the same refusals but the
    /// delimiter's.
    void Conectar(const TDataSet& parametros, const Variant& cnpj);

    /// "http://" + host + ":" + port.
    const QString& ServerURL() const { return serverURL; }
    const QString& Delimitador() const { return delimitador; }

    /// The reply's body, for any path under the server's root ("/DivavadUDUDar/nfe/status").
    QString Get(const QString& caminho) const;
    /// Each value URL-encoded, the lines joined by "&".
    QString Post(const QString& caminho, const CamposEdoc& campos) const;
    /// The lines with a value joined by CR LF, and that text URL-encoded as the whole body.
    QString PostBloco(const QString& caminho, const CamposEdoc& linhas) const;

    /// An error reply raises its exception's class name, a blank and its message.
    void validaException(const QString& retorno) const;
    static bool validaExceptionSemRetornarExcecao(const QString& retorno);

    /// One consult line, in the order of the request's `Campos`.
    /// `chave` is the key asked about, when the line answers for one: an authorisation of another key proves nothing.
    TRetornoManager lerRetornoManager(const QString& linha, double idDocumento, AbaEdoc aba,
                                      const QString& chave = {}) const;
    /// The reply of a send or a consult after the contingency overrides of the mode in use.
    TRetornoManager interpretarRetornoManager(int idDocumento, const QString& chave, bool consultaPorChave,
                                              const QString& modo, const QString& retorno, AbaEdoc aba) const;
    TRetornoManager consultarNFe(const QString& chave, double idDocumento) const;
    /// The consult line of a manifest, with its closing's date and protocol.
    TRetornoManager consultarMDFe(const QString& chave, double idDocumento) const;
    /// The consult by key of the tab's kind of document.
    TRetornoManager consultarPorChave(const QString& chave, double idDocumento, AbaEdoc aba) const;
    /// The recipient's cancellation XML of a note as the server keeps it; a failed request raises.
    QString buscarXmlCancelamentoDestinatario(const QString& chave) const;
    /// The server's `NumeroAutomatico` for "NFE", "NFCE", "CTE" or "MDFE"; "1" means it numbers the documents.
    QString numeracaoAutomaticaAtiva(const QString& tipoDocumento) const;

    /// The parts of a reply split by the delimiter.
    QStringList Campos(const QString& retorno) const;

    /// Sees every reply of the server before its caller does.
    std::function<void(const QString&)> AoResponder;

private:
    QString Resposta(const QString& retorno) const;
    void EnderecoECookie(const TDataSet& parametros, const Variant& cnpj);

    HttpClient http;
    QString serverURL;
    QString delimitador;
};

/// The XML that a note keeps after an XML request answered `resposta`: the reply, or two blanks for an error reply
/// when the note had none; an error reply never takes the place of the XML `guardado`.
QString xmlAposResposta(const QString& resposta, const QString& guardado);

/// The values of the server's name=value replies (`modo?GetConfig=1`).
QString ValorConfiguracao(const QString& retorno, const QString& nome);

/// The readable text of a state letter, as the database gives it.
QString descricaoSituacao(const QString& situacao);
/// The state letter of a consult's status word and reason: a reason of a duplicate, an undue rejection or a batch still
/// in processing keeps the document in processing, as an "AUTORIZADO" in the reason or an EPEC does a rejected or
/// received one; a word without a letter stays as it is.
QString situacaoDoRetorno(const QString& palavra, const QString& motivo, bool epec, AbaEdoc aba);
