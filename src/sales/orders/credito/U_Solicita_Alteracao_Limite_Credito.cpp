/*
 * Lists the credit-limit requests of a period, for one customer or for all of them, and owns the
 * table that the editor form also works on. The three filter fields feed the query's parameters in
 * FormShow and again in B_LocalizaClick. Records pass through the table's events:
 * MainTableAfterInsert fills in the key, date, user and pending state of a new one, and
 * MainTableBeforePost checks a record before it is stored. FormShow closes the screen again when
 * the sales parameter or the user's right is lacking.
 */
#include "sales/orders/credito/U_Solicita_Alteracao_Limite_Credito.h"

#include "sales/orders/credito/U_Solicita_Alteracao_Limite_Credito.sql.h"
#include "sales/orders/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

using sql = U_Solicita_Alteracao_Limite_Credito_sql;

// Shared by the list's filter and the editor's customer field, so that both look customers up with
// the same statement.
Variant PesquisaClienteSolicitacao()
{
    return Pesquisar({.Sql = sql::PesquisaCliente, .DefaultField = 2});
}

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito()
    : TF_EntryGrid5("Solicitação de Limite de Crédito", sql::MainTable)
{
    Arrange();
    SetGrid(cxGrid);
    // The editor is created together with the list, which is what lets MainTableBeforePost
    // dereference its form variable.
    SetEditor(F_Solicita_Alteracao_Limite_Credito_Detalhe.Create());

    MainTable.UpdateObject = {sql::IncluiSolicitacao, sql::AlteraSolicitacao, sql::ExcluiSolicitacao};
    MainTable.AfterInsert = [this] { MainTableAfterInsert(); };
    MainTable.BeforePost = [this] { MainTableBeforePost(); };
    edtDataInicio.SetDate(Today());
    edtDataFinal.SetDate(Today());
    LigaPesquisa(edtCliente, btnCliente, PesquisaClienteSolicitacao);
    edtCliente.OnExit = [this] { edtClienteExit(); };
    // The red is set first and the mark last, so the mark's colours win on the current row: a
    // pending request that is chosen shows white text, not red.
    cxGrid.OnDrawCell = [this](GridCell& cell) {
        if (cell["INFO_SITUACAO"] == "Pendente")
            cell.color = Color::Red;
        // The chosen request stays marked while the filters have the focus, a pending one too.
        MarcaLinhaAtual(cell, MainTable, "ID_LIMITE_SOLICITACAO");
    };
}

void TF_Solicita_Alteracao_Limite_Credito::FormShow()
{
    // The parameters have to be in place before the base's FormShow, so that the list comes up
    // already filtered by the fields.
    MainTable.SetParams({{"CODIGO_CLIENTE", edtCliente.AsInteger()},
                         {"DATA_INICIO", edtDataInicio.Date()},
                         {"DATA_FINAL", edtDataFinal.Date()}});
    TF_EntryGrid5::FormShow();

    const auto direitos =
        CriaQuery(sql::Q_ValidaUsuario, {{"CODIGO_EMPRESA", EmpresaAtual()}, {"USUARIO", UsuarioBanco()}});
    // A user without a permission row gets no row from this query; the value then reads as 0 and
    // the first message is shown, not the second.
    if (direitos["ATIVAR_CONTROLE_ANALI_CREDITO"].AsInteger() == 0) {
        ShowError(
            "Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise "
            "de Crédito\" estiver marcado. Por favor, verifique!");
        Close();
    } else if (direitos["SOLICITAR_CREDITO"].AsInteger() == 0) {
        ShowError("Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em "
                  "Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito.");
        Close();
    }
}

void TF_Solicita_Alteracao_Limite_Credito::FormClose(CloseAction& action)
{
    TF_EntryGrid5::FormClose(action);
    // A refused close leaves the screen in use, so its table must stay open.
    if (action != CloseAction::None)
        MainTable.Close();
}

void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick()
{
    // The editor runs modally inside the base's call; the search after it reads the list again
    // with the current filters.
    TF_EntryGrid5::B_NovoClick();
    B_LocalizaClick();
}

void TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    MainTable.Reopen({{"CODIGO_CLIENTE", edtCliente.AsInteger()},
                      {"DATA_INICIO", edtDataInicio.Date()},
                      {"DATA_FINAL", edtDataFinal.Date()}});
    // F9 can start the search while the customer field still has the focus, so the name beside it
    // is brought up to date here as well.
    edtClienteExit();
}

void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    MainTable["VALOR_SOLICITADO"].DisplayFormat = "###,###,##0.00";
    MainTable["VALOR_APROVADO"].DisplayFormat = "###,###,##0.00";
}

void TF_Solicita_Alteracao_Limite_Credito::edtClienteExit()
{
    if (edtCliente.AsInteger() == 0) {
        lbCliente.SetCaption("< Todos >");
        return;
    }
    const Variant nome = BuscaCampo("TALVO_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", edtCliente.AsInteger());
    if (nome.IsNull()) {
        Warn("Cliente não Cadastrado no Sistema!");
        // The text is emptied before the focus returns, so that leaving the field again counts as
        // all customers instead of repeating the warning.
        edtCliente.SetText("");
        lbCliente.SetCaption("< Todos >");
        edtCliente.SetFocus();
        return;
    }
    lbCliente.SetCaption(nome.AsString());
}

void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterInsert()
{
    MainTable["ID_LIMITE_SOLICITACAO"] = ProximoSequencial("TALVO_FIN.SQ_LIMITE_SOLICITACAO");
    MainTable["DATA"] = DataHoraServidor();
    MainTable["USUARIO"] = UsuarioBanco();
    MainTable["SITUACAO"] = "P";
    MainTable["INFO_SITUACAO"] = "Pendente";
    // This is the origin of a request made on this screen; DadosCliente overwrites it once Insert
    // has run this event.
    MainTable["ORIGEM"] = "MA";
}

// A request asks for a limit above zero, and once the credit department has decided it, it is kept as it was decided,
// also when the editor was opened before the decision.
void TF_Solicita_Alteracao_Limite_Credito::MainTableBeforePost()
{
    auto& detalhe = *F_Solicita_Alteracao_Limite_Credito_Detalhe;
    if (!MainTable.Inserting()) {
        // The state comes from the database because the table still holds the one it was opened
        // with: a request opened as P and set to A meanwhile is refused here. A new record has no
        // stored state, so it skips the query.
        const QString situacao =
            SelectValue(sql::SituacaoGravada, {{"ID_LIMITE_SOLICITACAO", MainTable["ID_LIMITE_SOLICITACAO"].Value()}})
                .AsString();
        if (IsOneOf(situacao, {"A", "C"}))
            Refuse(QString("Atenção! Esta solicitação de limite de crédito já foi %1 e não pode mais ser alterada.")
                       .arg(situacao == "A" ? "aprovada" : "recusada"),
                   Msg::Error);
    }
    // A request without its customer is told of that first, as the screen lays its fields out.
    if (!MainTable["CODIGO_CLIENTE"].IsNull() &&
        (MainTable["VALOR_SOLICITADO"].IsNull() || MainTable["VALOR_SOLICITADO"].AsFloat() <= 0))
        Refuse("O Limite Solicitado deve ser maior que zero. Por favor, verifique!", detalhe.edtValorSolicitado,
               Msg::Error);
}
