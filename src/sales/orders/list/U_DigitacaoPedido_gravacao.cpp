// The checks before an order header is posted, and the columns that they complete. Each refusal stops the save.
#include "sales/orders/list/U_DigitacaoPedido.h"

#include "sales/invoicing/U_SEFAZ.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/list/U_DigitacaoPedido_cabecalho.sql.h"
#include "sales/orders/list/U_DigitacaoPedido_gravacao.sql.h"

using sql = U_DigitacaoPedido_gravacao_sql;

namespace {

/// A header being inserted counts as changed.
bool Alterado(const TQuery& pedido, const char* campo)
{
    // The insert test comes first, so old values are not compared for a record that has none.
    return pedido.Inserting() || pedido[campo].OldValue() != pedido[campo].Value();
}

bool AlteradoAlgum(const TQuery& pedido, std::initializer_list<const char*> campos)
{
    return std::any_of(campos.begin(), campos.end(), [&](const char* campo) { return Alterado(pedido, campo); });
}

/// The customer's latest block row, or none.
std::optional<std::pair<QString, qint64>> UltimoBloqueio(const Variant& cliente)
{
    const auto bloqueio = CriaQuery(sql::BloqueioCliente, {{"CODIGO_CLIENTE", cliente}});
    if (bloqueio.IsEmpty())
        return std::nullopt;
    return std::pair{bloqueio["TIPO"].AsString(), bloqueio["TIPO_MOTIVO"].AsInteger()};
}

/// The state taxpayer register's answer for the customer (0 enabled, 1 not enabled, -1 no usable answer), and the
/// document it answered with.
std::pair<int, QString> ConsultaCNPJ(const QString& cgc, const QString& uf, const Variant& empresa)
{
    // The answer is stored before the document is read because the call fills XMLCadastro on the
    // shared form. The document has to be taken before another lookup replaces it.
    const int resposta = F_SEFAZ->ConsultaCNPJ(cgc, uf, empresa);
    return {resposta, F_SEFAZ->XMLCadastro.XML};
}

} // namespace

void TF_DigitacaoPedido::LigaGravacao()
{
    MainTable.BeforePost = {this, &TF_DigitacaoPedido::MainTableBeforePost};
    // The SQL is set once here; MainTableBeforePost then just reopens these queries with new
    // parameters.
    Q_EspecieCobranca.SetSQL(sql::Q_EspecieCobranca);
    Q_AcordoComercial.SetSQL(sql::Q_AcordoComercial);
}

// Runs the header checks in sequence, filling columns on the way. A refusal leaves the method and
// so stops the post, but columns already assigned keep their new values in the unsaved record.
// Later steps read columns completed by earlier ones, so the order matters: region, price table,
// payment condition and section are settled before the checks and lookups that use them.
void TF_DigitacaoPedido::MainTableBeforePost()
{
    // Posts of selection marks, and posts made while validation is turned off, go through
    // untouched.
    if (vSelecao || !validarGravacaoPedido)
        return;
    TQuery& P = MainTable;
    // The header can be posted without the detail form, in which case this is null. Steps that
    // need its controls or its limits are skipped, and refusals are shown without moving the
    // focus.
    TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe.Get();
    const bool inserindo = P.Inserting();
    BuscaPermissaoUsuario();
    const auto permissao = [&](const char* coluna) { return Q_VerificaPermissao[coluna].AsInteger(); };

    if (inserindo || Alterado(P, "SEQUENCIAL_CATEGORIA_PEDIDO"))
        if (!CategoriaPedidoAtiva(P["SEQUENCIAL_CATEGORIA_PEDIDO"])) {
            // The focus is moved just if the field can take it, as the user may be on a page or in
            // a state where it cannot.
            if (detalhe && detalhe->DBEdit3.CanFocus())
                detalhe->DBEdit3.SetFocus();
            Abort();
        }
    // Derived from the freight modality on each checked save, overwriting what the column held:
    // modality 1, 2 or 4 gives "F", and another value such as 0 gives "C".
    P["TIPO_FRETE"] = IsOneOf(P["CODIGO_MODALIDADE_FRETE"].AsInteger(), {1, 2, 4}) ? "F" : "C";

    // Needed just when a saved order changes category: its items were entered under the old one
    // and may have no tax group under the new.
    if (!inserindo && Alterado(P, "SEQUENCIAL_CATEGORIA_PEDIDO") && !P["SEQUENCIAL_CATEGORIA_PEDIDO"].IsNull())
        VerificaGrupoIcmsItens();
    if (!P["CODIGO_CLIENTE"].IsNull())
        VerificaEnderecosCliente();

    // A header without a region takes the customer's. This comes before the region is copied into
    // regiao below, on which the permission, collection type and sales sector steps rest.
    if (P["SEQUENCIAL_REGIAO_VENDA"].AsInteger() == 0) {
        const Variant regiao =
            BuscaCampo("TALVO_FIN.CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", P["CODIGO_CLIENTE"]);
        if (regiao.IsNull())
            Refuse(" Este cliente não tem uma região de venda cadastrada.\n Cadastre uma região para o cliente ou "
                   "informe uma região \n na tela de seleção de pedidos.",
                   Msg::Information);
        P["SEQUENCIAL_REGIAO_VENDA"] = regiao;
    }

    if (detalhe && detalhe->pnlNumeroReservado.Visible()) {
        // A reserved number needs its series. Number 500 with a series of blanks is refused, since
        // the series is trimmed first.
        if (P["NUMERO_RESERVADO_NOTA"].AsFloat() > 0 && Trim(P["SERIE_RESERVADO_NOTA"].AsString()).isEmpty())
            Refuse("O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por Favor "
                   "Verifique!");
        // Runs even when the number is empty, because that is how an earlier reservation of this
        // order is released.
        geraRegistroNumeroReservado();
    }

    const Variant regiao = P["SEQUENCIAL_REGIAO_VENDA"].Value();
    if (vFiltro_digitacao_pedido == "R") {
        // A user with VISUALIZAR_PEDIDOS needs just a region that exists; another user needs one
        // assigned to them.
        const bool permitida = permissao("VISUALIZAR_PEDIDOS") != 0
                                   ? Existe(sql::RegiaoExiste, {{"SEQUENCIAL_REGIAO_VENDA", regiao}})
                                   : Existe(sql::RegiaoDoUsuario, {{"SEQUENCIAL_REGIAO_VENDA", regiao}});
        if (!permitida)
            Refuse("Região de Venda não permitida para o usuário! ", Msg::Error);
    }

    if (vFiltro_digitacao_pedido != "E") {
        // Outside "E" the order does not belong to a team, so an id left from before is cleared.
        P["ID_EQUIPE_VENDA"].Clear();
    } else {
        const QString equipe = Trim(P["CODIGO_EQUIPE_VENDA"].AsString());
        if (equipe.isEmpty())
            Refuse("Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique.", Msg::Information);
        const auto daEquipe = CriaQuery(sql::EquipeDoUsuario, {{"CODIGO_EQUIPE_VENDA", equipe}});
        if (daEquipe.IsEmpty()) {
            const QString texto = "O usuário \"" + UsuarioBanco() +
                                  "\" não possui permissão de cadastro de pedidos\nna Equipe de Venda informada ou a "
                                  "equipe de venda não existe.\n\nInforme uma Equipe de Venda válida!";
            if (detalhe)
                Refuse(texto, detalhe->dbEquipeVenda, Msg::Information);
            Refuse(texto, Msg::Information);
        }
        // The id and description are taken from the row that proved the user's right to the team,
        // so they agree with the code that was typed.
        P["ID_EQUIPE_VENDA"] = daEquipe["ID_EQUIPE_VENDA"].Value();
        P["DESCRICAO_EQUIPE_VENDA"] = daEquipe["DESCRICAO"].Value();
        if (!Existe(sql::RepresentanteDaEquipe,
                    {{"CODIGO_EQUIPE_VENDA", equipe},
                     {"CODIGO_ENTIDADE_REPRESENTANTE", P["CODIGO_ENTIDADE_REPRESENTANTE"]}})) {
            const QString texto =
                "Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !";
            // A saved order's agent is locked: the user is left on the pages instead.
            if (detalhe)
                Refuse(texto,
                       detalhe->DBEdit1.CanFocus() ? static_cast<TControl&>(detalhe->DBEdit1) : detalhe->PageControl1);
            Refuse(texto);
        }
    }
    codigo_agente = P["CODIGO_REPRESENTANTE"].AsFloat();

    // Warns about another order of the same customer for the same delivery day. The first "no"
    // stops the save and is remembered; a further try then stops without asking. A "yes" lets the
    // checks go on.
    if (Q_Parametros["VALIDAR_DUPLICIDADE_PEDIDO"].AsInteger() == 1) {
        const auto outro = CriaQuery(sql::PedidoMesmaEntrega, {{"SEQUENCIAL_PEDIDO", P["SEQUENCIAL_PEDIDO"]},
                                                               {"CODIGO_EMPRESA", Q_Empresa["CODIGO_EMPRESA"]},
                                                               {"CODIGO_CLIENTE", P["CODIGO_CLIENTE"]},
                                                               {"DATA_ENTREGA", P["DATA_ENTREGA"]}});
        if (!outro.IsEmpty()) {
            if (vValidouDuplicidadePedido) {
                // On that further try, if the detail form is in the middle of saving the order,
                // the form drops the edit and closes, so that the user is not held in a save that
                // cannot finish.
                if (detalhe && detalhe->GravandoPedido) {
                    detalhe->Cancela();
                    detalhe->Close();
                }
                Abort();
            }
            if (!Confirm("Esse cliente já possui pedido para a entrega no dia " +
                         FormatDateTime("dd/mm/yyyy", outro["DATA_ENTREGA"].AsDateTime()) +
                         ". Este pedido foi digitado em " +
                         FormatDateTime("dd/mm/yyyy", outro["EMISSAO"].AsDateTime()) + "! Deseja continuar?")) {
                // Set before Abort, as nothing after it runs. MainTableAfterPost clears the flag
                // once a post goes through.
                vValidouDuplicidadePedido = true;
                Abort();
            }
        }
    }

    // Collection type "CT" skips both block checks, the one on the customer and the one on the
    // remittance customer.
    if (P["TIPO_ESPECIE_COBRANCA"].AsString() != "CT") {
        const auto bloqueio = UltimoBloqueio(P["CODIGO_CLIENTE"]);
        if (bloqueio && bloqueio->first == "B")
            Refuse("Não é possível realizar esta operação com um Cliente Bloqueado!", Msg::Error);
        const auto remessa = UltimoBloqueio(P["CODIGO_CLIENTE_REMESSA"]);
        // The remittance customer is judged more narrowly than the main one: a block of type "B"
        // with reason 3 refuses the main customer but lets the remittance customer pass, where the
        // reason has to be 7.
        if (!P["CODIGO_CLIENTE_REMESSA"].IsNull() && remessa && remessa->first == "B" && remessa->second == 7)
            Refuse("Não é possível gravar o Pedido porque o Cliente da Nota de Remessa está \"NEGATIVADO - INATIVO NA "
                   "SEFAZ\"!",
                   Msg::Error);
    }

    if (!Existe(sql::ClienteDoRepresentante,
                {{"CODIGO_CLIENTE", P["CODIGO_CLIENTE"]}, {"CODIGO_REPRESENTANTE", P["CODIGO_REPRESENTANTE"]}}))
        Refuse("Esse Cliente não é deste Representante!", Msg::Error);

    // The key is looked up again from the typed table number on each checked save, so it cannot
    // still point to a table that was chosen earlier. The checks below read the new key.
    P["SEQUENCIAL_TABELA_PRECO"] = SelectValue(
        sql::TabelaPeloNumero, {{"NUMERO_TABELA", P["NUMERO_TABELA"]},
                                {"DESCENTRALIZADA", Q_Parametros["TABELA_PRECO_DESCENTRALIZADA"].AsInteger()},
                                {"CODIGO_EMPRESA", Q_Empresa["CODIGO_EMPRESA"]}});
    const Variant tabela = P["SEQUENCIAL_TABELA_PRECO"].Value();
    if (SelectValue(sql::SituacaoTabela, {{"SEQUENCIAL_TABELA_PRECO", tabela}}).AsString() == "B")
        Refuse("Não é possível realizar esta operação com uma Tabela Bloqueada!", Msg::Error);
    // Whether the table belongs to the agent is tested just while the table button is enabled,
    // that is, while the user can still choose another table.
    if (detalhe && detalhe->B_TabelaPreco.Enabled() &&
        !Existe(sql::TabelaDoRepresentante, {{"SEQUENCIAL_TABELA_PRECO", tabela},
                                             {"CODIGO_REPRESENTANTE", P["CODIGO_REPRESENTANTE"]},
                                             {"CODIGO_CLIENTE", P["CODIGO_CLIENTE"]}}))
        Refuse("Essa Tabela de Preço não pertence a este Representante!");

    // As with the price table, the typed code decides and the key follows from it. The condition
    // must then suit the customer, have instalments and be registered for the price table.
    P["SEQUENCIAL_CONDICAO_PAGAMENTO"] =
        SelectValue(sql::CondicaoPeloCodigo, {{"CODIGO_CONDICAO_PAGAMENTO", P["CODIGO_CONDICAO_PAGAMENTO"]}});
    const Variant condicao = P["SEQUENCIAL_CONDICAO_PAGAMENTO"].Value();
    if (!Existe(sql::CondicaoDoCliente, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao},
                                         {"CODIGO_CLIENTE", P["CODIGO_CLIENTE"]},
                                         {"CODIGO_EMPRESA", P["CODIGO_EMPRESA"]}}))
        Refuse("Esta Condição de Pagamento não é autorizada para este Cliente!", Msg::Error);
    if (!Existe(sql::ParcelasCondicao, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}}))
        Refuse("Esta Condição de Pagamento não possui parcelas cadastradas !", Msg::Error);
    if (!Existe(sql::CondicaoDaTabela,
                {{"NUMERO_TABELA", P["NUMERO_TABELA"]}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}}))
        Refuse("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !");

    if (Q_Parametros["BUSCA_ESPECIE_COBRANCA_VENDA"].AsInteger() == 0) {
        NamedValues especie{{"ID_ESPECIE_COBRANCA", P["ID_ESPECIE_COBRANCA"]},
                            {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}};
        // Adds one more parameter to a copy of the two common ones, so that the customer query and
        // the agent query each get just the column that they filter by.
        const auto de = [&](const char* campo) {
            NamedValues valores = especie;
            valores.push_back({campo, P[campo]});
            return valores;
        };
        // The flag on the detail form selects whose list applies: the customer's when it is set,
        // otherwise the agent's. Without the detail form it is the agent's.
        if (detalhe && detalhe->especie_pagamento_cliente) {
            if (!Existe(sql::EspecieDoCliente, de("CODIGO_CLIENTE"))) {
                // Enabled before the refusal, which puts the focus on this field so that the user
                // can correct it.
                HabilitaCampo(detalhe->DBEdit11, true);
                Refuse("Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida para a Condição de "
                       "Pagamento!",
                       detalhe->DBEdit11, Msg::Error);
            }
        } else if (!Existe(sql::EspecieDoRepresentante, de("CODIGO_REPRESENTANTE"))) {
            Refuse("Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!",
                   Msg::Error);
        }
    }

    if (vFiltro_digitacao_pedido == "R") {
        Q_EspecieCobranca.Reopen({{"SEQUENCIAL_REGIAO_VENDA", regiao}});
        const auto especies = ValoresDe(Q_EspecieCobranca, "ID_ESPECIE_COBRANCA");
        // A 0 in the region's list stands for no restriction, and so does an empty list. With {3,
        // 5} a type 4 is refused; with {0, 3} or no rows it is accepted.
        const bool qualquer = std::find(especies.begin(), especies.end(), Variant(0)) != especies.end();
        if (!especies.empty() && !qualquer &&
            std::find(especies.begin(), especies.end(), P["ID_ESPECIE_COBRANCA"].Value()) == especies.end())
            Refuse("Espécie de Cobrança não permitida para esta Região de Venda! ", Msg::Error);
        const bool agenteDaRegiao =
            Existe(sql::AgenteDaRegiao, {{"SEQUENCIAL_REGIAO_VENDA", regiao},
                                         {"CODIGO_ENTIDADE_REPRESENTANTE", P["CODIGO_ENTIDADE_REPRESENTANTE"]}});
        const bool regiaoDoUsuario = Existe(sql::RegiaoDoUsuario, {{"SEQUENCIAL_REGIAO_VENDA", regiao}});
        // The agent has to belong to the region in both branches. Users with VISUALIZAR_PEDIDOS
        // get separate messages, and may use a region that is not theirs if VISUALIZAR_REGIOES is
        // also granted; the others need both conditions.
        if (permissao("VISUALIZAR_PEDIDOS") != 0) {
            if (!agenteDaRegiao)
                Refuse("Este agente não é permitido para a região do cliente!", Msg::Information);
            if (permissao("VISUALIZAR_REGIOES") == 0 && !regiaoDoUsuario)
                Refuse("Região de Venda não permitida para o usuário!\nUsuário sem permissão de visualizar todas as "
                       "regiões de venda",
                       Msg::Information);
        } else if (!agenteDaRegiao || !regiaoDoUsuario) {
            Refuse("Este não é um agente válido ou \nRegião de Venda não permitida para o usuário! ", Msg::Information);
        }
    }

    // The mode decides whose categories are accepted: 0 the agent's, 1 the customer's, another
    // value both. It selects the refusal text too.
    const qint64 modo =
        BuscaCampo("TALVO_VEN.PARAMETROS", "FILTRO_CATEGORIA_PEDIDO", "CODIGO_EMPRESA", ComboEmpresa.KeyValue())
            .AsInteger();
    // Kept in a variable because its row is read again below for the third-party return rule.
    const auto categoria =
        CriaQuery(sql::CategoriaPermitida, {{"SEQUENCIAL_CATEGORIA_PEDIDO", P["SEQUENCIAL_CATEGORIA_PEDIDO"]},
                                            {"CODIGO_EMPRESA", P["CODIGO_EMPRESA"]},
                                            {"MODO", modo},
                                            {"CODIGO_REPRESENTANTE", P["CODIGO_REPRESENTANTE"]},
                                            {"CODIGO_CLIENTE", P["CODIGO_CLIENTE"]}});
    if (categoria.IsEmpty())
        Refuse(modo == 0   ? "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!"
               : modo == 1 ? "Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!"
                           : "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  "
                             "Pedido!",
               Msg::Information);

    if (!Existe(sql::ClienteDoAgentePorEntidade, {{"CODIGO_REPRESENTANTE", P["CODIGO_REPRESENTANTE"]},
                                                  {"CODIGO_ENTIDADE_CLIENTE", P["CODIGO_ENTIDADE_CLIENTE"]}}))
        Refuse("Este Cliente não pertence ao Agente informado! ", Msg::Information);
    // A category for returning third-party goods needs a warehouse registered for that third
    // party, or the goods would have nowhere to be booked.
    if (categoria["RETORNO_BENEF_TERCEIRO"].AsInteger() == 1 &&
        !Existe(sql::AlmoxarifadoTerceiro, {{"CODIGO_ENTIDADE_CLIENTE", P["CODIGO_ENTIDADE_CLIENTE"]}}))
        Refuse("Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro " +
                   P["CODIGO_ENTIDADE_CLIENTE"].AsString() + " - " +
                   BuscaCampo("TALVO_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", P["CODIGO_ENTIDADE_CLIENTE"]).AsString(),
               Msg::Error);

    // Once shipping has begun, the category may change just to one with the same inbound
    // consistency setting: from 0 to 0 passes, from 0 to 1 is refused.
    if (!inserindo && IsOneOf(P["SITUACAO_PED"].AsString(), {"Expedido", "Em Expedição"}) &&
        Alterado(P, "SEQUENCIAL_CATEGORIA_PEDIDO")) {
        const Variant anterior = P["SEQUENCIAL_CATEGORIA_PEDIDO"].OldValue();
        const Variant nova = P["SEQUENCIAL_CATEGORIA_PEDIDO"].Value();
        if (SelectValue(sql::GeraConsistenciaEntrada, {{"SEQUENCIAL_CATEGORIA_PEDIDO", anterior}}) !=
            SelectValue(sql::GeraConsistenciaEntrada, {{"SEQUENCIAL_CATEGORIA_PEDIDO", nova}}))
            Refuse("Não é permitido alterar a Categoria Pedido " + anterior.AsString() + " para categoria " +
                       nova.AsString() +
                       ", pois divergem no parâmetro Gera Consistência Entrada.\nInforme uma categoria com o parâmetro "
                       "Gera Consistência Entrada, parametrizado conforme a categoria anterior, ou caso \nseja "
                       "necessário gere um novo pedido com a categoria desejada, e transfira as caixas expedidas pelo "
                       "programa de \"Exportação Produtos Expedidos\".",
                   Msg::Information);
    }

    if (detalhe) {
        // The credit test runs when the amount or what it depends on may have changed. A new
        // header with a total of 0 has nothing to weigh against the limit and skips it.
        if ((inserindo && P["VALOR_TOTAL"].AsFloat() != 0) ||
            (!inserindo && AlteradoAlgum(P, {"VALOR_TOTAL", "CODIGO_CLIENTE", "SEQUENCIAL_CATEGORIA_PEDIDO"})))
            if (detalhe->UltrapassouLimiteCredito(false, 0))
                Refuse(detalhe->AvisoLimiteCredito(), Msg::Warning, ".:: Advertência ::.");
        // Unlike the credit test, the limit per order is checked on each save that has the detail
        // form open.
        if (detalhe->UltrapassouLimitePedido(0))
            Refuse("Valor do Pedido Ultrapassou o limite por pedido do Cliente !", Msg::Warning, ".:: Advertência ::.");

        // A maximum of 0 means that none is set. With a maximum of 5, a discount of 5 passes and
        // 5.01 is refused.
        const auto maximo = [&](const char* campo, double ate, const char* texto) {
            if (ate != 0 && P[campo].AsFloat() > ate)
                Refuse(texto, Msg::Error);
        };
        maximo("DESCONTO_PROMOCIONAL", detalhe->promocional_ate,
               "O desconto promocional informado é maior que o desconto promocional máximo permitido.");
        maximo("DESCONTO_ESPECIAL", detalhe->especial_ate,
               "O desconto especial informado é maior que o desconto especial máximo permitido.");
        maximo("DESCONTO_DUPLICATA", detalhe->financeiro_ate,
               "O desconto financeiro informado é maior que o desconto financeiro máximo permitido.");

        // The combo is tested first because the location query can still have a current row when
        // nothing is chosen; the column must then be null and not that row's key.
        P["SEQUENCIAL_LOCAL_ENTREGA"] = detalhe->DBLookupComboBox2.KeyValue().IsNull()
                                            ? Variant()
                                            : detalhe->Q_LocalEntrega["SEQUENCIAL_LOCAL_ENTREGA"].Value();
    }

    // A chosen section must be one of the customer's. If the customer has no sections, the column
    // is cleared, which removes one left over from another customer.
    const auto secoes = SelectColumn(sql::SecoesDoCliente, {{"CODIGO_CLIENTE", P["CODIGO_CLIENTE"]}});
    if (!secoes.empty() && !P["ID_SECAO_COMERCIAL"].IsNull()) {
        if (std::find(secoes.begin(), secoes.end(), P["ID_SECAO_COMERCIAL"].Value()) == secoes.end())
            Refuse("Seção inválida para o cliente informado !", Msg::Error);
    } else {
        P["ID_SECAO_COMERCIAL"].Clear();
    }

    const auto suframa =
        CriaQuery(sql::SuframaVencido, {{"CODIGO_CLIENTE", P["CODIGO_CLIENTE"]},
                                        {"SEQUENCIAL_CATEGORIA_PEDIDO", P["SEQUENCIAL_CATEGORIA_PEDIDO"]}});
    if (!suframa.IsEmpty()) {
        // Marks the category as unsuitable on the detail form before the refusal, since nothing
        // after that line runs.
        if (detalhe)
            detalhe->Categoria_OK = false;
        Refuse("A data de validade SUFRAMA deste cliente venceu dia " +
                   FormatDateTime("dd/mm/yyyy", suframa["DATA_VALIDADE_SUFRAMA"].AsDateTime()) +
                   "!\r\nAtualize o cadastro do Cliente ou escolha outra Categoria de Pedido que não valide clientes "
                   "suframa.",
               Msg::Error);
    }

    // Item changes made through the detail form are exempt, and so are orders that did not come
    // from the platform. The settings are tested before the query is run.
    if (!inserindo && !(detalhe && detalhe->modifica_item) && P["PEDIDO_PLATAFORMA"].AsInteger() == 1 &&
        LeConfiguracao("UTILIZA_PEDIDO_PLATAFORMA").AsString() == "1") {
        const auto agrupado = CriaQuery(sql::PedidoAgrupado, {{"SEQUENCIAL_PEDIDO", P["SEQUENCIAL_PEDIDO"]}});
        // Refused just when the order has grouping rows and ATIVOS is exactly 1: TOTAL 3 with
        // ATIVOS 1 is refused, TOTAL 3 with ATIVOS 0 passes.
        if (agrupado["TOTAL"].AsInteger() > 0 && agrupado["ATIVOS"].AsInteger() == 1)
            Refuse("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!",
                   Msg::Error);
    }
    // Matters just when the status itself changes, so other edits to an invoiced order are not
    // stopped by this check.
    if (!inserindo && Alterado(P, "SITUACAO")) {
        const auto faturado = CriaQuery(sql::SituacaoFaturada, {{"SEQUENCIAL_PEDIDO", P["SEQUENCIAL_PEDIDO"]}});
        if (faturado["SITUACAO"].AsString() == "F" && faturado["SITUACAO_NFE"].AsString() != "D")
            Refuse("Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!", Msg::Error);
    }
    // The last lookup reads back the same key that it searches by, so a null result means that the
    // port in the order is not registered. An order without items is not tested yet.
    if (detalhe && detalhe->Tab_Exp.Visible() && detalhe->Q_Item_Pedido.Active() && !detalhe->Q_Item_Pedido.IsEmpty() &&
        SelectValue(sql::VendaExportacaoIndireta, {{"SEQUENCIAL_CATEGORIA_PEDIDO", P["SEQUENCIAL_CATEGORIA_PEDIDO"]}})
                .AsInteger() > 0 &&
        !P["SEQUENCIAL_PORTO"].IsNull() &&
        BuscaCampo("TALVO_VEN.PORTO", "SEQUENCIAL_PORTO", "SEQUENCIAL_PORTO", P["SEQUENCIAL_PORTO"]).IsNull()) {
        // The page is brought forward first, because a field on a hidden page cannot take the
        // focus.
        detalhe->PageControl1.SetActivePageIndex(5);
        Refuse(
            "ATENÇÃO: O campo Porto de Origem na aba Exportação precisa ser preenchido com um valor válido! Por favor "
            "verifique.",
            detalhe->DBEdit14);
    }

    // The lookup goes to an outside service, so it is repeated just when the customer or the
    // category changes, and then just for categories that ask for it.
    if (detalhe && (inserindo || AlteradoAlgum(P, {"CODIGO_CLIENTE", "SEQUENCIAL_CATEGORIA_PEDIDO"})) &&
        detalhe->ativaConsultaSEFAZ(P["SEQUENCIAL_CATEGORIA_PEDIDO"])) {
        P["SITUACAO_SINTEGRA"] = ConsultaSituacaoCadastral(P["CODIGO_CLIENTE"], ComboEmpresa.KeyValue());
        const QString situacao = P["SITUACAO_SINTEGRA"].AsString();
        detalhe->txtSituacaoConsultaSefaz.SetCaption(situacao == "F"   ? "HABILITADO PELO USUÁRIO"
                                                     : situacao == "H" ? "HABILITADO"
                                                     : situacao == "B" ? "NÃO HABILITADO - VENDA BLOQUEADA!"
                                                                       : "Não foi possível consultar...");
        // The user can enable the order by hand just for "N", the answer that
        // ConsultaSituacaoCadastral gives when the register could not settle the matter.
        detalhe->btnHabilitaPedido.SetEnabled(situacao == "N");
    }
    // Needs no detail form to run, because the remittance columns have to be filled or cleared in
    // both cases.
    if (inserindo || AlteradoAlgum(P, {"CODIGO_CLIENTE_REMESSA", "SEQUENCIAL_CATEGORIA_PEDIDO"}))
        ConsultaClienteNotaRemessaSituacaoSEFAZ();

    if (vFiltro_digitacao_pedido == "E" && P["ORIGEM"].AsString() == "R" && P["CODIGO_EQUIPE_VENDA"].IsNull())
        Refuse("Atenção! Informe a Equipe de Venda!");

    // The agreement's discount terms are copied to the order when one of the values that select it
    // changes. This has to follow the steps that settle the payment condition and the section,
    // since both are parameters here.
    if (inserindo || AlteradoAlgum(P, {"CODIGO_EMPRESA", "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE",
                                       "ID_ESPECIE_COBRANCA", "SEQUENCIAL_CONDICAO_PAGAMENTO", "ID_SECAO_COMERCIAL"})) {
        Q_AcordoComercial.Reopen({{"CODIGO_EMPRESA", P["CODIGO_EMPRESA"]},
                                  {"CODIGO_CLIENTE", P["CODIGO_CLIENTE"]},
                                  {"CODIGO_REPRESENTANTE", P["CODIGO_REPRESENTANTE"]},
                                  {"ID_ESPECIE_COBRANCA", P["ID_ESPECIE_COBRANCA"]},
                                  {"SEQUENCIAL_CONDICAO_PAGAMENTO", P["SEQUENCIAL_CONDICAO_PAGAMENTO"]},
                                  {"ID_SECAO_COMERCIAL", P["ID_SECAO_COMERCIAL"].AsFloat()}});
        P["CONDICAO_DESCONTO_VALOR"] = Q_AcordoComercial["CONDICAO_DESCONTO_VALOR"].Value();
        P["CONDICAO_DESCONTO_ACRESCER"] = Q_AcordoComercial["CONDICAO_DESCONTO_ACRESCER"].Value();
    }

    // The visible panel is the sign that the category asks for a return invoice.
    if (detalhe && P["NOTA_DEVOLUCAO"].IsNull() && detalhe->pnlNotaDevolucao.Visible())
        Refuse("Atenção! Categoria utilizada exige que a nota de devolução seja informada! Por Favor verifique!",
               detalhe->DBNotaDevolucao, Msg::Error);

    // The sector follows from the region, so it is written from the region settled above and
    // replaces what the column held.
    if (P["SEQUENCIAL_REGIAO_VENDA"].AsInteger() != 0)
        P["SEQUENCIAL_SETOR_VENDA"] =
            BuscaCampo("TALVO_FIN.REGIAO_VENDA", "SEQUENCIAL_SETOR_VENDA", "SEQUENCIAL_REGIAO_VENDA", regiao);

    // A new record has no old value to read, so it counts as not distributed. The rows are deleted
    // just on a change from 1 to 0.
    const qint64 distribuidoAntes = inserindo ? 0 : P["DISTRIBUICAO_REDE"].OldValue().AsInteger();
    if (P["DISTRIBUICAO_REDE"].AsInteger() == 0 && distribuidoAntes == 1)
        ExecSQL(sql::ExcluiDistribuicaoRede, {{"SEQUENCIAL_PEDIDO", P["SEQUENCIAL_PEDIDO"]}});

    if (IsOneOf(Q_Parametros["LAYOUT_EXPORTACAO_DADOS"].AsInteger(), {3, 5}) && P["DATA_ENTREGA"].IsNull()) {
        if (detalhe) {
            // The box is ticked before the refusal so that the date field, which gets the focus
            // next, goes with a ticked box.
            detalhe->CheckBox1.SetChecked(true);
            Refuse("É necessário informar a data de entrega!", detalhe->AdrockDBDateTimeEdit1, Msg::Information);
        }
        Refuse("É necessário informar a data de entrega!", Msg::Information);
    }

    // Customer and agent are entities of their own, and each has to be active. The customer check
    // is skipped when no customer is filled in.
    if (P["CODIGO_CLIENTE"].AsInteger() != 0 &&
        !EntidadeAtiva(BuscaCampo("TALVO_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE", P["CODIGO_CLIENTE"])))
        Refuse("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               Msg::Error);
    if (!EntidadeAtiva(
            BuscaCampo("TALVO_FIN.REPRESENTANTE", "ID_ENTIDADE", "CODIGO_REPRESENTANTE", P["CODIGO_REPRESENTANTE"])))
        Refuse("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               Msg::Error);

    // Charging freight goes with modality 0 or 3 alone. Modality 1 with COBRAR_FRETE_VENDA at 1 is
    // refused; with it at 0 the modality does not matter.
    if (!IsOneOf(P["CODIGO_MODALIDADE_FRETE"].AsInteger(), {0, 3}) && P["COBRAR_FRETE_VENDA"].AsInteger() == 1)
        Refuse("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! ", Msg::Error);
}

// Collects the items that have no tax group for the new category and the destination state, and
// refuses once with the whole list, so that the user need not find them one save at a time.
void TF_DigitacaoPedido::VerificaGrupoIcmsItens()
{
    const QString categoria = MainTable["SEQUENCIAL_CATEGORIA_PEDIDO"].AsString();
    const QString destino = MainTable["CODIGO_REGIAO_UF"].AsString();
    QStringList produtos;
    QString grupo;
    for (TDataSet& item : CriaQuery(sql::ItensSemGrupoIcms, {{"SEQUENCIAL_PEDIDO", MainTable["SEQUENCIAL_PEDIDO"]},
                                                             {"CODIGO_REGIAO_UF", MainTable["CODIGO_REGIAO_UF"]},
                                                             {"SEQUENCIAL_CATEGORIA_PEDIDO", categoria.toDouble()}})) {
        produtos << item["CODIGO_PRODUTO"].AsString() + " " + item["DESCRICAO"].AsString();
        // Overwritten on each round, so the message names the group of the last item while listing
        // the products of them all.
        grupo = item["CODIGO_GRUPO_ICMS"].AsString();
    }
    if (!produtos.isEmpty())
        Refuse("Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria " +
                   categoria + " e destino " + destino + "\nGrupo ICMS: " + grupo + "\nProdutos: \n" +
                   produtos.join("\n"),
               Msg::Warning, Caption());
}

// Checks two addresses in turn, that of the customer's entity and that of the customer, each with
// its own messages. The first gap found stops the save.
void TF_DigitacaoPedido::VerificaEnderecosCliente()
{
    VerificaEndereco(sql::EnderecoEntidadeCliente,
                     "Verifique o cadastro de entidade!\nCEP da entidade do cliente não informado!",
                     "Verifique o cadastro de CEP!\nCidade não informada para o CEP da entidade do cliente!\nCEP: ");
    VerificaEndereco(sql::EnderecoCliente,
                     "Verifique o detalhe do cliente no cadastro de entidade!\nCEP do cliente não informado!",
                     "Verifique o cadastro de CEP!\nCidade não informada para o CEP do cliente!\nCEP: ");
}

void TF_DigitacaoPedido::VerificaEndereco(const QString& consulta, const QString& semCep, const QString& semCidade)
{
    auto endereco = CriaQuery(consulta, {{"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"]}});
    // No address row counts as nothing to check; the save goes on.
    if (endereco.IsEmpty())
        return;
    // When there are several rows, the last one in the query's order is the one judged.
    endereco.Last();
    // Postal code, city and municipality code are tested in this order because each is reached
    // through the one before, so the message names the first link that is missing.
    if (endereco["CEP"].IsNull())
        Refuse(semCep);
    if (endereco["ID_CIDADE"].IsNull())
        Refuse(semCidade + endereco["CEP"].AsString());
    if (endereco["CODIGO_MUNICIPIO_IBGE"].IsNull())
        Refuse("Verifique o cadastro de cidade!\nCódigo do município no IBGE não informado!\nCidade: " +
               endereco["ID_CIDADE"].AsString() + " - " + endereco["CIDADE"].AsString());
}

void TF_DigitacaoPedido::geraRegistroNumeroReservado()
{
    const Variant pedido = MainTable["SEQUENCIAL_PEDIDO"].Value();
    // The order's earlier reservation goes first. A changed number then does not leave the old one
    // taken, and an emptied number just releases it through the return below.
    ExecSQL(U_DigitacaoPedido_cabecalho_sql::LiberaNumeroReservado, {{"SEQUENCIAL_PEDIDO", pedido}});
    const Variant numero = MainTable["NUMERO_RESERVADO_NOTA"].Value();
    if (numero.IsNull() || numero.AsFloat() == 0)
        return;
    const NamedValues reserva{
        {"SERIE", MainTable["SERIE_RESERVADO_NOTA"].AsString()}, {"NUMERO", numero}, {"SEQUENCIAL_PEDIDO", pedido}};
    // A number held elsewhere is refused with the reason that the query gives; just the first
    // reason is shown.
    const auto motivos = SelectColumn(sql::NumeroReservadoPorOutro, reserva);
    if (!motivos.empty())
        Refuse("Numeração de Nota Fiscal Reservada não permitida! " + motivos.front().AsString() + "! Verifique!");
    // Starts from the parameters used in the test, so the number and series written are the ones
    // that were found free.
    NamedValues linha = reserva;
    linha.insert(linha.end(), {{"ID_INUTILIZACAO_NFE", ProximoSequencial("talvo_mat.sq_inutilizacao_nfe")},
                               {"MOTIVO", "Numeração Reservada para o Pedido " + pedido.AsString()},
                               {"CODIGO_EMPRESA", MainTable["CODIGO_EMPRESA"]}});
    ExecSQL(sql::ReservaNumero, linha);
}

// Turns the register's answer into the letter stored on the order: "H" lets it through, "B" marks
// a customer that is not enabled, and "N" means that the matter was not settled.
QString TF_DigitacaoPedido::ConsultaSituacaoCadastral(const Variant& cliente, const Variant& empresa)
{
    const auto dados = CriaQuery(sql::ClienteSefaz, {{"CODIGO_CLIENTE", cliente}});
    // Just a TIPO_PESSOA of "J" is looked up; others count as enabled without a call to the
    // service.
    if (dados["TIPO_PESSOA"].AsString() != "J")
        return "H";
    try {
        const auto [resposta, documento] = ConsultaCNPJ(dados["CGC"].AsString(), dados["UF"].AsString(), empresa);
        // An answer outside this set leaves no record of the lookup.
        if (!IsOneOf(resposta, {0, 1, 2, -1}))
            return "N";
        // The document is kept before the answer is judged, so it is on record for blocked and
        // enabled customers alike. The file name joins the registration number and the day of the
        // lookup.
        ExecSQL(sql::RegistraOcorrenciaConsulta,
                {{"CODIGO_CLIENTE", cliente},
                 {"NOME_ARQUIVO", dados["CGC"].AsString() + FormatDateTime("ddmmyyyy", Now()) + ".xml"},
                 {"ARQUIVO", documento}});
        if (resposta != 1)
            return "H";
        // The answer 1 also writes a block for the customer, which block queries made after this
        // one can find.
        ExecSQL(sql::BloqueiaClienteInativoSefaz, {{"CODIGO_CLIENTE", cliente}});
        return "B";
    } catch (const EAbort&) {
        // EAbort has to be caught ahead of Exception, its base. Otherwise a deliberate stop would
        // be turned into "N" and the save would go on.
        throw;
    } catch (const Exception&) {
        // A failed lookup never stops the save: the checks decide what "N" means.
        return "N";
    }
}

void TF_DigitacaoPedido::ConsultaClienteNotaRemessaSituacaoSEFAZ()
{
    TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe.Get();
    const Variant remessa = MainTable["CODIGO_CLIENTE_REMESSA"].Value();
    const Variant categoria = MainTable["SEQUENCIAL_CATEGORIA_PEDIDO"].Value();
    // Without both a remittance customer and a category there is nothing to look up, and the code
    // at the end clears the column and hides the panel.
    if (remessa.AsFloat() > 0 && categoria.AsFloat() > 0) {
        const bool geraRemessa =
            BuscaCampo("TALVO_VEN.CATEGORIA_PEDIDO", "GERAR_NOTA_REMESSA", "SEQUENCIAL_CATEGORIA_PEDIDO", categoria)
                .AsInteger() == 1;
        // When the category issues no remittance invoice, or asks for no lookup, the column is
        // cleared so that an answer for an earlier choice does not stay on the order.
        if (geraRemessa && detalhe && detalhe->ativaConsultaSEFAZ(categoria))
            MainTable["SITUACAO_SEFAZ_REMESSA"] = ConsultaSituacaoCadastral(remessa, ComboEmpresa.KeyValue());
        else
            MainTable["SITUACAO_SEFAZ_REMESSA"].Clear();
        // Comes after the lookup because ConsultaSituacaoCadastral may just have written the block
        // that decides whether the panel is shown.
        if (detalhe)
            detalhe->tabRemessaContaOrdemPanelSituacaoSEFAZ.SetVisible(
                Existe(sql::BloqueioInativoSefaz, {{"CODIGO_CLIENTE", remessa}}));
        return;
    }
    MainTable["SITUACAO_SEFAZ_REMESSA"].Clear();
    if (detalhe)
        detalhe->tabRemessaContaOrdemPanelSituacaoSEFAZ.SetVisible(false);
}
