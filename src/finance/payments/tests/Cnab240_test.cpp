// The standard CNAB240 payment file, checked column by column against its record tables.
#include "finance/payments/Escritores.h"
#include "frame/rotinas/Rotinas.h"
#include "host/payments/U_Enviar_Pagamento_Banco.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "testing/Rastro.h"
#include "testing/Sandbox.h"
#include "testing/Screen.h"

namespace {

/// Payment 2 of the sample company, paid from account 1, through the standard layout, with its credit alone.
class Cnab240 : public ScreenTest {
protected:
    // The folder, the payment's items and the current payment are set here, before a test body
    // runs, so that a test changes just the columns it is about and then sends.
    Cnab240()
    {
        // With item 3 alone the file has a fixed shape of six records, which the tests address by
        // index: file header, batch header, two segments, batch trailer, file trailer. Another
        // item left in payment 2 would shift those indexes and change the totals.
        Sql("DELETE FROM TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2 AND "
            "SEQUENCIAL_ITEM_PAGAMENTO <> 3");
        ForceDirectories(pasta);
        // There is no WHERE, so the parameters of every account present now point to the test's
        // folder. The Bradesco tests below rely on this for the account of payment 1. An account
        // inserted later does not get it, which is why Santander repeats the statement.
        Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P", {{"P", pasta}});
        envio.Q_Pagamento.Reopen({{"EMPRESA", 1}});
        envio.Q_Pagamento.Locate({{"SEQUENCIAL_PAGAMENTO", 2}});
    }

    // Sends the current payment through the standard writer and returns its records without their
    // line ends, so that linhas[0] is the file header and the last element is the file trailer.
    // Each record is checked for its width here, so the tests can compare columns without checking
    // it again.
    QStringList Gera()
    {
        PreparaEnvio(envio, senha);
        // The expected message is registered before the writer runs, because it is shown during
        // the call. The path in it is worked out by the test, so this also checks the folder and
        // the file name.
        user.Expect("Arquivo " + caminho + " gerado !");
        GeraPagamentoEletronicoCNAB240(F_Enviar_Pagamento_Banco, senha);
        const QByteArray bytes = ReadFile(caminho);
        QStringList linhas = Decode(bytes).split("\r\n");
        // A file whose last record ends in CR LF splits into one empty piece more than it has
        // records. Taking that piece off proves the final line end is there and makes
        // linhas.size() the number of records.
        EXPECT_EQ(linhas.takeLast(), "");
        // The width is measured on the encoded bytes, as the bank receives them, and not on the
        // characters of the QString.
        for (const QString& linha : linhas)
            EXPECT_EQ(Encode(linha).size(), 240) << linha;
        return linhas;
    }

    /// Refused in the check of the items: the report, and no file.
    QStringList Recusas()
    {
        // The steps are the same as in Gera up to the call, but the user is told of the cancelling
        // and the writer leaves by EAbort. The payment must still be "A", so that it can be sent
        // once its data are corrected.
        PreparaEnvio(envio, senha);
        user.Expect("Envio do arquivo cancelado !");
        EXPECT_THROW(GeraPagamentoEletronicoCNAB240(F_Enviar_Pagamento_Banco, senha), EAbort);
        EXPECT_FALSE(FileExists(caminho));
        EXPECT_EQ(Situacao(), "A");
        // The whole log is returned, sorted by its text, so expected lists must be in that order,
        // and a test that calls this more than once has to empty the log between calls.
        return SqlRows("SELECT OBSERVACAO FROM TALVO_FIN.LOG_REMESSA_PAGFOR ORDER BY OBSERVACAO");
    }

    // The tests meet two values: "A" before a payment is sent and after a failed sending, and "E"
    // once its file has been accepted.
    QString Situacao(int pagamento = 2)
    {
        return Scalar("SELECT SITUACAO FROM TALVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = :P",
                      {{"P", pagamento}})
            .AsString();
    }

    // Takes columns as the bank's record tables give them, counted from 1 with both ends included:
    // Colunas(linha, 18, 32) is linha.mid(17, 15). A line that is too short gives a shorter text
    // and no error, so the comparison fails.
    static QString Colunas(const QString& linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1); }

    // The test's name is part of the path, so a file written by another test of this fixture can't
    // satisfy or break the checks for a file's existence. Member initialisers run before the
    // constructor's body, in the order of declaration: pasta must stay above caminho, which is
    // built from it.
    const QString pasta =
        Sandbox::Folder() + "/" + testing::UnitTest::GetInstance()->current_test_info()->name() + "/Remessas/";
    // The name is made of the day, the month and "00": on 15 March it is PG150300.REM. The
    // Santander writer keeps the name but with the extension .TXT.
    const QString caminho = pasta + "PG" + FormatDateTime("ddmm", Today()) + "00.REM";
    TF_Enviar_Pagamento_Banco& envio = F_Enviar_Pagamento_Banco.Create();
    TF_Enviar_Pagamento_Banco_Senha senha;
};

} // namespace

// The writer's own statements name the program after their first keyword, so that the database's trace tells them.
TEST_F(Cnab240, TheWritersStatementsCarryTheProgramsTag)
{
    // The trace has to exist before the sending, so that its texts include the writer's
    // statements. The constructor opened the payments query before there was a trace, so it is
    // opened again here.
    Rastro rastro(DatabaseSession());
    envio.Q_Pagamento.Reopen({{"EMPRESA", 1}});
    envio.Q_Pagamento.Locate({{"SEQUENCIAL_PAGAMENTO", 2}});
    Gera();

    // Each text is compared with the start of the traced statements, character by character,
    // including the line break and the two blanks before FROM. What follows the prefix, the order
    // of the statements and how often each one runs are not checked.
    for (const QString inicio : {"SELECT /*PRG #7863*/ SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR\n  FROM "
                                 "TALVO_FIN.TITULO_PAGAR",
                                 "SELECT /*PRG #7863*/ 1 FROM TALVO_FIN.LOG_REMESSA_PAGFOR",
                                 "UPDATE /*PRG #7863*/ TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO",
                                 "UPDATE /*PRG #7863*/ TALVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO",
                                 "UPDATE /*PRG #7863*/ TALVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO"})
        EXPECT_TRUE(std::ranges::any_of(rastro.textos, [&](const QString& t) { return t.startsWith(inicio); }))
            << inicio;
    EXPECT_EQ(Situacao(), "E");
}

// Follows one credit through all six records, so that the amounts, the record numbers and the
// counts in the trailers can be checked against each other.
TEST_F(Cnab240, WritesACreditAsSegmentsAAndBInOneBatch)
{
    // The name has accents and small letters and the tax number has punctuation, to show what the
    // writer makes of them: "ACOUGUE SAO JOAO" padded to 30 columns, and the 11 digits alone,
    // filled with zeros to 14.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET COMP_TIPO_SERVICO = '05', RAZAO_SOCIAL_FAVORECIDO = "
        "'Açougue São João', TIPO_PESSOA_FAVORECIDO = 'F', CNPJ_CPF_FAVORECIDO = '123.456.789-09' "
        "WHERE ID_TITULO_PAGAR_MODALIDADE = 3");
    const QStringList linhas = Gera();
    ASSERT_EQ(linhas.size(), 6);

    const QString header = linhas[0];
    EXPECT_EQ(Colunas(header, 1, 8), "00100000");
    EXPECT_EQ(Colunas(header, 143, 151), "1" + FormatDateTime("ddmmyyyy", Today()));
    // After the file's number come the layout version, 089, and the recording density, 01600,
    // which are read from the bank's register.
    EXPECT_EQ(Colunas(header, 158, 171), "000032"
                                         "089"
                                         "01600");
    EXPECT_EQ(Colunas(header, 172, 191), QString(20, ' '));

    const QString lote = linhas[1];
    // Bank 001, batch 0001, record type 1, operation C, service 01, form of payment 01 and batch
    // layout 045, then a blank. The form and the batch layout change together in these tests: a
    // boleto has 31 and 040.
    EXPECT_EQ(Colunas(lote, 1, 17), "00100011C0101045 ");
    // The company's registration is compared with the file header's, since both records must name
    // the same payer.
    EXPECT_EQ(Colunas(lote, 18, 32), Colunas(header, 18, 32));
    EXPECT_EQ(Colunas(lote, 33, 52), "000284391" + QString(11, ' '));
    EXPECT_EQ(Colunas(lote, 223, 224), "01");

    const QString a = linhas[2];
    // The five digits after record type 3 number the records inside the batch and not the
    // payments: segment A is 00001 and the segment B of the same payment is 00002.
    EXPECT_EQ(Colunas(a, 1, 17), "0010001300001A000");
    EXPECT_EQ(Colunas(a, 44, 73), QString("ACOUGUE SAO JOAO").leftJustified(30));
    // The company's own number for the payment, which the bank's return brings back in the same
    // columns. It finds the payment again, so it must be written exactly.
    EXPECT_EQ(Colunas(a, 74, 93), QString("D3").leftJustified(20));
    EXPECT_EQ(Colunas(a, 94, 104), FormatDateTime("ddmmyyyy", Today()) + "BRL");
    // Amounts have no decimal separator and their last two digits are cents: 000000002674000 is
    // 26,740.00.
    EXPECT_EQ(Colunas(a, 120, 134), "000000002674000");
    EXPECT_EQ(Colunas(a, 218, 224), "05"
                                    "00001");

    const QString b = linhas[3];
    EXPECT_EQ(Colunas(b, 1, 14), "0010001300002B");
    // A person ("F") is written as type 1, followed by the 14 digits of the number; a company is
    // type 2, as the Santander test of a payee without document shows.
    EXPECT_EQ(Colunas(b, 18, 32), "1"
                                  "00012345678909");
    EXPECT_EQ(Colunas(b, 136, 150), "000000002674000");

    // The batch trailer counts its own header and itself: header, A, B and trailer make 000004.
    // The sum is that of the payments, counted once although segment B repeats the amount.
    EXPECT_EQ(Colunas(linhas[4], 1, 41), "00100015" + QString(9, ' ') +
                                             "000004"
                                             "000000000002674000");
    // One batch and six records, with the file's header and trailer included in the count.
    EXPECT_EQ(Colunas(linhas[5], 1, 35), "00199999" + QString(9, ' ') +
                                             "000001"
                                             "000006"
                                             "000000");
    EXPECT_EQ(Situacao(), "E");
}

// The stored bar code has zeros for the due date factor and the value, so the writer has to fill
// both in and work out a new check digit.
TEST_F(Cnab240, RebuildsTheBarCodeOfABoletoWithoutItsValue)
{
    // The code starts with 3419 and the check digit 1, then has 14 zeros, four for the factor and
    // ten for the value, and ends with the 25 digits of the free field, which must come through
    // unchanged.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '31', CODIGO_BANCO = 341, "
        "CODIGO_BARRA_BOLETO = '34191000000000000001090000012345678901234567', VALOR_DOCUMENTO = 0 "
        "WHERE ID_TITULO_PAGAR_MODALIDADE = 3");
    // On 22 February 2025 the due date factor starts again at 1000 after reaching 9999, so this
    // date tests the turn of the count.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET DATA_VENCIMENTO_ORIGINAL = DATE '2025-02-22', ABATIMENTO = 40, "
        "MULTA = 12.5 WHERE SEQUENCIAL_TITULO_PAGAR = 3");
    const QStringList linhas = Gera();
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(Colunas(linhas[1], 12, 16), "31040");

    const QString j = linhas[2];
    const QString codigo = Colunas(j, 18, 61);
    // Column 5, the check digit, is left out of the comparison, as it depends on the factor and
    // value just filled in. The next check validates it over the whole code. The value 0002674000
    // is 26,740.00 in ten digits.
    EXPECT_EQ(Colunas(codigo, 1, 4) + Colunas(codigo, 6, 44), "3419"
                                                              "1000"
                                                              "0002674000"
                                                              "1090000012345678901234567");
    EXPECT_TRUE(ValidaDVCodigoBarras(codigo));
    EXPECT_EQ(Colunas(j, 92, 99), "22022025");
    // Face value, deduction and addition, 15 digits each. They agree with the amount paid:
    // 26,767.50 - 40.00 + 12.50 = 26,740.00.
    EXPECT_EQ(Colunas(j, 100, 144), "000000002676750"
                                    "000000000004000"
                                    "000000000001250");
    EXPECT_EQ(Colunas(j, 183, 202), QString("D3").leftJustified(20));
    // A boleto also takes two detail records, J and J-52, so the file still has six lines. The
    // digits 52 in columns 18 and 19 tell the second from the first, as both have the letter J in
    // column 14.
    EXPECT_EQ(Colunas(linhas[3], 14, 19), "J 0052");
}

// One item with two faults must give both lines in the log: the check goes on after the first one,
// so the user can correct everything at once.
TEST_F(Cnab240, RefusesItemsThatTheFileWouldLeaveOut)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '02', CODIGO_AGENCIA_FORNECEDOR = '4321', "
        "DIGITO_AGENCIA_FORNECEDOR = '4' WHERE ID_TITULO_PAGAR_MODALIDADE = 3");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET FINALIDADE_DOC = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 3");

    // The list must match in full, so any further complaint about the item fails the test. The
    // quotation mark sorts before the letter A, which puts the service type first.
    EXPECT_EQ(Recusas(), (QStringList{"\"Tipo de Serviço\" inválido ou não preenchido!",
                                      "A modalidade de pagamento 02 não tem registro no arquivo CNAB240!"}));
}

// The bank's layout version and density are missing when they hold only blanks, as when they hold nothing.
TEST_F(Cnab240, RefusesABankRegisterWithoutItsLayoutVersionOrDensity)
{
    // The bank is found through the payment's account and its branch, so the test changes the
    // register that this payment uses, whichever bank the sample data give it.
    const QString banco = Scalar("SELECT A.CODIGO_BANCO FROM TALVO_FIN.PAGAMENTO_ELETRONICO P, "
                                 "TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A WHERE P.SEQUENCIAL_PAGAMENTO = 2 AND "
                                 "C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE AND "
                                 "A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA")
                              .AsString();
    for (const char* vazio : {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR = NULL", "VERSAO_LEIAUTE_ARQUIVO_PAGFOR = '   '",
                              "DENSIDADE_GRAVACAO_PAGFOR = CHR(9)"}) {
        SCOPED_TRACE(vazio);
        // Both fields are first filled in, then one is blanked, so each turn tests one field alone
        // and not what the turn before left. The log is emptied too, because Recusas returns all
        // of it.
        Sql("BEGIN UPDATE TALVO_FIN.BANCO SET VERSAO_LEIAUTE_ARQUIVO_PAGFOR = '089', DENSIDADE_GRAVACAO_PAGFOR = '01600' "
            "WHERE CODIGO_BANCO = " +
            banco + "; UPDATE TALVO_FIN.BANCO SET " + vazio + " WHERE CODIGO_BANCO = " + banco +
            "; DELETE FROM TALVO_FIN.LOG_REMESSA_PAGFOR; END;");
        EXPECT_EQ(Recusas(), QStringList{"Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não "
                                         "estão preenchidos corretamente no Cadastro do Banco " +
                                         banco});
    }
}

// Covers a failure that comes after the check of the items: the error reaches the caller with its
// own message, not as EAbort, and no cancelling message is expected. What had been written must
// not stay behind as a file that could be sent to the bank.
TEST_F(Cnab240, AnErrorWhileWritingLeavesNoFileAndThePaymentUnsent)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '18', VALOR_RECEITA_BRUTA_ACUMULADA = 0 "
        "WHERE ID_TITULO_PAGAR_MODALIDADE = 3");
    PreparaEnvio(envio, senha);

    EXPECT_ERROR(GeraPagamentoEletronicoCNAB240(F_Enviar_Pagamento_Banco, senha), "receita bruta acumulada");
    EXPECT_FALSE(FileExists(caminho));
    EXPECT_EQ(Situacao(), "A");
}

namespace {

/// Payment 1 of the sample company, paid from the account at Bradesco: a credit and a boleto to Bradesco, and a
/// transfer to the account at Banco do Brasil.
class BradescoCnab240 : public Cnab240 {
protected:
    // The base constructor has run by now. It took items from payment 2 alone, so payment 1 still
    // has all of its own, and it left payment 2 as the current one, which is why the query is
    // opened and positioned again after the bank's layout is changed.
    BradescoCnab240()
    {
        Sql("UPDATE TALVO_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237");
        envio.Q_Pagamento.Reopen({{"EMPRESA", 1}});
        envio.Q_Pagamento.Locate({{"SEQUENCIAL_PAGAMENTO", 1}});
    }

    // Hides the Gera of the base, which calls the standard writer. Recusas is still the base's and
    // would run that writer too, so a refusal by this one has to be written out step by step in
    // its test.
    QStringList Gera()
    {
        PreparaEnvio(envio, senha);
        user.Expect("Arquivo " + caminho + " gerado !");
        GeraPagamentoEletronicoBradescoCNAB240(F_Enviar_Pagamento_Banco, senha);
        QStringList linhas = Decode(ReadFile(caminho)).split("\r\n");
        EXPECT_EQ(linhas.takeLast(), "");
        for (const QString& linha : linhas) {
            EXPECT_EQ(Encode(linha).size(), 240) << linha;
            EXPECT_EQ(linha.left(3), "237");
        }
        return linhas;
    }
};

} // namespace

// Fourteen records: the file header at 0, the credit's batch at 1 to 4, the transfer's at 5 to 8,
// the boleto's at 9 to 12 and the file trailer at 13. Each batch has a header, two segments and a
// trailer.
TEST_F(BradescoCnab240, WritesTheBanksOwnHeadersAndSegments)
{
    const QStringList linhas = Gera();
    // Batches by service type and modality: 01/01 credit, 01/03 transfer, 01/31 boleto.
    ASSERT_EQ(linhas.size(), 14);
    // Columns 152 to 157 hold the time of writing, which the test can't know beforehand, so they
    // are taken from the record itself and the columns around them are compared in one run.
    EXPECT_EQ(Colunas(linhas[0], 103, 171), QString("BANCO BRADESCO").leftJustified(30) + QString(10, ' ') + "1" +
                                                FormatDateTime("ddmmyyyy", Today()) + Colunas(linhas[0], 152, 157) +
                                                "000031"
                                                "089"
                                                "01600");
    EXPECT_EQ(Colunas(linhas[1], 1, 17), "23700011C0101045 ");
    EXPECT_EQ(Colunas(linhas[1], 223, 224), "01");

    const QString credito = linhas[2];
    // Segment letter, movement 000, clearing house and the payee's bank. The credit inside the
    // bank has clearing house 000 and bank 237; the transfer below has 700 and bank 001.
    EXPECT_EQ(Colunas(credito, 14, 23), "A000000237");
    EXPECT_EQ(Colunas(credito, 74, 93), QString("D1").leftJustified(20));
    EXPECT_EQ(Colunas(credito, 120, 134), "000000000438060");
    EXPECT_EQ(Colunas(linhas[3], 226, 240), "0" + QString(14, ' '));

    EXPECT_EQ(Colunas(linhas[5], 12, 16), "03045");
    const QString transferencia = linhas[6];
    EXPECT_EQ(Colunas(transferencia, 14, 23), "A000700001");
    // The letter before the number keeps the two kinds apart: D1 is the credit of a title and T1
    // the transfer between accounts, which would otherwise both be 1.
    EXPECT_EQ(Colunas(transferencia, 74, 93), QString("T1").leftJustified(20));
    EXPECT_EQ(Colunas(transferencia, 218, 226), "01" + QString(5, ' ') + "CC");

    EXPECT_EQ(Colunas(linhas[9], 12, 16), "31040");
    // This stored code already has its factor, 1234, and its value, 0000185000 or 1,850.00, and
    // goes out with both in place.
    EXPECT_EQ(Colunas(linhas[10], 18, 61), "23796123400001850002876090000012345600488710");
    EXPECT_EQ(Colunas(linhas[11], 14, 19), "J 0052");
    EXPECT_EQ(Colunas(linhas[13], 18, 29), "000003"
                                           "000014");
    EXPECT_EQ(Situacao(1), "E");
}

// A Pix takes the segments A, B, J and J-52, one after the other. The payee is identified by its
// key, so the columns for branch and account stay blank and the bar code of segment J is all
// zeros.
TEST_F(BradescoCnab240, APixTransferGoesOutAsFourRecords)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '45', TIPO_CHAVE = '03', "
        "CHAVE_PIX = 'financeiro@guapuruvu.com.br', CODIGO_BARRA_BOLETO = NULL, CODIGO_BANCO_FORNECEDOR = 341, "
        "RAZAO_SOCIAL_FAVORECIDO = 'Guapuruvu Alimentos', CNPJ_CPF_FAVORECIDO = '11.222.333/0001-81', "
        "TIPO_CONTA = '2' WHERE ID_TITULO_PAGAR_MODALIDADE = 1");
    Sql("UPDATE TALVO_FIN.BANCO SET CODIGO_ISPB = '60701190' WHERE CODIGO_BANCO = 341");
    const QStringList linhas = Gera();
    // Columns 12 and 13 of a batch header hold the form of payment. The first line with 45 there
    // is the header of the Pix batch, and its four detail records are the lines that follow it.
    const auto pix = std::ranges::find_if(linhas, [](const QString& l) { return l.mid(11, 2) == "45"; });
    ASSERT_NE(pix, linhas.end());
    const QString a = *(pix + 1), b = *(pix + 2), j = *(pix + 3), j52 = *(pix + 4);
    EXPECT_EQ(Colunas(a, 14, 43), "A000009" + QString(23, ' '));
    // The payee's tax number, its bank's ISPB and the type of its account.
    const QString informacao = "11222333000181"
                               "60701190"
                               "2";
    // The same 23 characters (14 of the tax number, 8 of the ISPB and 1 of the account type) go
    // into both segments, padded to 40 columns in A and to 65 in B.
    EXPECT_EQ(Colunas(a, 178, 217), informacao.leftJustified(40));
    EXPECT_EQ(Colunas(b, 14, 17), "B03 ");
    EXPECT_EQ(Colunas(b, 63, 127), informacao.leftJustified(65));
    EXPECT_EQ(Colunas(b, 128, 154), QString("financeiro@guapuruvu.com.br"));
    EXPECT_EQ(Colunas(j, 14, 61), "J000" + QString(44, '0'));
    EXPECT_EQ(Colunas(j52, 14, 19), "J 0152");
    EXPECT_EQ(Colunas(j52, 132, 240), QString(109, ' '));
}

// The item is refused before anything is written, so there is neither a file nor a message that
// one was generated. The log is read without an order because a single line is expected.
TEST_F(BradescoCnab240, RefusesAModalityWithoutRecords)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '05' WHERE ID_TITULO_PAGAR_MODALIDADE = 1");
    PreparaEnvio(envio, senha);
    user.Expect("Envio do arquivo cancelado !");
    EXPECT_THROW(GeraPagamentoEletronicoBradescoCNAB240(F_Enviar_Pagamento_Banco, senha), EAbort);
    EXPECT_EQ(SqlRows("SELECT OBSERVACAO FROM TALVO_FIN.LOG_REMESSA_PAGFOR"),
              QStringList{"A modalidade de pagamento 05 não tem registro no arquivo CNAB240!"});
    EXPECT_FALSE(FileExists(caminho));
}

namespace {

/// Payment 2, paid from an account at Santander.
class Santander : public Cnab240 {
protected:
    // Moves payment 2 to a new account at bank 33, which brings its own branch, account and
    // agreement data into the records. The branch has no check digit, a case that the header tests
    // cover.
    Santander()
    {
        SqlScript(R"(
            INSERT INTO TALVO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, NOME)
            VALUES (9, 33, 3344, NULL, 'Santander Prudente');
            INSERT INTO TALVO_FIN.CONTA_CORRENTE
                   (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, SEQUENCIAL_AGENCIA, NUMERO_CONTA, DIGITO_CONTA, NOME, ATIVA)
            VALUES (9, 1, 9, 130012345, '7', 'Santander Pagamentos', 'S');
            INSERT INTO TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO
                   (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PAGA_ELETRONICO, IDENTIFICACAO_EMPRESA)
            VALUES (9, 0, '8877');
            UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET SEQUENCIAL_CONTA_CORRENTE = 9 WHERE SEQUENCIAL_PAGAMENTO = 2;
            DELETE FROM TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_ITEM_PAGAMENTO = 4;
        )");
        // The row inserted above did not exist when the base constructor set the folder, so
        // without this the new account would have no folder in its parameters.
        Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P", {{"P", pasta}});
        envio.Q_Pagamento.Reopen({{"EMPRESA", 1}});
        envio.Q_Pagamento.Locate({{"SEQUENCIAL_PAGAMENTO", 2}});
    }

    // Does for this writer what Gera does for the standard one. The extension is .TXT, and the
    // message has no blank before its exclamation mark; both must match exactly.
    QStringList GeraSantander()
    {
        PreparaEnvio(envio, senha);
        const QString arquivo = ChangeFileExt(caminho, ".TXT");
        user.Expect("Arquivo " + arquivo + " gerado!");
        GeraPagamentoEletronicoSantander(F_Enviar_Pagamento_Banco, senha);
        QStringList linhas = Decode(ReadFile(arquivo)).split("\r\n");
        EXPECT_EQ(linhas.takeLast(), "");
        for (const QString& linha : linhas)
            EXPECT_EQ(Encode(linha).size(), 240) << linha;
        return linhas;
    }
};

} // namespace

TEST_F(Santander, WritesTheCreditWithTheItemsOwnNumber)
{
    const QStringList linhas = GeraSantander();
    ASSERT_EQ(linhas.size(), 6);
    // The agreement fills columns 33 to 52: 33 for the bank, 3344 for the branch and 8877 filled
    // with zeros to 12 digits, with two zeros in front to make 20. The zero after 03344 stands for
    // the branch's missing check digit.
    EXPECT_EQ(Colunas(linhas[0], 1, 72), "03300000" + QString(9, ' ') + "2" + Colunas(linhas[0], 19, 32) +
                                             "00"
                                             "333344000000008877"
                                             "03344"
                                             "0"
                                             "000130012345"
                                             "7 ");
    EXPECT_EQ(Colunas(linhas[0], 103, 132), QString("Banco Santander").leftJustified(30));
    EXPECT_EQ(Colunas(linhas[1], 1, 17), "03300011C0101031 ");
    EXPECT_EQ(Colunas(linhas[2], 1, 17), "0330001300001A000");
    // This layout sends the bare number, where the standard one writes D3.
    EXPECT_EQ(Colunas(linhas[2], 74, 93), QString("3").leftJustified(20));
    EXPECT_EQ(Colunas(linhas[3], 226, 230), "01830");
    EXPECT_EQ(Situacao(), "E");
}

// A payee of its own with no document: a company that checks no documents sends zeros, one that checks them gets no
// file, and the record that could not be written is named.
TEST_F(Santander, APayeeWithoutDocumentIsSentOnlyWhenDocumentsAreNotChecked)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET RAZAO_SOCIAL_FAVORECIDO = 'RECEITA FEDERAL', "
        "TIPO_PESSOA_FAVORECIDO = 'J', CNPJ_CPF_FAVORECIDO = NULL");
    Sql("UPDATE TALVO.CONFIG_TALVO SET VALIDAR_CNPJ_CPF = 0");
    const QStringList linhas = GeraSantander();
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(Colunas(linhas[3], 14, 32), "B   2" + QString(14, '0'));

    // The first sending left the payment as sent, with a file name recorded, so both are undone,
    // and its file is deleted, before the same payment is sent again under the other setting.
    Sql("UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL WHERE SEQUENCIAL_PAGAMENTO = 2");
    Sql("UPDATE TALVO.CONFIG_TALVO SET VALIDAR_CNPJ_CPF = 1");
    DeleteFile(ChangeFileExt(caminho, ".TXT"));
    PreparaEnvio(envio, senha);
    // Columns 19 to 32 are the 14 of the tax number, right after the type in column 18: the same
    // ones that held zeros in the first sending.
    EXPECT_ERROR(GeraPagamentoEletronicoSantander(F_Enviar_Pagamento_Banco, senha), "nas colunas 19 a 32");
    EXPECT_EQ(Situacao(), "A");
}

// A check digit may be the letter X: the header writes it in capitals, and a missing one as a zero.
TEST_F(Santander, TheAccountsCheckDigitXIsWrittenAsItIs)
{
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET DIGITO_CONTA = 'x' WHERE SEQUENCIAL_CONTA_CORRENTE = 9");
    const QStringList linhas = GeraSantander();
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(Colunas(linhas[0], 53, 72), "03344"
                                          "0"
                                          "000130012345"
                                          "X ");
}

TEST_F(Santander, AVehicleTaxOfModality25KeepsItsColumns)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '25', EXERCICIO = '2025', "
        "RENAVAM = '123456789', UNIDADE_FEDERATIVA = 'SP', CODIGO_MUNICIPIO = '3541', PLACA = 'ABC1234', "
        "NUMERO_PARCELA_NOTIFICACAO = '3', NOVO_RENAVAM = '001234567890', NOME_CONTRIBUINTE = 'Frigorífico' "
        "WHERE ID_TITULO_PAGAR_MODALIDADE = 3");
    const QStringList linhas = GeraSantander();
    ASSERT_EQ(linhas.size(), 6);
    const QString n = linhas[2];
    EXPECT_EQ(Colunas(n, 14, 14), "N");
    // The fields are compared as one run, because a field one column too wide or too narrow would
    // shift all those after it. The municipality 3541 is filled to five digits, and the new
    // RENAVAM keeps its leading zeros.
    EXPECT_EQ(Colunas(n, 133, 175), "25"
                                    "2025"
                                    "123456789"
                                    "SP"
                                    "03541"
                                    "0001234"
                                    "3"
                                    " "
                                    "001234567890");
    EXPECT_EQ(Colunas(linhas[3], 14, 14), "B");
}

// The agreement that the host builds is longer than the nine columns of segment I: cut, it would name another
// agreement, so the writer refuses it, naming the title and the columns, and writes no file.
TEST_F(Santander, AnIdentifiedTransferWhoseAgreementDoesNotFitIsRefused)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '35' WHERE ID_TITULO_PAGAR_MODALIDADE = 3");
    PreparaEnvio(envio, senha);
    EXPECT_ERROR(GeraPagamentoEletronicoSantander(F_Enviar_Pagamento_Banco, senha),
                 "Pagamento 32, título 90412: o número 333344000000008877 tem 18 dígitos e o campo 9, nas colunas 176 "
                 "a 184 do registro. O arquivo não foi gerado.");
    EXPECT_FALSE(FileExists(ChangeFileExt(caminho, ".TXT")));
    EXPECT_EQ(Situacao(), "A");
}

// A batch of a form that this layout does not write gets no header, and its trailer counts itself alone; the items
// left out of the file make its check refuse it, and it stays in the folder unrecorded.
TEST_F(Santander, ABatchWithoutRecordsHasNoHeader)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET MODALIDADE_PAGAMENTO = '02' WHERE ID_TITULO_PAGAR_MODALIDADE = 3");
    PreparaEnvio(envio, senha);
    // The writer ends normally here, after this message and without an exception. GeraSantander
    // can't be used, since it expects the message of a generated file.
    user.Expect("O Valor Total a Pagar não confere com a soma \ndos valores de pagamento de cada título!");
    GeraPagamentoEletronicoSantander(F_Enviar_Pagamento_Banco, senha);

    QStringList linhas = Decode(ReadFile(ChangeFileExt(caminho, ".TXT"))).split("\r\n");
    EXPECT_EQ(linhas.takeLast(), "");
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(Colunas(linhas[0], 1, 8), "03300000");
    // The trailer's count of 000001 is the trailer itself. The file's trailer still counts that
    // batch as one, and three records in all: file header, batch trailer and file trailer.
    EXPECT_EQ(Colunas(linhas[1], 1, 23), "03300015" + QString(9, ' ') + "000001");
    EXPECT_EQ(Colunas(linhas[2], 1, 29), "03399999" + QString(9, ' ') + "000001000003");
    EXPECT_EQ(Situacao(), "A");
}
