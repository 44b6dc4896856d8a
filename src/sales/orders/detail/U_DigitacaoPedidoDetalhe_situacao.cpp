// The order's situation, and what the screen lets the user edit of the order in hand.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_situacao.sql.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

using sql = U_DigitacaoPedidoDetalhe_situacao_sql;

namespace {

// The keys are compared with the text of SITUACAO_PED, accents and capitals included, so a status
// renamed in the database must be renamed here as well.
const std::map<QString, Color> CoresSituacao{
    {"Pendente", static_cast<Color>(0x1E90FF)},
    {"Incompleto", Color::Red},
    {"Em Expedição", static_cast<Color>(0x3CB371)},
    {"Expedido", Color::Green},
    {"Aprovado", Color::Blue},
    {"Cancelado", static_cast<Color>(0x8C008C)},
    {"Faturado", Color::Gray},
    {"Reprovado", static_cast<Color>(0xFF6F28)},
};

} // namespace

void TF_DigitacaoPedidoDetalhe::LigaSituacao()
{
    Q_BuscaSituacao.SetSQL(sql::Q_BuscaSituacao);
}

// Every condition must hold. A cancelled order is normally refused, but it passes when its network
// distribution has been generated.
bool TF_DigitacaoPedidoDetalhe::alterarPedido()
{
    // An open order may be changed too: only what is invoiced, sealed or derived from another order may not.
    const QString condicao = MainTable["CONDICAO_PEDIDO"].AsString();
    return MainTable["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull() && MainTable["SITUACAO_PED"].AsString() != "Faturado" &&
           MainTable["PEDIDO_REFATURADO"].AsInteger() != 1 && condicao != "FATURADO" &&
           (condicao != "CANCELADO" || DistribuicaoRedeGerada()) && MainTable["NUMERO_LACRE"].IsNull();
}

void TF_DigitacaoPedidoDetalhe::atualizaSituacao()
{
    // Reads the situation from the database before anything is decided. It is copied to the header
    // only in edit state; otherwise the colour and the locks follow the values that the header
    // already holds.
    Q_BuscaSituacao.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
    if (MainTable->Editing()) {
        MainTable["SITUACAO_PED"] = Q_BuscaSituacao["SITUACAO_PED"].AsString();
        MainTable["CONDICAO_PEDIDO"] = Q_BuscaSituacao["CONDICAO_PEDIDO"].AsString();
    }
    atualizaCorSituacaoPedido();
    HabilitaEdicaoPedido();
}

void TF_DigitacaoPedidoDetalhe::atualizaCorSituacaoPedido()
{
    const auto cor = CoresSituacao.find(MainTable["SITUACAO_PED"].AsString());
    // A situation without an entry leaves the colour of the previous one in place.
    if (cor != CoresSituacao.end())
        txtSituacaoPedido.SetColor(cor->second);
}

// Works from the general to the particular: the whole screen is opened or locked first, and later
// steps adjust single controls. The steps overwrite one another, so moving one changes the
// outcome.
void TF_DigitacaoPedidoDetalhe::HabilitaEdicaoPedido()
{
    try {
        const QString condicao = MainTable["CONDICAO_PEDIDO"].AsString();
        const bool fechado = MainTable["FECHADO"].AsInteger() == 1;
        const bool derivado = !MainTable["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull();
        const bool distribuicao = MainTable["DISTRIBUICAO_REDE"].AsInteger() == 1;
        // One column per store, found by number. A store without a column is skipped, so the grid
        // may hold fewer than 50.
        const auto quantidadesLojas = [&](bool editaveis) {
            for (int loja = 1; loja <= 50; ++loja)
                if (GridColumn* coluna = cxGridDistribuicaoRede.FindColumn("QUANTIDADE_" + IntToStr(loja)))
                    coluna->SetReadOnly(!editaveis);
        };

        if (!fechado && !IsOneOf(condicao, {"FATURADO", "CANCELADO"}) &&
            MainTable["PEDIDO_REFATURADO"].AsInteger() != 1) {
            B_FecharPedido.SetCaption("&Fechar");
            if (!derivado) {
                // The whole screen is unlocked first and the locks are put back right after; the
                // other way round, the header's locks would be lost. A derived order skips both.
                HabilitaControles(*this, true);
                RestauraTravasCabecalho();
            }
            ckbDistribuicaoRede.SetEnabled(!derivado && (!Q_Cliente.Active() || !Q_Cliente["CGC_MATRIZ"].IsNull()));
            LiberaCampo(DBEdit9, b_secao, MainTable->Inserting());
            HabilitaCondicaoPagamento();
            // The price table can be changed only while the order has no lines, so lines already
            // entered do not end up under another table.
            LiberaCampo(DBEdit5, B_TabelaPreco, Q_Item_Pedido.IsEmpty());
            if (distribuicao)
                quantidadesLojas(true);
        } else {
            if (fechado) {
                B_FecharPedido.SetCaption("&Reabrir");
                // The lock covers the item grid and the payment button too, so they are enabled
                // again after it, which keeps the lines of a closed order browsable.
                HabilitaControles(*this, false);
                cxGridItens.SetEnabled(true);
                btnSituacaoPagamento.SetEnabled(true);
            }
            B_Sair.SetEnabled(true);
            // An invoiced order can be neither closed nor reopened. A cancelled one can only if it
            // is a network distribution.
            B_FecharPedido.SetEnabled(condicao != "FATURADO" && (condicao != "CANCELADO" || distribuicao));
            // An invoice that the authority denied is mended through the order's observation.
            exibeMensagem = Existe(sql::NotaDenegada, DoPedido({"SEQUENCIAL_PEDIDO"}));
            if (exibeMensagem) {
                DBMemo5.SetEnabled(true);
                B_Grava.SetEnabled(true);
            }
            if (distribuicao)
                quantidadesLojas(false);
            // Called by hand because no scroll takes place here, yet whatever depends on the
            // current line must follow the new locks.
            Q_Item_Pedido.AfterScroll(Q_Item_Pedido);
        }

        // Comes after the general unlocking so that its decision on the payment kind stands. The
        // field opens only if the query does not return 1, the order is not derived and the
        // parameter is 0.
        if (!MainTable["ID_ESPECIE_COBRANCA"].IsNull() && !fechado) {
            especie_pagamento_cliente = SelectValue(sql::EspeciesPermitidasCliente,
                                                    DoPedido({"CODIGO_CLIENTE", "SEQUENCIAL_CONDICAO_PAGAMENTO"}))
                                            .AsInteger();
            LiberaCampo(DBEdit11, B_EspeciePagamento,
                        especie_pagamento_cliente != 1 && !derivado &&
                            Parametro("BUSCA_ESPECIE_COBRANCA_VENDA").AsInteger() == 0);
        }

        // Overrides the button state set by either branch above. The delivery date stays open to a
        // derived order until it is invoiced.
        if (derivado) {
            B_FecharPedido.SetEnabled(false);
            if (condicao != "FATURADO") {
                CheckBox1.SetChecked(!MainTable["DATA_ENTREGA"].IsNull());
                pnlDataEntrega.SetEnabled(true);
                AdrockDBDateTimeEdit1.SetEnabled(true);
            }
        }
        HabilitaObservacoesDistribuicao();
        // Placed last so that nothing reopens a control afterwards: an order generated by a
        // transfer can only be looked at and left.
        if (v_gerado_automatico_ordem_transferencia) {
            HabilitaControles(*this, false);
            B_Sair.SetEnabled(true);
        }
    } catch (const Exception&) {
        // What could be decided stands; the screen stays as it is.
    }
}

void TF_DigitacaoPedidoDetalhe::RestauraTravasCabecalho()
{
    // What unlocking the whole screen must not open: a saved order keeps its agent and customer, an agent typing a
    // team's order keeps himself, and the fields that wait for a box or a right stay closed.
    btnHabilitaPedido.SetEnabled(MainTable["SITUACAO_SINTEGRA"].AsString() == "N");
    // The helpers called here each decide a lock from the present state of the order; they must
    // run after HabilitaControles, which has just opened everything.
    ConfiguraCreditoCliente();
    HabilitaRepresentanteCliente();
    LiberaCampo(DBEdit3, B_Categoria, MainTable["SITUACAO"].AsString() != "F");
    HabilitaDataEntrega();
    DBLookupComboBox2.SetEnabled(check_outro.Checked());
    B_Local_Entrega.SetEnabled(check_outro.Checked());
    btnCalcular.SetEnabled(MainTable["FECHADO"].AsInteger() != 1 && !Q_Item_Pedido.IsEmpty());
}

// Runs after the locks of HabilitaEdicaoPedido, so the four memos stay writable even on a closed
// order, provided that it comes from a network distribution.
void TF_DigitacaoPedidoDetalhe::HabilitaObservacoesDistribuicao()
{
    if (PedidoOrigemDistribuicaoRede())
        for (TDBMemo* memo : {&DBMemo1, &DBMemo2, &DBMemo3, &DBMemo5})
            memo->SetEnabled(true);
}

void TF_DigitacaoPedidoDetalhe::ValidaFecharAutomatico()
{
    // The stored row, since another user may have put the order on a load list meanwhile.
    const auto gravado = CriaQuery(sql::PedidoGravado, DoPedido({"SEQUENCIAL_PEDIDO"}));
    // The button's caption serves as the state: "&Fechar", set by HabilitaEdicaoPedido, means that
    // the order is open. Changing that text in one place only would stop the automatic closing. An
    // order without a load list number above 0 is left alone.
    if (B_FecharPedido.Caption() != "&Fechar" || gravado.IsEmpty() || gravado["SEQUENCIAL_ROMANEIO"].AsInteger() <= 0)
        return;
    if (!MainTable->Editing())
        MainTable->Edit();
    B_FecharPedidoClick(false);
}

// Holds only for an order derived from another, and only while none of its own invoices is
// authorised.
bool TF_DigitacaoPedidoDetalhe::PermiteAlterarPedidoCliente()
{
    // NOTA_SAIDA of the header counts the invoices; the test is on the order's own invoices.
    return !MainTable["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull() &&
           !Existe(sql::NotaAutorizadaDoPedido, DoPedido({"SEQUENCIAL_PEDIDO"}));
}

void TF_DigitacaoPedidoDetalhe::GravaObservacoesPedido(bool excluindo)
{
    // While deleting, the observations are not posted, and without a pending edit there is nothing
    // to post.
    if (!excluindo && Lista.Q_Observacoes.Editing())
        Lista.Q_Observacoes.Post();
}

bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(const Variant& categoriaPedido)
{
    if (!ConsultaSefazHabilitada("PEDIDO", MainTable["ID_ENTIDADE_CLIENTE"], MainTable["CODIGO_EMPRESA"]))
        return false;
    // Category 0 needs no lookup and counts as subject to the query; any other must be found by
    // CategoriaConsultaSefaz. The customer and the company have already been tested above.
    return categoriaPedido.AsInteger() == 0 ||
           Existe(sql::CategoriaConsultaSefaz, {{"CATEGORIA_PEDIDO", categoriaPedido}});
}
