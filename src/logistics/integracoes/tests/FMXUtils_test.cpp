#include "logistics/integracoes/FMXUtils.h"
#include "platform/net/Json.h"
#include "testing/Test.h"

TEST(FMXUtils, ResolvesEscapesFromAllFourDigitsAndKeepsTheJsonValid)
{
    struct Caso {
        QString texto;
        QString resolvido;
    };
    const Caso casos[] = {
        {R"({"a":"cora\u00e7\u00e3o \u00e7"})", u"{\"a\":\"coração ç\"}"_qs},
        {R"("de 1 \u2013 2")", u"\"de 1 – 2\""_qs},
        {R"("\ud83d\ude00")", u"\"😀\""_qs},
        // The quote, the backslash and control characters must stay escaped, as must an escaped backslash.
        {R"("diz \u0022oi\u0022")", R"("diz \u0022oi\u0022")"},
        {R"("c:\\u00e7")", R"("c:\\u00e7")"},
        {R"("a\u005cb\u000ac")", R"("a\u005cb\u000ac")"},
        {R"("linha\n\"x\"")", R"("linha\n\"x\"")"},
    };
    for (const Caso& caso : casos) {
        const QString resolvido = TFMXUtils::ReplaceHexToString(caso.texto);
        EXPECT_EQ(resolvido, caso.resolvido) << caso.texto;
        EXPECT_EQ(Json::Parse(resolvido).Text(), Json::Parse(caso.texto).Text()) << caso.texto;
    }
}

// An escape that the text ends before its four digits decodes to nothing, and an escaped backslash before a "u" starts
// none; a pair of digits that is not hexadecimal fails, even in an escape cut short.
TEST(FMXUtils, AnEscapeCutShortByTheEndOfTheTextGoesAndOneThatIsNotHexFails)
{
    for (const auto& [texto, resolvido] :
         {std::pair{R"(fim \u00)", "fim "}, std::pair{R"(fim \u)", "fim "}, std::pair{R"(fim \u00e)", "fim "},
          std::pair{R"(fim \uz)", "fim "}, std::pair{R"(fim \\u00)", R"(fim \\u00)"}})
        EXPECT_EQ(TFMXUtils::ReplaceHexToString(texto), resolvido) << texto;
    for (const auto& [texto, par] :
         {std::pair{R"(fim \uZZ12 e)", "'ZZ'"}, std::pair{R"(fim \u00zz e)", "'zz'"}, std::pair{R"(c:\users)", "'se'"},
          std::pair{R"(fim \u0+)", "'0+'"}, std::pair{R"(fim \u 0e7)", "' 0'"}})
        EXPECT_ERROR(TFMXUtils::ReplaceHexToString(texto), QString(par) + " não é um valor hexadecimal válido.");
}

TEST(FMXUtils, ConvertsHexAndText)
{
    EXPECT_EQ(TFMXUtils::StringToHex("A1"), "4131");
    EXPECT_EQ(TFMXUtils::StringToHex(u"–"_qs), "2013");
    EXPECT_EQ(TFMXUtils::HexToString("414243"), "BC");
    EXPECT_EQ(TFMXUtils::HexToString("41424"), "B");
    EXPECT_ERROR(TFMXUtils::HexToString("41ZZ"), "hexadecimal");
    EXPECT_EQ(TFMXUtils::ReplaceCommaText(R"("1","2")"), "1,2");
    EXPECT_EQ(TFMXUtils::RemoveAcento(u"Ação – Ñandú"_qs), "Acao ? Nandu");
}
