// The real dialogs, which the scripted user otherwise stands in for.
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Layout.h"
#include "testing/Paths.h"
#include "testing/Test.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

namespace {

// A dialog blocks the call that opens it, so the action has to be queued before that call. The
// zero timer fires from the dialog's own event loop, when the dialog is the active modal widget.
// One call serves one dialog, and the cast to a reference throws std::bad_cast if a dialog of
// another class came up.
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> act)
{
    QTimer::singleShot(0, [act] { act(dynamic_cast<Dialog&>(*QApplication::activeModalWidget())); });
}

} // namespace

// Each set of buttons is opened twice, once for Enter and once for Escape. A lone button answers
// both keys, so the rows for Ok and Yes expect the same answer twice; with more buttons Escape
// gives No or Cancel, and Cancel where both are offered.
TEST(Dialogs, EnterAgreesAndEscapeNeverDoes)
{
    const struct {
        Answers offered;
        const char* buttons;
        Answer onEnter, onEscape;
    } cases[] = {
        {Answers::Ok, "&OK", Answer::Ok, Answer::Ok},
        {Answers::OkCancel, "&Cancelar &OK", Answer::Ok, Answer::Cancel},
        {Answers::YesNo, "&Não &Sim", Answer::Yes, Answer::No},
        {Answers::YesNoCancel, "&Cancelar &Não &Sim", Answer::Yes, Answer::Cancel},
        {Answers::Yes, "&Sim", Answer::Yes, Answer::Yes},
    };
    for (const auto& each : cases) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            WhenShown<QMessageBox>([&](QMessageBox& box) {
                QStringList captions;
                for (const QAbstractButton* button : box.buttons())
                    captions += button->text();
                // Sorting makes the check independent of the order in which the platform lays out
                // the buttons: OK and Cancelar read "&Cancelar &OK" either way.
                captions.sort();
                EXPECT_EQ(captions.join(' '), each.buttons);
                // The carriage return given to MessageDlg has become a line feed, and the tags are
                // still there as characters. The plain text format is what keeps Qt from taking
                // them for markup and showing a bold word.
                EXPECT_EQ(box.text(), "<b>Gravar</b>\no registro?");
                EXPECT_EQ(box.textFormat(), Qt::PlainText);
                QTest::keyClick(&box, key);
            });
            // MessageDlg returns only once the queued key has closed the box, so the references to
            // the row and the key that the action holds are still good when it runs.
            EXPECT_EQ(MessageDlg("<b>Gravar</b>\ro registro?", Msg::Confirmation, each.offered),
                      key == Qt::Key_Return ? each.onEnter : each.onEscape);
        }
    }
}

TEST(Dialogs, SavingStartsAtTheProposalAndAddsTheExtension)
{
    WhenShown<QFileDialog>([](QFileDialog& dialog) {
        // The filter string is a list of description and pattern pairs split at the bars.
        // "Remessa|.rem;*.txt" gains its missing star and its patterns in brackets, "Remessa
        // (*.rem *.txt)"; a description that already shows its pattern is not given it twice; and
        // "*.*" becomes "*", which also matches names without a dot.
        EXPECT_EQ(dialog.nameFilters(), (QStringList{"Arquivo PDF (*.pdf)", "Remessa (*.rem *.txt)", "Todos (*)"}));
        EXPECT_EQ(dialog.labelText(QFileDialog::Reject).remove('&'), "Cancelar");
        // QFileDialog makes accept protected. Called through the base class it is public, and
        // being virtual it still runs the file dialog's own version, which checks the chosen name.
        static_cast<QDialog&>(dialog).accept();
    });
    // Nothing is typed in the dialog: "boletos" is the proposal, and accepting it with the
    // extension ".pdf" gives "boletos.pdf" in the proposed folder.
    EXPECT_EQ(AskFileToSave({.filter = "Arquivo PDF (*.pdf)|*.pdf|Remessa|.rem;*.txt|Todos|*.*",
                             .folder = TestPath(),
                             .name = "boletos",
                             .extension = ".pdf"}),
              TestPath("boletos.pdf"));

    // The base class is enough here, since any dialog can be rejected. A rejected dialog gives a
    // result that tests false.
    WhenShown<QDialog>([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(AskFileToOpen());
}

TEST(Dialogs, SavingIntoAFolderThatIsNotThereStartsInTheNearestOneThatIs)
{
    WhenShown<QFileDialog>([](QFileDialog& dialog) {
        // Neither "Documentos" nor "Relatorios" within it exists, so the dialog climbs two levels
        // to the test's folder. The accepted file then lies there, and the missing folders are not
        // part of the result.
        EXPECT_EQ(QDir(dialog.directory()).absolutePath(), QDir(TestPath()).absolutePath());
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(AskFileToSave({.folder = TestPath("Documentos/Relatorios"), .name = "Listagem.pdf"}),
              TestPath("Listagem.pdf"));
}

// The folder that the program was started from is its own or its sources', no place for the user's files.
TEST(Dialogs, ADialogGivenNoFolderStartsInTheUsersHomeWhereverTheProgramStarted)
{
    // The current folder belongs to the whole process, so it is put back on leaving the test, even
    // by a failed assertion; otherwise later tests would resolve relative paths elsewhere. Moving
    // it first makes a dialog that starts in the current folder show a path other than the home.
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(TestPath()));
    const Finally back([&] { QDir::setCurrent(started); });
    const QString home = QDir(QDir::homePath()).absolutePath();
    const auto startsAtHome = [&](QFileDialog& dialog) {
        EXPECT_EQ(QDir(dialog.directory()).absolutePath(), home);
        static_cast<QDialog&>(dialog).reject();
    };

    WhenShown<QFileDialog>(startsAtHome);
    EXPECT_FALSE(AskFileToSave({.title = "Exportar"}));
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        // A name without a folder is proposed within the home, as "REMESSA.REM" there, and not
        // relative to the current folder.
        EXPECT_EQ(dialog.selectedFiles().value(0), QDir(home).filePath("REMESSA.REM"));
        static_cast<QDialog&>(dialog).reject();
    });
    EXPECT_FALSE(AskFileToSave({.name = "REMESSA.REM"}));
    WhenShown<QFileDialog>(startsAtHome);
    EXPECT_FALSE(AskFolder("Selecione o diretório"));
}

// Window managers keep a transient window above its parent, and raise the two together.
TEST(Dialogs, EachStaysInFrontOfTheWindowThatOpenedIt)
{
    TForm outer("Pedido");
    TForm inner("Pesquisa");
    TEdit cliente{&outer}, busca{&inner};
    outer.SetBody(Row{cliente});
    inner.SetBody(Row{busca});
    // The runner is called for both forms. Running outer enters the first branch, which opens
    // inner and so calls this same function again for inner, while outer is still open beneath it.
    // The runner that was set before is kept, to be put back at the end.
    const auto runner = Application::SetModalRunner([&](TForm& form) {
        if (&form == &outer) {
            EXPECT_EQ(inner.ShowModal(), ModalResult::Cancel);
            return outer.Close();
        }
        // X11 tells the window manager of the transient parent only for a window of the dialog type.
        const QWindow* opener = outer.Widget()->windowHandle();
        EXPECT_EQ(inner.Widget()->windowHandle()->transientParent(), opener);
        EXPECT_EQ(inner.Widget()->windowType(), Qt::Dialog);

        // With two forms open, the dialog must belong to the inner one, which is the one in use.
        // The class name in the message tells which of the three dialogs failed, as they share
        // this check.
        const auto inFrontOfInner = [&](QWidget& dialog) {
            EXPECT_EQ(dialog.windowHandle()->transientParent(), inner.Widget()->windowHandle())
                << dialog.metaObject()->className();
            static_cast<QDialog&>(dialog).reject();
        };
        WhenShown<QMessageBox>(inFrontOfInner);
        MessageDlg("Registro não encontrado.", Msg::Information);
        WhenShown<QInputDialog>(inFrontOfInner);
        EXPECT_FALSE(AskText("Motivo", "Informe o motivo:"));
        WhenShown<QFileDialog>(inFrontOfInner);
        EXPECT_FALSE(AskFileToOpen());
        inner.Close();
    });
    EXPECT_EQ(outer.ShowModal(), ModalResult::Cancel);
    Application::SetModalRunner(runner);

    // Shown on its own, a form is a window like any other.
    outer.Show();
    // The same form was run modally just above, so this also shows that its modal run leaves
    // neither the dialog type nor a transient parent behind.
    EXPECT_EQ(outer.Widget()->windowType(), Qt::Window);
    EXPECT_FALSE(outer.Widget()->windowHandle()->transientParent());
    outer.Hide();
}

// Without a window manager the server gives the keyboard to no window of ours when a dialog goes: the window that
// asked takes it back, or the user's next keys would go nowhere.
TEST(Dialogs, TheWindowThatAskedTakesTheKeyboardBack)
{
    TForm form("Retorno");
    TEdit arquivo{&form};
    form.SetBody(Row{arquivo});
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    // A second window of the program takes the activation away, so that the form can get it back
    // only by asking for it.
    QWidget elsewhere;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
        // Accepting ends the box's loop, but MessageDlg cannot return before this action does. The
        // other window is therefore already active when the form's turn to take the keyboard back
        // comes.
        box.accept();
        elsewhere.show();
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    });
    MessageDlg("Informe o arquivo de retorno.", Msg::Warning);
    // Activation is granted by the window system some time after it is asked for, hence a wait of
    // up to a second instead of a check at once.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.Widget(), 1000));

    // A question answered, then a notice at once, as a step that asks and then tells its outcome: when the notice
    // comes, the window system has not yet told that the question went, and the window that asked is still the one
    // that takes the keyboard back.
    WhenShown<QMessageBox>([&](QMessageBox& box) {
        box.defaultButton()->click();
        // Queued after the click, so that it runs in the loop of the notice that follows. Queued
        // together with the first action, it would find the question still open.
        WhenShown<QMessageBox>([&](QMessageBox& notice) {
            notice.accept();
            elsewhere.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        });
    });
    // The default button of the question is Yes, which the click in the action relies on.
    ASSERT_EQ(MessageDlg("Confirma atualização?", Msg::Confirmation, Answers::YesNo), Answer::Yes);
    MessageDlg("Processamento concluído!", Msg::Information);
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.Widget(), 1000));
    form.Hide();
}

// Qt draws these itself; the texts are those of its Portuguese catalogue.
TEST(Dialogs, QtsOwnPartsSpeakPortuguese)
{
    WhenShown<QFileDialog>([](QFileDialog& dialog) {
        for (const auto& [label, text] : {std::pair{QFileDialog::LookIn, "Procurar em:"},
                                          {QFileDialog::FileName, "Nome do arquivo:"},
                                          {QFileDialog::FileType, "Arquivos do tipo:"},
                                          {QFileDialog::Accept, "Abrir"}})
            EXPECT_EQ(dialog.labelText(label).remove('&'), text);
        static_cast<QDialog&>(dialog).reject();
    });
    EXPECT_FALSE(AskFileToOpen({.folder = TestPath()}));

    WhenShown<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.cancelButtonText().remove('&'), "Cancelar");
        dialog.reject();
    });
    EXPECT_FALSE(AskText("Motivo", "Informe o motivo:"));

    // The menu of every edit and memo.
    QLineEdit edit;
    // Qt hands the menu over to the caller, who has to delete it.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    // An entry's text may carry its shortcut after a tab, so only the part before the tab is
    // compared: "&Copiar" followed by a tab and "Ctrl+C" gives "Copiar". Separators have no text
    // to compare.
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items += action->text().section('\t', 0, 0).remove('&');
    EXPECT_EQ(items, (QStringList{"Desfazer", "Refazer", "Recortar", "Copiar", "Colar", "Excluir", "Selecionar tudo"}));
}

// On a machine set to English, Qt's file list still speaks Portuguese. The machine's language is read once, when the
// program starts, so the list is looked at by a copy of this test started in English.
TEST(Dialogs, TheFileListSpeaksPortugueseOnAMachineInEnglish)
{
    // The test has two halves. Without the variable it starts the copy and judges its outcome; the
    // copy finds the variable set and goes on to the dialog, instead of starting a further copy.
    if (!qEnvironmentVariableIsSet("DIALOGS_TEST_ENGLISH")) {
        QProcessEnvironment english = QProcessEnvironment::systemEnvironment();
        // LC_ALL outranks the other locale variables and LANGUAGE outranks them for messages, so
        // setting LANG alone could leave the copy in the machine's own language.
        for (const char* name : {"LANG", "LC_ALL", "LC_TIME", "LC_NUMERIC"})
            english.insert(name, "en_GB.UTF-8");
        english.insert("LANGUAGE", "en_GB:en");
        english.insert("DIALOGS_TEST_ENGLISH", "1");
        QProcess copy;
        copy.setProcessEnvironment(english);
        copy.start(QCoreApplication::applicationFilePath(),
                   {"--gtest_filter=Dialogs.TheFileListSpeaksPortugueseOnAMachineInEnglish"});
        ASSERT_TRUE(copy.waitForFinished(60'000));
        const QString output = QString::fromUtf8(copy.readAllStandardOutput() + copy.readAllStandardError());
        EXPECT_EQ(copy.exitCode(), 0) << output.toStdString();
        // A filter that matches no test can also end with exit code 0, as after renaming this test
        // but not the string above. The line counting one passed test rules that out.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        return;
    }

    ASSERT_EQ(QLocale::system().language(), QLocale::English) << "the copy runs on a machine in English";
    const QString folder = TestPath("retornos");
    ForceDirectories(folder + "/Processados");
    WriteTextFile(folder + "/CB000001.RET", QString(1500, 'x'));
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        // The list is found by the object name that Qt gives it in the dialog it draws itself.
        auto* list = dialog.findChild<QTreeView*>("treeView");
        ASSERT_TRUE(list);
        const QAbstractItemModel& files = *list->model();
        // The file model reads the folder in the background, so the list may be empty at first.
        // Two rows are the folder and the file made above.
        ASSERT_TRUE(QTest::qWaitFor([&] { return files.rowCount(list->rootIndex()) == 2; }));
        QStringList titles;
        for (int column = 0; column < files.columnCount(list->rootIndex()); ++column) {
            titles += files.headerData(column, Qt::Horizontal).toString();
            // Every title can be read whole.
            EXPECT_GE(list->header()->sectionSize(column), list->fontMetrics().horizontalAdvance(titles.last()) + 8)
                << titles.last().toStdString();
        }
        EXPECT_EQ(titles, (QStringList{"Nome", "Tamanho", "Tipo", "Data de modificação"}));

        // Gives the three columns after the name, or an empty list if no row has that name. The
        // size is asserted before the entries are read for that reason.
        const auto row = [&](const QString& name) {
            QStringList texts;
            for (int row = 0; row < files.rowCount(list->rootIndex()); ++row)
                if (files.index(row, 0, list->rootIndex()).data().toString() == name)
                    for (int column = 1; column < 4; ++column)
                        texts += files.index(row, column, list->rootIndex()).data().toString();
            return texts;
        };
        // On the clock that the program reads the files' times with.
        const QString today = FormatDateTime("dd/mm/yyyy", Today());
        const QStringList pasta = row("Processados");
        ASSERT_EQ(pasta.size(), 3);
        EXPECT_EQ(pasta[0], "");
        EXPECT_EQ(pasta[1], "Pasta");
        // Only the date is compared, since the time of writing is not known; the space after it
        // ensures that the date ends there.
        EXPECT_TRUE(pasta[2].startsWith(today + ' ')) << pasta[2].toStdString();
        const QStringList arquivo = row("CB000001.RET");
        ASSERT_EQ(arquivo.size(), 3);
        // The file was written with 1500 one-byte characters, and 1500 / 1000 gives 1.5, shown
        // with the Portuguese decimal comma although the machine is English.
        EXPECT_EQ(arquivo[0], "1,5 kB");
        EXPECT_EQ(arquivo[1], "Arquivo RET");
        EXPECT_TRUE(arquivo[2].startsWith(today + ' ')) << arquivo[2].toStdString();

        dialog.grab().save(KeptPath("screens/QFileDialog_english.png"));
        static_cast<QDialog&>(dialog).reject();
    });
    EXPECT_FALSE(AskFileToOpen({.folder = folder}));
}

TEST(Dialogs, ADrivenScopeRaisesARefusalsMessageAndStillAsksQuestions)
{
    int shown = 0;
    // The responder answers in place of a real dialog and counts the requests. Being asked is thus
    // told apart from an exception that carries the message straight to the caller.
    const DialogResponder before = SetDialogResponder([&shown](const DialogRequest&) {
        ++shown;
        return DialogReply{.answer = Answer::Yes};
    });
    // Turns the outcome of a refusal into text. EAbort is caught first, so that an abort that says
    // nothing is told apart from an exception with a message to read.
    const auto refused = [](auto&& refuse) -> QString {
        try {
            refuse();
        } catch (const EAbort&) {
            return "silent";
        } catch (const Exception& e) {
            return e.Message();
        }
        return "returned";
    };
    {
        const RefusalsRaised driven;
        // A scope within it leaves the outer one in force when it ends.
        {
            const RefusalsRaised nested;
        }
        TForm form("Importação");
        TEdit edit{&form};
        EXPECT_EQ(refused([] { Refuse("Data Entrada deve ser informada", Msg::Information); }),
                  "Data Entrada deve ser informada");
        EXPECT_EQ(refused([&edit] { Refuse("Categoria de Entrada deve ser informada.", edit); }),
                  "Categoria de Entrada deve ser informada.");
        EXPECT_EQ(shown, 0);
        EXPECT_TRUE(Confirm("Deseja adicionar esse título?"));
        EXPECT_EQ(shown, 1);
    }
    // Outside the scope the message goes to the responder again, which raises the count from 1 to
    // 2, and what reaches the caller is the silent abort.
    EXPECT_EQ(refused([] { Refuse("Data Entrada deve ser informada"); }), "silent");
    EXPECT_EQ(shown, 2);
    // The responder refers to a local counter, so it must be replaced before the test returns.
    SetDialogResponder(before);
}
