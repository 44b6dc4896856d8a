// The incoming-invoice editor by keyboard alone: where Tab goes, and that walking through changes nothing.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "purchasing/notas/tests/EditorNaAba.h"

namespace {

using Teclado = EditorNaAba;

/// Presses Tab until the focus comes back to where it started; returns the controls it went through, in order.
std::vector<TControl*> Volta(User& user, TForm& form)
{
    std::vector<TControl*> visitados;
    TControl* inicio = form.ActiveControl();
    for (int i = 0; i < 200; ++i) {
        user.Press(Qt::Key_Tab);
        TControl* agora = form.ActiveControl();
        if (!agora || agora == inicio)
            break;
        visitados.push_back(agora);
    }
    return visitados;
}

bool Contem(const std::vector<TControl*>& controles, const TControl& controle)
{
    return std::ranges::find(controles, &controle) != controles.end();
}

} // namespace

TEST_F(Teclado, TabGoesFromTheDatesToTheOrderGridAndRoundTheEditorWithoutChangingTheNote)
{
    // Note 1801 delivers no order; note 1803 delivers 2026/71.
    for (const int nota : {101, 103}) {
        SCOPED_TRACE(nota);
        NaAba(nota, &TAbasView::TabSheetItens, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            user.Focus(editor.Cabecalho.dbDataEmissao);
            user.Press(Qt::Key_Tab);
            EXPECT_TRUE(editor.Ordens.grdOrdemCompra.Focused());

            const std::vector<TControl*> volta = Volta(user, editor);
            EXPECT_TRUE(Contem(volta, editor.Transporte.edtModalidadeTransporte));
            EXPECT_TRUE(Contem(volta, editor.Abas.view_ItensEntrada));
            EXPECT_TRUE(Contem(volta, editor.Totais.DBEdit7));
            EXPECT_TRUE(Contem(volta, editor.Cabecalho.DBDateEdit1));
            // Closing asks nothing: leaving the empty transport modality clears nothing.
        });
    }
}

TEST_F(Teclado, InsInTheEmptyOrderGridOpensTheOrderDialog)
{
    ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL, ESPECIE = 'NF', ID_MODELO_DOCUMENTO_EFD = 1 "
            "WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    NaAba(101, &TAbasView::TabSheetItens, [&](TF_Nota_Entrada_Detalhe_Novo& editor) {
        user.Focus(editor.Ordens.grdOrdemCompra);
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Ordem_Novo>([&](TF_Nota_Entrada_Detalhe_Ordem_Novo& dialogo) {
            EXPECT_TRUE(dialogo.DBEdit1.Focused());
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Press(Qt::Key_Escape);
        });
        user.Press(Qt::Key_Insert);
    });
}
