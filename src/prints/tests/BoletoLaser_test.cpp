/*
 * Prints boletos by the laser button and reads the results back, mostly from the bar code and text
 * of the captured PDF documents. Laser carries each print from the invoice browser to the closed
 * screen and lets a test step in before the bank is typed. The documents gather in one
 * PrintCapture for the whole test, so counts grow from one print to the next. Where an account is
 * marked for the outside component, a Gravador records what that component receives instead. The
 * last test runs a table of cases through this second route to settle which observation text is
 * printed.
 */
#include "prints/tests/Cobranca.h"

#include "finance/receivables/boletos/testing/Gravador.h"
#include "sales/invoicing/faturamento/U_MensagemNossoNumero.h"
#include "testing/GridTexts.h"
#include "testing/Pdf.h"

#include <map>

namespace {

/// The sample company prints its boletos on a laser printer; the invoices' NF-e are authorised.
class BoletoLaser : public Cobranca {
public:
    // The laser print holds back the titles of an invoice whose NF-e still waits to be sent. A
    // test below sets one invoice to 'E' to see that refusal; the others need the state written
    // here.
    BoletoLaser() { Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'A'"); }

    // The callback runs with the screen open, before the bank is typed and the print is clicked.
    // It is the place to announce messages, change the selection or type the base date. By default
    // it is an empty function, which must not be called, hence the check below.
    void Laser(const QString& banco, std::function<void(TF_Nota_Faturada_Detalhe_Impressao&)> antes = {})
    {
        auto& notas = Notas();
        user.ExpectModal<TF_Nota_Faturada_Detalhe_Impressao>([&](TF_Nota_Faturada_Detalhe_Impressao& tela) {
            // Checked at each opening: the laser button shows, while the dot-matrix button and its
            // number field are closed.
            EXPECT_TRUE(tela.B_ImpressaoLaser.Visible());
            EXPECT_FALSE(tela.b_imprime.Enabled());
            EXPECT_FALSE(tela.boleto_1.Enabled());
            if (antes)
                antes(tela);
            user.TypeAndLeave(tela.CurrencyEdit1, banco);
            user.Click(tela.B_ImpressaoLaser);
            user.Click(tela.b_Sair);
        });
        user.Click(notas.b_imprime_boleto);
    }

    /// The bar code's value field: the amount in cents, in ten digits.
    static QString Valor(double valor) { return QString::number(qRound64(valor * 100)).rightJustified(10, '0'); }

    // Belongs to the test and not to one call of Laser, so a second print adds its documents after
    // those of the first.
    PrintCapture prints;
};

TEST_F(BoletoLaser, GivesEachTitleItsOurNumberAndPrintsItsBoletoWhoseBarsCarryIt)
{
    // The loop pairs title i with document i, so this test also fixes the order of printing.
    const auto titulos = Titulos(7);
    Laser("1");

    ASSERT_EQ(prints.Outputs.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const QString nosso = Titulo(titulos[i].AsInteger(), "NUMERO_TITULO_BANCO").AsString();
        EXPECT_FALSE(nosso.isEmpty());
        PdfReader pdf(prints.Outputs[i].Document);
        if (i == 0)
            pdf.SavePictures("boleto-laser");
        const QStringList barras = pdf.Barcodes();
        ASSERT_EQ(barras.size(), 1);
        // Bank 001 in reais, the title's value, and the our number in the free field.
        EXPECT_TRUE(barras[0].startsWith("0019")) << barras[0].toStdString();
        // Bank (3 digits), currency (1), check digit (1) and due date factor (4) come first, so
        // the value starts at 3 + 1 + 1 + 4 = 9. Its ten digits end before 19, where the free
        // field begins.
        EXPECT_EQ(barras[0].mid(9, 10), Valor(Titulo(titulos[i].AsInteger(), "VALOR").AsFloat()));
        // The stored number's last character is left off and the five before it are looked for:
        // "1234567" would give "123456" and then "23456".
        EXPECT_TRUE(barras[0].mid(19).contains(nosso.left(nosso.size() - 1).right(5))) << barras[0].toStdString();
    }
    // The laser print leaves the titles' state as it was.
    EXPECT_EQ(Titulo(titulos[0].AsInteger(), "SITUACAO").AsString(), "A");
}

// A title that follows a price index is charged in reais at the rate of the base date typed on the screen.
TEST_F(BoletoLaser, ATitleThatFollowsAnIndexPrintsItsValueAtTheTypedBaseDate)
{
    const auto titulos = Titulos(7);
    // Order 7's price table gets the index as well as the title itself, which the next statement
    // changes.
    Sql("UPDATE TALVO_VEN.TABELA_PRECO SET CODIGO_INDICE = 2 WHERE SEQUENCIAL_TABELA_PRECO = (SELECT "
        "SEQUENCIAL_TABELA_PRECO FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7)");
    // A value of 100 keeps the expected result easy to follow: 100 * 5.4107 = 541.07 reais, which
    // is 54107 cents and "0000054107" in the bar code.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_INDICE = 2, VALOR = 100 WHERE SEQUENCIAL_TITULO_RECEBER = " +
        titulos[0].AsString());
    // Read after the updates and before the print; this title got no index and has to come out
    // with the same value.
    const double segundo = Titulo(titulos[1].AsInteger(), "VALOR").AsFloat();
    Laser("1", [&](TF_Nota_Faturada_Detalhe_Impressao& tela) {
        // On failure ASSERT_TRUE leaves only this lambda; Laser still types the bank and prints.
        ASSERT_TRUE(tela.AdrockDateTimeEdit1.Enabled());
        user.TypeAndLeave(tela.AdrockDateTimeEdit1, DateToStr(Today() - 1));
    });
    ASSERT_EQ(prints.Outputs.size(), 2u);
    QStringList valores;
    // value(0) gives an empty string for a document without a bar code, so the comparison below
    // fails instead of reading past the list.
    for (const PrintCapture::Output& saida : prints.Outputs)
        valores << PdfReader(saida.Document).Barcodes().value(0).mid(9, 10);
    // Both lists are sorted because this test does not depend on the order of printing.
    valores.sort();
    // The dollar stood at 5.4107 yesterday; the title in reais keeps its own value.
    QStringList esperados{Valor(100 * 5.4107), Valor(segundo)};
    esperados.sort();
    EXPECT_EQ(valores, esperados);
}

// The screen lists an invoice by its order's titles; a title related to the order alone prints with the invoice, and
// one of a Sicoob account carries its own parcel in the bar code's last digits.
TEST_F(BoletoLaser, ATitleRelatedThroughTheOrderAlonePrintsWithItsOwnParcel)
{
    const qint64 titulo = Titulos(8)[0].AsInteger();
    // Only the link to the invoice is cut. The row keeps its order, which is now the one way from
    // the title to the printed invoice.
    Sql("UPDATE TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_NOTA_SAIDA = NULL WHERE SEQUENCIAL_PEDIDO = 8");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = '8-2' WHERE SEQUENCIAL_TITULO_RECEBER = " +
        QString::number(titulo));
    // The first of two prints: through bank 237 the title has to be found and given a number.
    Laser("237");
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_FALSE(Titulo(titulo, "NUMERO_TITULO_BANCO").IsNull());

    Sql("UPDATE TALVO_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = 2, TIPO_NUMERACAO_BOLETO = 'C' WHERE CODIGO_BANCO = 756");
    // The number from the first print is cleared along with the change of bank; otherwise the
    // title would enter the second print with the number it got under 237.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_BANCO = 756, NUMERO_TITULO_BANCO = NULL "
        "WHERE SEQUENCIAL_TITULO_RECEBER = " +
        QString::number(titulo));
    Laser("756");
    // The first print's document is still counted, so the new one is at index 1.
    ASSERT_EQ(prints.Outputs.size(), 2u);
    const QString barras = PdfReader(prints.Outputs[1].Document).Barcodes().value(0);
    EXPECT_TRUE(barras.startsWith("7569")) << barras.toStdString();
    // The title number was set to '8-2' above: the 2 after the dash is the parcel, written in
    // three digits as "002".
    EXPECT_TRUE(barras.endsWith("002")) << barras.toStdString();
}

TEST_F(BoletoLaser, TheInvoicesTitlesStandCentredOverTheirColumnsWhateverTheCells)
{
    auto& notas = Notas();
    // The screen is opened without Laser, since nothing is to be printed here.
    user.ExpectModal<TF_Nota_Faturada_Detalhe_Impressao>([&](TF_Nota_Faturada_Detalhe_Impressao& tela) {
        ASSERT_FALSE(tela.Q_Nota.IsEmpty());
        for (const QString& coluna :
             {"CODIGO_BANCO", "NOTA_SAIDA", "DATA_EMISSAO", "VALOR_TOTAL", "CGC", "RAZAO_SOCIAL", "SITUACAO"}) {
            const auto [esquerda, direita] = TitleMargins(tela.DBGrid1, coluna);
            // Equal margins mean a centred title. A difference of up to 2 is accepted, as an odd
            // space cannot be split evenly.
            EXPECT_LE(std::abs(esquerda - direita), 2) << coluna.toStdString() << ": " << esquerda << " | " << direita;
        }
        user.Screenshot(tela);
        user.Click(tela.b_Sair);
    });
    user.Click(notas.b_imprime_boleto);
}

TEST_F(BoletoLaser, AnEndedRangeWarnsAndTheTitleStillPrints)
{
    // 99 against a limit of 100 is the case in which the range check warns of the end but does not
    // yet answer that the range is passed. The title therefore still gets its number.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = 99, NOSSO_NUMERO_FIM = 100 WHERE SEQUENCIAL_CONTA_CORRENTE "
        "= 2");
    QString mensagem;
    Laser("237", [&](TF_Nota_Faturada_Detalhe_Impressao&) {
        // Registered from within the print screen's script because the warning opens on top of
        // that screen, during the click that prints.
        user.ExpectModal<TF_MensagemNossoNumero>([&](TF_MensagemNossoNumero& aviso) {
            mensagem = aviso.lblMensagem.Caption();
            user.Screenshot(aviso);
            user.Click(aviso.B_Sair);
        });
    });
    EXPECT_TRUE(mensagem.contains("acabou!")) << mensagem.toStdString();
    EXPECT_EQ(prints.Outputs.size(), 1u);
    EXPECT_FALSE(Titulo(Titulos(8)[0].AsInteger(), "NUMERO_TITULO_BANCO").IsNull());
}

TEST_F(BoletoLaser, AnInvoiceThatMayNotPrintYetKeepsItsTitlesTheOthersPrint)
{
    // Both invoices through Banco do Brasil; order 7's NF-e still waits to be sent.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_BANCO = 1, ID_ESPECIE_COBRANCA = 1, SEQUENCIAL_CONTA_CORRENTE = 1");
    Sql("UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 1 WHERE SEQUENCIAL_PEDIDO = 8");
    // Takes back the fixture's 'A' for the invoice of order 7 alone; the one of order 8 stays
    // authorised.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'E', FORMA_EMISSAO = 1 WHERE SEQUENCIAL_NOTA = (SELECT "
        "SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7)");
    const qint64 titulo7 = Titulos(7)[0].AsInteger(), titulo8 = Titulos(8)[0].AsInteger();
    // The numbers are read before the print, so the checks do not depend on whether the sample
    // titles already carry one.
    const Variant antes7 = Titulo(titulo7, "NUMERO_TITULO_BANCO"), antes8 = Titulo(titulo8, "NUMERO_TITULO_BANCO");
    Laser("1", [&](TF_Nota_Faturada_Detalhe_Impressao&) {
        user.Expect("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !");
    });
    // The single document is order 8's. Order 7 has two titles, and neither of them may print.
    EXPECT_EQ(prints.Outputs.size(), 1u);
    EXPECT_EQ(Titulo(titulo7, "NUMERO_TITULO_BANCO"), antes7);
    // Asks for a changed number and not just for one that is present, which a number from the
    // sample data would satisfy too.
    EXPECT_FALSE(Titulo(titulo8, "NUMERO_TITULO_BANCO") == antes8);
}

TEST_F(BoletoLaser, AGuarantorOfOneTitleIsNotPrintedOnTheNext)
{
    const auto titulos = Titulos(7);
    // Only account 1, that of the first title, is given a guarantor.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET IMPRIME_SACADOR_AVALISTA = 1, SACADOR_AVALISTA = 'Fomento Sul' "
        "WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    // Account 5 is prepared for the second title: here its beneficiary code is taken from its own
    // account number, and the next statement adds its approval row for this kind of charge.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET CODIGO_CEDENTE = NUMERO_CONTA, DIGITO_CEDENTE = DIGITO_CONTA "
        "WHERE SEQUENCIAL_CONTA_CORRENTE = 5");
    Sql("INSERT INTO TALVO_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, "
        "SEQUENCIAL_CONTA_CORRENTE) VALUES (99, 1, 5)");
    // Both titles still go out in one print, but through different accounts, so text left over
    // from the first would show on the second.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = 5 WHERE SEQUENCIAL_TITULO_RECEBER = " +
        titulos[1].AsString());
    Laser("1");
    ASSERT_EQ(prints.Outputs.size(), 2u);
    // The guarantor stands with the company's tax number, on the first title only.
    EXPECT_TRUE(PdfReader(prints.Outputs[0].Document).Text().contains("Avalista FOMENTO SUL CNPJ: 48.217.365/0001-07"));
    // The name is stored as 'Fomento Sul' but printed in capitals. A search for the stored
    // spelling would find nothing on either document and prove nothing.
    EXPECT_FALSE(PdfReader(prints.Outputs[1].Document).Text().contains("FOMENTO SUL"));
}

// Under "METODO_B" the company's own titles carry their protest line, 20 days up to 300 and 5 above, and the
// observation words the rebate of a title that has one and drops the marker of one that has none.
TEST_F(BoletoLaser, MethodBPrintsTheProtestLineAndTheObservationWordsTheRebate)
{
    const auto titulos = Titulos(7);
    const QString primeiro = titulos[0].AsString(), segundo = titulos[1].AsString();
    Sql("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = 'METODO_B'");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_EMPRESA_LOCAL = 1, VALOR = 300, NUMERO_TITULO = '7/01' "
        "WHERE SEQUENCIAL_TITULO_RECEBER = " +
        primeiro);
    // One cent above the other title's 300, so the two stand on either side of the limit.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_EMPRESA_LOCAL = 1, VALOR = 300.01 "
        "WHERE SEQUENCIAL_TITULO_RECEBER = " +
        segundo);
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET UTILIZA_OBSERVACAO_BOLETO = 0");
    Sql("UPDATE TALVO_FIN.BANCO SET OBSERVACAO_BOLETO = 'Pagar em dia.<valor abatimento>' WHERE CODIGO_BANCO = 1");
    // The rebate is kept as text with a decimal point; '123.4' is printed as "123,40".
    Sql("INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO) "
        "VALUES (" +
        primeiro + ", 4, '123.4')");
    Sql("UPDATE TALVO_VEN.PARAMETROS SET DESCONTO_ABATIMENTO_BOLETO = 1");
    Laser("1");

    ASSERT_EQ(prints.Outputs.size(), 2u);
    // The two values differ by a cent and so give separate keys, "0000030000" and "0000030001".
    // The lookup then works whichever title is printed first.
    std::map<QString, QString> textos; // by the value in the bar code
    for (const PrintCapture::Output& saida : prints.Outputs) {
        PdfReader pdf(saida.Document);
        // simplified() turns line breaks and runs of blanks into single spaces, so a sentence that
        // wraps on the form still matches.
        textos[pdf.Barcodes().value(0).mid(9, 10)] = pdf.Text().simplified();
        // True only while the first document is handled, so pictures are saved once.
        if (textos.size() == 1)
            pdf.SavePictures("boleto-laser-metodo-b");
    }
    // A key that is not there gives an empty text, which makes the checks below fail without a
    // crash.
    const QString ate300 = textos[Valor(300)], acima = textos[Valor(300.01)];
    EXPECT_CONTAINS(ate300, "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO");
    EXPECT_CONTAINS(acima, "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO");
    // The marker stands right after "dia." in the stored text, so the space before "Conceder"
    // comes with the inserted wording.
    EXPECT_CONTAINS(ate300, "Pagar em dia. Conceder Abatimento de R$123,40 sobre o Valor do Título");
    EXPECT_CONTAINS(acima, "Pagar em dia.");
    // Three traces a missing rebate could leave: the wording itself, the marker left unreplaced,
    // or a zero amount in its place.
    for (const char* ausente : {"Conceder", "<valor abatimento>", "dia.0,00"})
        EXPECT_FALSE(acima.contains(ausente)) << ausente;
    EXPECT_CONTAINS(acima, "C.N.P.J./CEDENTE - ");
    // The rebate stands in its own field too, though the observation words it.
    EXPECT_CONTAINS(ate300, "(-) Desconto/Abatimento 123,40");
    // The document number is printed as the title has it.
    EXPECT_CONTAINS(ate300, " 7/01 ");
}

// Each title reads the beneficiary of its own company, whichever company the first title of the selection has.
TEST_F(BoletoLaser, EachTitleNamesTheBeneficiaryOfItsOwnCompany)
{
    const auto titulos = Titulos(7);
    // With the accounts' own beneficiary names removed, the name on the form has to come from the
    // title's company.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET NOME_CEDENTE = NULL");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_EMPRESA_LOCAL = 2 WHERE SEQUENCIAL_TITULO_RECEBER = " +
        titulos[1].AsString());
    Laser("1");
    ASSERT_EQ(prints.Outputs.size(), 2u);
    // Exactly one document may name the branch. None would mean that the first title's company was
    // used for both, two that the branch's name spread to the other title.
    int filial = 0;
    for (const PrintCapture::Output& saida : prints.Outputs)
        filial += PdfReader(saida.Document).Text().contains("FRIGORÍFICO VALE DO JATOBÁ LTDA - FILIAL MS") ? 1 : 0;
    EXPECT_EQ(filial, 1);
}

TEST_F(BoletoLaser, RefusesBankZeroAndAnEmptySelectionAndSaysWhenTheBankHasNoTitles)
{
    // The bank is typed as "0" and named in the message with three digits, "000".
    Laser("0", [&](TF_Nota_Faturada_Detalhe_Impressao&) {
        user.Expect("Não é possível imprimir os boletos para o banco 000!!!");
    });
    Laser("341", [&](TF_Nota_Faturada_Detalhe_Impressao&) {
        user.Expect("Não há boletos a serem impressos para este banco!");
    });
    // Laser types the bank after this callback has run, and doing so does not bring the selection
    // back.
    Laser("1", [&](TF_Nota_Faturada_Detalhe_Impressao& tela) {
        tela.DBGrid1.ClearSelection();
        user.Expect("Selecione alguma Nota para poder imprimir o boleto!!!");
    });
    // The capture spans the three calls, so one check at the end covers each of the refusals.
    EXPECT_TRUE(prints.Outputs.empty());
}

TEST_F(BoletoLaser, AFirstTitleWithoutAccountStopsThePrintEvenWithASupplierAuthorisation)
{
    const auto titulos = Titulos(7);
    const Variant antes = Titulo(titulos[0].AsInteger(), "NUMERO_TITULO_BANCO");
    // Without a WHERE this reaches every title, so each has the authorisation code and none has an
    // account.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = NULL, SUPPLIER_CODIGO_AUTORIZACAO = 'AUT1'");
    // The bank's default account is the second place the message names. It is emptied too, or the
    // print could fall back on it.
    Sql("UPDATE TALVO_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = NULL WHERE CODIGO_BANCO = 1");
    Laser("1", [&](TF_Nota_Faturada_Detalhe_Impressao&) {
        user.Expect("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!");
    });
    EXPECT_TRUE(prints.Outputs.empty());
    // Nothing was asked of the database either: the title keeps the number it had.
    EXPECT_EQ(Titulo(titulos[0].AsInteger(), "NUMERO_TITULO_BANCO").AsString(), antes.AsString());
}

TEST_F(BoletoLaser, ATitleOfAnAccountThatUsesTheOutsideComponentReachesItAsItsOneDocument)
{
    // Created before the print, so it is in place when the document is handed over.
    Gravador gravador;
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 2");
    // The folder is stored without a closing backslash; the print adds one before the logo's file
    // name, as the path expected below shows.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = 'C:\\Cobranca\\Imagens' WHERE CODIGO_EMPRESA = 1");
    Laser("237");
    ASSERT_EQ(gravador.impressos.size(), 1u);
    ASSERT_EQ(gravador.impressos[0].DocumentosCobranca.size(), 1u);
    const TDocumentoCobrancaExterno& documento = gravador.impressos[0].DocumentosCobranca[0];
    // The number handed to the component has to be the one stored in the title, or a later payment
    // could not be matched to it.
    EXPECT_EQ(documento.NossoNumero, Titulo(Titulos(8)[0].AsInteger(), "NUMERO_TITULO_BANCO").AsString());
    EXPECT_EQ(documento.NomeSacado, "Distribuidora Araucária de Alimentos S.A.");
    EXPECT_EQ(gravador.impressos[0].PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo,
              "C:\\Cobranca\\Imagens\\BannerCBX.gif");
    // The component's SMTP login is the installation's, as shipped; the code holds none.
    EXPECT_EQ(gravador.impressos[0].PadroesBoleto.PadroesBoletoEmail.SMTP.Usuario, "dovudod");
    EXPECT_EQ(gravador.impressos[0].PadroesBoleto.PadroesBoletoEmail.SMTP.Senha, "dovudod");
    // The document went to the component only; no PDF is made beside it.
    EXPECT_TRUE(prints.Outputs.empty());
}

// The laser print's own rules: the observation's markers by its table, and the rebate though the observation names it.
TEST_F(BoletoLaser, TheOutsideComponentsDocumentTakesTheRebateAndTheObservationByTheLaserPrintsRules)
{
    Gravador gravador;
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 2");
    Sql("UPDATE TALVO_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = 'C:\\Cobranca\\Imagens' WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE TALVO_VEN.PARAMETROS SET DESCONTO_ABATIMENTO_BOLETO = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE TALVO_FIN.BANCO SET OBSERVACAO_BOLETO = 'NF <numero nota>.<valor abatimento>' WHERE CODIGO_BANCO = 237");
    const qint64 titulo = Titulos(8)[0].AsInteger();
    Sql("INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO) VALUES (9001, " +
        QString::number(titulo) + ", 4, '12.5')");
    // MIN gives one definite number even if order 8 had several invoices.
    const QString nota =
        SelectValue("SELECT MIN(NOTA_SAIDA) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8").AsString();
    Laser("237");
    ASSERT_EQ(gravador.impressos.size(), 1u);
    ASSERT_EQ(gravador.impressos[0].DocumentosCobranca.size(), 1u);
    const TDocumentoCobrancaExterno& documento = gravador.impressos[0].DocumentosCobranca[0];
    // The same '12.5' arrives twice: as the number 12.5 in its own field and as "R$12,50" in the
    // observation.
    EXPECT_DOUBLE_EQ(documento.ValorDesconto, 12.5);
    EXPECT_EQ(documento.PadroesBoleto.InstrucoesCaixa,
              "NF " + nota + ". Conceder Abatimento de R$12,50 sobre o Valor do Título");
}

// The laser print's observation is the account's whenever the account's text holds more than blanks and line breaks,
// whether or not the account is marked to use its own; otherwise the bank's.
struct ObservacaoLaser {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* caso;
    // Written to the account's UTILIZA_OBSERVACAO_BOLETO, the mark for using its own text.
    int utiliza;
    const char* conta; ///< the account's text, null for none
    // The bank's text; null for none, as with the account.
    const char* banco;
    // The expected text. "<nota>" stands for the invoice number, which is known only when the test
    // runs.
    const char* impressa;
};

// Adds the parameter to the laser fixture, so each case starts with the authorised NF-e and can
// use Laser.
class ObservacaoDaConta : public BoletoLaser, public testing::WithParamInterface<ObservacaoLaser> {};

TEST_P(ObservacaoDaConta, ChoosesTheAccountsTextOrTheBanks)
{
    const ObservacaoLaser& c = GetParam();
    Gravador gravador;
    Sql("UPDATE TALVO_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = 'C:\\Cobranca\\Imagens' WHERE CODIGO_EMPRESA = 1");
    // Through the outside component the observation arrives as a field of its own and can be
    // compared whole, not searched for in a PDF. Bound parameters carry the line breaks of the
    // blank case as they are, and a null text is passed as an empty Variant.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1, UTILIZA_OBSERVACAO_BOLETO = :UTILIZA, "
        "OBSERVACAO_BOLETO = :CONTA WHERE SEQUENCIAL_CONTA_CORRENTE = 2",
        {{"UTILIZA", c.utiliza}, {"CONTA", c.conta ? Variant(QString(c.conta)) : Variant()}});
    Sql("UPDATE TALVO_FIN.BANCO SET OBSERVACAO_BOLETO = :BANCO WHERE CODIGO_BANCO = 237",
        {{"BANCO", c.banco ? Variant(QString(c.banco)) : Variant()}});
    const QString nota =
        SelectValue("SELECT MIN(NOTA_SAIDA) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8").AsString();
    Laser("237");
    ASSERT_EQ(gravador.impressos.size(), 1u);
    ASSERT_EQ(gravador.impressos[0].DocumentosCobranca.size(), 1u);
    EXPECT_EQ(gravador.impressos[0].DocumentosCobranca[0].PadroesBoleto.InstrucoesCaixa,
              QString(c.impressa).replace("<nota>", nota));
}

// The first two cases differ in the mark, and the account's text wins in both. The third has a
// text of blanks and line breaks only, which counts as none even with the mark set. With neither
// text the result is an empty string, not an error.
const ObservacaoLaser ObservacoesLaser[] = {
    {"AccountsTextThoughNotMarked", 0, "Conta NF <numero nota>", "Banco", "Conta NF <nota>"},
    {"AccountsTextMarked", 1, "Conta", "Banco", "Conta"},
    {"BlanksAndLineBreaksGiveTheBanks", 1, " \r\n  \n", "Banco", "Banco"},
    {"NoAccountTextGivesTheBanks", 1, nullptr, "Banco NF <numero nota>", "Banco NF <nota>"},
    {"NeitherGivesNone", 0, nullptr, nullptr, ""},
};

// With the first argument empty, the names start directly with the test suite, without a prefix.
INSTANTIATE_TEST_SUITE_P(, ObservacaoDaConta, testing::ValuesIn(ObservacoesLaser),
                         [](const testing::TestParamInfo<ObservacaoLaser>& info) {
                             // Names each case by its text instead of its index, so a failure
                             // tells which rule broke.
                             return std::string(info.param.caso);
                         });

} // namespace
