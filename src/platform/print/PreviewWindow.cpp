/*
 * Shows a document in a modal window, one page at a time, with a tool bar to print, save as PDF,
 * turn pages and zoom. The page box and the zoom box hold the state: when either changes, or the
 * view is resized, Refresh reads both and gives the page and its scale to PaperView, which resizes
 * and repaints itself. Paging and zooming by button, key or wheel go through these two boxes. The
 * request is kept by reference and must outlive the window, which the blocking exec() in
 * RunPreviewWindow sees to.
 */
#include "platform/print/PreviewWindow.h"

#include "platform/core/Files.h"
#include "platform/core/Guard.h"
#include "platform/print/Painting.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Look.h"
#include "platform/ui/Translation.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int Border = 12;
// Negative, so that both fit choices can share the zoom box's data with the percentages, which are
// above zero.
constexpr int WholePage = -1;
constexpr int PageWidth = -2;
// Must stay in ascending order, because StepZoom searches it by bisection.
constexpr int Percents[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};

class PaperView : public QWidget {
public:
    // Keeps only a pointer to the canvas, which must live as long as it is shown. Paper of 210 x
    // 297 mm at 96 dots per inch becomes 794 x 1123 pixels, and the widget 818 x 1147 with its
    // borders. The update is needed because a page of the same size causes no resize, and so no
    // repaint.
    void Show(const PrintCanvas& shown, double dots)
    {
        page = &shown;
        dotsPerInch = dots;
        paper = (QSizeF(page->Paper().Width, page->Paper().Height) / 25.4 * dotsPerInch).toSize();
        resize(paper + QSize(2 * Border, 2 * Border));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!page)
            return;
        QPainter painter(this);
        painter.translate(Border, Border);
        // The shadow comes first, so that the white sheet leaves only its right and lower edges
        // visible. The clip then keeps marks that reach past the paper off the border.
        painter.fillRect(QRect({3, 3}, paper), QColor(0, 0, 0, 70));
        painter.fillRect(QRect({}, paper), Qt::white);
        painter.setClipRect(QRect({}, paper));
        PaintPage(painter, *page, dotsPerInch);
    }

private:
    const PrintCanvas* page = nullptr;
    double dotsPerInch = 96;
    QSize paper;
};

class PreviewWindow : public QDialog {
public:
    explicit PreviewWindow(const PreviewRequest& request)
        : QDialog(QApplication::activeWindow(), Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
          request(request)
    {
        setWindowTitle(Translated(request.Caption));
        resize(QSize(1100, 900).boundedTo(Look::ScreenSize()));
        if (request.Maximized)
            setWindowState(windowState() | Qt::WindowMaximized);

        // The order of these calls is the order of the buttons on the tool bar.
        AddOutput();
        AddPaging();
        AddZoom();
        AddAction(
            "close", Icon::Exit, "&Fechar", {}, [this] { reject(); }, true);

        view.setWidget(sheet);
        view.setAlignment(Qt::AlignCenter);
        view.setBackgroundRole(QPalette::Dark);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // or fitting the width would make it come and go
        view.installEventFilter(this);
        view.viewport()->installEventFilter(this);

        auto* column = new QVBoxLayout(this);
        column->setContentsMargins({});
        column->setSpacing(0);
        column->addWidget(&tools);
        column->addWidget(&view);
        // The keyboard starts in the view, so the arrow keys scroll the page rather than change
        // the page box.
        view.setFocus();
    }

    ~PreviewWindow() override
    {
        // The members are destroyed after this body has run, and a resize event sent meanwhile
        // would still reach Refresh, which uses the view.
        view.removeEventFilter(this);
        view.viewport()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            Refresh();
        // A wheel event the viewport leaves unhandled can travel on to the view, so only the
        // viewport's is taken, or one movement could count twice.
        return event->type() == QEvent::Wheel && watched != &view && Turn(*static_cast<QWheelEvent*>(event));
    }

private:
    QAction* AddAction(const char* name, Icon icon, const QString& text, const QKeySequence& key,
                       std::function<void()> run, bool captioned = false)
    {
        QAction* action = tools.addAction(Look::IconOf(icon), Translated(text));
        action->setObjectName(name);
        action->setShortcut(key);
        connect(action, &QAction::triggered, [run = std::move(run)] { Guarded(run); });
        // The cast holds because a tool bar makes a QToolButton for an ordinary action.
        auto* button = static_cast<QToolButton*>(tools.widgetForAction(action));
        if (captioned)
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // Tab reaches the buttons too, not only their keys, and the hint names the key.
        button->setFocusPolicy(Qt::TabFocus);
        action->setToolTip(QString(Translated(text)).remove('&') + " (" + key.toString(QKeySequence::NativeText) + ")");
        return action;
    }

    void AddOutput()
    {
        // What must not be printed must not leave as a file either, and the hint says why.
        QAction* print = AddAction(
            "print", Icon::Print, "&Imprimir", QKeySequence::Print, [this] { PrintFromPreview(request); }, true);
        print->setEnabled(static_cast<bool>(request.Print));
        QAction* save = AddAction(
            "save", Icon::Pdf, "&Salvar PDF", QKeySequence::Save, [this] { Save(); }, true);
        // Saving is open to whatever may be printed, and otherwise only when the request allows it
        // by Saves.
        save->setEnabled(request.Print || request.Saves);
        if (!request.Print && !request.NotPrinted.isEmpty()) {
            for (QAction* action : {print, save})
                action->setToolTip(Translated(request.NotPrinted));
            // A disabled button shows no hint of its own; the tool bar's space beside it does.
            tools.setToolTip(Translated(request.NotPrinted));
        }
        tools.addSeparator();
    }

    void AddPaging()
    {
        const int count = request.Document.PageCount();
        page.setObjectName("page");
        // The range also guards the steps below: going past the last page or before the first
        // leaves the value where it is.
        page.setRange(1, count);
        page.setButtonSymbols(QSpinBox::NoButtons);
        page.setAlignment(Qt::AlignRight);
        page.setMinimumWidth(44);
        // Typing 12 goes to page 12 when the entry is finished, and not to page 1 on the way.
        page.setKeyboardTracking(false);

        const QList<QAction*> back{
            AddAction("first", Icon::First, "Primeira página", Qt::CTRL | Qt::Key_Home, [this] { page.setValue(1); }),
            AddAction("prior", Icon::Left, "Página anterior", Qt::Key_PageUp,
                      [this] { page.setValue(page.value() - 1); })};
        tools.addWidget(&page);
        tools.addWidget(new QLabel(QString(" de %1 ").arg(count)));
        const QList<QAction*> forward{AddAction("next", Icon::Right, "Próxima página", Qt::Key_PageDown,
                                                [this] { page.setValue(page.value() + 1); }),
                                      AddAction("last", Icon::Last, "Última página", Qt::CTRL | Qt::Key_End,
                                                [this, count] { page.setValue(count); })};
        tools.addSeparator();

        // Captured by value, since the connection below uses it long after this method has
        // returned. Disabling an action switches off its key as well as its button.
        const auto enable = [=](int number) {
            for (QAction* action : back + forward)
                action->setEnabled(back.contains(action) ? number > 1 : number < count);
        };
        // The first page sends no valueChanged, so the buttons are set once by hand.
        enable(1);
        connect(&page, &QSpinBox::valueChanged, [this, enable](int number) {
            enable(number);
            Refresh();
            view.verticalScrollBar()->setValue(0);
        });
    }

    void AddZoom()
    {
        zoom.setObjectName("zoom");
        zoom.addItem(Translated("Largura da página"), PageWidth);
        zoom.addItem(Translated("Página inteira"), WholePage);
        for (int percent : Percents)
            zoom.addItem(QString("%1%").arg(percent), percent);
        // Connected only after filling: the first item added becomes the current one, which would
        // call Refresh before the view is set up. That item, the page's width, is the zoom the
        // window opens with.
        connect(&zoom, &QComboBox::currentIndexChanged, [this] { Refresh(); });

        AddAction("zoomOut", Icon::ZoomOut, "Diminuir", QKeySequence::ZoomOut, [this] { StepZoom(-1); });
        tools.addWidget(&zoom);
        AddAction("zoomIn", Icon::ZoomIn, "Aumentar", QKeySequence::ZoomIn, [this] { StepZoom(1); });
        tools.addSeparator();
    }

    // Page numbers start at 1 and the list at 0. The index is valid because a document without
    // pages never gets a window.
    const PrintCanvas& Page() const { return request.Document.Pages[page.value() - 1]; }

    double Percent() const
    {
        const int chosen = zoom.currentData().toInt();
        if (chosen > 0)
            return chosen;
        // With 1050 pixels of room and paper 210 mm wide there are 5 dots per millimetre, which at
        // 96 dots per inch is about 132 percent. The whole page takes the smaller of the two
        // ratios. The floor of 5 percent keeps the sheet visible when the window leaves little or
        // no room.
        const QSizeF room = view.viewport()->size() - QSize(2 * Border, 2 * Border);
        const double wide = room.width() / Page().Paper().Width;
        const double dotsPerMm = chosen == PageWidth ? wide : std::min(wide, room.height() / Page().Paper().Height);
        return std::max(5.0, dotsPerMm * 25.4 / logicalDpiX() * 100);
    }

    void StepZoom(int direction)
    {
        // Only the sign of the direction counts. From a fitted 132 percent it goes up to 150 or
        // down to 125, and from exactly 100 to 125 or 75. Beyond either end of the list nothing
        // changes.
        const double now = Percent();
        const auto* next =
            direction > 0 ? std::ranges::upper_bound(Percents, now) : std::ranges::lower_bound(Percents, now);
        if (next != (direction > 0 ? std::end(Percents) : std::begin(Percents)))
            zoom.setCurrentIndex(zoom.findData(direction > 0 ? *next : next[-1]));
    }

    void Refresh() { sheet->Show(Page(), Percent() / 100 * logicalDpiX()); }

    // The wheel zooms with Ctrl, and turns the page when it cannot scroll any further.
    bool Turn(const QWheelEvent& wheel)
    {
        const int step = wheel.angleDelta().y();
        QScrollBar& bar = *view.verticalScrollBar();
        if (step == 0)
            return false;
        if (wheel.modifiers() & Qt::ControlModifier) {
            StepZoom(step);
        } else if (step < 0 && bar.value() == bar.maximum()) {
            // On the last page the range holds the value, and the event still counts as handled.
            page.setValue(page.value() + 1);
        } else if (step > 0 && bar.value() == 0 && page.value() > 1) {
            page.setValue(page.value() - 1);
            // Must follow the page change, whose handler scrolls to the top; reading backwards
            // goes on from the foot of the page before.
            bar.setValue(bar.maximum());
        } else {
            // Lets the view scroll as usual.
            return false;
        }
        return true;
    }

    void Save()
    {
        const auto path = AskFileToSave({.filter = "Arquivo PDF (*.pdf)|*.pdf",
                                         .folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                         .name = ProposedPdfName(request),
                                         .extension = "pdf"});
        if (!path)
            return;
        // A request that names a file has that file copied as it is, rather than its pages painted
        // again. If writing throws, Saved is not called.
        if (!request.File.isEmpty())
            CopyFile(request.File, *path);
        else
            request.Document.SavePdf(*path);
        if (request.Saved)
            request.Saved();
    }

    const PreviewRequest& request;
    QToolBar tools;
    QSpinBox& page = *new QSpinBox; // the tool bar owns these two
    QComboBox& zoom = *new QComboBox;
    QScrollArea view;
    PaperView* sheet = new PaperView; // the view owns it
};

} // namespace

void RunPreviewWindow(const PreviewRequest& request)
{
    // A window over no page would have none to draw, and nothing to print or save: the user is told instead.
    if (request.Document.PageCount() == 0)
        return Inform("O documento não tem páginas para visualizar.");
    Look::Install();
    // Both are named objects so that they last until exec() returns; unnamed ones would be gone at
    // the end of their own line.
    const Look::ArrowCursor cursor;
    const Look::KeyboardComesBack keyboard;
    PreviewWindow(request).exec();
}
