/*
 * Fills in one price release as the user leaves each input, writing to the list's current row.
 * Leaving the representative or the customer resolves its code and proposes a price table and a
 * payment condition; leaving the product, date or quantity rereads the previous price. For an
 * order line, the order's data is written to the row and the same exit handlers are run in
 * sequence, each relying on fields that the earlier ones filled. What is checked here gives early
 * feedback, and the list checks the release again when it is posted.
 */
#include "sales/orders/liberacao/U_LiberacaoPrecoDetalhe.h"

#include "sales/orders/liberacao/U_LiberacaoPreco.h"
#include "sales/orders/liberacao/U_LiberacaoPreco.sql.h"
#include "sales/orders/liberacao/U_LiberacaoPrecoDetalhe.sql.h"

using sql = U_LiberacaoPrecoDetalhe_sql;

namespace {

// The list must exist while the editor is in use: its company and its parameters are read from
// there.
TF_LiberacaoPreco& Lista()
{
    return *F_LiberacaoPreco;
}

// The company to filter by comes from the caller, but whether to filter at all comes from the
// parameters of the company listed.
TConsultaEmpresa DaEmpresa(const QString& statement, NamedValues valores, const Variant& empresa)
{
    return NaEmpresa(statement, std::move(valores), empresa, Lista().TabelaPrecoDescentralizada());
}

TOpenQuery AbreConsulta(const TConsultaEmpresa& consulta)
{
    return CriaQuery(consulta.sql, consulta.valores);
}

} // namespace

TF_LiberacaoPrecoDetalhe::TF_LiberacaoPrecoDetalhe() : TF_DetailGrid5("Detalhes da Liberação de Preço")
{
    Arrange();
    LigaPesquisas();
    qryAcordoComercial.SetSQL(sql::qryAcordoComercial);

    DBEdit3.OnExit = {this, &TF_LiberacaoPrecoDetalhe::DBEdit3Exit};
    DBEdit1.OnExit = {this, &TF_LiberacaoPrecoDetalhe::DBEdit1Exit};
    DBEdit5.OnExit = {this, &TF_LiberacaoPrecoDetalhe::DBEdit5Exit};
    DBEdit6.OnExit = {this, &TF_LiberacaoPrecoDetalhe::DBEdit6Exit};
    DBEdit2.OnExit = {this, &TF_LiberacaoPrecoDetalhe::DBEdit2Exit};
    AdrockDBDateTimeEdit1.OnExit = {this, &TF_LiberacaoPrecoDetalhe::AdrockDBDateTimeEdit1Exit};
    // The quantity shares the date's handler because a table that varies with quantity can give
    // another previous price for it.
    DBEdit9.OnExit = {this, &TF_LiberacaoPrecoDetalhe::AdrockDBDateTimeEdit1Exit};
    DBEdit4.OnExit = {this, &TF_LiberacaoPrecoDetalhe::DBEdit4Exit};
    AdrockDBCheckBox1.OnClick = {this, &TF_LiberacaoPrecoDetalhe::AdrockDBCheckBox1Click};
    cxDBCheckBox1.OnClick = {this, &TF_LiberacaoPrecoDetalhe::cxDBCheckBox1Click};
}

void TF_LiberacaoPrecoDetalhe::LigaPesquisas()
{
    // A code not yet filled in is searched as 0, so the statement gets a number and not a null.
    const auto numero = [this](const char* campo) { return MainTable[campo].IsNull() ? Variant(0) : MainTable[campo]; };
    LigaPesquisa(DBEdit3, SpeedButton2,
                 {.Sql = sql::PesquisaRepresentantes, .DefaultField = 2, .Operador = "Contendo"});
    // The values are built inside the lambda, so each search uses the codes on the row when it is
    // opened, not those at construction.
    LigaPesquisa(DBEdit1, SpeedButton8, [=] {
        return Pesquisar({.Sql = sql::PesquisaClientes,
                          .Values = {{"CODIGO_REPRESENTANTE", numero("CODIGO_REPRESENTANTE")}},
                          .DefaultField = 2,
                          .Operador = "Contendo"});
    });
    LigaPesquisa(DBEdit5, SpeedButton3, [=] {
        const auto consulta = DaEmpresa(sql::PesquisaTabelas,
                                        {{"CODIGO_REPRESENTANTE", numero("CODIGO_REPRESENTANTE")}}, Lista().Empresa());
        return Pesquisar({.Sql = consulta.sql, .Values = consulta.valores, .Operador = "Contendo"});
    });
    LigaPesquisa(DBEdit6, SpeedButton4, [=] {
        return Pesquisar({.Sql = sql::PesquisaCondicoes,
                          .Values = {{"CODIGO_CLIENTE", numero("CODIGO_CLIENTE")},
                                     {"SEQUENCIAL_TABELA_PRECO", numero("SEQUENCIAL_TABELA_PRECO")}},
                          .ResultField = 2,
                          .Operador = "Contendo"});
    });
    LigaPesquisa(DBEdit2, SpeedButton1, [=] {
        return Pesquisar({.Sql = sql::PesquisaProdutos,
                          .Values = {{"SEQUENCIAL_TABELA_PRECO", numero("SEQUENCIAL_TABELA_PRECO")}},
                          .DefaultField = 2,
                          .Operador = "Iniciado"});
    });
}

void TF_LiberacaoPrecoDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    const bool novo = MainTable->Inserting();
    // What identifies a release is typed only while it is new; on a stored one these inputs are
    // read-only and their searches are disabled.
    for (TDBEdit* edit : {&DBEdit3, &DBEdit1, &DBEdit5, &DBEdit6, &DBEdit2})
        edit->SetReadOnly(!novo);
    DBEdit9.SetReadOnly(!novo);
    AdrockDBDateTimeEdit1.SetReadOnly(!novo);
    for (TSpeedButton* botao : {&SpeedButton2, &SpeedButton8, &SpeedButton3, &SpeedButton4, &SpeedButton1})
        botao->SetEnabled(novo);

    // From here on, clicks on the two check boxes take effect. The calls below bring the value
    // inputs in line with the boxes of the row just loaded.
    Ativo = true;
    HabilitaValor(AdrockDBCheckBox1, DBEdit7, true);
    HabilitaValor(cxDBCheckBox1, DBEdit8, true);
    ExibeQuantidadePrevista(MainTable["VARIACAO_UNIDADE_VENDIDA"].AsInteger() == 1);
    // The order's data is loaded after the general setup, because it locks inputs that the lines
    // above have just opened.
    if (!vLiberacaoTelaPedido.empty())
        CarregaDadosPedido();

    // A release made for an order line is changed from the order, not from the list.
    const bool daLinha = Lista().Visible() && !MainTable["SEQUENCIAL_ITEM_PEDIDO"].IsNull();
    for (TPanel* painel : {&Panel1, &Panel2, &Panel3})
        painel->SetEnabled(!daLinha);

    // This overrides the focus that HabilitaValor may have taken. CarregaDadosPedido disables
    // DBEdit3, so for an order line CanFocus() is false and the second branch applies.
    if (DBEdit3.CanFocus())
        DBEdit3.SetFocus();
    else if (!vLiberacaoTelaPedido.empty() && DBEdit4.CanFocus())
        DBEdit4.SetFocus(); // from an order line, the released price is what is left to type
    AtualizaAcordoComercial();
}

void TF_LiberacaoPrecoDetalhe::FormClose(CloseAction& action)
{
    TF_DetailGrid5::FormClose(action);
    // If the close was turned into None, the form stays open and its check boxes must go on
    // working.
    if (action != CloseAction::None)
        Ativo = false;
}

void TF_LiberacaoPrecoDetalhe::HabilitaValor(TDBCheckBox& marca, TDBNumEdit& valor, bool focaAberto)
{
    const bool aberto = marca.Checked();
    valor.SetEnabled(aberto);
    if (aberto && focaAberto && valor.CanFocus())
        valor.SetFocus();
    // The value is zeroed only on a row already open for change, so merely viewing a release does
    // not modify it.
    if (!aberto && MainTable->Editing())
        MainTable[valor.DataField()] = 0;
}

// Goes from the entity's code to its id, and from the id to the code in `tabela`. An empty input
// clears the code and the name. Failures leave through Refuse, so the result is true whenever the
// method returns.
bool TF_LiberacaoPrecoDetalhe::ResolveEntidade(const char* campoEntidade, const char* tabela, const char* campoCodigo,
                                               const char* nome, const QString& naoCadastrado, const QString& inativo,
                                               TControl& edit, bool mesmoZero)
{
    const Variant entidade = MainTable[campoEntidade].Value();
    if (entidade.IsNull() || MainTable[campoEntidade].AsString().trimmed().isEmpty()) {
        MainTable[campoCodigo].Clear();
        MainTable[nome].Clear();
        return true;
    }
    // With mesmoZero false, a code of 0 is left alone; with it true, 0 is looked up like any other
    // code. A row that RegistroAlterado reports as unchanged is not resolved again.
    if ((!mesmoZero && entidade == 0) || !RegistroAlterado(*MainTable))
        return true;

    const Variant id = SelectValue(U_LiberacaoPreco_sql::IdEntidade, {{"CODIGO_ENTIDADE", entidade}});
    // An entity that is not of this kind leaves the release without one, not with the one typed before it.
    const Variant codigo = BuscaCampo(tabela, campoCodigo, "ID_ENTIDADE", id);
    MainTable[campoCodigo] = codigo;
    if (codigo.IsNull())
        Refuse(naoCadastrado, edit);
    MainTable[nome] = BuscaCampo("TALVO_VEN.ENTIDADE", "FANTASIA", "ID_ENTIDADE", id);
    // The code and the name are already on the row when an inactive entity is refused, so the user
    // sees whom the message is about. The post refuses such an entity again.
    if (!EntidadeAtiva(id))
        Refuse(inativo, Msg::Error);
    return true;
}

void TF_LiberacaoPrecoDetalhe::DBEdit3Exit()
{
    // A refusal leaves this handler here, so nothing is proposed for a representative that was not
    // accepted.
    ResolveEntidade("CODIGO_ENTIDADE_REPRESENTANTE", "TALVO_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", "REPRESENTANTE",
                    "Representante não cadastrado!", AgenteInativo, DBEdit3, false);
    SugereTabelaCondicao();
    AtualizaAcordoComercial();
}

void TF_LiberacaoPrecoDetalhe::DBEdit1Exit()
{
    // The last argument differs from the representative's: a customer code of 0 is looked up and
    // refused if it names no customer.
    ResolveEntidade("CODIGO_ENTIDADE_CLIENTE", "TALVO_FIN.CLIENTE", "CODIGO_CLIENTE", "CLIENTE",
                    "Cliente não cadastrado!", ClienteInativo, DBEdit1, true);
    SugereTabelaCondicao();
    AtualizaAcordoComercial();
}

void TF_LiberacaoPrecoDetalhe::SugereTabelaCondicao()
{
    if (MainTable["CODIGO_ENTIDADE_REPRESENTANTE"].IsNull() || MainTable["CODIGO_ENTIDADE_CLIENTE"].IsNull())
        return;
    // The table goes first, because the conditions are looked up for the table on the row.
    SugereTabelaPreco();
    SugereCondicaoPagamento();
}

void TF_LiberacaoPrecoDetalhe::SugereTabelaPreco()
{
    // Key, number and description are replaced together, so the row does not show one table while
    // pointing to another.
    const auto toma = [this](TDataSet& tabela) {
        MainTable["SEQUENCIAL_TABELA_PRECO"] = tabela["SEQUENCIAL_TABELA_PRECO"].Value();
        MainTable["NUMERO_TABELA"] = tabela["NUMERO_TABELA"].Value();
        MainTable["TABELA_PRECO"] = tabela["DESCRICAO"].Value();
    };
    const Variant empresa = MainTable["CODIGO_EMPRESA"].Value();
    auto doCliente =
        AbreConsulta(DaEmpresa(sql::TabelasDoCliente, {{"CLIENTE", MainTable["CODIGO_CLIENTE"].Value()}}, empresa));
    // The customer's table takes precedence and replaces one already on the row. If the customer
    // has several, the first row returned is taken.
    if (!doCliente.IsEmpty())
        toma(doCliente);
    // The agent's table fills a gap only: a number on the row, whether just proposed or there
    // before, ends the search.
    if (!MainTable["NUMERO_TABELA"].IsNull() || MainTable["CODIGO_REPRESENTANTE"].IsNull())
        return;
    // An agent's table is proposed only when it is the agent's one table.
    auto doRepresentante = AbreConsulta(DaEmpresa(
        sql::TabelasDoRepresentante, {{"REPRESENTANTE", MainTable["CODIGO_REPRESENTANTE"].Value()}}, empresa));
    if (!doRepresentante.IsEmpty() && doRepresentante["QTDE_TABELA"].AsInteger() == 1)
        toma(doRepresentante);
}

void TF_LiberacaoPrecoDetalhe::SugereCondicaoPagamento()
{
    const NamedValues valores{{"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"].Value()},
                              {"SEQUENCIAL_TABELA_PRECO", MainTable["SEQUENCIAL_TABELA_PRECO"].Value()}};
    // The customer's one condition for the table, or else its principal one.
    const bool unica = CriaQuery(sql::CondicoesDoCliente, valores).RecordCount() == 1;
    auto condicoes = CriaQuery(HabilitaTrechoSQL(sql::CondicoesDoCliente, {"PRINCIPAL"}, !unica), valores);
    if (condicoes.IsEmpty())
        return;
    const Variant codigo = condicoes["CODIGO_CONDICAO_PAGAMENTO"].Value();
    MainTable["CODIGO_CONDICAO_PAGAMENTO"] = codigo;
    MainTable["CONDICAO_PAGAMENTO"] = condicoes["DESCRICAO"].Value();
    MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"] = BuscaCampo(
        "TALVO_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO", codigo);
}

// An empty number clears the table, while 0 or an unchanged row leaves it as it is. Any other
// number must name a table that the release's company may use.
void TF_LiberacaoPrecoDetalhe::DBEdit5Exit()
{
    const QString numero = MainTable["NUMERO_TABELA"].AsString().trimmed();
    if (numero.isEmpty()) {
        MainTable["SEQUENCIAL_TABELA_PRECO"].Clear();
        MainTable["TABELA_PRECO"].Clear();
    } else if (numero != "0" && RegistroAlterado(*MainTable)) {
        auto tabela = AbreConsulta(
            DaEmpresa(sql::TabelaPeloNumero, {{"NUMERO_TABELA", numero}}, MainTable["CODIGO_EMPRESA"].Value()));
        if (tabela.IsEmpty())
            Refuse("Tabela de preço não cadastrada!", DBEdit5);
        MainTable["SEQUENCIAL_TABELA_PRECO"] = tabela["SEQUENCIAL_TABELA_PRECO"].Value();
        MainTable["TABELA_PRECO"] = tabela["DESCRICAO"].Value();
        // A table of price type UN takes no payment condition, so the condition is cleared and its
        // input locked; any other type opens it again.
        HabilitaCondicaoPagamento(tabela["TIPO_PRECO"].AsString() != "UN");
        ExibeQuantidadePrevista(tabela["VARIACAO_UNIDADE_VENDIDA"].AsInteger() == 1);
    }
    AtualizaAcordoComercial();
}

void TF_LiberacaoPrecoDetalhe::DBEdit6Exit()
{
    const QString codigo = MainTable["CODIGO_CONDICAO_PAGAMENTO"].AsString().trimmed();
    const auto limpa = [this] {
        // The three fields describe one condition and are cleared together, since a key left
        // behind would still be used by the price lookup.
        for (const char* campo : {"CODIGO_CONDICAO_PAGAMENTO", "CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"})
            MainTable[campo].Clear();
    };
    if (codigo.isEmpty()) {
        limpa();
    } else {
        if (codigo != "0" && RegistroAlterado(*MainTable)) {
            MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"] = BuscaCampo(
                "TALVO_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO", codigo);
            MainTable["CONDICAO_PAGAMENTO"] =
                BuscaCampo("TALVO_VEN.CONDICAO_PAGAMENTO", "DESCRICAO", "CODIGO_CONDICAO_PAGAMENTO", codigo);
        }
        // Checked even when the code was not looked up just now, because the customer or the table
        // may have changed since the condition was entered.
        if (!CondicaoPermitidaNaTabela(MainTable["CODIGO_CLIENTE"].Value(),
                                       MainTable["SEQUENCIAL_TABELA_PRECO"].Value(),
                                       MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"].Value())) {
            // Cleared before the message, because Refuse does not return here.
            limpa();
            Refuse(CondicaoNaoCadastrada);
        }
    }
    AtualizaAcordoComercial();
}

void TF_LiberacaoPrecoDetalhe::DBEdit2Exit()
{
    const QString codigo = MainTable["CODIGO_PRODUTO"].AsString().trimmed();
    if (codigo.isEmpty()) {
        MainTable["SEQUENCIAL_PRODUTO"].Clear();
        MainTable["PRODUTO"].Clear();
    } else {
        // A code that names no product leaves the release without one, not with the product typed before it.
        const Variant produto = BuscaCampo("TALVO_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", codigo);
        MainTable["SEQUENCIAL_PRODUTO"] = produto;
        MainTable["PRODUTO"] = BuscaCampo("TALVO_VEN.PRODUTO", "DESCRICAO", "SEQUENCIAL_PRODUTO", produto);
        if (produto.IsNull())
            Refuse("Produto não cadastrado!", DBEdit2);
    }
    // The previous price is refreshed first, since the value displayed below is worked out from
    // it.
    AdrockDBDateTimeEdit1Exit();
    // The discount can be read only while the agreement query is open. Otherwise zeros are passed,
    // which shows the previous price without a discount.
    qryAcordoComercial.Active()
        ? ExibeValorTabela(qryAcordoComercial["DESCONTO_ACRESCIDO"].Value(),
                           qryAcordoComercial["DESCONTO_FIXO"].AsFloat(), MainTable["PRECO_ANTERIOR"].AsFloat())
        : ExibeValorTabela(0, 0, MainTable["PRECO_ANTERIOR"].AsFloat());
}

void TF_LiberacaoPrecoDetalhe::AdrockDBDateTimeEdit1Exit()
{
    // A stored release keeps its previous price here; the list rereads it at the post if the
    // product or the table changed.
    if (!MainTable->Inserting())
        return;
    const double unidade = variaComQuantidade ? MainTable["PESO_MINIMO_LIBERACAO"].AsFloat() : 0;
    // When the table has no price for this combination, the three fields keep what they held.
    if (const auto preco =
            PrecoAnteriorTabela(MainTable["SEQUENCIAL_TABELA_PRECO"].Value(), MainTable["SEQUENCIAL_PRODUTO"].Value(),
                                MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"].Value(), unidade)) {
        MainTable["PRECO_ANTERIOR"] = preco->PRECO;
        MainTable["PRECO_CUSTO_ANTERIOR"] = preco->PRECO_CUSTO;
        MainTable["VENDA_LIBERADA"] = preco->VENDA_LIBERADA;
    }
}

// Remembers whether the quantity counts for the price, which the price lookup reads later. The row
// is touched only if it is open for change, so FormShow can call this for a release that is merely
// viewed.
void TF_LiberacaoPrecoDetalhe::ExibeQuantidadePrevista(bool Exibe)
{
    variaComQuantidade = Exibe;
    if (!MainTable->Editing())
        return;
    // A quantity left from a table that varied with it would otherwise be stored with one that
    // does not.
    if (!Exibe)
        MainTable["PESO_MINIMO_LIBERACAO"].Clear();
    MainTable["VARIACAO_UNIDADE_VENDIDA"] = Exibe ? 1 : 0;
}

void TF_LiberacaoPrecoDetalhe::HabilitaCondicaoPagamento(bool Habilita)
{
    if (!Habilita) {
        // Clearing fields needs a row in edit mode, so the row is put into it if necessary.
        if (!MainTable->Editing())
            MainTable->Edit();
        for (const char* campo : {"CODIGO_CONDICAO_PAGAMENTO", "CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"})
            MainTable[campo].Clear();
    }
    // CarregaDadosPedido reads this read-only state to decide whether the order's condition may be
    // copied.
    DBEdit6.SetReadOnly(!Habilita);
    SpeedButton4.SetEnabled(Habilita);
    CondicaoAtiva = Habilita;
}

void TF_LiberacaoPrecoDetalhe::DBEdit4Exit()
{
    // Only a warning here: the save decides.
    const double anterior = MainTable["PRECO_ANTERIOR"].AsFloat(), liberado = MainTable["PRECO_LIBERADO"].AsFloat();
    // The bands judge reductions only: from 10.00 to 9.50 is checked, from 10.00 to 10.00 or 11.00
    // is not.
    if (anterior <= liberado)
        return;
    if (const TFaixaLiberacao faixa = AvaliaFaixaLiberacao(anterior, liberado); !faixa.aceita)
        Warn(faixa.recusa);
}

void TF_LiberacaoPrecoDetalhe::AdrockDBCheckBox1Click()
{
    // Without this guard, a click event raised before the form is ready or after it closes could
    // zero the commission or move the focus.
    if (Ativo)
        HabilitaValor(AdrockDBCheckBox1, DBEdit7, true);
}

void TF_LiberacaoPrecoDetalhe::cxDBCheckBox1Click()
{
    if (Ativo)
        HabilitaValor(cxDBCheckBox1, DBEdit8, true);
}

void TF_LiberacaoPrecoDetalhe::AtualizaAcordoComercial()
{
    // The old agreement is closed and hidden first, so it does not stay in view if the query below
    // fails.
    qryAcordoComercial.Close();
    gbAcordoComercial.SetVisible(false);
    const auto inteiro = [this](const char* campo) { return MainTable[campo].AsInteger(); };
    // The agreement depends on customer, representative and condition, which is why the exits that
    // change them end by calling this method. The company is the one listed, not the one on the
    // row.
    qryAcordoComercial.Reopen({{"P_CODIGO_CLIENTE", inteiro("CODIGO_CLIENTE")},
                               {"P_CODIGO_REPRESENTANTE", inteiro("CODIGO_REPRESENTANTE")},
                               {"P_CONDICAO_PAGAMENTO", inteiro("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                               {"P_CODIGO_EMPRESA", Lista().Empresa()}});
    const bool temAcordo = !qryAcordoComercial.IsEmpty();
    gbAcordoComercial.SetVisible(temAcordo);
    dblblDescontoFixo.SetCaption(FormatFloat("##0.00", qryAcordoComercial["DESCONTO_FIXO"].AsFloat()));
    chkDescontoAcrescido.SetChecked(qryAcordoComercial["DESCONTO_ACRESCIDO"].AsInteger() == 1);
    // The value is displayed again even without an agreement, so the label does not keep the
    // discount of the previous one.
    ExibeValorTabela(qryAcordoComercial["DESCONTO_ACRESCIDO"].Value(), qryAcordoComercial["DESCONTO_FIXO"].AsFloat(),
                     MainTable["PRECO_ANTERIOR"].AsFloat());
}

void TF_LiberacaoPrecoDetalhe::ExibeValorTabela(const Variant& DescontoAcrescido, double DescontoFixo,
                                                double PrecoAnterior)
{
    // The discount is a percentage and counts only when DescontoAcrescido is 1. For 12.3456 and 10
    // percent, 12.3456 - 1.23456 = 11.11104 is rounded to 11.11 and shown with four decimals;
    // without the flag, 12.3456 is shown unrounded. Only the label changes, not the release.
    const double valor =
        DescontoAcrescido == 1 ? Arredonda(2, PrecoAnterior - PrecoAnterior * DescontoFixo / 100) : PrecoAnterior;
    lblVlrValorTabela.SetCaption(FormatFloat("##,###,##0.0000", valor));
}

void TF_LiberacaoPrecoDetalhe::CarregaDadosPedido()
{
    // Needs at least one element, which FormShow checks before the call; only the first is used.
    const TLiberacaoTelaPedido& pedido = vLiberacaoTelaPedido.front();
    // A message of one exit stops that exit alone: the rest of the order's data is still copied, and the inputs
    // are still locked.
    const auto sai = [this](void (TF_LiberacaoPrecoDetalhe::*saida)()) {
        // Only EAbort is swallowed; any other exception still stops the loading.
        try {
            (this->*saida)();
        } catch (const EAbort&) {
        }
    };
    // A release that already exists takes only the new released price from the order; its other
    // data stays as stored.
    if (!MainTable->Inserting()) {
        MainTable["PRECO_LIBERADO"] = pedido.PRECO_LIBERADO;
    } else {
        // The company is set before any exit runs, because the table lookups filter by it.
        MainTable["CODIGO_EMPRESA"] = pedido.CODIGO_EMPRESA;
        // The order's codes are those of the entities, so they go into the entity fields and the
        // exits derive the representative's and the customer's own codes.
        MainTable["CODIGO_ENTIDADE_REPRESENTANTE"] = pedido.CODIGO_REPRESENTANTE;
        sai(&TF_LiberacaoPrecoDetalhe::DBEdit3Exit);
        MainTable["CODIGO_ENTIDADE_CLIENTE"] = pedido.CODIGO_CLIENTE;
        sai(&TF_LiberacaoPrecoDetalhe::DBEdit1Exit);
        // Written after the two exits above, so the order's table replaces any table they
        // proposed.
        MainTable["NUMERO_TABELA"] = pedido.NUMERO_TABELA;
        sai(&TF_LiberacaoPrecoDetalhe::DBEdit5Exit);
        MainTable["CODIGO_PRODUTO"] = pedido.CODIGO_PRODUTO;
        sai(&TF_LiberacaoPrecoDetalhe::DBEdit2Exit);
        // The product's exit has already read a price, and the order's values now replace it. The
        // price lookups further down replace the previous price, previous cost and VENDA_LIBERADA
        // once more if the table has a price, so the order's figures for these stand only when it
        // has none.
        const NamedValues valores{{"PRECO_ANTERIOR", pedido.PRECO_ANTERIOR},
                                  {"PRECO_LIBERADO", pedido.PRECO_LIBERADO},
                                  {"DATA", pedido.DATA},
                                  {"COMISSAO", pedido.COMISSAO},
                                  {"ALTERA_COMISSAO", pedido.ALTERA_COMISSAO},
                                  {"PRECO_CUSTO_ANTERIOR", pedido.PRECO_CUSTO_ANTERIOR},
                                  {"PRECO_CUSTO_LIBERADO", pedido.PRECO_CUSTO_LIBERADO},
                                  {"ALTERA_PRECO_CUSTO", pedido.ALTERA_PRECO_CUSTO},
                                  {"VENDA_LIBERADA", pedido.VENDA_LIBERADA},
                                  {"LIBERADO_PRECO_FORA_ALCADA", pedido.LIBERADO_PRECO_FORA_ALCADA},
                                  {"SEQUENCIAL_ITEM_PEDIDO", pedido.SEQUENCIAL_ITEM_PEDIDO}};
        for (const auto& [campo, valor] : valores)
            MainTable[campo] = valor;
        // The table's exit has locked this input if the table takes no condition; copying the
        // order's condition would then put back what was cleared.
        if (!DBEdit6.ReadOnly()) {
            MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"] = pedido.SEQUENCIAL_CONDICAO_PAGAMENTO;
            MainTable["CODIGO_CONDICAO_PAGAMENTO"] = pedido.CODIGO_CONDICAO_PAGAMENTO;
            sai(&TF_LiberacaoPrecoDetalhe::DBEdit6Exit);
        }
        sai(&TF_LiberacaoPrecoDetalhe::AdrockDBDateTimeEdit1Exit);
        MainTable["PESO_MINIMO_LIBERACAO"] = pedido.PESO_MINIMO_LIBERACAO;
        // Repeated now that the quantity is on the row: for a table that varies with quantity, the
        // lookup before it could not use the order's quantity.
        sai(&TF_LiberacaoPrecoDetalhe::AdrockDBDateTimeEdit1Exit);
        sai(&TF_LiberacaoPrecoDetalhe::DBEdit4Exit);
        // One order line gets one release, so another cannot be started from here.
        B_Novo.SetEnabled(false);
    }
    // Applies to new and existing releases alike. The inputs are disabled rather than made
    // read-only, so they cannot take the focus and FormShow moves on to the released price.
    for (TControl* campo : std::initializer_list<TControl*>{&DBEdit3, &DBEdit1, &DBEdit5, &DBEdit6, &DBEdit2, &DBEdit9,
                                                            &AdrockDBDateTimeEdit1, &SpeedButton2, &SpeedButton8,
                                                            &SpeedButton3, &SpeedButton4, &SpeedButton1})
        campo->SetEnabled(false);
}
