// The fixture of the item editor's tests: an open note of the sample company, its editor and in it the item editor.
#pragma once

#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "testing/GridTexts.h"
#include "testing/Screen.h"

using Item = TF_Nota_Entrada_Detalhe_Item_Novo;

inline namespace itens_fixture {

struct Itens : ScreenTest {
    // Note 101 is open, of supplier 401, with no item yet; typed here as a paper note, so that no key is checked.
    static constexpr int Nota = 101;

    void SetUp() override
    {
        ScreenTest::SetUp();
        Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL, ID_MODELO_DOCUMENTO_EFD = 1, ESPECIE = 'NF' "
            "WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    }

    TF_Nota_Entrada_Novo& Lista()
    {
        if (!F_Nota_Entrada_Novo)
            Open(F_Nota_Entrada_Novo);
        return *F_Nota_Entrada_Novo;
    }
    /// Opens the note's editor, and in it the item editor for a new item, where the script types.
    void NovoItem(std::function<void(Item&)> script, int nota = Nota)
    {
        user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", nota});
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            user.OpenTab(editor.Abas.TabSheetItens);
            user.ExpectModal<Item>(script);
            user.Click(editor.Abas.b_add_item);
            depois(editor);
            user.Close(editor);
        });
        user.Click(Lista().B_Altera);
    }
    std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> depois = [](TF_Nota_Entrada_Detalhe_Novo&) {};
    /// Types material 901 with the quantity and the unit price, and leaves the price.
    void Digita(Item& item, const QString& quantidade, const QString& preco)
    {
        ExpectLookup(901);
        user.Press(item.DBEdit1, Qt::Key_F3);
        user.TypeAndLeave(item.DBEdit13, quantidade);
        user.TypeAndLeave(item.DBEdit3, preco);
    }
    /// The tax situations a user types for an item bought from another state, as every saved item needs them: the
    /// CFOP, the ICMS taxed in full at the rate, the IPI of other entries (no rate to give). The PIS/COFINS situation
    /// that a new item starts with, 70, gives no credit. Typed before the price, whose exit works the ICMS base out.
    void Tributa(Item& item, const QString& aliquotaIcms = "12", const QString& cfop = "2101")
    {
        user.TypeAndLeave(item.DBEdit18, cfop);
        user.TypeAndLeave(item.DBEdit20, "000");
        user.TypeAndLeave(item.DBEdit4, aliquotaIcms);
        user.TypeAndLeave(item.DBEdit38, "049");
    }
    /// The save refuses the item with the message and leaves the focus on the field.
    void GravaRecusado(Item& item, const QString& mensagem, const TControl& campo)
    {
        user.Expect(mensagem);
        user.Click(item.B_Grava);
        EXPECT_TRUE(campo.Focused());
    }
    /// Types and saves an item bought from another state: material 901, ten at 5,00.
    void GravaItemInterestadual()
    {
        NovoItem([&](Item& item) {
            Tributa(item);
            Digita(item, "10", "5,00");
            user.Click(item.B_Grava);
        });
    }
    /// The same item, bought at 12 % for 18 % within the state: a differential of 6 %, 3,00 on its 50,00.
    void GravaItemComDiferencial()
    {
        NovoItem([&](Item& item) {
            Tributa(item);
            Digita(item, "10", "5,00");
            user.TypeAndLeave(item.Edt_AliquotaEstadoOrigem, "12");
            user.TypeAndLeave(item.DBEdit37, "18");
            user.Click(item.B_Grava);
        });
    }
    /// Opens the item under the cursor of the note's editor again; the script works in it.
    void Reabre(TF_Nota_Entrada_Detalhe_Novo& editor, std::function<void(Item&)> script)
    {
        user.ExpectModal<Item>(std::move(script));
        user.Click(editor.Abas.b_modifica_item);
    }
    /// Opens the note and its item again; the script looks at the item, which is then left with Esc, and saved when
    /// the opening changed it (`pergunta`).
    void ReabreNota(std::function<void(Item&)> script, bool pergunta)
    {
        user.PickRow(Lista().grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", Nota});
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            user.OpenTab(editor.Abas.TabSheetItens);
            Reabre(editor, [&](Item& item) {
                script(item);
                if (pergunta)
                    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
                user.Press(Qt::Key_Escape);
                EXPECT_FALSE(item.Visible());
            });
            user.Close(editor);
        });
        user.Click(Lista().B_Altera);
    }
    static Variant DoItem(const QString& coluna)
    {
        return SelectValue("SELECT " + coluna + " FROM TALVO_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    }
};

} // namespace itens_fixture
