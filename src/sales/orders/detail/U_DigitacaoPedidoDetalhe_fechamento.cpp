// Closing and reopening the order, enabling it without the tax registration, and the transfer-order lock.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_fechamento.sql.h"

#include "frame/dialogs/U_Login_Confirmacao.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/detail/U_MotivoSintegra.h"

using sql = U_DigitacaoPedidoDetalhe_fechamento_sql;

// Closes and reopens the order from one button, whose caption decides the direction, and also
// enables an order by hand and locks those that came from a transfer. On closing,
// B_FecharPedidoClick validates first and FecharPedido then saves, checks the lines and marks the
// order; ReabrirPedido makes its checks before it writes anything. Either way
// AtualizaBotaoFecharPedido derives the caption from FECHADO again. GravandoPedido,
// FechandoPedido, sair, permiteFechar and exibeMensagem are shared with saving and leaving the
// screen, so a step that is cut short must leave them right.
void TF_DigitacaoPedidoDetalhe::LigaFechamento()
{
    B_FecharPedido.OnClick = [this] { B_FecharPedidoClick(); };
    btnHabilitaPedido.OnClick = {this, &TF_DigitacaoPedidoDetalhe::btnHabilitaPedidoClick};
}

void TF_DigitacaoPedidoDetalhe::B_FecharPedidoClick(bool peloBotao)
{
    // The button and the screen follow the order's state however the close or the reopening ended, a refusal too.
    const Finally atualiza{[this] {
        // Has to come first: the price button below is enabled according to the caption set here.
        AtualizaBotaoFecharPedido();
        Q_Item_Pedido.AfterScroll(Q_Item_Pedido);
        btnLiberarPrecoVenda.SetEnabled(B_FecharPedido.Caption() == "&Fechar" &&
                                        MainTable["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull());
        atualizaSituacao();
        // The freight controls depend on FECHADO, so they are worked out again after its change.
        dblkModalidadeFreteCloseUp();
        if (FEdicaoDoRomaneio)
            B_Novo.SetEnabled(false);
    }};
    if (B_FecharPedido.Caption() != "&Fechar")
        ReabrirPedido();
    else {
        // A store quantity still in edit is posted before the checks; if it exceeds the line, its
        // BeforePost refuses it and the close stops here.
        if (MainTable["DISTRIBUICAO_REDE"].AsInteger() == 1 && Q_ItemDistribuicaoRede.Editing())
            Q_ItemDistribuicaoRede.Post();
        // Must be set before the validation, which enforces the minimum value only while saving or
        // closing. With a minimum of 500 and an order of 450, it can then abort before
        // FecharPedido is reached.
        FechandoPedido = true;
        ValidaPedidoMinimoEspecie();
        GeraSuperLinkCartao();
        FecharPedido();

        // Only the user's own click tells what became of the distribution and leaves the screen; a close made on the
        // way by saving, starting a new order or leaving goes on with that step.
        if (peloBotao && MainTable["FECHADO"].AsInteger() == 1 && MainTable["DISTRIBUICAO_REDE"].AsInteger() == 1) {
            // Read again from the database, since the situation may have changed with the close.
            Q_BuscaSituacao.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
            const QString situacao = Q_BuscaSituacao["SITUACAO_PED"].AsString();
            if (situacao == "Pendente")
                Warn("Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no momento "
                     "da aprovação a distribuição será gerada automativamente!");
            else if (situacao == "Cancelado")
                Inform("Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado.");
            Close();
        }
    }
}

// The close itself happens only for a header in edit, and leaves it in edit. The first save stores
// what was typed before the checks and the SQL use it; the second stores what was set after them.
void TF_DigitacaoPedidoDetalhe::FecharPedido()
{
    // Run however the close ends: the header was saved before any check could refuse it.
    const Finally fim{[this] {
        AtualizaPrecoMinimoItens();
        exibeMensagem = false;
    }};
    // PerguntaFecharPedido calls this method without the button's handler, so a pending store
    // quantity is posted here as well.
    if (Q_ItemDistribuicaoRede.State() == DataSetState::Edit)
        Q_ItemDistribuicaoRede.Post();
    if (MainTable->Editing()) {
        if (!CheckBox1.Checked())
            MainTable["DATA_ENTREGA"].Clear();
        Grava();
        // The save ends the edit; it is resumed at once so that a refusal below leaves the header
        // open for correction.
        MainTable->Edit();

        if (tabRemessaContaOrdem.TabVisible() && MainTable["CODIGO_CLIENTE_REMESSA"].AsInteger() <= 0)
            Refuse("Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor verifique.");
        // The lines are reloaded once before the order is refused as empty, in case they are
        // merely not loaded.
        if (Q_Item_Pedido.IsEmpty())
            ReabreItens();
        if (Q_Item_Pedido.IsEmpty())
            Refuse("Atenção! É Necessário informar os itens do pedido.");

        const bool mix = Lista.vExibirQtdeNegociadaMixProduto;
        if (mix) {
            // The exit handler is called by hand because the field may still have the focus, and
            // its work must be done before the comparison.
            edtQuantidadePrevista.OnExit();
            if (MainTable["QUANTIDADE_PREVISTA"].AsFloat() > Q_Item_Pedido["TOTAL_QUANTIDADE_ITEM"].AsFloat())
                Refuse("Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a Quantidade "
                       "Prevista para realizar o Fechamento do Pedido!",
                       Msg::Error);
        }

        const bool encomenda = vProducaoSobEncomenda && Q_Item_Pedido["TOTAL_PRODUTO_ENCOMENDA"].AsFloat() > 0;
        // PL is sent only when production to order is switched on and the lines hold such
        // products; otherwise ES.
        ExecSQL(sql::FechaPedido, {{"SEQUENCIAL_PEDIDO", MainTable["SEQUENCIAL_PEDIDO"]},
                                   {"SITUACAO_PRODUCAO", encomenda ? "PL" : "ES"}});
        // The check above let through only a planned quantity not greater than the total, and the
        // plan now takes the actual total. A total of 120.5 becomes 120, because halves go to the
        // even number.
        if (mix)
            MainTable["QUANTIDADE_PREVISTA"] = RoundHalfEven(Q_Item_Pedido["TOTAL_QUANTIDADE_ITEM"].AsFloat());

        Grava();
        MainTable->Edit();
        // Marked on the record in edit, so that the button and the freight fields, which read
        // FECHADO, take the order as closed.
        MainTable["FECHADO"] = 1;
        btnCalcular.SetEnabled(false);
        B_FecharPedido.SetCaption("&Reabrir");
    }
}

// The refusals all come before the first statement that writes, so a refused order stays closed in
// the database.
void TF_DigitacaoPedidoDetalhe::ReabrirPedido()
{
    // However the reopening ends; the click then sets the caption from the order as it stands.
    const Finally fim{[this] {
        B_FecharPedido.SetCaption("&Fechar");
        exibeMensagem = true;
    }};
    if (MainTable->Editing()) {
        const Variant pedido = MainTable["SEQUENCIAL_PEDIDO"];
        const QString numero = MainTable["NUMERO_PEDIDO"].AsString();
        if (SelectValue(sql::PermiteReabrir).AsInteger() != 1)
            Refuse("Atenção! Usuário sem permissão para Reabrir pedido. Verifique!");
        // Both conditions are needed: an order of type CT whose CARTAO_SITUACAO is still empty can
        // be reopened.
        if (SelectValue(sql::TipoEspecie, DoPedido({"ID_ESPECIE_COBRANCA"})).AsString() == "CT" &&
            !MainTable["CARTAO_SITUACAO"].IsNull())
            Refuse("Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por "
                   "meio de Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora do "
                   "Cartão!",
                   Msg::Error);
        if (Existe(sql::OrdemTransferencia, {{"SEQUENCIAL_PEDIDO", pedido}}))
            Refuse("Operação não permitida! O Pedido " + numero +
                       " é proveniente de uma transferência e não pode ser alterado nesta tela.",
                   Msg::Error);
        if (Existe(sql::RomaneioLacrado, {{"SEQUENCIAL_PEDIDO", pedido}}))
            Refuse("Operação não permitida! O Pedido " + numero + " já teve seu romaneio encerrado ao receber o lacre.",
                   Msg::Error);

        // An order already split over the stores has its own statement; its controls are not
        // enabled and the Revalidar statement is not run.
        if (DistribuicaoRedeGerada()) {
            ExecSQL(sql::ReabreDistribuicao, {{"SEQUENCIAL_PEDIDO", pedido}});
            MainTable["FECHADO"] = 0;
        } else {
            ExecSQL(sql::ReabrePedido, {{"SEQUENCIAL_PEDIDO", pedido}});
            MainTable["FECHADO"] = 0;
            // An order with an origin gets back only the delivery date panel, while one without an
            // origin has the whole screen enabled.
            if (MainTable["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull()) {
                HabilitaControles(*this, true);
                cxGridItens.SetEnabled(true);
                HabilitaControles(Panel2, true);
            } else
                HabilitaControles(pnlDataEntrega, true);
            ExecSQL(sql::Revalidar, {{"PEDIDO", pedido}});
            if (!MainTable->Editing())
                MainTable->Edit();
        }
        btnCalcular.SetEnabled(false);
    }
}

void TF_DigitacaoPedidoDetalhe::AtualizaBotaoFecharPedido()
{
    const bool fechado = MainTable["FECHADO"].AsInteger() == 1;
    gbQtdeNegociadaMixProduto.SetVisible(MainTable["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull() &&
                                         Lista.vExibirQtdeNegociadaMixProduto);
    if (gbQtdeNegociadaMixProduto.Visible()) {
        // The planned quantity must be above zero only while its box is visible; with the box
        // hidden the flag is simply true, so nothing waits for a value that cannot be typed.
        QuantidadePrevista_OK = MainTable["QUANTIDADE_PREVISTA"].AsFloat() > 0;
        btnCalcular.SetEnabled(!fechado && !Q_Item_Pedido.IsEmpty());
        HabilitaCampo(edtQuantidadePrevista, !fechado);
    } else
        QuantidadePrevista_OK = true;
    B_FecharPedido.SetCaption(fechado ? "&Reabrir" : "&Fechar");
}

void TF_DigitacaoPedidoDetalhe::ValidaPedidoCliente()
{
    if (vExigeInfPedidoCompraXML != 1 || Q_Item_Pedido.IsEmpty())
        return;
    // Moving the focus on makes the field hand its text to the record, which is read next.
    if (DBEdit12.Focused())
        SelectNext();
    const QString pedidoCliente = MainTable["PEDIDO_CLIENTE"].AsString();
    // The text S/N counts as missing, just like a blank.
    if (!IsBlank(pedidoCliente) && pedidoCliente != "S/N") {
        sair = permiteFechar = true;
        return;
    }
    // The flags are reset before Refuse, which ends the method and the save that called it;
    // B_GravaClick would not reach its own reset of GravandoPedido.
    GravandoPedido = sair = permiteFechar = false;
    Refuse("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!", Msg::Error);
}

void TF_DigitacaoPedidoDetalhe::btnHabilitaPedidoClick()
{
    if (SelectValue(sql::LiberaSemSintegra).AsInteger() != 1)
        Refuse("Usuário sem permissão para Habilitar o Pedido");
    if (!ConfirmaLogin())
        return;

    // The field, the caption and the button are remembered so that a failed attempt can be undone
    // on the screen.
    const Variant situacaoAnterior = MainTable["SITUACAO_SINTEGRA"];
    const QString textoAnterior = txtSituacaoConsultaSefaz.Caption();
    const bool botaoAnterior = btnHabilitaPedido.Enabled();
    // Holds the first failure while the save below is still tried; a later one does not replace
    // it.
    std::exception_ptr erro;
    try {
        const auto motivo = F_MotivoSintegra.Scoped();
        motivo->ShowModal();
        if (motivo->ok) {
            txtSituacaoConsultaSefaz.SetCaption("HABILITADO PELO USUÁRIO");
            if (!MainTable->Editing())
                MainTable->Edit();
            MainTable["SITUACAO_SINTEGRA"] = "F";
            RegistraOcorrenciaHabilitacao(motivo->Memo1.Text(), MainTable["CODIGO_CLIENTE"]);
            btnHabilitaPedido.SetEnabled(false);
        }
    } catch (...) {
        erro = std::current_exception();
    }

    bool gravado = false;
    try {
        Grava();
        // Set between the save and the return to edit, so that a failure of Edit is not mistaken
        // for a failed save.
        gravado = true;
        MainTable->Edit();
    } catch (...) {
        if (!erro)
            erro = std::current_exception();
    }
    if (!erro)
        return;
    // A failure is shown rather than ended in silence: the user would take the order for enabled. Unless the order
    // was saved as enabled, the screen says again what the database holds.
    if (!gravado || MainTable["SITUACAO_SINTEGRA"].AsString() != "F") {
        if (MainTable->Editing())
            MainTable["SITUACAO_SINTEGRA"] = situacaoAnterior;
        txtSituacaoConsultaSefaz.SetCaption(textoAnterior);
        btnHabilitaPedido.SetEnabled(botaoAnterior);
    }
    std::rethrow_exception(erro);
}

void TF_DigitacaoPedidoDetalhe::RegistraOcorrenciaHabilitacao(const QString& motivo, const Variant& cliente)
{
    ExecSQL(sql::RegistraOcorrencia, {{"CODIGO_CLIENTE", cliente}, {"HISTORICO", motivo}});
}

// Must run before BloqueiaPedidoOrdemTransferencia, which only reads the flag stored here.
void TF_DigitacaoPedidoDetalhe::VerificaOrdemTransferencia(const Variant& pedido)
{
    v_gerado_automatico_ordem_transferencia = Existe(sql::OrdemTransferencia, {{"SEQUENCIAL_PEDIDO", pedido}});
}

void TF_DigitacaoPedidoDetalhe::BloqueiaPedidoOrdemTransferencia()
{
    if (!v_gerado_automatico_ordem_transferencia)
        return;
    // Everything is disabled first and the exit button enabled afterwards; in the other order the
    // user could not leave by it.
    HabilitaControles(*this, false);
    B_Sair.SetEnabled(true);
    Inform("Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é permitido "
           "visualizar os dados");
}
