#include "host/payments/U_Enviar_Pagamento_Banco.h"
#include "host/retorno/U_RetornoPagamentos.h"

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "testing/GridTexts.h"
#include "testing/HostTest.h"

namespace {

struct RetornoPagamentos : HostTest {
    RetornoPagamentos()
    {
        SqlScript(R"(
            INSERT INTO TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO
                   (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)
            SELECT 101, 1, 5001, 7001 FROM DUAL UNION ALL
            SELECT 102, 1, 5002, 7002 FROM DUAL;
        )");
    }
};

QString Linha(std::initializer_list<std::pair<int, QString>> campos)
{
    QString linha(240, ' ');
    for (const auto& [coluna, texto] : campos)
        linha.replace(coluna - 1, texto.size(), texto);
    return linha;
}

QString A(const QString& chave, const QString& ocorrencia)
{
    return Linha({{1, "0010001"},
                  {8, "3"},
                  {14, "A"},
                  {21, "237"},
                  {24, "02876"},
                  {29, "2"},
                  {30, "000000048871"},
                  {42, "2"},
                  {44, "Frigorífico Araçá"},
                  {74, chave},
                  {94, "15032024"},
                  {155, "15032024"},
                  {163, "000000000012345"},
                  {231, ocorrencia}});
}

} // namespace

TEST_F(RetornoPagamentos, ListsTheBanksAnswerThroughTheLibraryAndBooksIt)
{
    const QString arquivo = TestPath("pagamentos/PG150324.RET");
    ForceDirectories(ExtractFilePath(arquivo));
    WriteTextFile(arquivo, QStringList{Linha({{1, "0010000"}, {8, "0"}}), Linha({{1, "0010001"}, {8, "1"}, {12, "41"}}),
                                       A("D101", "00"), A("D102", "AG"), Linha({{1, "00199999"}, {8, "9"}})}
                               .join("\r\n"));

    Open<TF_RetornoPagamentos>("Retorno de pagamentos", [&](TF_RetornoPagamentos& form) {
        user.Pick(form.C_Banco, "Banco do Brasil");
        user.TypeAndLeave(form.Edit2, arquivo);
        user.Click(form.B_Ler);
        user.Screenshot(form);

        EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), (QStringList{"OK", "REJEITADO"}));
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "DATA_PAGAMENTO"), (QStringList{"15/03/2024", ""}));
        EXPECT_EQ(form.Label8.Caption(), "Confirmação de Pagamentos");
        EXPECT_TRUE(form.b_processa.Enabled());

        user.Expect("Retorno processado: 1 pagamento(s) baixado(s) e 1 rejeitado(s).");
        user.Click(form.b_processa);
        EXPECT_FALSE(form.b_processa.Enabled());
        user.Close(form);
    });

    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_ITEM_PAGAMENTO, RETORNO FROM TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO "
                      "WHERE SEQUENCIAL_ITEM_PAGAMENTO > 100 ORDER BY 1"),
              (QStringList{"101|O", "102|R"}));
}

TEST_F(RetornoPagamentos, TheBankGivesTheSentFileBackPaid)
{
    const QString pasta = TestPath("remessas") + "/";
    ForceDirectories(pasta);
    Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P", {{"P", pasta}});
    Sql("UPDATE TALVO_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = 'ex_gera_pagamento_eletronico_cnab240', "
        "RETORNO_PAGAMENTO_ELETRONICO = 'ex_processar_retorno_cnab240' WHERE CODIGO_BANCO = 1");
    const QString remessa = pasta + "PG" + FormatDateTime("ddmm", Today()) + "00.REM";
    Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
        user.PickRow(form.Grid, {"NUMERO_PAGAMENTO", 32});
        user.Expect("Arquivo " + remessa + " gerado !");
        user.Click(form.B_Enviar);
        user.Click(form.B_Sair);
    });

    // The bank answers on each payment with "00" and the day on which it paid.
    QStringList linhas = ReadTextFile(remessa).split("\r\n");
    const QString hoje = FormatDateTime("ddmmyyyy", Today());
    for (QString& linha : linhas) {
        if (linha.mid(7, 1) != "3")
            continue;
        if (linha.mid(13, 1) == "A")
            linha.replace(154, 8, hoje).replace(162, 15, linha.mid(119, 15));
        linha.replace(230, 2, "00");
    }
    const QString retorno = ChangeFileExt(remessa, ".RET");
    WriteTextFile(retorno, linhas.join("\r\n"));

    Open<TF_RetornoPagamentos>("Retorno de pagamentos", [&](TF_RetornoPagamentos& form) {
        user.Pick(form.C_Banco, "Banco do Brasil");
        user.TypeAndLeave(form.Edit2, retorno);
        user.Click(form.B_Ler);
        user.Screenshot(form, "TF_RetornoPagamentos_pago");

        EXPECT_EQ(ColumnTexts(form.G_Retorno, "NUMERO_TITULO"), (QStringList{"3", "4"}));
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), (QStringList{"OK", "OK"}));
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "DATA_PAGAMENTO"), (QStringList{DateToStr(Today()), DateToStr(Today())}));
        EXPECT_TRUE(form.b_processa.Enabled());
        user.Close(form);
    });
}
