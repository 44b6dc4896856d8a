/*
 * Translates the codes of a title into captions in memory, and fetches its amounts and states from
 * the database by key. The amounts are queried again at each call, so a caller sees what the
 * database computes at that moment and pays for one query per value.
 */
#include "finance/receivables/titles/TituloReceber.h"

#include "finance/receivables/titles/TituloReceber.sql.h"
#include "frame/Consultas.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"

using sql = TituloReceber_sql;

namespace titulo_receber {

const std::vector<Origem>& Origens()
{
    static const std::vector<Origem> origens{
        {"D", "Diversos"},     {"P", "Previsões"},    {"F", "Faturamento"}, {"T", "Contrato"},
        {"A", "Adiantamento"}, {"M", "Mensalidades"}, {"O", "Conversão"},
    };
    return origens;
}

QString LegendaOrigem(const QString& codigo)
{
    for (const Origem& origem : Origens())
        if (origem.codigo == codigo)
            return origem.legenda;
    return {};
}

// Codes are compared exactly, and whatever is not P, N or R falls through to "Aprovado", an
// unknown code included.
QString DescricaoSituacaoAprovacao(const Variant& codigo)
{
    const QString situacao = codigo.AsString();
    if (situacao == "P")
        return "Pendente";
    if (situacao == "N")
        return "Aguardando Aprovação";
    if (situacao == "R")
        return "Reprovado";
    return "Aprovado";
}

bool TemNossoNumero(const Variant& numeroTituloBanco)
{
    // Trimmed first, so a "." padded with spaces still counts as no number.
    const QString numero = numeroTituloBanco.AsString().trimmed();
    return !numero.isEmpty() && numero != ".";
}

Currency ValorAberto(const Variant& chave)
{
    return SelectValue(sql::ValorAberto, {{"TITULO", chave}}).AsCurrency();
}

Currency ValorAtualizado(const Variant& chave, TDateTime base)
{
    return SelectValue(sql::ValorAtualizado, {{"TITULO", chave}, {"DATA_BASE", base}}).AsCurrency();
}

Currency ValorMulta(const Variant& chave, TDateTime base)
{
    return SelectValue(sql::ValorMulta, {{"TITULO", chave}, {"DATA_BASE", base}}).AsCurrency();
}

Currency ValorMora(const Variant& chave, TDateTime base)
{
    return SelectValue(sql::ValorMora, {{"TITULO", chave}, {"DATA_BASE", base}}).AsCurrency();
}

bool BoletoGerado(const Variant& chave)
{
    return Existe(sql::BoletoGerado, {{"TITULO", chave}});
}

void VerificaSituacaoNota(const Variant& titulo, bool lote)
{
    auto nota = CriaQuery(sql::SituacaoNota, {{"TITULO", titulo}});
    // An invoice in a state other than "A" blocks the boleto.
    if (nota.IsEmpty() || nota["SITUACAO"].AsString() == "A")
        return;
    const QString texto = "Só é possível visualizar o boleto se a Nota Fiscal " + nota["NUMERO_DOCUMENTO"].AsString() +
                          " estiver Autorizada!";
    // A batch gets the text as an error to handle per title; interactively the message is shown
    // first, and Abort then stops the caller.
    if (lote)
        Raise(texto);
    ShowError(texto + " Por favor, verifique!");
    Abort();
}

} // namespace titulo_receber
