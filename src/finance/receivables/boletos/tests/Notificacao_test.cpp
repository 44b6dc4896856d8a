/*
 * Checks the functions that validate e-mail addresses, describe file sizes and put notifications
 * in the queue. The fixture writes small files to the temp folder and builds filled-in
 * TNotificacoes values, which the tests then alter in the field or attachment they are about. What
 * notificar queued is read back by SQL from the notification and attachment tables. A message that
 * the code is to show has to be announced with user.Expect before the call that shows it.
 */
#include "finance/receivables/boletos/Notificacao.h"

#include "frame/Consultas.h"
#include "platform/core/Files.h"
#include "testing/Screen.h"

#include <QFile>

namespace {

struct Notificacao : ScreenTest {
    QString Arquivo(const QString& nome, int bytes)
    {
        const QString caminho = TempFolder() + nome;
        QFile arquivo(caminho);
        arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate);
        arquivo.write(QByteArray(bytes, 'x'));
        return caminho;
    }
    // The message holds the customer tag in upper and in lower case, but only the lower-case one
    // is registered, so the queued text shows whether case matters. The list tag is registered
    // empty: the file names have to come from notificar.
    TNotificacoes Para(int entidade, const QString& nome)
    {
        TNotificacoes n;
        n.chave = entidade;
        n.nome = nome;
        n.tabela = "TALVO_VEN.ENTIDADE";
        n.remetente = "cobranca@boacarne.example";
        n.destinatario = "contas@cliente.example";
        n.assunto = "Títulos";
        n.mensagem = "Prezado <CLIENTE_RAZAO_SOCIAL>, anexos: <LISTA_ANEXO>. <cliente_razao_social>";
        n.idProcesso = 1;
        n.codigoEmpresa = 1;
        n.Entidade.idEntidade = entidade;
        n.Entidade.adicionarTag("<cliente_razao_social>", nome);
        n.Entidade.adicionarTag("<LISTA_ANEXO>", "");
        return n;
    }
};

TEST_F(Notificacao, ChecksAddresses)
{
    for (const auto& [email, valido] : std::vector<std::pair<QString, bool>>{{"ana@x.example", true},
                                                                             {"a@b.com", false},
                                                                             {"ana.@x.example", false},
                                                                             {"ana@.x.example", false},
                                                                             {"ana@x@y.example", false},
                                                                             {"joão@x.example", false},
                                                                             {".ana@x.example", false},
                                                                             {"ana@x.example.", false},
                                                                             {"ana@xexample", false}})
        EXPECT_EQ(ValidaEmail(email), valido) << email.toStdString();

    TNotificacoes n = Para(5101, "Boa Mesa");
    n.destinatario = "ana@x.example;bia@y.example";
    EXPECT_TRUE(validarListaDeEmail({n}));
    // The trailing semicolon is the only change, and it turns a valid list of two addresses into a
    // refused one.
    n.destinatario += ";";
    user.Expect("Email Inválido para a Entidade: 5101 - Boa Mesa!");
    EXPECT_FALSE(validarListaDeEmail({n}));
    // The recipients are still the bad list from above, yet only the sender is complained of, so
    // the sender is checked first. A sender made of spaces counts as missing.
    n.remetente = " ";
    user.Expect("É Necessário Informar o Remetente para a Entidade: 5101 - Boa Mesa!");
    EXPECT_FALSE(validarListaDeEmail({n}));
}

TEST_F(Notificacao, WritesSizesAsAPersonReadsThem)
{
    // 1536 / 1024 = 1.5, written with a decimal comma. Exactly 1024 still reads in bytes, so the
    // change to Kb comes only above it.
    EXPECT_EQ(getTamanhoArquivoFormatado(Arquivo("a.bin", 1536)), "1,5 Kb");
    EXPECT_EQ(getTamanhoArquivoFormatado(Arquivo("b.bin", 1024)), "1024 bytes");
    EXPECT_EQ(TamanhoArquivoBytes(TempFolder() + "nao-existe.bin"), -1);
}

TEST_F(Notificacao, QueuesEachEntityWithItsOwnAttachmentsAndFilledTemplate)
{
    std::vector<TNotificacoes> lista{Para(5101, "Boa Mesa"), Para(5104, "Três Irmãos")};
    for (TNotificacoes& n : lista) {
        // The last value is the entity that the attachment belongs to, and 0 means every entity.
        // Both notifications carry both entries, so notificar itself has to leave so5104.pdf out
        // for 5101.
        n.ListaAnexos.push_back({"todos.pdf", Arquivo("todos.pdf", 10), "10 bytes", 0});
        n.ListaAnexos.push_back({"so5104.pdf", Arquivo("so5104.pdf", 20), "20 bytes", 5104});
    }
    EXPECT_TRUE(notificar(lista));

    EXPECT_EQ(SelectColumn("SELECT MENSAGEM FROM TALVO.NOTIFICACAO ORDER BY CHAVE"),
              (std::vector<Variant>{"Prezado Boa Mesa, anexos: todos.pdf. Boa Mesa",
                                    "Prezado Três Irmãos, anexos: todos.pdf; so5104.pdf. Três Irmãos"}));
    EXPECT_EQ(SelectColumn("SELECT A.NOME_ARQUIVO FROM TALVO.NOTIFICACAO_ANEXO A, TALVO.NOTIFICACAO N "
                           "WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO ORDER BY N.CHAVE, A.NOME_ARQUIVO"),
              (std::vector<Variant>{"todos.pdf", "so5104.pdf", "todos.pdf"}));
}

TEST_F(Notificacao, ReportsAFailureEvenWhenTheLastOneSucceeds)
{
    std::vector<TNotificacoes> lista{Para(5101, "Boa Mesa"), Para(5104, "Três Irmãos")};
    // Only the first entity lacks its file, so the success of the second must not overwrite the
    // failed result.
    lista[0].ListaAnexos.push_back({"sumiu.pdf", TempFolder() + "sumiu.pdf", "", 0});
    user.Expect("Erro ao gerar Anexo Notificação. Erro: ");
    EXPECT_FALSE(notificar(lista));
    // The missing file costs the attachment, not the notification: both are still queued.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO.NOTIFICACAO").AsInteger(), 2);
}

} // namespace
