#include "finance/collection/cheques/Extenso.h"
#include "finance/collection/cheques/U_Impressao_Cheque_Dialogos.h"
#include "finance/collection/cheques/U_Impressao_Cheque_Pellaston.h"
#include "finance/collection/cheques/U_Rel_Cheque_Emitido.h"
#include "platform/core/Encoding.h"
#include "testing/Generators.h"
#include "testing/Geometry.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

#include <rapidcheck/gtest.h>

namespace {

// The account at Banco do Brasil holds two cheques still to be numbered and two printed last week, 99 and 000120.
struct Cheques : ScreenTest {
    TF_Impressao_Cheque_Pellaston& tela = Open(F_Impressao_Cheque_Pellaston);

    void EscolheConta(TF_Impressao_Cheque_Pellaston& cheques)
    {
        user.TypeAndLeave(cheques.AdrockSpinEdit1, "1");
        user.Click(cheques.b_executa);
    }
    void EscolheConta() { EscolheConta(tela); }
    /// Prints the fronts of the account's two cheques, numbered 121 and 122, and of the further prints only the list
    /// when asked for.
    void ImprimeFrentes(TF_Impressao_Cheque_Pellaston& cheques, Answer relacao)
    {
        EscolheConta(cheques);
        user.Type(cheques.AdrockSpinEdit4, "122");
        prints.Confirm();
        user.Expect("Deseja imprimir o(s) cheque(s) ?", Answer::Yes);
        user.Expect("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?", Answer::No);
        user.Expect("Deseja imprimir a(s) cópia(s) de cheque(s) ?", Answer::No);
        user.Expect("Deseja imprimir a relação de cheques emitidos ?", relacao);
        user.Click(cheques.B_Print);
    }
    static QString Documento(int movimento)
    {
        return SelectValue("SELECT DOCUMENTO FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = " +
                           QString::number(movimento))
            .AsString();
    }
};

} // namespace

TEST(Extenso, FillsItsTwoLinesWithStarsBetweenParentheses)
{
    struct Caso {
        int tamanho;
        const char* primeira;
        const char* segunda;
    };
    // The words end with one place passed over, then stars to the line's last place and a parenthesis.
    const Caso casos[] = {
        {52, "*)", "(******************************************************)"},
        {53, ")", "(*******************************************************)"},
        {54, "", "*****************************************************)"},
    };
    for (const Caso& caso : casos) {
        const QString palavras(caso.tamanho, 'X');
        const LinhasExtenso linhas = LinhasDoExtenso(palavras, false, {});
        EXPECT_EQ(linhas.primeira, "(" + palavras + caso.primeira) << caso.tamanho;
        EXPECT_EQ(linhas.segunda, caso.segunda) << caso.tamanho;
    }

    const LinhasExtenso comValor = LinhasDoExtenso("CEM REAIS", true, "100,00");
    EXPECT_EQ(comValor.primeira, "(100,00)(CEM REAIS" + QString(46 - 11, '*') + ")");
    EXPECT_EQ(comValor.segunda, "(" + QString(111 - 6 - 48, '*') + ")");
    EXPECT_EQ(PalavrasDoValor(780.4), "SETECENTOS E OITENTA REAIS E QUARENTA CENTAVOS");
}

TEST_F(Cheques, TheAccountBringsItsChequesAndTheNextNumberCountedAsNumbers)
{
    EscolheConta();
    user.Screenshot(tela);

    EXPECT_EQ(tela.Edit2.Text(), "Banco do Brasil");
    EXPECT_EQ(tela.Edit1.Text(), "4321");
    EXPECT_EQ(tela.AdrockSpinEdit2.AsInteger(), 15230);
    EXPECT_EQ(ColumnTexts(tela.DBGrid1, "NOMINAL"),
              (QStringList{"Agropecuária Campo Sereno Ltda", "Posto Rodoviário Santa Luzia"}));
    EXPECT_EQ(tela.E_ValorTotal.Caption(), "4.280,40");
    EXPECT_EQ(tela.AdrockSpinEdit3.AsInteger(), 121) << "000120 is the greatest number used, not 99";
    EXPECT_TRUE(tela.B_Print.Enabled());
}

// The run button is reached by Tab from the numbering: the account's cheques come by the keyboard alone.
TEST_F(Cheques, TheChequesOfTheAccountComeByTheKeyboardAlone)
{
    user.Focus(tela.AdrockSpinEdit1);
    user.Type("1\t");
    Teclado teclado(user);
    teclado.TabAte(tela.b_executa);
    user.Press(Qt::Key_Space);
    EXPECT_EQ(ColumnTexts(tela.DBGrid1, "NOMINAL"),
              (QStringList{"Agropecuária Campo Sereno Ltda", "Posto Rodoviário Santa Luzia"}));
}

TEST_F(Cheques, PrintsTheFrontsNumbersTheMovementsAndListsThem)
{
    ImprimeFrentes(tela, Answer::Yes);

    const DotMatrixJob& frentes = prints.Outputs.at(0).Job;
    ASSERT_EQ(frentes.Pages.size(), 2u) << "one cheque a form";
    const DotMatrixPage& primeira = frentes.Pages[0];
    EXPECT_EQ(primeira.At(1, 58), "(3.500,00)");
    EXPECT_EQ(primeira.At(3, 12), "(TRÊS MIL E QUINHENTOS REAIS" + QString(55 - 29, '*') + ")");
    EXPECT_TRUE(primeira.At(7, 4).startsWith("Agropecuária Campo Sereno Ltda*****"));
    EXPECT_EQ(primeira.At(9, 72), QString::number(Today().Year()));
    static const char* const meses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    EXPECT_EQ(
        primeira.At(9, 30),
        QString("Presidente Prudente, %1    %2").arg(Today().Day(), 2, 10, QChar('0')).arg(meses[Today().Month() - 1]));
    EXPECT_EQ(frentes.Title, "Cheques") << "the name that a saved PDF is proposed";
    EXPECT_EQ(Documento(1), "121");
    EXPECT_EQ(Documento(2), "122");

    EXPECT_CONTAINS(prints.Last().Text(), "Relação Cheques Emitidos");
    EXPECT_CONTAINS(prints.Last().Text(), "Banco: Banco do Brasil");
    EXPECT_CONTAINS(prints.Last().Text(), "3.500,00");
    EXPECT_FALSE(prints.Last().Text().contains("Página:")) << "the list has no page footer";
    EXPECT_TRUE(tela.TB_Work_Cheque.IsEmpty()) << "the printed cheques leave the list";
    EXPECT_FALSE(tela.B_Print.Enabled());
}

// The list's accounting account is the customer's for a title that has a customer, and the supplier's otherwise; the
// name stays the supplier's.
TEST_F(Cheques, TheListBooksATitleOfACustomerOnTheCustomersAccount)
{
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET CODIGO_CONTA_CONTABIL = 21101 WHERE CODIGO_FORNECEDOR = 401");
    Sql("UPDATE TALVO_FIN.CLIENTE SET CODIGO_CONTA_CONTABIL = 11201 "
        "WHERE CODIGO_CLIENTE = (SELECT MIN(CODIGO_CLIENTE) FROM TALVO_FIN.CLIENTE)");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET CODIGO_CLIENTE = (SELECT MIN(CODIGO_CLIENTE) FROM TALVO_FIN.CLIENTE) "
        "WHERE SEQUENCIAL_TITULO_PAGAR = 52");

    ImprimeFrentes(tela, Answer::Yes);

    // Each detail line reads account, title number, bank number, date, cheque, payee and value.
    const QStringList textos = prints.Last().Text().split('\n');
    const auto conta = [&](const char* titulo) {
        const qsizetype i = textos.indexOf(titulo);
        return i > 0 ? textos[i - 1] : QString();
    };
    EXPECT_EQ(conta("90511"), "21101");
    EXPECT_EQ(conta("90512"), "11201");
    EXPECT_CONTAINS(prints.Last().Text(), "Fornecedor Agropecuária Campo Sereno");
}

// Where there is no printer the fronts are shown. Their bank movements take the numbers only when that window printed
// or saved them: closed, they keep "-", leave the list as a front that was not printed does, and are listed again when
// the screen is opened anew.
TEST_F(Cheques, WithoutAPrinterTheMovementsAreNumberedOnlyWhenTheFrontsLeaveTheWindow)
{
    prints.Installed.clear();
    for (const bool salva : {false, true}) {
        prints.SavesFromPreview = salva;
        TF_Impressao_Cheque_Pellaston& cheques = salva ? Open(F_Impressao_Cheque_Pellaston) : tela;
        ImprimeFrentes(cheques, Answer::No);

        ASSERT_TRUE(prints.Last().Previewed);
        EXPECT_EQ(prints.Last().Saved, salva);
        EXPECT_EQ(prints.Job().Pages.at(1).At(1, 58), "(780,40)");
        EXPECT_EQ(Documento(1), salva ? "121" : "-");
        EXPECT_EQ(Documento(2), salva ? "122" : "-");
        EXPECT_TRUE(cheques.TB_Work_Cheque.IsEmpty()) << salva;
        user.Close(cheques);
    }
}

// A typed range is read as numbers: one that holds a number that another cheque of the account has ("000120" is
// 120), or a number below one, prints nothing and numbers nothing, and the refusal names the cheque that has it.
TEST_F(Cheques, ARangeOverAnotherChequesNumberOrBelowOneIsRefusedByName)
{
    const QString semana = DateToStr(Today() - 7), seisDias = DateToStr(Today() - 6);
    const struct {
        const char *inicial, *final;
        QString recusa;
    } casos[]{
        {"98", "99",
         "O cheque número 99 desta conta já foi emitido, para Embalagens Guapuruvu Ltda em " + semana +
             ". Informe outra numeração."},
        {"119", "130",
         "O cheque número 120 desta conta já foi emitido, para Transportes Rota Fria Ltda em " + seisDias + "."},
        {"120", "120", "O cheque número 120 desta conta"},
        {"-5", "-4", "Número inicial e/ou final não pode ser negativo !"},
        {"-1", "1", "Número inicial e/ou final não pode ser negativo !"},
    };
    EscolheConta();
    for (const auto& [inicial, final, recusa] : casos) {
        SCOPED_TRACE(inicial);
        user.Type(tela.AdrockSpinEdit3, inicial);
        user.Type(tela.AdrockSpinEdit4, final);
        user.Expect(recusa);
        user.Click(tela.B_Print);
        EXPECT_TRUE(tela.AdrockSpinEdit3.Focused());
        EXPECT_EQ(Documento(1), "-");
        EXPECT_EQ(Documento(2), "-");
        EXPECT_TRUE(prints.Outputs.empty());
        EXPECT_EQ(ColumnTexts(tela.DBGrid1, "DOCUMENTO"), (QStringList{"-", "-"}));
    }
    // Just past them is free: the list's two cheques take 121 and 122, and a range of the list's own numbers stays
    // theirs when they are printed again.
    user.Type(tela.AdrockSpinEdit3, "121");
    ImprimeFrentes(tela, Answer::No);
    EXPECT_EQ(Documento(1), "121");
    EXPECT_EQ(Documento(2), "122");
}

// The screen proposes the number after the account's greatest when the account is chosen. Another workstation that
// prints that number meanwhile takes it: this screen's print is refused by it before any front is printed.
TEST_F(Cheques, ANumberThatAnotherWorkstationPrintedAfterItWasProposedIsRefused)
{
    EscolheConta();
    ASSERT_EQ(tela.AdrockSpinEdit3.AsInteger(), 121);
    const auto outra = DatabaseSession().OpenAnother();
    outra->Begin();
    outra
        ->Prepare("INSERT INTO TALVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, CODIGO_EMPRESA, "
                  "SEQUENCIAL_CONTA_CORRENTE, CODIGO_ESPECIE_MOVIMENTO, DATA, DOCUMENTO, NOMINAL, VALOR) "
                  "VALUES (5, 1, 1, 'CHE', TRUNC(SYSDATE), '-', 'Cooperativa Alta Paulista', 410)")
        ->Execute({});
    outra->Prepare("UPDATE TALVO_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '121' WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 5")
        ->Execute({});
    outra->Commit();

    user.Type(tela.AdrockSpinEdit4, "122");
    user.Expect("O cheque número 121 desta conta já foi emitido, para Cooperativa Alta Paulista");
    user.Click(tela.B_Print);
    EXPECT_TRUE(prints.Outputs.empty());
    EXPECT_EQ(Documento(1), "-");
    EXPECT_EQ(Documento(2), "-");
}

// The numbers are taken before the fronts are printed: another workstation that numbers a cheque with one of them
// while this one's fronts are being printed is refused it.
TEST_F(Cheques, WhileTheFrontsArePrintedTheirNumbersAreTakenFromOtherWorkstations)
{
    Sql("INSERT INTO TALVO_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, CODIGO_EMPRESA, "
        "SEQUENCIAL_CONTA_CORRENTE, CODIGO_ESPECIE_MOVIMENTO, DATA, DOCUMENTO, NOMINAL, VALOR) "
        "VALUES (5, 1, 1, 'CHE', TRUNC(SYSDATE), '-', 'Cooperativa Alta Paulista', 410)");
    const auto outra = DatabaseSession().OpenAnother();
    std::optional<QString> recusa;
    const auto outraNumera = [&](PrintQuestion&) {
        try {
            outra->Begin();
            outra
                ->Prepare("UPDATE TALVO_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '122' "
                          "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 5")
                ->Execute({});
            outra->Commit();
            recusa = "";
        } catch (const EDatabaseError& erro) {
            outra->Rollback();
            recusa = TraduzMensagemErro(QString::fromUtf8(erro.what()));
        }
    };
    EscolheConta(); // the list was made when the screen opened, without the other workstation's cheque
    user.Type(tela.AdrockSpinEdit4, "122");
    prints.Confirm(outraNumera);
    user.Expect("Deseja imprimir o(s) cheque(s) ?", Answer::Yes);
    user.Expect("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?", Answer::No);
    user.Expect("Deseja imprimir a(s) cópia(s) de cheque(s) ?", Answer::No);
    user.Expect("Deseja imprimir a relação de cheques emitidos ?", Answer::No);
    user.Click(tela.B_Print);

    EXPECT_EQ(recusa, "Já existe um cheque da conta corrente com este número. Informe outra numeração.");
    EXPECT_EQ(Documento(1), "121");
    EXPECT_EQ(Documento(2), "122");
    EXPECT_EQ(Documento(5), "-");
}

// Every road that numbers a cheque meets the account's key: a number is a whole number above zero, and two cheques of
// one account never share one, however it is written, also when two workstations write at once.
TEST_F(Cheques, TheDatabaseKeepsEachNumberOfAnAccountToOneChequeOnEveryRoad)
{
    const auto numera = [&](int movimento, const QString& documento) {
        try {
            Sql("UPDATE TALVO_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = :D WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
                {{"D", documento}, {"M", movimento}});
            return QString();
        } catch (const EDatabaseError& erro) {
            return TraduzMensagemErro(QString::fromUtf8(erro.what()));
        }
    };
    const QString repetido = "Já existe um cheque da conta corrente com este número. Informe outra numeração.";
    const bool ok = rc::check([&] {
        const int numero = *rc::gen::inRange(-130, 130);
        const int zeros = *rc::gen::inRange(0, 4);
        const QString documento = (numero < 0 ? "-" + QString(zeros, '0') + QString::number(-numero)
                                              : QString(zeros, '0') + QString::number(numero))
                                      .left(10);
        const QString recusa = numera(1, documento);
        if (numero <= 0)
            RC_ASSERT(recusa.startsWith("O número do cheque deve ser um número inteiro maior que zero"));
        else if (numero == 99 || numero == 120)
            RC_ASSERT(recusa == repetido);
        else
            RC_ASSERT(recusa.isEmpty());
        RC_ASSERT(numera(1, "-").isEmpty());
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(numera(2, "12A"), "O número do cheque deve ser um número inteiro maior que zero: \"12A\".");
    // Blanks and characters that show nothing do not make another number.
    for (const QString& documento :
         QStringList{"120\t", "120" + QString(QChar(0x00A0)), QChar(0x200B) + QString("0120")})
        EXPECT_EQ(numera(2, documento), repetido) << documento;
    // Another account, or a movement that is no cheque, is another numbering.
    EXPECT_EQ(numera(3, "120"), repetido);
    Sql("UPDATE TALVO_FIN.MOVIMENTO_BANCARIO SET SEQUENCIAL_CONTA_CORRENTE = 2 "
        "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3");
    EXPECT_EQ(numera(3, "120"), "");
    Sql("UPDATE TALVO_FIN.MOVIMENTO_BANCARIO SET CODIGO_ESPECIE_MOVIMENTO = 'DEB' "
        "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 2");
    EXPECT_EQ(numera(2, "000120"), "");

    // Two workstations number one cheque each under the same number at once: the second write is refused.
    const auto outra = DatabaseSession().OpenAnother();
    outra->Begin();
    outra->Prepare("UPDATE TALVO_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '200' WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 1")
        ->Execute({});
    const auto esta = DatabaseSession().OpenAnother();
    esta->Begin();
    EXPECT_THROW(
        esta->Prepare(
                "UPDATE TALVO_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '0200' WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 4")
            ->Execute({}),
        EDatabaseError);
    esta->Rollback();
    outra->Commit();
    EXPECT_EQ(Documento(1), "200");
    EXPECT_EQ(Documento(4), "000120");
}

TEST_F(Cheques, RefusesARangeThatIsZeroOrUpsideDown)
{
    EscolheConta();
    user.Type(tela.AdrockSpinEdit3, "130");
    user.Type(tela.AdrockSpinEdit4, "125");
    user.Expect("Número inicial não pode ser maior que o final !");
    user.Click(tela.B_Print);
    user.Type(tela.AdrockSpinEdit3, "0");
    user.Expect("Número inicial e/ou final não pode ser ZERO !");
    user.Click(tela.B_Print);
    EXPECT_EQ(Documento(1), "-");
}

TEST_F(Cheques, TheBackAndTheCopyNameTheTitlesPaid)
{
    EscolheConta();
    prints.Confirm();
    user.Click(tela.b_verso);
    const DotMatrixPage& verso = prints.Last().Job.Pages.at(0);
    EXPECT_EQ(verso.At(3, 5), "Este cheque destina-se ao pagamento de: ");
    // The first 20 characters of the titles beside the heading, the rest on the line below.
    EXPECT_EQ(verso.At(3, 46), "DUP-90511, DUP-00778");
    EXPECT_EQ(verso.At(4, 5), "12");
    EXPECT_EQ(prints.Last().Job.Title, "Versos dos cheques");

    user.ExpectModal<TF_Impressao_Cheque_Pellaston_Numero>([&](TF_Impressao_Cheque_Pellaston_Numero& numero) {
        user.Type(numero.AdrockSpinEdit1, "7");
        user.Click(numero.B_OK);
    });
    user.Click(tela.SpeedButton1);
    ASSERT_EQ(prints.Outputs.size(), 2u);
    EXPECT_EQ(prints.Last().Caption, "Cópias dos cheques");
    const QStringList copia = Decode(prints.Last().Raw, Encoding::Windows1252).split("\r\n");
    EXPECT_EQ(copia[0], QString(46, ' ') + "Copia: 7/1");
    EXPECT_EQ(copia.filter("Copia: ").size(), 2);
    EXPECT_EQ(copia.filter("Copia: ").last(), QString(46, ' ') + "Copia: 8/1") << "the second cheque's copy";
    EXPECT_CONTAINS(copia[7], "TRÊS MIL E QUINHENTOS REAIS");
    // The number comes padded to ten, so right-aligning it in eight adds nothing.
    EXPECT_EQ(copia[12].left(15), "     DUP 90511 ");
    EXPECT_CONTAINS(copia[12], "Agropecuária Campo Sereno Ltda");
    EXPECT_EQ(tela.inicial_copia, 7);
}

// A cheque that pays many titles: its back prints the titles' text in fixed slices, 20 characters beside the heading
// and 60 on each of the five lines below, and cuts what passes 320; its copy goes on to a second sheet after 14.
TEST_F(Cheques, ManyTitlesFillTheBackInSlicesAndTheCopyOnASecondSheet)
{
    QStringList numeros;
    for (int i = 0; i < 26; ++i) {
        numeros << QString::number(70000 + i * 37) + QString(i % 4, '1') + (i % 3 == 0 ? "/" + QString::number(i) : "");
        Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
            "NUMERO_TITULO, NUMERO_TITULO_BANCO, SEQUENCIAL_ESPECIE_TITULO, VALOR) VALUES (:T, 1, 401, :N, '.', 1, 10)",
            {{"T", 600 + i}, {"N", numeros.last()}});
        Sql("INSERT INTO TALVO_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_MOVIMENTO_BANCARIO, "
            "SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (:P, 2, :T, 10, 10)",
            {{"P", 600 + i}, {"T", 600 + i}});
    }
    numeros.sort();
    QStringList titulos;
    for (const QString& numero : numeros)
        titulos << "DUP-" + numero;
    const QString texto = titulos.join(", ");
    ASSERT_GT(texto.size(), 320);

    EscolheConta();
    user.PickRow(tela.DBGrid1, {"SEQUENCIAL_MOVIMENTO_BANCARIO", 1});
    user.Expect("Deseja excluir o registro ?", Answer::Yes);
    user.Click(tela.b_exclui);
    prints.Confirm();
    user.Click(tela.b_verso);

    const DotMatrixPage& verso = prints.Last().Job.Pages.at(0);
    EXPECT_EQ(verso.At(3, 46), texto.left(20));
    for (int linha = 0; linha < 5; ++linha)
        EXPECT_EQ(verso.At(4 + linha, 5), texto.mid(20 + 60 * linha, 60)) << linha;
    EXPECT_TRUE(verso.At(9, 5).isEmpty());

    user.ExpectModal<TF_Impressao_Cheque_Pellaston_Numero>([&](TF_Impressao_Cheque_Pellaston_Numero& numero) {
        user.Type(numero.AdrockSpinEdit1, "3");
        user.Click(numero.B_OK);
    });
    user.Click(tela.SpeedButton1);
    const QStringList copia = Decode(prints.Last().Raw, Encoding::Windows1252).split("\r\n");
    EXPECT_EQ(copia[0], QString(46, ' ') + "Copia: 3/1");
    const qsizetype continua = copia.indexOf("       CONTINUA NA PROXIMA COPIA");
    ASSERT_EQ(continua, 12 + 14 + 4) << "after the heading and 14 titles";
    EXPECT_EQ(copia[continua + 4], "       CONTINUACAO DA COPIA ANTERIOR         Copia: 3/2");
}

// The copy-number dialog shows the whole of its caption, and Enter takes the number that it shows.
TEST_F(Cheques, EnterTakesTheCopyNumberThatTheDialogShows)
{
    EscolheConta();
    user.ExpectModal<TF_Impressao_Cheque_Pellaston_Numero>([&](TF_Impressao_Cheque_Pellaston_Numero& numero) {
        user.Screenshot(numero);
        EXPECT_EQ(numero.Caption(), "Informe o número da cópia cheque...");
        EXPECT_TRUE(ShowsWholeTitle(numero));
        EXPECT_TRUE(numero.AdrockSpinEdit1.Focused());
        user.Press(Qt::Key_Return);
        EXPECT_FALSE(numero.Visible());
    });
    prints.Installed.clear();
    user.Click(tela.SpeedButton1);
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_CONTAINS(prints.Last().Text(), "Copia: 0/1");
}

// The copy goes to the printer as raw text: a payee's name brings it no line end, form feed, escape or NUL of its own
// (each prints as a blank), so that the copy keeps its lines and the printer takes no command from a name.
RC_GTEST_FIXTURE_PROP(Cheques, ThePayeesControlCharactersNeverReachTheCopy, ())
{
    const QString letras = *generated::TextOf(U"ABCZ az.-&ÇÃé", *rc::gen::inRange(1, 20));
    const auto controles = *rc::gen::container<std::vector<QString>>(
        *rc::gen::inRange(1, 5), rc::gen::element<QString>("\n", "\r\n", "\f", "\x1B@",
                                                           "\x1B"
                                                           "E",
                                                           QString(QChar(0)), "\t", "\x1B\x0F", "\r"));
    QString nome = letras;
    for (const QString& controle : controles)
        nome.insert(*rc::gen::inRange<int>(0, static_cast<int>(nome.size()) + 1), controle);
    // The screen takes its cheques as it opens.
    user.Close(tela);
    Sql("UPDATE TALVO_FIN.MOVIMENTO_BANCARIO SET NOMINAL = :N", {{"N", nome}});
    // The name as it is stored, each control character a blank.
    QString visivel = SelectValue("SELECT MAX(NOMINAL) FROM TALVO_FIN.MOVIMENTO_BANCARIO").AsString();
    for (QChar& c : visivel)
        if (c.unicode() < 32)
            c = ' ';

    TF_Impressao_Cheque_Pellaston& cheques = Open(F_Impressao_Cheque_Pellaston);
    EscolheConta(cheques);
    user.ExpectModal<TF_Impressao_Cheque_Pellaston_Numero>(
        [&](TF_Impressao_Cheque_Pellaston_Numero& numero) { user.Click(numero.B_OK); });
    user.Click(cheques.SpeedButton1);
    QStringList linhas = QString::fromLatin1(prints.Last().Raw).split("\r\n");
    RC_ASSERT(linhas.takeLast().isEmpty());
    for (const QString& linha : linhas)
        RC_ASSERT(std::ranges::none_of(linha, [](QChar c) { return c.unicode() < 32; }));
    // Each cheque of up to fourteen titles takes a copy of 34 lines, the payee on the eleventh.
    RC_ASSERT(linhas.size() % 34 == 0);
    RC_ASSERT(Decode(linhas[10].toLatin1(), Encoding::Windows1252) == QString(29, ' ') + visivel.left(45));
}

TEST_F(Cheques, AListWhoseChequesPayNoTitleHasNoBackToPrintAndSaysSo)
{
    EscolheConta();
    user.PickRow(tela.DBGrid1, {"SEQUENCIAL_MOVIMENTO_BANCARIO", 1});
    user.Expect("Deseja excluir o registro ?", Answer::Yes);
    user.Click(tela.b_exclui);
    prints.Confirm();
    user.Expect("Nenhum cheque da lista paga títulos: não há verso a imprimir.");
    user.Click(tela.b_verso);
    EXPECT_TRUE(prints.Outputs.empty());
}

TEST_F(Cheques, AddsBackAPrintedChequeOfThePeriod)
{
    EscolheConta();
    user.ExpectModal<TF_Impressao_Cheque_Adiciona_Pellaston>([&](TF_Impressao_Cheque_Adiciona_Pellaston& adiciona) {
        user.Pick(adiciona.AdrockRadioGroup1, "Impressos");
        user.Type(adiciona.AdrockDateTimeEdit1, DateToStr(Today()));
        user.Type(adiciona.AdrockDateTimeEdit2, DateToStr(Today() - 10));
        user.Expect("Período inicial não pode ser maior que o final !");
        user.Click(adiciona.b_executa);

        user.Type(adiciona.AdrockDateTimeEdit1, DateToStr(Today() - 10));
        user.Type(adiciona.AdrockDateTimeEdit2, DateToStr(Today()));
        user.Click(adiciona.b_executa);
        EXPECT_EQ(ColumnTexts(adiciona.DBGrid1, "DOCUMENTO"), (QStringList{"000120", "99"}));
        user.PickRow(adiciona.DBGrid1, {"DOCUMENTO", "99"});
        user.Click(adiciona.B_Sair);
        EXPECT_EQ(ColumnTexts(adiciona.DBGrid1, "DOCUMENTO"), (QStringList{"000120"}));
        user.Click(adiciona.b_cancela);
    });
    user.Click(tela.b_adiciona);
    EXPECT_EQ(ColumnTexts(tela.DBGrid1, "DOCUMENTO"), (QStringList{"-", "-", "99"}));
}

// The dialog's OK adds the current cheque and stays open; Esc leaves it without adding one.
TEST_F(Cheques, EscLeavesTheAddDialogWithoutAddingTheCurrentCheque)
{
    EscolheConta();
    user.ExpectModal<TF_Impressao_Cheque_Adiciona_Pellaston>([&](TF_Impressao_Cheque_Adiciona_Pellaston& adiciona) {
        user.Pick(adiciona.AdrockRadioGroup1, "Impressos");
        user.Type(adiciona.AdrockDateTimeEdit1, DateToStr(Today() - 10));
        user.Type(adiciona.AdrockDateTimeEdit2, DateToStr(Today()));
        user.Click(adiciona.b_executa);
        user.Press(adiciona.DBGrid1, Qt::Key_Escape);
        EXPECT_FALSE(adiciona.Visible());
    });
    user.Click(tela.b_adiciona);
    EXPECT_EQ(ColumnTexts(tela.DBGrid1, "DOCUMENTO"), (QStringList{"-", "-"}));
}

TEST_F(Cheques, AReceiptNeedsChosenCheques)
{
    EscolheConta();
    user.Expect("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !");
    user.Click(tela.SpeedButton2);
}

TEST_F(Cheques, PrintsAReceiptForEachChosenChequeWithItsAmountInWordsAndItsPlaceAndDate)
{
    EscolheConta();
    user.PickRows(tela.DBGrid1, {{"SEQUENCIAL_MOVIMENTO_BANCARIO", 2}});
    prints.Confirm();
    prints.Confirm();
    user.ExpectModal<TF_Relatorio_Recibo>([&](TF_Relatorio_Recibo& dialogo) {
        user.Click(dialogo.B_Imprime);
        user.Click(dialogo.B_Sair);
    });
    user.Click(tela.SpeedButton2);

    const QString recibo = prints.Last().Text();
    EXPECT_CONTAINS(recibo, "R E C I B O");
    EXPECT_CONTAINS(recibo, "Recebemos de FRIGORÍFICO VALE DO JATOBÁ LTDA");
    EXPECT_CONTAINS(recibo, "SETECENTOS E OITENTA REAIS E QUARENTA CENTAVOS");
    EXPECT_CONTAINS(recibo, "Posto Rodoviário Santa Luzia");
    EXPECT_FALSE(recibo.contains("Agropecuária Campo Sereno")) << "only the chosen cheque";
    static const char* const meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                        "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    const TDateTime hoje = Today();
    EXPECT_CONTAINS(recibo, QString("PRESIDENTE PRUDENTE, %1 de %2 de %3")
                                .arg(hoje.Day(), 2, 10, QChar('0'))
                                .arg(meses[hoje.Month() - 1])
                                .arg(hoje.Year()));
}

// A cheque whose titles do not count for the company's receipt gives none: neither a print nor a preview of a blank
// sheet, and the user is told so.
TEST_F(Cheques, ChequesWithoutAReceiptRowPrintNothingAndSaySo)
{
    struct Caso {
        const char* porque;
        const char* muda;
        const char* desfaz;
    };
    const Caso casos[] = {
        {"the titles carry no bank, which the company requires",
         "UPDATE TALVO.CONFIG_TALVO SET OBRIGATORIO_BANCO_PAGAR = 1; "
         "UPDATE TALVO_FIN.TITULO_PAGAR SET CODIGO_BANCO = NULL WHERE SEQUENCIAL_TITULO_PAGAR IN (51, 52)",
         "UPDATE TALVO.CONFIG_TALVO SET OBRIGATORIO_BANCO_PAGAR = 0"},
        {"the titles are another company's",
         "UPDATE TALVO_FIN.TITULO_PAGAR SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_TITULO_PAGAR IN (51, 52)", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.porque);
        SqlScript(caso.muda);
        EscolheConta();
        user.PickRows(tela.DBGrid1, {{"SEQUENCIAL_MOVIMENTO_BANCARIO", 1}});
        for (bool imprime : {true, false}) {
            prints.Confirm();
            if (imprime)
                prints.Confirm();
            user.ExpectModal<TF_Relatorio_Recibo>([&](TF_Relatorio_Recibo& dialogo) {
                user.Expect("Nenhum dos cheques selecionados tem recibo a imprimir.");
                user.Click(imprime ? dialogo.B_Imprime : dialogo.B_Visualiza);
                user.Click(dialogo.B_Sair);
            });
            user.Click(tela.SpeedButton2);
        }
        EXPECT_TRUE(prints.Outputs.empty());
        SqlScript(caso.desfaz);
    }
}

TEST_F(Cheques, ChangesOnlyThePayeeOfAListedChequeUntilItIsPrinted)
{
    EscolheConta();
    user.PickRow(tela.DBGrid1, {"SEQUENCIAL_MOVIMENTO_BANCARIO", 2});
    user.ExpectModal<TF_Impressao_Cheque_Modifica_Pellaston>([&](TF_Impressao_Cheque_Modifica_Pellaston& modifica) {
        EXPECT_FALSE(modifica.DBEdit1.Enabled());
        EXPECT_FALSE(modifica.DBEdit3.Enabled());
        EXPECT_TRUE(modifica.DBEdit2.Focused());
        user.Type(modifica.DBEdit2, "Auto Posto Santa Luzia");
        user.Screenshot(modifica);
        user.Click(modifica.B_OK);
    });
    user.Click(tela.b_modifica);

    EXPECT_EQ(ColumnTexts(tela.DBGrid1, "NOMINAL"),
              (QStringList{"Agropecuária Campo Sereno Ltda", "Auto Posto Santa Luzia"}));
    EXPECT_EQ(SelectValue("SELECT NOMINAL FROM TALVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 2"),
              "Posto Rodoviário Santa Luzia");
}

// The boxes of the range, and those of the bank, agency and account, take no more digits than their columns hold:
// the range's last number cannot outgrow the cheque's number.
TEST_F(Cheques, EachBoxTakesNoMoreDigitsThanItsColumnHolds)
{
    EscolheConta();
    user.TypeAndLeave(tela.AdrockSpinEdit3, "12345678901");
    user.TypeAndLeave(tela.AdrockSpinEdit4, "12345678902");
    EXPECT_EQ(tela.AdrockSpinEdit3.Text(), "1234567890");
    EXPECT_EQ(tela.AdrockSpinEdit4.Text(), "1234567890");

    // So do the look-up boxes; an empty one is left without a search.
    user.Type(tela.AdrockSpinEdit2, QString(17, '7'));
    EXPECT_EQ(tela.AdrockSpinEdit2.Text(), QString(15, '7'));
    user.Type(tela.AdrockSpinEdit2, "");
    user.Type(tela.Edit1, QString(12, '7'));
    EXPECT_EQ(tela.Edit1.Text(), QString(10, '7'));
    EXPECT_EQ(Documento(1), "-");
}
