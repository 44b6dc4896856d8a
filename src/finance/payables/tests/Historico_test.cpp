#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"

#include "finance/payables/tests/Amostra.h"
#include "testing/GridTexts.h"
#include "testing/Pdf.h"
#include "testing/PrintCapture.h"
#include "testing/Screen.h"

namespace {

/// Title 61 was part paid by an invoice payment of 1.000,00; here a bank payment of 500,00 to it was reversed.
struct Historico : ScreenTest {
    TF_Titulo_Pagar& lista = Open(F_Titulo_Pagar);
    PrintCapture prints;

    Historico()
    {
        for (const QString& sql : PagamentoEstornado(61))
            Sql(sql);
    }

    TF_Titulo_Pagar_Detalhe& Altera(int chave)
    {
        user.Check(lista.CheckBox3);
        user.Click(lista.B_Pesquisa);
        user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", chave});
        auto& detalhe = OpenEdit(F_Titulo_Pagar_Detalhe, lista.MainTable);
        user.OpenTab(detalhe.TabSheet3);
        return detalhe;
    }
};

} // namespace

TEST_F(Historico, AReversedPaymentAndItsReversalAreBothListed)
{
    auto& detalhe = Altera(61);
    EXPECT_EQ(ColumnTexts(detalhe.grdBaixa, "DOCUMENTO"), QStringList({"(DUP) 7410-1/1", "(DEB) 5501", "(CRE) 5502"}));
    EXPECT_EQ(ColumnTexts(detalhe.grdBaixa, "USUARIO"), QStringList({"", "FINANCEIRO", "GERENTE"}));
    EXPECT_EQ(CellOf(detalhe.grdBaixa, {"DOCUMENTO", "(DEB) 5501"}, "VALOR_BRUTO").color, Color::Black);
    EXPECT_EQ(CellOf(detalhe.grdBaixa, {"DOCUMENTO", "(CRE) 5502"}, "VALOR_BRUTO").color, Color::Red);
    // A reversal takes back what its payment gave: the movements are not added up under the grid, whose summary says
    // what was settled.
    EXPECT_EQ(FooterText(detalhe.grdBaixa, "VALOR_BRUTO"), "");
    EXPECT_EQ(FooterText(detalhe.grdBaixa, "VALOR_LIQUIDO"), "");
    user.Screenshot(detalhe, "TF_Titulo_Pagar_Detalhe_estorno");

    // The reversal gives back what the reversed payment paid; the invoice payment stays.
    EXPECT_EQ(detalhe.TotalPagoSemModalidade(), 1000);
}

TEST_F(Historico, AnInvoicePaymentThatRebatesAGoodsReturnNamesTheReturnInvoice)
{
    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA) VALUES (7801, 31544, 1)");
    Sql("INSERT INTO TALVO_MAT.NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA) VALUES (78, 7801)");
    Sql("INSERT INTO TALVO_MAT.NOTA_DEVOLUCAO_ABATIMENTO (ID_NOTA_DEVOLUCAO_ABATIMENTO, ID_NOTA_DEVOLUCAO, "
        "SEQUENCIAL_PAGAMENTO_FATURA) VALUES (1, 78, 1)");
    auto& detalhe = Altera(61);
    EXPECT_EQ(ColumnTexts(detalhe.grdBaixa, "DOCUMENTO"), QStringList({"(DEV-NF: 31544)", "(DEB) 5501", "(CRE) 5502"}));
}

TEST_F(Historico, TheSettledSummaryCountsAnInvoicePaymentAtItsNetAsTheGridDoes)
{
    Sql("UPDATE TALVO_FIN.PAGAMENTO_FATURA SET ACRESCIMO1 = 30, DESCONTO2 = 10 WHERE SEQUENCIAL_TITULO_PAGAR = 61");
    auto& detalhe = Altera(61);
    EXPECT_EQ(CellOf(detalhe.grdBaixa, {"DOCUMENTO", "(DUP) 7410-1/1"}, "VALOR_LIQUIDO").text, "1.020,00");
    // The reversal gave its payment back: the invoice payment is all that was settled.
    EXPECT_EQ(detalhe.DBText_Nacional.Text(), "1.020,00");
    // A bank payment without a movement account shows 0 for its bank, agency and account.
    Sql("INSERT INTO TALVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, "
        "VALOR_LIQUIDO, DATA_CRIACAO) VALUES (901, 61, 50, 50, TRUNC(SYSDATE))");
    user.Close(detalhe);
    auto& outro = Altera(61);
    const auto sem_conta = [&](const char* campo) { return CellOf(outro.grdBaixa, {"VALOR_LIQUIDO", 50}, campo).text; };
    EXPECT_EQ(sem_conta("CODIGO_BANCO"), "0");
    EXPECT_EQ(sem_conta("CODIGO_AGENCIA"), "0");
    EXPECT_EQ(sem_conta("NUMERO_CONTA"), "0");
}

TEST_F(Historico, ThePrintListsTheMovementsAndShowsTheForeignLineOnlyAsTheScreenDoes)
{
    // Paid only in reais, with the company keeping no foreign account, title 61 has no foreign "Liquidado" line.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTA_MOEDA_INTERNACIONAL = 1");
    auto& nacional = Altera(61);
    ASSERT_FALSE(nacional.LbEstrangeira1.Visible());
    user.Click(nacional.b_imprimir);
    ASSERT_TRUE(prints.Last().Previewed);
    const QString texto = PdfReader(prints.Document()).Text();
    for (const char* esperado :
         {"Histórico Pagamento", "Empresa: Frigorífico Vale do Jatobá Ltda", "N° Título: 7410-1/1",
          "Fornecedor: Embalagens Guapuruvu Ltda", "Valor: 2.800,00", "(DEB) 5501 FINANCEIRO", "(CRE) 5502 GERENTE",
          "Original 2.800,00", "Liquidado 1.000,00", "Em Aberto 1.800,00", "Emissão : ", "Página: 1 de 1"})
        EXPECT_TRUE(texto.contains(esperado)) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("Liquidado (")) << texto.toStdString();
    // The page keeps a quarter inch of margin.
    EXPECT_NEAR(PdfReader(prints.Document()).Find("Empresa:").X, 6.35, 0.8);
    user.Close(nacional);

    // The next title printed from the same editor, paid in dollars, has its foreign line again.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET CODIGO_INDICE = 2 WHERE SEQUENCIAL_TITULO_PAGAR = 5");
    Sql("INSERT INTO TALVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, "
        "VALOR_LIQUIDO, MOEDA_PAGAMENTO) VALUES (900, 5, 100, 100, 2)");
    auto& dolar = Altera(5);
    ASSERT_TRUE(dolar.LbEstrangeira1.Visible());
    user.Click(dolar.b_imprimir);
    const QString outro = PdfReader(prints.Document()).Text();
    // Beside the foreign line the national one is plain "Liquidado", as the foreign one is.
    EXPECT_TRUE(outro.contains("Liquidado 0,00")) << outro.toStdString();
    EXPECT_TRUE(outro.contains("Liquidado 100,00")) << outro.toStdString();
    EXPECT_FALSE(outro.contains("Liquidado (")) << outro.toStdString();
    EXPECT_TRUE(outro.contains("Em Aberto")) << outro.toStdString();
    PdfReader(prints.Document()).SavePictures("historico_pagamento");
}

TEST_F(Historico, WithoutPaymentsThereIsNothingToPrint)
{
    auto& detalhe = Altera(44);
    EXPECT_FALSE(detalhe.b_imprimir.Enabled());
    EXPECT_EQ(detalhe.DBText11.Text(), lista.MainTable["VALOR_ATUALIZADO"].DisplayText());
    EXPECT_TRUE(prints.Outputs.empty());
}

TEST_F(Historico, TheListingPrintsTheListedTitlesTheirStatusBoxesAndTotals)
{
    user.Check(lista.CheckBox3);
    user.Pick(lista.ComboBox1, 10);
    user.Pick(lista.ComboBox2, lista.ComboBox2.IndexOf("="));
    user.TypeAndLeave(lista.Word_Search, "402");
    user.Click(lista.B_Pesquisa);
    const QStringList chaves = ColumnTexts(lista.DBGrid1, "SEQUENCIAL_TITULO_PAGAR");
    ASSERT_TRUE(chaves.contains("61"));
    // The footer dates the print month first, with the seconds.
    Clock::Set(EncodeDate(2027, 1, 2) + EncodeTime(8, 5, 9));
    user.Click(lista.B_Print);
    ASSERT_TRUE(prints.Last().Previewed);
    const PdfReader pdf(prints.Document());
    const QString texto = pdf.Text();
    for (const char* esperado :
         {"Listagem de Títulos a Pagar", "Abertos", "Liquidados", "Vencidos", "PagFor", "Empresa: <Todas>",
          "Emp. Chave Esp. Número Favorecido Emissão Vencimento Vr. Original Vr. Aberto Vr. Atualizado Vr.Pago",
          "1 61 DUP 7410-1/1 Embalagens Guapuruvu Ltda", "Usuário: ADMIN", "Emissão: 01/02/2027 8:05:09"})
        EXPECT_TRUE(texto.contains(esperado)) << esperado << "\n" << texto.toStdString();
    const double original = Scalar("SELECT SUM(VALOR) FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN (" +
                                   chaves.join(',') + ")")
                                .AsFloat();
    EXPECT_TRUE(texto.contains("Total " + FormatFloat("##,##0.00", original))) << texto.toStdString();
    pdf.SavePictures("listagem_titulos_pagar");
}

TEST_F(Historico, TheListingGivesANameOfThirtyLettersAndEachAmountTitleTheirRoom)
{
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'Cooperativa Agrícola Xavantina' WHERE CODIGO_FORNECEDOR = 401");
    user.Click(lista.B_Pesquisa);
    user.Click(lista.B_Print);
    const PdfReader pdf(prints.Document());
    ASSERT_TRUE(pdf.Text().contains("Cooperativa Agrícola Xavantina")) << pdf.Text().toStdString();
    // A name narrowed to its column would end where the next column starts.
    EXPECT_GE(pdf.Find("Emissão").X - pdf.Find("Xavantina").Right(), 2);
    // Each amount title apart from the next one on its line.
    const auto distancia = [&](const char* titulo, const char* seguinte) {
        const MmRect a = pdf.Find(titulo);
        for (const MmRect& b : pdf.FindAll(seguinte))
            if (std::abs(b.Y - a.Y) < 1 && b.X > a.X)
                return b.X - a.Right();
        return -1.0;
    };
    for (const auto& [titulo, seguinte] : {std::pair{"Emissão", "Vencimento"},
                                           {"Vencimento", "Vr."},
                                           {"Original", "Vr."},
                                           {"Aberto", "Vr."},
                                           {"Atualizado", "Vr.Pago"}})
        EXPECT_GE(distancia(titulo, seguinte), 1.5) << titulo;
}

TEST_F(Historico, TheApprovalAndCancellationHistoriesOfATitle)
{
    Sql("INSERT INTO TALVO_FIN.HISTORICO_CANCELAMENTO_PAGFOR (ID_HISTORICO_CANCELAMENTO, SEQUENCIAL_TITULO_PAGAR, "
        "SEQUENCIAL_PAGAMENTO, RETORNO, USUARIO, DATA) VALUES (1, 3, 2, 'R', 'FINANCEIRO', TRUNC(SYSDATE) - 1)");
    // A settlement of title 3 was cancelled, and one of a receivable title of the same key is not its.
    Sql("INSERT INTO TALVO_FIN.HISTORICO_CANCELAMENTO_LIQUIDA (ID_HISTORICO_CANCELAMENTO, TIPO, ID_DOCUMENTO, DATA, "
        "VALOR, USUARIO, DATA_CRIACAO) SELECT 1, 'P', 3, TRUNC(SYSDATE) - 4, 1200, 'GERENTE', TRUNC(SYSDATE) - 2 "
        "FROM DUAL UNION ALL SELECT 2, 'R', 3, TRUNC(SYSDATE) - 4, 90, 'GERENTE', TRUNC(SYSDATE) - 2 FROM DUAL");
    for (int aprovacoes : {1, 2}) {
        Sql(QString("UPDATE TALVO_FIN.PARAMETROS SET QTDE_APROVACAO_FINANCEIRA = %1").arg(aprovacoes));
        user.Check(lista.CheckBox2);
        auto& detalhe = Altera(3);
        EXPECT_EQ(detalhe.tbsHistoricoAprovacao.TabVisible(), aprovacoes > 1);
        EXPECT_EQ(ColumnTexts(detalhe.grdHistoricoAprovacao, "TIPO"), QStringList({"Criação", "Visto", "Aprovação"}));
        EXPECT_EQ(ColumnTexts(detalhe.grdHistoricoAprovacao, "USUARIO"),
                  QStringList({"FINANCEIRO", "FINANCEIRO", "GERENTE"}));
        EXPECT_TRUE(detalhe.TabSheet7.TabVisible());
        EXPECT_EQ(ColumnTexts(detalhe.grdCancelamentoPagFor, "RETORNO"), QStringList({"Rejeitado"}));
        EXPECT_EQ(ColumnTexts(detalhe.grdCancelamentoBaixa, "VALOR"), QStringList({"1.200,00"}));
        user.Close(detalhe);
    }
}
