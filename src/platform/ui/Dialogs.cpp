/*
 * Puts messages, prompts and file choices to the user, or to a responder installed to answer
 * instead. The public functions describe a question as a `DialogRequest` and hand it to `Ask`,
 * which calls the responder or runs the Qt dialog for that type, and gets a `DialogReply` back.
 * Text and path questions turn a cancelled reply into an empty optional, while the refusing
 * functions end by abandoning the action. Two globals are shared by all calls: the responder, and
 * the flag that turns refusals into raised errors.
 */
#include "platform/ui/Dialogs.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormList.h"
#include "platform/ui/Look.h"
#include "platform/ui/Translation.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>
#include <QWindow>

namespace {

using Type = DialogRequest::Type;

// Empty while a person answers; `Ask` tests it on each request.
DialogResponder currentResponder;
/// Whether a refusal raises its message instead of showing it.
bool refusalsRaised = false;

struct MessageLook {
    QMessageBox::Icon icon;
    const char* title;
};

// Indexed by the numeric value of `Msg`, so the rows must keep the order of that enum:
// `Msg::Error` is 3 and finds "Erro".
constexpr MessageLook MessageLooks[] = {
    {QMessageBox::NoIcon, "Mensagem"}, {QMessageBox::Information, "Informação"}, {QMessageBox::Warning, "Aviso"},
    {QMessageBox::Critical, "Erro"},   {QMessageBox::Question, "Confirmação"},
};

struct AnswerButton {
    Answer answer;
    const char* caption;
    QMessageBox::ButtonRole role;
};

// The first is the default, and the last is what closing the dialog means.
std::vector<AnswerButton> ButtonsFor(Answers offered)
{
    const AnswerButton ok{Answer::Ok, "&OK", QMessageBox::AcceptRole};
    const AnswerButton cancel{Answer::Cancel, "&Cancelar", QMessageBox::RejectRole};
    const AnswerButton yes{Answer::Yes, "&Sim", QMessageBox::YesRole};
    const AnswerButton no{Answer::No, "&Não", QMessageBox::NoRole};
    // Indexed by `Answers`, in its order: `YesNoCancel` is 3, so Enter means Yes and closing means
    // Cancel. `Yes` alone is both first and last, so closing that dialog still answers Yes.
    const std::vector<AnswerButton> sets[] = {{ok}, {ok, cancel}, {yes, no}, {yes, no, cancel}, {yes}};
    return sets[static_cast<int>(offered)];
}

void Prepare(QDialog& dialog, const DialogRequest& request)
{
    dialog.setWindowTitle(Translated(request.title));
    // Not a child of the opener, which a timer may destroy while the dialog is up, but its transient window: every
    // window manager keeps that in front of it, and a window that goes takes the link with it.
    // The window that the user works in, which the dialog must not fall behind.
    if (QWidget* window = Look::WorkingWindow()) {
        // The size must be settled before the move, which is worked out from it: under a window
        // centred at (600, 500), a 400 by 200 dialog has its own centre at (199, 99) and goes to
        // (401, 401).
        dialog.adjustSize();
        dialog.move(window->geometry().center() - dialog.rect().center());
        // Asking for the id makes Qt create the native window; until then `windowHandle()` is null
        // and has no transient parent to set.
        dialog.winId();
        dialog.windowHandle()->setTransientParent(window->windowHandle());
    }
}

DialogReply RunMessage(const DialogRequest& request)
{
    QMessageBox box;
    box.setIcon(MessageLooks[static_cast<int>(request.kind)].icon);
    // A message may quote data, so "<b>" has to appear as written and not be read as markup.
    box.setTextFormat(Qt::PlainText);
    // The pair goes first, or "\r\n" would end as two line breaks.
    box.setText(Translated(request.text).replace("\r\n", "\n").replace('\r', '\n'));

    const auto buttons = ButtonsFor(request.offered);
    // Filled in the order of `buttons`, so that an index in one list finds its partner in the
    // other.
    QList<QPushButton*> widgets;
    for (const AnswerButton& button : buttons)
        widgets += box.addButton(Translated(button.caption), button.role);
    box.setDefaultButton(widgets.first());
    box.setEscapeButton(widgets.last());

    Prepare(box, request);
    box.exec();
    // Is -1 when none of these buttons was clicked, and the closing answer then applies.
    const qsizetype clicked = widgets.indexOf(box.clickedButton());
    return {clicked < 0 ? buttons.back().answer : buttons[clicked].answer};
}

DialogReply RunInput(const DialogRequest& request)
{
    QInputDialog dialog;
    dialog.setLabelText(Translated(request.text));
    dialog.setTextValue(request.proposal);
    Prepare(dialog, request);
    const bool accepted = dialog.exec();
    // The text goes back even after a cancel; `AskForText` drops it by looking at the answer.
    return {accepted ? Answer::Ok : Answer::Cancel, dialog.textValue()};
}

QStringList NameFilters(const QString& filter)
{
    const QStringList parts = filter.split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QStringList patterns = parts.value(i + 1, parts[i]).split(';');
        // Keeps what follows the last dot, so "nota*.xml" widens to "*.xml". "*.*" becomes "*",
        // because Qt would otherwise ask for a dot in the name.
        for (QString& pattern : patterns)
            pattern = pattern == "*.*" ? "*" : "*." + pattern.section('.', -1);
        // The description loses its own parenthesis, since Qt reads the patterns from the one
        // added here: "Arquivo PDF (*.pdf)" keeps a single list.
        filters += parts[i].section(" (", 0, 0) + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

/// Qt's file list writes its sizes and dates in the machine's language, whatever the application's, and its types
/// and titles only where its catalogue has them: this one writes them in Portuguese.
class PortugueseFiles : public QIdentityProxyModel {
public:
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const char* const titles[] = {"Nome", "Tamanho", "Tipo", "Data de modificação"};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
            return QString(titles[section]);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Null when the source is not a file system model; the base class then answers unchanged.
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() == 0)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex item = mapToSource(index);
        // Follows the application's default locale; where that is Portuguese, 1536 bytes read "1,5
        // kB".
        const QLocale portuguese;
        switch (index.column()) {
        case 1:
            return files->isDir(item)
                       ? QString()
                       : portuguese.formattedDataSize(files->size(item), 1, QLocale::DataSizeTraditionalFormat);
        case 2: {
            if (files->isDir(item))
                return QString("Pasta");
            // "nota.xml" is shown as "Arquivo XML", and a name without a suffix as plain
            // "Arquivo".
            const QString suffix = files->fileInfo(item).suffix().toUpper();
            return suffix.isEmpty() ? QString("Arquivo") : "Arquivo " + suffix;
        }
        case 3:
            // On the platform's clock, as the program reads every file's time.
            return FormatDateTime("dd/mm/yyyy hh:nn", FileModified(files->filePath(item)));
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

/// Each column of the detailed list as wide as its title and what it shows.
void FitColumns(QFileDialog& dialog)
{
    // Found by the object name that Qt gives the detailed list inside its own dialog; without it
    // the columns keep their widths.
    auto* list = dialog.findChild<QTreeView*>("treeView");
    if (!list)
        return;
    QHeaderView& header = *list->header();
    // Otherwise the last column would also claim the spare width, which is for the names.
    header.setStretchLastSection(false);
    header.setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header.count(); ++column)
        header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

DialogReply RunFileDialog(const DialogRequest& request)
{
    QFileDialog dialog;
    // Qt's own dialog, which speaks the application's language on any desktop, and lists in Portuguese.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Has to follow the option above, because Qt takes a proxy only for its own dialog. The dialog
    // becomes the model's parent and deletes it.
    dialog.setProxyModel(new PortugueseFiles);
    dialog.setViewMode(QFileDialog::Detail);
    // Comes after the proxy, because the header has columns to size only once its view has a
    // model.
    FitColumns(dialog);
    dialog.setMinimumSize(QSize(760, 420));
    // Saving leaves the file mode at Qt's default, which accepts a name that does not exist yet;
    // opening demands an existing file.
    if (request.type == Type::Folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else if (request.type == Type::SaveFile) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setNameFilters(NameFilters(request.filter.isEmpty() ? "Todos os arquivos|*.*" : request.filter));
    dialog.setDefaultSuffix(request.extension);
    // A proposal that is itself a folder only says where to start, and no name is filled in.
    if (DirectoryExists(request.proposal)) {
        dialog.setDirectory(ResolvePath(request.proposal));
    } else if (!request.proposal.isEmpty()) {
        // A proposal in a folder that this machine lacks (a new user has no Documents yet) starts in the nearest one
        // that it has, with the name alone, so that what the user accepts can be written.
        const QFileInfo proposal(ResolvePath(request.proposal));
        QString folder = proposal.absolutePath();
        // Climbs one folder at a time and stops at the root, whose parent is itself. With
        // "/dados/2024/a.pdf" and no "2024", it stops at "/dados" and "a.pdf" alone is proposed.
        while (!DirectoryExists(folder) && QFileInfo(folder).absolutePath() != folder)
            folder = QFileInfo(folder).absolutePath();
        // Not even the root may exist, as with a drive that is absent; the home folder then
        // serves.
        dialog.setDirectory(DirectoryExists(folder) ? folder : QDir::homePath());
        dialog.selectFile(folder == proposal.absolutePath() ? proposal.absoluteFilePath() : proposal.fileName());
    }

    Prepare(dialog, request);
    const bool accepted = dialog.exec();
    return {accepted ? Answer::Ok : Answer::Cancel, dialog.selectedFiles().value(0)};
}

DialogReply Ask(const DialogRequest& request)
{
    // Counted before it is known who answers, so requests that a responder takes count too.
    ++FormList::Instance().modalsShown;
    // Declared first so that it runs last, after the cursor and keyboard guards below are gone,
    // and also when a responder throws. The active form is looked up at that moment, since it may
    // have changed while the dialog was up.
    const Finally back([] {
        if (const TForm* form = Application::ActiveForm())
            if (TControl* control = form->ActiveControl())
                control->FocusReturned();
    });
    // A copy, so that a responder which replaces itself through `SetDialogResponder` is not
    // destroyed while it runs.
    if (const DialogResponder responder = currentResponder)
        return responder(request);

    Look::Install();
    const Look::ArrowCursor cursor;
    const Look::KeyboardComesBack keyboard;
    if (request.type == Type::Message)
        return RunMessage(request);
    return request.type == Type::Input ? RunInput(request) : RunFileDialog(request);
}

std::optional<QString> AskForText(const DialogRequest& request)
{
    const DialogReply reply = Ask(request);
    // An accepted empty text is still a value, and so differs from a cancel.
    return reply.answer == Answer::Ok ? std::optional(reply.text) : std::nullopt;
}

// A dialog that is given no folder starts in the user's home, not in whatever folder the program was started from
// (its own, or its sources'), which is no place for the user's files.
QString InUsersFolder(const QString& proposal)
{
    if (proposal.isEmpty())
        return QDir::homePath();
    // "/x", "\x" and "C:\x" count as absolute and pass unchanged; "notas.txt" is placed in the
    // home folder.
    static const QRegularExpression absolute(R"(^([A-Za-z]:)?[/\\])");
    return absolute.match(proposal).hasMatch() ? proposal : JoinPath(QDir::homePath(), proposal);
}

std::optional<QString> AskFile(Type type, const FileChoice& choice, const QString& defaultTitle)
{
    // Both ".pdf" and "pdf" give "pdf", so the dot added below is never doubled.
    const QString extension = choice.extension.section('.', -1);
    auto path = AskForText(
        {.type = type,
         .title = choice.title.isEmpty() ? defaultTitle : choice.title,
         .proposal = InUsersFolder(choice.folder.isEmpty() ? choice.name : JoinPath(choice.folder, choice.name)),
         .filter = choice.filter,
         .extension = extension});
    // The dialog has its default suffix, but a path from a responder does not pass through the
    // dialog. "boletos" becomes "boletos.pdf", while "boletos.txt" stays as chosen.
    if (path && type == Type::SaveFile && !extension.isEmpty() && ExtractFileExt(*path).isEmpty())
        *path += '.' + extension;
    return path;
}

} // namespace

DialogResponder SetDialogResponder(DialogResponder responder)
{
    // Handing back the earlier responder lets the caller restore it when done.
    return std::exchange(currentResponder, std::move(responder));
}

Answer MessageDlg(const QString& text, Msg kind, Answers offered, const QString& title)
{
    const QString shownTitle = title.isEmpty() ? MessageLooks[static_cast<int>(kind)].title : title;
    return Ask({.kind = kind, .offered = offered, .title = shownTitle, .text = text}).answer;
}

void ShowMessage(const QString& text, const QString& title)
{
    MessageDlg(text, Msg::Plain, Answers::Ok, title);
}

void Inform(const QString& text, const QString& title)
{
    MessageDlg(text, Msg::Information, Answers::Ok, title);
}

void Warn(const QString& text, const QString& title)
{
    MessageDlg(text, Msg::Warning, Answers::Ok, title);
}

void ShowError(const QString& text, const QString& title)
{
    MessageDlg(text, Msg::Error, Answers::Ok, title);
}

bool Confirm(const QString& text, const QString& title)
{
    return Confirm(text, Msg::Confirmation, title);
}

bool Confirm(const QString& text, Msg kind, const QString& title)
{
    // Closing the dialog answers No, and so gives false.
    return MessageDlg(text, kind, Answers::YesNo, title) == Answer::Yes;
}

void ConfirmOrAbort(const QString& text, const QString& title)
{
    if (!Confirm(text, title))
        Abort();
}

// Remembers the earlier state, so that a nested scope, on ending, leaves refusals raised for the
// one around it.
RefusalsRaised::RefusalsRaised() : outer(std::exchange(refusalsRaised, true)) {}

RefusalsRaised::~RefusalsRaised()
{
    refusalsRaised = outer;
}

void Refuse(const QString& text, Msg kind, const QString& title)
{
    // Tested before any dialog, so that a screen driven unseen does not stop to wait for a click.
    if (refusalsRaised)
        Raise(text);
    MessageDlg(text, kind, Answers::Ok, title);
    Abort();
}

void Refuse(const QString& text, Answers offered, Msg kind)
{
    if (refusalsRaised)
        Raise(text);
    // The answer is dropped: whichever button is pressed, the action is abandoned.
    MessageDlg(text, kind, offered);
    Abort();
}

void Refuse(const QString& text, TControl& focus, Msg kind, const QString& title)
{
    if (refusalsRaised)
        Raise(text);
    // The control may be destroyed while the message is up, so it is watched and tested again
    // before it gets the focus. The focus has to move before `Abort`, which does not return.
    const Watched<TControl> control(&focus);
    MessageDlg(text, kind, Answers::Ok, title);
    if (control)
        control->SetFocus();
    Abort();
}

std::optional<QString> AskText(const QString& title, const QString& prompt, const QString& proposal)
{
    return AskForText({.type = Type::Input, .title = title, .text = prompt, .proposal = proposal});
}

std::optional<QString> AskFileToOpen(const FileChoice& choice)
{
    return AskFile(Type::OpenFile, choice, "Abrir");
}

std::optional<QString> AskFileToSave(const FileChoice& choice)
{
    return AskFile(Type::SaveFile, choice, "Salvar como");
}

std::optional<QString> AskFolder(const QString& title, const QString& start)
{
    // The start goes through `InUsersFolder`, so an empty one opens the home folder.
    return AskForText({.type = Type::Folder, .title = title, .proposal = InUsersFolder(start)});
}
