// The header of a replacement order: its look-ups and the checks on leaving each field.
#include "sales/returns/assistente/pedido/U_DevolucaoDigitacaoPedido.h"

#include "frame/Consultas.h"
#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente.h"

namespace {

// Tells a typed code from an empty one. Null, "0" and a text of blanks all count as empty, while
// "10" counts as filled. The exit handlers use it to leave at once when there is nothing to look
// up.
bool Preenchido(const TField& field)
{
    return !field.IsNull() && field.AsString() != "0" && !field.AsString().trimmed().isEmpty();
}

/// The sales team as the agent checks take it: a code of blanks is no team.
QString EquipeDigitada(const TField& field)
{
    return Trim(field.AsString());
}

} // namespace

// Ties each code field and its button to a search. The parameters are built by a function that
// runs when the search is opened, not here: the constructor calls this before FormShow has read
// the filters, and the record's codes change while the user types.
void TF_DevolucaoDigitacaoPedido::Pesquisas()
{
    const auto pesquisa = [](TCustomEdit& edit, TControl& button, std::function<TParametrosPesquisa()> como) {
        // The builder is captured by value because the parameter it comes from is gone by the time
        // the button is pressed.
        LigaPesquisa(edit, button, [como] { return Pesquisar(como()); });
    };
    pesquisa(DBEdit2, SpeedButton1, [] { return TParametrosPesquisa{.Sql = sql::Empresas, .DefaultField = 2}; });
    pesquisa(DBEdit7, SpeedButton2, [this] {
        return TParametrosPesquisa{
            .Sql = sql::Regioes,
            .Values = {{"VISUALIZAR_PEDIDOS", Q_VerificaPermissao["VISUALIZAR_PEDIDOS"].AsInteger()}},
            .DefaultField = 2};
    });
    pesquisa(dbEquipeVenda, b_EquipeVenda, [] { return TParametrosPesquisa{.Sql = sql::Equipes, .DefaultField = 2}; });
    pesquisa(DBEdit1, b_representante, [this] {
        // With filter "R" the list holds the agents of the order's region; with any other value it
        // goes by the sales team typed, blanks trimmed off.
        if (vFiltro_digitacao_pedido == "R")
            return TParametrosPesquisa{
                .Sql = sql::AgentesDaRegiao,
                .Values = {{"SEQUENCIAL_REGIAO_VENDA", Pedido()["SEQUENCIAL_REGIAO_VENDA"].Value()},
                           {"VISUALIZAR_PEDIDOS", Q_VerificaPermissao["VISUALIZAR_PEDIDOS"].AsInteger()}},
                .DefaultField = 2};
        return TParametrosPesquisa{.Sql = sql::AgentesDasEquipes,
                                   .Values = {{"CODIGO_EQUIPE_VENDA", EquipeDigitada(Pedido()["CODIGO_EQUIPE_VENDA"])}},
                                   .DefaultField = 2};
    });
    // The region is bound under every filter, and POR_REGIAO tells the statement whether it is in
    // force: 1 under "R", 0 otherwise.
    pesquisa(DBEdit4, b_Cliente, [this] {
        return TParametrosPesquisa{.Sql = sql::Clientes,
                                   .Values = {{"CODIGO_REPRESENTANTE", Pedido()["CODIGO_REPRESENTANTE"].Value()},
                                              {"POR_REGIAO", vFiltro_digitacao_pedido == "R" ? 1 : 0},
                                              {"SEQUENCIAL_REGIAO_VENDA", Pedido()["SEQUENCIAL_REGIAO_VENDA"].Value()}},
                                   .DefaultField = 2};
    });
    pesquisa(DBEdit9, b_secao, [this] {
        return TParametrosPesquisa{.Sql = sql::Secoes,
                                   .Values = {{"CODIGO_CLIENTE", Pedido()["CODIGO_CLIENTE"].Value()}},
                                   .ResultField = 2,
                                   .Operador = "Finalizado"};
    });
    pesquisa(DBEdit3, B_Categoria, [this] {
        // Only a list of both kinds says whose each category is.
        return TParametrosPesquisa{.Sql = HabilitaTrechoSQL(sql::Categorias, {"TIPO"}, vFiltroCategoriaVenda >= 2),
                                   .Values = {{"FILTRO", vFiltroCategoriaVenda},
                                              {"CODIGO_REPRESENTANTE", Pedido()["CODIGO_REPRESENTANTE"].Value()},
                                              {"CODIGO_CLIENTE", Pedido()["CODIGO_CLIENTE"].Value()},
                                              {"CODIGO_EMPRESA", Pedido()["CODIGO_EMPRESA"].Value()}},
                                   .Operador = "Finalizado"};
    });
    // The agent, the company and the decentralised setting are the same values that DBEdit5Exit
    // binds when it checks a typed table.
    pesquisa(DBEdit5, B_TabelaPreco, [this] {
        return TParametrosPesquisa{.Sql = sql::Tabelas,
                                   .Values = {{"CODIGO_REPRESENTANTE", Pedido()["CODIGO_REPRESENTANTE"].Value()},
                                              {"DESCENTRALIZADA", tabela_preco_descentralizada},
                                              {"CODIGO_EMPRESA", Pedido()["CODIGO_EMPRESA"].Value()}},
                                   .ResultField = 2};
    });
    pesquisa(DBEdit6, B_CondicaoPagamento, [this] {
        // DBEdit4Exit runs this statement too and reads its columns by the titles "Código" and
        // "Descrição", so renaming a column here breaks the filling in of a single condition
        // there.
        return TParametrosPesquisa{.Sql = sql::CondicoesDoCliente,
                                   .Values = {{"CODIGO_CLIENTE", Pedido()["CODIGO_CLIENTE"].Value()}},
                                   .ResultField = 2};
    });
    pesquisa(DBEdit11, B_EspeciePagamento, [this] {
        // The flag chooses between the customer's species and the agent's, just as it does in
        // VerificaEspecie.
        return TParametrosPesquisa{.Sql = sql::Especies,
                                   .Values = {{"DO_CLIENTE", especie_pagamento_cliente != 0 ? 1 : 0},
                                              {"CODIGO_CLIENTE", Pedido()["CODIGO_CLIENTE"].Value()},
                                              {"CODIGO_REPRESENTANTE", Pedido()["CODIGO_REPRESENTANTE"].Value()}},
                                   .ResultField = 2};
    });
}

// No test for a changed record comes first, so the name is looked up on every exit and also when
// FormShow calls this for a new order.
void TF_DevolucaoDigitacaoPedido::DBEdit2Exit()
{
    Pedido()["RAZAO_SOCIAL"] =
        BuscaCampo("TALVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", Pedido()["CODIGO_EMPRESA"].Value());
}

// Names the region typed. An empty code clears the name, a user with the VISUALIZAR_PEDIDOS
// permission may use any region, and the others are held to the regions that RegiaoDoUsuario gives
// them.
void TF_DevolucaoDigitacaoPedido::DBEdit7Exit()
{
    const TField& regiao = Pedido()["SEQUENCIAL_REGIAO_VENDA"];
    if (!Preenchido(regiao)) {
        Pedido()["REGIAO_VENDA"].Clear();
        return;
    }
    if (Q_VerificaPermissao["VISUALIZAR_PEDIDOS"].AsInteger() != 0) {
        Pedido()["REGIAO_VENDA"] =
            BuscaCampo("TALVO_FIN.REGIAO_VENDA", "NOME", "SEQUENCIAL_REGIAO_VENDA", regiao.Value());
        return;
    }
    // A region that is not the user's is only cleared, and the user stays on it.
    const Variant nome = SelectValue(sql::RegiaoDoUsuario, {{"SEQUENCIAL_REGIAO_VENDA", regiao.Value()}});
    Pedido()["REGIAO_VENDA"] = nome;
    if (nome.IsNull())
        DBEdit7.SetFocus();
}

// Turns the team's code into its ID and description, written together so that they speak of the
// same team. RegistroAlterado is given the whole record and not this field; when it reports no
// change, what is stored stays as it is.
void TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit()
{
    if (!Preenchido(Pedido()["CODIGO_EQUIPE_VENDA"]) || !RegistroAlterado(Pedido()))
        return;
    auto equipe =
        CriaQuery(sql::EquipeDoUsuario, {{"CODIGO_EQUIPE_VENDA", Pedido()["CODIGO_EQUIPE_VENDA"].AsString()}});
    Pedido()["ID_EQUIPE_VENDA"] = equipe["ID_EQUIPE_VENDA"].Value();
    Pedido()["DESCRICAO_EQUIPE_VENDA"] = equipe["DESCRICAO"].Value();
}

// Finds the agent behind the entity code by the rule in force, then takes from him the order's
// form and the discounts. Under a filter that is neither "R" nor "E" the agent's code is left as
// it was and only that last part runs.
void TF_DevolucaoDigitacaoPedido::DBEdit1Exit()
{
    if (!Preenchido(Pedido()["CODIGO_ENTIDADE_REPRESENTANTE"]) || !RegistroAlterado(Pedido()))
        return;
    const Variant entidade = Pedido()["CODIGO_ENTIDADE_REPRESENTANTE"].Value();
    if (vFiltro_digitacao_pedido == "R") {
        // The typed code leads to the entity's ID, and the ID to both the agent's code and the
        // trade name. This path does not look at the team.
        const Variant id = SelectValue(sql::Q_Entidade, {{"CODIGO_ENTIDADE", entidade}});
        Pedido()["CODIGO_REPRESENTANTE"] =
            BuscaCampo("TALVO_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", "ID_ENTIDADE", id);
        Pedido()["NOME_FANTASIA_REPRESENTANTE"] = BuscaCampo("TALVO_VEN.ENTIDADE", "FANTASIA", "ID_ENTIDADE", id);
    } else if (vFiltro_digitacao_pedido == "E") {
        // The team's code is bound, never written into the statement.
        auto agente = CriaQuery(sql::AgenteDasEquipes,
                                {{"codigo_entidade_representante", entidade},
                                 {"CODIGO_EQUIPE_VENDA", EquipeDigitada(Pedido()["CODIGO_EQUIPE_VENDA"])}});
        if (agente.IsEmpty()) {
            Warn("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !");
            // The focus goes back only for a user who is no agent, since RepresentanteConectado
            // may have locked this field for an agent. Abort then stops the handler before the
            // agent's code and name are written.
            if (!vRepresentanteDigitando)
                DBEdit1.SetFocus();
            Abort();
        }
        Pedido()["CODIGO_REPRESENTANTE"] = agente["CODIGO_REPRESENTANTE"].Value();
        Pedido()["NOME_FANTASIA_REPRESENTANTE"] = agente["NOME_FANTASIA"].Value();
    }
    // Looked up by the agent's code, so it has to follow the branches above that set it.
    Pedido()["FORMA_PEDIDO"] = BuscaCampo("TALVO_FIN.REPRESENTANTE", "VENDA_PADRAO", "CODIGO_REPRESENTANTE",
                                          Pedido()["CODIGO_REPRESENTANTE"].Value())
                                   .AsString();
    Visualiza_Descontos();
}

// Accepts a customer in two stages. The checks come first, and CODIGO_CLIENTE is written only once
// they have passed, so a refusal leaves the earlier code in the order. After that the price table,
// the payment condition and the charge species are proposed, each only where the order has none,
// so a choice already made is not overwritten.
void TF_DevolucaoDigitacaoPedido::DBEdit4Exit()
{
    if (!Preenchido(Pedido()["CODIGO_ENTIDADE_CLIENTE"]) || !RegistroAlterado(Pedido()))
        return;
    // RegraSecao and the lines below read the customer from this query and not from the order,
    // whose CODIGO_CLIENTE is still the earlier one at this point.
    Q_Cliente.Reopen({{"CODIGO_ENTIDADE", Pedido()["CODIGO_ENTIDADE_CLIENTE"].Value()}});
    RegraSecao();
    const Variant cliente = Q_Cliente["CODIGO_CLIENTE"].Value();
    // An order on the same day is only a question for the user, while the two checks after it
    // refuse outright.
    if (Existe(sql::PedidoNoDia, {{"CODIGO_CLIENTE", cliente}}))
        ConfirmOrAbort("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?");
    if (SelectValue(U_DevolucaoMercadoriaAssistente_pedido_sql::UltimoBloqueio, {{"CODIGO_CLIENTE", cliente}})
            .AsString() == "B")
        Refuse("Não é possível realizar esta operação com um Cliente Bloqueado!", Msg::Error);
    if (!Existe(U_DevolucaoMercadoriaAssistente_pedido_sql::ClienteDoRepresentante,
                {{"CODIGO_CLIENTE", cliente}, {"CODIGO_REPRESENTANTE", Pedido()["CODIGO_REPRESENTANTE"].Value()}}))
        Refuse("Esse Cliente não é desse Representante!", Msg::Error);
    Pedido()["CODIGO_CLIENTE"] = cliente;
    Pedido()["NOME_FANTASIA_CLIENTE"] = Q_Cliente["FANTASIA"].Value();
    // Both calls read CODIGO_CLIENTE from the order, so they must follow its assignment.
    Visualiza_Descontos();
    AbreCreditoCliente();

    // A customer with sections gets no table here, because DBEdit9Exit takes it from the section
    // chosen.
    if (Q_Cliente["TEM_SECAO"].AsInteger() == 0 && Pedido()["NUMERO_TABELA"].IsNull()) {
        const Variant tabela = SelectValue(sql::TabelaDoCliente, {{"CODIGO_CLIENTE", cliente}});
        if (!tabela.IsNull()) {
            Pedido()["NUMERO_TABELA"] = tabela;
            Pedido()["DESCRICAO_TABELA_PRECO"] =
                BuscaCampo("TALVO_VEN.TABELA_PRECO", "DESCRICAO", "NUMERO_TABELA", tabela,
                           "CODIGO_EMPRESA = " + Pedido()["CODIGO_EMPRESA"].AsString());
        }
        // A table found for the customer locks the field; with none found, the user chooses one.
        HabilitaCampo(DBEdit5, tabela.IsNull());
        B_TabelaPreco.SetEnabled(tabela.IsNull());
    }
    if (Pedido()["CODIGO_CONDICAO_PAGAMENTO"].IsNull()) {
        auto condicoes = CriaQuery(sql::CondicoesDoCliente, {{"CODIGO_CLIENTE", cliente}});
        // Filled in only when there is no choice to make: one condition is taken, while with two
        // the field stays empty for the user.
        if (condicoes.RecordCount() == 1) {
            Pedido()["CODIGO_CONDICAO_PAGAMENTO"] = condicoes["Código"].Value();
            Pedido()["DESCRICAO_CONDICAO_PAGAMENTO"] = condicoes["Descrição"].Value();
        }
    }
    if (Pedido()["ID_ESPECIE_COBRANCA"].IsNull()) {
        // Kept in a member because the species search and VerificaEspecie later go by it: 1 when
        // the customer has species of its own, 0 when the agent's apply.
        especie_pagamento_cliente = Existe(sql::TemEspecieCliente, {{"CODIGO_CLIENTE", cliente}}) ? 1 : 0;
        if (especie_pagamento_cliente == 1) {
            auto padrao = CriaQuery(sql::EspeciesPadraoDoCliente, {{"CODIGO_CLIENTE", cliente}});
            // As with the payment condition, a default counts only when it is the only one.
            if (padrao.RecordCount() == 1) {
                Pedido()["ID_ESPECIE_COBRANCA"] = padrao["ID_ESPECIE_COBRANCA"].Value();
                Pedido()["DESCRICAO_ESPECIE_COBRANCA"] = padrao["DESCRICAO"].Value();
            }
        }
    }
    // Goes on to the next field that is open: the section if the customer has any, or else the
    // category.
    if (Panel_Secao.Visible() && DBEdit9.Enabled())
        DBEdit9.SetFocus();
    else if (DBEdit3.Enabled())
        DBEdit3.SetFocus();
}

// Shows the section panel for a customer with sections. Q_Cliente must have been reopened for the
// order's customer beforehand, as FormShow and DBEdit4Exit both do.
void TF_DevolucaoDigitacaoPedido::RegraSecao()
{
    if (!Pedido().Editing())
        return;
    const bool temSecao = Q_Cliente.Active() && Q_Cliente["TEM_SECAO"].AsInteger() > 0;
    Panel_Secao.SetVisible(temSecao);
    // On a new order the section brings the price table, so the table field is closed to typing.
    // On a saved order this method leaves the field as it is.
    if (Pedido().Inserting()) {
        HabilitaCampo(DBEdit5, !temSecao);
        B_TabelaPreco.SetEnabled(!temSecao);
    }
}

// Takes the price table from the customer's section. The section is looked up together with the
// customer, and one that is not found for him changes nothing in the order.
void TF_DevolucaoDigitacaoPedido::DBEdit9Exit()
{
    if (!Preenchido(Pedido()["ID_SECAO_COMERCIAL"]) || !RegistroAlterado(Pedido()))
        return;
    auto secao = CriaQuery(sql::SecaoDoCliente, {{"codigo_cliente", Pedido()["CODIGO_CLIENTE"].Value()},
                                                 {"id_secao_comercial", Pedido()["ID_SECAO_COMERCIAL"].Value()}});
    if (secao.IsEmpty())
        return;
    // The statement's columns bear the names of the order's fields, which lets one name serve both
    // sides. An alias changed in the statement breaks the copy.
    for (const char* campo : {"DESCRICAO_SECAO_COMERCIAL", "NUMERO_TABELA", "DESCRICAO_TABELA_PRECO"})
        Pedido()[campo] = secao[campo].Value();
}

// Asks what the agent and the customer of the order allow, so it is called again whenever either
// of them changes. A discount counts as granted only at 1, and an empty result grants none.
void TF_DevolucaoDigitacaoPedido::Visualiza_Descontos()
{
    auto descontos = CriaQuery(sql::Descontos, {{"CODIGO_CLIENTE", Pedido()["CODIGO_CLIENTE"].Value()},
                                                {"CODIGO_REPRESENTANTE", Pedido()["CODIGO_REPRESENTANTE"].Value()}});
    const auto concedido = [&](const char* campo) { return !descontos.IsEmpty() && descontos[campo].AsInteger() == 1; };
    const bool promocional = concedido("DESCONTO_PROMOCIONAL");
    const bool financeiro = concedido("DESCONTO_CONCEDIDO");
    // The special discount takes two grants: with the agent's at 1 and the customer's at 0 it is
    // not offered.
    const bool especial = concedido("DESCONTO_ESPECIAL") && concedido("CLIENTE_PERMITE_ESPECIAL");
    if (!promocional && !financeiro && !especial) {
        TabSheet3.SetTabVisible(false);
        return;
    }
    TabSheet3.SetTabVisible(true);
    // A discount taken off the screen is also set to 0 in the order, or a value typed for an
    // earlier agent or customer would stay in it unseen. Outside edit state the field is only
    // hidden, as the record cannot be written.
    const auto oferece = [&](TDBSpinEdit& edit, bool oferecido) {
        edit.SetVisible(oferecido);
        if (!oferecido && Pedido().Editing())
            Pedido()[edit.DataField()] = 0;
    };
    oferece(AdrockDBSpinEdit1, promocional);
    // The grant called DESCONTO_CONCEDIDO governs the order's DESCONTO_DUPLICATA, the one pair of
    // the three whose names differ.
    oferece(AdrockDBSpinEdit3, financeiro);
    oferece(AdrockDBSpinEdit2, especial);
}

// Checks the category against the customer and the agent under the same filter as the search. The
// description is written only after the check, so it is not given to a refused category.
void TF_DevolucaoDigitacaoPedido::DBEdit3Exit()
{
    if (!Preenchido(Pedido()["SEQUENCIAL_CATEGORIA_PEDIDO"]) || !RegistroAlterado(Pedido()))
        return;
    auto categoria = CriaQuery(sql::CategoriaValida,
                               {{"SEQUENCIAL_CATEGORIA_PEDIDO", Pedido()["SEQUENCIAL_CATEGORIA_PEDIDO"].Value()},
                                {"FILTRO", vFiltroCategoriaVenda},
                                {"CODIGO_REPRESENTANTE", Pedido()["CODIGO_REPRESENTANTE"].Value()},
                                {"CODIGO_CLIENTE", Pedido()["CODIGO_CLIENTE"].Value()}});
    if (categoria.IsEmpty())
        Refuse("Essa Categoria não pertence a este Cliente ou Representante!", DBEdit3);
    Pedido()["DESCRICAO_CATEGORIA"] = categoria["DESCRICAO"].Value();
}

// A typed table is checked for the agent and company in the order, not just for its number, so the
// same number can be accepted for one agent and refused for another.
void TF_DevolucaoDigitacaoPedido::DBEdit5Exit()
{
    if (!Preenchido(Pedido()["NUMERO_TABELA"]) || !RegistroAlterado(Pedido()))
        return;
    auto tabela =
        CriaQuery(sql::TabelaDoRepresentante, {{"CODIGO_REPRESENTANTE", Pedido()["CODIGO_REPRESENTANTE"].Value()},
                                               {"NUMERO_TABELA", Pedido()["NUMERO_TABELA"].Value()},
                                               {"DESCENTRALIZADA", tabela_preco_descentralizada},
                                               {"CODIGO_EMPRESA", Pedido()["CODIGO_EMPRESA"].Value()}});
    if (tabela.IsEmpty())
        Refuse("Essa Tabela de Preço não pertence a este Representante!", Msg::Error);
    Pedido()["DESCRICAO_TABELA_PRECO"] = tabela["DESCRICAO"].Value();
}

// There is no test for a changed record here, so the condition is checked against the customer on
// every exit, even when the user only passes through the field.
void TF_DevolucaoDigitacaoPedido::DBEdit6Exit()
{
    if (!Preenchido(Pedido()["CODIGO_CONDICAO_PAGAMENTO"]))
        return;
    auto condicao = CriaQuery(sql::CondicaoDoCliente,
                              {{"CODIGO_CLIENTE", Pedido()["CODIGO_CLIENTE"].Value()},
                               {"CODIGO_CONDICAO_PAGAMENTO", Pedido()["CODIGO_CONDICAO_PAGAMENTO"].AsString()}});
    if (condicao.IsEmpty())
        Refuse("Esta Condição de Pagamento não é autorizada para este Cliente!", Msg::Error);
    Pedido()["DESCRICAO_CONDICAO_PAGAMENTO"] = condicao["DESCRICAO"].Value();
}

void TF_DevolucaoDigitacaoPedido::DBEdit11Exit()
{
    if (!Preenchido(Pedido()["ID_ESPECIE_COBRANCA"]) || !RegistroAlterado(Pedido()))
        return;
    // A refusal ends the handler here, before the description of the species is written.
    VerificaEspecie();
    Pedido()["DESCRICAO_ESPECIE_COBRANCA"] = BuscaCampo("TALVO_FIN.ESPECIE_COBRANCA", "DESCRICAO",
                                                        "ID_ESPECIE_COBRANCA", Pedido()["ID_ESPECIE_COBRANCA"].Value());
}

// One flag decides whose list counts, and the other list is not tried. With
// especie_pagamento_cliente at 1, a species that only the agent has is refused; at 0 the same
// species passes.
void TF_DevolucaoDigitacaoPedido::VerificaEspecie()
{
    const Variant especie = Pedido()["ID_ESPECIE_COBRANCA"].Value();
    if (especie_pagamento_cliente != 0) {
        if (!Existe(sql::EspecieDoCliente,
                    {{"CODIGO_CLIENTE", Pedido()["CODIGO_CLIENTE"].Value()}, {"ID_ESPECIE_COBRANCA", especie}}))
            Refuse("Essa Espécie de Pagamento não é autorizada para este Cliente!", Msg::Error);
    } else if (!Existe(sql::EspecieDoRepresentante, {{"CODIGO_REPRESENTANTE", Pedido()["CODIGO_REPRESENTANTE"].Value()},
                                                     {"ID_ESPECIE_COBRANCA", especie}}))
        Refuse("Essa Espécie de Pagamento não é desse Representante!", Msg::Error);
}
