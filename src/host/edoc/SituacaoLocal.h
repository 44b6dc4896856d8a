// The authority's answer to the situation query of other issuers' documents, for a database that no authority of the
// host answers: a test tells it of the documents that the authority authorised, and the database's situation query
// (TALVO_FIS.PKG_MDE.FN_CONSULTA_SITUACAO_DFE) answers for them as the authority does, with the protocol that it keeps
// of each. While an MdeLocal lives, the company's engines ask the authority's stand-ins instead.
#pragma once

#include <QString>

class Session;

namespace SituacaoLocal {

/// A processed NF-e or CT-e (nfeProc, cteProc) as the authority holds it: asked for its key, the query answers with
/// its protocol, its digest included, from now until the process ends. A later document of the same key takes its
/// place.
void Conhecer(const QString& processado);

/// Every document that the distribution handed the database's companies out, as the authority authorised it: the
/// sample company's own, and those that a test stored before.
void ConhecerGuardados(Session& sessao);

/// The answer (retConsSitNFe or retConsSitCTe) to the situation query of that key; "NFE" or "CTE". A key it was not
/// told of is not in the authority's records.
QString Consultar(const QString& tipo, const QString& chave);

/// The name of the database's routine that the query answers.
extern const QString Rotina;

} // namespace SituacaoLocal
