// Sending a payment from the host, through Felmar's own file.
#include "host/payments/U_Enviar_Pagamento_Banco.h"
#include "host/payments/U_NovoPagamento.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "testing/GridTexts.h"
#include "testing/HostTest.h"
#include "testing/Sandbox.h"

#include <rapidcheck.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class EnvioPagamentos : public HostTest {
protected:
    /// The folder of the accounts' payment files, and the path that today's first file takes there.
    QString Pasta()
    {
        const QString pasta = Sandbox::Folder() + "/Remessas/";
        ForceDirectories(pasta);
        Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P", {{"P", pasta}});
        return pasta;
    }
    static QString Nome() { return "PG" + FormatDateTime("ddmm", Today()) + "00"; }

    /// Payment 31 sent from the host's list by a host of its own on the same data, killed at that step of its file's
    /// write, as a crash or a power cut would stop it.
    void EnviaEMorre(const char* passo)
    {
        const pid_t filho = fork();
        if (filho == 0) {
            LoginAs("ADMIN");
            OnWriteStep = [passo](const char* step) {
                if (QByteArray(step) == passo)
                    ::kill(::getpid(), SIGKILL);
            };
            try {
                Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
                    user.PickRow(form.Grid, {"NUMERO_PAGAMENTO", 31});
                    user.Click(form.B_Enviar);
                });
            } catch (...) {
            }
            _exit(0);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "the send ran past " << passo;
    }

    QString Situacao()
    {
        return SelectValue("SELECT SITUACAO || '|' || NOME_ARQUIVO FROM TALVO_FIN.PAGAMENTO_ELETRONICO "
                           "WHERE SEQUENCIAL_PAGAMENTO = 1")
            .AsString();
    }
};

} // namespace

TEST_F(EnvioPagamentos, SendsTheChosenPaymentAndMarksItSent)
{
    const QString pasta = Sandbox::Folder() + "/Remessas/";
    ForceDirectories(pasta);
    Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P", {{"P", pasta}});
    const QString caminho = pasta + "PG" + FormatDateTime("ddmm", Today()) + "00.REM";

    Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
        user.Screenshot(form);
        user.PickRow(form.Grid, {"NUMERO_PAGAMENTO", 31});
        user.Expect("Arquivo " + caminho + " gerado !");
        user.Click(form.B_Enviar);
        EXPECT_EQ(form.Q_Pagamento["SITUACAO"].AsString(), "E");
        EXPECT_EQ(CellOf(form.Grid, {"NUMERO_PAGAMENTO", 31}, "SITUACAO").text, "Enviado") << "the list shows it sent";
        user.Click(form.B_Sair);
    });

    EXPECT_EQ(ReadFile(caminho).size(), 5 * 502);
    EXPECT_EQ(SqlRows("SELECT SITUACAO || '|' || NOME_ARQUIVO FROM TALVO_FIN.PAGAMENTO_ELETRONICO "
                      "WHERE SEQUENCIAL_PAGAMENTO = 1"),
              QStringList{"E|PG" + FormatDateTime("ddmm", Today()) + "00"});
}

TEST_F(EnvioPagamentos, APaidTitleStopsTheSendingWithTheReport)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TRUNC(SYSDATE) WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
        user.PickRow(form.Grid, {"NUMERO_PAGAMENTO", 31});
        EXPECT_EQ(CellOf(form.Grid, {"NUMERO_PAGAMENTO", 31}, "SEQUENCIAL_PAGAMENTO").text, "1");
        user.Expect("Envio do arquivo cancelado !");
        user.Click(form.B_Enviar);
        user.Click(form.B_Sair);
    });
    EXPECT_TRUE(prints.Last().Text().contains("Título já está liquidado!"));
    // The report names the payment by the key that the list shows beside its number.
    EXPECT_TRUE(prints.Last().Text().contains("Número Pagamento: 1"));
    EXPECT_EQ(SqlRows("SELECT SITUACAO FROM TALVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"),
              QStringList{"A"});
}

TEST_F(EnvioPagamentos, ANewPaymentOffersTheBanksOpenTitlesThatNoPaymentHoldsAndTakesOnlyTheMarkedOnes)
{
    // Banco do Brasil pays titles 3 and 4 in payment 32; the bank rejected title 3, which may go again.
    Sql("UPDATE TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'R' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 3");
    Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
        user.ExpectModal<TF_NovoPagamento>([&](TF_NovoPagamento& dialogo) {
            EXPECT_TRUE(dialogo.Q_Modalidades.IsEmpty()) << "no account, no titles";
            user.Pick(dialogo.C_Conta, "Banco do Brasil - Ag. " +
                                           SelectValue("SELECT CODIGO_AGENCIA FROM TALVO_FIN.AGENCIA "
                                                       "WHERE SEQUENCIAL_AGENCIA = 1")
                                               .AsString() +
                                           " - C/C 15230-7");
            EXPECT_EQ(ColumnTexts(dialogo.Grid, "NUMERO_TITULO"), QStringList{"90412"});
            user.Screenshot(dialogo);
            user.Expect("Marque os títulos a pagar.");
            user.Click(dialogo.B_Gera);
            user.ClickCell(dialogo.Grid, {"NUMERO_TITULO", "90412"}, "MARCADO");
            user.Click(dialogo.B_Gera);
        });
        user.Click(form.B_Novo);
        EXPECT_EQ(form.Q_Pagamento["NUMERO_PAGAMENTO"].AsInteger(),
                  SelectValue("SELECT MAX(NUMERO_PAGAMENTO) FROM TALVO_FIN.PAGAMENTO_ELETRONICO").AsInteger());
        EXPECT_EQ(form.Q_Pagamento["VALOR_TOTAL"].AsString(), "26740");
        EXPECT_EQ(form.Q_Pagamento["SITUACAO"].AsString(), "A");
        user.Click(form.B_Sair);
    });
}

TEST_F(EnvioPagamentos, APaymentShowsTheAmountThatItsFileCarriesBesideWhatItsTitlesCost)
{
    const QString pasta = Sandbox::Folder() + "/Remessas/";
    ForceDirectories(pasta);
    Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P", {{"P", pasta}});
    // Itaú's payment 41 holds a boleto of 1.200,00 paid three days late, with 4,80 of interest.
    Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
        const RowOf pagamento{"NUMERO_PAGAMENTO", 41};
        EXPECT_EQ(CellOf(form.Grid, pagamento, "VALOR_TOTAL").text, "19.967,10");
        EXPECT_EQ(CellOf(form.Grid, pagamento, "VALOR_ARQUIVO").text, "19.962,30");
        EXPECT_TRUE(form.L_Valores.Caption().contains("juros e a multa de um boleto em atraso"));
        user.PickRow(form.Grid, pagamento);
        user.OnOtherDialog = [](const DialogRequest&) { return DialogReply{Answer::Ok}; };
        user.Click(form.B_Enviar);
        user.OnOtherDialog = nullptr;
        user.Click(form.B_Sair);
    });
    // The file's own batch totals, as the bank reads them: each batch trailer's sum, in 14 digits from position 24 in
    // a tax batch (whose modality its header gives at positions 12 and 13) and in 18 in the others.
    const QStringList arquivos = ListFiles(pasta, "*");
    ASSERT_EQ(arquivos.size(), 1) << arquivos.join(' ').toStdString();
    qint64 centavos = 0;
    bool tributos = false;
    for (const QByteArray& linha : ReadFile(pasta + arquivos[0]).split('\n')) {
        if (linha.size() >= 41 && linha[7] == '1')
            tributos = QList<QByteArray>{"16", "17", "18", "22", "25", "27"}.contains(linha.mid(11, 2));
        if (linha.size() >= 41 && linha[7] == '5')
            centavos += linha.mid(23, tributos ? 14 : 18).toLongLong();
    }
    EXPECT_EQ(centavos, 1996230);
}

// While the company approves its payments, a new payment offers only approved titles, no road puts another into a
// payment, and a payment made before the approval was taken back sends no file.
TEST_F(EnvioPagamentos, WhilePaymentsAreApprovedOnlyApprovedTitlesArePaid)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET APROVACAO_PAGAMENTO = 1");
    Sql("UPDATE TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'R' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 3");
    const QString numero = "90412";
    const auto oferecidos = [&] {
        QStringList titulos;
        Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
            user.ExpectModal<TF_NovoPagamento>([&](TF_NovoPagamento& dialogo) {
                user.Pick(dialogo.C_Conta, "Banco do Brasil - Ag. " +
                                               SelectValue("SELECT CODIGO_AGENCIA FROM TALVO_FIN.AGENCIA "
                                                           "WHERE SEQUENCIAL_AGENCIA = 1")
                                                   .AsString() +
                                               " - C/C 15230-7");
                titulos = ColumnTexts(dialogo.Grid, "NUMERO_TITULO");
                user.Click(dialogo.B_Cancela);
            });
            user.Click(form.B_Novo);
            user.Click(form.B_Sair);
        });
        return titulos;
    };
    for (const char* situacao : {"N", "V", "R"}) {
        Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = :S WHERE NUMERO_TITULO = :N",
            {{"S", situacao}, {"N", numero}});
        EXPECT_EQ(oferecidos(), QStringList{}) << situacao;
        EXPECT_ERROR(Sql("INSERT INTO TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                         "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR) SELECT 990, 1, SEQUENCIAL_TITULO_PAGAR "
                         "FROM TALVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :N",
                         {{"N", numero}}),
                     "Atenção! O título " + numero + " não está aprovado e não pode ser pago.")
            << situacao;
    }
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE NUMERO_TITULO = :N", {{"N", numero}});
    EXPECT_EQ(oferecidos(), QStringList{numero});

    // Payment 31 holds title 1, which was never approved.
    Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
        user.PickRow(form.Grid, {"NUMERO_PAGAMENTO", 31});
        user.Expect("Envio do arquivo cancelado !");
        user.Click(form.B_Enviar);
        user.Click(form.B_Sair);
    });
    EXPECT_TRUE(prints.Last().Text().contains("Título não aprovado!"));
    EXPECT_EQ(SqlRows("SELECT SITUACAO FROM TALVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"),
              QStringList{"A"});
}

// While the company approves its payments, a payment writes what was approved: a decided title's modality keeps its
// value, whatever value a statement brings, no modality is added to it, and a file that would pay more through
// several modalities is not sent.
TEST_F(EnvioPagamentos, APaymentWritesWhatWasApproved)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET APROVACAO_PAGAMENTO = 1");
    // Title 3 (90412, 26.740,00) is paid by modality 3 in payment 32 with title 4; title 1 is pending.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR IN (3, 4)");
    const QString recusa =
        "Atenção! Título a Pagar já Aprovado! Para alterar o valor da modalidade de pagamento, retorne o título para "
        "aprovação.";
    const QString inclusao = "Atenção! Título a Pagar já Aprovado! Para incluir uma modalidade de pagamento, retorne "
                             "o título para aprovação.";
    const auto altera = [&](const QString& coluna, const Variant& valor, int modalidade = 3) {
        try {
            Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET " + coluna +
                    " = :V WHERE ID_TITULO_PAGAR_MODALIDADE = :M",
                {{"V", valor}, {"M", modalidade}});
        } catch (const EDatabaseError& erro) {
            return QString::fromUtf8(erro.what());
        }
        return QString();
    };
    const auto insere = [&](int chave, const Variant& valor, const Variant& documento = Variant()) {
        try {
            Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
                "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, VALOR, VALOR_DOCUMENTO) "
                "VALUES (:C, 3, 1, '01', :V, :D)",
                {{"C", chave}, {"V", valor}, {"D", documento}});
        } catch (const EDatabaseError& erro) {
            return QString::fromUtf8(erro.what());
        }
        return QString();
    };
    EXPECT_TRUE(rc::check([&] {
        const qint64 centavos = *rc::gen::inRange<qint64>(-100000000, 100000000);
        const Variant valor = centavos / 100.0;
        if (centavos != 2674000) {
            RC_ASSERT(altera("VALOR", valor).contains(recusa));
            RC_ASSERT(altera("VALOR_DOCUMENTO", valor).contains(recusa));
        }
        RC_ASSERT(insere(991, valor).contains(inclusao));
    }));
    EXPECT_CONTAINS(altera("VALOR", Variant()), recusa);
    EXPECT_CONTAINS(insere(991, 100, 267400), inclusao);
    // A pending title's modality may not move onto the approved one, nor the approved one's away.
    EXPECT_CONTAINS(altera("SEQUENCIAL_TITULO_PAGAR", 3, 1), recusa);
    EXPECT_CONTAINS(altera("SEQUENCIAL_TITULO_PAGAR", 1), recusa);
    // A pending title's modality may change; so may the approved one's once the title is back to approval.
    EXPECT_EQ(altera("TIPO_CONTA", "2", 1), "");
    EXPECT_EQ(altera("VALOR", 4000, 1), "");

    // Two modalities that each stay within the title, written while it waited and then approved, pay twice what the
    // title comes to: payment 32 is not sent.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'N' WHERE SEQUENCIAL_TITULO_PAGAR = 3");
    EXPECT_EQ(insere(991, 26740), "");
    EXPECT_EQ(insere(992, 26740), "");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 3");
    Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P",
        {{"P", Sandbox::Folder() + "/Remessas/"}});
    Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
        user.PickRow(form.Grid, {"NUMERO_PAGAMENTO", 32});
        user.Expect("Envio do arquivo cancelado !");
        user.Click(form.B_Enviar);
        user.Click(form.B_Sair);
    });
    EXPECT_TRUE(prints.Last().Text().simplified().contains("O valor a pagar não pode ser maior que o valor do título!"))
        << prints.Last().Text();
    EXPECT_EQ(SqlRows("SELECT SITUACAO FROM TALVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2"),
              QStringList{"A"});

    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'N' WHERE SEQUENCIAL_TITULO_PAGAR = 3");
    EXPECT_EQ(altera("VALOR", 13370), "");
}

// The bank writers read the title that a payment item pays through the item's modality: an item pays only a modality
// of its own title, so that an approved title's item never carries another title's payee.
TEST_F(EnvioPagamentos, APaymentItemPaysOnlyAModalityOfItsOwnTitle)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET APROVACAO_PAGAMENTO = 1");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR IN (3, 4)");
    // Item 3 pays approved title 3 (90412) by its modality 3; title 1 is pending, title 4 approved.
    for (int modalidade : {1, 4}) {
        SCOPED_TRACE(modalidade);
        EXPECT_ERROR(Sql("UPDATE TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO SET ID_TITULO_PAGAR_MODALIDADE = :M "
                         "WHERE SEQUENCIAL_ITEM_PAGAMENTO = 3",
                         {{"M", modalidade}}),
                     QString("Atenção! A modalidade de pagamento %1 não é do título 90412.").arg(modalidade));
        EXPECT_ERROR(Sql("INSERT INTO TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, "
                         "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) "
                         "VALUES (990, 2, 3, :M)",
                         {{"M", modalidade}}),
                     QString("Atenção! A modalidade de pagamento %1 não é do título 90412.").arg(modalidade));
    }
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_PAGAR || '|' || ID_TITULO_PAGAR_MODALIDADE FROM "
                      "TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2 ORDER BY 1"),
              (QStringList{"3|3", "4|4"}));
}

// A modality that names no account is paid to the supplier's account of the day the file is written, and every file
// names the supplier: while a decided title of the supplier waits to be paid, neither changes under its approvers.
TEST_F(EnvioPagamentos, AnApprovedTitleWithoutAnAccountOfItsOwnKeepsItsSuppliersAccount)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET APROVACAO_PAGAMENTO = 1");
    // Title 3 (90412) is paid by modality 3, left without an account of its own while it waited, then approved.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = NULL, CODIGO_AGENCIA_FORNECEDOR = NULL, "
        "DIGITO_AGENCIA_FORNECEDOR = NULL, CONTA_CORRENTE_FORNECEDOR = NULL, DIGITO_CONTA_FORNECEDOR = NULL "
        "WHERE ID_TITULO_PAGAR_MODALIDADE = 3");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 3");
    const QString fornecedor =
        SqlRows("SELECT CODIGO_FORNECEDOR FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3").value(0);
    ASSERT_FALSE(fornecedor.isEmpty());
    const QString antes = SqlRows("SELECT CODIGO_BANCO || '|' || CODIGO_AGENCIA || '|' || CONTA_CORRENTE_FORNECEDOR "
                                  "|| '|' || CGC || '|' || RAZAO_SOCIAL FROM TALVO_MAT.FORNECEDOR "
                                  "WHERE CODIGO_FORNECEDOR = " +
                                  fornecedor)
                              .value(0);
    const QString recusa = "Atenção! O fornecedor " + fornecedor +
                           " tem títulos a pagar aprovados que ainda serão pagos com estes dados (título 90412). "
                           "Para alterar a conta, o nome ou o CNPJ/CPF do fornecedor, retorne esses títulos para "
                           "aprovação.";
    for (const char* mudanca :
         {"CODIGO_BANCO = 341", "CODIGO_AGENCIA = 9999", "DIGITO_AGENCIA = '9'", "CONTA_CORRENTE_FORNECEDOR = '777777'",
          "DIGITO_CONTA_CORRENTE = '9'", "TIPO_CONTA = '2'", "CONTA_CORRENTE_FORNECEDOR = NULL",
          "CGC = '11222333000181'", "RAZAO_SOCIAL = 'Outro Fornecedor Ltda'", "TIPO_PESSOA = 'F'"}) {
        SCOPED_TRACE(mudanca);
        EXPECT_ERROR(
            Sql(QString("UPDATE TALVO_MAT.FORNECEDOR SET %1 WHERE CODIGO_FORNECEDOR = %2").arg(mudanca, fornecedor)),
            recusa);
    }
    EXPECT_EQ(SqlRows("SELECT CODIGO_BANCO || '|' || CODIGO_AGENCIA || '|' || CONTA_CORRENTE_FORNECEDOR || '|' || "
                      "CGC || '|' || RAZAO_SOCIAL FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = " +
                      fornecedor)
                  .value(0),
              antes);
    // What the file does not read may change.
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET FONE = '1133334444' WHERE CODIGO_FORNECEDOR = " + fornecedor);
    // Back to approval, the title lets the supplier's account change; its approvers then see the new one.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'N' WHERE SEQUENCIAL_TITULO_PAGAR = 3");
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET CONTA_CORRENTE_FORNECEDOR = '777777' WHERE CODIGO_FORNECEDOR = " + fornecedor);
}

// While the company approves its payments, whom a decided title pays is what its approvers saw: no column of its
// modality that a bank file reads changes, and the modality is not deleted to be written again to someone else.
TEST_F(EnvioPagamentos, AnApprovedTitlePaysThePayeeItsApproversSaw)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET APROVACAO_PAGAMENTO = 1");
    // Title 3 (90412) is paid by modality 3, a credit to an account; title 4 by modality 4, a boleto.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR IN (3, 4)");
    const QString recusa =
        "Atenção! Título a Pagar já Aprovado! Para alterar o favorecido, a conta, o código de "
        "barras, a chave PIX ou os dados da modalidade de pagamento, retorne o título para aprovação.";
    const QString exclusao =
        "Atenção! Título a Pagar já Aprovado! Para excluir a modalidade de pagamento, retorne o título para aprovação.";
    const auto executa = [&](const QString& sql) {
        try {
            Sql(sql);
        } catch (const EDatabaseError& erro) {
            return QString::fromUtf8(erro.what());
        }
        return QString();
    };
    struct Caso {
        const char* coluna;
        const char* valor;
        int modalidade;
    };
    const Caso casos[] = {
        {"RAZAO_SOCIAL_FAVORECIDO", "'Outro Favorecido Ltda'", 3},
        {"CNPJ_CPF_FAVORECIDO", "'11222333000181'", 3},
        {"TIPO_PESSOA_FAVORECIDO", "'F'", 3},
        {"CODIGO_BANCO_FORNECEDOR", "341", 3},
        {"CODIGO_AGENCIA_FORNECEDOR", "'9999'", 3},
        {"CONTA_CORRENTE_FORNECEDOR", "'777777'", 3},
        {"DIGITO_CONTA_FORNECEDOR", "'9'", 3},
        {"TIPO_CONTA", "'2'", 3},
        {"CHAVE_PIX", "'outro@exemplo.com.br'", 3},
        {"TIPO_CHAVE", "'02'", 3},
        {"MODALIDADE_PAGAMENTO", "'45'", 3},
        {"CODIGO_BARRA_BOLETO", "'34191000000000000001090012345678102945512001'", 4},
        {"LINHA_DIGITAVEL_BOLETO", "'34190000000000000001090012345678102945512001'", 4},
        {"NOSSO_NUMERO", "'99'", 4},
        {"DATA_VENCIMENTO_BOLETO", "TRUNC(SYSDATE) + 40", 4},
        {"CODIGO_BANCO", "237", 4},
        {"CARTEIRA", "NULL", 4},
    };
    const QString antes = SqlRows("SELECT * FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE IN "
                                  "(3, 4) ORDER BY 1")
                              .join("\n");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.coluna);
        EXPECT_CONTAINS(executa(QString("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET %1 = %2 "
                                        "WHERE ID_TITULO_PAGAR_MODALIDADE = %3")
                                    .arg(caso.coluna, caso.valor)
                                    .arg(caso.modalidade)),
                        recusa);
    }
    EXPECT_CONTAINS(executa("DELETE FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = 3"),
                    exclusao);
    EXPECT_EQ(SqlRows("SELECT * FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE IN (3, 4) "
                      "ORDER BY 1")
                  .join("\n"),
              antes);
    // The same statement that changes nothing passes; back in approval the payee may change and the row may go.
    EXPECT_EQ(executa("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET TIPO_CONTA = TIPO_CONTA"), "");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'N' WHERE SEQUENCIAL_TITULO_PAGAR = 3");
    EXPECT_EQ(executa("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET CONTA_CORRENTE_FORNECEDOR = '777777' "
                      "WHERE ID_TITULO_PAGAR_MODALIDADE = 3"),
              "");
    EXPECT_EQ(executa("DELETE FROM TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE ID_TITULO_PAGAR_MODALIDADE = 3"), "");
    EXPECT_EQ(executa("DELETE FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = 3"), "");
}

// A send that a crash stopped between its file and its record is found as the host starts again, before any screen
// opens: a file that had taken its name stood complete, and the bank may have taken it, so the payment is recorded as
// sent; one that had not is removed, and the payment waits to be sent. Either way the user is told which file it was.
TEST_F(EnvioPagamentos, ASendThatACrashStoppedIsFinishedOrUndoneAsTheHostStarts)
{
    const QString pasta = Pasta(), arquivo = pasta + Nome() + ".REM";

    EnviaEMorre("written");
    EXPECT_EQ(ListFiles(pasta), QStringList{"~" + Nome() + ".REM.tmp"});
    user.Expect("O envio do pagamento 31 foi interrompido antes que o arquivo " + arquivo +
                " estivesse gravado.\nO arquivo incompleto foi removido, e o pagamento continua por enviar.");
    LoginAs("ADMIN");
    EXPECT_EQ(ListFiles(pasta), QStringList());
    EXPECT_EQ(Situacao(), "A|");

    EnviaEMorre("named");
    EXPECT_EQ(ListFiles(pasta), QStringList{Nome() + ".REM"});
    EXPECT_EQ(Situacao(), "A|");
    const QByteArray escrito = ReadFile(arquivo);
    user.Expect("O arquivo " + arquivo +
                " do pagamento 31 foi gravado, mas o envio foi interrompido antes de ser registrado.\nO pagamento "
                "foi registrado agora como enviado.");
    LoginAs("ADMIN");
    EXPECT_EQ(Situacao(), "E|" + Nome());
    EXPECT_EQ(ReadFile(arquivo), escrito);
    EXPECT_TRUE(InterruptedWrites("pagamento eletrônico").empty());

    // Nothing is left to finish: the next start says nothing.
    LoginAs("ADMIN");
}

// A temporary file that no note names was not written by this system's present writer: an older one, which recorded
// the payment before its file took its name, or another program in a folder that others share. It is never removed
// nor renamed; where it bears the name of a payment recorded as sent whose file is not there, the user is told.
TEST_F(EnvioPagamentos, ATemporaryFileWithoutANoteIsLeftAsItIsAndNamedWhenItIsASentPaymentsFile)
{
    const QString pasta = Pasta();
    Sql("UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'E', NOME_ARQUIVO = :N WHERE SEQUENCIAL_PAGAMENTO = 1",
        {{"N", Nome()}});
    WriteFile(pasta + "~" + Nome() + ".REM.tmp", "meio arquivo");
    WriteFile(pasta + "~PLANILHA.XLS.tmp", "de outro programa");
    user.Expect("O pagamento 31 está registrado como enviado no arquivo " + pasta + Nome() +
                ".REM, mas na pasta há apenas o arquivo temporário ~" + Nome() +
                ".REM.tmp, de um envio interrompido.\nEle ficou como estava: o banco pode já ter levado o arquivo.");
    LoginAs("ADMIN");
    EXPECT_EQ(ListFiles(pasta), (QStringList{"~" + Nome() + ".REM.tmp", "~PLANILHA.XLS.tmp"}));
    EXPECT_EQ(Situacao(), "E|" + Nome());

    // Once the bank's file stands, the temporary file is only a leftover beside it, and nothing is said.
    WriteFile(pasta + Nome() + ".REM", "arquivo do banco");
    LoginAs("ADMIN");
}
