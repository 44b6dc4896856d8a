/*
 * Fills in and checks one distribution line on behalf of the item editor, whose rows, note and
 * balance query it uses directly. Showing the dialog reads the chart setting and the note's
 * equipment flags, which decide the visible groups and the checks that run. Code fields pair a
 * search, which returns the chosen code, with an exit that looks the code up again and then
 * describes it or turns it down. The exits lean on each other: the asset sets the cost object and
 * runs its check, and under the unified chart the account is verified before the cost object.
 */
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo_sql;

// The two balance texts are bound here and not in the class like the other fields, because their
// query belongs to the item editor, which therefore has to exist before this constructor runs.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo()
    : TF_DetailGrid2("Detalhes da Distribuição Financeira"),
      txtDistribuido(this, {F_Nota_Entrada_Detalhe_Item_Novo->Distribuicao.Q_Total_Custo, "VALOR_DISTRIBUIDO"},
                     {.bold = true, .chars = 12}),
      txtADistribuir(this, {F_Nota_Entrada_Detalhe_Item_Novo->Distribuicao.Q_Total_Custo, "A_DISTRIBUIR"},
                     {.bold = true, .chars = 12})
{
    Arrange();
    FirstTabField = &DBEdit3;
    Q_INFORMAR_EQUIPAMENTO.SetSQL(sql::Q_INFORMAR_EQUIPAMENTO);
    Q_ObjCusto.SetSQL(sql::Q_ObjCusto);
    // Each search lambda returns the code that was picked; the matching exit handler below
    // validates it, whether typed or picked.
    LigaPesquisa(DBEdit2, b_empenho, [this] { return b_empenhoClick(); });
    LigaPesquisa(DBEdit1, b_objeto_custo, [this] { return b_objeto_custoClick(); });
    LigaPesquisa(DBEdit4, b_equipamento, [this] { return b_equipamentoClick(); });
    LigaPesquisa(DBEditNROS, b_pesquisaOrdemServicoFrotas, [this] { return b_pesquisaOrdemServicoFrotasClick(); });
    LigaPesquisa(DBEdit6, b_OrdemServicoFrotas, [this] { return b_OrdemServicoFrotasClick(); });
    DBEdit2.OnExit = [this] { DBEdit2Exit(); };
    DBEdit1.OnExit = [this] { DBEdit1Exit(); };
    DBEdit4.OnExit = [this] { DBEdit4Exit(); };
    DBEditNROS.OnExit = [this] { DBEditNROSExit(); };
    DBEdit6.OnExit = [this] { DBEdit6Exit(); };
    // Leaving a value refreshes the balance.
    for (TCustomEdit* campo :
         std::initializer_list<TCustomEdit*>{&DBEdit3, &edtQuantidadeComb, &edtKMAtual, &DBEditQTOS, &DBEdit5})
        campo->OnExit = [this] {
            // The test is on the value field whichever field was left: while the value is locked
            // or hidden its balance is not queried again.
            if (DBEdit3.CanFocus())
                Atualiza_Valores();
        };
}

// All groups are laid out once and FormShow only switches their visibility. The two order groups
// are bound to the same quantity and description columns, so they are meant to be shown one at a
// time.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Arrange()
{
    SetSize(80, 14);
    SetBody(Column{
        Panel{pnValor,
              Row{"Valor", DBEdit3, Stretch, "Distribuído R$ ", txtDistribuido, "A Distribuir R$ ", txtADistribuir}},
        Group{gbDestino,
              // The asset, when the category asks for it, comes first and the cost object after it.
              Form{
                  {lbBem, Row{DBEdit4, b_equipamento, txtBem}},
                  {"Objeto Custo", Row{DBEdit1, b_objeto_custo, txtObjetoCusto}},
                  {"Conta Contábil", Row{DBEdit2, b_empenho, txtEmpenho}},
              }},
        Group{gpbFrotas, Row{"Quantidade", edtQuantidadeComb, "KM Atual", edtKMAtual, Stretch}},
        Group{grpManutencaoIndustrial,
              Form{{"Ordem Serviço", Row{DBEditNROS, b_pesquisaOrdemServicoFrotas, txtOrdemIndustrial}},
                   {"Quantidade", Row{DBEditQTOS, Stretch}}}},
        Group{gpOrdemServicoFrotas, Form{{"Ordem Serviço", Row{DBEdit6, b_OrdemServicoFrotas, txtOrdemFrotas}},
                                         {"Quantidade", Row{DBEdit5, Stretch}}}},
    });
}

// Gathers what the account queries need to know about the line's note and material. Built afresh
// at each call, so it follows the current row.
NotaDaLinha TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Nota() const
{
    TF_Nota_Entrada_Detalhe_Novo& detalhe = F_Nota_Entrada_Detalhe_Item_Novo->Detalhe;
    return {.nota = MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value(),
            .referenciada = detalhe.Referenciada(),
            .material = MainTable["CODIGO_MATERIAL"].Value(),
            .mesmoGrupo = true};
}

// The company is the note's own, and it limits the accounts, cost objects and assets that are
// looked up.
Variant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Empresa() const
{
    return F_Nota_Entrada_Detalhe_Item_Novo->Nota["CODIGO_EMPRESA"].Value();
}

// Reopens the totals query to which both balance texts are bound, so they follow without further
// work.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Atualiza_Valores()
{
    F_Nota_Entrada_Detalhe_Item_Novo->Distribuicao.AbreTotal();
}

// Both directions go through here, so a line shown after a locked one gets its colours and weight
// back. The order fields are not in the lists and stay open on a locked line.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::LiberaCampos(bool livre)
{
    for (TControl* botao : std::initializer_list<TControl*>{&b_empenho, &b_objeto_custo, &b_equipamento})
        botao->SetEnabled(livre);
    for (TCustomEdit* campo :
         std::initializer_list<TCustomEdit*>{&DBEdit3, &DBEdit2, &DBEdit1, &DBEdit4, &edtQuantidadeComb, &edtKMAtual}) {
        campo->SetEnabled(livre);
        // Read-only is cleared even when locking. Anything the account check had set on the
        // cost-object field is lost here, so that check has to run again afterwards.
        campo->SetReadOnly(false);
        campo->SetColor(livre ? Color::Window : Color::Locked);
        campo->SetFontColor(livre ? Color::Default : Color::Navy);
    }
    for (TCustomEdit* campo : std::initializer_list<TCustomEdit*>{&DBEdit3, &DBEdit2, &DBEdit1, &DBEdit4})
        campo->SetBold(!livre);
}

// The steps depend on their order. The chart setting is read first because the exits consult it,
// the fields are opened before a trip expense may lock them, and the account's exit comes last so
// that it works on the final state of the fields.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::FormShow()
{
    TF_Nota_Entrada_Detalhe_Item_Novo& item = *F_Nota_Entrada_Detalhe_Item_Novo;
    TQuery& linha = MainTable;
    // 1-2
    plano_contas_unificado = LeConfiguracao("plano_contas_unificado").AsInteger();
    FirstTabField = &DBEdit3;
    TF_DetailGrid2::FormShow();
    Atualiza_Valores();
    Q_INFORMAR_EQUIPAMENTO.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", linha["SEQUENCIAL_NOTA_ENTRADA"].Value()}});
    // A note without a row here counts as not asking for equipment. The visibility set from this
    // also answers MostraBem and MostraFrotas later.
    const bool equipamento =
        !Q_INFORMAR_EQUIPAMENTO.IsEmpty() && Q_INFORMAR_EQUIPAMENTO["INFORMAR_EQUIPAMENTO"].AsInteger() == 1;
    // 3
    for (TControl* controle : std::initializer_list<TControl*>{&lbBem, &DBEdit4, &b_equipamento, &txtBem})
        controle->SetVisible(equipamento);
    // 4
    if (linha.State() == DataSetState::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil(linha["CODIGO_EMPENHO"].Value());
    // 5
    gpbFrotas.SetVisible(equipamento && item.MaterialFamiliaCombustivel());
    // 6
    LiberaCampos(true);
    // 7
    grpManutencaoIndustrial.SetVisible(false);
    // Both order groups are hidden first, so nothing remains from the line shown before when no
    // order is required.
    gpOrdemServicoFrotas.SetVisible(false);
    if (!Q_INFORMAR_EQUIPAMENTO.IsEmpty() && Q_INFORMAR_EQUIPAMENTO["EXIGE_OS_MNT_APLICACAO_DIRETA"].AsInteger() == 1) {
        // "M" shows the industrial group and "F" the fleet group; any other type leaves both
        // hidden even though an order is required.
        const QString tipo = Q_INFORMAR_EQUIPAMENTO["TIPO_OS_APLICACAO_DIRETA"].AsString();
        grpManutencaoIndustrial.SetVisible(tipo == "M");
        gpOrdemServicoFrotas.SetVisible(tipo == "F");
        // A new line takes the first order of the delivered purchase orders, with the item's quantity.
        TQuery& ordens = item.Distribuicao.Q_VerificaOrdemServicoIndustrial;
        // Restricted to inserted lines, so that opening a stored line does not replace the order
        // it already has.
        if (tipo == "M" && linha.State() == DataSetState::Insert) {
            item.Distribuicao.VerificaOrdemServicoIndustrial(0);
            if (!ordens.IsEmpty()) {
                linha["QUANTIDADE_OS_MANUTENCAO"] = item.MainTable["QUANTIDADE_CONVERSAO"].Value();
                linha["NUM_OS_MANUTENCAO_INDUSTRIAL"] = ordens["SEQUENCIAL_ORDEM_SERVICO"].Value();
                // A value set by code does not trigger the field's exit, so it is called here to
                // fetch the description, or to clear the order if it is not found.
                DBEditNROSExit();
            }
        }
    }
    // 8: a line made from a trip expense keeps what the expense gave it
    item.Distribuicao.Q_Viagem_Despesa.Reopen(
        {{"ID_OBJETO_CUSTO_ITEM_ENTRADA", linha["ID_OBJETO_CUSTO_ITEM_ENTRADA"].Value()}});
    // The expense is looked up by the line's own key, and `daDespesa` is set again at each show,
    // so it never carries over from another line.
    daDespesa = !item.Distribuicao.Q_Viagem_Despesa.IsEmpty();
    if (daDespesa)
        LiberaCampos(false);
    // 9
    DBEdit2Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::B_NovoClick()
{
    TQuery& totais = F_Nota_Entrada_Detalhe_Item_Novo->Distribuicao.Q_Total_Custo;
    // Both conditions are needed. With 100 distributed and 0 left a new line is refused; with 0
    // and 0, where nothing has been distributed yet, the first line may still be created.
    if (totais["A_DISTRIBUIR"].AsCurrency() == 0 && totais["VALOR_DISTRIBUIDO"].AsCurrency() > 0)
        Refuse("Não há mais Saldo a ser Distribuído!!!");
    TF_DetailGrid2::B_NovoClick();
}

// Callers test that the setting is exactly 1 before calling; the method itself does not.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::verifica_conta_contabil(const Variant& codigo_empenho)
{
    Conta.Verifica(MainTable, codigo_empenho, Empresa());
}

// Chooses among three account sources in the same order as DBEdit2Exit, so a change to one has to
// be matched in the other. Direct application wins over the chart setting.
Variant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_empenhoClick()
{
    DBEdit2.SetFocus();
    TF_Nota_Entrada_Detalhe_Item_Novo& item = *F_Nota_Entrada_Detalhe_Item_Novo;
    NotaDaLinha nota = Nota();
    // Matters only to the unified-chart branch, which passes the whole structure on; the direct
    // application query takes single values from it and the last branch none.
    nota.estoqueDaMatriz = true;
    Variant conta;
    // PESQUISA 1 with a null account asks for the list; the exit uses the same query with 0 and
    // the typed account to check a single one.
    if (item.cbTipoAplicacao.Checked())
        conta = Pesquisar({.Sql = sql::ContasAplicacaoDireta,
                           .Values = {{"CODIGO_MATERIAL", nota.material},
                                      {"SEQUENCIAL_NOTA_ENTRADA", nota.nota},
                                      {"PESQUISA", 1},
                                      {"REFERENCIADA", nota.referenciada},
                                      {"CODIGO_EMPENHO", Variant()}},
                           .ResultField = 2});
    else if (plano_contas_unificado != 0)
        conta = Pesquisar({.Sql = ContasFinanceiras(), .Values = ParametrosContas(nota), .ResultField = 2});
    else
        conta = Pesquisar({.Sql = EmpenhosDoUsuario(),
                           .Values = {{"CODIGO_EMPRESA", Empresa()}, {"CODIGO_EMPENHO", Variant()}},
                           .ResultField = 2});
    return conta;
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit2Exit()
{
    TQuery& linha = MainTable;
    // A locked, hidden or empty account is not checked. That also makes the call at the end of
    // FormShow harmless for a line locked by a trip expense.
    if (!DBEdit2.CanFocus() || DBEdit2.Text().trimmed().isEmpty())
        return;
    const Variant conta = linha["CODIGO_EMPENHO"].Value();
    // The ledger check needs exactly 1, while the account list below is used for any value other
    // than 0. A setting of 2 would use that list without this check.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(conta);
    const NotaDaLinha nota = Nota();
    // Each branch sets its query result and its own refusal text together, so the message names
    // the conditions of the source that was consulted.
    QString recusa;
    bool achou = false;
    if (F_Nota_Entrada_Detalhe_Item_Novo->cbTipoAplicacao.Checked()) {
        achou = Existe(sql::ContasAplicacaoDireta, {{"CODIGO_MATERIAL", nota.material},
                                                    {"SEQUENCIAL_NOTA_ENTRADA", nota.nota},
                                                    {"PESQUISA", 0},
                                                    {"REFERENCIADA", nota.referenciada},
                                                    {"CODIGO_EMPENHO", conta}});
        recusa =
            "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila "
            "deste material! Verifique o cadastro de Conta Contábil!";
    } else if (plano_contas_unificado != 0) {
        achou = Existe(ContasFinanceiras(), ParametrosContas(nota, conta));
        recusa =
            "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível "
            "para o módulo financeiro! Verifique o cadastro de Conta Contábil!";
    } else {
        achou = Existe(EmpenhosDoUsuario(), {{"CODIGO_EMPRESA", Empresa()}, {"CODIGO_EMPENHO", conta}});
        recusa =
            "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou "
            "não ser um empenho financeiro! Verifique no cadastro de empenho!";
    }
    // Refuse does not return, so the description is filled in only for an account that was found.
    if (!achou)
        Refuse(recusa, DBEdit2);
    DescreveEmpenho(linha);
}

Variant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_objeto_custoClick()
{
    DBEdit1.SetFocus();
    TQuery& linha = MainTable;
    // The ledger check is repeated on the account now in the line before any cost objects are
    // offered.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(linha["CODIGO_EMPENHO"].Value());
    return Conta.PesquisaObjeto(linha, Empresa(), plano_contas_unificado);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit1Exit()
{
    TQuery& linha = MainTable;
    if (!DBEdit1.CanFocus() || DBEdit1.Text().trimmed().isEmpty())
        return;
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(linha["CODIGO_EMPENHO"].Value());
    // When the cost object is read-only the user cannot correct it there, so the refusal puts the
    // focus on the asset, from which the cost object can be brought.
    if (!Existe(ObjetosDoUsuario(),
                Conta.ObjetosDaLinha(linha, Empresa(), plano_contas_unificado, linha["CODIGO_OBJETO_CUSTO"].Value())))
        Refuse("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!",
               DBEdit1.ReadOnly() ? static_cast<TControl&>(DBEdit4) : DBEdit1);
    DescreveObjeto(linha);
}

Variant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_equipamentoClick()
{
    DBEdit4.SetFocus();
    // A null asset code lists the company's assets; DBEdit4Exit passes a code to the same query to
    // fetch just one.
    return Pesquisar(
        {.Sql = sql::Bens, .Values = {{"CODIGO_BEM", Variant()}, {"CODIGO_EMPRESA", Empresa()}}, .ResultField = 2});
}

// Checks the asset, copies its description and then derives the cost object. An empty code stops
// at once, while a code of 0 skips the lookup but still goes on to set the cost object to 0.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit4Exit()
{
    TQuery& linha = MainTable;
    if (!DBEdit4.CanFocus() || linha["CODIGO_BEM"].IsNull())
        return;
    const Variant codigo = linha["CODIGO_BEM"].Value();
    if (codigo.AsInteger() != 0) {
        const auto bem = CriaQuery(sql::Bens, {{"CODIGO_BEM", codigo}, {"CODIGO_EMPRESA", Empresa()}});
        if (bem.IsEmpty())
            Refuse("ATENÇÃO: O Bem não foi localizado !", DBEdit4, Msg::Error);
        // A missing asset and an inactive one are refused separately, each before anything is
        // written to the line.
        if (bem["ATIVO_INATIVO"].AsString() != "A")
            Refuse("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!", DBEdit4, Msg::Error);
        if (!linha.Editing())
            linha.Edit();
        linha["DESCRICAO_BEM"] = bem["DESCRICAO_COMPLETA"].Value();
    }
    // A read-only cost object is not to be replaced by the asset's, so only the description is
    // taken over.
    if (DBEdit1.ReadOnly())
        return;
    // The asset brings its cost object; one without any leaves 0, which the cost object's check then refuses.
    const Variant idBem = BuscaCampo("TALVO_FIS.BEM", "ID_BEM", "CODIGO_BEM", codigo);
    // The cost object is found by the asset's internal key, not by the code the user types, hence
    // the lookup just before.
    Q_ObjCusto.Reopen({{"ID_BEM", idBem}});
    const Variant objeto = Q_ObjCusto.IsEmpty() ? Variant() : Q_ObjCusto["CODIGO_OBJETO_CUSTO"].Value();
    if (!linha.Editing())
        linha.Edit();
    // An asset tied to cost object 45 puts 45 in the line; asset code 0, or an asset without a
    // cost object, puts 0.
    linha["CODIGO_OBJETO_CUSTO"] = codigo.AsInteger() == 0 || objeto.IsNull() ? Variant(0) : objeto;
    // Called directly because the cost object was set by code, and its check and description would
    // otherwise wait until the user left that field.
    DBEdit1Exit();
}

Variant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_pesquisaOrdemServicoFrotasClick()
{
    DBEditNROS.SetFocus();
    // Unlike the fleet search, this one takes no parameters, so neither the asset nor the company
    // narrows the list.
    return Pesquisar({.Sql = sql::OrdensIndustriais, .ResultField = 1});
}

// Also called by FormShow after it proposes an order, so it must work without the field ever
// having had the focus.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEditNROSExit()
{
    TQuery& linha = MainTable;
    if (linha["NUM_OS_MANUTENCAO_INDUSTRIAL"].IsNull())
        return;
    const auto ordem = CriaQuery(sql::OrdemIndustrial, {{"ORDEM", linha["NUM_OS_MANUTENCAO_INDUSTRIAL"].Value()}});
    // Both outcomes below write to the line, so edit mode is ensured before the result is
    // examined.
    if (!linha.Editing())
        linha.Edit();
    // An order that does not exist goes without a word.
    if (ordem.IsEmpty()) {
        // Order and description are cleared together, so no text stays behind for an order that is
        // gone; the quantity is left as it was.
        linha["NUM_OS_MANUTENCAO_INDUSTRIAL"].Clear();
        linha["DESC_ORDEM_SERVICO"].Clear();
        return;
    }
    linha["DESC_ORDEM_SERVICO"] = ordem["DESCRICAO"].Value();
}

// The declaration promises that this never returns, which holds because Refuse leaves by itself.
// Callers can rely on the asset being filled in on the next line.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::SemBem()
{
    Refuse("É Necessário Infromar o Bem!");
}

Variant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_OrdemServicoFrotasClick()
{
    // Fleet orders are searched by asset, so without one the search is refused before the focus
    // moves.
    if (MainTable["CODIGO_BEM"].IsNull())
        SemBem();
    DBEdit6.SetFocus();
    return Pesquisar({.Sql = sql::OrdensFrotas,
                      .Values = {{"CODIGO_BEM", MainTable["CODIGO_BEM"].Value()}, {"NUMERO_ORDEM_SERVICO", Variant()}},
                      .ResultField = 1});
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit6Exit()
{
    TQuery& linha = MainTable;
    // Reading as an integer treats an empty order and order 0 alike: neither is looked up and
    // neither requires an asset.
    if (linha["NUM_OS_FROTAS"].AsInteger() == 0)
        return;
    if (linha["CODIGO_BEM"].IsNull())
        SemBem();
    // The order is looked up together with the line's asset, using the query that also serves the
    // search, there with a null number.
    const auto ordem = CriaQuery(sql::OrdensFrotas, {{"CODIGO_BEM", linha["CODIGO_BEM"].Value()},
                                                     {"NUMERO_ORDEM_SERVICO", linha["NUM_OS_FROTAS"].Value()}});
    if (!linha.Editing())
        linha.Edit();
    if (ordem.IsEmpty()) {
        // Must come before the refusal, since Refuse does not return and the rejected number would
        // stay in the line.
        linha["NUM_OS_FROTAS"].Clear();
        Refuse("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique.", DBEdit6);
    }
    // The text comes from a second query by order number and goes into the same column that the
    // industrial order uses for its description.
    linha["DESC_ORDEM_SERVICO"] = SelectValue(sql::AberturaOrdemFrotas, {{"ORDEM", linha["NUM_OS_FROTAS"].Value()}});
}
