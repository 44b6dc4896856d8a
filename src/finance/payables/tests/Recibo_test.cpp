#include "finance/payables/U_Titulo_Pagar.h"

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
        user.Click(lista->B_Recibo);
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
