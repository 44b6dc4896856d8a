// The tax authority's replies, as the local engines hand them back, read into the records that both consoles apply to
// their documents.
#pragma once

#include "frame/RetornoManager.h"

#include <QDateTime>

/// These fill `situacao` with the reply's status code as it stands ("100"); `situacaoPorCodigoRetorno` makes the
/// letter. A text that is not XML raises; a reply without a root leaves the record as it was.
void lerRetornoStatusServico(const QString& retorno, TRetornoManager& resultado);
void lerRetornoEnvio(const QString& retorno, TRetornoManager& resultado);
void lerRetornoConsulta(const QString& retorno, TRetornoManager& resultado);
void lerRetornoEvento(const QString& retorno, TRetornoManager& resultado);
void lerRetornoInutilizacao(const QString& retorno, TRetornoManager& resultado);
/// One element of `protNFe` for each protocol, from the first on, in a list sized for the documents expected.
void lerRetornoRecibo(const QString& retorno, int quantidadeEsperada, TRetornoRecibo& resultado);

/// The state letter of a status code: "A" authorised (also out of time), "C" cancelled, "P" processing, "G" denied,
/// "E" closed, "X", and "D" back to typing for any other code.
QString situacaoPorCodigoRetorno(int codigo);

/// "2019-05-20T10:20:30-03:00" becomes "20/05/2019 10:20:30"; the time zone is dropped.
QString formatarDataHoraRetorno(const QString& dataHora);
/// "2019-05-20T10:20:30" and the time zone, when there is one.
QString formatarDataHoraEvento(const QDateTime& dataHora, const QString& fusoHorario);
/// The text between the first opening marker, past its ">", and the closing marker; empty without the opening one.
QString extrairValorTag(const QString& texto, const QString& abertura, const QString& fechamento);

/// The code that a mode's registered contingency answers with ("999" for "FS-DA" and "CONTINGENCIA", "124" for "DPEC"
/// and "EPEC"), when the reply's text shows one; empty otherwise.
QString codigoContingencia(const QString& modo, const QString& texto);
/// A registered contingency stays in processing, with the mode's own reason.
void marcarContingencia(TRetornoManager& retorno, const QString& codigo, const QString& modo);
/// An EPEC note refused with 468 is to wait for the national authority to share the event.
void avisarEpecNaoCompartilhado(TRetornoManager& retorno);

/// A parsed answer (the status code in `situacao`) completed into a result: the number, series, check digit, form
/// and model out of the key, the state letter and its description, the recipient's XML.
TRetornoManager completarRetornoManager(const TRetornoManager& entrada, double id);
/// The protocol is the authority's proof of an authorisation: a document in state "A" whose protocol is no number
/// (nothing that shows, or a control or invisible character within it), whose time cannot be, or whose key is not
/// `chave`, the key asked about, is not authorised, and stays in processing ("P") until a query brings the proof. A
/// cancellation or a denial of another key is no answer either.
void exigirProtocoloAutorizacao(TRetornoManager& r, const QString& chave = {});
/// The authority's answer to a consult of a key as the result for `id`. A reply that the parser cannot read still
/// gives its status, protocol, key and reason when it carries a cStat; one without a key keeps the key asked.
TRetornoManager lerRetornoConsultaChave(const QString& resposta, const QString& chave, double id);
/// A receipt's or a query's entry as the result of a note sent in that mode.
TRetornoManager interpretarRetornoNFe(int id, const TRetornoManager& entrada, const QString& modo);
