/*
 * Drives the remittance and return routines against a real schema and a service whose replies each
 * test can override, then compares rows, files and dialogs. The fixture gives each test an
 * untouched remittance 7 and an open return 5. Remittance tests call GeraRemessaBoletoWeb and look
 * at both the folder and the row, since the two must agree even after a failure. Return tests go
 * in two steps: EnviaArquivoRetorno uploads the lines and stores a token, then
 * ConsultaRetornoBoletoWeb turns the service's answers into ARQUIVO_RETORNO rows. An expected
 * dialog is announced with user.Expect before the call that raises it.
 */
#include "finance/collection/boletoweb/Registro.h"
#include "finance/collection/boletoweb/Remessa.h"
#include "finance/collection/boletoweb/U_Global_Library.h"
#include "finance/collection/boletoweb/tests/BoletoWebTest.h"
#include "platform/core/DateTime.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/net/Json.h"

namespace {

/// A day on which the fixture's titles had been issued and could be paid.
QString Ontem()
{
    return FormatDateTime("dd/mm/yyyy", Today() - 1);
}

// Holds the state shared by the tests: one remittance and one return of company 1, bank 1, account
// 1. A test that needs another bank or account updates the rows itself and reopens retorno.
struct Remessa : BoletoWebTest {
    Remessa()
    {
        IncluiBoletos(titulos, observacao);
        // The file name, message and user are left null, so this row reads as "G|||" until a
        // remittance is recorded. The tests compare with that text to prove that a failed run
        // changed nothing.
        Sql("INSERT INTO TALVO_FIN.REMESSA (SEQUENCIAL_REMESSA, CODIGO_EMPRESA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, "
            "NUMERO_REMESSA, SITUACAO) VALUES (7, 1, 1, 1, 3, 'G')");
        Sql("INSERT INTO TALVO_FIN.RETORNO (SEQUENCIAL_RETORNO, CODIGO_EMPRESA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, "
            "NOME_ARQUIVO) VALUES (5, 1, 1, 1, '.')");
        // Opened only after the row is inserted, as the query would otherwise find nothing and the
        // import would have no return to work on.
        retorno.Open();
    }

    // Gives one string per row with the columns joined by "|" and a null shown as empty, so state,
    // file name, message and user are compared at once.
    QStringList Remessa7()
    {
        return SqlRows(
            "SELECT SITUACAO, NOME_ARQUIVO, MENSAGEM, USUARIO FROM TALVO_FIN.REMESSA WHERE SEQUENCIAL_REMESSA = 7");
    }
    QStringList Erros()
    {
        return SqlRows("SELECT ERRO FROM TALVO_FIN.ERROS_REMESSA_BOLETOWEB WHERE SEQUENCIAL_REMESSA = 7");
    }
    // Two boletos that the service knows and one id that it does not, so a single run yields both
    // a remittance and a refusal.
    QStringList Ids() { return {IdDoTitulo(3).AsString(), IdDoTitulo(4).AsString(), "desconhecido"}; }

    // Overrides the batch reply with one successful file of the given name and content, sent in
    // base64 as the service does. No refusals are listed. The situation is FALHA, unlike the
    // default reply, so a test can tell from the recorded state that this reply was used.
    void Responde(const QString& arquivo, const QByteArray& conteudo = "1\r\n")
    {
        servico.Homologacao().On(
            "POST", "/api/v1/remessas/lote",
            PeerReply{
                Json::Object(
                    {{"_dados", Json::Object({{"_sucesso", Json::Array({Json::Object({{"arquivo", arquivo},
                                                                                      {"remessa", ToBase64(conteudo)},
                                                                                      {"situacao", "FALHA"},
                                                                                      {"mensagem", "ok"}})})},
                                              {"_falha", Json::Array()}})}})
                    .Text()
                    .toUtf8()});
    }

    // The member is built before the constructor's body runs, so it holds just the query text
    // here. It must be closed and opened again after RETORNO is changed by SQL, or the routines
    // would go on with the old bank and account.
    TQuery retorno{"SELECT * FROM TALVO_FIN.RETORNO WHERE SEQUENCIAL_RETORNO = 5"};
};

} // namespace

TEST_F(Remessa, AManualRemittanceIsSavedInTheFolderAndItsRefusalsAreKept)
{
    const QString pasta = TestPath() + "/";
    user.Expect("Arquivo de Remessa salvo em: " + pasta);
    GeraRemessaBoletoWeb(Ids(), 7, 1, 0, pasta);
    EXPECT_EQ(user.Dialogs().back().text, "Arquivo de Remessa salvo em: " + pasta);

    // The state stays G for a manual remittance: the file is in the user's folder and has still to
    // be taken to the bank. The 3 in the file name is the row's NUMERO_REMESSA, not its key 7.
    EXPECT_EQ(Remessa7(), QStringList{"G|CB000003.REM|Remessa gerada|ADMIN"});
    // The service's file: a line for each boleto, its our-number and its amount.
    const QString conteudo = "1" + QString("00000003").rightJustified(20) + QString("7.480,00").rightJustified(15) +
                             "\r\n1" + QString("00000004").rightJustified(20) +
                             QString("42.315,90").rightJustified(15) + "\r\n";
    // Each record is 1 + 20 + 15 = 36 characters and ends in CR LF. The bytes on disk are compared
    // in Latin-1, and the next check wants the same text in the database.
    EXPECT_EQ(ReadFile(pasta + "CB000003.REM"), conteudo.toLatin1());
    EXPECT_EQ(SelectValue("SELECT ARQUIVO FROM TALVO_FIN.REMESSA WHERE SEQUENCIAL_REMESSA = 7"), conteudo);
    // The refused id does not stop the other two: its row holds the id followed directly by the
    // service's JSON for it.
    EXPECT_EQ(Erros(), QStringList{u"desconhecido{\"erros\":{\"idintegracao\":\"Boleto não encontrado.\"}}"_qs});
    // The folder is kept as a parameter of the company, which is why a manual remittance also
    // updates PARAMETROS.
    EXPECT_EQ(SelectValue("SELECT DIRETORIO_REMESSA FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"), pasta);
}

// The file appears, and the user hears of it, only once the remittance is recorded: when the recording of the
// remittance or of its folder fails, neither is kept and no file is left for the bank.
TEST_F(Remessa, ARemittanceThatCannotBeRecordedLeavesNoFile)
{
    const QString pasta = TestPath("remessas") + "/";
    ForceDirectories(pasta);
    // One pass fails at the remittance and the other at the folder. The second matters most: by
    // its end the remittance's own update must be undone too, which holds only if both are in one
    // transaction.
    for (const char* tabela : {"REMESSA", "PARAMETROS"}) {
        SCOPED_TRACE(tabela);
        Sql(QString("CREATE OR REPLACE TRIGGER TALVO_FIN.TESTE_RECUSA BEFORE UPDATE ON TALVO_FIN.%1 FOR EACH ROW "
                    "BEGIN RAISE_APPLICATION_ERROR(-20001, 'Tempo de espera por bloqueio esgotado'); END;")
                .arg(tabela));
        EXPECT_ERROR(GeraRemessaBoletoWeb(Ids(), 7, 1, 0, pasta), "Tempo de espera por bloqueio esgotado");
        EXPECT_EQ(ListFiles(pasta), QStringList());
        EXPECT_EQ(Remessa7(), QStringList{"G|||"});
        // Oracle does not let CREATE OR REPLACE move a trigger to another table, so it must be
        // dropped before the next pass reuses the name. Dropping it also keeps the refusal out of
        // later tests.
        Sql("DROP TRIGGER TALVO_FIN.TESTE_RECUSA");
    }
}

// A save that stopped between its file and its record (the writer is stopped right at that seam, as a crash would stop
// it) is found as the library starts: the file stood complete and the bank may have it, so the remittance is
// recorded, with a word that names the file.
TEST_F(Remessa, ASaveThatStoppedAfterItsFileTookItsNameIsRecordedAsTheLibraryStarts)
{
    const QString pasta = TestPath("remessas") + "/";
    ForceDirectories(pasta);
    // A type of its own, so that EXPECT_THROW cannot be satisfied by an ordinary error of the
    // routine.
    struct Parada {};
    // The hook is global. This clears it even when the test leaves early, or the writes of later
    // tests would be stopped as well.
    const Finally solta([] { OnWriteStep = nullptr; });
    // At the step "named" the file already has its final name but the row is not yet updated,
    // which is the state the two checks after the throw confirm.
    OnWriteStep = [](const char* step) {
        if (QByteArray(step) == "named")
            throw Parada{};
    };
    EXPECT_THROW(GeraRemessaBoletoWeb(Ids(), 7, 1, 0, pasta), Parada);
    // Cleared before the recovery runs, so that the recovery is not interrupted by the same hook.
    OnWriteStep = nullptr;
    EXPECT_EQ(Remessa7(), QStringList{"G|||"});
    EXPECT_EQ(ListFiles(pasta), QStringList{"CB000003.REM"});

    user.Expect("O arquivo de remessa " + pasta +
                "CB000003.REM foi gravado, mas a gravação foi interrompida antes de ser registrada.\nA remessa 7 foi "
                "registrada agora.");
    ConcluiRemessasAoIniciar();
    EXPECT_EQ(ListFiles(pasta), QStringList{"CB000003.REM"});
    EXPECT_EQ(Remessa7(), QStringList{"G|CB000003.REM|Remessa gerada|ADMIN"});
    // The trace of the interrupted write must be gone as well, or the next start would find the
    // same save and report it again.
    EXPECT_TRUE(InterruptedWrites("remessa BoletoWeb").empty());
}

// The service's file goes to the bank as ours do: a record that holds a control character, or that a line feed cut in
// two, is refused before anything is written or recorded. So is a file whose name cannot be taken.
TEST_F(Remessa, AServicesFileThatTheBankCannotReadIsNotSaved)
{
    const QString pasta = TestPath("remessas") + "/";
    ForceDirectories(pasta);
    const QByteArray registro = "1" + QByteArray(20, '0') + "\r\n";
    struct Caso {
        QByteArray conteudo;
        const char* erro;
    };
    // The bad record has 21 characters too, counting the odd one. A bare LF or CR after "1" and
    // nine zeros leaves a line of 10 positions; a NUL in the same place is at column 11, and an
    // ESC right after the "1" at column 2.
    const Caso casos[] = {
        {registro + "1" + QByteArray(9, '0') + "\n" + QByteArray(10, '0') + "\r\n", "linha 2 com 10 posições"},
        {registro + "1" + QByteArray(9, '0') + "\r" + QByteArray(10, '0') + "\r\n", "linha 2 com 10 posições"},
        {registro + "1" + QByteArray(9, '0') + QByteArray(1, '\0') + QByteArray(10, '0') + "\r\n",
         "Caractere de controle (NUL) na linha 2, coluna 11"},
        {registro + "1\x1B" + QByteArray(19, '0') + "\r\n", "Caractere de controle (ESC) na linha 2, coluna 2"},
        {registro + "1\f" + QByteArray(19, '0') + "\r\n", "Caractere de controle (U+000C) na linha 2"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.conteudo.toHex().toStdString());
        Responde("CB000003.REM", caso.conteudo);
        EXPECT_ERROR(GeraRemessaBoletoWeb(Ids(), 7, 1, 0, pasta), caso.erro);
        EXPECT_EQ(ListFiles(pasta), QStringList());
        EXPECT_EQ(Remessa7(), QStringList{"G|||"});
    }

    // A folder that already has the file's name makes the final naming fail, although the content
    // is good. ListFiles does not count folders, so the empty list below also shows that no
    // temporary file was left.
    ForceDirectories(pasta + "CB000003.REM");
    Responde("CB000003.REM", registro);
    EXPECT_ERROR(GeraRemessaBoletoWeb(Ids(), 7, 1, 0, pasta), "gravar o arquivo \"" + pasta + "CB000003.REM\"");
    EXPECT_EQ(ListFiles(pasta), QStringList());
    EXPECT_EQ(Remessa7(), QStringList{"G|||"});
}

TEST_F(Remessa, TheServicesFileNameStaysInTheFolder)
{
    const QString pasta = TestPath("remessas") + "/";
    ForceDirectories(pasta);
    // Mixes both kinds of slash, parent folders and a drive. Just the part after the last
    // separator, "fora.rem", may be used.
    Responde("..\\../C:/fora.rem");
    user.Expect("Arquivo de Remessa salvo em:");
    GeraRemessaBoletoWeb(Ids(), 7, 1, 0, pasta);
    EXPECT_EQ(ListFiles(pasta), QStringList{"fora.rem"});
    EXPECT_FALSE(FileExists(TestPath("fora.rem")));
    // The F comes from the FALHA in Responde's reply: the service's situation is recorded even
    // though a file was saved.
    EXPECT_EQ(Remessa7().value(0).left(2), "F|");

    // After the last separator these leave "..", nothing and ".", none of which can name a file,
    // so each must throw rather than write somewhere else.
    for (const QString nome : {"..", "", "pasta/."}) {
        Responde(nome);
        EXPECT_THROW(GeraRemessaBoletoWeb(Ids(), 7, 1, 0, pasta), EInOutError) << nome;
    }
    EXPECT_EQ(ListFiles(pasta), QStringList{"fora.rem"});
}

TEST_F(Remessa, AnAutomaticRemittanceIsMarkedSentOnlyWhenTheServiceTookIt)
{
    user.Expect("O BoletoWeb não gerou a remessa automática.");
    // The fourth argument, 0 for a manual remittance, is 1 here and no folder is given. With no id
    // accepted there is nothing to send, so the row stays as it was and only the refusal is
    // stored.
    GeraRemessaBoletoWeb({"desconhecido"}, 7, 1, 1, {});
    EXPECT_EQ(Remessa7(), QStringList{"G|||"});
    EXPECT_EQ(Erros().size(), 1);

    user.Expect("Remessa Automática enviada ao BoletoWeb com sucesso!");
    GeraRemessaBoletoWeb(Ids(), 7, 1, 1, {});
    EXPECT_EQ(Remessa7(), QStringList{"E|Remessa Automatica 7|Remessa Encaminhada ao Banco|ADMIN"});
    // Refusals add up over runs of the same remittance: one from the failed try and one from this
    // run.
    EXPECT_EQ(Erros().size(), 2);
    // The automatic remittance leaves this file in the program's folder, outside the test's own,
    // so it is removed here.
    DeleteFile(ProgramFolder() + "BRANTOVARemessaAutomatica.txt");
}

TEST_F(Remessa, AReturnIsUploadedAndItsLinesAreRead)
{
    // Another bank's title with the same our-number must be left alone.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_BANCO = 237 WHERE SEQUENCIAL_TITULO_RECEBER = 1");
    // Title 1 now shares the our-number of title 3 and differs by bank alone. The zero expense
    // makes a wrong update visible at the end.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '00000003', DESPESAS = 0 "
        "WHERE SEQUENCIAL_TITULO_RECEBER = 1");
    // Row 901 belongs to return 5 and must be replaced by the import; row 902 belongs to return 4
    // and must survive it, though both carry the same our-number.
    Sql("INSERT INTO TALVO_FIN.ARQUIVO_RETORNO (ID_ARQUIVO_RETORNO, SEQUENCIAL_RETORNO, NOSSO_NUMERO) "
        "SELECT 901, 5, '0099' FROM DUAL UNION ALL SELECT 902, 4, '0099' FROM DUAL");
    const QString ilegivel = IdDoTitulo(4).AsString();
    // Fails the query for title 4 alone and passes the rest on to the normal service, so one
    // unreadable boleto can be seen not to hold back the others.
    servico.Homologacao().On("GET", "/api/v1/boletos", [&](const PeerRequest& pedido) {
        return pedido.query.contains(ilegivel) ? PeerReply{"{}", 500} : servico.Atende(pedido, true);
    });

    user.Expect("Arquivo de Retorno Importado com sucesso.");
    // Three outcomes in one file: a boleto that is found, one whose query fails, and an our-number
    // that the service does not know.
    EnviaArquivoRetorno(retorno, BoletoWebLocal::LinhaRetorno("00000003", "7.480,00", Ontem()) +
                                     BoletoWebLocal::LinhaRetorno("00000004", "100,00", Ontem()) +
                                     BoletoWebLocal::LinhaRetorno("0099", "50,00", "06/03/2024"));
    // The token of the upload must be stored with the return, as the consult is a separate call
    // that receives just the return.
    EXPECT_EQ(SelectValue("SELECT TOKEN_RETORNO_BOLETOWEB FROM TALVO_FIN.RETORNO WHERE SEQUENCIAL_RETORNO = 5"),
              "Rt00000003");

    user.Expect("Não foi possível consultar no BoletoWeb os títulos de id de integração " + ilegivel);
    ConsultaRetornoBoletoWeb(retorno);

    // Title 4 has no row. The unknown 0099 keeps one, with title 0 and CONCILIADO N, so that its
    // 50 is not lost; having no title, its 2024 date has no issue date to be held against.
    EXPECT_EQ(SqlRows("SELECT ID_ARQUIVO_RETORNO, SEQUENCIAL_RETORNO, NOSSO_NUMERO, SEQUENCIAL_TITULO_RECEBER, "
                      "EXECUTA_MOV_BANCARIO, VALOR_PAGO, VALOR_TITULO, VALOR_DESPESA, CODIGO_OCORRENCIA, "
                      "DESCRICAO_OCORRENCIA, DATA_OPERACAO, NVL(CONCILIADO, '-'), NUMERO_CONTA_CORRENTE "
                      "FROM TALVO_FIN.ARQUIVO_RETORNO ORDER BY SEQUENCIAL_RETORNO, NOSSO_NUMERO"),
              QStringList({"902|4|0099|||||||||-|", "1|5|00000003|3|1|7480|7480|2,5|6|Liquidacao|" + Ontem() + "|-|",
                           u"2|5|0099|0|1|50||1,9|6|Título não encontrado no BoletoWeb|06/03/2024|N|15230"_qs}));
    // The 2,5 charged by the bank goes to title 3 as well as to the return line, and title 1 of
    // bank 237 keeps its 0.
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_RECEBER || '=' || DESPESAS FROM TALVO_FIN.TITULO_RECEBER "
                      "WHERE SEQUENCIAL_TITULO_RECEBER IN (1, 3) ORDER BY 1"),
              QStringList({"1=0", "3=2,5"}));
}

TEST_F(Remessa, ABoletoThatTheServiceDoesNotFindIsToldAndGivesNoLine)
{
    // As the service answers for a boleto of another beneficiary.
    servico.Homologacao().On("GET", "/api/v1/boletos", PeerReply{R"({"_status":"sucesso","_dados":[]})", 200});
    user.Expect("Arquivo de Retorno Importado com sucesso.");
    EnviaArquivoRetorno(retorno, BoletoWebLocal::LinhaRetorno("00000004", "100,00", Ontem()));
    user.Expect("Não foi possível consultar no BoletoWeb os títulos de id de integração " + IdDoTitulo(4).AsString());
    ConsultaRetornoBoletoWeb(retorno);
    // An empty list with status 200 has to be treated like a failed query: the id is told to the
    // user and no row is made from the uploaded line.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.ARQUIVO_RETORNO WHERE SEQUENCIAL_RETORNO = 5").AsInteger(),
              0);
}

// The consult of a boleto answers for the id asked: a reply for another boleto gives no line of the title.
TEST_F(Remessa, AConsultThatAnswersForAnotherBoletoGivesNoLine)
{
    const QString terceiro = IdDoTitulo(3).AsString(), quarto = IdDoTitulo(4).AsString();
    servico.Homologacao().On("GET", "/api/v1/boletos", [&](const PeerRequest& pedido) {
        PeerRequest outro = pedido;
        // The request for title 3 is answered with the boleto of title 4. The reply is well
        // formed, so only comparing its id with the one asked can reveal the mix-up.
        outro.query.replace(terceiro, quarto);
        return servico.Atende(outro, true);
    });
    user.Expect("Arquivo de Retorno Importado com sucesso.");
    EnviaArquivoRetorno(retorno, BoletoWebLocal::LinhaRetorno("00000003", "7.480,00", Ontem()));
    user.Expect("Não foi possível consultar no BoletoWeb os títulos de id de integração " + terceiro);
    ConsultaRetornoBoletoWeb(retorno);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.ARQUIVO_RETORNO WHERE SEQUENCIAL_RETORNO = 5").AsInteger(),
              0);
}

// A boleto paid before its title was issued, on a day still to come, or on no day that reads proves no payment of
// the title: the service's line is refused by name and gives no row, and the next import asks again.
TEST_F(Remessa, APaymentDateOutsideTheTitlesIssueAndTodayGivesNoLine)
{
    const QString id = IdDoTitulo(3).AsString();
    const auto dia = [](int dias) { return FormatDateTime("dd/mm/yyyy", Today() + dias); };
    // Title 3 was issued 18 days ago. Day -19 and day +1 are therefore the nearest dates outside
    // the period, and the old and far years test the same limits from a distance.
    const QString emissao = dia(-18);
    const struct {
        QString data;
        QString motivo;
    } casos[] = {
        {dia(-19), "a data de pagamento " + dia(-19) + ", fora do período de sua emissão, " + emissao + ", a hoje"},
        {"05/03/1990", "a data de pagamento 05/03/1990, fora do período de sua emissão, " + emissao + ", a hoje"},
        {dia(1), "a data de pagamento " + dia(1) + ", fora do período de sua emissão, " + emissao + ", a hoje"},
        {"15/03/2099", "a data de pagamento 15/03/2099, fora do período de sua emissão, " + emissao + ", a hoje"},
        {"31/02/2026", u"uma data de pagamento que não se lê (\"31/02/2026\")"_qs},
        {"", u"uma data de pagamento que não se lê (\"\")"_qs},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.data.toStdString());
        user.Expect("Arquivo de Retorno Importado com sucesso.");
        // The same return is uploaded anew in each pass, so a refusal must leave nothing behind
        // that would block or satisfy the next one.
        EnviaArquivoRetorno(retorno, BoletoWebLocal::LinhaRetorno("00000003", "7.480,00", caso.data));
        user.Expect(u"O BoletoWeb deu ao título 4931-01 (id de integração "_qs + id + ") " + caso.motivo +
                    ". Suas linhas não entraram no retorno");
        ConsultaRetornoBoletoWeb(retorno);
        EXPECT_EQ(
            SelectValue("SELECT COUNT(*) FROM TALVO_FIN.ARQUIVO_RETORNO WHERE SEQUENCIAL_RETORNO = 5").AsInteger(), 0);
    }

    user.Expect("Arquivo de Retorno Importado com sucesso.");
    // The issue date itself is inside the period. Being accepted after all the refusals, it also
    // shows that they did not close the return.
    EnviaArquivoRetorno(retorno, BoletoWebLocal::LinhaRetorno("00000003", "7.480,00", emissao));
    ConsultaRetornoBoletoWeb(retorno);
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_RECEBER, VALOR_PAGO, DATA_OPERACAO FROM TALVO_FIN.ARQUIVO_RETORNO "
                      "WHERE SEQUENCIAL_RETORNO = 5"),
              QStringList{"3|7480|" + emissao});
}

// A line that the service could not reconcile finds its title by the our-number alone. An our-number with a control
// or invisible character within it names no title (by its digits it would find this one), and a payment dated before
// the title's issue, after today or on no day proves none: each is refused by name, gives no line, and the next import
// asks again.
TEST_F(Remessa, ANotReconciledLineUnderAnOurNumberThatCannotStandOrOutsideItsTitlesDatesGivesNoLine)
{
    // Bank 1 matches the return, so the our-number leads to this title. TRUNC sets the issue at
    // midnight, which leaves no time of day to upset the comparison with a date on the limit.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_BANCO = 1, NUMERO_TITULO_BANCO = '00000099', "
        "DATA_EMISSAO = TRUNC(SYSDATE) - 10 WHERE SEQUENCIAL_TITULO_RECEBER = 1");
    const QString numero =
        SelectValue("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1")
            .AsString();
    const auto dia = [](int dias) { return FormatDateTime("dd/mm/yyyy", Today() + dias); };
    const QString emissao = dia(-10);
    // The service's reply, with the our-number as the case gives it.
    QString nossoNumero;
    // The our-number is replaced in the raw JSON, so "\\t" in a case reaches the parser as the
    // escape \t. The variable is captured by reference and read at each request, which lets the
    // loop change the reply without a new handler.
    servico.Homologacao().On("GET", "/api/v1/retornos/", [&](const PeerRequest& pedido) {
        PeerReply resposta = servico.Atende(pedido, true);
        resposta.body.replace("\"00000099\"", ("\"" + nossoNumero + "\"").toUtf8());
        return resposta;
    });
    const QString titulado = u"O BoletoWeb deu ao título "_qs + numero + u" (nosso número 00000099) "_qs;
    const QString fora = ", fora do período de sua emissão, " + emissao + ", a hoje";
    // The number is shown as it came, with TAB, line feed and NUL written as escapes so that the
    // user can see them; U+200B appears as itself.
    const auto ilegivel = [](const QString& mostrado) {
        return u"O BoletoWeb deu um título não conciliado sob o nosso número \""_qs + mostrado +
               u"\", que não é o número de um título"_qs;
    };
    const struct {
        const char* caso;
        QString nossoNumero;
        QString data;
        QString motivo;
    } casos[] = {
        {"before the issue", "00000099", dia(-11), titulado + "a data de pagamento " + dia(-11) + fora},
        {"1990", "00000099", "05/03/1990", titulado + "a data de pagamento 05/03/1990" + fora},
        {"tomorrow", "00000099", dia(1), titulado + "a data de pagamento " + dia(1) + fora},
        {"2099", "00000099", "15/03/2099", titulado + "a data de pagamento 15/03/2099" + fora},
        {"no such day", "00000099", "31/02/2026",
         titulado + u"uma data de pagamento que não se lê (\"31/02/2026\")"_qs},
        {"no day", "00000099", "", titulado + u"uma data de pagamento que não se lê (\"\")"_qs},
        {"TAB", "0000\\t0099", Ontem(), ilegivel("0000\\t0099")},
        {"line feed", "0000\\n0099", Ontem(), ilegivel("0000\\n0099")},
        {"NUL", "0000\\u00000099", Ontem(), ilegivel("0000\\u00000099")},
        {"U+200B", "0000\\u200b0099", Ontem(), ilegivel(u"0000\u200B0099"_qs)},
        {"blank", " ", Ontem(), ilegivel(" ")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Must be set before the consult, which is when the handler reads it. The uploaded line
        // keeps 00000099 throughout.
        nossoNumero = caso.nossoNumero;
        user.Expect("Arquivo de Retorno Importado com sucesso.");
        EnviaArquivoRetorno(retorno, BoletoWebLocal::LinhaRetorno("00000099", "50,00", caso.data));
        user.Expect(caso.motivo + ". Suas linhas não entraram no retorno");
        ConsultaRetornoBoletoWeb(retorno);
        EXPECT_EQ(
            SelectValue("SELECT COUNT(*) FROM TALVO_FIN.ARQUIVO_RETORNO WHERE SEQUENCIAL_RETORNO = 5").AsInteger(), 0);
    }

    nossoNumero = "00000099";
    user.Expect("Arquivo de Retorno Importado com sucesso.");
    // With a plain number and the issue date, the same line is accepted and finds title 1.
    // CONCILIADO stays N because the title was found here and not by the service.
    EnviaArquivoRetorno(retorno, BoletoWebLocal::LinhaRetorno("00000099", "50,00", emissao));
    ConsultaRetornoBoletoWeb(retorno);
    EXPECT_EQ(SqlRows("SELECT NOSSO_NUMERO, SEQUENCIAL_TITULO_RECEBER, VALOR_PAGO, DATA_OPERACAO, CONCILIADO "
                      "FROM TALVO_FIN.ARQUIVO_RETORNO WHERE SEQUENCIAL_RETORNO = 5"),
              QStringList{"00000099|1|50|" + emissao + "|N"});
}

TEST_F(Remessa, ABoletoWithoutMovementsIsConfirmedToday)
{
    Sql("UPDATE TALVO_FIN.RETORNO SET CODIGO_BANCO = 237, SEQUENCIAL_CONTA_CORRENTE = 2");
    // The open dataset still holds bank 1 and account 1; reopening brings in the values just
    // written.
    retorno.Close();
    retorno.Open();
    user.Expect("Arquivo de Retorno Importado com sucesso.");
    // No amount and no date. The empty date is not refused here as it is for a payment: the line
    // becomes occurrence 2, an entry confirmation without bank movement, dated today.
    EnviaArquivoRetorno(retorno, BoletoWebLocal::LinhaRetorno("00000004", "0,00", ""));
    ConsultaRetornoBoletoWeb(retorno);
    EXPECT_EQ(
        SqlRows("SELECT SEQUENCIAL_TITULO_RECEBER, EXECUTA_MOV_BANCARIO, CODIGO_OCORRENCIA, DESCRICAO_OCORRENCIA, "
                "DATA_MOVIMENTO FROM TALVO_FIN.ARQUIVO_RETORNO"),
        QStringList{"4|0|2|Entrada Confirmada|" + FormatDateTime("dd/mm/yyyy", Today())});
}

TEST_F(Remessa, ARefusedUploadIsToldAndKeepsNoToken)
{
    servico.Homologacao().On("POST", "/api/v1/retornos", PeerReply{R"({"_mensagem":"Arquivo inv\u00e1lido"})", 422});
    user.Expect(u"Ocorreu o Erro {\"_mensagem\":\"Arquivo inválido\"}"_qs);
    // EAbort is the silent exception: the dialog has already told the user, and the caller just
    // has to stop.
    EXPECT_THROW(EnviaArquivoRetorno(retorno, "x"), EAbort);
    EXPECT_EQ(SelectValue("SELECT TOKEN_RETORNO_BOLETOWEB FROM TALVO_FIN.RETORNO WHERE SEQUENCIAL_RETORNO = 5"), Null);
}

TEST_F(Remessa, FindsATitleByTheDigitsOfItsOurNumber)
{
    // Leading zeros do not count: "3" finds the stored 00000003. The third argument is the bank,
    // and with 237 the same number finds nothing.
    EXPECT_EQ(LocalizaTituloNossoNumero("3", 0, 1), 3);
    EXPECT_EQ(LocalizaTituloNossoNumero("3", 0, 237), 0);
    // "x" has no digits to search by, so the title given as second argument is the one returned.
    EXPECT_EQ(LocalizaTituloNossoNumero("x", 4, 1), 4);
    // Seventeen digits are compared whole: these two would be one number in floating point.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '12345670000000003', CODIGO_BANCO = 1 "
        "WHERE SEQUENCIAL_TITULO_RECEBER = 1");
    // Above 2^53 a double steps by 2, so a stored number ending in 003 would round to the 004
    // asked for here and give a false match.
    EXPECT_EQ(LocalizaTituloNossoNumero("12345670000000004", 0, 1), 0);
    EXPECT_EQ(LocalizaTituloNossoNumero("0012345670000000003", 0, 1), 1);
    // An our-number of zeros is no number, so it finds no title.
    EXPECT_EQ(LocalizaTituloNossoNumero("0", 0, 1), 0);
    EXPECT_ERROR(InstrucaoDaOcorrencia("9"), "Verifique em Codigo Instrucao Cobranca, a Ocorrencia do Boleto Web");
}

// The number that the bank sends back carries its check digit: Banco do Brasil's modulo 11 over eleven digits, or
// none for an agreement of seven; Bradesco's base-7 digit over the wallet and eleven digits.
TEST_F(Remessa, FindsAnOpenTitleByTheOurNumberThatItsBankPrints)
{
    // Bradesco's digit covers the wallet code, so titles 1 and 2 need a wallet, here "09", before
    // their printed numbers can be worked out.
    Sql("INSERT INTO TALVO_FIN.CARTEIRA (CODIGO_CARTEIRA, DESCRICAO, CARTEIRA_REMESSA, IMPRIME_BOLETO) "
        "VALUES (901, 'Registrada', '09', 1)");
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET CODIGO_CARTEIRA = 901 WHERE ID_ESPECIE_COBRANCA IN (1, 2)");
    // DATA_BAIXA is cleared because the printed number is compared with open titles only.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '123', DATA_BAIXA = NULL, CODIGO_BANCO = 1, "
        "ID_ESPECIE_COBRANCA = 1, SEQUENCIAL_CONTA_CORRENTE = 1 WHERE SEQUENCIAL_TITULO_RECEBER = 1");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '456', DATA_BAIXA = NULL, CODIGO_BANCO = 237, "
        "ID_ESPECIE_COBRANCA = 2, SEQUENCIAL_CONTA_CORRENTE = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 2");

    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET CODIGO_EMPRESA_BANCO = '123456' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    // An agreement of six digits prints a check digit. For 123, weights 9, 8 and 7 from the right
    // give 27 + 16 + 7 = 50, which leaves 6 modulo 11, so 00000000123 is printed with a final 6.
    EXPECT_EQ(LocalizaTituloNossoNumero("000000001236", 0, 1), 1);
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET CODIGO_EMPRESA_BANCO = '1234567' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    // With seven digits in the agreement nothing is cut off: the text is the number 1236, which
    // title 1 does not have.
    EXPECT_EQ(LocalizaTituloNossoNumero("000000001236", 0, 1), 0);
    EXPECT_EQ(LocalizaTituloNossoNumero("000000004569", 0, 237), 0);
    // For 09 and 00000000456, weights 2 to 7 repeated from the right give 12 + 15 + 16 + 63 = 106,
    // which leaves 7, and 11 - 7 = 4. The 9 tried above is a wrong digit and must find nothing.
    EXPECT_EQ(LocalizaTituloNossoNumero("000000004564", 0, 237), 2);

    // Written off, it is no longer looked for by the printed number.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_RECEBER = 2");
    EXPECT_EQ(LocalizaTituloNossoNumero("000000004564", 0, 237), 0);
}

// BICBANCO's number goes out through Bradesco: two digits of its agency, nine of the number, and Bradesco's digit
// over the wallet and those eleven.
TEST_F(Remessa, ABicbancoReturnLineFindsItsTitleByThePrintedOurNumber)
{
    // The agency gives its last two digits and the number its last nine, so 1234 becomes 34 and
    // 1234567890 loses its first 1. Number 103 leaves a remainder of 1, printed as P, and 108
    // leaves 0, printed as 0. Without a wallet the sum is 32 instead of 95, and the digit 1
    // instead of 4.
    const struct {
        const char *agencia, *numero, *carteira, *impresso;
    } casos[] = {
        {"12", "123", "09", "120000001234"},        {"1234", "123", "09", "340000001234"},
        {"12", "103", "09", "12000000103P"},        {"12", "108", "09", "120000001080"},
        {"12", "1234567890", "09", "122345678906"}, {"12", "123", "", "120000001231"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(SelectValue(QString("SELECT TALVO_FIN.PKG_REMESSA.NUMERO_TITULO_BICBANCO('%1', '%2', '%3') FROM DUAL")
                                  .arg(caso.agencia, caso.numero, caso.carteira)),
                  caso.impresso)
            << caso.agencia << " " << caso.numero << " " << caso.carteira;

    Sql("INSERT INTO TALVO_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, NOME) "
        "VALUES (901, 320, 12, 'BICBANCO Prudente')");
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET SEQUENCIAL_AGENCIA = 901 WHERE SEQUENCIAL_CONTA_CORRENTE = 2");
    Sql("INSERT INTO TALVO_FIN.CARTEIRA (CODIGO_CARTEIRA, DESCRICAO, CARTEIRA_REMESSA, IMPRIME_BOLETO) "
        "VALUES (901, 'Registrada', '09', 1)");
    Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET CODIGO_CARTEIRA = 901 WHERE ID_ESPECIE_COBRANCA = 2");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '123', DATA_BAIXA = NULL, CODIGO_BANCO = 320, "
        "ID_ESPECIE_COBRANCA = 2, SEQUENCIAL_CONTA_CORRENTE = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 1");
    Sql("UPDATE TALVO_FIN.RETORNO SET CODIGO_BANCO = 320, SEQUENCIAL_CONTA_CORRENTE = 2");
    retorno.Close();
    retorno.Open();

    user.Expect("Arquivo de Retorno Importado com sucesso.");
    // Both lines have an extra leading zero, which must be ignored. They differ in the check digit
    // alone: 4 is right for agency 12 and number 123, while 5 is wrong and its line is kept with
    // title 0.
    EnviaArquivoRetorno(retorno, BoletoWebLocal::LinhaRetorno("0120000001234", "7.480,00", Ontem()) +
                                     BoletoWebLocal::LinhaRetorno("0120000001235", "10,00", Ontem()));
    ConsultaRetornoBoletoWeb(retorno);
    EXPECT_EQ(SqlRows("SELECT NOSSO_NUMERO, SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.ARQUIVO_RETORNO "
                      "ORDER BY NOSSO_NUMERO"),
              QStringList({"0120000001234|1", "0120000001235|0"}));
}

TEST_F(Remessa, TheServiceConnectionIsItsOwnAndLastsForItsRoutine)
{
    {
        // The block limits the life of the connection. Global_Library is usable while it lasts and
        // must be null again once it ends.
        const ConexaoServico conexao;
        EXPECT_EQ(UsuarioConexaoServico(), "ADMIN");
        EXPECT_EQ(SelectValue("SELECT TALVO.PKG_TALVO.GET_EMPRESA FROM DUAL", {}, *conexao), 0)
            << "a login without a default company";
        Global_Library->SetEmpresa(2);
        EXPECT_EQ(SelectValue("SELECT TALVO.PKG_TALVO.GET_EMPRESA FROM DUAL", {}, *conexao), 2);
        // SetEmpresa acts on the service's session only; the company of the user's shared
        // connection must not move with it.
        EXPECT_EQ(EmpresaAtual(), 1) << "the shared connection keeps its company";
        // The blanks around the name are trimmed, as the message for the missing sequence below
        // also shows.
        EXPECT_GT(ProximoValorSequence(" TALVO_FIN.SQ_REMESSA "), 0);
        EXPECT_ERROR(ProximoValorSequence(" TALVO_FIN.SQ_NADA "), "Sequence TALVO_FIN.SQ_NADA não existe!");
    }
    EXPECT_EQ(Global_Library, nullptr);

    SaveLog("INICIO do envio", "Teste_");
    SaveLog("boleto enviado", "Teste_");
    SaveLog("FIM do envio", "Teste_");
    const QString arquivo = ProgramFolder() + "LogPDV/Teste_" + FormatDateTime("yymmdd", Now()) + ".txt";
    const QStringList linhas = ReadTextFile(arquivo).split("\r\n");
    // Deleted before the checks, so a failed one leaves no log for the next run to append to.
    DeleteFile(arquivo);
    // An ASSERT, since the lines below index the list. The five parts are three messages, a blank
    // line after FIM and the empty rest after the last CR LF.
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[0], "INICIO do envio");
    EXPECT_TRUE(linhas[1].endsWith(" - boleto enviado"));
    // The mask is as long as the stamp it describes, 19 characters, so the length can be checked
    // without knowing the time. The INICIO and FIM lines carry no stamp.
    EXPECT_EQ(linhas[1].size(), QString("dd/mm/yyyy hh:nn:ss - boleto enviado").size());
    EXPECT_EQ(linhas[2], "FIM do envio");
    EXPECT_EQ(linhas[3], "");
}
