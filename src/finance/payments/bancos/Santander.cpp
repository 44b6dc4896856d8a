// Santander's CNAB240 payment file: segments A and B for credits, I for identified transfers, J and J-52 for boletos,
// N and B for taxes, O for bills. The item's own number, without its kind, is the key that comes back.
#include "finance/payments/Cnab240.h"
#include "finance/payments/Escritores.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"

using namespace remessa_pagamento;

namespace {

using Registro = Registro240;

// Reads the batch's row and not the item's. The batch header, the choice of segments and the
// columns that vary by modality all ask here, so they agree within a batch. The trimming matters
// because the codes are compared as exact texts.
QString ModalidadeLote(const Linha& l)
{
    return l.L()["MODALIDADE_PAGAMENTO"].AsString().trimmed();
}

/// A date that is not there is never on or after the day.
bool NaoAntes(const TField& data, TDateTime dia)
{
    // The time of day is dropped on both sides: a date of 10 May at 00:00 still holds for a
    // payment on 10 May at 15:30. The null test comes first so that a missing date is not
    // converted.
    return !data.IsNull() && data.AsDateTime().DateOnly() >= dia.DateOnly();
}

// What is added and taken: charges or, when late, fine and interest; the rebate, or the discount in its place; and
// the discount, fixed or by the day.
Ajustes AjustesSantander(const Linha& l)
{
    // A transfer has no adjustments, so Liquido gives its gross amount back.
    if (l.Transferencia())
        return {};
    TDataSet& i = l.item;
    const TDateTime pagamento = l.P()["DATA_PAGAMENTO"].AsDateTime();
    const auto valor = [&](const char* campo) { return i[campo].AsCurrency(); };
    Currency despesa = valor("DESPESAS"), atraso, abatimento, desconto;
    // When late, the result depends on DESPESAS. Without it, fine and interest both count: MULTA
    // 2.00 and VALOR_MORA 1.50 add 3.50. With DESPESAS of 4.00, one of them joins it, the fine
    // having priority: 4.00 + 2.00 = 6.00, and the interest is left out. Interest is used there
    // when there is no fine and MORA_DIARIA is positive.
    if (i["DIAS_ATRASO"].AsInteger() > 0) {
        if (despesa == 0) {
            despesa = valor("MULTA");
            atraso = valor("VALOR_MORA");
        } else if (valor("MULTA") > 0) {
            atraso = valor("MULTA");
        } else if (valor("MORA_DIARIA") > 0) {
            atraso = valor("VALOR_MORA");
        }
    }
    // A rebate that is zero or negative counts as none, which selects the first branch of the
    // discount rules below.
    if (valor("ABATIMENTO") > 0)
        abatimento = valor("ABATIMENTO");
    // With type "P" DESCONTO is a percentage of the gross amount, so 5 on 200.00 gives 10.00; with
    // any other type it is the amount itself.
    const Currency fixo =
        i["TIPO_DESCONTO"].AsString() == "P" ? valor("VALOR_BRUTO") * valor("DESCONTO") / 100 : valor("DESCONTO");
    const TDateTime original = i["DATA_VENCIMENTO_ORIGINAL"].AsDateTime().DateOnly();
    // Also the guard for a missing original due date: NaoAntes is then false, and the amount
    // computed from it on the next line goes unused.
    const bool diario = NaoAntes(i["DATA_VENCIMENTO_ORIGINAL"], pagamento) && valor("DESCONTO_DIARIO") > 0;
    // The days run from today, not from the payment date, to the original due date: 0.50 a day
    // with six days left gives 3.00. Writing the same payment on another day can therefore change
    // its amounts.
    const Currency porDia = valor("DESCONTO_DIARIO") * Trunc(original - Today());
    // Without a rebate the fixed discount takes its place and the daily one may come on top: 10.00
    // and 3.00 deduct 13.00. With a rebate just one discount joins it, the fixed one first: a
    // rebate of 4.00 and the same discounts deduct 14.00, and the 3.00 is not used.
    if (abatimento == 0) {
        if (NaoAntes(i["DATA_DESCONTO1"], pagamento))
            abatimento = fixo;
        // Once the original due date has arrived the count of days is zero or negative; this test
        // keeps such a product out of the deductions.
        if (diario && Today() < original)
            desconto = porDia;
    } else if (NaoAntes(i["DATA_DESCONTO1"], pagamento) && valor("DESCONTO") > 0) {
        desconto = fixo;
    } else if (diario) {
        desconto = porDia;
    }
    // Filled by position: what is added goes first, what is taken second. Swapping them would turn
    // the sign of both in Liquido.
    return {despesa + atraso, abatimento + desconto};
}

Currency Liquido(const Linha& l)
{
    const Ajustes a = AjustesSantander(l);
    return l.item["VALOR_BRUTO"].AsCurrency() - a.acrescimos + a.deducoes;
}

/// Cents written with a mask of 14 zeros, then filled to the width.
QString C14(const Variant& valor, int tamanho)
{
    // The mask guarantees 14 digits, and Zeros supplies the extra one where the column has 15:
    // 123.45 becomes "00000000012345" and then "000000000012345".
    return Zeros(FormatFloat(QString(14, '0'), valor.AsCurrency() * 100), tamanho);
}

/// Upper case, cleaned, cut and filled, and cleaned again.
QString Nome(const Variant& valor, int tamanho)
{
    return RemoveCaracteresEspeciais(Texto(valor, tamanho));
}

/// Filled and cleaned, in the case it is written in.
QString Limpo(const Variant& valor, int tamanho)
{
    return RemoveCaracteresEspeciais(Blank(valor.AsString(), tamanho));
}

// Cuts the field before the column's formatter sees it; a shorter text passes whole. The lambda
// copies the pointer to the name, so callers should give a literal or something else that lives as
// long as the record.
Source<Linha> Primeiros(const char* campo, int quantos)
{
    return [=](const Linha& l) { return Variant(l[campo].left(quantos)); };
}

// These sources must stay above the records that use them: constants in one file are initialised
// in the order they are written, and a record placed higher would read a source not yet
// constructed.
const Source<Linha> Lote = [](const Linha& l) { return l.L()["NUMERO_LOTE"].Value(); };
const Source<Linha> Pagamento = [](const Linha& l) { return l.P()["DATA_PAGAMENTO"].Value(); };
const Source<Linha> Vencimento = Item("DATA_VENCIMENTO_SEM_FORMATO");
const Source<Linha> Bruto = [](const Linha& l) { return l.item["VALOR_BRUTO"].Value(); };
const Source<Linha> ValorLiquido = [](const Linha& l) { return Liquido(l); };
const Source<Linha> Chave = [](const Linha& l) { return l["SEQUENCIAL_ITEM_PAGAMENTO"].trimmed(); };
const Source<Linha> Identificacao = Par("IDENTIFICACAO_EMPRESA");
/// The agreement, as the host builds it from the bank, the agency and the company's identification at the bank.
const Source<Linha> Convenio = Par("CODIGO_CONVENIO_SANTANDER");

// HeaderLote takes columns 18 to 32 and 53 to 102 from this record, so a change to the company's
// document, account or name here also reaches each batch header.
const Registro HeaderArquivo{
    {1, 3, "033"},
    {4, 7, "0000"},
    {8, 8, "0"},
    {9, 17, Blank},
    {18, 18, Zeros, [](const Linha& l) { return l.A()["TIPO_INSCRICAO_EMPRESA"].AsInteger(); }},
    {19, 32, CpfCnpj, Par("CNPJ_EMPRESA")},
    {33, 52, Zeros, Convenio},
    {53, 57, Corta, Par("CODIGO_AGENCIA")},
    {58, 58, DigitoVerificador, Par("DIGITO_AGENCIA")},
    {59, 70, Corta, Par("NUMERO_CONTA")},
    {71, 71, DigitoVerificador, Par("DIGITO_CONTA")},
    {72, 72, Blank},
    {73, 102, Nome, Par("RAZAO_SOCIAL_EMPRESA")},
    {103, 132, Blank, "Banco Santander"},
    {133, 142, Blank},
    {143, 143, "1"},
    {144, 151, Blank, DataGeracao},
    {152, 157, Blank, HoraGeracao},
    {158, 163, Zeros, Pag("NUMERO_PAGAMENTO")},
    {164, 166, "060"},
    {167, 171, "00000"},
    {172, 240, Blank},
};

/// The version and payment form of a batch's header; none for a modality without records.
std::pair<QString, QString> VersaoLote(const QString& m)
{
    // The pair is version first, form second, and HeaderLote reads them by that position. The
    // codes listed here are the same ones that Registros knows; a modality added to one must be
    // added to the other, or its batch gets records without a version or a version without
    // records.
    if (Em(m, {"01", "03", "05", "10", "20"}))
        return {"031", m};
    if (m == "35")
        return {"030", "35"};
    if (Em(m, {"30", "31"}))
        return {"030", m};
    if (Em(m, {"16", "17", "18", "22", "23", "24", "25", "26", "27", "11"}))
        return {"010", m};
    return {};
}

// The form and version depend on the batch's modality and are worked out when the record is
// written, so one table serves all batches.
const Registro HeaderLote{
    {1, 3, "033"},
    {4, 7, Zeros, Lote},
    {8, 8, "1"},
    {9, 9, "C"},
    {10, 11, Zeros, [](const Linha& l) { return l.L()["FINALIDADE_DOC"].Value(); }},
    {12, 13, Zeros, [](const Linha& l) { return VersaoLote(ModalidadeLote(l)).second; }},
    {14, 16, Blank, [](const Linha& l) { return VersaoLote(ModalidadeLote(l)).first; }},
    {17, 17, Blank},
    {18, 32, HeaderArquivo},
    {33, 52, Zeros, Convenio},
    {53, 102, HeaderArquivo},
    {103, 142, Blank},
    {143, 172, Texto, Par("ENDERECO")},
    {173, 177, "00000"},
    {178, 192, Blank},
    {193, 212, Texto, Par("CIDADE")},
    {213, 217, Zeros, Par("CEP")},
    {218, 220, Zeros, Par("COMPLEMENTO_CEP")},
    {221, 222, Texto, Par("UF")},
    {223, 240, Blank},
};

// Fixes the bank's number for all segments. The lists given to it begin at column 15, which leaves
// the first fourteen to Detalhe240.
Registro Detalhe(const char* segmento, std::initializer_list<Registro::Entries::value_type> resto)
{
    return Detalhe240("033", segmento, resto);
}

// The credit itself. Both amount columns carry the gross value; the net one goes in the B that
// follows. The account digit is split over 42 and 43, and a digit of one character leaves 43
// blank.
const Registro SegmentoA =
    Detalhe("A", {
                     {15, 17, "000"},
                     {18, 20, Zeros, Item("CODIGO_COMPENSACAO")},
                     {21, 23, Zeros, Item("CODIGO_BANCO_FORNECEDOR")},
                     {24, 28, Corta, Item("CODIGO_AGENCIA_FORNECEDOR")},
                     {29, 29, Blank},
                     {30, 41, Corta, Item("CONTA_CORRENTE")},
                     {42, 42, Blank, [](const Linha& l) { return l["DIGITO_CONTA_CORRENTE"].trimmed().mid(0, 1); }},
                     {43, 43, Blank, [](const Linha& l) { return l["DIGITO_CONTA_CORRENTE"].trimmed().mid(1, 1); }},
                     {44, 73, Texto, [](const Linha& l) { return NomeFavorecido(l); }},
                     {74, 93, Blank, Chave},
                     {94, 101, Data8, Item("DATA_PAGAMENTO_SEM_FORMATO")},
                     {102, 104, "BRL"},
                     {105, 119, Zeros, "0"},
                     {120, 134, C, Bruto},
                     {135, 154, Zeros, Item("NOSSO_NUMERO")},
                     {155, 162, Zeros, "0"},
                     {163, 177, C, Bruto},
                     {178, 217, Blank, Primeiros("OBSERVACAO_PAGFOR", 40)},
                     {218, 229, Blank},
                     {230, 230, "0"},
                     {231, 240, Blank},
                 });

// Follows A in credits and the N variants in taxes, so a change here reaches both. The net amount
// comes from Liquido, while the four amounts after it are the item's own fields and not the
// results of AjustesSantander. The time in 211 to 214 is read as each record is written, with nn
// for the minutes: 14:05 gives "1405".
const Registro SegmentoB =
    Detalhe("B", {
                     {15, 17, Blank},
                     {18, 18, Blank, [](const Linha& l) { return CodigoPessoa(TipoPessoaFavorecido(l)); }},
                     {19, 32, CpfCnpj, [](const Linha& l) { return DocumentoFavorecido(l); }},
                     {33, 62, R, Item("ENDERECO_FORNECEDOR")},
                     {63, 82, Blank},
                     {83, 97, R, Item("BAIRRO_FORNECEDOR")},
                     {98, 117, R, Item("CIDADE_FORNECEDOR")},
                     {118, 125, Zeros, [](const Linha& l) { return FormataCep(l["CEP_FORNECEDOR"]).left(8); }},
                     {126, 127, Blank, [](const Linha& l) { return l["UF_FORNECEDOR"].toUpper(); }},
                     {128, 135, Data8, Vencimento},
                     {136, 150, C, ValorLiquido},
                     {151, 165, C, Item("ABATIMENTO")},
                     {166, 180, C, Item("DESCONTO")},
                     {181, 195, C, Item("VALOR_MORA")},
                     {196, 210, C, Item("MULTA")},
                     {211, 214, Blank, [](const Linha&) { return FormatDateTime("hhnn", Now()); }},
                     {215, 225, Blank},
                     {226, 229, "0183"},
                     {230, 230, "0"},
                     {231, 240, Blank},
                 });

// Modality 35 is written with this record alone. The name in it is the paying company's, not the
// payee's, and the date is the payment's own.
const Registro SegmentoI = Detalhe("I", {
                                            {15, 17, "000"},
                                            {18, 32, Blank},
                                            {33, 72, Nome, Par("RAZAO_SOCIAL_EMPRESA")},
                                            {73, 112, Limpo, "OCT identificada"},
                                            {113, 127, C, ValorLiquido},
                                            {128, 135, Data8, Pagamento},
                                            {136, 155, Texto, Chave},
                                            {156, 175, Zeros, Identificacao},
                                            {176, 184, Zeros, Convenio},
                                            {185, 240, Blank},
                                        });

// Gross in 153 to 167, net in 100 to 114 and again in 168 to 182. The columns between 115 and 144
// are zeros, so the adjustments are not itemised and show just as the difference between the two.
// Its 44 columns of barcode match the cut made by Primeiros.
const Registro SegmentoJ = Detalhe("J", {
                                            {15, 17, "000"},
                                            {18, 61, Zeros, Primeiros("CODIGO_BARRA_BOLETO", 44)},
                                            {62, 91, Blank, [](const Linha& l) { return NomeFavorecido(l).left(30); }},
                                            {92, 99, Data8, Vencimento},
                                            {100, 114, C, ValorLiquido},
                                            {115, 144, Zeros, "0"},
                                            {145, 152, Data8, Item("DATA_PAGAMENTO_SEM_FORMATO")},
                                            {153, 167, C, Bruto},
                                            {168, 182, C, ValorLiquido},
                                            {183, 202, Texto, Chave},
                                            {203, 222, Zeros, Identificacao},
                                            {223, 240, Blank},
                                        });

// A bill carries its gross amount alone, with no adjustment, and names the taxpayer where J names
// the payee.
const Registro SegmentoO = Detalhe("O", {
                                            {15, 17, "000"},
                                            {18, 61, Zeros, Primeiros("CODIGO_BARRA_BOLETO", 44)},
                                            {62, 91, Blank, Primeiros("NOME_CONTRIBUINTE", 30)},
                                            {92, 99, Data8, Vencimento},
                                            {100, 107, Data8, Pagamento},
                                            {108, 122, C, Bruto},
                                            {123, 142, Texto, Chave},
                                            {143, 162, Zeros, Identificacao},
                                            {163, 240, Blank},
                                        });

// The common part of the taxes, never written by itself. Registros returns the variants below,
// which fill 135 to 230 and leave the columns on either side as they are here. A change to those
// outer columns therefore reaches all of them.
const Registro SegmentoN =
    Detalhe("N", {
                     {15, 17, "000"},
                     {18, 37, Texto, Chave},
                     {38, 57, Zeros, Identificacao},
                     {58, 87, Blank, Primeiros("NOME_CONTRIBUINTE", 30)},
                     {88, 95, Data8, Pagamento},
                     {96, 110, C, Bruto},
                     {111, 116, Blank, Primeiros("CODIGO_RECEITA_TRIBUTO", 6)},
                     {117, 118, Zeros,
                      [](const Linha& l) {
                          // For modality 17 the type is reduced to its digits before the cut, for
                          // the others it is cut as it stands: "1-2" gives "12" in the first case
                          // and "1-" in the second.
                          const QString tipo = l["TIPO_CONTRIBUINTE"];
                          return (ModalidadeLote(l) == "17" ? SomenteNumeros(tipo) : tipo).left(2);
                      }},
                     {119, 132, D, Item("ID_CONTRIBUINTE")},
                     {133, 134, Blank,
                      [](const Linha& l) {
                          const QString m = ModalidadeLote(l);
                          return Em(m, {"25", "26", "27"}) ? Zeros(SomenteNumeros(m), 2) : m;
                      }},
                     {135, 230, Blank},
                     {231, 240, Blank},
                 });

// Fine, interest and charges as one sum, for the two forms that have a single column for them.
const Source<Linha> AcrescimosSantander = [](const Linha& l) { return AjustesSantander(l).acrescimos; };

// The additions go whole into 156 to 170, and the last amount column stays at zero. No total is
// written.
const Registro Gps = SegmentoN.With({
    {135, 140, Corta, Item("EXERCICIO")},
    {141, 155, C14, Bruto},
    {156, 170, C14, AcrescimosSantander},
    {171, 185, Zeros, "0"},
    {186, 230, Blank},
});

// Has two dates, the payment's in 135 to 142 and the due date in 205 to 212. The whole of the
// additions stands in 190 to 204, so the column before it is zero.
const Registro Darf = SegmentoN.With({
    {135, 142, Data8, Pagamento},
    {143, 159, Corta, Item("NUMERO_REFERENCIA_TRIBUTO")},
    {160, 174, C14, Bruto},
    {175, 189, Zeros, "0"},
    {190, 204, C14, AcrescimosSantander},
    {205, 212, Data8, Vencimento},
    {213, 230, Blank},
});

QString Percentual(const Linha& l)
{
    // The net amount over the accumulated income, times 10000: 450.00 over 36000.00 is 0.0125,
    // which gives 125 and "0000125". RoundHalfEven settles ties before Round turns the value into
    // an integer, so 12.5 becomes 12.
    const double receita = l.item["VALOR_RECEITA_BRUTA_ACUMULADA"].AsFloat();
    // A zero income would make the division meaningless, so the error names the title that has to
    // be completed.
    if (receita == 0)
        Raise("O DARF Simples do título " + l["NUMERO_TITULO"] + " não tem a receita bruta acumulada.");
    return FormatFloat("0000000", Round(RoundHalfEven(Liquido(l).ToDouble() / receita * 10000)));
}

const Registro DarfSimples = SegmentoN.With({
    {135, 142, Data8, Pagamento},
    {143, 157, Zeros,
     [](const Linha& l) {
         // The mask gives at least nine digits, and Zeros fills the rest of the 15 columns:
         // 50000.00 becomes "005000000" and then "000000005000000".
         return FormatFloat(QString(9, '0'), l.item["VALOR_RECEITA_BRUTA_ACUMULADA"].AsCurrency() * 100);
     }},
    {158, 164, Blank, Percentual},
    {165, 179, C14, Bruto},
    {180, 194, C14, Item("MULTA")},
    {195, 209, C14, Item("VALOR_MORA")},
    {210, 230, Blank},
});

// The registration, debt and instalment numbers are cleaned of special characters before D formats
// them. Interest comes before the fine, the reverse of DarfSimples, and both have 14 columns,
// exactly the width of C14's mask.
const Registro TributoEstadual = SegmentoN.With({
    {135, 142, Data8, Vencimento},
    {143, 154, D, [](const Linha& l) { return RemoveCaracteresEspeciais(l["INSCRICAO_ESTADUAL_TRIBUTO"]); }},
    {155, 167, D, [](const Linha& l) { return RemoveCaracteresEspeciais(l["CODIGO_DIVIDA_ATIVA"]); }},
    {168, 173, Corta, Item("EXERCICIO")},
    {174, 186, D, [](const Linha& l) { return RemoveCaracteresEspeciais(l["NUMERO_PARCELA_NOTIFICACAO"]); }},
    {187, 201, C14, Bruto},
    {202, 215, C14, Item("VALOR_MORA")},
    {216, 229, C14, Item("MULTA")},
    {230, 230, Blank},
});

// Column 163 holds "1" for modality 26; 25 and 27 leave it blank, which keeps the later fields in their columns.
const Registro Veiculo = SegmentoN.With({
    {135, 138, Corta, Item("EXERCICIO")},
    {139, 147, D, Item("RENAVAM")},
    {148, 149, Blank, Primeiros("UNIDADE_FEDERATIVA", 2)},
    {150, 154, D, Item("CODIGO_MUNICIPIO")},
    {155, 161, D, Item("PLACA")},
    {162, 162, Blank,
     [](const Linha& l) { return ModalidadeLote(l) == "25" ? l["NUMERO_PARCELA_NOTIFICACAO"].left(1) : "5"; }},
    {163, 163, Blank, [](const Linha& l) { return ModalidadeLote(l) == "26" ? "1" : " "; }},
    {164, 175, D, Item("NOVO_RENAVAM")},
    {176, 230, Blank},
});

const Registro TrailerLote = TrailerLote240("033");
// Whatever the common trailer puts from column 30 on is replaced by blanks.
const Registro TrailerArquivo = TrailerArquivo240("033").With({{30, 240, Blank}});

// Maps the batch's modality to the item's records, in the order of the list. Each tax pairs its
// variant of N with B, and a boleto pairs J with J-52. The pointers refer to constants that live
// as long as the program, so the caller has nothing to free.
std::vector<const Registro*> Registros(const Linha& l)
{
    const QString m = ModalidadeLote(l);
    if (Em(m, {"01", "03", "05", "10", "20"}))
        return {&SegmentoA, &SegmentoB};
    if (m == "35")
        return {&SegmentoI};
    if (Em(m, {"30", "31"}))
        return {&SegmentoJ, &SegmentoJ52Padrao()};
    if (m == "17")
        return {&Gps, &SegmentoB};
    if (m == "16")
        return {&Darf, &SegmentoB};
    if (m == "18")
        return {&DarfSimples, &SegmentoB};
    if (Em(m, {"22", "23", "24"}))
        return {&TributoEstadual, &SegmentoB};
    if (Em(m, {"25", "26", "27"}))
        return {&Veiculo, &SegmentoB};
    if (m == "11")
        return {&SegmentoO};
    // An unlisted modality yields no records, and VersaoLote likewise yields an empty pair for it;
    // there is no fallback to a credit.
    return {};
}

void Verifica(Remessa& r, TDataSet& item)
{
    // Wraps the item in a line for the length of the check, to reach the same accessors that the
    // records use.
    const Linha l{r, item};
    // Transfers skip the title's checks, including those on the modality, the service type and the
    // boleto's typed line.
    if (!l.Transferencia()) {
        r.VerificaLiquidado(item);
        r.VerificaDocumento(item);
        if (!Preenchido(l.Modalidade()))
            r.Rejeita("Modalidade/Lançamento de pagamento inválida ou não preenchida!", item);
        if (!Preenchido(l["FINALIDADE_DOC"]))
            r.Rejeita("\"Tipo de Serviço\" inválido ou não preenchido!", item);
        // These three forms cannot pass without the typed line; the code is trimmed first because
        // it is compared whole.
        if (Em(l.Modalidade().trimmed(), {"13", "19", "28"}) && !Preenchido(l["LINHA_DIGITAVEL_BOLETO"]))
            r.Rejeita("\"Pagamento\" obriga que seja informado a linha digitável do boleto!", item);
    }
    // Outside the block above, so transfers go through it too.
    r.VerificaModalidade(item);
}

} // namespace

void GeraPagamentoEletronicoSantander(TEnvio& envio, TSenha& senha)
{
    GeraRemessa(envio, senha,
                {.extensao = ".TXT",
                 .gerado = " gerado!",
                 .programa = "/*PRG #7990*/",
                 .Verifica = Verifica,
                 .Escreve = [](Remessa& r) {
                     // The records are the constants above, ready before any call, and Registros
                     // is consulted for the item's segments. No valorNoLote is given, so that
                     // option stays at its default.
                     EscreveLotes(r, {.headerArquivo = HeaderArquivo,
                                      .headerLote = HeaderLote,
                                      .trailerLote = TrailerLote,
                                      .trailerArquivo = TrailerArquivo,
                                      .registros = Registros,
                                      .headerLoteNoPrimeiroRegistro = true});
                 }});
}
