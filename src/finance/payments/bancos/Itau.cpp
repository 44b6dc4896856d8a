// Itaú's CNAB240 payment file: credits and PIX (segments A and B), boletos (J, J-52 and B), bills by their typed
// line (O) and taxes without a bar code (N, with the tax form of segment B).
#include "finance/payments/Cnab240.h"
#include "finance/payments/Escritores.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Format.h"

#include <cmath>

using namespace remessa_pagamento;

namespace {

using Registro = Registro240;

// The group decides which records an item writes, how the batch trailer is laid out, and whether
// the amount is the gross or is worked back from it. Nenhum is for a form of launch outside
// GrupoDoLote's lists: its items write no detail record.
enum class Grupo { Nenhum, Credito, Boleto, Conta, Tributo };

QString ModalidadeLote(const Linha& l)
{
    return l.L()["MODALIDADE_PAGAMENTO"].AsString();
}

// A new form of launch has to be added here, or its items write nothing. 47 counts as a credit
// although it also writes segments J and J-52.
Grupo GrupoDoLote(const Linha& l)
{
    const QString m = ModalidadeLote(l);
    if (Em(m, {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60", "45", "47"}))
        return Grupo::Credito;
    if (Em(m, {"30", "31"}))
        return Grupo::Boleto;
    if (Em(m, {"13", "19", "28"}))
        return Grupo::Conta;
    if (Em(m, {"16", "17", "18", "22", "25", "27"}))
        return Grupo::Tributo;
    return Grupo::Nenhum;
}

/// Fees and interest; rebate and discount. Nothing but for a title.
Ajustes AjustesItau(const Linha& l)
{
    // Anything that isn't type "D" gets an empty Ajustes, so its charges and deductions are zero
    // and ValorEscrito returns the gross unchanged.
    if (l["TIPO"] != "D")
        return {};
    return AjustesDoTitulo(l, false, true);
}

Currency Bruto(const Linha& l)
{
    return l.item["VALOR_BRUTO"].AsCurrency();
}

/// What the item pays, which the batch adds up: the face value of a boleto, a bill or a tax, less its charges.
Currency ValorEscrito(const Linha& l)
{
    // Credits leave before the adjustments are read, so segment A and the batch total both carry
    // the gross as stored.
    if (GrupoDoLote(l) == Grupo::Credito)
        return Bruto(l);
    // A title with a gross of 95.00, after 5.00 of charges and 10.00 of deductions, gives 95.00 -
    // 5.00 + 10.00 = 100.00.
    const Ajustes ajustes = AjustesItau(l);
    return Bruto(l) - ajustes.acrescimos + ajustes.deducoes;
}

const Source<Linha> Lote = [](const Linha& l) { return l.L()["NUMERO_LOTE"].Value(); };
const Source<Linha> Sequencia = [](const Linha& l) { return l.sequencia; };
const Source<Linha> Pagamento = [](const Linha& l) { return l.P()["DATA_PAGAMENTO"].Value(); };
const Source<Linha> Vencimento = Item("DATA_VENCIMENTO_SEM_FORMATO");
// Inside this namespace the name hides the function Valor that Hsbc.cpp calls; amounts here are
// formatted by C instead. This is the gross, while Escrito is the amount after adjustments.
const Source<Linha> Valor = [](const Linha& l) { return Bruto(l); };
const Source<Linha> Escrito = [](const Linha& l) { return ValorEscrito(l); };
const Source<Linha> Acrescimos = [](const Linha& l) { return AjustesItau(l).acrescimos; };
const Source<Linha> Deducoes = [](const Linha& l) { return AjustesItau(l).deducoes; };
const Source<Linha> ChaveItem = [](const Linha& l) { return l["SEQUENCIAL_ITEM_PAGAMENTO"].trimmed(); };
const Source<Linha> Favorecido = [](const Linha& l) { return NomeFavorecido(l); };
const Source<Linha> DocumentoDoFavorecido = [](const Linha& l) { return DocumentoFavorecido(l); };
const Source<Linha> PessoaFavorecida = [](const Linha& l) { return CodigoPessoa(TipoPessoaFavorecido(l)); };
const Source<Linha> TipoInscricao = [](const Linha& l) { return l.A()["TIPO_INSCRICAO_EMPRESA"].AsInteger(); };
// The cut to 5 characters, and to 12 for the account, matches the width of columns 53 to 57 and 59
// to 70. Zeros fills a short value; the cut keeps a long one from shifting the columns after it.
const Source<Linha> Agencia = [](const Linha& l) { return l.A()["CODIGO_AGENCIA"].AsString().left(5); };
const Source<Linha> Conta = [](const Linha& l) { return l.A()["NUMERO_CONTA"].AsString().left(12); };

/// The first n characters, zeros in front.
Source<Linha> Inicio(const char* campo, int n)
{
    // Only the cut happens here; the format of the column, Zeros or Blank, does the padding. The
    // lambda keeps the pointer campo, not the text, so pass a string literal, as the calls below
    // do.
    return [=](const Linha& l) { return Variant(l[campo].left(n)); };
}

Source<Linha> Pessoa(const char* campo)
{
    return [campo](const Linha& l) { return CodigoPessoa(l[campo]); };
}

const Registro HeaderArquivo{
    {1, 3, "341"},
    {4, 7, "0000"},
    {8, 8, "0"},
    {9, 14, Blank},
    {15, 17, "080"},
    {18, 18, Zeros, TipoInscricao},
    {19, 32, CpfCnpj, Par("CNPJ_EMPRESA")},
    {33, 52, Blank},
    {53, 57, Zeros, Agencia},
    {58, 58, Blank},
    {59, 70, Zeros, Conta},
    {71, 71, Blank},
    {72, 72, DigitoVerificador, Par("DIGITO_CONTA")},
    {73, 102, T, Par("RAZAO_SOCIAL_EMPRESA")},
    {103, 132, Blank, "BANCO ITAU SA"},
    {133, 142, Blank},
    {143, 143, "1"},
    {144, 151, Blank, DataGeracao},
    {152, 157, Blank, HoraGeracao},
    {158, 166, "000000000"},
    {167, 171, "00000"},
    {172, 240, Blank},
};

// HeaderArquivo supplies columns 18 to 72 and must be defined first, since constants at namespace
// scope in one file are initialised from top to bottom. The same holds for the records below that
// are built from one another.
const Registro HeaderLote{
    {1, 3, "341"},
    {4, 7, Zeros, Lote},
    {8, 8, "1"},
    {9, 9, "C"},
    {10, 11, Zeros, [](const Linha& l) { return l.L()["FINALIDADE_DOC"].AsString(); }},
    {12, 13, Zeros, [](const Linha& l) { return ModalidadeLote(l); }},
    {14, 16, "040"},
    {17, 17, Blank},
    {18, 72, HeaderArquivo},
    {73, 102, T, Par("RAZAO_SOCIAL_EMPRESA")},
    {103, 142, Blank},
    {143, 172, T, Par("ENDERECO")},
    {173, 177, "00000"},
    {178, 192, Blank},
    {193, 212, T, Par("CIDADE")},
    {213, 217, Zeros, Par("CEP")},
    {218, 220, Zeros, Par("COMPLEMENTO_CEP")},
    {221, 222, T, Par("UF")},
    {223, 240, Blank},
};

/// The first columns of every detail record.
Registro Detalhe(const char* segmento, std::initializer_list<Registro::Entries::value_type> resto)
{
    // A base on which each segment lays its own columns: an entry in resto replaces what it
    // covers. Columns 15 to 17 stay "000" unless a segment, as B does, puts something else there.
    const Registro registro{
        {1, 3, "341"},   {4, 7, Zeros, Lote}, {8, 8, "3"}, {9, 13, Zeros, Sequencia}, {14, 14, Blank, segmento},
        {15, 17, "000"}, {18, 240, Blank},
    };
    return registro.With(resto);
}

/// The payee's bank and account, by the bank and the form of launch.
QString ContaFavorecido(const Linha& l)
{
    // The result must come to 26 characters, the width of columns 18 to 43: "000", three digits of
    // bank and 20 characters of branch and account. For 45, which carries its PIX key in segment
    // B, "009" and 23 blanks make up the same width.
    const QString m = ModalidadeLote(l);
    if (m == "45")
        return "009" + Espacos(23);
    const QString digito = l["DIGITO_CONTA_CORRENTE"].trimmed();
    QString conta;
    // The code is compared as a number, so leading zeros don't matter. Branch 1234, account 56789
    // and digit 0 give "01234 0000000" and then "56789 0", 20 characters in all. For 02 and 10 the
    // account part is zeros.
    if (l.item["CODIGO_BANCO_FORNECEDOR"].AsInteger() == 341) {
        conta = "0" + Zeros(l["CODIGO_AGENCIA_FORNECEDOR"].left(4), 4) + " " + QString(7, '0');
        conta +=
            Em(m, {"02", "10"}) ? QString("00000 0") : Zeros(l["CONTA_CORRENTE"], 5) + " " + Blank(digito.left(1), 1);
    } else {
        // Other banks have 12 digits for the account: branch 1234, account 987654 and digit 3 give
        // "01234 000000987654 3".
        conta = Zeros(l["CODIGO_AGENCIA_FORNECEDOR"].left(5), 5) + " " + Zeros(l["CONTA_CORRENTE"].left(12), 12);
        // The last two columns take a two-character digit whole; a single one goes to the right
        // after a blank, and a missing one leaves both blank.
        conta += digito.size() >= 2 ? digito.left(2) : " " + Blank(digito.left(1), 1);
    }
    return "000" + Zeros(l["CODIGO_BANCO_FORNECEDOR"], 3) + conta;
}

const Registro SegmentoA = Detalhe(
    "A", {
             {14, 14, "A"},
             {18, 43, Blank, ContaFavorecido},
             {44, 73, T, Favorecido},
             {74, 93, Blank, ChaveItem},
             {94, 101, Data8, Item("DATA_PAGAMENTO_SEM_FORMATO")},
             {102, 104, "009"},
             {105, 119, Zeros,
              [](const Linha& l) {
                  // Fifteen characters in both cases: eight of ISPB, "04" and five zeros for the
                  // PIX forms, or a single "0" that the Zeros format widens.
                  return Em(ModalidadeLote(l), {"45", "47"}) ? Zeros(l["CODIGO_ISPB"], 8) + "04" + "00000" : "0";
              }},
             {120, 134, C, Valor},
             {135, 154, Blank},
             {155, 177, Zeros, "0"},
             {178, 197, Blank},
             {198, 203, "000000"},
             {204, 217, CpfCnpj, DocumentoDoFavorecido},
             {218, 229, Blank},
             {230, 230, "0"},
             {231, 240, Blank},
         });

/// Address, district, city, postal code and state of the supplier, as segment B has them.
const Registro EnderecoB =
    Detalhe("B", {
                     {14, 14, "B"},
                     {15, 32, Blank},
                     {33, 62, R, Item("ENDERECO_FORNECEDOR")},
                     {63, 82, Blank},
                     {83, 97, R, Item("BAIRRO_FORNECEDOR")},
                     {98, 117, R, Item("CIDADE_FORNECEDOR")},
                     {118, 125, Zeros, [](const Linha& l) { return FormataCep8(l["CEP_FORNECEDOR"]); }},
                     {126, 127, Blank, [](const Linha& l) { return l["UF_FORNECEDOR"].toUpper(); }},
                     {128, 240, Blank},
                 });

// Replaces parts of EnderecoB: the blank stretch 15 to 32 is split into key type, person and
// document, and the blank 128 to 240 into PIX key or e-mail and a remainder. The address columns
// come through as they are.
const Registro SegmentoB = EnderecoB.With({
    {15, 17, Blank, [](const Linha& l) { return ModalidadeLote(l) == "45" ? l["TIPO_CHAVE"] : QString(); }},
    {18, 18, Blank, PessoaFavorecida},
    {19, 32, CpfCnpj, DocumentoDoFavorecido},
    {128, 227, Blank,
     [](const Linha& l) {
         return ModalidadeLote(l) == "45" ? l["CHAVE_PIX"].toUpper() : R(l["EMAIL_FORNECEDOR"], 100);
     }},
    {228, 240, Blank},
});

const Registro SegmentoBTributo = EnderecoB.With({
    {128, 166, Blank,
     [](const Linha& l) {
         // Only 22 fills these 39 columns: 11 of telephone, 14 of charges and 14 of fees. The
         // empty string of the other taxes becomes blanks, and columns 15 to 32 stay blank as in
         // EnderecoB.
         if (ModalidadeLote(l) != "22")
             return QString();
         const QString fone = MaiusculasAZ(RemoveCaracteresEspeciais(SomenteNumeros(l["FONE_FORNECEDOR"])));
         return Blank(fone.left(11), 11) + C(AjustesItau(l).acrescimos, 14) + C(l.item["VALOR_HONORARIO"], 14);
     }},
    {167, 240, Blank},
});

const Registro SegmentoJ = Detalhe(
    "J",
    {
        {14, 14, "J"},
        {18, 61, Blank,
         [](const Linha& l) {
             // A PIX by QR code has no bar code, so its 44 positions are zeros; the QR code itself
             // goes in segment J-52.
             if (ModalidadeLote(l) == "47")
                 return QString(44, '0');
             // The pieces have to add up to the same 44: bank 3, "9" 1, check digit 1, due factor
             // 4, amount 10 and free field 25.
             return Zeros(l["CODIGO_BANCO_FORNECEDOR"], 3) + "9" + Zeros(l["DIGITO_CODIGO_BARRA"].left(1), 1) +
                    Zeros(l["FATOR_VENCIMENTO"], 4) + C(l.item["VALOR_DOCUMENTO"], 10) +
                    Blank(RemoveCaracteresEspeciais(l["CAMPO_LIVRE"]).toUpper(), 25);
         }},
        {62, 91, T, Favorecido},
        {92, 99, Data8, Vencimento},
        {100, 114, C, Escrito},
        {115, 129, C, Deducoes},
        {130, 144, C, [](const Linha& l) { return l.item["VALOR_MORA"].AsCurrency() + l.item["MULTA"].AsCurrency(); }},
        {145, 152, Data8, Pagamento},
        {153, 167, C, Escrito},
        {168, 182, Zeros, "0"},
        {183, 202, T, Item("SEQUENCIAL_ITEM_PAGAMENTO")},
        {203, 240, Blank},
    });

// Shares the letter J with the record before it and is told apart by "52" in columns 18 and 19. It
// names the payer, the payee and, for a boleto, the "sacador".
const Registro SegmentoJ52 = Detalhe("J", {
                                              {14, 14, "J"},
                                              {18, 19, "52"},
                                              {20, 20, Blank, Pessoa("TIPO_PESSOA_PAGADOR")},
                                              {21, 35, CpfCnpjOrZeros, Item("CNPJ_CPF_PAGADOR")},
                                              {36, 75, R, Item("RAZAO_SOCIAL_PAGADOR")},
                                              {76, 76, Blank, PessoaFavorecida},
                                              {77, 91, CpfCnpj, DocumentoDoFavorecido},
                                              {92, 131, R, Favorecido},
                                              {132, 240, Blank,
                                               [](const Linha& l) {
                                                   // Both branches fill the 109 columns from 132 to
                                                   // 240: 77 of QR code and 32 of key here, or person
                                                   // 1, document 15, name 40 and 53 blanks below.
                                                   if (ModalidadeLote(l) == "47")
                                                       return Blank(l["PIX_QRCODE"], 77) + Blank(l["CHAVE_PIX"], 32);
                                                   return CodigoPessoa(l["TIPO_PESSOA_SACADOR"]) +
                                                          CpfCnpjOrZeros(l["CNPJ_CPF_SACADOR"], 15) +
                                                          R(l["RAZAO_SOCIAL_SACADOR"], 40) + Espacos(53);
                                               }},
                                          });

const Registro SegmentoO = Detalhe("O", {
                                            {14, 14, "O"},
                                            {18, 65, Blank, Inicio("LINHA_DIGITAVEL_BOLETO", 48)},
                                            {66, 95, Blank, Inicio("NOME_CONTRIBUINTE", 30)},
                                            {96, 103, Data8, Vencimento},
                                            {104, 106, "REA"},
                                            {107, 121, C, Escrito},
                                            {122, 136, C, Escrito},
                                            {137, 144, Data8, Pagamento},
                                            {145, 159, Zeros, "0"},
                                            {160, 174, Blank},
                                            {175, 194, Blank, ChaveItem},
                                            {195, 240, Blank},
                                        });

// The tax forms of segment N, each filling columns 18 to 165.

Source<Linha> Digitos(const char* campo, int n)
{
    // Strips the punctuation before cutting, so separators take no room: "110.042.490" with n 8
    // gives "11004249", where cutting first would leave only six digits.
    return [=](const Linha& l) { return Variant(SomenteNumeros(l[campo]).left(n)); };
}

/// The simplified regime's share of the revenue, in hundredths of a per cent. Without a revenue there is no share,
/// and the item cannot be written.
QString Percentual(const Linha& l)
{
    // Four digits with two implied decimals: 1500.00 over a revenue of 25000.00 is 0.06, times
    // 10000 is 600, written "0600".
    const double receita = l.item["VALOR_RECEITA_BRUTA_ACUMULADA"].AsFloat();
    if (receita == 0)
        Raise("O valor da receita bruta acumulada do tributo não foi informado.");
    return FormatFloat("0000", std::nearbyint(ValorEscrito(l).ToDouble() / receita * 10000));
}

const Registro TributoN = Detalhe("N", {
                                           {14, 14, "N"},
                                           {18, 165, Blank},
                                           {166, 195, T, Item("NOME_CONTRIBUINTE")},
                                           {196, 215, Blank, ChaveItem},
                                           {216, 240, Blank},
                                       });

/// The columns that the three forms of DARF and the GARE begin with.
const Registro CabecaDarf = TributoN.With({
    {18, 19, Blank},
    {20, 23, Blank, Inicio("CODIGO_RECEITA_TRIBUTO", 4)},
    {24, 24, Zeros, Inicio("TIPO_CONTRIBUINTE", 1)},
    {25, 38, D, Item("ID_CONTRIBUINTE")},
    {39, 165, Blank},
});

// The key is the batch's form of launch, not the code in columns 18 and 19: "16" is written as
// "02". 16 puts all the charges in one column, while 18 and 22 keep the fine and the interest
// apart.
const std::map<QString, Registro> Tributos{
    {"17", TributoN.With({
               {18, 19, "01"},
               {20, 23, Zeros, Inicio("CODIGO_PARAMETRO_PAG_INSS", 4)},
               {24, 29, Zeros, Inicio("EXERCICIO", 6)},
               {30, 43, D, Item("ID_CONTRIBUINTE")},
               {44, 57, C, Valor},
               {58, 71, C, Acrescimos},
               {72, 85, Zeros, "0"},
               {86, 99, C, Escrito},
               {100, 107, Data8, Pagamento},
               {108, 165, Blank},
           })},
    {"16", CabecaDarf.With({
               {18, 19, "02"},
               {39, 46, Zeros, Inicio("EXERCICIO", 8)},
               {47, 63, Zeros, Inicio("NUMERO_REFERENCIA_TRIBUTO", 17)},
               {64, 77, C, Valor},
               {78, 91, Zeros, "0"},
               {92, 105, C, Acrescimos},
               {106, 119, C, Escrito},
               {120, 127, Data8, Vencimento},
               {128, 135, Data8, Pagamento},
               {136, 165, Blank},
           })},
    {"18", CabecaDarf.With({
               {18, 19, "03"},
               {39, 46, Zeros, Inicio("EXERCICIO", 8)},
               {47, 55, C, Item("VALOR_RECEITA_BRUTA_ACUMULADA")},
               {56, 59, Blank, Percentual},
               {60, 63, Blank},
               {64, 77, C, Valor},
               {78, 91, C, Item("MULTA")},
               {92, 105, C, Item("VALOR_MORA")},
               {106, 119, C, Escrito},
               {120, 127, Data8, Vencimento},
               {128, 135, Data8, Pagamento},
               {136, 165, Blank},
           })},
    {"22", CabecaDarf.With({
               {18, 19, "05"},
               {39, 50, Zeros, Digitos("INSCRICAO_ESTADUAL_TRIBUTO", 12)},
               {51, 63, Zeros, Digitos("CODIGO_DIVIDA_ATIVA", 13)},
               {64, 69, Zeros, Inicio("EXERCICIO", 6)},
               {70, 82, Zeros, Digitos("NUMERO_PARCELA_NOTIFICACAO", 13)},
               {83, 96, C, Valor},
               {97, 110, C, Item("VALOR_MORA")},
               {111, 124, C, Item("MULTA")},
               {125, 138, C, Escrito},
               {139, 146, Data8, Vencimento},
               {147, 154, Data8, Pagamento},
               {155, 165, Blank},
           })},
};

/// IPVA ("07") and DPVAT ("08") share their form.
Registro TributoVeiculo(const char* codigo)
{
    return TributoN.With({
        {18, 19, codigo},
        {20, 23, Blank},
        // Its first character, as in the DARF: a type of two characters written whole would push the record past 240.
        {24, 24, Zeros, Inicio("TIPO_CONTRIBUINTE", 1)},
        {25, 38, D, Item("ID_CONTRIBUINTE")},
        {39, 42, Zeros, Inicio("EXERCICIO", 4)},
        {43, 51, Zeros, Digitos("RENAVAM", 9)},
        {52, 53, Blank, Inicio("UNIDADE_FEDERATIVA", 2)},
        {54, 58, Zeros, Digitos("CODIGO_MUNICIPIO", 5)},
        {59, 65, Placa, Item("PLACA")},
        {66, 66, Blank, Inicio("NUMERO_PARCELA_NOTIFICACAO", 1)},
        {67, 80, C, Escrito},
        {81, 94, C, Deducoes},
        {95, 108, C, Escrito},
        {109, 116, Data8, Vencimento},
        {117, 124, Data8, Pagamento},
        {125, 165, Blank},
    });
}

const Registro TributoIpva = TributoVeiculo("07");
const Registro TributoDpvat = TributoVeiculo("08");

// Returns a reference because Registros takes its address: the record must outlive the call, which
// the map and the two constants do and a temporary would not.
const Registro& FormaTributo(const Linha& l)
{
    const QString m = ModalidadeLote(l);
    if (m == "25")
        return TributoIpva;
    if (m == "27")
        return TributoDpvat;
    // at throws std::out_of_range for a missing key. Of the tax group's forms of launch, 16, 17,
    // 18 and 22 are in the map, while 25 and 27 have returned above; a new one needs an entry in
    // either place.
    return Tributos.at(m);
}

const Registro TrailerLote{
    {1, 3, "341"},
    {4, 7, Zeros, Lote},
    {8, 8, "5"},
    {9, 17, Blank},
    {18, 23, Zeros, [](const Linha& l) { return l.registrosLote; }},
    {24, 230, Blank,
     [](const Linha& l) {
         // Every branch must give 207 characters, the width of columns 24 to 230: 4 x 14 + 151 for
         // taxes, 18 + 15 + 174 for bills and 18 + 18 + 171 for the rest, credits and boletos
         // included.
         const QString soma = C(l.valorLote, 18);
         switch (GrupoDoLote(l)) {
         case Grupo::Tributo: {
             const QString m = ModalidadeLote(l);
             const Currency segundo = Em(m, {"25", "27"}) ? l.deducoesLote : m == "17" ? l.valorLote : Currency();
             return C(l.valorLote, 14) + C(segundo, 14) + C(l.acrescimosLote, 14) + C(l.valorLote, 14) + Espacos(151);
         }
         case Grupo::Conta:
             return soma + C(l.valorLote, 15) + Espacos(174);
         default:
             return soma + QString(18, '0') + Espacos(171);
         }
     }},
    {231, 240, Blank},
};

const Registro TrailerArquivo{
    {1, 3, "341"},
    {4, 7, "9999"},
    {8, 8, "9"},
    {9, 17, Blank},
    {18, 23, Zeros, [](const Linha& l) { return l.lote && !l.lote->IsEmpty() ? l.L()["QTDE_LOTES"].AsInteger() : 0; }},
    {24, 29, Zeros, [](const Linha& l) { return l.remessa.Senha.QtdeRegistros; }},
    {30, 240, Blank},
};

std::vector<const Registro*> Registros(const Linha& l)
{
    switch (GrupoDoLote(l)) {
    case Grupo::Credito:
        // 47 needs all four: A and B for the credit, J with zeros in place of the bar code and
        // J-52 with the QR code.
        if (ModalidadeLote(l) == "47")
            return {&SegmentoA, &SegmentoB, &SegmentoJ, &SegmentoJ52};
        return {&SegmentoA, &SegmentoB};
    case Grupo::Boleto:
        return {&SegmentoJ, &SegmentoJ52, &SegmentoB};
    case Grupo::Conta:
        return {&SegmentoO};
    case Grupo::Tributo:
        return {&FormaTributo(l), &SegmentoBTributo};
    case Grupo::Nenhum:
        break;
    }
    return {};
}

/// What a tax batch's trailer adds up besides the amounts.
void SomaTributo(Linha& l)
{
    // Changes the running sums in l, so it is limited to tax batches, whose trailer reads
    // acrescimosLote for its third amount.
    if (GrupoDoLote(l) != Grupo::Tributo)
        return;
    const Ajustes ajustes = AjustesItau(l);
    l.acrescimosLote += ajustes.acrescimos;
    if (ModalidadeLote(l) == "25")
        l.deducoesLote += ajustes.deducoes;
}

void Verifica(Remessa& r, TDataSet& item)
{
    const Linha l{r, item};
    // Only titles go through these checks; VerificaModalidade below runs for the other items as
    // well.
    if (l["TIPO"] == "D") {
        r.VerificaLiquidado(item);
        r.VerificaDocumento(item);
        if (!Preenchido(l.Modalidade()))
            r.Rejeita("Modalidade/Lançamento de pagamento inválida ou não preenchida!", item);
        if (!Preenchido(l["FINALIDADE_DOC"]))
            r.Rejeita("\"Tipo de Serviço\" inválido ou não preenchido!", item);
        // These are the three forms of the Conta group: segment O identifies the bill by its typed
        // line, which would otherwise be written as blanks.
        if (Em(l.Modalidade().trimmed(), {"13", "19", "28"}) && !Preenchido(l["LINHA_DIGITAVEL_BOLETO"]))
            r.Rejeita("\"Pagamento\" obriga que seja informado a linha digitável do boleto!", item);
    }
    r.VerificaModalidade(item);
}

} // namespace

void GeraPagamentoEletronicoItau(TEnvio& envio, TSenha& senha)
{
    GeraRemessa(envio, senha, {.Verifica = Verifica, .Escreve = [](Remessa& r) {
                                   // The batch total comes from ValorEscrito, the function behind
                                   // Escrito, so trailer and details stay in step; somaItem adds
                                   // the sums that only the tax trailer needs.
                                   EscreveLotes(r, {.headerArquivo = HeaderArquivo,
                                                    .headerLote = HeaderLote,
                                                    .trailerLote = TrailerLote,
                                                    .trailerArquivo = TrailerArquivo,
                                                    .registros = Registros,
                                                    .valorNoLote = ValorEscrito,
                                                    .somaItem = SomaTributo});
                               }});
}
