// The incoming-invoice editor by keyboard alone: where Tab goes, and that walking through changes nothing.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "purchasing/notas/tests/EditorNaAba.h"

#include "testing/Teclado.h"

namespace {

struct EditorPorTeclado : EditorNaAba {
    Teclado teclado{user};
};

} // namespace

TEST_F(EditorPorTeclado, TabGoesFromTheDatesToTheOrderGridAndRoundTheEditorWithoutChangingTheNote)
{
    // Note 1801 delivers no order; note 1803 delivers 2026/71.
    for (const int nota : {101, 103}) {
        SCOPED_TRACE(nota);
        NaAba(nota, &TAbasView::TabSheetItens, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            user.Focus(editor.Cabecalho.dbDataEmissao);
            teclado.Passo();
            EXPECT_TRUE(editor.Ordens.grdOrdemCompra.Focused());
            user.Screenshot(editor, "Teclado_" + QString::number(nota) + "_ordens");

            const QList<TControl*> volta = teclado.Volta(editor, "Teclado_" + QString::number(nota) + "_");
            for (const TControl* parada : std::initializer_list<const TControl*>{
                     &editor.Transporte.edtModalidadeTransporte, &editor.Abas.view_ItensEntrada, &editor.Totais.DBEdit7,
                     &editor.Cabecalho.DBDateEdit1})
                EXPECT_TRUE(volta.contains(parada)) << Teclado::Descreve(parada).toStdString();
            // Closing asks nothing: leaving the empty transport modality clears nothing.
        });
    }
}

TEST_F(EditorPorTeclado, InsInTheEmptyOrderGridOfNote1801OpensTheOrderDialog)
{
    NaAba(101, &TAbasView::TabSheetItens, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.Focus(editor.Ordens.grdOrdemCompra);
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Ordem_Novo>([&](TF_Nota_Entrada_Detalhe_Ordem_Novo& dialogo) {
            EXPECT_TRUE(dialogo.DBEdit1.Focused());
            user.Press(Qt::Key_Escape);
        });
        user.Press(Qt::Key_Insert);
    });
}

// The items' "Selecionar Todos" and "Desmarcar Todos" are reached by Tab and pressed by Space.
TEST_F(EditorPorTeclado, TheItemsAreMarkedAndUnmarkedByTheKeyboard)
{
    NaAba(103, &TAbasView::TabSheetItens, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        TQuery& itens = editor.Q_Item_Entrada;
        ASSERT_FALSE(itens.IsEmpty());
        for (const int marca : {1, 0}) {
            teclado.TabAte(marca == 1 ? editor.Abas.b_MarcarTodos : editor.Abas.b_DesmarcarTodos);
            user.Press(Qt::Key_Space);
            for (itens.First(); !itens.Eof(); itens.Next())
                EXPECT_EQ(itens["SELECIONADO"].AsInteger(), marca);
        }
    });
}
