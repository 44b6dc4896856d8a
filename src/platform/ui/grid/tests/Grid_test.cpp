/*
 * Drives a TDBGrid over in-memory tables through simulated clicks and keys, then checks cell
 * texts, stored values, fills and grabbed pixels. Most cases share the GridTest fixture, whose
 * form starts with four known records, so the orders and sums expected below can be worked out
 * from them; the others build a small form of their own. A dialog or error must be announced to
 * `user` before the action that brings it up. The export cases read their files back through the
 * programs xlsx2csv and xls2csv.
 */
#include "platform/core/Files.h"
#include "platform/data/MemoryTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Spreadsheet.h"
#include "platform/ui/grid/GridLayout.h"
#include "platform/ui/grid/GridPainter.h"
#include "platform/ui/grid/GridState.h"
#include "platform/ui/grid/GridView.h"
#include "platform/ui/grid/TextWidths.h"
#include "testing/GridTexts.h"
#include "testing/Test.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QWidget>

namespace {

using enum FieldType;

// The four records are chosen to tell orderings and sums apart: one client starts with a
// lower-case letter, one has an accent near its start, only record 2 has situation C, and the
// amounts 0.1 and 0.2 have no exact binary form.
class TF_Pedidos : public TForm {
public:
    TF_Pedidos() : TForm("Pedidos")
    {
        Pedidos.Open();
        Add(1, "Mercado Boa Vista", 1200.5, "A");
        Add(2, "Açougue São Jorge", 0.1, "C");
        Add(3, "atacadão Central", 0.2, "A");
        Add(4, "Zona Sul Carnes", 30, "A");
        // The cases count on the cursor starting at record 1.
        Pedidos.First();

        // NUMERO is counted and VALOR summed in the footer. SITUACAO stores "A" or "C" but shows
        // "Aprovado" or "Cancelado", and filters go by the text shown. ENTREGA takes no focus, so
        // moving right from CLIENTE lands on VALOR.
        Grid.SetColumns({
            Col::Band{"", Col::Band::FixedLeft},
            {"NUMERO", "Nº", Col::Count},
            Col::Band{"Pedido"},
            {"CLIENTE", "Cliente", Col::Editable, Col::Button},
            {"ENTREGA", "Entrega", Col::NoFocus},
            {"VALOR", "Valor", ",0.00", Col::Sum, Col::Editable},
            Col::Band{"Controle"},
            {"SITUACAO", "Situação", Col::Editable, Col::Choices{{{"A", "Aprovado"}, {"C", "Cancelado"}}}},
            Col::Band{"", Col::Band::FixedRight},
            {"MARCA", "Imprime", Col::Mark},
        });
        SetBody(Column{Grid, E_Outro});
        SetSize(100, 16);
    }

    void Add(int numero, const char* cliente, double valor, const char* situacao)
    {
        // The delivery date follows from the number: record 2 gets 1 March 2025 plus 2 days, which
        // is 3 March.
        Pedidos.AppendRecord({{"NUMERO", numero},
                              {"CLIENTE", cliente},
                              {"VALOR", valor},
                              {"SITUACAO", situacao},
                              {"ENTREGA", EncodeDate(2025, 3, 1) + numero},
                              {"MARCA", 0}});
    }

    // Declared before the grid, which is built on it; members are constructed in this order and
    // destroyed in the reverse one.
    TMemoryTable Pedidos{this,
                         {{"NUMERO", Integer},
                          {"CLIENTE", String, 30},
                          {"ENTREGA", DateTime},
                          {"VALOR", Float},
                          {"SITUACAO", String, 1},
                          {"MARCA", Integer}}};
    TDBGrid Grid{this, Pedidos};
    TEdit E_Outro{this};
};

class GridTest : public testing::Test {
protected:
    // The numbers from top to bottom as the grid shows them, which need not be the order of the
    // table.
    QString Numbers() const { return ColumnTexts(grid, "NUMERO").join(' '); }

    // The walk puts the table on each selected row in turn, so the texts come out in the order in
    // which the grid visits the selection.
    QString SelectedNumbers()
    {
        QStringList numbers;
        grid.ForEachSelected([&] { numbers += table["NUMERO"].AsString(); });
        return numbers.join(' ');
    }

    User user;
    TF_Pedidos form;
    // Both references point into `form`, which therefore has to be declared before them.
    TDBGrid& grid = form.Grid;
    TMemoryTable& table = form.Pedidos;
};

// Runs a converter for at most two minutes and returns what it printed. Quotes and carriage
// returns are dropped, so the expected texts need not follow the converter's quoting or line ends.
QString Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120'000)) << program;
    return QString::fromUtf8(process.readAllStandardOutput()).remove('"').remove('\r');
}

} // namespace

TEST_F(GridTest, TitlesSortWhatIsShownAndLeaveTheDataSetAlone)
{
    user.ClickTitle(grid, "CLIENTE");
    // Case and accents do not count in the order: Açougue, atacadão, Mercado, Zona. The table
    // itself stays on record 1.
    EXPECT_EQ(Numbers(), "2 3 1 4");
    EXPECT_EQ(table.RecNo(), 1);
    // Down follows the order shown, in which record 4 and not record 2 comes after record 1.
    user.Press(Qt::Key_Down);
    EXPECT_EQ(table["NUMERO"].AsInteger(), 4);

    // A second click on the same title turns the order round.
    user.ClickTitle(grid, "CLIENTE");
    EXPECT_EQ(Numbers(), "4 1 3 2");
    user.ClickTitle(grid, "SITUACAO");
    // Shift adds a second key. Within situation A the amounts 0.2, 30 and 1200.5 give 3 4 1, and
    // record 2, the only C, comes last.
    user.ClickTitle(grid, "VALOR", Qt::ShiftModifier);
    EXPECT_EQ(Numbers(), "3 4 1 2");
    // Ctrl takes a column out of the sort keys; with both gone, the table's own order is back.
    user.ClickTitle(grid, "SITUACAO", Qt::ControlModifier);
    user.ClickTitle(grid, "VALOR", Qt::ControlModifier);
    EXPECT_EQ(Numbers(), "1 2 3 4");

    QString clicked;
    // Once a handler is set, the click goes to it and no longer sorts.
    grid.OnTitleClick = [&](GridColumn& column) { clicked = column.FieldName(); };
    user.ClickTitle(grid, "VALOR");
    EXPECT_EQ(clicked, "VALOR");
    EXPECT_EQ(Numbers(), "1 2 3 4");
}

TEST_F(GridTest, AHiddenBandHidesItsColumnsAndShowsThemAgainAsTheyWere)
{
    // Hidden on its own before its band is, so VALOR must still be missing when the band comes
    // back.
    grid["VALOR"].SetVisible(false);
    grid.SetBandVisible("Pedido", false);
    const auto campos = [&] {
        QStringList nomes;
        for (const GridColumn* coluna : grid.VisibleColumns())
            nomes << coluna->FieldName();
        return nomes.join(' ');
    };
    EXPECT_EQ(campos(), "NUMERO SITUACAO MARCA");
    EXPECT_FALSE(grid.BandVisible("Pedido"));
    EXPECT_TRUE(grid["CLIENTE"].Visible()) << "the column keeps its own state";
    grid.SetBandVisible("Pedido", true);
    EXPECT_EQ(campos(), "NUMERO CLIENTE ENTREGA SITUACAO MARCA");
    // "Entrega" is the caption of a column and not of a band, so the name is refused.
    EXPECT_THROW(grid.SetBandVisible("Entrega", false), Exception);
}

TEST_F(GridTest, BandAndFooterCaptionsAreNotCutByNarrowColumns)
{
    // Both captions are far longer than anything in the columns under them, so only the captions
    // can make those columns wide.
    const QString banda = "Situação do pedido no faturamento", rodape = "Quantidade de pedidos->";
    grid.SetColumns({
        {"ENTREGA", "Entrega"},
        {"NUMERO", "Nº", Col::Count},
        Col::Band{banda},
        {"SITUACAO", "S."},
        {"MARCA", "M.", Col::Mark},
    });
    grid.SetFooterCaption(rodape);

    // The layout is built by hand, in the order it needs: Fit sizes the columns by their texts,
    // FitCaptions widens them for the bold captions, and only after Arrange are the widths read.
    GridLayout layout(grid.State());
    const QFontMetrics bold(GridPainter::Bold(grid.Widget()->font()));
    TextWidths plain(grid.Widget()->font()), boldWidths(GridPainter::Bold(grid.Widget()->font()));
    layout.Fit(grid.Rows(), plain);
    layout.FitCaptions(boldWidths);
    layout.Arrange(0, 0, 0);
    const auto width = [&](const char* field) { return layout.Of(grid[field])->width; };

    // The band covers two columns, so it is their sum that has to exceed the caption.
    EXPECT_GT(width("SITUACAO") + width("MARCA"), bold.horizontalAdvance(banda));
    EXPECT_LT(width("SITUACAO"), width("MARCA")) << "the band's last column takes the room";
    // The footer caption stands in the column before the counted one, and that column has to hold
    // it.
    EXPECT_GT(width("ENTREGA"), bold.horizontalAdvance(rodape));
}

// A caption with a line break is a title of two lines: the titles grow to hold it, the rows start under it, and the
// column is as wide as its longest line, not as the caption on one line.
TEST_F(GridTest, ACaptionWithALineBreakIsATitleOfTwoLines)
{
    form.Show();
    GridView& view = *grid.State().view;
    // Taken while the caption has one line, as the measure for what follows.
    const QRect umaLinha = view.CellRect(0, grid["SITUACAO"]);
    const int titulo = view.TitleRect(grid["SITUACAO"]).height();

    grid["SITUACAO"].SetCaption("102\rBoa Mesa Santo");
    const QRect celula = view.CellRect(0, grid["SITUACAO"]);
    // One more line adds exactly one font height to the title and moves the rows down by as much,
    // while the rows keep their own height.
    EXPECT_EQ(view.TitleRect(grid["SITUACAO"]).height(), titulo + view.fontMetrics().height());
    EXPECT_EQ(celula.top(), umaLinha.top() + view.fontMetrics().height());
    EXPECT_EQ(celula.height(), umaLinha.height());
    GridLayout layout(grid.State());
    TextWidths plain(view.font());
    layout.Fit(grid.Rows(), plain);
    layout.Arrange(0, 0, 0);
    const int largura = layout.Of(grid["SITUACAO"])->width;
    // The longest line alone is the lower bound and the caption joined into one line the upper
    // one, each with the padding of both sides.
    EXPECT_LT(largura, view.fontMetrics().horizontalAdvance("102 Boa Mesa Santo") + 2 * GridLayout::Padding);
    EXPECT_GE(largura, view.fontMetrics().horizontalAdvance("Boa Mesa Santo") + 2 * GridLayout::Padding);
    user.Screenshot(form, "Grid_titulo_duas_linhas");

    grid["SITUACAO"].SetCaption("Situação");
    // With a caption of one line again, the rows go back to where they began.
    EXPECT_EQ(view.CellRect(0, grid["SITUACAO"]).top(), umaLinha.top());
}

// A band that runs under the scrolling edge keeps its caption whole and lets the edge cut it, as a column title is cut,
// rather than shrinking it to an ellipsis in the sliver that shows.
TEST(GridLayoutTest, BandCaptionMovesAlongItsBandToThePartThatShows)
{
    // The band runs from 100 to 600. Where 60 pixels from 300 show, their middle is 330, so a
    // caption of 140 starts at 330 - 70 = 260. Where only the end shows, it starts at 600 - 140 =
    // 460.
    const QRect whole(100, 0, 500, 20);
    const struct {
        QRect shown;
        int needed;
        QRect room;
    } cases[] = {
        {{100, 0, 500, 20}, 140, {100, 0, 500, 20}}, // all of it shows: centred on it
        {{300, 0, 200, 20}, 140, {300, 0, 200, 20}}, // the part that shows holds it
        {{100, 0, 87, 20}, 140, {100, 0, 140, 20}},  // only its start shows: from the band's start
        {{520, 0, 80, 20}, 140, {460, 0, 140, 20}},  // only its end shows: up to the band's end
        {{300, 0, 60, 20}, 140, {260, 0, 140, 20}},  // a middle part: centred on it
        {{100, 0, 87, 20}, 600, {}},                 // wider than the whole band: fitted to what shows
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridLayout::CaptionRoom(whole, c.shown, c.needed), c.room) << c.shown.x() << "+" << c.shown.width();
}

// Remembered widths must cut and measure exactly as the font's metrics do, or the columns and ellipses would shift.
TEST_F(GridTest, RememberedWidthsMeasureAndCutAsTheFontDoes)
{
    FontWidths fonts;
    const QFont plain = grid.Widget()->font();
    for (const QFont& font : {plain, GridPainter::Bold(plain)}) {
        const QFontMetrics metrics(font);
        for (const QString text : {"", "A", "NFe 1521 adicionado ao lote.", "Frigorífico Vale do Jatobá Ltda",
                                   "Rua das Paineiras, 733 – Centro", "WWWWWWWWWWWWWWWWWWWWWWWW"}) {
            // The first round fills the store and the second reads from it, so fresh and
            // remembered values are both compared with the font's.
            for (int round = 0; round < 2; ++round) {
                EXPECT_EQ(fonts.In(font).Advance(text), metrics.horizontalAdvance(text)) << text;
                // Every width from nothing to more than the text needs, so that the edge where it fits is crossed.
                for (int width = 0; width <= metrics.horizontalAdvance(text) + 2; ++width)
                    ASSERT_EQ(fonts.In(font).Elided(text, width), metrics.elidedText(text, Qt::ElideRight, width))
                        << text << " in " << width;
            }
        }
    }
}

TEST_F(GridTest, RememberedShapesDrawAsThePainterDoes)
{
    // Paints one text on a white image, through the store if one is given and through QPainter
    // otherwise. The image is 20 pixels larger than the room each way, so ink that escapes the
    // room shows up as a difference.
    const auto draw = [](const QFont& font, const QRect& room, Qt::Alignment alignment, const QString& text,
                         TextWidths* texts) {
        QImage image(room.width() + 20, room.height() + 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // As a widget's painter starts.
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.setFont(font);
        painter.setPen(QColor(0x1E, 0x22, 0x28));
        if (texts)
            texts->Draw(painter, room, alignment, text);
        else
            painter.drawText(room, int(alignment) | Qt::TextSingleLine, text);
        return image;
    };
    FontWidths fonts;
    QFont plain = grid.Widget()->font(), underlined = plain, struck = plain, italic = plain;
    underlined.setUnderline(true);
    struck.setStrikeOut(true);
    italic.setItalic(true);
    for (const QFont& font : {plain, GridPainter::Bold(plain), underlined, struck, italic}) {
        for (const QString text : {"A", "NFe 1521 adicionado ao lote.", "Frigorífico Vale do Jatobá Ltda", "1.234,56",
                                   " espaços  ", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}) {
            // The room of 40 is too narrow for the longer texts, which brings in the clipping; the
            // one of 300 leaves space to check the alignment.
            for (const QRect room : {QRect(7, 3, 150, 21), QRect(5, 2, 40, 20), QRect(3, 4, 300, 16)}) {
                for (const Qt::Alignment alignment : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter}) {
                    const Qt::Alignment centred = alignment | Qt::AlignVCenter;
                    QImage painted = draw(font, room, centred, text, nullptr);
                    QPainter probe(&painted);
                    probe.setLayoutDirection(Qt::LeftToRight);
                    probe.setFont(font);
                    // The store is looked up by the font the painter hands back, since a painter
                    // ties the font it is given to its device.
                    TextWidths& texts = fonts.In(probe.font());
                    probe.end();
                    ASSERT_EQ(draw(font, room, centred, text, &texts), painted)
                        << text << " in " << room.width() << " aligned " << int(alignment);
                    // The second drawing takes the shape kept by the first and must not differ
                    // from it.
                    ASSERT_EQ(draw(font, room, centred, text, &texts), painted) << "drawn again";
                }
            }
        }
    }
}

// Going down past the last line in sight scrolls the grid while it is drawn: that paint shows the new line, and no
// second paint of the same follows it.
TEST_F(GridTest, ACursorThatScrollsIsDrawnInOnePaint)
{
    struct Paints : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Adds one for a paint event and nothing for others. Returning false lets the event go
            // on to the viewport.
            count += event->type() == QEvent::Paint;
            return false;
        }
        int count = 0;
    } paints;
    // Brings the table to 60 records, so that moving down 30 has to scroll.
    for (int numero = 5; numero <= 60; ++numero)
        form.Add(numero, "Frigorífico", numero, "A");
    table.First();
    user.Screenshot(form);
    auto* view = static_cast<QAbstractScrollArea*>(grid.Widget());
    // Installed after the form was shown and drawn, so its first paints are not counted.
    view->viewport()->installEventFilter(&paints);

    // No events are handled between the moves, so their repaints can join into one.
    for (int line = 0; line < 30; ++line)
        table.Next();
    // Events are handled twice, so a paint asked for during the first paint would be counted as
    // well.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 1);
    EXPECT_GT(view->verticalScrollBar()->value(), 0);
    const QImage shown = view->viewport()->grab().toImage();
    // Forces a full paint to compare with the picture left by the scrolling one.
    static_cast<GridView*>(view)->Refresh();
    QApplication::processEvents();
    EXPECT_EQ(view->viewport()->grab().toImage(), shown) << "what the one paint drew is what a full paint draws";
}

TEST_F(GridTest, AFilterNarrowsTheRowsTheTotalsAndTheSelection)
{
    grid.SetMultiSelect(true);
    // Selects records 3 and 1. The footer still sums all four rows: 1200.5 + 0.1 + 0.2 + 30 =
    // 1230.8.
    user.PickRows(grid, {2, 0});
    EXPECT_EQ(FooterText(grid, "VALOR"), "1.230,80");

    grid.FilterBy("NUMERO", {"2", "3"});

    // Adding 0.1 and 0.2 as doubles gives slightly more than 0.3, so this equality holds only if
    // the total is free of that error.
    EXPECT_EQ(grid["VALOR"].Total().AsFloat(), 0.3);
    EXPECT_EQ(FooterText(grid, "NUMERO"), "2");
    // The filter hides record 1, where the cursor was, so the cursor goes to the first row that
    // remains and record 1 drops out of the selection.
    EXPECT_EQ(table["NUMERO"].AsInteger(), 2);
    EXPECT_EQ(SelectedNumbers(), "3");

    // The handler sends the table to a record the filter hides; the grid has to bring it back to
    // one that shows.
    form.E_Outro.OnEnter = [&] { table.First(); };
    user.Click(form.E_Outro);
    EXPECT_EQ(table["NUMERO"].AsInteger(), 2);
}

TEST_F(GridTest, WalkingFollowsTheOrderShownEvenWhileItChangesThatOrder)
{
    // Amounts in descending order give 1 4 3 2. The walk starts there although the cursor is on
    // record 3.
    grid.SortBy({{"VALOR", true}});
    table.SetRecNo(3);
    QStringList visited;
    grid.ForEachRow([&] {
        visited += table["NUMERO"].AsString();
        table.Edit();
        // Writes 1, 2, 3, 4 in the order visited, which turns the sorting upside down as it goes.
        // The visits must follow the order from before the first change, and the cursor must
        // return to record 3.
        table["VALOR"] = visited.size();
        table.Post();
    });

    EXPECT_EQ(visited.join(' '), "1 4 3 2");
    EXPECT_EQ(Numbers(), "2 3 4 1");
    EXPECT_EQ(table.RecNo(), 3);
}

TEST_F(GridTest, TheSelectionKeepsItsOrderAndLosesRowsThatGo)
{
    grid.SetMultiSelect(true);
    EXPECT_FALSE(grid.CurrentRowSelected());
    // Picking row 0 a second time lets it go, which leaves record 4 and then record 3, in the
    // order they were picked.
    user.PickRows(grid, {3, 0, 2, 0});
    EXPECT_EQ(SelectedNumbers(), "4 3");

    user.PickRow(grid, 0);
    // Shift takes in rows 0 to 2. Deleting the current record, the last of them, leaves two
    // selected.
    user.PickRow(grid, 2, Qt::ShiftModifier);
    table.Delete();
    EXPECT_EQ(grid.SelectedCount(), 2);

    // Reopening the table drops the selection, as the old rows are gone.
    table.Close();
    table.Open();
    EXPECT_EQ(grid.SelectedCount(), 0);

    // The grid hears of this reopening only afterwards.
    form.Add(7, "Padaria", 1, "A");
    grid.SelectAll();
    {
        // While controls are disabled, the count must already be 0 after the reopening, and a row
        // selected in this block must stay selected once the grid is told of it.
        const DisabledControls still(table);
        table.Close();
        table.Open();
        EXPECT_EQ(grid.SelectedCount(), 0);
        form.Add(8, "Hotel", 1, "A");
        grid.SelectCurrentRow();
    }
    EXPECT_EQ(SelectedNumbers(), "8");
}

// Where several rows may be selected, only the selection is filled, the cursor's row being marked apart. Space selects
// or lets go of the cursor's row, except in a cell that takes what is typed, and Shift grows the selection from the
// cursor's row.
TEST_F(GridTest, AMultipleSelectionIsDrawnAsItIsAndKeysChangeIt)
{
    grid.SetMultiSelect(true);
    // One word for each row, from top to bottom, saying how it is filled.
    const auto fills = [&] {
        QStringList rows;
        for (int row = 0; row < grid.RowCount(); ++row)
            rows += RowFill(grid, row);
        return rows.join(' ');
    };
    user.Focus(grid);
    // With the focus but no selection, the cursor's row has no fill of its own.
    EXPECT_EQ(fills(), "plain plain plain plain");
    user.Press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(fills(), "selected selected plain plain");
    // Space lets go of row 1, and Ctrl+Down then moves on to row 2 without touching the selection.
    user.Press(Qt::Key_Space);
    user.Press(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(fills(), "selected plain plain plain");
    user.Press(Qt::Key_Space);
    EXPECT_EQ(fills(), "selected plain selected plain");

    // CLIENTE can be edited, so here Space is typed into the cell and the rows stay as they were.
    // Escape drops that text and keeps the selection.
    user.Press(Qt::Key_Right);
    ASSERT_TRUE(grid.IsInColumn("CLIENTE"));
    user.Press(Qt::Key_Space);
    EXPECT_EQ(fills(), "selected plain selected plain");
    user.Press(Qt::Key_Escape);
    EXPECT_EQ(SelectedNumbers(), "1 3");
}

TEST_F(GridTest, ACellIsStoredWhenItIsLeftAndItsRowPostedWhenThatIsLeft)
{
    int posts = 0;
    // Counts posts, to tell storing a cell from posting its row.
    table.AfterPost = [&] { ++posts; };

    user.TypeInCell(grid, 1, "CLIENTE", "Padaria");
    // Leaving CLIENTE skips ENTREGA, which takes no focus.
    EXPECT_TRUE(grid.IsInColumn("VALOR"));
    // The point groups thousands and the comma marks decimals. The tab moves on to SITUACAO, where
    // "c" picks the choice stored as "C".
    user.Type("1.500,25\tc");
    // Leaving the grid stores the cell but leaves the row unposted; going to another row is what
    // posts it.
    user.Focus(form.E_Outro);
    EXPECT_EQ(table["SITUACAO"].AsString(), "C");
    EXPECT_EQ(posts, 0);

    user.PickRow(grid, 0);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(CellOf(grid, 1, "CLIENTE").text, "Padaria");
    // The total follows the edit: 1230.80 - 0.10 + 1500.25 = 2730.95.
    EXPECT_EQ(FooterText(grid, "VALOR"), "2.730,95");

    // A save button takes no focus: the post itself must fetch what is being typed.
    user.ClickCell(grid, 0, "VALOR");
    user.Type("7");
    table.Post();
    EXPECT_EQ(table["VALOR"].AsFloat(), 7);
}

TEST_F(GridTest, ARefusedValueKeepsTheUserInTheCellUntilEscape)
{
    grid["VALOR"].OnValidate = [](QString& text) {
        if (text.startsWith('-'))
            Refuse("Valor negativo!");
    };
    // Each way out of the cell runs the check again, so the message is announced afresh before
    // Enter, another row and another control are tried.
    user.Expect("Valor negativo!");
    user.TypeInCell(grid, 0, "VALOR", "-1");
    user.Expect("Valor negativo!");
    user.PickRow(grid, 2);
    user.Expect("Valor negativo!");
    user.Click(form.E_Outro);
    // A text that is not a number is refused with an error that names it, and the user again stays
    // in VALOR.
    user.ExpectError("abc");
    user.TypeInCell(grid, "VALOR", "abc");
    EXPECT_TRUE(grid.Focused() && grid.IsInColumn("VALOR"));

    // Two Escapes take the record out of editing, with the amount it had before.
    user.Press(Qt::Key_Escape);
    user.Press(Qt::Key_Escape);
    EXPECT_FALSE(table.Editing());
    EXPECT_EQ(table["VALOR"].AsFloat(), 1200.5);
}

TEST_F(GridTest, ACheckMaySendTheUserToAnotherColumnOfTheRow)
{
    // The handler stores 0 and moves the focus itself before it refuses. The refusal must undo
    // neither.
    grid["VALOR"].OnValidate = [&](QString& text) {
        if (!text.startsWith('-'))
            return;
        table["VALOR"] = 0;
        grid.FocusColumn("CLIENTE");
        Refuse("Valor negativo!");
    };
    user.Expect("Valor negativo!");
    user.TypeInCell(grid, 1, "VALOR", "-1");
    EXPECT_TRUE(grid.Focused() && grid.IsInColumn("CLIENTE"));
    EXPECT_EQ(table["VALOR"].AsFloat(), 0);
    // The row goes on as the user left it, and the next cell takes what is typed.
    user.Type("Outro cliente\n");
    EXPECT_EQ(table["CLIENTE"].AsString(), "Outro cliente");
    // A value that passes the check is still taken in the same row afterwards, and it is posted on
    // leaving that row.
    user.TypeInCell(grid, 1, "VALOR", "12");
    user.PickRow(grid, 2);
    EXPECT_EQ(CellOf(grid, 1, "VALOR").text, "12,00");
}

TEST_F(GridTest, ALookUpButtonReplacesWhatWasBeingTyped)
{
    // This check refuses any text, so the case passes only if the "Esc" typed is thrown away and
    // not stored when the button is clicked.
    grid["CLIENTE"].OnValidate = [] { Raise("Cliente desconhecido"); };
    grid["CLIENTE"].OnButtonClick = [&] { table["CLIENTE"] = "Escolhido"; };
    user.ClickCell(grid, 0, "CLIENTE");
    user.Type("Esc");
    user.ClickCellButton(grid, 0, "CLIENTE");
    user.PickRow(grid, 1);
    EXPECT_EQ(CellOf(grid, 0, "CLIENTE").text, "Escolhido");
}

TEST_F(GridTest, F3AsksForTheCellsLookUp)
{
    // The handler writes to the table while "Meio" is still in the editor; what it wrote has to
    // win.
    grid["CLIENTE"].OnButtonClick = [&] { table["CLIENTE"] = "Escolhido"; };
    user.ClickCell(grid, 1, "CLIENTE");
    user.Type("Meio");
    user.Press(Qt::Key_F3);
    EXPECT_EQ(CellOf(grid, 1, "CLIENTE").text, "Escolhido");

    // A cell without a look-up leaves the key alone.
    table["CLIENTE"] = "Outro";
    // Right goes to VALOR, which has no button, so F3 must not reach the handler of CLIENTE and
    // overwrite "Outro".
    user.Press(Qt::Key_Right);
    user.Press(Qt::Key_F3);
    EXPECT_EQ(CellOf(grid, 1, "CLIENTE").text, "Outro");
}

TEST_F(GridTest, AMarkIsPostedAtOnceUnlessTheGridOrTheRowIsLocked)
{
    // Only rows of situation A may be edited, which locks record 2.
    grid.OnCanEdit = [&](GridColumn&, bool& allowed) { allowed = table["SITUACAO"].AsString() == "A"; };
    user.ClickCell(grid, 0, "MARCA");
    // The tick was posted by the click itself, so the table is not left in editing.
    EXPECT_FALSE(table.Editing());
    // The click on the locked row ticks nothing but still moves the cursor there, so Down and
    // Space tick the row after it. The last click meets a grid that is read-only.
    user.ClickCell(grid, 1, "MARCA");
    user.Press(Qt::Key_Down);
    user.Press(Qt::Key_Space);
    grid.SetReadOnly(true);
    user.ClickCell(grid, 3, "MARCA");

    EXPECT_EQ(ColumnTexts(grid, "MARCA").join(' '), "Sim Não Sim Não");
}

// One click on a tick box ticks it, however the user comes to it; two in a row, as a double click, leave it as it was.
TEST_F(GridTest, OneClickOnATickBoxTicksIt)
{
    struct Case {
        const char* what;
        std::function<void()> acts;
        QString marks;
    };
    // Each case gives the way the user gets to the box and the marks expected in the four rows.
    const Case cases[] = {
        {"on another row, from another control", [&] { user.ClickCell(grid, 2, "MARCA"); }, "Não Não Sim Não"},
        {"on the cursor's row, from another control", [&] { user.ClickCell(grid, 0, "MARCA"); }, "Sim Não Não Não"},
        {"on the cursor's row, from another of its cells",
         [&] {
             user.ClickCell(grid, 0, "NUMERO");
             user.ClickCell(grid, 0, "MARCA");
         },
         "Sim Não Não Não"},
        {"after a dialog",
         [&] {
             user.Expect("Aviso");
             ShowMessage("Aviso");
             user.ClickCell(grid, 1, "MARCA");
         },
         "Não Sim Não Não"},
        {"after the rows were read again unseen",
         [&] {
             {
                 // The table moves while the grid is not told, so the click that follows has to
                 // work with a view that may lag behind.
                 const DisabledControls still(table);
                 table.Last();
                 table.First();
             }
             user.ClickCell(grid, 3, "MARCA");
         },
         "Não Não Não Sim"},
        {"twice in a row", [&] { user.DoubleClickCell(grid, 1, "MARCA"); }, "Não Não Não Não"},
        {"by Space",
         [&] {
             user.Focus(grid);
             grid.FocusColumn("MARCA");
             user.Press(Qt::Key_Space);
         },
         "Sim Não Não Não"},
    };
    for (const Case& c : cases) {
        // Names the case in the message if a check inside the loop fails.
        SCOPED_TRACE(c.what);
        // Clears the marks left by the case before, then puts the cursor on the first row and the
        // focus outside the grid, so that each case starts alike.
        grid.ForEachRow([&] {
            table.Edit();
            table["MARCA"] = 0;
            table.Post();
        });
        table.First();
        user.Focus(form.E_Outro);
        c.acts();
        EXPECT_EQ(ColumnTexts(grid, "MARCA").join(' '), c.marks);
    }
}

TEST_F(GridTest, RowsAreAddedAndDeletedOnlyWhereAllowed)
{
    // On the last row, Down would add a record and Ctrl+Delete would remove one. Both are off at
    // first, so four rows remain.
    user.PickRow(grid, 3);
    user.Press(Qt::Key_Down);
    user.Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(grid.RowCount(), 4);

    // The same keys are tried again once allowed. The sort by client shows that the new record
    // takes its place in the order.
    grid.AllowInsert = grid.AllowDelete = true;
    grid.SetNewItemRow("Clique aqui para incluir um novo registro");
    grid.SortBy({{"CLIENTE"}});
    user.ClickNewItemRow(grid);
    user.TypeInCell(grid, "CLIENTE", "Novo");
    user.Press(Qt::Key_Down);
    // The table is still inserting after Down, but the list at the end has no blank line, so a new
    // row left untouched does not stay.
    EXPECT_TRUE(table.Inserting());
    // Found by its number, as the sorting has changed its position. Record 2 is the one missing at
    // the end.
    user.PickRow(grid, {"NUMERO", 2});
    user.Expect("Deseja excluir registro?", Answer::Yes);
    user.Press(Qt::Key_Delete, Qt::ControlModifier);

    EXPECT_EQ(ColumnTexts(grid, "CLIENTE").join('|'), "atacadão Central|Mercado Boa Vista|Novo|Zona Sul Carnes");
}

TEST_F(GridTest, ADoubleClickActsOnRowsOnly)
{
    QString opened;
    grid.OnDblClick = [&] { opened += table["NUMERO"].AsString(); };
    user.DoubleClickRow(grid, 2);
    // This point lies above the rows, so the handler must not run again: `opened` holds "3" alone.
    user.DoubleClickAt(*grid.Widget()->findChild<QWidget*>("qt_scrollarea_viewport"), {100, 5});
    EXPECT_EQ(opened, "3");
}

TEST_F(GridTest, DetailsUnfoldUnderTheirMasterAndGroupsGetHeadings)
{
    TMemoryTable itens{nullptr, {{"PEDIDO", Integer}, {"PRODUTO", String, 20}, {"PESO", Float}}};
    itens.Open();
    // Record 1 gets two details, record 3 gets one, and records 2 and 4 get none.
    for (const int pedido : {1, 3, 1})
        itens.AppendRecord({{"PEDIDO", pedido}, {"PRODUTO", "Picanha"}, {"PESO", 12.5}});
    TDBGrid detail{&form, itens};
    detail.SetColumns({{"PRODUTO", "Produto"}, {"PESO", "Peso", ",0.000", Col::Sum}});
    grid.SetDetail(detail, "NUMERO", "PEDIDO");
    grid["SITUACAO"].Set(Col::GroupBy, true);
    grid.OnDrawCell = [](GridCell& cell) { cell.color = cell["SITUACAO"] == "C" ? Color::Red : Color::Default; };
    // Writes the lines as letters: G for a group heading, R for a row, and t, d and f for the
    // lines of an unfolded detail. The kind indexes the string, so the letters have to stay in the
    // order of its values.
    const auto lines = [&] {
        QString kinds;
        for (const GridLine& line : grid.State().rows.Lines())
            kinds += "RGtdf"[line.kind];
        return kinds;
    };

    int folds = 0;
    grid.OnCollapsed = [&] { ++folds; };
    grid.ExpandAll();
    // Group A comes first: record 1 with two details (tddf), record 3 with one (tdf) and record 4
    // with none. Then comes group C with record 2.
    EXPECT_EQ(lines(), "GRtddfRtdfRGR");
    // Folds record 3 alone, which takes its "tdf" away and calls OnCollapsed once.
    user.ClickExpander(grid, {"NUMERO", 3});
    EXPECT_EQ(lines(), "GRtddfRRGR");
    EXPECT_EQ(folds, 1);
    user.Screenshot(form, "Grid");

    grid.CollapseAll();
    // The second call finds nothing unfolded, so the handler is not called for it and the count
    // stops at 2.
    grid.CollapseAll();
    EXPECT_EQ(lines(), "GRRRGR");
    EXPECT_EQ(folds, 2);

    // A hidden level unfolds nothing; shown again, it does.
    grid.SetDetailVisible(false);
    grid.ExpandAll();
    EXPECT_EQ(lines(), "GRRRGR");
    EXPECT_FALSE(grid.DetailVisible());
    grid.SetDetailVisible(true);
    grid.ExpandAll();
    EXPECT_EQ(lines(), "GRtddfRtdfRGR");
}

TEST_F(GridTest, WithoutDeclaredColumnsItFollowsTheFieldsAndOutlivesItsDataSet)
{
    // With no columns declared, the grid shows one for each of the table's six fields.
    grid.SetColumns({});
    EXPECT_EQ(grid.Columns().size(), 6);
    {
        // This table is destroyed at the end of the block while the grid is still set to it. The
        // key, the paint and the row count below must then work on an empty grid.
        TMemoryTable other{nullptr, {{"NOME", String, 10}}};
        other.Field("NOME").DisplayLabel = "Nome";
        grid.SetDataSet(&other);
        other.Open();
        other.AppendRecord({{"NOME", "Ana"}});
        user.ClickTitle(grid, "NOME");
        // The title comes from the field's display label and not from its name.
        EXPECT_EQ(TitleTexts(grid), QStringList{"Nome"});
    }
    user.Press(grid, Qt::Key_End);
    EXPECT_FALSE(grid.Widget()->grab().isNull());
    EXPECT_EQ(grid.RowCount(), 0);
}

TEST_F(GridTest, AnErrorWhileDrawingIsReportedOnce)
{
    user.Focus(grid);
    // The unknown field raises an error for any cell drawn, and the grid is painted twice below,
    // yet one report is all that is announced.
    grid.OnDrawCell = [](GridCell& cell) { (void)cell["INEXISTENTE"]; };
    user.ExpectError("INEXISTENTE");
    grid.Widget()->grab();
    grid.Widget()->grab();
    QCoreApplication::processEvents();
}

TEST_F(GridTest, ExportsWhatItShowsInBothFormats)
{
    // A text that looks like a formula has to arrive in both files as plain text.
    form.Add(5, "=1+1", 2, "C");
    // The filter takes the text shown, not the stored "C". Records 2 and 5 remain.
    grid.FilterBy("SITUACAO", {"Cancelado"});
    // A hidden column must be missing from the files as well.
    grid["MARCA"].SetVisible(false);

    grid.ExportTo(TestPath("a.xlsx"));
    EXPECT_EQ(
        Output("xlsx2csv", {"-d;", "-f%d/%m/%Y", TestPath("a.xlsx")}),
        "Nº;Cliente;Entrega;Valor;Situação\n2;Açougue São Jorge;03/03/2025;0.1;Cancelado\n5;=1+1;06/03/2025;2;Cancelado\n");
    // The extension is recognised whatever its case. Here the date comes back as a day number:
    // 45719 is 3 March 2025.
    grid.ExportTo(TestPath("a.XLS"));
    EXPECT_CONTAINS(
        Output("xls2csv", {"-dutf-8", "-c;", TestPath("a.XLS")}),
        "Nº;Cliente;Entrega;Valor;Situação\n2;Açougue São Jorge;45719;0.1;Cancelado\n5;=1+1;45722;2;Cancelado\n");

    EXPECT_ERROR(grid.ExportTo(TestPath("a.ods")), "Extensão de arquivo não suportada!");
}

TEST(Spreadsheet, TheOldFormatHoldsManyMegabytesAndRefusesTooManyRows)
{
    // Each text has 200 letters and the row number, so 20,000 rows make over four million
    // characters. Rows count from 0, hence the ending "x19999" on the last one.
    Sheet sheet{{{"Texto"}}, 20'000, [](int row, int) { return Variant(QString(200, 'x') + QString::number(row)); }};
    WriteSpreadsheet(TestPath("a.xls"), sheet);
    EXPECT_TRUE(Output("xls2csv", {TestPath("a.xls")}).trimmed().endsWith("x19999"));

    // The format holds 65,536 lines and the titles take one, so this many rows is one too many.
    sheet.rowCount = 65'536;
    EXPECT_ERROR(WriteSpreadsheet(TestPath("b.xls"), sheet), "no máximo 65536 linhas");
    // The refusal must leave no file behind, not even an empty one.
    EXPECT_FALSE(FileExists(TestPath("b.xls")));
}

// Two lists that only show, as a screen of a title and its instalments has them.
class TF_DuasListas : public TForm {
public:
    TF_DuasListas() : TForm("Listas")
    {
        // Both lists get the same two rows, so a difference in how they are drawn can come only
        // from the focus.
        for (TMemoryTable* tabela : {&Titulos, &Parcelas}) {
            tabela->Open();
            tabela->AppendRecord({{"NUMERO", 1}});
            tabela->AppendRecord({{"NUMERO", 2}});
            tabela->First();
        }
        G_Titulos.SetColumns({{"NUMERO", "Nº"}});
        G_Parcelas.SetColumns({{"NUMERO", "Nº"}});
        SetBody(Column{G_Titulos, G_Parcelas});
        SetSize(40, 16);
    }

    // The tables come before the grids built on them, as members are constructed in the order
    // declared.
    TMemoryTable Titulos{this, {{"NUMERO", Integer}}}, Parcelas{this, {{"NUMERO", Integer}}};
    TDBGrid G_Titulos{this, Titulos}, G_Parcelas{this, Parcelas};
};

TEST(GridFocus, OfSeveralListsOnlyTheOneWithTheFocusMarksItsRowInTheSelectionColour)
{
    User user;
    TF_DuasListas form;
    // Looks for at least one pixel of exactly the selection colour, so this value has to match the
    // one the grid paints with.
    const auto marked = [](TDBGrid& grid) {
        const QImage picture = grid.Widget()->grab().toImage();
        const QColor selection(10, 36, 106);
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixelColor(x, y) == selection;
        return count > 0;
    };
    user.Focus(form.G_Titulos);
    EXPECT_TRUE(marked(form.G_Titulos));
    EXPECT_FALSE(marked(form.G_Parcelas));
    user.Focus(form.G_Parcelas);
    EXPECT_FALSE(marked(form.G_Titulos));
    EXPECT_TRUE(marked(form.G_Parcelas));
}

// On the marked row a white frame around a tick box, which is white too, would read as the box itself.
TEST(GridFocus, AFocusedTickOnTheMarkedRowIsFramedInTheAccentColour)
{
    struct TF_Marcas : TForm {
        TF_Marcas() : TForm("Marcas")
        {
            Notas.Open();
            Notas.AppendRecord({{"MARCA", 0}, {"NUMERO", 1}});
            Notas.First();
            // The tick column comes first, so that it has the focus as soon as the grid does.
            Grid.SetColumns({{"MARCA", "", Col::Mark}, {"NUMERO", "Nº"}});
            SetBody(Column{Grid});
            SetSize(30, 10);
        }
        TMemoryTable Notas{this, {{"MARCA", Integer}, {"NUMERO", Integer}}};
        TDBGrid Grid{this, Notas};
    } form;
    User user;
    user.Focus(form.Grid);
    // Counts the pixels that have exactly the accent colour.
    const auto accent = [&] {
        const QImage picture = form.Grid.Widget()->grab().toImage();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixelColor(x, y) == QColor(0x1B, 0x62, 0xC4);
        return count;
    };
    // If the focus were in another column, the count below would say nothing about the tick box.
    ASSERT_TRUE(form.Grid.FocusedColumn());
    ASSERT_EQ(form.Grid.FocusedColumn()->FieldName(), "MARCA");
    // A few scattered pixels do not pass; it takes as many as a frame around the box has.
    EXPECT_GT(accent(), 40);
}

TEST_F(GridTest, AnEmptyListShowsThatItHasTheFocus)
{
    // Without records there is no row to mark, so the focus has to show in some other way.
    table.EmptyTable();
    const auto framed = [&] {
        const QImage picture = grid.Widget()->grab().toImage();
        const QColor accent(0x1B, 0x62, 0xC4);
        int marked = 0;
        // One line of pixels at half the height is enough, since a frame around the list crosses
        // it at the left and right sides.
        for (int x = 0; x < picture.width(); ++x)
            marked += picture.pixelColor(x, picture.height() / 2) == accent;
        return marked > 0;
    };
    user.Focus(form.E_Outro);
    EXPECT_FALSE(framed());
    user.Focus(grid);
    EXPECT_TRUE(framed());
}

TEST(GridSize, AFormOfAFewWideColumnsOpensWithoutScrollingSideways)
{
    struct TF_Layouts : TForm {
        TF_Layouts() : TForm("Layouts")
        {
            Layouts.Open();
            Layouts.AppendRecord({{"CODIGO", 50}, {"DESCRICAO", "NOTA FATURA"}});
            // The columns ask for widths of 14 and 50, and no SetSize follows, so the form must
            // open wide enough for them by itself.
            Grid.SetColumns({{"CODIGO", "Código", Col::Width{14}}, {"DESCRICAO", "Descrição", Col::Width{50}}});
            SetBody(Grid);
        }

        TMemoryTable Layouts{this, {{"CODIGO", Integer}, {"DESCRICAO", String, 60}}};
        TDBGrid Grid{this, Layouts};
    };
    User user;
    TF_Layouts form;
    form.Show();
    // Lets pending layout and resize events settle before the scroll bar is read.
    QCoreApplication::processEvents();
    auto* view = qobject_cast<QAbstractScrollArea*>(form.Grid.Widget());
    ASSERT_TRUE(view);
    // A maximum of 0 means there is nothing to scroll to.
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
}
