/*
 * Builds the fixed-width text of a payment remittance file. EscreveItens drives the output: it
 * walks the item dataset and hands one Linha, which joins the remittance, the current record and
 * the line sequence, to the header, item and trailer builders it receives. Item, Pag and Par wrap
 * a column name as a source of values read from that Linha, and the formatting functions turn a
 * value into the characters of a column. AjustesDoTitulo works out the charges and deductions of a
 * title from the dates and amounts in its record.
 */
#include "finance/payments/Campos.h"

#include "frame/rotinas/Rotinas.h"
#include "platform/core/Format.h"

namespace remessa_pagamento {

QString Identificacao(const Linha& l)
{
    const QString pagamento = "Pagamento " + l.P()["NUMERO_PAGAMENTO"].AsString();
    // The test for the field comes before any read of NUMERO_TITULO, so a line with no current
    // record, or from a dataset without that column, is still identified by its payment.
    if (l.item.IsEmpty() || l.item.Eof() || !l.item.FindField("NUMERO_TITULO"))
        return pagamento;
    return pagamento + (l.Transferencia() ? ", transferência " : ", título ") + l["NUMERO_TITULO"];
}

Source<Linha> Item(const char* campo)
{
    // The lambda keeps only the pointer, so campo must outlive the source; a string literal does.
    return [campo](const Linha& l) { return Variant(l[campo]); };
}

Source<Linha> Pag(const char* campo)
{
    return [campo](const Linha& l) { return Variant(l.P()[campo].AsString()); };
}

Source<Linha> Par(const char* campo)
{
    return [campo](const Linha& l) { return Variant(l.A()[campo].AsString()); };
}

QString Texto(const Variant& valor, int tamanho)
{
    return CompletaEspacosDireita(RemoveCaracteresEspeciais(valor.AsString().left(tamanho).toUpper()), tamanho);
}

QString Corta(const Variant& valor, int tamanho)
{
    // The layouts cut a long code to its column, but only a number is cut: a letter or a dash in an agency, an account
    // or a bar code would reach the bank as another one.
    const QString texto = valor.AsString().trimmed();
    // The result is dropped on purpose: this call puts the whole text through the digit check
    // before the cut. With a width of 3, "123-4" would otherwise lose its dash in the cut and pass
    // as "123".
    Digits(texto, static_cast<int>(texto.size()));
    return Digits(texto.left(tamanho), tamanho);
}

QString MaiusculasAZ(QString texto)
{
    for (QChar& letra : texto)
        if (letra >= 'a' && letra <= 'z')
            letra = letra.toUpper();
    return texto;
}

QString SomenteLetrasDigitos(const QString& texto)
{
    QString resultado;
    for (QChar c : texto)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            resultado += c;
    return resultado;
}

QString NomeFavorecido(const Linha& l)
{
    // Name, person type and document all test RAZAO_SOCIAL_FAVORECIDO, so the three come from the
    // same party; testing each column by itself could mix payee and supplier.
    return l.item["RAZAO_SOCIAL_FAVORECIDO"].IsNull() ? l["RAZAO_SOCIAL_FORNECEDOR"] : l["RAZAO_SOCIAL_FAVORECIDO"];
}

QString TipoPessoaFavorecido(const Linha& l)
{
    return l.item["RAZAO_SOCIAL_FAVORECIDO"].IsNull() ? l["TIPO_PESSOA"] : l["TIPO_PESSOA_FAVORECIDO"];
}

QString DocumentoFavorecido(const Linha& l)
{
    return l.item["RAZAO_SOCIAL_FAVORECIDO"].IsNull() ? l["CGC_FORNECEDOR"] : l["CNPJ_FAVORECIDO"];
}

QString NumeroDocumento(const Linha& l)
{
    QString numero = l["NUMERO_TITULO"];
    // Only the first dash and the first slash go: "12-3/4-5" becomes "1234-5". When the character
    // is absent the length is 0 and nothing is removed.
    numero.remove(numero.indexOf('-'), numero.contains('-') ? 1 : 0);
    numero.remove(numero.indexOf('/'), numero.contains('/') ? 1 : 0);
    return numero.left(10);
}

void EscreveItens(Remessa& r, const std::function<QString(const Linha&)>& header,
                  const std::function<QString(const Linha&)>& item, const std::function<QString(const Linha&)>& trailer)
{
    TDataSet& itens = r.Arquivo();
    // The header takes sequence 1 and is built before the totals below are reset, so it must not
    // depend on them. With three items, the items take 2 to 4 and the trailer 5.
    Linha l{r, itens, 1};
    r.Grava(header(l));
    r.Senha.SomaValoresPagamento = 0;
    r.QtdeTitulosGerados = 0;
    r.Senha.ValorTotalPagar = itens["VALOR_TOTAL"].AsCurrency();
    for (TDataSet& atual : itens) {
        ++l.sequencia;
        r.Senha.SomaValoresPagamento += atual["VALOR_BRUTO"].AsCurrency();
        ++r.QtdeTitulosGerados;
        // The builder gets l, not atual: it reads the record through the dataset that the loop
        // moves. The totals already include this item, and the trailer sees the final ones.
        r.Grava(item(l));
    }
    ++l.sequencia;
    r.Grava(trailer(l));
}

QString CodigoPessoa(const QString& tipoPessoa)
{
    return tipoPessoa == "F" ? "1" : "2";
}

QString T(const Variant& valor, int tamanho)
{
    // The accents go first: a to z upper-cased before them would leave "í" to become a lower-case "i", in fields that
    // the bank reads in capitals only; the name "José" is "JOSE", not "JOSe".
    return Blank(MaiusculasAZ(RemoveCaracteresEspeciais(valor.AsString().left(tamanho))), tamanho);
}

QString R(const Variant& valor, int tamanho)
{
    // Cleans before cutting, the reverse of T: a character that the cleaning drops leaves room
    // here for a later one, while in T it still uses up part of the width.
    return Blank(MaiusculasAZ(RemoveCaracteresEspeciais(valor.AsString()).left(tamanho)), tamanho);
}

QString D(const Variant& valor, int tamanho)
{
    return Zeros(SomenteNumeros(valor.AsString()).left(tamanho), tamanho);
}

QString C(const Variant& valor, int tamanho)
{
    const Currency centavos = valor.AsCurrency() * 100;
    // Negative amounts are rounded by magnitude and then negated, so they round as their positive
    // counterparts do. An amount of 12.34 becomes 1234 before the fill.
    return Zeros(IntToStr(centavos < 0 ? -ArredondaMoeda(-centavos) : ArredondaMoeda(centavos)), tamanho);
}

QString Data8(const Variant& valor, int tamanho)
{
    // The width counts only for a missing date, which becomes zeros; a real date always gives
    // eight digits.
    return valor.IsNull() || valor.AsDateTime().IsEmpty() ? QString(tamanho, '0')
                                                          : FormatDateTime("ddmmyyyy", valor.AsDateTime());
}

QString Placa(const Variant& valor, int tamanho)
{
    // A plate has letters: a fill that takes digits alone would refuse every vehicle.
    return CompletaZerosEsquerda(SomenteLetrasDigitos(valor.AsString()).left(tamanho), tamanho);
}

QString DigitoVerificador(const Variant& valor, int tamanho)
{
    return CompletaZerosEsquerda(MaiusculasAZ(valor.AsString().left(tamanho)), tamanho);
}

QString Valor(Currency valor)
{
    // Both separators are removed, so the result is the same whichever one the locale uses: 1234.5
    // gives "123450", with no fill.
    return FormatFloat("0.00", valor).remove('.').remove(',');
}

namespace {

/// A date that is not there lies before any payment date.
bool NaoAntes(const TField& data, TDateTime pagamento)
{
    // Whole days are compared, so a date equal to the payment day still counts, whatever its time.
    return !data.IsNull() && data.AsDateTime().DateOnly() >= pagamento.DateOnly();
}

} // namespace

Ajustes AjustesDoTitulo(const Linha& l, bool semAjustes, bool diarioAteVespera)
{
    if (l.Transferencia())
        return {};
    TDataSet& i = l.item;
    const TDateTime pagamento = l.P()["DATA_PAGAMENTO"].AsDateTime();

    Currency encargos, juros, abatimento, desconto;
    if (i["DESPESAS"].AsCurrency() != 0)
        encargos = i["DESPESAS"].AsCurrency();
    if (i["DIAS_ATRASO"].AsInteger() > 0) {
        // DESPESAS, when present, takes the place of the fine as encargos, and the fine then moves
        // to juros. With MULTA 4 and VALOR_MORA 3 the sum is 7; with DESPESAS 10 as well, it is
        // 14.
        if (encargos == 0) {
            encargos = i["MULTA"].AsCurrency();
            juros = i["VALOR_MORA"].AsCurrency();
        } else if (i["MULTA"].AsCurrency() > 0) {
            juros = i["MULTA"].AsCurrency();
        } else if (i["MORA_DIARIA"].AsCurrency() > 0) {
            juros = i["VALOR_MORA"].AsCurrency();
        }
    }
    if (i["ABATIMENTO"].AsCurrency() > 0)
        abatimento = i["ABATIMENTO"].AsCurrency();

    // Type "P" makes DESCONTO a percentage of the gross value: 5 on 200.00 is 10.00. Any other
    // type takes it as an amount.
    const Currency fixo = i["TIPO_DESCONTO"].AsString() == "P"
                              ? i["VALOR_BRUTO"].AsCurrency() * i["DESCONTO"].AsCurrency() / 100
                              : i["DESCONTO"].AsCurrency();
    const bool diario = NaoAntes(i["DATA_VENCIMENTO_ORIGINAL"], pagamento) && i["DESCONTO_DIARIO"].AsCurrency() > 0;
    // Days run from today, not from the payment date: 0.50 a day with the due date ten days ahead
    // gives 5.00.
    const Currency porDia =
        i["DESCONTO_DIARIO"].AsCurrency() * Trunc(i["DATA_VENCIMENTO_ORIGINAL"].AsDateTime().DateOnly() - Today());
    // With an abatement, the fixed discount wins over the daily one and only one is added. Without
    // it, both can apply, since they go into separate variables.
    if (abatimento > 0) {
        if (NaoAntes(i["DATA_DESCONTO1"], pagamento) && i["DESCONTO"].AsCurrency() > 0)
            desconto = fixo;
        else if (diario)
            desconto = porDia;
    } else {
        // Without an abatement the fixed discount takes its place.
        if (NaoAntes(i["DATA_DESCONTO1"], pagamento))
            abatimento = fixo;
        if (diario && (!diarioAteVespera || Today() < i["DATA_VENCIMENTO_ORIGINAL"].AsDateTime().DateOnly()))
            desconto = porDia;
    }
    if (semAjustes)
        return {};
    return {encargos + juros, abatimento + desconto};
}

bool Em(const QString& valor, std::initializer_list<const char*> valores)
{
    // The match is exact and case-sensitive; an empty list gives false.
    for (const char* v : valores)
        if (valor == v)
            return true;
    return false;
}

QString DataGeracao(const Linha&)
{
    return FormatDateTime("ddmmyyyy", Today());
}

QString HoraGeracao(const Linha&)
{
    // Minutes are "nn" here, because "mm" stands for the month, as in the date above.
    return FormatDateTime("hhnnss", Now());
}

} // namespace remessa_pagamento
