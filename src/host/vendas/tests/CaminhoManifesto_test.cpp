// The road from an invoiced load list to its cargo manifest's print, in the host, by its menu and the real library,
// on a machine without a printer: the freight bills of the list's invoices generated from the invoiced notes (once
// their NF-e have numbered them), completed in the editor, printed, gathered in a manifest with their invoices, and
// the manifest's conference listing previewed and saved as PDF; by the keyboard, from the host's button on.
#include "logistics/fretes/U_Fretes_CTRC.h"
#include "logistics/fretes/U_Fretes_CTRC_Detalhe.h"
#include "logistics/fretes/U_GerarFrete.h"
#include "logistics/fretes/U_ManifestoCarga.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"

#include "host/vendas/tests/CaminhoHost.h"
#include "testing/Pdf.h"
#include "testing/Teclado.h"

namespace {

class CaminhoManifesto : public CaminhoHost, protected Teclado {
protected:
    CaminhoManifesto() : Teclado(user) {}

    /// Moves by the arrows to the first row of the grid with that value.
    void LinhaAte(TDBGrid& grade, const QString& campo, const Variant& valor)
    {
        user.Press(Qt::Key_Home);
        for (int linha = 0; !((*grade.DataSet())[campo].Value() == valor); ++linha) {
            ASSERT_LE(linha, grade.DataSet()->RecordCount()) << "no row holds " << valor.AsString().toStdString();
            user.Press(Qt::Key_Down);
        }
    }

    /// "Gerar Frete" for both invoices of the load list, at the Londrina table, for the list's carrier.
    void GeraFrete(const std::function<void(TF_GerarFrete&)>& depois)
    {
        Open<TF_Faturamento>("Faturamento", [&](TF_Faturamento& tela) {
            TabAte(tela.GridRomaneio);
            LinhaAte(tela.GridRomaneio, "SEQUENCIAL_ROMANEIO", 470);
            user.ExpectModal<TF_Nota_Faturada>([&](TF_Nota_Faturada& notas) {
                TabAte(notas.DBGrid1);
                user.Press(Qt::Key_A, Qt::ControlModifier);
                ASSERT_EQ(notas.DBGrid1.SelectedCount(), 2);
                user.ExpectModal<TF_GerarFrete>([&](TF_GerarFrete& gerar) {
                    TabAte(gerar.E_PrecoFrete);
                    user.Type("3");
                    TabAte(gerar.E_Natureza);
                    user.Type("1");
                    TabAte(gerar.E_Transportadora);
                    user.Type("301");
                    user.Press(Qt::Key_Tab);
                    EXPECT_EQ(gerar.L_PrecoFrete.Caption(), "LONDRINA");
                    depois(gerar);
                });
                user.Press(Qt::Key_F6);
                user.Close(notas);
            });
            Alt('N');
            user.Close(tela);
        });
    }
};

} // namespace

TEST_F(CaminhoManifesto, TheLoadListsFreightBillsGoToAManifestWhoseListingIsSavedAsPdf)
{
    Fatura(470);
    // Before their NF-e the invoices have no number, which the bills and the manifest would name.
    GeraFrete([&](TF_GerarFrete& gerar) {
        // The company sends, and its state shows under its name.
        EXPECT_EQ(gerar.L_UFRemetente.Caption(),
                  Scalar("SELECT UF FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString());
        EXPECT_FALSE(gerar.L_UFRemetente.Caption().isEmpty());
        ExpectErrorForm("Emita a NF-e das notas do romaneio antes de gerar o frete.");
        Alt('G');
        user.Close(gerar);
    });
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_PEC.FRETE_CTRC").AsInteger(), 0);

    Console(470, [&](TF_eDoc_Nativo& console) { user.Click(console.btnEnvia); });
    const QStringList numeros = SqlRows("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 470 "
                                        "ORDER BY SEQUENCIAL_PEDIDO");
    ASSERT_EQ(numeros.size(), 2);

    // From here on, a machine without a printer.
    prints.Installed.clear();

    GeraFrete([&](TF_GerarFrete&) {
        user.ExpectModal<TF_Fretes_CTRC>([&](TF_Fretes_CTRC& lista) {
            ASSERT_EQ(lista.Q_Fretes.RecordCount(), 2);
            // The generated bills lack their CFOP, which their save asks for.
            for (const char* cfop : {"6353", "5353"}) {
                user.ExpectModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& editor) {
                    TabAte(editor.Cfop.Edit);
                    user.Type(cfop);
                    user.Press(Qt::Key_Tab);
                    Alt('G');
                });
                Alt('A');
                // The next step is in the list.
                EXPECT_TRUE(lista.DBGrid1.Focused());
                user.Press(Qt::Key_Down);
            }
            user.Screenshot(lista, "CaminhoManifesto_lista");

            // Printed on the form, which for want of a printer is shown, and saved.
            prints.SavesFromPreview = true;
            user.Press(Qt::Key_A, Qt::ControlModifier);
            Alt('I');
            EXPECT_TRUE(prints.Last().Saved);
            EXPECT_EQ(prints.Job().Pages.size(), 2u);
            TabAte(lista.CK_Impressos);
            user.Press(Qt::Key_Space);
            ASSERT_EQ(lista.Q_Fretes.RecordCount(), 2);

            TabAte(lista.DBGrid1);
            // Moved to by the arrows, the bill is the one selected.
            LinhaAte(lista.DBGrid1, "NOTA_SAIDA", numeros[0].toInt());
            ASSERT_EQ(lista.DBGrid1.SelectedCount(), 1);
            user.ExpectModal<TF_ManifestoCargaDetalhe>([&](TF_ManifestoCargaDetalhe& detalhe) {
                EXPECT_EQ(detalhe.DBEdit1.Text(), "1");
                TabAte(detalhe.DBMemo1);
                user.Type("conferir lacre");
                user.Press(Qt::Key_F8);
                EXPECT_EQ(ValoresDe(detalhe.Q_ManifestoCargaItem, "NOTA_SAIDA"), (std::vector<Variant>{numeros[0]}));
                user.Screenshot(detalhe, "CaminhoManifesto_manifesto");
                Alt('G');
            });
            Alt('M');

            // The bill is printed: the letter that it shares with "Imprime" is the listing's alone.
            Alt('I');
            ASSERT_TRUE(prints.Last().Previewed);
            // Saved through the captured job while the preview of this listing offers no PDF of its own.
            const PdfReader pdf(prints.Job().Document());
            pdf.SavePictures("CaminhoManifesto_listagem");
            const QString texto = pdf.Text();
            for (const QString& esperado :
                 {QString("PLACA:"), QString("FRI4A21"), numeros[0], QString("CONFERIR LACRE")})
                EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
            user.Close(lista);
        });
        Alt('G');
    });

    EXPECT_EQ(
        SqlRows(
            "SELECT F.SITUACAO, F.CODIGO_NATUREZA_OPERACAO, M.NUMERO_MANIFESTO, M.SITUACAO, COUNT(I.ID_ITEM_MANIFESTO_CARGA) "
            "FROM TALVO_PEC.FRETE_CTRC F, TALVO_PEC.MANIFESTO_CARGA M, TALVO_PEC.ITEM_MANIFESTO_CARGA I "
            "WHERE M.ID_FRETE_CTRC = F.ID_FRETE_CTRC AND I.ID_MANIFESTO_CARGA = M.ID_MANIFESTO_CARGA "
            "GROUP BY F.SITUACAO, F.CODIGO_NATUREZA_OPERACAO, M.NUMERO_MANIFESTO, M.SITUACAO"),
        QStringList{"I|6353|1|I|1"});
}
