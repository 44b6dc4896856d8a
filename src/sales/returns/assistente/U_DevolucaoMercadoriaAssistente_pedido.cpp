// The order record of a return: what a replacement order gets when it is made, and the checks before it is saved.
#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente.h"
#include "sales/returns/assistente/pedido/U_DevolucaoDigitacaoPedido.h"

using psql = U_DevolucaoMercadoriaAssistente_pedido_sql;

// Ties Q_Pedido to its statements and handlers. This has to happen before the query is opened or a
// row is inserted, or the new order would get no key and would be posted unchecked.
void TF_DevolucaoMercadoriaAssistente::LigaPedido()
{
    // With cached updates a post changes just the copy in memory; the three statements below run
    // when the changes are applied.
    Q_Pedido.CachedUpdates = true;
    Q_Pedido.UpdateObject = {psql::IncluiPedido, psql::AlteraPedido, psql::ExcluiPedido};
    Q_Pedido.AfterOpen = {this, &TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterOpen};
    Q_Pedido.AfterInsert = {this, &TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterInsert};
    Q_Pedido.BeforePost = {this, &TF_DevolucaoMercadoriaAssistente::Q_PedidoBeforePost};
}

void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterOpen()
{
    // The formats are set after each opening, when the fields of the result exist. They change the
    // display and not the stored values.
    Q_Pedido["VALOR_TOTAL"].DisplayFormat = ",0.00";
    Q_Pedido["VALOR_TOTAL_GERAL"].DisplayFormat = ",0.00";
    Q_Pedido["TOTAL_PESO"].DisplayFormat = ",0.0";
}

// Gives a new order its key, company, user and starting values. The company is that of the return,
// so the replacement order stays in the company of the goods sent back.
void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterInsert()
{
    const Variant empresa = Devolucao().Devolucao("CODIGO_EMPRESA");
    const QString sequencia = BuscaCampo("TALVO_VEN.PARAMETROS", "SQ_PEDIDO", "CODIGO_EMPRESA", empresa).AsString();
    // The company's own sequence is used when its parameters name one, otherwise the general one.
    // The key is drawn at the insert and not at the post, since the occurrence below and the check
    // at the end of GeraPedido both need it.
    pedido = ProximoSequencial(sequencia.isEmpty() ? "Talvo_Ven.SQ_Pedido" : sequencia);
    Q_Pedido["SEQUENCIAL_PEDIDO"] = pedido;
    Q_Pedido["CODIGO_EMPRESA"] = empresa;
    Q_Pedido["USUARIO_DIGITACAO"] = UsuarioBanco();
    Q_Pedido["MERCADO"] = "I";
    Q_Pedido["SITUACAO"] = "A";
    Q_Pedido["DATA_CHEGADA"] = Today();
    Q_Pedido["DATA_EMISSAO"] = Today();
    Q_Pedido["PERCENTUAL_FATURAMENTO"] = "0";
    Q_Pedido["PERCENTUAL_RECEBIMENTO"] = "0";
    // The order number starts equal to the key: key 1234567 gives "1234567". The cast matters, as
    // QString::number on a double would write 1.23457e+06.
    Q_Pedido["NUMERO_PEDIDO"] = QString::number(qint64(pedido));
    Q_Pedido["ORDEM_CARREGAMENTO"] = 0;

    v_controla_numeracao_pedido = LeConfiguracao("CONTROLA_NUMERACAO_PEDIDO").AsInteger();
    // The number is accounted for at once, even if the order is abandoned later.
    if (v_controla_numeracao_pedido == 1)
        ExecSQL(psql::I_OcorrenciaPedido,
                {{"SEQUENCIAL_PEDIDO", pedido}, {"CODIGO_EMPRESA", empresa}, {"USUARIO", UsuarioBanco()}});
}

// Completes and checks the order before each post. The first Refuse ends the post, and the code
// after each one relies on not being reached. The order of the steps counts: the region has to be
// filled in before the check of the agent's region reads it.
void TF_DevolucaoMercadoriaAssistente::Q_PedidoBeforePost()
{
    TF_DevolucaoDigitacaoPedido& tela = *F_DevolucaoDigitacaoPedido;
    const Variant cliente = Q_Pedido["CODIGO_CLIENTE"].Value();
    const Variant representante = Q_Pedido["CODIGO_REPRESENTANTE"].Value();

    // Taken from the representative at every post, so a value entered by hand is overwritten.
    Q_Pedido["FORMA_PEDIDO"] =
        BuscaCampo("TALVO_FIN.REPRESENTANTE", "VENDA_PADRAO", "CODIGO_REPRESENTANTE", representante).AsString();

    // Asked for a new order alone; a change to an existing one passes without the question.
    // Answering no abandons the post.
    if (Q_Pedido.Inserting() && Existe(psql::MesmaData, {{"CODIGO_CLIENTE", cliente}}))
        ConfirmOrAbort("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?");
    // Just the result "B" refuses. A customer for whom the query finds nothing goes through.
    if (SelectValue(psql::UltimoBloqueio, {{"CODIGO_CLIENTE", cliente}}).AsString() == "B")
        Refuse("Não é possível realizar esta operação com um Cliente Bloqueado!", Msg::Error);
    if (!Existe(psql::ClienteDoRepresentante, {{"CODIGO_CLIENTE", cliente}, {"CODIGO_REPRESENTANTE", representante}}))
        Refuse("Esse Cliente não é desse Representante!", Msg::Error);

    // A region already given is kept. With 0 the customer's own region is copied, and the field is
    // then tested again because the customer may have none either.
    if (Q_Pedido["SEQUENCIAL_REGIAO_VENDA"].AsInteger() == 0) {
        Q_Pedido["SEQUENCIAL_REGIAO_VENDA"] =
            BuscaCampo("TALVO_FIN.CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", cliente);
        if (Q_Pedido["SEQUENCIAL_REGIAO_VENDA"].IsNull())
            Refuse(" Este cliente não tem uma região de venda cadastrada.\r"
                   " Cadastre uma região para o cliente ou informe uma região \r"
                   " na tela de seleção de pedidos.",
                   Msg::Information);
    }

    // These three do more than check: VerificaEquipe fills or clears the sales team, and
    // VerificaCondicaoEspecie fills the keys of the price table and of the payment condition.
    // VerificaCategoria leaves the record as it is.
    VerificaEquipe();
    VerificaCategoria();
    VerificaCondicaoEspecie();

    // Applies just when the entry form filters by "R"; the value "E" is handled in VerificaEquipe.
    // It reads the region that the step above may have filled in.
    if (tela.vFiltro_digitacao_pedido == "R" &&
        !Existe(psql::AgenteDaRegiao,
                {{"CODIGO_ENTIDADE_REPRESENTANTE", Q_Pedido["CODIGO_ENTIDADE_REPRESENTANTE"].Value()},
                 {"SEQUENCIAL_REGIAO_VENDA", Q_Pedido["SEQUENCIAL_REGIAO_VENDA"].Value()},
                 {"VISUALIZAR_PEDIDOS", tela.Q_VerificaPermissao["VISUALIZAR_PEDIDOS"].AsInteger()}}))
        Refuse("Este não é um agente válido! ", Msg::Information);
    // An earlier check matched the customer's code with the representative. This one matches the
    // customer's entity code, so the two fields have to suit the same representative.
    if (!Existe(psql::ClienteDoAgente, {{"CODIGO_REPRESENTANTE", representante},
                                        {"CODIGO_ENTIDADE_CLIENTE", Q_Pedido["CODIGO_ENTIDADE_CLIENTE"].Value()}}))
        Refuse("Este Cliente não pertence ao Agente informado! ", Msg::Information);

    // For the manual entry of the shipped quantities, and for the load list made on leaving.
    GravaClausulaIn(0, Q_Pedido["SEQUENCIAL_PEDIDO"].Value());

    // With sections 3 and 7 for the customer, an order with 5 is refused and one with 7 passes.
    // When the customer has no sections, a 5 is cleared and the post goes on; an empty section
    // also passes, even for a customer who has some.
    const std::vector<Variant> secoes = SelectColumn(psql::SecoesDoCliente, {{"CODIGO_CLIENTE", cliente}});
    if (!secoes.empty() && !Q_Pedido["ID_SECAO_COMERCIAL"].IsNull()) {
        if (std::find(secoes.begin(), secoes.end(), Q_Pedido["ID_SECAO_COMERCIAL"].Value()) == secoes.end())
            Refuse("Seção inválida para o cliente informado !", Msg::Error);
    } else
        Q_Pedido["ID_SECAO_COMERCIAL"].Clear();
}

// Settles the sales team of the order. It matters only under the filter "E"; with any other filter
// the team's key is cleared, so none is saved by accident.
void TF_DevolucaoMercadoriaAssistente::VerificaEquipe()
{
    TF_DevolucaoDigitacaoPedido& tela = *F_DevolucaoDigitacaoPedido;
    if (tela.vFiltro_digitacao_pedido != "E") {
        Q_Pedido["ID_EQUIPE_VENDA"].Clear();
        return;
    }
    const QString usuario = "O usuário \"" + UsuarioBanco() + "\"";
    const QString codigo = Q_Pedido["CODIGO_EQUIPE_VENDA"].AsString();
    // A code of "0" counts as not given, like an empty one, and leads to the search for the user's
    // only team below.
    if (!codigo.isEmpty() && codigo != "0") {
        auto equipe = CriaQuery(psql::EquipeDoUsuario, {{"CODIGO_EQUIPE_VENDA", codigo}});
        if (equipe.IsEmpty())
            Refuse(usuario + " não possui permissão de cadastro de pedidos\r" +
                       "na Equipe de Venda informada ou a equipe de venda não existe.\r\r" +
                       "Informe uma Equipe de Venda válida!",
                   tela.dbEquipeVenda, Msg::Information);
        // The key and the description come from the team found, so they match the code that was
        // entered.
        Q_Pedido["ID_EQUIPE_VENDA"] = equipe["ID_EQUIPE_VENDA"].Value();
        Q_Pedido["DESCRICAO_EQUIPE_VENDA"] = equipe["DESCRICAO"].Value();
        return;
    }
    // Without a code the team can be filled in just when there is no choice to make: none refuses
    // the post, two or more ask the user to name one, and exactly one is taken as it is.
    auto equipes = CriaQuery(psql::EquipesDoUsuario);
    if (equipes.IsEmpty())
        Refuse(usuario + " não possui permissão de cadastro de pedidos\r" +
                   "em nenhuma Equipe de Venda. Complemente o cadastro de Equipe de Vendas por usuários.",
               Msg::Information);
    if (equipes.RecordCount() > 1)
        Refuse(usuario + " possui permissão de cadastro de pedidos \r" +
                   "em várias Equipes de Vendas. Informe a Equipe de Vendas para continuar.",
               tela.dbEquipeVenda, Msg::Information);
    Q_Pedido["ID_EQUIPE_VENDA"] = equipes["ID_EQUIPE_VENDA"].Value();
    Q_Pedido["CODIGO_EQUIPE_VENDA"] = equipes["CODIGO_EQUIPE_VENDA"].Value();
    Q_Pedido["DESCRICAO_EQUIPE_VENDA"] = equipes["DESCRICAO"].Value();
}

// Checks the order's category against the agent, the customer or either, by the setting of the
// order's company. Both lookups run first and the setting then decides which answer counts.
void TF_DevolucaoMercadoriaAssistente::VerificaCategoria()
{
    const Variant empresa = Q_Pedido["CODIGO_EMPRESA"].Value();
    const int filtro =
        BuscaCampo("TALVO_VEN.PARAMETROS", "FILTRO_CATEGORIA_PEDIDO", "CODIGO_EMPRESA", empresa).AsInteger();
    const Variant categoria = Q_Pedido["SEQUENCIAL_CATEGORIA_PEDIDO"].Value();
    const bool doAgente =
        Existe(psql::CategoriaDoAgente, {{"CODIGO_REPRESENTANTE", Q_Pedido["CODIGO_REPRESENTANTE"].Value()},
                                         {"SEQUENCIAL_CATEGORIA_PEDIDO", categoria},
                                         {"CODIGO_EMPRESA", empresa}});
    const bool doCliente = Existe(psql::CategoriaDoCliente, {{"CODIGO_CLIENTE", Q_Pedido["CODIGO_CLIENTE"].Value()},
                                                             {"SEQUENCIAL_CATEGORIA_PEDIDO", categoria},
                                                             {"CODIGO_EMPRESA", empresa}});
    switch (filtro) {
    case 0:
        if (!doAgente)
            Refuse("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!",
                   Msg::Information);
        break;
    case 1:
        if (!doCliente)
            Refuse("Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!",
                   Msg::Information);
        break;
    // Settings 2 and 3 act alike here: a category that is valid for the customer but not for the
    // agent passes, and it is refused when both lookups fail.
    case 2:
    case 3:
        if (!doAgente && !doCliente)
            Refuse("Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do "
                   "Pedido!!",
                   Msg::Information);
        break;
    // An unknown setting stops the post with an error, so that no category goes through unchecked.
    default:
        Raise("Filtro de categoria de pedido inválido: " + QString::number(filtro));
    }
}

// Turns the price table number and the payment code typed by the user into their keys, and checks
// that the representative and the customer may use them.
void TF_DevolucaoMercadoriaAssistente::VerificaCondicaoEspecie()
{
    TF_DevolucaoDigitacaoPedido& tela = *F_DevolucaoDigitacaoPedido;
    const Variant empresa = Q_Pedido["CODIGO_EMPRESA"].Value();
    const int descentralizada =
        BuscaCampo("TALVO_VEN.PARAMETROS", "TABELA_PRECO_DESCENTRALIZADA", "CODIGO_EMPRESA", empresa).AsInteger();
    // The same list of parameters serves two statements. The lookup by number takes these three;
    // the representative is added afterwards for the second statement.
    NamedValues tabela{{"NUMERO_TABELA", Q_Pedido["NUMERO_TABELA"].Value()},
                       {"DESCENTRALIZADA", descentralizada},
                       {"CODIGO_EMPRESA", empresa}};
    Q_Pedido["SEQUENCIAL_TABELA_PRECO"] = SelectValue(psql::TabelaDoNumero, tabela);
    tabela.push_back({"CODIGO_REPRESENTANTE", Q_Pedido["CODIGO_REPRESENTANTE"].Value()});
    // The check depends on the entry form's button for the price table: while it is disabled, the
    // table is accepted without asking whether it belongs to the representative.
    if (tela.B_TabelaPreco.Enabled() && !Existe(psql::TabelaDoRepresentante, tabela))
        Refuse("Essa Tabela de Preço não pertence a este Representante!", Msg::Error);

    // The condition is searched for the customer's situation as it stands now, so a condition used
    // on the returned order may be refused on the new one.
    auto condicao =
        CriaQuery(psql::CondicaoDaSituacao,
                  {{"SEQUENCIAL_SITUACAO_CLIENTE", BuscaCampo("TALVO_FIN.CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE",
                                                              "CODIGO_CLIENTE", Q_Pedido["CODIGO_CLIENTE"])},
                   {"CODIGO_CONDICAO_PAGAMENTO", Q_Pedido["CODIGO_CONDICAO_PAGAMENTO"].AsString()}});
    // Written ahead of the test for an empty result. When nothing was found the refusal that
    // follows ends the post, so this value is not saved.
    Q_Pedido["SEQUENCIAL_CONDICAO_PAGAMENTO"] = condicao["SEQUENCIAL_CONDICAO_PAGAMENTO"].Value();
    if (condicao.IsEmpty())
        Refuse("Esta Condição de Pagamento não é autorizada para este Cliente!", Msg::Error);

    tela.VerificaEspecie();
}
