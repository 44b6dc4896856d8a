// The customer of the order: its check against the agent and the region, what it proposes for the rest of the header,
// and its credit situation.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_cliente.sql.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

using sql = U_DigitacaoPedidoDetalhe_cliente_sql;

namespace {

// Blank or non-numeric codes become 0, so a filter built from them receives a number: an empty
// text gives 0, "15" gives 15.
Variant ComoInteiro(const Variant& codigo)
{
    return StrToIntDef(codigo.AsString(), 0);
}

} // namespace

// Wires the customer field: entering it remembers the code held at that moment, and leaving it
// runs DBEdit4Exit, which compares that code with the new one to tell whether the customer
// changed.
void TF_DigitacaoPedidoDetalhe::LigaCliente()
{
    Q_Cliente.SetSQL(sql::Q_Cliente);
    Q_Cliente.AfterOpen = [this](TDataSet&) { Q_ClienteAfterOpen(); };
    DBEdit4.SetLookupButton(B_Cliente);
    B_Cliente.OnClick = {this, &TF_DigitacaoPedidoDetalhe::B_ClienteClick};
    DBEdit4.OnEnter = [this] { vcodClienteAntigo = MainTable["CODIGO_ENTIDADE_CLIENTE"].Value(); };
    DBEdit4.OnExit = {this, &TF_DigitacaoPedidoDetalhe::DBEdit4Exit};
    DBEdit4.OnKeyDown = [this](KeyEvent& key) {
        if (!key.Is(Qt::Key_Escape))
            return;
        // Escape is consumed here and used to go back to the agent, or to the panel that holds it
        // if the agent field cannot be the target.
        key.Swallow();
        FocaPrimeiro({&DBEdit1, &Panel_AgenteCliente});
    };
}

// Both keys come from the order, so the company and the customer must be in the record before this
// is called. The reopening also fires Q_ClienteAfterOpen.
void TF_DigitacaoPedidoDetalhe::ReabreCliente()
{
    Q_Cliente.Reopen(
        {{"CODIGO_ENTIDADE", MainTable["CODIGO_ENTIDADE_CLIENTE"]}, {"CODIGO_EMPRESA", MainTable["CODIGO_EMPRESA"]}});
}

void TF_DigitacaoPedidoDetalhe::Q_ClienteAfterOpen()
{
    // Refreshing the same customer leaves the fields as its exit step set them.
    const Variant cliente = Q_Cliente.IsEmpty() ? Variant() : Q_Cliente["CODIGO_CLIENTE"].Value();
    // An empty result counts as a null customer. Going from customer 10 to 10 changes nothing
    // below, while 10 to 20, or 10 to no record, counts as another customer.
    const bool outroCliente = !(cliente == clienteAberto);
    clienteAberto = cliente;
    if (outroCliente && MainTable->Editing()) {
        const qint64 secoes = Q_Cliente["TEM_SECAO"].AsInteger();
        if (secoes > 0)
            Panel_Secao.SetVisible(true);
        // The price table is open for typing only on a new order whose customer has no sections.
        // With TEM_SECAO at 2 the section panel appears and the table field is locked; with 0 the
        // field is released.
        if (MainTable->Inserting())
            LiberaCampo(DBEdit5, B_TabelaPreco, secoes <= 0);
    }
    vExigeInfPedidoCompraXML = Q_Cliente.IsEmpty() ? 0 : Q_Cliente["EXIGE_INF_PEDIDO_COMPRA_XML"].AsInteger();
}

/// The regions where the agent's customers are looked for: the order's, or all of the agent's in key list 2.
NamedValues TF_DigitacaoPedidoDetalhe::RegioesDoRepresentante(bool mesmaRegiao)
{
    // REGIOES tells the customer query how to filter: 1 compares with the single region passed
    // along, 2 uses key list 2, and the callers pass 0 for no region filter. A missing region on
    // the order leads to the list even when the same region was asked for.
    const Variant regiao = MainTable["SEQUENCIAL_REGIAO_VENDA"];
    if (mesmaRegiao && regiao.AsInteger() != 0)
        return {{"REGIOES", 1}, {"SEQUENCIAL_REGIAO_VENDA", regiao}};
    auto regioes = SelectColumn(sql::RegioesRepresentante, DoPedido({"CODIGO_REPRESENTANTE"}));
    // The list must hold at least one key for the IN clause. An agent without regions gets the
    // single key 0.
    if (regioes.empty())
        regioes.push_back(0);
    // List 2 is filled as a side effect, so the returned values have to be used before another
    // call redefines that list.
    DefineClausulaIn(2, regioes);
    return {{"REGIOES", 2}, {"SEQUENCIAL_REGIAO_VENDA", Variant()}};
}

void TF_DigitacaoPedidoDetalhe::B_ClienteClick()
{
    // Focus goes to the field first so that its enter step stores the current customer before the
    // search result replaces it. The comparison of old and new customer depends on this.
    DBEdit4.SetFocus();
    const bool porRegiao = vFiltro_digitacao_pedido == "R" && !MainTable["CODIGO_ENTIDADE_REPRESENTANTE"].IsNull();
    // Without an agent, or with the region filter and no agent, the customers of every agent are offered.
    NamedValues filtro{{"CODIGO_ENTIDADE", Variant()},
                       {"CODIGO_REPRESENTANTE", vFiltro_digitacao_pedido == "R" && !porRegiao
                                                    ? Variant(0)
                                                    : ComoInteiro(MainTable["CODIGO_REPRESENTANTE"])}};
    if (porRegiao)
        for (auto& valor : RegioesDoRepresentante(true))
            filtro.push_back(valor);
    else
        filtro.insert(filtro.end(), {{"REGIOES", 0}, {"SEQUENCIAL_REGIAO_VENDA", Variant()}});

    const Variant cliente = Pesquisar({.Sql = sql::ClientesRepresentante,
                                       .Values = filtro,
                                       .ResultField = 1,
                                       .DefaultField = 2,
                                       .Operador = "Contendo"});
    // A cancelled search leaves the order as it was.
    if (cliente.IsNull())
        return;
    MainTable["CODIGO_ENTIDADE_CLIENTE"] = cliente;
    // The chosen code is written by program, so the follow-up is called directly. With the region
    // filter the full exit step runs; otherwise the customer's region and agents are worked out
    // first.
    if (porRegiao)
        DBEdit4Exit();
    else
        CarregaRegiaoRepresentanteCliente();
}

// Loads the customer's basic data, takes the region from the customer's registration and looks up
// the agents that serve the customer. It stops the operation when there is no region or no agent.
void TF_DigitacaoPedidoDetalhe::CarregaRegiaoRepresentanteCliente()
{
    if (!MainTable["CODIGO_ENTIDADE_CLIENTE"].IsNull() && RegistroAlterado(*MainTable) && !sair) {
        ReabreCliente();
        // CODIGO_CLIENTE has to be set before the next steps, because both the region and the
        // agent queries search by it and not by the entity code typed in the field.
        MainTable["CODIGO_CLIENTE"] = Q_Cliente["CODIGO_CLIENTE"].Value();
        MainTable["NOME_CLIENTE"] = Q_Cliente["NOME"].Value();
        v_UF_Cliente = Q_Cliente["UF"].AsString();
    }
    AtribuiRegiaoCliente();

    const auto representantes = SelectColumn(sql::RepresentantesCliente, DoPedido({"CODIGO_CLIENTE"}));
    if (representantes.empty()) {
        Warn("Não existe Representante relacionado com este cliente!");
        FocaPrimeiro({&DBEdit4, &Panel_AgenteCliente});
        // The focus is moved before Abort, since Abort leaves by exception and nothing after it
        // would run.
        Abort();
    }
    if (!MainTable["CODIGO_ENTIDADE_REPRESENTANTE"].AsString().isEmpty() && representantes.size() == 1) {
        MainTable["CODIGO_ENTIDADE_REPRESENTANTE"] = representantes.front();
        DBEdit1Exit();
        DBEdit4Exit();
    }
}

// A sales region is mandatory from here on: if the customer has none, the message is shown and
// Abort also ends the work of the caller. Otherwise the order's region is overwritten with the
// customer's.
void TF_DigitacaoPedidoDetalhe::AtribuiRegiaoCliente()
{
    const auto regiao = CriaQuery(sql::RegiaoCliente, DoPedido({"CODIGO_CLIENTE"}));
    if (regiao.IsEmpty() || regiao["SEQUENCIAL_REGIAO_VENDA"].IsNull()) {
        Inform(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe "
               "uma região \r na tela de seleção de pedidos.");
        Abort();
    }
    MainTable["SEQUENCIAL_REGIAO_VENDA"] = regiao["SEQUENCIAL_REGIAO_VENDA"].Value();
    MainTable["REGIAO_VENDA"] = regiao["NOME"].Value();
}

// Runs when the customer field is left and is also called after a lookup. It checks the customer,
// loads it, lets the rest of the header follow and then refreshes the credit situation.
void TF_DigitacaoPedidoDetalhe::DBEdit4Exit()
{
    const Variant cliente = MainTable["CODIGO_ENTIDADE_CLIENTE"];
    // An emptied field clears what was derived from the customer, the record only while it is
    // being edited, and skips all checks, so the field can be left blank.
    if (cliente.AsString().isEmpty()) {
        if (MainTable->Editing()) {
            MainTable["CODIGO_CLIENTE"].Clear();
            MainTable["NOME_CLIENTE"].Clear();
            MainTable["ID_ENTIDADE_CLIENTE"] = 0;
        }
        v_UF_Cliente.clear();
        return;
    }
    if (MainTable["CODIGO_ENTIDADE_REPRESENTANTE"].AsString().isEmpty() && RegistroAlterado(*MainTable))
        CarregaRegiaoRepresentanteCliente();
    vcodClienteNovo = MainTable["CODIGO_ENTIDADE_CLIENTE"].Value();

    if (!MainTable["CODIGO_ENTIDADE_REPRESENTANTE"].AsString().isEmpty() && RegistroAlterado(*MainTable)) {
        // The check precedes the loading, so a refused customer does not bring its data and
        // proposals into the order.
        VerificaClienteDoRepresentante();
        // A customer typed just before leaving is only checked: nothing is loaded or proposed on the way out.
        if (!sair) {
            CarregaCliente();
            // The other header fields follow the customer.
            PropoeCategoria();
            // The order of these calls matters: the conditions are filtered by the price table,
            // and the charge species by the condition. Swapping them would propose values based on
            // the previous customer's choices.
            PropoeTabelaPreco();
            PropoeCondicaoPagamento();
            PropoeEspecieCobranca();
            DetalhaEspeciesCliente();
            Lista.VerificaEnderecosCliente();
            pnlSituacaoPagamento.SetVisible(MainTable["TIPO_ESPECIE_COBRANCA"].AsString() == "CT");
            if (MainTable->Inserting() && Agente_OK) {
                if (Secao_OK && CabecalhoCompleto())
                    IncluiItemSeCompleto();
                else
                    FocaCampoPendente();
            }
        }
        AtualizaBotaoFecharPedido();
    }

    Visualiza_Descontos();
    // A changed customer makes the credit history due for another update and brings its own
    // default freight. Leaving the field with the same code keeps both.
    if (vcodClienteAntigo != vcodClienteNovo) {
        vExecutouAtualizacaoLimiteCredCliente = false;
        CarregaModalidadeFretePadrao();
    }
    if (!Trim(MainTable["CODIGO_ENTIDADE_CLIENTE"].AsString()).isEmpty())
        AtualizaSituacaoCliente();
    if (Cliente_OK &&
        !EntidadeAtiva(SelectValue(sql::EntidadeCliente, {{"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"]}})))
        Refuse("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               Msg::Error);
}

// Uses the same query as the lookup, narrowed to the typed customer, so what can be typed matches
// what can be chosen.
void TF_DigitacaoPedidoDetalhe::VerificaClienteDoRepresentante()
{
    const Variant cliente = MainTable["CODIGO_ENTIDADE_CLIENTE"];
    NamedValues filtro{{"CODIGO_ENTIDADE", cliente},
                       {"CODIGO_REPRESENTANTE", ComoInteiro(MainTable["CODIGO_REPRESENTANTE"])}};
    if (vFiltro_digitacao_pedido != "R") {
        filtro.insert(filtro.end(), {{"REGIOES", 0}, {"SEQUENCIAL_REGIAO_VENDA", Variant()}});
        if (!Existe(sql::ClientesRepresentante, filtro))
            Refuse("Este Cliente não é deste Representante!", DBEdit4);
        return;
    }
    // With an unchanged customer the order's own region is the limit. After a change that region
    // may belong to the previous customer, so all regions of the agent are accepted.
    for (auto& valor : RegioesDoRepresentante(vcodClienteAntigo == vcodClienteNovo))
        filtro.push_back(valor);
    if (!Existe(sql::ClientesRepresentante, filtro)) {
        // The code is cleared before the refusal because Refuse does not return.
        MainTable["CODIGO_ENTIDADE_CLIENTE"].Clear();
        Refuse("Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!",
               DBEdit4);
    }
}

void TF_DigitacaoPedidoDetalhe::CarregaCliente()
{
    // The species belongs to the previous customer and condition. It is emptied here and proposed
    // again later in the exit step.
    MainTable["ID_ESPECIE_COBRANCA"].Clear();
    Q_Entidade.Reopen({{"CODIGO_ENTIDADE", MainTable["CODIGO_ENTIDADE_CLIENTE"]}});
    ReabreCliente();
    MainTable["CODIGO_CLIENTE"] = Q_Cliente["CODIGO_CLIENTE"].Value();
    MainTable["NOME_CLIENTE"] = Q_Cliente["NOME"].Value();
    v_UF_Cliente = Q_Cliente["UF"].AsString();
    MainTable["ID_ENTIDADE_CLIENTE"] = Q_Cliente["ID_ENTIDADE"].Value();
    Tab_Exp.SetTabVisible(vUf_Cliente == "EX");
    if (!Q_Cliente.IsEmpty()) {
        ExibeLimiteRede();
        lbLimitePedido.SetCaption(Q_Cliente["TIPO_LIMITE_PEDIDO"].AsString() == "D" ? "Limite p/ Dia"
                                                                                    : "Limite p/ Pedido");
    }
    Visualiza_Descontos();
    Cliente_OK = true;
    ReabreLocalEntrega();
    // A region already on the order survives as long as the customer stays the same. It is
    // replaced when it is 0 or when the customer has changed.
    if (MainTable["SEQUENCIAL_REGIAO_VENDA"].AsInteger() == 0 || vcodClienteAntigo != vcodClienteNovo)
        AtribuiRegiaoCliente();
}

void TF_DigitacaoPedidoDetalhe::ExibeLimiteRede()
{
    // The credit is shown for the whole chain when the customer has a head office and is not
    // marked to ignore its limit. A head office with the flag at 1 shows the customer's own
    // figures.
    const bool rede = !Q_Cliente["CGC_MATRIZ"].IsNull() && Q_Cliente["IGNORAR_LIMITE_CREDITO_MATRIZ"].AsInteger() != 1;
    lbTitularCredito.SetCaption(rede ? "Rede" : "Cliente");
    for (TControl* figura : std::initializer_list<TControl*>{&dbSaldoR, &dbLimitePedidoR})
        figura->SetVisible(rede);
    for (TControl* figura : std::initializer_list<TControl*>{&dbSaldoC, &dbLimitePedidoC})
        figura->SetVisible(!rede);
    // Distribution over the chain can be chosen only on an order that has no order of origin.
    // Outside a chain the box is also unchecked, so no earlier choice remains.
    if (rede)
        ckbDistribuicaoRede.SetEnabled(MainTable["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull());
    else {
        ckbDistribuicaoRede.SetChecked(false);
        ckbDistribuicaoRede.SetEnabled(false);
    }
}

void TF_DigitacaoPedidoDetalhe::AtualizaSituacaoCliente()
{
    // The credit query is closed before its text is replaced, and it stays closed if the customer
    // is not found, so no figures of the previous customer remain.
    Q_Credito_Cliente.Close();
    ReabreCliente();
    if (Q_Cliente.IsEmpty())
        return;
    Q_Credito_Cliente.SetSQL(SqlCreditoCliente());
    // The history update is costly and may wait, so it runs once per customer: the flag is set
    // here and reset by DBEdit4Exit when the customer changes.
    if (vUtilizaLimiteCreditoRpl == 1 && !vExecutouAtualizacaoLimiteCredCliente &&
        !Trim(MainTable["CODIGO_ENTIDADE_CLIENTE"].AsString()).isEmpty()) {
        AtualizaHistoricoCredito(Q_Cliente["CODIGO_CLIENTE"], MainTable["CODIGO_EMPRESA"]);
        vExecutouAtualizacaoLimiteCredCliente = true;
    }
    const NamedValues valores{{"CODIGO_CLIENTE", Q_Cliente["CODIGO_CLIENTE"].Value()},
                              {"SEQUENCIAL_PEDIDO", MainTable["SEQUENCIAL_PEDIDO"].AsFloat()},
                              {"DATA_ENTREGA", MainTable["DATA_ENTREGA"].Value()},
                              {"SEQUENCIAL_CONDICAO_PAGAMENTO", MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"].Value()},
                              {"CODIGO_EMPRESA", MainTable["CODIGO_EMPRESA"].Value()},
                              {"SEQUENCIAL_CATEGORIA_PEDIDO", MainTable["SEQUENCIAL_CATEGORIA_PEDIDO"].Value()}};
    // The text returned by SqlCreditoCliente can vary, so each value is passed only if the current
    // text has a parameter of that name.
    for (const auto& [nome, valor] : valores)
        if (Q_Credito_Cliente.HasParam(nome))
            Q_Credito_Cliente.Param(nome) = valor;
    Q_Credito_Cliente.Open();
}

// Success is ATUALIZOU equal to 1. Any other value leads straight to the next attempt, while an
// exception first waits one second, so three exceptions hold the screen for about 3 seconds. The
// caller is not told of a failure.
void TF_DigitacaoPedidoDetalhe::AtualizaHistoricoCredito(const Variant& cliente, const Variant& empresa)
{
    // The replicated history may be busy; a few attempts are made before the figures are shown as they are.
    for (int tentativa = 0; tentativa < 3; ++tentativa)
        try {
            // Declared inside the attempt so that a result from an earlier one cannot be taken for
            // success.
            Variant atualizou;
            EmTransacao([&] {
                atualizou = ExecutaBloco(
                    sql::AtualizaHistoricoCredito,
                    {{"CODIGO_CLIENTE", cliente}, {"CODIGO_EMPRESA", empresa}, {"ATUALIZOU", 0}})["ATUALIZOU"];
            });
            if (atualizou.AsInteger() == 1)
                return;
        } catch (const Exception&) {
            Sleep(1000);
        }
}
