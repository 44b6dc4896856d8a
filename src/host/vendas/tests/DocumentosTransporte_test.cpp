// The host's freight documents open the e-document console on the chosen CT-e, on its trip and on an MDF-e.
#include "fiscal/edoc/U_eDoc.h"
#include "host/transporte/U_DocumentosTransporte.h"
#include "host/vendas/tests/CaminhoHost.h"

namespace {

class DocumentosDeTransporte : public CaminhoHost {
protected:
    static QStringList Numeros(TDBGrid& grid, const QString& coluna)
    {
        QStringList numeros;
        for (const GridRow& row : grid.Rows())
            numeros << row[coluna].AsString();
        return numeros;
    }
};

} // namespace

TEST_F(DocumentosDeTransporte, TheChosenCTeAndItsTripOpenOnTheirOwnTabs)
{
    Open<TF_DocumentosTransporte>("Documentos de transporte", [&](TF_DocumentosTransporte& tela) {
        user.Screenshot(tela);
        user.PickRow(tela.GridCTe, {"NUMERO_DOCUMENTO", 102});
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& console) {
            EXPECT_TRUE(console.TabSheetCTe.TabVisible());
            EXPECT_FALSE(console.TabSheetViagem.TabVisible());
            EXPECT_EQ(Numeros(console.GridCTe, "NUMERO_DOCUMENTO"), QStringList{"102"});
            user.Screenshot(console, "DocumentosTransporte_cte");
            user.Close(console);
        });
        user.Click(tela.B_CTe);
        EXPECT_EQ(tela.Q_CTe["NUMERO_DOCUMENTO"].AsInteger(), 102);

        // The trip shows both of its CT-e.
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& console) {
            EXPECT_TRUE(console.TabSheetViagem.TabVisible());
            EXPECT_FALSE(console.TabSheetCTe.TabVisible());
            EXPECT_EQ(Numeros(console.GridViagem, "NUMERO_DOCUMENTO"), (QStringList{"101", "102"}));
            user.Close(console);
        });
        user.Click(tela.B_Viagem);
        user.Click(tela.B_Sair);
    });
}
