// Printing a standalone service invoice from the host, through Varnok's layout.
#include "host/notas/U_NotasServico.h"
#include "testing/HostTest.h"

namespace {

class NotasServico : public HostTest {};

} // namespace

TEST_F(NotasServico, PrintsTheChosenInvoiceAndShowsItAuthorised)
{
    Open<TF_NotasServico>("Notas avulsas de serviço", [&](TF_NotasServico& form) {
        user.Screenshot(form);
        user.PickRow(form.Grid, {"NOTA_SAIDA", 88});
        prints.Confirm();
        user.Click(form.B_Imprimir);
        EXPECT_EQ(form.Q_Lista["SITUACAO"].AsString(), "Autorizada");
        user.Click(form.B_Sair);
    });
    EXPECT_EQ(prints.Job().Pages.at(0).At(13, 140), "88");
    EXPECT_EQ(prints.Job().Pages.at(0).At(22, 31).trimmed(), "LOCACAO DE CAMARA FRIA");
}
