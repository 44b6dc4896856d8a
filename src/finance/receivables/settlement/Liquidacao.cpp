/*
 * Works out what settling a title would post, keeps those proposals in a work table, and turns
 * them into bank movements and receipts or takes these back. Propoe is plain arithmetic on what
 * LeParametros and LeTituloAberto read; GravaProposta stores its result, and RegistraMovimento
 * later reads the stored rows instead of taking amounts from its caller. CriaTabelaTrabalho
 * therefore has to run before a proposal is stored. RegistraMovimento and the cancelling functions
 * do their writes inside NaTransacao, so several statements stand or fall together.
 */
#include "finance/receivables/settlement/Liquidacao.h"

#include "finance/receivables/settlement/Liquidacao.sql.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"

using sql = Liquidacao_sql;

namespace liquidacao {

namespace {

// A flag counts as set only when the column holds exactly 1; another number reads as false.
bool Marcado(const TDataSet& row, const QString& field)
{
    return row[field].AsInteger() == 1;
}

/// A transaction of our own unless the caller has one open; `confirma` false leaves it open for the caller.
void NaTransacao(bool confirma, const std::function<void()>& action)
{
    TDatabase& database = DefaultDatabase();
    // Asked before anything is started, because afterwards a transaction is open in either case
    // and its owner could no longer be told.
    const bool propria = !database.InTransaction();
    if (propria)
        IniciaTransacao(database);
    try {
        action();
    } catch (...) {
        // This also runs when the transaction is the caller's, so a failing action ends that one
        // too; the rethrow lets the caller know that its earlier work did not stay.
        CancelaTransacao(database);
        throw;
    }
    // A caller's transaction is never committed here, whatever `confirma` says; one of our own
    // stays open when `confirma` is false.
    if (propria && confirma)
        ConfirmaTransacao(database);
}

} // namespace

Variant CodigoConta(const QString& conta, Currency valor, int empresaLocal)
{
    // These cases return an empty Variant without a query. " 0 " is trimmed and counts as no
    // account, while "00" is still looked up.
    if (valor == Currency() || conta.trimmed().isEmpty() || conta.trimmed() == "0")
        return Variant();
    return SelectValue(sql::CodigoConta, {{"CONTA", conta.trimmed()}, {"EMPRESA", empresaLocal}});
}

std::optional<Parametros> LeParametros(int empresaLocal)
{
    auto p = CriaQuery(sql::Parametros, {{"EMPRESA", empresaLocal}});
    if (p.IsEmpty())
        return std::nullopt;
    return Parametros{
        .contaAcrescimo1 = p["REC_ACRESCIMO1"].AsString(),
        .contaAcrescimo2 = p["REC_ACRESCIMO2"].AsString(),
        .contaDesconto1 = p["REC_DESCONTO1"].AsString(),
        .contaDesconto2 = p["REC_DESCONTO2"].AsString(),
        .acrescimo1Multa = Marcado(p, "REC_ACRESCIMO1_MULTA"),
        .acrescimo1Mora = Marcado(p, "REC_ACRESCIMO1_MORA"),
        .acrescimo2Multa = Marcado(p, "REC_ACRESCIMO2_MULTA"),
        .acrescimo2Mora = Marcado(p, "REC_ACRESCIMO2_MORA"),
        .desconto1DescontoAte = Marcado(p, "REC_DESCONTO1_DESCONTO_ATE"),
        .desconto1Abatimento = Marcado(p, "REC_DESCONTO1_ABATIMENTO"),
        .desconto2DescontoAte = Marcado(p, "REC_DESCONTO2_DESCONTO_ATE"),
        .desconto2Abatimento = Marcado(p, "REC_DESCONTO2_ABATIMENTO"),
    };
}

std::optional<TituloAberto> LeTituloAberto(qint64 chave, TDateTime base)
{
    auto t = CriaQuery(sql::TituloAberto, {{"TITULO", chave}, {"DATA_BASE", base}});
    if (t.IsEmpty())
        return std::nullopt;
    // A null discount date is kept as an empty TDateTime, the value that Propoe tests for before
    // it grants the early-payment discount.
    return TituloAberto{
        .chave = chave,
        .numero = t["NUMERO_TITULO"].AsString(),
        .valorAberto = t["VALOR_ABERTO"].AsCurrency(),
        .valorAtualizado = t["VALOR_ATUALIZADO"].AsCurrency(),
        .valorMulta = t["VALOR_MULTA"].AsCurrency(),
        .valorMora = t["VALOR_MORA"].AsCurrency(),
        .diasAtraso = static_cast<int>(t["DIAS_ATRASO"].AsInteger()),
        .dataDesconto = t["DATA_DESCONTO"].IsNull() ? TDateTime() : t["DATA_DESCONTO"].AsDateTime(),
        .desconto = t["DESCONTO"].AsFloat(),
        .abatimento = t["ABATIMENTO"].AsCurrency(),
    };
}

Proposta Propoe(const TituloAberto& titulo, const Parametros& parametros, int tipoBaixa, TDateTime base)
{
    Proposta p{
        .titulo = titulo.chave,
        .tipoBaixa = tipoBaixa,
        .data = base.DateOnly(),
        .bruto = titulo.valorAberto,
        .liquido = titulo.valorAtualizado,
        .contaAcrescimo1 = parametros.contaAcrescimo1,
        .contaAcrescimo2 = parametros.contaAcrescimo2,
        .contaDesconto1 = parametros.contaDesconto1,
        .contaDesconto2 = parametros.contaDesconto2,
    };
    // The four flags are independent and the amounts add up. With valorMulta 20.00, valorMora 5.00
    // and both flags of the first addition set, acrescimo1 becomes 25.00; a charge flagged for
    // both additions enters each of them in full. A title that is not late gets neither.
    if (titulo.diasAtraso > 0) {
        if (parametros.acrescimo1Multa)
            p.acrescimo1 += titulo.valorMulta;
        if (parametros.acrescimo1Mora)
            p.acrescimo1 += titulo.valorMora;
        if (parametros.acrescimo2Multa)
            p.acrescimo2 += titulo.valorMulta;
        if (parametros.acrescimo2Mora)
            p.acrescimo2 += titulo.valorMora;
    }
    // A title without a discount date counts as past it.
    if (!titulo.dataDesconto.IsEmpty() && base.DateOnly() <= titulo.dataDesconto.DateOnly()) {
        // The percentage is taken on the gross, not on the updated value: 2.5 on 333.33 is
        // 8.33325, rounded to 8.33. Both dates are compared without their time, so the discount
        // still holds throughout its last day.
        const Currency desconto = RoundHalfAway(titulo.desconto / 100 * p.bruto, 2);
        if (parametros.desconto1DescontoAte)
            p.desconto1 += desconto;
        if (parametros.desconto2DescontoAte)
            p.desconto2 += desconto;
    }
    // The abatement depends on neither lateness nor the discount date, and it is added on top of a
    // discount already placed in the same slot: 8.33 and 10.00 give 18.33.
    if (parametros.desconto1Abatimento)
        p.desconto1 += titulo.abatimento;
    if (parametros.desconto2Abatimento)
        p.desconto2 += titulo.abatimento;
    return p;
}

Proposta PropostaDevolucaoIntegral(qint64 titulo, int tipoBaixa, TDateTime base)
{
    // Amounts and accounts keep their defaults. The zero amounts also make GravaProposta store the
    // four accounts empty, because CodigoConta looks nothing up for them.
    return Proposta{.titulo = titulo, .tipoBaixa = tipoBaixa, .data = base.DateOnly()};
}

void CriaTabelaTrabalho()
{
    // The drop fails when the table does not exist, and that must not stop the creation. The
    // create stands outside the try, so its own failure still reaches the caller.
    try {
        ExecSQL(sql::ApagaTrabalho);
    } catch (const std::exception&) {
        // There was none yet.
    }
    ExecSQL(sql::CriaTrabalho);
}

void EsvaziaTabelaTrabalho()
{
    ExecSQL(sql::EsvaziaTrabalho);
}

// Account numbers become codes here, each paired with its own amount, so an account configured for
// an addition that came to 0 is not stored. Up to four lookups run for one row.
void GravaProposta(const Proposta& p, int empresaLocal)
{
    ExecSQL(sql::GravaProposta, {
                                    {"TITULO", p.titulo},
                                    {"TIPO_BAIXA", p.tipoBaixa},
                                    {"VALOR_BRUTO", p.bruto},
                                    {"VALOR_LIQUIDO", p.liquido},
                                    {"ACRESCIMO1", p.acrescimo1},
                                    {"ACRESCIMO2", p.acrescimo2},
                                    {"DESCONTO1", p.desconto1},
                                    {"DESCONTO2", p.desconto2},
                                    {"DATA", p.data},
                                    {"CONTA_ACRESCIMO1", CodigoConta(p.contaAcrescimo1, p.acrescimo1, empresaLocal)},
                                    {"CONTA_ACRESCIMO2", CodigoConta(p.contaAcrescimo2, p.acrescimo2, empresaLocal)},
                                    {"CONTA_DESCONTO1", CodigoConta(p.contaDesconto1, p.desconto1, empresaLocal)},
                                    {"CONTA_DESCONTO2", CodigoConta(p.contaDesconto2, p.desconto2, empresaLocal)},
                                    {"OBSERVACAO", p.observacao},
                                });
}

namespace {

/// The numbers of those titles that the query, over key list 1 of CLAUSULA_IN, lists.
QString NumerosDosTitulos(const QString& consulta, const std::vector<Variant>& titulos, const NamedValues& valores = {})
{
    // The key list is a named object so that it lives until the loop below has read the query that
    // refers to it.
    ClausulaIn chaves{1, titulos};
    QStringList numeros;
    for (TDataSet& row : CriaQuery(consulta, valores))
        numeros << row["NUMERO_TITULO"].AsString();
    // No rows join to an empty string, which callers test as "nothing to report"; several give a
    // text ready for a message.
    return numeros.join(", ");
}

} // namespace

QString TitulosBloqueados(int tipoBaixa, const std::vector<Variant>& titulos)
{
    return NumerosDosTitulos(sql::Bloqueados, titulos, {{"TIPO_BAIXA", tipoBaixa}});
}

QString TitulosLiquidados(const std::vector<Variant>& titulos)
{
    return NumerosDosTitulos(sql::Liquidados, titulos);
}

QString TipoDaBaixa(int tipoBaixa)
{
    return SelectValue(sql::TipoDaBaixa, {{"TIPO_BAIXA", tipoBaixa}}).AsString();
}

bool TipoValido(const QString& tipo)
{
    // The length test is needed because contains() looks for a substring: without it an empty
    // kind, or one such as "NF", would pass.
    return tipo.size() == 1 && QString("NFDBCV").contains(tipo);
}

bool TipoMultiplo(const QString& tipo)
{
    // These letters are a subset of those in TipoValido, so a valid kind that fails here is
    // settled one title at a time.
    return tipo.size() == 1 && QString("BCV").contains(tipo);
}

void RegistraRecebimentoFatura(qint64 titulo)
{
    // Only the key is passed, so GravaProposta must have stored the title's row before, and edits
    // to the amounts count only once they are in the table.
    ExecSQL(sql::InsereRecebimentoFatura, {{"TITULO", titulo}});
}

void CancelaRecebimentoFatura(qint64 recebimentoFatura, bool confirma)
{
    NaTransacao(confirma, [&] {
        ExecSQL(sql::ExcluiRecebimentoFatura, {{"sequencial_recebimento_fatura", recebimentoFatura}});
    });
}

void CancelaCheque(qint64 cheque, bool confirma)
{
    NaTransacao(confirma, [&] { ExecSQL(sql::ExcluiCheque, {{"sequencial_cheque_pre", cheque}}); });
}

void CancelaConversao(qint64 conversao, bool confirma)
{
    NaTransacao(confirma, [&] {
        // The items go before their conversion, so that none is left referring to a deleted one.
        ExecSQL(sql::ExcluiItensConversao, {{"sequencial_conversao", conversao}});
        ExecSQL(sql::ExcluiConversao, {{"sequencial_conversao", conversao}});
    });
}

std::optional<ContaDaBaixa> LeContaDaBaixa(const QString& numero, int tipoBaixa, std::optional<int> empresaLocal)
{
    TQuery conta(sql::ContaCorrente);
    // The section and its parameter go together: the company condition is switched on exactly when
    // codigo_empresa is bound a few lines below. Change one only with the other.
    HabilitaTrechoSQL(conta, {"EMPRESA_LOCAL"}, empresaLocal.has_value());
    NamedValues valores{{"numero_conta", numero.trimmed()}, {"tipo_baixa", tipoBaixa}};
    if (empresaLocal)
        valores.push_back({"codigo_empresa", *empresaLocal});
    conta.Reopen(valores);
    if (conta.IsEmpty())
        return std::nullopt;
    return ContaDaBaixa{.chave = conta["SEQUENCIAL_CONTA_CORRENTE"].AsInteger(),
                        .nome = conta["NOME"].AsString(),
                        .codigoBanco = conta["CODIGO_BANCO"].AsString(),
                        .nomeBanco = conta["NOME_BANCO"].AsString(),
                        .codigoAgencia = conta["CODIGO_AGENCIA"].AsString(),
                        .nomeAgencia = conta["NOME_AGENCIA"].AsString()};
}

qint64 RegistraMovimento(const Movimento& m)
{
    // A copy, because the argument is const and the key may still have to be drawn inside the
    // action; the receipts and the returned value use the same one.
    qint64 chave = m.chave;
    NaTransacao(true, [&] {
        if (chave == 0)
            chave = ProximoSequencial("talvo_fin.sq_movimento_bancario");
        // The movement comes before its receipts, which carry its key. Its value is totalled from
        // the work table at this point and not passed in, so every row in that table counts
        // towards it.
        ExecSQL(sql::InsereMovimento, {
                                          {"MOVIMENTO", chave},
                                          {"EMPRESA", m.empresa},
                                          {"CONTA", m.contaCorrente},
                                          {"DATA", m.data},
                                          {"HISTORICO", m.historico},
                                          {"ESPECIE", m.especie},
                                          {"DOCUMENTO", m.documento},
                                          {"VALOR", SelectValue(sql::TotalTrabalho).AsCurrency()},
                                      });
        // The work rows get the movement's key and date before the loop reads them back, so the
        // DATA copied into each receipt is the one set here.
        ExecSQL(sql::LigaTrabalho, {{"MOVIMENTO", chave}, {"DATA", m.data}});
        for (TDataSet& w : CriaQuery(sql::Q_Work_Recebimento)) {
            auto numero = [&](const QString& field) { return w[field].AsCurrency(); };
            ExecSQL(sql::InsereRecebimento, {
                                                {"MOVIMENTO", chave},
                                                {"TITULO", w["SEQUENCIAL_TITULO_RECEBER"]},
                                                {"TIPO_BAIXA", w["CODIGO_TIPO_BAIXA"]},
                                                {"VALOR_BRUTO", numero("VALOR_BRUTO")},
                                                {"VALOR_LIQUIDO", numero("VALOR_LIQUIDO")},
                                                {"ACRESCIMO1", numero("ACRESCIMO1")},
                                                {"ACRESCIMO2", numero("ACRESCIMO2")},
                                                {"DESCONTO1", numero("DESCONTO1")},
                                                {"DESCONTO2", numero("DESCONTO2")},
                                                {"DATA", w["DATA"]},
                                                {"CONTA_ACRESCIMO1", w["CONTA_ACRESCIMO1"].AsInteger()},
                                                {"CONTA_ACRESCIMO2", w["CONTA_ACRESCIMO2"].AsInteger()},
                                                {"CONTA_DESCONTO1", w["CONTA_DESCONTO1"].AsInteger()},
                                                {"CONTA_DESCONTO2", w["CONTA_DESCONTO2"].AsInteger()},
                                            });
        }
    });
    return chave;
}

void CancelaTituloDoMovimento(qint64 movimento, qint64 titulo, bool confirma)
{
    NaTransacao(confirma, [&] {
        // The receipt is deleted before the checks that follow, so that the search for other
        // receipts and the sum for the movement do not meet it again.
        ExecSQL(sql::ExcluiRecebimentoTitulo, {{"MOVIMENTO", movimento}, {"TITULO", titulo}});
        // What the title's other receipts paid stays with it: the database gives back only what this one paid.
        if (Existe(sql::OutrosRecebimentos, {{"TITULO", titulo}}))
            ExecSQL(sql::LimpaBaixaTitulo, {{"TITULO", titulo}});
        else
            ExecSQL(sql::ReabreTitulo, {{"TITULO", titulo}});
        auto soma = CriaQuery(sql::Q_Soma_Liquido, {{"MOVIMENTO", movimento}});
        // The count decides, not the sum, so receipts that total 0 still keep their movement. If
        // receipts of 100.00 and 50.00 made up a movement and the first is taken out, the movement
        // is updated to 50.00.
        if (soma["CONTADOR"].AsInteger() == 0)
            ExecSQL(sql::ExcluiMovimento, {{"MOVIMENTO", movimento}});
        else
            ExecSQL(sql::AtualizaMovimento, {{"valor", soma["VALOR"].AsCurrency()}, {"MOVIMENTO", movimento}});
    });
}

void CancelaMovimento(qint64 movimento, bool confirma)
{
    NaTransacao(confirma, [&] {
        // Receipts first, then the movement they point to.
        ExecSQL(sql::ExcluiRecebimentosMovimento, {{"MOVIMENTO", movimento}});
        ExecSQL(sql::ExcluiMovimento, {{"MOVIMENTO", movimento}});
    });
}

} // namespace liquidacao
