// The consoles and their dialogs by the keyboard alone: Tab reaches every control that the user may use, with its
// focus shown, and goes round; Ctrl+Tab turns the console's tabs.
#include "fiscal/edoc/U_Inutilizacao_eDoc.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocContingenciaEPEC.h"
#include "fiscal/edoc/U_eDocValidaNumeroNota.h"
#include "fiscal/edoc/U_eDoc_Impressao_Comprovantes.h"

#include "platform/core/Component.h"
#include "platform/ui/Application.h"
#include "platform/ui/FocusKeeper.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

namespace {

struct ConsoleTeclado : ScreenTest {
    /// Tab round the form from its first control; the stops, in order.
    QList<TControl*> Volta(TForm& form)
    {
        if (Application::ActiveForm() != &form || !form.ActiveControl())
            if (TControl* primeiro = FocusKeeper::FirstIn(form))
                user.Focus(*primeiro);
        return teclado.Volta(form, "ConsoleTeclado_");
    }

    Teclado teclado{user};
};

} // namespace

TEST_F(ConsoleTeclado, EveryTabOfEitherConsoleIsWalkedByTabAndTurnedByCtrlTab)
{
    for (TF_eDoc* tela : {static_cast<TF_eDoc*>(&Open(F_eDoc)), static_cast<TF_eDoc*>(&Open(F_eDoc_Nativo))}) {
        SCOPED_TRACE(tela->ClassName().toStdString());
        QList<TTabSheet*> oferecidas;
        for (TTabSheet* pagina : tela->PageControl1.Pages())
            if (pagina->TabVisible())
                oferecidas << pagina;
        ASSERT_GT(oferecidas.size(), 1);
        user.OpenTab(*oferecidas[0]);
        for (int vez = 0; vez < oferecidas.size(); ++vez) {
            TTabSheet* pagina = tela->PageControl1.ActivePage();
            SCOPED_TRACE(pagina->Caption().toStdString());
            const QList<TControl*> paradas = Volta(*tela);
            EXPECT_TRUE(paradas.contains(&tela->btnEnvia) || !tela->btnEnvia.Usable());
            EXPECT_TRUE(paradas.contains(&tela->btnAtualiza) || !tela->btnAtualiza.Usable());
            user.Press(Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_NE(tela->PageControl1.ActivePage(), pagina) << "Ctrl+Tab stays on its tab";
        }
        user.Close(*tela);
    }
}

TEST_F(ConsoleTeclado, TheConsolesDialogsAreWalkedByTab)
{
    const std::vector<std::function<TForm&()>> dialogos{
        [&]() -> TForm& { return Open(F_Inutilizacao_eDoc); },
        [&]() -> TForm& { return Open(F_eDoc_Impressao_Comprovantes); },
        [&]() -> TForm& { return Open(F_eDocValidaNumeroNota); },
        [&]() -> TForm& { return Open(F_eDocContingenciaEPEC, Open(F_eDoc)); },
    };
    for (const auto& abre : dialogos) {
        TForm& dialogo = abre();
        SCOPED_TRACE(dialogo.ClassName().toStdString());
        EXPECT_FALSE(Volta(dialogo).isEmpty());
        user.Close(dialogo);
    }
    // The notice that voiding CT-e numbers is over has nothing to use, and Esc closes it.
    const Watched<TForm> aviso = &Open(F_Inutilizacao_CTe);
    user.Focus(*aviso);
    user.Press(Qt::Key_Escape);
    EXPECT_TRUE(!aviso || !aviso->Visible());
}
