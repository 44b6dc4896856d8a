// Tests that work on one tab of the incoming-invoice editor, opened from the list as the user does.
#pragma once

#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "testing/Screen.h"

struct EditorNaAba : ScreenTest {
    /// Opens note `nota` of the list in its editor on `aba`, runs the script there and closes the editor; `aoFechar`
    /// states what closing will ask.
    void NaAba(int nota, TTabSheet TAbasView::*aba, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& script,
               const std::function<void()>& aoFechar = {})
    {
        if (!F_Nota_Entrada_Novo)
            Open(F_Nota_Entrada_Novo);
        user.Click(F_Nota_Entrada_Novo->btnLocaliza);
        user.PickRow(F_Nota_Entrada_Novo->grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", nota});
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            user.OpenTab(editor.Abas.*aba);
            script(editor);
            if (aoFechar)
                aoFechar();
            user.Close(editor);
        });
        user.Click(F_Nota_Entrada_Novo->B_Altera);
    }
};
