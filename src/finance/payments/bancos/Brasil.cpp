// Banco do Brasil's CNAB240 payment file: a batch for each service type and form of launch, with segments A and B for
// credits, J and J-52 for boletos, O and W for bills and N for taxes.
#include "finance/payments/bancos/Brasil.h"
#include "finance/cnab/FatorVencimento.h"
#include "finance/payments/Escritores.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Format.h"

#include <cmath>

using namespace remessa_pagamento;

namespace brasil {

using Registro = Registro240;

/// The boleto's code; one without a stated amount is rebuilt from the due date and the amount paid.
QString CodigoBarras(const Linha& l)
{
    // Builds 3 + 1 + 1 + 4 + 10 + 25 = 44 characters for columns 18 to 61 of segment J: bank, the
    // 9, check digit, due-date factor, amount and free field.
    const Currency documento = l.item["VALOR_DOCUMENTO"].AsCurrency();
    const QString livre = Blank(MaiusculasAZ(RemoveCaracteresEspeciais(l["CAMPO_LIVRE"])), 25);
    // The amount paid replaces a document amount of zero, so the code always carries the value
    // that goes with the branch chosen below.
    const QString valor = C(documento != 0 ? documento : l.item["VALOR_BRUTO"].AsCurrency(), 10);
    QString codigo;
    if (documento != 0) {
        // With a stated amount, the check digit and the due-date factor are those stored with the
        // item; nothing is recalculated.
        codigo = Zeros(l["CODIGO_BANCO_FORNECEDOR"], 3) + "9" + Zeros(l["DIGITO_CODIGO_BARRA"].left(1), 1) +
                 Zeros(l["FATOR_VENCIMENTO"], 4) + valor + livre;
    } else {
        // The 0 after the 9 only holds the check digit's place, so that the fields behind it
        // already stand in their final positions when the digit is calculated.
        codigo = Zeros(l["CODIGO_BANCO_FORNECEDOR"], 3) + "90" +
                 Zeros(FatorVencimento(l.item["DATA_VENCIMENTO_SEM_FORMATO"].AsDateTime()), 4) + valor + livre;
        // Puts the calculated digit in the fifth position, where the 0 was. It has to follow the
        // assembly of the whole code, since factor, amount and free field all enter the
        // calculation.
        codigo = codigo.left(4) + IntToStr(DigitoCodigoBarras(codigo)) + codigo.mid(5);
    }
    return MaiusculasAZ(RemoveCaracteresEspeciais(codigo));
}

QString Camara(const Linha& l)
{
    // Tested first, so that a payment within the bank or one of these modalities gets 000 whatever
    // clearing code the item holds. The bank is compared as a number, so "1" and "001" are the
    // same.
    if (l.item["CODIGO_BANCO_FORNECEDOR"].AsInteger() == 1 || Em(l.Modalidade(), {"02", "04", "05"}))
        return "000";
    // Code 018 is kept only when the document amount or the amount paid reaches 5000: 4999.99 in
    // both gives 700, while 5000.00 in either gives 018.
    if (l["CODIGO_COMPENSACAO"] == "018")
        return l.item["VALOR_DOCUMENTO"].AsCurrency() >= 5000 || l.item["VALOR_BRUTO"].AsCurrency() >= 5000 ? "018"
                                                                                                            : "700";
    return RemoveCaracteresEspeciais(Zeros(l["CODIGO_COMPENSACAO"].left(3).toUpper(), 3));
}

/// The simplified regime's share of the revenue, in hundredths of a per cent; none without a revenue.
QString Percentual(const Linha& l)
{
    const double receita = l.item["VALOR_RECEITA_BRUTA_ACUMULADA"].AsFloat();
    // Guards the division below; without it, a revenue of zero would send an infinity or a NaN to
    // the formatting.
    if (receita == 0)
        return "0000000";
    // The factor 10000 turns a fraction into hundredths of a per cent: 150 paid on a revenue of
    // 10000 is 0.015, written as 0000150, that is 1.50%. The rounding follows the current
    // floating-point mode, by default half to even.
    return FormatFloat("0000000", std::nearbyint(l.item["VALOR_BRUTO"].AsFloat() / receita * 10000));
}

QString ModalidadeLote(const Linha& l)
{
    // Taken from the batch and not from the item, so the batch header, the choice of segments and
    // the columns that depend on the form of launch agree within a batch.
    return l.L()["MODALIDADE_PAGAMENTO"].AsString();
}

// These sources must stay above the tables that use them. Objects at namespace scope are
// initialised in the order in which they are defined, and a table built earlier would copy an
// empty source.
const Source<Linha> Lote = [](const Linha& l) { return l.L()["NUMERO_LOTE"].Value(); };
const Source<Linha> Sequencia = [](const Linha& l) { return l.sequencia; };
const Source<Linha> Pagamento = [](const Linha& l) { return l.P()["DATA_PAGAMENTO"].Value(); };
const Source<Linha> Vencimento = Item("DATA_VENCIMENTO_SEM_FORMATO");
const Source<Linha> Bruto = [](const Linha& l) { return l.item["VALOR_BRUTO"].Value(); };
const Source<Linha> Favorecido = [](const Linha& l) { return NomeFavorecido(l); };
const Source<Linha> ChaveItem = [](const Linha& l) { return l["SEQUENCIAL_ITEM_PAGAMENTO"].trimmed(); };

/// A digit of one or two characters, one column each. Blanks around it are dropped and an "x" is written "X", the
/// agency's digit too: the bank reads a check digit X in capitals only.
Source<Linha> Digito(const char* campo, int posicao, TDataSet& (Linha::*origem)() const)
{
    // The lambda keeps the pointer to the field name, not a copy of the text, so the name must
    // outlive the table; string literals do.
    return [=](const Linha& l) {
        // A null origem reads the field from the item, otherwise the member function names the
        // dataset. With "1x", position 0 gives "1" and position 1 gives "X"; with "1", position 1
        // is empty and the column stays blank.
        const QString digito = (origem ? (l.*origem)()[campo].AsString() : l[campo]).trimmed();
        return Variant(digito.mid(posicao, 1).toUpper());
    };
}

// HeaderLote takes over columns 18 to 72 from this table, so a change to the company's
// registration, agreement or account there reaches both headers. ValidaArquivoRemessa tests the
// bank in columns 1 to 3 and the 0 in column 8.
const Registro HeaderArquivo{
    {1, 3, "001"},
    {4, 7, "0000"},
    {8, 8, "0"},
    {9, 17, Blank},
    {18, 18, Zeros, [](const Linha& l) { return l.A()["TIPO_INSCRICAO_EMPRESA"].AsInteger(); }},
    {19, 32, CpfCnpj, Par("CNPJ_EMPRESA")},
    {33, 52, Blank, [](const Linha& l) { return Corta(l.A()["CODIGO_CONVENIO_PAGAMENTO"].AsString(), 9) + "0126"; }},
    {53, 57, Corta, Par("CODIGO_AGENCIA")},
    {58, 58, Blank, Digito("DIGITO_AGENCIA", 0, &Linha::A)},
    {59, 70, Corta, Par("NUMERO_CONTA")},
    {71, 71, Blank, Digito("DIGITO_CONTA", 0, &Linha::A)},
    {72, 72, Blank, Digito("DIGITO_CONTA", 1, &Linha::A)},
    {73, 102, T, Par("RAZAO_SOCIAL_EMPRESA")},
    {103, 132, Blank, "BANCO DO BRASIL"},
    {133, 142, Blank},
    {143, 143, "1"},
    {144, 151, Blank, DataGeracao},
    {152, 157, Blank, HoraGeracao},
    {158, 163, Zeros, Pag("NUMERO_PAGAMENTO")},
    {164, 166, "030"},
    {167, 171, "00000"},
    {172, 225, Blank},
    {226, 228, "000"},
    {229, 240, Blank},
};

// HeaderArquivo has to be defined before this table, which embeds it. As the second line of the
// file, the record must carry the 1 in column 8 that ValidaArquivoRemessa expects there.
const Registro HeaderLote{
    {1, 3, "001"},
    {4, 7, Zeros, Lote},
    {8, 8, "1"},
    {9, 9, "C"},
    {10, 11, Zeros, [](const Linha& l) { return l.L()["FINALIDADE_DOC"].Value(); }},
    {12, 13, Zeros, [](const Linha& l) { return ModalidadeLote(l); }},
    {14, 16, "020"},
    {17, 17, Blank},
    {18, 72, HeaderArquivo},
    {73, 102, T, Par("RAZAO_SOCIAL_EMPRESA")},
    {103, 142, Blank},
    {143, 172, T, Par("ENDERECO")},
    {173, 192, Blank},
    {193, 212, T, Par("CIDADE")},
    {213, 217, Zeros, Par("CEP")},
    {218, 220, Zeros, Par("COMPLEMENTO_CEP")},
    {221, 222, T, Par("UF")},
    {223, 240, Blank},
};

/// The first columns of every detail record.
Registro Detalhe(const char* segmento, std::initializer_list<Registro::Entries::value_type> resto)
{
    // The base covers all 240 columns, with blanks from 15 on; With then lays the segment's own
    // entries over it. An entry may also replace one of the first columns, as segment J-52 does
    // with the bank code.
    Registro registro{
        {1, 3, "001"},    {4, 7, Zeros, Lote}, {8, 8, "3"}, {9, 13, Zeros, Sequencia}, {14, 14, Blank, segmento},
        {15, 240, Blank},
    };
    return registro.With(resto);
}

// Opens each credit; RegistrosDoItem always pairs it with segment B, which adds the beneficiary's
// document and address.
const Registro SegmentoA =
    Detalhe("A", {
                     {15, 15, "0"},
                     {16, 17, "00"},
                     {18, 20, Blank, Camara},
                     {21, 43, Blank,
                      [](const Linha& l) {
                          // Form 10 carries no bank account, but the 23 columns still have to be
                          // filled, or all that follows would shift.
                          if (ModalidadeLote(l) == "10")
                              return Espacos(23);
                          // Form 03 leaves the agency's digit blank even when the supplier has one
                          // on record.
                          const QString digitoAgencia =
                              ModalidadeLote(l) == "03" ? " " : Blank(l["DIGITO_AGENCIA_FORNECEDOR"].left(1), 1);
                          const QString digito = l["DIGITO_CONTA_CORRENTE"].trimmed();
                          // The parts add up to the same 23 columns: 3 + 5 + 1 + 12 + 1 + 1. A
                          // digit of two characters is split over the last two, and one of a
                          // single character leaves the last blank.
                          return Zeros(l["CODIGO_BANCO_FORNECEDOR"], 3) + Zeros(l["CODIGO_AGENCIA_FORNECEDOR"], 5) +
                                 digitoAgencia + Zeros(l["CONTA_CORRENTE"], 12) + Blank(digito.mid(0, 1), 1) +
                                 Blank(digito.mid(1, 1), 1);
                      }},
                     {44, 73, T, Favorecido},
                     {74, 93, Blank, ChaveItem},
                     {94, 101, Data8, Pagamento},
                     {102, 104, "BRL"},
                     {105, 119, Zeros, "0"},
                     {120, 134, C, Bruto},
                     {135, 154, Blank},
                     {155, 162, "00000000"},
                     {163, 177, Zeros, "0"},
                     {178, 229, Blank},
                     {230, 230, "0"},
                     {231, 240, Blank},
                 });

// The person type and the document both come from the beneficiary functions and so describe the
// same person, whereas the address fields are the supplier's. The postal code is split over two
// entries: 12345678 gives 12345 and 678.
const Registro SegmentoB =
    Detalhe("B", {
                     {15, 17, Blank},
                     {18, 18, Blank, [](const Linha& l) { return CodigoPessoa(TipoPessoaFavorecido(l)); }},
                     {19, 32, CpfCnpj, [](const Linha& l) { return DocumentoFavorecido(l); }},
                     {33, 62, R, Item("ENDERECO_FORNECEDOR")},
                     {63, 82, Blank},
                     {83, 97, R, Item("BAIRRO_FORNECEDOR")},
                     {98, 117, R, Item("CIDADE_FORNECEDOR")},
                     {118, 122, Zeros, [](const Linha& l) { return FormataCep8(l["CEP_FORNECEDOR"]).mid(0, 5); }},
                     {123, 125, Blank, [](const Linha& l) { return FormataCep8(l["CEP_FORNECEDOR"]).mid(5, 3); }},
                     {126, 127, Blank, [](const Linha& l) { return MaiusculasAZ(l["UF_FORNECEDOR"]); }},
                     {128, 135, Data8, Vencimento},
                     {136, 150, C, Bruto},
                     {151, 165, C, Item("ABATIMENTO")},
                     {166, 180, C, [](const Linha& l) { return DeducoesDoTitulo(l); }},
                     {181, 195, C, Item("VALOR_MORA")},
                     {196, 210, Zeros, "0"},
                     {211, 240, Blank},
                 });

// Face value, deductions and charges are written separately from the amount paid in columns 153 to
// 167. The item's sequence number in columns 183 to 202 identifies the payment, as it does in
// segments A, O and N.
const Registro SegmentoJ =
    Detalhe("J", {
                     {15, 15, "0"},
                     {16, 17, "00"},
                     {18, 61, Zeros, CodigoBarras},
                     {62, 91, T, Favorecido},
                     {92, 99, Data8, Vencimento},
                     {100, 114, C, [](const Linha& l) { return ValorDeFace(l); }},
                     {115, 129, C, [](const Linha& l) { return DeducoesDoTitulo(l); }},
                     {130, 144, C, [](const Linha& l) { return AcrescimosDoTitulo(l); }},
                     {145, 152, Data8, Pagamento},
                     {153, 167, C, Bruto},
                     {168, 182, Zeros, "0"},
                     {183, 202, T, Item("SEQUENCIAL_ITEM_PAGAMENTO")},
                     {203, 222, Blank, [](const Linha& l) { return l["NOSSO_NUMERO"].left(20); }},
                     {223, 224, Zeros, Item("CODIGO_INDICE")},
                     {225, 240, Blank},
                 });

Source<Linha> Pessoa(const char* campo)
{
    // Returns a source bound to one field, so payer and drawer share the conversion. As in Digito,
    // the pointer is kept, so the name must be a literal or live as long as the table.
    return [campo](const Linha& l) { return CodigoPessoa(l[campo]); };
}

// Also a segment J; the 52 in columns 18 and 19 tells it from the first one, which has the bar
// code there. Its bank code comes from the account's parameters instead of the fixed 001 in the
// other details.
const Registro SegmentoJ52 =
    Detalhe("J", {
                     {1, 3, Zeros, Par("CODIGO_BANCO")},
                     {15, 15, Blank},
                     {16, 17, "00"},
                     {18, 19, "52"},
                     {20, 20, Blank, Pessoa("TIPO_PESSOA_PAGADOR")},
                     {21, 35, CpfCnpjOrZeros, Item("CNPJ_CPF_PAGADOR")},
                     {36, 75, R, Item("RAZAO_SOCIAL_PAGADOR")},
                     {76, 76, Blank, [](const Linha& l) { return CodigoPessoa(TipoPessoaFavorecido(l)); }},
                     {77, 91, CpfCnpj, [](const Linha& l) { return DocumentoFavorecido(l); }},
                     {92, 131, R, Favorecido},
                     {132, 132, Blank, Pessoa("TIPO_PESSOA_SACADOR")},
                     {133, 147, CpfCnpjOrZeros, Item("CNPJ_CPF_SACADOR")},
                     {148, 187, R, Item("RAZAO_SOCIAL_SACADOR")},
                     {188, 240, Blank},
                 });

// The bar code is written as the item stores it, without the rebuilding that CodigoBarras does for
// boletos.
const Registro SegmentoO =
    Detalhe("O", {
                     {15, 15, "0"},
                     {16, 17, "00"},
                     {18, 61, R, Item("CODIGO_BARRA_BOLETO")},
                     {62, 91, T, Favorecido},
                     {92, 99, Data8, Vencimento},
                     {100, 107, Data8, Pagamento},
                     {108, 122, C, Bruto},
                     {123, 142, T, Item("SEQUENCIAL_ITEM_PAGAMENTO")},
                     {143, 162, Blank, [](const Linha& l) { return l["NOSSO_NUMERO"].left(20); }},
                     {163, 240, Blank},
                 });

// Follows segment O only when the item is marked as an FGTS payment. The contributor's id loses
// its punctuation before it is cut to 14 characters; cutting first would let dots and slashes push
// out digits at the end.
const Registro SegmentoW = Detalhe(
    "W", {
             {15, 15, "1"},
             {16, 16, "1"},
             {17, 176, Blank},
             {177, 178, "01"},
             {179, 184, Blank, [](const Linha& l) { return l["CODIGO_RECEITA_TRIBUTO"].left(6); }},
             {185, 186, Blank, [](const Linha& l) { return l["TIPO_CONTRIBUINTE"].left(2); }},
             {187, 200, Blank, [](const Linha& l) { return SomenteLetrasDigitos(l["ID_CONTRIBUINTE"]).left(14); }},
             {201, 216, Blank, [](const Linha& l) { return l["ID_FGTS"].left(16); }},
             {217, 225, Corta, Item("NUMERO_LACRE_CONECT_SOCIAL")},
             {226, 227, Corta, Item("DIGITO_LACRE_CONECT_SOCIAL")},
             {228, 240, Blank},
         });

// Forms 16 and 18 and the São Paulo record have one column for both amounts. Form 17 writes
// VALOR_OUTRAS_ENTIDADES in a column of its own and form 21 writes VALOR_MORA alone, so neither
// uses this sum.
const Source<Linha> MoraEOutras = [](const Linha& l) {
    return l.item["VALOR_MORA"].AsCurrency() + l.item["VALOR_OUTRAS_ENTIDADES"].AsCurrency();
};
const Source<Linha> ModalidadeDoLote = [](const Linha& l) { return ModalidadeLote(l).left(2); };

// Holds what the taxes have in common, up to column 132. Columns 133 to 230 are one blank entry
// for the tax data to replace, kept apart from 231 to 240, which stay blank in each tax. A new tax
// table should fill 133 to 230 without a gap, as the present ones do.
const Registro SegmentoN = Detalhe("N", {
                                            {15, 15, "0"},
                                            {16, 17, "00"},
                                            {18, 37, T, Item("SEQUENCIAL_ITEM_PAGAMENTO")},
                                            {38, 57, Blank},
                                            {58, 87, T, Item("NOME_CONTRIBUINTE")},
                                            {88, 95, Data8, Pagamento},
                                            {96, 110, C, Bruto},
                                            {111, 116, Corta, Item("CODIGO_RECEITA_TRIBUTO")},
                                            {117, 118, Corta, Item("TIPO_CONTRIBUINTE")},
                                            {119, 132, D, Item("ID_CONTRIBUINTE")},
                                            {133, 230, Blank},
                                            {231, 240, Blank},
                                        });

// The tax data of segment N, by the batch's form of launch.
const std::map<QString, Registro> Tributos{
    {"16", SegmentoN.With({
               {133, 134, Blank, ModalidadeDoLote},
               {135, 142, Corta, Item("EXERCICIO")},
               {143, 159, Corta, Item("NUMERO_REFERENCIA_TRIBUTO")},
               {160, 174, C, Bruto},
               {175, 189, C, Item("MULTA")},
               {190, 204, C, MoraEOutras},
               {205, 212, Data8, Vencimento},
               {213, 230, Blank},
           })},
    {"17", SegmentoN.With({
               {133, 134, Blank, ModalidadeDoLote},
               {135, 140, Corta, Item("EXERCICIO")},
               {141, 155, C, Bruto},
               {156, 170, C, Item("VALOR_OUTRAS_ENTIDADES")},
               {171, 185, Zeros, "0"},
               {186, 230, Blank},
           })},
    {"18", SegmentoN.With({
               {133, 134, Blank, ModalidadeDoLote},
               {135, 142, Corta, Item("EXERCICIO")},
               {143, 157, C, Item("VALOR_RECEITA_BRUTA_ACUMULADA")},
               {158, 164, Blank, Percentual},
               {165, 179, C, Bruto},
               {180, 194, C, Item("MULTA")},
               {195, 209, C, MoraEOutras},
               {210, 230, Blank},
           })},
    {"21", SegmentoN.With({
               {133, 140, D, Item("INSCRICAO_ESTADUAL_TRIBUTO")},
               {141, 156, D, Item("NUMERO_TITULO")},
               {157, 171, C, Bruto},
               {172, 186, Zeros, "0"},
               {187, 201, C, Item("VALOR_MORA")},
               {202, 216, C, Item("MULTA")},
               {217, 224, Data8, Vencimento},
               {225, 230, Corta, Item("EXERCICIO")},
           })},
};

// Kept out of the map because forms 22, 23 and 24 share it; columns 133 and 134 still tell them
// apart, since they take the form from the batch.
const Registro TributoSaoPaulo = SegmentoN.With({
    {133, 134, Corta, ModalidadeDoLote},
    {135, 142, Data8, Vencimento},
    {143, 154, D, Item("INSCRICAO_ESTADUAL_TRIBUTO")},
    {155, 167, D, Item("CODIGO_DIVIDA_ATIVA")},
    {168, 173, Corta, Item("EXERCICIO")},
    {174, 186, D, Item("NUMERO_PARCELA_NOTIFICACAO")},
    {187, 201, C, Bruto},
    {202, 215, C, MoraEOutras},
    {216, 229, C, Item("MULTA")},
    {230, 230, Blank},
});

// The record count and the sum are running values for the current batch, carried by the line, so
// this record is only right once the batch's last detail has been added.
const Registro TrailerLote{
    {1, 3, "001"},
    {4, 7, Zeros, Lote},
    {8, 8, "5"},
    {9, 17, Blank},
    {18, 23, Zeros, [](const Linha& l) { return l.registrosLote; }},
    {24, 41, C, [](const Linha& l) { return l.valorLote; }},
    {42, 59, Zeros, "0"},
    {60, 65, Blank,
     [](const Linha& l) {
         // The two boleto forms need zeros in these columns; for the others the empty text is
         // padded with blanks.
         return Em(ModalidadeLote(l), {"30", "31"}) ? "000000" : "";
     }},
    {66, 240, Blank},
};

// The number of batches falls back to 0 when there is no batch dataset or it is empty, which
// avoids reading a field without a row. The 9 in column 8 is the mark by which
// ValidaArquivoRemessa recognises the last line.
const Registro TrailerArquivo{
    {1, 3, "001"},
    {4, 7, "9999"},
    {8, 8, "9"},
    {9, 17, Blank},
    {18, 23, Zeros, [](const Linha& l) { return l.lote && !l.lote->IsEmpty() ? l.L()["QTDE_LOTES"].AsInteger() : 0; }},
    {24, 29, Zeros, [](const Linha& l) { return l.remessa.Senha.QtdeRegistros; }},
    {30, 35, "000000"},
    {36, 240, Blank},
};

const Tabelas240& TabelasBrasil()
{
    // Built once, at the first call. That call should come after program start-up, because the
    // order in which globals of different source files are initialised is not fixed and the tables
    // above might not exist yet.
    static const Tabelas240 tabelas{HeaderArquivo, HeaderLote, SegmentoA, SegmentoB,   SegmentoJ,
                                    SegmentoO,     SegmentoW,  SegmentoN, TrailerLote, TrailerArquivo};
    return tabelas;
}

} // namespace brasil

namespace {

using namespace brasil;

/// The records of one item, by the batch's form of launch; none for a form that has no record.
std::vector<const Registro*> RegistrosDoItem(const Linha& l)
{
    // Returns pointers to tables that live as long as the program, so nothing is copied or freed.
    // Their order in the vector is the order of the records: A before B, J before J-52, O before
    // W.
    const QString m = ModalidadeLote(l);
    if (Em(m, {"01", "02", "03", "04", "05", "10"}))
        return {&SegmentoA, &SegmentoB};
    if (Em(m, {"30", "31"}))
        return {&SegmentoJ, &SegmentoJ52};
    if (m == "11") {
        // Only the value 1 adds segment W; any other bill is a single segment O.
        if (l.item["PAGAMENTO_FGTS"].AsInteger() == 1)
            return {&SegmentoO, &SegmentoW};
        return {&SegmentoO};
    }
    if (Em(m, {"22", "23", "24"}))
        return {&TributoSaoPaulo};
    // Covers forms 16, 17, 18 and 21. The pointer into the map stays valid because the map is
    // constant and never changes after it is built.
    if (const auto tributo = Tributos.find(m); tributo != Tributos.end())
        return {&tributo->second};
    // A form that is added must be listed here or in Tributos; otherwise its items yield no detail
    // record.
    return {};
}

void Verifica(Remessa& r, TDataSet& item)
{
    const Linha l{r, item};
    const QString m = l.Modalidade();
    // Compared as text, so the service type must be stored with both digits, as in "30", "20" and
    // "98".
    const QString servico = l["FINALIDADE_DOC"];
    // The rules that tie a modality to a service type apply to titles only; a transfer goes
    // straight to VerificaModalidade.
    if (!l.Transferencia()) {
        r.VerificaLiquidado(item);
        // Modality 04 is tied to service 30, whereas 05 merely excludes service 20 and is accepted
        // with the others.
        if (m == "04" && servico != "30")
            r.Rejeita("Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!",
                      item);
        if (m == "05" && servico == "20")
            r.Rejeita("Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de "
                      "fornecedor)!",
                      item);
        // This test and the next split the boletos between them: with another service than 98 only
        // this one rejects, and the free field is examined only under service 98.
        if (Em(m, {"30", "31"}) && servico != "98")
            r.Rejeita("Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!",
                      item);
        // A free field of blanks holds no boleto's data either.
        if (Em(m, {"30", "31"}) && servico == "98" && !Preenchido(l["CAMPO_LIVRE"]))
            r.Rejeita("Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!",
                      item);
    }
    r.VerificaModalidade(item);
}

} // namespace

void GeraPagamentoEletronicoBrasil(TEnvio& envio, TSenha& senha)
{
    // Options not named here keep the defaults of the structure, unlike Bradesco's file, which
    // sets existente and semItens itself.
    GeraRemessa(envio, senha, {.Verifica = Verifica, .Escreve = [](Remessa& r) {
                                   // The writer receives the four framing tables and the function
                                   // that selects the details, so a new kind of detail needs a
                                   // table and an entry in RegistrosDoItem, but no change here.
                                   EscreveLotes(r, {.headerArquivo = HeaderArquivo,
                                                    .headerLote = HeaderLote,
                                                    .trailerLote = TrailerLote,
                                                    .trailerArquivo = TrailerArquivo,
                                                    .registros = RegistrosDoItem});
                               }});
}
