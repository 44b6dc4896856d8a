/*
 * Edits one line of the note's financial distribution and checks each code as its field is left.
 * In the unified chart the account code is itself the ledger account: it decides the cost object
 * and is copied to CONTA. In the classic chart the ledger account is looked up from the account
 * code and the cost object, so leaving either field runs that look-up again. Company, note and
 * situation are read from the open invoice editor each time. FormShow must run first, since it
 * reads which chart applies and lets the exit handlers act.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Custo_Novo.h"

#include "platform/ui/Layout.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Custo_Novo.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

using sql = U_Nota_Entrada_Detalhe_Custo_Novo_sql;

TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo()
    : TF_DetailGrid2("Detalhes Distribuição Financeira"),
      txtDistribuido(this, {F_Nota_Entrada_Detalhe_Novo->Q_Total_Custo, "VALOR_DISTRIBUIDO"},
                     {.bold = true, .chars = 12}),
      txtADistribuir(this, {F_Nota_Entrada_Detalhe_Novo->Q_Total_Custo, "A_DISTRIBUIR"}, {.bold = true, .chars = 12})
{
    Arrange();
    FirstTabField = &DBEdit4;
    Q_ConsultaConta.SetSQL(sql::Q_ConsultaConta);
    // The plain text is kept because ConsultaContaDaLinha replaces the query's SQL at each run and
    // builds its wrapped form from this one.
    v_ConsultaConta = sql::Q_ConsultaConta;
    LigaPesquisa(DBEdit2, b_empenho, [this] { return b_empenhoClick(); });
    LigaPesquisa(DBEdit1, b_ObjetoCusto, [this] { return b_ObjetoCustoClick(); });
    LigaPesquisa(DBEdit3, b_ContaContabil, [this] { return b_ContaContabilClick(); });
    // Entering the field notes the account it held, and verifica_conta_contabil compares it with
    // the one found on exit. Entering on 310 and leaving on 415 counts as a change; leaving on 310
    // does not.
    DBEdit2.OnEnter = [this] { old_conta = MainTable["CODIGO_EMPENHO"].AsFloat(); };
    DBEdit2.OnExit = [this] { DBEdit2Exit(); };
    DBEdit1.OnExit = [this] { DBEdit1Exit(); };
    DBEdit3.OnExit = [this] { DBEdit3Exit(); };
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::Arrange()
{
    SetSize(80, 12);
    SetBody(Column{
        Panel{Panel2,
              Row{"Valor", DBEdit4, Stretch, "Distribuído R$ ", txtDistribuido, "A Distribuir R$ ", txtADistribuir}},
        Group{GroupBox1,
              Form{
                  {lbEmpenho, Row{DBEdit2, b_empenho, DBText2}},
                  {"Objeto Custo", Row{DBEdit1, b_ObjetoCusto, DBText1}},
              }},
        Panel{Panel1, Form{{"Conta Contábil", Row{DBEdit3, b_ContaContabil, DBText3}}}},
    });
}

QString TF_Nota_Entrada_Detalhe_Custo_Novo::Situacao() const
{
    return F_Nota_Entrada_Detalhe_Novo->MainTable["SITUACAO"].AsString();
}

NotaDaLinha TF_Nota_Entrada_Detalhe_Custo_Novo::Nota() const
{
    // `material`, `mesmoGrupo` and `estoqueDaMatriz` keep their defaults, since they concern an
    // item's line and this one spreads the whole note.
    TF_Nota_Entrada_Detalhe_Novo& editor = *F_Nota_Entrada_Detalhe_Novo;
    return {.nota = editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value(), .referenciada = editor.Referenciada()};
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::FormShow()
{
    TQuery& linha = MainTable;
    // 1-3
    FirstTabField = &DBEdit4;
    // Equal values mean no change yet: the account check further down then sets the cost object's
    // lock on an existing line but keeps its stored values.
    new_conta = old_conta = linha["CODIGO_EMPENHO"].AsFloat();
    const QString situacao = Situacao();
    if (!IsOneOf(situacao, {"C", "F", "R"})) {
        HabilitaControles(Panel2, true);
        HabilitaControles(GroupBox1, true);
    }
    if (!vchecaFormShow) {
        FirstTabField = &DBEdit4;
        vchecaFormShow = true;
    }
    TF_DetailGrid2::FormShow();
    // 4-6
    plano_contas_unificado = LeConfiguracao("plano_contas_unificado").AsInteger();
    if (linha.State() == DataSetState::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil(linha["CODIGO_EMPENHO"].Value());
    lbEmpenho.SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
    // The separate ledger-account field is for the classic chart; in the unified one
    // verifica_conta_contabil fills CONTA from the account code.
    Panel1.SetVisible(plano_contas_unificado != 1);
    // 7: a note that is only looked at (cancelled, denied, awaiting analysis) shows its row as a closed one does.
    const bool fechada = situacao == "F" || !F_Nota_Entrada_Detalhe_Novo->Sessao.telaEditavel;
    // Comes after the enabling above and overrides it: a note in situation "O" passes that first
    // test, yet its line is locked here when the editor's screen is not editable.
    if (fechada) {
        HabilitaControles(Panel2, false);
        HabilitaControles(GroupBox1, false);
    }
    B_Novo.SetEnabled(!fechada);
    B_Grava.SetEnabled(!fechada);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::verifica_conta_contabil(const Variant& codigo_empenho)
{
    TQuery& linha = MainTable;
    // On a closed, cancelled or denied note the account is only read, so neither the line's values
    // nor the cost object's lock is touched.
    if (IsOneOf(Situacao(), {"C", "F", "R"})) {
        Conta.Q_ContaContabil.Reopen(
            {{"CODIGO_EMPENHO", codigo_empenho},
             {"CODIGO_EMPRESA", F_Nota_Entrada_Detalhe_Novo->MainTable["CODIGO_EMPRESA"].Value()}});
        return;
    }
    // An existing line takes the account's settings over only when its account changed.
    const bool assume = linha.State() == DataSetState::Insert || new_conta != old_conta;
    // On an existing line with 310 before and after, `assume` is false and the cost object chosen
    // by the user survives; after a change to 415 the new account may fill or clear it.
    Conta.Verifica(linha, codigo_empenho, F_Nota_Entrada_Detalhe_Novo->MainTable["CODIGO_EMPRESA"].Value(), assume);
    if (assume)
        linha["CONTA"] = linha["CODIGO_EMPENHO"].Value();
}

// Finds the classic chart's ledger account for the line's account code, company and cost object.
// The result goes to CONTA and through DBEdit3Exit, which turns it into the account's key and
// description; when nothing is found the line keeps what it has.
void TF_Nota_Entrada_Detalhe_Custo_Novo::ConsultaContaDaLinha()
{
    TF_Nota_Entrada_Detalhe_Novo& editor = *F_Nota_Entrada_Detalhe_Novo;
    TQuery& linha = MainTable;
    const Variant nota = editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    const bool relacionados = editor.PossuiDocumentosRelacionados();
    Q_ConsultaConta.Close();
    // With related documents the accounts are narrowed by the referenced-invoice indicator.
    Q_ConsultaConta.SetSQL(relacionados
                               ? "SELECT X.* FROM (" + v_ConsultaConta + ") X" + sql::FiltroContaReferenciada.Text()
                               : v_ConsultaConta);
    NamedValues valores{{"CODIGO_EMPENHO", linha["CODIGO_EMPENHO"].Value()},
                        {"CODIGO_EMPRESA", editor.MainTable["CODIGO_EMPRESA"].Value()},
                        {"CODIGO_OBJETO_CUSTO", linha["CODIGO_OBJETO_CUSTO"].Value()}};
    if (relacionados) {
        valores.push_back({"SEQUENCIAL_NOTA_ENTRADA", nota});
        valores.push_back({"GRUPO_EMPRESAS", 0});
    }
    Q_ConsultaConta.Reopen(valores);
    if (Q_ConsultaConta.IsEmpty())
        return;
    // Reached from exit handlers, when the data set may still be browsing; a field can be set only
    // in edit or insert state.
    if (!linha.Editing())
        linha.Edit();
    linha["CONTA"] = Q_ConsultaConta["CONTA"].Value();
    DBEdit3Exit();
}

Variant TF_Nota_Entrada_Detalhe_Custo_Novo::b_empenhoClick()
{
    // The focus comes first, so OnEnter has noted the old account before the look-up's choice
    // replaces it.
    DBEdit2.SetFocus();
    const Variant empresa = F_Nota_Entrada_Detalhe_Novo->MainTable["CODIGO_EMPRESA"].Value();
    const Variant conta =
        plano_contas_unificado != 0
            ? Pesquisar({.Sql = ContasFinanceiras(), .Values = ParametrosContas(Nota()), .ResultField = 2})
            : Pesquisar({.Sql = EmpenhosDoUsuario(),
                         .Values = {{"CODIGO_EMPRESA", empresa}, {"CODIGO_EMPENHO", Variant()}},
                         .ResultField = 2});
    return conta;
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Exit()
{
    if (!vchecaFormShow)
        return;
    TQuery& linha = MainTable;
    new_conta = linha["CODIGO_EMPENHO"].AsFloat();
    if (DBEdit2.Text().trimmed().isEmpty())
        return;
    const Variant conta = linha["CODIGO_EMPENHO"].Value();
    const Variant empresa = F_Nota_Entrada_Detalhe_Novo->MainTable["CODIGO_EMPRESA"].Value();
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(conta);
    else
        ConsultaContaDaLinha();
    // The look-up's own query, narrowed to the typed code, so a typed account must meet the same
    // rules as a picked one.
    const auto achada = plano_contas_unificado != 0
                            ? CriaQuery(ContasFinanceiras(), ParametrosContas(Nota(), conta))
                            : CriaQuery(EmpenhosDoUsuario(), {{"CODIGO_EMPRESA", empresa}, {"CODIGO_EMPENHO", conta}});
    if (achada.IsEmpty())
        Refuse(plano_contas_unificado != 0
                   ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como "
                     "visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"
                   : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                     "ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!",
               DBEdit2);
    DescreveEmpenho(linha);
}

Variant TF_Nota_Entrada_Detalhe_Custo_Novo::b_ObjetoCustoClick()
{
    DBEdit1.SetFocus();
    TQuery& linha = MainTable;
    // Reads the account again, because in the unified chart it is what narrows the cost objects
    // offered.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(linha["CODIGO_EMPENHO"].Value());
    const Variant empresa = F_Nota_Entrada_Detalhe_Novo->MainTable["CODIGO_EMPRESA"].Value();
    return Conta.PesquisaObjeto(linha, empresa, plano_contas_unificado);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1Exit()
{
    if (!vchecaFormShow || DBEdit1.Text().trimmed().isEmpty())
        return;
    TQuery& linha = MainTable;
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(linha["CODIGO_EMPENHO"].Value());
    const Variant empresa = F_Nota_Entrada_Detalhe_Novo->MainTable["CODIGO_EMPRESA"].Value();
    // The final false asks for inactive cost objects too; with active ones only, an inactive code
    // would be reported as not registered instead of not active.
    const auto objeto =
        CriaQuery(ObjetosDoUsuario(), Conta.ObjetosDaLinha(linha, empresa, plano_contas_unificado,
                                                           linha["CODIGO_OBJETO_CUSTO"].Value(), false));
    if (objeto.IsEmpty())
        Refuse("Objeto Custo não cadastrado ou não permitido para o usuário!", DBEdit1);
    if (objeto["ATIVO"].AsInteger() == 0)
        Refuse("Objeto de Custo não esta Ativo!!", DBEdit1);
    DescreveObjeto(linha);
    // The classic ledger account depends on the cost object as well, so it is looked up again; in
    // the unified chart it follows from the account code alone.
    if (plano_contas_unificado != 1)
        ConsultaContaDaLinha();
}

Variant TF_Nota_Entrada_Detalhe_Custo_Novo::b_ContaContabilClick()
{
    DBEdit3.SetFocus();
    TF_Nota_Entrada_Detalhe_Novo& editor = *F_Nota_Entrada_Detalhe_Novo;
    // The referenced-invoice filter always applies here, whereas ConsultaContaDaLinha adds it only
    // when the note has related documents.
    return Pesquisar(
        {.Sql = sql::ContasContabeis.Text() + sql::FiltroContaReferenciada.Text() + " ORDER BY X.CLASSIFICACAO",
         .Values = {{"CODIGO_EMPRESA", editor.MainTable["CODIGO_EMPRESA"].Value()},
                    {"SEQUENCIAL_NOTA_ENTRADA", editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()},
                    {"GRUPO_EMPRESAS", 1}},
         .ResultField = 1,
         .DefaultField = 3});
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3Exit()
{
    if (!vchecaFormShow || DBEdit3.Text().trimmed().isEmpty())
        return;
    TQuery& linha = MainTable;
    const auto conta =
        CriaQuery(sql::ContaDaEmpresa, {{"CONTA", linha["CONTA"].Value()},
                                        {"CODIGO_EMPRESA", F_Nota_Entrada_Detalhe_Novo->MainTable["CODIGO_EMPRESA"]}});
    if (conta.IsEmpty())
        Refuse("Conta contábil não cadastrada ou inativa!", DBEdit3);
    if (!linha.Editing())
        linha.Edit();
    linha["CODIGO_CONTA_CONTABIL"] = conta["CODIGO_CONTA_CONTABIL"].Value();
    linha["DESCRICAO_CONTA_CONTABIL"] = conta["DESCRICAO"].Value();
}
