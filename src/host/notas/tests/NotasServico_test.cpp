// Printing a standalone service invoice from the host, through Varnok's layout.
#include "fiscal/edoc/U_eDoc.h"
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

TEST_F(NotasServico, TheChosenInvoicesNFSeOpensOnTheConsolesServiceTab)
{
    Open<TF_NotasServico>("Notas avulsas de serviço", [&](TF_NotasServico& form) {
        // An invoice printed on paper only has no NFS-e to manage.
        user.PickRow(form.Grid, {"NOTA_SAIDA", 4461});
        user.Expect("A nota de serviço escolhida não tem NFS-e.");
        user.Click(form.B_NFSe);

        user.PickRow(form.Grid, {"NOTA_SAIDA", 88});
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
            EXPECT_TRUE(console.TabSheetNFSe.TabVisible());
            EXPECT_FALSE(console.TabSheetRomaneio.TabVisible());
            ASSERT_EQ(console.Q_NFSe.RecordCount(), 1);
            EXPECT_EQ(console.Q_NFSe["ID_NOTA_FISCAL"].AsInteger(), 900);
            EXPECT_EQ(console.Q_NFSe["SEQUENCIAL_NOTA_SAIDA"].AsInteger(), 900);
            EXPECT_EQ(console.Q_NFSe["VALOR_TOTAL"].AsString(), "2380");
            user.Screenshot(console, "NotasServico_nfse");
            user.Close(console);
        });
        user.Press(Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(form.Q_Lista["NOTA_SAIDA"].AsInteger(), 88);
        user.Click(form.B_Sair);
    });
}
