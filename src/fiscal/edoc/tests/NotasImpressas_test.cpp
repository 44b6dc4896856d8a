// The paper panel of a company without NF-e, whose invoices are printed on their categories' layouts, and the printer
// preference of the document server's console.
#include "fiscal/edoc/ImpressoesDocumentos.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocValidaNumeroNota.h"

#include "fiscal/edoc/tests/Certificado.h"
#include "fiscal/edoc/tests/ServidorEmpresa1.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "host/edoc/ServidorEdocLocal.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Pdf.h"
#include "testing/Peers.h"
#include "testing/PrintCapture.h"
#include "testing/Screen.h"
#include "testing/SharedData.h"

namespace {

/// The paper forms that the console asks the document prints for.
struct FormulariosGravados : ImpressoesDocumentos {
    void CertificadoInspecao(TF_eDoc&) override {}
    // Records the request instead of setting up a form, as "name widthxheight": a call with
    // "Custom", 18 and 18 is kept as "Custom 18x18". One entry per call, so the list also shows
    // how often the form was asked for.
    void SetCustomForm(const QString& nome, int largura, int altura) override
    {
        formularios << QString("%1 %2x%3").arg(nome).arg(largura).arg(altura);
    }
    QStringList formularios;
};

// The detail band prints once per invoice and the band under sub RBpp_ItemNota once per item. No
// paper size is given, only margins, so the size the tests check does not come from this text.
// VALOR_TOTAL_ITEM has no format, which is why item totals print without a thousands separator, as
// in 10152,06.
const char* const Layout = R"(report "Nota" source=RBpp_NotaFiscal margins=5
detail 20
  text 0 0 100 0 "NOTA {NUMERO_DOCUMENTO} - {CLIENTE}"
  text 0 5 100 0 "{RODAPE}"
sub RBpp_ItemNota
  detail 4
    text 0 0 150 0 "{DESC_ITEM} / {UNIDADE_MEDIDA} / {VALOR_TOTAL_ITEM}"
end
)";

// Each test starts with load list 1 invoiced, its two notes numbered and still in typing
// (situation D), and layout 1 on every sales category. Tests change the rows they need and then
// call Imprime, which drives the console. The results are read from three places: prints for the
// paper, formularios for the form requests and Situacoes for the database.
struct NotasImpressas : ScreenTest {
    void SetUp() override
    {
        // The order matters: the load list must be invoiced before there are notes to number, and
        // the layout row must exist before the categories point to it.
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
        Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
        // The invoices are numbered as typed: order 7's 1521, order 8's 1522.
        NumeraNotasDoRomaneio(*this, false);
        // The layout goes in as a bound parameter, so its quotes and line breaks need no SQL
        // escaping.
        Sql("INSERT INTO TALVO_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT) VALUES (1, 'Nota "
            "Fatura', :L)",
            {{"L", QString(Layout)}});
        // With no WHERE, layout 1 applies whatever category an order has. A test that wants
        // another layout overrides this afterwards.
        Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET ID_LAYOUT_NOTA_FISCAL = 1");
        // Only the address is handed over and the fixture keeps the object, so it has to be
        // withdrawn before the fixture is destroyed.
        instalarImpressoesDocumentos(&formularios);
    }

    // Runs before the members are destroyed. Without it the installed pointer would outlive
    // formularios and reach into the next test.
    void TearDown() override { instalarImpressoesDocumentos(nullptr); }

    /// "Imprime" on the panel with every note ticked; `confirma` answers the number's confirmation.
    void Imprime(const std::function<void()>& antes, bool confirma = true)
    {
        // gerenciarRomaneio takes no argument: load list 1 is set here, before the console opens.
        DefineClausulaIn(14, {1});
        // The handler is registered first because the console is modal: it runs inside the
        // gerenciarRomaneio call at the end, which returns once the handler has closed the screen.
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            EXPECT_TRUE(tela.Pnl_Impressao.Visible());
            user.Screenshot(tela, "TF_eDoc_painel_impressao");
            user.Click(tela.btnSelecionarTodos);
            // Registered before the print button is clicked, since the number dialog opens during
            // that click.
            user.ExpectModal<TF_eDocValidaNumeroNota>([&](TF_eDocValidaNumeroNota& dialogo) {
                // Copied out while the dialog is open, so that the test can check it after the
                // screens are gone.
                numeroConfirmado = dialogo.lblNumeroNota.Caption();
                user.Screenshot(dialogo, "TF_eDocValidaNumeroNota_impressao");
                user.Click(confirma ? dialogo.B_OK : dialogo.B_Cancela);
            });
            // The hook runs last before the click, which is the place to announce messages that
            // appear while printing. An empty function, passed as {}, is skipped, as calling one
            // would throw.
            if (antes)
                antes();
            user.Click(tela.btnImprimeNota);
            user.Close(tela);
        });
        ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarRomaneio();
    }

    QStringList Situacoes()
    {
        // Joins number and situation into one text per note, such as 1521D while in typing and
        // 1521A once printed. The join with NOTA_SAIDA leaves out invoices that do not belong to
        // load list 1.
        return SqlRows("SELECT F.NUMERO_DOCUMENTO || F.SITUACAO FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                       "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO = 1 ORDER BY 1");
    }

    FormulariosGravados formularios;
    // Collects the printed documents in Outputs, in printing order. It keeps adding for the whole
    // test, so a second Imprime adds to the results of the first.
    PrintCapture prints;
    QString numeroConfirmado;
};

} // namespace

TEST_F(NotasImpressas, EachInvoiceIsPrintedOnItsCategorysLayoutAndMarkedPrinted)
{
    Imprime({});
    // Two notes are ticked but the dialog shows the first number only; the second note follows
    // with 1522.
    EXPECT_EQ(numeroConfirmado, "1521");
    // A single entry for two invoices: the custom form is requested once per print run, not once
    // per note.
    EXPECT_EQ(formularios.formularios, QStringList{"Custom 18x18"});
    ASSERT_EQ(prints.Outputs.size(), 2u);
    // Outputs follow the numbers, so index 0 is order 7 with note 1521 and index 1 is order 8 with
    // note 1522. The text with load list, order and NF is not in the layout itself; it arrives
    // through the fields.
    for (int i = 0; i < 2; ++i) {
        const auto& saida = prints.Outputs[i];
        EXPECT_FALSE(saida.Previewed);
        EXPECT_EQ(saida.Document.Title, "Nota Fatura");
        const QString texto = saida.Text();
        EXPECT_TRUE(texto.contains(QString("NOTA %1 - ").arg(1521 + i))) << texto;
        EXPECT_TRUE(texto.contains(QString("EMBARQUE No.: 1 Pedido: %1 NF: %2").arg(7 + i).arg(1521 + i))) << texto;
        EXPECT_TRUE(texto.contains(" UNID. ") && texto.contains(" KG.")) << texto;
    }
    EXPECT_EQ(Situacoes(), (QStringList{"1521A", "1522A"}));
}

// The NF-e's items: one in kilograms shows its line's count as its quantity, one by the box its line's weight.
TEST_F(NotasImpressas, EachItemOfTheNFeIsALineOfItsCountDescriptionAndWeight)
{
    // Adds item 5000 to order 7's note: 2 boxes at 78 each, 156 in total, weighing 6.48. The
    // SELECT only supplies the key of that note.
    Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SAIDA (SEQUENCIAL_ITEM_NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, "
        "CODIGO_UNIDADE_MEDIDA, TIPO_UNIDADE_MEDIDA, QUANTIDADE, PESO_LIQUIDO, VALOR_UNITARIO, TOTAL_ITEM) "
        "SELECT 5000, SEQUENCIAL_NOTA_SAIDA, 8, 'CX', 'U', 2, 6.48, 78, 156 FROM TALVO_MAT.NOTA_SAIDA "
        "WHERE SEQUENCIAL_PEDIDO = 7");
    // Produces the row in TALVO_NFE.ITEM_NOTA from the item just inserted. The count at the end of
    // the test finds it by SEQUENCIAL_ITEM 5000.
    Sql("BEGIN TALVO_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(5000, 'F', 1); END;");

    Imprime({});
    ASSERT_EQ(prints.Outputs.size(), 2u);
    const QString texto = prints.Outputs[0].Text();
    // Everything before the first slash comes from DESC_ITEM: count, description and weight. The
    // last line is item 5000, with its 2, 6,48, CX and 156,00; the other two were already on the
    // note.
    for (const char* linha : {"8 UNID. PICANHA RESFRIADA 161,40 KG. / KG / 10152,06",
                              "120 UNID. TRASEIRO BOVINO COM OSSO 118,25 KG. / KG / 2932,60",
                              "2 UNID. HAMBÚRGUER BOVINO 36 X 90 G 6,48 KG. / CX / 156,00"})
        EXPECT_TRUE(texto.contains(linha)) << linha << "\n" << texto;

    // Written again, a line keeps its item.
    const QString itens = "SELECT COUNT(*) FROM TALVO_NFE.ITEM_NOTA WHERE SEQUENCIAL_ITEM = 5000";
    Sql("BEGIN TALVO_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(5000, 'F', 1); END;");
    // A second run for the same item must still leave one row; a plain insert would leave two and
    // print the line twice.
    EXPECT_EQ(SelectValue(itens).AsInteger(), 1);
}

namespace {

/// A layout that shows the kind, number, counterpart and category of the invoice and its total in words.
void LayoutDaFatura(ScreenTest& teste)
{
    // The \n sequences become real line breaks inside the SQL literal, which the layout needs
    // between its statements. Each text sits at its own height, so each comes out as a separate
    // line of the printed text. The row takes the fixed id 2, so a test can call this once and
    // must not insert another layout 2.
    teste.Sql(
        "INSERT INTO TALVO_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT) VALUES (2, 'Factura', "
        "'report \"F\" source=RBpp_NotaFiscal\ndetail 20\n  text 0 0 190 0 \"{TIPO} {NUMERO_DOCUMENTO} {CLIENTE} "
        "{DESC_CATEGORIA}\"\n  text 0 5 190 0 \"ES {VALOR_TOTAL_EXTENSO}\"\n  text 0 10 190 0 \"EN "
        "{VALOR_TOTAL_EXTENSO_INGLES}\"')");
}

} // namespace

TEST_F(NotasImpressas, TheTotalIsPrintedInSpanishAndEnglishWordsWithTheOrdersCurrency)
{
    LayoutDaFatura(*this);
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET ID_LAYOUT_NOTA_FISCAL = 2");
    // The currency word comes from the order's CODIGO_INDICE: 2 adds DÓLAR after the cents, and
    // NULL adds nothing.
    Sql("UPDATE TALVO_VEN.PEDIDO SET CODIGO_INDICE = 2 WHERE SEQUENCIAL_PEDIDO = 7");
    Sql("UPDATE TALVO_VEN.PEDIDO SET CODIGO_INDICE = NULL WHERE SEQUENCIAL_PEDIDO = 8");
    // 1015.5 checks that a single decimal becomes 50/100, and 1234567.89 takes the wording through
    // millions, thousands and units.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET VALOR_TOTAL = 1015.5 WHERE SEQUENCIAL_PEDIDO = 7");
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET VALOR_TOTAL = 1234567.89 WHERE SEQUENCIAL_PEDIDO = 8");
    Imprime({});
    ASSERT_EQ(prints.Outputs.size(), 2u);
    for (const auto& [saida, espanhol, ingles] :
         {std::tuple{0, "ES MIL QUINCE CON 50/100 DÓLAR", "EN ONE THOUSAND FIFTEEN AND 50/100 DÓLAR"},
          std::tuple{1, "ES UN MILLON DOSCIENTOS TREINTA Y CUATRO MIL QUINIENTOS SESENTA Y SIETE CON 89/100",
                     "EN ONE MILLION TWO HUNDRED THIRTY-FOUR THOUSAND FIVE HUNDRED SIXTY-SEVEN AND 89/100"}}) {
        const QString texto = prints.Outputs[saida].Text();
        EXPECT_TRUE(texto.contains(QString("Saída %1").arg(1521 + saida))) << texto;
        // Whole lines are compared, not parts of them. That is what proves that order 8 has no
        // currency, since any word after 89/100 would make the comparison fail.
        const QStringList linhas = texto.split('\n');
        EXPECT_TRUE(linhas.contains(espanhol) && linhas.contains(ingles)) << texto;
    }
}

// Order 7 goes abroad in two containers of one commercial invoice, of which the customer paid 1.000,00 in advance;
// order 8 is sold on a credit card, a condition of the credit type whose one instalment falls on the day.
TEST_F(NotasImpressas, AnExportInvoiceShowsItsShipmentAndIsOwedLessItsAdvanceAndTheSaleFollowsItsConditionsType)
{
    // The bars between the fields keep empty ones visible, so a missing value can be told from a
    // shifted one. The two amounts carry the format #,0.00 and therefore print with a thousands
    // separator, as in 1.000,00.
    Sql("INSERT INTO TALVO_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT) VALUES (3, 'Exportação', "
        "'report \"E\" source=RBpp_NotaFiscal\ndetail 10\n  text 0 0 190 0 \"{NUMERO_DOCUMENTO}|{CONDICAO_VENDA}|"
        "{PONTO_PARTIDA}|{PONTO_CHEGADA}\"\n  text 0 5 190 0 \"{REFERENCIA_PEDIDO}|{VALOR_ADIANTAMENTO:#,0.00}|{NAVIO}|"
        "{INCOTERMS}|{CONTAINER}|{NUMERO_INVOICE}|{VALOR_LIQUIDO:#,0.00}\"')");
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET ID_LAYOUT_NOTA_FISCAL = 3");
    Sql("UPDATE TALVO_VEN.ROMANEIO SET PONTO_PARTIDA = 'Presidente Prudente - SP', "
        "PONTO_CHEGADA = 'Porto de Paranaguá - PR' WHERE SEQUENCIAL_ROMANEIO = 1");
    // Both containers point to order 7 and invoice 9701, with advances of 600 and 400. DECODE
    // gives order 7 condition 1 and order 8 condition 97. The notes' own condition is cleared, so
    // that what is printed has to come from the order.
    SqlScript(R"(
UPDATE TALVO_VEN.ORDEM_VENDA SET NUMERO_REFERENCIA_CLIENTE = 'PO-7781' WHERE ID_ORDEM_VENDA = 1;
INSERT INTO TALVO_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE, NAVIO, INCOTERMS)
VALUES (9701, 1, 'INV-2027/03', 'MSC ALINA', 'FOB');
INSERT INTO TALVO_VEN.CONTAINER (SEQUENCIAL_CONTAINER, SEQUENCIAL_PEDIDO, ID_INVOICE, NUMERO_CONTAINER, VALOR_ADIANTAMENTO)
SELECT 9701, 7, 9701, 'MSCU4455667', 600 FROM DUAL UNION ALL
SELECT 9702, 7, 9701, 'MSCU4455668', 400 FROM DUAL;
UPDATE TALVO_MAT.NOTA_SAIDA SET VALOR_TOTAL = 5000 WHERE SEQUENCIAL_PEDIDO = 7;
UPDATE TALVO_MAT.NOTA_SAIDA SET VALOR_TOTAL = 1234.5 WHERE SEQUENCIAL_PEDIDO = 8;
INSERT INTO TALVO_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO,
                                          TIPO_CONDICAO)
VALUES (97, 970, 'Cartão de Crédito', 1);
INSERT INTO TALVO_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, NUMERO_PARCELA, QUANTIDADE_DIAS, PERCENTUAL)
VALUES (97, 1, 0, 100);
UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_CONDICAO_PAGAMENTO = DECODE(SEQUENCIAL_PEDIDO, 7, 1, 97)
 WHERE SEQUENCIAL_PEDIDO IN (7, 8);
UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_CONDICAO_PAGAMENTO = NULL WHERE SEQUENCIAL_PEDIDO IN (7, 8);
)");
    Imprime({});
    ASSERT_EQ(prints.Outputs.size(), 2u);
    PdfReader(prints.Outputs[0].Document).SavePictures("nota-exportacao");
    const QStringList exportacao = prints.Outputs[0].Text().split('\n');
    EXPECT_TRUE(exportacao.contains("1521|CONTADO|Presidente Prudente - SP|Porto de Paranaguá - PR"))
        << exportacao.join('\n');
    // The advances are summed, 600 + 400 = 1.000,00, and taken from the total, 5.000,00 - 1.000,00
    // = 4.000,00. The two container numbers share one field, separated by a comma, and the invoice
    // still prints once.
    EXPECT_TRUE(exportacao.contains("PO-7781|1.000,00|MSC ALINA|FOB|MSCU4455667, MSCU4455668|INV-2027/03|4.000,00"))
        << exportacao.join('\n');
    const QStringList cartao = prints.Outputs[1].Text().split('\n');
    // The instalment is due in 0 days, yet the sale prints as CREDITO: the condition's type
    // decides, not the days. The departure and arrival points belong to the load list, so this
    // note shows them too.
    EXPECT_TRUE(cartao.contains("1522|CREDITO|Presidente Prudente - SP|Porto de Paranaguá - PR")) << cartao.join('\n');
    // Six empty fields come before the net value. An order without containers prints a blank
    // advance rather than 0,00, and its net value is the full 1.234,50.
    EXPECT_TRUE(cartao.contains("||||||1.234,50")) << cartao.join('\n');
}

TEST_F(NotasImpressas, AnIncomingInvoicePrintsOnTheLayoutOfItsEntryNotesCategory)
{
    LayoutDaFatura(*this);
    // Only this entry category uses layout 2. The sales categories stay on layout 1, titled "Nota
    // Fatura", so the title "Factura" below shows which category was followed.
    Sql("INSERT INTO TALVO_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ID_LAYOUT_NOTA_FISCAL) "
        "VALUES (900, 'ENTRADA DE PRODUTOR', 2)");
    // MIN without GROUP BY yields exactly one row, so one entry note is created for a supplier
    // that already exists.
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_EMPRESA, "
        "SEQUENCIAL_CATEGORIA_ENTRADA, VALOR_TOTAL, CODIGO_INDICE) "
        "SELECT 9000, 77, MIN(CODIGO_FORNECEDOR), 1, 900, 100, 2 FROM TALVO_MAT.FORNECEDOR");
    // SEQUENCIAL_NOTA 9000 links the invoice to the entry note, and TIPO_DOCUMENTO 0 makes it
    // print as "Entrada". It has to be in situation D, as other situations are refused for
    // printing.
    Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, "
        "SITUACAO, FORMA_EMISSAO, ESPECIE, CODIGO_EMPRESA) VALUES (9001, 1601, 9000, 0, 'D', 1, 'NFE', 1)");
    const QString fornecedor =
        Scalar("SELECT F.RAZAO_SOCIAL FROM TALVO_MAT.FORNECEDOR F, TALVO_MAT.NOTA_ENTRADA N "
               "WHERE F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR AND N.SEQUENCIAL_NOTA_ENTRADA = 9000")
            .AsString();
    // Nothing is ticked here: opened for a single invoice, the console prints that one directly.
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        user.ExpectModal<TF_eDocValidaNumeroNota>([&](TF_eDocValidaNumeroNota& dialogo) { user.Click(dialogo.B_OK); });
        user.Click(tela.btnImprimeNota);
        user.Close(tela);
    });
    ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarNFe(9001);
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_EQ(prints.Outputs[0].Document.Title, "Factura");
    const QString texto = prints.Outputs[0].Text();
    EXPECT_TRUE(texto.contains("Entrada 1601 " + fornecedor + " ENTRADA DE PRODUTOR")) << texto;
    EXPECT_TRUE(texto.contains("EN ONE HUNDRED AND 00/100 DÓLAR")) << texto;
    EXPECT_EQ(Scalar("SELECT SITUACAO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 9001").AsString(), "A");
}

TEST_F(NotasImpressas, WithoutTheDocumentPrintsTheCustomFormIsThePaperOfTheLayout)
{
    // Withdraws the object that SetUp installed, so that printing has nobody to ask for the form.
    instalarImpressoesDocumentos(nullptr);
    Imprime({});
    ASSERT_EQ(prints.Outputs.size(), 2u);
    // The same form as "Custom 18x18", here in the paper's unit, which is ten times smaller: 18
    // becomes 180.
    EXPECT_DOUBLE_EQ(prints.Outputs[0].Document.Pages[0].Paper().Width, 180);
    EXPECT_DOUBLE_EQ(prints.Outputs[0].Document.Pages[0].Paper().Height, 180);
}

TEST_F(NotasImpressas, NothingIsPrintedWithoutTheNumbersConfirmationOrForAnInvoiceAlreadyPrinted)
{
    // Cancelling the first number stops the whole run, so both notes stay in situation D.
    Imprime({}, false);
    EXPECT_TRUE(prints.Outputs.empty());
    EXPECT_EQ(Situacoes(), (QStringList{"1521D", "1522D"}));

    // With 1522 printed and 1521 still in typing, ticking both is refused as a whole: 1521 is not
    // printed either.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE NUMERO_DOCUMENTO = 1522");
    DefineClausulaIn(14, {1});
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        user.Click(tela.btnSelecionarTodos);
        user.Expect("Atenção! Somente é permitido imprimir Notas em Digitação!");
        user.Click(tela.btnImprimeNota);
        user.Click(tela.btnDesmarcarTodos);
        // The trailing space belongs to the expected message.
        user.Expect("Atenção! Selecione uma nota para prosseguir! ");
        user.Click(tela.btnImprimeNota);
        user.Close(tela);
    });
    ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarRomaneio();
    EXPECT_TRUE(prints.Outputs.empty());
}

TEST_F(NotasImpressas, FiftyInvoicesArePrintedAtOnceAndNoMore)
{
    // Creates ids 9001 to 9051, one more than the limit. They hang on no load list, so the test
    // writes the selection itself instead of ticking notes on the screen.
    Sql("BEGIN FOR I IN 1 .. 51 LOOP INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, TIPO_DOCUMENTO, SITUACAO, "
        "FORMA_EMISSAO, ESPECIE, CODIGO_EMPRESA) VALUES (9000 + I, 1, 'D', 1, 'NFE', 1); END LOOP; END;");
    DefineClausulaIn(14, {1});
    user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
        for (int quantas : {50, 51}) {
            // Each round starts from an empty selection; otherwise the second would add its 51 ids
            // to the 50 already there.
            LimpaClausulaIn(1);
            for (int i = 1; i <= quantas; ++i)
                GravaClausulaIn(1, 9000 + i);
            // The query has to be read again after the clause changes, as validarSelecaoImpressao
            // works on the selected notes.
            tela.Q_NFeSelecionada.Reopen();
            // 50 passes without a message and 51 is the first count refused, so the message is
            // expected in that round only.
            if (quantas > 50)
                user.Expect("Atenção! Envio não permitido, selecione no máximo 50 Notas");
            EXPECT_EQ(tela.validarSelecaoImpressao(), quantas == 50);
        }
        user.Close(tela);
    });
    ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarRomaneio();
}

TEST_F(NotasImpressas, AFailingLayoutIsShownAndTheInvoicesPrintedBeforeItStayPrinted)
{
    // Order 8's invoice is of the exchange category, whose layout cannot be read, and then of none.
    Sql("INSERT INTO TALVO_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT) VALUES (2, 'Quebrado', "
        "'report \"X\" source=RBpp_NotaFiscal\ndetail 5\n  texto 0 0 10 0 \"?\"')");
    // Only order 8's note moves to category 3. Order 7's keeps layout 1 and prints first, which
    // makes the failure fall on the second note.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 3 WHERE SEQUENCIAL_PEDIDO = 8");
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET ID_LAYOUT_NOTA_FISCAL = 2 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 3");

    // The message has to contain the word that the layout reader does not know.
    Imprime([&] { user.Expect("texto"); });
    EXPECT_EQ(prints.Outputs.size(), 1u);
    // Each note is marked as it is printed: the failure on 1522 does not undo 1521.
    EXPECT_EQ(Situacoes(), (QStringList{"1521A", "1522D"}));

    // Puts 1521 back in typing. Left in situation A, it would have the selection refused before
    // any layout was looked up.
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'D'");
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET ID_LAYOUT_NOTA_FISCAL = NULL WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 3");
    const QString categoria =
        Scalar("SELECT DESCRICAO FROM TALVO_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 3").AsString();
    Imprime([&] { user.Expect("Layout não cadastrado na Categoria " + categoria + "! Por favor, verifique!"); });
    EXPECT_EQ(Situacoes(), (QStringList{"1521A", "1522D"}));
}

namespace {

/// Company 1 through a document server of this machine, whose printers are offered to the user.
struct PreferenciaImpressao : ScreenTest {
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        // The printer list has padded names, a blank entry and a trailing separator. The console
        // has to offer three names from it: the default, HP1 and HP2.
        servidor = ServidorEmpresa1(*this, "Impressora Padrão eDoc; HP1;  ;HP2;");
        // An invoice for the console to open on; these tests print nothing.
        Sql("INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, TIPO_DOCUMENTO, SITUACAO, FORMA_EMISSAO, ESPECIE, "
            "CODIGO_EMPRESA) VALUES (7001, 1, 'D', 1, 'NFE', 1)");
    }

    void Console(const std::function<void(TF_eDoc&)>& passos)
    {
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            // The preference is written when the screen closes, so Preferencia shows the result
            // only after Console has returned.
            passos(tela);
            user.Close(tela);
        });
        ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarNFe(7001);
    }

    QString Preferencia()
    {
        // Gives the flag and the printer as one text, such as 1|HP2, or an empty text when the
        // user has no row. It goes through the employee record, comparing user names in upper
        // case.
        return SqlRows("SELECT P.UTILIZA_IMPRESSAO_EDOC || '|' || P.IMPRESSORA FROM TALVO.USUARIO_PREFERENCIAS P, "
                       "TALVO_RH.FUNCIONARIO F WHERE F.ID_ENTIDADE = P.ID_ENTIDADE AND UPPER(F.USERNAME) = :U",
                       {{"U", UsuarioBanco().toUpper()}})
            .join(',');
    }

    ServicosEdocExemplo servicos;
    // Declared after servicos and therefore destroyed first, so the server goes away while the
    // services still exist.
    std::unique_ptr<ServidorEdocLocal> servidor;
};

} // namespace

TEST_F(PreferenciaImpressao, TheUsersChoiceAmongTheCompanysPrintersIsSavedOnClose)
{
    ASSERT_EQ(Preferencia(), "");
    Console([&](TF_eDoc& tela) {
        EXPECT_FALSE(tela.CheckUtilizaImpressaoEdoc.Checked());
        EXPECT_FALSE(tela.ComboBoxImpressoras.Visible());
        user.Check(tela.CheckUtilizaImpressaoEdoc, true);
        QStringList impressoras;
        for (const Choice& item : tela.ComboBoxImpressoras.Items())
            impressoras << item.caption;
        EXPECT_EQ(impressoras, (QStringList{"Impressora Padrão eDoc", "HP1", "HP2"}));
        // The first stands for the server's own default.
        EXPECT_EQ(tela.ImpressoraEdocSelecionada(), "");
        user.Pick(tela.ComboBoxImpressoras, "HP2");
        EXPECT_EQ(tela.ImpressoraEdocSelecionada(), "HP2");
        user.Screenshot(tela, "TF_eDoc_preferencia_impressao");
    });
    EXPECT_EQ(Preferencia(), "1|HP2");

    // Shown again, the choice is there; a printer no longer offered gives the first.
    Console([&](TF_eDoc& tela) {
        EXPECT_TRUE(tela.CheckUtilizaImpressaoEdoc.Checked());
        EXPECT_EQ(tela.ComboBoxImpressoras.Text(), "HP2");
    });
    // HP2, the saved choice, is no longer in the list.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET IMPRESSORAS_EDOC = 'Padrão;HP1' WHERE CODIGO_EMPRESA = 1");
    Console([&](TF_eDoc& tela) {
        EXPECT_EQ(tela.ComboBoxImpressoras.Text(), "Padrão");
        user.Check(tela.CheckUtilizaImpressaoEdoc, false);
        EXPECT_FALSE(tela.ComboBoxImpressoras.Visible());
        EXPECT_EQ(tela.ImpressoraEdocSelecionada(), "");
    });
    // Unticking also clears the saved printer name, so nothing follows the bar.
    EXPECT_EQ(Preferencia(), "0|");
}

TEST_F(PreferenciaImpressao, AUserWhoIsNoEmployeeLeavesNoPreferenceBehind)
{
    // The preference is read back by the user's employee record: one kept without it would be nobody's.
    Sql("UPDATE TALVO_RH.FUNCIONARIO SET USERNAME = 'OUTRO' WHERE UPPER(USERNAME) = :U",
        {{"U", UsuarioBanco().toUpper()}});
    // Counts the whole table, because Preferencia joins the employee and would not show a row left
    // without one.
    const int antes = Scalar("SELECT COUNT(*) FROM TALVO.USUARIO_PREFERENCIAS").AsInteger();
    Console([&](TF_eDoc& tela) {
        user.Check(tela.CheckUtilizaImpressaoEdoc, true);
        user.Pick(tela.ComboBoxImpressoras, "HP2");
    });
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO.USUARIO_PREFERENCIAS").AsInteger(), antes);
}

TEST_F(PreferenciaImpressao, TheLocalConsoleHasNoPrinterChoice)
{
    // With this value the printer group is hidden, and closing the screen writes no preference
    // row.
    Sql("UPDATE TALVO_NFE.PARAMETROS SET MENSAGEIRO = 'C' WHERE CODIGO_EMPRESA = 1");
    Console([&](TF_eDoc& tela) { EXPECT_FALSE(tela.GroupImpressao.Visible()); });
    EXPECT_EQ(Preferencia(), "");
}

TEST_F(NotasImpressas, TheConsoleOfPaperInvoicesAsksNoDocumentServerOrEngineAndShowsOnlyThePrintPanel)
{
    // The company has no document server, nor a certificate for its engine: nothing of theirs is asked for. Its trips
    // are monitored, but the monitoring sends the trip's notes from the panel of the electronic documents.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R' "
        "WHERE CODIGO_EMPRESA = 1");
    // Both values must give the same screen, and the trace names the one that failed.
    for (const char* mensageiro : {"L", "M"}) {
        SCOPED_TRACE(mensageiro);
        Sql("UPDATE TALVO_NFE.PARAMETROS SET MENSAGEIRO = :M, EDOC_HOST = NULL, EDOC_DELIMITADOR = NULL "
            "WHERE CODIGO_EMPRESA = 1",
            {{"M", mensageiro}});
        DefineClausulaIn(14, {1});
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            EXPECT_TRUE(tela.Pnl_Impressao.Visible());
            // The print panel's receipts button, beside the action panel's "Comprovantes".
            EXPECT_EQ(tela.btnComprovantePy.Caption(), QString("Comprovante"));
            for (const TControl* oculto : std::initializer_list<const TControl*>{
                     &tela.GroupOperacoes, &tela.GroupBoxEdoc, &tela.pnlVerificaCertificado,
                     &tela.pnlStatusComunicacaoManager, &tela.btnReenviaEmail, &tela.btnExportaXml,
                     &tela.btnTermoCompromisso, &tela.btnMonitoramento})
                EXPECT_FALSE(oculto->Visible());
            // The typed notes still take their observations.
            EXPECT_TRUE(tela.GroupExtras.Visible());
            EXPECT_TRUE(tela.btnObservacoes.Visible());
            // Where the cancel of a printed invoice tells why it failed.
            EXPECT_TRUE(tela.GroupBoxProgresso.Visible());
            EXPECT_EQ(tela.lblSefaz.Caption(), QString());
            EXPECT_FALSE(tela.FSemControle);
            user.Close(tela);
        });
        // Opened without ComCertificado, unlike the other tests, because the paper console must
        // not ask for a certificate.
        criarGerenciadorEdoc(0, 1).gerenciarRomaneio();

        // A single invoice has no observations to take here: no extras at all.
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            EXPECT_TRUE(tela.Pnl_Impressao.Visible());
            EXPECT_FALSE(tela.GroupExtras.Visible());
            EXPECT_FALSE(tela.GroupBoxEdoc.Visible());
            user.Close(tela);
        });
        // MIN just picks one of the load list's notes.
        criarGerenciadorEdoc(0, 1).gerenciarNFe(
            Scalar("SELECT MIN(ID_NOTA_FISCAL) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1").AsInteger());
    }
}

TEST_F(NotasImpressas, ACompanyThatDoesNotSayItIssuesNFeOpensTheConsoleOnThePrintPanel)
{
    // The steps build on each other: first the parameter is NULL, then the whole row is gone. Both
    // must act like UTILIZA_NFE = 0.
    for (const char* sem : {"UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_NFE = NULL WHERE CODIGO_EMPRESA = 1",
                            "DELETE FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"}) {
        SCOPED_TRACE(sem);
        Sql(sem);
        DefineClausulaIn(14, {1});
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            EXPECT_TRUE(tela.Pnl_Impressao.Visible());
            EXPECT_FALSE(tela.GroupOperacoes.Visible());
            EXPECT_FALSE(tela.pnlVerificaCertificado.Visible());
            user.Close(tela);
        });
        criarGerenciadorEdoc(0, 1).gerenciarRomaneio();
    }
}
