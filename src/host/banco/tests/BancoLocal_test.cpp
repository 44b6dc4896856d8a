// The banks of this machine answer the sample company's payment files, and each bank's reader in Felmar takes the
// answer: the road of a payable from its payment file to its write-off, as a user walks it.
#include "host/banco/BancoLocal.h"

#include "host/retorno/tests/Banco.h"
#include "testing/GridTexts.h"
#include "testing/Teclado.h"

#include <QDir>
#include <QTest>
#include <rapidcheck/gtest.h>

namespace {

class BancoLocalTest : public PagamentoHostTest {
protected:
    BancoLocalTest()
    {
        // Each account keeps its files in a folder of its own, as the sample company does on this machine.
        Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
            "SET DIRETORIO_ARQUIVO_REMESSA = :P || SEQUENCIAL_CONTA_CORRENTE || '/', "
            "DIRETORIO_ARQUIVO_RETORNO = :P || SEQUENCIAL_CONTA_CORRENTE || '/Retorno/'",
            {{"P", TestPath("Pagamentos") + "/"}});
        for (const QString& pasta :
             SqlRows("SELECT DIRETORIO_ARQUIVO_REMESSA FROM TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"))
            ForceDirectories(pasta);
    }

    QString Pasta(int conta) const { return TestPath("Pagamentos") + "/" + QString::number(conta) + "/"; }
    /// The company's files of the day are numbered in turn, whichever their bank.
    QString Proximo()
    {
        return "PG" + FormatDateTime("ddmm", Today()) + QString::number(enviados++).rightJustified(2, '0');
    }
    /// The answer of that kind to the file of that name of that account.
    QString Resposta(int conta, const QString& arquivo, const char* sufixo) const
    {
        return Pasta(conta) + "Retorno/" + arquivo + sufixo;
    }

    /// Sends the payment of that number to the bank of its account, and gives the file's name.
    QString Envia(int numero, int conta)
    {
        const QString arquivo = Proximo();
        Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
            user.PickRow(form.Grid, {"NUMERO_PAGAMENTO", numero});
            user.Expect("Arquivo " + Pasta(conta) + arquivo + ".REM gerado !");
            user.Click(form.B_Enviar);
            user.Click(form.B_Sair);
        });
        return arquivo;
    }

    int enviados = 0;
};

} // namespace

// Every sample bank whose return a reader of Felmar reads: its answer in which the first payment was refused, and the
// one in which all was paid, each as its reader lists it on the host's return screen; "Processa Retorno" then settles
// every payment of the paid answer, whatever its document holds.
TEST_F(BancoLocalTest, EachBanksAnswerIsTakenByItsOwnReader)
{
    struct Caso {
        int pagamento;
        int conta;
        const char* banco;
        QStringList pagos;
        QString arquivo = {};
    };
    Caso casos[] = {
        // PAGFOR: a credit, a boleto and the transfer "T1" between the company's accounts.
        {31, 2, "Bradesco", {"OK", "OK", "OK"}},
        // CNAB240: a credit and a boleto of another bank.
        {32, 1, "Banco do Brasil", {"OK", "OK"}},
        // A late credit and a federal tax.
        {33, 6, "Banco Real", {"OK", "OK"}},
        {34, 7, "HSBC Bank Brasil", {"OK"}},
        // A credit, the DARF of title 43, read in its own form's columns, and a boleto of its own.
        {41, 3, "Itaú", {"OK", "OK", "OK"}},
    };
    for (Caso& caso : casos)
        caso.arquivo = Envia(caso.pagamento, caso.conta);
    const BancoLocal bancos(DatabaseFile());

    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.banco);
        for (const char* sufixo : {BancoLocal::Recusa, BancoLocal::Pago}) {
            const bool recusa = sufixo == std::string(BancoLocal::Recusa);
            QStringList esperadas = caso.pagos;
            if (recusa)
                esperadas.first() = "REJEITADO";
            LeRetorno(caso.banco, Resposta(caso.conta, caso.arquivo, sufixo), [&](TF_RetornoPagamentos& form) {
                EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), esperadas)
                    << ColumnTexts(form.G_Retorno, "NUMERO_TITULO").join(' ').toStdString();
                if (recusa)
                    EXPECT_EQ(ColumnTexts(form.G_Retorno, "IR1").value(0), "AG");
                EXPECT_TRUE(form.b_processa.Enabled());
                if (recusa)
                    return;
                user.Expect(
                    QString("Retorno processado: %1 pagamento(s) baixado(s) e 0 rejeitado(s).").arg(esperadas.size()));
                user.Click(form.b_processa);
            });
        }
        const QString pagamento = QString::number(caso.pagamento);
        EXPECT_EQ(
            SelectValue("SELECT COUNT(*) FROM TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO I, TALVO_FIN.PAGAMENTO_ELETRONICO "
                        "P WHERE P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO AND NVL(I.RETORNO, '-') <> 'O' "
                        "AND P.NUMERO_PAGAMENTO = " +
                        pagamento)
                .AsInteger(),
            0)
            << "every title item settled";
        EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA I, "
                              "TALVO_FIN.PAGAMENTO_ELETRONICO P WHERE P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO "
                              "AND NVL(I.RETORNO, '-') <> 'O' AND P.NUMERO_PAGAMENTO = " +
                              pagamento)
                      .AsInteger(),
                  0)
            << "every transfer settled";
    }
    EXPECT_FALSE(
        SelectValue("SELECT DATA_BAIXA FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 43").IsNull())
        << "the DARF's title is settled";
}

// The payables at Banco do Brasil by the keyboard: the payment sent, the bank's answer in the account's return folder
// the moment the file is there, its first payment refused, and what was paid written off.
TEST_F(BancoLocalTest, APaymentFileGetsItsAnswerAndIsWrittenOffByTheKeyboard)
{
    const BancoLocal bancos(DatabaseFile());
    Teclado teclado(user);
    const QString arquivo = Proximo();
    const QString recusa = Resposta(1, arquivo, BancoLocal::Recusa);
    Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
        user.Focus(form.Grid);
        user.Press(Qt::Key_Home);
        while (form.Q_Pagamento["NUMERO_PAGAMENTO"].AsInteger() != 32 && !form.Q_Pagamento.Eof())
            user.Press(Qt::Key_Down);
        user.Expect("Arquivo " + Pasta(1) + arquivo + ".REM gerado !");
        teclado.Alt('E');
        EXPECT_TRUE(QTest::qWaitFor([&] { return FileExists(recusa); })) << "the bank answers";
        user.Press(Qt::Key_Escape);
    });

    Open<TF_RetornoPagamentos>("Retorno de pagamentos", [&](TF_RetornoPagamentos& form) {
        user.Pick(form.C_Banco, "Banco do Brasil");
        teclado.TabAte(form.Edit2);
        // F3 opens the account's return folder, where both answers are.
        user.ExpectFile(recusa);
        user.Press(Qt::Key_F3);
        teclado.Alt('L');
        user.Screenshot(form, "TF_RetornoPagamentos_banco");
        // The credit to Campo Sereno refused; the carrier's boleto at Itaú paid today.
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "NUMERO_TITULO"), (QStringList{"3", "4"}));
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), (QStringList{"REJEITADO", "OK"}));
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "DATA_PAGAMENTO"), (QStringList{"", DateToStr(Today())}));
        user.Expect("Retorno processado: 1 pagamento(s) baixado(s) e 1 rejeitado(s).");
        teclado.Alt('P');
        user.Press(Qt::Key_Escape);
    });

    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_PAGAR, RETORNO FROM TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                      "WHERE SEQUENCIAL_PAGAMENTO = 2 ORDER BY 1"),
              (QStringList{"3|R", "4|O"}));
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_PAGAR, TO_CHAR(DATA_BAIXA, 'DD/MM/YYYY') FROM TALVO_FIN.TITULO_PAGAR "
                      "WHERE SEQUENCIAL_TITULO_PAGAR IN (3, 4) ORDER BY 1"),
              (QStringList{"3|", "4|" + DateToStr(Today())}));
}

// Over generated amounts of a credit: what "Enviar ao banco" writes, the bank's answer gives back to its reader as the
// same amount of the same title; or the writer refuses the amount, naming the title and its columns, and writes no
// file. A negative amount cannot be held; one wider than the amount's 15 columns lies past what the system computes.
RC_GTEST_FIXTURE_PROP(BancoLocalTest, APaymentFileHoldsTheAmountThatItsAnswerGivesBackOrIsRefused, ())
{
    const qint64 centavos =
        *rc::gen::weightedOneOf<qint64>({{1, rc::gen::element<qint64>(-1, -2674000, 267400000, 99999999999999)},
                                         {4, rc::gen::inRange<qint64>(1, 100000000000)}});
    const Currency valor = Currency::FromUnits(centavos * (Currency::Scale / 100));
    // Each case starts from a company that has sent nothing yet.
    QDir(Pasta(1)).removeRecursively();
    ForceDirectories(Pasta(1));
    // Item 3 of payment 32: title 90412, by a credit in account at Banco do Brasil.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR_MODALIDADE SET VALOR = :V WHERE ID_TITULO_PAGAR_MODALIDADE = 3", {{"V", valor}});
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET VALOR = :V, VALOR_LIQUIDO = :V WHERE SEQUENCIAL_TITULO_PAGAR = 3",
        {{"V", valor}});
    if (centavos < 0) {
        const QString arquivo = Pasta(1) + Proximo() + ".REM";
        Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
            user.PickRow(form.Grid, {"NUMERO_PAGAMENTO", 32});
            ExpectErrorForm("Pagamento 32, título 90412: ");
            user.Click(form.B_Enviar);
            user.Click(form.B_Sair);
        });
        RC_ASSERT(!FileExists(arquivo));
        RC_ASSERT(
            SelectValue("SELECT SITUACAO FROM TALVO_FIN.PAGAMENTO_ELETRONICO WHERE NUMERO_PAGAMENTO = 32").AsString() ==
            "A");
        return;
    }
    const QString arquivo = Envia(32, 1);
    const BancoLocal bancos(DatabaseFile());
    QStringList titulos;
    Currency lido;
    LeRetorno("Banco do Brasil", Resposta(1, arquivo, BancoLocal::Pago), [&](TF_RetornoPagamentos& form) {
        titulos = ColumnTexts(form.G_Retorno, "NUMERO_TITULO");
        form.Q_Retorno.First();
        lido = form.Q_Retorno["VALOR_PAGAMENTO"].AsCurrency();
    });
    RC_ASSERT(titulos.value(0) == "3");
    RC_ASSERT(lido == valor);
}
