/*
 * Pins down, with worked values, how the platform's dates, texts, edit masks, encodings, Brazilian
 * documents and ZIP archives behave at their edges. The date tests act on state of the whole
 * process: they fix the clock through Clock::Set, and those that depend on the zone switch TZ,
 * call tzset after each switch and put the old value back at the end. One text test draws its
 * cases with RapidCheck. The ZIP tests also exchange files under TestPath with the system's zip
 * and unzip, so both programs must be installed.
 */
#include "platform/core/Brazil.h"
#include "platform/core/EditMask.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/core/Zip.h"
#include "testing/Paths.h"
#include "testing/Test.h"

#include <QProcess>
#include <QtEndian>

#include <ctime>

#include <rapidcheck/gtest.h>

TEST(Dates, AreDayNumbersWithBrazilianTexts)
{
    const TDateTime moment = EncodeDate(2024, 1, 31) + EncodeTime(7, 5, 9);
    // Days are counted from 30/12/1899, which the next case shows as day zero; a moment at
    // midnight is written without its time.
    EXPECT_EQ(EncodeDate(1997, 10, 7).Days(), 35710);
    EXPECT_EQ(DateTimeToStr({}), "30/12/1899");
    // January 31 plus one month has no day 31 to land on, so it stops at the last day of February,
    // 29 in 2024, and keeps its time.
    EXPECT_EQ(DateTimeToStr(moment.AddMonths(1)), "29/02/2024 07:05:09");
    // The same letters mean month or minutes by their place: MM after DD gives 01, mm after hh
    // gives 05.
    EXPECT_EQ(FormatDateTime("DDMMYY hh:mm", moment), "310124 07:05");
    EXPECT_EQ(FormatDateTime("dddd, d \"de\" mmmm 'de' yyyy", moment), "quarta-feira, 31 de janeiro de 2024");
    EXPECT_EQ(TryIsoToDateTime("2024-01-31T07:05:09-03:00"), moment);

    // The texts below leave out the century or the whole year, so the clock is fixed in 2024 to
    // make their reading repeatable: 99 becomes 1999, 30 becomes 2030, and 31/01 takes the year
    // 2024.
    Clock::Set(moment);
    EXPECT_EQ(StrToDate("1/2/99"), EncodeDate(1999, 2, 1));
    EXPECT_EQ(StrToDate("1/2/30"), EncodeDate(2030, 2, 1));
    EXPECT_EQ(StrToDateTime("31/01 7:05:09"), moment);
    // In order: nothing, an edit mask left unfilled, a day that 2023 lacks, month 13, hour 24, and
    // the ISO order of the parts.
    for (const char* text : {"", "  /  /    ", "29/02/2023", "1/13/2024", "01/01/2024 24:00", "2024-01-31"})
        EXPECT_THROW(StrToDate(text), EConvertError) << text;
}

TEST(Dates, AMomentIsWrittenAsTheInstantItIsInBrasiliaWhateverTheMachinesZone)
{
    // A null value means that TZ was not set at all, which the last lines need to know in order to
    // unset it again.
    const QByteArray zona = qgetenv("TZ");
    const TDateTime moment = EncodeDate(2028, 3, 1) + EncodeTime(1, 30, 5);
    // The same wall clock, 01:30:05 on March 1, is a different instant on each machine. In UTC it
    // is three hours ahead of Brasília, so it falls back to 22:30:05 on February 29, a day that
    // 2028 has.
    for (const auto& [machine, brasilia, tokyo] :
         {std::tuple{"UTC", "2028-02-29T22:30:05-03:00", "2028-03-01T10:30:05+09:00"},
          {"America/Sao_Paulo", "2028-03-01T01:30:05-03:00", "2028-03-01T13:30:05+09:00"},
          {"Asia/Tokyo", "2028-02-29T13:30:05-03:00", "2028-03-01T01:30:05+09:00"}}) {
        qputenv("TZ", machine);
        // The C library keeps the zone it last read, so it has to be told to look at TZ again.
        tzset();
        EXPECT_EQ(BrasiliaDateTime(moment), brasilia) << machine;
        EXPECT_EQ(IsoDateTimeAt(moment, 9 * 60), tokyo) << machine;
        // An offset of -270 minutes checks that the sign is written once and that the half hour
        // survives: -04:30, not -05:30 or -04:-30.
        EXPECT_EQ(IsoDateTimeAt(moment, -(4 * 60 + 30)).right(6), "-04:30") << machine;
    }
    zona.isNull() ? qunsetenv("TZ") : qputenv("TZ", zona);
    tzset();
}

TEST(Dates, NowAtAnOffsetIsThatZonesTimeWhateverTheMachinesZone)
{
    const QByteArray zona = qgetenv("TZ");
    const TDateTime moment = EncodeDate(2024, 1, 31) + EncodeTime(7, 5, 9);
    Clock::Set(moment);
    // The fixed clock is local time on each machine. On the Tokyo one 07:05:09 is nine hours ahead
    // of UTC, and three more to Brasília make 19:05:09 of the day before.
    for (const auto& [machine, brasilia] : {std::pair{"UTC", "31/01/2024 04:05:09"},
                                            {"America/Sao_Paulo", "31/01/2024 07:05:09"},
                                            {"Asia/Tokyo", "30/01/2024 19:05:09"}}) {
        qputenv("TZ", machine);
        tzset();
        EXPECT_EQ(DateTimeToStr(NowAt(-180)), brasilia) << machine;
        // Asking for the machine's own offset must give back the fixed moment unchanged, with no
        // shift applied twice.
        EXPECT_EQ(NowAt(UtcOffsetMinutes()), moment) << machine;
    }
    Clock::Release();
    zona.isNull() ? qunsetenv("TZ") : qputenv("TZ", zona);
    tzset();
}

TEST(Dates, ALocalMomentIsConvertedToAndFromAnOffsetByTheMachinesZoneOnItsOwnDay)
{
    const QByteArray zona = qgetenv("TZ");
    // 23:30 in January and in July, local: Berlin keeps summer time in July.
    const TDateTime janeiro = EncodeDate(2027, 1, 31) + EncodeTime(23, 30);
    const TDateTime julho = EncodeDate(2027, 7, 31) + EncodeTime(23, 30);
    // Berlin's two offsets differ, 60 and 120, so an implementation that used today's offset for
    // both dates would fail on one of them.
    for (const auto& [machine, offsetJaneiro, offsetJulho] :
         {std::tuple{"UTC", 0, 0}, {"Asia/Tokyo", 540, 540}, {"Europe/Berlin", 60, 120}}) {
        qputenv("TZ", machine);
        tzset();
        EXPECT_EQ(UtcOffsetMinutesAt(janeiro), offsetJaneiro) << machine;
        EXPECT_EQ(UtcOffsetMinutesAt(julho), offsetJulho) << machine;
        for (const auto& [local, offset] : {std::pair{janeiro, offsetJaneiro}, {julho, offsetJulho}}) {
            // Taking away the offset gives UTC, and 240 minutes more give UTC-4; a day has 1440
            // minutes. Berlin in July: 120 + 240 = 360 minutes, so 23:30 becomes 17:30.
            const TDateTime cuiaba = local - (offset + 240) / 1440.0;
            // Compared as texts, to the second, because the division by 1440 leaves a fraction
            // that need not be exact.
            EXPECT_EQ(DateTimeToStr(AtUtcOffset(local, -240)), DateTimeToStr(cuiaba)) << machine;
            EXPECT_EQ(DateTimeToStr(FromUtcOffset(cuiaba, -240)), DateTimeToStr(local)) << machine;
        }
    }
    zona.isNull() ? qunsetenv("TZ") : qputenv("TZ", zona);
    tzset();
}

TEST(Text, IsCutAndCasedByCharacters)
{
    // Positions start at 1 and the count is cut at the end: from the 7th character only three are
    // left of the ten asked for.
    EXPECT_EQ(Copy("Conceição", 7, 10), "ção");
    EXPECT_EQ(Copy("abc", 5, 2) + Copy("abc", 1, -1), "");
    // UpperCase touches only the ASCII letters; AnsiUpperCase also raises accented ones, but
    // leaves ß as it is instead of widening it to SS.
    EXPECT_EQ(UpperCase("ação"), "AçãO");
    EXPECT_EQ(AnsiUpperCase("ação ß"), "AÇÃO ß");
    EXPECT_EQ(StripAccents("Ação nº"), "Acao nº");
    // CR LF counts as one break and a lone CR as another, hence the empty line; the final LF adds
    // no line after b.
    EXPECT_EQ(SplitLines("a\r\n\rb\n"), QStringList({"a", "", "b"}));
}

// What a user types or a peer sends as an id, a key, a protocol or a code: one invisible or control character makes
// it blank when it is all there is, and no code nor number wherever it stands.
TEST(Text, AnInvisibleOrControlCharacterIsBlankAndNoCodeNorNumber)
{
    const char16_t intrusos[] = {0x0000, 0x0001, 0x0009, 0x000A, 0x001F, 0x007F, 0x0085, 0x00A0, 0x2007,
                                 0x200B, 0x200E, 0x200F, 0x2060, 0x2063, 0x202E, 0xFEFF, 0x3000, 0x3164};
    // The macros inside throw to end a failing case, and rc::check reports it and returns false;
    // the result must be tested outside for the test to fail.
    const bool ok = rc::check([&] {
        const QChar intruso(*rc::gen::elementOf(std::vector<char16_t>(std::begin(intrusos), std::end(intrusos))));
        // The upper bound is left out, so one to three copies are drawn.
        const auto quantos = *rc::gen::inRange(1, 4);
        const QString invisivel(quantos, intruso);
        RC_ASSERT(IsBlank(invisivel));
        RC_ASSERT(IsBlank(" " + invisivel + " "));
        RC_ASSERT(!IsCode(invisivel));

        const QString digitos = QString::number(*rc::gen::inRange<qint64>(0, 1'000'000'000'000));
        // The + 1 lets the intruder also land after the last digit, the place where trimming could
        // hide it.
        const auto onde = *rc::gen::inRange<qsizetype>(0, digitos.size() + 1);
        // insert changes the string it is called on, so it works on a copy and digitos stays clean
        // for the last assertion.
        const QString texto = QString(digitos).insert(onde, intruso);
        RC_ASSERT(!IsBlank(texto));
        RC_ASSERT(!IsCode(texto));
        RC_ASSERT(!IsDigits(texto));
        // A line's own white space may end it; inside it, or any other control character, leaves no number.
        const bool margem = (intruso == u'\t' || intruso == u'\n') && (onde == 0 || onde == digitos.size());
        if (!margem)
            RC_ASSERT(!TryStrToInt(texto) && !TryStrToFloat(texto));
        // The counterpart of the refusals: ordinary spaces around the digits are accepted, and the
        // number read is the one drawn.
        RC_ASSERT(IsCode(" " + digitos + "  ") && TryStrToInt(" " + digitos + " ") == digitos.toLongLong());
    });
    EXPECT_TRUE(ok);
    EXPECT_FALSE(IsCode(""));
    EXPECT_TRUE(IsCode("NFSE-2026-000123"));
}

TEST(EditMask, PlacesTheValueAmongItsLiterals)
{
    // The 0 after the first semicolon keeps the literals out of the value, and the space after the
    // second stands for a missing character. The leading ! fills from the right, so 725 ends up as
    // 7-25 with the blanks on its left.
    const EditMask cpf(R"(!000\.000\.000\-00;0; )");
    EXPECT_EQ(cpf.Apply("52998224725"), "529.982.247-25");
    EXPECT_EQ(cpf.Apply("725"), "   .   .  7-25");
    EXPECT_EQ(cpf.ValueOf("529.982.247-25"), "52998224725");
    EXPECT_FALSE(cpf.IsComplete(cpf.Apply("725")));
    // With 1 the value brings its literals along: the slash after the single digit moves to its
    // own place, and the gap is shown as a space, not as the mask's underscore.
    EXPECT_EQ(FormatMaskText("!99/99/0000;1;_", "1/12/2024"), "1 /12/2024");
    EXPECT_EQ(FormatMaskText(">LLL-0A00;0", "abc1d23"), "ABC-1D23");
}

TEST(Encoding, Windows1252KeepsWidthsAndEveryByte)
{
    // The emoji takes two UTF-16 units, and each gives one question mark, so the bytes are as many
    // as the units of the text.
    EXPECT_EQ(Encode("ç€😀"), QByteArray("\xE7\x80??"));
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    // Windows-1252 leaves a few byte values unassigned; they too must come back as they were.
    EXPECT_EQ(Encode(Decode(all)), all);
    // The first text has a UTF-8 mark, which is dropped; the second is a lone E7, invalid as
    // UTF-8, and is read as Windows-1252.
    EXPECT_EQ(Decode("\xEF\xBB\xBFç", Encoding::Detect) + Decode("\xE7", Encoding::Detect), "çç");
}

TEST(Encoding, DamagedInputRaises)
{
    const QByteArray packed = Gzip(QByteArray(100'000, 'x'));
    // A line break inside the Base64 is accepted, while the asterisk in the last case is not.
    EXPECT_EQ(Gunzip(FromBase64(ToBase64(packed).insert(8, CRLF))), QByteArray(100'000, 'x'));
    // A gzip stream ends with eight bytes of checksum and length, so losing five damages it even
    // with its data whole. The next case is intact but expands to twice its limit.
    EXPECT_THROW(Gunzip(packed.chopped(5)), EConvertError);
    EXPECT_THROW(Gunzip(packed, 50'000), EConvertError);
    EXPECT_THROW(FromBase64("a*bc"), EConvertError);
}

TEST(Brazil, ChecksTaxNumbers)
{
    EXPECT_TRUE(IsValidCpf("529.982.247-25"));
    EXPECT_TRUE(IsValidCnpj("11.222.333/0001-81"));
    // The second has a wrong last digit. The third satisfies the check-digit arithmetic and is
    // refused for repeating one digit. The fourth is the valid CNPJ above with 91 in place of 81.
    for (const char* number : {"", "52998224726", "11111111111", "11222333000191"})
        EXPECT_FALSE(IsValidCpf(number) || IsValidCnpj(number)) << number;
}

TEST(Brazil, WritesAmountsInWords)
{
    // The cases fix where "e" joins the groups: before a last group under one hundred or of whole
    // hundreds (mil e cem), but not before 234 (mil duzentos e trinta e quatro). Whole millions
    // take "de reais".
    const std::pair<Currency, const char*> cases[] = {
        {0, "zero reais"},
        {0.01, "um centavo"},
        {1.5, "um real e cinquenta centavos"},
        {100, "cem reais"},
        {1100, "mil e cem reais"},
        {1234.56, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {2'000'000, "dois milhões de reais"},
        {1'500'000, "um milhão e quinhentos mil reais"},
        {1'101'016, "um milhão cento e um mil e dezesseis reais"},
    };
    for (const auto& [value, words] : cases)
        EXPECT_EQ(TExtenso{value}.Text(), words);
    EXPECT_EQ((TExtenso{2026, "", ""}.Text()), "dois mil e vinte e seis");
}

TEST(Zip, KeepsEntriesThatTheArchiversOfTheSystemRead)
{
    const std::vector<ZipEntry> entries{{"content.xml", QByteArray(50'000, 'a') + "<fim/>"},
                                        {"mimetype", "application/vnd.oasis.opendocument.text"},
                                        {"Pictures/ç.txt", ""}};
    const QByteArray archive = WriteZip(entries);
    // The OpenDocument type comes first and stored, where the suites look for it.
    EXPECT_EQ(archive.mid(30, 8), "mimetype");
    // A local header has 30 fixed bytes and then the name, 8 here, so the content starts at 38
    // when there is no extra field; its 39 bytes are readable only if they were not compressed.
    EXPECT_EQ(archive.mid(38, 39), "application/vnd.oasis.opendocument.text");

    const auto read = ReadZip(archive);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].Name, "mimetype");
    // WriteZip moved mimetype to the front, so what was given first is now read second.
    EXPECT_EQ(read[1].Data, entries[0].Data);
    EXPECT_EQ(read[2].Name, "Pictures/ç.txt");

    // The system's own archiver agrees, both ways.
    WriteFile(TestPath("nosso.zip"), archive);
    QProcess teste;
    teste.start("unzip", {"-tq", TestPath("nosso.zip")});
    // False also when the program could not be started, so a machine without it fails here and not
    // at the exit code.
    ASSERT_TRUE(teste.waitForFinished());
    EXPECT_EQ(teste.exitCode(), 0) << teste.readAllStandardOutput().toStdString();
    WriteFile(TestPath("a.txt"), QByteArray(10'000, 'b'));
    QProcess compacta;
    // Running inside the directory lets the archive and its entry go by bare names.
    compacta.setWorkingDirectory(TestPath());
    compacta.start("zip", {"-q", "deles.zip", "a.txt"});
    ASSERT_TRUE(compacta.waitForFinished());
    const auto deles = ReadZip(ReadFile(TestPath("deles.zip")));
    ASSERT_EQ(deles.size(), 1u);
    EXPECT_EQ(deles[0].Data, QByteArray(10'000, 'b'));

    // The record that leads to the central directory is at the very end of an archive, and ten
    // bytes fewer break it.
    EXPECT_THROW(ReadZip(archive.chopped(10)), EConvertError);
    QByteArray corrompido = archive;
    corrompido[130] = static_cast<char>(corrompido[130] ^ 0x55); // within the deflated content
    EXPECT_THROW(ReadZip(corrompido), EConvertError);
}

TEST(Zip, RefusesAnArchiveThatWouldExpandPastTheLimitBeforeExpandingIt)
{
    // Each record's sizes sit at 20 (packed) and 24 (expanded) after the start of its central record.
    const auto central = [](const QByteArray& archive, int record) {
        qsizetype at = archive.indexOf("PK\x01\x02");
        // Searching from four bytes on steps over the signature just found; otherwise the same
        // record would be found again.
        for (int i = 0; i < record; ++i)
            at = archive.indexOf("PK\x01\x02", at + 4);
        return at;
    };
    const QByteArray dois = WriteZip({{"a.xml", "<a/>"}, {"b.xml", "<b/>"}});

    // Two entries that claim 200 MB each: refused for the total, where expanding them would find them damaged.
    QByteArray grande = dois;
    // Each claim alone stays under 256 MB; only the sum, 400 MB, passes it.
    for (int record : {0, 1})
        qToLittleEndian<quint32>(200u << 20, grande.data() + central(grande, record) + 24);
    EXPECT_ERROR_AS(ReadZip(grande), EConvertError, "passaria de 256 MB");

    // A second record of the first entry, as a model that asks 800 MB of 199 KB repeats one large entry.
    QByteArray repetido = dois;
    const qsizetype segundo = central(repetido, 1);
    // Bytes 42 to 45 of a central record hold the offset of its local header; zero points it at
    // the first entry.
    qToLittleEndian<quint32>(0, repetido.data() + segundo + 42);
    EXPECT_ERROR_AS(ReadZip(repetido), EConvertError, "duas entradas apontam para o mesmo conteúdo");

    std::vector<ZipEntry> muitas;
    // The <= makes one entry more than the limit; taking one away lands exactly on it, which is
    // still accepted.
    for (int i = 0; i <= LargestEntryCount; ++i)
        muitas.push_back({QString("p%1.xml").arg(i), ""});
    EXPECT_ERROR_AS(ReadZip(WriteZip(muitas)), EConvertError, "mais de 5000 entradas");
    muitas.pop_back();
    EXPECT_EQ(ReadZip(WriteZip(muitas)).size(), 5000u);
}
