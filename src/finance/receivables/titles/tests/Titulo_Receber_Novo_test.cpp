/*
 * Works the screen that lists receivable titles through a simulated user, then checks the dataset,
 * the grid, the prints and the exported file. The tests count on five titles in the database: 1
 * and 2 overdue, 3 and 4 open but not yet due, 5 settled. The status boxes, field, operator and
 * text feed a search into MainTable, and its rows are what the other checks look at. Some tests
 * change rows by SQL before the screen loads them, while others expect the starting values, so
 * such a change must not outlive its test.
 */
#include "finance/receivables/titles/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"

#include "finance/receivables/titles/ExportacaoTitulos.h"
#include "frame/Consultas.h"

#include "testing/Ampulheta.h"
#include "testing/GridTexts.h"
#include "testing/Pdf.h"
#include "testing/Sandbox.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

#include <QDir>

#include "platform/core/Files.h"

namespace {

using Values = std::vector<Variant>;

struct TitulosReceber : ScreenTest {
    // Reads the keys from the dataset, not from the grid's cells. The result is compared as a
    // vector, so an expected list such as {3, 4} fixes the order of the rows as well as which ones
    // are there.
    Values Listed(TF_Titulo_Receber_Novo& lista) const { return ValoresDe(lista.MainTable, "CHAVE"); }
};

} // namespace

TEST_F(TitulosReceber, ShowsTheOpenTitlesNotYetDueAndTheStatusBoxesChooseOthers)
{
    auto& lista = Open(F_Titulo_Receber_Novo);
    user.Screenshot(lista);
    EXPECT_EQ(Listed(lista), (Values{3, 4}));

    // The boxes add up: Abertos is still checked, so the overdue 1 and 2 join 3 and 4 instead of
    // replacing them.
    user.Check(lista.cbVencidos);
    user.Click(lista.B_Pesquisa);
    EXPECT_EQ(Listed(lista), (Values{1, 2, 3, 4}));

    user.Check(lista.cbAbertos, false);
    user.Click(lista.B_Pesquisa);
    EXPECT_EQ(Listed(lista), (Values{1, 2})); // overdue only

    user.Check(lista.cbVencidos, false);
    EXPECT_TRUE(lista.cbAbertos.Checked()); // none may end unchecked
    // Liquidados has to be checked before Abertos is cleared. In the other order Abertos would be
    // the last box left and would check itself again, and the search would list 3 and 4 too.
    user.Check(lista.cbLiquidados);
    user.Check(lista.cbAbertos, false);
    user.Click(lista.B_Pesquisa);
    EXPECT_EQ(Listed(lista), (Values{5}));
}

// Titles 1 and 2 are overdue, 3 and 4 not yet due: the chosen one stays white on dark blue while the user types a
// search, and the others keep their red or blue.
// F9 searches under the hourglass, as the button does.
TEST_F(TitulosReceber, F9SearchesUnderTheHourglass)
{
    auto& lista = Open(F_Titulo_Receber_Novo);
    // The key press is handed over as a lambda so that it happens inside the helper, which can
    // then watch the table while the search opens it.
    EXPECT_EQ(AbreSobAmpulheta(lista.MainTable, [&] { user.Press(Qt::Key_F9); }), true);
}

TEST_F(TitulosReceber, TheChosenTitleStaysWhiteOnDarkBlueWhileTheUserTypesASearch)
{
    auto& lista = Open(F_Titulo_Receber_Novo);
    // Title 1 is overdue, so without this box it would not be in the grid to be chosen or
    // compared.
    user.Check(lista.cbVencidos);
    user.Click(lista.B_Pesquisa);
    // Each round chooses a title of one status and watches one of the other: with 1 chosen, 3 must
    // stay blue; with 3 chosen, 1 must stay red. Just the first entry names std::tuple, and the
    // braces of the second take the type deduced from it.
    for (const auto& [escolhido, outro, corDoOutro] : {std::tuple{1, 3, Color::Blue}, {3, 1, Color::Red}}) {
        SCOPED_TRACE(escolhido);
        user.ClickCell(lista.grd_TituloReceber, {"CHAVE", escolhido}, "DATA_VENCIMENTO");
        // The focus leaves the grid before the cells are read, because the highlight has to hold
        // while the grid is not the active control.
        user.Focus(lista.Word_Search);
        const GridCell marcado = CellOf(lista.grd_TituloReceber, {"CHAVE", escolhido}, "DATA_VENCIMENTO");
        EXPECT_EQ(marcado.color, Color::White);
        EXPECT_EQ(marcado.background, Rgb(10, 36, 106));
        EXPECT_EQ(CellOf(lista.grd_TituloReceber, {"CHAVE", outro}, "DATA_VENCIMENTO").color, corDoOutro);
    }
}

TEST_F(TitulosReceber, TheGridShowsItsColumnsInOrderAndNoTotalsOfTitlesInSeveralCurrencies)
{
    auto& lista = Open(F_Titulo_Receber_Novo);
    // The whole list is compared, so a column that is added, renamed or moved in the grid must be
    // changed at the same place here.
    EXPECT_EQ(TitleTexts(lista.grd_TituloReceber), (QStringList{"Empresa",
                                                                "Chave",
                                                                "Esp.",
                                                                "Número",
                                                                "Cliente",
                                                                "Favorecido",
                                                                "Cidade",
                                                                "Vencimento",
                                                                "Moeda",
                                                                "Valor",
                                                                "Gerar",
                                                                "Gerado",
                                                                "Espécie Cobrança",
                                                                "Valor Cancelado",
                                                                "Valor Recebido",
                                                                "Valor Atualizado",
                                                                "Emissão",
                                                                "Tipo Baixa",
                                                                "Empenho",
                                                                "Liquidacao",
                                                                "Borderô",
                                                                "No. Ordem Venda",
                                                                "No. Referência Frigorífico",
                                                                "No. Referência Cliente"}));
    // An amount column without a total has an empty footer, not a zero. The name streamed after
    // the check tells which of the four columns failed.
    for (const char* valor : {"VALOR", "VALOR_CANCELADO", "VALOR_RECEBIDO_GRID", "VALOR_ATUALIZADO"})
        EXPECT_EQ(FooterText(lista.grd_TituloReceber, valor), "") << valor;
}

TEST_F(TitulosReceber, TheSearchButtonsLetterSearchesAndTheCompanysLetterGoesToTheCompany)
{
    auto& lista = Open(F_Titulo_Receber_Novo);
    // Takes the letter after the ampersand, the one that Alt reaches: "Em&presa" gives 'p'. A
    // caption without an ampersand would give its first letter, since indexOf returns -1 and the 1
    // added makes it 0.
    const auto letra = [](const QString& legenda) { return legenda.at(legenda.indexOf('&') + 1).toLatin1(); };
    Teclado teclado(user);
    user.TypeAndLeave(lista.Word_Search, "4958");
    // The letter comes from the button's own caption, so the caption may change its shortcut
    // without breaking this step.
    teclado.Alt(letra(lista.B_Pesquisa.Caption()));
    EXPECT_EQ(Listed(lista), (Values{4}));
    teclado.Alt('p'); // "Em&presa"
    EXPECT_TRUE(lista.DBLookupComboBox1.Focused());
}

TEST_F(TitulosReceber, AnOpenerThatSetsAKeyGetsThatTitleWhateverTheStatus)
{
    // Create, SetParams and Show are separate steps here because the key has to be in the
    // parameters before the screen shows its rows. Open would leave no moment to set it.
    auto& lista = F_Titulo_Receber_Novo.Create(ThisLibrary());
    // Title 5 is settled, so the boxes as they stand at the start would leave it out. The list
    // below shows that the key finds it.
    lista.MainTable.SetParams({{"EMPRESA", 1}, {"CHAVE", 5}, {"ABERTO", "S"}, {"LIQUIDADO", "S"}, {"VENCIDO", "S"}});
    lista.Show();
    EXPECT_EQ(Listed(lista), (Values{5}));

    // A search of the user's own goes back to the screen's criteria.
    user.Click(lista.B_Pesquisa);
    EXPECT_EQ(Listed(lista), (Values{3, 4}));
}

TEST_F(TitulosReceber, SearchesAFieldByItsOperatorAndCase)
{
    // Gives title 4 a number in small letters, so that the choice of upper or lower case makes a
    // difference to what is found.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'abc-01' WHERE SEQUENCIAL_TITULO_RECEBER = 4");
    auto& lista = Open(F_Titulo_Receber_Novo);
    // With Abertos checked from the start, these two boxes bring all five titles within reach, so
    // that what each case leaves out is due to its field, operator and text.
    user.Check(lista.cbVencidos);
    user.Check(lista.cbLiquidados);

    struct Caso {
        QString campo, operador, texto;
        // A pointer to member lets the table name a radio button without having a screen at hand;
        // the loop binds it to the open one with lista.*caso.caixa.
        TRadioButton TF_Titulo_Receber_Novo::*caixa;
        Values chaves;
    };
    // The typed text is converted and the stored value is not. With rbMaiusculas "abc" is searched
    // as "ABC" and misses 'abc-01', while with rbMinusculas "ABC" becomes "abc" and finds title 4.
    // Amounts are typed with a decimal comma, as in "3150,5".
    const std::vector<Caso> casos{
        {"Numero Titulo", "Iniciado", "48", &TF_Titulo_Receber_Novo::rbMaiusculas, {1, 2}},
        {"Numero Titulo", "Contendo", "abc", &TF_Titulo_Receber_Novo::rbMaiusculas, {}}, // compared as stored
        {"Numero Titulo", "Contendo", "ABC", &TF_Titulo_Receber_Novo::rbMinusculas, {4}},
        {"Numero Titulo", "Finalizado", "76-01", &TF_Titulo_Receber_Novo::rbIdentico, {2}},
        {"Valor", "<=", "3150,5", &TF_Titulo_Receber_Novo::rbMaiusculas, {2, 5}},
        {"Chave", "<>", "1", &TF_Titulo_Receber_Novo::rbMaiusculas, {2, 3, 4, 5}},
        {"Boleto Gerado", "=", "não", &TF_Titulo_Receber_Novo::rbMaiusculas, {1, 2, 3, 4, 5}},
    };
    for (const Caso& caso : casos) {
        // The field is picked before the operator, because choosing a field refills the operator
        // list and sets its own first choice.
        user.Pick(lista.ComboBox1, caso.campo);
        user.Pick(lista.ComboBox2, caso.operador);
        user.Click(lista.*caso.caixa);
        user.TypeAndLeave(lista.Word_Search, caso.texto);
        user.Click(lista.B_Pesquisa);
        EXPECT_EQ(Listed(lista), caso.chaves) << caso.campo.toStdString() << " " << caso.texto.toStdString();
    }
    // The last case typed "não" and the box now holds the spelling of the value itself, in spite
    // of rbMaiusculas. This check depends on the "Boleto Gerado" case staying last in the table.
    EXPECT_EQ(lista.Word_Search.Text(), "Não");
}

TEST_F(TitulosReceber, SortingASearchByKeyKeepsItsRowsAndAnOpenersKeyKeepsTheSearchText)
{
    auto& lista = Open(F_Titulo_Receber_Novo);
    user.Check(lista.cbVencidos);
    user.Pick(lista.ComboBox1, "Chave");
    user.Pick(lista.ComboBox2, ">");
    user.TypeAndLeave(lista.Word_Search, "2");
    user.Click(lista.B_Pesquisa);
    // Keys above 2 would include 5, but Liquidados is not checked, so 3 and 4 remain. The test
    // stops here if they do not, since the sorting below would then prove nothing.
    ASSERT_EQ(Listed(lista), (Values{3, 4}));
    user.ClickTitle(lista.grd_TituloReceber, "VALOR");
    EXPECT_EQ(Listed(lista).size(), 2u); // the same two titles, in the column's order
    // Looks the titles up by key because their order after the sort depends on their amounts. A
    // sort that dropped the search would bring back 1 and 2 and fail the count above.
    EXPECT_EQ(lista.MainTable.Locate({{"CHAVE", 3}}) && lista.MainTable.Locate({{"CHAVE", 4}}), true);

    // An opener's title meets the text of the search as well.
    user.Pick(lista.ComboBox1, "Numero Titulo");
    user.TypeAndLeave(lista.Word_Search, "ZZZ");
    // Closing, setting the key and opening again runs the query without the search button, which
    // would drop the key. Title 4 exists but its number does not contain "ZZZ", so the empty
    // result shows that both conditions apply together.
    lista.MainTable.Close();
    lista.MainTable.SetParams({{"CHAVE", 4}});
    lista.MainTable.Open();
    EXPECT_EQ(Listed(lista), Values{});
}

TEST_F(TitulosReceber, FindsATitleByItsInvoiceAndExportOrderAndShowsThem)
{
    // Title 4 came from outgoing invoice 77123 of an export order, shipped in two containers of one invoice.
    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA, ESPECIE, SERIE) "
        "VALUES (9301, 9301, 77123, 'NFE', '1')");
    Sql("UPDATE TALVO_VEN.ORDEM_VENDA SET NUMERO_REFERENCIA_FRIGORIFICO = 'FR-88', "
        "NUMERO_REFERENCIA_CLIENTE = 'PO 4410' WHERE ID_ORDEM_VENDA = 1");
    Sql("INSERT INTO TALVO_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE) VALUES (9301, 1, 'EXP-2026/14')");
    Sql("INSERT INTO TALVO_VEN.CONTAINER (SEQUENCIAL_CONTAINER, SEQUENCIAL_PEDIDO, ID_INVOICE) VALUES (9301, 9301, "
        "9301)");
    // The second container has the same order and invoice as the first. Joined row by row, the two
    // would list title 4 twice.
    Sql("INSERT INTO TALVO_VEN.CONTAINER (SEQUENCIAL_CONTAINER, SEQUENCIAL_PEDIDO, ID_INVOICE) VALUES (9302, 9301, "
        "9301)");
    // This row ties title 4 to the rest: directly to the outgoing invoice, and through pedido 9301
    // to the containers, whose invoice leads to sales order 1.
    Sql("INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, "
        "SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (9301, 4, 9301, 9301)");
    auto& lista = Open(F_Titulo_Receber_Novo);
    EXPECT_EQ(Listed(lista), (Values{3, 4})); // two containers, still one row

    struct Caso {
        QString campo, operador, texto;
    };
    // Each case has to find title 4 by a different linked record. "exp-2026" and "fr-88" are typed
    // in small letters against values stored in capitals, and the case buttons are left as the
    // screen sets them.
    for (const Caso& caso : std::vector<Caso>{{"Nota Saida", "=", "77123"},
                                              {"Invoice", "Iniciado", "exp-2026"},
                                              {"No. Ordem Venda", "=", "1"},
                                              {"No. Referência Frigorífico", "=", "fr-88"},
                                              {"No. Referência Cliente", "Contendo", "4410"}}) {
        user.Pick(lista.ComboBox1, caso.campo);
        user.Pick(lista.ComboBox2, caso.operador);
        user.TypeAndLeave(lista.Word_Search, caso.texto);
        user.Click(lista.B_Pesquisa);
        EXPECT_EQ(Listed(lista), (Values{4})) << caso.campo.toStdString();
    }
    const TQuery& q = lista.MainTable;
    // "Contendo" wraps the typed text in wildcards, so 4410 reaches the query as %4410%.
    EXPECT_EQ(q["P_NUMERO_REFERENCIA_CLIENTE"].AsString(), "%4410%"); // the rows say what was searched
    // The case before the last one searched by this field. Its parameter must be null again, or
    // the old "FR-88" would go on narrowing later searches.
    EXPECT_TRUE(q["P_NUMERO_REF_FRIGORIFICO"].IsNull());
    EXPECT_EQ(q["NOTA_SAIDA"].AsInteger(), 77123);
    EXPECT_EQ(q["SERIE_NOTA"].AsString(), "1");
    EXPECT_EQ(CellOf(lista.grd_TituloReceber, {"CHAVE", 4}, "NUMERO_REFERENCIA_FRIGORIFICO").text, "FR-88");
    EXPECT_EQ(CellOf(lista.grd_TituloReceber, {"CHAVE", 4}, "NUMERO_ORDEM_VENDA").text, "1");

    user.Pick(lista.ComboBox1, "No. Ordem Venda");
    user.TypeAndLeave(lista.Word_Search, "x");
    user.Click(lista.B_Pesquisa);
    EXPECT_EQ(Listed(lista), (Values{})); // not a number: order 0
}

TEST_F(TitulosReceber, TheFieldChoosesItsOperatorsAndThePeriodItsDates)
{
    auto& lista = Open(F_Titulo_Receber_Novo);
    EXPECT_EQ(lista.ComboBox2.Text(), "Contendo");

    user.Pick(lista.ComboBox1, "Data Vencimento");
    // Picking a date field replaces "Contendo" with "=", so an operator chosen earlier does not
    // survive a change of field.
    EXPECT_EQ(lista.ComboBox2.Text(), "=");
    EXPECT_EQ(lista.ComboBox2.Items().size(), 6u);

    user.Pick(lista.ComboBox1, "Data Vencimento (Período)");
    // A period has a single operator, and its two date boxes take the place of the search text.
    EXPECT_EQ(lista.ComboBox2.Items().size(), 1u);
    EXPECT_FALSE(lista.Word_Search.Visible());
    EXPECT_TRUE(lista.pnlPeriodo.Visible());
    user.Check(lista.cbVencidos);
    // The dates are moved from the ones the screen proposes, so the test does not depend on the
    // day it runs. Fifteen days more on each side take in title 2, overdue, and title 3, not yet
    // due, and leave out 1 and 4.
    user.TypeAndLeave(lista.edtDataInicial, DateToStr(lista.edtDataInicial.Date() - 15));
    user.TypeAndLeave(lista.edtDataFinal, DateToStr(lista.edtDataFinal.Date() + 15));
    user.Click(lista.B_Pesquisa);
    EXPECT_EQ(Listed(lista), (Values{2, 3}));
}

TEST_F(TitulosReceber, MarksAllInvertsAndClearsTheBoletoMarks)
{
    auto& lista = Open(F_Titulo_Receber_Novo);
    user.Click(lista.b_SelecionarTodos);
    // With "check" as the third argument the helper returns the keys of the marked rows alone.
    EXPECT_EQ(ValoresDe(lista.MainTable, "CHAVE", "check"), (Values{3, 4}));

    // The click takes the mark off 3 and leaves 4 marked. Inverting then swaps them, so 3 is the
    // one expected.
    user.ClickCell(lista.grd_TituloReceber, {"CHAVE", 3}, "check");
    user.Click(lista.b_InverterSelecao);
    EXPECT_EQ(ValoresDe(lista.MainTable, "CHAVE", "check"), (Values{3}));

    user.Click(lista.b_DesmarcarTodos);
    EXPECT_EQ(ValoresDe(lista.MainTable, "CHAVE", "check"), (Values{}));
}

TEST_F(TitulosReceber, ShowsTheRecordsDerivedValues)
{
    auto& lista = F_Titulo_Receber_Novo.Create(ThisLibrary());
    // Title 1 is overdue and so is reached by its key, set before Show, instead of through the
    // status boxes.
    lista.MainTable.SetParams({{"EMPRESA", 0}, {"CHAVE", 1}});
    lista.Show();
    const TQuery& q = lista.MainTable;
    EXPECT_EQ(q["VALOR_ABERTO"].AsCurrency(), Currency(5200));
    // The updated value is 173.20 above the open value of 5200, so the two fields cannot be
    // mistaken for each other here.
    EXPECT_EQ(q["VALOR_ATUALIZADO"].AsCurrency(), Currency(5373.2));
    EXPECT_EQ(q["GERADO"].AsString(), "Não");
    EXPECT_EQ(q["DESCRICAO_SITUACAO_APROVACAO"].AsString(), "Aprovado");
    EXPECT_EQ(q["USUARIO_APROVA"].AsString(), "GERENTE");
    EXPECT_EQ(q["VALOR_CONVERTIDO"].AsCurrency(), Currency(5200));
}

TEST_F(TitulosReceber, PrintsTheListingOfTheTitlesShown)
{
    auto& lista = Open(F_Titulo_Receber_Novo);
    user.Click(lista.B_Print);
    EXPECT_CONTAINS(prints.Last().Text(), "Listagem de Títulos a Receber");
    EXPECT_CONTAINS(prints.Last().Text(), "Vr. Atualizado");
    EXPECT_CONTAINS(prints.Last().Text(), "49.795,90");
    // The criteria are printed with the listing. No company was chosen, which prints as <Todas>,
    // and the boxes are as the screen opens them, with Abertos alone marked.
    EXPECT_CONTAINS(prints.Last().Text(), "Empresa: <Todas>");
    EXPECT_CONTAINS(prints.Last().Text(), "(X) Abertos  ( ) Liquidados  ( ) Vencidos");
    // Who printed it, beside the product and the print date at the foot of the page.
    const PdfReader pdf(prints.Document());
    const MmRect usuario = pdf.Find("Usuário:");
    // Positions are in millimetres from the top of the page: the user's name has to lie in the
    // last 25 mm, and less than 1 mm from the height of the print date to count as the same line.
    EXPECT_GT(usuario.Y, pdf.Paper().Height - 25);
    EXPECT_LT(std::abs(usuario.Y - pdf.Find("Emissão:").Y), 1);
}

TEST_F(TitulosReceber, ExportsTheListedTitlesToACommaSeparatedFile)
{
    auto& lista = Open(F_Titulo_Receber_Novo);
    // Every listed title is written, whether marked or not.
    EXPECT_EQ(lista.b_exportar.ShownHint(), "Exportar os títulos listados");
    const QString arquivo = Sandbox::Folder() + "/titulos";
    // The answer to the file dialog and the expected message are set before the click, because
    // both come up while the click is still being handled.
    user.ExpectFile(arquivo);
    user.Expect("Arquivo gerado !");
    user.Click(lista.b_exportar);
    // A file to be written, which need not exist yet.
    const auto pedido = std::ranges::find(user.Dialogs(), DialogRequest::Type::SaveFile, &DialogRequest::type);
    // Stops the test when no save dialog was asked for, since reading through the end iterator
    // below would be undefined.
    ASSERT_NE(pedido, user.Dialogs().end());
    EXPECT_EQ(pedido->title, "Exportar");
    // In the user's own folder, not in the one that the program was started from.
    EXPECT_EQ(pedido->proposal, QDir::homePath());

    // The name was given without an extension and the export added ".csv". SkipEmptyParts drops
    // the empty piece that a line break at the end of the file would leave, so three lines mean
    // the header and titles 3 and 4.
    const QStringList linhas = ReadTextFile(arquivo + ".csv").split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_TRUE(linhas[0].startsWith("Empresa ,Chave ,Espécie ,Titulo ,"));
    EXPECT_TRUE(linhas[1].startsWith("1,3,"));
    EXPECT_TRUE(linhas[2].startsWith("1,4,"));

    user.ExpectFile(std::nullopt);
    user.Click(lista.b_exportar); // cancelled: nothing more

    // A name made of blanks is refused with an error message, unlike a cancelled dialog, which
    // ends without one.
    user.ExpectFile("  ");
    user.Expect("ATENÇÃO: Escolha um arquivo de saída válido !");
    user.Click(lista.b_exportar);
    EXPECT_EQ(user.Dialogs().back().kind, Msg::Error);
}

// Marking titles for boletos changes nothing of them: a title without an original due date keeps none.
TEST_F(TitulosReceber, MarkingATitleForItsBoletoChangesNothingElseOfIt)
{
    // Both changes are made before the screen opens, so that the rows it loads already have them.
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_VENCIMENTO_ORIGINAL = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    auto& lista = Open(F_Titulo_Receber_Novo);
    user.Click(lista.b_SelecionarTodos);

    const QString arquivo = Sandbox::Folder() + "/marcados";
    user.ExpectFile(arquivo);
    user.Expect("Arquivo gerado !");
    user.Click(lista.b_exportar);
    const QStringList linhas = ReadTextFile(arquivo + ".csv").split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 3);
    ASSERT_TRUE(linhas[1].startsWith("1,3,"));
    // Index 9 is the original due date, the tenth column. Splitting at every comma counts right
    // only while no earlier field of this title has a comma inside quotes.
    EXPECT_EQ(linhas[1].split(',')[9], "");
}

TEST_F(TitulosReceber, ExportQuotesAFieldWithACommaSoThatTheColumnsStay)
{
    EXPECT_EQ(CampoExportacao("Açougue Silva"), "Açougue Silva");
    // A field with a comma is put in quotes and each quote inside it is doubled; the field without
    // one, above, stays as it is.
    EXPECT_EQ(CampoExportacao("Silva, \"Filhos\" & Cia"), "\"Silva, \"\"Filhos\"\" & Cia\"");

    // Selecting constants from DUAL builds a row with the field names that the export reads, so
    // the exact line can be checked without a stored title.
    auto titulo = CriaQuery("SELECT 1 CODIGO_EMPRESA, 3 CHAVE, 'DUP' CODIGO_ESPECIE, '4931-01' NUMERO_TITULO, "
                            "'Venda, balcão' DESCRICAO_TITULO, 104 CODIGO_CLIENTE, 3101 CODIGO_EMPENHO, "
                            "NULL DATA_EMISSAO, NULL DATA_VENCIMENTO, NULL DATA_VENCIMENTO_ORIGINAL, 7480.5 VALOR, "
                            "NULL DATA_BAIXA, 0 VALOR_RECEBIDO, NULL CODIGO_TIPO_BAIXA, "
                            "'Boleto Banco do Brasil' DESCRICAO_ESPECIE_COBRANCA FROM DUAL");
    // The null dates and the null code become empty fields, so the columns keep their places.
    // Amounts have a point and two decimals: 7480.5 is written as 7480.50 and 0 as 0.00. The blank
    // before "Boleto" is part of the line.
    EXPECT_EQ(LinhaExportacao(titulo),
              "1,3,DUP,4931-01,\"Venda, balcão\",104,3101,,,,7480.50,,0.00,, Boleto Banco do Brasil");
    // The line has 15 commas, one of them inside the quoted "Venda, balcão". Taking that one off
    // leaves 14 separators, which must equal the header's for 15 columns.
    EXPECT_EQ(CabecalhoExportacao().count(','), LinhaExportacao(titulo).count(',') - 1);
}

TEST_F(TitulosReceber, ShowsATitlesApprovalSheetAndSaysSoWhenThereIsNone)
{
    auto& lista = Open(F_Titulo_Receber_Novo);
    // The last argument is the title's key. With 0 as the first, the sheet comes up as a preview
    // and a key without data gives a message.
    lista.GeraRelatorio(0, Today(), 3);
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Outputs[0].Previewed);
    const PdfReader pdf(prints.Outputs[0].Document);
    pdf.SavePictures("TF_Titulo_Receber_Novo_aprovacao");
    const QString folha = pdf.Text();
    EXPECT_TRUE(folha.contains("Título a Receber Manual"));
    EXPECT_TRUE(folha.contains("Número 4931-01"));

    // One message is expected for the two calls that follow; it belongs to the first.
    user.Expect("Não Existe dados para ser impresso.");
    lista.GeraRelatorio(0, Today(), 999);
    lista.GeraRelatorio(1, Today(), 999); // nothing stored, nothing said
    // Counts the whole table, so it also shows that the preview of title 3 above stored no
    // attachment.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_ANEXO").AsInteger(), 0);
}

TEST_F(TitulosReceber, AnInconsistencyOfATitleWithoutBoletoIsOpenedFromItsCell)
{
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEB_INCONSISTENCIA (ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, "
        "MENSAGEM) VALUES (2, 3, 'Não foi informado a Conta Corrente no Título a Receber!')");
    auto& lista = Open(F_Titulo_Receber_Novo);
    // The handler is set before the click because the dialog is modal: the click does not return
    // until it closes. The handler therefore has to end with B_Sair.
    user.ExpectModal<TF_Titulo_Receber_Inconsistencias>([&](TF_Titulo_Receber_Inconsistencias& detalhes) {
        // The whole column is compared, so the dialog must show this one message and none besides.
        EXPECT_EQ(ColumnTexts(detalhes.grdInconsistencia, "MENSAGEM"),
                  QStringList{"Não foi informado a Conta Corrente no Título a Receber!"});
        user.Screenshot(detalhes);
        user.Click(detalhes.B_Sair);
    });
    user.ClickCellButton(lista.grd_TituloReceber, {"CHAVE", 3}, "GERADO");
}
