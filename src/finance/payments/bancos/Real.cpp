// Banco Real's CNAB240 payment file: Banco do Brasil's records with the bank's own columns and amounts, and the
// vehicle taxes.
#include "finance/payments/Escritores.h"
#include "finance/payments/bancos/Brasil.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Format.h"

#include <cmath>

using namespace brasil;

namespace {

using Registro = Registro240;

// Undoes the title's adjustments: additions come off the gross amount and deductions go back on. A
// VALOR_BRUTO of 105.00 with 10.00 added and 5.00 deducted gives 105.00 - 10.00 + 5.00 = 100.00.
// The columns written from Face and the batch amount both come from here, so a change moves them
// together.
Currency ValorFace(const Linha& l)
{
    const Ajustes a = AjustesDoTitulo(l);
    return l.item["VALOR_BRUTO"].AsCurrency() - a.acrescimos + a.deducoes;
}

// This source and the two after it compute the adjustments anew from the line they are given; no
// result is kept between columns or records.
const Source<Linha> Face = [](const Linha& l) { return ValorFace(l); };
const Source<Linha> Deducoes = [](const Linha& l) { return AjustesDoTitulo(l).deducoes; };
const Source<Linha> Acrescimos = [](const Linha& l) { return AjustesDoTitulo(l).acrescimos; };

// The face value over the accumulated gross income, times 10000, in seven digits: 500.00 over
// 20000.00 is 0.025, which gives 250 and "0000250". The rounding follows the current
// floating-point mode, by default to the nearest with ties to even.
QString Percentual(const Linha& l)
{
    const double receita = l.item["VALOR_RECEITA_BRUTA_ACUMULADA"].AsFloat();
    // Without accumulated income there is nothing to divide by, and the column goes out as zeros
    // instead of stopping the file.
    if (receita == 0)
        return "0000000";
    return FormatFloat("0000000", std::nearbyint(ValorFace(l).ToDouble() / receita * 10000));
}

/// Columns that the bank's layout does not give: the record is refused, and no file is written.
QString Nada(const Variant&, int)
{
    // The function sits in the table as a formatter, so building the tables does not throw; the
    // error comes when a record of that form is written.
    throw EFieldValue("o leiaute do banco não tem as colunas desta forma de tributo");
}

// The designated initialisers that fill this must follow the order of declaration here. The map
// gives each tax form its own variant of N, keyed by the modality's text.
struct TabelasReal {
    Registro headerArquivo, headerLote, A, B, J, O, W, N, trailerLote, trailerArquivo;
    std::map<QString, Registro> tributos;
};

// Built on the first call and shared from then on. A function's static, and not a namespace
// constant, lets Brasil's tables be fetched when needed, whatever order the program's files are
// initialised in. Nothing changes the tables afterwards, so pointers into them stay good.
const TabelasReal& TabelasDoReal()
{
    static const TabelasReal real = [] {
        const Tabelas240& bb = TabelasBrasil();
        // Laid over each of Brasil's ten records; the tax forms get it through N.
        const Registro::Entries banco{{1, 3, "356"}};
        // The batch header repeats the file header's account columns, this bank's own among them.
        const Registro headerArquivo = bb.headerArquivo.With(banco).With({
            {33, 52, Blank,
             [](const Linha& l) {
                 return Corta(l.A()["CODIGO_AGENCIA"].AsString(), 4) + Corta(l.A()["NUMERO_CONTA"].AsString(), 7) +
                        "PG";
             }},
            {103, 132, Blank, "ABN AMRO REAL S.A."},
            {164, 166, "040"},
            {172, 240, Blank},
        });
        TabelasReal t{
            .headerArquivo = headerArquivo,
            .headerLote = bb.headerLote.With(banco).With({
                {14, 16, Blank,
                 [](const Linha& l) {
                     // A modality that is not a number becomes 0 and so takes "030". "11", "17"
                     // and "25" give "010"; "30" and "21" give "030".
                     const qint64 m = StrToIntDef(ModalidadeLote(l), 0);
                     return m == 11 || (m >= 16 && m <= 20) || (m >= 22 && m <= 27) ? "010" : "030";
                 }},
                {18, 72, headerArquivo},
            }),
            .A = bb.A.With(banco).With({
                {18, 20, Corta, Item("CODIGO_COMPENSACAO")},
                {21, 43, Blank,
                 [](const Linha& l) {
                     // The pieces add up to the 23 columns from 21 to 43: 3 + 5 + 1 + 12 + 1 + 1.
                     // A two-character account digit such as "12" fills 42 and 43; with "7" alone,
                     // mid finds nothing at the second position and 43 stays blank.
                     const QString digito = l["DIGITO_CONTA_CORRENTE"].trimmed();
                     return Zeros(l["CODIGO_BANCO_FORNECEDOR"], 3) + Zeros(l["CODIGO_AGENCIA_FORNECEDOR"], 5) +
                            Blank(l["DIGITO_AGENCIA_FORNECEDOR"].left(1), 1) + Zeros(l["CONTA_CORRENTE"], 12) +
                            Blank(digito.mid(0, 1), 1) + Blank(digito.mid(1, 1), 1);
                 }},
                {94, 101, Data8, Vencimento},
                {120, 134, C, Face},
            }),
            .B = bb.B.With(banco).With({
                {128, 135, "00000000"},
                {136, 150, Zeros, "0"},
                {166, 180, C, Deducoes},
                {196, 210, C, Item("MULTA")},
                {211, 225, Blank},
                {226, 226, "0"},
                {227, 240, Blank},
            }),
            .J = bb.J.With(banco).With({
                {100, 114, C, Face},
                {115, 129, C, Deducoes},
                {130, 144, C, Acrescimos},
                {153, 167, C, Item("VALOR_DOCUMENTO")},
                {223, 240, Blank},
            }),
            .O = bb.O.With(banco).With({{108, 122, C, Face}}),
            .W = bb.W.With(banco),
            .N = bb.N.With(banco).With({
                {96, 110, C, Face},
                {111, 116, Blank, [](const Linha& l) { return l["CODIGO_RECEITA_TRIBUTO"].left(6); }},
                {133, 134, Blank, ModalidadeDoLote},
                {135, 230, Blank},
            }),
            .trailerLote = bb.trailerLote.With(banco).With({{60, 65, "000000"}}),
            .trailerArquivo = bb.trailerArquivo.With(banco),
            .tributos = {},
        };
        // The tax forms start from this bank's finished N, whose columns 135 to 230 are blank, so
        // each one states just its own fields.
        const Registro& n = t.N;
        t.tributos = {
            {"16", n.With({
                       {135, 142, Corta, Item("EXERCICIO")},
                       {143, 159, Corta, Item("NUMERO_REFERENCIA_TRIBUTO")},
                       {160, 174, C, Face},
                       {175, 189, C, Item("MULTA")},
                       {190, 204, C, Item("VALOR_MORA")},
                       {205, 212, Data8, Vencimento},
                       {213, 230, Blank},
                   })},
            {"17", n.With({
                       {135, 140, Corta, Item("EXERCICIO")},
                       {141, 155, C, Face},
                       {156, 170, C, Acrescimos},
                       {171, 185, Zeros, "0"},
                       {186, 230, Blank},
                   })},
            {"18", n.With({
                       {135, 142, Corta, Item("EXERCICIO")},
                       {143, 157, C, Item("VALOR_RECEITA_BRUTA_ACUMULADA")},
                       {158, 164, Blank, Percentual},
                       {165, 179, C, Face},
                       {180, 194, C, Item("MULTA")},
                       {195, 209, C, Item("VALOR_MORA")},
                       {210, 230, Blank},
                   })},
            // The bank gave no tax columns for this form.
            {"19", n.With({{111, 230, Nada}})},
        };
        // Interest comes before the fine here, each in 14 columns; forms 16 and 18 put the fine
        // first, each in 15.
        const Registro saoPaulo = n.With({
            {135, 142, Data8, Vencimento},
            {143, 154, D, Item("INSCRICAO_ESTADUAL_TRIBUTO")},
            {155, 167, D, Item("CODIGO_DIVIDA_ATIVA")},
            {168, 173, Corta, Item("EXERCICIO")},
            {174, 186, D, Item("NUMERO_PARCELA_NOTIFICACAO")},
            {187, 201, C, Face},
            {202, 215, C, Item("VALOR_MORA")},
            {216, 229, C, Item("MULTA")},
            {230, 230, Blank},
        });
        // Shared by the three vehicle modalities. Column 163 alone tells them apart, with "1" for
        // 26; its entry runs to 230, so the padding blanks the rest.
        const Registro veiculo = n.With({
            {135, 138, Corta, Item("EXERCICIO")},
            {139, 147, D, Item("RENAVAM")},
            {148, 149, Blank, [](const Linha& l) { return l["UNIDADE_FEDERATIVA"].left(2); }},
            {150, 154, D, Item("CODIGO_MUNICIPIO")},
            {155, 161, Placa, Item("PLACA")},
            {162, 162, Blank, [](const Linha& l) { return l["NUMERO_PARCELA_NOTIFICACAO"].left(1); }},
            {163, 230, Blank, [](const Linha& l) { return ModalidadeLote(l) == "26" ? "1" : ""; }},
        });
        // emplace leaves a key that is already there untouched, so a modality must not also be
        // listed above.
        for (const char* m : {"22", "23", "24"})
            t.tributos.emplace(m, saoPaulo);
        for (const char* m : {"25", "26", "27"})
            t.tributos.emplace(m, veiculo);
        return t;
    }();
    return real;
}

// Chooses the records of one item by its modality. The specific forms are tried first, and
// whatever matches none of them, a blank modality included, is written as a credit with A and B.
// The pointers refer to the shared tables and are not owned by the caller.
std::vector<const Registro*> RegistrosDoItem(const Linha& l)
{
    const TabelasReal& t = TabelasDoReal();
    const QString m = ModalidadeLote(l);
    if (Em(m, {"30", "31"}))
        return {&t.J};
    if (m == "11") {
        // An FGTS payment needs W right after its O; other bills go out with O alone.
        if (l.item["PAGAMENTO_FGTS"].AsInteger() == 1)
            return {&t.O, &t.W};
        return {&t.O};
    }
    if (const auto tributo = t.tributos.find(m); tributo != t.tributos.end())
        return {&tributo->second};
    return {&t.A, &t.B};
}

// The settlement and document checks concern kind "D"; the modality is demanded of every kind, and
// one made of spaces counts as missing.
void Verifica(Remessa& r, TDataSet& item)
{
    if (item["TIPO"].AsString() == "D") {
        r.VerificaLiquidado(item);
        r.VerificaDocumento(item);
    }
    if (item["MODALIDADE_PAGAMENTO"].AsString().trimmed().isEmpty())
        r.Rejeita("Modalidade/Lançamento de pagamento inválida ou não preenchida!", item);
}

} // namespace

void GeraPagamentoEletronicoReal(TEnvio& envio, TSenha& senha)
{
    GeraRemessa(envio, senha, {.limpaLog = true, .Verifica = Verifica, .Escreve = [](Remessa& r) {
                                   const TabelasReal& t = TabelasDoReal();
                                   // valorNoLote receives the same function that fills the face
                                   // columns, so the batch is valued at face and not at gross.
                                   EscreveLotes(r, {.headerArquivo = t.headerArquivo,
                                                    .headerLote = t.headerLote,
                                                    .trailerLote = t.trailerLote,
                                                    .trailerArquivo = t.trailerArquivo,
                                                    .registros = RegistrosDoItem,
                                                    .valorNoLote = ValorFace});
                               }});
}
