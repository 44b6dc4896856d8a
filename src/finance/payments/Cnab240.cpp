#include "finance/payments/Cnab240.h"

namespace remessa_pagamento {

void EscreveLotes(Remessa& r, const Arquivo240& arquivo)
{
    TSenha& senha = r.Senha;
    TQuery& pagamento = r.Pagamento();
    TQuery& lotes = r.Envio().Q_Lote;
    TQuery& itens = r.Arquivo();
    // The items of the whole payment are still open: what they add up to, before the batches take their share. The
    // file check compares it with what the details carry, so that an item that fell in no batch, or whose modality
    // wrote no record, stops the file instead of being marked as sent while the bank never sees it.
    senha.ValorTotalPagar = itens.IsEmpty() ? Currency(0) : itens["VALOR_TOTAL"].AsCurrency();
    senha.SomaValoresPagamento = 0;
    // Both counts start from 0 here rather than from what the confirmation form holds, so that a form that counted an
    // earlier file does not make the check refuse this one.
    senha.QtdeRegistros = 0;
    senha.QtdeRegistrosControle = 0;
    r.QtdeTitulosGerados = 0;

    lotes.Close();
    lotes.SetParams({{"SEQUENCIAL_PAGAMENTO", pagamento["SEQUENCIAL_PAGAMENTO"].Value()}});
    lotes.Open();
    Linha l{r, itens, 0, &lotes, 1};
    const auto conta = [&](bool controle) {
        ++senha.QtdeRegistros;
        if (controle)
            ++senha.QtdeRegistrosControle;
    };

    const auto header = [&] {
        r.Grava(arquivo.headerArquivo.Write(l));
        conta(true);
    };
    const auto headerLote = [&] {
        r.Grava(arquivo.headerLote.Write(l));
        ++l.registrosLote;
        conta(true);
    };
    if (arquivo.numeroPorItem)
        header();
    for (TDataSet& lote : lotes) {
        if (lote.RecNo() == 1 && !arquivo.numeroPorItem)
            header();
        bool comHeader = !arquivo.headerLoteNoPrimeiroRegistro;
        if (comHeader)
            headerLote();
        l.acrescimosLote = l.deducoesLote = 0;

        itens.Close();
        // A batch without a finality holds the items that have none.
        const QString finalidade = lote["FINALIDADE_DOC"].AsString();
        itens.SetSQL(
            r.Envio().SqlArquivo + "\nWHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO \n" +
            (finalidade.isEmpty() ? "  AND V.FINALIDADE_DOC is null " : "  AND V.FINALIDADE_DOC = :FINALIDADE_DOC "));
        NamedValues parametros{{"SEQUENCIAL_PAGAMENTO", pagamento["SEQUENCIAL_PAGAMENTO"].Value()},
                               {"DATA_PAGAMENTO", pagamento["DATA_PAGAMENTO"].Value()},
                               {"MODALIDADE_PAGAMENTO", lote["MODALIDADE_PAGAMENTO"].AsString()}};
        if (!finalidade.isEmpty())
            parametros.push_back({"FINALIDADE_DOC", finalidade});
        itens.SetParams(parametros);
        itens.Open();
        l.sequencia = 0;
        for (TDataSet& item : itens) {
            const std::vector<const Registro240*> registros = arquivo.registros(l);
            if (arquivo.numeroPorItem)
                ++l.sequencia;
            if (!registros.empty() && !comHeader) {
                headerLote();
                comHeader = true;
            }
            for (const Registro240* registro : registros) {
                if (!arquivo.numeroPorItem)
                    ++l.sequencia;
                r.Grava(registro->Write(l));
                ++r.QtdeTitulosGerados;
                ++l.registrosLote;
                conta(false);
            }
            if (!registros.empty()) {
                l.valorLote += arquivo.valorNoLote ? arquivo.valorNoLote(l) : item["VALOR_BRUTO"].AsCurrency();
                if (arquivo.somaItem)
                    arquivo.somaItem(l);
                senha.SomaValoresPagamento += item["VALOR_BRUTO"].AsCurrency();
            }
        }

        r.Grava(arquivo.trailerLote.Write(l));
        conta(true);
        l.registrosLote = 1;
        l.valorLote = 0;
    }
    conta(true);
    r.Grava(arquivo.trailerArquivo.Write(l));
}

Registro240 Detalhe240(const Source<Linha>& banco, const char* segmento,
                       std::initializer_list<Registro240::Entries::value_type> resto)
{
    const Registro240 registro{
        {1, 3, Zeros, banco},
        {4, 7, Zeros, [](const Linha& l) { return l.L()["NUMERO_LOTE"].Value(); }},
        {8, 8, "3"},
        {9, 13, Zeros, [](const Linha& l) { return l.sequencia; }},
        {14, 14, Blank, segmento},
        {15, 240, Blank},
    };
    return registro.With(resto);
}

Registro240 TrailerLote240(const Source<Linha>& banco)
{
    return {
        {1, 3, Zeros, banco},
        {4, 7, Zeros, [](const Linha& l) { return l.L()["NUMERO_LOTE"].Value(); }},
        {8, 8, "5"},
        {9, 17, Blank},
        {18, 23, Zeros, [](const Linha& l) { return l.registrosLote; }},
        {24, 41, C, [](const Linha& l) { return l.valorLote; }},
        {42, 59, Zeros, "0"},
        {60, 65, "000000"},
        {66, 240, Blank},
    };
}

Registro240 TrailerArquivo240(const Source<Linha>& banco)
{
    return {
        {1, 3, Zeros, banco},
        {4, 7, "9999"},
        {8, 8, "9"},
        {9, 17, Blank},
        {18, 23, Zeros,
         [](const Linha& l) { return l.lote && !l.lote->IsEmpty() ? l.L()["QTDE_LOTES"].AsInteger() : 0; }},
        {24, 29, Zeros, [](const Linha& l) { return l.remessa.Senha.QtdeRegistros; }},
        {30, 35, "000000"},
        {36, 240, Blank},
    };
}

namespace {

/// A date that is not there is never on or after the day.
bool NaoAntes(const TField& data, TDateTime dia)
{
    return !data.IsNull() && data.AsDateTime().DateOnly() >= dia.DateOnly();
}

} // namespace

Currency AcrescimosDoTitulo(const Linha& l)
{
    if (l.Transferencia())
        return {};
    TDataSet& i = l.item;
    return i["DESPESAS"].AsCurrency() + i["TAXA_BOLETO"].AsCurrency() + i["VALOR_MORA"].AsCurrency() +
           i["MULTA"].AsCurrency();
}

Currency DeducoesDoTitulo(const Linha& l)
{
    if (l.Transferencia())
        return {};
    TDataSet& i = l.item;
    const TDateTime pagamento = l.P()["DATA_PAGAMENTO"].AsDateTime();
    Currency deducoes = i["ABATIMENTO"].AsCurrency();
    if (NaoAntes(i["DATA_DESCONTO1"], pagamento))
        deducoes += i["TIPO_DESCONTO"].AsString() == "P"
                        ? i["VALOR_BRUTO"].AsCurrency() * i["DESCONTO"].AsCurrency() / 100
                        : i["DESCONTO"].AsCurrency();
    // The daily discount counts the days from today, not from the payment date.
    const TDateTime original = i["DATA_VENCIMENTO_ORIGINAL"].AsDateTime().DateOnly();
    if (NaoAntes(i["DATA_VENCIMENTO_ORIGINAL"], pagamento) && Today() < original)
        deducoes += i["DESCONTO_DIARIO"].AsCurrency() * Trunc(original - Today());
    return deducoes;
}

Currency ValorDeFace(const Linha& l)
{
    return l.item["VALOR_BRUTO"].AsCurrency() - AcrescimosDoTitulo(l) + DeducoesDoTitulo(l);
}

} // namespace remessa_pagamento
