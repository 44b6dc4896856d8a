// The settlement of receivable titles without its windows: the proposal of each title's amounts, the checks before a
// settlement, and the recording and cancelling of a settlement by bank movement. The proposed rows live in the
// database user's own work table WORK_RECEBIMENTO until a settlement records them.
#pragma once

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

#include <optional>
#include <vector>

namespace liquidacao {

/// The company's defaults for a settlement: the ledger account numbers of the additions and discounts, and which of
/// the title's charges each of them takes.
struct Parametros {
    QString contaAcrescimo1, contaAcrescimo2, contaDesconto1, contaDesconto2;
    bool acrescimo1Multa = false, acrescimo1Mora = false, acrescimo2Multa = false, acrescimo2Mora = false;
    bool desconto1DescontoAte = false, desconto1Abatimento = false;
    bool desconto2DescontoAte = false, desconto2Abatimento = false;
};

/// None when the company has no financial parameters.
std::optional<Parametros> LeParametros(int empresaLocal);

/// What an open title owes at the base date.
struct TituloAberto {
    qint64 chave = 0;
    QString numero;
    Currency valorAberto, valorAtualizado, valorMulta, valorMora;
    int diasAtraso = 0;
    TDateTime dataDesconto; // empty: no early-payment discount
    double desconto = 0;    // early-payment discount, a percentage of the gross
    Currency abatimento;
};

/// None when the title is settled or unknown.
std::optional<TituloAberto> LeTituloAberto(qint64 chave, TDateTime base);

/// One proposed settlement row. Accounts are account numbers, as users see them.
struct Proposta {
    qint64 titulo = 0;
    int tipoBaixa = 0;
    TDateTime data;
    Currency bruto, liquido, acrescimo1, acrescimo2, desconto1, desconto2;
    QString contaAcrescimo1, contaAcrescimo2, contaDesconto1, contaDesconto2;
    QString observacao;
};

/// The gross is what is open and the net the updated value; the net is not adjusted to the additions and discounts,
/// which the user confirms in the detail dialog.
Proposta Propoe(const TituloAberto& titulo, const Parametros& parametros, int tipoBaixa, TDateTime base);
/// A full return settles nothing: every amount 0 and no accounts.
Proposta PropostaDevolucaoIntegral(qint64 titulo, int tipoBaixa, TDateTime base);

/// Drops the work table, whatever is left of it, and creates it empty.
void CriaTabelaTrabalho();
void EsvaziaTabelaTrabalho();
/// Stores the row with ledger account codes of the local company or its branches; an account whose amount is 0 is
/// stored empty.
void GravaProposta(const Proposta& proposta, int empresaLocal);
/// The code of a ledger account number among the accounts of the local company and its branches; none for an amount
/// of 0, for no number or for 0.
Variant CodigoConta(const QString& conta, Currency valor, int empresaLocal);

/// The numbers of the titles whose charge species the settlement type may not settle, "" when there are none. Pass
/// every title that is about to be settled.
QString TitulosBloqueados(int tipoBaixa, const std::vector<Variant>& titulos);
/// The numbers of those titles that are no longer open, settled by another workstation since they were listed or gone,
/// "" when all are open.
QString TitulosLiquidados(const std::vector<Variant>& titulos);

/// The kind letter of a settlement type that the user may use on receivables, "" when there is none.
QString TipoDaBaixa(int tipoBaixa);
/// Whether the kind is one the settlement screen takes: single titles (N, F, D) or several together (B, C, V).
bool TipoValido(const QString& tipo);
bool TipoMultiplo(const QString& tipo);

/// Records a single-kind settlement (cash, payroll, cancellation) of one title from its work row, as one statement.
void RegistraRecebimentoFatura(qint64 titulo);
/// Cancels a single-kind settlement.
void CancelaRecebimentoFatura(qint64 recebimentoFatura, bool confirma = true);
/// Removes a post-dated cheque with the settlements that it paid.
void CancelaCheque(qint64 cheque, bool confirma = true);
/// Removes a conversion with its items.
void CancelaConversao(qint64 conversao, bool confirma = true);

/// An account that a settlement type may move.
struct ContaDaBaixa {
    qint64 chave = 0;
    QString nome, codigoBanco, nomeBanco, codigoAgencia, nomeAgencia;
};
/// The active account of that number that the type may move; where only the local company's accounts count, one of
/// that company or of a company that has it as a branch. None when there is no such account.
std::optional<ContaDaBaixa> LeContaDaBaixa(const QString& numero, int tipoBaixa, std::optional<int> empresaLocal);

/// The bank movement that a settlement of kind B records.
struct Movimento {
    qint64 chave = 0; // drawn in advance, or 0 to draw it now
    qint64 contaCorrente = 0;
    Variant empresa; // the company of the work query's current row
    TDateTime data;
    int historico = 0;
    QString especie;
    QString documento;
};

/// One credit movement for the total net of the work rows and one receipt row for each of them, in one transaction:
/// on any failure nothing is left written. Gives the movement's key.
qint64 RegistraMovimento(const Movimento& movimento);

/// Takes one title out of a bank movement: its receipt goes, the movement shrinks to what is left and goes too when
/// nothing is. Without `confirma` the transaction is left open for the caller (return mode).
void CancelaTituloDoMovimento(qint64 movimento, qint64 titulo, bool confirma = true);
/// Deletes a bank movement with all its receipts.
void CancelaMovimento(qint64 movimento, bool confirma = true);

} // namespace liquidacao
