/*
 * Builds bank return files of 240-column records, runs the payment return readers on them and
 * compares the rows, caption, flag and button state they leave on the form. Small functions make
 * one record each, with arguments for what the tests vary, and the tests string these records
 * between a file header and a trailer. Le writes the lines to a file, points the form at it and
 * calls the reader; Linhas then turns the resulting rows into text. A key has to match an item or
 * transfer number that the fixture or the test inserts for a row to be expected. Runs within one
 * test share the form, so state left by one is still there when the next starts.
 */
#include "finance/payments/retorno/tests/Retorno.h"

namespace {

// Columns count from 1. Fields are placed in the order given, so a later one overwrites an earlier
// one where they overlap, and whatever passes column 240 is cut off.
QString Linha240(std::initializer_list<std::pair<int, QString>> campos)
{
    return Registro(240, campos);
}

const QString Cabecalho = Linha240({{1, "0010000"}, {8, "0"}});
// The service at column 10 and the payment form at column 12 apply to the detail records that
// follow, up to the next batch header. In the first test the rows show form 41 until Lote("20",
// "31") and 31 after it.
QString Lote(const QString& servico = "20", const QString& forma = "41")
{
    return Linha240({{1, "0010001"}, {8, "1"}, {9, "C"}, {10, servico}, {12, forma}});
}
// The eight characters reach column 8, so the last 9 is also the record type that marks the end of
// the file.
const QString Trailer = Linha240({{1, "00199999"}});

// The two amounts and the two dates differ on purpose, so that a row shows which column its reader
// used: 111,11 at column 120 against 123,45 at 163, and 10/03/2024 at 94 against 15/03/2024 at
// 155. The key at column 74 may take 20 characters before it runs into the due date.
QString A(const QString& chave, const QString& ocorrencias, const QString& pagamento = "15032024")
{
    return Linha240({{1, "0010001"},
                     {8, "3"},
                     {14, "A"},
                     {21, "001"},
                     {24, "04321"},
                     {29, "4"},
                     {30, "000000012345"},
                     {42, "7"},
                     {44, "Frigorífico Araçá"},
                     {74, chave},
                     {94, "10032024"},
                     {120, "000000000011111"},
                     {155, pagamento},
                     {163, "000000000012345"},
                     {231, ocorrencias}});
}
const QString B = Linha240({{1, "0010001"}, {8, "3"}, {14, "B"}});

// The two-blank default of segmento stands for an ordinary bill and puts 34191 at column 18;
// passing "52" makes the record that only complements a bill. The due date is 31 February, which a
// reader has to turn into an empty date, and the amount paid, 499,00, is lower than the 500,00 of
// the document.
QString J(const QString& chave, const QString& extra = " ", const QString& segmento = "  ")
{
    return Linha240({{1, "0010001"},
                     {8, "3"},
                     {14, "J"},
                     {15, extra},
                     {18, segmento == "  " ? "34191" : segmento},
                     {62, "Cooperativa Boi Gordo"},
                     {92, "31022024"},
                     {100, "000000000050000"},
                     {145, "20032024"},
                     {153, "000000000049900"},
                     {183, chave},
                     {231, "00"}});
}

// Only the code at column 18 decides how the payee is shown: the generic reader gives
// 356/2876-/48871- for "356" but 836/Energia Oeste for "836", although both records carry the same
// branch and account.
QString O(const QString& chave, const QString& banco)
{
    return Linha240({{1, "0010001"},
                     {8, "3"},
                     {14, "O"},
                     {18, banco},
                     {38, "2876"},
                     {42, "0048871"},
                     {62, "Energia Oeste"},
                     {92, "05042024"},
                     {100, "05042024"},
                     {108, "000000000007850"},
                     {123, chave},
                     {231, "00"}});
}

QString N(const QString& chave)
{
    return Linha240({{1, "0010001"},
                     {8, "3"},
                     {14, "N"},
                     {18, chave},
                     {58, "Receita Federal"},
                     {88, "22042024"},
                     {96, "000000000100000"},
                     {231, "BD"}});
}

// The order here is the order of the texts between the bars in the expected rows. Two bars with
// nothing between them mean an empty field.
const QStringList Colunas{"ID",
                          "SITUACAO",
                          "TIPO",
                          "NUMERO_PAGAMENTO",
                          "NUMERO_TITULO",
                          "ID_TITULO_PAGAR_MODALIDADE",
                          "FORNECEDOR",
                          "CAMPO_TOTAL",
                          "VALOR_PAGAMENTO",
                          "DATA_VENCIMENTO",
                          "DATA_PAGAMENTO",
                          "AGENDAMENTO",
                          "FORMA_PAGAMENTO",
                          "IR1"};

struct Cnab240 : RetornoTest {};

} // namespace

TEST_F(Cnab240, GivesARowForEachPaymentItFindsWithItsStatus)
{
    // Row numbers count the payments read, not the rows kept. D999 and D102 use up 2 and 3, so
    // D103 gets 4, while the B record and the J with 52 take no number. The letter of the key
    // picks the table: D for title items, T for transfers. This matters because number 101 exists
    // in both.
    Le(ProcessarRetornoCNAB240, {
                                    Cabecalho,
                                    Lote(),
                                    A("D101", "00"),
                                    B,
                                    A("D999", "00"),             // no such item: its number is used up
                                    A("D102", "00"),             // already settled
                                    A("D103", "BD"),             // rejected before, so sent again
                                    A("D1234", "AE"),            // refused by the bank
                                    A("T55", "00"),              // a transfer, not title item 55
                                    A("D101", "00", "00000000"), // not paid yet
                                    Lote("20", "31"),
                                    J("D1234"),       // due on a day that does not exist
                                    J("", " ", "52"), // the payer's segment of the J before
                                    O("D101", "356"),
                                    O("D103", "836"),
                                    N("D1234"),
                                    Linha240({{1, "0010001"}, {8, "5"}}),
                                    Trailer,
                                });

    // The reader has to leave the dataset on its first row. This is checked before Linhas iterates
    // over the same dataset.
    EXPECT_EQ(form.Q_Retorno.RecNo(), 1);
    // The code and the payment date together settle the status. 00 and BD both give OK, but BD
    // also sets AGENDAMENTO to 1; AE gives REJEITADO with no payment date; and 00 with a date of
    // zeros leaves status, date and scheduling empty, as in row 7.
    EXPECT_EQ(Linhas(Colunas),
              (QStringList{
                  "1|OK|D|101|5001|7001|Frigorífico Araçá|1/04321-4/12345-7|123,45|10/03/2024|15/03/2024|0|41|00",
                  "4|OK|D|103|5003|7003|Frigorífico Araçá|1/04321-4/12345-7|123,45|10/03/2024|15/03/2024|1|41|BD",
                  "5|REJEITADO|D|1234|5004|7004|Frigorífico Araçá|1/04321-4/12345-7|123,45|10/03/2024||0|41|AE",
                  "6|OK|T|55|55||Frigorífico Araçá|1/04321-4/12345-7|123,45|10/03/2024|15/03/2024|0|41|00",
                  "7||D|101|5001|7001|Frigorífico Araçá|1/04321-4/12345-7|123,45|10/03/2024|||41|00",
                  "8|OK|D|1234|5004|7004|Cooperativa Boi Gordo|341/Cooperativa Boi Gordo|499||20/03/2024|0|31|00",
                  "9|OK|D|101|5001|7001|Energia Oeste|356/2876-/48871-|78,5|05/04/2024|05/04/2024|0|31|00",
                  "10|OK|D|103|5003|7003|Energia Oeste|836/Energia Oeste|78,5|05/04/2024|05/04/2024|0|31|00",
                  "11|OK|D|1234|5004|7004|Receita Federal|1/-/-|1000|22/04/2024|22/04/2024|1|31|BD",
              }));
    EXPECT_EQ(form.Label8.Caption(), "Confirmação de Pagamentos");
    EXPECT_EQ(form.ConfirmacaoAgendamento, 0);
    EXPECT_TRUE(form.b_processa.Enabled());
}

// A key without a digit names no item: its record gives no row and no message, and uses up its number.
TEST_F(Cnab240, ARecordWhoseKeyHasNoDigitGivesNoRowAndTheRunGoesOn)
{
    Le(ProcessarRetornoCNAB240,
       {Cabecalho, Lote(), A("D101", "00"), A("PGTO-SEM-NUMERO", "00"), A("D103", "BD"), Trailer});

    EXPECT_EQ(Linhas({"ID", "NUMERO_PAGAMENTO", "SITUACAO"}), (QStringList{"1|101|OK", "3|103|OK"}));
    EXPECT_TRUE(form.b_processa.Enabled());
}

TEST_F(Cnab240, ADatabaseErrorStopsTheRunInsteadOfLeavingThePaymentOut)
{
    Sql("DROP TABLE TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO");

    // An item that is not found is passed over in silence, but a look-up that fails must reach the
    // caller, or a paid item would vanish from the list unnoticed.
    EXPECT_THROW(Le(ProcessarRetornoCNAB240, {Cabecalho, Lote(), A("D101", "00"), Trailer}), EDatabaseError);
    EXPECT_FALSE(form.b_processa.Enabled());
}

TEST_F(Cnab240, RealTakesTheDueDateAsPaymentDateAndSchedulesNothing)
{
    // The first record carries 123,45 and 15/03/2024 as paid, yet the row repeats the document's
    // 111,11 and the due date 10/03/2024. AGENDAMENTO stays empty even though the code is BD.
    Le(ProcessarRetornoReal, {Cabecalho, Lote(), A("101", "BD"), A("D103", "00"), Trailer});

    EXPECT_EQ(Linhas({"ID", "SITUACAO", "VALOR_DOCUMENTO", "VALOR_PAGAMENTO", "DATA_PAGAMENTO", "AGENDAMENTO"}),
              QStringList{"1|OK|111,11|111,11|10/03/2024|"});

    // Only zeros say that nothing was paid.
    QString semData = A("101", "00");
    // Index 93 is column 94, the due date, which this reader also uses as payment date. Eight
    // blanks for eight digits keep the later columns in place.
    semData.replace(93, 8, QString(8, ' '));
    // The run before may have left the button enabled. Clearing it makes the last check show that
    // the failed run did not enable it.
    form.b_processa.SetEnabled(false);
    EXPECT_THROW(Le(ProcessarRetornoReal, {Cabecalho, Lote(), semData, Trailer}), EConvertError);
    EXPECT_FALSE(form.b_processa.Enabled());
}

TEST_F(Cnab240, ItauTellsPaymentsFromSchedulingsByTheirCodes)
{
    QString itau = A("101", "BD");
    itau.replace(119, 15, "000000000011111");
    // One 00 beside a BD is enough to clear the flag and enable the button.
    Le(ProcessarRetornoItau, {Cabecalho, Lote(), A("101", "00"), itau, Trailer});
    EXPECT_EQ(Linhas({"ID", "SITUACAO", "VALOR_DOCUMENTO", "VALOR_PAGAMENTO"}),
              (QStringList{"1|OK|111,11|123,45", "2|OK|111,11|123,45"}));
    EXPECT_EQ(form.Label8.Caption(), "Confirmação de Agendamento");
    EXPECT_EQ(form.ConfirmacaoAgendamento, 0);
    EXPECT_TRUE(form.b_processa.Enabled());

    // With nothing but BD the flag is 1 and the button ends up disabled, although the run before
    // left it enabled, so the reader has to reset it.
    Le(ProcessarRetornoItau, {Cabecalho, Lote(), A("101", "BD"), A("1234", "BD"), Trailer});
    EXPECT_EQ(Linhas({"SITUACAO"}), (QStringList{"OK", "OK"}));
    EXPECT_EQ(form.ConfirmacaoAgendamento, 1);
    EXPECT_FALSE(form.b_processa.Enabled());

    // A rejection beside a scheduling enables the button again, as there is something to process.
    Le(ProcessarRetornoItau, {Cabecalho, Lote(), A("101", "BD"), A("1234", "AE"), Trailer});
    EXPECT_EQ(Linhas({"SITUACAO"}), (QStringList{"OK", "REJEITADO"}));
    EXPECT_TRUE(form.b_processa.Enabled());
}

TEST_F(Cnab240, SantanderRefusesARemittanceAndBooksOnlyPayments)
{
    QString remessa = Cabecalho;
    // Index 142 is column 143, where 1 marks a remittance and not a return.
    remessa[142] = '1';
    // The message has to be announced before the run that shows it.
    user.Expect("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
    EXPECT_THROW(Le(ProcessarRetornoSantander, {remessa, Lote(), A("101", "00"), Trailer}), EAbort);
    EXPECT_TRUE(form.Q_Retorno.IsEmpty());
    EXPECT_EQ(form.ConfirmacaoAgendamento, 1);

    // Columns 21 to 23 are blank in this segment, so the bank 33 in the expected row comes from
    // columns 1 to 3, without its leading zero.
    const QString i = Linha240({{1, "033"},
                                {8, "3"},
                                {14, "I"},
                                {33, "Posto Rodovia"},
                                {113, "000000000002500"},
                                {128, "12042024"},
                                {136, "1234"},
                                {231, "BD"}});
    Le(ProcessarRetornoSantander, {Cabecalho, Lote(), A("D101", "BD"), i, Trailer});
    EXPECT_EQ(Linhas({"SITUACAO", "FORNECEDOR", "BANCO", "VALOR_PAGAMENTO", "DATA_VENCIMENTO", "CAMPO_TOTAL"}),
              (QStringList{"REJEITADO|Frigorífico Araçá|1|123,45|10/03/2024|1/04321-4/12345-7",
                           "REJEITADO|Posto Rodovia|33|25|12/04/2024|33/Posto Rodovia"}));
    // BD counts as a rejection for this reader, and rejections alone leave the button disabled,
    // unlike in ProcessarRetornoItau.
    EXPECT_EQ(form.ConfirmacaoAgendamento, 1);
    EXPECT_FALSE(form.b_processa.Enabled());
}

TEST_F(Cnab240, HsbcReadsAConsistencyFileAndTransferBatches)
{
    const QString consistencia = Registro(240, {{1, "3990000"}, {8, "0"}, {181, "1"}});
    QString a = A("0000000000000101", "BD");
    // These keys have no letter, so the batch's service chooses the table: 101 under service 20 is
    // title item 5001, though a transfer 101 exists too, and 55 under service 50 is a transfer.
    // The accepted item takes its due date as payment date.
    Le(ProcessarRetornoHSBC, {consistencia, Lote(), a, Lote("50", "01"), A("0000000000000055", "AG"), Trailer});
    EXPECT_EQ(form.Label8.Caption(), "Consistência de Arquivo");
    EXPECT_EQ(Linhas({"ID", "SITUACAO", "TIPO", "NUMERO_TITULO", "ID_TITULO_PAGAR_MODALIDADE", "TIPO_DOCUMENTO",
                      "DATA_PAGAMENTO", "IR1", "IR2"}),
              (QStringList{"1|OK|D|5001|7001|20|10/03/2024|BD|", "2|REJEITADO|T|55||50||AG|"}));
    EXPECT_TRUE(form.b_processa.Enabled());

    // Without the rejected transfer the same file leaves the button disabled.
    Le(ProcessarRetornoHSBC, {consistencia, Lote(), a, Trailer});
    EXPECT_FALSE(form.b_processa.Enabled());
}

TEST_F(Cnab240, BradescoSkipsEveryJ52AndReadsTheDigitsOfTheKey)
{
    // Item 0 exists so that a blank key, which reads as number 0, finds something and gives a row.
    Sql("INSERT INTO TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR) "
        "VALUES (0, 5000)");
    // D0001234 is read as 1234. The 52 record is skipped even with an X at column 15, and takes no
    // row number.
    Le(ProcessarRetornoBradescoCNAB240,
       {Cabecalho, Lote(), J("D0001234"), J("", "X", "52"), A("", "00"), A("T55", "00"), Trailer});

    EXPECT_EQ(Linhas({"ID", "NUMERO_PAGAMENTO", "NUMERO_TITULO", "TIPO"}),
              (QStringList{"1|1234|5004|D", "2|0|5000|D", "3|55|55|T"}));
}

TEST_F(Cnab240, ItauKeepsTheFieldsOfBillsAndTaxesFurtherOn)
{
    const auto o = [](const QString& banco) {
        return Linha240({{1, "3410001"},
                         {8, "3"},
                         {14, "O"},
                         {18, banco},
                         {38, "2876"},
                         {42, "0048871"},
                         {66, "Energia Oeste"},
                         {122, "000000000007850"},
                         {137, "05042024"},
                         {175, "101"},
                         {231, "00"}});
    };
    // The date at column 100 overwrites the last of the fifteen digits placed at 86, so columns 86
    // to 100 hold 000000000100992 and the row shows 1009,92. Column 18 is blank here; the forms
    // with a code there have amounts of fourteen digits.
    const QString n = Linha240({{1, "341"},
                                {8, "3"},
                                {14, "N"},
                                {44, "000000000100000"},
                                {86, "000000000100990"},
                                {100, "22042024"},
                                {166, "Receita Federal"},
                                {196, "1234"},
                                {231, "00"}});
    Le(ProcessarRetornoItau, {Cabecalho, Lote(), o("341"), o("356"), n, Trailer});

    EXPECT_EQ(Linhas({"CAMPO_TOTAL", "VALOR_DOCUMENTO", "VALOR_PAGAMENTO", "DATA_PAGAMENTO", "NUMERO_TITULO"}),
              (QStringList{"341/2876-/48871-|78,5|78,5|05/04/2024|5001", "356/Energia Oeste|78,5|78,5|05/04/2024|5001",
                           "341/-/-|1000|1009,92|22/04/2024|5004"}));
}

// Each tax form of Itaú's segment N keeps its amounts and dates in its own columns, as the remittance wrote them: a
// DARF that the bank paid is listed paid, for its own amounts.
TEST_F(Cnab240, ItauReadsEachTaxFormInItsOwnColumns)
{
    struct Forma {
        const char* codigo;
        int documento, pago, vencimento, pagamento;
    };
    // In each form the due date starts right after the fourteen digits of the amount paid, as in
    // form 02, where 106 + 14 = 120. Form 01 has a single date, so both of its date columns are
    // 100.
    const Forma formas[] = {{"01", 44, 86, 100, 100},  {"02", 64, 106, 120, 128}, {"03", 64, 106, 120, 128},
                            {"05", 83, 125, 139, 147}, {"07", 67, 95, 109, 117},  {"08", 67, 95, 109, 117}};
    for (const Forma& forma : formas) {
        SCOPED_TRACE(forma.codigo);
        QString n = Linha240({{1, "3410001"},
                              {8, "3"},
                              {14, "N"},
                              {18, forma.codigo},
                              {166, "Receita Federal"},
                              {196, "1234"},
                              {231, "00"}});
        const auto poe = [&](int coluna, const QString& texto) { n.replace(coluna - 1, texto.size(), texto); };
        poe(forma.documento, "00000000051230");
        poe(forma.pago, "00000000052480");
        poe(forma.vencimento, "20032024");
        // Where both dates share a column, a second write would replace the due date that the row
        // is checked for.
        if (forma.pagamento != forma.vencimento)
            poe(forma.pagamento, "22032024");
        Le(ProcessarRetornoItau, {Cabecalho, Lote("22", "16"), n, Trailer});
        const QString pagamento = forma.pagamento == forma.vencimento ? "20/03/2024" : "22/03/2024";
        EXPECT_EQ(Linhas({"SITUACAO", "VALOR_DOCUMENTO", "VALOR_PAGAMENTO", "DATA_VENCIMENTO", "DATA_PAGAMENTO"}),
                  QStringList{"OK|512,3|524,8|20/03/2024|" + pagamento});
    }
}

// Each bank's look-ups name its program, so that a trace of the database's sessions tells the readers apart.
TEST_F(Cnab240, EachReadersLookUpsCarryItsProgramsTag)
{
    // The tags are compared character by character, so the place of the blank in "PRG #" and "PRG#
    // " counts. An empty tag means that the statement starts directly with SELECT ROWNUM.
    const struct {
        Leitor leitor;
        const char* programa;
    } leitores[] = {{ProcessarRetornoCNAB240, "/*PRG #8027*/"},
                    {ProcessarRetornoBrasil, "/*PRG #8027*/"},
                    {ProcessarRetornoReal, "/*PRG #7967*/"},
                    {ProcessarRetornoItau, "/*PRG# 7327*/"},
                    {ProcessarRetornoSantander, ""},
                    {ProcessarRetornoHSBC, "/*PRG# 7328*/"},
                    {ProcessarRetornoBradescoCNAB240, "/*PRG #8027*/"}};
    // HSBC reads the kind of file from the header's column 181.
    const QString cabecalho = Registro(240, {{1, "0010000"}, {8, "0"}, {181, "0"}});
    for (const auto& [leitor, programa] : leitores) {
        SCOPED_TRACE(programa);
        // The two batches give each reader an item and a transfer to look up. EsperaPrograma fails
        // when a run made no look-up at all, so a reader that skips both records cannot pass.
        Le(leitor,
           {cabecalho, Lote(), A("0000000000000101", "00"), Lote("50", "01"), A("0000000000000055", "00"), Trailer});
        EsperaPrograma(programa);
    }
}
