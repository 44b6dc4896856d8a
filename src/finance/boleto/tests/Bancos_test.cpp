/*
 * Checks the rules of each bank against a table of expected values, and the bar code, check digit
 * and field helpers against worked examples. A row of the table names a bank and may adjust the
 * example title; the test then compares the digit of the our-number, the free field of the bar
 * code and the five printed texts. The remaining tests cover the special remainders, the limits of
 * the bar code, the lookup of banks by code and the filling of text fields.
 */
#include "finance/boleto/Campos.h"
#include "finance/boleto/bancos/Bancos.h"
#include "finance/boleto/bancos/Digitos.h"
#include "finance/boleto/tests/Exemplo.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Text.h"
#include "platform/print/PrintImage.h"
#include "testing/Test.h"

namespace {

using Ajuste = std::function<void(TBolTitulo&)>;

// Gives an adjustment that sets the correspondent bank. The lambda copies the pointer and not the
// text, so the argument must outlive it, as a literal does.
Ajuste Via(const char* banco)
{
    return [=](TBolTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = banco; };
}

// One row of the table. Muda does nothing unless a row gives its own, so a plain row tests the
// example title as it is.
struct Caso {
    const char* Banco;
    const char* Digito;
    // The 25 digits after the first 19 of the 44-digit code, which is why the test compares them
    // with mid(19).
    const char* CampoLivre;
    const char* Impressos; ///< agency and code | our number | portfolio | species | bank use
    Ajuste Muda = [](TBolTitulo&) {};
};

// clang-format off
const Caso Casos[] = {
    {"001", "3", "0000000000000000246801319", "1234-5/00043210-8|00000000002468013|19|DM|8650"},
    {"001", "3", "0000246801312340004321019", "1234-5/00043210-8|00002468013-3|19|DM|8650",
     [](TBolTitulo& t) { t.Cedente.CodigoConvenio = "654321"; t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1; }},
    {"004", "3", "1234005678932468013319000", "1234-5/0043210-8|2468013-3|19|DM|8650"},
    {"021", "36", "0246801300000567893402173", "1234/00000043210-8|02468013-36|19|DM|8650"},
    {"033", "3", "9004321000000246801330019", "1234/0043210|2468013-3|019|DM|8650"},
    {"033", "3", "9004321000000246801330019", "1234/000043210|000002468013-3|019|DM|8650",
     [](TBolTitulo& t) { t.NossoNumero = "02468013"; t.Cedente.CodigoCedente = "00043210"; }},
    {"094", "9", "0000000432100002468013193", "1234-5/0043210-8|0002468013-9|19|DM|0008650"},
    {"104", "3", "0432108000000000024680138", "1234/043210-8|00000000002468013-3|19|RC|8650"},
    {"104", "8", "0043210123145647890123453", "1234/0043210-8|14123456789012345-8|19|RC|8650",
     [](TBolTitulo& t) { t.NossoNumero = "14123456789012345"; t.Cedente.Cedente7posicoes = true; }},
    {"212", "0", "1234019765432100024680130", "01234/000432108|12345/019/0002468013-0|019|DM|8650"},
    {"224", "0", "1234019765432100024680130", "1234/0000432108|1234/019/0002468013-0|019|DM| 8650"},
    {"237", "5", "1234190000246801300567890", "1234-5/0043210-8|19/00002468013-5|19|DM| 8650"},
    {"237", "5", "1234190000246801300567890", "1234-5/0043210-8|019/2468/2468013-5|019|DM|0008650",
     [](TBolTitulo& t) { t.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1; }},
    {"237", "9", "1234190000246801300567890", "1234-5/0043210-8|19/00002468013-9|19|DM| 8650", Via("320")},
    {"237", "5", "1234190000246801300432100", "1234-5/0043210-8|19/00002468013-5|19|DM| 8650", Via("707")},
    {"237", "6", "1234192502468013300567890", "1234-5/0043210-8|19/25024680133-6|19|DM|CIP130",
     [](TBolTitulo& t) { Via("422")(t); t.Cedente.ContaBancaria.UsoBanco = " "; }},
    {"246", "0", "1234019765432100024680130", "01234/000432108|12345/019/0002468013-0|019|DM|8650"},
    {"275", "9", "1234005678930000002468013", "1234/0056789-3|000000002468013-9|9||8650"},
    {"329", "5", "1234190000246801300567890", "1234/0043210-8|00002468013-5|019|DM|0008650"},
    {"341", "7", "0190246801371234567897000", "1234/43210-8|019/02468013-7|019|DM|8650"},
    {"347", "4", "1234004321020000002468013", "1234.0043210.2|0000002468013|19|05|8650"},
    {"356", "9", "1234005678990000002468013", "1234/0056789-9|2468013|19|DM|8650"},
    {"399", "4", "0002468013412345678903001", "1234/56789-03|0002468013-4|19||8650"},
    {"399", "4", "0002468013412340567893001", "1234/056789-3|0002468013-4|19||8650", Via("637")},
    {"399", "3", "0043210000000000246806052", "43210|2468013|19||", [](TBolTitulo& t) { t.CobrancaRegistrada = 0; }},
    {"409", "3", "0425030112345000246801331", "1234-5/043210-8|1/00024680133/1|19 |DM|8650"},
    {"422", "3", "7012340005678980246801332", "01234/00043210-8|02468013-3|19|DM|8650"},
    {"453", "8", "0234060013579424680138000", "1234 02.0056789-3|2468013-8|CV|DM|0000008650"},
    {"457", "5", "1234190000246801300567890", "1234-5/0043210-8|19/00002468013-5|19|DM| 8650"},
    {"479", "3", "0000432100000000246801338", "1234/43210|       2468013-3|19 |DM|8650"},
    {"604", "0", "1234019765432100024680130", "12345/000432108|12345/019/0002468013-0|019|DM|8650"},
    {"643", "0", "1234019765432100024680130", "1234/0043210|1234/019/00024680130|019|DM| 8650"},
    {"653", "4", "3000002468013009988770000", "1234/000043210-8|02468013|019|DM|8650"},
    {"707", "0", "1234019765432100024680130", "1234-5/0043210-8|12345/019/0002468013-0|019|DM| 8650"},
    {"745", "3", "3019007654321000024680133", "1234/007654321|0002468013-3|19||8650"},
    {"748", "6", "1902468013612340743210106", "1234.7.43210|24/068013-6|019|DM|0008650"},
    {"748", "3", "3902468013312340756789100", "1234.7.00000|24/068013-3|019|DM|0008650",
     [](TBolTitulo& t) { t.CobrancaRegistrada = 0; t.Cedente.CodigoCedente = "0"; }},
    {"756", "2", "9123419043210824680132010", "1234/0432108|2468013|9|DM|8650"},
};
// clang-format on

TEST(Bancos, EachHasItsDigitFreeFieldAndPrintedFields)
{
    // The clock is fixed so that nothing that reads today's date can change the expected values.
    Clock::Set(EncodeDate(2025, 2, 1));
    for (const Caso& caso : Casos) {
        SCOPED_TRACE(caso.Banco);
        TBolTitulo t = Exemplo(caso.Banco);
        // The adjustment must come before the rules and the bar code are asked for, since both are
        // taken from the adjusted title.
        caso.Muda(t);
        const Banco& banco = RegrasDoTitulo(t);
        const TBolCodBar barra = t.CodigoBarra();

        EXPECT_EQ(t.DigitoNossoNumero(), caso.Digito);
        EXPECT_EQ(barra.Codigo.mid(19), caso.CampoLivre);
        EXPECT_TRUE(ValidaDVCodigoBarras(barra.Codigo));
        // The line is printed with dots and blanks, which are removed here because the check works
        // on its digits.
        EXPECT_TRUE(ValidaLinhaDigitavel(OnlyDigits(barra.LinhaDigitavel())));
        // An empty text still takes its place between the bars:
        // "1234/0056789-3|000000002468013-9|9||8650" has no species.
        const QStringList impressos{banco.AgenciaCodigoCedente(t), banco.NossoNumero(t), banco.Carteira(t),
                                    banco.EspecieDocumento(t), banco.UsoBanco(t)};
        EXPECT_EQ(impressos.join('|'), caso.Impressos);
    }
}

TEST(Bancos, RemaindersZeroOneAndTenHaveTheirOwnDigits)
{
    // A single digit weighs 2: 0, 6 and 5 leave the remainders 0, 1 and 10.
    for (const auto& [numero, comum, safra, comP] :
         {std::array{"0", "0", "1", "0"}, {"6", "0", "0", "P"}, {"5", "1", "1", "1"}}) {
        // Eleven minus the remainder gives 11, 10 and 1 for these numbers. The common rule turns
        // 11 and 10 into 0, DigitoSafra turns 11 into 1 and 10 into 0, and DigitoComP writes 10 as
        // "P".
        EXPECT_EQ(CalcularModulo11(numero), comum);
        EXPECT_EQ(DigitoSafra(numero), safra);
        EXPECT_EQ(DigitoComP(numero), comP);
    }
    // The first digit would be 9, which leaves remainder 1 for the second.
    EXPECT_EQ(DigitosAsbace("00000097000005678934021"), "06");
}

TEST(CodigoBarra, GivesTheDigitsTheLineAndTheBars)
{
    const TBolCodBar barra = ExemploBradesco().CodigoBarra();
    // Reads as bank 237, currency 9, check digit 6, due date factor 1007, amount 0000015000
    // (150.00) and then the free field. In the digitable line the 6 stands alone, and factor and
    // amount together form the last group.
    EXPECT_EQ(barra.Codigo, "23796100700000150001234090000000012300123450");
    EXPECT_EQ(barra.LinhaDigitavel(), "23791.23405 90000.000019 23001.234501 6 10070000015000");
    // With narrow elements of 1 and wide ones of 3, the start takes 4, each of the 44 digits 3 + 2
    // x 3 = 9 and the stop 5: 4 + 396 + 5 = 405.
    EXPECT_EQ(barra.Imagem().Width(), 405);
    // Digits are drawn in pairs, so "1" becomes "01". The start is 0000, the digits 00110 and
    // 10001 interleave to 0100101001, and the stop is 100.
    EXPECT_EQ(TBolCodBar{"1"}.GerarPadraoBarras(), "00000100101001100");
    EXPECT_EQ(TBolCodBar{"1A"}.GerarPadraoBarras(), "Erro");
    EXPECT_TRUE(TBolCodBar{"1A"}.Imagem().IsEmpty());
}

TEST(CodigoBarra, RefusesWhatFortyFourDigitsCannotHold)
{
    TBolTitulo titulo = Exemplo("399");
    // The largest amount that fits: ten digits counted in centavos. Half a centavo more, one more
    // digit or a negative amount is refused in the loop below.
    titulo.ValorDocumento = 99'999'999.99;
    EXPECT_EQ(titulo.CodigoBarra().Codigo.mid(9, 10), "9999999999");

    for (const Currency valor : {100'000'000., 99'999'999.995, -1.}) {
        titulo.ValorDocumento = valor;
        EXPECT_ERROR(titulo.CodigoBarra(), "não cabe no código de barras");
    }
    // The title still has the amount -1 from the loop, so these two expectations also show that
    // the account and the our-number are checked before the amount.
    Via("637")(titulo);
    titulo.Cedente.ContaBancaria.DigitoConta = "";
    EXPECT_ERROR(titulo.CodigoBarra(), "Os dados da conta não cabem");
    titulo.NossoNumero = "12A";
    EXPECT_THROW(titulo.CodigoBarra(), EConvertError);
}

TEST(Bancos, AreFoundByTheirNormalisedCode)
{
    // Codes are brought to three digits: "1" is bank 001, and "1237" has the digit of bank 237. An
    // unknown code has an empty digit, but asking for its name is an error.
    EXPECT_EQ(Exemplo("1").Conta().Banco.Nome(), "Banco do Brasil SA");
    EXPECT_EQ(Exemplo("1237").Conta().Banco.Digito(), "2");
    EXPECT_EQ(Exemplo("00").Conta().Banco.Digito(), "");
    EXPECT_ERROR(Exemplo("").Conta().Banco.Nome(), "O banco 000 não está disponível");
    EXPECT_ERROR(Exemplo("229").CodigoBarra(), "Os boletos para o banco 237 não estão disponíveis");
}

TEST(Campos, AreCutAndFilledInPlainCapitals)
{
    // The arguments are text, width, whether to align left, and fill. The result is trimmed, cut
    // to the width and put in plain capitals. What has no plain form becomes a blank, and so does
    // the "-" used as fill in the third case.
    EXPECT_EQ(FormatarCampo("ação", 6, false, '0'), "00ACAO");
    EXPECT_EQ(FormatarCampo(" abc", 2, true, 'x'), "AB");
    EXPECT_EQ(FormatarCampo("nº?Å1", 7, true, '-'), "N   1  ");
    // The letters in front go together with the zeros.
    EXPECT_EQ(RemoverZerosEsquerda("AB0120"), "120");
}

} // namespace
