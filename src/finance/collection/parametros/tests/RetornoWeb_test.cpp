/*
 * Exercises how a bank return is split into amounts and booked, first through two free functions
 * and then through the agreement's detail form. The fixture leaves the agreement at the remittance
 * step. A test then either walks the remittance and the import, or writes an imported return
 * straight into the tables with Retorno and Linha and goes on to the processing. Detalhe reopens
 * the list and runs the test's steps inside the modal form, and expected dialogs and files are
 * queued before the click that raises them. Results are read back from the database, mostly once
 * the form has closed.
 */
#include "finance/collection/boletoweb/Registro.h"
#include "finance/collection/boletoweb/tests/BoletoWebTest.h"
#include "finance/collection/parametros/U_ParametrosCobranca.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"

namespace {

using Detalhe = TF_ParametrosCobrancaDetalhe;

// Banco do Brasil's agreement (account 1, charge species 1) is homologated through the web service and stands at
// step 3. Titles 3 (7.480,00) and 4 are its test titles, registered at the service.
struct RetornoWeb : BoletoWebTest {
    // Member initialisers run before the constructor's body, so the list is already open when the
    // agreement is updated below; Detalhe therefore reopens its table before using it.
    TF_ParametrosCobranca& lista = Open(F_ParametrosCobranca);

    RetornoWeb()
    {
        Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET TIPO_COBRANCA_CONTA = 'P', TIPO_REMESSA = 'PM', "
            "LAYOUT_REMESSA = '3', PASSO1 = 1, PASSO2 = 1 WHERE SEQUENCIAL_PARAMETRO_COBRANCA = 1");
        Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET HOMOLOGACAO = 1, ID_ESPECIE_COBRANCA = 1, CODIGO_BANCO = 1, "
            "SEQUENCIAL_CONTA_CORRENTE = 1 WHERE SEQUENCIAL_TITULO_RECEBER IN (3, 4)");
        // Instruction 7 asks for a complement of type 'D'. The test with a row of occurrence 7 and
        // no complement depends on it to reach the formatting error.
        Sql("INSERT INTO TALVO_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, OCORRENCIA_BOLETOWEB, "
            "TIPO_COMPLEMENTO) SELECT 7, 'Prorrogação', 7, 'D' FROM DUAL");
        // The default company books differences: an underpayment as discount ('D') and an
        // overpayment as surcharge ('A'). Tests that need rows held, or a rebate, overwrite these
        // kinds afterwards.
        Sql("UPDATE TALVO_FIN.PARAMETROS SET TIPO_DESCONTO_COBRANCA = 'D', TIPO_ACRESCIMO_COBRANCA = 'A', "
            "CODIGO_HISTORICO = 1, CODIGO_TIPO_BAIXA = 1 WHERE CODIGO_EMPRESA = 1");
        Reabre();
        IncluiBoletos(titulos, observacao);
    }

    /// The row as the tests left it.
    void Detalhe(const std::function<void(::Detalhe&)>& action)
    {
        // Tests change the tables by SQL behind the open list, so the rows are fetched again;
        // otherwise the form would be opened on old values.
        lista.MainTable.Reopen();
        EXPECT_TRUE(lista.MainTable.Locate({{"SEQUENCIAL_CONTA_CORRENTE", 1}}));
        // The handler must be queued before B_Altera is clicked, since it runs while the form is
        // modal, and its last click on B_Sair ends that state. The type is written ::Detalhe
        // because this method hides the alias of the same name inside the fixture.
        user.ExpectModal<::Detalhe>([&](::Detalhe& detalhe) {
            user.OpenTab(detalhe.TBS_Homolog);
            action(detalhe);
            user.Click(detalhe.B_Sair);
        });
        user.Click(lista.B_Altera);
    }

    /// A return of the account with one row for each title, as the service's reading leaves them, and the
    /// homologation's row pointing at it.
    void Retorno(int chave, const QString& data, const QString& situacao = {})
    {
        // `data` goes in unquoted, so it is an SQL expression such as SYSDATE - 3, while
        // `situacao` is quoted. Oracle stores an empty string as NULL, so a return created without
        // a situation reads as null until the processing marks it.
        Sql(QString("INSERT INTO TALVO_FIN.RETORNO (SEQUENCIAL_RETORNO, CODIGO_EMPRESA, CODIGO_BANCO, "
                    "SEQUENCIAL_CONTA_CORRENTE, NOME_ARQUIVO, DATA, SITUACAO_BOLETOWEB) VALUES (%1, 1, 1, 1, "
                    "'RET%1.RET', %2, '%3')")
                .arg(chave)
                .arg(data, situacao));
        // Marks the third step done and ties the agreement to this return, which lets a test begin
        // at the processing without generating a remittance or importing a file. A second call
        // would move the agreement to the newer key.
        Sql(QString("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET PASSO3 = 1, SEQUENCIAL_RETORNO = %1 "
                    "WHERE SEQUENCIAL_PARAMETRO_COBRANCA = 1")
                .arg(chave));
    }
    // `pago` and `complemento` are pasted into the statement as SQL, so the default complement is
    // the NULL keyword and not a text.
    void Linha(int id, int retorno, int titulo, const QString& pago, int ocorrencia = 6,
               const QString& complemento = "NULL")
    {
        // Value and numbers are copied from the title at this moment: a test that wants another
        // title value has to change the title first, and one that wants another number on the row
        // updates the row afterwards. A title that does not exist inserts no row and raises no
        // error.
        Sql(QString("INSERT INTO TALVO_FIN.ARQUIVO_RETORNO (ID_ARQUIVO_RETORNO, SEQUENCIAL_RETORNO, CODIGO_EMPRESA, "
                    "EXECUTA_MOV_BANCARIO, EXECUTA_RET_INSTRUCAO, ATUALIZA_NOSSO_NUMERO, PROCESSADO, VALOR_PAGO, "
                    "VALOR_TITULO, NOSSO_NUMERO, NUMERO_TITULO, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_CONTA_CORRENTE, "
                    "DATA_CREDITO, DATA_OPERACAO, DATA_MOVIMENTO, CODIGO_OCORRENCIA, COMPLEMENTO) "
                    "SELECT %1, %2, 1, 1, 1, 0, 0, %4, VALOR, NUMERO_TITULO_BANCO, NUMERO_TITULO, %3, 1, "
                    "TRUNC(SYSDATE), TRUNC(SYSDATE), TRUNC(SYSDATE), %5, %6 "
                    "FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %3")
                .arg(id)
                .arg(retorno)
                .arg(titulo)
                .arg(pago)
                .arg(ocorrencia)
                .arg(complemento));
    }
    // Queues the confirmation and then the closing message in the order they appear, then clicks.
    // `resumo` may equally be the inconsistency message; a run that stops with an error can't use
    // this helper.
    void Processa(::Detalhe& detalhe, const QString& resumo)
    {
        user.Expect("Deseja realmente processar os títulos importados?", Answer::Yes);
        user.Expect(resumo);
        user.Click(detalhe.B_ProcessarRetorno);
    }

    /// The receipts booked, as "title|gross|net|discount|surcharge".
    QStringList Recebimentos()
    {
        // Sorted by the receipt's key, so the expected lists follow the order of the keys and not
        // that of the titles.
        return SqlRows("SELECT SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO, VALOR_LIQUIDO, DESCONTO1, ACRESCIMO1 "
                       "FROM TALVO_FIN.RECEBIMENTO_TITULO ORDER BY ID_RECEBIMENTO_TITULO");
    }
    int Movimentos()
    {
        return SelectValue("SELECT COUNT(*) FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R'").AsInteger();
    }
};

} // namespace

// In each row gross less discount plus surcharge gives back the payment: 100 - 5 + 0 = 95 and 100
// - 0 + 3 = 103. With nothing paid the gross is zero too, so an unpaid title does not turn into a
// discount of its whole value.
TEST(ValoresDoRetorno, SplitThePaymentIntoGrossDiscountAndSurcharge)
{
    struct Caso {
        double titulo, pago;
        bool permitido;
        int recebimentos;
        double bruto, desconto, acrescimo;
    };
    for (const Caso& caso : {
             Caso{100, 103, false, 0, 100, 0, 3}, // an overpayment is surcharge
             Caso{100, 95, true, 0, 100, 5, 0},   // the title's 5 % while it is valid
             Caso{100, 95, true, 1, 100, 5, 0},   // after a receipt, the difference
             Caso{100, 0, false, 0, 0, 0, 0},     // nothing paid, nothing discounted
             Caso{100, 100, false, 0, 100, 0, 0},
         }) {
        const ValoresRetorno valores = ValoresDoRetorno(caso.titulo, caso.pago, caso.permitido, 5, caso.recebimentos);
        EXPECT_EQ(valores.bruto, Currency(caso.bruto)) << caso.titulo << " " << caso.pago;
        EXPECT_EQ(valores.desconto, Currency(caso.desconto)) << caso.titulo << " " << caso.pago;
        EXPECT_EQ(valores.acrescimo, Currency(caso.acrescimo)) << caso.titulo << " " << caso.pago;
    }
}

// Pins when a row is held instead of booked. The first letter governs underpayments and the second
// overpayments; the lower-case "n" shows that case doesn't matter. The number after them switches
// the check off at 0, and the last one matters for "N", which holds a surcharge at 0 and lets it
// through at 1, but not for "T", which holds it even at 1.
TEST(ValoresDoRetorno, HoldWhatTheCompanyDoesNotSettle)
{
    const ValoresRetorno menos = ValoresDoRetorno(100, 95, false, 0, 0);
    const ValoresRetorno mais = ValoresDoRetorno(100, 103, false, 0, 0);
    EXPECT_TRUE(RetornoRetido("n", "A", 1, menos, 0));
    EXPECT_FALSE(RetornoRetido("N", "A", 0, menos, 0)); // no movement asked for
    EXPECT_FALSE(RetornoRetido("D", "A", 1, mais, 0));
    EXPECT_TRUE(RetornoRetido("D", "T", 1, mais, 1));
    EXPECT_TRUE(RetornoRetido("D", "N", 1, mais, 0));
    EXPECT_FALSE(RetornoRetido("D", "N", 1, mais, 1)); // overdue: the surcharge is due
}

TEST_F(RetornoWeb, TheHomologationsRemittanceAndReturnGoThroughTheServiceAndAreBooked)
{
    // The instruction starts without a remittance, so the check near the end can show that
    // generating the file attached it.
    Sql("INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_INSTRUCAO_COBRANCA) VALUES (9901, 3, 1)");
    // The slash at the end is part of the expected text: the message repeats the folder as typed,
    // and the file name is appended to it directly.
    const QString pasta = TestPath("remessas") + "/";
    ForceDirectories(pasta);
    const QString arquivo = TestPath("RETORNO01.RET");
    // The payment is dated yesterday so that the bank movement's date, checked at the end, can
    // only match if it comes from the file and not from the day of processing.
    WriteFile(arquivo,
              Encode(BoletoWebLocal::LinhaRetorno("00000003", "7.480,00", FormatDateTime("dd/mm/yyyy", Today() - 1))));

    Detalhe([&](::Detalhe& detalhe) {
        user.OpenTab(detalhe.TBS_HomologGerarRemessa);
        // A failed ASSERT returns from this lambda only, so Detalhe still leaves the form through
        // B_Sair and the modal loop ends.
        ASSERT_TRUE(detalhe.B_GeraArquivoHomolog.Visible());
        user.Type(detalhe.EDT_SalvarRemessaEm, pasta);
        user.Expect("Arquivo de Remessa salvo em: " + pasta);
        user.Click(detalhe.B_GeraArquivoHomolog);
        // The message being the last dialog shows that nothing else was raised after the file was
        // saved.
        EXPECT_EQ(user.Dialogs().back().text, "Arquivo de Remessa salvo em: " + pasta);
        user.Screenshot(detalhe);

        // The number typed here is the one the stored remittance must carry, hence the leading 0
        // in the row expected below.
        user.TypeAndLeave(detalhe.DBENumeroRemessa, "0");
        user.Click(detalhe.B_P3);

        user.OpenTab(detalhe.TBS_HomologProcessarRetorno);
        EXPECT_TRUE(detalhe.B_ImportarArquivoRetorno.Enabled());
        user.ExpectFile(arquivo);
        user.Expect("Arquivo de Retorno Importado com sucesso.");
        user.Click(detalhe.B_ImportarArquivoRetorno);

        // The import chooses the key of the return, so it is read back here. The lookup's answer
        // has to be queued before the button that opens the search is clicked.
        const Variant retorno = SelectValue("SELECT MAX(SEQUENCIAL_RETORNO) FROM TALVO_FIN.RETORNO");
        ExpectLookupAmong({retorno}, retorno);
        user.Click(detalhe.SpdB_ProcessarRetorno);
        ASSERT_EQ(detalhe.Q_ProcessaRetorno.RecordCount(), 1);
        user.Screenshot(detalhe);

        Processa(detalhe, "Processamento concluído!\rForam processadas 1 linhas.");
        // A finished run disables its own button and opens the next step. The test that processes
        // twice has to enable the button again for this reason.
        EXPECT_FALSE(detalhe.B_ProcessarRetorno.Enabled());
        EXPECT_TRUE(detalhe.B_P4.Enabled());
        // The button is done with, and the keyboard goes on to the rows it booked.
        EXPECT_TRUE(detalhe.CXG_ProcessaRetorno.Focused());
        user.Screenshot(detalhe, "TF_ParametrosCobrancaDetalhe_processado");
    });

    EXPECT_EQ(SqlRows("SELECT NUMERO_REMESSA, SITUACAO, NOME_ARQUIVO FROM TALVO_FIN.REMESSA"),
              QStringList{"0|G|CB000003.REM"});
    EXPECT_TRUE(FileExists(pasta + "CB000003.REM"));
    EXPECT_EQ(SelectValue("SELECT SEQUENCIAL_REMESSA FROM TALVO_FIN.INSTRUCAO_TITULO "
                          "WHERE SEQUENCIAL_INSTRUCAO_RECEBER = 9901"),
              SelectValue("SELECT SEQUENCIAL_REMESSA FROM TALVO_FIN.REMESSA"));
    // ExtractFilePath keeps the separator at the end while the stored folder has none, so one
    // character is cut before comparing.
    EXPECT_EQ(SelectValue("SELECT DIRETORIO_RETORNO FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
              ExtractFilePath(arquivo).chopped(1));
    EXPECT_EQ(SqlRows("SELECT SITUACAO_BOLETOWEB FROM TALVO_FIN.RETORNO"), QStringList{"Processado"});
    // Paid exactly at its value, 7.480,00, the title gives equal gross and net with neither
    // discount nor surcharge.
    EXPECT_EQ(Recebimentos(), QStringList{"3|7480|7480|0|0"});
    EXPECT_EQ(SqlRows("SELECT VALOR, DATA FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R'"),
              QStringList{"7480|" + FormatDateTime("dd/mm/yyyy", Today() - 1)});
    EXPECT_EQ(SqlRows("SELECT SITUACAO, PROCESSADO FROM TALVO_FIN.ARQUIVO_RETORNO"), QStringList{"O|1"});
}

// The list shows the remittance of the latest date first, which another workstation's clock may have put ahead of the
// one just created: the instructions and the service's file still go to the new one.
TEST_F(RetornoWeb, TheRemittanceJustCreatedTakesTheInstructionsAndTheFileWhenAnotherBearsALaterDate)
{
    Sql("INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_INSTRUCAO_COBRANCA) VALUES (9901, 3, 1)");
    // Dated one day ahead, this remittance sorts as the latest although it exists before the new
    // one. Code that took the first row of the list would write the file name and the instruction
    // to number 50.
    Sql("INSERT INTO TALVO_FIN.REMESSA (SEQUENCIAL_REMESSA, CODIGO_EMPRESA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, "
        "NUMERO_REMESSA, DATA, SITUACAO, NOME_ARQUIVO) VALUES (50, 1, 1, 1, 8, SYSDATE + 1, 'E', 'OUTRA.REM')");
    const QString pasta = TestPath("remessas") + "/";
    ForceDirectories(pasta);
    Detalhe([&](::Detalhe& detalhe) {
        user.OpenTab(detalhe.TBS_HomologGerarRemessa);
        user.Type(detalhe.EDT_SalvarRemessaEm, pasta);
        user.Expect("Arquivo de Remessa salvo em: " + pasta);
        user.Click(detalhe.B_GeraArquivoHomolog);
    });
    // Row 50 is the only remittance inserted by the test, so the other one is what the button
    // created.
    const Variant nova = SelectValue("SELECT SEQUENCIAL_REMESSA FROM TALVO_FIN.REMESSA WHERE SEQUENCIAL_REMESSA <> 50");
    // Sorting by date puts the new remittance, dated today, ahead of tomorrow's row 50, whose
    // situation and file name must be unchanged.
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_REMESSA, NUMERO_REMESSA, SITUACAO, NOME_ARQUIVO FROM TALVO_FIN.REMESSA "
                      "ORDER BY DATA"),
              QStringList({nova.AsString() + "|8|G|CB000003.REM", "50|8|E|OUTRA.REM"}));
    EXPECT_EQ(SelectValue("SELECT SEQUENCIAL_REMESSA FROM TALVO_FIN.INSTRUCAO_TITULO "
                          "WHERE SEQUENCIAL_INSTRUCAO_RECEBER = 9901"),
              nova);
}

TEST_F(RetornoWeb, ARowAlreadyBookedIsNotBookedAgainWhileHeldRowsAre)
{
    // An approved title changes its value only through editing, and is approved again.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR = 100, SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 4");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_RECEBER = 4");
    Retorno(5, "SYSDATE");
    Linha(1, 5, 3, "7480");
    Linha(2, 5, 4, "10"); // underpaid, held while the company takes no underpayment
    // With 'N' the 10 paid on a title of 100 is not accepted as a discount of 90, so the first run
    // leaves that row unbooked.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET TIPO_DESCONTO_COBRANCA = 'N' WHERE CODIGO_EMPRESA = 1");
    Detalhe([&](::Detalhe& detalhe) {
        user.OpenTab(detalhe.TBS_HomologProcessarRetorno);
        // The message counts the rows gone through, not the receipts booked: it says 2 in both
        // runs, though each run books only one.
        Processa(detalhe, "Processamento concluído!\rForam processadas 2 linhas.");
        EXPECT_EQ(Recebimentos(), QStringList{"3|7480|7480|0|0"});

        // The summary may be asked for again; the booked row stays booked once, the held one is booked now.
        Sql("UPDATE TALVO_FIN.PARAMETROS SET TIPO_DESCONTO_COBRANCA = 'D' WHERE CODIGO_EMPRESA = 1");
        // The first run left the button disabled, and a click on it would not start the second.
        detalhe.B_ProcessarRetorno.SetEnabled(true);
        Processa(detalhe, "Processamento concluído!\rForam processadas 2 linhas.");
    });
    // Title 4 now shows the whole split, 100 gross less 90 discount for 10 net, while title 3
    // still has its single receipt.
    EXPECT_EQ(Recebimentos(), QStringList({"3|7480|7480|0|0", "4|100|10|90|0"}));
    EXPECT_EQ(Movimentos(), 2);
    // The second run found title 3's instruction of the first and only refreshed it.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 3 "
                          "AND CODIGO_INSTRUCAO_COBRANCA = 6"),
              1);
    EXPECT_EQ(SqlRows("SELECT ID_ARQUIVO_RETORNO, PROCESSADO FROM TALVO_FIN.ARQUIVO_RETORNO ORDER BY 1"),
              QStringList({"1|1", "2|1"}));
}

TEST_F(RetornoWeb, TheReturnWhoseRowsAreProcessedTakesTheInstructionsAndTheMark)
{
    // Three days old, so return 6, inserted below with today's date, comes first in the list; the
    // agreement and the only row still belong to return 5.
    Retorno(5, "SYSDATE - 3");
    Linha(1, 5, 3, "7480");
    // A newer return of the account, which the list would take for the current one.
    Sql("INSERT INTO TALVO_FIN.RETORNO (SEQUENCIAL_RETORNO, CODIGO_EMPRESA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, "
        "NOME_ARQUIVO, DATA) VALUES (6, 1, 1, 1, 'RET6.RET', SYSDATE)");
    Detalhe([&](::Detalhe& detalhe) {
        user.OpenTab(detalhe.TBS_HomologProcessarRetorno);
        // Confirms the situation the test needs: the form's current return is 6 while the rows
        // being processed are those of 5. Without this the later checks would pass even if the
        // current return were used.
        EXPECT_EQ(detalhe.Q_Retorno["SEQUENCIAL_RETORNO"].AsInteger(), 6);
        Processa(detalhe, "Processamento concluído!\rForam processadas 1 linhas.");
    });
    // NVL turns the unmarked return into a visible "-", which shows that return 6 was left
    // untouched.
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_RETORNO || '=' || NVL(SITUACAO_BOLETOWEB, '-') FROM TALVO_FIN.RETORNO "
                      "ORDER BY 1"),
              QStringList({"5=Processado", "6=-"}));
    // The instruction is the database user's, by the user's number, as the homologation's inclusion is.
    EXPECT_EQ(SqlRows("SELECT CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_RETORNO, USUARIO FROM TALVO_FIN.INSTRUCAO_TITULO "
                      "WHERE SEQUENCIAL_TITULO_RECEBER = 3 AND SEQUENCIAL_RETORNO IS NOT NULL"),
              QStringList{"6|5|" + SelectValue("SELECT UID FROM DUAL").AsString()});
    EXPECT_EQ(SqlRows("SELECT SITUACAO FROM TALVO_FIN.ARQUIVO_RETORNO"), QStringList{"O"});
}

// A title's number may be longer than the bank movement's document: the payment is booked all the same, and the grid
// then shows the row as processed.
TEST_F(RetornoWeb, ALongTitleNumberIsBookedWithTheMovementsDocumentCutAndTheRowShowsProcessed)
{
    Retorno(5, "SYSDATE");
    Linha(1, 5, 3, "7480");
    // Changed after Linha, which copies the number from the title. The number has 14 characters
    // and the movement keeps the first 10, "000123456/".
    Sql("UPDATE TALVO_FIN.ARQUIVO_RETORNO SET NUMERO_TITULO = '000123456/01-A' WHERE ID_ARQUIVO_RETORNO = 1");
    Detalhe([&](::Detalhe& detalhe) {
        user.OpenTab(detalhe.TBS_HomologProcessarRetorno);
        EXPECT_EQ(detalhe.Q_ProcessaRetorno["DESC_SITUACAO"].AsString(), "");
        Processa(detalhe, "Processamento concluído!\rForam processadas 1 linhas.");
        // Read while the form is still open, so the processing itself must have refreshed the
        // grid's query.
        EXPECT_EQ(detalhe.Q_ProcessaRetorno["DESC_SITUACAO"].AsString(), "OK");
    });
    EXPECT_EQ(SqlRows("SELECT DOCUMENTO, VALOR FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R'"),
              QStringList{"000123456/|7480"});
    EXPECT_EQ(Recebimentos(), QStringList{"3|7480|7480|0|0"});
}

TEST_F(RetornoWeb, AComplementThatIsNoDateStopsTheProcessingWithoutASummary)
{
    Retorno(5, "SYSDATE");
    // Occurrence 7 arrives with the default NULL complement, and the fixture declared that
    // instruction's complement as type 'D'.
    Linha(1, 5, 3, "7480", 7);
    Linha(2, 5, 4, "10");
    Detalhe([&](::Detalhe& detalhe) {
        user.OpenTab(detalhe.TBS_HomologProcessarRetorno);
        // The dialogs are queued by hand because an error takes the place of the summary that
        // Processa expects.
        user.Expect("Deseja realmente processar os títulos importados?", Answer::Yes);
        user.Expect("Erro na Formatação do Tipo do Complemento da Instrução de Código 7! Por favor, verifique o "
                    "Cadastro! ");
        user.Click(detalhe.B_ProcessarRetorno);
    });
    // The second row, valid in itself, must not be booked either: the error ends the run, and the
    // return stays unmarked.
    EXPECT_EQ(Movimentos(), 0);
    EXPECT_TRUE(SelectValue("SELECT SITUACAO_BOLETOWEB FROM TALVO_FIN.RETORNO").IsNull());
}

TEST_F(RetornoWeb, ACancelledFileChoiceEndsTheImport)
{
    Retorno(5, "SYSDATE");
    Linha(1, 5, 3, "7480");
    // The token and the row stand for an earlier import. Both have to survive, which proves that
    // agreeing to overwrite deletes nothing until a file has been accepted.
    Sql("UPDATE TALVO_FIN.RETORNO SET TOKEN_RETORNO_BOLETOWEB = 'Rt1'");
    Detalhe([&](::Detalhe& detalhe) {
        user.OpenTab(detalhe.TBS_HomologProcessarRetorno);
        user.Expect("Deseja realmente sobrepor os registros já carregados?\r\rOBS: TODOS OS REGISTROS DESSE RETORNO "
                    "SERÃO APAGADOS!",
                    Answer::Yes);
        user.ExpectFile(std::nullopt);
        user.Click(detalhe.B_ImportarArquivoRetorno);

        // The extension is compared with its case, so ".ret" is refused. The file really exists,
        // which leaves the extension as the reason for the refusal.
        const QString minusculo = TestPath("RETORNO.ret");
        WriteFile(minusculo, "x");
        user.Expect("Deseja realmente sobrepor os registros já carregados?\r\rOBS: TODOS OS REGISTROS DESSE RETORNO "
                    "SERÃO APAGADOS!",
                    Answer::Yes);
        user.ExpectFile(minusculo);
        user.Expect("Extensão de arquivo inválida! Por favor, verifique!");
        user.Click(detalhe.B_ImportarArquivoRetorno);
    });
    EXPECT_EQ(SqlRows("SELECT NOME_ARQUIVO, TOKEN_RETORNO_BOLETOWEB FROM TALVO_FIN.RETORNO"),
              QStringList{"RET5.RET|Rt1"});
    EXPECT_EQ(SqlRows("SELECT ID_ARQUIVO_RETORNO FROM TALVO_FIN.ARQUIVO_RETORNO"), QStringList{"1"});
}

TEST_F(RetornoWeb, ARebateKindBooksTheDiscountAsARebateInstructionWithTheWalletsLiquidation)
{
    // An approved title changes its value only through editing, and is approved again.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR = 100, SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 4");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_RECEBER = 4");
    // Under kind 'I' the difference becomes an instruction with the code set here, 2, instead of
    // the receipt's discount.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET TIPO_DESCONTO_COBRANCA = 'I', INSTRUCAO_ABATIMENTO_COBRANCA = 2 "
        "WHERE CODIGO_EMPRESA = 1");
    // Maps wallet 17 of this account to liquidation type 2, different from the company's default
    // of 1, so the receipt's type tells which of the two was used.
    Sql("INSERT INTO TALVO_FIN.CONTA_CORRENTE_RETORNO (ID_CONTA_CORRENTE_RETORNO, SEQUENCIAL_CONTA_CORRENTE, "
        "CRITERIO_CARTEIRA, CODIGO_CARTEIRA_BANCO, CODIGO_TIPO_BAIXA, CODIGO_HISTORICO_BANCARIO) "
        "VALUES (1, 1, 'B', '17', 2, 1)");
    Retorno(5, "SYSDATE");
    Linha(1, 5, 4, "95");
    Sql("UPDATE TALVO_FIN.ARQUIVO_RETORNO SET CARTEIRA_TITULO = '17'");
    Detalhe([&](::Detalhe& detalhe) {
        user.OpenTab(detalhe.TBS_HomologProcessarRetorno);
        Processa(detalhe, "Processamento concluído!\rForam processadas 1 linhas.");
    });
    // The receipt is booked at the 95 paid, gross and net alike; the missing 5 appears only as the
    // complement of the rebate instruction checked below.
    EXPECT_EQ(Recebimentos(), QStringList{"4|95|95|0|0"});
    EXPECT_EQ(SelectValue("SELECT CODIGO_TIPO_BAIXA FROM TALVO_FIN.RECEBIMENTO_TITULO"), 2);
    // Joining through the relation table also proves that the rebate is linked to this receipt,
    // not merely stored for the title.
    EXPECT_EQ(SqlRows("SELECT I.CODIGO_INSTRUCAO_COBRANCA, I.COMPLEMENTO, I.USUARIO FROM TALVO_FIN.INSTRUCAO_TITULO I, "
                      "TALVO_FIN.RELAC_ABATIMENTO_COBRANCA A, TALVO_FIN.RECEBIMENTO_TITULO R "
                      "WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = I.SEQUENCIAL_INSTRUCAO_RECEBER "
                      "AND R.ID_RECEBIMENTO_TITULO = A.ID_RECEBIMENTO_TITULO"),
              QStringList{"2|5|" + SelectValue("SELECT UID FROM DUAL").AsString()});
}

TEST_F(RetornoWeb, NothingIsBookedForAPaymentOfNoKnownTitleNorForATitleWrittenOff)
{
    Retorno(5, "SYSDATE");
    Linha(1, 5, 3, "7480");
    // Has no WHERE, so it must run before the second row is inserted; afterwards it would strip
    // that row of its title as well.
    Sql("UPDATE TALVO_FIN.ARQUIVO_RETORNO SET SEQUENCIAL_TITULO_RECEBER = 0, NOSSO_NUMERO = '0099'");
    Linha(2, 5, 4, "10");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_RECEBER = 4");
    Detalhe([&](::Detalhe& detalhe) {
        user.OpenTab(detalhe.TBS_HomologProcessarRetorno);
        // Only the row without a title counts as an inconsistency. The written-off title's row is
        // not counted, though it books nothing either.
        Processa(detalhe, "Existe 1 linha(s) com inconsistência no Retorno.\rAcerte essas inconsistências e tente "
                          "processar novamente.");
    });
    EXPECT_EQ(Movimentos(), 0);
    // The unknown title's row keeps a null situation, while the written-off one gets 'O' without
    // being flagged as processed.
    EXPECT_EQ(SqlRows("SELECT ID_ARQUIVO_RETORNO, NVL(SITUACAO, '-'), PROCESSADO FROM TALVO_FIN.ARQUIVO_RETORNO "
                      "ORDER BY 1"),
              QStringList({"1|-|0", "2|O|0"}));
    EXPECT_TRUE(SelectValue("SELECT SITUACAO_BOLETOWEB FROM TALVO_FIN.RETORNO").IsNull());
}
