/*
 * Builds the order screen and, at each showing, fits it to the order current in MainTable. The
 * constructor wires the sections once; FormShow then reads parameters, resets the state left by
 * the order before, opens the customer and the lines, and decides what is visible and editable.
 * Its steps depend on their order, since later ones read captions, flags and rows that earlier
 * ones set. The acceptance flags it resets are shared with the fields' exits, and the last
 * functions use them to open the item form or to find the field still pending.
 */
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.sql.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/liberacao/U_LiberacaoPreco.h"

using sql = U_DigitacaoPedidoDetalhe_sql;

// The two go together because a look-up left enabled beside a locked edit would still let another
// code be chosen.
void LiberaCampo(TControl& edit, TControl& button, bool livre)
{
    edit.SetEnabled(livre);
    button.SetEnabled(livre);
}

TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe() : TF_DetailGrid5("Detalhe Pedido")
{
    Arrange();
    B_Sair.SetHint("Fechar a janela");
    LigaAgente();
    LigaCliente();
    LigaCategoria();
    LigaTabelaPreco();
    LigaPagamento();
    LigaEntrega();
    LigaFrete();
    LigaGravacao();
    LigaFechamento();
    LigaItens();
    LigaAcoes();
    LigaMix();
    LigaLimites();
    LigaCartao();
    LigaDistribuicao();
    LigaSituacao();
    PageControl1.OnChange = {this, &TF_DigitacaoPedidoDetalhe::PageControl1Change};
    OnCommit = [this](bool excluindo) { GravaObservacoesPedido(excluindo); };
    // Kept, unshown, for the release of a line's price; it dies with the screen.
    F_LiberacaoPreco.Create(*this);
}

NamedValues TF_DigitacaoPedidoDetalhe::DoPedido(std::initializer_list<const char*> colunas) const
{
    NamedValues valores;
    for (const char* coluna : colunas)
        valores.push_back({coluna, MainTable[coluna]});
    return valores;
}

void TF_DigitacaoPedidoDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    // The delivery date's line is captioned by the box that opens it, and a date it cannot take is told in its words.
    MainTable["DATA_ENTREGA"].DisplayLabel = CheckBox1.Caption();
    // Kept in pedidoNovo as well, because storing the header for a first line ends the insert
    // state, while leaving without lines must still know that the order began as new.
    const bool novo = MainTable->Inserting();
    pedidoNovo = novo;
    const Variant empresa = MainTable["CODIGO_EMPRESA"];

    vProducaoSobEncomenda = Lista.Q_Empresa["UTILIZA_PRODUCAO_ENCOMENDA"].AsInteger() == 1;
    const bool multiTabela = LeConfiguracao("MULTI_TABELA_APP_PEDIDO").AsInteger() == 1;
    for (const char* coluna : {"NUMERO_TABELA", "DESCRICAO_TABELA"})
        cxGridItens[coluna].SetVisible(multiTabela);
    // The statement has to be in place before AtualizaSituacaoCliente reopens this query further
    // down.
    Q_Credito_Cliente.SetSQL(SqlCreditoCliente());
    Lista.Q_Observacoes.Reopen(DoPedido({"SEQUENCIAL_PEDIDO"}));
    Lista.Q_Observacoes.Edit();
    GravaJunto(Lista.Q_Observacoes);
    ValidaIndiceDolar();
    vExigeInfPedidoCompraXML = vExigeInfQtdeAuxiliar = 0;
    GravandoPedido = false;
    permiteFechar = exibeMensagem = true;
    // At most one of these two flags is true: with a variation of 1, type "P" negotiates the
    // quantity for the whole order and "I" for each line. A variation of 2 leaves both false,
    // whatever the type.
    Lista.vExibirQtdeNegociadaMixProduto =
        MainTable["TIPO_QTDE_NEGOCIADA"].AsString() == "P" && MainTable["VARIACAO_UNIDADE_VENDIDA"].AsInteger() == 1;
    Lista.vQtdeNegociadaPorItem =
        MainTable["TIPO_QTDE_NEGOCIADA"].AsString() == "I" && MainTable["VARIACAO_UNIDADE_VENDIDA"].AsInteger() == 1;

    // No state is looked up for a new order, so the comparison with "EX" fails and the export tab
    // is hidden at this point.
    vUf_Cliente = novo ? QString() : BuscaCampo("TALVO_FIN.CLIENTE", "UF", "CODIGO_CLIENTE", DBEdit4.Text()).AsString();
    Tab_Exp.SetTabVisible(vUf_Cliente == "EX");
    ConfiguraAbasCategoria();
    DefineGravacaoItens();

    const bool cortes = Parametro("CORTE_AUTOMATICO_PEDIDO").AsInteger() != 0;
    // Buttons and popup entries are different control types, hence two loops for the same
    // parameter. A change to one belongs in the other too, or the menu would offer what the
    // toolbar hides.
    for (TSpeedButton* corte : {&btnListaCortesProdutos, &btnCortarProdutoPedido}) {
        corte->SetVisible(cortes);
        corte->SetEnabled(cortes);
    }
    for (TMenuItem* corte : {&ListaCortes1, &CortarProduto1}) {
        corte->SetVisible(cortes);
        corte->SetEnabled(cortes);
    }
    gbObsCorpo.SetVisible(Parametro("PED_EXIBIR_OBS_CORPO").AsInteger() == 1);
    gbObsFaturamento.SetVisible(Parametro("PED_EXIBIR_OBS_FATURAMENTO").AsInteger() == 1);

    vFiltroCategoriaVenda =
        BuscaCampo("TALVO_VEN.PARAMETROS", "FILTRO_CATEGORIA_PEDIDO", "CODIGO_EMPRESA", empresa).AsInteger();
    vFiltro_digitacao_pedido =
        BuscaCampo("TALVO_VEN.PARAMETROS", "FILTRO_DIGITACAO_PEDIDO", "CODIGO_EMPRESA", empresa).AsString();
    vCota_Estoque_Segmentar =
        BuscaCampo("TALVO_VEN.PARAMETROS", "COTA_ESTOQUE_SEGMENTAR", "CODIGO_EMPRESA", empresa).AsString();
    Panel_EquipeVenda.SetVisible(vFiltro_digitacao_pedido == "E");
    // Typing starts at the sales team where that panel is shown, otherwise at the agent. The cast
    // only gives both branches one pointer type.
    SetActiveControl(Panel_EquipeVenda.Visible() ? static_cast<TControl*>(&dbEquipeVenda) : &DBEdit1);
    limite_itens_pedido = LeConfiguracao("LIMITE_ITENS_PEDIDO").AsInteger();
    pnlNumeroReservado.SetVisible(false);
    vUtilizaReplicacaoDados = LeConfiguracao("UTILIZA_REPLICACAO_DADOS").Or(0).AsInteger();
    vUtilizaLimiteCreditoRpl = Parametro("UTILIZA_LIMITE_CREDITO_RPL").AsInteger();
    vcodClienteAntigo = MainTable["CODIGO_ENTIDADE_CLIENTE"].Value();
    pnlOrdem.SetVisible(Lista.vGerarRomaneioPedido == 0);

    // Stored orders start with these at false too, so the item form does not open by itself until
    // the fields have been accepted in this showing.
    Agente_OK = Cliente_OK = Categoria_OK = TabelaPreco_OK = CondicaoPagamento_OK = EspeciePagamento_OK = Secao_OK =
        false;
    NotaDevolucao_Ok = QuantidadePrevista_OK = true;
    // Only export layout 3 makes the delivery date something that has to be accepted; with any
    // other value it does not hold back the item form.
    DataEntrega_OK = Parametro("LAYOUT_EXPORTACAO_DADOS").AsInteger() != 3;
    // The category is locked in situation "F" and in an order that carries an origin order.
    LiberaCampo(DBEdit3, B_Categoria,
                MainTable["SITUACAO"].AsString() != "F" && MainTable["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull());
    Panel_Secao.SetVisible(false);

    if (!novo) {
        Visualiza_Descontos();
        vExigeInfQtdeAuxiliar = MainTable["INFORMAR_QTDE_AUX_MOV_ESTOQUE"].AsInteger();
        ConfiguraNumeroReservado();
        // Comes before the caption and the network's figures, which both depend on the customer
        // row read here.
        ReabreCliente();
        lbLimitePedido.SetCaption(Q_Cliente["TIPO_LIMITE_PEDIDO"].AsString() == "D" ? "Limite p/ Dia"
                                                                                    : "Limite p/ Pedido");
        if (!Q_Cliente.IsEmpty())
            ExibeLimiteRede();
    } else {
        TabSheet1.SetTabVisible(false);
        // Placed after ConfiguraAbasCategoria, so that a new order starts without the remittance
        // tab whatever was decided there.
        tabRemessaContaOrdem.SetTabVisible(false);
    }
    ReabreLocalEntrega();
    // Cleared before the customer's situation is read, since a history refreshed for the order
    // shown before says nothing about this one.
    vExecutouAtualizacaoLimiteCredCliente = false;
    if (!novo)
        AtualizaSituacaoCliente();
    // The lines must be open before ConfiguraBotoesItens, which reads EXPEDIDO from the current
    // one.
    ReabreItens();
    sair = false;
    // Here the field tells only whether the condition admits a species of the customer, so it is 1
    // even when several are admitted.
    if (!novo)
        especie_pagamento_cliente =
            Existe(sql::EspeciePermitidaCliente, DoPedido({"CODIGO_CLIENTE", "SEQUENCIAL_CONDICAO_PAGAMENTO"})) ? 1 : 0;

    // The box follows the order shown, also when it has no date: a tick left from the order before "&Novo" would
    // have the save judge the deadline of a delivery date that nobody typed.
    CheckBox1.SetChecked(!MainTable["DATA_ENTREGA"].IsNull());
    // Has to follow the tick above: with the box unchecked it clears the date, so a box left
    // unticked by another order would erase a stored one.
    HabilitaDataEntrega();
    btnHabilitaPedido.SetEnabled(MainTable["SITUACAO_SINTEGRA"].AsString() == "N");
    txtSituacaoConsultaSefaz.SetCaption(MainTable["DESCRICAO_SITUACAO_SINTEGRA"].AsString());
    const bool frete =
        Parametro("UTILIZA_FRETE_PEDIDO").AsInteger() == 1 && SelectValue(sql::VisualizaFretePedido).AsInteger() == 1;
    chkCobrarFrete.SetVisible(frete);
    edtValorFrete.SetVisible(frete);
    ConfiguraBotoesItens();
    PreencheRepresentanteConectado();
    TabFretes.SetTabVisible(true);

    HabilitaRepresentanteCliente();
    B_Altera.SetEnabled(true);
    cxGridItens["QUANTIDADE_EXPEDIDO"].SetVisible(false);
    // If the check raises an exception, the box is hidden and the order still opens.
    try {
        gbConsultaSefaz.SetVisible(ativaConsultaSEFAZ(MainTable["SEQUENCIAL_CATEGORIA_PEDIDO"]));
    } catch (const Exception&) {
        gbConsultaSefaz.SetVisible(false);
    }
    Q_Item_Pedido.First();
    v_codigo_pais_empresa = LeConfiguracao("CODIGO_PAIS_EMPRESA").AsInteger();
    v_total_itens_nota = LeConfiguracao("TOTAL_ITENS_NOTA").AsInteger();
    pnlNotaDevolucao.SetVisible(!novo && !MainTable["NOTA_DEVOLUCAO"].IsNull());
    // Replaces the initial true: an order that shows its returned invoice has to have that field
    // accepted first.
    NotaDevolucao_Ok = !pnlNotaDevolucao.Visible();

    VerificaOrdemTransferencia(MainTable["SEQUENCIAL_PEDIDO"]);
    BloqueiaPedidoOrdemTransferencia();
    // Must run before the price release button is set below, because that button takes the caption
    // "&Fechar" as the sign of an open order. Changing the caption's text means changing that test
    // as well.
    AtualizaBotaoFecharPedido();
    vPERMITE_LIBERAR_PRECO_VENDA = SelectValue(sql::PermiteLiberarPreco).AsInteger() == 1;
    for (const char* coluna : {"QUANTIDADE_ITEM_FATOR", "PRECO_MINIMO"})
        cxGridItens[coluna].SetVisible(MainTable["VARIACAO_UNIDADE_VENDIDA"].AsInteger() > 0);
    btnLiberarPrecoVenda.SetEnabled(B_FecharPedido.Caption() == "&Fechar" &&
                                    MainTable["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull());
    btnLiberarPrecoVenda.SetVisible(vPERMITE_LIBERAR_PRECO_VENDA);
    AtualizaPrecoMinimoItens();

    const bool distribuicao = MainTable["DISTRIBUICAO_REDE"].AsInteger() == 1;
    ckbDistribuicaoRede.SetChecked(distribuicao);
    tabDistribuicaoRede.SetTabVisible(distribuicao);
    if (distribuicao)
        MontaGradeDistribuicaoRede();

    HabilitaEdicaoPedido();
    atualizaCorSituacaoPedido();
    CarregaModalidadeFretePadrao();
    // Called by hand, as if the list had just been closed, so that the charge box follows the
    // modality proposed one line earlier.
    dblkModalidadeFreteCloseUp();
    ConfiguraCreditoCliente();
    // This lock and the purchase-order number below come after HabilitaEdicaoPedido, so that its
    // general decision does not undo them.
    if (Parametro("BUSCA_ESPECIE_COBRANCA_VENDA").AsInteger() == 1)
        LiberaCampo(DBEdit11, B_EspeciePagamento, false);
    if (PermiteAlterarPedidoCliente())
        HabilitaCampo(DBEdit12, true);
    PageControl1.SetActivePage(Tab_Produto);
    pnlSituacaoPagamento.SetVisible(MainTable["TIPO_ESPECIE_COBRANCA"].AsString() == "CT");
    vValidarCotaEstoqueComercial = MainTable["UTILIZA_COTA_ESTOQUE"].AsInteger() == 1;

    pcEntrega.SetActivePage(TbS_Local);
    // Hidden first, so that the tab does not linger from another order; it returns only for a
    // redelivery that has history rows.
    TbS_HistoricoReentrega.SetTabVisible(false);
    if (MainTable["REENTREGA"].AsInteger() == 1) {
        Q_HistoricoReentrega.Close();
        Q_HistoricoReentrega.Open();
        TbS_HistoricoReentrega.SetTabVisible(!Q_HistoricoReentrega.IsEmpty());
        cxGrid_HistoricoReentrega.SetEnabled(!Q_HistoricoReentrega.IsEmpty());
    }
    HabilitaObservacoesDistribuicao();
}

void TF_DigitacaoPedidoDetalhe::ConfiguraBotoesItens()
{
    // With this method the buttons keep the state they already have.
    if (LeConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_C")
        return;
    const bool faturado =
        MainTable["CONDICAO_PEDIDO"].AsString() == "FATURADO" || MainTable["PEDIDO_REFATURADO"].AsInteger() == 1;
    bool livre = !faturado;
    // Form "R" replaces the invoiced test instead of adding to it. Without a seal the lines are
    // free even if CONDICAO_PEDIDO is "FATURADO"; with a seal and MODO_EMBARQUE 1 they are free
    // unless SITUACAO_PED is "Faturado" or the order was invoiced again.
    if (LeConfiguracao("FORMA_FATURAMENTO").AsString() == "R")
        livre = MainTable["NUMERO_LACRE"].IsNull() ||
                (MainTable["MODO_EMBARQUE"].AsInteger() > 0 && MainTable["SITUACAO_PED"].AsString() != "Faturado" &&
                 MainTable["PEDIDO_REFATURADO"].AsInteger() != 1);
    // B_Altera is not touched here, and FormShow enables it shortly after this call, so locking
    // inclusion and deletion does not by itself lock changes.
    if (!livre) {
        B_Adiciona.SetEnabled(false);
        B_Exclui.SetEnabled(false);
        return;
    }
    B_Adiciona.SetEnabled(true);
    B_Altera.SetEnabled(true);
    // Judges the current line only: a positive EXPEDIDO keeps it from being deleted.
    B_Exclui.SetEnabled(Q_Item_Pedido["EXPEDIDO"].AsInteger() <= 0);
}

// One setting shows the button and another enables it, so a user without permission can still see
// it, disabled, with the hint telling why.
void TF_DigitacaoPedidoDetalhe::ConfiguraCreditoCliente()
{
    const auto credito = CriaQuery(sql::Q_ValidaBotaoSolicitaCredito, DoPedido({"CODIGO_EMPRESA"}));
    const bool podeSolicitar = credito["SOLICITAR_CREDITO"].AsInteger() == 1;
    B_SolicitaCredito.SetVisible(credito["ATIVAR_CONTROLE_ANALI_CREDITO"].AsInteger() == 1);
    B_SolicitaCredito.SetEnabled(podeSolicitar);
    B_SolicitaCredito.SetHint(podeSolicitar ? "Criar Solicitação de Crédito"
                                            : "Você não possui permissão para Solicitar Crédito!");
}

void TF_DigitacaoPedidoDetalhe::FormActivate()
{
    TF_DetailGrid5::FormActivate();
    // The counterpart of the lock in FormShow: where the parameter is 1 the species cannot be
    // typed, and only where it is 0 is a stored order's species checked.
    if (!MainTable->Inserting() && Parametro("BUSCA_ESPECIE_COBRANCA_VENDA").AsInteger() == 0)
        VerificaEspecieAutorizada();
}

void TF_DigitacaoPedidoDetalhe::PageControl1Change()
{
    PageControl1.SetFocus();
    const bool faturado = !MainTable["DATA_FATURAMENTO"].IsNull();
    DBMemo5.SetEnabled(!faturado);
    DBMemo2.SetEnabled(!faturado);
    if (tabDistribuicaoRede.IsCurrent())
        MontaGradeDistribuicaoRede();
    // Read again at each visit to the tab, so commissions changed meanwhile are shown.
    if (tabComissao.IsCurrent())
        Q_ItemComissao.Reopen({{"SEQUENCIAL_PEDIDO", Q_Item_Pedido["SEQUENCIAL_PEDIDO"].Value()}});
    HabilitaObservacoesDistribuicao();
}

// The category, table, payment-condition, species and delivery-date exits open the item form on these flags; only the
// customer's exit also waits for the section (`Secao_OK`), which a customer with commercial sections chooses after it.
bool TF_DigitacaoPedidoDetalhe::CabecalhoCompleto() const
{
    return Agente_OK && Cliente_OK && Categoria_OK && TabelaPreco_OK && CondicaoPagamento_OK && EspeciePagamento_OK &&
           NotaDevolucao_Ok && DataEntrega_OK && QuantidadePrevista_OK;
}

void TF_DigitacaoPedidoDetalhe::IncluiItemSeCompleto()
{
    // The button's state is asked explicitly because calling OnClick directly would run the
    // handler even while inclusion is locked.
    if (CabecalhoCompleto() && B_Adiciona.Enabled())
        B_Adiciona.OnClick();
}

void TF_DigitacaoPedidoDetalhe::FocaCampoPendente()
{
    // The order of this table is the order in which pending fields are offered. Unlike
    // CabecalhoCompleto it includes the section: with agent and customer accepted and the section
    // pending but its panel hidden, DBEdit9 cannot take the focus and the category is next.
    const std::pair<bool, TControl*> campos[]{{Agente_OK, &DBEdit1},
                                              {Cliente_OK, &DBEdit4},
                                              {Secao_OK, &DBEdit9},
                                              {Categoria_OK, &DBEdit3},
                                              {TabelaPreco_OK, &DBEdit5},
                                              {CondicaoPagamento_OK, &DBEdit6},
                                              {EspeciePagamento_OK, &DBEdit11},
                                              {NotaDevolucao_Ok, &DBNotaDevolucao},
                                              {DataEntrega_OK, &CheckBox1},
                                              {QuantidadePrevista_OK, &edtQuantidadePrevista}};
    for (const auto& [aceito, campo] : campos)
        if (!aceito && campo->CanFocus())
            return campo->SetFocus();
}

void FocaPrimeiro(std::initializer_list<TControl*> controles)
{
    for (TControl* controle : controles)
        if (controle->CanFocus())
            return controle->SetFocus();
}

void TF_DigitacaoPedidoDetalhe::FocaCabecalho()
{
    // The later entries are fallbacks for when the agent is locked and the team hidden; if none
    // can take the focus, it stays where it is.
    FocaPrimeiro({&DBEdit1, &dbEquipeVenda, &Panel_AgenteCliente, &PageControl1});
}

void TF_DigitacaoPedidoDetalhe::HabilitaAgenteCliente(bool livre)
{
    LiberaCampo(DBEdit1, b_representante, livre);
    LiberaCampo(DBEdit4, B_Cliente, livre);
}
