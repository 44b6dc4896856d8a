// Bradesco's own payment file: records of 500 columns, a header (0), one record for each item (1) and a trailer (9).
#include "finance/payments/Campos.h"
#include "finance/payments/Escritores.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Format.h"

using namespace remessa_pagamento;

namespace {

/// Charges and discounts, but none for a boleto that states no amount.
Ajustes AjustesDe(const Linha& l)
{
    // The amount, discount and charge columns and the discount date all take their adjustments
    // from here, so they agree on when a boleto has none.
    return AjustesDoTitulo(l, l.Modalidade() == "31" && l.item["VALOR_DOCUMENTO"].AsCurrency() == 0);
}

bool BoletoBradesco(const Linha& l)
{
    // The bank code is compared as text. This one test decides whether the account, the CARTEIRA
    // and the NOSSO_NUMERO are written, and Verifica uses it to demand the same fields.
    return l.Modalidade() == "31" && l["CODIGO_BANCO_FORNECEDOR"] == "237";
}

bool DocumentoNumerado(const Linha& l)
{
    // Shared by columns 252 to 261 and by Verifica, so a number is checked under exactly the
    // conditions in which it is written.
    return !l.Transferencia() && l.Modalidade() == "01" && Em(l["TIPO_DOCUMENTO"], {"01", "03"});
}

/// A person's CPF is written as its nine digits, four zeros and its check digits; a company's CNPJ in fifteen digits.
QString Inscricao(const Linha& l)
{
    // A filled RAZAO_SOCIAL_FAVORECIDO means that somebody other than the supplier is paid, and
    // then the person type must come from that beneficiary as well.
    const bool pessoa =
        (l.item["RAZAO_SOCIAL_FAVORECIDO"].IsNull() ? l["TIPO_PESSOA"] : l["TIPO_PESSOA_FAVORECIDO"]) == "F";
    const QString documento = DocumentoFavorecido(l);
    if (!pessoa)
        return "2" + InscriptionNumber(documento, Inscription::Cnpj, 15);
    const QString cpf = InscriptionNumber(documento, Inscription::Cpf, 11);
    // Gives 1 + 9 + 4 + 2 = 16 characters for columns 2 to 17, as wide as the company's 1 + 15.
    // The digits 12345678901 become 1123456789000001.
    return "1" + cpf.left(9) + "0000" + cpf.right(2);
}

QString Conta(const Linha& l)
{
    // Each branch must fill columns 99 to 119: agency 5, its digit 1, account 13, account digit 2.
    // The account digit is set to the left, so "7" is written as "7" and a blank.
    const QString m = l.Modalidade();
    if (Em(m, {"01", "03", "05", "07", "08"}) || BoletoBradesco(l))
        return Zeros(l["CODIGO_AGENCIA_FORNECEDOR"], 5) + Blank(l["DIGITO_AGENCIA_FORNECEDOR"], 1) +
               Zeros(l["CONTA_CORRENTE"], 13) + (l["DIGITO_CONTA_CORRENTE"].trimmed() + "  ").left(2);
    // This modality states the agency but no account, which is why Verifica asks only for the
    // agency and its digit.
    if (m == "02")
        return Zeros(l["CODIGO_AGENCIA_FORNECEDOR"], 5) + Zeros(l["DIGITO_AGENCIA_FORNECEDOR"], 1) + "0000000000000  ";
    return "00000 0000000000000  ";
}

QString BancoFavorecido(const Linha& l)
{
    // Modalities 01, 02 and 05 state 237 whatever the supplier's bank code holds; the others
    // listed use that code.
    const QString m = l.Modalidade();
    if (Em(m, {"01", "02", "05"}))
        return "237";
    if (Em(m, {"03", "07", "08", "30", "31"}))
        return Zeros(l["CODIGO_BANCO_FORNECEDOR"], 3);
    return {};
}

QString Complemento(const Linha& l)
{
    // The result goes through Solto, which does not pad, so each listed modality must build
    // exactly 40 characters itself. For 03, 07 and 08 that is 1 + 6 + 2 + 2 + 29.
    const QString m = l.Modalidade();
    const auto primeiro = [&](const char* campo) { return l[campo].left(1); };
    if (Em(m, {"01", "05"}))
        return Espacos(40);
    if (m == "02")
        return Blank(RemoveCaracteresEspeciais(l["INSTRUCAO"]).left(40).toUpper(), 40);
    if (Em(m, {"03", "07", "08"}))
        return Blank(RemoveCaracteresEspeciais(l["CAMPO_LIVRE"]).left(1).toUpper(), 1) + "000000" +
               Zeros(l["FINALIDADE_DOC"], 2) + Zeros(l["TIPO_CONTA_TITULO_PAGAR"], 2) + Espacos(29);
    // The two single characters are not padded here. An empty one would shorten the record, so
    // this relies on Verifica having required DIGITO_CODIGO_BARRA and CODIGO_INDICE for modality
    // 31.
    if (m == "31")
        return Blank(l["CAMPO_LIVRE"].left(25).toUpper(), 25) + primeiro("DIGITO_CODIGO_BARRA") +
               primeiro("CODIGO_INDICE") + Espacos(13);
    // Must stand before the general case for modality 30, which would otherwise fill the
    // complement for Bradesco's own titles too.
    if (m == "30" && l["CODIGO_BANCO_FORNECEDOR"] == "237")
        return Espacos(40);
    if (m == "30")
        return Blank(RemoveCaracteresEspeciais(l["CAMPO_LIVRE"]).left(25).toUpper(), 25) +
               Blank(primeiro("DIGITO_CODIGO_BARRA"), 1) + Blank(primeiro("MOEDA"), 1) +
               Blank(l["RECONHECIMENTO_DIVIDA"], 2) + Blank(l["CODIGO_MOTIVO_ALEGACAO"], 4) + Espacos(7);
    return {};
}

QString ValorDocumento(const Linha& l)
{
    // Transfers carry zeros and modality 31 carries the stated amount, even when that is zero. The
    // rest work back from the amount paid: 105.00 paid with charges of 10.00 and deductions of
    // 5.00 gives 105 - 10 + 5 = 100.00.
    if (l.Transferencia())
        return "0000000000";
    if (l.Modalidade() == "31")
        return Zeros(Valor(l.item["VALOR_DOCUMENTO"].AsCurrency()), 10);
    const Ajustes a = AjustesDe(l);
    return Zeros(Valor(l.item["VALOR_BRUTO"].AsCurrency() - a.acrescimos + a.deducoes), 10);
}

QString DataDesconto(const Linha& l)
{
    // The due date stands in only when there is a deduction but no discount date; in the other
    // cases the item's own field is written, filled or not.
    if (!l.item["DATA_DESCONTO"].IsNull() || AjustesDe(l).deducoes <= 0)
        return Zeros(l["DATA_DESCONTO"], 8);
    return Zeros(l["DATA_VENCIMENTO"], 8);
}

QString TipoDocumento(const Linha& l)
{
    // Only modality 01 writes the item's own document type; transfers are fixed at 01 and the
    // remaining modalities at 04.
    if (l.Transferencia())
        return "01";
    return l.Modalidade() == "01" ? Zeros(l["TIPO_DOCUMENTO"], 2) : "04";
}

/// An unlisted modality has neither bank nor complement, so that its short record makes the file check refuse it.
QString Solto(const Variant& valor, int)
{
    // The second parameter is ignored, so the value goes in at its own length, where Zeros or
    // Blank would bring it to the column's width.
    return valor.AsString();
}

using Registro = Record<500, Linha>;

// Each entry gives the first and last column, then a constant or a writer with its source. The 0
// in column 1 and the 000001 in columns 495 to 500 are what ValidaArquivoRemessa looks for in the
// first line.
const Registro Header{
    {1, 1, "0"},
    {2, 9, Zeros, Par("IDENTIFICACAO_EMPRESA")},
    {10, 10, "2"},
    {11, 25, CpfCnpj, Par("CNPJ_EMPRESA")},
    {26, 65, Texto, Par("RAZAO_SOCIAL_EMPRESA")},
    {66, 67, "20"},
    {68, 68, "1"},
    {69, 73, Zeros, Pag("NUMERO_PAGAMENTO")},
    {74, 78, "00000"},
    {79, 86, Blank, [](const Linha&) { return FormatDateTime("yyyymmdd", Today()); }},
    {87, 92, Blank, HoraGeracao},
    {93, 105, Blank},
    {106, 106, "0"},
    {107, 494, Blank},
    {495, 500, "000001"},
};

// The entries must cover columns 1 to 500 without a gap. Columns 96 to 98 and 374 to 413 do not
// pad their value, so the record's length depends on BancoFavorecido and Complemento.
const Registro Transacao{
    {1, 1, "1"},
    {2, 17, Blank, Inscricao},
    {18, 47, Texto,
     [](const Linha& l) {
         // Name, address and postal code hinge on the same null test and have to change together:
         // with a separate beneficiary the address is blank and the postal code zeros, so the
         // supplier's data never stands beside another name.
         return l.item["RAZAO_SOCIAL_FAVORECIDO"].IsNull() ? l["RAZAO_SOCIAL_FORNECEDOR"]
                                                           : l["RAZAO_SOCIAL_FAVORECIDO"];
     }},
    {48, 87, Blank,
     [](const Linha& l) {
         return l.item["RAZAO_SOCIAL_FAVORECIDO"].IsNull()
                    ? RemoveCaracteresEspeciais(l["ENDERECO_FORNECEDOR"]).left(40).toUpper()
                    : QString();
     }},
    {88, 95, Zeros,
     [](const Linha& l) {
         return l.item["RAZAO_SOCIAL_FAVORECIDO"].IsNull() ? FormataCep8(l["CEP_FORNECEDOR"]).left(8) : "00000000";
     }},
    {96, 98, Solto, BancoFavorecido},
    {99, 119, Blank, Conta},
    {120, 135, Blank,
     [](const Linha& l) {
         // Modality 30 is identified by its tracking code, the others by TIPO joined to the item's
         // sequence number.
         return l.Modalidade() == "30" ? l["CODIGO_RASTREAMENTO"].trimmed()
                                       : (l["TIPO"] + l["SEQUENCIAL_ITEM_PAGAMENTO"]).trimmed();
     }},
    {136, 138, Zeros, [](const Linha& l) { return BoletoBradesco(l) ? l["CARTEIRA"] : "000"; }},
    {139, 150, Zeros, [](const Linha& l) { return BoletoBradesco(l) ? l["NOSSO_NUMERO"] : "000000000000"; }},
    {151, 165, Blank},
    {166, 173, Zeros, Item("DATA_VENCIMENTO")},
    {174, 181, Zeros, Item("DATA_EMISSAO")},
    {182, 189, Blank, DataDesconto},
    {190, 190, "0"},
    {191, 194, Zeros, [](const Linha& l) { return l.Modalidade() == "31" ? l["FATOR_VENCIMENTO"] : "0000"; }},
    {195, 204, Blank, ValorDocumento},
    {205, 219, Zeros, [](const Linha& l) { return Valor(l.item["VALOR_BRUTO"].AsCurrency()); }},
    {220, 234, Zeros,
     [](const Linha& l) {
         const Ajustes a = AjustesDe(l);
         return a.deducoes > 0 ? Valor(a.deducoes) : "0";
     }},
    {235, 249, Zeros,
     [](const Linha& l) {
         // Charges are written only when there are no deductions, so at most one of this column
         // and the one before it is other than zero.
         const Ajustes a = AjustesDe(l);
         return a.deducoes <= 0 && a.acrescimos > 0 ? Valor(a.acrescimos) : "0";
     }},
    {250, 251, Blank, TipoDocumento},
    {252, 261, Zeros,
     [](const Linha& l) {
         return DocumentoNumerado(l) ? RemoveCaracteresEspeciais(NumeroDocumento(l)) : "0000000000";
     }},
    {262, 263, Blank},
    {264, 265, Zeros, Item("MODALIDADE_PAGAMENTO")},
    {266, 273, Zeros, Pag("DATA_PAGAMENTO_ARQUIVO")},
    {274, 276, Blank},
    {277, 278, "01"},
    {279, 288, Blank},
    {289, 289, Blank, [](const Linha& l) { return l.Modalidade() == "30" ? "5" : "0"; }},
    {290, 291, "00"},
    {292, 295, Blank, Item("HORA_CONSULTA_SALDO")},
    {296, 373, Blank},
    {374, 413, Solto, Complemento},
    {414, 415, "00"},
    {416, 450, Blank, [](const Linha& l) { return RemoveCaracteresEspeciais(l["NUMERO_TITULO"]).trimmed(); }},
    {451, 472, Blank},
    {473, 477, Blank, [](const Linha& l) { return l["ORIGEM"] == "L" ? "00298" : "00000"; }},
    {478, 478, Blank},
    {479, 479, Zeros,
     [](const Linha& l) {
         return Em(l.Modalidade(), {"01", "05"}) ? l["TIPO_CONTA"] : "0";
     }},
    {480, 486, Zeros, Par("CONTA_COMPLEMENTAR")},
    {487, 494, Blank},
    {495, 500, Zeros, [](const Linha& l) { return l.sequencia; }},
};

// The 2 added stands for the header and this trailer: 10 items give 12. ValidaArquivoRemessa
// compares columns 495 to 500 with the lines it reads, so a new kind of record would have to be
// counted here as well.
const Registro Trailer{
    {1, 1, "9"},
    {2, 7, Zeros, [](const Linha& l) { return l.remessa.QtdeTitulosGerados + 2; }},
    {8, 24, Zeros, [](const Linha& l) { return Valor(l.remessa.Senha.SomaValoresPagamento); }},
    {25, 494, Blank},
    {495, 500, Zeros, [](const Linha& l) { return l.remessa.QtdeTitulosGerados + 2; }},
};

// Mirrors the writers above: a field is required for the modalities whose columns use it. When a
// writer starts to use another field, its condition belongs here too.
void Verifica(Remessa& r, TDataSet& item)
{
    const Linha l{r, item};
    const bool titulo = !l.Transferencia();
    // Transfers skip the checks for settlement and document, but still go through
    // VerificaModalidade and the tests on bank details.
    if (titulo) {
        r.VerificaLiquidado(item);
        r.VerificaDocumento(item);
    }
    r.VerificaModalidade(item);

    const QString m = l.Modalidade();
    // True only when all the named fields are filled; it stops at the first that is not.
    const auto preenchidos = [&](std::initializer_list<const char*> campos) {
        for (const char* campo : campos)
            if (!Preenchido(l[campo]))
                return false;
        return true;
    };
    if (Em(m, {"03", "07", "08", "31"}) && !Preenchido(l["CODIGO_BANCO_FORNECEDOR"]))
        r.Rejeita("Código banco fornecedor incorreto!", item);
    if ((BoletoBradesco(l) || Em(m, {"01", "05"})) &&
        !preenchidos(
            {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE"}))
        r.Rejeita("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!", item);
    if (m == "02" && !preenchidos({"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR"}))
        r.Rejeita("Verifique a Agencia e dígito da Agência!", item);
    // The agency's digit is not demanded for these modalities, unlike for 01 and 05; Conta writes
    // a blank in its column when it is missing.
    if (Em(m, {"03", "07", "08"}) &&
        !preenchidos({"CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE"}))
        r.Rejeita("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!", item);
    if (BoletoBradesco(l)) {
        if (!Preenchido(l["CARTEIRA"]))
            r.Rejeita("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!", item);
        if (!Preenchido(l["NOSSO_NUMERO"]))
            r.Rejeita("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!", item);
    }
    // Columns 252 to 261 are numeric, so a title number with letters is refused before anything is
    // written.
    if (DocumentoNumerado(l) && !TryStrToInt(NumeroDocumento(l)))
        r.Rejeita("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!",
                  item);
    if (m == "31") {
        // Bradesco's own boletos are judged by NOSSO_NUMERO, those of other banks by the free
        // field. More than four characters must remain after trimming: "1234" is refused, "12345"
        // goes on to the next test.
        const QString livre = l["CODIGO_BANCO_FORNECEDOR"] != "237" ? l["CAMPO_LIVRE"] : l["NOSSO_NUMERO"];
        if (livre.trimmed().size() <= 4 || !preenchidos({"DIGITO_CODIGO_BARRA", "CODIGO_INDICE"}))
            r.Rejeita("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!", item);
        if (!Preenchido(l["FATOR_VENCIMENTO"]))
            r.Rejeita("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!",
                      item);
    }
}

void Escreve(Remessa& r)
{
    // The trailer states QtdeTitulosGerados, so it can only be written once the last item has been
    // counted.
    EscreveItens(
        r, [](const Linha& l) { return Header.Write(l); }, [](const Linha& l) { return Transacao.Write(l); },
        [](const Linha& l) { return Trailer.Write(l); });
}

} // namespace

void GeraPagamentoEletronicoBradesco(TEnvio& envio, TSenha& senha)
{
    // Only the choices and functions particular to this bank are handed over. Designated
    // initialisers must follow the order in which the structure declares its fields.
    GeraRemessa(envio, senha,
                {.existente = Leiaute::Existente::PerguntaUmaVez,
                 .semItens = Leiaute::SemItens::AntesDoNome,
                 .Verifica = Verifica,
                 .Escreve = Escreve});
}
