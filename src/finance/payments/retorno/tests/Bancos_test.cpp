// The returns of one line for each payment: Bradesco's PAGFOR, Safra's and Unibanco's.
#include "finance/payments/retorno/tests/Retorno.h"

namespace {

// Builds PAGFOR lines from pairs of a column, counted from 1, and the text that starts there.
struct Pagfor : RetornoTest {
    // Column 68 says what the file confirms, "1" the scheduling and "2" the payments; "0" in
    // column 106 makes it a remittance.
    static QString Cabecalho(const QString& tipo, const QString& remessa = "1")
    {
        return Registro(500, {{1, "0"}, {68, tipo}, {106, remessa}});
    }

    // The key may begin with a letter that gives the row its TIPO, and codigos holds occurrence
    // codes of two characters one after another. The two amounts differ, 123,45 and 123,40, so
    // that a reader that swapped them would be caught.
    static QString Pagamento(const QString& numero, const QString& codigos, const QString& forma = "05",
                             const QString& pagamento = "20240315")
    {
        return Registro(500, {{2, "2"},
                              {3, "012345678000190"},
                              {18, "Transportes Paranapanema"},
                              {96, "237"},
                              {99, "02876"},
                              {104, "2"},
                              {105, "0000000048871"},
                              {118, "02"},
                              {120, numero},
                              {166, "20240310"},
                              {195, "0000012345"},
                              {205, "000000012340"},
                              {250, "01"},
                              {264, forma},
                              {266, pagamento},
                              {279, codigos},
                              {416, "NF 4471/1"}});
    }
    const QString Trailer = Registro(500, {{1, "9"}});
};

} // namespace

TEST_F(Pagfor, RefusesARemittance)
{
    // The message is expected before the run, which then ends with the silent EAbort and leaves
    // the table empty.
    user.Expect("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
    EXPECT_THROW(Le(ProcessarRetornoBradesco, {Cabecalho("1", "0"), Pagamento("D000000000000101", "BW"), Trailer}),
                 EAbort);
    EXPECT_TRUE(form.Q_Retorno.IsEmpty());
}

TEST_F(Pagfor, ReadsEachKindOfPaymentLine)
{
    // Gives the tracking code RAST0088 a modality with an item, number 88, which row 4 must show.
    // RAST0009 leads to a modality without one, and row 5 shows 0.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, CODIGO_RASTREAMENTO) "
        "VALUES (7088, 'RAST0088')");
    Sql("INSERT INTO TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, "
        "ID_TITULO_PAGAR_MODALIDADE) VALUES (88, 5088, 7088)");
    // The same code can mean different things by the header: "BD" is accepted in this scheduling
    // file and rejected in the payments file at the end of the test. In "AGAGAGHFAG" the accepting
    // code is the fourth, so the reader must look past the first.
    Le(ProcessarRetornoBradesco, {
                                     Cabecalho("1"),
                                     Pagamento("D000000000000101", "BD"),
                                     Pagamento("D000000000001234", "AGAGAGHFAG"), // paid, in a scheduling file
                                     Pagamento("T000000000000055", "AG"),
                                     Pagamento("RAST0088", "BD", "30"),
                                     Pagamento("RAST0009", "BD", "30"), // a modality without item
                                     Pagamento("0000000000001234", "BD"),
                                     Trailer,
                                 });
    // Its look-ups name the program, as a trace of the database shows them.
    EsperaPrograma("/*PRG# 7327*/");

    EXPECT_EQ(form.Label8.Caption(), "Confirmação de Agendamento");
    // The letter before a key goes to TIPO and leaves the number; a key without one gives "X" and
    // keeps its full text. The transfer, row 3, has no modality, and as a rejected payment it has
    // no payment date.
    EXPECT_EQ(
        Linhas({"ID", "SITUACAO", "TIPO", "NUMERO_PAGAMENTO", "NUMERO_TITULO", "ID_TITULO_PAGAR_MODALIDADE", "CGC",
                "CAMPO_TOTAL", "VALOR_DOCUMENTO", "VALOR_PAGAMENTO", "DATA_VENCIMENTO", "DATA_PAGAMENTO", "IR4"}),
        (QStringList{
            "1|OK|D|000000000000101|NF 4471/1|7001|012345678000190|237/02876-2/48871-02|123,45|123,4|"
            "10/03/2024|15/03/2024|",
            "2|OK|D|000000000001234|NF 4471/1|7004|012345678000190|237/02876-2/48871-02|123,45|123,4|"
            "10/03/2024|15/03/2024|HF",
            "3|REJEITADO|T|000000000000055|NF 4471/1||012345678000190|237/02876-2/48871-02|123,45|123,4|"
            "10/03/2024||",
            "4|OK|X|88|NF 4471/1|7088|012345678000190|237/02876-2/48871-02|123,45|123,4|10/03/2024|15/03/2024|",
            "5|OK|X|0|NF 4471/1|7009|012345678000190|237/02876-2/48871-02|123,45|123,4|10/03/2024|15/03/2024|",
            "6|OK|X|0000000000001234|NF 4471/1|7004|012345678000190|237/02876-2/48871-02|123,45|123,4|"
            "10/03/2024|15/03/2024|",
        }));
    EXPECT_TRUE(form.b_processa.Enabled());

    // A scheduling file whose one payment carries "HA" lists it as OK but leaves the process
    // button disabled, unlike the run above.
    Le(ProcessarRetornoBradesco, {Cabecalho("1"), Pagamento("D000000000000101", "HA"), Trailer});
    EXPECT_EQ(Linhas({"SITUACAO"}), QStringList{"OK"});
    EXPECT_FALSE(form.b_processa.Enabled());

    // A header of type 2 changes the form's mode and caption, and turns the "BD" that was OK above
    // into a rejection.
    Le(ProcessarRetornoBradesco, {Cabecalho("2"), Pagamento("D000000000000101", "BD"), Trailer});
    EXPECT_EQ(form.ConfirmacaoAgendamento, 2);
    EXPECT_EQ(form.Label8.Caption(), "Confirmação de Pagamentos");
    EXPECT_EQ(Linhas({"SITUACAO"}), QStringList{"REJEITADO"});
    EXPECT_TRUE(form.b_processa.Enabled());
}

// Only zeros say that nothing was paid: a blank date on an accepted payment stops the run, since the payment would
// otherwise be booked without the day it was made.
TEST_F(Pagfor, ABlankPaymentDateIsNoDateOfNoPayment)
{
    const QString branco(8, ' ');
    // On a rejected payment the blank date does no harm: the row is listed without a date.
    Le(ProcessarRetornoBradesco, {Cabecalho("2"), Pagamento("D000000000000101", "AG", "05", branco), Trailer});
    EXPECT_EQ(Linhas({"SITUACAO", "DATA_PAGAMENTO"}), QStringList{"REJEITADO|"});

    // Disabled by hand first, since the run before may have left it enabled; the last check then
    // shows that the failed run did not enable it.
    form.b_processa.SetEnabled(false);
    EXPECT_THROW(
        Le(ProcessarRetornoBradesco, {Cabecalho("2"), Pagamento("D000000000000101", "BW", "05", branco), Trailer}),
        EConvertError);
    EXPECT_FALSE(form.b_processa.Enabled());
}

namespace {

struct Unibanco : RetornoTest {
    // The record type and sub-type are written after the given fields, at columns 1 and 65, so a
    // test names just the other fields that matter to it.
    static QString Tipo2(const QString& subtipo, std::initializer_list<std::pair<int, QString>> campos)
    {
        QString linha = Registro(500, campos);
        linha.replace(0, 1, "2");
        linha.replace(64, 1, subtipo);
        return linha;
    }
    // The reader asks for a record of type 0 as the first line.
    const QString Cabecalho = Registro(500, {{1, "0"}});
};

} // namespace

TEST_F(Unibanco, ReadsEachRecordTypeAndTheTaxDatesYearFirst)
{
    // The tax date "240320" tells the two orders apart: year first it is 20/03/2024, day first it
    // would be the equally valid 24/03/2020. The line of sub-type 5 is not read, though its key
    // 1234 belongs to an item, and "BD" comes with an accepting "52" to show which of them wins.
    Le(ProcessarRetornoUnibanco,
       {
           Cabecalho,
           Tipo2("6", {{2, "0876"},
                       {6, "123456"},
                       {12, "3"},
                       {13, "INSS Competência 03"},
                       {66, "0000000045000"},
                       {334, "2"},
                       {351, "240320"},
                       {357, "101"}}),
           Tipo2("5", {{79, "1234"}}),
           Tipo2("0", {{44, "0341"},
                       {48, "7412"},
                       {52, "0000030562"},
                       {66, "0000000012345"},
                       {79, "1234"},
                       {106, "Laticínios Vale"},
                       {253, "150324"},
                       {324, "1"},
                       {325, "0"},
                       {351, "150324"},
                       {376, "52"}}),
           Tipo2("0", {{66, "0000000012345"}, {79, "103"}, {253, "150324"}, {351, "150324"}, {376, "52"}, {384, "BD"}}),
           Registro(500, {{1, "1"},
                          {165, "Granja Recanto"},
                          {195, "0001"},
                          {199, "004321"},
                          {205, "9"},
                          {215, "001"},
                          {273, "101"},
                          {376, "00"},
                          {378, "150324"},
                          {405, "0000000000990"},
                          {488, "0000000000980"}}),
           Registro(500, {{1, "9"}}),
       });
    // Its look-ups name the program, as a trace of the database shows them.
    EsperaPrograma("/*PRG #7973*/");

    // ID 2 is missing because the skipped line was counted. Row 1 has no situation, as its line
    // has neither an occurrence code nor "52". Row 4 has no account fields, hence "/-/-", and row
    // 5 is of type 1, which fills no IR columns.
    EXPECT_EQ(Linhas({"ID", "SITUACAO", "CAMPO_TOTAL", "VALOR_PAGAMENTO", "DATA_VENCIMENTO", "DATA_PAGAMENTO",
                      "PROCESSAR", "CODIGO_BANCO", "IR1"}),
              (QStringList{
                  "1||409/GPS/INSS Competência 03|450|20/03/2024||0|409|",
                  "3|OK|341/7412-1/30562-0|123,45|15/03/2024|15/03/2024|1|409|",
                  "4|REJEITADO|/-/-|123,45|15/03/2024||1|409|BD",
                  "5||1/0001/4321-9/Granja Recanto|9,8|||0|409|",
              }));
}

// A late payment is booked on the day that the bank paid, not on its due date, in each kind of line that carries one;
// the row names the payment by the key that the line carries.
TEST_F(Unibanco, AnAcceptedPaymentIsDatedTheDayTheBankPaidIt)
{
    // The due date is 15/03/2024 in all three lines, while the payment day stands in another
    // column of each: 351 for sub-type 0, 100 for sub-type 9 and 378 for type 1. A reader that
    // took the due date would show the same day three times.
    Le(ProcessarRetornoUnibanco,
       {Cabecalho, Tipo2("0", {{66, "0000000012345"}, {79, "101"}, {253, "150324"}, {351, "180324"}, {376, "52"}}),
        Tipo2("9", {{66, "0000000012345"}, {100, "190324"}, {231, "103"}, {253, "150324"}, {376, "52"}}),
        Registro(500, {{1, "1"},
                       {199, "004321"},
                       {215, "001"},
                       {273, "1234"},
                       {376, "22"},
                       {378, "200324"},
                       {399, "150324"},
                       {405, "0000000000990"},
                       {488, "0000000000980"}}),
        Registro(500, {{1, "9"}})});

    EXPECT_EQ(Linhas({"ID", "NUMERO_PAGAMENTO", "SITUACAO", "DATA_VENCIMENTO", "DATA_PAGAMENTO"}),
              (QStringList{"1|101|OK|15/03/2024|18/03/2024", "2|103|OK|15/03/2024|19/03/2024",
                           "3|1234|OK|15/03/2024|20/03/2024"}));

    // A payment day that is no date stops the reading.
    EXPECT_THROW(Le(ProcessarRetornoUnibanco,
                    {Cabecalho, Tipo2("0", {{79, "101"}, {253, "150324"}, {351, "320324"}, {376, "52"}})}),
                 EConvertError);
}

TEST_F(Unibanco, ABlankPaymentDateStillTellsARejection)
{
    // Column 351 is left out, so the payment date is blank, not zeros. The code "BD" must settle
    // the line as rejected before that date is read.
    Le(ProcessarRetornoUnibanco,
       {Cabecalho, Tipo2("0", {{66, "0000000012345"}, {79, "101"}, {253, "150324"}, {384, "BD"}}),
        Registro(500, {{1, "9"}})});

    EXPECT_EQ(Linhas({"SITUACAO", "DATA_PAGAMENTO", "IR1"}), QStringList{"REJEITADO||BD"});
}

TEST_F(Unibanco, AnAcceptedTaxIsPaidOnItsDateReadYearFirst)
{
    // With "52" the tax's one date serves as payment date too. Column 334 holds "1", so the text
    // says DARF, and the missing name leaves it ending in a slash.
    Le(ProcessarRetornoUnibanco,
       {Cabecalho, Tipo2("6", {{66, "0000000045000"}, {334, "1"}, {351, "240320"}, {357, "101"}, {376, "52"}}),
        Registro(500, {{1, "9"}})});

    EXPECT_EQ(Linhas({"SITUACAO", "CAMPO_TOTAL", "DATA_PAGAMENTO"}), QStringList{"OK|409/DARF/|20/03/2024"});
}

namespace {

struct Safra : RetornoTest {
    // The common fields are put in after campos and overwrite it at their columns, so a test
    // cannot change the due date or the name through campos.
    static QString Pagamento(const QString& tipo, const QString& numero, const QString& forma, const QString& codigo,
                             std::initializer_list<std::pair<int, QString>> campos = {})
    {
        QString linha = Registro(400, campos);
        // Columns are counted from 1 and QString positions from 0. The text replaces as many
        // characters as it has, so the line stays 400 wide.
        const auto put = [&](int coluna, const QString& texto) { linha.replace(coluna - 1, texto.size(), texto); };
        put(1, "1");
        put(38, tipo);
        put(39, numero);
        put(63, "00012345678000");
        put(80, "NF 9981");
        // Form and code stand side by side: the form in column 108, the code in 109 and 110.
        put(108, forma + codigo);
        put(147, "100324");
        put(296, "Embalagens Sul");
        return linha;
    }
    // The "2" in column 2 marks a return; a remittance has "1" there.
    const QString Cabecalho = Registro(400, {{1, "02"}});
    const QString Trailer = Registro(400, {{1, "9"}});
};

} // namespace

TEST_F(Safra, RefusesARemittance)
{
    user.Expect("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
    // The trailer is needed here as well: the reader asks for it before it looks at the direction,
    // and without it the file would be refused as cut off.
    EXPECT_THROW(Le(ProcessarRetornoSafra, {Registro(400, {{1, "01"}}), Trailer}), EAbort);
}

TEST_F(Safra, ReadsEachKindOfPaymentLine)
{
    // The fourth line, form K with code 11, and the fifth, form A, must give no row, though 101 is
    // the key of an item. The transfer carries 101 too, but is to be found by the 55 in column
    // 121.
    Le(ProcessarRetornoSafra,
       {
           Cabecalho,
           Pagamento("D", "101", "L", "00",
                     {{153, "0000000012345"},
                      {218, "0000000012300"},
                      {247, "237"},
                      {250, "0002876"},
                      {260, "0000048871"},
                      {385, "150324"}}),
           Pagamento("D", "1234", "L", "12", {{166, "AB1"}, {169, "  CD2EF3"}, {385, "150324"}}),
           Pagamento("D", "101", "C", "00",
                     {{127, "001"}, {153, "0000000009900"}, {346, "0004321"}, {353, "0000015230"}}),
           Pagamento("D", "101", "K", "11", {{371, "150324"}}),
           Pagamento("D", "101", "A", "00"),
           Pagamento("T", "101", "L", "00", {{121, "55"}, {385, "150324"}}),
           Pagamento("D", "1234", "K", "00", {{358, "0000000004000"}, {371, "160324"}}),
           Trailer,
       });
    // Its look-ups name the program, as a trace of the database shows them.
    EsperaPrograma("/*PRG# 7327*/");

    // IDs 4 and 5 are missing for the skipped lines. Row 2 is OK despite its codes, since "
    // CD2EF3" is trimmed to two codes and IR5 keeps "00"; its blank account and amounts read as
    // "//" and 0. Row 3, of form C, has no payment date and so no situation.
    EXPECT_EQ(Linhas({"ID", "SITUACAO", "TIPO", "NUMERO_PAGAMENTO", "NUMERO_TITULO", "ID_TITULO_PAGAR_MODALIDADE",
                      "CGC", "CAMPO_TOTAL", "VALOR_DOCUMENTO", "VALOR_PAGAMENTO", "DATA_VENCIMENTO", "DATA_PAGAMENTO",
                      "IR1", "IR2", "IR3", "IR4", "IR5"}),
              (QStringList{
                  "1|OK|D|101|NF 9981|7001|00012345678000|237/0002876/48871|123,45|123|10/03/2024|"
                  "15/03/2024|00|00|00|00|00",
                  "2|OK|D|1234|NF 9981|7004|00012345678000|//|0|0|10/03/2024|15/03/2024|12|AB1|CD2|EF3|00",
                  "3||D|101|NF 9981|7001|00012345678000|1/0004321/15230|99|99|10/03/2024||00|00|00|00|00",
                  "6|OK|X|101|NF 9981|0|00012345678000|//|0|0|10/03/2024|15/03/2024|00|00|00|00|00",
                  "7|OK|D|1234|NF 9981|7004|00012345678000|/Embalagens Sul|40|40|10/03/2024|16/03/2024|00|00|00|00|"
                  "00",
              }));
    EXPECT_TRUE(form.b_processa.Enabled());
}

TEST_F(Safra, ABlankPaymentDateOnAnAcceptedPaymentStopsTheRun)
{
    // Code 12, "AB1" and the three codes of "CD2EF3GH4" fill all five places. No "00" is left, so
    // the payment is rejected and its blank date is not read.
    Le(ProcessarRetornoSafra,
       {Cabecalho, Pagamento("D", "101", "L", "12", {{166, "AB1"}, {169, "CD2EF3GH4"}}), Trailer});
    EXPECT_EQ(Linhas({"SITUACAO", "DATA_PAGAMENTO"}), QStringList{"REJEITADO|"});

    // With code "00" the payment is accepted, and the blank in columns 385 to 390 must raise, not
    // pass for a payment that was not made.
    EXPECT_THROW(Le(ProcessarRetornoSafra, {Cabecalho, Pagamento("D", "101", "L", "00"), Trailer}), EConvertError);
}
