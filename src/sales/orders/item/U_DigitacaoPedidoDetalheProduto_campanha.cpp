// FIFO campaigns: the campaign field is offered for a product that the agent may sell under one.
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"

#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.sql.h"

#include "frame/dialogs/U_PesquisaGlobal.h"

using sql = U_DigitacaoPedidoDetalheProduto_sql;

// Ties the order line to a FIFO campaign through ID_CAMPANHA_FIFO, judged against the company and
// issue date of the order header. OfereceCampanha shows or hides the panel for the line's product,
// and the key is then typed or picked in the search. Leaving the field looks the key up, checks it
// against the product and fetches the price again. TravaCampanha disables the field while the line
// holds a campaign.
void TF_DigitacaoPedidoDetalheProduto::LigaCampanha()
{
    LigaPesquisa(edtI_CamanhaFIFO, B_Campanha, [this] {
        // Any campaign of the company may be picked here, whatever the agent and the table.
        TF_PesquisaGlobal5* dialogo = F_PesquisaGlobal5.Get();
        if (dialogo)
            dialogo->SetCaption("Pesquisa Campanha FIFO");
        // The search dialog is shared, so its usual caption is put back however the search ends,
        // an exception included.
        Finally volta{[dialogo] {
            if (dialogo)
                dialogo->SetCaption("Pesquisa");
        }};
        return Pesquisar({.Sql = sql::PesquisaCampanhas,
                          .Values = {{"CODIGO_EMPRESA", Pedido["CODIGO_EMPRESA"]},
                                     {"DATA_EMISSAO", Pedido["DATA_EMISSAO"]},
                                     {"CODIGO_PRODUTO", MainTable["CODIGO_PRODUTO"]}}});
    });
    edtI_CamanhaFIFO.OnExit = [this] { edtI_CamanhaFIFOExit(); };
}

bool TF_DigitacaoPedidoDetalheProduto::CampanhaValidaProduto(const QString& codigoProduto)
{
    // The campaign comes from the current line, not from a parameter, so the key must be in
    // MainTable before the call.
    return Existe(sql::CampanhaValidaProduto, {{"ID_CAMPANHA_FIFO", MainTable["ID_CAMPANHA_FIFO"]},
                                               {"CODIGO_EMPRESA", Pedido["CODIGO_EMPRESA"]},
                                               {"DATA_EMISSAO", Pedido["DATA_EMISSAO"]},
                                               {"CODIGO_PRODUTO", codigoProduto}});
}

void TF_DigitacaoPedidoDetalheProduto::OfereceCampanha()
{
    // Without a product the query is skipped and the panel is hidden.
    const bool oferece =
        !MainTable["CODIGO_PRODUTO"].IsNull() &&
        Existe(sql::CampanhasDoAgente, {{"CODIGO_EMPRESA", Pedido["CODIGO_EMPRESA"]},
                                        {"DATA_EMISSAO", Pedido["DATA_EMISSAO"]},
                                        {"CODIGO_ENTIDADE_REPRESENTANTE", Pedido["CODIGO_ENTIDADE_REPRESENTANTE"]},
                                        {"NUMERO_TABELA", Pedido["NUMERO_TABELA"]},
                                        {"CODIGO_PRODUTO", MainTable["CODIGO_PRODUTO"]}});
    PnlItemPedidoCampanhaFIFO.SetVisible(oferece);
    // When a product has no campaign on offer, a key left from an earlier product is cleared, but
    // only while the line is being edited. With no product the key stays as it is.
    if (oferece) {
        if (edtI_CamanhaFIFO.CanFocus())
            edtI_CamanhaFIFO.SetFocus();
    } else if (!MainTable["CODIGO_PRODUTO"].IsNull() && MainTable->Editing())
        MainTable["ID_CAMPANHA_FIFO"].Clear();
}

void TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOExit()
{
    TQuery& linha = MainTable;
    if (!linha.Editing())
        return;
    const Variant campanha = linha["ID_CAMPANHA_FIFO"];
    if (campanha.AsInteger() != 0) {
        const Variant descricao = BuscaCampo("TALVO_VEN.CAMPANHA_FIFO", "DESCRICAO", "ID_CAMPANHA_FIFO", campanha);
        if (descricao.IsNull()) {
            // Where nobody can correct the key, nothing is said; the stock box still follows the line.
            if (edtI_CamanhaFIFO.CanFocus()) {
                linha["DESCRICAO_CAMPANHA"].Clear();
                Refuse("Não foi localizado Campanha. Por favor verifique.", edtI_CamanhaFIFO);
            }
        } else {
            if (!CampanhaValidaProduto(linha["CODIGO_PRODUTO"].AsString()))
                Refuse("Data de vigência da campanha " + campanha.AsString() +
                           " está fora da data de emissão deste pedido!",
                       edtI_CamanhaFIFO);
            linha["DESCRICAO_CAMPANHA"] = descricao;
            BuscaPreco();
        }
    } else
        linha["DESCRICAO_CAMPANHA"] = "";
    // Runs with or without a campaign, once the product and its sequencial_produto are known.
    if (!linha["CODIGO_PRODUTO"].IsNull() && !sequencial_produto.IsNull())
        AbreDisponibilidade();
}

/// A line stored under a campaign keeps its campaign and its price; the next line typed in the form may take one.
void TF_DigitacaoPedidoDetalheProduto::TravaCampanha()
{
    // With key 7 the field and its button are disabled; with key 0 both are enabled again, which
    // the next line needs.
    const bool travada = MainTable["ID_CAMPANHA_FIFO"].AsInteger() > 0;
    edtI_CamanhaFIFO.SetEnabled(!travada);
    B_Campanha.SetEnabled(!travada);
    // Price, quantity and panel are left as other code set them; nothing here enables them again.
    if (!travada)
        return;
    DBEdit3.SetEnabled(false);
    if (Pedido["FECHADO"].AsInteger() == 1)
        DBEdit2.SetEnabled(false);
    // Shows the stored campaign even if the panel was hidden before.
    PnlItemPedidoCampanhaFIFO.SetVisible(true);
}
