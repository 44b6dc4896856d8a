/*
 * Drives the payment return screen as a user would and checks the grid, the dialogs and the tables
 * behind them. The reading tests build a small file from fixed-column records with Linha and A,
 * load it through the bank's library, and book it or expect its refusal. The fixture adds two open
 * items of known amount to the sample company, and most assertions trace back to those. An
 * expected dialog is registered before the step that opens it. The booking routine is also called
 * directly with generated values, and the database's own limits are tried from two sessions.
 */
#include "host/retorno/tests/Banco.h"

#include "frame/U_TALVO.h"

#include "testing/Columns.h"
#include "testing/GridTexts.h"
#include "testing/Teclado.h"

#include <rapidcheck/gtest.h>

namespace {

// Item 101 pays title 5001 by modality 7001, and item 102 pays title 5002 by modality 7002. The
// numbers lie above those of the sample items, so queries for items over 100 see just the ones
// added here.
struct RetornoPagamentos : PagamentoHostTest {
    // The last update moves the payments to today. The period in which the bank could pay then
    // starts and ends today, so a record with today's date is accepted and one from yesterday is
    // not.
    RetornoPagamentos()
    {
        // Two titles of 123,45 each, paid by a credit in account in payment 31.
        SqlScript(R"(
            INSERT INTO TALVO_FIN.TITULO_PAGAR
                   (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR)
            SELECT 5001, 1, 402, 'R-5001', TRUNC(SYSDATE), 123.45 FROM DUAL UNION ALL
            SELECT 5002, 1, 402, 'R-5002', TRUNC(SYSDATE), 123.45 FROM DUAL;
            INSERT INTO TALVO_FIN.TITULO_PAGAR_MODALIDADE
                   (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO,
                    VALOR)
            SELECT 7001, 5001, 1, '01', 123.45 FROM DUAL UNION ALL
            SELECT 7002, 5002, 1, '01', 123.45 FROM DUAL;
            INSERT INTO TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO
                   (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)
            SELECT 101, 1, 5001, 7001 FROM DUAL UNION ALL
            SELECT 102, 1, 5002, 7002 FROM DUAL;
            UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET DATA_PAGAMENTO = TRUNC(SYSDATE);
        )");
    }
};

// Builds one 240-position record from pairs of column and text. Columns count from 1, as layouts
// and the reader's messages do, and positions that no pair names stay blank.
QString Linha(std::initializer_list<std::pair<int, QString>> campos)
{
    QString linha(240, ' ');
    // Column 14 is index 13. As many characters are replaced as the text has, so the record keeps
    // its length while the field ends by column 240; a longer one would stretch it.
    for (const auto& [coluna, texto] : campos)
        linha.replace(coluna - 1, texto.size(), texto);
    return linha;
}

// The day as the file writes it, eight digits with no separators: 15 March 2099 is 15032099.
QString Hoje()
{
    return FormatDateTime("ddmmyyyy", Today());
}

// Builds a credit detail for one item. The amount is fifteen digits in cents, so the default
// "000000000012345" is the 123,45 of the fixture's titles, and the default day is today; a call
// with just a key and "00" therefore matches what was sent.
QString A(const QString& chave, const QString& ocorrencia, const QString& valor = "000000000012345",
          const QString& pagamento = Hoje())
{
    // The tests below overwrite some of these fields by index, one less than the column here: the
    // payment day at 155 is index 154, and the amount at 163 is index 162.
    return Linha({{1, "0010001"},
                  {8, "3"},
                  {14, "A"},
                  {21, "237"},
                  {24, "02876"},
                  {29, "2"},
                  {30, "000000048871"},
                  {42, "2"},
                  {44, "Frigorífico Araçá"},
                  {74, chave},
                  {94, Hoje()},
                  {155, pagamento},
                  {163, valor},
                  {231, ocorrencia}});
}

} // namespace

// Takes one accepted and one refused payment down the whole road, from the file to the mark on
// each item.
TEST_F(RetornoPagamentos, ListsTheBanksAnswerThroughTheLibraryAndBooksIt)
{
    const QString arquivo = TestPath("pagamentos/PG150324.RET");
    ForceDirectories(ExtractFilePath(arquivo));
    // The smallest file used here: file header, batch header, details and file trailer, told apart
    // by the digit in column 8. There is no batch trailer.
    WriteTextFile(arquivo, QStringList{Linha({{1, "0010000"}, {8, "0"}}), Linha({{1, "0010001"}, {8, "1"}, {12, "41"}}),
                                       A("D101", "00"), A("D102", "AG"), Linha({{1, "00199999"}, {8, "9"}})}
                               .join("\r\n"));

    LeRetorno("Banco do Brasil", arquivo, [&](TF_RetornoPagamentos& form) {
        user.Screenshot(form);

        EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), (QStringList{"OK", "REJEITADO"}));
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "TIPO"), (QStringList{"Título", "Título"}));
        // Both records carry today in the payment date field, yet the rejected one shows no date,
        // since it was not paid.
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "DATA_PAGAMENTO"), (QStringList{DateToStr(Today()), ""}));
        EXPECT_EQ(form.Caption(), "Processar Arquivo Retorno");
        EXPECT_EQ(form.Label8.Caption(), "Confirmação de Pagamentos");
        EXPECT_TRUE(form.b_processa.Enabled());

        // The summary opens inside the click, so it has to be expected first.
        user.Expect("Retorno processado: 1 pagamento(s) baixado(s) e 1 rejeitado(s).");
        user.Click(form.b_processa);
        // Once booked, the same rows cannot be processed a second time without a new read.
        EXPECT_FALSE(form.b_processa.Enabled());
    });

    // "O" marks the item that was paid and "R" the one that was refused.
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_ITEM_PAGAMENTO, RETORNO FROM TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                      "WHERE SEQUENCIAL_ITEM_PAGAMENTO > 100 ORDER BY 1"),
              (QStringList{"101|O", "102|R"}));
}

TEST_F(RetornoPagamentos, TheFileDialogStartsInTheAccountsReturnFolder)
{
    // The closing slash is needed, as the file names below are joined straight to this text.
    const QString pasta = TestPath("pagamentos/retorno/");
    // There is no condition, so the folder holds for whichever account the bank's lookup finds.
    Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_RETORNO = :P", {{"P", pasta}});
    Open<TF_RetornoPagamentos>("Retorno de pagamentos", [&](TF_RetornoPagamentos& form) {
        user.Pick(form.C_Banco, "Banco do Brasil");
        // Queues the answer for the next file dialog. Each way of opening it below gets a
        // different name, so a step that failed to open the dialog would leave the previous name
        // in Edit2 and be noticed.
        user.ExpectFile(pasta + "PG150324.RET");
        user.Click(form.B_Arquivo);
        EXPECT_EQ(form.Edit2.Text(), pasta + "PG150324.RET");
        // The keyboard's way to the same dialog: F3 in the file's field.
        user.ExpectFile(pasta + "PG150325.RET");
        user.Press(form.Edit2, Qt::Key_F3);
        EXPECT_EQ(form.Edit2.Text(), pasta + "PG150325.RET");
        // And from the bank's field, where the screen opens.
        user.ExpectFile(pasta + "PG150327.RET");
        user.Press(form.C_Banco, Qt::Key_F3);
        EXPECT_EQ(form.Edit2.Text(), pasta + "PG150327.RET");
        // And Tab, which stops at the button, showing its focus.
        Teclado teclado(user);
        teclado.TabAte(form.B_Arquivo);
        user.Screenshot(form, "TF_RetornoPagamentos_botao_arquivo");
        user.ExpectFile(pasta + "PG150326.RET");
        // No control is named here: the key goes to whatever has the focus, which shows that Tab
        // did reach the button.
        user.Press(Qt::Key_Space);
        EXPECT_EQ(form.Edit2.Text(), pasta + "PG150326.RET");
        user.Close(form);
    });
    // Stops the test if no dialog was recorded, because back() on an empty list is undefined.
    ASSERT_FALSE(user.Dialogs().empty());
    // The screen resolves the stored folder before it proposes it, so the comparison uses the
    // resolved path as well.
    EXPECT_TRUE(user.Dialogs().back().proposal.startsWith(ResolvePath(pasta))) << user.Dialogs().back().proposal;
}

TEST_F(RetornoPagamentos, TheBankGivesTheSentFileBackPaid)
{
    // The sending and the reading library are changed together: the answer is made from the sent
    // file and keeps its layout, so the reader has to know that same layout.
    Sql("UPDATE TALVO_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = 'ex_gera_pagamento_eletronico_cnab240', "
        "RETORNO_PAGAMENTO_ELETRONICO = 'ex_processar_retorno_cnab240' WHERE CODIGO_BANCO = 1");
    // Envia joins the file's name straight to the folder, hence the slash.
    const QString remessa = Envia(32, TestPath("remessas") + "/");

    // The bank answers on each payment with "00" and the day on which it paid.
    LeRetorno("Banco do Brasil", RespondePago(remessa), [&](TF_RetornoPagamentos& form) {
        user.Screenshot(form, "TF_RetornoPagamentos_pago");

        // The title column shows the keys of the titles here, not the numbers printed on them.
        // Nothing is processed in this test; it ends with the rows ready to be booked.
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "NUMERO_TITULO"), (QStringList{"3", "4"}));
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), (QStringList{"OK", "OK"}));
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "DATA_PAGAMENTO"), (QStringList{DateToStr(Today()), DateToStr(Today())}));
        EXPECT_TRUE(form.b_processa.Enabled());
    });
}

// A return saved as UTF-8 with CR line ends lists what the bank's own file lists; one whose record was cut short is
// refused whole, naming the record, and nothing is listed to be booked or sent again.
TEST_F(RetornoPagamentos, AReencodedFileReadsTheSameAndACutRecordIsRefused)
{
    const QString arquivo = TestPath("pagamentos/PG150324.RET");
    ForceDirectories(ExtractFilePath(arquivo));
    // The accented name matters: it tells whether the text was decoded properly, and in UTF-8 it
    // takes more bytes than characters.
    QStringList linhas{Linha({{1, "0010000"}, {8, "0"}}), Linha({{1, "0010001"}, {8, "1"}, {12, "41"}}),
                       A("D101", "00"), A("D102", "AG"), Linha({{1, "00199999"}, {8, "9"}})};
    // Reads the file as it now stands and returns five grid columns one after the other. Two rows
    // give ten texts: both situations first, then both names, and so on.
    const auto lidas = [&] {
        QStringList colunas;
        LeRetorno("Banco do Brasil", arquivo, [&](TF_RetornoPagamentos& form) {
            for (const char* coluna : {"SITUACAO", "FORNECEDOR", "VALOR_PAGAMENTO", "DATA_PAGAMENTO", "IR1"})
                colunas << ColumnTexts(form.G_Retorno, coluna);
            // The button must be on exactly when something was listed.
            EXPECT_EQ(form.b_processa.Enabled(), !colunas.isEmpty());
        });
        return colunas;
    };
    WriteTextFile(arquivo, linhas.join("\r\n"));
    const QStringList banco = lidas();
    // The first four texts are the two situations and the two names. This pins down the first
    // reading, so that the comparison below cannot pass on two equally empty or garbled ones.
    EXPECT_EQ(banco.mid(0, 4), (QStringList{"OK", "REJEITADO", "Frigorífico Araçá", "Frigorífico Araçá"}));

    // The name has three accented letters, so its record takes 243 bytes in UTF-8 and still 240
    // characters. A reader that counted bytes would find the later fields shifted by three.
    WriteFile(arquivo, linhas.join('\r').toUtf8());
    EXPECT_EQ(lidas(), banco);

    // Index 2 is the third record, hence "linha 3" in the message. The cut falls right before the
    // occurrence field at column 231, so what is missing is the bank's answer itself.
    linhas[2].truncate(230);
    WriteTextFile(arquivo, linhas.join("\r\n"));
    Open<TF_RetornoPagamentos>("Retorno de pagamentos", [&](TF_RetornoPagamentos& form) {
        user.Pick(form.C_Banco, "Banco do Brasil");
        user.TypeAndLeave(form.Edit2, arquivo);
        ExpectErrorForm("Registro incompleto: linha 3 com 230 posições, esperadas 240");
        user.Click(form.B_Ler);
        // The accepted record comes before none of the refusal's effects: the grid stays empty
        // although the second detail is whole.
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), QStringList());
        EXPECT_FALSE(form.b_processa.Enabled());
        user.Close(form);
    });
}

TEST_F(RetornoPagamentos, ACreditWhoseAmountTheBankLeftOutSettlesTheTitleForTheAmountSent)
{
    // Item 3 of payment 32 pays title 3, 26.740,00, by a credit in account.
    const QString arquivo = TestPath("pagamentos/PG150324.RET");
    ForceDirectories(ExtractFilePath(arquivo));
    // "D3" names an item of the sample company, not one of the fixture's.
    QString credito = A("D3", "00");
    // Index 162 is column 163, where the amount starts; fifteen zeros stand for an amount that was
    // not given.
    credito.replace(162, 15, QString(15, '0'));
    WriteTextFile(arquivo, QStringList{Linha({{1, "0010000"}, {8, "0"}}), Linha({{1, "0010001"}, {8, "1"}, {12, "41"}}),
                                       credito, Linha({{1, "00199999"}, {8, "9"}})}
                               .join("\r\n"));
    LeRetorno("Banco do Brasil", arquivo, [&](TF_RetornoPagamentos& form) {
        user.Expect("Retorno processado: 1 pagamento(s) baixado(s) e 0 rejeitado(s).");
        user.Click(form.b_processa);
    });
    // Zero in the file must not be booked as zero: the title's paid value and the bank movement
    // both take the 26.740,00 that was sent.
    EXPECT_EQ(
        SqlRows("SELECT TO_CHAR(T.DATA_BAIXA, 'DD/MM/YYYY'), T.VALOR_PAGO, M.VALOR FROM TALVO_FIN.TITULO_PAGAR T, "
                "TALVO_FIN.PAGAMENTO_TITULO P, TALVO_FIN.MOVIMENTO_BANCARIO M "
                "WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR "
                "AND M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO "
                "AND T.SEQUENCIAL_TITULO_PAGAR = 3"),
        QStringList{DateToStr(Today()) + "|26740|26740"});
}

// A payment that the bank's answer leaves without a situation is not booked, and the summary names it.
TEST_F(RetornoPagamentos, APaymentLeftWithoutASituationIsNamedInTheSummary)
{
    const QString arquivo = TestPath("pagamentos/PG150324.RET");
    ForceDirectories(ExtractFilePath(arquivo));
    QString semData = A("D102", "00");
    // The occurrence still says "00", but the payment day at column 155 is now zeros. Without a
    // day the reader gives the row no situation.
    semData.replace(154, 8, "00000000");
    WriteTextFile(arquivo, QStringList{Linha({{1, "0010000"}, {8, "0"}}), Linha({{1, "0010001"}, {8, "1"}, {12, "41"}}),
                                       A("D101", "00"), semData, Linha({{1, "00199999"}, {8, "9"}})}
                               .join("\r\n"));
    LeRetorno("Banco do Brasil", arquivo, [&](TF_RetornoPagamentos& form) {
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), (QStringList{"OK", ""}));
        // The "2" is the row's ID in the grid, not the item's number. The row counts neither as
        // settled nor as rejected.
        user.Expect("Retorno processado: 1 pagamento(s) baixado(s) e 0 rejeitado(s).\nSem situação no retorno, não "
                    "baixado(s): 2 - Frigorífico Araçá - 123,45.");
        user.Click(form.b_processa);
    });
    // Item 102 keeps an empty RETORNO, so it remains open for a later return.
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_ITEM_PAGAMENTO, RETORNO FROM TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                      "WHERE SEQUENCIAL_ITEM_PAGAMENTO > 100 ORDER BY 1"),
              (QStringList{"101|O", "102|"}));
}

// A file whose write-offs were booked already says so when it is read again, with when and by whom, and leaves
// nothing to book; another file is read as before.
TEST_F(RetornoPagamentos, AFileAlreadyProcessedIsToldWhenReadAgain)
{
    const QString arquivo = TestPath("pagamentos/PG150324.RET");
    ForceDirectories(ExtractFilePath(arquivo));
    // The records are kept apart from the file, because the end of the test writes them again with
    // other line ends.
    const QStringList linhas{Linha({{1, "0010000"}, {8, "0"}}), Linha({{1, "0010001"}, {8, "1"}, {12, "41"}}),
                             A("D101", "00"), Linha({{1, "00199999"}, {8, "9"}})};
    WriteTextFile(arquivo, linhas.join("\r\n"));
    LeRetorno("Banco do Brasil", arquivo, [&](TF_RetornoPagamentos& form) {
        user.Expect("Retorno processado: 1 pagamento(s) baixado(s) e 0 rejeitado(s).");
        user.Click(form.b_processa);
    });

    // The booking is recorded under the database user, so the name is asked of the database
    // instead of being written here.
    const QString usuario = SelectValue("SELECT USER FROM DUAL").AsString();
    // Just the start is expected, up to the day; the user's name and the closing sentence are
    // checked from the recorded dialog below.
    user.Expect("Arquivo de retorno já processado em " + FormatDateTime("dd/mm/yyyy", Today()));
    LeRetorno("Banco do Brasil", arquivo, [&](TF_RetornoPagamentos& form) {
        EXPECT_CONTAINS(user.Dialogs().back().text,
                        " por " + usuario + ". Nenhum pagamento do arquivo está em aberto para baixa.");
        // Item 101 is no longer open, so the second read lists nothing and the button has nothing
        // to act on.
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), QStringList());
        EXPECT_FALSE(form.b_processa.Enabled());
        user.Screenshot(form, "TF_RetornoPagamentos_processado");
    });

    // The same payment in a file of other bytes is not that file: it was booked, so nothing of it is open.
    WriteTextFile(arquivo, linhas.join("\n"));
    // With "\n" in place of "\r\n" the digest is new, so the message about an earlier processing
    // must not appear, and just the sentence about open payments is left.
    user.Expect("Nenhum pagamento do arquivo está em aberto para baixa.");
    LeRetorno("Banco do Brasil", arquivo, [&](TF_RetornoPagamentos& form) { EXPECT_FALSE(form.b_processa.Enabled()); });
}

// A line settles one open item of its own payment, at the amount that the bank paid, on a day on which the bank could
// have paid it. Any other line is listed with its reason for the user to decide, and nothing of its title changes.
TEST_F(RetornoPagamentos, ALineSettlesOnlyItsOwnOpenItemAsItWasSent)
{
    const QString arquivo = TestPath("pagamentos/PG150324.RET");
    ForceDirectories(ExtractFilePath(arquivo));
    // One day before the payment's own day, which the fixture sets to today: the nearest day that
    // must be refused.
    const QString ontem = FormatDateTime("ddmmyyyy", Today() - 1);
    // One refusal: an optional statement run before the read, the detail record, and the whole
    // summary it must produce.
    struct Caso {
        const char* nome;
        const char* antes;
        QString linha;
        QString resumo;
    };
    // The part the five summaries share, ending in the row's ID and name. Each case adds the
    // amount as the file gave it and the reason in parentheses.
    const QString divergente = "Retorno processado: 0 pagamento(s) baixado(s) e 0 rejeitado(s).\nDivergente(s) do "
                               "pagamento enviado, não baixado(s); confira com o banco e baixe pelo título: 1 - "
                               "Frigorífico Araçá - ";
    // The sent amount is 123,45. "-00000000012345" reads as -123,45 and "000000000123450" as
    // 1.234,50, so both differ from it. In the two cases about days the amount is right and the
    // day alone is wrong; the period in the message begins and ends today.
    const Caso casos[] = {
        {"settled by hand",
         "UPDATE TALVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TRUNC(SYSDATE) WHERE SEQUENCIAL_TITULO_PAGAR = 5001",
         A("D101", "00"), divergente + "123,45 (o título R-5001 já está baixado)."},
        {"negative amount", "", A("D101", "00", "-00000000012345"),
         divergente + "-123,45 (Valor Pago -123,45 difere do valor enviado 123,45)."},
        {"ten times the amount", "", A("D101", "00", "000000000123450"),
         divergente + "1.234,50 (Valor Pago 1.234,50 difere do valor enviado 123,45)."},
        {"paid in 2099", "", A("D101", "00", "000000000012345", "15032099"),
         divergente + "123,45 (Data Pagamento 15/03/2099 fora do período em que o banco podia pagar, de " +
             DateToStr(Today()) + " a " + DateToStr(Today()) + ")."},
        {"paid before the payment's day", "", A("D101", "00", "000000000012345", ontem),
         divergente + "123,45 (Data Pagamento " + DateToStr(Today() - 1) +
             " fora do período em que o banco podia pagar, de " + DateToStr(Today()) + " a " + DateToStr(Today()) +
             ")."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case starts from the open item, whatever the one before booked.
        SqlScript(R"(
            UPDATE TALVO_FIN.TITULO_PAGAR SET DATA_BAIXA = NULL, VALOR_PAGO = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 5001;
            UPDATE TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = NULL WHERE SEQUENCIAL_ITEM_PAGAMENTO = 101;
            DELETE FROM TALVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = 5001;
            DELETE FROM TALVO_FIN.RETORNO_PAGAMENTO_PROCESSADO;
        )");
        // An empty text means that the case needs no preparation.
        if (*caso.antes)
            Sql(caso.antes);
        WriteTextFile(arquivo,
                      QStringList{Linha({{1, "0010000"}, {8, "0"}}), Linha({{1, "0010001"}, {8, "1"}, {12, "41"}}),
                                  caso.linha, Linha({{1, "00199999"}, {8, "9"}})}
                          .join("\r\n"));
        LeRetorno("Banco do Brasil", arquivo, [&](TF_RetornoPagamentos& form) {
            user.Expect(caso.resumo);
            user.Click(form.b_processa);
            // The grid must show the same reason as the summary. The first " (" in the summary
            // opens the reason, since "(s)" follows its word without a space; the last two
            // characters, ")." , are then dropped. The first case leaves "o título R-5001 já está
            // baixado".
            EXPECT_EQ(ColumnTexts(form.G_Retorno, "DIVERGENCIA").value(0), caso.resumo.section(" (", 1).chopped(2));
            user.Screenshot(form, "TF_RetornoPagamentos_divergente");
        });
        // NVL turns the null of an open item into "-", so an untouched item reads differently from
        // one marked "O" or "R".
        EXPECT_EQ(SqlRows("SELECT NVL(RETORNO, '-') FROM TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                          "WHERE SEQUENCIAL_ITEM_PAGAMENTO = 101"),
                  QStringList{"-"});
        // The routine checks before it writes, so a refused line leaves no payment behind either.
        EXPECT_EQ(SqlRows("SELECT COUNT(*) FROM TALVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = 5001"),
                  QStringList{"0"});
    }
}

// The same modality sent again in payment 32: the line of payment 32 settles its own item, and payment 31's stays as
// it was. A key with more than the kind letter and the item's number refuses the file, naming the line and the field.
TEST_F(RetornoPagamentos, ALineOfOnePaymentLeavesAnothersItemAndAKeyOfOtherCharactersIsRefused)
{
    // Item 103 pays the same title and modality as item 101, but in the other payment. The
    // modality alone cannot tell the two apart; the item's number has to.
    Sql("INSERT INTO TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (103, 2, 5001, 7001)");
    const QString arquivo = TestPath("pagamentos/PG150324.RET");
    ForceDirectories(ExtractFilePath(arquivo));
    // The detail goes in as the third record, which is why the messages below name "Linha 3".
    const auto escreve = [&](const QString& detalhe) {
        WriteTextFile(arquivo,
                      QStringList{Linha({{1, "0010000"}, {8, "0"}}), Linha({{1, "0010001"}, {8, "1"}, {12, "41"}}),
                                  detalhe, Linha({{1, "00199999"}, {8, "9"}})}
                          .join("\r\n"));
    };
    escreve(A("D103", "00"));
    LeRetorno("Banco do Brasil", arquivo, [&](TF_RetornoPagamentos& form) {
        user.Expect("Retorno processado: 1 pagamento(s) baixado(s) e 0 rejeitado(s).");
        user.Click(form.b_processa);
    });
    // A booking that looked for the modality alone would have marked item 101 as well.
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_ITEM_PAGAMENTO, NVL(RETORNO, '-') FROM TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                      "WHERE SEQUENCIAL_ITEM_PAGAMENTO IN (101, 103) ORDER BY 1"),
              (QStringList{"101|-", "103|O"}));
    EXPECT_EQ(SqlRows("SELECT VALOR_PAGO FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 5001"),
              QStringList{"123,45"});

    // Stripped to their digits, all five keys give 102, which is a real open item. The reader must
    // refuse them before the booking code, which keeps just the digits, could take them for it.
    for (const char* chave : {"D102X", "X102", "D1 02", "D-102", "DT102"}) {
        SCOPED_TRACE(chave);
        escreve(A(chave, "00"));
        Open<TF_RetornoPagamentos>("Retorno de pagamentos", [&](TF_RetornoPagamentos& form) {
            user.Pick(form.C_Banco, "Banco do Brasil");
            user.TypeAndLeave(form.Edit2, arquivo);
            ExpectErrorForm(QString("Linha 3: a chave do pagamento \"%1\" (colunas 74 a 93) não é a letra do tipo "
                                    "seguida do número do item. O arquivo não foi lido.")
                                .arg(chave));
            user.Click(form.B_Ler);
            // The refusal covers the whole file, so nothing is listed and nothing can be booked.
            EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), QStringList());
            EXPECT_FALSE(form.b_processa.Enabled());
            user.Close(form);
        });
    }
}

// A key whose blank, invisible or control character trimming or dropping would turn into item 102's refuses the file,
// naming the character and its column, and books nothing; the plain key then books. Written as UTF-8, which alone
// holds every one of them.
TEST_F(RetornoPagamentos, AKeyWithAnInvisibleOrControlCharacterIsRefusedNotTrimmedIntoAnother)
{
    const QString arquivo = TestPath("pagamentos/PG150324.RET");
    ForceDirectories(ExtractFilePath(arquivo));
    // The key's extra characters must reach the reader unchanged, so the file is written as
    // encoded bytes and not through the text writer.
    const auto escreve = [&](const QString& detalhe) {
        WriteFile(arquivo, QStringList{Linha({{1, "0010000"}, {8, "0"}}), Linha({{1, "0010001"}, {8, "1"}, {12, "41"}}),
                                       detalhe, Linha({{1, "00199999"}, {8, "9"}})}
                               .join("\r\n")
                               .toUtf8());
    };
    // The key starts at column 74, so a character before it is reported at 74, the third character
    // at 76, and one right after the four of "D102" at 78.
    const struct {
        QString chave;
        const char* nome;
        int coluna;
    } casos[] = {
        {"\tD102", "TAB", 74},
        {"D102\t", "TAB", 78},
        {"\vD102", "U+000B", 74},
        {QString("D102") + QChar(0), "NUL", 78},
        {QString(QChar(0x00A0)) + "D102", "U+00A0", 74},
        {"D1" + QString(QChar(0x200B)) + "02", "U+200B", 76},
        {"D102" + QString(QChar(0xFEFF)), "U+FEFF", 78},
    };
    // Each key goes in an otherwise valid file, so the character is the one thing there is to
    // refuse.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        escreve(A(caso.chave, "00"));
        Open<TF_RetornoPagamentos>("Retorno de pagamentos", [&](TF_RetornoPagamentos& form) {
            user.Pick(form.C_Banco, "Banco do Brasil");
            user.TypeAndLeave(form.Edit2, arquivo);
            ExpectErrorForm(QString("Linha 3: a chave do pagamento (colunas 74 a 93) contém um caractere invisível ou "
                                    "de controle (%1) na coluna %2. O arquivo não foi lido.")
                                .arg(caso.nome)
                                .arg(caso.coluna));
            user.Click(form.B_Ler);
            EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), QStringList());
            EXPECT_FALSE(form.b_processa.Enabled());
            user.Close(form);
        });
    }
    // Title 5002 belongs to item 102, the one these keys would lead to once cleaned of the extra
    // character.
    EXPECT_EQ(SqlRows("SELECT COUNT(*) FROM TALVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = 5002"),
              QStringList{"0"});

    // The same file with the plain key is accepted. This shows that the refusals above came from
    // the added character and not from the rest of the record.
    escreve(A("D102", "00"));
    LeRetorno("Banco do Brasil", arquivo, [&](TF_RetornoPagamentos& form) {
        user.Expect("Retorno processado: 1 pagamento(s) baixado(s) e 0 rejeitado(s).");
        user.Click(form.b_processa);
    });
    EXPECT_EQ(SqlRows("SELECT VALOR_PAGO FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 5002"),
              QStringList{"123,45"});
}

// Over generated amounts and days: the booking routine books a paid line exactly when the bank paid the amount sent
// (or gave none) on a day from the payment's own to today, and books it once.
RC_GTEST_FIXTURE_PROP(RetornoPagamentos, TheBookingRoutineBooksOnlyTheAmountSentOnAPossibleDay, ())
{
    // The fixed values are no amount, the sent amount, its negative, ten times it, and one cent to
    // either side. A wide range alone would hardly ever hit 12345, so the accepted case would go
    // untested.
    const qint64 centavos = *rc::gen::oneOf(rc::gen::element<qint64>(0, 12345, -12345, 123450, 12344, 12346),
                                            rc::gen::inRange<qint64>(-2000000, 2000000));
    // The upper limit is not included: the days run from 400 before today to 399 after it.
    const int dias = *rc::gen::inRange(-400, 400);
    // Whole units are used all the way, so 12345 cents become exactly 123,45 with no
    // floating-point rounding.
    const Currency valor = Currency::FromUnits(centavos * (Currency::Scale / 100));
    const TDateTime data = Today() + dias;
    // This transaction is not committed, so what one run books does not reach the next, and each
    // begins with item 101 open.
    Transaction transaction;
    const QString motivo = BaixaPagamento({101, 7001}, valor, data);
    // The payment is set for today and cannot be paid after today, so a difference of 0 is the one
    // possible day. No amount and the sent amount are the two that pass; the title's face value is
    // the same 123,45.
    const bool aceito = (centavos == 0 || centavos == 12345) && dias <= 0 && dias >= 0;
    RC_ASSERT(motivo.isEmpty() == aceito);
    // The table must agree with the answer: one payment when no reason was given, none otherwise.
    RC_ASSERT(SqlRows("SELECT COUNT(*) FROM TALVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = 5001") ==
              QStringList{aceito ? "1" : "0"});
    // A second call must give a reason in both cases: a booked item is no longer open, and a
    // refused one is refused again.
    RC_ASSERT(!BaixaPagamento({101, 7001}, valor, data).isEmpty());
}

// A return is one file: two joined into one would list each payment twice, so a second header or an early trailer
// refuses it, naming the line. A file of another layout is named as the bank's whose header it carries.
TEST_F(RetornoPagamentos, TwoJoinedFilesAreRefusedAndAnotherBanksFileIsNamedAsItsBanks)
{
    const QString arquivo = TestPath("pagamentos/PG150324.RET");
    ForceDirectories(ExtractFilePath(arquivo));
    const QStringList um{Linha({{1, "0010000"}, {8, "0"}}), Linha({{1, "0010001"}, {8, "1"}, {12, "41"}}),
                         A("D101", "00"), Linha({{1, "00199999"}, {8, "9"}})};
    // Writes the lines, reads them with the given bank's library, and expects that error with an
    // empty grid and the button off.
    const auto recusa = [&](const QString& banco, const QStringList& linhas, const QString& erro) {
        SCOPED_TRACE(erro);
        WriteTextFile(arquivo, linhas.join("\r\n"));
        Open<TF_RetornoPagamentos>("Retorno de pagamentos", [&](TF_RetornoPagamentos& form) {
            user.Pick(form.C_Banco, banco);
            user.TypeAndLeave(form.Edit2, arquivo);
            ExpectErrorForm(erro);
            user.Click(form.B_Ler);
            EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), QStringList());
            EXPECT_FALSE(form.b_processa.Enabled());
            user.Close(form);
        });
    };
    const QString juntos = "o arquivo junta mais de um arquivo e não foi lido.";
    recusa("Banco do Brasil", um + um, "A linha 4 é um registro trailer antes do fim do arquivo: " + juntos);
    recusa("Banco do Brasil", um.mid(0, 3) + um, "A linha 4 é um segundo registro header: " + juntos);
    // A single header after the trailer is enough: the trailer must be the last record, whatever
    // follows it.
    recusa("Banco do Brasil", um + um.mid(0, 1), "A linha 4 é um registro trailer antes do fim do arquivo: " + juntos);
    // The bank's number stands in the first three columns of the header, "001", and the message
    // turns it into the bank's name.
    recusa("Bradesco", um,
           "Este arquivo é do banco 1 - Banco do Brasil, segundo o seu header, em registros de 240 posições, e não do "
           "leiaute de 500 posições que este retorno lê. Escolha o banco do arquivo.");
    // Bradesco's own return, whose header names no bank, read as Itaú's.
    const auto linha500 = [](std::initializer_list<std::pair<int, QString>> campos) {
        QString linha(500, ' ');
        for (const auto& [coluna, texto] : campos)
            linha.replace(coluna - 1, texto.size(), texto);
        return linha;
    };
    // The reader is Itaú's, which expects 240 positions. The header carries no bank number, so the
    // bank has to be recognised from the layout.
    recusa("Itaú", {linha500({{1, "0"}, {68, "2"}, {106, "1"}}), linha500({{1, "1"}}), linha500({{1, "9"}})},
           "Este arquivo é do banco 237 - Bradesco, segundo o seu header, em registros de 500 posições, e não do "
           "leiaute de 240 posições que este retorno lê. Escolha o banco do arquivo.");
}

// The grid tells the item's key that the file gives back from the day the bank paid it.
TEST_F(RetornoPagamentos, TheGridTellsTheItemsKeyFromThePaymentDate)
{
    // The columns are set when the form is built, so no file needs to be read.
    Open<TF_RetornoPagamentos>("Retorno de pagamentos", [&](TF_RetornoPagamentos& form) {
        QStringList legendas;
        for (const GridColumn* coluna : form.G_Retorno.VisibleColumns())
            legendas << coluna->Caption();
        // The filter keeps the captions that contain "Pagamento". A key column captioned with that
        // word would add a second entry and be mistaken for the date.
        EXPECT_EQ(legendas.filter("Pagamento"), QStringList{"Data Pagamento"});
        EXPECT_TRUE(legendas.contains("Chave Item"));
        user.Close(form);
    });
}

// Whatever road books a payment, the database pays a modality once and nothing negative:
// two workstations that take in one return at once book it once.
TEST_F(RetornoPagamentos, TwoSessionsDoNotPayOneModalityTwice)
{
    // VALOR is named twice in the statement and given once in the bindings, so the gross and the
    // net amount are equal.
    const QString paga = "INSERT INTO TALVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, "
                         "SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, VALOR_LIQUIDO, "
                         "ID_TITULO_PAGAR_MODALIDADE) VALUES (:CHAVE, 1, :TITULO, :VALOR, :VALOR, :MODALIDADE)";
    // The two sessions are separate from the test's own, as two workstations would be.
    const auto primeira = DatabaseSession().OpenAnother();
    const auto segunda = DatabaseSession().OpenAnother();
    primeira->Begin();
    // The two rows have different keys, 9001 and 9002, so it is the repeated modality that gets
    // the second one refused and not the primary key.
    std::vector<Binding> primeiro{{"CHAVE", 9001}, {"TITULO", 5001}, {"VALOR", 123.45}, {"MODALIDADE", 7001}};
    primeira->Prepare(paga)->Execute(primeiro);
    segunda->Begin();
    std::vector<Binding> segundo{{"CHAVE", 9002}, {"TITULO", 5001}, {"VALOR", 123.45}, {"MODALIDADE", 7001}};
    // The first session has not committed yet when the second tries to pay the same modality.
    EXPECT_ERROR(segunda->Prepare(paga)->Execute(segundo), "UK_PAGAMENTO_TITULO_MODALIDADE");
    segunda->Rollback();
    primeira->Commit();
    // The first payment survives the refusal of the second.
    EXPECT_EQ(SqlRows("SELECT COUNT(*) FROM TALVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = 5001"),
              QStringList{"1"});

    // Uses the other title and its modality, so the rows of the two sessions do not interfere.
    const auto paga5002 = [&](int chave, double valor) {
        Sql(paga, {{"CHAVE", chave}, {"TITULO", 5002}, {"VALOR", valor}, {"MODALIDADE", 7002}});
    };
    // A negative payment is refused first, while the modality is still unpaid, so the sign is the
    // reason for it.
    EXPECT_ERROR(paga5002(9003, -1), "Pagamento recusado: o valor de -1,00 do título R-5002 não pode ser negativo.");
    paga5002(9004, 123.45);
    // The message is caught by hand because it is checked after translation: the user must read a
    // sentence and not the name of a constraint.
    try {
        paga5002(9005, 123.45);
        // Reached if the insert raises nothing, which would otherwise let the test pass in
        // silence.
        ADD_FAILURE() << "the modality was paid twice";
    } catch (const EDatabaseError& erro) {
        EXPECT_EQ(TraduzMensagemErro(QString::fromUtf8(erro.what())),
                  "Pagamento recusado: esta modalidade de pagamento do título já foi paga.");
    }
}

// The file's name is kept with what was processed: the box takes no more than that column holds.
TEST_F(RetornoPagamentos, TheFilesNameTakesNoMoreThanItsColumnHolds)
{
    Open<TF_RetornoPagamentos>("Retorno de pagamentos", [&](TF_RetornoPagamentos& form) {
        // b_processaClick stores the text of this box as NOME. A longer path has to be stopped at
        // the box, or the insert would fail at the end of the booking, after the rows were worked
        // through.
        ExpectEachTakesWhatItsColumnHolds(user, {{form.Edit2, 500}});
        user.Close(form);
    });
}
