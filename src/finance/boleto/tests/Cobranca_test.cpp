/*
 * Checks the remittances that a TBolCobranca writes and the returns that it reads, in lines of 400
 * and of 240 columns. The fixture holds one collection and one test file: Remessa writes the file
 * and gives back its lines, and Le writes given lines and has them read. Expected lines are built
 * with Linha, whose columns count from 1 as in Cut, and are compared whole or by ranges of
 * columns. Two property tests add random titles, encodings and damaged lines, where a refusal that
 * names the place is accepted besides a right result.
 */
#include "finance/boleto/Cobranca.h"
#include "finance/boleto/arquivos/Arquivos.h"
#include "finance/boleto/bancos/Bancos.h"
#include "finance/boleto/tests/Exemplo.h"
#include "finance/cnab/Record.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "testing/Generators.h"
#include "testing/Test.h"

#include <rapidcheck/gtest.h>

namespace {

using Colunas = std::vector<std::pair<int, QString>>;

// Lays each text over a line of the fill character, starting at a column counted from 1: Linha(5,
// {{2, "AB"}}) gives "0AB00". Later texts cover earlier ones. A text must end within the width,
// because replace would otherwise make the line longer.
QString Linha(int tamanho, const Colunas& colunas, QChar fundo = '0')
{
    QString linha(tamanho, fundo);
    for (const auto& [coluna, texto] : colunas)
        linha.replace(coluna - 1, texto.size(), texto);
    return linha;
}

// The file number stands twice with different values, 12 at column 109 and 13 at column 390. Bank
// 341's reader takes the first and bank 104's the second, so a reader that looks in the wrong
// place gives the wrong number.
QString Header400(const QString& banco)
{
    return Linha(
        400,
        {{1, "02RETORNO01COBRANCA"}, {47, "BOA CARNE"}, {77, banco}, {95, "040325"}, {109, "   12"}, {390, "00013"}},
        ' ');
}

class Cobranca : public testing::Test {
protected:
    Cobranca()
    {
        // Number, date and time are fixed because the remittance headers repeat them: 7 as
        // "000007", the date as "030225" or "03022025" and the time as "140509".
        cobranca.NomeArquivo = TestPath("cobranca.txt");
        cobranca.NumeroArquivo = 7;
        cobranca.DataArquivo = EncodeDate(2025, 2, 3) + EncodeTime(14, 5, 9);
    }

    /// The first title's payer has a name that is longer in bytes than in characters.
    void Inclui(const QString& banco)
    {
        TBolTitulo titulo = Exemplo(banco);
        // Written as "ACAO N  1    LTDA": the accents are dropped, the ordinal sign becomes one
        // blank and the animal two, since it takes two UTF-16 units.
        titulo.Sacado.Nome = "Ação nº 1 🐄 Ltda";
        cobranca.Titulos.Add(titulo);
        cobranca.Titulos.Add(Exemplo(banco));
    }

    // Generates the file and returns its lines. Its size proves that every line, the last
    // included, has the exact width in bytes plus a line end of two. Reading it as Latin-1 gives
    // one character for each byte, so the columns compared later are columns of bytes.
    QStringList Remessa(int tamanho)
    {
        EXPECT_TRUE(cobranca.GerarRemessa());
        const QByteArray bytes = ReadFile(cobranca.NomeArquivo);
        const QStringList linhas = SplitLines(QString::fromLatin1(bytes));
        EXPECT_EQ(bytes.size(), linhas.size() * (tamanho + 2));
        return linhas;
    }

    // Replaces the test file and returns what LerRetorno returns. The titles already in the
    // collection are left to the reader, which some tests rely on to see that it clears them.
    bool Le(const QStringList& linhas)
    {
        WriteTextFile(cobranca.NomeArquivo, JoinLines(linhas));
        return cobranca.LerRetorno();
    }

    // Gives the title held in the list, so a test changes it in place. An index beyond the end is
    // an error, and the reference must not be kept across a new read or a Clear.
    TBolTitulo& Titulo(int indice) { return cobranca.Titulos.GetItem(indice); }

    TBolCobranca cobranca;
};

TEST_F(Cobranca, WritesBank341sRemittance)
{
    Inclui("341");
    Titulo(1).TipoOcorrencia = toRemessaProtestar;
    Titulo(1).DataDesconto = EncodeDate(2025, 2, 20);
    Titulo(1).ValorDesconto = 12.34;
    const QStringList linhas = Remessa(400);

    ASSERT_EQ(linhas.size(), 4);
    // At column 27 stand agency 1234, two zeros, account 56789 and its digit 3. The bank's name
    // fills its 15 columns exactly, so the date follows it without a blank.
    EXPECT_EQ(linhas[0], Linha(400,
                               {{1, "01REMESSA01COBRANCA"},
                                {27, "123400567893"},
                                {47, "FRIGORIFICO BOA CARNE LTDA"},
                                {77, "341BANCO ITAU S.A.030225"},
                                {395, "000001"}},
                               ' '));
    // The long pieces are several columns run together. The one at 121 is due date 010325, amount
    // 0000000123450 (1,234.50), bank 341, five zeros, species 05, acceptance N and document date
    // 010225. The one at 63 is the our-number in eight digits, thirteen zeros and portfolio 019.
    EXPECT_EQ(linhas[1], Linha(400,
                               {{1, "10211222333000181123400567893"},
                                {38, "901"},
                                {63, "024680130000000000000019"},
                                {108, "I014512-1"},
                                {121, "01032500000001234503410000005N010225"},
                                {161, QString(58, '0')},
                                {219, "0100052998224725ACAO N  1    LTDA"},
                                {275, "RUA DAS FLORES 120"},
                                {315, "CENTRO"},
                                {327, "87013010MARINGA"},
                                {350, "PR"},
                                {395, "000002"}},
                               ' '));
    // The second title's protest request becomes occurrence 09, and its discount becomes the date
    // 200225 followed by 12.34 in thirteen digits of centavos.
    EXPECT_EQ(Cut(linhas[2], 109, 110) + Cut(linhas[2], 174, 192), "092002250000000001234");
    // The trailer is numbered 4: it counts itself, the header and the two titles.
    EXPECT_EQ(linhas[3], Linha(400, {{1, "9"}, {395, "000004"}}, ' '));
}

TEST_F(Cobranca, WritesBank104sRemittanceIn400Columns)
{
    Inclui("104");
    Titulo(0).Instrucoes = {"Não receber", "após o vencimento do título"};
    const QStringList linhas = Remessa(400);

    // The header ends with the file's number 7 in five digits and the line's number 1 in six.
    EXPECT_EQ(Cut(linhas[0], 27, 46) + Cut(linhas[0], 77, 94) + Cut(linhas[0], 390, 400),
              "1234000000567893    104C ECON FEDERAL 00007000001");
    EXPECT_EQ(Cut(linhas[1], 18, 40), "1234000000567893  00901");
    // The instructions are joined with two blanks and cut to the 30 columns from 77 to 106, so "do
    // título" is lost and portfolio 19 follows at once.
    EXPECT_EQ(Cut(linhas[1], 63, 120), "00024680133   NAO RECEBER  APOS O VENCIMENTO1901901       ");
    EXPECT_EQ(Cut(linhas[2], 390, 400), "00001000003");
}

TEST_F(Cobranca, WritesBank104sRemittanceIn240Columns)
{
    // The first title asks for nothing, while the second gets interest, a protest and a write-off
    // below, so one file shows both forms of the same columns.
    Inclui("104");
    cobranca.LayoutArquivo = laCNAB240;
    cobranca.TipoMovimento = tmRemessaTeste;
    Titulo(1).ValorMoraJuros = 1.5;
    Titulo(1).DataProtesto = EncodeDate(2025, 3, 6);
    Titulo(1).DataBaixa = EncodeDate(2025, 3, 31);
    const QStringList linhas = Remessa(240);

    // Two headers, two lines for each of the two titles, and two trailers.
    ASSERT_EQ(linhas.size(), 8);
    // The test movement adds "REMESSA-TESTE" to the file header; before it stand the date, the
    // time, the file number and the layout number 030.
    EXPECT_EQ(Cut(linhas[0], 143, 166) + Cut(linhas[0], 192, 204), "103022025140509000007030REMESSA-TESTE");
    EXPECT_EQ(Cut(linhas[1], 1, 33) + Cut(linhas[1], 184, 199), "10400011R0100020 20112223330001810000000703022025");
    EXPECT_EQ(linhas[2], Linha(240,
                               {{1, "1040001300001P 0101234500000005678939"},
                                {47, "000024680131112200000000901"},
                                {78, "0103202500000000012345000000 17N010220254"},
                                {119, QString(77, '0')},
                                {196, "901"},
                                {221, "300200009"}},
                               ' '));
    EXPECT_EQ(Cut(linhas[3], 1, 50), "1040001300002Q 011000052998224725ACAO N  1    LTDA");
    // Interest of 1.50 has no date of its own, so its date is eight zeros. The title is due on 1
    // March: the protest on the 6th is written as 1 and 05 days, the write-off on the 31st as 1
    // and 030 days.
    EXPECT_EQ(Cut(linhas[4], 118, 141) + Cut(linhas[4], 221, 227), "1000000000000000000001501051030");
    // The batch trailer counts the lines of the batch, its own header and trailer included: 1 + 4
    // + 1 = 6. The file trailer below counts one batch and all 8 lines.
    EXPECT_EQ(Cut(linhas[6], 1, 23), "10400015         000006");
    EXPECT_EQ(Cut(linhas[7], 1, 29), "10499999         000001000008");
}

/// A title that asks for everything a remittance can carry: interest, a discount, IOF, a rebate, a protest and a
/// write-off, of a species and acceptance of its own.
TBolTitulo ComEncargos(const QString& banco)
{
    TBolTitulo titulo = Exemplo(banco);
    titulo.EspecieDocumento = edDuplicataMercantil;
    titulo.AceiteDocumento = adSim;
    // The amounts 1.50, 10, 0.38 and 5 all differ, so a value written in another's columns would
    // show up as a wrong number.
    titulo.ValorMoraJuros = 1.5;
    titulo.DataMoraJuros = EncodeDate(2025, 3, 2);
    titulo.ValorDesconto = 10;
    titulo.DataDesconto = EncodeDate(2025, 2, 20);
    titulo.ValorIOF = 0.38;
    titulo.ValorAbatimento = 5;
    titulo.DataProtesto = EncodeDate(2025, 3, 6);
    titulo.DataBaixa = EncodeDate(2025, 3, 31);
    return titulo;
}

// Every column of bank 104's 400-column remittance, as the bank's layout lists it: the occurrence, species,
// acceptance, interest, discount, IOF and rebate of each title give way to the layout's own constants.
TEST_F(Cobranca, Bank104sRemittanceIn400ColumnsHoldsEveryColumnOfTheLayout)
{
    cobranca.Titulos.Add(Exemplo("104"));
    TBolTitulo segundo = ComEncargos("104");
    segundo.Instrucoes = {"Não receber", "após o vencimento do título"};
    // A write-off is asked for here, yet the expected line has occurrence 01, the same as for the
    // plain title.
    segundo.TipoOcorrencia = toRemessaBaixar;
    segundo.Sacado.Nome = "Açougue e Mercearia São João do Ivaí Limitada";
    cobranca.Titulos.Add(segundo);
    const QStringList linhas = Remessa(400);

    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0], Linha(400,
                               {{1, "01REMESSA01"},
                                {12, "COBRANCA"},
                                {27, "1234"},
                                {31, "00000056789"},
                                {42, "3"},
                                {47, "FRIGORIFICO BOA CARNE LTDA"},
                                {77, "104"},
                                {80, "C ECON FEDERAL"},
                                {95, "030225"},
                                {390, "00007"},
                                {395, "000001"}},
                               ' '));
    // Builds the expected line of a title from the three things that may differ between the two
    // titles. Using it for both proves that the second title's charges leave no trace in the other
    // columns.
    const auto detalhe = [](const QString& instrucoes, const QString& sacado, const QString& sequencia) {
        // The 58 zeros from column 161 run to column 218, just before the payer's kind of document
        // at 219, and cover the places where interest, discount, IOF and rebate would stand.
        return Linha(400,
                     {{1, "1"},
                      {2, "02"},
                      {4, "11222333000181"},
                      {18, "1234"},
                      {22, "00000056789"},
                      {33, "3"},
                      {36, "00"},
                      {38, "901"},
                      {63, "0002468013"},
                      {73, "3"},
                      {77, instrucoes},
                      {107, "19"},
                      {109, "01"},
                      {111, "901"},
                      {121, "010325"},
                      {127, "0000000123450"},
                      {140, "104"},
                      {143, "00000"},
                      {148, "09"},
                      {150, "N"},
                      {151, "010225"},
                      {161, QString(58, '0')},
                      {219, "01"},
                      {221, "00052998224725"},
                      {235, sacado},
                      {275, "RUA DAS FLORES 120"},
                      {315, "CENTRO"},
                      {327, "87013010"},
                      {335, "MARINGA"},
                      {350, "PR"},
                      {352, QString(16, '0')},
                      {390, "00"},
                      {392, "00"},
                      {394, "1"},
                      {395, sequencia}},
                     ' ');
    };
    EXPECT_EQ(linhas[1], detalhe("", "ACOUGUE SAO JOAO", "000002"));
    // The payer's name has 40 columns, 235 to 274, so "Limitada" is cut to "LIM".
    EXPECT_EQ(linhas[2],
              detalhe("NAO RECEBER  APOS O VENCIMENTO", "ACOUGUE E MERCEARIA SAO JOAO DO IVAI LIM", "000003"));
    EXPECT_EQ(linhas[3], Linha(400, {{1, "9"}, {395, "000004"}}, ' '));
}

// Every column of bank 104's 240-column remittance, as the bank's layout lists it, for a title that asks for
// nothing and one that asks for interest, a discount, a protest and a write-off.
TEST_F(Cobranca, Bank104sRemittanceIn240ColumnsHoldsEveryColumnOfTheLayout)
{
    cobranca.LayoutArquivo = laCNAB240;
    cobranca.Titulos.Add(Exemplo("104"));
    TBolTitulo segundo = ComEncargos("104");
    segundo.TipoOcorrencia = toRemessaAlterarNomeEnderecoSacado;
    segundo.EmissaoBoleto = ebBancoReemite;
    segundo.Sacado.TipoInscricao = tiPessoaJuridica;
    segundo.Sacado.NumeroCPFCGC = "57913026000148";
    segundo.Sacado.Endereco.Complemento = "Sala 2";
    cobranca.Titulos.Add(segundo);
    const QStringList linhas = Remessa(240);

    ASSERT_EQ(linhas.size(), 8);
    // Agency 01234 and account 000000056789 have the digit 9 together.
    EXPECT_EQ(linhas[0], Linha(240,
                               {{1, "104"},
                                {4, "0000"},
                                {8, "0"},
                                {18, "2"},
                                {19, "11222333000181"},
                                {33, "0000000000043210"},
                                {53, "01234"},
                                {58, "5"},
                                {59, "000000056789"},
                                {71, "3"},
                                {72, "9"},
                                {73, "FRIGORIFICO BOA CARNE LTDA"},
                                {103, "CAIXA ECONOMICA FEDERAL"},
                                {143, "1"},
                                {144, "03022025"},
                                {152, "140509"},
                                {158, "000007"},
                                {164, "030"},
                                {167, "00000"}},
                               ' '));
    // The CNPJ has 15 digits here and 14 in the file header, so the fields after it, from the
    // cedente's code to the name, stand one column further to the right.
    EXPECT_EQ(linhas[1], Linha(240,
                               {{1, "104"},
                                {4, "0001"},
                                {8, "1"},
                                {9, "R"},
                                {10, "01"},
                                {12, "00"},
                                {14, "020"},
                                {18, "2"},
                                {19, "011222333000181"},
                                {34, "0000000000043210"},
                                {54, "01234"},
                                {59, "5"},
                                {60, "000000056789"},
                                {72, "3"},
                                {73, "9"},
                                {74, "FRIGORIFICO BOA CARNE LTDA"},
                                {184, "00000007"},
                                {192, "03022025"}},
                               ' '));
    // The title asks for nothing, so the pairs of date and amount at 118 and 142 are 8 + 15 zeros
    // after their codes, 4 for interest and 0 for discount. The 30 zeros at 166 are two amounts,
    // IOF and rebate.
    EXPECT_EQ(linhas[2], Linha(240,
                               {{1, "104"},
                                {4, "0001"},
                                {8, "3"},
                                {9, "00001"},
                                {14, "P"},
                                {16, "01"},
                                {18, "01234"},
                                {23, "5"},
                                {24, "000000056789"},
                                {36, "3"},
                                {37, "9"},
                                {47, "00002468013"},
                                {58, "111"},
                                {61, "22"},
                                {63, "00000000901"},
                                {78, "01032025"},
                                {86, "000000000123450"},
                                {101, "00000"},
                                {107, "17"},
                                {109, "N"},
                                {110, "01022025"},
                                {118, "4" + QString(8 + 15, '0')},
                                {142, "0" + QString(8 + 15, '0')},
                                {166, QString(30, '0')},
                                {196, "901"},
                                {221, "300"},
                                {224, "2000"},
                                {228, "09"}},
                               ' '));
    // The second line of the same title carries the payer. Its number continues from the first
    // line's, and the next title goes on with 3 and 4.
    EXPECT_EQ(linhas[3], Linha(240,
                               {{1, "104"},
                                {4, "0001"},
                                {8, "3"},
                                {9, "00002"},
                                {14, "Q"},
                                {16, "01"},
                                {18, "1"},
                                {19, "000052998224725"},
                                {34, "ACOUGUE SAO JOAO"},
                                {74, "RUA DAS FLORES 120"},
                                {114, "CENTRO"},
                                {129, "87013010"},
                                {137, "MARINGA"},
                                {152, "PR"},
                                {154, "0"},
                                {155, QString(15, '0')}},
                               ' '));
    // The counterpart of the plain title's line: the same columns now hold interest from 2 March,
    // discount until 20 February, IOF and rebate in centavos, and the codes 105 and 1030 for
    // protest after 5 days and write-off after 30.
    EXPECT_EQ(Cut(linhas[4], 1, 240), Linha(240,
                                            {{1, "104"},
                                             {4, "0001"},
                                             {8, "3"},
                                             {9, "00003"},
                                             {14, "P"},
                                             {16, "31"},
                                             {18, "01234"},
                                             {23, "5"},
                                             {24, "000000056789"},
                                             {36, "3"},
                                             {37, "9"},
                                             {47, "00002468013"},
                                             {58, "111"},
                                             {61, "41"},
                                             {63, "00000000901"},
                                             {78, "01032025"},
                                             {86, "000000000123450"},
                                             {101, "00000"},
                                             {107, "02"},
                                             {109, "A"},
                                             {110, "01022025"},
                                             {118, "1"},
                                             {119, "02032025"},
                                             {127, "000000000000150"},
                                             {142, "1"},
                                             {143, "20022025"},
                                             {151, "000000000001000"},
                                             {166, "000000000000038"},
                                             {181, "000000000000500"},
                                             {196, "901"},
                                             {221, "105"},
                                             {224, "1030"},
                                             {228, "09"}},
                                            ' '));
    // The bar between the two cuts marks the end of the name's columns. The address shows the
    // complement "Sala 2" after street and number, and the payer's kind is 2 with a CNPJ of 14
    // digits filled to 15.
    EXPECT_EQ(Cut(linhas[5], 1, 73) + "|" + Cut(linhas[5], 74, 113),
              "104000130000"
              "4Q 312057913026000148ACOUGUE SAO JOAO                        |"
              "RUA DAS FLORES 120 SALA 2               ");
    // The counts and totals at columns 24 and 70 stay zero although the batch has two titles; just
    // the number of lines is filled in.
    EXPECT_EQ(
        linhas[6],
        Linha(
            240,
            {{1, "104"}, {4, "0001"}, {8, "5"}, {18, "000006"}, {24, QString(6 + 17, '0')}, {70, QString(6 + 17, '0')}},
            ' '));
    EXPECT_EQ(linhas[7], Linha(240, {{1, "104"}, {4, "9999"}, {8, "9"}, {18, "000001"}, {24, "000008"}}, ' '));
}

// A number with zeros in front beyond its column is the same number and is written; a digit that counts and does not
// fit is refused, whichever piece of agency and account it is in.
TEST_F(Cobranca, ZerosInFrontOfANumberBeyondItsColumnLeaveItAsItIs)
{
    TBolTitulo titulo = Exemplo("341");
    // Seven digits for an account of five, and below ten digits for an our-number of eight. The
    // surplus is zeros in front, so the lines must equal those of the short forms.
    titulo.Cedente.ContaBancaria.NumeroConta = "0056789";
    titulo.NossoNumero = "0002468013";
    cobranca.Titulos.Add(titulo);
    QStringList linhas = Remessa(400);
    EXPECT_EQ(Cut(linhas[0], 27, 38), "123400567893");
    EXPECT_EQ(Cut(linhas[1], 18, 29) + "|" + Cut(linhas[1], 63, 70), "123400567893|02468013");

    cobranca.Titulos.Clear();
    cobranca.LayoutArquivo = laCNAB240;
    titulo = Exemplo("104");
    titulo.Cedente.ContaBancaria.CodigoAgencia = "001234";
    titulo.Cedente.ContaBancaria.NumeroConta = "00000000056789";
    cobranca.Titulos.Add(titulo);
    linhas = Remessa(240);
    // Agency 01234 with digit 5, account 000000056789 with digit 3, and the digit 9 for both
    // together. The same twenty characters open the title's line at column 18.
    EXPECT_EQ(Cut(linhas[0], 53, 72), "01234500000005678939");
    EXPECT_EQ(Cut(linhas[2], 18, 37), "01234500000005678939");

    // Agency 123456 would be agency 23456 to the bank.
    for (const auto& [agencia, conta] : {std::pair{"123456", "56789"}, std::pair{"1234", "1234567890123"}}) {
        // The first pair has an agency of six digits that count, for five columns; the second has
        // an account of thirteen for twelve. Both are reported under the same range, because
        // agency and account are written as one piece.
        cobranca.Titulos.GetItem(0).Cedente.ContaBancaria.CodigoAgencia = agencia;
        cobranca.Titulos.GetItem(0).Cedente.ContaBancaria.NumeroConta = conta;
        // The remittances above left a file at this path. Without deleting it, the check below
        // would find the old one and fail.
        DeleteFile(cobranca.NomeArquivo);
        EXPECT_ERROR(cobranca.GerarRemessa(), "nas colunas 53 a 72");
        EXPECT_FALSE(FileExists(cobranca.NomeArquivo));
    }
}

TEST_F(Cobranca, ARemittanceThatFailsLeavesNoFile)
{
    // An empty collection is an error, but titles of bank 237 make GerarRemessa return false
    // without one.
    EXPECT_ERROR(cobranca.GerarRemessa(), "A coleção de títulos está vazia");
    Inclui("237");
    EXPECT_FALSE(cobranca.GerarRemessa());

    const std::pair<const char*, const char*> erros[] = {
        {"999", "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
        {"001", "Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA"},
        {"104", "O título (Nosso Número: 2468013) não pertence ao banco 104 (Caixa Econ. Federal)"},
        {"653", "Titulo não pertence ao banco 653 - Banco Indusval S. A. - Voiter"},
    };
    cobranca.LayoutArquivo = laCNAB240;
    for (const auto& [banco, erro] : erros) {
        // Changes the first title alone, and the collection goes by that title's bank. The second
        // title stays with bank 237, which is why 104 and 653 report a title that is not theirs.
        Titulo(0).Cedente.ContaBancaria.Banco.Codigo = banco;
        EXPECT_ERROR(cobranca.GerarRemessa(), erro);
    }
    // The bank is still 653 from the last turn of the loop, so the first title's occurrence is
    // reported before the second title's foreign bank.
    Titulo(0).TipoOcorrencia = toRetornoLiquidado;
    EXPECT_ERROR(cobranca.GerarRemessa(), "Ocorrência inválida em remessa - Nosso número: 2468013 / Seu número: 901");
    EXPECT_FALSE(FileExists(cobranca.NomeArquivo));
}

TEST_F(Cobranca, ReadsReturnsOf400Columns)
{
    // A paid title in bank 341's columns: our-number at 63, occurrence at 109, amount at 153,
    // species at 174, fee at 176, interest at 267 and credit date at 296.
    const QString pago = Linha(400, {{1, "102"},
                                     {63, "02468013"},
                                     {109, "06"},
                                     {153, "0000000123450"},
                                     {174, "08"},
                                     {176, "0000000000210"},
                                     {267, "0000000000150"},
                                     {296, "010570"}});
    // The line that starts with 4 makes no title, and the unknown occurrence 77 makes one with the
    // occurrence for others. A trailer of a single character is accepted.
    ASSERT_TRUE(Le({Header400("341"), pago, Linha(400, {{1, "4"}}), Linha(400, {{1, "1"}, {109, "77"}}), "9"}));
    ASSERT_EQ(cobranca.Titulos.Count(), 2);
    EXPECT_EQ(cobranca.NumeroArquivo, 12);
    EXPECT_EQ(Titulo(0).EspecieDocumento, edDuplicataServico);
    EXPECT_EQ(Titulo(1).TipoOcorrencia, toRetornoOutrasOcorrencias);
    EXPECT_TRUE(Titulo(1).DataCredito.IsEmpty());
    // The credit is the amount less the fee plus the interest: 1,234.50 - 2.10 + 1.50 = 1,233.90.
    // The year 70 is read as 1970, while the 69 further down becomes 2069.
    for (const char* linha : {"Data do arquivo  : 04/03/2025", "Tipo ocorrência  : O título foi liquidado",
                              "Nosso número     : 02468013", "Data crédito     : 01/05/1970",
                              "Valor do crédito : 1.233,90", " Nome / CNPJ     : BOA CARNE / 00.000.000/0000-00"})
        EXPECT_CONTAINS(cobranca.Relatorio().Text(), linha);

    // A byte-order mark does not count as columns.
    const QString recusado = Linha(400, {{1, "1"}, {63, "0002468013"}, {80, "099"}, {294, "010569"}});
    WriteFile(cobranca.NomeArquivo, "\xEF\xBB\xBF" + JoinLines({Header400("104"), recusado, "9"}).toUtf8());
    ASSERT_TRUE(cobranca.LerRetorno());
    EXPECT_EQ(cobranca.NumeroArquivo, 13);
    EXPECT_EQ(Titulo(0).NossoNumero, "0002468013");
    EXPECT_EQ(Titulo(0).TipoOcorrencia, toRetornoRegistroRecusado);
    // For bank 104 the code at column 80 decides: 099 is kept as the reason and makes the title a
    // refused one.
    EXPECT_EQ(Titulo(0).MotivoRejeicaoComando, "099");
    EXPECT_EQ(Titulo(0).DataCredito, EncodeDate(2069, 5, 1));
}

// A write-off line may leave its credit date blank: that title has no credit date, and the others read as before.
TEST_F(Cobranca, ABlankCreditDateIsNoDate)
{
    // A title's line with just the our-number, the occurrence and the credit date open, so that
    // the four titles differ in nothing else.
    const auto linha = [](const QString& nossoNumero, const QString& ocorrencia, const QString& credito) {
        return Linha(400, {{1, "102"}, {63, nossoNumero}, {109, ocorrencia}, {153, "0000000123450"}, {296, credito}});
    };
    // Six blanks and six zeros both mean that there is no date. A dated title stands on either
    // side, to show that a blank one neither stops the reading nor takes its neighbour's date.
    ASSERT_TRUE(Le({Header400("341"), linha("02468013", "06", "010325"), linha("02468014", "09", "      "),
                    linha("02468015", "09", "000000"), linha("02468016", "06", "020325"), "9"}));
    ASSERT_EQ(cobranca.Titulos.Count(), 4);
    EXPECT_EQ(Titulo(0).DataCredito, EncodeDate(2025, 3, 1));
    EXPECT_TRUE(Titulo(1).DataCredito.IsEmpty());
    EXPECT_EQ(Titulo(1).NossoNumero, "02468014");
    EXPECT_TRUE(Titulo(2).DataCredito.IsEmpty());
    EXPECT_EQ(Titulo(3).DataCredito, EncodeDate(2025, 3, 2));

    // A date that is blank only in part is an error and is not taken as missing.
    EXPECT_ERROR(Le({Header400("341"), linha("02468013", "06", "01 325"), "9"}), "não é um número inteiro válido");
}

TEST_F(Cobranca, ReadsAReturnOf240ColumnsWithoutMixingItsTitles)
{
    // Columns 14 to 17 are the segment letter, a blank and occurrence 06. From column 74 come the
    // due date and then the amount in 15 digits, 1,234.50.
    const QString t = Linha(240, {{8, "3"}, {14, "T 06"}, {47, "0002468013"}, {74, "01032025000000000123450"}});
    const QString u = Linha(240, {{8, "3"}, {14, "U"}, {18, "000000000000150"}, {146, "05032025"}});
    // The first T line is completed by a U line, and the W line between the titles is passed over.
    // The second T line has no U line, so the interest of 1.50 and the credit date of the first
    // must not slip into it.
    ASSERT_TRUE(Le({Linha(240, {{1, "104"}, {53, "01234"}, {143, "2"}}),
                    Linha(240, {{8, "1"}, {9, "T01"}, {184, "0000001404032025"}}), t, u,
                    Linha(240, {{8, "3"}, {14, "W"}}), t, Linha(240, {{8, "5"}}), Linha(240, {{8, "9"}})}));

    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB240);
    EXPECT_EQ(cobranca.NumeroArquivo, 14);
    ASSERT_EQ(cobranca.Titulos.Count(), 2);
    EXPECT_EQ(Titulo(0).TipoOcorrencia, toRetornoLiquidado);
    // The agency comes from the file header, not from the title's own lines.
    EXPECT_EQ(Titulo(0).Conta().CodigoAgencia, "01234");
    EXPECT_EQ(Titulo(0).ValorDocumento, Currency(1234.5));
    EXPECT_EQ(Titulo(0).ValorMoraJuros, Currency(1.5));
    EXPECT_EQ(Titulo(0).DataCredito, EncodeDate(2025, 3, 5));
    // Zero proves that each T line starts a title of its own instead of continuing the one before.
    EXPECT_EQ(Titulo(1).ValorMoraJuros, Currency(0));
}

// Two returns joined into one would list each title twice: a second header, or a trailer before the end, refuses the
// file and names its line, in either layout.
TEST_F(Cobranca, TwoReturnsJoinedIntoOneAreRefused)
{
    const QString t = Linha(240, {{8, "3"}, {14, "T 06"}, {47, "0002468013"}, {74, "01032025000000000123450"}});
    const QStringList caixa{Linha(240, {{1, "104"}, {53, "01234"}, {143, "2"}}),
                            Linha(240, {{8, "1"}, {9, "T01"}, {184, "0000001404032025"}}), t, Linha(240, {{8, "5"}}),
                            Linha(240, {{8, "9"}})};
    const QStringList itau{Header400("341"), Linha(400, {{1, "1"}, {109, "06"}}), "9" + QString(399, ' ')};
    const QString juntos = "o arquivo junta mais de um arquivo e não foi lido.";
    Inclui("341");
    EXPECT_ERROR(Le(caixa + caixa), "A linha 5 é um registro trailer antes do fim do arquivo: " + juntos);
    EXPECT_ERROR(Le(caixa.mid(0, 4) + caixa), "A linha 5 é um segundo registro header: " + juntos);
    EXPECT_ERROR(Le(itau + itau), "A linha 3 é um registro trailer antes do fim do arquivo: " + juntos);
    EXPECT_ERROR(Le(itau.mid(0, 2) + itau), "A linha 3 é um segundo registro header: " + juntos);
    // Inclui had put two titles in the collection. They are gone, and nothing of the refused files
    // has taken their place.
    EXPECT_EQ(cobranca.Titulos.Count(), 0);
    EXPECT_TRUE(Le(caixa));
    EXPECT_EQ(cobranca.Titulos.Count(), 1);
}

// An editor that saves the return as UTF-8 spends two bytes on each accented letter; the columns still count
// characters, so the names, and the codes and amounts after them, read as in the file that the bank wrote.
TEST_F(Cobranca, AReturnSavedAsUtf8ReadsAsTheBanksFile)
{
    // Three of these letters take two bytes in UTF-8. A reader that counted bytes would find
    // whatever follows the name three columns too far to the left.
    const QString sacado = "AÇOUGUE SÃO JOÃO";
    // A header without accents is read alike either way: only the payer's letters would shift the columns.
    const QString cedente = "FRIGORIFICO SAO BENTO";
    const auto header400 = [&](const QString& banco) {
        return Linha(
            400,
            {{1, "02RETORNO01COBRANCA"}, {47, cedente}, {77, banco}, {95, "040325"}, {109, "   12"}, {390, "00013"}},
            ' ');
    };
    // The columns that banks 341 and 104 share, joined with those that the caller gives for one of
    // them: our-number, occurrence and credit date stand in different places.
    const auto detalhe400 = [&](const Colunas& banco) {
        Colunas colunas{{1, "102"}, {153, "0000000123450"}, {176, "0000000000210"}, {325, sacado.leftJustified(30)}};
        colunas.insert(colunas.end(), banco.begin(), banco.end());
        return Linha(400, colunas);
    };
    struct Caso {
        const char* leiaute;
        QStringList linhas;
        QString nossoNumero;
    };
    const Caso casos[] = {
        {"341", {header400("341"), detalhe400({{63, "02468013"}, {109, "06"}, {296, "050325"}}), "9"}, "02468013"},
        {"104 CNAB400",
         {header400("104"), detalhe400({{63, "0002468013"}, {80, "021"}, {294, "050325"}}), "9"},
         "0002468013"},
        {"104 CNAB240",
         {Linha(240, {{1, "104"}, {53, "01234"}, {73, cedente.leftJustified(30)}, {143, "2"}}),
          Linha(240, {{8, "1"}, {9, "T01"}, {184, "0000001404032025"}}),
          Linha(240, {{8, "3"},
                      {14, "T 06"},
                      {47, "0002468013"},
                      {74, "01032025000000000123450"},
                      {149, sacado.leftJustified(40)},
                      {199, "000000000000210"},
                      {214, "0000000000"}}),
          Linha(240, {{8, "3"}, {14, "U"}, {146, "05032025"}}), Linha(240, {{8, "5"}}), Linha(240, {{8, "9"}})},
         "0002468013"},
    };
    for (const auto& [leiaute, linhas, nossoNumero] : casos) {
        SCOPED_TRACE(leiaute);
        QStringList relatorios;
        // The same lines are saved in both encodings and read by the same collection. Reading
        // again replaces the titles, so the count stays 1.
        for (const Encoding encoding : {Encoding::Windows1252, Encoding::Utf8}) {
            WriteTextFile(cobranca.NomeArquivo, JoinLines(linhas), encoding);
            ASSERT_TRUE(cobranca.LerRetorno());
            ASSERT_EQ(cobranca.Titulos.Count(), 1);
            EXPECT_EQ(Trim(Titulo(0).Sacado.Nome), sacado);
            EXPECT_EQ(Titulo(0).Cedente.Nome, cedente);
            EXPECT_EQ(Titulo(0).NossoNumero, nossoNumero);
            EXPECT_EQ(Titulo(0).TipoOcorrencia, toRetornoLiquidado);
            EXPECT_EQ(Titulo(0).ValorDocumento, Currency(1234.5));
            EXPECT_EQ(Titulo(0).ValorDespesaCobranca, Currency(2.1));
            EXPECT_EQ(Titulo(0).DataCredito, EncodeDate(2025, 3, 5));
            relatorios << cobranca.Relatorio().Text();
        }
        // The whole report is compared as well, which covers the fields that are not checked one
        // by one above.
        EXPECT_EQ(relatorios[0], relatorios[1]);
    }
}

/// A return of the bank's, and where each payer's name stands in it.
struct Retorno {
    QStringList linhas;
    std::vector<std::pair<int, int>> nomes; ///< the line's index and the name's first column
};

// Fills with zeros on the left: Sequencia(7, 3) gives "007". A number that is wider than the field
// is not cut.
QString Sequencia(int numero, int tamanho)
{
    return QString::number(numero).rightJustified(tamanho, '0');
}

// Builds a return of 400 columns with one line for each payer. Amount, fee, interest, our-number
// and credit date all depend on the index, so values mixed up between titles cannot go unnoticed:
// the amounts are 123.45, 134.56, 145.67 and so on.
Retorno Retorno400(const QString& banco, const std::vector<QString>& sacados)
{
    Retorno retorno{{Header400(banco)}, {}};
    for (int i = 0; i < std::ssize(sacados); ++i) {
        Colunas colunas{{1, "102"},
                        {153, Sequencia(12345 + 1111 * i, 13)},
                        {176, Sequencia(210 + i, 13)},
                        {267, Sequencia(150 * i, 13)},
                        {325, sacados[i]},
                        {395, Sequencia(i + 2, 6)}};
        // Bank 341 has the our-number in eight digits and the occurrence at 109; bank 104 has ten
        // digits and its code at 80. The credit date stands two columns apart.
        if (banco == "341")
            colunas.insert(colunas.end(),
                           {{63, Sequencia(2468013 + i, 8)}, {109, "06"}, {296, Sequencia(i + 1, 2) + "0325"}});
        else
            colunas.insert(colunas.end(),
                           {{63, Sequencia(2468013 + i, 10)}, {80, "021"}, {294, Sequencia(i + 1, 2) + "0325"}});
        // Recorded before the line is added, when the number of lines so far is the index that the
        // new line will get.
        retorno.nomes.emplace_back(retorno.linhas.size(), 325);
        retorno.linhas << Linha(400, colunas);
    }
    retorno.linhas << Linha(400, {{1, "9"}, {395, Sequencia(sacados.size() + 2, 6)}});
    return retorno;
}

// The form with 240 columns gives each title two lines. The payer's name is in the first of them,
// so nomes records that one and leaves the second out.
Retorno Retorno240(const std::vector<QString>& sacados)
{
    Retorno retorno{
        {Linha(240, {{1, "104"}, {53, "01234"}, {73, QString("FRIGORIFICO SAO BENTO").leftJustified(30)}, {143, "2"}}),
         Linha(240, {{8, "1"}, {9, "T01"}, {184, "0000001404032025"}})},
        {}};
    for (int i = 0; i < std::ssize(sacados); ++i) {
        retorno.nomes.emplace_back(retorno.linhas.size(), 149);
        retorno.linhas
            << Linha(240, {{8, "3"},
                           {14, "T 06"},
                           {47, Sequencia(2468013 + i, 10)},
                           {74, "01032025" + Sequencia(12345 + 1111 * i, 15)},
                           {149, sacados[i]},
                           {199, Sequencia(210 + i, 15)},
                           {214, "0000000000"}})
            << Linha(240, {{8, "3"}, {14, "U"}, {18, Sequencia(150 * i, 15)}, {146, Sequencia(i + 1, 2) + "032025"}});
    }
    retorno.linhas << Linha(240, {{8, "5"}}) << Linha(240, {{8, "9"}});
    return retorno;
}

/// What each title of a return says, but its payer's name.
QStringList Valores(TBolTituloList& titulos)
{
    QStringList valores;
    for (int i = 0; i < titulos.Count(); ++i) {
        // The name is left out because a damaged letter in it may change the text while the other
        // values still have to be the same.
        const TBolTitulo& t = titulos.GetItem(i);
        valores << QStringList{t.NossoNumero,
                               QString::number(t.TipoOcorrencia),
                               CurrToStr(t.ValorDocumento),
                               CurrToStr(t.ValorDespesaCobranca),
                               CurrToStr(t.ValorMoraJuros),
                               DateToStr(t.DataCredito)}
                       .join('|');
    }
    return valores;
}

// Whatever encoding each line of a return was saved in (a line of an editor's UTF-8 among the bank's Windows-1252
// ones, one of whose letters lost the end of its UTF-8 sequence), every amount, fee and date is the one of the bank's
// own file, or the file is refused naming the line that cannot be read in its columns.
RC_GTEST_FIXTURE_PROP(Cobranca, EachValueIsTheBanksWhateverTheEncodingOfEachLine, ())
{
    // 0 is bank 341, 1 is bank 104 with 400 columns and 2 is bank 104 with 240. Names have up to
    // 40 columns in the last and 30 in the others.
    const int leiaute = *rc::gen::inRange(0, 3);
    const auto sacados = *rc::gen::resize(4, rc::gen::nonEmpty(rc::gen::container<std::vector<QString>>(
                                                 generated::TextOf(generated::BankLetters, leiaute == 2 ? 40 : 30))));
    const Retorno retorno = leiaute == 2 ? Retorno240(sacados) : Retorno400(leiaute == 0 ? "341" : "104", sacados);

    // The return is first read undamaged and in a single encoding. Its values and report are the
    // measure for the mixed file that is built below.
    WriteFile(cobranca.NomeArquivo, Encode(JoinLines(retorno.linhas)));
    RC_ASSERT(cobranca.LerRetorno());
    const QStringList banco = Valores(cobranca.Titulos);
    const QString relatorio = cobranca.Relatorio().Text();
    RC_ASSERT(banco.size() == std::ssize(sacados));

    // One choice for each line, headers and trailers included, so both encodings can meet within a
    // file.
    const auto utf8 = *rc::gen::container<std::vector<bool>>(retorno.linhas.size(), rc::gen::arbitrary<bool>());
    // The title whose name is damaged; -1 means none, and the upper bound is not drawn.
    const int estragado = *rc::gen::inRange<int>(-1, static_cast<int>(retorno.nomes.size()));
    QByteArray bytes;
    int linhaEstragada = 0;
    for (int i = 0; i < retorno.linhas.size(); ++i) {
        QByteArray linha = Encode(retorno.linhas[i], utf8[i] ? Encoding::Utf8 : Encoding::Windows1252);
        // The damaged line is built anew as UTF-8, whatever was drawn for its encoding, and the
        // damage falls on the payer's name or after it.
        if (estragado >= 0 && retorno.nomes[estragado].first == i) {
            linhaEstragada = i + 1;
            const auto& [indice, coluna] = retorno.nomes[estragado];
            linha = retorno.linhas[i].left(coluna - 1).toUtf8();
            QByteArray nome = retorno.linhas[i].mid(coluna - 1).toUtf8();
            // Looks for the byte C3, which opens the two-byte form of letters such as "Ã" and "Ç",
            // and removes the byte after it. Without such a letter the first byte becomes FF,
            // which does not occur in UTF-8.
            const qsizetype inicio = nome.indexOf(QByteArrayView(Encode(QString(QChar(0xC3)), Encoding::Windows1252)));
            if (inicio >= 0 && inicio + 1 < nome.size())
                nome.remove(inicio + 1, 1);
            else
                nome[0] = '\xFF';
            linha += nome;
        }
        bytes += linha + "\r\n";
    }
    WriteFile(cobranca.NomeArquivo, bytes);
    try {
        RC_ASSERT(cobranca.LerRetorno());
    } catch (const Exception& erro) {
        // A refusal counts as right only if a line was damaged: a mere mix of encodings has to be
        // read.
        RC_ASSERT(linhaEstragada > 0);
        // The blank after the number matters, since without it "linha 1" would also be found in
        // "linha 12".
        RC_ASSERT(QString(erro.what()).contains(QString("linha %1 ").arg(linhaEstragada)));
        return;
    }
    // A damaged file that is read after all must still give the right values. The report also
    // shows the payer's name, so it is compared only when nothing was damaged.
    RC_ASSERT(Valores(cobranca.Titulos) == banco);
    if (!linhaEstragada)
        RC_ASSERT(cobranca.Relatorio().Text() == relatorio);
}

TEST_F(Cobranca, AShortEmptyOrForeignReturnReadsNothing)
{
    // Has to come before anything is written to the test path, because it expects that there is no
    // file.
    EXPECT_ERROR(cobranca.LerRetorno(), "não foi localizado");
    Inclui("341");
    // An empty file, a return without titles and a return of bank 237 give false; the cases
    // further down are errors.
    EXPECT_FALSE(Le({}));
    EXPECT_FALSE(Le({Header400("341"), "9"}));
    EXPECT_FALSE(Le({Header400("237"), Linha(400, {{1, "1"}}), "9"}));

    // Each header is tried in front of a detail line of 160 columns. Just the last one is a header
    // that is accepted, so it alone reaches the complaint about the short line; the others are
    // refused for what the header itself says or lacks.
    const std::pair<QString, const char*> erros[] = {
        {"<html>", "com layout CNAB240 ou CNAB400"},
        {Linha(400, {}), "não é um arquivo de retorno de cobrança com layout CNAB400"},
        {Linha(240, {}), "não é um arquivo de retorno de cobrança com layout CNAB240"},
        {Linha(240, {{1, "341"}, {143, "2"}}), "não é um arquivo de retorno de cobrança"},
        {Linha(240, {{1, "104"}, {8, "1"}, {143, "2"}}), "Este não é um registro HEADER válido"},
        {Linha(240, {{1, "104"}, {143, "2"}}), "Este não é um lote de retorno de cobrança"},
        {Header400("033"), "Processamento de arquivo retorno não está disponível para o banco 033 - Santander"},
        {Header400("341"), "Registro incompleto"},
    };
    for (const auto& [header, erro] : erros)
        EXPECT_ERROR(Le({header, Linha(160, {{1, "1"}}), "9"}), erro);
    // The two titles from Inclui are gone too: a read that fails does not leave the old ones
    // behind.
    EXPECT_EQ(cobranca.Titulos.Count(), 0);
}

TEST_F(Cobranca, TheListKeepsACopyAndTheReportShowsOnlyWhatIsFilled)
{
    // Changing the title after Add must not show in the list, which proves that the list holds a
    // copy.
    TBolTitulo titulo = Exemplo("237");
    cobranca.Titulos.Add(titulo);
    titulo.NossoNumero = "1";
    EXPECT_EQ(Titulo(0).NossoNumero, "2468013");
    EXPECT_EQ(Titulo(0).DataJuliana, "");
    EXPECT_CONTAINS(cobranca.Relatorio().Text(), " Banco/Ag./Conta : 237-2 - BRADESCO S.A. / 1234 / 56789-3\r\n"
                                                 " Código cedente  : 43210-8\r\n");
    EXPECT_CONTAINS(cobranca.Relatorio().Text(), "Rua das Flores 120  - Centro - Maringá - PR - 87013-010");

    // The empty title goes to the front and moves the other to index 1. Remove returns the index
    // that the title had, and afterwards the empty one is the only one left, so the report is
    // counted without optional lines.
    cobranca.Titulos.Insert(0, std::make_unique<TBolTitulo>());
    EXPECT_EQ(cobranca.Titulos.Remove(Titulo(1)), 1);
    EXPECT_ERROR(Titulo(1), "Índice fora da lista");
    // The heading, then occurrence, value and the two parties between their separators.
    EXPECT_EQ(cobranca.Relatorio().size(), 9 + 9);
}

} // namespace

namespace {

// The checks of the bank's own reader and writer, which the container's checks usually forestall.
TEST_F(Cobranca, Bank104sOwnReaderAndWriterRefuseWhatTheyCannotTake)
{
    const Banco& caixa = RegrasDoBanco("104", "sem arquivos");
    // The collection has no titles at this point, and this check depends on that.
    EXPECT_ERROR(GerarRemessaCNAB240(caixa, cobranca), "Não há títulos para gerar remessa");
    EXPECT_ERROR(ArquivosCaixa.LerRetorno(caixa, cobranca, {}), "O retorno está vazio. Não há dados para processar");
    // This reader chooses the layout by the width of the lines. 300 fits neither, so the layout is
    // left as laOutro, and so it is when a reader of one width gets a line of another.
    EXPECT_ERROR(ArquivosCaixa.LerRetorno(caixa, cobranca, {Linha(300, {}), Linha(300, {}), "9"}),
                 "Tamanho de registro inválido: 300");
    EXPECT_EQ(cobranca.LayoutArquivo, laOutro);
    EXPECT_ERROR(LerRetornoCNAB240(caixa, cobranca, {Linha(400, {}), Linha(240, {}), "9"}),
                 "Tamanho de registro diferente de 240 bytes. Tamanho = 400 bytes");
    EXPECT_EQ(cobranca.LayoutArquivo, laOutro);
    // In the order the reader checks them; a header alone is refused as a header of no batch.
    const std::pair<QStringList, const char*> retornos240[] = {
        {{Linha(240, {{1, "104"}}), Linha(240, {{9, "T01"}})},
         "não é um arquivo de retorno de cobrança com layout CNAB240"},
        {{Linha(240, {{1, "341"}, {143, "2"}}), Linha(240, {{9, "T01"}})},
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
        {{Linha(240, {{1, "104"}, {8, "1"}, {143, "2"}}), Linha(240, {{9, "T01"}})},
         "Este não é um registro HEADER válido"},
        {{Linha(240, {{1, "104"}, {143, "2"}})}, "Este não é um lote de retorno de cobrança"},
    };
    // Each pair is wrong in one respect more than the previous ones have passed: kind of file,
    // bank, header record, batch.
    for (const auto& [linhas, erro] : retornos240)
        EXPECT_ERROR(LerRetornoCNAB240(caixa, cobranca, linhas), erro);
    EXPECT_ERROR(LerRetornoCNAB400(caixa, cobranca, {}), "O retorno está vazio. Não há dados para processar");
    // Set to the other layout first, so that finding laCNAB400 afterwards proves that the reader
    // sets it from the width, even though it refuses the file.
    cobranca.LayoutArquivo = laCNAB240;
    EXPECT_ERROR(LerRetornoCNAB400(caixa, cobranca, {Linha(400, {}), Linha(400, {{1, "1"}}), "9"}),
                 "não é um arquivo de retorno de cobrança com layout CNAB400");
    EXPECT_EQ(cobranca.LayoutArquivo, laCNAB400);
    EXPECT_ERROR(LerRetornoCNAB400(caixa, cobranca, {Linha(240, {}), Linha(400, {}), "9"}),
                 "Tamanho de registro diferente de 400 bytes. Tamanho = 240 bytes");
    EXPECT_EQ(cobranca.LayoutArquivo, laOutro);
}

// Bank 341's reader, which bank 653 shares, starts afresh as well, and refuses a return without lines.
TEST_F(Cobranca, Bank341sOwnReaderClearsTheTitlesAndRefusesAnEmptyReturn)
{
    // Two titles are put in so that the count of zero shows the clearing. The same is done again
    // before the good return, which must leave its one title and not three.
    Inclui("341");
    const Banco& itau = RegrasDoBanco("341", "sem arquivos");
    EXPECT_ERROR(ArquivosItau.LerRetorno(itau, cobranca, {}), "O retorno está vazio. Não há dados para processar");
    EXPECT_EQ(cobranca.Titulos.Count(), 0);

    Inclui("341");
    EXPECT_TRUE(ArquivosItau.LerRetorno(itau, cobranca, {Header400("341"), Linha(400, {{1, "1"}, {109, "02"}}), "9"}));
    ASSERT_EQ(cobranca.Titulos.Count(), 1);
    EXPECT_EQ(Titulo(0).TipoOcorrencia, toRetornoRegistroConfirmado);
}

// Titles of hostile values (negative or too wide amounts, discounts and interest, no due date, our-numbers too long
// or with letters): a remittance holds each title's values where the bank's manual puts them, or the writer refuses
// it, naming the title and the columns, and writes no file.
RC_GTEST_FIXTURE_PROP(Cobranca, ARemittanceHoldsEachTitlesValuesOrIsRefused, ())
{
    // First and last column, both counted from 1 and both included. A field left as {} has de
    // equal to 0, which marks a value that the layout does not write.
    struct Campo {
        int de, ate;
    };
    // The title with index i has its line at primeiro + passo * i. With 240 columns that is 2 + 2
    // * i, after two headers and with two lines for each title.
    struct Leiaute {
        const char* banco;
        TLayoutArquivo layout;
        int primeiro, passo;
        Campo nosso, vencimento, valor, juros, desconto;
    };
    static const Leiaute leiautes[] = {
        {"341", laCNAB400, 1, 1, {63, 70}, {121, 126}, {127, 139}, {161, 173}, {180, 192}},
        {"104", laCNAB400, 1, 1, {63, 72}, {121, 126}, {127, 139}, {}, {}},
        {"104", laCNAB240, 2, 2, {47, 57}, {78, 85}, {86, 100}, {127, 141}, {151, 165}},
    };
    const Leiaute& leiaute = leiautes[*rc::gen::inRange(0, 3)];
    // About one draw in seven is a limit: a negative amount, zero, one centavo, or the largest
    // number of 13 or of 15 digits and the one after it, which are the widths of the amount in the
    // two layouts.
    const auto centavos = [](qint64 limite) {
        return rc::gen::weightedOneOf<qint64>(
            {{1, rc::gen::element<qint64>(-1, -12345, 0, 1, 9999999999999, 10000000000000, 999999999999999,
                                          1000000000000000)},
             {6, rc::gen::inRange<qint64>(0, limite)}});
    };
    // Amounts are whole centavos, so they can be compared with the digits in the file without any
    // rounding.
    struct Valores {
        qint64 valor, juros, desconto;
        TDateTime vencimento;
        QString nosso;
    };
    const auto titulos = *rc::gen::resize(
        3, rc::gen::nonEmpty(rc::gen::container<std::vector<Valores>>(rc::gen::build<Valores>(
               rc::gen::set(&Valores::valor, centavos(100000000)), rc::gen::set(&Valores::juros, centavos(100000)),
               rc::gen::set(&Valores::desconto, centavos(100000)),
               rc::gen::set(&Valores::vencimento,
                            rc::gen::weightedOneOf<TDateTime>(
                                {{1, rc::gen::just(TDateTime())},
                                 {8, rc::gen::map(rc::gen::inRange(0, 2000),
                                                  [](int dias) { return EncodeDate(2025, 1, 1) + dias; })}})),
               rc::gen::set(&Valores::nosso,
                            rc::gen::weightedOneOf<QString>({{6, generated::TextOf(U"0123456789", 8)},
                                                             {1, generated::TextOf(U"0123456789")},
                                                             {1, generated::TextOf(U"0123456789AX-")},
                                                             {1, generated::TextOf(U"0123456789", 12)}}))))));
    cobranca.Titulos.Clear();
    cobranca.LayoutArquivo = leiaute.layout;
    // Goes from centavos to the units of Currency in whole numbers, which keeps even the amounts
    // of 15 digits exact.
    const auto reais = [](qint64 c) { return Currency::FromUnits(c * (Currency::Scale / 100)); };
    for (const Valores& v : titulos) {
        TBolTitulo titulo = Exemplo(leiaute.banco);
        titulo.ValorDocumento = reais(v.valor);
        titulo.ValorMoraJuros = reais(v.juros);
        titulo.ValorDesconto = reais(v.desconto);
        // The discount gets a date only when there is one, so a missing date is not what decides a
        // case with a discount.
        titulo.DataDesconto = v.desconto ? EncodeDate(2025, 1, 1) : TDateTime();
        titulo.DataVencimento = v.vencimento;
        titulo.NossoNumero = v.nosso;
        cobranca.Titulos.Add(titulo);
    }
    // An earlier run may have left a file at this path, and the check after a refusal would then
    // find that one.
    DeleteFile(cobranca.NomeArquivo);
    try {
        RC_ASSERT(cobranca.GerarRemessa());
    } catch (const Exception& erro) {
        // A refusal is a right outcome as long as it names the title and the columns, says that no
        // file was made, and leaves none.
        RC_ASSERT(erro.Message().startsWith("Título "));
        RC_ASSERT(erro.Message().contains(" nas colunas "));
        RC_ASSERT(erro.Message().endsWith("O arquivo não foi gerado."));
        RC_ASSERT(!FileExists(cobranca.NomeArquivo));
        return;
    }
    const QStringList linhas = SplitLines(Decode(ReadFile(cobranca.NomeArquivo)));
    const int largura = leiaute.layout == laCNAB240 ? 240 : 400;
    for (const QString& linha : linhas)
        RC_ASSERT(linha.size() == largura);
    // The digits are checked before the conversion, so a minus sign or a blank inside a numeric
    // column fails here even if the conversion would accept it.
    const auto numero = [](const QString& texto) {
        RC_ASSERT(std::ranges::all_of(texto, [](QChar c) { return c.isDigit(); }));
        return StrToInt(texto);
    };
    for (int i = 0; i < std::ssize(titulos); ++i) {
        const Valores& v = titulos[i];
        const QString linha = linhas[leiaute.primeiro + leiaute.passo * i];
        const auto campo = [&](Campo c) { return Cut(linha, c.de, c.ate); };
        // A title without an our-number is expected as zeros. One with letters cannot be
        // converted, so the property fails if such a title was written instead of refused.
        RC_ASSERT(numero(campo(leiaute.nosso)) == (v.nosso.isEmpty() ? 0 : StrToInt(v.nosso)));
        RC_ASSERT(numero(campo(leiaute.valor)) == v.valor);
        // A title without a due date has none to write: 30/12/1899 would stand for it.
        RC_ASSERT(!v.vencimento.IsEmpty());
        // The width of the field tells the form of the date: six digits for the layouts of 400
        // columns, eight for 240.
        const QString vencimento = campo(leiaute.vencimento);
        RC_ASSERT(vencimento == FormatDateTime(vencimento.size() == 6 ? "ddmmyy" : "ddmmyyyy", v.vencimento));
        if (leiaute.juros.de)
            RC_ASSERT(numero(campo(leiaute.juros)) == v.juros);
        if (leiaute.desconto.de)
            RC_ASSERT(numero(campo(leiaute.desconto)) == v.desconto);
    }
}

} // namespace

// The payer's CPF is 11 digits and a company's CNPJ 14, whatever form the title brings them in; a number that is
// neither, or that belongs to the other kind, stops the remittance of every layout, naming the title.
TEST_F(Cobranca, APayersDocumentIsACpfOrACnpjOnEveryLayout)
{
    // The place of the payer's document: index 1 is the title's line with 400 columns, and index 3
    // is the title's second line with 240.
    struct Leiaute {
        const char* banco;
        TLayoutArquivo layout;
        int linha, de, ate;
    };
    const Leiaute leiautes[] = {
        {"341", laCNAB400, 1, 221, 234}, {"104", laCNAB400, 1, 221, 234}, {"104", laCNAB240, 3, 19, 33}};
    struct Caso {
        TTipoInscricao tipo;
        const char* documento;
        const char* digitos; // empty when refused
    };
    // Dots and dashes are dropped, and so are zeros in front beyond the 11 digits. Zeros at the
    // end are not: "052998224725000" is neither number. The refused cases also cover a number of
    // the other kind, a wrong check digit, a letter and a blank.
    const Caso casos[] = {
        {tiPessoaFisica, "529.982.247-25", "52998224725"},
        {tiPessoaFisica, "000052998224725", "52998224725"},
        {tiPessoaJuridica, "57.913.026/0001-48", "57913026000148"},
        {tiPessoaFisica, "052998224725000", ""},
        {tiPessoaJuridica, "052998224725000", ""},
        {tiPessoaFisica, "57913026000148", ""},
        {tiPessoaJuridica, "52998224725", ""},
        {tiPessoaFisica, "52998224726", ""},
        {tiPessoaFisica, "529982247X5", ""},
        {tiPessoaFisica, "", ""},
    };
    for (const Leiaute& leiaute : leiautes)
        for (const Caso& caso : casos) {
            SCOPED_TRACE(QString("%1 %2 %3").arg(leiaute.banco).arg(leiaute.layout).arg(caso.documento));
            cobranca.Titulos.Clear();
            cobranca.LayoutArquivo = leiaute.layout;
            TBolTitulo titulo = Exemplo(leiaute.banco);
            titulo.Sacado.TipoInscricao = caso.tipo;
            titulo.Sacado.NumeroCPFCGC = caso.documento;
            cobranca.Titulos.Add(titulo);
            // The turns of the loop share one file, and a good case before a refused one would
            // leave it behind.
            DeleteFile(cobranca.NomeArquivo);
            if (QString(caso.digitos).isEmpty()) {
                EXPECT_ERROR(cobranca.GerarRemessa(), QString("nas colunas %1 a %2").arg(leiaute.de).arg(leiaute.ate));
                EXPECT_FALSE(FileExists(cobranca.NomeArquivo));
                continue;
            }
            EXPECT_TRUE(cobranca.GerarRemessa());
            const QString escrito =
                Cut(SplitLines(Decode(ReadFile(cobranca.NomeArquivo))).value(leiaute.linha), leiaute.de, leiaute.ate);
            // The field is wider than the number and is filled with zeros on the left, to 14
            // digits with 400 columns and 15 with 240.
            EXPECT_EQ(escrito, QString(caso.digitos).rightJustified(leiaute.ate - leiaute.de + 1, '0'));
        }
}

// A tax number whose check digits are wrong stops the file with whose it is and the title that brings it, so that the
// user knows what to put right; the bank would refuse it.
TEST_F(Cobranca, AWrongTaxNumberNamesItsTitleAndWhoseItIs)
{
    // The tax number is wrong either in the payer or in the cedente, and the expected text must
    // say in which.
    struct Caso {
        TLayoutArquivo layout;
        const char* banco;
        bool sacado;
        const char* colunas;
    };
    const Caso casos[] = {
        {laCNAB400, "341", true, "nas colunas 221 a 234"},
        {laCNAB400, "341", false, "nas colunas 4 a 17"},
        {laCNAB240, "104", true, "nas colunas 19 a 33"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(caso.banco).arg(caso.layout).arg(caso.sacado));
        cobranca.Titulos.Clear();
        cobranca.LayoutArquivo = caso.layout;
        // A title with right numbers comes first, so the message has to pick out the second one by
        // its document number and our-number.
        cobranca.Titulos.Add(Exemplo(caso.banco));
        TBolTitulo errado = Exemplo(caso.banco);
        errado.NumeroDocumento = "4513-1";
        errado.NossoNumero = "2468014";
        if (caso.sacado)
            errado.Sacado.NumeroCPFCGC = "52998224726";
        else
            errado.Cedente.NumeroCPFCGC = "11222333000182";
        cobranca.Titulos.Add(errado);
        DeleteFile(cobranca.NomeArquivo);
        const QString quem = caso.sacado ? "CPF/CNPJ do sacado (Açougue São João): \"52998224726\" não é um CPF"
                                         : "CPF/CNPJ do cedente (Frigorífico Boa Carne Ltda): \"11222333000182\" não "
                                           "é um CNPJ";
        // The remittance is tried twice, once for the title and owner and once for the columns,
        // and both tries must be refused alike.
        EXPECT_ERROR(cobranca.GerarRemessa(), "Título 4513-1 (nosso número 2468014): " + quem);
        EXPECT_ERROR(cobranca.GerarRemessa(), caso.colunas);
        EXPECT_FALSE(FileExists(cobranca.NomeArquivo));
    }
}

// The payer's postal code is a number kept on the left: a letter, a blank or a dash stops the remittance instead of
// reaching the bank (a title holds eight characters of it, so "87013-010" comes as "87013-01", a digit short).
TEST_F(Cobranca, APayersPostalCodeHoldsDigitsOnly)
{
    // The field is eight columns wide in both layouts, so its first column is enough to find it.
    struct Leiaute {
        TLayoutArquivo layout;
        int linha, de;
    };
    const Leiaute leiautes[] = {{laCNAB400, 1, 327}, {laCNAB240, 3, 129}};
    // A short code is filled with zeros on the right, "87013" to "87013000", unlike the other
    // numbers. An empty second text marks a case that must be refused.
    const std::pair<const char*, const char*> casos[] = {
        {"87013010", "87013010"}, {"87013", "87013000"}, {"87013-010", ""}, {"8701X010", ""}, {"87013 01", ""},
    };
    for (const Leiaute& leiaute : leiautes)
        for (const auto& [cep, escrito] : casos) {
            SCOPED_TRACE(QString("%1 %2").arg(leiaute.layout).arg(cep));
            cobranca.Titulos.Clear();
            cobranca.LayoutArquivo = leiaute.layout;
            TBolTitulo titulo = Exemplo("104");
            titulo.Sacado.Endereco.CEP = cep;
            cobranca.Titulos.Add(titulo);
            DeleteFile(cobranca.NomeArquivo);
            if (QString(escrito).isEmpty()) {
                // Eight columns from de end at de + 7: 327 to 334 with 400 columns, 129 to 136
                // with 240.
                EXPECT_ERROR(cobranca.GerarRemessa(),
                             QString("nas colunas %1 a %2").arg(leiaute.de).arg(leiaute.de + 7));
                EXPECT_FALSE(FileExists(cobranca.NomeArquivo));
                continue;
            }
            EXPECT_TRUE(cobranca.GerarRemessa());
            EXPECT_EQ(Cut(SplitLines(Decode(ReadFile(cobranca.NomeArquivo))).value(leiaute.linha), leiaute.de,
                          leiaute.de + 7),
                      escrito);
        }
}
