// The delivery receipts and the stub list of the console's "Comprovantes", on the sample load list.
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDoc_Impressao_Comprovantes.h"

#include "fiscal/edoc/tests/Certificado.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Pdf.h"
#include "testing/PrintCapture.h"
#include "testing/Screen.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

struct Comprovantes : ScreenTest {
    void SetUp() override
    {
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
        // Both notes authorised: order 7's is 1521, order 8's 1522.
        NumeraNotasDoRomaneio(*this);
    }

    /// Items enough for the note of order 7 to hold so many lines.
    void Itens(int quantos)
    {
        const QString nota = "(SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7)";
        const int tem =
            Scalar("SELECT COUNT(*) FROM TALVO_MAT.ITEM_NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " + nota).AsInteger();
        for (int i = tem; i < quantos; ++i)
            Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SAIDA (SEQUENCIAL_ITEM_NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA, "
                "SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO_LIQUIDO, VALOR_UNITARIO, TOTAL_ITEM) "
                "SELECT TALVO_MAT.SQ_ITEM_NOTA_SAIDA.NEXTVAL, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, "
                "CODIGO_UNIDADE_MEDIDA, 1, 10, 2.5, 25 FROM TALVO_MAT.ITEM_NOTA_SAIDA WHERE SEQUENCIAL_ITEM_NOTA_SAIDA = "
                "(SELECT MIN(SEQUENCIAL_ITEM_NOTA_SAIDA) FROM TALVO_MAT.ITEM_NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " +
                nota + ")");
    }

    /// "Comprovantes" on the load list, with the notes of those numbers ticked; `escolha` answers the dialog.
    void Comprovante(const QList<int>& numeros, const std::function<void(TF_eDoc_Impressao_Comprovantes&)>& escolha)
    {
        GravaClausulaIn(14, 1);
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            user.Click(tela.btnDesmarcarTodos);
            for (int numero : numeros)
                user.ClickCell(tela.GridRomaneio, {"NUMERO_DOCUMENTO", numero}, "SEL");
            if (escolha)
                user.ExpectModal<TF_eDoc_Impressao_Comprovantes>(escolha);
            user.Click(tela.btnComprovante);
            user.Close(tela);
        });
        ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarRomaneio();
    }

    /// Leaves only the receipts ticked and prints.
    std::function<void(TF_eDoc_Impressao_Comprovantes&)> SoComprovante()
    {
        return [this](TF_eDoc_Impressao_Comprovantes& dialogo) {
            user.Check(dialogo.cbxRelacaoCanhotos, false);
            user.Click(dialogo.B_Imprime);
        };
    }

    PrintCapture prints;
};

} // namespace

TEST_F(Comprovantes, ANoteOf14ItemsTakesTwoPagesOfTwoCopiesWithTheTotalsOnTheSecond)
{
    Itens(14);
    Comprovante({1521}, SoComprovante());
    ASSERT_EQ(prints.Outputs.size(), 1u);
    const PrintDocument& documento = prints.Document();
    documento.SavePdf(KeptPath("prints/Comprovantes_14_itens.pdf"));
    ASSERT_EQ(documento.PageCount(), 2);
    for (int pagina = 0; pagina < 2; ++pagina) {
        const QString texto = documento.Pages[pagina].Texts().join('\n');
        EXPECT_EQ(texto.count("1a. Via"), 1) << texto;
        EXPECT_EQ(texto.count("2a. Via"), 1) << texto;
        EXPECT_EQ(texto.count(QString("Página %1/2").arg(pagina + 1)), 2) << texto;
        EXPECT_EQ(texto.count("Itens: 14"), pagina == 1 ? 2 : 0) << texto;
        EXPECT_EQ(texto.count("..............."), pagina == 0 ? 2 : 0) << texto;
        EXPECT_TRUE(texto.contains("Recebemos de ")) << texto;
    }
    // Thirteen lines on the first page, in each copy, the note's own first; the fourteenth on the second.
    const int proprios =
        Scalar("SELECT COUNT(*) FROM TALVO_MAT.ITEM_NOTA_SAIDA I, TALVO_MAT.NOTA_SAIDA N WHERE I.PESO_LIQUIDO <> 10 "
               "AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_PEDIDO = 7")
            .AsInteger();
    EXPECT_EQ(documento.Pages[0].Texts().count("10,000"), 2 * (13 - proprios));
    EXPECT_EQ(documento.Pages[1].Texts().count("10,000"), 2);
}

TEST_F(Comprovantes, ACopyTakesTheHeightOfAFullBlockWhateverItsLines)
{
    Itens(13);
    Comprovante({1521, 1522}, SoComprovante());
    const PrintDocument& documento = prints.Document();
    ASSERT_EQ(documento.PageCount(), 2);
    // The note of 13 lines and the note of one put their totals at the same height.
    const auto altura = [&](int pagina) {
        for (const PrintMark& marca : documento.Pages[pagina].Marks())
            if (const auto* linha = std::get_if<PrintMark::TextLine>(&marca.What);
                linha && linha->Text.startsWith("Itens: "))
                return marca.Box.Y;
        return -1.0;
    };
    EXPECT_GT(altura(0), 0);
    EXPECT_DOUBLE_EQ(altura(0), altura(1));
    EXPECT_TRUE(documento.Pages[0].Texts().join(' ').contains("Itens: 13"));
    EXPECT_TRUE(documento.Pages[1].Texts().join(' ').contains("Itens: 1"));
}

TEST_F(Comprovantes, ANoteWithoutFiscalValueYetIsRefusedUnlessItsCategoryIssuesSuch)
{
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE NUMERO_DOCUMENTO = 1522");
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'G' WHERE NUMERO_DOCUMENTO = 1521");
    user.Expect("Os Documentos 1521, 1522 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                "Denegados!");
    Comprovante({1521, 1522}, {});
    EXPECT_TRUE(prints.Outputs.empty());

    // In contingency, or in a category whose documents have no fiscal value, a note has its receipt.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 5 WHERE NUMERO_DOCUMENTO = 1521");
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = 1");
    Comprovante({1521, 1522}, SoComprovante());
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_EQ(prints.Document().PageCount(), 2);
}

TEST_F(Comprovantes, TheStubListHasAPageForEachLoadList)
{
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = 2 WHERE SEQUENCIAL_PEDIDO = 8");
    const QString chave = "35261248217365000107550010000015211079190006";
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET CHAVE_ACESSO = :C WHERE NUMERO_DOCUMENTO = 1521", {{"C", chave}});
    GravaClausulaIn(14, 2);
    Comprovante({1521, 1522}, [this](TF_eDoc_Impressao_Comprovantes& dialogo) {
        user.Check(dialogo.cbxComprovanteEntrega, false);
        user.Click(dialogo.B_Visualiza);
    });
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Last().Previewed);
    const PrintDocument& documento = prints.Document();
    ASSERT_EQ(documento.PageCount(), 2);
    for (int pagina = 0; pagina < 2; ++pagina) {
        const QString texto = documento.Pages[pagina].Texts().join('\n');
        EXPECT_TRUE(texto.contains(QString("Romaneio: %1").arg(pagina + 1))) << texto;
        EXPECT_TRUE(texto.contains(QString("No. %1").arg(1521 + pagina))) << texto;
        for (const char* rotulo : {"DATA DE RECEBIMENTO", "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR",
                                   "CNPJ:", "PEDIDO:", "AGENTE:", "COBRANÇA:", "SÉRIE : "})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(rotulo))) << rotulo;
        EXPECT_TRUE(texto.contains(QString("PEDIDO: %1").arg(7 + pagina))) << texto;
    }
    // The stub carries the note's key in bars.
    EXPECT_EQ(PdfReader(documento.Pdf()).Barcodes(1), QStringList{chave});
}

TEST_F(Comprovantes, TheDialogWantsAPrintChosen)
{
    Comprovante({1521}, [this](TF_eDoc_Impressao_Comprovantes& dialogo) {
        EXPECT_TRUE(dialogo.cbxComprovanteEntrega.Checked() && dialogo.cbxRelacaoCanhotos.Checked());
        user.Check(dialogo.cbxComprovanteEntrega, false);
        user.Check(dialogo.cbxRelacaoCanhotos, false);
        user.Expect("Não foi selecionado uma opção para impressão!");
        user.Click(dialogo.B_Imprime);
        user.Screenshot(dialogo);
        user.Close(dialogo);
    });
    EXPECT_TRUE(prints.Outputs.empty());
}

TEST_F(Comprovantes, TheOrdersBatchesAreTracedToTheirSlaughterRecordsOnAPageForEachCustomer)
{
    // Two animals of one slaughter lot; order 7 took a box of each, order 8 a box of the second.
    SqlScript(R"(
INSERT INTO TALVO_PEC.GRUPO_ESPECIE (ID_GRUPO_ESPECIE, DESCRICAO) VALUES (9301, 'Bovino');
INSERT INTO TALVO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, DATA_EMISSAO) VALUES (9301, TRUNC(SYSDATE) - 12);
INSERT INTO TALVO_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, ID_GRUPO_ESPECIE)
VALUES (9301, 9301, 9301);
INSERT INTO TALVO_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA_ABATE, CODIGO_EMPRESA, SEQUENCIAL_LOTE, ID_ORDEM_COMPRA_GADO)
VALUES (9301, TO_DATE('14/12/2026', 'dd/mm/yyyy'), 1, 3, 9301);
INSERT INTO TALVO_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIAL_ABATE)
SELECT 9301, 9301, 41 FROM DUAL UNION ALL
SELECT 9302, 9301, 42 FROM DUAL;
INSERT INTO TALVO_PCP.QUARTEIO (ID_QUARTEIO, ID_REGISTRO_ABATE, BANDA)
SELECT 9301, 9301, 1 FROM DUAL UNION ALL
SELECT 9302, 9302, 2 FROM DUAL;
UPDATE TALVO_PCP.LOTE_ENTRADA SET ID_QUARTEIO = DECODE(ID_LOTE_ENTRADA, 2, 9301, 9302) WHERE ID_LOTE_ENTRADA IN (1, 2, 3);
INSERT INTO TALVO_VEN.ITEM_PEDIDO_LOTE
       (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, PESO, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA,
        QUANTIDADE)
SELECT 9301, 1, 1, 19.8, 20, 1, 1 FROM DUAL UNION ALL
SELECT 9302, 1, 1, 20.3, 20, 2, 1 FROM DUAL UNION ALL
SELECT 9303, 6, 1, 20.1, 22, 3, 1 FROM DUAL;
)");
    const auto imprime = [this] {
        prints.Outputs.clear();
        Comprovante({1521, 1522}, SoComprovante());
        return prints.Document().Pages.size();
    };
    // Not printed unless the company asks for it.
    EXPECT_EQ(imprime(), 2u);

    Sql("UPDATE TALVO_VEN.PARAMETROS SET IMP_RASTREAB_COMPROV_ENTREGA = 1, IMPRIME_RECIBO_PGTO_ENTREGA = 0 "
        "WHERE CODIGO_EMPRESA = 1");
    ASSERT_EQ(imprime(), 4u);
    const PrintDocument& documento = prints.Document();
    const auto texto = [&](int pagina) { return documento.Pages[pagina].Texts().join('\n'); };
    // The receipts keep their receipt block; the traced pages have none.
    EXPECT_TRUE(texto(1).contains("RECIBO")) << texto(1);
    const QString cliente7 = SqlRows("SELECT CODIGO_CLIENTE || ' - ' || RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE "
                                     "WHERE CODIGO_CLIENTE IN (104, 107) ORDER BY CODIGO_CLIENTE")
                                 .join('|');
    for (int pagina : {2, 3}) {
        EXPECT_FALSE(texto(pagina).contains("RECIBO")) << texto(pagina);
        EXPECT_TRUE(texto(pagina).contains("RASTREABILIDADE DOS PRODUTOS")) << texto(pagina);
        EXPECT_TRUE(texto(pagina).contains("Bovino")) << texto(pagina);
        EXPECT_TRUE(texto(pagina).contains("14/12/2026")) << texto(pagina);
        EXPECT_TRUE(texto(pagina).contains("Cliente: " + cliente7.split('|').value(pagina - 2))) << texto(pagina);
    }
    // Order 7's two boxes, by slaughter sequence, each worth its weight at the order's price.
    const QStringList linhas7 = documento.Pages[2].Texts();
    const qsizetype seq41 = linhas7.indexOf("41"), seq42 = linhas7.indexOf("42");
    EXPECT_GE(seq41, 0);
    EXPECT_GT(seq42, seq41);
    EXPECT_TRUE(linhas7.contains("1.245,42")) << texto(2); // 19,8 kg at 62,90
    EXPECT_TRUE(linhas7.contains("1.276,87")) << texto(2); // 20,3 kg at 62,90
    EXPECT_EQ(documento.Pages[3].Texts().count("42"), 1) << texto(3);
    EXPECT_TRUE(documento.Pages[3].Texts().contains("332,45")) << texto(3); // 20,1 kg at 16,54

    documento.SavePdf(KeptPath("screens/comprovante_rastreabilidade.pdf"));
}

TEST_F(Comprovantes, AComposedProductIsShownByTheProductsOfItsBatchesWhereTheCompanyAsks)
{
    // Order 7's picanha line is a composition; its batches hold two boxes of contrafilé and one of acém.
    const QString item = Scalar("SELECT I.SEQUENCIAL_ITEM_NOTA_SAIDA FROM TALVO_MAT.ITEM_NOTA_SAIDA I, "
                                "TALVO_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA "
                                "AND N.SEQUENCIAL_PEDIDO = 7 AND I.SEQUENCIAL_PRODUTO = 1")
                             .AsString();
    ASSERT_FALSE(item.isEmpty());
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET SEQUENCIAL_ITEM_PEDIDO = 20 WHERE SEQUENCIAL_ITEM_NOTA_SAIDA = " + item);
    SqlScript(R"(
INSERT INTO TALVO_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_COMPONENTE, QUANTIDADE) VALUES (1, 2, 1);
INSERT INTO TALVO_VEN.ITEM_PEDIDO_LOTE
       (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, PESO, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE)
SELECT 9311, 2, 1, 25.2, 20, 1 FROM DUAL UNION ALL
SELECT 9312, 2, 1, 24.8, 20, 1 FROM DUAL UNION ALL
SELECT 9313, 4, 1, 30.5, 20, 2 FROM DUAL;
)");
    const auto linhas = [this] {
        prints.Outputs.clear();
        Comprovante({1521}, SoComprovante());
        return prints.Document().Pages[0].Texts();
    };
    const QString picanha =
        Scalar("SELECT CODIGO_PRODUTO FROM TALVO_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 1").AsString();
    const QString contrafile =
        Scalar("SELECT CODIGO_PRODUTO FROM TALVO_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 2").AsString();
    const QString acem = Scalar("SELECT CODIGO_PRODUTO FROM TALVO_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 4").AsString();
    const QStringList proprio = linhas();
    EXPECT_EQ(proprio.count(picanha), 2);
    EXPECT_EQ(proprio.count(contrafile), 0);

    Sql("UPDATE TALVO_VEN.PARAMETROS SET EXIBE_PROD_PAI_COMPOSICAO = 1 WHERE CODIGO_EMPRESA = 1");
    const QStringList partes = linhas();
    const QString texto = partes.join('\n');
    // One line for each product of the batches, in each copy, its weights summed; the totals count the lines.
    EXPECT_EQ(partes.count(picanha), 0) << texto;
    EXPECT_EQ(partes.count(contrafile), 2) << texto;
    EXPECT_EQ(partes.count(acem), 2) << texto;
    EXPECT_EQ(partes.count("50,000"), 2) << texto;
    EXPECT_EQ(partes.count("30,500"), 2) << texto;
    const auto itens = [](const QStringList& textos) {
        for (const QString& t : textos)
            if (t.startsWith("Itens: "))
                return t.mid(7).toInt();
        return -1;
    };
    EXPECT_EQ(itens(partes), itens(proprio) + 1) << texto;
}

TEST_F(Comprovantes, AKiloLineCountsTheBoxesOfItsBatchesAndAnotherLineWeighsThem)
{
    // Order 7's picanha, sold by the kilo, went in nine boxes where the note counts eight pieces; its traseiro is sold
    // by the piece, its two batches weighing 118,1 kg where the note says 118,25. Order 8's dianteiro, by the kilo, has
    // no batches.
    SqlScript(R"(
UPDATE TALVO_MAT.ITEM_NOTA_SAIDA
   SET SEQUENCIAL_ITEM_PEDIDO = DECODE(SEQUENCIAL_PRODUTO, 1, 20, 21)
 WHERE SEQUENCIAL_NOTA_SAIDA = (SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7);
UPDATE TALVO_MAT.ITEM_NOTA_SAIDA
   SET CODIGO_UNIDADE_MEDIDA = 'PC', QUANTIDADE = 2
 WHERE SEQUENCIAL_ITEM_PEDIDO = 21;
INSERT INTO TALVO_VEN.ITEM_PEDIDO_LOTE
       (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, PESO, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE)
SELECT 9321, NULL, 1, 100.1, 20, 5 FROM DUAL UNION ALL
SELECT 9322, NULL, 1, 61.3, 20, 4 FROM DUAL UNION ALL
SELECT 9323, NULL, 1, 59.1, 21, 1 FROM DUAL UNION ALL
SELECT 9324, NULL, 1, 59, 21, 1 FROM DUAL;
)");
    const QString quilos = QLocale(QLocale::Portuguese, QLocale::Brazil)
                               .toString(Scalar("SELECT PESO_LIQUIDO FROM TALVO_MAT.ITEM_NOTA_SAIDA "
                                                "WHERE SEQUENCIAL_ITEM_PEDIDO = 20")
                                             .AsFloat(),
                                         'f', 3);
    Comprovante({1521, 1522}, SoComprovante());
    const PrintDocument& documento = prints.Document();
    documento.SavePdf(KeptPath("prints/Comprovante_volumes.pdf"));
    ASSERT_EQ(documento.PageCount(), 2);
    // A line reads code, description, unit, volumes, weight, unit price, ST and total.
    const auto linha = [&](int pagina, int produto) {
        const QStringList textos = documento.Pages[pagina].Texts();
        const QString codigo = Scalar("SELECT CODIGO_PRODUTO FROM TALVO_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = " +
                                      QString::number(produto))
                                   .AsString();
        const qsizetype i = textos.indexOf(codigo);
        return i < 0 ? QStringList() : textos.mid(i, 8);
    };
    const int pagina7 = documento.Pages[0].Texts().join(' ').contains("1521") ? 0 : 1;
    EXPECT_EQ(linha(pagina7, 1).mid(2, 3), QStringList({"KG", "9", quilos})) << linha(pagina7, 1).join('|');
    EXPECT_EQ(linha(pagina7, 5).mid(2, 3), QStringList({"PC", "2", "118,100"})) << linha(pagina7, 5).join('|');
    EXPECT_EQ(linha(pagina7, 5).value(7), "49,60");
    EXPECT_EQ(linha(1 - pagina7, 6).mid(2, 2), QStringList({"KG", "1"})) << linha(1 - pagina7, 6).join('|');
    EXPECT_TRUE(documento.Pages[pagina7].Texts().contains("11")) << documento.Pages[pagina7].Texts().join('|');
}

namespace {

// Order 7's traseiro with 150,00 of ICMS ST, 25,00 of them the poverty fund's.
void SubstituicaoTributaria(ScreenTest& teste)
{
    teste.SqlScript(R"(
UPDATE TALVO_MAT.ITEM_NOTA_SAIDA
   SET BASE_ICMS_ST = 3500, VALOR_ICMS_ST = 150, VALOR_FCP_ST = 25
 WHERE SEQUENCIAL_PRODUTO <> 1
   AND SEQUENCIAL_NOTA_SAIDA = (SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7);
UPDATE TALVO_MAT.NOTA_SAIDA
   SET BASE_ICMS_SUBSTITUICAO = 3500, IMPOSTO_ICMS_SUBSTITUICAO = 150, VALOR_FCP_ST = 25,
       VALOR_TOTAL = VALOR_TOTAL + 150
 WHERE SEQUENCIAL_PEDIDO = 7;
)");
}

} // namespace

TEST_F(Comprovantes, TheConferenceCopyShowsTheIcmsWithoutThePovertyFundAndWhatTheCustomerBought)
{
    // The sample's typed note with the poverty fund, and order 8's note 1522 made a return of value alone.
    Sql("INSERT INTO TALVO_MAT.NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA, TIPO_DEVOLUCAO) "
        "SELECT 1, SEQUENCIAL_NOTA_SAIDA, 'V' FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8");
    GravaClausulaIn(5, 883);
    GravaClausulaIn(5, Scalar("SELECT ID_NOTA_FISCAL FROM TALVO_NFE.NOTA_FISCAL WHERE NUMERO_DOCUMENTO = 1522"));
    GravaClausulaIn(14, 1);
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        EXPECT_TRUE(tela.imprimirConferenciaNFe({"Documento", "para", "Conferência"}, true));
        user.Close(tela);
    });
    ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarRomaneio();
    ASSERT_EQ(prints.Outputs.size(), 1u);
    const PdfReader pdf(prints.Document());
    pdf.SavePictures("Conferencia_fundo_pobreza");
    ASSERT_EQ(pdf.PageCount(), 2);
    const int devolucao = pdf.Text(1).contains("1522 / 1") ? 1 : 2;
    const QString venda = pdf.Text(3 - devolucao);
    // The totals: 358,08 of ICMS and 50,00 of ST, the fund's 50,32 and 10,00 apart. The picanha: 176,12 of ICMS at
    // 7 %; the hamburger: ten boxes at 101,0880, its 181,96 at 18 %. Each by the NCM of its fiscal classification, each
    // quantity with the four decimals of the company's NF-e.
    for (const char* trecho : {"358,08", "50,00", "02013000 000 KG 40,0000 62,9000 2.516,00 176,12 7,00",
                               "16025000 010 CX 10,0000 101,0880 1.010,88 181,96 18,00"})
        EXPECT_TRUE(venda.contains(QString::fromUtf8(trecho))) << trecho << "\n" << venda.toStdString();
    for (const char* trecho : {"408,40", "60,00", "226,44", "9,00", "32,4"})
        EXPECT_FALSE(venda.contains(QString::fromUtf8(trecho))) << trecho << "\n" << venda.toStdString();
    // A return of value moves no goods: every line of 1522 shows a quantity of 0.
    const QString devolvida = pdf.Text(devolucao);
    const int linhas = Scalar("SELECT COUNT(*) FROM TALVO_MAT.ITEM_NOTA_SAIDA I, TALVO_MAT.NOTA_SAIDA N WHERE "
                              "N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_PEDIDO = 8")
                           .AsInteger();
    EXPECT_EQ(devolvida.count(QRegularExpression(" 0,0000 [0-9.]+,[0-9]{4} ")), linhas) << devolvida.toStdString();
}

TEST_F(Comprovantes, AReceiptLineAndTheReceiptsTotalCarryTheLinesIcmsSt)
{
    SubstituicaoTributaria(*this);
    Comprovante({1521}, SoComprovante());
    const PdfReader pdf(prints.Document());
    const QString texto = pdf.Text(1);
    // The traseiro's 118,25 kg at 24,80 make 2.932,60, and its ST 3.082,60; the note 13.084,66 and 13.234,66.
    EXPECT_EQ(texto.count("3.082,60"), 2) << texto.toStdString();
    EXPECT_EQ(texto.count("Total: 13.234,66"), 2) << texto.toStdString();
    EXPECT_TRUE(texto.contains("a importância de R$ 13.234,66")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("13.084,66")) << texto.toStdString();
}

TEST_F(Comprovantes, TheReceiptsSumShowsItsUnitsOnlyWhenTheyAreSignificant)
{
    // Order 7's note is worth its one line's ICMS ST of 0,50.
    Sql("UPDATE TALVO_MAT.ITEM_NOTA_SAIDA SET VALOR_UNITARIO = 0, VALOR_ICMS_ST = DECODE(SEQUENCIAL_PRODUTO, 1, 0.5, 0) "
        "WHERE SEQUENCIAL_NOTA_SAIDA = (SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 7)");
    Comprovante({1521}, SoComprovante());
    const QString texto = PdfReader(prints.Document()).Text(1);
    EXPECT_TRUE(texto.contains("a importância de R$ ,50")) << texto.toStdString();
}

TEST_F(Comprovantes, TheCustomerIsCalledOnItsPrincipalAndCommercialLinesElseOnItsTelephoneAndMobile)
{
    Comprovante({1521, 1522}, SoComprovante());
    const PdfReader pdf(prints.Document());
    // 104 has both lines and a mobile that is not for receipts; 107 has no line of its own.
    EXPECT_TRUE(pdf.Text(1).contains("Fone:1832214500 / 1832214510")) << pdf.Text(1).toStdString();
    EXPECT_FALSE(pdf.Text(1).contains("18991234567"));
    EXPECT_TRUE(pdf.Text(2).contains("Fone:1839005107 / 43998761107")) << pdf.Text(2).toStdString();
}
