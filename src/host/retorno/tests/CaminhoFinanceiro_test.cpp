// The finance road from end to end, on the sample company as it stands: a payment goes to its bank, the bank's
// answer to that very file comes back in the same layout, and the host shows what is to be written off and books it.
#include "host/payments/U_Enviar_Pagamento_Banco.h"
#include "host/retorno/U_RetornoPagamentos.h"

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "testing/GridTexts.h"
#include "testing/HostTest.h"

namespace {

class CaminhoFinanceiro : public HostTest {};

/// What the bank sends back for a CNAB240 file that it paid in full today: the header marked as a return, the day
/// and the amount of each credit, and occurrence "00" on every detail.
QString RetornoPago(const QString& remessa)
{
    QStringList linhas = ReadTextFile(remessa).split("\r\n");
    const QString hoje = FormatDateTime("ddmmyyyy", Today());
    for (QString& linha : linhas) {
        const QString tipo = linha.mid(7, 1);
        if (tipo == "0")
            linha.replace(142, 1, "2");
        if (tipo != "3")
            continue;
        if (linha.mid(13, 1) == "A")
            linha.replace(154, 8, hoje).replace(162, 15, linha.mid(119, 15));
        linha.replace(230, 10, QString("00").leftJustified(10));
    }
    return linhas.join("\r\n");
}

} // namespace

TEST_F(CaminhoFinanceiro, SendsAPaymentReadsTheBanksAnswerAndWritesItOff)
{
    // The sample company keeps its files in folders of the office's machine; here they live in the test's own.
    const QString pasta = TestPath("Pagamentos/Brasil") + "/";
    ForceDirectories(pasta);
    Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P "
        "WHERE SEQUENCIAL_CONTA_CORRENTE = 1",
        {{"P", pasta}});
    const QString remessa = pasta + "PG" + FormatDateTime("ddmm", Today()) + "00.REM";

    Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
        user.PickRow(form.Grid, {"NUMERO_PAGAMENTO", 32});
        EXPECT_EQ(form.Q_Pagamento["NOME_BANCO"].AsString(), "Banco do Brasil");
        user.Expect("Arquivo " + remessa + " gerado !");
        user.Click(form.B_Enviar);
        EXPECT_EQ(form.Q_Pagamento["SITUACAO"].AsString(), "E") << "the list shows it sent";
        user.Click(form.B_Sair);
    });

    const QString retorno = ChangeFileExt(remessa, ".RET");
    WriteTextFile(retorno, RetornoPago(remessa));

    Open<TF_RetornoPagamentos>("Retorno de pagamentos", [&](TF_RetornoPagamentos& form) {
        user.Pick(form.C_Banco, "Banco do Brasil");
        user.TypeAndLeave(form.Edit2, retorno);
        user.Click(form.B_Ler);
        user.Screenshot(form, "TF_RetornoPagamentos_caminho");

        // Title 90412 by a credit in account, and Itaú's freight boleto CT-3318, whose amount the carrier left open.
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), (QStringList{"OK", "OK"}));
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "DATA_PAGAMENTO"), (QStringList{DateToStr(Today()), DateToStr(Today())}));
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "VALOR_PAGAMENTO"), (QStringList{"26.740,00", "3.275,40"}));
        EXPECT_EQ(form.Label8.Caption(), "Confirmação de Pagamentos");

        user.Expect("Retorno processado: 2 pagamento(s) baixado(s) e 0 rejeitado(s).");
        user.Click(form.b_processa);
        user.Close(form);
    });

    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_TITULO_PAGAR, RETORNO FROM TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                      "WHERE SEQUENCIAL_PAGAMENTO = 2 ORDER BY 1"),
              (QStringList{"3|O", "4|O"}));
}
