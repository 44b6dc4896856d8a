// The receivable titles list of the finance library, as the host opens it, issuing the boletos of the marked titles;
// and a boleto registered at the boleto service, collected through the return that the service reads back.
#include "finance/collection/parametros/U_ParametrosCobranca.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"
#include "finance/collection/parametros/tests/PassosHomologacao.h"
#include "finance/receivables/boletos/U_Notify.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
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

namespace {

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
    EXPECT_EQ(impressora.pedidos.size(), 1);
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
    EXPECT_EQ(impressora.pedidos.size(), 1);
}

TEST_F(BoletosTitulos, TheWebAgreementsBoletosAreRegisteredRemittedAndCollectedThroughTheServiceAndBooked)
{
    BoletoWebLocal servico;
    for (const auto& [chave, valor] : servico.Configuracao())
        WriteSetting("BoletoWeb", chave, valor);
    WriteSetting("BoletoWeb", "TempoLimite", "10000");
    // Banco do Brasil's agreement (account 1) registers its boletos at the service and is homologated there with two
    // test titles; paid boletos are booked by the company's codes.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET TIPO_COBRANCA_CONTA = 'P', TIPO_REMESSA = 'PM', "
        "LAYOUT_REMESSA = '3' WHERE SEQUENCIAL_PARAMETRO_COBRANCA = 1");
    Sql("UPDATE TALVO_FIN.PARAMETROS SET N_PREFIXO_HOMOLOG = 'HML', CODIGO_CLIENTE_HOMOLOG = 101, "
        "CODIGO_AGENTE_HOMOLOG = 201, CODIGO_MOEDA_HOMOLOG = 1, CONTA_CONTABIL_HOMOLOG = 3101, "
        "QT_TITULOS_HOMOLOG = 2, TIPO_DESCONTO_COBRANCA = 'D', TIPO_ACRESCIMO_COBRANCA = 'A', CODIGO_HISTORICO = 1, "
        "CODIGO_TIPO_BAIXA = 1 WHERE CODIGO_EMPRESA = 1");
    const QString pasta = TestPath("homologacao") + "/";
    const QString remessas = pasta + "remessas/";
    ForceDirectories(remessas);
    const QString arquivo = pasta + "RETORNO01.RET";

    Open<TF_ParametrosCobranca>("Parâmetros de cobrança", [&](TF_ParametrosCobranca& lista) {
        user.PickRow(lista.CXG_ContasDeCobranca, {"SEQUENCIAL_CONTA_CORRENTE", 1});
        user.ExpectModal<TF_ParametrosCobrancaDetalhe>([&](TF_ParametrosCobrancaDetalhe& detalhe) {
            user.OpenTab(detalhe.TBS_Homolog);
            user.Expect("Dados Sincronizados com Sucesso!");
            user.Click(detalhe.B_Sync);

            // The test titles and their boletos, registered at the service.
            user.Type(detalhe.EDT_SalvarBoletosEm, pasta);
            user.Click(detalhe.B_GerarBoletos);
            ASSERT_EQ(servico.Boletos().size(), 2);
            user.Click(detalhe.B_P2);

            // The bank pays both boletos in full today.
            QString linhas;
            for (const BoletoWebLocal::Boleto& boleto : servico.Boletos())
                linhas += BoletoWebLocal::LinhaRetorno(boleto.nossoNumero, boleto.valor, DateToStr(Today()));
            WriteFile(arquivo, Encode(linhas));

            RemessaERetorno(user, detalhe, remessas, arquivo, 2);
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
    registrados.sort();
    QStringList recebidos;
    for (const QString& linha :
         SqlRows("SELECT R.VALOR_BRUTO, R.VALOR_LIQUIDO, T.VALOR FROM TALVO_FIN.RECEBIMENTO_TITULO R, "
                 "TALVO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = "
                 "R.SEQUENCIAL_TITULO_RECEBER AND T.HOMOLOGACAO = 1")) {
        const QStringList campos = linha.split('|');
        EXPECT_EQ(campos[0], campos[2]);
        EXPECT_EQ(campos[1], campos[2]);
        recebidos << FormatFloat(",0.00", campos[2].toDouble());
    }
    recebidos.sort();
    EXPECT_EQ(recebidos, registrados);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE ORIGEM = 'R' "
                          "AND SEQUENCIAL_CONTA_CORRENTE = 1")
                  .AsInteger(),
              2);
}
