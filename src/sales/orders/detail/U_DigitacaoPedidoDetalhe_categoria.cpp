// The order's category and price table, and the tabs and panels that follow the category.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_categoria.sql.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

using sql = U_DigitacaoPedidoDetalhe_categoria_sql;

namespace {

// Changes only a to z, so accented letters stay as they are: "código" becomes "CóDIGO".
// alimentaSqlTabelaPreco uses it so that a parameter name is found whatever its case.
QString MaiusculasAscii(QString texto)
{
    for (QChar& letra : texto)
        if (letra >= 'a' && letra <= 'z')
            letra = letra.toUpper();
    return texto;
}

} // namespace

void TF_DigitacaoPedidoDetalhe::LigaCategoria()
{
    Q_Categoria.SetSQL(sql::Q_Categoria);
    // These settings are taken from the category at each opening, so reopening the query is enough
    // to bring them up to date.
    Q_Categoria.AfterOpen = [this](TDataSet&) {
        const bool metodoM = Lista.vCalculoFaturamento == "METODO_M";
        // The auxiliary quantity is asked for only under METODO_M and with a category found. In
        // other cases the value goes back to 0, so that of the previous category does not linger.
        vExigeInfQtdeAuxiliar =
            !Q_Categoria.IsEmpty() && metodoM ? Q_Categoria["INFORMAR_QTDE_AUX_MOV_ESTOQUE"].AsInteger() : 0;
        vValidarCotaEstoqueComercial = Q_Categoria["UTILIZA_COTA_ESTOQUE"].AsInteger() == 1;
    };
    LigaPesquisa(DBEdit3, B_Categoria, [this] {
        // Over one list, the agent's or the customer's, neither the main flag nor the list's tag tells rows apart.
        const bool ambas = vFiltroCategoriaVenda == 2 || vFiltroCategoriaVenda == 3;
        return Pesquisar({.Sql = sql::Categorias,
                          .Values = FiltroCategorias(Variant(), true),
                          .DefaultField = 2,
                          .Operador = "Contendo",
                          .Ocultas = ambas ? QStringList() : QStringList{"Principal", "Tipo"}});
    });
    DBEdit3.OnExit = {this, &TF_DigitacaoPedidoDetalhe::DBEdit3Exit};
}

void TF_DigitacaoPedidoDetalhe::LigaTabelaPreco()
{
    LigaPesquisa(DBEdit5, B_TabelaPreco, [this] {
        // The statement is built at the moment of the search, so it follows the customer and the
        // agent that the order has then.
        return Pesquisar(
            {.Sql = alimentaSqlTabelaPreco("L"), .ResultField = 2, .DefaultField = 1, .Operador = "Contendo"});
    });
    DBEdit5.OnExit = {this, &TF_DigitacaoPedidoDetalhe::DBEdit5Exit};
}

// Serves both the search and the checks. The search passes a null category and the order's
// company; the checks pass no company, and ConfiguraCategoria passes the one code it wants to
// test. Agent and customer codes that are not numbers go as 0.
NamedValues TF_DigitacaoPedidoDetalhe::FiltroCategorias(const Variant& categoria, bool daEmpresa)
{
    return {{"FILTRO", vFiltroCategoriaVenda},
            {"CODIGO_REPRESENTANTE", StrToIntDef(MainTable["CODIGO_REPRESENTANTE"].AsString(), 0)},
            {"CODIGO_CLIENTE", StrToIntDef(MainTable["CODIGO_CLIENTE"].AsString(), 0)},
            {"CATEGORIA", categoria},
            {"CODIGO_EMPRESA", daEmpresa ? MainTable["CODIGO_EMPRESA"].Value() : Variant()}};
}

void TF_DigitacaoPedidoDetalhe::ReabreCategoria()
{
    Q_Categoria.Reopen(DoPedido({"SEQUENCIAL_CATEGORIA_PEDIDO"}));
}

void TF_DigitacaoPedidoDetalhe::PropoeCategoria()
{
    auto candidatas = CriaQuery(sql::Categorias, FiltroCategorias(Variant(), false));
    // One category may come in more than one row, so codes are counted instead of rows: 5 and 5
    // make a single candidate.
    std::set<qint64> distintas;
    for (TDataSet& linha : candidatas)
        distintas.insert(linha["Código"].AsInteger());
    // The loop has walked through the rows, and the reads below need the first one again.
    candidatas.First();
    const bool semCategoria = MainTable["SEQUENCIAL_CATEGORIA_PEDIDO"].AsInteger() == 0;
    // Codes 5 and 8 give no proposal unless the first row has Padrão at 1, and then that row is
    // taken. An existing order that already has a category is never changed here.
    if (!candidatas.IsEmpty() && (distintas.size() == 1 || candidatas["Padrão"].AsInteger() == 1) &&
        (MainTable->Inserting() || semCategoria)) {
        MainTable["SEQUENCIAL_CATEGORIA_PEDIDO"] = candidatas["Código"].Value();
        MainTable["DESCRICAO_CATEGORIA"] = candidatas["Descrição"].Value();
        DBEdit3Exit();
    }
    // Set from the code alone, so an order that keeps its category counts as having one without a
    // new search.
    Categoria_OK = MainTable["SEQUENCIAL_CATEGORIA_PEDIDO"].AsInteger() != 0;
}

void TF_DigitacaoPedidoDetalhe::DBEdit3Exit()
{
    const Variant categoria = MainTable["SEQUENCIAL_CATEGORIA_PEDIDO"];
    if (categoria.AsString().isEmpty()) {
        if (MainTable->Editing())
            MainTable["DESCRICAO_CATEGORIA"].Clear();
    } else
        ConfiguraCategoria(categoria);

    // An emptied category still chooses the species, as category 0.
    if (Parametro("BUSCA_ESPECIE_COBRANCA_VENDA").AsInteger() == 1 && RegistroAlterado(*MainTable)) {
        // With this parameter at 1 the species is worked out from condition, category, customer
        // and company. Its field is then locked, so the user cannot replace the result.
        const Variant especie = buscaEspecieCobrancaPadrao(
            MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"], StrToIntDef(categoria.AsString(), 0),
            StrToIntDef(MainTable["CODIGO_ENTIDADE_CLIENTE"].AsString(), 0), MainTable["CODIGO_EMPRESA"]);
        MainTable["ID_ESPECIE_COBRANCA"] = especie;
        MainTable["DESCRICAO_ESPECIE_COBRANCA"] =
            BuscaCampo("TALVO_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", especie);
        LiberaCampo(DBEdit11, B_EspeciePagamento, false);
    }
}

// Checks the category against the agent and the customer, then sets the tabs, the returned invoice
// and the panels by it. Code 0 or an unchanged record skips all that and only updates the reserved
// number panel.
void TF_DigitacaoPedidoDetalhe::ConfiguraCategoria(const Variant& categoria)
{
    if (categoria.AsInteger() != 0 && RegistroAlterado(*MainTable)) {
        ConfiguraAbasCategoria();
        MainTable["DESCRICAO_CATEGORIA"] = SelectValue(sql::CategoriaAtiva, {{"CODIGO", categoria}}).AsString();
        // A row comes back only if the category passes the filter for this agent or customer, so
        // an empty result means it may not be used.
        const auto candidata = CriaQuery(sql::Categorias, FiltroCategorias(categoria, false));
        Categoria_OK = !candidata.IsEmpty();
        AtualizaSituacaoCliente();
        // When the category asks for a returned invoice, its panel opens and the flag stays false
        // until DBNotaDevolucaoExit accepts a number. Otherwise the old number is cleared and the
        // check counts as passed.
        const bool exigeNota = Categoria_OK && candidata["FATURAMENTO_PRODUTO_FALTA"].AsInteger() == 1;
        if (!exigeNota)
            MainTable["NOTA_DEVOLUCAO"].Clear();
        pnlNotaDevolucao.SetVisible(exigeNota);
        NotaDevolucao_Ok = !exigeNota;
        // Comes after the panel and the flags are set, so they already match the rejected category
        // when the user returns to the field.
        if (!Categoria_OK)
            Refuse("Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, ou "
                   "se está ativa!",
                   DBEdit3);
        ReabreCategoria();
        gbConsultaSefaz.SetVisible(ativaConsultaSEFAZ(categoria));
        if (MainTable->Inserting())
            IncluiItemSeCompleto();
    }
    ConfiguraNumeroReservado();
}

QString TF_DigitacaoPedidoDetalhe::alimentaSqlTabelaPreco(const QString& tipo)
{
    // The look-up dialogs take a whole statement; the codes written into it are numbers.
    const qint64 cliente = StrToIntDef(MainTable["CODIGO_CLIENTE"].AsString(), 0);
    // A customer with tables of his own sees only those. The statement that tested for them
    // becomes the search itself, with the parameter replaced by the number: for customer 42,
    // ":CODIGO_CLIENTE" turns into "42".
    if (Existe(sql::Q_VerificaTabelaPrecoCliente, {{"CODIGO_CLIENTE", cliente}}))
        return MaiusculasAscii(sql::Q_VerificaTabelaPrecoCliente).replace(":CODIGO_CLIENTE", IntToStr(cliente));
    QString texto = tipo == "L" ? sql::TabelasRepresentanteLista : sql::TabelasRepresentanteItem;
    texto.replace(":CODIGO_REPRESENTANTE", IntToStr(StrToIntDef(MainTable["CODIGO_REPRESENTANTE"].AsString(), 0)));
    // The conditions are added as text, so both statements have to end inside their WHERE clause.
    // A GROUP BY or ORDER BY at their end would break the result.
    texto += " AND T.Cancelado <> 1";
    if (Parametro("TABELA_PRECO_DESCENTRALIZADA").AsInteger() == 1)
        texto += " AND T.Codigo_Empresa = " + IntToStr(Lista.ComboEmpresa.KeyValue().AsInteger());
    return texto;
}

bool TF_DigitacaoPedidoDetalhe::ValidaTabelaPreco()
{
    try {
        const Variant utiliza = LeConfiguracao("UTILIZA_TABELA_PRECO");
        // A setting that exists but is null also counts as no price tables.
        return !utiliza.IsNull() && utiliza.AsInteger() == 1;
    } catch (const Exception&) {
        // The operation's rule is that it never raises: it answers False when the setting cannot be read, and the
        // order-line checks that ask it then treat the order as one without price tables.
        return false;
    }
}

// The name in dono serves twice, as the parameter of the statement and as the order's field that
// supplies its value, so both must be spelled alike.
NamedValues TF_DigitacaoPedidoDetalhe::FiltroTabelas(const char* dono, const Variant& empresa)
{
    return {{dono, MainTable[dono].Value()},
            {"DESCENTRALIZADA", Parametro("TABELA_PRECO_DESCENTRALIZADA").AsInteger()},
            {"CODIGO_EMPRESA", empresa}};
}

// Spreads a table's negotiation rule to the shared Lista flags, the order and the grid. Type "P"
// with variation 1 sets the first flag and "I" with 1 the second, never both. A variation of 2
// sets neither, yet still shows the two columns, which need only a value above 0.
void TF_DigitacaoPedidoDetalhe::AplicaNegociacaoTabela(const Variant& tipoQuantidade, const Variant& variacao)
{
    Lista.vExibirQtdeNegociadaMixProduto = tipoQuantidade == "P" && variacao.AsInteger() == 1;
    Lista.vQtdeNegociadaPorItem = tipoQuantidade == "I" && variacao.AsInteger() == 1;
    if (MainTable->Editing()) {
        MainTable["TIPO_QTDE_NEGOCIADA"] = tipoQuantidade;
        MainTable["VARIACAO_UNIDADE_VENDIDA"] = variacao;
    }
    for (const char* coluna : {"QUANTIDADE_ITEM_FATOR", "PRECO_MINIMO"})
        cxGridItens[coluna].SetVisible(variacao.AsInteger() > 0);
}

void TF_DigitacaoPedidoDetalhe::PropoeTabelaPreco()
{
    // For a customer with sections the table comes from the section, through DBEdit9Exit, so none
    // is proposed here.
    if (!Q_Cliente.IsEmpty() && Q_Cliente["TEM_SECAO"].AsInteger() != 0)
        return;
    Secao_OK = true;
    // Takes over the current row of the given query and marks the check as passed without going
    // through DBEdit5Exit. With trava set, the field is locked on that table.
    const auto usa = [this](TDataSet& tabela, bool trava) {
        MainTable["NUMERO_TABELA"] = tabela["NUMERO_TABELA"].Value();
        MainTable["DESCRICAO_TABELA_PRECO"] = tabela["DESCRICAO"].Value();
        AplicaNegociacaoTabela(tabela["TIPO_QTDE_NEGOCIADA"], tabela["VARIACAO_UNIDADE_VENDIDA"]);
        LiberaCampo(DBEdit5, B_TabelaPreco, !trava);
        TabelaPreco_OK = true;
    };

    const Variant empresa = Lista.ComboEmpresa.KeyValue();
    auto doCliente = CriaQuery(sql::TabelasCliente, FiltroTabelas("CODIGO_CLIENTE", empresa));
    // The customer's first table is proposed in any case. If it is the only one the field is
    // locked; with three, the first is filled in and the user may still change it.
    if (!doCliente.IsEmpty())
        usa(doCliente, doCliente.RecordCount() < 2);
    else
        LiberaCampo(DBEdit5, B_TabelaPreco, true);
    // The representative's tables count only if the order still has none, and only a single one is
    // taken. With several, the user has to choose.
    if (MainTable["NUMERO_TABELA"].IsNull()) {
        auto doRepresentante = CriaQuery(sql::TabelasRepresentante, FiltroTabelas("CODIGO_REPRESENTANTE", empresa));
        if (doRepresentante.RecordCount() == 1)
            usa(doRepresentante, true);
        else if (doRepresentante.IsEmpty())
            LiberaCampo(DBEdit5, B_TabelaPreco, true);
    }
}

void TF_DigitacaoPedidoDetalhe::DBEdit5Exit()
{
    const Variant numero = MainTable["NUMERO_TABELA"];
    if (numero.AsString().isEmpty()) {
        if (MainTable->Editing())
            MainTable["DESCRICAO_TABELA_PRECO"].Clear();
        return;
    }
    // An unchanged record is not checked again, so opening and leaving an old order does not
    // refuse its table.
    if (numero.AsInteger() == 0 || !RegistroAlterado(*MainTable))
        return;

    if (SelectValue(sql::TabelaBloqueada, {{"NUMERO_TABELA", numero}}).AsString() == "B")
        Refuse("Não é possível realizar esta operação com uma Tabela Bloqueada!", DBEdit5);
    // The filter carries both customer and representative, as the table may belong to either. The
    // company is the order's own, while PropoeTabelaPreco uses the one selected in Lista.
    NamedValues filtro = FiltroTabelas("CODIGO_CLIENTE", MainTable["CODIGO_EMPRESA"]);
    filtro.insert(filtro.end(),
                  {{"NUMERO_TABELA", numero}, {"CODIGO_REPRESENTANTE", MainTable["CODIGO_REPRESENTANTE"]}});
    const auto tabela = CriaQuery(sql::TabelaDoPedido, filtro);
    if (tabela.IsEmpty())
        Refuse("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!", DBEdit5);
    MainTable["TIPO_PRECO"] = tabela["TIPO_PRECO"].Value();
    // This rule comes from the table itself. With foreign currency the index found below replaces
    // it.
    AplicaNegociacaoTabela(tabela["TIPO_QTDE_NEGOCIADA"], tabela["VARIACAO_UNIDADE_VENDIDA"]);

    const bool porEmpresa = Parametro("TABELA_PRECO_DESCENTRALIZADA").AsInteger() == 1;
    const bool moeda = UsaMoedaEstrangeira();
    MainTable["DESCRICAO_TABELA_PRECO"] = SelectValue(
        sql::DescricaoTabela, {{"NUMERO_TABELA", numero},
                               {"CODIGO_EMPRESA", porEmpresa || moeda ? Lista.ComboEmpresa.KeyValue() : Variant()}});
    if (moeda) {
        const auto indice = CriaQuery(sql::IndiceTabela,
                                      {{"NUMERO_TABELA", numero}, {"CODIGO_EMPRESA", Lista.ComboEmpresa.KeyValue()}});
        // With no index for this table and company, the code becomes 0 and the negotiation values
        // are emptied, so those of an earlier table do not stay in force.
        CodigoIndiceAtual = indice.IsEmpty() ? 0 : indice["CODIGO_INDICE"].AsFloat();
        if (indice.IsEmpty())
            AplicaNegociacaoTabela(Variant(), Variant());
        else {
            MainTable["DESCRICAO_TABELA_PRECO"] =
                MainTable["DESCRICAO_TABELA_PRECO"].AsString() + " - " + indice["DESCRICAO"].AsString();
            AplicaNegociacaoTabela(indice["TIPO_QTDE_NEGOCIADA"], indice["VARIACAO_UNIDADE_VENDIDA"]);
        }
    }
    // Reached only after the refusals above, so the flag stands for a table that was found and is
    // not blocked. On a new order it may be the last check before the first line.
    TabelaPreco_OK = true;
    AtualizaBotaoFecharPedido();
    if (MainTable->Inserting())
        IncluiItemSeCompleto();
}

void TF_DigitacaoPedidoDetalhe::ConfiguraAbasCategoria()
{
    // Reopened first because each decision below reads this row.
    ReabreCategoria();
    if (Q_Categoria.IsEmpty()) {
        Tab_Exp.SetTabVisible(false);
        if (MainTable->Editing())
            MainTable["SEQUENCIAL_PORTO"].Clear();
        return;
    }
    // Either sign is enough: the category's SUB_OPERACAO or a customer in state EX. When neither
    // holds, the port is cleared, so the order does not keep one that its hidden tab would no
    // longer show.
    const bool exportacao = Q_Categoria["SUB_OPERACAO"].AsString() == "EXP" || vUf_Cliente == "EX";
    Tab_Exp.SetTabVisible(exportacao);
    if (!exportacao && MainTable->Editing())
        MainTable["SEQUENCIAL_PORTO"].Clear();

    const bool remessa = Q_Categoria["GERAR_NOTA_REMESSA"].AsInteger() == 1;
    tabRemessaContaOrdem.SetTabVisible(remessa);
    // The query runs only when the category asks for a shipment note; otherwise the panel is
    // hidden without a look-up.
    tabRemessaContaOrdemPanelSituacaoSEFAZ.SetVisible(
        remessa && Existe(sql::RemessaBloqueada, DoPedido({"CODIGO_CLIENTE_REMESSA"})));
    if (!remessa && MainTable->Editing()) {
        MainTable["CODIGO_CLIENTE_REMESSA"].Clear();
        // The notes are put into edit only when there is text to clear, so a category without
        // shipment does not leave them with a needless pending change.
        if (!Trim(Lista.Q_Observacoes["OBSERVACAO_NOTA_REMESSA"].AsString()).isEmpty()) {
            if (!Lista.Q_Observacoes.Editing())
                Lista.Q_Observacoes.Edit();
            Lista.Q_Observacoes["OBSERVACAO_NOTA_REMESSA"].Clear();
        }
    }
}

void TF_DigitacaoPedidoDetalhe::ConfiguraNumeroReservado()
{
    // Uses a query of its own, so it does not depend on Q_Categoria being open and does not set
    // off its AfterOpen.
    if (UsaMoedaEstrangeira())
        pnlNumeroReservado.SetVisible(
            CriaQuery(sql::Q_Categoria, DoPedido({"SEQUENCIAL_CATEGORIA_PEDIDO"}))["UTILIZA_NUMERACAO_NF_RESERVADA"]
                .AsInteger() == 1);
}

// Renews only the index code for the current table, which becomes 0 when none is found. Unlike
// DBEdit5Exit, it leaves the description and the negotiation rule alone.
void TF_DigitacaoPedidoDetalhe::ValidaIndiceDolar()
{
    if (!UsaMoedaEstrangeira())
        return;
    const auto indice = CriaQuery(sql::IndiceTabela, {{"NUMERO_TABELA", MainTable["NUMERO_TABELA"]},
                                                      {"CODIGO_EMPRESA", Lista.ComboEmpresa.KeyValue()}});
    CodigoIndiceAtual = indice.IsEmpty() ? 0 : indice["CODIGO_INDICE"].AsFloat();
}
