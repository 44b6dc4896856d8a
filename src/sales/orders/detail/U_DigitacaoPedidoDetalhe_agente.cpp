// The sales team, the agent and the customer's commercial section of the order.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_agente.sql.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

using sql = U_DigitacaoPedidoDetalhe_agente_sql;

namespace {

// Null, blanks and zero all mean that no code was given. The text is trimmed first, so " 0 "
// counts as empty, while "00" counts as filled.
bool Preenchido(const Variant& codigo)
{
    return !codigo.IsNull() && !IsOneOf(Trim(codigo.AsString()), {"", "0"});
}

} // namespace

void TF_DigitacaoPedidoDetalhe::LigaAgente()
{
    // DBEdit1Exit reopens this query with values alone, so its statement has to be set here
    // beforehand.
    Q_Entidade.SetSQL(sql::Q_Entidade);
    LigaPesquisa(dbEquipeVenda, b_EquipeVenda, {.Sql = sql::EquipesUsuario, .DefaultField = 2, .Operador = "Iniciado"});
    DBEdit1.SetLookupButton(b_representante);
    dbEquipeVenda.OnExit = {this, &TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit};
    b_representante.OnClick = {this, &TF_DigitacaoPedidoDetalhe::b_representanteClick};
    DBEdit1.OnExit = {this, &TF_DigitacaoPedidoDetalhe::DBEdit1Exit};
    LigaPesquisa(DBEdit9, b_secao, [this] {
        return Pesquisar({.Sql = sql::SecoesCliente,
                          .Values = DoPedido({"CODIGO_CLIENTE"}),
                          .ResultField = 2,
                          .Operador = "Contendo"});
    });
    DBEdit9.OnExit = {this, &TF_DigitacaoPedidoDetalhe::DBEdit9Exit};
}

// Gives a team only when the representative has exactly one. With none, or with two or more, the
// result is an empty string and the choice stays with the user.
QString TF_DigitacaoPedidoDetalhe::EquipeVendaPadrao(const Variant& representante)
{
    const auto equipes = SelectColumn(sql::EquipesRepresentante, {{"CODIGO_REPRESENTANTE", representante}});
    return equipes.size() == 1 ? equipes.front().AsString() : QString();
}

// Completes the description and the internal id from the typed code. Setting the code from the
// program does not leave the field, so the methods that propose a team call this themselves.
void TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit()
{
    if (MainTable["CODIGO_EQUIPE_VENDA"].IsNull() || !RegistroAlterado(*MainTable))
        return;
    const auto equipe = CriaQuery(sql::EquipeUsuario, DoPedido({"CODIGO_EQUIPE_VENDA"}));
    MainTable["DESCRICAO_EQUIPE_VENDA"] = equipe["DESCRICAO"].Value();
    MainTable["ID_EQUIPE_VENDA"] = equipe["ID_EQUIPE_VENDA"].Value();
}

// The values must fit the statement that the callers choose: RepresentantesRegiao when the filter
// is "R", RepresentantesEquipe otherwise. The search passes an empty representative to get a list,
// and DBEdit1Exit passes the typed code to test that one.
NamedValues TF_DigitacaoPedidoDetalhe::FiltroRepresentantes(const Variant& representante, const Variant& cliente)
{
    if (vFiltro_digitacao_pedido != "R")
        // The team code is the user's text, and goes to the statement as a value; blanks are no team, as on save.
        return {{"CODIGO_EQUIPE_VENDA", Trim(MainTable["CODIGO_EQUIPE_VENDA"].AsString())},
                {"CODIGO_ENTIDADE", representante}};
    // Read before the next line takes VISUALIZAR_PEDIDOS from it. DBEdit1Exit also relies on this
    // read when it chooses its message.
    Lista.BuscaPermissaoUsuario();
    return {{"VISUALIZAR_PEDIDOS", Lista.Q_VerificaPermissao["VISUALIZAR_PEDIDOS"].AsInteger()},
            {"SEQUENCIAL_REGIAO_VENDA", MainTable["SEQUENCIAL_REGIAO_VENDA"]},
            {"CODIGO_ENTIDADE", representante},
            {"CODIGO_ENTIDADE_CLIENTE", cliente}};
}

void TF_DigitacaoPedidoDetalhe::b_representanteClick()
{
    DBEdit1.SetFocus();
    const bool regiao = vFiltro_digitacao_pedido == "R";
    const Variant cliente = MainTable["CODIGO_ENTIDADE_CLIENTE"];
    // A customer field holding empty text is passed as null, the same as a field that was never
    // filled.
    const Variant escolha =
        Pesquisar({.Sql = regiao ? sql::RepresentantesRegiao : sql::RepresentantesEquipe,
                   .Values = FiltroRepresentantes(Variant(), cliente.AsString().isEmpty() ? Variant() : cliente),
                   .DefaultField = 2,
                   .Operador = "Contendo"});
    // A null choice leaves the order as it was.
    if (escolha.IsNull())
        return;
    MainTable["CODIGO_ENTIDADE_REPRESENTANTE"] = escolha;
    // The assignment above does not leave the field, so the check and the filling of the agent's
    // data are run by hand.
    DBEdit1Exit();
    // Follows the agent's check because it needs the new agent in place. It is skipped only when
    // the filter is by region and the order has no customer yet.
    if (!regiao || !cliente.IsNull())
        DBEdit4Exit();
}

void TF_DigitacaoPedidoDetalhe::DBEdit1Exit()
{
    const Variant codigo = MainTable["CODIGO_ENTIDADE_REPRESENTANTE"];
    // The relation is tested only for a filled code on a changed record, and not while sair is
    // set. The filling further down has its own conditions and may run without this test.
    if (Preenchido(codigo) && RegistroAlterado(*MainTable) && !sair) {
        const NamedValues filtro = FiltroRepresentantes(codigo, Variant());
        if (vFiltro_digitacao_pedido == "R") {
            if (!Existe(sql::RepresentantesRegiao, filtro)) {
                // The three messages go from the narrowest cause to the general one: no region on
                // the order, then a user whose VISUALIZAR_PEDIDOS is 0, then the rest. Only the
                // last two name the field to go back to.
                if (!Preenchido(MainTable["SEQUENCIAL_REGIAO_VENDA"]))
                    Refuse("Este representante não está relacionado com pelo menos uma região de venda ou \rnão há "
                           "permissões nas regiões de venda para o usuário ! ");
                if (Lista.Q_VerificaPermissao["VISUALIZAR_PEDIDOS"].AsInteger() == 0)
                    Refuse("Este representante não está relacionado com pelo a região de venda ou \rnão há "
                           "permissões nas região de venda para o usuário ! ",
                           DBEdit1);
                Refuse("Este representante não está relacionado com a região de venda ou \rnão há permissões na "
                       "região de venda para o usuário ! ",
                       DBEdit1);
            }
        } else if (vFiltro_digitacao_pedido == "E" && !Existe(sql::RepresentantesEquipe, filtro)) {
            const QString texto = "Este representante não existe ou não está relacionado\rcom a Equipe de Venda "
                                  "informada !";
            // When the user is a representative, the refusal names no field.
            // PreencheRepresentanteConectado may have locked this one.
            if (vRepresentanteDigitando)
                Refuse(texto);
            Refuse(texto, DBEdit1);
        }
    }

    if (MainTable->Editing()) {
        if (Preenchido(codigo)) {
            // Reopened for the new code before Agente_OK is worked out from it below.
            Q_Entidade.Reopen({{"CODIGO_ENTIDADE", codigo}});
            const auto representante = CriaQuery(sql::Representante, {{"CODIGO_ENTIDADE", codigo}});
            MainTable["CODIGO_REPRESENTANTE"] = representante["CODIGO_REPRESENTANTE"].Value();
            MainTable["NOME_FANTASIA_REPRESENTANTE"] = representante["FANTASIA"].Value();
            MainTable["FORMA_PEDIDO"] = representante["VENDA_PADRAO"].Value();
            // A team already on the order is kept. Only a blank one is replaced by the
            // representative's sole team, and the exit handler then fills its description.
            if (vFiltro_digitacao_pedido == "E" && IsBlank(MainTable["CODIGO_EQUIPE_VENDA"].AsString())) {
                MainTable["CODIGO_EQUIPE_VENDA"] = EquipeVendaPadrao(representante["CODIGO_REPRESENTANTE"]);
                dbEquipeVendaExit();
            }
        } else
            for (const char* campo : {"CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "FORMA_PEDIDO"})
                MainTable[campo].Clear();
    }

    Visualiza_Descontos();
    Agente_OK = Q_Entidade.Active() && !Q_Entidade.IsEmpty();
    if (Agente_OK && !EntidadeAtiva(Q_Entidade["ID_ENTIDADE"]))
        Refuse("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               Msg::Error);
}

// Finds out whether the connected user is a representative and sets up the agent from that. The
// three members are set in both cases, so nothing remains from an earlier call; without a
// representative they become false, empty and 0.
void TF_DigitacaoPedidoDetalhe::PreencheRepresentanteConectado()
{
    const auto conectado = CriaQuery(sql::RepresentanteConectado);
    vRepresentanteDigitando = !conectado.IsEmpty();
    vTipoRepresentante = vRepresentanteDigitando ? conectado["TIPO_AGENTE"].AsString() : QString();
    vCodigoRepresentanteConectado = vRepresentanteDigitando ? conectado["CODIGO_ENTIDADE"].AsInteger() : 0;
    const bool novo = MainTable->Inserting();
    // An order that is invoiced or cancelled, or has PEDIDO_REFATURADO at 1, keeps its agent field
    // as it is: both calls to LiberaCampo below depend on this.
    const bool aberto = !IsOneOf(MainTable["CONDICAO_PEDIDO"].AsString(), {"FATURADO", "CANCELADO"}) &&
                        MainTable["PEDIDO_REFATURADO"].AsInteger() != 1;
    // In a sales team's order an agent types his own orders, unless he supervises or manages.
    const bool trocaRepresentante = IsOneOf(vTipoRepresentante, {"S", "G"});

    if (vRepresentanteDigitando) {
        // Only a new order takes the connected representative. An existing one keeps the agent it
        // was saved with.
        if (novo) {
            MainTable["CODIGO_ENTIDADE_REPRESENTANTE"] = conectado["CODIGO_ENTIDADE"].Value();
            MainTable["CODIGO_REPRESENTANTE"] = conectado["CODIGO_REPRESENTANTE"].Value();
            MainTable["NOME_FANTASIA_REPRESENTANTE"] = conectado["FANTASIA"].Value();
            MainTable["FORMA_PEDIDO"] = conectado["VENDA_PADRAO"].Value();
            if (IsBlank(MainTable["CODIGO_EQUIPE_VENDA"].AsString()) && vFiltro_digitacao_pedido == "E") {
                MainTable["CODIGO_EQUIPE_VENDA"] = EquipeVendaPadrao(conectado["CODIGO_REPRESENTANTE"]);
                dbEquipeVendaExit();
            }
        }
        // Under filter "E" the field is released for types S and G and locked for other
        // representatives. Under other filters this method leaves it alone.
        if (vFiltro_digitacao_pedido == "E" && aberto)
            LiberaCampo(DBEdit1, b_representante, trocaRepresentante);
    } else {
        // A user who is no representative starts a new order without an agent and has to pick one.
        if (novo)
            for (const char* campo : {"CODIGO_ENTIDADE_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE",
                                      "CODIGO_REPRESENTANTE", "FORMA_PEDIDO"})
                MainTable[campo].Clear();
        if (aberto)
            LiberaCampo(DBEdit1, b_representante, true);
    }
}

void TF_DigitacaoPedidoDetalhe::HabilitaRepresentanteCliente()
{
    // Agent and customer can be changed only while the order is being inserted.
    if (!MainTable->Inserting())
        return HabilitaAgenteCliente(false);
    // A representative who may not hand the order to another agent can neither pick nor type one.
    LiberaCampo(DBEdit1, b_representante,
                !(vFiltro_digitacao_pedido == "E" && vRepresentanteDigitando) ||
                    IsOneOf(vTipoRepresentante, {"S", "G"}));
    LiberaCampo(DBEdit4, B_Cliente, true);
}

// The section brings its own price table, so one valid section settles both checks at once. A code
// that the customer does not have leaves the order's data and both flags untouched.
void TF_DigitacaoPedidoDetalhe::DBEdit9Exit()
{
    if (MainTable["ID_SECAO_COMERCIAL"].IsNull() || !RegistroAlterado(*MainTable))
        return;
    const auto secao = CriaQuery(sql::SecaoCliente, DoPedido({"CODIGO_CLIENTE", "ID_SECAO_COMERCIAL"}));
    if (secao.IsEmpty())
        return;
    MainTable["DESCRICAO_SECAO_COMERCIAL"] = secao["DESCRICAO"].Value();
    MainTable["NUMERO_TABELA"] = secao["NUMERO_TABELA"].Value();
    MainTable["DESCRICAO_TABELA_PRECO"] = secao["DESCRICAO_TABELA"].Value();
    Secao_OK = TabelaPreco_OK = true;
}
