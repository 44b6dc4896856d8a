// The FEBRABAN CNAB240 payment file as any bank that takes the standard layout reads it: the bank register gives the
// bank's code, layout version and recording density. Segments A and B for credits, J and J-52 for boletos, O and W
// for bills, N for taxes.
#include "finance/payments/Cnab240.h"
#include "finance/cnab/FatorVencimento.h"
#include "finance/payments/Escritores.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"

using namespace remessa_pagamento;

namespace {

using Registro = Registro240;

// The modality comes from the batch and is trimmed, because the lists it is compared with hold
// bare two-digit codes. The checks of the items use `Modalidade()` of the line instead.
QString ModalidadeLote(const Linha& l)
{
    return l.L()["MODALIDADE_PAGAMENTO"].AsString().trimmed();
}

/// The number that the return readers find the item by: its kind and number, as "D1234".
QString Chave(const Linha& l)
{
    // Spaces are removed throughout and not just at the ends, since the padding of the number
    // falls in the middle: "D" and "  1234" join as "D  1234".
    return QString(l["TIPO"] + l["SEQUENCIAL_ITEM_PAGAMENTO"]).remove(QChar(' '));
}

// Without `origem` the field is read through the line itself; with it, from the dataset that this
// member function returns, such as `&Linha::A` for the bank's parameters. The lambda keeps only
// the pointer `campo`, so the name must be a literal or live as long as the record.
Source<Linha> Primeiros(const char* campo, int quantos, TDataSet& (Linha::*origem)() const = nullptr)
{
    return [=](const Linha& l) { return Variant((origem ? (l.*origem)()[campo].AsString() : l[campo]).left(quantos)); };
}

/// One character of a check digit of one or two, in upper case.
Source<Linha> Digito(const char* campo, int posicao, TDataSet& (Linha::*origem)() const = nullptr)
{
    return [=](const Linha& l) {
        // Trimming comes first, so that position 0 is the first real character. " 1x " gives "1"
        // at position 0 and "X" at position 1; a single "7" gives nothing at position 1, and the
        // column stays blank.
        const QString digito = (origem ? (l.*origem)()[campo].AsString() : l[campo]).trimmed();
        return Variant(digito.mid(posicao, 1).toUpper());
    };
}

Source<Linha> Pessoa(const char* campo)
{
    return [campo](const Linha& l) { return CodigoPessoa(l[campo]); };
}

// These sources must stay above the records that use them. Constants at this level are built in
// the order they are written, and a record built earlier would take in a source that does not
// exist yet. The same holds between the records, as many are made from one above them.
const Source<Linha> Banco = Par("CODIGO_BANCO");
const Source<Linha> Lote = [](const Linha& l) { return l.L()["NUMERO_LOTE"].Value(); };
const Source<Linha> Pagamento = [](const Linha& l) { return l.P()["DATA_PAGAMENTO"].Value(); };
const Source<Linha> Vencimento = Item("DATA_VENCIMENTO_SEM_FORMATO");
const Source<Linha> Bruto = [](const Linha& l) { return l.item["VALOR_BRUTO"].Value(); };
const Source<Linha> Favorecido = [](const Linha& l) { return NomeFavorecido(l); };
const Source<Linha> PessoaFavorecido = [](const Linha& l) { return CodigoPessoa(TipoPessoaFavorecido(l)); };
const Source<Linha> InscricaoFavorecido = [](const Linha& l) { return DocumentoFavorecido(l); };

// Columns count from 1 and both ends are included. HeaderLote takes columns 18-32 and 53-102 from
// here, so a change to the company's document, branch, account or name reaches the batch header
// too. The account's check digit has two columns, 71 and 72, the second blank when the digit is a
// single character.
const Registro HeaderArquivo{
    {1, 3, Zeros, Banco},
    {4, 7, "0000"},
    {8, 8, "0"},
    {9, 17, Blank},
    {18, 18, Zeros, [](const Linha& l) { return l.A()["TIPO_INSCRICAO_EMPRESA"].AsInteger(); }},
    {19, 32, CpfCnpj, Par("CNPJ_EMPRESA")},
    {33, 52, Blank, Par("CODIGO_CONVENIO_PAGAMENTO")},
    {53, 57, Corta, Par("CODIGO_AGENCIA")},
    {58, 58, Blank, Primeiros("DIGITO_AGENCIA", 1, &Linha::A)},
    {59, 70, Corta, Par("NUMERO_CONTA")},
    {71, 71, Blank, Digito("DIGITO_CONTA", 0, &Linha::A)},
    {72, 72, Blank, Digito("DIGITO_CONTA", 1, &Linha::A)},
    {73, 102, Texto, Par("RAZAO_SOCIAL_EMPRESA")},
    {103, 132, Texto, Par("BANCO")},
    {133, 142, Blank},
    {143, 143, "1"},
    {144, 151, Blank, DataGeracao},
    {152, 157, Blank, HoraGeracao},
    {158, 163, Zeros, Pag("NUMERO_PAGAMENTO")},
    {164, 166, Zeros, Par("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")},
    {167, 171, Zeros, Par("DENSIDADE_GRAVACAO_PAGFOR")},
    {172, 191, Blank, [](const Linha& l) { return l.P()["REMESSA_PIX"].AsInteger() == 1 ? "PIX" : ""; }},
    {192, 240, Blank},
};

// The credit modalities choose the version of the batch and the "01" in columns 223-224 of its
// header. The list is wider than what RegistrosDe writes: "02", "44", "45" and "47" are here for
// Bradesco's layout, which uses VersaoLote too.
bool Credito(const QString& modalidade)
{
    return Em(modalidade, {"01", "02", "03", "05", "41", "43", "44", "45", "47"});
}

/// The layout version of a batch; that of the credits is given.
QString VersaoLote(const Linha& l, const QString& credito)
{
    // These lists must cover each modality that RegistrosDe or RegistrosBradesco returns records
    // for. One added there and not here would pass the check of the items and then stop the file
    // at the header of its batch.
    const QString m = ModalidadeLote(l);
    if (Credito(m))
        return credito;
    if (Em(m, {"30", "31"}))
        return "040";
    if (Em(m, {"11", "16", "17", "18", "21", "22", "23", "24"}))
        return "012";
    // The check of the items lets no such batch through.
    Raise("A modalidade de pagamento " + m + " não tem versão de lote no arquivo CNAB240.");
}

// The header is written from the batch's own row: number, service type and modality. The agreement
// code is cut to nine characters here, while the file header passes it whole to its twenty
// columns.
const Registro HeaderLote{
    {1, 3, Zeros, Banco},
    {4, 7, Zeros, Lote},
    {8, 8, "1"},
    {9, 9, "C"},
    {10, 11, Zeros, [](const Linha& l) { return l.L()["FINALIDADE_DOC"].Value(); }},
    {12, 13, Zeros, [](const Linha& l) { return ModalidadeLote(l); }},
    {14, 16, Blank,
     [](const Linha& l) {
         // Bank 41 takes the version from its register, filled to three digits, and the others
         // take "045". Either value counts just for credits: VersaoLote ignores it for boletos,
         // bills and taxes.
         return VersaoLote(l, l.A()["CODIGO_BANCO"].AsInteger() == 41 ? Zeros(l.A()["VERSAO_LEIAUTE_ARQUIVO_PAGFOR"], 3)
                                                                      : "045");
     }},
    {17, 17, Blank},
    {18, 32, HeaderArquivo},
    {33, 52, Blank, [](const Linha& l) { return Corta(l.A()["CODIGO_CONVENIO_PAGAMENTO"], 9); }},
    {53, 102, HeaderArquivo},
    {103, 142, Blank},
    {143, 172, Texto, Par("ENDERECO")},
    {173, 192, Blank},
    {193, 212, Texto, Par("CIDADE")},
    {213, 217, Zeros, Par("CEP")},
    {218, 220, Zeros, Par("COMPLEMENTO_CEP")},
    {221, 222, Texto, Par("UF")},
    {223, 224, Blank, [](const Linha& l) { return Credito(ModalidadeLote(l)) ? "01" : ""; }},
    {225, 240, Blank},
};

// Puts the common start of a detail record, with the bank's code, before the columns given. An
// entry in `resto` may restate a common column, as SegmentoW does with the bank in columns 1-3.
Registro Detalhe(const char* segmento, std::initializer_list<Registro::Entries::value_type> resto)
{
    return Detalhe240(Banco, segmento, resto);
}

// The credit itself: where the money goes, when and how much. Chave in columns 74-93 is what ties
// the bank's answer to the item, so its place and form must agree with what reads the return.
// SegmentoABradesco is built on this record and keeps each column that it does not restate.
const Registro SegmentoA =
    Detalhe("A", {
                     {15, 15, "0"},
                     {16, 17, "00"},
                     {18, 20, Zeros, Item("CODIGO_COMPENSACAO")},
                     {21, 23, Zeros, Item("CODIGO_BANCO_FORNECEDOR")},
                     {24, 28, Zeros, Item("CODIGO_AGENCIA_FORNECEDOR")},
                     {29, 29, Blank, Primeiros("DIGITO_AGENCIA_FORNECEDOR", 1)},
                     {30, 41, Zeros, Item("CONTA_CORRENTE")},
                     {42, 42, Blank, Digito("DIGITO_CONTA_CORRENTE", 0)},
                     {43, 43, Blank, Digito("DIGITO_CONTA_CORRENTE", 1)},
                     {44, 73, Texto, Favorecido},
                     {74, 93, Blank, Chave},
                     {94, 101, Data8, Pagamento},
                     {102, 104, "BRL"},
                     {105, 119, Zeros, "0"},
                     {120, 134, C, Bruto},
                     {135, 154, Blank},
                     {155, 162, Zeros, "0"},
                     {163, 177, Zeros, "0"},
                     {178, 217, Blank},
                     {218, 219, Zeros, Item("COMP_TIPO_SERVICO")},
                     {220, 224, Zeros, Item("FINALIDADE_DOC")},
                     {225, 226, Blank,
                      [](const Linha& l) -> QString {
                          // The account type is given for modalities "41" and "43" alone; for the
                          // others the empty text leaves both columns blank. The lambda states its
                          // return type because `return {}` has none to deduce.
                          if (!Em(ModalidadeLote(l), {"41", "43"}))
                              return {};
                          // The types "02" and "12" give "PP". Whatever else is stored, an empty
                          // type included, gives "CC".
                          return Em(l["TIPO_CONTA_TITULO_PAGAR"].trimmed(), {"02", "12"}) ? "PP" : "CC";
                      }},
                     {227, 229, Blank},
                     {230, 230, "0"},
                     {231, 240, Blank},
                 });

// Complements SegmentoA with the payee's document, address and the amounts that make up the
// payment. The postal code is cut in two by position, which counts on FormataCep giving eight
// digits without a hyphen: 01310100 goes out as 01310 in 118-122 and 100 in 123-125.
const Registro SegmentoB =
    Detalhe("B", {
                     {15, 17, Blank},
                     {18, 18, Blank, PessoaFavorecido},
                     {19, 32, CpfCnpj, InscricaoFavorecido},
                     {33, 62, R, Item("ENDERECO_FORNECEDOR")},
                     {63, 82, Blank},
                     {83, 97, R, Item("BAIRRO_FORNECEDOR")},
                     {98, 117, R, Item("CIDADE_FORNECEDOR")},
                     {118, 122, Zeros, [](const Linha& l) { return FormataCep(l["CEP_FORNECEDOR"]).left(5); }},
                     {123, 125, Blank, [](const Linha& l) { return FormataCep(l["CEP_FORNECEDOR"]).mid(5, 3); }},
                     {126, 127, Blank, [](const Linha& l) { return l["UF_FORNECEDOR"].toUpper(); }},
                     {128, 135, Data8, Vencimento},
                     {136, 150, C, Bruto},
                     {151, 165, C, Item("ABATIMENTO")},
                     {166, 180, C, [](const Linha& l) { return DeducoesDoTitulo(l); }},
                     {181, 195, C, Item("VALOR_MORA")},
                     {196, 210, Zeros, "0"},
                     {211, 225, Blank},
                     {226, 226, "0"},
                     {227, 232, Zeros, "0"},
                     {233, 240, Blank},
                 });

// Without the document's value the code is made again from the due date and the amount paid, with a check digit of
// its own; a due date from 22/02/2025 on starts the factor again at 1000.
QString CodigoBarras(const Linha& l)
{
    const Currency documento = l.item["VALOR_DOCUMENTO"].AsCurrency();
    // The free field is brought to 25 characters because the parts must add up to 44: bank 3,
    // currency 1, check digit 1, due date factor 4, amount 10 and free field 25.
    const QString livre = Blank(RemoveCaracteresEspeciais(l["CAMPO_LIVRE"]).toUpper(), 25);
    const QString banco = Zeros(l["CODIGO_BANCO_FORNECEDOR"], 3);
    // With a stated amount the check digit and the factor are those stored with the title, and
    // nothing is worked out again. An amount of 123.45 goes in as 0000012345.
    if (documento != 0)
        return banco + "9" + Zeros(l["DIGITO_CODIGO_BARRA"].left(1), 1) + Zeros(l["FATOR_VENCIMENTO"], 4) +
               C(documento, 10) + livre;
    // The 0 after the "9" only holds the place of the check digit. For bank 341, due on 25/02/2025
    // and paid with 150.00, the code starts as 341 9 0 1003 0000015000, the factor being three
    // days past the 1000 of 22/02/2025.
    QString codigo = banco + "90" + Zeros(FatorVencimento(l.item["DATA_VENCIMENTO_ORIGINAL"].AsDateTime()), 4) +
                     C(l.item["VALOR_BRUTO"].AsCurrency(), 10) + livre;
    // Index 4 is the fifth character, where the 0 stands. The digit depends on the rest of the
    // code, so it is worked out last, once the factor, amount and free field are in place.
    codigo.replace(4, 1, IntToStr(DigitoCodigoBarras(codigo)));
    return codigo;
}

// The barcode fills all 44 columns from 18 to 61. Face value, deductions and additions go in
// columns of their own beside the amount paid, and the due date is the original one, the same that
// CodigoBarras takes when it rebuilds the factor.
const Registro SegmentoJ = Detalhe(
    "J", {
             {15, 15, "0"},
             {16, 17, "00"},
             {18, 61, Zeros, [](const Linha& l) { return RemoveCaracteresEspeciais(CodigoBarras(l)).toUpper(); }},
             {62, 91, Texto, Favorecido},
             {92, 99, Data8, Item("DATA_VENCIMENTO_ORIGINAL")},
             {100, 114, C, [](const Linha& l) { return ValorDeFace(l); }},
             {115, 129, C, [](const Linha& l) { return DeducoesDoTitulo(l); }},
             {130, 144, C, [](const Linha& l) { return AcrescimosDoTitulo(l); }},
             {145, 152, Data8, Pagamento},
             {153, 167, C, Bruto},
             {168, 182, Zeros, "0"},
             {183, 202, Blank, Chave},
             {203, 222, Blank},
             {223, 224, Zeros, Item("CODIGO_INDICE")},
             {225, 240, Blank},
         });

// A second J record for the same boleto, told from the first by the "52" in columns 18-19. It
// names the payer, the payee and the drawer. It leaves this file through SegmentoJ52Padrao and is
// also the base of Bradesco's, so a change here reaches both.
const Registro SegmentoJ52 = Detalhe("J", {
                                              {15, 15, Blank},
                                              {16, 17, "00"},
                                              {18, 19, "52"},
                                              {20, 20, Blank, Pessoa("TIPO_PESSOA_PAGADOR")},
                                              {21, 35, CpfCnpjOrZeros, Item("CNPJ_CPF_PAGADOR")},
                                              {36, 75, R, Item("RAZAO_SOCIAL_PAGADOR")},
                                              {76, 76, Blank, PessoaFavorecido},
                                              {77, 91, CpfCnpj, InscricaoFavorecido},
                                              {92, 131, R, Favorecido},
                                              {132, 132, Blank, Pessoa("TIPO_PESSOA_SACADOR")},
                                              {133, 147, CpfCnpjOrZeros, Item("CNPJ_CPF_SACADOR")},
                                              {148, 187, R, Item("RAZAO_SOCIAL_SACADOR")},
                                              {188, 240, Blank},
                                          });

// Due date and payment date both come from the bill's own fields, unlike the other segments, which
// take the payment date from the payment. An item paid through here therefore needs
// DATA_PAGAMENTO_BOLETO filled in.
const Registro SegmentoO = Detalhe("O", {
                                            {15, 15, "0"},
                                            {16, 17, "00"},
                                            {18, 61, R, Item("CODIGO_BARRA_BOLETO")},
                                            {62, 91, Texto, Favorecido},
                                            {92, 99, Data8, Item("DATA_VENCIMENTO_BOLETO")},
                                            {100, 107, Data8, Item("DATA_PAGAMENTO_BOLETO")},
                                            {108, 122, C, Bruto},
                                            {123, 142, Blank, Chave},
                                            {143, 162, Blank, Primeiros("NOSSO_NUMERO", 20)},
                                            {163, 240, Blank},
                                        });

// Follows SegmentoO for an FGTS payment. The bank's code is taken from the payment's row and not
// from the parameters, which is why columns 1-3 are stated again. The taxpayer's number is
// stripped to letters and digits before it is cut to 14, so that punctuation does not use up the
// columns.
const Registro SegmentoW = Detalhe(
    "W", {
             {1, 3, Zeros, Primeiros("CODIGO_BANCO", 3, &Linha::P)},
             {15, 15, "1"},
             {16, 16, "1"},
             {17, 176, Blank},
             {177, 178, "01"},
             {179, 184, Blank, Primeiros("CODIGO_RECEITA_TRIBUTO", 6)},
             {185, 186, Blank, Primeiros("TIPO_CONTRIBUINTE", 2)},
             {187, 200, Blank, [](const Linha& l) { return SomenteLetrasDigitos(l["ID_CONTRIBUINTE"]).left(14); }},
             {201, 216, Blank, Primeiros("ID_FGTS", 16)},
             {217, 225, Corta, Item("NUMERO_LACRE_CONECT_SOCIAL")},
             {226, 227, Corta, Item("DIGITO_LACRE_CONECT_SOCIAL")},
             {228, 240, Blank},
         });

// The tax records that use this have one column for both charges: 10.50 of interest and 2.00 for
// other entities go out as 12.50. Gps has a column for the other entities and does not use it.
const Source<Linha> MoraEOutras = [](const Linha& l) {
    return l.item["VALOR_MORA"].AsCurrency() + l.item["VALOR_OUTRAS_ENTIDADES"].AsCurrency();
};

// The part that the taxes share. It is not written as it stands: each tax lays its own columns
// over the blank stretch 135-230 through `With`, and must account for that whole stretch, which is
// why their lists end at 230, mostly in a blank filler.
const Registro SegmentoN = Detalhe("N", {
                                            {15, 15, "0"},
                                            {16, 17, "00"},
                                            {18, 37, Blank, Chave},
                                            {38, 57, Blank},
                                            {58, 87, Texto, Item("NOME_CONTRIBUINTE")},
                                            {88, 95, Data8, Pagamento},
                                            {96, 110, C, Bruto},
                                            {111, 116, Blank, Primeiros("CODIGO_RECEITA_TRIBUTO", 6)},
                                            {117, 118, Corta, Item("TIPO_CONTRIBUINTE")},
                                            {119, 132, D, Item("ID_CONTRIBUINTE")},
                                            {133, 134, Blank, [](const Linha& l) { return ModalidadeLote(l); }},
                                            {135, 230, Blank},
                                            {231, 240, Blank},
                                        });

// The amount paid is written twice, in 96-110 by the common part and in 160-174 here, with the
// fine and the charges after it.
const Registro Darf = SegmentoN.With({
    {135, 142, Corta, Item("EXERCICIO")},
    {143, 159, Blank, Primeiros("NUMERO_REFERENCIA_TRIBUTO", 17)},
    {160, 174, C, Bruto},
    {175, 189, C, Item("MULTA")},
    {190, 204, C, MoraEOutras},
    {205, 212, Data8, Vencimento},
    {213, 230, Blank},
});

const Registro Gps = SegmentoN.With({
    {135, 140, Corta, Item("EXERCICIO")},
    {141, 155, C, Bruto},
    {156, 170, C, Item("VALOR_OUTRAS_ENTIDADES")},
    {171, 185, "000000000000000"},
    {186, 230, Blank},
});

/// The share of the accumulated gross revenue, in ten-thousandths, halves to the even neighbour.
QString Percentual(const Linha& l)
{
    // A payment of 1000.00 on a revenue of 32000.00 is 0.03125, or 312.5 ten-thousandths, and goes
    // out as 0000312. One of 3000.00 is 937.5 and goes out as 0000938, as 938 is the even
    // neighbour.
    const double receita = l.item["VALOR_RECEITA_BRUTA_ACUMULADA"].AsFloat();
    // A revenue of zero would make the quotient infinite, which no seven digits can hold, so the
    // writing stops with the number of the title.
    if (receita == 0)
        Raise("O DARF Simples do título " + l["NUMERO_TITULO"] + " não tem a receita bruta acumulada.");
    return FormatFloat("0000000", Round(RoundHalfEven(l.item["VALOR_BRUTO"].AsFloat() / receita * 10000)));
}

// The percentage already arrives as seven digits, so its column takes the text as it is. It comes
// from the same gross amount that stands in columns 165-179.
const Registro DarfSimples = SegmentoN.With({
    {135, 142, Corta, Item("EXERCICIO")},
    {143, 157, C, Item("VALOR_RECEITA_BRUTA_ACUMULADA")},
    {158, 164, Blank, Percentual},
    {165, 179, C, Bruto},
    {180, 194, C, Item("MULTA")},
    {195, 209, C, MoraEOutras},
    {210, 230, Blank},
});

const Registro TrailerLote = TrailerLote240(Banco);
const Registro TrailerArquivo = TrailerArquivo240(Banco);

/// The records of an item of that modality; none for a modality that this layout does not write.
std::vector<const Registro*> RegistrosDe(const QString& modalidade, bool fgts)
{
    // The order in each list is the order of the records for the item. The pointers lead to the
    // constants above, which last as long as the program, so the caller owns nothing. The modality
    // must come trimmed, as it is compared as a whole.
    if (Em(modalidade, {"01", "03", "05", "41", "43"}))
        return {&SegmentoA, &SegmentoB};
    if (Em(modalidade, {"30", "31"}))
        return {&SegmentoJ, &SegmentoJ52};
    // The FGTS flag only adds SegmentoW after SegmentoO. It never decides whether the list is
    // empty, so Verifica can ask with `false`.
    if (modalidade == "11")
        return fgts ? std::vector<const Registro*>{&SegmentoO, &SegmentoW} : std::vector<const Registro*>{&SegmentoO};
    if (modalidade == "16")
        return {&Darf};
    if (modalidade == "17")
        return {&Gps};
    if (modalidade == "18")
        return {&DarfSimples};
    // The empty list is an answer and not an error: Verifica turns it into a rejection. In this
    // layout that holds for "02", "44", "45" and "47", although Credito knows them.
    return {};
}

// Runs on a single item before it belongs to a line of the file, and so takes the modality from
// the item. The conditions are separate and the order matters little, but each guards a column
// written further up: a new required column needs its test here.
void Verifica(Remessa& r, TDataSet& item)
{
    const Linha l{r, item};
    const QString m = l.Modalidade().trimmed();
    const auto vazio = [&](const char* campo) { return !Preenchido(l[campo]); };
    if (!l.Transferencia())
        r.VerificaLiquidado(item);
    r.VerificaModalidade(item);
    // Credits and boletos both write the payee's bank, the first in SegmentoA and the second as
    // the start of the barcode. Bills and taxes have no such column and are left out.
    if (Em(m, {"01", "03", "05", "41", "43", "30", "31"}) && vazio("CODIGO_BANCO_FORNECEDOR"))
        r.Rejeita("Código banco fornecedor incorreto!", item);
    if (m == "02" && (vazio("CODIGO_AGENCIA_FORNECEDOR") || vazio("DIGITO_AGENCIA_FORNECEDOR")))
        r.Rejeita("Verifique a Agencia e dígito da Agência!", item);
    if (Em(m, {"01", "03", "05", "41", "43"}) &&
        (vazio("CODIGO_AGENCIA_FORNECEDOR") || vazio("DIGITO_AGENCIA_FORNECEDOR") || vazio("CONTA_CORRENTE") ||
         vazio("DIGITO_CONTA_CORRENTE")))
        r.Rejeita("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!", item);
    // A boleto of another bank is sent by its barcode, so the parts that CodigoBarras joins must
    // be there. For bank 237 the reference looked at is NOSSO_NUMERO, for the others CAMPO_LIVRE,
    // and one of fewer than five characters is taken as a bad reading.
    if (m == "31") {
        const bool bradesco = l["CODIGO_BANCO_FORNECEDOR"].trimmed() == "237";
        if (bradesco && vazio("CARTEIRA"))
            r.Rejeita("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!", item);
        if (l[bradesco ? "NOSSO_NUMERO" : "CAMPO_LIVRE"].trimmed().size() < 5 || vazio("DIGITO_CODIGO_BARRA") ||
            vazio("CODIGO_INDICE"))
            r.Rejeita("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!", item);
        // CodigoBarras writes the stored factor whenever the document's amount is stated, and an
        // empty one would put 0000 in the barcode.
        if (vazio("FATOR_VENCIMENTO"))
            r.Rejeita("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!",
                      item);
    }
    // The number of the title must read as a number here: "1234" passes and "1234/A" is rejected.
    // Transfers are exempt.
    if (!l.Transferencia() && m == "01" && Em(l["TIPO_DOCUMENTO"], {"01", "03"}) && !TryStrToFloat(NumeroDocumento(l)))
        r.Rejeita("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!",
                  item);
    // Both settings go straight into columns 164-171 of the file header. They belong to the bank
    // and not to the item, so when one is missing each item is rejected, and the message points to
    // the bank's register.
    if (!Preenchido(r.Parametro()["VERSAO_LEIAUTE_ARQUIVO_PAGFOR"].AsString()) ||
        !Preenchido(r.Parametro()["DENSIDADE_GRAVACAO_PAGFOR"].AsString()))
        r.Rejeita("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
                  "corretamente no Cadastro do Banco " +
                      r.Parametro()["CODIGO_BANCO"].AsString(),
                  item);
    // Such an item would be counted and not sent.
    if (!m.isEmpty() && RegistrosDe(m, false).empty())
        r.Rejeita("A modalidade de pagamento " + m + " não tem registro no arquivo CNAB240!", item);
    // And this one would fall in no batch.
    if (vazio("FINALIDADE_DOC"))
        r.Rejeita("\"Tipo de Serviço\" inválido ou não preenchido!", item);
}

// Bradesco's CNAB240: the standard records with "237" in front, PIX transfers, and the state taxes.

Registro DeBradesco(const Registro& registro, std::initializer_list<Registro::Entries::value_type> mudancas = {})
{
    // `With` makes a new record and leaves the standard one as it is. The "237" goes in first and
    // `mudancas` after it, so a change has the last word on its columns. What is not restated
    // follows the standard record, which means that an edit to that one changes Bradesco's file
    // too.
    return registro.With({{1, 3, "237"}}).With(mudancas);
}

// Both modalities follow the same path through the records. They part where the code asks for "47"
// alone, which carries the QR code.
bool Pix(const Linha& l)
{
    return Em(ModalidadeLote(l), {"45", "47"});
}

/// The payee's tax number, the ISPB of its bank and the type of its account, as the host's item query builds it.
const Source<Linha> InformacaoPix = Item("INFORMACAO_PIX");

// The bank's name, layout version and density are fixed here and not read from the register, which
// is why VerificaBradesco does not ask for the last two.
const Registro HeaderArquivoBradesco = DeBradesco(HeaderArquivo, {
                                                                     {103, 132, Blank, "BANCO BRADESCO"},
                                                                     {164, 166, "089"},
                                                                     {167, 171, "01600"},
                                                                 });

// Columns 18-32 and 53-102 are tied again to Bradesco's file header; otherwise they would go on
// following the standard one if the two came to differ. The register has no say in the version
// here, and "01" in columns 223-224 goes into batches of all kinds, not just credits.
const Registro HeaderLoteBradesco = DeBradesco(
    HeaderLote,
    {
        {14, 16, Blank, [](const Linha& l) { return VersaoLote(l, "045"); }},
        {18, 32, HeaderArquivoBradesco},
        {33, 52, Blank, [](const Linha& l) { return l.A()["CODIGO_CONVENIO_PAGAMENTO"].AsString().left(9); }},
        {53, 102, HeaderArquivoBradesco},
        {223, 224, "01"},
    });

QString CamaraBradesco(const Linha& l)
{
    const QString m = ModalidadeLote(l);
    // PIX is decided first, so it gets "009" even when the payee is at Bradesco. Next, a payee at
    // bank 237 gets "000" whatever the modality. Only then does the modality count: "41" to bank
    // 341 gives "018", and "03" gives "700".
    if (Pix(l))
        return "009";
    if (l.item["CODIGO_BANCO_FORNECEDOR"].AsInteger() == 237)
        return "000";
    return m == "03" ? "700" : Em(m, {"41", "43", "44"}) ? "018" : "000";
}

// A PIX transfer leaves bank, branch and account blank and identifies the payee in columns
// 178-217. The formats are therefore `Blank` and the zeros are put in by the lambdas: a `Zeros`
// format would turn the blanks of a PIX item into zeros.
const Registro SegmentoABradesco = DeBradesco(
    SegmentoA,
    {
        {18, 20, Blank, CamaraBradesco},
        {21, 23, Blank, [](const Linha& l) { return Pix(l) ? "   " : Zeros(l["CODIGO_BANCO_FORNECEDOR"], 3); }},
        {24, 28, Blank, [](const Linha& l) { return Pix(l) ? Espacos(5) : Zeros(l["CODIGO_AGENCIA_FORNECEDOR"], 5); }},
        {29, 29, Blank, [](const Linha& l) { return Pix(l) ? " " : Blank(l["DIGITO_AGENCIA_FORNECEDOR"].left(1), 1); }},
        {30, 41, Blank, [](const Linha& l) { return Pix(l) ? Espacos(12) : Zeros(l["CONTA_CORRENTE"], 12); }},
        {42, 42, Blank,
         [](const Linha& l) { return Pix(l) ? QString() : l["DIGITO_CONTA_CORRENTE"].trimmed().mid(0, 1); }},
        {43, 43, Blank,
         [](const Linha& l) { return Pix(l) ? QString() : l["DIGITO_CONTA_CORRENTE"].trimmed().mid(1, 1); }},
        {178, 217, Blank, [](const Linha& l) { return Pix(l) ? l["INFORMACAO_PIX"] : QString(); }},
        {218, 219, Blank,
         [](const Linha& l) { return ModalidadeLote(l) == "03" ? Zeros(l["FINALIDADE_DOC"], 2) : ""; }},
        {220, 224, Blank,
         [](const Linha& l) {
             // The purpose code has two places and an item uses at most one. For "03" it goes into
             // 218-219 with two digits; for "41", "43" and "44" it goes here with five, so that 10
             // becomes 00010.
             return Em(ModalidadeLote(l), {"41", "43", "44"}) ? Zeros(l["FINALIDADE_DOC"], 5) : "";
         }},
        {225, 226, Blank,
         [](const Linha& l) -> QString {
             // The account type is given for "03" and "44" as well, which the standard segment
             // leaves blank.
             if (!Em(ModalidadeLote(l), {"03", "41", "43", "44"}))
                 return {};
             return Em(l["TIPO_CONTA_TITULO_PAGAR"].trimmed(), {"02", "12"}) ? "PP" : "CC";
         }},
    });

// Differs from the standard in the end of the record: columns 227-232 are blank here instead of
// zeros.
const Registro SegmentoBBradesco = DeBradesco(SegmentoB, {{226, 226, "0"}, {227, 240, Blank}});

// Keeps the payee's document from the standard segment and gives most of the rest to PIX.
// INFORMACAO_PIX takes the place of district, city, postal code and state, and the key takes
// columns 128-226, where the due date and the amounts stood.
const Registro SegmentoBPix = DeBradesco(SegmentoB, {
                                                        {15, 17, Blank, Item("TIPO_CHAVE")},
                                                        {33, 62, Blank,
                                                         [](const Linha& l) {
                                                             // Only "47" has a QR code, and 30 columns of it go
                                                             // where "45" writes the address.
                                                             return ModalidadeLote(l) == "47"
                                                                        ? Blank(l["PIX_QRCODE"], 30)
                                                                        : R(l["ENDERECO_FORNECEDOR"], 30);
                                                         }},
                                                        {63, 127, Blank, InformacaoPix},
                                                        {128, 226, Blank, Item("CHAVE_PIX")},
                                                        {227, 240, Blank},
                                                    });

const Registro SegmentoJBradesco = DeBradesco(
    SegmentoJ, {{18, 61, Zeros, [](const Linha& l) {
                     // A PIX item has no boleto to build a barcode from, so its 44 columns are
                     // filled with zeros and CodigoBarras is not called.
                     return Pix(l) ? QString(44, '0') : MaiusculasAZ(RemoveCaracteresEspeciais(CodigoBarras(l)));
                 }}});

// The last 109 columns are a single text because their division depends on the modality. The "01"
// in columns 16-17 marks the record of a PIX item.
const Registro SegmentoJ52Bradesco =
    DeBradesco(SegmentoJ52, {
                                {16, 17, Blank, [](const Linha& l) { return Pix(l) ? "01" : "00"; }},
                                {132, 240, Blank,
                                 [](const Linha& l) -> QString {
                                     const QString m = ModalidadeLote(l);
                                     // The 79 characters of the QR code and the 30 of the key add
                                     // up to exactly the 109 columns, 132 to 240.
                                     if (m == "47")
                                         return Blank(l["PIX_QRCODE"], 79) + Blank(l["CHAVE_PIX"], 30);
                                     if (m == "45")
                                         return {};
                                     // Rebuilds the standard columns for the drawer: 1 for the
                                     // person type, 15 for the document and 40 for the name,
                                     // ending at 187, with blanks up to 240. The type must give
                                     // exactly one character, or the document and the name would
                                     // shift.
                                     return Pessoa("TIPO_PESSOA_SACADOR")(l).AsString() +
                                            CpfCnpjOrZeros(l["CNPJ_CPF_SACADOR"], 15) +
                                            R(l["RAZAO_SOCIAL_SACADOR"], 40);
                                 }},
                            });

const Registro SegmentoOBradesco = DeBradesco(SegmentoO);
// The "237" also replaces the bank that the standard segment takes from the payment's row.
const Registro SegmentoWBradesco = DeBradesco(SegmentoW);
const Registro DarfBradesco = DeBradesco(Darf);
const Registro GpsBradesco = DeBradesco(Gps);
const Registro DarfSimplesBradesco = DeBradesco(DarfSimples);

// Starts at column 133, over the modality code that the common part writes in 133-134. The record
// thus does not state its modality, and that is left to the header of the batch.
const Registro Darj = DeBradesco(SegmentoN, {
                                                {133, 140, D, Item("INSCRICAO_ESTADUAL_TRIBUTO")},
                                                {141, 156, D, Item("NUMERO_TITULO")},
                                                {157, 171, C, Bruto},
                                                {172, 186, "000000000000000"},
                                                {187, 201, C, Item("VALOR_MORA")},
                                                {202, 216, C, Item("MULTA")},
                                                {217, 224, Data8, Vencimento},
                                                {225, 230, Corta, Item("EXERCICIO")},
                                            });

// One record serves "22", "23" and "24", and columns 133-134 tell which it is. The charges and the
// fine have 14 columns each and not 15, so their limits cannot be copied from the other taxes.
const Registro TributoEstadual =
    DeBradesco(SegmentoN, {
                              {133, 134, Zeros, [](const Linha& l) { return ModalidadeLote(l); }},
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

const Registro TrailerLoteBradesco = DeBradesco(TrailerLote);
const Registro TrailerArquivoBradesco = DeBradesco(TrailerArquivo);

// Unlike RegistrosDe this takes "02", "44", PIX and the state taxes, and has nothing for "05".
// VerificaBradesco rejects what comes back empty, so a new modality needs its records here and its
// version in VersaoLote.
std::vector<const Registro*> RegistrosBradesco(const QString& modalidade, bool fgts)
{
    if (Em(modalidade, {"01", "02", "03", "41", "43", "44"}))
        return {&SegmentoABradesco, &SegmentoBBradesco};
    // Each PIX item becomes four records in this order. The two J records go out as well, with
    // zeros for the barcode and, for "47", the QR code and key in the second.
    if (Em(modalidade, {"45", "47"}))
        return {&SegmentoABradesco, &SegmentoBPix, &SegmentoJBradesco, &SegmentoJ52Bradesco};
    if (Em(modalidade, {"30", "31"}))
        return {&SegmentoJBradesco, &SegmentoJ52Bradesco};
    if (modalidade == "11")
        return fgts ? std::vector<const Registro*>{&SegmentoOBradesco, &SegmentoWBradesco}
                    : std::vector<const Registro*>{&SegmentoOBradesco};
    if (modalidade == "16")
        return {&DarfBradesco};
    if (modalidade == "17")
        return {&GpsBradesco};
    if (modalidade == "18")
        return {&DarfSimplesBradesco};
    if (modalidade == "21")
        return {&Darj};
    if (Em(modalidade, {"22", "23", "24"}))
        return {&TributoEstadual};
    return {};
}

// Its lists differ from those of Verifica and are kept apart on purpose of the layout: a PIX item,
// for one, passes without bank or account, since its segments leave them blank.
void VerificaBradesco(Remessa& r, TDataSet& item)
{
    const Linha l{r, item};
    const QString m = l.Modalidade().trimmed();
    const auto vazio = [&](const char* campo) { return !Preenchido(l[campo]); };
    const auto contaIncompleta = [&] {
        return vazio("CODIGO_AGENCIA_FORNECEDOR") || vazio("DIGITO_AGENCIA_FORNECEDOR") || vazio("CONTA_CORRENTE") ||
               vazio("DIGITO_CONTA_CORRENTE");
    };
    const bool bradesco = item["CODIGO_BANCO_FORNECEDOR"].AsInteger() == 237;
    if (!l.Transferencia())
        r.VerificaLiquidado(item);
    r.VerificaModalidade(item);
    if (Em(m, {"03", "41", "43", "44", "31"}) && vazio("CODIGO_BANCO_FORNECEDOR"))
        r.Rejeita("Código banco fornecedor incorreto!", item);
    // For a boleto of Bradesco itself the payee's branch and account must be complete, together
    // with the wallet and bank number asked for further down. A boleto of another bank is not held
    // to this.
    if (m == "31" && bradesco && contaIncompleta())
        r.Rejeita("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!", item);
    if (m == "02" && (vazio("CODIGO_AGENCIA_FORNECEDOR") || vazio("DIGITO_AGENCIA_FORNECEDOR")))
        r.Rejeita("Verifique a Agencia e dígito da Agência!", item);
    if (Em(m, {"01", "05"}) && contaIncompleta())
        r.Rejeita("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!", item);
    // The check digit of the branch is not asked for here, unlike for "01" and "05": a payee with
    // branch, account and account digit passes without it.
    if (Em(m, {"03", "41", "43", "44"}) &&
        (vazio("CODIGO_AGENCIA_FORNECEDOR") || vazio("CONTA_CORRENTE") || vazio("DIGITO_CONTA_CORRENTE")))
        r.Rejeita("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!", item);
    if (m == "31" && bradesco && vazio("CARTEIRA"))
        r.Rejeita("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!", item);
    if (m == "31" && bradesco && vazio("NOSSO_NUMERO"))
        r.Rejeita("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!", item);
    if (!l.Transferencia() && m == "01" && Em(l["TIPO_DOCUMENTO"], {"01", "03"}) && !TryStrToFloat(NumeroDocumento(l)))
        r.Rejeita("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!",
                  item);
    if (m == "31") {
        // The five-character minimum applies to the bank number for a boleto of 237 and to the
        // free field of the barcode for the others.
        const QString referencia = l[l["CODIGO_BANCO_FORNECEDOR"] == "237" ? "NOSSO_NUMERO" : "CAMPO_LIVRE"];
        if (referencia.trimmed().size() < 5 || vazio("DIGITO_CODIGO_BARRA") || vazio("CODIGO_INDICE"))
            r.Rejeita("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!", item);
        if (vazio("FATOR_VENCIMENTO"))
            r.Rejeita("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!",
                      item);
    }
    // As in the standard layout: such an item would be counted and not sent, and one without a service type would
    // fall in no batch.
    if (!m.isEmpty() && RegistrosBradesco(m, false).empty())
        r.Rejeita("A modalidade de pagamento " + m + " não tem registro no arquivo CNAB240!", item);
    if (vazio("FINALIDADE_DOC"))
        r.Rejeita("\"Tipo de Serviço\" inválido ou não preenchido!", item);
}

} // namespace

// The record is private to this file, and this function is how other files reach it. Call it once
// the program runs: a constant in another file that copied it at start-up might do so before it is
// built.
const Registro240& remessa_pagamento::SegmentoJ52Padrao()
{
    return SegmentoJ52;
}

// Joins the checks, the four framing records and the choice of records per item. RegistrosDe is
// asked again for each line with the batch's modality, and an FGTS bill is one with PAGAMENTO_FGTS
// equal to 1.
void GeraPagamentoEletronicoCNAB240(TEnvio& envio, TSenha& senha)
{
    GeraRemessa(envio, senha, {.programa = "/*PRG #7863*/", .Verifica = Verifica, .Escreve = [](Remessa& r) {
                                   EscreveLotes(r, {.headerArquivo = HeaderArquivo,
                                                    .headerLote = HeaderLote,
                                                    .trailerLote = TrailerLote,
                                                    .trailerArquivo = TrailerArquivo,
                                                    .registros = [](const Linha& l) {
                                                        return RegistrosDe(ModalidadeLote(l),
                                                                           l.item["PAGAMENTO_FGTS"].AsInteger() == 1);
                                                    }});
                               }});
}

// The same path as the standard layout with Bradesco's records in each place. Check and choice of
// records must come as a pair: VerificaBradesco rejects by RegistrosBradesco, so mixing it with
// RegistrosDe would let through items that have no record.
void GeraPagamentoEletronicoBradescoCNAB240(TEnvio& envio, TSenha& senha)
{
    GeraRemessa(envio, senha,
                {.programa = "/*PRG #7863*/", .Verifica = VerificaBradesco, .Escreve = [](Remessa& r) {
                     EscreveLotes(r, {.headerArquivo = HeaderArquivoBradesco,
                                      .headerLote = HeaderLoteBradesco,
                                      .trailerLote = TrailerLoteBradesco,
                                      .trailerArquivo = TrailerArquivoBradesco,
                                      .registros = [](const Linha& l) {
                                          return RegistrosBradesco(ModalidadeLote(l),
                                                                   l.item["PAGAMENTO_FGTS"].AsInteger() == 1);
                                      }});
                 }});
}
