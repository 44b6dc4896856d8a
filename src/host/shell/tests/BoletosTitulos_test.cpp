// The receivable titles list of the finance library, as the host opens it, issuing the boletos of the marked titles;
// and a boleto registered at the boleto service, collected through the return that the service reads back.
#include "finance/collection/parametros/U_ParametrosCobranca.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"
#include "finance/collection/parametros/tests/PassosHomologacao.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/boletos/testing/EnviaBoleto.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "host/banco/BancoLocal.h"
#include "host/boletoweb/BoletoWebLocal.h"
#include "platform/core/Desktop.h"
#include "platform/core/Encoding.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "testing/GridTexts.h"
#include "testing/HostTest.h"
#include "testing/Paths.h"
#include "testing/RecordingDesktop.h"

#include <QTest>

namespace {

// Puts a recording desktop in place of the current one for the length of a test, so that the tests
// can count what was printed in impressora.pedidos. The order of the fields matters: troca holds
// the address of impressora and, being declared after it, is undone before impressora is
// destroyed.
class BoletosTitulos : public HostTest {
protected:
    RecordingDesktop impressora; ///< what would be shown or reach the printer
    Temporarily<Desktop*> troca{Desktop::Current, &impressora};
};

} // namespace

TEST_F(BoletosTitulos, TheListsBoletoButtonIssuesTheOpenTitleAndRecordsWhyTheSettledOneGetsNone)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0");
    Open<TF_Titulo_Receber_Novo>("Títulos a receber", [&](TF_Titulo_Receber_Novo& lista) {
        // Title 5 is the settled one, so settled titles are asked for before the search; otherwise
        // there might be no row to mark.
        user.Check(lista.cbLiquidados);
        user.Click(lista.B_Pesquisa);
        user.ClickCell(lista.grd_TituloReceber, {"CHAVE", 3}, "check");
        user.ClickCell(lista.grd_TituloReceber, {"CHAVE", 5}, "check");

        // What the user will meet is declared first: the question, the dialog and the message all
        // belong to the click on b_Boleto further down.
        user.Expect("Confirma a geração dos boletos dos Títulos selecionados?", Answer::Yes);
        user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& dialogo) {
            user.Type(dialogo.mmJustificativa, "Boletos do fechamento do mês");
            user.Click(dialogo.B_Imprime);
        });
        // The settled title says at once why it got none.
        const QString numero =
            SelectValue("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 5")
                .AsString();
        user.Expect("Boleto não gerado:\r\nTítulo " + numero + ": Não é permitido gerar boleto de títulos liquidados!");
        user.Click(lista.b_Boleto);
        user.Click(lista.B_Sair);
    });

    // A single row proves both halves: title 3 got its boleto with the typed justification, and
    // title 5 got none.
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_RECEBER || '|' || JUSTIFICATIVA FROM TALVO_FIN.TITULO_RECEBER_BOLETO"),
              QStringList{"3|Boletos do fechamento do mês"});
    EXPECT_NE(SelectValue("SELECT LINHA_DIGITAVEL_BOLETO FROM TALVO_FIN.TITULO_RECEBER WHERE "
                          "SEQUENCIAL_TITULO_RECEBER = 3")
                  .AsString(),
              "");
    // The refusal is also stored against title 5, here without the heading and title number that
    // the message on screen carries.
    EXPECT_EQ(SqlRows("SELECT MENSAGEM FROM TALVO_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = 5"),
              QStringList{"Não é permitido gerar boleto de títulos liquidados!"});
    // Two titles were marked, but only the boleto of title 3 reaches the desktop.
    EXPECT_EQ(impressora.pedidos.size(), 1);
}

TEST_F(BoletosTitulos, TheTitleEditorIssuesABoletoAndSendsItToTheCustomer)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 1 WHERE CODIGO_EMPRESA = 1");
    // Starts at 0 so that the check for 1 after the window closes also fails if the steps in the
    // editor never ran.
    qint64 antes = 0;
    Open<TF_Titulo_Receber_Novo>("Títulos a receber", [&](TF_Titulo_Receber_Novo& lista) {
        // Picks the row only; the steps for the editor are declared next and run when B_Altera is
        // clicked at the end.
        user.PickRow(lista.grd_TituloReceber, {"CHAVE", 3});
        user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& detalhe) {
            user.OpenTab(detalhe.TabBoleto);
            user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>(
                [&](TF_Titulo_Receber_Novo_Detalhe_Boleto& dialogo) {
                    user.Type(dialogo.mmJustificativa, "Boleto pedido pelo cliente");
                    user.Click(dialogo.B_Imprime);
                    user.Click(dialogo.B_Sair);
                });
            user.Click(detalhe.b_AtualizaBoleto);
            // The company e-mails every boleto that it issues; "Envia" sends it once more.
            antes = SelectValue("SELECT COUNT(*) FROM TALVO.NOTIFICACAO").AsInteger();

            EnviaBoleto(user, detalhe);
            user.Click(detalhe.B_Sair);
        });
        user.Click(lista.B_Altera);
        user.Click(lista.B_Sair);
    });

    // Counted between issuing and sending, so this one notification comes from the issue alone.
    EXPECT_EQ(antes, 1);
    // The filter on TABELA singles out the notification tied to the customer's record. Its
    // attachment must bear the file name stored with the boleto, and exactly one such row may
    // exist.
    EXPECT_EQ(SqlRows("SELECT N.DESTINATARIO || '|' || A.NOME_ARQUIVO FROM TALVO.NOTIFICACAO N, "
                      "TALVO.NOTIFICACAO_ANEXO A WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND N.TABELA = "
                      "'TALVO_VEN.ENTIDADE'"),
              QStringList{"contas@tresirmaos.example|" +
                          SelectValue("SELECT NOME_ARQUIVO FROM TALVO_FIN.TITULO_RECEBER_BOLETO").AsString()});
    // Sending the boleto again adds no second request to the desktop.
    EXPECT_EQ(impressora.pedidos.size(), 1);
}

TEST_F(BoletosTitulos, TheWebAgreementsBoletosAreRegisteredRemittedAndCollectedThroughTheServiceAndBooked)
{
    // Declared ahead of the window so that it outlives it: the boletos it holds are read again
    // after the window has closed. Its settings are written before the window opens, so the
    // registration goes to this instance.
    BoletoWebLocal servico;
    for (const auto& [chave, valor] : servico.Configuracao())
        WriteSetting("BoletoWeb", chave, valor);
    WriteSetting("BoletoWeb", "TempoLimite", "10000");
    // The sample's Itaú agreement (account 3) registers its boletos at the service and is homologated there with two
    // test titles. Its remittance is saved in the company's remittance folder, where the bank takes it and leaves its
    // return in the company's return folder, every boleto paid.
    const QString remessas = TestPath("COBRANCA/REMESSA") + "/";
    // Both folders are kept with their final slash, since file names are appended to them directly
    // and the folders proposed by the dialogs are later compared with them as text.
    const QString retornos = TestPath("COBRANCA/RETORNO") + "/";
    ForceDirectories(remessas);
    Sql("UPDATE TALVO_FIN.PARAMETROS SET DIRETORIO_REMESSA = :R, DIRETORIO_RETORNO = :T WHERE CODIGO_EMPRESA = 1",
        {{"R", remessas}, {"T", retornos}});
    // Nothing calls this object again; it has to stay alive while the window works, because it is
    // what turns the remittance into a return.
    const BancoLocal bancos(DatabaseFile());
    const QString pasta = TestPath("homologacao") + "/";
    ForceDirectories(pasta);

    // The steps inside run when B_Altera is clicked: synchronise, issue the test boletos, then
    // exchange remittance and return.
    Open<TF_ParametrosCobranca>("Parâmetros de cobrança", [&](TF_ParametrosCobranca& lista) {
        user.PickRow(lista.CXG_ContasDeCobranca, {"SEQUENCIAL_CONTA_CORRENTE", 3});
        user.ExpectModal<TF_ParametrosCobrancaDetalhe>([&](TF_ParametrosCobrancaDetalhe& detalhe) {
            user.OpenTab(detalhe.TBS_Homolog);
            user.Expect("Dados Sincronizados com Sucesso!");
            user.Click(detalhe.B_Sync);

            // The test titles and their boletos, registered at the service.
            user.Type(detalhe.EDT_SalvarBoletosEm, pasta);
            user.Click(detalhe.B_GerarBoletos);
            // The later steps need both boletos, hence ASSERT. It leaves only this lambda, so the
            // checks after the window still run and may fail as well.
            ASSERT_EQ(servico.Boletos().size(), 2);
            // Both test boletos come out in a single PDF, so the folder lists exactly one file.
            EXPECT_EQ(ListFiles(pasta, "*.pdf"), QStringList{"BRANTOVABoletoWeb.pdf"});
            user.Click(detalhe.B_P2);

            // Handed to RemessaERetorno, which needs the path of the return. It takes the only
            // .REM file and expects the same name in the return folder, as in X.REM giving X.RET.
            // The checks are EXPECT because a lambda that returns a value cannot use ASSERT, and
            // value(0) gives an empty name instead of failing when no file was written.
            const auto resposta = [&] {
                const QStringList escritas = ListFiles(remessas, "*.REM");
                EXPECT_EQ(escritas.size(), 1) << escritas.join(' ').toStdString();
                const QString retorno = retornos + ChangeFileExt(escritas.value(0), ".RET");
                // qWaitFor keeps handling events while it waits, which a plain sleep would not,
                // and gives up after its default time limit.
                EXPECT_TRUE(QTest::qWaitFor([&] { return FileExists(retorno); })) << "the bank answers";
                return retorno;
            };
            RemessaERetorno(user, detalhe, remessas, resposta, 2, [&](TControl& botao) { user.Click(botao); });
            // The remittance's folder is proposed where the company keeps them, and the return's where it keeps those.
            QStringList inicios;
            // Other dialogs are passed over. What remains must be exactly two requests, in this
            // order: saving the remittance, then opening the return.
            for (const DialogRequest& pedido : user.Dialogs())
                if (pedido.type == DialogRequest::Type::SaveFile || pedido.type == DialogRequest::Type::OpenFile)
                    inicios << ExtractFilePath(pedido.proposal);
            EXPECT_EQ(inicios, (QStringList{remessas, retornos})) << inicios.join(' ').toStdString();
            user.Screenshot(detalhe, "TF_ParametrosCobrancaDetalhe_retorno");
            user.Click(detalhe.B_Sair);
        });
        user.Click(lista.B_Altera);
        user.Click(lista.B_Sair);
    });

    // Each test title is received as its boleto was registered, and the account credited by as much.
    QStringList registrados;
    for (const BoletoWebLocal::Boleto& boleto : servico.Boletos()) {
        EXPECT_EQ(boleto.situacao, "LIQUIDADO");
        registrados << boleto.valor;
    }
    // Both lists are sorted because neither the service nor the query promises an order; equal
    // lists then mean equal amounts, whichever title came first.
    registrados.sort();
    QStringList recebidos;
    // HOMOLOGACAO = 1 leaves out the sample's ordinary titles, so only the receipts of the test
    // titles are compared.
    for (const QString& linha :
         SqlRows("SELECT R.VALOR_BRUTO, R.VALOR_LIQUIDO, T.VALOR FROM TALVO_FIN.RECEBIMENTO_TITULO R, "
                 "TALVO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = "
                 "R.SEQUENCIAL_TITULO_RECEBER AND T.HOMOLOGACAO = 1")) {
        // SqlRows joins the columns with "|", so the fields are gross, net and title value. Both
        // amounts must equal the title's, which means that nothing was added or held back.
        const QStringList campos = linha.split('|');
        EXPECT_EQ(campos[0], campos[2]);
        EXPECT_EQ(campos[1], campos[2]);
        // Brought to the text form in which the service keeps its amounts, with grouped thousands
        // and two decimals, so that the lists compare as strings.
        recebidos << FormatFloat(",0.00", campos[2].toDouble());
    }
    recebidos.sort();
    EXPECT_EQ(recebidos, registrados);
    // Account 3 gets one movement for each test title, not a single credit for the whole return.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R' "
                          "AND SEQUENCIAL_CONTA_CORRENTE = 3")
                  .AsInteger(),
              2);
}
