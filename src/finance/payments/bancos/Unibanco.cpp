// Unibanco's payment file: records of 320 characters, a header, one detail for each item whose form of launch has
// a layout, and a trailer. Most details carry a control number made from the payee's account and the amount.
#include "finance/payments/Campos.h"
#include "finance/payments/Escritores.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"

#include <cmath>

using namespace remessa_pagamento;

namespace {

using Registro = Record<320, Linha>;

// The net amount used throughout: the details write it, the control number and Percentual are
// worked out from it, and Escreve adds it up for the trailer. A change here moves all of them
// together, which keeps the trailer's total equal to the sum of the details.
Currency ValorPagamento(const Linha& l)
{
    const Ajustes ajustes = AjustesDoTitulo(l);
    return l.item["VALOR_BRUTO"].AsCurrency() - ajustes.acrescimos + ajustes.deducoes;
}

/// The first n characters, zeros in front.
QString Primeiros(const QString& texto, int n)
{
    return Zeros(texto.left(n), n);
}

/// The payee's account, with its digit in the last place when the digit has two characters.
QString ContaComDigito(const Linha& l)
{
    // With account 123456 and digit 78 the result is 0001234567: nine places of account, then the
    // 7. The 8 goes to position 314 in Modalidade01, so the two must change together. With the
    // one-character digit 7 the result is 0000123456, and the 7 itself goes to position 314.
    if (l["DIGITO_CONTA_CORRENTE"].trimmed().size() > 1)
        return Primeiros(l["CONTA_CORRENTE"], 9) + l["DIGITO_CONTA_CORRENTE"].trimmed().left(1);
    return Primeiros(l["CONTA_CORRENTE"], 10);
}

/// What the control number is made from, by the form of launch; nothing for a form without it.
QString DadosFavorecido(const Linha& l)
{
    // Each branch returns exactly 18 characters: 4 + 4 + 10 for an account, 17 + 1 for a tax
    // reference, 4 + 14 for form 31. A new branch must keep that width so that the digits line up
    // in the sum. Form 05 has no branch, so its layout, which inherits the control number's field,
    // gets 18 zeros there.
    const QString m = l.Modalidade();
    const QString banco = Primeiros(l["CODIGO_BANCO_FORNECEDOR"], 4);
    const QString agencia = Primeiros(l["CODIGO_AGENCIA_FORNECEDOR"], 4);
    if (m == "01")
        return banco + agencia + ContaComDigito(l);
    // The plain account without any digit, the same ten places that Credito writes in 41 to 50 for
    // these two forms.
    if (m == "02" || m == "03")
        return banco + agencia + Primeiros(l["CONTA_CORRENTE"], 10);
    if (m == "04")
        return banco + agencia + "0000000000";
    if (m == "06")
        return Primeiros(l["NUMERO_REFERENCIA_TRIBUTO"], 17) + "0";
    if (m == "07")
        return QString(18, '0');
    if (m == "31")
        return Zeros(l["CODIGO_BANCO_FORNECEDOR"], 4) + QString(14, '0');
    return {};
}

__int128 Numero(const QString& texto)
{
    const QString digitos = texto.trimmed();
    // The empty text needs its own test, because all_of is true for an empty range and the text
    // would otherwise pass as zero. A letter in the payee's bank, agency or account also ends up
    // here, so such an item stops with an error instead of getting a wrong control number.
    if (digitos.isEmpty() || !std::ranges::all_of(digitos, [](QChar c) { return c.isDigit(); }))
        Raise(QString("\"%1\" não é um número válido para o número de controle.").arg(texto));
    __int128 numero = 0;
    for (QChar c : digitos)
        numero = numero * 10 + c.digitValue();
    return numero;
}

/// (payee's data + amount in cents) × the first digit of the clearing house, kept to its last 18 digits. The product
/// can pass 64 bits, so it is worked out in 128. A form of launch without payee's data has none.
QString NumeroControle(const Linha& l)
{
    const QString dados = DadosFavorecido(l);
    if (dados.isEmpty())
        return QString(18, '0');
    // An empty code counts as 0, which makes the whole product, and so the control number, zero. A
    // code that begins with a space or a letter is not empty and makes Numero raise.
    const QString operacao = l["CODIGO_COMPENSACAO"].left(1);
    // Bank 0409, agency 0123, account 0000456789, an amount of 100.00 and a clearing house
    // beginning with 5: 040901230000456789 + 10000 = 040901230000466789, times 5 =
    // 204506150002333945.
    __int128 controle =
        (Numero(dados) + Numero(C(ValorPagamento(l), 13))) * Numero(operacao.isEmpty() ? "0" : operacao);
    QString texto;
    // The digits are taken from the right by remainder, each put in front of the ones before. The
    // body runs at least once, so a product of zero still yields one 0.
    do {
        texto.prepend(QChar('0' + static_cast<int>(controle % 10)));
        controle /= 10;
    } while (controle > 0);
    // A product of 19 digits loses its first one; a shorter one is filled with zeros, so the field
    // 263 to 280 is always full.
    return Zeros(texto.right(18), 18);
}

// These sources are called with the current item each time a record is written, while the layouts
// that hold them are built once at start-up. Objects at this level are initialised from top to
// bottom, so a source must stand above the layouts that use it, and a base layout above those
// derived from it.
const Source<Linha> Sequencia = [](const Linha& l) { return l.sequencia; };
const Source<Linha> Hoje = [](const Linha&) { return FormatDateTime("ddmmyy", Today()); };
const Source<Linha> DataPagamento = [](const Linha& l) {
    return FormatDateTime("ddmmyy", l.P()["DATA_PAGAMENTO"].AsDateTime());
};
const Source<Linha> Pago = [](const Linha& l) { return ValorPagamento(l); };
const Source<Linha> Acrescimos = [](const Linha& l) { return AjustesDoTitulo(l).acrescimos; };
const Source<Linha> Deducoes = [](const Linha& l) { return AjustesDoTitulo(l).deducoes; };
const Source<Linha> Controle = [](const Linha& l) { return NumeroControle(l); };
// The item's key, written in the details at 68 to 82, and in form 30 at 44 to 68. The taxes put
// the contributor there and carry the key at 248 to 258 instead.
const Source<Linha> ChaveItem = [](const Linha& l) { return l["SEQUENCIAL_ITEM_PAGAMENTO"].trimmed(); };
const Source<Linha> Favorecido = [](const Linha& l) { return NomeFavorecido(l); };
const Source<Linha> Documento = [](const Linha& l) { return DocumentoFavorecido(l); };
// Whatever is not "F" becomes "02", an empty type included.
const Source<Linha> Pessoa = [](const Linha& l) { return TipoPessoaFavorecido(l) == "F" ? "01" : "02"; };
// The postcode is split in two because the layouts keep the parts in different places: 01310100
// gives 01310 here and 100 in Cep3.
const Source<Linha> Cep5 = [](const Linha& l) { return FormataCep8(l["CEP_FORNECEDOR"]).left(5); };
const Source<Linha> Cep3 = [](const Linha& l) { return FormataCep8(l["CEP_FORNECEDOR"]).mid(5, 3); };
const Source<Linha> NumeroTitulo = Item("NUMERO_TITULO");

Source<Linha> Inicio(const char* campo, int n)
{
    // The captures are copies because the source outlives this call. Only the pointer to the
    // field's name is copied, not its text, so the name must be a string literal or live as long
    // as the layouts.
    return [=](const Linha& l) { return Variant(l[campo].left(n)); };
}

// The paying account: agency, account and digit.
const Source<Linha> AgenciaPagadora = [](const Linha& l) { return l.A()["CODIGO_AGENCIA"].AsString().left(4); };
const Source<Linha> ContaPagadora = [](const Linha& l) { return l.A()["NUMERO_CONTA"].AsString().left(6); };
const Source<Linha> DigitoPagador = [](const Linha& l) { return l.A()["DIGITO_CONTA"].AsString().left(1); };

// The base of every record but the trailer. Each With below replaces whole spans of its parent:
// Credito, for example, divides Detalhe's 13 to 50 into 13 to 32, 33 to 36, 37 to 40 and 41 to 50.
// Keep to this when moving a field, and give the positions left over a Blank, so that the 320
// positions stay covered with no gap or overlap.
const Registro Conta{
    {1, 1, Blank},    {2, 5, Zeros, AgenciaPagadora}, {6, 11, Zeros, ContaPagadora}, {12, 12, Zeros, DigitoPagador},
    {13, 320, Blank},
};

// The record's number is the constant 000001, in step with the 1 from which Escreve starts the
// sequence.
const Registro Header = Conta.With({
    {1, 1, "0"},
    {2, 2, "1"},
    {3, 9, "REMESSA"},
    {10, 11, "08"},
    {12, 25, "CONTAS A PAGAR"},
    {26, 29, Zeros, AgenciaPagadora},
    {30, 35, Zeros, ContaPagadora},
    {36, 36, Zeros, DigitoPagador},
    {37, 66, Texto, Par("RAZAO_SOCIAL_EMPRESA")},
    {67, 84, Blank, "409UNIBANCO"},
    {85, 90, Blank, Hoje},
    {91, 314, Blank},
    {315, 320, "000001"},
});

/// What the details of record type 2 share: the account, the launch, the dates and the record's number.
const Registro Detalhe = Conta.With({
    {1, 1, "2"},
    {13, 50, Blank},
    {51, 51, "4"},
    {52, 52, "0"},
    {53, 53, Zeros, Inicio("CODIGO_COMPENSACAO", 1)},
    {54, 54, Zeros, Inicio("FINALIDADE_DOC", 1)},
    {55, 67, C, Pago},
    {68, 82, Zeros, ChaveItem},
    {83, 88, Blank, Hoje},
    {89, 94, Blank, DataPagamento},
    {95, 124, Texto, Favorecido},
    {125, 234, Blank},
    {235, 236, "14"},
    {237, 262, Blank},
    {263, 280, Blank, Controle},
    {281, 314, Blank},
    {315, 320, Zeros, Sequencia},
});

/// The payee's bank, agency and account.
const Registro Credito = Detalhe.With({
    {13, 32, Blank},
    {33, 36, Zeros, Inicio("CODIGO_BANCO_FORNECEDOR", 4)},
    {37, 40, Zeros, Inicio("CODIGO_AGENCIA_FORNECEDOR", 4)},
    {41, 50, Zeros, Inicio("CONTA_CORRENTE", 10)},
    {125, 219, Blank},
    {220, 234, Texto, NumeroTitulo},
    {237, 247, Blank},
    {248, 258, "00000000000"},
    {259, 260, "01"},
    {261, 261, "0"},
    {262, 262, Blank},
    {281, 282, Blank, Pessoa},
    {283, 296, CpfCnpj, Documento},
    {297, 314, Blank},
});

/// The payee's address, as two forms of launch write it.
const Registro Endereco = Credito.With({
    {13, 29, Blank},
    {30, 32, Blank, Cep3},
    {125, 154, Texto, Item("ENDERECO_FORNECEDOR")},
    {155, 169, Texto, Item("CIDADE_FORNECEDOR")},
    {170, 171, Texto, Item("UF_FORNECEDOR")},
    {172, 176, Zeros, Cep5},
    {177, 219, Blank},
});

// Differs from its base in the account, which may take in the first character of a two-character
// digit, and in the tail, where the postcode's first five digits are repeated and the agency's and
// account's digits stand apart.
const Registro Modalidade01 = Endereco.With({
    {41, 50, Blank, ContaComDigito},
    {177, 196, Blank},
    {197, 216, Blank,
     [](const Linha& l) {
         return ("AGENCIA " + MaiusculasAZ(RemoveCaracteresEspeciais(l["NOME_BANCO_FORNECEDOR"].toUpper()))).left(20);
     }},
    {217, 219, "000"},
    {297, 306, Blank},
    {307, 311, Zeros, Cep5},
    {312, 312, Blank},
    {313, 313, Blank,
     [](const Linha& l) { return RemoveCaracteresEspeciais(l["DIGITO_AGENCIA_FORNECEDOR"].toUpper()).left(1); }},
    {314, 314, Blank,
     [](const Linha& l) {
         const QString digito = RemoveCaracteresEspeciais(l["DIGITO_CONTA_CORRENTE"].trimmed().toUpper());
         // The second character when there are two, since ContaComDigito has already put the first
         // in the account field; otherwise the only one.
         return digito.size() > 1 ? digito.mid(1, 1) : digito.left(1);
     }},
});

// Always the first character, unlike form 01: forms 02 and 03 write the account without its digit,
// so nothing has been used up before.
const Source<Linha> DigitoConta = [](const Linha& l) {
    return RemoveCaracteresEspeciais(l["DIGITO_CONTA_CORRENTE"].toUpper()).left(1);
};

const Registro Modalidade02 = Credito.With({
    {297, 306, Blank},
    {307, 311, Blank,
     [](const Linha& l) {
         // The purpose goes out twice: its first character at 54, through Detalhe, and here as a
         // five-digit code, so "1" gives 00610. Any other value leaves these positions blank.
         const QString finalidade = l["FINALIDADE_DOC"];
         return finalidade == "1"   ? "00610"
                : finalidade == "2" ? "00636"
                : finalidade == "3" ? "00617"
                : finalidade == "4" ? "00606"
                                    : "";
     }},
    {312, 313, Blank},
    {314, 314, Blank, DigitoConta},
});

// The item's key takes 281 to 300, over the places where Credito has the payee's kind of person
// and document, so neither is written for this form. The title's number is also replaced, by the
// digits of NUMERO_TITULO_BANCO, which Verifica requires.
const Registro Modalidade03 = Credito.With({
    {54, 54, "0"},
    {220, 234, Zeros,
     [](const Linha& l) { return SomenteNumeros(RemoveCaracteresEspeciais(l["NUMERO_TITULO_BANCO"])).left(15); }},
    {237, 241, Blank,
     [](const Linha& l) { return l.item["CODIGO_BANCO_FORNECEDOR"].AsInteger() == 409 ? "77445" : "77500"; }},
    {242, 247, Blank,
     [](const Linha& l) { return FormatDateTime("ddmmyy", l.item["DATA_VENCIMENTO_ORIGINAL"].AsDateTime()); }},
    {261, 261, Blank},
    {281, 300, Zeros, Inicio("SEQUENCIAL_ITEM_PAGAMENTO", 20)},
    {301, 313, Blank},
    {314, 314, Blank, DigitoConta},
});

// The account is all zeros, matching the ten zeros that DadosFavorecido uses for this form in the
// control number.
const Registro Modalidade04 = Endereco.With({
    {41, 50, "0000000000"},
    {261, 261, Blank},
});

/// The taxes: the contributor in the payee's place.
const Registro Tributo = Detalhe.With({
    {68, 68, Blank},
    {69, 82, D, Item("ID_CONTRIBUINTE")},
    {95, 124, Texto, Item("NOME_CONTRIBUINTE")},
    {125, 128, Blank, Inicio("CODIGO_RECEITA_TRIBUTO", 4)},
    {129, 136, Zeros, Inicio("EXERCICIO", 8)},
    {137, 149, C, Pago},
    {150, 162, C, Item("MULTA")},
    {163, 175, C, Item("VALOR_MORA")},
    {176, 234, Blank},
    {237, 237, "1"},
    {238, 247, Blank},
    {248, 258, Zeros, Inicio("SEQUENCIAL_ITEM_PAGAMENTO", 11)},
    {259, 260, "01"},
    {261, 262, Blank},
});

/// The revenue's share, in hundredths of a per cent.
QString Percentual(const Linha& l)
{
    const double receita = l.item["VALOR_RECEITA_BRUTA_ACUMULADA"].AsFloat();
    // Stops the file before the division below, which would otherwise give no usable figure.
    if (receita == 0)
        Raise("O valor da receita bruta acumulada do tributo não foi informado.");
    // A payment of 150.00 on revenue of 10,000.00 is 0.015, times 10000 = 150, written 00150, that
    // is 1.50 per cent.
    return FormatFloat("00000", std::nearbyint(ValorPagamento(l).ToDouble() / receita * 10000));
}

const Registro Modalidade05 = Tributo.With({
    {13, 32, Blank},
    {33, 45, C, Item("VALOR_RECEITA_BRUTA_ACUMULADA")},
    {46, 50, Blank, Percentual},
    {68, 68, "2"},
});

const Registro Modalidade06 = Tributo.With({
    {13, 32, Blank},
    {33, 49, Zeros, Inicio("NUMERO_REFERENCIA_TRIBUTO", 17)},
    {50, 50, Blank},
    {68, 68, Blank,
     [](const Linha& l) {
         // The codes are crossed over: 1 is written as 2 and 2 as 1; anything else becomes 0.
         const QString tipo = l["TIPO_CONTRIBUINTE"];
         return tipo == "1" ? "2" : tipo == "2" ? "1" : "0";
     }},
    {238, 239, Blank},
    {240, 247, Blank,
     [](const Linha& l) { return FormatDateTime("yyyymmdd", l.item["DATA_VENCIMENTO_SEM_FORMATO"].AsDateTime()); }},
});

// The year field shrinks from eight places to six, so the three amounts after it begin two places
// earlier than in Tributo. They are the gross value, deductions and additions; the net amount is
// still at 55 to 67.
const Registro Modalidade07 = Tributo.With({
    {68, 68, Zeros, Inicio("TIPO_DOCUMENTO", 1)},
    {129, 134, Zeros, Inicio("EXERCICIO", 6)},
    {135, 147, C, Item("VALOR_BRUTO")},
    {148, 160, C, Deducoes},
    {161, 173, C, Acrescimos},
    {174, 234, Blank},
    {237, 237, "2"},
});

// Built on Conta and not on Detalhe: this is record type 1, with its own arrangement after
// position 12 and no control number. A change to Detalhe therefore does not reach it.
const Registro Modalidade30 = Conta.With({
    {1, 1, "1"},
    {13, 16, Zeros, AgenciaPagadora},
    {17, 22, Zeros, ContaPagadora},
    {23, 23, Zeros, DigitoPagador},
    {24, 27, Zeros, AgenciaPagadora},
    {28, 33, Zeros, ContaPagadora},
    {34, 34, Zeros, DigitoPagador},
    {35, 36, "01"},
    {37, 43, Blank},
    {44, 68, Zeros, ChaveItem},
    {69, 70, "14"},
    {71, 72, "01"},
    {73, 83, Zeros, Inicio("NOSSO_NUMERO", 11)},
    {84, 89, Blank, DataPagamento},
    {90, 102, Zeros, [](const Linha& l) { return C(l.item["VALOR_DOCUMENTO"], 13).left(13); }},
    {103, 115, C, Item("VALOR_MORA")},
    {116, 128, "0000000000000"},
    {129, 141, C, Deducoes},
    {142, 154, C, Pago},
    {155, 167, C, Acrescimos},
    {168, 314, Blank},
    {315, 320, Zeros, Sequencia},
});

const Registro Modalidade31 = Detalhe.With({
    {13, 32, Blank},
    {33, 36, Zeros, Item("CODIGO_BANCO_FORNECEDOR")},
    {37, 50, Blank},
    {125, 168, Blank,
     [](const Linha& l) {
         // The 44 characters of the bar code: 3 for the bank, the 9, 1 check digit, 4 for the due
         // factor, 10 for the value in cents and 25 for the free field. Each part is filled to its
         // width, since one short part would shift all that follow; 125 to 168 is exactly 44
         // places.
         return Zeros(l["CODIGO_BANCO_FORNECEDOR"], 3) + "9" + Zeros(l["DIGITO_CODIGO_BARRA"].left(1), 1) +
                Zeros(l["FATOR_VENCIMENTO"], 4) + Zeros(C(l.item["VALOR_DOCUMENTO"], 10), 10) +
                Blank(RemoveCaracteresEspeciais(l["CAMPO_LIVRE"]).toUpper(), 25);
     }},
    {169, 196, Blank},
    {197, 216, Blank, Inicio("NOSSO_NUMERO", 20)},
    {217, 219, Blank},
    {220, 234, Blank, [](const Linha& l) { return Texto(l["NUMERO_TITULO"], 15); }},
    {237, 241, Blank},
    {242, 247, Blank,
     [](const Linha& l) { return FormatDateTime("ddmmyy", l.item["DATA_VENCIMENTO_SEM_FORMATO"].AsDateTime()); }},
    {248, 258, "00000000000"},
    {259, 260, "01"},
    {261, 262, Blank},
    {281, 285, Zeros, Inicio("CODIGO_AGENCIA_FORNECEDOR", 5)},
    {286, 300, Zeros, Inicio("CONTA_CORRENTE", 15)},
    {301, 314, Blank},
});

// The total is read from Senha when the record is written, so it must come after the last detail.
// The count of payments comes from the current row, which is why Escreve goes back to the first
// item beforehand.
const Registro Trailer{
    {1, 1, "9"},
    {2, 7, Zeros, Inicio("QTD_PAGAMENTOS", 6)},
    {8, 20, C, [](const Linha& l) { return l.remessa.Senha.SomaValoresPagamento; }},
    {21, 26, Zeros, Sequencia},
    {27, 314, Blank},
    {315, 320, Zeros, Sequencia},
};

// A new form of launch needs its layout and an entry here, and a branch in DadosFavorecido if its
// control number is to be other than zeros. The map points to the layouts above and does not copy
// them.
const std::map<QString, const Registro*> Detalhes{
    {"01", &Modalidade01}, {"02", &Modalidade02}, {"03", &Modalidade03}, {"04", &Modalidade04}, {"05", &Modalidade05},
    {"06", &Modalidade06}, {"07", &Modalidade07}, {"30", &Modalidade30}, {"31", &Modalidade31},
};

bool Vazio(const QString& texto)
{
    return texto.trimmed().isEmpty();
}

void Verifica(Remessa& r, TDataSet& item)
{
    const Linha l{r, item};
    // Only items of type "D" go through the bank's own rules; the others get just the check of the
    // form at the end.
    if (l["TIPO"] == "D") {
        r.VerificaLiquidado(item);
        r.VerificaDocumento(item);
        const QString m = l.Modalidade();
        const QString descricao = l["DESCRICAO_MODALIDADE"];
        const auto exigeUnibanco = [&] {
            if (l.item["CODIGO_BANCO_FORNECEDOR"].AsInteger() != 409)
                r.Rejeita("Para esta modalidade " + descricao + " o banco do favorecido deve ser 409-Unibanco!", item);
        };
        if (m == "02") {
            exigeUnibanco();
            if (const qint64 camara = l.item["CODIGO_COMPENSACAO"].AsInteger(); camara != 5 && camara != 7)
                r.Rejeita("Para esta modalidade " + descricao +
                              " deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!",
                          item);
        }
        if (m == "03") {
            exigeUnibanco();
            // A lone full stop counts as not filled in, as it does for NOSSO_NUMERO below.
            if (Vazio(l["NUMERO_TITULO_BANCO"]) || l["NUMERO_TITULO_BANCO"].trimmed() == ".")
                r.Rejeita(
                    "É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!",
                    item);
        }
        if (m == "04")
            exigeUnibanco();
        if (m == "30" || m == "31") {
            if (Vazio(l["NOSSO_NUMERO"]) || l["NOSSO_NUMERO"].trimmed() == ".")
                r.Rejeita("É necessário informar o \"Nosso Número\" na modalidade de pagamento!", item);
            // The free field is not written in form 30's record; it is examined here only to
            // require it and to turn away those that begin with 5.
            if (m == "30" && Vazio(l["CAMPO_LIVRE"]))
                r.Rejeita("É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!", item);
            else if (m == "30" && l["CAMPO_LIVRE"].left(1).trimmed() == "5")
                r.Rejeita("Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança "
                          "sem registro!",
                          item);
        }
        if (m == "31") {
            const std::pair<const char*, const char*> exigidos[] = {
                {"CODIGO_BANCO_FORNECEDOR", "Código Banco Favorecido"},
                {"DIGITO_CODIGO_BARRA", "Dígito do Código de Barra"},
                {"FATOR_VENCIMENTO", "Fator de Vencimento"},
                {"CAMPO_LIVRE", "Campo Livre"},
                {"VALOR_DOCUMENTO", "Valor Documento"},
            };
            for (const auto& [campo, nome] : exigidos)
                if (Vazio(l[campo]))
                    r.Rejeita(QString("É necessário informar o \"%1\" na modalidade de pagamento!").arg(nome), item);
        }
    }
    r.VerificaModalidade(item);
}

void Escreve(Remessa& r)
{
    TSenha& senha = r.Senha;
    TQuery& itens = r.Arquivo();
    // The same Linha serves the whole file: it refers to the dataset, so moving the cursor changes
    // the item it reads, and only its sequence is advanced by hand.
    Linha l{r, itens, 1};
    r.Grava(Header.Write(l));
    senha.QtdeRegistrosControle = 1;
    senha.SomaValoresPagamento = 0;
    senha.ValorTotalPagar = 0;
    senha.QtdeRegistros = 0;
    r.QtdeTitulosGerados = 1;

    for (itens.First(); !itens.Eof(); itens.Next()) {
        // Advanced before writing, as the header already holds 1: with three items the details are
        // 2, 3 and 4 and the trailer is 5.
        ++l.sequencia;
        ++senha.QtdeRegistros;
        const Currency pago = ValorPagamento(l);
        senha.ValorTotalPagar += pago;
        // A form of launch without a layout writes nothing, yet takes its number and counts in the total to pay.
        if (const auto detalhe = Detalhes.find(l.Modalidade()); detalhe != Detalhes.end()) {
            r.Grava(detalhe->second->Write(l));
            senha.SomaValoresPagamento += pago;
        }
        ++r.QtdeTitulosGerados;
    }
    // The loop leaves the cursor past the last row, and the trailer still reads a field from an
    // item.
    itens.First();
    ++l.sequencia;
    ++r.QtdeTitulosGerados;
    ++senha.QtdeRegistrosControle;
    r.Grava(Trailer.Write(l));
}

} // namespace

void GeraPagamentoEletronicoUnibanco(TEnvio& envio, TSenha& senha)
{
    GeraRemessa(
        envio, senha,
        {.semItens = Leiaute::SemItens::DepoisDoNome, .limpaLog = true, .Verifica = Verifica, .Escreve = Escreve});
}
