// The prints of the incoming-invoice list's current invoice, called as the list's operations call them.
#include "prints/notaentrada/ImpressoesNotaEntrada.h"
#include "prints/notaentrada/U_Nota_Entrada_Impressao.h"
#include "prints/notaentrada/U_Rel_Nota_Entrada_Unica.h"

#include "frame/dialogs/U_Login_Confirmacao.h"
#include "platform/core/Format.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "testing/Paths.h"
#include "testing/Pdf.h"
#include "testing/PrintCapture.h"
#include "testing/Screen.h"

#include <QDir>

namespace {

/// Note 103 is closed: 100 CX of material 902 for 3.180,00, delivering purchase order 71.
struct ImpressoesNotaEntrada : ScreenTest {
    // Opened for each test before its body runs; the print functions are then called directly on
    // it.
    TF_Nota_Entrada_Novo& lista = Open(F_Nota_Entrada_Novo);
    // Keeps what is printed, so that the tests can read it through Last and Outputs.
    PrintCapture prints;

    // Note 103 is closed, so the search has to include closed invoices. Searching also reads the
    // rows again, which brings in changes made by Sql in the meantime.
    void Escolhe(int nota)
    {
        for (TCheckBox* caixa : {&lista.CkbFechadas, &lista.CkbCanceladas, &lista.CkbDenegadas})
            user.Check(*caixa);
        user.Click(lista.btnLocaliza);
        user.PickRow(lista.grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", nota});
    }
    /// Where a print is kept to be looked at, beside the screens' pictures.
    static QString Pdf(const QString& nome) { return KeptPath("screens/" + nome + ".pdf"); }
    /// The login that the receipt asks for, whose user cannot be changed.
    void ConfirmaSenha(const QString& senha)
    {
        // The handler is set up now and runs when the login opens, after this method has returned;
        // hence senha is captured by copy.
        user.ExpectModal<TF_Login_Confirmacao>([=, this](TF_Login_Confirmacao& login) {
            EXPECT_FALSE(login.Usuario.Enabled());
            user.Type(login.Senha, senha);
            user.Click(login.B_OK);
        });
    }
    /// What is drawn past the side margins, each as its text or its kind and where it ends.
    static QStringList ForaDasMargens(const PrintDocument& documento, double margem)
    {
        // Slack for rounding: with a margin of 10, a mark may start at 9.95, and on paper 297 mm
        // wide it may end at 287.05.
        constexpr double folga = 0.05;
        QStringList fora;
        for (const PrintCanvas& pagina : documento.Pages)
            for (const PrintMark& marca : pagina.Marks()) {
                if (marca.Box.X >= margem - folga && marca.Box.Right() <= pagina.Paper().Width - margem + folga)
                    continue;
                // Null for a mark that is not a line of text, which is then listed as a drawing.
                const auto* texto = std::get_if<PrintMark::TextLine>(&marca.What);
                fora << QString("%1 (%2 to %3 mm)")
                            .arg(texto ? texto->Text : QString("a drawing"))
                            .arg(marca.Box.X, 0, 'f', 1)
                            .arg(marca.Box.Right(), 0, 'f', 1);
            }
        return fora;
    }
    Variant Gravado(const QString& coluna)
    {
        // Reads the table and not the list's dataset, so it shows what was really saved.
        return BuscaCampo("TALVO_MAT.NOTA_ENTRADA", coluna, "SEQUENCIAL_NOTA_ENTRADA", 103);
    }
};

} // namespace

TEST_F(ImpressoesNotaEntrada, TheSummaryNeedsAnExistingDestinationAndListsTheMaterialsWithTheirAverageCost)
{
    Escolhe(103);
    // The expected cost is asked of the database instead of being written here as a number. It is
    // formatted below like the report's own column.
    const double custo = SelectValue("SELECT TALVO_MAT.CUSTO_MEDIO(902, SYSDATE, 1) FROM DUAL").AsFloat();
    // Capturing by reference works because the handler runs inside BtnImprime1Click, while this
    // body's variables still exist.
    user.ExpectModal<TF_Rel_Nota_Entrada_Unica>([&](TF_Rel_Nota_Entrada_Unica& dialogo) {
        EXPECT_EQ(dialogo.NotaEntradaID.Text(), lista.Q_Nota_Entrada["NOTA_ENTRADA"].AsString());
        EXPECT_EQ(dialogo.EmpresaOrigemID.Text(), "1");
        EXPECT_FALSE(dialogo.EmpresaOrigemRazaoSocial.Text().isEmpty());

        // Announced before the click that raises it. The three tries are an empty code, an unknown
        // one and an existing one.
        user.Expect("A empresa destino deve ser informada!");
        user.Click(dialogo.B_Visualiza);
        // The refusal names the field, and the focus goes there.
        EXPECT_TRUE(dialogo.EmpresaDestinoID.Focused());
        user.TypeAndLeave(dialogo.EmpresaDestinoID, "77");
        // Leaving the field has already looked up 77 and found nothing; the print below is refused
        // on that result.
        EXPECT_EQ(dialogo.EmpresaDestinoRazaoSocial.Text(), "");
        user.Expect("A empresa 77 não existe.");
        user.Click(dialogo.B_Visualiza);

        user.TypeAndLeave(dialogo.EmpresaDestinoID, "1");
        EXPECT_FALSE(dialogo.EmpresaDestinoRazaoSocial.Text().isEmpty());
        user.Screenshot(dialogo);
        user.Click(dialogo.B_Visualiza);
        // Previewing leaves the dialog open, so it is closed here to let BtnImprime1Click return.
        user.Close(dialogo);
    });
    BtnImprime1Click(lista);

    ASSERT_TRUE(prints.Last().Previewed);
    const QString texto = prints.Last().Text();
    // Material 902 appears as 00902 because the column's mask has five digits.
    for (const QString& esperado :
         {QString("Nota de Entrada"), QString("M A T E R I A I S"), QString("C.Médio"), QString("00902"),
          QString("100,00"), QString("3.180,00"), FormatFloat("###,##0.00", custo)})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    // Captions and columns stand where the form draws them, measured from the left margin of 10 mm: the last box and
    // the average cost reach 195 mm, past the right margin.
    const PdfReader pdf(prints.Last().Document);
    // Each text is measured by one edge, the left or the right, and the other is given as 0.
    struct Lugar {
        const char* texto;
        double esquerda, direita;
    };
    for (const Lugar& lugar : {Lugar{"Número", 2.4, 0}, Lugar{"Material", 15.3, 0}, Lugar{"Unid.", 134.9, 0},
                               Lugar{"C.Médio", 0, 175.2 + 19.1}, Lugar{"00902", 0, 14.3}}) {
        const MmRect onde = pdf.Find(lugar.texto);
        // Número should start at 12.4, which is 10 + 2.4. The right-aligned 00902 should end at
        // 24.3 and C.Médio at 204.3.
        if (lugar.esquerda > 0)
            EXPECT_NEAR(onde.X, 10 + lugar.esquerda, 0.3) << lugar.texto;
        else
            EXPECT_NEAR(onde.Right(), 10 + lugar.direita, 0.3) << lugar.texto;
    }
    // The title in Tahoma, or the face that stands in for it where it is not installed; the rest in Arial's metrics.
    const QString titulo = pdf.FontOf("Nota de Entrada");
    EXPECT_TRUE(titulo.contains("Tahoma") || titulo.contains("DejaVuSans")) << titulo.toStdString();
    EXPECT_TRUE(pdf.FontOf("M A T E R I A I S").contains("LiberationSans"));
    // Kept for a person to look at; nothing is checked on these files.
    prints.Last().Document.SavePdf(Pdf("Rel_Nota_Entrada_Unica"));
    pdf.SavePictures("Rel_Nota_Entrada_Unica");
}

TEST_F(ImpressoesNotaEntrada, ThePrintDialogKeepsWhatTheBillingMethodAsksAndSavesIt)
{
    Escolhe(103);
    // Without NF-e neither the warning nor the early return applies, so OK reaches the configured
    // routine.
    lista.utiliza_nfe = 0;
    // The routine named here cannot be loaded, and its error message shows that the operation got
    // past the dialog to the print call.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = 'METODO_C', IMPRIME_NOTA_ENTRADA = 'NaoExiste'");
    // Cattle farms: no customer is asked; the property is typed, and an empty one clears the invoice's.
    user.ExpectModal<TF_Nota_Entrada_Impressao>([&](TF_Nota_Entrada_Impressao& dialogo) {
        EXPECT_FALSE(dialogo.DBEdit1.Visible());
        EXPECT_TRUE(dialogo.Edit_Propriedade.Visible());
        user.TypeAndLeave(dialogo.Edit_Propriedade, "2");
        EXPECT_EQ(dialogo.Lb_Propriedade.Caption(), "SÍTIO SANTA RITA");
        user.Screenshot(dialogo);
        // Announced here although it comes after the dialog closes, because the test has no turn
        // between OK and the message.
        user.Expect("Não foi possível executar a impressão da nota!");
        user.Click(dialogo.B_OK);
    });
    b_imprime_notaClick(lista);
    // OK hands the property to the list as well as to the table.
    EXPECT_EQ(lista.PropriedadeRuralImpressao, 2);
    EXPECT_EQ(Gravado("ID_PROPRIEDADE_RURAL").AsInteger(), 2);

    user.ExpectModal<TF_Nota_Entrada_Impressao>([&](TF_Nota_Entrada_Impressao& dialogo) {
        // FormShow loads the property that the first run saved.
        EXPECT_EQ(dialogo.Edit_Propriedade.Text(), "2");
        user.TypeAndLeave(dialogo.Edit_Propriedade, "");
        EXPECT_EQ(dialogo.Lb_Propriedade.Caption(), "");
        user.Click(dialogo.B_Cancela);
    });
    b_imprime_notaClick(lista);
    // Leaving the emptied field cleared the property in the row but not in the table, and Cancel
    // put the list's value back to 0.
    EXPECT_EQ(lista.PropriedadeRuralImpressao, 0);
    EXPECT_EQ(Gravado("ID_PROPRIEDADE_RURAL").AsInteger(), 2) << "Cancel writes nothing";
    // The row is still in edit with its property cleared; this drops the change before the next
    // search.
    lista.Q_Nota_Entrada.Cancel();

    // Producers: an invoice without a customer is a general one, and is refused until a registered one is given.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = 'METODO_A'");
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_CLIENTE = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = 103");
    // The list must read the row again to see that the statement above removed its customer.
    user.Click(lista.btnLocaliza);
    user.PickRow(lista.grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 103});
    const Variant cliente = SelectValue("SELECT MIN(CODIGO_CLIENTE) FROM TALVO_FIN.CLIENTE");
    user.ExpectModal<TF_Nota_Entrada_Impressao>([&](TF_Nota_Entrada_Impressao& dialogo) {
        EXPECT_TRUE(dialogo.DBEdit1.Visible());
        EXPECT_EQ(lista.TipoClienteImpressao, "G");
        // The missing customer is refused before anything is saved and the dialog stays open, so
        // the same dialog can then be given a customer and accepted.
        user.Expect("Cliente não cadastrado !");
        user.Click(dialogo.B_OK);
        user.TypeAndLeave(dialogo.DBEdit1, cliente.AsString());
        EXPECT_FALSE(dialogo.DBText1.Caption().isEmpty());
        user.Expect("Não foi possível executar a impressão da nota!");
        user.Click(dialogo.B_OK);
    });
    b_imprime_notaClick(lista);
    EXPECT_EQ(Gravado("CODIGO_CLIENTE"), cliente);
    // Method A loads the invoice's property into the edit and OK writes it back, so 2 survives.
    EXPECT_EQ(Gravado("ID_PROPRIEDADE_RURAL").AsInteger(), 2);

    // Any other method asks for no property, and the invoice keeps the one it has: the dialog hides it.
    for (const char* metodo : {"METODO_B", ""}) {
        SCOPED_TRACE(metodo);
        Sql("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = :M", {{"M", metodo}});
        user.ExpectModal<TF_Nota_Entrada_Impressao>([&](TF_Nota_Entrada_Impressao& dialogo) {
            EXPECT_FALSE(dialogo.Edit_Propriedade.Visible());
            user.Expect("Não foi possível executar a impressão da nota!");
            user.Click(dialogo.B_OK);
        });
        b_imprime_notaClick(lista);
        // It was 2 after method A's run; FormShow has reset it, and the empty edit gave OK nothing
        // to put there.
        EXPECT_EQ(lista.PropriedadeRuralImpressao, 0);
        EXPECT_EQ(Gravado("ID_PROPRIEDADE_RURAL").AsInteger(), 2);
    }
}

TEST_F(ImpressoesNotaEntrada, ACustomerWithoutTaxNumberTakesTheSuppliersWhenACustomerHasIt)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = 'METODO_B', IMPRIME_NOTA_ENTRADA = 'NaoExiste'");
    const Variant cliente = SelectValue("SELECT MIN(CODIGO_CLIENTE) FROM TALVO_FIN.CLIENTE");
    const Variant outro = SelectValue("SELECT MAX(CODIGO_CLIENTE) FROM TALVO_FIN.CLIENTE");
    // Two customers are needed: one to go without a tax number, the other to carry the supplier's.
    ASSERT_NE(cliente, outro);
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_CLIENTE = :C WHERE SEQUENCIAL_NOTA_ENTRADA = 103", {{"C", cliente}});
    const QString cgc =
        SelectValue("SELECT F.CGC FROM TALVO_MAT.FORNECEDOR F, TALVO_MAT.NOTA_ENTRADA N "
                    "WHERE F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR AND N.SEQUENCIAL_NOTA_ENTRADA = 103")
            .AsString();
    ASSERT_FALSE(cgc.isEmpty());
    Sql("UPDATE TALVO_FIN.CLIENTE SET CGC = :G WHERE CODIGO_CLIENTE = :C", {{"G", cgc}, {"C", outro}});
    // A tax number made only of blanks is as missing as an empty one.
    for (const Variant& proprio : {Variant(), Variant("   ")}) {
        // Traced by length, 0 or 3, since the two values would look alike in a message.
        SCOPED_TRACE(proprio.AsString().size());
        Sql("UPDATE TALVO_FIN.CLIENTE SET CGC = :G WHERE CODIGO_CLIENTE = :C", {{"G", proprio}, {"C", cliente}});
        // Chosen again on each round, so that the row carries the tax number just set.
        Escolhe(103);
        lista.utiliza_nfe = 0;
        user.ExpectModal<TF_Nota_Entrada_Impressao>([&](TF_Nota_Entrada_Impressao& dialogo) {
            user.Expect("Não foi possível executar a impressão da nota!");
            user.Click(dialogo.B_OK);
        });
        b_imprime_notaClick(lista);
        // Checked in the list's row, which is where B_OKClick puts the number it finds.
        EXPECT_EQ(lista.Q_Nota_Entrada["CGC_CLIENTE"].AsString(), cgc);
    }
}

TEST_F(ImpressoesNotaEntrada, TheReceiptListsTheOrdersTheirBuyersAndAuthorisersAndWhoReceived)
{
    // Note 1803 delivers order 2026/71, approved at a normal level and bought by VENDAS, and here also 2025/40.
    Sql("UPDATE TALVO_MAT.ORDEM_COMPRA SET TIPO_ALCADA = 'N', SEQUENCIAL_ALCADA = 5 WHERE SEQUENCIAL_ORDEM_COMPRA = 71");
    Sql("UPDATE TALVO_MAT.ITEM_COMPRA SET USUARIO = 'VENDAS' WHERE SEQUENCIAL_ITEM_COMPRA = 71031");
    Sql("INSERT INTO TALVO_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, "
        "ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (1032, 103, 2025, 40)");
    // This second order is at special level 7, which has no users until later in the test. Order
    // 71 is at normal level 5, whose user is added next.
    Sql("INSERT INTO TALVO_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
        "TIPO_ALCADA, SEQUENCIAL_ALCADA) VALUES (72, 2025, 40, 'E', 7)");
    Sql("INSERT INTO TALVO_MAT.USUARIO_ALCADA (SEQUENCIAL_ALCADA, CODIGO_USUARIO) VALUES (5, 'GERENTE')");
    Escolhe(103);

    // The special level has no users: the normal level's are listed all the same.
    ConfirmaSenha("admin");
    // Accepts the printer dialog, which comes after the login. Both answers must be ready before
    // the call, since it does not return between them.
    prints.Confirm();
    b_reciboClick(lista);
    QString texto = prints.Last().Text();
    // The orders print as number/year, joined in one caption. ADMIN is the user of the login, put
    // in the receiver's caption.
    for (const char* esperado : {"Recibo Materiais", "O.C.:", "40/2025; 71/2026;", "GERENTE;", "VENDAS;", "ADMIN"})
        EXPECT_TRUE(texto.contains(esperado)) << esperado << "\n" << texto.toStdString();
    // Unlike the summary, the receipt must keep everything within its side margins of 10 mm.
    EXPECT_EQ(ForaDasMargens(prints.Last().Document, 10), QStringList());
    const PdfReader recibo(prints.Last().Document);
    const QString titulo = recibo.FontOf("Recibo Materiais");
    EXPECT_TRUE(titulo.contains("Tahoma") || titulo.contains("DejaVuSans")) << titulo.toStdString();
    prints.Last().Document.SavePdf(Pdf("Relatorio_Recibo_Nota"));
    recibo.SavePictures("Relatorio_Recibo_Nota");

    // Now the special level has a user as well, and the users of both levels are expected in one
    // list.
    Sql("INSERT INTO TALVO_MAT.USUARIO_ALCADA_ESPECIAL (SEQUENCIAL_ALCADA_ESPECIAL, CODIGO_USUARIO) VALUES (7, 'ADMIN')");
    ConfirmaSenha("admin");
    prints.Confirm();
    b_reciboClick(lista);
    texto = prints.Last().Text();
    EXPECT_TRUE(texto.contains("ADMIN; GERENTE;")) << texto.toStdString();

    // Without the login, nothing prints.
    user.ExpectModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& login) {
        EXPECT_FALSE(login.Usuario.Enabled());
        // Escape leaves conectou false, so b_reciboClick returns before the printer dialog, and no
        // answer is prepared for that one.
        user.Press(Qt::Key_Escape);
    });
    // Counted after the two receipts above, so an equal count means that the third call printed
    // nothing.
    const size_t antes = prints.Outputs.size();
    b_reciboClick(lista);
    EXPECT_EQ(prints.Outputs.size(), antes);
}
