/*
 * Walks the agreement's detail screen through the homologation steps with a simulated user and
 * checks the controls, the database and the written files. The fixture seeds two sent remittances
 * and one test title; a test then changes rows by SQL and works inside the callback given to
 * Detalhe. Tests that change the agreement's own row call Rele before opening the detail. Dialogs
 * and logins are announced before the click that raises them, so the order of those lines matters.
 * Two tests call the parcel and amount functions directly and need no screen.
 */
#include "finance/collection/parametros/U_Login_Homologacao.h"
#include "finance/collection/parametros/U_ParametrosCobranca.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"
#include "finance/collection/parametros/tests/Homologacao.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "frame/Consultas.h"
#include "platform/core/Desktop.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Guard.h"
#include "testing/RecordingDesktop.h"

namespace {

using Detalhe = TF_ParametrosCobrancaDetalhe;

// Banco do Brasil's agreement (account 1, charge species 1, own files) is being homologated. Its two remittances
// were sent; the older one, number 7, is the one the homologation uses. One test title awaits the end.
struct Homologacao : TelaHomologacao {
    Homologacao()
    {
        Sql("INSERT INTO TALVO_FIN.REMESSA (SEQUENCIAL_REMESSA, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, "
            "NUMERO_REMESSA, SITUACAO, ARQUIVO, NOME_ARQUIVO, DATA_ENVIO, USUARIO) "
            "SELECT 901, 1, 1, 7, 'G', 'REMESSA SETE', '..\\..\\CB0107.REM', SYSDATE - 2, 'FINANCEIRO' FROM DUAL "
            "UNION ALL SELECT 902, 1, 1, 8, 'G', 'REMESSA OITO', 'CB0108.REM', SYSDATE - 1, 'FINANCEIRO' FROM DUAL");
        Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, "
            "VALOR, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE, HOMOLOGACAO) "
            "VALUES (9901, 'HML-1', 1, 10, 1, 1, 1)");
        Sql("INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (ID_INSTRUCAO_TITULO, SEQUENCIAL_TITULO_RECEBER, "
            "SEQUENCIAL_REMESSA, NUMERO_REMESSA) SELECT 9901, 9901, 901, 7 FROM DUAL UNION ALL "
            "SELECT 9902, 9901, 902, 8 FROM DUAL");
        Rele();
    }

    // The column name is pasted into the SQL, so it must name a numeric column. NVL turns a null
    // into 0, which means that an expected 0 holds both for a flag that was not set yet and for
    // one that was reset. The agreement read is number 1.
    static int Coluna(const QString& coluna)
    {
        return SelectValue("SELECT NVL(" + coluna +
                           ", 0) FROM TALVO_FIN.PARAMETROS_COBRANCA WHERE SEQUENCIAL_PARAMETRO_COBRANCA = 1")
            .AsInteger();
    }
};

} // namespace

TEST_F(Homologacao, AnOwnFilesAgreementGoesFromTheBoletosToTheEndAndLosesItsTestTitles)
{
    // Within the fixture the name Detalhe is the inherited call that runs the callback on the open
    // detail, and it hides the alias of the form's type. The type therefore has to be written as
    // ::Detalhe.
    Detalhe([&](::Detalhe& detalhe) {
        // Step 1 belongs to agreements of the web service. For one with its own files the button
        // stays locked, and the walk begins at step 2.
        EXPECT_FALSE(detalhe.B_P1.Enabled());
        EXPECT_EQ(detalhe.Q_BoletosHomolog.RecordCount(), 1);
        user.Click(detalhe.B_P2);
        EXPECT_EQ(Coluna("PASSO2"), 1);

        user.OpenTab(detalhe.TBS_HomologGerarRemessa);
        user.Expect("Por Favor, informe o Número da Remessa!");
        user.Click(detalhe.B_P3);
        EXPECT_EQ(Coluna("PASSO3"), 0);

        user.Expect("Remessa não encontrada para a conta informada! Por favor, verifique!");
        // Number 6 matches no remittance and raises the message. Number 7 is found and stored by
        // its key, 901, not by the number typed.
        user.TypeAndLeave(detalhe.DBENumeroRemessa, "6");
        user.TypeAndLeave(detalhe.DBENumeroRemessa, "7");
        EXPECT_EQ(Coluna("SEQUENCIAL_REMESSA"), 901);
        user.Click(detalhe.B_P3);
        user.OpenTab(detalhe.TBS_HomologProcessarRetorno);
        user.Click(detalhe.B_P4);
        user.OpenTab(detalhe.TBS_HomologFinalizar);
        user.Screenshot(detalhe);

        // Finishing is locked until the term of responsibility is ticked. The tick is written at
        // once and sets PASSO5 together with the term, before the agreement itself counts as
        // homologated.
        EXPECT_FALSE(detalhe.B_FinalizarHomolog.Enabled());
        user.Click(detalhe.CHK_Termo);
        EXPECT_EQ(Coluna("TERMO_RESPONSABILIDADE"), 1);
        EXPECT_EQ(Coluna("PASSO5"), 1);
        ASSERT_TRUE(detalhe.B_FinalizarHomolog.Enabled());
        Entra();
        user.Click(detalhe.B_FinalizarHomolog);

        EXPECT_EQ(detalhe.B_FinalizarHomolog.Caption(), "Desfazer Homologação");
        EXPECT_EQ(detalhe.T_Situacao.Caption(), "HOMOLOGADA");
        EXPECT_TRUE(detalhe.DBEDescricao.ReadOnly());
        EXPECT_TRUE(detalhe.B_Sair.Enabled());
    });
    EXPECT_EQ(Coluna("HOMOLOGADA"), 1);
    EXPECT_EQ(lista.MainTable["IS_HOMOLOGADA"].AsString(), "Sim");
    EXPECT_EQ(Coluna("PASSO5"), 1);
    EXPECT_EQ(SelectValue("SELECT HOMOLOGADO FROM TALVO_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 1 "
                          "AND ID_ESPECIE_COBRANCA = 1")
                  .AsInteger(),
              1);
    // Title 9901 was the only one marked HOMOLOGACAO = 1, so a count of 0 means that finishing
    // left no test title behind.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE HOMOLOGACAO = 1").AsInteger(), 0);
}

TEST_F(Homologacao, UndoingAStepKeepsTheLaterOnesButDisablesTheirButtons)
{
    // Steps 2 and 5 are set while 3 and 4 are not. Undoing step 2 can thus be told apart from a
    // reset of the later ones: PASSO2 falls to 0 and PASSO5 must stay 1.
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET PASSO2 = 1, PASSO5 = 1 WHERE SEQUENCIAL_PARAMETRO_COBRANCA = 1");
    Rele();
    Detalhe([&](::Detalhe& detalhe) {
        EXPECT_TRUE(detalhe.B_P3.Enabled());
        user.Click(detalhe.B_P2);
        // The step hands the focus to the header, which passes it to the first field that takes it: the folder of
        // the step just reopened.
        EXPECT_TRUE(detalhe.EDT_SalvarBoletosEm.Focused());
        EXPECT_EQ(detalhe.PGC_Main.ActivePage(), &detalhe.TBS_Homolog);
        EXPECT_EQ(Coluna("PASSO2"), 0);
        EXPECT_EQ(Coluna("PASSO5"), 1);
        EXPECT_FALSE(detalhe.B_P3.Enabled());
        EXPECT_FALSE(detalhe.B_P4.Enabled());
        EXPECT_EQ(detalhe.B_P2.Hint(), "Passo 2 concluído com sucesso!");
    });
}

TEST_F(Homologacao, OnlyAnAdministratorMayUndoOnceARealTitleExists)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET PASSO2 = 1, PASSO3 = 1, PASSO4 = 1, PASSO5 = 1, "
        "TERMO_RESPONSABILIDADE = 1, HOMOLOGADA = 1 WHERE SEQUENCIAL_PARAMETRO_COBRANCA = 1");
    // HOMOLOGACAO = 0 marks 9902 as a real title of the same account and charge species, which is
    // the condition that takes the undo away from ordinary users.
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, VALOR, "
        "ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE, HOMOLOGACAO) VALUES (9902, '1001', 1, 10, 1, 1, 0)");
    Rele();
    Detalhe([&](::Detalhe& detalhe) { EXPECT_FALSE(detalhe.B_FinalizarHomolog.Enabled()); });

    // The role is granted only after the first check, so the same rows give a locked button
    // without it and an enabled one with it.
    Sql("CREATE ROLE TALVO_ADMIN");
    Sql("GRANT TALVO_ADMIN TO ADMIN");
    Detalhe([&](::Detalhe& detalhe) {
        ASSERT_TRUE(detalhe.B_FinalizarHomolog.Enabled());
        Entra();
        user.Click(detalhe.B_FinalizarHomolog);
        EXPECT_EQ(detalhe.B_FinalizarHomolog.Caption(), "Finalizar Homologação");
        EXPECT_EQ(detalhe.T_Situacao.Caption(), "EM HOMOLOGAÇÃO");
        EXPECT_FALSE(detalhe.DBEDescricao.ReadOnly());
    });
    // Undoing takes back the homologation, the term and step 5 together; an earlier step such as
    // PASSO4 keeps its 1.
    EXPECT_EQ(Coluna("HOMOLOGADA"), 0);
    EXPECT_EQ(Coluna("TERMO_RESPONSABILIDADE"), 0);
    EXPECT_EQ(Coluna("PASSO5"), 0);
    EXPECT_EQ(Coluna("PASSO4"), 1);
}

TEST_F(Homologacao, TheRemittanceLinkOpensTheChosenRemittanceInsideTheTemporaryFolder)
{
    // Takes the desktop's place so that nothing is launched, and keeps the target it was asked to
    // open for the checks after the detail has closed. It is declared before the swap and so
    // outlives it; Desktop::Current does not point at a destroyed object.
    struct Shell : Desktop {
        void Open(const QString& target) override { aberto = target; }
        QString aberto;
    } shell;
    const Temporarily swap{Desktop::Current, &shell};
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET SEQUENCIAL_REMESSA = 901, NOME_ARQUIVO_REMESSA = 'CB0107.REM' "
        "WHERE SEQUENCIAL_PARAMETRO_COBRANCA = 1");
    Rele();
    Detalhe([&](::Detalhe& detalhe) {
        user.OpenTab(detalhe.TBS_HomologGerarRemessa);
        user.Click(detalhe.DBTArquivoRemessaGerado);
    });
    // The file must lie directly in this folder, although the name stored with remittance 901
    // climbs two levels. Its content is the column ARQUIVO, 'REMESSA SETE', followed by a line
    // end.
    const QString pasta = TempFolder() + "BRANTOVA\\";
    EXPECT_EQ(shell.aberto, JoinPath(pasta, "CB0107.REM"));
    EXPECT_EQ(ReadFile(shell.aberto), QByteArray("REMESSA SETE\r\n"));
}

TEST(HomologacaoBoletos, TheNextParcelFollowsTheSuffixOfTheNewestTestTitle)
{
    EXPECT_EQ(ProximaParcelaHomologacao("HML1-3", "-"), 4);
    EXPECT_EQ(ProximaParcelaHomologacao("HML/12", "/"), 13);
    // Without the separator the whole text is taken as the number, so 7 gives 8. Without a title
    // the count starts at 1.
    EXPECT_EQ(ProximaParcelaHomologacao("7", "/"), 8);
    EXPECT_EQ(ProximaParcelaHomologacao("", "-"), 1);
}

TEST(HomologacaoBoletos, TheAmountIsDrawnFromTheFineUpToFifty)
{
    // The amount is random, so one draw would prove little and fifty are checked. The draw runs
    // from the smaller of the fine and 50 up to, but not including, the larger: 2 to 49 for a fine
    // of 2, 50 to 59 for a fine of 60.
    for (int i = 0; i < 50; ++i) {
        const int valor = ValorTesteHomologacao(2);
        EXPECT_TRUE(valor >= 2 && valor < 50) << valor;
        const int acima = ValorTesteHomologacao(60);
        EXPECT_TRUE(acima >= 50 && acima < 60) << acima;
    }
    // With a fine of exactly 50 there is no span to draw from, and 50 itself is returned.
    EXPECT_EQ(ValorTesteHomologacao(50), 50);
}

TEST_F(Homologacao, TheTestTitlesNeedTheDefaultsAndAFolderAndFallTenDaysApart)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET MULTA = 2, PERCENTUAL_MORA_DIARIA = 1 "
        "WHERE SEQUENCIAL_PARAMETRO_COBRANCA = 1");
    Sql("UPDATE TALVO_FIN.PARAMETROS SET N_PREFIXO_HOMOLOG = NULL WHERE CODIGO_EMPRESA = 1");
    // The list keeps the company's general parameters open as a data set, so the detail sees a
    // change made by SQL only after this reopening.
    lista.Q_ParametrosGerais.Reopen({{"CODIGO_EMPRESA", 1}});
    Rele();
    Detalhe([&](::Detalhe& detalhe) {
        user.Expect("Por Favor, informe o Prefixo na aba de Parametros Gerais.");
        user.Click(detalhe.B_GerarBoletos);

        Sql("UPDATE TALVO_FIN.PARAMETROS SET N_PREFIXO_HOMOLOG = 'HML', CODIGO_CLIENTE_HOMOLOG = 101, "
            "CODIGO_AGENTE_HOMOLOG = 201, CODIGO_MOEDA_HOMOLOG = 1, CONTA_CONTABIL_HOMOLOG = 3101, "
            "QT_TITULOS_HOMOLOG = 3 WHERE CODIGO_EMPRESA = 1");
        lista.Q_ParametrosGerais.Reopen({{"CODIGO_EMPRESA", 1}});
        // With the defaults in place, the next refusal is for the missing folder. It comes before
        // a title is created, so the count stays at the fixture's one.
        user.Expect("Caminho para salvar boletos vazio ou não existente. Por Favor, Verifique.");
        user.Click(detalhe.B_GerarBoletos);
        EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE HOMOLOGACAO = 1").AsInteger(), 1);

        // The own engine stores a boleto for each new title, and each is written to a file of its own.
        RecordingDesktop spooler;
        const Temporarily swap{Desktop::Current, &spooler};
        const QString pasta = TempFolder() + "homologacao_proprios\\";
        ForceDirectories(pasta);
        detalhe.EDT_SalvarBoletosEm.SetText(pasta);
        user.Expect("Boletos salvos em: " + pasta);
        user.Click(detalhe.B_GerarBoletos);
        // Three new titles join the fixture's one, which makes 4 rows. Only three files are
        // written, since title 9901 has no stored boleto.
        EXPECT_EQ(detalhe.Q_BoletosHomolog.RecordCount(), 4);
        const QStringList arquivos = ListFiles(pasta, "boletoHomolog_*.pdf");
        EXPECT_EQ(arquivos.size(), 3);
        EXPECT_TRUE(arquivos.contains("boletoHomolog_3-4_" + FormatDateTime("dd-mm-yyyy", Today()) + ".pdf"))
            << arquivos.join(' ');
    });
    const auto dias = SelectColumn("SELECT ROUND(DATA_VENCIMENTO - TRUNC(SYSDATE)) FROM TALVO_FIN.TITULO_RECEBER "
                                   "WHERE HOMOLOGACAO = 1 AND SEQUENCIAL_TITULO_RECEBER <> 9901 "
                                   "ORDER BY SEQUENCIAL_TITULO_RECEBER");
    ASSERT_EQ(dias.size(), 3u);
    // The due dates start 31 days from today and advance by 10 for each title: 31, 41, 51. The
    // first and the last are checked.
    EXPECT_EQ(dias[0].AsInteger(), 31);
    EXPECT_EQ(dias[2].AsInteger(), 51);
    // Without the configuration's method C the fine stays as it is and the interest is a share of the amount.
    auto titulos = CriaQuery("SELECT VALOR, MULTA, MORA_DIARIA, NUMERO_TITULO_BANCO FROM TALVO_FIN.TITULO_RECEBER "
                             "WHERE HOMOLOGACAO = 1 AND SEQUENCIAL_TITULO_RECEBER <> 9901");
    for (TDataSet& titulo : titulos) {
        EXPECT_EQ(titulo["MULTA"].AsFloat(), 2);
        // The daily interest is 1 percent of the title's own amount, so an amount of 20 gives
        // 0.20.
        EXPECT_DOUBLE_EQ(titulo["MORA_DIARIA"].AsFloat(), titulo["VALOR"].AsFloat() / 100);
        EXPECT_FALSE(titulo["NUMERO_TITULO_BANCO"].IsNull());
    }
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.INSTRUCAO_TITULO WHERE OBSERVACAO = "
                          "'Instrução de Remessa de Inclusão p/ Boletos de Homologação'")
                  .AsInteger(),
              3);
}

TEST_F(Homologacao, AFolderThatCannotBeWrittenIsAnErrorAndNotASave)
{
    // A boleto must be stored for the title, or there would be nothing to write and the missing
    // folder would go unnoticed.
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, "
        "NOME_ARQUIVO, BOLETO_IMPRESSO) VALUES (1, 9901, 'a.pdf', HEXTORAW('255044460A'))");
    Detalhe([&](::Detalhe& detalhe) {
        detalhe.EDT_SalvarBoletosEm.SetText(TempFolder() + "nao_existe\\");
        // The method is called directly because the button checks the folder first and would stop
        // with a message instead of the exception.
        EXPECT_THROW(detalhe.SalvaBoletosHomologacao(), Exception);
    });
}

TEST_F(Homologacao, TheStoredBoletosAreWrittenByteForByteOneFileEach)
{
    // The bytes include FF, 00 and a line feed before a carriage return, which a conversion to
    // text could alter or cut short.
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, "
        "NOME_ARQUIVO, BOLETO_IMPRESSO) VALUES (1, 9901, 'a.pdf', HEXTORAW('25504446FF000A0D'))");
    const QString pasta = TempFolder() + "homologacao_boletos\\";
    ForceDirectories(pasta);
    Detalhe([&](::Detalhe& detalhe) {
        detalhe.EDT_SalvarBoletosEm.SetText(pasta);
        user.Expect("Boletos salvos em: " + pasta);
        detalhe.SalvaBoletosHomologacao();
    });
    const QStringList arquivos = ListFiles(pasta, "boletoHomolog_1-1_*.pdf");
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_EQ(ReadFile(JoinPath(pasta, arquivos[0])), QByteArray::fromHex("25504446FF000A0D") + "\r\n");
}

TEST_F(Homologacao, TheRemittanceIsChosenAmongTheAccountsSentOnes)
{
    // Remittance 903 is sent and newer but belongs to account 2. It even holds title 9901 through
    // the instruction below, so the account alone must keep number 9 out of the look-up.
    Sql("INSERT INTO TALVO_FIN.REMESSA (SEQUENCIAL_REMESSA, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, NUMERO_REMESSA, "
        "SITUACAO, NOME_ARQUIVO, DATA_ENVIO) VALUES (903, 1, 2, 9, 'G', 'CB0109.REM', SYSDATE)");
    Sql("INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (ID_INSTRUCAO_TITULO, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_REMESSA) "
        "VALUES (9903, 9901, 903)");
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET PASSO2 = 1 WHERE SEQUENCIAL_PARAMETRO_COBRANCA = 1");
    Rele();
    Detalhe([&](::Detalhe& detalhe) {
        user.OpenTab(detalhe.TBS_HomologGerarRemessa);
        ExpectLookupAmong({8, 7}, 7);
        user.Click(detalhe.SpdB_GerarRemessa);
        EXPECT_EQ(detalhe.DBTArquivoRemessaGerado.Text(), "..\\..\\CB0107.REM");
        // F3 in the number offers the same. Leaving with the focus there saves the row once more, with the question
        // that a save from "Sair" asks of the sample's missing essentials.
        ExpectLookupAmong({8, 7}, 7);
        user.Press(detalhe.DBENumeroRemessa, Qt::Key_F3);
        user.Expect("Alguns campos considerados como essenciais não foram preenchidos.", Answer::Yes);
    });
    EXPECT_EQ(Coluna("SEQUENCIAL_REMESSA"), 901);
}

TEST_F(Homologacao, ATestTitleWithoutItsBoletoGetsOneFromTheTitleScreensWhenViewed)
{
    RecordingDesktop shell;
    const Temporarily swap{Desktop::Current, &shell};
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = 101, CODIGO_BANCO = 1, ORIGEM = 'D', "
        "SEQUENCIAL_ESPECIE_TITULO = 1, CODIGO_INDICE = 1, CODIGO_REPRESENTANTE = 201, CODIGO_EMPRESA_LOCAL = 1, "
        "CODIGO_EMPENHO = 3101, "
        "DATA_EMISSAO = TRUNC(SYSDATE), DATA_VENCIMENTO = TRUNC(SYSDATE) + 31, "
        "DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE) + 31 WHERE SEQUENCIAL_TITULO_RECEBER = 9901");
    Detalhe([&](::Detalhe& detalhe) {
        // The title screens refuse a boleto whose settings were never approved, and say why.
        Sql("DELETE FROM TALVO_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
        user.Expect("Não está homologada a impressão de boleto para a conta");
        user.Click(detalhe.B_VisualizaBoleto);
        // CHAVE_BOLETO is left out and thus empty at first, which lets the later check show that
        // making the boleto filled it. HOMOLOGADO = 0 is the state in which the warning below is
        // raised.
        Sql("INSERT INTO TALVO_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, SEQUENCIAL_CONTA_CORRENTE, "
            "ID_ESPECIE_COBRANCA, HOMOLOGADO) VALUES (901, 1, 1, 0)");

        ASSERT_FALSE(detalhe.BoletoArmazenado(9901));
        user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& opcoes) {
            user.Type(opcoes.mmJustificativa, "Boleto de homologação");
            // The account is being approved: its first boleto keeps the key of its settings.
            user.Expect("ATENÇÃO! Conta Corrente em Homologação!");
            user.Click(opcoes.B_Visualiza);
        });
        user.Click(detalhe.B_VisualizaBoleto);
        EXPECT_TRUE(detalhe.BoletoArmazenado(9901));
        EXPECT_FALSE(
            SelectValue("SELECT CHAVE_BOLETO FROM TALVO_FIN.HOMOLOGACAO_BOLETO WHERE ID_HOMOLOGACAO_BOLETO = 901")
                .IsNull());

        // Now it is stored, and opened as it is.
        user.Click(detalhe.B_VisualizaBoleto);
    });
    // The refused click opened nothing. The click that made the boleto and the one that found it
    // stored account for the two targets.
    ASSERT_EQ(shell.abertos.size(), 2);
    EXPECT_TRUE(ReadFile(shell.abertos[1]).startsWith("%PDF"));
}
