/*
 * Drives the payment-file writers of eight banks against a test database and a sandbox folder,
 * then reads back the file's columns, the payment's row, the account's counter and the reject log.
 * A test usually changes rows by SQL, calls Prepara to put the host's form on one payment, queues
 * the messages the user must see, and then calls a writer with that global form and the fixture's
 * senha. A payment reads back as "E|name" once sent and as "A|" while it is not. Offsets given to
 * mid() count from zero, so they are one less than the column numbers in messages and comments.
 * The later tests feed the writers tabled or generated bad input, and kill a send in a child
 * process to see how the next one recovers.
 */
#include "finance/payments/Campos.h"
#include "finance/payments/Escritores.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "host/database/EmbeddedDatabase.h"
#include "host/payments/U_Enviar_Pagamento_Banco.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "testing/Generators.h"
#include "testing/Sandbox.h"
#include "testing/Screen.h"

#include <rapidcheck/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Holds what a send takes from the test: the folder in pasta and the password form in senha. The
// payment form itself is the global F_Enviar_Pagamento_Banco, which Prepara fills and the tests
// then pass to the writers, so a test that skips Prepara has no payment to send.
class Envio : public ScreenTest {
protected:
    Envio()
    {
        pasta = Pasta("Bradesco/");
        ForceDirectories(pasta);
        // The update has no WHERE, so every row of the parameter table points at this folder and a
        // test may call any bank's writer. The folder is created first, because a writer given a
        // folder that does not exist ends in an error.
        Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P", {{"P", pasta}});
    }

    /// A folder of this test's own.
    static QString Pasta(const QString& nome)
    {
        // The running test's name keeps the folders of two tests apart. It can be asked for only
        // while a test is running, and for a parameterized test it includes the parameter's name
        // after a slash, which adds one more folder level.
        return Sandbox::Folder() + "/" + testing::UnitTest::GetInstance()->current_test_info()->name() + "/" + nome;
    }

    /// The host's forms, on that payment.
    TF_Enviar_Pagamento_Banco& Prepara(int pagamento)
    {
        // The steps depend on each other: Create gives the form, Reopen reads the payments of
        // company 1, Locate moves to the wanted one, and PreparaEnvio then works from that current
        // row. Rows changed by SQL before this call are the ones the query reads.
        TF_Enviar_Pagamento_Banco& envio = F_Enviar_Pagamento_Banco.Create();
        envio.Q_Pagamento.Reopen({{"EMPRESA", 1}});
        envio.Q_Pagamento.Locate({{"SEQUENCIAL_PAGAMENTO", pagamento}});
        PreparaEnvio(envio, senha);
        return envio;
    }

    // The name the host proposes: "PG", today's day and month, and the day's number in two digits.
    // On the fifth of June number 0 gives PG050600 and number 3 gives PG050603. The extension is
    // left out, as it is in the name stored with the payment.
    QString Nome(int numero = 0) const
    {
        return "PG" + FormatDateTime("ddmm", Today()) + QString("%1").arg(numero, 2, 10, QChar('0'));
    }

    // Gives the file's records without their line ends. The text must end in CRLF, so the split
    // leaves one empty piece after the last record, and removeLast drops it. If that last CRLF
    // were missing the expectation fails, but the reading goes on and the last record is the one
    // dropped.
    QStringList Linhas(const QString& caminho) const
    {
        const QByteArray bytes = ReadFile(caminho);
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList linhas = Decode(bytes).split("\r\n");
        linhas.removeLast();
        return linhas;
    }

    /// Each line must be `tamanho` characters long; gives columns 1-14 of each, without the blanks at their end.
    static QStringList Tipos(const QStringList& linhas, int tamanho = 240)
    {
        // Fourteen columns are enough to tell the records of a batched file apart.
        // "0010001300001A" is bank 001, batch 0001, record type 3, record 00001 of the batch,
        // segment A. A trailer such as "00199999" has blanks after its eighth column, and these
        // are trimmed away.
        QStringList tipos;
        for (const QString& linha : linhas) {
            EXPECT_EQ(linha.size(), tamanho);
            tipos << linha.left(14).trimmed();
        }
        return tipos;
    }

    // Joins status and file name into one string to compare. A null name adds nothing after the
    // bar, so an unsent payment gives "A|". A payment that does not exist gives an empty string,
    // which matches neither state.
    QString Situacao(int pagamento)
    {
        return SqlRows("SELECT SITUACAO || '|' || NOME_ARQUIVO FROM TALVO_FIN.PAGAMENTO_ELETRONICO "
                       "WHERE SEQUENCIAL_PAGAMENTO = :P",
                       {{"P", pagamento}})
            .value(0);
    }

    // Ends in a slash, so a file name can be appended directly. The test of a folder stored
    // without its separator cuts that slash off.
    QString pasta;
    // Passed to the writers beside the form. It lives as long as the fixture, so two sends in one
    // test share it, and Prepara hands it to PreparaEnvio again before each of them.
    TF_Enviar_Pagamento_Banco_Senha senha;
};

} // namespace

// One payment with three kinds of item: a credit to an account, a boleto and a transfer between
// accounts. With header and trailer that makes five records. The test checks the columns first and
// then what the send recorded.
TEST_F(Envio, WritesTheBradescoFileAndMarksThePaymentSent)
{
    Prepara(1);
    const QString caminho = pasta + Nome() + ".REM";
    // The message is queued before the call because the writer shows it while it runs. The text
    // may be just a part of the message, as other tests do with "gerado !".
    user.Expect("Arquivo " + caminho + " gerado !");
    GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha);

    const QStringList linhas = Linhas(caminho);
    // Stops the test here if a record is missing, since the lines below index the list directly.
    ASSERT_EQ(linhas.size(), 5);
    for (const QString& linha : linhas)
        EXPECT_EQ(linha.size(), 500);
    // The sizes above are counted after decoding; this one counts raw bytes. Five records of 500
    // bytes plus two bytes of line end each give 2510, and a letter stored in two bytes would make
    // it more.
    EXPECT_EQ(ReadFile(caminho).size(), 5 * 502) << "one byte for each character";

    const QString header = linhas[0];
    EXPECT_EQ(header.mid(0, 10), "0047182652");
    // The company's CNPJ in fifteen digits: the eight-digit root with a zero in front, then the
    // branch 0001 and the check digits 07.
    EXPECT_EQ(header.mid(10, 15), "048217365000107");
    EXPECT_EQ(header.mid(25, 40), QString("FRIGORIFICO VALE DO JATOBA LTDA").leftJustified(40));
    EXPECT_EQ(header.mid(65, 13), "2010003100000");
    EXPECT_EQ(header.mid(78, 8), FormatDateTime("yyyymmdd", Today()));
    EXPECT_EQ(header.right(6), "000001");

    // Supplier 402 is paid into its account at Bradesco.
    const QString credito = linhas[1];
    // Record type 1, then 2 for a company, then the supplier's CNPJ in fifteen digits. The
    // boleto's record below has 1 in the second place, since its payee is a person.
    EXPECT_EQ(credito.mid(0, 17), "1"
                                  "2"
                                  "044068371000180");
    EXPECT_EQ(credito.mid(17, 30), QString("EMBALAGENS GUAPURUVU LTDA").leftJustified(30));
    EXPECT_EQ(credito.mid(95, 3), "237");
    EXPECT_EQ(credito.mid(98, 21), "01184"
                                   "3"
                                   "0000000093026"
                                   "1 ");
    EXPECT_EQ(credito.mid(119, 16), QString("D1").leftJustified(16));
    // Amounts are in centavos without a separator, and this one is written twice, in ten digits
    // and again in fifteen: 4380.60 becomes 438060 with zeros in front of it.
    EXPECT_EQ(credito.mid(194, 10), "0000438060");
    EXPECT_EQ(credito.mid(204, 15), "000000000438060");
    EXPECT_EQ(credito.mid(249, 12), "01"
                                    "0000721513")
        << "the title's number without '-' and '/'";
    EXPECT_EQ(credito.mid(263, 2), "01");
    EXPECT_EQ(credito.mid(265, 8), FormatDateTime("yyyymmdd", Today()));
    EXPECT_EQ(credito.mid(479, 7), "0048871");
    EXPECT_EQ(credito.right(6), "000002");

    // Farmer 403, a person, is paid by a Bradesco boleto.
    const QString boleto = linhas[2];
    // A CPF has no branch number, so its nine leading digits 053816492 are followed by 0000 where
    // a company has its branch, and then by the check digits 15. Padding the eleven digits from
    // the left would put them in the wrong columns.
    EXPECT_EQ(boleto.mid(0, 17), "1"
                                 "1"
                                 "0538164920000"
                                 "15")
        << "the CPF's check digits apart";
    EXPECT_EQ(boleto.mid(135, 15), "009"
                                   "000000123456");
    EXPECT_EQ(boleto.mid(190, 4), "1234");
    EXPECT_EQ(boleto.mid(194, 10), "0000185000");
    EXPECT_EQ(boleto.mid(249, 2), "04");
    EXPECT_EQ(boleto.mid(373, 40), "2876090000012345600488710"
                                   "6"
                                   "9" +
                                       QString(13, ' '));

    // The transfer to the account at Banco do Brasil.
    const QString transferencia = linhas[3];
    EXPECT_EQ(transferencia.mid(95, 24), "001"
                                         "04321"
                                         "4"
                                         "0000000015230"
                                         "7 ");
    EXPECT_EQ(transferencia.mid(119, 16), QString("T1").leftJustified(16));
    // Covers the same two amounts as the credit's record, ten digits and then fifteen. For a
    // transfer the first stays at zero and just the second holds the value, 15000.00.
    EXPECT_EQ(transferencia.mid(194, 25), "0000000000000000001500000");
    EXPECT_EQ(transferencia.mid(249, 2), "01");

    const QString trailer = linhas[4];
    // The trailer counts all five records, itself included, and adds up the items: 4380.60 +
    // 1850.00 + 15000.00 = 21230.60, written as 2123060 in seventeen digits.
    EXPECT_EQ(trailer.mid(0, 24), "9000005"
                                  "00000000002123060");
    EXPECT_EQ(trailer.right(6), "000005");

    EXPECT_EQ(Situacao(1), "E|" + Nome());
    // The send raises the counter of the account that pays, here account 2. The next check looks
    // at account 1, whose counter must stand where it was: an update without its account condition
    // would change both.
    EXPECT_EQ(Scalar("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                     "WHERE SEQUENCIAL_CONTA_CORRENTE = 2")
                  .AsInteger(),
              8);
    EXPECT_EQ(Scalar("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                     "WHERE SEQUENCIAL_CONTA_CORRENTE = 1")
                  .AsInteger(),
              12)
        << "only the paying account's counter";
}

// Two faults are planted in one title: it is already paid, and its modality has no wallet. The
// check must collect both and stop the whole file, although the payment has other items that could
// be sent.
TEST_F(Envio, APaidTitleGivesTheRejectReportAndNoFile)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TRUNC(SYSDATE) WHERE SEQUENCIAL_TITULO_PAGAR = 2");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET CARTEIRA = NULL WHERE ID_TITULO_PAGAR_MODALIDADE = 2");
    Prepara(1);
    user.Expect("Envio do arquivo cancelado !");
    // The user has already been told by the message and the report, so the send ends in EAbort and
    // not in an error with a text of its own.
    EXPECT_THROW(GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha), EAbort);

    // The report must have been previewed before its text can be read. The checks on the text look
    // for the payment, the title and the payee, which the user needs in order to find the item to
    // correct.
    ASSERT_TRUE(prints.Last().Previewed);
    const QString relatorio = prints.Last().Text();
    EXPECT_TRUE(relatorio.contains("Inconsistências Arquivo Remessa Pag-For"));
    EXPECT_TRUE(relatorio.contains("Número Pagamento: 1"));
    EXPECT_TRUE(relatorio.contains("Título já está liquidado!"));
    EXPECT_TRUE(relatorio.contains("NP-0088"));
    EXPECT_TRUE(relatorio.contains("Benedito Faria Toledo"));
    // Both faults are in the log, so the check does not stop at a title's first one. The rows are
    // ordered by text to make the comparison independent of the order in which they were logged.
    EXPECT_EQ(SqlRows("SELECT OBSERVACAO FROM TALVO_FIN.LOG_REMESSA_PAGFOR ORDER BY OBSERVACAO"),
              QStringList({"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!",
                           "Título já está liquidado!"}));
    EXPECT_TRUE(ListFiles(pasta).isEmpty());
    EXPECT_EQ(Situacao(1), "A|");
}

TEST_F(Envio, CancellingTheNewNameLeavesTheExistingFileAlone)
{
    // The folder keeps its case; only the name is upper case, and that very path is tested.
    pasta = Pasta("Bradesco/Junho/");
    ForceDirectories(pasta);
    // The constructor had stored the first folder, so the deeper one must be stored again or the
    // writer would use the old path and meet no existing file.
    Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P", {{"P", pasta}});
    const QString caminho = pasta + Nome() + ".REM";
    WriteFile(caminho, "anterior");

    Prepara(1);
    user.Expect("O arquivo " + caminho + " já existe no diretório! Por favor, digite outro nome!");
    // No value means the user closes the file dialog without choosing. The send must then end
    // without touching the file that was there, the folder or the payment.
    user.ExpectFile(std::nullopt);
    EXPECT_THROW(GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha), EAbort);

    EXPECT_EQ(ReadFile(caminho), "anterior");
    // The exact list also shows that no temporary file was left beside the old one.
    EXPECT_EQ(ListFiles(pasta), QStringList{Nome() + ".REM"});
    EXPECT_EQ(Situacao(1), "A|");
}

// The chosen name is typed in lower case and comes out in capitals, both on disk and in the
// message, while the payment keeps it without its extension. The extra name is longer than the
// proposed kind, so the stored name is the user's and not one rebuilt from the date.
TEST_F(Envio, AnotherNameChosenForAnExistingFileIsStored)
{
    WriteFile(pasta + Nome() + ".REM", "anterior");
    Prepara(1);
    user.Expect("já existe no diretório!");
    user.ExpectFile(pasta + "bradesco_extra.rem");
    user.Expect("Arquivo " + pasta + "BRADESCO_EXTRA.REM gerado !");
    GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha);

    EXPECT_EQ(Linhas(pasta + "BRADESCO_EXTRA.REM").size(), 5);
    EXPECT_EQ(Situacao(1), "E|BRADESCO_EXTRA");

    // The day's next number counts the files named by it alone: a name of the user's own does not stop the next run.
    TQuery& numero = F_Enviar_Pagamento_Banco->Q_Remessa;
    numero.Reopen({{"DATA", F_Enviar_Pagamento_Banco->Q_Pagamento["DATA_PAGAMENTO"].Value()}});
    EXPECT_EQ(numero["REMESSA"].AsInteger(), 0);
}

// The day's number counts the payments of the payment date, the name bears today's: whatever other payments were sent
// under, the name proposed is none of theirs, and a name of their own that a user chooses is refused as a file there
// is.
TEST_F(Envio, APaymentIsNeverSentUnderANameThatAnotherWasSentUnder)
{
    // In each case the stored payments are dated tomorrow, so the count for today's payment date
    // is 0 and the search starts there. It then has to step over the names already taken: with 0
    // and 2 stored it stops at 1, the first free number, and with 0 to 7 stored it goes on to 8.
    const struct {
        const char* caso;
        std::vector<int> guardados; // daily numbers of today's names, sent for payments of tomorrow
        int esperado;
    } casos[]{
        {"a payment of another date sent today", {0}, 1},
        {"far behind", {0, 1, 2, 3, 4, 5, 6, 7}, 8},
        {"past a gap", {0, 2}, 1},
    };
    for (const auto& [caso, guardados, esperado] : casos) {
        SCOPED_TRACE(caso);
        // Each case starts from an unsent payment 1, no added payments and an empty folder.
        // Without the file clean-up the first case's file number 1 would still be there in the
        // third case, which expects that same name, and the writer would ask for another one.
        Sql("UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL WHERE SEQUENCIAL_PAGAMENTO = 1");
        Sql("DELETE FROM TALVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO >= 900");
        for (const QString& arquivo : ListFiles(pasta))
            DeleteFile(pasta + arquivo);
        // The added payments take keys from 900 up, which is the range the clean-up deletes. The
        // key is also used as the payment's number, so the rows do not collide on that either.
        // They belong to account 3, not to the account that pays payment 1.
        int chave = 900;
        for (const int numero : guardados)
            Sql("INSERT INTO TALVO_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, NUMERO_PAGAMENTO, "
                "DATA_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE, NOME_ARQUIVO, SITUACAO) "
                "VALUES (:C, 1, :C, TRUNC(SYSDATE) + 1, 3, :N, 'E')",
                {{"C", chave++}, {"N", Nome(numero)}});
        Prepara(1);
        user.Expect("Arquivo " + pasta + Nome(esperado) + ".REM gerado !");
        GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha);
        EXPECT_EQ(Situacao(1), "E|" + Nome(esperado));
        F_Enviar_Pagamento_Banco->Close();
    }

    // Sent again under a name of the user's own that another payment has: refused as a file that is there.
    Sql("UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL WHERE SEQUENCIAL_PAGAMENTO = 1");
    // Leaves one added payment, number 900, and gives it name number 2. Name number 0 is then free
    // in the table and taken just on disk, so the two refusals below have different causes.
    Sql("DELETE FROM TALVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO > 900");
    Sql("UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = :N WHERE SEQUENCIAL_PAGAMENTO = 900",
        {{"N", Nome(2)}});
    for (const QString& arquivo : ListFiles(pasta))
        DeleteFile(pasta + arquivo);
    WriteFile(pasta + Nome(0) + ".REM", "anterior");
    Prepara(1);
    user.Expect("O arquivo " + pasta + Nome(0) + ".REM já existe no diretório! Por favor, digite outro nome!");
    // The user types the other payment's name in lower case. There is no such file in the folder,
    // yet the answer is the same message, because the name is compared in capitals with those of
    // the sent payments. The dialog then comes a second time and "extra" is accepted.
    user.ExpectFile(pasta + Nome(2).toLower() + ".rem");
    user.Expect("O arquivo " + pasta + Nome(2) + ".REM já existe no diretório! Por favor, digite outro nome!");
    user.ExpectFile(pasta + "extra.rem");
    user.Expect("Arquivo " + pasta + "EXTRA.REM gerado !");
    GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha);
    EXPECT_EQ(Situacao(1), "E|EXTRA");

    // Every other road is held by the table's keys, on the name and on the number that the file gives the bank.
    const std::pair<QString, QString> recusas[]{
        {"UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'EXTRA' WHERE SEQUENCIAL_PAGAMENTO = 2",
         "Já existe um pagamento enviado com este nome de arquivo. Informe outro nome."},
        {"UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET NUMERO_PAGAMENTO = 31 WHERE SEQUENCIAL_PAGAMENTO = 2",
         "Já existe um pagamento da empresa com este número."},
    };
    for (const auto& [comando, mensagem] : recusas)
        try {
            // A statement that is accepted raises nothing and reaches ADD_FAILURE. A refused one
            // skips it, and the database's raw message is passed through the host's translation
            // before the comparison.
            Sql(comando);
            ADD_FAILURE() << "accepted: " << comando.toStdString();
        } catch (const EDatabaseError& erro) {
            EXPECT_EQ(TraduzMensagemErro(QString::fromUtf8(erro.what())), mensagem);
        }
}

// Joined without a separator, the folder's name would run into the file's name and the file would
// land one level up. The path in the message must be the same as when the slash is stored.
TEST_F(Envio, AFolderStoredWithoutItsSeparatorTakesTheFileInside)
{
    Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P",
        {{"P", pasta.chopped(1)}});
    Prepara(1);
    user.Expect("Arquivo " + pasta + Nome() + ".REM gerado !");
    GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha);
    EXPECT_EQ(ListFiles(pasta), QStringList{Nome() + ".REM"});
    EXPECT_EQ(Situacao(1), "E|" + Nome());
}

// Three ways of having no usable folder. A path that does not exist gives an error naming the
// file, while a null path and one made of blanks are both treated as not configured and give the
// user a message. The payment stays unsent in each case.
TEST_F(Envio, AMissingFolderChangesNothing)
{
    Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P",
        {{"P", Pasta("NaoExiste/")}});
    Prepara(1);
    EXPECT_ERROR(GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha),
                 "gravar o arquivo \"" + Pasta("NaoExiste/"));
    EXPECT_EQ(Situacao(1), "A|");

    Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = NULL");
    Prepara(1);
    user.Expect("É necessário parametrizar o diretório do arquivo de remessa!");
    EXPECT_THROW(GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha), EAbort);
    EXPECT_EQ(Situacao(1), "A|");

    // Three blanks are not null for the database, so this value gets past a plain null test. It is
    // tried through another bank's writer and payment 2, which shows that the check is not tied to
    // one layout.
    Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '   '");
    Prepara(2);
    user.Expect("É necessário parametrizar o diretório do arquivo de remessa!");
    EXPECT_THROW(GeraPagamentoEletronicoBrasil(F_Enviar_Pagamento_Banco, senha), EAbort);
    EXPECT_EQ(Situacao(2), "A|");
}

// Uses a layout made for the test, whose writing step stores one record and then fails. Nothing
// may be visible in the folder afterwards, so the records written before the failure must not
// stand under the final name.
TEST_F(Envio, AnErrorHalfwayLeavesNoFileAndNoUpdate)
{
    Prepara(1);
    // A layout has two parts: Verifica, which gets the items to check, and Escreve, which writes
    // the records. The empty check accepts everything, so the send goes on to the writing.
    const Leiaute quebra{.Verifica = [](Remessa&, TDataSet&) {},
                         .Escreve =
                             [](Remessa& r) {
                                 r.Grava(QString(240, '0'));
                                 Raise("Disco cheio");
                             }};
    EXPECT_ERROR(GeraRemessa(F_Enviar_Pagamento_Banco, senha, quebra), "Disco cheio");
    EXPECT_TRUE(ListFiles(pasta).isEmpty());
    EXPECT_EQ(Situacao(1), "A|");
}

// When the database refuses to record the file, whether it is the account's counter or the payment's mark, the bank's
// folder is left empty, so that the bank's transfer program cannot send what the next run writes again.
TEST_F(Envio, AFileWhoseRecordingFailsIsNotLeftInTheBankFolder)
{
    // Each table is blocked in turn, because the send updates both and either may fail. In both
    // cases the file must be gone, and for the second table the other update must not remain
    // either.
    for (const char* tabela : {"PARAMETRO_PAGAMENTO_ELETRONICO", "PAGAMENTO_ELETRONICO"}) {
        SCOPED_TRACE(tabela);
        // The trigger refuses any update of the table, so it is created after the fixture has
        // stored its folder there and dropped before the next case. If it stayed, the successful
        // send at the end would be refused too.
        Sql(QString("CREATE OR REPLACE TRIGGER TALVO_FIN.TESTE_RECUSA BEFORE UPDATE ON TALVO_FIN.%1 FOR EACH ROW "
                    "BEGIN RAISE_APPLICATION_ERROR(-20001, 'Registro bloqueado por outra sessão'); END;")
                .arg(tabela));
        Prepara(1);
        EXPECT_ERROR(GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha),
                     "Registro bloqueado por outra sessão");
        EXPECT_EQ(ListFiles(pasta), QStringList());
        EXPECT_EQ(Situacao(1), "A|");
        F_Enviar_Pagamento_Banco.Free();
        Sql("DROP TRIGGER TALVO_FIN.TESTE_RECUSA");
    }
    // The counter was not raised either: the file that is recorded takes the same name.
    Prepara(1);
    user.Expect("Arquivo " + pasta + Nome(0) + ".REM gerado !");
    GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha);
    EXPECT_EQ(ListFiles(pasta), QStringList{Nome(0) + ".REM"});
    EXPECT_EQ(Situacao(1), "E|" + Nome(0));
}

// The layout writes a file that breaks several rules at once, and the check that reads it back
// reports them one after another. The four messages are queued in the order they appear.
TEST_F(Envio, AFileThatFailsItsCheckIsKeptButNotSent)
{
    // The next run meets that file, and proposes the same name.
    Prepara(1);
    const Leiaute curto{.Verifica = [](Remessa&, TDataSet&) {},
                        .Escreve =
                            [](Remessa& r) {
                                // The record has 1 + 497 + 1 = 499 characters, one short of 500,
                                // so its length is reported. It is also the only record, so there
                                // is no trailer and no title.
                                r.Grava("0" + QString(497, ' ') + "1");
                                // The total is set without writing an item worth that amount. The
                                // sum found in the file therefore differs from it, which brings
                                // the last of the four messages.
                                r.Senha.ValorTotalPagar = 10;
                            }};
    user.Expect("Arquivo com erro na linha 1 (Tamanho inválido).\nTente gerá-lo novamente!");
    user.Expect("Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!");
    user.Expect("A quantidade de títulos que deveriam ser enviados ao banco,\nnão confere com a quantidade gerada!");
    user.Expect("O Valor Total a Pagar não confere com a soma \ndos valores de pagamento de cada título!");
    GeraRemessa(F_Enviar_Pagamento_Banco, senha, curto);
    // Compare with a database failure, where the file is removed: here it stays for the user to
    // look at, and the payment just keeps its unsent status.
    EXPECT_TRUE(FileExists(pasta + Nome() + ".REM"));
    EXPECT_EQ(Situacao(1), "A|");
}

// The stored CPF has the check digits 00 where 15 would hold. The check must ignore it while the
// setting is null or 0 and log it when the setting is 1.
TEST_F(Envio, ChecksTheSupplierDocumentOnlyWhenAsked)
{
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET CGC = '05381649200' WHERE CODIGO_FORNECEDOR = 403");
    for (const char* valor : {"NULL", "0"}) {
        Sql(QString("UPDATE TALVO.CONFIG_TALVO SET VALIDAR_CNPJ_CPF = %1").arg(valor));
        Prepara(1);
        // Calls the check directly, item by item, without writing a file. That way the log can be
        // looked at without the cancel that a rejected item causes in a full send.
        Remessa remessa(F_Enviar_Pagamento_Banco, senha);
        for (TDataSet& item : CriaQuery(F_Enviar_Pagamento_Banco->SqlArquivo,
                                        {{"SEQUENCIAL_PAGAMENTO", 1}, {"DATA_PAGAMENTO", Today()}}))
            remessa.VerificaDocumento(item);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.LOG_REMESSA_PAGFOR").AsInteger(), 0) << valor;
    }

    Sql("UPDATE TALVO.CONFIG_TALVO SET VALIDAR_CNPJ_CPF = 1");
    // The form prepared in the loop is used again and just the Remessa is new, so the changed
    // setting must be noticed without another Prepara.
    Remessa remessa(F_Enviar_Pagamento_Banco, senha);
    for (TDataSet& item :
         CriaQuery(F_Enviar_Pagamento_Banco->SqlArquivo, {{"SEQUENCIAL_PAGAMENTO", 1}, {"DATA_PAGAMENTO", Today()}}))
        if (item["TIPO"].AsString() == "D")
            remessa.VerificaDocumento(item);
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_PAGAR || '|' || CODIGO_FORNECEDOR || '|' || OBSERVACAO "
                      "FROM TALVO_FIN.LOG_REMESSA_PAGFOR"),
              QStringList{"2|403|CPF 05381649200 está inválido!"});
}

// The items are grouped by service and form of launch, each group between a header and a trailer
// of its own. "C01010" opens the batch of the credit and "C98310" that of the boleto; batches are
// numbered from 0001, and record numbers start again at 00001 in each.
TEST_F(Envio, WritesTheBancoDoBrasilFileInBatches)
{
    Prepara(2);
    const QString caminho = pasta + Nome() + ".REM";
    user.Expect("Arquivo " + caminho + " gerado !");
    GeraPagamentoEletronicoBrasil(F_Enviar_Pagamento_Banco, senha);

    const QStringList linhas = Linhas(caminho);
    EXPECT_EQ(Tipos(linhas),
              QStringList({"00100000", "00100011C01010", "0010001300001A", "0010001300002B", "00100015",
                           "00100021C98310", "0010002300001J", "0010002300002J", "00100025", "00199999"}));

    // Document type, CNPJ and the agreement's block fill columns 18 to 52: 1 + 14 + 9 + 4 + 7 = 35
    // characters.
    EXPECT_EQ(linhas[0].mid(17, 35), "2"
                                     "48217365000107"
                                     "000284391"
                                     "0126"
                                     "       ");
    EXPECT_EQ(linhas[0].mid(52, 20), "04321"
                                     "4"
                                     "000000015230"
                                     "7 ");
    // Only a to z are made capitals before the accents go.
    EXPECT_EQ(linhas[0].mid(72, 30), "FRIGORIFICO VALE DO JATOBA LTD");

    // The supplier at Banco do Brasil itself: no clearing house.
    const QString a = linhas[2];
    // The record's number within its batch. The credit takes two records, segment A as 00001 and
    // segment B as 00002, so the counter goes up by record and not by item.
    EXPECT_EQ(a.mid(8, 5), "00001");
    EXPECT_EQ(a.mid(17, 26), "000"
                             "001"
                             "02936"
                             "0"
                             "000000070415"
                             "6 ");
    EXPECT_EQ(a.mid(43, 30), "AGROPECUARIA CAMPO SERENO LTDA");
    EXPECT_EQ(a.mid(73, 20), QString("3").leftJustified(20));
    EXPECT_EQ(a.mid(93, 8), FormatDateTime("ddmmyyyy", Today()));
    EXPECT_EQ(a.mid(119, 15), "000000002674000");
    EXPECT_EQ(linhas[3].mid(8, 5), "00002");
    EXPECT_EQ(linhas[3].mid(17, 15), "2"
                                     "57913026000148");
    // The batch trailer counts its header, segments A and B and itself, which makes 4, and gives
    // the batch's sum, 2674.00, in eighteen digits.
    EXPECT_EQ(linhas[4].mid(17, 24), "000004"
                                     "000000000002674000");

    // A boleto of Itaú without a stated amount: the code is rebuilt, with a factor of four digits after 21/02/2025.
    const QString j = linhas[6];
    const QString codigo = j.mid(17, 44);
    // The factor is the number of days from 7 October 1997 to the due date, here five days from
    // today. It has four digits, so after 9999 it starts again at 1000: day 10000 gives (10000 -
    // 1000) % 9000 + 1000 = 1000, and day 10001 gives 1001.
    qint64 fator = Trunc(Today() + 5 - EncodeDate(1997, 10, 7));
    fator = fator > 9999 ? (fator - 1000) % 9000 + 1000 : fator;
    // The bar code is compared in pieces: four characters of bank and currency, then from index 5
    // the factor and the amount 3275.40 in ten digits, then the free field of 25. The character at
    // index 4 is the check digit, left out here and verified by ValidaDVCodigoBarras, as it
    // changes with the day the test runs.
    EXPECT_EQ(codigo.left(5 - 1), "3419");
    EXPECT_EQ(codigo.mid(5, 14), QString("%1").arg(fator, 4, 10, QChar('0')) + "0000327540");
    EXPECT_EQ(codigo.right(25), "1090012345678102945512000");
    EXPECT_TRUE(ValidaDVCodigoBarras(codigo));
    EXPECT_EQ(j.mid(222, 2), "09");
    EXPECT_EQ(linhas[7].mid(17, 3), "52"
                                    "2");
    EXPECT_EQ(linhas[7].mid(75, 16), "2"
                                     "026541839000120");

    // The file trailer counts two batches and ten records, the file's own header and trailer
    // included.
    EXPECT_EQ(linhas[9].mid(17, 12), "000002"
                                     "000010");
    EXPECT_EQ(Situacao(2), "E|" + Nome());
}

// Nothing in the check stage rejects the missing service, so the file is written with the boleto's
// batch alone. The comparison of totals after writing is what notices the lost 2674.00, and the
// file stays while the payment is not marked.
TEST_F(Envio, AnItemInNoBatchKeepsTheBancoDoBrasilPaymentFromBeingSent)
{
    // Without a service type the title falls in no batch; its amount is then missing from the file.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 3");
    Prepara(2);
    user.Expect("O Valor Total a Pagar não confere com a soma \ndos valores de pagamento de cada título!");
    GeraPagamentoEletronicoBrasil(F_Enviar_Pagamento_Banco, senha);
    // File header, batch header, the two records of the boleto, batch trailer and file trailer.
    EXPECT_EQ(Linhas(pasta + Nome() + ".REM").size(), 6);
    EXPECT_EQ(Situacao(2), "A|");
}

TEST_F(Envio, RefusesBancoDoBrasilFormsOfLaunchThatDoNotFitTheService)
{
    // Title 3 gets the supplier service with a form of launch for savings accounts. Title 4 keeps
    // its form for boletos but loses the service 98 that goes with it. Each breaks its own rule,
    // so both must be logged before the send is cancelled.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET FINALIDADE_DOC = '20' WHERE SEQUENCIAL_TITULO_PAGAR = 3");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '05' WHERE ID_TITULO_PAGAR_MODALIDADE = 3");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET FINALIDADE_DOC = '01' WHERE SEQUENCIAL_TITULO_PAGAR = 4");
    Prepara(2);
    user.Expect("Envio do arquivo cancelado !");
    EXPECT_THROW(GeraPagamentoEletronicoBrasil(F_Enviar_Pagamento_Banco, senha), EAbort);
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_PAGAR || '|' || OBSERVACAO FROM TALVO_FIN.LOG_REMESSA_PAGFOR "
                      "ORDER BY SEQUENCIAL_TITULO_PAGAR"),
              QStringList({"3|Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de "
                           "fornecedor)!",
                           "4|Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento "
                           "diversos)!"}));
    EXPECT_TRUE(ListFiles(pasta).isEmpty());
}

TEST_F(Envio, ABancoDoBrasilBoletoWhoseFreeFieldIsOnlyBlanksIsRefused)
{
    // The service that fits this form of launch is set explicitly, so the other rule has nothing
    // to log. The blank free field is then the single cause of the refusal, and the log must hold
    // exactly one row.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET FINALIDADE_DOC = '98' WHERE SEQUENCIAL_TITULO_PAGAR = 4");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET CAMPO_LIVRE = '   ' WHERE SEQUENCIAL_TITULO_PAGAR = 4");
    Prepara(2);
    user.Expect("Envio do arquivo cancelado !");
    EXPECT_THROW(GeraPagamentoEletronicoBrasil(F_Enviar_Pagamento_Banco, senha), EAbort);
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_PAGAR || '|' || OBSERVACAO FROM TALVO_FIN.LOG_REMESSA_PAGFOR"),
              QStringList({"4|Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo "
                           "Livre)!"}));
}

// A credit paid late and a tax, in two batches. The late credit matters most: its charges must be
// told to the bank apart from the amount, and the totals must still agree with the screen and with
// the title's amount due.
TEST_F(Envio, WritesTheBancoRealFileAfterEmptyingTheLog)
{
    // A row left in the log by another send must not count as a reject of this one, or the file
    // would be cancelled for a fault that its own items do not have.
    GravaLogRemessaPagfor("de uma remessa anterior", 1, 402);
    Prepara(3);
    const QString caminho = pasta + Nome() + ".REM";
    user.Expect("Arquivo " + caminho + " gerado !");
    GeraPagamentoEletronicoReal(F_Enviar_Pagamento_Banco, senha);

    const QStringList linhas = Linhas(caminho);
    EXPECT_EQ(Tipos(linhas), QStringList({"35600000", "35600011C01030", "3560001300001A", "3560001300002B", "35600015",
                                          "35600021C01160", "3560002300001N", "35600025", "35699999"}));
    EXPECT_EQ(linhas[0].mid(32, 20), "1503"
                                     "5831204"
                                     "PG       ");
    // Each batch header repeats the file header's columns 18 to 72, this bank's account block among them.
    EXPECT_EQ(linhas[1].mid(17, 55), linhas[0].mid(17, 55));
    EXPECT_EQ(linhas[5].mid(17, 55), linhas[0].mid(17, 55));
    EXPECT_EQ(linhas[0].mid(102, 30), QString("ABN AMRO REAL S.A.").leftJustified(30));
    EXPECT_EQ(linhas[1].mid(13, 3), "030");
    EXPECT_EQ(linhas[5].mid(13, 3), "010") << "a tax";

    // Paid three days late: segment A carries the face value and segment B the interest and the fine, which the bank
    // adds to it; they never come out of it.
    const QString a = linhas[2];
    EXPECT_EQ(a.mid(17, 26), "700"
                             "237"
                             "01184"
                             "3"
                             "000000093026"
                             "1 ");
    EXPECT_EQ(a.mid(93, 8), FormatDateTime("ddmmyyyy", Today() - 3));
    EXPECT_EQ(a.mid(119, 15), "000000000215000");
    // Three amounts of zero, then the interest, 6.45, and the fine, 43.00, in fifteen digits each.
    // Segment A above has 2150.00, the value without these two.
    EXPECT_EQ(linhas[3].mid(127, 98), "00000000"
                                      "000000000000000"
                                      "000000000000000"
                                      "000000000000000"
                                      "000000000000645"
                                      "000000000004300" +
                                          QString(15, ' '));
    EXPECT_EQ(linhas[4].mid(17, 24), "000004"
                                     "000000000000215000");
    // What the screen says the file carries is what its batches add up to, and the bank pays the title's amount due.
    EXPECT_EQ(Currency(StrToInt(linhas[4].mid(23, 18)) + StrToInt(linhas[7].mid(23, 18))) / 100,
              F_Enviar_Pagamento_Banco->Q_Pagamento["VALOR_ARQUIVO"].AsCurrency());
    // Face value, interest and fine come to 2199.45, which must be what the database itself
    // computes as the title's updated value for today.
    EXPECT_EQ(Currency(2150) + Currency(6.45) + Currency(43),
              Scalar("SELECT TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(5, TRUNC(SYSDATE)) FROM DUAL").AsCurrency());

    const QString n = linhas[6];
    EXPECT_EQ(n.mid(110, 64), "5952  "
                              "01"
                              "57913026000148"
                              "16"
                              "31052025"
                              "00000000000000000"
                              "000000000098000");
    EXPECT_EQ(linhas[8].mid(17, 12), "000002"
                                     "000009");
    EXPECT_EQ(Situacao(3), "E|" + Nome());
}

// A vehicle tax carries the plate as typed, letters and all: only its punctuation is dropped, and a short plate gets
// zeros in front.
TEST_F(Envio, BancoRealWritesAVehiclesPlateWithItsLetters)
{
    // Turns the tax item into a vehicle tax. The plate AB-1234 loses its dash and has six
    // characters left, so one zero fills the seventh place: 0AB1234. The town 3541 gets a zero in
    // the same way, to fill five places.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '26', EXERCICIO = '2025', "
        "RENAVAM = '123456789', UNIDADE_FEDERATIVA = 'SP', CODIGO_MUNICIPIO = '3541', PLACA = 'AB-1234', "
        "NUMERO_PARCELA_NOTIFICACAO = '3' WHERE ID_TITULO_PAGAR_MODALIDADE = 6");
    Prepara(3);
    const QString caminho = pasta + Nome() + ".REM";
    user.Expect("Arquivo " + caminho + " gerado !");
    GeraPagamentoEletronicoReal(F_Enviar_Pagamento_Banco, senha);

    const QString n = Linhas(caminho)[6];
    ASSERT_EQ(n.mid(13, 1), "N");
    // Modality, year, RENAVAM, state, town, plate, instalment and the licence's mark.
    EXPECT_EQ(n.mid(132, 31), QStringList({"26", "2025", "123456789", "SP", "03541", "0AB1234", "3", "1"}).join(""));
}

// This layout has no batches: one record for each item of 400 characters, between a header and a
// trailer. The credit and the boleto use the same record with different columns filled, so the
// test also looks at columns that must stay blank or zero.
TEST_F(Envio, WritesTheSafraFileWithAFormForEachKindOfPayment)
{
    Prepara(5);
    const QString caminho = pasta + Nome() + ".REM";
    user.Expect("Arquivo " + caminho + " gerado !");
    GeraPagamentoEletronicoSafra(F_Enviar_Pagamento_Banco, senha);

    const QStringList linhas = Linhas(caminho);
    ASSERT_EQ(linhas.size(), 4);
    for (const QString& linha : linhas)
        EXPECT_EQ(linha.size(), 400);
    EXPECT_EQ(linhas[0].left(46), "01REMESSA11PAGTOS FORNECED40871230S  0000095  ");
    // The company's name has 31 characters and its field 30, so the last letter is cut and the
    // bank's number follows at once.
    EXPECT_EQ(linhas[0].mid(46, 48), QString("FRIGORIFICO VALE DO JATOBA LTDA").left(30) + "422BANCO SAFRA    ");
    EXPECT_EQ(linhas[0].right(13), "S000035000001");

    // A TED to the supplier's account at Banco do Brasil.
    const QString ted = linhas[1];
    EXPECT_EQ(ted.left(37), "102"
                            "48217365000107"
                            "40871230"
                            "   "
                            "0000095"
                            "  ");
    EXPECT_EQ(ted.mid(37, 25), "D000000000000000000000008");
    EXPECT_EQ(ted.mid(62, 14), "57913026000148");
    EXPECT_EQ(ted.mid(76, 14), "01 90533     1");
    // The date and the amount, 18400.00 in thirteen digits, come right before the form of payment.
    // The same date and amount are written again from column 361, and the two places must agree.
    EXPECT_EQ(ted.mid(106, 36), "2C030000000008" + FormatDateTime("ddmmyy", Today()) + "0000001840000TED");
    EXPECT_EQ(ted.mid(142, 23), "001"
                                "0002936"
                                "000"
                                "0000070415");
    EXPECT_EQ(ted.mid(208, 8), "00000000");
    EXPECT_EQ(ted.mid(263, 30), QString("AGROPECUARIA CAMPO SERENO LTDA"));
    EXPECT_EQ(ted.mid(360, 23), FormatDateTime("ddmmyy", Today()) + "0000001840000R$  ");
    EXPECT_EQ(ted.right(6), "000002");

    // A boleto of another bank: the bar code as read, and its bank.
    const QString boleto = linhas[2];
    EXPECT_EQ(boleto.mid(106, 1), " ");
    EXPECT_EQ(boleto.mid(139, 6), "COB237");
    // Bank and currency 2379, check digit 1, factor 0000, an amount of ten zeros and the free
    // field. The bar code states no amount, so what is paid comes from the item.
    EXPECT_EQ(boleto.mid(303, 44), "23791000000000000002876090000012399100488710");
    EXPECT_EQ(boleto.mid(250, 13), "0000000000000");

    // The sum of both items is 19600.00. Taking away the credit's 18400.00 leaves 1200.00 for the
    // boleto, whose bar code carried zeros.
    EXPECT_EQ(linhas[3].mid(124, 15), "000000001960000");
    EXPECT_EQ(linhas[3].right(6), "000004");
    EXPECT_EQ(Situacao(5), "E|" + Nome());
}

// A single batch with one credit. It fixes how this bank's header treats a check digit of two
// characters and how its fields differ from the other batched layouts.
TEST_F(Envio, WritesTheHsbcFile)
{
    Prepara(4);
    const QString caminho = pasta + Nome() + ".REM";
    user.Expect("Arquivo " + caminho + " gerado !");
    GeraPagamentoEletronicoHSBC(F_Enviar_Pagamento_Banco, senha);

    const QStringList linhas = Linhas(caminho);
    EXPECT_EQ(Tipos(linhas),
              QStringList({"39900000", "39900011C01030", "3990001300001A", "3990001300001B", "39900015", "39999999"}));
    // The account's check digit "45": the account takes all of it but its last character.
    EXPECT_EQ(linhas[0].mid(17, 55), "2"
                                     "48217365000107"
                                     "318820" +
                                         QString(14, ' ') +
                                         "00472"
                                         " "
                                         "000000019374"
                                         "5"
                                         " ");
    EXPECT_EQ(linhas[0].mid(102, 30), QString("HSBC BANK BRASIL").leftJustified(30));
    EXPECT_EQ(linhas[0].mid(163, 14), "02001600CPGY2K");
    EXPECT_EQ(linhas[1].mid(222, 1), "N");

    const QString a = linhas[2];
    EXPECT_EQ(a.mid(17, 26), "700"
                             "237"
                             "01184"
                             " "
                             "000000093026"
                             "1"
                             " ");
    EXPECT_EQ(a.mid(43, 30), QString("EMBALAGENS GUAPURUVU LTDA").leftJustified(30));
    EXPECT_EQ(a.mid(73, 16), QString("7").leftJustified(16));
    EXPECT_EQ(a.mid(101, 34), "R$ " + QString(17, ' ') +
                                  "0000000532075"
                                  "N");
    EXPECT_EQ(linhas[3].mid(17, 15), "2"
                                     "44068371000180");
    EXPECT_EQ(linhas[3].mid(117, 8), "13015904");

    // The amount has fifteen digits after three blanks here, where other batched layouts of these
    // tests use eighteen digits. Filling the blanks with zeros would make a different record.
    EXPECT_EQ(linhas[4].mid(17, 24), "000004"
                                     "   "
                                     "000000000532075");
    EXPECT_EQ(linhas[5].mid(17, 12), "000001"
                                     "000006");
    EXPECT_EQ(Situacao(4), "E|" + Nome());
}

// Without a service type the payment's one title goes into no batch. The trailer then counts 0
// batches and 2 records, and the payment stays unsent although the file was written.
TEST_F(Envio, AnHsbcPaymentWithoutBatchesIsNotSent)
{
    // Only the file's header and trailer are written, and the check misses the batch.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 7");
    Prepara(4);
    user.Expect("Problemas com o Header do Lote, tente gerá-lo novamente!");
    GeraPagamentoEletronicoHSBC(F_Enviar_Pagamento_Banco, senha);
    const QStringList linhas = Linhas(pasta + Nome() + ".REM");
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[1].mid(17, 12), "000000"
                                     "000002");
    EXPECT_EQ(Situacao(4), "A|");
}

// Calls AjustesDoTitulo on one title under nine sets of terms, without writing a file. The
// additions and deductions it gives are what the layouts add to or take from a title's value.
TEST_F(Envio, ChargesAndDiscountsOfATitle)
{
    struct Caso {
        const char* titulo;
        // The expected results in reais. A case that concerns one of them sets the other to 0, so
        // an amount landing on the wrong side is noticed too.
        Currency acrescimos, deducoes;
    };
    // Title 1 pays 4380,60; the dates count from today, the payment's date.
    const Caso casos[] = {
        {"ABATIMENTO = 10, DESCONTO = 5, DATA_DESCONTO = TRUNC(SYSDATE) + 5, DESCONTO_DIARIO = 1, "
         "DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE) + 5",
         0, 15},
        {"DESCONTO = 5, DATA_DESCONTO = TRUNC(SYSDATE) + 5, DESCONTO_DIARIO = 1, "
         "DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE) + 5",
         0, 10},
        {"DESCONTO = 10, TIPO_DESCONTO = 'P', DATA_DESCONTO = TRUNC(SYSDATE)", 0, Currency(438.06)},
        {"DESCONTO = 5, DATA_DESCONTO = TRUNC(SYSDATE) - 1", 0, 0},
        {"DATA_VENCIMENTO = TRUNC(SYSDATE) - 2, DESPESAS = 7, MULTA = 3, VALOR_JUROS = 2", 10, 0},
        {"DATA_VENCIMENTO = TRUNC(SYSDATE) - 2, MULTA = 3, VALOR_JUROS = 2", 5, 0},
        {"DATA_VENCIMENTO = TRUNC(SYSDATE) - 2, DESPESAS = 7, MORA_DIARIA = 1", 9, 0},
        {"DESPESAS = 7, MULTA = 3, VALOR_JUROS = 2", 7, 0},
        {"DATA_VENCIMENTO = TRUNC(SYSDATE) - 3, MORA_DIARIA = 1.5, VALOR_JUROS = 2", Currency(6.5), 0},
    };
    Prepara(1);
    // For the additions: a title two days late with expenses adds 7 + 3 = 10, leaving VALOR_JUROS
    // out, and without expenses it adds 3 + 2 = 5. Daily interest counts the days late: 7 + 2 x 1
    // = 9, and 3 x 1.5 + 2 = 6.5. Before the title is late just the expenses count, 7.
    for (const Caso& caso : casos) {
        // Puts back every term the cases change, so that nothing from the case before stays in the
        // title. Both dates return to today, which means neither early nor late.
        Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET DESPESAS = 0, MULTA = 0, VALOR_JUROS = 0, MORA_DIARIA = 0, ABATIMENTO = 0, "
            "DESCONTO = 0, TIPO_DESCONTO = NULL, DATA_DESCONTO = NULL, DESCONTO_DIARIO = 0, "
            "DATA_VENCIMENTO = TRUNC(SYSDATE), DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE) WHERE SEQUENCIAL_TITULO_PAGAR = 1");
        Sql(QString("UPDATE TALVO_FIN.TITULO_PAGAR SET %1 WHERE SEQUENCIAL_TITULO_PAGAR = 1").arg(caso.titulo));
        Remessa remessa(F_Enviar_Pagamento_Banco, senha);
        // A condition is appended to the host's own query, which works as long as its text ends
        // before any WHERE or ORDER BY of the outer level and names its rows V. The query is
        // opened after the updates, so it reads this case's terms.
        auto itens = CriaQuery(F_Enviar_Pagamento_Banco->SqlArquivo + " WHERE V.SEQUENCIAL_TITULO_PAGAR = 1",
                               {{"SEQUENCIAL_PAGAMENTO", 1}, {"DATA_PAGAMENTO", Today()}});
        const remessa_pagamento::Ajustes ajustes = remessa_pagamento::AjustesDoTitulo({remessa, itens});
        EXPECT_EQ(ajustes.acrescimos, caso.acrescimos) << caso.titulo;
        EXPECT_EQ(ajustes.deducoes, caso.deducoes) << caso.titulo;
    }
}

// Two payments of the same date go to two different banks, and the second gets number 1. The
// number therefore runs across banks, and without that the second file would meet the first one's
// name in the shared folder.
TEST_F(Envio, NumbersTheFilesOfAPaymentDateOneAfterAnother)
{
    Prepara(1);
    user.Expect("Arquivo " + pasta + Nome(0) + ".REM gerado !");
    GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha);
    F_Enviar_Pagamento_Banco.Free();

    Prepara(2);
    user.Expect("Arquivo " + pasta + Nome(1) + ".REM gerado !");
    GeraPagamentoEletronicoBrasil(F_Enviar_Pagamento_Banco, senha);
    EXPECT_EQ(Situacao(2), "E|" + Nome(1));
}

// Checks the item query itself, which the writers read their fields from. A column taken from the
// supplier's record or from the bar code where the modality's row should win would send the money
// elsewhere, with no error to show it.
TEST_F(Envio, ItemsCarryTheModalityRowAsTheEditorStoresIt)
{
    // A credit goes to the payee's bank that the row names; a boleto to the bank of its own bar-code pieces, which
    // stand before the pieces of the bar code itself.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = 341, CODIGO_AGENCIA_FORNECEDOR = '4321', "
        "DIGITO_AGENCIA_FORNECEDOR = '7', CONTA_CORRENTE_FORNECEDOR = '998877', DIGITO_CONTA_FORNECEDOR = '5', "
        "INSCRICAO_ESTADUAL = '562.118.190.114' WHERE ID_TITULO_PAGAR_MODALIDADE = 1");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = 1, CAMPO_LIVRE = "
        "'1111122222333334444455555', FATOR_VENCIMENTO = '9876', DIGITO_CODIGO_BARRA = '3' "
        "WHERE ID_TITULO_PAGAR_MODALIDADE = 2");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET TAXA_BOLETO = 3.5, DATA_DESCONTO = TRUNC(SYSDATE) + 2 "
        "WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    Prepara(1);
    // The order puts the credit of modality 1 before the boleto of modality 2, and the two ASSERT
    // checks on the identifier make sure of it before the fields are compared.
    auto itens = CriaQuery(F_Enviar_Pagamento_Banco->SqlArquivo + " ORDER BY V.TIPO, V.SEQUENCIAL_ITEM_PAGAMENTO",
                           {{"SEQUENCIAL_PAGAMENTO", 1}, {"DATA_PAGAMENTO", Today()}});
    // Joins the named fields of the current row. The query is captured by reference, so after Next
    // the same function reads the second item.
    const auto campos = [&](const QStringList& nomes) {
        QStringList valores;
        for (const QString& nome : nomes)
            valores << itens[nome].AsString();
        return valores.join("|");
    };
    ASSERT_EQ(itens["ID_TITULO_PAGAR_MODALIDADE"].AsInteger(), 1);
    EXPECT_EQ(campos({"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                      "CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE", "INSCRICAO_ESTADUAL_TRIBUTO", "DATA_DESCONTO"}),
              "341|4321|7|998877|5|562.118.190.114|" + FormatDateTime("yyyymmdd", Today() + 2));
    EXPECT_EQ(itens["TAXA_BOLETO"].AsCurrency(), Currency(3.5));
    itens.Next();
    ASSERT_EQ(itens["ID_TITULO_PAGAR_MODALIDADE"].AsInteger(), 2);
    // The row says bank 1 for the supplier, but a boleto must give 237, the bank of its bar code.
    // The free field, factor and check digit come from the row's own pieces as they were typed.
    EXPECT_EQ(campos({"CODIGO_BANCO_FORNECEDOR", "CAMPO_LIVRE", "FATOR_VENCIMENTO", "DIGITO_CODIGO_BARRA", "MOEDA"}),
              "237|1111122222333334444455555|9876|3|9");
}

// Three refusals from two items. The boleto lacks both its wallet and its number, and the transfer
// points to an account whose check digit has been removed. The transfer has no title, so it is
// logged under title 0.
TEST_F(Envio, RefusesHsbcItemsWithoutTheirBankData)
{
    // An HSBC boleto needs its wallet and the bank's number; a DOC needs the payee's account.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '31', CODIGO_BANCO = 399 "
        "WHERE ID_TITULO_PAGAR_MODALIDADE = 7");
    Sql("INSERT INTO TALVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA "
        "(ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_DESTINO, MODALIDADE_PAGAMENTO, "
        "FINALIDADE_DOC, VALOR) VALUES (2, 4, 1, '03', '01', 100)");
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET DIGITO_CONTA = NULL WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    Prepara(4);
    user.Expect("Envio do arquivo cancelado !");
    EXPECT_THROW(GeraPagamentoEletronicoHSBC(F_Enviar_Pagamento_Banco, senha), EAbort);
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_PAGAR || '|' || OBSERVACAO FROM TALVO_FIN.LOG_REMESSA_PAGFOR "
                      "ORDER BY SEQUENCIAL_TITULO_PAGAR, OBSERVACAO"),
              QStringList({"0|Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!",
                           "7|O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!",
                           "7|O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"}));
}

// Three batches, each with a record form of its own: a credit with segments A and B, a tax with N
// and B, and a boleto with two J records and a B. Fifteen records in all, which the file trailer
// must also say.
TEST_F(Envio, WritesTheItauFileInBatchesOfTheirOwnForms)
{
    Prepara(41);
    const QString caminho = pasta + Nome() + ".REM";
    user.Expect("Arquivo " + caminho + " gerado !");
    GeraPagamentoEletronicoItau(F_Enviar_Pagamento_Banco, senha);

    const QStringList linhas = Linhas(caminho);
    QStringList tipos;
    for (const QString& linha : linhas) {
        EXPECT_EQ(linha.size(), 240);
        // Joins batch number, record type and the segment letter in column 14. In a batch header
        // that column holds a 0, so the first batch's header reads "000110" and its trailer, blank
        // there, reads "00015".
        tipos << linha.mid(3, 5) + linha.mid(13, 1).trimmed();
    }
    EXPECT_EQ(tipos, QStringList({"00000", "000110", "00013A", "00013B", "00015", "000210", "00023N", "00023B", "00025",
                                  "000310", "00033J", "00033J", "00033B", "00035", "99999"}));
    EXPECT_EQ(ReadFile(caminho).size(), 15 * 242) << "one byte for each character";

    const QString header = linhas[0];
    EXPECT_EQ(header.mid(14, 18), "080"
                                  "2"
                                  "48217365000107");
    EXPECT_EQ(header.mid(52, 20), "07412"
                                  " "
                                  "000000030562"
                                  " "
                                  "0");
    EXPECT_EQ(header.mid(72, 60), "FRIGORIFICO VALE DO JATOBA LTD" + QString("BANCO ITAU SA").leftJustified(30));
    EXPECT_EQ(header.mid(142, 9), "1" + FormatDateTime("ddmmyyyy", Today()));
    EXPECT_EQ(linhas[1].mid(8, 9), "C2041040 ");

    // The credit goes to Campo Sereno's account at Banco do Brasil.
    const QString a = linhas[2];
    EXPECT_EQ(a.mid(8, 9), "00001A000");
    EXPECT_EQ(a.mid(17, 26), "000"
                             "001"
                             "02936"
                             " "
                             "000000070415"
                             " 6");
    EXPECT_EQ(a.mid(43, 30), "AGROPECUARIA CAMPO SERENO LTDA");
    EXPECT_EQ(a.mid(73, 20), QString("41").leftJustified(20));
    EXPECT_EQ(a.mid(93, 11), FormatDateTime("ddmmyyyy", Today()) + "009");
    EXPECT_EQ(a.mid(119, 15), "000000001825000");
    EXPECT_EQ(a.mid(203, 14), "57913026000148");
    const QString b = linhas[3];
    EXPECT_EQ(b.mid(17, 15), "2"
                             "57913026000148");
    EXPECT_EQ(b.mid(127, 100), QString("FINANCEIRO@CAMPOSERENO.EXAMPLE").leftJustified(100));
    EXPECT_EQ(linhas[4].mid(17, 42), "000004"
                                     "000000000001825000"
                                     "000000000000000000");

    // The federal tax, in its DARF form.
    const QString n = linhas[6];
    EXPECT_EQ(n.mid(17, 29), "02"
                             "1708"
                             "2"
                             "48217365000107"
                             "30112026");
    EXPECT_EQ(n.mid(46, 17), "00000000000000771");
    // Four amounts of fourteen digits, the first and the last being 512.30 with two zeros between
    // them. The batch trailer repeats the same four as sums, and with one tax in the batch they
    // must be equal.
    EXPECT_EQ(n.mid(63, 56), "00000000051230"
                             "00000000000000"
                             "00000000000000"
                             "00000000051230");
    EXPECT_EQ(n.mid(165, 30), QString("FRIGORIFICO VALE DO JATOBA").leftJustified(30));
    EXPECT_EQ(linhas[7].mid(14, 18), QString(18, ' '));
    EXPECT_EQ(linhas[8].mid(17, 62), "000004"
                                     "00000000051230"
                                     "00000000000000"
                                     "00000000000000"
                                     "00000000051230");

    // Rota Fria's boleto, three days late: the face value is paid, and the interest is told apart.
    const QString j = linhas[10];
    EXPECT_EQ(j.mid(17, 44), "3419"
                             "5"
                             "1000"
                             "0000120000"
                             "1090012345678102945512000");
    // The title's value 1200.00, then a zero for deductions, then the additions, 4.80. The amount
    // paid, further along the record, is 1200.00 and not 1204.80.
    EXPECT_EQ(j.mid(99, 45), "000000000120000"
                             "000000000000000"
                             "000000000000480");
    EXPECT_EQ(j.mid(152, 15), "000000000120000");
    EXPECT_EQ(linhas[11].mid(17, 3), "52"
                                     "2");
    EXPECT_EQ(linhas[12].mid(8, 6), "00003B");
    EXPECT_EQ(linhas[13].mid(17, 24), "000005"
                                      "000000000000120000");

    // Three batches and fifteen records. The records of each batch are 4, 4 and 5 with their
    // headers and trailers, which makes 13, and the file's own two complete the count.
    EXPECT_EQ(linhas[14].mid(17, 12), "000003"
                                      "000015");
    EXPECT_EQ(Situacao(41), "E|" + Nome());
}

// A check digit may be the letter X: the file header writes it in capitals.
TEST_F(Envio, ItauWritesAnAccountsCheckDigitXInTheFileHeader)
{
    // The digit is stored in lower case on purpose. It stands in the last of the twenty columns,
    // where the other test has a 0, and those before it must not move.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET DIGITO_CONTA = 'x' WHERE NUMERO_CONTA = '30562'");
    Prepara(41);
    user.Expect("gerado !");
    GeraPagamentoEletronicoItau(F_Enviar_Pagamento_Banco, senha);
    EXPECT_EQ(Linhas(pasta + Nome() + ".REM")[0].mid(52, 20), "07412"
                                                              " "
                                                              "000000030562"
                                                              " "
                                                              "X");
}

TEST_F(Envio, ItauWritesAVehiclesPlateWithItsLetters)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '25', EXERCICIO = '2026', "
        "RENAVAM = '123456789', UNIDADE_FEDERATIVA = 'SP', CODIGO_MUNICIPIO = '3541', PLACA = :PLACA, "
        "NUMERO_PARCELA_NOTIFICACAO = '3' WHERE ID_TITULO_PAGAR_MODALIDADE = 43",
        {{"PLACA", "ABC-1D23"}});
    // Leaves item 43, the tax, alone in the payment. Its batch is then the first one, so the tax
    // is in the third line of the file and not in the seventh as in the full payment.
    Sql("DELETE TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_ITEM_PAGAMENTO IN (41, 42)");
    Prepara(41);
    user.Expect("gerado !");
    GeraPagamentoEletronicoItau(F_Enviar_Pagamento_Banco, senha);

    const QString n = Linhas(pasta + Nome() + ".REM")[2];
    ASSERT_EQ(n.mid(13, 1), "N");
    EXPECT_EQ(n.mid(17, 2), "07");
    // A plate of the newer kind has seven characters without its dash, so no zero is added. The
    // town is still filled to five places.
    EXPECT_EQ(n.mid(38, 28), QStringList({"2026", "123456789", "SP", "03541", "ABC1D23", "3"}).join(""));
}

TEST_F(Envio, APixByQrCodeTakesFourRecordsOfItsOwn)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '47', "
        "PIX_QRCODE = '00020126580014br.gov.bcb.pix', CHAVE_PIX = 'campo@sereno.example' "
        "WHERE ID_TITULO_PAGAR_MODALIDADE = 41");
    // With the other items gone the file has eight lines: two headers, the four records under test
    // and two trailers, so the positions below are fixed.
    Sql("DELETE TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_ITEM_PAGAMENTO IN (42, 43)");
    Prepara(41);
    user.Expect("gerado !");
    GeraPagamentoEletronicoItau(F_Enviar_Pagamento_Banco, senha);

    const QStringList linhas = Linhas(pasta + Nome() + ".REM");
    ASSERT_EQ(linhas.size(), 8);
    // The four records are numbered 1 to 4 within the batch although they belong to one payment.
    // The batch trailer then counts them with its own header and itself, which gives 6.
    for (int registro = 1; registro <= 4; ++registro)
        EXPECT_EQ(linhas[1 + registro].mid(8, 5).toInt(), registro);
    // There is no bar code in this kind of payment, so its 44 columns are zeros. The QR code's
    // text goes into the fourth record, in 77 columns, and the key follows in 32, both filled with
    // blanks.
    EXPECT_EQ(linhas[4].mid(17, 44), QString(44, '0'));
    EXPECT_EQ(linhas[5].mid(131, 109), QString("00020126580014br.gov.bcb.pix").leftJustified(77) +
                                           QString("campo@sereno.example").leftJustified(32));
    EXPECT_EQ(linhas[6].mid(17, 6), "000006");
}

// Each title breaks one rule: the first has no service, and the second has a form of launch that
// needs the typed line. Both are logged in one pass, and the payment keeps its status.
TEST_F(Envio, RefusesItauItemsWithoutServiceOrTypedLine)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 41");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '13' WHERE ID_TITULO_PAGAR_MODALIDADE = 42");
    Prepara(41);
    user.Expect("Envio do arquivo cancelado !");
    EXPECT_THROW(GeraPagamentoEletronicoItau(F_Enviar_Pagamento_Banco, senha), EAbort);
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_PAGAR || '|' || OBSERVACAO FROM TALVO_FIN.LOG_REMESSA_PAGFOR "
                      "ORDER BY SEQUENCIAL_TITULO_PAGAR"),
              QStringList({"41|\"Tipo de Serviço\" inválido ou não preenchido!",
                           "42|\"Pagamento\" obriga que seja informado a linha digitável do boleto!"}));
    EXPECT_EQ(Situacao(41), "A|");
}

// One record for each item, of 320 characters, the last six being the record's number in the file.
// The loop checks that number against the position, so a record that is dropped or written twice
// is noticed.
TEST_F(Envio, WritesTheUnibancoFileWithItsControlNumbers)
{
    Prepara(42);
    const QString caminho = pasta + Nome() + ".REM";
    user.Expect("Arquivo " + caminho + " gerado !");
    GeraPagamentoEletronicoUnibanco(F_Enviar_Pagamento_Banco, senha);

    const QStringList linhas = Linhas(caminho);
    ASSERT_EQ(linhas.size(), 4);
    for (int i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(linhas[i].size(), 320);
        EXPECT_EQ(linhas[i].right(6).toInt(), i + 1);
    }
    EXPECT_EQ(linhas[0].left(36), "01REMESSA08CONTAS A PAGAR0512887766"
                                  "3");
    EXPECT_EQ(linhas[0].mid(66, 18), QString("409UNIBANCO").leftJustified(18));

    // The fine of the late credit is taken from what Guapuruvu is paid.
    const QString credito = linhas[1];
    EXPECT_EQ(credito.left(12), "2"
                                "0512"
                                "887766"
                                "3");
    EXPECT_EQ(credito.mid(29, 25), "904"
                                   "0237"
                                   "1184"
                                   "0000093026"
                                   "40"
                                   "71");
    // The amount after the fine, 3117.50 in thirteen digits.
    EXPECT_EQ(credito.mid(54, 13), "0000000311750");
    EXPECT_EQ(credito.mid(94, 30), QString("EMBALAGENS GUAPURUVU LTDA").leftJustified(30));
    EXPECT_EQ(credito.mid(196, 20), QString("AGENCIA BRADESCO").leftJustified(20));
    EXPECT_EQ(credito.mid(262, 18), "165982880002833432");
    EXPECT_EQ(credito.mid(280, 16), "02"
                                    "44068371000180");
    EXPECT_EQ(credito.mid(312, 2), "31");

    const QString boleto = linhas[2];
    EXPECT_EQ(boleto.mid(124, 44), "34198101400000980001090012345678102945512000");
    EXPECT_EQ(boleto.mid(262, 18), QString(18, '0')) << "no clearing house, so nothing to multiply by";

    // The trailer counts the two payments, not the records, then gives their sum and then the four
    // records. The credit's 3117.50 and the 980.00 of the boleto's bar code make 4097.50, so the
    // total uses the credit as paid, after its fine.
    EXPECT_EQ(linhas[3].left(26), "9"
                                  "000002"
                                  "0000000409750"
                                  "000004");
    EXPECT_EQ(Situacao(42), "E|" + Nome());
}

// Two titles with two faults each. A number made of a full stop and a free field of blanks are
// both counted as not filled in, so testing for null would not be enough.
TEST_F(Envio, RefusesUnibancoItemsThatTheFormOfLaunchDoesNotAllow)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '02', CODIGO_COMPENSACAO = '018' "
        "WHERE ID_TITULO_PAGAR_MODALIDADE = 44");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '30', NOSSO_NUMERO = '.', "
        "CAMPO_LIVRE = '   ' WHERE ID_TITULO_PAGAR_MODALIDADE = 45");
    // This row would show up in the list below if the send did not empty the log before checking
    // its own items.
    Sql("INSERT INTO TALVO_FIN.LOG_REMESSA_PAGFOR (OBSERVACAO) VALUES ('de um envio anterior')");
    Prepara(42);
    user.Expect("Envio do arquivo cancelado !");
    EXPECT_THROW(GeraPagamentoEletronicoUnibanco(F_Enviar_Pagamento_Banco, senha), EAbort);
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_PAGAR || '|' || OBSERVACAO FROM TALVO_FIN.LOG_REMESSA_PAGFOR "
                      "ORDER BY SEQUENCIAL_TITULO_PAGAR, OBSERVACAO"),
              QStringList({"44|Para esta modalidade Crédito em Conta deve ser informado no campo \"Câmaras de "
                           "Compensação\" a opção DOC ou TED!",
                           "44|Para esta modalidade Crédito em Conta o banco do favorecido deve ser 409-Unibanco!",
                           "45|É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!",
                           "45|É necessário informar o \"Nosso Número\" na modalidade de pagamento!"}));
    EXPECT_TRUE(ListFiles(pasta).isEmpty());
}

// This layout has no header: a record of 600 characters for the payment and a trailer of 100. The
// payment's amount is 100.00 and the trailer's total is 110.00, because the fine of 10.00 is taken
// from the first and not from the second.
TEST_F(Envio, WritesTheCitibankFilePayingLessTheFineButTotallingTheGrossValues)
{
    Prepara(43);
    const QString caminho = pasta + Nome() + ".REM";
    user.Expect("Arquivo " + caminho + " gerado !");
    GeraPagamentoEletronicoCitiBank(F_Enviar_Pagamento_Banco, senha);

    const QStringList linhas = Linhas(caminho);
    ASSERT_EQ(linhas.size(), 2);
    const QString pagamento = linhas[0];
    ASSERT_EQ(pagamento.size(), 600);
    EXPECT_EQ(pagamento.left(25), "PAY"
                                  "076"
                                  "0005533221" +
                                      FormatDateTime("yymmdd", Today()) + "018");
    EXPECT_EQ(pagamento.mid(25, 23), "000000000000046"
                                     "00000002");
    EXPECT_EQ(pagamento.mid(75, 15), "000000000010000");
    EXPECT_EQ(pagamento.mid(166, 30), QString("TRANSPORTES ROTA FRIA LTDA").leftJustified(30));
    EXPECT_EQ(pagamento.mid(312, 26), "001"
                                      "4321"
                                      "    "
                                      "000000000022871");
    EXPECT_EQ(pagamento.mid(433, 12), "0000000000"
                                      "00");

    ASSERT_EQ(linhas[1].size(), 100);
    EXPECT_EQ(linhas[1].left(63), "TRL"
                                  "000000000000001"
                                  "000000000011000"
                                  "000000000000000"
                                  "000000000000001");
    EXPECT_EQ(Situacao(43), "E|" + Nome());
}

namespace {

using Escritor = void (*)(TEnvio&, TSenha&);

/// Where a value of the payee reaches a writer: its payment, and the modality's column.
struct Campo {
    const char* banco;
    Escritor escreve;
    int pagamento;
    const char* coluna;
    // The longest value to try, counting the intruding character. It is the open end of the range
    // for the digits: with 10, there are 1 to 9 digits and one intruder, at most 10 characters.
    int largura;
};

const Campo CamposNumericos[] = {
    {"Safra", GeraPagamentoEletronicoSafra, 5, "CODIGO_AGENCIA_FORNECEDOR", 10},
    {"Safra", GeraPagamentoEletronicoSafra, 5, "CONTA_CORRENTE_FORNECEDOR", 20},
    {"Safra", GeraPagamentoEletronicoSafra, 5, "CODIGO_BARRA_BOLETO", 44},
    {"Citibank", GeraPagamentoEletronicoCitiBank, 43, "LINHA_DIGITAVEL_BOLETO", 48},
};

} // namespace

// A number of the layout holds digits only: a letter, a dash or a blank inside the payee's agency, account, bar code
// or typed line stops the file, naming the value, and the payment is not marked sent.
RC_GTEST_FIXTURE_PROP(Envio, ANumericFieldRefusesAnythingButDigits, ())
{
    const Campo& campo =
        CamposNumericos[*rc::gen::resize(rc::kNominalSize, rc::gen::inRange<size_t>(0, std::size(CamposNumericos)))];
    const QString digitos = *generated::TextOf(U"0123456789", *rc::gen::inRange(1, campo.largura));
    const QString intruso = *generated::TextOf(U"XA- ./", 1);
    // The position is one of the digits' own, so the intruder goes in front of a digit and never
    // after the last one.
    const int onde = *rc::gen::inRange<int>(0, static_cast<int>(digitos.size()));
    // Blanks at the ends are not an intrusion. With the digits 123, a blank in position 0 is
    // trimmed away and leaves a plain number, which RC_PRE discards, while in position 1 it gives
    // "1 23" and must be refused.
    const QString valor = (digitos.left(onde) + intruso + digitos.mid(onde)).trimmed();
    RC_PRE(valor != digitos.trimmed());
    RC_TAG(campo.banco, campo.coluna);

    Sql(QString("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET %1 = :V").arg(campo.coluna), {{"V", valor}});
    Prepara(campo.pagamento);
    try {
        campo.escreve(F_Enviar_Pagamento_Banco, senha);
    } catch (const Exception& erro) {
        // The message must quote the value as it was stored, since the user has to find it, and
        // must say which payment it belongs to. Then the folder and the status show that the
        // refusal came before anything was left behind.
        RC_ASSERT(erro.Message().contains("\"" + valor + "\""));
        RC_ASSERT(erro.Message().startsWith("Pagamento "));
        RC_ASSERT(erro.Message().endsWith("O arquivo não foi gerado."));
        RC_ASSERT(ListFiles(pasta).isEmpty());
        RC_ASSERT(Situacao(campo.pagamento) == QString("A|"));
        return;
    }
    // Reached when the writer returns without an error, that is, when it accepted the value.
    RC_FAIL("the file was written with " + valor.toStdString());
}

// While the send checks documents, each writer's CPF and CNPJ are those of a person or a company: 11 or 14 digits
// whose check digits hold, written with zeros in front; a fifteenth significant digit, a letter or wrong check digits
// stop the file. A company that has switched the check off sends the digits as they are stored, the first that fit.
TEST_F(Envio, APayeesDocumentIsCheckedOnlyWhenTheSendChecksDocuments)
{
    struct Caso {
        const char* documento;
        const char* comVerificacao; // empty when refused
        const char* semVerificacao;
    };
    // The third case shows the difference: 000052998224725 has fifteen digits. With the check on,
    // its leading zeros do not count, and the CPF is filled to fourteen again; with it off, the
    // first fourteen are taken as they stand, 00005299822472, and the last digit is lost. An empty
    // document is refused with the check on and becomes fourteen zeros without it.
    const Caso casos[] = {
        {"529.982.247-25", "00052998224725", "00052998224725"},
        {"57.913.026/0001-48", "57913026000148", "57913026000148"},
        {"000052998224725", "00052998224725", "00005299822472"},
        {"052998224725000", "", "05299822472500"},
        {"529.982.247-2X", "", "00005299822472"},
        {"52998224726", "", "00052998224726"},
        {"", "", "00000000000000"},
    };
    struct Escrita {
        const char* banco;
        Escritor escreve;
        // The line is an index from 0, but the column counts from 1 because it is also used in the
        // expected message. Column 63 therefore means columns 63 to 76 in the text and mid(62, 14)
        // in the file.
        int pagamento, linha, de;
    };
    const Escrita escritas[] = {
        {"Safra", GeraPagamentoEletronicoSafra, 5, 1, 63},
        {"Citibank", GeraPagamentoEletronicoCitiBank, 43, 0, 49},
    };
    // The payee is the modality's own, so that the supplier's document check lets every case reach the records.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET RAZAO_SOCIAL_FAVORECIDO = 'FAVORECIDO', "
        "TIPO_PESSOA_FAVORECIDO = 'F'");
    for (const Escrita& escrita : escritas)
        for (const int verifica : {1, 0})
            for (const Caso& caso : casos) {
                const QString escrito = verifica ? caso.comVerificacao : caso.semVerificacao;
                SCOPED_TRACE(QString("%1, VALIDAR_CNPJ_CPF %2, \"%3\"")
                                 .arg(escrita.banco)
                                 .arg(verifica)
                                 .arg(caso.documento)
                                 .toStdString());
                Sql(QString("UPDATE TALVO.CONFIG_TALVO SET VALIDAR_CNPJ_CPF = %1").arg(verifica));
                // Each send takes the day's first name again.
                Sql("UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL "
                    "WHERE SEQUENCIAL_PAGAMENTO IN (5, 43)");
                Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET CNPJ_CPF_FAVORECIDO = :D", {{"D", caso.documento}});
                for (const QString& arquivo : ListFiles(pasta))
                    DeleteFile(pasta + arquivo);
                Prepara(escrita.pagamento);
                // An empty expectation stands for a refusal. It occurs just with the check on, and
                // no message is queued for it, because the writer ends in an error before it can
                // announce a file.
                if (escrito.isEmpty()) {
                    EXPECT_ERROR(escrita.escreve(F_Enviar_Pagamento_Banco, senha),
                                 QString("nas colunas %1 a %2").arg(escrita.de).arg(escrita.de + 13));
                    EXPECT_EQ(Situacao(escrita.pagamento), "A|");
                    continue;
                }
                const QString caminho = pasta + Nome() + ".REM";
                user.Expect("Arquivo " + caminho + " gerado !");
                escrita.escreve(F_Enviar_Pagamento_Banco, senha);
                // A line that is missing gives an empty string here and fails the comparison, with
                // the case named by the trace.
                EXPECT_EQ(Linhas(caminho).value(escrita.linha).mid(escrita.de - 1, 14), escrito);
            }
}

// However late a title and whatever its charges, fine and interest, what a file pays for it is never less than its face
// value: the additions go on top of it, in their own fields or in the amount paid.
RC_GTEST_FIXTURE_PROP(Envio, ChargesFineAndInterestNeverLowerWhatIsPaid, ())
{
    struct Caso {
        const char* banco;
        Escritor escreve;
        int pagamento, titulo, linha, de;
        qint64 face; // in centavos
    };
    static const Caso casos[] = {
        {"Real", GeraPagamentoEletronicoReal, 3, 5, 2, 120, 215000},
        {"Citibank", GeraPagamentoEletronicoCitiBank, 43, 46, 0, 76, 10000},
    };
    const Caso& caso = casos[*rc::gen::resize(rc::kNominalSize, rc::gen::inRange<size_t>(0, std::size(casos)))];
    const int dias = *rc::gen::inRange(1, 90);
    // Draws whole centavos and divides by 100, so a limit of 50000 gives 0.00 to 499.99 and no
    // amount has more than two decimals.
    const auto reais = [](int limite) { return *rc::gen::inRange(0, limite) / 100.0; };
    const double multa = reais(50000), mora = reais(2000), juros = reais(5000);
    // Expenses are zero in about half of the cases. The charges are added up differently when
    // there are expenses, as the table of charges shows, so both ways must be drawn.
    const double despesas = *rc::gen::arbitrary<bool>() ? reais(3000) : 0;
    RC_TAG(caso.banco);
    // The folder outlives each case's database.
    for (const QString& arquivo : ListFiles(pasta))
        DeleteFile(pasta + arquivo);

    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = TRUNC(SYSDATE) - :D, DATA_VENCIMENTO_ORIGINAL = "
        "TRUNC(SYSDATE) - :D, MULTA = :M, MORA_DIARIA = :J, VALOR_JUROS = :V, DESPESAS = :E "
        "WHERE SEQUENCIAL_TITULO_PAGAR = :T",
        {{"D", dias}, {"M", multa}, {"J", mora}, {"V", juros}, {"E", despesas}, {"T", caso.titulo}});
    Prepara(caso.pagamento);
    const QString caminho = pasta + Nome() + ".REM";
    user.Expect("Arquivo " + caminho + " gerado !");
    caso.escreve(F_Enviar_Pagamento_Banco, senha);
    // Fifteen digits of centavos, converted as a whole number so that the comparison has no
    // rounding.
    const qint64 pago = StrToInt(Linhas(caminho).value(caso.linha).mid(caso.de - 1, 15));
    RC_ASSERT(pago >= caso.face);
    // A row made before the title fell due holds its face alone: the file pays exactly that, and the rest on top.
    if (caso.face == 215000)
        RC_ASSERT(pago == caso.face);
}

// An amount is digits too: a negative one is refused, not written with its sign.
TEST_F(Envio, TheSafraFileRefusesANegativeAmount)
{
    // Every modality gets the value, so it does not matter which one the payment uses. The message
    // gives the amount with two decimals and a comma, -18,40, as the user would read it.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR = -18.4");
    Prepara(5);
    EXPECT_ERROR(GeraPagamentoEletronicoSafra(F_Enviar_Pagamento_Banco, senha), "o valor -18,40 é negativo");
    EXPECT_TRUE(ListFiles(pasta).isEmpty());
    EXPECT_EQ(Situacao(5), "A|");
}

namespace {

/// Where a payee's text reaches a writer: its payment, and the statement that slips a character (:C) into it.
struct Texto {
    const char* banco;
    Escritor escreve;
    int pagamento;
    // Compared by address in the suite's name function, so a row must point to one of the arrays
    // below and not repeat the text.
    const char* sql;
};

// Puts the character after the name's fourth letter, well inside the field, where trimming cannot
// remove it. In the fixture's tests the name Nome means the member function; at namespace level,
// as in the table below, it means this array.
const char Nome[] = "UPDATE TALVO_MAT.FORNECEDOR SET RAZAO_SOCIAL = SUBSTR(RAZAO_SOCIAL, 1, 4) || :C || "
                    "SUBSTR(RAZAO_SOCIAL, 5)";
const char Favorecido[] = "UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET RAZAO_SOCIAL_FAVORECIDO = 'JOSE' || :C || "
                          "'SILVA', TIPO_PESSOA_FAVORECIDO = 'J', CNPJ_CPF_FAVORECIDO = '57913026000148' "
                          "WHERE ID_TITULO_PAGAR_MODALIDADE = 41";
// Replaces the 21st character instead of adding one, so the bar code keeps its length and cannot
// be refused for being too long.
const char CodigoBarra[] = "UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BARRA_BOLETO = "
                           "SUBSTR(CODIGO_BARRA_BOLETO, 1, 20) || :C || SUBSTR(CODIGO_BARRA_BOLETO, 22) "
                           "WHERE CODIGO_BARRA_BOLETO IS NOT NULL";
// Two statements in one block: the first turns item 41 into a payment by QR code with the
// character inside its key, and the second removes the other items, so that one is the payment's
// only item.
const char ChavePix[] = "BEGIN "
                        "UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '47', "
                        "PIX_QRCODE = '00020126580014br.gov.bcb.pix', CHAVE_PIX = 'campo' || :C || '@sereno.example' "
                        "WHERE ID_TITULO_PAGAR_MODALIDADE = 41; "
                        "DELETE TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_ITEM_PAGAMENTO IN (42, 43); "
                        "END;";

const Texto Textos[] = {
    {"Bradesco", GeraPagamentoEletronicoBradesco, 1, Nome},
    {"Bradesco", GeraPagamentoEletronicoBradesco, 1, CodigoBarra},
    {"Safra", GeraPagamentoEletronicoSafra, 5, Nome},
    {"Brasil", GeraPagamentoEletronicoBrasil, 2, Nome},
    {"Real", GeraPagamentoEletronicoReal, 3, Nome},
    {"HSBC", GeraPagamentoEletronicoHSBC, 4, Nome},
    {"Itau", GeraPagamentoEletronicoItau, 41, Nome},
    {"Itau", GeraPagamentoEletronicoItau, 41, Favorecido},
    {"Itau", GeraPagamentoEletronicoItau, 41, CodigoBarra},
    {"Itau", GeraPagamentoEletronicoItau, 41, ChavePix},
    {"Unibanco", GeraPagamentoEletronicoUnibanco, 42, Nome},
    {"Unibanco", GeraPagamentoEletronicoUnibanco, 42, CodigoBarra},
    {"Citibank", GeraPagamentoEletronicoCitiBank, 43, Nome},
};

// Line ends and tabs, but also NUL, delete and two separators beyond ASCII, U+0085 and U+2028. A
// test for codes below 32 would let the last three through.
const char16_t Controles[] = {u'\n', u'\r', u'\0', u'\f', u'\x1B', u'\t', u'\x7F', u'\x85', u'\x2028'};

// Joins the fixture with the parameters, a place for the text and a character. Each combination is
// a test with a name, and so a folder, of its own.
class Controle : public Envio, public testing::WithParamInterface<std::tuple<Texto, char16_t>> {};

} // namespace

// No field of a payment file holds a control character: a line feed in a payee's name, bar code or PIX key would
// split its record, and a NUL, a form feed or an escape reaches the bank as something else. Each writer stops, names
// the column and whose record it is, leaves no file and does not mark the payment sent.
TEST_P(Controle, NoWriterTakesAControlCharacterIntoItsFile)
{
    const auto [texto, caractere] = GetParam();
    // The character is bound as a value and not placed in the SQL text. Made from a QChar, even
    // NUL gives a string of length one; made from a C string it would be empty and test nothing.
    Sql(texto.sql, {{"C", QString(QChar(caractere))}});
    Prepara(texto.pagamento);
    try {
        texto.escreve(F_Enviar_Pagamento_Banco, senha);
        ADD_FAILURE() << "the file was written";
    } catch (const Exception& erro) {
        EXPECT_TRUE(erro.Message().contains("caractere de controle")) << erro.Message();
        EXPECT_TRUE(erro.Message().startsWith("Pagamento ")) << erro.Message();
        EXPECT_TRUE(erro.Message().endsWith("do registro. O arquivo não foi gerado.")) << erro.Message();
    }
    // Also checked when the writer failed as it should: an error with the right text is not enough
    // if a part of the file stays behind.
    EXPECT_EQ(ListFiles(pasta), QStringList());
    EXPECT_EQ(Situacao(texto.pagamento), "A|");
}

// Combines the thirteen texts with the nine characters, 117 tests. The names use the bank, the
// field and the character's code in four hexadecimal digits, such as Bradesco_Nome_000a, because a
// test's name must be unique and may not contain the character itself.
INSTANTIATE_TEST_SUITE_P(Envio, Controle, testing::Combine(testing::ValuesIn(Textos), testing::ValuesIn(Controles)),
                         [](const auto& caso) {
                             const Texto& texto = std::get<0>(caso.param);
                             // Finds the field's name by comparing pointers: the table holds the
                             // addresses of these same arrays. A new array needs a branch here, or
                             // its tests are named ChavePix and may repeat an existing name.
                             const QString campo = texto.sql == Nome          ? "Nome"
                                                   : texto.sql == Favorecido  ? "Favorecido"
                                                   : texto.sql == CodigoBarra ? "CodigoBarra"
                                                                              : "ChavePix";
                             return QString("%1_%2_%3")
                                 .arg(texto.banco, campo)
                                 .arg(int(std::get<1>(caso.param)), 4, 16, QChar('0'))
                                 .toStdString();
                         });

namespace {

/// The account's count of the files it sent.
qint64 ArquivosDaConta(int conta)
{
    return SelectValue("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                       "WHERE SEQUENCIAL_CONTA_CORRENTE = :C",
                       {{"C", conta}})
        .AsInteger();
}

} // namespace

// A payment is sent only once its file stands, complete, under its name: where the name cannot be taken (a folder of
// that name stands there, as a full disk or a name that another program holds open refuses it), nothing is recorded
// and nothing is left half-done in the bank's folder.
TEST_F(Envio, APaymentWhoseFileCannotTakeItsNameIsNotSent)
{
    // A folder with the file's full name lets the data be written but not take its final name. The
    // send must then report the file by its path and undo what it did.
    ForceDirectories(pasta + Nome() + ".REM");
    const qint64 antes = ArquivosDaConta(2);
    Prepara(1);
    EXPECT_ERROR(GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha),
                 "Não foi possível gravar o arquivo \"" + pasta + Nome() + ".REM\"");
    EXPECT_EQ(Situacao(1), "A|");
    EXPECT_EQ(ArquivosDaConta(2), antes);
    // The list is empty even though the blocking folder is still there, since it holds files and
    // not folders. What it rules out is a temporary file.
    EXPECT_EQ(ListFiles(pasta), QStringList());
    // A failed send that is reported has nothing to recover, so no entry may remain for the next
    // start to work on.
    EXPECT_TRUE(InterruptedWrites("pagamento eletrônico").empty());
}

namespace {

/// Sends payment 1 in a process of its own on the same database, which is killed at that step of the file's write.
void EnviaEMorre(const QString& banco, const char* passo)
{
    const pid_t filho = fork();
    if (filho == 0) {
        // The child opens its own session and attaches it in place of the inherited one. Two
        // processes using one connection would mix their traffic, and the child's death would
        // break the parent's.
        const auto sessao = EmbeddedDatabase::OpenTrusted(banco, "ADMIN");
        DefaultDatabase().Attach(*sessao);
        // The file writer reports each step by name to this hook. "written" comes when the data
        // stands in the temporary file, and "named" after the file has taken its final name.
        OnWriteStep = [passo](const char* step) {
            if (QByteArray(step) == passo)
                ::kill(::getpid(), SIGKILL);
        };
        TF_Enviar_Pagamento_Banco_Senha senha;
        TF_Enviar_Pagamento_Banco& envio = F_Enviar_Pagamento_Banco.Create();
        envio.Q_Pagamento.Reopen({{"EMPRESA", 1}});
        envio.Q_Pagamento.Locate({{"SEQUENCIAL_PAGAMENTO", 1}});
        PreparaEnvio(envio, senha);
        try {
            GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha);
        } catch (...) {
        }
        // Leaves at once, without returning into the test runner's copy in the child. It is
        // reached when the send ended without passing the wanted step; the exceptions are
        // swallowed above for the same reason.
        _exit(0);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(filho, &estado, 0), filho);
    // An ordinary exit means the step never came, for example because its name has changed.
    // Without this check the tests below would examine a send that was not interrupted.
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "the send ran past " << passo;
}

} // namespace

// Killed once its file had taken its name, a send is finished by the next one: the file stood complete, and the bank
// may have taken it, so the payment is recorded as sent, with a word, and not written again.
TEST_F(Envio, ASendKilledAfterItsFileTookItsNameIsRecordedAtTheNextStart)
{
    const qint64 antes = ArquivosDaConta(2);
    EnviaEMorre(DatabaseFile(), "named");
    const QString caminho = pasta + Nome() + ".REM";
    EXPECT_EQ(ListFiles(pasta), QStringList{Nome() + ".REM"});
    EXPECT_EQ(Situacao(1), "A|");
    // Kept to show that the next start does not write the file again: its bytes must be the same
    // after the recovery.
    const QByteArray escrito = ReadFile(caminho);

    Prepara(1);
    user.Expect("O arquivo " + caminho +
                " do pagamento 31 foi gravado, mas o envio foi interrompido antes de ser "
                "registrado.\nO pagamento foi registrado agora como enviado.");
    // The recovery records the payment as sent, so there is nothing left to generate and the send
    // the user asked for ends in EAbort.
    EXPECT_THROW(GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha), EAbort);
    EXPECT_EQ(Situacao(1), "E|" + Nome());
    // The counter goes up once for the one file, though two sends were started. The killed one had
    // not recorded anything.
    EXPECT_EQ(ArquivosDaConta(2), antes + 1);
    EXPECT_EQ(ListFiles(pasta), QStringList{Nome() + ".REM"});
    EXPECT_EQ(ReadFile(caminho), escrito);
    EXPECT_TRUE(InterruptedWrites("pagamento eletrônico").empty());
}

// Killed before its file took its name, a send left at most a temporary file, and recorded nothing: the next send
// removes it, says so, and sends the payment as usual.
TEST_F(Envio, ASendKilledBeforeItsFileTookItsNameIsUndoneAtTheNextStart)
{
    const qint64 antes = ArquivosDaConta(2);
    EnviaEMorre(DatabaseFile(), "written");
    // The temporary file bears the final name between "~" and ".tmp", so it does not end in .REM
    // and is not taken for a finished file.
    EXPECT_EQ(ListFiles(pasta), QStringList{"~" + Nome() + ".REM.tmp"});
    EXPECT_EQ(Situacao(1), "A|");

    Prepara(1);
    user.Expect("O envio do pagamento 31 foi interrompido antes que o arquivo " + pasta + Nome() +
                ".REM estivesse gravado.\nO arquivo incompleto foi removido, e o pagamento continua por enviar.");
    // Two messages in this order within a single call: first the news of the removed file, then
    // the usual one. Unlike the case above, the send goes on, because no complete file had stood
    // under its name.
    user.Expect("Arquivo " + pasta + Nome() + ".REM gerado !");
    GeraPagamentoEletronicoBradesco(F_Enviar_Pagamento_Banco, senha);
    EXPECT_EQ(Situacao(1), "E|" + Nome());
    EXPECT_EQ(ArquivosDaConta(2), antes + 1);
    EXPECT_EQ(ListFiles(pasta), QStringList{Nome() + ".REM"});
    // The entry of the interrupted write must be cleared, or the next send would report the same
    // interruption again.
    EXPECT_TRUE(InterruptedWrites("pagamento eletrônico").empty());
}
