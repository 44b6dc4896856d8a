#include "prints/tests/ImpressaoNota.h"
#include "testing/Pdf.h"

#include <QRegularExpression>

namespace {

struct Lowmoor : ImpressaoNota {
    Lowmoor() : ImpressaoNota("ex_ImpressaoNotaSaidaLowmoor", ImprimeNotaSaidaLowmoor) {}
};

} // namespace

TEST_F(Lowmoor, TwoInvoicesTakeConsecutiveNumbersEachInItsOwnJob)
{
    auto& notas = Notas();
    prints.Confirm();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});

    ASSERT_EQ(prints.Outputs.size(), 2u);
    const DotMatrixPage& primeira = prints.Outputs[0].Job.Pages.at(0);
    const DotMatrixPage& segunda = prints.Outputs[1].Job.Pages.at(0);
    EXPECT_EQ(primeira.At(4, 128), "001521");
    EXPECT_EQ(primeira.FontAt(4, 128), TFonte(expandido));
    EXPECT_EQ(segunda.At(4, 128), "001522");
    EXPECT_EQ(primeira.At(4, 96), "XX");

    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "I");
    EXPECT_EQ(Nota(7, "NOTA_SAIDA").AsInteger(), 1521);
    EXPECT_EQ(Nota(8, "NOTA_SAIDA").AsInteger(), 1522);
    EXPECT_EQ(Titulos(7), (QStringList{"1521-01", "1521-02"}));
    EXPECT_EQ(Titulos(8), (QStringList{"1522-01"}));
    EXPECT_EQ(Sequencia(), 1522);
    EXPECT_FALSE(SelectValue("SELECT DATA_IMPRESSAO_NOTA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7").IsNull());

    // The instalments flow on line 18 under the invoice's new number; the browser shows the invoices printed.
    EXPECT_TRUE(primeira.LineText(18).trimmed().startsWith("1521-01  "));
    EXPECT_EQ(notas.Q_Nota_Fiscal["DESCRICAO_SITUACAO"].AsString(), "Impressa");
    user.Screenshot(notas);
}

// Invoiced again with the traseiro resold: the header names both natures of order 7's lines, as their rules do.
TEST_F(Lowmoor, TheHeaderNamesTheNaturesOfTheInvoicesLines)
{
    TraseiroRevendido(*this);
    DesfazFaturamentoDoRomaneio(*this);
    FaturaRomaneio(1);
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});

    const DotMatrixPage& page = prints.Job().Pages.at(0);
    EXPECT_EQ(page.At(9, 1), (NomeNatureza(*this, 5101) + "/" + NomeNatureza(*this, 5102)).left(40));
    EXPECT_EQ(page.At(9, 52), "5.101/5102");
}

TEST_F(Lowmoor, PlacesTheInvoiceAsItsTableSays)
{
    Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET CGC = '12345678000195' WHERE SEQUENCIAL_TRANSPORTADORA = 301");
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});

    const DotMatrixPage& page = prints.Job().Pages.at(0);
    auto cliente = CriaQuery("SELECT E.CODIGO_ENTIDADE || ' - ' || E.NOME NOME, E.CPF_CNPJ, C.TIPO_PESSOA FROM "
                             "TALVO_FIN.CLIENTE C, TALVO_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND "
                             "C.CODIGO_CLIENTE = 107");
    EXPECT_EQ(page.At(12, 1), cliente["NOME"].AsString());
    EXPECT_EQ(page.At(9, 52), "6.101"); // a sale to Paraná
    QString digitos = cliente["CPF_CNPJ"].AsString().remove(QRegularExpression("\\D"));
    EXPECT_EQ(page.At(12, 96), cliente["TIPO_PESSOA"].AsString() == "J" ? FormataCNPJ(digitos) : FormataCPF(digitos));
    EXPECT_EQ(page.At(12, 138), FormatDateTime("dd/mm/yyyy", Today()));

    // 905,6 kg of product 2002 at 16,54: 14.978,62; the freight of 350,00 is printed in the body.
    EXPECT_EQ(page.At(22, 97), " 905,60");
    EXPECT_EQ(page.At(22, 127), " 14.978,62");
    EXPECT_EQ(page.At(41, 140), "14.978,62");
    // One line after the rows, and one more for an invoice of fewer than 12 rows.
    EXPECT_EQ(page.At(23, 9), "NUMERO DO LACRE..........:  0045871");
    EXPECT_TRUE(page.LineText(25).contains("FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 350,00"));
    EXPECT_EQ(page.At(43, 19), "0,00"); // no freight price for the city: the freight box stays empty
    EXPECT_EQ(page.At(46, 73), "2");
    EXPECT_EQ(page.At(46, 79), "VGP7C08");
    EXPECT_EQ(page.FontAt(46, 79), TFonte(comp12));
    EXPECT_EQ(page.At(51, 23), "Pedido No. - 8");
}

TEST_F(Lowmoor, APreviewRecordsNothing)
{
    auto& notas = Notas();
    prints.ConfirmWithPreview();
    prints.ConfirmWithPreview();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});

    ASSERT_EQ(prints.Outputs.size(), 2u);
    EXPECT_TRUE(prints.Outputs[0].Previewed);
    EXPECT_FALSE(prints.Outputs[0].CanPrint);
    // Nothing is recorded, so both show the same next number.
    EXPECT_EQ(prints.Outputs[0].Job.Pages.at(0).At(4, 128), "001521");
    EXPECT_EQ(prints.Outputs[1].Job.Pages.at(0).At(4, 128), "001521");
    EXPECT_EQ(prints.Outputs[0].Job.Title, "Nota fiscal 1521"); // a job for each invoice is named after it
    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "F");
    EXPECT_TRUE(Nota(7, "NOTA_SAIDA").IsNull());
    EXPECT_EQ(Titulos(7), (QStringList{"7-01", "7-02"}));
    EXPECT_EQ(Sequencia(), 1520);
}

// Sent to print on a machine without a printer, the invoice is shown instead: it is numbered and recorded as a print
// only when it leaves that window, printed or saved as PDF, and only looked at it records no more than a preview.
TEST_F(Lowmoor, WithoutAPrinterOnlyAnInvoiceThatLeftTheWindowIsRecorded)
{
    prints.Installed.clear();
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Last().Previewed);
    EXPECT_TRUE(prints.Last().CanSave);
    EXPECT_EQ(prints.Job().Pages.at(0).At(4, 128), "001521");
    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "F");
    EXPECT_TRUE(Nota(7, "NOTA_SAIDA").IsNull());
    EXPECT_EQ(Titulos(7), (QStringList{"7-01", "7-02"}));
    EXPECT_EQ(Sequencia(), 1520);

    // The set-up of a machine without a printer proposes the preview, which is then the way to paper.
    prints.SavesFromPreview = true;
    prints.ConfirmWithPreview();
    prints.ConfirmWithPreview();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});
    for (int pedido : {7, 8})
        EXPECT_TRUE(prints.Outputs.at(pedido - 6).Saved && Nota(pedido, "SITUACAO").AsString() == "I") << pedido;
    EXPECT_EQ(Titulos(8), (QStringList{"1522-01"})) << "numbered one after the other, as on paper";
    EXPECT_EQ(Sequencia(), 1522);
}

TEST_F(Lowmoor, AReprintKeepsItsNumberAndTakesNone)
{
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});
    ASSERT_EQ(Nota(7, "NOTA_SAIDA").AsInteger(), 1521);

    prints.Confirm();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});
    ASSERT_EQ(prints.Outputs.size(), 3u);
    EXPECT_EQ(prints.Outputs[1].Job.Pages.at(0).At(4, 128), "001521");
    EXPECT_EQ(prints.Outputs[2].Job.Pages.at(0).At(4, 128), "001522");
    EXPECT_EQ(Titulos(7), (QStringList{"1521-01", "1521-02"}));
    EXPECT_EQ(Nota(8, "NOTA_SAIDA").AsInteger(), 1522);
    EXPECT_EQ(Sequencia(), 1522);
}

TEST_F(Lowmoor, AnInvoiceTakesTheNumberThatAnotherOrderOfItsCustomerBearsUntilItsOwnInvoiceIsPrinted)
{
    // Order 8 is order 1521 of order 7's customer, invoiced the same day: its title bears the order's number until its
    // invoice is printed, and invoice 1521 is order 7's.
    Sql("UPDATE TALVO_VEN.PEDIDO SET NUMERO_PEDIDO = 1521 WHERE SEQUENCIAL_PEDIDO = 8");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = '1521-01', CODIGO_CLIENTE = (SELECT CODIGO_CLIENTE FROM "
        "TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7) WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT "
        "SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_PEDIDO = 8)");
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});
    EXPECT_EQ(Titulos(7), (QStringList{"1521-01", "1521-02"}));
    EXPECT_EQ(Titulos(8), (QStringList{"1521-01"}));

    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 1521}});
    ASSERT_EQ(prints.Outputs.size(), 2u);
    EXPECT_EQ(Titulos(8), (QStringList{"1522-01"}));

    // Once numbered after their invoices, the titles' numbers are each one title's: another typed on a title of
    // theirs is refused.
    EXPECT_THROW(Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = '1521-01' WHERE SEQUENCIAL_TITULO_RECEBER "
                     "IN (SELECT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE "
                     "SEQUENCIAL_PEDIDO = 8)"),
                 EDatabaseError);
}

TEST_F(Lowmoor, TypedNumbersCountOnFromTheFirst)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
    auto& notas = Notas();
    DigitaPrimeiroNumero("2000");
    prints.Confirm();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});

    EXPECT_EQ(prints.Outputs.at(0).Job.Pages.at(0).At(4, 128), "002000");
    EXPECT_EQ(prints.Outputs.at(1).Job.Pages.at(0).At(4, 128), "002001");
    EXPECT_EQ(Nota(8, "NOTA_SAIDA").AsInteger(), 2001);
    EXPECT_EQ(notas.numero_nota_inicial, 2002);
}

TEST_F(Lowmoor, AReprintAmongTypedNumbersLeavesTheRunningNumberAlone)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1");
    auto& notas = Notas();
    user.ExpectInput("Número da Nota", "1521");
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});

    user.ExpectInput("Número da Nota", "1522");
    prints.Confirm();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});
    EXPECT_EQ(prints.Outputs.at(1).Job.Pages.at(0).At(4, 128), "001521");
    EXPECT_EQ(prints.Outputs.at(2).Job.Pages.at(0).At(4, 128), "001522");
    EXPECT_EQ(Nota(8, "NOTA_SAIDA").AsInteger(), 1522);
    EXPECT_EQ(notas.numero_nota_inicial, 1523);
}

TEST_F(Lowmoor, ACompanyWithoutSequenceStopsBeforePrinting)
{
    Sql("DELETE FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA");
    auto& notas = Notas();
    prints.Confirm();
    user.ExpectError("Não há sequência de notas fiscais cadastrada para a empresa 1!");
    Imprime(notas, {{"NUMERO_PEDIDO", 7}});

    EXPECT_TRUE(prints.Outputs.empty() || prints.Job().Pages.empty() || prints.Job().Pages[0].At(4, 128).isEmpty());
    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "F");
    EXPECT_EQ(Titulos(7), (QStringList{"7-01", "7-02"}));
}

TEST_F(Lowmoor, ThirteenRowsPrintAndTheFourteenthStopsTheRunUnrecorded)
{
    // Order 8 has one product row and the freight line; observation pieces fill the rest.
    auto com = [&](int linhas) {
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES = NULL, OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_PEDIDO = 8");
        QString corpo;
        for (int i = 0; i < linhas; ++i)
            corpo += "LINHA " + QString::number(i + 1) + "\r\n";
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '" + corpo + "' WHERE SEQUENCIAL_PEDIDO = 8");
    };
    // Rows: the product, the seal number, the body text and each of its line breaks, the freight line.
    com(9);
    auto& notas = Notas();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});
    EXPECT_EQ(Nota(8, "SITUACAO").AsString(), "I");

    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'F', NOTA_SAIDA = NULL WHERE SEQUENCIAL_PEDIDO = 8");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1520");
    com(10);
    prints.Confirm();
    user.Expect("A nota possui mais itens que o permitido!");
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});
    EXPECT_EQ(Nota(8, "SITUACAO").AsString(), "F");
    EXPECT_EQ(Titulos(8), (QStringList{"1521-01"})); // as the first print left them
    EXPECT_EQ(Sequencia(), 1520);
}

TEST_F(Lowmoor, ACancelInTheProgressStopsTheRunAndRecordsNothingOfThatInvoice)
{
    auto& notas = Notas();
    prints.Confirm(); // the second invoice never comes
    prints.CancelAtPage = 1;
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});

    EXPECT_TRUE(prints.Outputs.empty());
    EXPECT_EQ(Nota(7, "SITUACAO").AsString(), "F");
    EXPECT_EQ(Titulos(7), (QStringList{"7-01", "7-02"}));
    EXPECT_EQ(Sequencia(), 1520);
}

TEST_F(Lowmoor, AnEmptyOrUnknownExportSaysSo)
{
    auto& notas = Notas();
    for (const char* nome : {"", "ex_impressao_nota_saida_inexistente"}) {
        Sql(QString("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_NOTA_SAIDA = '") + nome + "'");
        user.Expect("Não foi possível executar a impressão da(s) nota(s)!");
        Imprime(notas, {{"NUMERO_PEDIDO", 7}});
    }
    EXPECT_TRUE(prints.Outputs.empty());
}

TEST_F(Lowmoor, NoMarkedInvoiceIsRefused)
{
    auto& notas = Notas();
    user.Expect("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
    user.Click(notas.b_imprime_nota);
    EXPECT_TRUE(prints.Outputs.empty());
}

TEST_F(Lowmoor, AValidSuframaExemptionLeavesTheRateOutAndPrintsItsDeduction)
{
    const QString nota = Nota(8, "SEQUENCIAL_NOTA_SAIDA").AsString();
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET ALIQUOTA_ICMS = 12 WHERE SEQUENCIAL_NOTA_SAIDA = " + nota);
    Sql("INSERT INTO TALVO_MAT.DESCONTO_NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR) VALUES (" +
        nota + ", 'SF', 7, 1048.5)");
    auto& notas = Notas();
    prints.ConfirmWithPreview();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});
    EXPECT_EQ(prints.Job().Pages.at(0).At(22, 145), "12,0");
    EXPECT_FALSE(prints.Last().Text().contains("Suframa"));

    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    Sql("UPDATE TALVO_FIN.CLIENTE SET SUFRAMA = '200123456', DATA_VALIDADE_SUFRAMA = TRUNC(SYSDATE) "
        "WHERE CODIGO_CLIENTE = 107");
    prints.ConfirmWithPreview();
    Imprime(notas, {{"NUMERO_PEDIDO", 8}});
    const DotMatrixPage& page = prints.Job().Pages.at(0);
    EXPECT_EQ(page.At(22, 145), "");
    // Product, seal, then the deduction with its value on the same line.
    EXPECT_EQ(page.At(24, 11), "Desconto Referente ICMS Suframa");
    EXPECT_EQ(page.At(24, 135), "  1.048,50");
}

TEST_F(Lowmoor, TheCustomersTaxNumberFollowsItsKind)
{
    struct Caso {
        QString tipo, numero, documento, inscricao;
    };
    auto& notas = Notas();
    for (const Caso& caso : std::initializer_list<Caso>{
             {"J", "12.345.678/0001-95", "12.345.678/0001-95", "562038488118"},
             {"F", "123.456.789-09", "123.456.789-09", "562038488118"},
             {"E", "", "00.000.000/0000-00", "ISENTO"},
         }) {
        Sql("UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = '" + caso.tipo + "' WHERE CODIGO_CLIENTE = 104");
        Sql("UPDATE TALVO_VEN.ENTIDADE SET CPF_CNPJ = '" + caso.numero +
            "', RG_INSCRICAO = '562038488118' "
            "WHERE ID_ENTIDADE = 5104");
        prints.ConfirmWithPreview();
        Imprime(notas, {{"NUMERO_PEDIDO", 7}});
        EXPECT_EQ(prints.Job().Pages.at(0).At(12, 96), caso.documento) << caso.tipo;
        EXPECT_EQ(prints.Job().Pages.at(0).At(16, 96), caso.inscricao) << caso.tipo;
    }
}

TEST_F(Lowmoor, OnlyAnInvoiceWithoutACarrierNamesItselfAsCarrier)
{
    // A carrier whose name was never typed leaves the place empty: it is a carrier, not the issuer.
    Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET RAZAO_SOCIAL = NULL WHERE SEQUENCIAL_TRANSPORTADORA = 301");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 301 WHERE SEQUENCIAL_PEDIDO = 7");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = NULL WHERE SEQUENCIAL_PEDIDO = 8");
    auto& notas = Notas();
    prints.Confirm();
    prints.Confirm();
    Imprime(notas, {{"NUMERO_PEDIDO", 7}, {"NUMERO_PEDIDO", 8}});

    ASSERT_EQ(prints.Outputs.size(), 2u);
    EXPECT_EQ(prints.Outputs[0].Job.Pages.at(0).At(46, 2), "");
    EXPECT_EQ(prints.Outputs[1].Job.Pages.at(0).At(46, 2), "O PROPRIO");
    PdfReader(prints.Outputs[0].Job.Document()).SavePictures("NotaSaidaLowmoorTransportadoraSemNome");
    PdfReader(prints.Outputs[1].Job.Document()).SavePictures("NotaSaidaLowmoorSemTransportadora");
}
