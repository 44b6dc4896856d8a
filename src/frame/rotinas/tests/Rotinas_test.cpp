/*
 * Pins the exact results of the text, number, check digit, access key and encoding routines with
 * literal inputs and outputs. The cases call the routines directly with nothing set up, apart from
 * the cipher case. That one writes its key to the settings first, and the order of those writes
 * decides which key a call uses.
 */
#include "frame/rotinas/Rotinas.h"

#include "platform/core/IniFile.h"
#include "testing/Test.h"

TEST(Rotinas, AlignsByTheUntrimmedLengthAndNeverCuts)
{
    EXPECT_EQ(AlinhaDireita("1,50", 7), "   1,50");
    // The width counts the blanks that are then trimmed: six characters against 7 leave one blank
    // of padding, not three.
    EXPECT_EQ(AlinhaDireita(" 1,50 ", 7), " 1,50");
    EXPECT_EQ(AlinhaEsquerda(" AB", 5), "AB  ");
    EXPECT_EQ(AlinhaEsquerda("ABCDEF", 3), "ABCDEF");
}

TEST(Rotinas, CleansTextsCharacterForCharacter)
{
    EXPECT_EQ(RemoveCaracteresEspeciais("Coração \"1ª\" m² Ü\r\n"), "Coracao  1a  m2 Ü\r\n");
    EXPECT_EQ(RemoveCaracteresEspeciais(""), " ");
    EXPECT_EQ(RemoveCaracteresEspeciais("ŒŠœŸŽžƒ”†‡ÅÆÐØß¢µ¥³¡¦'x"), "RSSYZzf   AADObcuy3Ia x");
    EXPECT_EQ(TiraAcentos("Lingüiça nº"), "Linguica nº");
    EXPECT_EQ(NomeArquivoValido("../a:b\\c"), "..-a-b-c");
    EXPECT_EQ(LimpaCodigoCMC7("<001>23:ç"), "00123");
}

TEST(Rotinas, JoinsAndSplitsLines)
{
    EXPECT_EQ(TextoEmUmaLinha(" um \r\n\r\ndois\ttrês\n"), "um  dois\ttrês");
    // A line break inside a piece is dropped and a closing separator yields a last empty piece,
    // while empty text yields no pieces at all.
    EXPECT_EQ(QuebraTexto("a||b\r\nc|", '|'), QStringList({"a", "", "bc", ""}));
    EXPECT_TRUE(QuebraTexto("", '|').isEmpty());
    EXPECT_EQ(SubstituiTexto("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), "abc");
}

TEST(Rotinas, FormatsTaxNumbersAndPostalCodes)
{
    EXPECT_EQ(FormataCNPJ("191"), "00.000.000/0001-91");
    // Fifteen digits lose their leading zero to fit the 14 of a CNPJ; shorter numbers are filled
    // with zeros on the left.
    EXPECT_EQ(FormataCNPJ("011222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(FormataCPF("1234567890"), "012.345.678-90");
    EXPECT_THROW(FormataCPF("ISENTO"), EConvertError);
    EXPECT_EQ(FormataCpfCnpj15("11.222.333/0001-81"), "011222333000181");
    EXPECT_EQ(FormataCep(""), "00000000");
    EXPECT_EQ(FormataCep("123456789"), "123456789");
}

TEST(Rotinas, ReadsAndRoundsNumbers)
{
    EXPECT_EQ(TextoParaNumero("1.234,5"), 1234.5);
    EXPECT_EQ(TextoParaNumero("abc", -1), -1);
    // 0.125 is an exact tie even in binary, so it shows the half-to-even rule: 0.12, not 0.13.
    EXPECT_EQ(Arredonda(2, 0.125), 0.12);
    EXPECT_EQ(ArredondaMoeda(2.5), 3);
    EXPECT_EQ(ArredondaMoeda(2.4999), 2);
    EXPECT_EQ(MesExtenso(3), "Março");
}

TEST(Rotinas, ChecksTheDigitsOfABoleto)
{
    EXPECT_TRUE(ValidaDVCodigoBarras("00193373700000001000500940144816060680935031"));
    EXPECT_FALSE(ValidaDVCodigoBarras("00193373700000002000500940144816060680935031"));
    EXPECT_TRUE(ValidaLinhaDigitavel("00190500954014481606906809350314337370000000100"));
    EXPECT_FALSE(ValidaLinhaDigitavel("00190500954014481606906809350315337370000000100"));
    EXPECT_THROW(ValidaLinhaDigitavel("00190.50095"), EConvertError);

    // The digit of the code above, whatever stands in its place; a remainder of 0, 1 or 10 gives 1, of 9 gives 2.
    EXPECT_EQ(DigitoCodigoBarras("00190373700000001000500940144816060680935031"), 3);
    EXPECT_EQ(DigitoCodigoBarras("00193373700000001000500940144816060680935031777"), 3) << "cut to 44";
    EXPECT_EQ(DigitoCodigoBarras("0019 3737 0000"), DigitoCodigoBarras("00190373700000")) << "a blank counts as 0";
    EXPECT_EQ(DigitoCodigoBarras(""), 1);
    // The first digit weighs 4: 2 × 4 = 8, and 11 − 8 = 3.
    EXPECT_EQ(DigitoCodigoBarras("2"), 3);
    // 1×2 + 2×7 + 3×6 + 4×5 + 5×4 + 6×3 + 7×2 = 106, which leaves 7.
    EXPECT_EQ(DigitoAgenciaConta("1234567"), "4");
}

TEST(Rotinas, ListsWhereAnAccessKeyDiffersFromTheInvoice)
{
    // The key reads 35 (state), 2512 (year and month), the CNPJ, 55 (model), 001 (series),
    // 000001234 (number), 1, 00001234 and the check digit 7, which is what the fields of nota
    // repeat.
    const QString key = "35251211222333000181550010000012341000012347";
    TDadosChaveAcesso nota{35, "11.222.333/0001-81", "", 1234, 1, 55, EncodeDate(2025, 12, 3)};
    EXPECT_EQ(ValidaChaveAcesso(key, nota), "");
    EXPECT_EQ(ValidaChaveAcesso(key.mid(1)), "Chave de Acesso deve possuir 44 dígitos");
    EXPECT_EQ(ValidaChaveAcesso("4" + key.mid(1)), "Chave de Acesso Inválida!");

    nota.Numero = 1235;
    // The key's CNPJ moves to OutroCnpj and still matches there, so the message lists the month
    // and the number but no CNPJ.
    nota.OutroCnpj = std::exchange(nota.CpfCnpj, "191");
    nota.Emissao = EncodeDate(2025, 11, 30);
    EXPECT_CONTAINS(ValidaChaveAcesso(key, nota), "Nota: \r\n   Mês Inválido\r\n   Número inválido\r\nPor Favor");
}

TEST(Rotinas, Encodes)
{
    EXPECT_EQ(SHA1Hex(SHA1Texto("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // The six-bit groups are 0, 1, 2, 63, 63 and 48; digits open this alphabet, and no padding
    // follows.
    EXPECT_EQ(CodificaBase64Digitos(QByteArray::fromHex("0010BFFF")), "012//m");
    EXPECT_EQ(CodificaURL("a b+ç~(1)=@"), "a+b%2B%C3%A7%7E(1)%3D@");
}

TEST(Rotinas, DeciphersOnlyWithTheSameKey)
{
    const QString text = "001|Agência 1234|" + RepeteTexto("x", 100);
    WriteSetting("Criptografia", "Chave", "primeira");
    const QString hidden = CriptografaTexto("E", text);
    EXPECT_EQ(CriptografaTexto("D", hidden), text);
    EXPECT_THROW(CriptografaTexto("D", "não cifrado"), EConvertError);

    // The new key applies from the next call. A wrong key raises nothing here and just gives
    // another text, unlike input that is no cipher text.
    WriteSetting("Criptografia", "Chave", "segunda");
    EXPECT_NE(CriptografaTexto("D", hidden), text);
}
