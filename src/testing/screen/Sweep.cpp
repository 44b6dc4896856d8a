#include "testing/Sweep.h"

#include "platform/core/Desktop.h"
#include "platform/ui/Application.h"
#include "platform/ui/InputRouter.h"
#include "testing/GridTexts.h"
#include "testing/Teclado.h"
#include "testing/Test.h"

#include <QRegularExpression>

namespace {

/// What the database and the platform say when the program, not the user, is at fault.
bool TellsOfAFault(const QString& text)
{
    static const QRegularExpression fault(R"(ORA-(?!20\d\d\d)\d{5}|A tela \w+ não está|A grade não tem a coluna)");
    return !text.contains("ORA-20") && text.contains(fault);
}

bool IsMeantForTheUser(const std::exception& error)
{
    // The application's own refusals, and a refused login (a wrong password, a locked or an expired account), which a
    // login dialog lets through in the database's words.
    if (const auto* refusal = dynamic_cast<const EDatabaseError*>(&error))
        return (refusal->Code() >= 20000 && refusal->Code() <= 20999) ||
               std::ranges::count(std::array{1017, 28000, 28001}, refusal->Code()) > 0;
    return dynamic_cast<const Exception*>(&error) && !dynamic_cast<const EConvertError*>(&error) &&
           !TellsOfAFault(error.what());
}

/// As Usable(), for a control whose tab need not be the current one.
bool IsOffered(const TControl& control)
{
    for (const TControl* each = &control; each; each = each->Parent())
        if (!each->Visible() || !each->Enabled())
            return false;
    return true;
}

/// A grid whose columns have captions shows no helper column of its statement, such as VALIDA_MINIMO_PARCELAS or
/// the TIPO_1 of a name that the statement used twice.
void ExpectNoHelperColumns(const TForm& form)
{
    static const QRegularExpression helper("^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$");
    static const QRegularExpression caption("[^A-Z0-9_]");
    for (const TDBGrid* grid : form.ControlsOf<TDBGrid>()) {
        const QStringList titles = TitleTexts(*grid);
        if (std::ranges::none_of(titles, [](const QString& title) { return title.contains(caption); }))
            continue;
        for (const QString& title : titles)
            EXPECT_FALSE(title.contains(helper)) << form.ClassName() << " shows the column " << title;
    }
}

/// A key presses the button: its own; an "&" letter of its caption that the form gives to it; that of a menu item
/// standing for it (or the item lies in a menu); or F3 in the field that it looks up for.
bool SomeKeyPresses(const TForm& form, const TSpeedButton& button)
{
    if (!button.ShortCut().isEmpty())
        return true;
    if (InputRouter::AnswersItsLetter(button))
        return true;
    const std::vector<TMenu*> menus = form.ComponentsOf<TMenu>();
    for (const TMenuItem* item : form.ComponentsOf<TMenuItem>())
        if (item->Button() == &button &&
            (!item->ShortCut().isEmpty() ||
             std::ranges::any_of(menus, [item](const TMenu* menu) { return menu->Holds(item); })))
            return true;
    return std::ranges::any_of(form.AllControls(),
                               [&](const TControl* control) { return control->LookupButton() == &button; });
}

bool OnCurrentTabs(const TControl& control)
{
    for (const TControl* each = &control; each; each = each->Parent())
        if (const auto* page = dynamic_cast<const TTabSheet*>(each); page && !page->IsCurrent())
            return false;
    return true;
}

/// Screens whose captioned speed buttons are still being given their keys. Shrinks as they get them.
const QStringList& StillWithoutKeys()
{
    static const QStringList screens;
    return screens;
}

/// Screens whose captions, as they must stand, mark one letter twice on one page: the letter takes the focus to each
/// control that can have it, in turn, and Enter or Space then presses the one chosen; a speed button among them
/// answers its own key (judged above).
const std::vector<std::pair<QString, QChar>>& SharedAsWritten()
{
    static const std::vector<std::pair<QString, QChar>> letters{
        {"TF_DigitacaoPedidoDetalhe", 'F'}, // "&Fechar" and the tab "&Fretes"
        {"TF_Fretes_CTRC_Detalhe", 'N'},    // "&Novo" and the tab "&Nota Fiscal Transportada"
        {"TF_HistoricoManifesto", 'S'},     // "&Sincronizar" and "&Sair"
        {"TF_Titulo_Pagar", 'M'},           // "E&mpresa" and "&Maiúsculas"
        {"TF_Titulo_Pagar", 'N'},           // "&Novo" and "Mi&núsculas"
    };
    return letters;
}

/// Tab never stops at a speed button, with a caption or without, so it must answer a key or the keyboard cannot use
/// it. A letter counts only with its tab in front, where it works: the buttons of a tab behind wait for their tab.
class KeyCheck {
public:
    void Judge(const TForm& form)
    {
        const bool waits = StillWithoutKeys().contains(form.ClassName());
        for (const TSpeedButton* button : form.ControlsOf<TSpeedButton>()) {
            if (!IsOffered(*button) || button->InLockedContainer() || !OnCurrentTabs(*button) ||
                (waits && !button->Caption().isEmpty()) || std::ranges::find(judged, button) != judged.end())
                continue;
            judged.push_back(button);
            if (!SomeKeyPresses(form, *button))
                ADD_FAILURE() << form.ClassName() << ": no key presses the button \""
                              << (button->Caption().isEmpty() ? button->Hint() : button->Caption()) << '"';
        }
    }

private:
    std::vector<const TSpeedButton*> judged;
};

/// Two controls of a page that mark one letter each want a letter of their own: the shared one presses neither, and
/// reaches no speed button. Judged on the screen, on each of its tabs, and on each window that its buttons open.
class LetterCheck {
public:
    void Judge(const TForm& form)
    {
        for (const TControl* control : form.AllControls()) {
            const QChar letter = InputRouter::LetterOf(*control);
            const std::vector<TControl*> marking = InputRouter::MarkingLetter(form, letter);
            if (marking.size() < 2 || marking.front() != control ||
                std::ranges::find(SharedAsWritten(), std::pair(form.ClassName(), letter)) != SharedAsWritten().end())
                continue;
            QStringList captions;
            for (const TControl* each : marking)
                captions += '"' + each->Caption() + '"';
            const QString found =
                QString("%1: the letter %2 is marked by %3").arg(form.ClassName(), letter, captions.join(", "));
            if (!reported.contains(found))
                ADD_FAILURE() << (reported += found).back();
        }
    }

private:
    QStringList reported;
};

struct SilentDesktop : Desktop {
    void Open(const QString&) override {}
    void PrintFile(const QString&, const QString&) override {}
    void SpoolRaw(const QByteArray&, const QString&, const QString&) override {}
    void WriteToPort(const QByteArray&, const QString&) override {}
};

class Sweeper {
public:
    Sweeper(User& user, const std::function<TForm&()>& open) : user(user), open(open)
    {
        user.OnOtherDialog = [this](const DialogRequest& request) { return Reply(request); };
        user.OnOtherModal = [this](TForm& modal) { Dismiss(modal); };
        user.OnOtherError = [](const std::exception& error) { EXPECT_TRUE(IsMeantForTheUser(error)) << error.what(); };
        Reopen();
    }

    ~Sweeper()
    {
        FreeNewForms();
        user.OnOtherDialog = nullptr;
        user.OnOtherModal = nullptr;
        user.OnOtherError = nullptr;
    }

    TForm* Screen() const { return form; }

    void TakePictures()
    {
        ExpectNoHelperColumns(*form);
        KeyCheck keys;
        keys.Judge(*form);
        letters.Judge(*form);
        user.Screenshot(*form);
        int number = 1;
        for (TTabSheet* page : form->ControlsOf<TTabSheet>()) {
            if (page->IsCurrent() || !IsOffered(*page))
                continue;
            user.OpenTab(*page);
            keys.Judge(*form);
            letters.Judge(*form);
            user.Screenshot(*form, QString("%1_%2").arg(form->ClassName()).arg(++number));
        }
    }

    /// Tab, from where the screen puts the focus, stops only where the user can see and use a control, and shows the
    /// focus there. It goes round until it comes back to a control it left; in a grid Tab may first walk its columns.
    void WalkByTab()
    {
        Reopen();
        Teclado teclado(user);
        std::vector<const TControl*> vistas{Teclado::Foco()};
        if (!vistas.front())
            return;
        for (int vez = 0; vez < 200; ++vez) {
            const TControl* parada = teclado.Passo();
            const bool ficou = parada == vistas.back() && dynamic_cast<const TDBGrid*>(parada);
            if (!parada || (!ficou && std::ranges::find(vistas, parada) != vistas.end()))
                return;
            if (!ficou)
                vistas.push_back(parada);
        }
    }

    /// One press may close the screen or disable another button; only then is it opened anew.
    void PressButtons()
    {
        Reopen();
        std::vector<bool> offeredAtFirst;
        for (const TCustomButton* button : form->ControlsOf<TCustomButton>())
            offeredAtFirst.push_back(IsOffered(*button));

        for (std::size_t i = 0; i < offeredAtFirst.size(); ++i) {
            if (!form || !form->Visible() || (offeredAtFirst[i] && !OfferedButton(i)))
                Reopen();
            if (TCustomButton* button = OfferedButton(i)) {
                SCOPED_TRACE(qUtf8Printable(QString("button %1: %2 %3").arg(i).arg(button->Caption(), button->Hint())));
                // Turning to its page may be what disables it, as a page shows what the row allows.
                if (!ShowPagesOf(*button) || !OfferedButton(i))
                    continue;
                dialogs = 0;
                user.Click(*button);
            }
        }
    }

private:
    bool ShowPagesOf(const TControl& control)
    {
        for (TTabSheet* page : User::PagesOf(control)) {
            if (!page->IsCurrent())
                user.OpenTab(*page);
            if (!page->IsCurrent() || !form || !form->Visible())
                return false;
        }
        return true;
    }

    TCustomButton* OfferedButton(std::size_t index) const
    {
        const auto buttons = form->ControlsOf<TCustomButton>();
        return index < buttons.size() && IsOffered(*buttons[index]) ? buttons[index] : nullptr;
    }

    void Reopen()
    {
        FreeNewForms();
        form = &open();
        if (!form->Visible())
            form->Show();
    }

    // The oldest first, so that a form takes its own children with it.
    void FreeNewForms()
    {
        const auto forms = Application::Forms();
        for (const Watched<TForm>& each : std::vector<Watched<TForm>>(forms.begin(), forms.end()))
            if (each && std::ranges::find(formsBefore, each.Get()) == formsBefore.end())
                each->Free();
    }

    DialogReply Reply(const DialogRequest& request)
    {
        EXPECT_FALSE(TellsOfAFault(request.text)) << request.text;
        if (request.type != DialogRequest::Type::Message)
            return {Answer::Cancel};

        // A user who is asked over and over changes the answer, and at last gives up.
        constexpr int Patience = 10;
        if (++dialogs > 100 * Patience) {
            ADD_FAILURE() << "The same action keeps asking: " << request.text;
            Abort();
        }
        const bool agrees = dialogs <= Patience && !dismissing;
        if (request.offered == Answers::Yes)
            return {Answer::Yes};
        if (request.offered == Answers::YesNo || request.offered == Answers::YesNoCancel)
            return {agrees ? Answer::Yes : Answer::No};
        return {agrees || request.offered == Answers::Ok ? Answer::Ok : Answer::Cancel};
    }

    void Dismiss(TForm& modal)
    {
        ExpectNoHelperColumns(modal);
        letters.Judge(modal);
        const Temporarily leaving(dismissing, true);
        user.Close(modal);
    }

    User& user;
    const std::function<TForm&()>& open;
    const std::vector<TForm*> formsBefore = Application::Forms();
    Watched<TForm> form;
    int dialogs = 0;
    bool dismissing = false;
    LetterCheck letters;
};

} // namespace

void Sweep::Run(const QString& className, const std::function<TForm&()>& open)
{
    SilentDesktop desktop;
    const Temporarily<Desktop*> swap(Desktop::Current, &desktop);
    prints.ConfirmsAll = true;

    Sweeper sweeper(user, open);
    ASSERT_EQ(sweeper.Screen()->ClassName(), className);
    sweeper.TakePictures();
    sweeper.WalkByTab();
    sweeper.PressButtons();
}
