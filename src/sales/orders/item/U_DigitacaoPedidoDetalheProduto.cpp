// Showing the item form, its product, quantity and value fields, its stock boxes and its saving.
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_itens.sql.h"
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.sql.h"

using sql = U_DigitacaoPedidoDetalheProduto_sql;

namespace {

/// The statement with the order's payment condition and returned invoice where they restrict the products, and its
/// values.
std::pair<QString, NamedValues> RestringeProdutos(QString texto, NamedValues valores, TQuery& pedido)
{
    // The placeholders are SQL comments, so one left in place has no effect on the statement. Each
    // value is added together with the clause that uses it, which keeps parameters and text in
    // step: called with two values, a "CO" order without a returned invoice gets three back.
    if (pedido["TIPO_PRECO"].AsString() == "CO") {
        texto.replace("/*CONDICAO*/", sql::DaCondicao);
        valores.push_back({"SEQUENCIAL_CONDICAO_PAGAMENTO", pedido["SEQUENCIAL_CONDICAO_PAGAMENTO"]});
    }
    if (pedido["NOTA_DEVOLUCAO"].AsInteger() > 0) {
        texto.replace("/*DEVOLUCAO*/", sql::DaNotaDevolucao);
        valores.push_back({"NOTA_DEVOLUCAO", pedido["NOTA_DEVOLUCAO"]});
    }
    return {texto, valores};
}

// A null quantity counts as 0, so a field left blank compares equal to one holding 0 when
// SaiQuantidade looks for a change.
double LeQuantidade(const TField& campo)
{
    return campo.IsNull() ? 0 : campo.AsFloat();
}

} // namespace

TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto() : TF_DetailGrid5("Detalhe Itens")
{
    Arrange();
    // The stock statement is chosen once, at construction. Estoque_Vendas does not repeat the
    // choice: it asks the query whether it has a company parameter, and so works with either
    // statement.
    Q_Estoque_venda.SetSQL(LeConfiguracao("VERSAO_ESTOQUE_COMERCIAL").AsInteger() == 2 ? sql::Q_Estoque_venda_Comercial
                                                                                       : sql::Q_Estoque_venda);
    Q_Disponibilidade.SetSQL(sql::Q_Disponibilidade);
    Q_Parametro_Funcionario.SetSQL(sql::Q_Parametro_Funcionario);
    Q_CodigoProdutoClienteAnterior.SetSQL(sql::Q_CodigoProdutoClienteAnterior);
    LigaProduto();
    LigaCriterios();
    LigaPreco();
    LigaCampanha();
    LigaExportacao();
    PnlItemPedidoCampanhaFIFO.SetVisible(false);
}

void TF_DigitacaoPedidoDetalheProduto::LigaProduto()
{
    // The handlers wired here capture the form and read the row when they run, so one wiring from
    // the constructor serves whichever line is current later.
    Codigo_Produto.OnEnter = [this] { Codigo_ProdutoEnter(); };
    Codigo_Produto.OnExit = [this] { Codigo_ProdutoExit(); };
    Codigo_Produto.OnKeyDown = [this](KeyEvent& key) {
        // Enter on an empty product leaves without saving.
        if (key.Is(Qt::Key_Return) && Codigo_Produto.IsEmpty()) {
            // The key is swallowed so that this Enter does not also move the focus on while the
            // form is being left.
            key.Swallow();
            KeyPreview = false;
            B_Sair.Click();
        }
    };
    LigaPesquisa(Codigo_Produto, B_Produto, [this]() -> Variant {
        // A disabled button closes the look-up from the keyboard too: it gives Null before any
        // query is run.
        if (!B_Produto.Enabled())
            return Null;
        // The search and the check in Codigo_ProdutoExit both pass through RestringeProdutos with
        // the same price table, so the limits of payment condition and returned invoice apply to a
        // picked code as to a typed one.
        auto [texto, valores] = RestringeProdutos(sql::PesquisaProdutos,
                                                  {{"CODIGO_REPRESENTANTE", Pedido["CODIGO_REPRESENTANTE"]},
                                                   {"SEQUENCIAL_TABELA_PRECO", vSequencialTabelaPreco}},
                                                  Pedido);
        return Pesquisar({.Sql = texto, .Values = valores, .ResultField = 2});
    });

    // A quantity belongs to its unit, 10 pieces not being 10 kilos, so a click on the unit empties
    // the quantity of a row being edited.
    dbRgTipoUnidadeMedida.OnClick = [this] {
        if (MainTable->Editing())
            MainTable["QUANTIDADE"].Clear();
    };
    dbRgTipoUnidadeMedida.OnExit = [this] { dbRgTipoUnidadeMedidaExit(); };
    AdrockDBRadioGroup2.OnClick = [this] { AdrockDBRadioGroup2Click(); };

    // The three fields share one pair of handlers: EntraQuantidade notes the row's QUANTIDADE and
    // SaiQuantidade compares with it, whichever of the fields was entered or left.
    for (TDBEdit* campo : {&DBEdit2, &edtQtdeExpedido, &DBEdit10}) {
        campo->OnEnter = [this] { EntraQuantidade(); };
        campo->OnExit = [this] { SaiQuantidade(); };
    }
    DBEdit3.OnExit = [this] { DBEdit3Exit(); };
    DBEdit1.OnExit = [this] { DBEdit1Exit(); };

    btnAtualizaEstoque.OnClick = [this] { Estoque_Vendas(); };
    SpeedButton1.OnClick = [this] { AbreDisponibilidade(); };

    // The billing criterion
    LigaPesquisa(DBEdit4, b_DescFaturamento, {.Sql = sql::PesquisaProdutoFaturamento, .ResultField = 2});
    DBEdit4.OnExit = [this] {
        if (MainTable->Editing())
            MainTable["NOME_PRODUTO_FATURAMENTO"] =
                BuscaCampo("TALVO_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", MainTable["CODIGO_PRODUTO_FATURAMENTO"]);
    };
    // Gives the product that the billing unit is checked against: the billing product, or the
    // item's own where that is blank. With item "10" and no billing code it gives "10"; with
    // billing code "20" it gives "20". The handlers below capture it by copy, because it is a
    // local of this method and they outlive the call.
    const auto produtoFaturado = [this] {
        const QString faturado = MainTable["CODIGO_PRODUTO_FATURAMENTO"].AsString().trimmed();
        return faturado.isEmpty() ? MainTable["CODIGO_PRODUTO"].AsString() : faturado;
    };
    LigaPesquisa(DBEdit6, btnUnidade, [produtoFaturado] {
        return Pesquisar(
            {.Sql = sql::PesquisaUnidades, .Values = {{"CODIGO_PRODUTO", produtoFaturado()}}, .ResultField = 2});
    });
    DBEdit6.OnExit = [this, produtoFaturado] {
        if (!MainTable->Editing())
            return;
        const QString unidade = MainTable["UNIDADE_MEDIDA_FATURAMENTO"].AsString().trimmed();
        // A blank unit is accepted and only clears the description; a unit that is filled in needs
        // a conversion for the product that produtoFaturado gives.
        if (unidade.isEmpty())
            return MainTable["DESC_UNIDADE_MEDIDA_FAT"].Clear();
        const auto conversao = CriaQuery(U_DigitacaoPedidoDetalhe_itens_sql::UnidadeConversao,
                                         {{"UNIDADE", unidade}, {"CODIGO_PRODUTO", produtoFaturado()}});
        if (conversao.IsEmpty()) {
            // Cleared before the refusal, so that the previous unit's description does not stay
            // beside a unit that was not accepted.
            MainTable["DESC_UNIDADE_MEDIDA_FAT"].Clear();
            Refuse("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de "
                   "unidade do cadastro de produto.");
        }
        MainTable["DESC_UNIDADE_MEDIDA_FAT"] = conversao["DESCRICAO"].Value();
    };
    // Leaving either factor works out the billing total again, for example 3 at 2.50 giving 7.50.
    // Outside editing the stored total is left alone.
    for (TDBEdit* campo : {&DBEdit7, &DBEdit8})
        campo->OnExit = [this] {
            if (MainTable->Editing())
                MainTable["VALOR_TOTAL_FATURAMENTO"] =
                    MainTable["QUANTIDADE_FATURAMENTO"].AsFloat() * MainTable["VALOR_UNITARIO_FATURAMENTO"].AsFloat();
        };
}

// ---- Showing the form

void TF_DigitacaoPedidoDetalheProduto::FormShow()
{
    // Brings the whole form in line with the row shown, and the order of the steps counts. Several
    // steps set the same controls, so a later one overrides an earlier one: the shipping mode
    // group is set by EditabilidadeDaLinha, again further down and in HabilitaEdicao, and
    // HabilitaFormaExpedicao near the end has the last word on it. A new step that touches these
    // controls has to be placed with that in mind.
    TF_DetailGrid5::FormShow();
    TQuery& linha = MainTable;
    const bool inserindo = linha.Inserting();
    lblTipoVenda.SetVisible(Detalhe.vProducaoSobEncomenda);
    rgTipoVenda.SetVisible(Detalhe.vProducaoSobEncomenda);

    CarregaTabelasPreco();
    // Needed before MostraEstoques, since Estoque_Vendas passes this warehouse to the stock query.
    Codigo_Almoxarifado =
        SelectValue(sql::AlmoxarifadoPadrao, {{"CODIGO_EMPRESA", Pedido["CODIGO_EMPRESA"]}}).AsInteger();

    Old_produto = linha["CODIGO_PRODUTO"].AsString();
    // The quota is read for the product of the line shown, not for the one the form knew before.
    Detalhe.old_sequencial_produto = linha["SEQUENCIAL_PRODUTO"];
    sequencial_produto = linha["SEQUENCIAL_PRODUTO"];
    // The availability of the line shown before is closed first. A new line has no product yet, so
    // its availability stays closed until Codigo_ProdutoExit opens it.
    Q_Disponibilidade.Close();
    if (!inserindo)
        AbreDisponibilidade();

    PageControl1.SetActivePage(TabSheet1);
    // The right to change the price is judged by the line's own price table; the order's table
    // stands in where the line has none.
    AlteraPreco = PermiteAlterarPreco(linha["SEQUENCIAL_TABELA_PRECO"].IsNull() ? Pedido["SEQUENCIAL_TABELA_PRECO"]
                                                                                : linha["SEQUENCIAL_TABELA_PRECO"]);
    if (Codigo_Produto.Enabled())
        Codigo_Produto.SetFocus();

    // A stored row can carry "UN" or "KG", while the form's own tests compare with "U" and "P".
    // The value is turned into the form's letters before anything below reads it.
    if (!inserindo) {
        const QString unidade = linha["TIPO_UNIDADE_MEDIDA"].AsString();
        if (unidade == "UN")
            linha["TIPO_UNIDADE_MEDIDA"] = "U";
        else if (unidade == "KG")
            linha["TIPO_UNIDADE_MEDIDA"] = "P";
    }
    // Taken after the conversion above, because RegistroMudou needs the letter as shown, not as
    // stored.
    unidadeMostrada = inserindo ? QString() : linha["TIPO_UNIDADE_MEDIDA"].AsString();
    CalculaMedia();

    EditabilidadeDaLinha();
    if (!inserindo)
        Quantidade = LeQuantidade(linha["QUANTIDADE"]);

    // The commission and the rights of the user
    for (TControl* controle : std::initializer_list<TControl*>{&DBEdit1, &Label9, &Label12})
        controle->SetVisible(false);
    Q_Parametro_Funcionario.Reopen();
    // The visibility of DBEdit1 also steers the saving: while it is hidden, leaving the price
    // confirms the item, and while it is visible its own exit does. A new line keeps it hidden, so
    // there the price is the confirming field.
    if (!inserindo && Detalhe.Parametro("ALTERA_COMISSAO_ITEM_PEDIDO") == 1 &&
        Q_Parametro_Funcionario["PERMITE_VISUALIZAR_COMISSAO"].AsInteger() == 1)
        for (TControl* controle : std::initializer_list<TControl*>{&DBEdit1, &Label9, &Label12})
            controle->SetVisible(true);
    pnlDesativarValidacaoOrdemVenda.SetVisible(Q_Parametro_Funcionario["PERMITE_DESATIVAR_VALIDACAO"].AsInteger() == 1);
    TabSheet2.SetTabVisible(Q_Parametro_Funcionario["VISUALIZA_CRITERIO_EXPEDICAO"].AsInteger() == 1);
    AtualizaCriterios();
    AtualizaDadosReserva();
    situacao_alteracao = 0;
    criterio = 0;

    const auto parametros = CriaQuery(sql::ParametrosItem, {{"CODIGO_EMPRESA", Pedido["CODIGO_EMPRESA"]}});
    vVisualizaCriterioFat = parametros["HABILITA_CRITERIO_FATURAMENTO"].AsInteger();
    TabSheet3.SetTabVisible(vVisualizaCriterioFat == 1);

    lb_descricao_preco.SetCaption("");
    // Counts on the conversion above: a row that came with "UN" already holds "U" here and gives
    // "UN" again, while one that came with "KG" holds "P" and gives "KG".
    vUnidadeMedida = inserindo || linha["TIPO_UNIDADE_MEDIDA"].AsString() == "U" ? "UN" : "KG";

    MostraEstoques();

    const bool comCarcaca = linha["TIPO_CLASSIFICACAO"].AsString() == "CCO";
    for (TControl* controle :
         std::initializer_list<TControl*>{&Label28, &dbedtDestinoAbate, &btnDestinoAbate, &DBText15})
        controle->SetVisible(comCarcaca);

    const bool editando = linha.State() == DataSetState::Edit;
    for (TControl* controle : std::initializer_list<TControl*>{&dbRgTipoUnidadeMedida, &Codigo_Produto, &B_Produto})
        controle->SetEnabled(!editando);
    AdrockDBRadioGroup2.SetEnabled(!editando && !Lista.ProcessoSimplificadoExpedicaoManual);

    const bool semLotes = linha["EXPEDIDO"].AsInteger() <= 0;
    for (TControl* controle : std::initializer_list<TControl*>{&DBCheckBox1, &Label18, &DBEdit9, &b_OrdemVenda,
                                                               &DBText9, &Label28, &dbedtDestinoAbate, &btnDestinoAbate,
                                                               &DBText15, &B_Adiciona, &B_Altera, &B_Exclui})
        controle->SetEnabled(semLotes);

    // Cleared at each showing, because B_GravaClick returns early while this is set; a value left
    // from the line saved before would block saving this one.
    Gravou = false;
    pnlProdutoCliente.SetVisible(Detalhe.vExigeInfPedidoCompraXML == 1);
    pnlItemPedidoQtdeAuxiliar.SetVisible(Detalhe.vExigeInfQtdeAuxiliar == 1 && AdrockDBRadioGroup2.ItemIndex() == 1);

    HabilitaEdicao();
    ConfiguraCriterio();
    ConfiguraExportacao();
    TravaCampanha();

    ChkFormaExpedicaoOLD = linha["MODO_EMBARQUE"].AsString();
    HabilitaFormaExpedicao();

    // The product field is disabled for a row in Edit state, so the user starts at the quantity,
    // provided it is open as well.
    if (editando && DBEdit2.Enabled() && DBEdit2.CanFocus())
        DBEdit2.SetFocus();
}

/// A closed order, or one derived from another, keeps its products, quantities and prices; a re-invoiced order keeps
/// its products.
void TF_DigitacaoPedidoDetalheProduto::EditabilidadeDaLinha()
{
    const auto libera = [](std::initializer_list<TControl*> controles, bool livres) {
        for (TControl* controle : controles)
            controle->SetEnabled(livres);
    };
    // The first case that matches wins: an order both closed and re-invoiced is treated as closed,
    // which also locks quantity and price, and the re-invoicing query is then not run.
    if (Pedido["FECHADO"].AsInteger() == 1 || !Pedido["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull()) {
        libera({&Codigo_Produto, &dbRgTipoUnidadeMedida, &AdrockDBRadioGroup2, &B_Produto, &DBEdit2, &DBEdit3}, false);
        pnlRefaturamento.SetVisible(false);
        Panel5expindireta.SetEnabled(false);
    } else if (Existe(sql::PedidoRefaturado, {{"SEQUENCIAL_PEDIDO", Pedido["SEQUENCIAL_PEDIDO"]}})) {
        libera({&Codigo_Produto, &B_Produto, &dbRgTipoUnidadeMedida, &AdrockDBRadioGroup2}, false);
        // The panel shows for "P" lines. TRAVA_QTDE_ITEM_REFATURADO set to 1 locks the quantity,
        // and the shipped quantity with it when that panel is visible.
        pnlRefaturamento.SetVisible(MainTable["TIPO_UNIDADE_MEDIDA"].AsString() == "P");
        const bool travada = MainTable["TRAVA_QTDE_ITEM_REFATURADO"].AsInteger() == 1;
        DBEdit2.SetEnabled(!travada);
        if (pnlRefaturamento.Visible())
            edtQtdeExpedido.SetEnabled(!travada);
    } else {
        // Opens again what the showing of another line may have closed, since the controls keep
        // their state from one showing to the next.
        libera({&Codigo_Produto, &dbRgTipoUnidadeMedida, &B_Produto, &DBEdit2}, true);
        AdrockDBRadioGroup2.SetEnabled(!Lista.ProcessoSimplificadoExpedicaoManual);
        pnlRefaturamento.SetVisible(false);
        Panel5expindireta.SetEnabled(true);
    }
}

void TF_DigitacaoPedidoDetalheProduto::MostraEstoques()
{
    // At most one of the two stock boxes is shown, chosen by vValidarCotaEstoqueComercial; an
    // existing line with a shipping mode other than "L" shows neither. The visibility has to be
    // settled before Estoque_Vendas is called, because that method returns at once while
    // gbEstoqueVirtual is hidden.
    const bool inserindo = MainTable->Inserting();
    if (!inserindo && MainTable["MODO_EMBARQUE"].AsString() != "L") {
        gbEstoqueVirtual.SetVisible(false);
        gbEstoqueDisponibilidade.SetVisible(false);
    } else {
        gbEstoqueDisponibilidade.SetVisible(Detalhe.vValidarCotaEstoqueComercial);
        gbEstoqueVirtual.SetVisible(!Detalhe.vValidarCotaEstoqueComercial);
    }
    if (inserindo)
        Q_Estoque_venda.Close();
    else {
        Estoque_Vendas();
        MainTable["QUANTIDADE"].DisplayFormat = "###,###,##0.000";
    }
}

void TF_DigitacaoPedidoDetalheProduto::FormActivate()
{
    TF_DetailGrid5::FormActivate();
    ConfiguraExportacao();
}

/// Enter walks a grid's columns and goes on from its last column to the first of the next row; in any other control
/// but a memo it moves to the next control. A grid left at its end and a radio group are passed over, so that Enter
/// keeps the user moving through the fields.
void TF_DigitacaoPedidoDetalheProduto::FormKeyPress(QChar& key)
{
    TControl* ativo = ActiveControl();
    if (key != QChar('\r') || !ativo || dynamic_cast<TMemo*>(ativo))
        return;
    key = QChar();
    if (auto* grade = dynamic_cast<TDBGrid*>(ativo)) {
        const std::vector<GridColumn*> colunas = grade->VisibleColumns();
        // Worked out before FocusNextColumn, which changes the focused column; asked afterwards,
        // the test would see the new column and the row would not advance at the right moment.
        const bool ultima = !colunas.empty() && grade->FocusedColumn() == colunas.back();
        grade->FocusNextColumn();
        if (ultima && grade->DataSet())
            grade->DataSet()->Next();
    } else {
        SelectNext();
    }
    // ActiveControl is asked for again, here and in the next test, because each SelectNext may
    // have put the focus on another control.
    if (auto* grade = dynamic_cast<TDBGrid*>(ActiveControl()); grade && grade->DataSet() && grade->DataSet()->Eof())
        SelectNext();
    if (dynamic_cast<TRadioGroup*>(ActiveControl()))
        SelectNext();
}

void TF_DigitacaoPedidoDetalheProduto::HabilitaEdicao()
{
    const bool altera = Detalhe.alterarPedido();
    for (TContainer* pagina : std::initializer_list<TContainer*>{&TabSheet2, &TabSheet3, &tabObs})
        HabilitaControles(*pagina, altera);
    for (TControl* botao : std::initializer_list<TControl*>{&B_Novo, &B_Grava})
        botao->SetEnabled(altera);
    // Enabled whatever alterarPedido answered, so that an order that may not be changed can still
    // be left.
    B_Sair.SetEnabled(true);
    if (Detalhe.pnlNotaDevolucao.Visible())
        AdrockDBRadioGroup2.SetEnabled(false);
}

/// The user's right to the shipping mode opens it only where nothing else holds it: the simplified manual process, an
/// order closed, derived from another, re-invoiced or returning an invoice, and a service, which is never read.
void TF_DigitacaoPedidoDetalheProduto::HabilitaFormaExpedicao()
{
    // The operands are evaluated from left to right, so the queries behind the two method calls
    // are not run when the simplified process already closes the group.
    AdrockDBRadioGroup2.SetEnabled(!Lista.ProcessoSimplificadoExpedicaoManual && !FormaExpedicaoTravada() &&
                                   PermiteAlterarFormaExpedicao());
}

bool TF_DigitacaoPedidoDetalheProduto::FormaExpedicaoTravada()
{
    // The two queries stand last, so they run only when the order's own fields and the returned
    // invoice panel have not already settled the answer.
    return Pedido["FECHADO"].AsInteger() == 1 || !Pedido["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull() ||
           Detalhe.pnlNotaDevolucao.Visible() ||
           Existe(sql::PedidoRefaturado, {{"SEQUENCIAL_PEDIDO", Pedido["SEQUENCIAL_PEDIDO"]}}) ||
           Existe(sql::ProdutoServico, {{"CODIGO_PRODUTO", MainTable["CODIGO_PRODUTO"]}});
}

bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarFormaExpedicao()
{
    const Variant empresa = Pedido["CODIGO_EMPRESA"];
    // The company's block comes first: where it is 1, the user needs an entry found by
    // UsuarioFormaExpedicao, and the flag in the order's row is not looked at. Where it is not 1,
    // that flag alone decides, 0 meaning that the change is allowed.
    if (CriaQuery(sql::ParametrosItem, {{"CODIGO_EMPRESA", empresa}})["BLOQUEIA_FORMA_EXPEDICAO"].AsInteger() == 1)
        return Existe(sql::UsuarioFormaExpedicao, {{"CODIGO_EMPRESA", empresa}});
    return Pedido["BLOQUEIA_FORMA_EXPEDICAO"].AsInteger() == 0;
}

void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem()
{
    // The cast gives both branches the type TControl, so that one reference can stand for either
    // field.
    TControl& campo = MainTable->Inserting() ? static_cast<TControl&>(Codigo_Produto) : DBEdit2;
    if (campo.CanFocus())
        campo.SetFocus();
}

// ---- The product

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoEnter()
{
    // Codigo_ProdutoExit compares the code with this one, so entering the field and leaving it
    // unchanged does not load the product's defaults again.
    Old_produto = MainTable["CODIGO_PRODUTO"].AsString();
    DBEdit3.SetEnabled(true);
}

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit()
{
    TQuery& linha = MainTable;
    // Closed before the checks, so that a refused product does not leave the previous one's
    // availability on the form. An accepted product opens it again further down. An empty code
    // skips the checks and the price, but still goes through the commission, stock, campaign and
    // shipping mode steps at the end.
    Q_Disponibilidade.Close();
    if (!Codigo_Produto.IsEmpty()) {
        New_produto = linha["CODIGO_PRODUTO"].AsString();
        const Variant codigo = linha["CODIGO_PRODUTO"];

        const auto [naTabela, valores] = RestringeProdutos(
            sql::ProdutoNaTabelaPreco,
            {{"CODIGO_PRODUTO", codigo}, {"SEQUENCIAL_TABELA_PRECO", vSequencialTabelaPreco}}, Pedido);
        if (!Existe(naTabela, valores)) {
            // Code and name are cleared before the refusal, so the row does not keep a product
            // outside the price table.
            linha["CODIGO_PRODUTO"].Clear();
            linha["NOME"].Clear();
            Refuse("Este produto não pertence à tabela de preço selecionada ! ", Codigo_Produto);
        }

        // Defaults go to a new line whose product really changed, and not to an order that returns
        // an invoice. Leaving the field again with the same code therefore keeps what the user has
        // altered since.
        if (linha.Inserting() && New_produto != Old_produto && Pedido["NOTA_DEVOLUCAO"].IsNull())
            DefaultsDoProduto(CriaQuery(sql::ProdutoDefaults, {{"CODIGO_PRODUTO", codigo}}));

        const auto produto = CriaQuery(sql::Produto, {{"CODIGO_PRODUTO", codigo}});
        if (!Existe(sql::LinhaLiberada, {{"SEQUENCIAL_LINHA", produto["SEQUENCIAL_LINHA"]},
                                         {"CODIGO_REPRESENTANTE", Pedido["CODIGO_REPRESENTANTE"]}})) {
            Warn("Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as preferências "
                 "do cadastro do agente.");
            // The return also skips what follows this block, so no price or campaign is looked up
            // for a product of a line not released to the agent.
            linha["CODIGO_PRODUTO"].Clear();
            Codigo_Produto.SetFocus();
            return;
        }

        if (New_produto != Old_produto) {
            linha["PERMITE_CARREGAR_PRODUCAO_DIA"] = produto["PERMITE_CARREGAR_PRODUCAO_DIA"].Value();
            const bool comCarcaca = produto["TIPO_CLASSIFICACAO"].AsString() == "CCO";
            for (TControl* controle :
                 std::initializer_list<TControl*>{&Label28, &dbedtDestinoAbate, &btnDestinoAbate, &DBText15})
                controle->SetVisible(comCarcaca);
            // With their controls hidden, values left from the previous product would stay in the
            // row without the user seeing them.
            if (!comCarcaca) {
                linha["ID_DESTINO_ABATE"].Clear();
                linha["DESCRICAO_DESTINO_ABATE"].Clear();
            }
        }
        linha["NOME"] = produto["DESCRICAO"].Value();

        if (SelectValue(sql::MaterialBloqueado, {{"CODIGO_MATERIAL", produto["CODIGO_MATERIAL"]}}) == "B") {
            MessageDlg("Não é possível realizar esta operação com um material bloqueado", Msg::Warning, Answers::Ok,
                       "Material bloqueado");
            Codigo_Produto.SetFocus();
            Abort();
        }

        Detalhe.sequencial_linha = produto["SEQUENCIAL_LINHA"];
        sequencial_produto = produto["SEQUENCIAL_PRODUTO"];
        if (!produto.IsEmpty()) {
            unidadePeso = produto["UNIDADE_PESO"].AsString();
            AbreDisponibilidade();
        }

        // The price, as the table and the user's right to change it say.
        const bool precoDoUsuario = AlteraPreco && Pedido["CONDICAO_DESCONTO_ACRESCER"].AsInteger() != 1;
        // With quantities negotiated per item, the price is looked up at each exit. Otherwise a
        // new line gets it here only if the user may not set it, and an existing line if its
        // product differs from the stored one, or if it has no price and the user may not set it.
        // An existing line with the same product and a price of 12.50 thus keeps 12.50 here.
        if (Lista.vQtdeNegociadaPorItem)
            BuscaPreco();
        else if (linha.Inserting()) {
            if (Detalhe.vExigeInfQtdeAuxiliar == 1)
                linha["CODIGO_UNIDADE_MEDIDA"] = unidadePeso;
            if (!precoDoUsuario)
                BuscaPreco();
        } else if (linha["CODIGO_PRODUTO"].Value() != linha["CODIGO_PRODUTO"].OldValue() ||
                   (!precoDoUsuario && linha["VALOR_UNITARIO"].IsNull()))
            BuscaPreco();
    }

    ComissaoPadrao();
    Estoque_Vendas();

    // The customer's product code is looked for only while its field is empty, so one already
    // typed is not overwritten; when nothing is found, the field stays empty.
    if (Detalhe.vExigeInfPedidoCompraXML == 1 && !Codigo_Produto.IsEmpty() && edtCodigoProdutoCliente.IsEmpty()) {
        const auto anterior =
            CriaQuery(sql::Q_CodigoProdutoClienteAnterior, {{"CODIGO_PRODUTO", linha["CODIGO_PRODUTO"]},
                                                            {"CODIGO_CLIENTE", Pedido["CODIGO_CLIENTE"]},
                                                            {"CODIGO_EMPRESA", Pedido["CODIGO_EMPRESA"]},
                                                            {"SEQUENCIAL_PEDIDO", Pedido["SEQUENCIAL_PEDIDO"]}});
        if (!anterior.IsEmpty())
            linha["CODIGO_PRODUTO_CLIENTE"] = anterior["CODIGO_PRODUTO_CLIENTE"].Value();
    }

    OfereceCampanha();
    HabilitaFormaExpedicao();
}

void TF_DigitacaoPedidoDetalheProduto::DefaultsDoProduto(const TDataSet& produto)
{
    TQuery& linha = MainTable;
    const bool servico = produto["TIPO_MATERIAL"].AsString() == "S";
    // The shipping mode ends as "B" or "L". A service, the simplified process and a visible export
    // tab force "B"; otherwise a product default of exactly "L" gives "L", and any other value, an
    // empty one included, gives "B".
    if (servico || Lista.ProcessoSimplificadoExpedicaoManual) {
        AdrockDBRadioGroup2.SetEnabled(false);
        linha["MODO_EMBARQUE"] = "B";
    } else if (GroupBoxExp.Visible() && TabSheetExport.TabVisible())
        linha["MODO_EMBARQUE"] = "B";
    else
        linha["MODO_EMBARQUE"] = produto["FORMA_EXPEDICAO_PADRAO"].AsString() == "L" ? "L" : "B";
    // Without vProducaoSobEncomenda the line gets 0, whatever the product itself allows.
    linha["PRODUTO_ENCOMENDA"] =
        Detalhe.vProducaoSobEncomenda ? produto["PERMITE_PRODUCAO_ENCOMENDA"].Value() : Variant(0);
    linha["DESC_UNIDADE_PRODUTO"] = produto["DESC_UNIDADE_PRODUTO"];
    linha["TIPO_UNIDADE_MEDIDA"] = produto["TIPO_UNIDADE_EXPEDICAO"];
    linha["CODIGO_UNIDADE_MEDIDA"] = produto["UNIDADE_PESO"];
}

void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaExit()
{
    TQuery& linha = MainTable;
    if (linha.Editing()) {
        linha["QUANTIDADE"].DisplayFormat = "###,###,##0.000";
        // Any unit other than "U" is described as kilos, so an empty unit reads "QUILOS" too.
        linha["DESC_UNIDADE"] = linha["TIPO_UNIDADE_MEDIDA"].AsString() != "U" ? "QUILOS" : "UNIDADE";
        CalculaMedia();
        linha["NOME"] = BuscaCampo("TALVO_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", linha["CODIGO_PRODUTO"]);
    }
}

void TF_DigitacaoPedidoDetalheProduto::AdrockDBRadioGroup2Click()
{
    const bool manual = AdrockDBRadioGroup2.ItemIndex() == 1;
    if (manual && Lista.ProcessoSimplificadoExpedicaoManual)
        AdrockDBRadioGroup2.SetEnabled(false);
    // Index 1 shows the auxiliary quantity where the order requires it; where it does not, the
    // panel is left as it is. Any other index, no selection included, hides the panel.
    if (manual && Detalhe.vExigeInfQtdeAuxiliar == 1)
        pnlItemPedidoQtdeAuxiliar.SetVisible(true);
    else if (!manual)
        pnlItemPedidoQtdeAuxiliar.SetVisible(false);
}

// ---- Quantity and value

void TF_DigitacaoPedidoDetalheProduto::EntraQuantidade()
{
    vUnidadeMedida = MainTable["TIPO_UNIDADE_MEDIDA"].AsString() != "U" ? "KG" : "UN";
    // A quantity needs its product first, so with no code typed the focus is sent back there.
    if (Codigo_Produto.IsEmpty() && Codigo_Produto.CanFocus())
        Codigo_Produto.SetFocus();
    Old_quantidade = LeQuantidade(MainTable["QUANTIDADE"]);
}

void TF_DigitacaoPedidoDetalheProduto::SaiQuantidade()
{
    // The shipped quantity is checked before the test for a change, so it also applies to a
    // quantity that was left as it was. It is skipped while the form has no active control.
    if (ActiveControl())
        VerificaExpedicao();
    New_quantidade = LeQuantidade(MainTable["QUANTIDADE"]);
    // Entering with 10 and leaving with 10 ends here: neither the price nor the total is touched.
    if (!MainTable->Editing() || New_quantidade == Old_quantidade)
        return;

    TQuery& linha = MainTable;
    const bool precoDoUsuario = AlteraPreco && Pedido["CONDICAO_DESCONTO_ACRESCER"].AsInteger() != 1;
    // Narrower than on leaving the product: without negotiated quantities, a new line looks its
    // price up here only if the auxiliary quantity is required and the user may not set the price,
    // and an existing line only if it has none and the user may not set one.
    if (Lista.vQtdeNegociadaPorItem)
        BuscaPreco();
    else if (linha.Inserting()) {
        if (Detalhe.vExigeInfQtdeAuxiliar == 1 && !precoDoUsuario)
            BuscaPreco();
    } else if (!precoDoUsuario && linha["VALOR_UNITARIO"].IsNull())
        BuscaPreco();
    // A campaign's price depends on the quantity.
    if (linha["ID_CAMPANHA_FIFO"].AsInteger() != 0)
        BuscaPreco();
    // Comes after the look-ups, so that the total is worked out with the price they leave in the
    // row.
    Valor_Total();
}

void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao()
{
    TQuery& linha = MainTable;
    const QString unidade = linha["TIPO_UNIDADE_MEDIDA"].AsString();
    // The query is given the form's letter, so a unit still written as "UN" is passed as "U";
    // other values go through unchanged.
    const double expedido = SelectValue(sql::Expedido, {{"TIPO_UNIDADE_MEDIDA", unidade == "UN" ? "U" : unidade},
                                                        {"SEQUENCIAL_ITEM_PEDIDO", linha["SEQUENCIAL_ITEM_PEDIDO"]}})
                                .AsFloat();
    // The shipped quantity itself is accepted: with 50 shipped, 50 passes and 49.999 raises. With
    // nothing shipped there is no lower limit here.
    if (expedido > 0 && LeQuantidade(linha["QUANTIDADE"]) < expedido)
        Raise("Este Item está Expedido. Somente quantidades maiores do que a expedida (" +
              FormatFloat("###,###,##0.000", expedido) + ") serão aceitas.");
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit()
{
    Valor_Total();
    // With DBEdit1 hidden the price is the last field, so leaving it finishes the line: a row in
    // Edit state is saved, a new one goes through ConfirmaItem. A line with quantity 5 and price 0
    // stops here, as does one with the export tab visible, where there are more fields to fill.
    if (DBEdit1.Visible() || MainTable["VALOR_UNITARIO"].AsFloat() <= 0 || MainTable["QUANTIDADE"].AsFloat() <= 0 ||
        TabSheetExport.TabVisible())
        return;
    // ConfirmaItem does nothing while the product field is disabled. The field takes the state of
    // its button, so a product that the order keeps closed is not opened here.
    if (!Codigo_Produto.Enabled())
        Codigo_Produto.SetEnabled(B_Produto.Enabled());
    if (MainTable->State() == DataSetState::Edit)
        B_GravaClick();
    else
        ConfirmaItem();
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit1Exit()
{
    Valor_Total();
    // Opened first because ConfirmaItem tests that the product field is enabled.
    Codigo_Produto.SetEnabled(true);
    ConfirmaItem();
}

void TF_DigitacaoPedidoDetalheProduto::ConfirmaItem()
{
    // Pressing B_Novo stores the line and starts the next one. The test for inserting matters
    // because DBEdit1Exit calls this for existing lines too, and those must not start a new line.
    if (!Codigo_Produto.IsEmpty() && Codigo_Produto.Enabled() && MainTable->Inserting())
        B_Novo.Click();
}

// ---- Stock

void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas()
{
    // The callers need not test which box is shown: while this one is hidden, no query is run.
    if (!gbEstoqueVirtual.Visible())
        return;
    // The stock is asked for the shipping date, else for the delivery date, and with neither of
    // them for the server's current day.
    Variant embarque = Pedido["DATA_EMBARQUE"].Value().Or(Pedido["DATA_ENTREGA"]);
    if (embarque.IsNull())
        embarque = DataHoraServidor().DateOnly();
    // The commercial version of the stock is not kept by company.
    NamedValues valores{{"CODIGO_ALMOXARIFADO", Codigo_Almoxarifado},
                        {"CODIGO_PRODUTO", Codigo_Produto.Text()},
                        {"DATA_EMBARQUE", embarque}};
    if (Q_Estoque_venda.HasParam("CODIGO_EMPRESA"))
        valores.push_back({"CODIGO_EMPRESA", Pedido["CODIGO_EMPRESA"]});
    Q_Estoque_venda.Reopen(valores);
    for (const char* campo : {"DISPONIVEL_CAIXA", "DISPONIVEL_PESO"})
        Q_Estoque_venda[campo].DisplayFormat = ",0.000";
}

void TF_DigitacaoPedidoDetalheProduto::AbreDisponibilidade()
{
    // The product comes from the member sequencial_produto, not from the row, so callers have to
    // set it first: FormShow takes it from the line, Codigo_ProdutoExit from the product just
    // read.
    Q_Disponibilidade.Reopen({{"CODIGO_EMPRESA", Pedido["CODIGO_EMPRESA"]},
                              {"SEQUENCIAL_PRODUTO", sequencial_produto},
                              {"SEQUENCIAL_REGIAO_VENDA", Pedido["SEQUENCIAL_REGIAO_VENDA"]},
                              {"SEQUENCIAL_SETOR_VENDA", Pedido["SEQUENCIAL_SETOR_VENDA"]},
                              {"DATA_EMISSAO", Pedido["DATA_EMISSAO"]},
                              {"ID_CAMPANHA_FIFO", MainTable["ID_CAMPANHA_FIFO"]}});
    for (const char* campo : {"DISPONIVEL", "DISPONIVEL_PESO"})
        Q_Disponibilidade[campo].DisplayFormat = ",0.000";
}

// ---- Saving and leaving

void TF_DigitacaoPedidoDetalheProduto::B_GravaClick()
{
    // Leaving the price of a new line stores it and starts the next one: then the save that was asked for is done,
    // and the blank line that the continuation started is not the user's.
    const bool linhaNova = MainTable->Inserting() && !Codigo_Produto.IsEmpty();
    // Moving the focus makes the field being edited run its exit, with its checks and totals,
    // before the save. That exit may itself save the line, which the next two tests find out.
    if (Codigo_Produto.CanFocus())
        Codigo_Produto.SetFocus();
    // When the focus leaves the price of an existing line, DBEdit3Exit calls this method from
    // inside the SetFocus above. The inner run has then saved the line, and the outer one has
    // nothing left to do.
    if (Gravou)
        return;
    if (linhaNova && MainTable->Inserting() && Codigo_Produto.IsEmpty()) {
        B_SairClick();
        return;
    }
    if (Codigo_Produto.IsEmpty()) {
        Warn("Informe os dados antes de gravar !");
        FocaEditAposMensagem();
        Abort();
    }
    validaQuantidadeExpIndireta();
    Valor_Total();
    // Set before the save and taken back by GravaLinha if it throws, so that a second attempt is
    // not stopped by the early return above.
    Gravou = true;
    GravaLinha([this] { TF_DetailGrid5::B_GravaClick(); });
}

void TF_DigitacaoPedidoDetalheProduto::B_NovoClick()
{
    // With no product there is nothing to store, so the focus returns to the field without a
    // message.
    if (Codigo_Produto.IsEmpty()) {
        if (Codigo_Produto.CanFocus())
            Codigo_Produto.SetFocus();
        return;
    }
    validaQuantidadeExpIndireta();
    if (!Codigo_Produto.Enabled())
        Codigo_Produto.SetEnabled(true);
    Valor_Total();
    if (MainTable["ID_CAMPANHA_FIFO"].AsInteger() == 0)
        PnlItemPedidoCampanhaFIFO.SetVisible(false);
    // A failed save is reported as the save and close reports it: the rules have shown their own messages and end
    // silently, while a database error still reaches the user.
    GravaLinha([this] { TF_DetailGrid5::B_NovoClick(); });
}

void TF_DigitacaoPedidoDetalheProduto::GravaLinha(const std::function<void()>& grava)
{
    // Runs the save it is given. On any exception the stock box is read again and Gravou is
    // cleared, which lets the user correct the line and save once more; the bare throw passes the
    // same exception on unchanged.
    try {
        grava();
    } catch (...) {
        Estoque_Vendas();
        Gravou = false;
        throw;
    }
}

void TF_DigitacaoPedidoDetalheProduto::B_SairClick()
{
    // Leaving discards the line's pending updates, before any check of a field can refuse them again; what the user
    // typed is asked about first, as on every editor. Esc leaves too, so dropped without a word, a line typed in full
    // (a refused one among them, which the user may mend) would be lost on a slip of the key.
    if (TemAlteracoes())
        switch (PerguntaSeGrava()) {
        // Yes leaves through the normal save and skips the discard below, No goes on to the
        // discard, and any other answer keeps the form open with the line as typed.
        case Answer::Yes:
            return B_GravaClick();
        case Answer::No:
            break;
        default:
            return;
        }
    MainTable->CancelUpdates();
    TF_DetailGrid5::B_SairClick();
}

// The unit that the showing turned into the form's letters is not a change of the user's.
bool TF_DigitacaoPedidoDetalheProduto::RegistroMudou() const
{
    const TDataSet& linha = *MainTable;
    // Outside Edit state, as for a new line, the base class decides; the field by field comparison
    // needs a stored row to compare with.
    if (linha.State() != DataSetState::Edit)
        return TF_DetailGrid5::RegistroMudou();
    return std::ranges::any_of(linha.Fields(), [this](const TField* field) {
        // Values are compared as text with their old ones. A stored "KG" shown as "P" differs from
        // its old value but equals unidadeMostrada, so it does not count; if the user picks "U"
        // instead, it does.
        const QString valor = field->AsString();
        if (valor == field->OldValue().AsString())
            return false;
        return field->FieldName() != "TIPO_UNIDADE_MEDIDA" || valor != unidadeMostrada;
    });
}

void TF_DigitacaoPedidoDetalheProduto::FormClose(CloseAction& action)
{
    validaQuantidadeExpIndireta();
    TF_DetailGrid5::FormClose(action);
    // When the base class has refused the close, the form stays open, so the order screen's flag,
    // the focus and the rows are left untouched.
    if (action == CloseAction::None)
        return;
    TQuery& linha = MainTable;
    if (linha.Active())
        linha["QUANTIDADE"].DisplayFormat = "###,###,##0.000";
    // Set on every close that goes through, whether or not a line was stored.
    Detalhe.inseriu = true;
    // The focus goes to the first control of this list that can take it, since one that is hidden
    // or disabled cannot; with none available it is left where it is.
    for (TControl* campo : std::initializer_list<TControl*>{&Detalhe.DBEdit1, &Detalhe.dbEquipeVenda,
                                                            &Detalhe.Panel_AgenteCliente, &Detalhe.PageControl1})
        if (campo->CanFocus()) {
            campo->SetFocus();
            break;
        }
    // The order's lines are read again only when no row is being edited, because reopening would
    // drop the one in progress.
    if (!linha.Editing())
        linha.Reopen({{"SEQUENCIAL_PEDIDO", Pedido["SEQUENCIAL_PEDIDO"]}});
}
