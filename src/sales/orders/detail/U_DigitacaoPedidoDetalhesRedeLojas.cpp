#include "sales/orders/detail/U_DigitacaoPedidoDetalhesRedeLojas.h"

#include "sales/orders/detail/DistribuicaoRede.h"
#include "sales/orders/detail/DistribuicaoRede.sql.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

#include "platform/ui/Layout.h"

using sql = DistribuicaoRede_sql;

TF_DigitacaoPedidoDetalhesRedeLojas::TF_DigitacaoPedidoDetalhesRedeLojas() : TF_Single_Form5("Redes Lojas")
{
    Arrange();
    Q_RedesLojas.SetSQL(SqlRedesLojas());
    // The ticks are only read back, never written through the data set.
    Q_RedesLojas.CachedUpdates = true;
    cxGridRedesLojas["SELECIONADO"].OnChange = [this] { SELECIONADOChange(); };
    cxGridRedesLojas.OnDrawCell = [this](GridCell& cell) {
        cell.color = cell["SITUACAO_CLIENTE"] == "B" ? Color::Red : Color::Black;
        MarcaLinhaAtual(cell, Q_RedesLojas, "CODIGO_CLIENTE");
    };
    B_Adicionar.OnClick = [this] {
        GravaLojasSelecionadas();
        B_SairClick();
    };
}

void TF_DigitacaoPedidoDetalhesRedeLojas::Arrange()
{
    SetSize(120, 20);
    AddButtons({B_Adicionar});
    SetBody(cxGridRedesLojas);
    cxGridRedesLojas.SetColumns({
        {"SELECIONADO", "", Col::Mark},
        {"OLD_SELECAO", "", Col::Hidden},
        {"COLUNA", "", Col::Hidden},
        {"SITUACAO_CLIENTE", "", Col::Hidden},
        {"CODIGO_CLIENTE", "Código"},
        {"CGC", "CNPJ"},
        {"NOME_FANTAZIA", "Fantasia", Col::Width{30}},
        {"RAZAO_SOCIAL", "Razão Social", Col::Width{40}},
        {"DESCRICAO_SIT_CLIENTE", "Situação"},
    });
}

void TF_DigitacaoPedidoDetalhesRedeLojas::FormShow()
{
    TF_Single_Form5::FormShow();
    Q_RedesLojas.Reopen({{"SEQUENCIAL_PEDIDO", F_DigitacaoPedidoDetalhe->MainTable["SEQUENCIAL_PEDIDO"]}});
    qtdeAdicionada = static_cast<int>(Q_RedesLojas["QTDE_ADICIONADA"].AsInteger());
}

void TF_DigitacaoPedidoDetalhesRedeLojas::SELECIONADOChange()
{
    if (Q_RedesLojas["SELECIONADO"].AsInteger() != 1) {
        --qtdeAdicionada;
        return;
    }
    auto desmarca = [this](const QString& texto) {
        ShowError(texto);
        Q_RedesLojas["SELECIONADO"] = 0;
        Abort();
    };
    if (Q_RedesLojas["SITUACAO_CLIENTE"].AsString() == "B")
        desmarca("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.");
    if (qtdeAdicionada + 1 > LojasDistribuicao)
        desmarca("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.");
    ++qtdeAdicionada;
}

void TF_DigitacaoPedidoDetalhesRedeLojas::GravaLojasSelecionadas()
{
    const NamedValues pedido{{"SEQUENCIAL_PEDIDO", F_DigitacaoPedidoDetalhe->MainTable["SEQUENCIAL_PEDIDO"]}};
    Q_RedesLojas.CheckBrowseMode();
    if (qtdeAdicionada <= 0) {
        ExecSQL(sql::ExcluiDistribuicao, pedido);
        return;
    }
    ExecSQL(sql::CriaDistribuicao, pedido);

    // Each store added takes a column of its own, the lowest free one, and a store removed gives its column up with
    // its quantities: written all into one column, the stores added would overwrite one another and only the last
    // would keep its share, and a removed store's quantities would go on counting in the line's total and pass to the
    // next store given that column.
    std::vector<Variant> adicionadas;
    for (TDataSet& loja : Q_RedesLojas) {
        const qint64 antes = loja["OLD_SELECAO"].AsInteger(), agora = loja["SELECIONADO"].AsInteger();
        if (antes == 0 && agora == 1)
            adicionadas.push_back(loja["CODIGO_CLIENTE"]);
        else if (antes == 1 && agora == 0)
            for (TDataSet& coluna :
                 CriaQuery(SqlColunaDaLoja(), {pedido[0], {"CODIGO_CLIENTE", loja["CODIGO_CLIENTE"]}}))
                ExecSQL(SqlRetiraLoja(static_cast<int>(coluna["COLUNA"].AsInteger())), pedido);
    }
    bool ocupadas[LojasDistribuicao] = {};
    for (TDataSet& coluna : CriaQuery(SqlLojasDoPedido(), pedido))
        ocupadas[coluna["COLUNA"].AsInteger() - 1] = true;
    for (const Variant& loja : adicionadas) {
        const int coluna = ColunaLivre(ocupadas);
        if (coluna == 0)
            break;
        ocupadas[coluna - 1] = true;
        ExecSQL(SqlGravaLoja(coluna), {pedido[0], {"CODIGO_CLIENTE", loja}});
    }
}
