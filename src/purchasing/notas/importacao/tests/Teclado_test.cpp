// An imported note walked by the keyboard alone, in its editor and its item editor.
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/notas/importacao/tests/Amostras.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "frame/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Files.h"
#include "testing/Paths.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

namespace {

struct ImportadaPorTeclado : ScreenTest {
    ImportadaPorTeclado()
    {
        // The mapping by hand, of a company without automatic entry taxes; a test that needs them switches them on.
        Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
    }

    /// The import screen on NF-e 1687 of the medical supplier, as the list shows it.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Abre()
    {
        auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create();
        tela.CodigoEmpresa = 1;
        tela.UfEmpresa = "SP";
        tela.CarregaXML(Amostra("nfe-3-items.xml"));
        tela.ExecutaWS("NFE");
        tela.nEspecie = "NFE";
        tela.Show();
        return tela;
    }

    /// NF-e 1687 imported with its items mapped, as the import screen saves it; returns the note's key.
    qint64 Importa()
    {
        auto& tela = Abre();
        user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
        user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
        user.TypeInCell(tela.cxGrid1, {"id_item", 2}, "ProdutoPara", "952");
        user.TypeInCell(tela.cxGrid1, {"id_item", 3}, "ProdutoPara", "951");
        user.TypeInCell(tela.cxGrid1, {"id_item", 3}, "CofinsPara", "70");
        user.Expect("Documento 1687 - Dados Importados com sucesso.");
        user.Click(tela.B_Grava);
        return Scalar("SELECT SEQUENCIAL_NOTA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1687")
            .AsInteger();
    }
    Teclado teclado{user};
};

} // namespace

TEST_F(ImportadaPorTeclado, TabWalksTheEditorAndAnItemOfAnImportedNote)
{
    const qint64 nota = Importa();
    auto& lista = Open(F_Nota_Entrada_Novo);
    user.Click(lista.btnLocaliza);
    user.PickRow(lista.grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", nota});
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetItens);
        const QList<TControl*> volta = teclado.Volta(editor, "Importada_");
        EXPECT_TRUE(volta.contains(&editor.Ordens.grdOrdemCompra));
        EXPECT_TRUE(volta.contains(&editor.Abas.view_ItensEntrada));

        // The item's CFOP, 2102, gives its PIS/COFINS credit: Tab goes on from it to the ICMS situation.
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            const QList<TControl*> paradas = teclado.Volta(item, "Importada_");
            EXPECT_EQ(paradas.indexOf(&item.DBEdit20), paradas.indexOf(&item.DBEdit18) + 1);
            EXPECT_EQ(item.MainTable["CODIGO_BASE_CREDITO"].AsInteger(), 1);
            user.Press(Qt::Key_Escape);
        });
        user.Press(editor.Abas.view_ItensEntrada, Qt::Key_Return);
        user.Close(editor);
    });
    user.Click(lista.B_Altera);
}

TEST_F(ImportadaPorTeclado, TheImportOpensAtTheEntryDateAndAltIImportsIt)
{
    auto& tela = Abre();
    // The emission date is the document's, locked: what the user types first is the entry date.
    EXPECT_TRUE(tela.edt_Data.Focused()) << Teclado::Descreve(Teclado::Foco()).toStdString();
    user.Type(FormatDateTime("ddmmyyyy", Today()));
    teclado.Passo();
    EXPECT_TRUE(tela.edt_CategoriaEntrada.Focused());
    user.Type("1");
    user.Press(Qt::Key_Tab);
    user.TypeInCell(tela.cxGrid1, {"id_item", 2}, "ProdutoPara", "952");
    user.TypeInCell(tela.cxGrid1, {"id_item", 3}, "ProdutoPara", "951");
    user.TypeInCell(tela.cxGrid1, {"id_item", 3}, "CofinsPara", "70");

    // Alt+I is the letter that "Importar" shows; the divergence report has a letter of its own.
    user.Expect("Documento 1687 - Dados Importados com sucesso.");
    user.Press(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1687").AsInteger(), 1);
}

TEST_F(ImportadaPorTeclado, AnItemOfAnImportedNoteLeftAsItWasAsksNothingButAChangeAsks)
{
    const qint64 nota = Importa();
    const QString itens = "SELECT SEQUENCIAL_ITEM_ENTRADA, QUANTIDADE_CAIXA, BASE_CALCULO_ICMS, VALOR_TOTAL "
                          "FROM TALVO_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                          QString::number(nota) + " ORDER BY 1";
    const QStringList gravados = SqlRows(itens);
    auto& lista = Open(F_Nota_Entrada_Novo);
    user.Click(lista.btnLocaliza);
    user.PickRow(lista.grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", nota});
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.OpenTab(editor.Abas.TabSheetItens);
        // The note is still open, and its exempt items were stored with the XML's bases, which the show works out
        // again: that is not the user's change.
        ASSERT_EQ(editor.MainTable["SITUACAO"].AsString(), "A");
        for (int vez = 0; vez < 2; ++vez) {
            user.ExpectModal<TF_Nota_Entrada_Detalhe_Item_Novo>(
                [&](TF_Nota_Entrada_Detalhe_Item_Novo&) { user.Press(Qt::Key_Escape); });
            user.Press(editor.Abas.view_ItensEntrada, Qt::Key_Return);
        }
        // The IPI value, which an imported item may still change, is a change.
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            user.TypeAndLeave(item.DBEdit15, "12,34");
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Press(Qt::Key_Escape);
        });
        user.Press(editor.Abas.view_ItensEntrada, Qt::Key_Return);
        user.Close(editor);
    });
    user.Click(lista.B_Altera);
    EXPECT_EQ(SqlRows(itens), gravados);
}

TEST_F(ImportadaPorTeclado, TheCategorysLookUpIsF3InItsFieldAsItsHintSays)
{
    auto& tela = Abre();
    EXPECT_EQ(tela.b_Pesquisa.Hint(), "Pesquisar (F3)");
    user.Focus(tela.edt_CategoriaEntrada);
    user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& pesquisa) { user.Close(pesquisa); });
    user.Press(Qt::Key_F3);
}

TEST_F(ImportadaPorTeclado, TabFromTheCategoryReachesItsLookUpAndEnterOpensIt)
{
    auto& tela = Abre();
    user.Focus(tela.edt_CategoriaEntrada);
    user.Press(Qt::Key_Tab);
    ASSERT_TRUE(tela.b_Pesquisa.Focused());
    user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& pesquisa) { user.Close(pesquisa); });
    user.Press(Qt::Key_Return);
}
