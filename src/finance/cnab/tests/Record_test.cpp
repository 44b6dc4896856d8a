/*
 * Checks that a fixed-width table writes its columns and can lend or replace them, that a faulty
 * table is refused with the offending columns or text in the error, and that the due-date factor
 * wraps.
 */
#include "finance/cnab/FatorVencimento.h"
#include "finance/cnab/Record.h"
#include "testing/Test.h"

namespace {

struct Titulo {
    QString nome;
    double valor;
};

using Registro = Record<16, Titulo>;

const Registro Detalhe{
    {1, 1, "1"},
    {2, 7, Blank, &Titulo::nome},
    {8, 13, Cents, [](const Titulo& titulo) { return titulo.valor; }},
    {14, 16, Zeros},
};

} // namespace

TEST(Record, WritesItsColumnsAndLendsThem)
{
    const Titulo titulo{"João", 1.005};
    // The amount 1.005 must come out as 000101, rounded up to 1.01 although its binary value lies
    // just under the half.
    EXPECT_EQ(Detalhe.Write(titulo), "1João  000101000");
    EXPECT_EQ(Detalhe.With({{8, 9, "AB"}, {10, 16, Zeros, "7"}}).Write(titulo), "1João  AB0000007");
    EXPECT_EQ((Registro{{1, 7, Detalhe}, {8, 16, Blank}}.Write(titulo)), "1João           ");
}

TEST(Record, RefusesATableThatDoesNotAddUp)
{
    EXPECT_ERROR((Registro{{1, 7, Blank}, {9, 16, Blank}}), "9-16");
    EXPECT_ERROR((Registro{{1, 9, Blank}, {9, 16, Blank}}), "9-16");
    EXPECT_ERROR((Registro{{1, 15, Blank}}), "15");
    EXPECT_ERROR((Registro{{1, 3, "01"}, {4, 16, Blank}}), "\"01\"");
    // Columns 3-7 cut into the entry 2-7, so column 2 would be left without an owner.
    EXPECT_ERROR(Detalhe.With({{3, 7, Blank}}), "3-7");
}

TEST(FatorVencimento, StartsAgainAfter9999)
{
    EXPECT_EQ(FatorVencimento(EncodeDate(2000, 7, 3)), 1000);
    EXPECT_EQ(FatorVencimento(EncodeDate(2025, 2, 21)), 9999);
    // The day after 9999 gives 1000 rather than 0, which keeps the factor at four digits.
    EXPECT_EQ(FatorVencimento(EncodeDate(2025, 2, 22)), 1000);
}
