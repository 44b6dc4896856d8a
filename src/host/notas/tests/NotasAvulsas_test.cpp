// Printing standalone invoices from the host, through Varnok's layout that the setting names.
#include "host/notas/U_NotasAvulsas.h"
#include "platform/core/IniFile.h"
#include "testing/HostTest.h"

namespace {

class NotasAvulsas : public HostTest {
protected:
    // Runs before each test of the fixture, so a test that needs another layout overwrites this
    // setting in its own body, before it opens the screen.
    NotasAvulsas()
    {
        WriteSetting("NotasAvulsas", "Impressao", "ex_impressao_nota_avulsa_tiller");
        Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0");
    }
    ~NotasAvulsas() override { WriteSetting("NotasAvulsas", "Impressao", ""); }

    Variant Situacao(int chave)
    {
        return SelectValue("SELECT SITUACAO || '/' || NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA "
                           "WHERE SEQUENCIAL_NOTA_SAIDA = " +
                           QString::number(chave));
    }
};

} // namespace

TEST_F(NotasAvulsas, PrintsTheSelectedInvoicesInOneJobAndAgainWithTheSameNumbers)
{
    Open<TF_NotasAvulsas>("Notas avulsas", [&](TF_NotasAvulsas& form) {
        user.Screenshot(form);
        user.PickRows(form.Grid, {{"SEQUENCIAL_NOTA_SAIDA", 910}, {"SEQUENCIAL_NOTA_SAIDA", 911}});
        // The answer is queued before the click, because the click runs the whole print before it
        // returns.
        prints.Confirm();
        user.Click(form.B_Imprimir);

        user.PickRows(form.Grid, {{"SEQUENCIAL_NOTA_SAIDA", 910}, {"SEQUENCIAL_NOTA_SAIDA", 911}});
        prints.Confirm();
        user.Click(form.B_Imprimir);

        // A cancelled print must leave no output, which is why three clicks on the button end in
        // two recorded jobs.
        user.PickRows(form.Grid, {{"SEQUENCIAL_NOTA_SAIDA", 910}});
        prints.Cancel();
        user.Click(form.B_Imprimir);
        user.Click(form.B_Sair);
    });
    ASSERT_EQ(prints.Outputs.size(), 2u);
    // Both jobs carry one page for each invoice with the same numbers, so the second print reused
    // them instead of drawing 1523 and 1524. The form pads to six digits: 1521 prints as 001521.
    for (const auto& output : prints.Outputs) {
        ASSERT_EQ(output.Job.Pages.size(), 2u);
        EXPECT_EQ(output.Job.Pages[0].At(3, 86), "001521");
        EXPECT_EQ(output.Job.Pages[1].At(3, 86), "001522");
    }
    EXPECT_EQ(Situacao(910).AsString(), "I/1521");
    EXPECT_EQ(Situacao(911).AsString(), "I/1522");
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO.CLAUSULA_IN").AsInteger(), 0);
}

TEST_F(NotasAvulsas, APlantPrintsItsOwnInvoicesOnItsForm)
{
    // The Marília plant, on the Vespra edition's form of its own; the edition's main form hands its invoices over.
    WriteSetting("NotasAvulsas", "Impressao", "ex_impressao_nota_avulsa_vespra");
    // The login comes before Open because the screen's constructor already reads the list for the
    // company logged in.
    LoginAs("ADMIN", 4);
    Open<TF_NotasAvulsas>("Notas avulsas", [&](TF_NotasAvulsas& form) {
        user.PickRows(form.Grid, {{"SEQUENCIAL_NOTA_SAIDA", 913}});
        prints.Confirm();
        user.Click(form.B_Imprimir);
        user.Click(form.B_Sair);
    });
    ASSERT_EQ(prints.Outputs.size(), 1u);
    // This form has the number at column 120, where the other layout has it at 86.
    EXPECT_EQ(prints.Outputs[0].Job.Pages.at(0).At(3, 120), "004121");
    EXPECT_EQ(Situacao(913).AsString(), "I/4121");
}
