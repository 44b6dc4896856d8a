/*
 * Edits one asset row against the invoice open in F_Nota_Entrada_Detalhe_Novo, whose key limits
 * both the search and the check to that invoice. Leaving the code field runs DBEdit4Exit, which
 * looks the asset up and fills the row from the result.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

using sql = U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo_sql;

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo()
    : TF_DetailGrid2("Detalhes Histórico do Equipamento")
{
    Arrange();
    FirstTabField = &DBEdit4;
    LigaPesquisa(DBEdit4, b_equipamento, [this] { return b_equipamentoClick(); });
    DBEdit4.OnExit = [this] { DBEdit4Exit(); };
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::Arrange()
{
    SetSize(70, 10);
    SetBody(Form{
        {"Bem", Row{DBEdit4, b_equipamento, DBText5}},
        {"Observações", DBMemo1},
    });
}

Variant TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::Nota() const
{
    return F_Nota_Entrada_Detalhe_Novo->MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
}

Variant TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::b_equipamentoClick()
{
    // The code field takes the focus first, so that leaving it after a pick runs the same check as
    // a typed code.
    DBEdit4.SetFocus();
    return Pesquisar({.Sql = sql::BensDaNota, .Values = {{"SEQUENCIAL_NOTA_ENTRADA", Nota()}}});
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit4Exit()
{
    TQuery& linha = MainTable;
    const auto bem =
        CriaQuery(sql::BemDaNota, {{"CODIGO_BEM", linha["CODIGO_BEM"].Value()}, {"SEQUENCIAL_NOTA_ENTRADA", Nota()}});
    if (bem.IsEmpty())
        Refuse("Bem Inválido! Não existe lançamento para o mesmo nesta nota !", DBEdit4, Msg::Information);
    if (!linha.Editing())
        linha.Edit();
    // The code is written back as the query returns it, with its ID and description, so the three
    // fields name the same asset.
    linha["CODIGO_BEM"] = bem["CODIGO_BEM"].Value();
    linha["ID_BEM"] = bem["ID_BEM"].Value();
    linha["DESCRICAO"] = bem["DESCRICAO"].Value();
}
