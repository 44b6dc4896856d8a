// Citibank's payment file: a "PAY" line of 600 characters for each item, and a "TRL" line of 100. There is no header.
#include "finance/payments/Campos.h"
#include "finance/payments/Escritores.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Format.h"

using namespace remessa_pagamento;

namespace {

/// The payee's account at Citibank itself is told apart from one at another bank.
bool NoCitibank(const Linha& l)
{
    // The code is compared as text, so a Citibank payee must be stored as exactly "745" to get the
    // account columns of its own.
    return l["CODIGO_BANCO_FORNECEDOR"] == "745";
}

// Takes the additions off the gross amount and puts the deductions back. With a gross of 1000.00,
// additions of 20.00 and deductions of 50.00, the line carries 1030.00.
Currency ValorPagamento(const Linha& l)
{
    const Ajustes ajustes = AjustesDoTitulo(l);
    return l.item["VALOR_BRUTO"].AsCurrency() - ajustes.acrescimos + ajustes.deducoes;
}

// For a payee at Citibank the columns get "0", which their format fills out with zeros. The lambda
// keeps the pointer `campo` and not a copy of the text, so pass a literal.
Source<Linha> SeNaoCitibank(const char* campo, int n)
{
    return [=](const Linha& l) { return NoCitibank(l) ? Variant("0") : Variant(l[campo].left(n)); };
}

// The payee's account goes to one of two places. Account 12345 at another bank fills 324-338,
// beside its bank and branch, with zeros in 434-443 and "00" in 444-445. At Citibank it fills
// 434-443 as 0000012345 with "01" after it, and bank, branch and 324-338 are zeros.
const Record<600, Linha> Pagamento{
    {1, 3, "PAY"},
    {4, 6, "076"},
    {7, 16, Corta, Par("NUMERO_CONTA")},
    {17, 22, Blank, [](const Linha& l) { return FormatDateTime("yymmdd", l.P()["DATA_PAGAMENTO"].AsDateTime()); }},
    {23, 25, Corta, Item("CODIGO_COMPENSACAO")},
    {26, 40, Zeros, [](const Linha& l) { return l["SEQUENCIAL_ITEM_PAGAMENTO"].trimmed(); }},
    {41, 48, Zeros, [](const Linha& l) { return l.sequencia; }},
    {49, 62, CpfCnpj, [](const Linha& l) { return DocumentoFavorecido(l); }},
    {63, 65, "BRL"},
    {66, 75, Blank},
    {76, 90, C, [](const Linha& l) { return ValorPagamento(l); }},
    {91, 96, "000000"},
    {97, 156, Blank},
    {157, 162, "000000"},
    {163, 164, Zeros, [](const Linha& l) { return l["TIPO_DOCUMENTO"].trimmed(); }},
    {165, 166, "01"},
    {167, 246, Texto, [](const Linha& l) { return NomeFavorecido(l); }},
    {247, 276, Texto, Item("ENDERECO_FORNECEDOR")},
    {277, 291, Texto, Item("CIDADE_FORNECEDOR")},
    {292, 293, Texto, Item("UF_FORNECEDOR")},
    {294, 301, Corta, [](const Linha& l) { return FormataCep8(l["CEP_FORNECEDOR"]); }},
    {302, 312, "00000000000"},
    {313, 315, Zeros, SeNaoCitibank("CODIGO_BANCO_FORNECEDOR", 3)},
    {316, 319, Zeros, SeNaoCitibank("CODIGO_AGENCIA_FORNECEDOR", 4)},
    {320, 323, Blank},
    {324, 338, Zeros, SeNaoCitibank("CONTA_CORRENTE", 15)},
    {339, 339, Blank},
    {340, 341, "01"},
    {342, 388, Blank},
    {389, 398, "0000000000"},
    {399, 418, "00000000000000000000"},
    {419, 433, "000000000000000"},
    {434, 443, Zeros, [](const Linha& l) { return NoCitibank(l) ? l["CONTA_CORRENTE"].left(10) : QString("0"); }},
    {444, 445, Blank, [](const Linha& l) { return NoCitibank(l) ? "01" : "00"; }},
    {446, 448, Corta, Item("CODIGO_FILIAL")},
    {449, 498, Corta, Item("LINHA_DIGITAVEL_BOLETO")},
    {499, 600, Blank},
};

// The number of payments is a column of the item query and the total is the sum kept in `Senha`,
// so this can be written only after the items have been added up.
const Record<100, Linha> Trailer{
    {1, 3, "TRL"},
    {4, 18, Corta, Item("QTD_PAGAMENTOS")},
    {19, 33, C, [](const Linha& l) { return l.remessa.Senha.SomaValoresPagamento; }},
    {34, 48, "000000000000000"},
    {49, 63, Corta, Item("QTD_PAGAMENTOS")},
    {64, 100, Blank},
};

void Verifica(Remessa& r, TDataSet& item)
{
    const Linha l{r, item};
    if (l["TIPO"] == "D") {
        r.VerificaLiquidado(item);
        r.VerificaDocumento(item);
        // A branch of blanks is a branch: only an empty one is missing.
        if (l.Modalidade() == "073" && l["CODIGO_FILIAL"].isEmpty())
            r.Rejeita("Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!", item);
    }
    r.VerificaModalidade(item);
}

void Escreve(Remessa& r)
{
    TSenha& senha = r.Senha;
    TQuery& itens = r.Arquivo();
    senha.SomaValoresPagamento = 0;
    senha.QtdeRegistros = 0;
    senha.QtdeRegistrosControle = 0;
    senha.ValorTotalPagar = itens["VALOR_TOTAL"].AsCurrency();
    r.QtdeTitulosGerados = 0;

    // One `Linha` over the query itself serves the whole loop: it reads whichever row the loop
    // stands on, and its sequence number is raised before each record is written.
    Linha l{r, itens, 1};
    for (TDataSet& item : itens) {
        ++l.sequencia;
        ++senha.QtdeRegistros;
        senha.SomaValoresPagamento += item["VALOR_BRUTO"].AsCurrency();
        r.Grava(Pagamento.Write(l));
        ++r.QtdeTitulosGerados;
    }
    // The trailer reads QTD_PAGAMENTOS from a row, and the loop has run past the last one. The
    // trailer then counts in QtdeTitulosGerados as well: three items add up to 4 there.
    itens.First();
    ++r.QtdeTitulosGerados;
    ++senha.QtdeRegistrosControle;
    r.Grava(Trailer.Write(l));
}

} // namespace

void GeraPagamentoEletronicoCitiBank(TEnvio& envio, TSenha& senha)
{
    GeraRemessa(envio, senha, {.semItens = Leiaute::SemItens::DepoisDoNome, .Verifica = Verifica, .Escreve = Escreve});
}
