// The sample company's incoming items, opened as a user opens them: each must show what it stores.
#include "purchasing/notas/itens/tests/Itens.h"

namespace {

struct ItensDaAmostra : ScreenTest {};

} // namespace

TEST_F(ItensDaAmostra, EachOpensAndClosesByEscWithoutAskingToSave)
{
    auto& lista = Open(F_Nota_Entrada_Novo);
    const QStringList itens =
        SqlRows("SELECT SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ITEM_ENTRADA FROM TALVO_MAT.ITEM_ENTRADA "
                "ORDER BY SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ITEM_ENTRADA");
    ASSERT_FALSE(itens.isEmpty());
    for (const QString& linha : itens) {
        SCOPED_TRACE(linha.toStdString());
        const int nota = linha.section('|', 0, 0).toInt();
        const int sequencial = linha.section('|', 1, 1).toInt();
        user.PickRow(lista.grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", nota});
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            user.OpenTab(editor.Abas.TabSheetItens);
            user.PickRow(editor.Abas.view_ItensEntrada, {"SEQUENCIAL_ITEM_ENTRADA", sequencial});
            // An unexpected "Dados alterados. Deseja gravar o registro?" fails the test.
            user.ExpectModal<Item>([&](Item& item) { user.Press(item.DBEdit1, Qt::Key_Escape); });
            user.Click(editor.Abas.b_modifica_item);
            user.Press(Qt::Key_Escape);
        });
        user.Click(lista.B_Altera);
    }
}
