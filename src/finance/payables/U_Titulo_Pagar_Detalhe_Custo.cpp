/*
 * Edits one cost line of a payable title, held in MainTable. CODIGO_EMPENHO carries a budget item
 * or, when plano_contas_unificado is 1, a ledger account, and the searches, checks and messages
 * switch on that setting, which FormShow reads. Leaving a field checks its code and fills in the
 * description beside it, while verifica_conta_contabil decides whether the cost object is fixed,
 * typed or cleared. Saving goes through the base grid, or through GravaDevolucao in the
 * sales-return mode. Closing refreshes the cost total of the title editor.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/Pesquisa.h"
#include "platform/ui/Layout.h"

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo() : TF_DetailGrid2("Distribuição Financeira")
{
    Arrange();
    // The search is put together when it is asked for, not here: the setting is read only in
    // FormShow, and the company is that of the title open at the time. SaiEmpenho checks with the
    // same SQL, with the code filled in where this passes null.
    LigaPesquisa(DBEdit2, b_Empenho, [this] {
        return Pesquisar({.Sql = Unificado() ? sql::ContasContabeis : sql::Empenhos,
                          .Values = {{"CODIGO_EMPRESA", Empresa()}, {"CODIGO_EMPENHO", Variant()}},
                          .ResultField = 2});
    });
    DBEdit2.OnExit = [this] { SaiEmpenho(); };
    LigaPesquisa(DBEdit3, b_Objeto, [this] {
        if (Unificado()) {
            // Must come first: the account it opens supplies the parameters of the search below.
            // It can also put the row in edit and change its cost object.
            verifica_conta_contabil(MainTable["CODIGO_EMPENHO"].Value());
            return Pesquisar({.Sql = sql::ObjetosDaConta,
                              .Values = {{"POSSUI_OBJETO_CUSTO", Q_ContaContabil["POSSUI_OBJETO_CUSTO"].AsInteger()},
                                         {"CODIGO_CONTA_CONTABIL", Q_ContaContabil["CODIGO_CONTA_CONTABIL"].Value()},
                                         {"CODIGO_OBJETO_CUSTO", Variant()}},
                              .ResultField = 2});
        }
        return Pesquisar({.Sql = sql::ObjetosDoEmpenho,
                          .Values = {{"CODIGO_EMPENHO", MainTable["CODIGO_EMPENHO"].Value()},
                                     {"CODIGO_EMPRESA", Empresa()},
                                     {"CODIGO_OBJETO_CUSTO", Variant()}},
                          .ResultField = 2});
    });
    DBEdit3.OnExit = [this] { SaiObjeto(); };
    LigaPesquisa(edtHistorico, b_Historico, {.Sql = sql::Historicos, .ResultField = 1});
    edtHistorico.OnExit = [this] { SaiHistorico(); };
}

void TF_Titulo_Pagar_Detalhe_Custo::Arrange()
{
    SetSize(90, 14);
    // The first label of the group and the history panel are members because FormShow renames the
    // one and shows or hides the other.
    SetBody(Column{
        Form{
            {"Valor", Row{DBEdit1, "Distribuído", T_Distribuido, "A Distribuir", DBText12, Stretch}},
        },
        Group{gbDestino,
              Form{
                  {lblEmpenho, Row{DBEdit2, b_Empenho, T_Empenho}},
                  {"Objeto Custo", Row{DBEdit3, b_Objeto, T_Objeto}},
                  {"", lblContaContabil},
                  {"Observaçâo", M_Observacao},
              },
              Panel{pnlHistorico, Form{{"Histórico Contábil", Row{edtHistorico, b_Historico, T_Historico}}}}},
    });
}

bool TF_Titulo_Pagar_Detalhe_Custo::ModoDevolucao() const
{
    // Any value but zero counts as the sales-return mode here.
    return F_Titulo_Pagar->utiliza_devolucao != 0;
}

Variant TF_Titulo_Pagar_Detalhe_Custo::Empresa() const
{
    return F_Titulo_Pagar->MainTable["CODIGO_EMPRESA"].Value();
}

void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const Variant& codigo_empenho)
{
    Q_ContaContabil.Reopen({{"CODIGO_EMPENHO", codigo_empenho}, {"CODIGO_EMPRESA", Empresa()}});
    TQuery& linha = MainTable;
    // Two of the three cases below write to the row, so one that is only being browsed is put in
    // edit first.
    if (!linha.Editing())
        linha.Edit();
    // With centre and object both 1, the account's own object is copied in and locked. Any other
    // non-zero centre, such as 1 with object 0 or 2 with object 1, leaves the object to the user.
    // Centre 0 clears and locks it, whatever the object flag says.
    const int centro = Q_ContaContabil["POSSUI_CENTRO_CUSTO"].AsInteger();
    if (centro == 1 && Q_ContaContabil["POSSUI_OBJETO_CUSTO"].AsInteger() == 1) {
        linha["CODIGO_OBJETO_CUSTO"] = Q_ContaContabil["CODIGO_OBJETO_CUSTO"].Value();
        linha["DESCRICAO_OBJETO_CUSTO"] = Q_ContaContabil["DESCRICAO"].Value();
        b_Objeto.SetEnabled(false);
        DBEdit3.SetReadOnly(true);
    } else if (centro != 0) {
        // A line of origin "A" keeps the disabled fields that FormShow gave it.
        if (linha["ORIGEM"].AsString() != "A") {
            b_Objeto.SetEnabled(true);
            DBEdit3.SetReadOnly(false);
        }
    } else {
        linha["CODIGO_OBJETO_CUSTO"].Clear();
        linha["DESCRICAO_OBJETO_CUSTO"].Clear();
        b_Objeto.SetEnabled(false);
        DBEdit3.SetReadOnly(true);
    }
}

void TF_Titulo_Pagar_Detalhe_Custo::FormShow()
{
    // The lock of the last title's closed note is not this line's.
    if (const auto destrava = std::exchange(destravaFechado, nullptr))
        destrava();
    FirstTabField = &DBEdit1;
    TF_DetailGrid2::FormShow();
    TQuery& linha = MainTable;
    // Set anew on each show, because a closed note turns the save and new buttons off and
    // destravaFechado restores only the group and the amount.
    B_Grava.SetEnabled(true);
    Grava1.SetEnabled(true);
    B_Novo.SetEnabled(!ModoDevolucao());
    plano_contas_unificado = LeConfiguracao("plano_contas_unificado").AsInteger();

    const bool livre = linha["ORIGEM"].AsString() != "A";
    for (TControl* controle : {static_cast<TControl*>(&DBEdit2), static_cast<TControl*>(&DBEdit3),
                               static_cast<TControl*>(&b_Empenho), static_cast<TControl*>(&b_Objeto)})
        controle->SetEnabled(livre);
    // An earlier line's account may have left the field read-only; verifica_conta_contabil locks
    // it again below if this one's calls for it.
    DBEdit3.SetReadOnly(false);
    if (linha.State() == DataSetState::Insert) {
        lblContaContabil.SetCaption("");
    } else {
        // A stored object that its commitment no longer takes is refused by its exit; that message stops the exit
        // alone, and the showing goes on, so that a closed note's line is still locked.
        try {
            SaiObjeto();
        } catch (const EAbort&) {
        }
    }
    // SaiObjeto returns early when the object is empty or its field disabled, so the account is
    // applied here as well.
    if (linha.State() == DataSetState::Edit && Unificado())
        verifica_conta_contabil(linha["CODIGO_EMPENHO"].Value());
    lblEmpenho.SetCaption(Unificado() ? "Conta Contábil" : "Empenho");
    lblContaContabil.SetVisible(!Unificado());
    pnlHistorico.SetVisible(SelectValue(sql::VisualizaHistorico).AsInteger() == 1);

    // Comes last, since verifica_conta_contabil above can enable the object's search button and
    // would undo part of the lock. The amount's state is captured before it is disabled, so that
    // the next show puts back what was there.
    if (F_Titulo_Pagar_Detalhe->v_nota_entrada_fechado) {
        destravaFechado = [this, destino = TravaControles(gbDestino), valor = DBEdit1.Enabled()] {
            destino();
            DBEdit1.SetEnabled(valor);
        };
        DBEdit1.SetEnabled(false);
        B_Novo.SetEnabled(false);
        B_Grava.SetEnabled(false);
    }
}

void TF_Titulo_Pagar_Detalhe_Custo::SaiEmpenho()
{
    TQuery& linha = MainTable;
    // An empty code may be left here; VerificaEmpenho refuses it on saving.
    if (!DBEdit2.Enabled() || DBEdit2.IsEmpty())
        return;
    if (Unificado())
        verifica_conta_contabil(linha["CODIGO_EMPENHO"].Value());
    if (!Existe(Unificado() ? sql::ContasContabeis : sql::Empenhos,
                {{"CODIGO_EMPRESA", Empresa()}, {"CODIGO_EMPENHO", linha["CODIGO_EMPENHO"].Value()}}))
        Refuse(Unificado() ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada "
                             "como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"
                           : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
                             "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!",
               DBEdit2, Msg::Warning);
    // Reached only with an accepted code, as Refuse leaves by exception. Code 12 described as
    // "Energia" reads "(12) Energia".
    linha["DESCRICAO_EMPENHO"] =
        BuscaCampo("TALVO_GER.EMPENHO", "'(' || TRIM(Codigo_Empenho) || ') ' || TRIM(Descricao)", "Codigo_Empenho",
                   linha["CODIGO_EMPENHO"].Value());
}

void TF_Titulo_Pagar_Detalhe_Custo::SaiObjeto()
{
    TQuery& linha = MainTable;
    const NamedValues conta{{"CODIGO_EMPENHO", linha["CODIGO_EMPENHO"].Value()},
                            {"CODIGO_EMPRESA", Empresa()},
                            {"OBJETO_CUSTO", linha["CODIGO_OBJETO_CUSTO"].Value()}};
    // A disabled field, as on a line of origin "A", is not checked: only the account caption is
    // looked up, by a query of its own. A field that is merely read-only goes on to the check.
    if (!DBEdit3.Enabled()) {
        lblContaContabil.SetCaption(SelectValue(sql::ContaContabilDoVinculo, conta).AsString());
        return;
    }
    if (DBEdit3.IsEmpty())
        return;
    bool existe = false;
    if (Unificado()) {
        // Refreshes the account whose flag and code the check below needs. It may replace the
        // row's object, so the code checked is read after it.
        verifica_conta_contabil(linha["CODIGO_EMPENHO"].Value());
        existe =
            Existe(sql::ObjetosDaConta, {{"POSSUI_OBJETO_CUSTO", Q_ContaContabil["POSSUI_OBJETO_CUSTO"].AsInteger()},
                                         {"CODIGO_CONTA_CONTABIL", Q_ContaContabil["CODIGO_CONTA_CONTABIL"].Value()},
                                         {"CODIGO_OBJETO_CUSTO", linha["CODIGO_OBJETO_CUSTO"].Value()}});
    } else {
        existe = Existe(sql::ObjetosDoEmpenho, {{"CODIGO_EMPENHO", linha["CODIGO_EMPENHO"].Value()},
                                                {"CODIGO_EMPRESA", Empresa()},
                                                {"CODIGO_OBJETO_CUSTO", linha["CODIGO_OBJETO_CUSTO"].Value()}});
    }
    if (!existe)
        Refuse(Unificado() ? "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
                             "pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de "
                             "Conta Contábil!"
                           : "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
                             "pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!",
               DBEdit3, Msg::Warning);
    // FormShow also calls this, and the row may then not be in edit; its description is left alone
    // in that case.
    if (linha.Editing())
        linha["DESCRICAO_OBJETO_CUSTO"] = BuscaCampo("TALVO_GER.OBJETO_CUSTO", "Descricao", "Codigo_Objeto_Custo",
                                                     linha["CODIGO_OBJETO_CUSTO"].Value());
    lblContaContabil.SetCaption(SelectValue(sql::ContaContabilDoObjeto, conta).AsString());
}

void TF_Titulo_Pagar_Detalhe_Custo::SaiHistorico()
{
    TQuery& linha = MainTable;
    if (!linha.Editing())
        return;
    // Blanks around the code are ignored, so " 10 " is looked up as "10" and blanks alone count as
    // no code. An empty or unknown code is not refused: it clears the id and the description
    // together, so neither is left over from the previous history.
    const QString codigo = edtHistorico.Text().trimmed();
    const auto historico =
        codigo.isEmpty() ? std::nullopt
                         : BuscaCampos("TALVO_FIS.HISTORICO", "ID_HISTORICO, DESCRICAO", "CODIGO_HISTORICO", codigo);
    linha["ID_HISTORICO"] = historico ? (*historico)["ID_HISTORICO"] : Variant();
    linha["DESCRICAO_HISTORICO"] = historico ? (*historico)["DESCRICAO"] : Variant();
}

void TF_Titulo_Pagar_Detalhe_Custo::VerificaEmpenho()
{
    // Looks only for a missing code; whether a typed one exists is settled by SaiEmpenho.
    if (MainTable["CODIGO_EMPENHO"].IsNull())
        Refuse("Cadastre um empenho válido!", DBEdit2, Msg::Information);
}

void TF_Titulo_Pagar_Detalhe_Custo::Grava()
{
    // Comes before the base save, so that a refused line never reaches it.
    VerificaEmpenho();
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Custo::GravaDevolucao()
{
    TQuery& linha = MainTable;
    // What is still typed in a field is a value of the line: its exit runs before the commitment is looked at.
    ExecutaOnExit();
    VerificaEmpenho();
    // Writes the row directly, without passing through Grava and the base class's save.
    GravaJa(linha);
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick()
{
    // The usual save checks the commitment as it was typed (Grava).
    if (!ModoDevolucao()) {
        TF_DetailGrid2::B_GravaClick();
        return;
    }
    GravaDevolucao();
    // Not reached when the save is refused: the exception leaves the form open with the line as
    // typed.
    Close();
}

void TF_Titulo_Pagar_Detalhe_Custo::FormClose(CloseAction& action)
{
    TQuery& linha = MainTable;
    // The base class handles closing in the usual mode. The sales-return mode asks for itself,
    // when updates are pending or the current record was altered; answering no skips the save and
    // the closing goes on.
    if (!ModoDevolucao())
        TF_DetailGrid2::FormClose(action);
    else if ((linha.UpdatesPending() || RegistroAlterado(linha)) &&
             Confirm("Dados alterados. Deseja gravar o registro?"))
        GravaDevolucao();
    // The closing was called off and the form stays open, so the total is not reread yet.
    if (action == CloseAction::None)
        return;
    TF_Titulo_Pagar_Detalhe& editor = *F_Titulo_Pagar_Detalhe;
    // Runs whether or not something was saved, so the editor's total is read again after each
    // completed closing.
    editor.Q_Total_Custo.Reopen(
        {{"SEQUENCIAL_TITULO_PAGAR", F_Titulo_Pagar->MainTable["SEQUENCIAL_TITULO_PAGAR"].Value()}});
}
