/*
 * Checks the text made from XML dates, times and schema folders, including bad values that must
 * raise an error.
 */
#include "componentes/nfe/NFeUtils.h"

#include "testing/Test.h"

namespace {

TEST(NFeUtils, ShowsTheDatesAndTimesOfEachLayout)
{
    const QString momento = "2024-05-02T10:11:12-03:00";
    EXPECT_EQ(FormatarDataXmlPorVersao("2024-05-02", "2.00"), "02/05/2024");
    EXPECT_EQ(FormatarDataXmlPorVersao(momento, "4.00"), "02/05/2024");
    EXPECT_EQ(FormatarDataXmlPorVersao(" ", "3.10"), "");
    EXPECT_EQ(FormatarHoraXml(momento), "10:11:12");
    // Layout 3.10 needs a date with its time, so the bare date that 2.00 takes is refused.
    EXPECT_ERROR(FormatarDataXmlPorVersao("2024-05-02", "3.10", TestPath()), "data inválida");
    EXPECT_ERROR(FormatarDataXml("02/05/2024", TestPath()), "ano inválido");
    EXPECT_ERROR(FormatarHoraXml("2024-05-02T10:1x:12", TestPath()), "minuto inválido");
}

TEST(NFeUtils, AFolderTakesOneManualsSubFolderOnly)
{
    EXPECT_EQ(PastaDaVersaoManual("C:\\Esquemas\\VM50a\\", vm60), "C:\\Esquemas\\vm60/");
    // This name merely ends in vm60, so it is kept and the sub-folder is added.
    EXPECT_EQ(PastaDaVersaoManual("/meuvm60", vm202a), "/meuvm60/vm30/");
}

} // namespace
