/*
 * Edits one request on the table of the list form, to which it is bound, and shows the customer's
 * credit situation from a query of its own. The list opens it for a new or an existing request,
 * while DadosCliente inserts a request for a given customer and shows the form itself. FormShow
 * decides which controls are usable from the table's state and the request's situation, and
 * FormClose undoes that for the next use. ClienteExit carries the customer's data into the record
 * whenever the code may have changed.
 */
#include "sales/orders/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include "sales/orders/credito/U_Solicita_Alteracao_Limite_Credito.h"
#include "sales/orders/credito/U_Solicita_Alteracao_Limite_Credito.sql.h"

using sql = U_Solicita_Alteracao_Limite_Credito_sql;

TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe()
    : TF_DetailGrid5("Detalhes Solicitação de Limite de Crédito")
{
    Arrange();
    Q_Situacao_Cliente.SetSQL(sql::Q_Situacao_Cliente);
    // Formatting by the name's prefix after each opening covers the amount columns without listing
    // them, also when the query is reopened for another customer.
    Q_Situacao_Cliente.AfterOpen = [this] {
        for (TField* campo : Q_Situacao_Cliente.Fields())
            if (campo->FieldName().startsWith("VALOR_"))
                campo->DisplayFormat = "#,###,###,##0.00";
    };
    LigaPesquisa(edtCodigoCliente, btnCliente, PesquisaClienteSolicitacao);
    edtCodigoCliente.OnExit = [this] { ClienteExit(); };
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(const QString& AOrigem, const Variant& ACodigoCliente)
{
    auto& lista = *F_Solicita_Alteracao_Limite_Credito;
    // The form works on the list's own table, so the list form has to exist before this is called.
    MainTable = lista.MainTable;
    lista.MainTable.Reopen({{"CODIGO_CLIENTE", ACodigoCliente},
                            {"DATA_INICIO", lista.edtDataInicio.Date()},
                            {"DATA_FINAL", lista.edtDataFinal.Date()}});
    lista.MainTable.Insert();
    MainTable["CODIGO_CLIENTE"] = ACodigoCliente;
    // Insert has already run MainTableAfterInsert, which sets the origin to MA; assigned any
    // earlier, AOrigem would be lost.
    MainTable["ORIGEM"] = AOrigem;
    ClienteExit();
    B_Novo.SetEnabled(false);
    Novo1.SetEnabled(false);
    // The customer is given by the caller, so neither the code nor the look-up may change it.
    edtCodigoCliente.SetEnabled(false);
    btnCliente.SetEnabled(false);
    ShowModal();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    DescrevePessoa();
    if (MainTable->State() == DataSetState::Edit) {
        txtSituacao.SetFocus();
        edtCodigoCliente.SetEnabled(false);
        btnCliente.SetEnabled(false);
        B_Novo.SetEnabled(false);
        Novo1.SetEnabled(false);
        // An approved request is kept as it was decided.
        if (MainTable["SITUACAO"].AsString() == "A") {
            edtValorSolicitado.SetEnabled(false);
            mmMotivo.SetEnabled(false);
            B_Grava.SetEnabled(false);
            Grava1.SetEnabled(false);
        }
    }
    Q_Situacao_Cliente.Reopen({{"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"]}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 0}});
    // Only a customer with a CGC_MATRIZ has a network, and only then do the network's label and
    // limit mean anything.
    const bool rede = !Q_Situacao_Cliente["CGC_MATRIZ"].IsNull();
    lbRede.SetVisible(rede);
    txtLimitePedidoRede.SetVisible(rede);
    txtSituacao.SetFontColor(MainTable["INFO_SITUACAO"].AsString() == "Pendente" ? Color::Red : Color::Navy);
    if (edtCodigoCliente.Enabled())
        edtCodigoCliente.SetFocus();
    if (MainTable->State() == DataSetState::Browse)
        ClienteExit();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ClienteExit()
{
    const auto cliente = CriaQuery(sql::Cliente, {{"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"]}});
    // The assignments below need a record in edit or insert state.
    if (MainTable->State() == DataSetState::Browse)
        MainTable->Edit();
    for (const char* campo : {"CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA", "TIPO_PESSOA"})
        MainTable[campo] = cliente[campo];
    DescrevePessoa();
    // On the first call from DadosCliente the query is not open and the form not yet visible, so
    // opening it is left to FormShow.
    if (Q_Situacao_Cliente.Active() || Visible())
        Q_Situacao_Cliente.Reopen(
            {{"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"]}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 0}});
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DescrevePessoa()
{
    // F gets the 11-digit CPF mask and J the 14-digit CNPJ mask; with another value, or none, the
    // labels and mask stay as they were.
    if (MainTable["TIPO_PESSOA"].AsString() == "F") {
        lbCGC.SetCaption("CPF ");
        lbRazaoSocial.SetCaption("Nome ");
        edtCGC.SetEditMask("999.999.999-99;0;_");
    } else if (MainTable["TIPO_PESSOA"].AsString() == "J") {
        lbCGC.SetCaption("CNPJ ");
        lbRazaoSocial.SetCaption("Razão Social ");
        edtCGC.SetEditMask("99.999.999/9999-99;0;_");
    }
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Grava()
{
    TF_DetailGrid5::Grava();
    if (MainTable->Inserting())
        AplicaAlteracoes(*MainTable);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(CloseAction& action)
{
    TF_DetailGrid5::FormClose(action);
    // When the close is refused the form stays on screen, and its locked fields must stay locked.
    if (action == CloseAction::None)
        return;
    // The same form serves the next request, so whatever FormShow or DadosCliente disabled is
    // enabled again here.
    for (TControl* controle : std::initializer_list<TControl*>{&edtCodigoCliente, &btnCliente, &B_Novo,
                                                               &edtValorSolicitado, &mmMotivo, &B_Grava})
        controle->SetEnabled(true);
    Novo1.SetEnabled(true);
    Grava1.SetEnabled(true);
    btnCliente.SetVisible(true);
}
