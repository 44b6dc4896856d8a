/*
 * Drives the homologation of a web-service agreement through its real screens, with a local
 * service answering the requests and a recording desktop taking the files that would be opened.
 * The fixture prepares the database, then reloads the list so that the screens see it. The tests
 * act on the detail screen inside the Detalhe callback and afterwards compare three places: the
 * tables, what the service received and the files. They cover the synchronisation and its
 * failures, the complete run up to the end, and how fine, interest and a correspondent account
 * reach the test titles.
 */
#include "finance/collection/parametros/U_Login_Homologacao.h"
#include "finance/collection/parametros/U_ParametrosCobranca.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"
#include "finance/collection/parametros/tests/Homologacao.h"
#include "finance/collection/parametros/tests/PassosHomologacao.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/Consultas.h"
#include "host/boletoweb/BoletoWebLocal.h"
#include "platform/core/Desktop.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Guard.h"
#include "platform/core/IniFile.h"
#include "platform/net/Json.h"
#include "testing/RecordingDesktop.h"
#include "testing/Teclado.h"

#include <QDir>

namespace {

using Detalhe = TF_ParametrosCobrancaDetalhe;

// Banco do Brasil's agreement (account 1, charge species 1) registers its boletos through the web service, which
// answers from this machine. The company has its homologation defaults.
struct HomologacaoWeb : TelaHomologacao {
    BoletoWebLocal servico;
    RecordingDesktop shell;
    // Puts the recording desktop in place for the length of a test. It must be declared after
    // `shell`: members are destroyed in reverse order, so the pointer is put back before the
    // object it points to is gone.
    const Temporarily<Desktop*> troca{Desktop::Current, &shell};
    // The trailing backslash is part of the value: file names are appended to it directly, and the
    // screen's folder field is compared with it as it is.
    const QString pasta = TempFolder() + "homologacao_web\\";

    HomologacaoWeb()
    {
        // The local service supplies its own settings, and they have to be written before a test
        // synchronises, when the HTTP client is created.
        for (const auto& [chave, valor] : servico.Configuracao())
            WriteSetting("BoletoWeb", chave, valor);
        Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
        Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET TIPO_COBRANCA_CONTA = 'P', TIPO_REMESSA = 'PM', "
            "LAYOUT_REMESSA = '3' WHERE SEQUENCIAL_PARAMETRO_COBRANCA = 1");
        // The doubled apostrophe is SQL's way of writing one, so the stored description is BB
        // D'OESTE. The first test uses it to see that the payload drops the apostrophe.
        Sql("UPDATE TALVO_FIN.ESPECIE_COBRANCA SET DESCRICAO = 'BB D''OESTE' WHERE ID_ESPECIE_COBRANCA = 1");
        // The quantity of 2 set here is what the tests that press B_GerarBoletos count on when
        // they expect two boletos.
        Sql("UPDATE TALVO_FIN.PARAMETROS SET N_PREFIXO_HOMOLOG = 'HML', CODIGO_CLIENTE_HOMOLOG = 101, "
            "CODIGO_AGENTE_HOMOLOG = 201, CODIGO_MOEDA_HOMOLOG = 1, CONTA_CONTABIL_HOMOLOG = 3101, "
            "QT_TITULOS_HOMOLOG = 2 WHERE CODIGO_EMPRESA = 1");
        ForceDirectories(pasta);
        // The base opened the list before this constructor's body ran, so its datasets may still
        // hold the values from before the updates. Both are read again here.
        lista.Q_ParametrosGerais.Reopen({{"CODIGO_EMPRESA", 1}});
        Rele();
    }

    // The text goes into the SELECT as it is, so an expression works as well as a column name, as
    // in "NVL(PASSO1, 0)", which reads an untouched step as 0.
    static Variant Coluna(const QString& coluna)
    {
        return SelectValue("SELECT " + coluna +
                           " FROM TALVO_FIN.PARAMETROS_COBRANCA WHERE SEQUENCIAL_PARAMETRO_COBRANCA = 1");
    }
    static Variant IdConta()
    {
        return SelectValue(
            "SELECT ID_CONTA_BOLETOWEB FROM TALVO_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    }
    static Variant IdConvenio()
    {
        return SelectValue(
            "SELECT ID_CONVENIO_BOLETOWEB FROM TALVO_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 1");
    }
    static int TitulosDeTeste()
    {
        return SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE HOMOLOGACAO = 1").AsInteger();
    }
    /// The verbs and paths that reached the service, as "PUT /api/v1/cedentes/contas/1".
    QStringList Cadastros()
    {
        // Only the registration paths are kept, in order of arrival, so that requests for boletos,
        // remittances or returns do not disturb the comparison.
        QStringList chamadas;
        for (const PeerRequest& pedido : servico.Homologacao().Requests())
            if (pedido.path.startsWith("/api/v1/cedentes"))
                chamadas << pedido.verb + ' ' + pedido.path;
        return chamadas;
    }

    // The type is written ::Detalhe because inside this struct the plain name finds the inherited
    // method Detalhe and hides the alias.
    void Sincroniza(::Detalhe& detalhe)
    {
        // The message has to be announced before the click, since it appears while the click is
        // still being handled.
        user.Expect("Dados Sincronizados com Sucesso!");
        user.Click(detalhe.B_Sync);
    }
};

} // namespace

TEST_F(HomologacaoWeb, TheFirstSynchronisationRegistersAccountAndAgreementAndALaterOneChangesThem)
{
    Detalhe([&](::Detalhe& detalhe) {
        ASSERT_TRUE(detalhe.B_Sync.Enabled());
        EXPECT_TRUE(detalhe.FBadSync);
        Sincroniza(detalhe);
        EXPECT_FALSE(detalhe.FBadSync);
        EXPECT_EQ(detalhe.DBTArquivoSync.Text(), "arq_json_sincronizacao.txt_1");
        // The hint already offers to undo, which shows that the synchronisation itself carried out
        // step 1 without a press of B_P1.
        EXPECT_EQ(detalhe.B_P1.Hint(), "Desfazer passo 1.");
        user.Screenshot(detalhe, "homologacao_sincronizada");
    });
    EXPECT_EQ(Coluna("NVL(PASSO1, 0)").AsInteger(), 1);
    EXPECT_EQ(Coluna("USUARIO_SINCRONIZACAO").AsString(), "ADMIN");
    ASSERT_EQ(servico.Contas().size(), 1);
    ASSERT_EQ(servico.Convenios().size(), 1);
    // The local service keys its accounts by id, so this ties the id stored in the table to the
    // one that the service gave.
    EXPECT_EQ(IdConta().AsInteger(), servico.Contas().firstKey());
    EXPECT_EQ(IdConvenio().AsInteger(), servico.Convenios().firstKey());

    const Json conta = Json::Parse(servico.Contas().first());
    EXPECT_EQ(conta.Names(),
              (std::vector<QString>{"ContaCodigoBanco", "ContaNumero", "ContaAgencia", "ContaAgenciaDV",
                                    "ContaNumeroDV", "ContaTipo", "ContaCodigoBeneficiario", "ContaCodigoEmpresa"}));
    EXPECT_EQ(conta["ContaCodigoBanco"].Value(), Variant("001"));
    EXPECT_EQ(conta["ContaTipo"].Value(), Variant("CORRENTE"));
    // The 240 of the other bank-software layout, no remittance yet, and the apostrophe left out.
    const Json convenio = Json::Parse(servico.Convenios().first());
    EXPECT_EQ(convenio["ConvenioDescricao"].Value(), Variant("BB DOESTE"));
    EXPECT_EQ(convenio["ConvenioPadraoCNAB"].Value(), Variant("240"));
    EXPECT_EQ(convenio["ConvenioNumeroRemessa"].Value(), Variant("1"));
    EXPECT_EQ(convenio["ConvenioReiniciarDiariamente"].Value(), Variant(false));
    EXPECT_EQ(convenio["Conta"].AsInteger(), IdConta().AsInteger());
    // Splits on the same five spaces that B_SyncClick puts between the replies: index 0 is the
    // account's, index 1 the agreement's.
    const QStringList respostas = Coluna("ARQUIVO_SYNC").AsString().split("     ");
    ASSERT_EQ(respostas.size(), 2);
    EXPECT_EQ(Json::Parse(respostas[1])["_dados"]["id"].AsInteger(), IdConvenio().AsInteger());

    // The file link shows both replies.
    Detalhe([&](::Detalhe& detalhe) { user.Click(detalhe.DBTArquivoSync); });
    ASSERT_EQ(shell.abertos.size(), 1);
    EXPECT_EQ(ExtractFileName(shell.abertos[0]), "arq_json_sincronizacao.txt_1");
    EXPECT_EQ(ReadTextFile(shell.abertos[0]), Coluna("ARQUIVO_SYNC").AsString() + "\r\n");

    // Gives account 1 a remittance with number 7, so that the second synchronisation has something
    // other than the default "1" to send. The bank's code is taken through the account's agency.
    Sql("INSERT INTO TALVO_FIN.REMESSA (SEQUENCIAL_REMESSA, CODIGO_EMPRESA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, "
        "NUMERO_REMESSA, DATA, SITUACAO) SELECT 901, 1, A.CODIGO_BANCO, 1, 7, SYSDATE, 'G' "
        "FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A "
        "WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND C.SEQUENCIAL_CONTA_CORRENTE = 1");
    // The first run left step 1 done. It is set back so that the second synchronisation finds it
    // open and carries it out again instead of undoing it.
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET PASSO1 = 0 WHERE SEQUENCIAL_PARAMETRO_COBRANCA = 1");
    Rele();
    Detalhe([&](::Detalhe& detalhe) { Sincroniza(detalhe); });
    const QString conta1 = QString::number(IdConta().AsInteger()),
                  convenio1 = QString::number(IdConvenio().AsInteger());
    // The list covers both runs: two POSTs from the first, then two PUTs that end in the ids
    // stored by it. The account comes before the agreement each time.
    EXPECT_EQ(Cadastros(), (QStringList{"POST /api/v1/cedentes/contas", "POST /api/v1/cedentes/contas/convenios",
                                        "PUT /api/v1/cedentes/contas/" + conta1,
                                        "PUT /api/v1/cedentes/contas/convenios/" + convenio1}));
    EXPECT_EQ(Json::Parse(servico.Convenios().first())["ConvenioNumeroRemessa"].Value(), Variant("7"));
}

TEST_F(HomologacaoWeb, AFailedSynchronisationIsToldAndRecordsNothing)
{
    struct Caso {
        PeerReply resposta;
        QString mensagem;
    };
    // The first case is an HTTP 500 and is told by the catch in B_SyncClick. The others arrive
    // with status 200 and are refused by GravaIdDaResposta, for the status or for the id.
    const Caso casos[] = {
        {{R"({"_status":"erro","_mensagem":"Agência inválida"})", 500},
         R"(Houve um erro ao Sincronizar a Conta e Convênio com o BoletoWeb:{"_status":"erro","_mensagem":"Agência inválida"})"},
        {{R"({"_status":"erro","_dados":{}})", 200},
         R"(Ocorreu um erro ao salvar o ID_CONTA_BOLETOWEB, Verifique: {"_status":"erro","_dados":{}})"},
        {{R"({"_status":"sucesso","_dados":{"id":"A1"}})", 200}, "Ocorreu um erro ao salvar o ID_CONTA_BOLETOWEB"},
        // An id that names no account.
        {{R"({"_status":"sucesso","_dados":{"id":0}})", 200}, "o BoletoWeb não deu um id (0)"},
        {{R"({"_status":"sucesso","_dados":{"id":-5}})", 200}, "o BoletoWeb não deu um id (-5)"},
        {{R"({"_status":"sucesso","_dados":{"id":1.5}})", 200}, "Ocorreu um erro ao salvar o ID_CONTA_BOLETOWEB"},
        {{R"({"_status":"sucesso","_dados":{"id":null}})", 200}, "Ocorreu um erro ao salvar o ID_CONTA_BOLETOWEB"},
        {{R"({"_status":"sucesso","_dados":{}})", 200}, "Ocorreu um erro ao salvar o ID_CONTA_BOLETOWEB"},
    };
    for (const Caso& caso : casos) {
        // Replaces the answer to the account's POST for this case. It is reached in each round
        // only because the round before stored no id; with one, the screen would send a PUT.
        servico.Homologacao().On("POST", "/api/v1/cedentes/contas", caso.resposta);
        Detalhe([&](::Detalhe& detalhe) {
            user.ExpectError(caso.mensagem);
            user.Click(detalhe.B_Sync);
            EXPECT_TRUE(detalhe.FBadSync);
            // Nothing to open yet.
            user.Click(detalhe.DBTArquivoSync);
        });
        // The case's message is added to the output, since the loop would otherwise not tell which
        // reply left a date behind.
        EXPECT_TRUE(Coluna("DATA_SINCRONIZACAO").IsNull()) << caso.mensagem;
        EXPECT_EQ(Coluna("NVL(PASSO1, 0)").AsInteger(), 0);
        EXPECT_TRUE(IdConta().IsNull());
    }
    EXPECT_TRUE(shell.abertos.isEmpty());
}

// The whole homologation of a web agreement, each step's button reached by Tab and pressed by Space: the
// synchronisation, the test boletos, the remittance and the return through the service, and the end, which makes the
// row read-only and removes the test titles.
TEST_F(HomologacaoWeb, AWebAgreementGoesFromTheSynchronisationThroughItsBoletosRemittanceAndReturnToTheEnd)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS SET TIPO_DESCONTO_COBRANCA = 'D', TIPO_ACRESCIMO_COBRANCA = 'A', "
        "CODIGO_HISTORICO = 1, CODIGO_TIPO_BAIXA = 1 WHERE CODIGO_EMPRESA = 1");
    const QString remessas = pasta + "remessas\\";
    ForceDirectories(remessas);
    const QString retorno = JoinPath(pasta, "RETORNO01.RET");

    // Moves the focus to the button by Tab and presses Space, so a button that the keyboard cannot
    // reach fails the test. It is also handed to RemessaERetorno for the steps in there.
    const Aperta tecla = [this](TControl& botao) {
        Teclado(user).TabAte(botao);
        user.Press(Qt::Key_Space);
    };

    Detalhe([&](::Detalhe& detalhe) {
        // Announced by hand, because the helper Sincroniza would press the button with a click and
        // not by keyboard.
        user.Expect("Dados Sincronizados com Sucesso!");
        tecla(detalhe.B_Sync);

        // The dialog proposes its name and the user gives another: only the folder is taken, and the one PDF of
        // them all bears the service's name there.
        user.ExpectFile(pasta + "itau_homologacao.pdf");
        tecla(detalhe.B_SalvarBoletosEm);
        EXPECT_EQ(ExtractFileName(user.Dialogs().back().proposal), "boletosHomolog.pdf");
        // In the user's own folder, not in the one that the program was started from.
        EXPECT_EQ(ExtractFilePath(user.Dialogs().back().proposal), JoinPath(QDir::homePath(), ""));
        // The chosen path ended in a file name, yet the field holds the folder alone, with its
        // backslash.
        EXPECT_EQ(detalhe.EDT_SalvarBoletosEm.Text(), pasta);
        tecla(detalhe.B_GerarBoletos);
        ASSERT_EQ(detalhe.Q_BoletosHomolog.RecordCount(), 2);
        EXPECT_EQ(servico.Boletos().size(), 2);
        // Each title keeps its PDF, and the folder gets one of them all, which the grid's button opens.
        EXPECT_EQ(SelectValue("SELECT COUNT(DISTINCT B.SEQUENCIAL_TITULO_RECEBER) FROM TALVO_FIN.TITULO_RECEBER_BOLETO "
                              "B, TALVO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = "
                              "B.SEQUENCIAL_TITULO_RECEBER AND T.HOMOLOGACAO = 1")
                      .AsInteger(),
                  2);
        // Comparing the whole list also shows that no file was made under the name typed in the
        // dialog.
        EXPECT_EQ(ListFiles(pasta, "*.pdf"), QStringList{"BRANTOVABoletoWeb.pdf"});
        EXPECT_TRUE(ReadFile(pasta + "BRANTOVABoletoWeb.pdf").startsWith("%PDF"));
        tecla(detalhe.B_VisualizaBoleto);
        ASSERT_EQ(shell.abertos.size(), 1);
        EXPECT_TRUE(ReadFile(shell.abertos[0]).startsWith("%PDF"));
        // Set up before B_DetalhesBoletoGerado is pressed, because the title's screen is modal and
        // the press returns only after it is closed.
        user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& titulo) {
            EXPECT_EQ(titulo.E_Numero.Text(), detalhe.Q_BoletosHomolog["NUMERO_TITULO"].AsString());
            EXPECT_FALSE(titulo.E_Valor.Enabled());
            EXPECT_FALSE(titulo.b_parcela.Visible());
            user.Click(titulo.B_Sair);
        });
        tecla(detalhe.B_DetalhesBoletoGerado);
        user.Screenshot(detalhe, "homologacao_boletos_web");
        tecla(detalhe.B_P2);
        EXPECT_FALSE(detalhe.B_GerarBoletos.Enabled());

        // The bank pays both boletos of the remittance.
        QString linhas;
        // Builds one return line per test title from the bank number and amount stored for it, so
        // that the return matches the boletos just issued. The amount is written with a decimal
        // comma: 10.5 becomes "10,50".
        for (TDataSet& titulo : CriaQuery("SELECT NUMERO_TITULO_BANCO, VALOR FROM TALVO_FIN.TITULO_RECEBER "
                                          "WHERE HOMOLOGACAO = 1 ORDER BY SEQUENCIAL_TITULO_RECEBER"))
            linhas += BoletoWebLocal::LinhaRetorno(titulo["NUMERO_TITULO_BANCO"].AsString(),
                                                   FormatFloat("0.00", titulo["VALOR"].AsFloat()).replace('.', ','),
                                                   FormatDateTime("dd/mm/yyyy", Today()));
        WriteFile(retorno, linhas.toLatin1());

        RemessaERetorno(user, detalhe, remessas, retorno, 2, tecla);
        tecla(detalhe.B_P4);

        user.OpenTab(detalhe.TBS_HomologFinalizar);
        // The term is ticked first, and only then is the button for the end expected to be
        // enabled.
        user.Click(detalhe.CHK_Termo);
        ASSERT_TRUE(detalhe.B_FinalizarHomolog.Enabled());
        // The login opens during the click on the button, so its answer has to be waiting by then.
        Entra();
        user.Click(detalhe.B_FinalizarHomolog);
        EXPECT_EQ(detalhe.B_FinalizarHomolog.Caption(), "Desfazer Homologação");
        EXPECT_TRUE(detalhe.DBEDescricao.ReadOnly());
        EXPECT_TRUE(detalhe.Q_BoletosHomolog.IsEmpty());
        user.Screenshot(detalhe, "homologacao_web_finalizada");
    });
    for (const char* coluna : {"PASSO1", "PASSO2", "PASSO3", "PASSO4", "PASSO5", "HOMOLOGADA"})
        EXPECT_EQ(Coluna(coluna).AsInteger(), 1) << coluna;
    // SqlRows joins the columns with a bar: one remittance, number 0, situation G. It is still
    // there although the test titles are gone.
    EXPECT_EQ(SqlRows("SELECT NUMERO_REMESSA, SITUACAO FROM TALVO_FIN.REMESSA"), QStringList{"0|G"});
    EXPECT_EQ(SqlRows("SELECT SITUACAO_BOLETOWEB FROM TALVO_FIN.RETORNO"), QStringList{"Processado"});
    EXPECT_EQ(TitulosDeTeste(), 0);
}

TEST_F(HomologacaoWeb, MethodCChargesTheFineOnTheAmountAndKeepsTheInterestAsItIs)
{
    // The two settings are written in different case on purpose; both have to be recognised as the
    // same method.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CALCULO_MORA = 'metodo_c', CALCULO_MULTA = 'METODO_C'");
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET MULTA = 2, PERCENTUAL_MORA_DIARIA = 1 "
        "WHERE SEQUENCIAL_PARAMETRO_COBRANCA = 1");
    Rele();
    Detalhe([&](::Detalhe& detalhe) {
        // The titles are generated by a direct call, so this test needs neither a synchronisation
        // nor any answer to a message.
        detalhe.EDT_SalvarBoletosEm.SetText(pasta);
        detalhe.GeraTitulosHomologacao(2);
    });
    auto titulos = CriaQuery("SELECT VALOR, MULTA, MORA_DIARIA FROM TALVO_FIN.TITULO_RECEBER WHERE HOMOLOGACAO = 1");
    // Without this check an empty result would skip the loop and the test would pass with nothing
    // compared.
    ASSERT_FALSE(titulos.IsEmpty());
    for (TDataSet& titulo : titulos) {
        // The fine is 2 percent of the amount, so a title of 150 carries 3, while the interest
        // stays the configured 1 and does not depend on the amount.
        EXPECT_DOUBLE_EQ(titulo["MULTA"].AsFloat(), titulo["VALOR"].AsFloat() * 2 / 100);
        EXPECT_EQ(titulo["MORA_DIARIA"].AsFloat(), 1);
    }
}

// A configuration table of before the two methods cannot hold method C: its titles are stored as where neither is set.
TEST_F(HomologacaoWeb, AConfigurationWithoutTheMethodsStoresTheFineAsItIsAndTheInterestAsAShare)
{
    QStringList colunas;
    const auto configuracao = CriaQuery("SELECT * FROM TALVO.CONFIG_TALVO");
    // Collects the columns by name from the live table, so that the copy differs from it by the
    // two method columns only.
    for (const TField* campo : configuracao.Fields())
        if (campo->FieldName() != "CALCULO_MORA" && campo->FieldName() != "CALCULO_MULTA")
            colunas << campo->FieldName();
    // The table is rebuilt by way of a second one: its rows must be kept somewhere while it is
    // dropped and created again under its own name.
    Sql("CREATE TABLE TALVO.CONFIG_ANTIGA AS SELECT " + colunas.join(", ") + " FROM TALVO.CONFIG_TALVO");
    Sql("DROP TABLE TALVO.CONFIG_TALVO");
    Sql("CREATE TABLE TALVO.CONFIG_TALVO AS SELECT * FROM TALVO.CONFIG_ANTIGA");
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET MULTA = 2, PERCENTUAL_MORA_DIARIA = 1 "
        "WHERE SEQUENCIAL_PARAMETRO_COBRANCA = 1");
    Rele();
    Detalhe([&](::Detalhe& detalhe) {
        Sincroniza(detalhe);
        user.Type(detalhe.EDT_SalvarBoletosEm, pasta);
        user.Click(detalhe.B_GerarBoletos);
        EXPECT_EQ(detalhe.Q_BoletosHomolog.RecordCount(), 2);
    });
    auto titulos = CriaQuery("SELECT VALOR, MULTA, MORA_DIARIA FROM TALVO_FIN.TITULO_RECEBER WHERE HOMOLOGACAO = 1");
    ASSERT_EQ(titulos.RecordCount(), 2);
    for (TDataSet& titulo : titulos) {
        // The reverse of method C: the fine is the configured 2 as it stands, and the interest is
        // 1 percent of the amount, so a title of 150 carries 1.5.
        EXPECT_EQ(titulo["MULTA"].AsFloat(), 2);
        EXPECT_DOUBLE_EQ(titulo["MORA_DIARIA"].AsFloat(), titulo["VALOR"].AsFloat() / 100);
    }
}

TEST_F(HomologacaoWeb, AnAccountWithACorrespondentIssuesItsTestTitlesThereAndStillListsThem)
{
    // Account 2 becomes the correspondent of account 1. The list is read again afterwards so that
    // the detail opens with it.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET SEQ_CONTA_CORRESPONDENTE = 2 WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    Rele();
    Detalhe([&](::Detalhe& detalhe) {
        detalhe.EDT_SalvarBoletosEm.SetText(pasta);
        detalhe.GeraTitulosHomologacao(1);
        // The generation was called directly, so the grid's query is run again here before its
        // rows are counted.
        detalhe.Q_BoletosHomolog.Reopen();
        EXPECT_EQ(detalhe.Q_BoletosHomolog.RecordCount(), 1);
    });
    // The title is issued at bank 237, account 2, and its correspondent columns point back to bank
    // 1, account 1. The detail of account 1 therefore has to list it although the title's own
    // account is 2.
    EXPECT_EQ(SqlRows("SELECT CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, BANCO_CORRESPONDENTE, SEQ_CONTA_CORRESPONDENTE "
                      "FROM TALVO_FIN.TITULO_RECEBER WHERE HOMOLOGACAO = 1"),
              QStringList{"237|2|1|1"});
}
