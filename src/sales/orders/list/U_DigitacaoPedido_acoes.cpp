// What the order list does with its orders: open, print, mark, cancel, move, and hand them to a load list.
#include "sales/orders/list/U_DigitacaoPedido.h"

#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/dialogs/U_DigitacaoPedidoCancelamento.h"
#include "sales/orders/dialogs/U_DigitacaoPedidoMover.h"
#include "sales/orders/list/U_DigitacaoPedido_acoes.sql.h"
#include "sales/orders/print/U_DigitacaoPedidoParametroRelatorio.h"
#include "sales/orders/romaneio/U_Adiciona_Pedido_Romaneio.h"
#include "sales/orders/stock/U_DigitacaoPedidoConsultaSaldo.h"

#include "frame/dialogs/U_Login_Confirmacao.h"

using sql = U_DigitacaoPedido_acoes_sql;

// Wires the list's controls to their handlers and runs none of them. The handlers hold the form
// itself, so they read its state at the moment of the click, not at wiring time.
void TF_DigitacaoPedido::LigaAcoes()
{
    B_Pesquisa_Principal.OnClick = {this, &TF_DigitacaoPedido::B_Pesquisa_PrincipalClick};
    Estoque1.OnClick = {this, &TF_DigitacaoPedido::B_Pesquisa_PrincipalClick};
    B_Cancela.OnClick = {this, &TF_DigitacaoPedido::B_CancelaClick};
    B_MoverPedido.OnClick = {this, &TF_DigitacaoPedido::B_MoverPedidoClick};
    B_Carregamento.OnClick = {this, &TF_DigitacaoPedido::B_CarregamentoClick};
    // The argument is the value written to SELECIONA, 1 for marked and 0 for unmarked.
    b_SelecionarTodos.OnClick = [this] { MarcaSelecao(1); };
    b_DesmarcarTodos.OnClick = [this] { MarcaSelecao(0); };
    b_InverterSelecao.OnClick = {this, &TF_DigitacaoPedido::InverteSelecao};
    btnExportaExcel.OnClick = [this] {
        // This tests the SQL text that LigaCabecalho saves, not the rows, so the export depends on
        // that method having run and does not look at how many orders are listed.
        if (!MainTableOriginal.isEmpty())
            ExportaGridExcel(grd_Pedido);
    };
    b_Expandir.OnClick = [this] { grd_Pedido.ExpandAll(); };
    b_Retrair.OnClick = [this] { grd_Pedido.CollapseAll(); };
    // A mark ticked in the grid raises vSelecao, so the post that follows is taken as a mark and
    // not as a header save: MainTableBeforePost returns at once and MainTableAfterPost leaves out
    // the detail handling.
    grd_Pedido["SELECIONA"].OnChange = [this] { vSelecao = true; };
    grd_Pedido.OnRowChanged = {this, &TF_DigitacaoPedido::AtualizaBotoesPedido};
    // A double click opens the order even while "Altera" is disabled, as for an order under contract.
    grd_Pedido.OnDblClick = [this] { B_AlteraClick(); };
}

bool TF_DigitacaoPedido::PedidoCancelado() const
{
    // The three columns have to agree. A row with SITUACAO "C" but another CONDICAO_PEDIDO is not
    // treated as cancelled here, and its buttons stay under the ordinary rules.
    return MainTable["SITUACAO"].AsString() == "C" && MainTable["SITUACAO_PEDIDO"].AsString() == "CA" &&
           MainTable["CONDICAO_PEDIDO"].AsString() == "CANCELADO";
}

void TF_DigitacaoPedido::Ativa_Desativa_Botoes()
{
    // The base class goes first so that the states set below have the last word on the buttons
    // that both of them touch.
    TF_EntryGrid5::Ativa_Desativa_Botoes();
    // There is no order to move in an empty list.
    B_MoverPedido.SetEnabled(MainTable.Active() && !MainTable.IsEmpty());
    if (MainTable.Active() && !MainTable.IsEmpty())
        AtualizaBotoesPedido();
}

// Sets the buttons that depend on the current order. It runs on each row change as well as from
// Ativa_Desativa_Botoes, and with no current order it leaves the buttons as they are.
void TF_DigitacaoPedido::AtualizaBotoesPedido()
{
    if (!MainTable.Active() || MainTable.IsEmpty())
        return;
    // Has to come before Q_VerificaPermissao is read for the cancel button below.
    BuscaPermissaoUsuario();
    // An order already on a load list can still go to the load-list screen until that list is
    // shipped: with SEQUENCIAL_ROMANEIO 120, a ROM_EXPEDIDO of 0 keeps the button on and 1 turns
    // it off.
    B_Carregamento.SetEnabled(MainTable["SEQUENCIAL_ROMANEIO"].IsNull() || MainTable["ROM_EXPEDIDO"].AsInteger() == 0);
    // This test follows the load-list rule because it overrides it: a cancelled order loses the
    // button even when it is on no load list.
    if (PedidoCancelado()) {
        B_Cancela.SetEnabled(false);
        B_Carregamento.SetEnabled(false);
    } else {
        B_Cancela.SetEnabled(Q_VerificaPermissao["CANCELAR_PEDIDO"].AsInteger() == 1);
    }
    B_Altera.SetEnabled(MainTable["ID_CONTRATO"].IsNull());
}

/// Searches again, as after the detail or the load-list screen, and goes back to the order that was current.
void TF_DigitacaoPedido::ReabreLista()
{
    // The key is taken before the search, which replaces the rows it is read from. A closed table
    // gives an empty Variant, and then nothing is looked for afterwards.
    const Variant pedido = MainTable.Active() ? MainTable["SEQUENCIAL_PEDIDO"].Value() : Variant();
    // The flag is up just while the search runs. Finally lowers it even if the search throws, so a
    // later search by the user does not start with it raised.
    ChamadaTelaDetalhe = true;
    {
        Finally fim{[this] { ChamadaTelaDetalhe = false; }};
        B_LocalizaClick();
    }
    // The result of Locate is not looked at, so an order that the new search leaves out is passed
    // over without a message.
    if (!pedido.IsNull())
        MainTable.Locate({{"SEQUENCIAL_PEDIDO", pedido}});
}

void TF_DigitacaoPedido::B_NovoClick()
{
    auto detalhe = F_DigitacaoPedidoDetalhe.Scoped();
    // The mode flags are set before NovoRegistro, so whatever it triggers already sees a new order
    // and not an edit.
    novo = true;
    altera = false;
    detalhe->realiza_consulta = 1;
    detalhe->btnHabilitaPedido.SetEnabled(false);
    detalhe->NovoRegistro(MainTable);
    ReabreLista();
}

// Opens the current order for editing if the user's permissions allow it. Permissions are loaded
// again at the click, because a double click gets here without going through the button's enabled
// state.
void TF_DigitacaoPedido::B_AlteraClick()
{
    BuscaPermissaoUsuario();
    auto detalhe = F_DigitacaoPedidoDetalhe.Scoped();
    detalhe->realiza_consulta = 1;
    detalhe->btnHabilitaPedido.SetEnabled(false);

    // Either sign is enough: the condition text or a positive MODO_EMBARQUE. Approval, tested
    // next, needs its three columns to match together.
    const bool expedido =
        MainTable["CONDICAO_PEDIDO"].AsString() == "EXPEDIDO" || MainTable["MODO_EMBARQUE"].AsInteger() > 0;
    const bool aprovado = MainTable["CATG_NECESSITA_APROVACAO"].AsString() == "S" &&
                          MainTable["SITUACAO"].AsString() == "A" && MainTable["SITUACAO_PED"].AsString() == "Aprovado";
    // Shipping takes precedence over approval. An order that is both shipped and approved is
    // tested against ALTERAR_PEDIDOS alone: with that at 1 and ALTERA_PEDIDO_APROVADO at 0, both
    // conditions are false and the order opens.
    if (expedido && Q_VerificaPermissao["ALTERAR_PEDIDOS"].AsInteger() != 1) {
        Warn("ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!");
        B_Altera.SetEnabled(false);
    } else if (!expedido && aprovado && Q_VerificaPermissao["ALTERA_PEDIDO_APROVADO"].AsInteger() != 1) {
        Warn("ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!");
        B_Altera.SetEnabled(false);
    } else {
        altera = true;
        novo = false;
        detalhe->AlteraRegistro(MainTable);
    }
    // Reached after a denied permission too, since those branches warn and carry on instead of
    // leaving the method.
    ReabreLista();
}

int TF_DigitacaoPedido::QuantidadeSelecionados() const
{
    // Counts over the rows that the grid shows, the same set that B_PrintClick walks, so a marked
    // order hidden by the grid's filter does not count as a selection.
    const auto linhas = grd_Pedido.Rows();
    return static_cast<int>(std::count_if(linhas.begin(), linhas.end(),
                                          [](const GridRow& linha) { return linha["SELECIONA"].AsString() == "1"; }));
}

void TF_DigitacaoPedido::B_PrintClick()
{
    if (!MainTable.Active() || MainTable.IsEmpty())
        return;
    MainTable.DisableControls();
    // The dialog is shown while the list's controls are still disabled; Finally enables them when
    // the method ends, also if the dialog throws.
    Finally enable{[this] { MainTable.EnableControls(); }};
    // List 2 is shared with B_CarregamentoClick. Without emptying it first, orders left from an
    // earlier print or load list would be selected along with the new ones.
    LimpaClausulaIn(2);
    grd_Pedido.CollapseAll();

    auto dialogo = F_DigitacaoPedidoParametroRelatorio.Scoped();
    // Marks win over the current row. With 101 and 103 marked and 102 current, the list gets 101
    // and 103; with no marks it gets 102 alone.
    if (QuantidadeSelecionados() > 0) {
        // Marked orders that the grid's own filter hides are left out.
        for (const GridRow& linha : grd_Pedido.Rows())
            if (linha["SELECIONA"].AsString() == "1")
                GravaClausulaIn(2, linha["SEQUENCIAL_PEDIDO"]);
    } else {
        GravaClausulaIn(2, MainTable["SEQUENCIAL_PEDIDO"]);
    }
    // Comes after list 2 is filled and before the dialog is shown.
    dialogo->SelecionaPedidosMarcados();
    dialogo->ShowModal();
}

void TF_DigitacaoPedido::MarcaSelecao(int valor)
{
    // A row that already has the wanted value returns nullopt and is not posted. With valor 1 and
    // marks 1, 0, 1, just the middle row is written.
    AlteraMarcas([valor](int marca) { return marca == valor ? std::nullopt : std::optional(valor); });
}

void TF_DigitacaoPedido::InverteSelecao()
{
    // Returns a value for each row, so the whole visible list is posted. A mark other than 1
    // becomes 1.
    AlteraMarcas([](int marca) { return std::optional(marca == 1 ? 0 : 1); });
}

/// Walks the rows as the grid shows them, and posts each mark that changes. Such posts skip the header's rules.
void TF_DigitacaoPedido::AlteraMarcas(const std::function<std::optional<int>(int)>& nova)
{
    // Remembered because the Locate calls below move the table's current record.
    const int linha = MainTable.RecNo();
    MainTable.DisableControls();
    Finally fim{[&] {
        // Lowered even when a post fails. A flag left up would make the next header save pass
        // MainTableBeforePost without its checks.
        vSelecao = false;
        MainTable.SetRecNo(linha);
        MainTable.EnableControls();
    }};
    for (const GridRow& mostrada : grd_Pedido.Rows()) {
        const auto marca = nova(mostrada["SELECIONA"].AsInteger());
        if (!marca)
            continue;
        // The grid's order and filter need not match the table's, so the record is found by its
        // key and not by its position.
        MainTable.Locate({{"SEQUENCIAL_PEDIDO", mostrada["SEQUENCIAL_PEDIDO"]}});
        MainTable.Edit();
        MainTable["SELECIONA"] = *marca;
        // Has to stand between Edit and Post: the BeforeEdit handler clears the flag as the edit
        // begins, and MainTableAfterPost clears it again after the row is posted, so it is raised
        // anew for each row.
        vSelecao = true;
        MainTable.Post();
    }
}

void TF_DigitacaoPedido::B_Pesquisa_PrincipalClick()
{
    F_DigitacaoPedidoConsultaSaldo.Scoped()->ShowModal();
}

// ---- Cancelling and moving

void TF_DigitacaoPedido::B_CancelaClick()
{
    // Cancelling runs from the cheapest question to the dialog itself: confirmation, incident
    // report, invoices, route planner, dialog. An obstacle at one step ends the click before the
    // next.
    if (!Confirm("Deseja cancelar o pedido selecionado ?"))
        return;
    const Variant pedido = MainTable["SEQUENCIAL_PEDIDO"].Value();
    const auto boletim = CriaQuery(sql::Q_VerificaBoletimOcorrencia, {{"SEQUENCIAL_PEDIDO", pedido.AsFloat()}});
    if (!boletim.IsEmpty())
        Refuse("Não é possivel Cancelar o Pedido " + pedido.AsString() +
               ", ele esta vinculado ao Boletim de Ocorrencia " + boletim["ID_BOLETIM_OCORRENCIA_DEV"].AsString());

    // An invoiced order needs its outgoing invoices dealt with first. A positive result ends here
    // with a warning; with none left the user is asked a second time.
    if (MainTable["CONDICAO_PEDIDO"].AsString() == "FATURADO") {
        if (SelectValue(sql::Q_Nota_Saida, {{"SEQUENCIAL_PEDIDO", pedido}}).AsInteger() > 0) {
            Warn("É necessário cancelar a(s) nota(s) referente(s) a este pedido! ");
            return;
        }
        if (!Confirm("Confirma o cancelamento do pedido?"))
            return;
    }
    Cancela_Pedido(pedido.AsFloat());
    // Cancela_Pedido reports no outcome, so the list is reloaded after the dialog closes whatever
    // the user did in it.
    AtualizaPedidos();
}

void TF_DigitacaoPedido::Cancela_Pedido(double pedido)
{
    // Company and order are read from the current row and not from the parameter, so the caller
    // must leave the list on the order that it passes in.
    const TRetornoPedido retorno = verificaPedidoTemRoteirizador(MainTable["CODIGO_EMPRESA"].AsInteger(),
                                                                 MainTable["SEQUENCIAL_PEDIDO"].AsInteger());
    if (retorno.idRoteirizador > 0)
        ConfirmOrAbort("O pedido que está tentando cancelar está vinculado ao roteirizador " +
                       QString::number(retorno.idRoteirizador) + ", deseja realmente cancelar o pedido?");
    auto dialogo = F_DigitacaoPedidoCancelamento.Scoped();
    dialogo->pedido = pedido;
    dialogo->ShowModal();
}

TRetornoPedido TF_DigitacaoPedido::verificaPedidoTemRoteirizador(qint64 empresa, qint64 pedido)
{
    const auto retorno =
        CriaQuery(sql::RetornoRoteirizador, {{"SEQUENCIAL_PEDIDO", pedido}, {"CODIGO_EMPRESA", empresa}});
    // No row gives a default TRetornoPedido. Cancela_Pedido asks its extra question just for an
    // idRoteirizador above zero.
    if (retorno.IsEmpty())
        return {};
    return {retorno["ID_RETORNO_ROTEIRIZADOR"].AsInteger(), retorno["ID_RETORNO_ROTEIRIZADOR_PEDIDO"].AsInteger()};
}

void TF_DigitacaoPedido::AtualizaPedidos()
{
    // Reopens the same query without going through the search as ReabreLista does. The key is
    // saved first because closing the table drops the current row.
    const Variant pedido = MainTable["SEQUENCIAL_PEDIDO"].Value();
    MainTable.Close();
    MainTable.Open();
    MainTable.Locate({{"SEQUENCIAL_PEDIDO", pedido}});
}

void TF_DigitacaoPedido::B_MoverPedidoClick()
{
    if (!MainTable.Active() || MainTable.IsEmpty())
        return;
    if (MainTable["SEQUENCIAL_ROMANEIO"].AsInteger() > 0)
        Refuse("Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio " +
               MainTable["SEQUENCIAL_ROMANEIO"].AsString() + "! Por favor verifique.");
    if (MainTable["CONDICAO_PEDIDO"].AsString() == "CANCELADO")
        Refuse("Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique.");
    // New orders start with FECHADO at 0, as MainTableAfterInsert sets it, so an order has to be
    // closed before it can be moved.
    if (MainTable["FECHADO"].AsInteger() == 0)
        Refuse("Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique.");
    F_DigitacaoPedidoMover.Scoped()->ShowModal();
}

// ---- Load lists

void TF_DigitacaoPedido::B_CarregamentoClick()
{
    if (SelectValue(sql::PermiteGerarRomaneio).AsInteger() != 1)
        Refuse("Atenção! Usuário sem permissão para gerar romaneio! Verifique!");
    LimpaClausulaIn(2);
    // Stays false when the list is closed or shows no rows. The load-list queries then keep their
    // marker and are not limited to list 2.
    bool restrito = false;
    if (MainTable.Active() && !MainTable.IsEmpty()) {
        MainTable.DisableControls();
        // This guard belongs to the inner block, so the controls are enabled again, with the table
        // on its first record, before the load-list screen opens.
        Finally fim{[this] {
            MainTable.First();
            MainTable.EnableControls();
        }};
        for (const GridRow& linha : grd_Pedido.Rows()) {
            // Marks play no part here, unlike in printing: the rows that the grid shows are handed
            // over, marked or not.
            GravaClausulaIn(2, linha["SEQUENCIAL_PEDIDO"]);
            restrito = true;
        }
    }
    // Both load-list screens are prepared through their common type. The filter has to be put into
    // the queries before ShowModal.
    auto abre = [&](TF_AdicionaPedidoRomaneio& tela) {
        tela.vFiltro_digitacao_pedido = vFiltro_digitacao_pedido;
        if (restrito)
            for (TQuery* consulta : {&tela.Q_PedidosRegiao, &tela.Q_PedidosEquipe})
                SubstituiTextoSQL(*consulta, "/*FILTRO_PEDIDOS*/",
                                  " AND EXISTS (SELECT 1 FROM TALVO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = "
                                  "PEDIDO.SEQUENCIAL_PEDIDO) ");
        tela.ShowModal();
    };
    {
        // The search runs again even if the screen throws.
        Finally atualiza{[this] { ReabreLista(); }};
        if (Q_Parametros["UTILIZA_ORDEM_CARREGAMENTO"].AsInteger() != 0)
            abre(*F_AdicionaPedidoRomaneioCarregamento.Scoped());
        else
            abre(*F_AdicionaPedidoRomaneio.Scoped());
    }
}

bool TF_DigitacaoPedido::ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio)
{
    if (Q_Parametros["VALIDAR_TIPO_FRETE_ROMANEIO"].AsInteger() == 0)
        return true;
    const auto modalidades = CriaQuery(sql::ModalidadesRomaneio, {{"SEQUENCIAL_ROMANEIO", pSequencialRomaneio}});
    // Registros has to be exactly 1. A value of 2 shows the message and returns false; a result
    // with no rows passes.
    if (!modalidades.IsEmpty() && modalidades["Registros"].AsInteger() != 1) {
        MessageDlg(
            "Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. "
            "Verifique!",
            Msg::Warning, Answers::Ok, "Atenção");
        return false;
    }
    return true;
}

// Decides whether a customer's order may join a load list, and records who allowed it and when.
// The two record fields are set just on the paths that return true, so after false they still hold
// their former values.
bool TF_DigitacaoPedido::validaClienteInadimplenteRomaneio(double codigoCliente, double codigoEmpresa)
{
    const auto debitos =
        CriaQuery(sql::DebitosVencidos, {{"CODIGO_CLIENTE", codigoCliente}, {"CODIGO_EMPRESA", codigoEmpresa}});
    if (debitos.IsEmpty()) {
        usuarioInclusaoRomaneio = UsuarioBanco();
        dataInclusaoRomaneio = DataHoraServidor();
        return true;
    }
    const QString pergunta = "O cliente \"" + debitos["CODIGO_CLIENTE"].AsString() + " - " +
                             debitos["RAZAO_SOCIAL"].AsString() + "\" possui título vencido desde " +
                             FormatDateTime("dd/mm/yyyy", debitos["VENCIMENTO"].AsDateTime()) +
                             ". Confirma a inclusão deste pedido no Romaneio?";
    if (MessageDlg(pergunta, Msg::Confirmation, Answers::YesNo, ".:Aviso:.") != Answer::Yes)
        return false;

    // Declared outside the try because the login form is released at the end of that block; its
    // answers are copied out while it still exists.
    bool conectou = false, permitido = false;
    QString usuario;
    try {
        const auto login = F_Login_Confirmacao.Scoped();
        login->ShowModal();
        conectou = login->conectou;
        permitido = login->permiteClienteDevRomaneio;
        usuario = login->current_user;
    } catch (const Exception&) {
        // A failure inside the login dialog ends the whole operation and not just this check.
        Abort();
    }
    // Leaving the dialog without logging in counts as a refusal and shows no message.
    if (!conectou)
        return false;
    if (!permitido) {
        MessageDlg(
            "O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!",
            Msg::Error, Answers::Ok, ".:Aviso:.");
        return false;
    }
    // The user recorded is the one who authorised the inclusion in the login dialog, who may
    // differ from the session's own user.
    usuarioInclusaoRomaneio = usuario;
    dataInclusaoRomaneio = DataHoraServidor();
    return true;
}
