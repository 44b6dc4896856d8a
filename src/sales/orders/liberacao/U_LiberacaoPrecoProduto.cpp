/*
 * Lets the user choose a customer, agent, price table and payment condition, and then release
 * prices product by product in a grid. Leaving the customer fills in the agent and then the table,
 * and the table decides whether a condition applies. Each step keeps its key in a v_ member, with
 * 0 for nothing valid. Those keys, the company and the two dates feed the listing query, the
 * product lookup and the statements that store or delete a release. The grid works on cached rows,
 * so the lists are closed and opened again to show what was stored. A second, smaller form
 * maintains the default products.
 */
#include "sales/orders/liberacao/U_LiberacaoPrecoProduto.h"

#include "sales/orders/liberacao/RegrasLiberacao.h"
#include "sales/orders/liberacao/U_LiberacaoPreco.sql.h"
#include "sales/orders/liberacao/U_LiberacaoPrecoDetalhe.sql.h"
#include "sales/orders/liberacao/U_LiberacaoPrecoProduto.sql.h"

using sql = U_LiberacaoPrecoProduto_sql;

namespace {

// Shown by MostraNota while the grid is in the VENDA_LIBERADA column, and cleared in the others.
constexpr char NotaVendaLiberada[] =
    "* Forçar Venda Liberada: A Venda para o produto ficará liberada independentemente de estar bloqueada na tabela "
    "de preço";

// Turns the entity code that the user types into the key by which the customer, agent and name are
// looked up. An unknown code gives 0 instead of null, which is why NumEdit2Exit can test id != 0
// before it asks whether the entity is active.
Variant IdEntidade(const Variant& codigo)
{
    return SelectValue(U_LiberacaoPreco_sql::IdEntidade, {{"CODIGO_ENTIDADE", codigo}}).Or(0);
}

} // namespace

TF_LiberacaoPrecoProduto::TF_LiberacaoPrecoProduto() : TF_Single_Form5("Planilha de Liberação")
{
    Arrange();
    LigaPesquisas();
    AddMenuItems({&Execute});
    DTVProduto.SetPopupMenu(&PopupProdutos);
    DTVProduto.SetNewItemRow("Clique aqui para incluir um novo registro");
    DTVProduto.AllowInsert = true;

    QEmpresa.SetSQL(sql::QEmpresa);
    Q_Parametros.SetSQL(sql::Q_Parametros);
    Q_Produtos.SetSQL(sql::Q_Produtos);
    // Posting a row changes the dataset's copy. The database is written by the statement that
    // Q_ProdutosBeforePost runs, so a change to what is stored belongs there.
    Q_Produtos.CachedUpdates = true;
    // The parameters are read at each opening, so a caller that wants a fresh list just closes and
    // opens the query. Q_Parametros is reopened here as well, because Q_ProdutosAfterOpen ends in
    // ExibeQuantidade, which reads the company's setting from it.
    Q_Produtos.BeforeOpen = [this] {
        // The list is filtered by the combo's own value, which is 0 for "<Todas>", while rows are
        // stored under v_codigo_empresa, which then falls back to the company of the opening.
        Q_Produtos.SetParams({{"EMPRESA", dblEmpresa.KeyValue()},
                              {"REPRESENTANTE", v_codigo_representante},
                              {"CLIENTE", v_codigo_cliente},
                              {"TABELA_PRECO", v_sequencial_tabela_preco},
                              {"CONDICAO_PAGAMENTO", v_sequencial_condicao_pagamento},
                              {"DATA_VENCIMENTO", AdrockDateTimeEdit1.Date()},
                              {"DATA_VENCIMENTO_FINAL", AdrockDateTimeEdit2.Date()}});
        Q_Parametros.Reopen({{"CODIGO_EMPRESA", dblEmpresa.KeyValue()}});
    };
    Q_Produtos.AfterOpen = {this, &TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen};
    // A row added by hand starts as no default product (PADRAO 0), which makes it one that
    // AtualizaExclui lets the user delete.
    Q_Produtos.AfterInsert = [this] {
        for (const char* campo : {"PADRAO", "ALTERA_COMISSAO", "VENDA_LIBERADA"})
            Q_Produtos[campo] = 0;
    };
    // Whether a row may be deleted depends on its own PADRAO, so the button is set again at each
    // move to another row.
    Q_Produtos.AfterScroll = {this, &TF_LiberacaoPrecoProduto::AtualizaExclui};
    Q_Produtos.BeforePost = {this, &TF_LiberacaoPrecoProduto::Q_ProdutosBeforePost};

    b_execute.OnClick = {this, &TF_LiberacaoPrecoProduto::b_executeClick};
    AdrockDateTimeEdit2.OnExit = {this, &TF_LiberacaoPrecoProduto::b_executeClick};
    dblEmpresa.OnChange = [this] {
        // Rows are stored for the company whose releases are listed; "<Todas>" (0) keeps the one of the opening.
        v_codigo_empresa = dblEmpresa.KeyValue().AsFloat() != 0 ? dblEmpresa.KeyValue().AsFloat() : empresaAbertura;
        b_executeClick();
    };
    NumEdit2.OnExit = {this, &TF_LiberacaoPrecoProduto::NumEdit2Exit};
    NumEdit1.OnExit = {this, &TF_LiberacaoPrecoProduto::NumEdit1Exit};
    NumEdit3.OnExit = {this, &TF_LiberacaoPrecoProduto::NumEdit3Exit};
    NumEdit4.OnExit = {this, &TF_LiberacaoPrecoProduto::NumEdit4Exit};
    CheckBox1.OnClick = {this, &TF_LiberacaoPrecoProduto::CheckBox1Click};
    B_Adiciona.OnClick = {this, &TF_LiberacaoPrecoProduto::B_AdicionaClick};
    B_Exclui.OnClick = {this, &TF_LiberacaoPrecoProduto::B_ExcluiClick};
    b_produtos.OnClick = {this, &TF_LiberacaoPrecoProduto::b_produtosClick};
    DTVProduto.OnColEnter = {this, &TF_LiberacaoPrecoProduto::MostraNota};
    DTVProduto.OnRowChanged = {this, &TF_LiberacaoPrecoProduto::MostraNota};
    DTVProduto.OnDblClick = [this] { SpeedButton8.Click(); };
    // CarregaProduto reads the code from the row and not from the cell, so the typed text is
    // assigned first. Outside an edit there is no row to fill, and the text is ignored.
    DTVProduto["CODIGO_PRODUTO"].OnValidate = [this](QString& codigo) {
        if (!Q_Produtos.Editing())
            return;
        Q_Produtos["CODIGO_PRODUTO"] = codigo;
        CarregaProduto();
    };
    DTVProduto["PESO_MINIMO_LIBERACAO"].OnValidate = {this, &TF_LiberacaoPrecoProduto::ValidaQuantidade};
}

// The searches that depend on earlier choices are lambdas, so they read the keys when the user
// searches. Given as plain values here in the constructor, the keys would still be 0. The customer
// search depends on nothing and is passed as it stands.
void TF_LiberacaoPrecoProduto::LigaPesquisas()
{
    LigaPesquisa(NumEdit2, SpeedButton8, {.Sql = sql::PesquisaClientes, .DefaultField = 2, .Operador = "Contendo"});
    LigaPesquisa(NumEdit1, SpeedButton2, [this] {
        return Pesquisar({.Sql = sql::PesquisaRepresentantes,
                          .Values = {{"CODIGO_CLIENTE", v_codigo_cliente}},
                          .DefaultField = 2,
                          .Operador = "Contendo"});
    });
    LigaPesquisa(NumEdit3, SpeedButton3, [this] {
        return Pesquisar(
            {.Sql = sql::PesquisaTabelas,
             .Values = {{"CODIGO_EMPRESA", dblEmpresa.KeyValue()}, {"CODIGO_REPRESENTANTE", v_codigo_representante}},
             .Operador = "Contendo"});
    });
    // NumEdit4Exit looks the field's text up as CODIGO_CONDICAO_PAGAMENTO, so ResultField has to
    // point to the condition's code and not to its key.
    LigaPesquisa(NumEdit4, SpeedButton4, [this] {
        return Pesquisar(
            {.Sql = U_LiberacaoPrecoDetalhe_sql::PesquisaCondicoes,
             .Values = {{"CODIGO_CLIENTE", v_codigo_cliente}, {"SEQUENCIAL_TABELA_PRECO", v_sequencial_tabela_preco}},
             .ResultField = 2,
             .Operador = "Contendo"});
    });
    // Unlike the typed code, the button can be used while the row is only being browsed, so the
    // row is put into edit before the code is assigned. A search closed without a choice returns
    // null and must leave the row as it was.
    DTVProduto["CODIGO_PRODUTO"].OnButtonClick = [this] {
        const Variant codigo = Pesquisar({.Sql = sql::PesquisaProdutos, .DefaultField = 2, .Operador = "Iniciado"});
        if (codigo.IsNull())
            return;
        if (!Q_Produtos.Editing())
            Q_Produtos.Edit();
        Q_Produtos["CODIGO_PRODUTO"] = codigo;
        CarregaProduto();
    };
}

void TF_LiberacaoPrecoProduto::FormShow()
{
    TF_Single_Form5::FormShow();
    // Kept apart from v_codigo_empresa, which follows the combo, so that choosing "<Todas>" can
    // return to it.
    empresaAbertura = v_codigo_empresa = EmpresaAtual();
    AdrockDateTimeEdit1.SetDate(DataHoraServidor().DateOnly());
    AdrockDateTimeEdit2.SetDate(DataHoraServidor().DateOnly());
    QEmpresa.Reopen();
    {
        // Setting the combo would otherwise run its OnChange, which lists the products once before
        // the opening below does.
        Detached quieto{dblEmpresa.OnChange};
        dblEmpresa.SetKeyValue(v_codigo_empresa);
    }
    // Opened even before anything is chosen: Q_ProdutosAfterOpen is what keeps the grid and the
    // add button disabled until Pronto holds.
    Q_Produtos.Close();
    Q_Produtos.Open();
    dblEmpresa.SetFocus();
    Q_Parametros.Reopen({{"CODIGO_EMPRESA", dblEmpresa.KeyValue()}});
    Panel1.SetCaption({});
}

// The payment condition is left out on purpose of this test, because a table with TIPO_PRECO "UN"
// has none and its releases go with condition 0.
bool TF_LiberacaoPrecoProduto::Pronto() const
{
    return v_codigo_representante != 0 && v_codigo_cliente != 0 && v_sequencial_tabela_preco != 0;
}

// Posting runs Q_ProdutosBeforePost, which may refuse the row. The refusal does not return to the
// caller, so a list is not closed, a row not added and the form not left while the pending row is
// wrong.
void TF_LiberacaoPrecoProduto::GravaPendente()
{
    if (Q_Produtos.Editing())
        Q_Produtos.Post();
}

void TF_LiberacaoPrecoProduto::b_executeClick()
{
    // Has to come before the close, or the row being typed would be missing from the new list.
    GravaPendente();
    Q_Produtos.Close();
    Q_Produtos.Open();
}

void TF_LiberacaoPrecoProduto::B_SairClick()
{
    GravaPendente();
    TF_Single_Form5::B_SairClick();
}

// Resolves the customer and then proposes the agent and the table by running their exits. For
// example, customer 104 brings agent 201, and that agent brings table 100.
void TF_LiberacaoPrecoProduto::NumEdit2Exit()
{
    // Cleared first, so a code that names no customer leaves 0 and Pronto false instead of the
    // customer typed before.
    v_codigo_cliente = 0;
    const Variant id = IdEntidade(NumEdit2.AsInteger());
    if (const Variant cliente = BuscaCampo("TALVO_FIN.CLIENTE", "CODIGO_CLIENTE", "ID_ENTIDADE", id); !cliente.IsNull())
        v_codigo_cliente = cliente.AsFloat();
    // Set before the activity check, so that a customer refused as inactive is still named on the
    // form.
    Label5.SetCaption(BuscaCampo("TALVO_VEN.ENTIDADE", "FANTASIA", "ID_ENTIDADE", id).AsString());
    if (id != 0 && !EntidadeAtiva(id)) {
        // Refuse does not return, so the key is cleared before it is called. The code below relies
        // on the same thing: front() is reached only with at least one agent in the list.
        v_codigo_cliente = 0;
        Refuse(ClienteInativo, Msg::Error);
    }

    const auto representantes = SelectColumn(sql::RepresentantesDoCliente, {{"CODIGO_CLIENTE", v_codigo_cliente}});
    if (representantes.empty())
        Refuse("Atenção! O cliente informado não está parametrizado em nenhum Representante. Por favor, verifique!",
               Msg::Error);
    NumEdit1.SetText(representantes.front().AsString());
    // Setting the text does not count as leaving the field, so the exit is called to set
    // v_codigo_representante. An inactive agent is refused in there, which ends this method too
    // and leaves the table unproposed.
    NumEdit1Exit();

    // Needs the agent's key from the exit above, since the table is sought by company and agent.
    NumEdit3.SetText(SelectValue(sql::PrimeiraTabelaDoRepresentante,
                                 {{"CODIGO_EMPRESA", dblEmpresa.KeyValue()}, {"REPRESENTANTE", v_codigo_representante}})
                         .AsString());
    NumEdit3Exit();
}

// A code that names no agent leaves the key at 0 without a message, while an inactive agent is
// refused. Both keep Pronto false.
void TF_LiberacaoPrecoProduto::NumEdit1Exit()
{
    v_codigo_representante = 0;
    const Variant id = IdEntidade(NumEdit1.AsInteger());
    const Variant representante = BuscaCampo("TALVO_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", "ID_ENTIDADE", id);
    if (!representante.IsNull()) {
        v_codigo_representante = representante.AsFloat();
        if (!EntidadeAtiva(id)) {
            v_codigo_representante = 0;
            Refuse(AgenteInativo, Msg::Error);
        }
    }
    Label2.SetCaption(BuscaCampo("TALVO_VEN.ENTIDADE", "FANTASIA", "ID_ENTIDADE", id).AsString());
}

void TF_LiberacaoPrecoProduto::NumEdit3Exit()
{
    v_sequencial_tabela_preco = 0;
    auto tabela = CriaQuery(sql::TabelaDaEmpresa,
                            {{"CODIGO_EMPRESA", dblEmpresa.KeyValue()}, {"NUMERO_TABELA", NumEdit3.Text()}});
    if (!tabela.IsEmpty()) {
        v_sequencial_tabela_preco = tabela["SEQUENCIAL_TABELA_PRECO"].AsFloat();
        Label6.SetCaption(tabela["DESCRICAO"].AsString());
        // A value of 1 means that the price depends on the expected quantity: ValidaQuantidade
        // then reads the price again for each quantity typed, and ExibeQuantidade opens the
        // quantity column.
        v_variacao_unidade_vendida = tabela["VARIACAO_UNIDADE_VENDIDA"].AsFloat();
        // Tables of type "UN" are priced without a payment condition; for the others the
        // customer's own condition is proposed.
        const bool porCondicao = tabela["TIPO_PRECO"].AsString() != "UN";
        NumEdit4.SetEnabled(porCondicao);
        SpeedButton4.SetEnabled(porCondicao);
        if (porCondicao) {
            NumEdit4.SetText(SelectValue(sql::CondicaoDoCliente, {{"CODIGO_CLIENTE", v_codigo_cliente}}).AsString());
            // A valid condition ends in a click on b_execute, so such a table lists its products
            // at once. A "UN" table waits for the user to list them.
            NumEdit4Exit();
        } else {
            NumEdit4.Clear();
            // The condition of the table chosen before must not go into the list or into the
            // stored rows of this one.
            v_sequencial_condicao_pagamento = 0;
            Label9.SetCaption({});
        }
        return;
    }
    // A number that the company has no table for gives way to the customer's own table.
    auto doCliente = CriaQuery(sql::TabelaDoCliente, {{"CODIGO_CLIENTE", v_codigo_cliente}});
    v_sequencial_tabela_preco = doCliente["SEQUENCIAL_TABELA_PRECO"].AsFloat();
    NumEdit3.SetText(doCliente["NUMERO_TABELA"].AsString());
    Label6.SetCaption(doCliente["DESCRICAO"].AsString());
}

// Turns the typed code into the key, and accepts it only if the customer may use that condition
// with the chosen table. An empty field is no error and means no condition.
void TF_LiberacaoPrecoProduto::NumEdit4Exit()
{
    v_sequencial_condicao_pagamento = 0;
    if (NumEdit4.IsEmpty())
        return;
    const Variant condicao = BuscaCampo("TALVO_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                                        "CODIGO_CONDICAO_PAGAMENTO", NumEdit4.Text());
    if (condicao.IsNull())
        Refuse("Condição não informada ou não cadastrada!", NumEdit4, Msg::Warning, "Atenção");
    v_sequencial_condicao_pagamento = condicao.AsFloat();
    if (!CondicaoPermitidaNaTabela(v_codigo_cliente, v_sequencial_tabela_preco, v_sequencial_condicao_pagamento)) {
        // The table has to be chosen again, though its number stays in sight.
        v_sequencial_tabela_preco = 0;
        Label9.SetCaption({});
        Refuse(CondicaoNaoCadastrada, NumEdit4);
    }
    Label9.SetCaption(
        BuscaCampo("TALVO_VEN.CONDICAO_PAGAMENTO", "DESCRICAO", "SEQUENCIAL_CONDICAO_PAGAMENTO", condicao).AsString());
    // The condition is the last choice to be made, so the products are listed without a further
    // click.
    b_execute.Click();
}

// Reads the current row of Q_Parametros, so the answer is for the company with which that query
// was last opened.
bool TF_LiberacaoPrecoProduto::QuantidadeNegociada()
{
    return Q_Parametros["LIBERAR_PRECO_ACORDO_QTDE_NEG"].AsInteger() == 1;
}

void TF_LiberacaoPrecoProduto::CheckBox1Click()
{
    // A release for the network is stored without quantity, whatever the table.
    DTVProduto["PESO_MINIMO_LIBERACAO"].SetReadOnly(CheckBox1.Checked() || !QuantidadeNegociada());
}

void TF_LiberacaoPrecoProduto::ExibeQuantidade()
{
    const bool negociada = QuantidadeNegociada();
    GridColumn& quantidade = DTVProduto["PESO_MINIMO_LIBERACAO"];
    // With a variation of 0, a negotiable quantity and the network box clear, the first part is
    // false and the column can be edited. Ticking the box makes it true and locks the column. Any
    // other variation keeps it open.
    quantidade.SetReadOnly((CheckBox1.Checked() || !negociada) && v_variacao_unidade_vendida == 0);
    if (v_variacao_unidade_vendida == 1) {
        quantidade.SetCaption("Qtde Prevista");
        quantidade.SetFormat(",0");
    } else if (!CheckBox1.Checked() && negociada) {
        quantidade.SetCaption("Peso Mínimo");
        quantidade.SetFormat(",0.000");
    }
}

// Runs after each opening, so the controls follow the keys with which the list was read and not
// those still being typed.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen()
{
    const bool pronto = Pronto();
    B_Adiciona.SetEnabled(pronto);
    DTVProduto.SetEnabled(pronto);
    AtualizaExclui();
    for (const char* campo : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "COMISSAO"})
        Q_Produtos.Field(campo).DisplayFormat = ",0.00";
    Q_Produtos.Field("PESO_MINIMO_LIBERACAO").DisplayFormat = ",0.000";
    ExibeQuantidade();
}

void TF_LiberacaoPrecoProduto::AtualizaExclui()
{
    // IsEmpty is asked before PADRAO because an empty list has no current row to read. Default
    // products cannot be deleted here; they are taken off the list in the form that
    // b_produtosClick opens.
    B_Exclui.SetEnabled(Pronto() && !Q_Produtos.IsEmpty() && Q_Produtos["PADRAO"].AsInteger() == 0);
}

// Fills the row from the product code it holds, with the price of the chosen table, condition and
// start date. The company is v_codigo_empresa, the one the row will be stored for.
void TF_LiberacaoPrecoProduto::CarregaProduto()
{
    auto produto = CriaQuery(sql::CarregaProduto, {{"TABELA_PRECO", v_sequencial_tabela_preco},
                                                   {"EMPRESA", v_codigo_empresa},
                                                   {"CLIENTE", v_codigo_cliente},
                                                   {"CONDICAO_PAGAMENTO", v_sequencial_condicao_pagamento},
                                                   {"DATA", AdrockDateTimeEdit1.Date()},
                                                   {"CODIGO_PRODUTO", Q_Produtos["CODIGO_PRODUTO"].AsString()}});
    if (produto.IsEmpty()) {
        ShowError("Produto não encontrado!");
        // With the code cleared, the post reaches the first check of Q_ProdutosBeforePost, which
        // cancels the row and aborts. An unknown code therefore stores nothing.
        Q_Produtos["CODIGO_PRODUTO"].Clear();
        Q_Produtos.Post();
        Abort();
    }
    for (const char* campo : {"DESCRICAO", "SEQUENCIAL_PRODUTO", "PRECO_ANTERIOR"})
        Q_Produtos[campo] = produto[campo].Value();
    // A price or commission typed for the product that was in the row before must not pass to the
    // new one.
    for (const char* campo : {"PRECO_LIBERADO", "COMISSAO", "ALTERA_COMISSAO"})
        Q_Produtos[campo] = 0;
}

// For a table priced by quantity, a new quantity changes the price that the discount is measured
// from. A text that is no number counts as 0, and if the table has no price for the product the
// row stays as it is.
void TF_LiberacaoPrecoProduto::ValidaQuantidade(QString& texto)
{
    if (v_variacao_unidade_vendida != 1 || !Q_Produtos.Editing())
        return;
    const double quantidade = StrToFloatDef(texto, 0);
    if (const auto preco = PrecoAnteriorTabela(v_sequencial_tabela_preco, Q_Produtos["SEQUENCIAL_PRODUTO"].Value(),
                                               v_sequencial_condicao_pagamento, quantidade)) {
        Q_Produtos["PRECO_ANTERIOR"] = preco->PRECO;
        Q_Produtos["PESO_MINIMO_LIBERACAO"] = quantidade;
    }
}

// Checks the row and then writes it to the database itself, before the dataset takes the post.
// Each refusal leaves the method, so nothing is stored and the row stays in edit.
void TF_LiberacaoPrecoProduto::Q_ProdutosBeforePost()
{
    // A row that was added and left without a product is dropped without a message.
    if (Q_Produtos["CODIGO_PRODUTO"].IsNull()) {
        Q_Produtos.Cancel();
        Abort();
    }
    // A row left at zero releases nothing; below zero it is no price.
    if (Q_Produtos["PRECO_LIBERADO"].AsFloat() < 0)
        Refuse(PrecoLiberadoNaoPositivo(Q_Produtos["CODIGO_PRODUTO"].AsString()), Msg::Error);
    // A commission typed without a released price would stay in the grid though nothing is stored
    // for it.
    if (Q_Produtos["PRECO_LIBERADO"].AsFloat() == 0) {
        Q_Produtos["COMISSAO"] = 0;
        Q_Produtos["ALTERA_COMISSAO"] = 0;
    }
    if (v_sequencial_condicao_pagamento != 0 &&
        !CondicaoPermitidaNaTabela(v_codigo_cliente, v_sequencial_tabela_preco, v_sequencial_condicao_pagamento))
        Refuse(CondicaoNaoCadastrada);

    bool foraAlcada = false;
    const double anterior = Q_Produtos["PRECO_ANTERIOR"].AsFloat(), liberado = Q_Produtos["PRECO_LIBERADO"].AsFloat();
    // A row without a released price stores nothing, so it has no discount for the bands to judge.
    if (liberado != 0 && anterior > liberado) {
        // The last argument groups the bands by kind, and then only the last kind decides.
        const TFaixaLiberacao faixa = AvaliaFaixaLiberacao(anterior, liberado, true);
        if (!faixa.aceita)
            Refuse(faixa.recusa);
        // Set when the user may go beyond the bands: the release is accepted, but stored with
        // LIBERADO_PRECO_FORA_ALCADA 1.
        foraAlcada = faixa.foraAlcada;
    }

    ExecSQL(sql::Q_Atualiza, {{"ID_LIBERACAO_PRECO", ProximoSequencial("TALVO_VEN.SQ_LIBERACAO_PRECO")},
                              {"CODIGO_CLIENTE", v_codigo_cliente},
                              {"CODIGO_EMPRESA", v_codigo_empresa},
                              {"CODIGO_REPRESENTANTE", v_codigo_representante},
                              {"SEQUENCIAL_TABELA_PRECO", v_sequencial_tabela_preco},
                              {"SEQUENCIAL_CONDICAO_PAGAMENTO", v_sequencial_condicao_pagamento},
                              {"SEQUENCIAL_PRODUTO", Q_Produtos["SEQUENCIAL_PRODUTO"].Value()},
                              {"PRECO_ANTERIOR", anterior},
                              {"PRECO_LIBERADO", liberado},
                              {"PESO_MINIMO_LIBERACAO", Q_Produtos["PESO_MINIMO_LIBERACAO"].AsFloat()},
                              {"COMISSAO", Q_Produtos["COMISSAO"].AsFloat()},
                              {"ALTERA_COMISSAO", Q_Produtos["ALTERA_COMISSAO"].AsInteger()},
                              {"VENDA_LIBERADA", Q_Produtos["VENDA_LIBERADA"].AsInteger()},
                              {"DATA_VENCIMENTO", AdrockDateTimeEdit1.Date()},
                              {"DATA_VENCIMENTO_FINAL", AdrockDateTimeEdit2.Date()},
                              {"REDE", CheckBox1.Checked() ? 1 : 0},
                              {"LIBERADO_PRECO_FORA_ALCADA", foraAlcada ? 1 : 0}});
}

void TF_LiberacaoPrecoProduto::B_AdicionaClick()
{
    GravaPendente();
    Q_Produtos.Append();
    DTVProduto.SetFocus();
}

void TF_LiberacaoPrecoProduto::B_ExcluiClick()
{
    if (!Confirm("Deseja excluir registro?"))
        return;
    if (Q_Produtos.Inserting())
        Q_Produtos.Cancel();
    else if (Q_Produtos.Editing())
        Q_Produtos.Post();
    // Deletes by the keys and the period, not by the number of one release. The list is read again
    // below because the cached rows know nothing of this statement.
    ExecSQL(sql::ExcluiLiberacoes, {{"CODIGO_EMPRESA", v_codigo_empresa},
                                    {"CODIGO_CLIENTE", v_codigo_cliente},
                                    {"CODIGO_REPRESENTANTE", v_codigo_representante},
                                    {"SEQUENCIAL_TABELA_PRECO", v_sequencial_tabela_preco},
                                    {"SEQUENCIAL_CONDICAO_PAGAMENTO", v_sequencial_condicao_pagamento},
                                    {"SEQUENCIAL_PRODUTO", Q_Produtos["SEQUENCIAL_PRODUTO"].Value()},
                                    {"DATA_VENCIMENTO", AdrockDateTimeEdit1.Date()},
                                    {"DATA_VENCIMENTO_FINAL", AdrockDateTimeEdit2.Date()}});
    Q_Produtos.Close();
    Q_Produtos.Open();
}

void TF_LiberacaoPrecoProduto::b_produtosClick()
{
    // The default products are part of the worksheet's list, so it is read again once the modal
    // form has closed.
    F_LiberacaoPrecoProdutoPadrao.Scoped()->ShowModal();
    Q_Produtos.Close();
    Q_Produtos.Open();
}

void TF_LiberacaoPrecoProduto::MostraNota()
{
    Panel1.SetCaption(DTVProduto.IsInColumn("VENDA_LIBERADA") ? NotaVendaLiberada : "");
}

void TF_LiberacaoPrecoProduto::FormKeyUp(KeyEvent& key)
{
    // Leaving the commission of a new row stores it and starts the next one.
    if ((key.Is(Qt::Key_Tab) || key.Is(Qt::Key_Return)) && DTVProduto.IsInColumn("COMISSAO") &&
        Q_Produtos.Inserting()) {
        // Goes through the same checks as leaving the row. If the post is refused, Append is not
        // reached and the user stays on the row.
        Q_Produtos.Post();
        Q_Produtos.Append();
        DTVProduto.FocusColumn("CODIGO_PRODUTO");
    }
}

TF_LiberacaoPrecoProdutoPadrao::TF_LiberacaoPrecoProdutoPadrao() : TF_Single_Form5("Produtos Padrão")
{
    Arrange();
    Q_ProdutosPadrao.SetSQL(sql::Q_ProdutosPadrao);
    B_Adiciona.OnClick = {this, &TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick};
    B_Exclui.OnClick = {this, &TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick};
}

void TF_LiberacaoPrecoProdutoPadrao::FormShow()
{
    TF_Single_Form5::FormShow();
    Q_ProdutosPadrao.Close();
    Q_ProdutosPadrao.Open();
}

void TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick()
{
    const Variant codigo = Pesquisar({.Sql = sql::PesquisaProdutos, .DefaultField = 2, .Operador = "Iniciado"});
    if (codigo.IsNull())
        return;
    ExecSQL(sql::IncluiProdutoPadrao, {{"CODIGO_PRODUTO", codigo.AsString()}});
    Q_ProdutosPadrao.Close();
    Q_ProdutosPadrao.Open();
}

// Takes the product off the default list only; the releases already stored for it remain.
void TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick()
{
    if (!Confirm("Deseja excluir registro?"))
        return;
    ExecSQL(sql::ExcluiProdutoPadrao, {{"SEQUENCIAL_PRODUTO", Q_ProdutosPadrao["SEQUENCIAL_PRODUTO"].AsInteger()}});
    Q_ProdutosPadrao.Close();
    Q_ProdutosPadrao.Open();
}
