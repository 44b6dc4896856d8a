// Printing customer returns from the host, through Varnok's layout that the setting names.
#include "host/devolucao/U_DevolucoesClientes.h"
#include "platform/core/IniFile.h"
#include "testing/HostTest.h"

namespace {

// Each test runs with the print setting naming one layout, which the form's print routine needs to
// find anything to print on.
class DevolucoesClientes : public HostTest {
protected:
    DevolucoesClientes() { WriteSetting("DevolucoesClientes", "Impressao", "ex_impressao_nota_devolucao_vespra"); }
    // Blanked afterwards, so that the layout does not carry over to other tests.
    ~DevolucoesClientes() override { WriteSetting("DevolucoesClientes", "Impressao", ""); }

    // Situation and entry note in one text, such as "I/1490", so that a single comparison checks
    // both.
    QString Devolucao(int id)
    {
        return SelectValue("SELECT SITUACAO || '/' || NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
                           "WHERE ID_DEVOLUCAO_CLIENTE = " +
                           QString::number(id))
            .AsString();
    }
};

} // namespace

TEST_F(DevolucoesClientes, PrintsTheSelectedReturnsOnTheLayoutAndMarksThem)
{
    Open<TF_DevolucoesClientes>("Devoluções de clientes", [&](TF_DevolucoesClientes& form) {
        user.Screenshot(form);
        user.PickRows(form.Grid, {{"ID_DEVOLUCAO_CLIENTE", 1}, {"ID_DEVOLUCAO_CLIENTE", 7}});
        // The answer to the print dialog is set up before the click, since the dialog comes up
        // while the click is being handled.
        prints.Confirm();
        user.Click(form.B_Imprimir);
        user.Click(form.B_Sair);
    });
    ASSERT_EQ(prints.Outputs.size(), 1u);
    // Two selected returns make one print job with a page each, not two jobs.
    ASSERT_EQ(prints.Job().Pages.size(), 2u);
    // The layout pads the note to six digits: 1490 in the table is "001490" on paper.
    EXPECT_EQ(prints.Job().Pages[0].At(4, 117), "001490");
    EXPECT_EQ(prints.Job().Pages[0].At(72, 2), "ENTRADA DEVOLUCAO REFERENTE A:");
    EXPECT_EQ(prints.Job().Pages[1].At(4, 117), "001480");
    EXPECT_EQ(Devolucao(1), "I/1490");
    // Printing must leave no rows behind in this table.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO.CLAUSULA_IN").AsInteger(), 0);
}

TEST_F(DevolucoesClientes, APlantsReturnGoesToItsFormAndTheChosenPropertyGivesTheAddress)
{
    // The login comes before the form opens, because the form reads the login's company while it
    // is being built.
    LoginAs("ADMIN", 4);
    Open<TF_DevolucoesClientes>("Devoluções de clientes", [&](TF_DevolucoesClientes& form) {
        user.Pick(form.CB_Propriedade, "Fazenda Boa Aguada");
        user.PickRows(form.Grid, {{"ID_DEVOLUCAO_CLIENTE", 3}});
        prints.Confirm();
        user.Click(form.B_Imprimir);
        user.Click(form.B_Sair);
    });
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_EQ(prints.Job().Pages.at(0).At(3, 120), "004115");
    // The address comes from the property picked above, not from the return.
    EXPECT_EQ(prints.Job().Pages.at(0).At(13, 5), "Estrada do Pinhal km 12");
    EXPECT_EQ(Devolucao(3), "I/4115");
}

// The row the list opens on is selected, so that "Imprimir" prints it without a click in the grid first.
TEST_F(DevolucoesClientes, TheReturnTheListOpensOnPrintsAtOnce)
{
    Open<TF_DevolucoesClientes>("Devoluções de clientes", [&](TF_DevolucoesClientes& form) {
        // Nothing has been clicked yet: the one selected row must come from the form's own
        // constructor.
        EXPECT_EQ(form.Grid.SelectedCount(), 1);
        EXPECT_TRUE(form.Grid.CurrentRowSelected());
        prints.Confirm();
        user.Click(form.B_Imprimir);
        user.Click(form.B_Sair);
    });
    ASSERT_EQ(prints.Outputs.size(), 1u);
    // A single page shows that only the opening row was printed, not the whole list.
    EXPECT_EQ(prints.Job().Pages.size(), 1u);
    EXPECT_EQ(prints.Job().Pages[0].At(4, 117), "001490");
}
