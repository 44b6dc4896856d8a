// Delivery place and date, the discounts that the order may carry, the export port and the remittance customer.
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe_entrega.sql.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"

using sql = U_DigitacaoPedidoDetalhe_entrega_sql;

// Keeps the delivery place and date, the export port, the remittance customer and the discounts of
// the order in step with their controls. The two address check boxes exclude each other, and a
// click on them runs through AbreLocaisEntrega, which reopens Q_LocalEntrega, to the address
// labels. ReabreLocalEntrega goes the other way and sets the boxes from the stored order.
// Visualiza_Descontos reads the conditions for the order's customer, agent and payment and decides
// which discount fields are shown, locked or filled; it may put the header into edit.
void TF_DigitacaoPedidoDetalhe::LigaEntrega()
{
    Q_LocalEntrega.SetSQL(sql::Q_LocalEntrega);
    Q_HistoricoReentrega.SetSQL(sql::Q_HistoricoReentrega);
    // The key is taken at each opening, so the history follows the order that is current in
    // MainTable at that moment.
    Q_HistoricoReentrega.BeforeOpen = [this](TDataSet&) {
        Q_HistoricoReentrega.Param("SEQUENCIAL_PEDIDO") = MainTable["SEQUENCIAL_PEDIDO"].Value();
    };

    check_enderecoprincipal.OnClick = [this] {
        const bool principal = check_enderecoprincipal.Checked();
        check_outro.SetEnabled(!principal);
        check_outro.SetChecked(!principal);
        B_Local_Entrega.SetEnabled(!principal);
        // The argument is false when the main address is ticked, which also drops a delivery place
        // chosen earlier from the header.
        AbreLocaisEntrega(!principal);
    };
    check_outro.OnClick = [this] {
        const bool outro = check_outro.Checked();
        DBLookupComboBox2.SetEnabled(outro);
        check_enderecoprincipal.SetEnabled(!outro);
        check_enderecoprincipal.SetChecked(!outro);
        AbreLocaisEntrega(outro);
    };
    DBLookupComboBox2.OnCloseUp = [this] { MostraLocalEntrega(); };
    // A place can also be picked with the keyboard while the list stays closed, so leaving the
    // field refreshes the labels too.
    DBLookupComboBox2.OnExit = [this] { MostraLocalEntrega(); };
    DBLookupComboBox2.SetLookupButton(B_Local_Entrega);
    B_Local_Entrega.OnClick = [this] {
        // The search is limited to the customer's own places, so it needs a customer; Abort then
        // stops the click without a second message.
        if (MainTable["CODIGO_CLIENTE"].IsNull()) {
            Warn("É necessário informar o Cliente!");
            FocaPrimeiro({&DBEdit4, &Panel_AgenteCliente});
            Abort();
        }
        DBLookupComboBox2.SetFocus();
        const Variant local = Pesquisar({.Sql = sql::LocaisEntrega,
                                         .Values = {{"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"].AsInteger()}},
                                         .Operador = "Contendo"});
        // Giving up the search keeps the place and the labels as they were.
        if (local.IsNull())
            return;
        MainTable["SEQUENCIAL_LOCAL_ENTREGA"] = local;
        // Reopened with the chosen key before the labels are drawn, because they are read from the
        // query's current row.
        Q_LocalEntrega.Reopen({{"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"]},
                               {"SEQUENCIAL_LOCAL_ENTREGA", local},
                               {"LOCAL_ENTREGA", 1}});
        MostraLocalEntrega();
    };

    CheckBox1.OnClick = [this] {
        HabilitaDataEntrega();
        AtualizaSituacaoCliente();
    };
    AdrockDBDateTimeEdit1.OnEnter = [this] {
        // Without the tick no date may be entered, so merely entering the field disables it again
        // and clears the date.
        if (CheckBox1.Checked())
            return;
        AdrockDBDateTimeEdit1.SetEnabled(false);
        MainTable["DATA_ENTREGA"].Clear();
    };
    AdrockDBDateTimeEdit1.OnExit = [this] {
        AtualizaSituacaoCliente();
        // The flag is set from the field before IncluiItemSeCompleto runs, and that call is made
        // only while the header is still being inserted.
        DataEntrega_OK = !MainTable["DATA_ENTREGA"].IsNull();
        if (MainTable->Inserting())
            IncluiItemSeCompleto();
    };
    AdrockDBDateTimeEdit1.OnChange = [this] {
        // A generated order that can no longer be closed here keeps only its delivery date, saved at once.
        if (!MainTable["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull() && !B_FecharPedido.Enabled() &&
            RegistroAlterado(*MainTable))
            GravaCabecalho();
    };

    LigaPesquisa(DBEdit14, b_porto, {.Sql = sql::Portos, .DefaultField = 2, .Operador = "Iniciado"});
    DBEdit14.OnExit = [this] {
        if (!DBEdit14.Text().isEmpty())
            MainTable["DESCRICAO_PORTO"] =
                BuscaCampo("TALVO_VEN.PORTO", "DESCRICAO", "SEQUENCIAL_PORTO", MainTable["SEQUENCIAL_PORTO"])
                    .AsString();
    };

    LigaPesquisa(DBEdit15, SpeedButton4, [this] {
        // A missing agent goes to the search as null, not as 0; text that is no number becomes 0.
        const Variant representante = MainTable["CODIGO_REPRESENTANTE"];
        return Pesquisar(
            {.Sql = sql::ClientesRemessa,
             .Values = {{"CODIGO_REPRESENTANTE",
                         representante.IsNull() ? Variant() : Variant(StrToIntDef(representante.AsString(), 0))}},
             .DefaultField = 2,
             .Operador = "Contendo"});
    });
    DBEdit15.OnExit = [this] {
        if (MainTable["CODIGO_CLIENTE_REMESSA"].IsNull())
            return tabRemessaContaOrdemPanelSituacaoSEFAZ.SetVisible(false);
        // The customer is looked up together with the order's agent, so a code typed by hand is
        // tested against both and not only by its number.
        const Variant nome =
            SelectValue(sql::ClienteRemessa, DoPedido({"CODIGO_CLIENTE_REMESSA", "CODIGO_REPRESENTANTE"}));
        // Both fields are cleared and the panel hidden before Refuse, because Refuse leaves the
        // handler and the rejected code would otherwise stay in the order.
        if (nome.IsNull()) {
            MainTable["RAZAO_CLIENTE_REMESSA"].Clear();
            MainTable["CODIGO_CLIENTE_REMESSA"].Clear();
            tabRemessaContaOrdemPanelSituacaoSEFAZ.SetVisible(false);
            Refuse("Cliente não Encontrado", Msg::Error);
        }
        MainTable["RAZAO_CLIENTE_REMESSA"] = nome;
        Lista.ConsultaClienteNotaRemessaSituacaoSEFAZ();
    };
}

void TF_DigitacaoPedidoDetalhe::HabilitaDataEntrega()
{
    AdrockDBDateTimeEdit1.SetEnabled(CheckBox1.Checked());
    // A field can be changed only while the record is in edit, so a header that is merely being
    // viewed keeps its date.
    if (!CheckBox1.Checked() && MainTable->Editing())
        MainTable["DATA_ENTREGA"].Clear();
}

// With false the order goes back to the main address and loses its stored place; with true the
// place stays as it is until the user picks one. The place key is passed as 0 because no single
// place is picked out here.
void TF_DigitacaoPedidoDetalhe::AbreLocaisEntrega(bool outro)
{
    Q_LocalEntrega.Close();
    if (!outro && MainTable->Editing())
        MainTable["SEQUENCIAL_LOCAL_ENTREGA"].Clear();
    Q_LocalEntrega.Reopen({{"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"]},
                           {"SEQUENCIAL_LOCAL_ENTREGA", 0},
                           {"LOCAL_ENTREGA", outro ? 1 : 0}});
    MostraLocalEntrega();
}

void TF_DigitacaoPedidoDetalhe::MostraLocalEntrega()
{
    // An order without a place key gets blank labels, whatever row the query holds.
    MostraEnderecoEntrega(!MainTable["SEQUENCIAL_LOCAL_ENTREGA"].IsNull());
}

void TF_DigitacaoPedidoDetalhe::MostraEnderecoEntrega(bool mostra)
{
    // Without a row there is no address to read, so the labels are blanked even when the caller
    // asks for them.
    mostra = mostra && !Q_LocalEntrega.IsEmpty();
    const std::pair<TLabel*, const char*> rotulos[]{{&lb_bairro_local_entrega, "BAIRRO_LOCAL_ENTREGA"},
                                                    {&lb_cidade_local_entrega, "CIDADE_LOCAL_ENTREGA"},
                                                    {&lb_cep_local_entrega, "CEP_LOCAL_ENTREGA"},
                                                    {&lb_uf_local_entrega, "UF_LOCAL_ENTREGA"}};
    for (const auto& [rotulo, campo] : rotulos)
        rotulo->SetCaption(mostra ? Q_LocalEntrega[campo].AsString() : QString());
}

void TF_DigitacaoPedidoDetalhe::ReabreLocalEntrega()
{
    // The choice is taken from the order: a filled place key means another address, an empty one
    // the main address.
    const bool outro = !MainTable["SEQUENCIAL_LOCAL_ENTREGA"].IsNull();
    Q_LocalEntrega.Reopen({{"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"]},
                           {"SEQUENCIAL_LOCAL_ENTREGA", 0},
                           {"LOCAL_ENTREGA", outro ? 1 : 0}});
    {
        // The click handlers are detached while the boxes are set, and return at the end of the
        // block. Otherwise ticking a box would run AbreLocaisEntrega, which reopens the query and
        // can clear the place key of a header in edit.
        Detached principal{check_enderecoprincipal.OnClick}, outros{check_outro.OnClick};
        check_enderecoprincipal.SetChecked(!outro);
        check_outro.SetChecked(outro);
        DBLookupComboBox2.SetEnabled(outro);
        B_Local_Entrega.SetEnabled(outro);
    }
    // Passes true directly, so that the main address fills the labels too; MostraLocalEntrega
    // would blank them for want of a place key.
    MostraEnderecoEntrega(true);
}

void TF_DigitacaoPedidoDetalhe::Visualiza_Descontos()
{
    const auto d =
        CriaQuery(sql::Descontos, {{"CODIGO_EMPRESA", MainTable["CODIGO_EMPRESA"]},
                                   {"CODIGO_REPRESENTANTE", MainTable["CODIGO_REPRESENTANTE"]},
                                   {"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"]},
                                   {"ESPECIE_COBRANCA", MainTable["ID_ESPECIE_COBRANCA"]},
                                   {"CONDICAO_PAGAMENTO", MainTable["SEQUENCIAL_CONDICAO_PAGAMENTO"]},
                                   {"SEQUENCIAL_CATEGORIA_PEDIDO", MainTable["SEQUENCIAL_CATEGORIA_PEDIDO"]}});
    // The limits are kept before the early return below, so they are current even when the
    // discount tab is hidden.
    promocional_ate = d["DESCONTO_PROMOCIONAL_ATE"].AsFloat();
    especial_ate = d["DESCONTO_ESPECIAL_ATE"].AsFloat();
    financeiro_ate = d["DESCONTO_FINANCEIRO_ATE"].AsFloat();

    const auto escreve = [this](const char* campo, const Variant& valor) {
        // An order in situation F is only displayed: the controls still change, but no discount is
        // written to it.
        if (MainTable["SITUACAO"].AsString() == "F")
            return;
        if (!MainTable->Editing())
            MainTable->Edit();
        MainTable[campo] = valor;
    };
    const auto mostra = [](std::initializer_list<TControl*> controles, bool visivel) {
        for (TControl* controle : controles)
            controle->SetVisible(visivel);
    };
    const bool promocional = d["DESCONTO_PROMOCIONAL"].AsInteger() == 1;
    const bool concedido = d["DESCONTO_CONCEDIDO"].AsInteger() == 1;
    const bool especial = d["CLIENTE_PERMITE_ESPECIAL"].AsInteger() == 1 && d["DESCONTO_ESPECIAL"].AsInteger() == 1;
    // The registration counts only with a validity date and an issue date not later than it; equal
    // dates still qualify.
    const bool suframa = !IsBlank(d["SUFRAMA"].AsString()) &&
                         MainTable["DATA_EMISSAO"].AsDateTime() <= d["DATA_VALIDADE_SUFRAMA"].AsDateTime() &&
                         !d["DATA_VALIDADE_SUFRAMA"].IsNull();
    const double valorPromocional = d["VALOR_DESCONTO_PROMOCIONAL"].AsFloat();
    const double valorFinanceiro = d["DESCONTO_FINANCEIRO"].AsFloat();
    const double valorEspecial = d["VALOR_DESCONTO_ESPECIAL"].AsFloat();

    // A value set by the conditions keeps the tab visible even if the agent has no right to grant
    // that discount.
    const bool semDescontos =
        !promocional && valorPromocional <= 0 && !concedido && valorFinanceiro <= 0 && !suframa && !especial;
    TabSheet1.SetTabVisible(!semDescontos);
    if (semDescontos)
        return;

    // A value of the conditions is written and locked; otherwise the agent's right opens the field, or zeroes it.
    const auto aplica = [&](const char* campo, std::initializer_list<TControl*> controles, TDBEdit& edit,
                            bool permitido, double valor) {
        mostra(controles, permitido);
        edit.SetEnabled(permitido);
        if (!permitido)
            escreve(campo, 0);
        // Comes last because it overrides the right. Without the right and with a value of 5, the
        // field is first hidden and zeroed, then set to 5, shown and locked. With the right and a
        // value of 0, this step is skipped and the field stays open with what the order already
        // holds.
        if (valor > 0) {
            escreve(campo, valor);
            mostra(controles, true);
            edit.SetEnabled(false);
        }
    };
    if (suframa) {
        // The free-trade-zone rate stands for the promotional discount, whatever the agent may grant.
        mostra({&Label4, &DBEdit2, &Label34}, true);
        DBEdit2.SetEnabled(false);
        escreve("DESCONTO_PROMOCIONAL", d["ALIQUOTA_SUFRAMA"].Value());
        // A promotional value of the conditions is written after the zone rate and replaces it:
        // with a rate of 7 and a value of 5 the field ends at 5.
        if (valorPromocional > 0)
            aplica("DESCONTO_PROMOCIONAL", {&Label14, &DBEdit2, &Label19}, DBEdit2, true, valorPromocional);
    } else
        aplica("DESCONTO_PROMOCIONAL", {&Label14, &DBEdit2, &Label19}, DBEdit2, promocional, valorPromocional);
    aplica("DESCONTO_DUPLICATA", {&Label16, &DBEdit8, &Label22}, DBEdit8, concedido, valorFinanceiro);
    aplica("DESCONTO_ESPECIAL", {&Label15, &DBEdit7, &Label21}, DBEdit7, especial, valorEspecial);
}
