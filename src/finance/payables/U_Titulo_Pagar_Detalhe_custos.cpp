// The cost tab of the payable title editor: who may spread the value, how each cost line is checked before it is
// stored, and the buttons that open the cost-line dialog.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "frame/Pesquisa.h"

namespace {

// PermiteDistribuicao uses its operacao argument as the index, so the order is bound to the three
// button handlers: 0 adds, 1 alters, 2 deletes. PermiteDistribuicao(2), for example, puts
// "excluir" in the refusal.
const char* const Verbos[] = {"adicionar", "alterar", "excluir"};

} // namespace

// Creates the dialog first, because the handlers and buttons wired below use it. The rules hang on
// the dataset's events and not on the buttons, so a line is checked whichever way its post or
// deletion starts.
void TF_Titulo_Pagar_Detalhe::LigaCustos()
{
    F_Titulo_Pagar_Detalhe_Custo.Create(*this);
    TQuery& custo = Q_Custo_Titulo_Pagar;
    // The dialog edits this editor's current line, also when the sales return shows it without opening a record.
    F_Titulo_Pagar_Detalhe_Custo->MainTable = custo;
    custo.UpdateObject = {sql::InsereCusto, sql::AlteraCusto, sql::ExcluiCusto};
    custo.AfterOpen = [this] { Q_Custo_Titulo_Pagar["VALOR"].DisplayFormat = "##,###,##0.00"; };
    // Runs on each insert, so the dialog finds the line with its key, its title and a proposed
    // value already set.
    custo.AfterInsert = [this] {
        TQuery& linha = Q_Custo_Titulo_Pagar;
        const Variant chave = MainTable["SEQUENCIAL_TITULO_PAGAR"].Value();
        linha["ID_CUSTO_TITULO_PAGAR"] = ProximoSequencial("TALVO_FIN.SQ_CUSTO_TITULO_PAGAR");
        linha["SEQUENCIAL_TITULO_PAGAR"] = chave;
        // The total is read afresh for the proposal: with A_DISTRIBUIR at 400 the new line starts
        // at 400, and with no total row it starts at the title's whole VALOR. Reopening also fires
        // AfterOpen below, which renews the captions.
        Q_Total_Custo.Reopen({{"SEQUENCIAL_TITULO_PAGAR", chave}});
        // A new line proposes what is still to be spread.
        linha["VALOR"] = Q_Total_Custo.IsEmpty() ? MainTable["VALOR"].Value() : Q_Total_Custo["A_DISTRIBUIR"].Value();
    };
    custo.BeforePost = [this] { VerificaLinhaCusto(); };
    custo.AfterPost = [this] { GeraCustoTituloPagar(); };
    // The argument true marks a deletion, which the check could not tell from an unchanged line by
    // comparing fields.
    custo.BeforeDelete = [this] { BloqueioCustoNota(true); };
    custo.AfterScroll = [this] {
        Q_Total_Custo.Reopen({{"SEQUENCIAL_TITULO_PAGAR", MainTable["SEQUENCIAL_TITULO_PAGAR"].Value()}});
    };
    // Keeps the amounts on the tab and in the dialog the same after every opening of the total.
    // Without a row the whole title value is still to be spread and the distributed amount is left
    // blank.
    Q_Total_Custo.AfterOpen = [this] {
        const QString mascara = MainTable["MASCARA"].AsString();
        const bool vazio = Q_Total_Custo.IsEmpty();
        if (!vazio) {
            Q_Total_Custo["VALOR_DISTRIBUIDO"].DisplayFormat = mascara;
            Q_Total_Custo["A_DISTRIBUIR"].DisplayFormat = mascara;
        }
        // The display formats have to be set before this point, since DisplayText returns the
        // value as they shape it.
        const QString aDistribuir =
            vazio ? MainTable["VALOR"].DisplayText() : Q_Total_Custo["A_DISTRIBUIR"].DisplayText();
        const QString distribuido = vazio ? QString() : Q_Total_Custo["VALOR_DISTRIBUIDO"].DisplayText();
        DBText12.SetCaption(aDistribuir);
        T_Distribuido.SetCaption(distribuido);
        // The dialog is tested because the captions of the tab must be renewed even when there is
        // no dialog to write to.
        if (F_Titulo_Pagar_Detalhe_Custo) {
            F_Titulo_Pagar_Detalhe_Custo->DBText12.SetCaption(aDistribuir);
            F_Titulo_Pagar_Detalhe_Custo->T_Distribuido.SetCaption(distribuido);
        }
    };

    b_adiciona.OnClick = {this, &TF_Titulo_Pagar_Detalhe::b_adicionaClick};
    b_modifica.OnClick = {this, &TF_Titulo_Pagar_Detalhe::b_modificaClick};
    b_exclui.OnClick = {this, &TF_Titulo_Pagar_Detalhe::b_excluiClick};
    // A double click does not pass through the button, which is why b_modificaClick tests
    // b_modifica.Enabled() itself.
    DBGrid2.OnDblClick = [this] { b_modificaClick(); };

    LigaPesquisa(Edit2, SpeedButton4,
                 {.Sql = sql::PesquisaTabelasRateio, .ResultField = 1, .DefaultField = 2, .Operador = "Contendo"});
    // The table's description stands beside its code, and in the question before it is applied.
    Edit2.OnExit = [this] {
        // Text that is not a number turns into 0 in toLongLong, so the search then runs for table
        // 0; an empty code just clears the description.
        const QString tabela = Edit2.Text().trimmed();
        Label44.SetCaption(tabela.isEmpty() ? QString()
                                            : BuscaCampo("TALVO_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO",
                                                         tabela.toLongLong())
                                                  .AsString());
    };
    SpeedButton5.OnClick = {this, &TF_Titulo_Pagar_Detalhe::SpeedButton5Click};
}

// Spreads the title's value by the chosen table. The work is done by a statement in the database
// that knows the title only by its key, so the title has to be stored first.
void TF_Titulo_Pagar_Detalhe::SpeedButton5Click()
{
    TQuery& titulo = MainTable;
    // True when nothing needs saving: the title is not new, its value equals the stored one, and
    // it is either not in Edit or already settled. An open title in Edit is therefore saved even
    // if its value did not change. Insert is tested first, so the stored value is not queried for
    // a new title.
    const bool guardado = titulo.State() != DataSetState::Insert && !ValorDiferenteDoGravado() &&
                          (titulo.State() != DataSetState::Edit || !titulo["DATA_BAIXA"].IsNull());
    // Saving comes before the question, so answering no still leaves the title saved.
    if (!guardado)
        SalvaTitulo();
    const QString tabela = Edit2.Text().trimmed();
    if (tabela.isEmpty() ||
        !Confirm("Deseja incluir a Distribuição Financeira com base na Tabela " + Label44.Caption() + "?"))
        return;
    ExecSQL(sql::IncluiCustoTabelaRateio, {{"P_ID_TABELA_RATEIO", tabela.toDouble()},
                                           {"P_SEQUENCIAL_TITULO_PAGAR", titulo["SEQUENCIAL_TITULO_PAGAR"].Value()}});
    // The statement wrote the lines without going through the dataset, so they have to be read
    // again to show.
    ReabreCustos();
}

// Every return here gives true; a denial goes out through Refuse, not through the result. The
// first permission is the same for the three operations, and operacao changes only the verb in the
// message.
bool TF_Titulo_Pagar_Detalhe::PermiteDistribuicao(int operacao)
{
    const QString verbo = Verbos[operacao];
    if (SelectValue(sql::PermiteExcluirDistribuicao).AsInteger() == 0)
        Refuse("Usuário não possui permissão para " + verbo + " a Distribuição Financeira !", Msg::Information);
    // The second permission matters only when the configuration is 1, the title's approval is A or
    // V and its origin is not P. In all other cases the first permission is enough.
    if (LeConfiguracao("APROVACAO_PAGAMENTO").AsInteger() != 1 ||
        !IsOneOf(MainTable["SITUACAO_APROVACAO"].AsString(), {"A", "V"}) || MainTable["ORIGEM"].AsString() == "P")
        return true;
    // Only an explicit 0 denies. A null, as when the user has no value set, lets the operation
    // through.
    const Variant altera = SelectValue(sql::AlteraDistribuicao, {{"USUARIO", Trim(UsuarioBanco())}});
    if (!altera.IsNull() && altera.AsInteger() == 0)
        Refuse("Usuário não possui permissão para " + verbo +
                   " a Distribuição Financeira de Títulos Aprovados ou Vistados !",
               Msg::Information);
    return true;
}

// Compares the title on screen with its row in the database, with no tolerance: 100.00 against
// 100.01 counts as different. Each call runs a query.
bool TF_Titulo_Pagar_Detalhe::ValorDiferenteDoGravado()
{
    return SelectValue(sql::ValorGravado, {{"CHAVE", MainTable["SEQUENCIAL_TITULO_PAGAR"].Value()}}).AsFloat() !=
           MainTable["VALOR"].AsFloat();
}

void TF_Titulo_Pagar_Detalhe::b_adicionaClick()
{
    TQuery& titulo = MainTable;
    if (PermiteDistribuicao(0) &&
        (titulo.State() == DataSetState::Insert || ValorDiferenteDoGravado() || titulo.State() == DataSetState::Edit)) {
        // The title is written before the line, because the line carries the title's key and the
        // proposed value is worked out from the title.
        Gravar(titulo);
        if (ModoDevolucao()) {
            // Insert fires AfterInsert, so the line is already filled when the dialog is shown.
            Q_Custo_Titulo_Pagar.Insert();
            F_Titulo_Pagar_Detalhe_Custo->ShowModal();
        } else {
            // The title may have left Edit when it was saved, and is put back before the dialog
            // opens.
            if (!titulo.Editing())
                titulo.Edit();
            F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
        }
        ReabreCustos();
    }
    if (!titulo.Editing())
        titulo.Edit();
    desabilita_origem_avulso();
}

// The permission is tested first, so a user without it gets the message even when there is no line
// to alter.
void TF_Titulo_Pagar_Detalhe::b_modificaClick()
{
    TQuery& titulo = MainTable;
    if (!PermiteDistribuicao(1) || !b_modifica.Enabled() || Q_Custo_Titulo_Pagar.IsEmpty())
        return;
    // A new title or a changed value is stored before its line is altered. The line then enters
    // Edit here, which is why the return branch below tests Editing() before calling Edit.
    if (titulo.State() == DataSetState::Insert || ValorDiferenteDoGravado()) {
        Gravar(titulo);
        Q_Custo_Titulo_Pagar.Edit();
    }
    if (ModoDevolucao()) {
        if (!Q_Custo_Titulo_Pagar.Editing())
            Q_Custo_Titulo_Pagar.Edit();
        F_Titulo_Pagar_Detalhe_Custo->ShowModal();
    } else {
        F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
    }
    ReabreCustos();
}

/// The lines as stored, with the descriptions that the query gives them.
void TF_Titulo_Pagar_Detalhe::ReabreCustos()
{
    // Reopening would replace a line still being edited, or one whose update is waiting, with the
    // stored rows; the method then leaves both queries as they are.
    if (Q_Custo_Titulo_Pagar.UpdatesPending() || Q_Custo_Titulo_Pagar.Editing())
        return;
    const Variant chave = MainTable["SEQUENCIAL_TITULO_PAGAR"].Value();
    Q_Custo_Titulo_Pagar.Reopen({{"SEQUENCIAL_TITULO_PAGAR", chave}});
    Q_Total_Custo.Reopen({{"SEQUENCIAL_TITULO_PAGAR", chave}});
}

void TF_Titulo_Pagar_Detalhe::b_excluiClick()
{
    TQuery& linhas = Q_Custo_Titulo_Pagar;
    if (!PermiteDistribuicao(2) || linhas.IsEmpty())
        return;
    if (ModoDevolucao()) {
        // As the return's saves write at once, so does its deletion.
        ExcluiJa(linhas);
    } else {
        F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(linhas);
    }
    ReabreCustos();
    // Warns of what remains after the deletion. If A_DISTRIBUIR is 400 the message names 400; if
    // neither a remainder nor a line is left to report, the title's whole value is named.
    if (!Q_Total_Custo.IsEmpty() && Q_Total_Custo["A_DISTRIBUIR"].AsFloat() > 0)
        Warn("Atenção! Faltam " + Q_Total_Custo["A_DISTRIBUIR"].AsString() +
             " a serem distribuídos na apuração dos custos!!!");
    else if (linhas.IsEmpty())
        Warn("Atenção! Faltam " + MainTable["VALOR"].AsString() + " a serem distribuídos na apuração dos custos!!!");
}

/// A title of an incoming invoice whose costs the note already spreads takes only changes of its lines' values.
void TF_Titulo_Pagar_Detalhe::BloqueioCustoNota(bool exclusao)
{
    TQuery& titulo = MainTable;
    TQuery& linha = Q_Custo_Titulo_Pagar;
    // The tests run from cheap to costly: the note is queried only for a title that has one and
    // whose origin is M. A result of 0 means the note spreads no costs and the title's lines are
    // free.
    if (titulo["SEQUENCIAL_NOTA_ENTRADA"].IsNull() || titulo["ORIGEM"].AsString() != "M" ||
        SelectValue(sql::NotaComCustoProprio, {{"NOTA", titulo["SEQUENCIAL_NOTA_ENTRADA"].Value()}}).AsInteger() == 0)
        return;
    // Compares old and current content as text. Changing VALOR from 100 to 80 passes, while
    // another CODIGO_EMPENHO or CODIGO_OBJETO_CUSTO moves the cost elsewhere and is refused.
    const auto mudou = [&](const char* campo) { return linha[campo].OldValue().AsString() != linha[campo].AsString(); };
    const bool destinoMudou = mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO");
    if (exclusao || linha.State() == DataSetState::Insert || destinoMudou)
        Refuse("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de "
               "Entrada, é necessário ajustar a Distribuição Financeira da Nota!",
               Msg::Error);
}

// Runs before every post of a cost line, in numbered steps. Most steps only refuse, but step 6 may
// clear the cost object and the last one fills ID_HISTORICO; both must happen before the post for
// their values to be stored with the line.
void TF_Titulo_Pagar_Detalhe::VerificaLinhaCusto()
{
    TQuery& titulo = MainTable;
    TQuery& linha = Q_Custo_Titulo_Pagar;
    TF_Titulo_Pagar_Detalhe_Custo& dialogo = *F_Titulo_Pagar_Detalhe_Custo;
    const Variant empresa = titulo["CODIGO_EMPRESA"].Value();
    const Variant empenho = linha["CODIGO_EMPENHO"].Value();
    const Variant objeto = linha["CODIGO_OBJETO_CUSTO"].Value();
    const bool unificado = plano_contas_unificado != 0;
    const bool temObjeto = !objeto.IsNull();
    // Active() is tested first because a closed query has no row to read; it then counts as not
    // having several objects.
    const auto variosObjetos = [&] {
        return dialogo.Q_ContaContabil.Active() && dialogo.Q_ContaContabil["POSSUI_OBJETO_CUSTO"].AsInteger() > 1;
    };
    // Kept as a function so that the query runs only for a line with an object. Under the unified
    // chart the company plays no part in it.
    const auto direitoObjeto = [&] {
        return unificado
                   ? SelectValue(sql::DireitoConta, {{"EMPENHO", empenho}, {"OBJETO", objeto}}).AsInteger()
                   : SelectValue(sql::DireitoObjeto, {{"EMPENHO", empenho}, {"EMPRESA", empresa}, {"OBJETO", objeto}})
                         .AsInteger();
    };

    // 1: the user's rights over the account and the cost object.
    if (LeConfiguracao("calculo_faturamento").AsString() != "METODO_C") {
        // The null object asks about the account by itself; the object's own right is asked
        // further down.
        const int contas =
            unificado ? SelectValue(sql::DireitoConta, {{"EMPENHO", empenho}, {"OBJETO", Variant()}}).AsInteger()
                      : SelectValue(sql::DireitoEmpenho, {{"EMPENHO", empenho}, {"EMPRESA", empresa}}).AsInteger();
        // Without the unified chart a count of 0 always refuses. With it, the refusal also needs
        // an account with more than one cost object, so with POSSUI_OBJETO_CUSTO at 1 the line
        // goes on.
        if (contas == 0) {
            if (!unificado)
                Refuse("Empenho Inexistente ou não permitido para o usuário!", Msg::Warning);
            if (variosObjetos())
                Refuse("Conta Contábil Inexistente ou não permitida para o usuário!", Msg::Warning);
        }
        if (temObjeto && direitoObjeto() == 0) {
            if (unificado && variosObjetos())
                Refuse("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, "
                       "verifique no Plano de Contas Unificado, aba Objeto Custo!",
                       Msg::Warning);
            if (!unificado)
                Refuse("Objeto Custo Inexistente ou não permitido para o usuário!", Msg::Warning);
        }
    }

    // 2, 3: the account may take the object, and the user the object with the account.
    const int permitido =
        unificado ? SelectValue(sql::ContaDoObjeto, {{"EMPENHO", empenho}, {"OBJETO", objeto}}).AsInteger()
                  : SelectValue(sql::EmpenhoDoObjeto, {{"EMPENHO", empenho}, {"EMPRESA", empresa}, {"OBJETO", objeto}})
                        .AsInteger();
    if (permitido == 0) {
        if (!unificado)
            Refuse("Empenho não cadastrado ou não permitido para o objeto de custo!", Msg::Warning);
        if (variosObjetos())
            Refuse("Conta Contábil não cadastrada ou não permitida para o objeto de custo!", Msg::Warning);
    }
    // Asked again outside the configuration test of step 1, so under METODO_C this is the only
    // place where the user's right over the object is checked.
    if (temObjeto && direitoObjeto() == 0 && (!unificado || variosObjetos()))
        Refuse("Objeto Custo não cadastrado ou não permitido para o usuário!", Msg::Warning);

    // 4
    if (SelectValue(sql::GrupoDespesa, {{"EMPENHO", empenho}}).AsInteger() == 0)
        Refuse("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !", Msg::Error);

    // 5: the shortest term of the company, or of the account; a settled title keeps only the account's.
    auto prazo = CriaQuery(sql::PrazoMinimo, {{"LOCAL", titulo["CODIGO_EMPRESA_LOCAL"].Value()},
                                              {"VENCIMENTO", titulo["DATA_VENCIMENTO"].Value()},
                                              {"EMISSAO", titulo["DATA_EMISSAO"].Value()}});
    double minimo = titulo["DATA_BAIXA"].IsNull() ? prazo["MINIMO"].AsFloat() : 0;
    const double dias = prazo["DIAS"].AsFloat();
    const double daConta = SelectValue(sql::PrazoMinimoConta, {{"EMPRESA", empresa}, {"EMPENHO", empenho}}).AsFloat();
    // The account's term replaces the company's, even when it is shorter. With 10 for the company,
    // an account at -1 keeps 10, one at 15 gives 15, and one at 0 turns the check off.
    if (daConta >= 0)
        minimo = daConta;
    // With a minimum of 10, a term of 10 days passes and one of 9 does not. The release is looked
    // up only when the term is too short.
    if (minimo > 0 && dias < minimo &&
        !LiberacaoVencimentoPagar(empresa, titulo["CODIGO_FORNECEDOR"].Value(), titulo["NUMERO_TITULO"].Value(),
                                  Trim(UsuarioBanco()).toUpper(), titulo["DATA_VENCIMENTO"].AsDateTime()))
        Refuse("O prazo de vencimento deve ser maior que " + FormatFloat("0", minimo) + " dias!", Msg::Information);

    // 6: under the unified chart the account decides the cost object.
    if (dialogo.plano_contas_unificado == 1) {
        dialogo.verifica_conta_contabil(empenho);
        TQuery& conta = dialogo.Q_ContaContabil;
        if (conta["POSSUI_OBJETO_CUSTO"].AsInteger() >= 1 &&
            SelectValue(sql::ObjetoDaContaContabil, {{"OBJETO", linha["CODIGO_OBJETO_CUSTO"].Value()},
                                                     {"CODIGO_CONTA_CONTABIL", conta["CODIGO_CONTA_CONTABIL"].Value()}})
                    .AsInteger() == 0)
            Refuse("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", Msg::Error);
        // Comes after the object was tested against the account. The clearing also counts as a
        // changed target in BloqueioCustoNota, which runs next, if the line had an object before.
        if (conta["POSSUI_CENTRO_CUSTO"].AsInteger() == 0)
            linha["CODIGO_OBJETO_CUSTO"].Clear();
        if (!empenho.IsNull() &&
            SelectValue(sql::ContaVisivel, {{"EMPENHO", empenho}, {"EMPRESA", empresa}}).AsInteger() == 0)
            Refuse("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro "
                   "de Plano de Contas! ",
                   Msg::Error);
    }

    // 7, 8
    BloqueioCustoNota(false);
    // Derived from the typed code at each post, so the stored id follows the code whenever it
    // changes.
    linha["ID_HISTORICO"] =
        BuscaCampo("TALVO_FIS.HISTORICO", "ID_HISTORICO", "Codigo_Historico", linha["CODIGO_HISTORICO"].Value());
}
