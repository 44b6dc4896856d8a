/*
 * Carries the order form from construction to closing. The constructor ties the controls to their
 * handlers, FormShow reads the company's parameters and sets the fields by the state of the
 * record, and the save buttons go through GravaCabecalho. The header record belongs to the wizard
 * and is reached here through Pedido(), so what is typed changes the wizard's own dataset. Many
 * branches turn on whether that record is being inserted or edited. Because B_NovoClick runs
 * FormShow again on the same open form, FormShow has to reset what an earlier order left behind.
 */
#include "sales/returns/assistente/pedido/U_DevolucaoDigitacaoPedido.h"

#include "frame/Consultas.h"
#include "sales/returns/assistente/U_DevolucaoMercadoriaAssistente.h"

TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido() : TF_DetailGrid2("Digitação Pedido")
{
    Arrange();
    FirstTabField = &DBEdit2;
    SetDataSource(&F_DevolucaoMercadoriaAssistente->DS_Pedido);
    Pesquisas();

    // Changes to the lines stay cached in the query, with one statement for altered lines and one
    // for deleted ones. The empty first slot goes with the BeforeInsert hook, which aborts any
    // line started in the grid itself.
    Q_Item_Pedido.CachedUpdates = true;
    Q_Item_Pedido.UpdateObject = {{}, sql::AlteraItem, sql::ExcluiItem};
    Q_Item_Pedido.BeforeInsert = [] { Abort(); };
    Q_Item_Pedido.BeforePost = {this, &TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforePost};
    Q_Item_Pedido.AfterPost = {this, &TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterPost};

    // The focus move is kept out of CheckBox1Click because FormShow calls that method directly,
    // when nobody has clicked.
    CheckBox1.OnClick = [this] {
        CheckBox1Click();
        // Without a delivery date the user goes on with the agent of a new order, or the category of one saved.
        if (!CheckBox1.Checked())
            (Pedido().Inserting() ? DBEdit1 : DBEdit3).SetFocus();
    };
    DBEdit2.OnExit = {this, &TF_DevolucaoDigitacaoPedido::DBEdit2Exit};
    DBEdit7.OnExit = {this, &TF_DevolucaoDigitacaoPedido::DBEdit7Exit};
    dbEquipeVenda.OnExit = {this, &TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit};
    DBEdit1.OnExit = {this, &TF_DevolucaoDigitacaoPedido::DBEdit1Exit};
    DBEdit4.OnExit = {this, &TF_DevolucaoDigitacaoPedido::DBEdit4Exit};
    // Escape steps back from the customer to the agent. The key is swallowed so that nothing else
    // acts on it.
    DBEdit4.OnKeyDown = [this](KeyEvent& key) {
        if (key.Is(Qt::Key_Escape)) {
            key.Swallow();
            DBEdit1.SetFocus();
        }
    };
    DBEdit9.OnExit = {this, &TF_DevolucaoDigitacaoPedido::DBEdit9Exit};
    DBEdit3.OnExit = {this, &TF_DevolucaoDigitacaoPedido::DBEdit3Exit};
    DBEdit5.OnExit = {this, &TF_DevolucaoDigitacaoPedido::DBEdit5Exit};
    DBEdit6.OnExit = {this, &TF_DevolucaoDigitacaoPedido::DBEdit6Exit};
    DBEdit11.OnExit = {this, &TF_DevolucaoDigitacaoPedido::DBEdit11Exit};
    // Enter in the last header field goes straight on to adding lines, as if the button had been
    // pressed.
    DBEdit11.OnKeyDown = [this](KeyEvent& key) {
        if (key.Is(Qt::Key_Return)) {
            key.Swallow();
            b_adiciona.Click();
        }
    };
    DBGrid1.OnTitleClick = [this](GridColumn& coluna) {
        OrdenaPorTitulo(Q_Item_Pedido, coluna.FieldName(), OrdemTitulo::Alterna);
    };
    DBGrid1.OnColEnter = {this, &TF_DevolucaoDigitacaoPedido::EditaItem};
    DBGrid1.OnColExit = {this, &TF_DevolucaoDigitacaoPedido::DBGrid1ColExit};
    DBGrid1.OnKeyPress = {this, &TF_DevolucaoDigitacaoPedido::DBGrid1KeyPress};
    b_adiciona.OnClick = {this, &TF_DevolucaoDigitacaoPedido::b_adicionaClick};
    SpeedButton4.OnClick = {this, &TF_DevolucaoDigitacaoPedido::SpeedButton4Click};
    b_Composicao.OnClick = {this, &TF_DevolucaoDigitacaoPedido::b_ComposicaoClick};
}

void TF_DevolucaoDigitacaoPedido::FormShow()
{
    TF_DetailGrid2::FormShow();
    // Looked at from a title, there is no return being made: the order's own company stands for the one chosen.
    const Variant empresaDevolucao = F_DevolucaoMercadoria
                                         ? F_DevolucaoMercadoria->Devolucao("CODIGO_EMPRESA")
                                         : F_DevolucaoMercadoriaAssistente->Q_Pedido["CODIGO_EMPRESA"].Value();
    // Both filters follow the return's company, while the price table parameter read further down
    // follows the company of the order itself.
    vFiltroCategoriaVenda =
        BuscaCampo("TALVO_VEN.PARAMETROS", "FILTRO_CATEGORIA_PEDIDO", "CODIGO_EMPRESA", empresaDevolucao).AsInteger();
    vFiltro_digitacao_pedido =
        BuscaCampo("TALVO_VEN.PARAMETROS", "FILTRO_DIGITACAO_PEDIDO", "CODIGO_EMPRESA", empresaDevolucao).AsString();
    // The two panels exclude each other: "E" shows the sales team, and any other value, such as
    // "R", shows the sales region.
    Panel_EquipeVenda.SetVisible(vFiltro_digitacao_pedido == "E");
    Panel_RegiaoVenda.SetVisible(!Panel_EquipeVenda.Visible());

    // Pedido() returns MainTable, so this has to come before the first use of Pedido(), in the
    // very next statement.
    MainTable = F_DevolucaoMercadoriaAssistente->Q_Pedido;
    tabela_preco_descentralizada = BuscaCampo("TALVO_VEN.PARAMETROS", "TABELA_PRECO_DESCENTRALIZADA", "CODIGO_EMPRESA",
                                              Pedido()["CODIGO_EMPRESA"].AsInteger())
                                       .AsInteger();
    LimiteItensPedido = LeConfiguracao("LIMITE_ITENS_PEDIDO").AsInteger();

    if (Pedido().State() == DataSetState::Edit) {
        // The box is ticked from the saved date before CheckBox1Click runs. In the other order the
        // method would find it unticked and clear the delivery date of a saved order.
        CheckBox1.SetChecked(!Pedido()["DATA_ENTREGA"].IsNull());
        Visualiza_Descontos();
    } else
        TabSheet3.SetTabVisible(false);
    CheckBox1Click();

    // A new order comes with the return's company, which is named as if it had been typed.
    if (Pedido().Inserting() && Pedido()["RAZAO_SOCIAL"].IsNull())
        DBEdit2Exit();
    // Hidden first because RegraSecao returns without touching the panel when the record is not
    // being edited. Q_Cliente is reopened before that call, since RegraSecao reads TEM_SECAO from
    // it.
    Panel_Secao.SetVisible(false);
    Q_Cliente.Reopen({{"CODIGO_ENTIDADE", Pedido()["CODIGO_ENTIDADE_CLIENTE"].Value()}});
    RegraSecao();
    AbreCreditoCliente();
    AbreItens();
    Q_VerificaPermissao.Reopen({{"USUARIO", Usuario()}});

    const bool semTabelaPropria = Pedido()["TABELA_CLIENTE"].IsNull();
    HabilitaCampo(DBEdit5, semTabelaPropria);
    B_TabelaPreco.SetEnabled(semTabelaPropria);
    // Lines are priced by the table they were added with: it looks locked once there are any, as when it is closed.
    DBEdit5.SetColor(semTabelaPropria && Q_Item_Pedido.IsEmpty() ? Color::Window : Color::Locked);
    // The payment condition is open on a new order for everybody. On a saved one it takes the
    // permission: VISUALIZAR_PEDIDOS at 1 opens it, 0 locks it.
    const bool condicao = Pedido().Inserting() || Q_VerificaPermissao["VISUALIZAR_PEDIDOS"].AsInteger() == 1;
    HabilitaCampo(DBEdit6, condicao);
    B_CondicaoPagamento.SetEnabled(condicao);

    PageControl1.SetActivePage(TabProdutos);
    const bool faturamento = BuscaCampo("TALVO_VEN.PARAMETROS", "HABILITA_CRITERIO_FATURAMENTO", "CODIGO_EMPRESA",
                                        Pedido()["CODIGO_EMPRESA"].Value())
                                 .AsInteger() == 1;
    for (const char* coluna : {"UNIDADE_MEDIDA_FATURAMENTO", "QUANTIDADE_FATURAMENTO", "VALOR_UNITARIO_FATURAMENTO"})
        DBGrid1[coluna].SetVisible(faturamento);
    RepresentanteConectado();
    // This lock must follow the calls above, which enable fields one by one and would reopen parts
    // of an order that is only being looked at. The exit button is turned on again because the
    // lock covers the whole form.
    if (consulta) {
        HabilitaControles(*this, false);
        B_Sair.SetEnabled(true);
    }
    DBEdit2.SetFocus();
}

// Reads the credit standing for the customer, order and company now in the header, so it has to be
// called after CODIGO_CLIENTE is set. The formats are given again after each reopening; a zero
// shows as 0.00.
void TF_DevolucaoDigitacaoPedido::AbreCreditoCliente()
{
    Q_Credito_Cliente.Reopen({{"CODIGO_CLIENTE", Pedido()["CODIGO_CLIENTE"].Value()},
                              {"SEQUENCIAL_PEDIDO", Pedido()["SEQUENCIAL_PEDIDO"].Value()},
                              {"CODIGO_EMPRESA", Pedido()["CODIGO_EMPRESA"].Value()}});
    for (const char* campo : {"LIMITE_PEDIDO", "LIMITE_CREDITO", "LIMITE_DEBITO", "SALDO"})
        Q_Credito_Cliente[campo].DisplayFormat = "#,###,###,##0.00";
}

// Finds out whether the connected user is an agent and sets the agent field accordingly. A user
// who is no agent gets an open field, emptied on a new order. An agent is written into a new order
// only under filter "E"; under another filter just the members are filled and the field is left as
// it is. It needs vFiltro_digitacao_pedido, so FormShow reads that first.
void TF_DevolucaoDigitacaoPedido::RepresentanteConectado()
{
    auto agente = CriaQuery(sql::AgenteConectado);
    vRepresentanteDigitando = !agente.IsEmpty();
    // Reset before the early return, so that a user who is no agent ends with code 0 and an empty
    // type.
    vCodigoRepresentanteConectado = 0;
    vTipoRepresentante.clear();
    const bool novo = Pedido().Inserting();
    if (!vRepresentanteDigitando) {
        if (novo) {
            Pedido()["CODIGO_ENTIDADE_REPRESENTANTE"].Clear();
            Pedido()["NOME_FANTASIA_REPRESENTANTE"].Clear();
            Pedido()["CODIGO_REPRESENTANTE"].Clear();
        }
        HabilitaCampo(DBEdit1, true);
        b_representante.SetEnabled(true);
        return;
    }
    vCodigoRepresentanteConectado = agente["CODIGO_ENTIDADE"].AsFloat();
    vTipoRepresentante = agente["TIPO_AGENTE"].AsString();
    if (vFiltro_digitacao_pedido != "E")
        return;
    // A saved order keeps the agent it was saved with, whoever opens it.
    if (novo) {
        Pedido()["CODIGO_ENTIDADE_REPRESENTANTE"] = agente["CODIGO_ENTIDADE"].Value();
        Pedido()["CODIGO_REPRESENTANTE"] = agente["CODIGO_REPRESENTANTE"].Value();
        Pedido()["NOME_FANTASIA_REPRESENTANTE"] = agente["FANTASIA"].Value();
    }
    // A supervisor or a manager may type orders for other agents.
    const bool outros = vTipoRepresentante == "S" || vTipoRepresentante == "G";
    HabilitaCampo(DBEdit1, outros);
    b_representante.SetEnabled(outros);
}

// Opens or closes the delivery date by the box. FormShow calls it as well as the click, so focus
// moves only if the form is already visible.
void TF_DevolucaoDigitacaoPedido::CheckBox1Click()
{
    if (CheckBox1.Checked()) {
        HabilitaCampo(AdrockDBDateTimeEdit1, true);
        if (Visible())
            AdrockDBDateTimeEdit1.SetFocus();
        return;
    }
    // The date is cleared only in a record being edited and only when there is one, so showing an
    // order without a date writes nothing to it.
    if (Pedido().Editing() && !Pedido()["DATA_ENTREGA"].IsNull())
        Pedido()["DATA_ENTREGA"].Clear();
    HabilitaCampo(AdrockDBDateTimeEdit1, false);
}

void TF_DevolucaoDigitacaoPedido::FormClose(CloseAction& action)
{
    TF_DetailGrid2::FormClose(action);
    // The base class may have refused to close. The order is then still open on screen, and
    // FechaPedido must not run on it.
    if (action == CloseAction::None)
        return;
    FechaPedido(action);
}

void TF_DevolucaoDigitacaoPedido::Consulta(TQuery& pedido)
{
    // Set before the record is opened, so that a FormShow that follows finds it and locks the form
    // again after its own enabling calls.
    consulta = true;
    HabilitaControles(*this, false);
    B_Sair.SetEnabled(true);
    AlteraRegistro(pedido);
}

void TF_DevolucaoDigitacaoPedido::GravaCabecalho()
{
    // Post needs a record in edit or insert state, so one that is merely being browsed is put into
    // edit first.
    if (!Pedido().Editing())
        Pedido().Edit();
    Pedido().Post();
    AplicaAlteracoes(Pedido());
    // The exit handlers write straight into the record's fields, so it has to be in edit again for
    // the user to go on typing.
    Pedido().Edit();
}

void TF_DevolucaoDigitacaoPedido::B_NovoClick()
{
    GravaCabecalho();
    // Drops only the empty edit that GravaCabecalho has just opened; the order itself is already
    // written. FormShow is then called by hand because the form stays open.
    Pedido().Cancel();
    Pedido().Append();
    FormShow();
    b_adiciona.SetEnabled(true);
}

void TF_DevolucaoDigitacaoPedido::B_GravaClick()
{
    GravaCabecalho();
    // Only a save that went through makes the order a confirmed one.
    efetivado = true;
    // Close runs FormClose, and through it FechaPedido, with efetivado already true.
    Close();
}
