// The header's other references: currency, origin note, product reception, commission closings, accounting account
// and cost object, and the purchase requester. Each has a search button, also opened by F3, and an exit check.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_referencias.sql.h"

using sql = U_Nota_Entrada_Detalhe_Novo_referencias_sql;

namespace {

/// Empties the field and gives its edit the focus; the action goes on.
void Descarta(TDBEdit& edit)
{
    // The field is found through the edit's own data set and field name, so the helper serves any
    // bound edit. An edit without a data set has nothing to empty.
    if (TDataSet* nota = edit.DataSet())
        (*nota)[edit.DataField()].Clear();
    // A hidden or disabled edit cannot take the focus, and trying to give it would fail.
    if (edit.CanFocus())
        edit.SetFocus();
}

} // namespace

// Connects each edit to its exit check and its search button. Searches that need nothing from the
// note are given as fixed options. The others are functions, so that supplier and company are read
// when the user searches and not when the form is wired.
void TF_Nota_Entrada_Detalhe_Novo::LigaReferencias()
{
    auto& c = Cabecalho;
    auto& d = Direito;
    auto& t = Transporte;
    // Captures this and not the value, so the company is the one in the note at the moment of the
    // search.
    const auto empresa = [this] { return MainTable["CODIGO_EMPRESA"].Value(); };

    c.DBEdit31.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit31Exit};
    LigaPesquisa(c.DBEdit31, c.b_moeda, {.Sql = sql::PesquisaMoeda, .ResultField = 2, .Style = pgSingle});

    // This button has a click handler of its own because the chosen note fills several fields, not
    // just the edit it belongs to.
    c.dbNFOrigem.SetLookupButton(c.b_NF_Origem);
    c.b_NF_Origem.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_NF_OrigemClick};

    d.DBEdit16.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit16Exit};
    LigaPesquisa(d.DBEdit16, d.SpeedButton7, [this, empresa] {
        return Pesquisar(
            {.Sql = sql::PesquisaRecepcao,
             .Values = {{"CODIGO_FORNECEDOR", MainTable["CODIGO_FORNECEDOR"]}, {"CODIGO_EMPRESA", empresa()}}});
    });

    d.DBContaCorrente.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteExit};
    // The search is filtered by supplier, so a missing one is refused before the search opens. The
    // same holds for the entity's closing below.
    LigaPesquisa(d.DBContaCorrente, d.SbtContaCorrente, [this] {
        ExigeFornecedor();
        return Pesquisar({.Sql = sql::PesquisaComissaoRepresentante,
                          .Values = {{"CODIGO_FORNECEDOR", MainTable["CODIGO_FORNECEDOR"]},
                                     {"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}},
                          .ResultField = 4});
    });
    d.DBE_ComissaoEntidade.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeExit};
    // The type comes from the same method that the exit check uses, so the search and the check
    // look for the same kind of closing.
    LigaPesquisa(d.DBE_ComissaoEntidade, d.b_comissaoentidade, [this] {
        ExigeFornecedor();
        return Pesquisar({.Sql = sql::PesquisaComissaoEntidade,
                          .Values = {{"CODIGO_FORNECEDOR", MainTable["CODIGO_FORNECEDOR"]},
                                     {"TIPO", TipoFechamentoEntidade()},
                                     {"SEQUENCIAL_NOTA_ENTRADA", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}},
                          .ResultField = 4});
    });
    t.DBEdit23.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit23Exit};
    LigaPesquisa(t.DBEdit23, t.b_empenho, [this, empresa] {
        return Pesquisar(
            {.Sql = sql::PesquisaEmpenho,
             .Values = {{"PLANO_CONTAS_UNIFICADO", Sessao.plano_contas_unificado}, {"CODIGO_EMPRESA", empresa()}},
             .ResultField = 2,
             .Style = pgSingle});
    });
    t.DBEdit24.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit24Exit};
    // The handler returns the chosen value, so it can serve directly as the search function.
    LigaPesquisa(t.DBEdit24, t.b_objeto_custo, [this] { return b_objeto_custoClick(); });

    d.DBEdit11.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit11Exit};
    LigaPesquisa(d.DBEdit11, d.b_solicitante, {.Sql = sql::PesquisaSolicitante, .ResultField = 2});
}

// Meant to be called before a search that filters by supplier. It returns normally only if the
// note has one.
void TF_Nota_Entrada_Detalhe_Novo::ExigeFornecedor()
{
    if (MainTable["CODIGO_FORNECEDOR"].IsNull()) {
        // The focus goes to the supplier's edit only if it is enabled. Refuse does not return, so
        // the second message is reached just when the edit is disabled.
        if (Cabecalho.DBEdit1.Enabled())
            Refuse("Informe o Fornecedor!", Cabecalho.DBEdit1);
        Refuse("Informe o Fornecedor!");
    }
}

// The purchase commission setting decides alone: with it on the type is CG even if the freight
// setting is on too, and in every other case it is FG.
QString TF_Nota_Entrada_Detalhe_Novo::TipoFechamentoEntidade() const
{
    return Sessao.valida_comissao_compra ? "CG" : "FG";
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit31Exit()
{
    TQuery& nota = *MainTable;
    // The description is a copy for display beside the code. It is refreshed only while the note
    // is being edited, since a field cannot be assigned otherwise.
    if (nota.Editing())
        nota["DESCRICAO_INDICE"] = BuscaCampo("TALVO_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", nota["CODIGO_INDICE"]);
}

// Uses one query twice: first with a null key to list the candidate notes, then with the chosen
// key to read the columns of that single note. The customer and the supplier variant must
// therefore accept the same parameters and return the same column names.
void TF_Nota_Entrada_Detalhe_Novo::b_NF_OrigemClick()
{
    TQuery& nota = *MainTable;
    const bool cliente = !ModoFornecedor();
    const QString consulta = cliente ? sql::PesquisaNotaOrigemCliente : sql::PesquisaNotaOrigemFornecedor;
    const Variant parte = nota[cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR"].Value();
    const NamedValues filtro{{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}, {"CODIGO", parte}};
    NamedValues todas = filtro;
    // The null key leaves the list open to the notes of the company and the party; the chosen key
    // takes its place below.
    todas.push_back({"SEQUENCIAL_NOTA_ENTRADA", Null});
    const Variant escolhida = Pesquisar({.Sql = consulta, .Values = todas, .ResultField = 5});
    // Cancelling leaves before the note is put into edit mode, so nothing in it has changed.
    if (escolhida.IsNull())
        return;
    NamedValues dessa = filtro;
    dessa.push_back({"SEQUENCIAL_NOTA_ENTRADA", escolhida});
    const auto origem = CriaQuery(consulta, dessa);
    if (!nota.Editing())
        nota.Edit();
    nota["NOTA_COMPLEMENTO"] = origem["N° NF"].Value();
    nota["SERIE_COMPLEMENTO"] = origem["Série"].Value();
    // The issuer comes from the note chosen; a customer's note leaves the supplier alone.
    const QString campo = cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR";
    // If the chosen note has no such party, the one already in this note stays.
    if (const Variant emitente = BuscaCampo("TALVO_MAT.NOTA_ENTRADA", campo, "SEQUENCIAL_NOTA_ENTRADA", escolhida);
        !emitente.IsNull())
        nota[campo] = emitente;
    // The party's code was assigned by code and not typed, so the exit handling that completes its
    // data is called here.
    EmitenteExit(false);
}

// Checks that the reception exists for the note's supplier and company. An empty field is
// accepted, as the reference is optional.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit16Exit()
{
    TQuery& nota = *MainTable;
    if (nota["ID_RECEPCAO_PRODUTO"].IsNull())
        return;
    // Other notes' references count while the reception is new to this note.
    const bool nova = nota.Inserting() || (nota.Editing() && nota.Field("ID_RECEPCAO_PRODUTO").OldValue() !=
                                                                 nota["ID_RECEPCAO_PRODUTO"].Value());
    // On a saved note whose reception has not changed the flag is 0, so that merely passing
    // through the field does not count the note's own reference against it.
    if (!Existe(sql::RecepcaoDisponivel, {{"CODIGO_FORNECEDOR", nota["CODIGO_FORNECEDOR"]},
                                          {"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]},
                                          {"ID_RECEPCAO_PRODUTO", nota["ID_RECEPCAO_PRODUTO"]},
                                          {"VERIFICA_NOTAS", nova ? 1 : 0}})) {
        // Emptied before the refusal, because Refuse does not return. The check also runs while
        // the note is merely being browsed, when the field cannot be changed.
        if (nota.Editing())
            nota["ID_RECEPCAO_PRODUTO"].Clear();
        Refuse("Recepção do Produto não informada no Sistema!", Direito.DBEdit16);
    }
}

// Checks that the closing exists and belongs to the note's supplier. A failure warns and empties
// the field but does not stop the user's action, unlike the refusals elsewhere in these checks.
void TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteExit()
{
    TQuery& nota = *MainTable;
    // Nothing is checked when the setting is off or the field is blank.
    if (!Sessao.valida_comissao || Trim(Direito.DBContaCorrente.Text()).isEmpty())
        return;
    const auto fechamento =
        CriaQuery(sql::ComissaoRepresentante, {{"ID_CONTA_CORRENTE_AGENTE", nota["ID_CONTA_CORRENTE_AGENTE"]},
                                               {"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    if (fechamento.IsEmpty()) {
        Warn("Comissão de Fechamento inválida ou não foi fechada a comissão!");
        Descarta(Direito.DBContaCorrente);
    } else if (fechamento["ID_ENTIDADE"].Value() != EntidadeDoFornecedor()) {
        // The closing was found but belongs to another entity. The comparison is by ID_ENTIDADE,
        // as the note itself holds a supplier code.
        Warn("Fornecedor informado na nota diferente do representante informado no fechamento da comissão!");
        Descarta(Direito.DBContaCorrente);
    }
}

// The same check for an entity's closing, which may be of commission or of freight. Either setting
// switches it on, and TipoFechamentoEntidade decides which kind is looked up.
void TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeExit()
{
    TQuery& nota = *MainTable;
    if (!(Sessao.valida_comissao_compra || Sessao.valida_fechamento_frete_compra) ||
        Trim(Direito.DBE_ComissaoEntidade.Text()).isEmpty())
        return;
    const QString tipo = TipoFechamentoEntidade();
    const auto fechamento =
        CriaQuery(sql::ComissaoEntidade, {{"ID_CONTA_CORRENTE_ENTIDADE", nota["ID_CONTA_CORRENTE_ENTIDADE"]},
                                          {"TIPO", tipo},
                                          {"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    // Only chooses the wording: the message names the purchase commission for CG and the purchase
    // freight for FG.
    const bool compra = tipo == "CG";
    if (fechamento.IsEmpty()) {
        Warn(QString("Código de Fechamento não Localizado!\rVerifique se ") +
             (compra ? "a Comissão Compra foi fechada ou " : "o Frete Compra foi fechado ou ") +
             "\rSe este fechamento já foi relacionado a um outra Nota Entrada ou \rSe está setado a Data de Início do "
             "Processo de Fechamento de " +
             (compra ? "Comissão de Compra" : "Frete Compra") +
             " no Config do Sistema ou \rSe a Espécie de Comissão de Fechamento está configurada para gerar título a "
             "pagar!");
        Descarta(Direito.DBE_ComissaoEntidade);
    } else if (fechamento["ID_ENTIDADE"].Value() != EntidadeDoFornecedor()) {
        Warn("Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!");
        Descarta(Direito.DBE_ComissaoEntidade);
    }
}

// Translates the note's supplier code to the entity behind it, the identifier that the commission
// closings carry.
Variant TF_Nota_Entrada_Detalhe_Novo::EntidadeDoFornecedor() const
{
    return BuscaCampo("TALVO_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", MainTable["CODIGO_FORNECEDOR"]);
}

void TF_Nota_Entrada_Detalhe_Novo::verifica_conta_contabil(const Variant& codigo_empenho)
{
    verifica_conta_contabil(codigo_empenho, *MainTable);
}

// Sets the note's cost object and the lock on its edit and button according to the account. The
// note is a parameter, so the fields can be filled in another query, but the controls locked are
// those of this form.
void TF_Nota_Entrada_Detalhe_Novo::verifica_conta_contabil(const Variant& codigo_empenho, TQuery& nota)
{
    // The result stays open for the caller: b_objeto_custoClick reads the number of cost objects
    // and the account code from it.
    Q_ContaContabil.Reopen({{"CODIGO_EMPENHO", codigo_empenho}, {"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}});
    // Edit mode is entered whatever the outcome, as some of the cases below write to the note. A
    // caller that only wants the account's data also leaves the note in edit mode.
    if (!nota.Editing())
        nota.Edit();
    const qint64 centroCusto = Q_ContaContabil["POSSUI_CENTRO_CUSTO"].AsInteger();
    // The edit becomes read-only and not disabled, so its value can still be reached, while the
    // search button is disabled.
    const auto trava = [this](bool travado) {
        Transporte.b_objeto_custo.SetEnabled(!travado);
        Transporte.DBEdit24.SetReadOnly(travado);
    };
    // With a single possible cost object there is nothing to choose, so it is filled in and
    // locked. An account with three of them falls to the next branch and the user chooses.
    if (centroCusto == 1 && Q_ContaContabil["POSSUI_OBJETO_CUSTO"].AsInteger() == 1) {
        nota["CODIGO_OBJETO_CUSTO"] = Q_ContaContabil["CODIGO_OBJETO_CUSTO"].Value();
        nota["DESCRICAO_OBJETO_CUSTO"] = Q_ContaContabil["DESCRICAO"].Value();
        trava(true);
    } else if (centroCusto != 0 && nota["SITUACAO"].AsString() != "F") {
        // Unlocking is withheld from a note in situation F, whose controls stay as they were.
        trava(false);
    }
    // An account without a cost centre takes no cost object, so one left over from the previous
    // account is removed and the choice locked.
    if (centroCusto == 0) {
        nota["CODIGO_OBJETO_CUSTO"].Clear();
        nota["DESCRICAO_OBJETO_CUSTO"].Clear();
        trava(true);
    }
}

// Refreshes the description, lets the account decide the cost object, then refuses an account that
// is inactive or not enabled for finance. The description is looked up before the test for null,
// so that emptying the code also updates it.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit23Exit()
{
    TQuery& nota = *MainTable;
    if (!nota.Editing())
        return;
    nota["DESCRICAO_EMPENHO"] = BuscaCampo("TALVO_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", nota["CODIGO_EMPENHO"]);
    if (nota["CODIGO_EMPENHO"].IsNull())
        return;
    // With the unified chart of accounts the same code counts as an accounting account. This
    // selects the wording of the messages and whether the cost object is tied to it.
    const bool unificado = Sessao.plano_contas_unificado == 1;
    if (unificado)
        verifica_conta_contabil(nota["CODIGO_EMPENHO"].Value());
    const auto empenho = CriaQuery(sql::Empenho, {{"CODIGO_EMPENHO", nota["CODIGO_EMPENHO"]}});
    if (empenho.IsEmpty())
        return;
    if (empenho["ATIVO"].AsInteger() == 0)
        Refuse(unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!", Transporte.DBEdit23);
    if (empenho["TIPO_EMPENHO_FINANCEIRO"].AsInteger() == 0)
        Refuse(unificado ? "Conta Contábil não ativada para Financeiro!!" : "Empenho não ativado para Financeiro!!",
               Transporte.DBEdit23);
}

// Returns the value picked, or null if the user gives up, to the search that LigaReferencias has
// bound to the edit.
Variant TF_Nota_Entrada_Detalhe_Novo::b_objeto_custoClick()
{
    Variant conta;
    if (Sessao.plano_contas_unificado == 1) {
        // Brings Q_ContaContabil up to the note's current account before it is read below. It also
        // applies the account's cost object and lock to the note.
        verifica_conta_contabil(MainTable["CODIGO_EMPENHO"].Value());
        // The account is passed to the search only if it has several cost objects. In other cases
        // conta stays null.
        if (Q_ContaContabil["POSSUI_OBJETO_CUSTO"].AsInteger() > 1)
            conta = Q_ContaContabil["CODIGO_CONTA_CONTABIL"].Value();
    }
    return Pesquisar({.Sql = sql::PesquisaObjetoCusto,
                      .Values = {{"CODIGO_CONTA_CONTABIL", conta}},
                      .ResultField = 2,
                      .Style = pgSingle});
}

// Refreshes the description, then refuses a cost object that is not active. The description is
// assigned first, so it matches the code even when the refusal follows.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit24Exit()
{
    TQuery& nota = *MainTable;
    if (!nota.Editing())
        return;
    const Variant codigo = nota["CODIGO_OBJETO_CUSTO"].Value();
    nota["DESCRICAO_OBJETO_CUSTO"] = BuscaCampo("TALVO_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", codigo);
    // A code that does not exist counts as inactive.
    if (!codigo.IsNull() &&
        BuscaCampo("TALVO_GER.OBJETO_CUSTO", "ATIVO", "CODIGO_OBJETO_CUSTO", codigo).AsInteger() != 1)
        Refuse("Objeto de Custo não esta Ativo!!", Transporte.DBEdit24);
}

// Fills in the requester's name and refuses one whose entity is inactive.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit11Exit()
{
    TQuery& nota = *MainTable;
    if (!nota.Editing())
        return;
    const Variant funcionario = nota["CODIGO_FUNCIONARIO"].Value();
    nota["NOME"] = BuscaCampo("TALVO_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO", funcionario);
    // The active state is kept on the entity, so the employee's ID_ENTIDADE is looked up first. A
    // blank name, from an empty code or one that finds no employee, skips the check.
    if (!Trim(nota["NOME"].AsString()).isEmpty() &&
        !EntidadeAtiva(BuscaCampo("TALVO_RH.FUNCIONARIO", "ID_ENTIDADE", "CODIGO_FUNCIONARIO", funcionario)))
        Refuse("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               Msg::Error);
}
