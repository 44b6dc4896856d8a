// The receivable title as the receivables and boleto screens read it: the meaning of its codes, and the values that
// the database computes for it. A title is a row of TALVO_FIN.TITULO_RECEBER, keyed by SEQUENCIAL_TITULO_RECEBER.
#pragma once

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

#include <vector>

namespace titulo_receber {

struct Origem {
    QString codigo;
    QString legenda;
};

/// The origins in the order of the origin selector. "Mensalidades" is for companies that use the academic module.
const std::vector<Origem>& Origens();
/// The caption of an origin code, or "" for an unknown one.
QString LegendaOrigem(const QString& codigo);

/// "Pendente", "Aguardando Aprovação", "Reprovado" or "Aprovado". A title without a code has no approval workflow,
/// and reads as approved.
QString DescricaoSituacaoAprovacao(const Variant& codigo);

/// A title holds "." in NUMERO_TITULO_BANCO until its bank's number is given, and "." counts as no number.
bool TemNossoNumero(const Variant& numeroTituloBanco);

/// What is still owed of the face value; nothing once the title is settled.
Currency ValorAberto(const Variant& chave);
/// The open value with the fine and the daily interest due at the base date.
Currency ValorAtualizado(const Variant& chave, TDateTime base);
Currency ValorMulta(const Variant& chave, TDateTime base);
Currency ValorMora(const Variant& chave, TDateTime base);

/// Whether a boleto was produced: at least one stored boleto, and no inconsistency left.
bool BoletoGerado(const Variant& chave);

/// "Só é possível visualizar o boleto se a Nota Fiscal ... estiver Autorizada!": raised in a batch, else shown and
/// aborted. A title without an invoice passes.
void VerificaSituacaoNota(const Variant& titulo, bool lote);

} // namespace titulo_receber
