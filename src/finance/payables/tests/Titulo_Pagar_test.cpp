/*
 * Drives the list of payable titles and its editor as a user would, then checks the result in the
 * datasets, in the grid and in the database. The fixture opens the list before each of its tests,
 * and the editor works on the list's MainTable, so the row picked in the grid is the row that the
 * editor changes. Messages and modal screens are announced before the action that raises them. The
 * net value of a title is checked apart from this, as a plain function fed from a table of cases.
 * The tests rely on sample titles with fixed keys, such as 1, 44 and 61.
 */
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "frame/dialogs/U_Erro.h"
#include "testing/Ampulheta.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

#include <optional>

namespace {

// Opening the list already fills the grid, so a test may pick a row without searching. A test that
// changes titles by Sql and then needs them in the grid has to search again first.
struct TituloPagar : ScreenTest {
    // Refers to the form itself and not to the global pointer, so it dangles once a test frees the
    // form. Such a test has to go on with the result of another Open.
    TF_Titulo_Pagar& lista = Open(F_Titulo_Pagar);

    // The keys come as text and in the grid's own order; a test to which the order does not matter
    // has to sort them as numbers.
    QStringList Chaves() { return ColumnTexts(lista.DBGrid1, "SEQUENCIAL_TITULO_PAGAR"); }

    // The field is chosen by its position in the combo but the operator by its caption, so moving
    // an entry of the field combo makes callers search another column. The status boxes, the
    // company and the case option stay as the caller left them.
    void Pesquisa(int campo, const QString& operador, const QString& texto)
    {
        user.Pick(lista.ComboBox1, campo);
        user.Pick(lista.ComboBox2, lista.ComboBox2.IndexOf(operador));
        user.TypeAndLeave(lista.Word_Search, texto);
        user.Click(lista.B_Pesquisa);
    }

    /// A new title of other expenses, typed as a user does, not yet saved. The value is left by going to the next field
    /// the test types: a Tab would stop at the discount, which when left empty sends the focus to the daily discount.
    TF_Titulo_Pagar_Detalhe& NovoTitulo(const QString& numero, const QString& valor)
    {
        // The supplier 402 and the original due date in twenty days are fixed points for the tests
        // that call this. A daily discount of 3,00, for example, later takes 3 * 20 = 60 off the
        // value. The due date itself is left for the editor to fill.
        auto& detalhe = OpenNew(F_Titulo_Pagar_Detalhe, lista.MainTable);
        user.TypeAndLeave(detalhe.DBEdit1, numero);
        user.TypeAndLeave(detalhe.DBEdit2, "402");
        user.TypeAndLeave(detalhe.DBDateEdit2, DateToStr(Today() + 20));
        user.Type(detalhe.DBEdit7, valor);
        return detalhe;
    }

    // The column is spliced into the statement as an SQL expression, so callers can join several
    // columns with || and compare them as one string. Only the title number is bound, and it is
    // the only filter: a number shared by two titles would leave it open which row is read.
    QString Coluna(const QString& numero, const QString& coluna)
    {
        return Scalar("SELECT " + coluna + " FROM TALVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :N", {{"N", numero}})
            .AsString();
    }
};

} // namespace

// Only the number, supplier, date and value are typed. The rest of the stored row shows what the
// editor filled in on its own.
TEST_F(TituloPagar, ANewTitleIsStoredWithItsDefaultsAndListedAsOpen)
{
    auto& detalhe = NovoTitulo("NF-9001", "1.500,00");
    EXPECT_EQ(detalhe.RG_Origem.Value(), "D");
    // The option for origin A is present but cannot be chosen by hand. IndiceOrigem turns the code
    // into the option's position, so the check does not depend on the order of the group.
    EXPECT_FALSE(detalhe.RG_Origem.Items()[detalhe.IndiceOrigem("A")].enabled);
    user.Screenshot(detalhe);
    user.Click(detalhe.B_Grava);

    const QString chave = Coluna("NF-9001", "SEQUENCIAL_TITULO_PAGAR");
    EXPECT_GE(chave.toInt(), 1000); // from the sequence, past the sample's keys
    // Seven columns are compared in one string. The modality is stored as 00, the bank's number as
    // a single dot and the discount type as P, which is percent, although none of them was typed.
    EXPECT_EQ(Coluna("NF-9001", "ORIGEM || '|' || MODALIDADE_PAGAMENTO || '|' || NUMERO_TITULO_BANCO || '|' || "
                                "CODIGO_FORNECEDOR || '|' || VALOR || '|' || USUARIO_CRIACAO || '|' || TIPO_DESCONTO"),
              "D|00|.|402|1500|ADMIN|P");
    // The title stores only the key of its species, so the join is needed to compare the code DUP
    // without tying the test to a key.
    EXPECT_EQ(Scalar("SELECT E.CODIGO_ESPECIE FROM TALVO_FIN.TITULO_PAGAR T, TALVO_FIN.ESPECIE_TITULO E "
                     "WHERE E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND T.NUMERO_TITULO = 'NF-9001'")
                  .AsString(),
              "DUP");

    // The box for late titles has to be on, or title 61 would not be listed and its red could not
    // be compared with the blue of the new title, which falls due in twenty days.
    user.Check(lista.CheckBox3);
    user.Click(lista.B_Pesquisa);
    EXPECT_EQ(CellOf(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", chave.toInt()}, "VALOR").color, Color::Blue);
    EXPECT_EQ(CellOf(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 61}, "VALOR").color, Color::Red); // ten days late
}

// A title of a customer is the customer's in every payee column: one without a tax number does not take the
// supplier's, which the modality screen would then offer as the payee's.
TEST_F(TituloPagar, ACustomersTitleWithoutATaxNumberShowsNoneOfTheSuppliers)
{
    // Any customer will do, so the lowest code is taken instead of one fixed in the test.
    const Variant cliente = Scalar("SELECT MIN(CODIGO_CLIENTE) FROM TALVO_FIN.CLIENTE");
    Sql("UPDATE TALVO_FIN.CLIENTE SET CGC = NULL WHERE CODIGO_CLIENTE = :C", {{"C", cliente}});
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET CODIGO_CLIENTE = :C WHERE SEQUENCIAL_TITULO_PAGAR = 61", {{"C", cliente}});
    // The title must still have a supplier besides the customer. Without one, an empty tax number
    // further down would prove nothing, as there would be no supplier's number to show by mistake.
    ASSERT_FALSE(
        Scalar("SELECT CODIGO_FORNECEDOR FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 61").IsNull());
    user.Check(lista.CheckBox3);
    user.Click(lista.B_Pesquisa);
    user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 61});
    EXPECT_EQ(lista.MainTable["CODIGO_CLIENTE_FORNECEDOR"].AsString(), cliente.AsString());
    EXPECT_EQ(
        lista.MainTable["RAZAO_SOCIAL_FORNECEDOR"].AsString(),
        Scalar("SELECT RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C", {{"C", cliente}}).AsString());
    EXPECT_EQ(lista.MainTable["CGC_FORNECEDOR"].AsString(), "");
}

// The list's columns, in their order; the amounts are in each title's own currency and are not added up.
// Each list that a user or another screen opens makes one editor and its dialogs, and takes them all when it goes.
TEST_F(TituloPagar, AListThatGoesTakesItsEditorAndTheirDialogsWithIt)
{
    // Tells for each global pointer whether it holds a form. The order is fixed, so the position
    // of a wrong flag names the form that stayed behind or was not made.
    const auto vivos = [] {
        return std::vector<bool>{bool(F_Titulo_Pagar_Detalhe),       bool(F_Titulo_Pagar_DataPagamento),
                                 bool(F_Titulo_Pagar_Detalhe_Custo), bool(F_Titulo_Pagar_Detalhe_Modalidade),
                                 bool(F_GerarParcelasContasPagar),   bool(F_Titulo_Pagar_Detalhe_Ocorrencia),
                                 bool(F_Titulo_Pagar_Detalhe_Anexos)};
    };
    EXPECT_EQ(vivos(), std::vector<bool>(7, true));
    // This destroys the form that the fixture's lista refers to, so nothing below may use lista.
    F_Titulo_Pagar.Free();
    EXPECT_EQ(vivos(), std::vector<bool>(7, false));

    // The next list has its own, and works.
    auto& outra = Open(F_Titulo_Pagar);
    // All seven must be there again, which shows that freeing the first list left the pointers
    // ready to be filled by the next one.
    EXPECT_EQ(vivos(), std::vector<bool>(7, true));
    user.Click(outra.B_Pesquisa);
    EXPECT_FALSE(outra.Q_TituloPagar.IsEmpty());
}

TEST_F(TituloPagar, TheListShowsItsColumnsInOrderAndNoTotals)
{
    // The titles are compared as one ordered list, so a column that is added, renamed or moved
    // fails here.
    EXPECT_EQ(TitleTexts(lista.DBGrid1), (QStringList{"Empresa",
                                                      "Chave",
                                                      "Espécie",
                                                      "Número",
                                                      "Fornecedor",
                                                      "Favorecido",
                                                      "Vencimento",
                                                      "Moeda",
                                                      "Valor",
                                                      "Situação",
                                                      "PagFor",
                                                      "Valor Atualizado",
                                                      "Valor Pago",
                                                      "Nº Título Banco",
                                                      "Vencto Original",
                                                      "Liquidação",
                                                      "Tipo Baixa",
                                                      "Modalidade Pagamento",
                                                      "Banco Pagamento",
                                                      "Agência Pagamento",
                                                      "Conta Corrente Pagamento",
                                                      "Documento Pagamento",
                                                      "No. Ordem Venda",
                                                      "No. Referência Frigorífico",
                                                      "No. Frigorífico Cliente"}));
    // An empty grid would have empty footers anyway, so there must be rows for the missing totals
    // to mean something.
    ASSERT_FALSE(Chaves().isEmpty());
    user.Screenshot(lista);
    for (const char* campo : {"VALOR", "VALOR_ATUALIZADO", "VALOR_PAGO"})
        EXPECT_EQ(FooterText(lista.DBGrid1, campo), "") << campo;
}

// The electronic-payment column is as wide as its icon: dragging its border leaves it so, while the others follow.
TEST_F(TituloPagar, ThePagForColumnKeepsItsWidthWhenItsBorderIsDragged)
{
    // Widths are compared with those before the drag, not with fixed numbers, which would depend
    // on the layout of the grid.
    const auto largura = [&](const char* campo) { return ColumnWidth(lista.DBGrid1, campo); };
    const int pagfor = largura("RETORNO"), valor = largura("VALOR_ATUALIZADO");
    user.DragTitleBorder(lista.DBGrid1, "RETORNO", 60);
    // The same drag on an ordinary column is the control: it grows by exactly 60, so the unchanged
    // PagFor column is not the result of a drag that did nothing.
    user.DragTitleBorder(lista.DBGrid1, "VALOR_ATUALIZADO", 60);
    EXPECT_EQ(largura("RETORNO"), pagfor);
    EXPECT_EQ(largura("VALOR_ATUALIZADO"), valor + 60);
}

// The row that the grid shows right after a save is kept as text and compared with the row that a
// new search brings. Any column that the save leaves stale or blank makes the two differ. This is
// done once for a new title and once for a changed one.
TEST_F(TituloPagar, ASavedTitleShowsInTheListWhatASearchWouldShow)
{
    // The steps inside the editor are handed over before B_Novo is clicked, because the editor is
    // modal and the click comes back only after it has closed.
    user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
        // The editor opens on the origin, and Tab goes from it down the header to the document's first date.
        Teclado teclado{user};
        EXPECT_EQ(Teclado::Foco(), &detalhe.RG_Origem);
        QList<TControl*> paradas;
        // Twelve steps are the limit, so the loop ends even if Tab never gets to the date field.
        // Until then lastIndexOf stays at -1.
        while (paradas.size() < 12 && paradas.lastIndexOf(&detalhe.DBDateEdit2) < 0)
            paradas << teclado.Passo();
        // Stops that are not a TDBEdit are passed over, so the expected list names only the edit
        // fields, in the order in which Tab reaches them.
        QStringList nomes;
        for (const TControl* parada : paradas)
            if (const auto* campo = dynamic_cast<const TDBEdit*>(parada))
                nomes << campo->DataField();
        EXPECT_EQ(nomes, (QStringList{"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_ESPECIE", "NUMERO_TITULO",
                                      "CODIGO_FORNECEDOR"}));
        user.TypeAndLeave(detalhe.DBEdit1, "NF-9101");
        user.TypeAndLeave(detalhe.DBEdit2, "402");
        user.TypeAndLeave(detalhe.DBDateEdit2, DateToStr(Today() + 3));
        user.Type(detalhe.DBEdit7, "800,00");
        user.Click(detalhe.B_Grava);
    });
    user.Click(lista.B_Novo);
    const Variant chave = Coluna("NF-9101", "SEQUENCIAL_TITULO_PAGAR").toInt();
    // Taken before any search, so these texts come from the save alone. The currency sign, the
    // situation and the payment bank are not typed in the editor and must already be filled in.
    const QStringList salva = RowTexts(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", chave});
    for (const char* derivada : {"CIFRA=R$", "SITUACAO=Pendente", "CODIGO_BANCO_PAGAMENTO=0"})
        EXPECT_TRUE(salva.contains(derivada)) << derivada << " in " << salva.join(" | ").toStdString();
    user.Click(lista.B_Pesquisa);
    EXPECT_EQ(RowTexts(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", chave}), salva);

    // A change shows at once what the database makes of it: the interest in the updated value.
    user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", chave});
    user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
        user.TypeAndLeave(detalhe.DBEdit12, "25,00");
        user.Click(detalhe.B_Grava);
    });
    user.Click(lista.B_Altera);
    // The value of 800,00 and the interest of 25,00 give 825,00, and the grid has to show it
    // before the list is searched again.
    const QStringList alterada = RowTexts(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", chave});
    EXPECT_TRUE(alterada.contains("VALOR_ATUALIZADO=825,00")) << alterada.join(" | ").toStdString();
    user.Click(lista.B_Pesquisa);
    EXPECT_EQ(RowTexts(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", chave}), alterada);
}

TEST_F(TituloPagar, SearchesByFieldOperatorAndStatus)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET DATA_BAIXA = TRUNC(SYSDATE) - 1 WHERE SEQUENCIAL_TITULO_PAGAR = 7");
    // The three flags stand for the status boxes. Open alone leaves the late titles out, so
    // supplier 402 gives only title 1. With no box checked the status does not restrict the
    // search, which gives the same five titles as checking all three.
    struct Caso {
        bool abertos, liquidados, vencidos;
        int campo;
        const char* operador;
        QString texto;
        QStringList chaves;
    };
    // Of supplier 402 the sample has 1 (due today), 5 and 44 (late), 7 (settled here) and 61 (late, part paid).
    const Caso casos[] = {
        {true, false, false, 10, "=", "402", {"1"}},
        {true, false, true, 10, "=", "402", {"1", "5", "44", "61"}},
        {false, true, false, 10, "=", "402", {"7"}},
        {false, false, false, 10, "=", "402", {"1", "5", "7", "44", "61"}},
        {true, true, true, 10, "=", "402", {"1", "5", "7", "44", "61"}},
        {false, true, true, 10, "=", "402", {"5", "44", "61"}}, // due before today, settled or not
        {true, false, true, 0, "Iniciado", "7388", {"44"}},
        {true, false, true, 0, "Finalizado", "/1", {"5", "61"}},
        {true, false, true, 1, ">=", "44", {"44", "45", "46", "61"}},
        {true, false, true, 9, "<", "1000", {"6", "43", "45", "46"}},
        {true, false, true, 4, "Contendo", "Guapuruvu", {"1", "5", "44", "61"}},
        {true, false, true, 7, "<", DateToStr(Today() - 2), {"5", "42", "61"}},
    };
    // All boxes are set in each round, checked or not, because the list keeps the state that the
    // previous case left.
    for (const Caso& caso : casos) {
        user.Check(lista.CheckBox1, caso.abertos);
        user.Check(lista.CheckBox2, caso.liquidados);
        user.Check(lista.CheckBox3, caso.vencidos);
        // A text typed in mixed case is searched as typed.
        user.Click(caso.texto.toUpper() == caso.texto ? lista.RadioMaiuscula : lista.RadioIdentico);
        Pesquisa(caso.campo, caso.operador, caso.texto);
        QStringList chaves = Chaves();
        // Sorted as numbers, since as text 44 would come before 5 and the expected lists are in
        // numeric order.
        std::sort(chaves.begin(), chaves.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        EXPECT_EQ(chaves, caso.chaves) << caso.campo << caso.operador << caso.texto;
    }
}

// A title lists the distinct sales orders of the invoices of its incoming notes: its own note's, or the notes that
// its instalments name.
TEST_F(TituloPagar, ATitleListsTheSalesOrdersBehindItsIncomingNotesAndIsFoundByThem)
{
    Sql("INSERT INTO TALVO_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO, NUMERO_REFERENCIA_FRIGORIFICO, "
        "NUMERO_REFERENCIA_CLIENTE) SELECT 71, 'Exportação 71', 'FVJ-71', NULL FROM DUAL UNION ALL "
        "SELECT 72, 'Exportação 72', 'FVJ-72', 'PO-9' FROM DUAL");
    // Invoices 81 and 83 belong to order 72 and invoice 82 to order 71. Note 9901 has all three,
    // so it reaches order 72 twice, and the list must still show it once, as "71, 72".
    Sql("INSERT INTO TALVO_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) SELECT 81, 72 FROM DUAL UNION ALL "
        "SELECT 82, 71 FROM DUAL UNION ALL SELECT 83, 72 FROM DUAL");
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_INVOICE (SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE) SELECT 9901, 81 FROM DUAL "
        "UNION ALL SELECT 9901, 82 FROM DUAL UNION ALL SELECT 9901, 83 FROM DUAL UNION ALL SELECT 9902, 83 FROM DUAL");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 9901 WHERE SEQUENCIAL_TITULO_PAGAR = 44");
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 9901 WHERE SEQUENCIAL_TITULO_PAGAR = 45");
    // Title 45 has note 9901 as its own, but this instalment names note 9902, and the instalment
    // wins: the title lists order 72 alone.
    Sql("INSERT INTO TALVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA) VALUES (45, 9902)");

    user.Check(lista.CheckBox1, true);
    user.Check(lista.CheckBox3, true); // both titles are late
    Pesquisa(11, "Contendo", "7");
    EXPECT_EQ(Chaves(), (QStringList{"44", "45"}));
    EXPECT_EQ(ColumnTexts(lista.DBGrid1, "NUMERO_ORDEM_VENDA"), (QStringList{"71, 72", "72"}));
    EXPECT_EQ(ColumnTexts(lista.DBGrid1, "NUMERO_REFERENCIA_FRIGORIFICO"), (QStringList{"FVJ-71, FVJ-72", "FVJ-72"}));
    // Order 71 has no customer reference, so title 44 shows only PO-9, with no empty entry or
    // separator for the missing one.
    EXPECT_EQ(ColumnTexts(lista.DBGrid1, "NUMERO_REFERENCIA_CLIENTE"), (QStringList{"PO-9", "PO-9"}));

    // Equality is tested against the whole joined text of the column. "71, 72" therefore finds
    // title 44 and not title 45, whose text is just "72".
    Pesquisa(11, "=", "71, 72");
    EXPECT_EQ(Chaves(), QStringList{"44"});
    Pesquisa(13, "=", "PO-9");
    EXPECT_EQ(Chaves(), (QStringList{"44", "45"}));
}

TEST_F(TituloPagar, TheCaseBoxAnswersTheLetterItShowsAndThePrintCtrlP)
{
    // The letter is read from the caption, after the ampersand, so the test follows a change of
    // the letter. A caption without an ampersand would give its first character, as indexOf then
    // returns -1.
    const auto letra = [](const QString& legenda) { return legenda.at(legenda.indexOf('&') + 1).toLatin1(); };
    Teclado teclado(user);
    teclado.Alt(letra(lista.RadioIdentico.Caption()));
    EXPECT_TRUE(lista.RadioIdentico.Checked());
    // The letter must choose the case option only; if the print button answered to it as well,
    // there would be an output here.
    EXPECT_TRUE(prints.Outputs.empty());
    EXPECT_EQ(lista.B_Print.ShownHint(), "Imprimir a listagem (Ctrl+P)");
    user.Press(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Last().Previewed);
}

// F9 searches under the hourglass, as the button does.
TEST_F(TituloPagar, F9SearchesUnderTheHourglass)
{
    EXPECT_EQ(AbreSobAmpulheta(lista.Q_TituloPagar, [&] { user.Press(Qt::Key_F9); }), true);
}

TEST_F(TituloPagar, ACompanyPickedAfterASearchListsTheSameSearch)
{
    // Lists the titles with a key from 44 up, and keeps the search filled in for the company
    // changes that follow.
    Pesquisa(1, ">=", "44");
    const QStringList antes = Chaves();
    // Two empty lists would be equal too, so the first search has to find something.
    ASSERT_FALSE(antes.isEmpty());
    // Picking a company searches at once, without the search button. Company 1 gives the same
    // titles, while company 2 gives none, which shows that the pick is applied and not ignored.
    user.Pick(lista.Combo_Empresa, "(01) Frigorífico Vale do Jatobá Ltda");
    EXPECT_EQ(Chaves(), antes);
    user.Pick(lista.Combo_Empresa, "(02) Frigorífico Vale do Jatobá Ltda - Filial MS");
    EXPECT_TRUE(Chaves().isEmpty());
}

TEST_F(TituloPagar, ASpeciesNotGrantedToTheUserIsNeverListed)
{
    // Title 1 is moved to a species that the user FINANCEIRO has no grant for. Title 4 is the
    // control: it must be listed, so the missing title 1 is not due to an empty grid.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SEQUENCIAL_ESPECIE_TITULO = 2 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    // The login comes before the second Open, so that the list under test is opened by the
    // restricted user and not by the one of the fixture.
    LoginAs("FINANCEIRO");
    auto& outra = Open(F_Titulo_Pagar);
    user.Check(outra.CheckBox2);
    user.Click(outra.B_Pesquisa);
    EXPECT_FALSE(ColumnTexts(outra.DBGrid1, "SEQUENCIAL_TITULO_PAGAR").contains("1"));
    EXPECT_TRUE(ColumnTexts(outra.DBGrid1, "SEQUENCIAL_TITULO_PAGAR").contains("4"));
}

TEST_F(TituloPagar, AlteringFromTheListLocksWhatIdentifiesTheTitle)
{
    user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 1});
    // The list is still visible when the editor opens, and this is what locks the fields. The same
    // title opened with the list hidden lets its value be changed.
    auto& detalhe = OpenEdit(F_Titulo_Pagar_Detalhe, lista.MainTable);
    const std::vector<TControl*> travados{&detalhe.DBEdit20, &detalhe.DBEdit15,    &detalhe.DBEdit1,
                                          &detalhe.DBEdit2,  &detalhe.DBDateEdit2, &detalhe.DBDateEdit3,
                                          &detalhe.DBEdit4,  &detalhe.DBEdit7,     &detalhe.RG_Origem};
    for (TControl* travado : travados)
        EXPECT_FALSE(travado->Enabled());
    // The fine stays open although the value, the supplier, the number and the dates are locked:
    // charges may still change on a stored title.
    EXPECT_TRUE(detalhe.DBEdit8.Enabled());
    EXPECT_TRUE(detalhe.AtivaOuDesativa);
}

TEST_F(TituloPagar, AnApprovedTitleOpensReadOnlyUnlessTheCompanyAllowsChanges)
{
    // Title 3 was seen and approved.
    user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 3});
    // AtivaOuDesativa is false for the whole editor here, so even the fine is closed, which an
    // ordinary stored title leaves open, and the remark can be read but not edited.
    user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
        EXPECT_FALSE(detalhe.AtivaOuDesativa);
        EXPECT_FALSE(detalhe.DBEdit7.Enabled());
        EXPECT_FALSE(detalhe.DBEdit8.Enabled());
        EXPECT_TRUE(detalhe.edmObservacao.ReadOnly());
        user.Screenshot(detalhe);
        user.Click(detalhe.B_Sair);
    });
    user.Click(lista.B_Altera);

    // The row is still picked, so the next click on B_Altera opens title 3 again. The title has
    // not changed; the company's parameter alone makes the difference.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET ALTERA_TITULO_PAGAR = 1 WHERE CODIGO_EMPRESA = 1");
    user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
        EXPECT_TRUE(detalhe.AtivaOuDesativa);
        EXPECT_TRUE(detalhe.DBEdit8.Enabled());
        user.Click(detalhe.B_Sair);
    });
    user.Click(lista.B_Altera);
}

TEST_F(TituloPagar, DeletesOtherExpensesButNotTitlesOfIncomingInvoices)
{
    user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 1});
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Click(lista.B_Exclui);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1").AsInteger(), 0);

    user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 6}); // origin M
    // The question is asked before the origin is checked, so the refusal comes as a second
    // message, after a Yes. The row has to be there afterwards.
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Expect("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e "
                "Conversão por suas respectivas Telas!");
    user.Click(lista.B_Exclui);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 6").AsInteger(), 1);
}

TEST_F(TituloPagar, ASaveKeepsARemarkLongerThanTheListOnceCut)
{
    // The phrase has 25 characters with its final blank, so twenty of them make 500.
    const QString longo = QString("Observação do pagamento. ").repeated(20);
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET OBSERVACAO = :O WHERE SEQUENCIAL_TITULO_PAGAR = 1", {{"O", longo}});
    user.Click(lista.B_Pesquisa);
    user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 1});
    auto& detalhe = OpenEdit(F_Titulo_Pagar_Detalhe, lista.MainTable);
    // Only the fine is changed, yet the save must leave the remark whole: a row that had been
    // loaded with a cut remark would write the cut text back.
    user.TypeAndLeave(detalhe.DBEdit8, "12,00");
    user.Click(detalhe.B_Grava);
    EXPECT_EQ(Scalar("SELECT MULTA FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1").AsFloat(), 12);
    EXPECT_EQ(Scalar("SELECT OBSERVACAO FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1").AsString(),
              longo);
}

TEST_F(TituloPagar, ARefusedSaveStoresNothingAndKeepsTheEditorOnTheRow)
{
    auto& detalhe = NovoTitulo("NF-9002", "800,00");
    // A discount without its limit date is one of the things that stop a save, and everything else
    // in this title is valid.
    user.TypeAndLeave(detalhe.AdrockDBCalcEdit4, "5,00");
    user.Expect("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, "
                "verifique!");
    user.Click(detalhe.B_Grava);
    EXPECT_TRUE(detalhe.Visible());
    // The dataset must still be in edit mode with the typed number, so that the user can add the
    // date and save again without typing the title once more.
    EXPECT_TRUE(lista.MainTable.Editing());
    EXPECT_EQ(lista.MainTable["NUMERO_TITULO"].AsString(), "NF-9002");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = 'NF-9002'").AsInteger(), 0);
}

TEST_F(TituloPagar, TheEditorRefusesASpeciesThatTheUserMayNotUse)
{
    // The editor is opened before the grant is deleted. The refusal therefore shows that the grant
    // is looked up when the species is left, and not remembered from the opening.
    auto& detalhe = NovoTitulo("NF-9003", "10,00");
    Sql("DELETE FROM TALVO_FIN.ESPECIE_TITULO_USUARIO WHERE ID_ESPECIE_TITULO = 4 AND USUARIO = 'ADMIN'");
    user.Expect("Espécie de título não permitida para o usuário! Por favor, verifique!");
    user.TypeAndLeave(detalhe.DBEdit15, "REC");
    // The refused code is cleared and the focus comes back to the field, so the user cannot go on
    // with a species that only seems to be set.
    EXPECT_TRUE(detalhe.DBEdit15.Focused());
    EXPECT_TRUE(lista.MainTable["CODIGO_ESPECIE"].IsNull());
}

// The function gets the day as an argument, so the cases do not depend on the clock. A title pays
// its fine and daily interest only when overdue, and a due date on a weekend counts as met on the
// following Monday.
TEST(LiquidoTituloPagar, AddsChargesOnceOverdueAndTakesOneDiscount)
{
    // A fixed Monday makes the weekend cases hold whatever the day of the test run: two days
    // earlier is a Saturday and one day earlier a Sunday.
    const TDateTime segunda = EncodeDate(2026, 3, 2); // a Monday
    // Takes its argument by value and sets valor after the initializer, so each case names only
    // the fields that matter to it and a valor given there would be overwritten.
    const auto titulo = [&](ValoresTituloPagar t) {
        t.valor = 1000;
        return t;
    };
    struct Caso {
        const char* nome;
        ValoresTituloPagar titulo;
        TDateTime hoje;
        double esperado;
    };
    // Three days late gives 1000 + 20 + 3 * 1.5 = 1024.5. A title due on Saturday and seen on
    // Tuesday gives the same, so once Monday has passed the days count from Saturday. The interest
    // value and the boleto fee are added even without a due date: 1000 + 7 + 2.5 = 1009.5.
    const Caso casos[] = {
        {"before the due date", titulo({.multa = 20, .moraDiaria = 1.5, .vencimentoOriginal = segunda + 3}), segunda,
         1000},
        {"three days late", titulo({.multa = 20, .moraDiaria = 1.5, .vencimentoOriginal = segunda - 5}), segunda - 2,
         1024.5},
        {"due on Saturday, seen on Monday", titulo({.multa = 20, .moraDiaria = 1.5, .vencimentoOriginal = segunda - 2}),
         segunda, 1000},
        {"due on Sunday, seen on Monday", titulo({.multa = 20, .moraDiaria = 1.5, .vencimentoOriginal = segunda - 1}),
         segunda, 1000},
        {"due on Saturday, seen on Tuesday",
         titulo({.multa = 20, .moraDiaria = 1.5, .vencimentoOriginal = segunda - 2}), segunda + 1, 1024.5},
        {"no original due date", titulo({.multa = 20, .moraDiaria = 1.5}), segunda, 1000},
        {"interest value and boleto fee", titulo({.valorJuros = 7, .taxaBoleto = 2.5}), segunda, 1009.5},
        {"percent discount up to its date",
         titulo({.desconto = 10, .descontoPercentual = true, .dataDesconto = segunda}), segunda, 900},
        {"value discount up to its date", titulo({.desconto = 10, .dataDesconto = segunda}), segunda, 990},
        {"discount after its date", titulo({.desconto = 10, .dataDesconto = segunda - 1}), segunda, 1000},
        {"daily discount", titulo({.descontoDiario = 2, .vencimentoOriginal = segunda + 5}), segunda, 990},
        {"both discounts",
         titulo({.desconto = 10, .descontoDiario = 2, .vencimentoOriginal = segunda + 5, .dataDesconto = segunda + 1}),
         segunda, 980},
        {"abatement takes the discount only",
         titulo({.abatimento = 50,
                 .desconto = 10,
                 .descontoDiario = 2,
                 .vencimentoOriginal = segunda + 5,
                 .dataDesconto = segunda + 1}),
         segunda, 940},
        {"abatement and daily discount",
         titulo({.abatimento = 50, .descontoDiario = 2, .vencimentoOriginal = segunda + 5}), segunda, 940},
        {"settled", titulo({.liquidado = true, .multa = 20}), segunda, 0},
    };
    // The daily discount counts the days still to run, 2 * 5 = 10, and adds to the ordinary one:
    // 1000 - 10 - 10 = 980. With an abatement of 50 only one of them is taken, the ordinary one
    // first, so both abatement cases end at 940. A settled title owes 0 whatever its fine.
    for (const Caso& caso : casos)
        EXPECT_DOUBLE_EQ(LiquidoTituloPagar(caso.titulo, caso.hoje), caso.esperado) << caso.nome;
}

TEST_F(TituloPagar, ARefusedSaveUndoesTheValueWrittenForTheNotesApportionment)
{
    // Title 1 comes from an incoming invoice whose apportionment makes its cost lines.
    Sql("UPDATE TALVO.CONFIG_TALVO SET DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE) - 100");
    // Links the title to note 501, whose single apportionment line carries 4380.6, the value that
    // the title has in the table.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 501 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    Sql("INSERT INTO TALVO_MAT.NOTA_ENTRADA_CUSTO (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) "
        "VALUES (501, 3101, 1, 4380.6)");
    user.Click(lista.B_Pesquisa);
    user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 1});
    auto& detalhe = OpenEdit(F_Titulo_Pagar_Detalhe, lista.MainTable);
    // Written straight to the dataset, because an editor opened from the visible list keeps the
    // value field locked.
    lista.MainTable["VALOR"] = 5000;
    lista.MainTable["DESCONTO"] = 5; // without its limit date the save is refused

    user.Expect("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, "
                "verifique!");
    // B_Novo has to save the current title before it begins another, so it meets the same refusal
    // as B_Grava and must not move off the row.
    user.Click(detalhe.B_Novo);
    // The save writes the new value for the apportionment to work on. When the save is then
    // refused, the table must be back at 4380.6, while the dataset goes on holding the 5000 that
    // the user entered.
    EXPECT_EQ(Scalar("SELECT VALOR FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1").AsFloat(), 4380.6);
    // The show of the editor saved the title as it was stored, and so gave it the note's lines for that value.
    EXPECT_EQ(Scalar("SELECT NVL(SUM(VALOR), 0) FROM TALVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1")
                  .AsFloat(),
              4380.6);
    EXPECT_TRUE(lista.MainTable.Editing());
    EXPECT_EQ(lista.MainTable["VALOR"].AsFloat(), 5000);

    // With the date the same save goes through, and the note's apportionment gives the title its cost lines.
    lista.MainTable["DATA_DESCONTO"] = Today() + 5;
    user.Click(detalhe.B_Grava);
    EXPECT_EQ(Scalar("SELECT VALOR FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1").AsFloat(), 5000);
    // Exactly one line for 3101: the accepted save must replace the line that the title already
    // had and not add a second one.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.CUSTO_TITULO_PAGAR WHERE CODIGO_EMPENHO = 3101").AsInteger(), 1);
}

TEST_F(TituloPagar, TheValueAndThePercentagesFillTheChargesAndInterestKeepsOneForm)
{
    auto& detalhe = OpenNew(F_Titulo_Pagar_Detalhe, lista.MainTable);
    TQuery& titulo = lista.MainTable;
    // The value is typed without leaving its field. Moving on to the percentage runs its exit, and
    // 2 % of 1000 then gives a fine of 20.
    user.Type(detalhe.DBEdit7, "1.000,00");
    user.TypeAndLeave(detalhe.dbMultaPerc, "2");
    EXPECT_EQ(titulo["MULTA"].AsFloat(), 20);
    // The totals stay at 1000 although a fine of 20 is set: no due date has been typed, so the
    // title cannot be overdue and the fine is not added.
    for (const char* coluna : {"VALOR_TOTAL", "VALOR_TITULO", "VALOR_ABERTO", "VALOR_LIQUIDO"})
        EXPECT_EQ(titulo[coluna].AsFloat(), 1000) << coluna;

    // Interest is either a fixed value or an amount per day, and entering one clears the other.
    // Here 0,5 % of 1000 gives 5 a day and removes the 7,00. Typing 7,00 again removes the daily
    // amount and its percentage, and the net value becomes 1007.
    user.TypeAndLeave(detalhe.DBEdit12, "7,00");
    user.TypeAndLeave(detalhe.dbMoraPerc, "0,5");
    EXPECT_EQ(titulo["MORA_DIARIA"].AsFloat(), 5);
    EXPECT_EQ(titulo["VALOR_JUROS"].AsFloat(), 0);
    user.TypeAndLeave(detalhe.DBEdit12, "7,00");
    EXPECT_EQ(titulo["MORA_DIARIA"].AsFloat(), 0);
    EXPECT_EQ(titulo["JUROS_MORA"].AsFloat(), 0);
    EXPECT_EQ(titulo["VALOR_LIQUIDO"].AsFloat(), 1007);

    // The new value takes effect when the focus goes to the expenses, and 2 % is then applied to
    // 2000.
    user.Type(detalhe.DBEdit7, "2.000,00");
    user.TypeAndLeave(detalhe.DBEdit14, "0,00");
    EXPECT_EQ(titulo["MULTA"].AsFloat(), 40); // the percentage follows the new value
}

TEST_F(TituloPagar, ADiscountOpensItsDateAndDropsTheDailyDiscountAndTheReverse)
{
    auto& detalhe = NovoTitulo("NF-9004", "1.000,00");
    TQuery& titulo = lista.MainTable;
    // The daily discount goes in first, so that the ordinary discount has something to clear.
    user.TypeAndLeave(detalhe.DBEdit16, "2,00");
    user.TypeAndLeave(detalhe.AdrockDBCalcEdit4, "10,00");
    EXPECT_TRUE(detalhe.DBComboBox1.Focused());
    EXPECT_TRUE(detalhe.DBDateEdit4.Enabled());
    EXPECT_EQ(titulo["DESCONTO_DIARIO"].AsFloat(), 0);
    // Read as a percentage, 10,00 takes 100 off and leaves 900. The daily discount is no longer
    // part of it, and the limit date is still ahead.
    user.Pick(detalhe.DBComboBox1, detalhe.DBComboBox1.IndexOf("%"));
    user.Press(Qt::Key_Tab);
    EXPECT_TRUE(detalhe.DBDateEdit4.Focused());
    user.TypeAndLeave(detalhe.DBDateEdit4, DateToStr(Today() + 5));
    EXPECT_EQ(titulo["VALOR_LIQUIDO"].AsFloat(), 900);

    // The reverse direction: a daily discount clears the ordinary one with its date. The original
    // due date is twenty days away, so 3 * 20 = 60 comes off.
    user.TypeAndLeave(detalhe.DBEdit16, "3,00");
    EXPECT_EQ(titulo["DESCONTO"].AsFloat(), 0);
    EXPECT_TRUE(titulo["DATA_DESCONTO"].IsNull());
    EXPECT_EQ(titulo["VALOR_LIQUIDO"].AsFloat(), 1000 - 3 * 20);

    // Without a discount there is nothing for the type and the date to describe, so both close and
    // the focus skips them.
    user.TypeAndLeave(detalhe.AdrockDBCalcEdit4, "0,00");
    EXPECT_FALSE(detalhe.DBDateEdit4.Enabled());
    EXPECT_FALSE(detalhe.DBComboBox1.Enabled());
    EXPECT_TRUE(detalhe.DBEdit16.Focused());

    // Tab from the value stops at the discount, so a field chosen next is not reached while the discount is empty.
    user.Type(detalhe.DBEdit7, "1.200,00");
    user.Press(Qt::Key_Tab);
    EXPECT_TRUE(detalhe.AdrockDBCalcEdit4.Focused());
    // The discount's exit sends the focus to the daily discount instead.
    user.Focus(detalhe.DBEdit1);
    EXPECT_TRUE(detalhe.DBEdit16.Focused());
    EXPECT_FALSE(detalhe.DBEdit1.Focused());
}

// A date that cannot be read is told by the caption beside it, not by the one that opens its line ("Valor"); leaving
// the editor then asks about the title once, without refusing the date again.
TEST_F(TituloPagar, AWrongDiscountDateNamesItsOwnField)
{
    auto& detalhe = NovoTitulo("NF-9005", "300,00");
    user.TypeAndLeave(detalhe.AdrockDBCalcEdit4, "10,00");
    // The message quotes the masked text as it stands: the digits 300 fill the day with 30 and
    // only the first place of the month.
    user.Expect("\"Até\": '30/0 /' não é uma data válida.");
    user.TypeAndLeave(detalhe.DBDateEdit4, "300");
    EXPECT_TRUE(detalhe.DBDateEdit4.Focused());
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Cancel);
    user.Press(Qt::Key_Escape);
    EXPECT_TRUE(detalhe.Visible());
    // After the Cancel the editor is still usable, and a valid date typed in the same field
    // reaches the dataset.
    user.TypeAndLeave(detalhe.DBDateEdit4, DateToStr(Today() + 5));
    EXPECT_EQ(lista.MainTable["DATA_DESCONTO"].AsDateTime(), Today() + 5);
}

TEST_F(TituloPagar, EachLookupFillsItsFieldAndRunsThatFieldsRule)
{
    auto& detalhe = NovoTitulo("NF-9006", "100,00");
    TQuery& titulo = lista.MainTable;
    titulo["RAZAO_SOCIAL_FORNECEDOR"].Clear();
    // Holds a reference to the lookup button, the key that the lookup will return, the field that
    // receives the key and the description that the field's rule has to fill.
    struct Caso {
        TSpeedButton& botao;
        Variant escolha;
        const char *campo, *descricao;
    } casos[] = {
        {detalhe.b_Fornecedor, 402, "CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR"},
        {detalhe.B_Especie, "DUP", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO"},
        {detalhe.b_Banco, 1, "CODIGO_BANCO", "NOME_BANCO"},
    };
    for (const Caso& caso : casos) {
        // Emptied just before the click, so a text found afterwards can only come from the rule
        // that ran for this choice.
        titulo[caso.descricao].Clear();
        ExpectLookup(caso.escolha);
        user.Click(caso.botao);
        // Compared as text because the species is chosen by a string and the supplier and the bank
        // by a number.
        EXPECT_EQ(titulo[caso.campo].AsString(), caso.escolha.AsString()) << caso.campo;
        EXPECT_FALSE(titulo[caso.descricao].AsString().isEmpty()) << caso.descricao;
    }
    EXPECT_EQ(titulo["NOME_BANCO"].AsString(), "Banco do Brasil");

    // An empty Variant stands for a lookup closed without a choice, which must leave the supplier
    // as it was.
    ExpectLookup(Variant());
    user.Click(detalhe.b_Fornecedor);
    EXPECT_EQ(titulo["CODIGO_FORNECEDOR"].AsInteger(), 402);
}

TEST_F(TituloPagar, AContractOfAnotherSupplierIsRefused)
{
    Sql("INSERT INTO TALVO_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, DESCRICAO, TIPO) VALUES (90, 'Fornecimento', 'FO')");
    // The replacement puts company 1 and contract type 90 in the middle, so "91, 402" becomes "91,
    // 1, 90, 402". Contract 91 belongs to the supplier of the title, 92 to another one and 93 to
    // none.
    for (const char* contrato : {"91, 402", "92, 999", "93, NULL"})
        Sql(QString("INSERT INTO TALVO_FIN.CONTRATO (ID_CONTRATO, CODIGO_EMPRESA, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR) "
                    "SELECT %1 FROM DUAL")
                .arg(QString(contrato).replace(", ", ", 1, 90, ")));
    auto& detalhe = NovoTitulo("NF-9007", "100,00");
    // What the origin's rule does for a contract title, which the radio group offers only to titles made elsewhere.
    lista.MainTable["ORIGEM"] = "T";
    // Assigning the origin to the dataset does not run the rule of the radio group, so the
    // contract field has to be shown by hand before it can be typed in.
    detalhe.DBEdit18.SetVisible(true);
    // A contract without a supplier is accepted just like the supplier's own; only one that names
    // somebody else is refused.
    for (const char* proprio : {"91", "93"}) {
        user.TypeAndLeave(detalhe.DBEdit18, proprio);
        EXPECT_EQ(lista.MainTable["ID_CONTRATO"].AsString(), proprio);
    }
    user.Expect("Este contrato não pertence a este fornecedor !");
    user.TypeAndLeave(detalhe.DBEdit18, "92");
    EXPECT_TRUE(detalhe.DBEdit18.Focused());
}

// A number of blanks, tabs or non-breaking spaces is no number.
TEST_F(TituloPagar, ATitleNumberOfBlanksIsRefusedAsAnEmptyOne)
{
    auto& detalhe = NovoTitulo("NF-9005", "12,00");
    for (const QString& numero : {QString("   "), QString("\t"), QString(QChar(0xA0))}) {
        // Blanks cannot be told apart in a failure message, so the trace gives their bytes in hex:
        // a non-breaking space reads c2a0.
        SCOPED_TRACE(numero.toUtf8().toHex().toStdString());
        user.TypeAndLeave(detalhe.DBEdit1, numero);
        user.Expect("Numero do Titulo Precisa Ser Preenchido !");
        user.Click(detalhe.B_Grava);
        EXPECT_TRUE(detalhe.Visible());
    }
    // Looked up by the value, since a title stored by mistake would have no number worth searching
    // for.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR WHERE VALOR = 12").AsInteger(), 0);
}

// "Yes" on closing saves as the button does: a title without its number is refused, and nothing is stored.
// Under the integrated billing method the days to the due date open or close the location of a stored title; a new
// title has none and keeps its location open.
TEST_F(TituloPagar, UnderTheIntegratedMethodOnlyAStoredTitleDueTooSoonLocksItsLocation)
{
    // Set before the editor opens; the caption "Movimento" then shows that the editor has taken
    // the method up.
    Sql("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = 'METODO_C'");
    auto& detalhe = OpenNew(F_Titulo_Pagar_Detalhe, lista.MainTable);
    EXPECT_EQ(detalhe.Label6.Caption(), "Movimento");
    EXPECT_TRUE(detalhe.DBEdit13.Enabled());
    EXPECT_TRUE(detalhe.B_Local.Enabled());
    // Nothing was typed, but a title being inserted counts as changed, so closing the editor asks.
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Close(detalhe);

    // Title 1 falls due today.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    user.Click(lista.B_Pesquisa);
    user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 1});
    auto& alterado = OpenEdit(F_Titulo_Pagar_Detalhe, lista.MainTable);
    EXPECT_FALSE(alterado.DBEdit13.Enabled());
    // No question is expected here: opening a stored title and locking its location must not mark
    // the row as changed.
    user.Close(alterado);
}

TEST_F(TituloPagar, ATitleSavedOnClosingStillNeedsItsNumber)
{
    auto& detalhe = NovoTitulo("NF-9004", "10,00");
    user.TypeAndLeave(detalhe.DBEdit1, "");
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
    user.Expect("Numero do Titulo Precisa Ser Preenchido !");
    // The Yes leads to a refused save, and a refused save also cancels the closing. Once the
    // number is typed, the same answer stores the title and lets the editor go.
    user.Close(detalhe);
    EXPECT_TRUE(detalhe.Visible());
    // The number was emptied, so the value of 10 is what would give away a title stored by
    // mistake.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR WHERE VALOR = 10").AsInteger(), 0);

    user.TypeAndLeave(detalhe.DBEdit1, "NF-9004");
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
    user.Close(detalhe);
    EXPECT_EQ(Coluna("NF-9004", "VALOR"), "10");
}

// A title of a tax entry is shown with its fields locked; the editor serves the next title of the list open again.
TEST_F(TituloPagar, TheLocksOfATaxEntryTitleDoNotStayForTheNextTitle)
{
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SEQUENCIAL_TRIBUTACAO_ENTRADA = 99409 WHERE SEQUENCIAL_TITULO_PAGAR = 2");
    user.Click(lista.B_Pesquisa);
    // Pairs each field with a label for the failure message. The editor is a parameter because
    // both modal visits below ask for the same four fields.
    const auto campos = [](TF_Titulo_Pagar_Detalhe& detalhe) {
        return std::vector<std::pair<const char*, TControl*>>{{"interest", &detalhe.DBEdit12},
                                                              {"expenses", &detalhe.DBEdit14},
                                                              {"bank", &detalhe.DBEdit10},
                                                              {"fine", &detalhe.DBEdit8}};
    };
    user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 2});
    user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
        // Either way of locking will do here, read-only or disabled, whereas the next title must
        // be free of both.
        for (const auto& [nome, campo] : campos(detalhe))
            EXPECT_TRUE(campo->ReadOnly() || !campo->Enabled()) << nome;
        EXPECT_FALSE(detalhe.B_AdicionaAnexos.Enabled());
        // The button for adding a file is off until the attachments tab is open. For a title of a
        // tax entry it then comes on, while the one for deleting stays off.
        user.OpenTab(detalhe.tabAnexos); // a file may still be attached to it
        EXPECT_TRUE(detalhe.B_AdicionaAnexos.Enabled());
        EXPECT_FALSE(detalhe.B_ExcluiAnexos.Enabled());
        user.Click(detalhe.B_Sair);
    });
    user.Click(lista.B_Altera);

    // Title 1 has no tax entry, so whatever is still locked now was left over from title 2.
    user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 1});
    user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
        for (const auto& [nome, campo] : campos(detalhe))
            EXPECT_TRUE(!campo->ReadOnly() && campo->Enabled()) << nome;
        EXPECT_TRUE(detalhe.B_AdicionaAnexos.Enabled());
        EXPECT_TRUE(detalhe.b_add_ocorrencia.Enabled());
        // Types into one of the fields and saves, to show that it can really be written and not
        // only that it looks open.
        user.TypeAndLeave(detalhe.DBEdit14, "12,50");
        user.Click(detalhe.B_Grava);
    });
    user.Click(lista.B_Altera);
    EXPECT_EQ(Scalar("SELECT DESPESAS FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1").AsFloat(), 12.5);
}

TEST_F(TituloPagar, ADueDateTypedAloneIsAlsoTheOriginalOne)
{
    // Days from today of the original due date typed (none: left empty) and of the due date.
    const struct {
        const char* numero;
        std::optional<int> original;
        int vencimento;
    } casos[] = {{"NF-9077", std::nullopt, 12}, {"NF-9078", 5, 12}};
    // The first title types only the due date, so both stored dates are twelve days ahead. The
    // second types both and keeps them apart, at five and twelve days.
    for (const auto& caso : casos) {
        auto& detalhe = OpenNew(F_Titulo_Pagar_Detalhe, lista.MainTable);
        user.TypeAndLeave(detalhe.DBEdit1, caso.numero);
        user.TypeAndLeave(detalhe.DBEdit2, "402");
        if (caso.original)
            user.TypeAndLeave(detalhe.DBDateEdit2, DateToStr(Today() + *caso.original));
        user.TypeAndLeave(detalhe.DBDateEdit3, DateToStr(Today() + caso.vencimento));
        user.Type(detalhe.DBEdit7, "730,00");
        user.Click(detalhe.B_Grava);
        // value_or repeats the rule in the expected text: the original date where one was typed,
        // otherwise the due date.
        EXPECT_EQ(Coluna(caso.numero, "TO_CHAR(DATA_VENCIMENTO_ORIGINAL, 'DD/MM/YYYY') || '|' || "
                                      "TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY')"),
                  DateToStr(Today() + caso.original.value_or(caso.vencimento)) + "|" +
                      DateToStr(Today() + caso.vencimento));
    }
}

// A discount beyond the value would leave less than nothing to pay: it is refused where it is typed, and at the save
// when code set it.
TEST_F(TituloPagar, ADiscountThatLeavesTheValueNegativeIsRefused)
{
    auto& detalhe = NovoTitulo("NF-9300", "300,00");
    // A new title starts with a percentage, so the 300 typed below means 300 % and not 300,00. The
    // expected message depends on it.
    ASSERT_EQ(detalhe.MainTable["DESC_TIPO_DESCONTO"].AsString(), "%");
    user.Expect("Atenção! O desconto de 300,00 % é maior que 100 % do valor do título (300,00) e o deixaria negativo. "
                "Por favor, verifique!");
    user.TypeAndLeave(detalhe.AdrockDBCalcEdit4, "300");
    EXPECT_TRUE(detalhe.AdrockDBCalcEdit4.Focused());

    // The whole value as a discount is allowed.
    user.TypeAndLeave(detalhe.AdrockDBCalcEdit4, "100");
    // A valid discount leaves the updated value in sight.
    EXPECT_EQ(detalhe.T_ValorAtualizado.Text(), "300,00");
    user.TypeAndLeave(detalhe.DBDateEdit4, DateToStr(Today() + 5));
    // Set in the dataset, so the exit check of the field does not run and only the save can catch
    // it. As an amount, 450 is more than the value of 300,00.
    detalhe.MainTable["DESCONTO"] = 450;
    detalhe.MainTable["DESC_TIPO_DESCONTO"] = "$";
    user.Expect("Atenção! O desconto de 450,00 é maior que o valor do título (300,00) e o deixaria negativo. Por "
                "favor, verifique!");
    user.Click(detalhe.B_Grava);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = 'NF-9300'").AsInteger(), 0);

    // A discount equal to the value passes, as 100 % did: the limit itself is allowed. The stored
    // type is V, the counterpart of the "$" shown in the editor.
    detalhe.MainTable["DESCONTO"] = 300;
    user.Click(detalhe.B_Grava);
    EXPECT_EQ(Coluna("NF-9300", "VALOR || '|' || DESCONTO || '|' || TIPO_DESCONTO"), "300|300|V");
}

// Esc and "Sair" ask about what was typed, even in the field that still has the focus, as on every editor.
TEST_F(TituloPagar, ClosingTheDetailAsksAboutWhatWasTyped)
{
    user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 1});
    // Reads the table each time it is called, so it can be compared before and after. A fine that
    // is null counts as 0.
    const auto multa = [&] {
        return Scalar("SELECT NVL(MULTA, 0) FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1").AsString();
    };
    const QString antes = multa();
    // Both ways of closing are kept as functions, so that the same steps run for each of them.
    for (const auto& fecha : std::vector<std::function<void(TF_Titulo_Pagar_Detalhe&)>>{
             [&](TF_Titulo_Pagar_Detalhe&) { user.Press(Qt::Key_Escape); },
             [&](TF_Titulo_Pagar_Detalhe& detalhe) { user.Click(detalhe.B_Sair); },
         }) {
        user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
            // Typed without leaving the field, so the closing has to take in a text that no exit
            // has yet handed over.
            user.Type(detalhe.DBEdit8, "12,50");
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Cancel);
            // Closed twice: after Cancel the editor must stay with the typed text, and after No it
            // must go. Two rounds of this may not change the stored fine.
            fecha(detalhe);
            EXPECT_TRUE(detalhe.Visible());
            EXPECT_TRUE(detalhe.DBEdit8.Text().startsWith("12,5")) << detalhe.DBEdit8.Text().toStdString();
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            fecha(detalhe);
            EXPECT_FALSE(detalhe.Visible());
        });
        user.Click(lista.B_Altera);
    }
    EXPECT_EQ(multa(), antes);
}

// The case options of the search take letters of their own: Alt+N is "Novo"'s.
TEST_F(TituloPagar, AltNPressesNovo)
{
    user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
        // Inserting shows that the shortcut opened the editor for a new title and not for the row
        // picked in the list.
        EXPECT_TRUE(detalhe.MainTable->Inserting());
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(detalhe);
    });
    user.Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_FALSE(lista.RadioMinuscula.Focused());
}

namespace {

// The common end of the three refusals. It begins with the exclamation mark because each message
// puts its own opening, with the state of the title, in front of it.
const QString AlteracaoRecusada = "! Para alterar o valor, os vencimentos, o fornecedor, o favorecido, o desconto, a "
                                  "espécie, a moeda ou a finalidade do pagamento, retorne o título para aprovação.";

// Runs the change and returns the message that the user would read, or "aceita" if the database
// took it, so refusal and acceptance are checked by the same comparison. Only EDatabaseError is
// caught; any other exception leaves the helper and fails the test.
QString Recusa(const std::function<void()>& alteracao)
{
    try {
        alteracao();
    } catch (const EDatabaseError& erro) {
        return TraduzMensagemErro(QString::fromUtf8(erro.what()));
    }
    return "aceita";
}

} // namespace

// While the company approves its payments, what the approvers judged holds whichever road writes it: a plain statement
// is refused with the title's state, unless the same statement takes the title back to approval.
TEST_F(TituloPagar, ADecidedTitleKeepsWhatItsApproversJudged)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET APROVACAO_PAGAMENTO = 1");
    // Maps each decided state to the opening of its message: A is approved, V is seen and R is not
    // approved.
    const std::pair<QString, QString> situacoes[]{{"A", "Atenção! Título a Pagar já Aprovado" + AlteracaoRecusada},
                                                  {"V", "Atenção! Título a Pagar já Vistado" + AlteracaoRecusada},
                                                  {"R", "Atenção! Título a Pagar Não Aprovado" + AlteracaoRecusada}};
    // Each text is the SET part of an update on title 1. As they are refused one by one, the title
    // is still the same when the next is tried.
    const QString alteracoes[]{"VALOR = VALOR * 10", "DATA_VENCIMENTO = DATA_VENCIMENTO + 30",
                               "DATA_VENCIMENTO_ORIGINAL = DATA_VENCIMENTO_ORIGINAL + 30", "CODIGO_FORNECEDOR = 401",
                               "DESCONTO = 50", "TIPO_DESCONTO = 'P'", "SEQUENCIAL_ESPECIE_TITULO = 3",
                               "CODIGO_INDICE = 2",
                               // The bank writers read these where the modality leaves them empty.
                               "TIPO_DOCUMENTO = '99'", "FINALIDADE_DOC = '99'"};
    for (const auto& [situacao, mensagem] : situacoes) {
        // Changing the state alone goes through even on a decided title, since it touches nothing
        // that the approvers judged.
        Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = :S WHERE SEQUENCIAL_TITULO_PAGAR = 1",
            {{"S", situacao}});
        for (const QString& alteracao : alteracoes)
            EXPECT_EQ(Recusa([&] {
                          Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET " + alteracao + " WHERE SEQUENCIAL_TITULO_PAGAR = 1");
                      }),
                      mensagem)
                << situacao << " " << alteracao;
        // What is not judged may still change.
        EXPECT_EQ(Recusa([&] { Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET MULTA = 3 WHERE SEQUENCIAL_TITULO_PAGAR = 1"); }),
                  "aceita");
    }

    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    // The payee has a message of its own, without the common ending, so it is checked apart from
    // the list above.
    EXPECT_EQ(
        Recusa([&] {
            Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = 403 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
        }),
        "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de "
        "aprovação!");
    // This is accepted and leaves the title pending, which is why the title has to be approved
    // again before the last check.
    EXPECT_EQ(Recusa([&] {
                  Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET VALOR = 1234, SITUACAO_APROVACAO = 'N' "
                      "WHERE SEQUENCIAL_TITULO_PAGAR = 1");
              }),
              "aceita");

    // Without approval of payments, nobody judges the titles.
    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    // The title is approved at this point, so only the company's setting can explain why the new
    // value is taken.
    Sql("UPDATE TALVO.CONFIG_TALVO SET APROVACAO_PAGAMENTO = 0");
    EXPECT_EQ(Recusa([&] { Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET VALOR = 99 WHERE SEQUENCIAL_TITULO_PAGAR = 1"); }),
              "aceita");
}

// An editor opened by another screen while the title was pending saves nothing of what was judged once it is
// approved; a rejected title, which the editor leaves open, goes back to approval when it is corrected.
TEST_F(TituloPagar, TheEditorChangesADecidedTitleOnlyByTakingItBackToApproval)
{
    Sql("UPDATE TALVO.CONFIG_TALVO SET APROVACAO_PAGAMENTO = 1");
    // Coluna searches by number, so the number of title 1 is read first; neither save below
    // changes it.
    const QString numero =
        Scalar("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1").AsString();
    // Opens title 1 afresh for each half of the test. The return type is spelled out because a
    // plain auto would return the form by value.
    const auto altera = [&]() -> TF_Titulo_Pagar_Detalhe& {
        // A previous call has hidden the list, and it has to be visible again for the search and
        // the pick.
        lista.Show();
        user.Click(lista.B_Pesquisa);
        user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 1});
        // Hidden so that the editor behaves as if another screen had opened it. With the list
        // visible, the value field would be locked and could not be typed in.
        lista.Hide();
        return OpenEdit(F_Titulo_Pagar_Detalhe, lista.MainTable);
    };
    {
        auto& detalhe = altera();
        // Approves the title while the editor is open. The editor still believes that it is
        // pending, so the database has to be the one to refuse.
        Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 1");
        user.TypeAndLeave(detalhe.DBEdit7, "9.999,00");
        user.ExpectError("Atenção! Título a Pagar já Aprovado" + AlteracaoRecusada);
        user.Click(detalhe.B_Grava);
        EXPECT_TRUE(detalhe.Visible());
        EXPECT_EQ(Coluna(numero, "SITUACAO_APROVACAO"), "A");
        EXPECT_NE(Coluna(numero, "VALOR"), "9999");
        // The refused value is still in the editor, so leaving asks about it. Answering No drops
        // it before the second half opens the same title.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(detalhe.B_Sair);
    }

    Sql("UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'R' WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    auto& detalhe = altera();
    user.TypeAndLeave(detalhe.DBEdit7, "9.999,00");
    user.Click(detalhe.B_Grava);
    // One save wrote the new value and turned R into N, which is what makes the database accept a
    // change to a decided title.
    EXPECT_EQ(Coluna(numero, "SITUACAO_APROVACAO || '|' || VALOR"), "N|9999");
}
