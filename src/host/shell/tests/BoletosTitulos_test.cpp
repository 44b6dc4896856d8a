// The receivable titles list of the finance library, as the host opens it, issuing the boletos of the marked titles.
#include "finance/receivables/boletos/U_Notify.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/core/Desktop.h"
#include "platform/core/Event.h"
#include "testing/HostTest.h"

namespace {

/// What would reach the printer.
struct Impressora : Desktop {
    QStringList impressos;
    void Open(const QString& target) override { impressos << target; }
    void PrintFile(const QString& path, const QString&) override { impressos << path; }
};

class BoletosTitulos : public HostTest {
protected:
    Impressora impressora;
    Temporarily<Desktop*> troca{Desktop::Current, &impressora};
};

} // namespace

TEST_F(BoletosTitulos, TheListsBoletoButtonIssuesTheOpenTitleAndRecordsWhyTheSettledOneGetsNone)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0");
    Open<TF_Titulo_Receber_Novo>("Títulos a receber", [&](TF_Titulo_Receber_Novo& lista) {
        user.Check(lista.cbLiquidados);
        user.Click(lista.B_Pesquisa);
        user.ClickCell(lista.grd_TituloReceber, {"CHAVE", 3}, "check");
        user.ClickCell(lista.grd_TituloReceber, {"CHAVE", 5}, "check");

        user.Expect("Confirma a geração dos boletos dos Títulos selecionados?", Answer::Yes);
        user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& dialogo) {
            user.Type(dialogo.mmJustificativa, "Boletos do fechamento do mês");
            user.Click(dialogo.B_Imprime);
        });
        user.Click(lista.b_Boleto);
        user.Click(lista.B_Sair);
    });

    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_RECEBER || '|' || JUSTIFICATIVA FROM TALVO_FIN.TITULO_RECEBER_BOLETO"),
              QStringList{"3|Boletos do fechamento do mês"});
    EXPECT_NE(SelectValue("SELECT LINHA_DIGITAVEL_BOLETO FROM TALVO_FIN.TITULO_RECEBER WHERE "
                          "SEQUENCIAL_TITULO_RECEBER = 3")
                  .AsString(),
              "");
    EXPECT_EQ(SqlRows("SELECT MENSAGEM FROM TALVO_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = 5"),
              QStringList{"Não é permitido gerar boleto de títulos liquidados!"});
    EXPECT_EQ(impressora.impressos.size(), 1);
}

TEST_F(BoletosTitulos, TheTitleEditorIssuesABoletoAndSendsItToTheCustomer)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 1 WHERE CODIGO_EMPRESA = 1");
    qint64 antes = 0;
    Open<TF_Titulo_Receber_Novo>("Títulos a receber", [&](TF_Titulo_Receber_Novo& lista) {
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

            user.Expect("Deseja Gerar Notificação para o Título Selecionado?", Answer::Yes);
            user.ExpectModal<TF_Notify>([&](TF_Notify& notify) {
                user.Expect("Deseja Enviar as Notificações?", Answer::Yes);
                user.Expect("Notificações Geradas com Sucesso!");
                user.Click(notify.btnEnviar);
            });
            user.Click(detalhe.b_EnviaBoleto);
            user.Click(detalhe.B_Sair);
        });
        user.Click(lista.B_Altera);
        user.Click(lista.B_Sair);
    });

    EXPECT_EQ(antes, 1);
    EXPECT_EQ(SqlRows("SELECT N.DESTINATARIO || '|' || A.NOME_ARQUIVO FROM TALVO.NOTIFICACAO N, "
                      "TALVO.NOTIFICACAO_ANEXO A WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND N.TABELA = "
                      "'TALVO_VEN.ENTIDADE'"),
              QStringList{"contas@tresirmaos.example|" +
                          SelectValue("SELECT NOME_ARQUIVO FROM TALVO_FIN.TITULO_RECEBER_BOLETO").AsString()});
    EXPECT_EQ(impressora.impressos.size(), 1);
}
