#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"

#include "finance/payables/tests/Amostra.h"
#include "platform/print/PrintImage.h"
#include "testing/Pdf.h"
#include "testing/PrintCapture.h"
#include "testing/Screen.h"

namespace {

/// Title 61 of Embalagens Guapuruvu was paid 1.000,00 by an invoice payment; title 2 of Benedito Faria Toledo is paid
/// 650,00 here through the bank.
struct Recibo : ScreenTest {
    PrintCapture prints;
    TF_Titulo_Pagar* lista = nullptr;

    Recibo()
    {
        Sql("UPDATE TALVO.CONFIG_TALVO SET RECIBO_TITULO_PAGAR = 1");
        Sql("INSERT INTO TALVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, "
            "VALOR_LIQUIDO) VALUES (901, 2, 650, 650)");
        lista = &Open(F_Titulo_Pagar);
        user.Check(lista->CheckBox3);
        user.Click(lista->B_Pesquisa);
    }

    QString Imprime(const char* layout)
    {
        Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_RECIBO_PAGAR = :L", {{"L", layout}});
        user.PickRows(lista->DBGrid1, {{"SEQUENCIAL_TITULO_PAGAR", 61}, {"SEQUENCIAL_TITULO_PAGAR", 2}});
        user.Press(Qt::Key_R, Qt::AltModifier); // "&Recibo", its letter its own
        return PdfReader(prints.Document()).Text();
    }
};

} // namespace

TEST_F(Recibo, EachPayeesReceiptStatesWhatWasPaidToItInFiguresAndWords)
{
    for (const char* layout : {"LAYOUT_B", "LAYOUT_E"}) {
        const QString texto = Imprime(layout);
        for (const QString& esperado :
             {QString(
                  "DECLARO, para os devidos fins de direito, ter recebido da firma Frigorífico Vale do Jatobá Ltda"),
              QString("a importância líquida de R$ 1.000,00 (mil reais)"), QString("Título(s): 7410-1/1"),
              QString("Nome: Embalagens Guapuruvu Ltda"),
              QString("a importância líquida de R$ 650,00 (seiscentos e "
                      "cinquenta reais)"),
              QString("Título(s): NP-0088"), QString("Nome: Benedito Faria Toledo"),
              QString("CPF/CNPJ: 053.816.492-15")})
            EXPECT_TRUE(texto.contains(esperado)) << layout << ": " << esperado.toStdString() << "\n"
                                                  << texto.toStdString();
        EXPECT_EQ(texto.count("1ª Via"), 2) << layout;
        EXPECT_EQ(texto.count("2ª Via"), 2) << layout;
        EXPECT_FALSE(texto.contains("(dois mil e oitocentos reais)")) << layout; // the face value is not what was paid
        EXPECT_EQ(texto.contains("Vencimento(s): "), QString(layout) == "LAYOUT_E") << layout;
    }
    PdfReader(prints.Document()).SavePictures("recibo_pagar_e");
}

TEST_F(Recibo, ThePlainestLayoutGivesEachTitleItsOwnReceipt)
{
    const QString texto = Imprime("");
    EXPECT_EQ(texto.count("RECIBO"), 2) << texto.toStdString(); // its letters spaced out
    for (const char* esperado :
         {"Referente a: 7410-1/1", "Referente a: NP-0088", "A Importância de : (dois mil e oitocentos reais)",
          "Recebemos de FRIGORÍFICO VALE DO JATOBÁ LTDA", "CNPJ/CPF: 053.816.492-15"})
        EXPECT_TRUE(texto.contains(esperado)) << esperado << "\n" << texto.toStdString();
}

TEST_F(Recibo, NothingPaidStopsTheReceipt)
{
    Sql("DELETE FROM TALVO_FIN.PAGAMENTO_FATURA WHERE SEQUENCIAL_TITULO_PAGAR = 61");
    Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_RECIBO_PAGAR = 'LAYOUT_B'");
    user.PickRows(lista->DBGrid1, {{"SEQUENCIAL_TITULO_PAGAR", 61}});
    user.Expect("Não existe pagamento para o título 7410-1/1!");
    user.Click(lista->B_Recibo);
    EXPECT_TRUE(prints.Outputs.empty());
}

TEST_F(Recibo, TheLayoutsOfADateWordThePaymentAsPartOrWhole)
{
    // Title 2 is paid 1.650,00 through the bank three days ago, by a movement of account 1 at Banco do Brasil.
    Sql("INSERT INTO TALVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, CODIGO_EMPRESA, "
        "SEQUENCIAL_CONTA_CORRENTE, CODIGO_ESPECIE_MOVIMENTO, DATA, DOCUMENTO, VALOR) "
        "VALUES (811, 1, 1, 'DEB', TRUNC(SYSDATE) - 3, '5601', 1650)");
    Sql("UPDATE TALVO_FIN.PAGAMENTO_TITULO SET SEQUENCIAL_MOVIMENTO_BANCARIO = 811, CODIGO_TIPO_BAIXA = 1, "
        "VALOR_BRUTO = 1650, VALOR_LIQUIDO = 1650 WHERE SEQUENCIAL_PAGAMENTO_TITULO = 901");
    Sql("UPDATE TALVO_FIS.EMPRESA SET LOGOTIPO = :L", {{"L", PrintImage::FromBars({300}, 140).Png()}});
    struct Caso {
        const char* layout;
        bool quitado;
        const char* redacao;
        int vias;
    };
    const Caso casos[] = {{"LAYOUT_C", false, "referente ao pagamento parcial do(s):", 2},
                          {"LAYOUT_C", true, "referente ao pagamento total do(s):", 2},
                          {"LAYOUT_D", true, "referente ao pagamento total do(s):", 1}};
    for (const Caso& caso : casos) {
        Sql(QString("UPDATE TALVO_FIN.TITULO_PAGAR SET DATA_BAIXA = %1 WHERE SEQUENCIAL_TITULO_PAGAR = 2")
                .arg(caso.quitado ? "TRUNC(SYSDATE) - 3" : "NULL"));
        Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_RECIBO_PAGAR = :L", {{"L", caso.layout}});
        user.Check(lista->CheckBox2);
        user.Click(lista->B_Pesquisa);
        user.PickRows(lista->DBGrid1, {{"SEQUENCIAL_TITULO_PAGAR", 2}});
        user.ExpectModal<TF_Titulo_Pagar_DataPagamento>([&](TF_Titulo_Pagar_DataPagamento& prompt) {
            EXPECT_EQ(prompt.data_pagamento.Date(), Today() - 3);
            user.Click(prompt.B_OK);
        });
        user.Press(Qt::Key_R, Qt::AltModifier); // "&Recibo", its letter its own
        const QString texto = PdfReader(prints.Document()).Text();
        // The paying company as the other layouts show it, and the payee with its address.
        for (const QString& esperado :
             {QString(caso.redacao), QString("a importância líquida de R$ 1.650,00 (mil"),
              QString("Crédito em Banco Nº 5601 do Banco 1 - Banco do Brasil"), QString("Nome: Benedito Faria Toledo"),
              QString("Filial: Rodovia do Jatobá, 4500"), QString("Endereço: Presidente Prudente-19053205"),
              QString("Inscrição Estadual: 562.000.374.110"), QString("Fone/Fax: 1839005001"),
              QString("Emissão(ões): "), QString("Endereço: Rua dos Cafezais, 330"), QString("Cidade: Marília")})
            EXPECT_TRUE(texto.contains(esperado)) << caso.layout << ": " << esperado.toStdString() << "\n"
                                                  << texto.toStdString();
        EXPECT_EQ(texto.count("Assinatura"), caso.vias) << caso.layout;
        // The amount in figures is grouped by thousands beside "Valor Recebido" as in the sentence.
        EXPECT_EQ(texto.count("1.650,00"), 2 * caso.vias) << caso.layout;
        EXPECT_EQ(texto.count("Fone/Fax: "), caso.vias) << caso.layout;
        // The two copies of a receipt note the titles' remarks; the single one lists only the payments.
        EXPECT_EQ(texto.count("Observações:"), caso.vias == 2 ? 2 : 0) << caso.layout;
        // The company's logo stands at the top left of each copy.
        EXPECT_TRUE(PdfReader(prints.Document()).Picture(1, 96).IsDark(92, 62)) << caso.layout;
        PdfReader(prints.Document()).SavePictures(QString("recibo_pagar_%1").arg(caso.layout).toLower());
    }
}

TEST_F(Recibo, TheFullLayoutListsHowEachPayeeWasPaidAndDoesNotDischargeAnOpenTitle)
{
    const QString texto = Imprime("LAYOUT_F");
    for (const char* esperado :
         {"DECLARO, para os devidos fins de direito, ter recebido da empresa Frigorífico Vale do Jatobá Ltda",
          "a importância líquida de R$ 1.000,00 (mil reais)",
          "a importância líquida de R$ 650,00 (seiscentos e "
          "cinquenta reais)",
          "Através das formas de Pagamento:", "Documento: (DUP) 7410-1/1", "Valor : 1.000,00", "Valor : 650,00",
          "Por ser verdade, firmo o presente recibo.", "Presidente Prudente/SP,"})
        EXPECT_TRUE(texto.contains(esperado)) << esperado << "\n" << PdfReader(prints.Document()).Text(2).toStdString();
    EXPECT_FALSE(texto.contains("irrevogável quitação")) << texto.toStdString(); // both titles are still open
    EXPECT_EQ(PdfReader(prints.Document()).PageCount(), 2);                      // a page for each payee
    EXPECT_EQ(texto.count("2ª Via"), 2);
    PdfReader(prints.Document()).SavePictures("recibo_pagar_f");
}

// A reversed payment was given back: its two lines (as it was paid, and the reversal) cancel in what was paid.
TEST_F(Recibo, AReversedPaymentIsListedTwiceAndAddsNothingToWhatWasPaid)
{
    for (const QString& sql : PagamentoEstornado(2))
        Sql(sql);
    const QString texto = Imprime("LAYOUT_F");
    for (const char* esperado : {"a importância líquida de R$ 650,00 (seiscentos e cinquenta reais)",
                                 "Documento: (DEB) 5501", "Documento: (CRE) 5502", "Valor : 500,00", "Valor : -500,00"})
        EXPECT_TRUE(texto.contains(esperado)) << esperado << "\n" << texto.toStdString();
}

// A trace of the database names the program of the receipts' and the list's own statements.
TEST_F(Recibo, TheReceiptsAndTheListsQueriesCarryTheProgramsTag)
{
    Imprime("");
    Imprime("LAYOUT_B");
    for (const TQuery* query : {&lista->Q_TituloPagar, &lista->Q_Empresa, &F_Titulo_Pagar_DataPagamento->Q_Recibo,
                                &F_Titulo_Pagar_DataPagamento->Q_Recibo_layoutA})
        EXPECT_TRUE(query->SQL().startsWith("SELECT /*PRG #4043*/ ")) << query->SQL().left(60).toStdString();
}

// Each payee's receipt row carries its additions, discounts, the face value of its titles and its bank data.
TEST_F(Recibo, EachReceiptRowCarriesThePayeesChargesTotalsAndBankData)
{
    // Title 61 fell due ten days ago: its fine, ten days of interest and its interest value are added.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET MULTA = 56, MORA_DIARIA = 1.5, VALOR_JUROS = 4, ABATIMENTO = 20 "
        "WHERE SEQUENCIAL_TITULO_PAGAR = 61");
    Imprime("LAYOUT_B");
    TQuery& recibo = F_Titulo_Pagar_DataPagamento->Q_Recibo;
    ASSERT_TRUE(recibo.Locate({{"CODIGO_FORNECEDOR", 402}}));
    EXPECT_EQ(recibo["ACRESCIMOS"].AsFloat(), 56 + 10 * 1.5 + 4);
    EXPECT_EQ(recibo["DESCONTOS"].AsFloat(), 20);
    EXPECT_EQ(recibo["VALOR_TITULO"].AsFloat(), 2800);
    EXPECT_EQ(recibo["CNPJ"].AsString(), "44068371000180");
    EXPECT_EQ(recibo["CODIGO_BANCO"].AsString() + " " + recibo["CODIGO_AGENCIA"].AsString() + " " +
                  recibo["CONTA_CORRENTE_FORNECEDOR"].AsString(),
              "237 1184-3 93026-1");
    ASSERT_TRUE(recibo.Locate({{"CODIGO_FORNECEDOR", 403}}));
    EXPECT_EQ(recibo["VALOR_TITULO"].AsFloat(),
              Scalar("SELECT VALOR FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2").AsFloat());
    EXPECT_EQ(recibo["CODIGO_AGENCIA"].AsString(), "2876-2");
}
