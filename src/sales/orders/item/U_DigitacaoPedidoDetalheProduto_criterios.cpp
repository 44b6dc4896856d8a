// The shipping-criterion page: the day's production, the sales order and the slaughter destination of the line.
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"

#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.sql.h"

using sql = U_DigitacaoPedidoDetalheProduto_sql;

void TF_DigitacaoPedidoDetalheProduto::LigaCriterios()
{
    LigaPesquisa(DBEdit9, b_OrdemVenda, [this]() -> Variant {
        if (!b_OrdemVenda.Enabled())
            return Null;
        return Pesquisar({.Sql = sql::PesquisaOrdensVenda, .Values = {{"SEQUENCIAL_PRODUTO", sequencial_produto}}});
    });
    DBEdit9.OnExit = [this] {
        if (MainTable->Editing())
            MainTable["DESC_ORDEM_VENDA"] =
                BuscaCampo("TALVO_VEN.ORDEM_VENDA", "DESCRICAO", "ID_ORDEM_VENDA", MainTable["ID_ORDEM_VENDA"]);
    };
    DBCheckBox2.OnClick = [this] {
        if (MainTable["EXPEDIDO"].AsInteger() != 0)
            return;
        const bool desativada = DBCheckBox2.Checked();
        for (TControl* controle : std::initializer_list<TControl*>{&DBEdit9, &DBText9, &b_OrdemVenda})
            controle->SetEnabled(!desativada);
        DBEdit9.SetColor(desativada ? Color::Locked : Color::Window);
        if (desativada && MainTable->Editing()) {
            MainTable["ID_ORDEM_VENDA"].Clear();
            MainTable["DESC_ORDEM_VENDA"].Clear();
        }
    };

    LigaPesquisa(dbedtDestinoAbate, btnDestinoAbate, [this]() -> Variant {
        if (!btnDestinoAbate.Enabled())
            return Null;
        return Pesquisar({.Sql = sql::PesquisaDestinos});
    });
    dbedtDestinoAbate.OnExit = [this] {
        TQuery& linha = MainTable;
        if (!linha.Editing())
            return;
        if (linha["ID_DESTINO_ABATE"].IsNull())
            return linha["DESCRICAO_DESTINO_ABATE"].Clear();
        const Variant descricao = SelectValue(sql::DestinoAtivo, {{"ID_DESTINO_ABATE", linha["ID_DESTINO_ABATE"]}});
        if (descricao.IsNull()) {
            linha["ID_DESTINO_ABATE"].Clear();
            Refuse("Destino Abate não cadastrado ou inativo!");
        }
        linha["DESCRICAO_DESTINO_ABATE"] = descricao;
    };
}
