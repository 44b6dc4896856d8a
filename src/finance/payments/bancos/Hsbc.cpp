// HSBC's CNAB240 payment file: a batch for each service type and form of launch, with segments A and B (and D for
// social security) for credits and J for boletos.
#include "finance/payments/Cnab240.h"
#include "finance/payments/Escritores.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Format.h"

using namespace remessa_pagamento;

namespace {

using Registro = Registro240;

/// "0.00" without its separator, zeros in front.
QString Centavos(const Variant& valor, int tamanho)
{
    // Valor gives digits in cents, so 1234.56 becomes "123456" and, in 13 columns,
    // "0000000123456".
    return Zeros(Valor(valor.AsCurrency()), tamanho);
}

QString ModalidadeLote(const Linha& l)
{
    return l.L()["MODALIDADE_PAGAMENTO"].AsString();
}

// This test steers four places that must agree: the service type in the batch header, the choice
// of segment J, the tail of the batch trailer and the amount added to the batch.
bool LoteDeBoletos(const Linha& l)
{
    return Em(ModalidadeLote(l), {"30", "31"});
}

/// The amount that a credit writes: without the charges.
Currency ValorCredito(const Linha& l)
{
    // A gross of 105.00 that includes 5.00 of charges is written as 100.00.
    return l.item["VALOR_BRUTO"].AsCurrency() - AjustesDoTitulo(l).acrescimos;
}

/// The amount that a boleto writes: its face value.
Currency ValorBoleto(const Linha& l)
{
    // Undoes both adjustments: a boleto of 100.00 with 10.00 off and 5.00 of charges has a gross
    // of 95.00, and 95.00 - 5.00 + 10.00 gives 100.00 again.
    const Ajustes a = AjustesDoTitulo(l);
    return l.item["VALOR_BRUTO"].AsCurrency() - a.acrescimos + a.deducoes;
}

const Source<Linha> Lote = [](const Linha& l) { return l.L()["NUMERO_LOTE"].Value(); };
const Source<Linha> Favorecido = [](const Linha& l) { return NomeFavorecido(l); };
const Source<Linha> Documento = [](const Linha& l) { return DocumentoFavorecido(l); };

// Each entry gives its first and last column, counted from 1, and together they cover 1 to 240
// without a gap, so widening one means moving its neighbours. Columns 18 to 70 are reused by the
// batch header.
const Registro HeaderArquivo{
    {1, 3, "399"},
    {4, 7, "0000"},
    {8, 8, "0"},
    {9, 17, Blank},
    {18, 18, "2"},
    {19, 32, CpfCnpj, Par("CNPJ_EMPRESA")},
    {33, 38, Zeros, Par("IDENTIFICACAO_EMPRESA")},
    {39, 52, Blank},
    {53, 57, Zeros, Par("CODIGO_AGENCIA")},
    {58, 58, Blank},
    {59, 70, Zeros, Par("NUMERO_CONTA_HSBC")},
    {71, 71, Blank, [](const Linha& l) { return l.A()["DIGITO_CONTA_HSBC"].AsString().toUpper(); }},
    {72, 72, Blank},
    {73, 102, T, Par("RAZAO_SOCIAL_EMPRESA")},
    {103, 132, T, Par("BANCO")},
    {133, 142, Blank},
    {143, 143, "1"},
    {144, 151, Blank, DataGeracao},
    {152, 157, Blank, HoraGeracao},
    {158, 163, Zeros, Pag("NUMERO_PAGAMENTO")},
    {164, 166, "020"},
    {167, 171, "01600"},
    {172, 174, "CPG"},
    {175, 177, "Y2K"},
    {178, 240, Blank},
};

// Takes columns 18 to 70 from HeaderArquivo, which must stay defined above it: objects at
// namespace scope in one file are initialised in the order they are written.
const Registro HeaderLote{
    {1, 3, "399"},
    {4, 7, Zeros, Lote},
    {8, 8, "1"},
    {9, 9, "C"},
    {10, 11, Zeros, [](const Linha& l) { return LoteDeBoletos(l) ? "01" : l.L()["FINALIDADE_DOC"].AsString(); }},
    {12, 13, Zeros, [](const Linha& l) { return ModalidadeLote(l); }},
    {14, 16, "020"},
    {17, 17, Blank},
    {18, 70, HeaderArquivo},
    {71, 71, Blank, [](const Linha& l) { return l.A()["DIGITO_CONTA_HSBC"].AsString().left(1).toUpper(); }},
    {72, 72, Blank},
    {73, 102, T, Par("RAZAO_SOCIAL_EMPRESA")},
    {103, 142, Blank},
    {143, 172, T, Par("ENDERECO")},
    {173, 192, Blank},
    {193, 212, T, Par("CIDADE")},
    {213, 217, Zeros, Par("CEP")},
    {218, 220, Zeros, Par("COMPLEMENTO_CEP")},
    {221, 222, T, Par("UF")},
    {223, 223, "N"},
    {224, 240, Blank},
};

// Holds the columns that the segments share, with 15 to 240 blank for resto to lay over, so what a
// segment doesn't name stays blank. The lambdas run when a line is written, which lets one
// constant record serve many items.
Registro Detalhe(const char* segmento, Registro::Entries resto)
{
    const Registro registro{
        {1, 3, "399"},
        {4, 7, Zeros, Lote},
        {8, 8, "3"},
        {9, 13, Zeros, [](const Linha& l) { return l.sequencia; }},
        {14, 14, Blank, segmento},
        {15, 240, Blank},
    };
    return registro.With(resto);
}

const Registro SegmentoA =
    Detalhe("A", {
                     {15, 15, "0"},
                     {16, 17, "00"},
                     {18, 20, T, Item("CODIGO_COMPENSACAO")},
                     {21, 23, Zeros, Item("CODIGO_BANCO_FORNECEDOR")},
                     {24, 28, Zeros,
                      [](const Linha& l) {
                          return Em(l.Modalidade(), {"05", "07", "34"}) ? "00000" : l["CODIGO_AGENCIA_FORNECEDOR"];
                      }},
                     {29, 29, Blank},
                     {30, 42, Blank,
                      [](const Linha& l) {
                          // Each branch must give 13 characters, the width of columns 30 to 42.
                          // These forms of launch write no payee account, only zeros.
                          if (Em(l.Modalidade(), {"02", "34"}))
                              return QString("0000000000000");
                          if (l.Modalidade() == "07")
                              return QString("1111111111111");
                          // Account 1234567 with digit 8 gives "0000012345678". A missing digit
                          // leaves a blank, which keeps the width at 13.
                          return Zeros(l["CONTA_CORRENTE_HSBC"], 12) +
                                 Blank(l["DIGITO_CONTA_CORRENTE_HSBC"].trimmed().left(1), 1);
                      }},
                     {43, 43, Blank},
                     {44, 73, T, Favorecido},
                     {74, 89, Blank, [](const Linha& l) { return l["SEQUENCIAL_ITEM_PAGAMENTO"].trimmed(); }},
                     {90, 93, Blank},
                     {94, 101, Data8, Item("DATA_VENCIMENTO_SEM_FORMATO")},
                     {102, 104, Blank, "R$"},
                     {105, 121, Blank},
                     {122, 134, Centavos, [](const Linha& l) { return ValorCredito(l); }},
                     {135, 135, "N"},
                     {136, 229, Blank},
                     {230, 230, "0"},
                     {231, 240, Blank},
                 });

// Columns 118 to 125 split the eight digits of FormataCep8: 12345-678 gives "12345" and "678".
const Registro SegmentoB =
    Detalhe("B", {
                     {15, 17, Blank},
                     {18, 18, Blank, [](const Linha& l) { return CodigoPessoa(TipoPessoaFavorecido(l)); }},
                     {19, 32, CpfCnpj, Documento},
                     {33, 62, R, Item("ENDERECO_FORNECEDOR")},
                     {63, 82, Blank},
                     {83, 97, R, Item("BAIRRO_FORNECEDOR")},
                     {98, 117, R, Item("CIDADE_FORNECEDOR")},
                     // The postal code may be stored with or without its hyphen.
                     {118, 122, Blank, [](const Linha& l) { return FormataCep8(l["CEP_FORNECEDOR"]).left(5); }},
                     {123, 125, Blank, [](const Linha& l) { return FormataCep8(l["CEP_FORNECEDOR"]).mid(5, 3); }},
                     {126, 127, Blank, [](const Linha& l) { return l["UF_FORNECEDOR"].toUpper(); }},
                     {128, 240, Blank},
                 });

// mid(2, 6) drops the first two characters of the due date, so 31122024 gives "122024". The amount
// and the charges taken out of it go in separate columns, 64 to 78 and 94 to 108.
const Registro SegmentoD =
    Detalhe("D", {
                     {15, 39, Blank},
                     {40, 53, CpfCnpj, Documento},
                     {54, 57, Zeros, Item("CODIGO_PARAMETRO_PAG_INSS")},
                     {58, 63, Zeros, [](const Linha& l) { return l["DATA_VENCIMENTO"].mid(2, 6); }},
                     {64, 78, Centavos, [](const Linha& l) { return ValorCredito(l); }},
                     {79, 93, "000000000000000"},
                     {94, 108, Centavos, [](const Linha& l) { return AjustesDoTitulo(l).acrescimos; }},
                     {109, 240, Blank},
                 });

// Columns 18 to 61 spell out the 44 positions of the bar code: bank (3), a fixed "9" (1), check
// digit (1), due factor (4), amount (10) and free field (25). That amount is VALOR_DOCUMENTO as
// stored, while columns 102 to 114 take ValorBoleto.
const Registro SegmentoJ = Detalhe(
    "J", {
             {15, 15, "0"},
             {16, 17, "00"},
             {18, 20, Zeros, Item("CODIGO_BANCO_FORNECEDOR")},
             {21, 21, "9"},
             {22, 22, Blank, [](const Linha& l) { return l["DIGITO_CODIGO_BARRA"].left(1); }},
             {23, 26, Zeros, Item("FATOR_VENCIMENTO")},
             {27, 36, Centavos, Item("VALOR_DOCUMENTO")},
             {37, 61, Blank, [](const Linha& l) { return RemoveCaracteresEspeciais(l["CAMPO_LIVRE"]).toUpper(); }},
             {62, 91, T, Favorecido},
             {92, 99, Zeros, Item("DATA_VENCIMENTO")},
             {100, 101, Blank},
             {102, 114, Centavos, [](const Linha& l) { return ValorBoleto(l); }},
             {115, 116, Blank},
             {117, 129, Zeros,
              [](const Linha& l) {
                  const Ajustes a = AjustesDoTitulo(l);
                  return a.deducoes > 0 ? Valor(a.deducoes) : "0";
              }},
             {130, 131, Blank},
             {132, 144, Zeros,
              [](const Linha& l) {
                  // Charges appear only when there is no deduction: with 10.00 off and 5.00 of
                  // charges, columns 117 to 129 carry the 10.00 and these stay at zero.
                  const Ajustes a = AjustesDoTitulo(l);
                  return a.deducoes <= 0 && a.acrescimos > 0 ? Valor(a.acrescimos) : "0";
              }},
             {145, 152, Data8, [](const Linha& l) { return l.P()["DATA_PAGAMENTO"].Value(); }},
             {153, 154, Blank},
             {155, 167, Centavos, Item("VALOR_DOCUMENTO")},
             {168, 169, Blank},
             {170, 182, Zeros, "0"},
             {183, 202, T, Item("SEQUENCIAL_ITEM_PAGAMENTO")},
             {203, 224, Blank},
             {225, 225, "N"},
             {226, 240, Blank},
         });

// For boletos columns 42 to 57 hold one blank and fifteen zeros, and the blank format fills the
// rest; other batches leave the whole tail blank.
const Registro TrailerLote{
    {1, 3, "399"},
    {4, 7, Zeros, Lote},
    {8, 8, "5"},
    {9, 17, Blank},
    {18, 23, Zeros, [](const Linha& l) { return l.registrosLote; }},
    {24, 26, Blank},
    {27, 41, Centavos, [](const Linha& l) { return l.valorLote; }},
    {42, 240, Blank, [](const Linha& l) { return LoteDeBoletos(l) ? " " + QString(15, '0') : QString(); }},
};

// The number of batches is read from the batch row, so the guard writes 0 when there is none or it
// is empty.
const Registro TrailerArquivo{
    {1, 3, "399"},
    {4, 7, "9999"},
    {8, 8, "9"},
    {9, 17, Blank},
    {18, 23, Zeros, [](const Linha& l) { return l.lote && !l.lote->IsEmpty() ? l.L()["QTDE_LOTES"].AsInteger() : 0; }},
    {24, 29, Zeros, [](const Linha& l) { return l.remessa.Senha.QtdeRegistros; }},
    {30, 240, Blank},
};

// The pointers refer to records at namespace scope, which live as long as the program; a record
// built inside the function could not be returned this way.
std::vector<const Registro*> RegistrosDoItem(const Linha& l)
{
    if (LoteDeBoletos(l))
        return {&SegmentoJ};
    if (l.Modalidade() == "34")
        return {&SegmentoA, &SegmentoB, &SegmentoD};
    return {&SegmentoA, &SegmentoB};
}

void Verifica(Remessa& r, TDataSet& item)
{
    // The Linha is built here from the remessa and the item alone, so the checks ask
    // l.Modalidade() rather than the batch's form of launch.
    const Linha l{r, item};
    const QString m = l.Modalidade();
    const bool doHsbc = l["CODIGO_BANCO_FORNECEDOR"] == "399";
    // The digit is tested with isEmpty, so a check digit of "0" counts as present.
    const bool conta = !l["CODIGO_AGENCIA_FORNECEDOR"].isEmpty() && Preenchido(l["CONTA_CORRENTE"]) &&
                       !l["DIGITO_CONTA_CORRENTE"].isEmpty();
    if (!l.Transferencia()) {
        r.VerificaLiquidado(item);
        r.VerificaDocumento(item);
    }
    r.VerificaModalidade(item);
    if (Em(m, {"01", "02", "03", "05", "07", "30", "31", "34"}) && !Preenchido(l["CODIGO_BANCO_FORNECEDOR"]))
        r.Rejeita("Código banco fornecedor incorreto!", item);
    if (Em(m, {"01", "30", "31"}) && doHsbc && !conta)
        r.Rejeita("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!", item);
    // Only the agency is asked for, because segment A writes zeros for the account of this form of
    // launch.
    if (m == "02" && !Preenchido(l["CODIGO_AGENCIA_FORNECEDOR"]))
        r.Rejeita("Verifique a Agencia e dígito da Agência!", item);
    // Unlike the check for 01, this one applies whatever the supplier's bank, and the agency must
    // also pass Preenchido.
    if (m == "03" && !(Preenchido(l["CODIGO_AGENCIA_FORNECEDOR"]) && conta))
        r.Rejeita("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!", item);
    if (Em(m, {"30", "31"}) && doHsbc && !Preenchido(l["CARTEIRA"]))
        r.Rejeita("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!", item);
    // Boletos of HSBC itself carry the bank's own number.
    if (Em(m, {"30", "31"}) && doHsbc && l["FINALIDADE_DOC"] != "50" && !Preenchido(l["NOSSO_NUMERO"]))
        r.Rejeita("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!", item);
}

} // namespace

void GeraPagamentoEletronicoHSBC(TEnvio& envio, TSenha& senha)
{
    GeraRemessa(
        envio, senha,
        {.existente = Leiaute::Existente::PerguntaUmaVez, .Verifica = Verifica, .Escreve = [](Remessa& r) {
             // valorNoLote chooses the function that the segments write from, ValorBoleto for J
             // and ValorCredito for A, so the total in the batch trailer agrees with its details.
             EscreveLotes(
                 r, {.headerArquivo = HeaderArquivo,
                     .headerLote = HeaderLote,
                     .trailerLote = TrailerLote,
                     .trailerArquivo = TrailerArquivo,
                     .registros = RegistrosDoItem,
                     .valorNoLote = [](const Linha& l) { return LoteDeBoletos(l) ? ValorBoleto(l) : ValorCredito(l); },
                     .numeroPorItem = true});
         }});
}
