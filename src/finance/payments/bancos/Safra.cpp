// Safra's own payment file: records of 400 columns, a header (0), one record for each item (1) in one of three forms
// (account credit, cheque or boleto) and a trailer (9).
#include "finance/payments/Campos.h"
#include "finance/payments/Escritores.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Format.h"

using namespace remessa_pagamento;

namespace {

using Registro = Record<400, Linha>;

// The forms of payment are texts, and a form belongs to a kind when it occurs in the kind's text.
bool DeConta(const Linha& l)
{
    // The search runs from the constant to the item: the form must occur inside the text, so "TED"
    // matches. Qt finds an empty text in any other, so an empty form counts as an account credit.
    return QString("CC, DOC, TED").contains(l.Modalidade());
}

bool DeCheque(const Linha& l)
{
    // Testing DeConta first keeps the kinds apart: a form such as "C", which occurs in both texts,
    // is a credit and not a cheque.
    return !DeConta(l) && QString("CHQ").contains(l.Modalidade());
}

// The detail amount, the boleto's own columns and the trailer's totals all take their adjustments
// from here. Calling AjustesDoTitulo directly in one of them would lose the COB and CAB case with
// a zero VALOR_DOCUMENTO and make the sums disagree.
Ajustes AjustesDe(const Linha& l)
{
    return AjustesDoTitulo(l, Em(l.Modalidade(), {"COB", "CAB"}) && l.item["VALOR_DOCUMENTO"].AsCurrency() == 0);
}

/// In whole centavos, thirteen digits. A negative amount, or one too wide, is refused: its sign or its cut digits would
/// reach the bank as another amount.
QString Centavos(Currency valor)
{
    return CentsOf(valor, 13);
}

// Builds a column source for a field, over the function above. The lambda keeps the pointer and
// not the text, so the name must outlive the record; a string literal does.
Source<Linha> Centavos(const char* campo)
{
    return [campo](const Linha& l) { return Centavos(l.item[campo].AsCurrency()); };
}

// Keeps the field's name by pointer, as Centavos does. The year has two digits: 5 March 2024
// becomes "050324".
Source<Linha> DDMMAA(const char* campo)
{
    return [campo](const Linha& l) { return FormatDateTime("ddmmyy", l.item[campo].AsDateTime()); };
}

/// What a boleto's records add to and take from the amount, for the trailer.
struct Totais {
    Currency acrescimos;
    Currency deducoes;
};

// The last six columns are fixed at "000001" because this is the file's first record; the others
// take their number from the line.
const Registro Header{
    {1, 1, "0"},
    {2, 2, "1"},
    {3, 9, "REMESSA"},
    {10, 11, "11"},
    {12, 26, "PAGTOS FORNECED"},
    {27, 34, Corta, Par("IDENTIFICACAO_EMPRESA")},
    {35, 35, "S"},
    {36, 37, Blank},
    {38, 44, Corta, Par("CODIGO_AGENCIA")},
    {45, 46, Blank},
    {47, 76, Texto, Par("RAZAO_SOCIAL_EMPRESA")},
    {77, 79, Corta, Par("CODIGO_BANCO")},
    {80, 94, Texto, Par("BANCO")},
    {95, 100, Blank, [](const Linha&) { return FormatDateTime("ddmmyy", Today()); }},
    {101, 387, Blank},
    {388, 388, "S"},
    {389, 394, Corta, Pag("NUMERO_PAGAMENTO")},
    {395, 400, "000001"},
};

const Source<Linha> Nome = [](const Linha& l) { return NomeFavorecido(l); };
const Source<Linha> Pagamento = DDMMAA("DATA_PAGAMENTO_SEM_FORMATO");

// The base of the three forms, with 143 to 394 left blank for them. Constants in one file are
// initialised from top to bottom, so Nome, Pagamento and this record must stay above the records
// built from them.
const Registro Detalhe{
    {1, 1, "1"},
    {2, 3, Zeros, Par("TIPO_INSCRICAO_EMPRESA")},
    {4, 17, CpfCnpj, Par("CNPJ_EMPRESA")},
    {18, 25, Corta, Par("IDENTIFICACAO_EMPRESA")},
    {26, 28, Blank},
    {29, 35, Corta, Par("CODIGO_AGENCIA")},
    {36, 37, Blank},
    {38, 62, Blank, [](const Linha& l) { return l["TIPO"] + Zeros(l["SEQUENCIAL_ITEM_PAGAMENTO"].trimmed(), 24); }},
    // The item gives the supplier's and the payee's document in the form of another bank; here it is the plain number.
    {63, 76, CpfCnpj, [](const Linha& l) { return DocumentoFavorecido(l); }},
    {77, 79, Blank, [](const Linha& l) { return RemoveCaracteresEspeciais(l["TIPO_DOCUMENTO"].toUpper()); }},
    {80, 89, Blank, NumeroDocumento},
    {90, 90, "1"},
    {91, 106, Blank},
    {107, 107, Blank, [](const Linha& l) { return DeConta(l) ? CodigoPessoa(TipoPessoaFavorecido(l)) : " "; }},
    {108, 108, "C"},
    {109, 110, Zeros, Item("INDICATIVO_FORMA_PAGAMENTO")},
    {111, 120, Zeros, Item("SEQUENCIAL_TITULO_PAGAR")},
    {121, 126, Zeros, DDMMAA("DATA_VENCIMENTO_SEM_FORMATO")},
    {127, 139, Blank,
     [](const Linha& l) {
         // Credits and cheques show the gross amount here, boletos the amount before adjustments.
         // With 103.00 gross, 5.00 added and 2.00 deducted, a boleto gives 103.00 - 5.00 + 2.00 =
         // 100.00, written "0000000010000"; its other columns then carry the 5.00, the 2.00 and
         // the 103.00.
         const Currency bruto = l.item["VALOR_BRUTO"].AsCurrency();
         if (QString("CC, DOC, TED, CHQ").contains(l.Modalidade()))
             return Centavos(bruto);
         const Ajustes a = AjustesDe(l);
         return Centavos(bruto - a.acrescimos + a.deducoes);
     }},
    {140, 142, Blank, [](const Linha& l) { return l.Modalidade().left(3); }},
    {143, 394, Blank},
    {395, 400, Zeros, [](const Linha& l) { return l.sequencia; }},
};

/// What the three forms share: who is paid, when and how much.
const Registro Pago = Detalhe.With({
    {143, 263, Blank},
    {264, 293, Texto, Nome},
    {294, 347, Blank},
    {348, 360, Zeros, "0"},
    {361, 366, Zeros, Pagamento},
    {367, 379, Blank, Centavos("VALOR_BRUTO")},
    {380, 383, Blank, "R$"},
    {384, 394, Blank},
});

// Pago's blank tail from 384 to 394 is split here to make room for the agency's digit in 392.
const Registro Credito = Pago.With({
    {143, 145, Zeros, Item("CODIGO_BANCO_FORNECEDOR")},
    {146, 152, Corta, Item("CODIGO_AGENCIA_FORNECEDOR")},
    {153, 155, "000"},
    {156, 165, Corta, Item("CONTA_CORRENTE")},
    {166, 185, Blank},
    {186, 192, Corta, Par("CODIGO_AGENCIA")},
    {193, 208, Blank},
    {209, 216, Corta, Item("CODIGO_ISPB")},
    {217, 247, Blank},
    {248, 263, Zeros, "0"},
    {384, 391, Blank},
    {392, 392, Blank, [](const Linha& l) { return l["DIGITO_AGENCIA_FORNECEDOR"].left(1); }},
    {393, 394, Blank},
});

// A cheque has no account to credit, so the bank and account columns carry zeros or blanks.
const Registro Cheque = Pago.With({
    {143, 165, Zeros, "0"},
    {166, 185, Blank},
    {186, 192, Zeros, "0"},
    {193, 247, Blank},
    {248, 263, Zeros, "0"},
});

// Overrides two parts of Pago: the blanks after the name make way for the 44 columns of the
// barcode, and the zeros in 348 to 360 for the additions. NOSSO_NUMERO is read from its sixteenth
// character on; a shorter one yields an empty text for Zeros to fill.
const Registro Boleto = Pago.With({
    {143, 145, Corta, Item("CODIGO_BANCO_FORNECEDOR")},
    {146, 165, Zeros, "0"},
    {166, 185, Blank},
    {186, 192, Corta, Par("CODIGO_AGENCIA")},
    {193, 208, Zeros, [](const Linha& l) { return l["NOSSO_NUMERO"].mid(15); }},
    {209, 247, Blank},
    {248, 250, Zeros, Item("CODIGO_BANCO_FORNECEDOR")},
    {251, 263, Blank, [](const Linha& l) { return Centavos(AjustesDe(l).deducoes); }},
    {294, 303, Blank},
    {304, 347, Corta, Item("CODIGO_BARRA_BOLETO")},
    {348, 360, Blank, [](const Linha& l) { return Centavos(AjustesDe(l).acrescimos); }},
});

// For the trailer's totals, two digits wider than an item's amount: 1234.56 becomes
// "000000000123456".
QString Centavos15(Currency valor)
{
    return CompletaZerosEsquerda(FormatFloat("000000000000000", valor * 100), 15);
}

// What the trailer's columns are computed from: the line and the totals together. The line is held
// by reference, so a Rodape must not outlive the call that writes it.
struct Rodape {
    const Linha& l;
    Totais totais;
};

// The two payment sums come from the running total kept in Senha, while the additions and
// deductions come from the totals gathered in Escreve.
const Record<400, Rodape> Trailer{
    {1, 1, "9"},
    {2, 124, Blank},
    {125, 139, Zeros, [](const Rodape& t) { return Valor(t.l.remessa.Senha.SomaValoresPagamento); }},
    {140, 248, Blank},
    {249, 263, Zeros, [](const Rodape& t) { return Centavos15(t.totais.acrescimos); }},
    {264, 345, Blank},
    {346, 360, Zeros, [](const Rodape& t) { return Centavos15(t.totais.deducoes); }},
    {361, 364, Blank},
    {365, 379, Zeros, [](const Rodape& t) { return Valor(t.l.remessa.Senha.SomaValoresPagamento); }},
    {380, 394, Blank},
    {395, 400, Zeros, [](const Rodape& t) { return t.l.sequencia; }},
};

// Kinds other than "D" leave before any check, the modality's included.
void Verifica(Remessa& r, TDataSet& item)
{
    if (item["TIPO"].AsString() != "D")
        return;
    r.VerificaLiquidado(item);
    r.VerificaDocumento(item);
    r.VerificaModalidade(item);
}

void Escreve(Remessa& r)
{
    // Local to the call, so each file starts its own totals. Both lambdas below hold it by
    // reference: the items add to it and the trailer reads it, so the trailer has to be written
    // last.
    Totais totais;
    EscreveItens(
        r, [](const Linha& l) { return Header.Write(l); },
        [&](const Linha& l) {
            // Credit, then cheque; whatever is neither is a boleto. The first two return before
            // the totals are touched, in step with their records, which carry no additions or
            // deductions.
            if (DeConta(l))
                return Credito.Write(l);
            if (DeCheque(l))
                return Cheque.Write(l);
            const Ajustes a = AjustesDe(l);
            totais.acrescimos += a.acrescimos;
            totais.deducoes += a.deducoes;
            return Boleto.Write(l);
        },
        [&](const Linha& l) {
            // The totals are copied into the Rodape at this point, with the items' sums already in
            // them.
            return Trailer.Write({l, totais});
        });
}

} // namespace

void GeraPagamentoEletronicoSafra(TEnvio& envio, TSenha& senha)
{
    // The choices about an existing file and a payment without items are passed as options; this
    // file supplies just the checks and the writing.
    GeraRemessa(envio, senha,
                {.existente = Leiaute::Existente::PerguntaUmaVez,
                 .semItens = Leiaute::SemItens::AntesDoNome,
                 .Verifica = Verifica,
                 .Escreve = Escreve});
}
