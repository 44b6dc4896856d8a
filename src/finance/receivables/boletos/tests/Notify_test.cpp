/*
 * Drives the TF_Notify dialog from its recipients and attachments to the rows it leaves in the
 * notification queue. Abre builds the same two-recipient dialog for the tests, each of which then
 * marks, edits or chooses something before sending or closing; Fila reads back what was queued.
 * The attached files must still exist when the user sends, not only when they are attached.
 * Questions and messages are announced in the order in which they will appear, before the click
 * that raises them.
 */
#include "finance/receivables/boletos/U_Notify.h"
#include "testing/Columns.h"

#include "testing/GridTexts.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct Notify : ScreenTest {
    // The files live as long as the fixture and go with it, so they are still there when a dialog
    // opened by Abre sends them.
    QTemporaryDir pasta;

    // Returning destroys the QFile and so closes it; the size that Abre asks for right afterwards
    // is therefore the full one.
    QString Arquivo(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = pasta.filePath(nome);
        QFile arquivo(caminho);
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write(conteudo);
        return caminho;
    }
    // The tag is registered in upper case while the message in Abre writes it in lower case, so a
    // filled-in name also shows that case is ignored.
    TEntidade Entidade(qint64 id, const QString& nome)
    {
        TEntidade entidade;
        entidade.idEntidade = id;
        entidade.adicionarTag("<CLIENTE_RAZAO_SOCIAL>", nome);
        entidade.adicionarTag("<LISTA_ANEXO>", "");
        return entidade;
    }
    /// The dialog for Supermercados Boa Mesa and Casa de Carnes Três Irmãos, with a price list for both and a
    /// statement for the second only.
    TF_Notify& Abre(int processo = 1)
    {
        auto& dialogo = F_Notify.Create(ThisLibrary());
        dialogo.gerenciarNotificacoes(
            processo, "TALVO_VEN.ENTIDADE",
            {Entidade(5101, "Supermercados Boa Mesa Ltda"), Entidade(5104, "Casa de Carnes Três Irmãos Ltda")}, 1,
            true);
        const QString tabela = Arquivo("tabela.pdf", "tabela de preços");
        const QString extrato = Arquivo("extrato.pdf", "extrato");
        // The second argument is the owner: 0 attaches the file for every recipient, an entity's
        // id for that one alone.
        EXPECT_TRUE(dialogo.adicionarAnexo({"tabela.pdf", tabela, getTamanhoArquivoFormatado(tabela)}, 0));
        EXPECT_TRUE(dialogo.adicionarAnexo({"extrato.pdf", extrato, getTamanhoArquivoFormatado(extrato)}, 5104));
        dialogo.edtAssunto.SetText("Posição financeira");
        dialogo.meMensagens.SetText("Prezado <cliente_razao_social>, seguem <LISTA_ANEXO>.");
        dialogo.Show();
        return dialogo;
    }
    // Gives one text per notification, its columns joined by a bar, with the number of attachments
    // last. Counting them in a subquery keeps a notification without attachments in the list, with
    // 0.
    QStringList Fila()
    {
        return SqlRows("SELECT N.DESTINATARIO, N.MENSAGEM, N.REMETENTE, "
                       "(SELECT COUNT(*) FROM TALVO.NOTIFICACAO_ANEXO A WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO) "
                       "FROM TALVO.NOTIFICACAO N ORDER BY N.ID_NOTIFICACAO");
    }
};

} // namespace

TEST_F(Notify, SendsToEveryMarkedRecipientWithItsOwnAttachmentsAndRemembersATypedAddress)
{
    auto& dialogo = Abre();
    // Abre passes only ids and names, so these addresses were looked up by the dialog.
    EXPECT_EQ(ColumnTexts(dialogo.grdDestinatario, "EMAIL"),
              (QStringList{"financeiro@boamesa.example", "contas@tresirmaos.example"}));
    EXPECT_EQ(dialogo.cbRemetente.KeyValue().AsString(), "cobranca@boacarne.example");
    EXPECT_EQ(ColumnTexts(dialogo.lvAnexos, "ARQUIVO"), (QStringList{"tabela.pdf", "extrato.pdf"}));

    // The same name for the same owner is refused, and the counts of 1 and 2 attachments further
    // down show that no second copy was added.
    user.Expect("ATENÇÃO: O Arquivo \" tabela.pdf\" já foi anexado. Por favor verifique.");
    EXPECT_FALSE(dialogo.adicionarAnexo({"tabela.pdf", pasta.filePath("tabela.pdf"), "16 bytes"}, 0));

    dialogo.Q_Destinatario.Last();
    dialogo.Q_Destinatario.Edit();
    dialogo.Q_Destinatario["EMAIL"] = "contas@tresirmaos.example;gerencia@tresirmaos.example";
    dialogo.Q_Destinatario.Post();
    user.Screenshot(dialogo);

    user.Expect("Deseja Enviar as Notificações?", Answer::Yes);
    user.Expect("Notificações Geradas com Sucesso!");
    user.Click(dialogo.btnEnviar);

    // The first recipient gets the shared price list only, hence 1; the second gets it and its own
    // statement, hence 2. The typed list stays a single notification with both addresses.
    EXPECT_EQ(Fila(), (QStringList{
                          "financeiro@boamesa.example|Prezado Supermercados Boa Mesa Ltda, seguem tabela.pdf.|"
                          "cobranca@boacarne.example|1",
                          "contas@tresirmaos.example;gerencia@tresirmaos.example|Prezado Casa de Carnes Três Irmãos "
                          "Ltda, seguem tabela.pdf; extrato.pdf.|cobranca@boacarne.example|2",
                      }));
    // The new address is split off the typed list and stored as a row of its own, under type FI.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 5104 AND TIPO_MAIL = 'FI' "
                          "AND EMAIL = 'gerencia@tresirmaos.example'")
                  .AsInteger(),
              1);
    EXPECT_FALSE(dialogo.Visible());
}

TEST_F(Notify, EachRecipientStartsWithTheAddressesOfItsProcessAndAnotherProcessWithNone)
{
    // Process 2 picks up the CP address of 5101 and leaves 5104 blank, since that one has only a
    // PE and an untyped address to add. Process 3 picks up none of them, and process 1 keeps the
    // addresses it had before.
    Sql("INSERT INTO TALVO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
        "SELECT 9101, 5101, 'CP', 'compras@boamesa.example' FROM DUAL UNION ALL "
        "SELECT 9102, 5104, 'PE', 'joao@tresirmaos.example' FROM DUAL UNION ALL "
        "SELECT 9103, 5104, NULL, 'sem.tipo@tresirmaos.example' FROM DUAL");
    const std::pair<int, QStringList> casos[] = {
        {1, {"financeiro@boamesa.example", "contas@tresirmaos.example"}},
        {2, {"compras@boamesa.example", ""}},
        {3, {"", ""}},
    };
    for (const auto& [processo, enderecos] : casos) {
        auto& dialogo = Abre(processo);
        EXPECT_EQ(ColumnTexts(dialogo.grdDestinatario, "EMAIL"), enderecos) << processo;
        dialogo.Close();
    }
}

// The recipient's other addresses and the templates are offered by the keyboard: the address button by Tab and
// Space, the template by F3 in the subject.
TEST_F(Notify, AnAddressAndATemplateAreChosenByTheKeyboard)
{
    auto& dialogo = Abre();
    ASSERT_TRUE(dialogo.Q_Destinatario.Locate({{"CODIGO_CLIENTE", 101}}));
    Teclado(user).TabAte(dialogo.btnEmailDestinatario);
    ExpectLookupAmong({"nfe@boamesa.example"}, "nfe@boamesa.example");
    user.Press(Qt::Key_Space);
    // The chosen address is added after a semicolon; the one already there is kept.
    EXPECT_EQ(dialogo.Q_Destinatario["EMAIL"].AsString(), "financeiro@boamesa.example;nfe@boamesa.example");

    // Emptied first, so that the text found afterwards can only have come from the chosen
    // template.
    dialogo.meMensagens.Clear();
    ExpectLookup(1);
    user.Press(dialogo.edtAssunto, Qt::Key_F3);
    EXPECT_EQ(dialogo.edtAssunto.Text(), "Boleto <EMPRESA_RAZAO_SOCIAL>");
    EXPECT_TRUE(dialogo.meMensagens.Text().startsWith("Prezado cliente <CLIENTE_RAZAO_SOCIAL>"));
    user.Close(dialogo);
}

TEST_F(Notify, ReportsAnAttachmentThatCouldNotBeWrittenAndClaimsNoSuccess)
{
    auto& dialogo = Abre();
    // Removed after it was attached without complaint: the dialog reads the content only when it
    // sends.
    QFile::remove(pasta.filePath("extrato.pdf"));
    user.Expect("Deseja Enviar as Notificações?", Answer::Yes);
    user.Expect("Erro ao gerar Anexo Notificação. Erro: ");
    user.Click(dialogo.btnEnviar);
    // The notifications and the attachments that could be read are queued all the same.
    EXPECT_EQ(Fila().size(), 2);
    // All the files together would give three rows, one for 5101 and two for 5104. Without the
    // statement, the price list of each remains.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO.NOTIFICACAO_ANEXO").AsInteger(), 2);
}

TEST_F(Notify, RefusesToSendWithoutARecipientOrWithABadAddress)
{
    auto& dialogo = Abre();
    // The recipients start marked, so inverting the selection leaves none.
    user.Click(dialogo.b_InverterSelecao);
    EXPECT_EQ(ColumnTexts(dialogo.grdDestinatario, "SELECIONADO"), (QStringList{"Não", "Não"}));
    user.Expect("Deseja Enviar as Notificações?", Answer::Yes);
    // The marks are checked only after the user has confirmed, and the dialog stays open so that
    // they can be put right.
    user.Expect("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.");
    user.Click(dialogo.btnEnviar);
    EXPECT_TRUE(dialogo.Visible());

    user.Click(dialogo.b_SelecionarTodos);
    dialogo.Q_Destinatario.First();
    dialogo.Q_Destinatario.Edit();
    dialogo.Q_Destinatario["EMAIL"] = "financeiro@boamesa.example;";
    dialogo.Q_Destinatario.Post();
    user.Expect("Deseja Enviar as Notificações?", Answer::Yes);
    user.Expect("Email Inválido para a Entidade: 5101 - Supermercados Boa Mesa Ltda!");
    user.Click(dialogo.btnEnviar);
    EXPECT_TRUE(Fila().isEmpty());
    // A refused address ends differently from a missing recipient: nothing is queued and the
    // dialog closes.
    EXPECT_FALSE(dialogo.Visible());
}

// The subject and the message are queued as typed: each takes no more than its column holds.
TEST_F(Notify, TheSubjectAndTheMessageTakeNoMoreThanTheirColumnsHold)
{
    auto& dialogo = Abre();
    ExpectEachTakesWhatItsColumnHolds(user, {{dialogo.edtAssunto, 500}, {dialogo.meMensagens, 4000}});
}
